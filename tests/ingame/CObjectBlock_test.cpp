// Tests of the block: creation, its states and their enter and leave effects, the lift, the delayed setters,
// the class-wide choice values, the tenth-frame toll text and the side and polygon queries.
#include <gtest/gtest.h>

#include <string>

#include "GameFlowFixture.h"
#include "core/cGlobal.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "text/cUtil.h"

namespace {

using namespace ingame_test;

/// Real blocks of the loaded 32-block board (8 per side), children of the fixture's board.
class BlockTest : public GameFlowFixture {
protected:
    // A failed ASSERT here is fatal, so gtest skips the test body and goes straight to TearDown.
    // Tests can therefore use the map tables without checking them again.
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        ASSERT_NE(INGAME::DATA::GetMapRgnInfo(), nullptr);
    }
    // Blocks leave the board before the base TearDown runs, because the board belongs to the
    // fixture. If SetUp failed early, made is empty and the loop does nothing.
    void TearDown() override {
        for (auto& block : made) block->removeFromParent();
        made.clear();
        GameFlowFixture::TearDown();
    }
    // Returns a raw pointer that stays valid until TearDown, because made holds a reference to the
    // block. BLOCK_INIT runs at delay 0 after the block has its parent, so callers get it already
    // idle in state 1.
    CObjectBlock* makeBlock(int index) {
        gfx::RefPtr<CObjectBlock> block = CObjectBlock::createBlock(MapKind_World_8, index);
        EXPECT_TRUE(block);
        block->setDepths(230, 200, 400, 218);
        board->addChild(block.get(), 2 * index);
        block->BLOCK_INIT(0, board.get());
        made.push_back(block);
        return block.get();
    }
    // Tells whether a message of this id is still waiting for the block. The tests post with the
    // board as sender, and the null passed here still has to find those messages.
    bool pending(CObjectBlock* block, int id) const { return queue->IsValidMessage(id, nullptr, block); }
    std::vector<gfx::RefPtr<CObjectBlock>> made;
};

// Builds the block by hand instead of through makeBlock, because the position must be set before
// BLOCK_INIT: the lift is relative, so y goes from 200 to 200 + 150 = 350. The up counter stays 0,
// so this first lift is not counted as a raise.
TEST_F(BlockTest, InitLiftsBy150AndGoesIdle) {
    gfx::RefPtr<CObjectBlock> block = CObjectBlock::createBlock(MapKind_World_8, 12);
    ASSERT_TRUE(block);
    block->setPosition(gfx::Vec2(100, 200));
    board->addChild(block.get(), 1);
    made.push_back(block);
    block->BLOCK_INIT(0, board.get());
    EXPECT_EQ(block->getState(), 1);
    EXPECT_FLOAT_EQ(block->getPosition().y, 350.f);
    EXPECT_EQ(block->getBlocksPerSide(), 8);
    // Index 12 on a board with 8 blocks per side lies on side 12 / 8 = 1, counting sides from 0.
    EXPECT_EQ(block->getSide(), 1);
    EXPECT_EQ(block->getMapKind(), MapKind_World_8);
    EXPECT_EQ(block->getUpCounter(), 0);
}

// The ring has corners at 0, 8, 16 and 24. The rows cover each corner and at least one block
// between each pair of neighbouring corners.
TEST_F(BlockTest, SideQueriesOfTheRing) {
    struct Row {
        int index;
        bool bottom, top, left, right, lookLeft, lookRight, edge;
    };
    // Corners 0, 8 and 24 belong to two sides at once, while 16 counts only as top. Corners look
    // neither way; between corners, blocks 3 and 20 look right, and 12, 25 and 31 look left.
    const Row rows[] = {
        {0, true, false, true, false, false, false, true},    {3, true, false, true, false, false, true, false},
        {8, false, true, true, false, false, false, true},    {12, false, true, true, false, true, false, false},
        {16, false, true, false, false, false, false, true},  {20, false, true, false, true, false, true, false},
        {24, false, true, false, true, false, false, true},   {25, true, false, false, true, true, false, false},
        {31, true, false, false, true, true, false, false},
    };
    for (const Row& row : rows) {
        CObjectBlock* block = makeBlock(row.index);
        EXPECT_EQ(block->isBottomBlock(), row.bottom) << row.index;
        EXPECT_EQ(block->isTopBlock(), row.top) << row.index;
        EXPECT_EQ(block->isLeftBlock(), row.left) << row.index;
        EXPECT_EQ(block->isRightBlock(), row.right) << row.index;
        EXPECT_EQ(block->isLookingToLeftBlock(), row.lookLeft) << row.index;
        EXPECT_EQ(block->isLookingToRightBlock(), row.lookRight) << row.index;
        EXPECT_EQ(block->isEdgeBlock(), row.edge) << row.index;
    }
}

TEST_F(BlockTest, InsidePolygonIsAnEvenOddTestOfTheQuadrilateral) {
    // A diamond: the bounding box corners are outside.
    const float xs[] = {0, 100, 0, -100};
    // A point is inside this diamond when |x| / 100 + |y| / 50 is below 1. (60, 10) gives 0.6 +
    // 0.2 = 0.8 and is inside.
    const float ys[] = {-50, 0, 50, 0};
    EXPECT_TRUE(CObjectBlock::InsidePolygon(xs, ys, 4, gfx::Vec2(0, 0)));
    EXPECT_TRUE(CObjectBlock::InsidePolygon(xs, ys, 4, gfx::Vec2(60, 10)));
    // (90, 40) gives 0.9 + 0.8 = 1.7: within the bounding box but outside the diamond, so a plain
    // box test would wrongly accept it. (-90, -40) is its mirror image.
    EXPECT_FALSE(CObjectBlock::InsidePolygon(xs, ys, 4, gfx::Vec2(90, 40)));
    EXPECT_FALSE(CObjectBlock::InsidePolygon(xs, ys, 4, gfx::Vec2(-90, -40)));
    EXPECT_FALSE(CObjectBlock::InsidePolygon(xs, ys, 4, gfx::Vec2(0, 60)));
    // With a count of 2 there is no area to be inside of, so even the centre is rejected.
    EXPECT_FALSE(CObjectBlock::InsidePolygon(xs, ys, 2, gfx::Vec2(0, 0)));
}

TEST_F(BlockTest, PlayerColoursWithColourZeroForOthers) {
    const gfx::Color3B expected[] = {{247, 66, 66},  {90, 123, 231}, {239, 214, 41},
                                     {107, 181, 49}, {247, 82, 198}, {0, 198, 255}};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(CObjectBlock::GetPlayerColor(c).r, expected[c].r) << c;
        EXPECT_EQ(CObjectBlock::GetPlayerColor(c).g, expected[c].g) << c;
        EXPECT_EQ(CObjectBlock::GetPlayerColor(c).b, expected[c].b) << c;
    }
    // An index past either end falls back to colour 0. One channel is enough to prove it, since no
    // other entry has 66 as its blue or its green value.
    EXPECT_EQ(CObjectBlock::GetPlayerColor(6).b, 66);
    EXPECT_EQ(CObjectBlock::GetPlayerColor(-1).g, 66);
}

// Each row calls one setter through a member pointer with delay 0, which takes effect within the
// call, so the state can be checked at once without advancing time.
TEST_F(BlockTest, SettersEnterTheirStatesWithLiftAndTouchMark) {
    struct Row {
        const char* name;
        void (CObjectBlock::*setter)(int, CMessengerObject*);
        int state;
        bool mark;
        int ups;
    };
    const Row rows[] = {
        {"olympic", &CObjectBlock::BLOCK_SELECT_OLYMPIC, 2, true, 1},
        {"free build", &CObjectBlock::BLOCK_SELECT_FREE_BUILD, 4, true, 1},
        {"magic build", &CObjectBlock::BLOCK_SELECT_MAGIC_BUILD, 16, true, 1},
        {"forced takeover", &CObjectBlock::BLOCK_SELECT_FORCE_TAKEOVER, 17, true, 1},
        {"festival throw", &CObjectBlock::BLOCK_THROW_FESTIVAL, 20, true, 1},
        {"block up", &CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP, 23, false, 1},
        {"build up", &CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP, 24, true, 1},
        {"not selectable", &CObjectBlock::BLOCK_DONT_TOUCH_ME, 15, false, 0},
    };
    CObjectBlock* block = makeBlock(5);
    // Block 8 is a corner. It goes through the same setters as block 5 but must never get the
    // touch mark, even in rows where mark is true.
    CObjectBlock* corner = makeBlock(8);
    for (const Row& row : rows) {
        (block->*row.setter)(0, board.get());
        EXPECT_EQ(block->getState(), row.state) << row.name;
        EXPECT_EQ(block->hasTouchPossibleMark(), row.mark) << row.name;
        EXPECT_EQ(block->getUpCounter(), row.ups) << row.name;
        (corner->*row.setter)(0, board.get());
        EXPECT_FALSE(corner->hasTouchPossibleMark()) << row.name;
        // Going back to idle undoes the mark and the lift, so the next row starts from a count of
        // 0 and its expected ups is not a running total.
        block->BLOCK_IDLE(0, board.get());
        EXPECT_EQ(block->getState(), 1) << row.name;
        EXPECT_FALSE(block->hasTouchPossibleMark()) << row.name;
        EXPECT_EQ(block->getUpCounter(), 0) << row.name;
        corner->BLOCK_IDLE(0, board.get());
    }
    // Idle twice still returns to the base.
    block->BLOCK_IDLE(0, board.get());
    EXPECT_EQ(block->getUpCounter(), 0);
}

// A delayed setter leaves the state alone until its message is due: 480 is short of the 500 delay,
// and 480 + 40 = 520 is past it.
TEST_F(BlockTest, DelayedSetterEntersItsStateWhenDue) {
    CObjectBlock* block = makeBlock(5);
    block->BLOCK_SELECT_MAGIC_BUILD(500, board.get());
    EXPECT_TRUE(pending(block, BLOCK_TELEGRAM::BLOCK_SELECT_MAGIC_BUILD));
    advance(480);
    EXPECT_EQ(block->getState(), 1);
    advance(40);
    EXPECT_EQ(block->getState(), 16);
}

// While the raise flag is set, an unforced BLOCK_UP is dropped on the spot, not postponed: the
// delayed one never reaches the queue and the immediate one leaves the counter at 0.
TEST_F(BlockTest, RaisedBlockIgnoresLiftAndReturnUnlessForced) {
    CObjectBlock* block = makeBlock(5);
    block->setRaiseBlock(true);
    block->BLOCK_UP(300, board.get(), true, 0.25f, false);
    EXPECT_FALSE(pending(block, BLOCK_TELEGRAM::BLOCK_UP));
    block->BLOCK_UP(0, board.get(), false, 0.25f, false);
    EXPECT_EQ(block->getUpCounter(), 0);
    // The last argument forces the lift through despite the raise flag, so this one is queued and
    // counts once it is due.
    block->BLOCK_UP(300, board.get(), false, 0.25f, true);
    EXPECT_TRUE(pending(block, BLOCK_TELEGRAM::BLOCK_UP));
    advance(320);
    EXPECT_EQ(block->getUpCounter(), 1);
    // The return to the base position has no force argument here and is ignored while the flag is
    // set, so the count of 1 stays.
    block->BLOCK_POS_ORIGIN(0, board.get(), 0.25f);
    EXPECT_EQ(block->getUpCounter(), 1);
    block->setRaiseBlock(false);
    block->BLOCK_UP(0, board.get(), false, 0.25f, false);
    EXPECT_EQ(block->getUpCounter(), 2);
    // One return clears the whole count, from 2 to 0, rather than undoing a single lift.
    block->BLOCK_POS_ORIGIN(0, board.get(), 0.25f);
    EXPECT_EQ(block->getUpCounter(), 0);
}

// Undimming a block that was never dimmed must change nothing, which is why it is tried on the
// idle block first.
TEST_F(BlockTest, DimmedAndDiceControlStates) {
    CObjectBlock* block = makeBlock(5);
    block->BLOCK_CHANGE_STATE_UNDIMMED(0, board.get());
    EXPECT_EQ(block->getState(), 1);
    block->BLOCK_CHANGE_STATE_DIMMED(0, board.get());
    EXPECT_EQ(block->getState(), 22);
    block->BLOCK_CHANGE_STATE_UNDIMMED(0, board.get());
    EXPECT_EQ(block->getState(), 1);
    block->BLOCK_SELECT_FREE_BUILD(0, board.get());
    block->BLOCK_CHANGE_STATE_UNDIMMED(0, board.get());
    EXPECT_EQ(block->getState(), 4);  // only a dimmed block returns
    // Even a delay of 1 goes through the queue, so the state is still 4 right after the call and
    // becomes 21 only once time advances.
    block->BLOCK_CHANGE_STATE_DICE_CONTROL(1, board.get());
    EXPECT_EQ(block->getState(), 4);
    advance(20);
    EXPECT_EQ(block->getState(), 21);
}

// Enters state 14 through changeState directly, so the marker and the lift come from the state's
// own enter step and not from a setter.
TEST_F(BlockTest, MustSellStateShowsItsMarkerUntilLeft) {
    CObjectBlock* block = makeBlock(5);
    block->changeState(14);
    EXPECT_TRUE(block->hasMustSellMarker());
    EXPECT_FALSE(block->isMustSellSelected());
    EXPECT_EQ(block->getUpCounter(), 1);
    // Selected by hand so that the check after BLOCK_IDLE proves that leaving the state clears the
    // selection as well as the marker.
    block->setMustSellSelected(true);
    block->BLOCK_IDLE(0, board.get());
    EXPECT_FALSE(block->hasMustSellMarker());
    EXPECT_FALSE(block->isMustSellSelected());
}

// The text box is still waiting when the state changes, and the change itself must take its
// message off the queue, as no time passes in between.
TEST_F(BlockTest, StateChangeDropsPendingTollTextBox) {
    CObjectBlock* block = makeBlock(5);
    block->BLOCK_TOLL_TEXTBOX(500, board.get());
    EXPECT_TRUE(pending(block, BLOCK_TELEGRAM::BLOCK_TOLL_TEXTBOX));
    block->BLOCK_DONT_TOUCH_ME(0, board.get());
    EXPECT_FALSE(pending(block, BLOCK_TELEGRAM::BLOCK_TOLL_TEXTBOX));
}

TEST_F(BlockTest, ChanceCardChoiceValuesAreClassWide) {
    CObjectBlock* a = makeBlock(5);
    CObjectBlock* b = makeBlock(6);
    // Set to true beforehand, so that the check below shows the setter clearing it rather than
    // finding it already false.
    CObjectBlock::m_AttackFlag = true;
    a->BLOCK_SELECT_CHANCECARD_ATTACK(0, board.get(), 3, 17);
    EXPECT_EQ(a->getState(), 5);
    EXPECT_EQ(CObjectBlock::m_AttackerSvrPNum, 3);
    EXPECT_EQ(CObjectBlock::m_AttackGKNum, 17);
    EXPECT_FALSE(CObjectBlock::m_AttackFlag);
    // The next setter on another block overwrites the one set; a delayed one when due.
    b->BLOCK_SELECT_CHANCECARD_CHANGECITY(200, board.get(), 1, 9);
    // The values are written when the delayed message runs, not when it is posted, so a's 17 is
    // still there until 200 has passed.
    EXPECT_EQ(CObjectBlock::m_AttackGKNum, 17);
    advance(220);
    EXPECT_EQ(b->getState(), 7);
    EXPECT_EQ(CObjectBlock::m_AttackerSvrPNum, 1);
    EXPECT_EQ(CObjectBlock::m_AttackGKNum, 9);
    a->BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, board.get(), 0, 4);
    EXPECT_EQ(a->getState(), 6);
    // This setter takes one number only. The transfer just before passed 0, so the 2 read back can
    // only come from this call.
    b->BLOCK_SELECT_EXCHANGECITY(0, board.get(), 2);
    EXPECT_EQ(b->getState(), 18);
    EXPECT_EQ(CObjectBlock::m_AttackerSvrPNum, 2);
}

TEST_F(BlockTest, TollTextIsWorkedOutEveryTenthFrameOnly) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Block 1 is purchasable, block 2 not: the latter never shows a toll.
    const int index = 1;
    auto* purchasable = const_cast<stRgnBlockInfo*>(map->GetBlock(1));
    auto* other = const_cast<stRgnBlockInfo*>(map->GetBlock(2));
    ASSERT_TRUE(purchasable && other);
    // Both flags are written into the loaded map data through the const_casts, so the outcome does
    // not depend on what the tables hold for these two blocks.
    purchasable->reserved25 = 1;
    other->reserved25 = 0;
    CObjectBlock* block = makeBlock(index);
    CObjectBlock* never = makeBlock(2);
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = kMe;
    SetStructBuild(&owned, PROPERTY_KIND_LAND);
    block->setStructInfo(owned);
    never->setStructInfo(owned);
    // Ten frames reach the first toll calculation. The toll is worked out and kept in getLastToll
    // even for this block; only the text is held back.
    for (int f = 0; f < 10; ++f) never->Execute();
    EXPECT_TRUE(never->getMoneyText().empty());
    EXPECT_GT(never->getLastToll(), 0);
    const long long toll = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetRealTollPrice(
        MapKind_World_8, 1, index, &owned, 0);
    ASSERT_GT(toll, 0);
    // Nine frames are one short, so the text is still empty; the tenth fills it in.
    for (int f = 0; f < 9; ++f) block->Execute();
    EXPECT_TRUE(block->getMoneyText().empty());
    block->Execute();
    EXPECT_EQ(block->getMoneyText(), cUtil::NumToMoney(toll, -1, "_"));
    EXPECT_EQ(block->getLastToll(), toll);
    // Sold: the text empties only at the next tenth frame; states other than 1, 3, 21, 22 do not count.
    block->setStructInfo(stSTRUCT_INFO{});
    block->BLOCK_SELECT_FREE_BUILD(0, board.get());
    for (int f = 0; f < 20; ++f) block->Execute();
    // The counter reached 10 before the state change and stayed there, since none of the 20 frames
    // in state 4 were counted.
    EXPECT_EQ(block->getFrameCounter(), 10);
    block->BLOCK_IDLE(0, board.get());
    // These bring the count from 10 to 19, so the old text is still shown although the block has
    // no owner now. The next frame makes it 20 and clears it.
    for (int f = 0; f < 9; ++f) block->Execute();
    EXPECT_FALSE(block->getMoneyText().empty());
    block->Execute();
    EXPECT_TRUE(block->getMoneyText().empty());
}

/// A block that records its structure calls (name, colour, kind) and still runs them.
class StructProbe : public CObjectBlock {
public:
    // The index is set before init, so it is already in place when init runs. The block is
    // autoreleased, so the caller must keep it in a RefPtr or add it to a parent.
    static StructProbe* make(int index) {
        auto* block = new StructProbe();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    // Delayed calls post through the block's own path; due ones are recorded.
    void BLOCK_BUILD_LAND(int d, CMessengerObject* s, int c, int k, int r) override {
        // Only a call with delay below 1 is logged, so a delayed build shows up once, when the
        // queue delivers it. The base runs in both cases, to post the message or to build.
        if (d < 1) log.push_back("+land " + std::to_string(c) + "," + std::to_string(k) + "," + std::to_string(r));
        CObjectBlock::BLOCK_BUILD_LAND(d, s, c, k, r);
    }
    // A delayed call is passed to the base to be queued; a due one is only logged.
    void BLOCK_DESTROY_LAND(int d, CMessengerObject* s, int c, int k, int r) override {
        if (d >= 1) return CObjectBlock::BLOCK_DESTROY_LAND(d, s, c, k, r);
        log.push_back("-land " + std::to_string(k));
    }
// Makes the same override for the calls without a fifth argument. COLOUR false passes -1 to add,
// which leaves the colour out of the entry.
#define PROBE_OP(OP, NAME, COLOUR)                                       \
    void OP(int d, CMessengerObject* s, int c, int k) override {         \
        if (d >= 1) return CObjectBlock::OP(d, s, c, k);                 \
        add(NAME, COLOUR ? c : -1, k);                                   \
    }
    PROBE_OP(BLOCK_BUILD_VILLA, "+villa", true)
    PROBE_OP(BLOCK_BUILD_BUILDING, "+building", true)
    PROBE_OP(BLOCK_BUILD_HOTEL, "+hotel", true)
    PROBE_OP(BLOCK_BUILD_LANDMARK, "+landmark", true)
    PROBE_OP(BLOCK_DESTROY_VILLA, "-villa", false)
    PROBE_OP(BLOCK_DESTROY_BUILDING, "-building", false)
    PROBE_OP(BLOCK_DESTROY_HOTEL, "-hotel", false)
    PROBE_OP(BLOCK_DESTROY_LANDMARK, "-landmark", false)
#undef PROBE_OP
    void BLOCK_OPEN_FESTIVAL(int, CMessengerObject*) override { log.push_back("festival"); }
    // The festival, big festival and black hole overrides ignore the delay and do not call the
    // base, so they are logged at the moment of the call.
    void BLOCK_OPEN_BIGFESTIVAL(int, CMessengerObject*) override { log.push_back("bigfestival"); }
    void BLOCK_ACTIVE_BLACK_HOLE(int, CMessengerObject*) override { log.push_back("blackhole"); }
    // Joins the entries in call order with a bar between them, so one string comparison checks
    // both which calls came and their order.
    std::string text() const {
        std::string all;
        for (const auto& l : log) all += (all.empty() ? "" : "|") + l;
        return all;
    }
    std::vector<std::string> log;

private:
    // With a colour the entry reads like "+villa 2,1"; with -1 it reads like "-hotel 1".
    void add(const char* name, int c, int k) {
        log.push_back(std::string(name) + (c >= 0 ? " " + std::to_string(c) + "," : " ") + std::to_string(k));
    }
};

TEST_F(BlockTest, RefreshRebuildsSilentlyFromTheStructureState) {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const int colour = room->GetColorBySvrPNum(kMe);
    const std::string c = std::to_string(colour);
    // A refresh first takes everything down, in this order and whatever stands on the block, so
    // each row's expected text starts with it.
    const std::string removed = "-land 4|-hotel 4|-building 4|-villa 4|-landmark 4|";
    struct Row {
        const char* name;
        std::vector<int> kinds;
        bool festival, olympic;
        int hole;
        std::string expected;
    };
    // Land is built only when it stands alone, and a landmark hides the villa below it. A hotel
    // comes before the building, a set olympic count replaces the festival with the big one, and
    // the black hole comes last. The final 3 of the land entry equals the iPayTollCnt set below.
    const Row rows[] = {
        {"land only", {PROPERTY_KIND_LAND}, false, false, 0, removed + "+land " + c + ",4,3"},
        {"villa over land", {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA}, true, false, 0,
         removed + "+villa " + c + ",4|festival"},
        {"hotel and building", {PROPERTY_KIND_LAND, PROPERTY_KIND_BUILDING, PROPERTY_KIND_HOTEL}, true, true, 1,
         removed + "+hotel " + c + ",4|+building " + c + ",4|bigfestival|blackhole"},
        {"landmark", {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA, PROPERTY_KIND_LANDMARK}, false, false, 0,
         removed + "+landmark " + c + ",4"},
    };
    for (const Row& row : rows) {
        // A new probe for each row starts with an empty log. It is not in made, so the loop
        // removes it from the board itself.
        gfx::RefPtr<StructProbe> block = StructProbe::make(5);
        board->addChild(block.get(), 10);
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = kMe;
        info.iPayTollCnt = 3;
        info.bFestivalFlag = row.festival;
        info.cOlympicCnt = row.olympic ? 1 : 0;
        info.cBlackHole = static_cast<uint8_t>(row.hole);
        for (int kind : row.kinds) SetStructBuild(&info, kind);
        block->setStructInfo(info);
        // Puts the block in state 4 first, so that the state 1 expected below shows that the
        // refresh also returns it to idle.
        block->BLOCK_SELECT_FREE_BUILD(0, board.get());
        block->RefreshBlock();
        EXPECT_EQ(block->text(), row.expected) << row.name;
        EXPECT_EQ(block->getState(), 1) << row.name;
        block->removeFromParent();
    }
}

// When a refresh is refused, not even the removal calls may run, so the log must stay completely
// empty.
TEST_F(BlockTest, RefreshWithoutTheOwnersRecordOrAfterTheGameDoesNothing) {
    gfx::RefPtr<StructProbe> block = StructProbe::make(5);
    board->addChild(block.get(), 10);
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 7;  // no such seat
    SetStructBuild(&info, PROPERTY_KIND_VILLA);
    block->setStructInfo(info);
    block->BLOCK_REFRESH(0, board.get());
    EXPECT_TRUE(block->log.empty());
    // Nor once the game is over, whoever owns the block.
    info.OwnerServPNum = kMe;
    block->setStructInfo(info);
    // The flag lives in a singleton shared with other tests, so it is reset right after the call,
    // before anything is checked.
    cSingleton<cGlobal>::sharedClass()->m_bGameEnded = true;
    block->BLOCK_REFRESH(0, board.get());
    cSingleton<cGlobal>::sharedClass()->m_bGameEnded = false;
    EXPECT_TRUE(block->log.empty());
    // The same block and data now refresh normally, which proves that the flag alone stopped the
    // call before.
    block->BLOCK_REFRESH(0, board.get());
    EXPECT_FALSE(block->log.empty());
    block->removeFromParent();
}

// The values fit twice the second argument for land, with or without the flag. For the other
// buildings they fit six times it with the flag (2 gives 12, 5 gives 30) and three times without
// (2 gives 6). The landmark's 3 does not follow that pattern.
TEST_F(BlockTest, StructureSheetIndexes) {
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_LAND, 3, true, 0), 6);
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_LAND, 3, false, 0), 6);
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_VILLA, 2, true, 0), 12);
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_HOTEL, 2, false, 0), 6);
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_BUILDING, 5, true, 0), 30);
    EXPECT_EQ(CObjectBlock::structSheetIndex(PROPERTY_KIND_LANDMARK, 5, true, 4), 3);
}

TEST_F(BlockTest, DelayedBuildsRunWhenDueAndAreDroppedByTheBuildClear) {
    gfx::RefPtr<StructProbe> block = StructProbe::make(5);
    board->addChild(block.get(), 10);
    // All three share one delay, so the log must show them in the order they were posted.
    block->BLOCK_BUILD_VILLA(300, board.get(), 2, 1);
    block->BLOCK_BUILD_LAND(300, board.get(), 2, 1, 0);
    block->BLOCK_DESTROY_HOTEL(300, board.get(), 1, 1);
    advance(320);
    EXPECT_EQ(block->text(), "+villa 2,1|+land 2,1,0|-hotel 1");
    block->log.clear();
    block->BLOCK_BUILD_VILLA(300, board.get(), 2, 1);
    block->BLOCK_BUILD_LANDMARK(300, board.get(), 2, 1);
    // ClearBuildAnimations drops the two waiting builds but not this removal, so it is the only
    // entry left after the delay.
    block->BLOCK_DESTROY_VILLA(300, board.get(), 2, 1);
    block->ClearBuildAnimations();
    advance(320);
    EXPECT_EQ(block->text(), "-villa 1");
    block->removeFromParent();
}

TEST_F(BlockTest, BuildStoresTheOwnerColourAndTheResortKind) {
    CObjectBlock* block = makeBlock(5);
    block->BLOCK_BUILD_VILLA(0, board.get(), 3, 4);
    EXPECT_EQ(block->getOwnerColor(), 3);
    // The recolouring waits for its delay, so the colour stored by the build holds until 100 has
    // passed.
    block->BLOCK_UPDATE_STRUCT_COLOR(100, board.get(), 1);
    EXPECT_EQ(block->getOwnerColor(), 3);
    advance(120);
    EXPECT_EQ(block->getOwnerColor(), 1);
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int tour = 10;  // a beach block of the fixture's board
    // The resort kind is checked only if the loaded map has position type 1 or 2 here; otherwise
    // this part is skipped without failing. The last argument of the land build is the value that
    // is stored.
    if (map->GetPosType(tour) == 1 || map->GetPosType(tour) == 2) {
        CObjectBlock* beach = makeBlock(tour);
        beach->BLOCK_BUILD_LAND(0, board.get(), 2, 4, 2);
        EXPECT_EQ(beach->getResortKind(), 2);
    }
}

}  // namespace
