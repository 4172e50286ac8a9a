// @file Building and landmarks on the generated data set: the question and its price, the build with its
// discount, limits and position rule, the hammer offers, the build effect's checks, the automatic and
// scripted builds, the free build from the start block, skill builds and the land-up-or-build choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/MsgWireRecords.h"
#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// Two humans playing, player 0 current on `block` with `money`, four laps run (every structure allowed).
void Ready(EconomyHost& host, int block, int64_t money) {
    // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void. The
    // test that calls it runs on after a failure here, with the failure already recorded.
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false});
    host.Stand(0, block);
    host.SetMoney(0, money);
    host.GetGamePlayInfo(0)->m_iLapCount = 4;
    // Drops what the start of play recorded. The tests count packets and read index 0 of a kind,
    // so set-up traffic must not be among them.
    host.Clear();
}

// The position in the vector is the property kind: 0 land, 1 villa, 2 building, 3 hotel, 4
// landmark. So {1, 1, 0, 0, 0} reads as land with a villa. Copying into int lets a whole block be
// compared in one expectation.
std::vector<int> Cells(const stSTRUCT_INFO* record) {
    std::vector<int> cells;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) cells.push_back(record->stStruct.cCell[kind]);
    return cells;
}

}  // namespace

// On a free block the land is the cheapest structure, so its price alone decides. At 100 per mille
// off, 1050 becomes 945, which is exactly the money of the third row. Offer kind 2 skips the money
// test altogether and is asked with nothing in hand.
TEST(Building, QuestionPricesTheCheapestStructureWithTheDiscount) {
    struct Row {
        const char* name;
        int block;
        int64_t money;
        int discount;    // construction discount, per mille
        int offerKind;   // build offer kind
        // When false, a money notice must go out in place of the question.
        bool asked;
    } rows[] = {
        {"land of block 5 costs 1050", 5, 1050, 0, 0, true},
        {"one short", 5, 1049, 0, 0, false},
        {"10 % off: 945 suffices", 5, 945, 100, 0, true},
        {"the upgraded hammer asks for nothing", 5, 0, 0, 2, true},
        {"a tour block's land", 4, 1040, 0, 0, true},
    };
    for (const Row& row : rows) {
        EconomyHost host("ask");
        Ready(host, row.block, row.money);
        // The key is the ability kind times ten plus the player number, here player 0.
        host.abilities[Ability_Kind_Build_Discount * 10 + 0] = row.discount;
        host.SetBuildOfferKind(row.offerKind);
        const int answer = host.DotoAskStructBuild(row.block, 0);
        EXPECT_EQ(row.asked ? 1 : 0, answer) << row.name;
        if (row.asked) {
            EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState()) << row.name;
            ASSERT_EQ(1u, host.Of(SC_CHANGE_STRUCT_ASK).size()) << row.name;
            const SScChangeStructAsk ask = host.Of(SC_CHANGE_STRUCT_ASK)[0].As<SScChangeStructAsk>();
            // The unary plus makes a temporary of the record field. The EXPECT macros bind their
            // arguments by reference, and a field of a character type would be printed as a
            // character instead of a number.
            EXPECT_EQ(0, +(ask.iSvrPNum));
            EXPECT_EQ(row.block, +(ask.iRgnNum));
            EXPECT_EQ(row.offerKind, +(ask.iBuildType)) << row.name;
        } else {
            // The two packets exclude each other: a refusal sends one notice and no question,
            // which tells the client why nothing is offered.
            ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size()) << row.name;
            EXPECT_EQ(GAME_NOTIFY_KIND_NOT_ENOUGH_BUILD_MONEY, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
            EXPECT_TRUE(host.Of(SC_CHANGE_STRUCT_ASK).empty()) << row.name;
        }
    }
    // Nothing to ask: a landmark, or a tour block with its land; an invalid block ends the turn here.
    EconomyHost host("asknothing");
    Ready(host, 5, 100000);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Own(4, 0, {0});
    EXPECT_EQ(0, host.DotoAskStructBuild(5, 0));
    EXPECT_EQ(0, host.DotoAskStructBuild(4, 0));
    // The answer 0 with no packet at all differs from the refusal for lack of money, which also
    // answers 0 but sends a notice.
    EXPECT_TRUE(host.room.packets.empty());
    // An answer of 1 does not prove that a question went out. For the invalid block it means the
    // turn has already been passed on, as the next line shows.
    EXPECT_EQ(1, host.DotoAskStructBuild(32, 0));
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

// The offer kind that is set is only a wish; the packet carries what the player may really have.
// Kind 1 falls back to 0 when the landmark of block 5, at 5050, is one coin out of reach. Kind 2
// ignores money but falls back to 0 when chosen from the start block for a free block.
TEST(Building, HammerOffersDependOnTheLandmarkPriceAndTheBlock) {
    struct Row {
        const char* name;
        int offer;
        int stand;       // block the player stands on
        int owner;       // owner of block 5, -1 none
        int64_t money;
        int sent;        // offer kind sent
    } rows[] = {
        {"hammer with the landmark affordable", 1, 5, 0, 100000, 1},
        {"hammer without the landmark's price", 1, 5, 0, 5049, 0},
        {"upgraded hammer on the own block", 2, 5, 0, 0, 2},
        {"upgraded hammer from the start on a free block", 2, 0, -1, 0, 0},
        {"upgraded hammer from the start on the own block", 2, 0, 0, 0, 2},
    };
    for (const Row& row : rows) {
        EconomyHost host("hammer");
        Ready(host, row.stand, row.money);
        // An owner of -1 leaves block 5 free.
        if (row.owner >= 0) host.Own(5, row.owner, {0});
        host.SetBuildOfferKind(row.offer);
        // Called directly, without the price test of DotoAskStructBuild. The question therefore
        // goes out in each row, even with no money, and only the kind inside it varies.
        host.SendChangeStructAsk(0, 5);
        ASSERT_EQ(1u, host.Of(SC_CHANGE_STRUCT_ASK).size()) << row.name;
        EXPECT_EQ(row.sent, +(host.Of(SC_CHANGE_STRUCT_ASK)[0].As<SScChangeStructAsk>().iBuildType)) << row.name;
    }
    // The landmark price test: false once villa, building and hotel stand.
    EconomyHost host("landmarkprice");
    Ready(host, 5, 5050);
    host.Own(5, 0, {0});
    EXPECT_TRUE(host.CheckLandMarkPrice(0, 5));
    // The limit is inclusive: 5050 passes and 5049 does not.
    host.SetMoney(0, 5049);
    EXPECT_FALSE(host.CheckLandMarkPrice(0, 5));
    host.Own(5, 0, {1, 2, 3});
    // The money is raised again so that the refusal below can only come from the standing
    // structures and not from the price.
    host.SetMoney(0, 100000);
    EXPECT_FALSE(host.CheckLandMarkPrice(0, 5));
    // A block number outside the board answers false instead of reading a record.
    EXPECT_FALSE(host.CheckLandMarkPrice(0, 40));
}

// DotoBuildStruct takes no build data as arguments. It reads the request stored in the player's
// play info, which Request fills beforehand, then charges, marks the cells, sets the owner and
// enters the build effect state.
TEST(Building, BuildPaysTheDiscountedKindsAndTakesTheBlock) {
    EconomyHost host("build");
    Ready(host, 5, 10000);
    host.abilities[Ability_Kind_Build_Discount * 10 + 0] = 150;
    host.Request(0, 5, {0, 1});
    host.DotoBuildStruct(false);
    // Land 1050 and villa 2050, each less 15 % truncated: 892 + 1742 = 2634, a discount of 466.
    EXPECT_EQ(10000 - 2634, host.Money(0));
    const stSTRUCT_INFO* record = host.GetStructInfo(5);
    EXPECT_EQ(1, +(record->bOwnerFlag));
    EXPECT_EQ(0, +(record->OwnerServPNum));
    EXPECT_EQ(std::vector<int>({1, 1, 0, 0, 0}), Cells(record));
    EXPECT_EQ(2634, host.GetGamePlayInfo(0)->m_tOwnBuildSpend);
    // The order of sending is part of the expectation: the payment, the saving, the changed block
    // and last the new turn state.
    EXPECT_EQ(std::vector<int>({SC_PLAY_MONEY_STATE, SC_ABILITY_DISCOUNT_EFFECT, SC_CHANGE_STRUCT, SC_TURN_STATE}),
              host.Ids());
    const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    EXPECT_EQ(2634, +(paid.tChangedPlayMoney));
    EXPECT_EQ(MONEY_STATE_BUILD_STRUCT, +(paid.iMoneyState));
    // Construction money goes to no player, so the destination is -1.
    EXPECT_EQ(-1, +(paid.iDstSvrPNum));
    const SScAbilityDiscountEffect saved = host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>();
    EXPECT_EQ(Ability_Kind_Build_Discount, +(saved.iAbilityKind));
    EXPECT_EQ(150, +(saved.iAbilityPercent));
    // The list price 3100 less the 2634 paid. Each kind is truncated on its own, so the saving is
    // 466, one more than 15 % of the sum, which would be 465.
    EXPECT_EQ(466, +(saved.tDiscountMoney));
    const SScChangeStruct built = host.Of(SC_CHANGE_STRUCT)[0].As<SScChangeStruct>();
    EXPECT_EQ(5, +(built.iRgnNum));
    // The packet must carry the block as it stands after the build, owner and cells included, so
    // the whole record is compared byte by byte.
    EXPECT_EQ(0, std::memcmp(&built.stStructInfo, record, sizeof(stSTRUCT_INFO)));
    EXPECT_EQ(TURN_STATE_BUILD_STRUCT_EFFECT, host.GetTurnState());
    EXPECT_EQ(0, +(host.Of(SC_TURN_STATE)[0].As<SScTurnState>().iSvrPNum));
    EXPECT_EQ(std::vector<std::string>({"BuildChance(0,5,0)"}), host.skills.Of("BuildChance"));

    // Exactly the price in money is enough; the spending on a team mate's block is counted apart.
    EconomyHost exact("buildexact");
    Ready(exact, 6, 2060);
    exact.room.GetRoomInfo()->cTeamFlag = 1;
    exact.GetPlayState(0)->Team = 1;
    exact.GetPlayState(1)->Team = 1;
    exact.Own(6, 1, {0});
    exact.Request(0, 6, {1});
    exact.DotoBuildStruct(false);
    EXPECT_EQ(0, exact.Money(0));
    // Paying for a villa on a team mate's block does not move the ownership; player 1 keeps it.
    EXPECT_EQ(1, +(exact.GetStructInfo(6)->OwnerServPNum));
    EXPECT_EQ(2060, exact.GetGamePlayInfo(0)->m_tTeamBuildSpend);
}

// Each refusal has the same outward result: money and block record untouched, no change packet,
// and the turn with player 1. Only the lack of money adds a notice. Its row is one coin short,
// since land 1050 and villa 2050 make 3100 against 3099.
TEST(Building, RefusedBuildsEndTheTurnWithoutCharge) {
    struct Row {
        const char* name;
        int block;
        int stand;               // block the player stands on
        std::vector<int> owned;  // kinds standing, with an owner
        int owner;
        std::vector<int> request;
        int laps;
        int64_t money;
        // True only where money is the reason for the refusal.
        bool notice;
    } rows[] = {
        {"a landmark without the hotel", 5, 5, {0, 1, 2}, 0, {4}, 4, 100000, false},
        {"a villa before the first lap", 5, 5, {}, -1, {0, 1}, 0, 100000, false},
        {"another player's block", 5, 5, {0}, 1, {1}, 4, 100000, false},
        {"another block than the one he stands on", 6, 5, {}, -1, {0}, 4, 100000, false},
        {"not enough money", 5, 5, {}, -1, {0, 1}, 4, 3099, true},
        {"only what stands already", 5, 5, {0, 1}, 0, {0, 1}, 4, 100000, false},
        {"a villa on a tour block", 4, 4, {}, -1, {1}, 4, 100000, false},
    };
    for (const Row& row : rows) {
        EconomyHost host("refused");
        Ready(host, row.stand, row.money);
        // The empty list sets the owner alone; the loop below then marks the standing kinds. A row
        // with owner -1 has neither.
        if (row.owner >= 0) host.Own(row.block, row.owner, {});
        for (int kind : row.owned) SetStructBuild(host.GetStructInfo(row.block), kind);
        // A copy, not a pointer, because the build works on the same record and the comparison
        // below needs the earlier state.
        const stSTRUCT_INFO before = *host.GetStructInfo(row.block);
        // Replaces the four laps set by Ready. The villa row depends on this, as with no lap run
        // only land may be built.
        host.GetGamePlayInfo(0)->m_iLapCount = row.laps;
        SCsChangeStruct& request = host.GetGamePlayInfo(0)->m_stChangeStruct;
        request = SCsChangeStruct{};
        request.iUserNum = host.GetUserInfo(0)->iUserNum;
        request.iRgnNum = row.block;
        request.bBuildFlag = 1;
        for (int kind : row.request) request.stSturctCell.cCell[kind] = 1;
        host.DotoBuildStruct(false);
        EXPECT_EQ(row.money, host.Money(0)) << row.name;
        EXPECT_EQ(0, std::memcmp(&before, host.GetStructInfo(row.block), sizeof(before))) << row.name;
        EXPECT_TRUE(host.Of(SC_CHANGE_STRUCT).empty()) << row.name;
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        EXPECT_EQ(row.notice ? 1u : 0u, host.Of(SC_GAME_NOTIFY).size()) << row.name;
    }
}

// With offer kind 2 the missing lower kinds are raised first and free of charge, because a
// landmark needs the hotel below it. Pricing follows, and only the landmark is charged. The money
// equals its price of 5050, so charging for even one lower kind would make the build fail.
TEST(Building, HammerRaisesTheLowerStructuresBeforeTheLandmarkIsPriced) {
    EconomyHost host("hammerbuild");
    Ready(host, 5, 5050);
    host.Own(5, 0, {0});
    host.SetBuildOfferKind(2);
    // No kind is requested; the hammer itself decides what is built.
    host.Request(0, 5, {});
    host.DotoBuildStruct(false);
    // Villa, building and hotel free; the landmark (5050) paid.
    EXPECT_EQ(0, host.Money(0));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1, 1}), Cells(host.GetStructInfo(5)));
    EXPECT_EQ(5050, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().tChangedPlayMoney));
    // The landmark hooks, and the four lower structures standing for the first time.
    EXPECT_EQ(std::vector<std::string>({"LandMark(0)", "Achievement(0,0,5)"}), host.missions);
    EXPECT_EQ(std::vector<std::string>({"Build3(0)"}), host.skills.Of("Build3"));
    // A hammer on a free block that cannot be paid leaves the block empty.
    EconomyHost poor("hammerpoor");
    // With 100 in hand the landmark is out of reach. The lower kinds that a hammer raises must not
    // survive such a refusal, or the player would get them for nothing and without an owner on the
    // block.
    Ready(poor, 6, 100);
    poor.SetBuildOfferKind(1);
    poor.Request(0, 6, {});
    poor.DotoBuildStruct(false);
    EXPECT_EQ(std::vector<int>({0, 0, 0, 0, 0}), Cells(poor.GetStructInfo(6)));
    EXPECT_EQ(0, +(poor.GetStructInfo(6)->bOwnerFlag));
}

// A new landmark takes its bOpenNight from the room's theme park flag at the moment of the build.
// In the second part, taking a free block with the toll skill at value 3 marks the block and
// stores that 3 as its multiple.
TEST(Building, LandmarkOpensAtNightOnTheThemeParkAndTheFirstOwnerGetsThePassiveSkill) {
    for (bool night : {false, true}) {
        EconomyHost host("night");
        // The map kind is set before Ready, which starts the play, so the game runs on this map
        // from its beginning.
        host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
        Ready(host, 5, 100000);
        host.room.GetEtcRoomInfo()->bThemeParkOpenNight = night ? 1 : 0;
        host.Own(5, 0, {0, 1, 2, 3});
        host.Request(0, 5, {4});
        host.DotoBuildStruct(false);
        EXPECT_EQ(1, +(host.GetStructInfo(5)->stStruct.cCell[4])) << night;
        EXPECT_EQ(night ? 1 : 0, +(host.GetStructInfo(5)->bOpenNight)) << night;
    }
    EconomyHost host("passive");
    Ready(host, 7, 100000);
    // Same key scheme as the abilities: the skill type times ten plus the player number.
    host.skillValues[SKILL_TYPE_MY_BLOCK_TOLL_DOUBLE * 10 + 0] = 3;
    host.Request(0, 7, {0});
    host.DotoBuildStruct(false);
    EXPECT_EQ(1, +(host.GetStructInfo(7)->bCharacterPassive));
    EXPECT_EQ(3, +(host.GetStructInfo(7)->iCharacterPassiveMultiple));
    EXPECT_EQ(1u, host.Of(SC_RGN_CHANGED).size());
}

// Building only changes the block and enters the effect state. The checks on monopolies and tours
// come when that state runs out, so a frame has to pass before the flags can be read.
TEST(Building, BuildEffectChecksMonopoliesToursAndTheWin) {
    // Player 0 holds blocks 1 and now 3: group 0 is a monopoly, the monopoly effect follows.
    EconomyHost host("aftereffect");
    Ready(host, 3, 100000);
    host.Own(1, 0, {0});
    host.Request(0, 3, {0});
    host.DotoBuildStruct(false);
    host.Clear();
    // The large time step lets the effect state expire within a single frame.
    host.Frame(100000);  // the build effect
    EXPECT_EQ(1, +(host.GetStructInfo(1)->bMonopolyFlag));
    EXPECT_EQ(1, +(host.GetStructInfo(3)->bMonopolyFlag));
    EXPECT_EQ(2, +(host.GetStructInfo(3)->monopolyMultiple));
    EXPECT_EQ(1u, host.Of(SC_MONOPOLY).size());
    EXPECT_EQ(TURN_STATE_MONOPOLY_EFFECT, host.GetTurnState());
    // The turn stays with player 0 while the monopoly effect is shown. It passes on only when the
    // next frame ends that second effect.
    EXPECT_EQ(0, host.GetNowTurnPNum());
    host.Frame(100000);
    EXPECT_EQ(1, host.GetNowTurnPNum());

    // A tour block counts the tours; a plain build ends the turn.
    EconomyHost tour("aftertour");
    Ready(tour, 18, 100000);
    tour.Own(4, 0, {0});
    tour.Request(0, 18, {0});
    tour.DotoBuildStruct(false);
    tour.Frame(100000);
    // The count is written to both tour blocks, including block 4 which was owned before. A toll
    // on either one then reflects the two that the player holds.
    EXPECT_EQ(2, +(tour.GetStructInfo(4)->iPayTollCnt));
    EXPECT_EQ(2, +(tour.GetStructInfo(18)->iPayTollCnt));
    EXPECT_EQ(1, tour.GetNowTurnPNum());
}

// On a free block the choice is cut down to the money: 3200 covers land and villa at 3100, and the
// remaining 100 buys no building. On his own city the wanted kinds are priced together, and if the
// sum is too high nothing is built, although 3000 would pay for the villa at 2050 alone.
TEST(Building, AutomaticBuildChoosesByTheComputersPersonality) {
    struct Row {
        const char* name;
        int block;
        int owner;            // -1 free, 1 the computer's own
        std::vector<int> standing;
        int laps;
        int build, several, hotel;  // yes-percentages (0 or 100)
        int64_t money;
        std::vector<int> expect;    // cells afterwards
    } rows[] = {
        {"refuses to build", 5, -1, {}, 4, 0, 100, 100, 100000, {0, 0, 0, 0, 0}},
        {"one kind only", 5, -1, {}, 4, 100, 0, 100, 100000, {1, 0, 0, 0, 0}},
        {"several but no hotel", 5, -1, {}, 4, 100, 100, 0, 100000, {1, 1, 1, 0, 0}},
        {"everything the laps allow", 5, -1, {}, 4, 100, 100, 100, 100000, {1, 1, 1, 1, 0}},
        {"what the money covers", 5, -1, {}, 4, 100, 100, 100, 3200, {1, 1, 0, 0, 0}},
        {"the laps allow land only", 5, -1, {}, 0, 100, 100, 100, 100000, {1, 0, 0, 0, 0}},
        {"own city: the landmark last", 5, 1, {0, 1, 2, 3}, 4, 100, 100, 100, 100000, {1, 1, 1, 1, 1}},
        {"own city: more than he can pay builds nothing", 5, 1, {0}, 4, 100, 100, 100, 3000, {1, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EconomyHost host("auto");
        ASSERT_TRUE(host.loaded);
        host.StartPlaying({false, true});
        // Percentages of 0 and 100 fix the outcome of each decision, so the random throw behind it
        // cannot change the result.
        host.SetPersonality(0, EconomyHost::Personality(0, row.build, 0, row.several, row.hotel));
        host.SetNowTurnPNum(1);
        host.Stand(1, row.block);
        host.SetMoney(1, row.money);
        host.GetGamePlayInfo(1)->m_iLapCount = row.laps;
        // Sets the owner without any structure; the standing kinds are added one by one below.
        if (row.owner >= 0) host.Own(row.block, row.owner, {});
        for (int kind : row.standing) SetStructBuild(host.GetStructInfo(row.block), kind);
        host.DotoBuildStruct_Auto(row.block, false);
        EXPECT_EQ(row.expect, Cells(host.GetStructInfo(row.block))) << row.name;
    }
    // A tour block needs decision 0 too, and only its land.
    for (int tourYes : {0, 100}) {
        EconomyHost host("autotour");
        host.StartPlaying({false, true});
        host.SetPersonality(0, EconomyHost::Personality(tourYes, 100, 0, 100, 100));
        host.SetNowTurnPNum(1);
        host.Stand(1, 4);
        host.DotoBuildStruct_Auto(4, false);
        EXPECT_EQ(std::vector<int>({tourYes ? 1 : 0, 0, 0, 0, 0}), Cells(host.GetStructInfo(4))) << tourYes;
    }
}

// Bit k of the mask asks for kind k: 3 is land and villa, 8 the hotel, 16 the landmark. The
// landmark has to come alone, so 17 and above are refused. A result of 1 means that the script has
// settled the turn, as mask 0 does by building nothing. A result of 0 leaves the block unchanged.
TEST(Building, ScriptedBuildTakesTheMaskOrFallsBackWithADebugMessage) {
    struct Row {
        const char* name;
        int mask;
        int laps;
        int owner;            // -1 free, 1 the computer's own
        std::vector<int> standing;
        int result;
        // Not tied to the result: the landmark on a free block is refused without a message.
        bool debug;
        std::vector<int> expect;
    } rows[] = {
        {"land and villa", 3, 1, -1, {}, 1, false, {1, 1, 0, 0, 0}},
        {"a bit beyond the laps (bits 0 to 2 at 2 kinds)", 8, 1, -1, {}, 0, true, {0, 0, 0, 0, 0}},
        {"17 or more", 17, 4, -1, {}, 0, true, {0, 0, 0, 0, 0}},
        {"the landmark on a free block", 16, 4, -1, {}, 0, false, {0, 0, 0, 0, 0}},
        {"the landmark without the hotel", 16, 4, 1, {0, 1, 2}, 0, true, {1, 1, 1, 0, 0}},
        {"the landmark alone", 16, 4, 1, {0, 1, 2, 3}, 1, false, {1, 1, 1, 1, 1}},
        {"no build ends the turn", 0, 4, -1, {}, 1, false, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EconomyHost host("script");
        host.StartPlaying({false, true});
        // Debug messages are switched on first, as the rows also check whether one was sent.
        host.room.SwitchDebugOn();
        host.Script(1, TURN_STATE_CHANGE_STRUCT_ASK, row.mask);
        host.SetNowTurnPNum(1);
        host.Stand(1, 5);
        host.GetGamePlayInfo(1)->m_iLapCount = row.laps;
        if (row.owner >= 0) host.Own(5, row.owner, {});
        for (int kind : row.standing) SetStructBuild(host.GetStructInfo(5), kind);
        EXPECT_EQ(row.result, host.set_action_play_Build_struct(5, false)) << row.name;
        EXPECT_EQ(row.debug ? std::vector<int>({TURN_STATE_CHANGE_STRUCT_ASK}) : std::vector<int>(), host.debugMessages)
            << row.name;
        EXPECT_EQ(row.expect, Cells(host.GetStructInfo(5))) << row.name;
    }
    // A human gets no script; a computer without a step neither (a debug message when scripts are due).
    EconomyHost host("scripthuman");
    host.StartPlaying({false, true});
    host.room.m_bReadyAction = 1;
    host.room.SwitchDebugOn();
    EXPECT_EQ(0, host.set_action_play_Build_struct(5, false));
    host.SetNowTurnPNum(1);
    EXPECT_EQ(0, host.set_action_play_Build_struct(5, false));
    // One entry after two calls: the human's turn adds no message, the computer without a step
    // adds one.
    EXPECT_EQ(std::vector<int>({TURN_STATE_CHANGE_STRUCT_ASK}), host.debugMessages);
}

TEST(Building, FreeBuildFromTheStartBlock) {
    // Offered only with a block of the team to build on.
    EconomyHost none("freenone");
    Ready(none, 0, 100000);
    none.DotoFreeChangeStruct(0, true);
    // With no block to build on, the offer is skipped and the turn passes on at once, so the game
    // does not wait for an answer that cannot come.
    EXPECT_EQ(1, none.GetNowTurnPNum());
    EXPECT_TRUE(none.Of(SC_CHANGE_STRUCT_FREE).empty());

    EconomyHost host("free");
    Ready(host, 0, 100000);
    host.Own(9, 0, {0, 1});
    host.Own(6, 0, {0, 1, 2, 3, 4});  // a landmark: nothing to build there
    host.DotoFreeChangeStruct(0, true);
    EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_FREE, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_CHANGE_STRUCT_FREE).size());
    EXPECT_EQ(0, host.Of(SC_CHANGE_STRUCT_FREE)[0].As<int32_t>());
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_START_BUILD, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    // The player picks his block 9: the build question on it; the build from the start block is allowed.
    const SCsChangeStructShow pick = {host.GetUserInfo(0)->iUserNum, 9, 1};
    // The pick and the build go through the room's receive functions, as client messages do. The
    // first must lead to the question state before the second is sent.
    host.room.RecvChangeStructShow(0, &pick);
    EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState());
    SCsChangeStruct build = {};
    build.iUserNum = host.GetUserInfo(0)->iUserNum;
    build.iRgnNum = 9;
    build.bBuildFlag = 1;
    // Only the building is requested. Land and villa already stand on block 9, so the charge below
    // is for kind 2 alone.
    build.stSturctCell.cCell[2] = 1;
    host.room.RecvChangeStruct(0, &build);
    EXPECT_EQ(std::vector<int>({1, 1, 1, 0, 0}), Cells(host.GetStructInfo(9)));
    EXPECT_EQ(100000 - EconomyHost::Con(9, 2), host.Money(0));

    // A block that is not his ends the turn.
    EconomyHost other("freeother");
    Ready(other, 0, 100000);
    // An own block that can still grow is needed here. Without it the offer would not be made, and
    // the turn would end before the wrong pick is tried.
    other.Own(9, 0, {0});
    other.Own(11, 1, {0});
    other.DotoFreeChangeStruct(0, false);
    const SCsChangeStructShow wrong = {other.GetUserInfo(0)->iUserNum, 11, 1};
    other.room.RecvChangeStructShow(0, &wrong);
    EXPECT_EQ(1, other.GetNowTurnPNum());
}

// Block 25 carries more structures than block 9 but already has its landmark, so it cannot grow
// and drops out. The build then adds building and hotel to block 9 in one go and leaves the
// landmark out.
TEST(Building, AutomaticFreeBuildTakesTheDearestBlockThatCanGrow) {
    EconomyHost host("freeauto");
    Ready(host, 0, 100000);
    // Puts a seat that started as a human into automatic play.
    host.GetPlayState(0)->cAutoPlay = 2;
    host.Own(3, 0, {0});
    host.Own(9, 0, {0, 1});        // the highest construction total
    host.Own(18, 0, {0});          // a tour block: never
    host.Own(25, 0, {0, 1, 2, 3, 4});
    host.ProcessChangeStructFree_Auto();
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1, 0}), Cells(host.GetStructInfo(9)));
    EXPECT_EQ(std::vector<int>({1, 0, 0, 0, 0}), Cells(host.GetStructInfo(3)));
}

// The fourth argument is the mode and the fifth its limit. In mode 0 the limit is the highest kind
// to reach; in mode 1 it is how many missing kinds to add, counted from the lowest. The answer is
// 0 when nothing is built, but with a finished landmark it is the answer of the skill hook.
TEST(Building, SkillBuildsNeedNoPayment) {
    EconomyHost host("skillbuild");
    Ready(host, 0, 100);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The change packet has to repeat this number, which ties the change to the skill that caused
    // it.
    skill.iSkillUID = 9122;
    // Mode 0 up to kind 2 on a free city: the player owns it with land, villa and building.
    EXPECT_EQ(1, host.ProcessAutoBuild(0, 5, 0, 0, 2, nullptr, skill, false, 0));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 0, 0}), Cells(host.GetStructInfo(5)));
    EXPECT_EQ(0, +(host.GetStructInfo(5)->OwnerServPNum));
    EXPECT_EQ(100, host.Money(0));
    ASSERT_EQ(1u, host.Of(SC_CHANGE_STRUCT).size());
    EXPECT_EQ(9122, +(host.Of(SC_CHANGE_STRUCT)[0].As<SScChangeStruct>().stSkill.iSkillUID));
    // Mode 1: the lowest missing kinds, up to the landmark with its skill hook.
    host.Clear();
    // Land, villa and building stand, so two more kinds are the hotel and the landmark. The 7 is
    // handed through to the hook, and the 0 returned here is no refusal: the cells below are all
    // set.
    EXPECT_EQ(0, host.ProcessAutoBuild(0, 5, 7, 1, 2, nullptr, skill, false, 0));  // the hook answers 0
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1, 1}), Cells(host.GetStructInfo(5)));
    EXPECT_EQ(std::vector<std::string>({"BuildEnd(0,5,7)"}), host.skills.Of("BuildEnd"));
    EXPECT_EQ(0, host.ProcessAutoBuild(0, 5, 0, 0, 4, nullptr, skill, false, 0));  // a landmark: nothing
    // Another player's city is sold by its owner first; mode 1 counts its structures too.
    host.Own(7, 1, {0, 1});
    host.SetMoney(1, 0);
    host.Clear();
    // The structures survive the change of owner. Land and villa stay, and one more kind adds the
    // building.
    EXPECT_EQ(1, host.ProcessAutoBuild(0, 7, 0, 1, 1, nullptr, skill, false, 0));
    EXPECT_EQ(0, +(host.GetStructInfo(7)->OwnerServPNum));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 0, 0}), Cells(host.GetStructInfo(7)));
    // The former owner started at 0, so his money is exactly the selling price of the land and the
    // villa.
    EXPECT_EQ(EconomyHost::Sell(7, 0) + EconomyHost::Sell(7, 1), host.Money(1));
    EXPECT_EQ(1u, host.Of(SC_FORCE_SELL).size());
    // With a change list the ownership is not touched and nothing is sent for the block.
    std::vector<stChangeStructInfo> changes;
    host.Own(30, 1, {0});
    host.Clear();
    // The caller that passes a list gets the new cells in it and has to announce the change
    // itself. The record keeps player 1 as its owner.
    EXPECT_EQ(1, host.ProcessAutoBuild(0, 30, 0, 0, 1, &changes, skill, false, 0));
    EXPECT_EQ(1, +(host.GetStructInfo(30)->OwnerServPNum));
    ASSERT_EQ(1u, changes.size());
    const int32_t block = changes[0].iRgnNum;
    EXPECT_EQ(30, block);
    EXPECT_EQ(1, +(changes[0].stStruct.cCell[0]));
    EXPECT_EQ(1, +(changes[0].stStruct.cCell[1]));
    EXPECT_TRUE(host.Of(SC_CHANGE_STRUCT).empty());
    // Tour and beach blocks only when allowed and free; a beach's toll count stops at 3.
    EXPECT_EQ(0, host.ProcessAutoBuild(0, 10, 0, 0, 1, nullptr, skill, false, 0));
    // The count is put at its limit beforehand, so the build below would show 4 if it were raised
    // without the stop.
    host.GetStructInfo(10)->iPayTollCnt = 3;
    EXPECT_EQ(1, host.ProcessAutoBuild(0, 10, 0, 0, 1, nullptr, skill, true, 0));
    EXPECT_EQ(0, +(host.GetStructInfo(10)->OwnerServPNum));
    EXPECT_EQ(3, +(host.GetStructInfo(10)->iPayTollCnt));
    // The same call as before is now refused, because block 10 has an owner since then.
    EXPECT_EQ(0, host.ProcessAutoBuild(0, 10, 0, 0, 1, nullptr, skill, true, 0));
    EXPECT_EQ(0, host.ProcessAutoBuild(0, 40, 0, 0, 1, nullptr, skill, true, 0));
}

// Choice kind 1 is the land-up and kind 2 the build. In the first row the target is block 10, next
// to the landmark on block 9. In the third row the free block 15 wins over the landmark on his own
// block 9, although the money would be enough for either.
TEST(Building, LandUpOrBuildChoiceOnTheRuleChangeBoard) {
    // Player 0 stands on block 13 (side 1: blocks 8 to 16 with the next side's first block).
    struct Row {
        const char* name;
        std::vector<std::vector<int>> own;  // {block, kinds...} of player 0
        int64_t money;
        int kind, target;
    } rows[] = {
        {"land up next to the own landmark below him", {{9, 0, 1, 2, 3, 4}, {15, 0, 1, 2, 3, 4}}, 100000, 1, 10},
        {"the dearest landmark on villa, building and hotel", {{9, 0, 1, 2, 3}, {11, 0, 1, 2, 3}}, 100000, 2, 11},
        {"a free city with the kinds the laps allow", {{9, 0}}, 100000, 2, 15},
        {"the landmark he can pay on his own city", {{9, 0}}, 6000, 2, 9},
        {"nothing he can pay", {{9, 0}}, 1000, 0, 0},
    };
    for (const Row& row : rows) {
        EconomyHost host("landup");
        host.room.GetRoomInfo()->mapKind = MapKind_TempleMap;
        Ready(host, 13, row.money);
        // Replaces the four laps from Ready; with one lap a free city can get land and villa only.
        host.GetGamePlayInfo(0)->m_iLapCount = 1;  // land and villa
        for (const std::vector<int>& entry : row.own) {
            host.Own(entry[0], 0, {});
            // Starts at 1 because entry 0 is the block number; the kinds follow it.
            for (size_t i = 1; i < entry.size(); ++i) SetStructBuild(host.GetStructInfo(entry[0]), entry[i]);
        }
        // Without a free city on the side only the landmark is left to pay.
        if (row.money < 10000)
            for (int b : {11, 13, 15}) host.Own(b, 1, {0});
        const int chosen = host.Auto_Statue_Land_up_or_Build_Choice();
        EXPECT_EQ(row.kind != 0 ? 1 : 0, chosen) << row.name;
        // Without a choice there is no target to compare, so the stored records are read only
        // after an answer of 1.
        if (!chosen) continue;
        const CGamePlayInfo* info = host.GetGamePlayInfo(0);
        EXPECT_EQ(row.kind, +(info->m_stLandUpOrBuildUpChoice.iChoiceType)) << row.name;
        EXPECT_EQ(row.target, +(info->m_stRgnPosChoice.iRgnNum)) << row.name;
        // Despite its name, bCancel carries the choice kind here, 1 or 2, and must agree with
        // iChoiceType.
        EXPECT_EQ(row.kind, +(info->m_stRgnPosChoice.bCancel)) << row.name;
    }
}
