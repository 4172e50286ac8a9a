// @file The free-draw event of the shop: which items draw free, how many free draws are left, and the refill.
#pragma once

#include <cstdint>
#include <string>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

struct TERM_EVENT_INFO;

/// The free-draw event of the shop (cSingleton<cFreeGachaEvent>, made on the first `sharedClass` call and deleted
/// by the application object at the end of the process). The event itself is the inventory's latest term event
/// of kind 114; this object only answers questions about it and gives the free draws back when a period ends.
///
/// Record fields used (`TERM_EVENT_INFO`, 80 bytes): +12 draws used, +16 reset time (server seconds), +44 period
/// hours, +48 free draws per period, +52..72 the six free item ids.
///
/// Points of attention:
/// - Times are server seconds (`cGlobal::getServerTime`).
/// - While enabled, one engine timer (target this object) runs the refill check when the period ends.
/// - Main thread only.
class cFreeGachaEvent : public gfx::Ref, public cSingleton<cFreeGachaEvent> {
public:
    cFreeGachaEvent();
    /// Stops the refill timer.
    ~cFreeGachaEvent() override;

    /// The free-draw term event record, or null.
    static TERM_EVENT_INFO* getEvent();
    /// The period length in seconds: hours x 3600, or 60 without an event or when that is below 49.
    static int64_t getFreeGachaRoundTime(const TERM_EVENT_INFO* event);

    /// The free-draw term event exists and its use count is below its limit.
    static bool canFreeBuy();
    /// The item id (not 0) is one of the six free items of the free-draw term event.
    bool isFreeGachaItem(int itemId) const;
    /// "mg2869" as the format of the remaining time of the period (0 without the event).
    std::string getRemainTimeString() const;

    /// true: the refill check runs now and reschedules itself; false: its timer stops.
    void setIsEnabled(bool enabled);
    bool getIsEnabled() const { return m_enabled; }
    /// The refill check, then the timer for the next period end (none when no time remains).
    void updateAndScheduleTermEventInfo(float dt);
    /// Gives the free draws back when they are used up and the period has passed.
    void updateFreeGachaEvent(TERM_EVENT_INFO* event);
    /// The lobby received term events: enabled as the event exists, shop new marks, scene and bar refresh.
    void didAddFreeGachaTermEventInfo();

    /// Term event kind of the free draws.
    static constexpr int kTermEventKind = 114;
    /// Period used without an event or with a period shorter than 49 s, in seconds.
    static constexpr int64_t kDefaultRoundSeconds = 60;
    /// Key of the refill timer.
    static constexpr const char* kScheduleKey = "cFreeGachaEvent::refill";

private:
    bool m_enabled = false;  ///< the lobby reported the event
};
