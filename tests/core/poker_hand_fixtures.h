#pragma once

#include "poker_hand.h"
#include "random_source.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// A deck in dealing order: the given cards first, then the rest of the full deck in its own order.
inline std::vector<PokerCard> stackedDeck(const std::vector<PokerCard>& first) {
    std::vector<PokerCard> deck = first;
    for (const PokerCard& card : PokerCard::fullDeck()) {
        if (std::find(first.begin(), first.end(), card) == first.end()) {
            deck.push_back(card);
        }
    }
    return deck;
}

inline std::vector<std::string> seatNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < count; ++index) {
        names.push_back("Seat " + std::to_string(index + 1));
    }
    return names;
}

// A hand dealt from the full deck in its own order, so every run deals the same cards.
inline PokerHand dealFixed(const std::vector<std::int64_t>& stacks, int dealer, std::int64_t smallBlind = 50,
                           std::int64_t bigBlind = 100) {
    return PokerHand::init(seatNames(stacks.size()), stacks, dealer, smallBlind, bigBlind, stackedDeck({}));
}

// Reproducible draws for long randomised runs.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed)
        : engine_(seed) {}
    std::uint64_t nextWord() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

inline PokerCard card(std::int64_t rank, PokerSuit suit) {
    return PokerCard{rank, suit};
}
