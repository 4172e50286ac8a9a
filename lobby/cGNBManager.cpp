// @file The navigation-bar manager.
#include "lobby/cGNBManager.h"

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Layer.h"
#include "ui/cSimpleBalloon.h"

// Adds the navigation bars to a scene and later finds them again by child tag, since no bar
// pointer is kept here. Titles, the back button, new marks and visibility go through that lookup
// and skip a bar the shown scene lacks. The forced marks, the guard flag and its end time are
// state that outlasts a scene. The guard goes on with a tap and goes off either through an action
// on the tapped bar or through a later query of the flag.
cGNBManager::~cGNBManager() { m_forceNew.clear(); }

void cGNBManager::init(gfx::Node* scene, bool top, bool bottom) {
    // Runs before the null test, so even a call without a scene ends a guard left on by the
    // previous one.
    resetWaitChangeScene();
    if (!scene) return;
    if (top) {
        if (cGNB_TopUI* bar = cGNB_TopUI::node()) {
            scene->addChild(bar, kBarZOrder, kTopUITag);
            bar->refreshAll(VantorDataAll, nullptr);
        }
    }
    if (bottom) {
        if (cGNB_BottomUI* bar = cGNB_BottomUI::node()) {
            scene->addChild(bar, kBarZOrder, kBottomUITag);
            bar->refreshAll(VantorDataAll, nullptr);
        }
    }
}

void cGNBManager::clear(gfx::Node* scene) {
    if (!scene) return;
    for (int tag : {kTopUITag, kBottomUITag}) {
        if (gfx::Node* bar = scene->getChildByTag(tag)) {
            bar->stopAllActions();
            scene->removeChild(bar, true);
        }
    }
}

namespace {
gfx::Node* shownSceneChild(int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes) return nullptr;
    cSceneBase* scene = scenes->GetSceneBase(scenes->getCurSceneID());
    return scene ? scene->getChildByTag(tag) : nullptr;
}
}  // namespace

cGNB_TopUI* cGNBManager::GetTopUI() { return dynamic_cast<cGNB_TopUI*>(shownSceneChild(kTopUITag)); }

cGNB_BottomUI* cGNBManager::GetBottomUI() { return dynamic_cast<cGNB_BottomUI*>(shownSceneChild(kBottomUITag)); }

void cGNBManager::setTitle(const char* key) {
    if (cGNB_TopUI* top = GetTopUI()) top->setTitle(key, true);
}

void cGNBManager::setBackButton(bool show, cLeftBackUiDelegate* delegate) {
    cGNB_TopUI* top = GetTopUI();
    if (!top) return;
    top->setInfoLayer(show);
    // Hiding the button leaves the earlier delegate in place; the one passed in is then ignored.
    if (show) top->setDelegate(delegate);
}

void cGNBManager::updateNew() {
    ++m_updateNewCount;
    if (cGNB_TopUI* top = GetTopUI()) top->updateNew();
    if (cGNB_BottomUI* bottom = GetBottomUI()) bottom->updateNew();
}

void cGNBManager::SetVisibleGNB(bool visible) {
    if (cGNB_TopUI* top = GetTopUI()) top->setVisible(visible);
    if (cGNB_BottomUI* bottom = GetBottomUI()) bottom->setVisible(visible);
}

void cGNBManager::setForceNew(int menuId, bool on) {
    // Turning off an id that has no entry stores nothing, as a missing entry already reads as
    // false in getForceNew.
    auto found = m_forceNew.find(menuId);
    if (found != m_forceNew.end()) {
        found->second = on;
    } else if (on) {
        m_forceNew.emplace(menuId, true);
    }
}

bool cGNBManager::getForceNew(int menuId) const {
    auto found = m_forceNew.find(menuId);
    return found != m_forceNew.end() && found->second;
}

const DropDownMenu* cGNBManager::getMenu(int menuId) {
    cDataFileManager* tables = gDataFileMan ? gDataFileMan : cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->GetMenuListData(menuId) : nullptr;
}

bool cGNBManager::isMenuLocked(int menuId) {
    const DropDownMenu* menu = getMenu(menuId);
    if (!menu) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Without player data level 1 is assumed. With an openLevel of 10, a level 9 player is locked
    // out and a level 10 player is not.
    const int level = global ? global->GetMyLevel() : 1;
    return level < menu->openLevel;
}

void cGNBManager::showBalloon(const DropDownMenu* menu, CCQ7Layer* host, const std::string& balloonScene) {
    if (!host) return;
    // The key itself is the text when there is no string table. Without a menu row the level
    // placeholder is left unreplaced.
    std::string text = "mg5343";
    if (cStringTable* strings = cSingleton<cStringTable>::getInstance()) text = strings->getText("mg5343").c_str();
    if (menu) STRINGUTIL::replace(text, "##GNBLEVEL##", static_cast<int>(menu->openLevel));
    cSimpleBalloon::showWithNodeCustom(host, text.c_str(), kLockBalloonGroup, "spr/gnb.q7spr", balloonScene.c_str(), 4,
                                       3, nullptr);
}

bool cGNBManager::isWaitChangeScene() {
    // A guard started at engine time 100.0 ends at 102.0: a query at 101.5 still gives true, one
    // at 102.0 resets the flag and gives false. A flag raised by stopChangeScene alone has no end
    // time (-1) and stays on until resetWaitChangeScene.
    if (m_waitChangeScene && m_guardEnd >= 0.0 && gfx::Director::getInstance()->getTotalTime() >= m_guardEnd) {
        resetWaitChangeScene();
    }
    return m_waitChangeScene;
}

void cGNBManager::stopChangeSceneAction2Node(gfx::Node* node) {
    if (!node || node->getActionByTag(kChangeSceneGuardTag)) return;
    stopChangeScene();
    m_guardEnd = gfx::Director::getInstance()->getTotalTime() + kChangeSceneGuardSeconds;
    // The flag is already on from the direct call above; the sequence raises it again in its first
    // step and clears it after the delay.
    gfx::Action* guard = gfx::Sequence::create(gfx::CallFunc::create([] {
        if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->stopChangeScene();
    }),
                                               gfx::DelayTime::create(kChangeSceneGuardSeconds),
                                               gfx::CallFunc::create([] {
        if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->resetWaitChangeScene();
    }));
    guard->setTag(kChangeSceneGuardTag);
    node->runAction(guard);
}
