#include "club_scene.h"
#include "reduce_motion_override.h"
#include "stepped_animation_driver.h"

#include <QDir>
#include <QFont>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)

namespace {

const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.5F);

int distance(QColor left, QColor right) {
    return std::max({std::abs(left.red() - right.red()), std::abs(left.green() - right.green()),
                     std::abs(left.blue() - right.blue())});
}

QColor pixelAt(const QImage& frame, QQuickItem* item, QPointF local) {
    return frame.pixelColor(item->mapToScene(local).toPoint());
}

// Popups stand in the window's overlay, beside the scene's root.
QQuickItem* findInWindow(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1StringView{name}) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findInWindow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QImage keep(ClubScene& scene, const char* name) {
    const QImage frame = scene.qml().grab();
    QDir().mkpath(QStringLiteral("artifacts/club"));
    frame.save(QStringLiteral("artifacts/club/%1.png").arg(QString::fromLatin1(name)));
    return frame;
}

// The club's own slider, switch, menu and tooltip, drawn in its palette over its ink.
const char* const controls = R"(
Rectangle {
    color: ClubPalette.clubInk
    ClubSlider { objectName: "slider"; x: 10; y: 10; width: 200; from: 0; to: 100; value: 75 }
    ClubSwitch { objectName: "off"; x: 10; y: 50; text: "Off" }
    ClubSwitch { objectName: "on"; x: 10; y: 90; text: "On"; checked: true }
    ClubMenuButton {
        objectName: "menu"; x: 10; y: 130; width: 180
        model: [{ title: "Раздача 3" }, { title: "Раздача 2" }, { title: "Раздача 1" }]
        textRole: "title"
        displayText: "Раздача 3"
    }
    ClubToolTip { objectName: "tip"; x: 240; y: 10; text: "Ведёт партию спокойно и долго думает над ставкой."; visible: true }
}
)";

} // namespace

TEST(ClubControls, TheSliderSwitchMenuAndTooltipAreDrawnInGoldAndInk) {
    ReduceMotionOverride stillness{true};
    ClubScene scene({520, 360}, QString::fromUtf8(controls));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.qml().show());
    const QImage frame = keep(scene, "controls");

    // The slider is gold up to its knob and a faint track after it.
    auto* fill = scene.find("sliderFill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->width(), scene.find("sliderKnob")->x() + 9 - 4, 0.5);
    EXPECT_LE(distance(pixelAt(frame, fill, {fill->width() / 2, 2}), gold), 6);
    EXPECT_GT(distance(pixelAt(frame, scene.find("slider"), {195, 14}), gold), 60);

    // Off, the switch's track is dark; on, it is gold with the knob at its right end.
    auto* off = scene.find("off")->property("indicator").value<QQuickItem*>();
    auto* on = scene.find("on")->property("indicator").value<QQuickItem*>();
    EXPECT_GT(distance(pixelAt(frame, off, {off->width() - 8, off->height() / 2}), gold), 100);
    EXPECT_LE(distance(pixelAt(frame, on, {6, on->height() / 2}), gold), 6);
    auto* knob = on->findChild<QQuickItem*>(QStringLiteral("switchKnob"));
    EXPECT_NEAR(knob->x() + knob->width(), on->width() - 3, 0.5);

    // The menu's label is the serif headline in gold; its list opens over the ink with the current entry
    // in gold.
    auto* label = scene.find("menuLabel");
    EXPECT_EQ(label->property("font").value<QFont>().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_LE(distance(label->property("color").value<QColor>(), gold), 1);
    auto* menu = scene.find("menu");
    QTest::mouseClick(scene.qml().window(), Qt::LeftButton, {}, menu->mapToScene({90, 15}).toPoint());
    QObject* popup = menu->property("popup").value<QObject*>();
    ASSERT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    ASSERT_TRUE(popup->property("opened").toBool());
    keep(scene, "controls-menu-open");
    QQuickItem* first = findInWindow(scene.qml().window()->contentItem(), "menuEntry0");
    ASSERT_NE(first, nullptr);
    const auto firstText = first->property("contentItem").value<QQuickItem*>();
    EXPECT_LE(distance(firstText->property("color").value<QColor>(), gold), 1);

    // The tooltip is ivory text on the ink, wrapped inside 280 points.
    auto* tip = scene.root()->findChild<QObject*>(QStringLiteral("tip"));
    ASSERT_NE(tip, nullptr);
    auto* panel = tip->property("background").value<QQuickItem*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->width(), 280);
    EXPECT_LT(panel->property("color").value<QColor>().lightness(), 40);
}

// The shadow is the caster's shape in its colour, soft at the edge for as far as its radius reaches.
TEST(ClubSoftShadow, BlursTheCastersShapeInItsColourAndCanHideTheCaster) {
    ClubScene scene({200, 100}, QStringLiteral(R"(
Rectangle {
    color: "white"
    Rectangle { id: square; x: 40; y: 30; width: 40; height: 40; color: "red" }
    ClubSoftShadow { caster: square; hidesCaster: true; color: "black"; radius: 6; offsetY: 2 }
    Rectangle { id: sharp; x: 120; y: 30; width: 40; height: 40; color: "red" }
    ClubSoftShadow { caster: sharp; color: "black"; radius: 6; z: -1 }
}
)"));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    ASSERT_TRUE(scene.qml().show());
    const QImage frame = keep(scene, "soft-shadow");
    const auto grey = [&frame](int x, int y) { return frame.pixelColor(x, y).lightness(); };
    EXPECT_LT(grey(60, 52), 10) << "the hidden caster's middle is all shadow";
    EXPECT_EQ(frame.pixelColor(60, 52).red(), frame.pixelColor(60, 52).green())
        << "nothing of the red caster";
    EXPECT_GT(grey(60, 32), 60) << "a soft edge, moved down";
    EXPECT_LT(grey(60, 32), 200);
    EXPECT_GT(grey(38, 52), 60) << "softening just outside the shape";
    EXPECT_LT(grey(38, 52), 240);
    EXPECT_GT(grey(30, 52), 250) << "nothing beyond the radius";
    EXPECT_EQ(frame.pixelColor(140, 50), QColor(Qt::red)) << "a caster not hidden stands over its shadow";
}
