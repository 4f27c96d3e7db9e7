/*
 * Checks the rules that turn a hand and its betting options into what the bottom panel shows: its
 * state, its buttons in order, and the raise amount. The tests call static functions with plain
 * values, so no window or slider is needed. Hands are played only where the state depends on whose
 * turn it is or whether the hand has ended; the betting rows work from hand-built options.
 */
#include "bottom_panel_model.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Command = BottomPanelModel::Command;

// canCheck is left unset, so a row built from these options offers the call of 20.
PokerOptions raiseRange(std::int64_t minimum, std::int64_t maximum) {
    PokerOptions options;
    options.callAmount = 20;
    options.minimumRaiseTo = minimum;
    options.maximumRaiseTo = maximum;
    options.canAllIn = true;
    return options;
}

std::vector<Command> commands(const std::vector<BottomPanelModel::Button>& buttons) {
    std::vector<Command> result;
    for (const auto& button : buttons) {
        result.push_back(button.command);
    }
    return result;
}

} // namespace

TEST(BottomPanelModelTest, StateByOutcomeAndTurn) {
    PokerHand hand = PokerHand::init({"Вы", "Мира"}, {500, 500}, 0, 10, 20);
    // With two players the dealer posts the small blind and acts first, so seat 0, whose panel
    // this is, starts.
    ASSERT_EQ(hand.actor, 0);
    EXPECT_EQ(BottomPanelModel::kind(hand, false, false), BottomPanelModel::Kind::betting);
    EXPECT_EQ(BottomPanelModel::kind(hand, true, false), BottomPanelModel::Kind::outOfTournament);
    ASSERT_TRUE(hand.apply(PokerAction::call()));
    // The turn is now seat 1's, so seat 0 has nothing to press.
    EXPECT_EQ(BottomPanelModel::kind(hand, false, false), BottomPanelModel::Kind::empty);
    ASSERT_TRUE(hand.apply(PokerAction::raiseTo(60)));
    ASSERT_TRUE(hand.apply(PokerAction::fold()));
    EXPECT_EQ(BottomPanelModel::kind(hand, false, true), BottomPanelModel::Kind::chipsInFlight);
    // Chips still moving outrank both the finished hand and being out of the tournament.
    EXPECT_EQ(BottomPanelModel::kind(hand, true, true), BottomPanelModel::Kind::chipsInFlight);
    EXPECT_EQ(BottomPanelModel::kind(hand, false, false), BottomPanelModel::Kind::handOver);
}

TEST(BottomPanelModelTest, HandOverButtonsByModeAndMatch) {
    EXPECT_EQ(
        commands(BottomPanelModel::handOverButtons(false, PlayMode::beginner)),
        (std::vector<Command>{Command::startNextHand, Command::replayHand, Command::showResultDetails}));
    EXPECT_EQ(commands(BottomPanelModel::handOverButtons(false, PlayMode::practice)),
              (std::vector<Command>{Command::startNextHand, Command::showResultDetails}));
    // A finished match leaves one button even in beginner mode, which otherwise has three.
    const auto over = BottomPanelModel::handOverButtons(true, PlayMode::beginner);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].label, "Итоги партии");
    EXPECT_TRUE(over[0].prominent);
    for (const auto& button : BottomPanelModel::handOverButtons(false, PlayMode::beginner)) {
        EXPECT_FALSE(button.advised);
    }
}

TEST(BottomPanelModelTest, AdviceMovesTheEmphasis) {
    PokerOptions checkable;
    checkable.canCheck = true;
    const auto plain = BottomPanelModel::basicRow(checkable, std::nullopt);
    EXPECT_EQ(plain[1].label, "Чек");
    EXPECT_TRUE(plain[1].prominent);
    // Index 0 is fold and index 1 is check or call. Advice to fold marks button 0 and takes away
    // the prominence that button 1 has without advice.
    const auto folding = BottomPanelModel::basicRow(raiseRange(40, 500), PokerAction::fold());
    EXPECT_EQ(folding[1].label, "Колл 20");
    EXPECT_TRUE(folding[0].advised);
    EXPECT_FALSE(folding[1].prominent);
    EXPECT_FALSE(folding[1].advised);
    const auto calling = BottomPanelModel::basicRow(raiseRange(40, 500), PokerAction::call());
    EXPECT_TRUE(calling[1].advised);
    EXPECT_TRUE(BottomPanelModel::isRaiseAdvised(PokerAction::raiseTo(60)));
    EXPECT_FALSE(BottomPanelModel::isRaiseAdvised(PokerAction::call()));
}

TEST(BottomPanelModelTest, RaiseButtonOpensTheSliderThenRaisesAtTheClampedTarget) {
    const PokerOptions options = raiseRange(40, 500);
    // The wanted 900 is above the maximum, but a closed slider shows no amount; once it is open,
    // the label carries the target cut to 500.
    const auto closed = BottomPanelModel::raiseRow(options, "Raise", 900, false, false);
    EXPECT_EQ(closed[0].label, "Raise");
    EXPECT_FALSE(closed[0].prominent);
    EXPECT_EQ(closed[1].command, Command::allIn);
    EXPECT_FALSE(BottomPanelModel::raiseAppliesNow(options, false));
    EXPECT_FALSE(BottomPanelModel::raisePanelShown(options, false));

    const auto open = BottomPanelModel::raiseRow(options, "Raise", 900, true, true);
    EXPECT_EQ(open[0].label, "Raise 500");
    EXPECT_TRUE(open[0].prominent);
    EXPECT_TRUE(open[0].advised);
    EXPECT_TRUE(BottomPanelModel::raiseAppliesNow(options, true));
    EXPECT_TRUE(BottomPanelModel::raisePanelShown(options, true));
    EXPECT_EQ(BottomPanelModel::raiseCaption(options, 10), "Ставка до 40");
    EXPECT_EQ(BottomPanelModel::clampedTarget(options, 10), 40);

    // With one possible amount the first click raises and the slider never opens.
    const PokerOptions single = raiseRange(300, 300);
    EXPECT_TRUE(BottomPanelModel::raiseAppliesNow(single, false));
    EXPECT_FALSE(BottomPanelModel::raisePanelShown(single, true));

    PokerOptions noRaise;
    noRaise.callAmount = 100;
    // With a call but no raise range set the row is empty, so its buttons cannot be indexed
    // without a check.
    EXPECT_TRUE(BottomPanelModel::raiseRow(noRaise, "Raise", 0, false, false).empty());
}

TEST(BottomPanelModelTest, SliderRoundsHalvesAwayFromZeroThenClamps) {
    const PokerOptions options = raiseRange(40, 500);
    struct Case {
        double value;
        std::int64_t target;
    };
    // 60.5 rounds up to 61 and 60.49 down to 60, while -3 and 500.4 end at the range's limits.
    // 1e300 and NaN have no int64 value and converting them is undefined in C++, so the expected
    // 500 and 40 come from the range instead.
    for (const Case& c : {Case{60.5, 61}, Case{60.49, 60}, Case{39.5, 40}, Case{-3, 40}, Case{500.4, 500},
                          Case{1e300, 500}, Case{std::numeric_limits<double>::quiet_NaN(), 40}}) {
        EXPECT_EQ(BottomPanelModel::sliderTarget(options, c.value), c.target) << c.value;
    }
    // Amounts beyond 2^53 stay exact at the range's ends.
    const std::int64_t huge = PokerHand::chipCap;
    const PokerOptions wide = raiseRange(huge - 10, huge);
    // A double cannot hold every integer at this size, so the ends must come from the integer
    // options, not from a rounded double.
    EXPECT_EQ(BottomPanelModel::sliderTarget(wide, 1e30), huge);
    EXPECT_EQ(BottomPanelModel::sliderTarget(wide, 0), huge - 10);
    EXPECT_TRUE(BottomPanelModel::verticalRows(true, false));
    EXPECT_FALSE(BottomPanelModel::verticalRows(true, true));
}
