// @file The nearby-player scan popup and its rows (so far the members the nearby controller calls).
#include "platform/BluetoothScanPop.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "lobby/PatchConfig.h"
#include "lobby/PromptText.h"
#include "ui/cProfileScene.h"
#include "net/cNet.h"
#include "platform/BluetoothInterface.h"
#include "platform/TovikLogAPI.h"
#include "progress/cNoticeBox.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/cSimpleBalloon.h"
#include "ui/CCQ7ScrollLayerEx.h"

namespace {
constexpr int kEffectTap = 7;
constexpr float kInviteWait = 10.0f;
constexpr int kBalloonTag = 575;
// The tag lets showBusy replace an earlier notice and endBusy find the current one without a
// stored pointer.
constexpr int kBusyTag = 100;
constexpr float kBusySeconds = 3.0f;
}  // namespace

// Makes a popup with plain init only; the layout, the command target and the effect come from
// simplePopup.
BluetoothScanPop* BluetoothScanPop::node() {
    return gfx::init_autorelease(new (std::nothrow) BluetoothScanPop(),
                                 [&](BluetoothScanPop* popup) { return popup->init(); });
}

// Stops only a scan that is marked as running, so closing an idle popup does not reset the
// controller's remaining time.
void BluetoothScanPop::stopScan() {
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
    if (nearby && nearby->isScanning()) nearby->stop();
}

BluetoothScanPop* BluetoothScanPop::simplePopup() {
    BluetoothScanPop* popup = gfx::init_autorelease(new (std::nothrow) BluetoothScanPop(), [&](BluetoothScanPop* made) {
        return made->initWithMultiSceneOfFile("spr/invite.q7spr", "bluetooth1_N", true, 1);
    });
    if (!popup) return nullptr;
    popup->setCommandTarget(popup, &BluetoothScanPop::OnCommand);
    if (gfx::Node* holder = popup->getControl("<scene>Bluetooth_img")) {
        // The effect is added hidden under kEffectTag. setupBodyUI finds it by that tag and shows
        // it, which is why that call has to come after this block.
        if (CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI("spr/invite.q7spr", "bluetooth1_ef")) {
            effect->setVisible(false);
            holder->addChild(effect, 0, kEffectTag);
        }
    }
    if (CCQ7ScrollLayerEx* list = popup->getControlAsCCQ7ScrollLayerEx("<scroll>list")) {
        list->setScrollType(0);
        list->setVisible(true);
    }
    popup->setupBodyUI(kBodySearching);
    return popup;
}

// Switches the controls between searching and search ended; any other state is only stored.
// Controls missing from the layout are skipped.
void BluetoothScanPop::setupBodyUI(int state) {
    m_bodyState = state;
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    gfx::Node* holder = getControl("<scene>Bluetooth_img");
    gfx::Node* effect = holder ? holder->getChildByTag(kEffectTag) : nullptr;
    auto show = [this](const char* name, bool visible) {
        if (gfx::Node* control = getControl(name)) control->setVisible(visible);
    };
    if (state == kBodySearching) {
        if (list) list->removeAllItems();
        show("<text>invite", true);
        show("<text>info", true);
        show("<text>serching", true);
        show("<text>info2", false);
        // Puts the starting time of 120 seconds on display; the controller's own remaining time is
        // not set here.
        if (getControl("<text>info2") && getControl("<text>time")) updateBluetoothRemainSec(120);
        show("<btn>Bluetooth_btn_reset", false);
        if (effect) effect->setVisible(true);
    } else if (state == kBodySearchEnded) {
        BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
        // The nobody-found text appears only when there are no rows and no invitations either,
        // since an invited player has already left the list but was found.
        const bool empty = (!list || list->getItemCount() == 0) && (!nearby || nearby->getInviteList().empty());
        show("<text>info2", empty);
        show("<text>time", false);
        show("<text>serching", false);
        show("<btn>Bluetooth_btn_reset", true);
        if (effect) effect->setVisible(false);
    }
}

// Splits the seconds into two-digit minutes and seconds and puts them in the text's placeholders:
// 75 gives 01 and 15.
void BluetoothScanPop::updateBluetoothRemainSec(int seconds) {
    CCQ7FontEx* font = getControlAsCCQ7FontEx("<text>time");
    if (!font) return;
    char minutes[16];
    char rest[16];
    std::snprintf(minutes, sizeof(minutes), "%02d", seconds / 60);
    std::snprintf(rest, sizeof(rest), "%02d", seconds % 60);
    std::string text = PatchConfig::replaceAll(prompttext::of("mgi1599"), "##Btmin##", minutes);
    text = PatchConfig::replaceAll(text, "##Btsec##", rest);
    font->setText(text.c_str());
}

// When the layout has no list the row becomes a direct child of the popup, so it still has a
// parent that holds it.
void BluetoothScanPop::addItemBluetoothRoom(gfx::Node* row) {
    if (!row) return;
    if (CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list")) {
        list->lockUpdateItem();
        list->addItem(row);
        list->unlockUpdateItem();
    } else {
        addChild(row);
    }
}

// Makes all rows anew from the controller's items, with list updates locked until the last row is
// in, then restores the scroll position.
void BluetoothScanPop::rebuildList() {
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
    if (!list || !nearby) return;
    const int oldCount = list->getItemCount();
    const float oldPosition = list->getScrollPos();
    list->lockUpdateItem();
    list->removeAllItems();
    for (BluetoothItem* item : nearby->getItemList())
        if (cBluetoothRoomListView* row = cBluetoothRoomListView::create(item)) list->addItem(row);
    list->unlockUpdateItem();
    const int newCount = list->getItemCount();
    // The position is a fraction of the list, so it is rescaled to the new row count: 0.5 of 10
    // rows becomes about 0.56 of 9. At the very end, 1.0 of 10 would give 1.11, hence the cap at
    // 1. An empty list avoids the division by zero.
    const float position = newCount == 0 ? 0.0f : std::min(1.0f, oldPosition * oldCount / newCount);
    list->scrollTo(position, 0.0f);
}

void BluetoothScanPop::setInviteItem(long long uid) {
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
    if (!nearby) return;
    // The invitation has to be recorded first, because removeItem frees the item whose name and
    // picture it uses.
    if (BluetoothItem* item = nearby->GetItem(uid)) nearby->setInvite(uid, item->userName, item->picture);
    nearby->removeItem(std::to_string(uid));
    const ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // In a full room nobody else can be invited, so the search stops and the popup closes instead
    // of being rebuilt.
    if (room->NowUserNum == room->MaxUserNum) {
        // Holds a reference so that closing cannot destroy the popup while this method is still
        // running.
        gfx::RefPtr<BluetoothScanPop> keep(this);
        nearby->stop();
        closePopup(nullptr);
        return;
    }
    rebuildList();
}

void BluetoothScanPop::OnCommand(gfx::Node* sender, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Two of the branches close the popup, and the reset branch goes on afterwards; this reference
    // keeps the object alive until the method returns.
    gfx::RefPtr<BluetoothScanPop> keep(this);
    BluetoothInterface* nearby = BluetoothInterface::sharedClass();
    if (strcasecmp(name, "<btn>Bluetooth_btn_reset") == 0) {
        nearby->stop();
        // This clears the invitations as well as the items, so a reset forgets who was invited.
        // setupBodyUI then removes the rows.
        nearby->clearItemList();
        setupBodyUI(kBodySearching);
        if (!nearby->isSupportAdvertising()) {
            cNoticeBox::ShowNoticeBox(prompttext::of("mg2755").c_str(), 10.0f);
            closePopup(nullptr);
        }
        nearby->startAdvertisingAndScan();
    } else if (strcasecmp(name, "<btn>close") == 0) {
        stopScan();
        closePopup(nullptr);
    } else {
        CCQ7PopupEx::onCommand(sender, name);
    }
}

cBluetoothRoomListView* cBluetoothRoomListView::create(BluetoothItem* item) {
    if (!item) return nullptr;
    cBluetoothRoomListView* row =
        gfx::init_autorelease(new (std::nothrow) cBluetoothRoomListView(), [&](cBluetoothRoomListView* made) {
            return made->initWithMultiSceneOfFile("spr/invite.q7spr", "bluetooth_list_N");
        });
    if (!row) return nullptr;
    row->setInfo(item);
    return row;
}

// The row takes over the item's values and keeps no pointer to it, so it can outlive the item when
// the controller frees it. A uid that cannot be parsed becomes 0, which ends the countdown in
// updateBluetoothRoom.
void cBluetoothRoomListView::setInfo(BluetoothItem* item) {
    m_remainWait = item->invitingTime;
    m_initialWait = item->invitingTime;
    m_userId = cUtil::GetCheckedInt64(item->userUid, 0);
    m_snsUid = item->snsUid;
    m_snsType = cUtil::GetCheckedInt(item->snsType, 0);
    m_userName = item->userName;
    setProfile();
    setBluetoothRoom(m_userName);
    setCommandTarget(this, &cBluetoothRoomListView::OnCommand);
}

void cBluetoothRoomListView::setProfile() {
    gfx::Node* frame = getControl("<layer>frame");
    if (!frame) return;
    if (cProfileScene* picture = cProfileScene::createWithUserUID(m_userId, frame->getContentSize()))
        frame->addChild(picture);
}

void cBluetoothRoomListView::setBluetoothRoom(const std::string& name) {
    if (CCQ7FontEx* font = getControlAsCCQ7FontEx("<text>name")) font->setText(name.c_str());
    // The invite state is set first and the countdown then overrides it. With a wait of -1 there
    // is no countdown and the invite button simply stays.
    setLogin(true, false);
    if (m_remainWait > 0.0f) startCountdown();
}

void cBluetoothRoomListView::startCountdown() {
    // A step of zero seconds shows the wait at once instead of at the first timer call. The timer
    // is started only if some wait is left.
    updateBluetoothRoom(0.0f);
    if (m_remainWait > 0.0f)
        gfx::Director::getInstance()->getScheduler()->schedule(
            schedule_selector(cBluetoothRoomListView::updateBluetoothRoom), this, 0.0f, false);
}

void cBluetoothRoomListView::setControlVisible(const char* name, bool visible) {
    if (gfx::Node* control = getControl(name)) control->setVisible(visible);
}

// The off state wins over the other two: it hides both the invite and the waiting controls, and
// login then only picks the caption. Otherwise login chooses between the invite pair and the
// invite_off pair.
void cBluetoothRoomListView::setLogin(bool login, bool off) {
    setControlVisible("<btn>invite", login && !off);
    setControlVisible("<_text>invite_wait", login && !off);
    setControlVisible("<scene>invite_off", !login && !off);
    setControlVisible("<_text>invite_off", !login && !off);
    setControlVisible("<btn>off", off);
    setControlVisible("<_text>off", off);
    if (off) prompttext::setCaption(this, "<_text>off", login ? "mg5708" : "mg17001");
}

// Shows either the invite button or its waiting form, never both. The text is left alone at 0, as
// there is no time to put in it.
void cBluetoothRoomListView::setWaitTime(long long seconds) {
    setControlVisible("<btn>invite", seconds <= 0);
    setControlVisible("<scene>invite_off", seconds > 0);
    if (seconds <= 0) return;
    if (CCQ7FontEx* font = getControlAsCCQ7FontEx("<_text>invite_wait")) {
        const std::string text =
            PatchConfig::replaceAll(prompttext::of("mgi1543"), "##INVITETIME##", std::to_string(seconds));
        font->setText(text.c_str());
    }
}

void cBluetoothRoomListView::updateBluetoothRoom(float dt) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    if (m_userId == 0) {
        scheduler->unschedule(schedule_selector(cBluetoothRoomListView::updateBluetoothRoom), this);
        return;
    }
    // The elapsed time is subtracted as given, so the countdown does not depend on how often the
    // timer fires. At the end the value is held at exactly 0.
    m_remainWait -= dt;
    if (m_remainWait <= 0.0f) {
        scheduler->unschedule(schedule_selector(cBluetoothRoomListView::updateBluetoothRoom), this);
        m_remainWait = 0.0f;
    }
    // The fraction is cut off, so 9.98 is shown as 9 and anything below 1 already counts as 0.
    setWaitTime(static_cast<long long>(m_remainWait));
}

// Starts the wait of kInviteWait seconds over from the top, whatever was left before; the row
// changes to its waiting form within this call.
void cBluetoothRoomListView::inviteBluetoothRoom() {
    m_remainWait = kInviteWait;
    m_initialWait = kInviteWait;
    startCountdown();
    TovikLogAPI::getInstance()->InvitePlayGame(8);
}

// Sends the invitation to the current room, records it in the global state with the user's name,
// and only then starts the row's wait through inviteBluetoothRoom.
void cBluetoothRoomListView::sendInvite() {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    cSingleton<cNet>::sharedClass()->SendCS_INVITE_FRIEND(m_userId, m_snsType, m_snsUid, room->getRoomInfo()->RoomNum,
                                                          2, 0);
    TovikLogAPI::getInstance()->InvitePlayGame(7);
    cGlobal::sharedClass()->AddSendInviteInfo(m_userId, m_userName);
    inviteBluetoothRoom();
}

void cBluetoothRoomListView::OnCommand(gfx::Node* /*sender*/, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (strcasecmp(name, "<btn>invite") == 0) {
        sendInvite();
    } else if (strcasecmp(name, "<btn>off") == 0) {
        if (gfx::Node* anchor = getControl("<_layer>balloon"))
            cSimpleBalloon::showWithNodeCustom(anchor, prompttext::of("mg2784").c_str(), kBalloonTag,
                                               "spr/invite.q7spr", "balloon", 0, 3, nullptr);
    }
}

// Shows a short refusal notice over the row. Kind 3 keeps the caption of the layout, 6 takes its
// own text and the other kinds share one. The new notice is made before the old one is removed, so
// a failed creation leaves the old one in place.
void cBluetoothRoomListView::showBusy(int kind) {
    gfx::Node* layer = getControl("<layer>refusal");
    if (!layer) return;
    CCQ7PopupEx* notice = CCQ7PopupEx::simplePopup("spr/invite.q7spr", "invite_list_refusal", false, 3);
    if (!notice) return;
    if (kind != 3) prompttext::setCaption(notice, "<_text>text", kind == 6 ? "mg4432" : "mg2889");
    layer->removeChildByTag(kBusyTag, true);
    layer->addChild(notice, 0, kBusyTag);
    // The earlier timer must go first; otherwise a notice shown 2 seconds after another would be
    // closed after 1 second instead of 3.
    unschedule(schedule_selector(cBluetoothRoomListView::endBusy));
    scheduleOnce(schedule_selector(cBluetoothRoomListView::endBusy), kBusySeconds);
}

// The notice is looked up again here, so one that has gone in the meantime, or a missing layer,
// simply ends the call.
void cBluetoothRoomListView::endBusy(float /*dt*/) {
    gfx::Node* layer = getControl("<layer>refusal");
    if (auto* notice = dynamic_cast<CCQ7PopupEx*>(layer ? layer->getChildByTag(kBusyTag) : nullptr))
        notice->closePopup(nullptr);
}
