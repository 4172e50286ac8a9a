// @file The lucky bonus game popup (so far the members the global state calls).
#pragma once

#include "host/engine/Node.h"

/// The lucky bonus game popup: in the popup queue as `popup_sequence_lobby_lucky_bonus_popup` (62), or tagged 120 on the popup layer. Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class cLuckyBonusGamePopup : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cLuckyBonusGamePopup* create();
    // Not wired yet: will play the reward effect of a direct reward of the lucky bonus game; records the call for now.
    void DirectGetEffectForGoodsLuckyBonusRewardPopup();
    // Not wired yet: will stop and clear the roulette after a refused receipt; records the call for now.
    void clearRoulette();

protected:
    cLuckyBonusGamePopup() = default;
};
