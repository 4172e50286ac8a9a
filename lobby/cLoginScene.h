// @file The login scene: master server, game server, the accepted account and the way to the lobby.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

class CCQ7UILayer;

/// Scene SCENE_LOGIN (3): connects to the zone's master server, checks the client version, asks for a game
/// server, logs in there with the login record, applies the accepted account and, after one tap, changes
/// to the lobby (4) or to character creation (5).
///
/// Made once by the scene manager's registry and owned by its engine scene. Its `OnReceive` handles the
/// login messages whatever scene is shown.
///
/// Points of attention:
/// - A body of 4000, 16000, 6000, 16004 or 16006 shorter than its fields is dropped with no change.
/// - The lobby is entered after 25191 or after the thirteenth 0.4 s check, whichever comes first.
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
class cLoginScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cLoginScene, SCENE_LOGIN);

    static constexpr int kClientVersion = 54;
    static constexpr int kTagButtons = 282;
    static constexpr int kTagLogo = 283;
    static constexpr int kTagLogoMaker = 284;
    static constexpr int kTagCopyright = 285;
    static constexpr int kTagVersion = 286;
    static constexpr int kTagTitle = 287;
    static constexpr int kTagConnecting = 288;
    static constexpr int kTagNextSceneAction = 10015;
    static constexpr int kTagLastPacketAction = 10016;
    static constexpr int kLastPacketChecks = 12;     ///< checks after the first one
    static constexpr float kLastPacketDelay = 0.4f;  ///< seconds between checks

    /// Set when 25191 (the last message of the login burst) arrived.
    static bool RevLastLoingPacket;

    bool init() override;
    void StartScene() override;
    void EndScene() override;
    void OnReceive(char* message, int id, int length) override;
    bool onPadKeyState(int key, bool pressed, float dt) override;
    void ChangeBGM() override;

    void startConnect();
    void connectMasterServer();
    /// Sends 4001; an over-long id or country shows "gs1203" and closes the master socket instead.
    void loginMasterServer();
    void connectGameServer();
    /// Fills and sends the login record 10030 (`withdrawRollback` 1 after the withdrawal-rollback box).
    void loginGameServer(int withdrawRollback) override;
    void updateConnect(int step);
    void endConnect();
    void waitTouch();
    void updateBtnState();
    void runNextSceneAction(float seconds);
    void onNextScene();
    void startGame(bool tapped);
    void checkLastLoginPacket(int checks);
    void OnCommand(gfx::Node* node, void* command);

    int getConnectState() const { return m_connectState; }
    void setConnectState(int state) { m_connectState = state; }
    bool isWaitingTouch() const { return m_waitTouch; }
    int getLoginFlags() const { return m_loginFlags; }
    /// Bit 1: a social account got connected while this scene exists.
    void setSocialConnected() { m_loginFlags |= 2; }

protected:
    cLoginScene() = default;

private:
    void onVersion(char* message, int length);
    void onDestination(char* message, int length);
    void onGameVersion(char* message, int length);
    void onRunningGame(char* message, int length);
    void onAcceptLogin(char* message, int length);
    CCQ7UILayer* buttons() const;
    void showButton(const char* name, bool shown) const;

    int m_connectState = 0;   ///< last step of updateConnect
    bool m_waitTouch = false; ///< waiting for the player's tap
    int m_loginFlags = 0;     ///< bit 0 login accepted, bit 1 social account connected
    bool m_firstLogin = true; ///< consumed by the accept sequence
};
