// Feeds bytes to the hand decoder; a decoded hand must encode back to itself, and a valid one must play to
// its end with the computer player's moves, conserving chips.
#include "json_read.h"
#include "poker_hand.h"
#include "random_source.h"
#include "split_mix_source.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

std::int64_t chipsHeld(const PokerHand& hand) {
    std::int64_t total = 0;
    for (const PokerSeat& seat : hand.seats) {
        total += seat.stack + (hand.street == PokerStreet::complete ? 0 : seat.contribution);
    }
    return total;
}

// The online packets that carry hands are at most 64000 bytes.
constexpr std::size_t largestInput = 64000;
constexpr int mostMoves = 100000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > largestInput) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PokerHand hand;
    try {
        hand = fromJson<PokerHand>(parseJson(text));
    } catch (const JsonDecodeError&) {
        return 0;
    }
    require(fromJson<PokerHand>(parseJson(jsonText(toJson(hand)))) == hand);
    if (!hand.isValid()) {
        return 0;
    }
    PokerHand readOnly = hand;
    readOnly.deck.clear();
    require(readOnly.isValid());
    require(!readOnly.apply(PokerAction::fold()));

    SplitMixSource source(size * 0x100000001B3u + (size > 0 ? data[0] : 0));
    const std::int64_t chips = chipsHeld(hand);
    for (int moves = 0; hand.actor; ++moves) {
        require(moves < mostMoves);
        const PokerHand before = hand;
        if (!hand.apply(hand.botAction(source))) {
            // Only a copy without its deck refuses the computer player's moves, and it changes nothing.
            require(hand.deck.empty() && hand == before);
            return 0;
        }
    }
    require(hand.street == PokerStreet::complete);
    require(chipsHeld(hand) == chips);
    return 0;
}
