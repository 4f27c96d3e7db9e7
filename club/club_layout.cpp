/*
 * Works out how many tile columns fit a width and how faded a button looks.
 */
#include "club_layout.h"

#include <algorithm>
#include <cmath>

int ClubLayoutRules::tileColumns(double width) {
    constexpr double minimumColumn = 96;
    constexpr double spacing = 10;
    // One extra gap gives each column its own: a width of 308 makes 318 / 106 = 3.
    const double fitting = std::floor((width + spacing) / (minimumColumn + spacing));
    return std::isfinite(fitting) ? static_cast<int>(std::clamp(fitting, 1.0, 1000.0)) : 1;
}

double ClubLayoutRules::buttonOpacity(bool enabled, bool pressed) {
    if (!enabled) {
        return 0.48;
    }
    return pressed ? 0.84 : 1;
}
