// @file The flight of a spent puzzle piece.
#include "progress/cPuzzleUseEffect.h"
#include "ui/create_func.h"

#include <cstdio>
#include <new>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "progress/cPuzzleGame.h"
#include "text/RandomValue.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Flies a sprite along a random curve from one point to another on the current scene's popup
// layer, dropping short trail animations behind it, and then tells the game that the flight ended.
// One action sequence drives it all: a delay, StartEffect, the flight, showFinishEffect, a second
// delay and didFinishAnimation. The game is retained from initSpr until it has been told or the
// effect is destroyed.
constexpr const char* kFile = "spr/gift.q7spr";
constexpr const char* kUpdateKey = "cPuzzleUseEffect::UpdateTime";

cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

/// A coordinate moved by a random whole amount within 200.
float Jitter(float v) { return static_cast<float>(GetRandomValue(static_cast<int>(v - 200), static_cast<int>(v + 200))); }

}  // namespace

cPuzzleUseEffect::~cPuzzleUseEffect() {
    unschedule(kUpdateKey);
    // Still set when the effect is destroyed before its end; didFinishAnimation clears it, so the
    // reference is not released twice.
    if (m_game) m_game->release();
}

// Returns null when there is no popup layer or the node cannot be made, and then no end call
// reaches the game. The layer owns the effect, so the caller must not release it.
cPuzzleUseEffect* cPuzzleUseEffect::show(const gfx::Vec2& from, const gfx::Vec2& to, cPuzzleGame* game) {
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return nullptr;
    cPuzzleUseEffect* effect = init_autorelease(new (std::nothrow) cPuzzleUseEffect(),
                                                [](cPuzzleUseEffect* made) { return made->gfx::Node::init(); });
    if (!effect) return nullptr;
    layer->addChild(effect, kZOrder, kTag);
    effect->initSpr(from, to, game);
    return effect;
}

bool cPuzzleUseEffect::isShowed() {
    cUiPopupLayer* layer = PopupLayer();
    // The cast makes sure that another kind of node under the same tag does not count.
    return layer && dynamic_cast<cPuzzleUseEffect*>(layer->getChildByTag(kTag));
}

void cPuzzleUseEffect::initSpr(const gfx::Vec2& from, const gfx::Vec2& to, cPuzzleGame* game) {
    m_from = from;
    m_to = to;
    if (game != m_game) {
        // The new game is retained before the old one is released, and the same game is skipped so
        // its count does not grow.
        if (game) game->retain();
        if (m_game) m_game->release();
        m_game = game;
    }
    // Hidden until StartEffect, so the sprite does not sit at the start point during the first
    // delay.
    setVisible(false);
    m_fly = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "eft_fly");
    gfx::Node* mover = m_fly;
    if (!mover) {
        // Without the sprite the flight still runs on an empty node, so the board is told it ended.
        mover = gfx::Node::create();
        if (!mover) return;
    }
    mover->setPosition(from);
    addChild(mover, 10);
    if (m_fly) m_fly->playAnimation();
    // The span points from the target back to the start, so 0.8 lies near the start and 0.3 near
    // the target. From (0, 0) to (1000, 500) the control points are (200, 100) and (700, 350); the
    // random shift then puts the first x between 0 and 400.
    const gfx::Vec2 span = from - to;
    gfx::BezierConfig path;
    path.endPosition = to;
    path.controlPoint_1 = to + span * 0.8f;
    path.controlPoint_2 = to + span * 0.3f;
    path.controlPoint_1 = gfx::Vec2(Jitter(path.controlPoint_1.x), Jitter(path.controlPoint_1.y));
    path.controlPoint_2 = gfx::Vec2(Jitter(path.controlPoint_2.x), Jitter(path.controlPoint_2.y));
    mover->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(kStartDelay), gfx::CallFunc::create([this] { StartEffect(); }),
        gfx::EaseIn::create(gfx::BezierTo::create(kFlightTime, path), kEaseRate),
        gfx::CallFunc::create([this] { showFinishEffect(); }), gfx::DelayTime::create(kEndDelay),
        gfx::CallFunc::create([this] { didFinishAnimation(); })));
}

void cPuzzleUseEffect::StartEffect() {
    // The key must be the one that showFinishEffect and the destructor unschedule, or trails would
    // go on after the flight.
    schedule([this](float dt) { UpdateTime(dt); }, kUpdateKey);
    setVisible(true);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kFlySound, false);
}

void cPuzzleUseEffect::UpdateTime(float) {
    if (!m_fly) return;
    char scene[24];
    std::snprintf(scene, sizeof scene, "eft_move_%d", GetRandomValue(1, 6));
    CCQ7Sprite* trail = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene);
    if (!trail) return;
    // The trail is a sibling of the flying sprite, so the position can be copied directly, and the
    // trail stays where it was dropped.
    trail->setPosition(m_fly->getPosition());
    addChild(trail, 0);
    trail->playAnimation();
    trail->runAction(gfx::Sequence::create(gfx::DelayTime::create(trail->getMultiSceneLength(scene)),
                                           gfx::RemoveSelf::create(true)));
}

void cPuzzleUseEffect::showFinishEffect() {
    if (m_fly) m_fly->setVisible(false);
    // Stops new trails; those already dropped can keep playing during the end delay.
    unschedule(kUpdateKey);
}

void cPuzzleUseEffect::didFinishAnimation() {
    // Removal from the parent may drop the last reference, so this one keeps the object alive
    // until the method is done.
    retain();
    if (m_game) {
        cPuzzleGame* game = m_game;
        // Cleared before the callback, so the destructor cannot release the game again. The effect
        // is still attached to its layer while the game is told.
        m_game = nullptr;
        game->didFinishUseAnimation();
        game->release();
    }
    removeFromParentAndCleanup(true);
    release();
}
