// @file The client table holder's lobby-side lookups: events, missions, banners, menus, option buttons, level
// rewards, content openings, clans, regions, servers and languages.
#include <algorithm>
#include <cstring>

#include "core/cGlobal.h"
#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"

namespace {

/// The local player's level; 1 without the global state.
int myLevel() {
    // Callers compare this level with the level limits of table rows, so code that runs before the
    // global state exists is treated as a level 1 player instead of failing.
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetMyPlayerInfo()->GetLevel() : 1;
}

/// Option-screen buttons of this action type need regional function 4.
constexpr int kRegionalOptionAction = 7;
constexpr int kRegionalOptionFunction = 4;
/// The floating-banner platform bit.
constexpr int kBannerPlatformBit = 2;

}  // namespace

// ---- Events, missions, banners and menus ----

const _EventBalloon* cDataFileManager::getEventBalloon(int eventKind) const {
    return datafile::FindRecord(m_mapEventBalloon, eventKind);
}

// A null result means that the table has no notice text for this event kind, so callers must test
// it before reading the text.
const EventNoticeString* cDataFileManager::getEventNoticeString(int eventKind) const {
    return datafile::FindRecord(m_mapEventNoticeString, eventKind);
}

// Id 0 stands for no mission and is answered without a search. Other ids, negative ones included,
// go to the table and give null when they have no row.
const _MissionInfo* cDataFileManager::GetMissionInfo(int id) const {
    return id == 0 ? nullptr : datafile::FindRecord(m_mapMissionInfo, id);
}

// This map stores pointers to its rows rather than the rows themselves, so the stored pointer is
// returned as it is instead of the address of a map entry.
const DropDownMenu* cDataFileManager::GetMenuListData(int id) const {
    const auto found = m_mapDropDownMenu.find(id);
    return found == m_mapDropDownMenu.end() ? nullptr : found->second;
}

// An unknown menu id counts as not usable. The opening level itself is enough: with openLevel 10,
// level 9 fails and level 10 passes. Without the global state the level is 1, so only menus that
// open at level 1 or lower pass.
bool cDataFileManager::CheckUseMenuListData(int id) const {
    const DropDownMenu* menu = GetMenuListData(id);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int level = global ? global->GetMyLevel() : 1;
    return menu != nullptr && level >= menu->openLevel;
}

const stLevelRewardTableInfo* cDataFileManager::GetLevelRewardTableInfo(int level) const {
    return datafile::FindRecord(m_mapPlayerLvReward, level);
}

// Several contents may open at the same level, yet this returns a single row. Use it to learn
// whether anything opens at the level, and GetContentsOpenEqualRange to get all of it.
const _stContentsOpenData* cDataFileManager::GetContentsOpenInfo(int level) const {
    return datafile::FindRecord(m_multimapContentsOpen, level);
}

// Copies of the rows are appended and out is not cleared first, so a caller can gather several
// levels in one vector but must empty it before reusing it. A level without rows adds nothing.
void cDataFileManager::GetContentsOpenEqualRange(int level, std::vector<_stContentsOpenData>& out) const {
    const auto range = m_multimapContentsOpen.equal_range(level);
    for (auto at = range.first; at != range.second; ++at) out.push_back(at->second);
}

const _CubeIndexRewardInfo* cDataFileManager::getCubeIndexRewardInfo(int rewardIndex) const {
    return datafile::FindRecord(m_mapCubeIndexRewardInfo, rewardIndex);
}

// The vector is searched from the front, so when two banners share an event number the one that
// comes first in the table wins.
const sFloatBanner* cDataFileManager::getFloatingBannerDataByIndex(int eventNumber) const {
    for (const sFloatBanner* banner : m_vecFloatBanner)
        if (banner->eventNumber == eventNumber) return banner;
    return nullptr;
}

const sFloatBanner* cDataFileManager::getFloatingBannerDataByType(int eventType, int linkType) const {
    for (const sFloatBanner* banner : m_vecFloatBanner)
        if (banner->eventType == eventType && banner->linkType == linkType) return banner;
    return nullptr;
}

// Unlike the overload that stops at the first match, this one collects every match in table order.
// The pointers refer to the holder's own banners, so the caller must not delete them, and a change
// made through them changes the table.
void cDataFileManager::getFloatingBannerDataByType(int eventType, int linkType, std::vector<sFloatBanner*>& out) const {
    for (sFloatBanner* banner : m_vecFloatBanner)
        if (banner->eventType == eventType && banner->linkType == linkType) out.push_back(banner);
}

// Finds the banner by event number and then applies the display rules; the second argument has no
// effect. Only the first banner with the number is tested, so if that one is rejected, a later
// banner with the same number is not tried.
const sFloatBanner* cDataFileManager::getFloatingBannerDataList(int eventNumber, int) const {
    const sFloatBanner* banner = getFloatingBannerDataByIndex(eventNumber);
    // The test looks at one bit of the mask: an osCheck of 1 is rejected, while 2 and 3 pass.
    if (banner == nullptr || (banner->osCheck & kBannerPlatformBit) == 0) return nullptr;
    const int level = myLevel();
    // Both ends of the level range are included, so a banner for levels 5 to 10 shows at 5 and at
    // 10 but not at 4 or 11.
    if (level < banner->showMinLevel || level > banner->showMaxLevel) return nullptr;
    return banner;
}

std::vector<OPTION_BTNINFO> cDataFileManager::getOptionBtnData() const {
    std::vector<OPTION_BTNINFO> buttons;
    for (const auto& row : m_mapOptionButton) {
        // The regional switch is asked only for buttons of the one action type that depends on it;
        // buttons of other types are added without a check.
        if (row.second.actionType == kRegionalOptionAction && !LocalizeUtils::IsEnableFuncID(kRegionalOptionFunction))
            continue;
        buttons.push_back(row.second);
    }
    return buttons;
}

// ---- Clans ----

const stFAMILYCHESTINFO* cDataFileManager::GetFamilyChestInfoByLevel(int groupKey, int level) const {
    for (const stFAMILYCHESTINFO* chest : m_vecFamilyChest)
        if (chest->nGroupKey == groupKey && chest->nChan_Chst_Level == level) return chest;
    return nullptr;
}

// The walk runs from the back and takes the first row whose key total is covered, so it gives the
// highest chest reached only if a group's rows are stored with rising totals. With totals 10, 20
// and 30, 25 keys give the row with 20, and 5 keys give null.
const stFAMILYCHESTINFO* cDataFileManager::GetFamilyChestInfoByCount(int groupKey, int keys) const {
    for (auto at = m_vecFamilyChest.rbegin(); at != m_vecFamilyChest.rend(); ++at)
        if ((*at)->nGroupKey == groupKey && (*at)->nTotal_Key_num <= keys) return *at;
    return nullptr;
}

// The maximum is taken over all rows of the group, so it does not depend on their order. 0 means
// that the group has no chest with a positive level.
int cDataFileManager::GetFamilyChestMaxLevel(int groupKey) const {
    int level = 0;
    for (const stFAMILYCHESTINFO* chest : m_vecFamilyChest)
        if (chest->nGroupKey == groupKey) level = std::max(level, chest->nChan_Chst_Level);
    return level;
}

const _stEmblemEffectResource* cDataFileManager::GetEmblemEffectResouceBy(int id) const {
    for (const _stEmblemEffectResource& row : m_vecEmblemEffect)
        if (row.id == id) return &row;
    return nullptr;
}

// ---- Regions, servers and languages ----

const _RegionInfo* cDataFileManager::getRegionInfo(const std::string& code) const {
    // The key is trimmed and lowered on a copy because the table is searched by lower-case codes;
    // " KR " is looked up as "kr".
    std::string key = code;
    STRINGUTIL::trim(key, " ");
    STRINGUTIL::make_lower(key);
    if (const _RegionInfo* region = datafile::FindRecord(m_mapRegionInfo, key)) return region;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (global == nullptr) return nullptr;
    // An unknown or empty code falls back to the player's own nation, so the result may describe a
    // region other than the one asked for. It is null only when this second search fails too or
    // there is no global state.
    std::string own = datafile::FieldText(global->GetMyPlayerInfo()->UI.szNation);
    STRINGUTIL::make_lower(own);
    return datafile::FindRecord(m_mapRegionInfo, own);
}

// The region code is compared exactly as given, without the trimming and lowering that
// getRegionInfo does, so its case must match the regionCode field. An empty string means that no
// region matched.
std::string cDataFileManager::getServerCode(const std::string& regionCode) const {
    for (const auto& row : m_mapRegionInfo)
        if (datafile::FieldText(row.second.regionCode) == regionCode) return datafile::FieldText(row.second.serverCode);
    return std::string();
}

const _ServerInfo* cDataFileManager::getServerInfo(const std::string& code) const {
    return datafile::FindRecord(m_mapServerInfo, code);
}

const _LocaleInfo* cDataFileManager::getLocaleInfo(const std::string& text) const {
    return datafile::FindRecord(m_mapLocaleInfo, text);
}

const _LanguageInfo* cDataFileManager::getLanguageInfo(const std::string& code) const {
    return datafile::FindRecord(m_mapLanguageInfo, code);
}

std::string cDataFileManager::getLanguageWithCountry() const {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    if (localize == nullptr) return std::string();
    // The locale table links the current language to its language code. An empty string covers
    // both a missing localize manager and a language without a locale row.
    const _LocaleInfo* locale = getLocaleInfo(localize->getLanguage());
    return locale ? datafile::FieldText(locale->languageCode) : std::string();
}
