/*
 * Checks random numbers below a bound, the shuffles and the system's random bytes. The exact tests
 * feed known 64-bit words through ScriptedRandomSource, so that both the result and the number of
 * words drawn can be predicted. The tests on the system source are statistical, with bounds wide
 * enough that chance alone is very unlikely to break them.
 */
#include "poker_card.h"
#include "random_source.h"
#include "scripted_random_source.h"
#include "system_random_reader.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr std::uint64_t maxWord = std::numeric_limits<std::uint64_t>::max();

} // namespace

TEST(RandomBelow, MultiplyShiftWithRejectionGivesExactResultsAndDrawCounts) {
    struct Case {
        std::int64_t n;
        std::vector<std::uint64_t> words;
        std::int64_t expected;
        std::size_t draws;
    };
    // The result is the high half of word × n. For n = 10 the largest word gives 10 × 2^64 - 10,
    // so the high half is 9; for n = 2 the word 2^63 gives exactly 2^64, hence 1, and one less
    // gives 0.
    const Case cases[] = {
        {1, {0}, 0, 1},
        {1, {maxWord}, 0, 1},
        {2, {std::uint64_t{1} << 63}, 1, 1},
        {2, {(std::uint64_t{1} << 63) - 1}, 0, 1},
        {10, {maxWord}, 9, 1},
        // For n = 3 the threshold (2^64 - 3) mod 3 is 1: a low product of 0 is rejected and drawn again.
        {3, {0, maxWord}, 2, 2},
        {3, {0, 0, 1}, 0, 3},
        // A low product of 2 is below n but not below the threshold: accepted.
        {3, {6148914691236517206u}, 1, 1},
        {std::numeric_limits<std::int64_t>::max(),
         {maxWord},
         std::numeric_limits<std::int64_t>::max() - 1,
         1},
    };
    for (const Case& c : cases) {
        ScriptedRandomSource source(c.words);
        EXPECT_EQ(randomBelow(c.n, source), c.expected) << "n = " << c.n;
        EXPECT_EQ(source.draws(), c.draws) << "n = " << c.n;
    }
}

TEST(RandomBelow, ScriptedWordsReachEveryValue) {
    for (std::int64_t n : {1, 2, 7, 100, 1000003}) {
        for (std::int64_t value : {std::int64_t{0}, n / 2, n - 1}) {
            ScriptedRandomSource source;
            // scriptBelow inverts the multiplication: for value 1 of 2 it queues 2^64 - 1, whose
            // product 2^65 - 2 has 1 in its high half.
            source.scriptBelow(value, n);
            EXPECT_EQ(randomBelow(n, source), value) << value << " of " << n;
            EXPECT_EQ(source.draws(), 1u);
        }
    }
}

TEST(ShuffleCards, ForwardFisherYatesWithExactDraws) {
    std::vector<PokerCard> cards{
        {2, PokerSuit::clubs}, {3, PokerSuit::clubs}, {4, PokerSuit::clubs}, {5, PokerSuit::clubs}};
    ScriptedRandomSource source;
    // Each draw is an offset from the current position: 2, 3, 4, 5 becomes 4, 3, 2, 5, stays so,
    // then becomes 4, 3, 5, 2. The last position has nothing left to choose from and draws no
    // word.
    source.scriptBelow(2, 4); // position 0 takes the card at 2
    source.scriptBelow(0, 3); // position 1 keeps its card
    source.scriptBelow(1, 2); // position 2 takes the card at 3
    shuffleCards(cards, source);
    EXPECT_EQ(source.draws(), 3u);
    const std::vector<std::int64_t> ranks{cards[0].rank, cards[1].rank, cards[2].rank, cards[3].rank};
    EXPECT_EQ(ranks, (std::vector<std::int64_t>{4, 3, 5, 2}));
}

TEST(ShuffleCards, DrawsOneWordLessThanTheLengthAndNoneForShortLists) {
    for (std::size_t length : {0u, 1u, 2u, 52u}) {
        std::vector<PokerCard> cards(PokerCard::fullDeck().begin(), PokerCard::fullDeck().begin() + length);
        // One word repeated, whose product with each bound from 2 to 52 has a low half far above
        // the bound, so no draw is rejected and the count stays exact.
        ScriptedRandomSource source(std::vector<std::uint64_t>(52, maxWord / 3));
        shuffleCards(cards, source);
        // Length 0 is handled apart because length - 1 would wrap round in an unsigned type.
        EXPECT_EQ(source.draws(), length < 2 ? 0 : length - 1) << length;
        EXPECT_TRUE(std::is_permutation(cards.begin(), cards.end(), PokerCard::fullDeck().begin()));
    }
}

TEST(ShuffleElements, SystemSourceGivesEveryOrderOfThreeAboutEquallyOften) {
    std::map<std::array<int, 3>, int> counts;
    constexpr int shuffles = 60000;
    for (int round = 0; round < shuffles; ++round) {
        std::array<int, 3> order{0, 1, 2};
        shuffleElements(std::span<int>(order));
        ++counts[order];
    }
    // An order that did not come up has no entry, so the loop below could not notice it.
    ASSERT_EQ(counts.size(), 6u);
    // 10000 expected each; the bound is about six standard deviations.
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, shuffles / 6, 600);
    }
}

TEST(SystemRandomSource, WordsVary) {
    SystemRandomSource source;
    std::vector<std::uint64_t> words;
    for (int index = 0; index < 200; ++index) {
        words.push_back(source.nextWord());
    }
    std::sort(words.begin(), words.end());
    EXPECT_EQ(std::unique(words.begin(), words.end()), words.end());
}

TEST(SystemRandomReader, FillsBuffersOfAnySizeWithVaryingBytes) {
    SystemRandomReader reader;
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{13}, std::size_t{4096}, std::size_t{100000}}) {
        std::vector<std::byte> bytes(size, std::byte{0});
        reader.fill(bytes);
        // The smaller sizes cannot hold all 256 values; for them the test only shows that fill
        // returns.
        if (size >= 4096) {
            // Every byte value turns up in a few thousand random bytes (missing one is below 1e-6).
            std::array<bool, 256> seen{};
            for (std::byte byte : bytes) {
                seen[static_cast<std::size_t>(byte)] = true;
            }
            EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool value) { return value; })) << size;
        }
    }
    std::vector<std::byte> first(32);
    std::vector<std::byte> second(32);
    reader.fill(first);
    SystemRandomReader().fill(second);
    EXPECT_NE(first, second);
}
