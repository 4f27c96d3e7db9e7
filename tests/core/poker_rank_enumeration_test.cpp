/*
 * Counts poker hands by brute force and compares the totals per category, and the number of
 * different strength values, with known figures. Nested loops walk the deck in rising index order,
 * PokerRank::bestStrength grades each hand, and its category and packed value are tallied. The
 * five-card pass also compares the unpacked value with PokerRank::evaluate; the seven-card pass
 * only counts.
 */
#include "poker_rank.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <unordered_set>

namespace {

using Category = PokerRank::Category;

// Every five-card hand of the deck, counted by category: the published totals out of 2,598,960.
TEST(PokerRankEnumeration, AllFiveCardHands) {
    const auto& deck = PokerCard::fullDeck();
    std::map<Category, std::int64_t> counts;
    std::set<std::uint32_t> distinct;
    std::array<PokerCard, 5> hand{};
    // Each index starts one past the index of the loop around it, so a set of five cards turns up
    // once and without a repeated card. The strength is dereferenced unchecked on that ground.
    for (std::size_t a = 0; a < 52; ++a) {
        hand[0] = deck[a];
        for (std::size_t b = a + 1; b < 52; ++b) {
            hand[1] = deck[b];
            for (std::size_t c = b + 1; c < 52; ++c) {
                hand[2] = deck[c];
                for (std::size_t d = c + 1; d < 52; ++d) {
                    hand[3] = deck[d];
                    for (std::size_t e = d + 1; e < 52; ++e) {
                        hand[4] = deck[e];
                        const auto strength = PokerRank::bestStrength(hand);
                        ++counts[strength->category()];
                        distinct.insert(strength->value);
                        // The packed value unpacks to the plain evaluation, for every kicker list there is.
                        if (strength->rank() != PokerRank::evaluate(hand)) {
                            ADD_FAILURE() << "strength " << strength->value << " unpacks wrongly";
                        }
                    }
                }
            }
        }
    }
    const std::map<Category, std::int64_t> published{
        {Category::highCard, 1302540},   {Category::pair, 1098240},    {Category::twoPair, 123552},
        {Category::threeOfAKind, 54912}, {Category::straight, 10200},  {Category::flush, 5108},
        {Category::fullHouse, 3744},     {Category::fourOfAKind, 624}, {Category::straightFlush, 40},
    };
    EXPECT_EQ(counts, published);
    // Suits add no values of their own, so this is the number of different kicker lists: 1277 high
    // cards, 2860 pairs, 858 two pairs, 858 triples, 10 straights, 1277 flushes, 156 full houses,
    // 156 fours and 10 straight flushes.
    EXPECT_EQ(distinct.size(), 7462u);
}

// Every seven-card hand of the deck, counted by the category of its best five: the published totals out of
// 133,784,560, and the 4,824 distinct values that seven cards can reach.
TEST(PokerRankEnumeration, AllSevenCardHands) {
    const auto& deck = PokerCard::fullDeck();
    std::array<std::int64_t, 9> counts{};
    std::unordered_set<std::uint32_t> distinct;
    // Room for more than the expected 4,824 values, so the set need not rehash inside the loops.
    distinct.reserve(8192);
    std::array<PokerCard, 7> hand{};
    for (std::size_t a = 0; a < 52; ++a) {
        hand[0] = deck[a];
        for (std::size_t b = a + 1; b < 52; ++b) {
            hand[1] = deck[b];
            for (std::size_t c = b + 1; c < 52; ++c) {
                hand[2] = deck[c];
                for (std::size_t d = c + 1; d < 52; ++d) {
                    hand[3] = deck[d];
                    for (std::size_t e = d + 1; e < 52; ++e) {
                        hand[4] = deck[e];
                        for (std::size_t f = e + 1; f < 52; ++f) {
                            hand[5] = deck[f];
                            for (std::size_t g = f + 1; g < 52; ++g) {
                                hand[6] = deck[g];
                                const auto strength = PokerRank::bestStrength(hand);
                                // The category doubles as the array index, which works as long as
                                // the nine categories keep raw values 0 to 8.
                                ++counts[static_cast<std::size_t>(strength->category())];
                                distinct.insert(strength->value);
                            }
                        }
                    }
                }
            }
        }
    }
    // Listed by raw value, from high card at index 0 to straight flush at index 8.
    const std::array<std::int64_t, 9> published{23294460, 58627800, 31433400, 6461620, 6180020,
                                                4047644,  3473184,  224848,   41584};
    EXPECT_EQ(counts, published);
    EXPECT_EQ(distinct.size(), 4824u);
}

} // namespace
