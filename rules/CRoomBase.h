// @file One game room of the rules engine: seats, player records, the room record and the players' requests.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "net/GlobalWireRecords.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/RoomRequests.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/GameResultRecords.h"
#include "rules/READYACTION.h"
#include "rules/RulesTypes.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"

class CBoardProcessBase;
class CCommMsg;
class CMapEventManager;
class CRgnInfo;

/// Size of the prepared game-information block broadcast when the game starts (message 18020).
constexpr int GAME_START_INFO_SIZE = 10971;

/// What a seat reserved for the next game (items taken into the game).
struct stSEAT_RESERVE {
    uint8_t cReserved;     ///< reserved mark: 1 while a reservation waits
    uint8_t bDiceItem;     ///< dice items were reserved for the game
    uint8_t cChanceCardNo; ///< reserved chance card, 0 none
};

/// One game room: the room record, the four seats with their user and play records, the engine's
/// per-player records, and the handlers of the players' requests. Host-neutral: sending, ending a game and
/// a few lookups are pure virtual operations a host room supplies. The room reaches its engine through
/// the reference given to the constructor; the engine reaches the room through its host's GetRoom.
///
/// Invariants: the four CGamePlayInfo records know their seat (SetRoom); `m_stRoomInfo.State` is 1 only
/// between RealStartGame and the host's game over.
///
/// --- Points of attention ---
/// - Seats are server player numbers 0..3; lookups outside answer null (or -1 for GetPNum).
/// - A free seat has user id 0; a user id of -1 means no user.
/// - Request handlers take the seat the host received the request from (`sender`) and the record. They
///   drop a request silently when a check fails, in this order: the record is given; the room plays
///   (State 1; the pre-game requests want State 0); the seat the record names (by user number or seat,
///   see each handler) is 0..3; it is the sender's seat; it is the engine's current player (unless the
///   handler says "any player"); the engine is in the handler's turn state (unless "any state").
///   A passing handler stores the record in the player's answer slot where it says so and processes the
///   state at once (ProcessTurnState(false)).
/// - The engine answering for a player (computer players, time-outs) passes that player's own seat.
class CRoomBase {
public:
    explicit CRoomBase(CBoardProcessBase& engine);
    virtual ~CRoomBase();

    // ---- Records ----
    ROOMINFO* GetRoomInfo() { return &m_stRoomInfo; }
    stETC_ROOM_INFO* GetEtcRoomInfo() { return &m_stEtcRoomInfo; }
    /// The seat's user record, null outside 0..3.
    USERINFO* GetUserInfo(int pnum) { return static_cast<unsigned>(pnum) < 4u ? &m_stUserInfo[pnum] : nullptr; }
    /// The seat's play record, null outside 0..3.
    PLAYSTATE* GetPlayState(int pnum) { return static_cast<unsigned>(pnum) < 4u ? &m_stPlayState[pnum] : nullptr; }
    /// The seat's engine record, null outside 0..3.
    CGamePlayInfo* GetGamePlayInfo(int pnum) {
        return static_cast<unsigned>(pnum) < 4u ? &m_GamePlayInfo[pnum] : nullptr;
    }
    /// The seat whose user id is valid (neither 0 nor -1) and whose user number equals `unum`, else -1.
    virtual int GetPNum(int unum);
    /// The seat whose 64-bit user id equals `uid` (none for 0 or -1), else -1.
    virtual int GetPNum(long long uid);
    /// The board tables (not owned), or null.
    CRgnInfo* GetRgnInfo() { return m_pRgnInfo; }
    void SetRgnInfo(CRgnInfo* rgnInfo) { m_pRgnInfo = rgnInfo; }
    /// The room's map-event manager.
    CMapEventManager* GetMapEventManager() { return &m_MapEventManager; }
    CBoardProcessBase& GetBoardProcess() { return m_BoardProcess; }

    // ---- Operations the engine calls ----
    /// True for map kind 5 (the boss-raid board).
    virtual bool IsAdventureMap();
    /// True when a boss is present and its hit points are 0.
    virtual bool IsBossDie();
    /// Sets up the boss towers of the board tables: every block stops counting (topCount -1), each tower
    /// block takes its starting counter, unowned. False (logged) for a tower outside the board records.
    virtual bool LoadBossTopInfo();
    /// Seats the prepared block, starts the engine's game and enters the first state.
    virtual void RealStartGame();
    /// Records the time of the turn change and runs the bad-network hooks of the previous and new player.
    virtual void SetTurnChangedTime();
    /// Sets the open-night flag of the room.
    virtual void SetThemeparkOpenNight(bool on);
    /// Applies a dice function for a user number (the room's own step, no sender check): requires the
    /// room playing, no dice function used this turn and dice items left; only kinds 1 and 2 count,
    /// consume one item and are broadcast (23011); other kinds change nothing.
    virtual void RecvUseDiceFunc(int unum, int kind);
    /// The start hook: leaves `mapEventFirst` false.
    virtual void _RealStartGame(bool& mapEventFirst);
    /// True in the base class.
    virtual bool HaveChan() { return true; }

    // ---- Host operations ----
    /// Delivers a game packet to every player of the room.
    virtual void SendMsgToAll(CCommMsg& msg) = 0;
    virtual void SendMsgToAll(char* data, int length) = 0;
    /// Delivers to one player.
    virtual void SendMsgTo(int pnum, char* data, int length) = 0;
    /// Delivers to everybody but one player.
    virtual void SendMsgExept(int pnum, char* data, int length) = 0;
    /// Delivers one packet of the engine to every player as its id and body, for a room that takes packets
    /// so (TakesPacketBodies): without a message built for it. This one builds the message and sends it
    /// (SendMsgToAll), as the engine does for a room that takes messages.
    virtual void SendPacketBodyToAll(int id, const void* body, int length);
    /// The engine hands its single-record packets to SendPacketBodyToAll instead of building their messages.
    bool TakesPacketBodies() const { return m_bTakesPacketBodies; }
    /// Ends the game with a finish type and the deciding player; nonzero when it really ended.
    virtual int DoToGameOver(EFinishType finishType, int pnum) = 0;

    /// Clears the four per-seat turn marks (at every turn change).
    void ClearTurnMarks();

    // ---- Requests of the players during a game (see the class comment for the checks) ----
    /// A request as received: `id` (ROOMREQ_*) picks the handler, the body (after the message header)
    /// is copied into its record; a body shorter than the record reaches the handler as null and is
    /// dropped, a longer one is cut. False for an id the room does not take.
    virtual bool RecvRequest(int sender, int id, const void* body, int length);
    /// State 5, by user number: applies the dice function of the record, stores the throw answer.
    virtual void RecvDoneThrowDice(int sender, const SCsDoneThrowDice* req);
    /// State 6, by user number.
    virtual void RecvDoneThrowDiceEffect(int sender, const stCsDoneThrowDiceEffect* req);
    /// State 7, by user number.
    virtual void RecvDoneMovePlayer(int sender, const SCsDoneMovePlayer* req);
    /// State 48, by user number.
    virtual void RecvMovePlayerGate(int sender, const SCsMovePlayerGate* req);
    /// State 8, by user number; stores the build answer.
    virtual void RecvChangeStruct(int sender, const SCsChangeStruct* req);
    /// Any state, by user number: ends the current player's turn.
    virtual void RecvPass(int sender, const SCsPass* req);
    /// State 9, by user number; stores the answer.
    virtual void RecvSellForToll(int sender, const SCsSellForToll* req);
    virtual void RecvAddLoan(int sender, const SCsAddLoan* req);
    virtual void RecvBankruptcy(int sender, const SCsBankruptcy* req);
    /// State 10, by user number; stores the takeover answer.
    virtual void RecvTakeOver(int sender, const SCsTakeOver* req);
    /// State 11, by user number; stores the chance card answer.
    virtual void RecvChanceCardCheck(int sender, const SCsChanceCardCheck* req);
    /// Any state and any player, by user number: the kept chance card must be the player's and the engine
    /// must wait for it (kept-card state 1); with the use flag the card is put in use. Then processes.
    virtual void RecvKeepChanceCardUse(int sender, const SCsKeepChanceCardUse* req);
    /// State 12, by user number; stores the attack answer.
    virtual void RecvAttack(int sender, const SCsAttack* req);
    /// State 13, by user number; stores the free-build answer.
    virtual void RecvChangeStructShow(int sender, const SCsChangeStructShow* req);
    /// State 14, by user number; stores the travel answer.
    virtual void RecvSpaceTravel(int sender, const SCsSpaceTravel* req);
    /// State 15, by user number; stores the festival answer.
    virtual void RecvCreateOlympic(int sender, const SCsCreateOlympic* req);
    /// State 16, by user number; stores the island answer.
    virtual void RecvIslandChargePay(int sender, const SCsIslandChargePay* req);
    /// State 17, by user number.
    virtual void RecvTaxChecked(int sender, const SCsTaxChecked* req);
    /// State 18, by user number; stores the Macau bet.
    virtual void RecvBettingMacau(int sender, const SCsBettingMacau* req);
    /// State 20, by user number; stores the Kangwon bet.
    virtual void RecvBettingKangwon(int sender, const SCsBettingKangwon* req);
    /// State 22, by user number.
    virtual void RecvBokbulbokCardOk(int sender, const SCsBokbulbokCardOk* req);
    /// State 24, by user number.
    virtual void RecvBokbulbokTargetMakeOk(int sender, const SCsBokbulbokTargetMakeOk* req);
    /// State 28, by user number: with the flag stores the answer and selects, else deselects.
    virtual void RecvBlackHoleChoose(int sender, const SCsBlackHoleChoose* req);
    /// State 32, by user number; stores the gate answer.
    virtual void RecvThemeParkGateSelect(int sender, const SCsThemeparkGateSelect* req);
    /// State 33, by seat: clears the used dice function, applies the record's, stores the answer.
    virtual void RecvBossAttackDice(int sender, const SCsAttackBoss* req);
    /// State 34, by seat.
    virtual void RecvBossAttackDiceEffect(int sender, const SCsAttackBossEffect* req);
    /// State 35, by seat; stores the pinball bet.
    virtual void RecvBettingPinBallPlayer(int sender, const SCsBettingPinball* req);
    /// State 36, by seat.
    virtual void RecvBettingPinBallEffect(int sender, const SCsBettingPinballEffect* req);
    /// State 37, by seat.
    virtual void RecvBossRegenEffect(int sender, const SCsBettingPinballEffect* req);
    /// States 45, 46, 47, 49, 50, 51, 52, 53, 55, 56, 57, 58, by seat.
    virtual void RecvTakeOverDecideEffect(int sender, const SCsTakeOverDecideEffect* req);
    virtual void RecvPassMoneyEffect(int sender, const SCsPassMoneyEffect* req);
    virtual void RecvAskStructBuildEffect(int sender, const SCsAskStructBuildEffect* req);
    virtual void RecvMasicItemEffect(int sender, const SCsMasicItemEffect* req);
    virtual void RecvMonopolyEffect(int sender, const SCsMonopolyEffect* req);
    virtual void RecvBankruptcyEffect(int sender, const SCsBankruptcyEffect* req);
    virtual void RecvFestivalEffect(int sender, const SCsFestivalEffect* req);
    virtual void RecvBuildStructEffect(int sender, const SCsBuildStructEffect* req);
    virtual void RecvWarningTurnFinishGame(int sender, const SCsWarningTurnFinishGame* req);
    virtual void RecvWarningTurnLastTurn(int sender, const SCsWarningTurnLastTurn* req);
    virtual void RecvWarningTurnThemeParkBlizzard(int sender, const SCsWarningTurnThemeParkBlizzard* req);
    virtual void RecvTurnStateIslandChargePayThrowDice(int sender, const SCsTurnStateIslandChargePayThrowDice* req);
    /// State 54, by seat; stores the chosen stake.
    virtual void RecvBettingMacauSelect(int sender, const SCsBettingMacauSelect* req);
    /// States 61, 62, 63, 66, 67, 68, 71, 72, 73, by seat; all but 63 store the answer.
    virtual void RecvLandUpOrBuildUpChoice(int sender, const SCsLandUpOrBuildUpChoice* req);
    virtual void RecvRgnPosChoice(int sender, const SCsRgnPosChoice* req);
    virtual void RecvLandUpDownEffect(int sender, const SCsLandUpDownEffect* req);
    virtual void RecvMoveSpecialRgnChoiseDone(int sender, const SCsMoveSpecialRgnChoiseDone* req);
    virtual void RecvShadowWantMove(int sender, const SCsShadowWantMove* req);
    virtual void RecvRemoteTakeOver(int sender, const SCsRemoteTakeOver* req);
    virtual void RecvSCsTravelMyLandMoveChoice(int sender, const SCsTravelMyLandMoveChoice* req);
    virtual void RecvLineWantMove(int sender, const SCsLineWantMove* req);
    virtual void RecvSpacialRgnMoveChoice(int sender, const SCsSpacialRgnMoveChoice* req);
    /// State 3, any player, by user number: takes a free order card (see the .cpp).
    virtual void RecvDecidedPlayTurn(int sender, const SCsDecidedPlayTurn* req);
    /// Any state and any player, by user number: reserves the dice function used when the throw times out.
    virtual void RecvReserveDiceFunc(int sender, const SCsUseDiceFunc* req);

    // ---- Requests before the game (room waiting, State 0) ----
    /// Friend rooms only (Secret set): the ready flow.
    virtual void RecvReady(int sender, const SCsReadyState* req);
    /// A team 0..2 other than the player's own, while the player is not ready.
    virtual void RecvSelectTeam(int sender, const SCsSelectTeam* req);
    /// Friend rooms only: team mode 0 or 1 other than the current one.
    virtual void RecvChangeSingleTeam(int sender, const SCsChangeSingleTeam* req);

    // ---- Room operations ----
    /// Ready state 0, 1 or 2 of a seat (see the .cpp); 0 for a seat above 3 or another state, else 1.
    virtual int SetReadyState(int pnum, int state, int flag);
    /// Normalises the seated players' teams, broadcasts the team list (19000), runs ProcessAllReadyCheck.
    virtual void ProcessSingleTeam();
    /// Arms or clears the room master's ready time-out once every seated player is ready.
    virtual void ProcessAllReadyCheck();
    /// While playing: fewer than two players left in the game, or all of them in one team.
    virtual bool CheckGameOver();
    /// Seats with a valid user whose JoinState and PlayState are both nonzero.
    virtual int GetTotLivePlayer();
    /// Seats a computer player in the first free seat; false without one. True when its user number is set.
    virtual bool OnAIUserEnterRoom(USERINFO* user, int slot);
    /// True in the base class.
    virtual bool OnUserOutRoom(USERINFO*) { return true; }
    /// Clears every game field of the room and resets the engine; the seats stay.
    virtual void ResetGame();
    /// ResetGame, then empties the seats and the room record's seat fields.
    virtual void Clear();
    /// The board's channel guide allows the finish type (true without tables or guide row).
    bool CheckChannelGuidInfoWinType(int finishType);
    /// Another seated, in-play player outside the player's team stands on its block with another level.
    virtual bool IsCatchLevelup(int pnum);
    /// True in the base class.
    virtual bool IsConnect(int) { return true; }
    /// 0 in the base class.
    virtual int64_t GetCheatPassmoney(int) { return 0; }
    /// Empty hooks of the base class.
    virtual void SetAIRoomReady() {}
    virtual void CheckRecommand() {}
    virtual void DecRecommandCount() {}
    virtual void ProcessBadNetwork(int) {}
    virtual void CheckBadNetworkTime(int) {}
    virtual void DotoGetEventPoint(int, int) {}
    /// A random turn count in a..b for a computer player's change to automatic play.
    virtual int GetAIChangeAutoTurn(int a, int b);
    /// The start items of a seat when the host accepts the user number: dice items (when reserved) and the
    /// reserved chance card (outside single-team rooms and seed 3).
    virtual void ApplyStartToviItem(int unum, int pnum);
    /// While playing, the state of the game for a player entering it: the boss-board record (25039), the
    /// snapshot 19008, the map-event state (25209), the rule-change state (25195) and a stun-bubble
    /// state (25200) for every stunned player in the game.
    virtual void SendEnterRoomGameInfo(int pnum);
    /// Single-team rooms only: clears the play records, stops the game and reports the master and the
    /// user as leaving.
    virtual void GiveUpRoom(USERINFO* user);
    /// The 121-byte summary of the room (the head of its room record).
    virtual SMALLROOMINFO GetSmallRoomInfo();
    /// Whether any seat holds a reservation with the reserved mark 1.
    virtual bool UserReservedCheck();
    /// Host: adjusts a ready answer for instance items before it is broadcast.
    virtual void CheckClearInstanceItem(int unum, SScReadyState& answer) = 0;
    /// The computer player parameters of slot 0..3 (a player's nAi_number), null outside.
    virtual STORYMODE::CStoryMode_AIPlayer* GetAIPlayer(int slot) {
        return (slot >= 0 && slot < 4) ? &m_AIPlayer[slot] : nullptr;
    }
    /// Host: ends a single-team game; nonzero when it really ended.
    virtual int DoToSingleGameOver(EFinishType finishType, int pnum) = 0;

    // ---- Results for a server host (the story host calls none of these) ----
    /// Stores two values in the result-history entry of a user (`iBankruptIndex`, `iBankruptValue`).
    virtual void UpdateBankruptIndex(long long uid, int index, int value);
    /// Fills the game-history record of the user `uid` from a finished game's result (see the .cpp).
    virtual void MakeResultHistory(int64_t endDate, const stGAME_RESULT& result, int team, int64_t value1, long long uid,
                                   int64_t value2, GameResultsHistory_Server& out, int flag);
    /// The same for a user who leaves before the end: the result is taken from the seats as they
    /// stand, and the record is no win.
    virtual void MakeResultHistoryForOutRoom(int64_t endDate, long long uid, int64_t value1, int64_t value2,
                                             GameResultsHistory_Server& out, int flag);
    /// The values stored with UpdateBankruptIndex, by user id.
    const std::map<long long, stRESULT_HISTORY_INDEX>& GetResultHistory() const { return m_mapResultHistory; }

    ROOMINFO m_stRoomInfo;                       ///< the room record
    stETC_ROOM_INFO m_stEtcRoomInfo;             ///< the extra room record (turn list, parade car)
    USERINFO m_stUserInfo[4];                    ///< user records by seat
    PLAYSTATE m_stPlayState[4];                  ///< play records by seat
    uint8_t m_cTurnMark[4][7];                   ///< per-seat turn marks, cleared at every turn change
    CGamePlayInfo m_GamePlayInfo[4];             ///< the engine's per-player records
    uint8_t m_cGameStartInfo[GAME_START_INFO_SIZE]; ///< the prepared game-information block (18020)
    int32_t m_iPlayerCount = 0;                  ///< players of the game
    int32_t m_iDecidedSlot[4];                   ///< decided order slots (player numbers), -1 = free
    uint8_t m_bReadyAction = 0;                  ///< scripted-choices flag
    READYACTION m_AIReadyAction;                 ///< scripted-choice step counter of the computer players
    READYACTION m_UserReadyAction;               ///< scripted-choice step counter of the humans (level 2)
    READYACTION_TABLE m_mapAIReadyAction;        ///< computer players' scripted steps
    READYACTION_TABLE m_mapUserReadyAction;      ///< humans' scripted steps
    STORYMODE::CStoryMode_AIPlayer m_AIPlayer[4]; ///< computer player parameters by nAi_number
    uint8_t m_bTimeWarningSent = 0;              ///< the time warning of this game was posted
    int32_t m_iBossLevel = 0;                    ///< boss level (boss-raid board)
    int32_t m_iBossDicePercent = 0;              ///< boss dice percent
    int32_t m_iBossKillerPNum = -1;              ///< player who killed the boss, -1 none
    int32_t m_iLastTurnPNum = -1;                ///< player of the last turn change
    uint64_t m_uTurnChangedTime = 0;             ///< engine tick of the last turn change
    uint8_t m_bBossExist = 0;                    ///< a boss is on the board (boss-raid board)
    int64_t m_tBossHP = 0;                       ///< boss hit points
    int32_t m_iBossMaxHP = 0;                    ///< boss full hit points
    int32_t m_iBossHealCount = 0;                ///< boss heals given
    stSEAT_RESERVE m_stSeatReserve[4] = {};      ///< reservations by seat
    int64_t m_tWithDrawTotal[6] = {};            ///< money paid out of the bank this game, by withdraw kind
    int32_t m_iFestivalScriptRgn[3] = {-1, -1, -1}; ///< scripted free-festival blocks of a stage, -1 none
    int64_t m_tMiniGameTotWinMoney = 0;          ///< all mini-game winnings of this game
    int64_t m_tMiniGameTotLoseMoney = 0;         ///< all mini-game losses of this game
    int32_t m_iArcadeMostWinValue = 0;           ///< the guaranteed-win threshold (a user level); 0 none

    /// The room's debug switch (debug messages of the rules): off in every build; no request or script
    /// reaches its setter, only a host class.
    bool IsDebugSwitchOn() const { return m_bDebugSwitch != 0; }

    // ---- Skills and abilities of a seat at game start (CRoomBase_skills.cpp; players 0..3) ----
    /// SetHaveSkillInfo, then SetAbility, when the player has a play record.
    void SetAbility_and_HaveSkillInfo(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// Empties the held skills, then the card skills and buffs of the rows and the equipped accessories.
    void SetHaveSkillInfo(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// Held skills of the card rows (kind 0, source 1) and collection buffs (kind 1, source 3).
    void Set_HaveSkill_CardSkill_BuffSkill(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// Held skills of the equipped accessories (source 0) at their enchant levels.
    void Set_HaveSkill_EquipSkill(int pnum);
    /// Inserts one held skill built from a skill record (nothing for a null record).
    void SetHaveSkillInfoInsert(int pnum, int value, int skillType, int source, int level, int maxLevel,
                                const SKILL_UID_INFO* record, bool second);
    /// Zeroes the three ability vectors, then sums the card rows, the buff rows and the accessories.
    void SetAbility(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// Adds the ability values of the rows of `kind` (0 card, 1 buff) at their levels to `vector`.
    void Set_CardSkill_Ability(const std::vector<stBOARD_CARDSKILLINFO>& rows, int kind, int32_t* vector);
    /// Adds the ability values of the equipped accessories at their enchant levels to `vector`.
    void Set_Skill_Equip_Ability(int pnum, int32_t* vector);

protected:
    void SetDebugSwitch(bool on) { m_bDebugSwitch = on ? 1 : 0; }
    /// Set by a room whose SendPacketBodyToAll takes the engine's packets (see TakesPacketBodies).
    bool m_bTakesPacketBodies = false;

    /// The fixed checks of an in-game request (see the class comment); the player, or -1 to drop it.
    /// `state` -1 accepts any state; `anyPlayer` skips the current-player check.
    int CheckRequest(int sender, bool present, int pnum, int state, bool anyPlayer);
    /// CheckRequest for a record naming its sender by user number.
    int CheckUserRequest(int sender, const void* req, int32_t unum, int state, bool anyPlayer);
    /// CheckRequest for a record naming its sender by seat (always the current player).
    int CheckSeatRequest(int sender, const void* req, int32_t pnum, int state);
    /// The seat a pre-game request names by user number, or -1 (not present, playing, no seat, not the sender).
    int CheckWaitingRequest(int sender, const void* req, int32_t unum);
    /// Processes the engine's current state at once (a request answered it).
    void ProcessRequest();
    /// Broadcasts a seat's ready answer (19001) after the host adjusted it.
    void SendReadyState(int pnum, int result);

    CBoardProcessBase& m_BoardProcess; ///< the engine of this room
    CRgnInfo* m_pRgnInfo = nullptr;    ///< board tables, not owned
    CMapEventManager m_MapEventManager; ///< the map events of the game
    uint8_t m_bDebugSwitch = 0;        ///< the room's debug switch (debug messages of the rules)
    std::map<long long, stRESULT_HISTORY_INDEX> m_mapResultHistory; ///< values for the history records
};
