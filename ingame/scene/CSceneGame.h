// @file The game scene (so far its scene factories, its invisible-process flag and its controller lookup).
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

class cMapBase;

/// Scene SCENE_INGAME (the game scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the board, the HUDs, the chat layer and the in-game popups) comes with its subsystem;
// until then it has the scene base's behaviour only.
class CSceneGame : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(CSceneGame, SCENE_INGAME);

    /// Tag and z-order of the controller among the scene's children.
    static constexpr int kMapProcessTag = 2049;

    /// Set while the application went to the background during an online game; telegrams outside
    /// 295..336 are dropped meanwhile.
    virtual bool getInVisibleProcess() const { return m_bInVisibleProcess; }
    virtual void setInVisibleProcess(bool invisible) { m_bInVisibleProcess = invisible; }

    /// The scene base's end, then the play advisor's guide counters start again for the next game.
    void EndScene() override;

    /// The controller of the running game (the child with tag 2049), or null.
    cMapBase* getMapProcess() const;
    /// Creates the controller of the map kind (1 space, 2 roulette, 4 theme park, 5 boss raid, 8 rule change,
    /// any other the plain boards) as the child with z-order and tag 2049; null when it cannot be built.
    cMapBase* createMapProcess(int mapKind);

    // Not wired yet: will release the sprites kept for the end of the game; does nothing.
    virtual void removeResource_End() {}
    // Not wired yet: will record the winner for the clan information; does nothing.
    virtual void compareWinnerAndSetCCMInfo() {}
    // Not wired yet: will answer whether the local team won a team game (room mode 2); false until the team
    // result view exists.
    virtual bool isMyTeamWin() const { return false; }

    /// The seconds shown on the turn countdown.
    int getTurnTime() const { return m_nTurnTime; }
    void setTurnTime(int seconds) { m_nTurnTime = seconds; }
    /// The finish warnings shown in this game (1 and 2), each at most once.
    bool isFinishWarningShown(int warning) const { return warning == 1 ? m_bFinishWarning1 : m_bFinishWarning2; }
    void setFinishWarningShown(int warning) { (warning == 1 ? m_bFinishWarning1 : m_bFinishWarning2) = true; }
    /// The result kind of the game (1 normal, 2 arena, 0 none yet) and the arena block of an arena result.
    int getResultKind() const { return m_nResultKind; }
    void setResultKind(int kind) { m_nResultKind = kind; }
    const uint8_t* getArenaResult() const { return m_arenaResult; }
    void setArenaResult(const uint8_t* block);

protected:
    CSceneGame() = default;

    bool m_bInVisibleProcess = false;  ///< the invisible-process flag
    int m_nTurnTime = 0;               ///< seconds of the turn countdown
    bool m_bFinishWarning1 = false;    ///< finish warning 1 shown
    bool m_bFinishWarning2 = false;    ///< finish warning 2 shown
    int m_nResultKind = 0;             ///< 1 normal, 2 arena
    uint8_t m_arenaResult[40] = {};    ///< the arena block of the result
};
