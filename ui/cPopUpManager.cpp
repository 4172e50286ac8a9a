// @file The queue of popups shown one at a time.
#include "ui/cPopUpManager.h"

#include <algorithm>
#include <cstdarg>

#include "core/IScriptServices.h"
#include "core/SceneTypes.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"
#include "host/engine/Scheduler.h"
#include "ui/cUiPopupLayer.h"

// Holds popups in a queue ordered by sequence and shows them one at a time on the current scene's
// popup layer. insertPopup retains a node and wakes the manager, which then ticks: each tick drops
// a closed popup, checks whether the scene allows another and shows the next waiting entry. When
// the queue runs empty the ticks stop until a later activation. The queue owns one reference to
// each node, given back by nodeRelease.
cPopUpManager* gPopMgr = nullptr;

namespace {

// Scheduling and unscheduling must use the same key and target, otherwise stopTicks would not find
// the tick.
const char* const kTickKey = "cPopUpManager::schedulePopupUpdate";
constexpr int kMessageBoxTag = 499;
constexpr int kMailBoxTag = 124;

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

cSceneBase* CurrentScene() {
    cSceneManager* scenes = Scenes();
    return scenes ? scenes->getCurScene() : nullptr;
}

int CurrentSceneId() {
    cSceneManager* scenes = Scenes();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : SCENE_NONE;
}

bool HighScriptRuns() {
    return ScriptServices().IsHighScriptRun();
}

}  // namespace

// Lists the scenes in which activation is refused. The in-game scene is not among them because
// activatePopupManager tests it separately.
cPopUpManager::cPopUpManager() {
    cCallTrace::record("cPopUpManager::cPopUpManager");
    setDeactivateScenes(SCENE_LOGIN, SCENE_INGAMELOADING, SCENE_INTRO, SCENE_PATCH, SCENE_RECONNECT, SCENE_CHARCREATE,
                        -1);
}

cPopUpManager::~cPopUpManager() {
    cCallTrace::record("~cPopUpManager");
    // First of all, since the scheduled lambda holds a bare this pointer and must not fire on a
    // destroyed manager.
    stopTicks();
    for (auto& entry : m_queue) nodeRelease(entry.second.pPopNode);
    m_queue.clear();
}

// Gives back the reference taken by insertPopup. A node on a layer is detached first; one that was
// never shown has just its children cleaned up. The release comes last because it may destroy the
// node.
void cPopUpManager::nodeRelease(gfx::Node* node) {
    if (!node) return;
    if (node->getParent()) {
        node->removeFromParentAndCleanup(true);
    } else {
        node->removeAllChildrenWithCleanup(true);
    }
    node->release();
}

// Answers true when the layer has no child under the managed tag, that is, when the place for the
// next popup is free. A missing scene or layer gives false, so nothing is shown then.
bool cPopUpManager::managedPopupStillAlive() {
    cSceneBase* scene = CurrentScene();
    if (!scene) return false;
    cUiPopupLayer* layer = scene->getPopupLayer();
    if (!layer) return false;
    return layer->getChildByTag(kManagedPopupTag) == nullptr;
}

void cPopUpManager::insertPopup(gfx::Node* node, ePopupSequence sequence, int sceneId, bool allowDuplicate, int option) {
    if (!node) return;
    // Without duplicates the new popup replaces waiting and shown entries alike that have the same
    // sequence and scene; the same sequence for another scene stays.
    if (!allowDuplicate) removeBySequenceAndScene(sequence, sceneId);
    _tagPOPUPINFO info;
    info.pPopNode = node;
    info.sceneID = sceneId;
    info.sequence = sequence;
    info.option = option;
    node->retain();
    m_queue.emplace(sequence, info);  // after the entries of equal sequence
    // Activation runs a tick at once, so the popup may already be on screen when this call
    // returns.
    if (!m_active) activatePopupManager();
}

cPopUpManager::Queue::iterator cPopUpManager::eraseEntry(Queue::iterator it) {
    gfx::Node* node = it->second.pPopNode;
    it = m_queue.erase(it);  // erased first: the release may reach the queue again
    nodeRelease(node);
    return it;
}

void cPopUpManager::removeAllPopup() {
    cCallTrace::record("cPopUpManager::removeAllPopup");
    Queue dropped;
    // Emptied by swap before any node is released, so code reached by a release sees an empty
    // queue and cannot invalidate this loop.
    dropped.swap(m_queue);
    for (auto& entry : dropped) nodeRelease(entry.second.pPopNode);
}

void cPopUpManager::removeBySequence(ePopupSequence sequence) {
    // Starts at the first entry of the sequence and takes the next iterator from eraseEntry, as
    // the erased one is no longer valid.
    for (auto it = m_queue.lower_bound(sequence); it != m_queue.end() && it->first == sequence;) it = eraseEntry(it);
}

void cPopUpManager::removeBySequenceAndScene(ePopupSequence sequence, int sceneId) {
    for (auto it = m_queue.lower_bound(sequence); it != m_queue.end() && it->first == sequence;) {
        it = it->second.sceneID == sceneId ? eraseEntry(it) : std::next(it);
    }
}

void cPopUpManager::clearSingleScenePopup() {
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        it = it->second.option == ePopupOption_SingleScene ? eraseEntry(it) : std::next(it);
    }
}

void cPopUpManager::activatePopupManager() {
    const int scene = CurrentSceneId();
    if (scene == SCENE_INGAME) return;
    if (HighScriptRuns()) return;
    if (std::find(m_deactivatedScenes.begin(), m_deactivatedScenes.end(), scene) != m_deactivatedScenes.end()) return;
    if (m_queue.empty()) return;
    if (m_active) return;
    // Set before the first tick, so an insertPopup made during that tick does not activate a
    // second time.
    m_active = true;
    // Keeps the manager alive through the first tick, after which m_active is still read.
    gfx::RefPtr<cPopUpManager> keep(this);
    schedulePopupUpdate(0.0f);
    if (!m_active) return;  // the first tick found nothing left to do
    gfx::Director::getInstance()->getScheduler()->schedule([this](float dt) { schedulePopupUpdate(dt); }, this,
                                                          kTickSeconds, gfx::REPEAT_FOREVER, 0.0f, false, kTickKey);
}

// Takes the shown popup off the layer, which stops it running, so that checkShowAllPopup can then
// drop its entry. Entries still waiting stay in the queue for the next activation.
void cPopUpManager::deactivatePopupManager() {
    if (!m_active) return;
    if (cSceneBase* scene = CurrentScene()) {
        if (cUiPopupLayer* layer = scene->getPopupLayer()) layer->removeChildByTag(kManagedPopupTag, true);
    }
    checkShowAllPopup();
    stopTicks();
}

void cPopUpManager::stopTicks() {
    m_active = false;
    gfx::Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
}

// Takes effect only while the list is empty; as the constructor fills it, later calls change
// nothing. The arguments must end with -1, since the loop reads on until it meets that value,
// which is stored as well.
void cPopUpManager::setDeactivateScenes(int sceneId, ...) {
    if (!m_deactivatedScenes.empty()) return;
    m_deactivatedScenes.push_back(sceneId);
    if (sceneId == -1) return;
    va_list ids;
    va_start(ids, sceneId);
    for (;;) {
        const int id = va_arg(ids, int);
        m_deactivatedScenes.push_back(id);
        if (id == -1) break;
    }
    va_end(ids);
}

gfx::Node* cPopUpManager::getChildBySequence(ePopupSequence sequence) const {
    auto it = m_queue.find(sequence);
    return it == m_queue.end() ? nullptr : it->second.pPopNode;
}

gfx::Node* cPopUpManager::getChildBySequenceAndScene(ePopupSequence sequence, int sceneId) const {
    for (auto it = m_queue.lower_bound(sequence); it != m_queue.end() && it->first == sequence; ++it) {
        if (it->second.sceneID == sceneId) return it->second.pPopNode;
    }
    return nullptr;
}

// Finds an entry already put on a layer; getChildBySequence, by contrast, does not look at whether
// it was shown.
gfx::Node* cPopUpManager::getShowPopupBySequence(ePopupSequence sequence) const {
    for (auto it = m_queue.lower_bound(sequence); it != m_queue.end() && it->first == sequence; ++it) {
        if (it->second.visible) return it->second.pPopNode;
    }
    return nullptr;
}

int cPopUpManager::getInvisibleManagedPopupCount(ePopupSequence sequence) const {
    int count = 0;
    for (auto it = m_queue.lower_bound(sequence); it != m_queue.end() && it->first == sequence; ++it) {
        if (!it->second.visible && it->second.pPopNode) ++count;
    }
    return count;
}

int cPopUpManager::getRegisteredPopupCount(int sceneId) const {
    return static_cast<int>(std::count_if(m_queue.begin(), m_queue.end(),
                                          [sceneId](const Queue::value_type& e) { return e.second.sceneID == sceneId; }));
}

bool cPopUpManager::checkDuplicationSequenceInScene(ePopupSequence sequence, int sceneId) const {
    return getChildBySequenceAndScene(sequence, sceneId) != nullptr;
}

void cPopUpManager::schedulePopupUpdate(float /*dt*/) {
    // A popup's code may drop the last reference to the manager during the tick; this one holds
    // until both steps are done.
    gfx::RefPtr<cPopUpManager> keep(this);
    if (checkSuspendCondition()) showNextPopup();
}

// A popup counts as closed when it was shown and its node no longer runs. Say A was shown and
// closed and B waits: A is erased, the result is true, and B can appear in the same tick. False
// means that the queue is now empty.
bool cPopUpManager::checkShowAllPopup() {
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        const _tagPOPUPINFO& info = it->second;
        if (!info.visible || !info.pPopNode || info.pPopNode->getTag() == -1) continue;
        if (info.pPopNode->isRunning()) continue;
        eraseEntry(it);
        break;  // one per tick
    }
    return !m_queue.empty();
}

// True means the next popup may be shown now. The lobby adds conditions of its own: the player is
// logged in, no high script runs and no message box is open. An open mailbox blocks in every
// scene. These tests come before the clean-up, so closed entries stay queued while one of them
// blocks.
bool cPopUpManager::checkSuspendCondition() {
    cSceneBase* scene = CurrentScene();
    cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr;
    if (scene && CurrentSceneId() == SCENE_LOBBY) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        if (!global || !global->getIsLogin()) return false;
        if (HighScriptRuns()) return false;
        if (layer && layer->getChildByTag(kMessageBoxTag)) return false;
    }
    if (!scene || !layer) return false;
    if (layer->getChildByTag(kMailBoxTag)) return false;
    if (!checkShowAllPopup()) {
        deactivatePopupManager();
        return false;
    }
    return managedPopupStillAlive();
}

void cPopUpManager::showNextPopup() {
    cSceneBase* scene = CurrentScene();
    if (!scene) return;
    if (m_queue.empty()) {
        stopTicks();
        return;
    }
    cUiPopupLayer* layer = scene->getPopupLayer();
    if (!layer) return;
    const int sceneId = CurrentSceneId();
    for (auto& entry : m_queue) {
        _tagPOPUPINFO& info = entry.second;
        // Entries for other scenes are passed over but keep their place, so a later sequence for
        // this scene can be shown before them.
        if (info.visible || (info.sceneID != sceneId && info.sceneID != POPUP_ANYWHERE)) continue;
        // The mark tells checkShowAllPopup that the entry has been shown; without it, the closed
        // popup would never be dropped and would be shown again.
        info.visible = true;
        if (info.pPopNode) layer->addChild(info.pPopNode, zOrder_PopupLayer_Managed_Popups, kManagedPopupTag);
        // Leaves after one popup, so the loop does not go on over a queue that adding the node may
        // have changed.
        return;
    }
}
