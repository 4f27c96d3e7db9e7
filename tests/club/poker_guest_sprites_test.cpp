/*
 * Follows the seated figures from plain arithmetic to drawn pixels: the slot boxes, the state
 * object that picks who is shown, and the QML items that play the gestures. Scenes are built from
 * QML text, and time moves only when a test advances the manual scheduler, so a gesture can be
 * stopped at a chosen moment. The scheduler is declared before the scene in each test and thus
 * outlives it. Checks that depend on the bending shader are skipped where the platform has none.
 */
#include "club_image_cache.h"
#include "club_member.h"
#include "club_scene.h"
#include "poker_guest_actor_state.h"
#include "poker_guest_motion_data.h"
#include "poker_guest_slots.h"
#include "poker_guest_sprites_state.h"
#include "shared_manual_scheduler.h"

#include <QDir>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// A statically linked QML module is found by the engine only if its plugin is imported in the
// executable; without this the scenes could not resolve its types.
Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)

namespace {

// The members are a JavaScript array literal and the extra text is further QML inside the braces.
// Both are filled in by a single arg call, so a percent sign in the first cannot be taken for a
// placeholder.
QString sprites(const QString& members, const QString& extra = {}) {
    return QStringLiteral("PokerGuestSprites { members: %1; %2 }").arg(members, extra);
}

} // namespace

TEST(PokerGuestSlots, FiguresFitTheHeightOrTheWidthAndStandOnOneLine) {
    // Width is 0.263 * 600 * 1.48 = 233.544, and height is 236/256 of that, 215.298. The feet
    // stand at 0.402 * 600 = 241.2, so the centre is half a figure higher, at 133.551. The second
    // slot has the factor 0.257 instead of 0.263.
    const auto first = PokerGuestSlots::figure(0, 1000, 600);
    EXPECT_NEAR(first.width, 233.544, 1e-9);
    EXPECT_NEAR(first.height, 215.298, 1e-3);
    EXPECT_NEAR(first.centerX, 116, 1e-9);
    EXPECT_NEAR(first.centerY, 133.551, 1e-3);
    const auto second = PokerGuestSlots::figure(1, 1000, 600);
    EXPECT_NEAR(second.width, 228.216, 1e-9);
    EXPECT_NEAR(second.height, 210.387, 1e-3);
    EXPECT_NEAR(second.centerX, 368, 1e-9);
    EXPECT_NEAR(second.centerY, 136.007, 1e-3);
    // A tall view: the width limit wins.
    const auto tall = PokerGuestSlots::figure(0, 800, 1000);
    // 0.263 * 800 = 210.4. Taken from the height of 1000 it would be 389.24, too wide for the
    // slot.
    EXPECT_NEAR(tall.width, 210.4, 1e-9);
    EXPECT_NEAR(tall.height, 193.963, 1e-3);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const auto box = PokerGuestSlots::figure(slot, 1488, 990);
        // The lower edges agree in every slot although the sizes differ, so nobody floats above
        // the table.
        EXPECT_NEAR(box.centerY + box.height / 2, 0.402 * 990, 1e-9) << slot;
    }
}

TEST(PokerGuestSpritesState, FiguresAreTheFirstFourMembersAndChangeOnlyWithThem) {
    PokerGuestSpritesState state;
    QSignalSpy figures(&state, &PokerGuestSpritesState::figuresChanged);
    state.setMembers({"mira", "oskar"});
    EXPECT_EQ(state.figures(), (QStringList{"mira", "oskar"}));
    state.setMembers({"mira", "oskar", "vera", "kira", "sever", "taya"});
    EXPECT_EQ(state.figures(), (QStringList{"mira", "oskar", "vera", "kira"}));
    // Losing the sixth member leaves the first four as they were, and the next call repeats the
    // same list. Neither may signal, hence a count of 2 for four calls; a needless signal would
    // tell the view of a change that never happened.
    state.setMembers({"mira", "oskar", "vera", "kira", "sever"});
    state.setMembers({"mira", "oskar", "vera", "kira", "sever"});
    EXPECT_EQ(figures.count(), 2);
    const QRectF box = state.figureBox(0, 1000, 600);
    EXPECT_NEAR(box.center().x(), 116, 1e-9);
    EXPECT_NEAR(box.center().y(), 133.551, 1e-3);
    EXPECT_NEAR(box.width(), 233.544, 1e-9);
    EXPECT_NEAR(box.height(), 215.298, 1e-3);
    // Slots run from 0 to 3; an index outside gives an empty rectangle, even though a fifth member
    // is set.
    EXPECT_EQ(state.figureBox(4, 1000, 600), QRectF());
    EXPECT_EQ(state.figureBox(-1, 1000, 600), QRectF());
}

TEST(PokerGuestSprites, TwoMembersGetTwoFiguresAndSixGetFour) {
    SharedManualScheduler scheduler;
    ClubScene two({1000, 600}, sprites(R"(["mira", "oskar"])"));
    ASSERT_TRUE(two.loaded) << two.errors().toStdString();
    // Each figure carries one poseEffect item, so their number is the number of figures built.
    EXPECT_EQ(two.findAll("poseEffect").size(), 2u);
    ClubScene six({1000, 600}, sprites(R"(["mira", "oskar", "vera", "kira", "sever", "taya"])"));
    ASSERT_TRUE(six.loaded) << six.errors().toStdString();
    EXPECT_EQ(six.findAll("poseEffect").size(), 4u);
    QQuickItem* first = six.find("guest0");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->x() + first->width() / 2, 116, 1e-9);
    EXPECT_NEAR(first->y() + first->height() / 2, 133.551, 1e-3);
    EXPECT_NEAR(first->width(), 233.544, 1e-9);
    EXPECT_EQ(six.find("guest3")->property("member").toString(), QStringLiteral("kira"));
}

TEST(PokerGuestSprites, AReactionEventMovesOnlyItsSeatsFigure) {
    SharedManualScheduler scheduler;
    // The alias on the outer item gives the test a handle on the view, whose properties it then
    // sets from C++.
    ClubScene scene({1000, 600},
                    "Item { property alias sprites: sprites\n" +
                        sprites(R"(["mira", "oskar", "vera"])", "id: sprites; anchors.fill: parent") + "}");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QObject* view = scene.root()->property("sprites").value<QObject*>();
    // The keys are seat numbers counted from 1, so seat 1 is "guest0". Seat 2 has a reaction but
    // no event yet and must stay still: it is the event's serial that starts a gesture, not the
    // reaction's name.
    view->setProperty("reactions", QVariantMap{{"1", "Радость"}, {"2", "Грусть"}});
    view->setProperty("reactionEvents", QVariantMap{{"1", 3}});
    scheduler.runDue();
    const auto state = [&](const char* name) {
        return scene.find(name)->property("state").value<PokerGuestActorState*>();
    };
    ASSERT_NE(state("guest0"), nullptr);
    EXPECT_TRUE(state("guest0")->gestureRunning());
    EXPECT_EQ(state("guest0")->reaction(), ClubReaction::joy);
    EXPECT_FALSE(state("guest1")->gestureRunning());
    EXPECT_FALSE(state("guest2")->gestureRunning());
    const auto start = state("guest0")->gesture()->start;

    // Time has to pass first; a gesture restarted at the same instant would have the same start
    // and go unnoticed.
    scheduler.advance(std::chrono::milliseconds(200));
    view->setProperty("reactionEvents", QVariantMap{{"1", 3}, {"2", 4}});
    scheduler.runDue();
    EXPECT_EQ(state("guest0")->gesture()->start, start) << "an unchanged serial starts nothing";
    EXPECT_TRUE(state("guest1")->gestureRunning());
    view->setProperty("reactionEvents", QVariantMap{{"1", 5}, {"2", 4}});
    scheduler.runDue();
    EXPECT_GT(state("guest0")->gesture()->start, start) << "the same reaction under a new serial";
}

TEST(PokerGuestSprites, ACharacterWithoutArtworkShowsNothing) {
    SharedManualScheduler scheduler;
    ClubScene scene({1000, 600}, sprites(R"(["nobody", "mira"])"));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    // The unknown character still takes its slot, so "mira" remains the second figure instead of
    // moving up.
    EXPECT_FALSE(scene.find("guest0")->property("bent").toBool());
    EXPECT_FALSE(scene.find("guest0")->childItems().front()->isVisible());
    EXPECT_EQ(scene.find("guest1")->property("state").value<PokerGuestActorState*>()->artwork(),
              QStringLiteral("table-mira-calm"));
}

TEST(PokerGuestSprites, TheFeltWithFourGuestsInMidGesture) {
    SharedManualScheduler scheduler;
    ClubScene scene({1488, 990}, "Item { property alias sprites: sprites\n" +
                                     sprites(R"(["celeste", "buran", "nika", "oskar"])",
                                             "id: sprites; anchors.fill: parent") +
                                     "}");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    // Taken before any event arrives, as the resting picture to compare with.
    const QImage still = scene.qml().grab();
    ASSERT_FALSE(still.isNull());
    QObject* view = scene.root()->property("sprites").value<QObject*>();
    view->setProperty("reactions",
                      QVariantMap{{"1", "Радость"}, {"2", "Досада"}, {"3", "Грусть"}, {"4", "Блеф"}});
    view->setProperty("reactionEvents", QVariantMap{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
    scheduler.runDue();
    scheduler.advance(std::chrono::milliseconds(700));
    const QImage moving = scene.qml().grab();
    ASSERT_FALSE(moving.isNull());
    // QImage::save does not create directories, so the path has to exist first.
    QDir().mkpath("artifacts/club");
    still.save("artifacts/club/guests-at-rest.png");
    moving.save("artifacts/club/guests-in-gesture.png");

    // The figures stand over the chairs: their heads darken the wall's middle band in every slot.
    const QImage empty = clubImage("club-table-empty").scaled(1488, 990);
    for (const double x : {0.116, 0.368, 0.635, 0.879}) {
        // A point 0.62 of a figure's height above the line the figures stand on. With the first
        // slot's size that is 397.98 - 0.62 * 355.24, about 177 pixels from the top; at x = 0.116
        // the column is 172.
        const QPoint face(static_cast<int>(x * 1488),
                          static_cast<int>(0.402 * 990 - 0.62 * 0.263 * 990 * 1.48 * 236 / 256));
        EXPECT_NE(still.pixelColor(face), empty.pixelColor(face)) << x;
    }
    // Without the shader a gesture leaves the picture as it is, so the comparison is made only
    // when the figure is really bent.
    if (scene.find("guest0")->property("bent").toBool()) {
        EXPECT_NE(still, moving) << "the shader bends the figures in mid-gesture";
    }
}

TEST(PokerGuestSprites, OnlyAFigureAwayFromRestIsDrawnThroughTheShader) {
    SharedManualScheduler scheduler;
    ClubScene scene({256, 236}, "PokerGuestActor { objectName: \"guest\"; width: 256; height: 236; "
                                "member: \"georgiy\" }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* actor = scene.find("guest");
    if (!actor->property("shaderUsable").toBool()) {
        GTEST_SKIP() << "no shader on this platform";
    }
    auto* state = actor->property("state").value<PokerGuestActorState*>();
    QQuickItem* effect = scene.find("poseEffect");
    // Returns both the actor's flag and the effect's visibility, because the two have to change
    // together. Being a lambda, it reads them afresh at each call.
    const auto drawnThroughShader = [&] {
        return std::pair{actor->property("bent").toBool(), effect->isVisible()};
    };
    EXPECT_EQ(drawnThroughShader(), std::pair(false, false)) << "at rest the artwork is drawn itself";

    state->startGesture(ClubReaction::joy);
    scheduler.advance(std::chrono::milliseconds(400));
    ASSERT_TRUE(state->isPosed());
    EXPECT_EQ(drawnThroughShader(), std::pair(true, true));

    // Far beyond any gesture: the longest lasts 2.91 seconds at pace 1 and about 3.35 at the
    // slowest pace of 1.15.
    scheduler.advance(std::chrono::seconds(30));
    ASSERT_FALSE(state->gestureRunning());
    EXPECT_FALSE(state->isPosed());
    EXPECT_EQ(drawnThroughShader(), std::pair(false, false)) << "the gesture over, the artwork is back";
}

TEST(PokerGuestSprites, EachReactionBendsTheFigureItsOwnWay) {
    SharedManualScheduler scheduler;
    QString figures;
    // Seven figures for six reactions: the first never gets a gesture and serves as the resting
    // reference.
    for (int index = 0; index <= 6; ++index) {
        figures += QStringLiteral("PokerGuestActor { objectName: \"pose%1\"; width: 256; height: 236; "
                                  "member: \"georgiy\" }\n")
                       .arg(index);
    }
    // Seven figures of 256 and six gaps of 24 make a width of 1936.
    ClubScene scene({7 * 256 + 6 * 24, 300},
                    "Rectangle { color: \"#142a25\"\nRow { x: 0; y: 40; spacing: 24\n" + figures + "} }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    for (int index = 1; index <= 6; ++index) {
        auto* state = scene.find(QStringLiteral("pose%1").arg(index).toUtf8().constData())
                          ->property("state")
                          .value<PokerGuestActorState*>();
        // Figure 1 takes reaction 0, since figure 0 is left at rest.
        state->startGesture(allClubReactions[static_cast<std::size_t>(index - 1)]);
    }
    // Inside every gesture: the shortest, 1.78 seconds, still lasts 1.6 at the quickest pace of
    // 0.9.
    scheduler.advance(std::chrono::milliseconds(620));
    const QImage poses = scene.qml().grab();
    ASSERT_FALSE(poses.isNull());
    QDir().mkpath("artifacts/club");
    poses.save("artifacts/club/guest-poses.png");
    // The skip comes after saving, so the picture is written on platforms without the shader too.
    if (!scene.find("pose0")->property("shaderUsable").toBool()) {
        GTEST_SKIP() << "no shader on this platform";
    }
    // Every reaction moves a clear share of the figure away from where it sits at rest.
    const QImage rest = poses.copy(0, 40, 256, 236);
    for (int index = 1; index <= 6; ++index) {
        // Cuts out the same box one step of 280 pixels further on, so figure 1 starts at x = 280.
        // Equal size and background leave the figure's bending as the difference.
        const QImage bent = poses.copy(index * (256 + 24), 40, 256, 236);
        int moved = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                const QColor a = rest.pixelColor(x, y);
                const QColor b = bent.pixelColor(x, y);
                // The comparison is evaluated before the addition, so each pixel adds 1 or 0.
                // Channel differences summing to 40 or less are ignored as too faint.
                moved += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) >
                         40;
            }
        }
        // 256 * 236 / 200 is 302 in whole numbers: more than half a percent of the box has to
        // change.
        EXPECT_GT(moved, rest.width() * rest.height() / 200)
            << caseName(allClubReactions[static_cast<std::size_t>(index - 1)]);
    }
}
