/*
 * Drives the table's face object without any QML: the tests change a real TableView or press the
 * face's commands, then read back the overlay, the bottom panel and the raise target. The table
 * plays on the fixture's virtual time, so computer turns pass when advance is called.
 */
#include "bottom_panel_model.h"
#include "poker_table_face.h"
#include "table_view_fixture.h"

namespace {

class PokerTableFaceTest : public TableViewTest {
protected:
    void untilPlayer(TableView& table) {
        // Seat 0 is the player. Sixty steps of 500 ms allow half a minute of virtual time before
        // the assertion gives up.
        for (int step = 0; step < 60 && table.hand().actor != 0; ++step) {
            advance(500);
        }
        ASSERT_EQ(table.hand().actor, 0);
    }
};

} // namespace

TEST_F(PokerTableFaceTest, OneOverlayAtATimeByPriority) {
    auto table = makeTable(PlayMode::beginner);
    table->show();
    PokerTableFace face;
    face.setTable(table.get());
    EXPECT_EQ(face.overlay().value("kind").toString(), "");
    table->setShowRules(true);
    table->setShowHint(true);
    EXPECT_EQ(face.overlay().value("kind").toString(), "hint");
    table->setShowResultDetails(true);
    EXPECT_EQ(face.overlay().value("kind").toString(), "resultDetails");
    table->setShowMatchResult(true);
    EXPECT_EQ(face.overlay().value("kind").toString(), "matchResult");
    // Closing the summary reveals the next one down.
    table->setShowMatchResult(false);
    table->setShowResultDetails(false);
    table->setShowHint(false);
    EXPECT_EQ(face.overlay().value("kind").toString(), "rules");
}

TEST_F(PokerTableFaceTest, RaiseClickOpensTheSliderThenRaisesTheClampedTarget) {
    auto table = makeTable(PlayMode::practice);
    table->show();
    PokerTableFace face;
    face.setTable(table.get());
    face.setFeltWidth(1488);
    face.setFeltHeight(990);
    untilPlayer(*table);
    const PokerOptions options = *table->hand().options();
    ASSERT_LT(*options.minimumRaiseTo, options.maximumRaiseTo);
    const int raise = static_cast<int>(BottomPanelModel::Command::raise);
    // The first press only opens the slider, so the turn stays with seat 0; the second one commits
    // the raise.
    face.press(raise);
    EXPECT_TRUE(table->settingRaise());
    EXPECT_EQ(table->hand().actor, 0);
    ASSERT_TRUE(face.bottomPanel().contains("raise"));
    // Half a chip rounds up: minimum + 10.5 becomes minimum + 11. A far too large value stops at
    // the maximum.
    face.moveSlider(static_cast<double>(*options.minimumRaiseTo) + 10.5);
    EXPECT_EQ(table->raiseTarget(), *options.minimumRaiseTo + 11);
    face.moveSlider(1e18);
    EXPECT_EQ(table->raiseTarget(), options.maximumRaiseTo);
    face.press(raise);
    // The maximum raise puts the whole stack in.
    ASSERT_TRUE(table->lastActions().contains(0));
    EXPECT_TRUE(table->lastActions().at(0).startsWith("Олл-ин"));
}
