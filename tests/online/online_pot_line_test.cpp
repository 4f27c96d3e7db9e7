/*
 * Checks the text line that tells how one pot was divided among its winners. Shares are whole
 * chips, and what does not divide evenly goes to the winners listed first. The fixture switches
 * the default locale to Russian because digit grouping depends on it.
 */
#include "online_pot_line.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class OnlinePotLineTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(previous); }

    // Built before SetUp() runs, so it holds the default locale that TearDown() puts back.
    QLocale previous;
    std::vector<QString> names{QStringLiteral("Мира"), QStringLiteral("Вера"), QStringLiteral("Борис")};
};

TEST_F(OnlinePotLineTest, AnOddChipGoesToTheFirstListedWinner) {
    const PokerPot pot{101, {0, 2}, {2, 0}};
    EXPECT_EQ(OnlinePotLine::text(0, pot, names), QStringLiteral("Банк 1 · Борис +51 и Мира +50"));
}

TEST_F(OnlinePotLineTest, ASingleWinnerTakesTheWholePotWithGroupedDigits) {
    const PokerPot pot{1234567, {0, 1}, {1}};
    EXPECT_EQ(OnlinePotLine::text(2, pot, names), QStringLiteral("Банк 3 · Вера +1\u00a0234\u00a0567"));
}

TEST_F(OnlinePotLineTest, ThreeWinnersAreJoinedAsAnAndList) {
    const PokerPot pot{10, {0, 1, 2}, {0, 1, 2}};
    EXPECT_EQ(OnlinePotLine::text(0, pot, names), QStringLiteral("Банк 1 · Мира +4, Вера +3 и Борис +3"));
}

TEST_F(OnlinePotLineTest, AWinnerOutsideTheSeatsIsLeftOutWithoutMovingTheOtherShares) {
    // 101 over three winners is 33 each with 2 left over, which fall to the two listed ahead of
    // seat 1.
    const PokerPot pot{101, {0, 1}, {9, -1, 1}};
    EXPECT_EQ(OnlinePotLine::text(0, pot, names), QStringLiteral("Банк 1 · Вера +33"));
}

TEST_F(OnlinePotLineTest, APeersNameIsInsertedAsItIs) {
    // A name holding %2 would be altered if a later QString::arg() call filled it.
    const std::vector<QString> odd{QStringLiteral("%2 <b>x</b>")};
    const PokerPot pot{5, {0}, {0}};
    EXPECT_EQ(OnlinePotLine::text(0, pot, odd), QStringLiteral("Банк 1 · %2 <b>x</b> +5"));
}

} // namespace
