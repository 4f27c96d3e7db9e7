#pragma once

#include "reduce_motion.h"

// Sets the shared Reduce Motion while it lives; afterwards it is off again, as every test starts.
class ReduceMotionOverride {
public:
    explicit ReduceMotionOverride(bool enabled) { ReduceMotion::shared().setOverride(enabled); }
    ReduceMotionOverride(const ReduceMotionOverride&) = delete;
    ReduceMotionOverride& operator=(const ReduceMotionOverride&) = delete;
    ~ReduceMotionOverride() { ReduceMotion::shared().setOverride(false); }
};
