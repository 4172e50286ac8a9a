// @file Story mode's local room: the rules engine's room for one player and up to three computer players.
#pragma once

#include <cstdint>
#include <vector>

#include "data/cRoom.h"
#include "net/GameRequestRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/CRoomBase.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/TarnelItemRecords.h"
#include "story/CBoardProcessClient.h"

namespace STORYMODE {

/// The local room of a story game, held by the local channel; it holds the local turn engine. Every message
/// it makes goes to the one player through the relay (only seat 0 receives); the start, the per-frame timer,
/// the story requests and the game end (with the stage-end report 10036) follow the story stage tables.
///
/// Lifecycle: inactive -> active (StartGamePrepare, state 0) -> loading (StartGame, state 2) -> playing (the
/// tick after loading complete, state 1) -> ended (EndGame: state 0, game-ended flag) -> cleared.
///
/// Points of attention:
/// - Requests from a wrong seat, out of turn, in the wrong state or with no body are ignored.
/// - Main thread only.
class CRoomClient : public CRoomBase {
public:
    CRoomClient();
    ~CRoomClient() override;

    CBoardProcessClient* GetBoardProcessClient() { return &m_board; }
    /// Gives each seat's play record its seat index.
    void InitRoom();

    // ---- Transport ----
    void SendMsgToAll(CCommMsg& msg) override;
    void SendMsgToAll(char* data, int length) override;
    /// Delivers for seat 0 only.
    void SendMsgTo(int pnum, char* data, int length) override;
    /// Maps the uid to its seat, then SendMsgTo.
    void SendMsgToUid(long long uid, char* data, int length);
    /// Delivers unless the excepted seat is 0.
    void SendMsgExept(int pnum, char* data, int length) override;
    /// False without sending for uid 0 or -1; else maps the uid to its seat.
    bool SendMsgExeptUid(long long uid, char* data, int length);
    /// Delivers when the uid is seat 0's.
    void SendPacket(long long uid, CCommMsg& msg);
    /// The delivery to the player: 22014, 24004 and 21013 have their story rules, then the relay takes it.
    void SendMsgToMyPlayer(const char* message, int size);

    // ---- Game start ----
    /// Seats the player and the stage's computer players, then StartGame; the room stays inactive without the
    /// player's record, the stage's base or sub-info record, or a seat for a computer player.
    void StartGamePrepare();
    void StartGame();
    /// Request 15044: 25065 and the start counter at 1.
    void GameLoadingComplete();
    /// Once per frame: the turn engine while playing or after EndGame; else the start counter.
    void OnGlobalGameTimer();
    void RealStartGame() override;
    /// Story games have no game clock.
    void ProcessGameTime() {}
    void SetDecidedPlayTurn();
    bool InitAIPlayer(int seat, int aiIndex);
    /// Clears the record's slots whose item is not owned or has no skill row, copies the owned items' skill
    /// and enchant level in, and sets the enabled-slot count the player's level opens.
    void SetUserSkillSlotInfo(USERINFO& user);
    /// The player's equipped card skills (its stage-gated ones once their stage is cleared), appended to rows.
    void UpdateEquipItemSkill(std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// The skills of the player's three equipped collections, each at the lowest level of its cards (a
    /// collection with a card not owned gives none), appended to rows.
    void UpdateChacterCollectionSkill(std::vector<stBOARD_CARDSKILLINFO>& rows);
    /// The win amount rate of a finish type taken at the start (0 for the types without one).
    double GetFinishRate(int finishType) const;
    /// Option 36 of the room's seed at the start, per ten thousand.
    double GetLevelBonusRate() const { return m_levelBonusRate; }
    bool IsActive() const { return m_active; }
    /// The room record's state: 0 waiting, 2 loading, 1 playing.
    int GetStoryModeRoomState() const { return m_stRoomInfo.State; }
    void SetStoryModeRoomState(int state) { m_stRoomInfo.State = static_cast<uint8_t>(state); }
    int GetStartCounter() const { return m_startCounter; }

    // ---- Room operations replaced ----
    void Clear() override;
    void ResetGame() override;
    bool CheckGameOver() override;
    bool LoadBossTopInfo() override;
    void ApplyStartToviItem(int unum, int pnum) override;
    void CheckClearInstanceItem(int, SScReadyState&) override {}
    bool IsConnect(int) override { return true; }

    // ---- Requests ----
    /// The channel's entry for the rules engine's requests (the story variants below replace six of them).
    bool Request(int id, const void* body, int length) { return RecvRequest(0, id, body, length); }
    void RecvDecidedPlayTurn(int sender, const SCsDecidedPlayTurn* req) override;
    void RecvDoneThrowDice(int sender, const SCsDoneThrowDice* req) override;
    void RecvDoneThrowDiceEffect(int sender, const stCsDoneThrowDiceEffect* req) override;
    void RecvTakeOver(int sender, const SCsTakeOver* req) override;
    void RecvAttack(int sender, const SCsAttack* req) override;
    void RecvChangeStructShow(int sender, const SCsChangeStructShow* req) override;
    void RecvAutoPlay(const SCsAutoPlay* req);
    /// The auto-play change of the seat (0..3, playing); answers whether it was accepted (then 22024 goes out).
    bool _RecvAutoPlay(const SCsAutoPlay* req, int seat);
    void RecvEffectSkip(const _stSTORY_EFFECT_SKIP* req);
    void RecvSubFuncDice(const SCsUseDiceFunc* req);
    void RecvApplyMode(const _stSTORY_SPECIALMODE_NOTICE* req);
    void RecvMagicWand(const _stSTORY_SPECIALMODE_COMMON* req);
    // The answers of a special stage's choices; each needs the active mode, the turn seat and its state.
    void RecvMagicBuild(const SCsChangeStruct* req);
    void RecvForceTakeOverSelect(const _stSTORY_FORCETAKEOVER_SELECT* req);
    void RecvExchangeCitySelect(const SCsAttack* req);
    void RecvThrowFestivalSelect(const SCsCreateOlympic* req);
    void RecvDoneThrowBomb(const SCsDoneThrowDice* req);
    void RecvDoneExplodeBomb(const _stSTORY_BOMB_INFO* req);
    /// 12007: the chat echo 21006 (false for a body that does not parse).
    bool RecvChat(const char* body, int length);
    /// 10022: the start asked while waiting.
    void RecvAskStartGame(const char* body, int length);

    // ---- Game end ----
    int DoToGameOver(EFinishType finishType, int winner) override;
    int DoToSingleGameOver(EFinishType, int) override { return 0; }
    void DotoGameFail();
    /// Ends the game (once: logs how it ended, the places and the stage's goal with why it was cleared or
    /// failed).
    void EndGame();
    bool GetGameWInResult(EFinishType finishType, int winner);
    /// The stage-end report 10036; nothing without the played stage's base record.
    void SendGameEndPacket();
    /// Fills the 1,513-byte stage-end record; false without the played stage's base record.
    bool MakeGameEndPacket(_stSTORY_MODE_END_PACKET_DATA& out);
    int GetFinishType() const { return m_finishType; }
    int GetWinnerSeat() const { return m_winner; }
    /// The enter-room record: the room, the four seats' user and play records, the extra room information
    /// and the local player's clan record in slot 0 (slots 1 to 3 zero).
    void GetEnterRoomInfo(ENTERROOMINFO& block);
    bool IsGameEnded() const { return m_gameEnded != 0; }
    void SetGameEnded(bool ended) { m_gameEnded = ended ? 1 : 0; }
    int GetBossTopValue() const { return m_bossTop; }

    // ---- Computer players ----
    /// Computer-player record 0..2, null otherwise.
    const _STORYMODE_AI_INFO* GetAIPlayerInfo(int index) const;
    /// The computer-player record of seat 1..3, null otherwise.
    const _STORYMODE_AI_INFO* GetAIPlayerWithPNum(int seat) const {
        return seat >= 1 && seat <= 3 ? GetAIPlayerInfo(seat - 1) : nullptr;
    }

    /// A ready-action match was loaded and none of its three festival blocks lies on the board.
    bool IsOpeningFestivalScriptedAway(int blockCount) const;

    /// The adventure's level-limit start skill of the seat, handed once to the turn engine (empty otherwise).
    ACTIVE_SKILL_INFO TakeLevelLimitSkill(int seat);

    /// The room's seed type.
    int GetSeedType() const { return m_stRoomInfo.seedType; }
    /// The rules tables' board of the room's seed type and map kind, null without tables.
    const stMapRgnInfo* GetMapRgnInfo();

    // ---- Host services a one-player room answers with fixed values ----
    void SendAutoMatchRoomInfo(bool, bool) {}
    void SendPingCheckResult(long long, bool) {}
    void SetAIRandomName_shuffle() {}
    void RecvSpecialEffectDone() {}
    bool AIGlobalTimerCheck(int) { return true; }
    int GetExpToLevel(int) { return 1; }
    int UseSocialPoint(int, int) { return 1; }
    bool add_empty_slot_AI_player() { return true; }
    const char* GetAIRandomName() { return nullptr; }
    USERINFO* GetUserUI(int) { return nullptr; }

    bool IsThemeParkOpenNight() const { return m_stEtcRoomInfo.bThemeParkOpenNight != 0; }

private:
    bool playingSeat(int sender, int unum, int state);
    /// The sender of a special-stage answer is the turn seat, the mode is active and the state matches.
    int specialSeat(int unum, int state);
    void setAutoPlay(int seat, int level);
    /// The start skills that apply to the seat, kept in its play records for the turn engine.
    void RememberStartSkills(int seat);
    /// A team stage with a match row takes its scripted choices and opening festival blocks.
    void LoadReadyActions();
    /// The finish types' win amount rates and the level bonus rate of the room's seed.
    void LoadFinishRates();
    /// The game-end lines: the finish with every seat's place, money and result, and the stage's goal.
    void LogGameEnd();

    CBoardProcessClient m_board;          ///< the local turn engine
    bool m_active = false;                ///< a game is prepared or running
    bool m_waiting = false;               ///< prepared, the start not yet asked
    bool m_loaded = false;                ///< seat 0 reported loading complete
    int32_t m_startCounter = 0;           ///< frames until the real start
    int32_t m_finishType = 0;             ///< EFinishType of the finished game
    int32_t m_winner = 0;                 ///< winner seat
    int32_t m_gameEnded = 0;              ///< 1 after EndGame
    int32_t m_bossTop = 0;                ///< first boss-top value of the story rules data
    uint32_t m_startTick = 0;             ///< millisecond tick of the preparation
    _STORYMODE_AI_INFO m_ai[3] = {};      ///< computer players of seats 1..3
    bool m_autoMarked[4] = {};            ///< full auto-play marked per seat
    ACTIVE_SKILL_INFO m_levelLimitSkill[4] = {};  ///< adventure level-limit start skills until the opening
    double m_finishRate[FinishType_Max] = {};     ///< win amount rates by finish type
    double m_levelBonusRate = 0.0;                ///< option 36 / 10000
};

/// Builds a computer player (`InitAIPlayerUserInfo` of the rules) from the client's tables: gDataFileMan, the
/// global state's item tables and gStrTable (when loaded).
bool InitAIPlayerUserInfo(int aiLevel, int slot, _STORYMODE_AI_INFO* out);

}  // namespace STORYMODE
