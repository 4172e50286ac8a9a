// @file The update notice of a new client version: compulsory or optional.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The update notice ("spr/pop_common.q7spr": "server_notice6" compulsory, "server_notice5"
/// optional). "<btn>notice1" closes both connections, opens the store page and restarts at the
/// intro scene; "<btn>notice2" (and Back) ends the application for the compulsory update and
/// closes the notice for the optional one (logging in to the master server again on the login
/// scene, showing the reconnect indicator again when it was hidden for the notice).
///
/// Made by `node(TYPE)`; put on the popup layer with tag 499 by the connection boxes.
///
/// Points of attention:
/// - Main thread only.
class cNewVersionMessagePopup : public CCQ7PopupEx {
public:
    enum TYPE { CompulsorySetting = 1, ChoiceSetting = 2 };

    /// A new notice of the type; null for another type or when the scene cannot be loaded.
    static cNewVersionMessagePopup* node(TYPE type);

    // --- virtual operations added, in slot order ---
    virtual bool init(TYPE type);

    /// Stores the type and loads its scene; false when it cannot be loaded or the type is unknown.
    bool SetType(TYPE type);
    TYPE getType() const { return m_type; }
    bool getReconnectIndicatorWasShown() const { return m_indicatorShown; }

    void OnCommand(gfx::Node* sender, void* command);
    /// Back: the popup's handling, then "<btn>notice2".
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    using CCQ7PopupEx::init;

protected:
    cNewVersionMessagePopup() = default;

private:
    TYPE m_type = CompulsorySetting;  ///< kind of update
    bool m_indicatorShown = false;    ///< the reconnect indicator was up when the notice opened
};
