// @file Native functions of the tutorial module that drive the scripted board server of the in-game tutorial.
#include "script/LuaScriptLib.h"

#include <cstdint>

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "script/LuaScriptArgs.h"
#include "script/cScriptSystem.h"

using luaargs::pushFlag;
using luaargs::requiredInt;
using luaargs::truth;
using luaargs::yieldOne;

namespace {

/// v: a number read without a check, 0 when absent or not a number.
int value(lua_State* L, int index) { return luaargs::optionalInt(L, index, 0); }

cScriptSystem* runtime() { return g_pScriptSystem; }

}  // namespace

int LuaSetDiceNum(lua_State* L) {
    const int ignored = requiredInt(L, 1);
    const int first = requiredInt(L, 2);
    const int second = requiredInt(L, 3);
    const int player = requiredInt(L, 4);
    const int gauge = value(L, 5);
    if (runtime()) runtime()->DICE_THROW(ignored, first, second, player, gauge);
    return 0;
}

int LuaDecisionPlay(lua_State* L) {
    if (runtime()) runtime()->DECISION_PLAY_TURN(1);
    return yieldOne(L);
}

int LuaDecisionMyPlay(lua_State* L) {
    if (runtime()) runtime()->DECISION_PLAY_TURN(0);
    return yieldOne(L);
}

int LuaPlayerMove(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int destination = requiredInt(L, 2);
    const bool reverse = truth(L, 3);
    const int gate = value(L, 4);
    const int moveType = value(L, 5);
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

int LuaIsStruct(lua_State* L) {
    const int owner = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int position = requiredInt(L, 3);
    return pushFlag(L, runtime() && runtime()->IS_STRUCT(owner, block, position));
}

int LuaRgnChanged(lua_State* L) {
    const int player = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int tollCount = requiredInt(L, 3);
    const bool owned = requiredInt(L, 4) != 0;
    if (!runtime()) return 0;
    runtime()->RGN_CHANGED(player, block, tollCount, owned);
    if (!owned && block >= 0 && block < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[static_cast<size_t>(block)]) {
        CObjectBlock* object = g_pObjBlock[static_cast<size_t>(block)];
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

int LuaFestival(lua_State* L) {
    const int a = requiredInt(L, 1);
    const int b = requiredInt(L, 2);
    const int c = requiredInt(L, 3);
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

int LuaMoneyState(lua_State* L) {
    const int payer = requiredInt(L, 1);
    const int block = requiredInt(L, 2);
    const int reason = requiredInt(L, 3);
    const int receiver = requiredInt(L, 4);
    const int64_t amount = lua_type(L, 5) == LUA_TNUMBER ? static_cast<int64_t>(lua_tonumber(L, 5)) : 0;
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

int LuaCloseWindow(lua_State* L) {
    (void)L;
    cScriptSystem::WindowClose();
    return 0;
}

int LuaSetArriveRgn(lua_State* L) {
    if (!runtime()) return 0;
    runtime()->setArriveRgn(value(L, 1));
    runtime()->setTargetRgn(value(L, 2));
    return 0;
}
