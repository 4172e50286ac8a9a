// @file The global state's applied skills of a seat, its damage parts on the boss board and the skill-store
// lookups.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/IDamageValueServices.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "rules/CRgnInfo.h"
#include "rules/SkillRecords.h"
#include "text/AbilityValues.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

/// The seat's player record; null for a seat outside 0..3 or an empty seat.
cPlayer* SeatPlayer(int seat) {
    if (seat < 0 || seat > 3) return nullptr;
    cPlayer* player = cRoom::sharedClass()->GetPlayerInfo(seat);
    return player && player->getUserUid() > 0 ? player : nullptr;
}

/// The largest value above 0 of the two effects of a skill whose type is effectType, by value(effect index).
template <class Value>
int StrongestEffect(const SKILL_UID_INFO* skill, int effectType, Value value) {
    // Starting from 0 means that no skill, no matching effect and negative values all give 0.
    int best = 0;
    if (!skill) return best;
    // Both effects may have the wanted type; the larger counts and they are not added. The value
    // function is called just for matching effects.
    for (int n = 0; n < DUALSKILL_MAXCOUNT; ++n)
        if (skill->skillDetail[n].skillType == effectType) best = std::max(best, value(n));
    return best;
}

/// Board block kind of the carrot blocks.
const int kPosTypeCarrot = 16;

std::string Text(const char* key, size_t size) {
    // The key may fill its whole field without a terminating zero, so its length is bounded by the
    // field size before it is copied.
    const std::string bounded(key, strnlen(key, size));
    if (bounded.empty()) return std::string();
    return cStringTable::sharedClass()->getText(bounded.c_str());
}

}  // namespace

// --- applied skills ---

int cGlobal::GetApplySkill(int effectType, int seat) {
    // Gives the strongest single value among the card's open skills and the accessories, not their
    // sum: 5 from the card and 8 from an accessory give 8. Without an inventory or a player in the
    // seat it is 0.
    if (!m_Inventory) return 0;
    cPlayer* player = SeatPlayer(seat);
    if (!player) return 0;
    int best = 0;
    // The card's skills: its level and story skills that are open.
    const TarnelItemManager* items = GetTarnelItemManager();
    const _ITEM_INFO* card = items ? items->GetItemInfo(player->UI.stCharInfo.itemInfoUID) : nullptr;
    // Without a card row the ability list is asked for with -1, and the accessories further down
    // still count.
    const int abilityId = card ? card->characterType : -1;
    const int cardLevel = player->UI.stCharInfo.nUpgradeLevel;
    std::vector<_stCharSpecialAbility> abilities;
    cUtil::getCharacterSpecialAbilityList(cardLevel, abilityId, abilities,
                                          player->UI.stCharInfo.nEquipCardQuestCheck == 1 ? 3 : 2, false);
    for (const _stCharSpecialAbility& ability : abilities) {
        // For these two ability types abilityValue is used as a skill id; other types are skipped,
        // as are abilities that are not open yet.
        if ((ability.abilityType != 13 && ability.abilityType != 14) || !ability.isOpen) continue;
        const int skillId = ability.abilityValue;
        // The value depends on the level at which the ability opens and on the card's level. The
        // lambda runs inside this call, so capturing the loop's variables by reference is fine.
        best = std::max(best, StrongestEffect(m_Inventory->GetSkillInfo(skillId), effectType, [&](int n) {
                            return cUtil::getCharacterSkillValue(abilityId, ability.nOpenLevel, cardLevel, skillId, n,
                                                                 false);
                        }));
    }
    // Accessories.
    for (const OWNED_SKILL_INFO& slot : player->UI.skillSlotinfo) {
        if (slot.SkillUID <= 0) continue;
        best = std::max(best, StrongestEffect(m_Inventory->GetSkillInfo(slot.SkillUID), effectType, [&](int n) {
                            // An accessory's value follows the slot's enchant number, not the card
                            // level.
                            return GetSkillValue(slot.SkillUID, slot.enchantNum, n);
                        }));
    }
    return best;
}

// --- boss damage ---

int cGlobal::GetDemageValue(int kind, int seat) {
    CRgnInfo* rules = getRgnInfoWithMode();
    cPlayer* player = SeatPlayer(seat);
    // Limiting the kind to 1..5 here means that the default case below handles kind 5 alone.
    if (!rules || !player || kind < 1 || kind > 5) return 0;
    // A key without a row in the attack table adds 0 instead of failing.
    auto attack = [rules](int type, int key) {
        const USER_ATT* row = rules->GetUserAtt(type, key);
        return row ? row->iAttack : 0;
    };
    const TarnelItemManager* items = GetTarnelItemManager();
    const _ITEM_INFO* card = items ? items->GetItemInfo(player->UI.stCharInfo.itemInfoUID) : nullptr;
    const int serverSeat = cRoom::sharedClass()->GetServPNum_ByPN(seat);
    switch (kind) {
        case 1: {
            // A non-null card implies non-null items, because the card was looked up through it;
            // keep that link when changing this.
            const _CARD_ABILITY_TABLE_INFO* ability = card ? items->Get_card_Ability_info(card->characterType) : nullptr;
            const int key = ability ? ability->cardGrade : 0;
            const int skill = GetApplySkill(41, seat);
            // The skill adds its value once per grade on top of the table row: a row attack of
            // 100, grade 3 and skill 5 give 115.
            return attack(1, key) + (skill > 0 ? skill * key : 0);
        }
        case 2:
            return attack(2, card ? player->UI.stCharInfo.nUpgradeLevel : 0);
        // Works like kind 1, with the adventure level as both the table key and the skill's
        // multiplier.
        case 3: {
            const int key = DamageValueServices().GetAdventureLevel(seat);
            const int skill = GetApplySkill(40, seat);
            return attack(3, key) + (skill > 0 ? skill * key : 0);
        }
        case 4: {
            int key = 0;
            IDamageValueServices& game = DamageValueServices();
            const stMapRgnInfo* board = game.GetMapRgnInfo();
            // Without a board the loop does not run and the key stays 0. The index stays below
            // both the board's block number and the count of block views, whichever is smaller.
            for (int block = 0; board && block < board->iBlockNum && block < game.GetBlockViewCount(); ++block) {
                if (game.IsOlympicBlockOf(block, serverSeat)) ++key;
            }
            const int skill = GetApplySkill(42, seat);
            int value = attack(4, key) + (skill > 0 ? skill * key : 0);
            // The buff array is indexed by the server's seat number, which can differ from the
            // local seat. The range test keeps a number outside 0..3 from reading past the array.
            if (m_RoomInfoAdventure && serverSeat >= 0 && serverSeat <= 3) value += m_RoomInfoAdventure->buffAttack[serverSeat];
            return value;
        }
        // Kind 5 has no table row: the skill value is itself the damage.
        default: {
            const int skill = GetApplySkill(44, seat);
            return skill > 0 ? skill : 0;
        }
    }
}

// For an empty seat the five kinds each give 0, so only the carrot part can remain.
int cGlobal::GetTotalDemageValue(int seat) {
    int total = 0;
    for (int kind = 1; kind <= 5; ++kind) total += GetDemageValue(kind, seat);
    return total + GetDamageValuebyCarrot(seat);
}

int cGlobal::GetDamageValuebyCarrot(int seat) {
    IDamageValueServices& game = DamageValueServices();
    const stMapRgnInfo* board = game.GetMapRgnInfo();
    if (!board) return 0;
    const int serverSeat = cRoom::sharedClass()->GetServPNum_ByPN(seat);
    int count = 0;
    for (int block = 0; block < board->iBlockNum && block < game.GetBlockViewCount(); ++block) {
        if (board->GetPosType(block) == kPosTypeCarrot && game.IsTowerOfTeam(block, serverSeat)) ++count;
    }
    // The option id encodes the count, so the option is the bonus for the whole number of blocks,
    // not per block: one block reads option 115, three read 117. With no blocks nothing is looked
    // up.
    return count > 0 ? static_cast<int>(GetOptionData(0, 114 + count)) : 0;
}

// --- the skill store ---

std::string cGlobal::GetSkillNameFromSkillStoreList(int storeIndex) {
    cSkillManager* skills = m_Inventory ? m_Inventory->getSkillManager() : nullptr;
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeIndex) : nullptr;
    cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    if (!store || !tables) return std::string();
    stLUCKY_ITEM_CLIENT_INFO client{};
    // The client row's name comes first. If there is no row, or its name is empty, the name of the
    // icon for the store's probability index is used instead.
    if (tables->GetLuckyItemClientInfo(store->skillUID, &client) && client.name[0] != 0)
        return Text(client.name, sizeof(client.name));
    if (const _IconInfo* icon = tables->GetIconInfo(1, store->probabilityIndex))
        return Text(icon->stringIndex, sizeof(icon->stringIndex));
    return std::string();
}

// Returns the first matching row of the shop category. With firstWhenMissing set, a miss gives the
// category's first row, so the result may belong to another store index.
const _ITEM_INFO* cGlobal::getItemInfoForSkillStoreIndex(int storeIndex, bool firstWhenMissing) {
    if (!m_Inventory) return nullptr;
    cInventory::ItemRows rows;
    m_Inventory->getShopListByCategory(14, rows, false);
    for (const _ITEM_INFO* row : rows)
        if (row && row->skillStoreIndex == storeIndex) return row;
    return firstWhenMissing && !rows.empty() ? rows.front() : nullptr;
}

int cGlobal::getItemInfoUIDForSkillStoreIndex(int storeIndex) {
    // Passes false so that a miss yields -1 and not the uid of an unrelated first row.
    const _ITEM_INFO* row = getItemInfoForSkillStoreIndex(storeIndex, false);
    return row ? row->itemInfoUID : -1;
}

const SKILL_UID_INFO* cGlobal::getSkillInfo(int skillUid) { return m_Inventory ? m_Inventory->GetSkillInfo(skillUid) : nullptr; }

const SKILL_STORE_INFO* cGlobal::getSkillStoreInfo(int storeIndex) {
    return m_Inventory ? m_Inventory->getSkillStoreInfo(storeIndex) : nullptr;
}

cSkillItem* cGlobal::getSkillItem(int64_t ownedUid) { return m_Inventory ? m_Inventory->GetSkillItem(ownedUid) : nullptr; }

int cGlobal::checkMagicBeanState_EASE() { return m_Inventory ? m_Inventory->checkMagicBeanState() : 0; }
