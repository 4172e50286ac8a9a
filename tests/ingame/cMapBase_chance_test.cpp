// @file Tests of the controller's chance-card handlers: cards, defences, the attack target choice with its
// protections, attacks on cities, exchanges and transfers, card states, skill effects and the map event.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "data/cDataFileManager.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

/// The client tables with a map-event effect row of serial 5.
class MapEventTables : public cDataFileManager {
public:
    // Builds a lookup table with exactly one row, stored under the same serial the row carries.
    // The row is value-initialised, so the fields not set here stay zero. The map event test
    // points gDataFileMan at such an object for the length of one packet.
    MapEventTables() {
        _stMapEventInfo_effect row{};
        row.iSerialNum = 5;
        std::strcpy(row.strEventImg, "harvest");
        m_mapMapEventInfoEffect[5] = row;
    }
};

// Shared record and packet builders for the card tests. Packets carry server seats while recorded
// calls carry client seats: the own player kMe shows as seat 0, and server seats 0, 1 and 3 show
// as client seats 1, 2 and 3. An expectation on token1 therefore belongs to a packet for server
// seat 0.
class cMapBaseChanceTest : public GameFlowFixture {
protected:
    // Sets the structure cells from index 0 upwards, so the count alone decides what stands there:
    // 1 is land only, 2 adds the villa and 5 reaches the landmark. A negative seat gives a record
    // without an owner flag. The count must stay within the size of cCell.
    static stSTRUCT_INFO city(int serverSeat, int structures) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = serverSeat >= 0 ? 1 : 0;
        record.OwnerServPNum = serverSeat;
        for (int kind = 0; kind < structures; ++kind) record.stStruct.cCell[kind] = 1;
        return record;
    }
    /// Blocks 4 (a tour), 5 (landmark), 6 (land only), 7 (land and villa) of server seat 0, block 9 (villa) and
    /// 13 (landmark) of the own player; every other block quiet.
    void attackBoard() {
        // This record equals that of block 6, so the tour is not visible in the structure data.
        // Owner and structure count alone do not tell the two blocks apart.
        blockObjects[4]->setStructInfo(city(0, 1));
        blockObjects[5]->setStructInfo(city(0, 5));
        blockObjects[6]->setStructInfo(city(0, 1));
        blockObjects[7]->setStructInfo(city(0, 2));
        blockObjects[9]->setStructInfo(city(kMe, 2));
        blockObjects[13]->setStructInfo(city(kMe, 5));
        // The six blocks with a city stay audible and the rest are silenced, so the expected lists
        // need to name just the blocks under test. A city added to this board needs its index in
        // the condition as well.
        for (auto& view : blockObjects) {
            const int index = view->getBlockIndex();
            view->quiet = !(index == 4 || index == 5 || index == 6 || index == 7 || index == 9 || index == 13);
        }
    }
    /// The blocks the choice offered, as "block:operation".
    static Strings offered() {
        // Keeps the part of a call before its first dot, so a selection call on block 7 gives
        // "block7". The list follows the order of the recorded calls, which is why the expected
        // targets are written in ascending block order.
        Strings out;
        for (const std::string& call : callsOf({"block"}))
            if (call.find("SELECT_CHANCECARD") != std::string::npos) out.push_back(call.substr(0, call.find('.')));
        return out;
    }
    // A card used by server seat 0 on block 9, with the own player as the attacker. An
    // attackerCard of 0 stands for a use that answers no attack. The skill is cleared, so a test
    // that wants one has to fill in both its UID and its type.
    static SScKeepChanceCardUse used(int card, int attackerCard) {
        SScKeepChanceCardUse packet{};
        packet.iSvrPNum = 0;
        packet.iChanceCardNo = card;
        packet.iRgnNum = 9;
        packet.iAttackSvrPNum = kMe;
        packet.iAttackChanceCardNo = attackerCard;
        packet.stSkill.Clear();
        return packet;
    }
};

// Sends each card to the same unchanged board and compares the offered blocks. Block 5 shows the
// landmark rule: it is left out for cards 11, 19 and 13 and offered for 14. Block 13 does the same
// for the own cities, where cards 12 and 21 offer block 9 alone.
TEST_F(cMapBaseChanceTest, AttackTargetsFollowTheProtectionsOfEachCard) {
    attackBoard();
    struct Row {
        int card;
        Strings targets;
    };
    const Row rows[] = {
        {11, {"block7"}},                                // earthquake: no landmark, no land only, no tour
        {19, {"block7"}},                                // tsunami: the same
        {13, {"block4", "block6", "block7"}},            // forced sale: no landmark
        {14, {"block4", "block5", "block6", "block7"}},  // blackout: every city of an opponent
        {12, {"block9"}},                                // exchange: own cities without landmark
        {21, {"block9"}},                                // transfer: the same
    };
    for (const Row& row : rows) {
        // offered() reads the whole recording, so without this clear a row would also see the
        // targets of the rows before it.
        calls().clear();
        send(22027, SScAttackChoose{row.card, kMe});
        EXPECT_EQ(row.targets, offered()) << row.card;
    }
    calls().clear();
    send(22027, SScAttackChoose{14, kMe});
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)", "BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0,0,14)"}),
              callsOf({"BOARD_"}));
    // Has to be checked before card 12 is sent below, because that card makes the own block 9 a
    // target and would change its state.
    EXPECT_EQ(15, blockObjects[9]->getState()) << "the own city is not an attack target";
    calls().clear();
    send(22027, SScAttackChoose{12, kMe});
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)", "BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0,0,12)"}),
              callsOf({"BOARD_"}));
}

TEST_F(cMapBaseChanceTest, AnEarthquakeWithOnlyLandmarksOfferedNothingAndOpensNoNotice) {
    blockObjects[5]->setStructInfo(city(0, 5));
    blockObjects[9]->setStructInfo(city(3, 5));
    // Every block starts in state 15, the state a refused block gets in the test above. The check
    // for state 1 at the end can then pass only if the handler itself puts the blocks back when
    // there is nothing to choose.
    for (auto& view : blockObjects) view->changeState(15);
    send(22027, SScAttackChoose{11, kMe});
    EXPECT_TRUE(offered().empty());
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"}));
    for (auto& view : blockObjects) EXPECT_EQ(1, view->getState()) << view->getBlockIndex();
    // Another player's choice only shows its alarm.
    calls().clear();
    // Server seats 0, 1 and 3 come out as client seats 1, 2 and 3, and cards 21, 12 and 15 give
    // alarms 19, 13 and 14. The exact comparison also proves that no block is offered and no
    // notice opens.
    send(22027, SScAttackChoose{21, 0});
    send(22027, SScAttackChoose{12, 1});
    send(22027, SScAttackChoose{15, 3});
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=19,0)", "PLAYER_ALARM(0,seat=2,alarm=13,0)",
                       "PLAYER_ALARM(0,seat=3,alarm=14,0)"}),
              calls());
}

TEST_F(cMapBaseChanceTest, ADefenceAgainstAForcedSaleWaitsForTheAttackersIcon) {
    // With an attacker's card to answer, that card's icon 7 comes first at 400 ms and the
    // defence's icon 0 follows at 700 ms. The alarm moves by the same 300 ms, from 2900 in the
    // unanswered case below to 3200.
    send(22026, used(16, 13));
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_CHANCECARD_ICON(400,7)", "block9.BLOCK_EFFECT_CHANCECARD_ICON(700,0)",
                       "BLOCK_ALARM(3200,block=9,alarm=40,4000)"}),
              calls());
    calls().clear();
    send(22026, used(16, 0));
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_CHANCECARD_ICON(400,0)", "BLOCK_ALARM(2900,block=9,alarm=40,4000)"}),
              calls());
    // Other cards of another player.
    calls().clear();
    // The three uses are recorded without a clear between them, so the expected list joins their
    // calls. Card 20 answers card 14 and gets the two-icon order, with icon 4 at 400 ms and icon 1
    // at 700 ms. The player alarm starts together with the last icon of its use.
    send(22026, used(17, 0));
    send(22026, used(20, 14));
    send(22026, used(26, 0));
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_CHANCECARD_ICON(400,2)", "PLAYER_ALARM(400,seat=1,alarm=15,4000)",
                       "block9.BLOCK_EFFECT_CHANCECARD_ICON(400,4)", "block9.BLOCK_EFFECT_CHANCECARD_ICON(700,1)",
                       "PLAYER_ALARM(700,seat=1,alarm=16,0)", "block9.BLOCK_EFFECT_CHANCECARD_ICON(400,13)",
                       "PLAYER_ALARM(400,seat=1,alarm=26,4000)"}),
              calls());
    // The used card leaves the player's record.
    room()->GetPlayerInfo(1)->Ps.cChanceCardNo = 26;
    send(22026, used(26, 0));
    EXPECT_EQ(0, room()->GetPlayerInfo(1)->Ps.cChanceCardNo);
}

TEST_F(cMapBaseChanceTest, AKeptCardAnsweredByALuckySkillMarksItsUsersToken) {
    // Skill types 5 and 47 mark the token, while 4 and 21 are skills that must not. The row with 0
    // leaves the skill cleared, which covers a use without any skill.
    const struct {
        int skillType;  ///< 0: no skill
        bool marked;
    } rows[] = {{5, true}, {47, true}, {4, false}, {21, false}, {0, false}};
    for (const auto& row : rows) {
        // The mark stays on the token between packets, so it is taken back for each row. Otherwise
        // the first two rows would make the unmarked ones fail.
        tokens[1]->setCardUsed(false);
        SScKeepChanceCardUse packet = used(16, 0);
        if (row.skillType != 0) {
            packet.stSkill.iSkillUID = 3;
            packet.stSkill.iSkillType = row.skillType;
        }
        send(22026, packet);
        EXPECT_EQ(row.marked, tokens[1]->getCardUsed()) << "skill type " << row.skillType;
        EXPECT_FALSE(tokens[0]->getCardUsed()) << "only the card's user";
    }
}

TEST_F(cMapBaseChanceTest, TheDefenceQuestion) {
    // In order: attacker, defender, the defence card 16, the attack card 11, block 9, state 1 for
    // an attack, and the toll. The same packet is changed step by step below, so each later send
    // keeps the fields it does not set.
    SScKeepChanceCardUseChoose packet{0, kMe, 16, 11, 9, 1, 0};
    send(22025, packet);
    EXPECT_EQ((Strings{"BOARD_POP_ATTACK_DEFENCE(1500,2,16,9,11)", "block9.BLOCK_ATTACK_RECOM(0,0)"}), calls());
    // A toll defence without a toll answers at once.
    calls().clear();
    // State 0 turns the question into one about a toll. The toll is still 0 here, so the handler
    // sends an answer instead of opening the popup; with 900 it asks the player.
    packet.cState = 0;
    send(22025, packet);
    EXPECT_EQ(1u, sentIds().size());
    packet.tPassMoney = 900;
    send(22025, packet);
    EXPECT_EQ((Strings{"BOARD_POP_TOLL_DEFENCE(0,2,16,9,900)"}), calls());
    calls().clear();
    // With another player as the defender no popup opens and an alarm at that seat takes its
    // place. State 0 shows it at once, and state 1 after the same 1500 ms as the own popup.
    packet.iDefendPNum = 3;
    send(22025, packet);
    packet.cState = 1;
    send(22025, packet);
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=3,alarm=30,4000)", "PLAYER_ALARM(1500,seat=3,alarm=18,4000)",
                       "block9.BLOCK_ATTACK_RECOM(0,0)"}),
              calls());
}

TEST_F(cMapBaseChanceTest, AttacksOnCities) {
    // The block holds three structures before the earthquake and the packet brings the record left
    // afterwards, with one. The attacker kMe is token0 and plays the success, the defender on
    // server seat 0 is token1 and plays the failure.
    blockObjects[9]->setStructInfo(city(0, 3));
    send(23001, SScEarthquake{kMe, 0, 9, city(0, 1)});
    EXPECT_EQ((Strings{"ChangeStruct(spn=0,block=9)", "block9.BLOCK_EARTHQUAKE_BOUNCE(1400)",
                       "block9.BLOCK_EFFECT_CHANCECARD_ICON(400,5)", "token1.PLAYER_ACTIVITY_FAIL(400)",
                       "token0.PLAYER_ACTIVITY_SUCCESS(400)"}),
              calls());
    calls().clear();
    stSTRUCT_INFO dark = city(0, 3);
    dark.cBlackOutCnt = 2;
    send(23005, SScBlackOut{kMe, 0, 9, dark});
    EXPECT_EQ(2, blockObjects[9]->getStructInfo().cBlackOutCnt);
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_CHANCECARD_ICON(400,4)", "BLOCK_ALARM(2900,block=9,alarm=38,4000)"}),
              callsOf({"block", "BLOCK"}));
    calls().clear();
    // The same packet on the theme-park board gives icon 10 instead of 4, so the icon depends on
    // the map kind and not on the packet.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_ThemePark;
    send(23005, SScBlackOut{kMe, 0, 9, dark});
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_CHANCECARD_ICON(400,10)"}), callsOf({"block"}));
}

TEST_F(cMapBaseChanceTest, DiseaseOnAllCitiesAlarmsOnlyTheFirstHitBlock) {
    auto packet = std::make_unique<SScDiseaseWide>();
    // Zeroing the packet leaves bValid at 0 for each block that is not filled in below, which
    // makes the handler pass those blocks over.
    std::memset(packet.get(), 0, sizeof(SScDiseaseWide));
    packet->iAttackerSvrPNum = kMe;
    packet->iDefenderSvrPNum = 0;
    for (int block : {5, 6, 7, 9}) {
        if (block != 9) blockObjects[block]->setStructInfo(city(0, 1));  // 9 is hit but unowned
        packet->aValidStructInfo[block].bValid = 1;
        packet->aValidStructInfo[block].stStructInfo = city(0, 1);
    }
    send(23007, *packet);
    EXPECT_EQ((Strings{"block5.BLOCK_EFFECT_CHANCECARD_ICON(400,6)", "BLOCK_ALARM(2900,block=5,alarm=39,4000)",
                       "block6.BLOCK_EFFECT_CHANCECARD_ICON(400,6)", "block7.BLOCK_EFFECT_CHANCECARD_ICON(400,6)",
                       "token1.PLAYER_ACTIVITY_FAIL(400)", "token0.PLAYER_ACTIVITY_SUCCESS(400)"}),
              calls());
    // A tsunami changes each hit city; a player number outside 0..3 stops the wide attacks.
    calls().clear();
    // The same bytes are sent under the tsunami's id. Block 9 is missing from the changes again:
    // it is marked valid in the packet, but the client knows no owner for it.
    send(23002, *packet);
    EXPECT_EQ((Strings{"ChangeStruct(spn=0,block=5)", "ChangeStruct(spn=0,block=6)", "ChangeStruct(spn=0,block=7)"}),
              callsOf({"ChangeStruct"}));
    calls().clear();
    packet->iDefenderSvrPNum = 4;
    send(23002, *packet);
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseChanceTest, CitiesExchangedAndTransferred) {
    blockObjects[5]->setStructInfo(city(kMe, 1));
    blockObjects[9]->setStructInfo(city(0, 2));
    // The two records in the packet are the state after the exchange: block 9 goes to kMe and
    // block 5 to server seat 0. The colours are client seats, hence 0 for block 9 and 1 for block
    // 5.
    send(23003, SScChangeCity{kMe, 0, 9, city(kMe, 2), 5, city(0, 1)});
    // The colour changes after receipt step 4 (1255 ms), the icons after step 3 (2300 ms at seed 1).
    EXPECT_EQ((Strings{"block9.BLOCK_UPDATE_STRUCT_COLOR(1255,0)", "block9.BLOCK_EFFECT_CHANCECARD_ICON(2300,3)",
                       "block5.BLOCK_UPDATE_STRUCT_COLOR(1255,1)", "block5.BLOCK_EFFECT_CHANCECARD_ICON(2300,3)",
                       "BOARD_CITY_DEED_PAPER_EFFECT(0,3,5,9,0,1,0)"}),
              calls());
    calls().clear();
    // Goes on from the exchange above, which gave block 9 to kMe, and hands it to server seat 3.
    // The comparison covers the first six calls, so at least six must be recorded and later ones
    // are not checked.
    send(23004, SScTransferCity{kMe, 3, 9, city(3, 2)});
    EXPECT_EQ((Strings{"BOARD_CITY_DEED_PAPER_EFFECT(0,2,9,-1,0,3,0)", "block9.BLOCK_UPDATE_STRUCT_COLOR(1255,3)",
                       "block9.BLOCK_EFFECT_CHANCECARD_ICON(2300,3)", "hud0.TintToWhite(1.00)",
                       "hud0.setHudTouchEnabled(true)", "hud0.setSelectArrowVisible(false)"}),
              Strings(calls().begin(), calls().begin() + 6));
    const int32_t owner = blockObjects[9]->getStructInfo().OwnerServPNum;
    EXPECT_EQ(3, owner);
}

TEST_F(cMapBaseChanceTest, ChanceCardStatesAddAndRemoveTheTokensEffects) {
    // Effects follow the change between the stored state and the new one. The first packet
    // switches on two of them. In the second the rip-off count falls from 2 to 1 and causes
    // nothing, cMoveX2 falls to 0 and removes its effect, and cMoveReverse adds one.
    stGK_STATE state{};
    state.cRipoffPricesTurn = 2;
    state.cMoveX2 = 1;
    send(23008, SScSendGKState{0, state});
    state.cRipoffPricesTurn = 1;  // still on: no new effect
    state.cMoveX2 = 0;
    state.cMoveReverse = 1;
    send(23008, SScSendGKState{0, state});
    EXPECT_EQ((Strings{"token1.PLAYER_ADD_RIPOFF_PRICE_EFFECT(0)", "token1.PLAYER_ADD_MOVEX2_EFFECT(0)",
                       "token1.PLAYER_ADD_MOVE_REVERSE_EFFECT(0)", "token1.PLAYER_DEL_MOVEX2_EFFECT(0)"}),
              calls());
    EXPECT_EQ(1, room()->GetPlayerInfo(1)->Ps.stGKState.cMoveReverse);
    calls().clear();
    send(23008, SScSendGKState{7, state});
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseChanceTest, CardsOpenedAndKept) {
    SScChanceCardOpen open{};
    open.iSvrPNum = kMe;
    open.iChanceCardNo = 3;
    open.stSkillChanceCard.Clear();
    open.stSkillChanceCard.iSkillUID = 2;
    open.stSkillChanceCard.iSkillType = 21;
    send(22014, open);
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)", "BOARD_POP_CHANCECARD_OPEN(0,3,0,true)"}), callsOf({"BOARD_DEFAULT", "BOARD_POP"}));
    send(22015, SScChanceCardGet{3, 17});
    EXPECT_EQ(17, room()->GetPlayerInfo(3)->Ps.cChanceCardNo);
}

TEST_F(cMapBaseChanceTest, TheRuleChangeBoardsCardAndDefence) {
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_TempleMap;
    send(22015, SScChanceCardGet{0, 32});
    EXPECT_EQ((Strings{"token1.PLAYER_KITBROOK_HERMES_ICON(0,false)"}), calls());
    calls().clear();
    // State 2 opens the popup when the own player defends and shows alarm 57 when another player
    // does. The map kind has to be set before the packet arrives, as the last part shows by
    // sending the first question again on another board.
    send(22025, SScKeepChanceCardUseChoose{0, kMe, 31, 0, 9, 2, 0});
    send(22025, SScKeepChanceCardUseChoose{kMe, 3, 31, 0, 9, 2, 0});
    EXPECT_EQ((Strings{"BOARD_POP_ATTACK_DEFENCE(1000,2,31,9,0)", "PLAYER_ALARM(0,seat=3,alarm=57,0)"}), calls());
    calls().clear();
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_World_8;
    send(22025, SScKeepChanceCardUseChoose{0, kMe, 31, 0, 9, 2, 0});
    EXPECT_TRUE(calls().empty()) << "state 2 belongs to the rule-change board";
}

TEST_F(cMapBaseChanceTest, SkillEffects) {
    SScSkillGrowEffect grow{0, 501, 3, 1, 40};
    send(25199, grow);
    EXPECT_EQ((Strings{"BOARD_HUD_GROW_LUCKY_EFFECT(0,1,501,1,3,40,0)"}), calls());
    calls().clear();
    // Server seat -1 belongs to no player, so the effect is dropped. In the call above, server
    // seat 0 became client seat 1.
    send(25199, SScSkillGrowEffect{-1, 501, 3, 1, 40});
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseChanceTest, TheMapEventNeedsItsEffectRowAndPlaysAtOnceWhenReconnecting) {
    auto packet = std::make_unique<SScMapEventInfo>();
    std::memset(packet.get(), 0, sizeof(SScMapEventInfo));
    packet->iSvrPNum = 0;
    packet->iSerialNum = 5;
    packet->stCurrency_reward[0].iCurrencyValue = 250;
    for (auto& view : blockObjects) view->quiet = view->getBlockIndex() != 3;
    send(25209, *packet);
    EXPECT_TRUE(calls().empty()) << "without the effect row nothing happens";

    MapEventTables tables;
    cDataFileManager* saved = gDataFileMan;
    // The global points at a local object from here on and must be put back before that object
    // goes out of scope. No ASSERT may stand between the two assignments, because its early return
    // would leave the pointer dangling.
    gDataFileMan = &tables;
    cSingleton<cGlobal>::sharedClass()->setReconnected(true);
    send(25209, *packet);
    gDataFileMan = saved;
    EXPECT_EQ(5, cSingleton<cGlobal>::sharedClass()->getMapEventInfoSerialNum());
    EXPECT_EQ((Strings{"hud0.CreateMapEventInfo()", "hud1.UpdateMapEventInfo(250)",
                       "block3.BLOCK_EFFECT_MAPEVENT_ITEM(0,5,false)"}),
              calls());
}

TEST_F(cMapBaseChanceTest, TruncatedPacketsAreIgnored) {
    // Each message holds five bytes after its header, too few for these packets. The first four
    // read as 2 on a little-endian machine, a valid seat, so a handler that trusted the seat
    // without checking the length would go on and act.
    for (int id : {22014, 22015, 22025, 22026, 22027, 23000, 23001, 23002, 23003, 23004, 23005, 23006, 23007, 23008,
                   25027, 25028, 25199, 25209, 25210}) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes{2, 0, 0, 0, 1});
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(sentIds().empty());
}

}  // namespace
}  // namespace ingame_test
