// @file The clan state (so far only its singleton).
#include "clan/cClanManager.h"

#include "core/cCallTrace.h"

cClanManager::cClanManager() = default;

cClanManager::~cClanManager() { cCallTrace::record("~cClanManager"); }
