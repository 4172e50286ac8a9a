// @file Script binding of the play bonus panel and the roll selector base.
#include "script/binding/lua_PlayBonus.h"

#include <initializer_list>
#include <string>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

#include "lobby/cPlayBonusInfo.h"
#include "lobby/cRollSelectLayer.h"
#include "script/binding/LuaBindingSupport.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/create_func.h"

namespace {

// Exposes the play bonus panel and the roll selector to Lua through tolua++. A call from a script
// enters one of the static wrappers, which reads its arguments by stack position, fetches the
// native object through a shared template helper, forwards the call and pushes any result. The
// wrappers keep no state between calls. The open function at the end must run on a Lua state
// before scripts there can use these names; it declares the type names first and then fills the
// global table and the two class tables.
template <class T>
T* object(lua_State* L, int index, const char* function) {
    T* found = static_cast<T*>(tolua_tousertype2(L, index));
    // luaL_error jumps out of the wrapper and does not come back, so callers can use the returned
    // pointer without a null test.
    if (!found) luaL_error(L, "invalid object in function '%s'", function);
    return found;
}

// A missing or non-numeric argument becomes 0, and the cast drops the fraction: 2.9 arrives as 2
// and -2.9 as -2.
int toInt(lua_State* L, int index) { return static_cast<int>(tolua_tonumber(L, index, 0)); }

// ---- cPlayBonusInfo ----

int Bonus_create(lua_State* L) {
    // The type is read from index 1, so scripts call this with a dot, cPlayBonusInfo.create(type).
    // With a colon the class table would take index 1 and convert to 0.
    const auto type = static_cast<PlayBonusInfoCreateType_ENUM>(toInt(L, 1));
    tolua_pushusertype(L, create_func<cPlayBonusInfo>::create(type), "cPlayBonusInfo");
    return 1;
}
int Bonus_setInfo(lua_State* L) {
    object<cPlayBonusInfo>(L, 1, "setInfo")->setInfo();
    return 0;
}
int Bonus_updateLeftTime(lua_State* L) {
    object<cPlayBonusInfo>(L, 1, "updateLeftTime")->updateLeftTime(static_cast<float>(tolua_tonumber(L, 2, 0)));
    return 0;
}
int Bonus_SetPlayBonusEffect(lua_State* L) {
    object<cPlayBonusInfo>(L, 1, "SetPlayBonusEffect")->SetPlayBonusEffect();
    return 0;
}
// Reads nothing from the Lua stack, because the native operation is static; an object passed by
// the script is ignored.
int Bonus_SkipEffectSecond(lua_State*) {
    cPlayBonusInfo::SkipEffectSecond();
    return 0;
}
int Bonus_onCommand(lua_State* L) {
    // The local string owns the text for the length of the call. The native side gets a bare
    // pointer into it, which dangles once this wrapper returns.
    const std::string command = toLuaStringArg(L, 3);
    object<cPlayBonusInfo>(L, 1, "onCommand")
        ->onCommand(static_cast<gfx::Node*>(tolua_tousertype2(L, 2)), static_cast<void*>(const_cast<char*>(command.c_str())));
    return 0;
}

// ---- cRollSelectLayer ----

int Roll_setRollLayer(lua_State* L) {
    // The object sits at index 1, so the three texts start at index 2.
    const std::string file = toLuaStringArg(L, 2), hidden = toLuaStringArg(L, 3), shown = toLuaStringArg(L, 4);
    tolua_pushboolean(L, object<cRollSelectLayer>(L, 1, "setRollLayer")->setRollLayer(file.c_str(), hidden.c_str(), shown.c_str()));
    return 1;
}
int Roll_getRollLayer(lua_State* L) {
    tolua_pushusertype(L, object<cRollSelectLayer>(L, 1, "getRollLayer")->getRollLayer(toInt(L, 2)), "CCQ7AnimationUILayer");
    return 1;
}
int Roll_updateRoll(lua_State* L) {
    // Lua truth rules apply to the last argument: a missing value, nil or false gives false, while
    // the number 0 gives true.
    object<cRollSelectLayer>(L, 1, "updateRoll")->updateRoll(toInt(L, 2), toInt(L, 3), tolua_toboolean(L, 4, 0) != 0);
    return 0;
}
int Roll_goLeft(lua_State* L) {
    object<cRollSelectLayer>(L, 1, "goLeft")->goLeft();
    return 0;
}
int Roll_goRight(lua_State* L) {
    object<cRollSelectLayer>(L, 1, "goRight")->goRight();
    return 0;
}
int Roll_playEndTargetFunction(lua_State* L) {
    object<cRollSelectLayer>(L, 1, "playEndTargetFunction")
        ->playEndTargetFunction(static_cast<gfx::Node*>(tolua_tousertype2(L, 2)));
    return 0;
}

// Adds the entries to the table on top of the Lua stack, so it has to run between
// tolua_beginmodule and tolua_endmodule of the class concerned.
void functions(lua_State* L, std::initializer_list<luaL_Reg> list) {
    for (const luaL_Reg& entry : list) tolua_function(L, entry.name, entry.func);
}

}  // namespace

int tolua_PlayBonus_open(lua_State* L) {
    tolua_open(L);
    // The class and base names need their metatables before tolua_cclass links them below.
    for (const char* type : {"cPlayBonusInfo", "CCQ7UILayerEx", "cRollSelectLayer", "CCQ7AnimationUILayer", "Node"})
        tolua_usertype(L, type);
    tolua_module(L, nullptr, 1);
    tolua_beginmodule(L, nullptr);
    tolua_constant(L, "PlayBonusInfoCreateType_Lobby", PlayBonusInfoCreateType_Lobby);
    tolua_constant(L, "PlayBonusInfoCreateType_Room", PlayBonusInfoCreateType_Room);
    tolua_constant(L, "eRollSelectLayer_RightRoll", eRollSelectLayer_RightRoll);
    tolua_constant(L, "eRollSelectLayer_LeftRoll", eRollSelectLayer_LeftRoll);
    tolua_constant(L, "eRollSelectLayer_RollCnt", eRollSelectLayer_RollCnt);
    tolua_constant(L, "eRollSelectLayer_VisibleCnt", eRollSelectLayer_VisibleCnt);
    tolua_constant(L, "eRollSelectLayer_LeftBtn", eRollSelectLayer_LeftBtn);
    tolua_constant(L, "eRollSelectLayer_NoneMove", eRollSelectLayer_NoneMove);
    tolua_constant(L, "eRollSelectLayer_RightBtn", eRollSelectLayer_RightBtn);

    // With a null collector, Lua does not delete the native panel when its user value is garbage
    // collected.
    tolua_cclass(L, "cPlayBonusInfo", "cPlayBonusInfo", "CCQ7UILayerEx", nullptr);
    tolua_beginmodule(L, "cPlayBonusInfo");
    functions(L, {{"create", Bonus_create},
                  {"setInfo", Bonus_setInfo},
                  {"updateLeftTime", Bonus_updateLeftTime},
                  {"SetPlayBonusEffect", Bonus_SetPlayBonusEffect},
                  {"SkipEffectSecond", Bonus_SkipEffectSecond},
                  {"onCommand", Bonus_onCommand}});
    tolua_endmodule(L);

    tolua_cclass(L, "cRollSelectLayer", "cRollSelectLayer", "CCQ7UILayerEx", nullptr);
    tolua_beginmodule(L, "cRollSelectLayer");
    functions(L, {{"setRollLayer", Roll_setRollLayer},
                  {"getRollLayer", Roll_getRollLayer},
                  {"updateRoll", Roll_updateRoll},
                  {"goLeft", Roll_goLeft},
                  {"goRight", Roll_goRight},
                  {"playEndTargetFunction", Roll_playEndTargetFunction}});
    tolua_endmodule(L);

    tolua_endmodule(L);
    return 1;
}
