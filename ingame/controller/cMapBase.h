// @file The in-game controller of one running game: the packet table, the telegram entry and the answers to the server.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/GAMEOVERUSERINFO.h"
#include "data/GlobalClientRecords.h"
#include "ingame/controller/CStateMachine.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/GamePacketRecords.h"
#include "rules/RoomRequests.h"
#include "rules/StoryPacketRecords.h"
#include "rules/stSTRUCT_INFO.h"

/// The game packets of the base table whose body is one fixed-size record: (id, name, record). The handler
/// `On<name>` reads the record and hands it to the entry `Recv<name>`.
#define ORVITH_MAPBASE_RECORD_PACKETS(X) ORVITH_MAPBASE_PLAIN_PACKETS(X) ORVITH_MAPBASE_BETTING_PACKETS(X)

/// The betting packets among them, whose entries open, feed and close the betting view (cMapBase_betting.cpp).
#define ORVITH_MAPBASE_BETTING_PACKETS(X)                                                                      \
    X(25114, SC_BETTING_MACAU_SELECT, SScBettingMacauSelect)                                                   \
    X(23012, SC_BETTING_MACAU, SScBettingMacau)                                                                \
    X(23013, SC_BETTING_MACAU_RESULT, SScBettingMacauResult)                                                   \
    X(23014, SC_BETTING_KANGWON, SScBettingKangwon)                                                            \
    X(23015, SC_BETTING_KANGWON_RESULT, SScBettingKangwonResult)

/// The other record packets of the base table (their entries in cMapBase*.cpp).
#define ORVITH_MAPBASE_PLAIN_PACKETS(X)                                                                        \
    X(19008, SC_SEND_GAME_INFO, SSvSendGameInfo)                                                               \
    X(19010, SC_GAMEOVERRESULT, GAMEOVERRESULT)                                                                \
    X(19011, SC_SINGLEGAMERESULT, SINGLEGAMEOVERRESULT)                                                        \
    X(21008, SC_TURN_STATE, SScTurnState)                                                                      \
    X(21009, SC_DECISION_PLAY_TURN, SScDecisionPlayTurn)                                                       \
    X(21010, SC_DECIDED_PLAY_TURN, SScDecidedPlayTurn)                                                         \
    X(21011, SC_TURN_CHANGED, SScTurnChanged)                                                                  \
    X(21012, SC_DO_TO_THROW_DICE, stScDotoThrowDice)                                                           \
    X(21013, SC_DONE_THROW_DICE, SScDoneThrowDice)                                                             \
    X(21014, SC_MOVE_PLAYER, SScMovePlayer)                                                                    \
    X(21015, SC_FORCE_MOVE_PLAYER, SScForceMovePlayer)                                                         \
    X(22000, SC_FORCE_MOVE_SELECT_PLAYER, SScForceMoveSelectPlayer)                                            \
    X(22002, SC_CHANGE_STRUCT_FREE, SScChangeStructFree)                                                       \
    X(22003, SC_CHANGE_STRUCT_ASK, SScChangeStructAsk)                                                         \
    X(22004, SC_CHANGE_STRUCT, SScChangeStruct)                                                                \
    X(22005, SC_RGN_CHANGED, SScRgnChanged)                                                                    \
    X(22006, SC_ISLAND_CHARGE_CHOOSE, SScIslandChargeChoose)                                                   \
    X(22007, SC_ISLAND_CHARGE_PAY, SScIslandChargePay)                                                         \
    X(22009, SC_SPACE_TRAVEL, SScSpaceTravel)                                                                  \
    X(22010, SC_MUST_SELL_FOR_TOLL, SScMustSellForToll)                                                        \
    X(22011, SC_SELL_FOR_TOLL, SScSellForToll)                                                                 \
    X(22012, SC_TAKE_OVER_DECIDE, SScTakeOverDecide)                                                           \
    X(22013, SC_TAKE_OVER, SScTakeOver)                                                                        \
    X(22014, SC_CHANCE_CARD_OPEN, SScChanceCardOpen)                                                           \
    X(22015, SC_CHANCE_CARD_GET, SScChanceCardGet)                                                             \
    X(22016, SC_TAX, SScTax)                                                                                   \
    X(22017, SC_BANKRUPTCY, SScBankruptcy)                                                                     \
    X(22019, SC_CREATE_OLYMPIC_CHOOSE, SScCreateOlympicChoose)                                                 \
    X(22020, SC_CREATE_OLYMPIC, SScCreateOlympic)                                                              \
    X(22021, SC_DELETE_OLYMPIC, SScDeleteOlympic)                                                              \
    X(22022, SC_PLAY_MONEY_STATE, SScPlayMoneyState)                                                           \
    X(22023, SC_USER_MONEY_STATE, SScUserMoneyState)                                                           \
    X(22024, SC_AUTOPLAY, SScAutoPlay)                                                                         \
    X(22025, SC_KEEP_CHANCE_CARD_USE_CHOOSE, SScKeepChanceCardUseChoose)                                       \
    X(22026, SC_KEEP_CHANCE_CARD_USE, SScKeepChanceCardUse)                                                    \
    X(22027, SC_ATTACK_CHOOSE, SScAttackChoose)                                                                \
    X(23000, SC_FORCE_SELL, SScChangeStruct)                                                                   \
    X(23001, SC_EARTHQUAKE, SScEarthquake)                                                                     \
    X(23002, SC_TSUNAMI_WIDE, SScTsunamiWide)                                                                  \
    X(23003, SC_CHANGECITY, SScChangeCity)                                                                     \
    X(23004, SC_TRANSFERCITY, SScTransferCity)                                                                 \
    X(23005, SC_BLACKOUT, SScBlackOut)                                                                         \
    X(23006, SC_DISEASE, SScDisease)                                                                           \
    X(23007, SC_DISEASE_WIDE, SScDiseaseWide)                                                                  \
    X(23008, SC_SEND_GK_STATE, SScSendGKState)                                                                 \
    X(23010, SC_GAME_NOTIFY, SScGameNotify)                                                                    \
    X(23011, SC_USE_DICE_FUNC, SScUseDiceFunc)                                                                 \
    X(23016, SC_CHANGE_WIN_TOT_GAIN_MONAY, SScChangeWinTotGainMoney)                                           \
    X(23017, SC_CHECK_FINISH_WARNNING, SScGameFinishWarnning)                                                  \
    X(23018, SC_ABILITY_DISCOUNT_EFFECT, SScAbilityDiscountEffect)                                             \
    X(23022, SC_BLACKHOLE_CHOOSE, SScBlackHoleChoose)                                                          \
    X(23023, SC_BLACKHOLE_CREATE, SScBlackHoleCreate)                                                          \
    X(25012, SC_PKGAMEOVERRESULT, PKGAMEOVERRESULT)                                                            \
    X(25020, SC_ASK_PING_CHECK_RESULT, SScAskPingCheckResult)                                                  \
    X(25027, SC_SKILL_POWERFUL_MAGNET, SScPowerfulMagnetArrival)                                               \
    X(25028, SC_SKILL_EFFECT, SScSkillEffect)                                                                  \
    X(25052, SC_ARROW_ONOFF, SScArrowOnOff)                                                                    \
    X(25104, SC_MOVE_PLAYER_GATE, SScMovePlayerGate)                                                           \
    X(25108, SC_TOTAL_PLAY_MONEY_INFO, SScTotalPlayMoneyInfo)                                                  \
    X(25197, SC_MOVE_SPECIAL_RGN_CHOICE, SScMoveSpecialRgnChoice)                                              \
    X(25199, SC_SKILL_GROW_EFFECT, SScSkillGrowEffect)                                                         \
    X(25200, SC_STUN_BUBBLE_STATE, SScStunBubbleState)                                                         \
    X(25201, SC_STUN_BUBBLE_TRAP_INFO, SScStunBubbleTrapInfo)                                                  \
    X(25202, SC_SHADOW_WANT_MOVE, SScShadowWantMove)                                                           \
    X(25203, SC_REMOTE_TAKE_OVER, SScRemoteTakeOver)                                                           \
    X(25209, SC_MAPEVENT_INFO, SScMapEventInfo)                                                                \
    X(25210, SC_GET_EVENT_ITEM, SScGetEventGold)                                                               \
    X(25217, SC_TRAVEL_MYLAND_MOVE_CHOICE, SScTravelMyLandMoveChoice)                                          \
    X(25218, SC_LINE_WANT_MOVE, SScLineWantMove)                                                               \
    X(25219, SC_SPACIAL_RGN_MOVE_CHOICE, SScSpacialRgnMoveChoice)

/// The game packets that only a board theme registers, each one fixed-size record: (id, name, record).
#define ORVITH_THEME_RECORD_PACKETS(X)                                                                         \
    X(23019, SC_BOKBULBOK_CARD_OPEN, SScBokbulbokCardOpen)                                                     \
    X(23020, SC_BOKBULBOK_TARGET_MAKE_START, SScBokbulbokTargetMakeStart)                                      \
    X(24002, SC_THEMEPARK_BEFORE_OPENNIGHT, SScThemeparkBeforeOpenNight)                                       \
    X(24003, SC_THEMEPARK_OPENNIGHT, SScThemeparkOpenNight)                                                    \
    X(24004, SC_THEMEPARK_PARADE_CAR_COME_OUT, SScThemeparkParadeCarComeOut)                                   \
    X(24005, SC_THEMEPARK_PARADE_CAR_MOVE, SScThemeparkParadeCarMove)                                          \
    X(24006, SC_THEMEPARK_PARADE_CAR_ARRIVAL, SScThemeparkParadeCarArrival)                                    \
    X(24007, SC_THEMEPARK_GATE_SELECT, SScThemeparkGateSelect)                                                 \
    X(24008, SC_THEMEPARK_GATE_NOTI, SScThemeparkGateNoti)                                                     \
    X(25034, SC_REGEN_BOSS_UPDATE, SScRegenBossUpdate)                                                         \
    X(25035, SC_TOP_UPDATE, SScTopUpdate)                                                                      \
    X(25036, SC_ATTACK_BOSS_ASK_UPDATE, SScAttcakBossAskUpdate)                                                \
    X(25037, SC_ATTACK_BOSS_UPDATE, SScAttackBossUpdate)                                                       \
    X(25038, SC_LEVELUP_PLAYUP_UPDATE, SScLevelUpPlayUpdate)                                                   \
    X(25039, SC_SEND_GAME_INFO_ADVENTURE, stROOM_INFO_ADVENTURE)                                               \
    X(25040, SC_BOSS_REWARD_WITHDRAW_UPDATE, SScBossRewardWithDrawUpdate)                                      \
    X(25041, SC_BOSS_REWARD_TOLL_UPDATE, SScBossRewardTollUpdate)                                              \
    X(25042, SC_BOSS_REWARD_BUFF_UPDATE, SScBossRewardBuffUpdate)                                              \
    X(25043, SC_BOSS_REWARD_WEAKPOINT_UPDATE, SScBossRewardWeakPointUpdate)                                    \
    X(25044, SC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE, SScBossCounterDestroyStructUpdate)                         \
    X(25045, SC_BOSS_COUNTER_TOLL_DEC_UPDATE, SScBossCounterTollDecUpdate)                                     \
    X(25046, SC_BOSS_COUNTER_MONEY_DEC_UPDATE, SScBossCounterMoneyDecUpdate)                                   \
    X(25049, SC_BOSS_HP_CHANGE, SScBossHpChange)                                                               \
    X(25051, SC_BOSS_COUNTER_SANDHELL_UPDATE, SScBossCounterSandHellUpdate)                                    \
    X(25053, SC_BOSS_COUNTER_SANDHELL_CLEAR, SScBossCounterSandHellClear)                                      \
    X(25192, SC_LAND_UP_OR_BUILD_UP_CHOICE, SScLandUpOrBuildUpChoice)                                          \
    X(25193, SC_CHANGE_RULE, SScChangeRule)                                                                    \
    X(25194, SC_ORIGINAL_MOVE_POS, SScOriginalMovePos)                                                         \
    X(25195, SEND_GAME_INFO_TEMPLEMAP, SScSendGameInfoTempleMap)                                               \
    X(25196, SC_RGN_POS_CHOICE, SScRgnPosChoice)

/// The story packets whose body is one fixed-size record: (id, name, record). The handler `On<name>` reads the
/// record and hands it to the entry `Recv<name>` (cMapBase_story.cpp).
#define ORVITH_MAPBASE_STORY_RECORD_PACKETS(X)                                                                 \
    X(30000, SSC_STORYMODE_STARTEFFECT, stSSC_STORYMODE_STARTEFFECT)                                           \
    X(30001, SSC_STORYMODE_GAMEUIVISIBLE, stSSC_STORYMODE_GAMEUIVISIBLE)                                       \
    X(30002, SSC_STORYMODE_GAMEEND, stSSC_STORYMODE_GAMEEND)                                                   \
    X(30003, SSC_STORYMODE_DIALOGBOX, stSSC_STORYMODE_DIALOGBOX)                                               \
    X(30004, SSC_STORYMODE_SPEICALBONUS, stSSC_STORYMODE_SPEICALBONUS)                                         \
    X(30005, SSC_STORYMODE_DICEGAUGEEFFECT, stSSC_STORYMODE_DICEGAUGEEFFECT)                                   \
    X(30007, SSC_STORYMODE_MAGICSTRUCT_SELECT, stSSC_STORYMODE_MAGICSTRUCT_SELECT)                             \
    X(30008, SSC_STORYMODE_FORCETAKEOVER_SELECT, _stSTORY_SPECIALMODE_COMMON)                                  \
    X(30009, SSC_STORYMODE_FORCETAKEOVER_DECIDE, _stSTORY_FORCETAKEOVER_SELECT)                                \
    X(30010, SSC_STORYMODE_CREATE_SLEIGH, stSSC_STORYMODE_CREATE_SLEIGH)                                       \
    X(30011, SSC_STORYMODE_SLEIGH_MOVE, stSSC_STORYMODE_SLEIGH_MOVE)                                           \
    X(30012, SSC_STORYMODE_SLEIGH_ARRIVAL, stSSC_STORYMODE_SLEIGH_ARRIVAL)                                     \
    X(30013, SSC_STORYMODE_EXCHANGECITY_SELECT, _stSTORY_SPECIALMODE_COMMON)                                   \
    X(30014, SSC_STORYMODE_THROWFESTIVAL, stSSC_STORYMODE_THROWFESTIVAL)                                       \
    X(30015, SSC_STORYMODE_THROWFESTIVAL_EFFECT, SScCreateOlympic)                                             \
    X(30018, SSC_STORYMODE_THROWBOMB, _stSTORY_SPECIALMODE_COMMON)                                             \
    X(30019, SSC_STORYMODE_THROWBOMB_EFFECT, SScDoneThrowDice)                                                 \
    X(30021, SSC_STORYMODE_NOTICE_MODE, _stSTORY_SPECIALMODE_NOTICE)                                           \
    X(30022, SSC_STORYMODE_CHANGE_PLAYER_POS, stSSC_STORYMODE_CHANGE_PLAYER_POS)

class CCQ7ResizablePopupEx;
class CSceneGame;
class CObjectBlock;
namespace BONUSGAME {
class CBonusGame;
}
template <class Owner>
struct TelegramRow;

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
/// - The packet handlers take the whole message (opened, plain) and its length; they read the body through
///   `cGamePacketReader` and hand copies to the `Recv*` entries, so an entry never sees a short body.
class cMapBase : public CStateMachine {
public:
    using PacketHandler = std::function<void(char* packet, int length)>;

    /// Tag and z-order under the game scene.
    static constexpr int kSceneTag = 2049;
    /// Kind and number of the alarm popups on the alarm board (tag and z-order 4096 | 100: no block follows it).
    static constexpr int kAlarmKind = 4096;
    static constexpr int kAlarmNumber = 100;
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
    /// The telegram entry: 1 when the id was handled. While the tutorial script runs the game, every telegram goes
    /// to the script system; else the row of `telegramTable` runs.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    /// The telegrams of the scene's effects (sounds, the block alarm, game over, the story-mode UI) and of the
    /// players' answers sent to the game server, sorted by id. An id of the table is handled even when its record
    /// is of another type (nothing runs then).
    static const std::vector<TelegramRow<cMapBase>>& telegramTable();
    /// Installs the theme's music and voice files; nothing in the base.
    virtual void initSoundFileName() {}
    /// Clears the special-build block.
    virtual void ResetTurnProcess();
    /// Moves the festival mark to the block: every other marked block loses it; kind 0 (a new festival) also
    /// plays the fireworks and the festival block's end effect; the block opens as a big festival or not.
    virtual void ChangeOlympic(bool bigFestival, int block, int kind);

    // --- game-over and story presentation (delay in ms and sender first) ---
    // The game end: the online banner (`INGAME_GAMEOVER_EFFECT`), the change to the result scene
    // (`INGAME_GAMEOVER`), the story end, its banner and its result; each posts its telegram with a delay.
    // The story stage elements (start effect, bonus guide, talk boxes, magic wand, mode notice) show the story
    // popups of the stage.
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

    // --- packet handlers (the whole message, its length) ---
    // A handler reads its body through the bounded reader and hands the copy to its entry below; a short
    // body, a negative list count or a list longer than the body is ignored (and logged). 22001 is ignored.
#define ORVITH_DECLARE_HANDLER(name) virtual void name(char* packet, int length);
    ORVITH_MAPBASE_GAME_HANDLERS(ORVITH_DECLARE_HANDLER)
    ORVITH_MAPBASE_STORY_HANDLERS(ORVITH_DECLARE_HANDLER)
#undef ORVITH_DECLARE_HANDLER

    // --- packet entries: one per packet, given the record read ---
    // The entries drive the board, the tokens, the blocks and the HUDs (a packet whose spn has no seated
    // player skips its per-player part); the rule-change and boss boards add to some of them in their themes.
#define ORVITH_DECLARE_ENTRY(id, name, Record) virtual void Recv##name(const Record& packet);
    ORVITH_MAPBASE_RECORD_PACKETS(ORVITH_DECLARE_ENTRY)
#undef ORVITH_DECLARE_ENTRY
    /// 22008: the head, then the candidate values of the travel choice.
    virtual void RecvSC_SPACE_TRAVEL_CHOOSE(const SScSpaceTravelChoose& packet, const std::vector<int32_t>& values);
    /// 22018: the groups whose monopoly state changed.
    virtual void RecvSC_MONOPOLY(const std::vector<SScMonopoly>& groups);
    /// 23009: the festivals created.
    virtual void RecvSC_CREATE_FESTIVAL(const std::vector<SScCreateFestival>& festivals);
    /// 23024: the board is to be refreshed (no body is read).
    virtual void RecvSC_INGAME_REFRESH();
    /// 25198: the head, then the changed blocks.
    virtual void RecvSC_CHANGE_STRUCT_INFO_LIST(const SScChangeStructInfoList& packet,
                                                const std::vector<stChangeStructInfo>& changes);
    // The story entries (story mode only) hand their values to the story presentation steps after the
    // packet's delay and drive the special stages' sleighs, bombs, festivals and choices on the board.
#define ORVITH_DECLARE_ENTRY(id, name, Record) virtual void Recv##name(const Record& packet);
    ORVITH_MAPBASE_STORY_RECORD_PACKETS(ORVITH_DECLARE_ENTRY)
#undef ORVITH_DECLARE_ENTRY
    /// 30006 and 30020: the tolls raised.
    virtual void RecvSSC_STORYMODE_VANTORMAGICWAND_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list);
    virtual void RecvSSC_STORYMODE_THROWBOMB_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list);
    /// 30016 and 30017: the bomb blocks, and the int32 after them (-1 when the body ends with the blocks).
    virtual void RecvSSC_STORYMODE_CREATEBOMB(const std::vector<int32_t>& blocks, int32_t value);
    virtual void RecvSSC_STORYMODE_GETBOMB(const std::vector<int32_t>& blocks, int32_t value);

    /// The client's near-win check of a player after it acquired `block`: 1 triple monopoly, 2 line
    /// monopoly, 3 all tours (one block missing each), 12 none; marks the owned and the missing blocks and
    /// shows the block alarm after `delayMs`. 12 for a server seat outside 0..3 or an invalid block.
    int checkMonopoly(int delayMs, int serverSeat, int block);
    /// The clan chest keys a won game of the finish type awards: the fourth value of the chest-key row of the
    /// room's mode and the finish type, 0 without a room or a row.
    static int64_t GameChestKeyReward(int finishType);
    /// The wait from the online end banner to the result scene: the banner's length less 1 s (4 s when that
    /// is negative), 0 without a banner.
    static int GameEndWaitMs(bool hasBanner, float bannerSeconds);

    // --- the packet table ---
    /// Inserts the handler unless the id is present (the first binding stays).
    void AddPacketFunction(int packetId, PacketHandler handler);
    bool IsExistPacketFunction(int packetId) const { return m_mapPacketFunction.count(packetId) != 0; }
    size_t getPacketFunctionCount() const { return m_mapPacketFunction.size(); }

    /// The in-game alarm popup of an alarm id, placed over the HUD; null when the table has no usable entry.
    CCQ7ResizablePopupEx* alarmMessage(int alarmId);
    /// Captures the screen onto the result scene (tag 535) and changes to it after 0.01 s.
    void gotoResultScene();

    /// Z-order and front bit of the mini-game views in the game scene; the betting view has tag 0, the
    /// roulette view tag 1.
    static constexpr int kMiniGameZOrder = 1048576;
    static constexpr int kBonusGameTag = 0;
    static constexpr int kBokbulbokTag = 1;
    /// The game scene this controller is a child of, or null.
    CSceneGame* getGameScene() const;
    /// The betting view in the game scene, or null.
    BONUSGAME::CBonusGame* getBonusGame() const;

    /// The travel type of the last travel choice, and the travel-mark flags (bit 4: an item move's mark).
    int getTravelType() const { return m_nTravelType; }
    int getTravelMarkFlags() const { return m_nTravelMarkFlags; }
    void setTravelMarkFlags(int flags) { m_nTravelMarkFlags = flags; }
    /// Cities an attack card may not hit: for the earthquake and the tsunami landmarks, cities with only land
    /// and tour blocks; for the forced sale landmarks.
    static bool isAttackProtected(int card, const CObjectBlock& block);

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
    /// The delayed post of the controller's own telegram `Id`: false when the operation acts now; else a record
    /// holding `args` is posted to this controller and true is answered (the record and the overlay rule are
    /// those of the telegram's line in cMapBaseTelegrams.h).
    template <int Id, class... A>
    bool delayedPost(int delayMs, CMessengerObject* sender, const A&... args);
    /// The own user number (the local player's user record).
    static int myUserNum();
    /// The own server seat.
    static int myServerSeat();
    /// A betting view for the room's map kind added to the game scene; null without a scene.
    BONUSGAME::CBonusGame* addBonusGame();

    /// On the boss board, when the seat's total damage differs from its token's attack value, the token takes
    /// it and shows the change after the delay.
    void checkAttackValue(int seat, int delayMs);
    /// Blackout and disease: the record is copied, the card's icon and the block alarm play.
    void cityAttackCopied(const SScEarthquake& packet, int card, int alarm);
    /// Tsunami and disease on all cities, over every hit block that is owned.
    void wideAttack(const SScTsunamiWide& packet, bool tsunami);
    /// The common end of the move choices: the own arrow off, the camera reset and the advisor's hint.
    void finishMoveChoice(int seat, int hintKind);

    /// The three near-win checks of `checkMonopoly`: each fills the owned and the missing blocks.
    int checkMonopolyTourism(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing);
    int checkMonopolyLine(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing);
    int checkMonopolyTriple(int serverSeat, int block, std::vector<int>* owned, std::vector<int>* missing);
    /// The due forms of the game-end operations.
    void GameOverEffectNow();
    void GameOverNow();
    void StoryGameOverNow(bool won, int finishType, int value);
    void StoryGameOverEffectNow(bool won, int finishType, int value);
    void StoryGameResultNow(const stSTORYMODE_GAMEENDINFO& endInfo);
    void StoryMagicStructSelectNow(int serverSeat);
    void StoryForceTakeOverSelectNow(int serverSeat);
    /// The local player won: its record among the held game results says so (room mode 2: the team result).
    bool IsMyGameWin() const;
    /// Resets the clan's chest-key reward of the game and, for a win outside the golden-key event and its
    /// gathering time, sets the keys of the room's mode and the last game's finish type.
    static void ApplyGameChestKeyReward(bool won);
    /// The store of a game result common to the normal and the arena result (19010, 25012).
    void ApplyGameOverResult(const GAMEOVERRESULT& result, bool arena, const uint8_t* arenaBlock);

    std::map<int, PacketHandler> m_mapPacketFunction;  ///< packet id -> handler
    int m_nSpecialBuildBlock = -1;                    ///< block of a structure question of kind 3, -1 none
    int m_nTravelType = 0;                            ///< travel type of the last travel choice
    int m_nTravelMarkFlags = 0;                       ///< travel-mark flags, cleared by each travel
    int32_t m_nReserved = 0;                          ///< zero
};
