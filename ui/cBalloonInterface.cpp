// @file Where balloons are shown: inside a node or on the current scene.
#include "ui/cBalloonInterface.h"

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/Layer.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Places a balloon's node inside a given parent or on the current scene, and removes it again by
// tag. The show methods share one order: check the node and its holder, hold a reference, remove
// the holder's child with the same tag, then tag and add the node. The scene is looked up anew on
// each call, so a close acts on the scene that is current then, not on the one the balloon was
// shown on.
cSceneBase* currentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

}  // namespace

void cBalloonInterface::showToNode(gfx::Node* parent, int tag) {
    gfx::Node* node = getNode();
    if (!parent || !node) return;
    // The node may itself be the child removed below; this reference keeps it alive until the
    // parent holds it again.
    gfx::RefPtr<gfx::Node> keep(node);
    if (tag > 0) {
        parent->removeChildByTag(tag, true);
        node->setTag(tag);
    }
    parent->addChild(node, kZOrderInNode);
}

void cBalloonInterface::closeToNode(gfx::Node* parent, int tag) {
    if (parent && tag > 0) parent->removeChildByTag(tag, true);
}

void cBalloonInterface::showToScene(gfx::Node* anchor, int tag) {
    gfx::Node* node = getNode();
    cSceneBase* scene = currentScene();
    if (!dynamic_cast<gfx::Layer*>(node) || !scene) return;
    gfx::RefPtr<gfx::Node> keep(node);
    if (tag > 0) scene->removeChildByTag(tag, true);
    if (anchor) node->setPosition(anchor->convertToWorldSpace(gfx::Vec2()));
    if (tag > 0) node->setTag(tag);
    scene->addChild(node, kZOrderOnScene);
}

void cBalloonInterface::showToScene(gfx::Node* anchor, int tag, int side) {
    gfx::Node* node = getNode();
    cSceneBase* scene = currentScene();
    if (!dynamic_cast<gfx::Layer*>(node) || !scene) return;
    gfx::RefPtr<gfx::Node> keep(node);
    if (tag > 0) scene->removeChildByTag(tag, true);
    gfx::Vec2 point;
    if (anchor) {
        // The anchor's position is given in its parent's space, so the parent converts it to world
        // space; an anchor without a parent falls back to its own origin.
        point = anchor->getParent() ? anchor->getParent()->convertToWorldSpace(anchor->getPosition())
                                    : anchor->convertToWorldSpace(gfx::Vec2());
        // Stays zero for an anchor that is neither a menu item sprite nor a layer, so the side
        // then moves nothing.
        gfx::Rect rect;
        if (dynamic_cast<CCQ7MenuItemSprite*>(anchor)) {
            rect = anchor->getBoundingBox();
        } else if (dynamic_cast<CCQ7Layer*>(anchor)) {
            rect = anchor->getBoundingBox();
            // A layer's point moves by half its size; a menu item's point is left as it is.
            point.x += rect.size.width / 2.0f;
            point.y += rect.size.height / 2.0f;
        }
        if (side == eDirection4_Up) point.y += rect.origin.y + rect.size.height;
    }
    if (auto* simple = dynamic_cast<cSimpleBalloon*>(node)) {
        if (gfx::Node* root = simple->getUINode()) root->setPosition(point);
    }
    if (tag > 0) node->setTag(tag);
    scene->addChild(node, kZOrderOnScene);
}

void cBalloonInterface::closeToScene(int tag) {
    if (cSceneBase* scene = currentScene()) scene->removeChildByTag(tag, true);
}
