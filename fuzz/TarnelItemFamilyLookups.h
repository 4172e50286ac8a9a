// @file Harness support: every lookup of the reward, event, shop, story and clan tables over what loaded.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "rules/TarnelItemManager.h"

/// Calls the lookups of the content families with keys from the loaded tables and a few out of range, so a
/// harness reaches every walk and composite key over fuzzed rows.
inline void ExerciseFamilyLookups(TarnelItemManager& items) {
    // The two ends of int sit beside small ids and row-sized keys, so arithmetic done on a key
    // inside a lookup meets its extremes. Results are dropped throughout: a lookup that finds
    // nothing is as good an outcome as a hit.
    const int keys[] = {INT_MIN, -1, 0, 1, 2, 3, 5, 7, 10, 12, 28, 29, 56, 100, 1000, 2005, 4001, INT_MAX};
    std::vector<int> list;
    std::vector<const ACHIEVEMENT_INFO*> achievements;
    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> requests;
    // The two result vectors live outside this loop and are not emptied here, so from the second
    // key on a lookup may be handed one still holding earlier rows. The int outputs below start at
    // 0 for each key.
    for (int a : keys) {
        int grade = 0, start = 0, kind = 0, bonus = 0;
        items.GetRankRewardInfo(a);
        items.GetPlayRewardInfo(a);
        items.GetGrade_AllRankRewardInfoPro(a, grade);
        items.GetAllRankRewardInfoProToGrade(a);
        items.GetAllRankRewardInfoToGrade(a);
        items.GetAllRankRewardInfo(a);
        items.GetRankShieldprice(a);
        // The remainder keeps the key's sign, so -1 gives -1 and INT_MAX gives 7: the second
        // argument runs from -1 to 7, just below zero included.
        items.GetRankTierInfoByScore(a, a % 8);
        // Widened before multiplying: INT_MAX * 1000 is 2147483647000, which would overflow int
        // here in the harness, before the lookup ran.
        items.GetRankTierInfoByScore(static_cast<int64_t>(a) * 1000);
        // INT_MIN % 3 is -2, so the second argument spans -2 to 2.
        items.GetSleepUserReward(a, a % 3);
        items.GetNewPlayerReward(a);
        items.Get_OLD_Version_Reward(a);
        items.GetAlbuminfo(a);
        items.Get_reward_gameresult_bonus_rate(a);
        items.GetPKWinnerRewardInfo(a);
        items.GetAttendRewardInfo(a);
        items.GetAttendRewardGroup(a);
        items.GetAttendRewardGroup_StartTerm(a, start);
        items.GetTermRewardItemInfoCount(a);
        items.GetTermDailyRewardProbabilityInfo(a);
        items.GetCubeDataInfo(a);
        items.GetCubeTimeInfo(a);
        items.GetCubeReward(a);
        items.GetMapEventInfo(a);
        items.GetAchievementKind(a);
        items.GetAllAchievementByKind(a, achievements);
        items.GetBannerPriceInfo(a);
        items.GetBannerStoreInfo(a);
        items.GetBannerRateInfoList(a);
        items.GetRebuyProductInfo(a);
        // Key 2005 gives 173232000 as the last argument, while key -1 gives -86400, which lies
        // below the 0 passed before it.
        items.FindNextRebuyProductInfo(a, 0, static_cast<int64_t>(a) * 86400);
        // The widest pair int64_t can hold; subtracting one from the other would overflow.
        items.FindNextRebuyProductInfo(a, INT64_MIN, INT64_MAX);
        items.GetFirstBuyInfo(a);
        items.CheckFirstBuy(a, a, bonus);
        items.GetPackageItem(a);
        items.Get_growth_item_base(a);
        items.Getgrowth_item_level_info(a);
        items.Get_MileageItem(a);
        items.GetRankingPackage(a);
        items.GetBuffSystemData(a);
        items.get_story_mode_BaseInfo(a);
        items.get_story_mode_BaseInfo_MaxStage(a);
        items.GetSpcialStoryModeBase(a);
        items.get_story_mode_EpisodeStageCount(a);
        items.get_story_mode_Reward(a);
        items.get_story_mode_ep_Reward(a);
        items.Get_StoryMode_Box_Proability(a);
        items.GetStoryModeChargeNumber(a);
        items.find_Ready_Action_Mapinfo(a);
        items.Get_Ai_ReadyAction(a);
        items.Get_User_AiAction(a);
        items.GetFamilyPermit(a);
        items.GetFamilyJoinAllowedGradeBit(a);
        items.GetFamilyDailyDonateLimit(a % 3, a);
        items.GetFamilyFurnitureInfo(a);
        items.GetFamilyChest_Cube_Reward(a, static_cast<int64_t>(a) * 3);
        items.GetFamilyMissionLevel(a);
        items.GetFamilyMissionMemberPoint(a);
        items.GetMission(a);
        items.GetMissionReward(a);
        items.GetMissionByMissionCD(a);
        items.GetFamilyMissionLastStepKey(a);
        items.GetCharacterCollectionSub(a);
        items.GetCharacterCollectionEquipCount(a);
        items.GetNewCollectionInfo(a);
        items.GetTutorialInfo(a);
        items.GetIndexToTutorialInfo(a);
        // Crosses the 18 keys with five small values, 90 pairs in all. Where b is passed twice the
        // last two arguments are equal, so a mixed pair such as (0, 1) is not tried.
        for (int b : {-1, 0, 1, 2, 3}) {
            items.GetAllRankRewardInfoPro(a, b);
            items.GetAttendRewardInfo(a, b);
            items.GetTermDailyRewardItemInfo(a, b);
            items.GetRewardFreeBox(a, b);
            items.GetMultiAttendReward(a, b, b);
            items.get_ticket_grow(a, b);
            items.CheckSpecialStage_EntryTerms_Character(a, b, b);
            items.find_Ready_Action_MatchInfo(a, b, b);
            items.IsFamilyJoinAllowedGrade(b, a);
            // The flag follows b: false for 0, true for the other four, -1 included. The check
            // below takes the opposite flag.
            items.GetFamilyRequestItemList(a, b, b != 0, requests);
            items.CheckFamilyRequestItemList(a, b, b == 0, a, b);
            items.GetFamilyRequestItemCount(a, b, b);
            items.GetFamilyDonateOnetimeItem(a, b);
            items.GetChestKey(a, b, b);
            items.GetFamilyMissionReward(a, b, b);
            items.GetMissionItem(a, b, b);
            items.GetMissionSteps(a, b);
            // The outer key goes in the middle here. Five slots for each pair make 450 calls.
            for (int slot : {-1, 0, 4, 8, 99}) items.GetMapEventInfo(b, a, slot);
        }
        items.GetDailyGoldReward(kind);
    }
    // These take no key, so once after the loop is enough.
    items.GetAllRankRewardMinRank();
    items.GetAllRankRewardMaxMinPoint();
    // Unlike the calls above, this one names a data file, so the caller's data folder must still
    // be in place. The list is empty until here.
    items.LoadRankRewardItemList("Data/RankRewardItemList.dat", list);
}
