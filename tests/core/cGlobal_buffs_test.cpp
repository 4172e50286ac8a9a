// @file Tests of the global state's buff slots, skill values, tickets, powder and maximum-enchant reward.
#include <gtest/gtest.h>

#include <vector>

#include "core/GlobalStateFixture.h"
#include "data/UserBuffInfo.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "rules/SkillRecords.h"

namespace {

/// A skill table filled in memory.
class MemorySkills : public cSkillManager {
public:
    // Files the record under its own skillUID, so adding a second record with the same id replaces
    // the first.
    void add(const SKILL_UID_INFO& record) { m_mapSkillUID[record.skillUID] = record; }
};

// Lends the global state's inventory a one-skill table for the length of each test. Skill 500 is
// the only record, which is why the tests use 501 and other ids for skills that cannot be looked
// up.
class GlobalBuffsTest : public testsupport::GlobalStateTest {
protected:
    void SetUp() override {
        GlobalStateTest::SetUp();
        SKILL_UID_INFO skill{};
        skill.skillUID = 500;
        // Entry 1 of skillDetail is the one the tests ask for with a last argument of 1. Its value
        // runs from 10 to 20 over the three levels of MaxEnchantNum.
        skill.skillDetail[1].skillValue = 10;
        skill.skillDetail[1].SkillValue_Max = 20;
        skill.MaxEnchantNum = 3;
        skill.skillactivecount_Min = 1;
        skill.skillactivecount_Max = 4;
        // Two ability slots are non-zero, so one buff of this skill unfolds into two list entries
        // whose ids are the slot indexes 7 and 12.
        skill.ability[7] = 15;
        skill.ability[12] = 3;
        skill.growValue = 6;
        skills.add(skill);
        global->getInventory()->setSkillManager(&skills);
    }
    void TearDown() override {
        // The table is a member of this fixture, so the inventory has to drop its pointer while
        // the table and the global state both still exist.
        global->getInventory()->setSkillManager(nullptr);
        GlobalStateTest::TearDown();
    }
    static OWNED_SKILL_BUFF_INFO buff(int64_t uid, int skill, int64_t end) {
        OWNED_SKILL_BUFF_INFO b{};
        b.ownedBuffUID = uid;
        b.skillUID = skill;
        b.limitDate = end;
        return b;
    }
    int64_t slotUid(int i) { return global->GetMyPlayerInfo()->UI.skillBuffInfo[i].ownedBuffUID; }
    int64_t slotEnd(int i) { return global->GetMyPlayerInfo()->UI.skillBuffInfo[i].limitDate; }
    MemorySkills skills;
};

TEST_F(GlobalBuffsTest, BuffSlotsReplaceRefuseTheSameSkillAndReuseExpiredSlots) {
    const int64_t now = global->getServerTime();
    EXPECT_FALSE(global->HasMaximumBuff());
    global->AddBuffInfo(buff(1, 500, now + 60));
    global->AddBuffInfo(buff(2, 500, now + 90));  // same skill, other uid: not stored
    EXPECT_EQ(0, slotUid(1));
    global->AddBuffInfo(buff(1, 500, now + 120));  // same uid: overwritten
    EXPECT_EQ(now + 120, slotEnd(0));
    EXPECT_TRUE(global->HasMaximumBuff());

    // The list starts with three entries and must come back with two, so its old contents do not
    // survive the call.
    std::vector<BuffInfo> list(3);
    global->GetBuffInfo(list);
    ASSERT_EQ(2u, list.size());
    // Copied into locals because EXPECT_EQ takes its arguments by reference, which a packed field
    // cannot be bound to.
    const int id0 = list[0].id, value0 = list[0].value, id1 = list[1].id;
    const int64_t end0 = list[0].endTime;
    EXPECT_EQ(7, id0);
    EXPECT_EQ(15, value0);
    EXPECT_EQ(now + 120, end0);
    EXPECT_EQ(12, id1);

    // Slot 0 still holds skill 500, so nine buffs with different uids (11 to 19) and different
    // skills (601 to 609) fill slots 1 to 9.
    for (int i = 1; i < 10; ++i) global->AddBuffInfo(buff(10 + i, 600 + i, now + 5));
    global->AddBuffInfo(buff(30, 700, now + 5));  // every slot active: nothing stored
    for (int i = 0; i < 10; ++i) EXPECT_NE(30, slotUid(i));
    // Slot 4 is the only one past its end time, so buff 30, refused a moment ago, has to land
    // exactly there.
    global->GetMyPlayerInfo()->UI.skillBuffInfo[4].limitDate = now - 1;  // expired
    global->AddBuffInfo(buff(30, 700, now + 5));
    EXPECT_EQ(30, slotUid(4));
}

TEST_F(GlobalBuffsTest, SkillValuesStepWithTheLevel) {
    // The step per level is (20 - 10) / 3 = 3.33: level 0 gives the base 10 and level 3 the full
    // 20. An unknown skill gives 0.
    EXPECT_EQ(10, global->GetSkillValue(500, 0, 1));
    EXPECT_EQ(13, global->GetSkillValue(500, 1, 1));  // 10 + trunc(3.33)
    EXPECT_EQ(20, global->GetSkillValue(500, 3, 1));
    EXPECT_EQ(0, global->GetSkillValue(501, 3, 1));
    EXPECT_EQ(1, global->GetSkillLimitCount(500, 0));
    // The count reaches its maximum at level 3, the skill's MaxEnchantNum.
    EXPECT_EQ(4, global->GetSkillLimitCount(500, 3));
    EXPECT_EQ(6, global->GetSkillGrowValue(500));
    EXPECT_EQ(0, global->GetSkillGrowValue(501));
}

TEST_F(GlobalBuffsTest, TicketsAndPowder) {
    struct Row {
        int seed, use;
    };
    for (const Row& row : std::vector<Row>{{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 0}})
        EXPECT_EQ(row.use, cGlobal::GetUseTicketCount(row.seed)) << row.seed;
    // Seed 3 needs no ticket and passes without one; seed 2 needs one and passes only after
    // FirstTicketCount becomes 1.
    EXPECT_TRUE(global->CheckTicket(3));
    EXPECT_FALSE(global->CheckTicket(2));
    global->GetMyPlayerInfo()->UI.FirstTicketCount = 1;
    EXPECT_TRUE(global->CheckTicket(2));
    global->GetMyPlayerInfo()->UI.mysticPowder = 50;
    // Holding exactly the required amount is enough.
    EXPECT_TRUE(global->CheckPowder(50));
    EXPECT_FALSE(global->CheckPowder(51));
}

TEST_F(GlobalBuffsTest, MaxEnchantRewardNeedsAnAccessoryOrAMail) {
    // The accessory stays empty throughout, so the state depends on the mail's uid alone.
    OWNED_SKILL_INFO accessory{};
    MailBoxInfo mail{};
    mail.mailUID = 9;
    global->setMaxEnchantReward(accessory, mail);
    EXPECT_TRUE(global->getMaxEnchantRewardState());
    const int64_t stored = global->getMaxEnchantRewardMail().mailUID;
    EXPECT_EQ(9, stored);
    mail.mailUID = 0;
    // With both parts empty the call also overwrites the stored mail, so the earlier uid 9 does
    // not linger.
    global->setMaxEnchantReward(accessory, mail);
    EXPECT_FALSE(global->getMaxEnchantRewardState());
    const int64_t cleared = global->getMaxEnchantRewardMail().mailUID;
    EXPECT_EQ(0, cleared);
}

}  // namespace
