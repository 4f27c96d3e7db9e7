/*
 * Computes chip and seat positions from indexes alone, without any stored state. Chip 7, for
 * example, stands in column 0 on level 2.
 */
#include "club_chip_layout.h"

#include <cmath>

namespace ClubChipLayout {

int column(std::size_t chip) {
    return static_cast<int>(chip % 3) - 1;
}

int level(std::size_t chip) {
    return static_cast<int>(chip / 3);
}

ClubVector stackPosition(ClubVector base, std::size_t chip) {
    return {base.x + column(chip) * stackColumnSpacing, base.y + level(chip) * stackLevelSpacing, base.z};
}

ClubVector fixedPotPosition(std::size_t chip) {
    const int c = column(chip);
    const int l = level(chip);
    // Odd levels shift by 0.008 in x, and the middle column stands at a larger z.
    return {c * 0.17 + (l % 2) * 0.008, 0.075 + l * chipHeight * 1.04, c == 0 ? 1.02 : 0.82};
}

bool isShownSeat(int seat, int seatCount) {
    return seatCount >= 2 && seat >= 0 && seat < seatCount;
}

std::optional<ClubVector> fixedSeatPoint(int seat, int seatCount) {
    if (!isShownSeat(seat, seatCount)) {
        return std::nullopt;
    }
    if (seat == 0) {
        return ClubVector{0, seatHeight, 1.86};
    }
    // The seat check above keeps the divisor at 1 or more. With five seats, seats 1 and 4 get x of
    // about -2.23 and 2.23; with two, seat 1 gets 0.
    const double x = ((seat - 0.5) / (seatCount - 1) - 0.5) * 5.95;
    return ClubVector{x, seatHeight, std::abs(x) * 0.12 - 1.68};
}

} // namespace ClubChipLayout
