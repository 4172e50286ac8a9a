// @file The plain boards' controller.
#include "ingame/controller/cFantasyLandMap.h"

#include <new>

#include "ingame/controller/cMapThemeSounds.h"
#include "ingame/scene/CSceneGame.h"

// Creates the plain boards' controller and hangs it in the game scene; the one thing it changes in
// the base controller is the installed sound set.
cFantasyLandMap* cFantasyLandMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cFantasyLandMap(),
                                 [&](cFantasyLandMap* controller) { return controller->init(); });
}

cFantasyLandMap* cFantasyLandMap::createMapProcess(gfx::Node* scene) {
    cFantasyLandMap* controller = node();
    // With a scene of another type the controller is still returned, but unattached.
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

void cFantasyLandMap::initSoundFileName() { mapbase::InstallThemeSounds(mapbase::kPlainSounds); }
