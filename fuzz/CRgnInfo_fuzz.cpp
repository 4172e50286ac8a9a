// @file Fuzzes the rules loader: one file of an otherwise valid rules data set is the input, the online or the
// story list is loaded as the global state loads it, and the tables are read the way the rules read them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "rules/CStoryModeRgnInfo.h"
#include "rules/RulesDataSet.h"

namespace {

/// Every file of the set the loaders read; the first byte of an input picks one (bit 7: the story list).
const char* const kFiles[] = {
    "ChannelGuideInfo.dat", "StoryMode_ChannelGuideInfo.dat", "RgnInfo.dat", "RgnInfo0.dat", "TourPrice.dat",
    "BeachPrice.dat", "GoldenKey.dat", "TurnState0.dat", "TurnState3.dat", "TurnState6.dat", "TurnStateEffect.dat",
    "StoryMode_GKPro1.dat", "AI_GKPro2.dat", "StoryMode_DicePercent.dat", "StoryMode_BokbulbokCard.dat",
    "StoryMode_BokbulbokTarget.dat", "StoryMode_FestivalBlockSet.dat", "FreeTicket.dat", "PlayerLv.dat",
    "PlayerLvReward.dat", "WaitingRoomBoardRatio.dat", "BossAtt.dat", "BossSkill.dat", "BossDice.dat",
    "UserAtt.dat", "AchievementInfo.dat", "AchievementGroup.dat", "TempleDownLandCondition.dat",
    "RgnInfo1.dat",  // not in the set: a channel-guide row may name it
    "PlayerLvPoint.dat",  // the level point table: loaded when the list names it (the harness's list does)
};
const size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

/// A valid level point table: rows keyed by (players, rank).
std::vector<GAME_RESULT_REWARD_INFO> LevelPoints() {
    std::vector<GAME_RESULT_REWARD_INFO> rows;
    for (int players = 2; players <= 4; ++players)
        for (int rank = 1; rank <= players; ++rank) rows.push_back({players, rank, {10 * rank, 5, 1}});
    return rows;
}

/// The online list with the level point table.
std::vector<std::string> OnlineFilesWithPoints(const RulesDataSet& files) {
    std::vector<std::string> list = files.OnlineFiles();
    list.push_back(files.Path("PlayerLvPoint.dat"));
    return list;
}

/// The data set of this process, written once, with the bytes each file had.
struct DataSet {
    DataSet() : files("fuzz") {
        files.Write();
        files.WriteRecords("PlayerLvPoint.dat", LevelPoints());
        files.LoadSeedConfig(options);
        for (const char* name : kFiles) original[name] = fuzzsupport::ReadFile(files.Path(name));
    }
    RulesDataSet files;
    GlobalDataManager options;
    std::map<std::string, std::string> original;
};

DataSet& Set() {
    static DataSet set;  // removed with the process's other statics at exit
    return set;
}

/// The lookups the rules make on a loaded table set, over every seed and map kind.
void ReadTables(const CRgnInfo& rules) {
    for (int seed = 0; seed < RulesDataSet::kSeeds; ++seed) {
        for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind) {
            const stMapRgnInfo* board = rules.GetMapRgnInfo(seed, mapKind);
            if (board) {
                fuzzsupport::Expect(board->iBlockNum >= 24 && board->iBlockNum <= 40 && board->iBlockNum % 4 == 0 &&
                                        board->iSideBlockNum * 4 == board->iBlockNum,
                                    "a loaded board has 24 to 40 blocks, a multiple of 4");
                const int32_t special[] = {board->iStartBlockNum, board->iBettingBlockNum, board->iIslandBlockNum,
                                           board->iEventBlockNum, board->iTaxBlockNum, board->iTravelBlockNum};
                for (int32_t block : special)
                    fuzzsupport::Expect(block >= -1 && block < board->iBlockNum, "special blocks are on the board");
                for (int block = 0; block < board->iBlockNum; ++block)
                    fuzzsupport::Expect(board->GetBlock(block) != nullptr, "every block of a board has its record");
            }
            for (int posType = 0; posType < 16; ++posType) rules.GetPosTypeBlockNum(board, seed, posType, 1);
            std::vector<int> multiples;
            rules.GetFestivalBlockSetting(seed, mapKind, multiples);
            rules.GetChannelGuideInfo(seed, mapKind);
        }
        for (int state = 0; state < 75; state += 7) rules.GetTurnStateData(state, seed);
        for (int key = 0; key < 4; ++key) rules.GetTurnStateEffectTime(seed, key);
        rules.GetTurnStateEffectMoveTime(seed, 7, true, true);
    }
    for (int column = 0; column < BOKBULBOK_TARGET_COLUMNS; ++column) {
        rules.GetBokbulbokCardTotal(column);
        rules.GetBokbulbokTargetTotal(column);
    }
    rules.GetExpToLevel(150);
    rules.GetLevelToMaxExp(2);
    rules.CheckLevelUP(50, 350);
    rules.GetLevelRewardTable(1);
    for (const auto& boss : rules.GetBossAttMap()) {
        rules.GetBossSkillWeightSum(boss.first, true);
        rules.GetBossSkillWeightSum(boss.first, false);
    }
    rules.GetBossDiceAddDamagePer(9);
    rules.GetUserAttPlayerLevelCount();
    for (int players = 0; players <= 4; ++players) rules.GetDownLandCondition(players);
    rules.GetAchievementInfoVecData_MapKind(1);
    rules.GetAchievementGroupData(5);
    for (int players = 0; players <= 5; ++players)
        for (int rank = 0; rank <= 5; ++rank) rules.GetGameResultRewardInfo(players, rank);
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    RulesDataSet set("fuzz_seeds");
    set.Write();
    set.WriteRecords("PlayerLvPoint.dat", LevelPoints());
    const size_t picks[] = {0, 3, 6, 7, 13, 14, 22, 29};
    for (size_t pick : picks) {
        const bool story = kFiles[pick][0] == 'S';
        seeds.push_back(std::string(1, static_cast<char>(pick | (story ? 0x80 : 0))) +
                        fuzzsupport::ReadFile(set.Path(kFiles[pick])));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    DataSet& set = Set();
    const std::string name = kFiles[(data[0] & 0x7F) % kFileCount];
    const bool story = (data[0] & 0x80) != 0;
    set.files.WriteBytes(name, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    {
        std::unique_ptr<CRgnInfo> rules(story ? new CStoryModeRgnInfo() : new CRgnInfo());
        rules->SetGlobalDataManager(&set.options);
        rules->Load(story ? set.files.StoryFiles() : OnlineFilesWithPoints(set.files));
        ReadTables(*rules);
    }
    const std::string& original = set.original[name];
    if (original.empty()) {
        set.files.Remove(name);
    } else {
        set.files.WriteBytes(name, original);
    }
    return 0;
}
