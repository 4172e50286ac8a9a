// @file The game event log (so far only its instance and its release).
#include "platform/TovikLogAPI.h"

#include <string>

#include "core/cCallTrace.h"

TovikLogAPI* TovikLogAPI::s_instance = nullptr;
std::atomic<int> TovikLogAPI::s_currentPatchVersion{0};
std::atomic<int> TovikLogAPI::s_updatePatchVersion{0};

TovikLogAPI* TovikLogAPI::getInstance() {
    if (!s_instance) s_instance = new TovikLogAPI();
    return s_instance;
}

void TovikLogAPI::Release() {
    TovikLogAPI* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

TovikLogAPI::~TovikLogAPI() { cCallTrace::record("~TovikLogAPI"); }

void TovikLogAPI::InvitePlayGame(int network) { cCallTrace::recordCall("TovikLogAPI::InvitePlayGame", std::to_string(network)); }

void TovikLogAPI::InviteFriend(int network) { cCallTrace::recordCall("TovikLogAPI::InviteFriend", std::to_string(network)); }

void TovikLogAPI::CompleteTutorial(int tutorial, int part) {
    cCallTrace::recordCall("TovikLogAPI::CompleteTutorial", std::to_string(tutorial) + "," + std::to_string(part));
}
