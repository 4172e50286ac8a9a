// @file The client's item tables: the shared content tables plus dice abilities, random boxes and cubes that
// event files can replace, and the lookups of the item, shop, clan and collection screens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ClientItemRecords.h"
#include "data/cBlockData.h"
#include "data/cFullData_struct.h"
#include "data/cFullData_vector.h"
#include "rules/TarnelItemManager.h"


/// The dice table entry of one dice item: its enchant row and its ability data (event-replaceable, owned).
struct stDiceData {
    _DICE_ENCHANT_INFO enchantInfo{};                              ///< the enchant row
    std::unique_ptr<cFullData_struct<_DICE_ABILITY>> abilityData;  ///< the ability data of the row's file
    /// The ability data, or null before it is made.
    cFullData_struct<_DICE_ABILITY>* getAbilityData() const { return abilityData.get(); }
};

/// The item tables of the client (created and reloaded by the table holder cDataFileManager).
///
/// Beyond the shared content tables it holds, as event-replaceable data objects (they register with the
/// registry cDataManager under their table names):
/// - the dice table: one entry per dice of "Data/DiceEnchantInfo.dat" with the ability data of its
///   "Data/DiceAbility_<abilityFileId>.dat";
/// - one random-box table per box index ("Data/RandomBoxProbability_<index>.dat");
/// - the cube table "Data/CubeData.dat" (merged by cube id), its growth times "Data/CubeTime.dat" and
///   rewards "Data/CubeReward.dat".
///
/// What always holds: lookups never change a table; a pointer handed out stays valid until the next
/// `Clear` or `load`.
///
/// --- Points of attention ---
/// - `Clear` (hiding the shared tables' `Clear`) also drops the dice, random-box and cube objects; the cube
///   objects are made anew, so an event file loaded into the old ones is no longer shown.
/// - The random-box tables of the shared tables (`LoadRandomBoxProbability`) are not filled by `load`: the
///   client reads its boxes through `GetRandomBoxProbabilityInfoMap`.
/// - `GetCubeDataInfo` answers an all-zero row for an unknown cube (never null).
/// - Main thread only.
class cTarnelItemManager : public TarnelItemManager {
public:
    using DiceTable = std::map<int, stDiceData>;
    using RandomBoxTable = std::map<int, std::unique_ptr<cFullData_vector<_RANDOM_BOX_INFO>>>;

    cTarnelItemManager();
    ~cTarnelItemManager() override;

    /// Empties every table, the shared ones and the client's own.
    void Clear();
    /// The tutorial rows by tutorial id.
    const std::map<int, TutorialRewardInfo>& GetTutorialMap() const { return m_mapTutorial; }
    /// The item table load: the shared load sequence with the client's dice, random-box and cube tables;
    /// every failed reported step goes to the table holder's load-error report.
    void load();

    /// Rebuilds the dice table from "Data/DiceEnchantInfo.dat" (the first row of a dice id wins). True.
    bool loadDiceDatas();
    /// Rebuilds the random-box tables for the box indexes 0 to GetMaxRandomBoxProbabilityIndex() - 1.
    void loadRandomBoxDatas();
    void clearDiceDatas();
    void clearRandomBoxDatas();

    // ---- Cubes ----

    /// The merged cube table (cube id to row).
    const std::map<int, stCubeData>& GetCubeMap() const;
    /// The cube row of an id; an all-zero row (not stored) for an unknown id.
    const stCubeData* GetCubeDataInfo(int id) const;
    const std::vector<_CUBE_TIME_INFO>& GetCubeTimeVector() const;
    /// The first growth row whose key (the int32 at 0) equals index, else null.
    const _CUBE_TIME_INFO* GetCubeTimeInfo(int index) const;
    /// The first growth row whose cube id (the int32 at 4) equals id, else null.
    const _CUBE_TIME_INFO* GetCubeTimeInfoByCubeID(int id) const;
    /// Appends every reward row of the cube id, in table order.
    void GetCubeRewardInfo(int id, std::vector<_CUBE_REWARD_INFO>& out) const;

    // ---- Random boxes and dice ----

    const RandomBoxTable& GetRandomBoxProbabilityInfoMap() const { return m_randomBoxes; }
    const DiceTable& GetDiceTable() const { return m_dice; }
    /// The enchant price or resell price at level 0 to 8 of a dice in the dice table; -1 otherwise.
    int GetDiceEnchantPrice(int itemId, int level) const;
    int GetDiceEnchantResellPrice(int itemId, int level) const;
    /// The resell rates of a dice in the dice table; -1 otherwise.
    int GetDiceResellPriceRate(int itemId) const;
    int GetDiceResellPriceRateUpgrade(int itemId) const;
    /// The enchant row of a dice item (an item of type 3 in the dice table), else null.
    const _DICE_ENCHANT_INFO* GetDiceEnchantInfo(int itemId) const;
    /// Copies the 13 abilities of level 0 to 9 of a dice item from its current ability data; false (out
    /// untouched) otherwise.
    bool GetDiceAbilityInfo(int itemId, int level, int32_t* out) const;
    bool GetDiceMaxAbilityInfo(int itemId, int32_t* out) const { return GetDiceAbilityInfo(itemId, 9, out); }

    // ---- Cards and items ----

    const CARDPACK_FIX_INFO* GetCardpackFixInfo(int packId) const;
    const std::vector<CHARACTERCARD_FIX_LIST>* GetCharacterCardFixListVector(int groupId) const;
    /// The item catalogue (item id to row), walked in id order.
    /// The first item (ascending id) whose second store product id (text at 380) equals productId, else null.
    const _ITEM_INFO* GetItemInfoByAppleProductID(const std::string& productId) const;

    // ---- Lookups over the shared reward, event, shop, story and clan tables ----

    /// The first three-games reward row whose first value (the step) equals step, else null.
    const _REWARD_THREE_TIME_GAME* GetRewardThreeTimeGame(int step) const;
    /// The three-games reward row of a play count: null without rows, the first row for a count below 1,
    /// else the row at count modulo the row count.
    const _REWARD_THREE_TIME_GAME* GetPlayBonusReward(int count) const;
    /// The number of the six card ids above 0 of a character collection; 0 when absent.
    int getMaxCharacterCollectionCount(int collectionId) const;
    /// The character collections of the item tables, by collection id.
    /// The first collection (ascending id) listing the card in one of its six slots; -1 for a card id of
    /// 0 or below or when none does.
    int getIncludeIndexInCollectionList(int cardItemId) const;
    /// Over the map-event rows of an index (the int32 at 4) in table order, a row counts when its rate (at
    /// 16) is above 0 and its map kind (at 12) is 0 to 8: the result grows by one whenever a counting row's
    /// map kind differs from the previous counting row's, and the row sets flags[map kind] when teamFlag is
    /// -1 or its team flag (at 8) is 0 or teamFlag. `flags` (nine, cleared by the caller) may be null.
    int GetMapEventinfobyMapKind(int index, int teamFlag, bool flags[9]) const;
    /// The first row of a banner price group whose step (the int32 at 4) equals step, else null.
    const _BANNER_PRICE_INFO* GetBannerPriceInfo(int group, int step) const;
    /// The sum of the prices (the int32 at 12) of the group's rows whose step is at least step; 0 when absent.
    int GetBannerPriceSumPrice(int group, int step) const;
    /// The number of rows of a banner price group; 0 when absent.
    int GetBannerPriceCountInGroup(int group) const;
    /// The entry-term row at the index of a special stage; null for a stage below 1, an absent stage or an
    /// index outside its rows.
    const SPECIALSTAGE_ENTRYTEMS* GetEntryTermsInfo(int stage, int index) const;
    /// The number of entry-term rows of a special stage; 0 when absent.
    int GetEntryTermsCount(int stage) const;
    /// The exchange collections (id to row).
    /// The clan request rows, in table order, of a request type (the int32 at 4) and group (at 0) that the
    /// grade (at 8, at least `grade`), tier (at 12: -1 any, else at least `tier` at the same grade) and day
    /// (a weekday hides a weekend row, at 20 = 2, unless it is always shown, at 24 = 1) allow, and whose item
    /// (at 16) the user owns: a card of the item for request type 2, an accessory of the skill id for request
    /// type 1; other request types list nothing.
    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> GetClanRequestObjectList(int requestType, int groupId, int grade,
                                                                            int tier, bool weekend) const;

private:
    class LoadSteps;

    /// Makes the three cube objects anew (unregistered, empty).
    void ResetCubeDatas();

    DiceTable m_dice;                                            ///< dice id to enchant row and ability data
    std::unique_ptr<cBlockData<int, stCubeData>> m_cubeData;     ///< "Data/CubeData.dat"
    std::unique_ptr<cFullData_vector<_CUBE_TIME_INFO>> m_cubeTime;    ///< "Data/CubeTime.dat"
    RandomBoxTable m_randomBoxes;                                ///< box index to its table
    std::unique_ptr<cFullData_vector<_CUBE_REWARD_INFO>> m_cubeReward; ///< "Data/CubeReward.dat"
};
