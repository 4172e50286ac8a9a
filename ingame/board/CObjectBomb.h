// @file A story special stage's bomb lying on a block: entry, idle loop and leaving, each with its message.
#pragma once

#include "host/engine/Ref.h"
#include "ingame/controller/CStateMachine.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/create_func.h"

/// One bomb on the board (a board child). Made by `create_func<CObjectBomb>::create(block)`.
///
/// Points of attention:
/// - The bomb removes itself 0.1 s after its leaving animation ends.
/// - Main thread only.
class CObjectBomb : public CStateMachine {
public:
    /// Loads "bombObj" of "spr/specialstage_bomb.q7spr" and plays the entry, then the idle loop; false when the
    /// activities cannot be read.
    using CStateMachine::init;
    virtual bool init(int blockIndex);
    /// Telegrams 263 idle, 264 in, 265 out (true), others false.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    void BOMB_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender);
    void BOMB_ACTIVITY_IN(int delayMs, CMessengerObject* sender);
    /// The leaving animation; the bomb goes 0.1 s after it, and the controller's story effect skip is sent
    /// when it ends.
    void BOMB_ACTIVITY_OUT(int delayMs, CMessengerObject* sender);
    /// A fresh sprite of the activity replaces the current one, with its status message; its length in
    /// seconds (0 when there is none).
    float changeActivitySprite(const char* activity, bool loop);
    /// The animated message layer of a scene on the alarm board, at the bomb's "msg" effect when it has one.
    void UpdateBombStateMsg(const char* scene);
    /// Fades the bomb and its children to 64 (dim) or 255 over 0.2 s.
    void UpdateBombOpacity(bool dim);

    int getBlockIndex() const { return m_nBlockIndex; }
    CCQ7SpriteACT* getCurrentSprite() const { return m_pCurrent.get(); }

protected:
    friend struct create_func<CObjectBomb>;
    CObjectBomb() = default;

    int m_nBlockIndex = -1;
    gfx::RefPtr<CCQ7SpriteACT> m_pCurrent;  ///< the activity sprite shown
};
