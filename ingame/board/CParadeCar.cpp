// @file The parade car: creation, the drive with its corner shifts, the depth re-order and the animation chain.
#include "ingame/board/CParadeCar.h"

#include <cstdio>
#include <new>

#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

constexpr const char* kCarFile = "spr/GameEffectParadecar.q7spr";
constexpr float kDriveSeconds = 2.0f;

// Turns a board index into its block; a negative index, one past the end or an empty board gives
// null, so callers test the result.
CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}

/// The four corners of a 32-block board.
bool isCorner(int block) { return block == 0 || block == 8 || block == 16 || block == 24; }

}  // namespace

CParadeCar* CParadeCar::node() {
    return gfx::init_autorelease(new (std::nothrow) CParadeCar(), [&](CParadeCar* car) { return car->init(); });
}

// The extra retain keeps the autoreleased car alive while it is set up. After the release the
// autorelease pool still holds it, so the caller must add it to a parent or retain it; a car whose
// setup fails is left to the pool.
CParadeCar* CParadeCar::createParadeCar(int block) {
    CParadeCar* car = node();
    if (!car) return nullptr;
    car->retain();
    const bool ok = car->initParadeCar(block);
    car->release();
    return ok ? car : nullptr;
}

bool CParadeCar::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(m_designSize);
    changeState(0);
    setPosition(gfx::Vec2(0, 0));
    m_nRgnNum = 0;
    return true;
}

// Fails before changing anything when the block does not exist. A sprite that can't be loaded is
// not a failure: the car is still created, and move and playCar then return early.
bool CParadeCar::initParadeCar(int block) {
    CObjectBlock* at = blockAt(block);
    if (!at) return false;
    setIsRelativeAnchorPoint(true);
    setAnchorPoint(gfx::Vec2(0, 0));
    scheduleUpdate();
    m_nRgnNum = block;
    char scene[32];
    std::snprintf(scene, sizeof(scene), "breath_%d", at->getSide());
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kCarFile, scene)) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        // Only one-shot scenes end; the sprite is the car's child and never outlives it.
        sprite->setPlayEndCallback([this](CCQ7Sprite*) { changeAni(); });
        addChild(sprite, 8, kCarSpriteTag);
    }
    setPosition(at->getBlockCenterByBoard(true));
    return true;
}

int CParadeCar::OnMessage(defaulTel*, int messageId, CMessengerObject*) {
    return messageId >= 31 && messageId <= 33 ? 1 : 0;
}

CCQ7SpriteACT* CParadeCar::getCarSprite() const {
    return dynamic_cast<CCQ7SpriteACT*>(getChildByTag(kCarSpriteTag));
}

int CParadeCar::sideOfBlock() const {
    const CObjectBlock* at = blockAt(m_nRgnNum);
    return at ? at->getSide() : 0;
}

// Nudges the stop point at the corners only: a block 8 centred at (400, 100) gives (370, 105). An
// index without a block starts from (0, 0).
gfx::Vec2 CParadeCar::destinationOf(int block) {
    const CObjectBlock* at = blockAt(block);
    gfx::Vec2 p = at ? at->getBlockCenterByBoard(true) : gfx::Vec2(0, 0);
    switch (block) {
        case 0: p.y -= 10; break;
        case 8: p.x -= 30; p.y += 5; break;
        case 16: p.y += 20; break;
        case 24: p.x += 20; p.y += 10; break;
        default: break;
    }
    return p;
}

// Joins prefix and side into the scene name, so "stop_" and 2 play "stop_2". Pass loop as false
// for a scene that must lead on to changeAni, since a looping one never reports its end.
void CParadeCar::playCar(const char* prefix, int side, bool loop) {
    CCQ7SpriteACT* sprite = getCarSprite();
    if (!sprite) return;
    char scene[32];
    std::snprintf(scene, sizeof(scene), "%s%d", prefix, side);
    sprite->setMultiSceneWithName(scene, false);
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
}

void CParadeCar::move(int target) {
    CObjectBlock* leaving = blockAt(m_nRgnNum);
    CCQ7SpriteACT* sprite = getCarSprite();
    if (!leaving || !sprite) return;
    leaving->UpdateBombOpacity(false);
    char scene[32];
    std::snprintf(scene, sizeof(scene), "go_%d", leaving->getSide());
    sprite->setMultiSceneWithName(scene, false);
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();

    const gfx::Vec2 p = destinationOf(target);
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int half = map ? static_cast<int>(map->iBlockNum) / 2 : 0;
    // Going forward into the second half of the board, the car takes its new depth before driving.
    // With 32 blocks half is 16, so 14 to 20 reorders now, while 4 to 10 or 20 to 4 waits for
    // calcZOrder on arrival.
    if (target > m_nRgnNum && target > half) {
        if (CObjectBlock* ahead = blockAt(target))
            if (getParent()) getParent()->reorderChild(this, ahead->getDepthBase() + 4);
    }
    // Set before the drive starts because calcZOrder and moveEnd read it on arrival; the block
    // being left was fetched above, while the old index was still in place.
    m_nRgnNum = target;
    // Drops a drive still under way along with its arrival callbacks, so only the newest target
    // gets a moveEnd.
    stopAllActions();
    runAction(gfx::Sequence::create(
        gfx::EaseExponentialInOut::create(gfx::MoveTo::create(kDriveSeconds, p)),
        gfx::CallFunc::create([this] { calcZOrder(); }), gfx::CallFunc::create([this] { moveEnd(); }), nullptr));
}

void CParadeCar::calcZOrder() {
    CObjectBlock* at = blockAt(m_nRgnNum);
    if (at && getParent()) getParent()->reorderChild(this, at->getDepthBase() + 4);
}

// Starts the arrival chain, which changeAni continues: a corner plays change_, stop_, then
// breath_, and other blocks begin at stop_. m_nAniState names the step that follows the scene now
// playing.
void CParadeCar::moveEnd() {
    const int s = sideOfBlock();
    if (!isCorner(m_nRgnNum)) {
        m_nAniState = kBreath;
        playCar("stop_", s, false);
    } else {
        m_nAniState = kCornerTurn;
        // The turn scene is numbered by the side before the corner's own, wrapping round: side 1
        // plays "change_0" and side 0 plays "change_3".
        playCar("change_", s == 0 ? 3 : s - 1, false);
    }
    if (CObjectBlock* covered = blockAt(m_nRgnNum)) covered->UpdateBombOpacity(true);
}

void CParadeCar::changeAni() {
    const int s = sideOfBlock();
    switch (m_nAniState) {
        case kCornerTurn:
            m_nAniState = kBreath;
            playCar("stop_", s, false);
            break;
        case kRequestTurn:
            m_nAniState = kBreath;
            playCar("change_", s == 0 ? 3 : s - 1, false);
            break;
        // The state stays kBreath, and the chain rests here because this scene loops until the
        // next move replaces it.
        case kBreath:
            playCar("breath_", s, true);
            break;
        default:
            break;
    }
}
