// @file The bookmark notice box: a short resizable notice of the friend features.
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7ResizablePopupEx.h"

/// A resizable notice sized to one text ("spr/pop_common.q7spr", "server_alert_ingame"), shown on the current
/// scene under tag 497 by `cUtil::showBookMarkNotice`, which also arms its 3 s removal and replaces an earlier
/// box.
class cBookMarkNoticeBox : public CCQ7ResizablePopupEx {
public:
    /// Tag of the box on the current scene.
    static constexpr int kTag = 497;
    static constexpr int kOpenAction = 3;

    static cBookMarkNoticeBox* node();
    /// Loads the notice layout (undimmed, open action 3); false when the file or scene is missing.
    bool InitNoticeBox();
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cBookMarkNoticeBox() = default;
};
