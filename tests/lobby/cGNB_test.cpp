// @file Tests of the navigation bars: building them into scenes, the menu lock table, the change-scene guard,
// the currency count-up over stepped time, the new marks and the bar commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cMailBoxInfo.h"
#include "data/cSocialPointInfo.h"
#include "items/V49ChestOpenPopup.h"
#include "net/WireBytes.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLeftBackUiDelegate.h"
#include "lobby/cLobbyScene.h"
#include "progress/cLevelupRewardBalloon.h"
#include "script/CScriptMgr.h"
#include "social/cMailboxReceiveEffect.h"
#include "tests/data/PlayerLevelFixture.h"
#include "text/StringTableFileWriter.h"
#include "text/UtilSceneFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"
#include "ui/selfCloseNodes.h"
#include "support/ProbeRecorder.h"

namespace {

// Drives the top and bottom navigation bars through whole scenarios and checks what they show,
// which scene they lead to and which popups or effects they start. The fixture writes a sprite
// file with the control names the bars look up, a menu table with opening levels and the texts,
// then a case builds bars into a scene and reaches them through the manager, which returns those
// of the scene now shown. Popups and effects are seen through a call trace. Count-ups, delays and
// the two-second scene guard run on stepped time, so the step lengths are part of each check.
void sceneTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}
// The box is 40 wide and 20 high with its upper left corner at the given point; the script takes
// left, lower edge, right, upper edge, hence the larger y in second place.
void layerTrack(q7spr::MultiScene& m, const std::string& name, int x, int y) {
    m.track(name, 4).setScript("", x, y + 20, x + 40, y);
}

class GNBTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        registerRecording({SCENE_GACHA, SCENE_FRIENDBASE, SCENE_ROOM, SCENE_MYITEMMAIN, SCENE_CLANHOME,
                           SCENE_COLLECTION_ACHIEVEMENT, SCENE_RANKBASE, SCENE_CLANMAIN, SCENE_STORYMODE});
        showScene(SCENE_LOBBY);
        net->setServerConnected(true);
        // The sprite file, the texts and the menu table have to exist before a case builds bars,
        // as the bars take their controls, words and locks from them.
        ASSERT_TRUE(writeBarFile());
        loadTexts({{"mg5343", "Opens at level ##GNBLEVEL##"}, {"mg11006", "Gold"}, {"mg2766", "Channel 1"},
                   {"mgi1202", "Lv ##LEVEL##"}});
        // Menu table: community open from 1, missions and shop from 15, the guide from 15; no row for 3 and 6.
        const DropDownMenu rows[] = {{1, 1, {0, 0, 0, 0}}, {2, 15, {0, 0, 0, 0}}, {5, 15, {0, 0, 0, 0}},
                                     {9, 15, {0, 0, 0, 0}}, {8, 1, {0, 0, 0, 0}}};
        // The table file is simply the bytes of the structs, so the layout of DropDownMenu is the
        // file format here, and a change of a field changes what the loader reads.
        std::string bytes(reinterpret_cast<const char*>(rows), sizeof rows);
        ASSERT_TRUE(writeFile("Data/Dropdownmenu.dat", bytes));
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadMenuListData("Data/Dropdownmenu.dat"));
        // This manager is created by hand and not through the singleton helper, so the fixture
        // owns it and TearDown deletes it.
        scripts = new CScriptMgr();
        scripts->setEnableRetryTutorial(false);  // the retry mark starts off in these bars
        global = cSingleton<cGlobal>::sharedClass();
        // Clearing last keeps calls made during the set-up out of the traces that the cases check.
        cCallTrace::clear();
    }
    void TearDown() override {
        delete scripts;
        cGNB_TopUI::coinDisplayWithIsntanceItem = false;
        cLevelupRewardBalloon::RegistAnimationType = 0;
        // Two cases point this at a Chest on their own stack. A failed ASSERT can end such a case
        // before it resets the pointer, so it is cleared here for the next one.
        V49ChestOpenPopup::isAlive = nullptr;
        cSingleton<selfCloseNodes>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }

    bool writeBarFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // The button is the first scene written and sceneTrack sets scene 0, so the controls
        // placed with that helper share this 40 x 20 picture centred on its origin.
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        auto& top = w.multiScene("Lobby_top1", 1000);
        top.bound(0, {0, 0}, {1280, 80});
        // The position runs on through both loops: thirteen controls 50 apart take it from 20 to
        // 670, where the lock and new marks begin, 10 apart.
        float x = 20;
        for (const char* name : {"<btn>more1", "<btn>more2", "<btn>community", "<btn>mission", "<btn>gift",
                                 "<btn>setting", "<btn>guide", "<btn>Back", "<btn>desc_gold", "<scene>coin",
                                 "<scene>ruby", "<btn>menu", "<btn>info2"}) {
            sceneTrack(top, name, x, 40);
            x += 50;
        }
        for (const char* name : {"<_scene>lock01", "<_scene>lock02", "<_scene>lock03", "<_scene>lock04",
                                 "<_scene>lock05", "<_scene>new1", "<_scene>new2", "<_scene>new3", "<_scene>new5"}) {
            sceneTrack(top, name, x, 40);
            x += 10;
        }
        utiltest::TextTrack(top, "<text>luna", 600, 60, 700, 20);
        utiltest::TextTrack(top, "<text>cry", 700, 60, 800, 20);
        utiltest::TextTrack(top, "<text>point", 800, 60, 900, 20);
        layerTrack(top, "<layer>balloon01", 100, 10);
        layerTrack(top, "<layer>balloon02", 150, 10);
        layerTrack(top, "<layer>balloon_gold", 200, 10);
        layerTrack(top, "<layer>ID", 300, 10);
        layerTrack(top, "<layer>eft_lobby_bg_infor_hand", 400, 10);
        auto& info = w.multiScene("UI_top_button", 1000);
        info.bound(0, {0, 0}, {300, 60});
        utiltest::TextTrack(info, "<text>SceneInfo", 10, 50, 290, 10);
        auto& card = w.multiScene("Lobby_ID", 1000);
        card.bound(0, {0, 0}, {300, 60});
        utiltest::TextTrack(card, "<text>ID_Level", 10, 50, 90, 10);
        utiltest::TextTrack(card, "<text>ID_name", 100, 50, 200, 10);
        utiltest::TextTrack(card, "<text>NN", 210, 50, 290, 10);
        layerTrack(card, "<layer>gage", 10, 0);
        layerTrack(card, "<layer>balloon", 100, 0);
        for (const char* name : {"lv_text_eff", "gauge_fx"}) w.multiScene(name, 300).bound(0, {0, 0}, {20, 20});
        auto& bottom = w.multiScene("Lobby_bottom", 1000);
        bottom.bound(0, {0, 0}, {1280, 80});
        // The bottom bar restarts at 20; its nine controls bring the position to 470, where the
        // captions and marks follow 10 apart.
        x = 20;
        for (const char* name : {"<btn>home", "<btn>shop", "<btn>MyItem", "<btn>collection", "<btn>club", "<btn>play",
                                 "<btn>play2", "<btn>Rank", "<scene>play"}) {
            sceneTrack(bottom, name, x, 40);
            x += 50;
        }
        for (const char* name :
             {"<_scene>txt_home", "<_scene>txt_home_s", "<_scene>txt_shop", "<_scene>txt_shop_s", "<_scene>txt_clan",
              "<_scene>txt_clan_s", "<_scene>lock01", "<_scene>lock02", "<_scene>lock03", "<_scene>new1",
              "<_scene>new2", "<_scene>new3", "<_scene>new4"}) {
            sceneTrack(bottom, name, x, 40);
            x += 10;
        }
        layerTrack(bottom, "<_layer>balloon01", 100, 10);
        layerTrack(bottom, "<_layer>balloon03", 200, 10);
        layerTrack(bottom, "<_layer>balloon05", 300, 10);
        // One layout serves each kind of balloon, and the body text lies inside a 120 x 60 bound.
        // The names must match those the bars ask for, or the balloon has nothing to open with.
        for (const char* name : {"lock01_balloon", "lock02_balloon", "lock03_balloon", "currency_balloon", "Lv_balloon",
                                 "NotifySpecialTime_balloon"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {120, 60});
            m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
            msgbox_test::balloonFrameTracks(m);
            utiltest::TextTrack(m, "<text>body", 10, 50, 110, 10);
            m.track("<layer>00", 4).setScript("", 0, 400, 600, 0);
        }
        if (!writeSpr("spr/gnb.q7spr", w)) return false;
        Q7SprWriter gauges;
        gauges.sheet(32, 16);
        for (const char* name : {"gauge_white_s", "gauge_yellow_s"}) {
            auto& m = gauges.multiScene(name, 1000);
            m.bound(0, {0, 0}, {40, 10});
            // The gauge pieces get an explicit bound of 40 x 10. The white one is the sprite whose
            // progress ratio the level case reads.
            m.track("<bound>", 4).setScript("<bound>", 0, 10, 40, 0);
        }
        return writeSpr("spr/gauge01.q7spr", gauges);
    }

    cGNBManager* bars() { return cSingleton<cGNBManager>::sharedClass(); }
    cPlayer* player() { return global->GetMyPlayerInfo(); }
    /// Builds the lobby's bars as its start does.
    void buildLobbyBars() { lobby()->buildBaseUI(nullptr, nullptr, true, true, false, nullptr); }
    static bool shown(cQ7UiLayer* bar, const char* name) {
        // A control the bar does not have counts as not shown, so a false result alone does not
        // prove that the control exists.
        gfx::Node* control = bar->getControl(name);
        return control && control->isVisible();
    }
    static std::string text(CCQ7UILayer* bar, const char* name) {
        CCQ7Font* font = bar->getControlAsCCQ7Font(name);
        // The placeholder text makes a missing control appear as a plain mismatch in the failure
        // message instead of a null access.
        return font ? font->getText().c_str() : "<none>";
    }
    /// The balloons of group 11 on the lobby.
    int lockBalloons() {
        int count = 0;
        for (gfx::Node* child : lobby()->getChildren()) {
            auto* balloon = dynamic_cast<cSimpleBalloon*>(child);
            // Only direct children of the lobby are looked at, and a balloon on its way out is
            // left out, so a replacement counts as one.
            if (balloon && balloon->getTag() == cGNBManager::kLockBalloonGroup && !balloon->getIsClosingPopup()) ++count;
        }
        return count;
    }

    CScriptMgr* scripts = nullptr;
    cGlobal* global = nullptr;
};

TEST_F(GNBTest, BuildBaseUIAddsBothBarsAndTheManagerReachesOnlyTheShownScenesBars) {
    buildLobbyBars();
    // The scene holds its top bar under tag 8 and its bottom bar under tag 9; looking them up by
    // tag gives the expected values without going through the manager under test.
    auto* top = dynamic_cast<cGNB_TopUI*>(lobby()->getChildByTag(8));
    auto* bottom = dynamic_cast<cGNB_BottomUI*>(lobby()->getChildByTag(9));
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, bottom);
    EXPECT_EQ(100, top->getLocalZOrder());
    EXPECT_EQ(100, bottom->getLocalZOrder());
    EXPECT_EQ(top, bars()->GetTopUI());
    EXPECT_EQ(bottom, bars()->GetBottomUI());
    bars()->SetVisibleGNB(false);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(bottom->isVisible());

    // The shop scene built with a bottom bar only: no top bar, and the forwarding operations do nothing.
    recording(SCENE_GACHA)->buildBaseUI(nullptr, nullptr, false, true, true, nullptr);
    showScene(SCENE_GACHA);
    EXPECT_EQ(nullptr, bars()->GetTopUI());
    ASSERT_NE(nullptr, bars()->GetBottomUI());
    EXPECT_NE(bottom, bars()->GetBottomUI()) << "the bars of the scene now shown";
    bars()->setTitle("mg5263");
    bars()->setBackButton(true, nullptr);
    bars()->updateNew();
    // Had the manager reached the lobby's bars, this call would have made the hidden top bar
    // visible again.
    bars()->SetVisibleGNB(true);
    EXPECT_FALSE(top->isVisible()) << "the lobby's bars are not touched";

    bars()->clear(lobby());
    EXPECT_EQ(nullptr, lobby()->getChildByTag(8));
    EXPECT_EQ(nullptr, lobby()->getChildByTag(9));
    // Clearing without a scene has to be accepted and do nothing.
    bars()->clear(nullptr);
}

TEST_F(GNBTest, TheLockTableLocksButtonsBelowTheirOpeningLevelAndShowsOneBalloon) {
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    cGNB_BottomUI* bottom = bars()->GetBottomUI();
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, bottom);
    // The lock expectations depend on the player being level 1: a row with 1 is open and a row
    // with 15 is locked.
    ASSERT_EQ(1, global->GetMyLevel());
    EXPECT_FALSE(shown(top, "<_scene>lock01")) << "community opens at 1";
    EXPECT_TRUE(shown(top, "<_scene>lock02")) << "missions open at 15";
    EXPECT_FALSE(shown(top, "<_scene>lock03")) << "mail has no row: never locked";
    EXPECT_TRUE(shown(top, "<_scene>lock05")) << "the guide opens at 15";
    EXPECT_TRUE(shown(bottom, "<_scene>lock01")) << "the shop opens at 15";
    // Without a row the bar leaves this mark alone, and the layout has it visible. The mail mark
    // on the top bar has no row either but is hidden, so the two bars treat a missing row
    // differently.
    EXPECT_TRUE(shown(bottom, "<_scene>lock02")) << "my items have no row: the authored state stays";
    EXPECT_FALSE(shown(bottom, "<_scene>lock03")) << "the collection opens at 1";
    EXPECT_TRUE(cGNBManager::isMenuLocked(2));
    EXPECT_FALSE(cGNBManager::isMenuLocked(3));

    // The count is taken before the locked commands and compared after them, so it does not matter
    // how many links earlier work has produced.
    const int links = testprobe::actionLinkCount();
    top->OnCommand(nullptr, "<btn>mission");
    EXPECT_EQ(links, testprobe::actionLinkCount()) << "a locked menu does nothing else";
    ASSERT_EQ(1, lockBalloons());
    bool found = false;
    for (gfx::Node* child : lobby()->getChildren()) {
        if (auto* balloon = dynamic_cast<cSimpleBalloon*>(child)) {
            auto* body = dynamic_cast<CCQ7Font*>(balloon->getControl("<text>body"));
            // The value is overwritten for each balloon with a body, so it is a fair check only
            // because exactly one lock balloon was asserted just above.
            if (body) found = std::string(body->getText().c_str()) == "Opens at level 15";
        }
    }
    EXPECT_TRUE(found) << "the level replaces ##GNBLEVEL##";
    // The step is longer than the two seconds of the change-scene guard, so the shop command
    // cannot be dropped because of it.
    step(2.1f);
    bottom->OnCommand(nullptr, "<btn>shop");
    step(0.05f);
    EXPECT_EQ(1, lockBalloons()) << "the shop's lock balloon replaces the mission's";
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
    top->OnCommand(nullptr, "<btn>guide");
    EXPECT_EQ(links, testprobe::actionLinkCount()) << "a locked guide does nothing";
}

TEST_F(GNBTest, BottomCommandsAndTheBackCommandShareTheTwoSecondGuard) {
    // The collection's bars are built before the change, because the case sends commands to them
    // as soon as that scene is shown and the recording scene is given its bars by hand.
    recording(SCENE_COLLECTION_ACHIEVEMENT)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    auto* collectionTop = dynamic_cast<cGNB_TopUI*>(recording(SCENE_COLLECTION_ACHIEVEMENT)->getChildByTag(8));
    auto* collectionBottom = dynamic_cast<cGNB_BottomUI*>(recording(SCENE_COLLECTION_ACHIEVEMENT)->getChildByTag(9));
    ASSERT_NE(nullptr, collectionTop);
    ASSERT_NE(nullptr, collectionBottom);
    buildLobbyBars();
    cGNB_BottomUI* bottom = bars()->GetBottomUI();
    ASSERT_NE(nullptr, bottom);
    bottom->OnCommand(nullptr, "<btn>collection");
    settle();
    EXPECT_TRUE(bars()->isWaitChangeScene());
    EXPECT_EQ(SCENE_COLLECTION_ACHIEVEMENT, manager->getCurSceneID());
    // Leaving the lobby puts nothing on the previous-scene list; Back goes to the lobby when that
    // list is empty.
    EXPECT_TRUE(global->getPrevSceneList().empty()) << "the lobby is never pushed";

    collectionBottom->OnCommand(nullptr, "<btn>home");
    settle();
    EXPECT_EQ(SCENE_COLLECTION_ACHIEVEMENT, manager->getCurSceneID()) << "a second command within 2 s is dropped";
    collectionTop->OnCommandBack();
    settle();
    EXPECT_EQ(SCENE_COLLECTION_ACHIEVEMENT, manager->getCurSceneID()) << "the guard holds the top bar's back too";
    // The three settles before have used up part of the two seconds, and 1.6 more goes past the
    // end. The dropped commands in between must not have prolonged the guard.
    step(1.6f);
    EXPECT_FALSE(bars()->isWaitChangeScene());
    collectionTop->OnCommandBack();
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID()) << "after 2 s the back command is handled";

    // The guard runs once per node while it runs.
    gfx::Node* node = gfx::Node::create();
    lobby()->addChild(node);
    // The Back command just handled started the guard again, so it has to run out before the
    // node's own timing is measured.
    step(2.1f);
    bars()->stopChangeSceneAction2Node(node);
    step(0.1f);
    EXPECT_TRUE(bars()->isWaitChangeScene());
    step(1.0f);
    // This second call comes 1.1 s after the first. A guard that restarted would hold until 3.1 s,
    // but the check at 2.2 s finds it over, so the running one was kept.
    bars()->stopChangeSceneAction2Node(node);
    step(1.1f);
    EXPECT_FALSE(bars()->isWaitChangeScene()) << "the second start did not restart the 2 s";

    // Held by a tutorial: dropped without starting the guard.
    scripts->SetUseOutGameScript(true);  // holds count only while a tutorial runs
    // The first flag holds the top bar and the second the bottom bar; here only the bottom one is
    // held, so its command is refused.
    scripts->setHoldGNBWithTutorial(false, true);
    buildLobbyBars();
    bars()->GetBottomUI()->OnCommand(nullptr, "<btn>collection");
    // If a held command started the guard, the bars would stay blocked for two seconds after the
    // tutorial lets go.
    EXPECT_FALSE(bars()->isWaitChangeScene());
}

TEST_F(GNBTest, CurrenciesCountUpOverSteppedTimeAndDropAtOnce) {
    // The gold is set before the bars are built, so 1000 is the starting figure and appears
    // without a count.
    player()->UI.Gold = 1000;
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    const auto money = [](long long v) { return cUtil::NumToMoney(v, -1, "_"); };
    EXPECT_EQ(money(1000), text(top, "<text>luna"));

    struct Row {
        long long gold;
        float countTime;
    } rows[] = {{1050, 0.2f}, {1550, 0.4f}, {6550, 0.6f}};
    // The gains are 50, 500 and 5000, each measured from the previous row's end, and they take
    // 0.2, 0.4 and 0.6 s to count. For the gain of 50, the count runs from 0.9 to 1.1 s and the
    // checks fall at 0.85, 0.95 and 1.25 s.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gold);
        // This has to be read before the refresh, as it is both the base of the gain and the
        // figure that must stay visible during the burst.
        const long long before = top->getDisplayedGold();
        player()->UI.Gold = row.gold;
        top->refresh(VantorDataCurrencyEffect_Gold, nullptr);
        EXPECT_FLOAT_EQ(row.countTime, cGNB_TopUI::__countCoinTime(row.gold - before));
        step(0.85f);
        EXPECT_EQ(money(before), text(top, "<text>luna")) << "the count starts after the 0.9 s burst";
        // This stops 0.15 s before the end of the count, so the final figure showing already would
        // mean that the count was skipped or too fast.
        step(row.countTime - 0.1f);
        EXPECT_NE(money(row.gold), text(top, "<text>luna")) << "still counting";
        step(0.3f);
        EXPECT_EQ(money(row.gold), text(top, "<text>luna"));
    }
    player()->UI.Gold = 10;
    top->refresh(VantorDataCurrencyEffect_Gold, nullptr);
    EXPECT_EQ(money(10), text(top, "<text>luna")) << "a decrease is shown at once";
    EXPECT_FLOAT_EQ(0.2f, cGNB_TopUI::__countCoinTime(-500));
    // A gain of exactly 100 still belongs to the shortest step, and a negative difference gives
    // the same 0.2 s.
    EXPECT_FLOAT_EQ(0.2f, cGNB_TopUI::__countCoinTime(100));

    // Instant items: the gold shows the holding net of their price only while the flag is set.
    player()->UI.Coin = 40;
    top->refresh(VantorDataCurrency, nullptr);
    EXPECT_EQ(money(40), text(top, "<text>cry"));
    player()->UI.Coin = 30;
    // The bar still shows 40 while the player holds 30, so diamonds count as falling. Gold shows
    // the 10 it holds, which is no decrease, and 7 is not a currency kind, so both answer false.
    EXPECT_TRUE(top->isMinusUpdateCurrency(cGNB_TopUI::TOP_KIND_DIAMOND));
    EXPECT_FALSE(top->isMinusUpdateCurrency(cGNB_TopUI::TOP_KIND_GOLD));
    EXPECT_FALSE(top->isMinusUpdateCurrency(7));
}

TEST_F(GNBTest, ForcedNewMarksOutliveTheBarsAndTheirButtonsClearThem) {
    bars()->setForceNew(3, false);
    EXPECT_FALSE(bars()->getForceNew(3)) << "a false mark is never inserted";
    // The numbers are menu ids and not mark numbers: 3 lights the mail mark on the top bar, 8 the
    // collection mark on the bottom bar. Both marks happen to be called new3.
    bars()->setForceNew(3, true);
    bars()->setForceNew(8, true);
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    cGNB_BottomUI* bottom = bars()->GetBottomUI();
    EXPECT_TRUE(shown(top, "<_scene>new3")) << "mail";
    EXPECT_FALSE(shown(top, "<_scene>new1"));
    EXPECT_TRUE(shown(bottom, "<_scene>new3")) << "collection";

    // A scene change rebuilds nothing of the marks: the map is kept by the manager.
    recording(SCENE_GACHA)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    showScene(SCENE_GACHA);
    // These are new bars in another scene and still show the mark, so it came from the manager's
    // map and not from the lobby's bar.
    EXPECT_TRUE(shown(bars()->GetTopUI(), "<_scene>new3"));
    showScene(SCENE_LOBBY);

    // Opening the mailbox clears its entry in the map at once; the checks that follow look at the
    // visible mark only after updateNew has applied the map to the bar.
    top->OnCommand(nullptr, "<btn>gift");
    EXPECT_FALSE(bars()->getForceNew(3));
    EXPECT_TRUE(cCallTrace::contains("cGiftScene::show"));
    bars()->updateNew();
    EXPECT_FALSE(shown(top, "<_scene>new3"));

    // The delayed mail mark: with the wait set, the mark follows 6 s later.
    bars()->setForceNew(3, true);
    bars()->setWaitMailUpdate(true);
    top->setMailUpdate();
    // The two steps bracket the delay: at 5.9 s the mark must still be hidden, at 6.1 s it must be
    // visible.
    step(5.9f);
    EXPECT_FALSE(shown(top, "<_scene>new3"));
    step(0.2f);
    EXPECT_TRUE(shown(top, "<_scene>new3"));
    bars()->forceNewClear();
    // Mark 8 was set at the start and no button has cleared it, so it shows that the clear empties
    // the whole map and not just the mail entry.
    EXPECT_FALSE(bars()->getForceNew(8));

    // The guide's mark follows the tutorial manager's retry state.
    EXPECT_FALSE(shown(top, "<_scene>new5"));
    scripts->setEnableRetryTutorial(true);
    bars()->updateNew();
    EXPECT_TRUE(shown(top, "<_scene>new5"));
}

TEST_F(GNBTest, TopCommandsOpenTheirScreens) {
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    top->OnCommand(nullptr, "<btn>more1");
    top->OnCommand(nullptr, "<btn>more2");
    top->OnCommand(nullptr, "<btn>setting");
    EXPECT_TRUE(cCallTrace::contains("cCurrencyShopPopup::showWithState(7)"));
    EXPECT_TRUE(cCallTrace::contains("cCurrencyShopPopup::showWithState(8)"));
    EXPECT_TRUE(cCallTrace::contains("cOptionPopup::show(1,0)"));
    // The first recorded command is the first one sent, so the tutorial is told even about
    // commands that open a popup.
    EXPECT_EQ("<btn>more1", testprobe::tutorialCalls().commands.front()) << "the tutorial hears every command";

    top->OnCommand(nullptr, "<btn>desc_gold");
    int currency = 0;
    // Balloons carry their group as the node tag, so counting children with tag 12 counts the
    // currency descriptions.
    for (gfx::Node* child : lobby()->getChildren()) currency += child->getTag() == 12 ? 1 : 0;
    EXPECT_EQ(1, currency) << "the gold description balloon, group 12";

    bars()->setForceNew(1, true);
    top->OnCommand(nullptr, "<btn>community");
    settle();
    EXPECT_FALSE(bars()->getForceNew(1));
    EXPECT_EQ(SCENE_FRIENDBASE, manager->getCurSceneID());
    EXPECT_TRUE(global->getPrevSceneList().empty()) << "the lobby is never pushed: Back falls back to it";

    // Back from the friends scene (its own bars) returns to the lobby after the guard.
    recording(SCENE_FRIENDBASE)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    cGNB_TopUI* friendsTop = bars()->GetTopUI();
    ASSERT_NE(nullptr, friendsTop);
    friendsTop->OnCommand(nullptr, "<btn>Back");
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
    EXPECT_TRUE(global->getPrevSceneList().empty());
    EXPECT_TRUE(bars()->isWaitChangeScene());
    showScene(SCENE_FRIENDBASE);
    recording(SCENE_FRIENDBASE)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    friendsTop = bars()->GetTopUI();
    ASSERT_NE(nullptr, friendsTop);

    // A back delegate takes Back instead of the bar.
    struct Delegate : cLeftBackUiDelegate {
        void didClickBack() override { ++clicks; }
        int clicks = 0;
    } delegate;
    // The guard from the Back command above has to be over first, or the click would be dropped
    // before it reached the delegate.
    step(2.1f);
    friendsTop->setDelegate(&delegate);
    friendsTop->OnCommandBack();
    EXPECT_EQ(1, delegate.clicks);

    scripts->SetUseOutGameScript(true);
    // Only the top bar is held this time, the opposite flags of the bottom bar's case.
    scripts->setHoldGNBWithTutorial(true, false);
    // The trace still holds the showWithState(7) call from the start of this case, so without
    // clearing it the check below would fail.
    cCallTrace::clear();
    friendsTop->OnCommand(nullptr, "<btn>more1");
    EXPECT_FALSE(cCallTrace::contains("cCurrencyShopPopup::showWithState(7)")) << "held by the tutorial";
}

TEST_F(GNBTest, BottomBarMarksTheShownSceneAndPlayReturnsFromOtherScenes) {
    showScene(SCENE_GACHA);
    recording(SCENE_GACHA)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    // The bar is taken from the scene by tag here, which also works when the manager is not asked.
    cGNB_BottomUI* shop = dynamic_cast<cGNB_BottomUI*>(recording(SCENE_GACHA)->getChildByTag(9));
    ASSERT_NE(nullptr, shop);
    // The button of the scene one is already in is disabled and its caption is replaced by the
    // selected variant, while the other buttons keep the normal one.
    EXPECT_FALSE(shop->getControlAsCCQ7MenuItemSprite("<btn>shop")->getIsEnabled());
    EXPECT_FALSE(shown(shop, "<_scene>txt_shop"));
    EXPECT_TRUE(shown(shop, "<_scene>txt_shop_s"));
    EXPECT_TRUE(shop->getControlAsCCQ7MenuItemSprite("<btn>home")->getIsEnabled());
    EXPECT_TRUE(shown(shop, "<_scene>txt_home"));
    EXPECT_FALSE(shown(shop, "<_scene>txt_home_s"));
    EXPECT_FALSE(shown(shop, "<scene>play"));

    showScene(SCENE_CLANHOME);
    recording(SCENE_CLANHOME)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    cGNB_BottomUI* clan = bars()->GetBottomUI();
    ASSERT_NE(nullptr, clan);
    // The club button stands for several scenes: it is marked in the clan home, although pressing
    // it as a non-member leads to the clan main scene.
    EXPECT_FALSE(clan->getControlAsCCQ7MenuItemSprite("<btn>club")->getIsEnabled()) << "clan home";
    EXPECT_TRUE(shown(clan, "<_scene>txt_clan_s"));

    // Play in my items while the player holds a room goes back to the lobby.
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // A room number other than 0 is what makes the player count as holding a room; it is set back
    // to 0 further down for the second half.
    room->RoomNum = 3;
    room->nUniqueKey = 9;
    showScene(SCENE_MYITEMMAIN);
    recording(SCENE_MYITEMMAIN)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    bars()->GetBottomUI()->OnCommand(nullptr, "<btn>play");
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
    // With a room, Play is a way back and not an opening of the play bar, so the open handler must
    // not appear in the trace. The later check for the same entry relies on it being absent here.
    EXPECT_FALSE(cCallTrace::contains("cGNB_BottomUI::OnCommandPlay"));
    room->RoomNum = 0;
    // Without a room, play opens the play bar, and exit finds the story map on the previous-scene stack.
    step(2.1f);
    showScene(SCENE_MYITEMMAIN);
    // The story map is put on the previous-scene list by hand, since the case jumps to my items
    // directly. The exit command below has to find it there.
    global->AddPrevScene(SCENE_STORYMODE, 0);
    recording(SCENE_MYITEMMAIN)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    bars()->GetBottomUI()->OnCommand(nullptr, "<btn>play");
    EXPECT_TRUE(cCallTrace::contains("cGNB_BottomUI::OnCommandPlay"));
    // The two-second guard from the first press has to run out before the exit command can be
    // handled.
    step(2.1f);
    bars()->GetBottomUI()->OnCommand(nullptr, "<btn>play2");
    settle();
    EXPECT_EQ(SCENE_STORYMODE, manager->getCurSceneID());

    // The clan button does nothing until the clan state is ready.
    step(2.1f);
    showScene(SCENE_MYITEMMAIN);
    recording(SCENE_MYITEMMAIN)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    // The clan state has not been marked ready yet, so the scene must stay. The same call after
    // setReady changes the scene, which shows that readiness was the only thing holding it back.
    bars()->GetBottomUI()->OnCommandClan();
    settle();
    EXPECT_EQ(SCENE_MYITEMMAIN, manager->getCurSceneID());
    cSingleton<cClanManager>::sharedClass()->setReady(true);
    bars()->GetBottomUI()->OnCommandClan();
    settle();
    EXPECT_EQ(SCENE_CLANMAIN, manager->getCurSceneID()) << "not a member: the clan main scene";
}

TEST_F(GNBTest, WhileTheChestRevealIsOpenOnlyDropsAreShownAndCommandsAreIgnored) {
    player()->UI.Gold = 500;
    player()->UI.Coin = 80;
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    struct Chest : V49ChestOpenPopup {} chest;
    // The static pointer being set is how the bars know that a reveal is open, so pointing it at a
    // local object is enough to simulate one.
    V49ChestOpenPopup::isAlive = &chest;
    // One currency rises by 400 and the other falls by 60 in the same refresh, so the two
    // directions can be told apart.
    player()->UI.Gold = 900;
    player()->UI.Coin = 20;
    top->refresh(VantorDataCurrencyEffect, nullptr);
    EXPECT_EQ(cUtil::NumToMoney(20, -1, "_"), text(top, "<text>cry")) << "the spent currency drops at once";
    // Two seconds cover the 0.9 s burst and the count after it, so an unchanged 500 means that the
    // gain was held back and not that it is still running. The same step shows 900 once the reveal
    // is closed.
    step(2.0f);
    EXPECT_EQ(cUtil::NumToMoney(500, -1, "_"), text(top, "<text>luna")) << "the gain waits for a later refresh";
    top->OnCommand(nullptr, "<btn>more1");
    EXPECT_FALSE(cCallTrace::contains("cCurrencyShopPopup::showWithState(7)"));
    V49ChestOpenPopup::isAlive = nullptr;
    top->refresh(VantorDataCurrencyEffect, nullptr);
    step(2.0f);
    EXPECT_EQ(cUtil::NumToMoney(900, -1, "_"), text(top, "<text>luna"));
}

TEST_F(GNBTest, EnteringTheLobbyAfterTwoLevelsFillsTheGaugeLevelByLevelAndPopsEachLevel) {
    playerlevel::UseLevelTable(global);  // level n from (n - 1) x 100
    // With 100 points a level, 150 lies halfway through level 2 and 350 halfway through level 4.
    // The player therefore passes two level limits, at 200 and at 300.
    global->setBeforeExp(150);
    player()->UI.exp = 350;
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    CCQ7UILayerEx* card = top->getInfoLayer();
    ASSERT_NE(nullptr, card);
    ASSERT_EQ(cGNB_TopUI::kLobbyCardTag, card->getTag());
    const auto gauge = [&] {
        auto* white = dynamic_cast<CCQ7Sprite*>(card->getControl("<layer>gage")->getChildByTag(1));
        // The ratio of -1 stands for a missing gauge sprite and fails each of the comparisons
        // below, as they expect 0.5 or 1.
        return white ? white->aniGetProgressRatio() : -1.0f;
    };
    step(0.3f);
    EXPECT_EQ("Lv 2", text(card, "<text>ID_Level")) << "the card shows the experience it showed last";
    EXPECT_NEAR(0.5f, gauge(), 0.01f);

    cCallTrace::clear();
    top->onEnterTransitionDidFinish();
    // The shown experience is brought up to date when the animation starts, not when it ends, so a
    // second entry finds no difference and plays nothing.
    EXPECT_EQ(350, global->getBeforeExp());
    EXPECT_EQ(2u, cLevelupRewardBalloon::RegistAnimationType);
    EXPECT_TRUE(cCallTrace::contains("cLevelupRewardBalloon::show(2,2400)")) << "for the last level, 0.2 s after it";
    // From the entry on, the checks fall at 1.0, 1.2, 2.25, 2.55 and 4.55 s. The level text
    // changes to 3 between the first two and to 4 between the third and the fourth.
    step(1.0f);
    EXPECT_EQ("Lv 2", text(card, "<text>ID_Level"));
    step(0.2f);
    EXPECT_EQ("Lv 3", text(card, "<text>ID_Level")) << "0.8 s + 0.3 s";
    EXPECT_NEAR(1.0f, gauge(), 0.01f) << "the first level filled to its end";
    EXPECT_FALSE(top->isLevelBalloonShown());
    step(1.05f);
    EXPECT_TRUE(top->isLevelBalloonShown()) << "the balloon of the last step";
    EXPECT_TRUE(card->getControl("<text>NN")->isVisible());
    int levelBalloons = 0;
    for (gfx::Node* child : lobby()->getChildren()) levelBalloons += child->getTag() == 10 ? 1 : 0;
    EXPECT_EQ(0, levelBalloons) << "a ranking point bonus of 0 shows no balloon";
    // At this moment the balloon of the last step is already open while the text still says 3; the
    // text follows a little later.
    EXPECT_EQ("Lv 3", text(card, "<text>ID_Level"));
    step(0.3f);
    EXPECT_EQ("Lv 4", text(card, "<text>ID_Level"));
    step(2.0f);
    // Experience 350 in a level that runs from 300 to 400 gives 50 of 100, the same ratio as at
    // the start but two levels higher.
    EXPECT_NEAR(0.5f, gauge(), 0.01f) << "the gauge ends at the current experience";

    // Nothing more to show: a second entry plays nothing.
    cCallTrace::clear();
    // The shown and the current experience are both 350 now, so the check must not start the
    // reward again.
    top->checkEXPUpdate();
    EXPECT_FALSE(cCallTrace::contains("cLevelupRewardBalloon::show(2,2400)"));
    top->OnCommand(nullptr, "<btn>info2");
    EXPECT_FALSE(top->isLevelBalloonShown()) << "the info button toggles the balloon";
    EXPECT_FALSE(card->getControl("<text>NN")->isVisible());
}

TEST_F(GNBTest, ReceivedGoodsFlyToTheirCountersInOrderAndGainsBurstAtTheIcon) {
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    MailboxReceiveInfo received;
    // The amounts all differ, so a count that ends up at the wrong counter shows in the recorded
    // calls.
    received.values[MailboxReceiveInfo::kGold] = 3;
    received.values[MailboxReceiveInfo::kDiamond] = 2;
    received.values[MailboxReceiveInfo::kHeart] = 4;
    received.values[MailboxReceiveInfo::kMenuItem] = 1;
    received.setStartPoint(gfx::Vec2(10.0f, 20.0f));
    cCallTrace::clear();
    top->refresh(VantorDataMailboxDidEndReceive, &received);
    // The numbers recorded are the place in the sequence, the kind of goods and the amount. The
    // sequence has no gap where the hearts are left out: the menu item takes place 2.
    EXPECT_EQ((std::vector<std::string>{"cMailboxReceiveEffect::show(0,0,3)", "cMailboxReceiveEffect::show(1,1,2)",
                                        "cMailboxReceiveEffect::show(2,3,1)"}),
              cCallTrace::calls())
        << "gold, diamonds, then the menu item; hearts fly nowhere";
    const _st_MailBoxReceviEffectInfo& menu = testprobe::lastMailboxEffect();
    gfx::Node* button = top->getControl("<btn>menu");
    const gfx::Vec2 centre = cUtil::getNodeCenterWorldPosition(button);
    // The menu item flies to a point half a button width left of the button's centre and one full
    // height above it. Only the last effect is recorded, which is this one, as it is started last.
    EXPECT_FLOAT_EQ(centre.x - button->getContentSize().width / 2.0f, menu.m_end.x);
    EXPECT_FLOAT_EQ(centre.y + button->getContentSize().height, menu.m_end.y);
    EXPECT_FLOAT_EQ(10.0f, menu.m_start.x);
    // The cast selects the delegate part of the bar; with several base classes its address may
    // differ from the bar's own.
    EXPECT_EQ(static_cast<cMailboxReceiveEffectDelegate*>(top), menu.m_pDelegate);

    // While a chest reveal is open the fly-ins wait in it.
    struct Chest : V49ChestOpenPopup {} chest;
    V49ChestOpenPopup::isAlive = &chest;
    cCallTrace::clear();
    top->refresh(VantorDataMailboxDidEndReceive, &received);
    EXPECT_TRUE(cCallTrace::calls().empty());
    ASSERT_EQ(3u, chest.getCurrencyEffects().size());
    // The waiting effects keep the order of the direct ones, so the second is the diamonds with
    // their amount of 2.
    EXPECT_EQ(2, chest.getCurrencyEffects()[1].m_nCount);
    V49ChestOpenPopup::isAlive = nullptr;

    // A heart plays no fly-in; null data does nothing.
    cReceiveSocialPointInfo heart;
    cCallTrace::clear();
    top->refresh(VantorDataMailBoxHeart, &heart);
    // Each kind of refresh that reads its data has to accept a null pointer and start nothing.
    top->refresh(VantorDataMailboxDidEndReceive, nullptr);
    top->refresh(VantorDataMailBoxItem, nullptr);
    EXPECT_TRUE(cCallTrace::calls().empty());

    // A counted-up gain bursts at its icon with the difference; a drop does not.
    player()->UI.Gold = 1000;
    // The plain refresh brings the shown gold to 1000 without a burst, so the following gain is
    // exactly 500 whatever was shown before.
    top->refresh(VantorDataCurrency, nullptr);
    player()->UI.Gold = 1500;
    top->refresh(VantorDataCurrencyEffect_Gold, nullptr);
    EXPECT_TRUE(cCallTrace::contains("cMailboxReceiveEndEffect::show(0,500)"));
    player()->UI.Coin = 0;
    cCallTrace::clear();
    top->refresh(VantorDataCurrencyEffect_Diamond, nullptr);
    EXPECT_TRUE(cCallTrace::calls().empty());
}

TEST_F(GNBTest, AReceivedMailFliesOneUnitOfItsCategoryFromTheMailboxsStartPoint) {
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    auto mailOf = [&](int currency, int64_t expiry) {
        _MailBoxInfo record{};
        record.mailUID = 77;
        record.currencyType = currency;
        record.limitDatetime = expiry;
        cMailBoxInfo mail;
        // The record is a local of the lambda, and the mail is returned by value, so each row
        // works on its own object.
        mail.SetInfo(&record);
        return mail;
    };
    // One hour ahead is well clear of the server time. The expired row uses the server time
    // itself, so a mail counts as expired from that very second.
    const int64_t later = global->getServerTime() + 3600;
    const struct {
        const char* name;
        int currency;
        int64_t expiry;
        std::vector<std::string> calls;
    } rows[] = {
        {"gold", 5, later, {"cMailboxReceiveEffect::show(0,0,1)"}},
        {"diamonds", 2, later, {"cMailboxReceiveEffect::show(0,1,1)"}},
        {"hearts fly nowhere", 4, later, {}},
        {"an expired mail", 5, global->getServerTime(), {}},
    };
    for (const auto& row : rows) {
        // A flight puts the start point back to the screen centre, so it has to be set again for
        // each row.
        navigation->SetStartPosMailReceiveEft(gfx::Vec2(30.0f, 40.0f));
        cMailBoxInfo mail = mailOf(row.currency, row.expiry);
        cCallTrace::clear();
        top->refresh(VantorDataMailBoxItem, &mail);
        EXPECT_EQ(row.calls, cCallTrace::calls()) << row.name;
        // A row without a flight records no effect, and the values read below would be those of an
        // earlier row.
        if (row.calls.empty()) continue;
        EXPECT_FLOAT_EQ(30.0f, testprobe::lastMailboxEffect().m_start.x) << row.name;
        EXPECT_FLOAT_EQ(40.0f, testprobe::lastMailboxEffect().m_start.y) << row.name;
        const gfx::Vec2 centre = cLayout::getScreenCenter();
        EXPECT_FLOAT_EQ(centre.x, navigation->GetStartPosMailReceiveEft().x) << "reset to the screen centre";
        EXPECT_FLOAT_EQ(centre.y, navigation->GetStartPosMailReceiveEft().y);
    }
    cMailBoxInfo empty;
    cCallTrace::clear();
    top->refresh(VantorDataMailBoxItem, &empty);
    EXPECT_TRUE(cCallTrace::calls().empty()) << "an empty mail counts as expired";
}

TEST_F(GNBTest, ATutorialRewardFliesItsCurrencyFromTheScreenCentre) {
    buildLobbyBars();
    ASSERT_NE(nullptr, bars()->GetTopUI());
    // The message goes to a separate lobby scene object, while the bars belong to the scene on
    // show, so the flight proves that the handler reaches them through the manager.
    gfx::RefPtr<cLobbyScene> handler = cLobbyScene::node();
    ASSERT_NE(nullptr, handler.get());
    auto receive = [&](const nettest::Bytes& body) {
        std::string message = nettest::Plain(25089, body);
        cCallTrace::clear();
        handler->OnReceive(&message[0], 25089, static_cast<int>(message.size()));
        std::vector<std::string> flights;
        // Handling the message may record other calls as well, so only the fly-in effects are
        // compared.
        for (const std::string& call : cCallTrace::calls())
            if (call.rfind("cMailboxReceiveEffect::", 0) == 0) flights.push_back(call);
        return flights;
    };
    // The reward kinds of this message have a numbering of their own: 0 is diamonds and 1 is gold,
    // the reverse of the effect's kinds, while 8 becomes the effect's kind 3.
    const struct {
        int kind;
        std::vector<std::string> calls;
    } rows[] = {
        {0, {"cMailboxReceiveEffect::show(0,1,1)"}},  // diamonds
        {1, {"cMailboxReceiveEffect::show(0,0,1)"}},  // gold
        {8, {"cMailboxReceiveEffect::show(0,3,1)"}},  // a menu item
        {2, {}},                                      // hearts fly nowhere
        {5, {}},
    };
    for (const auto& row : rows) {
        // The body is two 32-bit numbers, a zero followed by the reward kind. The short body below
        // stops after the first.
        EXPECT_EQ(row.calls, receive(nettest::Fields().i32(0).i32(row.kind).bytes())) << row.kind;
        if (row.calls.empty()) continue;
        const gfx::Vec2 centre = cLayout::getScreenCenter();
        EXPECT_FLOAT_EQ(centre.x, testprobe::lastMailboxEffect().m_start.x) << row.kind;
        EXPECT_FLOAT_EQ(centre.y, testprobe::lastMailboxEffect().m_start.y) << row.kind;
    }
    EXPECT_TRUE(receive(nettest::Fields().i32(0).bytes()).empty()) << "a short body changes nothing";
    lobby()->removeBaseUI();
    // The same body started a gold flight in the table above, so the missing bar is the only
    // reason for the empty result.
    EXPECT_TRUE(receive(nettest::Fields().i32(0).i32(1).bytes()).empty()) << "no top bar: nothing";
}

TEST_F(GNBTest, TheRoomButtonStateReachesOnlyTheCurrentScene) {
    buildLobbyBars();
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    // The value passes through as it is, and -1 has to arrive unchanged, too.
    top->setRoomButtonState(static_cast<emROOMBUTTONSTATE>(2));
    top->setRoomButtonState(static_cast<emROOMBUTTONSTATE>(-1));
    EXPECT_EQ((std::vector<int>{2, -1}), lobby()->roomButtonStates);
    EXPECT_TRUE(recording(SCENE_RANKBASE)->roomButtonStates.empty());
    // From here on there is no scene to tell. The list keeps its two entries, so the 5 was not
    // delivered to the scene shown before.
    manager->setCurScene(nullptr);
    top->setRoomButtonState(static_cast<emROOMBUTTONSTATE>(5));
    EXPECT_EQ(2u, lobby()->roomButtonStates.size()) << "no current scene: nothing";
}

TEST_F(GNBTest, AStyledTitleTakesItsEntrysSizeAlignmentsAndStroke) {
    fixture::FileStyle stroke;
    stroke.outline = gfx::Color4B(10, 20, 30, 255);
    stroke.outlineWidth = 2.0f;
    fixture::FileEntry styled;
    styled.key = "mg5263";
    styled.text = "Shop";
    styled.size = 28;
    styled.halign = 2;
    styled.valign = 6;
    // This is the position in the list of styles given to the file writer; the other entry names
    // no style and must come out without a stroke.
    styled.style = 0;
    fixture::FileEntry plain;
    plain.key = "mg5264";
    plain.text = "My items";
    plain.size = 18;
    ASSERT_TRUE(writeFile("Data/ADD_ALL_EX", fixture::CurrentFormat({{styled, plain}}, {stroke})));
    // The string table has to be loaded before the bars look up their titles, and reading it from
    // a file is what carries size, alignment and style along with the text.
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    showScene(SCENE_GACHA);
    recording(SCENE_GACHA)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->getInfoLayer());
    CCQ7Font* title = top->getInfoLayer()->getControlAsCCQ7Font("<text>SceneInfo");
    ASSERT_NE(nullptr, title);
    // The size from the layout is noted before a title is set, because the styled call further
    // down overwrites it on the same font object.
    const float authored = title->getFontSize();

    // Passing false sets the words only; the manager's call below, which leaves the argument out,
    // applies the entry's style as well.
    top->setTitle("mg5263", false);
    EXPECT_FLOAT_EQ(authored, title->getFontSize()) << "unstyled: the authored look stays";
    bars()->setTitle("mg5263");
    EXPECT_STREQ("Shop", title->getText().c_str());
    EXPECT_FLOAT_EQ(28.0f, title->getFontSize());
    EXPECT_EQ(2, title->getLayoutAlignment());
    EXPECT_EQ(6, title->getVertAlignment());
    EXPECT_TRUE(title->isOutlineEnabled());
    EXPECT_EQ(30, title->getOutlineColor().b);
    EXPECT_FLOAT_EQ(2.0f, title->getOutlineWidth());
    bars()->setTitle("mg5264");
    // The same font object is reused, so the second entry has to replace the size and also remove
    // the stroke that the first one left.
    EXPECT_FLOAT_EQ(18.0f, title->getFontSize());
    EXPECT_FALSE(title->isOutlineEnabled()) << "an entry without a stroke style has none";
}

TEST_F(GNBTest, TheClanEventBalloonShowsInTheLobbyWhileTheGoldenKeyGatheringRuns) {
    loadTexts({{"mg11279", "Keys!"}});
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    // The golden-key event (kind 143, sequence 9) in its gathering phase.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t now = global->getServerTime();
    auto* event = new cEventInfo();
    event->GetEventInfo().EVENT_SEQ = int64_t{9};
    event->GetEventInfo().KIND = int32_t{143};
    event->GetEventInfo().STATE = int32_t{1};
    event->GetEventInfo().START_DATETIME = now - 100;
    event->GetEventInfo().END_DATETIME = now + 100;
    // The event started 100 s ago and ends in 100 s, and this limit passed one second ago, so the
    // current time lies after the limit but still inside the event.
    event->GetEventInfo().GET_LIMIT_DATETIME = now - 1;
    global->getInventory()->AddEventInfo(event);
    const auto clanBalloons = [&] {
        int count = 0;
        for (gfx::Node* child : lobby()->getChildren()) {
            auto* balloon = dynamic_cast<cSimpleBalloon*>(child);
            // The condition is false or true and adds 0 or 1; a failed cast gives null and stops
            // the test before the tag is read.
            count += balloon && balloon->getTag() == cGNB_BottomUI::kClanEventBalloonGroup &&
                     !balloon->getIsClosingPopup();
        }
        return count;
    };
    buildLobbyBars();
    EXPECT_EQ(0, clanBalloons()) << "the gathering time alone is not enough";
    EXPECT_FALSE(shown(bars()->GetBottomUI(), "<_scene>new4"));
    // A member from before the event with keys and a reward left to take.
    global->GetMyPlayerInfo()->UI.userUID = 606;
    stFAMILY_MEMBER_INFO me;
    std::memset(&me, 0, sizeof me);
    me.userUID = 606;
    me.MemberStatus = 6;
    // The join time is in milliseconds while the server time is in seconds. The member joined 1000
    // s ago, 900 s before the event began.
    me.JoinDT = (now - 1000) * 1000;
    // This has to equal the sequence of the event added above, 9, and so does the progress record
    // further down, for the keys and rewards to belong to this event.
    me.GoldenKey_EventSeq = 9;
    me.GoldenKey = 2;
    clan->addMember(me);
    _EVENT_USER_INFO_CL progress;
    std::memset(&progress, 0, sizeof progress);
    const int64_t seq = 9;
    const int32_t rewards = 1;
    progress.EVENT_SEQ = seq;
    progress.MAX_REWARD_COUNT = rewards;
    global->getInventory()->AddEventUserInfo(&progress);
    // This precondition is checked before the bars, so a failure here points to the member or
    // event data and not to the balloon.
    ASSERT_EQ(3, clan->GetGoldenKeyEventState());
    // The bars are built again because the ones from before still reflect the state without a
    // member.
    buildLobbyBars();
    EXPECT_EQ(1, clanBalloons());
    EXPECT_TRUE(shown(bars()->GetBottomUI(), "<_scene>new4"));
    step(5.5f);
    EXPECT_EQ(0, clanBalloons()) << "it closes by itself after 5 s";
    // The event and the member are unchanged at this point, so only the scene differs from the
    // build that showed the balloon.
    showScene(SCENE_GACHA);
    recording(SCENE_GACHA)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    int elsewhere = 0;
    for (gfx::Node* child : recording(SCENE_GACHA)->getChildren()) elsewhere += child->getTag() == 13 ? 1 : 0;
    EXPECT_EQ(0, elsewhere) << "lobby only";
    // The inventory belongs to the shared global object and is not purged in TearDown, so the
    // event and its progress are taken out here.
    global->getInventory()->setEventInfo({});
    global->getInventory()->ClearEventUserInfo();
}

TEST_F(GNBTest, TheRoomsBackButtonTitleFollowsTheChosenSeed) {
    // The seed is chosen before the scene's bars are built, since the title is read while
    // building. Seed 1 leads to the text "Channel 1" loaded in SetUp.
    cSingleton<cRoom>::sharedClass()->setSelectSeedType(1);
    showScene(SCENE_ROOM);
    recording(SCENE_ROOM)->buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    cGNB_TopUI* top = bars()->GetTopUI();
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->getInfoLayer());
    EXPECT_EQ(0, top->getInfoLayer()->getTag()) << "the back-button layer";
    CCQ7Font* title = top->getInfoLayer()->getControlAsCCQ7Font("<text>SceneInfo");
    ASSERT_NE(nullptr, title);
    EXPECT_STREQ("Channel 1", title->getText().c_str());
    EXPECT_TRUE(title->isVisible());
    top->setTitle("", true);
    EXPECT_FALSE(title->isVisible()) << "an empty title hides the text";
    // The title sits on the info layer and not on the bar itself, so the lookup by name has to
    // search that layer too, and it finds the text although it is hidden.
    EXPECT_EQ(title, top->getControlByNameForJSON("<text>SceneInfo")) << "the info layer's controls are reachable";
}

}  // namespace
