// @file Whole games on the recording stand-ins, from the start information to the end banner. A seeded engine game
// stands in for the story relay's local server (or the game server): its packets, framed as the server sends them,
// enter the network client's receive ring and reach the game scene through the scene manager's broadcast. The start
// information starts scene 10, the controller shows the turns, and the game ends on the end banner: a won story
// stage closes it through the effect skip and the stage end, an online game through the pending game-over call.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EndBannerFiles.h"
#include "GameFlowFixture.h"
#include "core/SceneManagerTestSupport.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/scene/CGameEndPopup.h"
#include "rules/StoryPacketRecords.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeManager.h"
#include "support/LoopbackServer.h"
#include "tests/rules/ComputerGame.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cNavigationSystem.h"
#include "support/StoryModeState.h"

namespace ingame_test {
namespace {

using rulestest::ComputerGameHost;

/// The board stand-in of the story game: also records the start information call of the scene's start.
class StoryBoard : public RecordingBoard {
public:
    static StoryBoard* make() {
        auto* board = new StoryBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void BOARD_SET_STARTINFO(int delayMs, CMessengerObject*) override { rec("BOARD_SET_STARTINFO", delayMs); }
};

/// Scene 10 as the scene manager holds it, building the board stand-in instead of a drawn board.
class StoryScene : public CSceneGame {
public:
    static StoryScene* node() { return createSceneLayer<StoryScene>(); }
    CObjectBoard* createObjectBoard(int) override { return s_board; }
    static CObjectBoard* s_board;

    template <class U>
    friend U* ::createSceneLayer();

protected:
    StoryScene() = default;
};
CObjectBoard* StoryScene::s_board = nullptr;

/// The server's packets as a script: each is framed as the game server sends it, written into the network
/// client's receive ring and dispatched from there, one message per pump.
class PacketScript {
public:
    explicit PacketScript(cNet* net) : m_net(net) {}

    /// One message with the body bytes.
    void deliver(int id, const std::string& body) {
        const std::string wire = loopback::wireMessage(id, body);
        ASSERT_TRUE(m_net->recvPacket(wire.data(), static_cast<int>(wire.size()))) << id;
        while (m_net->getRing().GetReadAvail() > 0) m_net->processPacketCallback();
        ++delivered[id];
    }
    template <class R>
    void send(int id, const R& record) {
        deliver(id, std::string(reinterpret_cast<const char*>(&record), sizeof(R)));
    }
    /// The engine's packets from `from` on (header and body as the engine built them); answers the next index.
    size_t replay(const std::vector<std::vector<uint8_t>>& packets, size_t from) {
        for (; from < packets.size(); ++from) {
            const std::vector<uint8_t>& packet = packets[from];
            uint16_t id = 0;
            std::memcpy(&id, packet.data() + 2, sizeof(id));
            deliver(id, std::string(packet.begin() + CCommMsg::kHeaderSize, packet.end()));
        }
        return from;
    }

    std::map<int, int> delivered;  ///< messages delivered, by id

private:
    cNet* m_net;
};

class StoryGameTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // The fixture's own scene goes first: its end would clear the queue of the game under test.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        scene.reset();
        map.reset();
        gfx::test::stepFrame(0.0f);
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        script = PacketScript(net);
        cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.nLodingFlag = 1;
        writeFiles();

        // The board stand-in with the fixture's HUDs, handed to the scene's start.
        storyBoard = StoryBoard::make();
        for (int seat = 0; seat < 4; ++seat) storyBoard->setHud(seat, huds[seat].get());
        StoryScene::s_board = storyBoard.get();

        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        scenes = cSingleton<cSceneManager>::sharedClass();
        scenes->_InsertScene(SCENE_INGAME, makeScene<StoryScene>(SCENE_INGAME));
        scenes->_InsertScene(SCENE_GAMERESULT, scenemgr_test::makeRecordingScene(SCENE_GAMERESULT));
        scenes->setCurSceneID(SCENE_INGAMELOADING);
    }
    void TearDown() override {
        gfx::test::resetEngine();
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
        cSingleton<STORYMODE::CNetworkManager>::purgeSharedClass();
        storytest::SetStoryMode(false);  // also the win condition
        StoryScene::s_board = nullptr;
        storyBoard.reset();
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }

    /// The banner files (a 100 x 100 rule layer from 600 ms, "<text>Tourism"), the emblems and a font file.
    void writeFiles() {
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        ASSERT_TRUE(WriteEndBannerFiles(dir->path()));
        FILE* file = std::fopen((dir->path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
    }

    /// The room block of the start information: room 300, the plain board, 12 turns, the four seats by server
    /// seat (9002, 9003, the local player 9001, 9004) with the engine's start money, turns in seat order.
    static std::vector<uint8_t> startBlock() {
        ENTERROOMINFO block;
        std::memset(static_cast<void*>(&block), 0, sizeof(block));
        block.Ri.RoomNum = 300;
        block.Ri.userUID = 9002;
        block.Ri.mapKind = MapKind_World_8;
        block.Ri.seedType = 0;
        block.Ri.MaxUserNum = 4;
        block.Ri.State = 1;
        block.Ri.shMAXGameTurnCount = 12;
        block.Ri.shLeftGameTurnCount = 12;
        block.Ri.shLeftGameTimeSec = 3600;
        const int64_t uids[4] = {9002, 9003, 9001, 9004};
        for (int spn = 0; spn < 4; ++spn) {
            block.Ui[spn].userUID = uids[spn];
            std::snprintf(block.Ui[spn].NickName, sizeof(block.Ui[spn].NickName), "p%d", spn);
            block.Ps[spn].JoinState = 1;
            block.Ps[spn].PlayState = 1;
            block.Ps[spn].nLodingFlag = 1;
            block.Ps[spn].tPlayMoney = ComputerGameHost::kEconomyStartMoney;
            block.stEtcRoomInfo.iTurnListServerPnum[spn] = spn;
        }
        std::vector<uint8_t> bytes(sizeof(block));
        std::memcpy(bytes.data(), &block, sizeof(block));
        return bytes;
    }

    /// The 92-byte story stage end: stage 3 cleared with its reward, new experience 120, bonus 1 / index 5.
    static std::string stageEnd() {
        Fields body;
        body.i64(0).i32(3).i32(0).i32(2).i32(1).i32(1).i64(0).i32(120).i32(0);
        body.i32(1).i32(5).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i64(0).i32(0).i32(0);
        return body.str();
    }

    StoryScene* gameScene() const { return dynamic_cast<StoryScene*>(scenes->GetSceneBase(SCENE_INGAME)); }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : calls())
            if (call.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
    int sentCount(int id) const {
        int n = 0;
        for (int sent : sentIds()) n += sent == id ? 1 : 0;
        return n;
    }

    /// Plays the seeded engine game of four computer players through the receive path: the start information
    /// starts scene 10, then the turns until the engine's game is over (`finish` its finish type). The local
    /// player is one of the four; the engine's own end of game is not sent (the tests send their end).
    void playSeededGame() {
        testsupport::ScopedTempDir engineDir("storygame_engine");
        ComputerGameHost host(engineDir.path(), true);
        ASSERT_TRUE(host.rowsLoaded);
        ComputerGameHost::SeedEverything(11);
        host.room.keepPackets = true;
        host.NewGame(4, 12, 3600, false);
        const std::vector<uint8_t> block = startBlock();
        std::memcpy(host.room.m_cGameStartInfo, block.data(), block.size());
        host.room.RealStartGame();

        // The start information starts scene 10 with the controller of the plain board and the board stand-in.
        size_t next = script.replay(host.room.packets, 0);
        ASSERT_EQ(1, script.delivered[18020]);
        ASSERT_EQ(SCENE_INGAME, scenes->getCurSceneID());
        game = gameScene();
        ASSERT_NE(nullptr, game);
        ASSERT_EQ(game, scenes->getCurScene());
        EXPECT_NE(nullptr, dynamic_cast<cFantasyLandMap*>(game->getMapProcess()));
        EXPECT_EQ(storyBoard.get(), game->getChildByTag(CSceneGame::kBoardTag));
        EXPECT_EQ(storyBoard.get(), g_pObjBoard);
        EXPECT_NE(nullptr, g_pAlarmBoard);
        EXPECT_EQ(1, count("BOARD_SET_STARTINFO(0)"));
        EXPECT_EQ(9002, room()->GetPlayerInfo(1)->UI.userUID) << "server seat 0 at client seat 1";
        if (STORYMODE::IsStoryMode()) script.send(30000, stSSC_STORYMODE_STARTEFFECT{0});

        // The turns, frame by frame, until the engine's game is over; no packet is turned away.
        Q7LogCapture::Start();
        for (int frame = 0; host.room.GetRoomInfo()->State == 1 && frame < 200000; ++frame) {
            host.tick.Advance(33);
            host.ProcessBoardProcess();
            if (frame == 10) host.room.SendEnterRoomGameInfo(kMe);
            next = script.replay(host.room.packets, next);
            advance(33);
        }
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find("ignored")) << line;
        ASSERT_EQ(1u, host.room.gameOvers.size());
        finish = host.room.gameOvers[0].first;
        std::vector<std::string> thrown;
        for (const std::string& call : calls())
            if (call.compare(0, 16, "BOARD_DICE_THROW") == 0) thrown.push_back(call);
        ASSERT_EQ(host.room.throws.size(), thrown.size());
        ASSERT_GT(thrown.size(), 4u);
        for (size_t i = 0; i < thrown.size(); ++i) {
            const rulestest::ComputerThrow& t = host.room.throws[i];
            const std::string dice = "," + std::to_string(t.dice1) + "," + std::to_string(t.dice2) + "," +
                                     std::to_string(room()->GetPNum_ByServPN(t.pnum)) + ",";
            EXPECT_NE(std::string::npos, thrown[i].find(dice)) << i << ": " << thrown[i];
        }
        EXPECT_EQ(script.delivered[21014], count("token0.PLAYER_MOVE") + count("token1.PLAYER_MOVE") +
                                               count("token2.PLAYER_MOVE") + count("token3.PLAYER_MOVE"));
        EXPECT_GT(count("BOARD_CHANGE_TURN"), 0);
    }
    cSceneManager* scenes = nullptr;
    PacketScript script{nullptr};
    StoryScene* game = nullptr;  ///< scene 10 once started
    int finish = -1;             ///< the finish type of the engine's game
    gfx::RefPtr<StoryBoard> storyBoard;
    std::string fontName;
};

/// Emblem and text of the won banner by the finish types a seeded engine game can end with.
struct WonBanner {
    int finishType;
    const char* emblem;
    const char* text;
};
const WonBanner kWonBanners[] = {
    {0, "GameEffectEnd_WinByBankruptcy", "mg4797"}, {1, "GameEffectEnd_Triple", "mg4792"},
    {2, "GameEffectEnd_Line", "mg4791"},            {3, "GameEffectEnd_Magic", "mg4793"},
    {6, "GameEffectEnd_time", "mg4799"},            {7, "GameEffectEnd_turn", "mg4800"},
};

TEST_F(StoryGameTest, ASeededStoryGameEndsOnItsBannerAndTheStoryResult) {
    storytest::SetStoryMode(true);
    storytest::SetGameWin(true);
    ASSERT_TRUE(tablesLoaded);
    ASSERT_NO_FATAL_FAILURE(playSeededGame());
    // The stage is won with the engine's finish: after the packet's second and the story end's 1.5 s, the banner.
    stSSC_STORYMODE_GAMEEND end{};
    end.iResult = finish;
    end.iDelaySec = 1;
    end.bWin = 1;
    script.send(30002, end);
    advance(1000);
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005));
    advance(1800);
    auto* banner = dynamic_cast<CGameEndPopup*>(game->getChildByTag(0x200005));
    ASSERT_NE(nullptr, banner) << "finish type " << finish;
    EXPECT_TRUE(storyBoard->getGameEnd());
    EXPECT_EQ(TELEGRAM::INGAME_STORYMODE_GAMERESULT_UI, banner->getWaitTelegramId()) << "the story win ends on 314";
    const WonBanner* expected = nullptr;
    for (const WonBanner& row : kWonBanners)
        if (row.finishType == finish) expected = &row;
    ASSERT_NE(nullptr, expected) << "finish type " << finish;
    EXPECT_EQ(expected->emblem, EndBannerEmblem(banner));
    EXPECT_EQ(expected->text, EndBannerText(banner, "<text>Tourism"));
    advance(700);
    EXPECT_TRUE(banner->getControl("<text>Tourism")->isVisible()) << "shown with the rule layer after 0.6 s";
    EXPECT_EQ(0, sentCount(30023));

    // Its close asks the story server to skip the effect; the stage end then opens the story result.
    EXPECT_TRUE(banner->onPadKeyState(1004, true, 0.0f));
    advance(40);
    ASSERT_EQ(1, sentCount(30023));
    const std::vector<int> ids = sentIds();
    const size_t skip = static_cast<size_t>(std::find(ids.begin(), ids.end(), 30023) - ids.begin());
    EXPECT_EQ(Fields().i32(0).u8(1).u8(1).str(), sentBody(skip).substr(0, 6)) << "effect 0, both flags";
    EXPECT_TRUE(cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getForcedTurnState());
    EXPECT_EQ(SCENE_INGAME, scenes->getCurSceneID()) << "the banner waits for the stage end";
    script.deliver(18046, stageEnd());
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005)) << "the result takes the banner away";
    advance(100);  // the result scene is reserved for the next moment
    EXPECT_EQ(SCENE_GAMERESULT, scenes->getCurSceneID());
    EXPECT_EQ("1", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(25)) << "the story result";
    stSTORYMODE_GAMEENDINFO info;
    std::memcpy(static_cast<void*>(&info), &cSingleton<cGlobal>::sharedClass()->m_stStoryModeGameEndInfo, sizeof(info));
    const int won = info.bWin, bonus = info.nBonusRewardFlag, bonusIndex = info.nQuestRewardItemID;
    EXPECT_EQ(1, won);
    EXPECT_EQ(1, bonus);
    EXPECT_EQ(5, bonusIndex);
    int32_t stage = 0;
    std::memcpy(&stage, &info, sizeof(stage));
    EXPECT_EQ(3, stage);
    const int exp = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.exp;
    EXPECT_EQ(120, exp);
    auto* result = dynamic_cast<scenemgr_test::RecordingScene*>(scenes->GetSceneBase(SCENE_GAMERESULT));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1, result->startCount);
    EXPECT_EQ(nullptr, g_pObjBoard) << "the game scene's end cleared the in-game data";
}

// The same seeded game online: the game server's result ends it on the banner, whose close delivers the pending
// game-over call (telegram 309) at once instead of after the banner's length, and the player's result opens.
TEST_F(StoryGameTest, TheSameGameOnlineEndsOnItsBannerWhoseCloseDeliversTheGameOverAtOnce) {
    ASSERT_TRUE(tablesLoaded);
    ASSERT_NO_FATAL_FAILURE(playSeededGame());
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    const int64_t uids[4] = {9001, 9002, 9003, 9004};
    for (int i = 0; i < 4; ++i) {
        result.Gui[i].userUID = uids[i];
        result.Gui[i].bLose = i == 0 ? 0 : 1;
    }
    const int32_t finishType = finish;
    std::memcpy(result.etc, &finishType, sizeof(finishType));
    script.send(19010, result);
    advance(3900);
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005)) << "the effect waits 4 s";
    advance(200);
    auto* banner = dynamic_cast<CGameEndPopup*>(game->getChildByTag(0x200005));
    ASSERT_NE(nullptr, banner) << "finish type " << finish;
    const WonBanner* expected = nullptr;
    for (const WonBanner& row : kWonBanners)
        if (row.finishType == finish) expected = &row;
    ASSERT_NE(nullptr, expected) << "finish type " << finish;
    EXPECT_EQ(expected->emblem, EndBannerEmblem(banner));
    EXPECT_EQ(expected->text, EndBannerText(banner, "<text>Tourism"));
    EXPECT_EQ(CGameEndPopup::kWaitTelegramId, banner->getWaitTelegramId());
    ASSERT_TRUE(queue->IsValidMessage(TELEGRAM::INGAME_GAMEOVER, nullptr, nullptr));
    ASSERT_GT(queue->GetMessageRemainTime(TELEGRAM::INGAME_GAMEOVER, nullptr, nullptr), 500) << "a second's wait";

    EXPECT_TRUE(banner->onPadKeyState(1004, true, 0.0f));
    advance(40);
    EXPECT_FALSE(queue->IsValidMessage(TELEGRAM::INGAME_GAMEOVER, nullptr, nullptr)) << "delivered by the close";
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005)) << "the game-over call takes the banner away";
    EXPECT_EQ(0, sentCount(30023));
    advance(100);
    EXPECT_EQ(SCENE_GAMERESULT, scenes->getCurSceneID());
    EXPECT_EQ("0", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(25)) << "the player's result";
}

}  // namespace
}  // namespace ingame_test
