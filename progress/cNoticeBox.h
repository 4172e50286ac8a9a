// @file The one-line toast of the current popup layer (so far only its show operation).
#pragma once

#include <string>

/// The toast that shows one line of text for some seconds. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cNoticeBox {
public:
    cNoticeBox() = delete;

    // Not wired yet: will show the text as a one-line toast on the current popup layer (tag 500, replacing
    // an older one) and close it after the seconds; records the text and the seconds for now.
    static void ShowNoticeBox(const char* text, float seconds);
    /// The last text and seconds shown, and how many were shown (tests).
    static const std::string& getLastTextForTest();
    static float getLastSecondsForTest();
    static int getShowCountForTest();
};
