// @file The data shared by one running game (so far only its singleton).
#include "ingame/controller/CInGameData.h"

#include "core/cCallTrace.h"

CInGameData::CInGameData() = default;

CInGameData::~CInGameData() { cCallTrace::record("~CInGameData"); }
