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

    // --- the game's flow ---
    // Not wired yet: will redraw the block from its record; does nothing.
    virtual void RefreshBlock();
    // Not wired yet: will return the block to its idle look; sets state 1.
    virtual void BLOCK_IDLE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will switch the block's game-over warning mark (owned: the owner's); does nothing.
    virtual void BLOCK_GAMEOVER_WARNING(int delayMs, CMessengerObject* sender, bool owned);
    // Not wired yet: will play the shadow item's leave effect; does nothing.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int delayMs, CMessengerObject* sender, int seat,
                                                              int value);
    // Not wired yet: will play the shadow item's arrive effect; does nothing.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int delayMs, CMessengerObject* sender, int seat,
                                                            int value);

    // Not wired yet: will grey the block out as not selectable during a choice; sets state 15.
    virtual void BLOCK_DONT_TOUCH_ME(int delayMs, CMessengerObject* sender);
    // Not wired yet: will offer the block for the story magic build; sets state 9.
    virtual void BLOCK_SELECT_MAGIC_BUILD(int delayMs, CMessengerObject* sender);
    // Not wired yet: will offer the block for the story forced takeover; sets state 9.
    virtual void BLOCK_SELECT_FORCE_TAKEOVER(int delayMs, CMessengerObject* sender);

    // --- the theme boards and the story stages ---
    // Not wired yet: will offer the block for the rule-change board's land-up; does nothing.
    virtual void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int delayMs, CMessengerObject* sender);
    // Not wired yet: will offer the block for the rule-change board's build-up; does nothing.
    virtual void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int delayMs, CMessengerObject* sender);
    // Not wired yet: will build a special structure (kind, look) on the block; does nothing.
    virtual void BLOCK_BUILD_SPECIAL(int delayMs, CMessengerObject* sender, int kind, int look);
    // Not wired yet: will play the boss board's top structure (kind, new and previous colour, -1 none); does nothing.
    virtual void BLOCK_BUILD_CARROT(int delayMs, CMessengerObject* sender, int kind, int colour, int previousColour);
    // Not wired yet: will play a tower being built in a colour (-1 none); does nothing.
    virtual void BLOCK_BUILD_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour);
    // Not wired yet: will play the festival effect; does nothing.
    virtual void BLOCK_EFFECT_FESTIVAL(int delayMs, CMessengerObject* sender);
    // Not wired yet: will put a story bomb on the block; does nothing.
    virtual void BLOCK_CREATE_BOMB(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the bomb being taken from the block; does nothing.
    virtual void BLOCK_BOMB_IS_GOT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play a bomb's toll rise (special flag, multiple); does nothing.
    virtual void BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int delayMs, CMessengerObject* sender, int flag, int multiple);
    // Not wired yet: will play the magic wand's toll rise; does nothing.
    virtual void BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(int delayMs, CMessengerObject* sender);
    // Not wired yet: will offer the block for the city exchange of a server seat; does nothing.
    virtual void BLOCK_SELECT_EXCHANGECITY(int delayMs, CMessengerObject* sender, int serverSeat);
    // Not wired yet: will offer the block for a thrown festival; does nothing.
    virtual void BLOCK_THROW_FESTIVAL(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the cannon aiming at the block; does nothing.
    virtual void BLOCK_TAKE_AIM(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play a bomb of a server seat hitting the block; does nothing.
    virtual void BLOCK_THROW_BOMB(int delayMs, CMessengerObject* sender, int serverSeat);

    // Not wired yet: will play the rule-change board's remote-build effect; does nothing.
    virtual void BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the raised-block effect; does nothing.
    virtual void BLOCK_RAISE_PRECEDENCE_EFFECT(int delayMs, CMessengerObject* sender);
    // Not wired yet: will lower a raised block; does nothing.
    virtual void BLOCK_RAISE_RELEASE(int delayMs, CMessengerObject* sender);

    /// The block is raised (the rule-change board's land-up).
    bool isRaiseBlock() const { return m_bRaise; }
    void setRaiseBlock(bool raised) { m_bRaise = raised; }
    /// The block is owned by a player who is neither the server seat nor, in a team game, its team mate.
    bool isPNumProperty_Enemy(int serverSeat) const;

    /// The block is owned by the server seat or, in a team game, by its team mate.
    bool isPumProperty_IncludeTeam(int serverSeat) const;

protected:
    CObjectBlock() = default;

    int m_nBlockIndex = -1;           ///< block index
    stSTRUCT_INFO m_stStructInfo{};   ///< ownership and structures
    bool m_bRaise = false;            ///< raised by a land-up
};
