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
    // Not wired yet: will refresh the buttons of the open item popup of the tag from the player's currencies;
    // records the call ("cItemPopupButtons::refresh(tag)") for now.
    static void refresh(gfx::Node* popup, int tag);
};
