// @file The free-draw event of the shop (so far its singleton and the free-purchase checks).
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

    /// The free-draw term event (kind 114) exists and its use count is below its limit.
    bool canFreeBuy() const;
    /// The item id (not 0) is one of the six free items of the free-draw term event.
    bool isFreeGachaItem(int itemId) const;

    // Not wired yet: will take the free-draw term event the lobby received; counts the calls for now.
    void didAddFreeGachaTermEventInfo() { ++m_didAddCount; }
    int getDidAddCountForTest() const { return m_didAddCount; }

    /// Term event kind of the free draws.
    static constexpr int kTermEventKind = 114;

private:
    int m_didAddCount = 0;  ///< didAddFreeGachaTermEventInfo calls
};
