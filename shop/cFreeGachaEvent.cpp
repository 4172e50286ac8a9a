// @file The free-draw event of the shop.
#include "shop/cFreeGachaEvent.h"

#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSceneBase.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "lobby/cGNBManager.h"
#include "net/MsgWireRecords.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiInterface.h"

namespace {

/// Index of the period hours, the free draws per period and the first free item among the parameters.
constexpr int kHoursParam = 0;
// Draws are used up when joinCount reaches params[1], so a limit of 3 still allows a draw at
// joinCount 2 but not at 3.
constexpr int kLimitParam = 1;
constexpr int kFirstItemParam = 2;
// The free item ids fill params[2] to params[7], the six slots that isFreeGachaItem scans.
constexpr int kItemParams = 6;
constexpr int64_t kSecondsPerHour = 3600;
// Whole hours give multiples of 3600, so only an hour value of 0 or less falls below this and gets
// the default period.
constexpr int64_t kShortestRound = 49;

gfx::Scheduler* EngineScheduler() {
    gfx::Director* director = gfx::Director::getInstance();
    return director ? director->getScheduler() : nullptr;
}

}  // namespace

cFreeGachaEvent::cFreeGachaEvent() = default;

cFreeGachaEvent::~cFreeGachaEvent() {
    cCallTrace::record("~cFreeGachaEvent");
    // The timer's callback captures this object, so it must be gone before the object is.
    if (gfx::Scheduler* scheduler = EngineScheduler()) scheduler->unschedule(kScheduleKey, this);
}

// The record is looked up on every call and each missing link gives null, so callers always test
// the result.
TERM_EVENT_INFO* cFreeGachaEvent::getEvent() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cTermEventInfo* event = inventory ? inventory->GetTermEventInfoByKind(kTermEventKind) : nullptr;
    return event ? event->GetTermEventInfo() : nullptr;
}

// 24 hours give 86400 seconds; 0 hours give the 60-second default, so the period handed to
// NextPeriodAfter is never zero or negative.
int64_t cFreeGachaEvent::getFreeGachaRoundTime(const TERM_EVENT_INFO* event) {
    if (!event) return kDefaultRoundSeconds;
    const int64_t seconds = static_cast<int64_t>(event->params[kHoursParam]) * kSecondsPerHour;
    return seconds < kShortestRound ? kDefaultRoundSeconds : seconds;
}

bool cFreeGachaEvent::canFreeBuy() {
    const TERM_EVENT_INFO* event = getEvent();
    return event && event->joinCount < event->params[kLimitParam];
}

bool cFreeGachaEvent::isFreeGachaItem(int itemId) const {
    const TERM_EVENT_INFO* event = getEvent();
    // Id 0 is refused first, otherwise an unused slot holding 0 would count as a free item.
    if (itemId == 0 || !event) return false;
    for (int i = 0; i < kItemParams; ++i)
        if (event->params[kFirstItemParam + i] == itemId) return true;
    return false;
}

std::string cFreeGachaEvent::getRemainTimeString() const {
    const TERM_EVENT_INFO* event = getEvent();
    const int64_t remain = event ? SecondsUntil(event->resetDate, ServerTimeNow()) : 0;
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg2869");
    cUtil::GetTimeStr_DISPLAYTIME(remain, &text);
    return std::string(text.c_str());
}

// Enabling runs the refill check at once, which also replaces a timer already running; disabling
// only cancels the timer and leaves the record as it is.
void cFreeGachaEvent::setIsEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled) {
        updateAndScheduleTermEventInfo(0.0f);
    } else if (gfx::Scheduler* scheduler = EngineScheduler()) {
        scheduler->unschedule(kScheduleKey, this);
    }
}

// Nothing changes while draws remain, even after resetDate. Once they are used up, a resetDate
// equal to the server time already counts as passed. With resetDate 1000, a period of 3600 and now
// 9000, two whole periods have gone by, so the new reset time is 1000 + 3 x 3600 = 11800.
void cFreeGachaEvent::updateFreeGachaEvent(TERM_EVENT_INFO* event) {
    if (!event || event->joinCount < event->params[kLimitParam]) return;
    const int64_t now = ServerTimeNow();
    if (event->resetDate > now) return;
    // Whole periods passed, plus the one running now: the new reset time lies after the server time.
    event->resetDate = NextPeriodAfter(event->resetDate, getFreeGachaRoundTime(event), now);
    event->joinCount = 0;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->refreshAll(VantorDataEventFreeGacha, nullptr);
}

void cFreeGachaEvent::updateAndScheduleTermEventInfo(float) {
    gfx::Scheduler* scheduler = EngineScheduler();
    // Cancelling first keeps a single timer, however often this is called, and leaves none behind
    // when the event is gone.
    if (scheduler) scheduler->unschedule(kScheduleKey, this);
    TERM_EVENT_INFO* event = getEvent();
    if (!event) return;
    // The refill may move resetDate, so it has to run before the remaining time is measured.
    updateFreeGachaEvent(event);
    const int64_t remain = SecondsUntil(event->resetDate, ServerTimeNow());
    if (remain <= 0 || !scheduler) return;
    // The callback is this same method, so each firing checks the refill and arms the timer for
    // the following period.
    scheduler->schedule([this](float dt) { updateAndScheduleTermEventInfo(dt); }, static_cast<gfx::Ref*>(this),
                        static_cast<float>(remain), 0, 0.0f, false, kScheduleKey);
}

void cFreeGachaEvent::didAddFreeGachaTermEventInfo() {
    // The refill check runs here first, so the shop marks and the scene refresh below see the
    // updated draw count.
    setIsEnabled(getEvent() != nullptr);
    cSingleton<cNavigationSystem>::sharedClass()->updateNewShopItem(4);
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
        scenes->updateCurrentScene(VantorDataEventFreeGacha, nullptr);
    cSingleton<cGNBManager>::sharedClass()->updateNew();
}
