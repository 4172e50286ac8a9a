// @file Tests of the balance options: loading, seed scaling, published constants, the forced overlay.
#include "data/GlobalDataManager.h"

#include "data/DataFileWriter.h"
#include "data/GlobalOptionConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes option, seed and group files with DataFileWriter, loads them through a GlobalDataManager
// and compares the results in three places: the option table per seed, the seed and group lookups,
// and the global constants published from seed 0. Many tests start from the standard files and
// overwrite one, so a changed outcome traces back to that file. The constants outlive a single
// test, which is why the fixture resets them around each one. Loading has to come before the reads
// it affects, and the overlay tests then layer forced values over the loaded ones.
const char* const kOption = "Data/Option.dat";
const char* const kSeed = "Data/SeedCfg.dat";
const char* const kGroup = "Data/Option_Group.dat";

/// File value of option i in the standard fixture.
int64_t FileValue(int i) { return 1000 + i; }

// Each value encodes its own index, so reading 1093 means that option 93 was used. The default
// length fills indexes 0 to 214; lengths 214 and 216 probe either side of it.
std::vector<int64_t> Options(size_t count = 215) {
    std::vector<int64_t> values;
    for (size_t i = 0; i < count; ++i) values.push_back(FileValue(static_cast<int>(i)));
    return values;
}

// A ratio of 100 percent leaves money options unscaled, so a test sees plain file values unless it
// changes a seed. The toll ratio marks the record: seed 1 carries 11 and seed 6 carries 16.
std::vector<stSEED_CFG> Seeds(size_t count = 7) {
    std::vector<stSEED_CFG> seeds(count);
    for (size_t i = 0; i < count; ++i) {
        // Zeroing the whole record also starts the AI match limits at 0, and AiMatchLimits then
        // raises just the ones it needs.
        std::memset(&seeds[i], 0, sizeof(stSEED_CFG));
        seeds[i].iSeedRatio = 100;
        seeds[i].limitsSeedMoney = 100;
        seeds[i].iTollRatio = static_cast<int32_t>(10 + i);
    }
    return seeds;
}

/// 67 groups: clan codes 1..57 and observer codes 1..8, plus two more clan codes; values code * 10 + group.
std::vector<stOption_Group> Groups(size_t count = 67) {
    std::vector<stOption_Group> groups;
    // Each pass adds one entry, so code and size advance together. Code 59 is the last family
    // entry and code 60 becomes observer 1, so 67 entries end at observer 8.
    for (int16_t code = 1; groups.size() < count; ++code) {
        const int16_t group = code <= 59 ? OG_FAMILY : OG_OBSERVER;
        const int16_t c = group == OG_FAMILY ? code : static_cast<int16_t>(code - 59);
        groups.push_back(stOption_Group{group, c, static_cast<int64_t>(c) * 10 + group});
    }
    return groups;
}

// GoogleTest builds a new fixture object for each test, so `manager` starts unloaded every time.
// The constants live outside the object and need the explicit reset.
class GlobalDataManagerTest : public ::testing::Test {
protected:
    // Resetting on both sides guards this test from constants set earlier and later tests from the
    // ones set here.
    void SetUp() override { ResetOptionConstantsForTest(); }
    void TearDown() override { ResetOptionConstantsForTest(); }

    void WriteStandard() {
        files.Write(kOption, Options());
        files.Write(kSeed, Seeds());
        files.Write(kGroup, Groups());
    }
    // Null means that all three files loaded. Otherwise the answer is the path of the file that
    // failed, which the tests compare by text.
    const char* Load() { return manager.LoadDataFile(kOption, kSeed, kGroup); }

    DataFileWriter files;
    GlobalDataManager manager;
};

} // namespace

// The manager exists but has loaded nothing, so constructing it must leave the constants alone.
// Start values are not uniformly zero: MAX_COIN begins at 1000000000 while MAX_GOLD begins at 0.
TEST_F(GlobalDataManagerTest, ConstantsHoldTheirStartValuesBeforeTheFirstLoad) {
    struct Row {
        const char* name;
        int64_t actual;
        int64_t expected;
    };
    const Row rows[] = {
        {"MIN_GAME_PLAY_TARNEL_MONEY", MIN_GAME_PLAY_TARNEL_MONEY, 4000000},
        {"MAX_TARNEL_MONEY", MAX_TARNEL_MONEY, 100000000000LL},
        {"MAX_COIN", MAX_COIN, 1000000000},
        {"MAX_INVENTORY_DICE", MAX_INVENTORY_DICE, 50},
        {"SOCIAL_RECHARGE_TIME", SOCIAL_RECHARGE_TIME, 2400},
        {"EVENT_MAIL_READ_LIMIT_TIME", EVENT_MAIL_READ_LIMIT_TIME, 604800},
        {"WIN_CONSECUTIVE_MAINTAIN_TIME", WIN_CONSECUTIVE_MAINTAIN_TIME, 64800},
        {"SINGLE_TUTORIAL_INDEX", SINGLE_TUTORIAL_INDEX, 101},
        {"ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_RANKSCORE", ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_RANKSCORE, 20000},
        {"LUCKY_ITEM_PACK_RESET_TIME", LUCKY_ITEM_PACK_RESET_TIME, 24},
        {"MAX_GOLD", MAX_GOLD, 0},
        {"OPTION_DATE_RESET_TIME", OPTION_DATE_RESET_TIME, 0},
        {"FREE_RANDOMBOX_ITEMINFO_UID[4]", FREE_RANDOMBOX_ITEMINFO_UID[4], 0},
        {"LIMIT_CHECK_BADNETWORK_TIME", LIMIT_CHECK_BADNETWORK_TIME, 3},
        {"FIRST_GAMEREWARD_RESULT", FIRST_GAMEREWARD_RESULT, 3},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, row.actual) << row.name;
    // The two lookups signal missing data differently: an option read answers 0, a group read
    // answers -1.
    EXPECT_EQ(0, manager.GetOptionData(0, Type_Max_Gold));
    EXPECT_EQ(-1, manager.GetOptionGroupValue(OG_FAMILY, 1));
}

// Each option reaches its constant with the width and conversion of that constant.
TEST_F(GlobalDataManagerTest, LoadingPublishesSeedZeroIntoTheConstants) {
    std::vector<int64_t> values = Options();
    // Needs more than 32 bits, so a narrowing step on the way to this constant would show.
    values[Type_Max_Gold] = 0x123456789LL;
    values[Type_MaxDice] = 0x100000005LL;      // 32-bit constant: low bits
    values[Type_FirstUse_Coin_P] = 7;          // flags: 0 or 1
    values[Type_FirstUse_Gold_P] = 0;
    values[Type_Reset_Date] = 5;               // hours -> seconds, four constants
    values[Type_WIN_CONSECUTIVE_MAINTAIN_TIME] = 0x1FFFFFFFFLL; // low 32 bits, sign-extended
    files.Write(kOption, values);
    files.Write(kSeed, Seeds());
    files.Write(kGroup, Groups());
    ASSERT_EQ(nullptr, Load());

    struct Row {
        const char* name;
        int64_t actual;
        int64_t expected;
    };
    // Built after the load because the rows copy the constants' current values. Five hours times
    // 3600 gives the 18000 expected in four constants. Array elements need not come from
    // neighbouring options: FREE_RANDOMBOX_ITEMINFO_UID[3] reads option 68, but element 4 reads
    // option 122.
    const Row rows[] = {
        {"MAX_GOLD", MAX_GOLD, 0x123456789LL},
        {"MAX_INVENTORY_DICE", MAX_INVENTORY_DICE, 5},
        {"FIRST_USE_COIN_P", FIRST_USE_COIN_P, 1},
        {"FIRST_USE_GOLD_P", FIRST_USE_GOLD_P, 0},
        {"FIRST_USE_SPOINT_P", FIRST_USE_SPOINT_P, 1},
        {"OPTION_DATE_RESET_TIME", OPTION_DATE_RESET_TIME, 18000},
        {"RESET_FRIEND_PLAY_TICKET_DATE", RESET_FRIEND_PLAY_TICKET_DATE, 18000},
        {"RESET_LOSE_CONSECUTIVE_COUNT_DATE", RESET_LOSE_CONSECUTIVE_COUNT_DATE, 18000},
        {"RESET_SEND_SPOINT_COUNT_DATE", RESET_SEND_SPOINT_COUNT_DATE, 18000},
        {"WIN_CONSECUTIVE_MAINTAIN_TIME", WIN_CONSECUTIVE_MAINTAIN_TIME, -1},
        {"MIN_GAME_PLAY_TARNEL_MONEY", MIN_GAME_PLAY_TARNEL_MONEY, FileValue(19)},
        {"MAX_INIT_MONEY", MAX_INIT_MONEY, FileValue(20)},
        {"MAX_CHARACTERTICKCOUNT", MAX_CHARACTERTICKCOUNT, FileValue(93)},
        {"FREE_RANDOMBOX_ITEMINFO_UID[0]", FREE_RANDOMBOX_ITEMINFO_UID[0], FileValue(65)},
        {"FREE_RANDOMBOX_ITEMINFO_UID[3]", FREE_RANDOMBOX_ITEMINFO_UID[3], FileValue(68)},
        {"FREE_RANDOMBOX_ITEMINFO_UID[4]", FREE_RANDOMBOX_ITEMINFO_UID[4], FileValue(122)},
        {"FREE_RANDOMBOX_ITEMINFO_PRICE[1]", FREE_RANDOMBOX_ITEMINFO_PRICE[1], FileValue(70)},
        {"FREE_LUCKYBONUS_ITEMINFO_PRICE[2]", FREE_LUCKYBONUS_ITEMINFO_PRICE[2], FileValue(143)},
        {"TYPE_NATION_RANKING_BONUS[2]", TYPE_NATION_RANKING_BONUS[2], FileValue(154)},
        {"REWARD_FREE_BOX_COOLTIME", REWARD_FREE_BOX_COOLTIME, FileValue(189)},
        {"ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_RANKSCORE", ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_RANKSCORE, FileValue(192)},
        {"TEMPLE_START_CHANGE_TURN", TEMPLE_START_CHANGE_TURN, FileValue(210)},
        {"LUCKY_ITEM_PACK_BUY_GRADE", LUCKY_ITEM_PACK_BUY_GRADE, FileValue(212)},
        {"LUCKY_ITEM_PACK_RESET_TIME", LUCKY_ITEM_PACK_RESET_TIME, FileValue(213)},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, row.actual) << row.name;

    // Every binding reads an option in range, and each constant has exactly one target.
    size_t count = 0;
    const OptionConstantBinding* bindings = GetOptionConstantBindings(&count);
    EXPECT_EQ(140u, count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(bindings[i].option >= 0 && bindings[i].option < Max_Type_Max) << bindings[i].name;
        // Comparing the two null checks for inequality works as an exclusive or: it fails when
        // both targets are set and also when neither is.
        EXPECT_NE(bindings[i].wide == nullptr, bindings[i].narrow == nullptr) << bindings[i].name;
    }
}

// Each file is checked in turn; the first that fails is named, and the live options stay as they were.
TEST_F(GlobalDataManagerTest, LoadDataFileNamesTheFirstFailingFile) {
    std::vector<stOption_Group> repeated = Groups();
    // Entry 40 (family code 41) becomes a copy of entry 3 (code 4). The count stays at 67, so the
    // duplicate key alone causes the refusal.
    repeated[40] = repeated[3];
    struct Row {
        const char* name;
        std::function<void(const DataFileWriter&)> spoil;
        const char* failed;
    };
    // The length rules differ by file. Options need at least 215 values and seeds at least 7
    // records, with extra whole ones accepted, while groups must number exactly 67. A trailing
    // partial record refuses an option or seed file even when enough whole records come before it.
    const Row rows[] = {
        {"214 options", [](const DataFileWriter& f) { f.Write(kOption, Options(214)); }, kOption},
        {"options with a partial value", [](const DataFileWriter& f) { f.Write(kOption, Options(215), 3); }, kOption},
        {"empty option file", [](const DataFileWriter& f) { f.WriteBytes(kOption, ""); }, kOption},
        {"66 groups", [](const DataFileWriter& f) { f.Write(kGroup, Groups(66)); }, kGroup},
        {"68 groups", [](const DataFileWriter& f) { f.Write(kGroup, Groups(68)); }, kGroup},
        {"67 groups with a repeated key", [&](const DataFileWriter& f) { f.Write(kGroup, repeated); }, kGroup},
        {"6 seeds", [](const DataFileWriter& f) { f.Write(kSeed, Seeds(6)); }, kSeed},
        {"7 seeds and a partial one", [](const DataFileWriter& f) { f.Write(kSeed, Seeds(7), 79); }, kSeed},
        {"216 options", [](const DataFileWriter& f) { f.Write(kOption, Options(216)); }, nullptr},
        {"8 seeds", [](const DataFileWriter& f) { f.Write(kSeed, Seeds(8)); }, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Accepted rows overwrite the constants, so without this reset the MAX_COIN check would
        // depend on the order of the rows.
        ResetOptionConstantsForTest();
        // A manager with no successful load answers 0, which lets the check below show that
        // nothing from a refused set went live.
        GlobalDataManager fresh;
        WriteStandard();
        row.spoil(files);
        const char* failed = fresh.LoadDataFile(kOption, kSeed, kGroup);
        if (row.failed == nullptr) {
            EXPECT_EQ(nullptr, failed);
            // The last option of the last seed, 1000 + 214 = 1214, shows that the table is filled
            // to both ends. The rows with a 216th option or an eighth seed must give the same
            // answers.
            EXPECT_EQ(FileValue(214), fresh.GetOptionData(6, 214));
            EXPECT_EQ(16, fresh.GetSeedCfg(6).iTollRatio);
            continue;
        }
        EXPECT_STREQ(row.failed, failed);
        EXPECT_EQ(0, fresh.GetOptionData(0, Type_MaxCoin));
        EXPECT_EQ(1000000000, MAX_COIN) << "constants keep their values";
    }
    // A null path fails with a non-null answer, so failure never reads as success.
    const char* failed = manager.LoadDataFile(nullptr, kSeed, kGroup);
    ASSERT_NE(nullptr, failed);
    EXPECT_STREQ("", failed);
    EXPECT_STREQ("", manager.LoadDataFile(kOption, kSeed, nullptr));
}

// A failed group file keeps the old group map; a failed seed file comes after the map was replaced.
TEST_F(GlobalDataManagerTest, FailedReloadKeepsLiveOptionsAndConstants) {
    WriteStandard();
    ASSERT_EQ(nullptr, Load());
    EXPECT_EQ(10 * 5 + OG_FAMILY, manager.GetOptionGroupValue(OG_FAMILY, 5));
    EXPECT_EQ(10 * 8 + OG_OBSERVER, manager.GetOptionGroupValue(OG_OBSERVER, 8));

    std::vector<int64_t> other = Options();
    other[Type_MaxCoin] = 42;
    files.Write(kOption, other);
    // The option file is well formed and carries 42, but the group file is one entry short. The
    // new options must therefore not go live, although their own file was good.
    files.Write(kGroup, Groups(66));
    EXPECT_STREQ(kGroup, Load());
    EXPECT_EQ(FileValue(Type_MaxCoin), manager.GetOptionData(0, Type_MaxCoin));
    EXPECT_EQ(FileValue(Type_MaxCoin), MAX_COIN);
    EXPECT_EQ(10 * 5 + OG_FAMILY, manager.GetOptionGroupValue(OG_FAMILY, 5));

    // Groups are taken before seeds. With a valid group file and a short seed file, the new map is
    // already in place when the load fails, while the 42 still waiting in the option file must
    // again stay out.
    std::vector<stOption_Group> groups = Groups();
    groups[4].option_value = 999; // clan code 5
    files.Write(kGroup, groups);
    files.Write(kSeed, Seeds(6));
    EXPECT_STREQ(kSeed, Load());
    EXPECT_EQ(999, manager.GetOptionGroupValue(OG_FAMILY, 5)) << "the group map was already replaced";
    EXPECT_EQ(FileValue(Type_MaxCoin), manager.GetOptionData(0, Type_MaxCoin));
    EXPECT_EQ(FileValue(Type_MaxCoin), MAX_COIN);
    EXPECT_EQ(11, manager.GetSeedCfg(1).iTollRatio);

    // The server's option change after a failed reload still starts from the last good file values.
    files.WriteBytes(kOption, "");
    EXPECT_STREQ(kOption, Load());
    // Setting an overlay rebuilds the live table from the kept file values. Had a failed load left
    // its 42 among them, it would surface here in Type_MaxCoin.
    manager.SetForceOptionData({{Type_Max_Gold, 3}});
    EXPECT_EQ(FileValue(Type_MaxCoin), manager.GetOptionData(4, Type_MaxCoin));
    EXPECT_EQ(FileValue(Type_MaxCoin), MAX_COIN);
    manager.RestoreOptionData();
    EXPECT_EQ(FileValue(Type_Max_Gold), MAX_GOLD);
    EXPECT_EQ(11, manager.GetSeedCfg(1).iTollRatio);
}

// Money options scale per seed in double precision, truncated toward zero; others do not scale.
TEST_F(GlobalDataManagerTest, SeedRatioScalesTheMoneyOptions) {
    std::vector<int64_t> values = Options();
    // Option 0 is scaled like the other money options and is also the base from which each seed's
    // limitsSeedMoney is worked out.
    values[Type_WithdrawInit] = 2000;
    values[Type_Withdraw] = 1001;
    values[Type_IslandCharge] = -1001;
    // Small enough for the fraction to decide: 3 * 1.5 = 4.5 gives 4 and 3 * 0.3 = 0.9 gives 0,
    // where rounding would give 5 and 1.
    values[Type_BettingPinball_Money_High] = 3;
    files.Write(kOption, values);
    std::vector<stSEED_CFG> seeds = Seeds();
    seeds[2].iSeedRatio = 150;
    seeds[2].limitsSeedMoney = 150;
    // Ratio and limit differ here to keep the two apart: the scaled options of this seed become 0,
    // yet its limit is 33 percent of 2000, or 660.
    seeds[3].iSeedRatio = 0;
    seeds[3].limitsSeedMoney = 33;
    seeds[4].iSeedRatio = 30;
    files.Write(kSeed, seeds);
    files.Write(kGroup, Groups());
    ASSERT_EQ(nullptr, Load());

    struct Row {
        const char* name;
        int seed;
        int option;
        int64_t expected;
    };
    // The negative row tells truncation from flooring: -1501.5 becomes -1501, where flooring would
    // give -1502.
    const Row rows[] = {
        {"ratio 100 keeps the value", 0, Type_Withdraw, 1001},
        {"1001 * 1.5 = 1501.5 truncates", 2, Type_Withdraw, 1501},
        {"-1001 * 1.5 truncates toward zero", 2, Type_IslandCharge, -1501},
        {"option 0 scales too", 2, Type_WithdrawInit, 3000},
        {"pinball money scales", 2, Type_BettingPinball_Money_High, 4},
        {"unscaled option", 2, Type_MaxCoin, FileValue(Type_MaxCoin)},
        {"ratio 0", 3, Type_Withdraw, 0},
        {"3 * 0.3 truncates", 4, Type_BettingPinball_Money_High, 0},
        {"1001 * 0.3", 4, Type_Withdraw, 300},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, manager.GetOptionData(row.seed, row.option)) << row.name;
    // Starting from the already scaled 3000 would give 4500 instead.
    EXPECT_EQ(3000, static_cast<int64_t>(manager.GetSeedCfg(2).limitsSeedMoney)) << "option 0 before scaling times 150 %";
    EXPECT_EQ(660, static_cast<int64_t>(manager.GetSeedCfg(3).limitsSeedMoney));
    EXPECT_EQ(2000, static_cast<int64_t>(manager.GetSeedCfg(0).limitsSeedMoney));
}

// Three times INT64_MAX does not fit in int64_t, and converting such a double to an integer is
// undefined in C++. The result must therefore be clamped, to INT64_MAX for positive values and
// INT64_MIN for negative ones.
TEST_F(GlobalDataManagerTest, HugeScaledValuesSaturateInsteadOfOverflowing) {
    std::vector<int64_t> values = Options();
    values[Type_Withdraw] = INT64_MAX;
    values[Type_IslandCharge] = INT64_MIN;
    // Hours become seconds by a factor of 3600, so this value ends up about 3.6 times too large
    // and the constant stops at INT64_MAX.
    values[Type_Reset_Date] = INT64_MAX / 1000;
    files.Write(kOption, values);
    std::vector<stSEED_CFG> seeds = Seeds();
    seeds[1].iSeedRatio = 300;
    files.Write(kSeed, seeds);
    files.Write(kGroup, Groups());
    ASSERT_EQ(nullptr, Load());
    EXPECT_EQ(INT64_MAX, manager.GetOptionData(1, Type_Withdraw));
    EXPECT_EQ(INT64_MIN, manager.GetOptionData(1, Type_IslandCharge));
    EXPECT_EQ(INT64_MAX, OPTION_DATE_RESET_TIME);
}

// The server overlay: forced values reach every seed except for seed-scaled or out-of-range indexes,
// the last entry of an index wins, restoring brings the file values back, and reloads keep it.
TEST_F(GlobalDataManagerTest, ForcedOptionsOverlayTheLoadedTable) {
    WriteStandard();
    ASSERT_EQ(nullptr, Load());
    // The overlay takes the low 32 bits of the 64-bit value, sign-extended (the high half is not used).
    manager.SetForceOptionData({{Type_Withdraw, 5},
                                {Type_MinGamePlayMoney, 77},
                                {Type_MaxCoin, 1},
                                {Type_MaxCoin, int64_t{0x12345678FFFFFFF7}},
                                {215, 3},
                                {-1, 3}});
    // The list is kept as given, with repeated and ignored entries included; just their effect on
    // the table is dropped.
    EXPECT_EQ(6u, manager.GetForceOptionData().size());
    // The forced 5 for Type_Withdraw is skipped because that option scales by seed. For
    // Type_MaxCoin the later entry wins, and its low half 0xFFFFFFF7 read as a signed number is
    // -9.
    for (int seed = 0; seed < 7; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(FileValue(Type_Withdraw), manager.GetOptionData(seed, Type_Withdraw));
        EXPECT_EQ(77, manager.GetOptionData(seed, Type_MinGamePlayMoney));
        EXPECT_EQ(-9, manager.GetOptionData(seed, Type_MaxCoin));
    }
    EXPECT_EQ(77, MIN_GAME_PLAY_TARNEL_MONEY);
    EXPECT_EQ(-9, MAX_COIN);

    // A new list replaces the old one entirely.
    manager.SetForceOptionData({{Type_Max_Gold, 12}});
    // This index is missing from the new list, so the forced 77 gives way to the file value.
    EXPECT_EQ(FileValue(Type_MinGamePlayMoney), manager.GetOptionData(3, Type_MinGamePlayMoney));
    EXPECT_EQ(12, MAX_GOLD);

    // The overlay survives a reload.
    ASSERT_EQ(nullptr, Load());
    EXPECT_EQ(12, manager.GetOptionData(5, Type_Max_Gold));
    EXPECT_EQ(12, MAX_GOLD);

    // Restoring drops the stored list and republishes the constants, so the table and MAX_GOLD
    // return to the file value together.
    manager.RestoreOptionData();
    EXPECT_TRUE(manager.GetForceOptionData().empty());
    EXPECT_EQ(FileValue(Type_Max_Gold), manager.GetOptionData(5, Type_Max_Gold));
    EXPECT_EQ(FileValue(Type_Max_Gold), MAX_GOLD);
}

// Seeds run from 0 to 6 and options from 0 to 214. Callers receive an ordinary value for anything
// outside, not an error, so a wrong index can pass unnoticed.
TEST_F(GlobalDataManagerTest, OutOfRangeQueriesAnswerNeutralValues) {
    WriteStandard();
    ASSERT_EQ(nullptr, Load());
    const std::pair<int, int> outside[] = {{7, 0}, {-1, 0}, {0, 215}, {0, -1}, {INT32_MIN, 3}};
    for (const auto& q : outside) EXPECT_EQ(0, manager.GetOptionData(q.first, q.second)) << q.first << "," << q.second;
    EXPECT_EQ(FileValue(214), manager.GetOptionData(6, 214));
    // Comparing addresses shows that the fallback is the seed 0 record itself and not an equal
    // copy.
    EXPECT_EQ(&manager.GetSeedCfg(0), &manager.GetSeedCfg(9));
    EXPECT_EQ(&manager.GetSeedCfg(0), &manager.GetSeedCfg(-1));
    EXPECT_EQ(-1, manager.GetOptionGroupValue(OG_FAMILY, 99));
    EXPECT_EQ(-1, manager.GetOptionGroupValue(INT32_MAX, INT32_MAX));
    EXPECT_EQ(0, manager.GetSarnOptionData(0, 2));
    EXPECT_EQ(0, manager.GetSarnOptionData(7, 0));

    // The first two writes fall outside the table and have no target; the third is inside and
    // shows up in the next read.
    manager.SetOptionData(7, 0, 5);
    manager.SetOptionData(0, 215, 5);
    manager.SetOptionData(2, 7, 5);
    EXPECT_EQ(5, manager.GetOptionData(2, 7));
}

TEST_F(GlobalDataManagerTest, AiMatchLimits) {
    std::vector<stSEED_CFG> seeds = Seeds();
    seeds[1].nAiMatchSingle2 = 4;
    seeds[1].nAiMatchSingle3 = 2;
    seeds[1].nAiMatchSingle4 = 0;
    seeds[1].nAiMatchTeam = 5;
    // Seed 0 gets limit 9 so that the seed 9 row can prove the fallback: count 9 does not exceed
    // 9, whereas a limit of 0 would let it pass.
    seeds[0].nAiMatchSingle3 = 9;
    files.Write(kOption, Options());
    files.Write(kSeed, seeds);
    files.Write(kGroup, Groups());
    ASSERT_EQ(nullptr, Load());
    struct Row {
        const char* name;
        int seed, team, type, count;
        bool expected;
    };
    // A count passes when it is above the limit, and a limit of 0 passes even with count 0. Type 5
    // without the team flag fails at any count tried here. In the team flag row, count 3 would
    // beat the type 3 limit of 2 but is held to the team limit of 5.
    const Row rows[] = {
        {"limit 2, count 3", 1, 0, 3, 3, true},  {"limit 2, count 2", 1, 0, 3, 2, false},
        {"limit 0", 1, 0, 4, 0, true},          {"match type 5", 1, 0, 5, 100, false},
        {"two-player limit 4", 1, 0, 2, 4, false}, {"team limit 5, count 6", 1, 1, 5, 6, true},
        {"team flag wins over type", 1, 1, 3, 3, false}, {"seed 9 reads seed 0", 9, 0, 3, 9, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, manager.IsPassableAIMatch(row.seed, row.team, row.type, row.count)) << row.name;
}

TEST_F(GlobalDataManagerTest, PartnerEditionOptions) {
    files.Write("Data/Sarn.dat", std::vector<int64_t>{0x100000007LL, 0x100000002LL, 99});
    files.Write("Data/SarnShort.dat", std::vector<int64_t>{5});
    // LoadSarnOptionData reads the file without changing what queries answer;
    // LoadSarnOptionDataFile also makes the values live and publishes them.
    EXPECT_TRUE(manager.LoadSarnOptionData("Data/Sarn.dat"));
    EXPECT_EQ(0, manager.GetSarnOptionData(0, 0)) << "loading alone does not make it live";
    EXPECT_TRUE(manager.LoadSarnOptionDataFile("Data/Sarn.dat"));
    EXPECT_EQ(0x100000007LL, manager.GetSarnOptionData(6, 0));
    // Both file values exceed 32 bits. This constant keeps 0x100000007 whole, while the next one
    // takes the low half of 0x100000002, which is 2.
    EXPECT_EQ(0x100000007LL, LIMIT_CHECK_BADNETWORK_TIME);
    EXPECT_EQ(2, FIRST_GAMEREWARD_RESULT);

    // One value is too few. A refused load leaves both the live table and the constant as they
    // were.
    EXPECT_FALSE(manager.LoadSarnOptionDataFile("Data/SarnShort.dat"));
    EXPECT_FALSE(manager.LoadSarnOptionDataFile(nullptr));
    EXPECT_EQ(0x100000007LL, manager.GetSarnOptionData(0, 0));
    EXPECT_EQ(0x100000007LL, LIMIT_CHECK_BADNETWORK_TIME);
}

// Clear zeroes what was loaded but not what queries answer; the step loaders refuse bad paths.
TEST_F(GlobalDataManagerTest, ClearKeepsTheLiveTable) {
    WriteStandard();
    ASSERT_EQ(nullptr, Load());
    // Options are answered from a live table apart from the loaded one, while seed records are
    // read from what Clear empties. Option 3 therefore stays at 1003 as the toll ratio drops to 0.
    manager.Clear();
    EXPECT_EQ(FileValue(3), manager.GetOptionData(0, 3));
    EXPECT_EQ(0, manager.GetSeedCfg(0).iTollRatio);
    manager.RestoreOptionData(); // back to the (now zeroed) loaded table
    EXPECT_EQ(0, manager.GetOptionData(0, 3));
    // The step loaders report failure as false, unlike LoadDataFile, where a non-null answer means
    // failure.
    EXPECT_FALSE(manager.LoadOptionData(""));
    EXPECT_FALSE(manager.LoadSeedInfo(nullptr));
    EXPECT_FALSE(manager.LoadSeedInfo("Data/Missing.dat"));
}
