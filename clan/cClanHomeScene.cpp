// @file The clan home scene.
#include "clan/cClanHomeScene.h"

#include "core/cCallTrace.h"

void cClanHomeScene::enterClanHome(bool again) {
    cCallTrace::recordCall("cClanHomeScene::enterClanHome", again ? "1" : "0");
}
