/*
 * Checks the functions that turn a poker hand and one of its seats into what the seat plate shows:
 * stack, status text, icon, second row, opacity and sizes. Most tests start from runningHand() and
 * assign the fields under test directly instead of playing actions, so each must set every field
 * its state depends on. The recurring theme is precedence: a landed payout, a recorded action, the
 * turn, a role and a mood compete for the same place. The maps of last actions, payouts and
 * returned bets are keyed by seat number.
 */
#include "seat_plate_model.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Seat numbers equal their positions, so hand.seats[n] is seat n. Seat 3 has folded, and seat 2 is
// both big blind and actor, which lets one seat show that the turn outranks the role.
PokerHand runningHand() {
    PokerHand hand;
    hand.seats = {viewSeat(0, "Вы", 480), viewSeat(1, "Мира", 490), viewSeat(2, "Георгий", 500),
                  viewSeat(3, "Тая", 500, {}, true)};
    hand.dealer = 0;
    hand.smallBlindSeat = 1;
    hand.bigBlindSeat = 2;
    hand.actor = 2;
    return hand;
}

} // namespace

TEST(SeatPlateModelTest, DisplayStackUsesHeldStacksOnlyInRange) {
    const PokerSeat seat = viewSeat(2, "Мира", 700);
    EXPECT_EQ(SeatPlateModel::displayStack(seat, std::nullopt), 700);
    // Held stacks are indexed by seat number: three entries reach index 2 and give 300, while two
    // entries do not, so the next check falls back to the seat's own 700.
    EXPECT_EQ(SeatPlateModel::displayStack(seat, std::vector<std::int64_t>{1, 2, 300}), 300);
    EXPECT_EQ(SeatPlateModel::displayStack(seat, std::vector<std::int64_t>{1, 2}), 700);
}

TEST(SeatPlateModelTest, DisplayedStacksLeaveAwardedChipsOnTheFelt) {
    PokerHand hand = runningHand();
    EXPECT_EQ(SeatPlateModel::displayedStacks(hand), (std::vector<std::int64_t>{480, 490, 500, 500}));
    hand.street = PokerStreet::complete;
    hand.payouts = {{1, 60}};
    hand.returnedBets = {{1, 10}, {2, 5}};
    // Payout and returned bet are both taken off: seat 1 shows 490 - 60 - 10 = 420 and seat 2
    // shows 500 - 5 = 495. Seats without an award keep their stack.
    EXPECT_EQ(SeatPlateModel::displayedStacks(hand), (std::vector<std::int64_t>{480, 420, 495, 500}));
}

TEST(SeatPlateModelTest, StatusPrefersLastActionThenTurnThenRole) {
    PokerHand hand = runningHand();
    hand.dealer = 1; // the dealer who also posts the small blind is the button
    const std::map<int, QString> none;
    EXPECT_EQ(SeatPlateModel::seatStatus(hand, hand.seats[1], none), "Баттон");
    EXPECT_EQ(SeatPlateModel::seatStatus(hand, hand.seats[2], none), "Ходит");
    EXPECT_EQ(SeatPlateModel::seatStatus(hand, hand.seats[3], none), "Пас");
    // With the button moved to seat 1, seat 0 has no role, turn or action left and gets the
    // general text.
    EXPECT_EQ(SeatPlateModel::seatStatus(hand, hand.seats[0], none), "В раздаче");
    const std::map<int, QString> acted{{2, "Колл 20"}, {3, "Пас"}};
    // Seat 2 is still the actor here, yet its recorded action wins over the turn.
    EXPECT_EQ(SeatPlateModel::seatStatus(hand, hand.seats[2], acted), "Колл 20");
    hand.dealer = 0;
    EXPECT_EQ(SeatPlateModel::roleLabel(hand, hand.seats[1]), "Малый блайнд");
    EXPECT_EQ(SeatPlateModel::roleLabel(hand, hand.seats[2]), "Большой блайнд");
}

TEST(SeatPlateModelTest, WinningShowsOnlyOnceThePayoutHasLanded) {
    PokerHand hand = runningHand();
    hand.street = PokerStreet::complete;
    // Assigning the street does not end the turn, so the actor left by runningHand() is cleared by
    // hand.
    hand.actor.reset();
    hand.payouts = {{1, 1500}};
    const std::map<int, QString> acted{{1, "Колл 20"}};
    // The last flag is true while the payout is still on its way. Until it lands, the plate keeps
    // the old action and the mood icon, so the result is not given away early.
    EXPECT_FALSE(SeatPlateModel::won(hand, 1, true));
    EXPECT_EQ(SeatPlateModel::statusText(hand, hand.seats[1], acted, true), "Колл 20");
    EXPECT_EQ(SeatPlateModel::icon(hand, 1, true, ClubReaction::joy), "sparkle");
    EXPECT_TRUE(SeatPlateModel::won(hand, 1, false));
    EXPECT_EQ(SeatPlateModel::statusText(hand, hand.seats[1], acted, false), "+1500");
    EXPECT_EQ(SeatPlateModel::icon(hand, 1, false, ClubReaction::joy), "trophy.fill");
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[1], {}, false),
              SeatPlateModel::SecondRow::highlighted);
    // The only payout belongs to seat 1, so the player in seat 0 has won nothing.
    EXPECT_EQ(SeatPlateModel::playerPayout(hand, false), 0);
}

TEST(SeatPlateModelTest, IconByTurnThenMood) {
    const PokerHand hand = runningHand();
    struct Case {
        int seat;
        std::optional<ClubReaction> reaction;
        const char* icon;
    };
    // Only the first row uses the actor, whose turn icon hides the sadness. The rest use seat 1,
    // which is not to act, so the mood decides. Qt treats null and empty strings as equal, so
    // either satisfies the last two rows.
    for (const Case& c :
         {Case{2, ClubReaction::sadness, "circle.fill"}, Case{1, ClubReaction::sadness, "arrow.down"},
          Case{1, ClubReaction::irritation, "waveform.path"}, Case{1, ClubReaction::bluff, "theatermasks"},
          Case{1, ClubReaction::attention, "sparkles"}, Case{1, ClubReaction::calm, ""},
          Case{1, std::nullopt, ""}}) {
        EXPECT_EQ(SeatPlateModel::icon(hand, c.seat, false, c.reaction), QString::fromUtf8(c.icon));
    }
}

TEST(SeatPlateModelTest, SecondRowAndFoldedPlates) {
    const PokerHand hand = runningHand();
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[1], {}, false), SeatPlateModel::SecondRow::none);
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[2], {}, false),
              SeatPlateModel::SecondRow::highlighted);
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[3], {{3, "Пас"}}, false),
              SeatPlateModel::SecondRow::lastAction);
    // Folding alone does not open the second row; the same seat had one above only because its
    // action was recorded.
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[3], {}, false), SeatPlateModel::SecondRow::none);
    EXPECT_DOUBLE_EQ(SeatPlateModel::opacity(hand.seats[3]), 0.67);
}

TEST(SeatPlateModelTest, HandRankNameOnlyAtAShowdownForLiveSeats) {
    // The board's 10, 11 and 12 of hearts complete 10 to 14 for seat 0 and 8 to 12 for seat 1.
    // Seat 2 would have three twos, but it has folded and must get no name.
    const std::vector<PokerCard> board{viewCard(10, PokerSuit::hearts), viewCard(11, PokerSuit::hearts),
                                       viewCard(12, PokerSuit::hearts), viewCard(2, PokerSuit::clubs),
                                       viewCard(7, PokerSuit::spades)};
    PokerHand hand = completedHand(
        {viewSeat(0, "Вы", 0, {viewCard(13, PokerSuit::hearts), viewCard(14, PokerSuit::hearts)}),
         viewSeat(1, "Мира", 0, {viewCard(9, PokerSuit::hearts), viewCard(8, PokerSuit::hearts)}),
         viewSeat(2, "Вера", 0, {viewCard(2, PokerSuit::hearts), viewCard(2, PokerSuit::spades)}, true)},
        board, true);
    EXPECT_EQ(SeatPlateModel::handRankName(hand, hand.seats[0]), "Роял-флеш");
    EXPECT_EQ(SeatPlateModel::handRankName(hand, hand.seats[1]), "Стрит-флеш");
    EXPECT_EQ(SeatPlateModel::handRankName(hand, hand.seats[2]), std::nullopt);
    EXPECT_EQ(SeatPlateModel::secondRow(hand, hand.seats[1], {}, false), SeatPlateModel::SecondRow::cards);
    hand.showdown = false;
    EXPECT_EQ(SeatPlateModel::handRankName(hand, hand.seats[0]), std::nullopt);
    // Fewer than five known cards cannot be ranked.
    PokerHand early = completedHand(
        {viewSeat(0, "Вы", 0, {viewCard(2, PokerSuit::clubs), viewCard(3, PokerSuit::clubs)})}, {}, true);
    EXPECT_EQ(SeatPlateModel::handRankName(early, early.seats[0]), std::nullopt);
}

TEST(SeatPlateModelTest, PlayerMarkerAndSizes) {
    // The payout is checked before the turn: 5 chips give the trophy even with the flag set.
    EXPECT_EQ(SeatPlateModel::playerMarker(5, true), SeatPlateModel::PlayerMarker::trophy);
    EXPECT_EQ(SeatPlateModel::playerMarker(0, true), SeatPlateModel::PlayerMarker::dot);
    EXPECT_EQ(SeatPlateModel::playerMarker(0, false), SeatPlateModel::PlayerMarker::none);
    EXPECT_DOUBLE_EQ(SeatPlateModel::fontSize(300), 13);
    EXPECT_DOUBLE_EQ(SeatPlateModel::fontSize(2000), 26);
    EXPECT_DOUBLE_EQ(SeatPlateModel::cardWidth(1488, 990), 54);
    EXPECT_DOUBLE_EQ(SeatPlateModel::cardWidth(640, 480), 27.52);
}
