// @file The token's telegram table and its operations: walk start, salary, activities, turn marks, state
// icons, balloons, stun bubble, skill effect, boss-raid alarms, bankruptcy and refresh.
#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/render/Q7XSprAni.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/PlayerTelegrams.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {
// Receives the token's telegrams and carries out its operations, from the start of a walk to state
// icons, balloons, the stun bubble, popups and bankruptcy. Most operations take a delay first:
// from 1 ms on they pack their arguments into a telegram addressed to the token itself and return.
// When it falls due, OnMessage unpacks it and calls the same operation with delay 0, which does
// the work. Operations share state with the walk, above all the current block, the pending salary,
// the bubble block and the tagged actions. RefreshPlayer drops what is running and rebuilds the
// token from the player's record.
constexpr float kAttackAlarmSeconds = 1.25f;


constexpr const char* kStateFile = "spr/GameEffectGkState.q7spr";
constexpr const char* kBubbleFile = "spr/GameEffectBoardLuckyitem.q7spr";
constexpr int kIconZ = 16;
// Tags of the two bubble halves. The closing animation takes over the same tags, so both opening
// and closing sprites are found by them.
constexpr int kBubbleFrontTag = 1001;
constexpr int kBubbleBackTag = 1002;
// Tag of the endless bobbing, by which it is replaced or stopped without touching the token's
// other actions.
constexpr int kBubbleMoveTag = 500;
// Balloons are created and deleted under this kind together with the seat's tag; the two calls
// have to agree or a balloon would stay up.
constexpr int kBalloonKind = 2048;
constexpr unsigned char kDimmedOpacity = 128;

// Indices into m_pStateIcon, one slot for each kind of icon.
enum IconKind { kRipOff = 0, kMoveReverse = 1, kMoveX2 = 2, kRocket = 3 };

CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}

/// Lowers an alarm popup on the board until its drawn box (its layout bound, placed by the pivot) ends at or
/// under the window top, taken in the board's space.
void keepUnderWindowTop(CCQ7UILayer* popup) {
    // With the top at 600, a popup at y 500 whose box reaches up to 120 sticks out by 20 and is
    // set to 480. A popup that fits keeps its place. The position has to be set before this is
    // called.
    float top = gfx::Director::getInstance()->getWinSize().height;
    if (g_pObjBoard) top = g_pObjBoard->convertToNodeSpace(gfx::Vec2(0.0f, top)).y;
    const gfx::Rect& box = popup->getUIRect();
    const float over = popup->getPositionY() + box.getMaxY() - top;
    if (over > 0.0f) popup->setPositionY(popup->getPositionY() - over);
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

/// Name-label colours by player colour.
const gfx::Color3B kNameColours[] = {{255, 145, 150}, {158, 200, 255}, {255, 230, 148},
                                     {148, 255, 148}, {255, 184, 228}, {144, 230, 255}};

// Gives null for a telegram of another type and for a null telegram; OnMessage then answers 0 and
// skips the operation.
template <class R>
R* telegramOf(defaulTel* telegram) {
    return dynamic_cast<R*>(telegram);
}

}  // namespace

// Sender and receiver differ in role: the receiver is this token, the sender is passed on as it
// came and is handed back to the operation when the telegram falls due.
void CObjectPlayer::postSelf(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId) {
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, messageId);
}

// Calls the operation that belongs to the message, with delay 0 so that it acts instead of posting
// itself again. Returns 1 when the operation was called, 0 for an unknown message or a telegram of
// the wrong type. A new delayed operation needs its case here, or its telegram has no effect.
int CObjectPlayer::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    switch (messageId) {
        case TELEGRAM::PLAYER_MOVE: {
            auto* t = telegramOf<stPLAYER_MOVE>(telegram);
            if (!t) return 0;
            PLAYER_MOVE(0, sender, t->iTargetBlock, t->bFast != 0, t->bBackward != 0, t->iLaps, t->iMoveKind);
            return 1;
        }
        case TELEGRAM::PLAYER_GATE_MOVE: {
            auto* t = telegramOf<stPLAYER_GATE_MOVE>(telegram);
            if (!t) return 0;
            PLAYER_GATE_MOVE(0, sender, t->iUnused, t->iGateEnd, t->iLaps);
            return 1;
        }
        case TELEGRAM::PLAYER_FORCEMOVE: {
            auto* t = telegramOf<stPLAYER_FORCEMOVE>(telegram);
            if (!t) return 0;
            PLAYER_FORCEMOVE(0, sender, t->iTargetBlock, t->iKind);
            return 1;
        }
        case TELEGRAM::PLAYER_ALARM: {
            auto* t = telegramOf<stPLAYER_ALARM>(telegram);
            if (!t) return 0;
            PLAYER_ALARM(0, sender, t->iAlarmId, t->iCloseMs);
            return 1;
        }
        case TELEGRAM::PLAYER_DELETE_ALARM: PLAYER_DELETE_ALARM(0, sender); return 1;
        case TELEGRAM::PLAYER_ISLAND_ALARM: {
            auto* t = telegramOf<stPLAYER_ISLAND_ALARM>(telegram);
            if (!t) return 0;
            PLAYER_ISLAND_ALARM(0, sender, t->iTurns);
            return 1;
        }
        case TELEGRAM::PLAYER_ESCAPE_ISLAND_ALARM: {
            auto* t = telegramOf<stPLAYER_ESCAPE_ISLAND_ALARM>(telegram);
            if (!t) return 0;
            PLAYER_ESCAPE_ISLAND_ALARM(0, sender, t->bEscaped != 0);
            return 1;
        }
        case TELEGRAM::PLAYER_DEACTIVE: PLAYER_DEACTIVE(0, sender, kDimmedOpacity); return 1;
        case TELEGRAM::PLAYER_ACTIVE: {
            auto* t = telegramOf<stPLAYER_ACTIVE>(telegram);
            if (!t) return 0;
            PLAYER_ACTIVE(0, sender, t->cOpacity);
            return 1;
        }
        case TELEGRAM::PLAYER_ADD_RIPOFF_PRICE_EFFECT: PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_DEL_RIPOFF_PRICE_EFFECT: PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_ADD_MOVE_REVERSE_EFFECT: PLAYER_ADD_MOVE_REVERSE_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_DEL_MOVE_REVERSE_EFFECT: PLAYER_DEL_MOVE_REVERSE_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_ADD_MOVEX2_EFFECT: PLAYER_ADD_MOVEX2_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_DEL_MOVEX2_EFFECT: PLAYER_DEL_MOVEX2_EFFECT(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_IDLE: PLAYER_ACTIVITY_IDLE(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_SUCCESS: PLAYER_ACTIVITY_SUCCESS(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_FAIL: PLAYER_ACTIVITY_FAIL(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_DICE: PLAYER_ACTIVITY_DICE(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_WIN: PLAYER_ACTIVITY_WIN(0, sender); return 1;
        case TELEGRAM::PLAYER_ACTIVITY_LOSE: PLAYER_ACTIVITY_LOSE(0, sender); return 1;
        case TELEGRAM::PLAYER_SHOWEFFECT_SKILLEVENT: {
            auto* t = telegramOf<stPLAYER_SKILLEVENT_MESSAGE>(telegram);
            if (!t) return 0;
            PLAYER_SHOWEFFECT_SKILLEVENT(0, sender, &t->params);
            return 1;
        }
        case TELEGRAM::PLAYER_ADVENTURE_LEVELUP_ALARM: {
            auto* t = telegramOf<stPLAYER_ADVENTURE_LEVELUP_ALARM>(telegram);
            if (!t) return 0;
            PLAYER_ADVENTURE_LEVELUP_ALARM(0, sender, t->iLevel, t->iGain);
            return 1;
        }
        case TELEGRAM::PLAYER_ATTACK_ALARM: {
            auto* t = telegramOf<stPLAYER_ATTACK_ALARM>(telegram);
            if (!t) return 0;
            PLAYER_ATTACK_ALARM(0, sender, t->iOld, t->iNew, t->bAnimate != 0);
            return 1;
        }
        case TELEGRAM::PLAYER_KITBROOK_HERMES_ICON: {
            auto* t = telegramOf<stPLAYER_KITBROOK_HERMES_ICON>(telegram);
            if (!t) return 0;
            PLAYER_KITBROOK_HERMES_ICON(0, sender, t->bRemove != 0);
            return 1;
        }
        case TELEGRAM::PLAYER_SET_BUBBLE_BONDAGE: {
            auto* t = telegramOf<stPLAYER_SET_BUBBLE_BONDAGE>(telegram);
            if (!t) return 0;
            PLAYER_SET_BUBBLE_BONDAGE(0, sender, t->iBlock);
            return 1;
        }
        case TELEGRAM::PLAYER_RELEASE_BUBBLE_BONDAGE: PLAYER_RELEASE_BUBBLE_BONDAGE(0, sender); return 1;
        case TELEGRAM::PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE: {
            // Shares the telegram type of PLAYER_SET_BUBBLE_BONDAGE, which has room for the
            // bUpDown flag; the message id tells the two apart.
            auto* t = telegramOf<stPLAYER_SET_BUBBLE_BONDAGE>(telegram);
            if (!t) return 0;
            PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE(0, sender, t->iBlock, t->bUpDown != 0);
            return 1;
        }
        case TELEGRAM::PLAYER_REFRESH: PLAYER_REFRESH(0, sender); return 1;
        case TELEGRAM::PLAYER_BANKRUPT: PLAYER_BANKRUPT(0, sender); return 1;
        case TELEGRAM::PLAYER_BANKRUPT_END: {
            auto* t = telegramOf<stPLAYER_BANKRUPT_END>(telegram);
            if (!t) return 0;
            PLAYER_BANKRUPT_END(0, sender, t->fFadeSeconds);
            return 1;
        }
        default: return 0;
    }
}

// --- walk start and salary ---

void CObjectPlayer::PLAYER_MOVE(int delayMs, CMessengerObject* sender, int block, bool fast, bool backwards, int laps,
                                int moveKind) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_MOVE();
        t->iTargetBlock = block;
        t->bFast = fast;
        t->bBackward = backwards;
        t->iLaps = laps;
        t->iMoveKind = moveKind;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_MOVE);
        return;
    }
    // A balloon is placed once, beside the token's position at that time, and would stay behind
    // when the token walks off.
    PLAYER_DELETE_ALARM(0, this);
    // Has to be set before move, which reads it while building the hops. moveEnd clears it, so
    // fast walking holds for one walk.
    m_bFastMove = fast;
    move(block, backwards, laps, moveKind);
    const CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->GetUseInGameScript() && g_pScriptSystem) g_pScriptSystem->StopProcess();
}

// Prepares the payment for a coming walk. It has to run before move, which copies the flag to
// decide on the pause at the start block; moving then shows the amount. The record is copied, so
// the caller need not keep it, and null changes nothing.
void CObjectPlayer::PLAYER_READY_SALARY_MONEY(CMessengerObject*, SScUserMoneyState* record) {
    if (!record) return;
    m_salaryRecord = *record;
    m_bSalaryPending = true;
}

// --- activities ---

void CObjectPlayer::PLAYER_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_IDLE);
        return;
    }
    // After the game has ended the token keeps its last pose; otherwise an idle telegram posted 3
    // s earlier by another activity would wipe out the win or lose picture.
    if (g_pObjBoard && g_pObjBoard->getGameEnd()) return;
    changeActivitySprite("activity_Idle", true);
}

void CObjectPlayer::PLAYER_ACTIVITY_SUCCESS(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_SUCCESS);
        return;
    }
    changeActivitySprite("activity_Success", false);
    // A bounce still running would go on changing the scale against the 1.2 set next.
    stopActionByTag(kActiveBounceTag);
    runAction(gfx::ScaleTo::create(0.02f, 1.2f));
    // Posted with a delay, so the success pose shows for 3 s before the token goes back to idle.
    PLAYER_ACTIVITY_IDLE(3000, this);
}

void CObjectPlayer::PLAYER_ACTIVITY_FAIL(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_FAIL);
        return;
    }
    changeActivitySprite("activity_Fai", false);
    PLAYER_ACTIVITY_IDLE(3000, this);
}

void CObjectPlayer::PLAYER_ACTIVITY_DICE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_DICE);
        return;
    }
    changeActivitySprite("activity_Dice", false);
    PLAYER_ACTIVITY_IDLE(3000, this);
}

void CObjectPlayer::PLAYER_ACTIVITY_WIN(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_WIN);
        return;
    }
    // Unlike success, fail and dice this posts no return to idle, so the winning pose stays.
    changeActivitySprite("activity_Win", false);
    // Undoes the dimming a token may still have from its time out of turn.
    if (CCQ7CharacterToken* node = getTokenNode()) node->setOpacityChild(255);
    stopActionByTag(kActiveBounceTag);
    runAction(gfx::ScaleTo::create(0.02f, 1.2f, 1.2f));
}

void CObjectPlayer::PLAYER_ACTIVITY_LOSE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_ACTIVITY_LOSE);
        return;
    }
    changeActivitySprite("activity_Lose", false);
    if (CCQ7CharacterToken* node = getTokenNode()) node->setOpacityChild(128);
}

// --- turn marking ---

void CObjectPlayer::fadeChildrenAndDisc(float seconds, unsigned char opacity) {
    if (CCQ7CharacterToken* node = getTokenNode()) {
        // The holder keeps a reference to the fade for the length of the call. The disc gets a
        // fade of its own below, since it is a separate node and one action drives one target.
        gfx::RefPtr<gfx::Action> fade(gfx::FadeTo::create(seconds, opacity));
        node->runActionChild(fade.get(), 7);
    }
    if (m_pColorDisc) m_pColorDisc->runAction(gfx::FadeTo::create(seconds, opacity));
}

void CObjectPlayer::PLAYER_ACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ACTIVE();
        t->cOpacity = opacity;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ACTIVE);
        return;
    }
    // A bankrupt token has been faded out; lighting it up for a turn would bring it back into
    // view.
    if (m_bBankrupt) return;
    setActive(true);
    fadeChildrenAndDisc(0.4f, opacity);
    if (auto* disc = dynamic_cast<CCQ7Sprite*>(m_pColorDisc)) {
        disc->aniSetPlayLoop(true);
        disc->playAnimation();
    }
    // Bounces to 1.26 and settles at 1.1. A token already at 1.1 or more is left alone, so
    // repeated calls do not make it bounce again.
    if (getScaleY() < 1.1f) {
        stopActionByTag(kActiveBounceTag);
        gfx::Action* bounce = gfx::EaseBounceOut::create(gfx::Sequence::create(
            gfx::DelayTime::create(0.2f), gfx::ScaleTo::create(0.1f, 1.26f), gfx::ScaleTo::create(0.1f, 1.1f),
            nullptr));
        // The tag lets beginWalk see that the token is being enlarged and carry on at 1.1 even
        // when the bounce is cut short.
        bounce->setTag(kActiveBounceTag);
        runAction(bounce);
    }
    UpdateBlockPosition(true);
    calZorder();
}

void CObjectPlayer::PLAYER_DEACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity) {
    if (delayMs >= 1) {
        // The telegram carries no opacity: a delayed call dims to 128.
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_DEACTIVE);
        return;
    }
    if (m_bBankrupt) return;
    setActive(false);
    fadeChildrenAndDisc(0.4f, opacity);
    if (auto* disc = dynamic_cast<CCQ7Sprite*>(m_pColorDisc)) disc->stopAnimation();
    // A token already at its base scale skips the bounce; any other dips to 0.9 and comes to rest
    // at 1.0.
    if (getScaleX() != 1.0f || getScaleY() != 1.0f) {
        stopActionByTag(kActiveBounceTag);
        gfx::Action* bounce = gfx::EaseBounceOut::create(
            gfx::Sequence::create(gfx::ScaleTo::create(0.1f, 0.9f), gfx::ScaleTo::create(0.1f, 1.0f), nullptr));
        bounce->setTag(kActiveBounceTag);
        runAction(bounce);
    }
    calZorder();
}

// Marks the token active but at scale 1.0, without the bounce of PLAYER_ACTIVE. It acts at once
// whatever delay is passed, and it ends a walk in progress together with the callbacks still to
// come.
void CObjectPlayer::PLAYER_ACTIVE_TO_BASESCALE(int, CMessengerObject*) {
    stopAllActions();
    setActive(true);
    if (m_pColorDisc) {
        m_pColorDisc->runAction(gfx::FadeTo::create(0.4f, 255));
        if (auto* disc = dynamic_cast<CCQ7Sprite*>(m_pColorDisc)) {
            disc->aniSetPlayLoop(true);
            disc->playAnimation();
        }
    }
    stopActionByTag(kActiveBounceTag);
    runAction(gfx::ScaleTo::create(0.2f, 1.0f));
    calZorder();
}

// --- state icons ---

void CObjectPlayer::addStateIcon(int kind, const char* file, const char* scene, bool fadeIn) {
    // An icon already in the slot goes first, so adding the same kind twice leaves one icon on the
    // token. When the sprite cannot be made, the slot stays null.
    if (m_pStateIcon[kind]) {
        m_pStateIcon[kind]->removeFromParent();
        m_pStateIcon[kind] = nullptr;
    }
    CCQ7SpriteACT* icon = CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!icon) return;
    // The icon becomes a child of the token, so the top position is used as it stands and the icon
    // moves along with every hop.
    icon->setPosition(GetTokenTopPosition());
    if (fadeIn) {
        // Icons that fade in also loop, starting from opacity 0 so that they do not flash up at
        // full strength first.
        icon->aniSetPlayLoop(true);
        icon->setOpacity(0);
        icon->runAction(gfx::FadeIn::create(0.5f));
    }
    icon->playAnimation();
    addChild(icon, kIconZ);
    m_pStateIcon[kind] = icon;
}

void CObjectPlayer::delStateIcon(int kind) {
    gfx::Node* icon = m_pStateIcon[kind];
    if (!icon) return;
    // The slot is freed before the fade begins. A new icon of the same kind can then be added at
    // once, while the old one fades for 0.5 s and removes itself 0.8 s later.
    m_pStateIcon[kind] = nullptr;
    // Ends a fade-in that may still be running, which would otherwise work against the fade-out.
    icon->stopAllActions();
    icon->runAction(gfx::Sequence::create(gfx::FadeOut::create(0.5f), gfx::Hide::create(),
                                          gfx::DelayTime::create(0.8f), gfx::RemoveSelf::create(), nullptr));
}

// Writes out the usual delay step for operations without arguments: from 1 ms on an empty telegram
// is posted under ID, below that BODY runs. ID must be the message whose case in OnMessage calls
// NAME, or a delayed call would end up elsewhere.
#define PLAYER_ICON_OPERATION(NAME, ID, BODY)                                 \
    void CObjectPlayer::NAME(int delayMs, CMessengerObject* sender) {        \
        if (delayMs >= 1) {                                                  \
            postSelf(nullptr, delayMs, sender, TELEGRAM::ID);                \
            return;                                                          \
        }                                                                    \
        BODY;                                                                \
    }
PLAYER_ICON_OPERATION(PLAYER_ADD_RIPOFF_PRICE_EFFECT, PLAYER_ADD_RIPOFF_PRICE_EFFECT,
                      addStateIcon(kRipOff, kStateFile, "dropBowl", false))
PLAYER_ICON_OPERATION(PLAYER_DEL_RIPOFF_PRICE_EFFECT, PLAYER_DEL_RIPOFF_PRICE_EFFECT, delStateIcon(kRipOff))
PLAYER_ICON_OPERATION(PLAYER_ADD_MOVE_REVERSE_EFFECT, PLAYER_ADD_MOVE_REVERSE_EFFECT,
                      addStateIcon(kMoveReverse, kStateFile, "MoveReverse", true))
PLAYER_ICON_OPERATION(PLAYER_DEL_MOVE_REVERSE_EFFECT, PLAYER_DEL_MOVE_REVERSE_EFFECT, delStateIcon(kMoveReverse))
PLAYER_ICON_OPERATION(PLAYER_ADD_MOVEX2_EFFECT, PLAYER_ADD_MOVEX2_EFFECT, addStateIcon(kMoveX2, kStateFile, "cMoveX2", true))
PLAYER_ICON_OPERATION(PLAYER_DEL_MOVEX2_EFFECT, PLAYER_DEL_MOVEX2_EFFECT, delStateIcon(kMoveX2))
#undef PLAYER_ICON_OPERATION

void CObjectPlayer::PLAYER_KITBROOK_HERMES_ICON(int delayMs, CMessengerObject* sender, bool remove) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_KITBROOK_HERMES_ICON();
        t->bRemove = remove;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_KITBROOK_HERMES_ICON);
        return;
    }
    // The rocket goes at once, without the fade of delStateIcon. With remove false a new one takes
    // its place; with remove true the slot stays empty.
    if (m_pStateIcon[kRocket]) {
        m_pStateIcon[kRocket]->removeFromParent();
        m_pStateIcon[kRocket] = nullptr;
    }
    if (!remove) addStateIcon(kRocket, "spr/GameEffectGkStateEx.q7spr", "rocket_missile", false);
}

// --- balloons ---

gfx::Node* CObjectPlayer::alarmMessage(int alarmId, const char* nameText) {
    // Builds the balloon and places it but does not add it to the scene; the caller hands it to
    // the alarm board. Null when no balloon can be made for this id.
    CCQ7ResizablePopupEx* popup = CAlarmBoard::createAlarmBalloon(alarmId);
    if (!popup) return nullptr;
    popup->adjustUINodeToPivot(false);
    if (CCQ7Font* name = popup->getControlAsCCQ7Font("<text>name")) {
        const int colour = cSingleton<cRoom>::sharedClass()->GetColorByPNum(m_nPnum);
        // The range matches the six entries of kNameColours; with any other colour number the
        // label keeps the colour it came with.
        if (colour >= 0 && colour < 6) {
            const gfx::Color3B& rgb = kNameColours[colour];
            name->setTextColor(gfx::Color4B(rgb.r, rgb.g, rgb.b, 255));
        }
        name->setText(nameText ? nameText : "");
    }
    SetAlarmPosition(popup);
    return popup;
}

void CObjectPlayer::PLAYER_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ALARM();
        t->iAlarmId = alarm;
        t->iCloseMs = ms;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ALARM);
        return;
    }
    // The string's marker is replaced with the player's nickname before the balloon gets the text.
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg3768");
    text.Replace("##TARGETNAME##", m_playerRecord.nickName().c_str());
    gfx::Node* balloon = alarmMessage(alarm, text.c_str());
    // The tag comes from the seat, so PLAYER_DELETE_ALARM finds this player's balloon without
    // keeping a pointer to it.
    if (balloon && g_pAlarmBoard)
        g_pAlarmBoard->ALARM_CREATE(balloon, kBalloonKind, CAlarmBoard::GetTagConvertPNum(m_nPnum),
                                    static_cast<float>(ms));
}

// Puts the balloon above the token and pushes it back inside the window. The sums treat the
// position as the middle of the balloon's lower edge.
void CObjectPlayer::SetAlarmPosition(gfx::Node* balloon) {
    if (!balloon) return;
    gfx::Vec2 p = GetTokenTopPosition();
    // The top position is in the token's own space, so its height follows the token's scale before
    // the token's position brings it into the parent's space.
    p.y *= getScaleY();
    p = p + getPosition();
    gfx::Node* parent = getParent();
    const gfx::Size win = gfx::Director::getInstance()->getWinSize();
    gfx::Vec2 topLeft(0, win.height);
    gfx::Vec2 bottomRight(win.width, 0);
    if (parent) {
        // The window's corners are converted into the same space as p, so the limits hold when the
        // parent is moved or zoomed.
        topLeft = parent->convertToNodeSpace(topLeft);
        bottomRight = parent->convertToNodeSpace(bottomRight);
    }
    const gfx::Size size = balloon->getContentSize();
    // With a window of 960 by 640, an unscaled parent at the origin and a balloon of 200 by 100, a
    // point at (50, 600) becomes (100, 540) and an x of 900 becomes 860. The right limit is
    // applied last, so it wins for a balloon wider than the window.
    if (p.y + size.height > topLeft.y) p.y = topLeft.y - size.height;
    if (p.x < topLeft.x + size.width / 2) p.x = topLeft.x + size.width / 2;
    if (p.x + size.width / 2 > bottomRight.x) p.x = bottomRight.x - size.width / 2;
    balloon->setPosition(p);
}

void CObjectPlayer::PLAYER_DELETE_ALARM(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_DELETE_ALARM);
        return;
    }
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_DELETE(kBalloonKind, CAlarmBoard::GetTagConvertPNum(m_nPnum));
}

void CObjectPlayer::PLAYER_ISLAND_ALARM(int delayMs, CMessengerObject* sender, int turnsLeft) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ISLAND_ALARM();
        t->iTurns = turnsLeft;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ISLAND_ALARM);
        return;
    }
    // The count is kept on the token even when there is no board to show it.
    m_nIslandTurns = turnsLeft;
    if (g_pObjBoard) g_pObjBoard->showIslandAlarm(m_nPnum, turnsLeft);
}

void CObjectPlayer::PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CMessengerObject* sender, bool escaped) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ESCAPE_ISLAND_ALARM();
        t->bEscaped = escaped;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ESCAPE_ISLAND_ALARM);
        return;
    }
    if (g_pObjBoard) g_pObjBoard->showEscapeIslandAlarm(m_nPnum, escaped);
}

// --- stun bubble ---

void CObjectPlayer::PLAYER_SET_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender, int block) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_SET_BUBBLE_BONDAGE();
        t->iBlock = block;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_SET_BUBBLE_BONDAGE);
        return;
    }
    // The trap is used up here; moving compares this index on landing and would otherwise catch
    // the token again.
    m_nBubbleBlock = -1;
    const float scale = GetBubbleBondageScaleValue(m_bubbleRect);
    // The time at which the token should rise, in seconds, taken from the opening animation's
    // script. It stays 0 when the front sprite cannot be made.
    float t = 0;
    if (CCQ7SpriteACT* front = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, "bubble_start_front")) {
        t = front->getScriptDelay("bubble_start_front", "CHARACTER_UP");
        front->setScale(scale);
        // The looping idle bubble is queued behind the opening one, so the change from one to the
        // other needs no timer here.
        if (CCQ7SpriteACT* idle = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, "bubble_idle_front")) {
            idle->setScale(scale);
            idle->aniSetPlayLoop(true);
            front->addNextSpr(idle, nullptr);
        }
        front->setVolatilize(true);
        front->playAnimation();
        // The front half lies at 32 and the back half at 4, so that things drawn between them,
        // like the state icons at 16, appear inside the bubble.
        addChild(front, 32, kBubbleFrontTag);
    }
    if (CCQ7SpriteACT* back = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, "bubble_start_back")) {
        back->setScale(scale);
        if (CCQ7SpriteACT* idle = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, "bubble_idle_back")) {
            idle->setScale(scale);
            idle->aniSetPlayLoop(true);
            back->addNextSpr(idle, nullptr);
        }
        back->playAnimation();
        addChild(back, 4, kBubbleBackTag);
    }
    CObjectBlock* at = blockAt(m_nCurrentBlock);
    if (at && g_pObjBoard) {
        if (CCQ7AnimationUILayerEx* text =
                CCQ7AnimationUILayerEx::createGameUI("spr/GameEffectTextBase.q7spr", "bubble_start")) {
            const gfx::Vec2 c = at->getBlockCenterByBoard(false);
            // The text hangs on the board, 80 above the block's centre, so it does not bob with
            // the token.
            text->setPosition(gfx::Vec2(c.x, c.y + 80));
            text->setVolatilize(true);
            g_pObjBoard->addChild(text, 2097);
        }
    }
    // Comes after the front half was added, because the called operation gives up without it. A
    // rise at 0.4 s becomes a telegram of 400 ms; a time of 0 makes the call act at once.
    PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE(static_cast<int>(t * 1000), this, block, false);
    if (m_pColorDisc)
        m_pColorDisc->runAction(
            gfx::Sequence::create(gfx::DelayTime::create(t), gfx::ScaleTo::create(0.5f, 0.6f, 0.3f), nullptr));
}

void CObjectPlayer::PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender, int block,
                                                          bool upDown) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_SET_BUBBLE_BONDAGE();
        t->iBlock = block;
        t->bUpDown = upDown;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE);
        return;
    }
    // Ends an earlier bobbing first, so two of them do not add up on the same token.
    stopActionByTag(kBubbleMoveTag);
    // The telegram can fall due after the bubble has gone; the token must not start to float
    // without it.
    if (!getChildByTag(kBubbleFrontTag)) return;
    float d = 1.0f;
    {
        // This sprite is made just to read the length of the movement from its script and is let
        // go at the end of the block. Without it half a cycle lasts 1 s.
        gfx::RefPtr<CCQ7SpriteACT> idle = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, "bubble_idle_front");
        if (idle) d = idle->getScriptDelay("bubble_idle_front", "CHARACTER_UP_AND_DOWN");
    }
    gfx::ActionInterval* cycle = nullptr;
    if (upDown) {
        // Moves relative to where the token is. Up 20 and down 20 cancel out, so the endless
        // repeat does not drift.
        cycle = gfx::Sequence::create(gfx::EaseInOut::create(gfx::MoveBy::create(d, gfx::Vec2(0, 20)), 2),
                                      gfx::EaseInOut::create(gfx::MoveBy::create(d, gfx::Vec2(0, -20)), 2), nullptr);
    } else {
        CObjectBlock* at = blockAt(block);
        // Bobs around the block's player position instead, wherever the token was before; with an
        // invalid block index it uses the token's own position.
        const gfx::Vec2 base = at ? at->getBlockPositionByPlayer() : getPosition();
        cycle = gfx::Sequence::create(gfx::EaseInOut::create(gfx::MoveTo::create(d, base + gfx::Vec2(0, 20)), 2),
                                      gfx::EaseInOut::create(gfx::MoveTo::create(d, base), 2), nullptr);
    }
    if (!cycle) return;
    gfx::Action* repeat = gfx::RepeatForever::create(cycle);
    repeat->setTag(kBubbleMoveTag);
    runAction(repeat);
}

void CObjectPlayer::PLAYER_RELEASE_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_RELEASE_BUBBLE_BONDAGE);
        return;
    }
    // The old halves are removed before the closing ones are added under the same tags; in the
    // other order the removal by tag could hit the new sprites.
    removeChildByTag(kBubbleFrontTag);
    removeChildByTag(kBubbleBackTag);
    // Stopped before the hop below, which sets the position as well and would be disturbed by the
    // bobbing.
    stopActionByTag(kBubbleMoveTag);
    m_nBubbleBlock = -1;
    // Scaled by the same function and rectangle as the opening bubble, so the closing animation
    // fits the one it replaces.
    const float scale = GetBubbleBondageScaleValue(m_bubbleRect);
    const struct {
        const char* scene;
        int z;
        int tag;
    } ends[] = {{"bubble_end_front", 32, kBubbleFrontTag}, {"bubble_end_back", 4, kBubbleBackTag}};
    for (const auto& end : ends) {
        if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kBubbleFile, end.scene)) {
            sprite->setScale(scale);
            sprite->setVolatilize(true);
            sprite->playAnimation();
            addChild(sprite, end.z, end.tag);
        }
    }
    CObjectBlock* at = blockAt(m_nCurrentBlock);
    if (at && g_pObjBoard) {
        if (CCQ7AnimationUILayerEx* text =
                CCQ7AnimationUILayerEx::createGameUI("spr/GameEffectTextBase.q7spr", "bubble_end")) {
            const gfx::Vec2 c = at->getBlockCenterByBoard(false);
            text->setPosition(gfx::Vec2(c.x, c.y + 80));
            text->setVolatilize(true);
            g_pObjBoard->addChild(text, 2097);
        }
    }
    // stepBlock follows the direction of the last walk, so the token tries to leave the way it was
    // heading.
    CObjectBlock* next = blockAt(stepBlock(m_nCurrentBlock));
    if (at && next) {
        const gfx::Vec2 here = at->getBlockPositionByPlayer();
        const gfx::Vec2 there = next->getBlockPositionByPlayer();
        // An attempt to get away: half way towards the next block and 30 up, then back. With this
        // block at x 100 and the next at 160 the token jumps to 130 and returns to 100, and the
        // fail activity follows. The jump back also ends any offset left by the bobbing.
        runAction(gfx::Sequence::create(
            gfx::JumpBy::create(0.16f, gfx::Vec2((there.x - here.x) / 2, 30), 46, 1),
            gfx::JumpTo::create(0.2f, here, 5, 1),
            gfx::CallFunc::create([this] { PLAYER_ACTIVITY_FAIL(0, this); }), nullptr));
    }
}

// --- skill effect ---

void CObjectPlayer::PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) {
    // Tested before the delay, since a delayed call reads the record as well in order to copy it.
    if (!params) return;
    if (delayMs >= 1) {
        // A copy: the caller's record may be gone when the telegram falls due.
        auto* t = new stPLAYER_SKILLEVENT_MESSAGE();
        t->params = *params;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_SHOWEFFECT_SKILLEVENT);
        return;
    }
    // The length is limited to the size of the field, so a text that fills it without an end mark
    // is not read past its end.
    std::string scene(params->strEffectText, strnlen(params->strEffectText, sizeof(params->strEffectText)));
    const std::string file = DataFileName(params->strSprFileName);
    const CObjectBlock* at = blockAt(m_nCurrentBlock);
    const int side = at ? at->getSide() : 0;
    // Value 1 picks a scene for each side of the board, value 2 one for each pair of sides. On
    // side 3 a scene "hit" becomes "hit_3" with value 1 and "hit_1" with value 2; on side 2 it
    // becomes "hit_2" or "hit_0". Other values use the name as it is. Without a block the side
    // counts as 0.
    if (params->iValue1 == 1) scene += "_" + std::to_string(side);
    if (params->iValue1 == 2) scene += "_" + std::to_string(side == 1 || side == 3 ? 1 : 0);
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::createGameUI(file.c_str(), scene.c_str());
    if (!layer) return;
    layer->setVolatilize(true);
    addChild(layer, 32, 32);
}

// --- boss-raid alarms ---

void CObjectPlayer::PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CMessengerObject* sender, int level, int rise) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ADVENTURE_LEVELUP_ALARM();
        t->iLevel = level;
        t->iGain = rise;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ADVENTURE_LEVELUP_ALARM);
        return;
    }
    if (CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/GradeUp.q7spr", "adventure_level", false, 1)) {
        popup->adjustUINodeToPivot(false);
        popup->playEffectSpriteAnimation();
        // Token position and top offset are added because the popup goes on the board and not on
        // the token. It has to be placed before keepUnderWindowTop, which corrects this height.
        popup->setPosition(GetTokenTopPosition() + getPosition());
        keepUnderWindowTop(popup);
        if (g_pObjBoard) g_pObjBoard->addChild(popup, getLocalZOrder() + 32);
        // The texts come in with the "<_text>level" track of the background; the banner lasts its scene.
        float textAt = 1.0f;
        // These defaults of 1 s and 2 s hold when the popup has no background sprite; a missing
        // track or a scene length of 0 also keeps the value concerned.
        float length = 2.0f;
        if (auto* bg = dynamic_cast<CCQ7Sprite*>(popup->getControl("<scene>bg"))) {
            if (const XTrackData* track = bg->getTrack("adventure_level", "<_text>level"))
                textAt = static_cast<float>(track->start) * 0.001f;
            const float scene = CCQ7SpriteACT::getAniLengthQ7UILayer("spr/GradeUp.q7spr", "adventure_level");
            if (scene > 0) length = scene;
        }
        // Copied now, so the text matches the state at the time of the call even if the member
        // changes before the texts come in.
        const bool max = m_bAdventureLevelMax;
        // Runs later as an action of the popup itself, so the captured popup still exists when its
        // controls are looked up. A control that is missing is passed over.
        auto showTexts = [popup, level, rise, max]() {
            cStringTable* strings = cSingleton<cStringTable>::sharedClass();
            if (CCQ7Font* text = popup->getControlAsCCQ7Font("<_text>level")) {
                Q7String value = strings->getText(max ? "ad_s3023" : "ad_s3024");
                value.Replace("##VALUE##", std::to_string(level).c_str());
                text->setText(value.c_str());
            }
            if (CCQ7Font* title = popup->getControlAsCCQ7Font("<_text>title")) {
                title->setText(strings->getText("ad_s3022").c_str());
            }
            if (auto* plus = dynamic_cast<CCQ7Sprite*>(popup->getControl("<scene>plus_level"))) {
                plus->setSceneWithName(("plus_" + std::to_string(rise)).c_str());
            }
        };
        // Two separate actions run side by side: one fills in the texts when their track begins,
        // the other removes the popup at the end, counted from now and not from the texts.
        popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(textAt), gfx::CallFunc::create(showTexts),
                                               nullptr));
        popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create(), nullptr));
    }
    // Done whether or not the popup could be made, so the level in the HUD stays right. Another
    // kind of HUD fails the cast and is left alone.
    if (auto* hud = dynamic_cast<CUIHUdTervania*>(g_pObjBoard ? g_pObjBoard->getHud(m_nPnum) : nullptr))
        hud->setAdventureLevel(level);
    m_bLevelUpMarked = false;
}

void CObjectPlayer::PLAYER_ATTACK_ALARM(int delayMs, CMessengerObject* sender, int oldValue, int newValue,
                                        bool animate) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_ATTACK_ALARM();
        t->iOld = oldValue;
        t->iNew = newValue;
        t->bAnimate = animate;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_ATTACK_ALARM);
        return;
    }
    float shown = kAttackAlarmSeconds;  // the popup's "<scene>bg" animation, when it has one
    // An unchanged value shows no popup, but the HUD and m_nAttackValue are still brought up to
    // date below.
    if (newValue != oldValue) {
        const char* scene = newValue > oldValue ? "attack_up" : "attack_down";
        if (CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/GradeUp.q7spr", scene, false, 1)) {
            popup->adjustUINodeToPivot(false);
            // The inner node's box (the layout bound) is centred on the token's top.
            const gfx::Rect& box = popup->getUIRect();
            gfx::Vec2 p = GetTokenTopPosition() + getPosition();
            // Shifts the popup so that the middle of its box sits over the token: a box from 0 to
            // 120 has its middle at 60 and moves 60 to the left.
            p.x -= box.getMidX();
            popup->setPosition(p);
            keepUnderWindowTop(popup);
            // Runs after the height was limited to the window, and lowers the popup further by the
            // overlap with the first seat's HUD it touches. The search ends there, so one HUD is
            // avoided.
            for (int seat = 0; seat < 4 && g_pObjBoard; ++seat) {
                CUIHud* hud = g_pObjBoard->getHud(seat);
                gfx::Size overlap;
                if (hud && hud->checkOverlap(g_pObjBoard, popup->getPosition() + popup->getUIRect().origin,
                                             popup->getUIRect().size, overlap)) {
                    popup->setPositionY(popup->getPositionY() - overlap.height);
                    break;
                }
            }
            if (CCQ7Font* text = popup->getControlAsCCQ7Font("<_text>message")) {
                Q7String value = cSingleton<cStringTable>::sharedClass()->getText(
                    newValue > oldValue ? "ad_s3025" : "ad_s3026");
                // The text shows the size of the change and the scene its direction: from 50 to 30
                // gives "attack_down" with 20, while the HUD below receives -20.
                value.Replace("##VALUE##",
                              std::to_string(newValue > oldValue ? newValue - oldValue : oldValue - newValue).c_str());
                text->setText(value.c_str());
            }
            // The popup's own animation length replaces the default, both for its removal and for
            // the counting time in the HUD.
            if (auto* bg = dynamic_cast<CCQ7Sprite*>(popup->getControl("<scene>bg")); bg && bg->aniGetLength() > 0)
                shown = bg->aniGetLength();
            if (g_pObjBoard) g_pObjBoard->addChild(popup, getLocalZOrder() + 32);
            popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(shown), gfx::RemoveSelf::create(), nullptr));
        }
    }
    if (auto* hud = dynamic_cast<CUIHUdTervania*>(g_pObjBoard ? g_pObjBoard->getHud(m_nPnum) : nullptr))
        hud->updatePoint(animate ? shown : 0.0f, newValue - oldValue, newValue);
    m_nAttackValue = newValue;
}

// --- bankruptcy and refresh ---

void CObjectPlayer::PLAYER_BANKRUPT(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_BANKRUPT);
        return;
    }
    // Set before any early return, so turn marking ignores this token from now on, even when there
    // is no scene to show the effect in.
    m_bBankrupt = true;
    CSceneGame* scene = gameScene();
    if (!scene) return;
    CObjectBlock* at = blockAt(m_nCurrentBlock);
    if (at && g_pObjBoard) {
        if (CCQ7AnimationUILayerEx* layer =
                CCQ7AnimationUILayerEx::createGameUI("spr/GameEffectBankrupt.q7spr", "Bankruptcy")) {
            const gfx::Size size = layer->getContentSize();
            const gfx::Vec2 c = at->getBlockCenterByBoard(false) + GetTokenTopPosition();
            // Moves the layer half its width to the right and half its height down from the point
            // above the token.
            layer->setPosition(gfx::Vec2(c.x + size.width / 2, c.y - size.height / 2));
            layer->setVolatilize(true);
            g_pObjBoard->addChild(layer, getLocalZOrder());
        }
    }
    if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getHud(m_nPnum) : nullptr) hud->SetBankrupt();
    if (isMine() && g_pObjBoard) g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
    // The token stays visible for 2.5 s while the effect plays and then fades over 0.5 s.
    PLAYER_BANKRUPT_END(2500, nullptr, 0.5f);
}

void CObjectPlayer::PLAYER_BANKRUPT_END(int delayMs, CMessengerObject* sender, float fadeSeconds) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_BANKRUPT_END();
        t->fFadeSeconds = fadeSeconds;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_BANKRUPT_END);
        return;
    }
    // Three things have to vanish together: the token's children, the disc and the token itself.
    // The first two fade, while the token just waits for the same time and is then hidden.
    if (CCQ7CharacterToken* node = getTokenNode()) {
        gfx::RefPtr<gfx::Action> fade(gfx::Sequence::create(gfx::FadeOut::create(fadeSeconds), gfx::Hide::create(),
                                                            nullptr));
        node->runActionChild(fade.get(), 7);
    }
    if (m_pColorDisc)
        m_pColorDisc->runAction(gfx::Sequence::create(gfx::FadeOut::create(fadeSeconds), gfx::Hide::create(), nullptr));
    // RefreshPlayer passes 0 to hide a bankrupt token at once, without waiting for an action to
    // run.
    if (fadeSeconds <= 0) {
        setVisible(false);
        if (m_pColorDisc) m_pColorDisc->setVisible(false);
    } else {
        runAction(gfx::Sequence::create(gfx::DelayTime::create(fadeSeconds), gfx::Hide::create(), nullptr));
    }
}

void CObjectPlayer::PLAYER_REFRESH(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postSelf(nullptr, delayMs, sender, TELEGRAM::PLAYER_REFRESH);
        return;
    }
    RefreshPlayer();
}

// Brings the token to its final state without any animation of the way there.
void CObjectPlayer::RefreshPlayer() {
    // This also drops the callbacks of a walk in progress, so moveEnd does not come and the lines
    // below have to set the block and the position themselves.
    stopAllActions();
    // Calls the sprite change directly, since PLAYER_ACTIVITY_IDLE would refuse it after the end
    // of the game.
    changeActivitySprite("activity_Idle", true);
    m_nCurrentBlock = m_nTargetBlock;
    // The walk that would have paid this salary is gone; left set, the flag would pay it on a
    // later pass of the start.
    m_bSalaryPending = false;
    if (CObjectBlock* at = blockAt(m_nCurrentBlock)) setPosition(at->getBlockCenterByBoard(true));
    // The disc is a node of its own and does not follow the token, so it is moved separately.
    if (m_pColorDisc) m_pColorDisc->setPosition(getPosition());
    calZorder();
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(m_nPnum);
    if (player && player->Ps.bBankruptFlag) {
        m_bBankrupt = true;
        PLAYER_BANKRUPT_END(0, this, 0);
    } else if (player) {
        // A player who is not bankrupt in the record gets the flag cleared, so turn marking works
        // on the token again.
        m_bBankrupt = false;
        // Each of these three states is either added or removed, so an icon left from before does
        // not outlive its state. Repeating it does no harm: adding replaces the old icon and
        // removing an empty slot does nothing.
        if (player->Ps.stGKState.cRipoffPricesTurn)
            PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, this);
        else
            PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, this);
        if (player->Ps.stGKState.cMoveReverse)
            PLAYER_ADD_MOVE_REVERSE_EFFECT(0, this);
        else
            PLAYER_DEL_MOVE_REVERSE_EFFECT(0, this);
        if (player->Ps.stGKState.cMoveX2)
            PLAYER_ADD_MOVEX2_EFFECT(0, this);
        else
            PLAYER_DEL_MOVEX2_EFFECT(0, this);
    }
    UpdateHomeSkillBlockIndex();
}
