// @file The boss-raid board's controller: the boss, the tops, the attack throws, the adventure levels and rewards.
#pragma once

#include "ingame/controller/cMapBase.h"

/// The boss-raid board's controller (map kind 5): registers 25034 to 25053 after the base table, answers the
/// attack (telegrams 1023 to 1025) and installs its own music and voices. It presents the boss packets on the
/// boss (`g_pObjBossMonster`), the board, the blocks and the tokens.
///
/// Points of attention:
/// - A level change that arrives while the seat's attack throw shows is held back on the token.
/// - The attack-value check: a seated player whose total damage value changed gets the new value on its token
///   with `PLAYER_ATTACK_ALARM`.
class cTervaniaMap : public cMapBase {
public:
    static cTervaniaMap* node();
    static cTervaniaMap* createMapProcess(gfx::Node* scene);

    bool initPacketFunction() override;
    /// The base entry first (its answer when non-zero); then 1023 to 1025, else 0.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    void initSoundFileName() override;
    /// 21008: the base handler.
    void OnSC_TURN_STATE(char* packet, int length) override;

    /// 25034: the boss appears (or comes back) with its reward payment.
    virtual void OnSC_REGEN_BOSS_UPDATE(char* packet, int length);
    /// 25035: a top block's top count.
    virtual void OnSC_TOP_UPDATE(char* packet, int length);
    /// 25036: a player takes a top and is asked to attack the boss.
    virtual void OnSC_ATTACK_BOSS_ASK_UPDATE(char* packet, int length);
    /// 25037: the attack throw and its delayed damage, cast and weak-point presentation.
    virtual void OnSC_ATTACK_BOSS_UPDATE(char* packet, int length);
    /// 25038: a player's adventure level.
    virtual void OnSC_LEVELUP_PLAYUP_UPDATE(char* packet, int length);
    /// 25044, 25045, 25046, 25051, 25053: read and ignored (the boss view shows its counters).
    virtual void OnSC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_COUNTER_TOLL_DEC_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_COUNTER_MONEY_DEC_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_COUNTER_SANDHELL_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_COUNTER_SANDHELL_CLEAR(char* packet, int length);
    /// 25040 to 25043: the reward the boss keeps for its attack presentation.
    virtual void OnSC_BOSS_REWARD_WITHDRAW_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_REWARD_TOLL_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_REWARD_BUFF_UPDATE(char* packet, int length);
    virtual void OnSC_BOSS_REWARD_WEAKPOINT_UPDATE(char* packet, int length);
    /// 25039: the room's adventure record, the boss and the seats' levels.
    virtual void OnSC_SEND_GAME_INFO_ADVENTURE(char* packet, int length);
    /// 25049: the boss's hit points, shown after the boss's pending delay.
    virtual void OnSC_BOSS_HP_CHANGE(char* packet, int length);

    /// Sends the attack throw (own server seat, converted gauge, value); delayed by telegram 1023.
    void NET_ATTACK_BOSS(int delayMs, CMessengerObject* sender, int gauge, int value);
    /// Sends the end of the attack presentation (own server seat); telegram 1024.
    void NET_ATTACK_BOSS_EFFECT(int delayMs, CMessengerObject* sender);
    /// Sends the end of the boss appearance (own server seat); telegram 1025.
    void NET_BOSS_REGEN_EFFECT(int delayMs, CMessengerObject* sender);

protected:
    cTervaniaMap() = default;

    /// The attack-value check of a client seat with the alarm's wait and flag.
    void checkAttackValue(int seat, int waitMs, bool flag);
    /// The reward payment of a boss packet: the seated receiver's money, HUD and shown money; the boss keeps it.
    void applyRewardPayment(const SScPlayMoneyState& payment);
};
