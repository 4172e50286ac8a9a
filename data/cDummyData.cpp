// @file The demonstration data of the out-game tutorials (so far only its singleton).
#include "data/cDummyData.h"

#include "core/cCallTrace.h"

cDummyData::cDummyData() = default;

cDummyData::~cDummyData() { cCallTrace::record("~cDummyData"); }
