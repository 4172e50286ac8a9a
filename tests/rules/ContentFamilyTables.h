// @file Test fixture: the reward, event, shop, story and clan tables of the content holder, and their file bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/READYACTION.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_events.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "rules/TarnelItemRecords_story.h"

/// The content families beyond items and cards, as records (base of ContentDataSet). Needs nothing of
/// the test framework, so fuzz seeds can be made from it too.
///
/// Two file lists: `SequenceFiles()` are read by the content load sequence under their fixed names;
/// `ScriptFiles()` are the tables whose paths the scripting layer chooses (named here "Data/<name>.dat").
///
/// The default content:
/// - ranks: rank brackets (1, 10) and (11, -1); six play rewards; graded rows with lowest scores 3000,
///   2000, 1000, 0 and shield prices 400, 300, 200, 100; rank rows with highest ranks 1, 10, 100; tiers
///   (kind 1, tier 2, 100), (1, 1, 500), (2, 3, 0); sleeping-player rows (30, kind 1), (60, 1), (90, 1,
///   inactive), (30, 2); three-games rows 1 (active), 2 (inactive, value 5), 3 (active, value 7).
/// - script rewards: new-player keys 1, 2; old-version kinds 0, 1, 1, 2; albums 1, 2; daily gold rows
///   (kind 1, 10..20, weight 1) and (kind 2, 100..200, weight 3); bonus rates 1 -> 10, 2 -> 20; rank reward
///   items 1001, 2001.
/// - attendance: (day 1, group 1, day 1), (2, 1, 2), (3, 2, 1), (4, 2, 2), (28, 3, 1); multi-attendance
///   (+0 1, +4 3, +8 2) and (2, 1, 1); term event 1 with items 10, 11 and event 2 with item 10; term random
///   keys 1, 1, 2; cubes 4001 (key 1) and 4002 (key 2) with times 60 (flagged) + 30 and 10, rewards 11 and
///   12 of key 1 and 21 of key 2; free boxes of (1, 2) weighted 5 and 0 and of (2, 1); map events 1 (map 0,
///   any phase and slot, weight 10), 2 (map 0, phase 1, slot 4, weight 30), 3 (map 1); achievement kinds 1,
///   2, 1.
/// - shop: banner prices 1, 1, 2; products 10 (item 7, 3 days, then 11) and 11 (item 8, 5 days, then -1);
///   first purchase 1 with products 100, 200, 300 and bonuses 10, 20, 30; ticket rows (3, 2), (3, 0), (1, 2).
/// - story: stages 1001, 1002 (kind 1), 2001 and 2005 (kind 1, group 7), 2010 (kind 2); rewards 1 (arrays
///   (1, 2, 3), (4, 5, 6), (7, 8, 9), a 16-character first text) and 2; hidden box 1 weighted 30 + 70 and
///   box 2; entry terms (5, 3, 10), (5, 3, 0), (6, 1, 5); match rows with control ids 12, 0, 13 and control
///   files 12 and 13 for both sides.
/// - clans: permission bytes 5 and 0 set; join grades 0 (1..10), 1 (5..20), 2 (15..99); request rows with
///   bounds (3, -1), (2, 5), (2, 1); chests of kind 1 with thresholds 10, 20, 30 and rewards 1, 2, 3;
///   collection equip rows (0, 1), (5, 2), (10, 4); tutorials 3, 1, 2.
class ContentFamilyTables {
public:
    // Runs before the members and constructor body of a derived class, so ContentDataSet starts
    // with these tables already filled and adds its own on top. Callers change the public tables
    // afterwards; the file lists read them at call time, so a change made before the call shows up
    // in the bytes.
    ContentFamilyTables() { FillFamilyDefaults(); }

    // ---- Ranks and rewards ----
    std::vector<_RANK_REWARD_INFO> rankRewards;                 ///< "Data/RankRewardInfo.dat"
    std::vector<_PLAY_REWARD_INFO> playRewards;                 ///< "Data/PlayRewardInfo.dat"
    // Shares its record type with rankList but is keyed differently: these rows are told apart by
    // nMinScore, and nMaxRank stays 0.
    std::vector<_ALLRANK_REWARD_INFO> gradedRanks;              ///< "Data/AllRankRewardInfoPro.dat"
    // Keyed by nMaxRank only; nMinScore and nIndex stay 0 in each default row.
    std::vector<_ALLRANK_REWARD_INFO> rankList;                 ///< "Data/AllRankRewardInfo.dat"
    std::vector<_RANK_TIER_INFO> tiers;                         ///< "Data/TierInfoPro.dat"
    std::vector<_SLEEPUSER_REWARD_INFO> sleepRewards;           ///< "Data/SleepPlayerRewardItem.dat"
    // A single record, not a table, so its file has exactly one record's length whatever the
    // contents. The empty braces zero the fields that the fill leaves alone.
    _RETURN_RECOMMENDER_REWARD_INFO returnRecommender{};        ///< "Data/ReturnRecommenderReward.dat"
    std::vector<_INVITE_FRIEND_REWARD_INFO> inviteRewards;      ///< "Data/InviteFriendRewardItem.dat"
    std::vector<_REWARD_THREE_TIME_GAME> threeGames;            ///< "Data/RewardThreeTimeGame.dat"
    std::vector<_NEWPLAYER_REWARD_INFO> newPlayerRewards;       ///< script: NewPlayerReward
    _FIRST_LOGIN_REWARD_INFO firstLogin{};                      ///< script: FirstLoginReward
    std::vector<_OLD_VERSION_REWARD> oldVersionRewards;         ///< script: OldVersionReward
    std::vector<_ALBUM_REWARD_INFO> albums;                     ///< script: AlbumReward
    std::vector<_stGAME_REWARD_ADD_FOR_ALBUM> albumPlays;       ///< script: AlbumPlayReward
    std::vector<DAILY_GOLD_REWARD> dailyGold;                   ///< script: DailyGoldReward
    std::vector<REWAR_GAMERESULT_BONUS_RATE> bonusRates;        ///< script: GameResultBonusRate
    // Bare 32-bit numbers without a record around them, so the file is four bytes per entry.
    std::vector<int32_t> rankRewardItems;                       ///< script: RankRewardItemList

    // ---- Attendance, events, cubes, map events ----
    std::vector<_ATTEND_REWARD_INFO> attendance;                ///< "Data/AttendanceReward.dat"
    std::vector<_MULTI_ATTEND_REWARD_INFO> multiAttendance;     ///< "Data/MultiAttendanceReward.dat"
    std::vector<_TERM_DAILY_EVENT_REWARD_ROW> termEvents;       ///< "Data/TermDailyRewardEvent.dat"
    std::vector<_TERM_DAILY_REWARD_PROBABILITY_INFO> termRandom;///< "Data/TermDailyRewardRandomTable.dat"
    std::vector<_CUBE_DATA_INFO> cubeData;                      ///< "Data/CubeData.dat"
    std::vector<_CUBE_TIME_INFO> cubeTimes;                     ///< "Data/CubeTime.dat"
    std::vector<_CUBE_REWARD_INFO> cubeRewards;                 ///< "Data/CubeReward.dat"
    std::vector<MAP_EVENT_INFO> mapEvents;                      ///< "Data/MapEventInfo.dat"
    std::vector<ACHIEVEMENT_INFO> achievementKinds;             ///< "Data/achievementkind.dat"
    std::vector<_REWARD_FREE_BOX_TABLE> freeBoxes;              ///< script: RewardFreeBox
    std::vector<_CUMLATIVE_LOGINTIME_TABLE> loginTimes;         ///< script: Cumlative_loginTime

    // ---- Shop ----
    std::vector<_BANNER_PRICE_INFO> bannerPrices;               ///< "Data/BannerPriceCard.dat"
    std::vector<PACKAGE_ITEM> packages;                         ///< "Data/PurchasingGuidance.dat"
    std::vector<_MILEAGEITEM> mileageItems;                     ///< "Data/MilageItemList.dat"
    std::vector<stRANKINGPACKAGE> rankingPackages;              ///< "Data/RankingPackage.dat"
    std::vector<_TICKET_GROW_DATA> ticketGrow;                  ///< "Data/TicketGrow.dat"
    std::vector<_BUFF_ABILITY_INDEX> buffAbilityIndex;          ///< "Data/BuffAbilityIndex.dat"
    std::vector<_BANNER_STORE_INFO> bannerStores;               ///< script: BannerStore
    std::vector<_BANNER_RATE_INFO> bannerRates;                 ///< script: BannerRate
    std::vector<RebuyProductInfo> rebuyProducts;                ///< script: RebuyProduct
    std::vector<_First_Buy_Data> firstBuys;                     ///< script: FirstBuy
    std::vector<GROWTH_ITEM_BASE> growthBases;                  ///< script: GrowthItemBase
    std::vector<GROWTH_ITEM_LEVEL_INFO> growthLevels;           ///< script: GrowthItemLevel
    std::vector<_BUFF_SYSTEM_DATA_INFO> buffSystem;             ///< script: BuffSystem

    // ---- Story mode ----
    std::vector<STORY_MODE_BASEINFO> stages;                    ///< "Data/StoryMode_BaseInfo.dat"
    std::vector<STORY_MODE_REWARD_FILE> stageRewards;           ///< "Data/StoryMode_Reward.dat"
    std::vector<STORY_MODE_EP_REWARD> episodes;                 ///< "Data/StoryMode_EpisodeInfo.dat"
    std::vector<STORY_MODE_BOX_PROBABILITY_RATIO> hiddenBoxes;  ///< "Data/StoryMode_BoxProbability.dat"
    std::vector<SPECIALSTAGE_ENTRYTEMS> entryTerms;             ///< "Data/SpecialStage_EntryTerms.dat"
    std::vector<READYACTION_MATCHINFO> matches;                 ///< "Data/StoryMode_Multi_AI_Match.dat"
    // The map key becomes the number in the file name. A control id used in matches needs an entry
    // under the same key here and in playerControls; otherwise no file is produced for it.
    std::map<int, std::vector<READYACTION_INFO>> aiControls;    ///< "Data/StoryMode_AI_Control_<id>.dat"
    std::map<int, std::vector<READYACTION_INFO>> playerControls;///< "Data/StoryMode_PlayerControl_<id>.dat"
    std::vector<READACTION_MAPINFO> aiMapInfo;                  ///< "Data/StoryMode_AI_MapInfo.dat"
    std::vector<STORYMODE_CHARGENUMBER> chargeNumbers;          ///< script: SpecialStage_ChargeNumber
    _AI_SP_POINT aiSpPoint{};                                   ///< script: StoryMode_AI_SP_Point

    // ---- Clans, missions, collections, tutorials ----
    std::vector<stFAMILY_JOIN_LIMITED_GRADE> joinGrades;        ///< "Data/FamilyJoinLimitedGrade.dat"
    std::vector<stFAMILY_REQUEST_ITEM_LIST> requestItems;       ///< "Data/FamilyRequestItemList.dat"
    std::vector<stFAMILY_REQUEST_ITEM_COUNT> requestCounts;     ///< "Data/FamilyRequestCount.dat"
    std::vector<stFAMILY_DONATE_ONETIME_ITEM> onetimeDonations; ///< "Data/FamilyOneTimeDonate.dat"
    std::vector<stFAMILY_DAILY_DONATE_LIMIT> dailyDonations;    ///< "Data/FamilyDailyDonateLimit.dat"
    std::vector<_CHARACTER_COLLECTION_DATA> collections;        ///< "Data/CharacterCollectionSub.dat"
    std::vector<stCHARACTER_COLLECTION_EQUIP> collectionEquip;  ///< "Data/CharacterCollectionEquip.dat"
    std::vector<NEW_COLLECTION_INFO> exchanges;                 ///< "Data/Exchange.dat"
    std::vector<TutorialRewardInfo> tutorials;                  ///< "Data/tutorial.dat"
    // Held as raw bytes and written out unchanged, without going through Bytes. Its length is the
    // file length, so an edit that grows or shrinks the string changes the file size.
    std::string familyPermit;                                   ///< script: FamilyPermit (28 bytes)
    std::vector<FAMILY_FURNITURE_INFO> furniture;               ///< script: FamilyFurniture
    std::vector<stFAMILYCHESTINFO> chests;                      ///< script: FamilyChestinfo
    std::vector<stGETCHESTKEY> chestKeys;                       ///< script: GetChestKey
    std::vector<stFAMILY_RANK_REWARD> clanRankRewards;          ///< script: FamilyRankReward (18)
    std::vector<stFAMILY_MISSION_LEVEL> clanMissionLevels;      ///< script: FamilyMissionLevel
    std::vector<stFAMILY_MISSION_REWARD> clanMissionRewards;    ///< script: FamilyMissionReward
    std::vector<stFAMILY_MISSION_MEMBER_POINT> clanMemberPoints;///< script: FamilyMissionMemberPoint
    std::vector<_MISSION> missions;                             ///< script: Mission
    std::vector<_MISSION_ITEM> missionItems;                    ///< script: MissionItem
    std::vector<_MISSION_REWARD> missionRewards;                ///< script: MissionReward

    /// The bytes of a table or a record.
    template <typename T>
    static std::string Bytes(const std::vector<T>& rows) {
        // Copies the rows as they lie in memory, with padding and in the byte order of the host.
        // No header or row count is written, so only the file size tells how many rows there are:
        // three 12-byte rows give 36 bytes, and an empty table gives an empty string. T must be
        // trivially copyable, since a pointer or string member would be dumped as an address.
        return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
    }
    // Overload resolution prefers the vector version for tables because it is the more specialised
    // one; this version takes everything else. That includes a std::string, whose object
    // representation would be dumped instead of its text, which is why familyPermit must not be
    // passed here.
    template <typename T>
    static std::string Bytes(const T& record) {
        // Padding bytes are copied too, so two records with equal fields give equal files only if
        // their padding is equal as well.
        return std::string(reinterpret_cast<const char*>(&record), sizeof(T));
    }

    /// "Data/<name>.dat" of a table whose path the scripting layer chooses.
    static std::string ScriptPath(const std::string& name) { return "Data/" + name + ".dat"; }

    /// The files the load sequence reads, in sequence order.
    std::vector<std::pair<std::string, std::string>> SequenceFiles() const {
        // Each Bytes call takes a snapshot, so the returned list does not follow later changes to
        // the tables. Empty tables stay in the list with zero bytes, which means that clearing a
        // table yields an empty file, not an absent one.
        std::vector<std::pair<std::string, std::string>> files = {
            {"Data/SleepPlayerRewardItem.dat", Bytes(sleepRewards)},
            {"Data/ReturnRecommenderReward.dat", Bytes(returnRecommender)},
            {"Data/RankRewardInfo.dat", Bytes(rankRewards)},
            {"Data/PlayRewardInfo.dat", Bytes(playRewards)},
            {"Data/AllRankRewardInfoPro.dat", Bytes(gradedRanks)},
            {"Data/AllRankRewardInfo.dat", Bytes(rankList)},
            {"Data/TierInfoPro.dat", Bytes(tiers)},
            {"Data/BuffAbilityIndex.dat", Bytes(buffAbilityIndex)},
            {"Data/TermDailyRewardEvent.dat", Bytes(termEvents)},
            {"Data/TermDailyRewardRandomTable.dat", Bytes(termRandom)},
            {"Data/MultiAttendanceReward.dat", Bytes(multiAttendance)},
            {"Data/StoryMode_BaseInfo.dat", Bytes(stages)},
            {"Data/StoryMode_Reward.dat", Bytes(stageRewards)},
            {"Data/StoryMode_EpisodeInfo.dat", Bytes(episodes)},
            {"Data/StoryMode_BoxProbability.dat", Bytes(hiddenBoxes)},
            {"Data/InviteFriendRewardItem.dat", Bytes(inviteRewards)},
            {"Data/achievementkind.dat", Bytes(achievementKinds)},
            {"Data/BannerPriceCard.dat", Bytes(bannerPrices)},
            {"Data/CubeData.dat", Bytes(cubeData)},
            {"Data/CubeTime.dat", Bytes(cubeTimes)},
            {"Data/CubeReward.dat", Bytes(cubeRewards)},
            {"Data/AttendanceReward.dat", Bytes(attendance)},
            {"Data/tutorial.dat", Bytes(tutorials)},
            {"Data/TicketGrow.dat", Bytes(ticketGrow)},
            {"Data/PurchasingGuidance.dat", Bytes(packages)},
            {"Data/Exchange.dat", Bytes(exchanges)},
            {"Data/MilageItemList.dat", Bytes(mileageItems)},
            {"Data/RewardThreeTimeGame.dat", Bytes(threeGames)},
            {"Data/RankingPackage.dat", Bytes(rankingPackages)},
            {"Data/FamilyJoinLimitedGrade.dat", Bytes(joinGrades)},
            {"Data/SpecialStage_EntryTerms.dat", Bytes(entryTerms)},
            {"Data/CharacterCollectionSub.dat", Bytes(collections)},
            {"Data/CharacterCollectionEquip.dat", Bytes(collectionEquip)},
            {"Data/FamilyRequestItemList.dat", Bytes(requestItems)},
            {"Data/FamilyRequestCount.dat", Bytes(requestCounts)},
            {"Data/FamilyOneTimeDonate.dat", Bytes(onetimeDonations)},
            {"Data/FamilyDailyDonateLimit.dat", Bytes(dailyDonations)},
            {"Data/MapEventInfo.dat", Bytes(mapEvents)},
            {"Data/StoryMode_Multi_AI_Match.dat", Bytes(matches)},
        };
        // std::map iterates by ascending key, so the files come out in a fixed order (12 before
        // 13) however the entries were added.
        for (const auto& control : aiControls)
            files.emplace_back("Data/StoryMode_AI_Control_" + std::to_string(control.first) + ".dat",
                               Bytes(control.second));
        for (const auto& control : playerControls)
            files.emplace_back("Data/StoryMode_PlayerControl_" + std::to_string(control.first) + ".dat",
                               Bytes(control.second));
        // Appended after both loops rather than placed in the list above, because the numbered
        // control files come before it in the sequence.
        files.emplace_back("Data/StoryMode_AI_MapInfo.dat", Bytes(aiMapInfo));
        return files;
    }

    /// The files of the tables reached only from scripts, under `ScriptPath(name)`.
    std::vector<std::pair<std::string, std::string>> ScriptFiles() const {
        // Holds base names only; the folder and extension are added below. A base name must not
        // give a path that another list also uses, because WriteTo of the derived class opens
        // files for overwriting and the later entry would replace the earlier one.
        const std::vector<std::pair<std::string, std::string>> named = {
            {"NewPlayerReward", Bytes(newPlayerRewards)},
            {"FirstLoginReward", Bytes(firstLogin)},
            {"OldVersionReward", Bytes(oldVersionRewards)},
            {"AlbumReward", Bytes(albums)},
            {"AlbumPlayReward", Bytes(albumPlays)},
            {"DailyGoldReward", Bytes(dailyGold)},
            {"GameResultBonusRate", Bytes(bonusRates)},
            {"RankRewardItemList", Bytes(rankRewardItems)},
            {"RewardFreeBox", Bytes(freeBoxes)},
            {"Cumlative_loginTime", Bytes(loginTimes)},
            {"BannerStore", Bytes(bannerStores)},
            {"BannerRate", Bytes(bannerRates)},
            {"RebuyProduct", Bytes(rebuyProducts)},
            {"FirstBuy", Bytes(firstBuys)},
            {"GrowthItemBase", Bytes(growthBases)},
            {"GrowthItemLevel", Bytes(growthLevels)},
            {"BuffSystem", Bytes(buffSystem)},
            {"SpecialStage_ChargeNumber", Bytes(chargeNumbers)},
            {"StoryMode_AI_SP_Point", Bytes(aiSpPoint)},
            {"FamilyPermit", familyPermit},
            {"FamilyFurniture", Bytes(furniture)},
            {"FamilyChestinfo", Bytes(chests)},
            {"GetChestKey", Bytes(chestKeys)},
            {"FamilyRankReward", Bytes(clanRankRewards)},
            {"FamilyMissionLevel", Bytes(clanMissionLevels)},
            {"FamilyMissionReward", Bytes(clanMissionRewards)},
            {"FamilyMissionMemberPoint", Bytes(clanMemberPoints)},
            {"Mission", Bytes(missions)},
            {"MissionItem", Bytes(missionItems)},
            {"MissionReward", Bytes(missionRewards)},
        };
        std::vector<std::pair<std::string, std::string>> files;
        // Turns "Mission" into "Data/Mission.dat" and keeps the bytes as they are.
        for (const auto& file : named) files.emplace_back(ScriptPath(file.first), file.second);
        return files;
    }

    /// A story reward file row: arrays (1, 2, 3), (4, 5, 6), (7, 8, 9) shifted by 10 x (id - 1).
    static STORY_MODE_REWARD_FILE StageReward(int id) {
        // Left uninitialised on purpose of the next step: the memset must come before any field is
        // set, or it would wipe the values.
        STORY_MODE_REWARD_FILE row;
        std::memset(&row, 0, sizeof(row));
        row.nRewardId = id;
        row.nWinCurrencyKind = 5;
        row.nWinCurrency = 1000 * id;
        // Gives 20, 21, 22, 23 for every id, so these four do not help to tell two rows apart.
        for (int i = 0; i < 4; ++i) row.carried12[i] = 20 + i;
        // The shift keeps the arrays of neighbouring ids from overlapping. Id 1 has shift 0 and
        // holds 1 to 9; id 2 has shift 10 and holds 11, 12, 13, then 14, 15, 16, then 17, 18, 19.
        const int shift = 10 * (id - 1);
        // Nine consecutive numbers are spread over three arrays, so a value found in the wrong
        // array or at the wrong index shows where it came from.
        for (int n = 0; n < 3; ++n) {
            row.first[n] = shift + 1 + n;
            row.second[n] = shift + 4 + n;
            row.third[n] = shift + 7 + n;
        }
        row.nG = 50;
        row.nK = 60;
        // memcpy is needed because snprintf would spend the last byte on a terminator and drop the
        // "P". Code that reads text1 must stop at the field size, since a search for NUL would run
        // on into whatever follows.
        std::memcpy(row.text1, "ABCDEFGHIJKLMNOP", 16);  // the whole field, no NUL
        // In contrast to text1, this text is terminated, and snprintf cuts it to the field size if
        // the id gets long.
        std::snprintf(row.text2, sizeof(row.text2), "reward%d", id);
        row.nShort1 = 11;
        // Negative so that a reader that loses the sign yields a different number; nShort1 alone
        // could not show that.
        row.nShort2 = -12;
        return row;
    }

private:
    // Clears the whole object, padding included, because Bytes later dumps all of it and stray
    // stack bytes would make the files differ between runs. The memset also overwrites any default
    // values the type gives its members, so T must be a plain record for which all-zero bytes are
    // valid.
    template <class T>
    static T Zeroed() {
        T row;
        std::memset(&row, 0, sizeof(row));
        return row;
    }

    // The five groups fill separate tables and read nothing from each other, so their order is
    // free. Run it once per object: tables built with push_back would gain a second set of rows,
    // while those assigned from a braced list would be replaced.
    void FillFamilyDefaults() {
        FillRewards();
        FillEvents();
        FillShop();
        FillStory();
        FillClans();
    }

    void FillRewards() {
        // The first element spells out std::pair so that the type of the braced list can be
        // deduced; the second can then use bare braces. In the second row the high rank -1 lies
        // below the low rank 11, so a plain low-to-high comparison matches no rank there.
        for (const auto& bracket : {std::pair<int, int>{1, 10}, {11, -1}}) {
            auto row = Zeroed<_RANK_REWARD_INFO>();
            row.nLowRank = bracket.first;
            row.nHighRank = bracket.second;
            rankRewards.push_back(row);
        }
        for (int i = 0; i < 6; ++i) {
            auto row = Zeroed<_PLAY_REWARD_INFO>();
            // Starts at 1, so the six rows hold 1 to 6 and none has the value 0.
            row.minPlay = i + 1;
            playRewards.push_back(row);
        }
        // Strictly descending and ending at 0, so every score that is not negative reaches at
        // least one row. A score of 2500 passes 2000, 1000 and 0 but not 3000; a top-down search
        // therefore stops at index 1.
        const int scores[4] = {3000, 2000, 1000, 0};
        for (int g = 0; g < 4; ++g) {
            auto row = Zeroed<_ALLRANK_REWARD_INFO>();
            row.nIndex = g;
            row.nMinScore = scores[g];
            // Falls as the index rises: index 0 gives 400 and index 3 gives 100.
            row.nShieldPrice = 400 - 100 * g;
            // The mask limits the number to one digit, so the text is at most seven characters
            // plus the terminator. For the four rows here it changes nothing, as g runs from 0 to
            // 3.
            std::snprintf(row.szEmblem, sizeof(row.szEmblem), "emblem%d", g & 7);
            gradedRanks.push_back(row);
        }
        for (int rank : {1, 10, 100}) {
            auto row = Zeroed<_ALLRANK_REWARD_INFO>();
            row.nMaxRank = rank;
            rankList.push_back(row);
        }
        // Within kind 1, tier 2 stands before tier 1, so the rows are not sorted and position
        // cannot stand in for the tier number.
        tiers = {{1, 2, 100}, {1, 1, 500}, {2, 3, 0}};
        // Columns are threshold, kind and active flag. Threshold 30 occurs under kinds 1 and 2, so
        // a lookup needs both values; the row with 90 is the only inactive one.
        const int sleep[4][3] = {{30, 1, 1}, {60, 1, 1}, {90, 1, 0}, {30, 2, 1}};
        for (const auto& s : sleep) {
            auto row = Zeroed<_SLEEPUSER_REWARD_INFO>();
            row.nThreshold = s[0];
            row.nKind = s[1];
            row.nActive = s[2];
            // The size is read before the push, so the rows get 1, 2, 3, 4 in file order. This
            // marks which row a lookup returned: threshold 30 of kind 2 carries 4, not 1.
            row.currencyType = static_cast<int32_t>(sleepRewards.size() + 1);
            sleepRewards.push_back(row);
        }
        returnRecommender.currencyType = 1;
        for (int i = 0; i < 2; ++i) {
            auto row = Zeroed<_INVITE_FRIEND_REWARD_INFO>();
            row.minInviteFriend = i + 1;
            inviteRewards.push_back(row);
        }
        // Columns are key, active flag and held value. The inactive row has a value other than 0,
        // so ignoring the flag gives 5 where skipping the row does not.
        const int games[3][3] = {{1, 1, 0}, {2, 0, 5}, {3, 1, 7}};
        for (const auto& g : games) {
            auto row = Zeroed<_REWARD_THREE_TIME_GAME>();
            row.nKey = g[0];
            row.nActive = g[1];
            row.nHeldValue = g[2];
            threeGames.push_back(row);
        }
        for (int key : {1, 2}) {
            auto row = Zeroed<_NEWPLAYER_REWARD_INFO>();
            row.nKey = key;
            row.currencyType = key;
            newPlayerRewards.push_back(row);
        }
        firstLogin.ncurrencyType = 9;
        // The two rows of kind 1 are identical byte for byte: they can be counted, but nothing
        // tells which of them was returned.
        for (int kind : {0, 1, 1, 2}) {
            auto row = Zeroed<_OLD_VERSION_REWARD>();
            row.nClientKind = kind;
            oldVersionRewards.push_back(row);
        }
        for (int id : {1, 2}) {
            auto row = Zeroed<_ALBUM_REWARD_INFO>();
            row.nAlbumId = id;
            albums.push_back(row);
        }
        // One zeroed row, so the file is one record long rather than empty.
        albumPlays.push_back(Zeroed<_stGAME_REWARD_ADD_FOR_ALBUM>());
        // Columns are kind, least amount, greatest amount and weight. The weights add up to 4, so
        // in a draw by weight kind 1 takes one share and kind 2 takes three. The amount ranges do
        // not overlap, so an amount alone reveals its row.
        const int gold[2][4] = {{1, 10, 20, 1}, {2, 100, 200, 3}};
        for (const auto& g : gold) {
            auto row = Zeroed<DAILY_GOLD_REWARD>();
            row.nRewardKind = g[0];
            row.nMinAmount = g[1];
            row.nMaxAmount = g[2];
            row.nWeight = g[3];
            dailyGold.push_back(row);
        }
        // Braced rows fill the members by position. If a member is added to or moved in the
        // record, the numbers here shift without a name to show it; the same holds for the other
        // tables assigned this way.
        bonusRates = {{1, 10}, {2, 20}};
        rankRewardItems = {1001, 2001};
    }

    void FillEvents() {
        // Columns are day, group and day within the group. The group day restarts with each group,
        // so day 3 is day 1 of group 2. Days 5 to 27 have no row, so the day cannot be used as a
        // row index.
        const int attend[5][3] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}, {28, 3, 1}};
        for (const auto& a : attend) {
            auto row = Zeroed<_ATTEND_REWARD_INFO>();
            row.nDay = a[0];
            row.nGroupId = a[1];
            row.nGroupDay = a[2];
            attendance.push_back(row);
        }
        // Columns are kind, day and group. The first row holds three different numbers, so a
        // mix-up of two fields shows; the second row could not reveal a swap of its last two.
        const int multi[2][3] = {{1, 3, 2}, {2, 1, 1}};
        for (const auto& m : multi) {
            auto row = Zeroed<_MULTI_ATTEND_REWARD_INFO>();
            row.nKind = m[0];
            row.nDay = m[1];
            row.nGroup = m[2];
            multiAttendance.push_back(row);
        }
        // Item key 10 belongs to both events, so it identifies a row only together with the event
        // id.
        const int term[3][2] = {{1, 10}, {1, 11}, {2, 10}};
        for (const auto& t : term) {
            auto row = Zeroed<_TERM_DAILY_EVENT_REWARD_ROW>();
            row.nEventId = t[0];
            row.info.nItemKey = t[1];
            // Numbers the rows 1, 2, 3 in file order, which separates the two rows with item key
            // 10: event 1 gives 1 and event 2 gives 3.
            row.info.REWARD_ITEM = static_cast<int32_t>(termEvents.size() + 1);
            termEvents.push_back(row);
        }
        for (int key : {1, 1, 2}) {
            auto row = Zeroed<_TERM_DAILY_REWARD_PROBABILITY_INFO>();
            row.nEventKey = key;
            // The only difference between the two rows of key 1, which carry 1 and 2 in this byte.
            // The cast keeps just the low eight bits, so the marker would repeat after 255 rows.
            row.reserved4[0] = static_cast<uint8_t>(termRandom.size() + 1);
            termRandom.push_back(row);
        }
        // The key and the cube id are separate numbers: cubeTimes refers to a cube by its id,
        // while cubeRewards uses the key.
        for (const auto& c : {std::pair<int, int>{1, 4001}, {2, 4002}}) {
            auto row = Zeroed<_CUBE_DATA_INFO>();
            row.nKey = c.first;
            row.nCubeId = c.second;
            cubeData.push_back(row);
        }
        // Columns are key, cube id, flag and amount. Cube 4001 sums to 90 over both rows but to 60
        // over the flagged one alone; cube 4002 has no flagged row at all, so its flagged sum is
        // 0.
        const int times[3][4] = {{1, 4001, 1, 60}, {2, 4001, 0, 30}, {3, 4002, 0, 10}};
        for (const auto& t : times) {
            auto row = Zeroed<_CUBE_TIME_INFO>();
            row.nKey = t[0];
            row.nCubeId = t[1];
            row.nFlag = t[2];
            row.nAmount = t[3];
            cubeTimes.push_back(row);
        }
        // The first column is the cube key and the fourth the reward. Key 1 has two rewards and
        // key 2 one, so a lookup by key must cope with more than one row.
        cubeRewards = {{1, 0, 0, 11, 0, 5}, {1, 0, 0, 12, 0, 5}, {2, 0, 1, 21, 0, 1}};
        // The third column is the weight. The pair (1, 2) has a total weight of 5, all of it from
        // the first row, so a draw by weight must not pick the row with 200. The pair (2, 1)
        // reverses the numbers and shows whether the two keys are compared in the right order.
        freeBoxes = {{1, 2, 5, 100}, {1, 2, 0, 200}, {2, 1, 1, 300}};
        for (int index : {1, 2}) {
            auto row = Zeroed<_CUMLATIVE_LOGINTIME_TABLE>();
            row.nIndex = index;
            loginTimes.push_back(row);
        }
        // Columns are event id, map kind, phase, slot, weight and block count. Row 1, which
        // applies to any phase and slot, stores 0 for the phase but -1 for the slot, so the two
        // fields do not share one wildcard value.
        const int events[3][6] = {{1, 0, 0, -1, 10, 3}, {2, 0, 2, 4, 30, 4}, {3, 1, 0, -1, 5, 5}};
        for (const auto& e : events) {
            auto row = Zeroed<MAP_EVENT_INFO>();
            row.nEventId = e[0];
            row.nMapKind = e[1];
            row.nPhase = e[2];
            row.nSlot = e[3];
            row.nWeight = e[4];
            // Only entry 1 of the array is set and entry 0 stays 0, so reading the wrong entry
            // gives 0 instead of 3, 4 or 5.
            row.stCurrencyInfo[1].iBlockCnt = e[5];
            mapEvents.push_back(row);
        }
        for (int kind : {1, 2, 1}) {
            auto row = Zeroed<ACHIEVEMENT_INFO>();
            row.nKind = kind;
            // Numbers the rows in file order. Kind 1 gets counts 1 and 3 and kind 2 gets 2, so the
            // rows of one kind are not adjacent and differ in their count.
            row.count = static_cast<int32_t>(achievementKinds.size() + 1);
            achievementKinds.push_back(row);
        }
    }

    void FillShop() {
        // Key 1 has two rows, told apart by the second column, which runs 1, 2, 3 over the whole
        // table.
        bannerPrices = {{1, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}};
        // Fills six unrelated tables with ids 1 and 2 in one pass. A change to this list changes
        // the row count of all six files.
        for (int id : {1, 2}) {
            auto package = Zeroed<PACKAGE_ITEM>();
            package.nId = id;
            packages.push_back(package);
            auto mileage = Zeroed<_MILEAGEITEM>();
            mileage.nId = id;
            mileageItems.push_back(mileage);
            auto buff = Zeroed<_BUFF_ABILITY_INDEX>();
            buff.nIndex = id;
            buffAbilityIndex.push_back(buff);
            // The first two members get the same number, so this row cannot show which of them a
            // reader used.
            bannerStores.push_back(_BANNER_STORE_INFO{id, id, {0, 0, 0, 0}});
            auto base = Zeroed<GROWTH_ITEM_BASE>();
            base.nId = id;
            growthBases.push_back(base);
            auto system = Zeroed<_BUFF_SYSTEM_DATA_INFO>();
            system.nId = id;
            buffSystem.push_back(system);
        }
        // The keys start at 5, so a row position taken for a key finds nothing.
        for (int key : {5, 6}) {
            auto row = Zeroed<stRANKINGPACKAGE>();
            row.nPackageKey = key;
            row.dataIndex = key;  // +0 repeats (not the key)
            rankingPackages.push_back(row);
        }
        // Neither kinds nor grades are in ascending order, and grade 0 is a stored grade of kind
        // 3, so 0 cannot be treated as "no row".
        for (const auto& t : {std::pair<int, int>{3, 2}, {3, 0}, {1, 2}}) {
            auto row = Zeroed<_TICKET_GROW_DATA>();
            row.nTicketKind = t.first;
            row.nGrade = t.second;
            ticketGrow.push_back(row);
        }
        bannerRates = {{1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 0, 0, 0, 0, 0, 0, 0}};
        // The fourth column names the next product and the fifth the days. From product 10 the
        // chain goes to 11, where -1 ends it; a walk along the chain must check for -1 before
        // looking up the next row.
        rebuyProducts = {{10, 7, 0, 11, 3}, {11, 8, 0, -1, 5}};
        // Each bonus is a tenth of its product number, so a product paired with the wrong bonus is
        // easy to spot.
        auto first = Zeroed<_First_Buy_Data>();
        first.nId = 1;
        first.nProduct1 = 100;
        first.nBonus1 = 10;
        first.nProduct2 = 200;
        first.nBonus2 = 20;
        first.nProduct3 = 300;
        first.nBonus3 = 30;
        firstBuys.push_back(first);
        // The pair (1, 1) occurs twice, with 10 and later 99. A reader that keeps the first row
        // yields 10, and one that lets later rows overwrite yields 99. The row (1, 2) stands
        // between them, so comparing neighbours does not find the duplicate.
        growthLevels = {{1, 1, 10, 0}, {1, 2, 20, 0}, {1, 1, 99, 0}, {2, 1, 30, 0}};
    }

    void FillStory() {
        // Columns are stage index, kind, special group and reward index. The reward index must
        // name a row of stageRewards: 1 and 2 exist, and several stages share them. Group 7 holds
        // 2001 and 2005, so its stages are not consecutive numbers.
        const int stageRows[5][4] = {{1001, 1, 0, 1}, {1002, 1, 0, 2}, {2001, 1, 7, 1}, {2005, 1, 7, 2}, {2010, 2, 0, 1}};
        for (const auto& s : stageRows) {
            auto row = Zeroed<STORY_MODE_BASEINFO>();
            row.StoryModeIndex = s[0];
            row.nStoryKind = s[1];
            row.nSpecialGroup = s[2];
            row.RewardIndex = s[3];
            stages.push_back(row);
        }
        // Built by the public helper, so an expected row can be made with the same call and
        // compared with what was loaded.
        stageRewards = {StageReward(1), StageReward(2)};
        for (int id : {1, 2}) {
            auto row = Zeroed<STORY_MODE_EP_REWARD>();
            row.nEpisodeId = id;
            episodes.push_back(row);
        }
        // The third column is the weight. Box 1 adds up to 100 but box 2 only to 10, so a draw has
        // to use the sum for the box and not a fixed 100.
        hiddenBoxes = {{1, 5001, 30}, {1, 5002, 70}, {2, 5003, 10}};
        // The pair (5, 3) appears twice, with 10 and then 0, so a lookup by the first two columns
        // finds two rows that disagree.
        entryTerms = {{5, 3, 10}, {5, 3, 0}, {6, 1, 5}};
        // The last column is the control id. Ids 12 and 13 have entries in both control maps
        // filled below, while 0 has none, so no control file exists for the second row. A new id
        // here needs a matching entry in that loop.
        const int matchRows[3][4] = {{1, 1, 1, 12}, {1, 1, 2, 0}, {2, 1, 1, 13}};
        for (const auto& m : matchRows) {
            auto row = Zeroed<READYACTION_MATCHINFO>();
            row.nKey1 = m[0];
            row.nKey2 = m[1];
            row.nKey3 = m[2];
            row.nControlId = m[3];
            matches.push_back(row);
        }
        for (int id : {12, 13}) {
            // The first number in the inner braces depends on the id: 12 gives 12 % 6 + 1 = 1 and
            // 13 gives 2. The files of the two ids therefore differ and loading the wrong one
            // shows.
            aiControls[id] = {{1, 5, {id % 6 + 1, 6, 0}}, {2, 8, {1, 0, 0}}};
            // Stores the id itself and has one row where the AI table has two, so the two sides
            // differ in both length and contents.
            playerControls[id] = {{1, 10, {id, 0, 0}}};
        }
        aiMapInfo = {{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        chargeNumbers = {{0, 1, 100}, {1, 1, 200}};
        // Taken from the constant, so the file follows if its value changes. The other members
        // keep the zeros from the declaration.
        aiSpPoint.nCheck = AI_SP_POINT_CHECK_VALUE;
    }

    void FillClans() {
        // Sets the length first, because the indexed writes below do not grow the string.
        familyPermit.assign(28, '\0');
        // Grades are counted from 0 but permissions from 1, so byte 0 is the first permission of
        // the first grade.
        familyPermit[5] = 1;  // permission 2 of grade 1
        familyPermit[0] = 1;  // permission 1 of grade 0
        // Columns are grade, lowest level and highest level. The ranges overlap: level 7 fits
        // grades 0 and 1, and level 17 fits grades 1 and 2, so the result depends on which match a
        // lookup takes. Level 100 fits none.
        const int grades[3][3] = {{0, 1, 10}, {1, 5, 20}, {2, 15, 99}};
        for (const auto& g : grades) {
            auto row = Zeroed<stFAMILY_JOIN_LIMITED_GRADE>();
            row.nGrade = g[0];
            row.nMinLevel = g[1];
            row.nMaxLevel = g[2];
            joinGrades.push_back(row);
        }
        // The third and fourth columns are the bounds. Only (2, 5) is an ordinary range; in (3,
        // -1) and (2, 1) the second bound is below the first, so a plain range check would accept
        // no number there.
        requestItems = {{1, 501, 3, -1, 1, 0, 0}, {2, 502, 2, 5, 1, 1, 0}, {3, 503, 2, 1, 2, 2, 0}};
        // Both rows agree in the first two columns and differ from the third on, so two columns
        // are not enough to find one row.
        requestCounts = {{1, 2, 3, 7}, {1, 2, 4, 9}};
        onetimeDonations = {{1, 2, 5, 0, 0}, {2, 1, 6, 0, 0}};
        // The two rows with 1 in the first column meet without a gap at 10 and 11, with -1 on the
        // outer side of each. The last row has -1 on both sides.
        dailyDonations = {{1, -1, 10, 5}, {1, 11, -1, 8}, {2, -1, -1, 3}};
        // Fills five tables with the same ids. The exchange rows take their collectID from the
        // same loop, so each has a collection row with an equal nId.
        for (int id : {1, 2}) {
            auto collection = Zeroed<_CHARACTER_COLLECTION_DATA>();
            collection.nId = id;
            collections.push_back(collection);
            auto exchange = Zeroed<NEW_COLLECTION_INFO>();
            exchange.collectID = id;
            exchanges.push_back(exchange);
            auto item = Zeroed<FAMILY_FURNITURE_INFO>();
            item.nId = id;
            furniture.push_back(item);
            auto mission = Zeroed<_MISSION>();
            mission.nMissionId = id;
            missions.push_back(mission);
            auto reward = Zeroed<_MISSION_REWARD>();
            reward.nRewardId = id;
            missionRewards.push_back(reward);
        }
        // The first column starts at 0 and rises in steps of 5, while the second goes 1, 2, 4, so
        // the second cannot be worked out from the row position.
        collectionEquip = {{0, 1}, {5, 2}, {10, 4}};
        // Deliberately unsorted: the first row has id 3, so a reader that takes the position for
        // the id returns the wrong row.
        for (int id : {3, 1, 2}) {
            auto row = Zeroed<TutorialRewardInfo>();
            row.tutorialUID = id;
            tutorials.push_back(row);
        }
        // Columns are kind, step, threshold and reward, with the thresholds ascending. A count of
        // 25 passes 10 and 20 but not 30.
        chests = {{1, 1, 10, 1}, {1, 2, 20, 2}, {1, 3, 30, 3}};
        chestKeys = {{1, 2, 3, 4}, {1, 2, 4, 5}};
        // Ranks run from 1 to 18 without gaps, so row i holds rank i + 1.
        for (int i = 0; i < 18; ++i) {
            auto row = Zeroed<stFAMILY_RANK_REWARD>();
            row.minRank = i + 1;
            clanRankRewards.push_back(row);
        }
        // The steps in the first column are uneven, 100 and then 200, so the second column must be
        // looked up and cannot be had by division.
        clanMissionLevels = {{0, 1}, {100, 2}, {300, 3}};
        const int clanRewards[2][3] = {{1, 2, 3}, {1, 2, 4}};
        for (const auto& r : clanRewards) {
            auto row = Zeroed<stFAMILY_MISSION_REWARD>();
            row.nKey = r[0];
            // The key members are narrowed to eight bits, so a number above 255 in the list would
            // lose its high bits without an error.
            row.cKey2 = static_cast<uint8_t>(r[1]);
            row.cKey3 = static_cast<uint8_t>(r[2]);
            clanMissionRewards.push_back(row);
        }
        clanMemberPoints = {{1, 10}, {5, 20}, {10, 30}};
        // Columns are mission code, step and sub-step. All three are needed to name one row: code
        // 7 has two rows in step 1, and (1, 1) occurs under both 7 and 8.
        const int items[4][3] = {{7, 1, 1}, {7, 1, 2}, {7, 2, 1}, {8, 1, 1}};
        for (const auto& m : items) {
            auto row = Zeroed<_MISSION_ITEM>();
            row.nMissionCode = m[0];
            row.cStep = static_cast<uint8_t>(m[1]);
            row.cSubStep = static_cast<uint8_t>(m[2]);
            missionItems.push_back(row);
        }
    }
};
