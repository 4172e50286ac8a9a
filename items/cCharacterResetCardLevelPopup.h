// @file The confirmation that resets an upgraded card to level 1 for mileage.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cCardTarnelItem;

/// The level reset confirmation ("CommonPopup1" of "spr/pop_common.q7spr"): the mileage the reset returns and
/// the reset request (15089).
///
/// --- Points of attention ---
/// - A card that feeds a completed collection asks twice: the first "<btn>yesBtn" only shows the ordinary text.
/// - The refund is computed in double precision and truncated toward zero.
/// - The close callback runs when the popup leaves the scene.
/// - Main thread only.
class cCharacterResetCardLevelPopup : public CCQ7PopupEx, public create_func<cCharacterResetCardLevelPopup> {
public:
    static constexpr const char* kFile = "spr/pop_common.q7spr";

    static cCharacterResetCardLevelPopup* node();
    /// Created and initialised for the owned card; null without the layout.
    static cCharacterResetCardLevelPopup* create(long long ownedUid);
    using CCQ7PopupEx::init;
    /// Loads the layout and fills it for the owned card; false without the layout.
    virtual bool init(long long ownedUid);
    /// Fills the title and body; the first fill also reads the collection flag.
    void setInfo(bool first);
    void OnCommand(gfx::Node* sender, void* command);
    void setCloseFunc(std::function<void()> func) { m_closeFunc = std::move(func); }
    void onExit() override;

    /// The mileage that resetting the card returns: the copies that its levels 2 up to its level consumed x its
    /// item's sell price x the reset percentage / 100, truncated; 0 without the tables.
    static int64_t RefundMileage(const cCardTarnelItem& card);

protected:
    cCharacterResetCardLevelPopup() = default;

private:
    std::function<void()> m_closeFunc;
    long long m_ownedUid = 0;
    bool m_collectionBuff = false;
};
