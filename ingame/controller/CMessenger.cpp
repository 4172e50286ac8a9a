// @file The delayed-telegram queue of the in-game controller (so far only its singleton).
#include "ingame/controller/CMessenger.h"

#include "core/cCallTrace.h"

CMessenger::CMessenger() = default;

CMessenger::~CMessenger() { cCallTrace::record("~CMessenger"); }
