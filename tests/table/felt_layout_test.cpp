#include "felt_layout.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>

TEST(FeltLayoutTest, CompactBelow505HighOr620Wide) {
    struct Case {
        double width, height;
        bool compact;
    };
    for (const Case& c : {Case{1488, 990, false}, Case{620, 505, false}, Case{620, 504, true},
                          Case{619, 505, true}, Case{640, 480, true}, Case{900, 560, false}}) {
        const FeltLayout layout = FeltLayout::make(c.width, c.height);
        EXPECT_EQ(layout.compact, c.compact) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(layout.centerX, c.compact ? 0.45 : 0.5);
    }
}

TEST(FeltLayoutTest, BoardCardAndPanelWidthsAreClamped) {
    struct Case {
        double width, height, boardCard, panel;
        bool narrow;
    };
    for (const Case& c :
         {Case{1488, 990, 93, 320, false}, Case{900, 560, 56, 216, false}, Case{640, 480, 48, 185.6, false},
          Case{300, 200, 24, 126, true}, Case{620, 504, 46.5, 179.8, true}}) {
        const FeltLayout layout = FeltLayout::make(c.width, c.height);
        EXPECT_NEAR(layout.boardCardWidth, c.boardCard, 1e-9) << c.width;
        EXPECT_NEAR(layout.panelWidth, c.panel, 1e-9) << c.width;
        EXPECT_EQ(layout.narrowPanel, c.narrow) << c.width;
    }
}

TEST(FeltLayoutTest, MotionLayoutAlwaysHasFiveSeatsAndFiveBoardSlots) {
    const FeltLayout layout = FeltLayout::make(1000, 600);
    const PokerClubMotionLayout motion = layout.motionLayout();
    ASSERT_EQ(motion.seats.size(), 5);
    ASSERT_EQ(motion.board.size(), 5);
    EXPECT_NEAR(motion.bank.y(), 0.611, 1e-12);
    EXPECT_DOUBLE_EQ(motion.seats[1].x(), 0.16);
    EXPECT_DOUBLE_EQ(motion.seats[4].x(), 0.85);
    EXPECT_EQ(motion.dealer, QPointF(0.51, 0.42));
    // Card width 60 plus 4 points of spacing on a 1000-point felt.
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(motion.board[k].x(), 0.5 + (k - 2) * 0.064, 1e-12);
        EXPECT_NEAR(motion.board[k].y(), 0.69, 1e-12);
    }
    // A felt of no size still gives usable fractions.
    const PokerClubMotionLayout empty = FeltLayout::make(0, 0).motionLayout();
    EXPECT_EQ(empty.board.size(), 5);
    EXPECT_DOUBLE_EQ(empty.board[0].x(), empty.board[4].x());
}

TEST(FeltLayoutTest, SeatSlotsWithoutInsetsAreFullWidthAtTheirFractions) {
    const FeltLayout layout = FeltLayout::make(1000, 700);
    const double centres[] = {0, 140, 360, 630, 860};
    for (int seat = 1; seat <= 4; ++seat) {
        const auto slot = layout.seatSlot(seat);
        EXPECT_NEAR(slot.x, centres[seat], 1e-9);
        EXPECT_DOUBLE_EQ(slot.width, 225);
    }
}

TEST(FeltLayoutTest, SeatSlotsKeepClearOfInsetsAndNeighbours) {
    const FeltLayout layout = FeltLayout::make(1000, 700, {0, 40, 0, 60});
    // Seat 1: between 48 (inset + 8) and the midpoint 250 with seat 2; shrunk to 202 and moved inwards.
    const auto first = layout.seatSlot(1);
    EXPECT_DOUBLE_EQ(first.width, 202);
    EXPECT_DOUBLE_EQ(first.x, 149);
    // Seat 2 keeps its full width but moves inside its left midpoint (250).
    const auto second = layout.seatSlot(2);
    EXPECT_DOUBLE_EQ(second.width, 225);
    EXPECT_DOUBLE_EQ(second.x, 362.5);
    // Seat 4: between the midpoint 745 and 932 (1000 - 60 - 8).
    const auto fourth = layout.seatSlot(4);
    EXPECT_DOUBLE_EQ(fourth.width, 187);
    EXPECT_DOUBLE_EQ(fourth.x, 838.5);
    // An inset wider than the slot's space still leaves a plate of one point.
    EXPECT_DOUBLE_EQ(FeltLayout::make(1000, 700, {0, 400, 0, 0}).seatSlot(1).width, 1);
}

TEST(FeltLayoutTest, PlacementsFollowTheFeltSize) {
    const FeltLayout wide = FeltLayout::make(1488, 990, {0, 0, 30, 0});
    EXPECT_EQ(wide.playerHeaderCenter(), QPointF(744, 940));
    EXPECT_EQ(wide.bottomAreaCenter(), QPointF(1488 - 160 - 18, 0.76 * 990));
    const QRectF result = wide.resultFrame();
    EXPECT_DOUBLE_EQ(result.bottom(), 0.69 * 990 - 0.7 * 93 - 14);
    EXPECT_DOUBLE_EQ(result.width(), 870);
    EXPECT_DOUBLE_EQ(result.center().x(), 744);

    const FeltLayout small = FeltLayout::make(640, 480);
    EXPECT_EQ(small.playerHeaderCenter(), QPointF(320, 461));
    EXPECT_DOUBLE_EQ(small.bottomAreaCenter().y(), 0.81 * 480);
    EXPECT_TRUE(small.shortResult());
    EXPECT_FALSE(small.shortBottom());
    EXPECT_DOUBLE_EQ(small.flatCardWidth(), 43.52);
    EXPECT_DOUBLE_EQ(small.raisedCardWidth(), 47.52);
    // The result never collapses to nothing on a tiny felt.
    EXPECT_DOUBLE_EQ(FeltLayout::make(100, 10).resultFrame().height(), 1);
}

// On a 1488 x 990 felt the card's room above the board ends at 604.0 (the board's top at 618.0); the
// plates start at 364, the top bar ends at 56.
TEST(FeltLayoutTest, TheResultCardKeepsClearOfThePlates) {
    const FeltLayout felt = FeltLayout::make(1488, 990);
    const QRectF potLine(20, 544, 100, 20);
    struct Case {
        double cardHeight;
        double platesBottom;
        double bottom;
        double scale;
    };
    for (const Case& c : {// Room enough: the Part's place, whole.
                          Case{150, 430, 604, 1},
                          // Shrunk a little, down to 8 points above the board.
                          Case{187, 470, 610, 132.0 / 187},
                          // Too little room below: above the plates (364 down to 356), whole.
                          Case{187, 530, 356, 1},
                          // Above the plates, shrunk to the room under the top bar.
                          Case{400, 530, 356, 292.0 / 400}}) {
        const auto place = felt.resultPlace({c.cardHeight, 364, c.platesBottom, potLine, 56});
        EXPECT_NEAR(place.frame.bottom(), c.bottom, 1e-3) << c.cardHeight << " " << c.platesBottom;
        EXPECT_NEAR(place.scale, c.scale, 1e-3) << c.cardHeight << " " << c.platesBottom;
        EXPECT_DOUBLE_EQ(place.frame.width(), 870);
        EXPECT_DOUBLE_EQ(place.frame.height(), c.cardHeight);
    }
    // A card whose edge would reach the pot line beside it shrinks clear of it.
    const auto beside = felt.resultPlace({100, 364, 430, QRectF(250, 540, 100, 20), 56});
    EXPECT_NEAR(beside.frame.bottom(), 604, 1e-3);
    EXPECT_NEAR(beside.scale, (1488 - 2 * (350 + 8)) / 870.0, 1e-9);
}

// At 640 x 480 the panel is 185.6 wide and the board's row ends at 416; at 640 x 600 it ends at 448.
TEST(FeltLayoutTest, TheBottomAreaWidensForItsLabelsAndGivesWayToTheHeader) {
    const FeltLayout small = FeltLayout::make(640, 480);
    const QRectF narrowHeader(245, 443, 150, 36);
    EXPECT_DOUBLE_EQ(small.bottomAreaFrame(100, 160, narrowHeader).width(), 185.6);
    const QRectF wider = small.bottomAreaFrame(197, 200, narrowHeader);
    EXPECT_DOUBLE_EQ(wider.width(), 197);
    EXPECT_DOUBLE_EQ(wider.right(), 632);
    // Lifted only as far as the window's bottom asks while the header stands apart.
    EXPECT_DOUBLE_EQ(wider.bottom(), 476);
    const QRectF lifted = small.bottomAreaFrame(197, 200, QRectF(185, 443, 270, 36));
    EXPECT_DOUBLE_EQ(lifted.bottom(), 437);
    // Never over the board: beside it the label has to shrink instead.
    const FeltLayout taller = FeltLayout::make(640, 600);
    EXPECT_DOUBLE_EQ(taller.bottomAreaFrame(300, 160, {}).left(), 454);
}

TEST(FeltLayersTest, LayersFollowTheHand) {
    PokerHand running;
    running.seats = {
        viewSeat(0, "Вы", 100, {viewCard(14, PokerSuit::spades), viewCard(13, PokerSuit::spades)}),
        viewSeat(1, "Мира", 100)};
    running.actor = 1;
    EXPECT_FALSE(FeltLayers::bottomArea(running, false));
    EXPECT_TRUE(FeltLayers::bottomArea(running, true));
    running.actor = 0;
    EXPECT_TRUE(FeltLayers::bottomArea(running, false));
    EXPECT_FALSE(FeltLayers::feltResult(running, false));
    EXPECT_TRUE(FeltLayers::raisedCards(running, true));
    EXPECT_FALSE(FeltLayers::flatCards(running, false));
    EXPECT_TRUE(FeltLayers::flatCards(running, true));

    running.seats[0].folded = true;
    EXPECT_FALSE(FeltLayers::raisedCards(running, true));
    EXPECT_FALSE(FeltLayers::flatCards(running, true));

    PokerHand complete = running;
    complete.street = PokerStreet::complete;
    complete.actor.reset();
    EXPECT_TRUE(FeltLayers::bottomArea(complete, false));
    EXPECT_FALSE(FeltLayers::feltResult(complete, true));
    EXPECT_TRUE(FeltLayers::feltResult(complete, false));
    // A folded player sees the cards again once the hand is over.
    EXPECT_TRUE(FeltLayers::flatCards(complete, false));
    EXPECT_FALSE(FeltLayers::raisedCards(complete, true));
    complete.seats[0].holeCards.clear();
    EXPECT_FALSE(FeltLayers::flatCards(complete, true));
}
