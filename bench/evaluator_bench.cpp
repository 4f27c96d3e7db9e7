#include "poker_rank.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// Random seven-card hands drawn beforehand, so that only the evaluator is measured: enough of them that the
// branch predictor cannot learn the sequence, few enough (460 kB) to stay in the core's own cache, as the
// hands of a game do. A power of two, so that stepping through them is a mask.
const std::vector<std::array<PokerCard, 7>>& randomHands() {
    static const std::vector<std::array<PokerCard, 7>> hands = [] {
        std::mt19937_64 random(1);
        std::array<PokerCard, 52> deck = PokerCard::fullDeck();
        std::vector<std::array<PokerCard, 7>> drawn(std::size_t{1} << 12);
        for (auto& hand : drawn) {
            std::ranges::shuffle(deck, random);
            std::ranges::copy_n(deck.begin(), 7, hand.begin());
        }
        return drawn;
    }();
    return hands;
}

void bestOfSevenCards(benchmark::State& state) {
    const auto& hands = randomHands();
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerRank::best(hands[index]));
        index = (index + 1) & (hands.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bestOfSevenCards);

void bestStrengthOfSevenCards(benchmark::State& state) {
    const auto& hands = randomHands();
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerRank::bestStrength(hands[index]));
        index = (index + 1) & (hands.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bestStrengthOfSevenCards);

// The form settlement and the computer player use: the packed value with 0 for absent, no optional around it.
void bestStrengthOrZeroOfSevenCards(benchmark::State& state) {
    const auto& hands = randomHands();
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerRank::bestStrengthOrZero(hands[index]).value);
        index = (index + 1) & (hands.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bestStrengthOrZeroOfSevenCards);

} // namespace
