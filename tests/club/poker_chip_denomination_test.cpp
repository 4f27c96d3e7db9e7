/*
 * Checks the five chip values and how an amount is broken into chips. chipCounts gives a number
 * for each denomination in ascending table order, chipsFor lists the chips themselves from the
 * largest down, and drawnChips cuts that list at maximumDrawnChips. Zero and negative amounts give
 * no chips.
 */
#include "poker_chip_denomination.h"

#include <gtest/gtest.h>

namespace {

using enum PokerChipDenomination;

TEST(PokerChipDenomination, RawValuesAreTheFiveChipValuesAndNothingElse) {
    const std::vector<std::pair<std::int64_t, std::optional<PokerChipDenomination>>> cases{
        {1, ivory}, {5, red}, {25, green}, {100, black}, {500, gold},
        {0, {}},    {10, {}}, {-1, {}},    {1000, {}},   {50, {}},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(fromRawValue<PokerChipDenomination>(value), expected) << value;
        if (expected) {
            EXPECT_EQ(rawValue(*expected), value);
        }
    }
}

TEST(PokerChipDenomination, IndexFollowsTheTableOrder) {
    for (std::size_t index = 0; index < allPokerChipDenominations.size(); ++index) {
        EXPECT_EQ(chipIndex(allPokerChipDenominations[index]), static_cast<int>(index));
    }
    EXPECT_EQ(title(green), QStringLiteral("Зелёная"));
    EXPECT_EQ(chipColor(red), QColor::fromRgbF(0.62f, 0.10f, 0.15f));
}

TEST(PokerChipDenomination, GreedySplitListsTheLargestChipsFirst) {
    // 1234 takes two 500s, leaving 234, then two 100s, leaving 34, then one 25, one 5 and four 1s.
    const std::vector<std::pair<std::int64_t, std::vector<PokerChipDenomination>>> cases{
        {1234, {gold, gold, black, black, green, red, ivory, ivory, ivory, ivory}},
        {499,
         {black, black, black, black, green, green, green, red, red, red, red, ivory, ivory, ivory, ivory}},
        {37, {green, red, red, ivory, ivory}},
        {500, {gold}},
        {1, {ivory}},
        {0, {}},
        {-5, {}},
    };
    for (const auto& [amount, chips] : cases) {
        EXPECT_EQ(chipsFor(amount), chips) << amount;
    }
}

TEST(PokerChipDenomination, SplitOfAnyAmountAddsUpExactly) {
    // The last amount needs 922,337,203,685,477 gold chips, so the counts must be 64 bits wide for
    // the sum to come out exact.
    for (std::int64_t amount : {0LL, 4LL, 99LL, 624LL, 1'000'000'000LL, 461'168'601'842'738'790LL}) {
        const auto counts = chipCounts(amount);
        std::int64_t total = 0;
        for (std::size_t index = 0; index < counts.size(); ++index) {
            total += counts[index] * rawValue(allPokerChipDenominations[index]);
        }
        EXPECT_EQ(total, amount);
    }
    EXPECT_EQ(chipCounts(1'000'000'000)[4], 2'000'000);
}

TEST(PokerChipDenomination, DrawnChipsStopAtTheLimitWithTheLargestChips) {
    // 1234 splits into ten chips, under the limit, so nothing is cut.
    EXPECT_EQ(drawnChips(1234), chipsFor(1234));
    const auto billion = drawnChips(1'000'000'000);
    ASSERT_EQ(billion.size(), maximumDrawnChips);
    EXPECT_TRUE(std::all_of(billion.begin(), billion.end(), [](auto chip) { return chip == gold; }));
    // 149 gold chips and then the largest of the rest.
    const auto mixed = drawnChips(149 * 500 + 100 + 25);
    // The full split has 151 chips: 149 gold, one black and one green. The limit of 150 drops the
    // green one, which leaves black at the end.
    ASSERT_EQ(mixed.size(), maximumDrawnChips);
    EXPECT_EQ(mixed.back(), black);
    EXPECT_TRUE(drawnChips(-3).empty());
}

} // namespace
