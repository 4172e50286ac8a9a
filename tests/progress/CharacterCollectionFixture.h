// @file Fixture of the character collection tests: collection rows, their cards, a case with ten token places and
// its glass animations, and the character screens of "spr/achievements.q7spr".
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"

namespace collectiontest {

/// Group g (1 to 7) has g cards with the item ids g * 100 + 1 ...; its case is "frame" of "spr/glass.q7spr" with
/// the places "<layer>token1" to "<layer>token10", the glass layers and "glass1_*" / "glass2_*" animations of 1 s.
/// Cards are owned only when a test adds them (`own`).
class CharacterCollectionFixture : public CollectionFixture {
protected:
    static constexpr int kGroups = 7;

    void SetUp() override {
        CollectionFixture::SetUp();
        writeCharacterScreens();
        loadCharacterTables();
    }
    void TearDown() override {
        if (cInventory* inventory = global()->getInventory()) inventory->setTarnelItemManager(nullptr);
        CollectionFixture::TearDown();
        items.reset();
    }

    static int Card(int group, int slot) { return group * 100 + 1 + slot; }
    /// The player owns the card at the level.
    void own(int card, int level) {
        global()->getInventory()->AddCardItem(new cCardTarnelItem(card * 10, card, level));
    }
    /// Stores the collection with the cards set and levels the buffs.
    void store(int group, const std::vector<int>& cards, int buff = 0) {
        stCharacterCollection record;
        record.groupIndex = group;
        for (size_t i = 0; i < cards.size() && i < 6; ++i) record.charStockId[i] = cards[i];
        record.buffOnOff = buff;
        global()->insertCharacterCollectionInfo(record);
        global()->initBuffLv();
        global()->calculateBuffLv(false);
    }
    /// Owns and sets every card of the group at the level.
    void complete(int group, int level) {
        std::vector<int> cards;
        for (int slot = 0; slot < group && slot < 6; ++slot) {
            own(Card(group, slot), level);
            cards.push_back(Card(group, slot));
        }
        store(group, cards);
    }

    std::unique_ptr<cTarnelItemManager> items;  ///< the item tables of the character tests

private:
    void loadCharacterTables() {
        std::string bases, subs;
        std::vector<_ITEM_INFO> cards;
        for (int group = 1; group <= kGroups; ++group) {
            _stCharacterCollectionBase base{};
            base.nGroupIndex = group;
            base.nOnOff = 1;
            base.nOutput = group;
            std::strncpy(base.TitileString, ("ctl" + std::to_string(group)).c_str(), sizeof(base.TitileString));
            std::strncpy(base.FrameSprName, "spr/glass.q7spr", sizeof(base.FrameSprName));
            std::strncpy(base.FrameMultiSceneName, "frame", sizeof(base.FrameMultiSceneName));
            std::strncpy(base.EffectSprName, "spr/glass.q7spr", sizeof(base.EffectSprName));
            std::strncpy(base.EffectMultiSceneLevel, "eft_level", sizeof(base.EffectMultiSceneLevel));
            std::strncpy(base.EffectMultiSceneDisplay, "eft_display", sizeof(base.EffectMultiSceneDisplay));
            std::strncpy(base.EffectMultiSceneGetCharacter, "eft_get", sizeof(base.EffectMultiSceneGetCharacter));
            bases.append(reinterpret_cast<const char*>(&base), sizeof(base));
            _CHARACTER_COLLECTION_DATA sub{};
            sub.nId = group;
            for (int slot = 0; slot < group && slot < 6; ++slot) {
                sub.values[slot] = Card(group, slot);
                _ITEM_INFO row{};
                row.itemInfoUID = Card(group, slot);
                row.itemType = 2;
                row.characterType = 1;
                std::strncpy(row.nameKey, ("nm" + std::to_string(Card(group, slot))).c_str(), sizeof(row.nameKey));
                cards.push_back(row);
            }
            subs.append(reinterpret_cast<const char*>(&sub), sizeof(sub));
        }
        std::string list(reinterpret_cast<const char*>(cards.data()), cards.size() * sizeof(_ITEM_INFO));
        ASSERT_TRUE(writeFile("Data/CharacterCollectionBase.dat", bases));
        ASSERT_TRUE(writeFile("Data/CharacterCollectionSub.dat", subs));
        ASSERT_TRUE(writeFile("Data/ItemList.dat", list));
        ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadCharaterCollection("Data/CharacterCollectionBase.dat"));
        items.reset(new cTarnelItemManager());
        ASSERT_TRUE(items->LoadCharacterCollectionSub("Data/CharacterCollectionSub.dat"));
        ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
        if (!global()->getInventory()) global()->setInventory(new cInventory());
        global()->getInventory()->setTarnelItemManager(items.get());
    }

    void writeCharacterScreens() {
        Q7SprWriter g;
        g.sheet(32, 16);
        g.scene("pic", 500).cell(-30, -30, 30, 30, -1, 0).bound(0, {-30, -30}, {30, 30});
        auto& frame = g.multiScene("frame", 1000);
        frame.bound(0, {0, 0}, {600, 400});
        for (int i = 1; i <= 10; ++i) Layer(frame, "<layer>token" + std::to_string(i), 50 * i, 200, 50 * i + 40, 160);
        Layer(frame, "<layer>eft_glass_f", 0, 400, 600, 0);
        Layer(frame, "<layer>eft_glass_b", 0, 400, 600, 0);
        std::vector<std::string> scenes = {"eft_level", "eft_get", "eft_front_headlight_idle"};
        for (const char* variant : {"glass1_", "glass2_"})
            for (const char* part : {"front_idle", "back_idle", "front_start", "back_start", "front_lv_up", "back_lv_up",
                                     "front_max_up", "back_max_up"})
                scenes.push_back(std::string(variant) + part);
        for (const std::string& name : scenes) {
            auto& effect = g.multiScene(name, 1000);
            effect.bound(0, {0, 0}, {20, 20});
            SceneTrack(effect, "<scene>x");
        }
        auto& display = g.multiScene("eft_display", 1500);
        display.bound(0, {0, 0}, {20, 20});
        Layer(display, "<_layer>token", 0, 20, 20, 0);
        ASSERT_TRUE(writeSpr("spr/glass.q7spr", g));
    }
};

}  // namespace collectiontest
