// @file Command relays that hand UI commands to Lua: by global function name, or by handler id.
#pragma once

#include <string>

namespace gfx {
class Node;
class Ref;
}  // namespace gfx

/// Holds a target object and the name of a global Lua function that receives UI commands. UI layers that
/// offer a Lua command target derive from it beside their layer base.
///
/// Points of attention:
/// - `setLuaCommandTarget(name, target)` calls the virtual `OnLuaCommandTarget` first, then stores both; the
///   target is not retained (it is the deriving layer itself).
/// - `OnCommand` does nothing only when the name is empty and a target is set.
/// - Main thread only.
class CLuaCommandEx {
public:
    virtual ~CLuaCommandEx() = default;

    /// No effect in the base; layers pass themselves as the target.
    virtual void setLuaCommandTarget(const char* function) { (void)function; }
    /// `OnLuaCommandTarget`, then stores the target and the name (null clears the name).
    virtual void setLuaCommandTarget(const char* function, gfx::Ref* target);
    /// Hook of the deriving class, called before the target is stored; answers the relay itself.
    virtual CLuaCommandEx* OnLuaCommandTarget() { return this; }

    /// Calls the Lua function with (target as "Ref", sender as "Node", command text).
    void OnCommand(gfx::Node* sender, const char* command);

    const std::string& getLuaFunctionName() const { return m_luaFunction; }

protected:
    CLuaCommandEx() = default;

    gfx::Ref* m_luaReceiver = nullptr;  ///< first argument of the Lua call (not retained)
    std::string m_luaFunction;          ///< Lua function name, "" for none
};

/// The same relay by Lua handler id (0 = none).
class CLuaCommand {
public:
    virtual ~CLuaCommand() = default;
    /// Hook of the deriving class.
    virtual void OnLuaCommandChanged() = 0;
    /// Stores the handler and the target (not retained).
    virtual void setCommandTargetLua(int handler, gfx::Ref* target);

    /// Calls the handler with (target as "Ref", sender as "Node", command text); nothing for handler 0.
    void OnCommand(gfx::Node* sender, const char* command);

protected:
    CLuaCommand() = default;

    int m_handler = 0;               ///< Lua handler id
    gfx::Ref* m_target = nullptr;    ///< first argument of the call (not retained)
};
