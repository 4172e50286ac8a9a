// @file Fixture of the character collection tests: collection rows, their cards, a case with ten token places and
// its glass animations, and the character screens of "spr/achievements.q7spr".
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"

namespace collectiontest {

/// The skill tables the character tests fill directly.
class FixtureSkills : public cSkillManager {
public:
    using SkillManager::m_mapSkillUID;
};

/// Group g (1 to 7) has g cards with the item ids g * 100 + 1 ...; its case is "frame" of "spr/glass.q7spr" with
/// the places "<layer>token1" to "<layer>token10", the glass layers and "glass1_*" / "glass2_*" animations of 1 s.
/// Group g's skill 900 + g gives at level 0 luck 2 (ability 0), discount 3 (ability 2) and 1 of the other-effect
/// abilities 4 to 3 + g (abilities 0, 1 are luck, 2, 3 discount, the rest other effects). Cards are owned only when
/// a test adds them (`own`). The item and skill tables are the table holder's, shared with the inventory.
class CharacterCollectionFixture : public CollectionFixture {
protected:
    static constexpr int kGroups = 7;

    void SetUp() override {
        CollectionFixture::SetUp();
        writeCharacterScreens();
        loadCharacterTables();
    }
    void TearDown() override {
        if (cInventory* inventory = global()->getInventory()) {
            inventory->setTarnelItemManager(nullptr);
            inventory->setSkillManager(nullptr);
        }
        CollectionFixture::TearDown();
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

    cTarnelItemManager* items = nullptr;  ///< the item tables (the table holder's)

private:
    void loadCharacterTables() {
        cDataFileManager* holder = cSingleton<cDataFileManager>::sharedClass();
        auto* skills = new FixtureSkills();
        holder->setSkillItem(skills);
        std::string modifiers;
        for (int kind = 0; kind < 13; ++kind) {
            const int32_t modifier = kind < 2 ? 0 : (kind < 4 ? 1 : 2);
            modifiers.append(reinterpret_cast<const char*>(&modifier), sizeof(modifier));
        }
        ASSERT_TRUE(writeFile("Data/CostumePointCalc.dat", modifiers));
        ASSERT_TRUE(holder->LoadCostumePointCalcData("Data/CostumePointCalc.dat"));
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
            sub.nSkillUID = 900 + group;
            SKILL_UID_INFO skill{};
            skill.skillUID = 900 + group;
            skill.groupIdx = -1;
            skill.MaxEnchantNum = 5;
            skill.ability[0] = 2;
            skill.ability[2] = 3;
            for (int kind = 4; kind <= 3 + group && kind < 13; ++kind) skill.ability[kind] = 1;
            for (int kind = 0; kind < 13; ++kind) skill.maxAbility[kind] = skill.ability[kind] * 5;
            skills->m_mapSkillUID[skill.skillUID] = skill;
            for (int slot = 0; slot < group && slot < 6; ++slot) {
                sub.charStockId[slot] = Card(group, slot);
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
        ASSERT_TRUE(holder->LoadCharaterCollection("Data/CharacterCollectionBase.dat"));
        items = new cTarnelItemManager();
        holder->setTarnelItem(items);
        ASSERT_TRUE(items->LoadCharacterCollectionSub("Data/CharacterCollectionSub.dat"));
        ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
        if (!global()->getInventory()) global()->setInventory(new cInventory());
        global()->getInventory()->setTarnelItemManager(items);
        global()->getInventory()->setSkillManager(skills);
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
