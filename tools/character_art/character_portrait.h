#pragma once

#include "guest_looks.h"

#include <QImage>

// A character's portrait: the seated guest's head and shoulders on a warm lit backdrop, square, with the
// face a little above the middle so that a circle cut from it frames the head.
QImage drawCharacterPortrait(const GuestLook& look, int side);
