// @file The client table holder's tutorial selection: which tutorials of a kind may start now, their client
// flags and image-popup pages.
#include <algorithm>
#include <cstring>

#include "core/IStoryModeServices.h"
#include "core/ITutorialSelectionServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "text/CLocalizeManager.h"
#include "text/SortOrders.h"
#include "text/cUtil.h"

namespace {

// Places of the out-game tutorials.
constexpr int kPlaceRoom = 2;
// These places must agree with the numbers that TutorialPlaceOfCurrentScene returns, because both
// are compared with the same place argument.
constexpr int kPlaceStoryWorldMap = 9;
/// Tutorial ids above this one are never offered by the selection.
constexpr int kLastOfferedTutorial = 1000;
/// The seed type whose tutorial waits while a card can be upgraded.
constexpr int kUpgradeWaitingSeed = 1001;
/// Story conditions from this value on name a stage that must have been played (value modulo it).
constexpr int kPlayedStageCondition = 10000000;

cGlobal* global() { return cSingleton<cGlobal>::getInstance(); }

int myLevel() { return global() ? global()->GetMyPlayerInfo()->GetLevel() : 1; }

// Without the global state no tutorial counts as played, so a tutorial that requires an earlier
// one is held back.
bool played(int tutorialUID) { return global() && global()->isPlayedTutorialWithRegMessage(tutorialUID); }

/// The story world map's stage condition: the stage before v was won or scored, or v opens its episode
/// for my level and region; a value of 10,000,000 or more needs stage v mod 10,000,000 played.
bool storyStageConditionHolds(int value, int shownEpisode) {
    ITutorialSelectionServices& story = TutorialSelectionServices();
    if (value >= kPlayedStageCondition) {
        // The remainder removes the marker: a value of 10001003 asks whether stage 1003 has been
        // played. The stage must also belong to the episode now shown, or the tutorial would start
        // on the wrong page of the map.
        const int stage = value % kPlayedStageCondition;
        if (story.GetEpisodeNumChangeViewID(stage) != shownEpisode) return false;
        const _stSTORY_STAGE_INFO* info = story.GetStageInfo(stage);
        return info != nullptr && (info->nFirstWinType != 0 || info->nScore != 0);
    }
    const int episode = story.GetEpisodeNumChangeViewID(value);
    if (episode != shownEpisode) return false;
    const int previous = story.GetPrevStageIndex(value, episode);
    // If the stage before has a record, that record alone decides, and here win type or score must
    // be positive. The checks below are reached only without such a record, and they pass only for
    // the first stage of an episode.
    if (const _stSTORY_STAGE_INFO* info = story.GetStageInfo(previous))
        return info->nFirstWinType > 0 || info->nScore > 0;
    if (story.GetEpisodeFirstStageIndex(episode) != value) return false;
    const STORY_MODE_BASEINFO* base = story.GetStoryModeBaseInfo(value);
    // The map switch must be exactly 1 here, which is stricter than the story lookups, where any
    // nonzero state lets a map through.
    return base != nullptr && base->LimitLevel <= myLevel() &&
           CLocalizeManager::sharedClass()->getFuncStateMapKind(base->MapInfo) == 1;
}

}  // namespace

const TutorialRewardInfo* cDataFileManager::getTutorialInfo(int tutorialId) const {
    return m_pTarnelItemMgr ? m_pTarnelItemMgr->GetTutorialInfo(tutorialId) : nullptr;
}

const std::map<int, TutorialRewardInfo>* cDataFileManager::getTutorialList() const {
    return m_pTarnelItemMgr ? &m_pTarnelItemMgr->GetTutorialMap() : nullptr;
}

// When there is no row for the tutorial, out keeps its old contents and nothing signals this, so
// the caller should initialise it beforehand.
void cDataFileManager::GetTutorialClientData(int tutorialUID, stTUTORIAL_CLIENT_DATA* out) const {
    const stTUTORIAL_CLIENT_DATA* row = datafile::FindRecord(m_mapTutorialClient, tutorialUID);
    if (row != nullptr && out != nullptr) *out = *row;
}

bool cDataFileManager::CheckTutorialLevelCheck(const TutorialRewardInfo* info) const {
    if (info == nullptr) return false;
    const int level = myLevel();
    // A negative limit means that this side is open, and both limits are inclusive. A minimum of 5
    // with a maximum of -1 accepts level 5 and everything above it.
    return (info->nMinLv < 0 || level >= info->nMinLv) && (info->nMaxLv < 0 || info->nMaxLv >= level);
}

bool cDataFileManager::CheckTutorialActiveCheck(const TutorialRewardInfo* info) const {
    if (info == nullptr) return false;
    const stTUTORIAL_CLIENT_DATA* row = datafile::FindRecord(m_mapTutorialClient, info->tutorialUID);
    // A tutorial without a client row has no extra condition and passes. The Facebook kind passes
    // only while no account id is stored, since there is nothing left to connect afterwards.
    const int kind = row ? row->iTutorailActiveKind : TUTOTIAL_ACTIVE_KIND_NONE;
    if (kind == TUTOTIAL_ACTIVE_KIND_FAECBOOK_CONNECT) return !global() || global()->getFacebookID().empty();
    if (kind == TUTOTIAL_ACTIVE_KIND_TOKEN_LEVELUP_POPUP)
        return TutorialSelectionServices().isCardUpgradeTutorialWaiting();
    return true;
}

// Translates the scene id into the place number used by tutorial rows; 0 means that the scene has
// no place. In one scene the place depends on the view that is open, so the result can change
// without a scene change.
int cDataFileManager::TutorialPlaceOfCurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (scenes == nullptr) return 0;
    switch (static_cast<int>(scenes->getCurSceneID())) {
        case 4: return 1;
        case 6: return 12;
        case 8: return 2;
        case 10: return 10;
        case 19: return 7;
        case 20: return 8;
        case 22: return 9;
        case 23: return TutorialSelectionServices().gachaIndexOfView();
        case 26: return 4;
        case 31: return 13;
        case 32: return 14;
        default: return 0;
    }
}

bool cDataFileManager::TutorialKindConditionsPass(const TutorialRewardInfo& info, int kind, int place, bool all) const {
    const USERINFO* user = global() ? &global()->GetMyPlayerInfo()->UI : nullptr;
    // The meaning of these two fields depends on the kind, whatever their names say. For kinds 16
    // and 17 they hold a tutorial that must have been played and a minimum level; for 14 and 15
    // the first is a result code, and for 15 the second is a number of games.
    const int prerequisite = info.npcCardItemInfoUID;
    const int second = info.npcDiceItemInfoUID;
    if (kind == 16 || kind == 17) {
        // With all set, kind 17 passes outright, while kind 16 must still meet the prerequisite,
        // level and place tests and skips only the displayOrder condition below.
        if (all && kind == 17) return true;
        if (prerequisite > 0 && !played(prerequisite)) return false;
        if (second > 0 && myLevel() < second) return false;
        if (info.mapIndex > 0 && info.mapIndex != place) return false;
        // For kind 16 displayOrder is a threshold, not a position: the number of games played in
        // the room, or a stage condition on the story world map. At other places, or when it is 0
        // or less, it sets no condition.
        if (kind != 16 || all || info.displayOrder <= 0) return true;
        if (place == kPlaceRoom) return user != nullptr && user->WinNum + user->LooseNum >= info.displayOrder;
        if (place == kPlaceStoryWorldMap) {
            return storyStageConditionHolds(info.displayOrder, TutorialSelectionServices().GetWorldMapEpisode());
        }
        return true;
    }
    if (all) return true;
    if (kind == 18) return info.mapIndex == place;
    if (kind == 14) {
        if (!StoryModeServices().IsStoryMode() || StoryModeServices().IsSpecialStageMode() || StoryModeServices().IsEpisodeQuestMode()) return false;
        if (prerequisite == -1) return true;
        // A met win condition rules out codes 3 and 4, and an unmet one rules out 1 and 2. Other
        // codes pass in both cases.
        if (TutorialSelectionServices().IsWinCondition()) return prerequisite != 3 && prerequisite != 4;
        return prerequisite != 1 && prerequisite != 2;
    }
    if (kind == 15) {
        if (user == nullptr) return false;
        if (prerequisite == -1) return true;
        // Code 10 counts games whatever their result: with second at 3 it passes only when wins
        // and losses add up to exactly 3.
        if (prerequisite == 10) return user->WinNum + user->LooseNum == second;
        // Code 1 passes after every win, code 2 only when the number of wins equals second. Codes
        // 3 and 4 do the same for losses, and unlisted codes fail, unlike in kind 14.
        if (TutorialSelectionServices().IsMyPlayerWin()) return prerequisite == 1 || (prerequisite == 2 && user->WinNum == second);
        return prerequisite == 3 || (prerequisite == 4 && user->LooseNum == second);
    }
    return true;
}

void cDataFileManager::getTutorialListWithType(int kind, std::vector<const TutorialRewardInfo*>& out, int place) const {
    const std::map<int, TutorialRewardInfo>* tutorials = getTutorialList();
    if (tutorials == nullptr) return;
    // Only kinds 16 to 18 depend on a place. A place of 0 or less means the current scene, so
    // callers that know better can pass their own.
    if (kind >= 16 && kind <= 18) {
        if (place <= 0) place = TutorialPlaceOfCurrentScene();
    } else {
        place = 0;
    }
    // The caller's vector may already hold entries. This position keeps the sort below to the new
    // ones and leaves the earlier ones in their order.
    const size_t first = out.size();
    for (const auto& row : *tutorials) {
        const TutorialRewardInfo& info = row.second;
        if (info.tutorialType != kind || !TutorialKindConditionsPass(info, kind, place, false)) continue;
        if (info.seelType == kUpgradeWaitingSeed && cUtil::IsCharacterCardnUpgradeLevel()) continue;
        if (!CheckTutorialLevelCheck(&info) || !CheckTutorialActiveCheck(&info)) continue;
        // Id 1000 can still be offered, 1001 cannot.
        if (info.tutorialUID > kLastOfferedTutorial || played(info.tutorialUID)) continue;
        out.push_back(&info);
    }
    if (kind == 18) std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), _compareTuroialList);
}

// Unlike getTutorialListWithType, this ignores level, active kind, upgrade waiting and whether a
// tutorial was played. Kind 18 needs no place here, because its place test is skipped when all is
// set.
void cDataFileManager::getTutorialListWithTypeAll(int kind, std::vector<const TutorialRewardInfo*>& out) const {
    const std::map<int, TutorialRewardInfo>* tutorials = getTutorialList();
    if (tutorials == nullptr || tutorials->empty()) return;
    const int place = kind == 16 || kind == 17 ? TutorialPlaceOfCurrentScene() : 0;
    const size_t first = out.size();
    for (const auto& row : *tutorials)
        if (row.second.tutorialType == kind && TutorialKindConditionsPass(row.second, kind, place, true))
            out.push_back(&row.second);
    if (kind == 18) std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), _compareTuroialList);
}

// The first entry depends on the list's order: for kind 18 it is the first by the sort order, for
// other kinds the one with the lowest key in the tutorial map.
const TutorialRewardInfo* cDataFileManager::getFirstTutorialInfoWithType(int kind, int place) const {
    std::vector<const TutorialRewardInfo*> list;
    getTutorialListWithType(kind, list, place);
    return list.empty() ? nullptr : list.front();
}

// Pages are appended as copies in table order, so the table order is also the page order. The
// vector is not cleared first.
void cDataFileManager::GetTutorialImagePopupData(int id, std::vector<stTUTORIAL_IMAGE_POPUP_DATA>* out) const {
    if (out == nullptr) return;
    for (const stTUTORIAL_IMAGE_POPUP_DATA& row : m_vecTutorialImagePopup)
        if (row.iGruoupIndex == id) out->push_back(row);
}
