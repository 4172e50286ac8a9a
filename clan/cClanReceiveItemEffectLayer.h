// @file The effect of received item-support copies.
#pragma once

#include <string>

#include "core/cCallTrace.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7Layer.h"

/// The full-screen effect of the copies received from the clan, added to the popup layer.
class cClanReceiveItemEffectLayer : public CCQ7Layer {
public:
    // Not wired yet: will play the received cards or accessories and open the result popup; records
    // "cClanReceiveItemEffectLayer::create(count,supportID)" and answers an empty layer for now.
    static cClanReceiveItemEffectLayer* create(int count, const FAMILY_ITEM_SUPPORT_INFO& info) {
        cCallTrace::recordCall("cClanReceiveItemEffectLayer::create",
                               std::to_string(count) + "," + std::to_string(int64_t{info.SupportID}));
        return gfx::init_autorelease(new cClanReceiveItemEffectLayer(), [](cClanReceiveItemEffectLayer* made) { return made->init(); });
    }

protected:
    cClanReceiveItemEffectLayer() = default;
};
