// @file What the code below the feature folders asks of the lobby: the navigation bars, the lobby, login and option
// screens (the scene base's navigation bars: ISceneBaseServices.h; the user-info popups: IUtilUserInfoServices.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class cSceneBase;
class cQ7UiLayer;

class NeutralLobbyServices;

/// The lobby's screens as the application core, the utilities, the UI framework and the network client reach them
/// (lobby/ links the implementation; `LobbyServices()`). Each operation is the call of the same name of the class
/// it names.
///
/// Points of attention:
/// - Of these operations only `pressPlay`, `topBarCommand`, `setMailUpdate` and `updateNew` make the navigation
///   bars (`cGNBManager`) when missing.
/// - Main thread only.
class ILobbyServices {
public:
    using Neutral = NeutralLobbyServices;  ///< the link's default

    virtual ~ILobbyServices() = default;

    // --- the navigation bars ---
    /// A named control of the top and of the bottom bar by their game-pad names.
    virtual gfx::Node* topBarControlForJSON(const char* name) = 0;
    virtual gfx::Node* bottomBarControlForJSON(const char* name) = 0;
    /// The node as a top bar (`cGNB_TopUI`) seen as a UI layer, else null.
    virtual cQ7UiLayer* topBarOf(gfx::Node* node) = 0;
    /// The bottom bar's play button; a top bar command ("<btn>more1", ...).
    virtual void pressPlay() = 0;
    virtual void topBarCommand(const char* command) = 0;
    virtual void setMailUpdate(bool update) = 0;
    virtual void updateNew() = 0;
    /// The top bar shows the coins with the instance item (`cGNB_TopUI::coinDisplayWithIsntanceItem`).
    virtual bool coinDisplayWithInstanceItem() = 0;
    /// The lobby's left menu opens (`cLobbyLeftMenu::s_isOpen`); the shown menu checks its login-time mark.
    virtual void setLeftMenuOpen(bool open) = 0;
    virtual void leftMenuCheckNewLoginTime(bool show) = 0;

    // --- the lobby, login and option screens ---
    /// The lobby scene (when it exists) shows its event time-out box.
    virtual void showEventTimeoutBox() = 0;
    /// The scene, when it is the lobby, drops its event banner; shows the lucky-bonus game.
    virtual void distroyEventBanner(cSceneBase* scene) = 0;
    virtual void showLuckyBonusGame(cSceneBase* scene) = 0;
    /// The scene, when it is the login scene, connects to the master server.
    virtual void loginMasterServer(cSceneBase* scene) = 0;
    /// The option popup on screen refreshes itself.
    virtual void updateOptionPopup() = 0;
    /// The content-pack install popup (false when it cannot be shown).
    virtual bool showContentsInstallPopup(const std::string& name, long long size) = 0;
    /// The map download question popup, and whether the layer shows one.
    virtual void showMapDownloadPopup(long long size, int mapKind, std::function<void(bool)> answer) = 0;
    virtual bool hasMapDownloadPopup(gfx::Node* layer) = 0;
};

/// The answers without lobby/ (the link's default): no bars, nothing shown, false, null.
class NeutralLobbyServices : public ILobbyServices {
public:
    gfx::Node* topBarControlForJSON(const char* /*name*/) override { return nullptr; }
    gfx::Node* bottomBarControlForJSON(const char* /*name*/) override { return nullptr; }
    cQ7UiLayer* topBarOf(gfx::Node* /*node*/) override { return nullptr; }
    void pressPlay() override {}
    void topBarCommand(const char* /*command*/) override {}
    void setMailUpdate(bool /*update*/) override {}
    void updateNew() override {}
    bool coinDisplayWithInstanceItem() override { return false; }
    void setLeftMenuOpen(bool /*open*/) override {}
    void leftMenuCheckNewLoginTime(bool /*show*/) override {}
    void showEventTimeoutBox() override {}
    void distroyEventBanner(cSceneBase* /*scene*/) override {}
    void showLuckyBonusGame(cSceneBase* /*scene*/) override {}
    void loginMasterServer(cSceneBase* /*scene*/) override {}
    void updateOptionPopup() override {}
    bool showContentsInstallPopup(const std::string& /*name*/, long long /*size*/) override { return false; }
    void showMapDownloadPopup(long long /*size*/, int /*mapKind*/, std::function<void(bool)> /*answer*/) override {}
    bool hasMapDownloadPopup(gfx::Node* /*layer*/) override { return false; }
};

/// The lobby services linked by lobby/ (the neutral ones without it).
inline ILobbyServices& LobbyServices() { return cServiceLink<ILobbyServices>::get(); }
