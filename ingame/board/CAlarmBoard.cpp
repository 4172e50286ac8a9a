// @file The alarm board: balloons of tokens and blocks, replaced per tag, aged out by their own timers and
// kept at their owners every frame.
#include "ingame/board/CAlarmBoard.h"

#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Ref.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CMessenger.h"
#include "text/cStringTable.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

namespace {
// Indexed by seat, so seat n holds 1 << (n + 1). These bits overlap neither the island flags 0x20
// and 0x40 nor the two kind bits, so one tag can carry kind, seat and flag together: 0x800 | 4 |
// 0x20 = 0x824 is the island alarm of seat 1.
constexpr int kPlayerBits[4] = {2, 4, 8, 16};
}  // namespace

CAlarmBoard* CAlarmBoard::node() {
    return gfx::init_autorelease(new (std::nothrow) CAlarmBoard(), [&](CAlarmBoard* board) { return board->init(); });
}

CAlarmBoard* CAlarmBoard::createAlarmBoard() {
    CAlarmBoard* board = node();
    if (!board || !board->init()) return nullptr;  // an autoreleased board goes with the pool
    // The global changes only after both initialisations succeed, so a failed creation leaves its
    // earlier value in place.
    g_pAlarmBoard = board;
    return board;
}

CAlarmBoard::~CAlarmBoard() { ALARM_CLEAR(); }

bool CAlarmBoard::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(GetDefaultViewSize());
    m_designSize = gfx::Size(1280.0f, 825.0f);
    // The board is laid out before the alarm board is made: its scale and position are then its fit scale
    // and default position.
    setScale(g_pObjBoard ? g_pObjBoard->getScale() : 1.0f);
    setPosition(g_pObjBoard ? g_pObjBoard->getPosition() : gfx::Vec2(0.0f, 0.0f));
    return true;
}

void CAlarmBoard::Execute() {
    // Placing never changes the children, but a copy keeps the walk safe from any owner that does.
    std::vector<gfx::RefPtr<gfx::Node>> children;
    for (gfx::Node* child : getChildren()) children.emplace_back(child);
    for (const gfx::RefPtr<gfx::Node>& child : children) {
        const int tag = child->getTag();
        // A negative tag has its high bits set: -1 would pass the player test below and be placed
        // at the token of seat 0.
        if (tag < 0) continue;
        // The player kind is tested first, so a block index must stay below 0x800 or its balloon
        // would be taken for a player's. Clearing the kind bit gives the index back: 0x1005
        // becomes block 5.
        if (tag & kPlayerKind)
            ALARM_POSITION_UPDATE(child.get(), GetPNumConvertTag(tag));
        else if (tag & kBlockKind)
            ALARM_BLOCK_POSITION_UPDATE(child.get(), tag & ~kBlockKind);
    }
}

int CAlarmBoard::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

int CAlarmBoard::GetTagConvertPNum(int seat) { return seat >= 0 && seat < 4 ? kPlayerBits[seat] : kPlayerBits[0]; }

// The lowest player bit wins and all other bits are ignored, so 0x802, 0x822 and 0x842 all give
// seat 0 and a seat's island alarms follow the same token as its plain balloon.
int CAlarmBoard::GetPNumConvertTag(int tag) {
    for (int seat = 0; seat < 4; ++seat)
        if (tag & kPlayerBits[seat]) return seat;
    return 0;
}

void CAlarmBoard::ALARM_ADD(gfx::Node* node, int kind, int number) {
    if (!node) return;
    gfx::RefPtr<gfx::Node> keep(node);  // the node may already be the child being replaced
    removeChildWithZorderTag(kind, number);
    addChildWithZorderTag(node, kind, number);
}

// The balloon is attached first, then stamped and timed. A closeMs of 2500 arms 2.5 seconds; with
// 0 or less, or a node of neither popup class, no timer is set here and the balloon stays until
// something removes it.
void CAlarmBoard::ALARM_CREATE(gfx::Node* balloon, int kind, int number, float closeMs) {
    if (!balloon) return;
    ALARM_ADD(balloon, kind, number);
    balloon->setUserValue(CMessenger::currentTime());
    if (closeMs > 0.0f) {
        const float seconds = closeMs / 1000.0f;
        if (auto* resizable = dynamic_cast<CCQ7ResizablePopupEx*>(balloon))
            resizable->timeToSayGoodbye(seconds);
        else if (auto* popup = dynamic_cast<CCQ7PopupX*>(balloon))
            popup->timeToSayGoodbye(seconds);
    }
    // Ordered once its close time is set.
    changeBoardPopupOrder();
}

// For players the number is the seat's bit, not the seat: 4 for seat 1 also removes 0x824 and
// 0x844. Those two go before the timer check, so they disappear even when the plain balloon is
// left to its timer.
void CAlarmBoard::ALARM_DELETE(int kind, int number) {
    if (kind & kPlayerKind) {
        removeChildWithZorderTag(kPlayerKind, number | kIslandAlarm);
        removeChildWithZorderTag(kPlayerKind, number | kIslandEscapeAlarm);
    }
    gfx::Node* balloon = getChildWithZorderTag(kind, number);
    if (!balloon) return;
    const auto* resizable = dynamic_cast<const CCQ7ResizablePopupEx*>(balloon);
    // Only the resizable class is spared; a CCQ7PopupX with a running timer is removed at once.
    if (resizable && resizable->getTimeSayGoodByeEnabled()) return;  // it closes by itself
    removeChildWithZorderTag(kind, number);
}

void CAlarmBoard::ALARM_CLEAR() { removeAllChildrenWithCleanup(true); }

void CAlarmBoard::PLAYER_ALARM_CLEAR() { removeChildByFrontBitTag(kPlayerKind); }

// The lookup uses the plain seat tag, without 0x20 or 0x40, so island alarms keep their current
// visibility.
void CAlarmBoard::PLAYER_ALARM_VISIBLE(bool visible) {
    for (int seat = 0; seat < 4; ++seat)
        if (gfx::Node* balloon = getChildWithZorderTag(kPlayerKind, GetTagConvertPNum(seat)))
            balloon->setVisible(visible);
}

bool CAlarmBoard::IsPlayerAlarmDisplay(int seat) const {
    // A seat outside 0..3 is converted to bit 2, so the answer is then the one for seat 0.
    return getChildWithZorderTag(kPlayerKind, GetTagConvertPNum(seat)) != nullptr;
}

gfx::Size CAlarmBoard::GetDefaultViewSize() const {
    return gfx::Size(BOARD_DEFAULT_VIEW_WIDTH, BOARD_DEFAULT_VIEW_HEIGHT);
}

void CAlarmBoard::ALARM_POSITION_UPDATE(gfx::Node* node, int seat) {
    // Without a token for the seat, the balloon keeps its last position.
    if (!node || seat < 0 || seat > 3 || !g_pObjPlayer[seat]) return;
    g_pObjPlayer[seat]->SetAlarmPosition(node);
}

void CAlarmBoard::ALARM_BLOCK_POSITION_UPDATE(gfx::Node* node, int block) {
    // The index is checked against the list's size too, since a valid board index may still lie
    // beyond the blocks held at that moment.
    if (!node || !INGAME::DATA::IsValidBlockIndex(block) || block >= static_cast<int>(g_pObjBlock.size())) return;
    if (CObjectBlock* owner = g_pObjBlock[static_cast<size_t>(block)]) owner->SetAlarmPosition(node);
}

// The balloon is returned unattached and without a close time; ALARM_CREATE supplies both.
CCQ7ResizablePopupEx* CAlarmBoard::createAlarmBalloon(int alarmId) {
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    if (!tables || !tables->getIngameAlarm(alarmId)) return nullptr;
    const std::string scene = tables->getIngameAlarmMultiScene(alarmId);
    if (scene.size() <= 2 || scene[0] == '.') return nullptr;
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // Without a room the message for map kind 0 is used. The result is a string table key, turned
    // into display text below.
    const std::string message = tables->getIngameAlarmMessage(alarmId, room ? room->mapKind : 0);
    const Q7String file = CCQ7SpriteACT::GetFileNameByMap("spr/alarm.q7spr");
    CCQ7ResizablePopupEx* popup = CCQ7ResizablePopupEx::simplePopup(file.c_str(), scene.c_str(), false, 3);
    if (!popup) return nullptr;
    popup->resizeWithText(cSingleton<cStringTable>::sharedClass()->getText(message.c_str()).c_str(), nullptr);
    popup->setIsTouchEnabled(false);
    popup->setIsKeypad_closePopupEnabled(false);
    popup->setIsKeypad_stopEnabled(false);
    if (CCQ7Sprite* indicator = popup->getControlAsCCQ7Sprite("<scene>indicator")) {
        indicator->aniSetPlayLoop(true);
        indicator->playAnimation();
    }
    return popup;
}

void CAlarmBoard::changeBoardPopupOrder() {
    // Without a board the balloons simply keep their present order.
    if (g_pObjBoard) g_pObjBoard->ChangePopupOrder();
}
