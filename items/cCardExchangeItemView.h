// @file One entry row of the collection exchange popup, and the reward display shared with the completion notice.
#pragma once

#include <string>

#include "ui/CCQ7UILayerEx.h"

struct _ITEM_INFO;

/// One exchange entry of the list ("AlbumList", or "AlbumList_Item" for item exchanges, of
/// "spr/Collection.q7spr"): state marks, title and explanation, materials, remaining time and reward.
///
/// --- Points of attention ---
/// - Made by `node(id)` (autoreleased, null for an unknown entry or a missing layout); owned by the list.
/// - `setViewUi` builds the contents once, when the row is first scrolled into view.
/// - The timer label is refreshed every 1.0 s while the view lives.
/// - Main thread only.
class cCardExchangeItemView : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Collection.q7spr";

    static cCardExchangeItemView* node(int id);
    bool init(int id);
    using CCQ7UILayerEx::init;

    void controlVisible(const char* track, bool visible);
    void setFontText(const char* track, const std::string& text, const char* style = nullptr);
    void setBgUi();
    void setStateUi();
    void setTitleUi();
    void setTimerUi();
    void updateTimer(float dt);
    /// Background, state, title, materials, timer and reward, the first time only.
    void setViewUi();
    void setMaterialUi();
    void onItemCommand(gfx::Node* sender, void* command);

    /// The reward of the entry into `layer`: "<layer>item" / "<scene>item_bg", or with `notice` the
    /// "<_layer>Item" / "<_scene>item_bg" of the completion notice; "<text>limit" names it.
    static void setRewardUi(CCQ7UILayer* layer, int id, bool notice, gfx::Ref* target);

    /// The base card row of the character type, or null.
    static const _ITEM_INFO* baseCardRow(int characterType);
    /// Replaces the card info popup (tag 601) on the current popup layer with one of the item, shown as not
    /// owned when the player owns no such card; false when it could not be shown.
    static bool showCardInfoPopup(int itemInfoUID);

protected:
    cCardExchangeItemView() = default;

private:
    void onCardPressed(gfx::Ref* sender);

    bool m_laidOut = false;  ///< setViewUi ran
    int m_id = -1;           ///< exchange id
};
