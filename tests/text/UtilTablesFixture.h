// @file Fixture of the utility tests over the client tables: the scene fixture with a table holder, the purchase
// guidance, coloured texts and sprite files of single multi-scenes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UtilSceneFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/Q7SprWriter.h"
#include "text/StringTableFileWriter.h"

namespace utiltest {

/// A string-table entry with a colour.
struct ColouredText {
    std::string key;
    std::string text;
    gfx::Color4B colour = gfx::Color4B(1, 2, 3, 255);
};

/// The skill tables the utility tests fill directly.
class TestSkills : public cSkillManager {
public:
    using SkillManager::m_mapCardSkin;
    using SkillManager::m_mapCardSkinProbability;
    using SkillManager::m_mapCharPassiveGroup;
    using SkillManager::m_mapSkillStore;
    using SkillManager::m_mapSkillUID;

    /// A skill row with its two details and no passive group.
    SKILL_UID_INFO& add(int id, SKILL_DETAIL_INFO first, SKILL_DETAIL_INFO second = {}) {
        SKILL_UID_INFO row{};
        row.skillUID = id;
        row.skillDetail[0] = first;
        row.skillDetail[1] = second;
        row.groupIdx = -1;
        return m_mapSkillUID[id] = row;
    }
};

/// The table holder with the tables the utility tests fill directly.
class TestTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapCharacterBoard;
    using cDataFileManager::m_mapCharacterCardBg;
    using cDataFileManager::m_mapCharacterData;
    using cDataFileManager::m_mapCharacterRankBoard;
    using cDataFileManager::m_mapDialogueIcon;
    using cDataFileManager::m_mapMapInfo;
    using cDataFileManager::m_mapPackageItem;
    using cDataFileManager::m_multimapPackageItemReward;
    using cDataFileManager::m_mapNpcStatus;
    using cDataFileManager::m_mapProbabilityCount;
    using cDataFileManager::m_listFileChange;
    using cDataFileManager::m_vecFamilyEmblem;
    using cDataFileManager::m_vecFamilyEmblemList;
    using cDataFileManager::m_vecFamilyMembership;
    using cDataFileManager::m_vecFloatBanner;
    using cDataFileManager::m_vecTokenLevelSprite;
    using cDataFileManager::m_vecTutorialImagePopup;
    using cDataFileManager::m_mapDiceBook;
    using cDataFileManager::m_mapGetItemCount;
    using cDataFileManager::m_mapLuckyItemClientInfo;
    using cDataFileManager::m_pSkillMgr;
    using cDataFileManager::m_vecCommunityInfo;

    /// A character row of the type with a display order.
    void setCharacterDataForTest(int characterType, int displayOrder, int grade = 0) {
        _CharacterData row{};
        row.index = characterType;
        row.characterType = characterType;
        row.value92 = displayOrder;
        row.grade = grade;
        m_mapCharacterData[characterType] = row;
    }
};

/// UtilSceneFixture plus an emptied table holder (its managers made) that is gDataFileMan, and the call trace
/// cleared; everything purged afterwards.
class UtilTablesFixture : public UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new TestTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        gDataFileMan = tables;
        // The user's inventory reads the item rows of this holder, as after its table load.
        cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(tables->getTarnelItem());
        cCallTrace::clear();
    }
    void TearDown() override {
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->getInventory()->setTarnelItemManager(nullptr);
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        UtilSceneFixture::TearDown();
    }

    /// The string table holds exactly these entries.
    void loadColoured(const std::vector<ColouredText>& texts) {
        std::vector<fixture::FileEntry> entries;
        for (const ColouredText& text : texts) {
            fixture::FileEntry entry;
            entry.key = text.key;
            entry.text = text.text;
            entry.color = text.colour;
            entries.push_back(entry);
        }
        writeFile("Data/ADD_ALL_EX", fixture::CurrentFormat({entries}));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }

    /// A ".q7spr" file whose multi-scenes (name, bound width, bound height) each have a bounding box from (0, 0)
    /// and, when given, a "<bound>" script rectangle of half that size.
    bool writeScenes(const std::string& relative, const std::vector<std::pair<std::string, gfx::Size>>& scenes,
                     bool withBoundTrack = false) {
        Q7SprWriter w;
        w.sheet(32, 16);
        for (const auto& scene : scenes) {
            const float width = scene.second.width;
            const float height = scene.second.height;
            auto& m = w.multiScene(scene.first, 1000);
            m.bound(0, {0, 0}, {width, height});
            if (withBoundTrack)
                m.track("<bound>", 4).setScript("<bound>", 0, static_cast<int>(height / 2), static_cast<int>(width / 2), 0);
        }
        return writeSpr(relative, w);
    }

    /// "spr/image.q7spr" with the three card gauge looks (100 x 10, with their "<bound>" tracks).
    bool writeCardGaugeLooks() {
        return writeScenes("spr/image.q7spr",
                           {{"gauge_card1", {100, 10}}, {"gauge_card2", {100, 10}}, {"gauge_card3", {100, 10}}}, true);
    }
    /// Adds an icon row of a kind.
    void addIcon(int kind, int index, const std::string& scene, const std::string& nameKey = "",
                 const std::string& amountKey = "") {
        _IconInfo row{};
        row.kind = kind;
        row.index = index;
        scene.copy(row.multiSceneName, sizeof(row.multiSceneName) - 1);
        nameKey.copy(row.stringIndex, sizeof(row.stringIndex) - 1);
        amountKey.copy(row.formatIndex, sizeof(row.formatIndex) - 1);
        tables->m_mapIconInfo[kind].emplace(index, row);
    }

    /// A map-table row of the kind with its escape-island card text and scene.
    void addMapRow(int mapKind, const std::string& cardText, const std::string& cardScene) {
        _MAPINFO_DATA row{};
        row.iMapKind = mapKind;
        cardText.copy(row.strEscapeIslandCard, sizeof(row.strEscapeIslandCard) - 1);
        cardScene.copy(row.strEscapeIslandCardScanaName, sizeof(row.strEscapeIslandCardScanaName) - 1);
        tables->m_mapMapInfo[mapKind] = row;
    }

    /// Writes the packed records to the resource folder.
    template <class T>
    bool writeRecords(const std::string& relative, const std::vector<T>& rows) {
        return writeFile(relative, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
    }
    /// An item row.
    static _ITEM_INFO Item(int id, int type, int characterType = 0, int64_t value = 0) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.characterType = characterType;
        row.itemValue = value;
        return row;
    }
    /// The item table holds exactly these rows.
    void loadItems(const std::vector<_ITEM_INFO>& rows) {
        ASSERT_TRUE(writeRecords("Data/ItemList.dat", rows));
        ASSERT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
    }
    /// Adds a character type of `maxLevel` levels whose ability i grows from open[i] at level 1 to max[i] at the
    /// maximum level (abilities with 0 are left out), and reloads the card tables. Level n costs n copies and
    /// n x 100 gold.
    /// `extra` growth rows (their growth type id is set here) are added as they are.
    void addCharacter(int characterType, int maxLevel, const std::vector<std::pair<int, int>>& abilities,
                      std::vector<_CARD_GROWTH_TYPE> extra = {}) {
        const int growthId = characterType * 10;
        for (_CARD_GROWTH_TYPE& row : extra) {
            row.growthTypeId = growthId;
            m_growth.push_back(row);
        }
        for (int level = 1; level <= maxLevel; ++level)
            m_costs.push_back(_LEVELUP_COST_TABLE{growthId, level, level, level * 100});
        for (size_t i = 0; i < abilities.size(); ++i) {
            if (abilities[i].first <= 0 || abilities[i].second <= 0) continue;
            _CARD_GROWTH_TYPE row{};
            row.growthTypeId = growthId;
            row.openLevel = 1;
            row.abilityIndex = static_cast<int32_t>(i);
            row.valueOpen = abilities[i].first;
            row.valueMax = abilities[i].second;
            m_growth.push_back(row);
        }
        _CARD_ABILITY_TABLE_INFO card{};
        card.characterType = characterType;
        card.maxLevel = maxLevel;
        card.growthTypeId = growthId;
        card.levelCostTableId = growthId;
        m_cards.push_back(card);
        ASSERT_TRUE(writeRecords("Data/LevelupCost.dat", m_costs));
        ASSERT_TRUE(writeRecords("Data/GrowthType.dat", m_growth));
        ASSERT_TRUE(writeRecords("Data/CardAbility.dat", m_cards));
        ASSERT_TRUE(tables->getTarnelItem()->LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat",
                                                                "Data/CardAbility.dat"));
    }
    /// A dice item (an item row of type 3 must exist) whose level-n abilities are `byLevel(n)`; `prices`, when
    /// given, fills the row's prices and rates. Reloads the dice.
    template <class ByLevel>
    void addDice(int itemId, ByLevel byLevel, const std::function<void(_DICE_ENCHANT_INFO&)>& prices = nullptr) {
        _DICE_ENCHANT_INFO info{};
        info.diceItemUID = itemId;
        info.abilityFileId = itemId;
        if (prices) prices(info);
        m_dice.push_back(info);
        _DICE_ABILITY ability{};
        for (int level = 0; level < 10; ++level) {
            const std::vector<int> values = byLevel(level);
            for (size_t i = 0; i < values.size() && i < 13; ++i) ability.ability[level][i] = values[i];
        }
        ASSERT_TRUE(writeRecords("Data/DiceEnchantInfo.dat", m_dice));
        ASSERT_TRUE(writeRecords("Data/DiceAbility_" + std::to_string(itemId) + ".dat",
                                 std::vector<_DICE_ABILITY>{ability}));
        tables->getTarnelItem()->loadDiceDatas();
        ASSERT_TRUE(tables->getTarnelItem()->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    }
    /// A 100 x 100 target node (autoreleased).
    static gfx::Node* target() {
        gfx::Node* layer = gfx::Node::create();
        layer->setContentSize(gfx::Size(100, 100));
        return layer;
    }
    /// The costume-point modifiers of abilities 0..12.
    void setModifiers(const std::vector<int>& modifiers) {
        for (size_t i = 0; i < modifiers.size() && i < 13; ++i) tables->m_CPCalcurator[i] = modifiers[i];
    }

    TestTables* tables = nullptr;  ///< the holder (the process-wide one)

private:
    std::vector<_LEVELUP_COST_TABLE> m_costs;
    std::vector<_CARD_GROWTH_TYPE> m_growth;
    std::vector<_CARD_ABILITY_TABLE_INFO> m_cards;
    std::vector<_DICE_ENCHANT_INFO> m_dice;
};

}  // namespace utiltest
