// Whole hands played by the computer player from the deal to the end, in hands per second (items/s).
#include "poker_hand.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

void botPlayedHands(benchmark::State& state) {
    const auto seats = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> names;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        names.push_back("Player " + std::to_string(seat + 1));
    }
    const std::vector<std::int64_t> stacks(seats, 10000);
    int dealer = 0;
    std::int64_t moves = 0;
    for (auto _ : state) {
        PokerHand hand = PokerHand::init(names, stacks, dealer, 50, 100);
        while (hand.actor) {
            hand.apply(hand.botAction());
            ++moves;
        }
        benchmark::DoNotOptimize(hand);
        dealer = (dealer + 1) % static_cast<int>(seats);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves/hand"] =
        benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(botPlayedHands)->Arg(2)->Arg(5)->Arg(10);
