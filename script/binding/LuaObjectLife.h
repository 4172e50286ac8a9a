// @file The lives of the objects the script binding hands to Lua: which ones a script made (the only ones it may
// end), the boxes that alias a member of another object, and the boxes emptied when an object ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

extern "C" {
#include <lua.h>
#include <lauxlib.h>
}
#include <tolua++.h>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// A C++ value of the state (a T with `bool closed` and `close()`), kept in its registry under the address `key`,
/// made on first use and closed as the state closes; null from then on (other finalizers of the closing state may
/// still ask).
template <class T>
T* tolua_stateobject2(lua_State* L, const char* key) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* value = static_cast<T*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (value) return value->closed ? nullptr : value;
    lua_pushlightuserdata(L, const_cast<char*>(key));
    value = new (lua_newuserdata(L, sizeof(T))) T();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, [](lua_State* S) -> int {
        auto* closing = static_cast<T*>(lua_touserdata(S, 1));
        if (closing && !closing->closed) {
            closing->close();
            closing->closed = true;
        }
        return 0;
    });
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return value;
}

/// True when the value at `index` is a box of the binding: a full user value of a registered type (not a light
/// user value, not a user value a script made with `newproxy`).
bool tolua_isbox2(lua_State* L, int index);
/// Pushes `object` (nil for null) under the registered `type`: one box per address and type, never retyped (a push
/// under another type gives another box). `owner` (a stack index, 0 for none): the box is an alias of the value
/// there (kept alive by it, emptied with it). A pointer into an object the script made is an alias of that
/// object's box. Every box of an address is emptied when the script ends the object there.
void tolua_pushbox2(lua_State* L, void* object, const char* type, int owner = 0);
/// Records the object a bound constructor or a value push made for the script, whose box is on top of the stack:
/// `size` bytes, made as the class registered under `type`, `ref` its engine base (or null). Only such objects are
/// ended by `delete` or collected by Lua; an engine object among them is followed to its end.
void tolua_recordmade2(lua_State* L, void* object, std::size_t size, const char* type, gfx::Ref* ref);
/// The size recorded for a made object (0 when the script did not make it).
std::size_t tolua_madesize2(lua_State* L, void* object);
/// True when the made object was made as the class registered under `type`.
bool tolua_madeas2(lua_State* L, void* object, const char* type);
/// True when the made object was made as the class registered under `type` or one registered as derived from it.
bool tolua_madeasclass2(lua_State* L, void* object, const char* type);
/// True when `address` lies inside the bytes of an object the script made (its end is the script's).
bool tolua_madeholds2(lua_State* L, const void* address);
/// Forgets a made object (Lua no longer collects it either).
void tolua_forgetmade2(lua_State* L, void* object);
/// Empties the box at `index` (when it holds the object), every box of the object's address and every alias that
/// points into its `size` bytes or is owned by an emptied box: a script that kept one gets "invalid 'self'" errors
/// instead of freed memory.
void tolua_emptyboxes2(lua_State* L, int index, void* object, std::size_t size);
/// Empties every box of `address` (and the aliases they own): the object there ends, the binding did not make it.
void tolua_emptyaddress2(lua_State* L, const void* address);
/// An engine object ends (the script engine hears it): a made one is forgotten and its boxes emptied.
void tolua_objectended2(lua_State* L, const gfx::Ref* object);
/// Makes the box on top of the stack an alias of the value at `owner` (the object's box, or an array's proxy):
/// the owner lives while the alias lives, and the alias is emptied with it.
void tolua_aliasmember2(lua_State* L, int owner);
/// Replaces `tolua.cast` by a checked one: an object's box may be seen as its own class or one of its bases;
/// another class, a light user value or an unknown type raises a Lua error. `tolua.takeownership` raises one
/// too (Lua would free whatever it was given).
void tolua_checkedcast_open2(lua_State* L);

/// Follows the engine object whose box is on top of the stack: when the object ends, the box is emptied.
/// `type` (or null) is the class the game handed it out as: `tolua.cast` may see it as that class again.
void tolua_followobject2(lua_State* L, const gfx::Ref* object, const char* type = nullptr);

namespace luaobjects {

/// T is a complete type (a class only declared to the binding is not).
template <class T, class = void>
struct isComplete : std::false_type {};
template <class T>
struct isComplete<T, decltype(void(sizeof(T)))> : std::true_type {};

/// T is an engine (reference-counted) class.
template <class T>
constexpr bool isEngineObject() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_class_v<Plain> && isComplete<Plain>::value) return std::is_base_of_v<gfx::Ref, Plain>;
    return false;
}

}  // namespace luaobjects

/// Pushes an object the game or the engine hands to Lua (nil for null) as `tolua_pushbox2` does; an engine object
/// is followed, so its boxes are emptied when the engine ends it.
template <class T>
void tolua_pushobject2(lua_State* L, T* object, const char* type, int owner = 0) {
    tolua_pushbox2(L, const_cast<void*>(static_cast<const void*>(object)), type, owner);
    if constexpr (luaobjects::isEngineObject<T>())
        if (object) tolua_followobject2(L, object, type);
}

/// Pushes what a member function or variable of `self` (the object at index 1) answers: a pointer into `self`'s
/// bytes (a member, a base part) is an alias of `self`'s box, as members read through variables are.
template <class T, class S>
void tolua_pushresult2(lua_State* L, T* object, const char* type, S* self) {
    std::size_t size = 0;
    if constexpr (luaobjects::isComplete<std::remove_cv_t<S>>::value) size = sizeof(S);
    const auto at = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(object));
    const auto begin = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(self));
    const bool inside = object && self && at >= begin && at - begin < size;
    tolua_pushobject2(L, object, type, inside ? 1 : 0);
}

/// Pushes an object a bound constructor made (a box Lua does not own until `tolua_register_gc`).
template <class T>
void tolua_pushmade2(lua_State* L, T* object, const char* type) {
    tolua_pushbox2(L, object, type);
    gfx::Ref* ref = nullptr;
    if constexpr (std::is_base_of_v<gfx::Ref, T>) ref = object;
    tolua_recordmade2(L, object, sizeof(T), type, ref);
}

namespace luaobjects {

/// The object is a class's live process-wide instance.
template <class T>
bool isProcessInstance(T* object) {
    if constexpr (std::is_base_of_v<cSingleton<T>, T>) return object == cSingleton<T>::getInstance();
    return false;
}

/// Ends a made object: an engine object loses the script's reference (the engine may hold others), any other is
/// deleted.
template <class T>
void end(T* object) {
    if constexpr (std::is_base_of_v<gfx::Ref, T>) object->release();
    else delete object;
}

/// Through this class the object can be ended: its own class, or one whose destructor is virtual (a null `type`:
/// T is known to be the object's own class).
template <class T>
bool endsAs(lua_State* L, T* object, const char* type) {
    if constexpr (std::has_virtual_destructor_v<T>) return true;
    return !type || tolua_madeas2(L, object, type);
}

}  // namespace luaobjects

/// `obj:delete()` (the object at index 1, seen as the class `type`): only an object the script made is ended; a
/// class's live process-wide instance, an object the engine or the game made (the running `CLua` among them) and
/// one ended through a class without a virtual destructor raise a Lua error.
template <class T>
void tolua_delete2(lua_State* L, T* object, const char* type) {
    if (luaobjects::isProcessInstance(object))
        luaL_error(L, "delete: %s is the process-wide instance of its class", type);
    const std::size_t size = tolua_madesize2(L, object);
    if (size == 0) luaL_error(L, "delete: this %s was not made by the script", type);
    if (!luaobjects::endsAs(L, object, type)) luaL_error(L, "delete: this object cannot be ended as a %s", type);
    tolua_forgetmade2(L, object);
    tolua_emptyboxes2(L, 1, object, size);
    luaobjects::end(object);
}

/// The collector of a box Lua owns (index 1), seen as the class `type` (null: the object's own class): ends the
/// object when the script made it and it is no process-wide instance; anything else (an object whose ownership a
/// script took) is left alone.
template <class T>
void tolua_collect2(lua_State* L, T* object, const char* type) {
    if (!object || luaobjects::isProcessInstance(object)) return;
    const std::size_t size = tolua_madesize2(L, object);
    if (size == 0 || !luaobjects::endsAs(L, object, type)) return;
    tolua_forgetmade2(L, object);
    tolua_emptyboxes2(L, 1, object, size);
    luaobjects::end(object);
}
