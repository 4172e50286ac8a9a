// @file One touch.
#include "host/engine/Touch.h"

namespace gfx {

// Shifts the current location into the previous one on each update; on the first call both equal
// the new point, so the delta is zero.
void Touch::setTouchInfo(int id, float worldX, float worldY) {
    id_ = id;
    previous_ = started_ ? location_ : Vec2(worldX, worldY);
    location_ = Vec2(worldX, worldY);
    if (!started_) {
        start_ = location_;
        started_ = true;
    }
}

void Touch::setTouchInfo(int id, float worldX, float worldY, float viewX, float viewY) {
    // Must come before the delegated call, which sets started_.
    previousView_ = started_ ? view_ : Vec2(viewX, viewY);
    view_ = Vec2(viewX, viewY);
    setTouchInfo(id, worldX, worldY);
}

}  // namespace gfx
