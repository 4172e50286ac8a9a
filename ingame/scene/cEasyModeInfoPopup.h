// @file The advisor's guide popup (so far the call the advisor makes).
#pragma once

#include <string>

/// The guide popup of the play advisor.
///
/// Points of attention:
/// - Main thread only.
class cEasyModeInfoPopup {
public:
    /// What the last call asked to show.
    struct Shown {
        int type = -1;
        bool first = false;
        float value = 0.0f;
        std::string text;
        int count = 0;  ///< calls so far
    };

    // Not wired yet: will open the guide popup of a type with its "first" mark, its number and its text in
    // the game scene; keeps what it was asked to show.
    static void ShowEasyModeInfoPopup(int type, bool first, float value, const std::string& text);
    static const Shown& lastShown() { return shown(); }
    static void resetShown() { shown() = Shown(); }

private:
    static Shown& shown() {
        static Shown value;
        return value;
    }
};
