// @file The lobby's answers to the code below the feature folders, linked while the program loads.
#include "core/ILobbyServices.h"

#include <utility>

#include "core/ISceneBaseServices.h"
#include "core/IUtilUserInfoServices.h"
#include "core/SceneTypes.h"
#include "core/cSceneManager.h"
#include "lobby/cContentsInstallPopup.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLoginScene.h"
#include "lobby/cOptionPopup.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "lobby/cUserInfoPopup.h"

namespace {

// Stateless service objects let code that knows just the core interfaces reach the lobby's bars,
// menu, popups and scenes. A call comes in through an interface, the method finds its target
// through a singleton, a static getter or a dynamic_cast of the pointer it was given, and forwards
// the call. Where the bar, menu, popup or scene is absent, the call ends quietly or answers null.
// The registrations at the end link the objects, so they have to run before the first caller asks.
cGNBManager* bars() { return cSingleton<cGNBManager>::getInstance(); }

class cLobbyServices final : public ILobbyServices {
public:
    gfx::Node* topBarControlForJSON(const char* name) override {
        // Either the manager or its top bar can be missing; both cases give the caller null
        // instead of a control.
        cGNB_TopUI* top = bars() ? bars()->GetTopUI() : nullptr;
        return top ? top->getControlByNameForJSON(name) : nullptr;
    }
    gfx::Node* bottomBarControlForJSON(const char* name) override {
        cGNB_BottomUI* bottom = bars() ? bars()->GetBottomUI() : nullptr;
        return bottom ? bottom->getControlByNameForJSON(name) : nullptr;
    }
    // The cast doubles as the type test: a null node or one of another type gives null.
    cQ7UiLayer* topBarOf(gfx::Node* node) override { return dynamic_cast<cGNB_TopUI*>(node); }
    void pressPlay() override {
        if (cGNB_BottomUI* bar = cSingleton<cGNBManager>::sharedClass()->GetBottomUI()) bar->OnCommandPlay();
    }
    void topBarCommand(const char* command) override {
        if (cGNB_TopUI* bar = cSingleton<cGNBManager>::sharedClass()->GetTopUI()) bar->OnCommand(nullptr, command);
    }
    void setMailUpdate(bool update) override { cSingleton<cGNBManager>::sharedClass()->setMailUpdate(update); }
    void updateNew() override { cSingleton<cGNBManager>::sharedClass()->updateNew(); }
    bool coinDisplayWithInstanceItem() override { return cGNB_TopUI::coinDisplayWithIsntanceItem; }
    void setLeftMenuOpen(bool open) override { cLobbyLeftMenu::s_isOpen = open; }
    void leftMenuCheckNewLoginTime(bool show) override {
        if (cLobbyLeftMenu* menu = cLobbyLeftMenu::get()) menu->checkCommandNewLoginTime(show);
    }

    void showEventTimeoutBox() override {
        cSceneManager* scenes = cSceneManager::sharedClass();
        // dynamic_cast of a null pointer is null, so one test covers both an absent lobby scene
        // and a scene of another type.
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY))) lobby->showEventTimeoutBox();
    }
    void distroyEventBanner(cSceneBase* scene) override {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scene)) lobby->distroyEventBanner();
    }
    void showLuckyBonusGame(cSceneBase* scene) override {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scene)) lobby->showLuckyBonusGame();
    }
    void loginMasterServer(cSceneBase* scene) override {
        // Callers may pass whichever scene is current; one that is not the login scene is ignored.
        if (auto* login = dynamic_cast<cLoginScene*>(scene)) login->loginMasterServer();
    }
    void updateOptionPopup() override {
        if (cOptionPopup* popup = cOptionPopup::get()) popup->update();
    }
    bool showContentsInstallPopup(const std::string& name, long long size) override {
        // The pointer serves only to tell whether a popup was made; it is not handed out.
        return cContentsInstallPopup::create(name, size) != nullptr;
    }
    void showMapDownloadPopup(long long size, int mapKind, std::function<void(bool)> answer) override {
        cReqDownloadMAP_Popup::create(size, mapKind, std::move(answer));
    }
    bool hasMapDownloadPopup(gfx::Node* layer) override {
        // The null test must come first because the layer is dereferenced for the tag lookup; a
        // null layer counts as having no popup.
        return layer && layer->getChildByTag(cReqDownloadMAP_Popup::kTag);
    }
};

class cUtilUserInfoServices final : public IUtilUserInfoServices {
public:
    void showWihtUserInfo(const _USER_POP_INFO& info) override { cUserInfoPopup::showWihtUserInfo(info); }
    void showWihtAiInfo(int64_t uid) override { cUserInfoPopup::showWihtAiInfo(uid); }
    void DotoShowcUserInfoToolTip(int64_t uid) override { cUserInfoToolTip::DotoShowcUserInfoToolTip(uid); }
};

class cSceneBaseServices final : public ISceneBaseServices {
public:
    void initNavigationBars(cSceneBase* scene, bool top, bool bottom, bool back,
                            cLeftBackUiDelegate* delegate) override {
        cGNBManager* manager = cSingleton<cGNBManager>::sharedClass();
        manager->init(scene, top, bottom);
        // The back button goes with the top bar: without `top`, both `back` and `delegate` are
        // ignored.
        if (top) manager->setBackButton(back, delegate);
    }
    void clearNavigationBars(gfx::Node* scene) override {
        if (cGNBManager* manager = bars()) manager->clear(scene);
    }
    void SetVisibleGNB(bool visible) override {
        if (cGNBManager* manager = bars()) manager->SetVisibleGNB(visible);
    }
    gfx::Node* topBarControl(const char* name) override {
        cGNB_TopUI* top = bars() ? bars()->GetTopUI() : nullptr;
        return top ? top->getControl(name) : nullptr;
    }
    CCQ7MenuItemSprite* topBarButton(gfx::Node* topBar, const char* name) override {
        auto* top = dynamic_cast<cGNB_TopUI*>(topBar);
        return top ? top->getControlAsCCQ7MenuItemSprite(name) : nullptr;
    }
    // The two directions are not mirror images: on enables the buttons and then calls
    // setNewCurrency, off disables them and then calls hiddenSaleEffect. A node that is not the
    // top bar is left untouched.
    void setTopBarEnabled(gfx::Node* topBar, bool on) override {
        auto* top = dynamic_cast<cGNB_TopUI*>(topBar);
        if (!top) return;
        top->setButtonEnable(on);
        if (on) {
            top->setNewCurrency();
        } else {
            top->hiddenSaleEffect();
        }
    }
};

// These objects are constructed during static initialisation. C++ does not fix that order between
// source files, so a static initialiser elsewhere cannot count on a service being linked already.
cServiceLink<ILobbyServices>::Registration<cLobbyServices> g_link;
cServiceLink<IUtilUserInfoServices>::Registration<cUtilUserInfoServices> g_utilUserInfoLink;
cServiceLink<ISceneBaseServices>::Registration<cSceneBaseServices> g_sceneBaseLink;

}  // namespace
