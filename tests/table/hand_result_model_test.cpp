/*
 * Checks the texts and cards that HandResultModel derives from a finished hand: title, winners,
 * rank lines, pot rows and returned bets. The tests build a PokerHand, overwrite its settled pots,
 * payouts and returned bets, then compare the exact Russian strings. The model calls take the hand
 * as an argument, so a test can change one field and ask again; later checks in a test therefore
 * start from what the earlier ones left behind.
 */
#include "club_text.h"
#include "hand_result_model.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>

namespace {

// The player holds three queens at a showdown against a pair of aces.
PokerHand playerTrips() {
    PokerHand hand = completedHand(
        {viewSeat(0, "Вы", 0, {viewCard(12, PokerSuit::clubs), viewCard(12, PokerSuit::diamonds)}),
         viewSeat(1, "Мира", 0, {viewCard(14, PokerSuit::clubs), viewCard(14, PokerSuit::diamonds)})},
        {viewCard(12, PokerSuit::hearts), viewCard(7, PokerSuit::spades), viewCard(2, PokerSuit::clubs),
         viewCard(9, PokerSuit::diamonds), viewCard(4, PokerSuit::hearts)},
        true);
    // The third member lists the winners, in the order that decides who gets an odd chip; payouts
    // are kept separately, so both have to be set to agree.
    hand.settledPots = {PokerPot{200, {0, 1}, {0}}};
    hand.payouts = {{0, 200}};
    return hand;
}

} // namespace

TEST(HandResultModelTest, WinnersByLargerPayoutThenLowerSeat) {
    PokerHand hand;
    // Seat 2 leads with 120, seats 1 and 3 tie at 50 and are ordered by seat, and seat 0 comes
    // last with 10. The second argument of winners caps the length of the list.
    hand.payouts = {{3, 50}, {1, 50}, {2, 120}, {0, 10}};
    EXPECT_EQ(HandResultModel::winners(hand, 5),
              (std::vector<HandResultModel::Payout>{{2, 120}, {1, 50}, {3, 50}, {0, 10}}));
    EXPECT_EQ(HandResultModel::winners(hand, 1), (std::vector<HandResultModel::Payout>{{2, 120}}));
}

TEST(HandResultModelTest, ShowdownWinByThePlayerNamesTheHandAndItsFiveCards) {
    const PokerHand hand = playerTrips();
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Вы выиграли · Тройка");
    const auto line = HandResultModel::handRankLine(hand, 0);
    EXPECT_EQ(line.text, "Вы · Тройка");
    // Hole cards first, then the board, in the order they stand.
    EXPECT_EQ(line.cards,
              (std::vector<PokerCard>{viewCard(12, PokerSuit::clubs), viewCard(12, PokerSuit::diamonds),
                                      viewCard(12, PokerSuit::hearts), viewCard(7, PokerSuit::spades),
                                      viewCard(9, PokerSuit::diamonds)}));
    EXPECT_EQ(HandResultModel::potRow(hand, 0, hand.settledPots[0]), "Основной банк 200 · Вы +200");
}

TEST(HandResultModelTest, UncontestedWinsHaveNoShowdown) {
    PokerHand hand = completedHand(
        {viewSeat(0, "Вы", 0, {viewCard(2, PokerSuit::clubs), viewCard(7, PokerSuit::hearts)}, true),
         viewSeat(1, "Мира", 0, {viewCard(5, PokerSuit::clubs), viewCard(5, PokerSuit::hearts)})},
        {}, false);
    // The 10 returned to seat 1 stays out of the pot of 30 and appears in its own line, not in the
    // title.
    hand.settledPots = {PokerPot{30, {1}, {1}}};
    hand.payouts = {{1, 30}};
    hand.returnedBets = {{1, 10}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Победа · Мира");
    // Seat 1 does hold a pair of fives here, but without a showdown the line must not reveal an
    // opponent's cards.
    const auto opponent = HandResultModel::handRankLine(hand, 1);
    EXPECT_EQ(opponent.text, "Мира · Без вскрытия");
    EXPECT_TRUE(opponent.cards.empty());
    EXPECT_EQ(HandResultModel::returnedBetsLine(hand), "Возврат ставки · Мира +10");

    // The player's own uncontested win shows the two hole cards.
    hand.seats[0].folded = false;
    hand.settledPots = {PokerPot{30, {0}, {0}}};
    hand.payouts = {{0, 30}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Вы выиграли");
    const auto player = HandResultModel::handRankLine(hand, 0);
    EXPECT_EQ(player.text, "Вы · Без вскрытия");
    EXPECT_EQ(player.cards, hand.seats[0].holeCards);
}

TEST(HandResultModelTest, TitlesForSplitsSidePotsAndEmptyHands) {
    PokerHand hand = playerTrips();
    // 101 between two winners is 50 each with 1 left over, so seat 1, listed first, gets 51.
    hand.settledPots = {PokerPot{101, {0, 1}, {1, 0}}};
    hand.payouts = {{0, 50}, {1, 51}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Банк разделён");
    // The odd chip goes to the winner listed first in the pot.
    EXPECT_EQ(HandResultModel::potWinnersLine(hand, 101, {1, 0}), "Мира +51  ·  Вы +50");

    // Two pots with different winners have no single name to show, so the title turns neutral. The
    // index passed to potRow picks the label: 0 is the main pot, 1 the first side pot.
    hand.settledPots = {PokerPot{300, {0, 1}, {0}}, PokerPot{100, {1}, {1}}};
    hand.payouts = {{0, 300}, {1, 100}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Итог раздачи");
    EXPECT_EQ(HandResultModel::potRow(hand, 1, hand.settledPots[1]), "Побочный банк 1 100 · Мира +100");

    // Both pots to one seat: the title names that winner.
    hand.settledPots = {PokerPot{300, {0, 1}, {0}}, PokerPot{100, {0}, {0}}};
    hand.payouts = {{0, 400}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Вы выиграли · Тройка");

    // The payouts still give seat 0 its 400 here, so this shows that the title depends on the
    // settled pots. A pot of 0 without winners counts as nothing won, too.
    hand.settledPots.clear();
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Раздача завершена");
    hand.settledPots = {PokerPot{0, {}, {}}};
    EXPECT_EQ(HandResultModel::resultTitle(hand), "Раздача завершена");
    EXPECT_EQ(HandResultModel::potWinnersLine(hand, 0, {}), "");
}

TEST(HandResultModelTest, AmountsAreGroupedAndReturnsListedBySeat) {
    PokerHand hand = playerTrips();
    hand.returnedBets = {{1, 25000}, {0, 5}};
    // The expected text uses groupedInteger, so the test doesn't fix which separator groups the
    // digits.
    EXPECT_EQ(HandResultModel::returnedBetsLine(hand),
              "Возврат ставки · Вы +5 · Мира +" + groupedInteger(25000));
    EXPECT_TRUE(HandResultModel::returnedBetsLine(playerTrips()).isEmpty());
    EXPECT_TRUE(HandResultModel::compactPanel(479));
    EXPECT_FALSE(HandResultModel::compactPanel(480));
}
