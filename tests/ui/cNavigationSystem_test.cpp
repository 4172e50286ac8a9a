// @file Tests of the navigation state: badges, gift kinds, scene options, actions after login, direct rewards, the
// send throttle, over-cap currencies and the navigation refresh.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SceneManagerTestSupport.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "core/cSceneBase.h"
#include "data/cDataFileManager.h"
#include "data/cDummyData.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "items/cChoiceCardListPopup.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "shop/cShopPopUp.h"
#include "support/Q7SprWriter.h"
#include "tests/rules/ContentDataSet.h"
#include "tests/support/ScopedTempDir.h"
#include "ui/cUiPopupLayer.h"
#include "host/engine/Clock.h"
#include "social/cMailBox.h"
#include "ui/cNavigationSystem.h"
#include "support/ScopeExit.h"

namespace {

using scenemgr_test::SceneManagerFixture;

// Drives cNavigationSystem through its public calls and reads the outcome back from its getters,
// from recorded scenes or from cCallTrace. Most cases build their own navigation object, while the
// mailbox, dummy data, inventory and clock are shared by the whole process and have to be put back
// before the next test. Cases that depend on the current scene register recording scenes and show
// one before calling the navigation. The direct reward cases add an entry for a mail uid, receive
// that uid, and check both the popup reaction and whether the entry is still listed.
TEST(cNavigationSystemTest, BadgesAnswerWhetherTheirMapHoldsAnEntry) {
    cNavigationSystem nav;
    EXPECT_FALSE(nav.hasNewMail());
    EXPECT_FALSE(nav.hasNewShopItem());
    EXPECT_FALSE(nav.hasNewMenu());
    nav.getNewShopItemMap()[4] = 0;  // the entry counts, whatever its mark
    // Only the shop map holds an entry at this point, so a query that looked into another badge's
    // map would give a wrong answer here.
    EXPECT_FALSE(nav.hasNewMail());
    EXPECT_TRUE(nav.hasNewShopItem());
    EXPECT_FALSE(nav.hasNewMenu());
    nav.getNewMailMap()[1] = 1;
    nav.getNewMenuMap()[2] = 1;
    EXPECT_TRUE(nav.hasNewMail());
    EXPECT_TRUE(nav.hasNewMenu());

    // The getter hands out the live list, so assigning through it fills the navigation's own
    // storage.
    nav.getKindofGiftRecivedList() = {3, 5};
    nav.clearKindofGiftRecivedList();
    EXPECT_TRUE(nav.getKindofGiftRecivedList().empty());
    nav.SetStartPosMailReceiveEft(gfx::Vec2(12, 34));
    EXPECT_FLOAT_EQ(nav.GetStartPosMailReceiveEft().x, 12);
    EXPECT_FLOAT_EQ(nav.GetStartPosMailReceiveEft().y, 34);
}

// Records are searched in the order they were added and the first hit wins. A reference of 0 in
// the query skips the reference comparison, but the kind must still match; -1 means no record was
// found.
TEST(cNavigationSystemTest, DirectRewardLookupsTakeTheFirstMatchAndReferenceZeroMatchesAny) {
    cNavigationSystem nav;
    nav.AddDirectRewardVector(100, 1, 9001);
    nav.AddDirectRewardVector(200, 1, 9002);
    nav.AddDirectRewardVector(200, 2, 9003);
    // A stored reference of 0 is no wildcard: the query for reference 5 and kind 3 finds only this
    // record of that kind and must still answer -1.
    nav.AddDirectRewardVector(0, 3, 9004);
    const struct {
        const char* name;
        int64_t reference;
        int kind;
        int64_t mail;
    } rows[] = {
        {"exact first", 100, 1, 9001},
        {"exact later", 200, 1, 9002},
        {"same reference, other kind", 200, 2, 9003},
        {"reference 0 takes the first of the kind", 0, 1, 9001},
        {"reference 0, kind 2", 0, 2, 9003},
        {"unknown reference", 300, 1, -1},
        {"no record of the kind", 0, 7, -1},
        {"record with reference 0 needs reference 0 or its own", 5, 3, -1},
    };
    // For example, the query 0/1 meets 100/1 first and answers 9001, although 200/1 with mail 9002
    // also fits.
    for (const auto& row : rows) {
        EXPECT_EQ(nav.GetDirectRewardVectorForMailUID(row.reference, row.kind), row.mail) << row.name;
    }
    // The mail uid comes first and the kind second, and both must match one record: 9003 was
    // stored with kind 2, so asking for kind 1 fails.
    EXPECT_TRUE(nav.CheckHasDirectRewardVector(9003, 2));
    EXPECT_FALSE(nav.CheckHasDirectRewardVector(9003, 1));
    EXPECT_FALSE(nav.CheckHasDirectRewardVector(1, 2));

    nav.clearAll();
    // The lookup with reference 0 would find any record of kind 1 that had survived, so -1 covers
    // both 9001 and 9002.
    EXPECT_EQ(nav.GetDirectRewardVectorForMailUID(0, 1), -1);
    EXPECT_EQ(nav.getClearAllCount(), 1);
}

TEST(cNavigationSystemTest, CurrencyTypesAreListedOnceInArrivalOrder) {
    cNavigationSystem nav;
    // The second 2 and the second 5 are dropped and do not move the earlier entry, which leaves 2,
    // 5, 1.
    for (int type : {2, 5, 2, 1, 5}) nav.pushCurrencyType(type);
    EXPECT_EQ(nav.getCurrencyTypeList(), (std::vector<int>{2, 5, 1}));
    nav.clearCurrencyType();
    EXPECT_TRUE(nav.getCurrencyTypeList().empty());
}

TEST_F(SceneManagerFixture, TheNavigationRefreshWaitsForASceneAfterLogin) {
    registerRecording({SCENE_LOGIN, SCENE_LOBBY});
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    // This call comes before the test has shown either scene; it only has to return without
    // trouble.
    nav->updateNavigationUi();
    const struct {
        SCENE scene;
        bool refreshes;
    } rows[] = {{SCENE_LOGIN, false}, {SCENE_LOBBY, true}};
    for (const auto& row : rows) {
        showScene(row.scene);
        // Raised again for each row, so that both scenes start from the same state. The login
        // scene leaves the flag up, the lobby uses it up.
        nav->setRefreshPending(true);
        nav->updateNavigationUi();
        EXPECT_EQ(nav->isRefreshPending(), !row.refreshes) << row.scene;
        // The recording scene lists the argument of each refresh it receives: nothing for the
        // login scene, a single 35 for the lobby.
        const std::vector<int> expected = row.refreshes ? std::vector<int>{35} : std::vector<int>{};
        EXPECT_EQ(recording(row.scene)->refreshed, expected) << row.scene;
    }
    nav->updateNavigationUi();  // nothing pending: no second refresh
    EXPECT_EQ(recording(SCENE_LOBBY)->refreshed.size(), 1u);
}

TEST(cNavigationSystemTest, TypedBadgesAddAndConfirm) {
    cNavigationSystem nav;
    nav.addNewItem(nav.getNewShopItemMap(), NavigationShopDice);
    EXPECT_TRUE(nav.hasNewShopItem(NavigationShopDice));
    EXPECT_FALSE(nav.hasNewShopItem(NavigationShopCard));
    EXPECT_TRUE(nav.isRefreshPending()) << "a badge change asks for a refresh";
    // Lowered by hand, because adding the badge raised it and the next check must see only what
    // the confirmation does.
    nav.setRefreshPending(false);
    nav.confirmNewShopItem(NavigationShopCard);
    EXPECT_FALSE(nav.isRefreshPending()) << "confirming an absent badge changes nothing";
    nav.confirmNewShopItem(NavigationShopDice);
    // The dice badge was the only entry, so the query without a type turns false as well.
    EXPECT_FALSE(nav.hasNewShopItem());
    EXPECT_TRUE(nav.isRefreshPending()) << "no scene after login yet: the refresh waits";
}

TEST(cNavigationSystemTest, EveryLoadOfTheItemTablesRebuildsTheShopBadges) {
    // A shop badge from before the load; the loaded tables show no new row, so the load takes it away.
    testsupport::ScopeExit purge([] {
        // The load reaches the navigation through the shared instance, so that instance and the
        // file manager are dropped on leaving the test, or their state would carry over.
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
    });
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    nav->addNewItem(nav->getNewShopItemMap(), NavigationShopDice);
    // Adding the badge already raised the flag; lowering it here means that the flag seen at the
    // end comes from the load.
    nav->setRefreshPending(false);
    Q7LogCapture::Start();
    cInventory inventory;
    inventory.LoadItemInfo();
    Q7LogCapture::Stop();
    EXPECT_FALSE(nav->hasNewShopItem(NavigationShopDice));
    EXPECT_TRUE(nav->isRefreshPending()) << "the removed badge asks for a refresh";
}

TEST(cNavigationSystemTest, NewMailFollowsTheMailboxCounts) {
    cNavigationSystem nav;
    cMailBox* mailbox = cSingleton<cMailBox>::sharedClass();
    const struct {
        int mails;
        int hearts;
        int type;
        bool mailBadge;
        bool heartBadge;
    } steps[] = {
        {2, 0, NavigationMailGift, true, false},  {2, 3, NavigationMailHeart, true, true},
        {1, 3, NavigationMailGift, false, true},  {4, 3, NavigationMailGift, true, true},
        {4, 0, NavigationMailHeart, true, false}, {0, 0, NavigationMailGift, false, false},
    };
    // One navigation object lives through all the steps, so badges must also go out again: the
    // mail badge goes from true at 2/3 to false at 1/3, and the heart badge from true at 4/3 to
    // false at 4/0.
    for (const auto& step : steps) {
        // Starts the mailbox afresh, so that the uids can begin at 1 again and the mails of the
        // previous step are not counted.
        mailbox->initialize();
        for (int uid = 1; uid <= step.mails; ++uid) {
            _MailBoxInfo mail{};
            mail.mailUID = uid;
            mailbox->AddMailboxInfo(mail);
        }
        mailbox->setTotalReceiveSPCount(step.hearts);
        // The four gift steps pass kind 5 and the two heart steps pass -1. The final list of a
        // single 5 shows that repeats are dropped and that -1 is not listed.
        nav.updateNewMail(step.type, step.type == NavigationMailGift ? 5 : -1);
        EXPECT_EQ(nav.hasNewMail(NavigationMailGift), step.mailBadge) << step.mails << "/" << step.hearts;
        EXPECT_EQ(nav.hasNewMail(NavigationMailHeart), step.heartBadge) << step.mails << "/" << step.hearts;
    }
    EXPECT_EQ(nav.getKindofGiftRecivedList(), (std::vector<int>{5})) << "a gift kind is listed once";
    EXPECT_TRUE(nav.isRecivedGiftItem(5));
    cSingleton<cMailBox>::purgeSharedClass();
}

// The getRegSceneOptionData calls take the value out, while peekSceneOptionData leaves it in
// place. A missing key reads as an empty string, or as 0 through the Int variant.
TEST(cNavigationSystemTest, SceneOptionsAreReadOnce) {
    cNavigationSystem nav;
    nav.setSceneOptionData(4, "shop");
    EXPECT_EQ(nav.getRegSceneOptionData(4), "shop");
    EXPECT_EQ(nav.getRegSceneOptionData(4), "") << "the second read finds nothing";
    nav.setSceneOptionData(5, 0);
    // Numbers are kept as text. Since 0 is also the answer for a missing key, it is this "0" that
    // proves the value was stored, not the Int read after it.
    EXPECT_EQ(nav.peekSceneOptionData(5), "0");
    EXPECT_EQ(nav.getRegSceneOptionDataInt(5), 0);
    nav.setSceneOptionData(5, 42);
    nav.setSceneOptionData(6, "x");
    // Removing key 6 must not touch key 5, which still gives its 42 once below.
    nav.removeSceneOptionData(6);
    EXPECT_EQ(nav.getRegSceneOptionDataInt(5), 42);
    EXPECT_EQ(nav.getRegSceneOptionDataInt(5), 0);
    EXPECT_EQ(nav.peekSceneOptionData(6), "");
    nav.setSceneOptionData(7, "a");
    nav.clearOptionData();
    EXPECT_EQ(nav.peekSceneOptionData(7), "");
}

TEST(cNavigationSystemTest, ActionsAfterLoginRunOnceInOrderOnePerKey) {
    cNavigationSystem nav;
    std::vector<std::string> ran;
    nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_ASK_AUTH_EXTERNAL, [&] { ran.push_back("first"); });
    // This action registers another one while the registry is being run, so the run must cope with
    // the registry changing under it and must not execute the newcomer in the same pass.
    nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_ASK_FRIEND_LIST, [&] {
        ran.push_back("friends");
        nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_AUTOPLAY, [&] { ran.push_back("next login"); });
    });
    // Uses the key of the first registration again: "first" must not run at all, and "second"
    // comes after "friends".
    nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_ASK_AUTH_EXTERNAL, [&] { ran.push_back("second"); });
    // A null action cannot be called, so the run has to pass over it, yet it must not stay behind:
    // the registry holds one entry afterwards.
    nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_ASK_SERVERTIME, nullptr);
    nav.sendAllRegistAfterLoginMessage();
    EXPECT_EQ(ran, (std::vector<std::string>{"friends", "second"})) << "the later action of a key replaces it";
    ASSERT_EQ(nav.getRegistAfterLoginMessages().size(), 1u) << "an action registered while they run stays";
    nav.UnregistMessageAfterLogin(WorkingRegistry::CS_AUTOPLAY);
    EXPECT_TRUE(nav.getRegistAfterLoginMessages().empty());
    nav.RegistSendMessageAfterLogin(WorkingRegistry::CS_AUTOPLAY, [] {});
    nav.clearAll();
    EXPECT_TRUE(nav.getRegistAfterLoginMessages().empty()) << "clearAll empties the registry";
}

TEST(cNavigationSystemTest, DirectRewardsAreClearedByLogKind) {
    // A failed ASSERT returns from the test at once, so the shared mailbox is dropped by a guard
    // and not by a last statement.
    const testsupport::ScopeExit cleanUp([] { cSingleton<cMailBox>::purgeSharedClass(); });
    cNavigationSystem nav;
    nav.AddDirectRewardVector(1, 95, 10);
    nav.AddDirectRewardVector(2, 143, 11);
    nav.AddDirectRewardVector(3, 18, 12);
    nav.AddDirectRewardVector(4, 95, 13);
    // The two entries of kind 95 are not neighbours (mails 10 and 13), so the clearing must go
    // through the whole list. With 143 gone too, only mail 12 of kind 18 is left.
    nav.ClearDirectRewardVector(95);
    nav.ClearDirectRewardVector(143);
    ASSERT_EQ(nav.getDirectRewards().size(), 1u);
    EXPECT_EQ(nav.getDirectRewards()[0].nMailUid, 12);
    nav.AddDirectRewardVector(5, 33, 14);
    // Takes a mail uid, not a kind. The test adds no mail 12 to the mailbox, and the entry must go
    // all the same.
    nav.RecieveDirectRewardVector(12);
    ASSERT_EQ(nav.getDirectRewards().size(), 1u) << "the entries of the uid are removed";
    EXPECT_EQ(nav.getDirectRewards()[0].nMailUid, 14);
    // Kind 0 clears entries of every kind, here the remaining one of kind 33.
    nav.ClearDirectRewardVector(0);
    EXPECT_TRUE(nav.getDirectRewards().empty());
}

TEST(cNavigationSystemTest, TheSendThrottleHoldsForOneSecond) {
    cNavigationSystem nav;
    // A fixed clock keeps the one-second window independent of how fast the test runs: the steps
    // of 500 and 700 ms put the checks at 500 and 1200 ms after the send.
    gfx::Clock::setWallMilliseconds(1000000);
    EXPECT_FALSE(nav.isPacket_SendedinSec(15092));
    nav.updateSendPacket(15092);
    gfx::Clock::advanceMilliseconds(500);
    EXPECT_TRUE(nav.isPacket_SendedinSec(15092)) << "0.5 s later";
    gfx::Clock::advanceMilliseconds(700);
    EXPECT_FALSE(nav.isPacket_SendedinSec(15092)) << "1.2 s later";
    // Without this, later tests would go on with the fixed time.
    gfx::Clock::clearOverride();
}

TEST(cNavigationSystemTest, OverchargeNoticeOnlyForTheMysticPowder) {
    cNavigationSystem nav;
    cCallTrace::setEnabled(true);
    // Drops earlier calls, since the first check expects an entirely empty trace.
    cCallTrace::clear();
    // pushCurrencyType also fills the list that getOverChargeList returns; nothing else in this
    // test puts entries there.
    nav.pushCurrencyType(5);
    nav.pushCurrencyType(10);
    // The flag decides about removal, independently of the notice: 5 with true leaves the list
    // without a notice, 10 with false shows the notice and stays listed.
    nav.notiOvercharge(5, true);
    EXPECT_TRUE(cCallTrace::calls().empty()) << "a listed type other than 10 shows nothing";
    EXPECT_EQ(nav.getOverChargeList(), (std::vector<int>{10})) << "but is removed when asked";
    nav.notiOvercharge(10, false);
    EXPECT_TRUE(cCallTrace::contains("cNotice::showNoticeToSceneCenterWithStringKey(mg4431)"));
    EXPECT_EQ(nav.getOverChargeList(), (std::vector<int>{10}));
    // Type 7 was never listed, so asking for its removal must do no harm.
    nav.notiOvercharge(7, true);
    nav.clearOverchargeList();
    EXPECT_TRUE(nav.getOverChargeList().empty());
    cCallTrace::reset();
}

// A choice-card mail opens the card-choice popup on the current scene's popup layer and stays stored.
TEST_F(SceneManagerFixture, AChoiceCardMailOpensTheCardChoicePopupAndStaysStored) {
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    testsupport::ScopedTempDir dir("navtables");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    CScriptMgr* scripts = nullptr;
    // Captures by reference, so it also releases the script manager that is created further down.
    // The inventory is given a pointer to a local item manager and must not keep it after the
    // test.
    const testsupport::ScopeExit cleanUp([&] {
        cSingleton<cDummyData>::purgeSharedClass();
        cSingleton<cMailBox>::purgeSharedClass();
        if (scripts) scripts->release();
        inventory->setTarnelItemManager(nullptr);
        Q7FileUtils::ResetForTest();
    });
    Q7FileUtils::ResetForTest();
    // From here on, relative names such as Data/ItemList.dat are looked up in the temporary
    // folder.
    Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
    // The item table is this one raw record, zero except for its uid and category.
    _ITEM_INFO row{};
    row.itemInfoUID = 7001;
    row.category = 46;
    ASSERT_TRUE(ContentDataSet::WriteFile(dir.file("Data/ItemList.dat"),
                                          std::string(reinterpret_cast<const char*>(&row), sizeof(row))));
    Q7SprWriter layout;  // the choice list's own screen
    layout.sheet(32, 16);
    layout.multiScene("selectcard_list", 1000).bound(0, {0, 0}, {400, 300});
    std::filesystem::create_directories(dir.file("spr"));
    ASSERT_TRUE(layout.write(dir.file(cChoiceCardListPopup::kFile)));
    cTarnelItemManager items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    inventory->setTarnelItemManager(&items);
    scripts = new CScriptMgr();
    scripts->SetUseOutGameScript(true);
    cDummyData* dummy = cSingleton<cDummyData>::sharedClass();
    // Mail 55 carries item 7001; these are the two values the popup must report below.
    dummy->addMail(55, "t", "m", 7001, 0, 1, 0);

    cNavigationSystem nav;
    nav.AddDirectRewardVector(1, 95, 55);
    cUiPopupLayer* layer = recording(SCENE_LOBBY)->getPopupLayer();
    ASSERT_NE(nullptr, layer);
    nav.RecieveDirectRewardVector(55);
    // The repeated call checks that a popup already open is replaced and not stacked.
    nav.RecieveDirectRewardVector(55);
    // The cast gives null for a missing child as well as for one of another type, so the next line
    // covers both.
    auto* popup = dynamic_cast<cChoiceCardListPopup*>(layer->getChildByTag(250));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(7001, popup->getItemId());
    EXPECT_EQ(55, popup->getMailUid());
    int shown = 0;
    // getChildByTag gives only one child, so duplicates have to be counted by hand.
    for (gfx::Node* child : layer->getChildren()) shown += child->getTag() == 250 ? 1 : 0;
    EXPECT_EQ(1, shown) << "a second one replaces the first";
    ASSERT_EQ(1u, nav.getDirectRewards().size()) << "the entry stays until the choice is made";
}

// A mail whose diamonds would pass the cap cannot be received: in the game scene the shop popup closes and the
// direct get finishes at once; in another scene the direct get runs when the shop popup closes.
TEST_F(SceneManagerFixture, AnUnreceivableMailEndsTheDirectGetThroughTheShopPopup) {
    registerRecording({SCENE_LOBBY, SCENE_INGAME});
    testsupport::ScopedTempDir dir("navshop");
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("s", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
    w.multiScene("pop", 1000).bound(0, {0, 0}, {400, 300});
    const std::string file = dir.file("shop.q7spr");
    ASSERT_TRUE(w.write(file));
    const auto openShop = [&](SCENE scene) {
        // gtest's ASSERT macros need a function returning void, so the lambda uses EXPECT and
        // checks for null itself.
        cShopPopUp* shop = cShopPopUp::node();
        EXPECT_NE(nullptr, shop);
        if (!shop) return shop;
        EXPECT_TRUE(shop->initWithMultiSceneOfFile(file.c_str(), "pop", false, 0));
        // The navigation is given no pointer to the shop popup; it has to come across it on the
        // popup layer of the current scene.
        recording(scene)->getPopupLayer()->addChild(shop, 0, 343);
        return shop;
    };
    // These are globals that other tests read too, so their values are saved for the guard to
    // restore.
    const bool loaded = OPTION_CONSTANTS_LOADED;
    const int64_t maxCoin = MAX_COIN;
    CScriptMgr* scripts = nullptr;
    const testsupport::ScopeExit cleanUp([&] {
        cCallTrace::reset();
        cSingleton<cDummyData>::purgeSharedClass();
        cSingleton<cMailBox>::purgeSharedClass();
        if (scripts) scripts->release();
        MAX_COIN = maxCoin;
        OPTION_CONSTANTS_LOADED = loaded;
    });
    OPTION_CONSTANTS_LOADED = true;
    MAX_COIN = 1000;
    cGlobal* global = cGlobal::sharedClass();
    // With 900 held and 500 in the mail the sum would be 1400, above the cap of 1000.
    global->GetMyPlayerInfo()->UI.Coin = 900;
    scripts = new CScriptMgr();
    scripts->SetUseOutGameScript(true);
    cDummyData* dummy = cSingleton<cDummyData>::sharedClass();
    dummy->addMail(61, "t", "m", 0, 2, 500, 0);  // 500 diamonds
    cCallTrace::setEnabled(true);
    cCallTrace::clear();
    const std::string finished = "cScriptLayer::DirectGetProcTutorialReward";

    cNavigationSystem nav;
    showScene(SCENE_INGAME);
    // The reference keeps the popup alive, so that its closing state can still be read after the
    // navigation has acted on it.
    gfx::RefPtr<cShopPopUp> inGame(openShop(SCENE_INGAME));
    ASSERT_TRUE(inGame);
    nav.AddDirectRewardVector(1, 90, 61);
    nav.RecieveDirectRewardVector(61);
    EXPECT_TRUE(inGame->getIsClosingPopup()) << "the shop popup of the game scene closes";
    // The entry was added with kind 90, but the direct get is recorded as kind 18.
    EXPECT_EQ(18, global->getDirectRewardType());
    EXPECT_TRUE(cCallTrace::contains(finished)) << "the direct get of kind 18 finishes";
    // Unlike the choice card entry, this one goes although the mail could not be received.
    EXPECT_TRUE(nav.getDirectRewards().empty());

    // Otherwise the finishing call traced in the game scene would be taken for one from the lobby.
    cCallTrace::clear();
    showScene(SCENE_LOBBY);
    gfx::RefPtr<cShopPopUp> lobby(openShop(SCENE_LOBBY));
    ASSERT_TRUE(lobby);
    nav.AddDirectRewardVector(1, 90, 61);
    nav.RecieveDirectRewardVector(61);
    EXPECT_FALSE(lobby->getIsClosingPopup()) << "elsewhere the shop popup stays";
    EXPECT_FALSE(cCallTrace::contains(finished));
    EXPECT_TRUE(nav.getDirectRewards().empty());
    lobby->closePopup();
    EXPECT_TRUE(cCallTrace::contains(finished)) << "its closing runs the direct get";
}

}  // namespace
