// @file The lobby scene (so far its lucky bonus game entry and the event banner's removal).
#include "lobby/cLobbyScene.h"

#include "core/cCallTrace.h"

void cLobbyScene::showLuckyBonusGame() { cCallTrace::record("cLobbyScene::showLuckyBonusGame"); }

void cLobbyScene::distroyEventBanner() { cCallTrace::record("cLobbyScene::distroyEventBanner"); }

void cLobbyScene::showEventTimeoutBox() { cCallTrace::record("cLobbyScene::showEventTimeoutBox"); }
