// @file The dia-ticket shop popup.
#include "shop/cShopDiaTicketPopup.h"

#include <string>

#include "core/cCallTrace.h"

void cShopDiaTicketPopup::show(const std::vector<const _ITEM_INFO*>& products, int selected) {
    cCallTrace::recordCall("cShopDiaTicketPopup::show", std::to_string(products.size()) + "," + std::to_string(selected));
}
