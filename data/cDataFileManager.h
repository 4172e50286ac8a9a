// @file The holder of every client data table: the catalogue under "Data/", its load sequence and lookups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cBlockData.h"
#include "data/TutorialRewardInfo.h"
#include "data/cFullData_vector.h"
#include "rules/RgnTableRecords.h"

class GlobalDataManager;
class RecommendItemManager;
class cSkillManager;
class cTarnelItemManager;
struct NEW_COLLECTION_INFO;

/// The holder of the client data tables (cSingleton<cDataFileManager>; start-up stores it in gDataFileMan).
///
/// `loadDataFiles` empties every table and reloads, in a fixed order, the item tables (cTarnelItemManager),
/// the skill tables (cSkillManager), the balance options (GlobalDataManager) and the client catalogue
/// (`loadClientExclusiveData`, about a hundred files). The four managers are made by the first
/// `clearData` and keep their addresses until the holder is destroyed, so callers may keep them.
///
/// What always holds: after a load every table holds exactly what the current files gave; lookups never
/// load, change or report; a pointer handed out stays valid until the next `clearData` / `loadDataFiles`
/// (block rows: until `LoadRgnInfoClient` loads another map kind).
///
/// Table rules (every `Load*` answers false for a null or empty path, a path the holder refuses, a missing
/// file or a failed size check, and true otherwise):
/// - size check none: a trailing partial record is ignored; multiple: a size that is not a whole number of
///   records loads nothing (0 bytes: true); minimum: as multiple, and at least one record;
/// - a map keeps the first record of a key and goes on; a multimap keeps every record in file order;
///   vectors and lists append in file order; a loader empties its table only where it says so.
///
/// --- Points of attention ---
/// - Scripts may call the loaders with paths of their own: only relative paths under "Data/" without "..",
///   '\\' or ':' are read (others are refused and logged).
/// - A failed table of the load sequence is reported (`ReportLoadError`) and the sequence goes on.
/// - The public members are the tables the script binding reads by name; only the loaders write them.
/// - Main thread only.
class cDataFileManager : public cSingleton<cDataFileManager> {
public:
    static constexpr int kClientOptionCount = 85;      ///< client options 0 to 84
    static constexpr int kCostumePointCount = 13;      ///< costume-point modifiers 0 to 12
    static constexpr int kIconKindCount = 6;           ///< icon kinds 0 to 5
    static constexpr int kFortuneDeckCount = 9;        ///< chance-card decks 0 to 8
    static constexpr int kTurnStateTipGroupCount = 7;  ///< tip groups 0 to 6

    cDataFileManager();
    ~cDataFileManager() override;
    cDataFileManager(const cDataFileManager&) = delete;
    cDataFileManager& operator=(const cDataFileManager&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual cTarnelItemManager* getTarnelItem() const { return m_pTarnelItemMgr.get(); }
    /// Takes ownership; the earlier manager is deleted.
    virtual void setTarnelItem(cTarnelItemManager* manager);
    virtual cSkillManager* getSkillItem() const { return m_pSkillMgr.get(); }
    /// Takes ownership; the earlier manager is deleted.
    virtual void setSkillItem(cSkillManager* manager);
    virtual GlobalDataManager* getGlobalData() const { return m_pGlobalDataMgr.get(); }
    /// Takes ownership; the earlier manager is deleted.
    virtual void setGlobalData(GlobalDataManager* manager);
    virtual std::vector<_TOTALGUIDEMAININFO> getTotalGuideMainInfo() const { return m_vecTotalGuideMainInfo; }
    virtual void setTotalGuideMainInfo(std::vector<_TOTALGUIDEMAININFO> rows) { m_vecTotalGuideMainInfo = rows; }
    virtual std::vector<_GUIDEMAININFO> getGuideMainInfo() const { return m_vecGuideMainInfo; }
    virtual void setGuideMainInfo(std::vector<_GUIDEMAININFO> rows) { m_vecGuideMainInfo = rows; }
    virtual std::vector<_GUIDESUBINFO> getGuideSubInfo() const { return m_vecGuideSubInfo; }
    virtual void setGuideSubInfo(std::vector<_GUIDESUBINFO> rows) { m_vecGuideSubInfo = rows; }
    virtual std::vector<_GUIDEQUESTIONINFO> getGuideQuestionInfo() const { return m_vecGuideQuestionInfo; }
    virtual void setGuideQuestionInfo(std::vector<_GUIDEQUESTIONINFO> rows) { m_vecGuideQuestionInfo = rows; }
    virtual std::vector<_GUIDECONTENTINFO> getGuideContentInfo() const { return m_vecGuideContentInfo; }
    virtual void setGuideContentInfo(std::vector<_GUIDECONTENTINFO> rows) { m_vecGuideContentInfo = rows; }
    virtual std::vector<_GUIDEENHANCEINFO> getGuideEnhanceInfo() const { return m_vecGuideEnhanceInfo; }
    virtual void setGuideEnhanceInfo(std::vector<_GUIDEENHANCEINFO> rows) { m_vecGuideEnhanceInfo = rows; }
    virtual std::vector<_GUIDEINGAMEINFO> getGuideInGameInfo() const { return m_vecGuideInGameInfo; }
    virtual void setGuideInGameInfo(std::vector<_GUIDEINGAMEINFO> rows) { m_vecGuideInGameInfo = rows; }
    virtual std::vector<_PUZZLEGUIDEMAININFO> getGuidePuzzleMainInfo() const { return m_vecGuidePuzzleMainInfo; }
    virtual void setGuidePuzzleMainInfo(std::vector<_PUZZLEGUIDEMAININFO> rows) { m_vecGuidePuzzleMainInfo = rows; }
    virtual std::vector<_GUIDECONTENTINFO> getGuidePuzzleContentInfo() const { return m_vecGuidePuzzleContentInfo; }
    virtual void setGuidePuzzleContentInfo(std::vector<_GUIDECONTENTINFO> rows) { m_vecGuidePuzzleContentInfo = rows; }
    virtual std::vector<_PUZZLEGUIDE_PIECEINFO> getGuidePuzzlePieceInfo() const { return m_vecGuidePuzzlePieceInfo; }
    virtual void setGuidePuzzlePieceInfo(std::vector<_PUZZLEGUIDE_PIECEINFO> rows) { m_vecGuidePuzzlePieceInfo = rows; }
    virtual std::map<int, _NPC_Status> getMapNpcStatus() const { return m_mapNpcStatus; }
    virtual void setMapNpcStatus(std::map<int, _NPC_Status> rows) { m_mapNpcStatus = rows; }
    virtual std::map<int, _NPC_MentString> getMapNpcMents() const { return m_mapNpcMents; }
    virtual void setMapNpcMents(std::map<int, _NPC_MentString> rows) { m_mapNpcMents = rows; }

    // ---- Loading ----

    /// The full reload: clearData, the item tables, the skill tables, the balance options, the catalogue.
    /// Always true.
    bool loadDataFiles();
    /// Empties every table and fixed array, frees the owned copies, forgets the block table, and empties
    /// (or, the first time, makes) the four managers.
    void clearData();
    /// The item tables' load; false only without the manager.
    bool loadTarnelItem();
    /// The skill tables' load; false only without the manager.
    bool loadSkillItem();
    /// The balance options from "Data/Option.dat", "Data/SeedCfg.dat" and "Data/Option_Group.dat"; the
    /// failing path is reported. False only without the manager.
    bool loadGlobalData();
    /// The client catalogue in its fixed order. Always true.
    bool loadClientExclusiveData();

    /// The load-error report of a failed table: the path goes to the core's formatter and to the log.
    static void ReportLoadError(const char* path);
    /// True for a relative path under "Data/" without "..", '\\' or ':'; a refused non-empty path is logged.
    static bool AcceptPath(const char* path);

    // ---- Loaders of the catalogue (one table each) ----

    bool LoadAiRewardInfo(const char* path);
    bool LoadCardDictionary(const char* path);
    bool LoadLuckyItemClientInfo(const char* path);
    bool LoadClientOptionData(const char* path);
    bool LoadCostumePointCalcData(const char* path);
    bool LoadCardPackSprData(const char* path);
    bool LoadCardPackCharAniData(const char* path);
    bool LoadLuckyItemGachaSpr(const char* path);
    bool LoadClientPushData(const char* path);
    bool LoadIconInfo(const char* path);
    bool LoadRepurchaseItemInfo(const char* path);
    bool LoadRepurchaseSkillItemInfo(const char* path);
    bool LoadLoadingImageData(const char* path);
    bool LoadLoadingTipData(const char* path);
    bool LoadEventBalloon(const char* path);
    bool LoadDiceEffectInfo(const char* path);
    bool LoadDiceBook(const char* path);
    bool LoadTotalGuideMainInfo(const char* path);
    bool LoadGuideMainInfo(const char* path);
    bool LoadGuideSubInfo(const char* path);
    bool LoadGuideQuestionInfo(const char* path);
    bool LoadGuideContentInfo(const char* path);
    bool LoadGuideEnhanceInfo(const char* path);
    bool LoadGuideInGameInfo(const char* path);
    bool LoadGuideMapInfo(const char* path);
    bool LoadGuideChestInfo(const char* path);
    bool LoadStoryModeAILevelInfo(const char* path);
    bool LoadStoryModeAIEquipInfo(const char* path);
    bool LoadStoryModeSubInfo(const char* path);
    bool LoadStoryModeAIOwnLandInfo(const char* path);
    bool LoadStoryModePCOwnLandInfo(const char* path);
    bool LoadStoryModeEventInfo(const char* path);
    bool LoadStoryModeDialogInfo(const char* path);
    bool LoadStoryModeMaskInfo(const char* path);
    bool LoadStoryModeRecommendInfo(const char* path);
    bool LoadStoryModeArrowRecom(const char* path);
    bool LoadStoryModeLoseTipText(const char* path);
    bool LoadStoryModeInfo(const char* path);
    bool LoadStoryModeChargeNumber(const char* path);
    bool LoadStoryModeVisibleReward(const char* path);
    bool LoadRegionInfo(const char* path);
    bool LoadServerInfo(const char* path);
    bool LoadLocaleInfo(const char* path);
    bool LoadLanguageInfo(const char* path);
    bool LoadCubeIndexRewardInfo(const char* path);
    bool LoadMissionDataInfo(const char* path);
    bool LoadCumulativeLoginTime(const char* path);
    bool LoadNpcStatus(const char* path);
    bool LoadNpcMents(const char* path);
    bool LoadIngameAlarm(const char* path);
    /// Nine deck files "<base>_m<deck>.dat"; a missing deck stays empty. True (false only for a bad base).
    bool LoadFortuneCardData(const char* base);
    bool LoadPackageItemData(const char* path);
    bool LoadPackageItemRewardData(const char* path);
    bool LoadPackageItemShowData(const char* path);
    bool LoadCommunityUrlData(const char* path);
    bool LoadEventFileNameData(const char* path);
    bool LoadTokenEffectData(const char* path);
    bool LoadMapInfoData(const char* path);
    /// Seven group files "<base><group>.dat"; missing files are skipped. True (false only for a bad base).
    bool LoadTurnStateTipData(const char* base);
    bool LoadInGameNoticeData(const char* path);
    bool LoadMenuListData(const char* path);
    bool LoadEventNoticeString(const char* path);
    bool LoadDialogueIcon(const char* path);
    bool LoadInGameGuidePopup(const char* path);
    bool LoadOptionButtonData(const char* path);
    bool LoadFloatingBanner(const char* path);
    bool LoadMultipleEffectData(const char* path);
    bool LoadRecommendGuideInfoData(const char* path);
    bool LoadRecommendUIInfoData(const char* path);
    bool LoadGameResultPopup(const char* path);
    bool LoadInventoryGuide(const char* path);
    bool LoadEscapeIslandPopupData(const char* path);
    bool LoadMapChangeData(const char* path);
    bool LoadSkillEffectBundleData(const char* path);
    bool LoadSkillEffectData(const char* path);
    bool LoadCharacterData(const char* path);
    bool LoadCharacterBoardResource(const char* path);
    bool LoadCharacterCardBackground(const char* path);
    bool LoadCharacterRankBoardResource(const char* path);
    bool LoadCharacterEpisodeInfo(const char* path);
    bool LoadIngamePlayGuideData(const char* path);
    bool LoadChannelRewardBalloon(const char* path);
    bool LoadTutorialImagePopupData(const char* path);
    bool LoadTutorialClientData(const char* path);
    bool LoadCardOpenEfectData(const char* path);
    bool LoadPlayerLvReward(const char* path);
    bool LoadStoreSort(const char* path);
    bool LoadFileNameChangeData(const char* path);
    bool LoadFamilyChestInfo(const char* path);
    bool LoadFamilyGetChestKeyData(const char* path);
    /// The first chest-key row with the team flag and win condition (the user count is not compared), or null.
    const _stFamilyGetChestKeyData* GetChestKey(int teamFlag, int winConditionType) const;
    /// The first chest-key row (file order) for that many clan members in the game; null when none.
    const _stFamilyGetChestKeyData* GetFamilyGetChestKeyDataByMemberCount(int userCount) const;
    bool LoadCharaterCollection(const char* path);

    // Outside the load sequence (scripts call them with files of their own).
    bool LoadVipPopupInfo(const char* path);
    bool LoadPuzzleMapData(const char* path);
    bool LoadPuzzlePCSData(const char* path);
    bool LoadGuidePuzzleMainInfo(const char* path);
    bool LoadGuidePuzzleContentInfo(const char* path);
    bool LoadGuidePuzzlePieceInfo(const char* path);
    /// Reads nothing; true.
    bool LoadTokenLevelSprInfo(const char* path);

    /// The block table of one board map, "Data/RgnInfoCL<mapKind>.dat": false for a negative map kind or a
    /// missing file (the held table stays); true without reading when that map kind is held.
    bool LoadRgnInfoClient(int mapKind);
    int getRgnInfoClientMapKind() const { return m_rgnInfoClientMapKind; }
    /// The block row of the held board, else null.
    const _RGNINFO_CLIENT* GetRgnInfoClient(int rgnNo) const;

    // ---- Item, card, dice and collection lookups ----

    /// The option of index 0 to 84; -1 outside.
    int64_t getClientOption(int index) const;
    /// Stores the option of index 0 to 84; nothing outside.
    void setClientOption(int64_t value, int index);
    /// The costume-point modifier of index 0 to 12; -1 outside.
    int getCostumePointModifier(int index) const;
    /// Copies the lucky-item client row into out; false when absent or out is null.
    bool GetLuckyItemClientInfo(int itemUID, stLUCKY_ITEM_CLIENT_INFO* out) const;
    /// Every lucky-item client row by item uid.
    const std::map<int, stLUCKY_ITEM_CLIENT_INFO>& GetLuckyItemClientInfoMap() const { return m_mapLuckyItemClientInfo; }
    const _LuckyItemGachaSpr* GetLuckyItemGatchaSpr(int skillStoreID) const;
    /// The first row of the index in icon kind 0 to 5, else null.
    const _IconInfo* GetIconInfo(int kind, int index) const;
    const DiceEffectInfo* findDiceEffectInfo(int itemInfoUID) const;
    const VipPopupInfo* findVipGuidePopupItems(int id) const;
    const std::map<int, _DiceBook>& getDiceBook() const { return m_mapDiceBook; }
    /// A copy of the episode row; all zero when absent.
    _stCharacterEpisodeInfo GetCharacterEpisodeInfo(int nIndex) const;
    const _stGetCardEffectData* GetCardOpenEffectData(int key) const;
    bool getRepurchaseItemInfo(int originalId, int& out) const;
    bool getOriginalItemInfo(int repurchaseId, int& out) const;
    bool getRepurchaseSkillItemInfo(int originalId, int& out) const;
    bool getOriginalSkillItemInfo(int repurchaseId, int& out) const;
    const _stProbabilityCount* GetProbAbilityCountCard(int nIndex) const;
    const _stGetItemCount* GetProbAbilityCountItem(int id) const;
    /// The exchange collection row of the item tables; null when absent or without item tables.
    const NEW_COLLECTION_INFO* getNewCollectionInfo(int id) const;
    /// The item tables' exchange collections; null without item tables.
    const std::map<int, NEW_COLLECTION_INFO>* getNewCollectionMap() const;
    const _stCharacterCollectionBase* GetCharacterColloectionData(int nGroupIndex) const;
    /// The number of character collection rows held.
    int GetCharacterColloectionMaxSize() const { return static_cast<int>(m_mapCharacterCollection.size()); }
    /// Always null.
    const void* findConWinModeEmblemInfo(int) const { return nullptr; }
    /// Always 0.
    int findMaxCpPoint() const { return 0; }

    /// The first row of the pack, else the first row of the table, else null.
    const _CardPackSpr* GetCardPackSpr(int cardPackIndex) const;
    /// The first row of the character type, else the first row of type 0, else null.
    const _CardPackCharAni* GetCardPackCharAni(int characterType) const;
    /// The first row of the normal book, then the special book, with that character type and grade.
    const _CardDictionary* getCardDictionary(int characterType, int gradeType) const;
    /// The first row of the normal book, then the special book, with that display order.
    const _CardDictionary* getCardDictionary(int displayOrder) const;
    const std::multimap<int, _CardDictionary>& GetNormalCardDictionary() const { return m_mapNormalCardDictionary; }
    const std::multimap<int, _CardDictionary>& GetSpecialCardDictionary() const { return m_mapSpecialCardDictionary; }
    /// A copy of the last character row (key order) of that character type; all zero when none.
    _CharacterData GetCharacterData(int characterType) const;
    const std::map<int, _CharacterData>& GetCharacterDataMap() const { return m_mapCharacterData; }
    /// The card-open effect row of an item: key 3000 (skill store) or 2000 (skill item) + skill grade, or
    /// 1000 + the card's character grade, or 0.
    const _stGetCardEffectData* GetCardOpenEffectDataByItemID(int itemId, bool fromSkillStore) const;
    /// (nOutput shl 32) or nGroupIndex of a group in the collection index; 0 when absent.
    int64_t GetCharacterColloectionKey(int nGroupIndex) const;
    bool IsCharacterColloectionSet(int nGroupIndex) const;
    /// The group of the smallest display order among active collections; -1 when none.
    int GetCharacterColloectionFirstIndex() const;
    /// The next (1) or previous (-1) active collection in display order, the group itself for any other
    /// direction; -1 when absent or past an end.
    int GetCharacterColloectionIndex(int direction, int nGroupIndex) const;

    // ---- Shop, package and gacha lookups ----

    const _stPackageItem* getPackageItem(int id) const;
    /// The growth packages of the table, by id.
    const std::map<int, _stPackageItem>& GetPackageItemMap() const { return m_mapPackageItem; }
    const _stGrowPackageUIInfo* getGrowPackageUIInfo(int nStockID) const;
    /// The growth package UI rows by stock id.
    const std::map<int, _stGrowPackageUIInfo>& getMapGrowPackageItem() const { return m_mapGrowPackageUIInfo; }
    /// The package table (the same map as GetPackageItemMap).
    const std::map<int, _stPackageItem>& GetPackageItemList() const { return m_mapPackageItem; }
    /// Fills out with the package's rewards by step (the purchase reward at step 0; first of a step wins).
    void getPackageItemRewards(int id, std::map<int, _stPackageItemReward>& out) const;
    /// The sum of the granted amounts of the package's reward items (unknown items add nothing).
    int getTotalRewardedDiaCount(int id) const;
    /// The reward row of the package's step (steps from 1; the purchase reward has no row here), or null.
    const _stPackageItemReward* getPackageItemRewrad(int id, int step) const;
    void getPackageItemShows(int id, std::map<int, _stPackageItemShow>& out) const;
    /// Adds the visible banners keyed by sequence.
    void getGachaBanners(std::multimap<int, _stGachaBanner>& out) const;
    /// Adds the enabled items of a gacha type (type 8: of grade subId) keyed by their negated sort value.
    void getGachaItemsByType(std::multimap<int, _stGachaItem>& out, int type, int subId) const;
    const _stGachaItem* getGachaItemsByItemUID(int itemId) const;
    const _stGachaItem* getLuckyGachaItemByGrade(int grade) const;
    /// Copies the first first-buy row of the attendance kind; false when none.
    bool getFirstBuyByType(int kind, _stFirstBuy* out) const;
    const _TOKENEFFECT_DATA* getTokenEffect(int grade) const;
    /// The item ids of the room items of the selected seed: odd/even, withdraw booster, dice booster, 0.
    std::vector<int> getRoomItemInfoUID() const;

    // ---- Story mode lookups ----
    // A stage qualifies for a walk when its GameMode is the walk's story kind and the region allows its map
    // kind; walks visit stages in ascending index (backwards: descending) and answer 0 when nothing is found.

    int GetStoryModeFirstStageIndex(int kind) const;
    int GetStoryModeFirstEpisodeIndex(int kind) const;
    /// The qualifying stage after (before) `stage` within the episode (any episode below 1).
    int GetStoryModeNextStageIndex(int kind, int stage, int episode) const;
    int GetStoryModePrevStageIndex(int kind, int stage, int episode) const;
    /// The first other episode after (before) the episode's first qualifying stage.
    int GetStoryModeNextEpisodeIndex(int kind, int episode) const;
    int GetStoryModePrevEpisodeIndex(int kind, int episode) const;
    int GetStoryModeEpisodeStageCount(int kind, int episode) const;
    int GetStoryModeEpisodeFirstStageIndex(int kind, int episode) const;
    /// The largest qualifying stage of the episode met before a stage whose index / 1000 exceeds the episode.
    int GetStoryModeEpisodeLastStageIndex(int kind, int episode) const;
    /// The smallest qualifying stage above `stage`.
    int GetStoryModeBootCampNextStageIndex(int kind, int stage) const;
    /// The last stage of the first run of qualifying stages of the map kind.
    int GetStoryModeStageindexByMapKind(int kind, int mapKind) const;
    /// The last advice row of the type and map kind, else the last of map kind 0; a row whose text is "0"
    /// does not count. Null when neither.
    const _STORYMODE_RECOMMENDINFO* GetStoryModeRecommendInfo(int gkType, int mapKind) const;
    /// The smallest opening stage among the open special stages (kind 1, week and week group set, difficulty
    /// 1); 987654321 when none. The argument is not used.
    int GetOpenStorySpecialMode(int) const;
    /// The last cleared stage of the opening stage's episode reaches the opening stage.
    bool IsOpenStorySpecialMode(int) const;
    /// Some stage is cleared and the first special stage of the week whose group the special-stage manager
    /// knows has a charge row for the group's charge count.
    bool IsEnabletoPlaySpecialStage(int needWeek) const;
    const _STORYMODE_SUBINFO* GetStoryModeSubInfo(int stage) const;
    const _STORYMODE_AI_OWNLANDINFO* GetStoryModeAIOwnLandInfo(int id) const;
    const _STORYMODE_AI_OWNLANDINFO* GetStoryModePCOwnLandInfo(int id) const;
    using StoryEventRange = std::pair<std::multimap<int, _STORYMODE_EVENTINFO>::const_iterator,
                                      std::multimap<int, _STORYMODE_EVENTINFO>::const_iterator>;
    /// The id's event rows in file order (an empty range when none).
    StoryEventRange GetStoryModeEventInfo(int id) const;
    const _STORYMODE_DIALOGINFO* GetStoryModeDialogInfo(int id) const;
    const _STORYMODE_MASKINFO* GetStoryModeMaskInfo(int id) const;
    const _STORYMODE_ARROWRECOM* GetStoryModeArrowRecom(int id) const;
    /// Id 0 is allowed; null below 0.
    const _STORYMODE_LOSETIPTEXT* GetStoryModeLoseTipText(int id) const;
    const _STORYMODE_MODEINFO* GetStorySpecialModeTypeInfo(int index) const;
    /// The first charge row whose nIndex is count + 1.
    const _STORYMODE_CHARGENUMBER* GetStorySpecialModeChargeNumber(int count) const;
    const _STORYMODE_VISIBLEREWARD* GetStorySpecialModeVisibleReward(int stage) const;
    /// Appends every special stage (index above 100000) in stage order.
    void GetStorySpecialModeSubInfo(std::vector<_STORYMODE_SUBINFO*>& out);

    // ---- Other lookups ----

    /// A copy of the event-file name row of a kind; all zero when absent.
    _stEventFileName getEventFileName(int eventNo) const;
    const std::vector<_CumulativeLoginTime>& GetCumulativeLoginTimeRewars() const { return m_vecCumulativeLoginTime; }
    /// Copies, in file order, of the rows whose rewardTimeMin is at most seconds / 60; none for negative seconds.
    std::vector<_CumulativeLoginTime> GetCumulativeLoginTimeRewardBy(int seconds) const;
    const PUZZLE_MAP_INFO* getPuzzleMapDataByIndex(int index) const;
    /// Copies of the piece rows of a puzzle map, in file order.
    std::vector<PUZZLE_PCS_INFO> getPuzzlePCSData(int mapIndex) const;
    /// The in-game alarm row of an id, or null.
    const _IngameAlarm* getIngameAlarm(int id) const;
    /// The row's balloon multi-scene; "" without a row.
    std::string getIngameAlarmMultiScene(int id) const;
    /// The row's message key of slot 0..8 (the map kind); "" without a row or outside 0..8.
    std::string getIngameAlarmMessage(int id, int slot) const;
    /// The effect bundle of a skill type, or null.
    const _SKILLEFFECT_BUNDLE* GetSkillEffectBundle(int skillType) const;
    /// The skill effect row of an effect id, or null.
    const _SKILLEFFECT_DATA* GetSkillEffectData(int id) const;
    /// The first story computer-player level row of `nIndex`; null for 0 or less or none.
    const STORYMODE_AI_LEVELINFO* GetStoryModeAIlevelInfo(int nIndex) const;
    /// The story computer-player equipment row of `id`; null below 1 or none.
    const STORYMODE_AI_EQUIPINFO* GetStoryModeAIEquipInfo(int id) const;
    /// Replace the alarm, effect-bundle, effect and story computer-player rows (the first row of a key wins);
    /// tests of the in-game and story code set rows this way instead of writing table files.
    void setIngameAlarmRows(const std::vector<_IngameAlarm>& rows);
    void setSkillEffectBundleRows(const std::vector<_SKILLEFFECT_BUNDLE>& rows);
    void setSkillEffectRows(const std::vector<_SKILLEFFECT_DATA>& rows);
    void setStoryModeAILevelRows(const std::vector<STORYMODE_AI_LEVELINFO>& rows) { m_vecStoryModeAILevelInfo = rows; }
    void setStoryModeAIEquipRows(const std::vector<STORYMODE_AI_EQUIPINFO>& rows);
    /// A copy of one row of the push id (a uniformly random one of the rows that share it); false when none.
    bool GetClientPush(int id, ClientPush& out) const;
    /// The whole id-to-row push table.
    const std::multimap<int, ClientPush>& getClientPush() const { return m_mapClientPush; }
    /// The item tables' tutorial row, or null (also without item tables).
    const TutorialRewardInfo* getTutorialInfo(int tutorialId) const;
    /// The remapped picture file: only when the file without every leading path up to "spr/" is
    /// "Store_Goods.q7spr" and a remap row has the scene as its scene name, that row's file name; otherwise
    /// the file as given.
    std::string GetFileNameChangeData(const std::string& file, const std::string& scene) const;
    /// The dialogue icon row of an id, or null.
    const DIALOGUE_ICON* GetGetDialogueIcon(int id) const;
    /// The region row of the code trimmed of spaces and in lower case, else of my player's nation in lower
    /// case, else null.
    const _RegionInfo* getRegionInfo(const std::string& code) const;
    /// The scene name of the first clan-emblem row of the part kind (1 mark, 2 background, 3 frame) and id; ""
    /// when none (the row's 30-byte field need not end in NUL, so a copy is answered).
    std::string GetFamilyEmblemMultiSceneName(int kind, int id) const;
    /// The level sprite rows in file order, and the pedestal tables in key order.
    const std::vector<TokenLevelSpriteInfo>& getTokenLevelSprInfo() const { return m_vecTokenLevelSprite; }
    const std::map<int, _CharacterRankBoardResource>& GetCharacterRankBoardResource() const {
        return m_mapCharacterRankBoard;
    }
    const std::map<int, _CharacterBoardResource>& GetCharacterBoardResource() const { return m_mapCharacterBoard; }
    /// The card background rows by character grade.
    const std::map<int, _CharacterCardBg>& GetCharacterCardBack() const { return m_mapCharacterCardBg; }
    /// The card background row of a character grade, or null.
    const _CharacterCardBg* getCharacterCardBg(int grade) const {
        auto found = m_mapCharacterCardBg.find(grade);
        return found == m_mapCharacterCardBg.end() ? nullptr : &found->second;
    }
    /// The community links of the current language, in table order.
    const std::vector<CCommunityInfo>& getCommunityInfoList() const { return m_vecCommunityInfo; }
    /// The number of floating banners held.
    int getFloatingBannerSize() const { return static_cast<int>(m_vecFloatBanner.size()); }
    /// The floating banners in table order (copies the manager owns).
    const std::vector<sFloatBanner*>& getFloatingBannerData() const { return m_vecFloatBanner; }
    const std::map<std::string, _RegionInfo>& getRegionInfoMap() const { return m_mapRegionInfo; }
    const std::map<int, DIALOGUE_ICON>& GetDialogueIconMap() const { return m_mapDialogueIcon; }
    /// The contents-open rows by level (several a level).
    const std::multimap<int, _stContentsOpenData>& GetContentsOpenData() const { return m_multimapContentsOpen; }
    const std::vector<STORE_SORT>& GetStoreSort() const { return m_vecStoreSort; }
    /// The language-with-country text of the current language's locale row; "" without a row.
    std::string getLanguageWithCountry() const;

    // ---- Clan lookups ----

    const stFAMILYCHESTINFO* GetFamilyChestInfoByLevel(int groupKey, int level) const;
    /// The chest row reached with that many keys: walking from the last row, the first of the kind whose key
    /// requirement is at most keys; null when none.
    const stFAMILYCHESTINFO* GetFamilyChestInfoByCount(int groupKey, int keys) const;
    /// The largest level of the kind's chest rows; 0 when none.
    int GetFamilyChestMaxLevel(int groupKey) const;
    const _stEmblemEffectResource* GetEmblemEffectResouceBy(int id) const;
    const std::vector<stFAMILY_EMBLEM_DATA>& GetFamilyEmblemData() const { return m_vecFamilyEmblem; }
    const std::vector<stFAMILY_EMBLEM_LIST_DATA>& GetFamilyEmblemListData() const { return m_vecFamilyEmblemList; }
    const std::vector<_stFAMILY_MOVE_AREA>& GetFamilyMoveArea() const { return m_vecFamilyMoveArea; }
    const std::vector<stFAMILY_MEMBERSHIP_CONTROL>& GetFamilyMembershipControl() const { return m_vecFamilyMembership; }

    // ---- Event, mission, banner and menu lookups ----

    const _EventBalloon* getEventBalloon(int eventKind) const;
    const std::map<int, EventNoticeString>& getEventNoticeStringMap() const { return m_mapEventNoticeString; }
    const EventNoticeString* getEventNoticeString(int eventKind) const;
    /// The mission row of an id; null also for id 0.
    const _MissionInfo* GetMissionInfo(int id) const;
    const std::map<int, DropDownMenu*>& GetMenuListData() const { return m_mapDropDownMenu; }
    const DropDownMenu* GetMenuListData(int id) const;
    /// The menu row exists and my level reaches its opening level.
    bool CheckUseMenuListData(int id) const;
    const stLevelRewardTableInfo* GetLevelRewardTableInfo(int level) const;
    /// The first content-opening row of the level, or null.
    const _stContentsOpenData* GetContentsOpenInfo(int level) const;
    /// Appends copies of the level's content-opening rows in file order.
    void GetContentsOpenEqualRange(int level, std::vector<_stContentsOpenData>& out) const;
    const _CubeIndexRewardInfo* getCubeIndexRewardInfo(int rewardIndex) const;
    const std::map<int, PUZZLE_MAP_INFO>& getPuzzleMapData() const { return m_mapPuzzleMap; }
    const sFloatBanner* getFloatingBannerDataByIndex(int eventNumber) const;
    const sFloatBanner* getFloatingBannerDataByType(int eventType, int linkType) const;
    /// Appends every banner of the event and link type in file order.
    void getFloatingBannerDataByType(int eventType, int linkType, std::vector<sFloatBanner*>& out) const;
    /// The banner of the event number when it is shown on this platform (osCheck bit 2) and my level lies in
    /// its level range; else null. The second argument is not used.
    const sFloatBanner* getFloatingBannerDataList(int eventNumber, int) const;
    /// Copies of the option-screen buttons in index order; action type 7 only where regional function 4 is on.
    std::vector<OPTION_BTNINFO> getOptionBtnData() const;

    // ---- Guide lookups ----

    /// Appends copies of the content (puzzle content) guide rows of the group in file order.
    void GetGuideContentInfo(int group, std::vector<_GUIDECONTENTINFO>& out) const;
    void GetGuidePuzzleContentInfo(int group, std::vector<_GUIDECONTENTINFO>& out) const;
    /// Appends copies of the chest guide rows of the ranking in file order.
    void getGuideChestInfo(int ranking, std::vector<_GuideChestInfo>& out) const;
    /// A copy of the inventory guide of item type 1, 2 or 3; empty for any other type.
    std::map<int, _INVENTORY_GUIDE> getInventoryGuide(int itemType) const;
    const _INGAME_PLAYGUIDE_DATA* GetIngamePlayGuideData(int seedType, int mapKind) const;
    const _RECOMMEND_UI_INFO* GetRecommendUIInfoData(int mainType, int subType) const;
    /// Appends copies of the channel's reward balloons (a null out does nothing).
    void GetChannelRewardBalloonData(int channel, std::vector<stCHANNEL_REWARD_BALLOON>* out) const;
    /// Appends the map kinds of the map guide in file order, skipping negative kinds and adjacent repeats.
    void GetGuideMapKind(std::vector<int>& out) const;
    /// Appends the map-guide rows of the main group: rows for every map always; unfiltered, every row; filtered,
    /// rows of an allowed map kind that, below group 1000, the channel guide of the current mode opens.
    void getGuideMapInfo(int mainGroup, int channel, bool filtered, std::list<_GuideMapInfo*>& out);
    /// The first beginner popup of the type for my level, the room's seed and map kind and the game mode.
    const INGAMEGUIDE_POPUPINFO* GetInGameGuidePopup(int type) const;
    /// The advisor row of the id when its map bit set holds the map kind (0 to 62), else null.
    const RECOMMEND_GUIDE_INFO* GetRecommendGuideInfoData(int id, int mapKind) const;

    // ---- In-game presentation lookups ----

    /// The card row of deck 0 to 8, else null.
    const _stFortuneCardData* GetFortuneCardData(int deck, int cardNum) const;
    /// Null above map kind 8.
    const _MAPINFO_DATA* GetMapInfoData(int mapKind) const;
    /// The tip row of group 0 to 6 and turn state 0 to 73, else null.
    const _TURNSTATE_TIPDATA* GetTurnStateTipDate(int group, int turnState) const;
    /// The in-game notice row of the id, else null.
    const _INGAME_NOTICE* GetInGameNoticeData(int id) const;
    /// The lowest level that sees the result sub-popup; 0 without a row.
    int GetGameResultPopup(int kind) const;
    const _ESCAPEISLANDPOPUP_INFO* GetEscapeIslandPopupInfoData(int mapKind) const;
    /// The effect row of a map event by its serial number, or null.
    const _stMapEventInfo_effect* GetMapEventInfoEffect(int serial) const;
    const std::list<LoadingImageInfo>& getLoadingImageInfoList() const { return m_listLoadingImageInfo; }
    /// The highest festival threshold the multiplier reaches; null below 2 or below every threshold.
    const _MULTIPLE_EFFECT_DATA* GetMultipleEffectData(int multiplier) const;
    /// The row of the popup and sub kind for the map kind, else the last such row for any map (0), else null.
    const _MAPCHANGE_DATA* GetMapChangeData(int mapKind, int popupKind, int subKind) const;
    /// The currency picture of the reward amount: the base picture of the reward kind plus "_<step>", step 1
    /// up to 5 by how many standard values the amount exceeds the base value. Nothing without a row.
    void GetMapEventInfoEffectCurrencyImg(std::string& out, int serial, int rewardKind, int amount) const;

    // ---- Region, server and language lookups ----

    const _ServerInfo* getServerInfo(const std::string& code) const;
    const _LocaleInfo* getLocaleInfo(const std::string& text) const;
    const _LanguageInfo* getLanguageInfo(const std::string& code) const;
    /// The server code of the first region (in country-code order) of the region code; "" when none.
    std::string getServerCode(const std::string& regionCode) const;

    // ---- Tutorial selection ----

    /// The item tables' tutorials by id; null without item tables.
    const std::map<int, TutorialRewardInfo>* getTutorialList() const;
    /// Copies the tutorial's client row into out when there is one (a null out does nothing).
    void GetTutorialClientData(int tutorialUID, stTUTORIAL_CLIENT_DATA* out) const;
    /// My level lies within the tutorial's bounds (a negative bound is none); false for null.
    bool CheckTutorialLevelCheck(const TutorialRewardInfo* info) const;
    /// The client row's active kind allows the tutorial now; false for null.
    bool CheckTutorialActiveCheck(const TutorialRewardInfo* info) const;
    /// Appends, in id order, the tutorials of the kind that may start now in the place (kinds 16 to 18: the
    /// current scene's place when 0 or below); kind 18 sorted by its order value, then id.
    void getTutorialListWithType(int kind, std::vector<const TutorialRewardInfo*>& out, int place) const;
    /// Appends the tutorials of the kind with only the place and prerequisite conditions (kind 16).
    void getTutorialListWithTypeAll(int kind, std::vector<const TutorialRewardInfo*>& out) const;
    const TutorialRewardInfo* getFirstTutorialInfoWithType(int kind, int place) const;
    /// Appends copies of the image-popup pages of the id in file order (a null out does nothing).
    void GetTutorialImagePopupData(int id, std::vector<stTUTORIAL_IMAGE_POPUP_DATA>* out) const;
    /// The place of the current scene for the out-game tutorials.
    static int TutorialPlaceOfCurrentScene();

    // ---- Tables read by scripts through the binding ----

    std::vector<_AI_REWARD_INFO> m_vcAiReward;
    std::multimap<int, _CardDictionary> m_mapNormalCardDictionary;
    std::map<int, stLUCKY_ITEM_CLIENT_INFO> m_mapLuckyItemClientInfo;
    std::multimap<int, _CardDictionary> m_mapSpecialCardDictionary;
    std::multimap<int, _CardPackSpr> m_mapCardPackSpr;
    std::multimap<int, _CardPackCharAni> m_mapCardPackCharAni;
    std::multimap<int, _LuckyItemGachaSpr> m_mapLuckyItemGachaSpr;
    std::map<int, DiceEffectInfo> m_mapDiceEffInfo;
    std::map<int, _DiceBook> m_mapDiceBook;
    std::map<int, VipPopupInfo> m_mapVipGuidePopupItems;
    std::multimap<int, _ClientPush> m_mapClientPush;
    std::list<LoadingImageInfo> m_listLoadingImageInfo;
    std::map<int, _EventBalloon> m_mapEventBalloon;
    std::map<int, _MissionInfo> m_mapMissionInfo;
    std::vector<_CumulativeLoginTime> m_vecCumulativeLoginTime;
    std::map<int, DropDownMenu*> m_mapDropDownMenu;  ///< owned copies
    RecommendItemManager* m_pRecommendItemMgr = nullptr;  ///< owned
    std::map<int, int> m_mapOriToRebuyInItem;
    std::map<int, int> m_mapRebuyToOriInItem;
    std::map<int, int> m_mapOriToRebuyInSkillItem;
    std::map<int, int> m_mapRebuyToOriInSkillItem;
    std::vector<_STORYMODE_AI_LEVELINFO> m_vecStoryModeAILevelInfo;
    std::map<int, _STORYMODE_AI_EQUIPINFO> m_mapStoryModeAIEquipInfo;
    std::map<int, _STORYMODE_SUBINFO> m_mapStoryModeSubInfo;
    std::map<int, _STORYMODE_AI_OWNLANDINFO> m_mapStoryModeAIOwnLandInfo;
    std::map<int, _STORYMODE_AI_OWNLANDINFO> m_mapStoryModePCOwnLandInfo;
    std::multimap<int, _STORYMODE_EVENTINFO> m_multimapStoryModeEventInfo;
    std::map<int, _STORYMODE_DIALOGINFO> m_mapStoryModeDialogInfo;
    std::map<int, _STORYMODE_MASKINFO> m_mapStoryModeMaskInfo;
    std::vector<_STORYMODE_RECOMMENDINFO> m_vecStoryModeRecommendInfo;
    std::map<int, _STORYMODE_ARROWRECOM> m_mapStoryModeArrowRecom;
    std::map<int, _STORYMODE_LOSETIPTEXT> m_mapStoryModeLoseTipText;
    std::map<int, _STORYMODE_MODEINFO> m_mapStoryModeInfo;
    std::vector<_STORYMODE_CHARGENUMBER> m_vecStoryModeChargeNumber;
    std::map<int, _STORYMODE_VISIBLEREWARD> m_mapStoryModeVisibleReward;
    std::map<std::string, _RegionInfo> m_mapRegionInfo;
    std::map<std::string, _ServerInfo> m_mapServerInfo;
    std::map<std::string, _LocaleInfo> m_mapLocaleInfo;
    std::map<std::string, _LanguageInfo> m_mapLanguageInfo;
    std::vector<INGAMEGUIDE_POPUPINFO> m_InGameGuidePopup;
    std::map<int, _CubeIndexRewardInfo> m_mapCubeIndexRewardInfo;
    std::map<int, _IngameAlarm> m_mapIngameAlarm;
    std::vector<CCommunityInfo> m_vecCommunityInfo;
    int64_t m_ClientOption[kClientOptionCount];
    int32_t m_CPCalcurator[kCostumePointCount];
    std::multimap<int, _IconInfo> m_mapIconInfo[kIconKindCount];
    std::map<int, _stFortuneCardData> m_mapFortuneCardData[kFortuneDeckCount];

protected:
    /// Frees the owned copies of the drop-down menus, floating banners and clan chests.
    void FreeOwnedCopies();
    /// The kind-specific conditions of a tutorial (steps of getTutorialListWithType); `all` keeps only the
    /// prerequisite, level and place conditions of kind 16.
    bool TutorialKindConditionsPass(const TutorialRewardInfo& info, int kind, int place, bool all) const;
    /// The story stage counts for a walk of the story kind.
    bool StoryStageQualifies(const _STORYMODE_SUBINFO& row, int kind) const;
    /// The item tables' base record of a stage; null for 0 or below or without item tables.
    const STORY_MODE_BASEINFO* StoryBaseInfo(int stage) const;
    /// The collection row under a 64-bit collection key, or null.
    const _stCharacterCollectionBase* CollectionByKey(int64_t key) const;

    std::unique_ptr<cTarnelItemManager> m_pTarnelItemMgr; ///< item tables
    std::unique_ptr<cSkillManager> m_pSkillMgr;           ///< skill tables
    std::unique_ptr<GlobalDataManager> m_pGlobalDataMgr;  ///< balance options

    std::vector<_TOTALGUIDEMAININFO> m_vecTotalGuideMainInfo;
    std::vector<_GUIDEMAININFO> m_vecGuideMainInfo;
    std::vector<_GUIDESUBINFO> m_vecGuideSubInfo;
    std::vector<_GUIDEQUESTIONINFO> m_vecGuideQuestionInfo;
    std::vector<_GUIDECONTENTINFO> m_vecGuideContentInfo;
    std::vector<_GUIDEENHANCEINFO> m_vecGuideEnhanceInfo;
    std::vector<_GUIDEINGAMEINFO> m_vecGuideInGameInfo;
    std::vector<_PUZZLEGUIDEMAININFO> m_vecGuidePuzzleMainInfo;
    std::vector<_GUIDECONTENTINFO> m_vecGuidePuzzleContentInfo;
    std::vector<_PUZZLEGUIDE_PIECEINFO> m_vecGuidePuzzlePieceInfo;
    std::vector<_GuideMapInfo> m_vecGuideMapInfo;
    std::vector<_GuideChestInfo> m_vecGuideChestInfo;
    std::map<int, _NPC_Status> m_mapNpcStatus;
    std::map<int, _NPC_MentString> m_mapNpcMents;
    std::map<int, _stPackageItem> m_mapPackageItem;
    std::multimap<int, _stPackageItemReward> m_multimapPackageItemReward;
    std::multimap<int, _stPackageItemShow> m_multimapPackageItemShow;
    std::map<int, _stEventFileName> m_mapEventFileName;
    std::vector<_TOKENEFFECT_DATA> m_vecTokenEffect;
    std::map<int, _MAPINFO_DATA> m_mapMapInfo;
    std::map<int, _TURNSTATE_TIPDATA> m_mapTurnStateTip[kTurnStateTipGroupCount];
    std::map<int, _INGAME_NOTICE> m_mapInGameNotice;
    std::map<int, EventNoticeString> m_mapEventNoticeString;
    std::map<int, DIALOGUE_ICON> m_mapDialogueIcon;
    std::vector<sFloatBanner*> m_vecFloatBanner;  ///< owned copies
    std::map<int, OPTION_BTNINFO> m_mapOptionButton;
    std::map<int, _MULTIPLE_EFFECT_DATA> m_mapMultipleEffect;
    std::map<int, RECOMMEND_GUIDE_INFO> m_mapRecommendGuideInfo;
    std::list<_RECOMMEND_UI_INFO> m_listRecommendUIInfo;
    std::map<int, _GAME_RESULT_POPUP> m_mapGameResultPopup;
    std::map<int, _INVENTORY_GUIDE> m_mapInventoryGuide[3];  ///< item types 1, 2, 3
    std::map<int, _ESCAPEISLANDPOPUP_INFO> m_mapEscapeIslandPopup;
    std::list<_MAPCHANGE_DATA> m_listMapChange;
    std::map<int, _SKILLEFFECT_BUNDLE> m_mapSkillEffectBundle;
    std::map<int, _SKILLEFFECT_DATA> m_mapSkillEffect;
    std::map<int, _CharacterData> m_mapCharacterData;
    std::map<int, _CharacterBoardResource> m_mapCharacterBoard;
    std::map<int, _CharacterCardBg> m_mapCharacterCardBg;
    std::map<int, _CharacterRankBoardResource> m_mapCharacterRankBoard;
    std::map<int, _stCharacterEpisodeInfo> m_mapCharacterEpisode;
    std::list<_INGAME_PLAYGUIDE_DATA> m_listIngamePlayGuide;
    std::vector<stCHANNEL_REWARD_BALLOON> m_vecChannelRewardBalloon;
    std::vector<stTUTORIAL_IMAGE_POPUP_DATA> m_vecTutorialImagePopup;
    std::map<int, stTUTORIAL_CLIENT_DATA> m_mapTutorialClient;
    std::map<int, _stGetCardEffectData> m_mapCardOpenEffect;
    std::map<int, stLevelRewardTableInfo> m_mapPlayerLvReward;
    std::vector<STORE_SORT> m_vecStoreSort;
    std::list<_stFILECHANGE> m_listFileChange;
    std::vector<stFAMILYCHESTINFO*> m_vecFamilyChest;  ///< owned copies
    std::vector<_stFamilyGetChestKeyData> m_vecFamilyGetChestKey;
    std::map<int, int> m_mapCharacterCollectionIndex;                     ///< group to display order
    std::map<int64_t, _stCharacterCollectionBase> m_mapCharacterCollection; ///< by (display order, group)
    std::vector<TokenLevelSpriteInfo> m_vecTokenLevelSprite;
    std::vector<stFAMILY_EMBLEM_DATA> m_vecFamilyEmblem;
    std::vector<stFAMILY_EMBLEM_LIST_DATA> m_vecFamilyEmblemList;
    std::vector<_stFAMILY_MOVE_AREA> m_vecFamilyMoveArea;
    std::vector<stFAMILY_MEMBERSHIP_CONTROL> m_vecFamilyMembership;
    std::vector<_stEmblemEffectResource> m_vecEmblemEffect;
    std::multimap<int, _stContentsOpenData> m_multimapContentsOpen;
    std::map<int, _stProbabilityCount> m_mapProbabilityCount;
    std::map<int, _stGetItemCount> m_mapGetItemCount;
    std::map<int, _stGrowPackageUIInfo> m_mapGrowPackageUIInfo;
    std::map<int, _stMapEventInfo_effect> m_mapMapEventInfoEffect;
    std::map<int, PUZZLE_MAP_INFO> m_mapPuzzleMap;
    std::vector<PUZZLE_PCS_INFO> m_vecPuzzlePCS;
    std::map<int, _RGNINFO_CLIENT> m_mapRgnInfoClient;  ///< blocks of the held board map
    int m_rgnInfoClientMapKind = -1;                    ///< map kind of the held board, -1 for none
    std::unique_ptr<cBlockData<int, _stGachaBanner>> m_gachaBanner; ///< "Data/GachaBanner.dat"
    std::unique_ptr<cBlockData<int, _stGachaItem>> m_gachaItem;     ///< "Data/GachaItem.dat"
    std::unique_ptr<cFullData_vector<_stFirstBuy>> m_firstBuy;      ///< "Data/FirstBuy.dat"
};

/// The data-table holder, set at start-up from cSingleton<cDataFileManager>::sharedClass().
extern cDataFileManager* gDataFileMan;
