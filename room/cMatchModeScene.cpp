// @file The match mode scene (so far the reserved in-game tutorial).
#include "room/cMatchModeScene.h"

int cMatchModeScene::s_iReserveDotoInGameTutorial = 0;
