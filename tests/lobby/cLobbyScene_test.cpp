// @file Tests of the lobby scene's life cycle, refresh kinds, Back key, popup queue and player display.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "core/cPreLoadManager.h"
#include "data/UserBuffInfo.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/Event.h"
#include "host/engine/UserDefault.h"
#include "lobby/cLobbyScene.h"
#include "host/render/Q7FileUtils.h"
#include "room/cMatchModeScene.h"
#include "room/cPlayBar.h"
#include "shop/GuidanceOffer.h"
#include "shop/smartPurchasingGuidance.h"
#include "progress/cTotalGuidePopup.h"
#include "ui/CCQ7WebViewLayer.h"
#include "script/CScriptMgr.h"
#include "social/cMailBox.h"
#include "story/CStoryModeWorldMap.h"
#include "support/Q7SprWriter.h"
#include "support/ShownPlayBar.h"
#include "support/TempPath.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

using scenemgr_test::SceneManagerFixture;

namespace {

/// The controls of the lobby layer that these tests read.
const char* const kButtons[] = {"<btn>rank", "<btn>token", "<btn>dice", "<btn>VIP", "<btn>apple", "<btn>google"};
// The order of this list sets the geometry: SetUp gives each layer a 40-wide box and steps 50 to
// the right, so "<layer>rankbtnposition" spans x 0 to 40 and "<layer>Dice", the third, spans 100
// to 140.
const char* const kLayers[] = {"<layer>rankbtnposition", "<layer>token", "<layer>Dice", "<layer>VIP",
                               "<layer>acc", "<layer>play_bonus", "<layer>freebox", "<layer>front_ef",
                               "<layer>back_ef"};

// Fixture that gives each test a new lobby scene, backed by a small sprite file and string table
// written to a temporary directory. The scene is registered with the manager and is the current
// one, but has not been started, so it has no lobby layer until a test calls StartScene.
class LobbySceneTest : public SceneManagerFixture {
protected:
    // The steps depend on each other: the files must exist before the string table is loaded, and
    // the scene is created after both. A failed ASSERT here makes gtest skip the test body but
    // still run TearDown, which therefore must not rely on lobby being set.
    void SetUp() override {
        SceneManagerFixture::SetUp();
        // The trailing slash matters, because the paths below are formed by appending straight to
        // dir.
        dir = testsupport::TempPath("lobby_spr/");
        ::mkdir(dir.c_str(), 0755);
        ::mkdir((dir + "spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        auto& frame = w.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        int x = 0;
        for (const char* name : kButtons) frame.track(name, 1).scene = 0;
        for (const char* name : kLayers) {
            frame.track(name, 4).setScript("", x, 40, x + 40, 0);
            x += 50;
        }
        auto& vip = w.multiScene("VIP", 1000);
        vip.bound(0, {0, 0}, {40, 40});
        vip.track("<_scene>icon01", 1).scene = 0;
        vip.track("<_scene>icon02", 1).scene = 0;
        auto& bonus = w.multiScene("play_bonus", 1000);
        bonus.bound(0, {0, 0}, {40, 40});
        ASSERT_TRUE(w.write(dir + "spr/lobby.q7spr"));
        ::mkdir((dir + "Data").c_str(), 0755);
        // These are the texts the assertions later depend on: gs1543 is the pattern for the gold
        // buff with its value and time, gs1561 replaces the time once it has passed, and mg12019
        // is the days line of the VIP description. Changing a wording here means changing the
        // expected strings there.
        std::vector<fixture::FileEntry> entries;
        for (const auto& text : std::vector<std::pair<const char*, const char*>>{
                 {"gs1543", "Gold +##BUFF_VALUE##% ##BUFF_TIME##"}, {"gs1561", "ended"}, {"mg12019", "Days ##TICKETDAY##"}}) {
            fixture::FileEntry entry;
            entry.key = text.first;
            entry.text = text.second;
            entries.push_back(entry);
        }
        const std::string table = fixture::CurrentFormat({entries});
        FILE* out = std::fopen((dir + "Data/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // The length comes from the string's size rather than a terminator, so zero bytes inside
        // the binary table are written too.
        std::fwrite(table.data(), 1, table.size(), out);
        // Closing flushes the buffered bytes, so it has to happen before the table is loaded
        // below.
        std::fclose(out);
        // The table is loaded by the relative name "Data/ADD_ALL_EX", which is found only once dir
        // is among the search paths.
        Q7FileUtils::addSearchPath(dir.c_str(), 2, 3);
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));

        // Replacing the registered lobby keeps visits apart between tests: the entry counter and
        // the popup queue belong to the scene object, and the tests expect them to start at zero
        // and empty.
        manager->_RemoveScene(SCENE_LOBBY);
        manager->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        // The manager holds the scene and the fixture only borrows the pointer. The cast yields
        // null for a missing scene as well as for one of another type, so the single check below
        // covers both.
        lobby = dynamic_cast<cLobbyScene*>(manager->GetSceneBase(SCENE_LOBBY));
        ASSERT_NE(lobby, nullptr);
        // The lobby counts as shown without the manager starting it: each test runs StartScene itself.
        showScene(SCENE_INTRO);
        manager->setCurSceneID(SCENE_LOBBY);
        global = cSingleton<cGlobal>::sharedClass();
        // UserDefault is shared by the whole process, so a true left by an earlier test would
        // suppress the first-entry report that StartSceneRunsItsEntryStepsInOrder expects.
        gfx::UserDefault::getInstance()->setBoolForKey("FirstInLobby", false);
        // The message box count runs on across tests, so tests compare against this starting value
        // instead of expecting an absolute number.
        boxBase = testprobe::messageBoxCount();
    }
    // Files go before their directories, since rmdir removes only empty ones, and the inner
    // directories go before dir itself. The base fixture is torn down last, mirroring SetUp.
    void TearDown() override {
        Q7FileUtils::ClearSearchPath();
        std::remove((dir + "spr/lobby.q7spr").c_str());
        std::remove((dir + "Data/ADD_ALL_EX").c_str());
        ::rmdir((dir + "spr").c_str());
        ::rmdir((dir + "Data").c_str());
        // The string table is a singleton, so it is dropped here to keep this fixture's three
        // texts from reaching later tests.
        cSingleton<cStringTable>::purgeSharedClass();
        ::rmdir(dir.c_str());
        SceneManagerFixture::TearDown();
    }

    /// Index of the first trace entry equal to the name, or -1.
    static int traceIndex(const std::string& name) {
        // The match covers the whole entry including arguments, so
        // "cLobbyScene::showVisitOffers(1)" does not match a call made with 2. If a step was
        // traced several times, its first position counts.
        const std::vector<std::string>& calls = cCallTrace::calls();
        auto at = std::find(calls.begin(), calls.end(), name);
        return at == calls.end() ? -1 : static_cast<int>(at - calls.begin());
    }
    // Gives null before StartScene and after EndScene, when there is no lobby layer. Callers use
    // the result directly, so they must look controls up while the scene is started.
    gfx::Node* control(const char* name) {
        return lobby->getLobbyLayer() ? lobby->getLobbyLayer()->getControl(name) : nullptr;
    }

    std::string dir;
    cLobbyScene* lobby = nullptr;
    cGlobal* global = nullptr;
    int boxBase = 0;
};

}  // namespace

// --- life cycle ---

TEST_F(LobbySceneTest, StartSceneRunsItsEntryStepsInOrder) {
    // The state is seeded with values that differ from the expected ones, so the checks below
    // prove that StartScene changed them: for example, the gift list time goes from 3 to 10 and
    // the verify key from 55 to 0.
    global->AddPrevScene(SCENE_RANKBASE, 0);
    global->setCurVerifyKey(55);
    global->setUpdateGiftListTime(3.0f);
    cMailBox* mail = cSingleton<cMailBox>::sharedClass();
    mail->setIsUpdateMailbox(true);
    cCallTrace::clear();
    lobby->StartScene();

    EXPECT_EQ(lobby->getEnterCount(), 1);
    ASSERT_NE(lobby->getLobbyLayer(), nullptr);
    EXPECT_EQ(lobby->getChildByTag(cLobbyScene::kTagLobbyLayer), lobby->getLobbyLayer());
    EXPECT_FLOAT_EQ(global->getUpdateGiftListTime(), 10.0f);
    EXPECT_TRUE(global->getPrevSceneList().empty());
    EXPECT_EQ(global->getCurVerifyKey(), 0);
    EXPECT_FALSE(control("<btn>apple")->isVisible());
    EXPECT_TRUE(control("<btn>google")->isVisible());
    EXPECT_FALSE(control("<btn>rank")->isVisible()) << "the rank button slides in once the rank arrives";
    EXPECT_TRUE(lobby->isScheduled("checkEventNotice"));
    EXPECT_TRUE(gfx::UserDefault::getInstance()->getBoolForKey("FirstInLobby", false));
    EXPECT_FALSE(mail->isUpdateMailbox()) << "entering the lobby clears the in-flight flag";
    EXPECT_TRUE(mail->isScheduleCleanMailboxList());

    const std::vector<std::string> order = {
        "cLobbyScene::showAutoPlayResult",    "cLobbyScene::RefreshLastWeekRank",
        "cLobbyScene::showEventTimeoutBox",   "cLobbyScene::reportFirstLobbyEntry",
        "cLobbyScene::addCubeQueueLayer",     "cLobbyScene::buildFloatingEventBanner"};
    // Starting at -1 makes a missing first step fail too, because traceIndex returns -1 and -1 is
    // not greater than -1. Other calls may lie between the listed ones; only their relative order
    // is checked.
    int last = -1;
    for (const std::string& step : order) {
        const int at = traceIndex(step);
        EXPECT_GT(at, last) << step;
        last = at;
    }

    // A second visit: the first-entry report is not repeated; the counter goes on.
    lobby->EndScene();
    // Without this clear, the report traced during the first visit would still be found and the
    // check for -1 would fail.
    cCallTrace::clear();
    lobby->StartScene();
    EXPECT_EQ(lobby->getEnterCount(), 2);
    EXPECT_EQ(traceIndex("cLobbyScene::reportFirstLobbyEntry"), -1);
}

TEST_F(LobbySceneTest, AfterTheTransitionAReservedTutorialComesFirst) {
    lobby->StartScene();
    // The reservation is a static that outlives the scene. Its value is passed on to the tutorial
    // call, hence the 3 in the expected trace, and is set back to -1 once used.
    cMatchModeScene::s_iReserveDotoInGameTutorial = 3;
    cCallTrace::clear();
    lobby->onEnterTransitionDidFinish();
    EXPECT_TRUE(cCallTrace::contains("cLobbyScene::startReservedInGameTutorial(3)"));
    EXPECT_EQ(cMatchModeScene::s_iReserveDotoInGameTutorial, -1);
    EXPECT_FALSE(cCallTrace::contains("cLobbyScene::showVisitOffers(1)")) << "the entry ends there";

    cCallTrace::clear();
    // The reservation is now -1, so this call runs the whole sequence. StartScene has not run
    // again, so it is still visit 1 and the offers are traced with 1.
    lobby->onEnterTransitionDidFinish();
    const int menu = traceIndex("cLobbyScene::buildLeftMenu");
    const int lucky = traceIndex("cLobbyScene::checkLuckyBonusFromLeftMenu");
    const int offers = traceIndex("cLobbyScene::showVisitOffers(1)");
    const int reveal = traceIndex("cLobbyScene::cleanUpRevealLeftOvers");
    const int invite = traceIndex("cLobbyScene::sendPendingMessengerInvite");
    // The first step needs its own check: if it were missing, menu would be -1 and the next
    // comparison would still pass for a found lucky step.
    EXPECT_GE(menu, 0);
    EXPECT_GT(lucky, menu);
    EXPECT_GT(offers, lucky);
    EXPECT_GT(reveal, offers);
    EXPECT_GT(invite, reveal);

    // From the second visit a guided package of kind 10 comes before the other offers.
    lobby->EndScene();
    // This raises the entry counter to 2, which is why the offers call that must not appear below
    // is the one with argument 2.
    lobby->StartScene();
    shoptest::OfferPackage(77);
    cCallTrace::clear();
    lobby->onEnterTransitionDidFinish();
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::showPurchasingGuidance(77,4)"));
    EXPECT_FALSE(cCallTrace::contains("cLobbyScene::showVisitOffers(2)"));
    // The guidance singleton and the offer outlive this scene, so both are dropped to keep package
    // 77 from showing up in other tests.
    cSingleton<smartPurchasingGuidance>::purgeSharedClass();
    shoptest::ForgetOffer(77);
}

TEST_F(LobbySceneTest, TheEntryCounterStopsAtOneHundred) {
    // 105 visits go five past the limit, so a counter that merely reached 100 without stopping
    // would end at 105 and be noticed.
    for (int i = 0; i < 105; ++i) {
        lobby->StartScene();
        lobby->EndScene();
    }
    EXPECT_EQ(lobby->getEnterCount(), 100);
}

TEST_F(LobbySceneTest, EndSceneTearsTheScreenDownAndKeepsTheVisitState) {
    lobby->StartScene();
    lobby->PushSpData(3, 30);
    // The added tags probe the range that EndScene clears: 104 and 253 must go, while 254, one
    // past the latter, must stay.
    lobby->addChild(gfx::Node::create(), 0, 104);
    lobby->addChild(gfx::Node::create(), 0, 253);
    lobby->addChild(gfx::Node::create(), 0, 254);
    lobby->EndScene();
    EXPECT_EQ(lobby->getLobbyLayer(), nullptr);
    for (int tag : {104, 106, 253}) EXPECT_EQ(lobby->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(lobby->getChildByTag(254), nullptr) << "outside the lobby's own tags";
    EXPECT_FALSE(lobby->isScheduled("checkEventNotice"));
    EXPECT_EQ(lobby->getSpDataCount(), 0u) << "the popup queue is emptied";
    EXPECT_EQ(lobby->getEnterCount(), 1);
}

TEST_F(LobbySceneTest, TheSocialPointQueueIsFirstInFirstOut) {
    // Popping an empty queue is allowed and returns type -1 with value 0. Callers can therefore
    // use type -1 as the sign that nothing is left, and the count stays at 0.
    const cLobbyScene::QueSpPopupData none = lobby->PopSpData();
    EXPECT_EQ(none.spointExpType, -1);
    EXPECT_EQ(none.spointExpValue, 0);
    EXPECT_EQ(lobby->getSpDataCount(), 0u);
    lobby->PushSpData(1, 10);
    lobby->PushSpData(2, 20);
    EXPECT_EQ(lobby->PopSpData().spointExpType, 1);
    const cLobbyScene::QueSpPopupData second = lobby->PopSpData();
    EXPECT_EQ(second.spointExpType, 2);
    EXPECT_EQ(second.spointExpValue, 20);
    EXPECT_EQ(lobby->PopSpData().spointExpType, -1);

    lobby->PushSpData(5, 50);
    // Only lobby had anything pushed, so reading 50 from the second scene shows that RestoreScene
    // carried the pending entry over. It returns 1 for a lobby source and 0 for null.
    cLobbyScene* other = cLobbyScene::node();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->RestoreScene(lobby), 1);
    EXPECT_EQ(other->PopSpData().spointExpValue, 50);
    EXPECT_EQ(other->RestoreScene(nullptr), 0);
}

TEST_F(LobbySceneTest, RefreshKindsActByTheirRows) {
    lobby->StartScene();
    // The key is handed to refresh by address, and its value turns up in the traced
    // refreshLeftMenuItem(812) of the kind 7 rows.
    int64_t key = 812;
    struct Row {
        int kind;
        bool shown;
        std::vector<std::string> calls;
        std::vector<std::string> absent;
    };
    const Row rows[] = {
        {2, true, {"cLobbyScene::RefreshLastWeekRank"}, {}},
        {7, true, {"cLobbyScene::refreshLeftMenuItem(812)", "cLobbyScene::buildFloatingEventBanner"}, {}},
        {7, false, {"cLobbyScene::refreshLeftMenuItem(812)"}, {"cLobbyScene::buildFloatingEventBanner"}},
        {32, true, {"cLobbyScene::buildFloatingEventBanner"}, {}},
        {32, false, {}, {"cLobbyScene::buildFloatingEventBanner"}},
        {45, true, {"cLobbyScene::rebuildLeftMenuList"}, {}},
        {45, false, {}, {"cLobbyScene::rebuildLeftMenuList"}},
        {60, true, {}, {"cLobbyScene::RefreshLastWeekRank", "cLobbyScene::buildFloatingEventBanner"}},
    };
    for (const Row& row : rows) {
        // Whether the lobby counts as shown depends on the manager's current scene ID, not on
        // StartScene: the scene stays started through all rows. For kind 7 the menu item is
        // refreshed either way, but the banner only when shown.
        manager->setCurSceneID(row.shown ? SCENE_LOBBY : SCENE_ROOM);
        cCallTrace::clear();
        lobby->refresh(static_cast<eVantorDataType>(row.kind), &key);
        for (const std::string& call : row.calls) EXPECT_TRUE(cCallTrace::contains(call)) << row.kind << " " << call;
        for (const std::string& call : row.absent) EXPECT_FALSE(cCallTrace::contains(call)) << row.kind << " " << call;
    }

    // Kind 6 closes the dia-ticket popup only while the lobby is shown.
    for (bool shown : {false, true}) {
        manager->setCurSceneID(shown ? SCENE_LOBBY : SCENE_ROOM);
        lobby->getPopupLayer()->addChild(gfx::Node::create(), 0, 344);
        lobby->refresh(static_cast<eVantorDataType>(6), nullptr);
        // Both passes are covered by one comparison: with shown false the node must still be
        // there, and with shown true it must be gone. The removal afterwards clears the survivor
        // of the first pass, so the second starts with one new node.
        EXPECT_EQ(lobby->getPopupLayer()->getChildByTag(344) == nullptr, shown);
        lobby->getPopupLayer()->removeChildByTag(344, true);
    }
}

TEST_F(LobbySceneTest, BackShowsTheTerminateBoxOrHidesThePlayBar) {
    lobby->onKeyReleased(6, nullptr);
    EXPECT_EQ(testprobe::messageBoxCount() - boxBase, 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "s1724");

    // The baseline is taken again because the first key press has already raised the count by one.
    boxBase = testprobe::messageBoxCount();
    {
        // The inner block limits the bar's lifetime to this one key press, so the check of key 5
        // afterwards runs without it.
        testsupport::ShownPlayBar bar;
        cCallTrace::clear();
        lobby->onKeyReleased(6, nullptr);
        EXPECT_TRUE(cCallTrace::contains("cPlayBar::hide"));
        EXPECT_EQ(testprobe::messageBoxCount(), boxBase) << "the bar only hides";
    }

    lobby->onKeyReleased(5, nullptr);
    EXPECT_EQ(testprobe::messageBoxCount(), boxBase) << "other keys do nothing";
}

// --- player display ---

TEST_F(LobbySceneTest, VipMarksFollowTheDiaTicket) {
    cPlayer* me = global->GetMyPlayerInfo();
    ASSERT_NE(me, nullptr);
    // Only 100003 and 100004 count as VIP; 0 stands for no ticket and 100002 sits just below the
    // range. The ticket is set before StartScene and the scene is ended after each value, so every
    // pass builds its controls anew.
    for (int ticket : {0, 100002, 100003, 100004}) {
        me->UI.SubScription_info.SubscriptionID = ticket;
        lobby->StartScene();
        const bool vip = ticket == 100003 || ticket == 100004;
        EXPECT_EQ(control("<layer>front_ef")->isVisible(), vip) << ticket;
        EXPECT_EQ(control("<btn>VIP")->isVisible(), !vip) << ticket;
        gfx::Node* marks = control("<layer>VIP")->getChildByTag(cLobbyScene::kTagVipMarks);
        EXPECT_EQ(marks != nullptr, vip) << ticket;
        lobby->EndScene();
    }
    me->UI.SubScription_info.SubscriptionID = 100003;
    const std::string text = lobby->VIPDescriptionText();
    // rfind with position 0 can match only at the start, so this tests the prefix. The number of
    // days that follows is not pinned.
    EXPECT_EQ(text.rfind("Days ", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "no ticket growth row: the days line alone";
}

TEST_F(LobbySceneTest, FreeBoxAndPlayBonusOpenAtTheClientOptionLevel) {
    cDataFileManager* data = cSingleton<cDataFileManager>::sharedClass();
    cPlayer* me = global->GetMyPlayerInfo();
    ASSERT_NE(me, nullptr);
    for (bool open : {false, true}) {
        // Option 57 holds the required level. For a player of level 5 it is 6 in the first pass,
        // which keeps both features closed, and 5 in the second, which shows that an equal level
        // is enough.
        data->setClientOption(open ? me->GetLevel() : me->GetLevel() + 1, 57);
        cCallTrace::clear();
        lobby->StartScene();
        EXPECT_EQ(cCallTrace::contains("cLobbyScene::addFreeBoxLayer"), open);
        EXPECT_EQ(control("<layer>play_bonus")->getChildByTag(cLobbyScene::kTagPlayBonus) != nullptr, open);
        lobby->EndScene();
    }
    data->setClientOption(0, 57);
}

TEST_F(LobbySceneTest, BuffTextsShowValueAndTimeOrTheEndedText) {
    UserBuffInfo info;
    // Buff values are in tenths of a percent: 150 is shown as 15%.
    info.AddBuffInfo(8, 150);
    BuffInfo* gold = info.GetBuffInfo(8);
    ASSERT_NE(gold, nullptr);
    // With the end at 1000, the call at time 400 is still running and the one at 2000 is past it.
    // The text ends with a space in both cases.
    gold->endTime = 1000;
    const std::string running = cLobbyScene::MakeBuffString(info, 8, 400);
    EXPECT_FALSE(running.empty());
    EXPECT_EQ(running.back(), ' ');
    EXPECT_EQ(running.rfind("Gold +15% ", 0), 0u) << running;
    EXPECT_EQ(cLobbyScene::MakeBuffString(info, 8, 2000), "Gold +15% ended ")
        << "a passed end shows the ended text instead of the time";
    EXPECT_EQ(cLobbyScene::MakeBuffString(info, 9, 400), "") << "a buff of value 0";
    EXPECT_EQ(cLobbyScene::MakeBuffString(info, 14, 400), "") << "a kind without a text";
}

TEST_F(LobbySceneTest, WithoutBuffsTheTickerIsRemoved) {
    lobby->StartScene();
    // A bare node under the ticker's tag is enough, because the removal is checked by tag alone.
    lobby->addChild(gfx::Node::create(), 0, cLobbyScene::kTagBuffTicker);
    lobby->UpdateUserBuffInfo();
    EXPECT_EQ(lobby->getChildByTag(cLobbyScene::kTagBuffTicker), nullptr);
}

TEST(LobbyRecords, AutoPlayHistoryHasItsWireBytes) {
    USER_AUTOPLAY_HISTORY record{};
    record.isVictory = 1;
    record.rankPoint = 0x0102030405060708LL;
    record.gold = 0x1112131415161718LL;
    record.isDisplay = 0x21222324;
    // The fields follow each other without padding, 4 + 8 + 8 + 4 = 24 bytes, each with its lowest
    // byte first. rankPoint therefore starts at offset 4, where natural 8-byte alignment would put
    // it at 8. Distinct byte values make a swapped or shifted field visible.
    const unsigned char golden[24] = {0x01, 0x00, 0x00, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                      0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11, 0x24, 0x23, 0x22, 0x21};
    EXPECT_EQ(std::memcmp(&record, golden, sizeof(golden)), 0);
}

TEST_F(LobbySceneTest, RankAndDiceButtonsLeaveTheOpeningViewForTheSceneTheyOpen) {
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    // OnCommand takes a non-const char pointer, hence the cast on the literal. The view to open is
    // left with the navigation system as a string under the target scene's ID.
    lobby->OnCommand(nullptr, const_cast<char*>("<btn>rank"));
    EXPECT_EQ(nav->getRegSceneOptionData(SCENE_RANKBASE), "3") << "the friend tab";
    lobby->OnCommand(nullptr, const_cast<char*>("<btn>dice"));
    EXPECT_EQ(nav->getRegSceneOptionData(SCENE_MYITEMMAIN), "Dice");
}

// --- services the entry, the reconnect and the commands reach ---

TEST_F(LobbySceneTest, EntryReconnectAndCommandStepsReachTheServicesTheyBelongTo) {
    cMailBox* mail = cSingleton<cMailBox>::sharedClass();
    lobby->StartScene();
    // A pending content popup list runs the phase check, which marks story content new.
    CScriptMgr scripts;
    // The local object above is what getInstance returns, as the assertion confirms, so it has to
    // live until the last use of script.
    CScriptMgr* script = CScriptMgr::getInstance();
    ASSERT_EQ(script, &scripts);
    script->setContentPopupListPending(true);
    gfx::UserDefault::getInstance()->setBoolForKey("PHASE_STORYMODE_STAGE", true);
    // A special stage reserved by the world map is opened and the reservation cleared.
    CStoryModeWorldMap::s_iMapOpenEffectKind = 7;
    lobby->onEnterTransitionDidFinish();
    // The flag was set to true and the fallback is true as well, so this passes only if the phase
    // check really stored false.
    EXPECT_FALSE(gfx::UserDefault::getInstance()->getBoolForKey("PHASE_STORYMODE_STAGE", true));
    EXPECT_EQ(CStoryModeWorldMap::s_iMapOpenEffectKind, 0);
    script->setContentPopupListPending(false);

    // After a reconnect the guide reopens its tab and the lucky-bonus popup closes.
    cUiPopupLayer* layer = lobby->getPopupLayer();
    ASSERT_NE(layer, nullptr);
    cTotalGuidePopup* guide = cTotalGuidePopup::create();
    ASSERT_NE(guide, nullptr);
    layer->addChild(guide, 0, cTotalGuidePopup::kTag);
    // The reference held here keeps the web view alive after the guide lets go of it, so getParent
    // can still be called after the reconnect.
    gfx::RefPtr<CCQ7WebViewLayer> web(CCQ7WebViewLayer::node());
    guide->addChild(web.get());
    layer->addChild(gfx::Node::create(), 0, 120);
    lobby->ReconnectAfterProcess();
    EXPECT_EQ(web->getParent(), nullptr) << "the guide's web views are closed";
    EXPECT_EQ(layer->getChildByTag(120), nullptr);

    // The VIP button offers the dia tickets of shop list 10, none held.
    cCallTrace::clear();
    lobby->OnCommand(nullptr, const_cast<char*>("<btn>VIP"));
    EXPECT_TRUE(cCallTrace::contains("cShopDiaTicketPopup::show(0,-1)"));

    // Checked before EndScene as well, so the false below shows that ending the scene stopped the
    // clean-up rather than that it never ran.
    EXPECT_TRUE(mail->isScheduleCleanMailboxList());
    lobby->EndScene();
    EXPECT_FALSE(mail->isScheduleCleanMailboxList()) << "the mailbox clean-up stops with the lobby";
}
