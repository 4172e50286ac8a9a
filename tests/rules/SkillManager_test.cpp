// @file Tests of the skill tables: the load order and its rules, lookups, values by level, growth, hidden cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/GlobalOptionConstants.h"
#include "rules/SkillManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Skills;

namespace {

/// The server's name of a skill table, as Initialize answers it.
std::string ServerName(const std::string& base) {
    // HiddenCardGKPro is kept under ServerData, while the other names lead to SkillData.
    // Initialize answers the path of the file that failed, so this string must match it character
    // for character, backslashes included.
    return (base == "HiddenCardGKPro" ? ".\\ServerData\\" : ".\\SkillData\\") + base + "_s.dat";
}

// The type stays at 1 because the level tests vary just the values at the lowest and the highest
// level.
SKILL_DETAIL_INFO Detail(int base, int top) { return SKILL_DETAIL_INFO{1, base, top}; }

/// A reward record of the arena list: skill UID first, the order value at byte 250.
struct Reward {
    // Kept as plain bytes because the order value sits at an offset that no naturally aligned
    // int32_t member could have.
    uint8_t raw[256];
};
Reward MakeReward(int32_t uid, int32_t order) {
    Reward reward{};
    std::memcpy(reward.raw, &uid, 4);
    // Offset 250 is not a multiple of 4, so the value is copied bytewise; writing it through an
    // int32_t pointer would be a misaligned access. It fills bytes 250 to 253 of the 256.
    std::memcpy(reward.raw + 250, &order, 4);
    return reward;
}

}  // namespace

TEST_F(ContentTablesTest, SkillInitializeLoadsTheElevenServerTables) {
    Skills skills;
    // A null answer means that no file failed. The eleven checks that follow take one value from
    // each table, so a loader dropped from Initialize shows up here.
    EXPECT_EQ(nullptr, skills.Initialize());
    EXPECT_NE(nullptr, skills.GetSkillTypeInfo(SKILL_TYPE_JACKKNIFE));
    EXPECT_EQ(3, skills.GetSkillUIDCount());
    EXPECT_TRUE(skills.IsPartSkillStoreInfo(2));
    EXPECT_EQ(1u, skills.m_mapCardSkinProbability.size());
    EXPECT_EQ(4u, skills.m_mapCardSkin.at(1).size());
    EXPECT_NE(nullptr, skills.GetItemLuckyInfo(2));
    EXPECT_EQ(2, skills.GetMaxLuckyItemResetTimes());
    EXPECT_EQ(10, skills.GetSkillSlotLevel(2));
    EXPECT_EQ(2, skills.GetRewardTutorialBuySkillStoreIndex());
    EXPECT_TRUE(skills.CheckSkillCharPassiveInfo(1, 2, 7));
    EXPECT_EQ(3u, skills.m_vecHiddenCardGkPro.size());
    // Initialize starts from empty tables.
    EXPECT_EQ(nullptr, skills.Initialize());
    // The slot loader appends its rows, so a second Initialize that did not clear first would
    // leave 4 + 4 = 8 slots here.
    EXPECT_EQ(4u, skills.m_vecSkillSlot.size());
}

TEST_F(ContentTablesTest, SkillInitializeStopsAtTheFirstFailingFile) {
    const std::vector<std::string> order = {"SkillTypeList",  "SkillUIDList",       "SkillStoreList",
                                            "GetItemProbability", "GetItemSkin",    "GetItemLucky",
                                            "LuckyItem_Reset", "SkillSlotInfo",     "RewardTutorialSkill",
                                            "SkillCharPassiveGroup", "HiddenCardGKPro"};
    // Each pass removes one file and expects Initialize to name exactly that one. The list must
    // therefore keep the load order, since the index decides which tables are expected to be
    // filled.
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        // Puts back the file removed in the previous pass. Without it, pass 1 would still stop at
        // SkillTypeList instead of SkillUIDList.
        Rewrite();
        set.RemoveRelative(ContentDataSet::ServerSkillName(order[i]));
        Skills skills;
        const char* failed = skills.Initialize();
        ASSERT_NE(nullptr, failed);
        EXPECT_EQ(ServerName(order[i]), failed);
        // The type list has index 0, so type 1 is missing only in the pass that removes that file.
        EXPECT_EQ(i > 0, skills.GetSkillTypeInfo(1) != nullptr);  // loaded before the failure
        // SkillSlotInfo has index 7. Pass 7 fails on that file itself and leaves the vector empty;
        // from pass 8 on it has been read before the failure.
        EXPECT_EQ(i > 7, !skills.m_vecSkillSlot.empty());          // loaded only before it
        EXPECT_TRUE(skills.m_vecHiddenCardGkPro.empty());          // the last table: never reached
    }
}

TEST_F(ContentTablesTest, SkillUIDsNeedKnownTypesAndAreGroupedByGrade) {
    // A second record with UID 501. Its MaxEnchantNum of 99 differs from the first record's 0,
    // which tells later which of the two was kept.
    SKILL_UID_INFO twice = set.content.skillUIDs[0];
    twice.itemGrade = 2;
    twice.MaxEnchantNum = 99;
    SKILL_UID_INFO secondNone = set.content.skillUIDs[2];
    secondNone.skillUID = 504;
    secondNone.skillDetail[DUALSKILL_2] = SKILL_DETAIL_INFO{-3, 0, 0};  // no second skill
    SKILL_UID_INFO unlisted = secondNone;
    unlisted.skillUID = 505;
    unlisted.skillDetail[DUALSKILL_2] = SKILL_DETAIL_INFO{SKILL_TYPE_MAX, 0, 0};  // outside 1..711: not checked
    set.content.skillUIDs.push_back(twice);
    set.content.skillUIDs.push_back(secondNone);
    set.content.skillUIDs.push_back(unlisted);
    Rewrite();
    Skills skills;
    // The UID loader looks up each skill type in the type table, so the types must be loaded
    // first; with an empty type table the load fails at the first record and stores nothing.
    EXPECT_EQ(0, skills.LoadSkillUIDList("Data/SkillUIDList.dat"));  // no types yet
    EXPECT_EQ(0, skills.GetSkillUIDCount());
    ASSERT_EQ(1, skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
    ASSERT_EQ(1, skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
    // The file holds six records but five different UIDs, 501 to 505, because the repeated 501
    // adds no entry.
    EXPECT_EQ(5, skills.GetSkillUIDCount());
    EXPECT_EQ(0, skills.GetSkillUIDInfo(501)->MaxEnchantNum);  // the first record stays
    // The grade list follows the file order and takes an entry per record, not per UID: the
    // repeated 501 appears a second time although its record was not stored. UID 502 is missing
    // because it has grade 3.
    EXPECT_EQ((std::vector<int>{501, 503, 501, 504, 505}), skills.m_mapSkillUIDByGrade.at(2));
    EXPECT_EQ((std::vector<int>{502}), skills.m_mapSkillUIDByGrade.at(3));

    // A type 1..711 missing from the type table fails the load; the records before it stay.
    SKILL_UID_INFO unknown = set.content.skillUIDs[0];
    unknown.skillUID = 600;
    // The first detail still names a known type; the second alone is missing from the type table.
    // The failure therefore shows that both details are checked.
    unknown.skillDetail[DUALSKILL_2] = SKILL_DETAIL_INFO{SKILL_TYPE_BACKWARD, 1, 2};
    SKILL_UID_INFO after = unknown;
    after.skillUID = 601;
    // A second type of 0 is not looked up, so record 601 would load on its own. Its absence below
    // shows that loading stops at 600 instead of skipping it.
    after.skillDetail[DUALSKILL_2] = SKILL_DETAIL_INFO{0, 0, 0};
    set.content.skillUIDs = {set.content.skillUIDs[1], unknown, after};
    Rewrite();
    Skills other;
    ASSERT_EQ(1, other.LoadSkillTypeList("Data/SkillTypeList.dat"));
    EXPECT_EQ(0, other.LoadSkillUIDList("Data/SkillUIDList.dat"));
    EXPECT_NE(nullptr, other.GetSkillUIDInfo(502));
    EXPECT_EQ(nullptr, other.GetSkillUIDInfo(600));
    EXPECT_EQ(nullptr, other.GetSkillUIDInfo(601));
}

TEST_F(ContentTablesTest, SkillTableShapesAndTheirRepeatedKeys) {
    // First wins: types and shop entries.
    set.content.skillTypes.push_back(set.content.skillTypes[0]);
    std::snprintf(set.content.skillTypes.back().skillDescription, 16, "again");
    set.content.skillStore.push_back(set.content.skillStore[0]);
    // The copy differs from the first entry in this flag alone, so a false answer for store index
    // 1 proves that the first entry was kept.
    set.content.skillStore.back().isPart = 1;
    // Last wins: card-skin probabilities.
    set.content.skillSkinProbability.push_back(set.content.skillSkinProbability[0]);
    set.content.skillSkinProbability.back().countRandom = 9;
    // Replaced maps: a repeated key fails, the rows before it stay.
    set.content.luckyPacks.push_back(set.content.luckyPacks[0]);
    Rewrite();
    Skills skills;
    ASSERT_EQ(1, skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
    EXPECT_STREQ("type 1", skills.GetSkillTypeInfo(1)->skillDescription);
    ASSERT_EQ(1, skills.LoadSkillStoreList("Data/SkillStoreList.dat"));
    EXPECT_FALSE(skills.IsPartSkillStoreInfo(1));
    EXPECT_FALSE(skills.IsPartSkillStoreInfo(3));
    SkillManager::CardSkinProbabilityTable probabilities;
    ASSERT_EQ(1, skills.LoadSkillCardSkinProbability("Data/GetItemProbability.dat", probabilities));
    EXPECT_EQ(9, probabilities.at(1).countRandom);
    // The repeated pack is the last row. The load answers 0, yet packs 1 and 2 were already
    // inserted, so a failed answer does not mean an empty map.
    EXPECT_EQ(0, skills.LoadItemLucky("Data/GetItemLucky.dat"));
    EXPECT_NE(nullptr, skills.GetItemLuckyInfo(1));
    EXPECT_NE(nullptr, skills.GetItemLuckyInfo(2));
    set.WriteRelative("Data/GetItemLucky.dat", std::string(55, '\0'));
    EXPECT_EQ(0, skills.LoadItemLucky("Data/GetItemLucky.dat"));
    EXPECT_NE(nullptr, skills.GetItemLuckyInfo(2));  // untouched by a badly sized file
    // Grouped: card skins by type and grade, every grade 1..4 present.
    SkillManager::CardSkinTable skins;
    ASSERT_EQ(1, skills.LoadSkillCardSkin("Data/GetItemSkin.dat", skins));
    EXPECT_EQ(1u, skins.at(1).at(2).size());
    // at() throws for a missing key, so these lines also prove that the loader creates the empty
    // grades. Code that reads the table may index grades 1 to 4 without a lookup first.
    EXPECT_TRUE(skins.at(1).at(1).empty());
    EXPECT_TRUE(skins.at(1).at(3).empty());
    EXPECT_TRUE(skins.at(1).at(4).empty());
    // Lists: slots append, hidden cards are read whole.
    ASSERT_EQ(1, skills.LoadSkillSlotLoad("Data/SkillSlotInfo.dat"));
    ASSERT_EQ(1, skills.LoadSkillSlotLoad("Data/SkillSlotInfo.dat"));
    // Loading twice gives 4 + 4 rows, since this loader does not clear the vector. A caller that
    // reloads the slots must empty it first, as Initialize does.
    EXPECT_EQ(8u, skills.m_vecSkillSlot.size());
    ASSERT_EQ(1, skills.LoadHiddenCardGkPro("Data/HiddenCardGKPro.dat"));
    ASSERT_EQ(1, skills.LoadHiddenCardGkPro("Data/HiddenCardGKPro.dat"));
    // The second load replaces the first, so the count stays at 3 where an appending loader would
    // give 6.
    EXPECT_EQ(3u, skills.m_vecHiddenCardGkPro.size());
    // The tutorial reward needs 8 bytes.
    set.WriteRelative("Data/RewardTutorialSkill.dat", std::string(7, '\x01'));
    EXPECT_EQ(0, skills.LoadRewardTutorialSkill("Data/RewardTutorialSkill.dat"));
    // The seven bytes are all 1, so a partial read would leave a nonzero index. The 0 shows that
    // nothing was stored from the short file.
    EXPECT_EQ(0, skills.GetRewardTutorialBuySkillStoreIndex());
    EXPECT_EQ(0, skills.LoadSkillTypeList(nullptr));
    EXPECT_EQ(0, skills.LoadSkillTypeList(""));
    EXPECT_EQ(0, skills.LoadSkillTypeList("Data/NoSuchFile.dat"));
    // Clear empties everything, the slot vector keeping its storage.
    const size_t capacity = skills.m_vecSkillSlot.capacity();
    skills.Clear();
    EXPECT_EQ(0, skills.GetSkillUIDCount());
    EXPECT_TRUE(skills.m_vecSkillSlot.empty());
    EXPECT_EQ(capacity, skills.m_vecSkillSlot.capacity());
}

TEST(SkillManager, CardSkillValueByLevel) {
    SkillManager skills;
    struct Row {
        const char* name;
        int minLevel, maxLevel, level, base, top;
        bool accessory;
        int value;
    };
    // Between the levels the value is base + (top - base) / (maxLevel - minLevel) x (level -
    // minLevel), cut to an integer. The accessory of minimum level 0 gets 10 + 10 / 10 x 5 = 15,
    // while a card skill of minimum level 0 goes straight to its top value. Equal levels also give
    // the top value, which avoids a division by zero. Levels past the maximum are not capped: 10 +
    // 90 / 9 x 18 = 190.
    const Row rows[] = {
        {"card skill of minimum level 0", 0, 10, 5, 10, 20, false, 20},
        {"accessory of minimum level 0", 0, 10, 5, 10, 20, true, 15},
        {"below the minimum level", 2, 10, 1, 10, 20, false, 0},
        {"top below 1", 1, 10, 5, -5, 0, false, 0},
        {"top below base", 1, 10, 5, 30, 20, false, 0},
        {"at the minimum level", 1, 10, 1, 10, 20, false, 10},
        {"one level only", 3, 3, 5, 10, 20, false, 20},
        {"accessory of negative minimum", -1, 10, 5, 10, 20, true, 0},
        {"flat", 1, 10, 5, 20, 20, true, 20},
        {"single precision", 1, 15, 8, 1, 63, true, 31},  // 62 / 14 x 7 = 30.9999981f
        {"past the maximum level", 1, 10, 19, 10, 100, true, 190},
        {"a maximum level at the bottom of the int range", 1, INT32_MIN, 5, 10, 20, true, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SKILL_DETAIL_INFO detail = Detail(row.base, row.top);
        // The single precision row depends on float arithmetic: the product is just below 31 and
        // is cut to 30, so the answer is 1 + 30 = 31. Exact arithmetic would give 32 and change
        // the skill's value.
        EXPECT_EQ(row.value, skills.GetCardSkillValue(row.minLevel, row.maxLevel, row.level, &detail, row.accessory));
    }
    EXPECT_EQ(0, skills.GetCardSkillValue(1, 10, 5, nullptr, false));
}

TEST(SkillManager, AbilityValueOfASkillRecordByLevel) {
    SkillManager skills;
    SKILL_UID_INFO record;
    std::memset(&record, 0, sizeof(record));
    record.ability[Ability_Kind_Dice_Gage] = 10;
    record.maxAbility[Ability_Kind_Dice_Gage] = 40;
    record.ability[Ability_Kind_Exp_Booster] = 7;
    record.maxAbility[Ability_Kind_Exp_Booster] = 7;
    record.ability[Ability_Kind_Gold_Booster] = 1;
    record.maxAbility[Ability_Kind_Gold_Booster] = 63;
    // The rule is that of the card values, with ability and maxAbility as the two ends: 10 + 30 /
    // 9 x 3 = 20. There is no accessory flag here, so a minimum level of 0 gives the top value,
    // 40.
    EXPECT_EQ(20, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 1, 10, 4, &record));
    EXPECT_EQ(10, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 1, 10, 1, &record));
    EXPECT_EQ(40, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 0, 10, 4, &record));
    EXPECT_EQ(40, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 3, 3, 4, &record));
    EXPECT_EQ(7, skills.GetCardSkillValue_ability(Ability_Kind_Exp_Booster, 1, 10, 4, &record));
    EXPECT_EQ(31, skills.GetCardSkillValue_ability(Ability_Kind_Gold_Booster, 1, 15, 8, &record));
    EXPECT_EQ(0, skills.GetCardSkillValue_ability(Ability_Kind_Island_Escape, 1, 10, 4, &record));
    // Max_Ability_Kind is one past the last kind and -1 is before the first. Both answer 0 instead
    // of reading outside the ability arrays.
    EXPECT_EQ(0, skills.GetCardSkillValue_ability(Max_Ability_Kind, 1, 10, 4, &record));
    EXPECT_EQ(0, skills.GetCardSkillValue_ability(-1, 1, 10, 4, &record));
    EXPECT_EQ(0, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 5, 10, 4, &record));
    EXPECT_EQ(0, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 1, 10, 4, nullptr));
    EXPECT_EQ(10, skills.GetCardSkillValue_ability(Ability_Kind_Dice_Gage, 1, INT32_MIN, 4, &record))
        << "a level range past the int range";
}

TEST_F(ContentTablesTest, SkillGrowthBonusByKind) {
    struct Row {
        int kind, applyTurn, value, count;
        int bonus;
        bool applied;
    };
    // With apply turn 3 and step 5, INC at count 4 gives (4 - 3 + 1) x 5 = 10, and DEC gives the
    // same with a minus sign. FIX gives one step however far the count goes. OTHER_DOUBLE_UP uses
    // the turn as a cap: min(9, 3) x 5 = 15. MONOPOLY_UP at count 0 reports applied with a bonus
    // of 0, so callers can't tell the two cases apart by the bonus.
    const Row rows[] = {
        {GROW_SKILL_TYPE_INC, 3, 5, 4, 10, true},  {GROW_SKILL_TYPE_INC, 3, 5, 2, 0, false},
        {GROW_SKILL_TYPE_DEC, 3, 5, 4, -10, true}, {GROW_SKILL_TYPE_DEC, 3, 5, 3, -5, true},
        {GROW_SKILL_TYPE_FIX, 3, 5, 9, 5, true},   {GROW_SKILL_TYPE_FIX, 3, 5, 1, 0, false},
        {GROW_SKILL_TYPE_ACTIVE_CLEAR, 3, 5, 1, 5, true}, {GROW_SKILL_TYPE_OTHER_DOUBLE_UP, 3, 5, 9, 15, true},
        {GROW_SKILL_TYPE_MONOPOLY_UP, 3, 5, 0, 0, true},  {GROW_SKILL_TYPE_DICE_FUNC, 3, 5, 9, 0, false},
        {7, 3, 5, 9, 0, false},                   {-1, 3, 5, 9, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " count " << row.count);
        set.content.skillUIDs[0].growSkillType = row.kind;
        set.content.skillUIDs[0].growApplyTurn = row.applyTurn;
        set.content.skillUIDs[0].growValue = row.value;
        // The growth fields reach the manager through the file, so the changed record must be
        // written out before each load.
        Rewrite();
        SkillManager skills;
        ASSERT_EQ(1, skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        ASSERT_EQ(1, skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
        bool applied = false;
        EXPECT_EQ(row.bonus, skills.GetSkillGrowValue(501, row.count, applied));
        EXPECT_EQ(row.applied, applied);
    }
    SkillManager empty;
    bool applied = false;
    EXPECT_EQ(0, empty.GetSkillGrowValue(501, 5, applied));
    EXPECT_FALSE(applied);
}

TEST_F(ContentTablesTest, HiddenChanceCardsWalkTheirPercents) {
    Skills skills;
    ASSERT_EQ(1, skills.LoadHiddenCardGkPro("Data/HiddenCardGKPro.dat"));  // type 30, card kind: 40 and 30
    struct Row {
        int draw;
        int card;
    };
    // The draw is compared with a running total of the weights: 1 to 40 gives card 5, 41 to 70 (40
    // + 30) gives card 6, and 71 to 100 matches no row and gives 0. The draws chosen sit on both
    // sides of each border.
    for (const Row& row : {Row{1, 5}, Row{40, 5}, Row{41, 6}, Row{70, 6}, Row{71, 0}, Row{100, 0}}) {
        SCOPED_TRACE(row.draw);
        contenttest::NextPercentIs(row.draw);
        EXPECT_EQ(row.card, skills.GetHiddenCardGkPro(SKILL_TYPE_JACKKNIFE, PT_CARD));
    }
    contenttest::NextPercentIs(100);
    // Rows are picked by skill type and probability type together. For the percent kind even a
    // draw of 100 finds a card, so its weights leave no gap at the top.
    EXPECT_EQ(7, skills.GetHiddenCardGkPro(SKILL_TYPE_JACKKNIFE, PT_PERCENT));
    EXPECT_EQ(0, skills.GetHiddenCardGkPro(SKILL_TYPE_BACKWARD, PT_CARD));
}

TEST_F(ContentTablesTest, LuckyPackResetsSlotsAndPassiveGroups) {
    Skills skills;
    ASSERT_EQ(nullptr, skills.Initialize());
    ASSERT_NE(nullptr, skills.GetLuckyItemResetInfo(2));
    EXPECT_EQ(200, skills.GetLuckyItemResetInfo(2)->ResetCost);
    EXPECT_EQ(nullptr, skills.GetLuckyItemResetInfo(3));  // off
    EXPECT_EQ(nullptr, skills.GetLuckyItemResetInfo(4));
    EXPECT_TRUE(skills.CheckSkillSlotEnable(1, 5));
    EXPECT_FALSE(skills.CheckSkillSlotEnable(1, 4));
    // Slot 4 is one past the last of the four slots. The high level of 99 makes sure that the
    // index, not the level, causes the refusal.
    EXPECT_FALSE(skills.CheckSkillSlotEnable(4, 99));
    EXPECT_FALSE(skills.CheckSkillSlotEnable(-1, 99));
    EXPECT_EQ(-1, skills.GetSkillSlotLevel(4));
    EXPECT_TRUE(skills.CheckSkillCharPassiveInfo(1, 0, 5));
    // Group 1 accepts the pair 2 and 7 in the load test, so 7 is refused here because the two
    // numbers are matched as a pair.
    EXPECT_FALSE(skills.CheckSkillCharPassiveInfo(1, 0, 7));
    EXPECT_FALSE(skills.CheckSkillCharPassiveInfo(2, 0, 5));
    // No active reset at all.
    set.content.luckyResets = {LUCKY_ITEM_PACK_RESET{0, 1, 1, 1}, LUCKY_ITEM_PACK_RESET{5, 1, 1, 0}};
    Rewrite();
    // Loading replaces the earlier resets: the maximum was 2 after Initialize, and none of those
    // rows remain to be counted.
    ASSERT_EQ(1, skills.LoadLuckyItemReset("Data/LuckyItem_Reset.dat"));
    EXPECT_EQ(-1, skills.GetMaxLuckyItemResetTimes());
}

TEST(SkillManager, LuckyPackPeriodEndsBeforeTheNextPeriodStarts) {
    SkillManager skills;
    // The period length is a global that other tests share, so it is put back at the end. The
    // checks between are EXPECT, which carry on after a failure and let the restore run.
    const int32_t saved = LUCKY_ITEM_PACK_RESET_TIME;
    LUCKY_ITEM_PACK_RESET_TIME = 24;
    const int64_t day = 86400;
    const int64_t start = 1000000;
    EXPECT_EQ(start + day - 1, skills.GetLuckyItemEndDT(start, start));
    EXPECT_EQ(start + day - 1, skills.GetLuckyItemEndDT(start + day - 1, start));
    EXPECT_EQ(start + 2 * day - 1, skills.GetLuckyItemEndDT(start + day, start));
    // Nine full periods and 5 seconds have passed, so the tenth is running and ends one second
    // before start + 10 days.
    EXPECT_EQ(start + 10 * day - 1, skills.GetLuckyItemEndDT(start + 9 * day + 5, start));
    // Before the start the period count rounds down, not towards zero: -50 seconds fall in the
    // period that ends at start - 1.
    EXPECT_EQ(start - 1, skills.GetLuckyItemEndDT(start - 50, start));
    // The distance between these two times does not fit in int64_t; the end is held at INT64_MAX
    // instead of wrapping around.
    EXPECT_EQ(INT64_MAX, skills.GetLuckyItemEndDT(INT64_MAX - 10, INT64_MIN + 10));
    LUCKY_ITEM_PACK_RESET_TIME = 0;
    // A period length of 0 can't be divided by, so the current time itself is answered.
    EXPECT_EQ(start + 7, skills.GetLuckyItemEndDT(start + 7, start));
    LUCKY_ITEM_PACK_RESET_TIME = saved;
}

TEST_F(ContentTablesTest, RewardListSortsByGradeThenByTheOrderValue) {
    Skills skills;
    ASSERT_EQ(nullptr, skills.Initialize());  // 501 and 503 grade 2, 502 grade 3
    std::vector<Reward> list = {MakeReward(501, 1), MakeReward(503, 9), MakeReward(502, 0), MakeReward(501, 5)};
    std::stable_sort(list.begin(), list.end(),
                     [&](const Reward& a, const Reward& b) { return skills.CompareRewardSkillGrade(a, b); });
    std::vector<int> uids;
    // The UID is rebuilt from its two low bytes, which is enough below 65536: 501 is 245 + 1 x
    // 256.
    for (const Reward& reward : list) uids.push_back(reward.raw[0] | reward.raw[1] << 8);
    EXPECT_EQ((std::vector<int>{502, 503, 501, 501}), uids);
    // Both records of UID 501 look alike in the list above; this byte shows that order value 5
    // comes before 1, so the order value sorts downwards too.
    EXPECT_EQ(5, list[2].raw[250]);
    // An unlisted UID has no grade to compare, so neither record is placed before the other,
    // whichever way round they are passed.
    EXPECT_FALSE(skills.CompareRewardSkillGrade(MakeReward(502, 0), MakeReward(999, 0)));
    EXPECT_FALSE(skills.CompareRewardSkillGrade(MakeReward(999, 0), MakeReward(502, 0)));
}
