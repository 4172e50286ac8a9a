// @file The small hint balloon of the mailbox feature.
#pragma once

#include "ui/cResizableBalloon.h"

/// A hint balloon ("spr/lobby.q7spr", "gift_balloon") shown on a node under tag 50 while the player is below
/// level 6.
class cGiftBalloon : public cResizableBalloon {
public:
    static constexpr int kTag = 50;
    static constexpr int kMaxLevel = 6;

    /// From level 6 closes the node's balloon; below, shows one on the node (once), moved by (+16, +18).
    static cGiftBalloon* showWithNode(gfx::Node* node);
    /// Removes the node's balloon of tag 50.
    static void closeWithNode(gfx::Node* node);
    bool initBalloon();

protected:
    cGiftBalloon() = default;
};
