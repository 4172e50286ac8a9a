// @file Test fixture: a turn-engine host and room that record every packet, with stepped time and table rows.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/CCommMsg.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CRulesTickSource.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "tests/rules/TestBoard.h"
#include "tests/support/TempPath.h"

namespace rulestest {

/// One packet the room was asked to deliver.
struct RecordedPacket {
    int id = 0;                 ///< message id
    std::vector<uint8_t> body;  ///< body bytes
    int to = -1;                ///< -1 everybody, else the one player (or the excluded one, see except)
    bool except = false;        ///< delivered to everybody but `to`

    /// The body as a record (zero-filled when the body is shorter).
    template <class T>
    T As() const {
        T record;
        std::memset(&record, 0, sizeof(record));
        std::memcpy(&record, body.data(), body.size() < sizeof(T) ? body.size() : sizeof(T));
        return record;
    }
};

/// The test room: records every send and every game-over request.
class RecordingRoom : public CRoomBase {
public:
    explicit RecordingRoom(CBoardProcessBase& engine) : CRoomBase(engine) {}

    void SendMsgToAll(CCommMsg& msg) override { Record(msg.GetData(), msg.GetTotalSize(), -1, false); }
    void SendMsgToAll(char* data, int length) override { Record(data, length, -1, false); }
    void SendMsgTo(int pnum, char* data, int length) override { Record(data, length, pnum, false); }
    void SendMsgExept(int pnum, char* data, int length) override { Record(data, length, pnum, true); }
    int DoToGameOver(EFinishType finishType, int pnum) override {
        gameOvers.push_back(std::make_pair(static_cast<int>(finishType), pnum));
        if (!acceptGameOver) return 0;
        m_stRoomInfo.State = 0;
        return 1;
    }

    void CheckClearInstanceItem(int, SScReadyState&) override {}
    int DoToSingleGameOver(EFinishType finishType, int pnum) override { return DoToGameOver(finishType, pnum); }
    /// The host's own switch of the room's debug messages (no request reaches it).
    void SwitchDebugOn() { SetDebugSwitch(true); }

    std::vector<RecordedPacket> packets;          ///< every packet, in send order
    std::vector<std::pair<int, int>> gameOvers;   ///< (finish type, player) of every DoToGameOver
    bool acceptGameOver = true;                   ///< DoToGameOver ends the game (State 0) and answers 1

private:
    void Record(const char* data, int length, int to, bool except) {
        RecordedPacket packet;
        packet.to = to;
        packet.except = except;
        if (data && length >= CCommMsg::kHeaderSize) {
            int16_t id = 0;
            std::memcpy(&id, data + 2, sizeof(id));
            packet.id = static_cast<uint16_t>(id);
            packet.body.assign(data + CCommMsg::kHeaderSize, data + length);
        }
        packets.push_back(packet);
    }
};

/// A skill engine that records the hooks the rules call (name and arguments) and answers what the test
/// sets: `takeOver` names hooks that answer nonzero.
class RecordingSkills : public CSkillActiveManager {
public:
    std::vector<std::string> calls;     ///< "Hook(arg,arg,...)" of every recorded hook, in order
    std::vector<std::string> takeOver;  ///< hooks that answer nonzero

    int SkillActiveMoveStart(int pnum, int kind, bool flag) override { return Note("MoveStart", {pnum, kind, flag}); }
    int SkillActiveMoveChanged(int pnum, int& steps, bool backward, int& kind) override {
        return Note("MoveChanged", {pnum, steps, backward, kind});
    }
    int SkillActiveMoving(int pnum, int from, int steps, int over, bool backward, int kind, int64_t) override {
        return Note("Moving", {pnum, from, steps, over, backward, kind});
    }
    int SkillActiveForceMoving(int pnum, int block, int kind) override { return Note("ForceMoving", {pnum, block, kind}); }
    int SkillActiveMoveEnd(int pnum, int block, bool skip, int kept, bool arrival) override {
        return Note("MoveEnd", {pnum, block, skip, kept, arrival});
    }
    int SkillActiveArriveLand(int pnum, int block, bool again) override { return Note("ArriveLand", {pnum, block, again}); }
    int SkillActiveArriveTravelRgn(int pnum) override { return Note("ArriveTravel", {pnum}); }
    void SkillActiveInitFlag_ArriveDesertedIslandAndTravel(int pnum) override { Note("InitFlagIsland", {pnum}); }
    void SkillActivePassMoneyEnd(int payer, int block) override { Note("PassMoneyEnd", {payer, block}); }
    void SkillActiveCreateBlackHole(int pnum, int block) override { Note("CreateBlackHole", {pnum, block}); }
    void DotoMyLandGoTower(int pnum) override { Note("MyLandGoTower", {pnum}); }
    void DotoStunBubbleDeActive(int pnum, int block, int state) override { Note("StunBubbleDeActive", {pnum, block, state}); }
    int SkillActivePassMoneyBegin(int payer, int block, int receiver, int64_t& toll, int&, int&, bool&,
                                  ACTIVE_SKILL_INFO&) override {
        return Note("PassMoneyBegin", {payer, block, receiver, toll});
    }
    int SkillActvieBrokenAngel(int receiver, int block, ACTIVE_SKILL_INFO&, bool, bool) override {
        return Note("BrokenAngel", {receiver, block});
    }
    int SkillActiveTakeOverBegin(int pnum, int block, int64_t& price) override {
        return Note("TakeOverBegin", {pnum, block, price});
    }
    int64_t GetTakeOverMoneyDef(bool reset) override {
        Note("TakeOverMoneyDef", {reset});
        return takeOverDefence;
    }
    int SkillActiveBuildChance(int pnum, int block, int before, bool&, bool&) override {
        return Note("BuildChance", {pnum, block, before});
    }
    int DotoBuildEndSkillActive(int pnum, int block, int step, int) override {
        return Note("BuildEnd", {pnum, block, step});
    }
    int ProcessCreateOlympicEnd(int pnum, int block) override { return Note("OlympicEnd", {pnum, block}); }
    void SkillActiveSellStruct(int pnum, int block) override { Note("SellStruct", {pnum, block}); }
    void SkillActiveBuild3(int pnum) override { Note("Build3", {pnum}); }
    bool IsSetStunBubbleTrap(int block) const override { return block == stunTrapBlock; }
    void SendStunBubbleTrap(int owner, int block, int state, bool onlyIfSet) override {
        Note("StunBubbleTrap", {owner, block, state, onlyIfSet});
    }
    int64_t takeOverDefence = -1; ///< GetTakeOverMoneyDef answers this
    int stunTrapBlock = -1;       ///< the block with a stun-bubble trap
    /// The recorded calls of one hook.
    std::vector<std::string> Of(const std::string& hook) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.compare(0, hook.size() + 1, hook + "(") == 0) found.push_back(call);
        return found;
    }

private:
    int Note(const std::string& hook, std::initializer_list<long long> args) {
        std::string call = hook + "(";
        bool first = true;
        for (long long arg : args) {
            call += (first ? "" : ",") + std::to_string(arg);
            first = false;
        }
        calls.push_back(call + ")");
        for (const std::string& name : takeOver)
            if (name == hook) return 1;
        return 0;
    }
};

/// A turn engine whose host operations are test doubles: a recording room, a 32-block board (start 0,
/// island 8, cities elsewhere), turn-state rows written to files and loaded into real tables, balance
/// options from a map, and a stepped tick.
///
/// Usage:
///   RecordingHost host("name");       // rows: base 10 s, level-1 5 s, level-2 2 s, computer 3 s
///   host.SetRow(TURN_STATE_THROW_DICE, row);  host.LoadRows();
///   host.Seat(0, false); host.Seat(1, true);  host.room.RealStartGame();
///   host.Frame(1000);                 // step the tick 1000 ms, then one engine tick
///
/// --- Points of attention ---
/// - Call LoadRows() after changing rows (the constructor loads the defaults once).
/// - Packets are recorded from the room's sends; Clear() forgets them.
class RecordingHost : public CBoardProcessBase {
public:
    static constexpr int kBlocks = kTestBoardBlocks;
    static constexpr int kIsland = kTestBoardIsland;

    explicit RecordingHost(const std::string& name, uint32_t startTick = 1000)
        : room(*this), tick(startTick), m_dir(testsupport::TempPath("engine_" + name)) {
        ::mkdir(m_dir.c_str(), 0755);
        SetTickSource(&tick);
        room.SetRgnInfo(&tables);
        MakeTestBoard(board);
        for (int state = 0; state < MAX_TURN_STATE; ++state) rows[state] = DefaultTestRow();
        LoadRows();
        ROOMINFO* info = room.GetRoomInfo();
        info->mapKind = MapKind_World_8;
        info->seedType = 0;
        info->shLeftGameTurnCount = 20;
        info->shMAXGameTurnCount = 20;
        info->shLeftGameTimeSec = 1800;
        info->shMAXGameTimeSec = 1800;
        for (int i = 0; i < 4; ++i) room.GetEtcRoomInfo()->iTurnListServerPnum[i] = i;
        for (int seat = 0; seat < 4; ++seat) room.m_stUserInfo[seat].userUID = 0;
        options[7] = 3;
    }
    ~RecordingHost() override {
        for (int seed = 0; seed < 7; ++seed) std::remove(RowFile(seed).c_str());
        ::rmdir(m_dir.c_str());
    }

    // ---- Fixture helpers ----

    /// Seats a player: user id 1000 + seat (computer players get the computer id range), user number
    /// 500 + seat, seated and in play.
    void Seat(int seat, bool ai) {
        room.m_stUserInfo[seat].userUID = ai ? 9223372036854760000LL - seat : 1000 + seat;
        room.m_stUserInfo[seat].iUserNum = 500 + seat;
        PLAYSTATE& play = room.m_stPlayState[seat];
        play.JoinState = 1;
        play.PlayState = 1;
        play.bAIPlayer = ai ? 1 : 0;
        play.nAi_number = ai ? seat - 1 : -1;
        play.tPlayMoney = 1000000;
    }
    /// Seats players 0, 1, ... (computer players where `seatsAi` says so) in a room that plays (State 1),
    /// without the opening: the board handed over, player 0 current and first, StartGame run.
    void StartPlaying(std::initializer_list<bool> seatsAi) {
        int seat = 0;
        for (bool ai : seatsAi) Seat(seat++, ai);
        room.GetRoomInfo()->State = 1;
        SetMapRgnInfo(nullptr);
        SetNowTurnPNum(0);
        SetFirstPlayerPNum(0);
        StartGame();
    }
    /// The same row for every seed (call LoadRows afterwards).
    void SetRow(int state, const stTURN_STATE_DATA& row) { rows[state] = row; }
    /// Writes the rows as the seven turn-state files and loads them into the tables.
    bool LoadRows() {
        for (int seed = 0; seed < 7; ++seed) {
            FILE* file = std::fopen(RowFile(seed).c_str(), "wb");
            if (!file) return false;
            std::fwrite(rows, sizeof(stTURN_STATE_DATA), MAX_TURN_STATE, file);
            std::fclose(file);
        }
        int failed = -1;
        return tables.LoadTurnState((m_dir + "/TurnState").c_str(), failed);
    }
    /// Loads 36 pair weights (pair i = (i / 6 + 1, i % 6 + 1)) as the dice weights of the tables.
    bool SetDiceWeights(const std::vector<int32_t>& weights) {
        if (weights.size() != 36) return false;
        int32_t record[37];
        int32_t total = 0;
        for (int i = 0; i < 36; ++i) {
            record[i] = weights[static_cast<size_t>(i)];
            total += record[i];
        }
        record[36] = total;
        const std::string path = m_dir + "/DicePercent.dat";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        std::fwrite(record, sizeof(record), 1, file);
        std::fclose(file);
        const bool loaded = tables.LoadStoryDicePercent(path.c_str());
        std::remove(path.c_str());
        return loaded;
    }
    /// Dice weights of one pair only: every free or admitted draw gives it.
    bool OnlyPair(int first, int second) {
        std::vector<int32_t> weights(36, 0);
        weights[static_cast<size_t>((first - 1) * 6 + (second - 1))] = 1;
        return SetDiceWeights(weights);
    }
    /// Steps the tick and runs one engine tick.
    void Frame(uint32_t milliseconds) {
        tick.Advance(milliseconds);
        ProcessBoardProcess();
    }
    /// Starts a game of the seated players and forgets the packets of the start.
    void StartAndClear() {
        room.RealStartGame();
        Clear();
    }
    void Clear() { room.packets.clear(); }
    /// The ids of the recorded packets, in order.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const RecordedPacket& packet : room.packets) ids.push_back(packet.id);
        return ids;
    }
    /// The recorded packets of one id.
    std::vector<RecordedPacket> Of(int id) const {
        std::vector<RecordedPacket> found;
        for (const RecordedPacket& packet : room.packets)
            if (packet.id == id) found.push_back(packet);
        return found;
    }
    /// Runs frames of `step` ms until the room leaves the playing state or `maxFrames` ran; the frames run.
    int RunUntilOver(uint32_t step, int maxFrames) {
        int frames = 0;
        while (room.GetRoomInfo()->State == 1 && frames < maxFrames) {
            Frame(step);
            ++frames;
        }
        return frames;
    }

    // ---- Host operations ----

    void SetRoom(CRoomBase*) override {}
    void SetMapRgnInfo(const stMapRgnInfo* map) override {
        if (map) board = *map;
        SetMaxValidBlockNum(static_cast<int>(board.iBlockNum));
    }
    void Send_debug_message(int value) override { debugMessages.push_back(value); }
    int GetDefaultDiceGamePro() override { return diceGamePro; }
    int GetDefaultDoubleGamePro(bool ai) override { return ai ? aiDoublePro : doublePro; }
    int GetMaxDefaultDiceGamePro() override { return maxDiceGamePro; }
    int GetMaxDiceGatherCount() override { return maxGather; }
    const stMapRgnInfo* GetMapRgnInfo() override { return &board; }
    CRoomBase* GetRoom() override { return hasRoom ? &room : nullptr; }
    void Trace(const char*, ...) override {}
    int64_t GetOptionData(int, int option) override {
        auto it = options.find(option);
        return it == options.end() ? 0 : it->second;
    }
    TarnelItemManager* GetItemManager() override { return nullptr; }
    SkillManager* GetSkillManager() override { return nullptr; }
    int LoanGold(int unum, int64_t amount) override {
        loans.push_back(std::make_pair(unum, amount));
        return grantLoans ? 1 : 0;
    }
    int CheckUNum(int unum) override { return unum > 0; }
    int IsFuncOn(int id) override { return funcOn.count(id) ? 1 : 0; }
    CSkillActiveManager* GetSkillActiveManager() override { return &skills; }

    // ---- Abilities, skills and the values cached at the game start ----

    int GetApplyAbility(int kind, int pnum) override { return Lookup(abilities, kind * 10 + pnum); }
    int GetApplyAbilityNotCorrect(int kind, int pnum) override { return Lookup(abilitiesNotCorrect, kind * 10 + pnum); }
    int GetApplySkill(int type, int pnum, ACTIVE_SKILL_INFO& out, int) override {
        out.Clear();
        const int value = Lookup(skillValues, type * 10 + pnum);
        if (value > 0) {
            out.iSkillUID = 9000 + type;
            out.iSkillType = type;
        }
        return value;
    }
    void StartGame() override {
        CBoardProcessBase::StartGame();
        m_tWithdrawMoney = salary;
        m_tEscapeCharge = escapeCharge;
        m_tSpaceTravelPrice = travelPrice;
        m_bFirstLapIslandRule = firstLapIslandRule ? 1 : 0;
    }
    /// Raises the rule-change board's block for the walks (a hit limit counted in count mode 1).
    void RaiseBlock(int block, int hitLimit, int countMode) {
        m_stRaisedBlock.bActive = 1;
        m_stRaisedBlock.iBlock = block;
        m_stRaisedBlock.iHitCount = 0;
        m_stRaisedBlock.iHitLimit = hitLimit;
        m_stRaisedBlock.iCountMode = countMode;
    }
    void SkipRaisedBlockOnce() { m_bSkipRaisedBlockOnce = 1; }
    /// The donation and the Hermes-card percent cached by StartGame.
    void SetDonation(int64_t amount) { m_tDonation = amount; }
    void SetHermesPercent(int64_t percent) { m_tOption211 = percent; }
    bool StoppedBeforeMoving() const { return m_bStoppedBeforeMoving != 0; }
    bool RaisedBlockLimitReached() const { return m_bRaisedBlockLimitReached != 0; }
    int RaisedBlockHits() const { return m_stRaisedBlock.iHitCount; }
    void SetSkillWhiteHole(int block) { m_iSkillWhiteHoleRgn = block; }
    void SetRouletteSequence(bool on) { m_bRouletteSequence = on ? 1 : 0; }
    void SetParadePhase(int phase) { m_iParadePhase = phase; }

    // ---- Recorded hooks ----

    void LogFile(const char* fileName, const char* text) override {
        logs.push_back(std::string(fileName) + ":" + text);
    }
    void InitBadNetWorkTime(int unum) override { badNetwork.push_back(unum); }
    void UserDisconnectProccess(int unum) override { disconnected.push_back(unum); }
    __attribute__((format(printf, 2, 3))) void globallog_fatal(const char* format, ...) override {
        va_list args;
        va_start(args, format);
        Log(fatalLogs, format, args);
        va_end(args);
    }
    __attribute__((format(printf, 2, 3))) void globallog_error(const char* format, ...) override {
        va_list args;
        va_start(args, format);
        Log(errorLogs, format, args);
        va_end(args);
    }
    void SetMission_MonopolyCnt(int pnum) override { missions.push_back("Monopoly(" + std::to_string(pnum) + ")"); }
    void SetMission_AllTour(int pnum) override { missions.push_back("AllTour(" + std::to_string(pnum) + ")"); }
    void SetMission_LandMarkCnt(int pnum) override { missions.push_back("LandMark(" + std::to_string(pnum) + ")"); }
    void SetMission_TakeOverDecideCnt(int pnum) override { missions.push_back("TakeOver(" + std::to_string(pnum) + ")"); }
    void AddMission_Olympic(int pnum) override { missions.push_back("Olympic(" + std::to_string(pnum) + ")"); }
    void SetMission_ChanceCardCnt(int pnum) override { missions.push_back("ChanceCard(" + std::to_string(pnum) + ")"); }
    void SetAchievement_LandMarkCnt(int pnum, int mapKind, int value) override {
        missions.push_back("Achievement(" + std::to_string(pnum) + "," + std::to_string(mapKind) + "," +
                           std::to_string(value) + ")");
    }
    void CheckAIProcess(unsigned long msLeft) override { aiChecks.push_back(msLeft); }

    RecordingRoom room;                 ///< the room (records packets)
    RecordingSkills skills;             ///< the skill engine (records its hooks, answers nothing by default)
    CRgnInfo tables;                    ///< the rules tables (turn-state rows loaded from files)
    stMapRgnInfo board;                 ///< the board the host answers
    CSteppedTickSource tick;            ///< the stepped tick
    stTURN_STATE_DATA rows[MAX_TURN_STATE]; ///< the rows LoadRows writes
    std::map<int, int64_t> options;     ///< balance options by number (any seed)
    bool hasRoom = true;                ///< GetRoom answers the room
    std::set<int> funcOn;               ///< the function switches that are on (read by StartGame)
    std::vector<std::string> logs;      ///< LogFile calls, "file:text"
    std::vector<int> badNetwork;        ///< InitBadNetWorkTime calls
    std::vector<unsigned long> aiChecks; ///< CheckAIProcess calls
    std::vector<int> debugMessages;     ///< Send_debug_message calls
    std::vector<int> disconnected;      ///< UserDisconnectProccess calls
    std::vector<std::string> fatalLogs; ///< globallog_fatal texts
    std::vector<std::string> errorLogs; ///< globallog_error texts
    std::vector<std::string> missions;  ///< mission and achievement hooks, "Hook(args)"
    std::vector<std::pair<int, int64_t>> loans; ///< LoanGold calls (user number, amount)
    bool grantLoans = true;             ///< LoanGold grants
    int diceGamePro = 0;                ///< GetDefaultDiceGamePro
    int maxDiceGamePro = 0;             ///< GetMaxDefaultDiceGamePro
    int maxGather = 0;                  ///< GetMaxDiceGatherCount
    int doublePro = 0;                  ///< GetDefaultDoubleGamePro for humans
    int aiDoublePro = 0;                ///< GetDefaultDoubleGamePro for computer players
    std::map<int, int> abilities;       ///< GetApplyAbility by kind x 10 + player
    std::map<int, int> abilitiesNotCorrect; ///< GetApplyAbilityNotCorrect by kind x 10 + player
    std::map<int, int> skillValues;     ///< GetApplySkill by skill type x 10 + player
    int64_t salary = 0;                 ///< salary cached by StartGame
    int64_t escapeCharge = 0;           ///< island escape charge cached by StartGame
    int64_t travelPrice = 0;            ///< travel price cached by StartGame
    bool firstLapIslandRule = false;    ///< the first-lap island rule set by StartGame

private:
    __attribute__((format(printf, 2, 0))) static void Log(std::vector<std::string>& into, const char* format,
                                                          va_list args) {
        char text[1024];
        std::vsnprintf(text, sizeof(text), format, args);
        into.push_back(text);
    }
    static int Lookup(const std::map<int, int>& table, int key) {
        auto it = table.find(key);
        return it == table.end() ? 0 : it->second;
    }
    std::string RowFile(int seed) const { return m_dir + "/TurnState" + std::to_string(seed) + ".dat"; }
    std::string m_dir; ///< per-process folder of the row files
};

}  // namespace rulestest
