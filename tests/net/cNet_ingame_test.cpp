// @file Golden bytes of the in-game answer builders and their logged-in guards.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "WireBytes.h"
#include "core/cGlobal.h"
#include "host/engine/EngineTestHooks.h"
#include "net/cNet.h"

namespace {

using Body = nettest::Fields;

struct BuilderRow {
    const char* name;
    int16_t id;
    std::function<void(cNet*)> send;
    Body body;
};

class InGameBuildersTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cGlobal>::sharedClass()->setIsLogin(true);
        net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
    }
    void TearDown() override {
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        gfx::test::resetEngine();
    }
    cNet* net = nullptr;
};

TEST_F(InGameBuildersTest, EveryBuilderWritesItsPackedRecordInArgumentOrder) {
    const stSTRUCT_CELL cell{{1, 1, 0, 1, 0}};
    const std::vector<BuilderRow> rows = {
        {"DECIDED_PLAY_TURN", 12008, [](cNet* n) { n->SendCS_DECIDED_PLAY_TURN(77, 2); }, Body().i32(77).i32(2)},
        {"DONE_THROW_DICE", 12009, [](cNet* n) { n->SendCS_DONE_THROW_DICE(77, 0.5f, 3); },
         Body().i32(77).f32(0.5f).i32(3)},
        {"DONE_THROW_DICE_EFFECT", 12010, [](cNet* n) { n->SendCS_DONE_THROW_DICE_EFFECT(77); }, Body().i32(77)},
        {"DONE_MOVE_PLAYER", 12011, [](cNet* n) { n->SendCS_DONE_MOVE_PLAYER(77); }, Body().i32(77)},
        {"CHANGE_STRUCT_SHOW", 12012, [](cNet* n) { n->SendCS_CHANGE_STRUCT_SHOW(77, 9, true); },
         Body().i32(77).i32(9).u8(1)},
        {"CHANGE_STRUCT", 12013, [&](cNet* n) { n->SendCS_CHANGE_STRUCT(77, 9, true, cell); },
         Body().i32(77).i32(9).u8(1).u8(1).u8(1).u8(0).u8(1).u8(0)},
        {"ISLAND_CHARGE_PAY", 13001, [](cNet* n) { n->SendCS_ISLAND_CHARGE_PAY(77, 2); }, Body().i32(77).i32(2)},
        {"SPACE_TRAVEL", 13002, [](cNet* n) { n->SendCS_SPACE_TRAVEL(77, 12, false); }, Body().i32(77).i32(12).u8(0)},
        {"ADD_LOAN", 13004, [](cNet* n) { n->SendCS_ADD_LOAN(77); }, Body().i32(77).u8(1)},
        {"TAKE_OVER", 13005, [](cNet* n) { n->SendCS_TAKE_OVER(77, 14, true); }, Body().i32(77).i32(14).u8(1)},
        {"CHANCE_CARD_CHECK", 13006, [](cNet* n) { n->SendCS_CHANCE_CARD_CHECK(77, true, false); },
         Body().i32(77).u8(1).u8(0)},
        {"TAX_CHECKED", 13007, [](cNet* n) { n->SendCS_TAX_CHECKED(77); }, Body().i32(77)},
        {"BANKRUPTCY", 13008, [](cNet* n) { n->SendCS_BANKRUPTCY(77, true); }, Body().i32(77).u8(1)},
        {"CREATE_OLYMPIC", 13009, [](cNet* n) { n->SendCS_CREATE_OLYMPIC(77, 0, false); }, Body().i32(77).i32(0).u8(0)},
        {"AUTOPLAY", 13011, [](cNet* n) { n->SendCS_AUTOPLAY(77, 2); }, Body().i32(77).u8(2)},
        {"KEEP_CHANCE_CARD_USE", 13012, [](cNet* n) { n->SendCS_KEEP_CHANCE_CARD_USE(77, 5, true); },
         Body().i32(77).i32(5).u8(1)},
        {"BOKBULBOK_CARD_OK", 13017, [](cNet* n) { n->SendCS_BOKBULBOK_CARD_OK(77); }, Body().i32(77)},
        {"BOKBULBOK_TARGET_MAKE_OK", 13018, [](cNet* n) { n->SendCS_BOKBULBOK_TARGET_MAKE_OK(77); }, Body().i32(77)},
        {"BLACKHOLE_CHOOSE", 13019, [](cNet* n) { n->SendCS_BLACKHOLE_CHOOSE(77, 21, true); },
         Body().i32(77).i32(21).u8(1)},
        {"THEMEPARK_GATE_SELECT", 14000, [](cNet* n) { n->SendCS_THEMEPARK_GATE_SELECT(77, 6); }, Body().i32(77).i32(6)},
        {"ATTACK_BOSS", 15029, [](cNet* n) { n->SendCS_ATTACK_BOSS(2, 0.25f, 1); }, Body().i32(2).f32(0.25f).i32(1)},
        {"ATTACK_BOSS_EFFECT", 15030, [](cNet* n) { n->SendCS_ATTACK_BOSS_EFFECT(2); }, Body().i32(2)},
        {"NET_BOSS_REGEN_EFFECT", 15033, [](cNet* n) { n->SendCS_NET_BOSS_REGEN_EFFECT(2); }, Body().i32(2)},
        {"DONE_MOVE_PLAYER_GATE", 15061, [](cNet* n) { n->SendCS_DONE_MOVE_PLAYER_GATE(77); }, Body().i32(77)},
        {"LAND_UP_OR_BUILD_UP_CHOICE", 15124, [](cNet* n) { n->SendCS_LAND_UP_OR_BUILD_UP_CHOICE(2, 1); },
         Body().i32(2).i32(1)},
        {"RGN_POS_CHOICE", 15125, [](cNet* n) { n->SendCS_RGN_POS_CHOICE(2, 17, 4); }, Body().i32(2).i32(17).i32(4)},
        {"LAND_UP_DOWN_EFFECT", 15126, [](cNet* n) { n->SendCS_LAND_UP_DOWN_EFFECT(2); }, Body().i32(2)},
        {"MOVE_SPECIAL_RGN_CHOICE_DONE", 15127, [](cNet* n) { n->SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(2, 8, 1); },
         Body().i32(2).i32(8).i32(1)},
        {"SHADOW_WANT_MOVE", 15128, [](cNet* n) { n->SendCS_SHADOW_WANT_MOVE(2, 8, 0); }, Body().i32(2).i32(8).i32(0)},
        {"REMOTE_TAKE_OVER", 15129, [](cNet* n) { n->SendCS_REMOTE_TAKE_OVER(2, 8, 1); }, Body().i32(2).i32(8).i32(1)},
        {"TRAVEL_MYLAND_MOVE_CHOICE", 15139, [](cNet* n) { n->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(2, 3, 0); },
         Body().i32(2).i32(3).i32(0)},
        {"TRAVEL_MYLAND_LINE_MOVE_CHOICE", 15140, [](cNet* n) { n->SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(2, 3, 1); },
         Body().i32(2).i32(3).i32(1)},
        {"TRAVEL_SPECIAL_RGN_MOVE_CHOICE", 15141, [](cNet* n) { n->SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(2, 30, 0); },
         Body().i32(2).i32(30).i32(0)},
        {"STORY_RESULT_EFFECT_SKIP", 30023, [](cNet* n) { n->SendCS_STORY_RESULT_EFFECT_SKIP(0, true, true); },
         Body().i32(0).u8(1).u8(1)},
        {"STORY_FORCETAKEOVER_SELECT", 30025, [](cNet* n) { n->SendCS_STORY_FORCETAKEOVER_SELECT(77, -1); },
         Body().i32(77).i32(-1)},
        {"STORY_SPECIAL_STAGE_EFFECT_DONE", 30028, [](cNet* n) { n->SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(5); },
         Body().i32(5)},
        {"STORY_THROW_BOMB", 30029, [](cNet* n) { n->SendCS_STORY_THROW_BOMB(77, 0.999f, 0); },
         Body().i32(77).f32(0.999f).i32(0)},
        {"STORY_APPLY_MODE", 30031, [](cNet* n) { n->SendCS_STORY_APPLY_MODE(true); }, Body().i32(0).u8(1)},
        {"ASK_OUTROOM", 9007, [](cNet* n) { n->SendCS_ASK_OUTROOM(300, 77, 0x0102030405060708LL, 1); },
         Body().i32(300).i32(77).i64(0x0102030405060708LL).i32(1)},
    };
    for (const BuilderRow& row : rows) {
        net->clearSentMessages();
        row.send(net);
        ASSERT_EQ(1u, net->getSentMessages().size()) << row.name;
        const cNet::SentMessage& sent = net->getSentMessages()[0];
        EXPECT_EQ(row.id, sent.id) << row.name;
        EXPECT_FALSE(sent.master) << row.name;
        EXPECT_EQ(nettest::Plain(row.id, row.body.bytes()), sent.bytes) << row.name;
    }
}

TEST_F(InGameBuildersTest, AutoPlayAndLeavingTheRoomSendNothingWhileLoggedOut) {
    cSingleton<cGlobal>::sharedClass()->setIsLogin(false);
    net->SendCS_AUTOPLAY(77, 1);
    net->SendCS_ASK_OUTROOM(300, 77, 5, 0);
    EXPECT_TRUE(net->getSentMessages().empty());
    net->SendCS_TAKE_OVER(77, 1, true);
    EXPECT_EQ(1u, net->getSentMessages().size()) << "the other answers have no guard";
}

}  // namespace
