// @file Golden bytes of the in-game answer builders and their guards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "core/cGlobal.h"
#include "net/cNet.h"
#include "rules/GamePacketRecords.h"
#include "support/SentRecord.h"

namespace {

using buildertest::Body;
using buildertest::BuilderRow;

// Checks the answers a player sends during a game: each builder is called once or more with fixed
// values, and the recorded bytes are compared with a body written by hand. The second test covers
// the calls that must refuse. No state is added to the common fixture, so the login flag and the
// seat number come from there.
class InGameBuildersTest : public buildertest::BuilderFixture {};

// Records are packed: fields follow each other without padding, in the order of the arguments
// unless a row shows otherwise. A bool takes one byte, so ATTACK has 4 + 1 + 4 * 4 = 21 bytes and
// the ints behind the bool sit at odd offsets.
TEST_F(InGameBuildersTest, EveryBuilderWritesItsPackedRecordInArgumentOrder) {
    // The five flags read differently from front and back, so a reversed copy would fail.
    // CHANGE_STRUCT and the STORY_MAGICBUILD rows share this cell.
    const stSTRUCT_CELL cell{{1, 1, 0, 1, 0}};
    // Marks the first and the last of the 40 flags, so a builder that skips the first or stops
    // before the last is noticed.
    bool sale[40] = {};
    sale[0] = true;
    sale[39] = true;
    // The first byte of 1 is the bool argument and the second is sale[0]. The loop adds the 38
    // zeros between, and the last byte is sale[39], which makes 4 + 1 + 40 = 45 bytes.
    Body saleBody = Body().i32(77).u8(1).u8(1);
    for (int i = 1; i < 39; ++i) saleBody.u8(0);
    saleBody.u8(1);
    // Most arguments within a row differ, so swapped fields show up. Several bodies hold values
    // the caller does not pass: ADD_LOAN ends in a 1, STORY_APPLY_MODE starts with an int of 0,
    // STORY_EXCHANGECITY_SELECT has a 0 behind its bool, and STORY_CHARGECNT starts with the seat,
    // 2. STORY_MAGICBUILD adds a byte derived from the region, 1 for region 5 but 0 for regions 0
    // and -1. AUTOPLAY sends its second number as a single byte.
    const std::vector<BuilderRow> rows = {
        {"DECIDED_PLAY_TURN", 12008, [](cNet* n) { return n->SendCS_DECIDED_PLAY_TURN(77, 2); }, Body().i32(77).i32(2)},
        {"DONE_THROW_DICE", 12009, [](cNet* n) { return n->SendCS_DONE_THROW_DICE(77, 0.5f, 3); },
         Body().i32(77).f32(0.5f).i32(3)},
        {"DONE_THROW_DICE_EFFECT", 12010, [](cNet* n) { return n->SendCS_DONE_THROW_DICE_EFFECT(77); }, Body().i32(77)},
        {"DONE_MOVE_PLAYER", 12011, [](cNet* n) { return n->SendCS_DONE_MOVE_PLAYER(77); }, Body().i32(77)},
        {"CHANGE_STRUCT_SHOW", 12012, [](cNet* n) { return n->SendCS_CHANGE_STRUCT_SHOW(77, 9, true); },
         Body().i32(77).i32(9).u8(1)},
        {"CHANGE_STRUCT", 12013, [&](cNet* n) { return n->SendCS_CHANGE_STRUCT(77, 9, true, cell); },
         Body().i32(77).i32(9).u8(1).u8(1).u8(1).u8(0).u8(1).u8(0)},
        {"ISLAND_CHARGE_PAY", 13001, [](cNet* n) { return n->SendCS_ISLAND_CHARGE_PAY(77, 2); }, Body().i32(77).i32(2)},
        {"SPACE_TRAVEL", 13002, [](cNet* n) { return n->SendCS_SPACE_TRAVEL(77, 12, false); },
         Body().i32(77).i32(12).u8(0)},
        {"ADD_LOAN", 13004, [](cNet* n) { return n->SendCS_ADD_LOAN(77); }, Body().i32(77).u8(1)},
        {"TAKE_OVER", 13005, [](cNet* n) { return n->SendCS_TAKE_OVER(77, 14, true); }, Body().i32(77).i32(14).u8(1)},
        {"CHANCE_CARD_CHECK", 13006, [](cNet* n) { return n->SendCS_CHANCE_CARD_CHECK(77, true, false); },
         Body().i32(77).u8(1).u8(0)},
        {"TAX_CHECKED", 13007, [](cNet* n) { return n->SendCS_TAX_CHECKED(77); }, Body().i32(77)},
        {"BANKRUPTCY", 13008, [](cNet* n) { return n->SendCS_BANKRUPTCY(77, true); }, Body().i32(77).u8(1)},
        {"CREATE_OLYMPIC", 13009, [](cNet* n) { return n->SendCS_CREATE_OLYMPIC(77, 0, false); },
         Body().i32(77).i32(0).u8(0)},
        {"AUTOPLAY", 13011, [](cNet* n) { return n->SendCS_AUTOPLAY(77, 2); }, Body().i32(77).u8(2)},
        {"KEEP_CHANCE_CARD_USE", 13012, [](cNet* n) { return n->SendCS_KEEP_CHANCE_CARD_USE(77, 5, true); },
         Body().i32(77).i32(5).u8(1)},
        {"BOKBULBOK_CARD_OK", 13017, [](cNet* n) { return n->SendCS_BOKBULBOK_CARD_OK(77); }, Body().i32(77)},
        {"BOKBULBOK_TARGET_MAKE_OK", 13018, [](cNet* n) { return n->SendCS_BOKBULBOK_TARGET_MAKE_OK(77); },
         Body().i32(77)},
        {"BLACKHOLE_CHOOSE", 13019, [](cNet* n) { return n->SendCS_BLACKHOLE_CHOOSE(77, 21, true); },
         Body().i32(77).i32(21).u8(1)},
        {"THEMEPARK_GATE_SELECT", 14000, [](cNet* n) { return n->SendCS_THEMEPARK_GATE_SELECT(77, 6); },
         Body().i32(77).i32(6)},
        {"ATTACK_BOSS", 15029, [](cNet* n) { return n->SendCS_ATTACK_BOSS(2, 0.25f, 1); },
         Body().i32(2).f32(0.25f).i32(1)},
        {"ATTACK_BOSS_EFFECT", 15030, [](cNet* n) { return n->SendCS_ATTACK_BOSS_EFFECT(2); }, Body().i32(2)},
        {"NET_BOSS_REGEN_EFFECT", 15033, [](cNet* n) { return n->SendCS_NET_BOSS_REGEN_EFFECT(2); }, Body().i32(2)},
        {"DONE_MOVE_PLAYER_GATE", 15061, [](cNet* n) { return n->SendCS_DONE_MOVE_PLAYER_GATE(77); }, Body().i32(77)},
        {"LAND_UP_OR_BUILD_UP_CHOICE", 15124, [](cNet* n) { return n->SendCS_LAND_UP_OR_BUILD_UP_CHOICE(2, 1); },
         Body().i32(2).i32(1)},
        {"RGN_POS_CHOICE", 15125, [](cNet* n) { return n->SendCS_RGN_POS_CHOICE(2, 17, 4); },
         Body().i32(2).i32(17).i32(4)},
        {"LAND_UP_DOWN_EFFECT", 15126, [](cNet* n) { return n->SendCS_LAND_UP_DOWN_EFFECT(2); }, Body().i32(2)},
        {"MOVE_SPECIAL_RGN_CHOICE_DONE", 15127, [](cNet* n) { return n->SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(2, 8, 1); },
         Body().i32(2).i32(8).i32(1)},
        {"SHADOW_WANT_MOVE", 15128, [](cNet* n) { return n->SendCS_SHADOW_WANT_MOVE(2, 8, 0); },
         Body().i32(2).i32(8).i32(0)},
        {"REMOTE_TAKE_OVER", 15129, [](cNet* n) { return n->SendCS_REMOTE_TAKE_OVER(2, 8, 1); },
         Body().i32(2).i32(8).i32(1)},
        {"TRAVEL_MYLAND_MOVE_CHOICE", 15139, [](cNet* n) { return n->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(2, 3, 0); },
         Body().i32(2).i32(3).i32(0)},
        {"TRAVEL_MYLAND_LINE_MOVE_CHOICE", 15140,
         [](cNet* n) { return n->SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(2, 3, 1); }, Body().i32(2).i32(3).i32(1)},
        {"TRAVEL_SPECIAL_RGN_MOVE_CHOICE", 15141,
         [](cNet* n) { return n->SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(2, 30, 0); }, Body().i32(2).i32(30).i32(0)},
        {"STORY_RESULT_EFFECT_SKIP", 30023, [](cNet* n) { return n->SendCS_STORY_RESULT_EFFECT_SKIP(0, true, true); },
         Body().i32(0).u8(1).u8(1)},
        {"STORY_FORCETAKEOVER_SELECT", 30025, [](cNet* n) { return n->SendCS_STORY_FORCETAKEOVER_SELECT(77, -1); },
         Body().i32(77).i32(-1)},
        {"STORY_SPECIAL_STAGE_EFFECT_DONE", 30028, [](cNet* n) { return n->SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(5); },
         Body().i32(5)},
        {"STORY_THROW_BOMB", 30029, [](cNet* n) { return n->SendCS_STORY_THROW_BOMB(77, 0.999f, 0); },
         Body().i32(77).f32(0.999f).i32(0)},
        {"STORY_APPLY_MODE", 30031, [](cNet* n) { return n->SendCS_STORY_APPLY_MODE(true); }, Body().i32(0).u8(1)},
        {"USE_DICE_FUNC", 13014, [](cNet* n) { return n->SendCS_USE_DICE_FUNC(77, 2); }, Body().i32(77).i32(2)},
        {"INGAME_REFRESH", 13020, [](cNet* n) { return n->SendCS_INGAME_REFRESH(); }, Body()},
        {"ASK_PING_CHECK", 15021,
         [](cNet* n) {
             // Of the four values in the turn record the ping answer carries just the second, 12,
             // so the body is 4 bytes long. The values differ from each other, so picking the
             // wrong field would fail. The record lives inside the lambda, which means the builder
             // has to take the number out before it returns.
             const SScTurnChanged changed{3, 12, 400, 1};
             return n->SendCS_ASK_PING_CHECK(&changed);
         },
         Body().i32(12)},
        {"PASS", 13000, [](cNet* n) { return n->SendCS_PASS(77, true); }, Body().i32(77).u8(1)},
        {"SELL_FOR_TOLL", 13003, [&](cNet* n) { return n->SendCS_SELL_FOR_TOLL(77, true, sale); }, saleBody},
        {"ATTACK (unaligned 21 bytes)", 13013,
         [](cNet* n) { return n->SendCS_ATTACK(77, true, 12, 0x01020304, 3, -2); },
         Body().i32(77).u8(1).i32(12).i32(0x01020304).i32(3).i32(-2)},
        {"BETTING_SELECT", 15069, [](cNet* n) { return n->SendCS_BETTING_SELECT(2, 3); }, Body().i32(2).i32(3)},
        {"BETTING_MACAU", 13015, [](cNet* n) { return n->SendCS_BETTING_MACAU(77, 1, 2, true); },
         Body().i32(77).i32(1).i32(2).u8(1)},
        {"BETTING_KANGWON", 13016, [](cNet* n) { return n->SendCS_BETTING_KANGWON(77, 4, 5, false); },
         Body().i32(77).i32(4).i32(5).u8(0)},
        {"BETTING_PINBALL_EFFECT", 15032, [](cNet* n) { return n->SendCS_BETTING_PINBALL_EFFECT(2); }, Body().i32(2)},
        {"WARNING_TURN_FINISH_GAME", 15072, [](cNet* n) { return n->SendCS_WARNING_TURN_FINISH_GAME(1); },
         Body().i32(1)},
        {"WARNING_TURN_LAST_TURN", 15073, [](cNet* n) { return n->SendCS_WARNING_TURN_LAST_TURN(1); }, Body().i32(1)},
        {"WARNING_TURN_THEMEPARK_BLIZZARD", 15074, [](cNet* n) { return n->SendCS_WARNING_TURN_THEMEPARK_BLIZZARD(3); },
         Body().i32(3)},
        {"STORY_MAGICBUILD region 5", 30024, [&](cNet* n) { return n->SendCS_STORY_MAGICBUILD(77, 5, cell); },
         Body().i32(77).i32(5).u8(1).u8(1).u8(1).u8(0).u8(1).u8(0)},
        {"STORY_MAGICBUILD region 0", 30024, [&](cNet* n) { return n->SendCS_STORY_MAGICBUILD(77, 0, cell); },
         Body().i32(77).i32(0).u8(0).u8(1).u8(1).u8(0).u8(1).u8(0)},
        {"STORY_MAGICBUILD region -1", 30024, [&](cNet* n) { return n->SendCS_STORY_MAGICBUILD(77, -1, cell); },
         Body().i32(77).i32(-1).u8(0).u8(1).u8(1).u8(0).u8(1).u8(0)},
        {"STORY_EXCHANGECITY_SELECT", 30026,
         [](cNet* n) { return n->SendCS_STORY_EXCHANGECITY_SELECT(77, false, -1, -1, -1); },
         Body().i32(77).u8(0).i32(0).i32(-1).i32(-1).i32(-1)},
        {"STORY_THROWFESTIVAL_SELECT", 30027, [](cNet* n) { return n->SendCS_STORY_THROWFESTIVAL_SELECT(77, 9, true); },
         Body().i32(77).i32(9).u8(1)},
        {"STORY_EXPLODE_BOMB", 30030, [](cNet* n) { return n->SendCS_STORY_EXPLODE_BOMB(4, 8); }, Body().i32(4).i32(8)},
        {"STORY_SUB_DICE_FUNCTION", 30032, [](cNet* n) { return n->SendCS_STORY_SUB_DICE_FUNCTION(77, 1); },
         Body().i32(77).i32(1)},
        {"STORY_MAGICWAND", 30033, [](cNet* n) { return n->SendCS_STORY_MAGICWAND(6); }, Body().i32(6)},
        {"STORY_CHARGECNT (the local player's seat first)", 15070,
         [](cNet* n) { return n->SendCS_STORY_CHARGECNT(10003); }, Body().i32(2).i32(10003)},
    };
    // The calls are made here and not while the table is built. Some lambdas refer to cell and
    // sale, so both must keep their values until this line, or the bytes sent would no longer
    // match the bodies prepared above.
    expectRows(rows);
}

TEST_F(InGameBuildersTest, GuardsRefuseAndReport) {
    // AUTOPLAY is one of the calls that need a logged-in player. The same arguments are used again
    // at the end of the test, where they succeed, so the login flag alone makes the difference.
    global->setIsLogin(false);
    expectRefused([](cNet* n) { return n->SendCS_AUTOPLAY(77, 1); }, "AUTOPLAY logged out");
    // Logged in again, so that the two refusals below are caused by their null pointers.
    global->setIsLogin(true);
    // This builder reads the turn number out of the record, so without one it has nothing to send
    // and must refuse before looking inside.
    expectRefused([](cNet* n) { return n->SendCS_ASK_PING_CHECK(nullptr); }, "PING_CHECK without a record");
    // The same holds for the flags: the body needs 40 of them, and a null pointer offers none to
    // copy, even though the other two arguments are valid.
    expectRefused([](cNet* n) { return n->SendCS_SELL_FOR_TOLL(77, true, nullptr); }, "SELL_FOR_TOLL without flags");
    // Empties the list of recorded messages, so the count at the end covers the two calls that
    // follow and nothing from before.
    net->clearSentMessages();
    EXPECT_TRUE(net->SendCS_TAKE_OVER(77, 1, true)) << "the other answers have no guard";
    EXPECT_TRUE(net->SendCS_AUTOPLAY(77, 1)) << "logged in";
    // Two successful calls have to leave two messages, which shows that returning true goes
    // together with sending exactly one.
    EXPECT_EQ(net->getSentMessages().size(), 2u);
}

}  // namespace
