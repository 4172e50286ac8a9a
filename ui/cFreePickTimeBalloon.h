// @file The free-pick time balloon of the lobby: one text inside a node, tag 606.
#pragma once

#include "ui/Q7String.h"
#include "ui/cResizableBalloon.h"

/// A resizable balloon ("spr/lobby.q7spr", "help_balloon") with one centred text, growing right with
/// its tail down, shown inside a node with tag 606 (a second show replaces the first).
///
/// Made by `node()` or `showWithNode`; owned by the node it is shown in.
///
/// Points of attention:
/// - Main thread only.
class cFreePickTimeBalloon : public cResizableBalloon {
public:
    static constexpr int kTag = 606;

    static cFreePickTimeBalloon* node();
    bool init() override;
    /// The text, growing right, tail down.
    void SetText(const Q7String& text);
    /// Replaces the node's balloon of tag 606 by a new one with the text; null when it cannot.
    static cFreePickTimeBalloon* showWithNode(gfx::Node* parent, const Q7String& text);

protected:
    cFreePickTimeBalloon() = default;

private:
    bool m_building = false;  ///< inside the file build of init()
};
