/*
 * Compares two motion layouts by exact coordinates, point by point, so that even a tiny shift
 * counts as a change.
 */
#include "poker_club_motion_layout.h"

#include <algorithm>

namespace {

// QPointF's own == is approximate, hence the separate comparison of x and y.
bool samePoint(const QPointF& left, const QPointF& right) {
    return left.x() == right.x() && left.y() == right.y();
}

bool samePoints(const QList<QPointF>& left, const QList<QPointF>& right) {
    // Passing both ends makes lists of different lengths unequal.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), samePoint);
}

} // namespace

bool operator==(const PokerClubMotionLayout& left, const PokerClubMotionLayout& right) {
    return samePoint(left.bank, right.bank) && samePoints(left.seats, right.seats) &&
           samePoint(left.dealer, right.dealer) && samePoints(left.board, right.board);
}
