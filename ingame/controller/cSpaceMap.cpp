// @file The space board's controller.
#include "ingame/controller/cSpaceMap.h"

#include <new>

#include "ingame/controller/cMapThemeSounds.h"
#include "ingame/scene/CSceneGame.h"

// Builds the space board's controller and adds it to the scene when that is a CSceneGame. Packets
// and messages stay with the base controller; the one override swaps the sound files, and it
// spells out all seven names because the voices differ from the plain set.
cSpaceMap* cSpaceMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cSpaceMap(),
                                 [&](cSpaceMap* controller) { return controller->init(); });
}

cSpaceMap* cSpaceMap::createMapProcess(gfx::Node* scene) {
    cSpaceMap* controller = node();
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

void cSpaceMap::initSoundFileName() {
    mapbase::InstallThemeSounds({"Music/PippetStart.mp3", "Music/PippetEnd.mp3", "Sound/voice/space_ChanceCardAtt_A01.mp3",
                                 "Sound/voice/space_ChanceCardWantCity_A01.mp3", "Sound/voice/space_TakeOver1_A01.mp3",
                                 "Sound/voice/space_TakeOver1_A02.mp3", "Sound/voice/space_TakeOver1_A03.mp3"});
}
