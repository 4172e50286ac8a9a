// @file The character collection box (so far a recorded stand-in that pages).
#pragma once

#include <string>

#include "core/cCallTrace.h"
#include "progress/cCollectionBoxItem.h"
#include "ui/create_func.h"

/// The box of a character collection: the case of one character group in the book or zoom view.
///
/// Made by `create_func<cCollectionCharacterBoxItem>::create(host, group)` (added to the host by
/// `cCollectionBoxItem::createBox`); owned by the host.
class cCollectionCharacterBoxItem : public cCollectionBoxItem {
public:
    // Not wired yet: will build the character case with its card objects, cover and level effects; records
    // "cCollectionCharacterBoxItem::init" with the group and fills the host for now.
    bool init(CCQ7Layer* host, int group) override {
        if (!CCQ7UILayerEx::init() || !cCollectionBoxItem::init(host, group)) return false;
        cCallTrace::recordCall("cCollectionCharacterBoxItem::init", std::to_string(group));
        return true;
    }
    using cCollectionBoxItem::init;
    // Not wired yet: will slide in the next character box; for now the base slide and a new stand-in box.
    cCollectionBoxItem* MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) override;
    // Not wired yet: will take events 0, 1, 3 to 5 and 7 (level effects, covers); records them for now.
    void onNotify(int event, gfx::Node*) override {
        cCallTrace::recordCall("cCollectionCharacterBoxItem::onNotify", std::to_string(event));
    }

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterBoxItem() = default;
};
