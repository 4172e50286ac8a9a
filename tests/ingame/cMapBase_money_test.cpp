// @file Tests of the controller's money handlers: payments, own money, grouped payments, forced sales, takeovers,
// tax, ability discounts, the total win gain and bankruptcy.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFlowFixture.h"
#include "net/GlobalWireRecords.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Feeds money packets to the controller and checks two results: the balances stored in the room's
// player records and the ordered list that calls() keeps of what the board, tokens, blocks and
// HUDs were told. Packets name players by server seat, while the room, the tokens and the recorded
// calls use local seats: kMe is local seat 0 and server seat 0 is local seat 1. The call list
// grows with each send, so a test with several steps clears it in between. Most checks compare the
// whole list, so an extra, missing or reordered call fails them.
class cMapBaseMoneyTest : public GameFlowFixture {
protected:
    // Builds a payment whose two balances are fixed at 7000 and 9000 whatever the amount. They are
    // totals after the payment, so a handler that added or subtracted the amount itself would miss
    // them.
    static SScPlayMoneyState payment(int from, int to, int64_t amount, int kind, float delay) {
        SScPlayMoneyState packet{};
        packet.iSrcSvrPNum = from;
        packet.tSrcPlayMoney = 7000;
        packet.iDstSvrPNum = to;
        packet.tDstPlayMoney = 9000;
        packet.tChangedPlayMoney = amount;
        packet.iMoneyState = kind;
        packet.fDelaySec = delay;
        packet.stSkill.Clear();
        // Zero is a real server seat, so "no skill user" has to be written as -1; the zeroed
        // packet alone would name the player at seat 0.
        packet.iSkillSvrPNum = -1;
        return packet;
    }
    // A negative seat gives a block without an owner: the flag is 0 and the owner number stays
    // negative. The structures fill the cells from 0 upwards, so city(kMe, 2) sets cells 0 and 1;
    // the count must not exceed the cell array.
    static stSTRUCT_INFO city(int serverSeat, int structures) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = serverSeat >= 0 ? 1 : 0;
        record.OwnerServPNum = serverSeat;
        for (int kind = 0; kind < structures; ++kind) record.stStruct.cCell[kind] = 1;
        return record;
    }
    // Takes a local seat, not the server seat that the packets carry.
    static int64_t money(int seat) {
        const int64_t value = room()->GetPlayerInfo(seat)->Ps.tPlayMoney;
        return value;
    }
};

TEST_F(cMapBaseMoneyTest, ATollFliesFromThePayerToTheReceiverAfterThePacketsDelay) {
    // The toll effect belongs to the block under the payer's token, so the payer, local seat 1, is
    // placed on block 9 first.
    tokens[1]->setCurrentBlock(9);
    send(22022, payment(0, kMe, 1000, 2, 0.5f));
    EXPECT_EQ(7000, money(1));
    EXPECT_EQ(9000, money(0));
    // All times derive from the delay of 0.5 s, which is 500 ms: the payer reacts at 500, the
    // amount shows 500 ms later at 1000, the receiver reacts 2000 ms later at 2500, and the
    // first-place marks follow 2500 ms later at 3000.
    EXPECT_EQ((Strings{"BOARD_CHANGE_HUD_MONEY(0,1)", "AddDisplayMoney(1,-1000)", "block9.BLOCK_EFFECT_TOLLS(0,1,1000)",
                       "BOARD_CHANGE_HUD_MONEY(0,0)", "AddDisplayMoney(0,1000)", "BOARD_FLYING_MONEY(500,false,1,1000)",
                       "BOARD_FLYING_MONEY(500,true,0,1000)", "BOARD_FLYMONEY_AMOUNT(1000,1000)",
                       "BOARD_HUD_1ST_RECAPTURE(3000)", "BOARD_PLAY_USER_MONEY_STATE(500,1,2,false)",
                       "BOARD_PLAY_USER_MONEY_STATE(2500,0,2,true)"}),
              calls());
}

TEST_F(cMapBaseMoneyTest, APaymentOfKindZeroUpdatesBothAtTheDelayWithoutFlyingMoney) {
    send(22022, payment(kMe, 0, 300, 0, 1.0f));
    // With no money in flight, payer and receiver both react at 1000 ms, and the first-place marks
    // come only 500 ms after that instead of 2500.
    EXPECT_EQ((Strings{"BOARD_CHANGE_HUD_MONEY(0,0)", "BOARD_CHANGE_HUD_MONEY(0,1)", "BOARD_HUD_1ST_RECAPTURE(1500)",
                       "BOARD_PLAY_USER_MONEY_STATE(1000,0,0,false)", "BOARD_PLAY_USER_MONEY_STATE(1000,1,0,true)"}),
              calls());
    // A bank payment to nobody seated changes no player's money.
    calls().clear();
    send(22022, payment(-1, -1, 0, 1, 0.0f));
    EXPECT_TRUE(calls().empty());
    // A delay that is not a number acts at once; a huge one stays in range.
    calls().clear();
    send(22022, payment(kMe, 0, 300, 0, std::nanf("")));
    EXPECT_EQ(1u, callsOf({"BOARD_PLAY_USER_MONEY_STATE(0,0,0,false)"}).size());
    calls().clear();
    send(22022, payment(kMe, 0, 300, 0, 1e30f));
    // The limit is 2^30 ms, about half the 32-bit signed range, so the offsets of up to 2500 ms
    // that the handler adds to a delay still fit.
    EXPECT_EQ(1u, callsOf({"BOARD_PLAY_USER_MONEY_STATE(1073741824,0,0,false)"}).size());
}

TEST_F(cMapBaseMoneyTest, APaymentSkillMarksTheBlockOrRaisesTheTotalWinGain) {
    stETC_ROOM_INFO* etc = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo();
    ASSERT_NE(nullptr, etc);
    etc->tWinTotGainMoney = 100;
    SScPlayMoneyState packet = payment(0, kMe, 50, 1, 0.0f);
    packet.stSkill.iSkillUID = 8;
    // Type 17 adds the paid amount to the total win gain: 100 + 50 = 150, which is also the number
    // the refresh call shows.
    packet.stSkill.iSkillType = 17;
    packet.iSkillSvrPNum = kMe;
    send(22022, packet);
    const int64_t gain = etc->tWinTotGainMoney;
    EXPECT_EQ(150, gain);
    EXPECT_EQ((Strings{"refreshTotalGameMoney(150)"}), callsOf({"refresh"}));
    calls().clear();
    // The skill user is kMe, local seat 0, so the icon must appear on the block of that token.
    // Type 16 follows this path, with the same payment otherwise.
    tokens[0]->setCurrentBlock(13);
    packet.stSkill.iSkillType = 16;
    send(22022, packet);
    EXPECT_EQ((Strings{"block13.BLOCK_EFFECT_CHANCECARD_ICON(0,0)"}), callsOf({"block"}));
}

TEST_F(cMapBaseMoneyTest, ASalaryIsKeptForTheStartPassAndCountsALap) {
    SScUserMoneyState packet{};
    packet.iSvrPNum = kMe;
    // This is the balance after the salary and is stored as it is, like the win gain of 77 below.
    // The withdrawn total is different: it is accumulated from the change, 1000 + 400 = 1400.
    packet.tPlayMoney = 5000;
    packet.tChangedPlayMoney = 400;
    packet.tChangedUserMoney = 400;
    packet.bEffectFlag = 1;
    packet.iUserMoneyKind = 1;
    packet.useWithDrawBooster = 1;
    packet.tWinTotGainMoney = 77;
    packet.stSkill.Clear();
    room()->GetPlayerInfo(0)->Ps.tTotWithDrawMoney = 1000;
    send(22023, packet);
    EXPECT_EQ(5000, money(0));
    const int64_t withdrawn = room()->GetPlayerInfo(0)->Ps.tTotWithDrawMoney;
    EXPECT_EQ(1400, withdrawn);
    const int64_t gain = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo()->tWinTotGainMoney;
    EXPECT_EQ(77, gain);
    EXPECT_EQ(1, tokens[0]->getLapCount());
    // The salary is handed to the token as a prepared amount, and neither the gain panel nor the
    // first-place marks are refreshed for this kind.
    EXPECT_EQ((Strings{"token0.PLAYER_READY_SALARY_MONEY(400)", "AddDisplayMoney(0,400)",
                       "hud0.playEffectWithDrawBooster()", "BOARD_CHANGE_HUD_MONEY(0,0)"}),
              calls());
    // Another kind refreshes the gain panel; kind 5 also the first-place marks.
    calls().clear();
    // The effect and booster flags are still set from the first send, yet kind 5 neither adds
    // display money nor plays the booster: those steps depend on the kind as well.
    packet.iUserMoneyKind = 5;
    send(22023, packet);
    EXPECT_EQ((Strings{"BOARD_CHANGE_PANNEL_GAINMONEY(0)", "BOARD_CHANGE_HUD_MONEY(0,0)", "BOARD_HUD_1ST_RECAPTURE(500)"}),
              calls());
}

TEST_F(cMapBaseMoneyTest, TheWithdrawnTotalSaturatesOnHugeChanges) {
    SScUserMoneyState packet{};
    packet.iSvrPNum = kMe;
    // The exact sum would be -100 + (INT64_MIN + 10), which is 90 below the smallest 64-bit value.
    // Plain signed addition would overflow, so the total has to stop at INT64_MIN.
    packet.tChangedUserMoney = INT64_MIN + 10;
    packet.iUserMoneyKind = 5;
    packet.stSkill.Clear();
    room()->GetPlayerInfo(0)->Ps.tTotWithDrawMoney = -100;
    send(22023, packet);
    const int64_t withdrawn = room()->GetPlayerInfo(0)->Ps.tTotWithDrawMoney;
    EXPECT_EQ(INT64_MIN, withdrawn);
}

TEST_F(cMapBaseMoneyTest, AGroupedPaymentMovesTheMainPlayersMoneyAgainstTheOthers) {
    SScTotalPlayMoneyInfo packet{};
    // Sets the direction: the main player receives and the listed players pay. The display changes
    // are therefore +300 for kMe and -100 and -200 for the others.
    packet.bIsDstHaveMoney = 1;
    // Each entry holds a server seat, the balance after the payment and the amount. The amounts
    // 100 and 200 add up to the main player's 300.
    packet.stMoneyInfo[0] = MoneyInfo{0, 800, 100};
    packet.stMoneyInfo[1] = MoneyInfo{3, 900, 200};
    // Unused entries need -1, because an entry left at zero would name server seat 0, a player who
    // already has an entry here.
    packet.stMoneyInfo[2] = MoneyInfo{-1, 0, 0};
    packet.stMoneyInfo[3] = MoneyInfo{-1, 0, 0};
    packet.iDstSvrPNum = kMe;
    packet.tDstTMoney = 3300;
    packet.tChangedPlayMoney = 300;
    packet.iMoneyState = 3;
    packet.fDelaySec = 0.2f;
    packet.stSkill.Clear();
    packet.iSkillSvrPNum = -1;
    send(25108, packet);
    EXPECT_EQ(3300, money(0));
    EXPECT_EQ(800, money(1));
    EXPECT_EQ(900, money(3));
    // The main player's calls come first, then those of each payer in list order. The flying
    // amount and the first-place marks appear once for the whole group, not once per payer.
    EXPECT_EQ((Strings{"AddDisplayMoney(0,300)", "BOARD_CHANGE_HUD_MONEY(0,0)", "BOARD_FLYING_MONEY(200,true,0,300)",
                       "BOARD_FLYMONEY_AMOUNT(700,300)", "BOARD_HUD_1ST_RECAPTURE(2700)",
                       "BOARD_PLAY_USER_MONEY_STATE(2200,0,3,true)", "AddDisplayMoney(1,-100)",
                       "BOARD_CHANGE_HUD_MONEY(0,1)", "BOARD_FLYING_MONEY(200,false,1,100)",
                       "BOARD_PLAY_USER_MONEY_STATE(200,1,3,false)", "AddDisplayMoney(3,-200)",
                       "BOARD_CHANGE_HUD_MONEY(0,3)", "BOARD_FLYING_MONEY(200,false,3,200)",
                       "BOARD_PLAY_USER_MONEY_STATE(200,3,3,false)"}),
              calls());
}

TEST_F(cMapBaseMoneyTest, TheForcedSaleAsksForTheShortfallAndSellsStaggered) {
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 1200;
    SScMustSellForToll ask{};
    ask.iSvrPNum = kMe;
    ask.tNeedMoney = 5000;
    ask.loanGold = 30;
    ask.stSkillDiscountLoan.Clear();
    ask.cLoanCount = 2;
    send(22010, ask);
    // The popup asks for what is missing, not for the full need: 5000 - 1200 = 3800. The loan
    // count goes with it, while the loan gold is kept in the board's forced-sale state.
    EXPECT_EQ((Strings{"BOARD_POP_MUST_SELL_FOR_TOLL(0,0,3800,2)"}), calls());
    EXPECT_EQ(3800, board->getForcedSale().shortfall);
    EXPECT_EQ(30, board->getForcedSale().loanGold);
    // Amounts at the 64-bit limits saturate.
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = -2;
    // INT64_MAX - (-2) lies 2 above the largest value, so the shortfall is held at INT64_MAX
    // instead of wrapping to a negative number.
    ask.tNeedMoney = INT64_MAX;
    send(22010, ask);
    EXPECT_EQ(INT64_MAX, board->getForcedSale().shortfall);
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 1200;
    ask.tNeedMoney = 5000;
    calls().clear();
    // When another player has to sell, no popup opens here; that player's local seat 1 only gets
    // an alarm.
    ask.iSvrPNum = 0;
    send(22010, ask);
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=9,4000)"}), calls());

    // The sale of three cities plays their changes 100 ms apart; other blocks stay.
    calls().clear();
    SScSellForToll sale{};
    sale.iSvrPNum = kMe;
    for (int block : {3, 5, 9, 11}) blockObjects[block]->setStructInfo(city(kMe, 2));
    // The packet carries a record for each block of the map, so it starts as a copy of the present
    // state, with empty records past the last block object. The cities must be placed before this
    // copy; only the three records replaced afterwards then differ, and block 9 causes no change.
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) sale.stStructInfo[block] = blockObjects.size() > static_cast<size_t>(block) ? blockObjects[block]->getStructInfo() : stSTRUCT_INFO{};
    for (int block : {3, 5, 11}) sale.stStructInfo[block] = city(-1, 0);
    send(22011, sale);
    EXPECT_EQ((Strings{"ChangeStruct(spn=2,block=3)", "ChangeStruct(spn=2,block=5)", "ChangeStruct(spn=2,block=11)",
                       "BOARD_STOP_TIMER(0)"}),
              calls());
    EXPECT_EQ(0, blockObjects[5]->getStructInfo().bOwnerFlag);
    EXPECT_EQ(1, blockObjects[9]->getStructInfo().bOwnerFlag);
}

TEST_F(cMapBaseMoneyTest, TheTakeoverPopupShowsTheOfferedPriceAndTheAbilitysShare) {
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 20000;
    // Ability values count in tenths of a percent, so 100 takes 500 from the offered price of
    // 5000.
    board->setApplyAbility(6, 0, 100);  // 10 %
    send(22012, SScTakeOverDecide{kMe, 9, 1, 5000});
    EXPECT_EQ((Strings{"BOARD_POP_TAKE_OVER(1200,20000,5000,500,0,9,1,5000)"}), calls());
    calls().clear();
    send(22012, SScTakeOverDecide{3, 9, 1, 5000});
    EXPECT_EQ((Strings{"PLAYER_ALARM(2000,seat=3,alarm=8,4000)"}), calls());
}

TEST_F(cMapBaseMoneyTest, ATakeoverHandsTheCityOverAndShowsTheTakersDiscount) {
    // The price and the wait checked below come from the loaded tables, so the test stops here
    // without them.
    ASSERT_TRUE(tablesLoaded);
    blockObjects[9]->setStructInfo(city(0, 2));
    board->setApplyAbility(6, 0, 200);
    send(22013, SScTakeOver{kMe, 0, 9, 4000});
    const int32_t owner = blockObjects[9]->getStructInfo().OwnerServPNum;
    EXPECT_EQ(kMe, owner);
    CRgnInfo* rules = cSingleton<cGlobal>::sharedClass()->getRgnInfo();
    // Read after the takeover, so the price is worked out from the record with its new owner.
    const stSTRUCT_INFO record = blockObjects[9]->getStructInfo();
    const int64_t price = rules->GetRealTakePrice(MapKind_World_8, 1, 9, &record);
    // The banner waits one second less than the turn state lasts, and never a negative time: a
    // state of 3 s gives 2000 ms, one of 0 s gives 0.
    const int wait = std::max(0, (rules->GetTurnStateData(45, 1).iTime - 1) * 1000);
    // The discount shown is 20 percent of the price from the rules, cut to a whole number, and not
    // a share of the 4000 in the packet.
    EXPECT_EQ((Strings{"BOARD_CITY_DEED_PAPER_EFFECT(0,1,-1,9,0,1,4000)", "block9.BLOCK_UPDATE_STRUCT_COLOR(1255,0)",
                       "BOARD_HUD_ABILITYEFFECT(" + std::to_string(wait) + ",0,6,20," +
                           std::to_string(static_cast<int64_t>(price * 0.2)) + ")",
                       "BOARD_STOP_TIMER(0)"}),
              calls());
    // Without the ability no banner.
    calls().clear();
    send(22013, SScTakeOver{0, kMe, 9, 4000});
    EXPECT_TRUE(callsOf({"BOARD_HUD_ABILITYEFFECT"}).empty());
}

TEST_F(cMapBaseMoneyTest, OnTheBossBoardATakeoverChecksBothAttackValues) {
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_Adventure;
    // Both values end at 0. Local seat 0 drops from 5 and is announced; local seat 1 was 0 already
    // and stays silent.
    tokens[0]->setAttackValue(5);
    tokens[1]->setAttackValue(0);
    send(22013, SScTakeOver{kMe, 0, 9, 0});
    EXPECT_EQ((Strings{"token0.PLAYER_ATTACK_ALARM(400,5,0,false)"}), callsOf({"token"}))
        << "only the value that changed is shown";
    EXPECT_EQ(0, tokens[0]->getAttackValue());
}

TEST_F(cMapBaseMoneyTest, TheTaxPopupShowsTheChargedTaxAndTheExemptionAnswersAtOnce) {
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 9000;
    // 250 tenths of a percent of the tax of 1000 is 250, the last value of the popup.
    board->setApplyAbility(2, 0, 250);
    SScTax tax{};
    tax.iSvrPNum = kMe;
    tax.tTotalTax = 1000;
    tax.tTotFortune = 123456;
    tax.stSkillFreeTax.Clear();
    send(22016, tax);
    EXPECT_EQ((Strings{"BOARD_POP_TAX(0,0,9000,1000,250)"}), calls());
    EXPECT_TRUE(sentIds().empty());

    calls().clear();
    // A filled skill record stands for the exemption. The Clear() above is what lets the first
    // send reach the popup.
    tax.stSkillFreeTax.iSkillUID = 3;
    send(22016, tax);
    EXPECT_EQ(1u, sentIds().size()) << "the exemption answers the tax question at once";
    EXPECT_TRUE(callsOf({"BOARD_POP"}).empty());
    EXPECT_EQ((Strings{"block29.BLOCK_EFFECT_CHANCECARD_ICON(0,0)"}), callsOf({"block"}));
}

TEST_F(cMapBaseMoneyTest, DiscountsGainAndBankruptcy) {
    // The discount of 150 is shown as 15 percent, and server seat 0 turns into local seat 1.
    send(23018, SScAbilityDiscountEffect{0, 4, 150, 600});
    send(23016, SScChangeWinTotGainMoney{4242});
    const int64_t gain = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo()->tWinTotGainMoney;
    EXPECT_EQ(4242, gain);
    SScBankruptcy bankrupt{};
    bankrupt.iSvrPNum = 0;
    bankrupt.PlayState = room()->GetPlayerInfo(1)->Ps;
    // A balance above zero in the packet shows that bankruptcy itself sets the player's money to
    // 0, while the bankrupt flag is taken over from the packet.
    bankrupt.PlayState.tPlayMoney = 55;
    bankrupt.PlayState.bBankruptFlag = 1;
    send(22017, bankrupt);
    EXPECT_EQ(0, money(1));
    EXPECT_EQ(1, room()->GetPlayerInfo(1)->Ps.bBankruptFlag);
    EXPECT_EQ((Strings{"BOARD_HUD_ABILITYEFFECT(0,1,4,15,600)", "BOARD_CHANGE_PANNEL_GAINMONEY(0)",
                       "token1.PLAYER_BANKRUPT(0)", "hud1.setHudTouchEnabled(false)", "BOARD_DEFAULT_FOCUS(0)"}),
              calls());
}

TEST_F(cMapBaseMoneyTest, TruncatedPacketsAreIgnored) {
    for (int id : {22022, 22023, 25108, 22010, 22011, 22012, 22013, 22016, 23018, 23016, 22017}) {
        // Five bytes are too short for each of these records; even the win gain alone needs eight.
        // The first four read as the number 2, which is kMe's seat, so a handler that used a
        // partial body could find a seated player and leave a call behind.
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes{2, 0, 0, 0, 1});
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(sentIds().empty());
}

}  // namespace
}  // namespace ingame_test
