// @file Test and benchmark fixture: writes a complete, valid rules data set (one 32-block board, all seven seeds)
// as packed records into a given folder; needs nothing of the test framework.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/GlobalDataManager.h"
#include "data/GlobalDataTypes.h"
#include "host/render/Q7FileUtils.h"
#include "rules/CRgnInfo.h"
#include "tests/rules/ContentDataSet.h"

/// A rules data set in the folder "<root>/Data/" (tests use RulesDataSet, which picks a per-process root).
///
/// Usage:
///   RulesDataSet set("load");      // tables filled with the default content, nothing written yet
///   set.gkTypes[5].iGkNo = 6;      // change a table before writing ...
///   set.Write();                   // ... writes every file
///   set.WriteBytes("GoldenKey.dat", std::string(20, 'x'));  // ... or break one file afterwards
///   GlobalDataManager options; set.LoadSeedConfig(options);
///   CRgnInfo rules; rules.SetGlobalDataManager(&options);
///   rules.Load(set.OnlineFiles());
///
/// The content and skill tables (`content`, tests/rules/ContentDataSet.h) are written by Write() too,
/// under their relative names ("Data/ItemList.dat", "SkillData/SkillTypeList_s.dat"); their loaders
/// take relative names, so call ServeFromResourcePath() to make the renderer's file reads find them.
///
/// The default content: every (seed, map kind) channel-guide row names board file 0 and
/// chance-card probability tables 1 (players) and 2 (computer players); the board has 32 blocks
/// (start 0, island 8, event 16, travel 24, chance cards 2/12/20/27, tour 4/18, beach 10/26,
/// Macau 14, roulette 22, tax 29, cities elsewhere); block b, structure kind k prices before
/// scaling: construction (k+1)*1000 + b*10, sale half of it, toll (k+1)*500 + b*10, takeover twice
/// the construction price; seed s has construction rate 100 + 10*s and toll rate 100 + 20*s.
///
/// Points of attention:
/// - Write() rewrites every file from the members; breaks made with WriteBytes/Remove before it
///   are lost.
/// - The folder and everything in it are removed by the destructor, which also puts the renderer's
///   file utilities back when ServeFromResourcePath() set them.
class RulesDataFiles {
public:
    static constexpr int kBlocks = 32;  ///< blocks of the generated board
    static constexpr int kSeeds = 7;    ///< seeds 0 to 6

    /// The set under `root` (created when missing; removed with everything in it by the destructor).
    explicit RulesDataFiles(const std::string& root) : m_root(root), m_dir(m_root + "/Data/") {
        ::mkdir(m_root.c_str(), 0755);
        ::mkdir(m_dir.c_str(), 0755);
        FillDefaults();
    }
    ~RulesDataFiles() {
        if (m_servesResources) Q7FileUtils::ResetForTest();
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    RulesDataFiles(const RulesDataFiles&) = delete;
    RulesDataFiles& operator=(const RulesDataFiles&) = delete;

    // ---- Table contents (change before Write) ----
    std::vector<stChannelGuideInfo> channelGuide;        ///< 63 rows (map kind x seed)
    stBuildLimitInfo buildLimit{};                       ///< "RgnInfo.dat"
    std::vector<stRgnBlockInfo> board;                   ///< "RgnInfo0.dat", 32 blocks
    std::vector<stTourPriceInfo> tourPrice;              ///< "TourPrice.dat"
    std::vector<stTourPriceInfo> beachPrice;             ///< "BeachPrice.dat"
    std::vector<stGkTypeData> gkTypes;                   ///< "GoldenKey.dat", 42 records
    std::vector<stTURN_STATE_DATA> turnStates[kSeeds];   ///< "TurnState<s>.dat", 74 rows each
    std::vector<_TURNSTATE_EFFECT_DATA> turnStateEffects;///< "TurnStateEffect.dat"
    stGKProInfo* gkPro = nullptr;                        ///< "StoryMode_GKPro1.dat" (heap: 48 KB)
    stGKProInfo* aiGkPro = nullptr;                      ///< "AI_GKPro2.dat"
    stStoryDicePercent dicePercent{};                    ///< "StoryMode_DicePercent.dat"
    std::vector<stBokbulbokCardPro> bokbulbokCards;      ///< "StoryMode_BokbulbokCard.dat", 14 rows
    std::vector<stBokbulbokTargetPro> bokbulbokTargets;  ///< "StoryMode_BokbulbokTarget.dat", 6 rows
    std::vector<stFestivalBlockSet> festival;            ///< "StoryMode_FestivalBlockSet.dat"
    std::vector<stFreeChargeInfo> freeCharge;            ///< "FreeTicket.dat"
    std::vector<stLevelTableInfo> levels;                ///< "PlayerLv.dat"
    std::vector<stLevelRewardTableInfo> levelRewards;    ///< "PlayerLvReward.dat"
    std::vector<BOSS_ATT> bossAtt;                       ///< "BossAtt.dat"
    std::vector<BOSS_SKILL> bossSkill;                   ///< "BossSkill.dat"
    std::vector<BOSS_DICE> bossDice;                     ///< "BossDice.dat"
    std::vector<USER_ATT> userAtt;                       ///< "UserAtt.dat"
    std::vector<_ACHIEVEMENT_INFO_DATA> achievementInfo; ///< "AchievementInfo.dat"
    std::vector<_ACHIEVEMENT_GROUP_DATA> achievementGroup;///< "AchievementGroup.dat"
    std::vector<stDownLandCondition> downLand;           ///< "TempleDownLandCondition.dat", 3 rows
    stSEED_CFG seedCfg[kSeeds]{};                        ///< "SeedCfg.dat" (balance options)
    ContentDataSet content;                              ///< the content and skill tables

    /// Unscaled prices of the generated board.
    static int64_t BaseCon(int block, int kind) { return (kind + 1) * 1000 + block * 10; }
    static int64_t BaseSell(int block, int kind) { return BaseCon(block, kind) / 2; }
    static int64_t BaseToll(int block, int kind) { return (kind + 1) * 500 + block * 10; }
    static int64_t BaseTake(int block, int kind) { return BaseCon(block, kind) * 2; }

    /// The folder holding the files, ending in '/'.
    const std::string& Dir() const { return m_dir; }
    /// The root folder: the parent of "Data/", without a trailing '/'.
    const std::string& Root() const { return m_root; }
    /// Makes the root the renderer's resource folder, so "Data/..." names read from this set.
    void ServeFromResourcePath() {
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((m_root + "/").c_str());
        m_servesResources = true;
    }
    /// Writes one file of the set under its relative name ("Data/ItemList.dat").
    void WriteRelative(const std::string& relative, const std::string& bytes) {
        ContentDataSet::WriteFile(m_root + "/" + relative, bytes);
    }
    /// Deletes one file of the set by its relative name.
    void RemoveRelative(const std::string& relative) { std::remove((m_root + "/" + relative).c_str()); }
    /// Full path of a file of the set ("GoldenKey.dat", "RgnInfo0.dat", ...).
    std::string Path(const std::string& file) const { return m_dir + file; }

    /// Writes every file of the set.
    void Write() {
        WriteRecords("ChannelGuideInfo.dat", channelGuide);
        WriteRecords("StoryMode_ChannelGuideInfo.dat", channelGuide);
        WriteRecords("RgnInfo.dat", std::vector<stBuildLimitInfo>{buildLimit});
        WriteRecords("RgnInfo0.dat", board);
        WriteRecords("TourPrice.dat", tourPrice);
        WriteRecords("BeachPrice.dat", beachPrice);
        WriteRecords("GoldenKey.dat", gkTypes);
        for (int seed = 0; seed < kSeeds; ++seed)
            WriteRecords("TurnState" + std::to_string(seed) + ".dat", turnStates[seed]);
        WriteRecords("TurnStateEffect.dat", turnStateEffects);
        WriteRaw("StoryMode_GKPro1.dat", gkPro, sizeof(*gkPro));
        WriteRaw("AI_GKPro2.dat", aiGkPro, sizeof(*aiGkPro));
        WriteRaw("StoryMode_DicePercent.dat", &dicePercent, sizeof(dicePercent));
        WriteRecords("StoryMode_BokbulbokCard.dat", bokbulbokCards);
        WriteRecords("StoryMode_BokbulbokTarget.dat", bokbulbokTargets);
        WriteRecords("StoryMode_FestivalBlockSet.dat", festival);
        WriteRecords("FreeTicket.dat", freeCharge);
        WriteRecords("PlayerLv.dat", levels);
        WriteRecords("PlayerLvReward.dat", levelRewards);
        WriteBytes("WaitingRoomBoardRatio.dat", std::string(16, '\0'));
        WriteRecords("BossAtt.dat", bossAtt);
        WriteRecords("BossSkill.dat", bossSkill);
        WriteRecords("BossDice.dat", bossDice);
        WriteRecords("UserAtt.dat", userAtt);
        WriteRecords("AchievementInfo.dat", achievementInfo);
        WriteRecords("AchievementGroup.dat", achievementGroup);
        WriteRecords("TempleDownLandCondition.dat", downLand);
        WriteRaw("SeedCfg.dat", seedCfg, sizeof(seedCfg));
        content.WriteTo(m_root);
    }

    // ---- Hooks to break one file ----

    /// Replaces a file by the given bytes.
    void WriteBytes(const std::string& file, const std::string& bytes) { WriteRaw(file, bytes.data(), bytes.size()); }
    /// Writes a table of records as a file.
    template <typename T>
    void WriteRecords(const std::string& file, const std::vector<T>& rows) {
        WriteRaw(file, rows.data(), rows.size() * sizeof(T));
    }
    /// Appends bytes to a file.
    void AppendBytes(const std::string& file, const std::string& bytes) {
        std::FILE* out = std::fopen(Path(file).c_str(), "ab");
        if (out == nullptr) return;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    /// Deletes a file of the set.
    void Remove(const std::string& file) { std::remove(Path(file).c_str()); }

    // ---- File lists ----

    /// The online list in the order the global state passes it.
    std::vector<std::string> OnlineFiles() const {
        return {P("ChannelGuideInfo.dat"), P("RgnInfo"), P("TourPrice.dat"), P("BeachPrice.dat"),
                P("GoldenKey.dat"), P("TurnState"), P("FreeTicket.dat"), P("PlayerLv.dat"),
                P("PlayerLvReward.dat"), P("WaitingRoomBoardRatio.dat"), P("BossAtt.dat"), P("BossSkill.dat"),
                P("BossDice.dat"), P("UserAtt.dat"), P("TurnStateEffect.dat"), P("AchievementInfo.dat"),
                P("AchievementGroup.dat"), P("TempleDownLandCondition.dat")};
    }
    /// The story list in the order the global state passes it.
    std::vector<std::string> StoryFiles() const {
        return {P("StoryMode_ChannelGuideInfo.dat"), P("RgnInfo"), P("TourPrice.dat"), P("BeachPrice.dat"),
                P("GoldenKey.dat"), P("TurnState"), P("StoryMode_GKPro"), P("AI_GKPro"),
                P("StoryMode_DicePercent.dat"), P("StoryMode_BokbulbokCard.dat"),
                P("StoryMode_BokbulbokTarget.dat"), P("StoryMode_FestivalBlockSet.dat"), P("BossAtt.dat"),
                P("BossSkill.dat"), P("BossDice.dat"), P("UserAtt.dat"), P("TurnStateEffect.dat"),
                P("AchievementInfo.dat"), P("AchievementGroup.dat"), P("TempleDownLandCondition.dat")};
    }

    /// Loads the seed configurations of the set into a balance-option holder (writes the file).
    bool LoadSeedConfig(GlobalDataManager& options) {
        WriteRaw("SeedCfg.dat", seedCfg, sizeof(seedCfg));
        return options.LoadSeedInfo(Path("SeedCfg.dat").c_str());
    }

    /// The kind of block b of the generated board.
    static int32_t DefaultPosType(int block) {
        switch (block) {
            case 0: return PosType_Start;
            case 8: return PosType_DesertedIsland;
            case 16: return PosType_Event;
            case 24: return PosType_SpaceTravel;
            case 2: case 12: case 20: case 27: return PosType_GoldenKey;
            case 4: case 18: return PosType_Tour;
            case 10: case 26: return PosType_Beach;
            case 14: return PosType_Macau;
            case 22: return PosType_Bokbulbok;
            case 29: return PosType_Tax;
            default: return PosType_State;
        }
    }

    /// The default turn-state row of a seed and state.
    static stTURN_STATE_DATA DefaultTurnState(int seed, int state) {
        stTURN_STATE_DATA row{};
        row.iTime = 10 + state;
        row.bNoEscalation = static_cast<uint8_t>(state % 2);
        row.iLevel2Time = 2;
        row.iLevel1Time = 5;
        row.iAiTime = 3;
        row.iEffectExtra = seed;
        row.iThrowExtra = 100 + seed;
        row.iBossExtra = 200 + seed;
        return row;
    }

private:
    std::string P(const std::string& file) const { return m_dir + file; }

    void WriteRaw(const std::string& file, const void* data, size_t size) {
        const std::string path = Path(file);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) return;
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }

    void FillDefaults() {
        for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind) {
            for (int seed = 0; seed < kSeeds; ++seed) {
                stChannelGuideInfo row{};
                row.iChannel = seed;
                row.iMapKind = mapKind;
                row.iRgnFileNo = 0;
                row.iGkProIndex = 1;
                row.iAiGkProIndex = 2;
                row.iBettingOnOff = 1;
                row.iMaxLoan = -1;
                channelGuide.push_back(row);
            }
        }
        for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind)
            for (int kind = 0; kind < MAX_STRUCT_KIND; ++kind) buildLimit.iLap[mapKind][kind] = kind;
        for (int block = 0; block < kBlocks; ++block) {
            stRgnBlockInfo info{};
            info.cGroupNo = static_cast<uint8_t>(block / 4);
            info.ePosType = DefaultPosType(block);
            for (int kind = 0; kind < MAX_STRUCT_KIND; ++kind) {
                info.iPrice[kind][RgnPrice_Con] = BaseCon(block, kind);
                info.iPrice[kind][RgnPrice_Sell] = BaseSell(block, kind);
                info.iPrice[kind][RgnPrice_Toll] = BaseToll(block, kind);
                info.iPrice[kind][RgnPrice_Take] = BaseTake(block, kind);
            }
            info.iStoryValue = block;
            board.push_back(info);
        }
        tourPrice.push_back(stTourPriceInfo{{100, 200, 300}});
        beachPrice.push_back(stTourPriceInfo{{150, 250, 350}});
        for (int i = 0; i < MAX_GK_TYPE; ++i) {
            stGkTypeData card{};
            card.iGkNo = i;
            card.cKeep = static_cast<uint8_t>(i % 3 == 0);
            card.iCategory = i % 4;
            card.cTurns = static_cast<uint8_t>(i % 5);
            card.iActionKind = i % 2;
            gkTypes.push_back(card);
        }
        for (int seed = 0; seed < kSeeds; ++seed)
            for (int state = 0; state < MAX_TURN_STATE; ++state) turnStates[seed].push_back(DefaultTurnState(seed, state));
        for (int key = 1; key <= 3; ++key) {
            _TURNSTATE_EFFECT_DATA row{};
            row.iKey = key;
            for (int seed = 0; seed < kSeeds; ++seed) row.iTime[seed] = key * 1000 + seed * 10;
            turnStateEffects.push_back(row);
        }
        m_gkProStore.resize(2);
        gkPro = &m_gkProStore[0];
        aiGkPro = &m_gkProStore[1];
        std::memset(gkPro, 0, sizeof(*gkPro));
        std::memset(aiGkPro, 0, sizeof(*aiGkPro));
        gkPro->iWeight[0][3][0][1] = 100;
        aiGkPro->iWeight[0][3][0][2] = 100;
        for (int i = 0; i < STORY_DICE_PAIRS; ++i) dicePercent.iWeight[i] = 1 + i % 2;
        dicePercent.iTotal = 54;
        for (int i = 0; i < BOKBULBOK_CARD_NUM; ++i) {
            stBokbulbokCardPro card{};
            card.iCardNo = i;
            card.iWeight[0] = i == 0 ? 0 : 1;
            card.iWeight[1] = 2;
            card.iWeight[2] = i;
            card.iTargetColumn = i % 5;
            bokbulbokCards.push_back(card);
        }
        for (int i = 0; i < BOKBULBOK_TARGET_NUM; ++i) {
            stBokbulbokTargetPro target{};
            target.iTargetNo = i;
            for (int c = 0; c < BOKBULBOK_TARGET_COLUMNS; ++c) target.iWeight[c] = c + 1;
            bokbulbokTargets.push_back(target);
        }
        festival.push_back(stFestivalBlockSet{0, MapKind_World_8, 2});
        festival.push_back(stFestivalBlockSet{1, MapKind_Space, 3});
        festival.push_back(stFestivalBlockSet{0, MapKind_World_8, 5});
        stFreeChargeInfo charge{};
        charge.iChargeTime = 30;
        freeCharge.push_back(charge);
        const int32_t exps[3] = {0, 100, 300};
        for (int i = 0; i < 3; ++i) {
            stLevelTableInfo level{};
            level.iExp = exps[i];
            level.iRewardIndex = i;
            levels.push_back(level);
        }
        levelRewards.push_back(stLevelRewardTableInfo{0, 0, 1001});
        levelRewards.push_back(stLevelRewardTableInfo{1, 0, 1002});
        levelRewards.push_back(stLevelRewardTableInfo{1, 0, 0});
        levelRewards.push_back(stLevelRewardTableInfo{2, 0, 1003});
        bossAtt.push_back(BOSS_ATT{8, 1000, 1500, 2000, 0, 3, 0, FinishType_Boss_Kill_1, 5, 20});
        bossAtt.push_back(BOSS_ATT{24, 3000, 3500, 4000, 0, 4, 0, FinishType_Boss_Kill_2, 6, 30});
        bossSkill.push_back(BOSS_SKILL{0, 8, 11, 1, 50, 0, 3});
        bossSkill.push_back(BOSS_SKILL{0, 8, 12, 1, 60, 0, 7});
        bossSkill.push_back(BOSS_SKILL{0, 8, 3, 0, 10, 0, 4});
        bossSkill.push_back(BOSS_SKILL{0, 8, 4, 9, 10, 0, 4});
        bossDice.push_back(BOSS_DICE{7, 10, 150});
        bossDice.push_back(BOSS_DICE{12, 1, 300});
        userAtt.push_back(USER_ATT{0, 1, 2, 40});
        userAtt.push_back(USER_ATT{0, 3, 1, 10});
        userAtt.push_back(USER_ATT{0, 3, 2, 20});
        userAtt.push_back(USER_ATT{0, 3, 2, 99});
        _ACHIEVEMENT_INFO_DATA info{};
        info.iMapKind = 1;
        info.iBoxIndex = 5;
        achievementInfo.push_back(info);
        info.iBoxIndex = 6;
        achievementInfo.push_back(info);
        _ACHIEVEMENT_GROUP_DATA group{};
        group.iBoxIndex = 5;
        group.iAchievementKey = 9;
        achievementGroup.push_back(group);
        group.iBoxIndex = 6;
        group.iAchievementKey = 10;
        achievementGroup.push_back(group);
        downLand.push_back(stDownLandCondition{10, 0});
        downLand.push_back(stDownLandCondition{8, 0});
        downLand.push_back(stDownLandCondition{6, 1});
        for (int seed = 0; seed < kSeeds; ++seed) {
            seedCfg[seed].iSeedRatio = 100;
            seedCfg[seed].iStructRatio = 100 + 10 * seed;
            seedCfg[seed].iTollRatio = 100 + 20 * seed;
            seedCfg[seed].ReviseTokenLevel = seed;
            seedCfg[seed].MagicItemOnOff = seed % 2;
            seedCfg[seed].ChannelWinRankScoreRate = seed == 6 ? -5 : 10 * seed;
            seedCfg[seed].ChannelLoseRankScoreRate = 5 * seed;
            seedCfg[seed].ChannelGameMaxRankScore = 1000 + seed;
        }
    }

    std::string m_root;                     ///< per-process root folder
    std::string m_dir;                      ///< "<root>/Data/"
    bool m_servesResources = false;         ///< the renderer's resource folder is the root
    std::vector<stGKProInfo> m_gkProStore;  ///< storage of the two probability tables
};
