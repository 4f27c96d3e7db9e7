/*
 * Forwards the shared ReduceMotion setting and its change signal, keeping no copy of the value.
 */
#include "club_motion.h"

#include "reduce_motion.h"

ClubMotion::ClubMotion(QObject* parent)
    : QObject(parent) {
    connect(&ReduceMotion::shared(), &ReduceMotion::enabledChanged, this, &ClubMotion::reduceMotionChanged);
}

bool ClubMotion::reduceMotion() const {
    return ReduceMotion::shared().isEnabled();
}
