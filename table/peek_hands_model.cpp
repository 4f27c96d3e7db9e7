/*
 * Picks the drawing of hands for an avatar and works out where the two raised cards sit in it. All
 * distances scale with the card width, and the artwork's own fractions adjust the position for
 * each drawing. The labels at the end all share cardText for naming the cards.
 */
#include "peek_hands_model.h"

#include "club_text.h"

#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> miraHands{"mira",  "sofia", "alina",    "nika",
                                                     "leila", "vera",  "nadezhda", "tamara",
                                                     "yuna",  "kira",  "viola",    "celeste"};

} // namespace

// The first match wins: the listed ids, then one single id, then the korvane flag. No avatar, or
// one that matches nothing, gets the default drawing.
PeekHandsModel::Artwork PeekHandsModel::artwork(const std::optional<ClubMember>& avatar) {
    if (avatar && std::find(miraHands.begin(), miraHands.end(), avatar->id) != miraHands.end()) {
        return {QStringLiteral("peek-hands-mira"), 217.0 / 680.0, 0.049, 0.244};
    }
    if (avatar && avatar->id == "georgiy") {
        return {QStringLiteral("peek-hands-georgiy"), 59.0 / 126.0, 0.049, 0.222};
    }
    if (avatar && avatar->korvane) {
        return {QStringLiteral("peek-hands-buran"), 57.0 / 170.0, 0.039, 0.268};
    }
    return {QStringLiteral("peek-hands"), 319.0 / 680.0, 0.049, 0.218};
}

QPointF PeekHandsModel::cardCenter(const Artwork& artwork, std::size_t position, double cardWidth) {
    const double side = position == 0 ? -1.0 : 1.0;
    const double width = artworkWidth(cardWidth);
    const double height = artworkHeight(artwork, cardWidth);
    // The card's bottom edge lies at baseline + 0.07 of the height, and its centre 0.7 W above,
    // half of a 1.4 W tall card. For the default drawing and W = 100 the first centre is about
    // (333.7, 30.0).
    return {(0.5 + side * artwork.spread) * width, (artwork.baseline + 0.07) * height - 0.7 * cardWidth};
}

double PeekHandsModel::cardsTop(const Artwork& artwork, double cardWidth) {
    // A card turned about its bottom centre raises its outer top corner above its upright top.
    const double angle = qDegreesToRadians(std::abs(cardRotation(0)));
    const double rise = cardWidth * (1.4 * std::cos(angle) + 0.5 * std::sin(angle));
    // Adding 0.7 W undoes cardCenter's shift and returns to the bottom edge, the turning point.
    // Position 0 serves for both cards, as their angles mirror each other. The default drawing
    // with W = 100 gives about 100.0 - 146.6 = -46.6.
    const double bottom = cardCenter(artwork, 0, cardWidth).y() + 0.7 * cardWidth;
    return bottom - rise;
}

QString PeekHandsModel::cardText(const std::vector<PokerCard>& cards) {
    QStringList names;
    for (const PokerCard& card : cards) {
        names.append(QString::fromStdString(card.rankSymbol()) + QString::fromUtf8(glyph(card.suit)));
    }
    return names.join(QStringLiteral(", "));
}

QString PeekHandsModel::raiseLabel(const std::vector<PokerCard>& cards) {
    return clubText(QStringLiteral("Поднять карты. %1"), {cardText(cards)});
}

QString PeekHandsModel::heldLabel(const std::vector<PokerCard>& cards) {
    return clubText(QStringLiteral("Ваши карты. %1"), {cardText(cards)});
}

QString PeekHandsModel::lowerLabel(const std::vector<PokerCard>& cards) {
    return clubText(QStringLiteral("Опустить карты: %1"), {cardText(cards)});
}
