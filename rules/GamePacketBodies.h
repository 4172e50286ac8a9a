// @file The rest of the game packet bodies: attacks, chance cards, mini-games, skills, the theme park, the boss and
// rule-change boards, map events and special moves. Included at the end of rules/GamePacketRecords.h (this
// file includes it back for the records it embeds; either include gives both).
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/GamePacketRecords.h"
#include "rules/stSTRUCT_INFO.h"

/// Ids of the game packets whose records this file holds.
enum eGAME_PACKET_CATALOGUE_ID : int {
    SC_GAMEOVERRESULT = 19010,                     ///< GAMEOVERRESULT (the controller's result records)
    SC_SINGLEGAMERESULT = 19011,                   ///< SINGLEGAMEOVERRESULT
    SC_FORCE_MOVE_SELECT_PLAYER = 22000,           ///< SScForceMoveSelectPlayer
    SC_DONE_PASS_MONEY = 22001,                    ///< any body, not read
    SC_ISLAND_CHARGE_PAY = 22007,                  ///< SScIslandChargePay
    SC_CHANCE_CARD_OPEN = 22014,                   ///< SScChanceCardOpen
    SC_CHANCE_CARD_GET = 22015,                    ///< SScChanceCardGet
    SC_ATTACK_CHOOSE = 22027,                      ///< SScAttackChoose
    SC_EARTHQUAKE = 23001,                         ///< SScEarthquake
    SC_TSUNAMI_WIDE = 23002,                       ///< SScTsunamiWide
    SC_CHANGECITY = 23003,                         ///< SScChangeCity
    SC_TRANSFERCITY = 23004,                       ///< SScTransferCity
    SC_BLACKOUT = 23005,                           ///< SScBlackOut
    SC_DISEASE = 23006,                            ///< SScDisease
    SC_DISEASE_WIDE = 23007,                       ///< SScDiseaseWide
    SC_BETTING_MACAU = 23012,                      ///< SScBettingMacau
    SC_BETTING_MACAU_RESULT = 23013,               ///< SScBettingMacauResult
    SC_BETTING_KANGWON = 23014,                    ///< SScBettingKangwon
    SC_BETTING_KANGWON_RESULT = 23015,             ///< SScBettingKangwonResult
    SC_BOKBULBOK_CARD_OPEN = 23019,                ///< SScBokbulbokCardOpen (roulette board)
    SC_BOKBULBOK_TARGET_MAKE_START = 23020,        ///< SScBokbulbokTargetMakeStart (roulette board)
    SC_INGAME_REFRESH = 23024,                     ///< no body
    SC_PKGAMEOVERRESULT = 25012,                   ///< PKGAMEOVERRESULT (the controller's result records)
    SC_ASK_PING_CHECK_RESULT = 25020,              ///< SScAskPingCheckResult
    SC_SKILL_POWERFUL_MAGNET = 25027,              ///< SScPowerfulMagnetArrival
    SC_SKILL_EFFECT = 25028,                       ///< SScSkillEffect
    SC_REGEN_BOSS_UPDATE = 25034,                  ///< SScRegenBossUpdate (boss board)
    SC_TOP_UPDATE = 25035,                         ///< SScTopUpdate (boss board)
    SC_ATTACK_BOSS_ASK_UPDATE = 25036,             ///< SScAttcakBossAskUpdate (boss board)
    SC_ATTACK_BOSS_UPDATE = 25037,                 ///< SScAttackBossUpdate (boss board)
    SC_LEVELUP_PLAYUP_UPDATE = 25038,              ///< SScLevelUpPlayUpdate (boss board)
    SC_BOSS_REWARD_WITHDRAW_UPDATE = 25040,        ///< SScBossRewardWithDrawUpdate (boss board)
    SC_BOSS_REWARD_TOLL_UPDATE = 25041,            ///< SScBossRewardTollUpdate (boss board)
    SC_BOSS_REWARD_BUFF_UPDATE = 25042,            ///< SScBossRewardBuffUpdate (boss board)
    SC_BOSS_REWARD_WEAKPOINT_UPDATE = 25043,       ///< SScBossRewardWeakPointUpdate (boss board)
    SC_BOSS_COUNTER_DESTROY_STRUCT_UPDATE = 25044, ///< SScBossCounterDestroyStructUpdate (boss board)
    SC_BOSS_COUNTER_TOLL_DEC_UPDATE = 25045,       ///< SScBossCounterTollDecUpdate (boss board)
    SC_BOSS_COUNTER_MONEY_DEC_UPDATE = 25046,      ///< SScBossCounterMoneyDecUpdate (boss board)
    SC_BOSS_HP_CHANGE = 25049,                     ///< SScBossHpChange (boss board)
    SC_BOSS_COUNTER_SANDHELL_UPDATE = 25051,       ///< SScBossCounterSandHellUpdate (boss board)
    SC_BOSS_COUNTER_SANDHELL_CLEAR = 25053,        ///< SScBossCounterSandHellClear (boss board)
    SC_LAND_UP_OR_BUILD_UP_CHOICE = 25192,         ///< SScLandUpOrBuildUpChoice (rule-change board)
    SC_CHANGE_RULE = 25193,                        ///< SScChangeRule (rule-change board)
    SEND_GAME_INFO_TEMPLEMAP = 25195,              ///< SScSendGameInfoTempleMap (rule-change board)
    SC_RGN_POS_CHOICE = 25196,                     ///< SScRgnPosChoice (rule-change board)
    SC_CHANGE_STRUCT_INFO_LIST = 25198,            ///< SScChangeStructInfoList, int32 count, stChangeStructInfo
    SC_SKILL_GROW_EFFECT = 25199,                  ///< SScSkillGrowEffect
    SC_STUN_BUBBLE_STATE = 25200,                  ///< SScStunBubbleState
    SC_STUN_BUBBLE_TRAP_INFO = 25201,              ///< SScStunBubbleTrapInfo
    SC_SHADOW_WANT_MOVE = 25202,                   ///< SScShadowWantMove
    SC_REMOTE_TAKE_OVER = 25203,                   ///< SScRemoteTakeOver
    SC_MAPEVENT_INFO = 25209,                      ///< SScMapEventInfo
    SC_GET_EVENT_ITEM = 25210,                     ///< SScGetEventGold
    SC_LINE_WANT_MOVE = 25218,                     ///< SScLineWantMove
    SC_SPACIAL_RGN_MOVE_CHOICE = 25219,            ///< SScSpacialRgnMoveChoice
};

#pragma pack(push, 1)

/// One int32: the player the packet concerns (22002, 22007, 24007, 25114, 25196, 25203, 25217, 25219).
struct SScPlayerOnly {
    int32_t iSvrPNum; ///< the player (spn)
};
static_assert(sizeof(SScPlayerOnly) == 4, "SScPlayerOnly is 4 bytes");
typedef SScPlayerOnly SScChangeStructFree;
typedef SScPlayerOnly SScIslandChargePay;
typedef SScPlayerOnly SScThemeparkGateSelect;
typedef SScPlayerOnly SScBettingMacauSelect;
typedef SScPlayerOnly SScRgnPosChoice;
typedef SScPlayerOnly SScRemoteTakeOver;
typedef SScPlayerOnly SScTravelMyLandMoveChoice;
typedef SScPlayerOnly SScSpacialRgnMoveChoice;
typedef SScPlayerOnly SScBokbulbokTargetMakeStart;

/// The 21014 layout also carries the gate walks of 25104.
typedef SScMovePlayer SScMovePlayerGate;

/// 22000, 20 bytes: 0 spn, 4 iNewPos[4] (per spn; negative: that player stays).
struct SScForceMoveSelectPlayer {
    int32_t iSvrPNum;   ///< the player who caused the move
    int32_t iNewPos[4]; ///< destination per spn, negative: no move
};
static_assert(sizeof(SScForceMoveSelectPlayer) == 20, "SScForceMoveSelectPlayer is 20 bytes");

/// The head of 22008, 32 bytes: 0 spn, 4 stSkillFreeSpaceTravel; a uint16 count and int32 values follow.
struct SScSpaceTravelChoose {
    int32_t iSvrPNum;                         ///< the traveller
    ACTIVE_SKILL_INFO stSkillFreeSpaceTravel; ///< skill that fired
};
static_assert(sizeof(SScSpaceTravelChoose) == 32, "SScSpaceTravelChoose is 32 bytes");

/// 22014, 37 bytes: 0 spn, 4 iChanceCardNo, 8 applyAbilityChanceCard, 9 stSkillChanceCard.
struct SScChanceCardOpen {
    int32_t iSvrPNum;                    ///< the player
    int32_t iChanceCardNo;               ///< chance card id
    uint8_t applyAbilityChanceCard;      ///< 1: the card opens in its special form
    ACTIVE_SKILL_INFO stSkillChanceCard; ///< skill that fired (effect type 21: the special form too)
};
static_assert(sizeof(SScChanceCardOpen) == 37, "SScChanceCardOpen is 37 bytes");

/// 22015, 8 bytes: 0 spn, 4 iChanceCardNo.
struct SScChanceCardGet {
    int32_t iSvrPNum;      ///< the player
    int32_t iChanceCardNo; ///< the card the player now keeps
};
static_assert(sizeof(SScChanceCardGet) == 8, "SScChanceCardGet is 8 bytes");

/// 22027, 8 bytes: 0 iGKNum (attack kind 11..21), 4 spn.
struct SScAttackChoose {
    int32_t iGKNum;   ///< attack kind: 12 city exchange, 21 city transfer, the others attacks on a city
    int32_t iSvrPNum; ///< the chooser
};
static_assert(sizeof(SScAttackChoose) == 8, "SScAttackChoose is 8 bytes");

/// 23001 (and 23005, 23006), 93 bytes: 0 attacker, 4 victim, 8 iRgnNum, 12 stStructInfo.
struct SScEarthquake {
    int32_t iAttackerSvrPNum;   ///< the attacker
    int32_t iDefenderSvrPNum;   ///< the city's owner
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< the block's new record
};
static_assert(sizeof(SScEarthquake) == 93, "SScEarthquake is 93 bytes");
typedef SScEarthquake SScBlackOut;
typedef SScEarthquake SScDisease;

/// One block of the wide attacks, 82 bytes: 0 bValid (1: the block is hit), 1 stStructInfo.
struct stVALID_STRUCT_INFO {
    uint8_t bValid;             ///< 1: the block is hit; 0: its record is not applied
    stSTRUCT_INFO stStructInfo; ///< the block's new record
};
static_assert(sizeof(stVALID_STRUCT_INFO) == 82, "stVALID_STRUCT_INFO is 82 bytes");

/// 23002 (and 23007), 3,288 bytes: 0 attacker, 4 victim, 8 aValidStructInfo[40] by block index.
struct SScTsunamiWide {
    int32_t iAttackerSvrPNum;                                  ///< the attacker
    int32_t iDefenderSvrPNum;                                  ///< the victim
    stVALID_STRUCT_INFO aValidStructInfo[MAX_STRUCT_INFO_NUM]; ///< per block index 0..39
};
static_assert(sizeof(SScTsunamiWide) == 3288, "SScTsunamiWide is 3288 bytes");
typedef SScTsunamiWide SScDiseaseWide;

/// 23003, 178 bytes: 0 spn A, 4 spn B, 8 iMyRgnNum, 12 stMyStructInfo, 93 iOpRgnNum, 97 stOpStructInfo.
struct SScChangeCity {
    int32_t iAttackerSvrPNum;     ///< player A, the card's user
    int32_t iDefenderSvrPNum;     ///< player B
    int32_t iMyRgnNum;            ///< block of A's new city
    stSTRUCT_INFO stMyStructInfo; ///< its new record
    int32_t iOpRgnNum;            ///< block of B's new city
    stSTRUCT_INFO stOpStructInfo; ///< its new record
};
static_assert(sizeof(SScChangeCity) == 178, "SScChangeCity is 178 bytes");
static_assert(offsetof(SScChangeCity, iOpRgnNum) == 93, "iOpRgnNum at 93");

/// 23004, 93 bytes: 0 spn, 4 iTargetSvrPNum (the new owner), 8 iRgnNum, 12 stStructInfo.
struct SScTransferCity {
    int32_t iSvrPNum;           ///< the card's user
    int32_t iTargetSvrPNum;     ///< the new owner (gives the colour)
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< the block's new record
};
static_assert(sizeof(SScTransferCity) == 93, "SScTransferCity is 93 bytes");

/// 23012, 32 bytes: 0 spn, 4 iOpenCard[6] (the history, the deck's last card first), 28 iBettingMoneyType.
struct SScBettingMacau {
    int32_t iSvrPNum;          ///< the better
    int32_t iOpenCard[6];      ///< the six cards shown
    int32_t iBettingMoneyType; ///< stake level; 0: the view works it out
};
static_assert(sizeof(SScBettingMacau) == 32, "SScBettingMacau is 32 bytes");

/// 23013, 56 bytes: the result of one bet of the card game (or of the pinball).
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | i32   | iSvrPNum |
/// | 4   | u8    | bSucceedFlag (won) |
/// | 5   | u8    | applyAbilityMacauWin (lucky) |
/// | 6   | i32   | iOpenedCardNum (the card shown; the landing slot of the pinball) |
/// | 10  | u8    | cBettingCount (bets played; the pinball's hole) |
/// | 11  | i32   | iBettingMoneyType (stake level) |
/// | 15  | i32   | iBettingKind (the choice) |
/// | 19  | u8    | bStopFlag (the player collected) |
/// | 20  | i64   | tGainMoney |
/// | 28  | skill | stSkill |
struct SScBettingMacauResult {
    int32_t iSvrPNum;             ///< the better
    uint8_t bSucceedFlag;         ///< 1: the bet won
    uint8_t applyAbilityMacauWin; ///< 1: the luck ability showed
    int32_t iOpenedCardNum;       ///< the card shown
    uint8_t cBettingCount;        ///< bets played in this game
    int32_t iBettingMoneyType;    ///< stake level
    int32_t iBettingKind;         ///< the choice
    uint8_t bStopFlag;            ///< 1: the player collected
    int64_t tGainMoney;           ///< money gained
    ACTIVE_SKILL_INFO stSkill;    ///< skill that fired
};
static_assert(sizeof(SScBettingMacauResult) == 56, "SScBettingMacauResult is 56 bytes");
static_assert(offsetof(SScBettingMacauResult, bStopFlag) == 19, "bStopFlag at 19");

/// 23014, 52 bytes: 0 spn, 4 stDiceHistory[6] (pairs of dice, oldest first).
struct SScBettingKangwon {
    int32_t iSvrPNum;             ///< the better
    union {
        int32_t stDiceHistory[6][2];  ///< the last six pairs of dice
        int32_t diceHistory[12];      ///< the same pairs one after the other
    };
};
static_assert(sizeof(SScBettingKangwon) == 52, "SScBettingKangwon is 52 bytes");

/// 23015, 60 bytes: the result of one bet of the dice game.
///
/// | off | type   | field |
/// |-----|--------|-------|
/// | 0   | i32    | iSvrPNum |
/// | 4   | u8     | bSucceedFlag, 5 applyAbilityWin |
/// | 6   | i32[2] | stDiceNum (the two dice) |
/// | 14  | u8     | cBettingCount |
/// | 15  | i32    | iBettingMoneyType, 19 iBettingKind |
/// | 23  | u8     | bStopFlag |
/// | 24  | i64    | tGainMoney |
/// | 32  | skill  | stSkill |
struct SScBettingKangwonResult {
    int32_t iSvrPNum;          ///< the better
    uint8_t bSucceedFlag;      ///< 1: the bet won
    uint8_t applyAbilityWin;   ///< 1: the luck ability showed
    int32_t stDiceNum[2];      ///< the two dice
    uint8_t cBettingCount;     ///< bets played in this game
    int32_t iBettingMoneyType; ///< stake level
    int32_t iBettingKind;      ///< the choice
    uint8_t bStopFlag;         ///< 1: the player collected
    int64_t tGainMoney;        ///< money gained
    ACTIVE_SKILL_INFO stSkill; ///< skill that fired
};
static_assert(sizeof(SScBettingKangwonResult) == 60, "SScBettingKangwonResult is 60 bytes");

/// 23016, 8 bytes: the game's total win gain.
struct SScChangeWinTotGainMoney {
    int64_t tWinTotGainMoney; ///< the total win gain
};
static_assert(sizeof(SScChangeWinTotGainMoney) == 8, "SScChangeWinTotGainMoney is 8 bytes");

/// 23019, 16 bytes: 0 spn, 4 iBokbulbokCardNO, 8 iBokbulbokTargetNo, 12 cBokbulbokApplySvrPNum (4 bytes).
struct SScBokbulbokCardOpen {
    int32_t iSvrPNum;                 ///< the spinner
    int32_t iBokbulbokCardNO;         ///< the card
    int32_t iBokbulbokTargetNo;       ///< the target
    uint8_t cBokbulbokApplySvrPNum[4]; ///< the players the card applies to
};
static_assert(sizeof(SScBokbulbokCardOpen) == 16, "SScBokbulbokCardOpen is 16 bytes");

/// 24002 and 24003, 1 byte: 1 when the event happens.
struct SScThemeparkBeforeOpenNight {
    uint8_t bOn; ///< 1: the event happens
};
static_assert(sizeof(SScThemeparkBeforeOpenNight) == 1, "SScThemeparkBeforeOpenNight is 1 byte");
typedef SScThemeparkBeforeOpenNight SScThemeparkOpenNight;

/// 24004 and 24005, 4 bytes: the parade car's block.
struct SScThemeparkParadeCarComeOut {
    int32_t iBlockPos; ///< the parade car's block
};
static_assert(sizeof(SScThemeparkParadeCarComeOut) == 4, "SScThemeparkParadeCarComeOut is 4 bytes");
typedef SScThemeparkParadeCarComeOut SScThemeparkParadeCarMove;

/// 25020, 12 bytes: 0 userUID, 8 iBadNetwork.
struct SScAskPingCheckResult {
    int64_t userUID;     ///< the player measured
    int32_t iBadNetwork; ///< non-zero: the player's network is bad
};
static_assert(sizeof(SScAskPingCheckResult) == 12, "SScAskPingCheckResult is 12 bytes");

/// 25027, 57 bytes: 0 btArrivalCount, 1 iApplyPnum[4], 17 iSrvPnum, 21 stSkill, 49 iActiveRgnNum,
/// 53 iMagnetRangeValue.
struct SScPowerfulMagnetArrival {
    uint8_t btArrivalCount;    ///< players pulled (not read by the client)
    int32_t iApplyPnum[4];     ///< the players pulled (not read by the client)
    int32_t iSrvPnum;          ///< the skill's owner
    ACTIVE_SKILL_INFO stSkill; ///< the magnet skill
    int32_t iActiveRgnNum;     ///< the block the magnet acts on
    int32_t iMagnetRangeValue; ///< the magnet's range
};
static_assert(sizeof(SScPowerfulMagnetArrival) == 57, "SScPowerfulMagnetArrival is 57 bytes");
static_assert(offsetof(SScPowerfulMagnetArrival, iActiveRgnNum) == 49, "iActiveRgnNum at 49");

/// 25028, 48 bytes: 0 spn, 4 stSkill, 32 iTargetPNum, 36 iTargetRgnNum, 40 fDelaySec, 44 iApplyValue.
struct SScSkillEffect {
    int32_t iSvrPNum;          ///< the skill's owner
    ACTIVE_SKILL_INFO stSkill; ///< the skill (effect type 44 changes the boss board's attack values)
    int32_t iTargetPNum;       ///< target player
    int32_t iTargetRgnNum;     ///< target block
    float fDelaySec;           ///< delay, seconds
    int32_t iApplyValue;       ///< value applied
};
static_assert(sizeof(SScSkillEffect) == 48, "SScSkillEffect is 48 bytes");

/// 25034, 88 bytes: 0 spn, 4 iBossId, 8 iBossMaxHp, 12 iBossHp, 16 sScPlayMoneyState (the appearance reward).
struct SScRegenBossUpdate {
    int32_t iSvrPNum;                     ///< the player whose turn brought the boss
    int32_t iBossId;                      ///< the boss (also the block of its tower)
    int32_t iBossMaxHp;                   ///< the boss's full hit points
    int32_t iBossHp;                      ///< the boss's hit points
    SScPlayMoneyState sScPlayMoneyState;  ///< the reward payment of the appearance
};
static_assert(sizeof(SScRegenBossUpdate) == 88, "SScRegenBossUpdate is 88 bytes");

/// 25035, 8 bytes: 0 iRgnNum, 4 iTopCount.
struct SScTopUpdate {
    int32_t iRgnNum;   ///< the block
    int32_t iTopCount; ///< its top count
};
static_assert(sizeof(SScTopUpdate) == 8, "SScTopUpdate is 8 bytes");

/// 25036, 12 bytes: 0 spn, 4 iWeakPoint, 8 iRgnNum.
struct SScAttcakBossAskUpdate {
    int32_t iSvrPNum;   ///< the attacker
    int32_t iWeakPoint; ///< weak point of the boss to show
    int32_t iRgnNum;    ///< block of the top
};
static_assert(sizeof(SScAttcakBossAskUpdate) == 12, "SScAttcakBossAskUpdate is 12 bytes");

/// 25037, 174 bytes: the result of an attack throw against the boss.
///
/// | off | type   | field |
/// |-----|--------|-------|
/// | 0   | i32    | iSvrPNum |
/// | 4   | i32[3] | iThrowDiceNum: first die, second die, bonus added to the sum |
/// | 16  | i32    | iResult (non-zero: the weak point was hit), 20 iDamage, 24 iBossHp |
/// | 28  | i32    | iBossRewardId, 32 iBossCounterId |
/// | 36  | i32    | iRgnNum (the cast value of the attack's cast effect) |
/// | 40  | skill  | stSkill (second skill of the attack) |
/// | 68  | money  | sScPlayMoneyState (the reward payment) |
/// | 140 | u8     | applyAbilityDiceGage |
/// | 141 | skill  | stSkillDiceGage (first skill of the attack) |
/// | 169 | i32    | nGatherCount |
/// | 173 | u8     | bGatherFlag |
struct SScAttackBossUpdate {
    int32_t iSvrPNum;                    ///< the attacker
    int32_t iThrowDiceNum[3];            ///< the two dice and the bonus
    int32_t iResult;                     ///< non-zero: the weak point was hit
    int32_t iDamage;                     ///< damage done
    int32_t iBossHp;                     ///< the boss's hit points after the attack
    int32_t iBossRewardId;               ///< the reward the boss holds
    int32_t iBossCounterId;              ///< the boss's counter-attack
    int32_t iRgnNum;                     ///< cast value of the attack's cast effect
    ACTIVE_SKILL_INFO stSkill;           ///< second skill of the attack
    SScPlayMoneyState sScPlayMoneyState; ///< the reward payment
    uint8_t applyAbilityDiceGage;        ///< the throw was controlled with the dice gauge
    ACTIVE_SKILL_INFO stSkillDiceGage;   ///< first skill of the attack
    int32_t nGatherCount;                ///< the player's dice gather count
    uint8_t bGatherFlag;                 ///< the gather gauge was full and was used
};
static_assert(sizeof(SScAttackBossUpdate) == 174, "SScAttackBossUpdate is 174 bytes");
static_assert(offsetof(SScAttackBossUpdate, sScPlayMoneyState) == 68, "reward payment at 68");
static_assert(offsetof(SScAttackBossUpdate, stSkillDiceGage) == 141, "gauge skill at 141");

/// 25038, 38 bytes: 0 spn, 4 iLevel, 8 bIsLevelMax, 9 stSkill, 37 cLevelUpType.
struct SScLevelUpPlayUpdate {
    int32_t iSvrPNum;          ///< the player
    int32_t iLevel;            ///< new adventure level
    uint8_t bIsLevelMax;       ///< 1: the highest level
    ACTIVE_SKILL_INFO stSkill; ///< skill that fired
    uint8_t cLevelUpType;      ///< cause of the change (0 and 1: a level-up)
};
static_assert(sizeof(SScLevelUpPlayUpdate) == 38, "SScLevelUpPlayUpdate is 38 bytes");

/// 25040, 72 bytes: the boss's pending reward payment.
struct SScBossRewardWithDrawUpdate {
    union {
        SScPlayMoneyState sScPlayMoneyState; ///< the payment
        struct {
            int32_t iSvrPNum;  ///< +0 the payer (the payment's first seat)
            int64_t tMoney;    ///< +4 the payer's money after it
        };
    };
};
static_assert(sizeof(SScBossRewardWithDrawUpdate) == 72 && offsetof(SScBossRewardWithDrawUpdate, tMoney) == 4,
              "SScBossRewardWithDrawUpdate is 72 bytes");
/// 25046, 72 bytes: the money a boss counter-attack took.
typedef SScBossRewardWithDrawUpdate SScBossCounterMoneyDecUpdate;

/// 25041, 12 bytes: 0 iRewardKind, 4 iRewardValue, 8 fRatio.
struct SScBossRewardTollUpdate {
    int32_t iRewardKind;  ///< reward kind
    int32_t iRewardValue; ///< reward value
    float fRatio;         ///< the toll ratio
};
static_assert(sizeof(SScBossRewardTollUpdate) == 12, "SScBossRewardTollUpdate is 12 bytes");

/// 25042, 8 bytes: 0 iRewardKind, 4 iAttackBuffValue.
struct SScBossRewardBuffUpdate {
    int32_t iRewardKind;      ///< reward kind
    int32_t iAttackBuffValue; ///< attack buff
};
static_assert(sizeof(SScBossRewardBuffUpdate) == 8, "SScBossRewardBuffUpdate is 8 bytes");

/// 25043, 4 bytes: 0 iRewardKind.
struct SScBossRewardWeakPointUpdate {
    int32_t iRewardKind; ///< reward kind
};
static_assert(sizeof(SScBossRewardWeakPointUpdate) == 4, "SScBossRewardWeakPointUpdate is 4 bytes");

/// 25044 (and 25045), 89 bytes: 0 spn, 4 iRgnNum, 8 stStructInfo.
struct SScBossCounterDestroyStructUpdate {
    int32_t iSvrPNum;           ///< the player
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< its new record
};
static_assert(sizeof(SScBossCounterDestroyStructUpdate) == 89, "SScBossCounterDestroyStructUpdate is 89 bytes");
typedef SScBossCounterDestroyStructUpdate SScBossCounterTollDecUpdate;

/// 25049, 9 bytes: 0 iChangeHP, 4 iBossHP, 8 bIsBossHeal.
struct SScBossHpChange {
    int32_t iChangeHP;   ///< the change
    int32_t iBossHP;     ///< the boss's new hit points
    uint8_t bIsBossHeal; ///< 1: a heal
};
static_assert(sizeof(SScBossHpChange) == 9, "SScBossHpChange is 9 bytes");

/// 25051, 12 bytes: 0 spn, 4 iRgnSandHell, 8 iRgnTop.
struct SScBossCounterSandHellUpdate {
    int32_t iSvrPNum;     ///< the player
    int32_t iRgnSandHell; ///< the sand-hell block
    int32_t iRgnTop;      ///< the top block
};
static_assert(sizeof(SScBossCounterSandHellUpdate) == 12, "SScBossCounterSandHellUpdate is 12 bytes");

/// 25053, 4 bytes: 0 spn.
typedef SScPlayerOnly SScBossCounterSandHellClear;

/// 25192, 24 bytes: 0 spn, 4 iLandUpRange, 8 iBuildUpRange, 12 iRemoteBuildWay, 16 iLandUpPossible,
/// 20 iDiceDoubleFlag.
struct SScLandUpOrBuildUpChoice {
    int32_t iSvrPNum;        ///< the chooser
    int32_t iLandUpRange;    ///< land-up range, blocks on either side
    int32_t iBuildUpRange;   ///< build-up range, blocks on either side
    int32_t iRemoteBuildWay; ///< non-zero: build-up may not choose an unowned block
    int32_t iLandUpPossible; ///< whether a land-up is possible (not read by the client)
    int32_t iDiceDoubleFlag; ///< non-zero: the flag passed to the choice popup
};
static_assert(sizeof(SScLandUpOrBuildUpChoice) == 24, "SScLandUpOrBuildUpChoice is 24 bytes");

/// 25193, 8 bytes: 0 spn, 4 iChangeRuleType (0 the board's first rule, 1 the second).
struct SScChangeRule {
    int32_t iSvrPNum;        ///< not read by the client
    int32_t iChangeRuleType; ///< which rule opens
};
static_assert(sizeof(SScChangeRule) == 8, "SScChangeRule is 8 bytes");

/// 25195, 8 bytes: 0 iLandUpPossible (1: the first rule is open), 4 iStartChangeOpen (1: the second is).
struct SScSendGameInfoTempleMap {
    int32_t iLandUpPossible;  ///< 1: the board's first rule is open
    int32_t iStartChangeOpen; ///< 1: the board's second rule is open
};
static_assert(sizeof(SScSendGameInfoTempleMap) == 8, "SScSendGameInfoTempleMap is 8 bytes");

/// The head of 25198, 32 bytes: 0 spn, 4 stSkill; an int32 count and 17-byte stChangeStructInfo follow.
struct SScChangeStructInfoList {
    int32_t iSvrPNum;          ///< the player
    ACTIVE_SKILL_INFO stSkill; ///< skill that caused the changes
};
static_assert(sizeof(SScChangeStructInfoList) == 32, "SScChangeStructInfoList is 32 bytes");

/// 25199, 20 bytes: 0 spn, 4 iSkillUID, 8 iCalValue, 12 nType, 16 nMaxSkillValue.
struct SScSkillGrowEffect {
    int32_t iSvrPNum;       ///< the player
    int32_t iSkillUID;      ///< the skill that grew
    int32_t iCalValue;      ///< the growth step (the skill's growValue; 0 when only announced)
    int32_t nType;          ///< the skill's source (0 accessory, 1 card skill, 3 collection buff)
    int32_t nMaxSkillValue; ///< the value the skill has reached, growth included
};
static_assert(sizeof(SScSkillGrowEffect) == 20, "SScSkillGrowEffect is 20 bytes");

/// 25200, 12 bytes: 0 spn, 4 bIsStunState (1 trapped, 2 released), 8 iRgnNum.
struct SScStunBubbleState {
    int32_t iSvrPNum;     ///< the player
    int32_t bIsStunState; ///< 1 trapped in a bubble, 2 released; other values change nothing
    int32_t iRgnNum;      ///< the bubble's block
};
static_assert(sizeof(SScStunBubbleState) == 12, "SScStunBubbleState is 12 bytes");

/// 25201, 12 bytes: 0 iRgnNum, 4 spn, 8 iTrapState.
struct SScStunBubbleTrapInfo {
    int32_t iRgnNum;    ///< the block
    int32_t iSvrPNum;   ///< the trap's owner (not read by the client)
    int32_t iTrapState; ///< trap state shown on the block
};
static_assert(sizeof(SScStunBubbleTrapInfo) == 12, "SScStunBubbleTrapInfo is 12 bytes");

/// 25202, 20 bytes: 0 spn, 4 iTargeRgnNum[4] (candidate blocks).
struct SScShadowWantMove {
    int32_t iSvrPNum;        ///< the chooser
    int32_t iTargeRgnNum[4]; ///< candidate blocks
};
static_assert(sizeof(SScShadowWantMove) == 20, "SScShadowWantMove is 20 bytes");

/// A player's currency reward of a map event, 8 bytes.
struct sMapEventInfo_CurrencyReward {
    int32_t iCurrencyType;  ///< currency
    int32_t iCurrencyValue; ///< amount
};
static_assert(sizeof(sMapEventInfo_CurrencyReward) == 8, "sMapEventInfo_CurrencyReward is 8 bytes");

/// A player's stock reward of a map event, 8 bytes.
struct sMapEventInfo_StockReward {
    int32_t nItemStockID; ///< the stock item
    int32_t nItemnCount;  ///< how many
};
static_assert(sizeof(sMapEventInfo_StockReward) == 8, "sMapEventInfo_StockReward is 8 bytes");

/// The map event of one block, 16 bytes.
struct sMapEventInfo {
    sMapEventInfo_CurrencyReward stCurrency_reward; ///< the block's currency reward
    sMapEventInfo_StockReward stStock_reward;       ///< the block's stock reward
};
static_assert(sizeof(sMapEventInfo) == 16, "sMapEventInfo is 16 bytes");

/// Map event blocks of 25209 (block indexes 0..31) and reward slots of a player.
constexpr int MAX_MAPEVENT_BLOCK = 32;
constexpr int MAX_MAPEVENT_REWARD = 2;

/// 25209, 552 bytes: 0 spn (negative: none), 4 iSerialNum, 8 stMapEvent[32], 520 stCurrency_reward[2],
/// 536 stStock_reward[2].
struct SScMapEventInfo {
    int32_t iSvrPNum;                                                ///< player whose rewards changed, < 0 none
    int32_t iSerialNum;                                              ///< map event id (its serial number)
    sMapEventInfo stMapEvent[MAX_MAPEVENT_BLOCK];                    ///< per block index 0..31
    sMapEventInfo_CurrencyReward stCurrency_reward[MAX_MAPEVENT_REWARD]; ///< that player's currency rewards
    sMapEventInfo_StockReward stStock_reward[MAX_MAPEVENT_REWARD];   ///< that player's stock rewards
};
static_assert(sizeof(SScMapEventInfo) == 552, "SScMapEventInfo is 552 bytes");
static_assert(offsetof(SScMapEventInfo, stCurrency_reward) == 520, "currency rewards at 520");
static_assert(offsetof(SScMapEventInfo, stStock_reward) == 536, "stock rewards at 536");

/// 25210, 40 bytes: 0 spn, 4 iRgnNum, 8 stCurrency_reward[2], 24 stStock_reward[2].
struct SScGetEventGold {
    int32_t iSvrPNum;                                                ///< the player
    int32_t iRgnNum;                                                 ///< block of the item
    sMapEventInfo_CurrencyReward stCurrency_reward[MAX_MAPEVENT_REWARD]; ///< the player's currency rewards
    sMapEventInfo_StockReward stStock_reward[MAX_MAPEVENT_REWARD];   ///< the player's stock rewards
};
static_assert(sizeof(SScGetEventGold) == 40, "SScGetEventGold is 40 bytes");

/// 25218, 8 bytes: 0 spn, 4 bIsTravelSkillActive.
struct SScLineWantMove {
    int32_t iSvrPNum;             ///< the chooser
    int32_t bIsTravelSkillActive; ///< 1: a travel skill is active
};
static_assert(sizeof(SScLineWantMove) == 8, "SScLineWantMove is 8 bytes");

#pragma pack(pop)
