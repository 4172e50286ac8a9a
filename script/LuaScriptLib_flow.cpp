// @file Native functions of the tutorial module: flow and timing, control values, reports and player queries.
//
// Argument conventions: a required number raises Lua's argument error (every required argument is read before
// any C++ object is made, since the error leaves the function by a long jump); optional integers and numbers
// default to 0, optional texts to none; numbers taken as integers are truncated toward zero.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSingleton.h"
#include "data/TutorialRewardInfo.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSocialPointInfo.h"
#include "host/engine/LuaEngine.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "script/CScriptMgr.h"
#include "script/LuaScriptLib.h"
#include "script/LuaScriptArgs.h"
#include "script/cScriptSystem.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "social/cMailBox.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"

namespace {

using luaargs::optionalInt;
using luaargs::optionalText;
using luaargs::pushFlag;
using luaargs::requiredInt;
using luaargs::yieldOne;

// Both ends belong to the range: 300 and 399 count, 299 and 400 do not. The two report functions
// below depend on this to mark their values.
bool isLobbyButtonTutorial(int uid) { return uid >= 300 && uid <= 399; }

// May be null; the callers test it and then answer with their default.
cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

// Null when there is no script manager or no data for the tutorial being played, so the caller
// must test it.
const TutorialRewardInfo* playingTutorial() {
    CScriptMgr* manager = CScriptMgr::getInstance();
    if (!manager) return nullptr;
    return cSingleton<cDataFileManager>::sharedClass()->getTutorialInfo(manager->getPlayingTutorialUID());
}

// A uid without tutorial data counts as not played, and the play record is not asked for it.
bool isPlayedWithRecord(int uid) {
    if (!cSingleton<cDataFileManager>::sharedClass()->getTutorialInfo(uid)) return false;
    return cSingleton<cGlobal>::sharedClass()->isPlayedTutorialWithRegMessage(uid);
}

}  // namespace

// --- flow, timing and control values ---

int LuaRegister(lua_State* L) {
    const char* name = optionalText(L, 1);
    if (name && *name && g_pScriptSystem) g_pScriptSystem->RegisterCore(name);
    return 0;
}

// Takes a whole number of ticks, while LuaSetFixedDelay takes seconds with a fraction. Both set
// the delay before they yield, so it is in place when the script stops to wait.
int LuaSetDelay(lua_State* L) {
    const int ticks = requiredInt(L, 1);
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (g_pScriptSystem) g_pScriptSystem->SetDelay(ticks);
    return yieldOne(L);
}

int LuaSetFixedDelay(lua_State* L) {
    const lua_Number seconds = luaL_checknumber(L, 1);
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (g_pScriptSystem) g_pScriptSystem->SetFixedDelay(static_cast<float>(seconds));
    return yieldOne(L);
}

int LuaCtrl(lua_State* L) {
    const int index = requiredInt(L, 1);
    lua_pushnumber(L, g_pScriptSystem ? g_pScriptSystem->GetCtrl(index) : 0);
    return 1;
}

// Writes the value that LuaCtrl reads back by the same index.
int LuaSetCtrl(lua_State* L) {
    const int index = requiredInt(L, 1);
    const int value = requiredInt(L, 2);
    if (g_pScriptSystem) g_pScriptSystem->SetCtrl(index, value);
    return 0;
}

int LuaProcessSet(lua_State* L) {
    const int value = requiredInt(L, 1);
    if (g_pScriptSystem) g_pScriptSystem->setProcessRun(value);
    return 0;
}

// Reads the run state as an ordinary control value, so LuaCtrl with the index kCtrlProcessRun
// gives the same number.
int LuaProcessGet(lua_State* L) {
    lua_pushnumber(L, g_pScriptSystem ? g_pScriptSystem->GetCtrl(cScriptSystem::kCtrlProcessRun) : 0);
    return 1;
}

int LuaGetRand(lua_State* L) {
    const int base = requiredInt(L, 1);
    const int count = requiredInt(L, 2);
    // Without a script system the answer is the base itself, so the script still gets a number to
    // use.
    lua_pushnumber(L, g_pScriptSystem ? g_pScriptSystem->GetRand(base, count) : base);
    return 1;
}

int LuaSetActionFlag(lua_State* L) {
    // Read as a Lua number because a full 32-bit mask does not fit an int. The remainder by 2^32
    // goes through a signed 64-bit integer, since converting a negative double straight to
    // unsigned is undefined: -1 and 4294967295 both give all 32 bits, and 4294967297 gives 1.
    const lua_Number mask = luaL_checknumber(L, 1);
    // The mask is a bit set of 32 bits: read it as such, whatever its sign (no bits for NaN or an infinity).
    const unsigned int bits =
        std::isfinite(mask) ? static_cast<unsigned int>(static_cast<int64_t>(std::fmod(std::trunc(mask), 4294967296.0)))
                            : 0u;
    if (g_pScriptSystem) g_pScriptSystem->SetActionFlag(bits);
    return 0;
}

int LuaCheckActionFlag(lua_State* L) {
    const int bit = requiredInt(L, 1);
    // Answers 1 without a script system, where the other queries answer 0 or false.
    lua_pushnumber(L, g_pScriptSystem ? g_pScriptSystem->CheckActionType(bit) : 1);
    return 1;
}

// Only compares the last button click and does not use it up, so it stays true on repeated calls
// until LuaActionOk resets the click.
int LuaCheckAction(lua_State* L) {
    const int button = requiredInt(L, 1);
    return pushFlag(L, g_pScriptSystem && g_pScriptSystem->getButtonClick() == button);
}

int LuaActionOk(lua_State*) {
    // Sets the click to -1, so that the next LuaCheckAction does not see the same click again.
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(-1);
    return 0;
}

int LuaSetAutoScirpt(lua_State* L) {
    const int value = requiredInt(L, 1);
    // Only exactly 1 turns it on; any other number turns it off.
    if (g_pScriptSystem) g_pScriptSystem->setSAuto(value == 1);
    return 0;
}

int LuaGameTurnState(lua_State* L) {
    const int kind = requiredInt(L, 1);
    lua_pushnumber(L, g_pScriptSystem ? g_pScriptSystem->GetGameTurnState(kind) : 0);
    return 1;
}

int LuaEndTurn(lua_State* L) {
    const int kind = requiredInt(L, 1);
    if (g_pScriptSystem) g_pScriptSystem->InGameTurnStateUp(kind);
    return 0;
}

int LuaGetScene(lua_State* L) {
    const int scene = requiredInt(L, 1);
    return pushFlag(L, cSingleton<cSceneManager>::sharedClass()->getCurSceneID() == scene);
}

// --- tutorial reports ---

int LuaUpdatePlayedTutorialUID(lua_State* L) {
    // Reports one uid, with the lobby button distinction passed as a separate flag. The list
    // version below puts the same distinction into the lowest bit of each value.
    const int uid = optionalInt(L, 1);
    cSingleton<cNet>::sharedClass()->SendCS_SUCCESS_PLAY_TUTORIAL(uid, !isLobbyButtonTutorial(uid), true);
    return 0;
}

int LuaUpdatePlayedTutorialUIDList(lua_State* L) {
    const char* text = optionalText(L, 1);
    // A text of one character or none, such as a lone separator, sends nothing.
    if (!text || std::strlen(text) <= 1) return 0;
    std::vector<int> uids;
    cUtil::stringSplitInt_EXNUM(text, ";", uids, -1);
    std::vector<int> values;
    for (int uid : uids) {
        // A report value is uid × 2 + 1 (2 × uid for a lobby button); uids beyond that range are not reports.
        if (uid < 0 || uid > (2147483647 - 1) / 2) continue;
        // The lowest bit tells the kinds apart: uid 12 becomes 25, and lobby button 305 becomes
        // 610. The largest uid let through, 1073741823, gives 2147483647, just within an int.
        values.push_back(isLobbyButtonTutorial(uid) ? 2 * uid : 2 * uid + 1);
    }
    // Sent as one message for the whole list, and not at all when no uid was left after the range
    // check.
    if (!values.empty()) cSingleton<cNet>::sharedClass()->SendCS_SUCCESS_PLAY_TUTORIAL(values, true);
    return 0;
}

int LuaSendResult(lua_State* L) {
    const char* text = optionalText(L, 1);
    // The text is passed on even when the script gave none.
    if (CScriptMgr* manager = CScriptMgr::getInstance()) manager->sendResult(false, text);
    return 0;
}

int LuaSendTarnelLog(lua_State* L) {
    const int step = optionalInt(L, 1);
    TovikLogAPI::getInstance()->MonopolyTutorial(step);
    return 0;
}

// True while the tutorial being played has a reward and its played flag is not 1. No tutorial, or
// one without a reward, gives false.
int LuaIsReword(lua_State* L) {
    const TutorialRewardInfo* info = playingTutorial();
    if (!info || !info->hasReward()) return pushFlag(L, false);
    return pushFlag(L, cSingleton<cGlobal>::sharedClass()->getPlayedTutorialFlag(info->tutorialUID) != 1);
}

// Same test as LuaIsDoneTuto, but on the uid of the tutorial being played instead of one given by
// the script.
int LuaIsPlayed(lua_State* L) {
    CScriptMgr* manager = CScriptMgr::getInstance();
    return pushFlag(L, manager && isPlayedWithRecord(manager->getPlayingTutorialUID()));
}

int LuaIsDoneTuto(lua_State* L) {
    const int uid = optionalInt(L, 1);
    return pushFlag(L, isPlayedWithRecord(uid));
}

// --- player and content queries ---

int LuaIsLevelList(lua_State* L) {
    // The text is a comma-separated list of single levels, not a range: with "10,20,30" level 20
    // gives true and level 15 gives false. An empty list matches no level.
    const char* text = optionalText(L, 1);
    if (!text || !*text) return pushFlag(L, false);
    std::vector<int> levels;
    cUtil::stringSplitInt(text, ",", levels);
    const int level = cSingleton<cGlobal>::sharedClass()->GetMyLevel();
    for (int candidate : levels)
        if (candidate == level) return pushFlag(L, true);
    return pushFlag(L, false);
}

// Episodes are counted from 0 here: the stage asked about is the first one of episode 0.
int LuaIsClearFirstStoryStage(lua_State* L) {
    const int stage = STORYMODE::GetEpisodeFirstStageIndex(0);
    const _stSTORY_STAGE_INFO* info = cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->GetStageInfo(stage);
    return pushFlag(L, STORYMODE::CStoryModeManager::IsStageCleared(info));
}

int LuaIsLocalEnableID(lua_State* L) {
    const int id = requiredInt(L, 1);
    lua_pushboolean(L, cSingleton<CLocalizeManager>::sharedClass()->IsEnableFuncID(id));
    return 1;
}

int LuaIsLocalEnableIDStr(lua_State* L) {
    const char* text = optionalText(L, 1);
    // The null test comes first, so a missing text gives false without a lookup.
    lua_pushboolean(L, text && cSingleton<CLocalizeManager>::sharedClass()->IsEnableFuncID(text));
    return 1;
}

int LuaCheckSendSocial(lua_State* L) {
    const cSendSocialPointInfo* sent =
        cSingleton<cMailBox>::sharedClass()->GetSendSocialPointInfoByReceiveSNSUid(SYSTEM_SENDER_USER_UID);
    // No record of a send to the system sender's uid means nothing holds back a new one, so the
    // answer is true.
    if (!sent) return pushFlag(L, true);
    // The limit itself counts as passed: with a limit of 1000, server time 999 gives false and
    // 1000 gives true.
    return pushFlag(L, cSingleton<cGlobal>::sharedClass()->getServerTime() >= sent->getinfo().limitDatetime);
}

int LuaCheckFreeLuckyBonus(lua_State* L) { return pushFlag(L, cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()); }

int LuaGetMagicChestUID(lua_State* L) {
    const int itemId = optionalInt(L, 1);
    // Stays -1 when there is no inventory or no match, so a script must test for it before using
    // the slot.
    int slot = -1;
    if (cInventory* owned = inventory()) {
        std::vector<cCubeItem*> cubes;
        owned->GetHasMagicBean(&cubes);
        // Only a cube whose complete time is 0 counts. The loop does not stop at a match, so the
        // last one wins: with matches in slots 2 and 5, in that order, the result is 5.
        for (const cCubeItem* cube : cubes)
            if (cube && cube->getItemId() == itemId && cube->GetCubeItem()->completeTime == 0) slot = cube->getSlotNum();
    }
    lua_pushnumber(L, slot);
    return 1;
}

// Answers two questions by its argument: a skill uid asks how many of that card the player has,
// while 0 or no argument asks how many entries the skill item list has.
int LuaMagicitemCount(lua_State* L) {
    const int skill = optionalInt(L, 1);
    int count = 0;
    if (cInventory* owned = inventory()) {
        if (skill != 0) {
            const cSkillItem* card = owned->GetSkillItemForSkillUID(skill);
            // An entry stands for one card more than its have count, so a have count of 2 gives 3
            // and a have count of 0 still gives 1. Only a card not found gives 0.
            count = card ? card->getHaveCount() + 1 : 0;
        } else {
            count = static_cast<int>(owned->getSkillItemList().size());
        }
    }
    lua_pushnumber(L, count);
    return 1;
}

// --- entries without effect ---

int LuaLog(lua_State* L) {
    (void)optionalText(L, 1);
    // The text is read and dropped, so the call writes nothing.
    return 0;
}
// This and the entries below accept any arguments without checking them and return no values.
int LuaValueInit(lua_State*) { return 0; }
int LuaShowRegionDialog(lua_State*) { return 0; }
// Returns no value rather than false; a script that tests the result gets nil, which Lua treats as
// false.
int LuaIsSelectedRegion(lua_State*) { return 0; }
int LuaUpdateSkillScene(lua_State*) { return 0; }
int LuaResultCardEnchant(lua_State*) { return 0; }
int LuaResultCardCombine(lua_State*) { return 0; }
int LuaResultSkillEnchant(lua_State*) { return 0; }
int LuaSendLuckItemResult(lua_State*) { return 0; }
int LuaInventorySceneUpdateState(lua_State*) { return 0; }
