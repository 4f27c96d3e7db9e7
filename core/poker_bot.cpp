/*
 * Picks the computer player's move from the legal options, a rough reading of its cards and one
 * random draw. A raise is considered first, then a free check, then a call by price, and folding
 * is what remains.
 */
#include "poker_hand.h"

#include <algorithm>

namespace {

struct HandStrength {
    bool madeHand = false;
    bool pocketPair = false;
    bool premiumPair = false;
    bool broadway = false;
};

// Before the flop there are fewer than five cards, whose strength 0 reads as a high card.
HandStrength strengthOf(const PokerSeat& seat, PokerRank::Strength best) {
    HandStrength strength;
    const std::vector<PokerCard>& hole = seat.holeCards;
    strength.madeHand = best.category() >= PokerRank::Category::twoPair;
    // The size test comes first, so an undealt seat's empty hand is never indexed.
    strength.pocketPair = hole.size() == 2 && hole[0].rank == hole[1].rank;
    strength.premiumPair = strength.pocketPair && hole[0].rank >= 10;
    strength.broadway =
        std::all_of(hole.begin(), hole.end(), [](const PokerCard& card) { return card.rank >= 10; });
    return strength;
}

} // namespace

PokerAction PokerHand::botAction(RandomSource& source) const {
    if (!hasActorInRange()) {
        return PokerAction::fold();
    }
    const PokerOptions allowed = optionsFor(*actor);
    const PokerSeat& seat = seats[static_cast<std::size_t>(*actor)];
    const HandStrength strength = strengthOf(seat, seatStrength(static_cast<std::size_t>(*actor)));
    const bool strong = strength.madeHand || strength.premiumPair;
    const std::int64_t draw = randomBelow(100, source);

    if (allowed.minimumRaiseTo) {
        const std::int64_t minimum = *allowed.minimumRaiseTo;
        if (strong && draw <= 42) {
            if (strength.madeHand) {
                // With a minimum of 40 and a pot of 60 the raise is to 70; a pot of 200 gives 80,
                // since the extra never exceeds the minimum.
                const std::int64_t extra = std::min(minimum, pot() / 2);
                return PokerAction::raiseTo(std::min(minimum + extra, allowed.maximumRaiseTo));
            }
            return PokerAction::raiseTo(minimum);
        }
        if (!strong && draw <= 7) {
            return PokerAction::raiseTo(minimum);
        }
    }
    if (allowed.canCheck) {
        return PokerAction::check();
    }
    // A stack of 0 must not become the divisor.
    const double price = seat.stack >= 2
                             ? static_cast<double>(allowed.callAmount) / static_cast<double>(seat.stack)
                             : static_cast<double>(allowed.callAmount);
    const std::int64_t callBelow = strength.pocketPair || strength.broadway ? 85 : 55;
    // Calling 10 from a stack of 200 costs 0.05, so the draw decides: 54 calls and 55 folds,
    // unless a pocket pair or two high cards move the limit to 85.
    if (strong || price <= 0.04 || (price <= 0.24 && draw < callBelow)) {
        return PokerAction::call();
    }
    return PokerAction::fold();
}
