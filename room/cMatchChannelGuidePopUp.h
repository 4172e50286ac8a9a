// @file The channel guide popup: a channel's guide pages and the button that enters it.
#pragma once

#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

/// The guide of one channel (guide kind 101 .. 106 or 200) from "spr/guide_n.q7spr", tag 263 in the current
/// popup layer; tutorial scripts open it. "<btn>channel" enters the channel of its tag (the seed type).
///
/// Points of attention:
/// - A new guide replaces an open one.
/// - Kind 200 shows its own texts over the rows of kind 105, and its info button only closes it.
class cMatchChannelGuidePopUp : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagMatchMode_GuidePopup;
    static constexpr const char* kFile = "spr/guide_n.q7spr";

    /// Replaces the guide in the current popup layer by a new one of the kind; null without a popup layer or
    /// the authored scene.
    static cMatchChannelGuidePopUp* show(int kind);
    /// A guide of the kind, not added; null without the authored scene.
    static cMatchChannelGuidePopUp* create(int kind);

    /// The scene of a guide kind ("Channal_guide1" .. "Channal_guide3").
    static const char* sceneOf(int kind);
    bool InitGuide(int kind);
    using CCQ7PopupEx::update;
    void update();
    /// "<btn>channel" is enabled exactly when the regional function is not locked (function 23: tag 2).
    void setEnableStartbtn(int funcId);
    void OnCommand(gfx::Node* node, void* command);

    int getKind() const { return m_kind; }
    /// Guide kinds of the rows in list order.
    int getRowCount() const;

protected:
    cMatchChannelGuidePopUp() = default;

private:
    int m_kind = -1;   ///< the guide kind, -1 before InitGuide
    int m_second = 0;  ///< kept as given (0)
};
