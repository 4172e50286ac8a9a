// @file Test and benchmark fixture: a turn engine where computer players play whole games with stepped time.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GlobalDataManager.h"
#include "data/GlobalDataTypes.h"
#include "net/CCommMsg.h"
#include "host/server/cStandInRulesHost.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CRulesTickSource.h"
#include "rules/CSkillActiveManager.h"
#include "rules/CStoryMode_AIPlayer.h"
#include "rules/GamePacketRecords.h"
#include "tests/rules/RulesDataFiles.h"
#include "tests/rules/TestBoard.h"
#include "text/RandomValue.h"

namespace rulestest {

/// One throw of a computer game, as announced by the dice result (21013).
struct ComputerThrow {
    int pnum;  ///< thrower
    int dice1; ///< first die
    int dice2; ///< second die
    bool operator==(const ComputerThrow& other) const {
        return pnum == other.pnum && dice1 == other.dice1 && dice2 == other.dice2;
    }
};

/// FNV-1a of `length` bytes continued from `hash`. A zero byte only multiplies by the prime, so the
/// multiplications of a run of zero bytes are folded into one by a power of the prime (most packet bytes
/// are zero); the value is the byte-by-byte one.
inline uint64_t Fnv1a(uint64_t hash, const uint8_t* data, int length) {
    constexpr uint64_t kPrime = 1099511628211ull;
    struct Powers {
        uint64_t of[65];
        constexpr Powers() : of() {
            of[0] = 1;
            for (int i = 1; i < 65; ++i) of[i] = of[i - 1] * kPrime;
        }
    };
    static constexpr Powers powers;
    int pending = 0;  // multiplications by the prime not applied yet (at most 64)
    auto fold = [&](uint8_t byte) {
        if (byte == 0) {
            ++pending;
            return;
        }
        hash = (hash * powers.of[pending]) ^ byte;
        pending = 1;
    };
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof(word));
        if (word == 0) {
            pending += 8;
        } else {
            for (int k = 0; k < 8; ++k) fold(data[i + k]);
        }
        if (pending > 56) {
            hash *= powers.of[pending];
            pending = 0;
        }
    }
    for (; i < length; ++i) fold(data[i]);
    return hash * powers.of[pending];
}

/// The room of a computer game: folds every packet into a digest (unless told not to), optionally keeps
/// them, notes every throw, and ends the game on DoToGameOver.
class ComputerGameRoom : public CRoomBase {
public:
    explicit ComputerGameRoom(CBoardProcessBase& engine) : CRoomBase(engine) {}

    void SendMsgToAll(CCommMsg& msg) override { Record(msg.GetData(), msg.GetTotalSize()); }
    void SendMsgToAll(char* data, int length) override { Record(data, length); }
    void SendMsgTo(int, char* data, int length) override { Record(data, length); }
    void SendMsgExept(int, char* data, int length) override { Record(data, length); }
    int DoToGameOver(EFinishType finishType, int pnum) override {
        gameOvers.push_back(std::make_pair(static_cast<int>(finishType), pnum));
        m_stRoomInfo.State = 0;
        return 1;
    }
    void CheckClearInstanceItem(int, SScReadyState&) override {}
    int DoToSingleGameOver(EFinishType finishType, int pnum) override { return DoToGameOver(finishType, pnum); }

    /// Neither keeps nor digests the packets: the engine's packets of one record reach the room as bodies
    /// (TakesPacketBodies), counted without a message.
    void CountPacketsOnly() {
        keepPackets = false;
        digestPackets = false;
        m_bTakesPacketBodies = true;
    }
    /// Counts a packet body (and notes a throw); kept or digested, it is the whole message's.
    void SendPacketBodyToAll(int id, const void* body, int length) override {
        if (keepPackets || digestPackets) {
            CRoomBase::SendPacketBodyToAll(id, body, length);
            return;
        }
        ++packetCount;
        if (id == SC_DONE_THROW_DICE && length >= static_cast<int>(sizeof(SScDoneThrowDice))) NoteThrow(body);
    }
    /// Forgets the packets, the throws, the digest and the game overs.
    void ForgetPackets() {
        packets.clear();
        throws.clear();
        gameOvers.clear();
        digest = 14695981039346656037ull;
        packetCount = 0;
    }

    bool keepPackets = true;                        ///< keep every packet (header and body) in `packets`
    std::vector<std::vector<uint8_t>> packets;      ///< the packets, when kept
    std::vector<std::pair<int, int>> gameOvers;     ///< (finish type, player) of every DoToGameOver
    bool digestPackets = true;                      ///< fold every packet into `digest`
    uint64_t digest = 14695981039346656037ull;      ///< FNV-1a over the bytes of every packet, when digested
    int packetCount = 0;                            ///< packets sent
    std::vector<ComputerThrow> throws;              ///< every throw of the current game

private:
    static constexpr int kThrowSize = CCommMsg::kHeaderSize + static_cast<int>(sizeof(SScDoneThrowDice));
    // Counts the packet; the rest of the record only when something else is asked of it.
    void Record(const char* data, int length) {
        if (!data || length <= 0) return;
        ++packetCount;
        if (digestPackets || keepPackets || (length >= kThrowSize && IdOf(data) == SC_DONE_THROW_DICE))
            RecordBytes(data, length);
    }
    static uint16_t IdOf(const char* data) {
        uint16_t id = 0;
        std::memcpy(&id, data + 2, sizeof(id));
        return id;
    }
    void NoteThrow(const void* body) {
        SScDoneThrowDice result;
        std::memcpy(&result, body, sizeof(result));
        throws.push_back(ComputerThrow{result.iSvrPNum, result.iDice[0], result.iDice[1]});
    }
    __attribute__((noinline)) void RecordBytes(const char* data, int length) {
        if (length >= kThrowSize && IdOf(data) == SC_DONE_THROW_DICE) NoteThrow(data + CCommMsg::kHeaderSize);
        if (digestPackets) digest = Fnv1a(digest, reinterpret_cast<const uint8_t*>(data), length);
        if (keepPackets) packets.emplace_back(data, data + length);
    }
};

/// A turn engine host on which four (or fewer) computer players play whole games with the engine's own
/// rules: turn-state rows loaded from files written once into `dir`, a stepped tick and a salary of
/// `salary` (0 by default).
///
/// Two boards:
/// - without the economy, a 32-block board (start 0, island 8, cities elsewhere) without prices, where the
///   computer players never build: they walk, earn salaries and wait on the island;
/// - with the economy (`economy` true), the priced board and balance options of the generated rules data
///   set (RulesDataFiles, written into "<dir>/set", tolls of seed 0 at kEconomyTollRatio %), start money
///   and salary of the economy, on which the computer players build, pay tolls, sell, take over, open
///   festivals, pay tax and go bankrupt by their personality (EconomyPersonality).
///
/// --- Points of attention ---
/// - `dir` must exist and be private to the process (tests pass a TempPath, the benchmark a temp folder).
/// - NewGame() reseats the computer players and resets the room, so one host plays many games.
/// - Everything random goes through GetRandomValue / GetBigRandomValue and the personality draws through
///   RANDOM_VALUE's seed source: seed both (SeedEverything) to replay.
/// - The room is fixed by the classes below (ComputerGameHost, DerivableComputerGameHost).
class ComputerGameHostBase : public standin::StandInRulesHost {
public:
    static constexpr int kBlocks = kTestBoardBlocks;
    static constexpr int kIsland = kTestBoardIsland;

    using Throw = ComputerThrow;

    /// The economy's balance: seed 0's toll percentage, the start money and the salary.
    static constexpr int kEconomyTollRatio = 800;
    static constexpr int64_t kEconomyStartMoney = 10000;
    static constexpr int64_t kEconomySalary = 1000;

    /// `mapKind` picks the board kind of the games; with the economy the boss-raid board gets towers on
    /// blocks 8 and 24 and the rule-change board a temple on block 16.
    explicit ComputerGameHostBase(const std::string& dir, bool economy = false, int mapKind = MapKind_World_8)
        : room(*this), m_dir(dir), m_economy(economy), m_mapKind(mapKind) {
        room.SetRgnInfo(&tables);
        MakeTestBoard(board);
        bool economyLoaded = true;
        if (economy) {
            m_set.reset(new RulesDataFiles(dir + "/set"));
            // Tolls of seed 0 at eight times the table: debts that can bankrupt within 20 game turns.
            m_set->seedCfg[0].iTollRatio = kEconomyTollRatio;
            if (mapKind == MapKind_Adventure) {
                m_set->board[8].ePosType = PosType_Top;
                m_set->board[24].ePosType = PosType_Top;
            }
            if (mapKind == MapKind_TempleMap) m_set->board[16].ePosType = PosType_Temple;
            m_set->Write();
            economyLoaded = m_set->LoadSeedConfig(balance);
            for (int seed = 0; seed < 7; ++seed) {
                balance.SetOptionData(seed, Type_OptionTollMoney_Limit, 100);
                balance.SetOptionData(seed, Type_TaxRatio, 10);
                balance.SetOptionData(seed, Type_EventCreatePrice, 1000);
            }
            tables.SetGlobalDataManager(&balance);
            economyLoaded = economyLoaded && tables.Load(m_set->StoryFiles()).empty();
            if (const stMapRgnInfo* map = tables.GetMapRgnInfo(0, mapKind)) board = *map;
            startMoney = kEconomyStartMoney;
            salary = kEconomySalary;
        }
        stTURN_STATE_DATA rows[MAX_TURN_STATE];
        for (int state = 0; state < MAX_TURN_STATE; ++state) rows[state] = DefaultTestRow();
        rowsLoaded = economyLoaded && WriteAndLoadRows(rows);
        for (int i = 0; i < 4; ++i) room.GetEtcRoomInfo()->iTurnListServerPnum[i] = i;
    }
    ~ComputerGameHostBase() override {
        for (int seed = 0; seed < 7; ++seed) std::remove(RowFile(seed).c_str());
    }

    /// The personality of the economy's computer players: they build and take over whenever they can,
    /// choose festival blocks, sell automatically when short and take no loans.
    static STORYMODE::_STORYMODE_AI_INFO EconomyPersonality() {
        STORYMODE::_STORYMODE_AI_INFO info;
        std::memset(&info, 0, sizeof(info));
        // Always yes: tours, building, takeovers, several kinds, the hotel.
        for (int kind = 0; kind < 5; ++kind) info.iRandPer[kind] = 100;
        info.iTour = -1;
        info.bOlympicAutoSelect = 1;
        info.iAutoSellFlag = 3;
        return info;
    }

    /// Seeds the rules' integer draws and the personalities' draws from one seed.
    static void SeedEverything(long seed) {
        srand48(seed);
        RANDOM_VALUE::SetSeedSourceForTest([]() { return static_cast<uint32_t>(lrand48()); });
    }

    /// Resets the room and seats `players` computer players (seats 0..players-1, computer slot = seat),
    /// with `turns` game turns and `seconds` of game time; the scripted-choices flag as given.
    void NewGame(int players, int turns, int seconds, bool scripted) {
        room.ResetGame();
        room.ForgetPackets();
        for (int seat = 0; seat < 4; ++seat) {
            room.m_stUserInfo[seat].userUID = 0;
            room.m_stPlayState[seat].JoinState = 0;
            room.m_stPlayState[seat].PlayState = 0;
        }
        for (int seat = 0; seat < players && seat < 4; ++seat) {
            room.m_stUserInfo[seat].userUID = STORYMODE::AI_PLAYER_USER_UID_BASE - seat;
            room.m_stUserInfo[seat].iUserNum = 700 + seat;
            PLAYSTATE& play = room.m_stPlayState[seat];
            play.JoinState = 1;
            play.PlayState = 1;
            play.bAIPlayer = 1;
            play.nAi_number = seat;
            play.tPlayMoney = startMoney;
            if (m_economy) {
                const STORYMODE::_STORYMODE_AI_INFO personality = EconomyPersonality();
                room.GetAIPlayer(seat)->SetAIPlayer(&personality);
            }
        }
        ROOMINFO* info = room.GetRoomInfo();
        info->mapKind = m_mapKind;
        info->seedType = 0;
        info->shLeftGameTurnCount = static_cast<int16_t>(turns);
        info->shMAXGameTurnCount = static_cast<int16_t>(turns);
        info->shLeftGameTimeSec = static_cast<int16_t>(seconds);
        info->shMAXGameTimeSec = static_cast<int16_t>(seconds);
        room.m_bReadyAction = scripted ? 1 : 0;
    }

    /// Makes seat `seat` a human (user id 1000 + seat, no computer slot) who never answers.
    void MakeHuman(int seat) {
        room.m_stUserInfo[seat].userUID = 1000 + seat;
        room.m_stPlayState[seat].bAIPlayer = 0;
        room.m_stPlayState[seat].nAi_number = -1;
    }

    /// Starts the game and plays frames of `stepMs` until it is over or `maxFrames` ran; the frames run. A
    /// stretch of idle frames (SkipIdleFrames, the game seconds within it stepped) is one step of the tick,
    /// unless `everyFrame`.
    int Play(uint32_t stepMs, int maxFrames, bool everyFrame = false) {
        room.RealStartGame();
        int frames = 0;
        while (room.GetRoomInfo()->State == 1 && frames < maxFrames) {
            const uint32_t idle = everyFrame ? 0 : SkipIdleFrames(stepMs, static_cast<uint32_t>(maxFrames - frames));
            if (idle > 0) {
                tick.Advance(idle * stepMs);
                frames += static_cast<int>(idle);
                continue;
            }
            tick.Advance(stepMs);
            ProcessBoardProcess();
            ++frames;
        }
        return frames;
    }

    CRoomBase* GetRoom() override { return &room; }

    ComputerGameRoom room;      ///< the room
    const uint32_t firstTick = tick.Now(); ///< the tick of the new host; it runs on through the games played
    bool rowsLoaded = false;    ///< the turn-state rows were written and loaded
    int64_t startMoney = 2000000; ///< every computer player's money at the start
    GlobalDataManager balance;  ///< the balance options of the economy's tables
    std::vector<Throw>& throws = room.throws; ///< every throw of the current game

private:
    std::string RowFile(int seed) const { return m_dir + "/TurnState" + std::to_string(seed) + ".dat"; }
    bool WriteAndLoadRows(const stTURN_STATE_DATA* rows) {
        for (int seed = 0; seed < 7; ++seed) {
            FILE* file = std::fopen(RowFile(seed).c_str(), "wb");
            if (!file) return false;
            std::fwrite(rows, sizeof(stTURN_STATE_DATA), MAX_TURN_STATE, file);
            std::fclose(file);
        }
        int failed = -1;
        return tables.LoadTurnState((m_dir + "/TurnState").c_str(), failed);
    }

    std::string m_dir;      ///< folder of the row files
    bool m_economy = false; ///< the generated data set's board and balance
    int m_mapKind = MapKind_World_8; ///< the board kind of the games
    std::unique_ptr<RulesDataFiles> m_set; ///< the generated files of the economy
};

/// The computer-game host of a final class: the engine keeps its reads and hooks from the construction on.
class ComputerGameHost final : public ComputerGameHostBase {
public:
    explicit ComputerGameHost(const std::string& dir, bool economy = false, int mapKind = MapKind_World_8)
        : ComputerGameHostBase(dir, economy, mapKind) {
        SetFixedHostRoom(this, &room);
    }
};

/// The same host of a class that may be derived from, fixing its room from its constructor as the story
/// engine does: the engine keeps its reads and hooks once a game starts with an engine of this very class.
class DerivableComputerGameHost : public ComputerGameHostBase {
public:
    explicit DerivableComputerGameHost(const std::string& dir, bool economy = false, int mapKind = MapKind_World_8)
        : ComputerGameHostBase(dir, economy, mapKind) {
        SetFixedHostRoom(this, &room);
    }
};

}  // namespace rulestest
