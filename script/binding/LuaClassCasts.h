// @file How the script binding reaches an object of one bound class as another: through the engine's base and the
// object's own (dynamic) class, so a box holding an object under a base cannot pass it as a class it is not.
#pragma once

#include <type_traits>

extern "C" {
#include <lua.h>
}

#include "host/engine/Ref.h"
#include "script/binding/LuaObjectLife.h"

/// The conversions of one bound class.
struct LuaClassCasts {
    /// The object (held as the class) as an engine object; null when it is none or the class cannot tell.
    gfx::Ref* (*toRef)(void* object);
    /// The engine object as the class (the address of that part of it); null when it is not one.
    void* (*fromRef)(gfx::Ref* object);
};

namespace luacasts {

template <class T>
gfx::Ref* toRef(void* object) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<gfx::Ref, Plain>) return static_cast<Plain*>(object);
    else if constexpr (std::is_polymorphic_v<Plain>) return dynamic_cast<gfx::Ref*>(static_cast<Plain*>(object));
    else return nullptr;
}

template <class T>
void* fromRef(gfx::Ref* object) {
    using Plain = std::remove_cv_t<T>;
    return static_cast<void*>(dynamic_cast<Plain*>(object));
}

template <class T>
constexpr LuaClassCasts casts{&toRef<T>, &fromRef<T>};

}  // namespace luacasts

/// Records the conversions of the class registered as `name` (a class only declared to the binding has none).
void tolua_registercasts2(lua_State* L, const char* name, const LuaClassCasts* casts);
/// The conversions recorded for the class registered as `name` (without "const "), or null.
const LuaClassCasts* tolua_castsof2(lua_State* L, const char* name);

/// Called after the binding registers the class T as `name`.
template <class T>
void tolua_classcasts2(lua_State* L, const char* name) {
    if constexpr (luaobjects::isComplete<std::remove_cv_t<T>>::value && std::is_class_v<std::remove_cv_t<T>>)
        tolua_registercasts2(L, name, &luacasts::casts<T>);
}
