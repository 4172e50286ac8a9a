// @file The board of a running game (so far the operations the controller and the skill events call) and the board globals.
#pragma once

#include <cstdint>
#include <vector>

#include "ingame/controller/CStateMachine.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/stSTRUCT_INFO.h"

class CObjectBlock;
class CObjectBoard;
class CObjectPlayer;
class CBossMonster;
class CAlarmBoard;
struct stSKILLEVENT_PARAMS;

/// Pack of `BOARD_SKILLEVENT_PROCESS`.
struct stSKILLEVENT_PROCESS : defaulTel {
    int32_t iPointOfTime = 0;  ///< the moment to play
    int32_t iPNum = -1;        ///< client seat
    int32_t iBlock = -1;       ///< block, -1 none
};

/// The board of the running game, or null.
extern CObjectBoard* g_pObjBoard;
/// Every block of the board, index = block index.
extern std::vector<CObjectBlock*> g_pObjBlock;
/// The token of each client seat 0..3 (null for an empty seat).
extern CObjectPlayer* g_pObjPlayer[4];
/// The boss of the boss board, else null.
extern CBossMonster* g_pObjBossMonster;
/// The alarm board over the board, or null.
extern CAlarmBoard* g_pAlarmBoard;

/// The animated board of one game. Only the operations the controller and the skill events call exist yet;
/// the presentation operations are virtual so that a board stand-in can record them.
///
/// Points of attention:
/// - Every operation takes the delay in ms first and the sender second.
/// - Main thread only.
class CObjectBoard : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CObjectBoard* create();

    // Not wired yet: will run the board's telegrams; handles BOARD_SKILLEVENT_PROCESS only (others answer 0).
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    // Not wired yet: will show the skill's banner on the seat's HUD; does nothing.
    virtual void BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill,
                                        int target);
    /// Plays the skill events of a moment (`CSkillEventManager::EventProcess`), after the delay through a telegram.
    virtual void BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                          int block);
    // Not wired yet: will refresh the seat's total attack value on the boss board; does nothing.
    virtual void BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will play a skill effect over a list of blocks; does nothing.
    virtual void BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject* sender,
                                                       stSKILLEVENT_PARAMS* params);
    // Not wired yet: will show an emoticon balloon over the seat's token; does nothing.
    virtual void BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject* sender, int seat, char* text, int length,
                                      int kind);
    // Not wired yet: will apply the record to the block with its build animation; stores the record on the block.
    virtual void ChangeStruct(int serverSeat, CObjectBlock* block, stSTRUCT_INFO& record, int mode, int delay);
    // Not wired yet: the HUD anchor node the alarm popups are placed under; none yet (null).
    virtual gfx::Node* getHudAnchorNode() const { return nullptr; }

protected:
    CObjectBoard() = default;
};
