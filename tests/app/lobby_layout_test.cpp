/*
 * Checks how the lobby's sizes and arrangement follow from the window. LobbyLayout::make()
 * computes them from width, height, the editing flag and a remembered side-by-side choice.
 * LobbyLayoutModel supplies these values and keeps the remembered choice in the
 * CharacterPickerModel, so the last test has to watch both objects.
 */
#include "character_picker_model.h"
#include "lobby_layout.h"
#include "lobby_layout_model.h"
#include "temporary_app_storage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The first four values after the name go into make() and the others are expected results.
// horizontalLobby only counts while editing: the corner case passes false and is still side by
// side.
struct LayoutCase {
    const char* name;
    double width;
    double height;
    bool editing;
    bool horizontalLobby;
    bool compact;
    bool sideBySide;
    double contentWidth;
    double columnWidth;
    ModeCardArrangement arrangement;
    bool showsModeCards;
};

} // namespace

TEST(LobbyLayout, SizesAndArrangementFollowTheWindow) {
    // In these cases column goes with side by side. Otherwise the cards form a row from a content
    // width of 660 and are narrow below it.
    constexpr auto row = ModeCardArrangement::row;
    constexpr auto narrow = ModeCardArrangement::narrow;
    constexpr auto column = ModeCardArrangement::column;
    // The content width is the window, at most 1540, less both margins, and at least 1: 1488 - 2 *
    // 15 = 1458, and 595 - 2 * 8 = 579 when compact. The column takes 0.33 of that up to 254, so
    // 660 gives 217.8 while 1458 reaches the cap. Several cases come in pairs, one on each side of
    // a limit, so a comparison that moves by one step fails.
    const LayoutCase cases[] = {
        {"default window", 1488, 990, false, false, false, false, 1458, 254, row, true},
        {"side by side at the corner", 595, 509, false, false, true, true, 579, 0.33 * 579, column, true},
        {"one point too narrow", 594, 509, false, false, true, false, 578, 0.33 * 578, narrow, true},
        {"one point too high", 595, 510, false, false, true, false, 579, 0.33 * 579, narrow, true},
        {"tall is not compact", 900, 655, false, false, false, false, 870, 254, row, true},
        {"just below is compact", 900, 654.5, false, false, true, false, 884, 254, row, true},
        {"content width 660 takes the row", 690, 700, false, false, false, false, 660, 0.33 * 660, row, true},
        {"content width 659 is narrow", 689, 700, false, false, false, false, 659, 0.33 * 659, narrow, true},
        {"never wider than 1540", 2600, 1200, false, false, false, false, 1510, 254, row, true},
        {"narrower than the margins", 10, 700, false, false, false, false, 1, 0.33, narrow, true},
        {"editing keeps the remembered side by side", 1488, 990, true, true, false, true, 1458, 254, column,
         true},
        {"editing keeps the remembered stacking", 640, 480, true, false, true, false, 624, 0.33 * 624, narrow,
         false},
        {"editing a lobby 516 high keeps the cards", 900, 516, true, false, true, false, 884, 254, row, true},
        {"editing a lobby 515 high drops the cards", 900, 515, true, false, true, false, 884, 254, row,
         false},
        {"not editing keeps the cards however low", 500, 300, false, false, true, false, 484, 0.33 * 484,
         narrow, true},
    };
    for (const auto& sample : cases) {
        const auto layout =
            LobbyLayout::make(sample.width, sample.height, sample.editing, sample.horizontalLobby);
        EXPECT_EQ(layout.compact, sample.compact) << sample.name;
        EXPECT_EQ(layout.sideBySide, sample.sideBySide) << sample.name;
        EXPECT_DOUBLE_EQ(layout.contentWidth, sample.contentWidth) << sample.name;
        EXPECT_DOUBLE_EQ(layout.columnWidth, sample.columnWidth) << sample.name;
        EXPECT_EQ(layout.modeCardArrangement, sample.arrangement) << sample.name;
        EXPECT_EQ(layout.showsModeCards, sample.showsModeCards) << sample.name;
        // Margins, spacing, picker height and title size depend on compact alone, so they are
        // derived here instead of being repeated in each case.
        EXPECT_EQ(layout.horizontalMargin, sample.compact ? 8 : 15) << sample.name;
        EXPECT_EQ(layout.verticalMargin, sample.compact ? 6 : 12) << sample.name;
        EXPECT_EQ(layout.spacing, sample.compact ? 6 : 10) << sample.name;
        EXPECT_EQ(layout.pickerMinimumHeight, sample.compact ? 124 : 225) << sample.name;
        EXPECT_EQ(layout.titleSize, sample.compact ? 22 : 32) << sample.name;
    }
}

// The picker takes what the column and the gap leave over. A height of 480 is compact, so the
// content is 1000 - 16 = 984 wide, and 984 - 254 - 10 leaves 720 for the picker.
TEST(LobbyLayout, SideBySideTheRowIsExactlyTheContentWidth) {
    const auto layout = LobbyLayout::make(1000, 480, false, false);
    ASSERT_TRUE(layout.sideBySide);
    EXPECT_DOUBLE_EQ(layout.pickerWidth() + LobbyLayout::sideBySideGap + layout.columnWidth,
                     layout.contentWidth);
    EXPECT_DOUBLE_EQ(layout.pickerWidth(), 984 - 254 - 10);
}

// Comparisons with NaN are false, so a clamp written carelessly would let it through to every
// width. The result has to fall back to the smallest content width, 1, which makes the column
// 0.33.
TEST(LobbyLayout, ASizeThatIsNotANumberStaysDefined) {
    const double nothing = std::numeric_limits<double>::quiet_NaN();
    for (const auto& layout :
         {LobbyLayout::make(nothing, 700, false, false), LobbyLayout::make(nothing, nothing, false, false)}) {
        EXPECT_EQ(layout.contentWidth, 1);
        EXPECT_DOUBLE_EQ(layout.columnWidth, 0.33);
        EXPECT_FALSE(layout.sideBySide);
        EXPECT_TRUE(std::isfinite(layout.pickerWidth()));
    }
}

// The remembered side-by-side choice follows every change of the condition, except while the name is
// edited; after an edit it catches up only at the next change.
TEST(LobbyLayoutModel, TheRememberedArrangementFollowsTheConditionOnlyOutsideEditing) {
    TemporaryAppStorage storage;
    CharacterPickerModel picker;
    LobbyLayoutModel model;
    model.setWidth(640);
    model.setHeight(480);
    // The size is set before the picker is attached, so attaching it must already store the choice
    // that 640 by 480 calls for.
    model.setPicker(&picker);
    EXPECT_TRUE(picker.horizontalLobby());
    EXPECT_TRUE(model.sideBySide());

    // From here the model answers with the remembered choice, so the much larger window does not
    // move the name field while someone is typing in it.
    picker.setEditingName(true);
    model.setWidth(1488);
    model.setHeight(990);
    EXPECT_TRUE(model.sideBySide()) << "a resize while typing keeps the arrangement";
    EXPECT_EQ(model.modeCardArrangement(), 0);

    // Ending the edit changes what sideBySide() relies on but not what is remembered. The
    // condition is false for 1488 by 990, while the picker still holds true from before the edit.
    picker.setEditingName(false);
    EXPECT_FALSE(model.sideBySide()) << "after editing the condition holds again";
    EXPECT_TRUE(picker.horizontalLobby()) << "the change came during the edit";

    picker.setEditingName(true);
    EXPECT_TRUE(model.sideBySide()) << "the next edit starts in the stale arrangement";
    picker.setEditingName(false);

    // The condition has to change outside an edit before the choice is stored again. It becomes
    // true at the height of 480, stays true when the width grows to 1488, and turns false at the
    // height of 990. That last change clears the picker's flag, so the next edit starts stacked.
    model.setWidth(640);
    model.setHeight(480);
    model.setWidth(1488);
    model.setHeight(990);
    EXPECT_FALSE(picker.horizontalLobby());
    picker.setEditingName(true);
    EXPECT_FALSE(model.sideBySide());
}
