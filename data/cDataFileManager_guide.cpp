// @file The client table holder's guide lookups: content, chest, inventory, map and beginner guides, the
// advisor's rows, recommendation highlights, easy-build settings and channel reward balloons.
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "rules/CRgnInfo.h"
#include "text/CLocalizeManager.h"

namespace {

/// Map-guide groups from this one on do not consult the channel guide.
constexpr int kFirstUnfilteredGuideGroup = 1000;

// Appends matches in table order and never clears `out`, so a caller reusing a vector keeps its
// earlier rows; a group with no rows leaves it unchanged.
void appendGroup(const std::vector<_GUIDECONTENTINFO>& rows, int group, std::vector<_GUIDECONTENTINFO>& out) {
    for (const _GUIDECONTENTINFO& row : rows)
        if (row.groupId == group) out.push_back(row);
}

}  // namespace

void cDataFileManager::GetGuideContentInfo(int group, std::vector<_GUIDECONTENTINFO>& out) const {
    appendGroup(m_vecGuideContentInfo, group, out);
}

void cDataFileManager::GetGuidePuzzleContentInfo(int group, std::vector<_GUIDECONTENTINFO>& out) const {
    appendGroup(m_vecGuidePuzzleContentInfo, group, out);
}

void cDataFileManager::getGuideChestInfo(int ranking, std::vector<_GuideChestInfo>& out) const {
    for (const _GuideChestInfo& row : m_vecGuideChestInfo)
        if (row.ranking == ranking) out.push_back(row);
}

std::map<int, _INVENTORY_GUIDE> cDataFileManager::getInventoryGuide(int itemType) const {
    // The range check guards the subtraction below: the tables are stored from slot 0, so
    // GUIDE_TYPE_CHARACTER reads slot 0 and the type one above it slot 1. Other types get an empty
    // map.
    if (itemType < GUIDE_TYPE_CHARACTER || itemType > GUIDE_TYPE_DICE) return {};
    // Returned by value, so changes the caller makes do not reach the stored table.
    return m_mapInventoryGuide[itemType - GUIDE_TYPE_CHARACTER];
}

// The first row matching both keys wins, so table order decides between duplicates. The pointer
// refers to the manager's own row and must not outlive it.
const _INGAME_PLAYGUIDE_DATA* cDataFileManager::GetIngamePlayGuideData(int seedType, int mapKind) const {
    for (const _INGAME_PLAYGUIDE_DATA& row : m_listIngamePlayGuide)
        if (row.iSeedType == seedType && row.iMapKind == mapKind) return &row;
    return nullptr;
}

const _RECOMMEND_UI_INFO* cDataFileManager::GetRecommendUIInfoData(int mainType, int subType) const {
    for (const _RECOMMEND_UI_INFO& row : m_listRecommendUIInfo)
        if (row.iMainType == mainType && row.iSubType == subType) return &row;
    return nullptr;
}

void cDataFileManager::GetChannelRewardBalloonData(int channel, std::vector<stCHANNEL_REWARD_BALLOON>* out) const {
    if (out == nullptr) return;
    for (const stCHANNEL_REWARD_BALLOON& row : m_vecChannelRewardBalloon)
        if (row.iChannelNo == channel) out->push_back(row);
}

// Collapses only adjacent repeats: kinds 3, 3, -1, 3, 5, 3 yield 3, 5, 3. Rows of one kind must
// sit together in the table for it to be listed once.
void cDataFileManager::GetGuideMapKind(std::vector<int>& out) const {
    int last = -1;
    for (const _GuideMapInfo& row : m_vecGuideMapInfo) {
        if (row.nMapKind < 0 || row.nMapKind == last) continue;
        out.push_back(row.nMapKind);
        last = row.nMapKind;
    }
}

// Hands out pointers into m_vecGuideMapInfo, so the list goes stale if that vector is reloaded or
// resized.
void cDataFileManager::getGuideMapInfo(int mainGroup, int channel, bool filtered, std::list<_GuideMapInfo*>& out) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    for (_GuideMapInfo& row : m_vecGuideMapInfo) {
        if (row.nMainGroupIdx != mainGroup) continue;
        // Rows with a negative map kind are tied to no map and skip the filter, as does every row
        // when `filtered` is false.
        bool shown = row.nMapKind < 0 || !filtered;
        // A state of 0 hides the row in any group, before the channel is considered.
        if (!shown && localize->getFuncStateMapKind(row.nMapKind) != 0) {
            // Group 1000 passes here, while group 999 still needs a channel guide entry whose
            // match mode is on.
            if (mainGroup >= kFirstUnfilteredGuideGroup) {
                shown = true;
            } else {
                cGlobal* global = cSingleton<cGlobal>::getInstance();
                const CRgnInfo* rules = global ? global->getRgnInfoWithMode() : nullptr;
                // A missing global, rule set or channel entry ends as null, which hides the row.
                const stChannelGuideInfo* guide = rules ? rules->GetChannelGuideInfo(channel, row.nMapKind) : nullptr;
                shown = guide != nullptr && guide->iMatchModeOnOff != 0;
            }
        }
        if (shown) out.push_back(&row);
    }
}

const INGAMEGUIDE_POPUPINFO* cDataFileManager::GetInGameGuidePopup(int type) const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int level = global ? global->GetMyPlayerInfo()->GetLevel() : 1;
    const ROOMINFO* room = cRoom::sharedClass()->getRoomInfo();
    const int mode = StoryModeServices().IsStoryMode() ? 1 : 2;
    for (const INGAMEGUIDE_POPUPINFO& row : m_InGameGuidePopup) {
        // showLevel is an upper limit: a row with 10 still matches a level 10 player but not level
        // 11.
        if (row.mode != mode || row.showLevel < level || row.type != type) continue;
        // -1 acts as a wildcard for seed and for map kind below. Since the first match is
        // returned, specific rows must precede wildcard ones to take effect.
        if (row.showSeed != -1 && row.showSeed != room->seedType) continue;
        if (row.mapKind != -1 && row.mapKind != room->mapKind) continue;
        return &row;
    }
    return nullptr;
}

const RECOMMEND_GUIDE_INFO* cDataFileManager::GetRecommendGuideInfoData(int id, int mapKind) const {
    const RECOMMEND_GUIDE_INFO* row = datafile::FindRecord(m_mapRecommendGuideInfo, id);
    // Null covers both an unknown id and a row not enabled for this map, so callers cannot tell
    // them apart.
    return row != nullptr && row->isEnableMap(mapKind) ? row : nullptr;
}
