// @file One shop sale event: the server's record and what the shop screens read of it.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ModelWireRecords.h"
#include "data/cPlayer.h"
#include "host/engine/Ref.h"
#include "text/SaturatingMath.h"

struct _ITEM_INFO;

/// Marks of a sale event (EVENT_STORE_INFO::flag_display_state).
enum eDiaEventMark {
    eDiaEventMark_Hot = 1,
    eDiaEventMark_New = 2,
    eDiaEventMark_Best = 3,
    eDiaEventMark_Most = 4,
};

/// One bonus reward of a sale event.
struct RewardItem {
    int32_t itemInfoUID = 0; ///< item id
    int32_t count = 0;       ///< count
};

/// One sale event (reference counted; the inventory's sale-event list holds it).
///
/// --- Points of attention ---
/// - isAlive: start <= server time < end; the end second no longer counts.
class cEventStoreInfo : public gfx::Ref {
public:
    cEventStoreInfo();
    ~cEventStoreInfo() override = default;

    virtual EVENT_STORE_INFO getStoreInfo() const { return m_info; }
    virtual void setStoreInfo(const EVENT_STORE_INFO& info) { m_info = info; }
    /// The record in place.
    EVENT_STORE_INFO* GetStoreInfo() { return &m_info; }

    int64_t getSeq() const { return m_info.eventStoreSeq; }
    int getEventPriceRate() const { return m_info.sellPriceRate; }
    int64_t getDuration() const { return m_info.durationValue; }
    /// durationValue minus the base amount.
    int64_t getBonus(int base) const { return SaturatingSub(m_info.durationValue, base); }
    /// The same currency at the event's selling amount.
    Currency getEventPrice(const Currency& price) const;
    bool isHot() const { return m_info.flag_display_state == eDiaEventMark_Hot; }
    bool isNew() const { return m_info.flag_display_state == eDiaEventMark_New; }
    bool isBest() const { return m_info.flag_display_state == eDiaEventMark_Best; }
    bool isEventMark(eDiaEventMark mark) const { return m_info.flag_display_state == mark; }
    bool isOnetime() const { return m_info.onetime == 1; }
    /// end_DateTime minus the server time; negative after the end.
    int64_t getRemaintime() const;
    /// start_DateTime <= server time < end_DateTime.
    bool isAlive() const;
    /// The item row of the replacement item; null when none.
    const _ITEM_INFO* getChangeItemInfo() const;
    /// The bonus rewards of the slots whose item id is above 0, in slot order.
    std::vector<RewardItem> getRewardItems() const;

private:
    EVENT_STORE_INFO m_info; ///< the server's record
};
