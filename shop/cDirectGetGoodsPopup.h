// @file The short reward burst shown when goods from a mail are received directly.
#pragma once

#include <functional>

#include "ui/CCQ7PopupEx.h"

/// The received goods ("result_goods" of "spr/pop_result.q7spr"): the icon of the global state's direct-receive
/// mail, two effect animations, then it closes itself after the top animation's length (1.5 s without it), or on
/// a touch. Made by `create` (autoreleased), added by its caller to a popup layer.
///
/// Points of attention:
/// - A missing layout still gives the popup (it shows nothing and closes after 1.5 s).
/// - The exit callback runs when the popup leaves the scene, however it closes.
/// - Main thread only.
class cDirectGetGoodsPopup : public CCQ7PopupEx {
public:
    static constexpr float kFallbackLength = 1.5f;

    /// A new popup (autoreleased); null when it cannot be made.
    static cDirectGetGoodsPopup* create();
    static cDirectGetGoodsPopup* node() { return create(); }
    bool init() override;
    void SetContent();
    void SetEffect();
    /// Closes the popup at once (the exit callback runs).
    void DirectGetPopupClose();
    void close() { DirectGetPopupClose(); }
    /// Runs when the popup leaves the scene, with the popup as argument.
    void setCloseCallback(std::function<void(gfx::Node*)> callback) { m_closeCallback = std::move(callback); }
    /// The same for a close target that takes no argument (an empty one clears it).
    void SetCloseFunc(std::function<void()> func) {
        if (!func) m_closeCallback = nullptr;
        else m_closeCallback = [func = std::move(func)](gfx::Node*) { func(); };
    }
    void onExit() override;

protected:
    cDirectGetGoodsPopup() = default;

private:
    std::function<void(gfx::Node*)> m_closeCallback;  ///< runs when the popup leaves the scene
    bool m_building = false;                          ///< inside the file build
};
