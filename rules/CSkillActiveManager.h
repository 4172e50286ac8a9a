// @file The skill engine of one game: fires held skills at the moments the turn engine reports.
#pragma once

#include <cstdint>

#include "rules/ACTIVE_SKILL_INFO.h"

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

    // Moving and arriving (the walk passes its own gate-allowed flag as `flag`).
    // Not wired yet: will fire the skills at the start of a walk; 0 (the walk goes on).
    virtual int SkillActiveMoveStart(int pnum, int moveKind, bool flag);
    // Not wired yet: will let the skills change a walk's distance and kind; 0 (nothing changed).
    virtual int SkillActiveMoveChanged(int pnum, int& steps, bool backward, int& moveKind);
    // Not wired yet: will fire the skills of a walk under way; 0.
    virtual int SkillActiveMoving(int pnum, int fromBlock, int steps, int stepsOverride, bool backward, int moveKind,
                                  int64_t extra = 0);
    // Not wired yet: will fire the skills of a jump; 0.
    virtual int SkillActiveForceMoving(int pnum, int block, int moveKind);
    // Not wired yet: will let the salary skills change the salary; 0 (salary, record and flag unchanged).
    virtual int SkillActiveMoveStartPass(int pnum, int64_t& salary, ACTIVE_SKILL_INFO& out, bool& doubled);
    // Not wired yet: will fire the skills at the end of a walk; 0 (the arrival goes on).
    virtual int SkillActiveMoveEnd(int pnum, int block, bool skip, int keptCardState, bool arrival);
    // Not wired yet: will fire the skills of an arrival on a city or tour block; 0.
    virtual int SkillActiveArriveLand(int pnum, int block, bool reprocessing);
    // Not wired yet: will fire the skills after the black-hole check of an arrival; 0 (the arrival goes on).
    virtual int SkillActiveArriveLandBlaockHoleEnd(int pnum, int block, bool reprocessing);
    // Not wired yet: will fire the skills of an arrival on a travel block; 0 (the turn ends).
    virtual int SkillActiveArriveTravelRgn(int pnum);
    // Not wired yet: will clear the skill marks on arriving on the island or a travel block; does nothing.
    virtual void SkillActiveInitFlag_ArriveDesertedIslandAndTravel(int pnum);
    // Not wired yet: will fire the skills after a toll was paid; does nothing.
    virtual void SkillActivePassMoneyEnd(int payer, int block);
    // Not wired yet: will fire the skills of a new black hole; does nothing.
    virtual void SkillActiveCreateBlackHole(int pnum, int block);
    // Not wired yet: will make a chosen travel free by a skill (filling `out`); false (the travel is paid).
    virtual bool SkillActiveProcessTravelChoice(int pnum, int block, ACTIVE_SKILL_INFO& out);
    // Not wired yet: will run the combined moves after a parade; 0 (the parade ends).
    virtual int DotoPostProcessCombine();
    // Not wired yet: will arm the move to the tower from one's own land; does nothing.
    virtual void DotoMyLandGoTower(int pnum);
    // Not wired yet: will arm the remote magnet on landing; does nothing.
    virtual void DotoRemotePowerfulMagnet(int pnum);
    // Not wired yet: will release a player from a stun bubble (new stun state, 25200); does nothing.
    virtual void DotoStunBubbleDeActive(int pnum, int block, int newState);

    // Money, building and sales.
    // Not wired yet: will let the toll skills change a toll (its money state, skill owner and record,
    // or waive it); 0 (the toll stands).
    virtual int SkillActivePassMoneyBegin(int payer, int block, int receiver, int64_t& toll, int& moneyState,
                                          int& skillPlayer, bool& noToll, ACTIVE_SKILL_INFO& out);
    // Not wired yet: will let the receiver's skill break a spent angel card (filling `out`); 0 (the card
    // holds).
    virtual int SkillActvieBrokenAngel(int receiver, int block, ACTIVE_SKILL_INFO& out, bool enabled, bool sendEffect);
    // Not wired yet: will let the takeover skills change the offered price; 0 (the price stands).
    virtual int SkillActiveTakeOverBegin(int pnum, int block, int64_t& price);
    // Not wired yet: will answer the takeover-money defence price of the block being taken over (and
    // forget it with `reset`); -1 (no defence).
    virtual int64_t GetTakeOverMoneyDef(bool reset);
    // Not wired yet: will fire the skills after a paid build (`landmarkBuilt` when they raise a
    // landmark, `done` when they send the build themselves); 0.
    virtual int SkillActiveBuildChance(int pnum, int block, int countBefore, bool& landmarkBuilt, bool& done);
    // Not wired yet: will fire the skills of a landmark a skill built; 0.
    virtual int DotoBuildEndSkillActive(int pnum, int block, int landmarkStep, int value = 0);
    // Not wired yet: will fire the skills of a festival block; 0 (the turn ends).
    virtual int ProcessCreateOlympicEnd(int pnum, int block);
    // Not wired yet: will fire the skills of a sold block (the trap on it); does nothing.
    virtual void SkillActiveSellStruct(int pnum, int block);
    // Not wired yet: will fire the skills of a city whose four lower structures now stand; does nothing.
    virtual void SkillActiveBuild3(int pnum);
    // Not wired yet: will answer whether a stun-bubble trap lies on the block; false.
    virtual bool IsSetStunBubbleTrap(int block) const;
    // Not wired yet: will report a stun-bubble trap change of a block (25201); does nothing.
    virtual void SendStunBubbleTrap(int owner, int block, int state, bool onlyIfSet);

    // Betting games.
    // Not wired yet: will let the betting skills change the win chance (per mille) or win the bet
    // (filling `out`); 0 (nothing fired, `out` cleared).
    virtual int SkillActiveMacao(int pnum, int betCount, int& percent, bool& won, ACTIVE_SKILL_INFO& out);
    // Not wired yet: will let the prize skill raise a betting prize (filling `out`); 0 (the prize stands,
    // `out` cleared).
    virtual int SkillActiveMacaoWin(int pnum, int betCount, int64_t& gain, ACTIVE_SKILL_INFO& out, int value,
                                    bool* fired);
    // Not wired yet: will fire the treasure skills on the block a player was moved to; 0.
    virtual int ProcessFindTreasureSkill(int pnum, int block);

private:
    CBoardProcessBase* m_pBoardProcess = nullptr; ///< the engine, not owned
};
