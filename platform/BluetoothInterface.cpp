// @file Nearby invitations: the players found nearby, the invitations made to them, their countdowns.
#include "platform/BluetoothInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Json.h"
#include "platform/BluetoothScanPop.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

namespace {

// The position in this table is what ties a text to its member: info reads and toJson writes in
// this order, and info checks positions 0, 1, 5, 6 and 8 by number. Reordering means changing all
// of them together.
const char* const kMembers[] = {"group", "channel", "roomcode", "unique", "username",
                                "picture", "useruid", "snsuid", "snstype"};
constexpr size_t kTextLimit = 64;
constexpr size_t kPictureLimit = 512;

// The bytes are read as unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values
// below 0x20.
bool hasControl(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

/// Decimal digits (an optional leading '-' when `negative`) that fit 64 bits.
bool isInteger(const std::string& text, bool negative) {
    // The longest 64-bit value, -9223372036854775808, has 20 characters; longer texts are refused
    // before parsing. A lone "-" is refused because no digit follows it.
    if (text.empty() || text.size() > 20) return false;
    size_t start = (negative && text[0] == '-') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // Twenty digits can still be too large, so the checked parse has the last word on the range.
    int64_t value = 0;
    return cUtil::ParseCheckedInt64(text, value);
}

bool isWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

// Takes the longer of the bookmark's and the friend's waiting time: 4 and 7 give 7. When neither
// is above 0, or the user is in neither list, the result is -1, which the countdowns read as none.
float reinviteTime(const std::string& userUid) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || userUid.empty()) return -1.0f;
    const long long uid = cUtil::GetCheckedInt64(userUid, 0);
    float best = 0.0f;
    if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid))
        best = std::max(best, bookmark->getUpdateInvitingTime());
    if (cFriendInfo* friendInfo = global->GetFriendInfo(uid)) best = std::max(best, friendInfo->getUpdateInvitingTime());
    return best > 0.0f ? best : -1.0f;
}

// The popup is looked up by tag in the current scene each time instead of being remembered, so no
// pointer outlives a closed popup or a scene change. The cast gives null for a missing child or
// one of another type.
BluetoothScanPop* openScanPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    return dynamic_cast<BluetoothScanPop*>(layer->getChildByTag(BluetoothInterface::kScanPopupTag));
}

}  // namespace

// ---- BluetoothItem ----

BluetoothItem* BluetoothItem::info(std::string payload) {
    if (payload.empty()) return nullptr;
    cJSON* object = Q7JSON_Parse(payload.c_str());
    if (!object) return nullptr;
    std::string texts[9];
    bool valid = Q7JSON_GetType(object) == 6;
    // A member that is absent leaves its text empty, which the checks below accept for all but
    // "useruid"; a member that is present but not a string rejects the whole payload.
    for (int i = 0; valid && i < 9; ++i) {
        const cJSON* member = Q7JSON_GetObjectItem(object, kMembers[i]);
        if (!member) continue;
        const char* text = Q7JSON_GetString(member);
        if (!text) valid = false;
        else texts[i] = text;
    }
    // The texts were copied above, so the tree can be freed here once, ahead of all the early
    // returns that follow.
    Q7JSON_Delete(object);
    if (!valid) return nullptr;
    for (int i = 0; i < 9; ++i) {
        const std::string& text = texts[i];
        if (hasControl(text) || text.size() > (i == 5 ? kPictureLimit : kTextLimit)) return nullptr;
    }
    const bool numbersOk = (texts[0].empty() || isInteger(texts[0], true)) &&
                           (texts[1].empty() || isInteger(texts[1], true)) &&
                           (texts[8].empty() || isInteger(texts[8], true));
    const bool uidOk = isInteger(texts[6], false) && cUtil::GetCheckedInt64(texts[6], 0) > 0;
    const bool pictureOk = texts[5].empty() || isWebAddress(texts[5]);
    if (!numbersOk || !uidOk || !pictureOk) return nullptr;
    return new BluetoothItem(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7], texts[8]);
}

BluetoothItem::BluetoothItem(std::string group_, std::string channel_, std::string roomCode_, std::string unique_,
                             std::string userName_, std::string picture_, std::string userUid_,
                             std::string snsUid_, std::string snsType_)
    : group(std::move(group_)), channel(std::move(channel_)), roomCode(std::move(roomCode_)),
      unique(std::move(unique_)), userName(std::move(userName_)), picture(std::move(picture_)),
      userUid(std::move(userUid_)), snsUid(std::move(snsUid_)), snsType(std::move(snsType_)) {
    invitingTime = reinviteTime(userUid);
}

// The printed text is copied and released, then the tree is deleted. If printing fails the result
// is an empty string.
std::string BluetoothItem::toJson() const {
    const std::string* texts[9] = {&group, &channel, &roomCode, &unique, &userName,
                                   &picture, &userUid, &snsUid, &snsType};
    cJSON* object = Q7JSON_CreateObject();
    for (int i = 0; i < 9; ++i) Q7JSON_AddItemToObject(object, kMembers[i], Q7JSON_CreateString(texts[i]->c_str()));
    std::string json;
    if (char* text = Q7JSON_PrintUnformatted(object)) {
        json = text;
        Q7JSON_Free(text);
    }
    Q7JSON_Delete(object);
    return json;
}

// ---- BluetoothInterface ----

BluetoothInterface::BluetoothInterface() = default;

BluetoothInterface::~BluetoothInterface() {
    cCallTrace::record("~BluetoothInterface");
    for (BluetoothItem* item : m_items) delete item;
    m_items.clear();
}

void BluetoothInterface::scannedPayload(std::string payload) {
    if (m_initialized && !payload.empty()) updateItemList(payload);
}

void BluetoothInterface::bluetoothDenied() { closePopups(); }

void BluetoothInterface::closePopups() {
    // The scan is stopped before the popup closes; with no popup open neither happens.
    if (BluetoothScanPop* popup = openScanPopup()) {
        BluetoothScanPop::stopScan();
        popup->closePopup();
    }
}

const BluetoothInviteInfo* BluetoothInterface::getInvite(long long /*uid*/) const { return nullptr; }

// Items keep the uid as text, so the number is printed in decimal for the comparison. The pointer
// stays owned by the list and is invalid once removeItem or clearItemList has freed the item.
BluetoothItem* BluetoothInterface::GetItem(long long uid) {
    if (!m_initialized) return nullptr;
    const std::string text = STRINGUTIL::printed("%lld", uid);
    for (BluetoothItem* item : m_items)
        if (item->userUid == text) return item;
    return nullptr;
}

// The invitations are dropped along with the items. The busy flag makes updateInvitingTime leave
// the list alone while it changes.
void BluetoothInterface::clearItemList() {
    if (!m_initialized) return;
    m_busy = true;
    for (BluetoothItem* item : m_items) delete item;
    m_items.clear();
    m_invites.clear();
    m_busy = false;
}

void BluetoothInterface::removeItem(std::string uid) {
    m_busy = true;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->userUid == uid) {
            delete *it;
            m_items.erase(it);
            // Erasing invalidates the iterator, so the loop must end here. One match is enough, as
            // updateItemList refuses a uid already listed.
            break;
        }
    }
    m_busy = false;
}

void BluetoothInterface::setInvite(long long uid, std::string name, std::string picture) {
    if (!m_initialized) return;
    if (picture.empty()) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        if (cFriendInfo* friendInfo = global ? global->GetFriendInfo(uid) : nullptr)
            picture = friendInfo->getPictureSmall();
    }
    // The entry starts zeroed and snprintf cuts each text to its array, 64 bytes for the name and
    // 512 for the picture, with a closing NUL. Inviting the same uid again overwrites the earlier
    // entry.
    BluetoothInviteInfo invite{};
    std::snprintf(invite.name, sizeof(invite.name), "%s", name.c_str());
    std::snprintf(invite.picture, sizeof(invite.picture), "%s", picture.c_str());
    m_invites[uid] = invite;
}

// Until push_back the item belongs to this method, so each early return has to delete it;
// afterwards the list owns it.
void BluetoothInterface::updateItemList(const std::string& payload) {
    BluetoothItem* item = BluetoothItem::info(payload);
    if (!item) return;
    if (!m_initialized || checkDuplicateItem(item->userUid)) {
        delete item;
        return;
    }
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (room && room->GetPlayerPNum(cUtil::GetCheckedInt64(item->userUid, 0)) >= 0) {
        delete item;
        return;
    }
    m_busy = true;
    m_items.push_back(item);
    m_busy = false;
    if (BluetoothScanPop* popup = openScanPopup()) {
        if (cBluetoothRoomListView* row = cBluetoothRoomListView::create(item)) {
            popup->addItemBluetoothRoom(row);
        } else {
            // Without a row the player could not be picked in the open popup, so the item is taken
            // out again. After this call the item pointer is dead.
            removeItem(item->userUid);
        }
    }
}

bool BluetoothInterface::checkDuplicateItem(std::string uid) {
    // Answering true before initialisation makes the caller discard the item rather than list it.
    if (!m_initialized) return true;
    for (BluetoothItem* item : m_items)
        if (item->userUid == uid) return true;
    return false;
}

void BluetoothInterface::stop() {
    // The scanning flag is cleared even before initialisation; the remaining time and the timer
    // are touched only after it.
    m_scanning = false;
    if (!m_initialized) return;
    m_remain = -1.0f;
    gfx::Director::getInstance()->getScheduler()->unschedule(schedule_selector(BluetoothInterface::updateRemain), this);
    onStop();
}

bool BluetoothInterface::startScan() {
    m_scanning = false;
    if (!m_initialized) return false;
    if (m_advertisingSupported) {
        onStart();
        m_scanning = true;
    }
    return m_advertisingSupported;
}

// The payload is rebuilt from the current group, channel and player even when advertising is
// unsupported, so getOwnPayload is current after any initialised call. Room code and unique text
// stay empty. Without a local player the uid becomes "0", which info refuses at the receiving end.
bool BluetoothInterface::startAdvertising() {
    m_scanning = false;
    if (!m_initialized) return false;
    cGlobal* global = cGlobal::sharedClass();
    const cPlayer* me = global->GetMyPlayerInfo();
    const USERINFO* user = me ? &me->UI : nullptr;
    BluetoothItem own(STRINGUTIL::printed("%d", global->getNowGroupNo()), STRINGUTIL::printed("%d", global->getNowChannelNo()), "", "",
                      user ? user->nickName() : std::string(),
                      user ? std::string(user->snsPicURL, strnlen(user->snsPicURL, sizeof(user->snsPicURL) - 1))
                           : std::string(),
                      STRINGUTIL::printed("%lld", user ? static_cast<long long>(user->userUID) : 0LL),
                      user ? user->socialId() : std::string(), STRINGUTIL::printed("%d", user ? user->snsType : 0));
    m_ownPayload = own.toJson();
    if (m_advertisingSupported) {
        onStart();
        m_scanning = true;
    }
    return m_advertisingSupported;
}

void BluetoothInterface::updateInvitingTime(float dt) {
    if (!m_initialized) return;
    // Time that passes while the list is busy is collected and taken off in one go later: two busy
    // ticks of 0.5 and a free one of 0.5 lower a countdown of 10 to 8.5. Items at 0 or below are
    // not touched.
    m_accumulated += dt;
    if (m_busy) return;
    for (BluetoothItem* item : m_items)
        if (item->invitingTime > 0.0f) item->invitingTime -= m_accumulated;
    m_accumulated = 0.0f;
}

// The argument is ignored and each call counts as one second, so the timer must run at that
// interval. At 0 it unschedules itself.
void BluetoothInterface::updateRemain(float /*dt*/) {
    if (!m_initialized) return;
    m_remain -= 1.0f;
    if (m_remain <= 0.0f) {
        gfx::Director::getInstance()->getScheduler()->unschedule(schedule_selector(BluetoothInterface::updateRemain), this);
        return;
    }
    if (BluetoothScanPop* popup = openScanPopup()) popup->updateBluetoothRemainSec(static_cast<int>(m_remain));
}

void BluetoothInterface::applicationWillEnterForeground(int seconds) {
    cCallTrace::record("BluetoothInterface::applicationWillEnterForeground");
    m_lastForegroundSeconds = seconds;
    // The given seconds come off in one step. With 30 left and 45 given the value becomes -15, and
    // the next updateRemain ends the timer.
    m_remain -= static_cast<float>(seconds);
}
