/*
 * Plays random hands through both the real evaluator and the plain reference and demands the same
 * answers. The first test shuffles several decks and takes the leading five, six or seven cards,
 * comparing the best rank together with the chosen five cards. The second draws with repeats and
 * with sizes outside five to seven, comparing mainly whether a hand is refused. Both use fixed
 * seeds, so a failing round can be reached again.
 */
#include "poker_rank.h"
#include "poker_rank_reference.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Lays the deck out suit by suit, with the ranks in the order given; both tests below depend on
// that layout.
std::vector<PokerCard> deckOf(const std::vector<std::int64_t>& ranks, const std::vector<PokerSuit>& suits) {
    std::vector<PokerCard> deck;
    for (PokerSuit suit : suits) {
        for (std::int64_t rank : ranks) {
            deck.push_back({rank, suit});
        }
    }
    return deck;
}

std::vector<std::int64_t> allRanks() {
    return {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

const std::vector<PokerSuit> allSuits(allPokerSuits.begin(), allPokerSuits.end());

struct DeckCase {
    const char* name;
    std::vector<PokerCard> deck;
};

// Besides the full deck, small decks that make the rare shapes common: wheels and overlapping straights,
// flushes with straights inside them, several pairs and triples competing for the same five cards.
std::vector<DeckCase> decks() {
    // Ranks at both ends of the 64-bit range, each with a partner four away, put weight on
    // straight detection: adding to or subtracting such ranks without care would overflow.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    return {
        {"full deck", deckOf(allRanks(), allSuits)},
        {"ace to six", deckOf({14, 2, 3, 4, 5, 6}, allSuits)},
        {"two suits", deckOf(allRanks(), {PokerSuit::hearts, PokerSuit::spades})},
        {"three ranks", deckOf({9, 13, 14}, allSuits)},
        {"broadway and wheel, three suits",
         deckOf({14, 13, 12, 11, 10, 2, 3, 4, 5},
                {PokerSuit::clubs, PokerSuit::diamonds, PokerSuit::spades})},
        {"ranks beyond the deck",
         deckOf({lowest, lowest + 4, -1, 0, 1, 2, 3, 4, 5, 14, 15, highest - 4, highest},
                {PokerSuit::clubs, PokerSuit::hearts})},
    };
}

TEST(PokerRankReference, FastPathMatchesThePlainSearch) {
    std::mt19937_64 random(20261221);
    for (const auto& [name, deck] : decks()) {
        for (std::size_t size : {5u, 6u, 7u}) {
            std::vector<PokerCard> shuffled = deck;
            for (int round = 0; round < 20000; ++round) {
                std::ranges::shuffle(shuffled, random);
                // A view of the leading cards, not a copy, so it is good only until the next
                // shuffle.
                const std::span<const PokerCard> hand(shuffled.data(), size);
                const auto expected = referenceBest(hand);
                const auto actual = PokerRank::best(hand);
                ASSERT_TRUE(expected.has_value());
                ASSERT_EQ(actual, expected) << name << ", " << size << " cards, round " << round;
                // Packed strengths are compared only for decks of real ranks. Looking at the front
                // card is enough because the one deck with foreign ranks lists its lowest rank
                // first.
                if (deck.front().rank >= 2) {
                    ASSERT_EQ(PokerRank::bestStrength(hand), expected->first.strength()) << name;
                }
                const std::span<const PokerCard, 5> five(hand.data(), 5);
                ASSERT_EQ(PokerRank::evaluate(five), referenceEvaluate(five)) << name;
            }
        }
    }
}

TEST(PokerRankReference, RefusesRepeatedCardsWherePlainSearchDoes) {
    std::mt19937_64 random(7);
    const auto deck = deckOf(allRanks(), allSuits);
    std::uniform_int_distribution<std::size_t> pick(0, deck.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::vector<PokerCard> hand;
        // Sizes run through 4 to 8, so one size too small and one too large are tried along with
        // the three accepted ones.
        const std::size_t size = 4 + static_cast<std::size_t>(round % 5);
        for (std::size_t index = 0; index < size; ++index) {
            // Draw from a handful of cards so that repeats are frequent.
            hand.push_back(deck[pick(random) % 9]);
        }
        ASSERT_EQ(PokerRank::best(hand), referenceBest(hand)) << round;
        ASSERT_EQ(PokerRank::bestStrength(hand).has_value(), referenceBest(hand).has_value()) << round;
    }
}

} // namespace
