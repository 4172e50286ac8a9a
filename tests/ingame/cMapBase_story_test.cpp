// @file Tests of the story-mode packets: their bytes as the story logic writes them, the delayed story steps, and
// the special stages' sleighs, bombs, thrown festivals, magic wand, city exchange and forced takeover.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "core/cPreLoadManager.h"
#include "host/render/Q7Log.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

/// A controller that records the story steps it is asked for.
class StoryRecorder : public cMapBase {
public:
    // Creation has two steps: the constructor runs first, then init through the lambda, so the
    // controller is ready for packets when it is returned.
    static StoryRecorder* make() {
        auto* controller = new StoryRecorder();
        return gfx::init_autorelease(controller, [](auto* made) { return made->init(); });
    }
    // The owner name is empty, so these lines have no prefix such as "block5." or "token0.". The
    // overrides leave the messenger pointer out, and the delay in milliseconds comes first.
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("", name, args...));
    }
    // None of the overrides calls its base method, so a step is logged with its arguments but not
    // carried out. A step without an override here would run for real.
    void INGAME_STORYMODE_GAMESTART_EFFECT(int d, CMessengerObject*) override { rec("GAMESTART_EFFECT", d); }
    void INGAME_STORYMODE_VISIBLE_GAMEGUIDE(int d, CMessengerObject*, int kind, bool flag) override {
        rec("VISIBLE_GAMEGUIDE", d, kind, flag);
    }
    void INGAME_STORYMODE_UPDATE_GAMEGUIDE(int d, CMessengerObject*, bool flag, int value, int kind) override {
        rec("UPDATE_GAMEGUIDE", d, flag, value, kind);
    }
    void INGAME_STORYMODE_DIALOGBOX(int d, CMessengerObject*, int id) override { rec("DIALOGBOX", d, id); }
    void INGAME_STORYMODE_GAMEOVER(int d, CMessengerObject*, bool won, int type, int value) override {
        rec("GAMEOVER", d, won, type, value);
    }
    void INGAME_STORYMODE_MAGICSTRUCT_SELECT(int d, CMessengerObject*, int a, int b) override {
        rec("MAGICSTRUCT_SELECT", d, a, b);
    }
    void INGAME_STORYMODE_FORCETAKEOVER_SELECT(int d, CMessengerObject*, int a) override {
        rec("FORCETAKEOVER_SELECT", d, a);
    }
    void INGAME_STORYMODE_SPECIALMODENOTICE(int d, CMessengerObject*, int mode, bool flag) override {
        rec("SPECIALMODENOTICE", d, mode, flag);
    }
};

// Swaps the fixture's controller for the recorder and builds packet bodies field by field. The log
// then mixes the recorder's unprefixed story steps with the calls that other packets make on
// board, blocks and players.
class cMapBaseStoryTest : public GameFlowFixture {
protected:
    // The story packets are read whatever the mode; the tests keep the online rules tables.
    void SetUp() override {
        // The base set-up has to come first, so that the recorder is the controller that stays in
        // map.
        GameFlowFixture::SetUp();
        map = StoryRecorder::make();
    }
    // Takes raw fields instead of a struct, so the test itself states the order and width of each
    // field and no compiler padding can slip in. Three i32 and one u8 make exactly 13 bytes.
    void sendBody(int id, const Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // Writes the count, then for each entry the block number and its full record. An empty list is
    // just the count 0. The owner flag is set so that a test can see whether the record reached
    // the block.
    static Fields tollUp(const std::vector<int>& blocks, int flag, int multiple) {
        Fields body;
        body.i32(static_cast<int32_t>(blocks.size()));
        for (int b : blocks) {
            stSTRUCT_INFO record{};
            record.bOwnerFlag = 1;
            record.iSpecialFlag = flag;
            record.iSpecialMultiple = multiple;
            body.i32(b).rec(record);
        }
        return body;
    }
};

TEST_F(cMapBaseStoryTest, TheStoryStepsReadTheirBytesAndWaitTheSecondsTheyGive) {
    // Packet order and call order differ: in 30004 the 99 is not passed on, 5 is the kind, 2 the
    // seconds, then come the flag and the value 8. Seconds become milliseconds, and a true flag
    // there adds 2400, so 2 gives 4400. The last two rows hold the limits: -4 seconds becomes 0,
    // and the largest int stays at that value instead of overflowing when multiplied by 1000.
    const struct {
        int id;
        Fields body;
        const char* expected;
    } rows[] = {
        {30000, Fields().i32(3), "GAMESTART_EFFECT(3000)"},
        {30001, Fields().i32(7).u8(1), "VISIBLE_GAMEGUIDE(0,7,true)"},
        {30003, Fields().i32(41).i32(2), "DIALOGBOX(2000,41)"},
        {30004, Fields().i32(99).i32(5).i32(2).u8(0).i32(8), "UPDATE_GAMEGUIDE(2000,false,8,5)"},
        {30004, Fields().i32(99).i32(5).i32(2).u8(1).i32(8), "UPDATE_GAMEGUIDE(4400,true,8,5)"},
        {30005, Fields().i32(1).i32(3).f32(0.25f), "BOARD_VISIBLE_DICE_CONTROLEFFECT(1000,3,0.25)"},
        {30007, Fields().i32(4).i32(6), "MAGICSTRUCT_SELECT(0,4,6)"},
        {30008, Fields().i32(3), "FORCETAKEOVER_SELECT(0,3)"},
        {30021, Fields().i32(9).u8(1), "SPECIALMODENOTICE(1000,9,true)"},
        {30000, Fields().i32(-4), "GAMESTART_EFFECT(0)"},
        {30000, Fields().i32(2147483647), "GAMESTART_EFFECT(2147483647)"},
    };
    for (const auto& row : rows) {
        calls().clear();
        sendBody(row.id, row.body);
        EXPECT_EQ((Strings{row.expected}), calls()) << row.id;
    }
}

TEST_F(cMapBaseStoryTest, TheStageEndQueuesTheResultFilesAndKeepsTheResult) {
    // The fields are type 6, 3 seconds, value 12 and the won flag, while the call takes the flag
    // before type and value.
    sendBody(30002, Fields().i32(6).i32(3).i32(12).u8(1));
    EXPECT_EQ((Strings{"GAMEOVER(3000,true,6,12)"}), calls());
    EXPECT_TRUE(cSingleton<cPreLoadManager>::sharedClass()->IsIgnoreList("spr/pop_result.q7spr"));
    EXPECT_TRUE(cSingleton<cPreLoadManager>::sharedClass()->IsIgnoreList("spr/GameEffectEnd.q7spr"));
    // The first result slot keeps the type from the packet, here 6.
    EXPECT_EQ(6, cSingleton<cGlobal>::sharedClass()->m_nSingleGameResult[0]);
}

TEST_F(cMapBaseStoryTest, TollRaisesTakeTheirRecordsAndAnEmptyListStillResetsTheCamera) {
    // Block 99 is off the board and is skipped, yet the valid block 3 in the same list still gets
    // its effect and its record.
    sendBody(30006, tollUp({3, 99}, 0, 0));
    EXPECT_EQ((Strings{"block3.BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(0)", "BOARD_DEFAULT_FOCUS(1500)"}), calls());
    EXPECT_EQ(1, blockObjects[3]->getStructInfo().bOwnerFlag);
    calls().clear();
    // The bomb variant also passes on the special flag and the multiple, which it reads from the
    // record in the packet.
    sendBody(30020, tollUp({5}, 1030, 3));
    EXPECT_EQ((Strings{"block5.BLOCK_EFFECT_TOLLS_UP_BY_BOMB(0,1030,3)", "BOARD_DEFAULT_FOCUS(1500)"}), calls());
    calls().clear();
    sendBody(30020, tollUp({}, 0, 0));
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(1500)"}), calls());
}

TEST_F(cMapBaseStoryTest, SleighsAreTheBoardsParadeCarsNumberedByTheStage) {
    sendBody(30010, Fields().i32(7));
    // The packet gives the car number 1 and then the block 12; the board call takes them the other
    // way round.
    sendBody(30011, Fields().i32(1).i32(12));
    sendBody(30012, Fields().u8(2).i32(kMe).i32(0).i32(-1).i32(-1).i32(1));
    EXPECT_EQ((Strings{"BOARD_PARADE_CAR_COME_OUT(0,7,true)", "BOARD_PARADE_CAR_MOVE(0,12,1)",
                       "BOARD_PARADE_CAR_ARRIVAL(0,2,2,0,-1,-1,1)"}),
              calls());
}

TEST_F(cMapBaseStoryTest, AThrownFestivalWithoutABlockChangesNothing) {
    SScCreateOlympic festival{};
    // The count of 2 is set from the start, so only the block number decides between the two
    // sends: -1 is dropped and 9 stores the record and shows the effect.
    festival.iRgnNum = -1;
    festival.stSturctInfo.cOlympicCnt = 2;
    send(30015, festival);
    EXPECT_TRUE(calls().empty());
    festival.iRgnNum = 9;
    send(30015, festival);
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_FESTIVAL(0)"}), calls());
    EXPECT_EQ(2, blockObjects[9]->getStructInfo().cOlympicCnt);
}

TEST_F(cMapBaseStoryTest, ABombFromBlockZeroWithASumOfOneAimsAtBlockOneAndHitsItsNeighbours) {
    for (auto& b : blockObjects) b->quiet = true;
    // Only the blocks around the start are logged. Block 30 stays quiet, which is why the reversed
    // throw below shows two bombs and not three.
    for (int i : {0, 1, 2, 31}) blockObjects[static_cast<size_t>(i)]->quiet = false;
    SScDoneThrowDice dice{};
    dice.iSvrPNum = kMe;
    dice.iDiceCount = 2;
    // The sum is 1 + 0 = 1, so the aim moves from block 0 to block 1. The bombs then fall on 0, 1
    // and 2 at 7000, 7500 and 8000, the block before the target first.
    dice.iDice[0] = 1;
    dice.iDice[1] = 0;
    send(30019, dice);
    EXPECT_EQ((Strings{"BOARD_DICE_THROW(0,1,0,0,false,false)", "BOARD_CREATE_CANNON(3000)",
                       "block1.BLOCK_TAKE_AIM(4000)", "block0.BLOCK_THROW_BOMB(7000,2)",
                       "block1.BLOCK_THROW_BOMB(7500,2)", "block2.BLOCK_THROW_BOMB(8000,2)"}),
              callsOf({"BOARD_DICE_THROW", "BOARD_CREATE", "block0.BLOCK_T", "block1.BLOCK_T", "block2.BLOCK_T",
                       "block31.BLOCK_T"}));

    calls().clear();
    // Screen seat 0 is the thrower's own entry. One step back from block 0 wraps round to 31, so
    // the bombs fall on 30, 31 and 0 with the same delays.
    room()->GetPlayerInfo(0)->Ps.stGKState.cMoveReverse = 1;
    send(30019, dice);
    EXPECT_EQ((Strings{"block31.BLOCK_TAKE_AIM(4000)", "block31.BLOCK_THROW_BOMB(7500,2)",
                       "block0.BLOCK_THROW_BOMB(8000,2)"}),
              callsOf({"block0.BLOCK_T", "block1.BLOCK_T", "block2.BLOCK_T", "block31.BLOCK_T"}))
        << "reversed moves aim backwards (block 30 is hit too)";
}

TEST_F(cMapBaseStoryTest, TheBombThrowShowsTheOwnButtonAndTheOthersAlarm) {
    sendBody(30018, Fields().i32(kMe));
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_POSISTION(true,0,false)", "BOARD_DICE_CONTROL_ENVIRONMENT(0,0,0,false)",
                       "BOARD_VISIBLE_DICE_BTN(1500)"}),
              callsOf({"BOARD_"}))
        << "first turn, first player still on the start block";
    // Besides the calls, the packet leaves state on the board: the reserved dice type and the mark
    // that the game has started.
    EXPECT_EQ(2, board->getReserveDiceType());
    EXPECT_TRUE(board->getGameStart());

    calls().clear();
    // Changing the turns left takes the board out of the first turn: the button now comes after
    // 1000 instead of 1500, and the camera focus is reset.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->shLeftGameTurnCount = 29;
    sendBody(30018, Fields().i32(kMe));
    EXPECT_EQ((Strings{"BOARD_VISIBLE_DICE_BTN(1000)", "BOARD_DEFAULT_FOCUS(0)"}),
              callsOf({"BOARD_VISIBLE", "BOARD_DEFAULT"}));

    calls().clear();
    // For an opponent's throw the own button and gauge must go away before the alarm is shown.
    sendBody(30018, Fields().i32(0));
    EXPECT_EQ((Strings{"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)",
                       "PLAYER_ALARM(0,seat=1,alarm=50,4000)"}),
              calls());
}

TEST_F(cMapBaseStoryTest, BombsAreCreatedAndTakenWhenTheCountNamesASeatedPlayer) {
    // The first number is the length of the list and is also looked up as a server seat. With 2
    // the seat is taken, so block 4 gets its bomb, and 40 is passed over.
    sendBody(30016, Fields().i32(2).i32(4).i32(40));
    EXPECT_EQ((Strings{"block4.BLOCK_CREATE_BOMB(1000)"}), calls()) << "a block off the board is skipped";
    calls().clear();
    sendBody(30017, Fields().i32(2).i32(4).i32(6));
    EXPECT_EQ((Strings{"block4.BLOCK_BOMB_IS_GOT(1000)", "block6.BLOCK_BOMB_IS_GOT(1000)"}), calls());
    calls().clear();
    // All five blocks are valid, so the empty seat is the only reason why nothing happens.
    sendBody(30017, Fields().i32(5).i32(4).i32(4).i32(4).i32(4).i32(4));  // nobody sits at server seat 5
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseStoryTest, TheForcedTakeoverAsksTheOwnPlayerWithTheTakeoverPriceLessTheDiscount) {
    own(5, 0);
    stSTRUCT_INFO built = blockObjects[5]->getStructInfo();
    // The land and the villa give the city something to be priced by; the table call below must
    // see the same record as the controller.
    built.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    built.stStruct.cCell[PROPERTY_KIND_VILLA] = 1;
    blockObjects[5]->setStructInfo(built);
    // The value 100 acts as a tenth of the price: a price of 5000 gives 500 off and leaves 4500.
    board->setApplyAbility(6, 0, 100);
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 90000;
    CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    const stSTRUCT_INFO record = blockObjects[5]->getStructInfo();
    // The expected price comes from the same rules table and not from a fixed number, so a change
    // of the table does not break the test.
    const int64_t price = tables->GetRealTakePrice(MapKind_World_8, 1, 5, &record);
    // With a price of 0 the discount would be 0 as well and the comparison would prove nothing, so
    // the test stops here.
    ASSERT_GT(price, 0);
    sendBody(30009, Fields().i32(kMe).i32(5));
    // The rest is written as price minus the rounded-down tenth. For 1005 that is 905, while nine
    // tenths in integers would give 904.
    EXPECT_EQ((Strings{"BOARD_POP_TAKE_OVER(500,90000," + std::to_string(price) + "," + std::to_string(price / 10) +
                       ",0,5,0," + std::to_string(price - price / 10) + ")"}),
              calls());
    calls().clear();
    sendBody(30009, Fields().i32(3).i32(5));
    EXPECT_EQ((Strings{"PLAYER_ALARM(1000,seat=3,alarm=48,4000)"}), calls());
}

TEST_F(cMapBaseStoryTest, TheCityExchangeOffersTheOwnCitiesWithoutALandmark) {
    for (auto& b : blockObjects) b->quiet = true;
    // These three blocks cover the cases: 3 is own and can be exchanged, 5 is own but has a
    // landmark, and 7 belongs to an opponent. The last two must be locked against touch.
    for (int i : {3, 5, 7}) blockObjects[static_cast<size_t>(i)]->quiet = false;
    own(3, kMe);
    own(5, kMe);
    stSTRUCT_INFO landmark = blockObjects[5]->getStructInfo();
    landmark.stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
    blockObjects[5]->setStructInfo(landmark);
    own(7, 0);
    sendBody(30013, Fields().i32(kMe));
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)", "block3.BLOCK_SELECT_EXCHANGECITY(0,2)", "block5.BLOCK_DONT_TOUCH_ME(0)",
                       "block7.BLOCK_DONT_TOUCH_ME(0)", "BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0,0,0)"}),
              calls());
    calls().clear();
    // An opponent's exchange changes no block on this screen; only the alarm for that seat
    // appears.
    sendBody(30013, Fields().i32(0));
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=51,0)"}), calls());
}

TEST_F(cMapBaseStoryTest, AThrownFestivalOffersTheBlocksThePlayerOwns) {
    for (auto& b : blockObjects) b->quiet = true;
    for (int i : {3, 5, 7}) blockObjects[static_cast<size_t>(i)]->quiet = false;
    own(3, kMe);
    own(5, kMe);
    stSTRUCT_INFO special = blockObjects[5]->getStructInfo();
    special.iSpecialFlag = 1100;  // a special value of the range, without a festival
    blockObjects[5]->setStructInfo(special);
    own(7, 0);
    // The 3 is no block number here but is handed on to the notice. Block 5 is refused despite its
    // owner, because of its special flag.
    sendBody(30014, Fields().i32(kMe).i32(3));
    EXPECT_EQ((Strings{"block3.BLOCK_THROW_FESTIVAL(0)", "block5.BLOCK_DONT_TOUCH_ME(0)", "block7.BLOCK_DONT_TOUCH_ME(0)",
                       "BOARD_POP_THROW_FESTIVAL_SELECT(0,0,3)", "BOARD_DEFAULT_FOCUS(0)", "removeEasyRecom()"}),
              calls());
    calls().clear();
    sendBody(30014, Fields().i32(3).i32(3));
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=3,alarm=46,0)"}), calls());
}

TEST_F(cMapBaseStoryTest, APlayerMovesWithoutAnimationOnlyToABlockOfTheBoard) {
    // Server seat 0 is token 1 on this screen. The token's block changes directly, and the empty
    // log at the end shows that no call was made for it.
    sendBody(30022, Fields().i32(0).i32(12));
    EXPECT_EQ(12, tokens[1]->getCurrentBlock());
    sendBody(30022, Fields().i32(0).i32(77));
    EXPECT_EQ(12, tokens[1]->getCurrentBlock());
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseStoryTest, ATruncatedStoryPacketIsIgnored) {
    // Each body breaks off or lies in its own way: 30002 has 12 of its 13 bytes, 30004 has 15 of
    // 17, 30012 lacks its last number, 30019 ends after the dice count, 30006 announces one entry
    // without its record, and 30016 gives a count of -1.
    const struct {
        int id;
        Fields body;
    } rows[] = {{30002, Fields().i32(1).i32(2).i32(3)}, {30004, Fields().i32(0).i32(0).i32(0).u8(1).u16(0)},
                {30012, Fields().u8(1).i32(0).i32(0).i32(0).i32(0)}, {30019, Fields().i32(kMe).i32(2)},
                {30006, Fields().i32(1).i32(3)}, {30016, Fields().i32(-1)}};
    // The capture must start before the first packet, as the log lines are the only sign that a
    // packet was refused rather than lost.
    Q7LogCapture::Start();
    for (const auto& row : rows) sendBody(row.id, row.body);
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_TRUE(calls().empty());
    // One line is expected for each row. This must be an ASSERT, since the checks below index into
    // the list and would read past its end if it were shorter.
    ASSERT_EQ(6u, lines.size());
    // Finding the text at position 0 compares only the beginning, so the rest of the message may
    // change freely.
    EXPECT_EQ(0u, lines[0].find("game packet 30002 ignored: a record of 13 bytes")) << lines[0];
    EXPECT_EQ(0u, lines[4].find("game packet 30006 ignored: list count 1")) << lines[4];
}

}  // namespace
}  // namespace ingame_test
