// @file The game scene: the controller of the map kind and its lookup.
#include "ingame/scene/CSceneGame.h"

#include <cstring>

#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/controller/cSpaceMap.h"
#include "ingame/controller/cTervaniaMap.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"

void CSceneGame::EndScene() {
    cSceneBase::EndScene();
    if (cCiceroneAi* advisor = cSingleton<cCiceroneAi>::m_pInstance) advisor->initialize();
}

cMapBase* CSceneGame::getMapProcess() const { return dynamic_cast<cMapBase*>(getChildByTag(kMapProcessTag)); }

cMapBase* CSceneGame::createMapProcess(int mapKind) {
    switch (mapKind) {
    case MapKind_Space:
        return cSpaceMap::createMapProcess(this);
    case MapKind_Korea:
        return cPippetAndFriendsMap::createMapProcess(this);
    case MapKind_ThemePark:
        return cRimevaMap::createMapProcess(this);
    case MapKind_Adventure:
        return cTervaniaMap::createMapProcess(this);
    case MapKind_TempleMap:
        return cKitbrookMap::createMapProcess(this);
    default:
        return cFantasyLandMap::createMapProcess(this);
    }
}

void CSceneGame::setArenaResult(const uint8_t* block) {
    if (block) std::memcpy(m_arenaResult, block, sizeof(m_arenaResult));
}
