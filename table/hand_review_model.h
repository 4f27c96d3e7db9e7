#pragma once

#include "poker_card.h"
#include "poker_hand.h"
#include "poker_hand_review.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The lines of one finished hand in the match summary's hand browser.
struct HandReviewModel {
    struct CardLine {
        QString text;
        std::vector<PokerCard> cards;
    };

    static QString outcome(const PokerHand& hand);
    // "Стек · start → end · ±change".
    static QString stackLine(const PokerHandReview& review);
    // The player's best five, or the pocket pair before a board could make five.
    static std::optional<CardLine> playerBest(const PokerHand& hand);

    static std::optional<QString> emptyBoardText(const PokerHand& hand);
    static std::vector<CardLine> streetGroups(const PokerHand& hand);
    static std::optional<QString> boardCombination(const PokerHand& hand);

    struct PotBlock {
        QString title;
        QStringList shares;
    };
    static std::vector<PotBlock> pots(const PokerHand& hand);
    static std::optional<QString> potNote(const PokerHand& hand);
    static QStringList returnedBets(const PokerHand& hand);

    struct ShowdownSeat {
        QString name;
        std::vector<PokerCard> holeCards;
        std::optional<CardLine> best;
    };
    // Empty without a showdown; seats whose cards stayed hidden are left out.
    static std::vector<ShowdownSeat> showdown(const PokerHand& hand);
};
