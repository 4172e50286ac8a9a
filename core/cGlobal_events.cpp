// @file The global state's event rules: events by kind, term events, the S-point overlays, notices, banners,
// timeline events and the once-a-day gate.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "rules/TarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Json.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"

// --- events by kind ---

bool cGlobal::checkValidEvent(int kind) {
    // Looks at the end time alone: the event still counts in the very second it ends, and neither
    // its start nor its state is checked.
    cEventInfo* event = m_Inventory ? m_Inventory->GetEventInfoByKind(kind) : nullptr;
    return event && event->getRecordEndTime() >= getServerTime();
}

// Returns 0 for an absent or ended event, so a caller cannot tell that from a condition whose
// value is 0.
int cGlobal::GetConditionValueEvent(int kind, int index) {
    cEventInfo* event = m_Inventory ? m_Inventory->GetEventInfoByKind(kind) : nullptr;
    if (!event || getServerTime() >= event->getRecordEndTime()) return 0;
    return event->getCondition(index);
}

// An unknown kind gives 0, which reads as a time long past when compared with the server time.
int64_t cGlobal::GetEventEndTime(int kind) {
    cEventInfo* event = m_Inventory ? m_Inventory->GetEventInfoByKind(kind) : nullptr;
    return event ? event->getRecordEndTime() : 0;
}

bool cGlobal::StopEvent(int64_t seq) {
    cEventInfo* event = m_Inventory ? m_Inventory->GetEventInfo(seq) : nullptr;
    if (!event) return false;
    // The state has to change before the update below, because UpdateSPointEvent reads it to
    // decide between applying and removing the overlay.
    event->setState(0);
    UpdateSPointEvent(event);
    return true;
}

// --- term events ---

bool cGlobal::CheckTermEvent(int kind) {
    // The result only says whether a term event of this kind exists, not whether it is running. As
    // a side effect, the join count is zeroed once the reset date has passed.
    cTermEventInfo* term = m_Inventory ? m_Inventory->GetTermEventInfoByKind(kind) : nullptr;
    if (!term) return false;
    // The reset happens once. Without this exit each later call would find the date still in the
    // past and wipe the joins counted since.
    if (term->getIsResetted()) return true;
    if (term->getTermEventInfo()->resetDate < getServerTime()) {
        term->setIsResetted(true);
        term->getTermEventInfo()->joinCount = 0;
    }
    return true;
}

bool cGlobal::IsAbleTermEvent(int kind) {
    cTermEventInfo* term = m_Inventory ? m_Inventory->GetTermEventInfoByKind(kind) : nullptr;
    if (!term) return false;
    cEventInfo* event = m_Inventory->GetEventInfo(term->getTermEventInfo()->eventSeq);
    if (!event) return false;
    const int64_t now = getServerTime();
    // The window includes its start and excludes its end: for 100 to 200, times 100 and 199 pass
    // and 200 does not.
    return event->getRecordStartTime() <= now && now < event->getRecordEndTime();
}

// The lookup before the deletion is what gives the result its meaning: false tells that there was
// nothing to stop.
bool cGlobal::StopTermEvent(int64_t seq) {
    if (!m_Inventory || !m_Inventory->GetTermEventInfo(seq)) return false;
    m_Inventory->DelTermEventInfo(seq);
    return true;
}

// --- S-point overlays (kind 9: balance options, kind 11: item data) ---

void cGlobal::RemoveSPointOverlay(int kind) {
    // Puts the original data back, then forgets the applied event. The flag and sequence number
    // are cleared even when the data manager is missing.
    if (kind == 9) {
        GlobalDataManager* data = m_Inventory ? m_Inventory->getGlobalDataManager() : nullptr;
        if (data) data->RestoreOptionData();
        m_IsSPointApply = false;
        m_ApplySPointEventSeq = 0;
    } else if (kind == 11) {
        if (TarnelItemManager* items = GetTarnelItemManager()) items->RestoreItemModifyInfo();
        m_IsSPointItemApply = false;
        m_ApplySPointItemEventSeq = 0;
    }
}

// Records which event supplies the overlay for its kind, or removes the overlay when the event's
// state is not 1. It sets flags and the sequence number only; the balance or item data is not
// changed here.
void cGlobal::UpdateSPointEvent(cEventInfo* event) {
    if (!event) return;
    const int kind = event->getKind();
    if (kind != 9 && kind != 11) return;
    if (event->getState() != 1) {
        RemoveSPointOverlay(kind);
        return;
    }
    if (kind == 9) {
        m_IsSPointApply = true;
        m_ApplySPointEventSeq = event->getEventSeq();
        m_IsSPointChange = false;
    } else {
        m_IsSPointItemApply = true;
        m_ApplySPointItemEventSeq = event->getEventSeq();
        m_IsSPointItemChange = false;
    }
}

// More than a query: if the applied event is found but is outside its time or no longer in state
// 1, the overlay is removed before false is returned. Both ends of the window are excluded, so an
// event from 100 to 200 passes from 101 to 199.
bool cGlobal::CheckSPointEvent(int kind) {
    if (kind != 9 && kind != 11) return false;
    const int64_t seq = kind == 9 ? m_ApplySPointEventSeq : m_ApplySPointItemEventSeq;
    // The condition groups as both tests together before the question mark. A sequence number of 0
    // means that no event is applied, and no lookup is made.
    cEventInfo* event = seq != 0 && m_Inventory ? m_Inventory->GetEventInfo(seq) : nullptr;
    if (!event) return false;
    const int64_t now = getServerTime();
    if (event->getRecordStartTime() < now && now < event->getRecordEndTime() && event->getState() == 1) return true;
    RemoveSPointOverlay(kind);
    return false;
}

// --- notices ---

int cGlobal::getEventNearEndKind() {
    // One pass keeps two candidates among the notices in state 1: the started one that ends first,
    // and the one with the latest start as a fallback. At time 100, with A from 50 to 300, B from
    // 80 to 200 and C starting at 150, B wins; if only C existed, C would be returned. With no
    // such notice the result is -1.
    const int64_t now = getServerTime();
    const _NOTICE_INFO* nearest = nullptr;
    const _NOTICE_INFO* latest = nullptr;
    for (const _NOTICE_INFO& notice : m_notice) {
        if (notice.STATE != 1) continue;
        if (!latest || notice.START_DATETIME > latest->START_DATETIME) latest = &notice;
        if (notice.START_DATETIME < now && (!nearest || notice.END_DATETIME < nearest->END_DATETIME)) nearest = &notice;
    }
    if (nearest) return nearest->KIND;
    return latest ? latest->KIND : -1;
}

// --- event-banner close times and the banner store ---

void cGlobal::setEventBannerCloseTime(int index) {
    // An index outside the vector is ignored and the vector is not grown, so it must have been
    // sized beforehand.
    if (index >= 0 && static_cast<size_t>(index) < m_vecEventCloseTime.size())
        m_vecEventCloseTime[static_cast<size_t>(index)] = getServerTime();
}

int64_t cGlobal::getEventBannerCloseTime(int index) const {
    // An index out of range gives 0 instead of a time.
    if (index < 0 || static_cast<size_t>(index) >= m_vecEventCloseTime.size()) return 0;
    return m_vecEventCloseTime[static_cast<size_t>(index)];
}

void cGlobal::SetBannerStoreInfo(const _USER_BANNER_INFO* record) {
    if (!record) return;
    const int32_t id = record->bannerId;  // a packed field: read by value, never bound to a reference
    m_mapUserBannerInfo[id] = *record;
}

// Passing null for out turns this into a pure existence test. When the id is unknown, out is left
// untouched.
bool cGlobal::GetUserBannerInfo(int id, _USER_BANNER_INFO* out) const {
    auto found = m_mapUserBannerInfo.find(id);
    if (found == m_mapUserBannerInfo.end()) return false;
    if (out) *out = found->second;
    return true;
}

// --- timeline events ---

OWNED_TIMELINE_EVENT* cGlobal::GetTimeLineEvent(int id) {
    // Ids of zero or below are refused up front, so an entry whose timelineKind is 0 can never be
    // matched.
    if (id <= 0) return nullptr;
    for (OWNED_TIMELINE_EVENT& event : m_TimeLineEventList)
        if (event.timelineKind == id) return &event;
    return nullptr;
}

OWNED_TIMELINE_EVENT* cGlobal::ChecktTimeLineEvent(int id) {
    OWNED_TIMELINE_EVENT* event = GetTimeLineEvent(id);
    if (!event || !event->showEventDialog || !event->rewardPaid) return nullptr;
    const int32_t used = event->joinCount;
    const int32_t limit = event->rewardLimitPerDay;
    // The event is handed out only while joins remain: with a limit of 3, a joinCount of 2 passes
    // and 3 gives null.
    return used < limit ? event : nullptr;
}

// Builds the post as a JSON tree and returns it as compact text. Everything sits under "content":
// region, feedNo, a "template" object with the texts and dynamicObjs, and a "thumbnail" object
// with its url.
std::string cGlobal::GetSarnTimeLineString(const SarnTimeLinePost& post, bool withTemplateId) {
    cJSON* root = Q7JSON_CreateObject();
    cJSON* content = Q7JSON_CreateObject();
    Q7JSON_AddItemToObject(content, "region", Q7JSON_CreateString(post.region.c_str()));
    Q7JSON_AddItemToObject(content, "feedNo", Q7JSON_CreateInt64(post.feedNo));
    cJSON* templ = Q7JSON_CreateObject();
    // Without the flag the key is left out altogether, not written as 0.
    if (withTemplateId) Q7JSON_AddItemToObject(templ, "templateId", Q7JSON_CreateInt64(post.templateId));
    cJSON* objects = Q7JSON_CreateObject();
    Q7JSON_AddItemToObject(objects, "object", Q7JSON_CreateString(post.object.c_str()));
    Q7JSON_AddItemToObject(templ, "dynamicObjs", objects);
    Q7JSON_AddItemToObject(templ, "titleText", Q7JSON_CreateString(post.titleText.c_str()));
    Q7JSON_AddItemToObject(templ, "mainText", Q7JSON_CreateString(post.mainText.c_str()));
    Q7JSON_AddItemToObject(templ, "subText", Q7JSON_CreateString(post.subText.c_str()));
    Q7JSON_AddItemToObject(content, "template", templ);
    cJSON* thumbnail = Q7JSON_CreateObject();
    Q7JSON_AddItemToObject(thumbnail, "url", Q7JSON_CreateString(post.thumbnailUrl.c_str()));
    Q7JSON_AddItemToObject(content, "thumbnail", thumbnail);
    Q7JSON_AddItemToObject(root, "content", content);
    char* printed = Q7JSON_PrintUnformatted(root);
    // The printed text is a separate buffer, so it is copied into the string before being
    // released. A failed print yields an empty string.
    std::string text = printed ? printed : "";
    Q7JSON_Free(printed);
    // Each object added to a parent belongs to it from then on, so deleting the root releases the
    // whole tree. Deleting a child as well would free it twice.
    Q7JSON_Delete(root);
    return text;
}

// --- once-a-day gate ---

void cGlobal::SaveCheckTime(const char* key) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store || !key) return;
    // The server time is kept as decimal text, the form that CheckOpenTime reads back. The flush
    // writes it out at once instead of leaving it to a later save.
    store->setStringForKey(key, std::to_string(static_cast<long long>(getServerTime())));
    store->flush();
}

bool cGlobal::CheckOpenTime(const char* key) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // Without a store or a key nothing can be remembered, so the gate counts as open.
    if (!store || !key) return true;
    const std::string saved = store->getStringForKey(key, "");
    if (saved.empty()) return true;
    const long long stored = cUtil::GetCheckedInt64(saved, 0);
    // The gate opens after more than a full day of 86400 seconds: a difference of 86400 still
    // keeps it closed and 86401 opens it.
    if (SecondsSince(stored, getServerTime()) < 86401) return false;
    // Emptying the entry leaves the gate open for all later calls, through the empty test above,
    // until SaveCheckTime stores a new time.
    store->setStringForKey(key, "");
    return true;
}
