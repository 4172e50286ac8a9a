// @file A delay that removes its target from its parent when it finishes.
#pragma once

#include "host/engine/ActionIntervals.h"

/// Waits for its duration, then (at `stop`) removes the target from its parent with clean-up.
///
/// Points of attention:
/// - The removal happens in `stop`, which runs when the delay finishes and when a sequence
///   that holds it as its running part finishes; removing the node's actions early
///   (stopAllActions) skips it.
/// - `clone` and `reverse` are the same delay.
class RemoveSelfDelayTime : public gfx::DelayTime {
public:
    static RemoveSelfDelayTime* create(float duration);

    RemoveSelfDelayTime* clone() const override;
    RemoveSelfDelayTime* reverse() const override;
    void stop() override;

    RemoveSelfDelayTime() = default;
};
