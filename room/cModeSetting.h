// @file The waiting room's mode panel, its map chooser and the player-count popup.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/cQ7UiLayer.h"
#include "core/SceneFactory.h"
#include "ui/create_func.h"

class cSelectMapLayer;

/// The right-hand side of the waiting room: game type and player count, chat, start/ready, the level lock,
/// the map chooser and the cube queue. Outside a room it edits the room choices of `cRoom`; inside, the
/// master's changes go to the server (11004, 10007, 10023) and guests follow the server.
///
/// Made by `node()` (autoreleased, null when "match02" of "spr/waitingroom.q7spr" cannot be opened).
///
/// Points of attention:
/// - A stored count of 1 means "any player count" and is resolved at random when posted.
/// - Commands are ignored while a chest opening runs.
class cModeSetting : public cQ7UiLayer {
public:
    static constexpr const char* kFile = "spr/waitingroom.q7spr";
    static constexpr int64_t kMapPackBytes = 15728640;

    static cModeSetting* node();
    /// Opens the authored scene and builds the content; false when the scene cannot be opened.
    bool build();
    void refresh(eVantorDataType kind, void* data) override;
    using cQ7UiLayer::refresh;

    void OnCommand(gfx::Node* node, void* command);
    void buildMap();
    void buildMode();
    void setModeMark();
    void setStartButton();
    void setLevelLockStartButton();
    /// Shows the map-lock notice ("s6370" as master, "s6372" as guest); true when the chosen map is locked.
    bool checkAndMessageMapLevel();
    /// True when the player holds the tickets of the seed type.
    bool checkGameStart();
    /// 2 while the daily game count has reached its limit (room scene only), else 0.
    int getStartHurdle();
    void setGameMode(bool team, int count);
    void postUpdate();
    void ChangeMapFromServer();
    void setReadyButton();
    void buildMagicCube();
    void buildPlayBonus();
    void SetBalloonMessageForRC() {}
    /// The start sequence of "<btn>start" / "<btn>cancel".
    void onCommandStart();

    bool isTeam() const { return m_team; }
    int getMaxUser() const { return m_maxUser; }
    int getStartMapKind() const { return m_startMapKind; }
    cSelectMapLayer* getMapLayer() const { return m_map; }

protected:
    cModeSetting() = default;
    template <class U>
    friend U* ::createSceneLayer();

private:
    using cQ7UiLayer::setVisible;
    void setVisible(const char* name, bool visible);
    void setText(const char* name, const std::string& text);
    /// Steps 3 of the start sequence (after the map download check).
    void startReady();

    bool m_team = false;             ///< team mode
    int m_startMapKind = -1;         ///< map kind of the last start press, -1 none
    int m_maxUser = 2;               ///< maximum users
    cSelectMapLayer* m_map = nullptr;  ///< the map chooser, owned through its parent
};

/// The map chooser inside the mode panel: one map picture at a time, arrows, swipe, dots and lock texts.
class cSelectMapLayer : public CCQ7UILayerEx {
public:
    static constexpr int kActionMove = 10101;
    static constexpr float kSwipeDistance = 32.0f;

    using CCQ7UILayerEx::init;
    bool init(cModeSetting* mode);
    void OnCommand(gfx::Node* node, void* command);
    void buildContent();
    void SetMapInfo(int direction);
    /// Takes a map kind chosen by the player; false when refused (guest, ready state).
    bool CommandMapChange(int kind);
    void goLeft();
    void goRight();
    /// 0 outside a room or as guest; 1 during the command delay or while I am ready; 2 while another seated
    /// player is ready; else 0.
    int GetCheckReadyState();
    static void openCheckReadyStatePopup(const char* key);
    void SetMapKind(int kind, bool save);
    static std::string GetMapIconMultiSceneName(int kind);
    static std::string GetMapIconBalloonText(int kind);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    template <class U>
    friend struct create_func;

protected:
    cSelectMapLayer() = default;

private:
    void moveOut(float dx);

    cModeSetting* m_mode = nullptr;  ///< the mode panel (parent)
    float m_touchX = 0.0f;           ///< x of the last touch-down
};

/// The player-count popup of the mode panel.
class cSelectPlayerCount : public CCQ7PopupEx {
public:
    using CCQ7PopupEx::init;
    bool init(cModeSetting* mode, int count, bool team);
    void buildContent();
    void OnCommand(gfx::Node* node, void* command);
    void CommandProcSinglePlay(gfx::Node* button);
    /// True outside a room and for 1; in a room when at least `NowUserNum`.
    static bool IsPossiblePlay(int count);

    template <class U>
    friend struct create_func;

protected:
    cSelectPlayerCount() = default;

private:
    cModeSetting* m_mode = nullptr;  ///< the mode panel
    int m_count = 2;                 ///< count at opening
    bool m_team = false;             ///< team flag at opening
    bool m_can3 = false;             ///< three-player single play open
    bool m_can4 = false;             ///< four-player single play open
};
