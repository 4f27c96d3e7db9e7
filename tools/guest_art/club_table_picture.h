#pragma once

#include <QImage>

// The empty club table seen from the player's chair: panelled wall, four chair backs, a pendant lamp
// and the felt inside its wooden rail, whose far edge runs straight at 40 % of the height, where the
// guests' figures stand.
QImage drawClubTable(int width, int height);
