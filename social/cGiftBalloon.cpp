// @file The small hint balloon of the mailbox feature.
#include "social/cGiftBalloon.h"

#include <new>

#include "core/cGlobal.h"
#include "ui/Q7String.h"

// Builds a hint balloon and keeps at most one per host node, using a fixed child tag to find it
// again. The level is checked on each show call, so a balloon still open when the player reaches
// the limit is removed by the next call.
bool cGiftBalloon::initBalloon() {
    if (!initWithMultiSceneOfFile("spr/lobby.q7spr", "gift_balloon", false, 0)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(false, false);
    if (gfx::Node* cap = getControl("<layer>00")) setMaxPopupSizeWithLayer(cap);
    setResizeDiretion(7);
    setTailDirection(0);
    setTextAndResize(Q7String(getBodyText().c_str()), nullptr);
    return true;
}

cGiftBalloon* cGiftBalloon::showWithNode(gfx::Node* node) {
    if (!node) return nullptr;
    if (cSingleton<cGlobal>::sharedClass()->GetMyLevel() >= kMaxLevel) {
        closeWithNode(node);
        return nullptr;
    }
    // A null result here means a balloon is already up, not that creation failed, so repeated
    // calls neither stack balloons nor shift the first one.
    if (node->getChildByTag(kTag)) return nullptr;
    auto* balloon = gfx::init_autorelease(new (std::nothrow) cGiftBalloon(), [](cGiftBalloon* made) { return made->initBalloon(); });
    if (!balloon) return nullptr;
    node->addChild(balloon, 0, kTag);
    balloon->setPosition(balloon->getPosition() + gfx::Vec2(16, 18));
    return balloon;
}

void cGiftBalloon::closeWithNode(gfx::Node* node) {
    if (node) node->removeChildByTag(kTag, true);
}
