// @file The play advisor of the local player (so far only its singleton).
#include "rules/cCiceroneAi.h"

#include "core/cCallTrace.h"

cCiceroneAi::cCiceroneAi() = default;

cCiceroneAi::~cCiceroneAi() { cCallTrace::record("~cCiceroneAi"); }
