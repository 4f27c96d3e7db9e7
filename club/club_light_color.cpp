/*
 * Turns colour temperatures into sRGB colours and scales colours in linear light. A temperature
 * becomes a chromaticity, then linear sRGB components, which are normalised and only then encoded.
 * Scaling decodes each component, multiplies it and encodes it again.
 */
#include "club_light_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Kim et al.'s cubic spline fit of the Planckian locus.
double locusX(double t) {
    // The fit is a cubic in 1000 / t, so 4000 K gives 0.25 here.
    const double t1 = 1e3 / t;
    const double t2 = t1 * t1;
    const double t3 = t2 * t1;
    if (t <= 4000) {
        return -0.2661239 * t3 - 0.2343589 * t2 + 0.8776956 * t1 + 0.179910;
    }
    return -3.0258469 * t3 + 2.1070379 * t2 + 0.2226347 * t1 + 0.240390;
}

double locusY(double t, double x) {
    const double x2 = x * x;
    const double x3 = x2 * x;
    if (t <= 2222) {
        return -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683;
    }
    if (t <= 4000) {
        return -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867;
    }
    return 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
}

double encodeSRGB(double linear) {
    const double value = std::clamp(linear, 0.0, 1.0);
    return value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

double decodeSRGB(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

} // namespace

QPointF planckianChromaticity(double kelvin) {
    // The fitted curves hold only within this range.
    const double t = std::clamp(kelvin, 1667.0, 25000.0);
    const double x = locusX(t);
    return {x, locusY(t, x)};
}

QColor lightColorForTemperature(double kelvin) {
    const QPointF xy = planckianChromaticity(kelvin);
    // XYZ with Y taken as 1, which is why the middle matrix terms below stand alone.
    const double bigX = xy.x() / xy.y();
    const double bigZ = (1 - xy.x() - xy.y()) / xy.y();
    std::array<double, 3> linear{3.2404542 * bigX - 1.5371385 - 0.4985314 * bigZ,
                                 -0.9692660 * bigX + 1.8760108 + 0.0415560 * bigZ,
                                 0.0556434 * bigX - 0.2040259 + 1.0572252 * bigZ};
    const double brightest = *std::max_element(linear.begin(), linear.end());
    for (double& component : linear) {
        // Warm light can fall outside sRGB: at 1667 K blue comes out at about -0.04 and is cut to
        // zero.
        component = std::max(component, 0.0) / brightest;
    }
    return QColor::fromRgbF(static_cast<float>(encodeSRGB(linear[0])),
                            static_cast<float>(encodeSRGB(linear[1])),
                            static_cast<float>(encodeSRGB(linear[2])));
}

QColor scaledLightColor(const QColor& color, double factor) {
    const auto scaled = [factor](float component) {
        // An encoded 0.5 is about 0.214 in linear light; halved and encoded again it gives about
        // 0.36. The alpha is not carried over, so the result is opaque.
        return static_cast<float>(encodeSRGB(decodeSRGB(component) * factor));
    };
    return QColor::fromRgbF(scaled(color.redF()), scaled(color.greenF()), scaled(color.blueF()));
}
