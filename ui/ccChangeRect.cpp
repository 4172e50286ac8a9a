// @file The zoom action of a punched node's hole: the rectangle scaled about its centre.
#include "ui/ccChangeRect.h"
#include "ui/create_func.h"

#include <new>

#include "ui/CCQ7PunchedNode.h"

// Animates the hole of a punched node by scaling a stored rectangle about its centre. The factory
// stores the scales and rectangle through initWithTarget, and update turns each progress value
// into a scale, passes it to calqRect and sets the result on the target.
ccChangeRect* ccChangeRect::create(float duration, float startScale, float endScale, const gfx::Rect& rect) {
    return init_autorelease(new (std::nothrow) ccChangeRect(), [&](ccChangeRect* action) {
        return action->initWithTarget(duration, startScale, endScale, rect);
    });
}

bool ccChangeRect::initWithTarget(float duration, float startScale, float endScale, const gfx::Rect& rect) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_startScale = startScale;
    m_endScale = endScale;
    m_diffScale = endScale - startScale;
    m_rect = rect;
    return true;
}

ccChangeRect* ccChangeRect::clone() const {
    return copyTag(ccChangeRect::create(duration_, m_startScale, m_endScale, m_rect));
}

ccChangeRect* ccChangeRect::reverse() const { return ccChangeRect::create(duration_, m_endScale, m_startScale, m_rect); }

// For the rectangle (10, 20, 100, 40) and scale 0.5, x is 10 + 50 - 25 = 35 and y is 20 + 20 - 10
// = 30, with size 50 by 20.
gfx::Rect ccChangeRect::calqRect(float scale) const {
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    return gfx::Rect(m_rect.origin.x + w / 2.0f - w * scale / 2.0f, m_rect.origin.y + h / 2.0f - h * scale / 2.0f,
                     w * scale, h * scale);
}

void ccChangeRect::update(float t) {
    auto* punched = dynamic_cast<CCQ7PunchedNode*>(target_);
    if (!punched) return;
    // Computed from the stored rectangle and not from the current hole, so rounding does not build
    // up. From scale 2 to 0.5, t = 0.5 gives 2 - 1.5 x 0.5 = 1.25.
    punched->setPunchedRect(calqRect(m_startScale + m_diffScale * t));
}
