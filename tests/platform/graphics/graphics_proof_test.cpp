#include "qml_scene.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

const QColor felt{0x1d, 0x5c, 0x3a};

int brightness(const QColor& colour) {
    return colour.red() + colour.green() + colour.blue();
}

bool isFelt(const QColor& colour) {
    return std::abs(colour.red() - felt.red()) <= 2 && std::abs(colour.green() - felt.green()) <= 2 &&
           std::abs(colour.blue() - felt.blue()) <= 2;
}

} // namespace

// Runs where the whole suite runs, inside Xvfb. The offscreen platform would draw neither the 3D layer nor
// the shader, so there this test fails rather than passing on a blank frame.
TEST(GraphicsProofTest, QuickThreeDOverFeltAndABakedShaderDrawHeadless) {
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
        << "needs a display (the suite runs under xvfb-run); the offscreen platform draws no 3D and no "
           "shaders";
    QmlScene scene{QSize{400, 300}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("KorvaneTest.Graphics"), QStringLiteral("GraphicsProof")))
        << scene.errors().toStdString();
    const auto frame = scene.grab();
    ASSERT_FALSE(frame.isNull()) << "no frame was drawn";

    // The 3D layer's background is transparent: the felt shows through it and beside it.
    EXPECT_TRUE(isFelt(frame.pixelColor(10, 10))) << frame.pixelColor(10, 10).name().toStdString();
    EXPECT_TRUE(isFelt(frame.pixelColor(290, 290))) << frame.pixelColor(290, 290).name().toStdString();

    // The cylinder is red, lit brighter on its top than on its side.
    const QColor top = frame.pixelColor(150, 107);
    const QColor side = frame.pixelColor(150, 190);
    for (const QColor& colour : {top, side}) {
        EXPECT_GT(colour.red(), 60) << colour.name().toStdString();
        EXPECT_GT(colour.red(), 2 * colour.green()) << colour.name().toStdString();
        EXPECT_GT(colour.red(), 2 * colour.blue()) << colour.name().toStdString();
    }
    EXPECT_GT(brightness(top), brightness(side) + 15)
        << top.name().toStdString() << " " << side.name().toStdString();

    // The shader's ramp: blue at the left of its strip, red at the right, green 0.25 throughout.
    const QColor left = frame.pixelColor(305, 150);
    const QColor right = frame.pixelColor(395, 150);
    EXPECT_LT(left.red(), 30) << left.name().toStdString();
    EXPECT_GT(left.blue(), 225) << left.name().toStdString();
    EXPECT_GT(right.red(), 225) << right.name().toStdString();
    EXPECT_LT(right.blue(), 30) << right.name().toStdString();
    EXPECT_NEAR(left.green(), 64, 3);
    EXPECT_NEAR(right.green(), 64, 3);
}
