// @file Fixture of the dice inventory, album and dice information tests: dice rows with their prices and
// abilities, owned dice, the dice book and the layouts of the dice files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "rules/TarnelItemRecords.h"
#include "support/Q7SprWriter.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/UILayerFixture.h"

namespace itemstest {

/// One dice row: item id, its power at level 0 (ability 0; each level adds 1), priced or not, an ability that is
/// 1 at every level (0: none; 7 to 10 are special abilities) and the value of ability 1.
struct DiceRow {
    int id = 0;
    int power = 0;
    bool priced = true;
    int special = 0;
    int second = 5;
};

class DiceFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        setModifiers({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // power = ability 0
    }
    void TearDown() override {
        inventory()->ClearInven();
        user().stCharInfo.EquipDiceOwnedItemUID = 0;
        user().Gold = 0;
        UtilTablesFixture::TearDown();
    }

    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    static USERINFO& user() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI; }

    /// The item table and the dice tables hold these dice: level n has ability 0 = power + n and ability 1 =
    /// second (maximum: the level-9 values); each level's enchant costs 100 and resells for 10; priced dice sell for
    /// 1000 gold at 50 %.
    void setDice(const std::vector<DiceRow>& rows) {
        std::vector<_ITEM_INFO> items;
        std::vector<_DICE_ENCHANT_INFO> infos;
        for (const DiceRow& row : rows) {
            _ITEM_INFO item = Item(row.id, 3);
            item.currencyType = row.priced ? 5 : 1;
            item.sellPrice = 1000;
            std::snprintf(item.nameKey, sizeof(item.nameKey), "dice%d", row.id);
            std::snprintf(item.descKey, sizeof(item.descKey), "desc%d", row.id);
            std::snprintf(item.imageFileName, sizeof(item.imageFileName), "%s", "dice_icon.q7spr");
            std::snprintf(item.imageSceneName, sizeof(item.imageSceneName), "icon%d", row.id);
            items.push_back(item);
            _DICE_ENCHANT_INFO info{};
            info.diceItemUID = row.id;
            info.abilityFileId = row.id;
            for (int level = 0; level < 9; ++level) {
                info.enchantPrice[level] = 100;
                info.enchantResellPrice[level] = 10;
            }
            info.resellPriceRate = 50;
            info.resellEnchantRate = 100;
            infos.push_back(info);
            _DICE_ABILITY ability{};
            for (int level = 0; level < 10; ++level) {
                ability.ability[level][0] = row.power + level;
                ability.ability[level][1] = row.second;
                if (row.special > 0) ability.ability[level][row.special] = 1;
            }
            ASSERT_TRUE(writeRecords("Data/DiceAbility_" + std::to_string(row.id) + ".dat",
                                     std::vector<_DICE_ABILITY>{ability}));
        }
        loadItems(items);
        ASSERT_TRUE(writeRecords("Data/DiceEnchantInfo.dat", infos));
        tables->getTarnelItem()->loadDiceDatas();
        // The price lookups read the table of the full load as well.
        ASSERT_TRUE(tables->getTarnelItem()->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    }
    /// Dice book rows (item id, release order, shown flag).
    void setBook(const std::vector<_DiceBook>& rows) {
        tables->m_mapDiceBook.clear();
        for (const _DiceBook& row : rows) tables->m_mapDiceBook[row.itemInfoId] = row;
    }
    /// An owned dice at an enchant level (maximum level 9), not new.
    static cTarnelItem* own(int64_t uid, int itemId, int enchant = 0, bool locked = false, bool isNew = false) {
        stTARNEL_ITEM record{};
        record.OwnedItemUID = uid;
        record.ItemInfoUID = itemId;
        record.EnchantNum = enchant;
        record.MaxEnchantNum = 8;
        cTarnelItem* item = inventory()->AddItem(&record);
        item->setIsNew(isNew);
        item->setIsLock(locked);
        return item;
    }
    static void equip(int64_t uid) { user().stCharInfo.EquipDiceOwnedItemUID = uid; }

    static std::string text(const CCQ7UILayer* layer, const char* track) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    static bool shown(const CCQ7UILayer* layer, const char* track) {
        gfx::Node* node = layer ? layer->getControl(track) : nullptr;
        return node && node->isVisible();
    }
    static std::string scene(const CCQ7UILayer* layer, const char* track) {
        CCQ7Sprite* sprite = layer ? layer->getControlAsCCQ7Sprite(track) : nullptr;
        return sprite ? sprite->getMultiSceneName() : "<none>";
    }
    /// Frames past the 0.3 s command delay.
    static void pastDelay() { gfx::test::stepFrames(20, 0.02f); }

    /// A layout of the size whose tracks are made by their prefixes: scrolls and layers cover the layout, texts
    /// carry their given text ("name=text"), the rest are sprites or buttons at (x, 0).
    static q7spr::MultiScene& diceLayout(Q7SprWriter& w, const std::string& name, const std::vector<std::string>& tracks,
                                         int width = 300, int height = 240) {
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        m.design[0] = static_cast<float>(width);
        m.design[1] = static_cast<float>(height);
        m.track("<bound>", 4).setScript("<bound>", 0, height, width, 0);
        for (const std::string& entry : tracks) {
            const size_t equals = entry.find('=');
            const std::string track = entry.substr(0, equals);
            if (track.find("scroll>") != std::string::npos) {
                m.track(track, 4).setScript("<scroll>", 0, height, width, 0);
            } else if (track.find("layer>") != std::string::npos) {
                m.track(track, 4).setScript("", 0, height, width, 0);
            } else if (track.find("text>") != std::string::npos) {
                m.track(track, 4).setScript(equals == std::string::npos ? "<text>" : entry.substr(equals + 1), 0, 30,
                                            width, 0);
            } else {
                addSceneTrack(m, track, 0, 0, 0);
            }
        }
        return m;
    }
};

}  // namespace itemstest
