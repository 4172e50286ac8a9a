// @file The warning popup shown before a game when the cube slots are full or the daily games reached a limit.
#pragma once

#include <functional>

#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/create_func.h"

namespace gfx {
class Node;
}

/// The start-hurdle warning: the texts of its request type, "mg5818" on the yes and "mg5819" on the no button;
/// the yes button runs the stored continuation (the caller's step that starts the game), every button and the
/// Back key close it. Tag 609.
///
/// Points of attention:
/// - The continuation runs at most once, and only with a current scene; Back never runs it.
/// - An unknown type shows an empty title and body but keeps both buttons.
class cReqFullMagicChest : public CCQ7ResizablePopupEx, public create_func<cReqFullMagicChest> {
public:
    /// Constants scripts read on the class table.
    enum { NONE = 0, CHEASTOVERFULL = 1, PLAYCOUNTOVER = 2, ALLOVER = 3 };
    enum ReqType { kReqFullCube = 1, kReqDayGames = 2, kReqDayGamesMoney = 3 };
    static constexpr int kTag = 609;
    static constexpr const char* kFile = "spr/pop_common.q7spr";
    static constexpr const char* kScene = "CommonPopup1";

    /// The warning of the type on the layer (a former one of tag 609 replaced) with its continuation; null when
    /// there is no layer or the popup cannot be built.
    static cReqFullMagicChest* show(gfx::Node* layer, int type, std::function<void()> next);
    /// The yes button of a shown warning (for callers that hold the node).
    static void continueRequest(gfx::Node* request);

    /// The popup of "CommonPopup1" resized around the type's texts; false when the multi-scene cannot be loaded.
    bool init(int type);
    using CCQ7ResizablePopupEx::init;
    void setContinuation(std::function<void()> next) { m_next = std::move(next); }

    void onPopupCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Runs the continuation when `yes` and a current scene exists, then closes.
    void close(bool yes);

protected:
    cReqFullMagicChest() = default;
    friend struct create_func<cReqFullMagicChest>;

private:
    int m_type = 0;
    std::function<void()> m_next;  ///< the caller's continuation, run by the yes button
};
