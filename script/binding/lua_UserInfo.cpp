// @file Script binding of the profile widget, the user-info popup and its statistics tab.
#include "script/binding/lua_UserInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "lobby/cPlayerStatInfoTab.h"
#include "ui/cProfileScene.h"
#include "lobby/cUserInfoPopup.h"
#include "net/MsgWireRecords.h"
#include "script/binding/LuaBindingSupport.h"

namespace {

// Exposes the profile widget, the user-info popup and its statistics tab to Lua through tolua++.
// Small helpers turn stack positions into native values: the object at index 1, records, numbers,
// 64-bit ids, and a command target paired with its selector. The wrappers combine these helpers,
// forward to the native class and push any result. Type names used in the run-time checks must
// match those declared by the open function, which also builds the class tables. Popups
// constructed by a script may be owned by Lua or by the script, depending on which constructor it
// calls.
constexpr const char* kInt64 = "__int64";
constexpr const char* kSelector = "SEL_CallFuncND";

// Fetches the object a method is called on. The error call does not return, so the result is never
// null for the wrapper that uses it.
template <class T>
T* self(lua_State* L, const char* function) {
    T* object = static_cast<T*>(tolua_tousertype2(L, 1));
    if (!object) luaL_error(L, "invalid 'self' in function '%s'", function);
    return object;
}

// Fetches an object argument and, unlike the helper for self, raises no error for null: the
// pointer goes on as it is. T must be the type the native parameter expects, since the static_cast
// checks nothing.
template <class T>
T* arg(lua_State* L, int index) {
    return static_cast<T*>(tolua_tousertype2(L, index));
}

int integer(lua_State* L, int index) { return static_cast<int>(tolua_tonumber(L, index, 0)); }
// Only a missing value, nil or false gives false; the number 0 counts as true in Lua.
bool boolean(lua_State* L, int index) { return tolua_toboolean(L, index, 0) != 0; }

/// A 64-bit argument: the value an "__int64" user value points to, or a Lua number; 0 otherwise.
int64_t int64Arg(lua_State* L, int index) {
    // Tests the exact Lua type, so a numeric string such as "42" does not enter here and ends up
    // as 0. Lua numbers are normally doubles, exact only up to 2^53: 9007199254740993 would arrive
    // as 9007199254740992. Larger ids need the "__int64" user value.
    if (lua_type(L, index) == LUA_TNUMBER) return static_cast<int64_t>(lua_tonumber(L, index));
    tolua_Error error;
    if (!tolua_isusertype(L, index, kInt64, 0, &error)) return 0;
    int64_t value = 0;
    // Nil passes the tolua++ type test above, so the pointer is tested as well and value stays 0.
    // The bytes are copied because the block Lua hands over need not be an aligned int64_t object.
    if (const void* source = tolua_tousertype2(L, index)) std::memcpy(&value, source, sizeof(value));
    return value;
}

/// The command target (any object) and its selector (a "SEL_CallFuncND" user value, copied; else none).
struct Target {
    // Held as a plain pointer and not owned here.
    void* target;
    cProfileScene::SEL_CallFuncND selector;
};
// Reads two neighbouring stack slots: with index 3 the target is at 3 and the selector at 4.
Target targetArgs(lua_State* L, int index) {
    // The selector starts empty, so a call without one still passes its target on.
    Target out{tolua_tousertype2(L, index), {}};
    tolua_Error error;
    // The selector is copied by value, since the user value holding it belongs to Lua and can be
    // collected later.
    if (tolua_isusertype(L, index + 1, kSelector, 0, &error))
        if (auto* selector = arg<cProfileScene::SEL_CallFuncND>(L, index + 1)) out.selector = *selector;
    return out;
}

/// A command of onCommand: a text, else a raw pointer.
int command(lua_State* L, int nodeIndex, void (*call)(void* object, gfx::Node*, void*), void* object) {
    gfx::Node* node = arg<gfx::Node>(L, nodeIndex);
    if (lua_type(L, nodeIndex + 1) == LUA_TSTRING) {
        // A private copy gives the native side a writable, null-terminated buffer and leaves Lua's
        // own string untouched. It lives only until this block ends, so the receiver must copy
        // what it wants to keep.
        std::string text = toLuaStringArg(L, nodeIndex + 1);
        call(object, node, &text[0]);
    } else {
        // Numbers come this way too, since only a real Lua string counts as text.
        call(object, node, tolua_touserdata2(L, nodeIndex + 1));
    }
    return 0;
}

// Writes into the table on top of the stack, so the class module must be open when this is called.
void functions(lua_State* L, std::initializer_list<luaL_Reg> list) {
    for (const luaL_Reg& entry : list) tolua_function(L, entry.name, entry.func);
}

// ---- cProfileScene ----

int Profile_node(lua_State* L) {
    tolua_pushusertype(L, cProfileScene::node(), "cProfileScene");
    return 1;
}
int Profile_init(lua_State* L) {
    tolua_pushboolean(L, self<cProfileScene>(L, "init")->init());
    return 1;
}
// Generates one wrapper for each native method that takes a single record: the record at index 2,
// the target at 3 and the selector at 4. NAME serves as wrapper suffix, method name and error
// text, so the three cannot drift apart. A nil record reaches the native method as null.
#define PROFILE_RECORD(NAME, TYPE)                                               \
    int Profile_##NAME(lua_State* L) {                                           \
        cProfileScene* widget = self<cProfileScene>(L, #NAME);                   \
        const Target t = targetArgs(L, 3);                                       \
        widget->NAME(arg<TYPE>(L, 2), t.target, t.selector);                     \
        return 0;                                                                \
    }
PROFILE_RECORD(initWithUserInfo, USERINFO)
PROFILE_RECORD(setWithUserInfo, USERINFO)
PROFILE_RECORD(initWithFriendInfo, cFriendInfo)
PROFILE_RECORD(initWithBookmarkInfo, cBookMarkFriendInfo)
PROFILE_RECORD(initWithFamilyMemberInfo, stFAMILY_MEMBER_INFO)
PROFILE_RECORD(initWithBluetoothFriendInfo, BluetoothItem)
#undef PROFILE_RECORD
int Profile_initWithBluetoothInfo(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "initWithBluetoothInfo");
    // Two values come before the target in this call, the id at 2 and the invite record at 3,
    // which moves the target to 4 and the selector to 5.
    const Target t = targetArgs(L, 4);
    widget->initWithBluetoothInfo(int64Arg(L, 2), arg<BluetoothInviteInfo>(L, 3), t.target, t.selector);
    return 0;
}
int Profile_initWithUserUID(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "initWithUserUID");
    // The id alone takes index 2, so the target is at 3 and the selector at 4.
    const Target t = targetArgs(L, 3);
    widget->initWithUserUID(int64Arg(L, 2), t.target, t.selector);
    return 0;
}
int Profile_initWithPicture(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "initWithPicture");
    const Target t = targetArgs(L, 4);
    widget->initWithPicture(toLuaStringArg(L, 2), toLuaStringArg(L, 3), t.target, t.selector);
    return 0;
}
int Profile_initWithBluetoothPicture(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "initWithBluetoothPicture");
    const Target t = targetArgs(L, 4);
    widget->initWithBluetoothPicture(toLuaStringArg(L, 2), toLuaStringArg(L, 3), t.target, t.selector);
    return 0;
}
int Profile_initWithItemInfo(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "initWithItemInfo");
    const Target t = targetArgs(L, 4);
    widget->initWithItemInfo(integer(L, 2), integer(L, 3), t.target, t.selector);
    return 0;
}
int Profile_updateSize(lua_State* L) {
    cProfileScene* widget = self<cProfileScene>(L, "updateSize");
    const gfx::Size* size = arg<gfx::Size>(L, 2);
    // The native method takes a size value, so a missing size is replaced by a default-constructed
    // one instead of dereferencing null.
    widget->updateSize(size ? *size : gfx::Size(), boolean(L, 3));
    return 0;
}
int Profile_hideClassInfo(lua_State* L) {
    self<cProfileScene>(L, "hideClassInfo")->hideClassInfo();
    return 0;
}

// ---- cUserInfoPopup ----

/// The popup as `new` makes it: constructed only (the class's constructor is for its factories).
class ScriptUserInfoPopup final : public cUserInfoPopup {
public:
    ScriptUserInfoPopup() = default;
};

// Builds a popup without calling init, which is left to the script. The cast to cUserInfoPopup*
// comes before the pointer turns into void*, because the wrappers later cast that void* back to
// cUserInfoPopup*; the address must be that of the base.
int Popup_make(lua_State* L, bool owned) {
    tolua_pushusertype(L, static_cast<cUserInfoPopup*>(new ScriptUserInfoPopup()), "cUserInfoPopup");
    // Marks the value just pushed, at the top of the stack, as owned by Lua, so that its
    // collection runs the class collector.
    if (owned) tolua_register_gc(L, lua_gettop(L));
    return 1;
}
// The script owns this popup and has to end its life itself; Lua's collector leaves it alone.
int Popup_new(lua_State* L) { return Popup_make(L, false); }
int Popup_new_local(lua_State* L) { return Popup_make(L, true); }
int Popup_delete(lua_State* L) {
    delete self<cUserInfoPopup>(L, "delete");
    return 0;
}
// The collector given to tolua_cclass below. Lua calls it for popups registered as owned, and a
// null pointer is harmless to delete.
int Popup_collect(lua_State* L) {
    delete static_cast<cUserInfoPopup*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}
int Popup_showWihtUserInfo(lua_State* L) {
    // A static operation called with a colon: the class table takes index 1 and the record is at
    // 2.
    cUserInfoPopup::showWihtUserInfo(arg<_USER_POP_INFO>(L, 2));
    return 0;
}
int Popup_showWihtAiInfo(lua_State* L) {
    tolua_pushusertype(L, cUserInfoPopup::showWihtAiInfo(int64Arg(L, 2)), "cUserInfoPopup");
    return 1;
}
int Popup_updateGreting(lua_State*) {
    cUserInfoPopup::updateGreting();
    return 0;
}
int Popup_updateHistoryInfo(lua_State*) {
    cUserInfoPopup::updateHistoryInfo();
    return 0;
}
int Popup_updateBottomButton(lua_State* L) {
    cUserInfoPopup::updateBottomButton(boolean(L, 2));
    return 0;
}
int Popup_node(lua_State* L) {
    // The flag is at index 2, after the class table; left out, it is false.
    tolua_pushusertype(L, cUserInfoPopup::node(boolean(L, 2)), "cUserInfoPopup");
    return 1;
}
int Popup_init(lua_State* L) {
    tolua_pushboolean(L, self<cUserInfoPopup>(L, "init")->init(boolean(L, 2)));
    return 1;
}
int Popup_onCommand(lua_State* L) {
    return command(
        L, 2,
        [](void* object, gfx::Node* node, void* text) { static_cast<cUserInfoPopup*>(object)->onCommand(node, text); },
        self<cUserInfoPopup>(L, "onCommand"));
}

// ---- cPlayerStatInfoTab ----

int Stat_createWithUserInfo(lua_State* L) {
    tolua_pushusertype(L, cPlayerStatInfoTab::createWithUserInfo(arg<USERINFO>(L, 2)), "cPlayerStatInfoTab");
    return 1;
}
int Stat_createWithFriendInfo(lua_State* L) {
    tolua_pushusertype(L, cPlayerStatInfoTab::createWithFriendInfo(arg<_FRIEND_INFO>(L, 2)), "cPlayerStatInfoTab");
    return 1;
}
int Stat_init(lua_State* L) {
    // Scripts say init, but the native method behind it has another name, initStatTab; its success
    // flag is handed back.
    tolua_pushboolean(L, self<cPlayerStatInfoTab>(L, "init")->initStatTab());
    return 1;
}
int Stat_node(lua_State* L) {
    tolua_pushusertype(L, cPlayerStatInfoTab::node(), "cPlayerStatInfoTab");
    return 1;
}
int Stat_onCommand(lua_State* L) {
    return command(
        L, 2,
        [](void* object, gfx::Node* node, void* text) { static_cast<cPlayerStatInfoTab*>(object)->onCommand(node, text); },
        self<cPlayerStatInfoTab>(L, "onCommand"));
}
int Stat_updateUserData(lua_State* L) {
    self<cPlayerStatInfoTab>(L, "updateUserData")->updateUserData(arg<USERINFO>(L, 2));
    return 0;
}
int Stat_updateFriendData(lua_State* L) {
    self<cPlayerStatInfoTab>(L, "updateFriendData")->updateFriendData(arg<_FRIEND_INFO>(L, 2));
    return 0;
}

}  // namespace

int tolua_UserInfo_open(lua_State* L) {
    tolua_open(L);
    // These names must exist before the classes are linked to their bases. The selector and 64-bit
    // names are listed too, because the argument helpers compare user values against them.
    for (const char* type : {"cProfileScene", "Layer", "cUserInfoPopup", "CCQ7PopupEx", "cPlayerStatInfoTab",
                             "CCQ7UILayerEx", "USERINFO", "FRIEND_INFO", "USER_POP_INFO",
                             "cFriendInfo", "cBookMarkFriendInfo", "stFAMILY_MEMBER_INFO", "BluetoothInviteInfo",
                             "BluetoothItem", "Size", "Node", kSelector, kInt64})
        tolua_usertype(L, type);
    tolua_module(L, nullptr, 1);
    tolua_beginmodule(L, nullptr);

    tolua_cclass(L, "cProfileScene", "cProfileScene", "Layer", nullptr);
    tolua_beginmodule(L, "cProfileScene");
    functions(L, {{"node", Profile_node},
                  {"init", Profile_init},
                  {"initWithUserInfo", Profile_initWithUserInfo},
                  {"setWithUserInfo", Profile_setWithUserInfo},
                  {"initWithFriendInfo", Profile_initWithFriendInfo},
                  {"initWithBookmarkInfo", Profile_initWithBookmarkInfo},
                  {"initWithFamilyMemberInfo", Profile_initWithFamilyMemberInfo},
                  {"initWithBluetoothInfo", Profile_initWithBluetoothInfo},
                  {"initWithBluetoothFriendInfo", Profile_initWithBluetoothFriendInfo},
                  {"initWithUserUID", Profile_initWithUserUID},
                  {"initWithPicture", Profile_initWithPicture},
                  {"initWithBluetoothPicture", Profile_initWithBluetoothPicture},
                  {"initWithItemInfo", Profile_initWithItemInfo},
                  {"updateSize", Profile_updateSize},
                  {"hideClassInfo", Profile_hideClassInfo}});
    tolua_endmodule(L);

    // No collector is given, so Lua does not delete a tab when its user value is collected.
    tolua_cclass(L, "cPlayerStatInfoTab", "cPlayerStatInfoTab", "CCQ7UILayerEx", nullptr);
    tolua_beginmodule(L, "cPlayerStatInfoTab");
    functions(L, {{"createWithUserInfo", Stat_createWithUserInfo},
                  {"createWithFriendInfo", Stat_createWithFriendInfo},
                  {"init", Stat_init},
                  {"node", Stat_node},
                  {"onCommand", Stat_onCommand},
                  {"updateUserData", Stat_updateUserData},
                  {"updateFriendData", Stat_updateFriendData}});
    tolua_endmodule(L);

    // The one class here with a collector, because its constructors can hand ownership to Lua.
    tolua_cclass(L, "cUserInfoPopup", "cUserInfoPopup", "CCQ7PopupEx", Popup_collect);
    tolua_beginmodule(L, "cUserInfoPopup");
    // Set while the class table is open, so scripts read them as cUserInfoPopup.POPUP_MY_INFO.
    // Some script names differ from the native enumerators: POPUP_AI_INFO carries
    // eInfoPopupType_Stage and VIEW_ABILLITY carries eInfoViewType_User.
    tolua_constant(L, "POPUP_MY_INFO", eInfoPopupType_My);
    tolua_constant(L, "POPUP_USER_INFO", eInfoPopupType_Other);
    tolua_constant(L, "POPUP_AI_INFO", eInfoPopupType_Stage);
    tolua_constant(L, "VIEW_ABILLITY", eInfoViewType_User);
    tolua_constant(L, "VIEW_STAT", eInfoViewType_Stat);
    tolua_constant(L, "VIEW_WEEKLY", eInfoViewType_Weekly);
    tolua_constant(L, "VIEW_TOTAL", eInfoViewType_Total);
    // setBalloon kinds: 0 nation rank, 1 nation player, 2 nation name, 3 clan benefit, 4 collection buffs.
    tolua_constant(L, "eBalloonType_NationRank", 0);
    tolua_constant(L, "eBalloonType_NationPlayer", 1);
    tolua_constant(L, "eBalloonType_NationName", 2);
    tolua_constant(L, "eBalloonType_ClanBenefit", 3);
    tolua_constant(L, "eBalloonType_BuffOff", 4);
    // The ".call" entry is what tolua++ looks up when the class table itself is called, so
    // cUserInfoPopup() makes a Lua-owned popup just as new_local does.
    functions(L, {{"new", Popup_new},
                  {"new_local", Popup_new_local},
                  {".call", Popup_new_local},
                  {"delete", Popup_delete},
                  {"showWihtUserInfo", Popup_showWihtUserInfo},
                  {"showWihtAiInfo", Popup_showWihtAiInfo},
                  {"updateGreting", Popup_updateGreting},
                  {"updateHistoryInfo", Popup_updateHistoryInfo},
                  {"updateBottomButton", Popup_updateBottomButton},
                  {"node", Popup_node},
                  {"init", Popup_init},
                  {"onCommand", Popup_onCommand}});
    tolua_endmodule(L);

    // Closes the global module opened at the start; each tolua_beginmodule needs its own
    // tolua_endmodule, or later registrations would land in the wrong table.
    tolua_endmodule(L);
    return 1;
}
