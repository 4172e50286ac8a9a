// @file The boss of the boss board (so far its kept state and the operations the controller calls).
#pragma once

#include <cstdint>

#include "ingame/controller/CStateMachine.h"
#include "rules/GamePacketRecords.h"

/// The boss standing on the boss board (`g_pObjBossMonster`). It keeps what the controller's boss handlers
/// tell it for its own attack presentation; the presentation operations are virtual so that a stand-in can
/// record them.
///
/// Points of attention:
/// - Every operation takes the delay in ms first and the sender second.
/// - Main thread only.
class CBossMonster : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CBossMonster* create();

    /// Tag of the child the attack throw removes.
    static constexpr int kAttackChildTag = 10002;

    // Not wired yet: will run the boss's telegrams; answers 0 for every id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    // Not wired yet: will make the boss transparent; does nothing.
    virtual void BOSS_MONSTER_TRANSPARENT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will enable or disable the boss's gauge button; keeps the switch for isGaugeBtnEnabled.
    virtual void EnableGaugeBtn(bool enable) { m_bGaugeBtnEnabled = enable; }
    bool isGaugeBtnEnabled() const { return m_bGaugeBtnEnabled; }
    // Not wired yet: will play the boss entering a block; marks the boss active.
    virtual void BOSS_MONSTER_ACTIVITY_IN(int delayMs, CMessengerObject* sender, int block, bool flag);
    // Not wired yet: will show the boss's weak point to a seat; does nothing.
    virtual void BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CMessengerObject* sender, int weakPoint, int seat);
    // Not wired yet: will show the boss's new hit points; does nothing.
    virtual void BOSS_MONSTER_HP_CHANGE(int delayMs, CMessengerObject* sender, int hp, bool flag, bool show);
    // Not wired yet: will refresh the boss view; does nothing.
    virtual void BOSS_MONSTER_REFRESH(int delayMs, CMessengerObject* sender);

    /// The boss is on a block (entered with its activity).
    bool isActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    /// Client seat of the current attacker, -1 none.
    int getAttackPNum() const { return m_nAttackPNum; }
    void setAttackPNum(int seat) { m_nAttackPNum = seat; }
    bool getHasTarget() const { return m_bHasTarget; }
    void setHasTarget(bool target) { m_bHasTarget = target; }
    /// The reward payment the attack presentation shows.
    const SScPlayMoneyState& getAttackRewordMoney() const { return m_stRewardMoney; }
    void setAttackRewordMoney(const SScPlayMoneyState& payment) { m_stRewardMoney = payment; }
    /// The reward the boss holds: id, kind and values (toll reward value and ratio, attack buff).
    int getRewardId() const { return m_nRewardId; }
    void setRewardId(int id) { m_nRewardId = id; }
    int getRewardKind() const { return m_nRewardKind; }
    void setRewardKind(int kind) { m_nRewardKind = kind; }
    int getRewardValue() const { return m_nRewardValue; }
    void setRewardValue(int value) { m_nRewardValue = value; }
    float getRewardRatio() const { return m_fRewardRatio; }
    void setRewardRatio(float ratio) { m_fRewardRatio = ratio; }
    int getAttackBuffValue() const { return m_nAttackBuffValue; }
    void setAttackBuffValue(int value) { m_nAttackBuffValue = value; }
    int getHp() const { return m_nHp; }
    void setHp(int hp) { m_nHp = hp; }
    /// Dice sum of the last attack.
    int getDiceSum() const { return m_nDiceSum; }
    void setDiceSum(int sum) { m_nDiceSum = sum; }
    /// Wait in ms before the next hit-point change shows (set by the attack presentation).
    int getHpChangeDelay() const { return m_nHpChangeDelay; }
    void setHpChangeDelay(int ms) { m_nHpChangeDelay = ms; }

protected:
    CBossMonster() = default;

    bool m_bActive = false;               ///< on a block
    bool m_bGaugeBtnEnabled = true;       ///< the gauge button takes presses
    int m_nAttackPNum = -1;               ///< current attacker's client seat
    bool m_bHasTarget = false;            ///< an attacker is aiming
    SScPlayMoneyState m_stRewardMoney{};  ///< reward payment to show
    int m_nRewardId = 0;                  ///< reward held
    int m_nRewardKind = 0;                ///< reward kind
    int m_nRewardValue = 0;               ///< toll reward value
    float m_fRewardRatio = 0.0f;          ///< toll reward ratio
    int m_nAttackBuffValue = 0;           ///< attack buff reward
    int m_nHp = 0;                        ///< hit points
    int m_nDiceSum = 0;                   ///< last attack's dice sum
    int m_nHpChangeDelay = 0;             ///< pending hit-point delay
};
