// @file The simple text balloon: one text next to a node, closed by any touch, by Back or after 5 s.
#pragma once

#include "ui/cResizableBalloon.h"
#include "ui/create_func.h"

/// A resizable balloon with one text (shown as given: callers look keys up first) that points at a
/// node, closes on a touch inside or outside, on Back (which still reaches what lies below) and by
/// itself after 5 s. Registered in `selfCloseNodes` while on screen.
///
/// Made by the show operations (or `create_func<cSimpleBalloon>::create`); owned by the scene or
/// node it is shown in.
///
/// Points of attention:
/// - Showing with a tag above 0 first closes every registered balloon of that tag.
/// - Main thread only.
class cSimpleBalloon : public cResizableBalloon, public create_func<cSimpleBalloon> {
public:
    friend struct create_func<cSimpleBalloon>;

    /// Seconds after which a simple balloon closes by itself.
    static constexpr float kAutoCloseSeconds = 5.0f;

    // --- virtual operations added, in slot order ---
    virtual bool init(const char* file, const char* scene, const char* text, const char* title, int resizeDirection,
                      int tailSide);
    using cResizableBalloon::init;

    /// Back closes the balloon; the key event goes on.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Unregisters from `selfCloseNodes`, then the engine's exit.
    void onExit() override;
    /// Unregisters too (a balloon that never reached the screen).
    ~cSimpleBalloon() override;

    /// On the current scene at the anchor's origin.
    static cSimpleBalloon* showWithNodeCustom(gfx::Node* anchor, const char* text, int tag, const char* file,
                                              const char* scene, int resizeDirection, int tailSide,
                                              const char* title);
    /// On the current scene at the anchor's side.
    static cSimpleBalloon* showWithNodePosCustom(gfx::Node* anchor, const char* text, int tag, const char* file,
                                                 const char* scene, int resizeDirection, int tailSide, int side,
                                                 const char* title);
    /// Inside the node.
    static cSimpleBalloon* showInNodeCustom(gfx::Node* parent, const char* text, int tag, const char* file,
                                            const char* scene, int resizeDirection, int tailSide, const char* title);
    /// The lobby's gift balloon ("spr/lobby.q7spr", "gift_balloon"), growing right, tail down.
    static cSimpleBalloon* showWithNode(gfx::Node* anchor, const char* text, int tag, const char* title);

protected:
    cSimpleBalloon() = default;
};
