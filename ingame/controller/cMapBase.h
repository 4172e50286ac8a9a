// @file The in-game controller of one running game: the packet table, the telegram entry and the answers to the server.
#pragma once

#include <functional>
#include <map>

#include "data/GlobalClientRecords.h"
#include "ingame/controller/CStateMachine.h"
#include "rules/stSTRUCT_INFO.h"

class CCQ7ResizablePopupEx;

/// The game packet handlers, in slot order: id order of the game packets, then the story packets.
#define ORVITH_MAPBASE_GAME_HANDLERS(X)                                                                        \
    X(OnSC_INGAME_REFRESH) X(OnSC_GAME_NOTIFY) X(OnSC_SEND_GAME_INFO) X(OnSC_ASK_PING_CHECK_RESULT)             \
    X(OnSC_TURN_STATE) X(OnSC_DECISION_PLAY_TURN) X(OnSC_DECIDED_PLAY_TURN) X(OnSC_TURN_CHANGED)                 \
    X(OnSC_DO_TO_THROW_DICE) X(OnSC_DONE_THROW_DICE) X(OnSC_MOVE_PLAYER) X(OnSC_MOVE_PLAYER_GATE)               \
    X(OnSC_FORCE_MOVE_PLAYER) X(OnSC_FORCE_MOVE_SELECT_PLAYER) X(OnSC_DONE_PASS_MONEY) X(OnSC_CHANGE_STRUCT_FREE) \
    X(OnSC_CHANGE_STRUCT_ASK) X(OnSC_CHANGE_STRUCT) X(OnSC_RGN_CHANGED) X(OnSC_ISLAND_CHARGE_CHOOSE)             \
    X(OnSC_ISLAND_CHARGE_PAY) X(OnSC_SPACE_TRAVEL_CHOOSE) X(OnSC_SPACE_TRAVEL) X(OnSC_BLACKHOLE_CHOOSE)          \
    X(OnSC_BLACKHOLE_CREATE) X(OnSC_MUST_SELL_FOR_TOLL) X(OnSC_SELL_FOR_TOLL) X(OnSC_TAKE_OVER_DECIDE)           \
    X(OnSC_TAKE_OVER) X(OnSC_TAX) X(OnSC_BANKRUPTCY) X(OnSC_MONOPOLY) X(OnSC_CREATE_OLYMPIC_CHOOSE)              \
    X(OnSC_CREATE_OLYMPIC) X(OnSC_DELETE_OLYMPIC) X(OnSC_PLAY_MONEY_STATE) X(OnSC_USER_MONEY_STATE)              \
    X(OnSC_AUTOPLAY) X(OnSC_CHANCE_CARD_OPEN) X(OnSC_CHANCE_CARD_GET) X(OnSC_KEEP_CHANCE_CARD_USE_CHOOSE)        \
    X(OnSC_KEEP_CHANCE_CARD_USE) X(OnSC_ATTACK_CHOOSE) X(OnSC_FORCE_SELL) X(OnSC_EARTHQUAKE) X(OnSC_CHANGECITY)  \
    X(OnSC_TRANSFERCITY) X(OnSC_BLACKOUT) X(OnSC_DISEASE) X(OnSC_TSUNAMI_WIDE) X(OnSC_DISEASE_WIDE)              \
    X(OnSC_SEND_GK_STATE) X(OnSC_CREATE_FESTIVAL) X(OnSC_USE_DICE_FUNC) X(OnSC_BETTING_MACAU_SELECT)             \
    X(OnSC_BETTING_MACAU) X(OnSC_BETTING_MACAU_RESULT) X(OnSC_BETTING_KANGWON) X(OnSC_BETTING_KANGWON_RESULT)    \
    X(OnSC_CHANGE_WIN_TOT_GAIN_MONAY) X(OnSC_CHECK_FINISH_WARNNING) X(OnSC_ABILITY_DISCOUNT_EFFECT)              \
    X(OnSC_SINGLEGAMERESULT) X(OnSC_GAMEOVERRESULT) X(OnSC_PKGAMEOVERRESULT) X(OnSC_SKILL_POWERFUL_MAGNET)       \
    X(OnSC_SKILL_EFFECT) X(OnSC_TOTAL_PLAY_MONEY_INFO) X(OnSC_ARROW_ONOFF) X(OnSC_MOVE_SPECIAL_RGN_CHOICE)       \
    X(OnSC_CHANGE_STRUCT_INFO_LIST) X(OnSC_SKILL_GROW_EFFECT) X(OnSC_STUN_BUBBLE_STATE)                          \
    X(OnSC_STUN_BUBBLE_TRAP_INFO) X(OnSC_SHADOW_WANT_MOVE) X(OnSC_REMOTE_TAKE_OVER) X(OnSC_MAPEVENT_INFO)         \
    X(OnSC_GET_EVENT_ITEM) X(OnSC_TRAVEL_MYLAND_MOVE_CHOICE) X(OnSC_LINE_WANT_MOVE) X(OnSC_SPACIAL_RGN_MOVE_CHOICE)

#define ORVITH_MAPBASE_STORY_HANDLERS(X)                                                                       \
    X(OnSSC_STORYMODE_STARTEFFECT) X(OnSSC_STORYMODE_GAMEEND) X(OnSSC_STORYMODE_DIALOGBOX)                     \
    X(OnSSC_STORYMODE_SPEICALBONUS) X(OnSSC_STORYMODE_GAMEUIVISIBLE) X(OnSSC_STORYMODE_DICEGAUGEEFFECT)        \
    X(OnSSC_STORYMODE_VANTORMAGICWAND_TOLLUP) X(OnSSC_STORYMODE_MAGICSTRUCT_SELECT)                            \
    X(OnSSC_STORYMODE_FORCETAKEOVER_SELECT) X(OnSSC_STORYMODE_FORCETAKEOVER_DECIDE)                            \
    X(OnSSC_STORYMODE_CREATE_SLEIGH) X(OnSSC_STORYMODE_SLEIGH_MOVE) X(OnSSC_STORYMODE_SLEIGH_ARRIVAL)          \
    X(OnSSC_STORYMODE_EXCHANGECITY_SELECT) X(OnSSC_STORYMODE_THROWFESTIVAL)                                    \
    X(OnSSC_STORYMODE_THROWFESTIVAL_EFFECT) X(OnSSC_STORYMODE_CREATEBOMB) X(OnSSC_STORYMODE_GETBOMB)           \
    X(OnSSC_STORYMODE_THROWBOMB) X(OnSSC_STORYMODE_THROWBOMB_EFFECT) X(OnSSC_STORYMODE_THROWBOMB_TOLLUP)       \
    X(OnSSC_STORYMODE_NOTICE_MODE) X(OnSSC_STORYMODE_CHANGE_PLAYER_POS)

/// The client side of one running game (online, story or the in-game tutorial). The game scene creates one
/// per game (the theme of the room's map kind) and offers it every game packet; the packet table binds each id
/// to a virtual handler, so a theme overrides a handler without touching the table. Its telegram entry runs
/// its own delayed operations: the answers to the server and the game-over and story presentation.
///
/// What always holds: the packet table is complete after `init` and never changes; a second registration of
/// an id keeps the first handler.
///
/// Answers (`NET_*`): with a delay below 1 and no tutorial overlay the request is sent at once; otherwise the
/// answer posts itself as a telegram and is sent when it arrives (while the overlay stays it posts itself
/// again every tick; while the in-game tutorial script runs, every telegram goes to the tutorial runtime).
///
/// Points of attention:
/// - Main thread only.
/// - The packet handlers take the packet bytes and their length and must ignore a short packet.
class cMapBase : public CStateMachine {
public:
    using PacketHandler = std::function<void(char* packet, int length)>;

    /// Tag and z-order under the game scene.
    static constexpr int kSceneTag = 2049;
    /// Tag and z-order of the alarm popups on the alarm board.
    static constexpr int kAlarmTag = 4096;
    static constexpr int kAlarmZOrder = 100;
    /// Tag of the screen image put on the result scene.
    static constexpr int kResultCaptureTag = 535;

    /// A new controller (null when `init` fails), added to `scene` with z-order and tag 2049 when it is the game
    /// scene.
    static cMapBase* createMapProcess(gfx::Node* scene);
    /// Allocates, constructs, runs `init` and autoreleases; null when `init` fails.
    static cMapBase* node();

    /// The layer, the sound files, then both packet tables; true when both were built.
    bool init() override;

    // --- virtual operations, in slot order ---
    virtual bool initPacketFunction();
    virtual bool initPacketFunctionStoryMode();
    /// Calls the handler of the id with (packet, length); an unknown id is ignored.
    virtual void OnReceive(char* packet, int packetId, int length);
    /// The telegram entry: 1 when the id was handled.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    /// Installs the theme's music and voice files; nothing in the base.
    virtual void initSoundFileName() {}
    /// Clears the special-build block.
    virtual void ResetTurnProcess();
    // Not wired yet: will move the festival marks of the board; does nothing.
    virtual void ChangeOlympic(bool open, int block, int value);

    // --- game-over and story presentation (delay in ms and sender first) ---
    // Not wired yet: the due forms of the INGAME_* operations below (result scene, end banners, story guides,
    // talk boxes, stage choices) come with the presentation; with a delay they post their telegram already.
    virtual void INGAME_GAMEOVER(int delayMs, CMessengerObject* sender);
    virtual void INGAME_GAMEOVER_EFFECT(int delayMs, CMessengerObject* sender);
    /// Plays the sound effect (held back like the answers while the tutorial overlay is shown).
    virtual void INGAME_PLAY_SOUND(int delayMs, CMessengerObject* sender, int effectId);
    virtual void INGAME_STORYMODE_GAMEOVER(int delayMs, CMessengerObject* sender, bool won, int finishType,
                                           int value);
    virtual void INGAME_STORYMODE_GAMEOVER_EFFECT(int delayMs, CMessengerObject* sender, bool won, int finishType,
                                                  int value);
    virtual void INGAME_STORYMODE_GAMERESULT_UI(int delayMs, CMessengerObject* sender,
                                                stSTORYMODE_GAMEENDINFO endInfo);
    virtual void INGAME_STORYMODE_GAMESTART_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void INGAME_STORYMODE_VISIBLE_GAMEGUIDE(int delayMs, CMessengerObject* sender, int kind, bool flag);
    virtual void INGAME_STORYMODE_UPDATE_GAMEGUIDE(int delayMs, CMessengerObject* sender, bool flag, int value,
                                                   int bonusKind);
    virtual void INGAME_STORYMODE_EFFECT_GAMEGUIDE(int delayMs, CMessengerObject* sender);
    virtual void INGAME_STORYMODE_DIALOGBOX(int delayMs, CMessengerObject* sender, int dialogId);
    virtual void INGAME_STORYMODE_MAGICWAND(int delayMs, CMessengerObject* sender, int value);
    virtual void INGAME_STORYMODE_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int serverSeat,
                                                     int value);
    virtual void INGAME_STORYMODE_FORCETAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int serverSeat);
    virtual void INGAME_STORYMODE_SPECIALMODENOTICE(int delayMs, CMessengerObject* sender, int serverSeat,
                                                    bool flag);

    // --- answers to the server (delay in ms and sender first) ---
    virtual void NET_SELECET_CARD(int delayMs, CMessengerObject* sender);
    virtual void NET_DONE_THROW(int delayMs, CMessengerObject* sender, int gauge, int value);
    virtual void NET_DONE_THROW_BOMB(int delayMs, CMessengerObject* sender, int gauge, int value);
    virtual void NET_ASK_OUTROOM(int delayMs, CMessengerObject* sender);
    virtual void NET_DONE_MOVE_PLAYER(int delayMs, CMessengerObject* sender);
    virtual void NET_DONE_THROW_DICE_EFFECT(int delayMs, CMessengerObject* sender);
    virtual void NET_CHANGE_STRUCT(int delayMs, CMessengerObject* sender, int block, bool flag, stSTRUCT_CELL cell);
    virtual void NET_ISLAND_CHARGE_PAY(int delayMs, CMessengerObject* sender, int choice);
    virtual void NET_CHANCE_CARD_CHECK(int delayMs, CMessengerObject* sender, bool flag1, bool flag2);
    virtual void NET_CREATE_OLYMPIC(int delayMs, CMessengerObject* sender, int block, bool flag);
    virtual void NET_SPACE_TRAVEL(int delayMs, CMessengerObject* sender, int block, bool flag);
    virtual void NET_BLACKHOLE(int delayMs, CMessengerObject* sender, int block, bool flag);
    /// Shows the in-game alarm popup on the alarm board for `displayMs` (0 or less: until removed).
    virtual void NET_BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarmId, int displayMs);
    virtual void NET_CHANGE_STRUCT_SHOW(int delayMs, CMessengerObject* sender, int value, bool flag);
    /// Does nothing.
    virtual void NET_CS_ATTACK(int delayMs, CMessengerObject* sender);
    virtual void NET_TAX_CHECK(int delayMs, CMessengerObject* sender);
    virtual void NET_TAKE_OVER(int delayMs, CMessengerObject* sender, bool accept);
    virtual void NET_FORCE_TAKE_OVER(int delayMs, CMessengerObject* sender, bool accept, int block);
    virtual void NET_ADD_LOAN(int delayMs, CMessengerObject* sender);
    virtual void NET_BANKRUPTCY(int delayMs, CMessengerObject* sender);
    virtual void NET_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int value);
    virtual void NET_KEEP_CHANCE_CARD_USE(int delayMs, CMessengerObject* sender, int value, bool flag);
    /// Nothing is sent when the level equals the own play state's automatic-play level.
    virtual void NET_AUTOPLAY(int delayMs, CMessengerObject* sender, char level);
    virtual void NET_BOKBULBOK_CARD_OK(int delayMs, CMessengerObject* sender);
    virtual void NET_BOKBULBOK_TARGET_MAKE_OK(int delayMs, CMessengerObject* sender);
    virtual void NET_DONE_MOVE_PLAYER_GATE(int delayMs, CMessengerObject* sender);
    virtual void NET_STORY_EFFECT_SKIP(int delayMs, CMessengerObject* sender, int value, bool flag1, bool flag2);
    virtual void NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int block);
    virtual void NET_SPECIAL_STAGE_EFFECT_DONE(int delayMs, CMessengerObject* sender, int value);
    /// Sends the mode answer, then at once the effect skip (64, false, false).
    virtual void NET_SPECIAL_STAGE_APPLY_MODE(int delayMs, CMessengerObject* sender, bool apply);
    virtual void NET_MOVE_SPECIAL_RGN_CHOICE_DONE(int delayMs, CMessengerObject* sender, int first, int second);
    virtual void NET_SHADOW_WANT_MOVE(int delayMs, CMessengerObject* sender, int first, int second);
    virtual void NET_REMOTE_TAKE_OVER(int delayMs, CMessengerObject* sender, int first, int second);
    virtual void NET_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second);
    virtual void NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second);
    virtual void NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second);

    // --- packet handlers (packet bytes, length) ---
    // Not wired yet: each handler will read its packet and drive the board, the HUDs and the popups; the base
    // handlers ignore the packet.
#define ORVITH_DECLARE_HANDLER(name) virtual void name(char* packet, int length);
    ORVITH_MAPBASE_GAME_HANDLERS(ORVITH_DECLARE_HANDLER)
    ORVITH_MAPBASE_STORY_HANDLERS(ORVITH_DECLARE_HANDLER)
#undef ORVITH_DECLARE_HANDLER

    // --- the packet table ---
    /// Inserts the handler unless the id is present (the first binding stays).
    void AddPacketFunction(int packetId, PacketHandler handler);
    bool IsExistPacketFunction(int packetId) const { return m_mapPacketFunction.count(packetId) != 0; }
    size_t getPacketFunctionCount() const { return m_mapPacketFunction.size(); }

    /// The in-game alarm popup of an alarm id, placed over the HUD; null when the table has no usable entry.
    CCQ7ResizablePopupEx* alarmMessage(int alarmId);
    /// Captures the screen onto the result scene (tag 535) and changes to it after 0.01 s.
    void gotoResultScene();

    int getSpecialBuildBlock() const { return m_nSpecialBuildBlock; }
    void setSpecialBuildBlock(int block) { m_nSpecialBuildBlock = block; }

protected:
    cMapBase() = default;

    /// True while the tutorial overlay is shown: answers are then never sent to a server.
    static bool isScriptLayer();
    /// The common step of the delayed operations: false when the operation acts now; else a new `Pack` filled
    /// by `fill` is posted to this controller under `messageId` and true is answered. `heldByOverlay`: the
    /// tutorial overlay also defers it.
    template <class Pack, class Fill>
    bool deferred(int delayMs, CMessengerObject* sender, int messageId, bool heldByOverlay, Fill fill);
    /// The same for an operation without arguments (no pack).
    bool deferredBare(int delayMs, CMessengerObject* sender, int messageId, bool heldByOverlay);
    /// The own user number (the local player's user record).
    static int myUserNum();
    /// The own server seat.
    static int myServerSeat();

    std::map<int, PacketHandler> m_mapPacketFunction;  ///< packet id -> handler
    int m_nSpecialBuildBlock = -1;                    ///< block of a structure question of kind 3, -1 none
    int32_t m_nReserved = 0;                          ///< zero
};
