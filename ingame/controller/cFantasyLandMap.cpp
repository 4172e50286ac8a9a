// @file The plain boards' controller.
#include "ingame/controller/cFantasyLandMap.h"

#include <new>

#include "ingame/controller/cMapThemeSounds.h"
#include "ingame/scene/CSceneGame.h"

cFantasyLandMap* cFantasyLandMap::node() {
    cFantasyLandMap* controller = new (std::nothrow) cFantasyLandMap();
    return gfx::autoreleaseIfOk(controller, controller && controller->init());
}

cFantasyLandMap* cFantasyLandMap::createMapProcess(gfx::Node* scene) {
    cFantasyLandMap* controller = node();
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

void cFantasyLandMap::initSoundFileName() { mapbase::InstallThemeSounds(mapbase::kPlainSounds); }
