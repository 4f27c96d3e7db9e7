#include "poker_rank.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using Category = PokerRank::Category;

// Every five-card hand of the deck, counted by category: the published totals out of 2,598,960.
TEST(PokerRankEnumeration, AllFiveCardHands) {
    const auto& deck = PokerCard::fullDeck();
    std::map<Category, std::int64_t> counts;
    std::set<std::uint32_t> distinct;
    std::array<PokerCard, 5> hand{};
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
    EXPECT_EQ(distinct.size(), 7462u);
}

} // namespace
