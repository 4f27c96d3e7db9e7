/*
 * Derives the captions, the pot amount and the emphasised cards from the hand's state. A complete
 * street switches from the running pot to the ending, and payingOut divides that ending again: the
 * pot line first names the payout, then how the hand ended.
 */
#include "board_pot_model.h"

#include "beginner_poker_help.h"
#include "club_text.h"

QString BoardPotModel::streetTitle(const PokerHand& hand) {
    switch (hand.street) {
    case PokerStreet::preflop:
        return clubText(QStringLiteral("Префлоп"));
    case PokerStreet::flop:
        return clubText(QStringLiteral("Флоп"));
    case PokerStreet::turn:
        return clubText(QStringLiteral("Тёрн"));
    case PokerStreet::river:
        return clubText(QStringLiteral("Ривер"));
    case PokerStreet::complete:
        // The ending has no single title, so it is chosen below by whether there was a showdown.
        break;
    }
    return hand.showdown ? clubText(QStringLiteral("Вскрытие"))
                         : clubText(QStringLiteral("Раздача окончена"));
}

QString BoardPotModel::potLine(const PokerHand& hand, bool payingOut) {
    if (hand.street == PokerStreet::complete) {
        return payingOut ? clubText(QStringLiteral("Выплата")) : streetTitle(hand);
    }
    return clubText(QStringLiteral("%1 · Банк %2"), {streetTitle(hand), groupedInteger(hand.pot())});
}

std::int64_t BoardPotModel::clubPot(const PokerHand& hand) {
    return hand.street == PokerStreet::complete ? 0 : hand.pot();
}

std::unordered_set<PokerCard> BoardPotModel::winningCards(const PokerHand& hand, PlayMode mode,
                                                          bool payingOut, bool highlightAdvice) {
    if (mode != PlayMode::beginner) {
        return {};
    }
    if (hand.street == PokerStreet::complete && !payingOut) {
        std::unordered_set<PokerCard> cards;
        // The amounts need no test here: highlightedCards itself drops folded seats and payouts
        // below 1. Split pots therefore merge the cards of all paid seats into one set.
        for (const auto& [seat, amount] : hand.payouts) {
            const auto seatCards = BeginnerPokerHelp::highlightedCards(hand, seat);
            cards.insert(seatCards.begin(), seatCards.end());
        }
        return cards;
    }
    return highlightAdvice ? BeginnerPokerHelp::highlightedCards(hand, 0) : std::unordered_set<PokerCard>{};
}
