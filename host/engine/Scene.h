// @file The scene: the root node the director visits.
#pragma once

#include "host/engine/Node.h"

namespace gfx {

/// A root of the scene graph; the director holds the running one.
///
/// A scene has the logical window size, ignores its anchor point for position and
/// anchors at its middle.
class Scene : public Node {
public:
    GFX_CREATE_FUNC(Scene)
    static Scene* node() { return create(); }

    bool init() override;

protected:
    Scene();
};

}  // namespace gfx
