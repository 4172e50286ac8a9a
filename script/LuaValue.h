// @file A value handed to a Lua function: an integer, a number, a boolean or a text.
#pragma once

#include <cstdint>
#include <string>

/// One argument of a call into a Lua function (what the engine's Lua values carry).
///
/// Points of attention:
/// - A text value holds its own copy; a message buffer turned into text stops at its first zero byte.
struct LuaValue {
    enum class Type { Int, Float, Boolean, String };

    Type type = Type::Int;      ///< which of the fields holds the value
    int64_t intValue = 0;       ///< Type::Int
    double floatValue = 0.0;    ///< Type::Float
    bool booleanValue = false;  ///< Type::Boolean
    std::string stringValue;    ///< Type::String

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
};
