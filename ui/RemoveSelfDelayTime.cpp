// @file A delay that removes its target from its parent when it finishes.
#include "ui/RemoveSelfDelayTime.h"
#include "ui/create_func.h"

#include <new>

#include "host/engine/Node.h"

RemoveSelfDelayTime* RemoveSelfDelayTime::create(float duration) {
    return init_autorelease(new (std::nothrow) RemoveSelfDelayTime(), [&](RemoveSelfDelayTime* action) {
        return action->initWithDuration(duration);
    });
}

RemoveSelfDelayTime* RemoveSelfDelayTime::clone() const { return copyTag(RemoveSelfDelayTime::create(duration_)); }

RemoveSelfDelayTime* RemoveSelfDelayTime::reverse() const { return RemoveSelfDelayTime::create(duration_); }

void RemoveSelfDelayTime::stop() {
    // Both stay alive through the removal: clean-up drops this action and may drop the node.
    gfx::RefPtr<RemoveSelfDelayTime> self(this);
    gfx::RefPtr<gfx::Node> target(target_);
    if (target) target->removeFromParentAndCleanup(true);
    gfx::DelayTime::stop();
}
