// @file The interface through which the game-controller navigation finds a button by its configured name.
#pragma once

namespace gfx {
class Node;
}

/// Implemented by scenes and menus that expose buttons to the D-pad navigation.
///
/// Points of attention:
/// - The default answers null (no such button).
/// - Objects are never deleted through this interface (its destructor is protected).
class DPAD_interfaceGetControName {
public:
    virtual gfx::Node* GetControlNodeByDPADJSON(const char* /*name*/) { return nullptr; }

protected:
    DPAD_interfaceGetControName() = default;
    DPAD_interfaceGetControName(const DPAD_interfaceGetControName&) = default;
    DPAD_interfaceGetControName& operator=(const DPAD_interfaceGetControName&) = default;
    ~DPAD_interfaceGetControName() = default;
};
