// @file cUtil: local notifications scheduled through the Java side from the client-push table.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/IPlatformServices.h"
#include "core/JniBridge.h"
#include "core/SceneTypes.h"
#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "host/engine/Clock.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

// Schedules and cancels the game's local notifications. A sender works out a delay in seconds from
// server times and goes through Schedule to SendClientPush, which applies the push setting, the
// table row and the allowed hours and fills in the texts; SendNotification then hands the result
// to the Java side. The event senders do nothing before login. SendAllClientPush does not include
// the two free-cube senders, which have to be called on their own. Scheduling an id again replaces
// its earlier notification, so senders may be called repeatedly.
constexpr long long kDaySeconds = 86400;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

Q7String Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()); }

/// A row of the id from the client-push table; false when there is none (or no table).
bool Record(int id, ClientPush& out) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables && tables->GetClientPush(id, out);
}

/// The player's nickname, or "player" without a player record.
std::string NickName() {
    const cPlayer* player = Global()->GetMyPlayerInfo();
    return player && player->getUserUid() > 0 ? player->UI.nickName() : std::string("player");
}

/// The text of the record's chosen message with "##USERNAME##" filled; "" without a record.
std::string ChosenMessage(int id) {
    ClientPush record;
    if (!Record(id, record)) return std::string();
    // The message is drawn here and passed on as finished text, so SendClientPush does not draw a
    // second one.
    Q7String text = Text(cUtil::GetClientPushMessage(record));
    text.Replace("##USERNAME##", NickName().c_str());
    return text;
}

bool LoggedIn() { return Global()->getIsLogin(); }


/// The seconds from now to a time the server sent, held within the 64-bit range.
long long Until(long long when) { return SecondsUntil(when, ServerTimeNow()); }

/// A table-driven notification with an empty title and text, cancelling its id first.
void Schedule(int id, long long delay, const std::string& text = std::string()) {
    // The empty title, and the text when it is empty, make SendClientPush take them from the table
    // row.
    cUtil::SendClientPush(id, delay, "", text.c_str(), true);
}

}  // namespace

void cUtil::SendNotification(int id, long long delay, const char* title, const char* text, int flag) {
    if (!PlatformServices().getGamePushEnable()) return;
    if (delay <= 0) return;
    // A notification needs both title and text; if either is missing nothing is scheduled.
    if (!title || !*title || !text || !*text) return;
    // The hidden marker counts only with flag 0. SendClientPush passes 1, so its texts are not
    // tested for it.
    if (flag == 0 && std::string(text) == "@hidden@") return;
    JSendNotification(id, delay, title, text, flag);
}

void cUtil::CancelNotification(int id) {
    cCallTrace::record("cUtil::CancelNotification");
    JCancelNotification(id);
}

void cUtil::CancelNotifications() { JCancelNotifications(); }

bool cUtil::IsClientPushAbleTime(long long delay) {
    std::tm fields;
    // What counts is the local hour at which the notification will appear, not the hour now.
    if (!gfx::Clock::localTime(SaturatingAdd(gfx::Clock::wallSeconds(), delay), &fields)) return false;
    // Allows 09:00 to 20:59. At 19:30 a delay of 3600 lands at 20:30 and passes, while 7200 lands
    // at 21:30 and fails.
    return fields.tm_hour >= 9 && fields.tm_hour <= 20;
}

std::string cUtil::GetClientPushMessage(const ClientPush& record) {
    std::vector<std::string> keys;
    for (int i = 0; i < 5; ++i) {
        const std::string key = record.messageKey(i);
        // Unused message cells hold an empty key or "0"; they must stay out of the draw or a blank
        // text could be chosen.
        if (!key.empty() && key != "0") keys.push_back(key);
    }
    // Shuffles from the back and then takes the front, so each key can be chosen. The loop ends
    // before i reaches 1, so one key or none needs no random number, and the modulus is never
    // zero.
    for (size_t i = keys.size(); i > 1; --i) std::swap(keys[i - 1], keys[static_cast<size_t>(lrand48()) % i]);
    return keys.empty() ? std::string() : keys.front();
}

void cUtil::SendClientPush(int id, long long delay, const char* title, const char* text, bool cancelFirst) {
    if (!PlatformServices().getGamePushEnable() || delay <= 0) return;
    // Cancelling comes before the table and hour checks, so a notification refused by them also
    // removes the one scheduled earlier. With push switched off or a delay of zero or less, the
    // function has already returned and the earlier one stays.
    if (cancelFirst) CancelNotification(id);
    ClientPush record;
    if (!Record(id, record) || record.value <= 0) return;
    // For this id a table value above 10 is a delay in minutes that replaces the caller's: 240
    // becomes 14400 seconds. This has to precede the hour check, which must judge the final delay.
    if (id == CLIENTPUSH_HAS_ENABLE_MAGICBEAN && record.value > 10) delay = static_cast<long long>(record.value) * 60;
    // Only the last decimal digit of the flags decides: 21 asks for the hour check, 20 does not. A
    // notification outside the hours is dropped, not moved.
    if (record.flags % 10 > 0 && !IsClientPushAbleTime(delay)) return;
    Q7String finalTitle = title && *title ? Q7String(title) : Text(record.titleKey());
    Q7String finalText = text && *text ? Q7String(text) : Text(GetClientPushMessage(record));
    const std::string name = NickName();
    finalTitle.Replace("##USERNAME##", name.c_str());
    finalText.Replace("##USERNAME##", name.c_str());
    SendNotification(id, delay, finalTitle.c_str(), finalText.c_str(), 1);
}

void cUtil::UpdateClientPush() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    // A value of zero or less switches a row off, so what was scheduled under its id is withdrawn;
    // nothing new is scheduled here.
    for (const auto& row : tables->getClientPush())
        if (row.second.value <= 0) CancelNotification(row.first);
}

void cUtil::SendWeeklyRankingPush() {
    if (!LoggedIn()) return;
    const long long left = Until(Global()->getWeekData().m_WeekEndTime);
    if (left > 0) Schedule(CLIENTPUSH_WEEKLY_RANKING_TIME, left);
    // The early reminder comes 12 hours before the end: with 50000 seconds left it fires after
    // 6800. With 12 hours or less left there is no time for it.
    if (left > 43200) Schedule(CLIENTPUSH_WEEKLY_RANKING_BEFORE_TIME, left - 43200);
}

void cUtil::SendRememberFreeCubePush() {
    cCallTrace::record("cUtil::SendRememberFreeCubePush");
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!global || !scenes || !global->getIsLogin()) return;
    if (scenes->getCurSceneID() <= SCENE_LOGIN) return;
    // Only states 0 and 1 let the reminder through; any other value blocks it.
    if (global->m_freeCubeRemindState != 0 && global->m_freeCubeRemindState != 1) return;
    if (global->getRewardFreeBoxLeftCount() <= 0) return;
    global->m_freeCubeRemindState = 1;
    // Each call cancels the previous reminder, so the 180 seconds run from the latest call.
    Schedule(CLIENTPUSH_REWARD_FREE_CUBE_REMEMBER, 180);
}

void cUtil::SendRewardFreeCubePush() {
    if (!LoggedIn()) return;
    const long long cool = REWARD_FREE_BOX_COOLTIME;
    // Seconds until the current cooldown ends, counted from the last opening; zero or less means
    // it is over.
    const long long left = Until(SaturatingAdd(Global()->getRewardFreeBoxLastOpenTime(), cool));
    const long long leftDay = SaturatingAdd(left, kDaySeconds);
    const long long leftCool = SaturatingAdd(left, cool);
    const int draws = Global()->getRewardFreeBoxLeftCount();
    if (left > 0) {
        switch (draws) {
            case 1:
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE, left);
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR, leftDay);
                break;
            case 2:
                CancelNotification(CLIENTPUSH_REWARD_FREE_CUBE);
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR, leftDay);
                break;
            case 0:
                // With no draws left, the first returns after `left` and the second one cooldown
                // later. For a cooldown of 3600 and 600 left, the notices come at 600 and 4210
                // seconds, and the day-after one at 90610.
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE_fill_one, left);
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE, SaturatingAdd(leftCool, 10));
                Schedule(CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR,
                         SaturatingAdd(leftDay, cool) > 86389 ? SaturatingAdd(leftDay, cool + 10) : kDaySeconds);
                break;
            default:
                break;
        }
        // Returns here so that the cancels below do not remove what was just scheduled.
        return;
    }
    CancelNotification(CLIENTPUSH_REWARD_FREE_CUBE);
    CancelNotification(CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR);
    if (draws == 1 && leftCool > 0) Schedule(CLIENTPUSH_REWARD_FREE_CUBE, leftCool);
    // The day-after notice follows the next cooldown by 24 hours: 600 seconds past the end with a
    // cooldown of 3600, leftCool is 3000 and the delay 89400. If that moment has passed too, it is
    // 24 hours from now.
    if (draws > 0)
        Schedule(CLIENTPUSH_REWARD_FREE_CUBE_AFTER24HOUR, leftCool >= 0 ? SaturatingAdd(leftCool, kDaySeconds) : kDaySeconds);
}

void cUtil::SendCubeOpenPush() {
    if (!LoggedIn()) return;
    cInventory* inventory = Global()->getInventory();
    if (!inventory) return;
    const long long now = ServerTimeNow();
    bool waiting = false;
    // Each slot's id is the first slot's id plus the slot number, so the four constants of each
    // kind must stay consecutive.
    for (int slot = 0; slot < 4; ++slot) {
        const cCubeItem* cube = inventory->GetCubeItemInSlot(slot);
        if (!cube || cube->getItemNameKey().empty()) continue;
        const long long end = cube->getOpenEndTime();
        // An end time of 0 marks a cube whose opening has not started; it leads to the single
        // reminder after the loop.
        if (end == 0) {
            waiting = true;
            continue;
        }
        const Q7String itemName = Text(cube->getItemNameKey());
        // The item name has to be filled in here, because SendClientPush replaces only the user
        // name.
        auto send = [&itemName](int id, long long delay, const ClientPush& record) {
            Q7String title = Text(record.titleKey());
            Q7String text = Text(GetClientPushMessage(record));
            title.Replace("##ITEMNAME##", itemName.c_str());
            text.Replace("##ITEMNAME##", itemName.c_str());
            SendClientPush(id, delay, title.c_str(), text.c_str(), true);
        };
        ClientPush record;
        if (!Record(CLIENTPUSH_MAGICBEANSLOT1COMPLETE + slot, record) || record.value == 0) continue;
        // For a cube that is already open the delay is zero or less, and SendClientPush drops it.
        send(CLIENTPUSH_MAGICBEANSLOT1COMPLETE + slot, SecondsUntil(end, now), record);
        ClientPush later;
        if (Record(CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT1 + slot, later))
            send(CLIENTPUSH_MAGICBEANSLOTCOMPLETE_AFTER24HOUR_SLOT1 + slot,
                 SecondsUntil(SaturatingAdd(end, static_cast<long long>(later.value) * 3600), now), later);
    }
    ClientPush record;
    // One reminder is sent however many cubes wait. The 14400 seconds are only a default, since
    // SendClientPush puts the table's minutes in their place when the value is above 10.
    if (waiting && Record(CLIENTPUSH_HAS_ENABLE_MAGICBEAN, record) && record.value != 0)
        Schedule(CLIENTPUSH_HAS_ENABLE_MAGICBEAN, 14400, ChosenMessage(CLIENTPUSH_HAS_ENABLE_MAGICBEAN));
}

void cUtil::SendLuckySpinPush() {
    if (!LoggedIn()) return;
    cInventory* inventory = Global()->getInventory();
    cTermEventInfo* event = inventory ? inventory->GetTermEventInfoByKind(100) : nullptr;
    if (!event) return;
    const TERM_EVENT_INFO* info = event->GetTermEventInfo();
    const long long now = ServerTimeNow();
    if (info->eventMessageView == 0 || info->nextJoinDate <= now) return;
    Schedule(CLIENTPUSH_LUCKY_SPIN_TIME, SecondsUntil(info->nextJoinDate, now), ChosenMessage(CLIENTPUSH_LUCKY_SPIN_TIME));
}

void cUtil::SendThreeDayReconnentPush() {
    if (!LoggedIn()) return;
    ClientPush record;
    const int value = Record(CLIENTPUSH_NO_CONNECT_THREE_DAY, record) ? record.value : 0;
    // The table value is in hours from 2 upward, so 72 gives 259200 seconds; a value of 1 falls
    // back to the same three days.
    const long long delay = value >= 2 ? static_cast<long long>(value) * 3600 : 3 * kDaySeconds;
    Schedule(CLIENTPUSH_NO_CONNECT_THREE_DAY, delay, ChosenMessage(CLIENTPUSH_NO_CONNECT_THREE_DAY));
}

void cUtil::SendAllClientPush() {
    SendCubeOpenPush();
    SendMailBoxPush();
    SendWeeklyRankingPush();
    SendLuckySpinPush();
    SendThreeDayReconnentPush();
}

void cUtil::SendMailBoxPush() {}

std::string cUtil::getPushAgreeString(bool agree) {
    Q7String text = Text(agree ? "mg3421" : "mg3422");
    int year = 0, month = 0, day = 0;
    // The date is today's on the device, and the numbers are not padded: March is written as 3.
    getLocalTimeYYYYMMDD(year, month, day);
    text.Replace("##Year##", std::to_string(year).c_str());
    text.Replace("##Month##", std::to_string(month).c_str());
    text.Replace("##Day##", std::to_string(day).c_str());
    return text;
}
