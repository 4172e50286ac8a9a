// @file The list of the accessories a shop item or an accessory box can give, and its entries.
#pragma once

#include <vector>

#include "rules/SkillRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// The accessory list popup ("pop_card" of "spr/My_Item_acc.q7spr"): five accessories to a row, sortable by
/// grade (key 1) or by order (key 5), each key in two directions.
///
/// --- Points of attention ---
/// - Made by `create_func<cMagicItemListPopup>::create(id)`: an id of 1 to 9999 is an accessory store id,
///   any other a shop item id. It opens with sort type 6 (key 5, direction set).
/// - Main thread only.
class cMagicItemListPopup : public CCQ7PopupEx, public create_func<cMagicItemListPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";

    bool init(int id);
    using CCQ7PopupEx::init;

    void setTitle();
    void setVisibleSortList(bool visible);
    bool getVisibleSortList() const;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// 1 or 2, 3 or 4, 5 or 6 by the key and the direction; 0 for other keys.
    int GetMagicItemSortType() const;
    /// The same key flips the direction; another key becomes current with the direction unchanged.
    void setSort(int base);
    void buildMagicItemListPopup();
    void setMagicItemList();
    void OnCommand(gfx::Node* sender, void* command);

    int getShopItemId() const { return m_shopItemId; }
    int getSkillStoreId() const { return m_storeId; }
    const std::vector<SKILL_CARD_SKIN>& getEntries() const { return m_entries; }
    /// Skill ids in the order last listed.
    const std::vector<int>& getListed() const { return m_listed; }

protected:
    cMagicItemListPopup() = default;
    friend struct create_func<cMagicItemListPopup>;

private:
    int m_shopItemId = 0;                  ///< the chest's shop item id, 0 for an accessory box
    int m_storeId = 0;                     ///< the accessory box's store id, 0 otherwise
    int m_base = 5;                        ///< sort key (1 or 5)
    bool m_reverse = false;                ///< direction flag
    std::vector<SKILL_CARD_SKIN> m_entries;  ///< the listed accessories
    std::vector<int> m_listed;             ///< skill ids as last built
};

/// One accessory of the list popup ("in_card" of "spr/My_Item_acc.q7spr") with its new and up marks.
class cMagicItemListItem : public cQ7UiLayer, public create_func<cMagicItemListItem> {
public:
    bool init(int skillUID, bool isNew, bool isUp);
    using cQ7UiLayer::init;
    /// The accessory's picture button in "<layer>card" (a former one replaced) and the marks.
    void buildMagicItemListItem();
    void OnCommand(gfx::Node* sender, void* command);
    int getSkillUID() const { return m_skillUID; }
    bool getIsNew() const { return m_new; }
    bool getIsUp() const { return m_up; }

protected:
    cMagicItemListItem() = default;
    friend struct create_func<cMagicItemListItem>;

private:
    void onPicturePressed(gfx::Ref* sender);

    int m_skillUID = 0;   ///< the accessory
    bool m_new = false;   ///< new mark
    bool m_up = false;    ///< up mark
};
