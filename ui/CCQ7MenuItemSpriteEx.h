// @file The extended menu item (so far only its process-wide long-touch switch).
#pragma once

/// The extended menu item of the UI framework.
class CCQ7MenuItemSpriteEx {
public:
    // Not wired yet: the extended menu item will skip its long-touch handling while this is set.
    static bool DisableLongTouchMode;
};
