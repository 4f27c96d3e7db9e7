#pragma once

#include "club_vector.h"

#include <cstddef>
#include <optional>

// Where chips stand in the 3D club's stacks. Chip k of a stack (in the order of its split) stands in
// column k mod 3 - 1 (-1, 0, 1) and on level k / 3, so chips fill rows of three and rise level by level.
namespace ClubChipLayout {

inline constexpr double chipHeight = 0.014;
inline constexpr double chipRadius = 0.066;
// Seat stacks and flights stand their columns apart and their levels a little loose.
inline constexpr double stackColumnSpacing = 0.145;
inline constexpr double stackLevelSpacing = chipHeight * 1.2;
inline constexpr double seatHeight = 0.09;

int column(std::size_t chip);
int level(std::size_t chip);

// Chip k of a seat stack whose first chip stands at base.
ClubVector stackPosition(ClubVector base, std::size_t chip);

// Chip k of the pot at its fixed place in the middle of the table; y is also the pot's height in
// effects-only mode.
ClubVector fixedPotPosition(std::size_t chip);

// The seats' fixed places without a motion layout: the player on the near side, the opponents spread
// along the far side; none for a seat outside the table or a table of fewer than two seats.
std::optional<ClubVector> fixedSeatPoint(int seat, int seatCount);

// Whether a seat exists at a table of seatCount seats that shows chip moves.
bool isShownSeat(int seat, int seatCount);

} // namespace ClubChipLayout
