// @file The clan item request popups: the list of requestable items and the request of one item.
#pragma once

#include <vector>

#include "core/ClientTagCodes.h"
#include "ui/CCQ7PopupEx.h"

class CCQ7ScrollLayer;
class CCQ7UILayerEx;
struct stFAMILY_REQUEST_ITEM_LIST;

/// The cards and accessories the player may ask his clan for now ("pop_request" of "spr/Popup.q7spr", popup
/// layer tag 648): a rank section, the cards six to a row, a separator, a rank section and the accessories, each
/// list sorted by item grade, highest first. Cells of items that cannot be asked for today are shown closed.
///
/// Made by `node()` (autoreleased; null without the player, the item-support event, his ranking tier, or when the
/// event is not running). A one-second check closes it when the event ends.
///
/// Points of attention:
/// - Main thread only.
class cClanRequestItemListPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagClanSupportItemListPopup;
    static constexpr float kUpdateInterval = 1.0f;

    static cClanRequestItemListPopup* node();
    bool init() override;
    void onEnter() override;
    /// The one-second check: closes the popup when the event no longer runs.
    void onUpdate(float dt);
    /// True while the item-support event runs; writes the time left.
    bool isUpdate();
    void onListCommand(gfx::Node* sender, void* command);

    /// The listed requests of the type (2 cards, 1 accessories), in display order.
    const std::vector<const stFAMILY_REQUEST_ITEM_LIST*>& getList(int type) const {
        return type == 2 ? m_cards : m_accessories;
    }

protected:
    cClanRequestItemListPopup() = default;

private:
    void addRankSection(CCQ7ScrollLayer* scroll, int type);
    void addCells(CCQ7ScrollLayer* scroll, int type);
    void fillCell(CCQ7UILayerEx* cell, int type, const stFAMILY_REQUEST_ITEM_LIST& row);

    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> m_cards;
    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> m_accessories;
    bool m_building = false;
};

/// The request of one card or accessory ("Popup_request_card" / "Popup_request_item" of "spr/Popup.q7spr",
/// popup layer tag 650): the item, the copies the request asks for and the request button (15131). It stays open
/// until the request's answer.
///
/// Points of attention:
/// - Main thread only.
class cClanRequestItemPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagClanSupportItemPopup;

    /// A card request (type 2) by shop item id, an accessory request (type 1) by skill id; null when the item is
    /// not owned or the player has no ranking tier.
    static cClanRequestItemPopup* createWithCard(int itemIndex);
    static cClanRequestItemPopup* createWithItem(int itemIndex);
    bool initWithCard(int itemIndex);
    bool initWithItem(int itemIndex);
    void onCardCommand(gfx::Node* sender, void* command);
    void onItemCommand(gfx::Node* sender, void* command);

    /// The copies a request of the item asks for (0 without a count row).
    int getRequestCount() const { return m_requestCount; }

protected:
    cClanRequestItemPopup(int itemIndex, int type) : m_itemIndex(itemIndex), m_type(type) {}

private:
    bool build(const char* scene, int itemIndex);
    void onRequestCommand(gfx::Node* sender, void* command);

    int m_itemIndex = 0;
    int m_type = 0;
    int m_requestCount = 0;
};
