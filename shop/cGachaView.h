// @file The shop's tab view (so far the members the shop scene calls).
#pragma once

#include <string>

#include "ui/cQ7UiLayer.h"

/// The shop's tab view: one tab on screen (0 the card tab, 2 the promotion tab, ...), added by the shop scene at
/// z 1. Made by `node` (autoreleased), owned by the shop scene.
///
/// Points of attention:
/// - Only the members the shop scene calls exist yet; the view shows no tab of its own.
/// - Main thread only.
class cGachaView : public cQ7UiLayer {
public:
    static cGachaView* node();

    /// Tab of the promotion items.
    static constexpr int kTabPromotion = 2;

    // Not wired yet: will open the tab (rebuilding it when asked, or when it is not the tab on screen); for now
    // keeps the tab and records the call ("cGachaView::setState(tab,rebuild)").
    void setState(int tab, bool rebuild);
    int getState() const { return m_state; }
    // Not wired yet: will answer whether the promotion tab has items to show; the value set for tests (true).
    bool IsEventTabVisible() const { return m_eventTabVisible; }
    void setEventTabVisibleForTest(bool visible) { m_eventTabVisible = visible; }
    // Not wired yet: will play the card tab's goods change after a new banner list; records the call.
    void ReceiveRotationCard();
    // Not wired yet: will set the new marks of the tab buttons; records the call.
    void setNewMark();
    // Not wired yet: will let the promotion tab's diamond ticket offer update after a purchase; records the call
    // when the promotion tab is on screen.
    void UpdateDiaTicketPopup();

protected:
    cGachaView() = default;

private:
    int m_state = -1;               ///< tab on screen, -1 none
    bool m_eventTabVisible = true;  ///< IsEventTabVisible's answer
};
