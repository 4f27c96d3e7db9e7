/*
 * Tests the poker evaluator on hand-picked cases, from category numbering up to choosing the best
 * five of seven. Hands are written as text and turned into cards by the cards helper, then graded
 * by PokerRank::evaluate, best or bestStrength. A result is compared both as a rank, a category
 * with its kickers, and as a packed strength, which must order and unpack the same way. The cases
 * lean on the fringes: ace-low straights, ties between selections, refused sizes and ranks outside
 * the deck.
 */
#include "poker_rank.h"
#include "poker_rank_test_cards.h"

#include <gtest/gtest.h>

namespace {

using Category = PokerRank::Category;

TEST(PokerRankCategory, RawValuesAndTitles) {
    const std::pair<Category, const char*> cases[] = {
        {Category::highCard, "Старшая карта"},   {Category::pair, "Пара"},
        {Category::twoPair, "Две пары"},         {Category::threeOfAKind, "Тройка"},
        {Category::straight, "Стрит"},           {Category::flush, "Флеш"},
        {Category::fullHouse, "Фулл-хаус"},      {Category::fourOfAKind, "Каре"},
        {Category::straightFlush, "Стрит-флеш"},
    };
    // The cases stand in rising order of strength, so counting up from zero checks each raw value,
    // and with it the order of the categories.
    std::int64_t expectedRaw = 0;
    for (const auto& [category, text] : cases) {
        EXPECT_EQ(rawValue(category), expectedRaw);
        EXPECT_EQ(fromRawValue<Category>(expectedRaw), category);
        EXPECT_EQ(title(category), text);
        ++expectedRaw;
    }
    // The values just outside the range, and one whose low 32 bits are zero: narrowing it before
    // the range check would turn it into 0, the high card.
    for (std::int64_t refused : {std::int64_t{-1}, std::int64_t{9}, std::int64_t{1} << 40}) {
        EXPECT_FALSE(fromRawValue<Category>(refused).has_value()) << refused;
    }
}

struct EvaluateCase {
    const char* cards;
    Category category;
    // Ranks that break ties, most significant first: grouped ranks come before single ones, so 3 3
    // 3 A A gives {3, 14}. A straight has just its high card.
    PokerRank::Kickers kickers;
};

TEST(PokerRank, EvaluatesFiveCards) {
    // K A 2 3 4 is here to show that a straight does not wrap around the ace, and the flush Q K A
    // 2 3 shows the same within one suit. The ace-low hands give kicker 5, not 14.
    const EvaluateCase cases[] = {
        {"Ah 2c 3d 4s 5h", Category::straight, {5}},
        {"2c 3d 4s 5h 6h", Category::straight, {6}},
        {"Ah 2h 3h 4h 5h", Category::straightFlush, {5}},
        {"As Ks Qs Js Ts", Category::straightFlush, {14}},
        {"Kc Ah 2d 3s 4c", Category::highCard, {14, 13, 4, 3, 2}},
        {"Qc Kc Ac 2c 3c", Category::flush, {14, 13, 12, 3, 2}},
        {"9d 9c 9h 9s 2c", Category::fourOfAKind, {9, 2}},
        {"3d 3c Ah As 3s", Category::fullHouse, {3, 14}},
        {"Ad Ac As 3h 2c", Category::threeOfAKind, {14, 3, 2}},
        {"2d 2c Ah Kd Kc", Category::twoPair, {13, 2, 14}},
        {"Td 3c 9h Ts Ac", Category::pair, {10, 14, 9, 3}},
        {"7d 5c 4h 3s 2c", Category::highCard, {7, 5, 4, 3, 2}},
        {"Ad Kc Qh Js 9c", Category::highCard, {14, 13, 12, 11, 9}},
    };
    for (const auto& [text, category, kickers] : cases) {
        const auto hand = cards(text);
        // The span does not own its cards, so the vector is held in a local; its data must hold at
        // least five cards.
        const PokerRank rank = PokerRank::evaluate(std::span<const PokerCard, 5>(hand.data(), 5));
        EXPECT_EQ(rank, (PokerRank{category, kickers})) << text;
    }
}

TEST(PokerRank, OrdersByCategoryThenKickers) {
    // The last pair sets a kicker list against its own beginning: {14, 13} is lower than {14, 13,
    // 2}. The packed strengths are compared too, so a missing kicker has to pack below any real
    // one.
    const std::pair<PokerRank, PokerRank> lowerHigher[] = {
        {{Category::pair, {10, 14, 9, 2}}, {Category::pair, {10, 14, 9, 3}}},
        {{Category::straight, {5}}, {Category::straight, {6}}},
        {{Category::highCard, {14, 13, 12, 11, 9}}, {Category::pair, {2, 5, 4, 3}}},
        {{Category::straight, {14}}, {Category::flush, {7, 5, 4, 3, 2}}},
        {{Category::fourOfAKind, {14, 13}}, {Category::straightFlush, {5}}},
        {{Category::twoPair, {13, 12, 14}}, {Category::twoPair, {14, 2, 3}}},
        {{Category::flush, {14, 13}}, {Category::flush, {14, 13, 2}}},
    };
    for (const auto& [lower, higher] : lowerHigher) {
        EXPECT_LT(lower, higher);
        EXPECT_LE(lower, higher);
        EXPECT_GT(higher, lower);
        EXPECT_GE(higher, lower);
        EXPECT_NE(lower, higher);
        // Comparing the packed numbers must give the same answer as comparing the ranks, otherwise
        // the fast form would pick other winners.
        EXPECT_LT(lower.strength(), higher.strength());
    }
    const PokerRank split{Category::pair, {10, 14, 9, 3}};
    EXPECT_EQ(split, (PokerRank{Category::pair, {10, 14, 9, 3}}));
    EXPECT_LE(split, split);
    EXPECT_GE(split, split);
}

TEST(PokerRank, KickersHoldAtMostFive) {
    PokerRank::Kickers kickers{14, 13, 12, 11, 9};
    EXPECT_EQ(kickers.size(), 5u);
    // The sixth kicker is refused by an exception, and the next line checks that the five already
    // held are untouched.
    EXPECT_THROW(kickers.push_back(2), std::length_error);
    EXPECT_EQ(kickers, (PokerRank::Kickers{14, 13, 12, 11, 9}));
    // The second argument says how many of the five to keep, so what lies behind the second place
    // does not reach the result.
    EXPECT_EQ(PokerRank::Kickers::firstOf({5, 4, 3, 2, 2}, 2), (PokerRank::Kickers{5, 4}));
}

TEST(PokerRank, StrengthPacksAndUnpacks) {
    // One rank per category, with lists of one to five kickers. Unpacking has to restore the exact
    // length as well as the ranks, because equality compares the lists.
    const PokerRank ranks[] = {
        {Category::highCard, {7, 5, 4, 3, 2}},
        {Category::pair, {14, 13, 12, 11}},
        {Category::twoPair, {3, 2, 14}},
        {Category::threeOfAKind, {2, 14, 13}},
        {Category::straight, {5}},
        {Category::flush, {14, 13, 12, 11, 9}},
        {Category::fullHouse, {2, 3}},
        {Category::fourOfAKind, {14, 13}},
        {Category::straightFlush, {14}},
    };
    for (const PokerRank& rank : ranks) {
        EXPECT_EQ(rank.strength().category(), rank.category);
        EXPECT_EQ(rank.strength().rank(), rank);
    }
}

TEST(PokerRank, BestIsAbsentUnlessFiveToSevenDistinctCards) {
    // The eight-card text contains a royal flush and is still refused for its size. The last two
    // have an accepted size, five and seven, but repeat a card.
    const char* refused[] = {
        "", "As Ks Qs Js", "As Ks Qs Js Ts 9s 8s 7s", "As Ks Qs Js As", "2c 3c 4c 5c 6c 7c 2c",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(PokerRank::best(cards(text)).has_value()) << text;
        EXPECT_FALSE(PokerRank::bestStrength(cards(text)).has_value()) << text;
    }
}

struct BestCase {
    const char* cards;
    Category category;
    PokerRank::Kickers kickers;
    // The expected five cards in the order they hold in the hand, not sorted by rank.
    const char* five;
};

TEST(PokerRank, BestOfSixAndSevenKeepsTheEarliestSelection) {
    // Where several selections are equally good, the one with the smallest positions wins. In Qc
    // 2d Ad Kc Kd Qh Ah both queens serve as kicker; positions 0 2 3 4 6 come before 2 3 4 5 6, so
    // Qc is kept. Other cases hold two triples, a flush of more than five cards, or a straight
    // with a paired rank.
    const BestCase cases[] = {
        {"Ac Ad Kc Kd Qc Qd 2h", Category::twoPair, {14, 13, 12}, "Ac Ad Kc Kd Qc"},
        {"Qc 2d Ad Kc Kd Qh Ah", Category::twoPair, {14, 13, 12}, "Qc Ad Kc Kd Ah"},
        {"9h 8h 7c 6h 5d 2h Kh", Category::flush, {13, 9, 8, 6, 2}, "9h 8h 6h 2h Kh"},
        {"As 9s 7s 4s 3s 2s Kd", Category::flush, {14, 9, 7, 4, 3}, "As 9s 7s 4s 3s"},
        {"2s 4s 6s 8s Ts Qs As", Category::flush, {14, 12, 10, 8, 6}, "6s 8s Ts Qs As"},
        {"As 2s 3s 4s 5s 6d 7d", Category::straightFlush, {5}, "As 2s 3s 4s 5s"},
        {"2c 3d As Ks Qs Js Ts", Category::straightFlush, {14}, "As Ks Qs Js Ts"},
        {"9s Ts Js Qs Ks As 8s", Category::straightFlush, {14}, "Ts Js Qs Ks As"},
        {"Kc Kd Ah Ad Ac As 9h", Category::fourOfAKind, {14, 13}, "Kc Ah Ad Ac As"},
        {"8c 8d 8h 8s Ac Ad Ah", Category::fourOfAKind, {8, 14}, "8c 8d 8h 8s Ac"},
        {"Ks Kd 4c 4d 4h 4s", Category::fourOfAKind, {4, 13}, "Ks 4c 4d 4h 4s"},
        {"9c 9d 9h 5c 5d 5h 2s", Category::fullHouse, {9, 5}, "9c 9d 9h 5c 5d"},
        {"5h 9c 5c 9d 5d 9h 2s", Category::fullHouse, {9, 5}, "5h 9c 5c 9d 9h"},
        {"6c 5d 4h 3s 2c 6d 2h", Category::straight, {6}, "6c 5d 4h 3s 2c"},
        {"2h 6d 5d 4h 3s 6c 2c", Category::straight, {6}, "2h 6d 5d 4h 3s"},
        {"7c 6d 5h 4s 3c 2d 8h", Category::straight, {8}, "7c 6d 5h 4s 8h"},
        {"Ah 2c 3d 4s 5h 5c Kd", Category::straight, {5}, "Ah 2c 3d 4s 5h"},
        {"Ah 2c 3d 4s 5h 6c", Category::straight, {6}, "2c 3d 4s 5h 6c"},
        {"Ad Ac 7s As 3h 2c Jd", Category::threeOfAKind, {14, 11, 7}, "Ad Ac 7s As Jd"},
        {"Td 3c 9h Ts Ac 4d 2h", Category::pair, {10, 14, 9, 4}, "Td 9h Ts Ac 4d"},
        {"Kd 3c 9h 7s Ac 4d 2h", Category::highCard, {14, 13, 9, 7, 4}, "Kd 9h 7s Ac 4d"},
    };
    for (const auto& [text, category, kickers, five] : cases) {
        const auto result = PokerRank::best(cards(text));
        ASSERT_TRUE(result.has_value()) << text;
        EXPECT_EQ(result->first, (PokerRank{category, kickers})) << text;
        // The array is copied into a vector so that it can be compared with the parsed text, order
        // included.
        EXPECT_EQ(std::vector<PokerCard>(result->second.begin(), result->second.end()), cards(five)) << text;
        EXPECT_EQ(PokerRank::bestStrength(cards(text)), result->first.strength()) << text;
    }
}

TEST(PokerRank, CardsOutsideTheDeckAreRankedButHaveNoStrength) {
    // Ranks beyond the deck follow the same rules; only the packed form is limited to the deck's ranks.
    const auto hand = cards("Ac Kc Qc Jc Tc");
    std::vector<PokerCard> odd = hand;
    // Turning the ace into 15 leaves a gap below it, so the five clubs stop being a straight flush
    // and are graded as a flush.
    odd[0].rank = 15;
    const auto result = PokerRank::best(odd);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->first, (PokerRank{Category::flush, {15, 13, 12, 11, 10}}));
    EXPECT_FALSE(PokerRank::bestStrength(odd).has_value());
}

} // namespace
