// @file The board's popup openers and its dimmed popup backgrounds.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/controller/CMessenger.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"

#include "data/cRoom.h"
#include "ingame/board/BoardPopupNodes.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/popups/CMoneyPopUps.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "ingame/scene/popups/CTakeoverPopUp.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"

using namespace boardpopups;

namespace {

// The values of 0x8000 and 0x10000 are group bits tested with a mask, while the 52xx values are
// whole tags. The two expansion backgrounds have tags of their own so that deleting the notice
// background leaves them standing.
enum : int {
    kPopupGroup = 0x8000,
    kNoticeBackgroundTag = 5211,
    kExpansionBackgroundTag1 = 5212,
    kExpansionBackgroundTag2 = 5213,
    // One above the gate lines at -97, so a background covers them yet stays beneath children with
    // a z of zero or more.
    kBackgroundZ = -96,
    kBankruptcyType = 17,
    kStructAskSound = 41,
    kTimedNoticeGroup = 0x10000,
    kExpansionPopupTag = 5214,
    kTipCentreBoxType = 32,
    kPlayerAlarmKind = 2048,
    // Marks the delayed reveal set by ChangePopupOrder(), so that it can be stopped without
    // touching a node's other actions.
    kOrderActionTag = 203,
};

const char* const kNoticeFile = "spr/pop_notice_base.q7spr";

int clientSeatOf(int serverSeat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->GetPNum_ByServPN(serverSeat) : -1;
}

void setEveryBlockState(int state) {
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->changeState(state);
}

// Types other than 1 and 2 give 0, which the caller takes as having no expansion background.
int expansionTag(int type) {
    return type == 1 ? kExpansionBackgroundTag1 : type == 2 ? kExpansionBackgroundTag2 : 0;
}

}  // namespace

// ---- dimmed backgrounds ----

void CObjectBoard::BOARD_BACKGROUND_CREATE(int delayMs, CMessengerObject* sender, const char* sceneName, int type) {
    if (delayedPost<TELEGRAM::BOARD_BACKGROUND_CREATE>(delayMs, sender, sceneName, type)) return;
    // Types other than 1 and 2 share the notice background's tag, so one background serves them
    // all.
    const int tag = type == 1 ? kExpansionBackgroundTag1 : type == 2 ? kExpansionBackgroundTag2 : kNoticeBackgroundTag;
    // A background that is already up is kept: a second request does not restart its fade or clear
    // the notices again.
    if (!getChildByTag(tag) && sceneName) {
        if (CCQ7SpriteACT* background = CCQ7SpriteACT::spriteMultiSceneWithFile(kNoticeFile, sceneName)) {
            addChild(background, kBackgroundZ, tag);
            if (type == 1) {
                // It starts transparent so that the fade has something to do. The time is in
                // milliseconds, so a receipt time of 500 fades in over half a second.
                background->setOpacity(0);
                background->runAction(CCQ7RecurseFadeTo::create(INGAME::DATA::GetReceiptTime(5) / 1000.0f, 255, false));
                ClearPopupOrder();
            }
        }
    }
    BOARD_GAMEINFO_PANEL(0, this);
}

void CObjectBoard::BOARD_BACKGROUND_DELETE(int delayMs, CMessengerObject* sender, int type, bool withPopup) {
    if (delayedPost<TELEGRAM::BOARD_BACKGROUND_DELETE>(delayMs, sender, type, withPopup)) return;
    if (withPopup) {
        // A negative type removes every popup of the group; otherwise one popup is looked up by
        // its own tag.
        if (type < 0) {
            removeKind(this, kPopupGroup);
        } else {
            gfx::Node* popup = getChildByTag(kPopupGroup | type);
            // Returning here keeps the background when the named popup is already gone, since it
            // may be serving another popup.
            if (!popup) return;
            // This has to run before removeTag(), while the notice is still on the board.
            if (auto* notice = dynamic_cast<CUINoticePopup*>(popup)) notice->checktoException(true);
            removeTag(this, kPopupGroup | type);
        }
    }
    removeTag(this, kNoticeBackgroundTag);
    BOARD_GAMEINFO_PANEL(0, this);
}

void CObjectBoard::BOARD_BACKGROUND_EXPANSION_DELETE(int delayMs, CMessengerObject* sender, int type) {
    if (delayedPost<TELEGRAM::BOARD_BACKGROUND_EXPANSION_DELETE>(delayMs, sender, type)) return;
    const int tag = expansionTag(type);
    if (auto* background = tag ? dynamic_cast<CCQ7SpriteACT*>(getChildByTag(tag)) : nullptr) {
        // Giving up the tag at once makes the fading background invisible to lookups: a new one of
        // the same type can be created meanwhile, and a second delete does not start another fade.
        background->setTag(-1);
        background->runAction(gfx::Sequence::create(
            CCQ7RecurseFadeTo::create(INGAME::DATA::GetReceiptTime(5) / 1000.0f, 0, false),
            gfx::RemoveSelf::create(), nullptr));
    }
    // Runs even if no background was found, so the timed notices and alarms are put in order again
    // in either case.
    if (type == 1) ChangePopupOrder();
    BOARD_GAMEINFO_PANEL(0, this);
}

// ---- purchase ----

void CObjectBoard::BOARD_POP_STRUCT_ASK(int delayMs, CMessengerObject* sender, int block, int serverSeat, int askKind) {
    if (delayedPost<TELEGRAM::BOARD_POP_STRUCT_ASK>(delayMs, sender, block, serverSeat, askKind)) return;
    clearOverlays();
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kStructAskSound, false);
    const int kind = INGAME::DATA::GetStructRgnInfoPosType(block);
    const bool indexOk = block >= 0 && block < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[block];
    const int seat = clientSeatOf(serverSeat);
    // An askKind of 1 or 2 opens the landmark popup whatever the block holds. Otherwise a
    // PosType_State block is checked with CanBuildLandMark(), and indexOk must be tested first
    // because it guards the array access and the null slot.
    bool landmark = askKind == 1 || askKind == 2;
    if (!landmark && kind == PosType_State && indexOk) landmark = CanBuildLandMark(&g_pObjBlock[block]->getStructInfo());
    if (landmark)
        INGAME::POPUP::nodeFromUIPopup<CPurchaseLandmarkPopUp>(seat, block);
    else if (kind == PosType_Tour || kind == PosType_Beach)
        INGAME::POPUP::nodeFromUIPopup<CPurchaseTouristPopUp>(seat, block);
    else
        INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(seat, block);
}

// ---- takeover, tax, loan and bankruptcy ----

void CObjectBoard::BOARD_POP_TAX(int delayMs, CMessengerObject* sender, int seat, long long money, long long tax,
                                 long long saving) {
    if (delayedPost<TELEGRAM::BOARD_POP_TAX>(delayMs, sender, seat, money, tax, saving)) return;
    clearOverlays();
    INGAME::POPUP::nodeFromUIPopup<CTaxPopUp>(seat, money, tax, saving);
}

void CObjectBoard::BOARD_POP_TAKE_OVER(int delayMs, CMessengerObject* sender, long long money, long long price,
                                       long long discount, int seat, int block, int kind, long long takeOverMoney) {
    if (delayedPost<TELEGRAM::BOARD_POP_TAKE_OVER>(delayMs, sender, money, price, discount,
                                      seat, block, kind, takeOverMoney)) return;
    clearOverlays();
    // Popups of this group can also hang on the scene, where BOARD_BACKGROUND_DELETE() does not
    // reach because it searches the board's own children.
    removeKind(gameScene(), kPopupGroup);
    CTakeoverPopUp::open(seat, money, price, discount, block, kind, takeOverMoney, false);
}

void CObjectBoard::BOARD_POP_BANKRUPTCY(int delayMs, CMessengerObject* sender, int seat, long long amount, int count) {
    if (delayedPost<TELEGRAM::BOARD_POP_BANKRUPTCY>(delayMs, sender, seat, amount, count)) return;
    clearOverlays();
    // Type 17 is also the type of the sale for the toll, so a sale still open is closed before the
    // bankruptcy popup appears.
    BOARD_BACKGROUND_DELETE(0, this, kBankruptcyType, true);
    INGAME::POPUP::nodeFromUIPopup<CBankruptPopUp>(seat, amount, count);
    // Takes the blocks out of the offered and not offered states that the sale may have left on
    // them.
    setEveryBlockState(1);
}

void CObjectBoard::BOARD_POP_BANKLOANS(int delayMs, CMessengerObject* sender, int seat, long long amount, int count) {
    if (delayedPost<TELEGRAM::BOARD_POP_BANKLOANS>(delayMs, sender, seat, amount, count)) return;
    clearOverlays();
    // As with bankruptcy, a loan ends an open sale, and the block states are reset below.
    BOARD_BACKGROUND_DELETE(0, this, kBankruptcyType, true);
    INGAME::POPUP::nodeFromUIPopup<CBankLoanPopUp>(seat, amount, count);
    setEveryBlockState(1);
}

// ---- order of timed notices ----

void CObjectBoard::ClearPopupOrder() {
    // Timed notices hang on the scene and player alarms on the alarm board, so both have to be
    // emptied.
    removeKind(gameScene(), kTimedNoticeGroup);
    if (g_pAlarmBoard) g_pAlarmBoard->PLAYER_ALARM_CLEAR();
}

// Shows the timed notice and the seats' alarms one after another, oldest first. Popups that still
// have others behind them get a shortened closing time, and the later ones are hidden behind a
// delayed reveal. The schedule is worked out from scratch at each call, so it can be run again
// whenever a popup is added.
void CObjectBoard::ChangePopupOrder() {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    CUINoticePopup* timed = nullptr;
    // Negative tags are excluded first because -1 has all bits set and would pass the mask test.
    // The search ends at the first match, and a notice without a closing time is left out of the
    // order.
    for (gfx::Node* child : scene->getChildren())
        if (child && child->getTag() >= 0 && (child->getTag() & kTimedNoticeGroup)) {
            auto* notice = dynamic_cast<CUINoticePopup*>(child);
            if (notice && notice->getAutoCloseTime() > 0) timed = notice;
            break;
        }
    const bool expansion = dynamic_cast<CTakeoverExpansionPopUp*>(getChildByTag(kExpansionPopupTag)) != nullptr;
    const bool tipBox = dynamic_cast<CUINoticePopup*>(getChildByTag(kPopupGroup | kTipCentreBoxType)) != nullptr;
    // While the expansion popup or the tip box is up, notices and alarms are hidden but not
    // removed, so a later call can bring them back.
    if (expansion || tipBox) {
        if (timed) timed->setVisible(false);
        if (g_pAlarmBoard) g_pAlarmBoard->PLAYER_ALARM_VISIBLE(false);
        return;
    }
    struct Entry {
        gfx::Node* node;
        int64_t created;
    };
    std::vector<Entry> entries;
    if (timed) entries.push_back({timed, timed->getCreationTime()});
    // An alarm's creation time is read from its user value and must come from the same millisecond
    // clock as the notice's, as the two are sorted together.
    for (int seat = 0; g_pAlarmBoard && seat < 4; ++seat)
        if (gfx::Node* alarm = g_pAlarmBoard->getChildByTag(kPlayerAlarmKind | CAlarmBoard::GetTagConvertPNum(seat)))
            entries.push_back({alarm, alarm->getUserValue()});
    // The stable sort keeps equal times in the order of insertion: the notice first, then the
    // alarms by seat.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.created < b.created; });
    const int64_t now = CMessenger::currentTime();
    // Milliseconds from now until the popups scheduled so far have closed; 0 means that none has
    // taken a turn yet.
    int64_t shownUntil = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        gfx::Node* node = entries[i].node;
        // A reveal left from an earlier call would otherwise show the node at a time that no
        // longer fits.
        node->stopActionByTag(kOrderActionTag);
        if (shownUntil == 0) {
            node->setVisible(true);
        } else {
            node->setVisible(false);
            gfx::Action* show = gfx::Sequence::create(gfx::DelayTime::create(shownUntil / 1000.0f), gfx::Show::create(),
                                                      nullptr);
            show->setTag(kOrderActionTag);
            node->runAction(show);
        }
        // The last popup has nobody waiting behind it, so it keeps its own closing time.
        if (i + 1 == entries.size()) break;
        auto* notice = dynamic_cast<CUINoticePopup*>(node);
        auto* resizable = dynamic_cast<CCQ7ResizablePopupEx*>(node);
        auto* popup = dynamic_cast<CCQ7PopupX*>(node);
        // Each kind of popup keeps its display time in its own way, in seconds, and all are
        // brought to milliseconds here.
        int64_t display = 0;
        if (notice) display = static_cast<int64_t>(notice->getAutoCloseTime()) * 1000;
        if (resizable) display += static_cast<int64_t>(resizable->GetTimeToSayGoodbye() * 1000.0f);
        if (popup) display += static_cast<int64_t>(popup->getGoodbyeDelay() * 1000.0f);
        const int64_t remaining = entries[i].created - now + display;
        // A popup with others waiting gets at most one second after the previous one closes. If
        // the first has 2500 ms left, it closes at min(2500, 0 + 1000) = 1000; a second with 4000
        // ms left closes at min(4000, 2000) = 2000.
        const int64_t closeAt = remaining < 0 ? -1 : std::min(remaining, shownUntil + 1000);
        // The popup has expired or would close before its turn. With 800 ms left and the earlier
        // ones up until 1000, it is hidden and its reveal stopped; shownUntil stays, so the next
        // popup takes the turn.
        if (closeAt <= shownUntil) {
            node->setVisible(false);
            node->stopActionByTag(kOrderActionTag);
            continue;
        }
        const float seconds = closeAt / 1000.0f;
        if (notice) notice->SetAutoClose(seconds);
        if (resizable) {
            // The old timer is dropped before the new one is set, or it could still close the
            // popup at the former time.
            resizable->RemoveTimeToSayGoodbye();
            resizable->timeToSayGoodbye(seconds);
        }
        if (popup) {
            popup->RemoveTimeToSayGoodbye();
            popup->timeToSayGoodbye(seconds);
        }
        shownUntil = closeAt;
    }
}
