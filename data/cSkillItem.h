// @file One owned skill item (an accessory) as the server reports it.
#pragma once

#include <cstdint>

#include "net/GlobalWireRecords.h"

struct SKILL_UID_INFO;

/// One owned accessory: the server's record and the client's new, new-draw and collection-material flags.
///
/// --- Points of attention ---
/// - The lock state is not kept here: it is asked of the lock manager each time.
/// - Level costs answer 0 while the item tables are missing.
class cSkillItem {
public:
    cSkillItem();
    virtual ~cSkillItem() = default;

    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }
    virtual bool getIsNewGachaItem() const { return m_isNewGachaItem; }
    virtual void setIsNewGachaItem(bool isNew) { m_isNewGachaItem = isNew; }
    virtual bool getisCollectionMaterial() const { return m_isCollectionMaterial; }
    virtual void setisCollectionMaterial(bool material) { m_isCollectionMaterial = material; }
    virtual OWNED_SKILL_INFO getSkillItem() const { return m_info; }
    virtual void setSkillItem(OWNED_SKILL_INFO info) { m_info = info; }

    OWNED_SKILL_INFO* GetSkillItem() { return &m_info; }
    /// Replaces the record whole; null is ignored.
    void SetSkillItem(const OWNED_SKILL_INFO* info);
    /// The skill table row of the skill id; null when missing.
    const SKILL_UID_INFO* getSkillInfo() const;

    int64_t getOwnedSkillUID() const { return m_info.ownedSkillUID; }
    int getSkillUID() const { return m_info.SkillUID; }
    int getEnchantCount() const { return m_info.enchantNum; }
    int getHaveCount() const { return static_cast<int32_t>(m_info.nCount); }
    /// The owned uid is in one of the user's four accessory slots.
    bool isEquipped() const;
    /// enchantNum reached the row's MaxEnchantNum; false without a row.
    bool isMaxEnchant() const;
    bool isExchangeMaterial() const { return m_isCollectionMaterial; }
    /// The row's upgrade table; 0 without a row.
    int getUpgradeTableIdx() const;
    /// Copies needed for the current level, for the next level, and the gold of the next level.
    int getCurrentLevelCount() const;
    int getNextLevelCount() const;
    int getNeedUpgradeGold() const;
    /// The lock manager marks the owned uid as locked.
    bool isLock() const;

private:
    bool m_isNew = false;                ///< added since last shown
    bool m_isNewGachaItem = false;       ///< new from a draw
    bool m_isCollectionMaterial = false; ///< material of a collection exchange
    OWNED_SKILL_INFO m_info;             ///< the server's record
};
