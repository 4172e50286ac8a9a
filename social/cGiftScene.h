// @file The mailbox screen (so far its opening).
#pragma once

namespace gfx {
class Node;
}

/// The mailbox screen opened from the top bar's gift button.
class cGiftScene {
public:
    // Not wired yet: will answer whether the node is the mailbox screen (the popup-layer child 124 it makes);
    // false for now (no mailbox screen is built yet).
    static bool isGiftScene(const gfx::Node* node) { return node != nullptr && false; }
    // Not wired yet: will open the mailbox popup on the current scene; records the call ("cGiftScene::show") for now.
    static void show();
};
