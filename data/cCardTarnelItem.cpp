// @file One owned character card.
#include "data/cCardTarnelItem.h"

#include "core/cGlobal.h"
#include "data/cTarnelItem.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "text/cUtil.h"

namespace {

// Sizes the ability buffers here and is also the number of ints getGotAbilityLevel writes through
// the caller's pointer.
const int kAbilities = 13;

// Looked up on each call rather than kept, so a card notices when the tables appear or go; callers
// must test for null.
const TarnelItemManager* Items() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetTarnelItemManager() : nullptr;
}

/// The character type's 13 abilities at the level; all 0 without tables or a row.
void TypeAbilities(int characterType, int level, int32_t out[kAbilities]) {
    std::memset(out, 0, sizeof(int32_t) * kAbilities);
    const TarnelItemManager* items = Items();
    // Clearing again on failure keeps anything a failed lookup wrote from reaching the point
    // calculations.
    if (!items || !items->GetCharacterTypeAbilityInfo(characterType, level, out, -1))
        std::memset(out, 0, sizeof(int32_t) * kAbilities);
}

}  // namespace

const _ITEM_INFO* cCardTarnelItem::getItemInfo() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetItemInfo(m_info.nCard_ItemID) : nullptr;
}

int cCardTarnelItem::getCardCharacterType() const {
    const _ITEM_INFO* row = getItemInfo();
    return row ? row->characterType : -1;
}

bool cCardTarnelItem::isEquipped() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Compares owned uids, not item ids, so a second card of the same item is not taken for the
    // equipped one.
    return global && global->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID == m_info.OwnedItemUID;
}

std::string cCardTarnelItem::getName() const { return cTarnelItem::NameOfRow(getItemInfo()); }

std::string cCardTarnelItem::getMultiSceneName() const { return cTarnelItem::SceneNameOfRow(getItemInfo()); }

// Zeroes the row before looking it up, so the output is defined on a false return too. An empty
// card asks with character type -1.
bool cCardTarnelItem::levelCost(int level, _LEVELUP_COST_TABLE& out) const {
    std::memset(&out, 0, sizeof(out));
    const TarnelItemManager* items = Items();
    return items && items->Get_Card_Level_cost_Table(getCardCharacterType(), level, out);
}

int cCardTarnelItem::getCurrentLevelCount() const {
    _LEVELUP_COST_TABLE cost;
    return levelCost(getCardLevel(), cost) ? cost.nupgradeCount : 0;
}

// Costs are stored under the level they lead to: a level 3 card reads the row of level 4, here and
// in getNeedUpgradeGold.
int cCardTarnelItem::getNextLevelCount() const {
    _LEVELUP_COST_TABLE cost;
    return levelCost(getCardLevel() + 1, cost) ? cost.nupgradeCount : 0;
}

int cCardTarnelItem::getNeedUpgradeGold() const {
    _LEVELUP_COST_TABLE cost;
    return levelCost(getCardLevel() + 1, cost) ? cost.nupgradeGold : 0;
}

int cCardTarnelItem::getCardMaxLevel() const {
    const TarnelItemManager* items = Items();
    // An empty card stops here, so the manager is not asked about character type -1.
    if (isEmpty() || !items) return 0;
    return items->Get_Card_Max_Upgrade_Level(getCardCharacterType());
}

// The level is the caller's, not the card's own, which lets getMaxLuckyAbility ask for a level not
// reached yet.
int cCardTarnelItem::getLuckyPointToLevel(int level) const {
    int32_t values[kAbilities];
    TypeAbilities(getCardCharacterType(), level, values);
    return cUtil::GetCalcLuckyAbillity(values);
}

int cCardTarnelItem::getDiscountPointToLevel(int level) const {
    int32_t values[kAbilities];
    TypeAbilities(getCardCharacterType(), level, values);
    return cUtil::GetCalcDiscountAbillity(values);
}

void cCardTarnelItem::getGotAbilityLevel(int* out, int lowerLevel, int higherLevel) const {
    if (!out) return;
    int32_t lower[kAbilities];
    int32_t higher[kAbilities];
    TypeAbilities(getCardCharacterType(), lowerLevel, lower);
    TypeAbilities(getCardCharacterType(), higherLevel, higher);
    // Only newly unlocked abilities count, not improved ones: 0 then 5 gives 5, while 2 then 5
    // gives 0.
    for (int i = 0; i < kAbilities; ++i) out[i] = lower[i] <= 0 && higher[i] >= 1 ? higher[i] : 0;
}
