/*
 * Exercises the raise panel as a small state holder with an open flag and a target. toggle() opens
 * or closes it and sets the target to the given minimum, setSliderValue() rounds a slider position
 * and keeps it within the legal range, and confirm() turns the target into an action and closes
 * the panel.
 */
#include "online_raise_panel.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

PokerOptions raiseRange(std::int64_t minimum, std::int64_t maximum) {
    PokerOptions options;
    options.callAmount = 20;
    options.minimumRaiseTo = minimum;
    options.maximumRaiseTo = maximum;
    options.canAllIn = true;
    return options;
}

TEST(OnlineRaisePanel, TheRaiseButtonOpensAtTheMinimumAndClosesResettingIt) {
    OnlineRaisePanel panel;
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(panel.target(), 0);
    const PokerOptions options = raiseRange(80, 1000);
    panel.toggle(80);
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.target(), 80);
    // The 412 does not survive closing with toggle(), which puts the target back to the 80 it is
    // given.
    panel.setSliderValue(options, 412);
    EXPECT_EQ(panel.target(), 412);
    panel.toggle(80);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(panel.target(), 80);
}

TEST(OnlineRaisePanel, SliderPositionsRoundToWholeChipsHalvesAwayFromZero) {
    const PokerOptions options = raiseRange(100, 200);
    struct Case {
        double value;
        std::int64_t target;
    };
    // 150.5 goes up to 151 and 150.49 down to 150. Values far outside the range, infinity
    // included, end at the nearer limit. NaN compares false with both limits, yet must still give
    // the minimum.
    const Case cases[] = {{150.5, 151},
                          {150.49, 150},
                          {100.5, 101},
                          {199.5, 200},
                          {1e30, 200},
                          {-1e30, 100},
                          {std::numeric_limits<double>::infinity(), 200},
                          {std::nan(""), 100}};
    for (const Case& entry : cases) {
        OnlineRaisePanel panel;
        panel.toggle(100);
        panel.setSliderValue(options, entry.value);
        EXPECT_EQ(panel.target(), entry.target) << entry.value;
    }
}

TEST(OnlineRaisePanel, RoundingHoldsNearTheTopOfTheChipRange) {
    const std::int64_t top = PokerHand::chipCap;
    const PokerOptions options = raiseRange(2, top);
    OnlineRaisePanel panel;
    panel.toggle(2);
    // A double cannot hold every 64-bit integer, so this cast may land above top; the target must
    // still not pass the cap.
    panel.setSliderValue(options, static_cast<double>(top));
    EXPECT_LE(panel.target(), top);
    EXPECT_GT(panel.target(), top - 1024);
}

TEST(OnlineRaisePanel, ConfirmingSendsTheTargetAsItStandsAndCloses) {
    OnlineRaisePanel panel;
    panel.toggle(300);
    const PokerAction action = panel.confirm();
    EXPECT_EQ(action, PokerAction::raiseTo(300));
    EXPECT_FALSE(panel.isOpen());
    // Closing through confirm() keeps the target, unlike closing through toggle().
    EXPECT_EQ(panel.target(), 300);
}

TEST(OnlineRaisePanel, ThePanelShowsOnlyWhileOpenWithALegalRaise) {
    OnlineRaisePanel panel;
    PokerOptions noRaise = raiseRange(0, 50);
    noRaise.minimumRaiseTo.reset();
    EXPECT_FALSE(panel.isShown(raiseRange(40, 90)));
    panel.toggle(40);
    EXPECT_TRUE(panel.isShown(raiseRange(40, 90)));
    EXPECT_TRUE(OnlineRaisePanel::hasSlider(raiseRange(40, 90)));
    // With the minimum equal to the maximum a single raise remains, so the panel shows without a
    // slider. A maximum of 60 under a minimum of 90 hides it.
    EXPECT_TRUE(panel.isShown(raiseRange(90, 90)));
    EXPECT_FALSE(OnlineRaisePanel::hasSlider(raiseRange(90, 90)));
    EXPECT_FALSE(panel.isShown(raiseRange(90, 60)));
    EXPECT_FALSE(panel.isShown(noRaise));
}

TEST(OnlineRaisePanel, TheCaptionGroupsTheTargetsDigits) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    OnlineRaisePanel panel;
    panel.toggle(12500);
    EXPECT_EQ(panel.caption(), QStringLiteral("Ставка до 12\u00a0500"));
    QLocale::setDefault(previous);
}

} // namespace
