// @file The bottom navigation bar of a scene (so far its play button).
#pragma once

namespace gfx {
class Node;
}

/// The bottom navigation bar with the play button.
class cGNB_BottomUI {
public:
    // Not wired yet: will open the play bar; records the call for now.
    void OnCommandPlay();
    // Not wired yet: will answer the bar's control that a D-pad configuration names; null for now
    // (the bar has no controls yet).
    gfx::Node* getControlByNameForJSON(const char* name);
};
