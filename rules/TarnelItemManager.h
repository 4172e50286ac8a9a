// @file The content tables shared by the rules engine and the client: items, prices, boxes, roulettes, cards, dice, skins.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "net/MsgWireRecords.h"
#include "rules/TarnelItemRecords.h"

class TarnelItemManager;

/// What the content-table load sequence (`TarnelItemManager::LoadContentTables`) asks of the holder
/// that runs it: the report of a failed step and the client's own tables (steps 9, 31 and 32).
///
/// --- Points of attention ---
/// - The default report logs the file name; the client may show it as well.
/// - The default random-box step loads the holder's own random-box tables, the default cube step the
///   holder's cube loaders; the default dice step does nothing (the client's extra dice tables).
class TarnelItemLoadSteps {
public:
    virtual ~TarnelItemLoadSteps() = default;
    /// A failed step: logs "\"<file>\"\n파일 로드를 실패했습니다." (file load failed).
    virtual void ReportLoadError(const char* fileName);
    /// Step 9: the client's dice tables from the enchant file and the numbered ability files.
    virtual void LoadDiceTables(TarnelItemManager& items, const char* enchantPath, const char* abilityFormat);
    /// Step 31: "Data/RandomBoxProbability_%d.dat" for every index 0 to count - 1 into the holder's
    /// random-box tables; each failed file is reported by its built name.
    virtual void LoadRandomBoxTables(TarnelItemManager& items, int count);
    /// Step 32: the three cube files through the holder's cube loaders, each failure reported.
    virtual void LoadCubeTables(TarnelItemManager& items, const char* dataPath, const char* timePath,
                                const char* rewardPath);
};

/// The static content tables that the rules engine and the client share, each read from one
/// fixed-record file under "Data/" and afterwards only looked up, plus the two overlays the server
/// may send (the item modify overlay and the random-box probabilities).
///
/// What always holds: a loader answers true or false and never stops the program; a lookup answers
/// the stored record (valid until the next `Clear` or reload of that table) or null / 0 / -1 / false.
///
/// Table shapes and their repeated-key rules:
/// - keyed map (custom reader): the first row of a key wins, the map is not emptied first; the file must
///   hold at least one record and a whole number of them;
/// - replaced map (`LoadExcelDataToMap`): emptied first, a repeated key stops the read with failure;
/// - grouped map: every row appended to the vector of its key; multimap: all rows kept in file order;
/// - list: rows in file order; fixed block: a fixed number of records copied into the holder.
///
/// --- Points of attention ---
/// - Every loader refuses (false, logged, table untouched) a path that is not relative under "Data/"
///   or that holds "..", '\\' or ':' — the loaders are also reachable from scripts.
/// - `LoadItemInfoList` does not empty the item table (a reload keeps the first row of each id) and
///   applies the modify overlay afterwards, so an overlay stays in force across a reload without `Clear`.
/// - A roulette item whose roulette file fails is skipped (not stored) and the item file reports
///   failure; the items after it are still read.
/// - `GetRandomBoxProbabilityMaxValue` (and so `GetLuckyChanceProbability`) resizes the totals vector.
/// - Draws use `GetBigRandomValue` (the process-wide lrand48 state); the starting-card shuffle uses its
///   own MT19937 seeded from the device (`RANDOM_VALUE::DeviceSeed`).
class TarnelItemManager {
public:
    /// Card skins by character type, then grade.
    using CardSkinTable = std::map<int, std::map<int, std::vector<_CHARACTER_CARD_SKIN>>>;
    /// Card-skin draw probabilities by index.
    using CardSkinProbabilityTable = std::map<int, _CHARACTER_CARD_SKIN_PROBABILITY>;
    /// Story stages by stage id (the second 32-bit field of a stage at least 1: cleared).
    using StoryStageMap = std::map<int, _stSTORY_STAGE_INFO>;

    TarnelItemManager();
    TarnelItemManager(const TarnelItemManager&) = delete;
    TarnelItemManager& operator=(const TarnelItemManager&) = delete;

    // ---- Virtual operations, in slot order ----

    /// Appends each 28-byte row to table[character type][grade]; afterwards every character of the
    /// table has an entry (empty when new) for grades 1 to 4. No size test beyond whole records.
    virtual bool LoadCharacterCardSkin(const char* path, CardSkinTable& table);
    /// Stores each 60-byte row under its index, the last row of an index winning.
    virtual bool LoadCharacterCardSkinProbability(const char* path, CardSkinProbabilityTable& table);
    // Not wired yet: will append the 248-byte rank reward rows ("Data/RankRewardInfo.dat"); fails for now.
    virtual bool LoadRankRewardInfo(const char* path);
    // Not wired yet: will read the fixed block of six 52-byte play rewards; fails for now.
    virtual bool LoadPlayRewardInfo(const char* path);
    // Not wired yet: will read the graded or the rank list of 136-byte all-rank rewards; fails for now.
    virtual bool LoadAllRankRewardInfo(const char* path, bool graded);
    // Not wired yet: will read the 12-byte rank tier list; fails for now.
    virtual bool LoadRankTierInfo(const char* path);
    // Not wired yet: will read the 230-byte tutorial rewards ("Data/tutorial.dat"); fails for now.
    virtual bool LoadTutorialReward(const char* path);
    virtual ~TarnelItemManager();

    // ---- Holder ----

    /// Empties every table and overlay and zeroes every fixed block.
    void Clear();
    /// The 57-step load sequence of the content tables, in its fixed order: every step runs whatever
    /// the earlier ones gave; a failed step that reports passes its file name to `steps`.
    void LoadContentTables(TarnelItemLoadSteps& steps);
    /// True for a non-empty path relative under "Data/" without "..", '\\' or ':'.
    static bool IsContentDataPath(const char* path);

    // ---- Item modify overlay ----

    /// Replaces the overlay with the list (a repeated id keeps its first entry) and applies it.
    void SetItemModifyInfo(const std::vector<_ITEM_MODIFY_INFO>& list);
    /// Applies the file values, then the overlay.
    void ApplyForceItemModifyInfo();
    /// Empties the overlay and applies the file values.
    void RestoreItemModifyInfo();
    const std::map<int, _ITEM_MODIFY_INFO>& GetItemModifyInfoList() const { return m_mapItemModify; }
    /// The smallest and largest value over the overlay and the file values (0 counts as a value);
    /// false with both 0 when both maps are empty.
    bool GetSPointExpMinMax(int& min, int& max) const;

    // ---- Random boxes and the lucky chance ----

    /// Reads a 16-byte-record box file; weights become running sums; the box is stored when its index is
    /// new, its total always; then the backup becomes a copy of the live tables.
    bool LoadRandomBoxProbability(int index, const char* path);
    /// Replaces the box of an index by the list (weights made running sums) and its total; the backup
    /// stays. An empty list changes nothing.
    void SetRandomBoxProbabilityFromDB(int index, const std::vector<_RANDOM_BOX_INFO>& list);
    /// The live boxes and totals become copies of the backup.
    void RestoreRandomboxProbability();
    /// 1 + the largest random-box index over the item table (0 for none).
    int GetMaxRandomBoxProbabilityIndex() const;
    /// 1 + the largest box index named by the lucky-chance table (0 for none); the totals vector is
    /// resized to it.
    int GetRandomBoxProbabilityMaxValue();
    /// The lucky-chance rows ("Data/LuckyChanceProbability.dat"), a replaced map.
    bool LoadLuckyChanceProbability(const char* path);
    int GetLuckyChanceProbabilitySize() const { return static_cast<int>(m_mapLuckyChance.size()); }
    /// Draws the box index for a box item: the normal or (lucky = 1) the lucky box of its row; -1 when
    /// the item has no usable row or the drawn index is not a known box index.
    int GetLuckyChanceProbability(const _ITEM_INFO* item, int& lucky);

    // ---- Items, prices, boxes, reselling, options, roulettes ----

    /// Reads "Data/ItemList.dat" into the item and card-item tables (the first row of an id wins),
    /// records the file values, reads each roulette item's roulette file, then applies the overlay.
    bool LoadItemInfoList(const char* path);
    const _ITEM_INFO* GetItemInfo(int id) const;
    bool FindItemInfo(int id) const { return m_mapItemInfo.count(id) != 0; }
    bool IsPartItemInfo(int id) const;
    /// The item when it is a cube (type 26), else null.
    const _ITEM_INFO* GetCubeInfo(int id) const;
    const std::vector<int>* GetGroupItemVector(int id) const;
    bool LoadPriceTierInfo(const char* path);
    const _PRICE_TIER_INFO* GetPriceTierInfo(int tier) const;
    bool LoadBoxTypeInfo(const char* path);
    const _BOX_TYPE_INFO* GetBoxTypeInfo(int kind) const;
    bool LoadReSelling(const char* path);
    /// base[kind] + (level - 1) x step[kind]; 0 for a kind outside 0..5 or a level below 1.
    int64_t GetReSellingPrice(int kind, int level) const;
    bool LoadVessaryOptionData(const char* path);
    /// Option value i (0..2), else 0.
    int64_t GetVessaryOptionData(int i) const;
    /// Appends one roulette file's rows, continuing the roulette's running sum.
    bool LoadRouletteProbability(const char* path, int roulette);
    /// One row drawn by weight, or null.
    const _ROULETTE_REWARD* GetRouletter(int roulette) const;
    const _ROULETTE_REWARD* GetRouletterReward(int roulette, int i) const;

    // ---- Cards ----

    /// The level-cost, growth and card ability files in that order; stops at the first failure.
    bool LoadCardAbilityInfo(const char* costPath, const char* growthPath, const char* abilityPath);
    bool LoadLevelupCostTableMap(const char* path);
    bool LoadCardGrowhType(const char* path);
    /// Stores each new character type, then checks its cost table (exactly M levels) and growth type;
    /// the first row failing the check fails the load (it and the rows before it stay).
    bool LoadCreateCardAbilityInfoMap(const char* path);
    const _CARD_ABILITY_TABLE_INFO* Get_card_Ability_info(int type) const;
    int GetCharacterTypeMaxLevel(int type) const;
    int Get_Card_Max_Upgrade_Level(int type) const;
    /// The 13 abilities of a character type at a level (cap below 0: none), interpolated in single
    /// precision; false when out is null or the records are missing.
    bool GetCharacterTypeAbilityInfo(int type, int level, int* out, int cap) const;
    bool GetCardGrowthType(int type, int level, std::vector<_CARD_GROWTH_TYPE>& rows) const;
    int GetCardnEpisodeNum(int type, int level, int cap) const;
    bool GetCardSkillUID(int type, int level, std::vector<stBOARD_CARDSKILLINFO>& rows, const StoryStageMap& stages,
                         bool ignoreEpisode) const;
    bool GetAiCardSkillUID(int itemId, int level, std::vector<stBOARD_CARDSKILLINFO>& rows) const;
    bool Get_Level_cost_Table(int tableId, int level, _LEVELUP_COST_TABLE& out) const;
    bool Get_Card_Level_cost_Table(int type, int level, _LEVELUP_COST_TABLE& out) const;
    /// The costs of levels 2..level of the card's cost table; false (partial sum) at a missing level.
    bool Get_Reset_Card_coount(int level, const _CARD_ABILITY_TABLE_INFO* card, int& sum) const;
    /// trunc((double)value x factor[index] x 10.0) for index 0..12, else 0.
    int64_t GetCorrectAbility(int index, int value) const;
    bool LoadCardUpgradeInfo(const char* path);
    bool LoadCardPackFixInfo(const char* path);
    bool LoadCharacterCardFixList(const char* path);
    /// Appends the starting cards (each must be an item); with 3 rows or more the list is shuffled.
    bool LoadFirstCreateCardInfo(const char* path);
    bool LoadCradLevelRate(const char* path);
    bool LoadAbilityCorrect(const char* path);

    // ---- Dice and skins ----

    bool LoadDiceEnchantInfo(const char* path, const char* abilityPrefix);
    const _DICE_ENCHANT_DATA* GetDiceEnchantInfo(int id) const;
    int GetDiceEnchantPrice(int id, int level) const;
    int GetDiceEnchantResellPrice(int id, int level) const;
    int GetDiceResellPriceRate(int id) const;
    int GetDiceResellPriceRateUpgrade(int id) const;
    int64_t GetResellDicePrice(const _ITEM_INFO* item, int enchantLevel) const;
    bool GetDiceAbilityInfo(int id, int level, int* out) const;
    bool GetDiceMaxAbilityInfo(int id, int* out) const;
    /// Copies the first 520-byte record of one dice ability file.
    bool LoadDiceAbilityInfo(const char* path, _DICE_ABILITY* out);
    bool LoadSkinInfo(const char* path, const char* abilityPrefix);
    bool GetEquipAbleSkin(int type, int skinId) const;
    /// The character type the skin fits, 0 when unknown.
    int GetEquipAbleSkin(int skinId) const;
    /// Always 0 (no skin ability is applied).
    int GetSkinAbilityInfo(int id, int* out) const;
    bool LoadSkinAbilityInfo(const char* path, _SKIN_ABILITY_INFO* out);

    // ---- Tables of the other content families, called by the load sequence ----

    // Not wired yet: will read the 116-byte sleeping-player reward list; fails for now.
    bool LoadSleepPlayerRewardItem(const char* path);
    // Not wired yet: will read the 82-byte returning-recommender reward block; fails for now.
    bool LoadReturnRecommenderRewardInfo(const char* path);
    // Not wired yet: will read the 108-byte buff ability index map; fails for now.
    bool LoadBuffAbilityIndexList(const char* path);
    // Not wired yet: will read the 39-byte term daily reward events; fails for now.
    bool LoadTermDailyRewardEventInfo(const char* path);
    // Not wired yet: will read the 24-byte term daily reward random table; fails for now.
    bool LoadTermDailyRewardEventProbabilityInfo(const char* path);
    // Not wired yet: will read the 144-byte multi-attendance rewards; fails for now.
    bool LoadMultiAttendDataInfo(const char* path);
    // Not wired yet: will read the 64-byte story stage base table; fails for now.
    bool LoadStoryModeBaseInfo(const char* path);
    // Not wired yet: will read the 108-byte story stage rewards; fails for now.
    bool LoadStoryModeReward(const char* path);
    // Not wired yet: will read the 64-byte story episode rewards; fails for now.
    bool LoadStoryMode_ep_Reward(const char* path);
    // Not wired yet: will read the 12-byte story hidden-box rows; fails for now.
    bool LoadStoryMode_HiddenBox_Probability(const char* path);
    // Not wired yet: will read the 72-byte friend invitation rewards; fails for now.
    bool LoadInviteFriendRewardItemList(const char* path);
    // Not wired yet: will read the 140-byte achievement kinds ("Data/achievementkind.dat"); fails for now.
    bool LoadAchievementInfo(const char* path);
    // Not wired yet: will read the 16-byte banner price groups; fails for now.
    bool LoadBannerPrice(const char* path);
    // Not wired yet: will read the 170-byte cube rows; fails for now.
    bool LoadCubeDataInfo(const char* path);
    // Not wired yet: will read the 40-byte cube times; fails for now.
    bool LoadCubeTimeInfo(const char* path);
    // Not wired yet: will read the 24-byte cube rewards; fails for now.
    bool LoadCubeRewardInfo(const char* path);
    // Not wired yet: will read the 80-byte attendance rewards; fails for now.
    bool LoadAttendDataInfo(const char* path);
    // Not wired yet: will read the 500-byte ticket growth rows; fails for now.
    bool Load_Ticket_Grow_Data(const char* path);
    // Not wired yet: will read the 132-byte purchase-guidance packages; fails for now.
    bool LoadPackageItemList(const char* path);
    // Not wired yet: will read the 604-byte exchange collections; fails for now.
    bool LoadNewCollection(const char* path);
    // Not wired yet: will read the 78-byte mileage items; fails for now.
    bool LoadMileageItem(const char* path);
    // Not wired yet: will read the 36-byte three-games rewards; fails for now.
    bool LoadRewardThreeTimeGame(const char* path);
    // Not wired yet: will read the 36-byte ranking packages; fails for now.
    bool LoadRankingPackage(const char* path);
    // Not wired yet: will read the 32-byte clan join grades; fails for now.
    bool LoadFamilyJoinLimitedGrade(const char* path);
    // Not wired yet: will read the 12-byte special-stage entry terms; fails for now.
    bool LoadSpecialStage_EntryTerms(const char* path);
    // Not wired yet: will read the 32-byte character collections; fails for now.
    bool LoadCharacterCollectionSub(const char* path);
    // Not wired yet: will read the 8-byte character collection equip counts; fails for now.
    bool LoadCharcterCollectionEquip(const char* path);
    // Not wired yet: will read the 28-byte clan request items; fails for now.
    bool LoadFamilyRequestItemList(const char* path);
    // Not wired yet: will read the 16-byte clan request counts; fails for now.
    bool LoadFamilyRequestItemCount(const char* path);
    // Not wired yet: will read the 20-byte one-time clan donations; fails for now.
    bool LoadFamilyDonateOnetimeItem(const char* path);
    // Not wired yet: will read the 16-byte clan daily donation limits; fails for now.
    bool LoadFamilyDailyDonateLimit(const char* path);
    // Not wired yet: will read the 92-byte map events with their content test; fails for now.
    bool LoadMapEventInfo(const char* path);
    // Not wired yet: will read the 36-byte story match rows and add each control id to both sets;
    // fails for now and adds nothing.
    bool Load_Ready_Action_MatchInfo(const char* path, std::set<int>& aiControlIds, std::set<int>& playerControlIds);
    // Not wired yet: will read one computer player's 20-byte ready actions under the control id; fails for now.
    bool Load_Ai_ReadyAction(const char* path, int controlId);
    // Not wired yet: will read one auto-played player's 20-byte ready actions under the control id; fails for now.
    bool Load_User_ReadyAction(const char* path, int controlId);
    // Not wired yet: will read the 16-byte ready-action map info; fails for now.
    bool Load_Ready_Action_MapInfo(const char* path);

protected:
    /// True when the item exists and has that type.
    bool IsItemOfType(int id, int itemType) const;
    /// True for an accepted data path; a refused non-empty path is logged.
    static bool AcceptPath(const char* path);
    /// Applies one value map to the item and card-item tables (ascending item id).
    void ApplyModifyMap(const std::map<int, _ITEM_MODIFY_INFO>& values);
    /// The card ability record and growth rows of a type, both or neither.
    bool FindCardRecords(int type, const _CARD_ABILITY_TABLE_INFO*& card,
                         const std::vector<_CARD_GROWTH_TYPE>*& growth) const;

    // Items and their overlays.
    std::map<int, _ITEM_INFO> m_mapItemInfo;              ///< items by id (keyed map)
    std::map<int, _ITEM_INFO> m_mapCardItemInfo;          ///< character-card items by character type
    std::map<int, _ITEM_MODIFY_INFO> m_mapItemFileValue;  ///< social-point values as the item file gave them
    std::map<int, _ITEM_MODIFY_INFO> m_mapItemModify;     ///< the server's modify overlay
    std::map<int, std::vector<int>> m_mapItemGroup;       ///< item groups (no loader fills it)

    // Random boxes and the lucky chance.
    std::map<int, std::vector<_RANDOM_BOX_INFO>> m_mapRandomBox;       ///< boxes by index, running sums
    std::vector<int32_t> m_vecRandomBoxTotal;                         ///< total weight by box index
    std::map<int, std::vector<_RANDOM_BOX_INFO>> m_mapRandomBoxBackup; ///< copy taken at each file load
    std::vector<int32_t> m_vecRandomBoxTotalBackup;                   ///< copy taken at each file load
    std::map<int, LUCKYBUNUS_SELECT_INFO> m_mapLuckyChance;           ///< lucky-chance rows (replaced map)

    // Prices, boxes, reselling, options, roulettes.
    std::map<int, _PRICE_TIER_INFO> m_mapPriceTier;                    ///< keyed map
    std::map<int, _BOX_TYPE_INFO> m_mapBoxType;                        ///< keyed map
    _RESELLING_INFO m_reselling{};                                     ///< fixed block
    int64_t m_vessaryOption[3] = {0, 0, 0};                            ///< fixed block
    std::map<int, std::vector<_ROULETTE_REWARD>> m_mapRoulette;        ///< grouped map, running sums
    std::map<int, int32_t> m_mapRouletteTotal;                         ///< total weight by roulette

    // Cards.
    std::map<int, _CARD_ABILITY_TABLE_INFO> m_mapCardAbility;              ///< keyed map by character type
    std::map<int, std::vector<_CARD_GROWTH_TYPE>> m_mapCardGrowth;         ///< grouped map by growth type
    std::map<int, std::map<int, _LEVELUP_COST_TABLE>> m_mapLevelCost;     ///< by table, then level
    std::vector<_CARD_UPGRADE_INFO> m_vecCardUpgrade;                      ///< list
    std::map<int, CARDPACK_FIX_INFO> m_mapCardPackFix;                     ///< keyed map
    std::map<int, std::vector<CHARACTERCARD_FIX_LIST>> m_mapCharacterCardFix; ///< grouped map
    std::vector<_FIRST_CREATE_CARD_INFO> m_vecFirstCreateCard;             ///< list, shuffled at 3 rows
    CardSkinProbabilityTable m_mapCardSkinProbability;                     ///< step 6
    CardSkinTable m_mapCardSkin;                                           ///< step 7
    std::vector<_CARD_LEVEL_RATE> m_vecCardLevelRate;                      ///< list
    _ABILITY_CORRECT m_abilityCorrect{};                                   ///< fixed block

    // Dice and skins.
    std::map<int, _DICE_ENCHANT_DATA> m_mapDiceEnchant; ///< keyed map with the ability blocks
    std::map<int, _SKIN_DATA> m_mapSkin;                ///< keyed map with the ability blocks
};
