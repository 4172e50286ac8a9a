// @file The bottom navigation bar of a scene: scene buttons, play button, lock and new marks.
#pragma once

#include <string>

#include "core/SceneTypes.h"
#include "room/RoomCodes.h"
#include "ui/cQ7UiLayer.h"

namespace gfx {
class Node;
struct Vec2;
}

/// The bottom navigation bar ("spr/gnb.q7spr", "Lobby_bottom"): home, shop, my items, play, rank, collection and
/// clan buttons. It marks the button of the scene now shown, locks buttons below their opening level, shows
/// new marks and opens and closes the play bar. It sits on a scene as child tag 9.
///
/// Made by `node()` (autoreleased, null when the file does not load) for the navigation-bar manager; owned
/// by the scene.
///
/// Points of attention:
/// - Every command first starts the 2 s change-scene guard; commands during it are dropped.
/// - Main thread only.
class cGNB_BottomUI : public cQ7UiLayer {
public:
    /// One scene button: the scene it leads to, its button and its text control.
    struct BtnState {
        SCENE eScene = SCENE_NONE;  ///< scene the button leads to
        std::string btnName;        ///< button control
        std::string textName;       ///< text control; its selected twin has "_s" appended
    };
    static constexpr int kPlayBarTag = tagLobby_PlayBarInBottom;

    static cGNB_BottomUI* node();
    /// A bar without controls (hosts and tests).
    static cGNB_BottomUI* create();

    bool init() override;
    void refresh(eVantorDataType kind, void* data) override;

    void initButton();
    void updateBtn();
    void updatePlayBtn(bool show);
    void updateNew();
    float GetContentsHeight();
    bool isTouched(const gfx::Vec2& point);
    bool onPadKeyState(int key, bool pressed, float dt);
    gfx::Node* getControlByNameForJSON(const char* name);
    void SetForceRankLock(bool lock);

    /// Lobby only, while the clan golden-key gathering runs: "mg11279" (group 13), closing after 5 s.
    void showClanEventBalloon();
    /// Lobby only: the special-time board event (kind 147) balloon (group 14), shown after 1 s.
    void NotifySpecailTimeOnBoard();
    static constexpr int kClanEventBalloonGroup = 13;
    static constexpr int kSpecialTimeBalloonGroup = 14;
    static constexpr int kSpecialTimeEventKind = 147;

    /// The promotion balloon 1 s after init: rotation shop, else ranking package, then the lucky draw.
    void SetShopNotiBalloon();
    bool SetRotationShopBalloon();
    bool SetRankingPackageBalloon();
    bool SetLuckyGachaBalloon();
    void OnCommandRotationCardShopBalloon();
    void OnCommandRotationItemShopBalloon();
    void OnCommandRankingPackageBalloon();
    void OnCommandLuckyGachaBalloon();

    void OnCommand(gfx::Node* sender, void* command);
    /// Runs a named command as a press would.
    void OnCommand(gfx::Node* sender, const char* command);
    void OnCommandShop();
    void OnCommandMyItem();
    void OnCommandPlay();
    void OnCommandExit();
    void OnCommandRank();
    void OnCommandCollection();
    void OnCommandClan();

    /// A bar without its file (the script binding constructs one; `node()` builds it).
    cGNB_BottomUI() = default;

private:
    void setMark(const char* name, bool shown);
    bool lockedWithBalloon(int menuId, const char* host);
    /// A promotion balloon (group 11) on "<_layer>balloon01" whose touch runs the command; false without the host.
    bool showPromotion(const char* key, void (cGNB_BottomUI::*command)());
    bool showPromotionText(const std::string& text, void (cGNB_BottomUI::*command)());
    bool m_loading = false;  ///< inside the layer build of init
};
