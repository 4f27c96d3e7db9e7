#include "table_bookkeeping.h"

#include "club_text.h"

#include <algorithm>
#include <cstddef>

namespace {

const PokerSeat* seatOf(const PokerHand& hand, int seat) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= hand.seats.size()) {
        return nullptr;
    }
    return &hand.seats[static_cast<std::size_t>(seat)];
}

QString amountLabel(const char* key, std::int64_t amount) {
    return clubText(QString::fromUtf8(key), {groupedInteger(amount)});
}

// True with probability 1 / n; draws only when asked.
bool chance(std::int64_t n, RandomSource& source) {
    return randomBelow(n, source) == 0;
}

} // namespace

TableBookkeeping::ActionOutcome TableBookkeeping::afterAction(const PokerAction& action,
                                                              const PokerHand& before, const PokerHand& after,
                                                              int actor, std::int64_t& chipMotionID,
                                                              RandomSource& source) {
    const PokerSeat* oldSeat = seatOf(before, actor);
    const PokerSeat* newSeat = seatOf(after, actor);
    const std::int64_t oldStack = oldSeat ? oldSeat->stack : 0;
    const std::int64_t paid = oldSeat && newSeat ? newSeat->contribution - oldSeat->contribution : 0;
    const bool wholeStack = paid > 0 && paid == oldStack;
    const bool computer = actor != 0;

    ActionOutcome outcome;
    if (paid > 0) {
        chipMotionID += 1;
        outcome.betMoves.push_back(PokerChipMove{chipMotionID, actor, static_cast<int>(after.seats.size()),
                                                 paid, false, wholeStack});
    }
    switch (action.kind) {
    case PokerAction::Kind::fold:
        outcome.label = clubText(QStringLiteral("Пас"));
        outcome.reaction = ClubReaction::irritation;
        break;
    case PokerAction::Kind::check:
        outcome.label = clubText(QStringLiteral("Чек"));
        if (computer && chance(4, source)) {
            outcome.reaction = ClubReaction::attention;
        }
        break;
    case PokerAction::Kind::call:
        outcome.label = amountLabel(wholeStack ? "Олл-ин %1" : "Колл %1", paid);
        if (wholeStack || paid > before.bigBlind || (computer && chance(3, source))) {
            outcome.reaction = ClubReaction::attention;
        }
        break;
    case PokerAction::Kind::raiseTo:
        outcome.label =
            wholeStack ? amountLabel("Олл-ин %1", paid)
                       : clubText(QString::fromUtf8(before.raiseLabel().data(),
                                                    static_cast<qsizetype>(before.raiseLabel().size()))) +
                             QLatin1Char(' ') + groupedInteger(action.amount);
        outcome.reaction = ClubReaction::bluff;
        break;
    case PokerAction::Kind::allIn:
        outcome.label = amountLabel("Олл-ин %1", paid);
        outcome.reaction = ClubReaction::bluff;
        break;
    }
    if (!computer) {
        outcome.reaction.reset();
    }
    return outcome;
}

std::map<int, std::int64_t> TableBookkeeping::payoutMap(const PokerHand& hand) {
    std::map<int, std::int64_t> paid = hand.payouts;
    for (const auto& [seat, amount] : hand.returnedBets) {
        paid[seat] += amount;
    }
    return paid;
}

std::vector<PokerChipMove> TableBookkeeping::payoutMoves(const PokerHand& hand, std::int64_t& chipMotionID) {
    std::vector<PokerChipMove> moves;
    for (const auto& [seat, amount] : payoutMap(hand)) {
        chipMotionID += 1;
        moves.push_back(
            PokerChipMove{chipMotionID, seat, static_cast<int>(hand.seats.size()), amount, true, false});
    }
    return moves;
}

std::vector<std::int64_t> TableBookkeeping::heldStacks(const PokerHand& hand) {
    const std::map<int, std::int64_t> paid = payoutMap(hand);
    std::vector<std::int64_t> stacks;
    for (const PokerSeat& seat : hand.seats) {
        const auto entry = paid.find(seat.id);
        stacks.push_back(seat.stack - (entry == paid.end() ? 0 : entry->second));
    }
    return stacks;
}

Scheduler::Duration TableBookkeeping::payoutHold(const std::vector<PokerChipMove>& chipMoves) {
    bool anyBet = false;
    for (const PokerChipMove& move : chipMoves) {
        if (!move.isPayout) {
            if (move.isAllIn) {
                return Scheduler::Duration(2220);
            }
            anyBet = true;
        }
    }
    return Scheduler::Duration(anyBet ? 1940 : 1570);
}

bool TableBookkeeping::actionReactionAllowed(const std::optional<Clock::TimePoint>& last,
                                             Clock::TimePoint now) {
    return !last || now - *last >= actionReactionSpacing;
}

TableBookkeeping::HandReactionSeats TableBookkeeping::handReactionSeats(const PokerHand& hand) {
    HandReactionSeats seats;
    for (std::size_t index = 1; index < hand.seats.size(); ++index) {
        if (hand.seats[index].folded) {
            continue;
        }
        const int seat = static_cast<int>(index);
        const auto payout = hand.payouts.find(seat);
        (payout != hand.payouts.end() && payout->second > 0 ? seats.winners : seats.losers).push_back(seat);
    }
    return seats;
}

std::vector<int> TableBookkeeping::openingAttentionSeats(const PokerHand& hand, const ClubMember& avatar,
                                                         const std::vector<ClubMember>& opponents,
                                                         const std::map<int, std::int64_t>& reactionEvents) {
    std::vector<int> seats;
    for (std::size_t index = 1; index < hand.seats.size() && index <= opponents.size(); ++index) {
        const int seat = static_cast<int>(index);
        if (!hand.seats[index].folded && !reactionEvents.contains(seat) &&
            opponents[index - 1].isMale() != avatar.isMale()) {
            seats.push_back(seat);
        }
    }
    return seats;
}
