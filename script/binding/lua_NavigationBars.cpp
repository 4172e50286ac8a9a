// @file Script binding of the navigation bars.
#include "script/binding/lua_NavigationBars.h"

#include <string>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

#include "core/VantorDataType.h"
#include "data/cMailBoxInfo.h"
#include "data/cSocialPointInfo.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLeftBackUiDelegate.h"
#include "script/binding/LuaBindingSupport.h"
#include "ui/CCQ7Layer.h"

namespace {

/// The object of a member call (position 1); a missing object is a Lua error rather than a null call.
template <class T>
T* self(lua_State* L, const char* function) {
    // The cast from the untyped pointer tests nothing, so position 1 must hold a T. luaL_error
    // does not return, so a caller gets a non-null object and may use the result at once, as the
    // one-line bindings below do.
    T* object = static_cast<T*>(tolua_tousertype2(L, 1));
    if (!object) luaL_error(L, "invalid 'self' in function '%s'", function);
    return object;
}

template <class T>
T* arg(lua_State* L, int index) {
    // Unlike `self`, a null result raises no error here: it goes on to the bound method, or to the
    // caller's own test as in `Bottom_isTouched`.
    return static_cast<T*>(tolua_tousertype2(L, index));
}

// The fallback stands in for an absent argument only; a nil that is passed explicitly counts as
// false. The bindings below all leave it at false.
bool boolean(lua_State* L, int index, bool fallback = false) { return tolua_toboolean(L, index, fallback) != 0; }
// The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. An absent argument gives
// 0, as it does in `number`.
int integer(lua_State* L, int index) { return static_cast<int>(tolua_tonumber(L, index, 0)); }
float number(lua_State* L, int index) { return static_cast<float>(tolua_tonumber(L, index, 0)); }

// A null node reaches the script as nil, so a failed lookup by name can be tested there. Other
// nodes are pushed under the type "Node", whatever their C++ class is.
void pushNode(lua_State* L, gfx::Node* node) { tolua_pushusertype(L, node, "Node"); }

/// Whether positions first.. hold values the test accepts and nothing follows.
bool fits(lua_State* L, int first, std::initializer_list<const char*> types) {
    // tolua fills this in when a test fails. It is dropped here, since a failed test only selects
    // another overload and is no error for the script.
    tolua_Error error;
    int index = first;
    for (const char* type : types) {
        // The 0 means the argument may not be absent. A nil that is passed does count as a match
        // for any user type.
        if (!tolua_isusertype(L, index, type, 0, &error)) return false;
        ++index;
    }
    // `index` is now one past the last type: with two types from position 1 it is 3, so a call
    // with three values is refused, even when the third is nil.
    return tolua_isnoobj(L, index, &error) != 0;
}

template <class T>
int collect(lua_State* L) {
    // The class's collector: tolua runs it from the garbage collection event for objects entered
    // by tolua_register_gc, which here means those `construct` made as owned. It reads the box
    // directly and raises no error, as deleting null does nothing.
    delete static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}

template <class T>
int deleteObject(lua_State* L) {
    // Goes through `self`, so calling delete without an object is a Lua error that names 'delete',
    // where `collect` would pass over it.
    delete self<T>(L, "delete");
    return 0;
}

template <class T>
int construct(lua_State* L, const char* type, bool owned) {
    // Runs the default constructor only; a class with an `init` gets no call to it from here. An
    // owned object is entered for collection right after the push, while its box is on top of the
    // stack, and `collect<T>` deletes it later. One that is not owned stays until something
    // deletes it.
    T* object = new T();
    tolua_pushusertype(L, object, type);
    if (owned) tolua_register_gc(L, lua_gettop(L));
    return 1;
}

// T is pasted into the function names, so it must be a single identifier. That is why the nested
// BtnState has an alias. TYPE is the registered tolua name and must be spelled as in the type list
// of the opener, or the push finds no metatable.
#define CONSTRUCTORS(T, TYPE)                                                     \
    int T##_new(lua_State* L) { return construct<T>(L, TYPE, false); }            \
    int T##_new_local(lua_State* L) { return construct<T>(L, TYPE, true); }

// NAME serves three times: as the suffix of the binding function, as the name in the error text
// and as the method called. Arguments after the object are ignored. The function is reachable from
// scripts only once it has a row in its class's table.
#define VOID_MEMBER(T, NAME)                  \
    int T##_##NAME(lua_State* L) {            \
        self<T>(L, #NAME)->NAME();            \
        return 0;                             \
    }
// An omitted flag is passed as false, so `bar:setInfoLayer()` calls setInfoLayer(false).
#define BOOL_ARG_MEMBER(T, NAME)              \
    int T##_##NAME(lua_State* L) {            \
        self<T>(L, #NAME)->NAME(boolean(L, 2)); \
        return 0;                             \
    }

// ---- stGnbBtnLockInfo ----

using LockInfo = stGnbBtnLockInfo;
// Defines LockInfo_new and LockInfo_new_local; the opener binds both, the second under two names.
CONSTRUCTORS(LockInfo, "stGnbBtnLockInfo")

int LockInfo_get_gnbType(lua_State* L) {
    // The field's name takes the place of a function name in the error: a read without an object
    // reports "invalid 'self' in function 'gnbType'".
    tolua_pushnumber(L, self<LockInfo>(L, "gnbType")->gnbType);
    return 1;
}
int LockInfo_set_gnbType(lua_State* L) {
    // tolua calls a setter with the object and the new value, without the key, so the value is at
    // position 2 here and in the other setters.
    self<LockInfo>(L, "gnbType")->gnbType = integer(L, 2);
    return 0;
}
int LockInfo_get_strBtnName(lua_State* L) {
    // Lua makes its own copy of the text, so the script's string stays valid after the record
    // changes or goes. The copy ends at the first NUL, since only a C string is passed.
    tolua_pushstring(L, self<LockInfo>(L, "strBtnName")->strBtnName.c_str());
    return 1;
}
int LockInfo_set_strBtnName(lua_State* L) {
    self<LockInfo>(L, "strBtnName")->strBtnName = toLuaStringArg(L, 2);
    return 0;
}
int LockInfo_get_strLockName(lua_State* L) {
    tolua_pushstring(L, self<LockInfo>(L, "strLockName")->strLockName.c_str());
    return 1;
}
int LockInfo_set_strLockName(lua_State* L) {
    self<LockInfo>(L, "strLockName")->strLockName = toLuaStringArg(L, 2);
    return 0;
}

// ---- cGNB_TopUI ----

using Top = cGNB_TopUI;
CONSTRUCTORS(Top, "cGNB_TopUI")

int Top_node(lua_State* L) {
    // A static factory, so position 1 is not read and no object is needed. The result is not
    // entered for collection, unlike one from `new_local`.
    tolua_pushusertype(L, cGNB_TopUI::node(), "cGNB_TopUI");
    return 1;
}
int Top_init(lua_State* L) {
    // The result goes back to the script, which has to look at it: a false from init raises no Lua
    // error.
    tolua_pushboolean(L, self<Top>(L, "init")->init());
    return 1;
}
int Top_refresh(lua_State* L) {
    // The number is cast to the enumeration with no range test, and an absent one becomes 0. The
    // pointer is passed untyped, so the script must supply one that suits the data type it names.
    self<Top>(L, "refresh")->refresh(static_cast<eVantorDataType>(integer(L, 2)), tolua_touserdata2(L, 3));
    return 0;
}
// Each of these expands to a Top_NAME function that the `top` table in the opener refers to by
// that name, so a rename has to be made in both places.
VOID_MEMBER(Top, onExit)
VOID_MEMBER(Top, updateNew)
VOID_MEMBER(Top, setNewCurrency)
VOID_MEMBER(Top, setMailUpdate)
BOOL_ARG_MEMBER(Top, setButtonEnable)
VOID_MEMBER(Top, hiddenSaleEffect)
int Top_setTitle(lua_State* L) {
    // The flag is false when the script gives only the title.
    self<Top>(L, "setTitle")->setTitle(tolua_tostring2(L, 2), boolean(L, 3));
    return 0;
}
BOOL_ARG_MEMBER(Top, setInfoLayer)
BOOL_ARG_MEMBER(Top, updateInfoLayer)
BOOL_ARG_MEMBER(Top, setVisibleMileage)
int Top_updateInfoLayerGauge(lua_State* L) {
    // The four values keep the script's order, and absent ones become 0:
    // `bar:updateInfoLayerGauge(3, 10)` passes 3, 10, 0, 0.
    self<Top>(L, "updateInfoLayerGauge")->updateInfoLayerGauge(number(L, 2), number(L, 3), number(L, 4), number(L, 5));
    return 0;
}
VOID_MEMBER(Top, checkEXPUpdate)
VOID_MEMBER(Top, onEnterTransitionDidFinish)
int Top_updateEXPGauge(lua_State* L) {
    // The first two values lose any fraction, the third keeps it: 10.7, 20, 0.5 arrives as 10, 20,
    // 0.5.
    self<Top>(L, "updateEXPGauge")->updateEXPGauge(integer(L, 2), integer(L, 3), number(L, 4));
    return 0;
}
// Three forms in declaration order; each later form tests its arguments and falls back to the one before.
int Top_didEndMailboxReceive00(lua_State* L) {
    // The end of the overload chain: it runs when both later forms refused the call, and tests no
    // types itself. A call that fits none of the three therefore ends here too.
    self<Top>(L, "didEndMailboxReceive")->didEndMailboxReceive(arg<MailboxReceiveInfo>(L, 2));
    return 0;
}
int Top_didEndMailboxReceive01(lua_State* L) {
    // A call with a cReceiveSocialPointInfo fails the test of form 02 at position 2, arrives here
    // and passes. Anything else goes on to form 00.
    if (!fits(L, 1, {"cGNB_TopUI", "cReceiveSocialPointInfo"})) return Top_didEndMailboxReceive00(L);
    self<Top>(L, "didEndMailboxReceive")->didEndMailboxReceive(arg<cReceiveSocialPointInfo>(L, 2));
    return 0;
}
int Top_didEndMailboxReceive02(lua_State* L) {
    // Scripts enter the chain here, as this form is registered last. A nil argument passes the
    // type test, so `bar:didEndMailboxReceive(nil)` is settled by this form and does not reach the
    // other two.
    if (!fits(L, 1, {"cGNB_TopUI", "cMailBoxInfo"})) return Top_didEndMailboxReceive01(L);
    self<Top>(L, "didEndMailboxReceive")->didEndMailboxReceive(arg<cMailBoxInfo>(L, 2));
    return 0;
}
BOOL_ARG_MEMBER(Top, SetButtonEnableAll)
int Top_getControlByNameForJSON(lua_State* L) {
    pushNode(L, self<Top>(L, "getControlByNameForJSON")->getControlByNameForJSON(tolua_tostring2(L, 2)));
    return 1;
}
int Top_setDelegate(lua_State* L) {
    self<Top>(L, "setDelegate")->setDelegate(arg<cLeftBackUiDelegate>(L, 2));
    return 0;
}
VOID_MEMBER(Top, OnCommandBack)
int Top_OnCommand(lua_State* L) {
    self<Top>(L, "OnCommand")->OnCommand(arg<gfx::Node>(L, 2), tolua_touserdata2(L, 3));
    return 0;
}
int Top_get_coinDisplayWithIsntanceItem(lua_State* L) {
    // A static member: one value shared by all the bars, read without looking at position 1.
    tolua_pushboolean(L, cGNB_TopUI::coinDisplayWithIsntanceItem);
    return 1;
}
int Top_set_coinDisplayWithIsntanceItem(lua_State* L) {
    cGNB_TopUI::coinDisplayWithIsntanceItem = boolean(L, 2);
    return 0;
}
int Top_get_delegateBase(lua_State* L) {
    // The conversion to the base happens while the C++ type is still known, so the address is
    // adjusted to the base part if that lies elsewhere in the object. tolua boxes a bare pointer
    // and could not do this later; the Lua class names only cQ7UiLayer as its base.
    cMailboxReceiveEffectDelegate* base = self<Top>(L, "__cMailboxReceiveEffectDelegate__");
    tolua_pushusertype(L, base, "cMailboxReceiveEffectDelegate");
    return 1;
}

// ---- cGNB_BottomUI and BtnState ----

using Bottom = cGNB_BottomUI;
using BtnState = cGNB_BottomUI::BtnState;
CONSTRUCTORS(Bottom, "cGNB_BottomUI")
CONSTRUCTORS(BtnState, "cGNB_BottomUI::BtnState")

int BtnState_get_eScene(lua_State* L) {
    // Goes through unsigned in both directions, so a value above the range of int survives a read
    // followed by a write.
    tolua_pushnumber(L, static_cast<unsigned>(self<BtnState>(L, "eScene")->eScene));
    return 1;
}
int BtnState_set_eScene(lua_State* L) {
    // Does not use `integer`, whose cast to int could not hold 3000000000, which a 32-bit unsigned
    // can. The script's number must lie in the unsigned range.
    self<BtnState>(L, "eScene")->eScene = static_cast<SCENE>(static_cast<unsigned>(tolua_tonumber(L, 2, 0)));
    return 0;
}
int BtnState_get_btnName(lua_State* L) {
    tolua_pushstring(L, self<BtnState>(L, "btnName")->btnName.c_str());
    return 1;
}
int BtnState_set_btnName(lua_State* L) {
    self<BtnState>(L, "btnName")->btnName = toLuaStringArg(L, 2);
    return 0;
}
int BtnState_get_textName(lua_State* L) {
    tolua_pushstring(L, self<BtnState>(L, "textName")->textName.c_str());
    return 1;
}
int BtnState_set_textName(lua_State* L) {
    self<BtnState>(L, "textName")->textName = toLuaStringArg(L, 2);
    return 0;
}

int Bottom_node(lua_State* L) {
    tolua_pushusertype(L, cGNB_BottomUI::node(), "cGNB_BottomUI");
    return 1;
}
int Bottom_init(lua_State* L) {
    tolua_pushboolean(L, self<Bottom>(L, "init")->init());
    return 1;
}
int Bottom_refresh(lua_State* L) {
    self<Bottom>(L, "refresh")->refresh(static_cast<eVantorDataType>(integer(L, 2)), tolua_touserdata2(L, 3));
    return 0;
}
// As with the top bar, these names must match the rows of the `bottom` table in the opener.
VOID_MEMBER(Bottom, initButton)
VOID_MEMBER(Bottom, updateNew)
VOID_MEMBER(Bottom, updateBtn)
BOOL_ARG_MEMBER(Bottom, updatePlayBtn)
int Bottom_OnCommand(lua_State* L) {
    self<Bottom>(L, "OnCommand")->OnCommand(arg<gfx::Node>(L, 2), tolua_touserdata2(L, 3));
    return 0;
}
int Bottom_GetContentsHeight(lua_State* L) {
    tolua_pushnumber(L, self<Bottom>(L, "GetContentsHeight")->GetContentsHeight());
    return 1;
}
VOID_MEMBER(Bottom, OnCommandPlay)
VOID_MEMBER(Bottom, OnCommandExit)
VOID_MEMBER(Bottom, OnCommandShop)
VOID_MEMBER(Bottom, OnCommandMyItem)
VOID_MEMBER(Bottom, OnCommandRank)
VOID_MEMBER(Bottom, OnCommandCollection)
VOID_MEMBER(Bottom, OnCommandClan)
int Bottom_isTouched(lua_State* L) {
    // The bar is fetched first, so a missing object is reported before the point is looked at.
    Bottom* bar = self<Bottom>(L, "isTouched");
    const gfx::Vec2* point = arg<gfx::Vec2>(L, 2);
    // isTouched gets a point object, so a null pointer cannot be passed on: a default-constructed
    // Vec2 takes its place and the test still runs.
    tolua_pushboolean(L, bar->isTouched(point ? *point : gfx::Vec2()));
    return 1;
}
BOOL_ARG_MEMBER(Bottom, SetForceRankLock)
VOID_MEMBER(Bottom, SetShopNotiBalloon)
int Bottom_SetRotationShopBalloon(lua_State* L) {
    tolua_pushboolean(L, self<Bottom>(L, "SetRotationShopBalloon")->SetRotationShopBalloon());
    return 1;
}
VOID_MEMBER(Bottom, OnCommandRotationCardShopBalloon)
VOID_MEMBER(Bottom, OnCommandRotationItemShopBalloon)
int Bottom_SetRankingPackageBalloon(lua_State* L) {
    tolua_pushboolean(L, self<Bottom>(L, "SetRankingPackageBalloon")->SetRankingPackageBalloon());
    return 1;
}
VOID_MEMBER(Bottom, OnCommandRankingPackageBalloon)
int Bottom_SetLuckyGachaBalloon(lua_State* L) {
    tolua_pushboolean(L, self<Bottom>(L, "SetLuckyGachaBalloon")->SetLuckyGachaBalloon());
    return 1;
}
VOID_MEMBER(Bottom, OnCommandLuckyGachaBalloon)
int Bottom_getControlByNameForJSON(lua_State* L) {
    pushNode(L, self<Bottom>(L, "getControlByNameForJSON")->getControlByNameForJSON(tolua_tostring2(L, 2)));
    return 1;
}
int Bottom_onPadKeyState(lua_State* L) {
    // Takes a whole number, a flag and a number with a fraction, in that order; absent ones become
    // 0, false and 0. The answer goes back as a boolean.
    tolua_pushboolean(L, self<Bottom>(L, "onPadKeyState")->onPadKeyState(integer(L, 2), boolean(L, 3), number(L, 4)));
    return 1;
}
VOID_MEMBER(Bottom, NotifySpecailTimeOnBoard)

// ---- cGNBManager ----

using Manager = cGNBManager;
CONSTRUCTORS(Manager, "cGNBManager")

int Manager_getForceNew(lua_State* L) {
    // The number reaches the manager as given, without a range test here; `manager:getForceNew()`
    // asks about 0.
    tolua_pushboolean(L, self<Manager>(L, "getForceNew")->getForceNew(integer(L, 2)));
    return 1;
}
int Manager_setForceNew(lua_State* L) {
    self<Manager>(L, "setForceNew")->setForceNew(integer(L, 2), boolean(L, 3));
    return 0;
}
int Manager_init(lua_State* L) {
    // Both flags are false when omitted, and a null node is passed on for init to deal with.
    self<Manager>(L, "init")->init(arg<gfx::Node>(L, 2), boolean(L, 3), boolean(L, 4));
    return 0;
}
int Manager_clear(lua_State* L) {
    self<Manager>(L, "clear")->clear(arg<gfx::Node>(L, 2));
    return 0;
}
VOID_MEMBER(Manager, updateNew)
BOOL_ARG_MEMBER(Manager, SetVisibleGNB)
int Manager_setBackButton(lua_State* L) {
    // The flag comes before the delegate, and a null delegate is passed on without an error.
    self<Manager>(L, "setBackButton")->setBackButton(boolean(L, 2), arg<cLeftBackUiDelegate>(L, 3));
    return 0;
}
int Manager_setTitle(lua_State* L) {
    self<Manager>(L, "setTitle")->setTitle(tolua_tostring2(L, 2));
    return 0;
}
int Manager_GetTopUI(lua_State* L) {
    // The script gets a reference without ownership: the bar is not entered for collection, so
    // dropping the Lua value leaves it alone. A null bar arrives as nil, which scripts should test
    // before calling its methods.
    tolua_pushusertype(L, self<Manager>(L, "GetTopUI")->GetTopUI(), "cGNB_TopUI");
    return 1;
}
int Manager_GetBottomUI(lua_State* L) {
    tolua_pushusertype(L, self<Manager>(L, "GetBottomUI")->GetBottomUI(), "cGNB_BottomUI");
    return 1;
}
int Manager_showBalloon(lua_State* L) {
    // Here `arg` is instantiated with a const type, so the menu can only be read through the
    // pointer. All three arguments follow the manager: menu at 2, layer at 3, text at 4.
    self<Manager>(L, "showBalloon")
        ->showBalloon(arg<const DropDownMenu>(L, 2), arg<CCQ7Layer>(L, 3), toLuaStringArg(L, 4));
    return 0;
}
BOOL_ARG_MEMBER(Manager, setWaitMailUpdate)
int Manager_getsetWaitMailUpdate(lua_State* L) {
    tolua_pushboolean(L, self<Manager>(L, "getsetWaitMailUpdate")->getsetWaitMailUpdate());
    return 1;
}
VOID_MEMBER(Manager, forceNewClear)
int Manager_stopChangeSceneAction2Node(lua_State* L) {
    self<Manager>(L, "stopChangeSceneAction2Node")->stopChangeSceneAction2Node(arg<gfx::Node>(L, 2));
    return 0;
}
int Manager_isWaitChangeScene(lua_State* L) {
    tolua_pushboolean(L, self<Manager>(L, "isWaitChangeScene")->isWaitChangeScene());
    return 1;
}
VOID_MEMBER(Manager, stopChangeScene)
VOID_MEMBER(Manager, resetWaitChangeScene)

/// `new`, `new_local`, the call event and, with a destructor, `delete`.
void registerConstructors(lua_State* L, lua_CFunction make, lua_CFunction makeLocal, lua_CFunction destroy) {
    // The functions go into the table on top of the stack, so this must be called between the
    // beginmodule and endmodule of the class.
    tolua_function(L, "new", make);
    tolua_function(L, "new_local", makeLocal);
    // tolua looks up ".call" when a script calls the class table itself, so `cGNB_TopUI()` makes a
    // collected object exactly as `new_local` does.
    tolua_function(L, ".call", makeLocal);
    if (destroy) tolua_function(L, "delete", destroy);
}

}  // namespace

// Registers the type names, then fills one class table after another inside the global module.
// Each beginmodule pushes the table that the following calls write to, and its endmodule pops it,
// so the pairs must stay balanced and nested.
int tolua_NavigationBars_open(lua_State* L) {
    tolua_open(L);
    // Done before any class is opened, as tolua_cclass links metatables that must exist by then.
    // Names with no class below, such as Node or Vec2, are here so that values of these types can
    // be pushed, tested or used as a base. A name that is already registered keeps its metatable.
    for (const char* type :
         {"stGnbBtnLockInfo", "cQ7UiLayer", "cGNB_TopUI", "cMailboxReceiveEffectDelegate", "cGNB_BottomUI",
          "cGNB_BottomUI::BtnState", "cSingleton<cGNBManager>", "cGNBManager", "Node", "cLeftBackUiDelegate",
          "MailboxReceiveInfo", "cReceiveSocialPointInfo", "cMailBoxInfo", "DropDownMenu", "CCQ7Layer", "Vec2"}) {
        tolua_usertype(L, type);
    }
    // The 1 gives the global table tolua's events for bound variables, if it does not have them
    // yet.
    tolua_module(L, nullptr, 1);
    tolua_beginmodule(L, nullptr);

    tolua_cclass(L, "stGnbBtnLockInfo", "stGnbBtnLockInfo", "", collect<LockInfo>);
    tolua_beginmodule(L, "stGnbBtnLockInfo");
    // The null leaves `delete` out of this class's table; objects from `new_local` are still freed
    // by the collector given to tolua_cclass.
    registerConstructors(L, LockInfo_new, LockInfo_new_local, nullptr);
    tolua_variable(L, "gnbType", LockInfo_get_gnbType, LockInfo_set_gnbType);
    tolua_variable(L, "strBtnName", LockInfo_get_strBtnName, LockInfo_set_strBtnName);
    tolua_variable(L, "strLockName", LockInfo_get_strLockName, LockInfo_set_strLockName);
    tolua_endmodule(L);

    tolua_cclass(L, "cGNB_TopUI", "cGNB_TopUI", "cQ7UiLayer", collect<Top>);
    tolua_beginmodule(L, "cGNB_TopUI");
    // The null setter means that only a getter is bound for this entry.
    tolua_variable(L, "__cMailboxReceiveEffectDelegate__", Top_get_delegateBase, nullptr);
    tolua_variable(L, "coinDisplayWithIsntanceItem", Top_get_coinDisplayWithIsntanceItem,
                   Top_set_coinDisplayWithIsntanceItem);
    registerConstructors(L, Top_new, Top_new_local, deleteObject<Top>);
    // The three didEndMailboxReceive rows share one name, and each registration replaces the one
    // before. Form 02 must stay last: if form 00 came last it would take each call untested, and
    // the other two could not be reached.
    const luaL_Reg top[] = {{"node", Top_node},
                            {"init", Top_init},
                            {"refresh", Top_refresh},
                            {"onExit", Top_onExit},
                            {"updateNew", Top_updateNew},
                            {"setNewCurrency", Top_setNewCurrency},
                            {"setMailUpdate", Top_setMailUpdate},
                            {"setButtonEnable", Top_setButtonEnable},
                            {"hiddenSaleEffect", Top_hiddenSaleEffect},
                            {"setTitle", Top_setTitle},
                            {"setInfoLayer", Top_setInfoLayer},
                            {"updateInfoLayer", Top_updateInfoLayer},
                            {"setVisibleMileage", Top_setVisibleMileage},
                            {"updateInfoLayerGauge", Top_updateInfoLayerGauge},
                            {"checkEXPUpdate", Top_checkEXPUpdate},
                            {"onEnterTransitionDidFinish", Top_onEnterTransitionDidFinish},
                            {"updateEXPGauge", Top_updateEXPGauge},
                            {"didEndMailboxReceive", Top_didEndMailboxReceive00},
                            {"didEndMailboxReceive", Top_didEndMailboxReceive01},
                            {"didEndMailboxReceive", Top_didEndMailboxReceive02},
                            {"SetButtonEnableAll", Top_SetButtonEnableAll},
                            {"getControlByNameForJSON", Top_getControlByNameForJSON},
                            {"setDelegate", Top_setDelegate},
                            {"OnCommandBack", Top_OnCommandBack},
                            {"OnCommand", Top_OnCommand},
                            {nullptr, nullptr}};
    // The loop stops at the row with a null name, so that row has to remain the last one of the
    // table.
    for (const luaL_Reg* f = top; f->name; ++f) tolua_function(L, f->name, f->func);
    tolua_endmodule(L);

    tolua_cclass(L, "cGNB_BottomUI", "cGNB_BottomUI", "cQ7UiLayer", collect<Bottom>);
    tolua_beginmodule(L, "cGNB_BottomUI");
    // Opened while cGNB_BottomUI is the current table, so scripts reach it as
    // cGNB_BottomUI.BtnState. The second name is the registered type, the same text `construct`
    // pushes with.
    tolua_cclass(L, "BtnState", "cGNB_BottomUI::BtnState", "", collect<BtnState>);
    tolua_beginmodule(L, "BtnState");
    registerConstructors(L, BtnState_new, BtnState_new_local, nullptr);
    tolua_variable(L, "eScene", BtnState_get_eScene, BtnState_set_eScene);
    tolua_variable(L, "btnName", BtnState_get_btnName, BtnState_set_btnName);
    tolua_variable(L, "textName", BtnState_get_textName, BtnState_set_textName);
    // Makes cGNB_BottomUI the current table again; without it the constructors and functions that
    // follow would land in BtnState.
    tolua_endmodule(L);
    registerConstructors(L, Bottom_new, Bottom_new_local, deleteObject<Bottom>);
    // Adding a method takes a binding function above and a row here, before the null row.
    const luaL_Reg bottom[] = {{"node", Bottom_node},
                               {"init", Bottom_init},
                               {"refresh", Bottom_refresh},
                               {"initButton", Bottom_initButton},
                               {"updateNew", Bottom_updateNew},
                               {"updateBtn", Bottom_updateBtn},
                               {"updatePlayBtn", Bottom_updatePlayBtn},
                               {"OnCommand", Bottom_OnCommand},
                               {"GetContentsHeight", Bottom_GetContentsHeight},
                               {"OnCommandPlay", Bottom_OnCommandPlay},
                               {"OnCommandExit", Bottom_OnCommandExit},
                               {"OnCommandShop", Bottom_OnCommandShop},
                               {"OnCommandMyItem", Bottom_OnCommandMyItem},
                               {"OnCommandRank", Bottom_OnCommandRank},
                               {"OnCommandCollection", Bottom_OnCommandCollection},
                               {"OnCommandClan", Bottom_OnCommandClan},
                               {"isTouched", Bottom_isTouched},
                               {"SetForceRankLock", Bottom_SetForceRankLock},
                               {"SetShopNotiBalloon", Bottom_SetShopNotiBalloon},
                               {"SetRotationShopBalloon", Bottom_SetRotationShopBalloon},
                               {"OnCommandRotationCardShopBalloon", Bottom_OnCommandRotationCardShopBalloon},
                               {"OnCommandRotationItemShopBalloon", Bottom_OnCommandRotationItemShopBalloon},
                               {"SetRankingPackageBalloon", Bottom_SetRankingPackageBalloon},
                               {"OnCommandRankingPackageBalloon", Bottom_OnCommandRankingPackageBalloon},
                               {"SetLuckyGachaBalloon", Bottom_SetLuckyGachaBalloon},
                               {"OnCommandLuckyGachaBalloon", Bottom_OnCommandLuckyGachaBalloon},
                               {"getControlByNameForJSON", Bottom_getControlByNameForJSON},
                               {"onPadKeyState", Bottom_onPadKeyState},
                               {"NotifySpecailTimeOnBoard", Bottom_NotifySpecailTimeOnBoard},
                               {nullptr, nullptr}};
    for (const luaL_Reg* f = bottom; f->name; ++f) tolua_function(L, f->name, f->func);
    tolua_endmodule(L);

    // The base is known by its type name only: it has a metatable from the list above, but no
    // class table or functions of its own are opened here.
    tolua_cclass(L, "cGNBManager", "cGNBManager", "cSingleton<cGNBManager>", collect<Manager>);
    tolua_beginmodule(L, "cGNBManager");
    registerConstructors(L, Manager_new, Manager_new_local, deleteObject<Manager>);
    const luaL_Reg manager[] = {{"getForceNew", Manager_getForceNew},
                                {"setForceNew", Manager_setForceNew},
                                {"init", Manager_init},
                                {"clear", Manager_clear},
                                {"updateNew", Manager_updateNew},
                                {"SetVisibleGNB", Manager_SetVisibleGNB},
                                {"setBackButton", Manager_setBackButton},
                                {"setTitle", Manager_setTitle},
                                {"GetTopUI", Manager_GetTopUI},
                                {"GetBottomUI", Manager_GetBottomUI},
                                {"showBalloon", Manager_showBalloon},
                                {"setWaitMailUpdate", Manager_setWaitMailUpdate},
                                {"getsetWaitMailUpdate", Manager_getsetWaitMailUpdate},
                                {"forceNewClear", Manager_forceNewClear},
                                {"stopChangeSceneAction2Node", Manager_stopChangeSceneAction2Node},
                                {"isWaitChangeScene", Manager_isWaitChangeScene},
                                {"stopChangeScene", Manager_stopChangeScene},
                                {"resetWaitChangeScene", Manager_resetWaitChangeScene},
                                {nullptr, nullptr}};
    for (const luaL_Reg* f = manager; f->name; ++f) tolua_function(L, f->name, f->func);
    tolua_endmodule(L);

    // Closes the global module, the outermost pair, once the last class table has been popped.
    tolua_endmodule(L);
    return 1;
}
