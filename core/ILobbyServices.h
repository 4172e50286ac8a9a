// @file What the code below the feature folders asks of the lobby: the navigation bars, the lobby, login and option
// screens and the user-info popups.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class cLeftBackUiDelegate;
class cSceneBase;
class CCQ7MenuItemSprite;
class cQ7UiLayer;
struct _USER_POP_INFO;

/// The lobby's screens as the application core, the utilities, the UI framework and the network client reach them
/// (lobby/ links the implementation; `LobbyServices()`). Each operation is the call of the same name of the class
/// it names.
///
/// What always holds: these answers are the neutral ones (no bars, nothing shown, false, null).
///
/// Points of attention:
/// - The navigation bars (`cGNBManager`) are made when missing only by `initNavigationBars`, `pressPlay`,
///   `topBarCommand`, `setMailUpdate` and `updateNew`.
/// - Main thread only.
class ILobbyServices {
public:
    virtual ~ILobbyServices() = default;

    // --- the navigation bars ---
    /// The bars of the scene (the top one with its back button when asked).
    virtual void initNavigationBars(cSceneBase* /*scene*/, bool /*top*/, bool /*bottom*/, bool /*back*/,
                                    cLeftBackUiDelegate* /*delegate*/) {}
    virtual void clearNavigationBars(gfx::Node* /*scene*/) {}
    virtual void SetVisibleGNB(bool /*visible*/) {}
    /// A named control of the top bar; of the top and the bottom bar by their game-pad names.
    virtual gfx::Node* topBarControl(const char* /*name*/) { return nullptr; }
    virtual gfx::Node* topBarControlForJSON(const char* /*name*/) { return nullptr; }
    virtual gfx::Node* bottomBarControlForJSON(const char* /*name*/) { return nullptr; }
    /// The node as a top bar (`cGNB_TopUI`) seen as a UI layer, else null.
    virtual cQ7UiLayer* topBarOf(gfx::Node* /*node*/) { return nullptr; }
    /// The button of the name on the top bar node (`cGNB_TopUI::getControlAsCCQ7MenuItemSprite`); null when the node
    /// is no top bar or has no such button.
    virtual CCQ7MenuItemSprite* topBarButton(gfx::Node* /*topBar*/, const char* /*name*/) { return nullptr; }
    /// The top bar node enables or disables its buttons (and shows its new currency or hides its sale effect).
    virtual void setTopBarEnabled(gfx::Node* /*topBar*/, bool /*on*/) {}
    /// The bottom bar's play button; a top bar command ("<btn>more1", ...).
    virtual void pressPlay() {}
    virtual void topBarCommand(const char* /*command*/) {}
    virtual void setMailUpdate(bool /*update*/) {}
    virtual void updateNew() {}
    /// The top bar shows the coins with the instance item (`cGNB_TopUI::coinDisplayWithIsntanceItem`).
    virtual bool coinDisplayWithInstanceItem() { return false; }
    /// The lobby's left menu opens (`cLobbyLeftMenu::s_isOpen`); the shown menu checks its login-time mark.
    virtual void setLeftMenuOpen(bool /*open*/) {}
    virtual void leftMenuCheckNewLoginTime(bool /*show*/) {}

    // --- the lobby, login and option screens ---
    /// The lobby scene (when it exists) shows its event time-out box.
    virtual void showEventTimeoutBox() {}
    /// The scene, when it is the lobby, drops its event banner; shows the lucky-bonus game.
    virtual void distroyEventBanner(cSceneBase* /*scene*/) {}
    virtual void showLuckyBonusGame(cSceneBase* /*scene*/) {}
    /// The scene, when it is the login scene, connects to the master server.
    virtual void loginMasterServer(cSceneBase* /*scene*/) {}
    /// The option popup on screen refreshes itself.
    virtual void updateOptionPopup() {}
    /// The content-pack install popup (false when it cannot be shown).
    virtual bool showContentsInstallPopup(const std::string& /*name*/, long long /*size*/) { return false; }
    /// The map download question popup, and whether the layer shows one.
    virtual void showMapDownloadPopup(long long /*size*/, int /*mapKind*/, std::function<void(bool)> /*answer*/) {}
    virtual bool hasMapDownloadPopup(gfx::Node* /*layer*/) { return false; }

    // --- user information ---
    virtual void showWihtUserInfo(const _USER_POP_INFO& /*info*/) {}
    virtual void showWihtAiInfo(int64_t /*uid*/) {}
    virtual void DotoShowcUserInfoToolTip(int64_t /*uid*/) {}
};

/// The lobby services linked by lobby/ (the neutral ones without it).
inline ILobbyServices& LobbyServices() { return cServiceLink<ILobbyServices>::get(); }
