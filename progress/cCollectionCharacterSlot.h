// @file The card slot of a character collection (so far a recorded stand-in).
#pragma once

#include <string>

#include "core/cCallTrace.h"
#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cCollectionBoxItem;

/// One card slot below the character box. Made by `create_func<cCollectionCharacterSlot>::create(box, group, slot,
/// card, copy)`; owned by its slot host on the book view.
class cCollectionCharacterSlot : public CCQ7UILayerEx, public cObserverInterface {
public:
    // Not wired yet: will build the card slot (card, level, set state, focus); records
    // "cCollectionCharacterSlot::init" with group, slot and card for now.
    bool init(cCollectionBoxItem*, int group, int slot, int card, bool) {
        if (!CCQ7UILayerEx::init()) return false;
        cCallTrace::recordCall("cCollectionCharacterSlot::init",
                               std::to_string(group) + "," + std::to_string(slot) + "," + std::to_string(card));
        return true;
    }
    using CCQ7UILayerEx::init;
    // Not wired yet: will refresh the slot on events 0, 3 to 7 and 9; records them for now.
    void onNotify(int event, gfx::Node*) override {
        cCallTrace::recordCall("cCollectionCharacterSlot::onNotify", std::to_string(event));
    }
    void onExit() override {
        removeFromSubject();
        CCQ7UILayerEx::onExit();
    }

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterSlot() = default;
};
