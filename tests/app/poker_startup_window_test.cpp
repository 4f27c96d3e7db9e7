/*
 * Checks the splash as real pixels and real clicks in a window. Frames are grabbed and compared
 * with expected colours at points worked out from the centre, the bar's row being taken from the
 * QML item itself. The shared scheduler then carries the window over the end of the wait and of
 * the fade, and the tests look at whether the splash colour has gone, whether the startup state
 * agrees and whether a click gets through to the lobby beneath.
 */
#include "main_window.h"
#include "qml_scene.h"
#include "reduce_motion_override.h"
#include "shared_manual_scheduler.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Colours as the window shows them, 8 bits per channel.
const QColor splashBackground = QColor::fromRgbF(0.035F, 0.09F, 0.065F);
const QColor clubGold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);

QColor blend(const QColor& top, double opacity, const QColor& bottom) {
    return QColor::fromRgbF(static_cast<float>(top.redF() * opacity + bottom.redF() * (1 - opacity)),
                            static_cast<float>(top.greenF() * opacity + bottom.greenF() * (1 - opacity)),
                            static_cast<float>(top.blueF() * opacity + bottom.blueF() * (1 - opacity)));
}

::testing::AssertionResult near(const QImage& frame, QPoint point, const QColor& expected,
                                int tolerance = 3) {
    const QColor actual = frame.pixelColor(point);
    // The worst channel decides. With the default tolerance a channel expected at 9 passes at 12
    // and fails at 13, which leaves room for rounding in the blending.
    const int difference =
        std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                  std::abs(actual.blue() - expected.blue())});
    if (difference <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << point.x() << ", " << point.y() << ") is " << actual.name().toStdString()
           << ", expected " << expected.name().toStdString();
}

// The pixel row through the middle of the loading bar, which its anchors lay on whole pixels.
int barRow(const QObject& scene) {
    const auto* bar = scene.findChild<QQuickItem*>(QStringLiteral("loadingBar"));
    // Flooring picks the pixel that holds the midpoint: a bar 3 high with its top at 600 has its
    // middle at 601.5, so row 601. A missing bar gives -1, which fails the callers' check of the
    // row.
    return bar == nullptr ? -1 : static_cast<int>(std::floor(bar->mapToScene({0, bar->height() / 2}).y()));
}

// The lobby's own look is drawn elsewhere: here it only matters that the splash has gone from a point.
bool splashShows(const QImage& frame, QPoint point) {
    // Twice the usual tolerance, because callers expect false: a pixel has to differ clearly
    // before the splash counts as gone.
    return near(frame, point, splashBackground, 6);
}

// The root view over a lobby that counts its clicks.
const char* probeStartup = R"(
import QtQuick
import Korvane.App
PokerStartup {
    property int lobbyClicks: 0
    lobby: Component {
        MouseArea { onClicked: lobbyClicks += 1 }
    }
}
)";

class PokerStartupWindowTest : public ::testing::Test {
protected:
    SharedManualScheduler scheduler;
};

} // namespace

TEST_F(PokerStartupWindowTest, TheWindowOpensAt1488By990WithTheSplashUpToItsTopEdge) {
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main")))
        << scene.errors().toStdString();
    EXPECT_EQ(scene.root()->property("width").toInt(), 1488);
    EXPECT_EQ(scene.root()->property("height").toInt(), 990);
    const auto frame = scene.grab();
    ASSERT_FALSE(frame.isNull());
    ASSERT_EQ(frame.size(), QSize(1488, 990));

    const QPoint centre{744, 495};
    // Pixels count from zero, so the last column and row are 1487 and 989.
    for (const QPoint corner : {QPoint{0, 0}, QPoint{1487, 0}, QPoint{0, 989}, QPoint{1487, 989}}) {
        EXPECT_TRUE(near(frame, corner, splashBackground));
    }
    // The wide tolerance makes this negative check stricter: the centre must be more than 20 away
    // in some channel.
    EXPECT_FALSE(near(frame, centre, splashBackground, 20)) << "the launch mark covers the centre";
    // The bar, 106 points below the centre: at the start the pill covers the track's left 36 points.
    const int barY = barRow(*scene.window());
    EXPECT_NEAR(barY, centre.y() + 106, 1);
    // The track reaches 46 to each side of the centre. The pill, 36 long and shifted by -28,
    // covers -46 to -10, so -44 and -12 are full gold, +20 is bare track and -48 lies just
    // outside.
    EXPECT_TRUE(near(frame, QPoint{centre.x() - 44, barY}, clubGold));
    EXPECT_TRUE(near(frame, QPoint{centre.x() - 12, barY}, clubGold));
    EXPECT_TRUE(near(frame, QPoint{centre.x() + 20, barY}, blend(clubGold, 0.3, splashBackground)));
    EXPECT_TRUE(near(frame, QPoint{centre.x() - 48, barY}, splashBackground))
        << "the track is 92 points long";
    // A bar 3 high reaches one row above and below its middle row, so four rows down is
    // background.
    EXPECT_TRUE(near(frame, QPoint{centre.x(), barY + 4}, splashBackground)) << "the track is 3 points high";

    // After 0.58 s and the 0.23 s fade the lobby shows.
    scheduler.advance(splashTime);
    EXPECT_FALSE(splashShows(scene.window()->grabWindow(), {0, 0}));
}

TEST_F(PokerStartupWindowTest, UnderReduceMotionThePillRestsInTheMiddleAndTheSplashGoesAfterPointTwoSeconds) {
    // Set before the scene loads, so the splash starts out under Reduce Motion, and kept until the
    // test ends.
    const ReduceMotionOverride reduceMotion{true};
    QmlScene scene{QSize{400, 400}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("PokerStartup")))
        << scene.errors().toStdString();
    const auto frame = scene.grab();
    ASSERT_FALSE(frame.isNull());
    const int barY = barRow(*scene.rootItem());
    EXPECT_NEAR(barY, 200 + 106, 1);
    // The pill is now centred and covers 182 to 218, so 184 and 216 are gold. The track runs from
    // 154 to 246, which leaves 170 and 230 as bare track.
    EXPECT_TRUE(near(frame, QPoint{200 - 16, barY}, clubGold));
    EXPECT_TRUE(near(frame, QPoint{200 + 16, barY}, clubGold));
    EXPECT_TRUE(near(frame, QPoint{200 - 30, barY}, blend(clubGold, 0.3, splashBackground)));
    EXPECT_TRUE(near(frame, QPoint{200 + 30, barY}, blend(clubGold, 0.3, splashBackground)));

    scheduler.advance(199ms);
    // The state object is read through the root item's property, as the startup is made inside QML
    // and the test has no pointer to it.
    EXPECT_TRUE(
        scene.rootItem()->property("startupState").value<QObject*>()->property("splashPresent").toBool());
    scheduler.advance(1ms);
    EXPECT_FALSE(
        scene.rootItem()->property("startupState").value<QObject*>()->property("splashPresent").toBool())
        << "no fade under Reduce Motion";
    EXPECT_FALSE(splashShows(scene.window()->grabWindow(), {200, 200}));
}

TEST_F(PokerStartupWindowTest, AClickDuringTheSplashDoesNothingAndAfterItReachesTheLobby) {
    QmlScene scene{QSize{600, 400}};
    ASSERT_TRUE(scene.loadData(probeStartup, QUrl{QStringLiteral("qrc:/probe-startup.qml")}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    auto* root = scene.rootItem();
    auto& window = *scene.window();

    const QPoint where{100, 100};
    // Two clicks land during the wait, at 0 and 579 ms. Neither may reach the lobby, nor be
    // delivered to it later.
    QTest::mouseClick(&window, Qt::LeftButton, {}, where);
    scheduler.advance(579ms);
    QTest::mouseClick(&window, Qt::LeftButton, {}, where);
    EXPECT_EQ(root->property("lobbyClicks").toInt(), 0);

    // This completes the 580 ms wait. The splash is still being drawn for another 230 ms but must
    // no longer take the mouse.
    scheduler.advance(1ms);
    QTest::mouseClick(&window, Qt::LeftButton, {}, where);
    EXPECT_EQ(root->property("lobbyClicks").toInt(), 1) << "the lobby takes clicks while the splash fades";
    scheduler.advance(230ms);
    // At 810 ms the fade is over too, and the count of 2 shows that this click arrived exactly
    // once.
    QTest::mouseClick(&window, Qt::LeftButton, {}, where);
    EXPECT_EQ(root->property("lobbyClicks").toInt(), 2);
}
