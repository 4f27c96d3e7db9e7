#pragma once

#include "club_member.h"
#include "poker_card.h"

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

// The drawn hands that hold the player's raised cards, and where the cards stand in them.
struct PeekHandsModel {
    struct Artwork {
        QString imageName;
        double aspect = 0;   // height / width
        double spread = 0;   // each card's offset from the centre, in fractions of the width
        double baseline = 0; // the cards' height in the artwork, in fractions of its height
        friend bool operator==(const Artwork&, const Artwork&) = default;
    };
    static Artwork artwork(const std::optional<ClubMember>& avatar);
    static QString frontImageName(const Artwork& artwork) {
        return artwork.imageName + QStringLiteral("-front");
    }

    // The artwork's size for card width W: 7.4 W wide.
    static double artworkWidth(double cardWidth) { return 7.4 * cardWidth; }
    static double artworkHeight(const Artwork& artwork, double cardWidth) {
        return artwork.aspect * artworkWidth(cardWidth);
    }
    // The centre of the raised card at a position within the artwork; the first card leans left.
    static QPointF cardCenter(const Artwork& artwork, std::size_t position, double cardWidth);
    static double cardRotation(std::size_t position) { return position == 0 ? -10.0 : 10.0; }
    // The highest point of the two leaning cards within the artwork (negative above its top edge).
    static double cardsTop(const Artwork& artwork, double cardWidth);

    // "J♠, 10♥": the cards as accessibility text.
    static QString cardText(const std::vector<PokerCard>& cards);
    static QString raiseLabel(const std::vector<PokerCard>& cards);
    static QString heldLabel(const std::vector<PokerCard>& cards);
    static QString lowerLabel(const std::vector<PokerCard>& cards);
};
