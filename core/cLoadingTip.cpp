// @file The tips of the loading screen (so far only its singleton).
#include "core/cLoadingTip.h"

#include "core/cCallTrace.h"

cLoadingTip::cLoadingTip() = default;

cLoadingTip::~cLoadingTip() { cCallTrace::record("~cLoadingTip"); }
