// @file One player's token on the board: its character sprite and colour disc, its place on a block, its hops
// and rides, and its telegram table.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/cPlayer.h"
#include "host/engine/Ref.h"
#include "ingame/controller/CStateMachine.h"
#include "rules/GamePacketRecords.h"

struct stSKILLEVENT_PARAMS;
struct _ITEM_INFO;
class CCQ7CharacterToken;
class CCQ7SpriteACT;
class CObjectBlock;

/// The token of one seated player: an animated character (a `CCQ7CharacterToken`, child tag 0) standing on a
/// block, a colour disc under it (a board child), state icons over its head and balloons anchored to it.
///
/// What always holds: every `PLAYER_*` operation called with a delay of 1 ms or more posts its telegram to the
/// token itself and does nothing else; `OnMessage` runs it with delay 0 when due. A walk is three action
/// sequences built together (token, disc and, for the own player, the board's camera), one step per hop.
///
/// Points of attention:
/// - The controller writes the destination, the blocked block and the bubble trap block before it calls.
/// - A new walk stops every running action of the token: an interrupted walk never reaches its end.
/// - Main thread only.
class CObjectPlayer : public CStateMachine {
public:
    /// One emitter of the particle tail.
    struct TailEffect {
        Q7String file;             ///< sprite file
        Q7String scene;            ///< multi-scene of a particle
        float rate = 0.0f;         ///< particles per second at the start of a move
        float lastEmission = 0.0f; ///< tail time of the last emission, seconds
        float offsetX = 0.0f;      ///< x offset (direction from the block's row)
        float offsetY = 0.0f;      ///< y offset
    };

    static constexpr int kTokenNodeTag = 0;
    static constexpr int kActiveBounceTag = 231;

    /// Autoreleased, or null when the layer cannot be built (no character: the placeholder token file).
    static CObjectPlayer* create(int seat);
    /// `node()` then `initPlayer`; null when either fails.
    static CObjectPlayer* createPlayer(const _ITEM_INFO* itemInfo, int colour, int pnum);

    /// Design and content size 1280 x 825, state 0, position (0, 0).
    bool init() override;
    /// Builds the token on the start block (steps of its creation); false when its sprite file cannot be read.
    bool initPlayer(const _ITEM_INFO* itemInfo, int colour, int pnum);
    /// The base reading, then the idle activity, the height offset, the bubble rectangle and the effect points
    /// raised by the height offset.
    int activityFromMultiScene(const char* file, const char* multiScene) override;
    /// Shows one activity of the character (nothing for an unknown activity).
    void changeActivitySprite(const char* activity, bool loop);
    /// Afterimages and tail while a move runs (nothing with effects reduced).
    void update(float dt) override;

    /// Runs the token's telegrams (ids 2..30, 296..298); 0 for every other id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    int getPnum() const { return m_nPnum; }
    void setPnum(int pnum) { m_nPnum = pnum; }
    bool getActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    bool getBankrupt() const { return m_bBankrupt; }
    /// The block the token stands on or is passing.
    int getCurrentBlock() const { return m_nCurrentBlock; }
    void setCurrentBlock(int block) { m_nCurrentBlock = block; }
    /// The colour disc under the token (a board child), or null.
    gfx::Node* getColorDisc() const { return m_pColorDisc; }
    void setColorDisc(gfx::Node* disc) { m_pColorDisc = disc; }
    /// The character node (child tag 0), or null before the first activity.
    CCQ7CharacterToken* getTokenNode() const;
    /// Its current activity sprite, or null.
    CCQ7SpriteACT* getCurrentSprite() const;

    // --- place and look ---
    /// Re-orders the token (depth base + 8 active, + 7 otherwise) and its disc (+ 2) in the board.
    void calZorder(gfx::Node* node = nullptr);
    /// Spreads the tokens sharing the current block: +0, +15, -15, +25 in x.
    void UpdateBlockPosition(bool placeSelf);
    /// The token's ("top", "effectStart") effect point, or (0, 0).
    gfx::Vec2 GetTokenTopPosition() const;
    /// The current sprite's bounding-box height plus the height offset.
    float GetTokenHeight() const;
    void onCharFadeInOut(float duration, float delay);
    void onCharScaleTo(float a, float b);
    /// Block index -> skill UID of the character's home skills on this board.
    void UpdateHomeSkillBlockIndex();
    const std::multimap<int, int>& getHomeSkillBlocks() const { return m_homeSkillBlocks; }
    void addTailEffect(const char* file, const char* scene, float rate);
    void tailEffectRefresh();
    void generateTailEffect();
    void setAfterimagesOn(bool on) { m_bAfterimagesOn = on; }
    void setTailOn(bool on) { m_bTailOn = on; }
    bool getTrailOn() const { return m_bTrailOn; }
    float getHeightOffset() const { return m_fHeightOffset; }
    const gfx::Rect& getBubbleRect() const { return m_bubbleRect; }
    float getAfterimageCount() const { return m_fAfterimageCount; }

    // --- movement ---
    /// Builds and starts a walk of hops to the target (backward, extra laps, move kind).
    void move(int target, bool backward, int laps, int moveKind);
    void moveStart(gfx::Node* node);
    void moveZorder(gfx::Node* node);
    void moving(gfx::Node* node);
    void moveEnd(gfx::Node* node);
    void moveCrashActivity(gfx::Node* node);
    void moveFailActivity(gfx::Node* node);
    void moveJumpOver(gfx::Node* node);
    /// Hides the arrival mark one hop before the destination.
    void checkArrivalMark();
    void moveSound();
    /// The gate ride's scheduled step and its end.
    void renderGateMove(float dt);
    void stopGateMove();
    bool getFastMove() const { return m_bFastMove; }
    bool getArrivalMarkPending() const { return m_bArrivalMarkPending; }
    bool getMoveBackward() const { return m_bMoveBackward; }
    int getMoveKind() const { return m_nMoveKind; }
    int getExtraLaps() const { return m_nExtraLaps; }
    float getGateRideTime() const { return m_fGateRideTime; }
    const Q7String& getGateSceneName() const { return m_strGateScene; }
    bool getSalaryPending() const { return m_bSalaryPending; }

    // --- telegram operations (delay in ms and sender first) ---
    virtual void PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params);
    /// The balloon of an alarm row with the nickname, for `ms` milliseconds.
    virtual void PLAYER_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms);
    /// A balloon over the token's top, kept inside the window.
    virtual void SetAlarmPosition(gfx::Node* balloon);
    gfx::Node* alarmMessage(int alarmId, const char* nameText);

    /// Back on the destination block after the controller rebuilt the game state (`PLAYER_REFRESH`).
    virtual void RefreshPlayer();
    void PLAYER_REFRESH(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity);
    /// A delayed call always dims to 128.
    virtual void PLAYER_DEACTIVE(int delayMs, CMessengerObject* sender, unsigned char opacity);
    /// Acts at once whatever the delay.
    void PLAYER_ACTIVE_TO_BASESCALE(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_DELETE_ALARM(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ESCAPE_ISLAND_ALARM(int delayMs, CMessengerObject* sender, bool escaped);
    void PLAYER_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ACTIVITY_DICE(int delayMs, CMessengerObject* sender);
    /// Walk start: the balloon goes, the fast flag is kept, `move`.
    virtual void PLAYER_MOVE(int delayMs, CMessengerObject* sender, int block, bool fast, bool backwards, int laps,
                             int moveKind);
    /// Rides the gate line from the current block to the gate end (the first number is not read), then walks on.
    virtual void PLAYER_GATE_MOVE(int delayMs, CMessengerObject* sender, int unused, int gateEnd, int laps);
    /// Warp (kind 1) or fly over to a block.
    virtual void PLAYER_FORCEMOVE(int delayMs, CMessengerObject* sender, int block, int kind);
    virtual void PLAYER_ACTIVITY_WIN(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ACTIVITY_LOSE(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ADVENTURE_LEVELUP_ALARM(int delayMs, CMessengerObject* sender, int level, int rise);
    virtual void PLAYER_ACTIVITY_SUCCESS(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ACTIVITY_FAIL(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ATTACK_ALARM(int delayMs, CMessengerObject* sender, int oldValue, int newValue, bool animate);
    virtual void PLAYER_BANKRUPT(int delayMs, CMessengerObject* sender);
    void PLAYER_BANKRUPT_END(int delayMs, CMessengerObject* sender, float fadeSeconds);
    virtual void PLAYER_ISLAND_ALARM(int delayMs, CMessengerObject* sender, int turnsLeft);
    /// Keeps the money state for the next pass of the start block (always at once).
    virtual void PLAYER_READY_SALARY_MONEY(CMessengerObject* sender, SScUserMoneyState* record);
    virtual void PLAYER_SET_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender, int block);
    void PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender, int block, bool upDown);
    virtual void PLAYER_RELEASE_BUBBLE_BONDAGE(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ADD_RIPOFF_PRICE_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_DEL_RIPOFF_PRICE_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ADD_MOVE_REVERSE_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_DEL_MOVE_REVERSE_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_ADD_MOVEX2_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void PLAYER_DEL_MOVEX2_EFFECT(int delayMs, CMessengerObject* sender);
    /// Removes the rocket icon (remove) or shows a new one.
    virtual void PLAYER_KITBROOK_HERMES_ICON(int delayMs, CMessengerObject* sender, bool remove);
    /// State icon 0 rip-off price, 1 move reverse, 2 move x2, 3 rocket (null when not shown).
    gfx::Node* getStateIcon(int kind) const { return kind >= 0 && kind < 4 ? m_pStateIcon[kind] : nullptr; }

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
    /// Rule-change board: the block the walk bumps against and falls back from, -1 none; reset after every walk.
    int getOriginalMovePos() const { return m_nOriginalMovePos; }
    void setOriginalMovePos(int block) { m_nOriginalMovePos = block; }

    /// The salary record kept for the next pass of the start block.
    const SScUserMoneyState& getSalaryRecord() const { return m_salaryRecord; }

    /// The block the walk ends on, where the arrival mark stands.
    int getTargetBlock() const { return m_nTargetBlock; }
    void setTargetBlock(int block) { m_nTargetBlock = block; }
    /// Salaries received (the player's round count).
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
    /// The held card was spent through its lucky form: the board shows the lucky use and clears the flag.
    bool getCardUsed() const { return m_bCardUsed; }
    void setCardUsed(bool used) { m_bCardUsed = used; }
    /// The held chance card's sprite at the token, a child of the board (made and removed by the board).
    gfx::Node* getCardSprite() const { return m_pCardSprite.get(); }
    void setCardSprite(gfx::Node* sprite) { m_pCardSprite = sprite; }
    /// Takes the card sprite off the board.
    void removeCardSprite();
    /// Attack value on the boss board.
    int getAttackValue() const { return m_nAttackValue; }
    void setAttackValue(int value) { m_nAttackValue = value; }
    /// Block of a pending stun bubble, -1 none.
    int getBubbleBlock() const { return m_nBubbleBlock; }
    void setBubbleBlock(int block) { m_nBubbleBlock = block; }
    const USERINFO& getPlayerRecord() const { return m_playerRecord; }

    ~CObjectPlayer() override;

protected:
    CObjectPlayer() = default;

    /// Posts a telegram of this token to itself (null record for operations without arguments).
    void postSelf(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId);
    /// The next block in the walk's direction.
    int stepBlock(int block) const;
    /// The own player's token.
    bool isMine() const;
    /// Adds a state icon of a kind (removing the old one at once).
    void addStateIcon(int kind, const char* file, const char* scene, bool fadeIn);
    /// Fades the icon of a kind out, hides it and removes it 0.8 s later.
    void delStateIcon(int kind);
    /// Cancels this token's pending arrival-mark telegrams (not dispatched).
    void cancelArrivalMark();
    /// Fades the token's children and its disc to an opacity over seconds.
    void fadeChildrenAndDisc(float seconds, unsigned char opacity);

    gfx::Size m_designSize{1280.0f, 825.0f};  ///< design size
    gfx::Rect m_bubbleRect;                   ///< where the stun bubble is fitted
    USERINFO m_playerRecord{};                ///< the player's record at creation
    int m_nTurnOrder = 0;      ///< place in the play order
    bool m_bMoveBackward = false;
    int m_nTargetBlock = 0;    ///< destination of the walk
    int m_nCurrentBlock = 0;   ///< block under the token
    int m_nExtraLaps = 0;      ///< whole rounds the walk adds
    int m_nMoveKind = 0;       ///< 3 after a gate ride, 5 may jump the raised block
    bool m_bArrivalMarkPending = false;
    SScUserMoneyState m_salaryRecord{};  ///< salary kept for the next start pass
    bool m_bSalaryPending = false;
    gfx::Node* m_pColorDisc = nullptr;   ///< colour disc under the token (owned by the board)
    int m_nPnum = -1;          ///< client seat
    bool m_bBankrupt = false;
    bool m_bActive = false;
    int m_nIslandTurns = 0;    ///< island turns left
    int m_nLapCount = 0;       ///< salaries received
    gfx::Node* m_pStateIcon[4] = {nullptr, nullptr, nullptr, nullptr};  ///< token children
    int m_nShownChanceCard = -1;  ///< chance card shown at the token, -1 none
    bool m_bCardUsed = false;     ///< the held card went through its lucky form
    gfx::RefPtr<gfx::Node> m_pCardSprite;  ///< held card at the token (a board child), retained
    bool m_bFastMove = false;
    float m_fGateRideTime = 0.0f;  ///< ms since the gate ride started
    Q7String m_strGateScene;       ///< scene of the ridden rail
    int m_nAdventureLevel = 0;        ///< boss board: adventure level (1 once built on the board)
    int m_nPendingLevel = 0;          ///< boss board: level held back
    bool m_bPendingLevel = false;     ///< a level is held back
    bool m_bAdventureLevelMax = false; ///< boss board: the highest level
    bool m_bAttackThrown = false;     ///< boss board: an attack throw shows
    int m_nAttackValue = 0;    ///< attack value on the boss board
    bool m_bLevelUpMarked = false;    ///< boss board: marked as levelled
    std::multimap<int, int> m_homeSkillBlocks;  ///< block index -> skill UID
    int m_nOriginalMovePos = -1;      ///< rule-change board: blocked block
    int m_nBubbleBlock = -1;   ///< pending stun bubble block
    bool m_bTrailOn = false;
    bool m_bAfterimagesOn = false;
    bool m_bTailOn = false;
    float m_fAfterimageTimer[2] = {0.0f, 0.0f};
    float m_fAfterimageCount = 0.0f;
    float m_fTailTime = 0.0f;
    float m_fTailLength = 1.0f;
    float m_fHeightOffset = 0.0f;
    std::vector<std::unique_ptr<TailEffect>> m_tailEffects;
    bool m_bLaunchNext = false;  ///< the hop before was the launch over the raised block (while building)

private:
    // --- the steps of `move` ---
    struct Walk;
    struct Hop;
    /// The sequences' first steps, or for a walk of no hop the arrival mark hidden at once.
    void beginWalk(Walk& walk);
    /// Duration and height of a hop by its place in the walk.
    Hop hopTiming(const Walk& walk, bool last, int reached) const;
    /// One hop to the block `reached`: the corner, the launch over the raised block, the jump, the salary pause.
    void addHop(Walk& walk, int64_t i, int hopFrom, int reached, CObjectBlock& next);
    void addLaunchOverRaisedBlock(Walk& walk, int hopFrom);
    /// The hop's jump, the disc's move and squash, and the camera's follow.
    void addJump(Walk& walk, int64_t i, const gfx::Vec2& p, const Hop& hop);
    /// The bump against the blocked block and the jump back.
    void addBump(Walk& walk);
    /// Runs the camera, the token's and the disc's sequences and starts the trail.
    void startWalk(Walk& walk);
};
