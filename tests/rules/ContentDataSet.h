// @file Test fixture: the content and skill tables as packed records, and the bytes of every file they make.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "tests/rules/ContentFamilyTables.h"

/// A small, valid set of the content tables (items, prices, boxes, roulettes, cards, dice, skins, and
/// the reward, event, shop, story and clan tables of its base ContentFamilyTables) and the skill
/// tables, held as records and turned into file bytes. Needs nothing of the test framework,
/// so fuzz seeds can be made from it too.
///
/// Usage:
///   ContentDataSet set;                   // default content
///   set.items[0].rewardSPointExp = 7;     // change a table ...
///   set.WriteTo(folder);                  // ... and write every file under the folder ("Data/...")
///   // or: for (auto& file : set.Files()) ...  (relative name, bytes)
///
/// The default content:
/// - items: cards 1001 (character 1), 1002 (character 1 again), 1003 (character 2); dice 2001 (sold
///   for gold, currency 5, base price 1000) and 2002 (currency 1); skin 3001 (fits character 1); cube
///   4001; box items 5001 (random box 0) and 5002 (random box 1); roulette item 6001 (roulette 7, rows
///   weighted 10, 0, 30); part item 7001. Social-point values: item id / 100.
/// - random boxes 0 (weights 5, 10, 15) and 1 (1, 2); one lucky-chance row for box 0 (30 normal ->
///   box 0, 70 lucky -> box 1).
/// - cards: cost table 1 (levels 1..10, cost 2 x level), growth type 100 (ability 0 from 10 to 100 at
///   level 1; ability 2 from 20 to 200 at level 3 with skill 501; skill 502 at level 5 after episode 3),
///   characters 1 and 2 of maximum level 10; three starting cards 1001, 1002, 1003.
/// - dice 2001: enchant price 100 x (level + 1), resell 10 x (level + 1), rates 50 % and 20 %, ability
///   file 1 (ability i of level l = 10 x l + i); skin 3001 with ability file 1.
/// - skills: types 1, 2, 10, 30; UIDs 501 (type 1, 10..20, grade 2, growing +5 from count 3), 502
///   (type 2, grade 3), 503 (type 10, grade 2); shop entries 1 and 2 (a part); slots unlocked at player
///   levels 1, 5, 10, 20; lucky packs 1, 2; resets 1, 2 on and 3 off; passive group 1 with (0, 5) and
///   (2, 7); hidden cards of skill type 30.
class ContentDataSet : public ContentFamilyTables {
public:
    ContentDataSet() { FillDefaults(); }

    // ---- Content tables ----
    std::vector<_ITEM_INFO> items;                               ///< "Data/ItemList.dat"
    std::map<int, std::vector<_ROULETTE_REWARD>> roulettes;      ///< "Data/RouletteProbability_<id>.dat"
    std::vector<_PRICE_TIER_INFO> priceTiers;                    ///< "Data/PriceTier.dat"
    std::vector<_BOX_TYPE_INFO> boxTypes;                        ///< "Data/BoxTypeInfo.dat"
    _RESELLING_INFO reselling{};                                 ///< "Data/Reselling.dat"
    std::map<int, std::vector<_RANDOM_BOX_INFO>> randomBoxes;    ///< "Data/RandomBoxProbability_<i>.dat"
    std::vector<LUCKYBUNUS_SELECT_INFO> luckyChance;             ///< "Data/LuckyChanceProbability.dat"
    std::vector<_LEVELUP_COST_TABLE> levelCosts;                 ///< "Data/LevelupCost.dat"
    std::vector<_CARD_GROWTH_TYPE> growth;                       ///< "Data/GrowthType.dat"
    std::vector<_CARD_ABILITY_TABLE_INFO> cardAbility;           ///< "Data/CardAbility.dat"
    std::vector<_CARD_UPGRADE_INFO> cardUpgrade;                 ///< "Data/CardUpgrade.dat"
    std::vector<CARDPACK_FIX_INFO> cardPackFix;                  ///< "Data/CardPackFix.dat"
    std::vector<CHARACTERCARD_FIX_LIST> cardFixList;             ///< "Data/CharacterCardFixList.dat"
    std::vector<_FIRST_CREATE_CARD_INFO> firstCards;             ///< "Data/FirstCreateCardInfo.dat"
    std::vector<_CHARACTER_CARD_SKIN_PROBABILITY> cardSkinProbability; ///< "Data/GetCardProbability.dat"
    std::vector<_CHARACTER_CARD_SKIN> cardSkins;                 ///< "Data/GetCardSkin.dat"
    _ABILITY_CORRECT abilityCorrect{};                           ///< "Data/AbilityCorrect.dat"
    std::vector<_DICE_ENCHANT_INFO> diceEnchant;                 ///< "Data/DiceEnchantInfo.dat"
    std::map<int, _DICE_ABILITY> diceAbility;                    ///< "Data/DiceAbility_<id>.dat"
    std::vector<_SKIN_INFO> skins;                               ///< "Data/SkinInfo.dat"
    std::map<int, _SKIN_ABILITY_INFO> skinAbility;               ///< "Data/SkinAbility_<id>.dat"

    // ---- Skill tables (client names "Data/<name>.dat", server names under "SkillData/"/"ServerData/") ----
    std::vector<SKILL_TYPE_INFO> skillTypes;                     ///< SkillTypeList
    std::vector<SKILL_UID_INFO> skillUIDs;                       ///< SkillUIDList
    std::vector<SKILL_STORE_INFO> skillStore;                    ///< SkillStoreList
    std::vector<SKILL_CARD_SKIN_PROBABILITY> skillSkinProbability; ///< GetItemProbability
    std::vector<SKILL_CARD_SKIN> skillSkins;                     ///< GetItemSkin
    std::vector<LUCKY_ITEM_PACK> luckyPacks;                     ///< GetItemLucky
    std::vector<LUCKY_ITEM_PACK_RESET> luckyResets;              ///< LuckyItem_Reset
    std::vector<SKILL_SLOT_INFO> skillSlots;                     ///< SkillSlotInfo
    REWARD_TUTORIAL_SKILL tutorialSkill{};                       ///< RewardTutorialSkill
    std::vector<SKILL_CHARACTER_PASSIVE_INFO> passiveGroups;     ///< SkillCharPassiveGroup
    std::vector<HIDDEN_CARD_GKPRO> hiddenCards;                  ///< HiddenCardGKPro

    /// An item record with an id, a type and the default social-point value (id / 100).
    static _ITEM_INFO Item(int id, int itemType) {
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        item.itemInfoUID = id;
        item.itemType = itemType;
        item.rewardSPointExp = id / 100;
        std::snprintf(item.nameKey, sizeof(item.nameKey), "item%d", id);
        return item;
    }

    /// Every file of the set: (name relative to the data root, bytes), content tables first, then the
    /// tables reached from scripts, then the skill tables.
    std::vector<std::pair<std::string, std::string>> Files() const {
        std::vector<std::pair<std::string, std::string>> files = ContentFiles();
        for (auto& file : ScriptFiles()) files.push_back(std::move(file));
        for (const auto& file : SkillFiles()) {
            files.emplace_back("Data/" + file.first + ".dat", file.second);
            files.emplace_back(ServerSkillName(file.first), file.second);
        }
        return files;
    }

    /// The content-table files of the set that the load sequence reads.
    std::vector<std::pair<std::string, std::string>> ContentFiles() const {
        std::vector<std::pair<std::string, std::string>> files = {
            {"Data/ItemList.dat", Bytes(items)},
            {"Data/PriceTier.dat", Bytes(priceTiers)},
            {"Data/FirstCreateCardInfo.dat", Bytes(firstCards)},
            {"Data/AbilityCorrect.dat", Bytes(abilityCorrect)},
            {"Data/LevelupCost.dat", Bytes(levelCosts)},
            {"Data/GrowthType.dat", Bytes(growth)},
            {"Data/CardAbility.dat", Bytes(cardAbility)},
            {"Data/GetCardProbability.dat", Bytes(cardSkinProbability)},
            {"Data/GetCardSkin.dat", Bytes(cardSkins)},
            {"Data/DiceEnchantInfo.dat", Bytes(diceEnchant)},
            {"Data/SkinInfo.dat", Bytes(skins)},
            {"Data/BoxTypeInfo.dat", Bytes(boxTypes)},
            {"Data/CardUpgrade.dat", Bytes(cardUpgrade)},
            {"Data/Reselling.dat", Bytes(reselling)},
            {"Data/CardPackFix.dat", Bytes(cardPackFix)},
            {"Data/CharacterCardFixList.dat", Bytes(cardFixList)},
            {"Data/LuckyChanceProbability.dat", Bytes(luckyChance)},
        };
        for (const auto& roulette : roulettes)
            files.emplace_back("Data/RouletteProbability_" + std::to_string(roulette.first) + ".dat",
                               Bytes(roulette.second));
        for (const auto& box : randomBoxes)
            files.emplace_back("Data/RandomBoxProbability_" + std::to_string(box.first) + ".dat", Bytes(box.second));
        for (const auto& ability : diceAbility)
            files.emplace_back("Data/DiceAbility_" + std::to_string(ability.first) + ".dat", Bytes(ability.second));
        for (const auto& ability : skinAbility)
            files.emplace_back("Data/SkinAbility_" + std::to_string(ability.first) + ".dat", Bytes(ability.second));
        for (auto& file : SequenceFiles()) files.push_back(std::move(file));
        return files;
    }

    /// The skill tables by base name ("SkillTypeList", ...), in the order the server loads them.
    std::vector<std::pair<std::string, std::string>> SkillFiles() const {
        return {
            {"SkillTypeList", Bytes(skillTypes)},       {"SkillUIDList", Bytes(skillUIDs)},
            {"SkillStoreList", Bytes(skillStore)},      {"GetItemProbability", Bytes(skillSkinProbability)},
            {"GetItemSkin", Bytes(skillSkins)},         {"GetItemLucky", Bytes(luckyPacks)},
            {"LuckyItem_Reset", Bytes(luckyResets)},    {"SkillSlotInfo", Bytes(skillSlots)},
            {"RewardTutorialSkill", Bytes(tutorialSkill)}, {"SkillCharPassiveGroup", Bytes(passiveGroups)},
            {"HiddenCardGKPro", Bytes(hiddenCards)},
        };
    }

    /// The server's file of a skill table: "SkillData/<name>_s.dat" ("ServerData/" for the hidden cards).
    static std::string ServerSkillName(const std::string& base) {
        return (base == "HiddenCardGKPro" ? "ServerData/" : "SkillData/") + base + "_s.dat";
    }

    /// Writes every file under root (folders made). False when a file cannot be written.
    bool WriteTo(const std::string& root) const {
        for (const auto& file : Files())
            if (!WriteFile(root + "/" + file.first, file.second)) return false;
        return true;
    }

    /// Writes bytes to a path, making its folder.
    static bool WriteFile(const std::string& path, const std::string& bytes) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) return false;
        const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        return std::fclose(out) == 0 && written;
    }

private:
    void FillDefaults() {
        FillItems();
        FillCards();
        FillDice();
        FillSkills();
    }

    void FillItems() {
        items.push_back(Item(1001, ITEM_TYPE_CHARACTER_CARD));
        items.back().characterType = 1;
        items.push_back(Item(1002, ITEM_TYPE_CHARACTER_CARD));
        items.back().characterType = 1;
        items.push_back(Item(1003, ITEM_TYPE_CHARACTER_CARD));
        items.back().characterType = 2;
        items.push_back(Item(2001, ITEM_TYPE_DICE));
        items.back().currencyType = 5;
        items.back().sellPrice = 1000.0;
        items.push_back(Item(2002, ITEM_TYPE_DICE));
        items.back().currencyType = 1;
        items.push_back(Item(3001, ITEM_TYPE_SKIN));
        items.push_back(Item(4001, ITEM_TYPE_CUBE));
        items.push_back(Item(5001, 10));
        items.back().randomBoxIndex = 0;
        items.push_back(Item(5002, 10));
        items.back().randomBoxIndex = 1;
        items.push_back(Item(6001, ITEM_TYPE_ROULETTE));
        items.back().rouletteId = 7;
        items.push_back(Item(7001, 5));
        items.back().partFlag = 1;
        for (int32_t weight : {10, 0, 30}) {
            _ROULETTE_REWARD row{};
            row.index = static_cast<int32_t>(roulettes[7].size() + 1);
            row.weight = weight;
            roulettes[7].push_back(row);
        }
        for (int tier : {1, 2}) {
            _PRICE_TIER_INFO row{};
            row.priceTier = tier;
            std::snprintf(row.priceText, sizeof(row.priceText), "$%d.99", tier);
            priceTiers.push_back(row);
        }
        for (int kind : {1, 2}) {
            _BOX_TYPE_INFO row{};
            row.boxKind = kind;
            std::snprintf(row.openEffect, sizeof(row.openEffect), "open_effect_%d", kind);
            boxTypes.push_back(row);
        }
        for (int kind = 0; kind < 6; ++kind) {
            reselling.basePrice[kind] = 100 * (kind + 1);
            reselling.levelPrice[kind] = 20;
        }
        for (int32_t weight : {5, 10, 15}) randomBoxes[0].push_back(_RANDOM_BOX_INFO{5100 + weight, weight, 0, 0});
        for (int32_t weight : {1, 2}) randomBoxes[1].push_back(_RANDOM_BOX_INFO{5200 + weight, weight, 0, 0});
        LUCKYBUNUS_SELECT_INFO lucky{};
        lucky.randomBoxIndex = 0;
        lucky.normalWeight = 30;
        lucky.luckyWeight = 70;
        lucky.normalRandomBoxIndex = 0;
        lucky.luckyRandomBoxIndex = 1;
        luckyChance.push_back(lucky);
    }

    void FillCards() {
        for (int level = 1; level <= 10; ++level) levelCosts.push_back(_LEVELUP_COST_TABLE{1, level, 2 * level, 0});
        _CARD_GROWTH_TYPE row{};
        row.growthTypeId = 100;
        row.openLevel = 1;
        row.abilityIndex = 0;
        row.valueOpen = 10;
        row.valueMax = 100;
        growth.push_back(row);
        row.openLevel = 3;
        row.abilityIndex = 2;
        row.valueOpen = 20;
        row.valueMax = 200;
        row.skillUID = 501;
        growth.push_back(row);
        row = _CARD_GROWTH_TYPE{};
        row.growthTypeId = 100;
        row.openLevel = 5;
        row.abilityIndex = 13;  // no ability: a skill-only row
        row.skillUID = 502;
        row.episode = 3;
        growth.push_back(row);
        for (int character : {1, 2}) {
            _CARD_ABILITY_TABLE_INFO card{};
            card.characterType = character;
            card.maxLevel = 10;
            card.growthTypeId = 100;
            card.levelCostTableId = 1;
            card.cardGrade = character + 1;
            cardAbility.push_back(card);
        }
        cardUpgrade.push_back(_CARD_UPGRADE_INFO{1, 2, 3, 4, 5, 6});
        CARDPACK_FIX_INFO pack{};
        pack.cardPackId = 1;
        pack.FixCharacterGroup = 1;
        pack.SelectCount = 2;
        cardPackFix.push_back(pack);
        for (int card : {1001, 1003}) {
            CHARACTERCARD_FIX_LIST fixed{};
            fixed.groupId = 1;
            fixed.FixCharacter = card;
            cardFixList.push_back(fixed);
        }
        for (int card : {1001, 1002, 1003}) {
            _FIRST_CREATE_CARD_INFO first{};
            first.itemInfoUID = card;
            firstCards.push_back(first);
        }
        for (int index : {1, 2}) {
            _CHARACTER_CARD_SKIN_PROBABILITY probability{};
            probability.nIndex = index;
            probability.reserved4[0] = static_cast<uint8_t>(index);
            cardSkinProbability.push_back(probability);
        }
        const int skinKeys[3][2] = {{1, 2}, {1, 2}, {2, 1}};
        for (const auto& key : skinKeys) {
            _CHARACTER_CARD_SKIN skin{};
            skin.characterType = key[0];
            skin.grade = key[1];
            cardSkins.push_back(skin);
        }
        for (int i = 0; i < kAbilityCount; ++i) abilityCorrect.factor[i] = 0.5 + i;
    }

    void FillDice() {
        _DICE_ENCHANT_INFO dice{};
        dice.diceItemUID = 2001;
        for (int level = 0; level < 9; ++level) {
            dice.enchantPrice[level] = 100 * (level + 1);
            dice.enchantResellPrice[level] = 10 * (level + 1);
        }
        dice.abilityFileId = 1;
        dice.resellPriceRate = 50;
        dice.resellEnchantRate = 20;
        diceEnchant.push_back(dice);
        _DICE_ABILITY ability{};
        for (int level = 0; level < 10; ++level)
            for (int i = 0; i < kAbilityCount; ++i) ability.ability[level][i] = 10 * level + i;
        diceAbility[1] = ability;
        _SKIN_INFO skin{};
        skin.skinItemUID = 3001;
        skin.characterType = 1;
        skin.abilityFileId = 1;
        skins.push_back(skin);
        _SKIN_ABILITY_INFO skinValues{};
        for (int i = 0; i < kAbilityCount; ++i) skinValues.ability[i] = i + 1;
        skinAbility[1] = skinValues;
    }

    static SKILL_UID_INFO SkillUID(int uid, int type, int base, int top, int grade) {
        SKILL_UID_INFO row;
        std::memset(&row, 0, sizeof(row));
        row.skillUID = uid;
        row.skillDetail[DUALSKILL_1] = SKILL_DETAIL_INFO{type, base, top};
        row.itemGrade = grade;
        row.groupIdx = -1;
        row.growSkillType = -1;
        return row;
    }

    void FillSkills() {
        for (int type : {SKILL_TYPE_WITHDRAW_DOUBLE, SKILL_TYPE_PASS_MONEY_BOOSTER, SKILL_TYPE_DICE_ACCURACY,
                         SKILL_TYPE_JACKKNIFE}) {
            SKILL_TYPE_INFO row{};
            row.skillType = type;
            std::snprintf(row.skillDescription, sizeof(row.skillDescription), "type %d", type);
            skillTypes.push_back(row);
        }
        skillUIDs.push_back(SkillUID(501, SKILL_TYPE_WITHDRAW_DOUBLE, 10, 20, 2));
        skillUIDs.back().growSkillType = GROW_SKILL_TYPE_INC;
        skillUIDs.back().growApplyTurn = 3;
        skillUIDs.back().growValue = 5;
        skillUIDs.back().ability[Ability_Kind_Dice_Gage] = 10;
        skillUIDs.back().maxAbility[Ability_Kind_Dice_Gage] = 40;
        skillUIDs.push_back(SkillUID(502, SKILL_TYPE_PASS_MONEY_BOOSTER, 5, 5, 3));
        skillUIDs.push_back(SkillUID(503, SKILL_TYPE_DICE_ACCURACY, 1, 9, 2));
        skillStore.push_back(SKILL_STORE_INFO{1, 0, 501, 1, 0, 1, 0});
        skillStore.push_back(SKILL_STORE_INFO{2, 0, 502, 1, 0, 1, 1});
        SKILL_CARD_SKIN_PROBABILITY probability{};
        probability.nIndex = 1;
        probability.cardSkinType = 1;
        skillSkinProbability.push_back(probability);
        SKILL_CARD_SKIN skin{};
        skin.cardSkinType = 1;
        skin.grade = 2;
        skin.skillUID = 501;
        skillSkins.push_back(skin);
        for (int index : {1, 2}) {
            LUCKY_ITEM_PACK pack{};
            pack.Index = index;
            pack.ElectSlotCount = index;
            luckyPacks.push_back(pack);
        }
        luckyResets.push_back(LUCKY_ITEM_PACK_RESET{1, 2, 100, 1});
        luckyResets.push_back(LUCKY_ITEM_PACK_RESET{2, 2, 200, 1});
        luckyResets.push_back(LUCKY_ITEM_PACK_RESET{3, 2, 300, 0});
        for (int level : {1, 5, 10, 20}) skillSlots.push_back(SKILL_SLOT_INFO{1, 1, level});
        tutorialSkill = REWARD_TUTORIAL_SKILL{2, 0};
        passiveGroups.push_back(SKILL_CHARACTER_PASSIVE_INFO{1, 0, 5});
        passiveGroups.push_back(SKILL_CHARACTER_PASSIVE_INFO{1, 2, 7});
        hiddenCards.push_back(HIDDEN_CARD_GKPRO{SKILL_TYPE_JACKKNIFE, PT_CARD, 5, 40});
        hiddenCards.push_back(HIDDEN_CARD_GKPRO{SKILL_TYPE_JACKKNIFE, PT_CARD, 6, 30});
        hiddenCards.push_back(HIDDEN_CARD_GKPRO{SKILL_TYPE_JACKKNIFE, PT_PERCENT, 7, 100});
    }
};
