// @file One block of the board (so far its number, its structure record and the operations the skill events call).
#pragma once

#include "ingame/controller/CStateMachine.h"
#include "rules/stSTRUCT_INFO.h"

struct stSKILLEVENT_PARAMS;

/// One block of the running game's board. Only what the controller and the skill events use exists yet; the
/// presentation operations are virtual so that a board stand-in can record them.
///
/// Points of attention:
/// - Main thread only.
class CObjectBlock : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CObjectBlock* create(int blockIndex);

    // Not wired yet: will run the block's telegrams; answers 0 for every id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    int getBlockIndex() const { return m_nBlockIndex; }
    /// The block's ownership and structure record.
    const stSTRUCT_INFO& getStructInfo() const { return m_stStructInfo; }
    void setStructInfo(const stSTRUCT_INFO& record) { m_stStructInfo = record; }

    // Not wired yet: will play a skill effect on the block; does nothing.
    virtual void BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params);
    // Not wired yet: will show the block's alarm bubble `alarm` for `ms` milliseconds; does nothing.
    virtual void BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms);

protected:
    CObjectBlock() = default;

    int m_nBlockIndex = -1;           ///< block index
    stSTRUCT_INFO m_stStructInfo{};   ///< ownership and structures
};
