// @file Festivals, the free festival multipliers of the game start, the tax with the space board's pot and
// the piggy bank on the generated data set.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// Two humans; player 0 current with `money`, owning block 5 (land and villa).
void Ready(EconomyHost& host, int64_t money, int mapKind = MapKind_World_8) {
    // A fatal gtest assertion needs a function returning void and leaves only that function. The
    // map kind is set before play starts, and the packets of the setup are cleared last, so a test
    // counts only what its own calls send.
    ASSERT_TRUE(host.loaded);
    host.room.GetRoomInfo()->mapKind = mapKind;
    host.StartPlaying({false, false});
    host.Own(5, 0, {0, 1});
    host.SetMoney(0, money);
    host.Clear();
}

// Answers the offer as the player whose turn it is, so a test has to set the turn before calling
// this. With `use` 0 the answer declines the festival, even though it still names a block.
void Choose(EconomyHost& host, int block, uint8_t use = 1) {
    const SCsCreateOlympic choice = {host.GetUserInfo(host.GetNowTurnPNum())->iUserNum, block, use};
    host.room.RecvCreateOlympic(host.GetNowTurnPNum(), &choice);
}

}  // namespace

// The money is exactly the discounted fee, so both the offer and the payment must work with 850
// and not with the full 1000.
TEST(Festival, OfferAndOpeningWithTheDiscount) {
    EconomyHost host("festival");
    Ready(host, 850);
    // The key is the ability kind times 10 plus the player, and the value counts in thousandths:
    // 1000 * 150 / 1000 = 150 off the fee.
    host.abilities[Ability_Kind_Func_Discount * 10 + 0] = 150;
    host.DotoCreateOlympicChoose(0);
    EXPECT_EQ(TURN_STATE_CREATE_OLYMPIC_CHOOSE, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_CREATE_OLYMPIC_CHOOSE).size());
    const SScCreateOlympicChoose offer = host.Of(SC_CREATE_OLYMPIC_CHOOSE)[0].As<SScCreateOlympicChoose>();
    EXPECT_EQ(0, +(offer.iSvrPNum));
    EXPECT_EQ(0, +(offer.iNowOlympicCnt));
    EXPECT_EQ(0, +(offer.stSkillFreeOlympicOpen.iSkillUID));
    // Drops the packets of the offer, so that index 0 below is the first packet sent in answer to
    // the choice.
    host.Clear();
    Choose(host, 5);
    // 1000 less 15 %: 850 paid, the 150 announced.
    EXPECT_EQ(0, host.Money(0));
    EXPECT_EQ(850, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().tChangedPlayMoney));
    EXPECT_EQ(MONEY_STATE_NORMAL, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().iMoneyState));
    ASSERT_EQ(1u, host.Of(SC_ABILITY_DISCOUNT_EFFECT).size());
    EXPECT_EQ(150, +(host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>().tDiscountMoney));
    EXPECT_EQ(1, +(host.GetStructInfo(5)->cOlympicCnt));
    ASSERT_EQ(1u, host.Of(SC_CREATE_OLYMPIC).size());
    const SScCreateOlympic opened = host.Of(SC_CREATE_OLYMPIC)[0].As<SScCreateOlympic>();
    EXPECT_EQ(0, +(opened.iSvrPNum));
    EXPECT_EQ(5, +(opened.iRgnNum));
    EXPECT_EQ(1, +(opened.stSturctInfo.cOlympicCnt));
    EXPECT_EQ(std::vector<std::string>({"Olympic(0)"}), host.missions);
    EXPECT_EQ(std::vector<std::string>({"OlympicEnd(0,5)"}), host.skills.Of("OlympicEnd"));
    EXPECT_EQ(1, host.GetNowTurnPNum());
    // The toll grows by the level.
    EXPECT_EQ(2 * (EconomyHost::Toll(5, 0) + EconomyHost::Toll(5, 1)),
              host.tables.GetRealTollPrice(MapKind_World_8, 0, 5, host.GetStructInfo(5)));
}

// The level belongs to the game's one festival and not to a block. Each move between blocks 5 and
// 6 takes it off the old block, puts it on the new one a level higher and stops at 4: the fifth
// round moves it but leaves the level as it was.
TEST(Festival, OneFestivalAtATimeUpToLevelFour) {
    EconomyHost host("festivallevels");
    Ready(host, 1000000);
    host.Own(6, 0, {0});
    const int blocks[5] = {5, 6, 5, 6, 5};
    const int levels[5] = {1, 2, 3, 4, 4};
    for (int i = 0; i < 5; ++i) {
        // A finished choice hands the turn to player 1, so each round gives it back to player 0.
        // Clearing here makes the count of delete messages one round's own: none in the first, one
        // in each later round.
        host.SetNowTurnPNum(0);
        host.Clear();
        host.DotoCreateOlympicChoose(0);
        Choose(host, blocks[i]);
        EXPECT_EQ(levels[i], +(host.GetStructInfo(blocks[i])->cOlympicCnt)) << i;
        EXPECT_EQ(0, +(host.GetStructInfo(blocks[i] == 5 ? 6 : 5)->cOlympicCnt)) << i;
        EXPECT_EQ(i == 0 ? 0u : 1u, host.Of(SC_DELETE_OLYMPIC).size()) << i;
    }
    EXPECT_EQ(4, host.GetFestivalLevel());
    // The level-4 festival multiplies the toll by 5.
    EXPECT_EQ(5 * (EconomyHost::Toll(5, 0) + EconomyHost::Toll(5, 1)),
              host.tables.GetRealTollPrice(MapKind_World_8, 0, 5, host.GetStructInfo(5)));
}

TEST(Festival, RefusalsAndTheFreeFestivalSkill) {
    // No block of his team: no offer.
    EconomyHost none("festivalnone");
    ASSERT_TRUE(none.loaded);
    none.StartPlaying({false, false});
    // Player 0 owns nothing here, so the step passes the turn to player 1 without waiting for an
    // answer.
    none.DotoCreateOlympicChoose(0);
    EXPECT_EQ(1, none.GetNowTurnPNum());
    // The fee not covered.
    EconomyHost poor("festivalpoor");
    // One short of the undiscounted fee of 1000, the closest amount that must be refused.
    Ready(poor, 999);
    poor.DotoCreateOlympicChoose(0);
    ASSERT_EQ(1u, poor.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_OLYMPIC_NOT_ENOUGH_MONEY, +(poor.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    EXPECT_EQ(1, poor.GetNowTurnPNum());
    // A value of 100 always fires: free, and sent with the payment; 0 never.
    for (int value : {100, 0}) {
        EconomyHost host("festivalfree");
        // With the skill firing the player has no money, so the offer can come only if the fee is
        // waived. Without it he has exactly the fee. Both cases therefore end at 0, and the
        // payment packet tells them apart.
        Ready(host, value ? 0 : 1000);
        // Same key form as the abilities: the skill type times 10 plus the player.
        host.skillValues[SKILL_TYPE_FREE_OLYMPIC_OPEN * 10 + 0] = value;
        host.DotoCreateOlympicChoose(0);
        ASSERT_EQ(TURN_STATE_CREATE_OLYMPIC_CHOOSE, host.GetTurnState()) << value;
        EXPECT_EQ(value ? 9000 + SKILL_TYPE_FREE_OLYMPIC_OPEN : 0,
                  +(host.Of(SC_CREATE_OLYMPIC_CHOOSE)[0].As<SScCreateOlympicChoose>().stSkillFreeOlympicOpen.iSkillUID));
        host.Clear();
        Choose(host, 5);
        EXPECT_EQ(0, host.Money(0)) << value;
        const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
        EXPECT_EQ(value ? 0 : 1000, +(paid.tChangedPlayMoney)) << value;
        EXPECT_EQ(value ? 9000 + SKILL_TYPE_FREE_OLYMPIC_OPEN : 0, +(paid.stSkill.iSkillUID)) << value;
    }
    // No festival chosen: the end message without a block; a block not his: the turn ends.
    EconomyHost host("festivalno");
    Ready(host, 100000);
    host.DotoCreateOlympicChoose(0);
    host.Clear();
    // Block 5 is his and he could pay, so only the `use` of 0 keeps the festival from opening.
    Choose(host, 5, 0);
    ASSERT_EQ(1u, host.Of(SC_CREATE_OLYMPIC).size());
    EXPECT_EQ(-1, +(host.Of(SC_CREATE_OLYMPIC)[0].As<SScCreateOlympic>().iRgnNum));
    EXPECT_EQ(0, +(host.GetStructInfo(5)->cOlympicCnt));
    // The declined choice ended his turn, so it is set back for the second case.
    host.SetNowTurnPNum(0);
    host.Own(9, 1, {0});
    host.DotoCreateOlympicChoose(0);
    Choose(host, 9);
    EXPECT_EQ(0, +(host.GetStructInfo(9)->cOlympicCnt));
    // Covers both cases: neither declining nor naming the other player's block 9 costs anything.
    EXPECT_EQ(100000, host.Money(0));
}

TEST(Festival, AutomaticAndScriptedChoices) {
    // A human on automatic play: the team's block with the highest toll.
    EconomyHost host("festivalauto");
    Ready(host, 100000);
    // Land only, against land and villa on block 5, so block 5 is the one with the higher toll.
    host.Own(30, 0, {0});
    host.GetPlayState(0)->cAutoPlay = 2;
    host.DotoCreateOlympicChoose(0);
    // The test sends no choice itself; the host makes it while running this frame.
    host.Frame(100000);
    EXPECT_EQ(1, +(host.GetStructInfo(5)->cOlympicCnt));
    EXPECT_EQ(0, +(host.GetStructInfo(30)->cOlympicCnt));
    // A computer that does not choose festival blocks: none.
    EconomyHost never("festivalnever");
    ASSERT_TRUE(never.loaded);
    never.StartPlaying({false, true});
    never.Own(5, 1, {0});
    never.SetNowTurnPNum(1);
    never.SetPersonality(0, EconomyHost::Personality(0, 0, 0, 0, 0));
    never.ProcessCreateOlympic_Auto();
    // Choosing nothing is still announced, with -1 as the block.
    ASSERT_EQ(1u, never.Of(SC_CREATE_OLYMPIC).size());
    EXPECT_EQ(-1, +(never.Of(SC_CREATE_OLYMPIC)[0].As<SScCreateOlympic>().iRgnNum));
    // A computer's script names the block; a block not of its team sends the debug message.
    for (int block : {7, 9}) {
        EconomyHost scripted("festivalscript");
        ASSERT_TRUE(scripted.loaded);
        scripted.StartPlaying({false, true});
        scripted.Own(5, 1, {0});
        scripted.Own(7, 1, {0});
        scripted.Own(9, 0, {0});
        scripted.SetNowTurnPNum(1);
        // Block 7 belongs to the computer and block 9 to player 0, so the same script call covers
        // an accepted and a rejected block.
        scripted.Script(1, TURN_STATE_CREATE_OLYMPIC_CHOOSE, block);
        const int result = scripted.set_action_play_ProcessCreateOlympic_Auto();
        EXPECT_EQ(block == 7 ? 1 : 0, result) << block;
        EXPECT_EQ(block == 7 ? 1 : 0, +(scripted.GetStructInfo(7)->cOlympicCnt)) << block;
        // The debug message carries the turn state whose script could not be followed; an accepted
        // block leaves the list empty.
        EXPECT_EQ(block == 7 ? std::vector<int>() : std::vector<int>({TURN_STATE_CREATE_OLYMPIC_CHOOSE}),
                  scripted.debugMessages)
            << block;
    }
}

TEST(Festival, FreeFestivalsOfTheGameStart) {
    // The data set gives seed 0 on map kind 0 the multiples 2 and 5.
    EconomyHost host("startfestival");
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false});
    // Fixes the sequence of the drand48 family so that a run can be repeated. The checks below
    // take the block numbers from the packet instead of expecting particular ones.
    srand48(3);
    host.DotoCreateFestival(host.room.GetEtcRoomInfo());
    EXPECT_EQ(std::vector<int>({2, 5}), host.GetFestivalMultiples());
    ASSERT_EQ(1u, host.Of(SC_CREATE_FESTIVAL).size());
    const std::vector<uint8_t> body = host.Of(SC_CREATE_FESTIVAL)[0].body;
    // The body is a 4-byte count followed by one 85-byte record per festival: 4 + 2 * 85 = 174
    // bytes. The records are copied out from offset 4, so their alignment in the buffer does not
    // matter.
    ASSERT_EQ(4u + 2 * 85, body.size());
    int32_t count = 0;
    std::memcpy(&count, body.data(), sizeof(count));
    EXPECT_EQ(2, count);
    SScCreateFestival entries[2];
    std::memcpy(entries, body.data() + 4, sizeof(entries));
    EXPECT_EQ(2, +(entries[0].stStructInfo.iFestivalMultiple));
    EXPECT_EQ(5, +(entries[1].stStructInfo.iFestivalMultiple));
    int flagged = 0;
    // Compares the board with the packet: a flagged block must be one of the two announced and
    // have no owner. The count afterwards catches a festival that was announced but not set, and
    // two records naming the same block.
    for (int block = 0; block < 32; ++block) {
        const stSTRUCT_INFO* record = host.GetStructInfo(block);
        if (!record->bFestivalFlag) continue;
        ++flagged;
        EXPECT_TRUE(block == entries[0].iRgnNum || block == entries[1].iRgnNum) << block;
        EXPECT_EQ(0, +(record->bOwnerFlag));
    }
    EXPECT_EQ(2, flagged);

    // Scripted blocks take the multiples in order.
    EconomyHost scripted("startfestivalscript");
    scripted.StartPlaying({false, false});
    scripted.room.m_bReadyAction = 1;
    scripted.room.m_iFestivalScriptRgn[0] = 6;
    scripted.room.m_iFestivalScriptRgn[1] = 18;
    // A third scripted block for only two multiples: 6 takes 2, 18 takes 5, and 25 must stay
    // without a festival.
    scripted.room.m_iFestivalScriptRgn[2] = 25;
    scripted.DotoCreateFestival(scripted.room.GetEtcRoomInfo());
    EXPECT_EQ(2, +(scripted.GetStructInfo(6)->iFestivalMultiple));
    EXPECT_EQ(5, +(scripted.GetStructInfo(18)->iFestivalMultiple));
    EXPECT_EQ(0, +(scripted.GetStructInfo(25)->bFestivalFlag));

    // More multiples than free blocks: the blocks get theirs, no message.
    EconomyHost full("startfestivalfull");
    full.StartPlaying({false, false});
    for (int block = 0; block < 32; ++block) {
        const int kind = full.GetRgnInfo(block)->ePosType;
        // Gives player 1 each city, tour and beach block except 30, which leaves one free block
        // for two multiples. Block 30 takes the first, 2, and the 5 finds no place.
        if ((kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach) && block != 30) full.Own(block, 1, {0});
    }
    full.Clear();
    full.DotoCreateFestival(full.room.GetEtcRoomInfo());
    EXPECT_EQ(2, +(full.GetStructInfo(30)->iFestivalMultiple));
    EXPECT_TRUE(full.Of(SC_CREATE_FESTIVAL).empty());
    // The count is of festival blocks the player owns, so the one on the free block 30 counts for
    // him only after he gets it below.
    EXPECT_EQ(0, full.GetFestivalCount(1));
    full.Own(30, 1, {0});
    EXPECT_EQ(1, full.GetFestivalCount(1));
}

TEST(Festival, TaxOnTheEstateWithItsDiscount) {
    EconomyHost host("tax");
    Ready(host, 100000);
    host.abilities[Ability_Kind_Func_Discount * 10 + 0] = 100;
    host.Stand(0, EconomyHost::kTax);
    // This step only works out and announces the tax; the money moves in the later frame.
    host.DotoTax(0);
    // Estate 1050 + 2050 = 3100; tax 10 %: 310; less 10 %: 279, a discount of 31.
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_TAX).size());
    const SScTax tax = host.Of(SC_TAX)[0].As<SScTax>();
    EXPECT_EQ(279, +(tax.tTotalTax));
    EXPECT_EQ(3100, +(tax.tTotFortune));
    host.Clear();
    host.Frame(100000);
    EXPECT_EQ(100000 - 279, host.Money(0));
    const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    EXPECT_EQ(MONEY_STATE_TAX, +(paid.iMoneyState));
    // No player receives the tax, which the packet shows as -1.
    EXPECT_EQ(-1, +(paid.iDstSvrPNum));
    EXPECT_EQ(31, +(host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>().tDiscountMoney));
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(0, +(host.GetStructInfo(EconomyHost::kTax)->tSaveTaxMoney));  // paid taxes vanish here

    // No estate: a tax of 0, still announced; the free-fee skill waives it.
    for (int skill : {0, 100}) {
        EconomyHost free("taxzero");
        ASSERT_TRUE(free.loaded);
        free.StartPlaying({false, false});
        // With the skill he owns land, so the 0 has to come from the waiver; without it the 0
        // comes from the empty estate. The skill UID in the packet tells the two apart.
        if (skill) free.Own(5, 0, {0});
        free.skillValues[SKILL_TYPE_FREE_FEE * 10 + 0] = skill;
        free.DotoTax(0);
        ASSERT_EQ(1u, free.Of(SC_TAX).size()) << skill;
        EXPECT_EQ(0, +(free.Of(SC_TAX)[0].As<SScTax>().tTotalTax)) << skill;
        EXPECT_EQ(skill ? 9000 + SKILL_TYPE_FREE_FEE : 0, +(free.Of(SC_TAX)[0].As<SScTax>().stSkillFreeTax.iSkillUID));
    }
}

// Takes three frames: the first finds 100 short of 310 and switches to the forced sale, the second
// sells and returns to the tax, the third pays. The tax must be kept across the sale, since
// working it out again on the empty estate would give 0.
TEST(Festival, TaxTheMoneyDoesNotCoverIsRaisedFirstAndNotComputedAgain) {
    EconomyHost host("taxshort");
    Ready(host, 100);
    host.Stand(0, EconomyHost::kTax);
    host.DotoTax(0);
    ASSERT_EQ(310, +(host.Of(SC_TAX)[0].As<SScTax>().tTotalTax));
    host.Frame(100000);
    ASSERT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, host.GetTurnState());
    // The debt is owed to no player, so the receiver is -1.
    EXPECT_EQ(-1, host.GetGamePlayInfo(0)->m_iNeedReceiver);
    host.Clear();
    host.Frame(100000);  // the automatic sale of block 5 (1550), then the tax block again
    EXPECT_FALSE(host.GetStructInfo(5)->bOwnerFlag);
    ASSERT_EQ(1u, host.Of(SC_TAX).size());
    EXPECT_EQ(310, +(host.Of(SC_TAX)[0].As<SScTax>().tTotalTax));  // the same tax, although the estate is gone
    host.Frame(100000);
    // 100 + 1550 - 310 = 1340.
    EXPECT_EQ(100 + 1550 - 310, host.Money(0));
}

TEST(Festival, SpaceBoardKeepsTheTaxesForThePlayerOnTheStart) {
    EconomyHost host("taxpot");
    Ready(host, 100000, MapKind_Space);
    host.Stand(0, EconomyHost::kTax);
    host.DotoTax(0);
    host.Frame(100000);
    EXPECT_EQ(310, +(host.GetStructInfo(EconomyHost::kTax)->tSaveTaxMoney));
    EXPECT_EQ(1u, host.Of(SC_RGN_CHANGED).size());
    // Player 1 reaches the start block and collects them; then the start's own step.
    ASSERT_EQ(1, host.GetNowTurnPNum());
    // Starting from 0 makes his balance afterwards exactly what he collected.
    host.SetMoney(1, 0);
    host.Stand(1, 0);
    host.Clear();
    host.ProcessBoardBlock(true);
    EXPECT_EQ(310, host.Money(1));
    EXPECT_EQ(0, +(host.GetStructInfo(EconomyHost::kTax)->tSaveTaxMoney));
    EXPECT_EQ(MONEY_STATE_RECV_TAX, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().iMoneyState));
    EXPECT_EQ(TURN_STATE_START_POS, host.GetTurnState());
    const SScTurnState start = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
    EXPECT_EQ(2, +(start.iTurnLimitSec));
    EXPECT_EQ(1, +(start.bStopTimeCheckFlag));
    // Nothing kept: the free build follows at once.
    host.Clear();
    // The collection above emptied the pot, so a second call finds nothing and returns 0.
    EXPECT_EQ(0, host.DotoGetRecvTax());
}

TEST(Festival, PiggyBankPaysInterestAtTheTurnStart) {
    EconomyHost host("piggy");
    Ready(host, 5000);
    ACTIVE_SKILL_INFO piggy = ACTIVE_SKILL_INFO::Empty();
    // A UID other than 0 marks the piggy bank as stored; paying out sets it back to 0, which is
    // why the second call at the end does nothing.
    piggy.iSkillUID = 9017;
    host.GetGamePlayInfo(0)->m_stPiggyBankSkill = piggy;
    // Here the value is a percentage, unlike the thousandths of the discount ability: 5000 * 12 /
    // 100 = 600, giving 5600.
    host.skillValues[SKILL_TYPE_SEED_MONEY_BOOSTER * 10 + 0] = 12;
    EXPECT_EQ(1, host.DotoPiggyBank());
    EXPECT_EQ(5600, host.Money(0));
    const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    // No player pays the interest, so the source is -1.
    EXPECT_EQ(-1, +(paid.iSrcSvrPNum));
    EXPECT_EQ(600, +(paid.tChangedPlayMoney));
    EXPECT_EQ(4.0f, +(paid.fDelaySec));
    EXPECT_EQ(TURN_STATE_BEGINE_GAME_EFFECT, host.GetTurnState());
    EXPECT_EQ(0, +(host.GetGamePlayInfo(0)->m_stPiggyBankSkill.iSkillUID));
    // Nothing stored: the turn goes on.
    EXPECT_EQ(0, host.DotoPiggyBank());
}
