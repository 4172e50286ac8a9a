// @file The friend recommendations after a game (so far the call the player result makes).
#include "social/CFriendRecommendPopup.h"

#include "core/cCallTrace.h"

CFriendRecommendPopup* CFriendRecommendPopup::createPopup(GAMEOVERRESULT*) {
    cCallTrace::record("CFriendRecommendPopup::createPopup");
    return nullptr;
}
