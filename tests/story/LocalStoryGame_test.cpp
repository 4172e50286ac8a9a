// @file A whole seeded story game on the local server: from the stage start through the relay, against three
// computer players, to the end states and the stage-end report, with the trace of what reached the client.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/StoryPacketRecords.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "tests/rules/ComputerGame.h"
#include "tests/story/ComputerSeatRows.h"
#include "tests/story/LocalServerFixture.h"

using namespace STORYMODE;

namespace {

/// Item tables filled by the test.
struct TestItems : cTarnelItemManager {
    void add(const _ITEM_INFO& row) { m_mapItemInfo[row.itemInfoUID] = row; }
};

class LocalStoryGameTest : public storytest::LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        // The stage (the easy board, seed 0): three game turns, three computer players of level 3.
        _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[kStage];
        row.MaxTurnCount = 3;
        row.AIIndex1 = row.AIIndex2 = row.AIIndex3 = 3;
        storytest::SetLevelThreeComputerRows(*tables);
        items.add(storytest::ComputerCardRow());
        global = cSingleton<cGlobal>::sharedClass();
        gGlobal = global;
        previousItems = global->getInventory()->getTarnelItemManager();
        global->getInventory()->setTarnelItemManager(&items);
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
    }
    void TearDown() override {
        global->getInventory()->setTarnelItemManager(previousItems);
        gGlobal = nullptr;
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        LocalServerFixture::TearDown();
    }
    /// The client's request as a feature sends it (the relay takes it).
    void send(int id, const nettest::Bytes& body) {
        const std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        net->sendToGamePacket(message.data(), static_cast<int>(message.size()));
    }

    /// Plays the seeded stage (seed 3) through the relay until the stage-end report or 60000 frames of 100 ms,
    /// answering the opening, the loading and the turn order as the client does and letting the game play
    /// for the player; answers the messages that reached the client, in order (`ended`: the report was sent).
    /// `askedRoom` makes the engine ask for its room and records at every read from the start of the stage.
    std::vector<storytest::Sent> playSeededStage(bool askedRoom, bool& ended) {
        testsupport::ScopedTempDir dataDir("local_story_game");
        rulestest::ComputerGameHost rules(dataDir.path(), true, MapKind_Easy);
        EXPECT_TRUE(rules.rowsLoaded);
        rulestest::ComputerGameHost::SeedEverything(3);
        std::vector<storytest::Sent> out;
        ended = false;
        EXPECT_EQ(1, start(kStage));
        EXPECT_EQ(4, room()->GetRoomInfo()->NowUserNum) << "three computer players seated";
        room()->SetRgnInfo(&rules.tables);  // the story rules data of this stage
        board()->SetTickSource(&tick);
        if (askedRoom) board()->SetFixedRoom(nullptr);
        const int unum = room()->GetUserInfo(0)->iUserNum;
        std::vector<scenemgr_test::RecordingScene::Received>& received = recording(SCENE_STORYMODE)->received;
        size_t seen = 0;
        bool loading = false, autoPlay = false;
        for (int frame = 0; frame < 60000 && !ended; ++frame) {
            tick.Advance(100);
            gfx::test::stepFrame(0.1f);
            for (; seen < received.size(); ++seen) {
                const int id = received[seen].id;
                out.push_back({id, received[seen].bytes.substr(CCommMsg::kHeaderSize)});
                if (id == 18027 && !loading) {
                    send(15044, {});
                    loading = true;
                }
                if (id == SC_DECISION_PLAY_TURN) send(12008, nettest::Fields().i32(unum).i32(2).bytes());
                if (id == SSC_STORYMODE_STARTEFFECT)
                    send(30023, nettest::Fields().i32(eSTORYMODE_GAMESTOPFLAG_START).u8(0).u8(0).bytes());
                if (id == SC_STARTINFO && !autoPlay) {
                    send(13011, nettest::Fields().i32(unum).u8(2).bytes());  // the player lets the game play for him
                    autoPlay = true;
                }
            }
            for (const cNet::SentMessage& message : net->getSentMessages()) ended = ended || message.id == 10036;
        }
        room()->SetRgnInfo(nullptr);
        return out;
    }

    TestItems items;
    cTarnelItemManager* previousItems = nullptr;
    cGlobal* global = nullptr;
};

}  // namespace

TEST_F(LocalStoryGameTest, ASeededStageRunsThroughTheRelayToTheEndStatesAndTheReport) {
    bool ended = false;
    const std::vector<storytest::Sent> messages = playSeededStage(false, ended);
    std::map<int, int> ids;
    std::map<int, std::vector<size_t>> sizes;
    std::map<int, std::string> firstBody;  // the first body of each id
    std::vector<int> states;               // the turn states announced, in order
    for (const storytest::Sent& message : messages) {
        ++ids[message.id];
        sizes[message.id].push_back(message.body.size());
        firstBody.emplace(message.id, message.body);
        if (message.id == SC_TURN_STATE && message.body.size() >= 8) states.push_back(message.as<SScTurnState>().iTurnState);
    }
    std::string trace;
    for (const auto& entry : ids) trace += std::to_string(entry.first) + "x" + std::to_string(entry.second) + " ";
    ASSERT_TRUE(ended) << "the stage-end report was sent; state " << board()->GetTurnState() << ", ids " << trace;
    EXPECT_EQ(FinishType_Turn, room()->GetFinishType()) << "three game turns";
    EXPECT_EQ(1, ids[16009]);
    const ROOMINFO created = storytest::Sent{16009, firstBody[16009]}.as<ROOMINFO>();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, MapKind_Easy}),
              (std::vector<int>{created.RoomNum, created.NowUserNum, created.MaxUserNum, created.State, created.mapKind}))
        << "the room as created, before the computer players";
    const ENTERROOMINFO startInfo = storytest::Sent{SC_STARTINFO, firstBody[SC_STARTINFO]}.as<ENTERROOMINFO>();
    EXPECT_EQ(4, +startInfo.Ri.NowUserNum);
    EXPECT_EQ(kStartMoney, +startInfo.Ps[0].tPlayMoney);
    EXPECT_EQ(20000, +startInfo.Ps[1].tPlayMoney) << "the computer level's start money";
    EXPECT_EQ(kStoryAIPlayerUID[2], +startInfo.Ui[1].userUID);
    ASSERT_GE(states.size(), 8u);
    EXPECT_EQ((std::vector<int>{74, 75, 2, 3}), std::vector<int>(states.begin(), states.begin() + 4)) << "the opening";
    EXPECT_EQ((std::vector<int>{97, 98, 99, 100}), std::vector<int>(states.end() - 4, states.end())) << "the end";
    const std::string bonus = firstBody[SSC_STORYMODE_SPEICALBONUS];
    EXPECT_EQ(std::string(17, '\0'), bonus) << "state 78: no bits, kind 0, not completed, value 0";
    EXPECT_EQ((std::vector<size_t>{161}), sizes[16009]);
    EXPECT_EQ((std::vector<size_t>{static_cast<size_t>(GAME_START_INFO_SIZE)}), sizes[SC_STARTINFO]);
    for (size_t size : sizes[SC_TURN_STATE]) EXPECT_EQ(17u, size);
    for (size_t size : sizes[SSC_STORYMODE_SPEICALBONUS]) EXPECT_EQ(17u, size);
    EXPECT_GE(ids[SSC_STORYMODE_SPEICALBONUS], 2) << "states 78 and 80";
    EXPECT_EQ(1, ids[SSC_STORYMODE_GAMEEND]);
    EXPECT_GT(ids[SC_DONE_THROW_DICE], 4) << "turns were played";
    EXPECT_EQ(1, ids[SC_DECISION_PLAY_TURN]) << "the turn order was decided";
    for (const cNet::SentMessage& message : net->getSentMessages()) {
        if (message.id == 10036) {
            EXPECT_EQ(static_cast<size_t>(CCommMsg::kHeaderSize + 1513), message.bytes.size());
        }
    }
}

// The story engine keeps the reads its class allows once its game starts (the room's records, the turn order;
// not the idle frames, whose hooks it has its own): the seeded stage reaches the client, message for message,
// as it does from an engine that asks for its room and records at every read.
TEST_F(LocalStoryGameTest, TheEnginesKeptReadsPlayTheStageAsAnEngineAskedAtEveryRead) {
    bool ended = false;
    const std::vector<storytest::Sent> kept = playSeededStage(false, ended);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(board()->ReadsRoomRecords());
    EXPECT_TRUE(board()->KeepsTurnOrder());
    EXPECT_FALSE(board()->HasPlainIdleFrames());
    TearDown();
    SetUp();
    const std::vector<storytest::Sent> asked = playSeededStage(true, ended);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(board()->ReadsRoomRecords());
    ASSERT_EQ(kept.size(), asked.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].id, asked[i].id) << "message " << i;
        EXPECT_TRUE(kept[i].body == asked[i].body) << "message " << i << " id " << kept[i].id;
    }
    EXPECT_GT(kept.size(), 100u);
}
