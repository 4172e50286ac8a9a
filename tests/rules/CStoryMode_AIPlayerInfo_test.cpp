// @file Tests of building a story computer player from the story AI tables and the item tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "story/CRoomClient.h"
#include "tests/rules/ContentTablesFixture.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"

using contenttest::ContentTablesTest;
using contenttest::Items;
using STORYMODE::_STORYMODE_AI_INFO;

namespace {

// Builds a level row whose copied fields hold mostly different values, so a field copied into the
// wrong place shows up in the checks. Only the row id and the equipment id vary between callers.
STORYMODE_AI_LEVELINFO Level(int index, int equip) {
    STORYMODE_AI_LEVELINFO level;
    std::memset(&level, 0, sizeof(level));
    level.nIndex = index;
    level.nEquipInfoIndex = equip;
    // Larger than a 32-bit integer can hold, so a copy through an int would change the value.
    level.nStartMoney = 5000000000LL;
    level.nOwnLandIndex = 4;
    level.nBuyResort = 10;
    level.nBuyArea = 20;
    level.nTakeoverArea = 30;
    level.nBuildArea = 40;
    level.nBuildLandMark = 50;
    level.nWorldTourDest = -1;
    level.nOlympicAuto = 1;
    level.bStoreChanceCard = 0;
    // Deliberately neither 0 nor 1: the built record is expected to hold 1, so the flag is
    // normalised and not copied.
    level.bEscapeIsland = 2;
    level.nLoanCount = 3;
    level.dumbass_kind = 6;
    level.dumbass_startturn = 7;
    level.dumbass_duration_turn = 8;
    level.dumbass_turn = 9;
    level.dumbass_beginpersent = 100;
    level.dumbass_persent = 200;
    return level;
}

// Builds an equipment row with accessories 1, 3 and 4 set and accessory 2 left at zero, so the
// builder has to close the gap when it fills the skill slots.
STORYMODE_AI_EQUIPINFO Equip(int id, int card) {
    STORYMODE_AI_EQUIPINFO equip;
    std::memset(&equip, 0, sizeof(equip));
    equip.nEquipInfoIndex = id;
    equip.nCardNum = card;
    std::memcpy(equip.strName, "ai_name_sixteen!", 16);  // the whole field, no NUL
    equip.nCardLevelInfo = 5;
    equip.nDiceInfo = 2001;
    equip.nDiceInhancement = 4;
    equip.nMagicItem1_Info = 501;
    equip.nMagicItem1_Inhancement = 2;
    equip.nMagicItem3_Info = 503;
    equip.nMagicItem3_Inhancement = 1;
    equip.nMagicItem4_Info = 502;
    equip.nMagicItem4_Inhancement = 3;
    return equip;
}

// Loads the item tables and sets up a small graph of level and equipment rows that the tests walk
// by id. The set-up asserts are fatal, so a failed load keeps the test body from running.
class AIPlayerInfoTest : public ContentTablesTest {
protected:
    void SetUp() override {
        ContentTablesTest::SetUp();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"));
        ASSERT_TRUE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
        // Level 3 appears twice, naming equipment 7 and later 8, and equipment 7 appears twice,
        // with cards 1001 and 1003. The first row has to win both times; following the second
        // level 3 row would reach card 9999 and fail.
        tables.setStoryModeAILevelRows({Level(3, 7), Level(4, 8), Level(5, 9), Level(3, 8)});
        tables.setStoryModeAIEquipRows({Equip(7, 1001), Equip(8, 9999), Equip(7, 1003)});
        // These pointers refer to the fixture's own members, so a test that replaces rows in the
        // tables changes what the next build reads. The name lookup stays unset here, which makes
        // the key itself the nickname.
        from.tables = &tables;
        from.items = &items;
    }

    Items items;
    cDataFileManager tables;
    STORYMODE::AIPlayerTables from;
};

}  // namespace

TEST_F(AIPlayerInfoTest, AComputerPlayerTakesItsLevelEquipmentAndAbilities) {
    _STORYMODE_AI_INFO info;
    // A non-zero fill, so a field the builder forgets to write cannot pass for a zero.
    std::memset(&info, 0x5A, sizeof(info));
    ASSERT_TRUE(STORYMODE::InitAIPlayerUserInfo(from, 3, 1, &info));

    // The unary plus makes a temporary copy: the expectation macros take references, and those
    // cannot bind to fields of a packed record.
    EXPECT_EQ(3, +info.iAiLevel);
    EXPECT_EQ(7, +info.iEquipNo);
    EXPECT_EQ(5000000000LL, +info.tStartMoney);
    EXPECT_EQ(4, +info.iOwnLandIndex);
    int chances[5];
    std::memcpy(chances, info.iRandPer, sizeof(chances));  // packed: copied out before reading
    EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50}), std::vector<int>(chances, chances + 5));
    EXPECT_EQ(-1, +info.iTour);
    EXPECT_EQ(1, +info.bOlympicAutoSelect);
    EXPECT_EQ(0, +info.bChanceCardStore);
    EXPECT_EQ(1, +info.bEscapeIsland);
    EXPECT_EQ(3, +info.iLoanCount);
    EXPECT_EQ(6, +info.iDumbAssKind);
    EXPECT_EQ(7, +info.iDumbAssStartTurn);
    EXPECT_EQ(8, +info.iDumbAssPeriod);
    EXPECT_EQ(9, +info.iDumbAssStep);
    EXPECT_EQ(100, +info.iDumbAssBasePer);
    EXPECT_EQ(200, +info.iDumbAssAddPer);
    // No field of the level row feeds these two, so they must be zeroed over the 0x5A fill.
    EXPECT_EQ(0, +info.iAutoSellFlag);
    EXPECT_EQ(0, +info.iAutoSellPer);

    const USERINFO& user = info.stUserInfo;
    // User ids count down from the base: slot 1 gets the base minus 1.
    EXPECT_EQ(STORYMODE::AI_PLAYER_USER_UID_BASE - 1, +user.userUID);
    EXPECT_STREQ("AIPLAYER", user.snsUID);
    EXPECT_STREQ("ai_name_sixteen!", user.NickName);  // no string table: the key
    EXPECT_STREQ("ai_name_sixteen!", user.snsNickName);
    EXPECT_EQ(0, +user.iUserNum);  // the rest of the record is zero
    EXPECT_EQ(1001, +user.stCharInfo.itemInfoUID);
    EXPECT_EQ(5, +user.stCharInfo.nUpgradeLevel);
    int card[kAbilityCount];
    // The expected abilities come from the same item tables at upgrade level 5. The worked value
    // of the first one below keeps the comparison from resting on that call alone.
    ASSERT_TRUE(items.GetCharacterTypeAbilityInfo(1, 5, card, -1));
    EXPECT_EQ(0, std::memcmp(card, user.stCharInfo.Ability, sizeof(card)));
    EXPECT_EQ(50, card[0]);  // 10 + trunc(90 / 9 x 4)
    EXPECT_EQ(2001, +user.stCharInfo.EquipDiceItemInfoUID);
    EXPECT_EQ(4, +user.stCharInfo.EquipDiceEnchantNum);
    int dice[kAbilityCount];
    std::memcpy(dice, user.stCharInfo.EnchantAbility, sizeof(dice));
    for (int i = 0; i < kAbilityCount; ++i) EXPECT_EQ(40 + i, dice[i]);
    // Accessories 1, 3 and 4 fill the first three slots; their owned uids come from the slot.
    ASSERT_EQ(3, +user.activeSlotNum);
    const int skills[3] = {501, 503, 502};
    const int levels[3] = {2, 1, 3};
    // An owned uid is (slot + 1) x 10 plus the accessory's number in the equipment row, not its
    // place among the filled slots. For slot 1, accessory 3 lands second but gets 20 + 3 = 23.
    const int64_t owned[3] = {21, 23, 24};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skills[i], +user.skillSlotinfo[i].SkillUID);
        EXPECT_EQ(levels[i], +user.skillSlotinfo[i].enchantNum);
        EXPECT_EQ(owned[i], +user.skillSlotinfo[i].ownedSkillUID);
    }
    EXPECT_EQ(0, +user.skillSlotinfo[3].SkillUID);

    // The decider reads what was built.
    STORYMODE::CStoryMode_AIPlayer player;
    player.SetAIPlayer(&info);
    EXPECT_FALSE(player.GetTour());
    EXPECT_TRUE(player.GetUseCoinChance());
    EXPECT_TRUE(player.GetEscapeIsland(10));
}

// Slots 0 to 2 get the base id minus 0, 1 and 2, none below the lowest reserved id. Their first
// accessories get the owned uids 11, 21 and 31, so no two computer players share one.
TEST_F(AIPlayerInfoTest, EverySlotHasItsOwnUserId) {
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        _STORYMODE_AI_INFO info;
        ASSERT_TRUE(STORYMODE::InitAIPlayerUserInfo(from, 3, slot, &info));
        EXPECT_EQ(STORYMODE::AI_PLAYER_USER_UID_BASE - slot, +info.stUserInfo.userUID);
        EXPECT_GE(+info.stUserInfo.userUID, STORYMODE::AI_PLAYER_USER_UID_LOWEST);
        EXPECT_EQ((slot + 1) * 10 + 1, +info.stUserInfo.skillSlotinfo[0].ownedSkillUID);
    }
}

// Each row breaks one link of the chain from level to equipment to card, or passes a slot outside
// 0 to 2 with a level that would otherwise work.
TEST_F(AIPlayerInfoTest, AMissingRecordBuildsNothing) {
    struct Row {
        const char* name;
        int level, slot;
    };
    // Level 4 names equipment 8, whose card 9999 is no item; level 5 names equipment 9, which is absent.
    for (const Row& row : {Row{"no level row", 6, 0}, Row{"level 0", 0, 0}, Row{"no card item", 4, 0},
                           Row{"no equipment row", 5, 0}, Row{"slot 3", 3, 3}, Row{"slot -1", 3, -1}}) {
        SCOPED_TRACE(row.name);
        _STORYMODE_AI_INFO info;
        std::memset(&info, 0x5A, sizeof(info));
        EXPECT_FALSE(STORYMODE::InitAIPlayerUserInfo(from, row.level, row.slot, &info));
        // Every byte of the field still holds the fill, so the failed lookup was noticed before
        // this field was written.
        EXPECT_EQ(0x5A5A5A5A, +info.iAiLevel);  // untouched
    }
    EXPECT_FALSE(STORYMODE::InitAIPlayerUserInfo(from, 3, 0, nullptr));
    // Default-constructed sources hold no tables, which has to give false for a level that works
    // with the fixture's.
    STORYMODE::AIPlayerTables none;
    _STORYMODE_AI_INFO info;
    EXPECT_FALSE(STORYMODE::InitAIPlayerUserInfo(none, 3, 0, &info));
    // The process's tables: no item tables reachable here.
    EXPECT_FALSE(STORYMODE::InitAIPlayerUserInfo(3, 0, &info));
}

TEST_F(AIPlayerInfoTest, TheNicknameIsTheStringTableTextCutToSixtyFourBytes) {
    // Level 3's equipment is row 7 (the first row of an id wins): its key names a 22-character Korean text
    // of 66 bytes, which is cut before the 22nd character.
    std::string text;
    for (int i = 0; i < 22; ++i) text += "가";
    fixture::FileEntry entry;
    entry.key = "ai_name_sixteen!";
    entry.text = text;
    // The string table has to be on disk before the load below can read it.
    set.WriteRelative("Data/AINames", fixture::CurrentFormat({{entry}}, {}));
    cStringTable strings;
    ASSERT_TRUE(strings.load("Data/AINames"));
    // The lambda holds the local string table by reference while the source object belongs to the
    // fixture, so nothing may look up a name after this body returns.
    from.nameText = [&strings](const char* key) { return std::string(strings.getText(key)); };
    _STORYMODE_AI_INFO info;
    ASSERT_TRUE(STORYMODE::InitAIPlayerUserInfo(from, 3, 0, &info));
    // 21 characters of 3 bytes make 63. The 22nd would end at byte 66, past the limit of 64, so it
    // is dropped whole rather than split.
    EXPECT_EQ(text.substr(0, 63), std::string(info.stUserInfo.NickName));
    EXPECT_EQ(text.substr(0, 63), std::string(info.stUserInfo.snsNickName));
    // A key the table does not hold: the table answers the key.
    STORYMODE_AI_EQUIPINFO other = Equip(7, 1001);
    // Copies 7 letters and the NUL over the first half of the field. The old bytes stay behind it,
    // so the name must end at the first NUL and not at the field's 16 bytes.
    std::memcpy(other.strName, "unknown", 8);
    tables.setStoryModeAIEquipRows({other});
    ASSERT_TRUE(STORYMODE::InitAIPlayerUserInfo(from, 3, 0, &info));
    EXPECT_STREQ("unknown", info.stUserInfo.NickName);
}
