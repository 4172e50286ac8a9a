// @file The skill engine of one game: fires held skills at the moments the turn engine reports.
#pragma once

class CBoardProcessBase;

/// The skill engine of one game, owned by the host and reached through the engine's
/// GetSkillActiveManager. The turn engine asks it at every state processing and at the turn steps; a
/// nonzero answer means the skill engine took the step over.
///
/// --- Points of attention ---
/// - Only the members the turn engine calls exist so far; each answers "nothing fired" (0).
class CSkillActiveManager {
public:
    CSkillActiveManager();
    virtual ~CSkillActiveManager();

    // Not wired yet: will clear the fired-skill state of a game; forgets the engine.
    virtual void Init();
    /// The engine the skills act on (not owned).
    virtual void SetBoardProcess(CBoardProcessBase* engine) { m_pBoardProcess = engine; }
    CBoardProcessBase* GetBoardProcess() const { return m_pBoardProcess; }
    // Not wired yet: will fire the skills of a state processing; 0 (the state goes on).
    virtual int SkillActiveProcessTurnState(int pnum, bool timedOut, int state);
    // Not wired yet: will fire the turn-start skills; 0 (the turn starts normally).
    virtual int SkillActiveTurnStart(int pnum);
    // Not wired yet: will fire the skills before the turn-end moves; 0.
    virtual int DotoNextTurn_MoveProcess_Before(int pnum);
    // Not wired yet: will fire the skills after the turn-end moves; 0.
    virtual int DotoNextTurn_MoveProcess_After(int pnum);
    // Not wired yet: will reset the skills' per-turn state; 0 (the engine resets the player).
    virtual int DotoSkillInitVariable(int pnum);
    // Not wired yet: will count down the turn-based skill effects; does nothing.
    virtual void DotoGlobalSkillTurnVauleDec(int prev, int next);
    // Not wired yet: will let a skill prevent the third-double penalty; 0.
    virtual int SkillActive3DoubleDice(int pnum);
    // Not wired yet: will fire the jack-knife skill on a move; 0.
    virtual int ProcessJackKnifeSkill(int pnum);
    // Not wired yet: will fire the anti-jack-knife skill on a move; 0.
    virtual int ProcessAntiJackknife(int pnum);
    // Not wired yet: will fire the airport-taxi skill of the once-more rule; false.
    virtual bool SendAirportTaxiSkill(int pnum);
    // Not wired yet: will grow the player's skills at its turn; does nothing.
    virtual void SendSkillGrowItem(int pnum, int value);
    // Not wired yet: will grow a counting skill; does nothing.
    virtual void SendSkillCountingGrowItem(int pnum, int kind, int type, int value);

private:
    CBoardProcessBase* m_pBoardProcess = nullptr; ///< the engine, not owned
};
