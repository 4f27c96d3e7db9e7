// Building and encoding one live snapshot of a five-seat hand, as every move of a broadcast table does.
#include "poker_live_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

// Sets the hand's fields directly instead of playing it, so the input is the same in each run. The
// ten hole cards and five board cards are all different; keep them so when changing one, as they
// stand for a single deck.
PokerHand fiveSeatRiverHand() {
    PokerHand hand;
    const std::vector<std::vector<PokerCard>> holeCards = {{{14, PokerSuit::spades}, {13, PokerSuit::spades}},
                                                           {{2, PokerSuit::clubs}, {7, PokerSuit::diamonds}},
                                                           {{10, PokerSuit::hearts}, {10, PokerSuit::clubs}},
                                                           {{5, PokerSuit::hearts}, {6, PokerSuit::hearts}},
                                                           {{9, PokerSuit::spades}, {9, PokerSuit::clubs}}};
    for (int seat = 0; seat < 5; ++seat) {
        hand.seats.push_back(PokerSeat{seat, "Игрок", 900 + seat * 10,
                                       holeCards[static_cast<std::size_t>(seat)], 40, 100, seat == 1});
    }
    hand.board = {{12, PokerSuit::clubs},
                  {9, PokerSuit::diamonds},
                  {4, PokerSuit::spades},
                  {11, PokerSuit::hearts},
                  {8, PokerSuit::clubs}};
    hand.street = PokerStreet::river;
    // An actor is set, so this is a hand still in play, with seat 3 to move.
    hand.actor = 3;
    return hand;
}

// Gives one identity for each of the five seats above, so the two lists must keep the same length.
// Only the first has a full name.
std::vector<PokerLiveTable::Identity> fiveIdentities() {
    return {{u"vera"_s, false, u"Вера Петрова"_s},
            {u"oleg"_s, true, {}},
            {u"timur"_s, true, {}},
            {u"lev"_s, true, {}},
            {u"alina"_s, true, {}}};
}

// The hand and identities are built before the loop, which leaves only making the snapshot and
// encoding it in the measured time.
void snapshotOfFiveSeats(benchmark::State& state) {
    const auto hand = fiveSeatRiverHand();
    const auto identities = fiveIdentities();
    std::int64_t round = 0;
    for (auto _ : state) {
        // The round is raised before the call, so the snapshots carry 1, 2, 3 and so on, and each
        // pass encodes a newly made one.
        const auto snapshot = PokerLiveTable::Snapshot::make(3, true, ++round, hand, identities, false);
        benchmark::DoNotOptimize(snapshot->json());
    }
}
BENCHMARK(snapshotOfFiveSeats)->Unit(benchmark::kMicrosecond);

} // namespace
