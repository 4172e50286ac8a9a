// @file The loaders of the client table holder: one data file into one table each.
#include <strings.h>

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cLoadingTip.h"
#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "text/CLocalizeManager.h"
#include "text/SaturatingMath.h"

namespace {

using Check = eDataFileSizeCheck;

/// A fixed text field as a string, never reading past its end.
std::string Text(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The path is tested before the reader is called, so a refused path returns false and leaves the
// map as it was. Rows are keyed by datafile::RecordKey unless the caller passes its own key
// function.
template <class K, class T, class KeyFn = datafile::RecordKey>
bool ToMap(std::map<K, T>& map, const char* path, Check check, KeyFn key = KeyFn()) {
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecordsToMap(&map, path, check, key);
}

template <class K, class T, class KeyFn = datafile::RecordKey>
bool ToMultiMap(std::multimap<K, T>& map, const char* path, Check check, KeyFn key = KeyFn()) {
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecordsToMultiMap(&map, path, check, key);
}

template <class T>
bool ToVector(std::vector<T>& rows, const char* path, Check check) {
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecordsToVector(&rows, path, check);
}

template <class T>
bool ToList(std::list<T>& rows, const char* path, Check check) {
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecordsToList(&rows, path, check);
}

// For tables whose rows must be filtered, changed or spread over several containers on the way in.
// T has to be named by the caller because it cannot be deduced from the arguments.
template <class T, class Visit>
bool EachRecord(const char* path, Check check, Visit visit) {
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecords<T>(path, check, visit);
}

/// Copies the first min(size / sizeof(T), count) values of a file into values[], the rest zero. False for
/// a refused path or a missing file (values untouched).
template <class T>
bool ToFixedArray(T* values, size_t count, const char* path) {
    if (!cDataFileManager::AcceptPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found()) return false;
    // Clearing bytes and copying raw values both require T to be a plain type. It happens only
    // after the file was found, so a failed reload keeps the earlier values.
    std::memset(values, 0, count * sizeof(T));
    const size_t inFile = file.recordCount(sizeof(T));
    // Both limits are needed: the file may hold fewer values than the array, and surplus values in
    // a longer file must not be written past its end.
    for (size_t i = 0; i < inFile && i < count; ++i) values[i] = datafile::RecordAt<T>(file.data(), i);
    return true;
}

/// Reads both directions of a repurchase table, the first record of a key winning in each.
bool ToRepurchaseMaps(std::map<int, int>& toRepurchase, std::map<int, int>& toOriginal, const char* path) {
    return EachRecord<_RepurchaseItemInfo>(path, Check::None, [&](const _RepurchaseItemInfo& row) {
        // The braces make a copy of the field, so emplace binds no reference into the record,
        // which would not be allowed for a packed struct. If 10 is paired with 20 and later with
        // 21, 10 leads to 20, while 20 and 21 both lead back to 10.
        toRepurchase.emplace(int32_t{row.originalItemId}, int32_t{row.repurchaseItemId});
        toOriginal.emplace(int32_t{row.repurchaseItemId}, int32_t{row.originalItemId});
    });
}

}  // namespace

bool cDataFileManager::LoadAiRewardInfo(const char* path) {
    // The login loads the file once more: the rows are replaced, never appended twice.
    std::vector<_AI_REWARD_INFO> rows;
    if (!ToVector(rows, path, Check::None)) return false;
    // The swap comes last, so a failed read leaves the rows already held in place.
    m_vcAiReward.swap(rows);
    return true;
}

// Splits one file into two books by kind; a row of any other kind is dropped. The number becomes
// the key and so sets the order in which getCardDictionary searches each book.
bool cDataFileManager::LoadCardDictionary(const char* path) {
    return EachRecord<_CardDictionary>(path, Check::None, [this](const _CardDictionary& row) {
        if (row.kind == 1) m_mapNormalCardDictionary.emplace(int32_t{row.number}, row);
        else if (row.kind == 2) m_mapSpecialCardDictionary.emplace(int32_t{row.number}, row);
    });
}

bool cDataFileManager::LoadLuckyItemClientInfo(const char* path) {
    return ToMap(m_mapLuckyItemClientInfo, path, Check::Multiple);
}

// A slot that the file does not reach reads as 0, while getClientOption answers an index outside
// the array with -1. Loading again also overwrites whatever setClientOption has stored.
bool cDataFileManager::LoadClientOptionData(const char* path) {
    return ToFixedArray(m_ClientOption, kClientOptionCount, path);
}

bool cDataFileManager::LoadCostumePointCalcData(const char* path) {
    return ToFixedArray(m_CPCalcurator, kCostumePointCount, path);
}

// The row with the lowest key has a second role: GetCardPackSpr returns it for an index that has
// no row.
bool cDataFileManager::LoadCardPackSprData(const char* path) { return ToMultiMap(m_mapCardPackSpr, path, Check::None); }

// The file should carry a row for character type 0, because GetCardPackCharAni falls back to it
// for types without a row of their own.
bool cDataFileManager::LoadCardPackCharAniData(const char* path) {
    return ToMultiMap(m_mapCardPackCharAni, path, Check::None);
}

bool cDataFileManager::LoadLuckyItemGachaSpr(const char* path) {
    return ToMultiMap(m_mapLuckyItemGachaSpr, path, Check::None);
}

bool cDataFileManager::LoadClientPushData(const char* path) { return ToMultiMap(m_mapClientPush, path, Check::None); }

bool cDataFileManager::LoadIconInfo(const char* path) {
    return EachRecord<_IconInfo>(path, Check::None, [this](const _IconInfo& row) {
        // The kind is used as an array subscript, so a row whose kind lies outside the array is
        // dropped and not stored out of bounds.
        if (row.kind >= 0 && row.kind < kIconKindCount) m_mapIconInfo[row.kind].emplace(int32_t{row.index}, row);
    });
}

// One file fills both directions at once, which keeps getRepurchaseItemInfo and
// getOriginalItemInfo in step with each other.
bool cDataFileManager::LoadRepurchaseItemInfo(const char* path) {
    return ToRepurchaseMaps(m_mapOriToRebuyInItem, m_mapRebuyToOriInItem, path);
}

bool cDataFileManager::LoadRepurchaseSkillItemInfo(const char* path) {
    return ToRepurchaseMaps(m_mapOriToRebuyInSkillItem, m_mapRebuyToOriInSkillItem, path);
}

// Replaces each row's probability by the running total up to and including that row: 30, 50 and 20
// are stored as 30, 80 and 100. The stored values therefore depend on the order of the file. The
// list is emptied before the read, so a failed load leaves it empty.
bool cDataFileManager::LoadLoadingImageData(const char* path) {
    m_listLoadingImageInfo.clear();
    int64_t total = 0;
    // The row is taken by value because its probability is rewritten before it is stored.
    return EachRecord<LoadingImageInfo>(path, Check::None, [&](LoadingImageInfo row) {
        total = SaturatingAdd(total, row.probability);
        // The sum is kept in 64 bits and only the stored copy is cut to int32, so a total that
        // grows too large stays at the limit and does not wrap to a negative number.
        row.probability = ClampToInt32(total);
        m_listLoadingImageInfo.push_back(row);
    });
}

// The tips are not kept in this class; they go to the shared cLoadingTip object. That happens only
// after a successful read, so a failed one does not disturb the tips held there.
bool cDataFileManager::LoadLoadingTipData(const char* path) {
    std::vector<LoadingTipInfo> tips;
    if (!ToVector(tips, path, Check::None)) return false;
    cLoadingTip::sharedClass()->didLoadLoadingTip(tips);
    return true;
}

bool cDataFileManager::LoadEventBalloon(const char* path) { return ToMap(m_mapEventBalloon, path, Check::None); }
bool cDataFileManager::LoadDiceEffectInfo(const char* path) { return ToMap(m_mapDiceEffInfo, path, Check::None); }
bool cDataFileManager::LoadDiceBook(const char* path) { return ToMap(m_mapDiceBook, path, Check::None); }

// The guide tables are vectors, without a lookup key: rows have to be reached by position or by
// scanning.
bool cDataFileManager::LoadTotalGuideMainInfo(const char* path) {
    return ToVector(m_vecTotalGuideMainInfo, path, Check::None);
}
bool cDataFileManager::LoadGuideMainInfo(const char* path) { return ToVector(m_vecGuideMainInfo, path, Check::None); }
bool cDataFileManager::LoadGuideSubInfo(const char* path) { return ToVector(m_vecGuideSubInfo, path, Check::None); }
bool cDataFileManager::LoadGuideQuestionInfo(const char* path) {
    return ToVector(m_vecGuideQuestionInfo, path, Check::None);
}
bool cDataFileManager::LoadGuideContentInfo(const char* path) {
    return ToVector(m_vecGuideContentInfo, path, Check::None);
}
bool cDataFileManager::LoadGuideEnhanceInfo(const char* path) {
    return ToVector(m_vecGuideEnhanceInfo, path, Check::None);
}
bool cDataFileManager::LoadGuideInGameInfo(const char* path) { return ToVector(m_vecGuideInGameInfo, path, Check::None); }
bool cDataFileManager::LoadGuideMapInfo(const char* path) { return ToVector(m_vecGuideMapInfo, path, Check::None); }
bool cDataFileManager::LoadGuideChestInfo(const char* path) { return ToVector(m_vecGuideChestInfo, path, Check::None); }

bool cDataFileManager::LoadStoryModeAILevelInfo(const char* path) {
    return ToVector(m_vecStoryModeAILevelInfo, path, Check::None);
}
bool cDataFileManager::LoadStoryModeAIEquipInfo(const char* path) {
    // The key is named explicitly here, so the rows are found by nEquipInfoIndex and not by the
    // default record key.
    return ToMap(m_mapStoryModeAIEquipInfo, path, Check::None,
                 [](const _STORYMODE_AI_EQUIPINFO& row) { return row.nEquipInfoIndex; });
}
bool cDataFileManager::LoadStoryModeSubInfo(const char* path) { return ToMap(m_mapStoryModeSubInfo, path, Check::None); }
bool cDataFileManager::LoadStoryModeAIOwnLandInfo(const char* path) {
    return ToMap(m_mapStoryModeAIOwnLandInfo, path, Check::None);
}
bool cDataFileManager::LoadStoryModePCOwnLandInfo(const char* path) {
    return ToMap(m_mapStoryModePCOwnLandInfo, path, Check::None);
}
// A multimap, because several event rows may share a key and a plain map would keep just one of
// them.
bool cDataFileManager::LoadStoryModeEventInfo(const char* path) {
    return ToMultiMap(m_multimapStoryModeEventInfo, path, Check::None);
}
bool cDataFileManager::LoadStoryModeDialogInfo(const char* path) {
    return ToMap(m_mapStoryModeDialogInfo, path, Check::None);
}
bool cDataFileManager::LoadStoryModeMaskInfo(const char* path) { return ToMap(m_mapStoryModeMaskInfo, path, Check::None); }
bool cDataFileManager::LoadStoryModeRecommendInfo(const char* path) {
    return ToVector(m_vecStoryModeRecommendInfo, path, Check::None);
}
bool cDataFileManager::LoadStoryModeArrowRecom(const char* path) {
    return ToMap(m_mapStoryModeArrowRecom, path, Check::None);
}
bool cDataFileManager::LoadStoryModeLoseTipText(const char* path) {
    return ToMap(m_mapStoryModeLoseTipText, path, Check::None);
}
bool cDataFileManager::LoadStoryModeInfo(const char* path) { return ToMap(m_mapStoryModeInfo, path, Check::None); }
bool cDataFileManager::LoadStoryModeChargeNumber(const char* path) {
    return ToVector(m_vecStoryModeChargeNumber, path, Check::None);
}
bool cDataFileManager::LoadStoryModeVisibleReward(const char* path) {
    return ToMap(m_mapStoryModeVisibleReward, path, Check::None);
}

// Keyed by the text of the country code. Text stops at the width of the field, so a code that
// fills it completely, without a terminator, still gives a correct key.
bool cDataFileManager::LoadRegionInfo(const char* path) {
    return ToMap(m_mapRegionInfo, path, Check::None,
                 [](const _RegionInfo& row) { return Text(row.countryCode, sizeof(row.countryCode)); });
}

bool cDataFileManager::LoadServerInfo(const char* path) {
    return ToMap(m_mapServerInfo, path, Check::None,
                 [](const _ServerInfo& row) { return Text(row.serverCode, sizeof(row.serverCode)); });
}

bool cDataFileManager::LoadLocaleInfo(const char* path) {
    return ToMap(m_mapLocaleInfo, path, Check::None,
                 [](const _LocaleInfo& row) { return Text(row.language, sizeof(row.language)); });
}

// The clear makes a second load replace the table. It runs before the path is tested, so a refused
// path or a missing file leaves the table empty and not with its old rows.
bool cDataFileManager::LoadLanguageInfo(const char* path) {
    m_mapLanguageInfo.clear();
    return ToMap(m_mapLanguageInfo, path, Check::None,
                 [](const _LanguageInfo& row) { return Text(row.code, sizeof(row.code)); });
}

bool cDataFileManager::LoadCubeIndexRewardInfo(const char* path) {
    return ToMap(m_mapCubeIndexRewardInfo, path, Check::None);
}
bool cDataFileManager::LoadMissionDataInfo(const char* path) { return ToMap(m_mapMissionInfo, path, Check::None); }
bool cDataFileManager::LoadCumulativeLoginTime(const char* path) {
    return ToVector(m_vecCumulativeLoginTime, path, Check::None);
}

// The rows are keyed by their position in the file, counted from 0, so the third record gets key
// 2. Inserting or reordering records in the file therefore changes which key leads to which row.
bool cDataFileManager::LoadNpcStatus(const char* path) {
    int number = 0;
    return EachRecord<_NPC_Status>(path, Check::None,
                                   [&](const _NPC_Status& row) { m_mapNpcStatus.emplace(number++, row); });
}

bool cDataFileManager::LoadNpcMents(const char* path) { return ToMap(m_mapNpcMents, path, Check::None); }
bool cDataFileManager::LoadIngameAlarm(const char* path) { return ToMap(m_mapIngameAlarm, path, Check::None); }

// Loads one file per deck, with the name built from the base: a base of data/card gives
// data/card_m0.dat for deck 0. The results of the single loads are not looked at, so true means
// only that the base path was accepted, and a deck whose file is missing has no new rows.
bool cDataFileManager::LoadFortuneCardData(const char* base) {
    if (!AcceptPath(base)) return false;
    for (int deck = 0; deck < kFortuneDeckCount; ++deck) {
        const std::string path = std::string(base) + "_m" + std::to_string(deck) + ".dat";
        ToMap(m_mapFortuneCardData[deck], path.c_str(), Check::None);
    }
    return true;
}

bool cDataFileManager::LoadPackageItemData(const char* path) { return ToMap(m_mapPackageItem, path, Check::None); }
// One package can have several reward rows, which a multimap keeps side by side under the same
// key.
bool cDataFileManager::LoadPackageItemRewardData(const char* path) {
    return ToMultiMap(m_multimapPackageItemReward, path, Check::None);
}
bool cDataFileManager::LoadPackageItemShowData(const char* path) {
    return ToMultiMap(m_multimapPackageItemShow, path, Check::None);
}

// Keeps the rows for the current language, or the common ones when that language has none; the two
// sets are never mixed. With two rows for the current language and three common ones, the two are
// kept. The old list is dropped first, so a failed load leaves it empty.
bool cDataFileManager::LoadCommunityUrlData(const char* path) {
    m_vecCommunityInfo.clear();
    std::vector<_stCommunityInfo> rows;
    if (!AcceptPath(path) || !LoadExcelDataToVector(&rows, path, false)) return false;
    const CLocalizeManager* localize = CLocalizeManager::sharedClass();
    // These point into rows, which must not be changed or go out of scope until the copying below
    // is done.
    std::vector<const _stCommunityInfo*> current;
    std::vector<const _stCommunityInfo*> common;
    for (const _stCommunityInfo& row : rows) {
        const std::string language = Text(row.cLanguageType, sizeof(row.cLanguageType));
        // Rows that are neither for the current language nor marked common are dropped. The word
        // common is compared without regard to case.
        if (localize->isCurrentLanguage(language.c_str())) current.push_back(&row);
        else if (strcasecmp(language.c_str(), "common") == 0) common.push_back(&row);
    }
    for (const _stCommunityInfo* row : current.empty() ? common : current) {
        CCommunityInfo info;
        // The fixed-width fields are turned into strings that own their text, so the stored
        // entries stay valid after rows is gone.
        info.cLanguageType = Text(row->cLanguageType, sizeof(row->cLanguageType));
        info.cIconSceneName = Text(row->cIconSceneName, sizeof(row->cIconSceneName));
        info.cMentString = Text(row->cMentString, sizeof(row->cMentString));
        info.cBtnString = Text(row->cBtnString, sizeof(row->cBtnString));
        info.iOpenKind = row->iOpenKind;
        info.iMtLinkPriority = row->iMtLinkPriority;
        info.iType = row->iType;
        info.cLinkUrl = Text(row->cLinkUrl, sizeof(row->cLinkUrl));
        m_vecCommunityInfo.push_back(info);
    }
    return true;
}

bool cDataFileManager::LoadEventFileNameData(const char* path) { return ToMap(m_mapEventFileName, path, Check::None); }
bool cDataFileManager::LoadTokenEffectData(const char* path) { return ToVector(m_vecTokenEffect, path, Check::None); }
// Rows for map kinds above kMaxMapInfoKind may be in the file, but GetMapInfoData does not hand
// them out.
bool cDataFileManager::LoadMapInfoData(const char* path) { return ToMap(m_mapMapInfo, path, Check::None); }

// Works like LoadFortuneCardData, but the group number follows the base directly: a base of
// data/tip gives data/tip0.dat for group 0. Here too, a group file that cannot be read does not
// make the load fail.
bool cDataFileManager::LoadTurnStateTipData(const char* base) {
    if (!AcceptPath(base)) return false;
    for (int group = 0; group < kTurnStateTipGroupCount; ++group) {
        const std::string path = std::string(base) + std::to_string(group) + ".dat";
        ToMap(m_mapTurnStateTip[group], path.c_str(), Check::None);
    }
    return true;
}

bool cDataFileManager::LoadInGameNoticeData(const char* path) { return ToMap(m_mapInGameNotice, path, Check::None); }

bool cDataFileManager::LoadMenuListData(const char* path) {
    // The table owns its menus, so they are deleted before the pointers are dropped. A menu
    // pointer taken before a reload must not be used after it, even if the reload fails.
    for (auto& menu : m_mapDropDownMenu) delete menu.second;
    m_mapDropDownMenu.clear();
    return EachRecord<DropDownMenu>(path, Check::None, [this](const DropDownMenu& row) {
        const int32_t id = row.id;
        // The id is tested before the allocation: emplace would refuse a duplicate and the new
        // object would have no owner. The first row of an id therefore wins.
        if (!m_mapDropDownMenu.count(id)) m_mapDropDownMenu.emplace(id, new DropDownMenu(row));
    });
}

bool cDataFileManager::LoadEventNoticeString(const char* path) {
    return ToMap(m_mapEventNoticeString, path, Check::None);
}

bool cDataFileManager::LoadDialogueIcon(const char* path) {
    // The path is tested here because this loader calls the Excel reader directly and not one of
    // the helpers above, which do the test themselves.
    return AcceptPath(path) && LoadExcelDataToMap(&m_mapDialogueIcon, path);
}

bool cDataFileManager::LoadInGameGuidePopup(const char* path) { return ToVector(m_InGameGuidePopup, path, Check::None); }
bool cDataFileManager::LoadOptionButtonData(const char* path) { return ToMap(m_mapOptionButton, path, Check::None); }

bool cDataFileManager::LoadFloatingBanner(const char* path) {
    const bool loaded = EachRecord<sFloatBanner>(
        path, Check::None, [this](const sFloatBanner& row) { m_vecFloatBanner.push_back(new sFloatBanner(row)); });
    // Runs after the banners have been stored, and only when the read succeeded. The instance is
    // tested because this loader can run while there is none.
    if (loaded && cGlobal::getInstance()) cGlobal::getInstance()->initEventBannerCloseTime();
    return loaded;
}

bool cDataFileManager::LoadMultipleEffectData(const char* path) {
    return ToMap(m_mapMultipleEffect, path, Check::None);
}

bool cDataFileManager::LoadRecommendGuideInfoData(const char* path) {
    return EachRecord<RECOMMEND_GUIDE_INFO_file>(path, Check::None, [this](const RECOMMEND_GUIDE_INFO_file& file) {
        RECOMMEND_GUIDE_INFO row;
        // The file record is first converted to the form kept in memory, and the mask is then
        // tested on the converted row.
        row.copyFrom(file);
        // The mask is a set of map kinds: kind 63 makes it negative as a signed value and still counts.
        if (static_cast<uint64_t>(row.enableMapBitFlag) != 0) m_mapRecommendGuideInfo.emplace(int32_t{file.id}, row);
    });
}

bool cDataFileManager::LoadRecommendUIInfoData(const char* path) {
    return ToList(m_listRecommendUIInfo, path, Check::None);
}
// The record key has to be the result kind, because GetGameResultPopup searches by it and turns a
// missing row into level 0.
bool cDataFileManager::LoadGameResultPopup(const char* path) { return ToMap(m_mapGameResultPopup, path, Check::None); }

bool cDataFileManager::LoadInventoryGuide(const char* path) {
    return EachRecord<_INVENTORY_GUIDE>(path, Check::None, [this](const _INVENTORY_GUIDE& row) {
        // The type is reduced by one to make an array subscript, so the range test must come first
        // and the lowest accepted type must not be below 1. Inside each type the rows are keyed by
        // their display order.
        if (row.isShow == 1 && row.itemType >= GUIDE_TYPE_CHARACTER && row.itemType <= GUIDE_TYPE_DICE)
            m_mapInventoryGuide[row.itemType - 1].emplace(int32_t{row.displayOrder}, row);
    });
}

bool cDataFileManager::LoadEscapeIslandPopupData(const char* path) {
    return ToMap(m_mapEscapeIslandPopup, path, Check::None);
}
// The order of the file matters: GetMapChangeData returns the first row that fits the map exactly,
// but the last of the rows with map kind 0.
bool cDataFileManager::LoadMapChangeData(const char* path) { return ToList(m_listMapChange, path, Check::None); }
bool cDataFileManager::LoadSkillEffectBundleData(const char* path) {
    return ToMap(m_mapSkillEffectBundle, path, Check::None);
}
bool cDataFileManager::LoadSkillEffectData(const char* path) { return ToMap(m_mapSkillEffect, path, Check::None); }
// GetCharacterData searches this table by the characterType field; the key only decides which row
// comes last, and so wins, when a type occurs more than once.
bool cDataFileManager::LoadCharacterData(const char* path) { return ToMap(m_mapCharacterData, path, Check::Minimum); }
bool cDataFileManager::LoadCharacterBoardResource(const char* path) {
    return ToMap(m_mapCharacterBoard, path, Check::Minimum);
}
bool cDataFileManager::LoadCharacterCardBackground(const char* path) {
    return ToMap(m_mapCharacterCardBg, path, Check::Minimum);
}
bool cDataFileManager::LoadCharacterRankBoardResource(const char* path) {
    return ToMap(m_mapCharacterRankBoard, path, Check::Minimum);
}
bool cDataFileManager::LoadCharacterEpisodeInfo(const char* path) {
    return ToMap(m_mapCharacterEpisode, path, Check::Minimum);
}
bool cDataFileManager::LoadIngamePlayGuideData(const char* path) {
    return ToList(m_listIngamePlayGuide, path, Check::None);
}
bool cDataFileManager::LoadChannelRewardBalloon(const char* path) {
    return ToVector(m_vecChannelRewardBalloon, path, Check::Multiple);
}
bool cDataFileManager::LoadTutorialImagePopupData(const char* path) {
    return ToVector(m_vecTutorialImagePopup, path, Check::Multiple);
}
bool cDataFileManager::LoadTutorialClientData(const char* path) {
    return ToMap(m_mapTutorialClient, path, Check::Multiple);
}
// The keys must follow the scheme of GetCardOpenEffectDataByItemID, a grade plus 1000, 2000 or
// 3000, or the rows will not be found from an item id.
bool cDataFileManager::LoadCardOpenEfectData(const char* path) {
    return ToMap(m_mapCardOpenEffect, path, Check::Multiple);
}
bool cDataFileManager::LoadPlayerLvReward(const char* path) {
    // The list index is the key, so it has to be unique for every reward row to be kept.
    return ToMap(m_mapPlayerLvReward, path, Check::Multiple,
                 [](const stLevelRewardTableInfo& row) { return row.iListIndex; });
}
bool cDataFileManager::LoadStoreSort(const char* path) { return ToVector(m_vecStoreSort, path, Check::Multiple); }
// When a scene has more than one row, GetFileNameChangeData uses the one that stands first in this
// list.
bool cDataFileManager::LoadFileNameChangeData(const char* path) {
    return ToList(m_listFileChange, path, Check::Multiple);
}

bool cDataFileManager::LoadFamilyChestInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    DataFileBuffer file(path);
    // A badly sized file fails before the held chests are touched.
    if (!file.found() || !file.isWholeRecords(sizeof(stFAMILYCHESTINFO))) return false;
    // The vector owns its chests, so they are freed before it is refilled. Pointers to the old
    // chests are invalid after a successful reload.
    for (stFAMILYCHESTINFO* chest : m_vecFamilyChest) delete chest;
    m_vecFamilyChest.clear();
    const size_t count = file.recordCount(sizeof(stFAMILYCHESTINFO));
    for (size_t i = 0; i < count; ++i)
        m_vecFamilyChest.push_back(new stFAMILYCHESTINFO(datafile::RecordAt<stFAMILYCHESTINFO>(file.data(), i)));
    return true;
}

bool cDataFileManager::LoadFamilyGetChestKeyData(const char* path) {
    return ToVector(m_vecFamilyGetChestKey, path, Check::Multiple);
}

// Rows that are switched off are not stored, so a group that is off looks the same as an unknown
// one to the lookups.
bool cDataFileManager::LoadCharaterCollection(const char* path) {
    return EachRecord<_stCharacterCollectionBase>(path, Check::Multiple, [this](const _stCharacterCollectionBase& row) {
        if (row.nOnOff <= 0) return;
        // Both tables must be filled from the same row: GetCharacterColloectionKey takes the
        // output number from this index to rebuild the key under which the row is stored in the
        // other.
        m_mapCharacterCollectionIndex.emplace(int32_t{row.nGroupIndex}, int32_t{row.nOutput});
        m_mapCharacterCollection.emplace(row.GetKey(), row);
    });
}

// ---- Outside the load sequence ----

bool cDataFileManager::LoadVipPopupInfo(const char* path) { return ToMap(m_mapVipGuidePopupItems, path, Check::None); }
// The map pieces are looked up by key, while the other puzzle tables below are vectors and have to
// be read by position or scanned.
bool cDataFileManager::LoadPuzzleMapData(const char* path) { return ToMap(m_mapPuzzleMap, path, Check::None); }
bool cDataFileManager::LoadPuzzlePCSData(const char* path) { return ToVector(m_vecPuzzlePCS, path, Check::None); }
bool cDataFileManager::LoadGuidePuzzleMainInfo(const char* path) {
    return ToVector(m_vecGuidePuzzleMainInfo, path, Check::None);
}
bool cDataFileManager::LoadGuidePuzzleContentInfo(const char* path) {
    return ToVector(m_vecGuidePuzzleContentInfo, path, Check::None);
}
bool cDataFileManager::LoadGuidePuzzlePieceInfo(const char* path) {
    return ToVector(m_vecGuidePuzzlePieceInfo, path, Check::None);
}
bool cDataFileManager::LoadTokenLevelSprInfo(const char*) { return true; }
