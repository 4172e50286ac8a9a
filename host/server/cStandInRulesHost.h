// @file The host operations of a turn engine that computer players play on a stepped tick, shared by the
// game-server stand-in's rooms and the whole-game test fixtures.
#pragma once

#include <cstdint>

#include "data/GlobalDataManager.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CRgnInfo.h"
#include "rules/CRulesTickSource.h"
#include "rules/CSkillActiveManager.h"
#include "rules/RulesTypes.h"

namespace standin {

/// Fills `board` as a board of `blocks` blocks: the start at 0, the deserted island at `island`, cities
/// elsewhere.
inline void MakeCityBoard(stMapRgnInfo& board, int blocks, int island) {
    board.iBlockNum = blocks;
    board.iSideBlockNum = blocks / 4;
    for (int b = 0; b < blocks; ++b) board.stRgn[b].ePosType = PosType_State;
    board.stRgn[0].ePosType = PosType_Start;
    board.stRgn[island].ePosType = PosType_DesertedIsland;
    board.iStartBlockNum = 0;
    board.iIslandBlockNum = island;
}

/// A turn engine host without a server behind it: the board is `board`, time is `tick` (stepped by the
/// owner), balance options come from `balance` when set, else from `options` (any seed), nobody holds
/// items or skills unless `skillTable` is set, loans are refused and every positive user number is valid.
/// The derived class owns the room and answers GetRoom.
///
/// Points of attention:
/// - Main thread only; the tick moves only when the owner advances it.
/// - The salary of each game is `salary` (set at StartGame).
class StandInRulesHost : public CBoardProcessBase {
public:
    StandInRulesHost() : tick(1000) {
        SetTickSource(&tick);
        options[7] = 3;
    }

    void StartGame() override {
        CBoardProcessBase::StartGame();
        m_tWithdrawMoney = salary;
    }

    // ---- Host operations ----
    void SetRoom(CRoomBase*) override {}
    void SetMapRgnInfo(const stMapRgnInfo*) override { SetMaxValidBlockNum(static_cast<int>(board.iBlockNum)); }
    void Send_debug_message(int) override {}
    int GetDefaultDiceGamePro() override { return 0; }
    int GetDefaultDoubleGamePro(bool) override { return 0; }
    int GetMaxDefaultDiceGamePro() override { return 0; }
    int GetMaxDiceGatherCount() override { return 0; }
    const stMapRgnInfo* GetMapRgnInfo() override { return &board; }
    void Trace(const char*, ...) override {}
    int64_t GetOptionData(int seed, int option) override {
        if (balance) return balance->GetOptionData(seed, option);
        return option >= 0 && option < 256 ? options[option] : 0;
    }
    TarnelItemManager* GetItemManager() override { return nullptr; }
    SkillManager* GetSkillManager() override { return skillTable; }
    int LoanGold(int, int64_t) override { return 0; }
    int CheckUNum(int unum) override { return unum > 0; }
    int IsFuncOn(int) override { return 0; }
    CSkillActiveManager* GetSkillActiveManager() override { return &skills; }

    CSkillActiveManager skills;          ///< the skill engine
    /// GetSkillActiveManager answers `skills` (the engine reaches it without the call: SetFixedHostRoom).
    static constexpr CSkillActiveManager StandInRulesHost::*kAnsweredSkills = &StandInRulesHost::skills;
    SkillManager* skillTable = nullptr;  ///< the skill table (none: nobody holds skills)
    CRgnInfo tables;                     ///< the rules tables (turn-state rows)
    stMapRgnInfo board;                  ///< the board
    /// GetMapRgnInfo answers `board` (the engine reads it without the call: SetFixedHostRoom).
    static constexpr stMapRgnInfo StandInRulesHost::*kAnsweredBoard = &StandInRulesHost::board;
    CSteppedTickSource tick;             ///< game time
    int64_t options[256] = {};           ///< balance options by number (any seed) without `balance`
    const GlobalDataManager* balance = nullptr;  ///< balance options by seed and number (not owned)
    int64_t salary = 0;                  ///< salary for passing the start block
};

}  // namespace standin
