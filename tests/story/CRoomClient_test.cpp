// @file Tests of the local story room: preparation and start, the start counter, the transport to the one
// player, the game end and the stage-end report.
#include "story/CRoomClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7Log.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/StoryPacketRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_story.h"
#include "tests/story/ComputerSeatRows.h"
#include "story/CCompareGameResult.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/story/LocalServerFixture.h"

using namespace STORYMODE;

namespace {

/// Skill records the tests write directly.
class StartSkills : public cSkillManager {
public:
    using SkillManager::m_mapSkillUID;
    using SkillManager::m_vecSkillSlot;
    /// The four accessory slots open at these player levels.
    void openSlots(const std::vector<int>& levels) {
        // Replaces the whole list, so a second call sets new levels instead of adding more slots:
        // one test first gets four level 1 slots from equip and then replaces them with 1, 2, 4
        // and 9.
        m_vecSkillSlot.clear();
        for (int level : levels) m_vecSkillSlot.push_back(SKILL_SLOT_INFO{0, 0, level});
    }
    /// Skill `uid` of one kind and value (at every level).
    void add(int uid, int kind, int value) {
        SKILL_UID_INFO record;
        // The record has no initial values, so it is zeroed first; the fields not set below then
        // read as 0 instead of as whatever was in memory.
        std::memset(&record, 0, sizeof(record));
        record.skillUID = uid;
        // The same value goes into both number fields of the detail, so what a test expects does
        // not depend on the level the skill is held at.
        record.skillDetail[0] = SKILL_DETAIL_INFO{kind, value, value};
        record.groupIdx = -1;
        record.growSkillType = -1;
        m_mapSkillUID[uid] = record;
    }
};

// Adds equipment and byte reading to the local server fixture. A test equips skills and adds their
// rows before it calls start, because the room copies skills into its play records while starting.
class StoryRoomTest : public storytest::LocalServerFixture {
protected:
    /// The player equips accessory skills `uids` (slots 0 up) of the table the room reads.
    StartSkills* equip(const std::vector<int>& uids) {
        // The table is installed while it still has no skill rows. The caller adds them through
        // the returned pointer, which must happen before the next start.
        auto* skills = new StartSkills();
        skills->openSlots({1, 1, 1, 1});
        tables->setSkillItem(skills);
        USERINFO& player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI;
        player.activeSlotNum = static_cast<int32_t>(uids.size());
        // Writes just the skill uid of the slots named in the list. The other fields of those
        // slots, and slots past the end of the list, keep what they held before.
        for (size_t slot = 0; slot < uids.size(); ++slot) player.skillSlotinfo[slot].SkillUID = uids[slot];
        return skills;
    }
    // Copies the bytes instead of casting the pointer, since fields can lie at odd offsets such as
    // 121. There is no range check, so a test asserts the size of a body before it reads from it.
    static int32_t i32(const std::string& bytes, size_t at) {
        int32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof(value));
        return value;
    }
    static int64_t i64(const std::string& bytes, size_t at) {
        int64_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof(value));
        return value;
    }
};

}  // namespace

TEST_F(StoryRoomTest, PreparingCreatesTheRoomAndStartsLoadingWithTheStagesValues) {
    ASSERT_EQ(1, start(kStage));
    const std::vector<int> ids = sentIds();
    // An ASSERT, because the lines below index sent() by position: the room record must be message
    // 0 and the map kind message 1.
    ASSERT_EQ((std::vector<int>{16009, 18027}), ids);
    const std::string created = sent()[0].body;
    ASSERT_EQ(161u, created.size());
    EXPECT_EQ(1, created[0]) << "room number 1";
    EXPECT_EQ(3, i32(created, 121)) << "the base record's map kind";
    EXPECT_EQ(1, static_cast<uint8_t>(created[81])) << "slot 0 in use";
    EXPECT_EQ(0, created[52]) << "waiting";
    EXPECT_EQ(3, i32(sent()[1].body, 0)) << "18027 names the map kind";

    const ROOMINFO* info = room()->GetRoomInfo();
    // The unary plus passes a promoted copy, so a narrow field compares and prints as a number and
    // the macro binds no reference to the field inside the record.
    EXPECT_EQ(2, +info->State) << "loading";
    EXPECT_EQ(20, +info->shMAXGameTurnCount);
    EXPECT_EQ(20, +info->shLeftGameTurnCount);
    EXPECT_EQ(kStartMoney, +room()->GetPlayState(0)->tPlayMoney);
    EXPECT_EQ(kStartMoney, +room()->GetPlayState(0)->tTotWithDrawMoney) << "booked as a withdraw";
    EXPECT_EQ(1, +room()->GetPlayState(0)->JoinState);
}

TEST_F(StoryRoomTest, TheRealStartRunsOnTheTickAfterLoadingCompleteAndThatTickRunsNoEngine) {
    prepare();
    // A timer tick alone must not start the game while the player is still loading; request 15044
    // below is what completes the loading.
    room()->OnGlobalGameTimer();
    EXPECT_TRUE(sent().empty()) << "no start before loading complete";
    // The request carries an empty body and does not start the game itself. It is answered with
    // 25065 and sets the start counter to 1; the next tick then does the real start.
    request(15044, std::string());
    ASSERT_EQ((std::vector<int>{25065}), sentIds());
    const std::string flags = sent()[0].body;
    ASSERT_EQ(20u, flags.size());
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 1, 31}),
              (std::vector<int32_t>{i32(flags, 0), i32(flags, 4), i32(flags, 8), i32(flags, 12), i32(flags, 16)}));
    EXPECT_EQ(1, room()->GetStartCounter());
    // Empties the relay so that the id list checked next holds just what the starting tick sends.
    relay()->Clear();

    // Five seconds is longer than the one-second wait of the first state, so if this tick also ran
    // the engine, the turn state would already have moved on.
    tickAfter(5000);  // a late tick still only starts
    EXPECT_EQ(ROOMSTATE_PLAY, +room()->GetRoomInfo()->State);
    ASSERT_EQ((std::vector<int>{18020, 21008, 30001}), sentIds());
    EXPECT_EQ(static_cast<size_t>(GAME_START_INFO_SIZE), sent()[0].body.size());
    const std::string state = sent()[1].body;
    // The size is four 32-bit values at offsets 0, 4, 8 and 12 plus the single byte at offset 16.
    ASSERT_EQ(17u, state.size());
    EXPECT_EQ((std::vector<int32_t>{0, STORYMODE_TURN_STATE_START_STAGE_EFFECT, 1, 1}),
              (std::vector<int32_t>{i32(state, 0), i32(state, 4), i32(state, 8), i32(state, 12)}));
    EXPECT_EQ(1, state[16]) << "no extra time";
    // The length 5 is given explicitly because a string built from the literal alone would stop at
    // the first zero byte and be empty.
    EXPECT_EQ(std::string("\0\0\0\0\0", 5), sent()[2].body) << "the game UI hidden";
    EXPECT_EQ(STORYMODE_TURN_STATE_START_STAGE_EFFECT, board()->GetTurnState()) << "the engine did not run";

    relay()->Clear();
    // Checks both sides of the limit: after 999 ms nothing is sent, and 1 ms more makes the full
    // 1000 and moves the state on to the dialog box.
    tickAfter(999);
    EXPECT_TRUE(sent().empty()) << "state 74 waits its second";
    tickAfter(1);
    EXPECT_EQ(30000, sentIds().front()) << "the start effect";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START));
    EXPECT_EQ(STORYMODE_TURN_STATE_START_DIALOGBOX, board()->GetTurnState());
}

TEST_F(StoryRoomTest, OnlySeatZeroReceives) {
    prepare();
    // Gives seat 1 a computer's uid, so the rows that name this uid refer to a seat in the room
    // that is not the player's.
    room()->GetUserInfo(1)->userUID = kStoryAIPlayerUID[2];
    CCommMsg msg;
    ASSERT_TRUE(msg.SetHeader(23010));
    msg.PushValue<int32_t>(7);
    const long long player = room()->GetUserInfo(0)->userUID;
    // A row is delivered when seat 0 remains among the receivers: leaving out seat 2 still reaches
    // the player, leaving out seat 0 reaches nobody. Uid -1 is a special case: excluding it sends
    // nothing at all, so it cannot be used to mean "exclude nobody".
    const struct {
        const char* name;
        std::function<void()> send;
        bool delivered;
    } rows[] = {
        {"to seat 0", [&] { room()->SendMsgTo(0, msg.GetData(), msg.GetTotalSize()); }, true},
        {"to seat 1", [&] { room()->SendMsgTo(1, msg.GetData(), msg.GetTotalSize()); }, false},
        {"except seat 0", [&] { room()->SendMsgExept(0, msg.GetData(), msg.GetTotalSize()); }, false},
        {"except seat 2", [&] { room()->SendMsgExept(2, msg.GetData(), msg.GetTotalSize()); }, true},
        {"except uid -1", [&] { room()->SendMsgExeptUid(-1, msg.GetData(), msg.GetTotalSize()); }, false},
        {"except the player's uid", [&] { room()->SendMsgExeptUid(player, msg.GetData(), msg.GetTotalSize()); }, false},
        {"except a computer's uid",
         [&] { room()->SendMsgExeptUid(kStoryAIPlayerUID[2], msg.GetData(), msg.GetTotalSize()); }, true},
        {"to the player's uid", [&] { room()->SendMsgToUid(player, msg.GetData(), msg.GetTotalSize()); }, true},
        {"packet to a computer's uid", [&] { room()->SendPacket(kStoryAIPlayerUID[2], msg); }, false},
    };
    for (const auto& row : rows) {
        // Cleared for each row, so the count below is 0 or 1 for this one call and does not add up
        // over the table.
        relay()->Clear();
        row.send();
        EXPECT_EQ(row.delivered ? 1 : 0, count(23010)) << row.name;
    }
}

// Each start skill the player holds is kept in the play record the engine reads for it; a drawn kind at 100
// always passes its draw of 1 to 100.
TEST_F(StoryRoomTest, TheStartSkillsAreKeptInThePlayRecordsTheEngineUses) {
    // Maps a skill kind to the record it must end up in. The records are reached through functions
    // because some are plain members and others are elements of the pending skill array.
    const struct {
        int kind;
        int value;
        std::function<const ACTIVE_SKILL_INFO&(CGamePlayInfo&)> record;
    } rows[] = {
        {SKILL_TYPE_FREE_PASSMONEY, 100, [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingFreeToll; }},
        {SKILL_TYPE_GOLD_CARD_BOOSTER, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED]; }},
        {SKILL_TYPE_TRAVEL_CARD_BOOSTER, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL]; }},
        {SKILL_TYPE_BACKWARD, 100, [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stReverseSkill; }},
        {SKILL_TYPE_DICE_VALUE_BOOSTER, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stDoubleDistanceSkill; }},
        {SKILL_TYPE_PASS_ISLAND, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSkill[PENDING_SKILL_ISLAND_ESCAPE]; }},
        {SKILL_TYPE_DICE_DOUBLE_BOSSTER, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingDoubleSkill; }},
        {SKILL_TYPE_SEED_MONEY_BOOSTER, 1,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSkill[PENDING_SKILL_START_MONEY]; }},
        {SKILL_TYPE_SALARY_BONUS, 1, [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSalaryBonus; }},
        {SKILL_TYPE_DICE_TO_TARNELMONEY, 100,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stDiceMoneySkill; }},
        {SKILL_TYPE_ODD_BOOSTER, 1,
         [](CGamePlayInfo& i) -> const ACTIVE_SKILL_INFO& { return i.m_stPendingSkill[PENDING_SKILL_DICE_ITEM]; }},
    };
    for (const auto& row : rows) {
        // Drops the story of the previous row, so a uid left in an earlier room's record cannot
        // satisfy this row's check.
        purgeStory();
        // The skill row is added before start. As skill 700 is the one skill equipped, finding 700
        // in the expected record shows which kind led there.
        equip({700})->add(700, row.kind, row.value);
        ASSERT_EQ(1, start(kStage)) << row.kind;
        const int32_t uid = row.record(*room()->GetGamePlayInfo(0)).iSkillUID;
        EXPECT_EQ(700, uid) << "kind " << row.kind;
        // The rate stays 0 even for the plain dice money kind, which fills the skill record but
        // leaves the rate alone; the kind tested after the loop is the one that sets it.
        EXPECT_EQ(0.0, room()->GetGamePlayInfo(0)->m_dDiceMoneyRate) << "kind " << row.kind;
    }
    // Kind 36 is the dice money at its own rate, before kind 24.
    StartSkills* skills = equip({701, 702});
    // Here the value is a rate and not a chance: 25 becomes 25 / 100 = 0.25. The other skill has
    // 100 and would pass any draw, so finding 701 below shows precedence and not luck.
    skills->add(701, SKILL_TYPE_DICE_TO_TARNELMONEY2, 25);
    skills->add(702, SKILL_TYPE_DICE_TO_TARNELMONEY, 100);
    // In contrast to the loop, the story is purged after equipping, so this part relies on the
    // equipped slots and the skill table outlasting the purge.
    purgeStory();
    ASSERT_EQ(1, start(kStage));
    const int32_t uid = room()->GetGamePlayInfo(0)->m_stDiceMoneySkill.iSkillUID;
    EXPECT_EQ(701, uid);
    EXPECT_EQ(0.25, room()->GetGamePlayInfo(0)->m_dDiceMoneyRate);
    const int32_t freeToll = room()->GetGamePlayInfo(0)->m_stPendingFreeToll.iSkillUID;
    EXPECT_EQ(0, freeToll) << "nothing else";
}

// Seat 0's accessory slots keep only owned items with a skill row (their skill and enchant level taken from the
// inventory); the enabled-slot count is the highest slot the player's level opens.
TEST_F(StoryRoomTest, TheSkillSlotsKeepOwnedItemsWithARowAndOpenByThePlayersLevel) {
    // Equips nothing; the call is made to install a skill table that can be filled. The slots
    // themselves are written in the loop below.
    StartSkills* skills = equip({});
    skills->add(700, SKILL_TYPE_FREE_PASSMONEY, 100);
    // The step from level 2 to level 4 leaves a gap, so level 3 must open no further slot.
    skills->openSlots({1, 2, 4, 9});
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cInventory* inventory = global->getInventory();
    // The values are the owned uid, the skill uid and the enchant level, followed by one more
    // field. The room must take 700 and 3 from this inventory entry.
    const OWNED_SKILL_INFO owned = {9001, 700, 3, 1};
    // Skill 799 is given no row in the skill table, so this item is owned and yet must lose its
    // slot.
    const OWNED_SKILL_INFO rowless = {9002, 799, 1, 1};
    inventory->AddSkillItem(&owned);
    inventory->AddSkillItem(&rowless);
    // Level 1 from 0, 2 from 100, 3 from 200, 4 from 300 experience.
    std::vector<stLevelTableInfo> levels(4);
    std::memset(levels.data(), 0, levels.size() * sizeof(stLevelTableInfo));
    for (int i = 0; i < 4; ++i) levels[static_cast<size_t>(i)].iExp = 100 * i;
    files->Write("Data/PlayerLv.dat", levels);
    // The level limits are read back from the file just written, so the room works out the
    // player's level from experience by way of these four rows.
    auto* rules = new CRgnInfo();
    ASSERT_TRUE(rules->LoadPlayerLv((files->root() + "Data/PlayerLv.dat").c_str()));
    global->setRgnInfo(rules);

    // Experience 0 is level 1 and opens one slot; 100 is level 2 and opens two. 299 is still level
    // 3, short of the 4 the third slot needs, so it stays at two; 300 is level 4 and opens three.
    const struct {
        int exp;
        int enabled;
    } rows[] = {{0, 1}, {100, 2}, {299, 2}, {300, 3}};
    for (const auto& row : rows) {
        purgeStory();
        USERINFO& player = global->GetMyPlayerInfo()->UI;
        player.exp = row.exp;
        // The player's record claims four open slots in every row, yet the expected counts are 1,
        // 2, 2 and 3: the room replaces the claimed number with the one derived from the level.
        player.activeSlotNum = 4;
        player.skillSlotinfo[0] = {9001, 0, 0, 1};  // owned: skill and level from the inventory
        player.skillSlotinfo[1] = {9002, 799, 1, 1};  // owned, but its skill has no row
        player.skillSlotinfo[2] = {9003, 700, 5, 1};  // not owned
        player.skillSlotinfo[3] = {};
        ASSERT_EQ(1, start(kStage)) << row.exp;
        const USERINFO* seat = room()->GetUserInfo(0);
        EXPECT_EQ(row.enabled, +seat->activeSlotNum) << row.exp;
        EXPECT_EQ(9001, +seat->skillSlotinfo[0].ownedSkillUID);
        EXPECT_EQ(700, +seat->skillSlotinfo[0].SkillUID);
        EXPECT_EQ(3, +seat->skillSlotinfo[0].enchantNum);
        // Both uids must be cleared. Slot 1 fails for its missing skill row and slot 2 for its
        // missing inventory entry, although skill 700 itself has a row.
        for (int cleared : {1, 2}) {
            EXPECT_EQ(0, +seat->skillSlotinfo[cleared].ownedSkillUID) << cleared;
            EXPECT_EQ(0, +seat->skillSlotinfo[cleared].SkillUID) << cleared;
        }
        // The owned accessory's skill reaches the engine.
        EXPECT_EQ(700, +room()->GetGamePlayInfo(0)->m_stPendingFreeToll.iSkillUID) << row.exp;
    }
    // Without skill tables no slot opens and no item keeps its slot.
    tables->setSkillItem(nullptr);
    USERINFO record{};
    record.activeSlotNum = 2;
    record.skillSlotinfo[0] = owned;
    room()->SetUserSkillSlotInfo(record);
    EXPECT_EQ(0, +record.activeSlotNum);
    EXPECT_EQ(0, +record.skillSlotinfo[0].ownedSkillUID);
    // The inventory and the level rules hang on the global singleton, which outlives this test, so
    // both are reset for the tests that follow.
    inventory->ClearSkillItemInven();
    global->setRgnInfo(nullptr);
}

// The player brings his card's skill rows (one tied to a stage only once that stage is cleared, one above his card
// level never) and each equipped collection's skill at the lowest level of its cards; a collection one of whose
// cards he does not own brings nothing.
TEST_F(StoryRoomTest, ThePlayerBringsHisCardSkillsAndHisCollectionSkills) {
    // The using lines make the manager's maps public, so rows can be put in directly without
    // writing a data file for each table.
    struct CardTables : cTarnelItemManager {
        using TarnelItemManager::m_mapCardAbility;
        using TarnelItemManager::m_mapCardGrowth;
        using TarnelItemManager::m_mapCharacterCollection;
        using TarnelItemManager::m_mapItemInfo;
    };
    auto* items = new CardTables();
    tables->setTarnelItem(items);
    // The new manager replaces the one used so far and has no stage records yet, so the base
    // records are loaded into it before a stage is started.
    ASSERT_TRUE(items->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
    _ITEM_INFO card{};
    card.itemInfoUID = 3001;
    card.itemType = 2;
    card.characterType = 9;
    items->m_mapItemInfo[card.itemInfoUID] = card;
    // The two collection cards reuse the player card's row and differ from it in their id alone.
    for (int id : {2001, 2002}) {
        card.itemInfoUID = id;
        items->m_mapItemInfo[id] = card;
    }
    // The tables are linked by number: the card's character type 9 finds this row, and its growth
    // type 90 finds the skill rows below. The maximum level 10 comes back as the third number of
    // the held card skills.
    _CARD_ABILITY_TABLE_INFO ability{};
    ability.characterType = 9;
    ability.maxLevel = 10;
    ability.growthTypeId = 90;
    items->m_mapCardAbility[9] = ability;
    const auto growth = [](int openLevel, int skill, int stage) {
        _CARD_GROWTH_TYPE row{};
        row.growthTypeId = 90;
        row.openLevel = openLevel;
        row.abilityIndex = -1;
        row.skillUID = skill;
        row.episode = stage;
        return row;
    };
    // The player's card will be level 5. Skill 801 opens at 1 and is free of any stage, 802 opens
    // at 3 but waits for the stage to be cleared, and 803 opens at 8 and stays out of reach.
    items->m_mapCardGrowth[90] = {growth(1, 801, 0), growth(3, 802, kStage), growth(8, 803, 0)};
    _CHARACTER_COLLECTION_DATA collection{};
    collection.nId = 7;
    collection.charStockId[0] = 2001;
    collection.charStockId[1] = 2002;
    collection.nSkillUID = 804;  // the collection's skill
    items->m_mapCharacterCollection[7] = collection;
    StartSkills* skills = equip({});
    // The kinds come out as 61 to 64, so no two of the four skills share a kind.
    for (int uid : {801, 802, 803, 804}) skills->add(uid, 60 + uid % 10, 5);
    skills->m_mapSkillUID[804].MaxEnchantNum = 6;

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cInventory* inventory = global->getInventory();
    cTarnelItemManager* previous = inventory->getTarnelItemManager();
    inventory->setTarnelItemManager(items);
    // A failing ASSERT leaves the test function at once. Putting the old card manager back in a
    // destructor makes sure the shared inventory gets it back on that path too.
    struct Restore {
        cInventory* inventory;
        cTarnelItemManager* items;
        ~Restore() { inventory->setTarnelItemManager(items); }
    } restore{inventory, previous};
    // The two cards of the collection are owned at levels 4 and 3, so the collection's skill must
    // be held at the lower one, 3.
    inventory->AddCardItem(new cCardTarnelItem(20010, 2001, 4));
    inventory->AddCardItem(new cCardTarnelItem(20020, 2002, 3));
    USERINFO& player = global->GetMyPlayerInfo()->UI;
    player.stCharInfo.itemInfoUID = 3001;
    player.stCharInfo.nUpgradeLevel = 5;
    player.stEquipcharacterCollection[0] = stCOLLECTION_BUFF{7, 0};
    // An equipped collection without a table row must be skipped without disturbing the valid one
    // in slot 0.
    player.stEquipcharacterCollection[2] = stCOLLECTION_BUFF{99, 0};  // no table row
    // Stores collection 7 with card 2001 and a chosen second card. A later call for the same group
    // has to take the place of the earlier one, which the last part of the test depends on.
    const auto store = [&](int second) {
        stCharacterCollection stored;
        stored.groupIndex = 7;
        stored.charStockId[0] = 2001;
        stored.charStockId[1] = second;
        global->insertCharacterCollectionInfo(stored);
    };
    /// The held skills of seat 0: uid -> (source, level, maximum level).
    const auto held = [] {
        std::map<int, std::vector<int>> out;
        for (const auto& entry : room()->GetGamePlayInfo(0)->m_mapHaveSkill)
            out[entry.second.iSkillUID] = {entry.second.nType, entry.second.iLevel, entry.second.iMaxLevel};
        return out;
    };
    using Held = std::map<int, std::vector<int>>;

    store(2002);
    ASSERT_EQ(1, start(kStage));
    // 801 comes from the card: source 1, card level 5, maximum 10. 804 comes from the collection:
    // source 3, lowest card level 3, and maximum 6 from the skill's own row.
    EXPECT_EQ((Held{{801, {1, 5, 10}}, {804, {3, 3, 6}}}), held()) << "the stage not cleared";

    purgeStory();
    // The clear record is added after the purge and before the start. The purge drops such
    // records, which is why 802 is missing again in the last part, where none is added.
    _stSTORY_STAGE_INFO cleared = record(kStage, 1, 1);
    stories()->AddStageInfo(&cleared);
    ASSERT_EQ(1, start(kStage));
    EXPECT_EQ((Held{{801, {1, 5, 10}}, {802, {1, 5, 10}}, {804, {3, 3, 6}}}), held()) << "the stage cleared";

    purgeStory();
    // Card 2001 is still owned at level 4, but one missing card is enough to take skill 804 away.
    store(2005);  // a card he does not own
    ASSERT_EQ(1, start(kStage));
    EXPECT_EQ((Held{{801, {1, 5, 10}}}), held());
}

// The start takes the win amount rates of the five finish types that have one and option 36 per ten thousand.
TEST_F(StoryRoomTest, TheStartTakesTheFinishTypesWinRatesAndTheLevelBonusRate) {
    // The options hold whole hundredths, so 150 must come out as a rate of 1.5 and 400 as 4.0.
    const struct {
        int option;
        EFinishType finish;
        int64_t value;
        double rate;
    } rows[] = {
        {25, FinishType_AllTour, 150, 1.5},          {26, FinishType_LineMonopoly, 200, 2.0},
        {27, FinishType_3Monopoly, 300, 3.0},        {28, FinishType_3MonopolyLine, 400, 4.0},
        {29, FinishType_LineAllTour, 250, 2.5},
    };
    // The values have to be set before useOptions, as the rules data built at the start reads them
    // from there.
    for (const auto& row : rows) options.SetOptionData(0, row.option, row.value);
    options.SetOptionData(0, 36, 125);
    useOptions();  // the start's story rules data reads them
    ASSERT_EQ(1, start(kStage));
    for (const auto& row : rows) EXPECT_EQ(row.rate, room()->GetFinishRate(row.finish)) << row.option;
    // Finish types without an option of their own must report 0.0, so a caller has to treat 0 as
    // "no rate" and not as a factor.
    for (EFinishType none : {FinishType_Normal, FinishType_Turn, FinishType_Boss_Kill_1})
        EXPECT_EQ(0.0, room()->GetFinishRate(none)) << none;
    // 125 / 10000 is 0.0125. The exact comparison holds for a single division, which rounds to the
    // same double as the literal; multiplying by 0.0001 could miss it in the last digit.
    EXPECT_EQ(0.0125, room()->GetLevelBonusRate());
}

// The opening's state 78 pays the kept start-money skill once and reports the win total.
TEST_F(StoryRoomTest, TheOpeningPaysTheStartMoneySkillAndReportsTheWinTotal) {
    // The value 10 is a percentage of the start money, which is why a tenth of it is expected
    // below.
    equip({703})->add(703, SKILL_TYPE_SEED_MONEY_BOOSTER, 10);
    startPlaying();
    room()->GetPlayState(0)->cAutoPlay = 2;  // the opening's base states then run on their deadlines
    // The step limit turns a stuck opening into a failure at the ASSERT below instead of an
    // endless loop.
    for (int step = 0; step < 20 && board()->GetTurnState() != STORYMODE_TURN_STATE_START_END_DIALOGBOX; ++step)
        tickAfter(3000);
    ASSERT_EQ(STORYMODE_TURN_STATE_START_END_DIALOGBOX, board()->GetTurnState());
    EXPECT_EQ(kStartMoney + kStartMoney / 10, +room()->GetPlayState(0)->tPlayMoney);
    const storytest::Sent total = last(23016);
    ASSERT_EQ(8u, total.body.size());
    // The total holds the bonus alone and not the player's whole money, which by now is the start
    // money plus this tenth.
    EXPECT_EQ(kStartMoney / 10, i64(total.body, 0)) << "the room's win total";
    // A skill uid of 0 marks the record as empty, so the bonus cannot be paid from it a second
    // time.
    const int32_t kept = room()->GetGamePlayInfo(0)->m_stPendingSkill[PENDING_SKILL_START_MONEY].iSkillUID;
    EXPECT_EQ(0, kept) << "used once";
}

TEST_F(StoryRoomTest, TheSleighStageHidesTheParadeCarAndMarksTheGaugeOfItsThrows) {
    prepare();
    CStorySpecialStageModeManager* specials = cSingleton<CStorySpecialStageModeManager>::sharedClass();
    // The mode managers are singletons, so the sleigh mode is switched on from outside the room.
    // Type 7 is the one under test here.
    specials->setSpecialMode(true);
    specials->setIsSpecialStageModeActive(true);
    specials->setSpecialStageModeType(7);
    CCommMsg parade;
    ASSERT_TRUE(parade.SetHeader(24004));
    parade.PushValue<int32_t>(3);
    room()->SendMsgToAll(parade);
    EXPECT_EQ(0, count(24004));
    // The braces zero the whole packet, so the gauge mark of 1 found in the relayed copy was set
    // on its way through the board.
    SScDoneThrowDice dice{};
    dice.iDice[0] = 2;
    board()->SendPacketToAll(SC_DONE_THROW_DICE, &dice, sizeof(dice));
    EXPECT_EQ(1, last(SC_DONE_THROW_DICE).as<SScDoneThrowDice>().applyAbilityDiceGage);
    // Just the type changes while the two mode switches stay on, so it is the type that decides
    // whether the parade car message is dropped.
    specials->setSpecialStageModeType(0);
    room()->SendMsgToAll(parade);
    EXPECT_EQ(1, count(24004)) << "relayed outside the sleigh mode";
}

TEST_F(StoryRoomTest, AGameFailEndsLostWithFinishZeroAndTheEndStatesSendTheReport) {
    startPlaying();
    // Set to true first, so that finding it false afterwards proves the failure cleared it.
    stories()->setIsGameWinFlag(true);
    room()->DotoGameFail();
    EXPECT_EQ(0, room()->GetFinishType());
    EXPECT_FALSE(stories()->getIsGameWinFlag());
    EXPECT_TRUE(room()->IsGameEnded());
    EXPECT_EQ(STORYMODE_TURN_STATE_END_QUEST_EFFECT, board()->GetTurnState());
    // Tries to go back to an ordinary dice state. The board must refuse, or play would carry on
    // after the game has been decided.
    board()->SetTurnState(TURN_STATE_THROW_DICE, 0, false, false, 0);
    EXPECT_EQ(STORYMODE_TURN_STATE_END_QUEST_EFFECT, board()->GetTurnState()) << "no lower state after the end";

    relay()->Clear();
    // At most 20 ticks are allowed to reach the end state, so a state that does not advance fails
    // the checks below instead of hanging the test.
    int frames = 0;
    while (board()->GetTurnState() != STORYMODE_TURN_STATE_END && frames++ < 20) tickAfter(1000);
    const stSSC_STORYMODE_GAMEEND end = last(SSC_STORYMODE_GAMEEND).as<stSSC_STORYMODE_GAMEEND>();
    EXPECT_EQ(0, +end.bWin);
    EXPECT_EQ(1, count(SSC_STORYMODE_GAMEEND));
    // The loop stops as soon as the end state is set. That state needs a further tick to do its
    // own work, which resets the ended flag.
    tickAfter(3000);
    EXPECT_FALSE(room()->IsGameEnded()) << "state 100 ran";
}

TEST_F(StoryRoomTest, AGameEndedByTurnsIsWonByTheRichestAndRaisesTheVictoryEvents) {
    // The rival's money differs from the player's by 1 in either direction, the smallest
    // difference that can decide the ranking.
    const struct {
        const char* name;
        int64_t rival;
        bool won;
    } rows[] = {{"the player richer", kStartMoney - 1, true}, {"a computer richer", kStartMoney + 1, false}};
    for (const auto& row : rows) {
        startPlaying();
        // The victory event is registered before the game ends; the check further down expects it
        // to be achieved in the won row and not in the lost one.
        events()->AddSpecialBonus(0, eSTORYMODE_CONDITIONTYPE_VICTORY_NORMAL, 1, 0);
        // Seat 1 is turned into a playing computer by hand: uid, joined and playing states,
        // computer mark and money. It is then ranked against the player as the second of two.
        room()->GetUserInfo(1)->userUID = kStoryAIPlayerUID[2];
        PLAYSTATE* rival = room()->GetPlayState(1);
        rival->JoinState = rival->PlayState = 1;
        rival->bAIPlayer = 1;
        rival->tPlayMoney = row.rival;
        // Capturing begins before the first ending call and stops after the second, so a line
        // logged twice would show up in the count below.
        Q7LogCapture::Start();
        EXPECT_EQ(1, room()->DoToGameOver(FinishType_Turn, -1)) << row.name;
        room()->EndGame();
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        EXPECT_EQ(row.won, stories()->getIsGameWinFlag()) << row.name;
        // One game-over line and one stage line per game (ended twice: logged once), the richer seat first.
        std::vector<std::string> told;
        // rfind with position 0 looks for the tag at the very start of the line, which leaves out
        // other log lines that may be captured as well.
        for (const std::string& line : lines)
            if (line.rfind("[STORY] ", 0) == 0) told.push_back(line);
        ASSERT_EQ(2u, told.size()) << row.name;
        const std::string first = row.won ? "1st seat 0 " : "1st seat 1 ";
        EXPECT_EQ(0u, told[0].find("[STORY] Game over : FinishType = 7 (the last turn), " + first)) << told[0];
        EXPECT_NE(std::string::npos, told[0].find(row.won ? " Win; 2nd seat 1 " : " Win; 2nd seat 0 ")) << told[0];
        EXPECT_NE(std::string::npos, told[0].find("money " + std::to_string(row.rival))) << told[0];
        EXPECT_NE(std::string::npos,
                  told[1].find(row.won ? "cleared: the player ended 1st (the last turn)"
                                       : "failed: seat 1 ended 1st with " + std::to_string(row.rival) +
                                             " in money and buildings, the player 2nd of 2"))
            << told[1];
        // Both rows pass the same arguments to DoToGameOver, so the different winner seat follows
        // from the money alone.
        EXPECT_EQ(row.won ? 0 : 1, room()->GetWinnerSeat()) << row.name;
        EXPECT_EQ(FinishType_Turn, stories()->getGameFinishType()) << row.name;
        EXPECT_EQ(row.won, events()->IsEventAchieve_SpecialBonus(0)) << row.name;
        EXPECT_EQ(STORYMODE_TURN_STATE_END_QUEST_EFFECT, board()->GetTurnState()) << row.name;
        // The first call has already ended the game, so another one is refused with 0 and changes
        // no result.
        EXPECT_EQ(0, room()->DoToGameOver(FinishType_Turn, -1)) << row.name << ": only while playing";
        // Closes this story so that the next row can start a game of its own.
        stories()->EndStoryMode(false);
    }
}

TEST_F(StoryRoomTest, TheResultOrderPutsTheRicherFirstAndTheBankruptLast) {
    // The finish type is a static member shared by all comparators. It has to be set before
    // sorting and is put back to normal at the end, so later sorts do not inherit it.
    CCompareGameResult::m_eFinishType = FinishType_Turn;
    stRESULT_SORT rich, poor, broke, tie;
    rich.iPNum = 1, rich.tTotMoney = 900, rich.iSubKey = 3;
    poor.iPNum = 0, poor.tTotMoney = 100, poor.iSubKey = 0;
    // The bankrupt seat gets the most money, 5000, so its last place can come from nothing but the
    // bankrupt flag.
    broke.iPNum = 2, broke.tTotMoney = 5000, broke.bBankrupt = 1, broke.iSubKey = 1;
    tie.iPNum = 3, tie.tTotMoney = 900, tie.iSubKey = 2;
    // The two seats with 900 go in with the larger order key first. A stable sort would leave them
    // so if the key were ignored, so seat 3 with key 2 coming before seat 1 with key 3 shows that
    // the key counts.
    std::vector<stRESULT_SORT> records{poor, broke, rich, tie};
    std::stable_sort(records.begin(), records.end(), CCompareGameResult());
    EXPECT_EQ((std::vector<int>{3, 1, 0, 2}),
              (std::vector<int>{records[0].iPNum, records[1].iPNum, records[2].iPNum, records[3].iPNum}))
        << "equal assets: the smaller order key first";
    CCompareGameResult::m_eFinishType = FinishType_3Monopoly;
    // With a monopoly finish the byte outranks everything else: this seat is still bankrupt and
    // nevertheless comes before the rich one.
    broke.cFinish = 1;
    EXPECT_TRUE(CCompareGameResult()(broke, rich)) << "a monopoly's finish byte decides first";
    CCompareGameResult::m_eFinishType = FinishType_Normal;
}

TEST_F(StoryRoomTest, TheStageEndReportOfALostAndAWonStage) {
    startPlaying();
    // Puts land and a villa owned by seat 0 on block 3, so the report has one block with known
    // contents to compare.
    stSTRUCT_INFO villa{};
    villa.bOwnerFlag = 1;
    villa.OwnerServPNum = 0;
    villa.stStruct.cCell[0] = 1;
    villa.stStruct.cCell[1] = 1;
    board()->SetStructInfo(3, villa);
    // Both reports are made from the same running game with just the win flag changed. The won one
    // must show 1000000 more money, while the withdraw total stays at the start money.
    struct Case {
        const char* name;
        bool won;
        int64_t money;
        const char* check;  // MD5 of the 40-byte check input, computed elsewhere
    } cases[] = {
        {"lost", false, kStartMoney, "78fa1e405e3e53e6b5b51542ed18b3e0"},
        {"won", true, kStartMoney + 1000000, "29b8631b89782f4a29d0d5cd848124f9"},
    };
    for (const Case& c : cases) {
        stories()->setIsGameWinFlag(c.won);
        _stSTORY_MODE_END_PACKET_DATA report;
        ASSERT_TRUE(room()->MakeGameEndPacket(report)) << c.name;
        const std::string bytes(reinterpret_cast<const char*>(report.raw), sizeof(report.raw));
        // The size adds up as 88 bytes of header, 40 blocks of 32 bytes up to offset 1368, four
        // seats of 36 bytes up to 1512, and one last byte.
        ASSERT_EQ(1513u, bytes.size());
        EXPECT_EQ(storytest::kPlayerUid, i64(bytes, 0)) << c.name;
        EXPECT_EQ(kStage, i32(bytes, 8)) << c.name;
        EXPECT_EQ(c.won ? 1 : 0, i32(bytes, 12)) << c.name << ": the victory condition type 0 gives kind 1";
        EXPECT_EQ(0, i32(bytes, 16)) << c.name;
        EXPECT_EQ(1, i32(bytes, 24)) << c.name << ": the base record's match type";
        EXPECT_EQ(0, i32(bytes, 40)) << c.name << ": no bonus bits";
        EXPECT_EQ(c.money, i64(bytes, 44)) << c.name;
        EXPECT_EQ(0, i32(bytes, 52)) << c.name;
        // The digest is stored as 32 hex characters without a terminator at offsets 56 to 87; the
        // first block follows directly at 88.
        EXPECT_EQ(std::string(c.check), bytes.substr(56, 32)) << c.name;
        // Block 3: owner flag, owner seat, byte 23, then land and villa built.
        const size_t block = 88 + 3 * 32;
        EXPECT_EQ((std::vector<int32_t>{1, 0, 0, 1, 1, 0, 0, 0}),
                  (std::vector<int32_t>{i32(bytes, block), i32(bytes, block + 4), i32(bytes, block + 8),
                                        i32(bytes, block + 12), i32(bytes, block + 16), i32(bytes, block + 20),
                                        i32(bytes, block + 24), i32(bytes, block + 28)}))
            << c.name;
        // Seat 0: in use, playing, team 0, money with the win's addition, the withdraw total.
        EXPECT_EQ(1, i32(bytes, 1368)) << c.name;
        EXPECT_EQ(1, i32(bytes, 1372)) << c.name;
        EXPECT_EQ(c.money, i64(bytes, 1368 + 12)) << c.name;
        EXPECT_EQ(kStartMoney, i64(bytes, 1368 + 20)) << c.name;
        // Seat 1 begins 36 bytes after seat 0, at offset 1404. Its first value is the in-use mark.
        EXPECT_EQ(0, i32(bytes, 1368 + 36)) << c.name << ": seat 1 not in use";
        EXPECT_EQ(0, bytes[1512]) << c.name;
    }
}

TEST_F(StoryRoomTest, NoReportWithoutTheStagesBaseRecord) {
    startPlaying();
    // The stage number is switched after the game is running, so the start itself still finds its
    // record and the report is what meets the missing one.
    stories()->setStoryModePlayStage(4242);
    _stSTORY_MODE_END_PACKET_DATA report;
    EXPECT_FALSE(room()->MakeGameEndPacket(report));
}

// A team stage with a match row takes the row's scripted choices for both sides and its festival blocks; the
// opening festival is left out only when none of those blocks lies on the board.
TEST_F(StoryRoomTest, ATeamStageWithAMatchRowLoadsItsReadyActions) {
    constexpr int kTeamStage = 2001;
    // Copies an existing base record and changes just the stage number and the match type, so the
    // team stage keeps the same map kind, which is part of the match key below.
    STORY_MODE_BASEINFO teamBase = bases.back();
    teamBase.StoryModeIndex = kTeamStage;
    teamBase.TeamMatch = eSTORYMODE_MATCHTYPE_TEAM;
    bases.push_back(teamBase);
    files->Write("Data/StoryMode_BaseInfo.dat", bases);
    ASSERT_TRUE(tables->getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
    _STORYMODE_SUBINFO& single = tables->m_mapStoryModeSubInfo[kStage];
    single.AIIndex1 = single.AIIndex2 = single.AIIndex3 = 3;
    single.MatchAIControl = 5;
    _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[kTeamStage];
    row = single;
    // The assignment above copied the single stage's number as well, so it is set again
    // afterwards. The match index 5 is meant to carry over.
    row.StoryModeIndex = kTeamStage;
    storytest::SetLevelThreeComputerRows(*tables);
    struct CardItems : cTarnelItemManager {
        CardItems() { m_mapItemInfo[storytest::kComputerCard] = storytest::ComputerCardRow(); }
    } cards;
    gGlobal = cSingleton<cGlobal>::sharedClass();  // the computers' cards are read through it
    cInventory* inventory = gGlobal->getInventory();
    cTarnelItemManager* previousCards = inventory->getTarnelItemManager();
    inventory->setTarnelItemManager(&cards);
    // Declared after the local card manager and therefore destroyed before it, so the inventory
    // has its old manager back by the time the local one goes away.
    struct Restore {
        cInventory* inventory;
        cTarnelItemManager* items;
        ~Restore() {
            inventory->setTarnelItemManager(items);
            gGlobal = nullptr;
        }
    } restore{inventory, previousCards};
    TarnelItemManager* items = tables->getTarnelItem();
    // The row is found by its keys 0, 3 and 5. It then points on to the control tables numbered 12
    // and to the festival row with index 2.
    READYACTION_MATCHINFO match{};
    match.nKey2 = 3;  // seed 0, map kind 3, the stage's match index
    match.nKey3 = 5;
    match.nControlId = 12;
    match.nMapInfo = 2;
    files->Write("Data/StoryMode_Multi_AI_Match.dat", std::vector<READYACTION_MATCHINFO>{match});
    std::set<int> ids;
    ASSERT_TRUE(items->Load_Ready_Action_MatchInfo("Data/StoryMode_Multi_AI_Match.dat", ids, ids));
    // One row for the computers and two for the player, so the sizes checked below would reveal
    // the two sides being swapped.
    files->Write("Data/StoryMode_AI_Control_12.dat", std::vector<READYACTION_INFO>{{1, 5, {6, 6, 0}}});
    files->Write("Data/StoryMode_PlayerControl_12.dat", std::vector<READYACTION_INFO>{{1, 5, {1, 2, 0}}, {2, 8, {4, 0, 0}}});
    ASSERT_TRUE(items->Load_Ai_ReadyAction("Data/StoryMode_AI_Control_12.dat", 12));
    ASSERT_TRUE(items->Load_User_ReadyAction("Data/StoryMode_PlayerControl_12.dat", 12));

    // On a board of 40 blocks, the first row names none, so the festival is left out. The second
    // names 7, which lies on the board, and that is enough to keep it. The third has index 3 where
    // the match wants 2, so its valid blocks are ignored and the result is as in the first.
    const struct {
        READACTION_MAPINFO map;
        bool festivalLeftOut;
    } rows[] = {
        {{2, {-1, -1, -1}}, true},
        {{2, {-1, 4000, 7}}, false},
        {{3, {6, 18, 25}}, true},  // no map row of the match: no blocks
    };
    for (const auto& c : rows) {
        // The festival row is written and loaded anew for each case, and this must happen before
        // the start, when the room takes its blocks over.
        files->Write("Data/StoryMode_AI_MapInfo.dat", std::vector<READACTION_MAPINFO>{c.map});
        ASSERT_TRUE(items->Load_Ready_Action_MapInfo("Data/StoryMode_AI_MapInfo.dat"));
        purgeStory();
        ASSERT_EQ(1, start(kTeamStage));
        ASSERT_EQ(2, room()->GetRoomInfo()->State) << "loading";
        EXPECT_EQ(1, +room()->m_bReadyAction);
        EXPECT_EQ(1u, room()->m_mapAIReadyAction.size());
        EXPECT_EQ(2u, room()->m_mapUserReadyAction.size());
        const bool found = c.map.nIndex == match.nMapInfo;
        // A found row is taken over as it stands, so even 4000 is kept and the range is judged
        // later against the board size. Without a row the entry is -1.
        EXPECT_EQ(found ? c.map.nCarnibal[1] : -1, room()->m_iFestivalScriptRgn[1]) << c.map.nIndex;
        EXPECT_EQ(c.festivalLeftOut, room()->IsOpeningFestivalScriptedAway(40)) << c.map.nCarnibal[2];
    }
    // Another match index, or a single game: nothing loaded, the festival stays.
    row.MatchAIControl = 6;
    for (int stage : {kTeamStage, kStage}) {
        purgeStory();
        ASSERT_EQ(1, start(stage));
        ASSERT_EQ(2, room()->GetRoomInfo()->State) << "loading";
        EXPECT_EQ(0, +room()->m_bReadyAction) << stage;
        EXPECT_TRUE(room()->m_mapUserReadyAction.empty());
        // Without scripted actions the festival stays although no scripted block is set, so having
        // no blocks leaves it out just for a match that was loaded.
        EXPECT_FALSE(room()->IsOpeningFestivalScriptedAway(40));
    }
}
