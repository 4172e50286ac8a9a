// @file The bottom navigation bar of a scene (so far its play button).
#pragma once

/// The bottom navigation bar with the play button.
class cGNB_BottomUI {
public:
    // Not wired yet: will open the play bar; records the call for now.
    void OnCommandPlay();
};
