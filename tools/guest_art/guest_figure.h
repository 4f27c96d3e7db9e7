#pragma once

#include "guest_looks.h"

#include <QImage>
#include <array>

// A seated guest seen across the table: head, shoulders and chest, cut at the table's far edge. Drawn on
// a transparent 256 × 236 canvas at the given scale.
QImage drawGuestFigure(const GuestLook& look, int scale);

// Where the figure's mouth is: centre x, centre y, half width, half height in fractions of the canvas.
std::array<double, 4> guestMouth(const GuestLook& look);
