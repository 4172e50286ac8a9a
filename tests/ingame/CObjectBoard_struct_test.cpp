// Tests of the board's structure changes: the destroy and build steps with their delays and colours, the
// tourist blocks and their counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/INGAME_DATA.h"

namespace {

using namespace ingame_test;
using Strings = std::vector<std::string>;

/// A block that records every structure call as "name@delay colour,kind[,count]" and runs none.
class StepProbe : public CObjectBlock {
public:
    // The index is set before init(), so it is already in place when init() runs. The block is
    // autoreleased, so whoever wants to keep it must hold a reference, as probe() does.
    static StepProbe* make(int index) {
        auto* block = new StepProbe();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    // A negative extra means there is no third number and leaves it out: add("-villa", 400, 3, 1)
    // logs "-villa@400 3,1", while add("+land", 1000, 3, 0, 2) logs "+land@1000 3,0,2".
    void add(const std::string& name, int d, int c, int k, int extra = -1) {
        log.push_back(name + "@" + std::to_string(d) + " " + std::to_string(c) + "," + std::to_string(k) +
                      (extra >= 0 ? "," + std::to_string(extra) : ""));
    }
    void BLOCK_BUILD_LAND(int d, CMessengerObject*, int c, int k, int r) override { add("+land", d, c, k, r); }
    void BLOCK_DESTROY_LAND(int d, CMessengerObject*, int c, int k, int r) override { add("-land", d, c, k, r); }
#define STEP_OP(OP, NAME) \
    void OP(int d, CMessengerObject*, int c, int k) override { add(NAME, d, c, k); }
    STEP_OP(BLOCK_BUILD_VILLA, "+villa")
    STEP_OP(BLOCK_BUILD_BUILDING, "+building")
    STEP_OP(BLOCK_BUILD_HOTEL, "+hotel")
    STEP_OP(BLOCK_BUILD_LANDMARK, "+landmark")
    STEP_OP(BLOCK_DESTROY_VILLA, "-villa")
    STEP_OP(BLOCK_DESTROY_BUILDING, "-building")
    STEP_OP(BLOCK_DESTROY_HOTEL, "-hotel")
    STEP_OP(BLOCK_DESTROY_LANDMARK, "-landmark")
#undef STEP_OP
    void BLOCK_DELETE_ALL_FESTIVAL(int, CMessengerObject*) override { log.push_back("nofestival"); }
    void BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(int, CMessengerObject*) override { log.push_back("stopcheck"); }
    std::vector<std::string> log;
};

class StructChangeTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
    }
    void TearDown() override {
        // The blocks leave the board while the fixture's board still exists; clearing the list
        // then drops the references held here.
        for (auto& block : probes) block->removeFromParent();
        probes.clear();
        GameFlowFixture::TearDown();
    }
    StepProbe* probe(int index) {
        // The RefPtr carries the block past its autorelease, and the copy in probes keeps it until
        // TearDown. A second probe for the same index takes over the entry in g_pObjBlock.
        gfx::RefPtr<StepProbe> block = StepProbe::make(index);
        board->addChild(block.get(), 2 * index);
        g_pObjBlock[static_cast<size_t>(index)] = block.get();
        probes.push_back(block);
        return block.get();
    }
    // A negative seat gives an unowned record: the flag and the seat are both 0. Since 0 is also a
    // real seat, bOwnerFlag alone tells whether there is an owner.
    static stSTRUCT_INFO record(int serverSeat, std::vector<int> kinds, int count = 0) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = serverSeat >= 0 ? 1 : 0;
        info.OwnerServPNum = serverSeat >= 0 ? serverSeat : 0;
        info.iPayTollCnt = count;
        for (int kind : kinds) SetStructBuild(&info, kind);
        return info;
    }
    // The structure calls carry a colour and not a seat, so expected texts have to ask the room
    // for the colour of the seat.
    static std::string colour(int serverSeat) {
        return std::to_string(cSingleton<cRoom>::sharedClass()->GetColorBySvrPNum(serverSeat));
    }
    std::vector<gfx::RefPtr<StepProbe>> probes;
};

/// The tourist count of a block (read out of the packed record).
int countOf(const CObjectBlock* block) {
    const int32_t count = block->getStructInfo().iPayTollCnt;
    return count;
}

constexpr int L = PROPERTY_KIND_LAND, V = PROPERTY_KIND_VILLA, B = PROPERTY_KIND_BUILDING, H = PROPERTY_KIND_HOTEL,
              M = PROPERTY_KIND_LANDMARK;

TEST_F(StructChangeTest, DestroyThenBuildInTimedSteps) {
    const std::string me = colour(kMe), other = colour(0);
    struct Row {
        const char* name;
        std::vector<int> before, after;
        int changeKind, start;
        Strings expected;
    };
    // Each row gives the structures before and after, then the start delay. When land gives way,
    // the first new building comes 400 after it and the next ones 400 apart: start 100 removes
    // land at 100 and builds the villa at 500. A landmark replaces everything at one moment.
    // Falling back to land rebuilds it 100 after the removal (400 to 500), or 5500 after it with
    // change kind 2. An unchanged record gives no step.
    const Row rows[] = {
        {"empty to land", {}, {L}, 0, 0, {"+land@0 " + me + ",0,0"}},
        {"villa over land", {L}, {L, V}, 0, 100, {"-land@100 " + me + ",0,0", "+villa@500 " + me + ",0"}},
        {"villa, building and hotel at once", {L}, {L, V, B, H}, 0, 0,
         {"-land@0 " + me + ",0,0", "+villa@400 " + me + ",0", "+building@800 " + me + ",0",
          "+hotel@1200 " + me + ",0"}},
        {"to a landmark", {L, V, B, H}, {L, V, B, H, M}, 0, 200,
         {"-land@200 " + me + ",0,0", "-villa@200 " + me + ",0", "-building@200 " + me + ",0",
          "-hotel@200 " + me + ",0", "+landmark@200 " + me + ",0"}},
        {"hotel sold", {L, V, H}, {L, V}, 1, 400, {"-hotel@400 " + me + ",1"}},
        {"back to land", {L, V, H}, {L}, 1, 400,
         {"-villa@400 " + me + ",1", "-hotel@400 " + me + ",1", "+land@500 " + me + ",1,0"}},
        {"back to land after an earthquake", {L, V}, {L}, 2, 0,
         {"-villa@0 " + me + ",2", "+land@5500 " + me + ",2,0"}},
        {"landmark with land stays", {L, V, B, H, M}, {L, V, B, H, M}, 0, 0, {}},
    };
    for (const Row& row : rows) {
        StepProbe* block = probe(5);
        block->setStructInfo(record(kMe, row.before));
        stSTRUCT_INFO next = record(kMe, row.after);
        board->CObjectBoard::ChangeStruct(kMe, block, next, row.changeKind, row.start);
        Strings expected = row.expected;
        // This check closes the log in each row, even in the one where no structure changes.
        expected.push_back("stopcheck");
        EXPECT_EQ(expected, block->log) << row.name;
        const int villa = block->getStructInfo().stStruct.cCell[V];
        EXPECT_EQ(villa, next.stStruct.cCell[V]) << row.name;
        // The next row puts a new block at the same index, so this one has to leave the board
        // first.
        block->removeFromParent();
    }
    // A takeover: the old owner's colour goes, the new owner's comes.
    StepProbe* block = probe(6);
    block->setStructInfo(record(0, {L, V}));
    stSTRUCT_INFO next = record(kMe, {L, V, B});
    // Land and villa are in both records and get no step although the owner changes. The added
    // building comes at the start delay itself, without the 400 that follows a removal of land.
    board->CObjectBoard::ChangeStruct(kMe, block, next, 3, 1400);
    EXPECT_EQ((Strings{"+building@1400 " + me + ",3", "stopcheck"}), block->log);
    (void)other;
}

TEST_F(StructChangeTest, LosingTheBlockRemovesItsFestivalsAndItsQueuedBuilds) {
    StepProbe* block = probe(5);
    block->setStructInfo(record(kMe, {L, V}));
    // A queued build of the old owner is dropped; a pending colour change is delivered first.
    block->CObjectBlock::BLOCK_BUILD_VILLA(2000, board.get(), 1, 1);
    // The qualified calls go to the base class, past the probe's log, and post real telegrams. A
    // delay of 2000 keeps both waiting when ChangeStruct runs.
    block->CObjectBlock::BLOCK_UPDATE_STRUCT_COLOR(2000, board.get(), 3);
    stSTRUCT_INFO next = record(-1, {});
    board->CObjectBoard::ChangeStruct(kMe, block, next, 1, 0);
    EXPECT_FALSE(queue->IsValidMessage(BLOCK_TELEGRAM::BLOCK_BUILD_VILLA, nullptr, block));
    EXPECT_FALSE(queue->IsValidMessage(BLOCK_TELEGRAM::BLOCK_UPDATE_STRUCT_COLOR, nullptr, block));
    // Time is not advanced in this test, so colour 3 can only have been applied during
    // ChangeStruct.
    EXPECT_EQ(block->getOwnerColor(), 3);
    const std::string me = colour(kMe);
    // No "-land" is expected: the land already gave way when a villa was built over it, as the
    // first test shows.
    EXPECT_EQ((Strings{"-villa@0 " + me + ",1", "nofestival", "stopcheck"}), block->log);
    EXPECT_FALSE(block->getStructInfo().bOwnerFlag);
}

TEST_F(StructChangeTest, TourBlocksCountTheOwnersTourBlocks) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // The rest of the test relies on these positions, so a different map stops it here.
    ASSERT_EQ(map->GetPosType(4), PosType_Tour);
    ASSERT_EQ(map->GetPosType(18), PosType_Tour);
    ASSERT_EQ(map->GetPosType(10), PosType_Beach);
    StepProbe* first = probe(4);
    StepProbe* second = probe(18);
    StepProbe* beach = probe(10);
    const std::string me = colour(kMe);

    stSTRUCT_INFO owned = record(kMe, {L}, 0);
    board->CObjectBoard::ChangeStruct(kMe, first, owned, 0, 0);
    // The record came in with count 0; the block ends with 1, the number of tour blocks this owner
    // has so far.
    EXPECT_EQ((Strings{"+land@1000 " + me + ",0,1"}), first->log);
    EXPECT_EQ(countOf(first), 1);
    first->log.clear();

    // The second tour block counts 2, and the first is redrawn with 2.
    board->CObjectBoard::ChangeStruct(kMe, second, owned, 0, 0);
    EXPECT_EQ((Strings{"+land@1000 " + me + ",0,2"}), second->log);
    // The removal names the old count and the rebuild the new one, so the step that clears the old
    // picture still matches what was drawn.
    EXPECT_EQ((Strings{"-land@0 " + me + ",0,1", "+land@1000 " + me + ",0,2"}), first->log);
    EXPECT_EQ(countOf(first), 2);
    EXPECT_EQ(countOf(second), 2);

    // A beach block bought with no count shows one resort; selling it removes it.
    board->CObjectBoard::ChangeStruct(kMe, beach, owned, 0, 0);
    // The count is 1 although the owner already has two tour blocks: the beach is not added to
    // them.
    EXPECT_EQ((Strings{"+land@1000 " + me + ",0,1"}), beach->log);
    beach->log.clear();
    stSTRUCT_INFO sold = record(-1, {});
    board->CObjectBoard::ChangeStruct(kMe, beach, sold, 0, 0);
    EXPECT_EQ((Strings{"-land@0 " + me + ",0,1"}), beach->log);
    EXPECT_FALSE(beach->getStructInfo().bOwnerFlag);
    const int land = beach->getStructInfo().stStruct.cCell[L];
    EXPECT_EQ(land, 0);
    // The same owner and count again changes nothing.
    second->log.clear();
    // The count has to be 2 here, as that is what the block holds by now.
    stSTRUCT_INFO same = record(kMe, {L}, 2);
    board->CObjectBoard::ChangeStruct(kMe, second, same, 0, 0);
    EXPECT_TRUE(second->log.empty());
}

TEST_F(StructChangeTest, CityExchangeLightsTheTwoBlocksAndSeatsUntilTheReceiptIsDone) {
    // Real blocks of the board at 3, 5 and 7.
    std::vector<gfx::RefPtr<CObjectBlock>> real;
    for (int index : {3, 5, 7}) {
        real.emplace_back(CObjectBlock::createBlock(MapKind_World_8, index));
        board->addChild(real.back().get(), 2 * index);
        real.back()->BLOCK_INIT(0, board.get());
        g_pObjBlock[static_cast<size_t>(index)] = real.back().get();
    }
    calls().clear();
    board->CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(0, board.get(), 0, 3, 7, 1, 1, 100);  // with himself: nothing
    board->CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(0, board.get(), 0, 3, 7, 1, 5, 100);  // no such seat: nothing
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(real[1]->getState(), 1);

    board->CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(0, board.get(), 0, 3, 7, 1, 2, 100);
    EXPECT_EQ(real[0]->getState(), 1);
    // Block 5 takes no part in the exchange and changes state, while the two exchanged blocks 3
    // and 7 keep state 1.
    EXPECT_EQ(real[1]->getState(), 22);
    EXPECT_EQ(real[2]->getState(), 1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(board->getHud(seat)->getTurnColor(), seat == 1 || seat == 2) << seat;
    EXPECT_EQ(callsOf({"token"}).size(), 4u);
    // Seed 1: the restore comes after 550 + 1350 ms.
    const int64_t wait = queue->GetMessageRemainTime(TELEGRAM::BOARD_EFFECT_CLEAR, nullptr, board.get());
    EXPECT_EQ(wait, 1900);
    // These blocks are not in probes, so TearDown would not take them off the board.
    for (auto& block : real) block->removeFromParent();
}

TEST_F(StructChangeTest, StructureFadeReachesOnlyThePartsOfTheMask) {
    gfx::RefPtr<gfx::Scene> running(gfx::Scene::create());
    gfx::Director::getInstance()->runWithScene(running.get());
    // The board is placed in a running scene so that the fade can play as time advances.
    running->addChild(board.get());
    StepProbe* block = probe(5);
    block->setDepths(230, 200, 400, 218);
    gfx::RefPtr<gfx::Node> land = gfx::Node::create(), villa = gfx::Node::create(), mark = gfx::Node::create();
    board->addChild(land.get(), 234, 234);
    board->addChild(villa.get(), 237, 237);
    board->addChild(mark.get(), 5 + 5392, 5 + 5392);
    block->changeStructOpacity(0x2 | 0x400, 0.3f, 75);
    // The fade lasts 0.3 seconds, so after 400 ms it has reached its end value.
    advance(400);
    EXPECT_EQ(villa->getOpacity(), 75);
    EXPECT_EQ(mark->getOpacity(), 75);
    // The mask has two bits and two nodes faded; the land is not covered and keeps full opacity.
    EXPECT_EQ(land->getOpacity(), 255);
    EXPECT_EQ(block->getLastOpacityMask(), 0x402);
    board->removeFromParent();
}

}  // namespace
