/*
 * Checks what HandReviewModel tells about a finished hand: the player's outcome and best cards,
 * the stack change, the board by street, the pots and the showdown. Most tests fill a PokerHand
 * step by step and query the model after each change, so the order of the assignments matters.
 * Stack lines need a PokerHandReview, which adds the hand's number and the starting stack; the
 * showdown test goes through one because it hides folded cards.
 */
#include "club_text.h"
#include "hand_review_model.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>

namespace {

// These five cards hold no pair, straight or flush, so the board alone is a high card and a better
// hand has to come from the hole cards. Tests below rely on that.
const std::vector<PokerCard> fullBoard{viewCard(2, PokerSuit::clubs), viewCard(7, PokerSuit::diamonds),
                                       viewCard(9, PokerSuit::hearts), viewCard(11, PokerSuit::spades),
                                       viewCard(4, PokerSuit::clubs)};

} // namespace

TEST(HandReviewModelTest, OutcomeOfThePlayer) {
    // Seat 0 has no hole cards yet, which the model reads as not having been dealt in.
    PokerHand hand = completedHand({viewSeat(0, "Вы", 500), viewSeat(1, "Мира", 500)}, {}, false);
    EXPECT_EQ(HandReviewModel::outcome(hand), "Вы не участвовали в раздаче");
    hand.seats[0].holeCards = {viewCard(5, PokerSuit::clubs), viewCard(5, PokerSuit::hearts)};
    hand.seats[0].folded = true;
    EXPECT_EQ(HandReviewModel::outcome(hand), "Вы сбросили карты");
    hand.seats[0].folded = false;
    // A returned bet is the player's own money, so 40 back without a payout still counts as a
    // loss.
    hand.returnedBets = {{0, 40}};
    EXPECT_EQ(HandReviewModel::outcome(hand), "Вы проиграли");
    hand.payouts = {{0, 80}};
    EXPECT_EQ(HandReviewModel::outcome(hand), "Вы выиграли");
    // Before the flop only a pocket pair is named.
    EXPECT_EQ(HandReviewModel::playerBest(hand)->text, "Карманная пара");
    hand.seats[0].holeCards[1] = viewCard(6, PokerSuit::hearts);
    EXPECT_EQ(HandReviewModel::playerBest(hand), std::nullopt);
    // With 5 and 6 in hand the seven cards contain 4, 5, 6 and 7 but neither 3 nor 8, so the best
    // five remain a high card.
    hand.board = fullBoard;
    const auto best = HandReviewModel::playerBest(hand);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->text, "Ваша лучшая пятёрка · Старшая карта");
    EXPECT_EQ(best->cards.size(), 5u);
}

TEST(HandReviewModelTest, StackLineIsSigned) {
    const PokerHand even = completedHand({viewSeat(0, "Вы", 500)}, {}, false);
    // The change is the seat's final stack minus the starting stack given to the review: 500 - 500
    // shows a bare 0, and 380 - 500 gives -120.
    EXPECT_EQ(HandReviewModel::stackLine(PokerHandReview(1, even, 500)), "Стек · 500 → 500 · 0");
    const PokerHand lost = completedHand({viewSeat(0, "Вы", 380)}, {}, false);
    EXPECT_EQ(HandReviewModel::stackLine(PokerHandReview(1, lost, 500)),
              "Стек · 500 → 380 · " + signedInteger(-120));
}

TEST(HandReviewModelTest, BoardGroupsByStreet) {
    PokerHand hand = completedHand({viewSeat(0, "Вы", 500)}, {}, false);
    EXPECT_EQ(HandReviewModel::emptyBoardText(hand), "Общие карты не открылись");
    EXPECT_TRUE(HandReviewModel::streetGroups(hand).empty());
    struct Case {
        std::size_t cards;
        std::vector<std::size_t> groupSizes;
        bool combination;
    };
    // The first three cards form one group and each later card its own. The board's combination is
    // named at five cards, not at three or four.
    for (const Case& c : {Case{3, {3}, false}, Case{4, {3, 1}, false}, Case{5, {3, 1, 1}, true}}) {
        hand.board.assign(fullBoard.begin(), fullBoard.begin() + static_cast<std::ptrdiff_t>(c.cards));
        const auto groups = HandReviewModel::streetGroups(hand);
        // This has to stop the test on a mismatch, because the loop below indexes groupSizes by
        // the number of groups.
        ASSERT_EQ(groups.size(), c.groupSizes.size());
        for (std::size_t index = 0; index < groups.size(); ++index) {
            EXPECT_EQ(groups[index].cards.size(), c.groupSizes[index]);
        }
        EXPECT_EQ(HandReviewModel::boardCombination(hand).has_value(), c.combination);
        EXPECT_EQ(HandReviewModel::emptyBoardText(hand), std::nullopt);
    }
    // The hand still has the board of the last case, so that case must stay the one with five
    // cards for index 2 to exist.
    EXPECT_EQ(HandReviewModel::streetGroups(hand)[2].text, "Ривер");
    EXPECT_EQ(HandReviewModel::boardCombination(hand), "Комбинация на столе · Старшая карта");
}

TEST(HandReviewModelTest, PotsSplitsReturnsAndNotes) {
    PokerHand hand =
        completedHand({viewSeat(0, "Вы", 0), viewSeat(1, "Мира", 0), viewSeat(2, "Вера", 0)}, {}, true);
    EXPECT_EQ(HandReviewModel::potNote(hand), "В этой раздаче не было выплат из банка");
    // No payouts are set in this test: the shares come from each pot's amount and its winners in
    // listed order, so 101 splits into 51 for seat 1 and 50 for seat 0.
    hand.settledPots = {PokerPot{101, {0, 1}, {1, 0}}, PokerPot{60, {1, 2}, {2}}, PokerPot{20, {2}, {2}}};
    // Given as seat 2 then seat 1, but expected in seat order.
    hand.returnedBets = {{2, 40}, {1, 5}};
    const auto pots = HandReviewModel::pots(hand);
    ASSERT_EQ(pots.size(), 3u);
    EXPECT_EQ(pots[0].title, "Основной банк · 101");
    EXPECT_EQ(pots[0].shares, (QStringList{"Мира · +51", "Вы · +50"}));
    EXPECT_EQ(pots[1].title, "Побочный банк 1 · 60");
    EXPECT_EQ(pots[2].title, "Побочный банк 2 · 20");
    EXPECT_EQ(HandReviewModel::returnedBets(hand),
              (QStringList{"Возврат ставки · Мира · 5", "Возврат ставки · Вера · 40"}));
    EXPECT_EQ(HandReviewModel::potNote(hand), std::nullopt);
    // The pots are still there, so the note now depends on the missing showdown alone.
    hand.showdown = false;
    EXPECT_EQ(HandReviewModel::potNote(hand), "Победа без вскрытия");
}

TEST(HandReviewModelTest, ShowdownListsOnlyTheCardsThatWereShown) {
    PokerHand hand = completedHand(
        {viewSeat(0, "Вы", 0, {viewCard(14, PokerSuit::clubs), viewCard(14, PokerSuit::hearts)}),
         viewSeat(1, "Мира", 0, {viewCard(13, PokerSuit::clubs), viewCard(13, PokerSuit::hearts)}, true),
         viewSeat(2, "Вера", 0, {viewCard(12, PokerSuit::clubs), viewCard(12, PokerSuit::hearts)})},
        fullBoard, true);
    // The review hides the folded seat's cards.
    const PokerHandReview review(4, hand, 500);
    // One entry is left of three seats: the player's own seat is not listed although it holds
    // aces, and seat 1 folded. Seat 2 has queens that the board doesn't improve, hence a pair.
    const auto seats = HandReviewModel::showdown(review.hand());
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0].name, "Вера");
    ASSERT_TRUE(seats[0].best);
    EXPECT_EQ(seats[0].best->text, "Пара");
    // This asks about the original hand, where the cards are all still present, so the empty list
    // comes from the showdown flag.
    hand.showdown = false;
    EXPECT_TRUE(HandReviewModel::showdown(hand).empty());
}
