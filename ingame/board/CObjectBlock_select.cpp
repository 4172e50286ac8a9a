// @file The block's tap: touch handling, the tap mark, the answer of every state and the must-sell choice.
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBlockTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "net/cNet.h"
#include "rules/cCiceroneAi.h"
#include "script/cScriptSystem.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

constexpr int kTapMarkTag = 5310;         // + block index
constexpr int kMustSellMarkerZ = 5048;    // + block z-order
constexpr int kPlaySound = 25;            // the sound of the first city that can be swapped

/// The in-game controller of the running game scene, or null.
cMapBase* controller() {
    // Each link may be missing, for instance while no game scene is running, so callers test the
    // result before they send an answer through it.
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

/// Every block back to idle.
void AllIdle() {
    // State 1 is the idle state, in which a tap opens the city information. Slots without a block
    // are skipped.
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->changeState(1);
}

// Gives 0 when the local player's record does not exist, so the story requests can be sent without
// a null check of their own.
int MyUserNum() {
    const cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    return me ? me->UI.iUserNum : 0;
}

}  // namespace

// --- touch ---

bool CObjectBlock::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A block refuses a new touch while the board is being dragged, so a second finger cannot
    // start a tap in the middle of a scroll.
    if (!touch || (g_pObjBoard && g_pObjBoard->isDragging())) return false;
    // The hit test uses the four-cornered outline from setTouchPolygon, not the bounding box,
    // which for slanted neighbouring blocks would overlap.
    if (!InsidePolygon(m_collX, m_collY, 4, touch->getLocation())) return false;
    // The board is told of the touch as well, since the same finger may go on to drag it. Later
    // events are forwarded only while the board reports a drag.
    if (g_pObjBoard) g_pObjBoard->onTouchBegan(touch, event);
    m_bTouchStartedInside = true;
    return true;
}

void CObjectBlock::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (g_pObjBoard && g_pObjBoard->isDragging()) g_pObjBoard->onTouchMoved(touch, event);
}

void CObjectBlock::onTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    if (g_pObjBoard && g_pObjBoard->isDragging()) g_pObjBoard->onTouchCancelled(touch, event);
    m_bTouchStartedInside = false;
}

void CObjectBlock::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    // The flag is copied and cleared first, so every way out of this method leaves the block ready
    // for the next touch.
    const bool startedInside = m_bTouchStartedInside;
    m_bTouchStartedInside = false;
    if (!touch) return;
    // A drag that ends over a block belongs to the board. Returning here keeps the end of a scroll
    // from counting as a tap.
    if (g_pObjBoard && g_pObjBoard->isDragging()) {
        g_pObjBoard->onTouchEnded(touch, event);
        return;
    }
    // A tap must begin and end inside the outline, so sliding off the block before letting go
    // cancels it. The game must also accept touches at the moment of release.
    if (startedInside && InsidePolygon(m_collX, m_collY, 4, touch->getLocation()) &&
        INGAME::BOARD::IsGameTouchEnable())
        clickBlock();
}

// Both arrays must hold four values, with xs[i] and ys[i] forming one corner. The values are
// copied, so the caller's arrays may go away afterwards.
void CObjectBlock::setTouchPolygon(const float* xs, const float* ys) {
    for (int i = 0; i < 4; ++i) {
        m_collX[i] = xs[i];
        m_collY[i] = ys[i];
    }
}

// --- tap ---

void CObjectBlock::clickEffect() {
    gfx::Node* board = getParent();
    if (!board) return;
    // Drops the mark of the previous tap on this block, so quick repeated taps restart the effect
    // instead of stacking sprites.
    board->removeChildByTag(m_nBlockIndex + kTapMarkTag);
    CCQ7SpriteACT* mark = setWorldPosition(getEffectSpr("BlockSelect", "Base", 0, -1));
    if (mark) board->addChild(mark, m_nStructDepth + 48, m_nBlockIndex + kTapMarkTag);
}

void CObjectBlock::clickBlock() {
    clickEffect();
    // While a script layer is up, the script gets the tap together with the block's state, and the
    // normal answers below are not run. The tap mark has already been shown in both cases.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) {
        g_pScriptSystem->clickBlock(this, getState(), m_nBlockIndex);
        return;
    }
    const int idx = m_nBlockIndex;
    CMessengerObject* msg = this;
    cMapBase* map = controller();
    CObjectBoard* board = g_pObjBoard;
    // The state says which question the block is currently an answer to. The switch reads it once,
    // so AllIdle may reset all blocks, this one included, before or after the request is sent.
    // Resetting them also means that a second tap does not answer the same question again.
    switch (getState()) {
        case 0: case 1: case 21: case 22:
            if (board) board->BOARD_POP_CITY_INFO(0, msg, idx);
            break;
        case 2:
            AllIdle();
            if (map) map->NET_CREATE_OLYMPIC(0, msg, idx, true);
            if (board) board->BOARD_POP_DELETE_OLYMPIC_NOTICE(0, msg);
            break;
        case 3:
            if (map) map->NET_SPACE_TRAVEL(0, msg, idx, true);
            if (board) board->BOARD_DELETE_TOUR_NOTICE(0, msg);
            AllIdle();
            break;
        case 4:
            AllIdle();
            if (map) map->NET_CHANGE_STRUCT_SHOW(0, msg, idx, true);
            break;
        case 5:
            sendAttackAnswer();
            AllIdle();
            break;
        case 6: pickTransferCity(); break;
        // First half of a two-step exchange: state 7 blocks offer the first city, and the pick
        // turns the possible targets into state 8, whose tap sends the attack answer. States 18
        // and 19 work the same way for the story exchange.
        case 7: pickOwnCity(8, 7); break;
        case 8:
            sendAttackAnswer();
            AllIdle();
            if (board) board->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800, msg);
            break;
        case 9:
            if (map) map->NET_BLACKHOLE(0, msg, idx, true);
            if (board) board->BOARD_DELETE_BLACKHOLE_NOTICE(0, msg);
            AllIdle();
            break;
        case 10:
            // Only the Rimeva map can take this answer. On another controller the cast gives null
            // and just the notice and the states are cleared.
            if (auto* park = dynamic_cast<cRimevaMap*>(map)) park->NET_THEMEPARK_GATE_SELECT(0, msg, idx);
            if (board) board->BOARD_DELETE_POPUP_ARRIVAL_GATE(0, msg);
            AllIdle();
            break;
        case 12:
            if (map) map->NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0, msg, idx, 1);
            AllIdle();
            // Two kinds of map share this state but put up different notices, so the map kind
            // decides which one is closed.
            if (board && m_nMapKind == 5) board->BOARD_POP_DELETE_TOWER_NOTICE(0, msg);
            if (board && m_nMapKind == 8) board->BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, msg);
            break;
        // The one answer that does not reset the blocks: several cities may be chosen for one
        // toll, so state 14 has to survive the tap.
        case 14: toggleMustSell(); break;
        case 16:
            AllIdle();
            // The request goes out 300 ms later by way of a telegram to this block, while the
            // states and the background are cleared right away.
            BLOCK_MAGIC_BUILD(300, msg);
            if (board) board->BOARD_BACKGROUND_DELETE(0, msg, 6, true);
            break;
        case 17:
            AllIdle();
            if (map) map->NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(0, msg, idx);
            if (board) board->BOARD_BACKGROUND_DELETE(0, msg, 6, true);
            break;
        case 18: pickOwnCity(19, 18); break;
        case 19:
            // The target must be filled in before the request, which reads m_targetServerPNum and
            // m_TargetRgnNum. m_MyRgnNum is not set here; it has to hold the city of the first
            // pick.
            answerTarget();
            cSingleton<cNet>::sharedClass()->SendCS_STORY_EXCHANGECITY_SELECT(
                m_AttackUserNum, m_AttackFlag, m_MyRgnNum, m_targetServerPNum, m_TargetRgnNum);
            AllIdle();
            if (board) board->BOARD_POP_DEL_NOTICE(800, msg, 39);
            break;
        case 20:
            AllIdle();
            cSingleton<cNet>::sharedClass()->SendCS_STORY_THROWFESTIVAL_SELECT(MyUserNum(), idx, true);
            if (board) board->BOARD_POP_DEL_NOTICE(0, msg, 37);
            break;
        case 23: case 24: case 25: case 26: case 27: case 28: case 29: answerMoveChoice(getState()); break;
        default: break;  // 11, 13, 15: marked without an answer
    }
}

// Shared by states 5 and 8. It fills in only the target half of the answer; the attacker's fields
// and m_MyRgnNum must have been set before the tap.
void CObjectBlock::sendAttackAnswer() {
    answerTarget();
    cSingleton<cNet>::sharedClass()->SendCS_ATTACK(m_AttackUserNum, m_AttackFlag, m_AttackGKNum, m_MyRgnNum,
                                                   m_targetServerPNum, m_TargetRgnNum);
}

void CObjectBlock::pickTransferCity() {
    CMessengerObject* msg = this;
    CObjectBoard* board = g_pObjBoard;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // Runs before the seat loop because the loop compares every seat with m_targetServerPNum, the
    // owner recorded here.
    answerTarget();
    // The city given away is this block itself, so after this line m_MyRgnNum and m_TargetRgnNum
    // hold the same index.
    m_MyRgnNum = m_nBlockIndex;
    AllIdle();
    // The player choice: the enemies of the owner can take the city.
    for (int seat = 0; seat < 4; ++seat) {
        const cPlayer* player = room->GetPlayerInfo(seat);
        CUIHud* hud = board ? board->getHud(seat) : nullptr;
        if (!player || !hud) continue;
        // Seats on the owner's side, the owner's own seat among them, are dimmed and lose their
        // touch. Enemies who are not bankrupt get the arrow that offers them as the receiver.
        if (!room->checkEnemyBySvrPnum(m_targetServerPNum, room->GetServPNum_ByPN(seat))) {
            hud->runAction(gfx::TintTo::create(1.0f, 80, 80, 80));
            hud->setHudTouchEnabled(false);
        } else if (!player->Ps.bBankruptFlag) {
            hud->setSelectArrowVisible(true);
        }
    }
    if (board) {
        // The easy-mode hint pointed at a city; the question has now changed to choosing a player,
        // so the hint is taken down before the next notice appears.
        board->removeEasyRecom();
        board->BOARD_READY_TRANSFERCITY(0, msg);
        board->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, msg, room->GetPNum_ByServPN(m_AttackerSvrPNum), 1);
    }
}

void CObjectBlock::answerMoveChoice(int state) {
    const int idx = m_nBlockIndex;
    CMessengerObject* msg = this;
    cMapBase* map = controller();
    switch (state) {
        case 23:
        case 24:
            // States 23 and 24 send the same request and differ only in the last argument, 1 for
            // state 23 and 2 for state 24. Only the Kitbrook controller accepts it.
            if (auto* rules = dynamic_cast<cKitbrookMap*>(map))
                rules->NET_KITBROOK_SELECT_BLOCK(0, msg, cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->m_iSvrPNum,
                                                 idx, state == 23 ? 1 : 2);
            break;
        case 25:
            if (map) map->NET_SHADOW_WANT_MOVE(0, msg, idx, 0);
            break;
        case 26:
            if (map) map->NET_REMOTE_TAKE_OVER(0, msg, idx, 0);
            break;
        case 27:
            if (map) map->NET_TRAVEL_MYLAND_MOVE_CHOICE(0, msg, idx, 0);
            break;
        case 28:
            if (map) map->NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(0, msg, idx, 0);
            break;
        case 29:
            if (map) map->NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(0, msg, idx, 0);
            break;
        // Returns without AllIdle, so a state that is no move choice leaves the marked blocks as
        // they are.
        default: return;
    }
    AllIdle();
}

// Records this block and its current owner as the answer's target. The owner is copied at the time
// of the tap, so a later change of ownership does not alter what is sent.
void CObjectBlock::answerTarget() {
    m_AttackFlag = true;
    m_targetServerPNum = m_stStructInfo.OwnerServPNum;
    m_TargetRgnNum = m_nBlockIndex;
}

// Stores the first city and then marks all blocks for the second pick. The targetState is the
// state given to blocks that may be chosen next, and advisorKind is the state that led here, 7 or
// 18.
void CObjectBlock::pickOwnCity(int targetState, int advisorKind) {
    m_MyRgnNum = m_nBlockIndex;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    bool sounded = false;
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block) continue;
        // Removes the tint left by the first question within a quarter of a second, before the new
        // state is applied to the block.
        block->blockTintNormal(0.25f);
        const stSTRUCT_INFO& info = block->getStructInfo();
        // The second city must have an owner, that owner must be an enemy of the attacker, and
        // there must be no landmark on it. For example, an enemy hotel can be picked, while an
        // enemy landmark or an unowned block goes to state 15.
        const bool pickable = info.bOwnerFlag && room->checkEnemyBySvrPnum(info.OwnerServPNum, m_AttackerSvrPNum) &&
                              !IsStructBuild(&info, PROPERTY_KIND_LANDMARK);
        block->changeState(pickable ? targetState : 15);
        // The sound plays for the first match only; ten possible cities would otherwise start it
        // ten times at once. With no possible city it stays silent.
        if (pickable && !sounded) {
            sounded = true;
            cSingleton<cSoundManager>::sharedClass()->PlaySE(kPlaySound, false);
        }
    }
    if (g_pObjBoard)
        g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this,
                                                                        room->GetPNum_ByServPN(m_AttackerSvrPNum), 1);
    // The advisor kind follows the step now being asked for, so 7 moves on to 8. The story
    // exchange passes 18 both before and after.
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(advisorKind == 7 ? 8 : 18, 0);
}

// --- must sell for a toll ---

void CObjectBlock::showMustSellMarker() {
    gfx::Node* board = getParent();
    // The marker is rebuilt rather than updated, because the choice between "Select" and
    // "SelectComplete" is made when the popup is created. The pointer is cleared at once, since
    // the removed popup may be freed.
    if (m_pMustSellMarker) {
        m_pMustSellMarker->removeFromParent();
        m_pMustSellMarker = nullptr;
    }
    // Set before the board is looked up, so the flag says that a marker is wanted even when no
    // popup could be made.
    m_bMustSellMarker = true;
    if (!board) return;
    CCQ7Popup* marker = CCQ7Popup::simplePopup("spr/GameWinMustSellEffect.q7spr",
                                               m_bMustSellSelected ? "SelectComplete" : "Select", false, 0);
    if (!marker) return;
    // The popup lies over the block, so it must not take touches; otherwise the second tap that
    // undoes the choice would not reach the block.
    marker->setIsTouchEnabled(false);
    if (gfx::Node* inner = marker->getUINode()) inner->setScale(1.3f);
    marker->adjustUINodeToPivot(true);
    // The amount comes from getBlockRealSellPrice, the same source toggleMustSell adds up, so the
    // prices shown on the chosen blocks match the total.
    if (CCQ7Font* money = marker->getControlAsCCQ7Font("<_text>money"))
        money->setText(cUtil::NumToMoney(getBlockRealSellPrice(), -1, "_").c_str());
    for (const char* name : {"<_text>money", "<_text>SelectComplete"}) {
        gfx::Node* text = marker->getControl(name);
        if (!text) continue;
        // Both texts start invisible, wait 0.2 seconds and fade in over half a second. The loop
        // covers both names because a scene may contain only one of them.
        text->setOpacity(0);
        text->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.2f), gfx::FadeTo::create(0.5f, 255), nullptr));
    }
    if (CCQ7Sprite* bg = marker->getControlAsCCQ7Sprite("<scene>bg")) bg->playAnimation();
    marker->setPosition(getBlockCenterByBoard(false) + gfx::Vec2(0, 20));
    // The offset is added to the block's own z-order, so markers keep the drawing order of their
    // blocks among themselves.
    board->addChild(marker, getLocalZOrder() + kMustSellMarkerZ);
    m_pMustSellMarker = marker;
}

// Can be called when no marker exists. It leaves m_bMustSellSelected alone, so taking the marker
// down does not undo the choice.
void CObjectBlock::removeMustSellMarker() {
    if (m_pMustSellMarker) m_pMustSellMarker->removeFromParent();
    m_pMustSellMarker = nullptr;
    m_bMustSellMarker = false;
}

void CObjectBlock::toggleMustSell() {
    // The choice flips before the marker is rebuilt, because showMustSellMarker reads it to pick
    // the scene.
    m_bMustSellSelected = !m_bMustSellSelected;
    showMustSellMarker();
    long long sum = 0;
    // The total is counted afresh on every tap instead of being adjusted, so it cannot drift when
    // prices or states change. With blocks of 300000 and 500000 chosen it is 800000, and undoing
    // the first gives 500000. SaturatingAdd keeps very large sums at the limit instead of wrapping
    // round.
    for (CObjectBlock* block : g_pObjBlock)
        if (block && block->getState() == 14 && block->isMustSellSelected())
            sum = SaturatingAdd(sum, block->getBlockRealSellPrice());
    if (g_pObjBoard) g_pObjBoard->BOARD_MUST_SELL_FOR_TOLL_CLICK(0, this, sum);
}

// --- story magic build ---

void CObjectBlock::BLOCK_MAGIC_BUILD(int delayMs, CMessengerObject* sender) {
    // When delayedPost takes the call, nothing more happens now and the telegram brings it back
    // later. The structure is therefore examined at delivery, not when the tap was made.
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_MAGIC_BUILD>(delayMs, sender)) return;
    stSTRUCT_CELL cell{};
    cell.cCell[PROPERTY_KIND_LAND] = cell.cCell[PROPERTY_KIND_VILLA] = 1;
    cell.cCell[PROPERTY_KIND_BUILDING] = cell.cCell[PROPERTY_KIND_HOTEL] = 1;
    // Land, villa, building and hotel are always requested, but the landmark only when a hotel
    // already stands. A block with just a villa thus asks for the first four, and a block with a
    // hotel asks for all five.
    cell.cCell[PROPERTY_KIND_LANDMARK] = IsStructBuild(&m_stStructInfo, PROPERTY_KIND_HOTEL) ? 1 : 0;
    cSingleton<cNet>::sharedClass()->SendCS_STORY_MAGICBUILD(MyUserNum(), m_nBlockIndex, cell);
}
