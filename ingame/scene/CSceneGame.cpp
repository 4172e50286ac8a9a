// @file The game scene: the controller lookup.
#include "ingame/scene/CSceneGame.h"

#include <cstring>

#include "ingame/controller/cMapBase.h"
#include "rules/cCiceroneAi.h"

void CSceneGame::EndScene() {
    cSceneBase::EndScene();
    if (cCiceroneAi* advisor = cSingleton<cCiceroneAi>::m_pInstance) advisor->initialize();
}

cMapBase* CSceneGame::getMapProcess() const { return dynamic_cast<cMapBase*>(getChildByTag(kMapProcessTag)); }

void CSceneGame::setArenaResult(const uint8_t* block) {
    if (block) std::memcpy(m_arenaResult, block, sizeof(m_arenaResult));
}
