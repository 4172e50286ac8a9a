// @file The level reward balloon.
#include "progress/cLevelupRewardBalloon.h"

#include <cmath>
#include <string>

#include "core/cCallTrace.h"

void cLevelupRewardBalloon::show(CCQ7Layer* anchor, int type, float delaySeconds) {
    if (!anchor) return;
    cCallTrace::recordCall("cLevelupRewardBalloon::show", std::to_string(type) + "," +
                                                              std::to_string(std::lround(delaySeconds * 1000.0f)));
}
