// @file The abuse notice shown after a game whose rewards the server limited.
#pragma once

#include "host/engine/Layer.h"

class CCQ7PopupX;

/// A layer holding "CommonPopup0" of "spr/pop_common.q7spr" (no dim background): the friend-game limit (abuse
/// limit A, option 144) or the room limit (abuse limit B, option 190) with its count, points and remaining time.
///
/// Points of attention:
/// - Without either flag the texts are empty and the count is 0.
/// - "<btn>yesBtn" or "<btn>closeBtn" closes the popup and takes the layer away.
/// - Main thread only.
class cAbuseDefencePopup : public gfx::Layer {
public:
    /// The layer with its popup filled from the global state's result flags; null when it cannot be made.
    static cAbuseDefencePopup* createAbuseDefencePopup();

    CCQ7PopupX* getPopup() const { return m_popup; }
    void setPopup(CCQ7PopupX* popup) { m_popup = popup; }

protected:
    cAbuseDefencePopup() = default;
    bool initNotice();
    void onCommand(gfx::Node* sender, void* command);

private:
    CCQ7PopupX* m_popup = nullptr;  ///< the popup shown (child of the layer)
};
