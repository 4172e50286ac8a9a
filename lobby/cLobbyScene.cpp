// @file The lobby scene (so far its lucky bonus game entry).
#include "lobby/cLobbyScene.h"

#include "core/cCallTrace.h"

void cLobbyScene::showLuckyBonusGame() { cCallTrace::record("cLobbyScene::showLuckyBonusGame"); }
