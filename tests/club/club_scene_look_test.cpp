/*
 * Checks the two sources of the scene's colours: the generated felt image and the colours of
 * lights given by temperature. The felt is compared pixel by pixel with its integer formula and
 * then by its full range of green. A light's temperature first becomes a chromaticity and then a
 * colour, and brightness is scaled separately in linear light.
 */
#include "club_felt_texture.h"
#include "club_light_color.h"

#include <gtest/gtest.h>

namespace {

TEST(ClubFeltTexture, PixelsFollowTheWeaveFormula) {
    const auto image = makeClubFeltImage();
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->size(), QSize(128, 128));
    EXPECT_EQ(image->pixelColor(0, 0), QColor(6, 46, 32));
    // The base colour is (4, 44, 30). Here n = 37 mod 9 = 1 and x ^ y is odd, which takes 2 away,
    // so each channel drops by 1.
    EXPECT_EQ(image->pixelColor(1, 0), QColor(3, 43, 29));
    // n = ((37 * 5) ^ (71 * 3)) mod 9 = (185 ^ 213) mod 9 = 108 mod 9 = 0; x ^ y even: + 2.
    EXPECT_EQ(image->pixelColor(5, 3), QColor(6, 46, 32));
    // n = ((37 * 127) ^ (71 * 127)) mod 9 = (4699 ^ 9017) mod 9 = 12642 mod 9 = 6; x ^ y = 0: + 2.
    EXPECT_EQ(image->pixelColor(127, 127), QColor(12, 52, 38));
    int darkest = 255;
    int brightest = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            darkest = std::min(darkest, image->pixelColor(x, y).green());
            brightest = std::max(brightest, image->pixelColor(x, y).green());
        }
    }
    // The extremes of the formula: 44 + 0 - 2 = 42 and 44 + 8 + 2 = 54. Both must occur somewhere
    // in the image.
    EXPECT_EQ(darkest, 42);
    EXPECT_EQ(brightest, 54);
}

TEST(ClubLightColor, ChromaticityFollowsThePlanckianLocus) {
    // CIE 1931 chromaticity of black bodies.
    const std::vector<std::array<double, 3>> locus{
        {2856, 0.4476, 0.4074}, {4000, 0.3805, 0.3768}, {6500, 0.3135, 0.3237}};
    for (const auto& [kelvin, x, y] : locus) {
        const QPointF point = planckianChromaticity(kelvin);
        // The tolerance leaves room for an approximation of the locus. The 6500 K row is the black
        // body, not the daylight white D65 at (0.3127, 0.3290).
        EXPECT_NEAR(point.x(), x, 0.002) << kelvin;
        EXPECT_NEAR(point.y(), y, 0.002) << kelvin;
    }
}

TEST(ClubLightColor, WarmLightsAreOrangeAndDaylightIsNearlyWhite) {
    const QColor spot = lightColorForTemperature(4300);
    // Colours are normalised so that red, the strongest channel here, is full; brightness is left
    // to scaledLightColor().
    EXPECT_EQ(spot.redF(), 1);
    EXPECT_GT(spot.redF(), spot.greenF());
    EXPECT_GT(spot.greenF(), spot.blueF());
    EXPECT_GT(spot.blueF(), 0.5);
    const QColor daylight = lightColorForTemperature(6200);
    EXPECT_EQ(daylight.redF(), 1);
    EXPECT_GT(daylight.greenF(), 0.9);
    EXPECT_GT(daylight.blueF(), 0.85);
    EXPECT_GT(daylight.blueF(), spot.blueF());
}

TEST(ClubLightColor, ScalingWorksInLinearLight) {
    const QColor white = scaledLightColor(Qt::white, 0.5);
    // Half the light of white is sRGB 0.735, not 0.5.
    EXPECT_NEAR(white.redF(), 0.7354, 1e-3);
    // A factor of 1 must return the same colour, with no tolerance.
    EXPECT_EQ(scaledLightColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f), 1), QColor::fromRgbF(0.2f, 0.4f, 0.6f));
}

} // namespace
