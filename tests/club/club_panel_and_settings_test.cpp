/*
 * Drives the club's QML panels, buttons and deck settings in a window with simulated clicks and
 * keys. Items are found by objectName, and the outcome is read from their properties, from
 * counters declared in the test scenes, or from the shared AppStorage. A scene has to be loaded
 * and shown before input is sent to it. The storage outlives a scene, so the test that writes to
 * it resets its keys before and after.
 */
#include "app_storage.h"
#include "club_scene.h"
#include "real_time_wait.h"
#include "reduce_motion_override.h"
#include "stepped_animation_driver.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Mouse events are sent in window coordinates, so the item's middle is mapped out of its own space
// and rounded to whole points.
QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The root only counts: a close request raises closes but leaves the panel on screen, so one scene
// can test several ways of closing. The content has its own MouseArea to show that clicks inside
// the panel still reach it.
const char* panelScene = R"(Item {
    property int closes: 0
    property int contentClicks: 0
    PokerFullscreenPanel {
        objectName: "panel"
        anchors.fill: parent
        title: "Итог раздачи"
        onClose: parent.closes += 1
        Rectangle { objectName: "content"; width: 100; height: 40; color: "teal"
            MouseArea { anchors.fill: parent; onClicked: contentClicks += 1 } }
    }
})";

} // namespace

TEST(PokerFullscreenPanel, CompactBelow450PointsOfHeight) {
    struct Case {
        double height;
        double unit;
        double titleSize;
    };
    // 449.9 and 450 stand on either side of the threshold, and 450 itself already takes the
    // regular layout.
    for (const Case& entry : {Case{449.9, 8, 21}, Case{450, 16, 34}, Case{300, 8, 21}, Case{990, 16, 34}}) {
        ClubScene scene({600, 1000}, panelScene);
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        // Set on the root, which the panel fills, because a window's height is a whole number and
        // could not be 449.9.
        scene.root()->setHeight(entry.height);
        QObject* panel = scene.find("panel");
        EXPECT_DOUBLE_EQ(panel->property("unit").toDouble(), entry.unit) << entry.height;
        EXPECT_DOUBLE_EQ(scene.find("title")->property("font").value<QFont>().pixelSize(), entry.titleSize);
    }
}

TEST(PokerFullscreenPanel, OnlyTheCloseButtonAndEscapeClose) {
    ClubScene scene({800, 600}, panelScene);
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    // The window has to be active, not just visible, for the Escape key to reach the panel.
    ASSERT_TRUE(scene.showActive());
    QQuickWindow* window = scene.qml().window();
    QQuickItem* root = scene.root();

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(4, 300));   // the backdrop beside the panel
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 590)); // the panel's margin
    EXPECT_EQ(root->property("closes").toInt(), 0);

    QQuickItem* content = scene.find<QQuickItem>("content");
    EXPECT_NEAR(centreOf(content).x(), 400, 1); // small content sits in the middle of its room
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(content));
    EXPECT_EQ(root->property("contentClicks").toInt(), 1);
    // The click on the content stops there and does not count as a request to close.
    EXPECT_EQ(root->property("closes").toInt(), 0);

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(scene.find<QQuickItem>("closeButton")));
    EXPECT_EQ(root->property("closes").toInt(), 1);
    // The panel is still showing, since the scene only counted the first close, so Escape raises
    // the counter to 2.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(root->property("closes").toInt(), 2);
    EXPECT_EQ(scene.find("title")->property("text").toString(), QString::fromUtf8("Итог раздачи"));
    scene.grabAndKeep("panel-regular");
}

TEST(PokerFullscreenPanel, EscapeClosesOnlyTheTopmostOfStackedPanels) {
    // Unlike the scene above, the upper panel hides itself when closed, which is what hands Escape
    // back to the lower one.
    ClubScene scene({800, 600}, R"(Item {
        property int lowerCloses: 0
        property int upperCloses: 0
        PokerFullscreenPanel { anchors.fill: parent; title: "Правила"; onClose: lowerCloses += 1 }
        PokerFullscreenPanel { objectName: "upper"; anchors.fill: parent; title: "История"; visible: false
            onClose: { upperCloses += 1; visible = false } }
    })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.showActive());
    QQuickWindow* window = scene.qml().window();
    scene.find("upper")->setVisible(true); // opened over the first one
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(scene.root()->property("upperCloses").toInt(), 1);
    EXPECT_EQ(scene.root()->property("lowerCloses").toInt(), 0);
    // The upper panel hid itself, so the lower one answers now.
    QTest::keyClick(window, Qt::Key_Escape);
    // The upper counter stays at 1: a hidden panel no longer takes the key.
    EXPECT_EQ(scene.root()->property("upperCloses").toInt(), 1);
    EXPECT_EQ(scene.root()->property("lowerCloses").toInt(), 1);
}

TEST(PokerFullscreenPanel, CompactPicture) {
    // A height of 400 lies below the 450 threshold, so this picture shows the compact layout.
    ClubScene scene({600, 400}, panelScene);
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    // The backdrop leaves 0.36 of the white behind it, and 255 x 0.36 is about 92, the grey
    // expected near the left edge.
    const QImage image = scene.grabAndKeep("panel-compact");
    ASSERT_FALSE(image.isNull());
    // Backdrop: black at 0.64 over the window's white; panel: clubInk.
    EXPECT_NEAR(qGray(image.pixel(3, 200)), 92, 4);
    // Taken near the bottom in the middle, where the panel's own colour shows.
    const QColor ink = image.pixelColor(300, 380);
    EXPECT_NEAR(ink.greenF(), 0.08, 0.02);
}

TEST(ClubButton, DisabledLooksFadedWhetherOrNotPressed) {
    ClubScene scene({300, 100}, R"(Row {
        ClubButton { objectName: "disabled"; text: "Новая партия"; prominent: true; enabled: false }
        ClubButton { objectName: "plain"; text: "Итог" }
    })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.qml().show());
    QQuickWindow* window = scene.qml().window();
    QQuickItem* disabled = scene.find<QQuickItem>("disabled");
    QQuickItem* plain = scene.find<QQuickItem>("plain");
    EXPECT_GE(plain->height(), 44);
    EXPECT_DOUBLE_EQ(disabled->opacity(), 0.48);
    // The press must not add its own fading to the disabled one: 0.48 x 0.84 would give about
    // 0.40.
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(disabled));
    EXPECT_DOUBLE_EQ(disabled->opacity(), 0.48);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(disabled));

    {
        // The override is confined to this block, so the presses after it are animated again.
        const ReduceMotionOverride reduced(true);
        QTest::mousePress(window, Qt::LeftButton, {}, centreOf(plain));
        EXPECT_DOUBLE_EQ(plain->opacity(), 0.84); // at once, without animation
        QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(plain));
        EXPECT_DOUBLE_EQ(plain->opacity(), 1);
    }
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(plain));
    EXPECT_GT(plain->opacity(), 0.84); // eases out over 0.15 s
    // The exact value holds only once the animation has been run to its end; right after the press
    // the opacity is still on its way down.
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_DOUBLE_EQ(plain->opacity(), 0.84);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(plain));
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_DOUBLE_EQ(plain->opacity(), 1);
    scene.grabAndKeep("buttons");
}

TEST(PokerDeckSettingsView, FirstStartSelectsClassicAndBurgundyAndTapsWriteStorage) {
    // Clearing the keys brings back a first start whatever an earlier test stored, so the view has
    // to show its defaults.
    AppStorage::shared().remove(AppStorage::deckFaceKey);
    AppStorage::shared().remove(AppStorage::deckBackKey);
    AppStorage::shared().setShareNameInLiveBroadcast(false);
    ClubScene scene({520, 760}, "Rectangle { color: ClubPalette.clubInk; PokerDeckSettingsView { objectName: "
                                "\"view\"; anchors.fill: parent } }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.qml().show());
    for (const char* face : {"face-classic", "face-porcelain", "face-emerald", "face-midnight"}) {
        ASSERT_NE(scene.find(face), nullptr) << face;
        // Checks all four faces, so that exactly one of them is marked as selected.
        EXPECT_EQ(scene.find(face)->property("selected").toBool(), std::string(face) == "face-classic")
            << face;
    }
    EXPECT_TRUE(scene.find("back-burgundy")->property("selected").toBool());
    EXPECT_FALSE(scene.find("back-cobalt")->property("selected").toBool());
    EXPECT_FALSE(scene.find("liveNameToggle")->property("checked").toBool());
    scene.grabAndKeep("deck-settings");

    QQuickWindow* window = scene.qml().window();
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(scene.find<QQuickItem>("face-midnight")));
    // The tap is stored at once, with no separate step to save, and the mark moves from the old
    // face to the new one.
    EXPECT_EQ(AppStorage::shared().deckFace(), "midnight");
    EXPECT_TRUE(scene.find("face-midnight")->property("selected").toBool());
    EXPECT_FALSE(scene.find("face-classic")->property("selected").toBool());
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(scene.find<QQuickItem>("back-ivory")));
    EXPECT_EQ(AppStorage::shared().deckBack(), "ivory");
    // A second tap on the chosen back keeps it: the choices act as a set of options, not as
    // switches that turn off.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(scene.find<QQuickItem>("back-ivory")));
    EXPECT_EQ(AppStorage::shared().deckBack(), "ivory");
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(scene.find<QQuickItem>("liveNameToggle")));
    EXPECT_TRUE(AppStorage::shared().shareNameInLiveBroadcast());
    // Leaves the storage as a first start would find it, so later tests do not inherit these
    // choices.
    AppStorage::shared().remove(AppStorage::deckFaceKey);
    AppStorage::shared().remove(AppStorage::deckBackKey);
    AppStorage::shared().setShareNameInLiveBroadcast(false);
}

TEST(PokerDeckSettingsView, ColumnsOfAtLeast96PointsTenApart) {
    ClubScene scene({212, 900}, "PokerDeckSettingsView { }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.qml().show());
    QQuickItem* first = scene.find<QQuickItem>("back-burgundy");
    QQuickItem* second = scene.find<QQuickItem>("back-evergreen");
    EXPECT_GE(first->width(), 96);
    EXPECT_DOUBLE_EQ(first->y(), second->y()); // two columns fit in 206 points
    EXPECT_GT(second->x(), first->x() + first->width());
    // Two columns need 96 + 10 + 96 = 202 points, so at 200 they no longer fit and the second back
    // must drop to the next row.
    scene.root()->setWidth(200);
    // Changing the width does not move the items straight away, so the test waits for the layout
    // instead of reading it at once.
    EXPECT_TRUE(waitInRealTime([&] { return second->y() > first->y(); })); // at the next polish
}
