// @file Tests of the content-table holder: the load sequence, accepted paths, the modify overlay, random boxes, lucky chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <iterator>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "net/MsgClasses_List.h"
#include "rules/TarnelItemManager.h"
#include "tests/net/WireBytes.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;
using contenttest::RecordingSteps;

namespace {

/// The control ids of a ready-action holder, ascending.
std::vector<int> ControlIds(const std::map<int, READYACTION_TABLE>& tables) {
    // A std::map iterates in key order, so the result can be compared with an ascending list
    // without sorting.
    std::vector<int> ids;
    for (const auto& table : tables) ids.push_back(table.first);
    return ids;
}


}  // namespace

// ---- The load sequence ----

TEST_F(ContentTablesTest, LoadSequenceFillsEveryTableAndReportsNothing) {
    // One run over the complete data set, then at least one lookup for each table. The numbers at
    // the line ends are the positions of the steps in the load sequence, so a failing line points
    // to its step.
    Items items;
    RecordingSteps steps;
    items.LoadContentTables(steps);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(steps.reported.empty()) << steps.reported.size() << " reported, first " << steps.reported.front();

    EXPECT_EQ(11u, items.m_mapItemInfo.size());                     // 1
    EXPECT_NE(nullptr, items.GetPriceTierInfo(2));                  // 2
    EXPECT_EQ(3u, items.m_vecFirstCreateCard.size());               // 3
    EXPECT_EQ(5, items.GetCorrectAbility(0, 1));                    // 4: 1 x 0.5 x 10
    EXPECT_EQ(10, items.GetCharacterTypeMaxLevel(2));               // 5
    EXPECT_EQ(2u, items.m_mapCardSkinProbability.size());           // 6
    EXPECT_EQ(2u, items.m_mapCardSkin.size());                      // 7
    EXPECT_EQ(900, items.GetDiceEnchantPrice(2001, 8));             // 8
    EXPECT_EQ(1, items.GetEquipAbleSkin(3001));                     // 10
    EXPECT_NE(nullptr, items.GetBoxTypeInfo(1));                    // 11
    EXPECT_EQ(1u, items.m_vecCardUpgrade.size());                   // 22
    ASSERT_EQ(2u, items.m_vecRandomBoxTotal.size());                // 31
    // The total of a box is the sum of its weights: 5 + 10 + 15 = 30 for box 0.
    EXPECT_EQ(30, items.m_vecRandomBoxTotal[0]);
    EXPECT_EQ(3, items.m_vecRandomBoxTotal[1]);
    EXPECT_EQ(160, items.GetReSellingPrice(0, 4));                  // 35: 100 + 3 x 20
    EXPECT_EQ(1u, items.m_mapCardPackFix.size());                   // 40
    EXPECT_EQ(2u, items.m_mapCharacterCardFix[1].size());           // 41
    EXPECT_EQ(1, items.GetLuckyChanceProbabilitySize());            // 43
    // Roulette files are no step of their own. They are read while the item list loads, which is
    // why a missing one is reported under the item list's name.
    EXPECT_NE(nullptr, items.GetRouletterReward(7, 2));             // roulette of item 6001

    EXPECT_NE(nullptr, items.GetSleepUserReward(60, 1));            // 12
    EXPECT_EQ(1, items.m_returnRecommenderReward.currencyType);           // 13
    EXPECT_NE(nullptr, items.GetRankRewardInfo(1));                 // 14
    EXPECT_EQ(6, items.GetPlayRewardInfo(5)->minPlay);            // 15
    EXPECT_EQ(4, items.GetMaxRankGrade());                          // 16
    // The integer division accepts any rank from 100 to 109.
    EXPECT_EQ(10, items.GetAllRankRewardMinRank() / 10);            // 17: third rank row, 100
    EXPECT_EQ(2, items.GetRankTierInfoByScore(200, 1));             // 18
    EXPECT_EQ(2u, items.m_mapBuffAbilityIndex.size());              // 19
    EXPECT_EQ(2, items.GetTermRewardItemInfoCount(1));              // 20
    // The lookup returns a pair of iterators around the rows of key 1, so their distance is the
    // number of rows.
    const auto random = items.GetTermDailyRewardProbabilityInfo(1); // 21
    EXPECT_EQ(2, std::distance(random.first, random.second));
    EXPECT_NE(nullptr, items.GetMultiAttendReward(3, 2, 1));        // 23
    EXPECT_EQ(2005, items.get_story_mode_BaseInfo_MaxStage(1));     // 24
    EXPECT_NE(nullptr, items.get_story_mode_Reward(2));             // 25
    EXPECT_NE(nullptr, items.get_story_mode_ep_Reward(1));          // 26
    EXPECT_EQ(100, items.Get_StoryMode_Box_Proability(1)->nTotalRatio); // 27
    EXPECT_EQ(2u, items.get_inviteFriendRewardInfo().size());       // 28
    EXPECT_NE(nullptr, items.GetAchievementKind(2));                // 29
    EXPECT_EQ(2u, items.GetBannerPriceInfo(1)->size());             // 30
    EXPECT_NE(nullptr, items.GetCubeDataInfo(4002));                // 32
    EXPECT_NE(nullptr, items.GetCubeTimeInfo(3));
    // Step 32 covers three cube files, so each of them gets its own check.
    EXPECT_EQ(21, items.GetCubeReward(2));
    EXPECT_NE(nullptr, items.GetAttendRewardInfo(2, 2));            // 33
    EXPECT_EQ(3, items.GetTutorialInfoSize());                      // 34
    EXPECT_NE(nullptr, items.get_ticket_grow(3, 2));                // 36
    EXPECT_NE(nullptr, items.GetPackageItem(2));                    // 37
    EXPECT_NE(nullptr, items.GetNewCollectionInfo(2));              // 38
    EXPECT_NE(nullptr, items.Get_MileageItem(1));                   // 39
    EXPECT_EQ(2u, items.m_vecRewardThreeTimeGame.size());           // 42
    EXPECT_NE(nullptr, items.GetRankingPackage(6));                 // 44
    EXPECT_TRUE(items.IsFamilyJoinAllowedGrade(1, 5));              // 45
    EXPECT_TRUE(items.CheckSpecialStage_EntryTerms_Character(6, 1, 5)); // 46
    EXPECT_NE(nullptr, items.GetCharacterCollectionSub(1));         // 47
    EXPECT_EQ(2, items.GetCharacterCollectionEquipCount(7));        // 48
    EXPECT_EQ(3u, items.m_vecFamilyRequestItem.size());             // 49
    EXPECT_EQ(7, items.GetFamilyRequestItemCount(1, 2, 3));         // 50
    EXPECT_NE(nullptr, items.GetFamilyDonateOnetimeItem(1, 2));     // 51
    EXPECT_EQ(8, items.GetFamilyDailyDonateLimit(1, 11));           // 52
    EXPECT_NE(nullptr, items.GetMapEventInfo(3));                   // 53
    EXPECT_NE(nullptr, items.find_Ready_Action_MatchInfo(2, 1, 1)); // 54
    // 55 and 56: the control files of the match rows' ids above 0, for both sides.
    EXPECT_EQ((std::vector<int>{12, 13}), ControlIds(items.m_mapAiReadyAction));
    // The match rows also carry id 0, which must not turn into a control file of that number; both
    // holders therefore contain 12 and 13 only.
    EXPECT_EQ((std::vector<int>{12, 13}), ControlIds(items.m_mapUserReadyAction));
    EXPECT_NE(nullptr, items.find_Ready_Action_Mapinfo(2));         // 57
}

// Takes one file at a time out of an otherwise complete set, runs the whole sequence and compares
// the reported names, in order, with the expected ones. A new data file whose name SequenceFiles
// returns is covered without a new row, as long as its step reports its own name.
TEST_F(ContentTablesTest, LoadSequenceReportsAFailedStepByItsFileAndGoesOn) {
    struct Row {
        const char* removed;                 // file taken away
        std::vector<std::string> reported;   // built steps that report, in order
    };
    // The rows added below keep pointers into these strings, so the list has to outlive them and
    // must not change.
    const std::vector<std::pair<std::string, std::string>> families = set.content.SequenceFiles();
    std::vector<Row> rows = {
        // Without items the starting cards, dice and skins fail too: each step runs on what came before.
        {"Data/ItemList.dat",
         {"Data/ItemList.dat", "Data/FirstCreateCardInfo.dat", "Data/DiceEnchantInfo.dat", "Data/SkinInfo.dat"}},
        {"Data/PriceTier.dat", {"Data/PriceTier.dat"}},
        {"Data/FirstCreateCardInfo.dat", {"Data/FirstCreateCardInfo.dat"}},
        {"Data/AbilityCorrect.dat", {"Data/AbilityCorrect.dat"}},
        {"Data/LevelupCost.dat", {"Data/LevelupCost.dat"}},
        {"Data/GrowthType.dat", {"Data/LevelupCost.dat"}},   // the card step reports its first name
        {"Data/CardAbility.dat", {"Data/LevelupCost.dat"}},
        {"Data/GetCardProbability.dat", {}},                   // steps that do not report
        {"Data/GetCardSkin.dat", {}},
        {"Data/LuckyChanceProbability.dat", {}},
        {"Data/DiceAbility_1.dat", {"Data/DiceEnchantInfo.dat"}},
        {"Data/SkinAbility_1.dat", {"Data/SkinInfo.dat"}},
        {"Data/BoxTypeInfo.dat", {"Data/BoxTypeInfo.dat"}},
        {"Data/CardUpgrade.dat", {"Data/CardUpgrade.dat"}},
        {"Data/RandomBoxProbability_1.dat", {"Data/RandomBoxProbability_1.dat"}},  // the built name
        {"Data/Reselling.dat", {"Data/Reselling.dat"}},
        {"Data/CardPackFix.dat", {"Data/CardPackFix.dat"}},
        {"Data/CharacterCardFixList.dat", {"Data/CharacterCardFixList.dat"}},
        {"Data/RouletteProbability_7.dat", {"Data/ItemList.dat"}},
        // A missing exchange table is no failure; without match rows no control file is read.
        {"Data/Exchange.dat", {}},
        {"Data/RankingPackage.dat", {}},
        {"Data/FamilyJoinLimitedGrade.dat", {}},
        {"Data/StoryMode_Multi_AI_Match.dat", {"Data/StoryMode_Multi_AI_Match.dat"}},
    };
    // Every other file of the reward, event, shop, story and clan steps reports itself.
    for (const auto& file : families) {
        // One side is a std::string, so this compares the characters and not the addresses.
        auto named = [&](const Row& row) { return file.first == row.removed; };
        // A hand-written row takes precedence over the default one. That is how a file that
        // reports another name, several names or nothing is kept from also being expected to
        // report itself.
        if (std::none_of(rows.begin(), rows.end(), named)) rows.push_back(Row{file.first.c_str(), {file.first}});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.removed);
        // Writes the whole set again and so brings back the file the previous row removed. It has
        // to run before the removal, or missing files would add up from row to row.
        Rewrite();
        set.RemoveRelative(row.removed);
        Items items;
        RecordingSteps steps;
        items.LoadContentTables(steps);
        // The whole list is compared, so an extra report, a missing one or a changed order fails
        // as well.
        EXPECT_EQ(row.reported, steps.reported);
        // Later steps still load.
        EXPECT_EQ(1, items.GetLuckyChanceProbabilitySize() + (row.removed == std::string("Data/LuckyChanceProbability.dat")));
        // The comparison adds 1 exactly when this row removed the table's file: 1 + 0 normally, 0
        // + 1 without it. One expectation thus serves both cases. The name is wrapped in
        // std::string because two plain pointers would be compared by address.
        EXPECT_EQ(1u, items.m_mapCardPackFix.size() + (row.removed == std::string("Data/CardPackFix.dat")));
        // The map table is the last step of the sequence, so finding its row shows that the run
        // went on to the end after the failure.
        EXPECT_EQ(row.removed != std::string("Data/StoryMode_AI_MapInfo.dat"), items.find_Ready_Action_Mapinfo(1) != nullptr);
    }
}

// A plain TEST without the fixture: the default report only writes to the log and needs no data
// files.
TEST(TarnelItemLoadSteps, TheDefaultReportLogsTheFileName) {
    TarnelItemLoadSteps steps;
    // Capturing starts right before the call, so the one line expected below can only come from
    // the report.
    Q7LogCapture::Start();
    steps.ReportLoadError("Data/PriceTier.dat");
    const std::vector<std::string> log = Q7LogCapture::Stop();
    ASSERT_EQ(1u, log.size());
    // The quoted file name, a line break and the fixed Korean text saying that the file could not
    // be loaded. The comparison is byte for byte, so the encoding of this source has to match that
    // of the logged text.
    EXPECT_EQ("\"Data/PriceTier.dat\"\n파일 로드를 실패했습니다.", log[0]);
}

// A roulette item needs a second file. If that file cannot be read, the item is left out and the
// load returns false, but the remaining rows are still taken in. A false result therefore does not
// mean an empty table.
TEST_F(ContentTablesTest, AMissingRouletteFileSkipsOnlyItsItem) {
    Items items;
    EXPECT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));  // with its roulette file present
    set.RemoveRelative("Data/RouletteProbability_7.dat");
    // A second holder, since the first already has item 6001 from the complete load.
    Items without;
    Q7LogCapture::Start();
    EXPECT_FALSE(without.LoadItemInfoList("Data/ItemList.dat"));
    const std::vector<std::string> log = Q7LogCapture::Stop();
    EXPECT_TRUE(contenttest::LogContains(log, "Data/RouletteProbability_7.dat"));
    EXPECT_EQ(nullptr, without.GetItemInfo(6001));
    EXPECT_NE(nullptr, without.GetItemInfo(7001));  // the item after the roulette item
    // Of the 11 items in the file only 6001 is missing.
    EXPECT_EQ(10u, without.m_mapItemInfo.size());
}

// ---- Accepted paths ----

TEST_F(ContentTablesTest, LoadersTakeOnlyRelativePathsUnderData) {
    const std::string absolute = set.Path("ItemList.dat");  // the same file, named from the root
    // The check works on the text of the path, not on the file it leads to: the second entry
    // resolves to the real item list and is still refused. The others cover a root path, a
    // backslash, a drive letter, another directory and the wrong case of the prefix.
    const std::vector<std::string> refused = {absolute, "Data/../Data/ItemList.dat", "Data\\ItemList.dat",
                                              "C:Data/ItemList.dat", "Other/ItemList.dat", "data/ItemList.dat"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        Items items;
        // The five calls differ in how they take the path: alone, with an id after it, or with an
        // index before it.
        Q7LogCapture::Start();
        EXPECT_FALSE(items.LoadItemInfoList(path.c_str()));
        EXPECT_FALSE(items.LoadVessaryOptionData(path.c_str()));
        EXPECT_FALSE(items.LoadCradLevelRate(path.c_str()));
        EXPECT_FALSE(items.LoadRouletteProbability(path.c_str(), 1));
        EXPECT_FALSE(items.LoadRandomBoxProbability(0, path.c_str()));
        const std::vector<std::string> log = Q7LogCapture::Stop();
        // One log line is expected for each of the five calls, so a refusal is neither silent nor
        // followed by a second message about the file.
        EXPECT_EQ(5u, log.size());
        EXPECT_TRUE(contenttest::LogContains(log, "refused data path"));
        EXPECT_TRUE(items.m_mapItemInfo.empty());
    }
    Items items;
    // The dice step fails without items, so they have to be loaded first; otherwise the refusal
    // below would prove nothing about the path.
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // A prefix that climbs out of "Data/" is refused in every path built from it.
    Q7LogCapture::Start();
    EXPECT_FALSE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/../Data/DiceAbility_"));
    EXPECT_TRUE(contenttest::LogContains(Q7LogCapture::Stop(), "refused data path"));
    // The main file had an accepted path, but the refused ability path must also keep the dice
    // item itself out of the table.
    EXPECT_EQ(nullptr, items.GetDiceEnchantInfo(2001));
    // Null and empty paths fail quietly.
    Q7LogCapture::Start();
    EXPECT_FALSE(items.LoadPriceTierInfo(nullptr));
    EXPECT_FALSE(items.LoadPriceTierInfo(""));
    EXPECT_TRUE(Q7LogCapture::Stop().empty());
    // Subdirectories, digits and underscores are accepted; only the start of the path and its
    // separators are restricted here.
    EXPECT_TRUE(TarnelItemManager::IsContentDataPath("Data/Sub/File_1.dat"));
}

// Runs every listed loader once on its own file and then on four refused spellings of it. A loader
// is covered only if it has a row in the table below, so a new one has to be added by hand.
TEST_F(ContentTablesTest, EveryFamilyLoaderRefusesPathsOutsideData) {
    using Loader = std::function<bool(Items&, const char*)>;
    // The set and the list are output arguments of a few loaders. The lambdas capture them by
    // reference, so they must be declared before the table and live as long as it does. Their
    // contents are not checked.
    std::set<int> ids;
    std::vector<int> list;
    // Wraps a member function that takes only a path into the common call form. Loaders with more
    // arguments or another result type are written out as lambdas in the table.
    auto one = [](bool (TarnelItemManager::*loader)(const char*)) {
        return Loader([loader](Items& items, const char* path) { return (items.*loader)(path); });
    };
    // The path in each row is both the valid file and the source of the refused spellings, so it
    // must begin with "Data/".
    const std::vector<std::pair<std::string, Loader>> loaders = {
        {"Data/RankRewardInfo.dat", one(&TarnelItemManager::LoadRankRewardInfo)},
        {"Data/PlayRewardInfo.dat", one(&TarnelItemManager::LoadPlayRewardInfo)},
        {"Data/AllRankRewardInfo.dat", [](Items& i, const char* p) { return i.LoadAllRankRewardInfo(p, false); }},
        {"Data/TierInfoPro.dat", one(&TarnelItemManager::LoadRankTierInfo)},
        {"Data/tutorial.dat", one(&TarnelItemManager::LoadTutorialReward)},
        {"Data/SleepPlayerRewardItem.dat", one(&TarnelItemManager::LoadSleepPlayerRewardItem)},
        {"Data/ReturnRecommenderReward.dat", one(&TarnelItemManager::LoadReturnRecommenderRewardInfo)},
        {"Data/NewPlayerReward.dat", one(&TarnelItemManager::LoadNewPlayerRewardItem)},
        {"Data/FirstLoginReward.dat", one(&TarnelItemManager::LoadFacebook_first_login_reward)},
        {"Data/OldVersionReward.dat", one(&TarnelItemManager::LoadOLDVersionReward)},
        {"Data/RewardThreeTimeGame.dat", one(&TarnelItemManager::LoadRewardThreeTimeGame)},
        {"Data/AlbumReward.dat", one(&TarnelItemManager::LoadAlbumRewardInfo)},
        {"Data/AlbumPlayReward.dat", one(&TarnelItemManager::Load_Game_Reward_Add_for_Album)},
        {"Data/InviteFriendRewardItem.dat", one(&TarnelItemManager::LoadInviteFriendRewardItemList)},
        {"Data/DailyGoldReward.dat", one(&TarnelItemManager::LoadDailyReward)},
        {"Data/GameResultBonusRate.dat", one(&TarnelItemManager::Load_reward_gameresult_bonus_rate)},
        {"Data/RankRewardItemList.dat", [&](Items& i, const char* p) { return i.LoadRankRewardItemList(p, list); }},
        {"Data/AttendanceReward.dat", one(&TarnelItemManager::LoadAttendDataInfo)},
        {"Data/MultiAttendanceReward.dat", one(&TarnelItemManager::LoadMultiAttendDataInfo)},
        {"Data/TermDailyRewardEvent.dat", one(&TarnelItemManager::LoadTermDailyRewardEventInfo)},
        {"Data/TermDailyRewardRandomTable.dat", one(&TarnelItemManager::LoadTermDailyRewardEventProbabilityInfo)},
        {"Data/CubeData.dat", one(&TarnelItemManager::LoadCubeDataInfo)},
        {"Data/CubeTime.dat", one(&TarnelItemManager::LoadCubeTimeInfo)},
        {"Data/CubeReward.dat", one(&TarnelItemManager::LoadCubeRewardInfo)},
        {"Data/RewardFreeBox.dat", one(&TarnelItemManager::LoadRewardFreeBox)},
        {"Data/Cumlative_loginTime.dat", one(&TarnelItemManager::LoadMapCumlative_LoginTime_Table)},
        {"Data/MapEventInfo.dat", one(&TarnelItemManager::LoadMapEventInfo)},
        {"Data/achievementkind.dat", one(&TarnelItemManager::LoadAchievementInfo)},
        {"Data/BannerPriceCard.dat", one(&TarnelItemManager::LoadBannerPrice)},
        {"Data/BannerStore.dat", one(&TarnelItemManager::LoadBannerStore)},
        {"Data/BannerRate.dat", one(&TarnelItemManager::LoadBannerRate)},
        {"Data/RebuyProduct.dat", one(&TarnelItemManager::LoadRebuyProductInfo)},
        {"Data/FirstBuy.dat", one(&TarnelItemManager::LoadFirstBuyInfo)},
        {"Data/PurchasingGuidance.dat", one(&TarnelItemManager::LoadPackageItemList)},
        {"Data/GrowthItemBase.dat", one(&TarnelItemManager::Load_Growth_item_base)},
        {"Data/GrowthItemLevel.dat", one(&TarnelItemManager::Load_Growth_item_level_info)},
        {"Data/MilageItemList.dat", one(&TarnelItemManager::LoadMileageItem)},
        {"Data/RankingPackage.dat", one(&TarnelItemManager::LoadRankingPackage)},
        {"Data/TicketGrow.dat", one(&TarnelItemManager::Load_Ticket_Grow_Data)},
        {"Data/BuffAbilityIndex.dat", one(&TarnelItemManager::LoadBuffAbilityIndexList)},
        {"Data/BuffSystem.dat", one(&TarnelItemManager::LoadBuffTable)},
        {"Data/StoryMode_BaseInfo.dat", one(&TarnelItemManager::LoadStoryModeBaseInfo)},
        {"Data/StoryMode_Reward.dat", one(&TarnelItemManager::LoadStoryModeReward)},
        {"Data/StoryMode_EpisodeInfo.dat", one(&TarnelItemManager::LoadStoryMode_ep_Reward)},
        {"Data/StoryMode_BoxProbability.dat", one(&TarnelItemManager::LoadStoryMode_HiddenBox_Probability)},
        {"Data/SpecialStage_ChargeNumber.dat", one(&TarnelItemManager::LoadStoryModeChargeNumber)},
        {"Data/SpecialStage_EntryTerms.dat", one(&TarnelItemManager::LoadSpecialStage_EntryTerms)},
        {"Data/StoryMode_Multi_AI_Match.dat",
         [&](Items& i, const char* p) { return i.Load_Ready_Action_MatchInfo(p, ids, ids); }},
        {"Data/StoryMode_AI_MapInfo.dat", one(&TarnelItemManager::Load_Ready_Action_MapInfo)},
        {"Data/StoryMode_AI_Control_12.dat", [](Items& i, const char* p) { return i.Load_Ai_ReadyAction(p, 12); }},
        {"Data/StoryMode_PlayerControl_12.dat", [](Items& i, const char* p) { return i.Load_User_ReadyAction(p, 12); }},
        {"Data/StoryMode_AI_SP_Point.dat", one(&TarnelItemManager::LoadAi_sp_point)},
        {"Data/FamilyPermit.dat", one(&TarnelItemManager::LoadFamilyPermit)},
        {"Data/FamilyJoinLimitedGrade.dat", one(&TarnelItemManager::LoadFamilyJoinLimitedGrade)},
        {"Data/FamilyRequestItemList.dat", one(&TarnelItemManager::LoadFamilyRequestItemList)},
        {"Data/FamilyRequestCount.dat", one(&TarnelItemManager::LoadFamilyRequestItemCount)},
        {"Data/FamilyOneTimeDonate.dat", one(&TarnelItemManager::LoadFamilyDonateOnetimeItem)},
        {"Data/FamilyDailyDonateLimit.dat", one(&TarnelItemManager::LoadFamilyDailyDonateLimit)},
        {"Data/FamilyFurniture.dat", one(&TarnelItemManager::LoadFamilyFurnitureInfo)},
        {"Data/FamilyChestinfo.dat", one(&TarnelItemManager::LoadFamilyChestInfo)},
        {"Data/GetChestKey.dat", one(&TarnelItemManager::LoadGetChestKey)},
        {"Data/FamilyRankReward.dat", one(&TarnelItemManager::LoadFamilyRankReward)},
        {"Data/FamilyMissionLevel.dat",
         [](Items& i, const char* p) {
             // This loader returns a null pointer on success and something else on failure, so the
             // comparison turns its result into the true and false of the other rows.
             return i.LoadFamilyMissionTable(p, "Data/FamilyMissionReward.dat", "Data/FamilyMissionMemberPoint.dat") ==
                    nullptr;
         }},
        {"Data/FamilyMissionMemberPoint.dat",
         [](Items& i, const char* p) {
             // The same loader with the third path under test and the first two valid, since each
             // of its paths needs its own check.
             return i.LoadFamilyMissionTable("Data/FamilyMissionLevel.dat", "Data/FamilyMissionReward.dat", p) == nullptr;
         }},
        {"Data/MissionItem.dat", [](Items& i, const char* p) { return i.LoadMissionTables("Data/Mission.dat", p, "Data/MissionReward.dat"); }},
        {"Data/CharacterCollectionSub.dat", one(&TarnelItemManager::LoadCharacterCollectionSub)},
        {"Data/CharacterCollectionEquip.dat", one(&TarnelItemManager::LoadCharcterCollectionEquip)},
        {"Data/Exchange.dat", one(&TarnelItemManager::LoadNewCollection)},
    };
    for (const auto& loader : loaders) {
        SCOPED_TRACE(loader.first);
        {
            Items items;
            ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
            // The accepted case comes first. Without it, a loader that always fails would pass the
            // refusals below.
            EXPECT_TRUE(loader.second(items, loader.first.c_str()));  // the file itself loads
        }
        // Cuts off the five characters of "Data/" to leave the bare file name.
        const std::string name = loader.first.substr(5);
        for (const std::string& path : {set.Path(name), "Data/../Data/" + name, "Data\\" + name, "Other/" + name}) {
            Items items;
            // Items are loaded before the capture starts, so the log searched below holds only
            // what the tested loader wrote. Loaders that depend on items also get no other reason
            // to fail.
            ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
            Q7LogCapture::Start();
            EXPECT_FALSE(loader.second(items, path.c_str())) << path;
            // The result alone is not enough: a path under "Other/" would also return false if the
            // file were simply not found. The logged text shows that the path itself was refused.
            EXPECT_TRUE(contenttest::LogContains(Q7LogCapture::Stop(), "refused data path")) << path;
        }
    }
}

// ---- Item modify overlay ----

TEST_F(ContentTablesTest, ModifyOverlayRoundTripAcrossAReload) {
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // The file value before any overlay; the later checks are only meaningful against this 10.
    ASSERT_EQ(10, items.GetItemInfo(1001)->rewardSPointExp);
    // The overlay as the server sends it: count 3, then (1001, 50), (9999, 7), (1001, 60).
    const std::string message = nettest::Plain(23037, {3, 0, 0xE9, 3, 0, 0, 50, 0, 0, 0, 0x0F, 0x27, 0, 0, 7, 0, 0, 0,
                                                       0xE9, 3, 0, 0, 60, 0, 0, 0});
    // After the two-byte count come pairs of four-byte numbers, an id and a value, lowest byte
    // first. E9 03 is 3 x 256 + 233 = 1001, and 0F 27 is 39 x 256 + 15 = 9999.
    CSC_CHAGE_ITEMMODIFYINFO wire;
    ASSERT_EQ(1, wire.Get(message.data(), static_cast<int>(message.size())));
    std::vector<_ITEM_MODIFY_INFO> list;
    // Copies the elements out of the message in their order, which matters because the first entry
    // of a repeated id is the one that counts.
    for (int i = 0; i < wire.GetCount(); ++i) list.push_back(*wire.GetElement(i));
    items.SetItemModifyInfo(list);

    EXPECT_EQ(50, items.GetItemInfo(1001)->rewardSPointExp);       // a repeated id keeps its first entry
    EXPECT_EQ(50, items.m_mapCardItemInfo.at(1).rewardSPointExp);  // the card-item copy too
    EXPECT_EQ(2u, items.GetItemModifyInfoList().size());           // 9999 is kept though no item has it
    // An item the overlay does not name keeps its file value.
    EXPECT_EQ(20, items.GetItemInfo(2001)->rewardSPointExp);

    // Read again without Clear, the file now saying 99 for 1001: the overlay stays in force.
    items.m_mapItemInfo.erase(2001);
    // The first item row is 1001. Its new value 99 differs from both the old 10 and the overlay's
    // 50, so the checks below can tell which of the three is in force.
    set.content.items[0].rewardSPointExp = 99;
    Rewrite();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(50, items.GetItemInfo(1001)->rewardSPointExp);
    EXPECT_EQ(20, items.GetItemInfo(2001)->rewardSPointExp);  // a new row of the reload

    // Restoring brings back the file's latest value.
    items.RestoreItemModifyInfo();
    EXPECT_TRUE(items.GetItemModifyInfoList().empty());
    // The result is 99 and not the 10 of the first load. The reload must therefore renew the
    // remembered file value even while the overlay hides it.
    EXPECT_EQ(99, items.GetItemInfo(1001)->rewardSPointExp);
    EXPECT_EQ(99, items.m_mapCardItemInfo.at(1).rewardSPointExp);

    // A full reload drops the overlay.
    items.SetItemModifyInfo({{1001, 5}});
    // The same reload without Clear kept the overlay above, so it is Clear that drops the 5 set
    // here.
    items.Clear();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_EQ(99, items.GetItemInfo(1001)->rewardSPointExp);
}

// The walk starts with both results at 0 and treats a minimum of 0 as not yet set. Whatever value
// comes next replaces it, even a larger one, so the result depends on the order of the values.
TEST_F(ContentTablesTest, SPointMinMaxTakesTheNextValueOverAMinimumOfZero) {
    Items items;
    // Starting at -1 shows that the call writes 0 to both outputs even when it returns false for
    // want of values.
    int min = -1, max = -1;
    EXPECT_FALSE(items.GetSPointExpMinMax(min, max));
    EXPECT_EQ(0, min);
    EXPECT_EQ(0, max);
    // Overlay only, walked by item id.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> overlay;  // (item id, value)
        int min;
        int max;
    } rows[] = {
        {"a 0 first gives way to the next value", {{1, 0}, {2, 5}}, 5, 5},
        {"a 0 last stays the minimum", {{1, 5}, {2, 0}}, 0, 5},
        {"a 0 between is replaced by the value after it", {{1, 5}, {2, 0}, {3, 7}}, 7, 7},
        {"only zeros", {{1, 0}, {2, 0}}, 0, 0},
        {"negative values keep a maximum of 0", {{1, -4}, {2, -2}}, -4, 0},
    };
    // For 5, 0, 7 the minimum goes 5, 0 and then 7, because the 0 counts as unset; the maximum
    // ends at 7. For -4, -2 the minimum stays -4, while no value rises above the starting maximum
    // of 0.
    for (const auto& row : rows) {
        std::vector<_ITEM_MODIFY_INFO> list;
        for (const auto& entry : row.overlay) list.push_back({entry.first, entry.second});
        // Each call replaces the overlay of the row before. The row of only zeros depends on that,
        // as a leftover 7 would change its result.
        items.SetItemModifyInfo(list);
        // No items are loaded yet, so overlay entries alone are enough for a true result.
        EXPECT_TRUE(items.GetSPointExpMinMax(min, max)) << row.name;
        EXPECT_EQ(row.min, min) << row.name;
        EXPECT_EQ(row.max, max) << row.name;
    }
    // The overlay first, then the file values (10 to 70 by item id / 100).
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // The walk meets -3 first, and the file values of 10 and more cannot lower it. The maximum of
    // 70 comes from the items, which shows that both sources are used.
    items.SetItemModifyInfo({{1001, -3}});
    EXPECT_TRUE(items.GetSPointExpMinMax(min, max));
    EXPECT_EQ(-3, min);
    EXPECT_EQ(70, max);
}

// ---- Random boxes ----

TEST_F(ContentTablesTest, RandomBoxesHoldRunningSumsAndARestorableBackup) {
    Items items;
    // Loading into index 2 first leaves two gaps in front of it, which the totals have to fill.
    ASSERT_TRUE(items.LoadRandomBoxProbability(2, "Data/RandomBoxProbability_0.dat"));
    const std::vector<_RANDOM_BOX_INFO>& box = items.m_mapRandomBox.at(2);
    ASSERT_EQ(3u, box.size());
    // The file weights 5, 10 and 15 are held as running sums: 5, then 5 + 10 = 15, then 15 + 15 =
    // 30. A draw can then be matched against them in order, and the last sum equals the total of
    // the box.
    EXPECT_EQ(5, box[0].weight);
    EXPECT_EQ(15, box[1].weight);
    EXPECT_EQ(30, box[2].weight);
    // The totals are a vector indexed by box, so it grows to index + 1 entries and boxes 0 and 1,
    // not loaded, read 0.
    EXPECT_EQ((std::vector<int32_t>{0, 0, 30}), items.m_vecRandomBoxTotal);

    // The server's overlay replaces the live box, not the backup.
    items.SetRandomBoxProbabilityFromDB(2, {{9, 4, 0, 0}, {8, 6, 0, 0}});
    items.SetRandomBoxProbabilityFromDB(5, {{7, 1, 0, 0}});
    items.SetRandomBoxProbabilityFromDB(2, {});  // an empty list changes nothing
    // The overlay's weights are summed up too: 4, then 4 + 6 = 10.
    EXPECT_EQ(10, items.m_mapRandomBox.at(2)[1].weight);
    // Index 5 stretches the totals to six entries, with zeros for boxes 3 and 4.
    EXPECT_EQ((std::vector<int32_t>{0, 0, 10, 0, 0, 1}), items.m_vecRandomBoxTotal);
    EXPECT_EQ(30, items.m_vecRandomBoxTotalBackup[2]);
    items.RestoreRandomboxProbability();
    EXPECT_EQ(30, items.m_mapRandomBox.at(2)[2].weight);
    // Box 5 came only from the overlay and has no backup. Restoring therefore removes it and also
    // cuts the totals back to three entries.
    EXPECT_EQ(0u, items.m_mapRandomBox.count(5));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 30}), items.m_vecRandomBoxTotal);

    // A second file for a held index keeps the box but takes the new total.
    ASSERT_TRUE(items.LoadRandomBoxProbability(2, "Data/RandomBoxProbability_1.dat"));
    EXPECT_EQ(3u, items.m_mapRandomBox.at(2).size());
    EXPECT_EQ(3, items.m_vecRandomBoxTotal[2]);
}

// Every refused load must leave both the boxes and the totals as they were. The totals matter
// because they are sized by the index: growing them before the file or the index has been checked
// would show in the last expectation.
TEST_F(ContentTablesTest, ABadlySizedRandomBoxFileChangesNothing) {
    Items items;
    ASSERT_TRUE(items.LoadRandomBoxProbability(0, "Data/RandomBoxProbability_0.dat"));
    // 24 bytes are no whole number of rows, and the empty file has no row at all; both count as
    // failures.
    set.WriteRelative("Data/RandomBoxProbability_9.dat", std::string(24, '\x01'));
    set.WriteRelative("Data/RandomBoxProbability_8.dat", std::string());
    EXPECT_FALSE(items.LoadRandomBoxProbability(1, "Data/RandomBoxProbability_9.dat"));
    EXPECT_FALSE(items.LoadRandomBoxProbability(1, "Data/RandomBoxProbability_8.dat"));
    // The file is the one that loaded above, so only the index can be the reason for the refusal:
    // below zero here, and past the upper limit in the next line.
    EXPECT_FALSE(items.LoadRandomBoxProbability(-1, "Data/RandomBoxProbability_0.dat"));
    EXPECT_FALSE(items.LoadRandomBoxProbability(10000, "Data/RandomBoxProbability_0.dat"));
    EXPECT_EQ(1u, items.m_mapRandomBox.size());
    // One entry, for box 0. An accepted load for box 1 would have made it two.
    EXPECT_EQ(1u, items.m_vecRandomBoxTotal.size());
}

// Both functions answer a count, the highest box index plus one. One looks at the items, while the
// other also takes in the lucky-chance rows and resizes the totals to its answer.
TEST_F(ContentTablesTest, RandomBoxIndexesComeFromTheItemAndLuckyTables) {
    Items items;
    // Without tables there is no index, and the answer is 0 and not 1.
    EXPECT_EQ(0, items.GetMaxRandomBoxProbabilityIndex());
    EXPECT_EQ(0, items.GetRandomBoxProbabilityMaxValue());
    set.content.items[7].randomBoxIndex = 4;
    set.content.items[8].randomBoxIndex = 1000000;  // no box index: it would size the totals
    set.content.luckyChance[0].luckyRandomBoxIndex = 6;
    Rewrite();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadLuckyChanceProbability("Data/LuckyChanceProbability.dat"));
    // The highest usable index among the items is 4, so the answer is 4 + 1 = 5. The 1000000 is
    // passed over and not clamped.
    EXPECT_EQ(5, items.GetMaxRandomBoxProbabilityIndex());
    // Nine entries are more than needed, which makes the shrinking below visible.
    items.m_vecRandomBoxTotal.assign(9, 1);
    // The lucky box index 6 is above the items' 4, so the answer is 6 + 1 = 7. Despite its name
    // the call changes state: the totals go from nine entries to seven.
    EXPECT_EQ(7, items.GetRandomBoxProbabilityMaxValue());
    EXPECT_EQ(7u, items.m_vecRandomBoxTotal.size());
}

// ---- Lucky chance ----

TEST_F(ContentTablesTest, LuckyChanceDrawsTheNormalOrTheLuckyBox) {
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadLuckyChanceProbability("Data/LuckyChanceProbability.dat"));
    const _ITEM_INFO* box = items.GetItemInfo(5001);  // random box 0: weights 30 normal, 70 lucky
    struct Row {
        int draw;
        int result;
        int lucky;
    };
    // Draws from 1 to 30 fall to the normal box and those from 31 on to the lucky one, so 30 and
    // 31 test both sides of the border. The result is the index of the drawn box, 0 or 1 here.
    for (const Row& row : {Row{1, 0, 0}, Row{30, 0, 0}, Row{31, 1, 1}, Row{99, 1, 1}}) {
        SCOPED_TRACE(row.draw);
        // Fixes only the next draw from 1 to 100, so it has to be set again before each call.
        contenttest::NextDrawIs(1, 100, row.draw);
        // -1 is neither of the two flag values, so the check below fails if the call does not
        // write the flag.
        int lucky = -1;
        EXPECT_EQ(row.result, items.GetLuckyChanceProbability(box, lucky));
        EXPECT_EQ(row.lucky, lucky);
    }
    int lucky = -1;
    EXPECT_EQ(-1, items.GetLuckyChanceProbability(nullptr, lucky));
    // Box index 1 is not below the row count (1), though no row is keyed 1 either.
    EXPECT_EQ(-1, items.GetLuckyChanceProbability(items.GetItemInfo(5002), lucky));
    // After the two refused calls the flag reads 0, not the -1 it started with.
    EXPECT_EQ(0, lucky);
}

// A box index has to pass two tests, being below the number of rows and having a row of its own.
// The rows here are keyed with a gap to tell the two apart.
TEST_F(ContentTablesTest, LuckyChanceNeedsTheRowIndexBelowTheRowCount) {
    // Rows keyed 3 and 0: box index 3 has a row but is not below the count 2.
    LUCKYBUNUS_SELECT_INFO row = set.content.luckyChance[0];
    row.randomBoxIndex = 3;
    set.content.luckyChance.push_back(row);
    // Item 5001 now points to the row keyed 3, which exists, so a missing row cannot explain the
    // -1.
    set.content.items[7].randomBoxIndex = 3;
    Rewrite();
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadLuckyChanceProbability("Data/LuckyChanceProbability.dat"));
    int lucky = 0;
    EXPECT_EQ(-1, items.GetLuckyChanceProbability(items.GetItemInfo(5001), lucky));
    // A drawn index that is not a box index gives -1 too: negative, or past the box index limit.
    LUCKYBUNUS_SELECT_INFO bad = items.m_mapLuckyChance.at(0);
    bad.randomBoxIndex = 1;  // the row of item 5002, now below the count 3
    // The first pass adds the row and raises the count to 3; the second pass overwrites it.
    for (int index : {-4, 20000}) {
        SCOPED_TRACE(index);
        // Both columns get the same index, so the outcome does not depend on the draw, which is
        // not fixed here.
        bad.normalRandomBoxIndex = index;
        bad.luckyRandomBoxIndex = index;
        items.m_mapLuckyChance[1] = bad;
        EXPECT_EQ(-1, items.GetLuckyChanceProbability(items.GetItemInfo(5002), lucky));
    }
}

// ---- Shapes and their repeated-key rules ----

TEST_F(ContentTablesTest, EachShapeKeepsItsRepeatedKeyRule) {
    // Keyed map: the first row of a key wins, the map is not emptied.
    set.content.priceTiers.push_back(set.content.priceTiers[0]);
    std::snprintf(set.content.priceTiers.back().priceText, 32, "second");
    // Replaced map: a repeated key stops the read with failure, keeping the rows before it.
    LUCKYBUNUS_SELECT_INFO lucky = set.content.luckyChance[0];
    // Together with the original row the keys are 0, 1, 1 and 2. The read stops at the second 1,
    // so 0 and 1 are kept and 2 is never reached.
    lucky.randomBoxIndex = 1;
    set.content.luckyChance.push_back(lucky);
    set.content.luckyChance.push_back(lucky);
    lucky.randomBoxIndex = 2;
    set.content.luckyChance.push_back(lucky);
    // Last wins: the card-skin probabilities.
    set.content.cardSkinProbability.push_back(set.content.cardSkinProbability[0]);
    // The marker 77 is only in the later copy, so it shows which of the two rows with the same key
    // was kept.
    set.content.cardSkinProbability.back().reserved4[0] = 77;
    Rewrite();

    Items items;
    // A row no file contains; it disappears only if the load empties the map before reading.
    items.m_mapLuckyChance[9] = LUCKYBUNUS_SELECT_INFO{};
    ASSERT_TRUE(items.LoadPriceTierInfo("Data/PriceTier.dat"));
    // The first text and not "second": the later row with the same tier was ignored.
    EXPECT_STREQ("$1.99", items.GetPriceTierInfo(1)->priceText);
    set.content.priceTiers = {set.content.priceTiers[0]};
    // The file now holds tier 3 alone, so finding tier 2 after the next load means it stayed from
    // the previous one.
    set.content.priceTiers[0].priceTier = 3;
    Rewrite();
    ASSERT_TRUE(items.LoadPriceTierInfo("Data/PriceTier.dat"));
    EXPECT_NE(nullptr, items.GetPriceTierInfo(2));  // not emptied

    EXPECT_FALSE(items.LoadLuckyChanceProbability("Data/LuckyChanceProbability.dat"));
    EXPECT_EQ(2, items.GetLuckyChanceProbabilitySize());  // rows 0 and 1; row 9 was emptied away
    EXPECT_EQ(0u, items.m_mapLuckyChance.count(2));

    TarnelItemManager::CardSkinProbabilityTable probabilities;
    // This loader fills a table passed in by the caller, so the result is checked there and not in
    // the holder.
    ASSERT_TRUE(items.LoadCharacterCardSkinProbability("Data/GetCardProbability.dat", probabilities));
    EXPECT_EQ(77, probabilities.at(1).reserved4[0]);

    // Grouped map: every row kept in file order under its key, every grade 1..4 present.
    TarnelItemManager::CardSkinTable skins;
    ASSERT_TRUE(items.LoadCharacterCardSkin("Data/GetCardSkin.dat", skins));
    EXPECT_EQ(2u, skins.at(1).at(2).size());
    // The second group has rows only for some grades, yet four entries exist. Code that looks up a
    // grade from 1 to 4 can use at() and gets an empty list instead of an exception.
    EXPECT_EQ(4u, skins.at(2).size());
    EXPECT_TRUE(skins.at(2).at(4).empty());
    EXPECT_EQ(1u, skins.at(2).at(1).size());

    // List: appended in file order on every read.
    ASSERT_TRUE(items.LoadCardUpgradeInfo("Data/CardUpgrade.dat"));
    ASSERT_TRUE(items.LoadCardUpgradeInfo("Data/CardUpgrade.dat"));
    // The file has one row; two reads without Clear give two. A caller that wants a fresh list has
    // to clear it first.
    EXPECT_EQ(2u, items.m_vecCardUpgrade.size());
}

// Fills everything first, overlay included, since emptiness after Clear says nothing about a
// holder that was never loaded.
TEST_F(ContentTablesTest, ClearEmptiesEveryTableAndZeroesTheFixedBlocks) {
    Items items;
    RecordingSteps steps;
    items.LoadContentTables(steps);
    items.SetItemModifyInfo({{1001, 3}});
    items.Clear();
    EXPECT_TRUE(items.m_mapItemInfo.empty());
    EXPECT_TRUE(items.GetItemModifyInfoList().empty());
    EXPECT_TRUE(items.m_mapRandomBox.empty());
    // The backup has to go as well, or a later restore would bring back boxes of the old data.
    EXPECT_TRUE(items.m_vecRandomBoxTotalBackup.empty());
    // The fixed blocks are arrays that cannot become empty, so they are zeroed: the same call
    // answered 160 after the load.
    EXPECT_EQ(0, items.GetReSellingPrice(0, 4));
    EXPECT_EQ(0, items.GetCorrectAbility(0, 100));
    // -1 is the answer for a type without levels, different from a real maximum such as the 10 of
    // type 2.
    EXPECT_EQ(-1, items.GetCharacterTypeMaxLevel(1));
    EXPECT_EQ(nullptr, items.GetRouletter(7));
    EXPECT_TRUE(items.m_vecFirstCreateCard.empty());
    int min = 0, max = 0;
    // False is returned only when neither the overlay nor the items supply a value, so this one
    // call covers both.
    EXPECT_FALSE(items.GetSPointExpMinMax(min, max));
}
