// @file The player result view of the result scene (so far the members the global state calls).
#pragma once

#include "host/engine/Node.h"

/// The player result view: child tag 2097159 of the result scene outside story mode. Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class cResult : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cResult* create();
    // Not wired yet: will end (false) or start the wait for the play-bonus time reward; records the call for now.
    void setPlayBonusTimeRewardWait(bool wait);
    // Not wired yet: will answer whether the local player won, from the game-over result; the stored flag.
    bool getMyWinFlag() const { return m_bMyWin; }
    void setMyWinFlag(bool won) { m_bMyWin = won; }
    /// The z-order for the next popup hung under the view; each call takes the next one.
    int takeChildZOrder() { return m_childZOrder++; }

protected:
    cResult() = default;

    bool m_bMyWin = false;  ///< the local player won
    int m_childZOrder = 1;  ///< z-order of the next popup child
};
