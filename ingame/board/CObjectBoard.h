// @file The board of a running game (so far the operations the controller and the skill events call) and the board globals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <set>
#include <string>

#include "ingame/controller/CActiveSkillEffect.h"
#include "ingame/controller/CStateMachine.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/stSTRUCT_INFO.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ui/Q7String.h"

class CObjectBlock;
class CObjectBoard;
class CObjectPlayer;
class CBossMonster;
class CAlarmBoard;
class CUIHud;
class cDiceObject;
class cPlayer;
class cDiceItem;
class CCQ7Font;
class cChatUiLayer;
class CGameHudBtnLayer;
class CCQ7PopupX;
class CCQ7UILayer;
struct stMapRgnInfo;
struct stSKILLEVENT_PARAMS;
template <class Owner>
struct TelegramRow;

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
/// arguments copied into the record) and does nothing else; `OnMessage` runs it with delay 0 when due, through
/// the telegram table (one row per id: the record, the operation, its name). A telegram's line in
/// CObjectBoardTelegrams.h gives both its row and the record of its delayed post.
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
    /// The token of every seat with a player (board children, `g_pObjPlayer`) and its colour disc, above the
    /// block it stands on (`count` blocks on the board).
    void createPlayers(int count);
    /// Adds the background effect sprite unless effects are reduced.
    void createGameBgEffect();
    /// A new HUD for the room's map kind (the boss-raid HUD on map kind 5); null without room info.
    CUIHud* createUIHudByMap();
    /// The boss on a block (map kind 5 only, once), added with z-order 2003.
    void createBoss(int blockIndex, int a, int b);
    /// Night (true): the night background on the game scene, the dimming layer, and unless quiet or without
    /// the warning, the night warning and the landmarks' night opening; day: both removed.
    void changeBoardBg(bool night, bool quiet, bool warn);
    /// Applies the channel guide's switches (first escape, odd/even, limits) and the easy-build switch; false
    /// without the entry or when its client block table does not load.
    bool initChannelGuideInfo();

    /// Counts frames; the first frame turns state 1; then every 60th frame drops empty popups and every 30th
    /// refreshes the seats' money until the game ends.
    void Execute() override;

    /// Runs the board's telegrams (ids 53..178, 300..308, 323, 324) through `telegramTable`; 0 for every other
    /// id and for a record of another type than the row's.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    /// The board's telegram rows, sorted by id.
    static const std::vector<TelegramRow<CObjectBoard>>& telegramTable();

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
    /// The money tip balloon of the game info panel: shown, or removed when it is shown (a toggle); hidden.
    void showCenterTip();
    virtual void hideCenterTip();
    /// The world centre of a button of the current dice set (0 dice, 1 even, 2 odd) and whether it is held;
    /// false unless the set is shown (visible state 1..3) and has that button.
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

    /// A fired lucky item or card skill on the seat's HUD (a lucky item's effect follows 500 ms later).
    virtual void BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill,
                                        int target);
    /// Plays the skill events of a moment (`CSkillEventManager::EventProcess`), after the delay through a telegram;
    /// at move start and arrival a landmark of a seat with the stop skill ends or starts its stop effect first.
    virtual void BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                          int block);
    virtual void BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject* sender, int seat);
    /// A skill effect over a range of blocks (the count before, around or from the centre block), each block
    /// playing the effect's "_block" variant (with its corner suffix on corners).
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
    /// Opens the take-over-expansion notice (5214), flies each block's receipt towards the notice's block
    /// anchors, lights the two blocks and seats, dims the rest and restores the board.
    void cityDeedPaperEffect(int kind, int blockA, int blockB, int seatA, int seatB, long long amount);
    /// The HUD button layer, under which the in-game alarm popups are placed (null before `BOARD_HUD_BTNS`).
    virtual gfx::Node* getHudAnchorNode() const;

    // --- the game's flow (delay in ms and sender first, as every presentation operation) ---
    /// Stores the rail target on the gate block and draws the line to the target gate (the flag is unused).
    virtual void BOARD_GATE_LINE(int delayMs, CMessengerObject* sender, int block, int target, bool flag);
    /// Removes the line starting at a gate block (block indexes; -1 for every block clears the list).
    virtual void DelGateLine(int block, int target);
    /// Empties the pending display money of every seat's HUD.
    virtual void ClearDisplayMoney();
    /// Drops a pending turn-order popup telegram and removes the turn-order popup.
    virtual void BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CMessengerObject* sender);
    /// The starting card flies to its HUD, the HUD rankings follow (1.7 s) with the turn-order sound.
    virtual void BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CMessengerObject* sender);
    /// Records the seat as the picker of the card and shows the pick on the turn-order popup.
    virtual void BOARD_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int seat, int slot);
    /// Clears the other popups and opens the turn-order cards (card count, starting seat).
    virtual void BOARD_POP_DECISION_PLAY_TURN(int delayMs, CMessengerObject* sender, int variant, int firstSeat);
    /// The theme park's night toggles and the background follows (the flag keeps it quiet); advisor tip 17.
    virtual void BOARD_OPENNIGHT(int delayMs, CMessengerObject* sender, bool night);
    /// Creates the parade car on a block (story special stage: one more sleigh).
    virtual void BOARD_PARADE_CAR_COME_OUT(int delayMs, CMessengerObject* sender, int block, bool story);
    /// Creates the HUD button layer on the game scene (z-order and tag 0x40000) unless it is there.
    virtual void BOARD_HUD_BTNS(int delayMs, CMessengerObject* sender);
    /// The board's own colour back to white at once (after the game comes back from the background).
    virtual void ResetTintWhite();
    /// The centred notice of a notice row for a seat; a timed notice (sub-type 3) joins the popup order.
    virtual void BOARD_POP_NOTICE(int delayMs, CMessengerObject* sender, int notice, int value);
    /// Every HUD's turn timer stops (-2).
    virtual void BOARD_STOP_TIMER(int delayMs, CMessengerObject* sender);
    /// The seat's HUD gets the turn value (seconds or a code), the others -1; seat -1: all -1.
    virtual void BOARD_CHANGE_TURN(int delayMs, CMessengerObject* sender, int seat, int seconds);
    /// Removes the dimmed background (5211); with the popup flag first the board popup of the type (-1: every
    /// board popup; a type without a popup keeps the background).
    virtual void BOARD_BACKGROUND_DELETE(int delayMs, CMessengerObject* sender, int kind, bool flag);
    /// Fades out and removes the take-over-expansion background of type 1 or 2 (type 1 then orders the notices).
    virtual void BOARD_BACKGROUND_EXPANSION_DELETE(int delayMs, CMessengerObject* sender, int kind);
    /// At most one timed notice or player alarm shows at a time, each after the previous one closes.
    void ChangePopupOrder();
    /// Removes the timed notices of the game scene and every player alarm.
    void ClearPopupOrder();
    /// Redraws the game info panel's time and turns left.
    virtual void BOARD_CHANGE_PANNEL_TIME(int delayMs, CMessengerObject* sender);
    /// Scales to the fit scale and moves to the default position together in 0.7 s (ease in-out, rate 4).
    virtual void BOARD_DEFAULT_FOCUS(int delayMs, CMessengerObject* sender);
    /// Finds the leader (cash + estate; ties to the greater turn order) and plays its HUD's recapture effect
    /// when the leader changed after the first turn.
    virtual void BOARD_HUD_1ST_RECAPTURE(int delayMs, CMessengerObject* sender);
    /// The my-turn banner on the game scene (0x400002) unless the own player is held by a chance-card state.
    virtual void BOARD_MYTURN_EFFECT(int delayMs, CMessengerObject* sender);
    /// The chat tip "Qchat_tip2" (tag 1003) while the chat window is shown, closing after 8 s.
    virtual void BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CMessengerObject* sender);
    /// The danger (an enemy's) or opportunity banner of a finish type 1..3 on the game scene, and the advisor's
    /// tip when that finish is in force on the seed; other types show nothing.
    virtual void BOARD_MONOPOLY_WARNING(int delayMs, CMessengerObject* sender, int seat, int result);
    /// Shows (or hides) the distance numbers 1..12 on the blocks ahead (behind when reversed) of a block.
    virtual void BOARD_ARRIVAL_POSISTION(bool show, int block, bool reversed);
    /// Shows the arrival mark bouncing on a block, or hides it (and the lucky-item flag).
    virtual void BOARD_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool on, int seat);
    /// Marks the blocks 2..12 (24 when the move is doubled) steps from a block reachable, dims the others.
    virtual void BOARD_DICE_CONTROL_ENVIRONMENT(int delayMs, CMessengerObject* sender, int seat, int block,
                                                bool reversed);
    /// Shows the reserved (else the normal) dice set: visible state 1, then its gather marks.
    virtual void BOARD_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    /// The current dice set goes to visible state 5; the blocks' odd/even marks are cleared.
    virtual void BOARD_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    /// The current dice set goes to visible state 6.
    virtual void BOARD_INVISIBLE_DICE_GAUGE(int delayMs, CMessengerObject* sender);
    /// Does nothing at once (a delay posts its telegram).
    virtual void BOARD_INIT_POSITION_DICE(int delayMs, CMessengerObject* sender, int seat);
    /// The control effect of a controlled throw on the current gauge (section 1..3; the value is not shown).
    virtual void BOARD_VISIBLE_DICE_CONTROLEFFECT(int delayMs, CMessengerObject* sender, int sizeClass,
                                                  float position);
    /// "text_control" (controlled) or "text_random" over the dice menu.
    virtual void BOARD_DICERESULT_EFFECT(int delayMs, CMessengerObject* sender, bool section);
    /// The gather marks of the count on the dice button's borders (the success effect first); stores the count.
    virtual void BOARD_DICE_GATHER_COUNT(int delayMs, CMessengerObject* sender, bool gathered, int count);
    /// Stores the values and flags and throws the two 3D dice of the seat.
    virtual void BOARD_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat, bool section,
                                  bool flag);
    /// The ability animation on a seat's HUD when the seat has that ability and the story stage shows it.
    virtual void BOARD_HUD_ABILITYEFFECT(int delayMs, CMessengerObject* sender, int seat, int kind, int percent,
                                         long long money);
    /// The odd/even charge popup for kinds 1 and 2 (closes after 1.5 s).
    virtual void BOARD_USE_DICE_FUNC(int delayMs, CMessengerObject* sender, int kind);
    /// Sets a seat's HUD cash, total assets and bank money (all 0 when bankrupt); nothing once the game ended.
    virtual void BOARD_CHANGE_HUD_MONEY(int delayMs, CMessengerObject* sender, int seat);
    /// Switches the ranking display of a seat's HUD and redraws its rank.
    virtual void BOARD_USE_HUD_RANKING(int delayMs, CMessengerObject* sender, int seat, bool on);
    /// Removes the auto-play popups (scene kind 0x800000).
    virtual void BOARD_POP_DEL_AUTOPLAY(int delayMs, CMessengerObject* sender);
    /// Opens the story magic-build choice notice of a seat (closing the old one).
    virtual void BOARD_POP_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int seat);
    /// Opens the story forced-takeover choice notice of a seat (closing the old one).
    virtual void BOARD_POP_FORCEDTAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int seat);

    // --- the theme boards and the story stages ---
    /// The night warning and advisor tip 16.
    virtual void BOARD_BEFORE_OPENNIGHT(int delayMs, CMessengerObject* sender);
    /// Drives parade car `car` (0 the theme park's, story sleighs from 0) to a block.
    virtual void BOARD_PARADE_CAR_MOVE(int delayMs, CMessengerObject* sender, int block, int car);
    /// Opens the parade of car `car` over its side(s), with a text over the carried players' tokens (four
    /// server seats); the count is carried but not read.
    virtual void BOARD_PARADE_CAR_ARRIVAL(int delayMs, CMessengerObject* sender, unsigned char count, int* serverSeats,
                                          int car);
    /// Opens the arrival-gate choice notice of a seat (the camera stays).
    virtual void BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender, int seat);
    /// The rule-change board's new rule: mode 0 the special blocks, 1 the start blocks play their new look; then
    /// notice 51 and the default focus.
    virtual void BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int delayMs, CMessengerObject* sender, int ruleType);
    virtual void BOARD_BOSS_REGEN_UPDATE(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp);
    virtual void BOARD_BOSS_APPEAR_PROCESS(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp,
                                           int seat);
    /// Stores the values and flags and throws the boss dice of the seat.
    virtual void BOARD_BOSS_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat,
                                       bool success, bool section);
    /// The own seat's boss-raid HUD shows the damage (the emoticon and guide popups go first).
    virtual void BOARD_HUD_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int sum, bool success);
    virtual void BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value, int hp,
                                               bool success);
    virtual void BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CMessengerObject* sender);
    /// Opens the thrown-festival choice notice with its value.
    virtual void BOARD_POP_THROW_FESTIVAL_SELECT(int delayMs, CMessengerObject* sender, int seat, int value);
    virtual void BOARD_CREATE_CANNON(int delayMs, CMessengerObject* sender);
    /// The dice type reserved for the next throw (1 the boss attack, 2 the story bomb, 0 none).
    int getReserveDiceType() const { return m_nReserveDiceType; }
    void setReserveDiceType(int type) { m_nReserveDiceType = type; }
    /// The camera is away from the fit scale.
    virtual bool isCameraZoomed() const;
    /// The overlay over the board that the game end stops and hides: the game scene's tutorial overlay, or null.
    virtual gfx::Node* getOverlayNode() const;

    // --- block changes, money, chance cards and selections ---
    /// Zooms to fit scale + zoom and centres the block in durationMs (ease in-out, rate 2).
    virtual void BOARD_BLOCK_FOCUS(int delayMs, CMessengerObject* sender, int block, int speed, float zoom);
    /// Opens the city, landmark or tour purchase of the block for the buyer.
    virtual void BOARD_POP_STRUCT_ASK(int delayMs, CMessengerObject* sender, int block, int serverSeat, int buildType);
    /// Opens the free-build choice notice.
    virtual void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    /// Opens the festival choice notice with its level (closing the old one).
    virtual void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender, int seat, int level);
    /// Money flies into (true) or out of a seat's corner; the receiving HUD counts 2 s later, the paying at once.
    virtual void BOARD_FLYING_MONEY(int delayMs, CMessengerObject* sender, bool toSeat, int seat, long long amount);
    /// The amount counting up in the middle of the board (tag 5266) for 1.5 s.
    virtual void BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount);
    /// The token's success or failure gesture for a money kind (retried while the tutorial layer is shown).
    virtual void BOARD_PLAY_USER_MONEY_STATE(int delayMs, CMessengerObject* sender, int seat, int kind, bool gain);
    /// `refreshTotalGameMoney` with the room's total gained money.
    virtual void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CMessengerObject* sender);
    /// The sale for the toll: the seat's blocks offered (state 14), the others not (15), the popup of type 17.
    virtual void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CMessengerObject* sender, int seat, long long shortfall,
                                              int loanCount);
    /// Opens the takeover question (money, price, reduction, seat, block, price kind, fixed cost).
    virtual void BOARD_POP_TAKE_OVER(int delayMs, CMessengerObject* sender, long long money, long long price,
                                     long long discount, int seat, int block, int kind, long long takeOverMoney);
    /// The city exchange between two client seats: the two blocks and seats are lit, the others dimmed, and the
    /// board is restored after the receipt's time.
    virtual void BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CMessengerObject* sender, int kind, int blockA, int blockB,
                                              int seatA, int seatB, long long money);
    /// Opens the tax popup (seat, money, tax, the ability's saving).
    virtual void BOARD_POP_TAX(int delayMs, CMessengerObject* sender, int seat, long long money, long long tax,
                               long long saving);
    /// Opens the drawn chance card; a shown card appears after the board's card animation.
    virtual void BOARD_POP_CHANCECARD_OPEN(int delayMs, CMessengerObject* sender, int card, int seat, bool special);
    /// Asks the server seat whether to spend its defence card against an attack.
    virtual void BOARD_POP_ATTACK_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block,
                                          int attackerCard);
    /// Asks the server seat whether to spend its defence card against a toll.
    virtual void BOARD_POP_TOLL_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block,
                                        long long toll);
    /// Opens the block-select notice of a card's sub-type.
    virtual void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CMessengerObject* sender, int seat, int card);
    /// Opens the transfer guide, or moves the open one to the step.
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject* sender, int seat,
                                                                    int card);
    /// Opens the exchange guide, or moves the open one to the step.
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CMessengerObject* sender, int seat,
                                                                    int card);
    /// As BOARD_HUD_LUCKY_EFFECT for a grown skill (the five grown-skill values; the card branch when the second
    /// is not 0).
    virtual void BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, int skillUid, int type,
                                             int value, int maxValue, int flag);
    /// Opens the island escape choice of a seat.
    virtual void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CMessengerObject* sender, int seat);
    /// The space-travel destination choice: blocks selectable (3) unless the travel type bars them (15).
    virtual void BOARD_SPACE_TRAVEL_CHOOSE(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill,
                                           int travelType);
    /// Shows or hides the lucky-item flag (tag 5556) on a block.
    virtual void BOARD_MAGICITEM_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool on, int seat);
    /// Opens the black-hole choice notice (closing the old one).
    virtual void BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    /// Opens the player-to-follow notice `CPopupSelectPlayer` of the seat.
    virtual void BOARD_POP_SHADOW_WANT_MOVE(int delayMs, CMessengerObject* sender, int seat);
    /// Opens the line-move notice `CPopupTravelMyLandLineChoice` (flag: from a travel block or skill).
    virtual void BOARD_POP_LINE_WANT_MOVE(int delayMs, CMessengerObject* sender, int seat, bool flag);
    /// Opens the special-region notice `CPopupTravelSpecialRgnMoveChoice` (flag: from a travel block).
    virtual void BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int seat, bool flag);
    /// Opens the remote-takeover notice `CPopupRemoteTakeOver` of the seat.
    virtual void BOARD_POP_REMOTE_TAKE_OVER(int delayMs, CMessengerObject* sender, int seat);
    /// The first special block on the side of the seat's token plays its effect (the value is not read; nothing
    /// while the token stands on the start block).
    virtual void BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int block);
    /// Opens the boss board's tower choice notice (closing the old one).
    virtual void BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    /// Opens the rule-change board's special-block choice notice.
    virtual void BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender, int seat);
    /// Keeps an amount out of a seat's shown cash until its animation starts.
    virtual void AddDisplayMoney(int seat, long long amount);
    /// Shows the total money in play on the game info panel (a tenth of it; the story win value in story mode);
    /// a changed value plays the panel's money effect.
    virtual void refreshTotalGameMoney(long long total);
    /// Removes the easy-mode recommendation marks (board children 5044).
    virtual void removeEasyRecom();
    /// The seat's ability of a kind 0..12 (per mille): its card's two ability tables and its three character
    /// collections, corrected by the item tables; 0 outside the ranges.
    virtual int GetApplyAbility(int kind, int seat) const;

    /// The thinking balloon of another player's turn state (repeated by the row's interval while the turn-state
    /// sequence is current).
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int state,
                                                         int value);
    /// The advisor's guide text of the turn state for the own player.
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int delayMs, CMessengerObject* sender, int seat,
                                                                int state, int value);
    /// The centre box naming another player and its decision (board child 0x8000 | 32); the flag is unused.
    virtual void BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int delayMs, CMessengerObject* sender, int seat, int state,
                                                          int value, bool flag);
    /// Removes the thinking balloon and the centre box.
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
    /// A payment between two server seats: money flies out and in, the amount shows 500 ms later (0: nothing).
    virtual void BOARD_PLAY_MONEY(int delayMs, CMessengerObject* sender, int fromServerSeat, int toServerSeat, long long amount);
    /// Tells the controller that the dice effect is done.
    virtual void BOARD_DICE_THROW_DONE(int delayMs, CMessengerObject* sender);
    /// The new total of the blocks marked for sale, to the sale popup on the board.
    virtual void BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CMessengerObject* sender, long long amount);
    /// The seat's HUD timer resumes (-3), the others -1 (seat -1: all -1).
    virtual void BOARD_RESUME_TIMER(int delayMs, CMessengerObject* sender, int seat);
    /// BOARD_USE_HUD_RANKING for every seat in the game.
    virtual void BOARD_USE_HUD_ALLRANKING(int delayMs, CMessengerObject* sender, bool show);
    /// Sets the transfer-city flag: the next HUD touch picks the target.
    virtual void BOARD_READY_TRANSFERCITY(int delayMs, CMessengerObject* sender);
    /// A touched HUD: the user's information, or the target of a transfer-city card while one is chosen.
    virtual void BOARD_HUD_CLICK(int delayMs, CMessengerObject* sender, int serverSeat, int seat);
    /// The lucky item's slot on the HUD, its sound, and its end 15 s later.
    virtual void BOARD_HUD_LUCKY_EFFECT_POST(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect);
    /// Ends the lucky item's slot on the HUD.
    virtual void BOARD_HUD_LUCKY_EFFECT_END(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect);
    /// An emoticon text of another player: exactly "(a,b)" with two integers.
    static bool parseEmoticonText(const char* text, int length, int& first, int& second);
    /// A chat line into the chat window by the receive rules of its kind; marks the HUD chat button.
    virtual void BOARD_ADD_CHAT(int delayMs, CMessengerObject* sender, long long userId, char* text, int length, int kind, int x, int y);
    /// A chat balloon at the seat's HUD (replacing the one shown).
    virtual void BOARD_ALARM_CHAT(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x);
    /// "<block,value" text: that block plays its recommendation mark.
    virtual void BOARD_ALARM_BLOCK_RECOME(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x);
    /// The HUD's money pile, and the amount's money animation queued on the HUD.
    virtual void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat, long long amount);
    /// Blocks undimmed and idle; the turn seat's HUD and token lit, the others dimmed.
    virtual void BOARD_EFFECT_CLEAR(int delayMs, CMessengerObject* sender);
    /// The home-skill effect on the blocks a seat's throw can reach (mode 0) or on all but travel (mode 1).
    virtual void BOARD_HOMESKILL_EFECT(int delayMs, CMessengerObject* sender, int seat, int block, int mode);
    virtual void BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CMessengerObject* sender, int keptBlock);
    virtual void BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CMessengerObject* sender, int idleDelay);
    /// Shows the boss dice set directly (outside the visible states).
    virtual void BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    /// Unselects and disables the boss dice buttons and fades the menu out.
    virtual void BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender);
    /// Lets the boss number play out and removes the boss dice and the weak-point effect.
    virtual void BOARD_BOSS_DICE_THROW_DONE(int delayMs, CMessengerObject* sender);
    virtual void BOARD_BOSS_ATTACK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int encounter, int value, bool doubled);
    /// The boss-raid HUD's alert text (the emoticon and guide popups go first).
    virtual void BOARD_HUD_ALERT_MESSAGE(int delayMs, CMessengerObject* sender, int seat, Q7String text);
    /// Closes the tower choice notice.
    virtual void BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CMessengerObject* sender);
    virtual void BOARD_TRAINING_BACKGROUND_IN(int delayMs, CMessengerObject* sender, int seat);
    virtual void BOARD_TRAINING_BACKGROUND_OUT(int delayMs, CMessengerObject* sender, int seat);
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
    /// Closes the sale popups and opens the bankruptcy question; every block back to state 1.
    virtual void BOARD_POP_BANKRUPTCY(int delayMs, CMessengerObject* sender, int seat, long long amount, int count);
    /// Closes the sale popups and opens the bank loan; every block back to state 1.
    virtual void BOARD_POP_BANKLOANS(int delayMs, CMessengerObject* sender, int seat, long long amount, int count);
    /// Closes the exchange, then the transfer guide.
    virtual void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject* sender);
    /// Closes the festival choice notice.
    virtual void BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender);
    /// The block information popup for the own seat, unless a decision popup is on the scene.
    virtual void BOARD_POP_CITY_INFO(int delayMs, CMessengerObject* sender, int block);
    /// Opens the black-hole information unless a decision popup is on the scene.
    virtual void BOARD_POP_BLACKHOLE_INFO(int delayMs, CMessengerObject* sender);
    /// Opens the story city-exchange notice at its step (closing the old one).
    virtual void BOARD_POP_EXCHANGE_CITY_SELECT(int delayMs, CMessengerObject* sender, int seat, int step);
    /// Closes the board popup of the type with the dimmed background.
    virtual void BOARD_POP_DEL_NOTICE(int delayMs, CMessengerObject* sender, int type);
    /// Opens the travel choice notice of the flags (closing the old one).
    virtual void BOARD_SELECT_TOUR_NOTICE(int delayMs, CMessengerObject* sender, int seat, int mask);
    /// Closes the travel choice notice.
    virtual void BOARD_DELETE_TOUR_NOTICE(int delayMs, CMessengerObject* sender);
    /// Closes the black-hole choice notice.
    virtual void BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender);
    /// Closes the arrival-gate choice notice.
    virtual void BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender);
    /// Adds the dimmed background of the type (5211, or 5212 / 5213 for types 1 and 2) when it is not there.
    virtual void BOARD_BACKGROUND_CREATE(int delayMs, CMessengerObject* sender, const char* sceneName, int type);
    /// Shows the game info panel unless one of the board children 5211..5213 is there, else hides it.
    virtual void BOARD_GAMEINFO_PANEL(int delayMs, CMessengerObject* sender);
    /// Closes the special-block choice notice.
    virtual void BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender);
    /// One HUD per player in seating order from the own player, then the one-second game clock.
    virtual void BOARD_SET_STARTINFO(int delayMs, CMessengerObject* sender);
    /// Opens the auto-play warning (level 1) or badge; nothing in the tutorial or after the game-over result.
    virtual void BOARD_POP_AUTOPLAY(int delayMs, CMessengerObject* sender);

    // --- dice buttons, gauge and throws ---
    /// The normal dice set (type 0): button, odd and even buttons, gauge, menu and arrows.
    void createDiceBtn();
    /// A dice button placed by the background's "<layer>diceLayer" / "<layer>diceTouch"; null when not made.
    cDiceItem* createDiceBtn(int type, const char* file, const char* scene, void (CObjectBoard::*handler)(cDiceItem*),
                             bool mapFile);
    cDiceItem* createOddBtn(int type, const char* file, const char* scene, void (CObjectBoard::*handler)(cDiceItem*));
    cDiceItem* createEvenBtn(int type, const char* file, const char* scene, void (CObjectBoard::*handler)(cDiceItem*));
    /// The story front/back pair at the odd and even places.
    void createReverseBtn(int type, const char* file, const char* scene, void (CObjectBoard::*handler)(cDiceItem*));
    void createBossDiceBtn();
    void createBombDiceBtn();
    /// The bomb dice in the story special stage of mode type 3, else nothing.
    void createDicebySpecialModetype();
    void createGauge(int type, const char* file, const char* scene, const char* effectScene, int zOrder, int tag);
    void createDiceMenu(int type, bool withBorders);
    void createDiceExplain(int type, const char* file, const char* scene, const gfx::Vec2& offset);
    /// A new state of the type; false when it exists.
    bool createBtnInfo(int type);
    stDiceBtnInfo* getDiceBtnInfo(int type) const;
    stDiceBtnInfo* getCurDiceBtnInfo() const { return getDiceBtnInfo(m_nCurDiceType); }
    cDiceItem* GetDiceBTN() const;
    /// Every frame: a held dice button runs the gauge (state 3), its release returns to state 2.
    void DiceGaugeInOutAction();
    /// Every frame: follows a change of the seat's held chance card at its token (card sprite on the board,
    /// use effect in the seat's HUD) and hides the card of a bankrupt token.
    void updateHeldChanceCard(int seat, const cPlayer& player);
    void pressDiceButton(cDiceItem* item);
    void pressOddButton(cDiceItem* item);
    void pressEvenButton(cDiceItem* item);
    void pressReverseButton(cDiceItem* item);
    /// The power sent for a gauge ratio (1..100).
    static int gaugePower(float ratio);
    /// Marks the blocks an odd (or even) total reaches from the local token.
    void renderOddBlocks(bool even);
    /// Takes (or gives back) an odd/even charge of the local player.
    void UseDiceOddEvenProcess(bool take);
    /// The dice button images (and for type 0 the gauge scene) of a type.
    void resetDiceBtnSpr(int type, bool hasBooster);
    /// "s2813" with the local player's odd/even charges left and their maximum.
    void SetDicePerMaxDice(CCQ7Font* font);
    /// Empty on the board.
    virtual void playingDiceGauge() {}
    virtual void stopDiceGauge() {}
    /// The two 3D dice of a seat's throw; `callback` (or `throwDiceEnd`) after the second die lands.
    void throwDice(int seat, std::function<void()> callback);
    void throwDiceEnd(gfx::Node* node);
    void throwBossDice(int seat);
    void throwBossDiceEnd(gfx::Node* node);
    /// The start point of a seat's throw in board space (30 points outside its screen corner); false for a
    /// game position outside 0..3.
    bool diceStartPoint(int seat, gfx::Vec2& start) const;
    int getDiceValue(int i) const { return i == 0 ? m_nDie1 : m_nDie2; }
    bool getDiceAbilityEffect() const { return m_bDiceAbilityEffect; }
    bool getDiceDoubleEffect() const { return m_bDiceDoubleEffect; }
    bool getWeakPointHit() const { return m_bWeakPointHit; }
    /// The odd/even buttons are offered (the channel's level rule).
    bool getOddEvenVisible() const { return m_bOddEvenVisible; }
    void setOddEvenVisible(bool on) { m_bOddEvenVisible = on; }

    /// The number of tokens standing on a block.
    int getPlayerCountOnBlock(int block) const;
    /// The channel guide's first-escape-island switch.
    bool getFirstEscapeIsland() const { return m_bFirstEscapeIsland; }
    void setFirstEscapeIsland(bool on) { m_bFirstEscapeIsland = on; }
    /// A seat's island balloon with the turns left, at its token for 4 s.
    virtual void showIslandAlarm(int seat, int turns);
    /// A seat's island-escape balloon, at its token for 2 s.
    virtual void showEscapeIslandAlarm(int seat, bool escaped);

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
    /// The HUD button layer `BOARD_HUD_BTNS` made on the game scene (not retained; null before).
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

    // --- start info, game info panel, money and HUD presentation ---
    int getGameLimitTime() const { return m_nGameLimitTime; }
    void setGameLimitTime(int seconds) { m_nGameLimitTime = seconds; }
    int getGameLimitTurn() const { return m_nGameLimitTurn; }
    void setGameLimitTurn(int turns) { m_nGameLimitTurn = turns; }
    /// Easy-build mode of the purchase popups: structures cannot be toggled and the money left is hidden.
    bool getEasyBuildPopup() const { return m_bEasyBuildPopup; }
    void setEasyBuildPopup(bool on) { m_bEasyBuildPopup = on; }
    long long getTotalAssetMoney() const { return m_llTotalAssetMoney; }
    void setTotalAssetMoney(long long money) { m_llTotalAssetMoney = money; }
    long long getMyTotalSellPrice() const { return m_llMyTotalSellPrice; }
    void setMyTotalSellPrice(long long money) { m_llMyTotalSellPrice = money; }
    /// Set while a transfer-city target is chosen on the HUDs (read and cleared by BOARD_HUD_CLICK).
    bool getTransferCityFlag() const { return m_bTransferCity; }
    void setTransferCityFlag(bool on) { m_bTransferCity = on; }
    /// The game info panel ("boardbase", or "boardstage" in story mode) at z-order 103, the total money and the
    /// time and turns left.
    void createGameInfoPanel();
    CCQ7PopupX* getGameInfoPanel() const { return m_pGameInfoPanel; }
    /// The panel's "time left / turns left" text.
    void updateTurnTime(int minutes, int seconds, int turns);
    /// The one-second game clock: one second less, never below 0:00; then the panel is redrawn.
    void limitTimeCallbak(float dt);
    /// 0 hides the panel, another value shows it (while a tutorial runs a hidden panel stays hidden for 1).
    void setGameInfoPanelVisible(int option);
    /// The money pile of a seat's HUD: none below twice the starting money, silver below four times, else gold.
    void setNowMoneySpr(int seat);
    /// Digit sprites of an amount's money text, centred in rect when it has a width, removed after lifetime.
    static void Render_NumWonSprMutilScene(gfx::Node* parent, const gfx::Rect& rect, long long amount,
                                           const char* spriteFile, const char* multiScene, float lifetime,
                                           bool flag);
    /// "a_3_out" and the like: the position letter, the 5-step class and "_out" or "_in".
    std::string GetFlyMoneySprName(int position, long long amount, bool out) const;
    /// The amount's class against the seed's starting money (5 or 7 steps; reversed: 6 or 8 minus it).
    int GetEffectFlyMoneySprClass5(long long amount, bool reversed) const;
    int GetEffectFlyMoneySprClass7(long long amount, bool reversed) const;
    /// The screen corner of a client seat (0 the own player), -1 outside 0..3; its letter "a".."d", else "e".
    int GetGamePositionByPNum(int seat) const;
    const char* GetGamePositionAlphabetByPNum(int seat) const;
    /// The construction value of every block the seat owns.
    long long GetTotEstate(int seat) const;
    /// My sell value: my state, tour and beach blocks at their sale price with my abilities, plus my cash.
    void UpdateMyTotalSellPrice();
    /// The structure is the seat's or (team games) its team-mate's.
    bool IsMyAndTeamStruct(const stSTRUCT_INFO* structure, int seat) const;
    /// The seed's dice gather limit, 0 without the balance data or outside seeds 0..6.
    int GetMaxGatherCount() const;

protected:
    CObjectBoard() = default;

    // The work at once of the delayed operations of the start info, money, HUD and tip presentation.
    void playMoneyNow(int fromServerSeat, int toServerSeat, long long amount);
    void flyingMoneyNow(bool receive, int seat, long long amount);
    void changeHudMoneyNow(int seat);
    void changeMoneyHudEffectNow(bool receive, int seat, long long amount);
    void flyMoneyAmountNow(long long amount);
    void playUserMoneyStateNow(int seat, int kind, bool flag);
    void setStartInfoNow();
    void changeTurnNow(int seat, int state);
    void resumeTimerNow(int seat);
    void stopTimerNow();
    void gameInfoPanelNow();
    void changePanelTimeNow();
    void changePanelGainMoneyNow();
    void arrivalMarkNow(int block, bool show, int extra);
    void magicItemArrivalMarkNow(int block, bool show, int extra);
    void useHudRankingNow(int seat, bool show);
    void useHudAllRankingNow(bool show);
    void hudClickNow(int serverSeat, int seat);
    void hudLuckyEffectNow(int seat, const ACTIVE_SKILL_INFO& skill);
    void hudGrowLuckyEffectNow(int seat, int a, int b, int c, int d, int e);
    /// The lucky item or card skill of an effect on the seat's HUD (the card branch when `cardSkill`).
    void showLuckyEffect(int seat, CActiveSkillEffect& effect, bool cardSkill);
    void hudLuckyEffectPostNow(int seat, CActiveSkillEffect& effect);
    void hudLuckyEffectEndNow(int seat, CActiveSkillEffect& effect);
    void effectClearNow();
    void hudAbilityEffectNow(int seat, int ability, int kind, long long amount);
    void hud1stRecaptureNow();
    void myTurnEffectNow();
    void hudBtnsNow();
    void homeSkillEffectNow(int seat, int block, int mode);
    void hudDamageEffectNow(int seat, int amount, bool flag);
    void hudAlertMessageNow(int seat, const Q7String& text);
    void thinkBoxNow(int seat, int turnState, int sequence);
    void adviceNow(int seat, int turnState, int sequence);
    void centerBoxNow(int seat, int turnState, int sequence);

    /// Queues a telegram for this board (null record for operations without arguments).
    void postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId);
    /// The delayed post of the board's telegram `Id`: false when the operation acts now (delay below 1); else a
    /// record holding `args` is posted to this board and true is answered (the record is that of the telegram's
    /// line in CObjectBoardTelegrams.h).
    template <int Id, class... A>
    bool delayedPost(int delayMs, CMessengerObject* sender, const A&... args);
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
    std::map<int, std::unique_ptr<stDiceBtnInfo>> m_diceBtnInfo;  ///< dice sets by eDiceType
    int m_nDie1 = 0;                      ///< die values of the current throw
    int m_nDie2 = 0;
    bool m_bDiceAbilityEffect = false;    ///< the throw's ability effect
    bool m_bDiceDoubleEffect = false;     ///< the throw's double effect
    bool m_bWeakPointHit = false;         ///< the last boss throw hit the weak point
    bool m_bOddEvenVisible = false;       ///< the odd/even buttons are offered
    int m_nGameLimitTime = 0;             ///< game time limit, seconds
    int m_nGameLimitTurn = 0;             ///< game turn limit
    bool m_bEasyBuildPopup = false;       ///< the easy-build purchase popup is in use
    long long m_llTotalAssetMoney = 0;    ///< total money shown on the game info panel
    long long m_llMyTotalSellPrice = 0;   ///< my total sell value
    bool m_bTransferCity = false;         ///< a transfer-city target is being chosen
    CCQ7PopupX* m_pGameInfoPanel = nullptr;  ///< the game info panel (a child), or null
    gfx::Node* m_pArrivalMark = nullptr;  ///< the arrival mark (a child, created on first use), or null

public:
    // --- theme, warning and skill-event effects ---
    /// The theme park's night is open (each `BOARD_OPENNIGHT` toggles it).
    bool isNightOpen() const { return m_bNightOpen; }
    /// The "Text_NightComing" warning on the game scene (0x200001), closing after its animation.
    void renderNightOpenWarning();

protected:
    void beforeOpenNightNow();
    void openNightNow(bool quiet);
    void monopolyWarningNow(int seat, int finishType);
    void skillEventBlockListNow(const stSKILLEVENT_PARAMS& params);
    void skillEventProcessNow(int pointOfTime, int seat, int block);
    void kitbrookSpecialBlockEffectNow(int seat);
    void kitbrookSpecialBlockChangeNow(int mode);
    bool m_bNightOpen = false;  ///< the theme park's night is open

    // --- choice popups: chance cards, defence, block choices, auto-play, turn order, island escape ---
public:
    /// The client seat that took turn-order card 0..3, -1 while it is free (or for another index).
    int getTurnCardOwner(int card) const { return card >= 0 && card < 4 ? m_nTurnCardOwner[card] : -1; }
    void setTurnCardOwner(int card, int seat) {
        if (card >= 0 && card < 4) m_nTurnCardOwner[card] = seat;
    }

private:
    void chanceCardOpenNow(int card, int seat, bool show);
    /// Opens the block choice notice of the popup type (value: the level, flags, step or card sub-type).
    void choiceNoticeNow(int type, int seat, int value);
    void doubleSelectNoticeNow(int type, int seat, int step);
    void closeDoubleSelectNow();
    void defenceNow(bool toll, int serverSeat, int card, int block, long long value);
    void islandChargeNow(int seat);
    void blackHoleInfoNow();
    void autoPlayNow();
    void delAutoPlayNow();
    void decisionPlayTurnNow(int cardCount, int startingSeat);
    void decidedPlayTurnNow(int seat, int card);
    void decidedPlayTurnAniNow();
    void decidedPlayTurnAniEndNow();
    /// "close board popup n": the board popup of the type and the dimmed background go.
    void closeBoardPopup(int type);
    int m_nTurnCardOwner[4] = {-1, -1, -1, -1};  ///< turn-order card pickers (client seats), -1 while free

public:
    // --- centred notices and the special-stage rule notice ---
    /// 0 without a notice row, 2 a board notice, 3 a timed notice, 1 otherwise.
    static int GetNoticePopupType(int notice);
    /// The special stage's rule notice on the game scene; the seconds it stays (0 when none is shown).
    float showSpecailModeNotice();

    // --- boss effects (boss-raid board) ---
public:
    /// "cast_effect_%02d" (the block's side + 1) on the board, closing itself; its length in whole ms (0 for an
    /// invalid block). The first and third arguments have no effect.
    int showBossAttackCastEffect(int unused, int block, int unused2);
    /// The same with "attack_effect_%02d"; answers the effect's "<scene>pang" track value.
    int playBossAttackEffect(int unused, int block, int unused2);

protected:
    void bossRegenUpdateNow(int bossId, int maxHp, int hp);
    void bossAppearProcessNow(int block);
    void bossDestroyAllTowerNow(int keptBlock);
    void bossDescriptionAttackSpotNow(int idleDelay);
    void bossAttackCastEffectNow(int seat, int encounter, int value, bool doubled);
    void bossAttackEffectNow(int seat, int encounter, int value, bool doubled);
    void bossWeakPointDeleteNow();
    void trainingBackgroundInNow(int seat);
    void trainingBackgroundOutNow(int seat);
    void lirraAdmissionPopupNow(int block);
    void updateTotalAttackValueNow(int seat);
    void createCannonNow();

    // --- own-land travel notice ---
public:
    /// Opens the own-land travel notice `CPopupTravelMyLandChoice` of the seat (always at once).
    virtual void BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int seat);
};

/// Fills a lucky-item info panel from the effect's skill (name, description, subject, icons); nothing without a
/// layer, a skill or its client row.
void SetLuckyItemInfo(CCQ7UILayer* layer, int value, const CActiveSkillEffect& effect);
/// The story dialogue effects 1..6 on the own HUD (seat 0): grow and back, bankrupt and back, the two money
/// scenes switched.
void SetInGameEffect(int effect);
