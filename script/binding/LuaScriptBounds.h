// @file What a script may make the process keep: objects a bound function keeps past the call, and the texts and
// lists scripts fill in native records.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "script/binding/LuaBindingSupport.h"
#include "script/binding/LuaObjectLife.h"
#include "ui/Q7String.h"

/// The longest text a bound function or variable takes by default: the longest text a message's variable-length
/// string carries (a 16-bit length that counts its NUL).
constexpr std::size_t kLuaTextLimit = Q7String::kLongestGrownText;
/// The entries a script may add through one list adder (by default), over the life of its state: more than any
/// list the game's data fill (a social friend list takes at most 500 friends from one answer).
constexpr long kLuaListLimit = 1024;

/// The text a list adder's count error starts with (the sweep tells it from a class error by it).
#define TOLUA_COUNT_ERROR2 "list count spent"

/// Raises a Lua error naming `what` when the value at `index` is a text longer than `limit` bytes (a raw look: no
/// script code runs). Called before any conversion of the call.
void tolua_textbound2(lua_State* L, int index, std::size_t limit, const char* what);
/// Counts one more entry the list adder `what` ("CLASS.NAME") adds for the state's scripts; raises a Lua error
/// once `limit` entries were added. Called after every check of the call passed (a refused call spends nothing).
/// The counts live in the registry, out of the scripts' reach.
void tolua_countadd2(lua_State* L, const char* what, long limit);
/// `tolua_countadd2` counted for the object whose box is at `index` (a list that lives and ends with its object):
/// the count ends with the box. A value other than a box is counted for the state.
void tolua_countaddeach2(lua_State* L, int index, const char* what, long limit);
/// The entries added through `what` so far in the state of `L`.
long tolua_addcount2(lua_State* L, const char* what);

/// The object pointer at `index` for a bound function (`function`, "CLASS.NAME") that keeps it past the call, as
/// `tolua_toclass2` answers it: an object whose end is the script's (one it made, or bytes inside one) raises a Lua
/// error, as the holder would keep a pointer the script may free. Nil, the game's own objects and engine objects
/// pass (the binding keeps an engine object alive for its holder: `tolua_keep2`).
template <class T>
void* tolua_tokept2(lua_State* L, int index, const char* type, const char* function) {
    void* object = tolua_toclass2(L, index, type);
    if constexpr (!luaobjects::isEngineObject<T>()) {
        if (tolua_madeholds2(L, object))
            luaL_error(L, "%s keeps the object past the call: pass one the game holds, not one the script made",
                       function);
    }
    return object;
}

namespace luaobjects {

/// The engine object `object` is (null when it is none, or T is no class the binding can ask).
template <class T>
gfx::Ref* refOf(T* object) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (isEngineObject<T>()) {
        return const_cast<Plain*>(object);
    } else if constexpr (std::is_class_v<Plain> && isComplete<Plain>::value) {
        if constexpr (std::is_polymorphic_v<Plain>) return object ? dynamic_cast<gfx::Ref*>(const_cast<Plain*>(object)) : nullptr;
        else return nullptr;
    } else {
        return nullptr;
    }
}

/// The engine object `object` is, unless it is its class's process-wide instance.
template <class T>
gfx::Ref* heldRefOf(T* object) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_class_v<Plain> && isComplete<Plain>::value) {
        if (isProcessInstance(const_cast<Plain*>(object))) return nullptr;
    }
    return refOf(object);
}

}  // namespace luaobjects

/// The engine objects a bound call holds while it runs (a held local: released as the call returns, or when Lua
/// collects the holder after a Lua error left the call).
struct tolua_CallHold2 {
    static constexpr int kMost = 16;
    gfx::Ref* refs[kMost] = {};  ///< (null: an object that another ended, by deleting it, while held)
    int count = 0;
    void* owner = nullptr;  ///< the state's table of holds it is listed in
    tolua_CallHold2() = default;
    tolua_CallHold2(const tolua_CallHold2&) = delete;
    tolua_CallHold2& operator=(const tolua_CallHold2&) = delete;
    ~tolua_CallHold2();
};
/// Retains the live engine objects among `refs` (nulls and objects that are ending pass) for the running call, in
/// a held local pushed on the stack (none when there is no such object). A class's process-wide instance is not
/// held (it ends by its purge, whatever its count).
void tolua_holdrefs2(lua_State* L, gfx::Ref* const* refs, int count);
/// Every engine object among a bound call's self and object arguments lives until the call returns, whatever the
/// call does (a method whose work releases its own object's last reference).
template <class... T>
void tolua_holdcall2(lua_State* L, T*... objects) {
    static_assert(sizeof...(T) <= tolua_CallHold2::kMost, "a bound call holds at most kMost objects");
    gfx::Ref* const refs[] = {luaobjects::heldRefOf(objects)..., nullptr};
    tolua_holdrefs2(L, refs, static_cast<int>(sizeof...(T)));
}

/// Keeps the engine object `object` (retained) on behalf of the holder `holder` for the place `place`
/// ("CLASS.NAME#INDEX"): the place keeps its `most` latest objects (1 for a setter: the one it was last given; a
/// null object empties it). The keeps end with the holder when its end is heard (`holderRef`, its engine part, by
/// its end notification; an object the script made, when the binding ends it); else (a process-wide object, one
/// the game owns) they live while the state does.
void tolua_keepref2(lua_State* L, const void* holder, gfx::Ref* holderRef, const char* place, gfx::Ref* object,
                    long most);
/// The objects kept on behalf of `holder` now (for tests).
long tolua_keptcount2(lua_State* L, const void* holder);

/// What a C++ holder (`self`) was given at an object place of a bound member function lives as long as the holder:
/// an engine object there is kept for it (`tolua_keepref2`).
template <class S, class T>
void tolua_keep2(lua_State* L, S* self, const char* place, T* object, long most) {
    gfx::Ref* ref = luaobjects::heldRefOf(object);
    if (!self || (object && !ref)) return;
    if (gfx::Ref* holder = luaobjects::refOf(self)) {
        const bool process = luaobjects::heldRefOf(self) == nullptr;  // (its keeps live while the state does)
        tolua_keepref2(L, holder, process ? nullptr : holder, place, ref, most);
        return;
    }
    tolua_keepref2(L, static_cast<const void*>(self), nullptr, place, ref, most);
}
