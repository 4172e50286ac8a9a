// @file The content-table load sequence and what it asks of the holder that runs it.
#include "rules/TarnelItemManager.h"

#include <cstdio>
#include <string>

#include "host/render/Q7Log.h"
#include "text/STRINGUTIL.h"

namespace {

}  // namespace

// ---- What the sequence asks of its holder ----

void TarnelItemLoadSteps::ReportLoadError(const char* fileName) {
    // A null name is replaced, because passing null for %s is undefined.
    Q7Log("\"%s\"\n파일 로드를 실패했습니다.", fileName != nullptr ? fileName : "");
}

// The body is empty: with these steps, step 9 of the sequence loads nothing, and the dice data is
// what step 8 has read.
void TarnelItemLoadSteps::LoadDiceTables(TarnelItemManager& /*items*/, const char* /*enchantPath*/,
                                         const char* /*abilityFormat*/) {}

// Loads one file for each index from 0 to count - 1, so a count of 3 reads the files 0, 1 and 2,
// and a count of 0 reads none. A failed file is reported by its own name and the loop goes on.
void TarnelItemLoadSteps::LoadRandomBoxTables(TarnelItemManager& items, int count) {
    for (int index = 0; index < count; ++index) {
        const std::string path = STRINGUTIL::printed("Data/RandomBoxProbability_%d.dat", index);
        if (!items.LoadRandomBoxProbability(index, path.c_str())) ReportLoadError(path.c_str());
    }
}

void TarnelItemLoadSteps::LoadCubeTables(TarnelItemManager& items, const char* dataPath, const char* timePath,
                                         const char* rewardPath) {
    // The three tables are loaded independently: a failure in one is reported and the next is
    // still tried.
    if (!items.LoadCubeDataInfo(dataPath)) ReportLoadError(dataPath);
    if (!items.LoadCubeTimeInfo(timePath)) ReportLoadError(timePath);
    if (!items.LoadCubeRewardInfo(rewardPath)) ReportLoadError(rewardPath);
}

// ---- The sequence ----

void TarnelItemManager::LoadContentTables(TarnelItemLoadSteps& steps) {
    // One step: a failure is reported with its file name when the step asks for it; loading goes on.
    auto run = [&](bool loaded, const char* file, bool report) {
        // With report false, a failed step leaves no trace from the sequence itself; a message can
        // then come only from the loader.
        if (!loaded && report) steps.ReportLoadError(file);
    };
    using Loader = bool (TarnelItemManager::*)(const char*);
    // Serves the loaders that take nothing but a path. Those with more arguments are called
    // directly and hand their result to run, which gives both forms the same treatment of
    // failures.
    auto load = [&](Loader loader, const char* file, bool report) { run((this->*loader)(file), file, report); };

    // Also pulls in the roulette files that the items name. A single failed roulette file makes
    // this step report ItemList.dat, although the other items are loaded.
    load(&TarnelItemManager::LoadItemInfoList, "Data/ItemList.dat", true);                        // 1
    load(&TarnelItemManager::LoadPriceTierInfo, "Data/PriceTier.dat", true);                      // 2
    load(&TarnelItemManager::LoadFirstCreateCardInfo, "Data/FirstCreateCardInfo.dat", true);      // 3
    load(&TarnelItemManager::LoadAbilityCorrect, "Data/AbilityCorrect.dat", true);                // 4
    // Three files are read in one call, and a failure is reported under the first name whichever
    // of them caused it.
    run(LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"),
        "Data/LevelupCost.dat", true);                                                            // 5
    // Steps 6 and 7 fill the maps handed to them as arguments and do not report a failure.
    run(LoadCharacterCardSkinProbability("Data/GetCardProbability.dat", m_mapCardSkinProbability),
        "Data/GetCardProbability.dat", false);                                                    // 6
    run(LoadCharacterCardSkin("Data/GetCardSkin.dat", m_mapCardSkin), "Data/GetCardSkin.dat", false); // 7
    // The second argument is the beginning of a file name, not a whole path, whereas step 9 passes
    // the same name as a format with %d.
    run(LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"), "Data/DiceEnchantInfo.dat", true); // 8
    // Goes through the holder, not through a loader of this class, and returns nothing, so any
    // report of a failure is up to the holder.
    steps.LoadDiceTables(*this, "Data/DiceEnchantInfo.dat", "Data/DiceAbility_%d.dat");          // 9
    run(LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"), "Data/SkinInfo.dat", true);       // 10
    load(&TarnelItemManager::LoadBoxTypeInfo, "Data/BoxTypeInfo.dat", true);                      // 11
    load(&TarnelItemManager::LoadSleepPlayerRewardItem, "Data/SleepPlayerRewardItem.dat", true);  // 12
    load(&TarnelItemManager::LoadReturnRecommenderRewardInfo, "Data/ReturnRecommenderReward.dat", true); // 13
    load(&TarnelItemManager::LoadRankRewardInfo, "Data/RankRewardInfo.dat", true);                // 14
    load(&TarnelItemManager::LoadPlayRewardInfo, "Data/PlayRewardInfo.dat", true);                // 15
    // Steps 16 and 17 use the same loader on two files; the flag is true for the Pro file and
    // false for the other, so name and flag must be changed together.
    run(LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true), "Data/AllRankRewardInfoPro.dat", true); // 16
    run(LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false), "Data/AllRankRewardInfo.dat", true);      // 17
    load(&TarnelItemManager::LoadRankTierInfo, "Data/TierInfoPro.dat", true);                     // 18
    load(&TarnelItemManager::LoadBuffAbilityIndexList, "Data/BuffAbilityIndex.dat", true);        // 19
    load(&TarnelItemManager::LoadTermDailyRewardEventInfo, "Data/TermDailyRewardEvent.dat", true); // 20
    load(&TarnelItemManager::LoadTermDailyRewardEventProbabilityInfo, "Data/TermDailyRewardRandomTable.dat", true); // 21
    load(&TarnelItemManager::LoadCardUpgradeInfo, "Data/CardUpgrade.dat", true);                  // 22
    load(&TarnelItemManager::LoadMultiAttendDataInfo, "Data/MultiAttendanceReward.dat", true);    // 23
    load(&TarnelItemManager::LoadStoryModeBaseInfo, "Data/StoryMode_BaseInfo.dat", true);         // 24
    load(&TarnelItemManager::LoadStoryModeReward, "Data/StoryMode_Reward.dat", true);             // 25
    load(&TarnelItemManager::LoadStoryMode_ep_Reward, "Data/StoryMode_EpisodeInfo.dat", true);    // 26
    load(&TarnelItemManager::LoadStoryMode_HiddenBox_Probability, "Data/StoryMode_BoxProbability.dat", true); // 27
    load(&TarnelItemManager::LoadInviteFriendRewardItemList, "Data/InviteFriendRewardItem.dat", true); // 28
    load(&TarnelItemManager::LoadAchievementInfo, "Data/achievementkind.dat", true);              // 29
    load(&TarnelItemManager::LoadBannerPrice, "Data/BannerPriceCard.dat", true);                  // 30
    // The value is used as a count, so the highest file index read by LoadRandomBoxTables is one
    // below it.
    steps.LoadRandomBoxTables(*this, GetMaxRandomBoxProbabilityIndex());                          // 31
    // The holder receives the manager and calls the three cube loaders on it, reporting each file
    // by itself.
    steps.LoadCubeTables(*this, "Data/CubeData.dat", "Data/CubeTime.dat", "Data/CubeReward.dat"); // 32
    load(&TarnelItemManager::LoadAttendDataInfo, "Data/AttendanceReward.dat", true);              // 33
    load(&TarnelItemManager::LoadTutorialReward, "Data/tutorial.dat", true);                      // 34
    load(&TarnelItemManager::LoadReSelling, "Data/Reselling.dat", true);                          // 35
    load(&TarnelItemManager::Load_Ticket_Grow_Data, "Data/TicketGrow.dat", true);                 // 36
    load(&TarnelItemManager::LoadPackageItemList, "Data/PurchasingGuidance.dat", true);           // 37
    load(&TarnelItemManager::LoadNewCollection, "Data/Exchange.dat", true);                       // 38
    load(&TarnelItemManager::LoadMileageItem, "Data/MilageItemList.dat", true);                   // 39
    load(&TarnelItemManager::LoadCardPackFixInfo, "Data/CardPackFix.dat", true);                  // 40
    load(&TarnelItemManager::LoadCharacterCardFixList, "Data/CharacterCardFixList.dat", true);    // 41
    load(&TarnelItemManager::LoadRewardThreeTimeGame, "Data/RewardThreeTimeGame.dat", true);      // 42
    // Steps 43 to 45 pass false, so the game goes on without a report when one of these tables
    // fails to load.
    load(&TarnelItemManager::LoadLuckyChanceProbability, "Data/LuckyChanceProbability.dat", false); // 43
    load(&TarnelItemManager::LoadRankingPackage, "Data/RankingPackage.dat", false);               // 44
    load(&TarnelItemManager::LoadFamilyJoinLimitedGrade, "Data/FamilyJoinLimitedGrade.dat", false); // 45
    load(&TarnelItemManager::LoadSpecialStage_EntryTerms, "Data/SpecialStage_EntryTerms.dat", true); // 46
    load(&TarnelItemManager::LoadCharacterCollectionSub, "Data/CharacterCollectionSub.dat", true); // 47
    load(&TarnelItemManager::LoadCharcterCollectionEquip, "Data/CharacterCollectionEquip.dat", true); // 48
    load(&TarnelItemManager::LoadFamilyRequestItemList, "Data/FamilyRequestItemList.dat", true);  // 49
    load(&TarnelItemManager::LoadFamilyRequestItemCount, "Data/FamilyRequestCount.dat", true);    // 50
    load(&TarnelItemManager::LoadFamilyDonateOnetimeItem, "Data/FamilyOneTimeDonate.dat", true);  // 51
    load(&TarnelItemManager::LoadFamilyDailyDonateLimit, "Data/FamilyDailyDonateLimit.dat", true); // 52
    // A failure here can also mean that the file was read but broke one of the checks on block
    // counts or special events.
    load(&TarnelItemManager::LoadMapEventInfo, "Data/MapEventInfo.dat", true);                    // 53
    // Step 54 receives both sets by reference, and steps 55 and 56 take their file numbers from
    // them, so it has to run first. A set holds each id once, so no control file is read twice
    // within a loop, and the ids come in ascending order.
    std::set<int> aiControlIds;
    std::set<int> playerControlIds;
    run(Load_Ready_Action_MatchInfo("Data/StoryMode_Multi_AI_Match.dat", aiControlIds, playerControlIds),
        "Data/StoryMode_Multi_AI_Match.dat", true);                                               // 54
    for (int id : aiControlIds) {                                                                 // 55
        // Ids of 0 and below name no file and are passed over without a report.
        if (id <= 0) continue;
        // The string must stay alive through the call below, since both the loader and the report
        // use the pointer from c_str().
        const std::string path = STRINGUTIL::printed("Data/StoryMode_AI_Control_%d.dat", id);
        // The id goes along with the path, so the loader does not have to take it from the file
        // name. A failed file is reported by its full name and the next id follows.
        run(Load_Ai_ReadyAction(path.c_str(), id), path.c_str(), true);
    }
    // Works like step 55 with the player's ids, file names and loader. An id present in both sets
    // is loaded once in each step, from two different files.
    for (int id : playerControlIds) {                                                             // 56
        if (id <= 0) continue;
        const std::string path = STRINGUTIL::printed("Data/StoryMode_PlayerControl_%d.dat", id);
        run(Load_User_ReadyAction(path.c_str(), id), path.c_str(), true);
    }
    load(&TarnelItemManager::Load_Ready_Action_MapInfo, "Data/StoryMode_AI_MapInfo.dat", true);   // 57
}
