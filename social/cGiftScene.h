// @file The mailbox screen (so far its opening, lookup and closing).
#pragma once

namespace gfx {
class Node;
}

/// The mailbox screen opened from the top bar's gift button; the child of tag 124 of the current popup layer.
class cGiftScene {
public:
    /// Tag of the mailbox popup on the current popup layer.
    static constexpr int kTag = 124;

    // Not wired yet: will answer whether the node is the mailbox screen (the popup-layer child 124 it makes);
    // false for now (no mailbox screen is built yet).
    static bool isGiftScene(const gfx::Node* node) { return node != nullptr && false; }
    // Not wired yet: will open the mailbox popup on the current scene; records the call ("cGiftScene::show") for now.
    static void show();
    /// The child of tag 124 of the current popup layer, or null.
    static gfx::Node* getShowPopup();
    /// Closes the shown mailbox popup (its own close when it is a popup); nothing when none is shown.
    static void closeShowPopup();
    // Not wired yet: will redraw the shown mailbox popup for the change kind; records the call
    // ("cGiftScene::refresh(kind)") for now.
    static void refresh(int kind);
    // Not wired yet: will switch the shown mailbox popup to the state; records the call
    // ("cGiftScene::setGiftState(state)") for now.
    static void setGiftState(int state);
};
