// @file The client table holder: its managers, clearing, the load sequence and the on-demand block table.
#include "data/cDataFileManager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/DataLoadUtil.h"
#include "data/DataFileReaders.h"
#include "data/GlobalDataManager.h"
#include "data/RecommendItemManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7Log.h"
#include "rules/TarnelItemManager.h"
#include "text/RandomValue.h"

// Does not own the holder. The destructor resets it, but only when it points at the object being
// destroyed.
cDataFileManager* gDataFileMan = nullptr;

// The three event-window tables are made here because loadClientExclusiveData uses them without a
// null test. Key offset 0 means the int key is read from the first bytes of each record.
cDataFileManager::cDataFileManager() : m_ClientOption{}, m_CPCalcurator{} {
    m_gachaBanner.reset(new cBlockData<int, _stGachaBanner>(0));
    m_gachaItem.reset(new cBlockData<int, _stGachaItem>(0));
    m_firstBuy.reset(new cFullData_vector<_stFirstBuy>());
}

cDataFileManager::~cDataFileManager() {
    // Every table goes with its container; the managers are not made just to be destroyed.
    FreeOwnedCopies();
    // This manager is held by a raw pointer and must be deleted by hand, unlike the other three,
    // whose holders delete them.
    delete m_pRecommendItemMgr;
    m_pRecommendItemMgr = nullptr;
    // The test keeps the destruction of a second holder from clearing a pointer that refers to
    // another one.
    if (gDataFileMan == this) gDataFileMan = nullptr;
}

// Takes ownership and destroys the previous manager. The comparison is needed because resetting to
// the pointer already held would delete the manager and keep its dangling address. Null drops the
// manager, and loadTarnelItem then answers false until clearData makes a new one.
void cDataFileManager::setTarnelItem(cTarnelItemManager* manager) {
    if (manager != m_pTarnelItemMgr.get()) m_pTarnelItemMgr.reset(manager);
}

// Same ownership rule as setTarnelItem: the caller must not delete the manager afterwards.
void cDataFileManager::setSkillItem(cSkillManager* manager) {
    if (manager != m_pSkillMgr.get()) m_pSkillMgr.reset(manager);
}

// Pointers to the previous manager dangle after this call, unless the same manager was passed.
void cDataFileManager::setGlobalData(GlobalDataManager* manager) {
    if (manager != m_pGlobalDataMgr.get()) m_pGlobalDataMgr.reset(manager);
}

// ---- Loading ----

bool cDataFileManager::loadDataFiles() {
    // Must come first: it empties the tables and also creates the managers that the next three
    // calls need. Their results are dropped, so the answer is that of loadClientExclusiveData
    // alone.
    clearData();
    loadTarnelItem();
    loadSkillItem();
    loadGlobalData();
    return loadClientExclusiveData();
}

// These three containers hold raw owning pointers, so the elements are deleted before the
// containers are emptied; clearing alone would leak them. A second call finds empty containers and
// does nothing, which lets both clearData and the destructor use it.
void cDataFileManager::FreeOwnedCopies() {
    for (auto& menu : m_mapDropDownMenu) delete menu.second;
    m_mapDropDownMenu.clear();
    for (sFloatBanner* banner : m_vecFloatBanner) delete banner;
    m_vecFloatBanner.clear();
    for (stFAMILYCHESTINFO* chest : m_vecFamilyChest) delete chest;
    m_vecFamilyChest.clear();
}

// Brings the holder back to an empty state that can be loaded again. Row pointers handed out
// earlier by the lookups below dangle afterwards, so callers must fetch them again after a reload.
void cDataFileManager::clearData() {
    // The drop-down menus, floating banners and family chests are emptied by this call and do not
    // appear in the list below. A new container of owning pointers belongs in FreeOwnedCopies, not
    // here.
    FreeOwnedCopies();
    m_vcAiReward.clear();
    m_mapNormalCardDictionary.clear();
    m_mapLuckyItemClientInfo.clear();
    m_mapSpecialCardDictionary.clear();
    m_mapCardPackSpr.clear();
    m_mapCardPackCharAni.clear();
    m_mapLuckyItemGachaSpr.clear();
    m_mapDiceEffInfo.clear();
    m_mapDiceBook.clear();
    m_mapVipGuidePopupItems.clear();
    m_mapClientPush.clear();
    m_listLoadingImageInfo.clear();
    m_mapEventBalloon.clear();
    m_mapMissionInfo.clear();
    m_vecCumulativeLoginTime.clear();
    m_mapOriToRebuyInItem.clear();
    m_mapRebuyToOriInItem.clear();
    m_mapOriToRebuyInSkillItem.clear();
    m_mapRebuyToOriInSkillItem.clear();
    m_vecStoryModeAILevelInfo.clear();
    m_mapStoryModeAIEquipInfo.clear();
    m_mapStoryModeSubInfo.clear();
    m_mapStoryModeAIOwnLandInfo.clear();
    m_mapStoryModePCOwnLandInfo.clear();
    m_multimapStoryModeEventInfo.clear();
    m_mapStoryModeDialogInfo.clear();
    m_mapStoryModeMaskInfo.clear();
    m_vecStoryModeRecommendInfo.clear();
    m_mapStoryModeArrowRecom.clear();
    m_mapStoryModeLoseTipText.clear();
    m_mapStoryModeInfo.clear();
    m_vecStoryModeChargeNumber.clear();
    m_mapStoryModeVisibleReward.clear();
    m_mapRegionInfo.clear();
    m_mapServerInfo.clear();
    m_mapLocaleInfo.clear();
    m_mapLanguageInfo.clear();
    m_InGameGuidePopup.clear();
    m_mapCubeIndexRewardInfo.clear();
    m_mapIngameAlarm.clear();
    m_vecCommunityInfo.clear();
    // sizeof covers the whole block only while the member is a true array; turned into a pointer,
    // it would clear just a few bytes. The same holds for the next line.
    std::memset(m_ClientOption, 0, sizeof(m_ClientOption));
    std::memset(m_CPCalcurator, 0, sizeof(m_CPCalcurator));
    // An array of containers: the number of slots is fixed and each slot is emptied on its own, as
    // with the fortune card decks, turn state tips and inventory guides.
    for (auto& kind : m_mapIconInfo) kind.clear();
    for (auto& deck : m_mapFortuneCardData) deck.clear();

    m_vecTotalGuideMainInfo.clear();
    m_vecGuideMainInfo.clear();
    m_vecGuideSubInfo.clear();
    m_vecGuideQuestionInfo.clear();
    m_vecGuideContentInfo.clear();
    m_vecGuideEnhanceInfo.clear();
    m_vecGuideInGameInfo.clear();
    m_vecGuidePuzzleMainInfo.clear();
    m_vecGuidePuzzleContentInfo.clear();
    m_vecGuidePuzzlePieceInfo.clear();
    m_vecGuideMapInfo.clear();
    m_vecGuideChestInfo.clear();
    m_mapNpcStatus.clear();
    m_mapNpcMents.clear();
    m_mapPackageItem.clear();
    m_multimapPackageItemReward.clear();
    m_multimapPackageItemShow.clear();
    m_mapEventFileName.clear();
    m_vecTokenEffect.clear();
    m_mapMapInfo.clear();
    for (auto& group : m_mapTurnStateTip) group.clear();
    m_mapInGameNotice.clear();
    m_mapEventNoticeString.clear();
    m_mapDialogueIcon.clear();
    m_mapOptionButton.clear();
    m_mapMultipleEffect.clear();
    m_mapRecommendGuideInfo.clear();
    m_listRecommendUIInfo.clear();
    m_mapGameResultPopup.clear();
    for (auto& type : m_mapInventoryGuide) type.clear();
    m_mapEscapeIslandPopup.clear();
    m_listMapChange.clear();
    m_mapSkillEffectBundle.clear();
    m_mapSkillEffect.clear();
    m_mapCharacterData.clear();
    m_mapCharacterBoard.clear();
    m_mapCharacterCardBg.clear();
    m_mapCharacterRankBoard.clear();
    m_mapCharacterEpisode.clear();
    m_listIngamePlayGuide.clear();
    m_vecChannelRewardBalloon.clear();
    m_vecTutorialImagePopup.clear();
    m_mapTutorialClient.clear();
    m_mapCardOpenEffect.clear();
    m_mapPlayerLvReward.clear();
    m_vecStoreSort.clear();
    m_listFileChange.clear();
    m_vecFamilyGetChestKey.clear();
    m_mapCharacterCollectionIndex.clear();
    m_mapCharacterCollection.clear();
    m_vecTokenLevelSprite.clear();
    m_vecFamilyEmblem.clear();
    m_vecFamilyEmblemList.clear();
    m_vecFamilyMoveArea.clear();
    m_vecFamilyMembership.clear();
    m_vecEmblemEffect.clear();
    m_multimapContentsOpen.clear();
    m_mapProbabilityCount.clear();
    m_mapGetItemCount.clear();
    m_mapGrowPackageUIInfo.clear();
    m_mapMapEventInfoEffect.clear();
    m_mapPuzzleMap.clear();
    m_vecPuzzlePCS.clear();
    m_mapRgnInfoClient.clear();
    // Has to change together with the map above. If the old kind stayed, LoadRgnInfoClient would
    // take that board as loaded and answer true over an empty table.
    m_rgnInfoClientMapKind = -1;
    // The event-window tables are made anew: the old objects unregister, and an event file loaded into
    // them is shown again only when its event loads it again.
    m_gachaBanner.reset(new cBlockData<int, _stGachaBanner>(0));
    // The new table exists before the old one is destroyed, but it registers by name only in
    // loadData, after the old one has unregistered.
    m_gachaItem.reset(new cBlockData<int, _stGachaItem>(0));
    m_firstBuy.reset(new cFullData_vector<_stFirstBuy>());

    // An existing manager is emptied in place, so pointers to it held elsewhere stay valid across
    // a reload; only a missing one is created. After these four lines none of the managers is
    // null.
    if (m_pTarnelItemMgr) m_pTarnelItemMgr->Clear(); else m_pTarnelItemMgr.reset(new cTarnelItemManager());
    if (m_pSkillMgr) m_pSkillMgr->Clear(); else m_pSkillMgr.reset(new cSkillManager());
    if (m_pGlobalDataMgr) m_pGlobalDataMgr->Clear(); else m_pGlobalDataMgr.reset(new GlobalDataManager());
    if (m_pRecommendItemMgr) m_pRecommendItemMgr->Clear(); else m_pRecommendItemMgr = new RecommendItemManager();
}

// False means only that there is no manager. Whatever happens inside load() is not passed on, so
// true does not prove that the tables were read.
bool cDataFileManager::loadTarnelItem() {
    if (!m_pTarnelItemMgr) return false;
    m_pTarnelItemMgr->load();
    return true;
}

// Answers by the same rule as loadTarnelItem: the manager's presence, not the outcome of its load.
bool cDataFileManager::loadSkillItem() {
    if (!m_pSkillMgr) return false;
    m_pSkillMgr->load();
    return true;
}

bool cDataFileManager::loadGlobalData() {
    if (!m_pGlobalDataMgr) return false;
    // A null answer means nothing to report; otherwise the returned text goes to the error report.
    // The method still answers true then, so a failed option file does not show in the result.
    const char* failed = m_pGlobalDataMgr->LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/Option_Group.dat");
    if (failed != nullptr) ReportLoadError(failed);
    return true;
}

// Loads in a fixed order: the first step list, the three event-window tables, the second step
// list, then the template readers. A failed table does not stop the later ones.
bool cDataFileManager::loadClientExclusiveData() {
    using Loader = bool (cDataFileManager::*)(const char*);
    // Pairs a path with the member function that reads it, so adding a table takes one line in a
    // list, plus a clear() in clearData so that a reload starts empty.
    struct Step {
        const char* path;
        Loader load;
    };
    // Each failed table is reported with its path; the sequence always goes on.
    auto run = [this](const Step* steps, size_t count) {
        // The count is passed separately because an array argument decays to a pointer and loses
        // its length.
        for (size_t i = 0; i < count; ++i)
            if (!(this->*steps[i].load)(steps[i].path)) ReportLoadError(steps[i].path);
    };
    // Read from top to bottom, so the order of entries is the load order. FortuneCard and
    // TurnStateTip carry no .dat ending: their loaders receive the text as it stands, and a
    // failure is reported under that same text.
    static const Step kBeforeEvents[] = {
        {"Data/RewardValue.dat", &cDataFileManager::LoadAiRewardInfo},
        {"Data/Characterbook.dat", &cDataFileManager::LoadCardDictionary},
        {"Data/LuckyItemClientInfo.dat", &cDataFileManager::LoadLuckyItemClientInfo},
        {"Data/ClientOption.dat", &cDataFileManager::LoadClientOptionData},
        {"Data/CostumePointCalc.dat", &cDataFileManager::LoadCostumePointCalcData},
        {"Data/CardPackSpr.dat", &cDataFileManager::LoadCardPackSprData},
        {"Data/CardPackChrAni.dat", &cDataFileManager::LoadCardPackCharAniData},
        {"Data/LuckyItemGachaSpr.dat", &cDataFileManager::LoadLuckyItemGachaSpr},
        {"Data/Clientpush.dat", &cDataFileManager::LoadClientPushData},
        {"Data/IconInfo.dat", &cDataFileManager::LoadIconInfo},
        {"Data/RepurchaseItemInfo.dat", &cDataFileManager::LoadRepurchaseItemInfo},
        {"Data/RepurchaseSkillItemInfo.dat", &cDataFileManager::LoadRepurchaseSkillItemInfo},
        {"Data/IngameLoading.dat", &cDataFileManager::LoadLoadingImageData},
        {"Data/IngameLoadingTip.dat", &cDataFileManager::LoadLoadingTipData},
        {"Data/EventBalloon.dat", &cDataFileManager::LoadEventBalloon},
        {"Data/DiceEffectInfo.dat", &cDataFileManager::LoadDiceEffectInfo},
        {"Data/Dicebook.dat", &cDataFileManager::LoadDiceBook},
        {"Data/TotalGuideMainInfo.dat", &cDataFileManager::LoadTotalGuideMainInfo},
        {"Data/GuideMainInfo.dat", &cDataFileManager::LoadGuideMainInfo},
        {"Data/GuideSubInfo.dat", &cDataFileManager::LoadGuideSubInfo},
        {"Data/GuideQuestionInfo.dat", &cDataFileManager::LoadGuideQuestionInfo},
        {"Data/GuideContentListInfo.dat", &cDataFileManager::LoadGuideContentInfo},
        {"Data/GuideEnhanceInfo.dat", &cDataFileManager::LoadGuideEnhanceInfo},
        {"Data/GuideInGameInfo.dat", &cDataFileManager::LoadGuideInGameInfo},
        {"Data/GuideMapInfo.dat", &cDataFileManager::LoadGuideMapInfo},
        {"Data/GuideChestInfo.dat", &cDataFileManager::LoadGuideChestInfo},
        {"Data/StoryMode_AI_Level.dat", &cDataFileManager::LoadStoryModeAILevelInfo},
        {"Data/StoryMode_AI_EquipInfo.dat", &cDataFileManager::LoadStoryModeAIEquipInfo},
        {"Data/StoryMode_SubInfo.dat", &cDataFileManager::LoadStoryModeSubInfo},
        {"Data/StoryMode_AI_OwnLand.dat", &cDataFileManager::LoadStoryModeAIOwnLandInfo},
        {"Data/StoryMode_PC_OwnLand.dat", &cDataFileManager::LoadStoryModePCOwnLandInfo},
        {"Data/StoryMode_Event.dat", &cDataFileManager::LoadStoryModeEventInfo},
        {"Data/StoryMode_Dialog.dat", &cDataFileManager::LoadStoryModeDialogInfo},
        {"Data/StoryMode_Mask.dat", &cDataFileManager::LoadStoryModeMaskInfo},
        {"Data/StoryMode_Recommend.dat", &cDataFileManager::LoadStoryModeRecommendInfo},
        {"Data/StoryMode_ArrowRecom.dat", &cDataFileManager::LoadStoryModeArrowRecom},
        {"Data/StoryMode_LoseTipText.dat", &cDataFileManager::LoadStoryModeLoseTipText},
        {"Data/SpecialStage_ModeInfo.dat", &cDataFileManager::LoadStoryModeInfo},
        {"Data/SpecialStage_ChargeNumber.dat", &cDataFileManager::LoadStoryModeChargeNumber},
        {"Data/StoryMode_Visible.dat", &cDataFileManager::LoadStoryModeVisibleReward},
        {"Data/RegionInfo.dat", &cDataFileManager::LoadRegionInfo},
        {"Data/ServerInfo.dat", &cDataFileManager::LoadServerInfo},
        {"Data/LocaleInfo.dat", &cDataFileManager::LoadLocaleInfo},
        {"Data/LanguageInfo.dat", &cDataFileManager::LoadLanguageInfo},
        {"Data/CubeIndexReward.dat", &cDataFileManager::LoadCubeIndexRewardInfo},
        {"Data/MissionDescription.dat", &cDataFileManager::LoadMissionDataInfo},
        {"Data/Cumlative_loginTime.dat", &cDataFileManager::LoadCumulativeLoginTime},
        {"Data/NPC_Status.dat", &cDataFileManager::LoadNpcStatus},
        {"Data/AiNpc.dat", &cDataFileManager::LoadNpcMents},
        {"Data/IngameAlarm.dat", &cDataFileManager::LoadIngameAlarm},
        {"Data/FortuneCard", &cDataFileManager::LoadFortuneCardData},
        {"Data/Levelup_package_imme.dat", &cDataFileManager::LoadPackageItemData},
        {"Data/Levelup_package_lv.dat", &cDataFileManager::LoadPackageItemRewardData},
        {"Data/Levelup_package_show.dat", &cDataFileManager::LoadPackageItemShowData},
        {"Data/Community.dat", &cDataFileManager::LoadCommunityUrlData},
        {"Data/EventDatafilename.dat", &cDataFileManager::LoadEventFileNameData},
        {"Data/BannerStore_Grade.dat", &cDataFileManager::LoadTokenEffectData},
        {"Data/MapInfo.dat", &cDataFileManager::LoadMapInfoData},
        {"Data/TurnStateTip", &cDataFileManager::LoadTurnStateTipData},
        {"Data/IngameNotice.dat", &cDataFileManager::LoadInGameNoticeData},
        {"Data/Dropdownmenu.dat", &cDataFileManager::LoadMenuListData},
    };
    // These run once the event-window tables have been loaded; moving an entry between the two
    // lists changes which side of that step it falls on.
    static const Step kAfterEvents[] = {
        {"Data/EventNoticeString.dat", &cDataFileManager::LoadEventNoticeString},
        {"Data/DialogueIcon.dat", &cDataFileManager::LoadDialogueIcon},
        {"Data/Ingameguide_Beginner.dat", &cDataFileManager::LoadInGameGuidePopup},
        {"Data/GameSetting_Button.dat", &cDataFileManager::LoadOptionButtonData},
        {"Data/FloatingBanner.dat", &cDataFileManager::LoadFloatingBanner},
        {"Data/FestivalBlockSetting_eft.dat", &cDataFileManager::LoadMultipleEffectData},
        {"Data/RecommendGuideInfo.dat", &cDataFileManager::LoadRecommendGuideInfoData},
        {"Data/RecommendUI.dat", &cDataFileManager::LoadRecommendUIInfoData},
        {"Data/GameresultPopup.dat", &cDataFileManager::LoadGameResultPopup},
        {"Data/InventoryGuide.dat", &cDataFileManager::LoadInventoryGuide},
        {"Data/EscapeIslandPopup.dat", &cDataFileManager::LoadEscapeIslandPopupData},
        {"Data/MapChange.dat", &cDataFileManager::LoadMapChangeData},
        {"Data/SkillEffectBundle.dat", &cDataFileManager::LoadSkillEffectBundleData},
        {"Data/SkillEffect.dat", &cDataFileManager::LoadSkillEffectData},
        {"Data/CharacterClient.dat", &cDataFileManager::LoadCharacterData},
        {"Data/CharacterBoard.dat", &cDataFileManager::LoadCharacterBoardResource},
        {"Data/CharacterCardBg.dat", &cDataFileManager::LoadCharacterCardBackground},
        {"Data/CharacterRankBoard.dat", &cDataFileManager::LoadCharacterRankBoardResource},
        {"Data/Episode_info.dat", &cDataFileManager::LoadCharacterEpisodeInfo},
        {"Data/InGamePlayGuide.dat", &cDataFileManager::LoadIngamePlayGuideData},
        {"Data/ChannelRewardballoon.dat", &cDataFileManager::LoadChannelRewardBalloon},
        {"Data/ImagePopup.dat", &cDataFileManager::LoadTutorialImagePopupData},
        {"Data/TutorialClient.dat", &cDataFileManager::LoadTutorialClientData},
        {"Data/GetCard_eft.dat", &cDataFileManager::LoadCardOpenEfectData},
        {"Data/PlayerLvReward.dat", &cDataFileManager::LoadPlayerLvReward},
        {"Data/StoreSort.dat", &cDataFileManager::LoadStoreSort},
        {"Data/first_priority_spr.dat", &cDataFileManager::LoadFileNameChangeData},
        {"Data/FamilyChestinfo.dat", &cDataFileManager::LoadFamilyChestInfo},
        {"Data/GetChestKey.dat", &cDataFileManager::LoadFamilyGetChestKeyData},
        {"Data/CharacterCollectionBase.dat", &cDataFileManager::LoadCharaterCollection},
    };
    // Dividing the sizes gives the entry count, so the lists can grow without a number to update.
    run(kBeforeEvents, sizeof(kBeforeEvents) / sizeof(kBeforeEvents[0]));
    // The event-window tables report through their data objects.
    m_gachaBanner->loadData("Data/GachaBanner.dat");
    // The base file loads with start time 0, so an event file with a later start is merged after
    // it and replaces records of the same key. This call also registers the table under its path,
    // by which events find it.
    m_gachaItem->loadData("Data/GachaItem.dat");
    m_firstBuy->loadData("Data/FirstBuy.dat");
    run(kAfterEvents, sizeof(kAfterEvents) / sizeof(kAfterEvents[0]));

    // The template readers report nothing.
    LoadExcelDataToVector(&m_vecTokenLevelSprite, "Data/CharacterLevelSpr.dat", false);
    // The result is ignored, so a missing file goes unnoticed here; the vector was emptied by
    // clearData beforehand when the load came through loadDataFiles.
    LoadExcelDataToVector(&m_vecFamilyEmblem, "Data/FamilyEmblem.dat", false);
    // Sorted only after a successful read. std::sort is not stable, so rows that compare equal may
    // lose their file order; the comparison must be a strict ordering.
    if (LoadExcelDataToVector(&m_vecFamilyEmblemList, "Data/FamilyEmblem_list.dat", false))
        std::sort(m_vecFamilyEmblemList.begin(), m_vecFamilyEmblemList.end(), CompareFAMILY_EMBLEM_LIST_DATA);
    LoadExcelDataToVector(&m_vecFamilyMoveArea, "Data/FamilyMoveArea.dat", false);
    LoadExcelDataToVector(&m_vecFamilyMembership, "Data/MembershipControl.dat", false);
    LoadExcelDataToVector(&m_vecEmblemEffect, "Data/Arena_eft_control.dat", false);
    // A multimap, so several rows may share one key, while the map readers below fill containers
    // with one row per key.
    LoadExcelDataToMultiMap(&m_multimapContentsOpen, "Data/ContentsOpen.dat");
    LoadExcelDataToMap(&m_mapProbabilityCount, "Data/GetCardCount.dat");
    LoadExcelDataToMap(&m_mapGetItemCount, "Data/GetItemCount.dat");
    LoadExcelDataToMap(&m_mapGrowPackageUIInfo, "Data/Levelup_package_client.dat");
    LoadExcelDataToMap(&m_mapMapEventInfoEffect, "Data/MapEventInfo_effect.dat");
    // Reached whatever failed above, so callers cannot detect a missing table from the result; the
    // reports are the only sign.
    return true;
}

// Sends one failure to both the load-error display and the log. Null becomes an empty text first,
// because formatting a null pointer with %s is undefined.
void cDataFileManager::ReportLoadError(const char* path) {
    const char* file = path != nullptr ? path : "";
    showLoadError(file);
    Q7Log("\"%s\"\n파일 로드를 실패했습니다.", file);
}

// The decision belongs to TarnelItemManager::IsContentDataPath; this adds the log line. An empty
// path is refused as well, but silently, so false does not always leave a trace in the log.
bool cDataFileManager::AcceptPath(const char* path) {
    if (TarnelItemManager::IsContentDataPath(path)) return true;
    if (!datafile::IsEmptyPath(path)) Q7Log("cDataFileManager: refused data path \"%s\"", path);
    return false;
}

// ---- The block table of one board map ----

bool cDataFileManager::LoadRgnInfoClient(int mapKind) {
    // Also protects the -1 that marks no board as loaded: without this test, kind -1 would match
    // it on the next line and answer true with no rows.
    if (mapKind < 0) return false;
    // The board already in memory is not read again, so a file changed on disk is picked up only
    // after clearData or after another board was loaded.
    if (mapKind == m_rgnInfoClientMapKind) return true;
    // Kind 3 gives "Data/RgnInfoCL3.dat".
    const std::string path = "Data/RgnInfoCL" + std::to_string(mapKind) + ".dat";
    DataFileBuffer file(path.c_str());
    // Leaves before any state changes: on false, the previous board's rows and kind are still in
    // place, and GetRgnInfoClient goes on answering from them.
    if (!file.found()) return false;
    m_rgnInfoClientMapKind = mapKind;
    // Only one board is held at a time, so row pointers taken from the previous one dangle from
    // here on.
    m_mapRgnInfoClient.clear();
    const size_t count = file.recordCount(sizeof(_RGNINFO_CLIENT));
    for (size_t i = 0; i < count; ++i) {
        const _RGNINFO_CLIENT row = datafile::RecordAt<_RGNINFO_CLIENT>(file.data(), i);
        // emplace takes its arguments by reference; the braces pass a temporary int instead, which
        // works even if the record is packed and the field misaligned.
        m_mapRgnInfoClient.emplace(int32_t{row.iRgnNo}, row);
    }
    return true;
}

// Block numbers are looked up in the board loaded last, so LoadRgnInfoClient must have succeeded
// for the wanted map first.
const _RGNINFO_CLIENT* cDataFileManager::GetRgnInfoClient(int rgnNo) const {
    return datafile::FindRecord(m_mapRgnInfoClient, rgnNo);
}

// ---- In-game presentation lookups ----

namespace {

// Replaces the whole table instead of merging: an empty vector leaves it empty. Since emplace does
// not overwrite, the first of several rows with the same key is kept. Pointers to the old rows
// dangle afterwards.
template <class Row>
void replaceRows(std::map<int, Row>& map, const std::vector<Row>& rows) {
    map.clear();
    for (const Row& row : rows) map.emplace(row.GetKey(), row);
}

}  // namespace

const _IngameAlarm* cDataFileManager::getIngameAlarm(int id) const { return datafile::FindRecord(m_mapIngameAlarm, id); }

// Gives "" both for an unknown id and for a row whose field is empty; use getIngameAlarm to tell
// them apart.
std::string cDataFileManager::getIngameAlarmMultiScene(int id) const {
    const _IngameAlarm* row = getIngameAlarm(id);
    return row ? datafile::FieldText(row->multiScene) : std::string();
}

std::string cDataFileManager::getIngameAlarmMessage(int id, int slot) const {
    const _IngameAlarm* row = getIngameAlarm(id);
    // Slots 0 to 8 are valid, nine in all; slot 9 or -1 gives "" instead of reading outside the
    // message array.
    if (!row || slot < 0 || slot > 8) return std::string();
    return datafile::FieldText(row->message[slot]);
}

// The pointer refers to the stored row, not a copy, so it lasts only until
// setSkillEffectBundleRows or clearData replaces the table.
const _SKILLEFFECT_BUNDLE* cDataFileManager::GetSkillEffectBundle(int skillType) const {
    return datafile::FindRecord(m_mapSkillEffectBundle, skillType);
}

const _SKILLEFFECT_DATA* cDataFileManager::GetSkillEffectData(int id) const {
    return datafile::FindRecord(m_mapSkillEffect, id);
}

// Puts the given rows in place of those loaded from file; a later loadDataFiles discards them
// again.
void cDataFileManager::setIngameAlarmRows(const std::vector<_IngameAlarm>& rows) { replaceRows(m_mapIngameAlarm, rows); }

void cDataFileManager::setSkillEffectBundleRows(const std::vector<_SKILLEFFECT_BUNDLE>& rows) {
    replaceRows(m_mapSkillEffectBundle, rows);
}

void cDataFileManager::setSkillEffectRows(const std::vector<_SKILLEFFECT_DATA>& rows) { replaceRows(m_mapSkillEffect, rows); }

// Copies one row of the id, drawn at random when there are several. On false, the output keeps
// what the caller had in it.
bool cDataFileManager::GetClientPush(int id, ClientPush& out) const {
    const auto range = m_mapClientPush.equal_range(id);
    const long long count = static_cast<long long>(std::distance(range.first, range.second));
    if (count == 0) return false;
    auto chosen = range.first;
    // With three rows the draw is asked for 0 to 2. An offset of 3 would land on range.second,
    // which is no row of this id. A single row is taken without a draw.
    if (count > 1) std::advance(chosen, static_cast<std::ptrdiff_t>(RANDOM_VALUE::generate(0, count - 1)));
    out = chosen->second;
    return true;
}


// Needs an exact match: a member count between two rows gives null, not the nearest row. With
// duplicates the first in table order wins.
const _stFamilyGetChestKeyData* cDataFileManager::GetFamilyGetChestKeyDataByMemberCount(int userCount) const {
    for (const _stFamilyGetChestKeyData& row : m_vecFamilyGetChestKey)
        if (row.userCount == userCount) return &row;
    return nullptr;
}

// Both values must match in the same row. The pointer refers into the vector, so it dangles once
// clearData has emptied the table.
const _stFamilyGetChestKeyData* cDataFileManager::GetChestKey(int teamFlag, int winConditionType) const {
    for (const _stFamilyGetChestKeyData& row : m_vecFamilyGetChestKey)
        if (row.teamFlag == teamFlag && row.winConditionType == winConditionType) return &row;
    return nullptr;
}
