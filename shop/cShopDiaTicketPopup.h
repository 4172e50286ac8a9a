// @file The dia-ticket shop popup (so far its opening).
#pragma once

#include <vector>

struct _ITEM_INFO;

/// The popup that sells the two dia tickets, on the current popup layer under tag 344.
class cShopDiaTicketPopup {
public:
    static constexpr int kTag = 344;
    cShopDiaTicketPopup() = delete;
    // Not wired yet: will open the popup on the current popup layer (tag 344) with the two ticket products and
    // the one at `selected` (0 or 1, -1 none) preselected; records the call ("cShopDiaTicketPopup::show(n,sel)")
    // for now.
    static void show(const std::vector<const _ITEM_INFO*>& products, int selected);
};
