// @file Native functions of the tutorial module for the shown scene, the lobby's bars, scroll locks and the
// demonstration data of out-game tutorials.
#include "script/LuaScriptLib.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/VantorDataType.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cDummyData.h"
#include "host/engine/ActionInstants.h"
#include "host/render/Q7Log.h"
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "script/LuaScriptArgs.h"
#include "script/cScriptSystem.h"
#include "social/cGiftScene.h"
#include "text/cUtil.h"
#include "ui/cUiInterface.h"
#include "ui/cUiPopupLayer.h"

using luaargs::given;
using luaargs::optionalInt;
using luaargs::optionalNumber;
using luaargs::optionalText;
using luaargs::truth;

namespace {

// The functions read their arguments from the Lua stack, look up the scene, popup or manager that
// exists at that moment and pass one request on to it. No pointer is kept between calls, so a
// request whose scene, bar or popup is absent ends without effect. The return value is the number
// of results pushed: the two position functions and LuaShowPopupTab push one number, the others
// push none. The demonstration-data functions instead fill the shared cDummyData store, and those
// that add an entry first pass its uid through readUid.
constexpr int kRefreshCardScroll = 22;
constexpr int kRefreshScrollLock = 39;
constexpr int kRefreshCreateEndIntro = 47;
/// Tags of the popups "SHOW_POPUP_TAB" kinds 20, 21 and 22 reach on the shown scene's popup layer.
constexpr int kTabPopupTags[] = {124, 120, 47};

cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }

// Null covers both a missing manager and a manager with no current scene, so callers need to test
// only this one pointer.
cSceneBase* shownScene() {
    cSceneManager* manager = scenes();
    return manager ? manager->getCurScene() : nullptr;
}

void refreshShownScene(int kind, void* data) {
    if (cSceneManager* manager = scenes()) manager->updateCurrentScene(static_cast<eVantorDataType>(kind), data);
}

/// The world centre of the shown scene's control of that name (by its D-pad names) on one axis, else the default.
int controlPosition(lua_State* L, bool x) {
    const char* name = optionalText(L, 1);
    const int fallback = gfx::LuaEngine::toInt(optionalNumber(L, 2));
    cSceneBase* scene = shownScene();
    // No scene, no name and no control of that name all end in the default, so the script gets a
    // number in each case.
    gfx::Node* control = scene && name ? scene->GetControlNodeByDPADJSON(name) : nullptr;
    if (!control) {
        lua_pushnumber(L, fallback);
        return 1;
    }
    const gfx::Vec2 centre = cUtil::getNodeCenterWorldPosition(control);
    lua_pushnumber(L, gfx::LuaEngine::toInt(x ? centre.x : centre.y));
    return 1;
}

/// The scene-command receiver that a tab kind reaches, or null.
cUiInterface* tabReceiver(int kind, const char*& command) {
    // The command is written only once a scene is found, so a caller must test the returned
    // receiver before it uses the command.
    cSceneBase* scene = shownScene();
    if (!scene) return nullptr;
    command = "tab";
    switch (kind) {
        case 4:
        // The manager needs no test here, because shownScene() could not have returned a scene
        // without one.
        case 40: return scenes()->getCurSceneID() == SCENE_MYITEMMAIN ? scene : nullptr;
        case 8: return scene;
        case 20:
        case 21:
        case 22: {
            cUiPopupLayer* layer = scene->getPopupLayer();
            // Kind 20 takes index 0 (tag 124) and kind 22 takes index 2 (tag 47). A further kind
            // in this range needs both a case label and an array entry, or the index runs past the
            // end.
            gfx::Node* child = layer ? layer->getChildByTag(kTabPopupTags[kind - 20]) : nullptr;
            // The cast gives null for a missing child and also for a child that takes no scene
            // commands.
            return dynamic_cast<cUiInterface*>(child);
        }
        case 100: command = "ShowMatchGuidePopup"; return scene;
        default: return nullptr;
    }
}

// Kinds 2 and 3 ask for their scene by id, whichever scene is shown, while kind 5 goes to the
// current scene. Other kinds are ignored.
void lockScroll(int kind, bool lock) {
    cSceneManager* manager = scenes();
    if (!manager) return;
    switch (kind) {
        case 2:
            if (auto* match = dynamic_cast<cMatchModeScene*>(manager->GetSceneBase(SCENE_MATCHMODE)))
                match->setSeedListScrollLock(lock);
            break;
        case 3:
            if (auto* items = dynamic_cast<cMyItemMain*>(manager->GetSceneBase(SCENE_MYITEMMAIN)))
                items->ToturialLockScroll(lock);
            break;
        // The data is the address of this function's own parameter, so it is valid only until the
        // call returns and must be read, not kept.
        case 5: manager->updateCurrentScene(static_cast<eVantorDataType>(kRefreshScrollLock), &lock); break;
        default: break;
    }
}

cDummyData* dummies() { return cSingleton<cDummyData>::sharedClass(); }

/// A uid argument of the demonstration data: a Lua number below 2^53 in size (truncated), or a decimal text read
/// exactly; absent gives 0. False, with a log line, for a larger number (2^53 itself may be a rounded 2^53 + 1) or
/// a text that is not one 64-bit decimal integer.
bool readUid(lua_State* L, int index, const char* function, int64_t& uid) {
    static const double kExactLimit = 9007199254740992.0;  // 2^53
    // The exact type is tested because lua_isstring would also accept numbers, which must take the
    // range check below.
    if (lua_type(L, index) == LUA_TSTRING) {
        const char* text = lua_tostring(L, index);
        int64_t value = 0;
        // This refuses an empty text, leading spaces and a plus sign before parsing. A lone minus
        // passes here and is left to the parser. The cast is needed because isdigit is undefined
        // for negative char values.
        const bool digitsOnly = *text && (std::isdigit(static_cast<unsigned char>(*text)) || *text == '-');
        if (!digitsOnly || !cUtil::ParseCheckedInt64(text, value)) {
            Q7Log("%s: the uid text is not a decimal 64-bit integer; nothing added", function);
            return false;
        }
        uid = value;
        return true;
    }
    const double value = optionalNumber(L, index);
    // Written as a negation so that NaN is refused too: its comparisons are false, and casting it
    // to an integer would be undefined. 9007199254740991 passes, 9007199254740992 does not.
    if (!(value < kExactLimit && value > -kExactLimit)) {
        Q7Log("%s: a uid above 2^53 cannot be given as a number (give it as text); nothing added", function);
        return false;
    }
    uid = static_cast<int64_t>(value);
    return true;
}

// The result is a copy, so it stays valid after Lua collects the text. The fallback must not be
// null.
std::string textOr(lua_State* L, int index, const char* fallback) {
    const char* text = optionalText(L, index);
    return text ? text : fallback;
}

}  // namespace

// --- controls and scene commands ---

int LuaGetUIControlPositionX(lua_State* L) { return controlPosition(L, true); }

int LuaGetUIControlPositionY(lua_State* L) { return controlPosition(L, false); }

int LuaSCENECommand(lua_State* L) {
    const char* command = optionalText(L, 1);
    const int a = optionalInt(L, 2);
    const int b = optionalInt(L, 3);
    cSceneBase* scene = shownScene();
    if (scene && given(command)) scene->onscriptCommandMessage(command, a, b);
    return 0;
}

// Takes the same route as LuaSCENECommand, but the first number is reduced to 0 or 1: a script
// that passes 5 makes the scene receive 1.
int LuaShowInGameUI(lua_State* L) {
    const char* command = optionalText(L, 1);
    const int flag = optionalInt(L, 2) != 0 ? 1 : 0;
    const int value = optionalInt(L, 3);
    cSceneBase* scene = shownScene();
    if (scene && given(command)) scene->onscriptCommandMessage(command, flag, value);
    return 0;
}

int LuaShowPopupTab(lua_State* L) {
    const int kind = optionalInt(L, 1);
    const int value = optionalInt(L, 2);
    const char* command = nullptr;
    cUiInterface* receiver = tabReceiver(kind, command);
    // The receiver's answer goes back to the script. Without a receiver it is 0, which the script
    // cannot tell from a receiver that answers 0.
    lua_pushnumber(L, receiver ? receiver->onscriptCommandMessage(command, value, 0) : 0);
    return 1;
}

int LuaPopupLayerCloseAllPopup(lua_State* L) {
    (void)L;
    // The removal is handed to the scene as an action instead of being called directly from Lua.
    // With no shown scene there is nothing to run it, and the popups stay.
    if (cSceneBase* scene = shownScene()) scene->runAction(gfx::CallFunc::create([] { CScriptMgr::_removeAllPopup(); }));
    return 0;
}

// --- scrolling and refresh ---

int LuaLockScroll(lua_State* L) {
    lockScroll(optionalInt(L, 1), true);
    return 0;
}

int LuaUnlockScroll(lua_State* L) {
    lockScroll(optionalInt(L, 1), false);
    return 0;
}

int LuaSetChannelScroll(lua_State* L) {
    const float position = static_cast<float>(optionalNumber(L, 1));
    // This works only while the match-mode scene is the shown one, unlike lock kind 2, which finds
    // that scene by id.
    if (auto* match = dynamic_cast<cMatchModeScene*>(shownScene())) match->setScrollPos(position);
    return 0;
}

int LuaUpdateCardScroll(lua_State* L) {
    (void)L;
    refreshShownScene(kRefreshCardScroll, nullptr);
    return 0;
}

int LuaEndStep(lua_State* L) {
    (void)L;
    refreshShownScene(kRefreshCreateEndIntro, nullptr);
    return 0;
}

int LuaUpdateMailScroll(lua_State* L) {
    const int state = optionalInt(L, 1);
    cGiftScene* gift = cGiftScene::getShowPopup();
    // Only the two listed states get through, so the cast cannot hand the popup a value outside
    // them.
    if (gift && (state == GiftStateHeart || state == GiftStateMail)) gift->setGiftState(static_cast<eGiftState>(state));
    return 0;
}

int LuaSetMagicItemInventorySort(lua_State* L) {
    // The field is static, so the value outlasts this call and stays until something writes it
    // again.
    cMyItemAccInventory::s_iFirstInsertInventorySkillUID = optionalInt(L, 1);
    return 0;
}

int LuaStoryModeMoveEsp(lua_State* L) {
    cScriptSystem::StoryModeWorldMapMoveEsp(optionalInt(L, 1));
    return 0;
}

// --- navigation bars ---

int LuaHoldGNBBar(lua_State* L) {
    const bool top = optionalInt(L, 1) != 0;
    const bool bottom = optionalInt(L, 2) != 0;
    if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->setHoldGNBWithTutorial(top, bottom);
    return 0;
}

int LuaSetGNBNew(lua_State* L) {
    const int entry = optionalInt(L, 1);
    const bool on = truth(L, 2);
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (entry <= 0 || !bars) return 0;
    bars->setForceNew(entry, on);
    // The refresh follows the change, so the bars are updated from the mark just set.
    bars->updateNew();
    return 0;
}

int LuaClearGNBNew(lua_State* L) {
    (void)L;
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) {
        bars->forceNewClear();
        bars->updateNew();
    }
    return 0;
}

int LuaForceGNB_RankLock(lua_State* L) {
    const bool lock = truth(L, 1);
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (cGNB_BottomUI* bottom = bars ? bars->GetBottomUI() : nullptr) bottom->SetForceRankLock(lock);
    return 0;
}

// --- demonstration data ---

int LuaClearDummyData(lua_State* L) {
    (void)L;
    dummies()->clearAll();
    return 0;
}

int LuaAddDummyCard(lua_State* L) {
    int64_t uid = 0;
    if (!readUid(L, 1, "ADD_DUMMY_CARD", uid)) return 0;
    // Stack position 3 is not read: the second number comes from the fourth argument.
    dummies()->addCard(uid, optionalInt(L, 2), optionalInt(L, 4));
    return 0;
}

int LuaAddDummySkill(lua_State* L) {
    int64_t uid = 0;
    if (!readUid(L, 1, "ADD_DUMMY_SKILL", uid)) return 0;
    dummies()->addSkill(uid, optionalInt(L, 2), optionalInt(L, 3));
    return 0;
}

int LuaAddDummyCube(lua_State* L) {
    int64_t uid = 0;
    if (!readUid(L, 1, "ADD_DUMMY_CUBE", uid)) return 0;
    // An omitted third argument arrives as -1 and so stays distinct from a given 0.
    dummies()->addCube(uid, optionalInt(L, 2), optionalInt(L, 3, -1), optionalInt(L, 4));
    return 0;
}

int LuaAddDummySocial(lua_State* L) {
    int64_t uid = 0;
    if (!readUid(L, 1, "ADD_DUMMY_SOCIAL", uid)) return 0;
    dummies()->addSocial(uid, textOr(L, 2, " "));
    return 0;
}

int LuaAddDummyMail(lua_State* L) {
    int64_t uid = 0;
    if (!readUid(L, 1, "ADD_DUMMY_MAIL", uid)) return 0;
    // Missing texts become a single space, not an empty text. The sixth argument passes through a
    // double, so it is exact only up to 2^53 and has no text route as the uid does.
    dummies()->addMail(uid, textOr(L, 2, " "), textOr(L, 3, " "), optionalInt(L, 4), optionalInt(L, 5),
                       luaargs::toInt64(optionalNumber(L, 6)), optionalInt(L, 7));
    return 0;
}
