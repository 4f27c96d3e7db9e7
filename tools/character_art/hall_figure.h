#pragma once

#include "guest_looks.h"

#include <QImage>

// A character standing in the club hall, seen from the front: the seated guest's head and shoulders on a
// whole body, feet at the bottom edge of a transparent 256 × 480 canvas drawn at the given scale.
QImage drawHallFigure(const GuestLook& look, bool male, int scale);
