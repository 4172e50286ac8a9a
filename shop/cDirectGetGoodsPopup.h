// @file The direct-reward popup (so far the members the global state calls).
#pragma once

#include <functional>

#include "host/engine/Node.h"

/// The popup that shows a reward the server granted directly. Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class cDirectGetGoodsPopup : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cDirectGetGoodsPopup* create();
    /// Runs when the popup closes, with the popup as argument.
    void setCloseCallback(std::function<void(gfx::Node*)> callback) { m_closeCallback = std::move(callback); }
    // Not wired yet: will show the reward of the global state's direct-reward record and close on its button;
    // for now closing runs the close callback and removes the popup from its parent.
    void close();

protected:
    cDirectGetGoodsPopup() = default;

private:
    std::function<void(gfx::Node*)> m_closeCallback;  ///< runs when the popup closes
};
