// @file The rules tables: the load sequence, the boards, the chance-card types and the price scaling.
#include "rules/CRgnInfo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "data/DataFileBuffer.h"
#include "data/GlobalDataManager.h"
#include "host/render/Q7Log.h"
#include "text/SaturatingMath.h"

// Loads the rules tables from data files and answers look-ups on boards and chance cards. The
// channel guide comes first, because its rows name the board file of each seed and map kind and
// the card tables to read. Boards are then loaded and their prices scaled in place by the seed
// ratios of the global data manager, which must be set before a full load. A failing step leaves
// its text in m_error, or an empty text there and the reason in m_errorDetail; Load merges both
// into one string. Tables filled before a failure are not rolled back.
int MAX_PLAYER_LEVEL = 1;

namespace {

/// "<prefix><n>.dat".
std::string NumberedFile(const char* prefix, int n) {
    // The prefix "RgnInfo" with 3 gives "RgnInfo3.dat".
    return std::string(prefix) + std::to_string(n) + ".dat";
}

/// The n-th block (from 0) of a kind among the first `count` blocks, -1 when none.
int NthBlockOfKind(const stMapRgnInfo& board, int posType, int n) {
    // Counts matches in board order. With the kind on blocks 4 and 20, n = 1 gives 20 and n = 2
    // gives -1; a negative n matches nothing.
    int seen = 0;
    for (int64_t i = 0; i < board.iBlockNum && i < MAX_BOARD_BLOCK_NUM; ++i) {
        if (board.stRgn[i].ePosType != posType) continue;
        if (seen == n) return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

/// The first block of a kind, else the first of the fallback kind, else -1.
int FirstBlockOr(const stMapRgnInfo& board, int posType, int fallback) {
    // The kind decides, not the position: a preferred block at 30 wins over a fallback block at 5.
    const int first = NthBlockOfKind(board, posType, 0);
    return first >= 0 ? first : NthBlockOfKind(board, fallback, 0);
}

/// The file names in the slot order of CRgnInfo::ERgnFile, and their display names.
struct SlotName {
    const char* base;  ///< file name after the folder, without "StoryMode_"
};
// GetFileSlot returns the index in this list, so an entry must move together with its ERgnFile
// value. Names without ".dat" are prefixes that the loaders complete themselves.
const SlotName kSlotNames[CRgnInfo::RgnFile_Count] = {
    {"ChannelGuideInfo.dat"}, {"RgnInfo"},          {"TourPrice.dat"},      {"BeachPrice.dat"},
    {"GoldenKey.dat"},        {"TurnState"},        {"GKPro"},              {"AI_GKPro"},
    {"DicePercent.dat"},      {"BokbulbokCard.dat"}, {"BokbulbokTarget.dat"}, {"FreeTicket.dat"},
    {"PlayerLv.dat"},         {"PlayerLvReward.dat"}, {"PlayerLvPoint.dat"}, {"WaitingRoomBoardRatio.dat"},
    {"BossAtt.dat"},          {"BossSkill.dat"},    {"BossDice.dat"},       {"UserAtt.dat"},
    {"TurnStateEffect.dat"},  {"FestivalBlockSet.dat"}, {"AchievementInfo.dat"}, {"AchievementGroup.dat"},
    {"TempleDownLandCondition.dat"},
};

}  // namespace

CRgnInfo::CRgnInfo() { ClearTables(); }

CRgnInfo::~CRgnInfo() = default;

// Returns every table to empty before a load. The file list in m_files and the global data manager
// are left alone, so they survive a reload.
void CRgnInfo::ClearTables() {
    m_error.clear();
    m_errorDetail.clear();
    m_channelGuide.clear();
    std::memset(&m_buildLimit, 0, sizeof(m_buildLimit));
    m_boards.clear();
    // These pointers lead into m_boards, whose elements were just destroyed, so both must be
    // cleared together.
    std::memset(m_boardIndex, 0, sizeof(m_boardIndex));
    std::memset(&m_tourPrice, 0, sizeof(m_tourPrice));
    std::memset(&m_beachPrice, 0, sizeof(m_beachPrice));
    std::memset(m_stGkTypeData, 0, sizeof(m_stGkTypeData));
    m_gkPro.clear();
    m_aiGkPro.clear();
    std::memset(m_turnState, 0, sizeof(m_turnState));
    m_turnStateEffect.clear();
    std::memset(&m_dicePercent, 0, sizeof(m_dicePercent));
    m_hasDicePercent = false;
    std::memset(m_bokCard, 0, sizeof(m_bokCard));
    std::memset(m_bokCardTotal, 0, sizeof(m_bokCardTotal));
    m_hasBokCard = false;
    std::memset(m_bokTarget, 0, sizeof(m_bokTarget));
    std::memset(m_bokTargetTotal, 0, sizeof(m_bokTargetTotal));
    m_hasBokTarget = false;
    std::memset(&m_freeCharge, 0, sizeof(m_freeCharge));
    m_hasFreeCharge = false;
    m_levels.clear();
    m_levelCount = 0;
    for (std::vector<int>& list : m_levelRewards) list.clear();
    m_levelPoints.clear();
    m_bossAtt.clear();
    m_userAtt.clear();
    m_bossDice.clear();
    m_bossReward.clear();
    m_bossCounter.clear();
    m_bossRewardSum.clear();
    m_bossCounterSum.clear();
    m_festival.clear();
    std::memset(m_downLand, 0, sizeof(m_downLand));
    m_hasDownLand = false;
    m_achievementInfo.clear();
    m_achievementGroup.clear();
}

// Keeps its own copy of the text, so the returned pointer outlives the argument. It is good only
// until m_error changes again, for example at the next load.
const char* CRgnInfo::Fail(const std::string& text) {
    m_error = text;
    return m_error.c_str();
}

// ---- The load sequence ----

const char* CRgnInfo::LoadRgnInfo(const char* channelGuide, const char* rgn, const char* tourPrice,
                                  const char* beachPrice, const char* gk, const char* turnState, const char* gkPro,
                                  const char* aiGkPro, const char* dicePercent, const char* bokbulbokCard,
                                  const char* bokbulbokTarget, const char* freeTicket, const char* playerLv,
                                  const char* playerLvReward, const char* playerLvPoint,
                                  const char* waitingRoomBoardRatio, const char* bossAtt, const char* bossSkill,
                                  const char* bossDice, const char* userAtt, const char* turnStateEffect,
                                  const char* festivalBlockSet, const char* achievementInfo,
                                  const char* achievementGroup, const char* templeDownLandCondition) {
    // The order here must follow ERgnFile, because the other overload picks each name by its slot.
    const char* const files[RgnFile_Count] = {
        channelGuide,    rgn,           tourPrice,     beachPrice,      gk,
        turnState,       gkPro,         aiGkPro,       dicePercent,     bokbulbokCard,
        bokbulbokTarget, freeTicket,    playerLv,      playerLvReward,  playerLvPoint,
        waitingRoomBoardRatio, bossAtt, bossSkill,     bossDice,        userAtt,
        turnStateEffect, festivalBlockSet, achievementInfo, achievementGroup, templeDownLandCondition,
    };
    return LoadRgnInfo(files);
}

const char* CRgnInfo::LoadRgnInfo(const char* const files[RgnFile_Count]) {
    // Clearing first also makes a reload start from unscaled prices, since ScalePrices overwrites
    // what the files delivered.
    ClearTables();
    if (files == nullptr) return Fail("clpChannelGuideInfoFileName is null");
    if (!files[RgnFile_ChannelGuide]) return Fail("clpChannelGuideInfoFileName is null");
    if (!files[RgnFile_Rgn]) return Fail("clpRgnFileName is null");
    if (!files[RgnFile_Gk]) return Fail("clpGkFileName is null");
    if (!files[RgnFile_TourPrice]) return Fail("clpTourPriceFileName is null");
    if (!files[RgnFile_BeachPrice]) return Fail("clpBeachPriceFileName is null");

    // Must run before LoadBoards, which looks up a guide row for each seed and map kind.
    if (!LoadChannelGuideInfo(files[RgnFile_ChannelGuide])) return Fail(files[RgnFile_ChannelGuide]);
    // The same prefix serves two loaders: "<prefix>.dat" holds the build limits and
    // "<prefix><n>.dat" the boards.
    if (!LoadBuildLimit(files[RgnFile_Rgn])) return m_error.c_str();
    if (!LoadBoards(files[RgnFile_Rgn])) return m_error.c_str();
    if (!LoadTourPrice(files[RgnFile_TourPrice], m_tourPrice)) {
        Q7Log("clpTourPriceFileName Error %s", files[RgnFile_TourPrice]);
        return Fail(files[RgnFile_TourPrice]);
    }
    if (!LoadTourPrice(files[RgnFile_BeachPrice], m_beachPrice)) {
        Q7Log("clpBeachPriceFileName Error %s", files[RgnFile_BeachPrice]);
        return Fail(files[RgnFile_BeachPrice]);
    }
    if (!LoadGkType(files[RgnFile_Gk])) return m_error.c_str();

    // Filled in by LoadTurnState and used below as the number in the reported file name.
    int failedSeed = -1;
    if (!LoadTurnState(files[RgnFile_TurnState], failedSeed)) {
        const std::string name = NumberedFile(files[RgnFile_TurnState], failedSeed);
        Q7Log("read error %s", name.c_str());
        return Fail(name);
    }

    // Several guide rows may name the same card table; the sets make sure each file is read once
    // per group. An index of -1 means the row has no table.
    std::set<int> humanGroups;
    std::set<int> aiGroups;
    for (const auto& entry : m_channelGuide) {
        const int human = entry.second.iGkProIndex;  // packed fields: copy before binding references
        const int ai = entry.second.iAiGkProIndex;
        if (human != -1) humanGroups.insert(human);
        if (ai != -1) aiGroups.insert(ai);
    }
    // The result is not checked: a card table that cannot be read is logged and left out, and the
    // load goes on.
    if (files[RgnFile_GKPro]) LoadGKPro(humanGroups, files[RgnFile_GKPro], m_gkPro);
    if (files[RgnFile_AiGKPro]) LoadGKPro(aiGroups, files[RgnFile_AiGKPro], m_aiGkPro);

    // Needs the boards in place and must run exactly once per load, as each run multiplies the
    // stored prices again.
    if (!ScalePrices()) return m_error.c_str();

    if (files[RgnFile_DicePercent] && !LoadStoryDicePercent(files[RgnFile_DicePercent]))
        return Fail(files[RgnFile_DicePercent]);
    if (files[RgnFile_BokbulbokCard] && !LoadBokbulbokCard(files[RgnFile_BokbulbokCard]))
        return Fail(files[RgnFile_BokbulbokCard]);
    if (files[RgnFile_BokbulbokTarget] && !LoadBokbulbokTarget(files[RgnFile_BokbulbokTarget]))
        return Fail(files[RgnFile_BokbulbokTarget]);
    if (files[RgnFile_FreeTicket] && !LoadFreeCharge(files[RgnFile_FreeTicket]))
        return Fail(files[RgnFile_FreeTicket]);

    // The rest: a null name skips the table; the waiting-room ratio file is accepted and not read.
    struct Step {
        int slot;                               ///< file slot
        bool (CRgnInfo::*load)(const char*);    ///< its loader
    };
    // Adding a table with a loader of this form takes one row here, besides its slot in ERgnFile,
    // the name list and the parameter list.
    static const Step kSteps[] = {
        {RgnFile_PlayerLv, &CRgnInfo::LoadPlayerLv},
        {RgnFile_PlayerLvReward, &CRgnInfo::LoadPlayerLvReward},
        {RgnFile_PlayerLvPoint, &CRgnInfo::LoadPlayerLvPoint},
        {RgnFile_BossAtt, &CRgnInfo::LoadBossAtt},
        {RgnFile_BossSkill, &CRgnInfo::LoadBossSkill},
        {RgnFile_BossDice, &CRgnInfo::LoadBossDice},
        {RgnFile_UserAtt, &CRgnInfo::LoadUserAtt},
        {RgnFile_TurnStateEffect, &CRgnInfo::LoadTurnStateEffect},
        {RgnFile_FestivalBlockSet, &CRgnInfo::LoadFestivalBlockSetting},
        {RgnFile_AchievementInfo, &CRgnInfo::LoadAchievementInfo},
        {RgnFile_AchievementGroup, &CRgnInfo::LoadAchievementGroup},
        {RgnFile_TempleDownLandCondition, &CRgnInfo::LoadDownLandCondition},
    };
    // The first failure ends the load, so the tables of the later rows stay empty.
    for (const Step& step : kSteps) {
        const char* name = files[step.slot];
        if (name == nullptr) continue;
        if (!(this->*step.load)(name)) {
            Q7Log("read Error %s", name);
            return Fail(name);
        }
    }
    m_error.clear();
    return nullptr;
}

// Finds the slot by file name alone, without folder or story prefix: "data/StoryMode_RgnInfo"
// gives the slot of "RgnInfo". The comparison is exact, so "RgnInfo3.dat" gives -1; callers pass
// the bare prefix.
int CRgnInfo::GetFileSlot(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
    static const char kStory[] = "StoryMode_";
    // The size less one leaves out the terminating zero, so only the visible characters are
    // compared and cut off.
    if (base.compare(0, sizeof(kStory) - 1, kStory) == 0) base = base.substr(sizeof(kStory) - 1);
    for (int slot = 0; slot < RgnFile_Count; ++slot)
        if (base == kSlotNames[slot].base) return slot;
    return -1;
}

// Sorts the names into slots and runs the full load, whatever their order in the list. An empty
// string means success; otherwise the text names the file or the reason.
std::string CRgnInfo::Load(const std::vector<std::string>& files) {
    m_files = files;
    const char* slots[RgnFile_Count] = {};
    for (const std::string& name : files) {
        const int slot = GetFileSlot(name);
        // Unknown and repeated names are refused before ClearTables runs, so the tables of an
        // earlier load remain, though m_files already holds the new list.
        if (slot < 0) return "unknown rules file " + name;
        if (slots[slot] != nullptr) return "rules file given twice " + name;
        // Points into the caller's strings, which stay alive for the whole call.
        slots[slot] = name.c_str();
    }
    // A channel guide on its own is a valid request. It loads only that table and needs neither
    // boards nor the global data manager.
    if (files.size() == 1 && slots[RgnFile_ChannelGuide] != nullptr) {
        ClearTables();
        return LoadChannelGuideInfo(slots[RgnFile_ChannelGuide]) ? std::string() : files.front();
    }
    const char* error = LoadRgnInfo(slots);
    if (error == nullptr) return std::string();
    // A failure with an empty text (a missing channel-guide row) must not read as success.
    return error[0] != '\0' ? std::string(error) : m_errorDetail;
}

// ---- Boards ----

bool CRgnInfo::LoadBuildLimit(const char* rgnPrefix) {
    const std::string name = std::string(rgnPrefix) + ".dat";
    DataFileBuffer file(name.c_str());
    if (!file.found() || file.size() < sizeof(stBuildLimitInfo) || !file.isWholeRecords(sizeof(stBuildLimitInfo))) {
        Q7Log("read Error %s", name.c_str());
        Fail(name);
        return false;
    }
    std::memcpy(&m_buildLimit, file.data(), sizeof(m_buildLimit));
    return true;
}

// Builds one board for each pair of seed and map kind and stops at the first pair that fails.
// Different pairs may name the same file number; each still gets its own copy, so ScalePrices can
// apply different seed ratios.
bool CRgnInfo::LoadBoards(const char* rgnPrefix) {
    for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind) {
        for (int seed = 0; seed < MAX_RULES_SEED; ++seed) {
            const stChannelGuideInfo* guide = GetChannelGuideInfo(seed, mapKind);
            if (guide == nullptr) {
                char detail[512];
                std::snprintf(detail, sizeof(detail), "read Error %s, seed %d,  map %d", rgnPrefix, seed, mapKind);
                Q7Log("%s", detail);
                // The empty text goes to callers of LoadRgnInfo as a non-null pointer, so it still
                // counts as a failure; the readable reason is kept in m_errorDetail.
                Fail("");
                m_errorDetail = detail;
                return false;
            }
            const std::string name = NumberedFile(rgnPrefix, guide->iRgnFileNo);
            DataFileBuffer file(name.c_str());
            if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(stRgnBlockInfo))) {
                Q7Log("read Error %s", name.c_str());
                Fail(name);
                return false;
            }
            size_t count = file.recordCount(sizeof(stRgnBlockInfo));
            // Surplus records are cut off before the shape check, so the check judges the
            // shortened board.
            if (count > MAX_BOARD_BLOCK_NUM) count = MAX_BOARD_BLOCK_NUM;
            // A board has four equal sides of 6 to 10 blocks, so 24, 28, 32, 36 or 40 blocks pass.
            // A count of 26 fails the division by four, and 20 gives sides of only 5.
            if (count % 4 != 0 || count / 4 < 6 || count / 4 > 10) {
                Q7Log("clpRgnFileName Error %s", name.c_str());
                Fail(name);
                return false;
            }
            stMapRgnInfo board;
            board.iSideBlockNum = static_cast<int32_t>(count / 4);
            board.iBlockNum = static_cast<int64_t>(count);
            std::memcpy(board.stRgn, file.data(), count * sizeof(stRgnBlockInfo));
            // The searches from here on read the block count and the block records, so both must
            // be filled in first. A kind the board lacks is stored as -1.
            board.iStartBlockNum = NthBlockOfKind(board, PosType_Start, 0);
            board.iBettingBlockNum = FirstBlockOr(board, PosType_Macau, PosType_Kangwon);
            board.iIslandBlockNum = FirstBlockOr(board, PosType_DesertedIsland, PosType_Prison);
            board.iEventBlockNum = FirstBlockOr(board, PosType_Event, PosType_Exhibition);
            board.iTaxBlockNum = NthBlockOfKind(board, PosType_Tax, 0);
            board.iTravelBlockNum = FirstBlockOr(board, PosType_SpaceTravel, PosType_TrainTravel);
            for (int i = 0; i < 2; ++i) board.iBokbulbokBlockNum[i] = NthBlockOfKind(board, PosType_Bokbulbok, i);
            // Gates are numbered in board order; a board with two gates has -1 in the last two
            // places.
            for (int i = 0; i < 4; ++i) board.iGateBlockNum[i] = NthBlockOfKind(board, PosType_Gate, i);
            // A pair loaded again keeps its first board, as the map does.
            m_boardIndex[seed][mapKind] = &m_boards.emplace(MakeRgnKey(seed, mapKind), board).first->second;
        }
    }
    return true;
}

// Shared by the tour and beach prices. It accepts several records but keeps the first, and on
// failure leaves the target untouched and sets no error text, which is why the caller reports it.
bool CRgnInfo::LoadTourPrice(const char* path, stTourPriceInfo& out) {
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(stTourPriceInfo))) return false;
    std::memcpy(&out, file.data(), sizeof(out));
    return true;
}

bool CRgnInfo::LoadGkType(const char* path) {
    DataFileBuffer file(path);
    // The file may hold more records than the table has room for; the surplus is ignored, but too
    // few fail the load.
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(stGkTypeData)) ||
        file.recordCount(sizeof(stGkTypeData)) < MAX_GK_TYPE) {
        Q7Log("clpGkFileName Error %s", path);
        Fail(path);
        return false;
    }
    std::memcpy(m_stGkTypeData, file.data(), sizeof(m_stGkTypeData));
    for (int i = 0; i < MAX_GK_TYPE; ++i) {
        // GetGkTypeData uses the card number as an index, so record i must carry number i. A
        // record 5 that carries number 6 fails the load.
        if (m_stGkTypeData[i].iGkNo != i) {
            Q7Log("i != m_stGkTypeData[i].iGkNo Error %s", path);
            Fail(path);
            return false;
        }
    }
    return true;
}

// Multiplies every board price by the ratio of its seed, in place, so the files hold base prices
// and the look-ups return scaled ones. A missing data manager or board fails the load.
bool CRgnInfo::ScalePrices() {
    if (m_globalDataManager == nullptr) {
        Fail("GlobalDataManager is null");
        return false;
    }
    for (int seed = 0; seed < MAX_RULES_SEED; ++seed) {
        const stSEED_CFG& cfg = m_globalDataManager->GetSeedCfg(seed);
        // The ratios are percentages: 150 becomes 1.5, and a price of 1000 becomes 1500. Running
        // the scaling a second time would make it 2250.
        const double conRate = cfg.iStructRatio / 100.0;
        const double tollRate = cfg.iTollRatio / 100.0;
        for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind) {
            auto it = m_boards.find(MakeRgnKey(seed, mapKind));
            if (it == m_boards.end()) {
                Fail("");
                m_errorDetail = "no board of seed " + std::to_string(seed) + ", map " + std::to_string(mapKind);
                return false;
            }
            stMapRgnInfo& board = it->second;
            for (int64_t block = 0; block < board.iBlockNum; ++block) {
                stRgnBlockInfo& info = board.stRgn[block];
                for (int kind = 0; kind < MAX_STRUCT_KIND; ++kind) {
                    for (int column = 0; column < MAX_RGN_PRICE_KIND; ++column) {
                        // Only the toll column follows the toll ratio; all other columns follow
                        // the structure ratio.
                        const double rate = column == RgnPrice_Toll ? tollRate : conRate;
                        const int64_t price = info.iPrice[kind][column];
                        info.iPrice[kind][column] = TruncateToInt64(static_cast<double>(price) * rate);
                    }
                }
            }
        }
    }
    return true;
}

// Returns null for a pair without a board. The pointer leads into m_boards and is lost at the next
// ClearTables.
const stMapRgnInfo* CRgnInfo::FindMapRgnInfo(int seed, int mapKind) const {
    auto it = m_boards.find(MakeRgnKey(seed, mapKind));
    return it == m_boards.end() ? nullptr : &it->second;
}

// The seed is only checked for its range; the search runs on the board passed in. Here n counts
// from 0, and -1 stands for both bad arguments and no match.
int CRgnInfo::GetPosTypeBlockNum(const stMapRgnInfo* board, int seed, int posType, int n) const {
    if (board == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED) || n < 0) return -1;
    return NthBlockOfKind(*board, posType, n);
}

// ---- Chance cards ----

stGkTypeData CRgnInfo::GetGkTypeData(int kind) const {
    stGkTypeData record;
    std::memset(&record, 0, sizeof(record));
    // Card 0 and numbers beyond the table give an all-zero record, even though the file's record 0
    // was loaded. The result is a copy, so callers cannot change the table.
    if (kind >= 1 && kind < MAX_GK_TYPE) record = m_stGkTypeData[kind];
    return record;
}

// Reads the card tables for a set of indexes. It returns true even when files fail, so a missing
// table shows up only later, as a null look-up result.
bool CRgnInfo::LoadGKPro(const std::set<int>& indexes, const char* prefix, std::map<int, stGKProInfo>& target) {
    if (prefix == nullptr) return true;
    for (int index : indexes) {
        const std::string name = NumberedFile(prefix, index);
        DataFileBuffer file(name.c_str());
        // Unlike the loaders that accept several records, this one wants a file of exactly one.
        if (!file.found() || file.size() != sizeof(stGKProInfo)) {
            Q7Log("read Error %s", name.c_str());
            continue;
        }
        // The entry is created only once the file has passed, so a failed index leaves no
        // zero-filled table behind.
        stGKProInfo& table = target[index];
        std::memcpy(&table, file.data(), sizeof(table));
    }
    return true;
}

// Human and computer players have separate tables, so the same index can lead to different records
// depending on `ai`. Null means the index was not loaded, and callers must be ready for it.
const stGKProInfo* CRgnInfo::GetGKProInfobyGKProIndexType(int index, bool ai) const {
    const std::map<int, stGKProInfo>& source = ai ? m_aiGkPro : m_gkPro;
    auto it = source.find(index);
    return it == source.end() ? nullptr : &it->second;
}
