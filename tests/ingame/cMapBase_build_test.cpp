// @file Tests of the controller's block-change handlers: build questions, free builds, record changes, monopolies,
// festivals and change lists.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "net/MsgWireRecords.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Packets go through send, or through sendList when they carry rows, and the tests compare the
// calls recorded by blocks, tokens and board. The last number of a delayed call, or its first when
// more follow, is the delay, so the expected lists check timing as well as order.
class cMapBaseBuildTest : public GameFlowFixture {
protected:
    // Fills the cells from kind 0 upwards: owned(0, 2) is land and the next structure, owned(kMe,
    // 5) goes up to the landmark. The count must not exceed the size of cCell.
    static stSTRUCT_INFO owned(int serverSeat, int structures = 1) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = serverSeat;
        for (int kind = 0; kind < structures; ++kind) record.stStruct.cCell[kind] = 1;
        return record;
    }
    // Builds a list packet from a row count and the raw bytes of the rows, so R must be a plain
    // record laid out as on the wire. The count takes 2 or 4 bytes depending on the packet: 22018
    // uses the short form, 23009 the long one.
    template <class R>
    void sendList(int id, const std::vector<R>& rows, bool shortCount) {
        nettest::Bytes body;
        const uint16_t count = static_cast<uint16_t>(rows.size());
        body.resize(shortCount ? 2 : 4);
        // Two bytes are copied in both forms. In the 4-byte form the upper two stay zero, which
        // gives the right count on a little-endian machine.
        std::memcpy(body.data(), &count, 2);
        for (const R& row : rows) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&row);
            body.insert(body.end(), bytes, bytes + sizeof(R));
        }
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        // The handler receives the real message size, which lets it notice a count that promises
        // more rows than the body holds.
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
};

TEST_F(cMapBaseBuildTest, TollUpsOfABurstPlayOneAfterTheOther) {
    ASSERT_TRUE(tablesLoaded);
    // The kind of effect is read from the block: 1 plays the toll-up and 2 the firework.
    for (int block : {5, 6, 7}) blockObjects[block]->tollUpEffect = block == 6 ? 2 : 1;
    for (int block : {5, 6, 7}) send(22005, SScRgnChanged{0, block, owned(0, 2), 0});
    EXPECT_EQ((Strings{"block5.BLOCK_EFFECT_TOLLS_UP(0)", "block6.BLOCK_EFFECT_TOLLS_FIREWORK(75)",
                       "block7.BLOCK_EFFECT_TOLLS_UP(150)"}),
              callsOf({"block"}));
    // Three effects counted, each 75 after the one before: 0, 75 and 150.
    EXPECT_EQ(3, board->getTollEffectCount());
    EXPECT_EQ(1, blockObjects[6]->getStructInfo().bOwnerFlag) << "the new record replaces the block's";
}

TEST_F(cMapBaseBuildTest, RecordChangesOfToursAndMultipliers) {
    // A tour block whose toll count changes rebuilds its land in the new owner's colour.
    own(4, 0);
    // Server seat 1 takes the block from server seat 0. The rebuild comes 1000 after the old land
    // is destroyed, and its 2 is the client seat of the new owner.
    stSTRUCT_INFO taken = owned(1);
    taken.iPayTollCnt = 2;
    send(22005, SScRgnChanged{1, 4, taken, 0});
    EXPECT_EQ((Strings{"block4.ClearBuildAnimations()", "block4.BLOCK_DESTROY_LAND(0,1,0,0)",
                       "block4.BLOCK_BUILD_LAND(1000,2,0,2)"}),
              callsOf({"block"}));
    calls().clear();
    send(22005, SScRgnChanged{1, 4, taken, 0});
    EXPECT_TRUE(callsOf({"block"}).empty()) << "the same owner flag and count rebuild nothing";
    // A multiplier growth with a festival level moves the festival mark there.
    calls().clear();
    // The last field of the packet selects the effect: 2 plays the growth, 1 the decrease below.
    // The big festival opens 400 after the festival mark.
    stSTRUCT_INFO grown = owned(kMe);
    grown.bFestivalFlag = 1;
    grown.cOlympicCnt = 1;
    send(22005, SScRgnChanged{kMe, 9, grown, 2});
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(0)", "block9.BLOCK_OPEN_FESTIVAL(0)",
                       "block9.BLOCK_OPEN_BIGFESTIVAL(400)"}),
              callsOf({"block"}));
    calls().clear();
    // This record has no festival flag or count, so besides the decrease all festival marks are
    // removed from the block.
    send(22005, SScRgnChanged{kMe, 9, owned(kMe), 1});
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(0)",
                       "block9.BLOCK_DELETE_ALL_FESTIVAL(0)"}),
              callsOf({"block"}));
    // A block index without a view is dropped.
    calls().clear();
    send(22005, SScRgnChanged{kMe, 40, owned(kMe), 1});
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseBuildTest, AMonopolyPlaysItsBlocksStaggeredPerGroup) {
    for (int block : {5, 6, 7}) own(block, 0);  // group 1 (4 is a tour block of it)
    // Blocks 8 and 10 are left without an owner here, yet they play too: the effect runs over the
    // whole group, not over the owned blocks.
    for (int block : {9, 11}) own(block, 1);   // group 2
    // The delay grows by 300 per block and starts again at 0 for group 2, so both groups play side
    // by side. The last 2 is the multiplier that block 5 reports afterwards.
    sendList(22018, std::vector<SScMonopoly>{{1, 1, 2}, {2, 1, 2}}, true);
    EXPECT_EQ((Strings{"block4.BLOCK_MONOPOLY(0)", "block5.BLOCK_MONOPOLY(300)", "block6.BLOCK_MONOPOLY(600)",
                       "block7.BLOCK_MONOPOLY(900)", "block8.BLOCK_MONOPOLY(0)", "block9.BLOCK_MONOPOLY(300)",
                       "block10.BLOCK_MONOPOLY(600)", "block11.BLOCK_MONOPOLY(900)"}),
              callsOf({"block4.BLOCK_MONOPOLY(", "block5.BLOCK_MONOPOLY(", "block6.BLOCK_MONOPOLY(",
                       "block7.BLOCK_MONOPOLY(", "block8.BLOCK_MONOPOLY(", "block9.BLOCK_MONOPOLY(",
                       "block10.BLOCK_MONOPOLY(", "block11.BLOCK_MONOPOLY("}));
    // The tokens cheering are those of the groups' owners: server seats 0 and 1 are tokens 1 and
    // 2.
    EXPECT_EQ((Strings{"token1.PLAYER_ACTIVITY_SUCCESS(0)", "token2.PLAYER_ACTIVITY_SUCCESS(0)"}),
              callsOf({"token"}));
    EXPECT_TRUE(blockObjects[5]->getMonopoly());
    EXPECT_EQ(2, blockObjects[5]->getMonopolyMulti());
    // A block already showing the monopoly plays nothing again; the wait follows telegram 236.
    calls().clear();
    sendList(22018, std::vector<SScMonopoly>{{1, 1, 2}}, true);
    EXPECT_TRUE(callsOf({"block"}).empty());
    // A list longer than its body is ignored.
    calls().clear();
    // The count says nine rows and the body ends right after it.
    nettest::Bytes body = {9, 0};
    std::string message = nettest::Plain(22018, body);
    map->OnReceive(&message[0], 22018, static_cast<int>(message.size()));
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseBuildTest, TheBuildQuestionAndTheSpecialBuildBlock) {
    send(22003, SScChangeStructAsk{kMe, 9, 0});
    EXPECT_EQ((Strings{"BOARD_POP_STRUCT_ASK(0,9,2,0)"}), callsOf({"BOARD_POP"}));
    // The third field decides: 0 leaves no special block, shown as -1, while the 3 sent below
    // makes block 13 the remembered one.
    EXPECT_EQ(-1, map->getSpecialBuildBlock());
    calls().clear();
    send(22003, SScChangeStructAsk{0, 13, 3});
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=3,0)"}), calls());
    EXPECT_EQ(13, map->getSpecialBuildBlock()) << "another player's land-up question is remembered too";
}

TEST_F(cMapBaseBuildTest, AFreeBuildOffersTheOwnCitiesThatCanGrow) {
    tokens[0]->setLapCount(1);                       // one lap: villas may be built
    blockObjects[5]->setStructInfo(owned(kMe, 1));   // land: a villa may follow
    blockObjects[6]->setStructInfo(owned(kMe, 5));   // landmark: nothing more
    blockObjects[7]->setStructInfo(owned(0, 1));     // an opponent's city
    blockObjects[4]->setStructInfo(owned(kMe, 1));   // a tour block
    // Without this the other 28 blocks would add their own calls; with it the expected list covers
    // just the four cases set up above.
    for (auto& view : blockObjects) view->quiet = true;
    blockObjects[4]->quiet = blockObjects[5]->quiet = blockObjects[6]->quiet = blockObjects[7]->quiet = false;
    send(22002, SScChangeStructFree{kMe});
    // Block 5 alone passes: block 4 is a tour block although it is owned, block 6 is fully built,
    // and block 7 belongs to someone else.
    EXPECT_EQ((Strings{"block4.BLOCK_DONT_TOUCH_ME(0)", "block5.BLOCK_SELECT_FREE_BUILD(0)",
                       "block6.BLOCK_DONT_TOUCH_ME(0)", "block7.BLOCK_DONT_TOUCH_ME(0)",
                       "block5.BLOCK_EASY_RECOM(0)"}),
              callsOf({"block"}))
        << "the advisor recommends the city it would build on";
    EXPECT_EQ(15, blockObjects[7]->getState());
    // The own token stands on the start block: the notice waits for the camera.
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(1500)", "BOARD_POP_SELECT_FREEBUILD_NOTICE(1500,0)"}), callsOf({"BOARD_"}));
    calls().clear();
    send(22002, SScChangeStructFree{0});
    EXPECT_TRUE(calls().empty()) << "another player's free build shows nothing";
}

TEST_F(cMapBaseBuildTest, AStructureChangeQueuesItsSkillAndTheAutoBuildItemFocusesTheBlock) {
    SScChangeStruct packet{};
    packet.iSvrPNum = 0;
    packet.iRgnNum = 9;
    // Three structures fill the cells 0 to 2, so cell 2 read at the end proves that the packet's
    // record was stored on the block.
    packet.stStructInfo = owned(0, 3);
    packet.stSkill.Clear();
    packet.stSkill.iSkillUID = 4;
    // Skill type 711 gives the auto-build effect and the camera move. The camera returns to its
    // default 2000 after it went to the block.
    packet.stSkill.iSkillType = 711;
    send(22004, packet);
    EXPECT_EQ((Strings{"ChangeStruct(spn=0,block=9)", "block9.BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(0)",
                       "BOARD_BLOCK_FOCUS(0,9,100,0.50)", "BOARD_DEFAULT_FOCUS(2000)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=1,skill=711,target=-1)", "BOARD_STOP_TIMER(0)"}),
              calls());
    EXPECT_EQ(1, blockObjects[9]->getStructInfo().stStruct.cCell[2]);
}

TEST_F(cMapBaseBuildTest, TheFestivalChoiceAndItsResult) {
    tokens[0]->setCurrentBlock(16);  // the festival block
    blockObjects[5]->setStructInfo(owned(kMe));
    // Keeps three blocks audible: the own city 5, the unowned 6 and the festival block 16.
    for (auto& view : blockObjects) view->quiet = view->getBlockIndex() != 5 && view->getBlockIndex() != 6 &&
                                                  view->getBlockIndex() != 16;
    SScCreateOlympicChoose choose{};
    choose.iSvrPNum = kMe;
    // The count of 7 goes in, and the notice ends with 3.
    choose.iNowOlympicCnt = 7;
    choose.stSkillFreeOlympicOpen.Clear();
    send(22019, choose);
    EXPECT_EQ((Strings{"block16.BLOCK_EFFECT_OLYMPIC_BLOCK(0)", "block5.BLOCK_SELECT_OLYMPIC(1000)",
                       "block6.BLOCK_DONT_TOUCH_ME(1000)", "block16.BLOCK_DONT_TOUCH_ME(1000)",
                       "BOARD_POP_SELECT_OLYMPIC_NOTICE(1000,0,3)", "BOARD_DEFAULT_FOCUS(0)",
                       "block5.BLOCK_EASY_RECOM(0)"}),
              callsOf({"block", "BOARD_POP", "BOARD_DEFAULT"}));

    // The festival opens on block 5; a later one on block 6 moves the mark.
    calls().clear();
    // This record has no festival flag, so the block opens the plain olympic mark. The next one
    // sets the flag and opens the big festival instead.
    send(22020, SScCreateOlympic{kMe, 5, owned(kMe)});
    blockObjects[6]->setStructInfo(owned(kMe));
    stSTRUCT_INFO big = owned(kMe);
    big.bFestivalFlag = 1;
    send(22020, SScCreateOlympic{kMe, 6, big});
    EXPECT_EQ((Strings{"block5.BLOCK_EFFECT_BLOCK_FIREWORKS(400)", "block5.BLOCK_EFFECT_OLYMPIC(400)",
                       "block16.BLOCK_EFFECT_END_OLYMPIC(400)", "block5.BLOCK_OPEN_OLYMPIC(400)",
                       "block5.BLOCK_DELETE_OLYMPIC(400)", "block6.BLOCK_EFFECT_BLOCK_FIREWORKS(400)",
                       "block6.BLOCK_EFFECT_OLYMPIC(400)", "block16.BLOCK_EFFECT_END_OLYMPIC(400)",
                       "block6.BLOCK_OPEN_BIGFESTIVAL(400)"}),
              callsOf({"block"}));
    // There is one mark at a time: opening it on block 6 removed it from block 5.
    EXPECT_FALSE(blockObjects[5]->getOlympic());
    EXPECT_TRUE(blockObjects[6]->getOlympic());

    // No festival chosen: the festival block's effect ends; without a board nothing happens.
    calls().clear();
    // Block -1 stands for no choice, so no block is opened and the empty record is not stored
    // anywhere visible.
    send(22020, SScCreateOlympic{kMe, -1, stSTRUCT_INFO{}});
    EXPECT_EQ((Strings{"block16.BLOCK_DELETE_EFFECT_OLYMPIC(400)"}), callsOf({"block"}));
    calls().clear();
    // This map kind has no board, so both forms of the packet, with and without a block, must end
    // without a call.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_Max;
    send(22020, SScCreateOlympic{kMe, -1, stSTRUCT_INFO{}});
    send(22020, SScCreateOlympic{kMe, 6, big});
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseBuildTest, FestivalsCreatedAndDeleted) {
    // Block 40 is past the end of the board. It is skipped and the row after it still plays; the
    // camera moves back once for the whole list.
    sendList(23009, std::vector<SScCreateFestival>{{3, owned(0)}, {40, owned(0)}, {9, owned(1)}}, false);
    EXPECT_EQ((Strings{"block3.BLOCK_EFFECT_FESTIVAL(0)", "block9.BLOCK_EFFECT_FESTIVAL(0)", "BOARD_DEFAULT_FOCUS(1500)"}),
              calls());
    calls().clear();
    send(22021, SScDeleteOlympic{9, 1, owned(1, 2)});
    EXPECT_EQ((Strings{"block9.BLOCK_DELETE_OLYMPIC(200)"}), calls());
    // The deletion brings a new record too: cell 1 comes from the two structures in the packet.
    EXPECT_EQ(1, blockObjects[9]->getStructInfo().stStruct.cCell[1]);
}

TEST_F(cMapBaseBuildTest, AChangeListOfAnUnknownSkillChangesTheBlocksDirectly) {
    // The body is the fixed head, a 4-byte count and then the entries. sendList cannot build it,
    // because it writes the count first.
    nettest::Bytes body(sizeof(SScChangeStructInfoList));
    SScChangeStructInfoList head{};
    head.iSvrPNum = 0;
    head.stSkill.Clear();
    head.stSkill.iSkillUID = 777;  // no skill table knows it
    std::memcpy(body.data(), &head, sizeof(head));
    const int32_t count = 2;
    const auto* countBytes = reinterpret_cast<const uint8_t*>(&count);
    body.insert(body.end(), countBytes, countBytes + 4);
    // Block 50 does not exist, so of the two entries just block 9 may change. The attack value is
    // updated once, after the entries.
    for (int32_t block : {9, 50}) {
        stChangeStructInfo entry{};
        entry.iRgnNum = block;
        entry.bOwnerFlag = 1;
        entry.OwnerServPNum = 0;
        entry.stStruct.cCell[0] = 1;
        entry.stStruct.cCell[1] = 1;
        const auto* entryBytes = reinterpret_cast<const uint8_t*>(&entry);
        body.insert(body.end(), entryBytes, entryBytes + sizeof(entry));
    }
    std::string message = nettest::Plain(25198, body);
    map->OnReceive(&message[0], 25198, static_cast<int>(message.size()));
    EXPECT_EQ((Strings{"BOARD_STOP_TIMER(0)", "ChangeStruct(spn=0,block=9)", "BOARD_UPDATE_TOTAL_ATTACK_VALUE(0,seat=1)"}),
              calls());
    const stSTRUCT_INFO record = blockObjects[9]->getStructInfo();
    const int32_t owner = record.OwnerServPNum;
    // The entry holds its owner and cells as separate fields, and these checks show that they
    // arrive in the block's record.
    EXPECT_EQ(1, record.bOwnerFlag);
    EXPECT_EQ(0, owner);
    EXPECT_EQ(1, record.stStruct.cCell[1]);
}

TEST_F(cMapBaseBuildTest, TheRuleChangeBoardRaisesBlocksAndPlaysTheLandUpBuild) {
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_TempleMap;
    stSTRUCT_INFO raised = owned(0, 2);
    raised.bIsLandUp = 1;
    // The same record is sent below with seat 0 and raises the block, so the seat of -1 alone
    // makes this one fail.
    send(22005, SScRgnChanged{-1, 9, raised, 0});
    EXPECT_TRUE(calls().empty()) << "a change without a seated player is dropped whole";
    EXPECT_EQ(0, blockObjects[9]->getStructInfo().bOwnerFlag);
    send(22005, SScRgnChanged{0, 9, raised, 0});
    // The repeat finds the block already raised and adds no second effect. The record after it
    // lacks the land-up flag and lowers the block again.
    send(22005, SScRgnChanged{0, 9, raised, 0});
    send(22005, SScRgnChanged{0, 9, owned(0, 2), 0});
    EXPECT_EQ((Strings{"block9.BLOCK_RAISE_PRECEDENCE_EFFECT(0)", "BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0,1,9)",
                       "block9.BLOCK_RAISE_RELEASE(0)"}),
              calls());
    EXPECT_FALSE(blockObjects[9]->isRaiseBlock());

    calls().clear();
    // The 3 makes the controller remember block 13, and the following build packet plays the
    // special effects because its block is that one.
    send(22003, SScChangeStructAsk{0, 13, 3});
    SScChangeStruct build{};
    build.iSvrPNum = 0;
    build.iRgnNum = 13;
    build.stStructInfo = owned(0, 5);
    build.stSkill.Clear();
    send(22004, build);
    // The first build uses up the remembered block and sets it back to -1, so this identical
    // packet plays no special effect.
    send(22004, build);
    EXPECT_EQ((Strings{"BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0,1,13)", "block13.BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(0)"}),
              callsOf({"BOARD_KITBROOK", "block13"}))
        << "the remembered block plays its effects once";
    EXPECT_EQ(-1, map->getSpecialBuildBlock());
}

TEST_F(cMapBaseBuildTest, TruncatedPacketsAreIgnored) {
    for (int id : {22002, 22003, 22004, 22005, 22018, 22019, 22020, 22021, 23009, 25198}) {
        // Three bytes are too few for each of these packets. For 22018 they even form a valid
        // count of 1, followed by a single byte where a row should be.
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes{1, 0, 0});
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace ingame_test
