// @file Client helpers of the player skills.
#include "text/SkillClientHelpers.h"

#include <vector>

#include "core/cGlobal.h"
#include "data/UserBuffInfo.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/SkillRecords.h"
#include "text/cStringTable.h"

void GetAbilityEffectString(Q7String& text, int kind) {
    const char* key = nullptr;
    switch (kind) {
    case 0: key = "s6322"; break;
    case 1: key = "s6320"; break;
    case 2: key = "s6323"; break;
    case 3: key = "s6321"; break;
    case 4: key = "s6324"; break;
    case 5: key = "s6319"; break;
    case 6: key = "s6325"; break;
    case 11: key = "s6326"; break;
    default: return;  // 7 to 10, 12 and others announce nothing
    }
    if (gStrTable) text = gStrTable->getText(key);
}

bool GetUserBuffInfo(UserBuffInfo& buffs) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    if (!inventory) return false;
    cCardTarnelItem* card = inventory->GetCardItem(gGlobal->GetMyPlayerInfo()->getEquipCardUID());
    if (!card) return false;
    const _ITEM_INFO* item = inventory->GetItemInfo(card->getItemId());
    if (!item) return false;

    int abilities[Max_Ability_Kind] = {};
    if (const cTarnelItemManager* items = inventory->getTarnelItemManager())
        items->GetCharacterTypeAbilityInfo(item->characterType, card->GetHaveItem()->nUpgradeLevel, abilities, -1);
    for (int id : {7, 8, 9, 10, 12}) buffs.AddBuffInfo(id, abilities[id]);

    std::vector<BuffInfo> slots;
    gGlobal->GetBuffInfo(slots);
    for (const BuffInfo& buff : slots) buffs.AddBuffInfo(buff);
    return buffs.HaveBuff();
}
