// @file The character token.
#include "ui/CCQ7CharacterToken.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>
#include <string>

#include "text/cUtil.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

// When no bounding box can be had the answer is a default size, which the callers' tests for
// positive width and height are there to catch before dividing.
gfx::Size boundsOf(CCQ7Sprite* sprite) {
    gfx::Rect rect;
    return sprite->aniGetBoundingRect(rect, true) ? rect.size : gfx::Size();
}

}  // namespace

CCQ7CharacterToken* CCQ7CharacterToken::simpleUI(const char* file, const char* multiScene) {
    return init_autorelease(new (std::nothrow) CCQ7CharacterToken(), [&](CCQ7CharacterToken* token) {
        return token->initWithMultiSceneOfFile(file, multiScene, true);
    });
}

CCQ7CharacterToken* CCQ7CharacterToken::createGameUI(const char* name, const char* multiScene) {
    if (!name) return nullptr;
    // The string must stay a named local, since `simpleUI` receives a pointer into it.
    const std::string file = CCQ7SpriteACT::GetFileNameByPreLoad(name);
    return simpleUI(file.c_str(), multiScene);
}

void CCQ7CharacterToken::addTokenSpr(CCQ7SpriteACT* sprite, bool repeat, bool fit) {
    CCQ7Layer* slot = getControlAsCCQ7Layer(m_childSlot ? "<_layer>token" : "<layer>token");
    // Returns before anything is removed, so a null sprite or a missing slot leaves the earlier
    // token in place.
    if (!sprite || !slot) return;
    gfx::Size reference = boundsOf(sprite);
    // When the scene has this control, its size replaces the sprite's own bounds as the reference,
    // so sprites with different bounds get the same scale.
    if (gfx::Node* base = getControl("<layer>baseTokenSize")) reference = base->getContentSize();
    // Removed before the new child is added, so the slot holds one child with this tag. `m_token`
    // still retains the old sprite until it is reassigned below.
    slot->removeChildByTag(kTokenTag, true);
    const gfx::Size& size = slot->getContentSize();
    if (fit && reference.width > 0.0f && reference.height > 0.0f) {
        // The smaller ratio keeps the whole reference inside the slot. A 100x80 slot with a
        // 200x100 reference gives min(0.5, 0.8) = 0.5, and a sprite at height 30 moves to 15 so
        // that its offset shrinks with it.
        const float factor = std::min(size.width / reference.width, size.height / reference.height);
        sprite->setScale(factor);
        sprite->setPositionY(sprite->getPositionY() * factor);
    }
    // Only x is centred; y stays as the sprite brought it, apart from the scaling above.
    sprite->setPositionX(size.width / 2.0f);
    slot->addChild(sprite, 0, kTokenTag);
    sprite->aniSetPlayLoop(repeat);
    sprite->playAnimation();
    m_token = sprite;
}

void CCQ7CharacterToken::addPropSpr(CCQ7Sprite* sprite) {
    CCQ7Layer* slot = getControlAsCCQ7Layer(m_childSlot ? "<_layer>prop" : "<layer>prop");
    if (!sprite || !slot) return;
    slot->removeChildByTag(kPropTag, true);
    const gfx::Size& size = slot->getContentSize();
    // Centred without any scaling, unlike the token and the emblem.
    sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    slot->addChild(sprite, 0, kPropTag);
    m_prop = sprite;
}

void CCQ7CharacterToken::addEmblemSpr(CCQ7Sprite* sprite) {
    // The emblem has one slot name; the child-slot flag plays no part here.
    CCQ7Layer* slot = getControlAsCCQ7Layer("<layer>emblem");
    if (!sprite || !slot) return;
    slot->removeChildByTag(kEmblemTag, true);
    const gfx::Size& size = slot->getContentSize();
    const gfx::Size bounds = boundsOf(sprite);
    if (bounds.width > 0.0f && bounds.height > 0.0f) {
        sprite->setScale(std::min(size.width / bounds.width, size.height / bounds.height));
    }
    sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    slot->addChild(sprite, 0, kEmblemTag);
    cUtil::playSpriteAnimationToLoop(nullptr, sprite);
    m_emblem = sprite;
}

void CCQ7CharacterToken::ClearChild() {
    // Detaching comes before the resets because the list holds raw pointers, and the members'
    // references keep the sprites alive meanwhile.
    for (gfx::Node* sprite : {static_cast<gfx::Node*>(m_token.get()), static_cast<gfx::Node*>(m_prop.get()),
                              static_cast<gfx::Node*>(m_emblem.get())}) {
        if (sprite) sprite->removeFromParentAndCleanup(true);
    }
    m_token.reset();
    m_prop.reset();
    m_emblem.reset();
}

void CCQ7CharacterToken::setOpacityChild(unsigned char opacity) {
    if (m_token) m_token->setOpacity(opacity);
    if (m_prop) m_prop->setOpacity(opacity);
    if (m_emblem) m_emblem->setOpacity(opacity);
}

// The bits combine: a set of 5 stops the prop (1) and the emblem (4) and leaves the token running.
// Sprites not set are skipped.
void CCQ7CharacterToken::allStopActionChild(int set) {
    if ((set & kActionToToken) && m_token) m_token->stopAllActions();
    if ((set & kActionToProp) && m_prop) m_prop->stopAllActions();
    if ((set & kActionToEmblem) && m_emblem) m_emblem->stopAllActions();
}

void CCQ7CharacterToken::runActionChild(gfx::Action* action, int set) {
    // Each sprite gets its own copy because one action object drives one target at a time.
    if ((set & kActionToToken) && m_token) cUtil::runCopyAction(action, m_token.get(), false);
    if ((set & kActionToProp) && m_prop) cUtil::runCopyAction(action, m_prop.get(), false);
    if ((set & kActionToEmblem) && m_emblem) cUtil::runCopyAction(action, m_emblem.get(), false);
}
