/*
 * Works back from a hand's present chips to what each seat began with, and uses that to tell
 * whether the hand balances. The amounts may come from a peer, and plain signed overflow would be
 * undefined, so all sums saturate.
 */
#include "online_hand_chips.h"

#include "saturating_arithmetic.h"

#include <map>

namespace {

std::int64_t entry(const std::map<int, std::int64_t>& map, std::size_t seat) {
    const auto found = map.find(static_cast<int>(seat));
    return found == map.end() ? 0 : found->second;
}

std::int64_t sum(const std::map<int, std::int64_t>& map) {
    std::int64_t total = 0;
    for (const auto& [seat, amount] : map) {
        total = saturatingAdd(total, amount);
    }
    return total;
}

} // namespace

// The seat must be a valid index. A stack of 150 with 50 put in and 100 paid out began at 100.
std::int64_t OnlineHandChips::startStack(const PokerHand& hand, std::size_t seat) {
    const PokerSeat& seated = hand.seats[seat];
    return saturatingSubtract(
        saturatingSubtract(saturatingAdd(seated.stack, seated.contribution), entry(hand.payouts, seat)),
        entry(hand.returnedBets, seat));
}

std::int64_t OnlineHandChips::tableTotal(const PokerHand& hand) {
    std::int64_t total = 0;
    for (std::size_t seat = 0; seat < hand.seats.size(); ++seat) {
        total = saturatingAdd(total, startStack(hand, seat));
    }
    return total;
}

bool OnlineHandChips::addUp(const PokerHand& hand) {
    std::int64_t putIn = 0;
    for (std::size_t seat = 0; seat < hand.seats.size(); ++seat) {
        if (startStack(hand, seat) < 0) {
            return false;
        }
        putIn = saturatingAdd(putIn, hand.seats[seat].contribution);
    }
    // Adds up whole maps, so an entry for a seat that does not exist counts here, though no seat's
    // start shows it.
    const std::int64_t takenOut = saturatingAdd(sum(hand.payouts), sum(hand.returnedBets));
    return takenOut == (hand.street == PokerStreet::complete ? putIn : 0);
}
