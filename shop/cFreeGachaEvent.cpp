// @file The free-draw event of the shop (so far its singleton and the free-purchase checks).
#include "shop/cFreeGachaEvent.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"

namespace {

/// The free-draw term event record, or null.
const TERM_EVENT_INFO* FreeDrawEvent() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cTermEventInfo* event = inventory ? inventory->GetTermEventInfoByKind(cFreeGachaEvent::kTermEventKind) : nullptr;
    return event ? event->GetTermEventInfo() : nullptr;
}

/// The limit of uses (int32 at 48) and the six free item ids (at 52 to 72) among the parameters.
constexpr int kLimitParam = 1;
constexpr int kFirstItemParam = 2;
constexpr int kItemParams = 6;

}  // namespace

cFreeGachaEvent::cFreeGachaEvent() = default;

cFreeGachaEvent::~cFreeGachaEvent() { cCallTrace::record("~cFreeGachaEvent"); }

bool cFreeGachaEvent::canFreeBuy() const {
    const TERM_EVENT_INFO* event = FreeDrawEvent();
    return event && event->joinCount < event->params[kLimitParam];
}

bool cFreeGachaEvent::isFreeGachaItem(int itemId) const {
    const TERM_EVENT_INFO* event = FreeDrawEvent();
    if (itemId == 0 || !event) return false;
    for (int i = 0; i < kItemParams; ++i)
        if (event->params[kFirstItemParam + i] == itemId) return true;
    return false;
}
