// @file The first-buy pack popup.
#include "shop/cFirstBuyPackPopup.h"

#include <new>

#include "core/cCallTrace.h"
#include "ui/create_func.h"

void cFirstBuyPackPopup::show(bool flag) { cCallTrace::recordCall("cFirstBuyPackPopup::show", flag ? "true" : "false"); }

cFirstBuyPackPopup* cFirstBuyPackPopup::create(bool goToStore) {
    cCallTrace::recordCall("cFirstBuyPackPopup::create", goToStore ? "true" : "false");
    return gfx::init_autorelease(new (std::nothrow) cFirstBuyPackPopup(), [](cFirstBuyPackPopup* made) { return made->init(); });
}
