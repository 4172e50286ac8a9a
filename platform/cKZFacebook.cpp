// @file The Facebook side of the platform SDK (placeholder members).
#include "platform/cKZFacebook.h"

#include <string>

#include <cstdio>

#include "core/cCallTrace.h"
#include "platform/cKZResult.h"

void cKZFacebook::connect(int kind) { cCallTrace::record(("cKZFacebook::connect(" + std::to_string(kind) + ")").c_str()); }

void cKZFacebook::inviteFriends() { cCallTrace::record("cKZFacebook::inviteFriends"); }

void cKZFacebook::getMyProfile(int connectType) {
    cCallTrace::recordCall("cKZFacebook::getMyProfile", std::to_string(connectType));
}

void cKZFacebook::onResult(cKZResult* result) {
    char state[16];
    std::snprintf(state, sizeof state, "0x%X", static_cast<unsigned>(result ? result->getState() : 0));
    cCallTrace::recordCall("cKZFacebook::onResult", state);
}

int cKZFacebook::getConnectType(const cKZResult* result) {
    if (!result) return cVelmoraEnum::CONNECT_BY_PLAYER;
    switch (result->getState()) {
        case cVelmoraEnum::STATE_FB_CONNECT_STARTUP:
        case cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION_STARTUP:
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_STARTUP: return cVelmoraEnum::CONNECT_STARTUP_FACEBOOK;
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_AUTO: return cVelmoraEnum::CONNECT_AFTER_PROFILE;
        default: return cVelmoraEnum::CONNECT_BY_PLAYER;
    }
}
