// @file Whole games through the controller: seeded engine games and hand-made streams of the observer, reconnect and
// story ends, each played on the recording stand-ins with a stepped clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFlowFixture.h"
#include "core/cSceneManager.h"
#include "host/render/Q7Log.h"
#include "ingame/controller/TelegramIds.h"
#include "rules/TurnState.h"
#include "tests/rules/ComputerGame.h"
#include "ui/cNavigationSystem.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;
using rulestest::ComputerGameHost;

/// The recorded call without its "@time " head.
std::string bare(const std::string& call) { return call[0] == '@' ? call.substr(call.find(' ') + 1) : call; }
/// The time of a recorded call.
int64_t timeOf(const std::string& call) { return std::stoll(call.substr(1, call.find(' ') - 1)); }

class cMapBaseGameFlowTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        recordCallTimes() = true;
        callClockStart() = gfx::Clock::wallMilliseconds();
    }
    void TearDown() override {
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        GameFlowFixture::TearDown();
    }
    /// Hands the packets from `from` on to the controller as the game scene does; answers the next index.
    size_t feed(const std::vector<std::vector<uint8_t>>& packets, size_t from) {
        for (; from < packets.size(); ++from) {
            uint16_t id = 0;
            std::memcpy(&id, packets[from].data() + 2, sizeof(id));
            if (!map->IsExistPacketFunction(id)) continue;
            std::vector<char> message(packets[from].begin(), packets[from].end());
            map->OnReceive(message.data(), id, static_cast<int>(message.size()));
            ++fed[id];
        }
        return from;
    }
    static int count(const std::string& prefix) {
        return static_cast<int>(std::count_if(calls().begin(), calls().end(), [&](const std::string& call) {
            return bare(call).compare(0, prefix.size(), prefix) == 0;
        }));
    }
    static GAMEOVERRESULT resultOf(std::initializer_list<std::pair<int64_t, bool>> players) {
        GAMEOVERRESULT packet;
        std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
        int i = 0;
        for (const auto& entry : players) {
            packet.Gui[i].userUID = entry.first;
            packet.Gui[i].bLose = entry.second ? 1 : 0;
            ++i;
        }
        return packet;
    }
    static std::string resultOption() { return cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(25); }

    std::map<int, int> fed;  ///< packets handed on, by id
};

// A seeded engine game of four computer players, frame by frame: the client shows each throw with the
// engine's dice, walks a token for each move and ends through the game-over effect into the result scene.
TEST_F(cMapBaseGameFlowTest, ASeededEngineGameDrivesTheStandInsToTheResultScene) {
    ASSERT_TRUE(tablesLoaded);
    testsupport::ScopedTempDir engineDir("gameflow_engine");
    ComputerGameHost host(engineDir.path(), true);
    ASSERT_TRUE(host.rowsLoaded);
    ComputerGameHost::SeedEverything(5);
    host.room.keepPackets = true;
    host.NewGame(4, 12, 3600, false);
    host.room.RealStartGame();
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->seedType = 0;
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->shMAXGameTurnCount = 12;
    for (int i = 0; i < 4; ++i) cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo()->iTurnListServerPnum[i] = i;

    Q7LogCapture::Start();
    size_t next = 0;
    for (int frame = 0; host.room.GetRoomInfo()->State == 1 && frame < 200000; ++frame) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
        if (frame == 10) host.room.SendEnterRoomGameInfo(kMe);
        next = feed(host.room.packets, next);
        advance(33);
    }
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(1u, host.room.gameOvers.size());
    for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find("ignored")) << line;

    // Every throw of the engine is shown with its dice at its thrower's seat, in order.
    Strings thrown;
    for (const std::string& call : calls())
        if (bare(call).compare(0, 16, "BOARD_DICE_THROW") == 0) thrown.push_back(bare(call));
    ASSERT_EQ(host.room.throws.size(), thrown.size());
    for (size_t i = 0; i < thrown.size(); ++i) {
        const rulestest::ComputerThrow& t = host.room.throws[i];
        const int seat = room()->GetPNum_ByServPN(t.pnum);
        const std::string dice = "," + std::to_string(t.dice1) + "," + std::to_string(t.dice2) + "," +
                                 std::to_string(seat) + ",";
        EXPECT_NE(std::string::npos, thrown[i].find(dice)) << i << ": " << thrown[i];
    }
    EXPECT_GT(fed[21014], 0);
    EXPECT_EQ(fed[21014], count("token0.PLAYER_MOVE") + count("token1.PLAYER_MOVE") + count("token2.PLAYER_MOVE") +
                              count("token3.PLAYER_MOVE"));
    EXPECT_EQ(fed[21011], count("BOARD_CHANGE_PANNEL_TIME"));
    EXPECT_EQ(1, fed[19008]);
    EXPECT_GT(count("BOARD_CHANGE_TURN"), 0);

    // The game's result: the own player won. 4 s later the banner phase, then the result scene.
    calls().clear();
    callClockStart() = gfx::Clock::wallMilliseconds();
    send(19010, resultOf({{9001, false}, {9002, true}, {9003, true}, {9004, true}}));
    advance(4100);
    const Strings stops = callsOf({"BOARD_STOP_TIMER"});
    ASSERT_EQ(1u, stops.size());
    EXPECT_GE(timeOf(stops[0]), 4000);
    EXPECT_LE(timeOf(stops[0]), 4020);
    EXPECT_EQ("0", resultOption());
    EXPECT_TRUE(board->getGameEnd());
}

// A reconnecting observer: the snapshot, a turn, the result; no answer goes out and the spectator result opens.
TEST_F(cMapBaseGameFlowTest, AnObserversStreamEndsInTheSpectatorResult) {
    room()->setGameObserver(true);
    cSingleton<cGlobal>::sharedClass()->setReconnected(true);
    SSvSendGameInfo info{};
    for (int spn = 0; spn < 4; ++spn) info.iPlayerPos[spn] = spn * 3;
    info.iNowTurnServerPnum = 1;
    send(19008, info);
    send(21011, SScTurnChanged{1, 20, 600, 1});
    SScTurnState state{1, TURN_STATE_THROW_DICE, 8, 10, 0};
    send(21008, state);
    stScDotoThrowDice invite{};
    invite.iSvrPNum = 1;
    invite.stSkill.Clear();
    send(21012, invite);
    EXPECT_EQ(0, count("BOARD_MYTURN_EFFECT")) << "nobody is the observer's own player";
    EXPECT_EQ(1, count("BOARD_INVISIBLE_DICE_BTN"));
    send(19010, resultOf({{9002, false}, {9003, true}}));
    advance(4100);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_FALSE(cSingleton<cGlobal>::sharedClass()->getReconnected());
    EXPECT_EQ("2", resultOption());
    const Strings order = callsOf({"token2.PLAYER_ACTIVITY", "token1.PLAYER_ACTIVITY"});
    EXPECT_EQ((Strings{"@0 token1.PLAYER_ACTIVITY_WIN(200)", "@0 token2.PLAYER_ACTIVITY_LOSE(200)"}), order);
}

// A story game's end: the story end after the board's last animation, its banner phase, then the story result.
TEST_F(cMapBaseGameFlowTest, AStoryStreamEndsInTheStoryResult) {
    map->INGAME_STORYMODE_GAMEOVER(1000, map.get(), true, FinishType_LineMonopoly, 0);
    advance(1020);
    EXPECT_EQ(4, count("token")) << "each seated token plays its end";
    EXPECT_EQ("", resultOption());
    advance(1520);
    EXPECT_EQ("1", resultOption());
    const Strings ends = callsOf({"token0.PLAYER_ACTIVITY_WIN"});
    ASSERT_EQ(1u, ends.size());
    EXPECT_GE(timeOf(ends[0]), 1000);
}

}  // namespace
}  // namespace ingame_test
