// @file One block: creation, states, lift, the tenth-frame labels, ownership and side queries.
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBlockTelegrams.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/CRgnInfo.h"
#include "text/cUtil.h"
#include "ui/CCQ7SpriteACT.h"

// These statics are shared by every block on the board, so they hold one choice at a time.
// storeChoice overwrites four of them, and whatever an earlier choice had put there is lost.
bool CObjectBlock::m_AttackFlag = false;
int CObjectBlock::m_AttackerSvrPNum = 0;
int CObjectBlock::m_AttackUserNum = 0;
int CObjectBlock::m_AttackGKNum = 0;
int CObjectBlock::m_MyRgnNum = 0;
int CObjectBlock::m_TargetRgnNum = 0;
int CObjectBlock::m_targetServerPNum = 0;
bool CObjectBlock::m_bChangeCity = false;

namespace {

constexpr int kActionFade = 10004;  // label and structure fades
constexpr int kTollTextBoxTag = 2015;  // added to the block's z-order
constexpr int kTouchPossibleTag = 1001;
constexpr const char* kTouchPossibleFile = "spr/GameEffectMonopoly.q7spr";

/// The room and the rules tables of the running game, or null.
const ROOMINFO* roomInfo() { return cSingleton<cGlobal>::sharedClass()->getRoomInfo(); }
CRgnInfo* rgnTables() { return cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode(); }

/// States whose leaving removes the touch-possible mark.
bool HasTouchPossibleMark(int state) {
    // This list must cover each state in which onChangeStateEnter switches the mark on (2, 4 to 8,
    // 16 to 20, 24, 26 and 27), or the mark stays on the block after the state is left. It also
    // names states that never switch it on, such as 3 and 9, where the removal finds nothing to
    // remove.
    return (state >= 2 && state <= 10) || (state >= 16 && state <= 20) || state == 23 || state == 24 ||
           (state >= 26 && state <= 29);
}

}  // namespace

CObjectBlock* CObjectBlock::create(int blockIndex) {
    return gfx::init_autorelease(new (std::nothrow) CObjectBlock(), [&](CObjectBlock* block) {
        // The index is stored before init runs, so that init can already rely on it.
        block->m_nBlockIndex = blockIndex;
        if (!block->init()) return false;
        block->setContentSize(gfx::Size(1280.0f, 825.0f));
        block->setIsTouchEnabled(true);
        return true;
    });
}

CObjectBlock* CObjectBlock::createBlock(int mapKind, int blockIndex) {
    CObjectBlock* block = create(blockIndex);
    // The map kind is set only after create has returned, so init does not see it. It must be in
    // place before BLOCK_INIT, because the entry of state 0 tests it for the gate.
    if (block) block->m_nMapKind = mapKind;
    return block;
}

void CObjectBlock::postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId) {
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, messageId);
}

// --- creation and states ---

void CObjectBlock::BLOCK_INIT(int delayMs, CMessengerObject* sender) {
    // The shared pattern of the operations: delayedPost returns true when it has posted the call
    // as a telegram, and nothing more happens now. Otherwise the operation takes effect at once.
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_INIT>(delayMs, sender)) return;
    changeState(0);
}

void CObjectBlock::onChangeStateEnter() {
    const int state = getState();
    switch (state) {
        case 0: {
            initBlock();
            // The block starts 150 units above its place. State 1, entered at the end of this
            // case, then asks BLOCK_POS_ORIGIN to bring it to its origin in 0.25 s.
            setPosition(getPosition() + gfx::Vec2(0, 150));
            const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
            // Only map kind 4 has gates, and only on blocks whose position type is 15. The gate is
            // a child of the tile, so it needs the tile to exist.
            if (m_nMapKind == 4 && m_pTile && board && board->GetPosType(m_nBlockIndex) == 15) {
                if (CCQ7SpriteACT* gate = getEffectKeepSpr("gate", 0, -1)) m_pTile->addChild(gate);
            }
            // The state changes from inside its own entry, so 0 is only passed through. All set-up
            // has to be done before this line, because the entry of state 1 starts the animations.
            changeState(1);
            break;
        }
        case 1:
            // A block not yet on a board keeps state 1 but gets no animation.
            if (!getParent()) break;
            blockOpacityNormal(0.25f);
            blockTintNormal(0.25f);
            if (CCQ7SpriteACT* effect = GetMultipleEffect()) effect->runAction(gfx::FadeTo::create(0.5f, 255));
            BLOCK_POS_ORIGIN(0, this, 0.25f);
            break;
        case 2: case 4: case 5: case 6: case 7: case 8: case 16: case 17: case 18: case 19: case 20: case 24:
        case 26: case 27:
            blockTintNormal(0.25f);
            BLOCK_UP(0, this, true, 0.25f, false);
            // The mark goes with these states only. States 28 and 29 below make the same blinking
            // lift without it.
            blockTouchPossibleEffect(true);
            break;
        case 3:
            blockTintNormal(0.25f);
            BLOCK_UP(0, this, false, 0.25f, false);
            BLOCK_TOLL_TEXTBOX(0, this);
            break;
        case 9: case 10: case 11: case 12: case 23: case 25:
            blockTintNormal(0.25f);
            BLOCK_UP(0, this, false, 0.25f, false);
            break;
        case 14:
            // The selection is cleared before the marker appears, and again on exit, so no earlier
            // choice carries over into a new forced sale.
            m_bMustSellSelected = false;
            showMustSellMarker();
            BLOCK_UP(0, this, true, 0.25f, false);
            break;
        case 15: case 22:
            // The tile's action with tag 100 is stopped first, so it does not run on while the
            // block is dimmed. The tint of 128 is about half brightness, and the effect fades to
            // 64, a quarter of full opacity; state 1 brings it back to 255.
            if (m_pTile) m_pTile->stopActionByTag(100);
            blockTint(0.25f, 128, 128, 128);
            BLOCK_POS_ORIGIN(0, this, 0.25f);
            if (CCQ7SpriteACT* effect = GetMultipleEffect()) effect->runAction(gfx::FadeTo::create(0.5f, 64));
            break;
        case 21:
            blockOpacityNormal(0.25f);
            blockTintNormal(0.25f);
            BLOCK_TOLL_TEXTBOX(0, this);
            break;
        case 28: case 29:
            blockTintNormal(0.25f);
            BLOCK_UP(0, this, true, 0.25f, false);
            break;
        default: break;
    }
}

void CObjectBlock::onChangeStateExit() {
    // This relies on getState still returning the state being left, not the one about to be
    // entered.
    const int state = getState();
    if (HasTouchPossibleMark(state)) blockTouchPossibleEffect(false);
    if (state == 14) {
        removeMustSellMarker();
        m_bMustSellSelected = false;
    }
    // The toll text box is a child of the board, not of the block, so it has to be taken away by
    // tag. The tag is the block's z-order plus 2015, for example 2027 for z-order 12, so the box
    // is found only while the z-order is the one it was added with.
    if (gfx::Node* board = getParent()) board->removeChildByTag(getLocalZOrder() + kTollTextBoxTag);
    // A text box telegram still waiting for this block is dropped as well, or the box would appear
    // after its state has ended.
    cSingleton<CMessenger>::sharedClass()->RemoveMessage(BLOCK_TELEGRAM::BLOCK_TOLL_TEXTBOX, false, nullptr, this);
}

void CObjectBlock::Execute() {
    const int state = getState();
    // In all other states the labels stay as they are and the frame counter stands still.
    if (state != 1 && state != 3 && state != 21 && state != 22) return;
    if (!INGAME::DATA::GetMapRgnInfo()) return;
    if (++m_nFrameCount > 10000) m_nFrameCount = 0;
    // The special block check runs on every counted frame, ahead of the tenth-frame filter below.
    if (m_bSpecialBlock) checkSpecialBlock();
    // Labels are refreshed at counts 10, 20 and so on up to 10000, and once more at the 0 that
    // follows when the counter wraps.
    if (m_nFrameCount % 10 != 0) return;
    refreshLabels();
}

// --- lift and tint ---

void CObjectBlock::BLOCK_UP(int delayMs, CMessengerObject* sender, bool blink, float duration, bool force) {
    // The raised flag is tested before the delay, so a call made while the block is raised posts
    // nothing at all unless force is set.
    if (m_bRaised && !force) return;
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_UP>(delayMs, sender, blink, duration, force)) return;
    blockUp(duration, blink);
}

void CObjectBlock::BLOCK_POS_ORIGIN(int delayMs, CMessengerObject* sender, float duration) {
    if (m_bRaised) return;
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_POS_ORIGIN>(delayMs, sender, duration)) return;
    blockPosOrigin(duration);
}

void CObjectBlock::blockOpacityNormal(float duration) {
    // The running fade with this tag is stopped first, or two fades would set the opacity against
    // each other.
    stopActionByTag(kActionFade);
    gfx::Action* fade = gfx::FadeTo::create(duration, 255);
    fade->setTag(kActionFade);
    runAction(fade);
}

void CObjectBlock::blockTouchPossibleEffect(bool on) {
    // Corner blocks never get the mark, so there is no child to remove and clearing the flag is
    // enough.
    if (isEdgeBlock()) {
        m_bTouchPossibleMark = false;
        return;
    }
    // Any earlier mark is removed even when switching on, so repeated calls do not stack sprites
    // under the same tag.
    removeChildByTag(kTouchPossibleTag);
    m_bTouchPossibleMark = on;
    if (!on) return;
    // Sides count from 0 but the scene names from 1: side 2 plays "Block_select_start3" and then
    // "Block_select_ing3".
    const std::string side = std::to_string(m_nSide + 1);
    CCQ7SpriteACT* start = CCQ7SpriteACT::spriteMultiSceneWithFile(kTouchPossibleFile, ("Block_select_start" + side).c_str());
    CCQ7SpriteACT* loop = CCQ7SpriteACT::spriteMultiSceneWithFile(kTouchPossibleFile, ("Block_select_ing" + side).c_str());
    if (loop) loop->aniSetPlayLoop(true);
    // The looping sprite follows the start sprite. If only one of the two could be loaded, that
    // one is shown alone.
    if (start && loop) start->addNextSpr(loop, nullptr);
    CCQ7SpriteACT* shown = start ? start : loop;
    if (!shown) return;
    const _stateSprite* at = getEffect("Select", "effectStart");
    shown->setPosition(at ? at->rect.origin : gfx::Vec2());
    shown->playAnimation();
    addChild(shown, m_nUpperDepth, kTouchPossibleTag);
}


void CObjectBlock::BLOCK_CHANGE_STATE_DICE_CONTROL(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_CHANGE_STATE_DICE_CONTROL>(delayMs, sender)) return;
    // A block already in state 21 is left alone, so its tint and text box are not started again.
    if (getState() != 21) changeState(21);
}

void CObjectBlock::BLOCK_CHANGE_STATE_DIMMED(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_CHANGE_STATE_DIMMED>(delayMs, sender)) return;
    if (getState() != 22) changeState(22);
}

void CObjectBlock::BLOCK_CHANGE_STATE_UNDIMMED(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_CHANGE_STATE_UNDIMMED>(delayMs, sender)) return;
    // Only a block dimmed through state 22 returns to idle. State 15 looks the same but is not
    // lifted here, and a block that has since moved to another state keeps it.
    if (getState() == 22) changeState(1);
}

// The common path of the operations that carry no values: the telegram is null and the message id
// alone tells what to do. With a delay of 0 or less the state changes at once.
void CObjectBlock::enterSelection(int delayMs, CMessengerObject* sender, int state, int messageId) {
    if (delayMs >= 1) {
        postTelegram(nullptr, delayMs, sender, messageId);
        return;
    }
    changeState(state);
}

// --- queries ---

gfx::Color3B CObjectBlock::GetPlayerColor(int colour) {
    static const gfx::Color3B kColours[] = {{247, 66, 66},  {90, 123, 231}, {239, 214, 41},
                                            {107, 181, 49}, {247, 82, 198}, {0, 198, 255}};
    // An index outside 0 to 5 falls back to the first colour, the red one.
    return colour >= 0 && colour < 6 ? kColours[colour] : kColours[0];
}

// Even-odd test: a ray runs from the point towards larger x, and each edge it crosses flips the
// result. For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), only the edge at x =
// 10 lies to the right, so one flip gives inside.
bool CObjectBlock::InsidePolygon(const float* xs, const float* ys, int count, gfx::Vec2 point) {
    if (!xs || !ys || count < 3) return false;
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        // An edge counts only if exactly one of its ends lies above the point. This skips
        // horizontal edges, so the division below never has a zero divisor, and a corner shared by
        // two edges is not counted twice by mistake.
        if ((ys[i] > point.y) != (ys[j] > point.y) &&
            point.x < xs[i] + (xs[j] - xs[i]) * (point.y - ys[i]) / (ys[j] - ys[i]))
            inside = !inside;
    }
    return inside;
}

bool CObjectBlock::isLookingToLeftBlock() const {
    // With 8 blocks to a side this gives 9 to 15 and 25 to 31, and isLookingToRightBlock gives 1
    // to 7 and 17 to 23. The corners 0, 8, 16 and 24 look neither way.
    const int n = m_nSideBlockNum, i = m_nBlockIndex;
    return (n < i && i < 2 * n) || (3 * n < i && i < 4 * n);
}
bool CObjectBlock::isLookingToRightBlock() const {
    const int n = m_nSideBlockNum, i = m_nBlockIndex;
    return (0 < i && i < n) || (2 * n < i && i < 3 * n);
}
bool CObjectBlock::isTopBlock() const {
    // Both end corners belong to the top: 8 to 24 with 8 blocks to a side. isBottomBlock is the
    // exact complement, so each index is in one of the two.
    return m_nSideBlockNum <= m_nBlockIndex && m_nBlockIndex <= 3 * m_nSideBlockNum;
}
bool CObjectBlock::isBottomBlock() const {
    return m_nBlockIndex < m_nSideBlockNum || m_nBlockIndex > 3 * m_nSideBlockNum;
}
// The corner at twice the side length, 16 for sides of 8, is neither left nor right, while block 0
// counts as left.
bool CObjectBlock::isLeftBlock() const { return m_nBlockIndex < 2 * m_nSideBlockNum; }
bool CObjectBlock::isRightBlock() const { return m_nBlockIndex > 2 * m_nSideBlockNum; }



void CObjectBlock::BLOCK_IDLE(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 1, BLOCK_TELEGRAM::BLOCK_IDLE);
}
void CObjectBlock::BLOCK_DONT_TOUCH_ME(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 15, BLOCK_TELEGRAM::BLOCK_DONT_TOUCH_ME);
}
void CObjectBlock::BLOCK_SELECT_MAGIC_BUILD(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 16, BLOCK_TELEGRAM::BLOCK_SELECT_MAGIC_BUILD);
}
void CObjectBlock::BLOCK_SELECT_FORCE_TAKEOVER(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 17, BLOCK_TELEGRAM::BLOCK_SELECT_FORCE_TAKEOVER);
}

namespace {

/// The owner (server seat) is the server seat or, in a team game, its team mate.
bool IsSeatOrTeamMate(int owner, int serverSeat) {
    if (serverSeat < 0 || serverSeat > 3) return false;
    if (owner == serverSeat) return true;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    if (room->getRoomInfo()->cTeamFlag != 1) return false;
    // Players are looked up by client seat, so both server seats are converted first. If either
    // player is missing, the two are not taken as team mates.
    const cPlayer* mine = room->GetPlayerInfo(room->GetPNum_ByServPN(serverSeat));
    const cPlayer* theirs = room->GetPlayerInfo(room->GetPNum_ByServPN(owner));
    return mine && theirs && mine->Ps.Team == theirs->Ps.Team;
}

}  // namespace

bool CObjectBlock::isPumProperty_IncludeTeam(int serverSeat) const {
    // The owner's seat is read only when the owner flag is set; without an owner the field has no
    // meaning.
    return m_stStructInfo.bOwnerFlag && IsSeatOrTeamMate(m_stStructInfo.OwnerServPNum, serverSeat);
}

bool CObjectBlock::isPNumPropertyTower_IncludeTeam(int serverSeat) const {
    // The tower has its own owner flag and seat, tested apart from those of the block.
    return m_stStructInfo.bTopOwnerFlag && IsSeatOrTeamMate(m_stStructInfo.iTopOwnerServPNum, serverSeat);
}

void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 23, BLOCK_TELEGRAM::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP);
}
void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 24, BLOCK_TELEGRAM::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP);
}
void CObjectBlock::BLOCK_SELECT_EXCHANGECITY(int delayMs, CMessengerObject* sender, int serverSeat) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_SELECT_EXCHANGECITY>(delayMs, sender, serverSeat)) return;
    // The card number is passed back unchanged, so only the seat, the user number and the flag are
    // replaced. They are written when the operation takes effect, not when it is posted.
    storeChoice(serverSeat, m_AttackGKNum);
    changeState(18);
}
void CObjectBlock::BLOCK_THROW_FESTIVAL(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 20, BLOCK_TELEGRAM::BLOCK_THROW_FESTIVAL);
}

void CObjectBlock::BLOCK_SELECT_FREE_BUILD(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 4, BLOCK_TELEGRAM::BLOCK_SELECT_FREE_BUILD);
}
void CObjectBlock::BLOCK_SELECT_OLYMPIC(int delayMs, CMessengerObject* sender) {
    enterSelection(delayMs, sender, 2, BLOCK_TELEGRAM::BLOCK_SELECT_OLYMPIC);
}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_ATTACK(int delayMs, CMessengerObject* sender, int serverSeat, int card) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_SELECT_CHANCECARD_ATTACK>(delayMs, sender, serverSeat, card)) return;
    storeChoice(serverSeat, card);
    changeState(5);
}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_CHANGECITY(int delayMs, CMessengerObject* sender, int serverSeat,
                                                      int card) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_SELECT_CHANCECARD_CHANGECITY>(delayMs, sender, serverSeat, card)) return;
    storeChoice(serverSeat, card);
    changeState(7);
}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int delayMs, CMessengerObject* sender, int serverSeat,
                                                        int card) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_SELECT_CHANCECARD_TRANSFERCITY>(delayMs, sender, serverSeat, card)) return;
    storeChoice(serverSeat, card);
    changeState(6);
}

void CObjectBlock::storeChoice(int serverSeat, int card) {
    m_AttackerSvrPNum = serverSeat;
    // The user number is that of the player on this client, whichever seat was passed in, and 0
    // when there is none.
    m_AttackGKNum = card;
    const cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    m_AttackUserNum = me ? me->UI.iUserNum : 0;
    m_AttackFlag = false;
}

bool CObjectBlock::isPNumProperty(int seat) const {
    if (seat < 0 || seat > 3 || !m_stStructInfo.bOwnerFlag) return false;
    // Here the seat is a client seat, so the owner's server seat is converted before comparing.
    // isSrvPNumProperty compares server seats directly; mixing up the two gives wrong owners.
    return cSingleton<cRoom>::sharedClass()->GetPNum_ByServPN(m_stStructInfo.OwnerServPNum) == seat;
}

bool CObjectBlock::isSrvPNumProperty(int serverSeat) const {
    return m_stStructInfo.bOwnerFlag && m_stStructInfo.OwnerServPNum == serverSeat;
}

bool CObjectBlock::isPNumProperty_Enemy(int serverSeat) const {
    if (!m_stStructInfo.bOwnerFlag) return false;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    return room->checkEnemyByPnum(room->GetPNum_ByServPN(serverSeat), room->GetPNum_ByServPN(m_stStructInfo.OwnerServPNum));
}

bool CObjectBlock::isEdgeBlock() const {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // A negative index is refused up front, so it cannot match a negative entry in the map data.
    if (!board || m_nBlockIndex < 0) return false;
    const int i = m_nBlockIndex;
    return i == board->iStartBlockNum || i == board->iIslandBlockNum || i == board->iEventBlockNum ||
           i == board->iTravelBlockNum;
}

long long CObjectBlock::getBlockRealSellPrice() const {
    CRgnInfo* tables = rgnTables();
    const ROOMINFO* room = roomInfo();
    if (!tables || !room) return 0;
    double conRate = 0.0, sellRate = 0.0;
    cRoom* seats = cSingleton<cRoom>::sharedClass();
    const int owner = seats->GetPNum_ByServPN(m_stStructInfo.OwnerServPNum);
    if (m_stStructInfo.bOwnerFlag && g_pObjBoard && seats->GetPlayerInfo(owner)) {
        // Abilities are in thousandths, so 150 becomes a rate of 0.15; the divisor must be a
        // floating-point number or the fraction would be cut to 0. Without an owner, a board or
        // the owner's player data, both rates stay 0.
        conRate = g_pObjBoard->GetApplyAbility(4, owner) / 1000.0;
        sellRate = g_pObjBoard->GetApplyAbility(2, owner) / 1000.0;
    }
    return tables->GetRealSellPrice(m_nMapKind, room->seedType, m_nBlockIndex, &m_stStructInfo, nullptr, conRate,
                                    sellRate);
}

// --- order, opacity and tint ---

void CObjectBlock::BLOCK_ZORDER_RAISE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_ZORDER_RAISE>(delayMs, sender)) return;
    gfx::Node* board = getParent();
    if (!board) return;
    // The z-order is saved only on the first raise. A second raise would otherwise save the raised
    // value, and BLOCK_ZORDER_ORIGIN could no longer put the block back.
    if (!m_bZOrderRaised) m_nBaseZOrder = getLocalZOrder();
    m_bZOrderRaised = true;
    board->reorderChild(this, m_nStructDepth + 2);
}

void CObjectBlock::BLOCK_ZORDER_ORIGIN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_ZORDER_ORIGIN>(delayMs, sender)) return;
    gfx::Node* board = getParent();
    // Without a raise before it there is no saved z-order to return to, so the call is ignored.
    if (!board || !m_bZOrderRaised) return;
    m_bZOrderRaised = false;
    board->reorderChild(this, m_nBaseZOrder);
}

void CObjectBlock::BLOCK_OPACITY(int delayMs, CMessengerObject* sender, float duration, int opacity) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_OPACITY>(delayMs, sender, duration, opacity)) return;
    blockOpacityAction(duration, opacity);
}

void CObjectBlock::BLOCK_TINT_TO(int delayMs, CMessengerObject* sender, int ms, int red, int green, int blue) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_TINT_TO>(delayMs, sender, ms, red, green, blue)) return;
    blockTint(static_cast<float>(ms) / 1000.f, red, green, blue);
}

namespace {

/// Fades a node and every node below it.
void FadeTree(gfx::Node* node, float duration, gfx::GLubyte opacity) {
    // Each node gets an action of its own, since a running action has a single target.
    node->runAction(gfx::FadeTo::create(duration, opacity));
    for (gfx::Node* child : node->getChildren()) FadeTree(child, duration, opacity);
}

}  // namespace

void CObjectBlock::BLOCK_OPCITY_TO(int delayMs, CMessengerObject* sender, int ms, int opacity) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_OPCITY_TO>(delayMs, sender, ms, opacity)) return;
    // The opacity is clamped before the cast to one byte, where 300 would otherwise wrap to 44 and
    // -5 to 251.
    FadeTree(this, static_cast<float>(ms) / 1000.f, static_cast<gfx::GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
}

int64_t CObjectBlock::getDefaultStructPrice(int kind) const {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(m_nBlockIndex) : nullptr;
    return info ? info->GetPrice(kind, 0) : 0;
}

int64_t CObjectBlock::getRealStructPrice(int kind, int seat) const {
    const int64_t price = getDefaultStructPrice(kind);
    const int discount = g_pObjBoard ? g_pObjBoard->GetApplyAbility(4, seat) : 0;
    // The discount is in thousandths: a price of 1000000 with ability 150 gives 850000. The
    // multiplication comes first to keep precision, and the discount is rounded down, so 999 with
    // 150 loses 149 and gives 850. The seat is a client seat, as in getBlockRealSellPrice.
    return price - price * discount / 1000;
}

long long CObjectBlock::getBlockRealTollPrice() const {
    CRgnInfo* tables = rgnTables();
    const ROOMINFO* room = roomInfo();
    // Without the rules tables or the room the toll is 0, which callers cannot tell from a block
    // that really costs nothing.
    return tables && room ? tables->GetRealTollPrice(m_nMapKind, room->seedType, m_nBlockIndex, &m_stStructInfo, 0) : 0;
}
