// @file The free-draw event of the shop (so far only its singleton).
#include "shop/cFreeGachaEvent.h"

#include "core/cCallTrace.h"

cFreeGachaEvent::cFreeGachaEvent() = default;

cFreeGachaEvent::~cFreeGachaEvent() { cCallTrace::record("~cFreeGachaEvent"); }
