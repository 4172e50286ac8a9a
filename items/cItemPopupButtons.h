// @file Refreshing the buttons of the open item popups after the player's currencies changed.
#pragma once

namespace gfx {
class Node;
}

/// The item popups whose buttons depend on the player's currencies: character upgrade information (tag 606),
/// dice detail (668), dice upgrade (675) and mileage shop purchase (596).
class cItemPopupButtons {
public:
    cItemPopupButtons() = delete;
    /// The button refresh of the popup of the tag; nothing for a null popup, another tag or a popup of another
    /// class.
    static void refresh(gfx::Node* popup, int tag);
};
