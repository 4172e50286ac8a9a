// @file The game-controller navigation of a scene (so far the parts the scene base needs).
#pragma once

#include "ui/DPAD_interfaceGetControName.h"

namespace gfx {
class Node;
}

/// Turns pad keys into button presses over groups of buttons named by a D-pad
/// configuration; a base of every scene layer.
///
/// Owned by the scene layer it is a base of. A scene starts with no groups.
///
/// Points of attention:
/// - `OnDPADCommand` answers whether the key was handled; the scene base's pad-key hook
///   forwards only pressed keys to it.
/// - `clear_DPADEnableInterface` disables every group; the scene base calls it when a scene ends.
class DPADController_JSON : public DPAD_interfaceGetControName {
public:
    DPADController_JSON() = default;
    DPADController_JSON(const DPADController_JSON&) = delete;
    DPADController_JSON& operator=(const DPADController_JSON&) = delete;

    // Not wired yet: will route "@TOPGNB" and "@BOTTOMGNB" names to the navigation bars and
    // others to _getMainUIButtonNode; answers null for now.
    gfx::Node* GetControlNodeByDPADJSON(const char* name) override;
    // Not wired yet: will release the configured groups.
    virtual ~DPADController_JSON();
    // Not wired yet: will press the selected button on A and move the selection of the first
    // group bound to the key; answers false (no groups) for now.
    virtual bool OnDPADCommand(int key, float dt);
    // Not wired yet: scenes will answer their own buttons by name; null for now.
    virtual gfx::Node* _getMainUIButtonNode(const char* name);
    // Not wired yet: will answer the control of that name in the top navigation bar; null for now.
    virtual gfx::Node* _getTOPGNBUIButtonNode(const char* name);
    // Not wired yet: will answer the control of that name in the bottom navigation bar; null for now.
    virtual gfx::Node* _getBottomGNBUIButtonNode(const char* name);
    // Not wired yet: will flash a small mark at the selected button on the popup layer; nothing for now.
    virtual void onDPADSelectedMark();

    // Not wired yet: will switch every configured group off; there are no groups yet.
    void clear_DPADEnableInterface();
};
