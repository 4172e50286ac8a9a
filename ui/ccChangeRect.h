// @file The zoom action of a punched node's hole: the rectangle scaled about its centre.
#pragma once

#include "host/engine/Action.h"
#include "host/engine/Types.h"

/// Scales a punched node's hole rectangle about its own centre from a start to an end scale.
///
/// Each update sets `setPunchedRect(calqRect(s))` with s = start + (end - start) x t.
///
/// Points of attention:
/// - Only a `CCQ7PunchedNode` target is driven; any other makes this a plain delay.
/// - `clone` keeps the values; `reverse` swaps the two scales.
class ccChangeRect : public gfx::ActionInterval {
public:
    static ccChangeRect* create(float duration, float startScale, float endScale, const gfx::Rect& rect);
    bool initWithTarget(float duration, float startScale, float endScale, const gfx::Rect& rect);

    ccChangeRect* clone() const override;
    ccChangeRect* reverse() const override;
    void update(float t) override;

    /// The stored rectangle (x, y, w, h) scaled by `scale` about its centre:
    /// (x + w/2 - w s/2, y + h/2 - h s/2, w s, h s).
    gfx::Rect calqRect(float scale) const;

    ccChangeRect() = default;

protected:
    float m_startScale = 1.0f;  ///< scale at t = 0
    float m_endScale = 1.0f;    ///< scale at t = 1
    float m_diffScale = 0.0f;   ///< end - start
    gfx::Rect m_rect;           ///< the hole at scale 1
};
