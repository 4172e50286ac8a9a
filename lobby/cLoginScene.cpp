// @file The login scene (so far its login entries).
#include "lobby/cLoginScene.h"

#include <string>

#include "core/cCallTrace.h"

void cLoginScene::loginMasterServer() { cCallTrace::record("cLoginScene::loginMasterServer"); }

void cLoginScene::loginGameServer(int kind) {
    cCallTrace::recordCall("cLoginScene::loginGameServer", std::to_string(kind));
}
