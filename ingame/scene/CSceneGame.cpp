// @file The game scene: the controller lookup.
#include "ingame/scene/CSceneGame.h"

#include "ingame/controller/cMapBase.h"

cMapBase* CSceneGame::getMapProcess() const { return dynamic_cast<cMapBase*>(getChildByTag(kMapProcessTag)); }
