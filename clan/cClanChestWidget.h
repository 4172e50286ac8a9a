// @file The golden-key chest widget of the clan home.
#pragma once

#include "core/cCallTrace.h"
#include "ui/CCQ7Layer.h"

/// The golden-key chest of the clan home (tag 647 in "<_layer>clan_chest").
class cClanChestWidget : public CCQ7Layer {
public:
    // Not wired yet: will build the chest, its gauge and key counts; an empty layer for now.
    static cClanChestWidget* node() {
        return gfx::init_autorelease(new cClanChestWidget(), [](cClanChestWidget* made) { return made->init(); });
    }
    // Not wired yet: will show the chest level and keys of the clan; records "cClanChestWidget::setData".
    void setData() { cCallTrace::record("cClanChestWidget::setData"); }
    // Not wired yet: will fly the keys won in the last game into the chest; records the call for now.
    void startKeyAppearAnimation() { cCallTrace::record("cClanChestWidget::startKeyAppearAnimation"); }

protected:
    cClanChestWidget() = default;
};
