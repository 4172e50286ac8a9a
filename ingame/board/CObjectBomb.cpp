// @file A story bomb on a block.
#include "ingame/board/CObjectBomb.h"

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7RecurseActions.h"

namespace {

constexpr const char* kBombFile = "spr/specialstage_bomb.q7spr";

// Null as soon as the game data, its scene or the map process is missing, so the caller must test
// it.
cMapBase* controller() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

}  // namespace

bool CObjectBomb::init(int blockIndex) {
    if (!CStateMachine::init()) return false;
    if (!activityFromMultiScene(kBombFile, "bombObj")) return false;
    m_nBlockIndex = blockIndex;
    m_pCurrent.reset();
    const float t = changeActivitySprite("activity_In", false);
    // The idle loop is delayed by the entry's length: 1.25 s becomes 1250 ms. If there is no entry
    // sprite the length is 0 and the loop starts at once.
    BOMB_ACTIVITY_IDLE(static_cast<int>(t * 1000.0f), this);
    return true;
}

int CObjectBomb::OnMessage(defaulTel*, int messageId, CMessengerObject* sender) {
    switch (messageId) {
        // The delayed message comes back with delay 0, so the method acts now instead of queueing
        // itself again.
        case TELEGRAM::BOMB_ACTIVITY_IDLE: BOMB_ACTIVITY_IDLE(0, sender); return true;
        case TELEGRAM::BOMB_ACTIVITY_IN: BOMB_ACTIVITY_IN(0, sender); return true;
        case TELEGRAM::BOMB_ACTIVITY_OUT: BOMB_ACTIVITY_OUT(0, sender); return true;
        default: return false;
    }
}

void CObjectBomb::BOMB_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender) {
    // With a delay the method only posts its own telegram to this bomb; BOMB_ACTIVITY_IN and
    // BOMB_ACTIVITY_OUT follow the same pattern.
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this, TELEGRAM::BOMB_ACTIVITY_IDLE);
        return;
    }
    changeActivitySprite("activity_Idle", true);
}

void CObjectBomb::BOMB_ACTIVITY_IN(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this, TELEGRAM::BOMB_ACTIVITY_IN);
        return;
    }
    changeActivitySprite("activity_In", false);
}

void CObjectBomb::BOMB_ACTIVITY_OUT(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this, TELEGRAM::BOMB_ACTIVITY_OUT);
        return;
    }
    const float t = changeActivitySprite("activity_Out", false);
    if (m_pCurrent) m_pCurrent->timeToSayGoodbye(t);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(t + 0.1f), gfx::RemoveSelf::create(true), nullptr));
    // Sent with the animation's length as delay, which falls before the bomb's removal 0.1 s
    // later.
    if (cMapBase* map = controller()) map->NET_STORY_EFFECT_SKIP(static_cast<int>(t * 1000.0f), this, 128, true, false);
}

float CObjectBomb::changeActivitySprite(const char* activity, bool loop) {
    CCQ7SpriteACT* sprite = getActivitySpr(activity);
    // An unknown activity leaves the current sprite on show, and the length 0 makes callers go on
    // without waiting.
    if (!sprite) return 0.0f;
    // The old sprite must leave the bomb before m_pCurrent is overwritten, or it would remain a
    // child with nothing here pointing to it.
    if (m_pCurrent) m_pCurrent->removeFromParent();
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    m_pCurrent = sprite;
    addChild(sprite, 0, 0);
    UpdateBombStateMsg((sprite->getMultiSceneName() + "_msg").c_str());
    return sprite->aniGetLength();
}

void CObjectBomb::UpdateBombStateMsg(const char* scene) {
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(kBombFile, scene);
    if (!layer) return;
    layer->setIsTouchEnabled(false);
    layer->adjustUINodeToPivot(false);
    layer->setVolatilize(true);
    // Without the "msg" effect or a valid block the layer is still shown, only without a position
    // set here.
    const _stateSprite* at = getEffect("msg", "effectStart");
    const CObjectBlock* block =
        m_nBlockIndex >= 0 && m_nBlockIndex < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[m_nBlockIndex] : nullptr;
    if (at && block) {
        // Block centre plus effect origin, moved by half the effect's size right and down. Origin
        // (10, 80), size 40 by 20 and centre (300, 200) give (330, 270).
        gfx::Vec2 p = at->rect.origin + block->getBlockCenterByBoard(false) +
                      gfx::Vec2(at->rect.size.width / 2.0f, -at->rect.size.height / 2.0f);
        // Keep the top inside the window (the window top in board space).
        if (g_pObjBoard) {
            const float top = g_pObjBoard
                                  ->convertToNodeSpace(gfx::Vec2(0.0f, gfx::Director::getInstance()->getWinSize().height))
                                  .y;
            const float height = layer->getContentSize().height;
            // With the window top at 700 and a height of 60, a y of 660 would reach 720 and is
            // lowered to 640.
            if (p.y + height > top) p.y = top - height;
        }
        layer->setPosition(p);
    }
    if (g_pAlarmBoard) g_pAlarmBoard->addChild(layer, 1);
}

void CObjectBomb::UpdateBombOpacity(bool dim) {
    runAction(CCQ7RecurseFadeTo::create(0.2f, dim ? 64 : 255, false));
}
