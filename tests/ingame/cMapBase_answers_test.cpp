// @file Tests of the controller's answers: the requests they send, their delays, the gauge clamp and the tutorial rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "ingame/controller/TelegramIds.h"
#include "support/SentRecord.h"

namespace {

using ingame_test::ControllerFixture;
using ingame_test::Fields;

// One answer and the single message it must send. The name appears in the failure text, since all
// rows share the same checks.
struct AnswerRow {
    const char* name;
    std::function<void(cMapBase*)> answer;
    int id;
    Fields body;
};

// An answer is a NET_ method whose first argument is a delay. With 0 the request leaves inside the
// call, with a longer delay it is posted to the queue, and under the tutorial overlay it is held
// back. The tests watch net for what was sent and queue for what is waiting.
class cMapBaseAnswersTest : public ControllerFixture {};

TEST_F(cMapBaseAnswersTest, EveryAnswerSendsItsRequestAtOnceWithTheOwnNumbers) {
    // The TAKE_OVER row passes no block number, yet its body carries the 14 given here.
    // FORCE_TAKE_OVER sends the block it is handed, 21.
    installBoard(30, {14});
    // The CHANGE_STRUCT row captures this cell by reference, so it must outlive the rows. Its five
    // values follow the flag in the body, one byte each: 1, 0, 0, 1, 0.
    const stSTRUCT_CELL cell{{1, 0, 0, 1, 0}};
    // The gauge is sent as a fraction held between 0.001 and 0.999: 50 becomes 0.5, 0 becomes
    // 0.001, and both 100 and 120 become 0.999. Two ids are shared: 12008 serves SELECET_CARD with
    // the value 0 and DECIDED_PLAY_TURN with the chosen one, and 13005 serves both takeovers. Most
    // bodies open with 77, while the requests 15127 to 15129 and 15139 to 15141 open with 2
    // instead.
    const std::vector<AnswerRow> rows = {
        {"SELECET_CARD", [](cMapBase* m) { m->NET_SELECET_CARD(0, nullptr); }, 12008, Fields().i32(77).i32(0)},
        {"DONE_THROW", [](cMapBase* m) { m->NET_DONE_THROW(0, nullptr, 50, 2); }, 12009,
         Fields().i32(77).f32(0.5f).i32(2)},
        {"DONE_THROW low", [](cMapBase* m) { m->NET_DONE_THROW(0, nullptr, 0, 0); }, 12009,
         Fields().i32(77).f32(0.001f).i32(0)},
        {"DONE_THROW high", [](cMapBase* m) { m->NET_DONE_THROW(0, nullptr, 100, 0); }, 12009,
         Fields().i32(77).f32(0.999f).i32(0)},
        {"DONE_THROW_BOMB", [](cMapBase* m) { m->NET_DONE_THROW_BOMB(0, nullptr, 120, 1); }, 30029,
         Fields().i32(77).f32(0.999f).i32(1)},
        {"ASK_OUTROOM", [](cMapBase* m) { m->NET_ASK_OUTROOM(0, nullptr); }, 9007,
         Fields().i32(300).i32(77).i64(9001).i32(0)},
        {"DONE_MOVE_PLAYER", [](cMapBase* m) { m->NET_DONE_MOVE_PLAYER(0, nullptr); }, 12011, Fields().i32(77)},
        {"DONE_THROW_DICE_EFFECT", [](cMapBase* m) { m->NET_DONE_THROW_DICE_EFFECT(0, nullptr); }, 12010,
         Fields().i32(77)},
        {"CHANGE_STRUCT", [&](cMapBase* m) { m->NET_CHANGE_STRUCT(0, nullptr, 6, true, cell); }, 12013,
         Fields().i32(77).i32(6).u8(1).u8(1).u8(0).u8(0).u8(1).u8(0)},
        {"ISLAND_CHARGE_PAY", [](cMapBase* m) { m->NET_ISLAND_CHARGE_PAY(0, nullptr, 2); }, 13001,
         Fields().i32(77).i32(2)},
        {"CHANCE_CARD_CHECK", [](cMapBase* m) { m->NET_CHANCE_CARD_CHECK(0, nullptr, false, true); }, 13006,
         Fields().i32(77).u8(0).u8(1)},
        {"CREATE_OLYMPIC", [](cMapBase* m) { m->NET_CREATE_OLYMPIC(0, nullptr, 9, true); }, 13009,
         Fields().i32(77).i32(9).u8(1)},
        {"SPACE_TRAVEL", [](cMapBase* m) { m->NET_SPACE_TRAVEL(0, nullptr, 16, false); }, 13002,
         Fields().i32(77).i32(16).u8(0)},
        {"BLACKHOLE", [](cMapBase* m) { m->NET_BLACKHOLE(0, nullptr, 3, true); }, 13019, Fields().i32(77).i32(3).u8(1)},
        {"CHANGE_STRUCT_SHOW", [](cMapBase* m) { m->NET_CHANGE_STRUCT_SHOW(0, nullptr, 6, true); }, 12012,
         Fields().i32(77).i32(6).u8(1)},
        {"TAX_CHECK", [](cMapBase* m) { m->NET_TAX_CHECK(0, nullptr); }, 13007, Fields().i32(77)},
        {"TAKE_OVER", [](cMapBase* m) { m->NET_TAKE_OVER(0, nullptr, true); }, 13005,
         Fields().i32(77).i32(14).u8(1)},
        {"FORCE_TAKE_OVER", [](cMapBase* m) { m->NET_FORCE_TAKE_OVER(0, nullptr, false, 21); }, 13005,
         Fields().i32(77).i32(21).u8(0)},
        {"ADD_LOAN", [](cMapBase* m) { m->NET_ADD_LOAN(0, nullptr); }, 13004, Fields().i32(77).u8(1)},
        {"BANKRUPTCY", [](cMapBase* m) { m->NET_BANKRUPTCY(0, nullptr); }, 13008, Fields().i32(77).u8(1)},
        {"DECIDED_PLAY_TURN", [](cMapBase* m) { m->NET_DECIDED_PLAY_TURN(0, nullptr, 3); }, 12008,
         Fields().i32(77).i32(3)},
        {"KEEP_CHANCE_CARD_USE", [](cMapBase* m) { m->NET_KEEP_CHANCE_CARD_USE(0, nullptr, 11, true); }, 13012,
         Fields().i32(77).i32(11).u8(1)},
        {"AUTOPLAY", [](cMapBase* m) { m->NET_AUTOPLAY(0, nullptr, 2); }, 13011, Fields().i32(77).u8(2)},
        {"BOKBULBOK_CARD_OK", [](cMapBase* m) { m->NET_BOKBULBOK_CARD_OK(0, nullptr); }, 13017, Fields().i32(77)},
        {"BOKBULBOK_TARGET_MAKE_OK", [](cMapBase* m) { m->NET_BOKBULBOK_TARGET_MAKE_OK(0, nullptr); }, 13018,
         Fields().i32(77)},
        {"DONE_MOVE_PLAYER_GATE", [](cMapBase* m) { m->NET_DONE_MOVE_PLAYER_GATE(0, nullptr); }, 15061,
         Fields().i32(77)},
        {"STORY_EFFECT_SKIP", [](cMapBase* m) { m->NET_STORY_EFFECT_SKIP(0, nullptr, 5, true, false); }, 30023,
         Fields().i32(5).u8(1).u8(0)},
        {"SPECIAL_STAGE_EFFECT_DONE", [](cMapBase* m) { m->NET_SPECIAL_STAGE_EFFECT_DONE(0, nullptr, 4); }, 30028,
         Fields().i32(4)},
        {"SPECIAL_STAGE_FORCETAKEOVER_SELECT",
         [](cMapBase* m) { m->NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(0, nullptr, -1); }, 30025,
         Fields().i32(77).i32(-1)},
        {"MOVE_SPECIAL_RGN_CHOICE_DONE", [](cMapBase* m) { m->NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0, nullptr, 8, 1); },
         15127, Fields().i32(2).i32(8).i32(1)},
        {"SHADOW_WANT_MOVE", [](cMapBase* m) { m->NET_SHADOW_WANT_MOVE(0, nullptr, 8, 0); }, 15128,
         Fields().i32(2).i32(8).i32(0)},
        {"REMOTE_TAKE_OVER", [](cMapBase* m) { m->NET_REMOTE_TAKE_OVER(0, nullptr, 8, 1); }, 15129,
         Fields().i32(2).i32(8).i32(1)},
        {"TRAVEL_MYLAND_MOVE_CHOICE", [](cMapBase* m) { m->NET_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, 3, 0); },
         15139, Fields().i32(2).i32(3).i32(0)},
        {"TRAVEL_MYLAND_LINE_MOVE_CHOICE",
         [](cMapBase* m) { m->NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(0, nullptr, 3, 1); }, 15140,
         Fields().i32(2).i32(3).i32(1)},
        {"TRAVEL_SPECIAL_RGN_MOVE_CHOICE",
         [](cMapBase* m) { m->NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(0, nullptr, 30, 0); }, 15141,
         Fields().i32(2).i32(30).i32(0)},
    };
    for (const AnswerRow& row : rows) {
        // Without this, the list would still hold the earlier rows' messages and index 0 would be
        // the first row's.
        net->clearSentMessages();
        row.answer(controller.get());
        // A fatal check, because the body at index 0 can be read only if a message was sent.
        ASSERT_EQ((std::vector<int>{row.id}), sentIds()) << row.name;
        EXPECT_EQ(row.body.str(), sentBody(0)) << row.name;
    }
    // Checked once after the loop: a row that had also posted a telegram would leave it waiting
    // here.
    EXPECT_EQ(0, queue->getPendingCount()) << "nothing was posted";
}

TEST_F(cMapBaseAnswersTest, TheStageModeAnswerIsFollowedAtOnceByTheEffectSkip) {
    controller->NET_SPECIAL_STAGE_APPLY_MODE(0, nullptr, true);
    // The order matters as well as the ids: the mode answer goes first and the skip second.
    ASSERT_EQ((std::vector<int>{30031, 30023}), sentIds());
    EXPECT_EQ(Fields().i32(0).u8(1).str(), sentBody(0));
    // The skip has the layout of STORY_EFFECT_SKIP, a number and two flags; here the number is 64
    // and both flags are off.
    EXPECT_EQ(Fields().i32(64).u8(0).u8(0).str(), sentBody(1));
}

TEST_F(cMapBaseAnswersTest, ADelayedAnswerLeavesWhenItsTelegramArrives) {
    // Gauge and value have to survive the wait in the telegram: 40 and 3 go in now and leave later
    // as 0.4 and 3.
    controller->NET_DONE_THROW(800, board.get(), 40, 3);
    EXPECT_TRUE(net->getSentMessages().empty());
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::NET_DONE_THROW, nullptr, controller.get()));
    // At 780 the delay of 800 has not run out. The next 40 bring the clock to 820, past it.
    advance(780);
    EXPECT_TRUE(net->getSentMessages().empty());
    advance(40);
    ASSERT_EQ((std::vector<int>{12009}), sentIds());
    EXPECT_EQ(Fields().i32(77).f32(0.4f).i32(3).str(), sentBody(0));

    net->clearSentMessages();
    // A gauge of 0 is raised to 0.001 on the delayed path too, as it is for an immediate throw.
    controller->NET_DONE_THROW_BOMB(200, nullptr, 0, 7);
    advance(240);
    ASSERT_EQ((std::vector<int>{30029}), sentIds()) << "the bomb throw, with the same gauge and value";
    EXPECT_EQ(Fields().i32(77).f32(0.001f).i32(7).str(), sentBody(0));
}

TEST_F(cMapBaseAnswersTest, AutoPlaySendsNothingForTheLevelAlreadyInThePlayState) {
    // The level is compared with the one in the player's play state, so 2 is dropped as no change,
    // while 0 differs and is sent.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 2;
    controller->NET_AUTOPLAY(0, nullptr, 2);
    EXPECT_TRUE(net->getSentMessages().empty());
    controller->NET_AUTOPLAY(0, nullptr, 0);
    EXPECT_EQ((std::vector<int>{13011}), sentIds());
}

TEST_F(cMapBaseAnswersTest, UnderTheTutorialOverlayAnAnswerWaitsAndLeavesOnTheFirstTickAfterIt) {
    // From here both answers are called with delay 0, and still neither may leave until the
    // overlay is hidden.
    showTutorialOverlay(false);
    const stSTRUCT_CELL cell{{1, 1, 0, 0, 0}};
    controller->NET_CHANGE_STRUCT(0, nullptr, 5, true, cell);
    // The cell reaches the runtime inside the call, before the request is sent, so the tutorial
    // can react while the answer is held.
    EXPECT_EQ(1, runtime->getChangeStructCell().cCell[1]) << "the tutorial learns the chosen cell";
    controller->NET_DONE_MOVE_PLAYER(0, nullptr);
    EXPECT_TRUE(net->getSentMessages().empty());
    advance(200);
    EXPECT_TRUE(net->getSentMessages().empty()) << "posted again on every tick";
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::NET_DONE_MOVE_PLAYER, nullptr, controller.get()));
    hideTutorialOverlay();
    // One short step is enough for both, and they leave in the order in which they were given:
    // 12013, then 12011.
    advance(20);
    EXPECT_EQ((std::vector<int>{12013, 12011}), sentIds());
    advance(100);
    // The reposting must stop once an answer is sent; a telegram still going round would raise the
    // count above 2.
    EXPECT_EQ(2u, net->getSentMessages().size()) << "sent once";
}

TEST_F(cMapBaseAnswersTest, TheAttackAnswerDoesNothingAndTheSoundWaitsForTheOverlay) {
    controller->NET_CS_ATTACK(0, nullptr);
    // Even with a delay nothing is posted, so the queue stays empty and not just the message list.
    controller->NET_CS_ATTACK(300, nullptr);
    EXPECT_TRUE(net->getSentMessages().empty());
    EXPECT_EQ(0, queue->getPendingCount());
    showTutorialOverlay(true);
    // The delay is 0, so a sound found in the queue is there because of the overlay.
    controller->INGAME_PLAY_SOUND(0, nullptr, 21);
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::INGAME_PLAY_SOUND, nullptr, controller.get()));
    controller->INGAME_STORYMODE_DIALOGBOX(0, nullptr, 4);
    EXPECT_FALSE(queue->IsValidMessage(TELEGRAM::INGAME_STORYMODE_DIALOGBOX, nullptr, controller.get()))
        << "story presentation is not held back";
    // A real delay still posts the dialog box: the overlay is ignored, the waiting time is not.
    controller->INGAME_STORYMODE_DIALOGBOX(300, nullptr, 4);
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::INGAME_STORYMODE_DIALOGBOX, nullptr, controller.get()));
}

}  // namespace
