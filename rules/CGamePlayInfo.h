// @file The rules engine's private record of one player during a game.
#pragma once

#include <cstdint>
#include <map>

#include "net/GameRequestRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/SkillRecords.h"

#pragma pack(push, 1)
/// One skill flag of a player, 14 bytes.
struct stSKILL_FLAG_INFO {
    uint8_t cState;        ///< flag state; 0 = none
    int32_t iSkillType;    ///< skill type the flag belongs to
    uint8_t cInitType;     ///< when the flag is cleared (EraseSkillFlagInInitType)
    int32_t iTargetPNum;   ///< target player, -1 none
    int32_t iTargetRgnNum; ///< target block, -1 none
};
static_assert(sizeof(stSKILL_FLAG_INFO) == 14, "stSKILL_FLAG_INFO is 14 bytes");
#pragma pack(pop)

/// Indices of the twelve pending skill records of a player (effects that wait for a later moment).
enum ePENDING_SKILL {
    PENDING_SKILL_START_MONEY = 0,   ///< start-money effect, used by the start-of-game effects
    PENDING_SKILL_LEVEL_UP = 1,      ///< level-up effect of the boss-raid board
    PENDING_SKILL_ISLAND_ESCAPE = 2, ///< escape from the deserted island at the next turn start
    PENDING_SKILL_TURN_1 = 3,        ///< first per-turn pending record (cleared at each change of player)
    PENDING_SKILL_TURN_2 = 4,        ///< second per-turn pending record (cleared at each change of player)
    PENDING_SKILL_DICE_ITEM = 5,     ///< extra dice item granted at the game start (skill 18)
    PENDING_SKILL_CHANCE_CARD_PREFERRED = 6, ///< the next chance card is drawn from the preferred list
    PENDING_SKILL_CHANCE_CARD_TRAVEL = 7,    ///< the next chance card is the space-travel card
    PENDING_SKILL_MAX = 12,          ///< number of pending records; stays last
};

/// The five pending skill-move marks of a player (moves that wait for a later moment of the turn).
enum eRESERVE_SKILL_MOVE {
    RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL = 0, ///< to the space-travel block after a third double (60)
    RESERVE_SKILL_MOVE_BUILD_START = 1,    ///< to the start block after building (55)
    RESERVE_SKILL_MOVE_3DOUBLE_TOWER = 2,  ///< to the tower after a third double (69)
    RESERVE_SKILL_MOVE_BUILD_TOWER = 3,    ///< to the tower after building (68)
    RESERVE_SKILL_MOVE_MYLAND_TOWER = 4,   ///< to the tower from one's own land (70)
    RESERVE_SKILL_MOVE_MAX = 5,
};

/// The held skills of a player, by skill type (equal types keep insertion order).
using HaveSkillMap = std::multimap<int, HAVE_SKILL_INFO>;

/// One player's record in the rules engine: position, laps, the answers of the current turn, the double
/// and island counters, dice functions, pending skill records and skill flags. The room holds four (one
/// per seat) and the engine reaches them through GetGamePlayInfo(pnum). It never travels on the wire as
/// a whole.
///
/// Invariants: after ResetGamePlayInfo the level is 1 and the target fields are -1; the position stays in
/// 0 .. block count - 1 after every move operation.
///
/// --- Points of attention ---
/// - Answer slots are copies of the request records as received; they are valid only between the
///   request and the end of the turn (ResetChangeTurn clears them).
/// - DotoMovePlayer moves only when `passedStart` is given (not null).
/// - The seat (`m_iPNum`) is set by the room with SetRoom; ResetGamePlayInfo keeps it.
class CGamePlayInfo {
public:
    CGamePlayInfo();
    virtual ~CGamePlayInfo();

    /// The state of a fresh game: everything cleared, level 1, target fields -1, then
    /// ResetChangeTurn(seat, false). The seat is kept.
    void ResetGamePlayInfo();
    /// The per-turn reset: the answer slots from the throw answer to the slot after the pinball answer,
    /// the betting game's stake choice, bet counter, fixed stake level and resolved count, the travel-used and travelled-this-turn marks, the released-from-island mark, both dice-function kinds, the arrived-by-double
    /// and build-elsewhere marks; the throw-again flag and the doubles count unless `keepDouble`; with
    /// `keepDouble` also the escape-throw-pending mark.
    void ResetChangeTurn(int pnum, bool keepDouble);
    /// Moves the position by `steps` (only when passedStart is not null): forward wraps at the block
    /// count (subtracting it at most twice) and sets *passedStart; backward adds the block count when
    /// negative. A set *passedStart raises the lap count. A position still outside the board becomes 0.
    void DotoMovePlayer(int steps, bool backward, bool* passedStart, int blockCount);
    /// Sets the position when 0 <= pos < blockCount; otherwise nothing.
    void DotoForceMovePlayer(int pos, int blockCount);
    void SetUseDiceFuncKind(int kind) { m_iUseDiceFuncKind = kind; }
    void SetReserveDiceFuncKind(int kind) { m_iReserveDiceFuncKind = kind; }
    /// True when a skill-driven move is pending: the counter is positive or one of the five marks is set.
    bool IsReserveActiveSkillMove() const;
    /// Records the seat the record belongs to.
    void SetRoom(int pnum) { m_iPNum = pnum; }
    int GetRoomPNum() const { return m_iPNum; }

    // Skill flags.
    /// The stored flag of `type`, or null.
    stSKILL_FLAG_INFO* GetSkillFlag(int type);
    /// Copies the flag of `type` into `out`; when absent `out` gets state 0, type 0, init 0, targets -1.
    /// True when the flag exists.
    bool GetSkillFlag(int type, stSKILL_FLAG_INFO& out) const;
    /// The flag's cState, 0 when absent.
    int GetSkillStatus(int type) const;
    /// An existing flag takes `state` (and `initType` when it is not 0); a missing flag is created only
    /// when `state` is neither 0, 2 nor 4 and `initType` is not 0.
    void SetSkillFlag(int state, int type, int initType, int targetPNum, int targetRgnNum);
    void EraseSkillFlag(int type);
    /// Erases every flag whose cInitType equals `initType`.
    void EraseSkillFlagInInitType(int initType);
    const std::map<int, stSKILL_FLAG_INFO>& GetSkillFlags() const { return m_mapSkillFlag; }

    // 1. Answer slots of the current turn (request records as received). ResetChangeTurn clears those from
    // the throw answer to the slot after the pinball answer as one run of bytes: plain records only there.
    SCsDoneThrowDice m_stDoneThrowDice;            ///< throw answer
    uint8_t m_slotAfterThrow[8];                   ///< 8-byte slot after the throw answer
    SCsChangeStruct m_stChangeStruct;              ///< build answer
    SCsSellForToll m_stSellForToll;                ///< sell-for-toll answer
    SCsAddLoan m_stAddLoan;                        ///< loan answer
    SCsBankruptcy m_stBankruptcy;                  ///< bankruptcy answer
    SCsTakeOver m_stTakeOver;                      ///< takeover answer
    SCsChanceCardCheck m_stChanceCardCheck;        ///< chance card answer
    SCsAttack m_stAttack;                          ///< attack answer
    SCsChangeStructShow m_stChangeStructShow;      ///< free-build answer
    SCsSpaceTravel m_stSpaceTravel;                ///< space-travel answer
    SCsCreateOlympic m_stCreateOlympic;            ///< festival answer
    SCsIslandChargePay m_stIslandChargePay;        ///< island-charge answer
    SCsBettingMacau m_stBettingMacau;              ///< Macau betting answer
    SCsBettingKangwon m_stBettingKangwon;          ///< Kangwon betting answer
    SCsBlackHoleChoose m_stBlackHoleChoose;        ///< black-hole answer
    SCsThemeparkGateSelect m_stThemeparkGateSelect; ///< gate answer
    SCsAttackBoss m_stAttackBoss;                  ///< boss-attack answer
    SCsBettingPinball m_stBettingPinball;          ///< pinball answer
    uint8_t m_slotAfterPinball[9];                 ///< 9-byte slot after the pinball answer
    SCsLandUpOrBuildUpChoice m_stLandUpOrBuildUpChoice; ///< land-up-or-build answer
    SCsRgnPosChoice m_stRgnPosChoice;              ///< block-choice answer
    SCsMoveSpecialRgnChoiseDone m_stMoveSpecialRgnChoiseDone; ///< special-move answer
    SCsTravelMyLandMoveChoice m_stTravelMyLandMoveChoice; ///< travel-my-land answer
    SCsLineWantMove m_stLineWantMove;              ///< line-move answer
    SCsSpacialRgnMoveChoice m_stSpacialRgnMoveChoice; ///< special-region-move answer
    SCsShadowWantMove m_stShadowWantMove;          ///< shadow-move answer
    SCsRemoteTakeOver m_stRemoteTakeOver;          ///< remote-takeover answer
    int32_t m_iBettingMacauSelect;                 ///< Macau select choice
    int32_t m_iMacauBetCount;                      ///< bets placed in the current betting game

    // 2. Turn, island and money state.
    uint8_t m_bThrowAgain;            ///< set when a double was rolled
    int32_t m_iDoubleCount;           ///< doubles in a row
    uint8_t m_bArriveByDouble;        ///< arrived by a double (per turn)
    uint8_t m_bEscapeThrowPending;    ///< an immediate escape throw from the island is pending
    int64_t m_tNeedMoney;             ///< the amount the player must pay now
    int32_t m_iNeedReceiver;          ///< receiver of that amount; -1 = the bank
    int32_t m_iChanceCardKind;        ///< the chance card being resolved (GKType_*)
    uint8_t m_bTravelUsed;            ///< a travel was used this turn
    int32_t m_iIslandTurns;           ///< turns spent on the island or in prison
    uint8_t m_bReleasedFromIsland;    ///< leaves the island with the next throw
    int64_t m_tTaxDue;                ///< tax due
    int64_t m_tTaxEstate;             ///< tax estate
    int64_t m_tTaxDiscount;           ///< tax discount
    int32_t m_iLoanCount;             ///< loans taken
    int64_t m_tLoanTotal;             ///< loan total
    int32_t m_iGameDoubleCount;       ///< doubles of this game
    int64_t m_tWithDraw[6];           ///< withdraw totals by WithDrawKind_* 0..5
    int64_t m_tNetToll;               ///< tolls received minus tolls paid
    int64_t m_tOwnBuildSpend;         ///< own build spending
    int64_t m_tTeamBuildSpend;        ///< team-mate build spending
    uint8_t m_bBuildElsewhere;        ///< the build answer is for the alternative block (per turn)
    int32_t m_iBuildElsewhereRgn;     ///< that alternative block, -1 none
    uint8_t m_bOrderCardDecided;      ///< picked an order card
    int32_t m_iPlayOrder;             ///< play order index 0..3, set by the first-player choice
    int32_t m_iLevel;                 ///< level (boss-raid board), starts at 1
    uint8_t m_bLevelMax;              ///< the level is at its maximum (boss-raid board)
    int32_t m_iAttackBuff;            ///< attack buff of the boss rewards
    uint8_t m_bWeakPointNext;         ///< the next attack throw hits the weak point
    int32_t m_iItemLevelExt;          ///< level extension from items (set by the host)
    uint8_t m_bOnceMore;              ///< once-more flag (set by a skill)
    int32_t m_iDiceGatherCount;       ///< throws since the last guaranteed controlled throw
    int32_t m_iMovePNum;              ///< mover of the pending walk (-1 none)
    int32_t m_iMoveDistance;          ///< blocks of the pending walk
    int32_t m_iThrowCount;            ///< throws resolved in this game
    uint8_t m_bTravelledThisTurn;     ///< left a travel block by travelling this turn (per turn)
    uint8_t m_bTravelOptionFlag;      ///< the travel option of skill 108 is offered with the next travel offer
    uint8_t m_bTravelOptionUsed;      ///< that option was offered
    int32_t m_iStunBubbleState;       ///< 0 free, 1 trapped in a stun bubble, 4 trapped and already held once
    int32_t m_iSkillMoveState;        ///< the skill engine's special move state (1: a skill move was chosen)
    int32_t m_iBettingCount;          ///< bets played in the current betting game, 0..3 (per turn)
    int32_t m_iBettingFixedType;      ///< the stake level fixed for the current betting game, 0 none (per turn)
    int32_t m_iMacauResolvedCount;    ///< Macau bets resolved this turn (per turn)
    int64_t m_tMiniGameWinMoney = 0;  ///< the game's total of mini-game winnings
    int64_t m_tMiniGameLoseMoney = 0; ///< the game's total of mini-game losses

    // 3. Pending skill records.
    ACTIVE_SKILL_INFO m_stPendingSkill[PENDING_SKILL_MAX]; ///< effects waiting for a later moment
    ACTIVE_SKILL_INFO m_stFreeFestivalSkill;  ///< stored free-festival skill (stored when iSkillUID > 0)
    ACTIVE_SKILL_INFO m_stPiggyBankSkill;     ///< stored piggy-bank skill
    ACTIVE_SKILL_INFO m_stTurnStartSkill;     ///< stored turn-start skill effect
    uint8_t m_bHealingTravelToll;             ///< a chance card waived a toll
    ACTIVE_SKILL_INFO m_stPendingDoubleSkill; ///< a double skill that fired before the next throw
    ACTIVE_SKILL_INFO m_stDoubleDistanceSkill; ///< armed for the next walk: doubles its distance
    ACTIVE_SKILL_INFO m_stReverseSkill;       ///< armed for the next walk: makes it go backwards
    ACTIVE_SKILL_INFO m_stDiceMoneySkill;     ///< armed for the next throw: pays money by the dice
    double m_dDiceMoneyRate;                  ///< rate of the dice-money skill (0: use 0.1)
    ACTIVE_SKILL_INFO m_stTravelSkill;        ///< the free-travel skill that fired for the travel offer

    // 5. Target fields of the current turn.
    int32_t m_iTargetRgn1;    ///< first target block, -1 none
    int32_t m_iTargetRgn2;    ///< second target block, -1 none
    int32_t m_iSkillTarget;   ///< skill target, -1 none
    int32_t m_iTurnMode;      ///< mode value (2 is reset to 0 at turn end)
    uint8_t m_bChoiceMark;    ///< choice mark

    // 6. Position and dice functions.
    int32_t m_iPos;                  ///< block number 0 .. block count - 1
    int32_t m_iLapCount;             ///< raised each time the player passes the start block
    int32_t m_iUseDiceFuncKind;      ///< dice function used this turn, 0 none
    int32_t m_iReserveDiceFuncKind;  ///< reserved dice function, 0 none
    int32_t m_iDiceFuncCount1;       ///< uses of dice function 1
    int32_t m_iDiceFuncCount2;       ///< uses of dice function 2
    int32_t m_iReserveSkillMoveCount; ///< pending skill-driven moves
    uint8_t m_bReserveSkillMove[RESERVE_SKILL_MOVE_MAX]; ///< pending skill-driven move marks (eRESERVE_SKILL_MOVE)

    // 7. Skills of the game: held skills and ability vectors (written at game start), use limits, growth
    // counters, and the marks of the multi-step skills.
    HaveSkillMap m_mapHaveSkill;                          ///< held skills by skill type
    int32_t m_iCardAbility[Max_Ability_Kind];             ///< abilities of the card skill rows
    int32_t m_iBuffAbility[Max_Ability_Kind];             ///< abilities of the collection buff rows
    int32_t m_iSkillSlotAbility[Max_Ability_Kind];        ///< abilities of the equipped accessories
    std::map<int, SKILL_LIMIT_INFO> m_mapSkillLimit;      ///< use limits by skill UID
    std::map<int, int32_t> m_mapGrowActiveCount;          ///< growth counts by skill UID (counted kinds)
    int32_t m_iHealingTravelState;   ///< 0 none, 1 healing travel, 2 with a free next toll, 3 team travel, 10 line move
    int32_t m_iLineMoveState;        ///< 0, 1 fired, 2 waiting for the answer
    int32_t m_iLineMoveSkillType;    ///< skill type of the line move
    uint8_t m_bNoDiceLineMove;       ///< the line move of the turn start replaces the dice until it ran
    int32_t m_iShadowState;          ///< 0, 1 fired, 2 waiting for the answer
    int32_t m_iLandMoveState;        ///< 0, 1 fired, 2 waiting for the answer
    int32_t m_iLandMoveSkillType;    ///< skill type of the land move
    uint8_t m_bLandMoveDouble;       ///< set by the second trampoline (710) until the global clean-up
    int32_t m_iTakeOverContractState; ///< 0, 1 fired, 2 waiting for the answer
    int32_t m_iGuideBookOwner;       ///< owner of a pending guidebook redirection, -1 none
    int32_t m_iGuideBookRgn;         ///< its landmark block
    int32_t m_iGuideBookNotice;      ///< its notice value (-1: redirect)
    ACTIVE_SKILL_INFO m_stGuideBookSkill; ///< the owner's fired guidebook
    uint8_t m_bGuideBookSkip;        ///< the next guidebook check is skipped
    uint8_t m_bFreeTravelMark;       ///< the private airplane makes the next travel-now move free
    uint8_t m_bMagnetMark;           ///< the player's magnet fired and its pull has not run yet
    uint8_t m_bRemoteMagnetMark;     ///< the remote magnet fired and waits for a festival block
    uint8_t m_bJackKnifeSkip;        ///< the next jackknife of the player is skipped
    uint8_t m_bAntiJackKnifeSkip;    ///< the next anti-jackknife against the player is skipped
    uint8_t m_bArrivalHealing;       ///< the healing travel was drawn for this arrival
    uint8_t m_bFreePassMark;         ///< travel and building on arrival at a city are free
    ACTIVE_SKILL_INFO m_stPendingFreeToll;    ///< the next toll is waived by this skill (host fills it)
    ACTIVE_SKILL_INFO m_stPendingSalaryBonus; ///< the salary bonus may fire while this names a skill
    ACTIVE_SKILL_INFO m_stPendingFreeTravel;  ///< the next chosen travel is free by this skill

private:
    std::map<int, stSKILL_FLAG_INFO> m_mapSkillFlag; ///< 4. skill flags by skill type
    int32_t m_iPNum = -1;                            ///< the seat of this record
};
