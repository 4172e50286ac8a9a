// @file The lives of the objects the script binding hands to Lua: which ones a script made (the only ones it may
// end), the boxes that alias a member of another object, and the boxes emptied when an object ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

extern "C" {
#include <lua.h>
#include <lauxlib.h>
}
#include <tolua++.h>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"
#include "host/render/Q7Object.h"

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
/// `copyEnd` (owned copies only, static storage): how the copy ends, for the collector its type gets when it has
/// none of its own.
void tolua_recordmade2(lua_State* L, void* object, std::size_t size, const char* type, gfx::Ref* ref,
                       void (*const* copyEnd)(void* object) = nullptr);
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
/// An engine object ends (the script engine hears it): a made one is forgotten and its boxes emptied, and what
/// bound calls kept for it is released.
void tolua_objectended2(lua_State* L, const gfx::Ref* object);
/// The holder (an engine object by its engine part, else its address) ended: what bound calls kept for it is
/// released (after the holder's own destructors ran, which may still use it). (LuaScriptBounds)
void tolua_dropkeeps2(lua_State* L, const void* holder);
/// `tolua_dropkeeps2` by the ended holder's address as a number (it is no object any more).
void tolua_dropkeepsat2(lua_State* L, std::uintptr_t holder);
/// An engine object a bound call holds, or that is kept for a holder, ended while it was (another deleted it):
/// nothing releases it later. (LuaScriptBounds)
void tolua_forgetheld2(lua_State* L, const gfx::Ref* object);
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

/// Pushes the metatable of the C++ values Lua holds keyed by `key` (made on first use, with `collect` as its collector;
/// a script cannot reach it).
void tolua_localmetatable2(lua_State* L, const void* key, lua_CFunction collect);

/// Makes `collector` the collector of `type` unless the type has one (a bound class's own deletion).
void tolua_ensurecollector2(lua_State* L, const char* type, lua_CFunction collector);

/// Runs `push` (which pushes one value) in protected mode: true with its value on top of the stack; false with the
/// error object on top instead, so the caller ends what it made before it raises the error again (`lua_error`).
bool tolua_pushprotected2(lua_State* L, void (*push)(lua_State* L, void* data), void* data);

/// The registration of a made object (`tolua_pushmade2`): `end` ends it when the registration fails.
struct tolua_Made2 {
    void* object;
    std::size_t size;
    const char* type;
    gfx::Ref* ref;
    bool owned;            ///< Lua's collector ends it (new_local, an owned copy); else the script's delete
    lua_CFunction collector;  ///< made the type's collector unless it has one (null: none)
    void (*end)(void* object);
    /// An owned copy: how it ends when Lua collects it (static storage; null for the others).
    void (*const* copyEnd)(void* object);
};
/// Pushes the made object's box, recorded as made; a Lua error (out of memory) on the way takes back what was
/// recorded, ends the object and goes on.
void tolua_pushmadeobject2(lua_State* L, const tolua_Made2& made);

/// Pushes an object the binding just made for the script (a constructor's; `owned`: new_local, Lua's collector ends
/// it) as its box. The object is the binding's until the box holds it: a Lua error on the way ends it.
template <class T>
void tolua_pushmade2(lua_State* L, T* object, const char* type, bool owned) {
    gfx::Ref* ref = nullptr;
    if constexpr (std::is_base_of_v<gfx::Ref, T>) ref = object;
    tolua_pushmadeobject2(L, {object, sizeof(T), type, ref, owned, nullptr,
                              [](void* made) { luaobjects::end(static_cast<T*>(made)); }, nullptr});
}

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
    const auto holder = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(object));
    luaobjects::end(object);
    // (an engine object's end is heard: its keeps go then)
    if constexpr (!std::is_base_of_v<gfx::Ref, T>) tolua_dropkeepsat2(L, holder);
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
    const auto holder = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(object));
    luaobjects::end(object);
    // (an engine object's end is heard: its keeps go then)
    if constexpr (!std::is_base_of_v<gfx::Ref, T>) tolua_dropkeepsat2(L, holder);
}

/// The collector of owned copies (`tolua_pushnew2`) of a type without one of its own: ends the copy at index 1
/// unless a script ended it already.
int tolua_collectcopy2(lua_State* L);

namespace luaobjects {

template <class T>
void deleteAs(void* object) {
    delete static_cast<T*>(object);
}

/// How an owned copy of T ends, where a record of it can point.
template <class T>
inline void (*const copyEnd)(void*) = &deleteAs<T>;

}  // namespace luaobjects

/// Pushes `copy`, a new heap copy of a value (`new T(...)` of a call, or of a record a pointer reached), owned by
/// Lua: its collector deletes it. A Lua error (out of memory) before the box holds it deletes it.
template <class T>
void tolua_pushnew2(lua_State* L, T* copy, const char* type) {
    gfx::Ref* ref = nullptr;
    if constexpr (std::is_base_of_v<gfx::Ref, T>) ref = copy;
    tolua_pushmadeobject2(L, {copy, sizeof(T), type, ref, true, &tolua_collectcopy2, &luaobjects::deleteAs<T>,
                              &luaobjects::copyEnd<T>});
}

/// True when `address` lies inside an object the script made (its box lives as long as a pointer into it).
bool tolua_insidemade2(lua_State* L, const void* address);
/// True when `address` lies in the static storage of a loaded module (a global or a static member: it lives while
/// the process runs).
bool tolua_isstatic2(const void* address);

/// The life of the objects of a class that the binding hands out as boxes though it neither follows nor copies them
/// (it cannot be copied, or it is only declared to the binding), declared by a `$life CLASS KIND` line of the
/// package (the generator writes the specialization; the build refuses such a class without one). 0: none.
template <class T, class = void>
struct tolua_boxlife2 : std::integral_constant<int, 0> {};
/// It lives while the process runs scripts (a process-wide object, or one such an object owns for good).
constexpr int tolua_processlife2 = 1;
/// It lives as long as the object it is read from, which owns it: its box is an alias of that object's box (read
/// where there is none, it is refused: nil).
constexpr int tolua_ownerlife2 = 2;
/// It is only declared to the binding: its box exposes nothing, and no bound function reads an object through it.
constexpr int tolua_opaquelife2 = 3;
/// The binding follows it by its own means (the JSON nodes: LuaJson empties a node's boxes when it ends).
constexpr int tolua_followedlife2 = 4;
/// Every object of a class with a process-wide instance is that instance or one the script made (an alias of its
/// box): it lives while scripts run.
template <class T>
struct tolua_boxlife2<T, std::enable_if_t<std::is_base_of_v<cSingleton<T>, T>>>
    : std::integral_constant<int, tolua_processlife2> {};

namespace luaobjects {

template <class T, class = void>
struct hasValueType : std::false_type {};
template <class T>
struct hasValueType<T, std::void_t<typename T::value_type>> : std::true_type {};
template <class T>
struct isPair : std::false_type {};
template <class A, class B>
struct isPair<std::pair<A, B>> : std::true_type {};

/// T can be copied (the standard containers answer is_copy_constructible for any element: their elements are
/// asked too).
template <class T>
constexpr bool copyable() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (!isComplete<Plain>::value) {
        return false;
    } else if constexpr (std::is_abstract_v<Plain> || !std::is_copy_constructible_v<Plain>) {
        return false;
    } else if constexpr (isPair<Plain>::value) {
        return copyable<typename Plain::first_type>() && copyable<typename Plain::second_type>();
    } else if constexpr (hasValueType<Plain>::value) {
        if constexpr (std::is_same_v<typename Plain::value_type, Plain>) return true;
        else return copyable<typename Plain::value_type>();
    } else {
        return true;
    }
}

/// T is a shared renderer object (reference-counted by Share and Release).
template <class T>
constexpr bool isShared() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_class_v<Plain> && isComplete<Plain>::value) return std::is_base_of_v<Q7Object, Plain>;
    return false;
}

}  // namespace luaobjects

/// Pushes a Lua value that holds one reference on the shared renderer object (released when Lua collects it).
void tolua_pushkeeper2(lua_State* L, Q7Object* object);

/// Pushes an object the game or the engine hands to Lua (nil for null); `reader` is the stack index of the object it
/// was read from (0: none). A box reaches only memory whose end the binding hears of:
/// - an engine object is followed (its boxes are emptied when the engine ends it), also when seen through one of its
///   interfaces (a polymorphic class that is not the engine's);
/// - a pointer into an object whose box the binding holds (`owner`, the value at that stack index, or an object the
///   script made) is an alias of that box; a class's process-wide instance and an object of static storage live
///   while scripts run;
/// - a shared renderer object is kept by its box (one reference, released when the box goes);
/// - any other object is answered by an owned copy (a row of a container, an object another owns: either may go at
///   any time), or, for a class that cannot be copied, by the life declared for it (`tolua_boxlife2`).
/// How the binding hands out the objects of one class (`tolua_kindof2`, read by `tolua_pushobject2`).
struct tolua_Kind2 {
    bool engine;                               ///< always an engine object (followed)
    int life;                                  ///< its declared life (`tolua_boxlife2`)
    gfx::Ref* (*asRef)(const void* object);    ///< the object as an engine object, null when none (or null)
    Q7Object* (*asShared)(const void* object); ///< the shared renderer object (or null: not one)
    void* (*copy)(const void* object, std::size_t size);  ///< a new heap copy (or null: it cannot be copied)
    void (*end)(void* copy);                   ///< deletes a copy
    std::size_t size;                          ///< its size (0: only declared)
};

namespace luaobjects {

template <class T>
gfx::Ref* asRef(const void* object) {
    auto* plain = const_cast<std::remove_cv_t<T>*>(static_cast<const T*>(object));
    if constexpr (isEngineObject<T>()) return plain;
    else return dynamic_cast<gfx::Ref*>(plain);
}

template <class T>
Q7Object* asShared(const void* object) {
    return const_cast<std::remove_cv_t<T>*>(static_cast<const T*>(object));
}

template <class T>
void* copyOf(const void* object, std::size_t) {
    return new std::remove_cv_t<T>(*static_cast<const T*>(object));
}

/// The copy and deletion of a record whose bytes are all it is (trivially copied and destroyed): one function for
/// every such class (allocated as `new T` allocates, so `delete` of it as its class matches).
void* copyBytes(const void* object, std::size_t size);
void deleteBytes(void* object);

/// T is copied and ended as its bytes.
template <class T>
constexpr bool copiedAsBytes() {
    using Plain = std::remove_cv_t<T>;
    return std::is_trivially_copyable_v<Plain> && std::is_trivially_destructible_v<Plain> &&
           alignof(Plain) <= alignof(std::max_align_t);
}

}  // namespace luaobjects

/// The kind of T's objects; the build refuses a class the binding can neither follow nor copy without a declared
/// life.
template <class T>
const tolua_Kind2& tolua_kindof2() {
    using Plain = std::remove_cv_t<T>;
    constexpr bool complete = luaobjects::isComplete<Plain>::value;
    constexpr bool engine = luaobjects::isEngineObject<T>();
    constexpr int life = tolua_boxlife2<Plain>::value;
    constexpr bool polymorphic = [] {
        if constexpr (complete) return std::is_polymorphic_v<Plain>;
        else return false;
    }();
    constexpr bool shared = !engine && life == 0 && luaobjects::isShared<T>();
    constexpr bool copied = !engine && life == 0 && !shared && luaobjects::copyable<T>();
    static_assert(engine || life != 0 || shared || copied,
                  "a class the binding can neither follow nor copy needs a declared life ($life)");
    static constexpr tolua_Kind2 kind{engine, life,
                                      [] {
                                          if constexpr (engine || polymorphic) return &luaobjects::asRef<T>;
                                          else return static_cast<gfx::Ref* (*)(const void*)>(nullptr);
                                      }(),
                                      [] {
                                          if constexpr (shared) return &luaobjects::asShared<T>;
                                          else return static_cast<Q7Object* (*)(const void*)>(nullptr);
                                      }(),
                                      [] {
                                          using Copy = void* (*)(const void*, std::size_t);
                                          if constexpr (copied) {
                                              if constexpr (luaobjects::copiedAsBytes<T>()) return Copy{&luaobjects::copyBytes};
                                              else return Copy{&luaobjects::copyOf<T>};
                                          } else {
                                              return Copy{nullptr};
                                          }
                                      }(),
                                      [] {
                                          using End = void (*)(void*);
                                          if constexpr (copied) {
                                              if constexpr (luaobjects::copiedAsBytes<T>()) return End{&luaobjects::deleteBytes};
                                              else return End{&luaobjects::deleteAs<Plain>};
                                          } else {
                                              return End{nullptr};
                                          }
                                      }(),
                                      [] {
                                          if constexpr (complete) return sizeof(Plain);
                                          else return std::size_t{0};
                                      }()};
    return kind;
}

/// Pushes `object` (nil for null) as `tolua_pushobject2` does, by its class's kind.
void tolua_pushobjectas2(lua_State* L, const void* object, const char* type, int owner, int reader,
                         const tolua_Kind2& kind);

template <class T>
void tolua_pushobject2(lua_State* L, T* object, const char* type, int owner = 0, int reader = 0) {
    tolua_pushobjectas2(L, object, type, owner, reader, tolua_kindof2<T>());
}

/// Pushes `object`, which lies inside `holder` (an engine object: followed), as an alias of the holder's box; nil
/// when it is null or does not lie inside it.
template <class T, class H>
void tolua_pushinside2(lua_State* L, T* object, const char* type, H* holder, const char* holderType) {
    static_assert(luaobjects::isEngineObject<H>(), "the holder of an object pushed inside it is followed");
    const auto at = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(object));
    const auto begin = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(holder));
    if (!object || !holder || at < begin || at - begin >= sizeof(H)) {
        lua_pushnil(L);
        return;
    }
    tolua_pushobject2(L, holder, holderType);
    tolua_pushobject2(L, object, type, lua_gettop(L));
    lua_remove(L, -2);
}

/// Pushes an object of static storage (a global or a class's static member): it lives while the process runs.
template <class T>
void tolua_pushstatic2(lua_State* L, T* object, const char* type) {
    tolua_pushbox2(L, const_cast<void*>(static_cast<const void*>(object)), type);
}

/// Pushes what a member function or variable of `self` (the object at index 1) answers: a pointer into `self`'s
/// bytes (a member, a base part) is an alias of `self`'s box, as members read through variables are; any other
/// pointer is pushed as `tolua_pushobject2` pushes it (an object that `self` owns of a class with the owner's life
/// declared is an alias of `self`'s box too).
template <class T, class S>
void tolua_pushresult2(lua_State* L, T* object, const char* type, S* self) {
    std::size_t size = 0;
    if constexpr (luaobjects::isComplete<std::remove_cv_t<S>>::value) size = sizeof(S);
    const auto at = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(object));
    const auto begin = reinterpret_cast<std::uintptr_t>(static_cast<const void*>(self));
    const bool inside = object && self && at >= begin && at - begin < size;
    tolua_pushobject2(L, object, type, inside ? 1 : 0, 1);
}
