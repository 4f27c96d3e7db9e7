#pragma once

#include "poker_card.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The value of five cards: the category and the ranks that break ties within it, most significant first.
// Ranks order as poker hands do: by category, then kickers element by element (a shorter list is smaller).
struct PokerRank {
    enum class Category : std::int64_t {
        highCard = 0,
        pair = 1,
        twoPair = 2,
        threeOfAKind = 3,
        straight = 4,
        flush = 5,
        fullHouse = 6,
        fourOfAKind = 7,
        straightFlush = 8,
    };

    // Category and kickers packed into one integer that orders exactly as the ranks of evaluated hands do:
    // the category in bits 26 to 29, above the set of the group ranks (of pairs, triples, quads; the high
    // card of a straight) and below it the set of the single cards that complete the five, each set as
    // 13 bits, bit 0 for rank 2. Cheap to make, copy and compare; meant for settlement, the computer player
    // and enumerations.
    struct Strength;

    // The best of the five-card selections and its five cards, in the order they stand in the input.
    using Best = std::pair<PokerRank, std::array<PokerCard, 5>>;

    Category category = Category::highCard;
    std::vector<std::int64_t> kickers;

    // The rank of exactly five cards.
    static PokerRank evaluate(std::span<const PokerCard, 5> cards);

    // The best rank among all five-card selections of 5 to 7 distinct cards; on equal ranks the earliest
    // selection in position order. Absent for any other input.
    static std::optional<Best> best(std::span<const PokerCard> cards);

    // The strength of best's rank, without making the rank or its cards. Absent also when a card is not one
    // of the 52 of the full deck, since only their ranks fit the packing.
    static std::optional<Strength> bestStrength(std::span<const PokerCard> cards);

    // Packs this rank; it must be one that evaluate can give for cards of the deck.
    Strength strength() const;

    friend std::strong_ordering operator<=>(const PokerRank&, const PokerRank&) = default;
    friend bool operator==(const PokerRank&, const PokerRank&) = default;

private:
    // bestStrength with 0 for absent (no hand packs to 0); kept out of line so that the optional is built
    // where it is used, in registers.
    static Strength bestStrengthOrZero(std::span<const PokerCard> cards);
};

struct PokerRank::Strength {
    std::uint32_t value = 0;

    PokerRank::Category category() const { return static_cast<PokerRank::Category>(value >> 26); }
    PokerRank rank() const;

    friend std::strong_ordering operator<=>(Strength, Strength) = default;
    friend bool operator==(Strength, Strength) = default;
};

std::int64_t rawValue(PokerRank::Category category);

// The category's display text, also its key in the string table.
std::string_view title(PokerRank::Category category);

template <typename Enumeration>
std::optional<Enumeration> fromRawValue(std::int64_t rawValue);

template <>
std::optional<PokerRank::Category> fromRawValue<PokerRank::Category>(std::int64_t rawValue);

inline std::optional<PokerRank::Strength> PokerRank::bestStrength(std::span<const PokerCard> cards) {
    const Strength strength = bestStrengthOrZero(cards);
    return strength.value == 0 ? std::nullopt : std::optional<Strength>(strength);
}
