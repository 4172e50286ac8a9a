// @file A command target that hands UI commands to a named Lua function.
#pragma once

#include <string>

namespace gfx {
class Node;
class Ref;
}  // namespace gfx

/// Holds a receiver object and the name of a Lua function that receives UI commands. UI layers
/// that offer a Lua command target derive from it beside their layer base.
///
/// Points of attention:
/// - `setLuaCommandTarget(name, receiver)` calls the virtual `OnLuaCommandTarget` first, then
///   stores both; the receiver is not retained (it is the deriving layer itself).
/// - `OnCommand` does nothing while no function name is set.
/// - Main thread only.
class CLuaCommandEx {
public:
    virtual ~CLuaCommandEx() = default;

    /// Stores the name with no receiver.
    virtual void setLuaCommandTarget(const char* function) { setLuaCommandTarget(function, nullptr); }
    /// `OnLuaCommandTarget`, then stores the receiver and the name (null clears the name).
    virtual void setLuaCommandTarget(const char* function, gfx::Ref* receiver);
    /// Hook of the deriving class, called before the target is stored; the base does nothing.
    virtual void OnLuaCommandTarget() {}

    /// Calls the Lua function with (receiver as "Ref", node as "Node", command text).
    void OnCommand(gfx::Node* node, const char* command);

    const std::string& getLuaFunctionName() const { return m_luaFunction; }
    gfx::Ref* getLuaReceiver() const { return m_luaReceiver; }

protected:
    CLuaCommandEx() = default;

    gfx::Ref* m_luaReceiver = nullptr;  ///< first argument of the Lua call (not retained)
    std::string m_luaFunction;          ///< Lua function name, "" for none
};
