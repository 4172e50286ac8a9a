// @file The content tables shared by the rules engine and the client: items, cards, rewards, events, shop, story, clans.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "net/MsgWireRecords.h"
#include "rules/READYACTION.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_events.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "rules/TarnelItemRecords_story.h"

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
///   own MT19937 seeded from the device (`RANDOM_VALUE::DeviceSeed`). The weighted tables (free boxes,
///   map events, daily gold) are walked by one draw against running totals.
/// - Composite keys (multi-attendance, tickets, clan counts, donations and mission rewards, mission items)
///   are computed in 64 bits, so large fields never wrap onto another row's key.
/// - The clan permission file fails closed: without a readable 28-byte file no grade (grade 0 neither)
///   is granted anything; grade 0 holds what the file says.
/// - A missing "Data/Exchange.dat" counts as success and is logged.
/// - The groups of the attendance, cube-time and cube-reward lists are rebuilt from the whole list at each
///   read, and the mission step and code indexes from the mission items after every `LoadMissionTables`.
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
    /// Appends the 248-byte rank reward rows ("Data/RankRewardInfo.dat").
    virtual bool LoadRankRewardInfo(const char* path);
    /// The first six 52-byte play rewards (the file holds at least six).
    virtual bool LoadPlayRewardInfo(const char* path);
    /// Replaces the graded (true) or the rank list of 136-byte all-rank rewards by the file's rows.
    virtual bool LoadAllRankRewardInfo(const char* path, bool graded);
    /// Replaces the 12-byte rank tier list.
    virtual bool LoadRankTierInfo(const char* path);
    /// Adds the 230-byte tutorial rewards ("Data/tutorial.dat"); a tutorial id already held fails the load.
    virtual bool LoadTutorialReward(const char* path);
    virtual ~TarnelItemManager();

    // ---- Holder ----

    /// Empties every table and overlay and zeroes every fixed block.
    void Clear();
    /// The 57-step load sequence of the content tables, in its fixed order: every step runs whatever
    /// the earlier ones gave; a failed step that reports passes its file name to `steps`.
    void LoadContentTables(TarnelItemLoadSteps& steps);
    /// True for a name under "Data/" that passes the rule of names from data (`IsSafeRelativeName`).
    static bool IsContentDataPath(const char* path);

    // ---- Item modify overlay ----

    /// Replaces the overlay with the list (a repeated id keeps its first entry) and applies it.
    void SetItemModifyInfo(const std::vector<_ITEM_MODIFY_INFO>& list);
    /// Applies the file values, then the overlay.
    void ApplyForceItemModifyInfo();
    /// Empties the overlay and applies the file values.
    void RestoreItemModifyInfo();
    const std::map<int, _ITEM_MODIFY_INFO>& GetItemModifyInfoList() const { return m_mapItemModify; }
    /// Walks the overlay, then the file values, from min = max = 0: a value replaces min when min is 0 or
    /// the value is smaller, and max when it is larger (so a 0 never stays the minimum while another
    /// value follows, and max is at least 0). False with both 0 when both maps are empty.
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
    /// The lucky-chance rows keyed by the random-box index of the box item.
    const std::map<int, LUCKYBUNUS_SELECT_INFO>& GetLuckyBonusSelectInfoMap() const { return m_mapLuckyChance; }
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
    /// The starting-card rows as loaded (shuffled from three rows on).
    const std::vector<_FIRST_CREATE_CARD_INFO>& GetFirstCreateCardList() const { return m_vecFirstCreateCard; }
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
    /// The card-skin draw rows ("Data/GetCardSkin.dat") by card group and grade.
    const CardSkinTable& GetCharacterCardSkinMap() const { return m_mapCardSkin; }

    // ---- Ranks, tiers and rewards (the virtual loaders are above) ----

    const _RANK_REWARD_INFO* GetRankRewardInfo(int i) const;
    /// Record 0..5 of the play rewards, else null.
    const _PLAY_REWARD_INFO* GetPlayRewardInfo(int i) const;
    /// The index of the first graded row whose lowest score is at most the score; false (grade -1) for none.
    bool GetGrade_AllRankRewardInfoPro(int64_t score, int& grade) const;
    int GetMaxRankGrade() const { return static_cast<int>(m_vecAllRankRewardPro.size()); }
    const _ALLRANK_REWARD_INFO* GetAllRankRewardInfoProToGrade(int g) const;
    const _ALLRANK_REWARD_INFO* GetAllRankRewardInfoToGrade(int g) const;
    /// The graded row at min(a + b, count - 1); null for a below 0, an empty list or a + b outside 0..count.
    const _ALLRANK_REWARD_INFO* GetAllRankRewardInfoPro(int a, int b) const;
    /// The first rank-list row whose highest rank is at least the rank; null outside 1..the last row's.
    const _ALLRANK_REWARD_INFO* GetAllRankRewardInfo(int rank) const;
    /// The highest rank of the third rank-list row (0 while the list holds fewer than three).
    int GetAllRankRewardMinRank() const;
    /// The lowest score of the first graded row (0 for an empty list).
    int GetAllRankRewardMaxMinPoint() const;
    /// The shield price of graded row grade - 1, or -1.
    int GetRankShieldprice(int grade) const;
    /// The best tier (1..3) of the kind reached by the score; 3 for none or a kind outside 1..6.
    int GetRankTierInfoByScore(int64_t score, int kind) const;
    /// The reached row of the smallest kind, then the smallest tier (earliest on a tie), or null.
    const _RANK_TIER_INFO* GetRankTierInfoByScore(int64_t score) const;
    /// The tier rows in file order.
    const std::vector<_RANK_TIER_INFO>& GetRankTierInfoVector() const { return m_vecRankTier; }
    /// Empties the list, then reads the 116-byte sleeping-player rewards.
    bool LoadSleepPlayerRewardItem(const char* path);
    /// The last active row of the kind whose threshold the value reaches, or null.
    const _SLEEPUSER_REWARD_INFO* GetSleepUserReward(int value, int kind) const;
    /// The first 82-byte record of the returning-recommender rewards.
    bool LoadReturnRecommenderRewardInfo(const char* path);
    bool LoadNewPlayerRewardItem(const char* path);
    const _NEWPLAYER_REWARD_INFO* GetNewPlayerReward(int key) const;
    /// The first 56-byte record of the first-login rewards.
    bool LoadFacebook_first_login_reward(const char* path);
    bool LoadOLDVersionReward(const char* path);
    /// The rows of client kind 0 or 1, null for other kinds or none.
    const std::vector<_OLD_VERSION_REWARD>* Get_OLD_Version_Reward(int kind) const;
    /// Appends the active rows (+4 is 1); the held value comes from the first row that has one.
    bool LoadRewardThreeTimeGame(const char* path);
    /// The held value of the three-games rows: the games a play bonus needs.
    int32_t GetRewardThreeTimeGameValue() const { return m_nRewardThreeTimeGameValue; }
    /// A key already held fails the load at once.
    bool LoadAlbumRewardInfo(const char* path);
    const _ALBUM_REWARD_INFO* GetAlbuminfo(int id) const;
    bool Load_Game_Reward_Add_for_Album(const char* path);
    /// Empties the list, then reads the 72-byte friend invitation rewards.
    bool LoadInviteFriendRewardItemList(const char* path);
    const std::vector<_INVITE_FRIEND_REWARD_INFO>& get_inviteFriendRewardInfo() const { return m_vecInviteFriendReward; }
    /// The daily gold rows; the total weight is their sum.
    bool LoadDailyReward(const char* path);
    /// Draws a row by weight: kind = its reward kind, answer a draw between its amounts; 0 when none.
    int GetDailyGoldReward(int& kind) const;
    bool Load_reward_gameresult_bonus_rate(const char* path);
    /// The bonus rate of the key, 0 when absent.
    int Get_reward_gameresult_bonus_rate(int key) const;
    /// Empties the list, then appends each 32-bit id, each one an item; the first id that is not fails.
    bool LoadRankRewardItemList(const char* path, std::vector<int>& list) const;
    int GetPKWinnerRewardInfoSize() const { return static_cast<int>(m_mapPKWinnerReward.size()); }
    const _PK_WINNER_REWARD_INFO* GetPKWinnerRewardInfo(int key) const;

    // ---- Attendance, term events, cubes, free boxes, map events, achievement kinds ----

    /// Appends the 80-byte attendance rows and groups them by group id.
    bool LoadAttendDataInfo(const char* path);
    /// The first row of that cycle day, or null.
    const _ATTEND_REWARD_INFO* GetAttendRewardInfo(int day) const;
    const _ATTEND_REWARD_GROUP* GetAttendRewardGroup(int id) const;
    /// The first row of the group whose day within the group is the day; null when the group holds fewer rows.
    const _ATTEND_REWARD_INFO* GetAttendRewardInfo(int groupId, int day) const;
    /// The group of the first row of cycle day (day mod 28, 0 read as 28); start = that row's day in its group.
    const _ATTEND_REWARD_GROUP* GetAttendRewardGroup_StartTerm(int day, int& start) const;
    bool LoadMultiAttendDataInfo(const char* path);
    /// The row keyed c x 10,000,000 + b x 10,000 + a, or null.
    const _MULTI_ATTEND_REWARD_INFO* GetMultiAttendReward(int a, int b, int c) const;
    /// Empties the events, then reads the 39-byte rows.
    bool LoadTermDailyRewardEventInfo(const char* path);
    int GetTermRewardItemInfoCount(int eventId) const;
    const _TERM_DAILY_EVENT_REWARD_ITEM_INFO* GetTermDailyRewardItemInfo(int eventId, int key) const;
    /// Empties the multimap, then reads the 24-byte rows.
    bool LoadTermDailyRewardEventProbabilityInfo(const char* path);
    using TermRewardProbabilityRange =
        std::pair<std::multimap<int, _TERM_DAILY_REWARD_PROBABILITY_INFO>::const_iterator,
                  std::multimap<int, _TERM_DAILY_REWARD_PROBABILITY_INFO>::const_iterator>;
    TermRewardProbabilityRange GetTermDailyRewardProbabilityInfo(int key) const;
    bool LoadCubeDataInfo(const char* path);
    /// The first row, in key order, of the cube id, or null.
    const _CUBE_DATA_INFO* GetCubeDataInfo(int cubeId) const;
    /// Appends the 40-byte cube times and groups them by cube id.
    bool LoadCubeTimeInfo(const char* path);
    const _CUBE_TIME_INFO* GetCubeTimeInfo(int key) const;
    /// Appends the 24-byte cube rewards and groups them with their total weights.
    bool LoadCubeRewardInfo(const char* path);
    /// The reward of the first row of the key, or -1.
    int GetCubeReward(int key) const;
    bool LoadRewardFreeBox(const char* path);
    /// The reward drawn by weight among the rows of (b shifted left 32) OR a; -1 when none.
    int GetRewardFreeBox(int a, int b) const;
    bool LoadMapCumlative_LoginTime_Table(const char* path);
    /// Reads the 92-byte map events, then tests them: slot filter 99 on every row or on none, +40 at most 31.
    bool LoadMapEventInfo(const char* path);
    const MAP_EVENT_INFO* GetMapEventInfo(int eventId) const;
    /// An event of the map kind drawn by weight among the rows whose filters admit the phase and slot; or null.
    const MAP_EVENT_INFO* GetMapEventInfo(int mapKind, int phase, int slot) const;
    bool LoadAchievementInfo(const char* path);
    const ACHIEVEMENT_INFO* GetAchievementKind(int kind) const;
    /// Empties out, then appends every row of the kind in file order.
    void GetAllAchievementByKind(int kind, std::vector<const ACHIEVEMENT_INFO*>& out) const;
    /// Every achievement row in file order.
    const std::vector<ACHIEVEMENT_INFO>& GetAchievementList() const { return m_vecAchievementKind; }

    // ---- Shop, packages, growth items, mileage, tickets, buffs ----

    bool LoadBannerPrice(const char* path);
    const std::vector<_BANNER_PRICE_INFO>* GetBannerPriceInfo(int id) const;
    bool LoadBannerStore(const char* path);
    const _BANNER_STORE_INFO* GetBannerStoreInfo(int id) const;
    bool LoadBannerRate(const char* path);
    const std::vector<_BANNER_RATE_INFO>* GetBannerRateInfoList(int id) const;
    /// Empties the products, then reads them as a replaced map.
    bool LoadRebuyProductInfo(const char* path);
    const RebuyProductInfo* GetRebuyProductInfo(int productId) const;
    /// The first product, in product-id order, that offers the item, or null.
    const RebuyProductInfo* GetRebuyProductInfoByItemUID(int itemId) const;
    bool IsReBuyBillingItem(int itemId) const { return GetRebuyProductInfoByItemUID(itemId) != nullptr; }
    /// The product on offer for the item after the days from `since` to `now` (seconds); null when none.
    const RebuyProductInfo* FindNextRebuyProductInfo(int itemId, int64_t since, int64_t now) const;
    bool LoadFirstBuyInfo(const char* path);
    const _First_Buy_Data* GetFirstBuyInfo(int id) const;
    /// True with the bonus of the row's slot whose product is the given one.
    bool CheckFirstBuy(int id, int productId, int& bonus) const;
    bool LoadPackageItemList(const char* path);
    const PACKAGE_ITEM* GetPackageItem(int id) const;
    const std::map<int, PACKAGE_ITEM>& GetPackageItemMap() const { return m_mapPackageItem; }
    bool Load_Growth_item_base(const char* path);
    const GROWTH_ITEM_BASE* Get_growth_item_base(int id) const;
    bool Load_Growth_item_level_info(const char* path);
    /// The levels of a growth item, or null.
    const std::map<int, GROWTH_ITEM_LEVEL_INFO>* Getgrowth_item_level_info(int id) const;
    bool LoadMileageItem(const char* path);
    const _MILEAGEITEM* Get_MileageItem(int id) const;
    const std::map<int, _MILEAGEITEM>& GetMileageItemMap() const { return m_mapMileageItem; }
    bool LoadRankingPackage(const char* path);
    const stRANKINGPACKAGE* GetRankingPackage(int key) const;
    const std::map<int, stRANKINGPACKAGE>& GetRankingPackageMap() const { return m_mapRankingPackage; }
    bool Load_Ticket_Grow_Data(const char* path);
    /// The row keyed kind x 10 + grade, or null.
    const _TICKET_GROW_DATA* get_ticket_grow(int kind, int grade) const;
    /// Empties the map, then reads it; a repeated key fails at that row.
    bool LoadBuffAbilityIndexList(const char* path);
    bool LoadBuffTable(const char* path);
    const _BUFF_SYSTEM_DATA_INFO* GetBuffSystemData(int id) const;

    // ---- Story mode ----

    bool LoadStoryModeBaseInfo(const char* path);
    const STORY_MODE_BASEINFO* get_story_mode_BaseInfo(int stage) const;
    /// The largest stage id of the story kind, 0 when none.
    int get_story_mode_BaseInfo_MaxStage(int kind) const;
    /// The smallest stage of the stage's special group (the stage itself when it has none or is unknown).
    int GetSpcialStoryModeBase(int stage) const;
    /// The number of stages of the episode base (episode x 1000).
    int get_story_mode_EpisodeStageCount(int base) const;
    /// Reads the 108-byte rewards re-laid out into their 110-byte held form.
    bool LoadStoryModeReward(const char* path);
    const STORY_MODE_REWARD* get_story_mode_Reward(int id) const;
    bool LoadStoryMode_ep_Reward(const char* path);
    const STORY_MODE_EP_REWARD* get_story_mode_ep_Reward(int id) const;
    bool LoadStoryMode_HiddenBox_Probability(const char* path);
    const STORY_MODE_BOX_PROBABILITY* Get_StoryMode_Box_Proability(int id) const;
    bool LoadStoryModeChargeNumber(const char* path);
    const STORYMODE_CHARGENUMBER* GetStoryModeChargeNumber(int id) const;
    bool LoadSpecialStage_EntryTerms(const char* path);
    /// True for stage 0 or below, or when a row of the stage admits the character type at the level.
    bool CheckSpecialStage_EntryTerms_Character(int stage, int type, int level) const;
    /// Stores each 36-byte row under its three keys and adds its control id to both sets.
    bool Load_Ready_Action_MatchInfo(const char* path, std::set<int>& aiControlIds, std::set<int>& playerControlIds);
    const READYACTION_MATCHINFO* find_Ready_Action_MatchInfo(int a, int b, int c) const;
    bool Load_Ready_Action_MapInfo(const char* path);
    const READACTION_MAPINFO* find_Ready_Action_Mapinfo(int id) const;
    /// One computer player's ready actions (a replaced map of 20-byte rows), kept when the id is new.
    bool Load_Ai_ReadyAction(const char* path, int controlId);
    /// One auto-played player's ready actions, kept when the id is new.
    bool Load_User_ReadyAction(const char* path, int controlId);
    const READYACTION_TABLE* Get_Ai_ReadyAction(int controlId) const;
    const READYACTION_TABLE* Get_User_AiAction(int controlId) const;
    /// Copies the first 76-byte record; true only when its first 64-bit field is the check value.
    bool LoadAi_sp_point(const char* path);

    // ---- Clans, missions, collections, tutorials ----

    /// The grade masks of grades 1..3 from the 28-byte file; grade 0 (the clan master) always holds every
    /// permission (2147483647). A badly sized file: false, nothing changed. An unreadable file: false,
    /// grade 0 every permission and grades 1..3 none.
    bool LoadFamilyPermit(const char* path);
    /// The mask of grade 1..3; every permission (2147483647) for grade 0 whatever was loaded; else 0.
    int GetFamilyPermit(int grade) const;
    bool LoadFamilyJoinLimitedGrade(const char* path);
    /// The join-grade row of the type, or null.
    const stFAMILY_JOIN_LIMITED_GRADE* GetFamilyJoinLimitedGrade(int type) const;
    /// Every join-grade row by type.
    const std::map<int, stFAMILY_JOIN_LIMITED_GRADE>& GetFamilyJoinLimitedGradeList() const { return m_mapFamilyJoinGrade; }
    bool IsFamilyJoinAllowedGrade(int grade, int level) const;
    /// The OR of 1 << grade over the rows whose bounds hold the level (grades 0..31).
    int GetFamilyJoinAllowedGradeBit(int level) const;
    bool LoadFamilyRequestItemList(const char* path);
    /// Empties out, then appends every row admitted for (major, minor, flag) in file order.
    void GetFamilyRequestItemList(int major, int minor, bool flag, std::vector<const stFAMILY_REQUEST_ITEM_LIST*>& out) const;
    bool CheckFamilyRequestItemList(int major, int minor, bool flag, int item, int key) const;
    bool LoadFamilyRequestItemCount(const char* path);
    /// The count of the row a x 10,000 + b x 100 + c, 0 when absent.
    int GetFamilyRequestItemCount(int a, int b, int c) const;
    bool LoadFamilyDonateOnetimeItem(const char* path);
    /// The row a x 100 + b, or null.
    const stFAMILY_DONATE_ONETIME_ITEM* GetFamilyDonateOnetimeItem(int a, int b) const;
    bool LoadFamilyDailyDonateLimit(const char* path);
    /// The limit of the first row of the kind whose bounds hold the level, 0 when none.
    int GetFamilyDailyDonateLimit(int kind, int level) const;
    bool LoadFamilyFurnitureInfo(const char* path);
    const FAMILY_FURNITURE_INFO* GetFamilyFurnitureInfo(int id) const;
    bool LoadFamilyChestInfo(const char* path);
    /// The cube reward of the last row of the kind whose threshold the value reaches; -1 when none.
    int GetFamilyChest_Cube_Reward(int kind, int64_t value) const;
    bool LoadGetChestKey(const char* path);
    /// The result of the first row of the three keys, 0 when none.
    int GetChestKey(int a, int b, int c) const;
    /// The first 18 records of the clan rank rewards.
    bool LoadFamilyRankReward(const char* path);
    /// Clan rank reward row i (0..17); null outside.
    const FAMILY_RANK_REWARD_INFO* GetFamilyRankRewad(int i) const;
    /// The first clan rank reward row whose band holds the rank (maxRank -1: no upper end); null when none.
    const FAMILY_RANK_REWARD_INFO* GetFamilyRankRewadPro(int rank) const;
    /// The level list, the reward map and the member-point list in that order; null when all three
    /// loaded, else the path that failed.
    const char* LoadFamilyMissionTable(const char* levelPath, const char* rewardPath, const char* memberPointPath);
    /// The level of the last row whose threshold the points reach, 0 when none.
    int GetFamilyMissionLevel(int64_t points) const;
    /// The row a x 10,000 + b x 100 + c, or null.
    const stFAMILY_MISSION_REWARD* GetFamilyMissionReward(int a, int b, int c) const;
    /// The points of the last row (in order) whose threshold the count reaches, 0 when none.
    int GetFamilyMissionMemberPoint(int count) const;
    /// The mission, item and reward maps in that order; the step and code indexes are rebuilt from the items.
    bool LoadMissionTables(const char* missionPath, const char* itemPath, const char* rewardPath);
    const _MISSION* GetMission(int id) const;
    const _MISSION_ITEM* GetMissionItem(int a, int b, int c) const;
    const _MISSION_REWARD* GetMissionReward(int id) const;
    using MissionItemIndex = std::multimap<int64_t, const _MISSION_ITEM*>;
    using MissionItemRange = std::pair<MissionItemIndex::const_iterator, MissionItemIndex::const_iterator>;
    /// The items of code x 100 + step.
    MissionItemRange GetMissionSteps(int code, int step) const;
    /// The items of a mission code.
    MissionItemRange GetMissionByMissionCD(int code) const;
    /// The largest code x 10,000 + step x 100 + sub-step over the items of the code, 0 when none.
    int64_t GetFamilyMissionLastStepKey(int code) const;
    bool LoadCharacterCollectionSub(const char* path);
    const _CHARACTER_COLLECTION_DATA* GetCharacterCollectionSub(int id) const;
    bool LoadCharcterCollectionEquip(const char* path);
    /// The equip count of the last row (in order) whose collected count the count reaches, at most 3; 0 when none.
    int GetCharacterCollectionEquipCount(int count) const;
    /// A missing "Data/Exchange.dat" is logged and counts as success.
    bool LoadNewCollection(const char* path);
    const NEW_COLLECTION_INFO* GetNewCollectionInfo(int id) const;
    const TutorialRewardInfo* GetTutorialInfo(int id) const;
    int GetTutorialInfoSize() const { return static_cast<int>(m_mapTutorial.size()); }
    /// The i-th tutorial in ascending id order, or null.
    const TutorialRewardInfo* GetIndexToTutorialInfo(int i) const;

    // ---- Whole tables, read by scripts ----

    const std::map<int, _BANNER_STORE_INFO>& GetBannerStoreMap() const { return m_mapBannerStore; }
    const std::map<int, std::vector<_BANNER_RATE_INFO>>& GetBannerRateMap() const { return m_mapBannerRate; }
    const std::map<int, std::vector<_BANNER_PRICE_INFO>>& GetBannerPriceMap() const { return m_mapBannerPrice; }
    /// The attendance rewards grouped by group id.
    const std::map<int, _ATTEND_REWARD_GROUP>& getAttendRewardMap() const { return m_mapAttendRewardGroup; }
    /// A copy of the starting-card rows.
    std::vector<_FIRST_CREATE_CARD_INFO> GetFirstCharacterCardInfoVector() const { return m_vecFirstCreateCard; }
    const std::vector<_FIRST_CREATE_CARD_INFO>& GetFirstCharacterCardInfoVector_Ref() const { return m_vecFirstCreateCard; }
    const std::map<int, _ITEM_INFO>& GetItemInfoMap() const { return m_mapItemInfo; }
    const std::map<int, _SKIN_DATA>& GetSkinList() const { return m_mapSkin; }
    const std::vector<_CARD_UPGRADE_INFO>& GetCardUpgradeInfoVector() const { return m_vecCardUpgrade; }
    /// The boxes by index, weights as running sums.
    const std::map<int, std::vector<_RANDOM_BOX_INFO>>& GetRandomBoxProbabilityInfoMap() const { return m_mapRandomBox; }
    /// The total weight of each box by index.
    const std::vector<int32_t>& GetRandomBoxProbabilityRateSumVector() const { return m_vecRandomBoxTotal; }
    const CardSkinTable& GetCharacterCardSkinSelectMap() const { return m_mapCardSkin; }
    /// The card-skin draw row of an index, or null.
    const _CHARACTER_CARD_SKIN_PROBABILITY* GetCharacterCardSkinProbability(int index) const;
    /// The character-card items by character type.
    const std::map<int, _ITEM_INFO>& GetCharacterTypeToItemInfoMap() const { return m_mapCardItemInfo; }
    const std::map<int, _CUBE_DATA_INFO>& GetCubeMap() const { return m_mapCubeData; }
    const std::vector<_CUBE_TIME_INFO>& GetCubeTimeVector() const { return m_vecCubeTime; }
    const std::vector<_CUBE_REWARD_INFO>& GetCubeRewardVector() const { return m_vecCubeReward; }
    const std::vector<_REWARD_THREE_TIME_GAME>& GetRewardThreeTimeGameVector() const { return m_vecRewardThreeTimeGame; }
    /// The daily play-bonus limit: the held value of the three-games file.
    int GetRewardThreeTimePlayCount() const { return m_nRewardThreeTimeGameValue; }
    const std::map<int, TutorialRewardInfo>& GetTutorialInfoList() const { return m_mapTutorial; }
    const _RESELLING_INFO& GetReSellingInfo() const { return m_reselling; }
    const _RETURN_RECOMMENDER_REWARD_INFO& GetReturnRecommenderReward() const { return m_returnRecommenderReward; }
    const std::map<int, _ALBUM_REWARD_INFO>& GetAlbumInfoMap() const { return m_mapAlbumReward; }
    const std::vector<_stGAME_REWARD_ADD_FOR_ALBUM>& GetGameResultReward_Add_for_vector() const {
        return m_vecGameRewardAddForAlbum;
    }
    const std::vector<ACHIEVEMENT_INFO>& GetAchievementVector() const { return m_vecAchievementKind; }
    const _FIRST_LOGIN_REWARD_INFO& get_facebook_login_reward() const { return m_firstLoginReward; }
    const _AI_SP_POINT& get_ai_sp_point_info() const { return m_aiSpPoint; }
    const std::map<int, NEW_COLLECTION_INFO>& GetNewCollectionMap() const { return m_mapNewCollection; }
    /// The level costs by table, then level.
    const std::map<int, std::map<int, _LEVELUP_COST_TABLE>>& Get_level_cost_map_map() const { return m_mapLevelCost; }
    const std::map<int, _BUFF_ABILITY_INDEX>& Get_buffAbilityInfoMap() const { return m_mapBuffAbilityIndex; }
    const std::map<int, READACTION_MAPINFO>& Get_Ready_Action_MapInfo() const { return m_mapReadyActionMap; }
    const std::map<int, _MILEAGEITEM>& Get_MileageItemList() const { return m_mapMileageItem; }
    const std::map<int, stFAMILY_JOIN_LIMITED_GRADE>& GetFamilyJoinLimitedGradeMap() const { return m_mapFamilyJoinGrade; }
    const std::map<int, _MISSION>& GetMissionMap() const { return m_mapMission; }
    const std::map<int, _CUMLATIVE_LOGINTIME_TABLE>& GetCumlative_LoginTime_Table_map() const {
        return m_mapCumlativeLoginTime;
    }
    const std::multimap<int64_t, _REWARD_FREE_BOX_TABLE>& GetRewardFreeBoxTable() const { return m_mapRewardFreeBox; }
    const std::vector<stFAMILY_MISSION_LEVEL>& GetFamilyMissionLevelList() const { return m_vecFamilyMissionLevel; }
    /// The clan mission rewards by a x 10,000 + b x 100 + c.
    const std::map<int64_t, stFAMILY_MISSION_REWARD>& GetFamilyMissionRewardMap() const { return m_mapFamilyMissionReward; }
    const std::vector<stFAMILY_MISSION_MEMBER_POINT>& GetFamilyMissionMemberPointList() const {
        return m_vecFamilyMissionMemberPoint;
    }
    const std::map<int, _CHARACTER_COLLECTION_DATA>& getCharacterCollectionMap() const { return m_mapCharacterCollection; }
    const std::vector<stCHARACTER_COLLECTION_EQUIP>& GetCharacterCollectionEquipList() const {
        return m_vecCharacterCollectionEquip;
    }
    const std::vector<stGETCHESTKEY>& GetChestKeyList() const { return m_vecChestKey; }
    const std::map<int, std::vector<stFAMILYCHESTINFO>>& GetFamilyChestMap() const { return m_mapFamilyChest; }
protected:
    /// Empty the tables of one family (called by Clear).
    void ClearRewardTables();
    void ClearEventTables();
    void ClearShopTables();
    void ClearStoryTables();
    void ClearClanTables();
    /// Rebuilds the step and code indexes from the mission items.
    void RebuildMissionIndexes();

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

    // Ranks, tiers and rewards.
    std::vector<_RANK_REWARD_INFO> m_vecRankReward;                     ///< list
    _PLAY_REWARD_INFO m_playReward[6]{};                                ///< fixed block
    std::vector<_ALLRANK_REWARD_INFO> m_vecAllRankRewardPro;            ///< graded list, best grade first
    std::vector<_ALLRANK_REWARD_INFO> m_vecAllRankReward;               ///< rank list, ascending ranks
    std::vector<_RANK_TIER_INFO> m_vecRankTier;                         ///< list
    std::vector<_SLEEPUSER_REWARD_INFO> m_vecSleepUserReward;           ///< list, emptied first
    _RETURN_RECOMMENDER_REWARD_INFO m_returnRecommenderReward{};        ///< fixed block
    std::vector<_NEWPLAYER_REWARD_INFO> m_vecNewPlayerReward;           ///< list
    _FIRST_LOGIN_REWARD_INFO m_firstLoginReward{};                      ///< fixed block
    std::map<int, std::vector<_OLD_VERSION_REWARD>> m_mapOldVersionReward; ///< grouped map by client kind
    std::vector<_REWARD_THREE_TIME_GAME> m_vecRewardThreeTimeGame;      ///< the active rows
    int32_t m_nRewardThreeTimeGameValue = 0;                            ///< held value of the first row with one
    std::map<int, _ALBUM_REWARD_INFO> m_mapAlbumReward;                 ///< keyed map, a repeat fails
    std::vector<_stGAME_REWARD_ADD_FOR_ALBUM> m_vecGameRewardAddForAlbum; ///< list
    std::vector<_INVITE_FRIEND_REWARD_INFO> m_vecInviteFriendReward;    ///< list, emptied first
    std::vector<DAILY_GOLD_REWARD> m_vecDailyGoldReward;                ///< list
    int64_t m_nDailyGoldTotalWeight = 0;                                ///< sum of the daily gold weights
    std::map<int, REWAR_GAMERESULT_BONUS_RATE> m_mapGameResultBonusRate; ///< replaced map
    std::map<int, _PK_WINNER_REWARD_INFO> m_mapPKWinnerReward;          ///< no loader fills it

    // Attendance, term events, cubes, free boxes, map events, achievement kinds.
    std::vector<_ATTEND_REWARD_INFO> m_vecAttendReward;                 ///< list in file order
    std::map<int, _ATTEND_REWARD_GROUP> m_mapAttendRewardGroup;         ///< the list grouped by group id
    std::map<int64_t, _MULTI_ATTEND_REWARD_INFO> m_mapMultiAttendReward; ///< keyed map, composite key
    std::map<int, std::map<int, _TERM_DAILY_EVENT_REWARD_ITEM_INFO>> m_mapTermDailyReward; ///< by event, then item
    std::multimap<int, _TERM_DAILY_REWARD_PROBABILITY_INFO> m_mapTermDailyRewardProbability; ///< multimap
    std::map<int, _CUBE_DATA_INFO> m_mapCubeData;                       ///< keyed map
    std::vector<_CUBE_TIME_INFO> m_vecCubeTime;                         ///< list in file order
    std::map<int, _CUBE_TIME_GROUP> m_mapCubeTimeGroup;                 ///< the list grouped by cube id
    std::vector<_CUBE_REWARD_INFO> m_vecCubeReward;                     ///< list in file order
    std::map<int64_t, _CUBE_REWARD_PER> m_mapCubeRewardPer;             ///< the list grouped by composite key
    std::multimap<int64_t, _REWARD_FREE_BOX_TABLE> m_mapRewardFreeBox;  ///< multimap, composite key
    std::map<int, _CUMLATIVE_LOGINTIME_TABLE> m_mapCumlativeLoginTime;  ///< replaced map
    std::multimap<int, MAP_EVENT_INFO> m_mapMapEvent;                   ///< multimap by map kind
    std::vector<ACHIEVEMENT_INFO> m_vecAchievementKind;                 ///< list

    // Shop, packages, growth items, mileage, tickets, buffs.
    std::map<int, std::vector<_BANNER_PRICE_INFO>> m_mapBannerPrice;    ///< grouped map
    std::map<int, _BANNER_STORE_INFO> m_mapBannerStore;                 ///< keyed map
    std::map<int, std::vector<_BANNER_RATE_INFO>> m_mapBannerRate;      ///< grouped map
    std::map<int, RebuyProductInfo> m_mapRebuyProduct;                  ///< replaced map
    std::map<int, _First_Buy_Data> m_mapFirstBuy;                       ///< replaced map
    std::map<int, PACKAGE_ITEM> m_mapPackageItem;                       ///< replaced map
    std::map<int, GROWTH_ITEM_BASE> m_mapGrowthItemBase;                ///< replaced map
    std::map<int, std::map<int, GROWTH_ITEM_LEVEL_INFO>> m_mapGrowthItemLevel; ///< by item, then level
    std::map<int, _MILEAGEITEM> m_mapMileageItem;                       ///< replaced map
    std::map<int, stRANKINGPACKAGE> m_mapRankingPackage;                ///< replaced map keyed by +12
    std::map<int64_t, _TICKET_GROW_DATA> m_mapTicketGrow;               ///< keyed map, composite key
    std::map<int, _BUFF_ABILITY_INDEX> m_mapBuffAbilityIndex;           ///< map, emptied first
    std::map<int, _BUFF_SYSTEM_DATA_INFO> m_mapBuffSystemData;          ///< replaced map

    // Story mode.
    std::map<int, STORY_MODE_BASEINFO> m_mapStoryModeBase;              ///< keyed map
    std::map<int, STORY_MODE_REWARD> m_mapStoryModeReward;              ///< keyed map, held layout
    std::map<int, STORY_MODE_EP_REWARD> m_mapStoryModeEpReward;         ///< keyed map
    std::map<int, STORY_MODE_BOX_PROBABILITY> m_mapStoryModeBox;        ///< grouped by box id with the sums
    std::map<int, STORYMODE_CHARGENUMBER> m_mapStoryModeChargeNumber;   ///< keyed map
    std::map<int, std::vector<SPECIALSTAGE_ENTRYTEMS>> m_mapSpecialStageEntryTerms; ///< grouped map
    std::map<int, std::map<int, std::map<int, READYACTION_MATCHINFO>>> m_mapReadyActionMatch; ///< three keys
    std::map<int, READACTION_MAPINFO> m_mapReadyActionMap;              ///< replaced map
    std::map<int, READYACTION_TABLE> m_mapAiReadyAction;                ///< computer players' actions by control id
    std::map<int, READYACTION_TABLE> m_mapUserReadyAction;              ///< auto-played players' actions by control id
    _AI_SP_POINT m_aiSpPoint{};                                         ///< fixed block

    // Clans, missions, collections, tutorials.
    int32_t m_nFamilyPermit[4] = {0, 0, 0, 0};                          ///< permission mask by grade
    std::map<int, stFAMILY_JOIN_LIMITED_GRADE> m_mapFamilyJoinGrade;    ///< replaced map
    std::vector<stFAMILY_REQUEST_ITEM_LIST> m_vecFamilyRequestItem;     ///< list
    std::map<int64_t, stFAMILY_REQUEST_ITEM_COUNT> m_mapFamilyRequestCount; ///< replaced map, composite key
    std::map<int64_t, stFAMILY_DONATE_ONETIME_ITEM> m_mapFamilyDonateOnetime; ///< replaced map, composite key
    std::vector<stFAMILY_DAILY_DONATE_LIMIT> m_vecFamilyDailyDonateLimit; ///< list
    std::map<int, FAMILY_FURNITURE_INFO> m_mapFamilyFurniture;          ///< replaced map
    std::map<int, std::vector<stFAMILYCHESTINFO>> m_mapFamilyChest;     ///< grouped map
    std::vector<stGETCHESTKEY> m_vecChestKey;                           ///< list
    stFAMILY_RANK_REWARD m_familyRankReward[18]{};                      ///< fixed block
    std::vector<stFAMILY_MISSION_LEVEL> m_vecFamilyMissionLevel;        ///< list, ascending thresholds
    std::map<int64_t, stFAMILY_MISSION_REWARD> m_mapFamilyMissionReward; ///< replaced map, composite key
    std::vector<stFAMILY_MISSION_MEMBER_POINT> m_vecFamilyMissionMemberPoint; ///< list, ascending thresholds
    std::map<int, _MISSION> m_mapMission;                               ///< replaced map
    std::map<int64_t, _MISSION_ITEM> m_mapMissionItem;                  ///< replaced map, composite key
    std::map<int, _MISSION_REWARD> m_mapMissionReward;                  ///< replaced map
    MissionItemIndex m_mapMissionStep;                                  ///< items by code x 100 + step
    MissionItemIndex m_mapMissionCode;                                  ///< items by code
    std::map<int, _CHARACTER_COLLECTION_DATA> m_mapCharacterCollection; ///< replaced map
    std::vector<stCHARACTER_COLLECTION_EQUIP> m_vecCharacterCollectionEquip; ///< list, ascending thresholds
    std::map<int, NEW_COLLECTION_INFO> m_mapNewCollection;              ///< replaced map (missing file: success)
    std::map<int, TutorialRewardInfo> m_mapTutorial;                    ///< keyed map, a repeat fails
};

/// Among the rows of kind 1..6 and tier 1..3 whose lowest score the score reaches, the row of the smallest kind,
/// then the smallest tier (the earliest on a full tie); null when none.
const _RANK_TIER_INFO* GetRankTierInfoByScore(const std::vector<_RANK_TIER_INFO>& rows, int64_t score);
