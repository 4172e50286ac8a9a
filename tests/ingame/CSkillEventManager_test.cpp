// @file Tests of the skill-effect events: queuing a bundle, moments and targets, the HUD banner, structure changes.
#include "ingame/controller/CSkillEventManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "IngameFixture.h"

namespace {

using ingame_test::calls;
using ingame_test::IngameFixture;

// One bundle slot in short form. The tests show how the fields act: point is the moment that plays
// the event, flags 2 holds the banner back until that moment, target 0 means the owner's token, 1
// the target's token and 2 a block, and effect is the id of an effect row. So {1, 2, 0, 1} plays
// effect 1 on the owner at moment 1, with the banner.
struct Entry {
    int point, flags, target, effect;
};

// Entries past the fifth are dropped without notice, so a test that needs six effects has to
// spread them over two bundles.
_SKILLEFFECT_BUNDLE bundle(int skillType, std::vector<Entry> entries) {
    _SKILLEFFECT_BUNDLE row;
    // Zeroing gives the unfilled slots effect id 0, which the manager skips; without it, leftover
    // bytes could be queued as events.
    std::memset(&row, 0, sizeof(row));
    row.iSkillType = skillType;
    for (size_t i = 0; i < entries.size() && i < 5; ++i) {
        row.stBundleData[i] = {entries[i].point, entries[i].flags, entries[i].target, entries[i].effect};
    }
    return row;
}

// displayKind decides which view receives the effect, alarm ends up as the alarm or emoticon
// number, and delay becomes the first number of the expected call, as in effect 2 with its 300.
_SKILLEFFECT_DATA effect(int id, int displayKind, int alarm, int delay) {
    _SKILLEFFECT_DATA row;
    std::memset(&row, 0, sizeof(row));
    row.iIndex = id;
    row.iEffectObject = displayKind;
    row.iEffectSubType = 9;
    row.iEffectSubValue = alarm;
    row.iEffectDelayTime = delay;
    std::strcpy(row.strSprFileName, "spr/skill.q7spr");
    return row;
}

ACTIVE_SKILL_INFO skill(int type) {
    ACTIVE_SKILL_INFO s = ACTIVE_SKILL_INFO::Empty();
    // The id follows from the type, so skills of different types in one test also have different
    // ids.
    s.iSkillUID = 500 + type;
    s.iSkillType = type;
    return s;
}

class CSkillEventManagerTest : public IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        // Seat 0 stands alone on block 2 and seats 1 to 3 share block 5. The block in an expected
        // call therefore tells whether the owner's position was used.
        installBoard(10, {2, 5, 5, 5});
        // The second argument is the server seat. It is swapped for seats 0 and 1, so code that
        // mixes the two numberings gives a wrong spn, while seats 2 and 3 would not reveal it.
        seat(0, 1, 11);
        seat(1, 0, 12);
        seat(2, 2, 13);
        seat(3, 3, 14);
        // Display kinds 0 to 5 are covered once each, by ids 1 to 6. Only effects 2 and 4 carry a
        // delay.
        tables()->setSkillEffectRows({effect(1, 0, 0, 0), effect(2, 1, 0, 300), effect(3, 2, 0, 0), effect(4, 3, 27, 100),
                                      effect(5, 4, 28, 0), effect(6, 5, 33, 0)});
        events = cSingleton<CSkillEventManager>::sharedClass();
    }
    static cDataFileManager* tables() { return cSingleton<cDataFileManager>::sharedClass(); }
    CSkillEventManager* events = nullptr;
};

TEST_F(CSkillEventManagerTest, NothingFiredOrNoBundle) {
    ACTIVE_SKILL_INFO none = ACTIVE_SKILL_INFO::Empty();
    EXPECT_EQ(0, events->AddEventEffect(0, none, 0, -1, nullptr, -1));
    EXPECT_TRUE(calls().empty());
    ACTIVE_SKILL_INFO unknown = skill(40);
    // With no bundle row for type 40, neither the delay of 300 nor target seat 2 reaches the
    // banner: the call expected below has 0 and -1.
    EXPECT_EQ(0, events->AddEventEffect(300, unknown, 1, 2, nullptr, -1));
    EXPECT_EQ((std::vector<std::string>{"BOARD_HUD_LUCKY_EFFECT(0,seat=1,skill=40,target=-1)"}), calls())
        << "the banner shows at once without a bundle";
    EXPECT_TRUE(events->getEvents().empty());
}

TEST_F(CSkillEventManagerTest, MomentZeroPlaysAtOnceThenTheBannerShows) {
    tables()->setSkillEffectBundleRows({bundle(7, {{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 0, 0, 0}})});
    ACTIVE_SKILL_INFO s = skill(7);
    // Target 9 lies outside seats 0 to 3, so the banner is expected to name seat 0, the owner.
    EXPECT_EQ(1, events->AddEventEffect(0, s, 0, 9, nullptr, -1));
    EXPECT_EQ((std::vector<std::string>{"PLAYER_SHOWEFFECT_SKILLEVENT(0,seat=0,block=2)",
                                        "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=7,target=0)"}),
              calls())
        << "an invalid target seat becomes the owner";
    // The moment-0 event has already played but still counts here, because playing marks an event
    // done and only Clear removes it.
    EXPECT_EQ(2u, events->getEvents().size()) << "an entry with effect id 0 is no event";
}

TEST_F(CSkillEventManagerTest, WithADelayTheBoardPlaysMomentZeroAndTheBannerLater) {
    tables()->setSkillEffectBundleRows({bundle(7, {{0, 0, 0, 1}})});
    ACTIVE_SKILL_INFO s = skill(7);
    events->AddEventEffect(600, s, 1, 2, nullptr, -1);
    EXPECT_EQ((std::vector<std::string>{"BOARD_SKILLEVENT_PROCESS(600,seat=1)",
                                        "BOARD_HUD_LUCKY_EFFECT(600,seat=1,skill=7,target=2)"}),
              calls());
    calls().clear();
    // 580 is still short of the delay of 600; the next step brings the total to 640 and delivers
    // the queued board message, which then plays moment 0.
    advance(580);
    EXPECT_TRUE(calls().empty());
    advance(60);
    EXPECT_EQ((std::vector<std::string>{"BOARD_SKILLEVENT_PROCESS(0,seat=1)",
                                        "PLAYER_SHOWEFFECT_SKILLEVENT(0,seat=1,block=5)"}),
              calls());
}

TEST_F(CSkillEventManagerTest, ADeferredBannerShowsWithItsEventAndOnlyOncePerSkill) {
    // Two events of the same moment both carry flag 2, yet a single banner is expected, ahead of
    // both effects.
    tables()->setSkillEffectBundleRows({bundle(8, {{1, 2, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}})});
    ACTIVE_SKILL_INFO s = skill(8);
    events->AddEventEffect(0, s, 0, 3, nullptr, -1);
    EXPECT_TRUE(calls().empty()) << "nothing at moment 0, and the banner waits";
    events->EventProcess(SKILL_POINT_OF_TIME_1, 0, -1);
    EXPECT_EQ((std::vector<std::string>{"BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=8,target=3)",
                                        "PLAYER_SHOWEFFECT_SKILLEVENT(0,seat=0,block=2)",
                                        "PLAYER_SHOWEFFECT_SKILLEVENT(0,seat=0,block=2)"}),
              calls());
    calls().clear();
    events->EventProcess(SKILL_POINT_OF_TIME_1, 0, -1);
    EXPECT_TRUE(calls().empty()) << "played events are done";
}

TEST_F(CSkillEventManagerTest, MomentThreeHitsEveryEnemyTokenOnTheBlockAndStaysQueued) {
    // Team play has to be on for the fourth seat argument below to separate friend from enemy:
    // seats 0 and 2 form team 1, seats 1 and 3 team 2.
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    seat(0, 1, 11, 1);
    seat(1, 0, 12, 2);
    seat(2, 2, 13, 1);  // the owner's team mate
    seat(3, 3, 14, 2);
    tables()->setSkillEffectBundleRows({bundle(9, {{3, 0, 1, 4}})});
    ACTIVE_SKILL_INFO s = skill(9);
    events->AddEventEffect(0, s, 0, -1, nullptr, -1);
    calls().clear();
    // Block 5 selects the victims here. The skill was added without a target, and at this moment
    // target kind 1 covers the enemy tokens standing on the given block.
    events->EventProcess(SKILL_POINT_OF_TIME_3, 0, 5);
    EXPECT_EQ((std::vector<std::string>{"PLAYER_ALARM(100,seat=1,alarm=27,4000)",
                                        "PLAYER_ALARM(100,seat=3,alarm=27,4000)"}),
              calls())
        << "seats 1 and 3 are enemies on block 5; seat 2 is a team mate";
    calls().clear();
    events->EventProcess(SKILL_POINT_OF_TIME_3, 0, 5);
    EXPECT_EQ(2u, calls().size()) << "moment-3 events stay for further targets";
    events->EventProcess(SKILL_POINT_OF_TIME_2, 0, -1);  // the follow-up of moment 2 ends them
    calls().clear();
    events->EventProcess(SKILL_POINT_OF_TIME_3, 0, 5);
    EXPECT_TRUE(calls().empty());
}

TEST_F(CSkillEventManagerTest, EachDisplayKindGoesToItsView) {
    // Five entries fill a bundle, so the sixth display kind needs a second skill. All share moment
    // 5, and one EventProcess call plays both skills in the order they were added.
    tables()->setSkillEffectBundleRows({bundle(10, {{5, 0, 0, 1}, {5, 0, 2, 2}, {5, 0, 2, 3}, {5, 0, 1, 4}, {5, 0, 2, 5}}),
                                        bundle(11, {{5, 0, 0, 6}})});
    ACTIVE_SKILL_INFO s = skill(10);
    events->AddEventEffect(0, s, 0, 1, nullptr, 7);
    ACTIVE_SKILL_INFO t = skill(11);
    events->AddEventEffect(0, t, 0, -1, nullptr, -1);
    calls().clear();
    events->EventProcess(SKILL_POINT_OF_TIME_5, 0, 7);
    EXPECT_EQ((std::vector<std::string>{"PLAYER_SHOWEFFECT_SKILLEVENT(0,seat=0,block=2)",
                                        "BLOCK_SHOWEFFECT_SKILLEVENT(300,block=7,value1=2)",
                                        "BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0,block=7)",
                                        "PLAYER_ALARM(100,seat=1,alarm=27,4000)", "BLOCK_ALARM(0,block=7,alarm=28,4000)",
                                        "BOARD_ALARM_EMOTICON(0,seat=0,(0,33))"}),
              calls())
        << "a valid block given replaces the owner's; target kind 1 plays on the target's token";
}

TEST_F(CSkillEventManagerTest, AStructureChangeRewritesTheBlockRecordForTheOwnersServerSeat) {
    tables()->setSkillEffectBundleRows({bundle(12, {{1, 0, 2, 2}})});
    stSTRUCT_INFO before;
    // The 0xEE fill makes each byte the change leaves alone recognisable in the comparison below.
    std::memset(&before, 0xEE, sizeof(before));
    blockObjects[4]->setStructInfo(before);
    stChangeStructInfo change{};
    change.iRgnNum = 4;
    change.bOwnerFlag = 1;
    // Server seat 3 differs from the skill owner's on purpose: the record must take 3 from the
    // change, while ChangeStruct must report spn=2, from seat 2.
    change.OwnerServPNum = 3;
    const char cells[5] = {1, 0, 1, 0, 1};
    // The cells are five raw values with zeros among them, so a string copy would stop after the
    // first.
    std::memcpy(change.stStruct.cCell, cells, 5);
    ACTIVE_SKILL_INFO s = skill(12);
    events->AddEventEffect(0, s, 2, -1, &change, -1);
    calls().clear();
    events->EventProcess(SKILL_POINT_OF_TIME_1, 2, -1);
    EXPECT_EQ((std::vector<std::string>{"ChangeStruct(spn=2,block=4)", "BOARD_UPDATE_TOTAL_ATTACK_VALUE(0,seat=2)",
                                        "BLOCK_SHOWEFFECT_SKILLEVENT(300,block=4,value1=2)"}),
              calls())
        << "seat 2 sits at server seat 2; the effect plays on the change's block";
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&blockObjects[4]->getStructInfo());
    // Bytes 0 and 1 are the owner flag and owner seat, bytes 5 to 9 the cells. The three zeros
    // between them also come from the zeroed change, since the old record held 0xEE there.
    const uint8_t expected[11] = {1, 3, 0, 0, 0, 1, 0, 1, 0, 1, 0xEE};
    EXPECT_EQ(0, std::memcmp(expected, bytes, sizeof(expected))) << "the first ten bytes replaced, the rest kept";
    EXPECT_EQ(0, events->getEvents().begin()->second.bHasChangeStruct) << "the change is applied once";
}

TEST_F(CSkillEventManagerTest, TheMomentTwoFollowUpPlaysABlockChangeFirstThenEndsTheSeatsMomentThree) {
    tables()->setSkillEffectBundleRows({bundle(13, {{3, 0, 2, 2}, {3, 0, 1, 4}})});
    stChangeStructInfo change{};
    change.iRgnNum = 6;
    ACTIVE_SKILL_INFO s = skill(13);
    events->AddEventEffect(0, s, 0, -1, &change, -1);
    calls().clear();
    // Both events belong to moment 3, but processing moment 2 plays the one aimed at a block, with
    // its structure change, and marks both done. The alarm on the target never sounds, so it is
    // missing from the expected calls.
    events->EventProcess(SKILL_POINT_OF_TIME_2, 0, -1);
    EXPECT_EQ((std::vector<std::string>{"ChangeStruct(spn=1,block=6)", "BOARD_UPDATE_TOTAL_ATTACK_VALUE(0,seat=0)",
                                        "BLOCK_SHOWEFFECT_SKILLEVENT(300,block=6,value1=2)"}),
              calls());
    for (const auto& entry : events->getEvents()) EXPECT_TRUE(entry.second.bDone);
    events->Clear();
    EXPECT_TRUE(events->getEvents().empty());
}

TEST_F(CSkillEventManagerTest, TakingAMomentsSkillShowsItsPendingBannerAndClearKeepsWhatIsNotDone) {
    // Two moment-4 events, the first with the deferred banner, and one of moment 5 that must
    // survive Clear.
    tables()->setSkillEffectBundleRows({bundle(14, {{4, 2, 0, 1}, {4, 0, 0, 1}, {5, 0, 0, 1}})});
    ACTIVE_SKILL_INFO s = skill(14);
    events->AddEventEffect(0, s, 1, 2, nullptr, -1);
    calls().clear();
    EXPECT_EQ(nullptr, events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, 0)) << "not seat 0's";
    ACTIVE_SKILL_INFO* taken = events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, 1);
    ASSERT_NE(nullptr, taken);
    EXPECT_EQ(14, static_cast<int>(taken->iSkillType));
    EXPECT_EQ((std::vector<std::string>{"BOARD_HUD_LUCKY_EFFECT(0,seat=1,skill=14,target=2)"}), calls());
    calls().clear();
    // Each successful call uses up one event: the second moment-4 event is handed out here, and
    // the third call finds none left.
    EXPECT_NE(nullptr, events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, 1));
    EXPECT_TRUE(calls().empty()) << "the banner went off for the whole skill";
    EXPECT_EQ(nullptr, events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, 1));
    EXPECT_EQ(nullptr, events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, 7));
    events->EventProcess(SKILL_POINT_OF_TIME_4, 1, -1);
    EXPECT_TRUE(calls().empty()) << "moment 4 plays nothing";
    events->Clear();
    // Of three events, the two handed out count as done and are removed, which leaves one.
    EXPECT_EQ(1u, events->getEvents().size()) << "the moment-5 event is kept";
    events->EventProcess(SKILL_POINT_OF_TIME_5, 9, -1);
    EXPECT_TRUE(calls().empty()) << "seats outside 0..3 are ignored";
}

}  // namespace
