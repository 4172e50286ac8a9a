// @file Tests of the controller's board-choice handlers: island, travel, black holes, special blocks, bubbles and
// the move choices.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Each test puts the blocks, tokens and room into a known state, feeds server packets to the
// controller and compares the text log of the calls they cause on board, blocks, tokens and
// alarms. A packet names a server seat, while the log shows the screen seat: kMe appears as token
// 0 and server seat 0 as seat 1. For most choices the own seat gets a notice and an opponent's
// seat only an alarm. The log and the block states carry over between sends, so a test clears the
// log before each new step.
class cMapBaseSelectTest : public GameFlowFixture {
protected:
    /// The blocks in a state, in block order.
    std::vector<int> blocksIn(int state) const {
        // The result follows the order of blockObjects, so tests compare whole lists, and a block
        // marked by mistake fails them just as a missing one does.
        std::vector<int> out;
        for (const auto& view : blockObjects)
            if (view->getState() == state) out.push_back(view->getBlockIndex());
        return out;
    }
    // Fills the first cells of the structure array, so city(0, 5) sets cells 0 to 4. The owner is
    // a server seat, not a screen seat, and the count must not exceed the length of cCell.
    static stSTRUCT_INFO city(int serverSeat, int structures) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = serverSeat;
        for (int kind = 0; kind < structures; ++kind) record.stStruct.cCell[kind] = 1;
        return record;
    }
};

TEST_F(cMapBaseSelectTest, TheIslandQuestionAndItsPayment) {
    send(22006, SScIslandChargeChoose{kMe, 2});
    EXPECT_EQ((Strings{"BOARD_POP_ISLAND_CHARGE_CHOOSE(0,0)", "token0.PLAYER_ISLAND_ALARM(0,2)"}), calls());
    calls().clear();
    gfx::RefPtr<gfx::Node> helper = gfx::Node::create();
    scene->addChild(helper.get(), 0, (1 << 22) + 2);
    send(22006, SScIslandChargeChoose{kMe, 1});
    // The opponent's question becomes a plain alarm for seat 1 without the 1000 delay that the own
    // question gets here.
    send(22006, SScIslandChargeChoose{0, 1});
    send(22007, SScIslandChargePay{3});
    // The own payment adds nothing to the log; the alarm 12 in the expected list belongs to seat
    // 3.
    send(22007, SScIslandChargePay{kMe});
    EXPECT_EQ((Strings{"BOARD_POP_ISLAND_CHARGE_CHOOSE(1000,0)", "token0.PLAYER_ISLAND_ALARM(1000,1)",
                       "PLAYER_ALARM(0,seat=1,alarm=4,0)", "PLAYER_ALARM(0,seat=3,alarm=12,4000)"}),
              calls());
}

TEST_F(cMapBaseSelectTest, SpaceTravelChoiceAndArrival) {
    // This packet has a tail behind its fixed record, so the body is built by hand: the record is
    // copied to the front and six more bytes follow it.
    nettest::Bytes body(sizeof(SScSpaceTravelChoose));
    SScSpaceTravelChoose head{};
    head.iSvrPNum = kMe;
    head.stSkillFreeSpaceTravel.Clear();
    std::memcpy(body.data(), &head, sizeof(head));
    for (uint8_t byte : {1, 0, 7, 0, 0, 0}) body.push_back(byte);
    std::string message = nettest::Plain(22008, body);
    map->OnReceive(&message[0], 22008, static_cast<int>(message.size()));
    EXPECT_EQ((Strings{"BOARD_SPACE_TRAVEL_CHOOSE(0,0,0,0)"}), calls());

    calls().clear();
    // The arrow goes to the destination, block 13, while the tour effect starts on the travel
    // block, 24.
    send(22009, SScSpaceTravel{kMe, 13});
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_MARK(0,13,true,0)", "block24.BLOCK_EFFECT_START_TOUR(0,0)"}), calls());
    // An item move marks a city without landmark in its own way, once.
    calls().clear();
    // The flag is used up by the first of the two identical packets; the second one gets the
    // ordinary arrival mark again.
    map->setTravelMarkFlags(1 << 4);
    send(22009, SScSpaceTravel{kMe, 13});
    send(22009, SScSpaceTravel{kMe, 13});
    EXPECT_EQ((Strings{"BOARD_MAGICITEM_ARRIVAL_MARK(0,13,true,0)", "block24.BLOCK_EFFECT_START_TOUR(0,0)",
                       "BOARD_ARRIVAL_MARK(0,13,true,0)", "block24.BLOCK_EFFECT_START_TOUR(0,0)"}),
              calls());
    calls().clear();
    // The flag is set once more so that the check for 0 below shows that a destination of -1
    // clears it too, besides removing the tour effect.
    map->setTravelMarkFlags(1 << 4);
    send(22009, SScSpaceTravel{kMe, -1});
    EXPECT_EQ((Strings{"block24.BLOCK_DELETE_EFFECT_START_TOUR(400,0)"}), calls());
    EXPECT_EQ(0, map->getTravelMarkFlags());
}

TEST_F(cMapBaseSelectTest, BlackHoleChoiceAndCreation) {
    // A quiet block leaves its calls out of the log but still changes its state, which is what
    // blocksIn reads.
    for (auto& view : blockObjects) view->quiet = true;
    SScBlackHoleChoose choose{};
    choose.iSvrPNum = kMe;
    choose.iWhiteHollPos = 6;
    choose.stSkill.Clear();
    send(23022, choose);
    EXPECT_EQ(std::vector<int>{6}, blocksIn(15));
    // Block 6 as the white hole's place and these 31 make up all 32 blocks, so no block is left
    // without a state.
    EXPECT_EQ(31u, blocksIn(9).size());
    EXPECT_EQ((Strings{"BOARD_SELECT_BLACKHOLE_NOTICE(0,0)", "BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"}));

    for (int block : {5, 6, 20, 21}) blockObjects[block]->quiet = false;
    calls().clear();
    // The record gives the white hole first and the black hole second: {6, 5} puts the black hole
    // on block 5. The next packet must remove this pair before it shows the pair 20 and 21.
    send(23023, SScBlackHoleCreate{6, 5});
    send(23023, SScBlackHoleCreate{21, 20});
    EXPECT_EQ((Strings{"block5.BLOCK_ACTIVE_BLACK_HOLE(0)", "block6.BLOCK_ACTIVE_WHITE_HOLE(0)",
                       "block5.BLOCK_DEACTIVE_BLACK_HOLE(0)", "block6.BLOCK_DEACTIVE_WHITE_HOLE(0)",
                       "block20.BLOCK_ACTIVE_BLACK_HOLE(0)", "block21.BLOCK_ACTIVE_WHITE_HOLE(0)"}),
              calls());
    // A black hole placed on the white hole's block only removes the holes.
    calls().clear();
    send(23023, SScBlackHoleCreate{20, 20});
    EXPECT_EQ((Strings{"block20.BLOCK_DEACTIVE_BLACK_HOLE(0)", "block21.BLOCK_DEACTIVE_WHITE_HOLE(0)"}), calls());
    EXPECT_EQ(0, blockObjects[20]->GetBlackHoleValue());
    calls().clear();
    // Block 99 is off the 32-block board, so the packet is dropped whole although 20 is a valid
    // block.
    send(23023, SScBlackHoleCreate{20, 99});
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseSelectTest, StunBubbles) {
    // The token has to stand on block 9 before the packet arrives, otherwise the bubble would be
    // kept for later instead of closing at once.
    tokens[1]->setCurrentBlock(9);
    send(25200, SScStunBubbleState{0, 1, 9});
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_MARK(0,9,false,1)", "token1.PLAYER_SET_BUBBLE_BONDAGE(0,9)",
                       "block9.BLOCK_EFFECT_STUNBUBBLE_TRAP(0,0)"}),
              calls());
    // A token that has not arrived yet keeps the bubble for its arrival.
    calls().clear();
    // The packet names block 12 but the token is still on 9: the mark stays at 9, and 12 is only
    // stored in the token.
    send(25200, SScStunBubbleState{0, 1, 12});
    EXPECT_EQ(12, tokens[1]->getBubbleBlock());
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_MARK(0,9,false,1)"}), calls());
    calls().clear();
    // State 2 releases the token, where state 1 above trapped it.
    send(25200, SScStunBubbleState{0, 2, 9});
    send(25201, SScStunBubbleTrapInfo{9, 0, 3});
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_MARK(0,9,false,1)", "token1.PLAYER_RELEASE_BUBBLE_BONDAGE(0)",
                       "block9.BLOCK_EFFECT_STUNBUBBLE_TRAP(0,3)"}),
              calls());
}

TEST_F(cMapBaseSelectTest, ALineMoveFromACornerOffersNoCornerOfTheLine) {
    for (auto& view : blockObjects) view->quiet = true;
    tokens[0]->setCurrentBlock(8);  // the island corner of the second line
    send(25218, SScLineWantMove{kMe, 0});
    // 8..15: 8 own and corner, 12 a chance block; 16 is the next line's corner.
    EXPECT_EQ((std::vector<int>{9, 10, 11, 13, 14, 15}), blocksIn(28));
    EXPECT_EQ((Strings{"BOARD_POP_LINE_WANT_MOVE(0,0,false)", "BOARD_ARRIVAL_MARK(0,-1,false,0)",
                       "BOARD_DEFAULT_FOCUS(0)"}),
              callsOf({"BOARD_"}));
    calls().clear();
    tokens[0]->setCurrentBlock(24);  // the travel block
    send(25218, SScLineWantMove{kMe, 0});
    EXPECT_EQ((std::vector<int>{25, 26, 28, 30, 31}), blocksIn(28));
    EXPECT_EQ((Strings{"BOARD_POP_LINE_WANT_MOVE(0,0,true)"}), callsOf({"BOARD_POP"}));
    calls().clear();
    send(25218, SScLineWantMove{0, 0});
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=62,0)"}), calls());
}

TEST_F(cMapBaseSelectTest, MoveChoicesOfShadowsOwnCitiesAndRemoteTakeovers) {
    for (auto& view : blockObjects) view->quiet = true;
    // Position 40 is off the board and is skipped without spoiling the other three choices.
    send(25202, SScShadowWantMove{kMe, {3, 7, 40, 11}});
    EXPECT_EQ((std::vector<int>{3, 7, 11}), blocksIn(25));
    EXPECT_EQ((Strings{"BOARD_POP_SHADOW_WANT_MOVE(0,0)"}), callsOf({"BOARD_POP"}));

    // Blocks 5 and 13 are own cities and 1, 3 and 6 belong to opponents. Block 6 has five
    // structures, which counts as a landmark, so the takeover below must pass over it.
    blockObjects[5]->setStructInfo(city(kMe, 1));
    blockObjects[13]->setStructInfo(city(kMe, 1));
    blockObjects[3]->setStructInfo(city(0, 1));
    blockObjects[6]->setStructInfo(city(0, 5));
    blockObjects[1]->setStructInfo(city(1, 2));
    tokens[0]->setCurrentBlock(5);
    calls().clear();
    send(25217, SScTravelMyLandMoveChoice{kMe});
    // Block 13 is the only choice, because the token already stands on the other own city, block
    // 5.
    EXPECT_EQ((std::vector<int>{13}), blocksIn(27));
    EXPECT_EQ((Strings{"BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(0,0)", "BOARD_ARRIVAL_MARK(0,-1,false,0)",
                       "BOARD_DEFAULT_FOCUS(0)"}),
              callsOf({"BOARD_"}))
        << "the own-land notice, then the arrow off and the focus";
    // Without a valid own block nothing is marked and no notice opens.
    calls().clear();
    tokens[0]->setCurrentBlock(-1);
    send(25217, SScTravelMyLandMoveChoice{kMe});
    EXPECT_TRUE(callsOf({"BOARD_"}).empty());
    // The takeover looks at the line the token stands on, so the token needs a valid block again
    // after the -1 above.
    tokens[0]->setCurrentBlock(5);
    calls().clear();
    send(25203, SScRemoteTakeOver{kMe});
    EXPECT_EQ((std::vector<int>{1, 3}), blocksIn(26)) << "opponents' cities of the line without landmark";
    EXPECT_EQ((Strings{"BOARD_POP_REMOTE_TAKE_OVER(0,0)", "BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"}));
    calls().clear();
    // One record serves all four ids, since the seat comes first in it and the extra bytes do no
    // harm. The alarms follow the order of this list, hence 59, 61, 60, 63.
    for (int id : {25202, 25217, 25203, 25219}) {
        const SScShadowWantMove other{3, {1, 2, 3, 4}};
        send(id, other);
    }
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=3,alarm=59,0)", "PLAYER_ALARM(0,seat=3,alarm=61,0)",
                       "PLAYER_ALARM(0,seat=3,alarm=60,0)", "PLAYER_ALARM(0,seat=3,alarm=63,0)"}),
              calls());
}

TEST_F(cMapBaseSelectTest, SpecialBlockChoicesAndTheirBoardNotices) {
    for (auto& view : blockObjects) view->quiet = true;
    struct Row {
        int mapKind;
        Strings own;
        Strings other;
    };
    const Row rows[] = {
        {MapKind_World_8, {}, {}},
        {MapKind_Adventure, {"BOARD_POP_SELECT_TOWER_NOTICE(0,0)"}, {"PLAYER_ALARM(0,seat=2,alarm=27,0)"}},
        {MapKind_TempleMap, {"BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0,0)"},
         {"PLAYER_ALARM(0,seat=2,alarm=56,0)"}},
    };
    for (const Row& row : rows) {
        // The handler picks its notice by the map kind in the shared room info, so this must be
        // set before the packet is sent.
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = row.mapKind;
        calls().clear();
        send(25197, SScMoveSpecialRgnChoice{0, kMe});
        EXPECT_EQ(row.own, callsOf({"BOARD_POP"})) << row.mapKind;
        calls().clear();
        send(25197, SScMoveSpecialRgnChoice{0, 1});
        EXPECT_EQ(row.other, calls()) << row.mapKind;
    }
}

TEST_F(cMapBaseSelectTest, TruncatedPacketsAreIgnored) {
    // Three bytes are too short for any of these records. The list has to name every packet id the
    // tests above use, and a new handler belongs here as well.
    for (int id : {22006, 22007, 22008, 22009, 23022, 23023, 25197, 25200, 25201, 25202, 25203, 25217, 25218, 25219}) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes{2, 0, 0});
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // One check after the loop is enough, because the log is never cleared in between and a call
    // from any id would remain in it.
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace ingame_test
