// @file The lobby's event time-out box: the text of the event nearest its end, as a marquee when too wide.
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "ui/CCQ7ResizablePopupEx.h"

/// The box (tag 135 in the lobby's "<layer>event_banner"; at most one).
///
/// Points of attention:
/// - `show` rebuilds the box when its text changes, so the text always names the notice the tap acts on.
/// - The marquee runs on engine time; its travel time scales with client option 3 (100 = normal).
/// - Main thread only.
class cLobbyEventTimeoutBox : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 135;

    /// Where the text starts and ends, and the seconds of its move (0: it fits and stands still).
    struct Marquee {
        float startX = 0;
        float endX = 0;
        float seconds = 0;
    };
    /// The marquee of a text T wide in a clip W wide whose left edge is x0; `speed` is client option 3.
    static Marquee marqueeOf(float clipWidth, float clipLeft, float textWidth, bool arabic, int64_t speed);

    /// Shows the box with the text on the shown lobby (rebuilt when the text differs).
    static void show(const char* text);
    /// A new box with no text yet (`initUi` lays it out).
    static cLobbyEventTimeoutBox* node() { return createSceneLayer<cLobbyEventTimeoutBox>(); }
    static void hide();
    /// The lobby's "<layer>event_banner", or null when the current scene is not the lobby.
    static gfx::Node* getLobbyEventBannerLayer();
    /// The box on the lobby, or null.
    static cLobbyEventTimeoutBox* shown();

    bool initUi(const char* text);
    float getResizeScaleY() const;
    void resize();
    void OnCommand(gfx::Node* node, void* command);
    const std::string& getText() const { return m_text; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cLobbyEventTimeoutBox() = default;

private:
    std::string m_text;       ///< the text shown
    float m_buttonY = 0;      ///< the button's authored y
    Marquee m_marquee;        ///< the text's travel
};
