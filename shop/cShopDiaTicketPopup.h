// @file The diamond ticket choice popup.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/cItemInfo.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

struct _ITEM_INFO;

/// The choice between the two diamond tickets, multi-scene "dia_Subscription_popup" of "spr/store.q7spr": a
/// subscriber sees the owned ticket as current (remaining days, remaining diamonds, the next reward's countdown)
/// and the other as locked. Made by `create_func<cShopDiaTicketPopup>::create` (item views, owned index), shown on
/// the current popup layer under tag 344.
///
/// Points of attention:
/// - A subscriber who presses buy again gets the ticket's message box, unless the store review mode is on.
/// - The purchase-withdrawal notice (tag 341) is built only by `buildPurchaseGuideView`; `init` does not call it.
/// - Main thread only.
class cShopDiaTicketPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 344;

    /// A popup of the two rows (the first two of category 10) with the player's ticket as owned index, on the
    /// current popup layer (tag 344, replacing one shown); the lobby's entry.
    static void show(const std::vector<const _ITEM_INFO*>& products, int selected);

    bool init(const cItemInfo items[2], int ownedIndex);
    using CCQ7PopupEx::init;
    void UpdateDiaTicket(const cItemInfo items[2], int ownedIndex);
    void UpdateDiaTicketTime(float dt);
    void OnCommand(gfx::Node* sender, void* command);
    void setPurchaseGuideView(bool show);
    void buildPurchaseGuideView();
    /// Unregisters its purchase-withdrawal notice, then closes.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void UpdateBtn(const cItemInfo& item, int value) { (void)item, (void)value; }

    template <class U>
    friend struct create_func;

protected:
    cShopDiaTicketPopup() = default;

private:
    /// The authored key of a title control (its text as first built).
    std::string getTextTrackKey(const char* control) const;

    cItemInfo m_items[2];   ///< the two tickets
    int m_ownedIndex = -1;  ///< the player's ticket, -1 none
    mutable std::map<std::string, std::string> m_titleKeys;  ///< authored keys of the title controls
};
