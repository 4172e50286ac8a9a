// @file The global state's event countdown schedule, floating banners and the attendance reward text.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ILobbyServices.h"
#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

// Prefers the global pointer and falls back to the singleton, so callers still test the result for
// null.
cDataFileManager* Tables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

gfx::Scheduler* EngineScheduler() { return gfx::Director::getInstance()->getScheduler(); }

/// The string-table text of a fixed-size key field; "" for an empty key.
std::string KeyText(const char* key, size_t size) {
    // The field may be filled to its end without a terminator, so the key is cut to the field size
    // before the look-up.
    const std::string bounded(key, strnlen(key, size));
    return bounded.empty() ? std::string() : std::string(cStringTable::sharedClass()->getText(bounded.c_str()));
}

/// Appends a name alone to an empty text, else after a comma.
void AppendName(std::string& text, const std::string& name) {
    // Empty names are dropped before a separator is added, so no stray comma appears. "Gold"
    // followed by "Box" becomes "Gold, Box".
    if (name.empty()) return;
    text += text.empty() ? name : ", " + name;
}

}  // namespace

// --- the lobby's event countdown ---

bool cGlobal::EventNotice(gfx::Node* node, int kind) {
    m_NoticeNode = node;
    m_NoticeKind = kind;
    // The old timer is stopped before the range test, so a kind outside 4 to 9 also serves to end
    // a running countdown.
    unscheduleEventNotice();
    if (kind < 4 || kind > 9) return false;
    // Updates once right away, because the repeating timer fires for the first time only after 4
    // seconds.
    scheduleEventNoticeUpdate(0.0f);
    EngineScheduler()->schedule(schedule_selector(cGlobal::scheduleEventNoticeUpdate), this, 4.0f, gfx::REPEAT_FOREVER,
                                0.0f, false);
    m_eventNoticeScheduled = true;
    return true;
}

void cGlobal::scheduleEventNoticeUpdate(float) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Outside the lobby a tick does nothing, but the timer goes on and picks up again when the
    // lobby is back.
    if (scenes->getCurSceneID() != SCENE_LOBBY) return;
    // Replaces the kind given to EventNotice with the event now nearest its end, so in the lobby
    // the passed kind only decides whether the countdown starts.
    m_NoticeKind = getEventNearEndKind();
    LobbyServices().showEventTimeoutBox();
}

void cGlobal::unscheduleEventNotice() {
    // The selector and target must be the same pair that EventNotice scheduled, or the timer would
    // keep running.
    EngineScheduler()->unschedule(schedule_selector(cGlobal::scheduleEventNoticeUpdate), this);
    m_eventNoticeScheduled = false;
}

// --- floating banners ---

namespace {

bool FloatingBannerScene() {
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    // Both ends are included: scenes 4 and 33 can show banners, 3 and 34 cannot.
    return scene >= 4 && scene <= 33;
}

bool RunningFloatingBanner(const _NOTICE_INFO& notice, int64_t now) {
    // Both time limits are exclusive. With a start of 100 and an end of 200, the notice runs from
    // 101 to 199.
    return notice.KIND == 10 && notice.STATE == 1 && notice.START_DATETIME < now && now < notice.END_DATETIME;
}

}  // namespace

bool cGlobal::getFloatingBannerInArray(int position, stFloatingData* out) {
    cDataFileManager* tables = Tables();
    if (!tables || !FloatingBannerScene()) return false;
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    const int64_t now = getServerTime();
    for (const _NOTICE_INFO& notice : m_noticeFloatingBanner) {
        if (!RunningFloatingBanner(notice, now)) continue;
        const sFloatBanner* row = tables->getFloatingBannerDataList(notice.SPEECH_BUBBLE_MAIN, scene);
        // The position is compared with eventNumber here, whereas getFloatingBannerList compares
        // it with eventType. The first running notice that fits wins.
        if (!row || row->eventNumber != position) continue;
        // The output is optional, so a caller may pass null just to ask whether a banner exists.
        if (out) {
            out->noticeInfo = notice;
            // Points into the table's data and is not owned by the entry, so it must not be used
            // after the tables are reloaded or freed.
            out->BannerInfo = row;
            out->isAlways = false;
            out->isEnableBuy = true;
        }
        return true;
    }
    return false;
}

bool cGlobal::getFloatingBannerList(int position, std::vector<stFloatingData>& list, bool showSoldOut) {
    cDataFileManager* tables = Tables();
    // The list is added to and never cleared here, so the result tells whether it holds anything
    // at all, including entries from before the call.
    if (!tables || !FloatingBannerScene()) return !list.empty();
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    const int64_t now = getServerTime();
    for (const _NOTICE_INFO& notice : m_noticeFloatingBanner) {
        if (!RunningFloatingBanner(notice, now) || notice.MARKET == 1) continue;
        const sFloatBanner* row = tables->getFloatingBannerDataList(notice.SPEECH_BUBBLE_MAIN, scene);
        if (!row || row->eventType != position) continue;
        bool listed = false;
        // The notice sequence number identifies an entry, so calling again with the same list does
        // not show a banner twice.
        for (const stFloatingData& entry : list) listed = listed || entry.noticeInfo.NOTICE_SEQ == notice.NOTICE_SEQ;
        if (listed) continue;
        bool buyable = true;
        // A stock id of -1 means there is no stock to check. Otherwise the guided package is asked
        // first and the event store only if no package is found. If neither knows the id, the
        // banner stays buyable.
        if (row->stockID != -1) {
            int64_t remain = 0;
            stGuidedPackageCounts package;
            if (ShopServices().getGuidedPackage(row->stockID, true, &package))
                buyable = package.getRemainCount() >= 1;
            else if (GetEventStoreRemain(row->stockID, remain))
                buyable = remain >= 1;
        }
        // Sold-out banners are dropped unless asked for, and then they are listed with isEnableBuy
        // false.
        if (!buyable && !showSoldOut) continue;
        stFloatingData entry;
        entry.noticeInfo = notice;
        entry.BannerInfo = row;
        entry.isAlways = false;
        entry.isEnableBuy = buyable;
        list.push_back(entry);
    }
    return !list.empty();
}

// --- the attendance reward text ---

std::string cGlobal::GetAttendancePaymentText(const _SLEEPUSER_REWARD_INFO* reward) {
    std::string text;
    if (!reward) return text;
    cDataFileManager* tables = Tables();
    if (reward->currencyValue > 0 && tables) {
        if (const _IconInfo* icon = tables->GetIconInfo(2, reward->currencyType)) {
            // The table text is a format with placeholders, filled by the two replacements below:
            // the plain number and the one formatted as money.
            text = KeyText(icon->formatIndex, sizeof(icon->formatIndex));
            STRINGUTIL::replace(text, "##AMOUNT##", static_cast<int>(reward->currencyValue));
            STRINGUTIL::replace(text, "##COMMA_AMOUNT##", cUtil::NumToMoney(reward->currencyValue, 0, nullptr));
        }
    }
    // The order of the text is fixed: currency, first item, second item, skill. Item ids without a
    // record add nothing.
    for (int itemId : {reward->itemInfoUID1, reward->itemInfoUID2})
        if (const _ITEM_INFO* item = GetItemInfo(itemId)) AppendName(text, KeyText(item->nameKey, sizeof(item->nameKey)));
    // The skill name may come back empty, and AppendName then leaves the text as it is.
    AppendName(text, GetSkillNameFromSkillStoreList(reward->skillUID));
    return text;
}
