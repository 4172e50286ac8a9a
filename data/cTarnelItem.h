// @file One owned item (dice, costume or other item) of the player's inventory.
#pragma once

#include <cstdint>
#include <string>

#include "data/ModelWireRecords.h"
#include "text/Currency.h"

struct _ITEM_INFO;

/// Sort kinds of the item inventory (the inventory sorts by descending key).
enum eInventorySortType {
    INVENTORY_SORT_RATING_LOW = 0,
    INVENTORY_SORT_RATING_HIGH = 1,
    INVENTORY_SORT_LATEST_LOW = 2,
    INVENTORY_SORT_LATEST_HIGH = 3,
};

/// One owned item: the server's record and the client's new and lock flags; names, levels, prices, abilities
/// and sort keys come from the record and the item tables. Owned by the inventory that holds it.
///
/// --- Points of attention ---
/// - An item whose item id has no row of the item table is empty: it is the same as nothing, has no name and
///   no level. Its owned uid still reads the record's, since the inventory and the lock list key by it.
/// - Sort keys are 64-bit throughout.
class cTarnelItem {
public:
    cTarnelItem();
    explicit cTarnelItem(const stTARNEL_ITEM& record);
    /// An item of the owned uid whose item type is known before its record (a character card).
    cTarnelItem(int64_t ownedUid, int itemType);
    virtual ~cTarnelItem();

    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }
    virtual stTARNEL_ITEM getHaveItem() const { return m_info; }
    virtual void setHaveItem(const stTARNEL_ITEM& record) { m_info = record; }
    virtual bool getIsLock() const { return m_isLock; }
    virtual void setIsLock(bool isLock) { m_isLock = isLock; }

    stTARNEL_ITEM* GetHaveItem() { return &m_info; }
    /// Replaces the record whole; null is ignored.
    void SetHaveItem(const stTARNEL_ITEM* record);
    /// The item-table row of the record's item id; null when missing.
    const _ITEM_INFO* getItemInfo() const;
    bool isEmpty() const { return getItemInfo() == nullptr; }

    /// The record's owned uid.
    virtual int64_t getOwnedItemUid() const;
    /// 0 when empty, else the row's item id.
    int getItemInfoUid() const;
    /// The row's item type; the type given at construction while there is no row.
    int getItemType() const;
    /// The string-table text of the row's name key; "" when empty.
    std::string getName() const;
    /// The row's image scene; "" when empty.
    std::string getMultiSceneName() const;
    /// The string-table text of an item row's name key; "" for a null row or without the string table.
    static std::string NameOfRow(const _ITEM_INFO* row);
    /// An item row's image scene; "" for a null row.
    static std::string SceneNameOfRow(const _ITEM_INFO* row);
    bool isSameItem(const cTarnelItem* other) const;
    bool isSameItem(int64_t ownedUid) const;
    bool isSameCategory(int category) const;
    bool isSameItemType(int itemType) const;
    bool isSameItemType(const cTarnelItem* other) const;
    /// The owned uid is the user's equipped dice.
    bool isEquipped() const;
    /// Non-empty and the item id is 60009.
    bool isBaseDice() const;
    /// 0 when empty, else EnchantNum + 1.
    int getDiceLevel() const;
    /// 0 when empty, else MaxEnchantNum + 1.
    int getDiceMaxLevel() const;
    bool isMaxLevelDice() const;
    /// The resale price at the enchant level; 0 when empty.
    int64_t getDiceSellPrice() const;
    /// The price of the next enchant level; 0 when empty.
    int64_t getDiceEnchantCost() const;
    /// The prices of the next `levels` enchant levels added (64-bit); 0 when empty.
    int64_t getdiceEnchantCost(int levels) const;
    /// The dice's value of an ability (0..12) at its enchant level; 0 without a row or for another type.
    int getDiceAbility(int type) const;
    /// The dice strength: the 13 ability values at the level weighted by the costume point modifiers.
    int getDiceCP() const;
    /// The inventory sort key of the kind.
    int64_t getSortValue(int sortType) const;
    /// The dice inventory sort key of the kind, negated when asked.
    int64_t getDiceSortValue(int sortType, bool negate) const;

private:
    bool m_isNew = false;  ///< added since last shown
    stTARNEL_ITEM m_info;  ///< the server's record
    bool m_isLock = false; ///< locked against selling (restored from the local lock file)
    int m_givenType = 0;   ///< item type given at construction
};
