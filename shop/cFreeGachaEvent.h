// @file The free-draw event of the shop (so far only its singleton).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The free-draw event of the shop (cSingleton<cFreeGachaEvent>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cFreeGachaEvent : public gfx::Ref, public cSingleton<cFreeGachaEvent> {
public:
    cFreeGachaEvent();
    // Not wired yet: will free the event state.
    ~cFreeGachaEvent() override;
};
