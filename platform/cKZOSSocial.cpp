// @file The platform social channel (so far only connecting and logging out).
#include "platform/cKZOSSocial.h"

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "platform/cKZResult.h"

void cKZOSSocial::logout() {}

void cKZOSSocial::connect(int /*connectType*/) {}

void cKZOSSocial::disconnect() {}

void cKZOSSocial::getMyProfile(int connectType) {
    cCallTrace::recordCall("cKZOSSocial::getMyProfile", std::to_string(connectType));
}

void cKZOSSocial::onResult(cKZResult* result) {
    char state[16];
    std::snprintf(state, sizeof state, "0x%X", static_cast<unsigned>(result ? result->getState() : 0));
    cCallTrace::recordCall("cKZOSSocial::onResult", state);
}

int cKZOSSocial::getConnectType(const cKZResult* result) {
    if (!result) return cVelmoraEnum::CONNECT_BY_PLAYER;
    switch (result->getState()) {
        case cVelmoraEnum::STATE_OS_CONNECT_STARTUP:
        case cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION_STARTUP:
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_STARTUP: return cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL;
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_AUTO: return cVelmoraEnum::CONNECT_AFTER_PROFILE;
        default: return cVelmoraEnum::CONNECT_BY_PLAYER;
    }
}
