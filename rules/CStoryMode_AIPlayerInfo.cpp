// @file Building a story computer player from the story AI level and equipment tables and the item tables.
#include <cstring>
#include <string>

#include "data/cDataFileManager.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/TarnelItemManager.h"

namespace STORYMODE {

namespace {

/// Computer players sit in slots 0 to 2 (seats 1 to 3).
constexpr int kAIPlayerSlots = 3;
/// Accessory slots of a user record.
constexpr int kAccessorySlots = 4;
/// A nickname holds at most this many bytes (its field has one more for the NUL).
constexpr size_t kNickNameBytes = 64;

/// Copies at most kNickNameBytes of the text, cut before a partial UTF-8 character, NUL-terminated.
void CopyNickName(const std::string& text, char (&field)[65]) {
    size_t length = text.size() < kNickNameBytes ? text.size() : kNickNameBytes;
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, text.data(), length);
}

/// The text of the equipment record's name key (the key itself without a string table).
std::string NickName(const STORYMODE_AI_EQUIPINFO& equip, const AIPlayerTables& from) {
    const std::string key(equip.strName, strnlen(equip.strName, sizeof(equip.strName)));
    return from.nameText ? from.nameText(key.c_str()) : key;
}

/// The parameters taken from the level record; automatic selling off.
void FillParameters(const STORYMODE_AI_LEVELINFO& level, _STORYMODE_AI_INFO& info) {
    info.iAiLevel = level.nIndex;
    info.iEquipNo = level.nEquipInfoIndex;
    info.tStartMoney = level.nStartMoney;
    info.iOwnLandIndex = level.nOwnLandIndex;
    const int32_t chances[5] = {level.nBuyResort, level.nBuyArea, level.nTakeoverArea, level.nBuildArea,
                                level.nBuildLandMark};
    std::memcpy(info.iRandPer, chances, sizeof(info.iRandPer));
    info.iTour = level.nWorldTourDest;
    info.bOlympicAutoSelect = level.nOlympicAuto != 0;
    info.bChanceCardStore = level.bStoreChanceCard != 0;
    info.bEscapeIsland = level.bEscapeIsland != 0;
    info.iLoanCount = level.nLoanCount;
    info.iDumbAssKind = level.dumbass_kind;
    info.iDumbAssStartTurn = level.dumbass_startturn;
    info.iDumbAssPeriod = level.dumbass_duration_turn;
    info.iDumbAssStep = level.dumbass_turn;
    info.iDumbAssBasePer = level.dumbass_beginpersent;
    info.iDumbAssAddPer = level.dumbass_persent;
    info.iAutoSellFlag = 0;
    info.iAutoSellPer = 0;
}

/// The equipped card and dice with their abilities, and the accessories, filled slots first.
void FillEquipment(const STORYMODE_AI_EQUIPINFO& equip, const _ITEM_INFO& card, const TarnelItemManager& items,
                   int slot, USERINFO& user) {
    stCHARINFO& character = user.stCharInfo;
    character.itemInfoUID = equip.nCardNum;
    character.nUpgradeLevel = equip.nCardLevelInfo;
    int abilities[kAbilityCount];
    if (items.GetCharacterTypeAbilityInfo(card.characterType, equip.nCardLevelInfo, abilities, -1))
        std::memcpy(character.Ability, abilities, sizeof(character.Ability));
    if (equip.nDiceInfo > 0) {
        character.EquipDiceItemInfoUID = equip.nDiceInfo;
        character.EquipDiceEnchantNum = equip.nDiceInhancement;
        if (items.GetDiceAbilityInfo(equip.nDiceInfo, equip.nDiceInhancement, abilities))
            std::memcpy(character.EnchantAbility, abilities, sizeof(character.EnchantAbility));
    }
    const int32_t accessories[kAccessorySlots][2] = {{equip.nMagicItem1_Info, equip.nMagicItem1_Inhancement},
                                                     {equip.nMagicItem2_Info, equip.nMagicItem2_Inhancement},
                                                     {equip.nMagicItem3_Info, equip.nMagicItem3_Inhancement},
                                                     {equip.nMagicItem4_Info, equip.nMagicItem4_Inhancement}};
    int filled = 0;
    for (int i = 0; i < kAccessorySlots; ++i) {
        if (accessories[i][0] <= 0) continue;
        OWNED_SKILL_INFO& owned = user.skillSlotinfo[filled++];
        owned.ownedSkillUID = (slot + 1) * 10 + i + 1;  // unique per computer player and accessory slot
        owned.SkillUID = accessories[i][0];
        owned.enchantNum = accessories[i][1];
    }
    user.activeSlotNum = filled;
}

}  // namespace

bool InitAIPlayerUserInfo(const AIPlayerTables& from, int aiLevel, int slot, _STORYMODE_AI_INFO* out) {
    if (out == nullptr || slot < 0 || slot >= kAIPlayerSlots || from.tables == nullptr || from.items == nullptr)
        return false;
    const STORYMODE_AI_LEVELINFO* level = from.tables->GetStoryModeAIlevelInfo(aiLevel);
    if (level == nullptr) return false;
    const STORYMODE_AI_EQUIPINFO* equip = from.tables->GetStoryModeAIEquipInfo(level->nEquipInfoIndex);
    if (equip == nullptr) return false;
    const _ITEM_INFO* card = from.items->GetItemInfo(equip->nCardNum);
    if (card == nullptr) return false;

    std::memset(out, 0, sizeof(*out));
    FillParameters(*level, *out);
    USERINFO& user = out->stUserInfo;
    user.userUID = AI_PLAYER_USER_UID_BASE - slot;
    std::strcpy(user.snsUID, "AIPLAYER");
    const std::string name = NickName(*equip, from);
    CopyNickName(name, user.NickName);
    CopyNickName(name, user.snsNickName);
    FillEquipment(*equip, *card, *from.items, slot, user);
    return true;
}

}  // namespace STORYMODE
