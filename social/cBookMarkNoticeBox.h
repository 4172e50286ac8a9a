// @file The bookmark notice box: a short resizable notice of the friend features.
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7ResizablePopupEx.h"

/// A resizable notice sized to one text, shown on the current scene under tag 497.
class cBookMarkNoticeBox : public CCQ7ResizablePopupEx {
public:
    /// Tag of the box on the current scene.
    static constexpr int kTag = 497;

    static cBookMarkNoticeBox* node();
    // Not wired yet: will load the notice box layout before it is sized to a text; nothing for now.
    void InitNoticeBox() {}
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cBookMarkNoticeBox() = default;
};
