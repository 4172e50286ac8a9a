// @file The clan item request popups (the list of requestable items and the request of one item).
#pragma once

#include "core/cCallTrace.h"
#include "ui/CCQ7Layer.h"

/// The list of items the player may ask his clan for (tag 648 on the popup layer).
class cClanRequestItemListPopup : public CCQ7Layer {
public:
    // Not wired yet: will build the list of requestable cards and accessories; records
    // "cClanRequestItemListPopup::node" and answers an empty layer for now.
    static cClanRequestItemListPopup* node() {
        cCallTrace::record("cClanRequestItemListPopup::node");
        return gfx::init_autorelease(new cClanRequestItemListPopup(), [](cClanRequestItemListPopup* made) { return made->init(); });
    }

protected:
    cClanRequestItemListPopup() = default;
};

/// The request of one item (tag 650 on the popup layer).
class cClanRequestItemPopup : public CCQ7Layer {
public:
    // Not wired yet: will show the chosen item and send the request; an empty layer for now.
    static cClanRequestItemPopup* node() {
        return gfx::init_autorelease(new cClanRequestItemPopup(), [](cClanRequestItemPopup* made) { return made->init(); });
    }

protected:
    cClanRequestItemPopup() = default;
};
