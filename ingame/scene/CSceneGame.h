// @file The game scene: start and end of a game, routing of the game messages, pause, resume and reconnect,
// the story stage end, the tutorial game, the Back key and the player's chat and leave commands.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "data/cPlayer.h"

class cMapBase;
class CObjectBoard;
class CStateMachine;
class cChatUiLayer;
namespace gfx {
class Node;
}

/// Scene SCENE_INGAME (the game scene): the layer of the engine scene that `scene()` makes, child tag 6.
/// It builds the controller of the room's map kind (child 2049), the board (2048), the alarm board (8192)
/// and, during the in-game tutorial, the tutorial overlay (z-order 0x4000000, tag 0); while it is current
/// every game message goes to the controller's packet table first.
///
/// Made once by the scene manager's registry and owned by its engine scene; `init` registers it in
/// `CInGameData`, through which every in-game object reaches it.
///
/// What always holds:
/// - Message 18020 is checked whole before anything is stored: a seat that does not match the stored seats
///   leaves the room record and every seat as they were.
/// - A chat record whose text length is negative or larger than the rest of the body is dropped.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - The developer chat commands of `NET_CHEAT` exist only in debug builds; release builds send them as chat.
/// - Main thread only.
class CSceneGame : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(CSceneGame, SCENE_INGAME);
    ~CSceneGame() override;

    /// Tags (and z-orders) of the scene's fixed children.
    static constexpr int kMapProcessTag = 2049;
    static constexpr int kBoardTag = 2048;
    static constexpr int kAlarmBoardTag = 8192;
    static constexpr int kScriptLayerZOrder = 0x4000000;
    static constexpr int kExitToastTag = 0x400003;
    /// Size of the room block of messages 18020 and 19007.
    static constexpr int kRoomBlockSize = 10971;

    bool init() override;

    // --- scene hooks ---
    void StartScene() override;
    void EndScene() override;
    void PauseScene() override;
    void ResumeScene() override;
    void ReconnectBeforeProcess() override;
    void ReconnectAfterProcess() override;
    void OnReceive(char* data, int id, int length) override;
    /// Music 3, looping, not restarted while it plays, volume applied again.
    void ChangeBGM() override;
    /// The board's chat layer, or null without a board.
    cChatUiLayer* getChatLayerUI() override;

    /// Set while the application went to the background during an online game; telegrams outside
    /// 295..336 are dropped meanwhile.
    virtual bool getInVisibleProcess() const { return m_bInVisibleProcess; }
    virtual void setInVisibleProcess(bool invisible) { m_bInVisibleProcess = invisible; }
    /// Tutorial record index of the in-game tutorial, -1 when none.
    virtual int getTutorialKind() const { return m_nTutorialKind; }
    virtual void setTutorialKind(int kind) { m_nTutorialKind = kind; }
    /// "uihelpbutton": shows or hides the HUD's guide button (at once, or by a fade over `durationMs`). 0.
    int onscriptCommandMessage(const char* command, int show, int durationMs) override;
    /// Back key (code 6): the chain of the game scene, first match wins.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// Steps 1..10 of the game's start: tutorial overlay, controller, board, alarm board, tutorial script.
    void StartSceneGame();

    /// The controller of the running game (the child with tag 2049), or null.
    cMapBase* getMapProcess() const;
    /// Creates the controller of the map kind (1 space, 2 roulette, 4 theme park, 5 boss raid, 8 rule change,
    /// any other the plain boards) as the child with z-order and tag 2049; null when it cannot be built.
    cMapBase* createMapProcess(int mapKind);
    /// `CObjectBoard::createBoard` (mapKind).
    virtual CObjectBoard* createObjectBoard(int mapKind);
    /// The seat is 0..3 and the room holds a player there whose user uid is above 0.
    bool CheckPlayerPNum(int seat) const;
    /// True when the game is over (story: the local player no longer alive; else fewer than two alive players,
    /// or all of them in team 1, or all in team 2).
    bool CheckGameOver() const;

    /// The tutorial overlay, or null; release removes it (with clean-up) and clears the pointer.
    gfx::Node* GetScriptLayer() const { return m_pScriptLayer; }
    /// Puts a new tutorial overlay on the scene in place of the earlier one.
    void CreateScriptLayer();
    void ReleaseScriptLayer();

    /// The log line of what the HUDs show as the scene ends: each seat's money, total and rank badge.
    void logShownHuds() const;
    /// Removal of the children by front bit: all groups at the scene's end, the in-game groups at a re-entry
    /// and at game over (the latter also the board's popup of group 0x8000 and its chat-layer pointer).
    void removeResource();
    virtual void removeResource_Refresh();
    virtual void removeResource_End();
    /// Records the winner of the held game-over result for the clan information: the first record with lose
    /// flag 0, and whether that winner is a member of the player's clan.
    virtual void compareWinnerAndSetCCMInfo();
    int64_t getCCMWinnerUID() const { return m_ccmWinnerUID; }
    bool getCCMWinnerIsClanMember() const { return m_ccmWinnerClanMember; }
    /// Whether the local player's team won: a record of the held game-over result of the local player's team has
    /// lose flag 0; false without the local player's record.
    virtual bool isMyTeamWin() const;

    /// Copies the first other seated player with a nickname (seats 1..3) and asks for that player's picture.
    void SetPKModeRivalUserInfo();
    const USERINFO& getRivalUserInfo() const { return m_rivalUserInfo; }

    // --- story stage end, tutorial game and the player's commands ---
    /// Message 18046: stores the stage, reacts to the experience and hands the story result to the controller.
    void OnSC_STORY_STAGE_END(char* data, int length);
    /// Opens the header only.
    void OnSC_STORY_STAGE_USE_HIDDEN_BOX_CASH(char* data, int length);
    /// The tutorial game's room record (two players, fixed limits) and its extra room record.
    void makeScriptGameRoomInfo();
    /// The tutorial game's opponent at client seat 1, when the tutorial record exists.
    void makeScriptGameUsertInfo();
    /// Message-box commands: "<btn>yesBtn" leaves the observed game / declares bankruptcy in story mode.
    void CommandLeaveGame(gfx::Node* sender, void* command);
    void CommandStoryModeLeaveGame(gfx::Node* sender, void* command);
    /// Sends one chat record of the game (message 12007); in debug builds "/discon", "/openParade" and
    /// "/luck_magnet" are handled on the client instead.
    void NET_CHEAT(int delayMs, CStateMachine* sender, char kind, char* text);

    /// The seconds shown on the turn countdown (the turn-state time, written by the controller).
    int getTurnTime() const { return m_nTurnTime; }
    void setTurnTime(int seconds) { m_nTurnTime = seconds; }
    /// The finish warnings shown in this game (1 turn limit, 2 time limit), each at most once.
    bool isFinishWarningShown(int warning) const { return warning == 1 ? m_bFinishWarning1 : m_bFinishWarning2; }
    void setFinishWarningShown(int warning) { (warning == 1 ? m_bFinishWarning1 : m_bFinishWarning2) = true; }
    /// The result kind of the game (1 normal, 2 arena, 0 none yet) and the arena block of an arena result.
    int getResultKind() const { return m_nResultKind; }
    void setResultKind(int kind) { m_nResultKind = kind; }
    const uint8_t* getArenaResult() const { return m_arenaResult; }
    void setArenaResult(const uint8_t* block);
    /// The play states of seats 0 and 1 saved across a reconnect during the tutorial.
    const PLAYSTATE* getTutorialPlayStateBackup() const { return m_tutorialPlayState; }

protected:
    CSceneGame() = default;

    /// Every scene change the game scene asks for goes through here (`cSceneManager::ChangeScene`).
    virtual void changeSceneTo(SCENE id, bool force);

    /// Message 18020: the start information. The handlers answer false where they stop early.
    bool OnSC_GAME_START_INFO(char* data, int length);
    /// Message 19007: the re-entry into a running game.
    bool OnSC_REENTER_GAME(char* data, int length);
    /// Message 21006: a chat record.
    bool OnSC_CHATDATA(char* data, int length);
    /// Message 17006 during a story special stage.
    void OnSC_STORY_SPECIAL_STAGE_CHECK();

    USERINFO m_rivalUserInfo{};         ///< the one-against-one rival
    PLAYSTATE m_tutorialPlayState[2]{}; ///< seats 0 and 1 across a tutorial reconnect
    bool m_bInVisibleProcess = false;   ///< the invisible-process flag
    int m_nTurnTime = 0;                ///< the turn-state time (seconds of the turn countdown)
    bool m_bFinishWarning1 = false;     ///< turn-limit warning shown
    bool m_bFinishWarning2 = false;     ///< time-limit warning shown
    int m_nResultKind = 0;              ///< 1 normal, 2 arena
    uint8_t m_arenaResult[40] = {};     ///< the arena block of the result
    gfx::Node* m_pScriptLayer = nullptr; ///< the tutorial overlay (a child), or null
    int m_nTutorialKind = -1;           ///< tutorial record index, -1 none
    int64_t m_ccmWinnerUID = 0;          ///< the winner compareWinnerAndSetCCMInfo recorded, 0 none
    bool m_ccmWinnerClanMember = false;  ///< that winner belongs to the player's clan
};
