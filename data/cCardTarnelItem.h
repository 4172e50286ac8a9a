// @file One owned character card as the server reports it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelWireRecords.h"

struct _ITEM_INFO;
struct _LEVELUP_COST_TABLE;

/// An owned character card: the server's record and the client's new and lock flags. Owned by the inventory
/// (or the tutorial's demonstration data) that holds it.
///
/// --- Points of attention ---
/// - A card whose item id has no row of the item table is empty: its uid and level read 0.
class cCardTarnelItem {
public:
    cCardTarnelItem() { std::memset(&m_info, 0, sizeof(m_info)); }
    /// A card of the uid, item id and level (one copy).
    cCardTarnelItem(int64_t ownedUid, int itemId, int level) : cCardTarnelItem() {
        m_info.OwnedItemUID = ownedUid;
        m_info.nCard_ItemID = itemId;
        m_info.nUpgradeLevel = level;
        m_info.nCount = 1;
    }
    virtual ~cCardTarnelItem() = default;

    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }
    virtual stCARD_ITEM getHaveItem() const { return m_info; }
    virtual void setHaveItem(stCARD_ITEM info) { m_info = info; }
    virtual bool getIsLock() const { return m_isLock; }
    virtual void setIsLock(bool isLock) { m_isLock = isLock; }
    stCARD_ITEM* GetHaveItem() { return &m_info; }
    /// Replaces the record whole; null is ignored.
    void SetHaveItem(const stCARD_ITEM* info) {
        if (info) std::memcpy(&m_info, info, sizeof(m_info));
    }
    /// The item-table row of the card; null when missing.
    const _ITEM_INFO* getItemInfo() const;
    bool isEmpty() const { return getItemInfo() == nullptr; }

    /// 0 when empty, else the record's owned uid.
    int64_t getOwnedItemUid() const { return isEmpty() ? 0 : m_info.OwnedItemUID; }
    int getItemId() const { return m_info.nCard_ItemID; }
    int getItemInfoUid() const { return isEmpty() ? 0 : m_info.nCard_ItemID; }
    /// Copies owned (the low 32 bits).
    int getHaveCount() const { return static_cast<int32_t>(m_info.nCount); }
    /// 0 when empty, else nUpgradeLevel.
    int getCardLevel() const { return isEmpty() ? 0 : m_info.nUpgradeLevel; }
    bool isEnchantedCard() const { return getCardLevel() > 1; }
    /// -1 when empty, else the row's character type.
    int getCardCharacterType() const;
    /// The owned uid is the user's equipped card.
    bool isEquipped() const;
    /// The item row's name text and image scene; "" when empty.
    std::string getName() const;
    std::string getMultiSceneName() const;

    // Costs of the card's character type (its level-cost rows); 0 while the tables are missing.
    /// Copies of the current level's cost row.
    int getCurrentLevelCount() const;
    /// Copies of the next level's cost row.
    int getNextLevelCount() const;
    /// Gold of the next level's cost row.
    int getNeedUpgradeGold() const;
    /// Enough copies are owned for the next level.
    bool isPossibleEnchant() const { return getHaveCount() >= getNextLevelCount(); }
    /// The character type's highest level; 0 when empty or without tables.
    int getCardMaxLevel() const;
    bool isMaxLevelCard() const { return getCardLevel() == getCardMaxLevel(); }
    int getCardMaxLevelExp() const { return 0; }

    // Points of the character type's 13 abilities at a level; 0 without tables.
    int getLuckyPointToLevel(int level) const;
    int getDiscountPointToLevel(int level) const;
    /// The points at the highest level.
    int getMaxLuckyAbility() const { return getLuckyPointToLevel(getCardMaxLevel()); }
    int getMaxDiscountAbility() const { return getDiscountPointToLevel(getCardMaxLevel()); }
    /// The 13 abilities gained between two levels: out[i] is the higher level's value where the lower level's
    /// is 0 or below and the higher level's is 1 or more, else 0. Null is ignored.
    void getGotAbilityLevel(int* out, int lowerLevel, int higherLevel) const;

private:
    /// The level-cost row of the card's character type at the level; false while the tables are missing.
    bool levelCost(int level, _LEVELUP_COST_TABLE& out) const;

    bool m_isNew = false;    ///< added since last shown
    stCARD_ITEM m_info;      ///< the server's record
    bool m_isLock = false;   ///< locked against selling
};
