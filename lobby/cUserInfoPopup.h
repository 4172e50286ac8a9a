// @file The user-info popup and its short tooltip (so far the members the user-info cache calls).
#pragma once

#include <cstdint>

#include "data/GlobalClientRecords.h"

/// The user-info popup. Only the members the user-info cache calls exist yet.
///
/// Points of attention:
/// - Main thread only.
class cUserInfoPopup {
public:
    cUserInfoPopup() = delete;

    // Not wired yet: will open the popup on the current scene with a copy of the record; keeps the record and
    // records the call ("cUserInfoPopup::showWihtUserInfo(uid)") for now.
    static void showWihtUserInfo(const _USER_POP_INFO& info);
    // Not wired yet: will open the popup of a computer player of the running game; records the call for now.
    static void showWihtAiInfo(int64_t uid);
    // Not wired yet: will refresh the game history tab of the open popup; records the call for now.
    static void updateHistoryInfo();
    /// The record the last showWihtUserInfo was given (tests).
    static const _USER_POP_INFO& getLastShownForTest();
};

/// The short user tooltip of story mode.
class cUserInfoToolTip {
public:
    cUserInfoToolTip() = delete;

    // Not wired yet: will show the tooltip of the user; records the call for now.
    static void DotoShowcUserInfoToolTip(int64_t uid);
};
