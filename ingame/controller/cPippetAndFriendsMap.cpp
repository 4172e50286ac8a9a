// @file The roulette board's controller.
#include "ingame/controller/cPippetAndFriendsMap.h"

#include <new>

#include "ingame/controller/cBokbulbok.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapThemeSounds.h"
#include "ingame/scene/CSceneGame.h"

// Builds the roulette board's controller and ties its two extra packets to a card view held by the
// game scene. The card packet puts a new view in the scene under a fixed z-order and tag. The
// target packet looks it up again by the same pair, so the controller keeps no pointer of its own
// and a target packet without a view does nothing.
cPippetAndFriendsMap* cPippetAndFriendsMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cPippetAndFriendsMap(),
                                 [&](cPippetAndFriendsMap* controller) { return controller->init(); });
}

cPippetAndFriendsMap* cPippetAndFriendsMap::createMapProcess(gfx::Node* scene) {
    cPippetAndFriendsMap* controller = node();
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

bool cPippetAndFriendsMap::initPacketFunction() {
    // The base table must be filled first; if that fails, neither roulette row is added and the
    // caller gets false.
    const bool base = cMapBase::initPacketFunction();
    if (!base) return false;
    AddPacketFunction(23020, [this](char* packet, int length) { OnSC_BOKBULBOK_TARGET_MAKE_START(packet, length); });
    AddPacketFunction(23019, [this](char* packet, int length) { OnSC_BOKBULBOK_CARD_OPEN(packet, length); });
    return base;
}

void cPippetAndFriendsMap::initSoundFileName() {
    mapbase::InstallThemeSounds(mapbase::PlainVoices("Music/PippetStart.mp3", "Music/PippetEnd.mp3"));
}

void cPippetAndFriendsMap::OnSC_TURN_STATE(char* packet, int length) { cMapBase::OnSC_TURN_STATE(packet, length); }

cBokbulbok* cPippetAndFriendsMap::getBokbulbok() const {
    CSceneGame* scene = getGameScene();
    // A missing child and a child of another type both end as null here, so callers need one test
    // only.
    return scene ? dynamic_cast<cBokbulbok*>(scene->getChildWithZorderTag(kMiniGameZOrder, kBokbulbokTag)) : nullptr;
}

void cPippetAndFriendsMap::OnSC_BOKBULBOK_CARD_OPEN(char* packet, int length) {
    SScBokbulbokCardOpen card{};
    if (!ReadGamePacketRecord(packet, length, &card)) return;
    CSceneGame* scene = getGameScene();
    if (!scene || scene->getInVisibleProcess()) return;
    // The z-order is cleared before the new view is made, so a failed creation below adds nothing
    // in its place.
    scene->removeChildByFrontBitTag(kMiniGameZOrder);
    cBokbulbok* view = cBokbulbok::node();
    if (!view) return;
    // The record is a local of this handler, so its address is valid only until the handler
    // returns.
    view->InitBokbulbok(&card);
    scene->addChildWithZorderTag(view, kMiniGameZOrder, kBokbulbokTag);
}

void cPippetAndFriendsMap::OnSC_BOKBULBOK_TARGET_MAKE_START(char* packet, int length) {
    SScBokbulbokTargetMakeStart start{};
    if (!ReadGamePacketRecord(packet, length, &start)) return;
    if (cBokbulbok* view = getBokbulbok()) view->playRoulette(&start);
}
