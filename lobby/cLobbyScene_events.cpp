// @file The lobby's left menu, lucky-bonus check, event notice slot, time-out box and floating banner.
#include <cstdlib>
#include <string>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

using namespace lobbyrx;

namespace {

constexpr int kLeftMenuZOrder = 102;
constexpr int kLinkLuckyBonus = 7;
constexpr int kMenuLuckyBonus = 5;
constexpr int kSeqLuckyBonus = 62;
constexpr int kTagLuckyBonusPopup = 120;
constexpr const char* kFirstLuckyBonusKey = "FirstLuckyBonusGame";

cDataFileManager* tables() { return gDataFileMan ? gDataFileMan : cSingleton<cDataFileManager>::m_pInstance; }

cLobbyLeftMenu* leftMenuOf(CCQ7UILayer* layer) {
    return layer ? dynamic_cast<cLobbyLeftMenu*>(layer->getChildByTag(cLobbyLeftMenu::kTag)) : nullptr;
}

}  // namespace

// --- left menu ---

void cLobbyScene::buildLeftMenu() {
    cCallTrace::record("cLobbyScene::buildLeftMenu");
    if (!m_pPlayerUI) return;
    if (cLobbyLeftMenu* menu = cLobbyLeftMenu::create()) m_pPlayerUI->addChild(menu, kLeftMenuZOrder, cLobbyLeftMenu::kTag);
}

gfx::Node* cLobbyScene::leftMenuButton(bool open) {
    cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI);
    return menu ? menu->getCloseOpenButtonNode(open) : nullptr;
}

void cLobbyScene::refreshLeftMenuItem(int64_t key) {
    cCallTrace::recordCall("cLobbyScene::refreshLeftMenuItem", std::to_string(key));
    if (cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI)) menu->refreshItem(key);
}

void cLobbyScene::rebuildLeftMenuList() {
    cCallTrace::record("cLobbyScene::rebuildLeftMenuList");
    if (cLobbyLeftMenu* menu = leftMenuOf(m_pPlayerUI)) menu->updateList(nullptr);
}

// --- lucky bonus ---

void cLobbyScene::checkLuckyBonusFromLeftMenu() {
    cCallTrace::record("cLobbyScene::checkLuckyBonusFromLeftMenu");
    if (cLobbyLeftMenu::hasEventbyType(kLinkLuckyBonus)) CheckToVisibleLuckyBonus(false);
}

void cLobbyScene::showLuckyBonusGame() {
    cCallTrace::record("cLobbyScene::showLuckyBonusGame");
    CheckToVisibleLuckyBonus(true);
}

bool cLobbyScene::CheckToVisibleLuckyBonus(bool direct) {
    bool due = false;
    cDataFileManager* data = tables();
    const DropDownMenu* menu = data ? data->GetMenuListData(kMenuLuckyBonus) : nullptr;
    if (menu && global()->GetMyLevel() >= menu->openLevel && cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()) {
        gfx::UserDefault* settings = gfx::UserDefault::getInstance();
        const long long next = std::atoll(settings->getStringForKey(kFirstLuckyBonusKey, "0").c_str());
        if (next < global()->getServerTime()) {
            settings->setStringForKey(kFirstLuckyBonusKey,
                                      std::to_string(static_cast<long long>(cLuckyBonusGamePopup::getNextFreeTime())));
            settings->flush();
            due = true;
        }
    }
    if (!direct && !due) return false;
    cLuckyBonusGamePopup* popup = cLuckyBonusGamePopup::create();
    if (!popup) return false;
    popup->setTag(kTagLuckyBonusPopup);
    if (direct) {
        cUiPopupLayer* layer = shownPopupLayer();
        if (!layer) return false;
        layer->addChild(popup, 0, kTagLuckyBonusPopup);
    } else {
        if (!gPopMgr) return false;
        gPopMgr->insertPopup(popup, kSeqLuckyBonus, SCENE_LOBBY, false, 1);
    }
    return true;
}

// Not wired yet: each handler below will parse its event, notice or timeline message; empty for now.
void cLobbyScene::OnSC_NOTICE(char*, int) {}
void cLobbyScene::OnSC_EVENT(char*, int) {}
void cLobbyScene::OnSC_EVENT_UPDATE(char*, int) {}
void cLobbyScene::OnSC_EVENT_LIST(char*, int) {}
void cLobbyScene::OnSC_EVENT_UPDATE_LIST(char*, int) {}
void cLobbyScene::OnSC_EVENT_STORE(char*, int) {}
void cLobbyScene::OnSC_EVENT_STOP(char*, int) {}
void cLobbyScene::OnSC_EVENT_STOP_LIST(char*, int) {}
void cLobbyScene::OnSC_TERMJOINEVENT(char*, int) {}
void cLobbyScene::OnSC_TERMEVENTINFO(char*, int) {}
void cLobbyScene::OnSC_TERMEVENTINFO_LIST(char*, int) {}
void cLobbyScene::OnSC_RESULT_SUBMIT_TIME_LINE(char*, int) {}
void cLobbyScene::OnSC_TIME_LINE_EVENT_LIST(char*, int) {}
