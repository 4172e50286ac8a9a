// @file The after-login network watch (so far only the members the application object calls).
#include "net/cStaticScheduler.h"

#include "core/cCallTrace.h"

cStaticScheduler::cStaticScheduler() = default;

cStaticScheduler::~cStaticScheduler() { cCallTrace::record("~cStaticScheduler"); }

void cStaticScheduler::CheckNetworkState() { cCallTrace::record("cStaticScheduler::CheckNetworkState"); }

void cStaticScheduler::Stop() {
    cCallTrace::record("cStaticScheduler::Stop");
    m_isPlay = false;
}
