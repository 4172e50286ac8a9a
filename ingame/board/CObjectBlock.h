// @file One block of the board: its states, structures, telegrams, tap answers and the operations the controller calls.
#pragma once

#include "ingame/controller/CStateMachine.h"
#include "rules/GamePacketRecords.h"
#include "rules/stSTRUCT_INFO.h"

#include <string>
#include <vector>

#include "host/engine/Ref.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7SpriteACT.h"

struct stSKILLEVENT_PARAMS;
class CObjectBomb;
template <class Owner>
struct TelegramRow;

/// One block of the running game's board: its tile and labels (children), the structures, marks and effects it
/// places on the board (siblings, by tag), its selection states and their tap answers, and the delayed
/// presentation operations the controller calls (virtual, so that a theme or a stand-in can replace them).
///
/// Points of attention:
/// - The anchors are read once from the block's scene; they follow the block when it is moved.
/// - Status marks share one tag on the board: the block keeps its own references to them.
/// - Main thread only.
class CObjectBlock : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CObjectBlock* create(int blockIndex);
    /// As `create`, with the room's map kind stored.
    static CObjectBlock* createBlock(int mapKind, int blockIndex);

    /// Runs the operation of a block telegram (179..294 without 263..265) at once with the record's arguments;
    /// 0 for other ids and for a record of the wrong type (through `telegramTable`).
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    /// The block's telegram rows, sorted by id.
    static const std::vector<TelegramRow<CObjectBlock>>& telegramTable();

    // --- states and frame ---
    /// Every frame in states 1, 3, 21 and 22: every tenth frame the toll text, the multiplier and the marks.
    void Execute() override;
    void onChangeStateEnter() override;
    void onChangeStateExit() override;
    /// Clears the runtime fields, reads the side from the board record, builds the tile, its printed name, the
    /// anchors and the labels from the client block row; false when the row's tile scene cannot be read.
    bool initBlock();
    /// The board positions of the block's parts from the effects of its scene (kept where an effect is missing).
    virtual void initBlockObjPosition();
    /// The landmark number and the money and multiplier labels from the client block row.
    void initBlockClientInfo();
    /// A label of a string-table style fitted to the rectangle of `anchorName` / "effectStart", centred on it
    /// and added to the block (z 1); null without that rectangle.
    CCQ7FontEx* makeTextFont(const char* style, const char* anchorName, float size, const gfx::Color4B& colour,
                             float rotX, float rotY);
    void removeTextFont(CCQ7FontEx* font);
    /// The skew and rotation of a label on the block's side.
    virtual void UpdateBlockTextFontRotation(CCQ7FontEx* font);

    /// Board positions of the block's parts (the labels' are inside the block).
    struct Anchors {
        gfx::Vec2 land, villa, building, hotel, landmark, festival, selectBase, selectPoint, island, olympic, tour,
            blackout, special, mapEvent, money, multiple, resort[4], tokenStand, centre;
    };
    /// One status mark (sickness, blackout, yellow dust, boss-theme yellow dust).
    struct StatusMark {
        gfx::RefPtr<gfx::Node> mark;       ///< keep sprite on the board
        gfx::RefPtr<gfx::Node> animation;  ///< start animation on the board (or the loop without a start)
        gfx::RefPtr<gfx::Node> loop;       ///< loop chained to the start
        gfx::RefPtr<gfx::Node> extra;      ///< yellow dust's extra loop
        gfx::RefPtr<CCQ7SpriteACT> number; ///< turns left, child of the mark
        int turns = 0;                     ///< cached turns
    };

    // --- class-wide choice values (one set for all blocks) ---
    static bool m_AttackFlag;
    static int m_AttackerSvrPNum;
    static int m_AttackUserNum;
    static int m_AttackGKNum;
    static int m_MyRgnNum;
    static int m_TargetRgnNum;
    static int m_targetServerPNum;
    static bool m_bChangeCity;

    /// The owner-frame colour of a player colour 0..5 (colour 0 for any other value).
    static gfx::Color3B GetPlayerColor(int colour);
    /// Even-odd crossing test of the point against the polygon of `count` vertices.
    static bool InsidePolygon(const float* xs, const float* ys, int count, gfx::Vec2 point);

    // --- sides of the ring (n blocks per side) ---
    bool isLookingToLeftBlock() const;
    bool isLookingToRightBlock() const;
    bool isTopBlock() const;
    /// The bottom row: index below n or above 3n.
    bool isBottomBlock() const;
    bool isLeftBlock() const;
    bool isRightBlock() const;
    int getSide() const { return m_nSide; }
    int getBlocksPerSide() const { return m_nSideBlockNum; }
    int getMapKind() const { return m_nMapKind; }

    // --- lift, tint and marks ---
    virtual void blockUp(float duration, bool blink);
    virtual void blockPosOrigin(float duration);
    virtual void blockOpacityNormal(float duration);
    virtual void blockTint(float duration, int red, int green, int blue);
    virtual void blockTintNormal(float duration);
    virtual void blockTouchPossibleEffect(bool on);
    /// Lifts the block (ignored while raised by the rule-change theme unless forced).
    void BLOCK_UP(int delayMs, CMessengerObject* sender, bool blink, float duration, bool force);
    /// Returns the block to its base (ignored while raised by the rule-change theme).
    void BLOCK_POS_ORIGIN(int delayMs, CMessengerObject* sender, float duration);
    /// The toll information box of the own player (bankrupt warning, big-win banner or home skill) on the board
    /// at the block's z-order + 2015; a toll of 0 on an enemy's block asks again after 1 s.
    virtual void BLOCK_TOLL_TEXTBOX(int delayMs, CMessengerObject* sender);
    /// What the toll box shows: none, the retry, the bankrupt warning, the big-win banner or the home skill.
    enum { kTollBoxNone = 0, kTollBoxRetry, kTollBoxBankrupt, kTollBoxBigWin, kTollBoxHomeSkill };
    int tollTextBoxKind(int* skill);
    /// Switches the tile to the client row's scene name + "_after".
    void BLOCK_ACTIVITY_CHANGE(int delayMs, CMessengerObject* sender);
    /// The block's z-order becomes structure depth + 2, or its own z-order again.
    void BLOCK_ZORDER_RAISE(int delayMs, CMessengerObject* sender);
    void BLOCK_ZORDER_ORIGIN(int delayMs, CMessengerObject* sender);
    /// Fades the block and its parts to an opacity over `duration` seconds.
    void BLOCK_OPACITY(int delayMs, CMessengerObject* sender, float duration, int opacity);
    virtual void blockOpacityAction(float duration, int opacity);
    /// Tints the block over `ms` milliseconds.
    void BLOCK_TINT_TO(int delayMs, CMessengerObject* sender, int ms, int red, int green, int blue);
    /// Fades the block and all its children over `ms` milliseconds.
    void BLOCK_OPCITY_TO(int delayMs, CMessengerObject* sender, int ms, int opacity);
    /// The z-order the block was added with (its own).
    void setBaseZOrder(int zOrder) { m_nBaseZOrder = zOrder; }
    bool isZOrderRaised() const { return m_bZOrderRaised; }
    bool isActivityAfter() const { return m_bActivityAfter; }
    int getBaseZOrder() const { return m_nBaseZOrder; }
    void BLOCK_CHANGE_STATE_DICE_CONTROL(int delayMs, CMessengerObject* sender);
    void BLOCK_CHANGE_STATE_DIMMED(int delayMs, CMessengerObject* sender);
    void BLOCK_CHANGE_STATE_UNDIMMED(int delayMs, CMessengerObject* sender);
    int getUpCounter() const { return m_nUpCount; }
    int getFrameCounter() const { return m_nFrameCount; }
    bool hasTouchPossibleMark() const { return m_bTouchPossibleMark; }
    bool isMustSellSelected() const { return m_bMustSellSelected; }
    void setMustSellSelected(bool selected) { m_bMustSellSelected = selected; }
    bool hasMustSellMarker() const { return m_bMustSellMarker; }
    /// The text of the money label and of the multiplier label ("X%d").
    const std::string& getMoneyText() const { return m_strMoneyText; }
    const std::string& getMultipleText() const { return m_strMultipleText; }
    long long getLastToll() const { return m_llLastToll; }
    /// The tile, the labels and the owner frame (null when absent).
    CCQ7SpriteACT* getTile() const { return m_pTile.get(); }
    CCQ7FontEx* getMoneyLabel() const { return m_pMoneyLabel.get(); }
    CCQ7FontEx* getMultipleLabel() const { return m_pMultipleLabel.get(); }
    gfx::Node* getOwnerFrame() const { return m_pOwnerFrame.get(); }
    /// Status mark 0 sickness, 1 blackout, 2 yellow dust, 3 boss-theme yellow dust: the mark on the board (null
    /// without one) and its cached turns.
    gfx::Node* getStatusMark(int slot) const { return slot >= 0 && slot < 4 ? m_statusMarks[slot].mark.get() : nullptr; }
    CCQ7SpriteACT* getStatusNumber(int slot) const {
        return slot >= 0 && slot < 4 ? m_statusMarks[slot].number.get() : nullptr;
    }
    int getStatusTurns(int slot) const { return slot >= 0 && slot < 4 ? m_statusMarks[slot].turns : 0; }
    /// The anchors where the block stands now (read at creation, they follow a moved block).
    Anchors getAnchors() const;
    /// The multiplier effect (child 1003), or null.
    CCQ7SpriteACT* GetMultipleEffect() const;
    /// The start effect the next multiplier change plays (-1 while a toll-raising telegram waits).
    int getPendingMultipleEffect() const { return m_nPendingMultipleEffect; }
    int getOwnerColor() const { return m_nOwnerColor; }
    int getLandmarkNumber() const { return m_nLandmarkNumber; }

    int getBlockIndex() const { return m_nBlockIndex; }
    /// The block's depths on the board: lower, upper and structure depth, and the depth base that tokens, the
    /// parade car and effects add to.
    void setDepths(int lower, int upper, int structure, int base) {
        m_nLowerDepth = lower;
        m_nUpperDepth = upper;
        m_nStructDepth = structure;
        m_nDepthBase = base;
    }
    int getLowerDepth() const { return m_nLowerDepth; }
    int getUpperDepth() const { return m_nUpperDepth; }
    int getStructDepth() const { return m_nStructDepth; }
    int getDepthBase() const { return m_nDepthBase; }
    /// State 0: builds the block, lifts it by 150 and goes to idle.
    virtual void BLOCK_INIT(int delayMs, CMessengerObject* sender);
    /// Board position of the block plus the origin of its "activity_Idle" activity.
    void getPositionByBlock(float* x, float* y) const;
    gfx::Vec2 getBlockOriginByBoard() const;
    /// The block's centre inside the block: the "Character" effect's origin on corners (or when asked), else
    /// the centre of the tile (of the "activity_Idle" rectangle while the tile has no size).
    gfx::Vec2 getBlockCenterByBlock(bool corner) const;
    /// The same centre in board coordinates.
    virtual gfx::Vec2 getBlockCenterByBoard(bool corner) const;
    /// The index is a multiple of the blocks per side.
    bool isCornerIndex() const;
    /// Fades the structure parts chosen by the mask (0x1 land, 0x2 villa, 0x4 building, 0x8 hotel, 0x10 landmark,
    /// 0x40 festival mark, 0x400 the raised-effect and status nodes) over `duration`; the last call is kept.
    /// The label (0x100, 0x200) and token (0x20) bits wait for those nodes.
    virtual void changeStructOpacity(int mask, float duration, int opacity);
    int getLastOpacityMask() const { return m_nLastOpacityMask; }
    int getLastOpacity() const { return m_nLastOpacity; }
    /// The toll multiplier last shown, and whether it shows (above 1).
    virtual double getTollMultiple() const { return m_dLastMultiple; }
    virtual bool getMultipleFlag() const { return m_dLastMultiple > 1.0; }
    /// The landmark's night look (theme park).
    virtual void BLOCK_LANDMARK_NIGHTOPEN(int delayMs, CMessengerObject* sender);
    /// Plays the block's tap mark ("BlockSelect" / "Base") on the board.
    virtual void clickEffect();
    /// Answers a tap for the block's state (the tutorial takes every tap while its layer runs).
    virtual void clickBlock();
    /// Touch: a touch that starts inside the polygon is also the board's (drag); a release inside taps.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    /// The collision quadrilateral in world coordinates (normally read from the block's scene).
    void setTouchPolygon(const float* xs, const float* ys);
    /// The sale price of the block's structures with the owner's abilities (zeros when the owner has left).
    long long getBlockRealSellPrice() const;
    /// Sends the story magic build of this block (landmark only over a hotel).
    void BLOCK_MAGIC_BUILD(int delayMs, CMessengerObject* sender);
    /// The block's ownership and structure record.
    const stSTRUCT_INFO& getStructInfo() const { return m_stStructInfo; }
    void setStructInfo(const stSTRUCT_INFO& record) { m_stStructInfo = record; }

    /// A skill event's UI layer (its name + "_%d" of the side + 1) of its file at the block origin (sub-kind 0),
    /// centre (1) or token stand point (other); a copy of the record travels when delayed.
    virtual void BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params);
    /// The alarm balloon of a kind over the block for `ms` milliseconds (nothing for a kind without text).
    virtual void BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarm, int ms);
    /// Puts a balloon at the block's centre.
    virtual void SetAlarmPosition(gfx::Node* balloon);
    /// The resort sprite of a kind (0 start, 1 keep, 2 end) in a colour for a resort kind 1..3: the recoloured
    /// one, else the colour's own file "spr/GameStructResort%d.q7spr".
    virtual CCQ7SpriteACT* getResortSpr(int kind, int colour, int resortKind, int scene);

    // --- the game's flow ---
    /// Rebuilds the block from its structure state (refresh).
    virtual void RefreshBlock();
    /// Back to idle (state 1).
    virtual void BLOCK_IDLE(int delayMs, CMessengerObject* sender);
    /// One more loss ends the game: the tile pulses five times (kind 0 red with arrow, laser and red block, 1 and others yellow, 2 green).
    virtual void BLOCK_GAMEOVER_WARNING(int delayMs, CMessengerObject* sender, int kind);
    /// The shadow item's start ("cloak_1" and "2nin_1") over the block.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int delayMs, CMessengerObject* sender, int seat,
                                                              int value);
    /// The shadow item's end ("cloak_2" and "2nin_2") over the block.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int delayMs, CMessengerObject* sender, int seat,
                                                            int value);

    /// Not selectable during a choice (state 15).
    virtual void BLOCK_DONT_TOUCH_ME(int delayMs, CMessengerObject* sender);
    /// Story magic build choice (state 16).
    virtual void BLOCK_SELECT_MAGIC_BUILD(int delayMs, CMessengerObject* sender);
    /// Story forced takeover choice (state 17).
    virtual void BLOCK_SELECT_FORCE_TAKEOVER(int delayMs, CMessengerObject* sender);

    // --- the theme boards and the story stages ---
    /// The rule-change board's block-up choice (state 23).
    virtual void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int delayMs, CMessengerObject* sender);
    /// The rule-change board's build-up choice (state 24).
    virtual void BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int delayMs, CMessengerObject* sender);
    /// The rule-change board's special structure (sheet index, animation kind) at tag lower depth + 10.
    virtual void BLOCK_BUILD_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind);
    virtual void BLOCK_DESTROY_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind);
    /// The boss board's carrot (kind 4 keep, 5 old colour's end then start and keep, 0 change, else idle).
    virtual void BLOCK_BUILD_CARROT(int delayMs, CMessengerObject* sender, int kind, int colour, int previousColour);
    /// Story special stage: a bomb on the block, beside its centre.
    virtual void BLOCK_CREATE_BOMB(int delayMs, CMessengerObject* sender);
    /// The bomb on the block leaves.
    virtual void BLOCK_BOMB_IS_GOT(int delayMs, CMessengerObject* sender);
    /// Stores the special flag and multiple, the toll-raised banner; the next change plays the bomb start.
    virtual void BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int delayMs, CMessengerObject* sender, int flag, int multiple);
    /// The toll-raised banner; the next multiplier change plays the festival start.
    virtual void BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(int delayMs, CMessengerObject* sender);
    /// Story city exchange of a server seat, own city (state 18).
    virtual void BLOCK_SELECT_EXCHANGECITY(int delayMs, CMessengerObject* sender, int serverSeat);
    /// Story festival throw choice (state 20).
    virtual void BLOCK_THROW_FESTIVAL(int delayMs, CMessengerObject* sender);
    /// The aim over the block, removed after 3 s.
    virtual void BLOCK_TAKE_AIM(int delayMs, CMessengerObject* sender);
    /// A bomb exploding on the block.
    virtual void BLOCK_THROW_BOMB(int delayMs, CMessengerObject* sender, int serverSeat);



    /// The block is owned by the server seat or, in a team game, by its team mate.
    bool isPumProperty_IncludeTeam(int serverSeat) const;

    // --- block changes, festivals and monopolies ---
    /// Free build choice (state 4).
    virtual void BLOCK_SELECT_FREE_BUILD(int delayMs, CMessengerObject* sender);
    /// Festival site choice (state 2).
    virtual void BLOCK_SELECT_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// The automatic-build item effect at the block's origin.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(int delayMs, CMessengerObject* sender);
    /// The toll-multiplier decrease ("contract_1").
    virtual void BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(int delayMs, CMessengerObject* sender);
    /// The toll-multiplier growth ("contract_2").
    virtual void BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(int delayMs, CMessengerObject* sender);
    /// Removes the festival mark.
    virtual void BLOCK_DELETE_ALL_FESTIVAL(int delayMs, CMessengerObject* sender);
    /// The festival mark ("Festival" chain) at upper depth + 4.
    virtual void BLOCK_OPEN_FESTIVAL(int delayMs, CMessengerObject* sender);
    /// The festival mark of both ("BigFestival").
    virtual void BLOCK_OPEN_BIGFESTIVAL(int delayMs, CMessengerObject* sender);
    /// The olympic mark ("Olympic", user data 9999).
    virtual void BLOCK_OPEN_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// Removes the mark; a block still festive without olympic level reopens the festival mark 200 ms later.
    virtual void BLOCK_DELETE_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// Ends the festival corner's effect.
    virtual void BLOCK_DELETE_EFFECT_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// The "Worldcup" banner.
    virtual void BLOCK_EFFECT_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// The festival corner's arrival.
    virtual void BLOCK_EFFECT_OLYMPIC_BLOCK(int delayMs, CMessengerObject* sender);
    /// The festival corner's leaving (or its end when nothing shows).
    virtual void BLOCK_EFFECT_END_OLYMPIC(int delayMs, CMessengerObject* sender);
    /// The festival banner; the next multiplier change plays the festival start.
    virtual void BLOCK_EFFECT_FESTIVAL(int delayMs, CMessengerObject* sender);
    /// Fireworks over the block.
    virtual void BLOCK_EFFECT_BLOCK_FIREWORKS(int delayMs, CMessengerObject* sender);
    /// The next multiplier change plays the monopoly start (held while the telegram waits).
    virtual void BLOCK_MONOPOLY(int delayMs, CMessengerObject* sender);
    /// The colour-monopoly banner.
    virtual void BLOCK_MONOPOLY_TEXT(int delayMs, CMessengerObject* sender);
    /// The toll-raised banner; the next multiplier change plays the festival start.
    virtual void BLOCK_EFFECT_TOLLS_UP(int delayMs, CMessengerObject* sender);
    /// The festival firework over the block.
    virtual void BLOCK_EFFECT_TOLLS_FIREWORK(int delayMs, CMessengerObject* sender);
    // --- structures (kind 1 animated, 2 UFO, 3 slow release, 4 silent) ---
    /// Land, or a resort of the resort kind on tour and beach blocks, in the colour.
    virtual void BLOCK_DESTROY_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind);
    virtual void BLOCK_BUILD_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind);
    virtual void BLOCK_BUILD_VILLA(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_BUILD_BUILDING(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_BUILD_HOTEL(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_BUILD_LANDMARK(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_DESTROY_VILLA(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_DESTROY_BUILDING(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_DESTROY_HOTEL(int delayMs, CMessengerObject* sender, int colour, int kind);
    virtual void BLOCK_DESTROY_LANDMARK(int delayMs, CMessengerObject* sender, int colour, int kind);
    /// Rebuilds the structures silently from the structure state.
    void BLOCK_REFRESH(int delayMs, CMessengerObject* sender);
    using CStateMachine::refresh;
    void refresh();
    /// Creates (start then keep sprite, or the keep sprite alone for kind 4) or removes a structure node on the
    /// board with its tag as z-order.
    virtual void manageStruct(const char* name, int tag, int index, bool create, int kind, int colour);
    /// Drops this block's pending build telegrams.
    void BlockBuildActionClear();
    /// Recolours every structure to its keep sprite in the colour (take-over, city swap).
    void changeStructColor(int colour);
    /// The landmark's night look, then the landmark rebuilt silently.
    void changeNightOpenLandMark();
    /// Recolours the sprite's "tcv" track, or the first keyframes of its "base" layers.
    void setLandMarkColor(CCQ7SpriteACT* sprite, int colour);
    /// A resort sprite (kind 0 start, 1 keep looping, 2 end) of "spr/GameStructResort.q7spr" recoloured through
    /// its "tcv" track; null when that track cannot be coloured. Scene number = side + 1 unless given (> 0).
    CCQ7SpriteACT* getResortSprTCV(int kind, int colour, int resortKind, int scene);
    /// The boss board's carrot sprite (kind 0 start, 1 keep looping, 2 end), playing.
    CCQ7SpriteACT* getCarrotSpr(int kind, int colour, int scene);
    /// The sheet index of a structure kind: land colour x 2, villa/building/hotel colour x 6 built and x 3
    /// destroyed, landmark the landmark number - 1.
    static int structSheetIndex(int propertyKind, int colour, bool build, int landmarkNumber);
    int getResortKind() const { return m_nResortKind; }
    /// Drops the pending build telegrams.
    virtual void ClearBuildAnimations();
    /// 1 when a toll-raising value of the new record rose (festival, olympic level, monopoly, structures, factors), else -1.
    virtual int checkTollUpEffectType(const stSTRUCT_INFO& record) const;

    // --- money, takeovers and chance cards ---
    /// The toll pop-up and money of a payer (client seat); the toll-discount ability banner at 1450 ms when the amount differs from the toll.
    virtual void BLOCK_EFFECT_TOLLS(int delayMs, CMessengerObject* sender, int seat, long long amount);
    /// The "ChanceIcon" start effect of an icon (its scene moved by the icon) over the block, replacing the one
    /// shown; a negative icon only removes it.
    virtual void BLOCK_EFFECT_CHANCECARD_ICON(int delayMs, CMessengerObject* sender, int icon);
    /// The owner colour of a takeover or city swap.
    virtual void BLOCK_UPDATE_STRUCT_COLOR(int delayMs, CMessengerObject* sender, int colour);
    /// The boss board's seal tower document and its stamps (kind 4 silent).
    virtual void BLOCK_BUILD_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour);
    /// Removes the boss board's tower.
    virtual void BLOCK_DESTROY_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour);
    /// The recommendation marker on a block a kept card can attack (board child 10001; the value is not read).
    virtual void BLOCK_ATTACK_RECOM(int delayMs, CMessengerObject* sender, int attacker);
    /// Chance-card choices: store the card user and card in the class-wide values; states 5, 7 and 6.
    virtual void BLOCK_SELECT_CHANCECARD_ATTACK(int delayMs, CMessengerObject* sender, int serverSeat, int card);
    virtual void BLOCK_SELECT_CHANCECARD_CHANGECITY(int delayMs, CMessengerObject* sender, int serverSeat, int card);
    virtual void BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int delayMs, CMessengerObject* sender, int serverSeat,
                                                      int card);
    /// The earthquake effect of the block's side.
    virtual void BLOCK_EARTHQUAKE_BOUNCE(int delayMs, CMessengerObject* sender);
    /// The map event's item of the block's reward (its picture + "_idle" of "spr/map_event.q7spr") at the centre;
    /// nothing on a block without a reward (the flag is not read).
    virtual void BLOCK_EFFECT_MAPEVENT_ITEM(int delayMs, CMessengerObject* sender, int serial, bool animate);
    /// The item's "_end" scene replaces its idle effect.
    virtual void BLOCK_EFFECT_MAPEVENT_GET_ITEM(int delayMs, CMessengerObject* sender);
    /// After 1.5 s the looping easy-mode mark (corner, or the side's variant) at the block origin, raised by 10
    /// (board child 5044).
    virtual void BLOCK_EASY_RECOM(int delayMs, CMessengerObject* sender);

    // --- travel, holes and bubbles ---
    /// The world-tour corner: the player's tour mark is cleared and the leaving plays.
    virtual void BLOCK_EFFECT_START_TOUR(int delayMs, CMessengerObject* sender, int seat);
    /// Clears the tour mark of a player (of all for a value outside 0..3), then the idle check.
    virtual void BLOCK_DELETE_EFFECT_START_TOUR(int delayMs, CMessengerObject* sender, int seat);
    /// The black hole (start, then its loop) at the token stand point, with its banner.
    virtual void BLOCK_ACTIVE_BLACK_HOLE(int delayMs, CMessengerObject* sender);
    /// The white hole, as the black one.
    virtual void BLOCK_ACTIVE_WHITE_HOLE(int delayMs, CMessengerObject* sender);
    /// The black hole's end replaces it.
    virtual void BLOCK_DEACTIVE_BLACK_HOLE(int delayMs, CMessengerObject* sender);
    /// The white hole's end replaces it.
    virtual void BLOCK_DEACTIVE_WHITE_HOLE(int delayMs, CMessengerObject* sender);
    /// The stun bubble: start then idle loop; 0 plays its end in its place.
    virtual void BLOCK_EFFECT_STUNBUBBLE_TRAP(int delayMs, CMessengerObject* sender, int trapState);
    /// The rule-change board's remote-build effect.
    virtual void BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(int delayMs, CMessengerObject* sender);
    /// The raise 300 ms later, the board's focus on the block (at 300 ms, 0.5 s) and its default focus at 1300 ms.
    virtual void BLOCK_RAISE_PRECEDENCE_EFFECT(int delayMs, CMessengerObject* sender);
    /// Lowers a raised block: end effect, return, z-order, neighbours' fade and the controller's answer at the land-down time.
    virtual void BLOCK_RAISE_RELEASE(int delayMs, CMessengerObject* sender);
    /// The block is raised on the rule-change board.
    bool isRaiseBlock() const { return m_bRaised; }
    void setRaiseBlock(bool raised) { m_bRaised = raised; }

    /// The block is owned by the player of a client seat (0..3).
    bool isPNumProperty(int seat) const;
    /// The block is owned by the server seat.
    bool isSrvPNumProperty(int serverSeat) const;
    /// The block is owned by an opponent of the server seat.
    bool isPNumProperty_Enemy(int serverSeat) const;
    /// The block's tower (top) is owned by the server seat or, in a team game, by its team mate.
    bool isPNumPropertyTower_IncludeTeam(int serverSeat) const;
    /// A corner block: the start corner or one of the three special corners of the board record.
    bool isEdgeBlock() const;
    /// The block's construction price of a structure kind from the board definition (0 without one).
    int64_t getDefaultStructPrice(int kind) const;
    /// The construction price less the seat's discount (ability 4, per mille).
    int64_t getRealStructPrice(int kind, int seat) const;
    /// The toll of the block as it stands.
    long long getBlockRealTollPrice() const;
    /// Takes the structure record the controller sent.
    virtual void setOwnerStructInfo(const stSTRUCT_INFO& record) { m_stStructInfo = record; }

    /// The monopoly mark the block shows and its multiple.
    bool getMonopoly() const { return m_bMonopoly; }
    void setMonopoly(bool on, int multiple) {
        m_bMonopoly = on;
        m_nMonopolyMulti = multiple;
    }
    int getMonopolyMulti() const { return m_nMonopolyMulti; }
    /// The festival (olympic) mark the block shows.
    bool getOlympic() const { return m_bOlympic; }
    void setOlympic(bool on) { m_bOlympic = on; }
    /// The hole on the block: 0 none, 1 black, 2 white.
    char GetBlackHoleValue() const { return m_cBlackHole; }
    void SetBlackHoleValue(char value) { m_cBlackHole = value; }
    /// The block's map-event rewards.
    const sMapEventInfo& getMapEventInfo() const { return m_mapEventInfo; }
    void setMapEventInfo(const sMapEventInfo& info) { m_mapEventInfo = info; }

    // --- effects of the special corners, tolls and themes (posted when delayed) ---
    /// The world-tour corner: the player's (0..3) tour mark is set and the arrival plays.
    virtual void BLOCK_EFFECT_TOUR(int delayMs, CMessengerObject* sender, int player);
    /// The world-tour corner's idle check.
    virtual void BLOCK_EFFECT_IDLE_TOUR(int delayMs, CMessengerObject* sender);
    /// The festival corner's idle check.
    virtual void BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK(int delayMs, CMessengerObject* sender);
    /// The island corner's arrival.
    virtual void BLOCK_EFFECT_ISLAND(int delayMs, CMessengerObject* sender);
    /// The island corner's leaving, then its idle check.
    virtual void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CMessengerObject* sender);
    /// The island corner's idle check.
    virtual void BLOCK_EFFECT_IDLE_ISLAND(int delayMs, CMessengerObject* sender);
    /// The salary pop-up over the block, raised by the seat's token height; then the gain-money panel.
    virtual void BLOCK_EFFECT_SALARY(int delayMs, CMessengerObject* sender, long long amount, int player);
    /// The reach marker ("BlockSelect" / "Point") on or off.
    virtual void BLOCK_EFFECT_ODD_EVEN(int delayMs, CMessengerObject* sender, bool on);
    /// Removes the block's alarm balloon.
    virtual void BLOCK_DELETE_ALARM(int delayMs, CMessengerObject* sender);
    /// The looping recommendation marker of a kind at the centre (board child 5043; the flag is not read).
    virtual void BLOCK_RECOM(int delayMs, CMessengerObject* sender, int kind, bool flag);
    /// The looping multiplier effect of the multiplier's row (child 1003) and the pending start effect (child 1002, 1 and 4 festival, 2 monopoly, 5 bomb); the pending effect is used up.
    virtual void BLOCK_MULTIPLE_EFFECT(int delayMs, CMessengerObject* sender, int pending, int multiple);
    /// The reach marker of other choices on or off.
    virtual void BLOCK_ACTIVE_EFFECT(int delayMs, CMessengerObject* sender, bool on);
    /// The toll box with the home skill ("Chance_2") of a skill on a purchasable block without landmark.
    virtual void BLOCK_HOMESKILL_EFFECT(int delayMs, CMessengerObject* sender, int skill);
    /// Raises the block (forced), its raise sprites, the neighbours' fade and the controller's answer after the rise.
    virtual void BLOCK_RAISE_EFFECT(int delayMs, CMessengerObject* sender);
    /// The rule-change board's special-block effect.
    virtual void BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender);
    /// The new special-block look, then the tile's "_after" scene.
    virtual void BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(int delayMs, CMessengerObject* sender);
    /// The new start-block look.
    virtual void BLOCK_KITBROOK_START_BLOCK_NEWFEATURE(int delayMs, CMessengerObject* sender);
    /// The firecracker effect.
    virtual void BLOCK_KITBROOK_HERMES_EFFECT(int delayMs, CMessengerObject* sender);
    /// The map event's coin line of an amount ("Coinline_%d" of the side + 1) at the map-event anchor.
    virtual void BLOCK_EFFECT_MAPEVENT_LINEITEM(int delayMs, CMessengerObject* sender, int amount);
    /// Starts the stop effect on a built block whose owner has the stop skill (709); removes it otherwise.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(int delayMs, CMessengerObject* sender);
    /// The stop effect's start and its paused loop at the token stand point.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(int delayMs, CMessengerObject* sender);
    /// The stop effect's end replaces it.
    virtual void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END(int delayMs, CMessengerObject* sender);
    // --- special corners (11 island, 12 festival, 13 world tour), festival marks, multiplier effect ---
    /// Sets the special flag and tag when the block is one of the board record's three special corners.
    void initSpecialBlock();
    bool isSpecialBlock() const { return m_bSpecialBlock; }
    /// 11 island, 12 festival corner, 13 world tour; 0 on other blocks.
    int GetSpecialBlockTag() const { return m_nSpecialTag; }
    /// The corner's front sprite, else its back sprite (null when neither is shown).
    CCQ7SpriteACT* GetSpecialBlockEffect() const;
    /// The state of the shown sprite (0 arrival, 1 occupied, 2 leaving, 3 idle), -1 when none.
    int GetSpecialBlockEffectState() const;
    void ClearSpecialBlockEffect();
    /// A fresh front or back sprite of a state at the corner's anchor; null without a tag or outside 0..3.
    CCQ7SpriteACT* GetNewSpecialBlockEffect(int state, bool front);
    /// Shows a state; with `chain` the leaving (and the arrival, except on the festival corner) runs the idle
    /// check when it ends. False when nothing could be shown.
    bool SetSpecialBlockEffect(int state, bool chain);
    void SetSpecialBlockEffectEnd();
    /// Every frame on special corners: an occupied island or world tour nobody stands on any more ends.
    void checkSpecialBlock();
    /// Occupied while a token stands on the corner (with its tour mark on the world tour), else idle.
    void checkSpecialBlockIdle();
    bool getTourMark(int player) const { return player >= 0 && player < 4 && m_bTourMark[player]; }
    /// The festival mark node on the board (upper depth + 4), or null.
    gfx::Node* getFestivalMark() const;

    /// The alarm balloon of a kind at the block ("OlympicInit" anchor), or null when the kind shows nothing.
    gfx::Node* alarmMessage(int kind);
    /// Token height of the last toll's payer.
    float getPayerTokenHeight() const { return m_fPayerTokenHeight; }

    // --- what tokens and the parade car use ---
    /// The token stand point, raised by client option 79 while the block is raised (the corner centre before
    /// the anchors are read).
    virtual gfx::Vec2 getBlockPositionByPlayer() const;
    /// Bounces the tile, labels and parts (action tag 104) when a token lands.
    virtual void blockBounce();
    /// Story special stage: dims (true) or restores the bomb standing on the block.
    virtual void UpdateBombOpacity(bool covered);
    /// The action (or a copy) on the front parts, the back parts, or both (chained sprites too).
    virtual void blockRunAction(gfx::FiniteTimeAction* action, bool copy);
    virtual void blockFrontAction(gfx::FiniteTimeAction* action, bool copy);
    virtual void blockBackAction(gfx::FiniteTimeAction* action, bool copy);
    /// Small local moves of 0.055 s up and down, on every part.
    gfx::FiniteTimeAction* blockEarthquakeAction();
    void blockEarthquake();
    /// The story bomb lying on the block, or null.
    CObjectBomb* getBomb() const;
    /// Theme park: the gate block the block's rail leads to, -1 none.
    int getGateTarget() const { return m_nGateTarget; }
    void setGateTarget(int block) { m_nGateTarget = block; }

protected:
    CObjectBlock() = default;
    int m_nGateTarget = -1;  ///< theme park: block the rail leads to
    /// Posts a telegram of this block to itself.
    void postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId);
    /// The delayed post of the block's telegram `Id`: false when the operation acts now (delay below 1); else a
    /// record holding `args` is posted to this block and true is answered (the record is that of the telegram's
    /// line in CObjectBlockTelegrams.h).
    template <int Id, class... A>
    bool delayedPost(int delayMs, CMessengerObject* sender, const A&... args);
    /// The class-wide values of a choice: the card user, the card, the own user number; not answered yet.
    static void storeChoice(int serverSeat, int card);
    /// Enters a selection state of a setter.
    void enterSelection(int delayMs, CMessengerObject* sender, int state, int messageId);
    /// Toll text and multiplier of the tenth frame.
    void refreshLabels();
    /// The class-wide answer of a picked target: answered, the owner and this block.
    void answerTarget();
    /// The own city of a city swap: every block becomes pickable (`targetState`) or not (15).
    void pickOwnCity(int targetState, int advisorKind);
    /// The attack or swap answer of a picked target (states 5 and 8), sent to the game server.
    void sendAttackAnswer();
    /// The city of a transfer card is picked (state 6): the owner's enemies' HUDs become the choice.
    void pickTransferCity();
    /// The move and block choices of the later maps (states 23..29), answered to the controller.
    void answerMoveChoice(int state);
    /// The must-sell marker ("Select" or "SelectComplete") over the block, and the choice's toggle.
    void showMustSellMarker();
    void removeMustSellMarker();
    void toggleMustSell();

    int m_nMapKind = 0;               ///< room map kind
    int m_nSideBlockNum = 0;          ///< blocks per side
    int m_nSide = 0;                  ///< index / blocks per side
    int m_nOwnerColor = 0;            ///< colour of the last built structure
    int m_nUpCount = 0;               ///< blockUp calls since the last blockPosOrigin
    int m_nFrameCount = 0;            ///< Execute calls, 0..10000
    long long m_llLastToll = 0;       ///< toll on the money label
    double m_dLastMultiple = 0.0;     ///< multiplier on its label
    int m_nPendingMultipleEffect = 0; ///< start effect of the next multiplier change (-1 held)
    std::string m_strMoneyText;       ///< money label text
    std::string m_strMultipleText;    ///< multiplier label text
    bool m_bTouchPossibleMark = false;///< the touch-possible mark shows
    bool m_bMustSellSelected = false; ///< picked in the must-sell choice
    bool m_bMustSellMarker = false;   ///< the must-sell marker shows
    bool m_bTouchStartedInside = false;
    gfx::Node* m_pMustSellMarker = nullptr;  ///< board child while state 14 shows it
    bool m_bZOrderRaised = false;     ///< the block's z-order is structure depth + 2
    bool m_bActivityAfter = false;    ///< the tile shows the row's "_after" scene
    gfx::Vec2 m_basePosition;         ///< resting position
    int m_nResortKind = 0;            ///< resort variant on tour and beach blocks
    int m_nLandmarkNumber = 0;        ///< from the client block row

    /// Every tenth frame: the four status marks.
    void refreshStatusMarks();
    void refreshStatusMark(int slot, int turns);
    /// Calls `fn(node, target)` for every part that moves with the block (tile, labels, structures, marks).
    template <class Fn>
    void forEachPart(Fn fn);
    void removeOwnerFrame(bool animated);
    /// The own player's total sale value, as the board counts it.
    virtual long long myTotalSellPrice() const;
    /// Villa, building or hotel taken by the UFO: rises and shrinks, gone after 2 s.
    void ufoDestroy(int tag);
    /// The boss-raid room info says the towers count stamps (its byte 39 negative, or its short at 36 and bytes 38
    /// and 39 all zero); false without the record.
    virtual bool isTowerPhaseOver() const;
    /// The boss-raid room info lets tokens on a tower fade while a stamp lands (its byte 9 is 0); false without it.
    virtual bool isTowerFadeAllowed() const;
    /// The stamp count of the block's boss tower data (0 without).
    int getTowerStampMax() const;
    /// The seal tower's z-order: upper depth + 9 on top blocks, lower depth + 9 on bottom blocks, else 0.
    int towerZOrder() const;

    Anchors m_anchors;
    bool m_bAnchorsRead = false;                 ///< initBlockObjPosition ran
    gfx::Vec2 m_anchorBase;                      ///< the block's base when the anchors were read
    gfx::RefPtr<CCQ7SpriteACT> m_pTile;          ///< "activity_Idle" in the row's scene, child z 1
    gfx::Rect m_tileRect;                        ///< the tile's bounds in the scene
    std::string m_strTileScene;                  ///< the row's scene name
    std::string m_strMoneyStyle;                 ///< string-table style of the money label
    std::string m_strMultipleStyle;              ///< and of the multiplier label
    gfx::RefPtr<CCQ7FontEx> m_pMoneyLabel;       ///< toll text, child z 1
    gfx::RefPtr<CCQ7FontEx> m_pMultipleLabel;    ///< "X%d", child z 1
    gfx::RefPtr<gfx::Node> m_pOwnerFrame;        ///< "Select" frame in the owner's colour while raised
    StatusMark m_statusMarks[4];

    int m_nBaseZOrder = 0;            ///< z-order the block was added with
    int m_nBlockIndex = -1;           ///< block index
    int m_nLowerDepth = 0;            ///< depth of the block's lower parts
    int m_nUpperDepth = 0;            ///< depth of its upper parts
    int m_nStructDepth = 0;           ///< depth of its structures
    int m_nDepthBase = 0;             ///< what tokens and effects on it add to
    int m_nLastOpacityMask = 0;       ///< last structure fade: parts
    int m_nLastOpacity = -1;          ///< and opacity
    stSTRUCT_INFO m_stStructInfo{};   ///< ownership and structures
    bool m_bMonopoly = false;         ///< monopoly mark shown
    int m_nMonopolyMulti = 0;         ///< its multiple
    bool m_bOlympic = false;          ///< festival mark shown
    bool m_bRaised = false;           ///< raised on the rule-change board
    char m_cBlackHole = 0;            ///< 0 none, 1 black hole, 2 white hole
    sMapEventInfo m_mapEventInfo{};   ///< map-event rewards of the block
    bool m_bSpecialBlock = false;     ///< one of the three special corners
    int m_nSpecialTag = 0;            ///< 11, 12 or 13 on special corners
    bool m_bTourMark[4] = {};         ///< world tour: players who arrived by the corner
    /// Replaces the festival mark with the effect chain of a group (user data set on the olympic one).
    void openFestivalMark(const char* group, bool olympic);
    void removeFestivalMark();
    /// The festival banner; on a story special stage the block's mark becomes the big festival (or opens).
    void festivalTextNow();
    /// The immediate forms of the effect operations.
    void multipleEffectNow(int pending, int multiple);
    void tourEffectNow(int messageId, int player);
    float m_fPayerTokenHeight = 0.0f; ///< token height of the last toll's payer
    void alarmNow(int kind, int ms);
    void deleteAlarmNow();
    void salaryNow(long long amount, int seat);
    void tollsNow(int payer, long long amount);
    void gameOverWarningNow(int kind);
    /// A self-removing text popup (or UI layer) of a file over the block's centre, raised, at board z 2097.
    void textBanner(const char* file, const char* scene, float raise, bool uiLayer);
    /// A self-removing sprite on the board.
    void effectSprite(const char* file, const std::string& scene, gfx::Vec2 at, int z);
    std::vector<gfx::Node*> frontParts() const;
    std::vector<gfx::Node*> backParts() const;
    /// A playing sprite of a file on the board (replacing the node of `tag` when given), self-removing or not.
    CCQ7SpriteACT* boardEffect(const char* file, const std::string& scene, gfx::Vec2 at, int z, int tag,
                               bool selfRemoving);
    /// `first` followed by the looping `loop` (paused at its end when asked).
    CCQ7SpriteACT* boardEffectPair(const char* file, const std::string& first, const std::string& loop, gfx::Vec2 at,
                                   int z, int tag, bool paused);
    /// The immediate form of the argument-less effect operations.
    void effectNow(int messageId);
    void shadowEffectNow(bool start);
    void stunBubbleNow(int trapState);
    void reachMarkerNow(bool on);
    /// The ring neighbours fade out now and back in after `inDelayMs`.
    void fadeNeighbours(float outSeconds, float inSeconds, int inDelayMs);
    void raiseNow();
    void raiseReleaseNow();
    void createBombNow();
    /// Counts the tokens standing on the corner (with their tour mark on the world tour; other marks cleared).
    int countTokensOnCorner();

public:
    // --- block effects: names, layer actions, markers, map events, skill events ---
    /// The string-table key of the block's name (its region record; empty without one), and its text.
    std::string getBlockNameKey() const;
    std::string getBlockName() const;
    /// Copies of the action on the nodes `blockOpacityAction` fades (a fade back to full opacity).
    virtual void LayerOpacityNormal(gfx::FiniteTimeAction* action);
    /// The nodes `blockTint` tints take the colour, then run copies of the action.
    virtual void LayerTint(gfx::FiniteTimeAction* action, int red, int green, int blue);
    /// The nodes the fades and tints run on (null entries left out).
    std::vector<gfx::Node*> opacityNodes() const;
    std::vector<gfx::Node*> tintNodes() const;
    /// The map-event item's scene shown (without "_idle"), empty when none.
    const std::string& getMapEventScene() const { return m_strMapEventScene; }

protected:
    /// The toll box of a kind; the home skill's layer is the scene given.
    void showTollBox(int kind, int skill, const char* chanceScene);
    void homeSkillEffectNow(int skill);
    void skillEventNow(const stSKILLEVENT_PARAMS& params);
    void chanceCardIconNow(int icon);
    /// A looping marker of "spr/Block_Recom.q7spr" at the centre under a board tag.
    void recomMarkNow(const std::string& scene, int tag);
    void recomNow(int kind);
    void attackRecomNow();
    void easyRecomNow();
    void mapEventItemNow(int serial);
    void mapEventGetItemNow();
    void mapEventLineItemNow(int amount);
    void stopCheckNow();
    std::string m_strMapEventScene;  ///< the map-event item's picture
};
