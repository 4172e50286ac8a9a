// @file The collection exchange and its event notices (so far the parts the scene base needs).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The collection exchange of items and events (cSingleton<cExchangeSystem>).
///
/// Points of attention:
/// - Main thread only.
class cExchangeSystem : public gfx::Ref, public cSingleton<cExchangeSystem> {
public:
    // Not wired yet: will show the event notice kept for the current scene (scene option
    // 1002) when the scene can show rolling notices; for now counts the calls.
    void AutoCompleteEventShowPopup() { ++m_autoCompleteEventShowPopupCount; }
    int getAutoCompleteEventShowPopupCount() const { return m_autoCompleteEventShowPopupCount; }
    // Not wired yet: will mark which chest reward to show after the chest opens (-1 none); stored for now.
    void SetChestOpenAfterShowReward(int value) { m_chestOpenAfterShowReward = value; }
    int getChestOpenAfterShowReward() const { return m_chestOpenAfterShowReward; }

private:
    int m_autoCompleteEventShowPopupCount = 0;  ///< AutoCompleteEventShowPopup calls
    int m_chestOpenAfterShowReward = -1;        ///< chest reward marker, -1 none
};
