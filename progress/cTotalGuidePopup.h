// @file The guide popup (so far its opening).
#pragma once

/// The help and map guide popup.
class cTotalGuidePopup {
public:
    cTotalGuidePopup() = delete;
    // Not wired yet: will open the guide popup on the page; records the call for now.
    static void ShowGuidePopup(int page);
};
