#pragma once

#include "poker_hand_review.h"
#include "poker_tournament_result.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The texts of the match summary: its header, taken from the hand that ended the match, and the hand browser.
struct MatchSummaryModel {
    struct Header {
        bool won = false;
        QString title;
        QString icon;
        std::optional<QString> winnerLine;
        std::optional<QString> placeLine;
        QString stackLine;
        QString resultLine;
        QString handsLine;
    };
    // Absent when there is nothing to sum up: no reviews, or a last hand without seats.
    static std::optional<Header> header(const std::vector<PokerHandReview>& hands,
                                        const std::optional<PokerTournamentResult>& tournament,
                                        std::int64_t startStack);

    // The review shown: the one chosen, else the last.
    static std::size_t selectedIndex(const std::vector<PokerHandReview>& hands,
                                     const std::optional<std::int64_t>& selectedHand);
    struct Browser {
        QString label;
        // The hand numbers the arrows go to; absent at the ends.
        std::optional<std::int64_t> previousHand;
        std::optional<std::int64_t> nextHand;
        // The menu's entries, newest first.
        std::vector<std::pair<std::int64_t, QString>> entries;
    };
    static Browser browser(const std::vector<PokerHandReview>& hands,
                           const std::optional<std::int64_t>& selectedHand);
    static QString handTitle(std::int64_t number);

    static bool wide(double width) { return width >= 550; }
    static double headerColumnWidth(double width);
};
