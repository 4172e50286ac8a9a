// @file One shop sale event.
#include "data/cEventStoreInfo.h"

#include <cstring>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "text/SaturatingMath.h"

namespace {

}  // namespace

// With both times zero, isAlive is false until a record is set.
cEventStoreInfo::cEventStoreInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

Currency cEventStoreInfo::getEventPrice(const Currency& price) const {
    Currency event;
    event.type = price.type;
    // Only the type is taken from the given price; its amount and sellPriceRate play no part. A
    // price of 100 with a sellPriceValue of 70 gives 70.
    event.amount = m_info.sellPriceValue;
    return event;
}

int64_t cEventStoreInfo::getRemaintime() const { return SecondsUntil(m_info.end_DateTime, ServerTimeNow()); }

bool cEventStoreInfo::isAlive() const {
    // One clock reading serves both comparisons, so they judge the same moment.
    const int64_t now = ServerTimeNow();
    return m_info.start_DateTime <= now && now < m_info.end_DateTime;
}

const _ITEM_INFO* cEventStoreInfo::getChangeItemInfo() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetItemInfo(m_info.changeItemInfoUID) : nullptr;
}

std::vector<RewardItem> cEventStoreInfo::getRewardItems() const {
    std::vector<RewardItem> items;
    for (int slot = 0; slot < 10; ++slot) {
        // Empty slots are skipped, so a position in the result is not a slot number: ids 5, 0, 7
        // give two items, from slots 0 and 2.
        if (m_info.rewardItemInfoUID[slot] <= 0) continue;
        RewardItem item;
        item.itemInfoUID = m_info.rewardItemInfoUID[slot];
        item.count = m_info.rewardItemCount[slot];
        items.push_back(item);
    }
    return items;
}
