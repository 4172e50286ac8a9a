// @file What the rolling notice box asks of items: the collection exchange's last reward and the chest reveal.
#pragma once

#include "core/cServiceLink.h"

struct NEW_COLLECTION_INFO;

class NeutralRollNoticeBoxServices;

/// The collection exchange (`cExchangeSystem`) and the chest reveal (`V49ChestOpenPopup`) as the rolling notice
/// box (`cRollNoticeBox`) shows the exchange's reward notice (items/ links the implementation;
/// `RollNoticeBoxServices()`).
///
/// Points of attention:
/// - The operations read the collection exchange only when it exists.
/// - Main thread only.
class IRollNoticeBoxServices {
public:
    using Neutral = NeutralRollNoticeBoxServices;  ///< the link's default

    virtual ~IRollNoticeBoxServices() = default;

    /// The collection row of the exchange's last reward notice, or null.
    virtual const NEW_COLLECTION_INFO* exchangeLastRewardRow() = 0;
    /// Opens the collection at the exchange's last reward.
    virtual void exchangeGotoLastReward() = 0;
    /// The reveal popup on screen (when there is one) shows the exchange reward and closes.
    virtual void closeChestRevealWithExchangeReward() = 0;
};

/// The answers without items/ (the link's default): no reward row, nothing opened or closed.
class NeutralRollNoticeBoxServices : public IRollNoticeBoxServices {
public:
    const NEW_COLLECTION_INFO* exchangeLastRewardRow() override { return nullptr; }
    void exchangeGotoLastReward() override {}
    void closeChestRevealWithExchangeReward() override {}
};

/// The rolling notice box's services linked by items/ (the neutral ones without it).
inline IRollNoticeBoxServices& RollNoticeBoxServices() { return cServiceLink<IRollNoticeBoxServices>::get(); }
