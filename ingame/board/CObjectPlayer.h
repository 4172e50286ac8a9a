// @file One player's token on the board (so far its seat, its current block and the operations the skill events call).
#pragma once

#include "ingame/controller/CStateMachine.h"

struct stSKILLEVENT_PARAMS;

/// The token of one seated player. Only what the controller and the skill events use exists yet; the
/// presentation operations are virtual so that a board stand-in can record them.
///
/// Points of attention:
/// - Main thread only.
class CObjectPlayer : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CObjectPlayer* create(int seat);

    // Not wired yet: will run the token's telegrams; answers 0 for every id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    int getPnum() const { return m_nPnum; }
    /// The block the token stands on or is passing.
    int getCurrentBlock() const { return m_nCurrentBlock; }
    void setCurrentBlock(int block) { m_nCurrentBlock = block; }

    // Not wired yet: will play a skill effect on the token; does nothing.
    virtual void PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params);
    // Not wired yet: will show the token's alarm bubble `alarm` for `ms` milliseconds; does nothing.
    virtual void PLAYER_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms);

protected:
    CObjectPlayer() = default;

    int m_nPnum = -1;          ///< client seat
    int m_nCurrentBlock = 0;   ///< block under the token
};
