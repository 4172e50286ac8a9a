// @file The map guide popup shown while a patch downloads (so far its show and hide).
#pragma once

/// The map guide popup of the guides (shown by the start-up while the patch downloads).
class cMapGuidePopupnew {
public:
    cMapGuidePopupnew() = delete;
    // Not wired yet: will show the map guide popup on the current scene from the guide data ("Data/
    // GuideMapInfo.dat") at the given page; records the call for now.
    static void show(int page, bool fromMenu);
    // Not wired yet: will close the map guide popup the start-up opened; records the call for now.
    static void hide();
};
