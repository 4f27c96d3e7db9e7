/*
 * Drives PokerClub3DState directly, with no QML and no drawing, and reads the outcome from its
 * ClubSceneSet. Setters hand in values, handle() runs the work they have scheduled without moving
 * the clock, and advance() lets flights and the rendering window run on. Values set before the
 * same handle() count as one update, so where a test places that call is part of what it checks.
 * Moves are passed as a growing list in which new ids stand for new flights.
 */
#include "manual_scheduler.h"
#include "poker_club_3d_state.h"
#include "reduce_motion_override.h"
#include "temporary_app_storage.h"

#include <gtest/gtest.h>

namespace {

// The 3D club view's state on a manual scheduler: values are set as the table screen sets them, and
// time moves only when the test says so.
class ClubViewState : public ::testing::Test {
protected:
    // The size is set before appear(), so it belongs to the starting state and the tests begin
    // with nothing in motion.
    ClubViewState() {
        state.setViewWidth(1200);
        state.setViewHeight(800);
        state.appear();
    }

    void advance(double seconds) {
        // The added half rounds to the nearest millisecond. The cast alone cuts off the fraction,
        // so a product that came out as 2289.9999 would lose a millisecond, which matters to tests
        // that stop just short of a limit.
        scheduler.advance(std::chrono::milliseconds(static_cast<long>(seconds * 1000 + 0.5)));
    }
    void handle() { scheduler.runDue(); }

    // The fields are given by position: id, seat, seat count, amount, payout flag, all-in flag. A
    // payout differs from a bet in the first flag alone.
    static PokerChipMove bet(qint64 id, int seat, qint64 amount) {
        return {id, seat, 5, amount, false, false};
    }
    static PokerChipMove payout(qint64 id, int seat, qint64 amount) {
        return {id, seat, 5, amount, true, false};
    }

    const ClubSceneSet& scene() const { return state.sceneSet(); }

    // Declared before the state, which is built with it. Members are destroyed in reverse order,
    // so the scheduler also outlives the state.
    ManualScheduler scheduler;
    PokerClub3DState state{scheduler};
};

TEST_F(ClubViewState, OnlyAMoveWithANewIdFlies) {
    state.setPot(45);
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10), bet(3, 3, 30)});
    handle();
    advance(3);
    ASSERT_TRUE(scene().chipMotion().isEmpty());

    state.setPot(145);
    // Three known ids and one new one: only the bet of 100 may fly, as a single black chip. The
    // visible pot counts it at once, while the chip is still in the air.
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10), bet(3, 3, 30), bet(4, 4, 100)});
    handle();
    const auto& flying = scene().chipMotion().children();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying.front()->chipIndex, chipIndex(PokerChipDenomination::black));
    EXPECT_EQ(scene().visiblePot(), 145);

    advance(1);
    // The same list again after the landing. Had the whole list been replayed, chips would be in
    // the air again.
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10), bet(3, 3, 30), bet(4, 4, 100)});
    handle();
    EXPECT_TRUE(scene().chipMotion().isEmpty());
}

TEST_F(ClubViewState, ValuesSetTogetherAreHandledTogether) {
    // A new hand: the blinds' moves and the pot arrive in one update, moves first.
    state.setMoves({payout(1, 2, 40)});
    handle();
    ASSERT_FALSE(scene().awardedChips().isEmpty());
    state.setMoves({bet(2, 1, 5), bet(3, 2, 10)});
    state.setPot(15);
    handle();
    EXPECT_TRUE(scene().awardedChips().isEmpty());
    // The 5 is one chip and the 10 is two chips of 5, which makes three. Had the clearing come
    // after the moves, it would have swept these away too.
    EXPECT_EQ(scene().chipMotion().children().size(), 3u) << "the blinds fly; the clearing came first";
}

TEST_F(ClubViewState, AStartingPotClearsLastHandsChipsBeforeTheBetsFly) {
    state.setPot(200);
    state.setMoves({bet(1, 3, 200)});
    handle();
    // The payout and a further bet are handled together, so part of the way in there are both
    // awarded chips and flying chips for the next hand to clear.
    state.setPot(0);
    state.setMoves({bet(1, 3, 200), payout(2, 3, 200), bet(3, 4, 25)});
    handle();
    advance(0.3);
    ASSERT_FALSE(scene().awardedChips().isEmpty());
    ASSERT_FALSE(scene().chipMotion().isEmpty());

    state.setPot(15);
    state.setMoves({bet(4, 1, 5), bet(5, 2, 10)});
    handle();
    EXPECT_TRUE(scene().awardedChips().isEmpty());
    // Three chips again, for 5 and 10. A flight left over from the earlier hand would raise the
    // count.
    ASSERT_EQ(scene().chipMotion().children().size(), 3u);
    EXPECT_EQ(scene().visiblePot(), 15);
}

TEST_F(ClubViewState, StacksAloneRebuildWithoutFlightOrRendering) {
    state.setLayout(PokerClubMotionLayout{{0.5, 0.5}, {{0.5, 0.9}, {0.2, 0.3}}, {0.8, 0.2}, {}});
    handle();
    // 1000 is two chips of 500, and 600 is one of 500 and one of 100, so both seats hold two.
    state.setStacks({1000, 600});
    handle();
    EXPECT_EQ(scene().chipsAtSeat().at(0).size(), 2u);
    EXPECT_EQ(scene().chipsAtSeat().at(1).size(), 2u);
    EXPECT_TRUE(scene().chipMotion().isEmpty());
    EXPECT_FALSE(state.rendersMotion());
    EXPECT_EQ(state.animationGeneration(), 0);
}

TEST_F(ClubViewState, RenderingStaysOnUntilTheWindowAfterTheLastMotion) {
    state.setMoves({bet(1, 1, 5)});
    handle();
    EXPECT_TRUE(state.rendersMotion());
    advance(1);
    // The second bet comes one second into the first one's window and starts the window afresh. It
    // closes about 2.3 seconds after this bet: still open at 2.29, shut at 2.31.
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10)});
    handle();
    advance(2.29);
    EXPECT_TRUE(state.rendersMotion());
    advance(0.02);
    EXPECT_FALSE(state.rendersMotion());
    EXPECT_EQ(state.animationGeneration(), 2);
    // Nothing keeps running once the window is closed.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ClubViewState, ReduceMotionKeepsRenderingOffThroughAHand) {
    const ReduceMotionOverride reduce(true);
    // Gathers every change of the signal, so even a brief switch to rendering that ended before
    // the next check would be caught.
    bool everRendered = false;
    QObject::connect(&state, &PokerClub3DState::rendersMotionChanged,
                     [&] { everRendered |= state.rendersMotion(); });
    state.setPot(15);
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10)});
    handle();
    EXPECT_TRUE(scene().chipMotion().isEmpty()) << "bets do not fly";
    EXPECT_EQ(scene().visiblePot(), 15);
    state.setBoardCount(3);
    handle();
    EXPECT_TRUE(scene().cardMotion().isEmpty());
    state.setPeeking(true);
    handle();
    EXPECT_EQ(scene().sceneCamera().shownAim().z, 0.24) << "the peek turns the camera at once";
    state.setPot(0);
    state.setMoves({bet(1, 1, 5), bet(2, 2, 10), payout(3, 2, 15)});
    handle();
    // The payout of 15 is three chips of 5, present without any time having passed.
    ASSERT_EQ(scene().awardedChips().children().size(), 3u);
    EXPECT_TRUE(scene().motion().isIdle()) << "payout chips stand in front of the winner at once";
    advance(5);
    EXPECT_FALSE(everRendered);
    EXPECT_EQ(state.animationGeneration(), 0);
}

TEST_F(ClubViewState, OnlyAGrowingBoardDealsCards) {
    state.setBoardCount(3);
    handle();
    EXPECT_EQ(scene().cardMotion().children().size(), 3u);
    EXPECT_TRUE(state.rendersMotion());
    advance(3);
    // A shrinking board is a new hand, not a deal: no card flies and rendering stays off.
    state.setBoardCount(0);
    handle();
    EXPECT_TRUE(scene().cardMotion().isEmpty());
    EXPECT_FALSE(state.rendersMotion());
}

TEST_F(ClubViewState, DealtCardsShowTheBackChosenWhenTheyAreDealt) {
    const TemporaryAppStorage storage;
    storage.storage().setDeckBack(QStringLiteral("sapphire"));
    state.setBoardCount(3);
    handle();
    EXPECT_EQ(scene().cardBackStyle(), QStringLiteral("sapphire"));
    storage.storage().setDeckBack(QStringLiteral("copper"));
    EXPECT_EQ(scene().cardBackStyle(), QStringLiteral("sapphire")) << "a new back shows from the next deal";
    state.setBoardCount(4);
    handle();
    EXPECT_EQ(scene().cardBackStyle(), QStringLiteral("copper"));
}

TEST_F(ClubViewState, PeekingTiltsTheCameraOverAQuarterSecond) {
    state.setPeeking(true);
    handle();
    EXPECT_TRUE(state.rendersMotion());
    // aim() is where the camera is heading and changes at once; shownAim() is what is drawn and
    // travels there from 0.12. After 0.1 of the 0.25 seconds it lies between the two.
    EXPECT_EQ(scene().sceneCamera().aim().z, 0.24);
    advance(0.1);
    const double partWay = scene().sceneCamera().shownAim().z;
    EXPECT_GT(partWay, 0.12);
    EXPECT_LT(partWay, 0.24);
    advance(0.2);
    EXPECT_EQ(scene().sceneCamera().shownAim().z, 0.24);
}

TEST_F(ClubViewState, InEffectsOnlyModeAPeekMovesNothingButStillRenders) {
    state.setEffectsOnly(true);
    handle();
    state.setPeeking(true);
    handle();
    advance(0.5);
    EXPECT_EQ(scene().sceneCamera().aim().z, 0.12);
    EXPECT_EQ(scene().sceneCamera().shownAim().z, 0.12);
    EXPECT_TRUE(state.rendersMotion());
}

TEST_F(ClubViewState, AppearShowsTheFirstValuesWithoutMotion) {
    // The fixture's own state has already appeared, so a second one is needed to set values ahead
    // of appear().
    ManualScheduler other;
    PokerClub3DState fresh(other);
    fresh.setViewWidth(1000);
    fresh.setViewHeight(1000);
    fresh.setPot(600);
    fresh.setPeeking(true);
    fresh.setMoves({bet(1, 1, 600)});
    fresh.setBoardCount(3);
    fresh.appear();
    other.advance(std::chrono::seconds(1));
    EXPECT_EQ(fresh.sceneSet().visiblePot(), 600);
    EXPECT_EQ(fresh.sceneSet().sceneCamera().shownAim().z, 0.24);
    EXPECT_EQ(fresh.sceneSet().sceneCamera().aspect(), 1);
    EXPECT_TRUE(fresh.sceneSet().chipMotion().isEmpty());
    EXPECT_TRUE(fresh.sceneSet().cardMotion().isEmpty());
    EXPECT_FALSE(fresh.rendersMotion());
}

TEST_F(ClubViewState, ASizeChangeRefitsAndRebuildsTheStacks) {
    state.setLayout(PokerClubMotionLayout{{0.5, 0.5}, {{0.5, 0.9}}, {0.8, 0.2}, {}});
    state.setStacks({5});
    handle();
    // Kept as a copy, because the stacks are rebuilt below and the comparison needs the old
    // position.
    const ClubVector before = scene().chipsAtSeat().at(0).front()->position;
    state.setViewWidth(2000);
    handle();
    // The aspect goes from 1200 / 800 = 1.5 to 2000 / 800 = 2.5.
    EXPECT_NEAR(scene().sceneCamera().aspect(), 2.5, 1e-12);
    EXPECT_NE(scene().chipsAtSeat().at(0).front()->position, before);
}

TEST_F(ClubViewState, MotionAdvancesAtMostThirtyTimesASecond) {
    int frames = 0;
    QObject::connect(state.scene(), &ClubSceneSet::chipsChanged, [&] { ++frames; });
    // The payout's last chip lands after 1.36 s, so every frame of the first second moves chips.
    state.setMoves({payout(1, 1, 16 * 500)});
    handle();
    // Starts the count after the payout has been set up, so that changes made while handling the
    // move do not count as frames.
    frames = 0;
    advance(1);
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 30);
}

} // namespace
