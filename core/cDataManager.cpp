// @file The registry of file-backed data objects (so far only its singleton).
#include "core/cDataManager.h"

#include "core/cCallTrace.h"

cDataManager::cDataManager() = default;

cDataManager::~cDataManager() { cCallTrace::record("~cDataManager"); }
