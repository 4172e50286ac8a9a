// @file Native functions of the tutorial module that drive the scripted board server of the in-game tutorial,
// and the board's camera, dice, markers, tokens, players and blocks.
#include "script/LuaScriptLib.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "ingame/board/cDiceMenu.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "net/MsgWireRecords.h"
#include "rules/GamePacketRecords.h"
#include "script/LuaScriptArgs.h"
#include "script/LuaScriptBoard.h"
#include "script/cScriptSystem.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

using luaargs::pushFlag;
using luaargs::requiredInt;
using luaargs::truth;
using luaargs::yieldOne;
using luaboard::value;

namespace {

// May be null, so the functions below test it before using it. Required arguments are read ahead
// of that test, so a wrong argument raises its Lua error even when no script system exists.
cScriptSystem* runtime() { return g_pScriptSystem; }

}  // namespace

// Takes five script arguments and hands them to DICE_THROW in the same order. The first four are
// required; the gauge is read without a check, so leaving it out means 0.
int LuaSetDiceNum(lua_State* L) {
    const int ignored = requiredInt(L, 1);
    const int first = requiredInt(L, 2);
    const int second = requiredInt(L, 3);
    const int player = requiredInt(L, 4);
    const int gauge = value(L, 5);
    if (runtime()) runtime()->DICE_THROW(ignored, first, second, player, gauge);
    return 0;
}

// Shares its flow with LuaDecisionMyPlay; only the value given to DECISION_PLAY_TURN differs, 1
// here and 0 there.
int LuaDecisionPlay(lua_State* L) {
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (runtime()) runtime()->DECISION_PLAY_TURN(1);
    // Lua lets a C function yield only as its return expression, so the yield has to stay the last
    // step. It happens even when there is no script system.
    return yieldOne(L);
}

int LuaDecisionMyPlay(lua_State* L) {
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (runtime()) runtime()->DECISION_PLAY_TURN(0);
    return yieldOne(L);
}

// The script's argument order is not that of PLAYER_MOVE: the script gives reverse, gate,
// moveType, and the call takes moveType, gate, reverse. Gate and moveType are both ints, so
// swapping them would still compile.
int LuaPlayerMove(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int destination = requiredInt(L, 2);
    const bool reverse = truth(L, 3);
    const int gate = value(L, 4);
    const int moveType = value(L, 5);
    // Comes after the argument reads and before the move: a raised error then leaves no token half
    // way through a move the script isn't waiting for.
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (runtime()) runtime()->PLAYER_MOVE(player, destination, moveType, gate, reverse);
    return yieldOne(L);
}

int LuaTurnChanged(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int timeLeft = requiredInt(L, 2);
    const int turnsLeft = requiredInt(L, 3);
    if (runtime()) runtime()->TURN_CHANGED(player, timeLeft, turnsLeft);
    return 0;
}

int LuaStructAsk(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int upTo = requiredInt(L, 3);
    // A static flag, so it outlasts this call and must be set before the ask. It is written on
    // each call: leaving out the fourth argument turns it back to false instead of keeping the
    // value of an earlier call.
    CPurchasePopUp::disableAutoCheck = luaargs::optionalInt(L, 4) != 0;
    if (runtime()) runtime()->CHANGE_STRUCT_ASK(player, block, upTo);
    return 0;
}

int LuaStructBuild(lua_State* L) {
    const int owner = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int upTo = requiredInt(L, 3);
    if (runtime()) runtime()->CHANGE_STRUCT_BUILD(owner, block, upTo);
    return 0;
}

int LuaStartStruct(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    if (runtime()) runtime()->START_STRUCT(player, block);
    return 0;
}

// Answers false when there is no script system, so the script gets a flag in either case.
int LuaIsStruct(lua_State* L) {
    const int owner = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int position = requiredInt(L, 3);
    return pushFlag(L, runtime() && runtime()->IS_STRUCT(owner, block, position));
}

// Passes the change to the script system first and then, when the block is no longer owned, also
// has the block object destroy its land. A block index outside the board still reaches
// RGN_CHANGED, but the second step is skipped for it.
int LuaRgnChanged(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int tollCount = requiredInt(L, 3);
    const bool owned = requiredInt(L, 4) != 0;
    if (!runtime()) return 0;
    runtime()->RGN_CHANGED(player, block, tollCount, owned);
    if (!owned && block >= 0 && block < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[static_cast<size_t>(block)]) {
        CObjectBlock* object = g_pObjBlock[static_cast<size_t>(block)];
        // The toll count is read from the block's structure info here, after RGN_CHANGED has run,
        // so it is the block's current value and not the tollCount argument.
        object->BLOCK_DESTROY_LAND(0, nullptr, 0, 0, object->getStructInfo().iPayTollCnt);
    }
    return 0;
}

int LuaBOKBULBOK_CARD_OPEN(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int card = requiredInt(L, 2);
    const int target = requiredInt(L, 3);
    const int position = requiredInt(L, 4);
    if (runtime()) runtime()->BOKBULBOK_CARD_OPEN(player, card, target, position);
    return 0;
}

// Yields like the play and move functions: the three numbers are checked first, then whether the
// call can wait, and only then is the festival created.
int LuaFestival(lua_State* L) {
    const int a = requiredInt(L, 1);
    const int b = requiredInt(L, 2);
    const int c = requiredInt(L, 3);
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    if (runtime()) runtime()->CREATE_FESTIVAL(a, b, c);
    return yieldOne(L);
}

int LuaIslandOpen(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int paidKind = requiredInt(L, 2);
    const int ignored = requiredInt(L, 3);
    if (runtime()) runtime()->ISLAND_CHARGE_CHOOSE(player, paidKind, ignored);
    return 0;
}

// Shares ISLAND_PAYKIND with LuaIsLandCard: pay kind 1 needs no card or block, so both are 0,
// while pay kind 2 carries the card and the block.
int LuaIslandPay(lua_State* L) {
    const int player = requiredInt(L, 1);
    if (runtime()) runtime()->ISLAND_PAYKIND(player, 1, 0, 0);
    return 0;
}

int LuaIsLandCard(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int card = requiredInt(L, 2);
    const int block = requiredInt(L, 3);
    if (runtime()) runtime()->ISLAND_PAYKIND(player, 2, card, block);
    return 0;
}

int LuaCheckFinish(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    if (runtime()) runtime()->FINISH_WARNNING(player, block);
    return 0;
}

// Has two paths chosen by the optional amount. A nonzero amount goes to MONEY_STATE as given, and
// the block is then not used; a missing or zero amount goes to SCRIPT_MONEY_STATE, which gets the
// block instead of a sum. Note that receiver and reason change places between the script's order
// and the calls.
int LuaMoneyState(lua_State* L) {
    const int payer = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int reason = requiredInt(L, 3);
    const int receiver = requiredInt(L, 4);
    // Read as a Lua number and converted to 64 bits, so a sum beyond the int range, such as
    // 3000000000, is kept.
    const int64_t amount = luaargs::toInt64(luaargs::optionalNumber(L, 5));
    if (!runtime()) return 0;
    if (amount != 0)
        runtime()->MONEY_STATE(payer, reason, amount, receiver, -1);
    else
        runtime()->SCRIPT_MONEY_STATE(payer, block, reason, receiver);
    return 0;
}

int LuaReturnChanceCard(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int kind = requiredInt(L, 2);
    const int ignored = requiredInt(L, 3);
    if (runtime()) runtime()->RETURN_CHANCECARD(player, kind, ignored);
    return 0;
}

int LuaTax(lua_State* L) {
    const int player = requiredInt(L, 1);
    if (runtime()) runtime()->DOTOTAX(player);
    return 0;
}

int LuaTakeOverAsk(lua_State* L) {
    const int player = requiredInt(L, 1);
    if (runtime()) runtime()->TAKE_OVER_ASK(player);
    return 0;
}

int LuaTakeOverOK(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    if (runtime()) runtime()->TAKE_OVER_OK(player, block);
    return 0;
}

int LuaWithDraw(lua_State* L) {
    const int player = requiredInt(L, 1);
    if (runtime()) runtime()->WITHDRAW(player);
    return 0;
}

int LuaBankruptcy(lua_State* L) {
    const int player = requiredInt(L, 1);
    if (runtime()) runtime()->Bankruptcy(player);
    return 0;
}

// A static call, so unlike its neighbours it needs no script system instance and no null test.
int LuaCloseWindow(lua_State* L) {
    (void)L;
    cScriptSystem::WindowClose();
    return 0;
}

// Writes both regions on each call. Neither argument is checked, so a script that gives only the
// first one also sets the target region to 0.
int LuaSetArriveRgn(lua_State* L) {
    if (!runtime()) return 0;
    runtime()->setArriveRgn(value(L, 1));
    runtime()->setTargetRgn(value(L, 2));
    return 0;
}

// --- the board's camera, dice, markers, tokens, players and blocks ---

using luaboard::blockAt;
using luaboard::gameScene;
using luaboard::playerAt;
using luaboard::tokenAt;
using luaboard::validSeat;

namespace {

// Tag of the tutorial gauge on the board. LuaGaugebarEasyModeChange removes by it and adds with
// it, so a repeated call replaces the gauge instead of stacking a second one.
constexpr int kGaugeTag = 5258;
constexpr int kGaugeZOrder = 2010;
constexpr int kGaugeBackTag = 101;
constexpr const char* kGaugeFile = "spr/GameDiceGage.q7spr";
// The chance card is looked up by z-order and tag together in LuaChanceCardHide; both values have
// to match those the card was added with.
constexpr int kChanceCardZOrder = 0x8000;
constexpr int kChanceCardTag = 4;
constexpr int kInGamePopupGroup = 0x8000;
constexpr int kBlockStateNormal = 1;
constexpr int kChanceCardStepMove = 5;
// Upper limit in bytes, not characters, for a name copied into the player record; a multi-byte
// text reaches it with fewer than 64 characters.
constexpr size_t kNickNameBytes = 64;

/// Both recommendation marks of the board (the plain one is board child 5043).
void removeRecommendations() {
    // The board must exist: both callers test g_pObjBoard first. Removal by tag is repeated until
    // no child with the tag is left, since several children may share one tag.
    static const int kRecomTag = 5043;
    g_pObjBoard->removeEasyRecom();
    while (g_pObjBoard->getChildByTag(kRecomTag)) g_pObjBoard->removeChildByTag(kRecomTag);
}

/// The seat's HUD shows the player with its money and the board's estate of the seat.
void refreshHud(int seat, cPlayer* info) {
    // Needs a running board, which the callers have through playerAt: it gives null without one.
    // The amount shown is money plus estate, so 500 in money and 300 in estate show as 800. The
    // money is read from the record, so callers must change the record first.
    CUIHud* hud = g_pObjBoard->getHud(seat);
    if (hud) hud->setHud(info, info->Ps.tPlayMoney + g_pObjBoard->GetTotEstate(seat), 1, false);
}

/// 22004 for the block with an empty structure record: the owner's buildings go.
void clearBuild(int index) {
    // Covers no board, an index out of range and an empty block slot, so callers may pass any
    // index.
    if (!blockAt(index)) return;
    SScChangeStruct record = luaboard::zeroed<SScChangeStruct>();
    record.iSvrPNum = 1;
    record.iRgnNum = index;
    // Needed after the zero fill: the skill records have their own cleared state, which zeroed()
    // leaves to its caller.
    record.stSkill.Clear();
    // The record is fed to the game scene under its message number, so the scene handles it like
    // any other 22004 message instead of the block being changed here.
    cScriptSystem::feedGameScene(22004, record);
}

/// The gauge sprite of the dice button for a tutorial kind (0 the plain gauge), played at `duration` seconds.
CCQ7SpriteACT* tutorialGauge(int kind, double duration) {
    // May return null, and the caller must handle that. For a nonzero kind the scene is
    // "Gage_tuto" and the gauge starts hidden; for kind 0 it is "Gage" and starts visible.
    CCQ7SpriteACT* gauge = CCQ7SpriteACT::spriteMultiSceneWithFile(kGaugeFile, kind != 0 ? "Gage_tuto" : "Gage");
    if (!gauge) return nullptr;
    // Speed is scene length over wanted duration: a length of 2 played in 4 seconds gives 0.5,
    // half speed. A duration of 0 or less leaves the speed alone, which also keeps the division
    // from a zero divisor. The length is taken from "Gage" for the tutorial scene too.
    if (duration > 0) gauge->aniSetSpeed(static_cast<float>(gauge->getMultiSceneLength("Gage") / duration));
    gauge->setVisible(kind == 0);
    if (CCQ7UILayerEx* back = CCQ7UILayerEx::createGameUI(kGaugeFile, "Gage_Back")) {
        back->setTouchEnabled(false);
        back->setVisible(true);
        // The negative z-order draws the back behind the gauge. As a child it moves with the gauge
        // and is removed with it.
        gauge->addChild(back, -10, kGaugeBackTag);
    }
    if (kind == 0) return gauge;
    if (CCQ7UILayerEx* effect = CCQ7UILayerEx::createGameUI(kGaugeFile, "Gage_tuto_ef")) {
        // The effect holds tracks named ef1 to ef3, and only the one whose number equals the kind
        // is shown and played. Kind 2 shows ef2 and stops ef1 and ef3; a kind above 3 hides all
        // three.
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "<scene>ef" + std::to_string(k);
            gfx::Node* track = effect->getControl(name.c_str());
            if (!track) continue;
            track->setVisible(k == kind);
            // A track need not be a sprite: its visibility is set either way, but only a sprite
            // has an animation to start or stop.
            if (auto* sprite = dynamic_cast<CCQ7Sprite*>(track)) {
                if (k == kind) sprite->playAnimation();
                else sprite->stopAnimation();
            }
        }
        gauge->addChild(effect, 1, 1);
    }
    return gauge;
}

}  // namespace

int LuaBlockFocus(lua_State* L) {
    const int delay = requiredInt(L, 1);
    const int index = requiredInt(L, 2);
    const int duration = requiredInt(L, 3);
    const float zoom = static_cast<float>(luaL_checknumber(L, 4));
    // blockAt is also null without a board, so this one test guards the use of g_pObjBoard.
    if (blockAt(index)) g_pObjBoard->BOARD_BLOCK_FOCUS(delay, nullptr, index, duration, zoom);
    return 0;
}

int LuaDefaultFocus(lua_State* L) {
    const int delay = requiredInt(L, 1);
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(delay, nullptr);
    return 0;
}

int LuaStopTimer(lua_State* L) {
    (void)L;
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    return 0;
}

// Fills the script system's chance card record before opening the popup, so the record already
// describes the card when the board opens it. Nothing is changed unless the board, the script
// system and a seat from 0 to 3 are all there.
int LuaChanceCardOpen(lua_State* L) {
    const int delay = requiredInt(L, 1);
    const int kind = requiredInt(L, 2);
    const int seat = requiredInt(L, 3);
    if (!g_pObjBoard || !runtime() || !validSeat(seat)) return 0;
    stChanceCard& card = runtime()->chanceCard();
    // Cleared first so no field of the previous card stays behind in those not set below.
    card.clear();
    card.player = seat;
    card.kind = kind;
    card.step = kChanceCardStepMove;
    g_pObjBoard->BOARD_POP_CHANCECARD_OPEN(delay, nullptr, kind, seat, false);
    return 0;
}

// Shows or hides the dice button and sets the dice gate. The two flags are read differently: any
// nonzero first argument shows the button, but only exactly 1 as the second turns the gate on, so
// 2 leaves it off.
int LuaEnableDice(lua_State* L) {
    const bool show = requiredInt(L, 1) != 0;
    const bool gated = requiredInt(L, 2) == 1;
    if (!g_pObjBoard) return 0;
    if (runtime()) runtime()->setEnableDice(gated);
    if (show) {
        // Set only when showing; hiding the button does not set the game start back to false.
        // Hiding also takes away the gauge, which showing does not bring back by itself.
        g_pObjBoard->setGameStart(true);
        g_pObjBoard->BOARD_VISIBLE_DICE_BTN(0, nullptr);
    } else {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, nullptr);
    }
    return 0;
}

int LuaEndDice(lua_State* L) {
    (void)L;
    if (!g_pObjBoard) return 0;
    g_pObjBoard->BOARD_DICE_THROW_DONE(0, nullptr);
    // Works on seat 0's token, whoever's turn it is.
    g_pObjBoard->BOARD_ARRIVAL_MARK(0, g_pObjPlayer[0], 0, false, 0);
    return 0;
}

// Throws two random dice whose sum is not the excluded number.
int LuaExceptNumberDiceThrow(lua_State* L) {
    const int excluded = requiredInt(L, 1);
    if (!g_pObjBoard) return 0;
    int first = 0;
    int second = 0;
    // Rolls both dice again until the sum differs. With 7 excluded, 3 and 4 are rolled again while
    // 3 and 5 are kept. A number no two dice can add up to, such as 0, excludes nothing, so the
    // first roll stands.
    do {
        first = RANDOM_VALUE::generate(1, 6);
        second = RANDOM_VALUE::generate(1, 6);
    } while (first + second == excluded);
    g_pObjBoard->BOARD_DICE_THROW(0, nullptr, first, second, 0, false, false);
    return 0;
}

int LuaGaugebarEasyModeChange(lua_State* L) {
    const int kind = requiredInt(L, 1);
    const double duration = luaL_checknumber(L, 2);
    if (!g_pObjBoard) return 0;
    // The old gauge goes before the button is looked up, so without a dice button the board ends
    // up with no tutorial gauge.
    g_pObjBoard->removeChildByTag(kGaugeTag, true);
    stDiceBtnInfo* info = g_pObjBoard->getCurDiceBtnInfo();
    if (!info || !info->diceBtn) return 0;
    CCQ7SpriteACT* gauge = tutorialGauge(kind, duration);
    // Stored even when null, so the button info does not go on pointing at the gauge it had
    // before.
    info->gauge = gauge;
    if (!gauge) return 0;
    gauge->setPosition(info->diceBtn->getPosition());
    g_pObjBoard->addChild(gauge, kGaugeZOrder, kGaugeTag);
    return 0;
}

int LuaShowRecom(lua_State* L) {
    const int index = luaargs::optionalInt(L, 1);
    const bool normal = luaargs::optionalInt(L, 2) != 0;
    const int option = luaargs::optionalInt(L, 3);
    if (!g_pObjBoard) return 0;
    // Runs before the index is checked, so an index outside the board simply clears the marks. A
    // missing index is different: it reads as 0 and marks block 0.
    removeRecommendations();
    CObjectBlock* target = blockAt(index);
    if (!target) return 0;
    if (normal)
        target->BLOCK_RECOM(0, nullptr, option, true);
    else
        target->BLOCK_EASY_RECOM(0, nullptr);
    return 0;
}

int LuaHideRecom(lua_State* L) {
    (void)L;
    if (g_pObjBoard) removeRecommendations();
    return 0;
}

int LuaBlockEffectOdd(lua_State* L) {
    const int index = requiredInt(L, 1);
    const bool on = requiredInt(L, 2) != 0;
    if (CObjectBlock* target = blockAt(index)) target->BLOCK_EFFECT_ODD_EVEN(1, nullptr, on);
    return 0;
}

int LuaSetPanel(lua_State* L) {
    const bool on = luaargs::optionalInt(L, 1) != 0;
    // The panel takes a number, not a flag: 2 is passed for on and 0 for off.
    if (g_pObjBoard) g_pObjBoard->setGameInfoPanelVisible(on ? 2 : 0);
    return 0;
}

// Both arguments are optional: a call with none hides the HUD of seat 0.
int LuaHudVisible(lua_State* L) {
    const int seat = luaargs::optionalInt(L, 1);
    const bool visible = luaargs::optionalInt(L, 2) != 0;
    CUIHud* hud = g_pObjBoard && validSeat(seat) ? g_pObjBoard->getHud(seat) : nullptr;
    if (hud) hud->setVisible(visible);
    return 0;
}

int LuaChanceCardHide(lua_State* L) {
    (void)L;
    CSceneGame* scene = gameScene();
    if (g_pObjBoard && scene) scene->removeChildWithZorderTag(kChanceCardZOrder, kChanceCardTag);
    return 0;
}

// Brings the board back from a popup in three steps: the popup background goes, then the scene's
// children of the in-game popup group, then each block returns to the normal state. The blocks are
// reset even when there is no game scene.
int LuaUIPopupHide(lua_State* L) {
    (void)L;
    if (!g_pObjBoard) return 0;
    g_pObjBoard->BOARD_BACKGROUND_DELETE(0, nullptr, -1, true);
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(kInGamePopupGroup);
    for (CObjectBlock* each : g_pObjBlock)
        if (each) each->changeState(kBlockStateNormal);
    return 0;
}

// Does nothing unless both the seat's token and the block exist, so the token is not sent to a
// slot without a block.
int LuaForceMove(lua_State* L) {
    const int seat = requiredInt(L, 1);
    const int index = requiredInt(L, 2);
    const int kind = value(L, 3);
    CObjectPlayer* piece = tokenAt(seat);
    if (!piece || !blockAt(index)) return 0;
    // The target is set before the move starts, so the token's target and the block it is moved to
    // agree.
    piece->setTargetBlock(index);
    piece->PLAYER_FORCEMOVE(1, nullptr, index, kind);
    return 0;
}

int LuaForceDelete(lua_State* L) {
    const int seat = requiredInt(L, 1);
    if (CObjectPlayer* piece = tokenAt(seat)) piece->PLAYER_BANKRUPT_END(0, nullptr, 0.5f);
    return 0;
}

int LuaSetRoundCount(lua_State* L) {
    const int seat = requiredInt(L, 1);
    const int count = requiredInt(L, 2);
    if (CObjectPlayer* piece = tokenAt(seat)) piece->setLapCount(count);
    return 0;
}

// The script gives a string table key, not the name itself. Without a key, a player or a string
// table the old name stays.
int LuaSetUserNickName(lua_State* L) {
    const int seat = requiredInt(L, 1);
    const char* key = luaargs::optionalText(L, 2);
    cPlayer* info = playerAt(seat);
    if (!luaargs::given(key) || !info || !gStrTable) return 0;
    const std::string name = gStrTable->getText(key).c_str();
    // Zeroed first so a shorter name leaves no tail of the old one: "Bob" over "Robert" would
    // otherwise read "Bobert".
    std::memset(info->UI.NickName, 0, sizeof(info->UI.NickName));
    std::memcpy(info->UI.NickName, name.data(), std::min(name.size(), kNickNameBytes));
    refreshHud(seat, info);
    return 0;
}

// Stores the money in the player record and then updates the HUD. With totalOnly the HUD changes
// just its total asset, but the record holds the new money all the same.
int LuaSetUserMoney(lua_State* L) {
    const int seat = requiredInt(L, 1);
    const int64_t money = luaargs::toInt64(luaL_checknumber(L, 2));
    const bool totalOnly = luaargs::optionalInt(L, 3) != 0;
    cPlayer* info = playerAt(seat);
    if (!info) return 0;
    // Must come before refreshHud, which reads the money from the record. It is kept even when the
    // seat has no HUD.
    info->Ps.tPlayMoney = money;
    CUIHud* hud = g_pObjBoard->getHud(seat);
    if (!hud) return 0;
    if (totalOnly)
        hud->setTotalAsset(money + g_pObjBoard->GetTotEstate(seat));
    else
        refreshHud(seat, info);
    return 0;
}

int LuaSelectBuildClear(lua_State* L) {
    clearBuild(requiredInt(L, 1));
    return 0;
}

int LuaAllBuildClear(lua_State* L) {
    (void)L;
    if (!g_pObjBoard) return 0;
    // Sends one record per block; clearBuild passes over empty slots.
    for (size_t index = 0; index < g_pObjBlock.size(); ++index) clearBuild(static_cast<int>(index));
    return 0;
}

int LuaBlockMonopoly(lua_State* L) {
    const int group = requiredInt(L, 1);
    const bool on = requiredInt(L, 2) != 0;
    if (!g_pObjBoard) return 0;
#pragma pack(push, 1)
    // A count followed by that many elements, here one, packed to 1 byte so no padding comes
    // between them: 2 bytes of count and 9 of element make the 11 checked below. The element holds
    // the group, 1 or 0 for on or off, and a fixed 2.
    struct {
        uint16_t count;
        SScMonopoly element;
    } list{1, {group, static_cast<uint8_t>(on ? 1 : 0), 2}};
#pragma pack(pop)
    static_assert(sizeof(list) == 11, "a monopoly list of one element is 11 bytes");
    cScriptSystem::feedGameScene(22018, list);
    return 0;
}
