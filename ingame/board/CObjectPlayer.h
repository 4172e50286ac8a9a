// @file One player's token on the board (so far its seat, its current block and the operations the skill events call).
#pragma once

#include "ingame/controller/CStateMachine.h"
#include "rules/GamePacketRecords.h"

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
    /// The colour disc under the token (a board child), or null.
    gfx::Node* getColorDisc() const { return m_pColorDisc; }
    void setColorDisc(gfx::Node* disc) { m_pColorDisc = disc; }

    // Not wired yet: will play a skill effect on the token; does nothing.
    virtual void PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params);
    // Not wired yet: will show the token's alarm bubble `alarm` for `ms` milliseconds; does nothing.
    virtual void PLAYER_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms);
    // Not wired yet: will put a balloon over the token's top, kept inside the window; puts it at the token's
    // position.
    virtual void SetAlarmPosition(gfx::Node* balloon);

    // --- the game's flow ---
    // Not wired yet: will redraw the token on its block; does nothing.
    virtual void RefreshPlayer();
    // Not wired yet: will show the token at the given opacity (255 full); does nothing.
    virtual void PLAYER_ACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity);
    // Not wired yet: will dim the token to the given opacity; does nothing.
    virtual void PLAYER_DEACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity);
    // Not wired yet: will remove the token's alarm bubble; does nothing.
    virtual void PLAYER_DELETE_ALARM(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show or hide the island-escape bubble; does nothing.
    virtual void PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CMessengerObject* sender, bool escaped);
    // Not wired yet: will play the throwing animation; does nothing.
    virtual void PLAYER_ACTIVITY_DICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will walk the token to a block (flag, backwards, laps, move kind); does nothing.
    virtual void PLAYER_MOVE(int delayMs, CMessengerObject* sender, int block, bool flag, bool backwards, int laps,
                             int moveKind);
    // Not wired yet: will walk the token through a gate to a block; does nothing.
    virtual void PLAYER_GATE_MOVE(int delayMs, CMessengerObject* sender, int block, int gate, int laps);
    // Not wired yet: will put the token at once on a block with a force-move kind; does nothing.
    virtual void PLAYER_FORCEMOVE(int delayMs, CMessengerObject* sender, int block, int kind);
    // Not wired yet: will play the winning animation; does nothing.
    virtual void PLAYER_ACTIVITY_WIN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the losing animation; does nothing.
    virtual void PLAYER_ACTIVITY_LOSE(int delayMs, CMessengerObject* sender);

    // Not wired yet: will show the token's adventure level-up (level, rise); does nothing.
    virtual void PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CMessengerObject* sender, int level, int rise);

    /// Boss board: the adventure level, its highest-level flag, a level held back while an attack throw
    /// shows, the attack-thrown flag and the level-up mark.
    int getAdventureLevel() const { return m_nAdventureLevel; }
    void setAdventureLevel(int level) { m_nAdventureLevel = level; }
    bool getAdventureLevelMax() const { return m_bAdventureLevelMax; }
    void setAdventureLevelMax(bool max) { m_bAdventureLevelMax = max; }
    bool hasPendingLevel() const { return m_bPendingLevel; }
    int getPendingLevel() const { return m_nPendingLevel; }
    void setPendingLevel(int level) {
        m_nPendingLevel = level;
        m_bPendingLevel = true;
    }
    void clearPendingLevel() { m_bPendingLevel = false; }
    bool getAttackThrown() const { return m_bAttackThrown; }
    void setAttackThrown(bool thrown) { m_bAttackThrown = thrown; }
    bool getLevelUpMarked() const { return m_bLevelUpMarked; }
    void setLevelUpMarked(bool marked) { m_bLevelUpMarked = marked; }
    /// Rule-change board: the block an unshortened walk would have ended on, -1 none.
    int getOriginalMovePos() const { return m_nOriginalMovePos; }
    void setOriginalMovePos(int block) { m_nOriginalMovePos = block; }
    // Not wired yet: will play the token's success animation; does nothing.
    virtual void PLAYER_ACTIVITY_SUCCESS(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the token's failure animation; does nothing.
    virtual void PLAYER_ACTIVITY_FAIL(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show the token's attack value change on the boss board; does nothing.
    virtual void PLAYER_ATTACK_ALARM(int delayMs, CMessengerObject* sender, int oldValue, int newValue, bool flag);
    // Not wired yet: will play the token's bankruptcy; does nothing.
    virtual void PLAYER_BANKRUPT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show the turns left on the island over the token; does nothing.
    virtual void PLAYER_ISLAND_ALARM(int delayMs, CMessengerObject* sender, int turnsLeft);
    // Not wired yet: will show the salary when the token next passes the start block; keeps the record.
    virtual void PLAYER_READY_SALARY_MONEY(CMessengerObject* sender, SScUserMoneyState* record);
    // Not wired yet: will trap the token in a stun bubble on a block; does nothing.
    virtual void PLAYER_SET_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender, int block);
    // Not wired yet: will free the token from its stun bubble; does nothing.
    virtual void PLAYER_RELEASE_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will add the rip-off price effect; does nothing.
    virtual void PLAYER_ADD_RIPOFF_PRICE_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will remove the rip-off price effect; does nothing.
    virtual void PLAYER_DEL_RIPOFF_PRICE_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will add the reverse-move effect; does nothing.
    virtual void PLAYER_ADD_MOVE_REVERSE_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will remove the reverse-move effect; does nothing.
    virtual void PLAYER_DEL_MOVE_REVERSE_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will add the double-move effect; does nothing.
    virtual void PLAYER_ADD_MOVEX2_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will remove the double-move effect; does nothing.
    virtual void PLAYER_DEL_MOVEX2_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show or hide the rule-change board's speed icon on the token; does nothing.
    virtual void PLAYER_KITBROOK_HERMES_ICON(int delayMs, CMessengerObject* sender, bool show);

    /// The salary record kept for the next pass of the start block.
    const SScUserMoneyState& getSalaryRecord() const { return m_salaryRecord; }

    /// The block the token walks to.
    int getTargetBlock() const { return m_nTargetBlock; }
    void setTargetBlock(int block) { m_nTargetBlock = block; }
    /// Salaries received.
    int getLapCount() const { return m_nLapCount; }
    void setLapCount(int laps) { m_nLapCount = laps; }
    /// Turns left on the island.
    int getIslandTurns() const { return m_nIslandTurns; }
    void setIslandTurns(int turns) { m_nIslandTurns = turns; }
    /// Position in the turn order.
    int getTurnOrder() const { return m_nTurnOrder; }
    void setTurnOrder(int order) { m_nTurnOrder = order; }
    /// The chance card the token shows (kept by the board), -1 none.
    int getShownChanceCard() const { return m_nShownChanceCard; }
    void setShownChanceCard(int card) { m_nShownChanceCard = card; }
    /// Attack value on the boss board.
    int getAttackValue() const { return m_nAttackValue; }
    void setAttackValue(int value) { m_nAttackValue = value; }
    /// Block of a pending stun bubble, -1 none.
    int getBubbleBlock() const { return m_nBubbleBlock; }
    void setBubbleBlock(int block) { m_nBubbleBlock = block; }

protected:
    CObjectPlayer() = default;

    int m_nPnum = -1;          ///< client seat
    int m_nCurrentBlock = 0;   ///< block under the token
    gfx::Node* m_pColorDisc = nullptr;  ///< colour disc under the token (owned by the board)
    int m_nTargetBlock = 0;    ///< block the token walks to
    int m_nLapCount = 0;       ///< salaries received
    int m_nIslandTurns = 0;    ///< island turns left
    int m_nTurnOrder = -1;     ///< position in the turn order, -1 none
    int m_nShownChanceCard = -1;  ///< chance card shown at the token, -1 none
    int m_nAttackValue = 0;    ///< attack value on the boss board
    int m_nBubbleBlock = -1;   ///< pending stun bubble block
    int m_nAdventureLevel = 0;        ///< boss board: adventure level
    bool m_bAdventureLevelMax = false; ///< boss board: the highest level
    int m_nPendingLevel = 0;          ///< boss board: level held back
    bool m_bPendingLevel = false;     ///< a level is held back
    bool m_bAttackThrown = false;     ///< boss board: an attack throw shows
    bool m_bLevelUpMarked = false;    ///< boss board: marked as levelled
    int m_nOriginalMovePos = -1;      ///< rule-change board: remembered block
    SScUserMoneyState m_salaryRecord{};  ///< salary kept for the next start pass
};
