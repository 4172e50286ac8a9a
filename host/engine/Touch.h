// @file One touch: id and locations in world (GL) and view coordinates.
#pragma once

#include "host/engine/Ref.h"
#include "host/engine/Types.h"

namespace gfx {

/// A finger on the screen, from began to ended or cancelled.
///
/// Points of attention:
/// - `getLocation`, `getPreviousLocation`, `getStartLocation` are world points with a
///   bottom-left origin; `getLocationInView` is the frame pixel point as it arrived
///   (top-left origin).
/// - Listeners track touches by id: a synthetic touch with the id of a live one
///   reaches the listeners tracking that live touch.
class Touch : public Ref {
public:
    Touch() = default;

    /// Sets id and location; the first call also sets start and previous locations.
    void setTouchInfo(int id, float worldX, float worldY);
    /// As above, also recording the view point it came from.
    void setTouchInfo(int id, float worldX, float worldY, float viewX, float viewY);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }

private:
    int id_ = 0;              ///< platform pointer id
    Vec2 location_;           ///< current, world
    Vec2 previous_;           ///< before the last move, world
    Vec2 start_;              ///< at began, world
    Vec2 view_;               ///< current, frame pixels (top-left)
    Vec2 previousView_;       ///< before the last move, frame pixels
    bool started_ = false;    ///< start_ set
};

}  // namespace gfx
