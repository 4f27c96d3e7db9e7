// One frame of the 3D club with 500 chips on the table: the motion engine moves every flying chip and the
// chip tables are rebuilt for the renderer. A flight must not stutter, so this stays well under 2 ms.
#include "club_chip_instancing.h"
#include "club_scene_set.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// Four winners take 125 gold chips each: 500 chips in flight for about 1.3 s.
void startPayouts(ClubSceneSet& set) {
    set.clearAwardedChips();
    std::vector<PokerChipMove> payouts;
    for (int seat = 1; seat <= 4; ++seat) {
        payouts.push_back({seat, seat, 5, 125 * 500, true, false});
    }
    set.playChipMoves(0, payouts, true);
}

void clubSceneFrameWithFiveHundredChips(benchmark::State& state) {
    ManualClock clock;
    ClubSceneSet set(clock);
    std::vector<std::unique_ptr<ClubChipInstancing>> tables;
    for (auto layer : {ClubChipInstancing::Layer::solid, ClubChipInstancing::Layer::fading}) {
        for (auto part : {ClubChipInstancing::Part::body, ClubChipInstancing::Part::inlay}) {
            auto table = std::make_unique<ClubChipInstancing>();
            table->setLayer(layer);
            table->setPart(part);
            table->setScene(&set);
            tables.push_back(std::move(table));
        }
    }
    startPayouts(set);
    int drawn = 0;
    for (auto _ : state) {
        clock.advance(std::chrono::microseconds(33'333));
        if (!set.advance()) {
            state.PauseTiming();
            startPayouts(set);
            state.ResumeTiming();
        }
        drawn = 0;
        for (const auto& table : tables) {
            drawn += table->instanceCount();
        }
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["chips"] = drawn;
}

} // namespace

BENCHMARK(clubSceneFrameWithFiveHundredChips)->Unit(benchmark::kMicrosecond);
