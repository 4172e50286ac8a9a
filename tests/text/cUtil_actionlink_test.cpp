// @file Tests of the action-link table, its scene changes and the attendance popups it queues.
#include <gtest/gtest.h>

#include <string>

#include "UtilSceneFixture.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "host/engine/Clock.h"
#include "items/cExchangeSystemPopup.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "net/cNet.h"
#include "progress/AttendanceLayouts.h"
#include "progress/MISSION.h"
#include "progress/MissionLayouts.h"
#include "progress/cAttendanceEvent.h"
#include "room/cMatchModeScene.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/JSONCREATOR.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "support/ProbeRecorder.h"

namespace {

// Each test runs links through run() and then looks at one of three things: the recorded call
// trace, the current scene, or the popups on the layer and in the queue.
class ActionLinkTest : public utiltest::UtilSceneFixture {
protected:
    // The wall clock is held at this second, so events can be placed exactly before, at or after
    // the present.
    static constexpr long long kNow = 1700000000;

    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        // The scenes that the links lead to need to be registered before a link asks for them; the
        // tests then check only which scene ID became current.
        registerRecording({SCENE_GACHA, SCENE_RANKBASE, SCENE_CLANMAIN, SCENE_CLANHOME, SCENE_FRIENDBASE});
        net->setServerConnected(true);
        // The key "mg77" belongs to option 77 of the web link row, which expects this text as the
        // page title.
        loadTexts({{"mg77", "Event page"}, {"s6176", "no attendance"}});
        // Last step, so that calls traced during the setup cannot satisfy a test.
        cCallTrace::clear();
    }
    // The managers are shared across tests and would carry popups, clan membership or texts over
    // to the next one. They go before the base fixture takes down the scenes and the engine, and
    // the clock override is lifted last.
    void TearDown() override {
        cSingleton<cPopUpManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        cSingleton<CLocalizeManager>::purgeSharedClass();
        // A plain static that the scene test sets to 4; no purge resets it.
        cMatchModeScene::s_iReserveDotoInGameTutorial = 0;
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    /// Runs the link and lets a scene change finish.
    void run(int kind, const std::string& value, int option) {
        // A scene change is not finished when the link returns, so settle() has to run before a
        // test reads the current scene.
        cUtil::runActionLink(kind, value, option);
        settle();
    }
    static bool traced(const std::string& call) { return cCallTrace::contains(call); }
};

// Each row names the exact call that a link must trace, with its arguments. The option changes the
// result in two kinds: for a web link it picks the title text, with 0 meaning none, and for
// "guidepopup" it is the page number, with 0 leading to page 2.
TEST_F(ActionLinkTest, KindsOpenTheirScreens) {
    struct Row {
        int kind;
        const char* value;
        int option;
        const char* call;
    };
    const Row rows[] = {
        {0, "120000005", 0, "MISSION::MissionNewMoveToChangeScene(120000005)"},
        {1, "https://e.example/a", 77, "cWebViewPopup::ShowWebViewPopup(https://e.example/a, Event page)"},
        {1, "https://e.example/b", 0, "cWebViewPopup::ShowWebViewPopup(https://e.example/b, null)"},
        {3, "12", 0, "cKZUIView::showPromotionView(12)"},
        {10, "31", 0, "cGrowPackageItemView::show(31)"},
        {13, "guidepopup", 0, "cTotalGuidePopup::ShowGuidePopup(2)"},
        {13, "guidepopup", 5, "cTotalGuidePopup::ShowGuidePopup(5)"},
        {13, "customersupport", 0, "cKZUIView::showCustomerSupportView(0)"},
        {13, "notice", 0, "cKZUIView::showNoticeView(1, true)"},
        {18, "", 0, "cFirstBuyPackPopup::show(false)"},
        {19, "", 0, "cCreditPopup::ShowCredit"},
        {21, "8", 0, "cKZUIView::showVelmoraPopup(8)"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a call left from an earlier row cannot make this one pass.
        cCallTrace::clear();
        run(row.kind, row.value, row.option);
        EXPECT_TRUE(traced(row.call)) << row.kind << " " << row.value;
    }
    // Kind 5 opens the exchange popup; a tab that is neither 0 nor 1 opens the card tab.
    Q7SprWriter exchangeFile;
    // Kind 5 builds its popup from this sprite file, so the file has to exist before the link
    // runs.
    exchangeFile.sheet(32, 16);
    exchangeFile.multiScene("lobbyBg_Exchange", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(writeSpr(cExchangeSystemPopup::kFile, exchangeFile));
    for (const char* value : {"", "104", "99", "101"}) {
        // Takes away the popup of the previous round; the one found after run() is then sure to
        // come from this value.
        popups()->removeChildByTag(cExchangeSystemPopup::kTag, true);
        run(5, value, 0);
        auto* popup = dynamic_cast<cExchangeSystemPopup*>(popups()->getChildByTag(cExchangeSystemPopup::kTag));
        ASSERT_NE(popup, nullptr) << value;
        // Of the four values only "101" selects tab 1. The empty text, "104" and "99" all end on
        // tab 0, and none of them sets a target item.
        EXPECT_EQ(popup->getTab(), std::string(value) == "101" ? 1 : 0) << value;
        EXPECT_EQ(popup->getTargetUID(), -1) << value;
    }
    // The count is taken as a difference because the rows above have already raised it. Each of
    // the six kinds is counted although it does nothing, including the unknown 40 and the negative
    // -3.
    const int counted = testprobe::actionLinkCount();
    for (int kind : {2, 8, 9, 22, 40, -3}) run(kind, "x", 1);
    EXPECT_EQ(testprobe::actionLinkCount(), counted + 6);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "kinds without an action change nothing";

    cCallTrace::clear();
    run(13, "couponview", 0);
    EXPECT_FALSE(traced("cKZUIView::showCouponView()")) << "regional function 4 is off";
    cCallTrace::clear();
    // The bar is added under the tag that the manager class defines for it; kind 20 must reach
    // this bar and press its play button.
    lobby()->addChild(cGNB_BottomUI::create(), 100, cGNBManager::kBottomUITag);
    run(20, "", 0);
    EXPECT_TRUE(traced("cGNB_BottomUI::OnCommandPlay")) << "the friend selection starts from the play button";
    run(7, "", 0);
    EXPECT_FALSE(traced("cLobbyScene::showLuckyBonusGame")) << "the recording lobby is no lobby scene";
}

// Covers the two ways a popup is handled when its tag is already taken: a mission popup is always
// replaced, while a JSON popup is replaced only if another file is asked for.
TEST_F(ActionLinkTest, PopupsOnThePopupLayer) {
    ASSERT_TRUE(writeSpr("spr/lobby_tabbg.q7spr", missiontest::TabFrame()));
    ASSERT_TRUE(writeSpr("spr/lobby_mission.q7spr", missiontest::MissionContent()));
    run(6, "", 0);
    gfx::Node* first = popups()->getChildByTag(47);
    ASSERT_NE(dynamic_cast<MISSION::cMissionPopup*>(first), nullptr);
    run(6, "", 0);
    EXPECT_NE(popups()->getChildByTag(47), first) << "a new mission popup replaces the old one";
    // A count of one shows that the old popup was removed and not merely covered.
    EXPECT_EQ(popups()->getChildren().size(), 1u);

    const std::string description =
        R"({"init":{"file":"spr/pop_common.q7spr","multiscene":"NoTitle_OneLine","type":"popup"}})";
    // The three files have the same content, so only the file name can tell an open popup from a
    // new one.
    for (const char* name : {"event.json", "other.json", "third.json"}) ASSERT_TRUE(writeFile(name, description));
    // The value holds a file name and a number separated by "|"; the number becomes the popup's
    // value.
    run(14, "event.json|3", 0);
    auto* event = dynamic_cast<JSONCREATOR::jsonPopup*>(popups()->getChildByTag(57));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getPopupValue(), 3);
    EXPECT_TRUE(JSONCREATOR::jsonpopupInterface::isJSONFileOpened("event.json"));
    // The same file is still open, so the link leaves the popup in place and creates no second
    // one.
    run(14, "event.json|3", 0);
    EXPECT_EQ(popups()->getChildByTag(57), event) << "already open: nothing new";
    run(14, "other.json|-2", 0);
    auto* other = dynamic_cast<JSONCREATOR::jsonPopup*>(popups()->getChildByTag(57));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, event) << "replaces the popup of tag 57";
    EXPECT_EQ(other->getPopupValue(), 0) << "a negative number is 0";
    // The file exists, so the missing popup comes from the kind and not from a failed read. The
    // popup of kind 14 stays untouched.
    run(16, "third.json", 0);
    EXPECT_EQ(popups()->getChildByTag(57), other) << "kind 16 places nothing";
    EXPECT_FALSE(JSONCREATOR::jsonpopupInterface::isJSONFileOpened("third.json"));
    popups()->removeChildByTag(57, true);
}

// Kind 15 reads its option as the target scene, with special handling for some numbers, and its
// value as data for that scene. The steps depend on each other, as each one starts in the scene
// where the last one ended unless showScene() is called.
TEST_F(ActionLinkTest, SceneChanges) {
    run(11, "3", 0);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_GACHA);
    // The value reaches the new scene in two ways: as the goto state and as option data registered
    // under 1005.
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getGotoState(), 3);
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(1005), "3");

    struct Ranking {
        const char* value;
        const char* page;
    };
    // An empty, too small or too large value falls back to page 3, while "105" registers page 1.
    // The page is stored under the same number as the option, 19.
    for (const Ranking& row : {Ranking{"", "3"}, Ranking{"99", "3"}, Ranking{"300", "3"}, Ranking{"105", "1"}}) {
        // Back to the lobby each time, so that arriving in the ranking scene proves that this
        // row's link changed it.
        showScene(SCENE_LOBBY);
        run(15, row.value, 19);
        EXPECT_EQ(manager->getCurSceneID(), SCENE_RANKBASE) << row.value;
        EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(19), row.page) << row.value;
    }
    showScene(SCENE_LOBBY);
    run(15, "102", 19);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "sub-page 2 needs regional function 14";

    // Starts outside the lobby; otherwise the check that option 6 leads there would pass without
    // any change.
    showScene(SCENE_GACHA);
    run(15, "4", 6);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(cMatchModeScene::s_iReserveDotoInGameTutorial, 4);
    // The bar is added to the lobby that is current now, since the scene changes above have left
    // the earlier one.
    lobby()->addChild(cGNB_BottomUI::create(), 100, cGNBManager::kBottomUITag);
    run(15, "", 8);
    EXPECT_TRUE(traced("cGNB_BottomUI::OnCommandPlay"));
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "the play bar opens without a change";
    run(15, "2", 23);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_GACHA);
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getGotoState(), 2);
    run(15, "", 32);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_CLANMAIN) << "not in a clan";
    // Membership decides between the two clan scenes: without it the link ends in the clan's main
    // scene, with it in the clan home.
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    run(15, "", 31);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_CLANHOME);
    run(15, "", SCENE_FRIENDBASE);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_FRIENDBASE) << "any other scene";
}

TEST_F(ActionLinkTest, TopBarPurchaseCommands) {
    cGNB_TopUI* bar = cGNB_TopUI::create();
    // The bar is already in the lobby under its own tag when the manager is initialised with that
    // lobby, and the purchase commands then end in the shop popup: state 8 for diamonds and 7 for
    // coins.
    lobby()->addChild(bar, 0, cGNBManager::kTopUITag);
    cSingleton<cGNBManager>::sharedClass()->init(lobby(), true, false);
    run(13, "buydiamond", 0);
    EXPECT_TRUE(traced("cCurrencyShopPopup::showWithState(8)"));
    run(13, "buycoin", 0);
    EXPECT_TRUE(traced("cCurrencyShopPopup::showWithState(7)"));
}

TEST_F(ActionLinkTest, MonthlyAttendance) {
    ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", attendancetest::DailyBonus()));
    cPopUpManager* queue = cSingleton<cPopUpManager>::sharedClass();
    // No event is set yet, so the link shows a single notice on the popup layer and leaves the
    // queue inactive.
    run(4, "", 0);
    EXPECT_EQ(popups()->getChildren().size(), 1u) << "without an event: the notice";
    EXPECT_FALSE(queue->isActive());

    _stAttendanceEvent event;
    // A value other than zero, so the popup's record can be recognised as a copy of this event and
    // not a default one.
    event.kind = 3;
    cSingleton<cGlobal>::sharedClass()->setMonthAttendEvent(event);
    run(4, "", 0);
    auto* popup = dynamic_cast<cAttendanceEvent*>(queue->getChildBySequence(popup_sequence_lobby_attendance_event));
    ASSERT_NE(popup, nullptr);
    const int kind = popup->getRecord().kind;  // a packed record: copied before it is compared
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(queue->isActive());
    // Switched off by hand, so that the second link has to switch the queue on again while keeping
    // the popup that is already in it.
    queue->deactivatePopupManager();
    run(4, "", 0);
    EXPECT_EQ(queue->getChildBySequence(popup_sequence_lobby_attendance_event), popup)
        << "a queued attendance is only activated";
    EXPECT_TRUE(queue->isActive());
}

// A term event takes part only if its kind is 115 and the event info with the same sequence number
// is running now. The three entries below differ in exactly one of these points.
TEST_F(ActionLinkTest, TermAttendancesRunningNow) {
    cPopUpManager* queue = cSingleton<cPopUpManager>::sharedClass();
    // With an empty inventory nothing can be inserted, which the function reports as false; the
    // link then leaves the queue inactive.
    EXPECT_FALSE(cUtil::LinkToTermEventInsert(115));
    run(17, "", 0);
    EXPECT_FALSE(queue->isActive()) << "no term event";

    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    auto addTerm = [inventory](long long seq, int kind) {
        TERM_EVENT_INFO term{};
        term.eventSeq = seq;
        term.eventKind = kind;
        inventory->AddTermEventInfo(&term);
    };
    // The sequence numbers 5, 6 and 7 match the first argument of the event infos below. Number 7
    // has another kind and must be passed over although it is running.
    addTerm(5, 115);
    addTerm(6, 115);
    addTerm(7, 100);
    auto* running = new cEventInfo(5, "Autumn", kNow - 10, kNow + 10);
    running->setDailyReward(0, 11);
    running->setDailyReward(1, 12);
    // The empty third day ends the reward table: 11 and 12 are taken, and the 14 after the gap is
    // not.
    running->setDailyReward(2, 0);
    running->setDailyReward(3, 14);
    inventory->AddEventInfo(running);
    // Ends exactly at the present second and already counts as over, so the end time does not
    // belong to the running period.
    inventory->AddEventInfo(new cEventInfo(6, "Over", kNow - 20, kNow));
    inventory->AddEventInfo(new cEventInfo(7, "Other kind", kNow - 20, kNow + 20));
    run(17, "", 0);
    EXPECT_TRUE(queue->isActive());
    auto* popup =
        dynamic_cast<cTermAttendanceEvent*>(queue->getChildBySequence(popup_sequence_lobby_attendance_term_popup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRecord().title, "Autumn") << "only the event that runs now";
    EXPECT_EQ(popup->getRecord().rewardTable, (std::vector<int32_t>{11, 12})) << "up to the first empty day";
    EXPECT_EQ(popup->getRecord().startDate, kNow - 10);
}

}  // namespace
