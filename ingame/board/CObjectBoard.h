// @file The board of a running game (so far the operations the controller and the skill events call) and the board globals.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <set>

#include "ingame/controller/CActiveSkillEffect.h"
#include "ingame/controller/CStateMachine.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/stSTRUCT_INFO.h"
#include "ingame/board/BoardImages.h"
#include "ui/Q7String.h"

class CObjectBlock;
class CObjectBoard;
class CObjectPlayer;
class CBossMonster;
class CAlarmBoard;
class CUIHud;
class cDiceObject;
class cChatUiLayer;
class CGameHudBtnLayer;
struct stMapRgnInfo;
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


/// The animated board of one game: its background, camera and blocks, the tokens, and the telegram table of
/// every delayed presentation call.
///
/// What always holds: a presentation operation called with a delay of 1 ms or more posts its telegram (its
/// arguments copied into the record) and does nothing else; `OnMessage` runs it with delay 0 when due.
/// Operations marked as not wired do nothing when they run.
///
/// Points of attention:
/// - Every operation takes the delay in ms first and the sender second.
/// - The camera operations (`setScale`, `setPosition`, `runAction`, `stopAllActions`) move the alarm board too.
/// - Main thread only.
class CObjectBoard : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CObjectBoard* create();
    static CObjectBoard* node() { return create(); }
    /// `node()` then `initBoard(mapKind)`; stores the board in `g_pObjBoard`. Null (and nothing stored) on failure.
    static CObjectBoard* createBoard(int mapKind);
    /// Releases the HUDs.
    ~CObjectBoard() override;

    /// Layer, state reset, touch and key pad on, the chat layer outside tutorial and story games.
    bool init() override;
    /// Lays out background, camera, blocks and tokens; false only when the channel guide entry is missing.
    virtual bool initBoard(int mapKind);
    /// Creates every block of the map-region record with its depths (board children, `g_pObjBlock`).
    void createBlock(int mapKind);
    /// Adds the background effect sprite unless effects are reduced.
    void createGameBgEffect();
    /// A new HUD for the room's map kind (the boss-raid HUD on map kind 5); null without room info.
    CUIHud* createUIHudByMap();
    /// The boss on a block (map kind 5 only, once), added with z-order 2003.
    void createBoss(int blockIndex, int a, int b);
    /// Night (true): the night background on the game scene, the dimming layer, and unless quiet or without
    /// the warning, the night warning and the landmarks' night opening; day: both removed.
    void changeBoardBg(bool night, bool quiet, bool warn);
    // Not wired yet: will also apply the channel guide's switches (first escape, odd/even, limits); checks the entry.
    bool initChannelGuideInfo();

    /// Counts frames; the first frame turns state 1; then every 60th frame drops empty popups and every 30th
    /// refreshes the seats' money until the game ends.
    void Execute() override;

    /// Runs the board's telegrams (ids 53..178, 300..308, 323, 324); 0 for every other id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    // --- camera (the alarm board follows) ---
    using CStateMachine::setScale;
    void setScale(float scale) override;
    void setPosition(const gfx::Vec2& position) override;
    void setPosition(float x, float y) override { setPosition(gfx::Vec2(x, y)); }
    /// Runs a clone of the action on the alarm board first, then the action on the board.
    gfx::Action* runAction(gfx::Action* action);
    void stopAllActions();

    float getFitScale() const { return m_fFitScale; }
    const gfx::Vec2& getDefaultPosition() const { return m_defaultPosition; }
    const gfx::Rect& getDefaultBoardRect() const { return m_defaultBoardRect; }
    /// min x, max y, max x, min y of the background's camera bound (all 0 without one).
    const float* getCameraBound() const { return m_cameraBound; }
    /// The drag zoom limit of this board (fit scale + 0.5).
    float getZoomLimit() const { return m_fZoomLimit; }
    bool isDragging() const { return m_bDragging; }
    bool isTouchActive() const { return m_bTouchActive; }

    // --- touch and game pad ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    /// The clamped board position for a drag target at a zoom.
    gfx::Vec2 dragToBoardPosition(const gfx::Vec2& target, float scale);
    /// The board position that centres a board point at a zoom; the point is overwritten with it too.
    gfx::Vec2 convertToBoardPosition(gfx::Vec2& point, float scale);
    /// Glides back to the default view after a drag.
    void ResetMoveCamera();
    /// Window size minus the default view at fit scale.
    gfx::Size getBackgoundSpaceSize() const;
    /// The game-pad handler: L1 toggles block selection, A/X/Y press the dice buttons, the d-pad walks blocks.
    virtual bool onPadKeyState(int key, bool pressed, float dt);
    /// Hidden chat unlock, only in debug builds made with ORVITH_DEBUG_CHAT_UNLOCK (elsewhere taps do nothing).
    void pushCheatBlock(int blockIndex);
    bool ChecktoCheatBlock();
    void ClearCheatBlock() { m_tappedBlocks.clear(); }
    const std::set<int>& getTappedBlocks() const { return m_tappedBlocks; }
    // Not wired yet: will hide the game info panel's money tip; does nothing.
    virtual void hideCenterTip() {}
    // Not wired yet: will answer the current dice button's centre and shown state; none yet (false).
    virtual bool getCurDiceBtnCenter(int button, gfx::Vec2& worldCentre, bool& selected) const;

    /// The index moved by `steps` on a ring of `count` blocks (0 outside the ring).
    static int getBlockIndex(int index, int steps, bool backwards, int count);
    /// The face centre of a seat's HUD, (0, 0) without one.
    gfx::Vec2 getHudFaceCenterPosition(int seat) const;
    /// The z-order of a block on the board and its depth base (tokens, parade car and effects add to it).
    static int blockZOrder(int index, int count);
    static int blockDepthBase(int index, int count);
    /// The dice object preloaded for a seat, or null.
    cDiceObject* getDiceObject(int seat) const { return seat >= 0 && seat < 4 ? m_pDice[seat] : nullptr; }
    int getFrameCounter() const { return m_nFrameCounter; }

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
    /// The emoticon balloon of "(a,b)" at the seat's HUD (a text emoticon as a chat balloon); other texts show nothing.
    virtual void BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject* sender, int seat, char* text, int length,
                                      int kind);
    /// Applies a new structure record to a block: the structures that go are destroyed and those that come are
    /// built in timed steps in the owner's colour (tour and beach blocks redraw their resort).
    virtual void ChangeStruct(int serverSeat, CObjectBlock* block, stSTRUCT_INFO& record, int changeKind,
                              int startDelay);
    /// Destroy then build on a normal block; the block takes the record.
    virtual void changeStructMsg(int block, int serverSeat, const stSTRUCT_INFO& record, int startDelay,
                                 int changeKind);
    /// The destroy and build steps of a change; each answers the delay at which the next step may start.
    int destoryStructMsg(int startDelay, int block, int serverSeat, const stSTRUCT_INFO& record, int changeKind);
    int buildStructMsg(int startDelay, int block, int serverSeat, const stSTRUCT_INFO& record, int changeKind);
    /// The tourist count of a tour block the seat takes (1 + its or its team's other tour blocks); the other
    /// blocks are redrawn with it.
    int TourBlockVirtualPayTollCnt(int serverSeat, int block);
    // Not wired yet: will also open the take-over-expansion popup and fly each block's receipt between the two
    // HUDs; lights the two blocks and seats, dims the rest and restores the board after the receipt's time.
    void cityDeedPaperEffect(int kind, int blockA, int blockB, int seatA, int seatB, long long amount);
    // Not wired yet: the HUD anchor node the alarm popups are placed under; none yet (null).
    virtual gfx::Node* getHudAnchorNode() const { return nullptr; }

    // --- the game's flow (delay in ms and sender first, as every presentation operation) ---
    /// Stores the rail target on the gate block and draws the line to the target gate (the flag is unused).
    virtual void BOARD_GATE_LINE(int delayMs, CMessengerObject* sender, int block, int target, bool flag);
    /// Removes the line starting at a gate block (block indexes; -1 for every block clears the list).
    virtual void DelGateLine(int block, int target);
    // Not wired yet: will clear the money the board shows flying and counting; does nothing.
    virtual void ClearDisplayMoney();
    // Not wired yet: will end the turn-order animation and clear its cards; does nothing.
    virtual void BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the turn-order result animation; does nothing.
    virtual void BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show a seat's drawn turn-order card in its slot; does nothing.
    virtual void BOARD_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int seat, int slot);
    // Not wired yet: will open the turn-order card popup; does nothing.
    virtual void BOARD_POP_DECISION_PLAY_TURN(int delayMs, CMessengerObject* sender, int variant, int firstSeat);
    // Not wired yet: will switch the theme park to night (true) or day; does nothing.
    virtual void BOARD_OPENNIGHT(int delayMs, CMessengerObject* sender, bool night);
    /// Creates the parade car on a block (story special stage: one more sleigh).
    virtual void BOARD_PARADE_CAR_COME_OUT(int delayMs, CMessengerObject* sender, int block, bool story);
    // Not wired yet: will show the HUD buttons of the game; does nothing.
    virtual void BOARD_HUD_BTNS(int delayMs, CMessengerObject* sender);
    // Not wired yet: will reset the board's tint to white at once; does nothing.
    virtual void ResetTintWhite();
    // Not wired yet: will show board notice `notice` (the second value names a seat where it needs one).
    virtual void BOARD_POP_NOTICE(int delayMs, CMessengerObject* sender, int notice, int value);
    // Not wired yet: will stop the turn timer; does nothing.
    virtual void BOARD_STOP_TIMER(int delayMs, CMessengerObject* sender);
    // Not wired yet: will move the turn mark to a seat and start its timer with `seconds`; does nothing.
    virtual void BOARD_CHANGE_TURN(int delayMs, CMessengerObject* sender, int seat, int seconds);
    // Not wired yet: will remove the board's background overlay (-1: all); does nothing.
    virtual void BOARD_BACKGROUND_DELETE(int delayMs, CMessengerObject* sender, int kind, bool flag);
    // Not wired yet: will remove an expansion layer of the board background; does nothing.
    virtual void BOARD_BACKGROUND_EXPANSION_DELETE(int delayMs, CMessengerObject* sender, int kind);
    // Not wired yet: will redraw the panel of the game time left; does nothing.
    virtual void BOARD_CHANGE_PANNEL_TIME(int delayMs, CMessengerObject* sender);
    /// Scales to the fit scale and moves to the default position together in 0.7 s (ease in-out, rate 4).
    virtual void BOARD_DEFAULT_FOCUS(int delayMs, CMessengerObject* sender);
    // Not wired yet: will refresh the first-place marks of the HUDs; does nothing.
    virtual void BOARD_HUD_1ST_RECAPTURE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will play the own-turn effect; does nothing.
    virtual void BOARD_MYTURN_EFFECT(int delayMs, CMessengerObject* sender);
    /// The chat tip "Qchat_tip2" (tag 1003) while the chat window is shown, closing after 8 s.
    virtual void BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show a seat's near-monopoly warning (the result of the monopoly check); does nothing.
    virtual void BOARD_MONOPOLY_WARNING(int delayMs, CMessengerObject* sender, int seat, int result);
    // Not wired yet: will mark (show) or clear the blocks the coming throw can reach; does nothing.
    virtual void BOARD_ARRIVAL_POSISTION(bool show, int block, bool reversed);
    // Not wired yet: will set or clear a seat's arrival arrow on a block; does nothing.
    virtual void BOARD_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool on, int seat);
    // Not wired yet: will prepare the dice-control gauge of a seat from a block; does nothing.
    virtual void BOARD_DICE_CONTROL_ENVIRONMENT(int delayMs, CMessengerObject* sender, int seat, int block,
                                                bool reversed);
    // Not wired yet: will show the dice button; does nothing.
    virtual void BOARD_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will hide the dice button; does nothing.
    virtual void BOARD_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will hide the dice gauge; does nothing.
    virtual void BOARD_INVISIBLE_DICE_GAUGE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will put the dice at a seat's throwing position; does nothing.
    virtual void BOARD_INIT_POSITION_DICE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will show the dice-control effect at a gauge position (0 to 1); does nothing.
    virtual void BOARD_VISIBLE_DICE_CONTROLEFFECT(int delayMs, CMessengerObject* sender, int sizeClass,
                                                  float position);
    // Not wired yet: will play the dice result effect; does nothing.
    virtual void BOARD_DICERESULT_EFFECT(int delayMs, CMessengerObject* sender, bool section);
    // Not wired yet: will show the gathered-dice counter; does nothing.
    virtual void BOARD_DICE_GATHER_COUNT(int delayMs, CMessengerObject* sender, bool gathered, int count);
    // Not wired yet: will throw the 3D dice showing the two values for a seat; does nothing.
    virtual void BOARD_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat, bool section,
                                  bool flag);
    // Not wired yet: will show an ability banner on a seat's HUD; does nothing.
    virtual void BOARD_HUD_ABILITYEFFECT(int delayMs, CMessengerObject* sender, int seat, int kind, int percent,
                                         long long money);
    // Not wired yet: will show the dice function used; does nothing.
    virtual void BOARD_USE_DICE_FUNC(int delayMs, CMessengerObject* sender, int kind);
    // Not wired yet: will refresh a seat's money on its HUD; does nothing.
    virtual void BOARD_CHANGE_HUD_MONEY(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will switch the ranking display of a seat's HUD; does nothing.
    virtual void BOARD_USE_HUD_RANKING(int delayMs, CMessengerObject* sender, int seat, bool on);
    // Not wired yet: will remove the automatic-play popup; does nothing.
    virtual void BOARD_POP_DEL_AUTOPLAY(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show the story magic-build choice notice of a seat; does nothing.
    virtual void BOARD_POP_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will show the story forced-takeover choice notice of a seat; does nothing.
    virtual void BOARD_POP_FORCEDTAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int seat);

    // --- the theme boards and the story stages ---
    // Not wired yet: will play the dusk before the theme park's night; does nothing.
    virtual void BOARD_BEFORE_OPENNIGHT(int delayMs, CMessengerObject* sender);
    /// Drives parade car `car` (0 the theme park's, story sleighs from 0) to a block.
    virtual void BOARD_PARADE_CAR_MOVE(int delayMs, CMessengerObject* sender, int block, int car);
    /// Opens the parade of car `car` over its side(s), with a text over the carried players' tokens (four
    /// server seats); the count is carried but not read.
    virtual void BOARD_PARADE_CAR_ARRIVAL(int delayMs, CMessengerObject* sender, unsigned char count, int* serverSeats,
                                          int car);
    // Not wired yet: will open the theme-park gate choice of a seat; does nothing.
    virtual void BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will change the rule-change board's special blocks to a rule type; does nothing.
    virtual void BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int delayMs, CMessengerObject* sender, int ruleType);
    // Not wired yet: will update the boss (id, full hit points, hit points); does nothing.
    virtual void BOARD_BOSS_REGEN_UPDATE(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp);
    // Not wired yet: will play the boss appearing for a seat; does nothing.
    virtual void BOARD_BOSS_APPEAR_PROCESS(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp,
                                           int seat);
    // Not wired yet: will throw the attack dice against the boss; does nothing.
    virtual void BOARD_BOSS_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat,
                                       bool success, bool section);
    // Not wired yet: will show a seat's damage on its HUD; does nothing.
    virtual void BOARD_HUD_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int sum, bool success);
    // Not wired yet: will play a seat's attack cast on the boss (value, hit points, success); does nothing.
    virtual void BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value, int hp,
                                               bool success);
    // Not wired yet: will remove the boss's weak point; does nothing.
    virtual void BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will show the thrown-festival selection notice; does nothing.
    virtual void BOARD_POP_THROW_FESTIVAL_SELECT(int delayMs, CMessengerObject* sender, int seat, int value);
    // Not wired yet: will show the story cannon; does nothing.
    virtual void BOARD_CREATE_CANNON(int delayMs, CMessengerObject* sender);
    /// The dice type reserved for the next throw (1 the boss attack, 2 the story bomb, 0 none).
    int getReserveDiceType() const { return m_nReserveDiceType; }
    void setReserveDiceType(int type) { m_nReserveDiceType = type; }
    /// The camera is away from the fit scale.
    virtual bool isCameraZoomed() const;
    // Not wired yet: the board's overlay node that the game end stops and hides; none yet (null).
    virtual gfx::Node* getOverlayNode() const { return nullptr; }

    // --- block changes, money, chance cards and selections ---
    /// Zooms to fit scale + zoom and centres the block in durationMs (ease in-out, rate 2).
    virtual void BOARD_BLOCK_FOCUS(int delayMs, CMessengerObject* sender, int block, int speed, float zoom);
    // Not wired yet: will open the build popup for a block; does nothing.
    virtual void BOARD_POP_STRUCT_ASK(int delayMs, CMessengerObject* sender, int block, int serverSeat, int buildType);
    // Not wired yet: will show the free-build selection notice; does nothing.
    virtual void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will show the festival selection notice with its level; does nothing.
    virtual void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender, int seat, int level);
    // Not wired yet: will play money flying to (true) or from a seat's HUD; does nothing.
    virtual void BOARD_FLYING_MONEY(int delayMs, CMessengerObject* sender, bool toSeat, int seat, long long amount);
    // Not wired yet: will show the flying amount; does nothing.
    virtual void BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount);
    // Not wired yet: will play a seat's money-state effect of a money kind (gain flag); does nothing.
    virtual void BOARD_PLAY_USER_MONEY_STATE(int delayMs, CMessengerObject* sender, int seat, int kind, bool gain);
    // Not wired yet: will refresh the panel's total gain display; does nothing.
    virtual void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CMessengerObject* sender);
    // Not wired yet: will open the forced-sale popup (seat, shortfall, loans left); does nothing.
    virtual void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CMessengerObject* sender, int seat, long long shortfall,
                                              int loanCount);
    // Not wired yet: will open the takeover popup; does nothing.
    virtual void BOARD_POP_TAKE_OVER(int delayMs, CMessengerObject* sender, long long money, long long price,
                                     long long discount, int seat, int block, int kind, long long takeOverMoney);
    /// The city exchange between two client seats: the two blocks and seats are lit, the others dimmed, and the
    /// board is restored after the receipt's time.
    virtual void BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CMessengerObject* sender, int kind, int blockA, int blockB,
                                              int seatA, int seatB, long long money);
    // Not wired yet: will open the tax popup (seat, money, tax, the ability's saving); does nothing.
    virtual void BOARD_POP_TAX(int delayMs, CMessengerObject* sender, int seat, long long money, long long tax,
                               long long saving);
    // Not wired yet: will open the drawn chance card; does nothing.
    virtual void BOARD_POP_CHANCECARD_OPEN(int delayMs, CMessengerObject* sender, int card, int seat, bool special);
    // Not wired yet: will open the attack-defence question; does nothing.
    virtual void BOARD_POP_ATTACK_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block,
                                          int attackerCard);
    // Not wired yet: will open the toll-defence question; does nothing.
    virtual void BOARD_POP_TOLL_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block,
                                        long long toll);
    // Not wired yet: will show the block-selection notice of a card; does nothing.
    virtual void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CMessengerObject* sender, int seat, int card);
    // Not wired yet: will show the two-step notice of the transfer card; does nothing.
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject* sender, int seat,
                                                                    int card);
    // Not wired yet: will show the two-step notice of the exchange card; does nothing.
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CMessengerObject* sender, int seat,
                                                                    int card);
    // Not wired yet: will show a growing skill's banner on a seat's HUD; does nothing.
    virtual void BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, int skillUid, int type,
                                             int value, int maxValue, int flag);
    // Not wired yet: will open the island escape-payment question; does nothing.
    virtual void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will start the space-travel destination choice; does nothing.
    virtual void BOARD_SPACE_TRAVEL_CHOOSE(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill,
                                           int travelType);
    // Not wired yet: will set the arrival mark of an item move; does nothing.
    virtual void BOARD_MAGICITEM_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool on, int seat);
    // Not wired yet: will show the black-hole selection notice; does nothing.
    virtual void BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will open the shadow-move choice of the seat; does nothing.
    virtual void BOARD_POP_SHADOW_WANT_MOVE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will open the line-move choice of the seat (flag: from a travel block or skill); does nothing.
    virtual void BOARD_POP_LINE_WANT_MOVE(int delayMs, CMessengerObject* sender, int seat, bool flag);
    // Not wired yet: will open the special-region move choice of the seat (flag: from a travel block); does nothing.
    virtual void BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int seat, bool flag);
    // Not wired yet: will open the remote-takeover choice of the seat; does nothing.
    virtual void BOARD_POP_REMOTE_TAKE_OVER(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will play the rule-change board's special block effect for a seat and block; does nothing.
    virtual void BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int block);
    // Not wired yet: will show the boss board's tower selection notice; does nothing.
    virtual void BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will show the rule-change board's special-block selection notice; does nothing.
    virtual void BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will add an amount to a seat's displayed money; does nothing.
    virtual void AddDisplayMoney(int seat, long long amount);
    // Not wired yet: will show the game's total money; does nothing.
    virtual void refreshTotalGameMoney(long long total);
    // Not wired yet: will remove every recommendation mark of the blocks; does nothing.
    virtual void removeEasyRecom();
    // Not wired yet: will answer the seat's total of an ability kind (per mille) from its cards and items; answers
    // the value set with setApplyAbility (0 by default).
    virtual int GetApplyAbility(int kind, int seat) const;
    void setApplyAbility(int kind, int seat, int value);

    // Not wired yet: will show the think box of a turn-state tip for the seat; does nothing.
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int state,
                                                         int value);
    // Not wired yet: will show the advice of a turn-state tip for the seat; does nothing.
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int delayMs, CMessengerObject* sender, int seat,
                                                                int state, int value);
    // Not wired yet: will show the centre box of a turn-state tip for the seat; does nothing.
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int delayMs, CMessengerObject* sender, int seat, int state,
                                                          int value, bool flag);
    // Not wired yet: will remove the shown turn-state tips; does nothing.
    virtual void ClearTurnStateTipData();
    /// The turn state the board shows and whether its tips were shown already.
    int getTurnState() const { return m_nTurnState; }
    void setTurnState(int state) {
        m_nTurnState = state;
        m_bTipShown = false;
    }
    bool getTipShown() const { return m_bTipShown; }
    void setTipShown(bool shown) { m_bTipShown = shown; }

    /// The running toll-effect counter that staggers toll effects (75 ms each).
    int getTollEffectCount() const { return m_nTollEffectCount; }
    void setTollEffectCount(int count) { m_nTollEffectCount = count; }
    /// What the last forced-sale question carried: loans left, shortfall, loan gold and the skill.
    struct ForcedSale {
        int loanCount = 0;
        int64_t shortfall = 0;
        int64_t loanGold = 0;
        ACTIVE_SKILL_INFO skill{};
    };
    const ForcedSale& getForcedSale() const { return m_forcedSale; }
    void setForcedSale(const ForcedSale& sale) { m_forcedSale = sale; }

    // --- the further presentation operations of the telegram table ---
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_PLAY_MONEY(int delayMs, CMessengerObject* sender, int fromServerSeat, int toServerSeat, long long amount);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_DICE_THROW_DONE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CMessengerObject* sender, long long amount);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_RESUME_TIMER(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_USE_HUD_ALLRANKING(int delayMs, CMessengerObject* sender, bool show);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_READY_TRANSFERCITY(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_HUD_CLICK(int delayMs, CMessengerObject* sender, int serverSeat, int seat);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_HUD_LUCKY_EFFECT_POST(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_HUD_LUCKY_EFFECT_END(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect);
    /// An emoticon text of another player: exactly "(a,b)" with two integers.
    static bool parseEmoticonText(const char* text, int length, int& first, int& second);
    /// A chat line into the chat window by the receive rules of its kind; marks the HUD chat button.
    virtual void BOARD_ADD_CHAT(int delayMs, CMessengerObject* sender, long long userId, char* text, int length, int kind, int x, int y);
    /// A chat balloon at the seat's HUD (replacing the one shown).
    virtual void BOARD_ALARM_CHAT(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x);
    /// "<block,value" text: that block plays its recommendation mark.
    virtual void BOARD_ALARM_BLOCK_RECOME(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat, long long amount);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_EFFECT_CLEAR(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_HOMESKILL_EFECT(int delayMs, CMessengerObject* sender, int seat, int block, int mode);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CMessengerObject* sender, int keptBlock);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CMessengerObject* sender, int idleDelay);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_DICE_THROW_DONE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BOSS_ATTACK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int encounter, int value, bool doubled);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_HUD_ALERT_MESSAGE(int delayMs, CMessengerObject* sender, int seat, Q7String text);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_TRAINING_BACKGROUND_IN(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_TRAINING_BACKGROUND_OUT(int delayMs, CMessengerObject* sender, int seat);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_LIRRA_ADMISSION_POPUP(int delayMs, CMessengerObject* sender, int seat);
    /// Closes the observer-count and emoticon popups and shows the chat window without its tips.
    virtual void BOARD_POP_CHATTING(int delayMs, CMessengerObject* sender);
    /// The chat tip "Qchat_tip3" (tag 1004) while the chat window is shown, closing after 8 s.
    virtual void BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CMessengerObject* sender);
    /// My HUD's chatting balloon.
    virtual void BOARD_POP_CHATTING_BALLOON(int delayMs, CMessengerObject* sender);
    /// Removes my HUD's chatting balloon.
    virtual void BOARD_DELETE_CHATTING_BALLOON(int delayMs, CMessengerObject* sender);
    /// Opens the emoticon popup, or closes it when open.
    virtual void BOARD_POP_EMOTICON(int delayMs, CMessengerObject* sender);
    /// My HUD's emoticon balloon, except in a tutorial or with the emoticon popup open.
    virtual void BOARD_POP_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender);
    /// Removes my HUD's emoticon balloon.
    virtual void BOARD_DELETE_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_BANKRUPTCY(int delayMs, CMessengerObject* sender, int seat, long long amount, int count);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_BANKLOANS(int delayMs, CMessengerObject* sender, int seat, long long amount, int count);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_CITY_INFO(int delayMs, CMessengerObject* sender, int block);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_BLACKHOLE_INFO(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_EXCHANGE_CITY_SELECT(int delayMs, CMessengerObject* sender, int seat, int step);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_DEL_NOTICE(int delayMs, CMessengerObject* sender, int type);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_SELECT_TOUR_NOTICE(int delayMs, CMessengerObject* sender, int seat, int mask);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_DELETE_TOUR_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_BACKGROUND_CREATE(int delayMs, CMessengerObject* sender, const char* sceneName, int type);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_GAMEINFO_PANEL(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_SET_STARTINFO(int delayMs, CMessengerObject* sender);
    // Not wired yet: will present the call; does nothing at once (a delay posts its telegram).
    virtual void BOARD_POP_AUTOPLAY(int delayMs, CMessengerObject* sender);

    /// The number of tokens standing on a block.
    int getPlayerCountOnBlock(int block) const;
    // Not wired yet: the channel guide's first-escape-island switch, set by initChannelGuideInfo; false for now.
    bool getFirstEscapeIsland() const { return m_bFirstEscapeIsland; }
    void setFirstEscapeIsland(bool on) { m_bFirstEscapeIsland = on; }
    // Not wired yet: will show a seat's island balloon with the turns left; does nothing.
    virtual void showIslandAlarm(int seat, int turns) {
        (void)seat;
        (void)turns;
    }
    // Not wired yet: will show a seat's island-escape balloon; does nothing.
    virtual void showEscapeIslandAlarm(int seat, bool escaped) {
        (void)seat;
        (void)escaped;
    }

    // --- gate lines and the parade (theme park) ---
    /// One drawn rail between two gates (gate indexes 0..3).
    struct GateLine {
        int from = -1;      ///< gate where the line starts
        int to = -1;        ///< gate where it ends
        int tag = -1;       ///< tag of its sprite on the board (5000 + multi-scene number), -1 without one
        bool both = false;  ///< runs both ways
    };
    static constexpr int kGateLineTagBase = 5000;
    static constexpr int kGateRailEffectTag = 5040;
    static constexpr int kParadeCarTagBase = 5045;
    /// Block indexes, turned into gate indexes.
    void AddGateLine(int blockA, int blockB);
    void AddGateLineWithGateIndex(int a, int b);
    /// Removes the line leaving gate a (a two-way line leaves the opposite one-way line behind); b only
    /// matters for two-way lines starting at b.
    void DelGateLineWithGateIndex(int a, int b);
    /// A line runs from a to b (or a two-way line between them).
    bool GetGateLineWithGateIndex(int a, int b) const;
    /// "%d-%d" (from, to), or "%d-%d-F" (smaller, larger) for a two-way line; "0-1" for a negative index.
    static Q7String GetGateLineMultiSceneNameWithGateIndex(int a, int b, bool both);
    static Q7String GetGateLineMultiSceneName(int blockA, int blockB, bool both);
    /// Removes every line sprite and empties the list.
    void ClearGateLine();
    const std::vector<GateLine>& getGateLines() const { return m_gateLines; }
    /// The rail animation of a ride from one gate block to another (tag 5040, z-order 102).
    void showGateRailEffect(int fromBlock, int toBlock);
    /// Parade car n (the board child 5045 + n), or null.
    class CParadeCar* GetParadeCarPtr(int n) const;
    /// Creates parade car 0 (or, in a story special stage, the next free of three) on a block.
    void createParadeCar(int block, bool specialStage);
    void moveParadeCar(int block, int n);
    /// The parade effect over one side of the board, at parade car 0's block.
    void drawParadeLineEffect(int side);
    /// The parade of car `carIndex`; `serverSeats` holds four server seats (null: nothing).
    virtual void openParade(const int* serverSeats, int carIndex);
    /// Keeps a text of bounding box `rect` inside the default view height minus the margin.
    static float UpdateParadeText(float y, const gfx::Rect& rect, float margin);
    /// The HUD of a client seat 0..3, or null; the board keeps one per seat.
    CUIHud* getHud(int seat) const { return seat >= 0 && seat < 4 ? m_pHud[seat] : nullptr; }
    void setHud(int seat, CUIHud* hud);
    /// The chat layer on the game scene (null in tutorial and story games).
    cChatUiLayer* getChatLayer() const { return m_pChatLayer; }
    void setChatLayer(cChatUiLayer* layer) { m_pChatLayer = layer; }
    // Not wired yet: the board will make its HUD button layer with the HUDs; the layer given here (not
    // retained, null at first) for now.
    CGameHudBtnLayer* getHudBtnLayer() const { return m_pHudBtnLayer; }
    void setHudBtnLayer(CGameHudBtnLayer* layer) { m_pHudBtnLayer = layer; }

    /// The client seat whose turn it is.
    int getNowTurnPNum() const { return m_nNowTurnPNum; }
    void setNowTurnPNum(int seat) { m_nNowTurnPNum = seat; }
    bool getGameStart() const { return m_bGameStart; }
    void setGameStart(bool started) { m_bGameStart = started; }
    bool getGameEnd() const { return m_bGameEnd; }
    void setGameEnd(bool ended) { m_bGameEnd = ended; }
    /// Counts one more received turn state.
    void addTurnStateSequence() { ++m_nTurnStateSequence; }
    int getTurnStateSequence() const { return m_nTurnStateSequence; }
    void setTurnStateSequence(int sequence) { m_nTurnStateSequence = sequence; }
    bool getKeypadSelectMode() const { return m_bKeypadSelectMode; }
    void setKeypadSelectMode(bool on) { m_bKeypadSelectMode = on; }
    int getCurDiceType() const { return m_nCurDiceType; }
    void setCurDiceType(int type) { m_nCurDiceType = type; }
    int getLast1stPlayer() const { return m_nLast1stPlayer; }
    void setLast1stPlayer(int seat) { m_nLast1stPlayer = seat; }
    void setKeypadSelectObjectIndex(int index) { m_nKeypadSelectObjectIndex = index; }
    int getKeypadSelectObjectIndex() const { return m_nKeypadSelectObjectIndex; }
    /// The own dice gather count the board shows.
    int getGatherCount() const { return m_nGatherCount; }
    void setGatherCount(int count) { m_nGatherCount = count; }
    /// The game time left, as the time panel shows it.
    void setLeftTime(int minutes, int seconds) {
        m_nLeftMinutes = minutes;
        m_nLeftSeconds = seconds;
    }
    int getLeftMinutes() const { return m_nLeftMinutes; }
    int getLeftSeconds() const { return m_nLeftSeconds; }

protected:
    CObjectBoard() = default;

    /// Queues a telegram for this board (null record for operations without arguments).
    void postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId);
    /// Clamps and applies a drag target.
    void dragTo(const gfx::Vec2& worldPoint);
    /// Fades the label parts of every labelled block (drag start: true).
    void fadeLabels(bool dragStart);
    /// Fades the popups of the game scene (drag start: to 20, else back to 255).
    void fadePopups(bool dragStart);

    CUIHud* m_pHud[4] = {nullptr, nullptr, nullptr, nullptr};  ///< the seats' HUDs, retained
    int m_nNowTurnPNum = -1;              ///< client seat of the turn
    bool m_bGameStart = false;            ///< the game runs (the order draw is over)
    bool m_bGameEnd = false;              ///< the game has ended
    int m_nTurnStateSequence = 0;         ///< turn states received
    int m_nKeypadSelectObjectIndex = -1;  ///< keypad cursor, -1 none
    int m_nGatherCount = 0;               ///< own dice gather count
    int m_nLeftMinutes = 0;               ///< game time left, minutes
    int m_nLeftSeconds = 0;               ///< and seconds
    int m_nReserveDiceType = 0;           ///< dice type of the next throw
    int m_nTurnState = -1;                ///< turn state shown
    bool m_bTipShown = false;             ///< its tips were shown
    int m_nTollEffectCount = 0;           ///< toll effects played so far (stagger)
    ForcedSale m_forcedSale;              ///< the last forced-sale question
    std::map<std::pair<int, int>, int> m_abilities;  ///< (kind, seat) -> ability set
    bool m_bKeypadSelectMode = false;     ///< game-pad block selection on
    int m_nCurDiceType = 0;               ///< dice button type in use
    int m_nLast1stPlayer = -1;            ///< last player ranked first, -1 none

    gfx::Size m_designSize{1280.0f, 825.0f};  ///< the board's design size
    gfx::Rect m_defaultBoardRect;         ///< the background's default board rectangle (adjusted)
    float m_fFitScale = 1.0f;             ///< scale at which the board fits the window
    float m_fZoomLimit = 1.5f;            ///< drag zoom limit, worked out at initBoard
    gfx::Vec2 m_defaultPosition;          ///< board position at the fit scale
    float m_cameraBound[4] = {0, 0, 0, 0};  ///< min x, max y, max x, min y
    bool m_bTouchActive = false;          ///< a touch is being followed
    bool m_bDragging = false;             ///< the touch moved past 20 points
    bool m_bZoomCapped = false;           ///< the drag zoom reached the limit this touch
    gfx::Vec2 m_touchStart;               ///< world point of the touch start (or drag start)
    cDiceObject* m_pDice[4] = {nullptr, nullptr, nullptr, nullptr};  ///< preloaded dice (children)
    cChatUiLayer* m_pChatLayer = nullptr; ///< the chat layer on the game scene, or null
    CGameHudBtnLayer* m_pHudBtnLayer = nullptr;  ///< the HUD button layer, not retained, or null
    int m_nFrameCounter = 0;              ///< Execute calls, 0..10000
    std::set<int> m_tappedBlocks;         ///< hidden chat unlock: tapped blocks
    std::vector<GateLine> m_gateLines;    ///< drawn gate lines in insertion order
    bool m_bFirstEscapeIsland = false;    ///< the first island stay may be left free
};
