// @file The native side of the platform SDK (placeholder members).
#include "platform/cVelmoraS.h"

#include "core/cCallTrace.h"

void cVelmoraS::resetSession(int /*state*/) { cCallTrace::record("cVelmoraS::resetSession"); }
