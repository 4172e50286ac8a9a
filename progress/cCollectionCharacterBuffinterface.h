// @file The buff panel of a character collection (so far a recorded stand-in).
#pragma once

#include <string>

#include "core/cCallTrace.h"
#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7Layer;

/// The buff panel of the shown character group on the book view. Made by
/// `create_func<cCollectionCharacterBuffinterface>::create(host, group)`; owned by "<layer>buff".
class cCollectionCharacterBuffinterface : public CCQ7UILayerEx, public cObserverInterface {
public:
    // Not wired yet: will build the buff panel (buff text, switch, level); records
    // "cCollectionCharacterBuffinterface::init" with the group for now.
    bool init(CCQ7Layer*, int group) {
        if (!CCQ7UILayerEx::init()) return false;
        cCallTrace::recordCall("cCollectionCharacterBuffinterface::init", std::to_string(group));
        return true;
    }
    using CCQ7UILayerEx::init;
    // Not wired yet: will take events 0 to 2 (effects, switch); records them for now.
    void onNotify(int event, gfx::Node*) override {
        cCallTrace::recordCall("cCollectionCharacterBuffinterface::onNotify", std::to_string(event));
    }
    void onExit() override {
        removeFromSubject();
        CCQ7UILayerEx::onExit();
    }

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterBuffinterface() = default;
};
