// @file The time-windowed event data files (so far only its singleton).
#include "data/cEventManager.h"

#include "core/cCallTrace.h"

cEventManager::cEventManager() = default;

cEventManager::~cEventManager() { cCallTrace::record("~cEventManager"); }
