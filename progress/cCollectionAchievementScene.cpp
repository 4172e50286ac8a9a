// @file The collections scene: lifecycle, views, the shown group and the observer operations.
#include "progress/cCollectionAchievementScene.h"

#include <algorithm>
#include <string>

#include "core/cPreLoadManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "lobby/cGNBManager.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementZoom.h"
#include "room/cPlayBar.h"
#include "rules/CRgnInfo.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace collectionui;

// Keeps which collection type and group is shown, and switches between the book view and the zoom
// view. StartScene publishes the scene in a static pointer, picks type and group, and then creates
// both views; EndScene undoes this. Paging goes through getGroupIndex, while a fresh choice goes
// through resetGroupIndex and the rule of the type. The last seen groups are static, so they
// outlive a visit. The free functions at the end let slots and panels reach the scene's observers
// without holding a pointer to it.
cCollectionAchievementScene* cCollectionAchievementScene::s_pCollectionScene = nullptr;
// A reference, not a copy: it follows the static pointer when that is set or cleared.
cCollectionAchievementScene*& CollectionachievemntSubject = cCollectionAchievementScene::s_pCollectionScene;
int cCollectionAchievementScene::s_LastSeenCharGroupIndex = 0;
int cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 0;
bool cCollectionAchievementScene::s_isEnter = false;

namespace {

constexpr int kKeyBack = 6;
constexpr int kZOrderViews = 1;
constexpr int kNoOrder = 987654321;  ///< start of the smallest-order search
const char* const kPreloads[] = {"spr/pop_result.q7spr", "spr/achievements.q7spr", "spr/achievements_img.q7spr"};

cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

/// The display order of a character group; false without a table row.
bool OrderOf(int group, int* order) {
    // `order` is written only on success, so callers must check the result before they use it.
    cDataFileManager* tables = Tables();
    const _stCharacterCollectionBase* row = tables ? tables->GetCharacterColloectionData(group) : nullptr;
    if (!row) return false;
    *order = row->nOutput;
    return true;
}

/// The group of the smallest display order among `groups` (the first of equal ones); 0 when none has a row.
int SmallestOrder(const std::vector<int>& groups) {
    int best = 0;
    int bestOrder = kNoOrder;
    for (int group : groups) {
        int order = 0;
        // The strict comparison keeps the earlier of two equal orders: groups 4, 8 and 5 with
        // orders 30, 10 and 10 give 8. Groups without a row are passed over.
        if (OrderOf(group, &order) && order < bestOrder) {
            bestOrder = order;
            best = group;
        }
    }
    return best;
}

}  // namespace

// --- lifecycle ---

bool cCollectionAchievementScene::init() {
    if (!cSceneBase::init()) return false;
    collectLandmarkGroups();
    return true;
}

void cCollectionAchievementScene::collectLandmarkGroups() {
    // Cleared first so that a second call does not double the groups. The list keeps the iteration
    // order of the rules data, and that order is also the paging order of landmarks.
    m_vecLandmarkGroup.clear();
    cGlobal* global = Global();
    const CRgnInfo* rules = global ? global->getRgnInfo() : nullptr;
    if (!rules) return;
    for (const auto& group : rules->GetAchievementGroupData()) m_vecLandmarkGroup.push_back(group.first);
}

void cCollectionAchievementScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    // From here on characterRule prefers the last seen group to the groups of the equipped buffs.
    s_isEnter = true;
}

void cCollectionAchievementScene::StartScene() {
    cSceneBase::StartScene();
    // Set before the views are created, because the observer functions below drop their calls
    // while this pointer is null.
    s_pCollectionScene = this;
    // The scene is made at start-up; the rules data may have come later.
    if (m_vecLandmarkGroup.empty()) collectLandmarkGroups();
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    // A start without an end in between must not leave a second pair of views.
    if (m_pMain) m_pMain->removeFromParentAndCleanup(true);
    if (m_pZoom) m_pZoom->removeFromParentAndCleanup(true);
    m_pMain = nullptr;
    m_pZoom = nullptr;
    m_iZoomMode = 0;
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::getInstance();
    const int type = navigation ? navigation->getRegSceneOptionDataInt(SCENE_COLLECTION_ACHIEVEMENT) : 0;
    // An option below 1, such as the 0 used without a navigation system, opens the character
    // collection. The type must be settled before resetGroupIndex, which branches on it.
    m_iCollectionType = type < 1 ? kTypeCharacter : type;
    resetGroupIndex(false);
    if (CCQ7Sprite* background = CCQ7Sprite::spriteMultiSceneWithFile("spr/bg2.q7spr", "bg_ani")) {
        addChild(background, kZOrderViews);
        background->playAnimation();
    }
    if (cPreLoadManager* preload = cSingleton<cPreLoadManager>::getInstance()) {
        for (const char* file : kPreloads) preload->AddPreLoad(file, 0);
    }
    if (cGlobal* global = Global()) global->calculateBuffLv(true);
    // Both views receive the scene in their creation, so type and group have to be chosen by now.
    // The zoom view starts hidden, to match zoom mode 0.
    m_pMain = create_func<cCollectionAchievementMain>::create(this);
    if (m_pMain) addChild(m_pMain, kZOrderViews);
    m_pZoom = create_func<cCollectionAchievementZoom>::create(this);
    if (m_pZoom) {
        m_pZoom->setVisible(false);
        addChild(m_pZoom, kZOrderViews);
    }
}

void cCollectionAchievementScene::EndScene() {
    cSceneBase::EndScene();
    // The views go while the static pointer is still set, so an observer call made during their
    // removal still reaches this scene.
    if (m_pMain) m_pMain->removeFromParentAndCleanup(true);
    if (m_pZoom) m_pZoom->removeFromParentAndCleanup(true);
    m_pMain = nullptr;
    m_pZoom = nullptr;
    removeChildByTag(kTagBalloon, true);
    if (cPreLoadManager* preload = cSingleton<cPreLoadManager>::getInstance()) {
        preload->RemovePreLoad(kPreloads[0]);
        preload->RemovePreLoad(kPreloads[1]);
    }
    clearObserver();
    // Cleared only if it still points here; another scene object that has started meanwhile keeps
    // its registration.
    if (s_pCollectionScene == this) s_pCollectionScene = nullptr;
}

void cCollectionAchievementScene::ReconnectAfterProcess() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeAllChildrenWithCleanup(true);
    // Also ends a command delay running on this scene, so input is not held back after the
    // reconnect. The slots that still wait for an answer are then released by the book view.
    stopAllActions();
    if (m_pMain) m_pMain->cancelPendingRegistrations();
}

void cCollectionAchievementScene::onKeyReleased(int keyCode, gfx::Event*) {
    // Stops for other keys and when the base handling has already used the key. After that one
    // press undoes one level: first the zoom view, then the play bar, then the scene itself.
    if (keyCode != kKeyBack || _keyBackClicked()) return;
    if (m_iZoomMode == 1) {
        toggleCurrentView();
    } else if (cPlayBar::isShown()) {
        cPlayBar::hide();
    } else if (cGlobal* global = Global()) {
        global->PrevScene(SCENE_LOBBY, 0);
    }
}

void cCollectionAchievementScene::toggleCurrentView() {
    if (!m_pMain || !m_pZoom) return;
    // Reads the mode before it changes: 1 means the zoom is being left, so the bars come back; 0
    // means it is being entered, so they are hidden.
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->SetVisibleGNB(m_iZoomMode == 1);
    if (m_iZoomMode == 0) {
        m_iZoomMode = 1;
        m_pMain->setVisible(false);
        m_pZoom->setVisible(true);
        m_pZoom->buildCollectionAchievementZoom();
    } else {
        m_iZoomMode = 0;
        m_pZoom->updateBoxItem(false);
        m_pZoom->setVisible(false);
        m_pMain->setVisible(true);
        m_pMain->updateBoxItem();
        // Comes last because it empties the observer list and registers the book view's parts
        // again; entries added while the zoom was open are dropped.
        m_pMain->updateUIMain();
    }
}

// --- the shown group ---

int cCollectionAchievementScene::getNextAchievementIndex(int id) const {
    auto found = std::find(m_vecLandmarkGroup.begin(), m_vecLandmarkGroup.end(), id);
    // Paging does not wrap. With groups 3, 7 and 9, id 7 gives 9, while 9 and an unknown 5 give
    // -1. The end test must come first, since stepping past the end iterator is undefined.
    if (found == m_vecLandmarkGroup.end() || found + 1 == m_vecLandmarkGroup.end()) return -1;
    return *(found + 1);
}

int cCollectionAchievementScene::getPreAchievementIndex(int id) const {
    auto found = std::find(m_vecLandmarkGroup.begin(), m_vecLandmarkGroup.end(), id);
    // The mirror case: with 3, 7 and 9, id 7 gives 3, and 3 gives -1. The first element has to be
    // excluded before the iterator steps back.
    if (found == m_vecLandmarkGroup.end() || found == m_vecLandmarkGroup.begin()) return -1;
    return *(found - 1);
}

// Returns the group to turn to, or -1 when there is none. With `apply` false it is a pure query,
// so a caller can ask whether a neighbour exists without moving the page.
int cCollectionAchievementScene::getGroupIndex(int direction, bool apply, int explicitGroup) {
    const int current = m_iGroupIndex;
    int result = current;
    if (m_iCollectionType == kTypeCharacter && (direction == -1 || direction == 1)) {
        cDataFileManager* tables = Tables();
        result = tables ? tables->GetCharacterColloectionIndex(direction, current) : -1;
    } else if (m_iCollectionType == kTypeLandmark && direction == -1) {
        result = getPreAchievementIndex(current);
    } else if (m_iCollectionType == kTypeLandmark && direction == 1) {
        result = getNextAchievementIndex(current);
    }
    // An unchanged group counts as no page, which also covers a direction other than -1 and 1. The
    // explicit group is applied afterwards, so naming the current group still returns it.
    if (result == current) result = -1;
    if (explicitGroup != -1) result = explicitGroup;
    // A -1 is not stored, so a failed turn leaves the shown and the last seen group as they were.
    if (apply && result != -1) {
        m_iGroupIndex = result;
        if (m_iCollectionType == kTypeCharacter) {
            s_LastSeenCharGroupIndex = result;
        } else if (m_iCollectionType == kTypeLandmark) {
            s_LastSeenLandmarkGroupIndex = result;
        }
    }
    return result;
}

// Picks by priority: groups with news, then equipped buffs before the first finished entry, then
// the last seen group. A result of 0 means no choice, and resetGroupIndex then takes the first
// group of the table.
int cCollectionAchievementScene::characterRule() {
    cGlobal* global = Global();
    if (!global) return 0;
    std::vector<int> news;
    global->getNewCharacterCollectionList(news);
    // News decide alone: if none of these groups has a table row the result is 0, and the later
    // steps are not tried.
    if (!news.empty()) return SmallestOrder(news);
    if (!s_isEnter) {
        std::vector<int> buffs;
        if (cPlayer* me = global->GetMyPlayerInfo()) {
            for (const stCOLLECTION_BUFF& buff : me->UI.stEquipcharacterCollection) {
                // Empty buff places hold no positive id and are left out.
                const int id = buff.nCollectionID;  // packed field: copied
                if (id > 0) buffs.push_back(id);
            }
        }
        return SmallestOrder(buffs);
    }
    return s_LastSeenCharGroupIndex < 0 ? 0 : s_LastSeenCharGroupIndex;
}

// Without news the last seen group wins, then the first of the list. With news, an achievement
// whose reward is ready beats one that merely has a record in state 1, wherever they stand in the
// list.
int cCollectionAchievementScene::landmarkRule() {
    cGlobal* global = Global();
    if (!global) return 0;
    std::vector<int> news;
    global->setUserCollectionAllNewMarkList(news);
    if (news.empty()) {
        if (s_LastSeenLandmarkGroupIndex > 0) return s_LastSeenLandmarkGroupIndex;
        return m_vecLandmarkGroup.empty() ? 0 : m_vecLandmarkGroup.front();
    }
    const CRgnInfo* rules = global->getRgnInfo();
    int candidate = 0;
    for (int achievement : m_vecLandmarkGroup) {
        const cGlobal::LandmarkList* records = global->GetUserCollectionAchievementList(achievement);
        // An achievement without records is never ready (nothing was registered).
        if (records && !records->empty() && global->IsUserCollectionAchievementReward(achievement))
            return achievement > 0 ? achievement : candidate;
        // Only the first candidate is kept, but the loop goes on because a later achievement may
        // be ready. With 3, 7 and 9, where 3 has a state 1 record and 9 is ready, the result is 9;
        // if 9 were not ready, it would be 3.
        if (candidate != 0 || !rules) continue;
        const std::vector<_ACHIEVEMENT_GROUP_DATA>* rows = rules->GetAchievementGroupData(achievement);
        if (!rows) continue;
        for (const _ACHIEVEMENT_GROUP_DATA& row : *rows) {
            const _USER_ACHIEVEMENT_LANDMARK* record = global->GetUserCollectionAchievement(achievement, row.iAchievementKey);
            if (record && record->nState == 1) {
                candidate = achievement;
                break;
            }
        }
    }
    // Still 0 when there are news but no achievement met either condition.
    return candidate;
}

int cCollectionAchievementScene::getGroupIndexByRule() {
    if (m_iCollectionType == kTypeCharacter) return characterRule();
    if (m_iCollectionType == kTypeLandmark) return landmarkRule();
    return 0;
}

void cCollectionAchievementScene::resetGroupIndex(bool useLastSeen) {
    if (m_iCollectionType == kTypeCharacter) {
        // A last seen group of 0 counts as none, so the rule is asked even when `useLastSeen` is
        // true.
        int group = useLastSeen && s_LastSeenCharGroupIndex > 0 ? s_LastSeenCharGroupIndex : 0;
        if (group == 0) {
            group = getGroupIndexByRule();
            if (group < 1) {
                cDataFileManager* tables = Tables();
                // Fallback when the rule gives nothing. Without tables the group becomes -1, which
                // the check below keeps out of the last seen value.
                group = tables ? tables->GetCharacterColloectionFirstIndex() : -1;
            }
        }
        m_iGroupIndex = group;
        if (group > 0) s_LastSeenCharGroupIndex = group;
    } else if (m_iCollectionType == kTypeLandmark) {
        const int group = useLastSeen && s_LastSeenLandmarkGroupIndex > 0 ? s_LastSeenLandmarkGroupIndex
                                                                          : getGroupIndexByRule();
        m_iGroupIndex = group;
        if (group > 0) s_LastSeenLandmarkGroupIndex = group;
    }
}

// --- observer operations ---

namespace COLLECTIONSUBJECT {

void addObserverInterface(cObserverInterface* observer, int id) {
    // Without a started scene the call does nothing, so callers need no check of their own.
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->addObserver(observer, id);
}

void removebserverInterface(int id) {
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->removeObserver(id);
}

void setArrData(int index, int value) {
    if (cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene)
        scene->setArrData(index, value);
}

int getArrData(int index) {
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    // 0 stands for a missing scene as well as for a stored 0; callers cannot tell them apart.
    return scene ? scene->getArrData(index) : 0;
}

void NotifyCollectionEvent(int event, gfx::Node* sender) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // Asks the scene manager instead of the static pointer, so the event is dropped when another
    // scene is the current one.
    auto* scene = scenes ? dynamic_cast<cCollectionAchievementScene*>(scenes->getCurScene()) : nullptr;
    if (scene) scene->notify(event, sender);
}

bool isCheckOnBuffOn() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    // Missing data counts as no free place.
    if (!items || !me) return false;
    int used = 0;
    for (const stCOLLECTION_BUFF& buff : me->UI.stEquipcharacterCollection) {
        if (buff.nCollectionID > 0) ++used;
    }
    // True while at least one more buff fits: with 3 places at the player's level, 2 used gives
    // true and 3 used gives false.
    return used < items->GetCharacterCollectionEquipCount(global->GetMyLevel());
}

}  // namespace COLLECTIONSUBJECT
