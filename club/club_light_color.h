#pragma once

#include <QColor>
#include <QPointF>

// Light colours from colour temperatures, as a photographic light of that temperature looks: the
// chromaticity of a black body at that temperature (the Planckian locus, 1667 K to 25000 K), in sRGB with
// its brightest component at 1.

// CIE 1931 xy chromaticity of a black body; temperatures outside the range are clamped to it.
QPointF planckianChromaticity(double kelvin);

QColor lightColorForTemperature(double kelvin);

// A colour made brighter or darker by a factor in linear light (so 0.5 is half the light, not half the
// sRGB value); components stay within 0...1.
QColor scaledLightColor(const QColor& color, double factor);
