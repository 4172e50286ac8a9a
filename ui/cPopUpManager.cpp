// @file The queue of popups shown one at a time (so far only its singleton and its clearing).
#include "ui/cPopUpManager.h"

#include "core/cCallTrace.h"

cPopUpManager* gPopMgr = nullptr;

cPopUpManager::cPopUpManager() { cCallTrace::record("cPopUpManager::cPopUpManager"); }

cPopUpManager::~cPopUpManager() { cCallTrace::record("~cPopUpManager"); }

void cPopUpManager::removeAllPopup() { cCallTrace::record("cPopUpManager::removeAllPopup"); }
