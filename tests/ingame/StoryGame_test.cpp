// @file Whole games on the recording stand-ins, from the start information to the end banner. A story stage is
// played against the local story server: its messages reach the game scene through the relay and the scene
// manager's broadcast, and the client's requests go back through the relay. An online game replays a seeded engine
// game standing in for the game server: its packets, framed as the server sends them, enter the network client's
// receive ring. The start information starts scene 10, the controller shows the turns, and the game ends on the end
// banner: a story stage closes it through the effect skip and the stage end, an online game through the pending
// game-over call.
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
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/CRulesTickSource.h"
#include "rules/CStoryModeRgnInfo.h"
#include "story/CNetworkManager.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "support/LoopbackServer.h"
#include "support/SentRecord.h"
#include "tests/rules/ComputerGame.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cNavigationSystem.h"
#include "support/StoryModeState.h"
#include "tests/story/ComputerSeatRows.h"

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

/// The item tables of the story stage: its base row and the computer players' card.
class StageItems : public cTarnelItemManager {
public:
    void addBase(const STORY_MODE_BASEINFO& row) { m_mapStoryModeBase[row.StoryModeIndex] = row; }
    void addItem(const _ITEM_INFO& row) { m_mapItemInfo[row.itemInfoUID] = row; }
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
        cSingleton<STORYMODE::CStoryModeEventManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStorySpecialStageModeManager>::purgeSharedClass();
        if (stageItems) cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(previousItems);
        gGlobal = nullptr;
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

    /// The 92-byte story stage end: stage 1001 cleared with its reward, new experience 120, bonus 1 / index 5.
    static std::string stageEnd() {
        Fields body;
        body.i64(0).i32(kStage).i32(0).i32(2).i32(1).i32(1).i64(0).i32(120).i32(0);
        body.i32(1).i32(5).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i64(0).i32(0).i32(0);
        return body.str();
    }

    std::string sentTrace() const {
        std::string out;
        for (int id : sentIds()) out += std::to_string(id) + " ";
        return out;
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

    /// Stage 1001 on the plain board (seed 0) of three game turns against three computer players of level 3,
    /// with the story rules data of the fixture's files; the player starts with 500,000, the computers with 20,000
    /// (the player ends the richest).
    void prepareLocalStage() {
        auto* holder = new cDataFileManager();
        cSingleton<cDataFileManager>::setInstance(holder);
        holder->clearData();
        gDataFileMan = holder;
        stageItems = new StageItems();
        holder->setTarnelItem(stageItems);
        STORY_MODE_BASEINFO base{};
        base.StoryModeIndex = kStage;
        base.MapInfo = MapKind_World_8;
        base.TeamMatch = 1;
        stageItems->addBase(base);
        stageItems->addItem(storytest::ComputerCardRow());
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        previousItems = global->getInventory()->getTarnelItemManager();
        global->getInventory()->setTarnelItemManager(stageItems);
        _STORYMODE_SUBINFO& row = holder->m_mapStoryModeSubInfo[kStage];
        row.StoryModeIndex = kStage;
        row.EpisodeIndex = 1;
        row.MapKind = MapKind_World_8;
        row.PlayerStartMoney = 500000;
        row.MaxTurnCount = 3;
        row.AIIndex1 = row.AIIndex2 = row.AIIndex3 = 3;
        storytest::SetLevelThreeComputerRows(*holder);
        gGlobal = global;
        scenes->_InsertScene(SCENE_STORYMODE, scenemgr_test::makeRecordingScene(SCENE_STORYMODE));
    }

    /// 100 ms of the client's frames and of the local server's clock.
    void step() {
        engineTick.Advance(100);
        advance(100);
    }

    /// Plays stage 1001 against the local story server from `StartStoryMode` to its end states: the test answers
    /// for the player what the loading scene and the player would (loading complete, the turn-order card, the
    /// start effect's close) and lets the game play for him; the controller shows the turns on the stand-ins.
    void playLocalStage() {
        ASSERT_NO_FATAL_FAILURE(prepareLocalStage());
        RANDOM_VALUE::SetSeedSourceForTest([] { return 7u; });
        srand48(5);
        ASSERT_EQ(1, cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->StartStoryMode(kStage, 9001, 100, 200,
                                                                                              false));
        // The story rules data of the fixture's files, for the local server and the client alike.
        auto* story = new CStoryModeRgnInfo();
        story->SetGlobalDataManager(&balance);
        ASSERT_TRUE(story->Load(files->StoryFiles()).empty());
        cSingleton<cGlobal>::sharedClass()->setRgnInfoStoryMode(story);
        STORYMODE::GetRoomClient()->SetRgnInfo(story);
        STORYMODE::GetBoardProcessClient()->SetTickSource(&engineTick);
        // The client's room holds the seats as the local room made them (the player at server seat 0).
        for (int spn = 0; spn < 4; ++spn) seat(spn, spn, STORYMODE::GetRoomClient()->GetUserInfo(spn)->userUID);
        auto* seen = dynamic_cast<scenemgr_test::RecordingScene*>(scenes->GetSceneBase(SCENE_STORYMODE));
        ASSERT_NE(nullptr, seen);
        const int unum = STORYMODE::GetRoomClient()->GetUserInfo(0)->iUserNum;
        const auto request = [this](int id, const nettest::Bytes& body) {
            const std::string message = nettest::Plain(static_cast<int16_t>(id), body);
            net->sendToGamePacket(message.data(), static_cast<int>(message.size()));
        };
        size_t read = 0;
        bool autoPlay = false;
        Q7LogCapture::Start();
        for (int frame = 0;
             frame < 60000 && STORYMODE::GetBoardProcessClient()->GetTurnState() != STORYMODE_TURN_STATE_END_EFFECT;
             ++frame) {
            step();
            for (; read < seen->received.size(); ++read) {
                const int id = seen->received[read].id;
                ++localIds[id];
                if (id == 18027) request(15044, {});
                if (id == SC_DECISION_PLAY_TURN) request(12008, Fields().i32(unum).i32(2).bytes());
                if (id == SSC_STORYMODE_STARTEFFECT)
                    request(30023, Fields().i32(STORYMODE::eSTORYMODE_GAMESTOPFLAG_START).u8(0).u8(0).bytes());
                if (id == SC_STARTINFO && !autoPlay) {
                    request(13011, Fields().i32(unum).u8(2).bytes());
                    autoPlay = true;
                }
                if (id == SC_DONE_THROW_DICE) {
                    SScDoneThrowDice dice{};
                    std::memcpy(&dice, seen->received[read].bytes.data() + CCommMsg::kHeaderSize, sizeof(dice));
                    localThrows.push_back(dice);
                }
            }
        }
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find("ignored")) << line;
        game = gameScene();
        ASSERT_NE(nullptr, game);
        std::string trace;
        for (const auto& entry : localIds) trace += std::to_string(entry.first) + "x" + std::to_string(entry.second) + " ";
        ASSERT_EQ(STORYMODE_TURN_STATE_END_EFFECT, STORYMODE::GetBoardProcessClient()->GetTurnState())
            << "seat " << STORYMODE::GetBoardProcessClient()->GetNowTurnPNum() << ", sent " << sentTrace()
            << ", received " << trace;
    }

    /// Plays the seeded engine game of four computer players (standing in for the game server) through the receive
    /// path: the start information starts scene 10, then the turns until the engine's game is over (`finish` its
    /// finish type). The local player is one of the four; the engine's own end of game is not sent (the tests send
    /// their end).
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
    static constexpr int kStage = 1001;
    cSceneManager* scenes = nullptr;
    StageItems* stageItems = nullptr;  ///< the stage's item tables (the table holder's)
    cTarnelItemManager* previousItems = nullptr;
    CSteppedTickSource engineTick{1000};        ///< the local server's clock
    std::map<int, int> localIds;                ///< the local server's messages by id
    std::vector<SScDoneThrowDice> localThrows;  ///< its throws in order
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

TEST_F(StoryGameTest, AStoryStageAgainstTheLocalServerEndsOnItsBannerAndTheStoryResult) {
    ASSERT_TRUE(tablesLoaded);
    ASSERT_NO_FATAL_FAILURE(playLocalStage());
    // The room as the local server made it: created once, started once, the player at server seat 0.
    EXPECT_EQ(1, localIds[16009]);
    EXPECT_EQ(1, localIds[SC_STARTINFO]);
    EXPECT_EQ(game, scenes->getCurScene());
    EXPECT_NE(nullptr, dynamic_cast<cFantasyLandMap*>(game->getMapProcess()));
    EXPECT_EQ(storyBoard.get(), g_pObjBoard);
    EXPECT_EQ(1, count("BOARD_SET_STARTINFO(0)"));
    EXPECT_EQ(9001, room()->GetPlayerInfo(room()->GetPNum_ByServPN(0))->UI.userUID);
    EXPECT_EQ(STORYMODE::kStoryAIPlayerUID[2], room()->GetPlayerInfo(room()->GetPNum_ByServPN(1))->UI.userUID);
    // Every throw of the server is shown with its dice at the thrower's client seat.
    std::vector<std::string> thrown;
    for (const std::string& call : calls())
        if (call.compare(0, 16, "BOARD_DICE_THROW") == 0) thrown.push_back(call);
    ASSERT_GT(localThrows.size(), 4u);
    ASSERT_EQ(localThrows.size(), thrown.size());
    for (size_t i = 0; i < thrown.size(); ++i) {
        const SScDoneThrowDice& t = localThrows[i];
        const std::string dice = "," + std::to_string(t.iDice[0]) + "," + std::to_string(t.iDice[1]) + "," +
                                 std::to_string(room()->GetPNum_ByServPN(t.iSvrPNum)) + ",";
        EXPECT_NE(std::string::npos, thrown[i].find(dice)) << i << ": " << thrown[i];
    }
    EXPECT_EQ(localIds[21014], count("token0.PLAYER_MOVE") + count("token1.PLAYER_MOVE") +
                                   count("token2.PLAYER_MOVE") + count("token3.PLAYER_MOVE"));
    EXPECT_GT(count("BOARD_CHANGE_TURN"), 0);

    // The server's game end (30002) brings the banner of the stage's finish by turns.
    const int finish = STORYMODE::GetRoomClient()->GetFinishType();
    EXPECT_EQ(FinishType_Turn, finish) << "three game turns";
    EXPECT_TRUE(STORYMODE::IsWinCondition()) << "the richest at the end";
    CGameEndPopup* banner = nullptr;
    for (int waited = 0; waited < 20000 && !banner; waited += 100) {
        step();
        banner = dynamic_cast<CGameEndPopup*>(game->getChildByTag(0x200005));
    }
    ASSERT_NE(nullptr, banner) << "finish type " << finish;
    auto* seen = dynamic_cast<scenemgr_test::RecordingScene*>(scenes->GetSceneBase(SCENE_STORYMODE));
    int ends = 0;
    for (const auto& message : seen->received) ends += message.id == SSC_STORYMODE_GAMEEND;
    EXPECT_EQ(1, ends);
    EXPECT_TRUE(storyBoard->getGameEnd());
    EXPECT_EQ(TELEGRAM::INGAME_STORYMODE_GAMERESULT_UI, banner->getWaitTelegramId()) << "the story win ends on 314";
    EXPECT_EQ("GameEffectEnd_turn", EndBannerEmblem(banner));
    EXPECT_EQ("mg4800", EndBannerText(banner, "<text>Tourism"));
    EXPECT_EQ(1, sentCount(30023)) << "only the start effect's close so far";
    EXPECT_EQ(0, sentCount(10036)) << "the report waits for the end states";

    // Its close asks the server to skip the effect; the end states then send the report, and the game server's
    // stage end opens the story result.
    EXPECT_TRUE(banner->onPadKeyState(1004, true, 0.0f));
    for (int waited = 0; waited < 20000 && sentCount(10036) == 0; waited += 100) step();
    ASSERT_EQ(2, sentCount(30023)) << "the start effect's close and the banner's";
    const std::vector<int> ids = sentIds();
    const size_t skip = static_cast<size_t>(ids.rend() - std::find(ids.rbegin(), ids.rend(), 30023)) - 1;
    EXPECT_EQ(Fields().i32(0).u8(1).u8(1).str(), sentBody(skip).substr(0, 6)) << "effect 0, both flags";
    ASSERT_EQ(1, sentCount(10036)) << "the stage-end report";
    const size_t report = static_cast<size_t>(std::find(ids.begin(), ids.end(), 10036) - ids.begin());
    EXPECT_EQ(1513u, net->getSentMessages().at(report).bytes.size() - CCommMsg::kHeaderSize);
    EXPECT_EQ(SCENE_INGAME, scenes->getCurSceneID()) << "the banner waits for the stage end";
    script.deliver(18046, stageEnd());
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005)) << "the result takes the banner away";
    advance(100);  // the result scene is reserved for the next moment
    EXPECT_EQ(SCENE_GAMERESULT, scenes->getCurSceneID());
    EXPECT_EQ("1", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(25)) << "the story result";
    stSTORYMODE_GAMEENDINFO info;
    std::memcpy(static_cast<void*>(&info), &cSingleton<cGlobal>::sharedClass()->m_stStoryModeGameEndInfo, sizeof(info));
    const int bonus = info.nBonusRewardFlag, bonusIndex = info.nQuestRewardItemID;
    EXPECT_EQ(1, bonus);
    EXPECT_EQ(5, bonusIndex);
    int32_t stage = 0;
    std::memcpy(&stage, &info, sizeof(stage));
    EXPECT_EQ(kStage, stage);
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
