// @file One owned skill item.
#include "data/cSkillItem.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"

namespace {

// Null while there is no global state, so callers test the result before they go on to its
// managers.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

/// The level-cost row of a table and level; false while the tables are missing.
bool LevelCost(int table, int level, _LEVELUP_COST_TABLE& out) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    // Zeroed before the lookup, so the row holds defined bytes even when the tables are missing
    // and nothing fills it.
    std::memset(&out, 0, sizeof(out));
    return items && items->Get_Level_cost_Table(table, level, out);
}

}  // namespace

cSkillItem::cSkillItem() { std::memset(&m_info, 0, sizeof(m_info)); }

void cSkillItem::SetSkillItem(const OWNED_SKILL_INFO* info) {
    if (info) std::memcpy(&m_info, info, sizeof(m_info));
}

// Looks the row up on each call and keeps no pointer, because the row belongs to the inventory's
// skill manager and stays valid only until its next Clear or load.
const SKILL_UID_INFO* cSkillItem::getSkillInfo() const {
    cInventory* inventory = Inventory();
    const cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(m_info.SkillUID) : nullptr;
}

bool cSkillItem::isEquipped() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return false;
    const USERINFO& user = global->GetMyPlayerInfo()->UI;
    // Compares owned uids, not skill ids, so another copy of the same skill with its own uid does
    // not count as equipped.
    for (const OWNED_SKILL_INFO& slot : user.skillSlotinfo)
        if (slot.ownedSkillUID == m_info.ownedSkillUID) return true;
    return false;
}

bool cSkillItem::isMaxEnchant() const {
    const SKILL_UID_INFO* row = getSkillInfo();
    // With a MaxEnchantNum of 5, an enchantNum of 5 or 6 gives true and 4 gives false.
    return row && m_info.enchantNum >= row->MaxEnchantNum;
}

int cSkillItem::getUpgradeTableIdx() const {
    const SKILL_UID_INFO* row = getSkillInfo();
    return row ? row->nUpgradeTableIdx : 0;
}

int cSkillItem::getCurrentLevelCount() const {
    _LEVELUP_COST_TABLE cost;
    return LevelCost(getUpgradeTableIdx(), m_info.enchantNum, cost) ? cost.nupgradeCount : 0;
}

int cSkillItem::getNextLevelCount() const {
    _LEVELUP_COST_TABLE cost;
    // An item at enchantNum 3 asks for the row of level 4. A missing row also gives 0, so 0 alone
    // does not mean that the next level costs nothing.
    return LevelCost(getUpgradeTableIdx(), m_info.enchantNum + 1, cost) ? cost.nupgradeCount : 0;
}

int cSkillItem::getNeedUpgradeGold() const {
    _LEVELUP_COST_TABLE cost;
    return LevelCost(getUpgradeTableIdx(), m_info.enchantNum + 1, cost) ? cost.nupgradeGold : 0;
}

bool cSkillItem::isLock() const { return cLockManager::sharedClass()->IsSkillItemLock(m_info.ownedSkillUID); }
