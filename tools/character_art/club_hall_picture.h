#pragma once

#include <QImage>

// The lobby's hall: a warm, dimly lit club room behind the character picker, its floor along the bottom
// edge, opaque.
QImage drawClubHall(int width, int height);
