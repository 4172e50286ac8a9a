// @file The web view popup.
#pragma once

/// The popup that shows a web page (a frame, a title and one web view). Only the members the scene manager,
/// the network layer and the action links call exist yet.
///
/// Points of attention:
/// - Main thread only.
class cWebViewPopup {
public:
    cWebViewPopup() = delete;

    // Not wired yet: will close the web view popup when one is open; counts the calls for now.
    static void CloseWebViewPopup();
    static int getCloseCountForTest();
    // Not wired yet: will open the web view popup of the address with the title (null: none); records the
    // call for now.
    static void ShowWebViewPopup(const char* address, const char* title);
};
