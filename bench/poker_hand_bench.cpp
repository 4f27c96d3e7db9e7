// Whole hands played by the computer player from the deal to the end, in hands per second (items/s).
#include "poker_hand.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// A fast source that is not the operating system's, to tell the engine's own cost from the cost of the draws.
class SplitMixSource final : public RandomSource {
public:
    std::uint64_t nextWord() override {
        std::uint64_t word = (state_ += 0x9E3779B97F4A7C15u);
        word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9u;
        word = (word ^ (word >> 27)) * 0x94D049BB133111EBu;
        return word ^ (word >> 31);
    }

private:
    std::uint64_t state_ = 1;
};

void playHands(benchmark::State& state, RandomSource& source) {
    const auto seats = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> names;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        names.push_back("Player " + std::to_string(seat + 1));
    }
    const std::vector<std::int64_t> stacks(seats, 10000);
    int dealer = 0;
    std::int64_t moves = 0;
    for (auto _ : state) {
        PokerHand hand = PokerHand::init(names, stacks, dealer, 50, 100, std::nullopt, source);
        while (hand.actor) {
            hand.apply(hand.botAction(source));
            ++moves;
        }
        benchmark::DoNotOptimize(hand);
        dealer = (dealer + 1) % static_cast<int>(seats);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves/hand"] =
        benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
}

void botPlayedHands(benchmark::State& state) {
    playHands(state, systemRandomSource());
}

void botPlayedHandsWithoutSystemDraws(benchmark::State& state) {
    SplitMixSource source;
    playHands(state, source);
}

} // namespace

BENCHMARK(botPlayedHands)->Arg(2)->Arg(5)->Arg(10);
BENCHMARK(botPlayedHandsWithoutSystemDraws)->Arg(5);
