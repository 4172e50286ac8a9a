// @file The lobby's event time-out box (so far what the lobby calls).
#pragma once

#include <string>

/// The box that tells how long the event ending first still runs.
///
/// Points of attention:
/// - Main thread only.
class cLobbyEventTimeoutBox {
public:
    // Not wired yet: will show the box with the text on the shown lobby; keeps the text for now.
    static void show(const char* text) {
        s_shown = true;
        s_text = text ? text : "";
    }
    // Not wired yet: will hide the box; forgets the text for now.
    static void hide() {
        s_shown = false;
        s_text.clear();
    }
    static bool isShownForTest() { return s_shown; }
    static const std::string& getTextForTest() { return s_text; }

private:
    static inline bool s_shown = false;   ///< shown
    static inline std::string s_text;     ///< the text shown
};
