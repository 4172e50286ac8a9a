// Tests of the block's telegram table, its touch handling and the tap answer of each state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Touch.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"

namespace {

using namespace ingame_test;

/// A controller in the game scene that records the answers a tap gives.
class TapController : public cMapBase {
public:
    static TapController* make() {
        auto* map = new TapController();
        return gfx::init_autorelease(map, [](auto* made) { return made->init(); });
    }
    // Formats the call as text such as "map.NET_CREATE_OLYMPIC(0,6,true)" and appends it to the
    // same calls() list that answers() reads. Controller and board calls therefore keep their
    // relative order, which the expected lists of the tests depend on.
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("map.", name, args...));
    }
    // The overrides in this class drop the messenger pointer and do not call the base, so a
    // request is recorded here and goes no further. That is why the tests can expect no sent
    // message for the states that answer through the controller.
    void NET_CREATE_OLYMPIC(int d, CMessengerObject*, int b, bool f) override { rec("NET_CREATE_OLYMPIC", d, b, f); }
    void NET_SPACE_TRAVEL(int d, CMessengerObject*, int b, bool f) override { rec("NET_SPACE_TRAVEL", d, b, f); }
    void NET_BLACKHOLE(int d, CMessengerObject*, int b, bool f) override { rec("NET_BLACKHOLE", d, b, f); }
    void NET_CHANGE_STRUCT_SHOW(int d, CMessengerObject*, int b, bool f) override {
        rec("NET_CHANGE_STRUCT_SHOW", d, b, f);
    }
    void NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(int d, CMessengerObject*, int b) override {
        rec("NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT", d, b);
    }
    void NET_MOVE_SPECIAL_RGN_CHOICE_DONE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_MOVE_SPECIAL_RGN_CHOICE_DONE", d, a, b);
    }
    void NET_SHADOW_WANT_MOVE(int d, CMessengerObject*, int a, int b) override { rec("NET_SHADOW_WANT_MOVE", d, a, b); }
    void NET_REMOTE_TAKE_OVER(int d, CMessengerObject*, int a, int b) override { rec("NET_REMOTE_TAKE_OVER", d, a, b); }
    void NET_TRAVEL_MYLAND_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_MYLAND_MOVE_CHOICE", d, a, b);
    }
    void NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE", d, a, b);
    }
    void NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE", d, a, b);
    }
};

/// A block that records the at-once calls of a few operations whose arguments come from records.
class ArgProbe : public CObjectBlock {
public:
    // The index is set before init() runs. The object is handed to autorelease here, so a caller
    // keeps it alive by storing the result in a RefPtr, as the tests do.
    static ArgProbe* make(int index) {
        auto* block = new ArgProbe();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    template <class... A>
    void rec(int d, const char* name, A... args) {
        // A posted operation passes through the same override twice: first with its delay, then
        // with a delay below 1 when it is carried out. Logging just the second pass shows what
        // arguments came back out of the telegram record, and proves that nothing ran early.
        if (d < 1) log.push_back(callText("", name, args...));
    }
    // Each override of this probe logs first and then calls the base with unchanged arguments, so
    // the real posting and the real effect still happen.
    void BLOCK_ALARM(int d, CMessengerObject* s, int a, int ms) override {
        rec(d, "ALARM", a, ms);
        CObjectBlock::BLOCK_ALARM(d, s, a, ms);
    }
    void BLOCK_EFFECT_TOLLS(int d, CMessengerObject* s, int p, long long m) override {
        rec(d, "TOLLS", p, m);
        CObjectBlock::BLOCK_EFFECT_TOLLS(d, s, p, m);
    }
    // The 64-bit value comes first here but second in BLOCK_EFFECT_TOLLS. The log keeps the order
    // of each signature, so swapped fields in a record would show up.
    void BLOCK_EFFECT_SALARY(int d, CMessengerObject* s, long long m, int p) override {
        rec(d, "SALARY", m, p);
        CObjectBlock::BLOCK_EFFECT_SALARY(d, s, m, p);
    }
    void BLOCK_BUILD_TOWER(int d, CMessengerObject* s, int k, int c) override {
        rec(d, "TOWER", k, c);
        CObjectBlock::BLOCK_BUILD_TOWER(d, s, k, c);
    }
    void BLOCK_BUILD_CARROT(int d, CMessengerObject* s, int k, int c, int o) override {
        rec(d, "CARROT", k, c, o);
        CObjectBlock::BLOCK_BUILD_CARROT(d, s, k, c, o);
    }
    void BLOCK_RECOM(int d, CMessengerObject* s, int k, bool f) override {
        rec(d, "RECOM", k, f);
        CObjectBlock::BLOCK_RECOM(d, s, k, f);
    }
    void BLOCK_EFFECT_MAPEVENT_ITEM(int d, CMessengerObject* s, int i, bool f) override {
        rec(d, "MAPEVENT_ITEM", i, f);
        CObjectBlock::BLOCK_EFFECT_MAPEVENT_ITEM(d, s, i, f);
    }
    void BLOCK_HOMESKILL_EFFECT(int d, CMessengerObject* s, int k) override {
        rec(d, "HOMESKILL", k);
        CObjectBlock::BLOCK_HOMESKILL_EFFECT(d, s, k);
    }
    void BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int d, CMessengerObject* s, int a, int b) override {
        rec(d, "SHADOW_END", a, b);
        CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(d, s, a, b);
    }
    void BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int d, CMessengerObject* s, int f, int m) override {
        rec(d, "BOMB", f, m);
        CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_BOMB(d, s, f, m);
    }
    std::vector<std::string> log;
};

// Puts a recording controller into the scene and real blocks on the board, so that a tap runs the
// block's own code and leaves its trace in calls() or among the sent messages.
class BlockTapTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        tap = TapController::make();
        // The controller must be a child of the scene under this tag for a tap to reach it. Taking
        // it out of the scene is enough to make its calls disappear, which
        // WithoutAControllerTheRestOfTheAnswerStillRuns relies on.
        scene->addChild(tap.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
    }
    void TearDown() override {
        // Blocks and controller leave their parents before the base fixture tears down the board
        // and the scene. The RefPtrs keep them alive through removeFromParent(), and dropping
        // those references comes last.
        for (auto& block : made) block->removeFromParent();
        made.clear();
        tap->removeFromParent();
        tap.reset();
        GameFlowFixture::TearDown();
    }
    /// A real block of the loaded board, a child of the board and the board's block of its index.
    CObjectBlock* makeBlock(int index) {
        gfx::RefPtr<CObjectBlock> block = CObjectBlock::createBlock(MapKind_World_8, index);
        block->setDepths(230, 200, 400, 218);
        // The block becomes a child of the board before BLOCK_INIT runs with the board as sender.
        // The local order is twice the index, so block 5 is added at 10.
        board->addChild(block.get(), 2 * index);
        block->BLOCK_INIT(0, board.get());
        g_pObjBlock[static_cast<size_t>(index)] = block.get();
        // This reference keeps the returned raw pointer valid until TearDown, even if a test
        // detaches the block from the board.
        made.push_back(block);
        return block.get();
    }
    // Takes a server seat, not a client seat. The record starts zeroed and replaces the block's
    // whole previous one, so a second call also removes buildings that are not listed again;
    // MagicBuildSendsTheCellsAfterTheTap uses this to drop a hotel.
    static void ownBlock(CObjectBlock* block, int serverSeat, std::vector<int> kinds = {PROPERTY_KIND_LAND}) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverSeat;
        for (int kind : kinds) SetStructBuild(&info, kind);
        block->setStructInfo(info);
    }
    /// The recorded calls of the board and of the controller, without the HUD and block ones.
    static std::vector<std::string> answers() {
        std::vector<std::string> out;
        // The comparison is case-sensitive and looks at the start of the text: "hud..." and
        // "block..." are dropped, while "BOARD_...", "map...." and "removeEasyRecom()" stay.
        for (const std::string& call : calls())
            if (call.compare(0, 3, "hud") != 0 && call.compare(0, 5, "block") != 0) out.push_back(call);
        return out;
    }
    gfx::RefPtr<TapController> tap;
    std::vector<gfx::RefPtr<CObjectBlock>> made;
};

using Strings = std::vector<std::string>;

// --- the telegram table ---

/// The record a telegram id carries, as the posting operations make it.
defaulTel* RecordFor(int id) {
    namespace T = BLOCK_TELEGRAM;
    // The caller owns the returned record. Ids that share a case carry the same record type, and
    // ids without a case go on to the number ranges below the switch.
    switch (id) {
        case T::BLOCK_UP: return new stBLOCKUP();
        case T::BLOCK_POS_ORIGIN: return new stBLOCKPOSORIGIN();
        case T::BLOCK_OPACITY: return new stBLOCK_OPACITY();
        case T::BLOCK_BUILD_LAND: case T::BLOCK_DESTROY_LAND: return new stSTRUCT_LAND_BUILD_DESTROY();
        case T::BLOCK_EFFECT_TOUR: case T::BLOCK_EFFECT_START_TOUR: case T::BLOCK_DELETE_EFFECT_START_TOUR:
        case T::BLOCK_THROW_BOMB: return new stPNumTel();
        case T::BLOCK_SELECT_EXCHANGECITY: case T::BLOCK_SELECT_CHANCECARD_ATTACK:
        case T::BLOCK_SELECT_CHANCECARD_TRANSFERCITY: case T::BLOCK_SELECT_CHANCECARD_CHANGECITY:
            return new stBLOCK_SELECT_CHANCECARD_CHANGECITY();
        case T::BLOCK_EFFECT_SALARY: return new stBLOCK_EFFECT_SALARY();
        case T::BLOCK_EFFECT_TOLLS: return new stBLOCK_EFFECT_TOLLS();
        case T::BLOCK_EFFECT_TOLLS_UP_BY_BOMB: case T::BLOCK_MULTIPLE_EFFECT: return new stBLOCK_MULTIPLE_EFFECT();
        case T::BLOCK_UPDATE_STRUCT_COLOR: return new stBLOCK_UPDATE_STRUCT_COLOR();
        case T::BLOCK_TINT_TO: return new stBLOCK_TINT_TO();
        case T::BLOCK_OPCITY_TO: return new stBLOCK_OPCITY_TO();
        case T::BLOCK_EFFECT_ODD_EVEN: case T::BLOCK_ACTIVE_EFFECT: return new stBLOCK_ACTIVE_EFFECT();
        case T::BLOCK_ALARM: return new stBLOCK_ALARM();
        case T::BLOCK_GAMEOVER_WARNING: case T::BLOCK_RECOM: case T::BLOCK_ATTACK_RECOM:
        case T::BLOCK_EFFECT_CHANCECARD_ICON: case T::BLOCK_EFFECT_MAPEVENT_LINEITEM:
        case T::BLOCK_EFFECT_STUNBUBBLE_TRAP: case T::BLOCK_EFFECT_MAPEVENT_ITEM: return new stBLOCK_RECOM();
        case T::BLOCK_HOMESKILL_EFFECT: return new stHOMESKILL_EFFECT();
        case T::BLOCK_SHOWEFFECT_SKILLEVENT: return new stSKILLEVENT_MESSAGE();
        case T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START: case T::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END:
            return new stBLOCK_EFFECT_SHADOW_INSULZA();
        default: break;
    }
    // These ids share the build and destroy record. 192 lies between the two ranges and is
    // deliberately outside both, so the bounds must not be merged into 188 to 199.
    if ((id >= 188 && id <= 191) || (id >= 193 && id <= 199) || id == 276 || id == 277)
        return new stSTRUCT_BUILD_DESTROY();
    // A null result means that the telegram is posted without a record. The table test then sends
    // null and skips its checks for wrong and missing records.
    return nullptr;
}

TEST_F(BlockTapTest, EveryBlockIdIsAnsweredAndOthersAreNot) {
    CObjectBlock* block = makeBlock(5);
    for (int id = 179; id <= 294; ++id) {
        std::unique_ptr<defaulTel> record(RecordFor(id));
        // 263 to 265 lie inside the block's id range but are not answered, so they expect 0 like
        // the ids outside it.
        const int expected = id >= 263 && id <= 265 ? 0 : 1;
        EXPECT_EQ(block->OnMessage(record.get(), id, board.get()), expected) << id;
        // A record of another type is refused, not read.
        if (record) {
            // The wrong record must fail the type check of the id under test. A stBLOCK_ONE_INT
            // serves for most ids, but if the right record is itself one, or derives from it, it
            // would be accepted, so the position record takes its place.
            stBLOCK_ONE_INT other;
            stBLOCKPOSORIGIN origin;
            defaulTel* wrong = dynamic_cast<stBLOCK_ONE_INT*>(record.get()) ? static_cast<defaulTel*>(&origin)
                                                                            : static_cast<defaulTel*>(&other);
            EXPECT_EQ(block->OnMessage(wrong, id, board.get()), 0) << id;
            // Null is refused where a record is required, whereas the ids for which RecordFor
            // gives null are expected to answer 1 to the same null.
            EXPECT_EQ(block->OnMessage(nullptr, id, board.get()), 0) << id;
        }
    }
    // 178 and 295 are the direct neighbours of the range 179 to 294, so a bound that is off by one
    // fails here.
    for (int id : {2, 178, 295, 300}) EXPECT_EQ(block->OnMessage(nullptr, id, board.get()), 0) << id;
}

TEST_F(BlockTapTest, DelayedCallsCarryTheirArgumentsToTheOperation) {
    gfx::RefPtr<ArgProbe> block = ArgProbe::make(5);
    board->addChild(block.get(), 10);
    // Posted first but due last: this delay is 2900 ms against 100 ms for the others, so the log
    // shows that telegrams run by due time and not by posting order.
    block->BLOCK_ALARM(2900, board.get(), 34, 4000);
    // 5000000000 and the 7000000000 below do not fit into 32 bits, so a record or a cast that
    // narrows the amount would change the logged number.
    block->BLOCK_EFFECT_TOLLS(100, board.get(), 2, 5000000000LL);
    block->BLOCK_EFFECT_SALARY(100, board.get(), 7000000000LL, 3);
    block->BLOCK_BUILD_TOWER(100, board.get(), 4, 2);
    block->BLOCK_BUILD_CARROT(100, board.get(), 5, 1, 3);
    block->BLOCK_RECOM(100, board.get(), 6, true);
    block->BLOCK_EFFECT_MAPEVENT_ITEM(100, board.get(), 12, true);
    block->BLOCK_HOMESKILL_EFFECT(100, board.get(), 9);
    block->BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(100, board.get(), 1, 8);
    EXPECT_TRUE(block->log.empty());
    advance(120);
    // Telegrams with the same delay are expected in the order in which they were posted.
    EXPECT_EQ((Strings{"TOLLS(2,5000000000)", "SALARY(7000000000,3)", "TOWER(4,2)", "CARROT(5,1,3)",
                       "RECOM(6,true)", "MAPEVENT_ITEM(12,true)", "HOMESKILL(9)", "SHADOW_END(1,8)"}),
              block->log);
    block->log.clear();
    // 120 + 2760 = 2880 ms have passed, still short of 2900. The next 40 ms reach 2920, and the
    // alarm appears.
    advance(2760);
    EXPECT_TRUE(block->log.empty());
    advance(40);
    EXPECT_EQ((Strings{"ALARM(34,4000)"}), block->log);
    block->removeFromParent();
}

TEST_F(BlockTapTest, TollRaisingEffectsHoldTheStartEffectWhileTheyWait) {
    gfx::RefPtr<ArgProbe> block = ArgProbe::make(5);
    board->addChild(block.get(), 10);
    struct Row {
        void (CObjectBlock::*op)(int, CMessengerObject*);
        int pending;
    };
    // Each operation leaves its own number, so a handler wired to the wrong effect is noticed.
    const Row rows[] = {{&CObjectBlock::BLOCK_EFFECT_FESTIVAL, 1},
                        {&CObjectBlock::BLOCK_MONOPOLY, 2},
                        {&CObjectBlock::BLOCK_EFFECT_TOLLS_UP, 3},
                        {&CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND, 4}};
    for (const Row& row : rows) {
        (block.get()->*row.op)(200, board.get());
        // Posting sets the value to -1 at once, before the delay has run. From the second row on,
        // the block still holds the number of the row before, so this check proves that the call
        // itself resets it.
        EXPECT_EQ(block->getPendingMultipleEffect(), -1) << row.pending;
        advance(220);
        EXPECT_EQ(block->getPendingMultipleEffect(), row.pending);
    }
    block->BLOCK_EFFECT_TOLLS_UP_BY_BOMB(200, board.get(), 1, 3);
    EXPECT_EQ(block->getPendingMultipleEffect(), -1);
    advance(220);
    EXPECT_EQ(block->getPendingMultipleEffect(), 5);
    // The two arguments of the bomb call, 1 and 3, must end up in the block's structure record as
    // flag and multiple.
    const int32_t flag = block->getStructInfo().iSpecialFlag;
    const int32_t multiple = block->getStructInfo().iSpecialMultiple;
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(multiple, 3);
    // The four operations of the table are not overridden in ArgProbe, and the delayed bomb call
    // is not logged, so one entry remains.
    EXPECT_EQ((Strings{"BOMB(1,3)"}), block->log);
    block->removeFromParent();
}

TEST_F(BlockTapTest, OrderOpacityAndTintOfTheBlock) {
    gfx::RefPtr<gfx::Scene> running(gfx::Scene::create());
    gfx::Director::getInstance()->runWithScene(running.get());
    running->addChild(board.get());
    CObjectBlock* block = makeBlock(5);
    // Read from the block instead of being written as a number, so the test does not depend on the
    // order that makeBlock chooses.
    const int own = block->getLocalZOrder();
    block->BLOCK_ZORDER_RAISE(100, board.get());
    EXPECT_EQ(block->getLocalZOrder(), own);
    advance(120);
    EXPECT_EQ(block->getLocalZOrder(), 402);
    // The block is already raised at this point. A second raise must not store 402 as the order to
    // return to, or the restore that follows would leave the block on top.
    block->BLOCK_ZORDER_RAISE(0, board.get());
    block->BLOCK_ZORDER_ORIGIN(0, board.get());
    EXPECT_EQ(block->getLocalZOrder(), own);

    // A 1 s fade from 255 to 55 is halfway after 0.5 s.
    block->BLOCK_OPACITY(100, board.get(), 1.0f, 55);
    // The first 100 ms use up the telegram's delay, and the fade starts after that. Half of its
    // 200 steps down from 255 gives 155, with a tolerance of 6 because time advances in frames.
    advance(100);
    advance(500);
    EXPECT_NEAR(block->getOpacity(), 155, 6);
    advance(600);
    EXPECT_EQ(block->getOpacity(), 55);

    gfx::RefPtr<gfx::Node> child = gfx::Node::create();
    block->addChild(child.get());
    // Here the duration is given in milliseconds, while BLOCK_OPACITY above takes seconds. The
    // value is checked on a child node, so the fade has to reach the block's children.
    block->BLOCK_OPCITY_TO(0, board.get(), 200, 0);
    advance(240);
    EXPECT_EQ(child->getOpacity(), 0);
    block->BLOCK_TINT_TO(0, board.get(), 200, 10, 20, 30);
    advance(240);
    EXPECT_EQ(block->getColor().r, 10);
    EXPECT_EQ(block->getColor().b, 30);
    board->removeFromParent();
}

// --- ownership and corners ---

TEST_F(BlockTapTest, OwnershipByClientSeatAndByServerSeat) {
    CObjectBlock* block = makeBlock(5);
    ownBlock(block, kMe);  // the own player: client seat 0
    EXPECT_TRUE(block->isPNumProperty(0));
    // kMe is a server seat. Passing it where a client seat is expected must not match, which keeps
    // the two numberings apart.
    EXPECT_FALSE(block->isPNumProperty(kMe));
    // -1 and 4 lie on either side of the client seats 0 to 3 and must give false instead of
    // indexing a seat table out of range.
    EXPECT_FALSE(block->isPNumProperty(-1));
    EXPECT_FALSE(block->isPNumProperty(4));
    EXPECT_TRUE(block->isSrvPNumProperty(kMe));
    EXPECT_FALSE(block->isSrvPNumProperty(0));
    ownBlock(block, 0);  // server seat 0 sits at client seat 1
    EXPECT_TRUE(block->isPNumProperty(1));
    // A zeroed record still names server seat 0 as owner, and that is client seat 1. The answer is
    // false because bOwnerFlag is 0, so the flag has to be tested as well as the seat.
    block->setStructInfo(stSTRUCT_INFO{});
    EXPECT_FALSE(block->isPNumProperty(1));
}

TEST_F(BlockTapTest, CornersAreTheFourCornerBlocksOfTheBoardRecord) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // The corner numbers come from the loaded map record, so the test follows the board's data
    // instead of assuming fixed positions.
    for (int index : {map->iStartBlockNum, map->iIslandBlockNum, map->iEventBlockNum, map->iTravelBlockNum})
        EXPECT_TRUE(makeBlock(index)->isEdgeBlock()) << index;
    EXPECT_FALSE(makeBlock(3)->isEdgeBlock());
}

// --- touch ---

TEST_F(BlockTapTest, AReleaseInsideThePolygonThatStartedInsideTaps) {
    CObjectBlock* block = makeBlock(5);
    // The corners are (100,0), (200,50), (100,100) and (0,50), a diamond around (100,50). At x =
    // 10 it covers y from 45 to 55, so the point (10,10) is outside although the bounding box
    // contains it.
    const float xs[4] = {100, 200, 100, 0};
    const float ys[4] = {0, 50, 100, 50};
    block->setTouchPolygon(xs, ys);
    gfx::RefPtr<gfx::Touch> inside(new gfx::Touch());
    // new already holds one reference and the RefPtr adds its own. This release gives up the
    // first, so the touch is freed together with the RefPtr.
    inside->release();
    inside->setTouchInfo(1, 100, 50);
    gfx::RefPtr<gfx::Touch> corner(new gfx::Touch());
    corner->release();
    corner->setTouchInfo(2, 10, 10);  // inside the bounding box, outside the diamond

    board->setGameStart(true);
    calls().clear();
    EXPECT_FALSE(block->onTouchBegan(corner.get(), nullptr));
    // The end is delivered even though the begin was refused, to show that the block does not
    // count it as a tap.
    block->onTouchEnded(corner.get(), nullptr);
    EXPECT_TRUE(answers().empty());

    EXPECT_TRUE(block->onTouchBegan(inside.get(), nullptr));
    block->onTouchEnded(corner.get(), nullptr);  // released outside
    EXPECT_TRUE(answers().empty());

    // The release outside has ended the earlier touch, so a new begin is needed before the next
    // release can tap.
    EXPECT_TRUE(block->onTouchBegan(inside.get(), nullptr));
    block->onTouchEnded(inside.get(), nullptr);
    EXPECT_EQ((Strings{"BOARD_POP_CITY_INFO(0,5)"}), answers());
    // A release without a touch that began inside does nothing.
    calls().clear();
    block->onTouchEnded(inside.get(), nullptr);
    EXPECT_TRUE(answers().empty());
    // Before the game has started a tap does nothing.
    board->setGameStart(false);
    // The begin is still accepted before the game has started; what the game state holds back is
    // the answer on release.
    EXPECT_TRUE(block->onTouchBegan(inside.get(), nullptr));
    block->onTouchEnded(inside.get(), nullptr);
    EXPECT_TRUE(answers().empty());
}

// --- tap answers ---

TEST_F(BlockTapTest, EachStateAnswersItsTapAndReturnsTheBoardToIdle) {
    struct Row {
        int state;
        Strings expected;
        // True if the tap must bring the whole board back to state 1. Rows for state 1 say false,
        // since the block then simply keeps the state it had.
        bool idle;
    };
    // In the expected texts the first number is the delay and 6 is the block's index. States 11,
    // 13 and 15 are silent: a tap neither calls anything nor changes the state.
    const Row rows[] = {
        {1, {"BOARD_POP_CITY_INFO(0,6)"}, false},
        {21, {"BOARD_POP_CITY_INFO(0,6)"}, false},
        {2, {"map.NET_CREATE_OLYMPIC(0,6,true)", "BOARD_POP_DELETE_OLYMPIC_NOTICE(0)"}, true},
        {3, {"map.NET_SPACE_TRAVEL(0,6,true)", "BOARD_DELETE_TOUR_NOTICE(0)"}, true},
        {4, {"map.NET_CHANGE_STRUCT_SHOW(0,6,true)"}, true},
        {9, {"map.NET_BLACKHOLE(0,6,true)", "BOARD_DELETE_BLACKHOLE_NOTICE(0)"}, true},
        {11, {}, false},
        {13, {}, false},
        {15, {}, false},
        {12, {"map.NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0,6,1)"}, true},
        {17, {"map.NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(0,6)", "BOARD_BACKGROUND_DELETE(0,6,true)"}, true},
        {25, {"map.NET_SHADOW_WANT_MOVE(0,6,0)"}, true},
        {26, {"map.NET_REMOTE_TAKE_OVER(0,6,0)"}, true},
        {27, {"map.NET_TRAVEL_MYLAND_MOVE_CHOICE(0,6,0)"}, true},
        {28, {"map.NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(0,6,0)"}, true},
        {29, {"map.NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(0,6,0)"}, true},
        {20, {"BOARD_POP_DEL_NOTICE(0,37)"}, true},
    };
    CObjectBlock* block = makeBlock(6);
    CObjectBlock* other = makeBlock(7);
    for (const Row& row : rows) {
        block->changeState(row.state);
        // The second block is not tapped. It waits in state 15 so that its change to 1 shows that
        // the return to idle covers other blocks as well.
        other->changeState(15);
        // Both recorders are cleared after the state changes, so that the comparison holds just
        // what the tap causes.
        calls().clear();
        net->clearSentMessages();
        block->clickBlock();
        EXPECT_EQ(row.expected, answers()) << row.state;
        EXPECT_EQ(block->getState(), row.idle ? 1 : row.state) << row.state;
        EXPECT_EQ(other->getState(), row.idle ? 1 : 15) << row.state;
        // State 20 sends its message from the block itself. The other rows go through the
        // controller or the board, which record the call here, so nothing may be sent.
        if (row.state == 20) {
            ASSERT_EQ((std::vector<int>{30027}), sentIds());
        } else {
            EXPECT_TRUE(sentIds().empty()) << row.state;
        }
    }
}

TEST_F(BlockTapTest, WithoutAControllerTheRestOfTheAnswerStillRuns) {
    // The member still holds a reference after this, so TearDown can use the controller again.
    // Compared with the row for state 3, just the "map." entry is gone: the notice is still
    // deleted and the block still goes idle.
    tap->removeFromParent();
    CObjectBlock* block = makeBlock(6);
    block->changeState(3);
    calls().clear();
    block->clickBlock();
    EXPECT_EQ((Strings{"BOARD_DELETE_TOUR_NOTICE(0)"}), answers());
    EXPECT_EQ(block->getState(), 1);
}

TEST_F(BlockTapTest, TheTutorialTakesEveryTap) {
    CObjectBlock* block = makeBlock(6);
    block->changeState(2);
    showTutorialOverlay(true);
    calls().clear();
    block->clickBlock();
    // Hidden before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the overlay on for later tests.
    hideTutorialOverlay();
    EXPECT_EQ((Strings{"map.NET_CREATE_OLYMPIC(0,6,true)"}), answers()) << "the runtime's request, not the block's";
    // Outside the tutorial, state 2 would also delete the notice and go idle. Neither happens
    // here, so the block has passed on the tap without running its own answer.
    EXPECT_EQ(block->getState(), 2);
    ASSERT_EQ(testprobe::tutorialRuntimeCalls().blockClicks.size(), 1u);
    // The pair is the block's state and its index, as they were at the tap.
    EXPECT_EQ(testprobe::tutorialRuntimeCalls().blockClicks[0], std::make_pair(2, 6));
}

TEST_F(BlockTapTest, AttackTargetSendsTheClassWideChoice) {
    CObjectBlock* block = makeBlock(6);
    ownBlock(block, 1);
    // Card 11 is given when the choice is offered, not at the tap, and must come back in the
    // message that the tap sends.
    block->BLOCK_SELECT_CHANCECARD_ATTACK(0, board.get(), kMe, 11);
    net->clearSentMessages();
    block->clickBlock();
    ASSERT_EQ((std::vector<int>{13013}), sentIds());
    const std::string body = sentBody(0);
    // The body is packed: a 4-byte user, one byte, then four 4-byte numbers at offsets 5, 9, 13
    // and 17, together 21 bytes. The numbers are not aligned, hence memcpy instead of a pointer
    // cast.
    ASSERT_EQ(body.size(), 21u);
    int32_t user = 0, card = 0, seat = 0, target = 0;
    std::memcpy(&user, body.data(), 4);
    std::memcpy(&card, body.data() + 5, 4);
    std::memcpy(&seat, body.data() + 13, 4);
    std::memcpy(&target, body.data() + 17, 4);
    EXPECT_EQ(user, 77);
    EXPECT_EQ(body[4], 1);
    EXPECT_EQ(card, 11);
    EXPECT_EQ(seat, 1);
    EXPECT_EQ(target, 6);
    // A static member, so the flag stays set for the class after this block has gone back to idle.
    EXPECT_TRUE(CObjectBlock::m_AttackFlag);
    EXPECT_EQ(block->getState(), 1);
}

TEST_F(BlockTapTest, CitySwapOffersOnlyEnemyCitiesWithoutLandmark) {
    CObjectBlock* mine = makeBlock(3);
    CObjectBlock* enemy = makeBlock(5);
    CObjectBlock* landmark = makeBlock(6);
    CObjectBlock* free = makeBlock(7);
    CObjectBlock* enemy2 = makeBlock(9);
    ownBlock(mine, kMe);
    ownBlock(enemy, 0);
    ownBlock(landmark, 1, {PROPERTY_KIND_LAND, PROPERTY_KIND_LANDMARK});
    ownBlock(enemy2, 3);
    // A swap takes two taps. This offers the player's own city first; the tap on it stores its
    // index and then offers the cities to swap with.
    mine->BLOCK_SELECT_CHANCECARD_CHANGECITY(0, board.get(), kMe, 12);
    calls().clear();
    mine->clickBlock();
    EXPECT_EQ(CObjectBlock::m_MyRgnNum, 3);
    EXPECT_EQ(enemy->getState(), 8);
    EXPECT_EQ(enemy2->getState(), 8);
    // An enemy's city with a landmark ends in the same silent state 15 as the unowned block and
    // the player's own city, so a tap on it does nothing.
    EXPECT_EQ(landmark->getState(), 15);
    EXPECT_EQ(free->getState(), 15);
    EXPECT_EQ(mine->getState(), 15);
    // The notice names the attacker's client seat; the advisor then clears its marks.
    EXPECT_EQ((Strings{"BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0,0,1)", "removeEasyRecom()"}),
              answers());

    net->clearSentMessages();
    calls().clear();
    enemy2->clickBlock();
    ASSERT_EQ((std::vector<int>{13013}), sentIds());
    int32_t myBlock = 0;
    // Offset 9 holds the player's own block, remembered from the first tap. With 0 there, the
    // message would name the wrong city.
    std::memcpy(&myBlock, sentBody(0).data() + 9, 4);
    EXPECT_EQ(myBlock, 3);
    EXPECT_EQ((Strings{"BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800)"}), answers());
    // This enemy city was offered but not chosen, and the second tap must withdraw that offer too.
    EXPECT_EQ(enemy->getState(), 1);
}

TEST_F(BlockTapTest, TransferTargetDimsTheOwnersFriendsAndOffersTheOthers) {
    CObjectBlock* block = makeBlock(5);
    ownBlock(block, 0);  // client seat 1
    block->BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, board.get(), kMe, 13);
    calls().clear();
    block->clickBlock();
    EXPECT_EQ(CObjectBlock::m_MyRgnNum, 5);
    // The static keeps the owner's server seat, 0, while the HUDs below are indexed by client
    // seat, where the same player is 1.
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, 0);
    EXPECT_FALSE(board->getHud(1)->getHudTouchEnabled());  // the owner is not his own enemy
    EXPECT_FALSE(board->getHud(1)->getSelectArrowVisible());
    for (int seat : {0, 2, 3}) EXPECT_TRUE(board->getHud(seat)->getSelectArrowVisible()) << seat;
    EXPECT_EQ((Strings{"removeEasyRecom()", "BOARD_READY_TRANSFERCITY(0)",
                       "BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0,0,1)"}),
              answers());
    // The tap just stores the city and marks the seats; no message goes out at this step.
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(BlockTapTest, MustSellToggleSumsTheSelectedBlocks) {
    CObjectBlock* a = makeBlock(3);
    CObjectBlock* b = makeBlock(5);
    ownBlock(a, kMe, {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA});
    ownBlock(b, kMe, {PROPERTY_KIND_LAND});
    a->changeState(14);
    b->changeState(14);
    const long long priceA = a->getBlockRealSellPrice();
    const long long priceB = b->getBlockRealSellPrice();
    // With a price of 0 the three sums could not show whether the first block was added or
    // removed.
    ASSERT_GT(priceA, 0);
    calls().clear();
    a->clickBlock();
    b->clickBlock();
    a->clickBlock();  // the same block twice: deselected again
    // The board gets the running total, not the price of the tapped block. With prices of 100 and
    // 40 the calls would carry 100, 140 and 40.
    EXPECT_EQ((Strings{"BOARD_MUST_SELL_FOR_TOLL_CLICK(0," + std::to_string(priceA) + ")",
                       "BOARD_MUST_SELL_FOR_TOLL_CLICK(0," + std::to_string(priceA + priceB) + ")",
                       "BOARD_MUST_SELL_FOR_TOLL_CLICK(0," + std::to_string(priceB) + ")"}),
              answers());
    EXPECT_FALSE(a->isMustSellSelected());
    EXPECT_TRUE(b->isMustSellSelected());
    // Going idle must clear the selection and its marker, or the block would still count as chosen
    // at the next sale.
    b->BLOCK_IDLE(0, board.get());
    EXPECT_FALSE(b->isMustSellSelected());
    EXPECT_FALSE(b->hasMustSellMarker());
}

TEST_F(BlockTapTest, MagicBuildSendsTheCellsAfterTheTap) {
    CObjectBlock* block = makeBlock(5);
    ownBlock(block, kMe, {PROPERTY_KIND_LAND, PROPERTY_KIND_HOTEL});
    block->changeState(16);
    net->clearSentMessages();
    calls().clear();
    block->clickBlock();
    EXPECT_EQ((Strings{"BOARD_BACKGROUND_DELETE(0,6,true)"}), answers());
    // The background goes at once, but the message is delayed, so nothing may be sent until time
    // has advanced.
    EXPECT_TRUE(sentIds().empty());
    advance(320);
    ASSERT_EQ((std::vector<int>{30024}), sentIds());
    const std::string body = sentBody(0);
    ASSERT_EQ(body.size(), 14u);
    // The last 5 of the 14 bytes are the cells. The length is given explicitly because the second
    // expected text ends in a zero byte, which would otherwise be cut off.
    EXPECT_EQ(std::string(body.data() + 9, 5), std::string("\x01\x01\x01\x01\x01", 5));
    ownBlock(block, kMe, {PROPERTY_KIND_LAND});
    net->clearSentMessages();
    // Called directly with delay 0, the operation sends at once, so no time has to pass. Without
    // the hotel just the last cell changes, from 1 to 0.
    block->BLOCK_MAGIC_BUILD(0, board.get());
    EXPECT_EQ(std::string(sentBody(0).data() + 9, 5), std::string("\x01\x01\x01\x01\x00", 5));
}

}  // namespace
