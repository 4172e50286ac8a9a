// @file A value handed to a Lua function: an integer, a number, a boolean or a text.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "host/engine/Ref.h"

/// One argument or result of a call into a Lua function (what the engine's Lua values carry).
///
/// Points of attention:
/// - A text value holds its own copy; a message buffer turned into text stops at its first zero byte.
/// - An object is an engine object, pushed as a script object of its class name through the binding (null as
///   nil); the object is not retained, but its box is followed: it is emptied when the object ends.
struct LuaValue {
    enum class Type { Int, Float, Boolean, String, Object };

    Type type = Type::Int;      ///< which of the fields holds the value
    int64_t intValue = 0;       ///< Type::Int
    double floatValue = 0.0;    ///< Type::Float
    bool booleanValue = false;  ///< Type::Boolean
    std::string stringValue;    ///< Type::String; Type::Object: the class name
    void* objectValue = nullptr;  ///< Type::Object: the object as the class named
    gfx::Ref* objectRef = nullptr;  ///< Type::Object: its engine base (followed)

    static LuaValue intValueOf(int64_t value) {
        LuaValue v;
        v.type = Type::Int;
        v.intValue = value;
        return v;
    }
    static LuaValue floatValueOf(double value) {
        LuaValue v;
        v.type = Type::Float;
        v.floatValue = value;
        return v;
    }
    static LuaValue booleanValueOf(bool value) {
        LuaValue v;
        v.type = Type::Boolean;
        v.booleanValue = value;
        return v;
    }
    /// Null gives an empty text.
    static LuaValue stringValueOf(const char* text) {
        LuaValue v;
        v.type = Type::String;
        v.stringValue = text ? text : "";
        return v;
    }
    static LuaValue stringValueOf(const std::string& text) {
        LuaValue v;
        v.type = Type::String;
        v.stringValue = text;
        return v;
    }
    template <class T>
    static LuaValue objectValueOf(T* object, const char* className) {
        static_assert(std::is_base_of_v<gfx::Ref, T>, "an object handed to Lua is an engine object (followed)");
        LuaValue v;
        v.type = Type::Object;
        v.objectValue = object;
        v.objectRef = object;
        v.stringValue = className ? className : "";
        return v;
    }
};
