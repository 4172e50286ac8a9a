// @file The read-only rules tables: boards, channel guide, turn-state times, chance cards, levels, bosses, achievements.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/ChannelGuideInfo.h"
#include "rules/RgnTableRecords.h"
#include "rules/RulesTypes.h"
#include "rules/TurnState.h"
#include "rules/stSTRUCT_INFO.h"
#include "text/SaturatingMath.h"

class GlobalDataManager;

/// The number of levels of the level table; set by CRgnInfo::LoadPlayerLv to its row count, 1 before.
extern int MAX_PLAYER_LEVEL;

/// Base of the rules tables: the virtual destructor (the toll multiplier a host may extend is
/// declared with the price operations).
class CRgnInfoBase {
public:
    virtual ~CRgnInfoBase() = default;
    /// The toll multiplier of a block record (see CRgnInfo); a host's rules data may extend it.
    virtual double GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const = 0;
};

/// The rules data the rules engine reads but never changes during a game, loaded from the "Data/"
/// files: per (seed, map kind) the board and its channel-guide row, the build limits, the tour and
/// beach toll rates, the chance-card types and probabilities, the turn-state times, the story
/// weights, the free-charge record, the level tables, the boss tables, the festival settings, the
/// achievements and the land-down conditions. Owned by the global state (one instance for online
/// play, one for story mode) and handed to the engine by the room.
///
/// What always holds: every board in the board map has 24 to 40 blocks (a multiple of 4) and its
/// prices are scaled exactly once by its seed's rates; lookups never fail hard (null, 0, -1 or an
/// all-zero row for anything out of range).
///
/// --- Points of attention ---
/// - Set the balance options (SetGlobalDataManager) before loading: the price scaling reads the
///   seed configurations.
/// - LoadRgnInfo starts from empty tables each time, so a reload reads and scales afresh; the first
///   failing step ends it, tables before it stay filled, later ones empty.
/// - Errors are returned texts (LoadRgnInfo: null on success); the debug log gets the detailed text.
class CRgnInfo : public CRgnInfoBase {
public:
    /// Slots of the file list of LoadRgnInfo, in parameter order.
    enum ERgnFile : int {
        RgnFile_ChannelGuide = 0,       ///< channel guide (required)
        RgnFile_Rgn,                    ///< board prefix "Data/RgnInfo" (required)
        RgnFile_TourPrice,              ///< tour toll rates (required)
        RgnFile_BeachPrice,             ///< beach toll rates (required)
        RgnFile_Gk,                     ///< chance-card types (required)
        RgnFile_TurnState,              ///< turn-state prefix "Data/TurnState"
        RgnFile_GKPro,                  ///< chance-card probability prefix of human players (optional)
        RgnFile_AiGKPro,                ///< chance-card probability prefix of computer players (optional)
        RgnFile_DicePercent,            ///< story dice weights (optional)
        RgnFile_BokbulbokCard,          ///< story roulette card weights (optional)
        RgnFile_BokbulbokTarget,        ///< story roulette target weights (optional)
        RgnFile_FreeTicket,             ///< free-charge record (optional)
        RgnFile_PlayerLv,               ///< level table
        RgnFile_PlayerLvReward,         ///< level reward lists
        RgnFile_PlayerLvPoint,          ///< level point table
        RgnFile_WaitingRoomBoardRatio,  ///< accepted, not read here
        RgnFile_BossAtt,                ///< boss table
        RgnFile_BossSkill,              ///< boss skill table
        RgnFile_BossDice,               ///< boss weak-point table
        RgnFile_UserAtt,                ///< player attack table
        RgnFile_TurnStateEffect,        ///< turn-state effect table (optional)
        RgnFile_FestivalBlockSet,       ///< festival block settings (optional)
        RgnFile_AchievementInfo,        ///< achievements
        RgnFile_AchievementGroup,       ///< achievement groups
        RgnFile_TempleDownLandCondition,///< land-down conditions
        RgnFile_Count,                  ///< 25 slots
    };

    CRgnInfo();
    ~CRgnInfo() override;
    CRgnInfo(const CRgnInfo&) = delete;
    CRgnInfo& operator=(const CRgnInfo&) = delete;

    /// The balance data the rules read (not owned).
    void SetGlobalDataManager(GlobalDataManager* manager) { m_globalDataManager = manager; }
    GlobalDataManager* GetGlobalDataManager() const { return m_globalDataManager; }

    // ---- Loading ----

    /// Loads every table from the 25 file names (slot order of ERgnFile; null skips an optional
    /// table). Null on success, else the text to show: the failing file name, a "... is null" text
    /// for a missing required name, or an empty text when a channel-guide row is missing.
    const char* LoadRgnInfo(const char* const files[RgnFile_Count]);
    /// The same with the names as separate parameters, in slot order.
    const char* LoadRgnInfo(const char* channelGuide, const char* rgn, const char* tourPrice, const char* beachPrice,
                            const char* gk, const char* turnState, const char* gkPro, const char* aiGkPro,
                            const char* dicePercent, const char* bokbulbokCard, const char* bokbulbokTarget,
                            const char* freeTicket, const char* playerLv, const char* playerLvReward,
                            const char* playerLvPoint, const char* waitingRoomBoardRatio, const char* bossAtt,
                            const char* bossSkill, const char* bossDice, const char* userAtt,
                            const char* turnStateEffect, const char* festivalBlockSet, const char* achievementInfo,
                            const char* achievementGroup, const char* templeDownLandCondition);
    /// Loads from a list of file names, each placed in the slot its file name names (the name after
    /// its folder, without a "StoryMode_" prefix: "ChannelGuideInfo.dat", "RgnInfo", "GKPro",
    /// "AI_GKPro", ...). A list holding only a channel guide loads only the channel guide. Answers
    /// the error text, empty when everything loaded (a missing channel-guide row, whose LoadRgnInfo
    /// text is empty, answers its logged text instead); an unknown name fails with
    /// "unknown rules file <name>".
    virtual std::string Load(const std::vector<std::string>& files);
    /// The file names given to the last Load, in order.
    const std::vector<std::string>& getLoadedFiles() const { return m_files; }
    /// The slot a file name belongs to (see Load), -1 when none.
    static int GetFileSlot(const std::string& path);

    /// Channel guide: a null path loads nothing and succeeds; otherwise the replaced-map read
    /// (a repeated key stops the read with false, keeping the rows before it).
    bool LoadChannelGuideInfo(const char* path);
    /// Turn-state tables "<prefix><seed>.dat" for seeds 0..6: a null prefix loads nothing and succeeds;
    /// otherwise the table is zeroed and each file must hold at least 74 whole 29-byte rows; on
    /// failure `failedSeed` is the seed whose file failed.
    bool LoadTurnState(const char* prefix, int& failedSeed);
    /// The effect table: non-empty, whole 32-byte rows, no key twice (rows before a repeat stay).
    bool LoadTurnStateEffect(const char* path);
    /// Loads "<prefix><n>.dat" for every n of `indexes` into `target`, skipping a file whose size is
    /// not 48,384 bytes. A null prefix loads nothing.
    bool LoadGKPro(const std::set<int>& indexes, const char* prefix, std::map<int, stGKProInfo>& target);
    /// Story dice weights: whole 148-byte records, at least one; the first is kept with its 36 pair
    /// weights turned into running sums (the 37th value, the draw total, stays as read).
    bool LoadStoryDicePercent(const char* path);
    bool LoadPlayerLv(const char* path);
    bool LoadPlayerLvReward(const char* path);
    bool LoadPlayerLvPoint(const char* path);
    bool LoadBossAtt(const char* path);
    bool LoadBossSkill(const char* path);
    bool LoadBossDice(const char* path);
    bool LoadUserAtt(const char* path);
    bool LoadFestivalBlockSetting(const char* path);
    bool LoadAchievementInfo(const char* path);
    bool LoadAchievementGroup(const char* path);
    bool LoadDownLandCondition(const char* path);

    // ---- Boards ----

    /// The board of a (seed, map kind) pair, null when absent. A seed of 0..6 and a map kind of 0..8 are
    /// read from the index the load keeps beside the board map; other pairs are looked up in the map.
    const stMapRgnInfo* GetMapRgnInfo(int seed, int mapKind) const {
        if (static_cast<unsigned>(seed) < unsigned(MAX_RULES_SEED) && static_cast<unsigned>(mapKind) < unsigned(MapKind_Max))
            return m_boardIndex[seed][mapKind];
        return FindMapRgnInfo(seed, mapKind);
    }
    /// The block number of the n-th block (from 0, in block order) of a kind; -1 when none, the board
    /// is null or the seed is outside 0..6.
    int GetPosTypeBlockNum(const stMapRgnInfo* board, int seed, int posType, int n) const;
    /// The build-limit table (all zero until loaded).
    const stBuildLimitInfo& GetBuildLimitInfo() const { return m_buildLimit; }
    /// Tour and beach toll rates (all zero until loaded).
    const stTourPriceInfo& GetTourPriceInfo() const { return m_tourPrice; }
    const stTourPriceInfo& GetBeachPriceInfo() const { return m_beachPrice; }

    // ---- Channel guide and seeds ----

    const stChannelGuideInfo* GetChannelGuideInfo(int channel, int mapKind) const;
    bool GetChannelGuideInfo(int channel, int mapKind, stChannelGuideInfo& out) const;
    const std::map<int64_t, stChannelGuideInfo>& GetChannelGuideMap() const { return m_channelGuide; }
    /// Seed settings (seed outside 0..6: -1 for the token level, 0 for the others).
    int GetSeedReviseTokenLevel(int seed) const;
    int GetSeedMagicItemOnOff(int seed) const;
    int GetSeedChannelWinRankScoreRate(int seed) const;
    int GetSeedChannelLoseRankScoreRate(int seed) const;
    int GetSeedChannelGameMaxRankScore(int seed) const;

    // ---- Chance cards ----

    /// The type record of card kind 1..41, an all-zero record otherwise.
    stGkTypeData GetGkTypeData(int kind) const;
    /// A probability table by table number (computer players' when `ai`), null when absent.
    const stGKProInfo* GetGKProInfobyGKProIndexType(int index, bool ai) const;

    // ---- Turn states ----

    /// The row of a state 1..73 for seed 0..6 (both tested unsigned); an all-zero row otherwise.
    stTURN_STATE_DATA GetTurnStateData(int state, int seed) const;
    /// GetTurnStateData's row read in place: the table's row, or a shared all-zero row.
    const stTURN_STATE_DATA& TurnStateRow(int state, int seed) const;
    /// The key's duration in ms for the seed; 0 for a seed outside 0..6 or an absent key.
    int GetTurnStateEffectTime(int seed, int key) const;
    /// Whole seconds a token move of `hops` blocks takes on the clients.
    int GetTurnStateEffectMoveTime(int seed, int hops, bool withEffect2, bool passedStart) const;

    // ---- Story weights and free charge ----

    /// Story dice weights (running sums), null when not loaded.
    const stStoryDicePercent* GetStoryDicePercent() const { return m_hasDicePercent ? &m_dicePercent : nullptr; }

    // ---- Dice draws over the dice weights (rules/CRgnInfo_dice.cpp) ----
    // Pair i of the fixed pair table is (i / 6 + 1, i % 6 + 1). Without loaded weights every pair weighs 1
    // (running sums 1..36, draw total 36).

    /// The free draw: r = GetRandomValue(1, draw total); the first pair whose running weight is at least r
    /// fills the dice and its sum is answered. 0 (dice untouched) for a null pointer, a draw total below 1
    /// (no draw) or when no pair reaches r.
    int GetDiceNum(int* first, int* second) const;
    /// The bounded draw with parity: only the pairs whose sum lies in min..max and has the parity (0 any,
    /// 1 odd, 2 even, anything else none) take part, each with its own weight; r = GetRandomValue(1,
    /// admitted total) picks one. 0 (dice untouched) for a null pointer, nothing admitted or an admitted
    /// total below 1 (no draw).
    int GetDiceNumImproved(int min, int max, int* first, int* second, int parity) const;
    /// The two draws over a given weight table; null means every pair weighs 1.
    static int DrawDice(const stStoryDicePercent* weights, int* first, int* second);
    static int DrawDiceImproved(const stStoryDicePercent* weights, int min, int max, int* first, int* second,
                                int parity);
    /// Story roulette card record 0..13 (weights as running sums), null outside or when not loaded.
    const stBokbulbokCardPro* GetBokbulbokCardPro(int index) const;
    /// Total of a card weight column 0..2, 0 outside or when not loaded.
    int GetBokbulbokCardTotal(int column) const;
    /// Story roulette target record 0..5 (weights as running sums), null outside or when not loaded.
    const stBokbulbokTargetPro* GetBokbulbokTargetPro(int index) const;
    /// Total of a target weight column 0..4, 0 outside or when not loaded.
    int GetBokbulbokTargetTotal(int column) const;
    /// The roulette card wheel: the weight column of the progress stage (turns played 0..8: 0, 9..16: 1,
    /// from 17: 2); r uniform in 1..total picks the first card 1..13 whose running weight reaches r, 13
    /// when none does. 0 without the table or with a column total outside 1..9999.
    int GetBokbulbokCard(int turnsPlayed) const;
    /// The roulette target wheel of a card 1..13 (the card's target column 0..4): r uniform in 1..total
    /// picks the first target 1..5 whose running weight reaches r, 5 when none does. 0 for another card,
    /// a column above 4, without the tables or with a column total outside 1..9999.
    int GetBokbulbokTarget(int card) const;
    /// The free-charge record (charge time in ms), null when not loaded.
    const stFreeChargeInfo* GetFreeChargeInfo() const { return m_hasFreeCharge ? &m_freeCharge : nullptr; }

    // ---- Levels ----

    int GetExpToLevel(int64_t exp) const;
    int64_t GetLevelToMaxExp(int level) const;
    bool CheckLevelUP(int64_t expA, int64_t expB) const;
    bool GetLevelTableInfo(int index, stLevelTableInfo& out) const;
    /// The item ids of reward list 0..99, null outside.
    const std::vector<int>* GetLevelRewardTable(int index) const;
    const GAME_RESULT_REWARD_INFO* GetGameResultRewardInfo(int key1, int key2) const;

    // ---- Bosses ----

    /// The boss of a tower block, null when absent.
    const BOSS_ATT* GetBossAtt(int index) const;
    const std::map<int, BOSS_ATT>& GetBossAttMap() const { return m_bossAtt; }
    /// The attack of (kind, value), null when absent.
    const USER_ATT* GetUserAtt(int kind, int value) const;
    /// The number of kind-3 attack rows (the designed maximum adventure level).
    int GetUserAttPlayerLevelCount() const;
    /// The weak-point rows in file order.
    const std::vector<BOSS_DICE>& GetBossDiceTable() const { return m_bossDice; }
    /// The damage percent of the first weak-point row of a dice sum, 0 when absent.
    int GetBossDiceAddDamagePer(int diceSum) const;
    /// The rows of a boss's weak-point rewards (list 1) or counter-attacks (list 0), null when none.
    const std::vector<BOSS_SKILL>* GetBossSkillList(int boss, bool reward) const;
    /// The weight sum of that list, 0 when none.
    int GetBossSkillWeightSum(int boss, bool reward) const;
    /// The first record of the boss's reward / counter list with that skill id, null when none.
    const BOSS_SKILL* GetBossAttackReward(int boss, int skillId) const;
    const BOSS_SKILL* GetBossAttackCounter(int boss, int skillId) const;

    // ---- Client display helpers (seed selected in the client's room; defined with the client's texts) ----

    /// The string-table text of "mg2765", "mg2766", "mg2767" or "mg1090" for seed 0..3, "mg1090"
    /// otherwise; empty without a string table.
    std::string getClassName() const;
    /// The seed's start money (GetWithdrawInitMoney) as a money text.
    std::string getClassStartMoney() const;

    // ---- Festival, land-down conditions, achievements ----

    /// Appends the multiple of every festival setting of (seed, map kind), in stored order.
    void GetFestivalBlockSetting(int seed, int mapKind, std::vector<int>& multiplesOut) const;
    /// The condition of 2, 3 or 4 players, null otherwise or when not loaded.
    const stDownLandCondition* GetDownLandCondition(int players) const;
    const std::vector<_ACHIEVEMENT_INFO_DATA>* GetAchievementInfoVecData_MapKind(int mapKind) const;
    const _ACHIEVEMENT_INFO_DATA* GetAchievementInfoData_BoxIndex(int box) const;
    const std::vector<_ACHIEVEMENT_GROUP_DATA>* GetAchievementGroupData(int box) const;
    /// Every achievement group: achievement id to its rows in table order.
    const std::map<int, std::vector<_ACHIEVEMENT_GROUP_DATA>>& GetAchievementGroupData() const {
        return m_achievementGroup;
    }
    const _ACHIEVEMENT_GROUP_DATA* GetAchievementGroupData(const std::vector<_ACHIEVEMENT_GROUP_DATA>* rows,
                                                          int key) const;
    const _ACHIEVEMENT_GROUP_DATA* GetAchievementGroupData_Box(int box, int key) const;
    const _ACHIEVEMENT_GROUP_DATA* GetAchievementGroupData_Map(int mapKind, int key) const;

    // ---- Build limits (rules/CRgnInfo_price.cpp) ----

    /// False when `mapKind` is outside 0..8 or `kind` outside 0..4; otherwise `laps` >= the limit.
    bool CheckLimitBuild(int mapKind, int laps, int kind) const;
    /// The lap limit; 0 when `mapKind` is outside 0..8 or `kind` outside 0..4.
    int GetLimitBuild(int mapKind, int kind) const;
    /// Structure kinds (from land) computer players may build at `laps`, 1..4; 0 for a bad map kind.
    int CheckLimitBuild_Auto(int mapKind, int laps) const;

    // ---- Prices, tolls and balance rates (rules/CRgnInfo_price.cpp) ----
    // Prices take (map kind 0..8, seed 0..6, block within the board); anything out of range, a null
    // record or a missing board answers 0. Money is signed 64-bit; every double amount is truncated
    // toward zero (saturating at the 64-bit limits) at each step.

    /// Construction price of the structures set in `record`, each discounted by `rate` (0: none);
    /// the discount granted is ADDED to `*discountOut`. `firstOnly`: only the lowest structure set.
    int64_t GetRealConPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record,
                            int64_t* discountOut = nullptr, double rate = 0.0, bool firstOnly = false) const;
    int64_t GetRealConPrice(int mapKind, int seed, int block, const stSTRUCT_INFO_PACKET* record,
                            int64_t* discountOut = nullptr, double rate = 0.0, bool firstOnly = false) const;
    /// The board the prices of (map kind, seed) read; null outside map kind 0..8 or seed 0..6, or when absent.
    const stMapRgnInfo* GetPriceBoard(int mapKind, int seed) const {
        return static_cast<unsigned>(mapKind) < unsigned(MapKind_Max) && static_cast<unsigned>(seed) < unsigned(MAX_RULES_SEED)
                   ? m_boardIndex[seed][mapKind]
                   : nullptr;
    }
    /// The block record the prices of (map kind, seed, block) read, null where they answer 0.
    const stRgnBlockInfo* GetPriceBlock(int mapKind, int seed, int block) const {
        const stMapRgnInfo* board = GetPriceBoard(mapKind, seed);
        return board ? board->GetBlock(block) : nullptr;
    }
    /// GetRealConPrice on the block record `info` of GetPriceBlock (null, or a null record, answers 0).
    template <typename Record>
    static int64_t BlockConPrice(const stRgnBlockInfo* info, const Record* record, int64_t* discountOut = nullptr,
                                 double rate = 0.0, bool firstOnly = false) {
        if (!info || !record) return 0;
        int64_t sum = 0;
        for (int kind = 0; kind < MAX_STRUCT_KIND; ++kind) {
            if (!IsStructBuild(record, kind)) continue;
            const int64_t price = KindConPrice(info, kind, rate);
            if (rate != 0.0 && discountOut)
                *discountOut = SaturatingAdd(*discountOut, SaturatingSub(info->iPrice[kind][RgnPrice_Con], price));
            sum = SaturatingAdd(sum, price);
            if (firstOnly) break;
        }
        return sum;
    }
    /// BlockConPrice of a record holding structure `kind` alone.
    static int64_t KindConPrice(const stRgnBlockInfo* info, int kind, double rate) {
        if (!info || static_cast<unsigned>(kind) >= unsigned(MAX_STRUCT_KIND)) return 0;
        const int64_t price = info->iPrice[kind][RgnPrice_Con];
        if (rate == 0.0) return price;
        const double full = static_cast<double>(price);
        return TruncateToInt64(full - full * rate);
    }
    /// Sale price: the sale columns plus, when `sellRate` is not 0, a bonus of the construction price
    /// (discounted by `conRate`) times `sellRate`; the bonus (or 0) is written to `*bonusOut`.
    int64_t GetRealSellPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record,
                             int64_t* bonusOut = nullptr, double conRate = 0.0, double sellRate = 0.0) const;
    /// Sum of the takeover columns of the structures set in `record`.
    int64_t GetRealTakePrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record) const;
    /// Toll of the block: toll columns, the tour/beach rate, then GetOptionTollMoney.
    int64_t GetRealTollPrice(int mapKind, int seed, int block, const stSTRUCT_INFO* record, int bossId = 0) const;
    /// Applies the (capped) multiplier, the boss toll counter, disease/yellow sand and blackout to
    /// `*tollInOut`; nothing when either pointer is null.
    void GetOptionTollMoney(int64_t* tollInOut, const stSTRUCT_INFO* record, int seed, int bossId) const;
    /// The toll multiplier of the record's modifiers; with `applyLimit` capped by option 206 (a cap of
    /// 0 or below means no cap). 0.0 for a null record.
    double GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const override;
    /// Strips the one-time multipliers from `record` (festival level, festival flag, boss reward, the
    /// one-time doublings; the passive factor back to 1) and answers the uncapped multiplier with the
    /// festival, monopoly, festival-flag, night and boss-reward factors taken out, then capped like
    /// GetOptionTollMoneyMutil (at 64 bits). Outputs may be null; given ones are reset first, then
    /// report the festival level removed, a festival flag removed, a boss reward removed and the
    /// festival multiple.
    double RemoveMoneyMutil(stSTRUCT_INFO* record, int* festivalLevelOut, bool* festivalFlagOut,
                            bool* bossRewardOut, int* festivalMultipleOut, int seed) const;
    /// Option 206 as a double.
    double GetOptionTollMoneyLimit(int seed) const;
    /// The seed's game charge percent / 100.0; 0 for a seed of 7 or more or a value not above 0 (a
    /// negative seed reads seed 0's configuration).
    double GetGameChargeRate(int seed) const;
    /// The seed's money limit; 0 for a seed outside 0..6 or a negative value.
    int64_t GetSeedLimitMoney(int seed) const;
    /// Option / 100.0 when the option is above 0, else 0 (also for an index outside 0..214).
    double GetOptionDataRate(int seed, int index) const;
    double GetLoanFee(int seed) const;
    double GetTaxRate(int seed) const;
    /// Result bonus rates: the option / 100.0, not clamped.
    double GetResultAllTour(int seed) const;
    double GetResultLineMonopoly(int seed) const;
    double GetResult3Monopoly(int seed) const;
    double GetResult3MonopolyLine(int seed) const;
    double GetResultLineAllTour(int seed) const;
    double GetResultBossAttack_1(int seed) const;
    double GetResultBossAttack_2(int seed) const;
    double GetResultBossAttack_3(int seed) const;
    double GetResultBossAttack_4(int seed) const;
    double GetResultTemple_Bankrupt(int seed) const;
    /// Amounts read unchanged from the options.
    int64_t GetEventCreatePrice(int seed) const;
    int64_t GetSpaceTravelPrice(int seed) const;
    int64_t GetWithdrawInitMoney(int seed) const;
    int64_t GetEscapeCharge(int seed) const;
    int64_t GetWithdrawMoney(int seed) const;
    int64_t GetDonation(int seed) const;

private:
    /// Empties every table (the state of a new instance, balance options kept).
    void ClearTables();
    /// Steps of LoadRgnInfo; each answers false with m_error set.
    bool LoadBuildLimit(const char* rgnPrefix);
    bool LoadBoards(const char* rgnPrefix);
    bool LoadTourPrice(const char* path, stTourPriceInfo& out);
    bool LoadGkType(const char* path);
    bool ScalePrices();
    bool LoadBokbulbokCard(const char* path);
    bool LoadBokbulbokTarget(const char* path);
    bool LoadFreeCharge(const char* path);
    /// Sets m_error and answers the pointer LoadRgnInfo returns.
    const char* Fail(const std::string& text);
    /// GetMapRgnInfo by the board map alone.
    const stMapRgnInfo* FindMapRgnInfo(int seed, int mapKind) const;

    GlobalDataManager* m_globalDataManager = nullptr;             ///< balance data, not owned
    std::vector<std::string> m_files;                             ///< files of the last Load
    std::string m_error;                                          ///< text of the last failed load
    std::string m_errorDetail;                                    ///< logged text of a failure with an empty text
    std::map<int64_t, stChannelGuideInfo> m_channelGuide;         ///< (channel << 16 | map kind) -> row
    stBuildLimitInfo m_buildLimit;                                ///< build limits
    std::map<int64_t, stMapRgnInfo> m_boards;                     ///< seed x 65536 + map kind -> board
    /// The boards of m_boards by seed 0..6 and map kind 0..8 (null: none), kept with every change of it.
    const stMapRgnInfo* m_boardIndex[MAX_RULES_SEED][MapKind_Max] = {};
    stTourPriceInfo m_tourPrice;                                  ///< tour toll rates
    stTourPriceInfo m_beachPrice;                                 ///< beach toll rates
    stGkTypeData m_stGkTypeData[MAX_GK_TYPE];                     ///< chance-card types by kind
    std::map<int, stGKProInfo> m_gkPro;                           ///< human players' probabilities
    std::map<int, stGKProInfo> m_aiGkPro;                         ///< computer players' probabilities
    stTURN_STATE_DATA m_turnState[MAX_RULES_SEED][MAX_TURN_STATE]; ///< [seed][state]
    std::map<int, _TURNSTATE_EFFECT_DATA> m_turnStateEffect;      ///< key -> effect row
    stStoryDicePercent m_dicePercent;                             ///< story dice weights
    bool m_hasDicePercent = false;                                ///< m_dicePercent loaded
    stBokbulbokCardPro m_bokCard[BOKBULBOK_CARD_NUM];             ///< story roulette cards
    int m_bokCardTotal[BOKBULBOK_CARD_COLUMNS];                   ///< card column totals
    bool m_hasBokCard = false;                                    ///< cards loaded
    stBokbulbokTargetPro m_bokTarget[BOKBULBOK_TARGET_NUM];       ///< story roulette targets
    int m_bokTargetTotal[BOKBULBOK_TARGET_COLUMNS];               ///< target column totals
    bool m_hasBokTarget = false;                                  ///< targets loaded
    stFreeChargeInfo m_freeCharge;                                ///< free-charge record
    bool m_hasFreeCharge = false;                                 ///< m_freeCharge loaded
    std::vector<stLevelTableInfo> m_levels;                       ///< level table, entry = level - 1
    int m_levelCount = 0;                                         ///< levels of the last level load
    std::vector<int> m_levelRewards[MAX_LEVEL_REWARD_LIST];       ///< reward item ids per list
    std::vector<GAME_RESULT_REWARD_INFO> m_levelPoints;           ///< level point rows
    std::map<int, BOSS_ATT> m_bossAtt;                            ///< tower block -> boss
    std::map<int, USER_ATT> m_userAtt;                            ///< kind + value x 1000 -> attack
    std::vector<BOSS_DICE> m_bossDice;                            ///< weak-point rows, file order
    std::map<int, std::vector<BOSS_SKILL>> m_bossReward;          ///< boss -> weak-point rewards
    std::map<int, std::vector<BOSS_SKILL>> m_bossCounter;         ///< boss -> counter-attacks
    std::map<int, int> m_bossRewardSum;                           ///< boss -> reward weight sum
    std::map<int, int> m_bossCounterSum;                          ///< boss -> counter weight sum
    std::multimap<int64_t, stFestivalBlockSet> m_festival;        ///< seed x 65536 + map kind -> setting
    stDownLandCondition m_downLand[DOWN_LAND_CONDITION_NUM];      ///< conditions of 2, 3, 4 players
    bool m_hasDownLand = false;                                   ///< m_downLand loaded
    std::map<int, std::vector<_ACHIEVEMENT_INFO_DATA>> m_achievementInfo;  ///< map kind -> rows
    std::map<int, std::vector<_ACHIEVEMENT_GROUP_DATA>> m_achievementGroup;///< box -> rows
};
