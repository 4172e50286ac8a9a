// @file The scene.
#include "host/engine/Scene.h"

#include "host/engine/Director.h"

namespace gfx {

// Builds a root node whose anchor is set at construction and whose size comes from the director
// during init.
Scene::Scene() {
    ignoreAnchor_ = true;
    anchorPoint_ = Vec2::ANCHOR_MIDDLE;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getLogicalWindowSize());
    return true;
}

}  // namespace gfx
