// @file The sprite manager: call-back targets for action sequences that change a node.
#include "ui/CSpriteManager.h"

#include "core/cCallTrace.h"
#include "host/engine/Node.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7Sprite_Data.h"

// Offers small node operations that an action sequence can run as callbacks on its own node. Each
// method first tests the node or its type, then acts at once, so a callback bound to an unsuitable
// node has no effect. The calls share nothing and may come in any order.
CSpriteManager::CSpriteManager() = default;

CSpriteManager::~CSpriteManager() { cCallTrace::record("~CSpriteManager"); }

void CSpriteManager::DotoRemoveFromParent(gfx::Node* node)
{
    if (node == nullptr) return;
    // Removal may release the last reference to the node, so nothing may touch it after this call.
    node->removeFromParentAndCleanup(true);
}

void CSpriteManager::DotoSetVisibleTrue(gfx::Node* node)
{
    if (node == nullptr) return;
    node->setVisible(true);
}

void CSpriteManager::DotoSetVisibleFalse(gfx::Node* node)
{
    if (node == nullptr) return;
    node->setVisible(false);
}

void CSpriteManager::DotoSetDataVisibleTrue(gfx::Node* node)
{
    // The cast also yields null for a null node, so one test covers both. The holder's own
    // visibility stays as it is.
    auto* holder = dynamic_cast<CCQ7Sprite_Data<gfx::Node*>*>(node);
    if (holder == nullptr || holder->getData() == nullptr) return;
    holder->getData()->setVisible(true);
}

void CSpriteManager::DotoPlayAnimation(gfx::Node* node)
{
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(node)) sprite->playAnimation();
}

void CSpriteManager::DotoStopAnimation(gfx::Node* node)
{
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(node)) sprite->stopAnimation();
}
