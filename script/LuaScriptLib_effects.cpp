// @file Native functions of the tutorial module for message boxes, effect sprites, the game-end effect and sounds.
#include "script/LuaScriptLib.h"

#include <climits>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/scene/CGameEndPopup.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/RulesTypes.h"
#include "script/LuaScriptArgs.h"
#include "script/LuaScriptBoard.h"
#include "script/cScriptLayer.h"
#include "script/cScriptSystem.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cLayout.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

using luaargs::given;
using luaargs::optionalInt;
using luaargs::optionalFileName;
using luaargs::optionalText;
using luaargs::position;
using luaargs::requiredInt;
using luaboard::gameScene;

namespace {

// These two values serve both as z-order and as tag. LuaGameEndEffectDelete finds the nodes by
// them, so adding and removing must use the same constants.
constexpr int kGameEndPopupTag = 0x200005;
constexpr int kGameEndFireworksTag = 0x200009;
/// Effect ids a script adds start after the built-in ones.
constexpr int kScriptSoundBase = 63;
// Chosen by LuaPopupYesNo according to whether the script gave a body text.
constexpr int kYesNoBox = 1;
constexpr int kTitleOnlyBox = 4;

// Runs the call on the script layer if there is one, else does nothing. Returns 0, the count of
// Lua results, so an entry can return it directly.
template <class Call>
int onOverlay(Call call) {
    if (cScriptLayer* layer = cScriptSystem::getScriptLayer()) call(layer);
    return 0;
}

cSoundManager* sounds() { return cSingleton<cSoundManager>::getInstance(); }

/// The effect id of a script's sound index; false when it would not fit an int.
bool scriptSoundId(int index, int& id) {
    // Compared by subtraction because adding first could overflow: the largest index accepted is
    // 2147483584, which gives exactly 2147483647.
    if (index > INT_MAX - kScriptSoundBase) return false;
    id = index + kScriptSoundBase;
    return true;
}

}  // namespace

// The title and both button texts are needed, otherwise no box opens; the body text is optional
// and selects the kind of box. The script does not wait here and gets no answer back from this
// call.
int LuaPopupYesNo(lua_State* L) {
    const char* text = optionalText(L, 1);
    const char* title = optionalText(L, 2);
    const char* yes = optionalText(L, 3);
    const char* no = optionalText(L, 4);
    if (!given(title) || !given(yes) || !given(no)) return 0;
    cMessageBox* box = given(text) ? cMessageBox::ShowMessageBox(kYesNoBox, text, title)
                                   : cMessageBox::ShowMessageBox(kTitleOnlyBox, "", title);
    if (box) box->SetBtnText(yes, no);
    return 0;
}

// Plays a sprite scene on the popup layer of the current scene for a limited time. File and scene
// name are needed; the other arguments fall back to defaults.
int LuaPopAddSprite(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    const char* scene = optionalText(L, 2);
    const bool loop = optionalInt(L, 3) != 0;
    const gfx::Vec2 at = position(L, 4, 10);
    const int tag = optionalInt(L, 6);
    const int zOrder = optionalInt(L, 7);
    const int lifetime = optionalInt(L, 8);
    const int anchor = optionalInt(L, 9);
    if (!given(file) || !given(scene)) return 0;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return 0;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return 0;
    sprite->setPosition(at);
    // Shifts the position already set, so it has to follow setPosition; the other way round the
    // shift would be overwritten.
    cLayout::addPositionByAnchor(sprite, cLayout::verticalAnchorOf(anchor));
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    // The sprite removes itself after the lifetime, looping or not, so the script need not delete
    // it. The lifetime is in whole seconds: 3 keeps it for three seconds, and a missing value
    // reads as 0, which leaves no time to see it.
    sprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(static_cast<float>(lifetime)), gfx::RemoveSelf::create()));
    layer->addChild(sprite, zOrder, tag);
    return 0;
}

int LuaLineMonopolyEffect(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->showLineMonopolyEffect(); });
}

int LuaTripleMonopolyEffect(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->showTripleMonopolyEffect(); });
}

int LuaTourismMonopolyEffect(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->showTourismMonopolyEffect(); });
}

// Adds the end popup and, if asked for, the fireworks. Only exactly 1 as the second argument turns
// the fireworks on, and they are added even when no popup could be made.
int LuaGameEndEffect(lua_State* L) {
    const int kind = optionalInt(L, 1);
    const bool fireworks = optionalInt(L, 2) == 1;
    CSceneGame* scene = gameScene();
    if (!scene) return 0;
    if (CGameEndPopup* popup = CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(kind), fireworks))
        scene->addChild(popup, kGameEndPopupTag, kGameEndPopupTag);
    if (!fireworks) return 0;
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectEnd.q7spr", "Fireworks")) {
        sprite->setPosition(cLayout::getScreenCenter());
        sprite->playAnimation();
        scene->addChild(sprite, kGameEndFireworksTag, kGameEndFireworksTag);
    }
    return 0;
}

// Removes both nodes by tag, whichever of them the end effect added.
int LuaGameEndEffectDelete(lua_State* L) {
    (void)L;
    CSceneGame* scene = gameScene();
    if (!scene) return 0;
    scene->removeChildByTag(kGameEndPopupTag, true);
    scene->removeChildByTag(kGameEndFireworksTag, true);
    return 0;
}

// Registers a sound file under the script's index, which LuaSoundEffectIndexPlay turns into the
// same id: index 0 is id 63 in both.
int LuaSoundInsert(lua_State* L) {
    const int index = requiredInt(L, 1);
    const char* file = optionalFileName(L, 2);
    cSoundManager* sound = sounds();
    int id = 0;
    if (!given(file) || !sound || !scriptSoundId(index, id)) return 0;
    // A copy is changed and then handed back, because the manager's table is replaced through its
    // setter.
    cSoundManager::SoundTable table = sound->getSETable();
    // emplace does not overwrite: the first file given for an id stays, and a repeated insert ends
    // here without writing the table back.
    if (!table.emplace(id, file).second) return 0;
    sound->setSETable(table);
    return 0;
}

int LuaSoundEffectIndexPlay(lua_State* L) {
    const int index = requiredInt(L, 1);
    cSoundManager* sound = sounds();
    int id = 0;
    if (sound && scriptSoundId(index, id)) sound->PlaySE(id, false);
    return 0;
}

// Plays straight from the file name, so the sound needs no LuaSoundInsert first.
int LuaSoundEffectFileNamePlay(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    cSoundManager* sound = sounds();
    if (given(file) && sound) sound->PlaySE(file, false);
    return 0;
}

int LuaSoundEffectStop(lua_State* L) {
    (void)L;
    if (cSoundManager* sound = sounds()) sound->StopSE();
    return 0;
}
