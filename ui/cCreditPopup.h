// @file The credits popup, queued in the popup queue.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The credits ("spr/pop_common.q7spr", "credit_popup"); tag 692, queue sequence `popup_sequence_credit` in any
/// scene; "<btn>close" closes it.
///
/// Made by `ShowCredit`; owned by the popup queue until shown, then by the popup layer.
///
/// Points of attention:
/// - Main thread only.
class cCreditPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 692;

    /// Queues the credits; null when they cannot be built.
    static cCreditPopup* ShowCredit();
    static cCreditPopup* node();

    bool initCreditPopup();
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cCreditPopup() = default;
};
