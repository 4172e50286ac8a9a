// @file One compensation item of the maintenance notice, with its reward tip.
#pragma once

#include "ui/CCQ7UILayerEx.h"

class CCQ7Layer;
class CCQ7PopupEx;

/// One compensation item ("spr/pop_store.q7spr", "in_checkout"): the item's icon in "<layer>item",
/// its amount in "<text>text2"; "<btn>none" shows the item's tip for 5 s.
///
/// Made by `node()` then `initItem`; owned by the reward layer of the notice.
///
/// Points of attention:
/// - Main thread only.
class cMaintainanceRewardItem : public CCQ7UILayerEx {
public:
    static cMaintainanceRewardItem* node();

    bool initItem(int itemId);
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7UILayerEx::onCommand;
    /// Shows the tip of the item next to the item layer; returns it (null when it cannot be built).
    CCQ7PopupEx* showRewardTip(CCQ7Layer* itemLayer, int itemId);

    int getItemId() const { return m_itemId; }

    /// Z-order of the tip on the item's UI root.
    static constexpr int kTipZOrder = 100;

protected:
    cMaintainanceRewardItem() = default;

private:
    int m_itemId = 0;  ///< the item id
};
