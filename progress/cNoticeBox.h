// @file The one-line toast of the current popup layer (so far only its show operation).
#pragma once

/// The toast that shows one line of text for some seconds. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cNoticeBox {
public:
    cNoticeBox() = delete;

    // Not wired yet: will show the text as a one-line toast on the current popup layer (tag 500, replacing
    // an older one) and close it after the seconds; reports the text and the seconds to the probe for now.
    static void ShowNoticeBox(const char* text, float seconds);
};
