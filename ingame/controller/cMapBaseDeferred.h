// @file The common step of the controller's delayed operations and the throw gauge conversion, for the controller and its themes.
#pragma once

#include "ingame/controller/CMessenger.h"
#include "ingame/controller/cMapBase.h"

template <class Pack, class Fill>
bool cMapBase::deferred(int delayMs, CMessengerObject* sender, int messageId, bool heldByOverlay, Fill fill) {
    if (delayMs < 1 && !(heldByOverlay && isScriptLayer())) return false;
    Pack* pack = new Pack();
    fill(*pack);
    cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this, messageId);
    return true;
}

namespace mapbase {

/// The throw gauge 0..100 as the float the server takes, kept inside 0.001..0.999.
inline float ThrowGauge(int gauge) {
    float value = static_cast<float>(gauge) / 100.0f;
    if (value < 0.001f) value = 0.001f;
    if (value > 0.999f) value = 0.999f;
    return value;
}

}  // namespace mapbase
