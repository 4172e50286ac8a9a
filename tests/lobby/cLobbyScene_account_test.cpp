// @file Tests of the lobby's account, configuration, my-info, currency, option, inventory and free-box messages.
#include <gtest/gtest.h>

#include "items/cCharCreateSuccessPopup.h"

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "LobbyMessageFixture.h"
#include "items/V49ChestOpenPopup.h"
#include "tests/items/ExchangeRows.h"
#include "tests/data/TutorialRows.h"
#include "tests/items/RevealFiles.h"
#include "support/ProbeRecorder.h"
#include "tests/support/ScopedTempDir.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cCardTarnelItem.h"
#include "data/cFriendInfo.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "items/cExchangeSystem.h"
#include "lobby/LobbyRecords.h"
#include "platform/cServerSelectPopup.h"
#include "rules/TarnelItemManager.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "text/CLocalizeManager.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// Builds a zeroed record with just the two numbers tests look at: the uid of the owned piece and
// the id of its item row.
stTARNEL_ITEM Item(int64_t uid, int id) {
    stTARNEL_ITEM record{};
    record.OwnedItemUID = uid;
    record.ItemInfoUID = id;
    return record;
}

// The card counterpart of Item; the count defaults to one, as a single card is what the tests
// need.
stCARD_ITEM Card(int64_t uid, int id, int64_t count = 1) {
    stCARD_ITEM record{};
    record.OwnedItemUID = uid;
    record.nCard_ItemID = id;
    record.nCount = count;
    return record;
}

}  // namespace

// --- account and connection ---

TEST_F(LobbyMessageTest, AnAccountBlockOfABlockingCodeClosesTheMasterAndShowsThePopup) {
    struct Row {
        int code;
        bool blocks;
    };
    // Codes 58 and 67 sit right next to blocking ones, so a range check in place of the exact
    // codes would fail here.
    for (const Row& row : {Row{53, true}, Row{59, true}, Row{66, true}, Row{58, false}, Row{67, false}, Row{0, false}}) {
        cCallTrace::clear();
        receive(16014, Fields().i32(row.code).i64(1900000000).text("why", 65));
        EXPECT_EQ(cCallTrace::contains("cBlockedUserPopup::ShowBlockedUserPopup(1900000000," + std::to_string(row.code) + ")"),
                  row.blocks)
            << row.code;
        EXPECT_EQ(cCallTrace::contains("cNet::closeMasterServerSocket"), row.blocks) << row.code;
    }
    // The callback gets the length of each shortened body. The last row above was not blocking, so
    // the trace holds no close call when this starts.
    receiveTruncated(16014, Fields().i32(53).i64(1).text("why", 65), [](size_t n) {
        EXPECT_FALSE(cCallTrace::contains("cNet::closeMasterServerSocket")) << n;
    });
}

TEST_F(LobbyMessageTest, WithdrawalAndAChangedLoginChannelReturnToTheIntro) {
    receive(21000, Fields().i32(0));
    EXPECT_TRUE(cCallTrace::contains("cNet::closeGameServerSocket"));
    // The scene change is not complete when receive returns, so the test lets it settle before it
    // asks for the current scene.
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);

    for (int type : {-1, 2}) {
        // The previous pass ended in the intro, so the lobby has to be shown again before the next
        // message.
        showScene(SCENE_LOBBY);
        global->getOption()->setGuestUUID("guest-1");
        receive(18009, Fields().i32(type));
        settle();
        EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO) << type;
        // Type -1 keeps the guest id and type 2 clears it. Type 2 runs last, so the saved setting
        // can be checked after the loop.
        EXPECT_EQ(global->getOption()->getGuestUUID(), type == -1 ? "guest-1" : "") << type;
    }
    // The fallback "x" tells a key saved as empty from a key that is missing.
    EXPECT_EQ(gfx::UserDefault::getInstance()->getStringForKey("GUESTUUID", "x"), "") << "saved";
}

TEST_F(LobbyMessageTest, AWorldChangeRestartsOnlyForAnotherWorld) {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // The zone manager is shared, so the server code is remembered here and put back at the end of
    // the test.
    const std::string before = zones->getServerCode();
    zones->setServerCode("w2");
    // The first number is the result, 1 for accepted. The named world equals the current one, so
    // nothing restarts.
    receive(18063, Fields().i32(1).text("w2", 51));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "same world";
    EXPECT_EQ(zones->getServerCode(), "w2");

    const int boxes = testprobe::messageBoxCount();
    receive(18063, Fields().i32(0).text("w9", 51));
    settle();
    EXPECT_EQ(zones->getServerCode(), "w2") << "a refused change keeps the world";
    EXPECT_EQ(testprobe::messageBoxCount(), boxes) << "no confirmation open: nothing to tell";
    // A refusal is announced only while the confirmation popup is open, so the same message is
    // sent once without it and once with it.
    ASSERT_NE(cServerSelectConfirmPopup::show("w9"), nullptr);
    receive(18063, Fields().i32(0).text("w9", 51));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "the open confirmation is answered";
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg4040");
    settle();

    receive(18063, Fields().i32(1).text("w9", 51));
    settle();
    // On a real change the stored code is emptied and the game goes back to the intro, so the new
    // world's code is not kept here.
    EXPECT_EQ(zones->getServerCode(), "");
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
    zones->setServerCode(before);
}

TEST_F(LobbyMessageTest, AGameServerMoveStoresTheMoveAndReconnects) {
    CONNECT_MOVECHANINFO move{};
    move.userUID = 1000;
    move.UNum = 321;
    move.WaitPass = 7;
    // The reconnect is seen as one more start-packet run, so the count is taken before the
    // message.
    const int starts = net->getStartPacketProcessCount();
    receive(21007, Fields().text("127.0.0.1", 129).i32(1).rec(move));
    EXPECT_TRUE(global->getIsGameServerMove());
    // The unary plus hands EXPECT_EQ a plain value, as the macro takes its arguments by reference
    // and the record fields are not meant to be bound that way.
    EXPECT_EQ(+me->UI.UNum, 321);
    EXPECT_EQ(+global->GetGameServerMoveInfo().WaitPass, 7);
    EXPECT_TRUE(cCallTrace::contains("cNet::closeGameServerSocket"));
    EXPECT_EQ(net->getStartPacketProcessCount(), starts + 1);
    net->closeGameServerSocket();

    // The first message set the flag, so it is reset to show that the short record does not set it
    // again.
    global->setIsGameServerMove(false);
    receive(21007, Fields().text("127.0.0.1", 129).i32(1).zeros(13));
    EXPECT_FALSE(global->getIsGameServerMove()) << "a short move record is dropped";
}

// Compares the channels held on the device with the bits the server reports and expects one
// message for each difference, in a fixed order.
TEST_F(LobbyMessageTest, LinkedChannelsAreReconciledWithTheDevice) {
    struct Row {
        const char* name;
        std::string facebook, osSocial, gameCenter;
        int serverBits;
        std::vector<int> sent;
    };
    // Bit 2 stands for Facebook and bit 64 for Game Center. A Facebook id held but not reported
    // sends 15048, one reported but no longer held sends 15049, and each of the other two channels
    // sends 15034 in either case. When all differ, Facebook comes first.
    const Row rows[] = {
        {"equal", "fb", "", "gc", 2 | 64, {}},
        {"only game center differs (held)", "fb", "", "gc", 2, {15034}},
        {"only game center differs (gone)", "fb", "", "", 2 | 64, {15034}},
        {"facebook held", "fb", "", "", 0, {15048}},
        {"facebook gone", "", "", "", 2, {15049}},
        {"all differ", "fb", "os", "gc", 0, {15048, 15034, 15034}},
    };
    for (const Row& row : rows) {
        // All three ids are set for every row, so none is left over from the row before.
        global->setFacebookID(row.facebook);
        global->setGoogleplusID(row.osSocial);
        global->setGamecenterID(row.gameCenter);
        clearSent();
        receive(25100, Fields().i32(row.serverBits));
        EXPECT_EQ(sentIds(), row.sent) << row.name;
    }
}

// --- configuration ---

TEST_F(LobbyMessageTest, FunctionSwitchesAreReadWithinTheBody) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
    // The stated length is independent of the text, so a test can claim more bytes than the body
    // holds.
    auto body = [](const std::string& json, int32_t length) {
        return Fields().i32(length).text(json, json.size());
    };
    const std::string on = R"({"FUNC_CUBE":{"Enable":1}})";
    const std::string off = R"({"FUNC_CUBE":{"Enable":0}})";
    receive(25003, body(on, static_cast<int32_t>(on.size())));
    EXPECT_EQ(localize->getFuncState(localize->getFuncIDByName("FUNC_CUBE")), 1);

    // A length the body does not hold is refused whole.
    for (int32_t length : {static_cast<int32_t>(off.size()) + 1, 400, -1}) {
        // The refused text would switch the function off, so a state that stays 1 shows that no
        // part of it was applied.
        receive(25003, body(off, length));
        EXPECT_EQ(localize->getFuncState(localize->getFuncIDByName("FUNC_CUBE")), 1) << length;
    }
    // The text ends after the given length, whatever follows it.
    receive(25003, Fields().i32(static_cast<int32_t>(off.size())).text(off, off.size()).text("}}garbage", 9));
    // The nine stray bytes after the stated length would break the JSON if they were read along
    // with it, and then the state would stay 1.
    EXPECT_EQ(localize->getFuncState(localize->getFuncIDByName("FUNC_CUBE")), 0);
    // A length of 0 hands an empty text over.
    receive(25003, Fields().i32(0));
}

// The lobby remembers which messenger box it has to show and shows it once the options arrive.
// Whatever the tag, it is reset to 0 afterwards, so the box cannot come up twice.
TEST_F(LobbyMessageTest, ForcedOptionsShowTheMessengerBoxThatWaitedAndResetItsTag) {
    GlobalDataManager* tables = new GlobalDataManager();
    global->getInventory()->setGlobalDataManager(tables);
    cFriendInfo* friendInfo = new cFriendInfo();
    friendInfo->setUserUID(55);
    (*global->getFriendData())["f55"] = friendInfo;
    struct Row {
        int tag;
        int boxes;
    };
    // Tags 1001 to 1004 show one box each. 1000 and 1005 lie just outside and show none, yet they
    // are reset too.
    for (const Row& row : {Row{1001, 1}, Row{1002, 1}, Row{1003, 1}, Row{1004, 1}, Row{1000, 0}, Row{1005, 0}}) {
        lobby->setWillShowSPointTag(row.tag);
        lobby->setWillShowFriendUid(55);
        // Moves the base that newBoxes counts from, so each row counts its own boxes.
        boxBase = testprobe::messageBoxCount();
        global->setIsSPointChange(false);
        receive(23036, Fields().u16(1).i32(4).i32(9).i32(0));
        EXPECT_EQ(newBoxes(), row.boxes) << row.tag;
        EXPECT_EQ(lobby->getWillShowSPointTag(), 0) << row.tag;
        EXPECT_TRUE(global->getIsSPointChange());
    }
    // Six messages arrived but the list holds one entry, so each message replaces the forced
    // options instead of adding to them.
    ASSERT_EQ(tables->GetForceOptionData().size(), 1u);
    EXPECT_EQ(+tables->GetForceOptionData()[0].optionValue, 9);

    lobby->setWillShowSPointTag(1001);
    // The body claims two records and holds one. The message is dropped whole, so even the waiting
    // tag stays.
    receive(23036, Fields().u16(2).i32(4).i32(9).i32(0));
    EXPECT_EQ(lobby->getWillShowSPointTag(), 1001) << "a count past the body is dropped";
    // The inventory is detached first, so it does not keep a pointer to the deleted tables.
    global->getInventory()->setGlobalDataManager(nullptr);
    delete tables;
}

TEST_F(LobbyMessageTest, ItemModificationsAndTheServerTimeAreApplied) {
    TarnelItemManager* rules = global->GetTarnelItemManager();
    ASSERT_NE(rules, nullptr);
    receive(23037, Fields().u16(1).i32(5).i32(11));
    EXPECT_TRUE(global->getIsSPointItemChange());
    EXPECT_EQ(rules->GetItemModifyInfoList().size(), 1u);

    receive(25030, Fields().i64(global->getCurTimeSeconds() + 3600));
    // The server time is kept as an offset to the local clock, so the difference is 3600; two
    // seconds are allowed for time that passes during the test.
    EXPECT_NEAR(static_cast<double>(global->getServerTime() - global->getCurTimeSeconds()), 3600.0, 2.0);
}

// --- the player's own record ---

TEST_F(LobbyMessageTest, AWholeRecordRunsTheGuidanceDeltasBeforeReplacingTheRecord) {
    // The reports come from comparing the old record with the new one, so the handler has to
    // compare before it overwrites. These old values fix what counts as a change.
    me->UI.iDayWinNum = 1;
    me->UI.iDayLooseNum = 1;
    me->UI.winConsecutive = 3;
    me->UI.loseConsecutive = 0;
    me->UI.Gold = 100;
    me->UI.Coin = 5;
    USERINFO record = me->UI;
    record.iDayWinNum = 2;
    record.winConsecutive = 0;  // a dropped streak reports nothing
    record.loseConsecutive = 1;
    record.Gold_P = 50;
    std::strcpy(record.NickName, "renamed");
    receive(17006, Fields().rec(record));
    // Kind 10 carries the day's wins, 2 after the change. Kind 11, the losses, did not change and
    // stays silent, and kind 9 carries the sum 2 + 1 = 3.
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(10,2)"));
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(11,1)"));
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(9,3)"));
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(2,0)"));
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(1,1)"));
    // Gold counts as the sum of both parts, 100 + 50 = 150. Coin is unchanged, so nothing is
    // reported for kind 8.
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(7,150)"));
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(8,5)"));
    EXPECT_EQ(me->UI.nickName(), "renamed");
    EXPECT_EQ(global->getCumulativeNewLoginTime(), global->getServerTime());

    cCallTrace::clear();
    // The same record again: each difference is zero, so no report may follow.
    receive(17006, Fields().rec(record));
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(10,2)")) << "nothing changed";
    receiveTruncated(17006, Fields().rec(USERINFO{}), [this](size_t n) {
        EXPECT_EQ(me->UI.nickName(), "renamed") << n;
    });
}

// The sum of the two currency parts stops at the ends of the 64-bit range instead of wrapping.
// INT64_MAX plus 1 and INT64_MAX plus 5 are then the same total, and no change is reported.
TEST_F(LobbyMessageTest, CurrencyTotalsPastTheLimitsStopThereInTheGuidance) {
    me->UI.Gold = INT64_MAX;
    me->UI.Gold_P = 1;
    me->UI.Coin = INT64_MIN;
    me->UI.Coin_P = -1;
    USERINFO record = me->UI;
    record.Gold_P = 5;   // still the largest total
    record.Coin_P = -2;  // still the smallest
    receive(17006, Fields().rec(record));
    // Matches the kind whatever the value, so a report with a wrong total is caught as well.
    const auto reported = [](const std::string& kind) {
        const std::string prefix = "smartPurchasingGuidance::updatePlayerAction(" + kind + ",";
        for (const std::string& call : cCallTrace::calls())
            if (call.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    };
    EXPECT_FALSE(reported("7")) << "the total did not change";
    EXPECT_FALSE(reported("8"));
    EXPECT_EQ(me->GetHaveGold(), INT64_MAX);
    EXPECT_EQ(me->GetHaveDiamond(), INT64_MIN);

    // Back in the normal range, 1 + 1 = 2 differs from the old limit, so kind 7 is reported again.
    record.Gold = 1;
    record.Gold_P = 1;
    receive(17006, Fields().rec(record));
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(7,2)"));
}

TEST_F(LobbyMessageTest, AStoredUserNumberBeyondTheInt64RangeIsAnotherUserAndThePickIsStoredAnew) {
    me->UI.stCharInfo.ownedItemUID = 71;
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // None of these doubles fits a 64-bit integer, and casting such a value is undefined in C++,
    // so the range has to be checked before the conversion.
    for (const double stored : {HUGE_VAL, -HUGE_VAL, 1e300}) {  // what a damaged settings file can hold
        // An old pick belonging to another user. It has to be replaced by the equipped card, and
        // the stored user number is renewed with it.
        settings->setIntegerForKey("PickedCardUID", 5);
        settings->setDoubleForKey("UserUID", stored);
        lobby->changeCard();
        EXPECT_EQ(settings->getIntegerForKey("PickedCardUID", 0), static_cast<int>(me->getEquipCardUID())) << stored;
        EXPECT_EQ(settings->getDoubleForKey("UserUID", 0.0), static_cast<double>(me->getUserUid())) << stored;
    }
    // The settings outlive the test, so the key is removed for the tests that follow.
    settings->deleteValueForKey("UserUID");
}

TEST_F(LobbyMessageTest, AWholeRecordInMyItemsRefreshesWhatChangedAndKeepsThePickedCard) {
    show(SCENE_MYITEMMAIN);
    me->UI.stCharInfo.ownedItemUID = 71;
    // An identical record: the scene gets no card change, but the picked card is stored all the
    // same.
    USERINFO record = me->UI;
    receive(17006, Fields().rec(record));
    EXPECT_FALSE(cCallTrace::contains("cMyItemMain::ChangeEquippedCard(1)")) << "card unchanged";
    EXPECT_EQ(global->getPickedCardUID(), 71) << "stored anyway";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("PickedCardUID", 0), 71);

    // Card and dice change together. The card refreshes the open scene, and the dice id goes to
    // the purchase guidance.
    record.stCharInfo.ownedItemUID = 72;
    record.stCharInfo.EquipDiceItemInfoUID = 3005;
    cCallTrace::clear();
    receive(17006, Fields().rec(record));
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::ChangeEquippedCard(1)"));
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::RefreshCardPopup(0)"));
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::changedDice(3005)"));
    EXPECT_EQ(global->getPickedCardUID(), 72);

    // With the card choice open the pick stays.
    manager->getCurScene()->getPopupLayer()->addChild(gfx::Node::create(), 0, 488);
    record.stCharInfo.ownedItemUID = 73;
    receive(17006, Fields().rec(record));
    // The node under tag 488 stands for the open card choice. While it is there the equipped card
    // 73 does not replace the pick 72.
    EXPECT_EQ(global->getPickedCardUID(), 72);
}

// Each field gets its own number from 1 to 20, so two swapped fields show up as wrong values.
TEST_F(LobbyMessageTest, TheLowInformationBlockFillsTheCountersAndCurrencies) {
    // Golden bytes of the 124-byte block, field by field in wire order.
    const Fields block = Fields()
                             .i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9)
                             .i64(10).i64(11).i64(12).i64(13).i64(14).i64(15).i64(16).i64(17).i64(18).i64(19).i64(20);
    // Nine 4-byte and eleven 8-byte fields make 36 + 88 = 124 bytes, so the struct may have no
    // padding or the block could not be copied in one piece.
    ASSERT_EQ(block.bytes().size(), sizeof(USER_LOW_INFO));
    global->setIsResellingCardProcess(true);
    receive(18008, block);
    const USERINFO& ui = me->UI;
    EXPECT_EQ(+ui.WinNum, 1);
    EXPECT_EQ(+ui.iTeamLooseNum, 4);
    EXPECT_EQ(+ui.iDayLooseNum, 6);
    EXPECT_EQ(+ui.loseConsecutive, 8);
    EXPECT_EQ(+ui.ALGPoint, 9);
    EXPECT_EQ(+ui.tUserMoney, 10);
    EXPECT_EQ(+ui.Coin, 11);
    EXPECT_EQ(+ui.Coin_P, 12);
    EXPECT_EQ(+ui.sPoint, 13);
    EXPECT_EQ(+ui.sPointChargedTime, 15);
    EXPECT_EQ(+ui.Gold_P, 17);
    EXPECT_EQ(+ui.mysticPowder, 18);
    EXPECT_EQ(+ui.tCardExpPosion, 19);
    EXPECT_EQ(+ui.tMagicItemExpPotion, 20);
    // Kind 8 reports the sum of both coin parts, 11 + 12 = 23.
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(8,23)"));
    EXPECT_FALSE(global->getIsResellingCardProcess());
    // The shortened bodies are all zero, so a partial copy would turn WinNum from 1 to 0.
    receiveTruncated(18008, Fields().zeros(124), [this](size_t n) { EXPECT_EQ(+me->UI.WinNum, 1) << n; });
}

TEST_F(LobbyMessageTest, OptionsPictureAndCashAreStored) {
    receive(21001, Fields().u8(1).u8(0).u8(1).u8(0));
    EXPECT_EQ(+me->UI.OPTION.isSPointRejectFlag, 1);
    EXPECT_EQ(+me->UI.OPTION.bookmarkFriendOption, 1);

    struct Row {
        int sent;
        bool ignoreChat;
        int stored;
    };
    // The rows build on each other. Pictures 2 and 3 are stored as sent and 4 becomes 0. With the
    // chat cutoff on, nothing is stored, so the last two rows still find the 3 from the third.
    for (const Row& row : {Row{2, false, 2}, Row{4, false, 0}, Row{3, false, 3}, Row{1, true, 3}, Row{9, true, 3}}) {
        global->getOption()->setIsChatCutoff(row.ignoreChat);
        receive(18013, Fields().i32(row.sent));
        EXPECT_EQ(+me->UI.nMyPic, row.stored) << row.sent << " " << row.ignoreChat;
    }
    receive(25001, Fields().i64(777));
    EXPECT_EQ(+me->UI.Coin, 777);
    receive(18017, Fields().zeros(8));
    EXPECT_EQ(+me->UI.isAppReviewReward, 1);
    // The fifth value is 8 bytes wide while the others have 4. Reading it too short would shift
    // the last two tickets, which the check on 7 would reveal.
    receive(21005, Fields().i32(1).i32(2).i32(3).i32(4).i64(5).i32(6).i32(7));
    EXPECT_EQ(+me->UI.BusinessTicketCount, 1);
    EXPECT_EQ(+me->UI.friendPlayTicketChargedDay, 5);
    EXPECT_EQ(+me->UI.PKvvipTicketCount, 7);
    receive(25060, Fields().i32(100003).i64(2000).i64(3000));
    EXPECT_EQ(me->getDiaTicketItemUid(), 100003);
    EXPECT_EQ(me->getDiaTicketExpireTime(), 2000);
    const size_t popupsBefore = manager->getCurScenePopupLayer()->getChildrenCount();
    receive(18026, Fields().i32(1).i32(2).i32(3));
    EXPECT_EQ(manager->getCurScenePopupLayer()->getChildrenCount(), popupsBefore) << "kind 1 shows nothing";
    receive(18026, Fields().i32(4).i32(2).i32(1));
    EXPECT_EQ(manager->getCurScenePopupLayer()->getChildrenCount(), popupsBefore + 1) << "a daily reward at once";
    // Two records fill 32 bytes, 16 each. A count of 3 would need 48, so the second message is
    // dropped whole and reports nothing.
    receive(25091, Fields().u16(2).zeros(32));
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerState(2)"));
    cCallTrace::clear();
    receive(25091, Fields().u16(3).zeros(32));
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerState(3)")) << "count past the body";
}

// The answer names a user, and the handler tries the player, the friends and the bookmarks. An
// unknown user must not fall through to the player.
TEST_F(LobbyMessageTest, AUserOptionAnswerGoesToThePlayerAFriendOrABookmark) {
    cFriendInfo* friendInfo = new cFriendInfo();
    friendInfo->setUserUID(20);
    (*global->getFriendData())["f20"] = friendInfo;
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    bookmark->getInfo()->friendUserUID = 30;
    (*global->getBookMarkFriend())[30] = bookmark;
    // Twelve bytes come before the user's uid, followed by the option bytes; the last of the four
    // is always 0 here.
    auto answer = [](int64_t uid, uint8_t a, uint8_t b, uint8_t c) {
        return Fields().zeros(12).i64(uid).u8(a).u8(b).u8(c).u8(0);
    };
    receive(20005, answer(1000, 1, 1, 1));
    EXPECT_EQ(+me->UI.OPTION.isHideFlag, 1);
    receive(20005, answer(20, 1, 1, 1));
    EXPECT_TRUE(friendInfo->getSPBlocked());
    EXPECT_TRUE(friendInfo->getHideLoginInfo());
    // The third option is 2, which still counts as set, while the first is 0 and clears the block.
    receive(20005, answer(30, 0, 1, 2));
    EXPECT_FALSE(bookmark->getSPBlocked());
    EXPECT_TRUE(bookmark->getHideLoginInfo());
    EXPECT_TRUE(bookmark->getRefuseInvite());
    // The first answer set the player's hide flag, so the options are reset to make a wrong write
    // for uid 99 visible.
    me->UI.OPTION = USER_OPTION{};
    receive(20005, answer(99, 1, 1, 1));
    EXPECT_EQ(+me->UI.OPTION.isHideFlag, 0) << "a stranger changes nothing";
    EXPECT_TRUE(bookmark->getHideLoginInfo());
}

TEST_F(LobbyMessageTest, ARenameStoresTheNicknameAndShowsTheRenamePopup) {
    // The old name is longer than the new one, so a copy without its end mark would leave the old
    // tail behind.
    std::strcpy(me->UI.NickName, "old name that is long");
    receive(19018, Fields().text("new", 65).i32(0));
    EXPECT_EQ(me->UI.nickName(), "new");
    EXPECT_EQ(global->getNickName(), "new");
    auto* shown = dynamic_cast<cCharCreateSuccessPopup*>(lobby->getPopupLayer()->getChildByTag(128));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getNickname(), "new");
    EXPECT_TRUE(shown->m_bChangeFlag);
    // The nickname is complete but the number after it is missing, and the body is dropped without
    // storing the name.
    receive(19018, Fields().text("later", 65));
    EXPECT_EQ(me->UI.nickName(), "new") << "short body";
}

// --- inventory ---

TEST_F(LobbyMessageTest, TheItemListLeavesOutItemsOfKindTwo) {
    // The second argument is the row's kind. Item 3002 of kind 2 is skipped, and 9999 has no row
    // at all, so its kind is unknown and it is added.
    items.add(3001, 3);
    items.add(3002, 2);
    cInventory* inv = global->getInventory();
    receive(19015, Fields().u16(3).rec(Item(1, 3001)).rec(Item(2, 3002)).rec(Item(3, 9999)));
    EXPECT_NE(inv->GetItem(1), nullptr);
    EXPECT_EQ(inv->GetItem(2), nullptr) << "kind 2";
    ASSERT_NE(inv->GetItem(3), nullptr) << "no row: added";
    EXPECT_FALSE(inv->GetItem(3)->getIsNew());
    EXPECT_EQ(inv->GetItemCount(), 2);

    receive(17005, Fields().i64(1));
    EXPECT_EQ(inv->GetItem(1), nullptr);

    // The count says two but one record follows. The whole list replaces the inventory when
    // accepted, so the one item left shows that the old content survived.
    receive(19015, Fields().u16(2).rec(Item(5, 3001)));
    EXPECT_EQ(inv->GetItemCount(), 1) << "a list past the body is dropped";
}

TEST_F(LobbyMessageTest, TheFirstListAfterAReconnectReturnsToTheLobby) {
    // In the reconnect scene the arrival of the card list is what ends the wait. The card is
    // stored as usual and the lobby follows once the change settles.
    show(SCENE_RECONNECT);
    receive(25112, Fields().u16(1).rec(Card(8, 4001)));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_NE(global->getInventory()->GetCardItem(8), nullptr);
}

TEST_F(LobbyMessageTest, ALargerInventoryIsStoredAndAnnounced) {
    me->UI.MaxCardInventory = 100;
    me->UI.MaxDiceInventory = 50;
    // The same size as before is no growth, so no box appears; 120 is larger and is both stored
    // and announced.
    receive(18050, Fields().i32(100));
    EXPECT_EQ(newBoxes(), 0);
    receive(18050, Fields().i32(120));
    EXPECT_EQ(+me->UI.MaxCardInventory, 120);
    EXPECT_EQ(newBoxes(), 1);
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg3835");
    show(SCENE_MYITEMMAIN);
    receive(18051, Fields().i32(60));
    EXPECT_EQ(+me->UI.MaxDiceInventory, 60);
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::RefreshDicePopup"));
    receive(18049, Fields().i32(999));
    // Still the box for cards and the one for dice; the third size message adds none.
    EXPECT_EQ(newBoxes(), 2) << "the skill inventory size is dropped";
}

// Two messages per kind: 19016 and 25112 carry the whole list and replace what was there, while
// 25124 and 25113 add to it and tell the current scene.
TEST_F(LobbyMessageTest, SkillAndCardListsFillOrUpdateTheInventory) {
    cInventory* inv = global->getInventory();
    OWNED_SKILL_INFO skill{};
    skill.ownedSkillUID = 40;
    skill.SkillUID = 12;
    receive(19016, Fields().u16(1).rec(skill));
    ASSERT_NE(inv->GetSkillItem(40), nullptr);
    skill.ownedSkillUID = 41;
    skill.SkillUID = 13;
    show(SCENE_CLANHOME);
    receive(25124, Fields().u16(1).rec(skill));
    EXPECT_NE(inv->GetSkillItem(40), nullptr) << "an update keeps the others";
    EXPECT_NE(inv->GetSkillItem(41), nullptr);
    // The scene is told the SkillUID 13, not the owned uid 41; for cards it is the item id 4003.
    EXPECT_TRUE(cCallTrace::contains("cClanHomeScene::OnInventoryValueChanged(13)"));
    receive(19016, Fields().u16(1).rec(skill));
    EXPECT_EQ(inv->GetSkillItem(40), nullptr) << "the whole list replaces";

    receive(25112, Fields().u16(2).rec(Card(8, 4001)).rec(Card(9, 4002)));
    EXPECT_EQ(inv->GetCardItemCount(), 2);
    EXPECT_FALSE(inv->GetCardItem(8)->getIsNew());
    receive(25113, Fields().u16(1).rec(Card(10, 4003)));
    EXPECT_EQ(inv->GetCardItemCount(), 3);
    EXPECT_TRUE(cCallTrace::contains("cClanHomeScene::OnInventoryValueChanged(4003)"));
}

TEST_F(LobbyMessageTest, TutorialRewardsAddEquipOrRevealByKind) {
    items.add(3001, 3);
    cInventory* inv = global->getInventory();
    auto reward = [](int kind, std::vector<stTARNEL_ITEM> list, std::vector<stCARD_ITEM> shown,
                     std::vector<stCARD_ITEM> added) {
        // Layout of the body: tutorial number, kind, item count, the items, then both card counts
        // before either card list. The counts are taken from the lists, so a body built here is
        // always consistent.
        Fields body = Fields().i32(7).i32(kind).i32(static_cast<int32_t>(list.size()));
        for (const auto& item : list) body.rec(item);
        body.i32(static_cast<int32_t>(shown.size())).i32(static_cast<int32_t>(added.size()));
        for (const auto& card : shown) body.rec(card);
        for (const auto& card : added) body.rec(card);
        return body;
    };
    receive(25086, reward(0, {Item(1, 3001)}, {}, {}));
    EXPECT_EQ(inv->GetItem(1), nullptr) << "kind 0 changes nothing";

    clearSent();
    // Kind 2 stores the item and the added card and also asks the server to equip the item with
    // message 9015.
    receive(25086, reward(2, {Item(1, 3001)}, {}, {Card(2, 4001)}));
    EXPECT_NE(inv->GetItem(1), nullptr);
    EXPECT_NE(inv->GetCardItem(2), nullptr);
    EXPECT_EQ(sentCount(9015), 1) << "the first added item is equipped";

    // Kind 5 without a tutorial row reveals nothing; with no cards to show nothing is refreshed. The exchange
    // entry 70 is complete once re-evaluated: a refresh of its group makes it the pending reward.
    itemstest::ExchangeRows rows(global->getServerTime());
    rows.add({70, 1});
    cExchangeSystem* exchange = cSingleton<cExchangeSystem>::sharedClass();
    // The system starts before the collected count is set, so it does not yet know that entry 70
    // is complete. Only a refresh finds out, which makes the pending reward a sign that one ran.
    exchange->init();
    itemstest::ExchangeRows::setCollected(70, 2);
    cCallTrace::clear();
    receive(25086, reward(5, {}, {}, {Card(3, 4001)}));
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(exchange->getPendingRewardUID(), -1);

    receive(25086, reward(5, {}, {Card(3, 4001)}, {}));
    EXPECT_EQ(exchange->getPendingRewardUID(), 70);

    // Counts from the wire are bounded by the body.
    Fields lying = Fields().i32(7).i32(2).i32(1000000).rec(Item(6, 3001));
    // One record follows a claim of a million. The handler has to check the count against the
    // bytes left before it reserves or reads anything.
    receive(25086, lying);
    EXPECT_EQ(inv->GetItem(6), nullptr);
    // The same check for the last list: five added cards are claimed and one is there, so not even
    // that one is stored.
    receive(25086, Fields().i32(7).i32(2).i32(0).i32(0).i32(5).rec(Card(7, 4001)));
    EXPECT_EQ(inv->GetCardItem(7), nullptr);
}

TEST_F(LobbyMessageTest, TutorialCardsAreRevealedInTheChestOfTheTutorialsRewardItem) {
    testsupport::ScopedTempDir resources("tutorial_reveal");
    // The destructor resets the resource path even when an ASSERT leaves the test early. It is
    // declared after the directory object, so the path is reset before the directory goes.
    struct ResourcesOff {
        ~ResourcesOff() { Q7FileUtils::ResetForTest(); }
    } resourcesOff;
    Q7FileUtils::SetResourcePath((resources.path() + "/").c_str());
    std::filesystem::create_directories(resources.path() + "/spr");
    std::filesystem::create_directories(resources.path() + "/Data");
    // The chest needs its layouts, the card pack rows and the tutorial row; all three have to be
    // loaded before the message arrives, or no chest opens.
    ASSERT_TRUE(itemstest::RevealLayouts().write(resources.path() + "/" + V49ChestOpenPopup::kFile));
    ASSERT_TRUE(Q7SprWriter::writeText(resources.path() + "/Data/CardPackSpr.dat", itemstest::CardPackRows()));
    ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadCardPackSprData("Data/CardPackSpr.dat"));
    items.add(3001, 3);  // the tutorial's reward item: a chest row
    TutorialRewardInfo tutorial{};
    // Tutorial 7 matches the first number of the body below, and its reward item 3001 tells which
    // chest to open.
    tutorial.tutorialUID = 7;
    tutorial.rewardItem = 3001;
    ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {tutorial}));

    // Kind 5: no items, one card shown and the same card added.
    Fields body = Fields().i32(7).i32(5).i32(0).i32(1).i32(1).rec(Card(3, 4001)).rec(Card(3, 4001));
    receive(25086, body);
    V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
    ASSERT_NE(reveal, nullptr) << "the tutorial's chest opens";
    EXPECT_EQ(reveal->getChestType(), 2);
    EXPECT_EQ(reveal->getChestItemId(), 3001);
    size_t cards = 0;
    for (const auto& reward : reveal->getShownRewards()) cards += reward.itemId == 4001;
    // Both lists are searched because the card may be revealed already or still waiting. A total
    // of one also shows that the added copy in the body is not displayed as a second card.
    for (const auto& reward : reveal->getPendingRewards()) cards += reward.itemId == 4001;
    EXPECT_EQ(cards, 1u) << "the shown card is in the chest";
    // Removed here so that the static isAlive pointer does not keep a popup open for later tests.
    reveal->removeFromParent();
}

TEST_F(LobbyMessageTest, TutorialCubeSkillAndCurrencyRewards) {
    CUBE_INFO cube{};
    cube.cubeUID = 900;
    // The second number is the result. With 0 the cube in the body is ignored although it is
    // complete.
    receive(25087, Fields().i32(0).i32(0).rec(cube));
    EXPECT_EQ(global->getInventory()->GetCubeItem(900), nullptr) << "result 0";
    receive(25087, Fields().i32(0).i32(1).rec(cube));
    EXPECT_NE(global->getInventory()->GetCubeItem(900), nullptr);

    // Exchange entry 71 is complete once re-evaluated: a refresh makes it the pending reward.
    itemstest::ExchangeRows rows(global->getServerTime());
    rows.add({71, 1, 2});
    cExchangeSystem* exchange = cSingleton<cExchangeSystem>::sharedClass();
    exchange->init();
    itemstest::ExchangeRows::setCollected(71, 2);
    // Two records are claimed, but 24 bytes hold just one, as the accepted message at the end
    // shows. The refused body triggers no refresh, so entry 71 stays undiscovered.
    receive(25088, Fields().i32(0).i32(1).i32(2).i32(0).zeros(24));
    EXPECT_EQ(exchange->getPendingRewardUID(), -1) << "a count past the body";
    receive(25088, Fields().i32(0).i32(0).i32(0).i32(0));
    EXPECT_EQ(exchange->getPendingRewardUID(), -1) << "result 0";
    receive(25088, Fields().i32(0).i32(1).i32(1).i32(0).zeros(24));
    EXPECT_EQ(exchange->getPendingRewardUID(), 71);
}

TEST_F(LobbyMessageTest, FreeBoxRefillErrorsAndTheFreeSpin) {
    receive(25130, Fields().i64(1700000000).i32(3).i64(1700000100));
    EXPECT_EQ(global->getRewardFreeBoxLeftCount(), 3);
    EXPECT_EQ(global->getRewardFreeBoxLastOpenTime(), 1700000000);

    // Codes 0, 1 and 2 show one message box each; code 3 shows none.
    for (int code : {0, 1, 2}) receive(25131, Fields().i32(code));
    EXPECT_EQ(newBoxes(), 3);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "s6397");
    receive(25131, Fields().i32(3));
    EXPECT_EQ(newBoxes(), 3);

    receive(18019, Fields().i32(1).i32(2).i32(3).i32(1));
    // The result is passed only to an open popup, so the same message is sent again after the
    // popup was added under tag 120.
    EXPECT_FALSE(cCallTrace::contains("cLuckyBonusGamePopup::ShowGotchRandomItem(3,1,0,1)")) << "no popup";
    lobby->getPopupLayer()->addChild(cLuckyBonusGamePopup::create(), 0, 120);
    receive(18019, Fields().i32(1).i32(2).i32(3).i32(1));
    EXPECT_TRUE(cCallTrace::contains("cLuckyBonusGamePopup::ShowGotchRandomItem(3,1,0,1)"));
    receive(18019, Fields().i32(1).i32(2).i32(-1).i32(0));
    // The third number is normally passed on first. When it is -1 the second takes its place, and
    // the third argument of the call turns from 0 to 1: 1, 2, -1, 0 arrives as 2, 1, 1, 0.
    EXPECT_TRUE(cCallTrace::contains("cLuckyBonusGamePopup::ShowGotchRandomItem(2,1,1,0)"));
}
