// @file The rule-change board's controller: its answers at once and through telegrams, the choice it remembers
// and the turn reset of its state.
#include "ingame/controller/cKitbrookMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControllerFixture.h"
#include "ingame/controller/TelegramIds.h"

using namespace ingame_test;

namespace {

class KitbrookMapTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The RefPtr keeps the board alive between calls, since it is not added to any parent
        // node.
        board = cKitbrookMap::node();
        ASSERT_TRUE(board);
    }
    void TearDown() override {
        // Released before the base TearDown, while what the base fixture set up still exists.
        board.reset();
        ControllerFixture::TearDown();
    }
    gfx::RefPtr<cKitbrookMap> board;
};

}  // namespace

TEST_F(KitbrookMapTest, AnswersSendAtOnceAndTheChoiceIsRemembered) {
    // The first argument is the delay in milliseconds; with 0 the message goes out within the
    // call. The numbers after the pointer form the body in the order given.
    board->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, 2, 2);
    board->NET_KITBROOK_SELECT_BLOCK(0, nullptr, 2, 7, 9);
    board->NET_KITBROOK_LAND_UP_DOWN_EFFECT(0, nullptr);
    ASSERT_EQ(std::vector<int>({15124, 15125, 15126}), sentIds());
    EXPECT_EQ(Fields().i32(2).i32(2).str(), sentBody(0));
    EXPECT_EQ(Fields().i32(2).i32(7).i32(9).str(), sentBody(1));
    EXPECT_EQ(Fields().i32(2).str(), sentBody(2));
    EXPECT_EQ(2, board->getPendingChoice());
}

TEST_F(KitbrookMapTest, DelayedAnswersLeaveWhenTheirTelegramIsDueWithTheirValues) {
    board->NET_KITBROOK_CHOICE_SPECIAL_TYPE(300, nullptr, 2, 1);
    board->NET_KITBROOK_SELECT_BLOCK(300, nullptr, 2, 5, 6);
    board->NET_KITBROOK_LAND_UP_DOWN_EFFECT(300, nullptr);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(0, board->getPendingChoice()) << "remembered when it is sent";
    // 20 ms past the shared delay of 300. Three telegrams due at the same moment must still leave
    // in the order of the calls.
    advance(320);
    ASSERT_EQ(std::vector<int>({15124, 15125, 15126}), sentIds());
    EXPECT_EQ(Fields().i32(2).i32(1).str(), sentBody(0));
    EXPECT_EQ(Fields().i32(2).i32(5).i32(6).str(), sentBody(1));
    EXPECT_EQ(1, board->getPendingChoice());
}

TEST_F(KitbrookMapTest, TurnResetClearsTheKeptValuesAndTheChoiceButNotTheRules) {
    // Every value is first set to something other than what the reset leaves, so a field that the
    // reset skipped would show.
    board->setKeepValues(16, 3, 4);
    board->setPendingChoice(2);
    board->setRuleFlag(0, true);
    board->setRuleFlag(1, true);
    board->setSpecialBuildBlock(5);
    board->ResetTurnProcess();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, board->getKeepValue(i)) << i;
    EXPECT_EQ(0, board->getPendingChoice());
    // -1 means that no block is set, as 0 could be a block number.
    EXPECT_EQ(-1, board->getSpecialBuildBlock());
    EXPECT_TRUE(board->getRuleFlag(0));
    EXPECT_TRUE(board->getRuleFlag(1));
    // A result of 0 tells the caller that the telegram was not handled.
    EXPECT_EQ(0, board->OnMessage(nullptr, TELEGRAM::NET_ATTACK_BOSS_EFFECT, nullptr)) << "not this board's telegram";
}
