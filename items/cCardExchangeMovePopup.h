// @file The notice that an exchange entry can be completed, with a button to the exchange popup.
#pragma once

#include "ui/CCQ7ResizablePopupEx.h"

/// The completion notice ("Album_achieve", or "Album_achieve_1" in the result scene, of "spr/pop_store.q7spr").
///
/// --- Points of attention ---
/// - Made by `node(id)` (autoreleased, null on failure); `show` queues it in the popup queue.
/// - Main thread only.
class cCardExchangeMovePopup : public CCQ7ResizablePopupEx {
public:
    static constexpr const char* kFile = "spr/pop_store.q7spr";

    static cCardExchangeMovePopup* node(int id);
    /// Queues the notice (sequence 9) unless an out-of-game tutorial script is about to start.
    static void show(int id);
    bool init(int id);
    using CCQ7ResizablePopupEx::init;
    void onPopupCommand(gfx::Node* sender, void* command);

    int getUID() const { return m_id; }

protected:
    cCardExchangeMovePopup() = default;

private:
    int m_id = 0;  ///< exchange id to go to
};
