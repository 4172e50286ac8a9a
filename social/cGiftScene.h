// @file The mailbox screen (so far its opening).
#pragma once

/// The mailbox screen opened from the top bar's gift button.
class cGiftScene {
public:
    // Not wired yet: will open the mailbox popup on the current scene; records the call ("cGiftScene::show") for now.
    static void show();
};
