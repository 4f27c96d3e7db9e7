/*
 * Fixes the order of the full deck, the text of ranks, and the raw text, colour and glyph of
 * suits. The hand fixtures deal from that deck order, so changing it changes the cards in their
 * hands too.
 */
#include "poker_card.h"

#include <gtest/gtest.h>
#include <unordered_set>

TEST(PokerCard, FullDeckOrderAndDistinctness) {
    const auto& deck = PokerCard::fullDeck();
    std::unordered_set<PokerCard> distinct(deck.begin(), deck.end());
    EXPECT_EQ(distinct.size(), 52u);
    EXPECT_EQ(deck[0], (PokerCard{2, PokerSuit::clubs}));
    EXPECT_EQ(deck[12], (PokerCard{14, PokerSuit::clubs}));
    // Each suit fills 13 places from the deuce up to the ace, so the second suit begins at index
    // 13 and the last card sits at 3 * 13 + 12 = 51.
    EXPECT_EQ(deck[13], (PokerCard{2, PokerSuit::diamonds}));
    EXPECT_EQ(deck[51], (PokerCard{14, PokerSuit::spades}));
}

TEST(PokerCard, RankSymbols) {
    // 15 is no rank in the deck, yet rankSymbol still returns its digits instead of failing.
    const std::pair<std::int64_t, const char*> cases[] = {{2, "2"},  {10, "10"}, {11, "J"}, {12, "Q"},
                                                          {13, "K"}, {14, "A"},  {15, "15"}};
    for (const auto& [rank, symbol] : cases) {
        EXPECT_EQ((PokerCard{rank, PokerSuit::hearts}.rankSymbol()), symbol) << rank;
    }
}

TEST(PokerSuit, RawValuesRoundTripAndRefuseUnknownText) {
    for (PokerSuit suit : allPokerSuits) {
        EXPECT_EQ(fromRawValue<PokerSuit>(rawValue(suit)), suit);
    }
    // Matching is case sensitive, and unknown text gives an empty optional.
    EXPECT_FALSE(fromRawValue<PokerSuit>("Clubs").has_value());
    EXPECT_TRUE(isRed(PokerSuit::hearts));
    EXPECT_TRUE(isRed(PokerSuit::diamonds));
    EXPECT_FALSE(isRed(PokerSuit::spades));
    EXPECT_EQ(glyph(PokerSuit::clubs), "♣");
    EXPECT_EQ(glyph(PokerSuit::diamonds), "♦");
    EXPECT_EQ(glyph(PokerSuit::hearts), "♥");
    EXPECT_EQ(glyph(PokerSuit::spades), "♠");
}
