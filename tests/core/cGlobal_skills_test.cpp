// @file Tests of the global state's applied skills, boss-board damage parts and skill-store lookups, over a
// running game's board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "ingame/GameFlowFixture.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/CRgnInfo.h"
#include "rules/SkillRecords.h"
#include "text/UtilTablesFixture.h"

namespace {

class SkillTables : public cSkillManager {
public:
    using cSkillManager::m_mapSkillStore;
    using cSkillManager::m_mapSkillUID;
};

class ItemTables : public cTarnelItemManager {
public:
    using cTarnelItemManager::m_mapCardAbility;
    using cTarnelItemManager::m_mapItemInfo;
};

/// The game-flow board (client seat 0 is server seat 2) with skill and item tables in memory: card item 70 of
/// character type 7 (card grade 2), accessory skills 500 (effect 41 in its second place) and 501 (effect 41).
class GlobalSkillsTest : public ingame_test::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
        addSkill(500, 0, 0, 41, 10, 20, 2);  // 10 .. 20 over 2 levels
        addSkill(501, 41, 4, 0, 0, 0, 1);
        addSkill(502, 42, 3, 44, 6, 6, 1);
        global->getInventory()->setSkillManager(&skills);
        _ITEM_INFO card{};
        card.itemInfoUID = 70;
        card.characterType = 7;
        items.m_mapItemInfo[70] = card;
        _CARD_ABILITY_TABLE_INFO ability{};
        ability.characterType = 7;
        ability.cardGrade = 2;
        items.m_mapCardAbility[7] = ability;
        global->getInventory()->setTarnelItemManager(&items);
    }
    void TearDown() override {
        global->getInventory()->setGlobalDataManager(nullptr);
        global->getInventory()->setSkillManager(nullptr);
        global->getInventory()->setTarnelItemManager(nullptr);
        GameFlowFixture::TearDown();
    }
    void addSkill(int uid, int type0, int value0, int type1, int low1, int high1, int maxLevel) {
        SKILL_UID_INFO skill{};
        skill.skillUID = uid;
        skill.skillDetail[0] = SKILL_DETAIL_INFO{type0, value0, value0};
        skill.skillDetail[1] = SKILL_DETAIL_INFO{type1, low1, high1};
        skill.MaxEnchantNum = maxLevel;
        skills.m_mapSkillUID[uid] = skill;
    }
    /// Client seat 1's card and accessory slots.
    void equip(int cardItem, int cardLevel, std::vector<std::pair<int, int>> accessories) {
        cPlayer* player = cRoom::sharedClass()->GetPlayerInfo(1);
        player->UI.stCharInfo.itemInfoUID = cardItem;
        player->UI.stCharInfo.nUpgradeLevel = cardLevel;
        for (size_t i = 0; i < 4; ++i) {
            player->UI.skillSlotinfo[i] = OWNED_SKILL_INFO{};
            if (i < accessories.size()) {
                player->UI.skillSlotinfo[i].SkillUID = accessories[i].first;
                player->UI.skillSlotinfo[i].enchantNum = accessories[i].second;
            }
        }
    }
    /// Reloads the rules tables with extra attack rows (kind, key, attack).
    void addAttacks(const std::vector<USER_ATT>& rows) {
        for (const USER_ATT& row : rows) files->userAtt.push_back(row);
        files->Write();
        auto* tables = new CRgnInfo();
        tables->SetGlobalDataManager(&balance);
        ASSERT_TRUE(tables->Load(files->OnlineFiles()).empty());
        global->setRgnInfo(tables);
    }
    stSTRUCT_INFO owned(int serverSeat) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = serverSeat;
        return record;
    }

    cGlobal* global = nullptr;
    SkillTables skills;
    ItemTables items;
};

TEST_F(GlobalSkillsTest, AppliedSkillIsTheStrongestAccessoryEffectOfTheType) {
    equip(70, 3, {{500, 1}, {501, 0}});
    EXPECT_EQ(15, global->GetApplySkill(41, 1));  // 10 + trunc(10 / 2 x 1) beats 4
    equip(70, 3, {{500, 0}, {501, 0}});
    EXPECT_EQ(10, global->GetApplySkill(41, 1));
    EXPECT_EQ(0, global->GetApplySkill(40, 1));
    EXPECT_EQ(0, global->GetApplySkill(41, 4));
    EXPECT_EQ(0, global->GetApplySkill(41, -1));
    int value = 3, count = 4;
    global->GetApplySPlusSkill(41, 1, value, count);
    EXPECT_EQ(3, value);
    EXPECT_EQ(4, count);
}

/// Card tables loaded by the utility fixture: card item 50001 of character type 5 (top level 10) with a level
/// skill 701 opening at 2, a story skill 702 (episode 7) opening at 3 and a level skill 703 opening at 8; the
/// accessory skill 801 (20 .. 40 over 10 levels). Every skill carries effect 41.
class GlobalCardSkillsTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        skills = new utiltest::TestSkills();
        tables->m_pSkillMgr.reset(skills);
        global = cSingleton<cGlobal>::sharedClass();
        global->getInventory()->setSkillManager(skills);
        addCharacter(5, 10, {{1, 1}}, {Growth(2, 701), Growth(3, 702, 7), Growth(8, 703)});
        loadItems({Item(50001, 2, 5)});
        skills->add(701, {41, 10, 50});             // open at 2, card level 6: 10 + trunc(40 / 8 x 4)
        skills->add(702, {3, 1, 1}, {41, 60, 60});  // the effect in its second place
        skills->add(703, {41, 90, 90});
        skills->add(801, {41, 20, 40}).MaxEnchantNum = 10;
        info.userUID = 77;
        info.stCharInfo.itemInfoUID = 50001;
        info.stCharInfo.nUpgradeLevel = 6;
        info.skillSlotinfo[1].SkillUID = 801;
        info.skillSlotinfo[1].enchantNum = 4;  // 20 + trunc(20 / 10 x 4)
    }
    void TearDown() override {
        cSingleton<cRoom>::sharedClass()->ClearPlayerInfo(false);
        global->getInventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }
    static _CARD_GROWTH_TYPE Growth(int openLevel, int skill, int episode = 0) {
        _CARD_GROWTH_TYPE row{};
        row.openLevel = openLevel;
        row.skillUID = skill;
        row.episode = episode;
        return row;
    }
    /// Client seat 2 takes the record.
    int seated() {
        cSingleton<cRoom>::sharedClass()->SetPlayerInfo(2, &info, nullptr, nullptr);
        return 2;
    }

    cGlobal* global = nullptr;
    utiltest::TestSkills* skills = nullptr;  ///< owned by the table holder
    USERINFO info{};
};

TEST_F(GlobalCardSkillsTest, AppliedSkillTakesTheStrongestOpenCardSkillOrAccessory) {
    // The level skill (30) beats the accessory (28); the story skill is locked without the card quest and the
    // skill opening at 8 is still closed.
    EXPECT_EQ(30, global->GetApplySkill(41, seated()));
    EXPECT_EQ(0, global->GetApplySkill(40, seated()));
    info.stCharInfo.nEquipCardQuestCheck = 1;
    EXPECT_EQ(60, global->GetApplySkill(41, seated())) << "the story skill opens with the card quest";
    info.stCharInfo.nEquipCardQuestCheck = 0;
    info.stCharInfo.nUpgradeLevel = 8;
    EXPECT_EQ(90, global->GetApplySkill(41, seated()));
    info.stCharInfo.nUpgradeLevel = 6;
    info.skillSlotinfo[1].enchantNum = 10;
    EXPECT_EQ(40, global->GetApplySkill(41, seated())) << "an accessory stronger than the card";
    info.skillSlotinfo[1].enchantNum = 4;
    info.stCharInfo.itemInfoUID = 50002;  // no item row: no card skills
    EXPECT_EQ(28, global->GetApplySkill(41, seated()));
}

TEST_F(GlobalSkillsTest, DamagePartsFollowTheAttackTableAndTheSkillBonuses) {
    addAttacks({USER_ATT{0, 2, 3, 7}, USER_ATT{0, 4, 2, 30}});
    equip(70, 3, {{500, 2}, {502, 0}});  // effect 41: 20, 42: 3, 44: 6
    EXPECT_EQ(40 + 20 * 2, global->GetDemageValue(1, 1));  // card grade 2
    EXPECT_EQ(7, global->GetDemageValue(2, 1));            // card level 3
    tokens[1]->setAdventureLevel(1);
    EXPECT_EQ(10, global->GetDemageValue(3, 1));  // no effect 40
    g_pObjBlock[4]->setStructInfo(owned(0));      // client seat 1 is server seat 0
    g_pObjBlock[4]->setOlympic(true);
    g_pObjBlock[5]->setStructInfo(owned(0));
    g_pObjBlock[5]->setOlympic(true);
    g_pObjBlock[6]->setStructInfo(owned(0));      // no festival mark
    EXPECT_EQ(30 + 3 * 2, global->GetDemageValue(4, 1));
    EXPECT_EQ(6, global->GetDemageValue(5, 1));
    EXPECT_EQ(0, global->GetDemageValue(6, 1));
    EXPECT_EQ(80 + 7 + 10 + 36 + 6, global->GetTotalDemageValue(1));

    // The adventure room adds the seat's attack buff to the festival part.
    auto* adventure = new stROOM_INFO_ADVENTURE();
    adventure->buffAttack[0] = 5;
    global->setRoomInfoAdventure(adventure);
    EXPECT_EQ(41, global->GetDemageValue(4, 1));
}

TEST_F(GlobalSkillsTest, DamageWithoutAttackRowsKeepsOnlyTheSkillBonus) {
    equip(70, 9, {{500, 2}});
    // Card grade 2 has a row (40); level 9 has none; without the card row the grade key is 0.
    EXPECT_EQ(0, global->GetDemageValue(2, 1));
    items.m_mapCardAbility[7].cardGrade = 6;  // no attack row for grade 6
    EXPECT_EQ(20 * 6, global->GetDemageValue(1, 1));
    equip(0, 0, {});
    cRoom::sharedClass()->GetPlayerInfo(1)->UI.userUID = 0;  // an empty seat
    EXPECT_EQ(0, global->GetDemageValue(1, 1));
}

TEST_F(GlobalSkillsTest, CarrotDamageCountsTowersOfTheSeatAndItsTeamMate) {
    auto* board = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(0, global->GetDamageValuebyCarrot(1));
    balance.SetOptionData(0, 116, 25);  // two towers
    for (int block : {3, 8, 9}) {
        board->stRgn[block].ePosType = 16;
        stSTRUCT_INFO record{};
        record.bTopOwnerFlag = 1;
        record.iTopOwnerServPNum = block == 9 ? 1 : 0;
        g_pObjBlock[static_cast<size_t>(block)]->setStructInfo(record);
    }
    global->getInventory()->setGlobalDataManager(&balance);
    EXPECT_EQ(25, global->GetDamageValuebyCarrot(1));  // server seat 0 holds 3 and 8
    global->getInventory()->setGlobalDataManager(nullptr);
}

TEST_F(GlobalSkillsTest, SkillStoreNamesAndShopItems) {
    SKILL_STORE_INFO store{};
    store.storeIndex = 30;
    store.probabilityIndex = 6;
    store.skillUID = 500;
    skills.m_mapSkillStore[30] = store;
    EXPECT_EQ("", global->GetSkillNameFromSkillStoreList(31));
    EXPECT_EQ(nullptr, global->getItemInfoForSkillStoreIndex(30, true));
    EXPECT_EQ(-1, global->getItemInfoUIDForSkillStoreIndex(30));
    EXPECT_EQ(500, global->getSkillStoreInfo(30)->skillUID);
    EXPECT_EQ(0, global->checkMagicBeanState_EASE());
}

}  // namespace
