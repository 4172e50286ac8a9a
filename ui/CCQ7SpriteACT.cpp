// @file The effect sprite: creation, chaining to a next effect, self-removal and player-colour tracks.
#include "ui/CCQ7SpriteACT.h"

#include <new>

#include "host/render/Q7XSprAni.h"

namespace {

/// The player colour table (RGB by colour number).
constexpr unsigned char kPlayerColours[CCQ7SpriteACT::kPlayerColourCount][3] = {
    {230, 66, 49}, {60, 180, 255}, {255, 215, 0}, {118, 219, 49}, {245, 95, 210}, {70, 255, 255},
};

}  // namespace

CCQ7SpriteACT::CCQ7SpriteACT() { setPlayEndTarget(this, &CCQ7SpriteACT::OnAniEnd); }

CCQ7SpriteACT* CCQ7SpriteACT::spriteWithFile(const char* file) {
    if (!file) return nullptr;
    CCQ7SpriteACT* sprite = new (std::nothrow) CCQ7SpriteACT();
    return gfx::autoreleaseIfOk(sprite, sprite && sprite->initWithFile(GetFileNameByMap(file).c_str()));
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteSceneWithFile(const char* file, const char* scene) {
    CCQ7SpriteACT* sprite = new (std::nothrow) CCQ7SpriteACT();
    return gfx::autoreleaseIfOk(sprite,
                                sprite && sprite->initWithFile(file) && sprite->setSceneWithName(scene, false));
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    CCQ7SpriteACT* sprite = new (std::nothrow) CCQ7SpriteACT();
    return gfx::autoreleaseIfOk(sprite,
                                sprite && sprite->initWithFile(file) && sprite->setMultiSceneWithName(multiScene, false));
}

void CCQ7SpriteACT::addNextSpr(CCQ7SpriteACT* next, CCQ7SpriteACT** slot) {
    if (!next) return;
    m_pNextSpr = next;
    m_ppNextSlot = slot;
    next->setVisible(false);
    next->stopAnimation();
    next->setPosition(getPosition());
    addChild(next);
}

bool CCQ7SpriteACT::setTrackColor(const char* track, int colour) {
    if (colour < 0 || colour >= kPlayerColourCount || !track) return false;
    XOverrideInfo* info = aniGetOverrideTrackInfo(aniGetTrackNo(track));
    if (!info) return false;
    info->flags |= XOVERRIDE_COLOR;
    info->color = Q7ColorB(kPlayerColours[colour][0], kPlayerColours[colour][1], kPlayerColours[colour][2], 255);
    return true;
}

void CCQ7SpriteACT::OnAniEnd(CCQ7Sprite* sprite) {
    (void)sprite;
    if (!m_bVolatilize) return;
    if (CCQ7SpriteACT* next = m_pNextSpr) {
        m_pNextSpr = nullptr;
        if (next->getParent() != this) return;  // taken elsewhere: this sprite stays
        if (gfx::Node* parent = getParent()) {
            next->retain();
            removeChild(next, false);
            parent->addChild(next, getLocalZOrder(), getTag());
            next->setVisible(true);
            next->setPosition(getPosition());
            next->playAnimation();
            if (m_ppNextSlot) *m_ppNextSlot = next;
            next->release();
        }
    }
    m_bRemoveNow = true;
    runScheduler();  // a sprite that stopped at its end still gets the update that removes it
}

void CCQ7SpriteACT::update(float dt) {
    CCQ7Sprite::update(dt);
    if (m_bRemoveNow) {
        m_bRemoveNow = false;
        removeFromParentAndCleanup(true);
    }
}
