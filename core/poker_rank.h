#pragma once

#include "poker_card.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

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

    // The list of kickers: at most five ranks, held in place, since the evaluator makes millions a second.
    // Compared element by element from the first; when one list runs out first, it is the smaller.
    class Kickers {
    public:
        static constexpr std::size_t capacity = 5;

        constexpr Kickers() = default;
        constexpr Kickers(std::initializer_list<std::int64_t> ranks) {
            for (std::int64_t rank : ranks) {
                push_back(rank);
            }
        }

        // The first `size` of the given ranks; the rest are ignored.
        static constexpr Kickers firstOf(const std::array<std::int64_t, capacity>& ranks, std::size_t size) {
            if (size > capacity) {
                throw std::length_error("a poker rank has at most five kickers");
            }
            Kickers kickers;
            kickers.ranks_ = ranks;
            kickers.size_ = size;
            return kickers;
        }

        constexpr void push_back(std::int64_t rank) {
            if (size_ == capacity) {
                throw std::length_error("a poker rank has at most five kickers");
            }
            ranks_[size_++] = rank;
        }

        constexpr std::size_t size() const { return size_; }
        constexpr bool empty() const { return size_ == 0; }
        constexpr std::int64_t operator[](std::size_t index) const { return ranks_[index]; }
        constexpr std::int64_t front() const { return ranks_[0]; }
        constexpr const std::int64_t* begin() const { return ranks_.data(); }
        constexpr const std::int64_t* end() const { return ranks_.data() + size_; }

        friend constexpr std::strong_ordering operator<=>(const Kickers& left, const Kickers& right) {
            return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(),
                                                          right.end());
        }
        friend constexpr bool operator==(const Kickers& left, const Kickers& right) {
            return std::equal(left.begin(), left.end(), right.begin(), right.end());
        }

    private:
        std::array<std::int64_t, capacity> ranks_{};
        std::size_t size_ = 0;
    };

    // The best of the five-card selections and its five cards, in the order they stand in the input.
    using Best = std::pair<PokerRank, std::array<PokerCard, 5>>;

    Category category = Category::highCard;
    Kickers kickers;

    // The rank of exactly five cards.
    static PokerRank evaluate(std::span<const PokerCard, 5> cards);

    // The best rank among all five-card selections of 5 to 7 distinct cards; on equal ranks the earliest
    // selection in position order. Absent for any other input.
    static std::optional<Best> best(std::span<const PokerCard> cards);

    // The strength of best's rank, without making the rank or its cards. Absent also when a card is not one
    // of the 52 of the full deck, since only their ranks fit the packing.
    static std::optional<Strength> bestStrength(std::span<const PokerCard> cards);

    // bestStrength with a strength of 0 for absent (no hand packs to 0), for callers that only compare:
    // an optional built across a call does not stay in registers.
    static Strength bestStrengthOrZero(std::span<const PokerCard> cards);

    // Packs this rank; it must be one that evaluate can give for cards of the deck.
    Strength strength() const;

    friend std::strong_ordering operator<=>(const PokerRank&, const PokerRank&) = default;
    friend bool operator==(const PokerRank&, const PokerRank&) = default;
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
