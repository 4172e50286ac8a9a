// @file The sprite manager of the UI framework (so far only its singleton).
#include "ui/CSpriteManager.h"

#include "core/cCallTrace.h"

CSpriteManager::CSpriteManager() = default;

CSpriteManager::~CSpriteManager() { cCallTrace::record("~CSpriteManager"); }
