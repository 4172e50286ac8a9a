// @file Tests of the reconnect: a dropped game connection ends in a reconnect that keeps the account,
// rebuilds the rest, restores the search paths and connects to the master server again.
#include "net/cReConnectScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "NetTestFixture.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cInventory.h"
#include "net/cReconnectIndicatorScene.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/cJSONObject.h"

namespace {

using net_test::NetFixture;

// signIn fills the account, and dropAndCloseTheBox brings the reconnect about by closing the
// disconnect box after the server side hangs up.
class cReConnectSceneTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // The box layouts stay readable when the reconnect resets the search paths to start-up's.
        savedResources = Q7FileUtils::GetResourcePath();
        Q7FileUtils::SetResourcePath(spriteDir.c_str());
    }
    void TearDown() override {
        Q7FileUtils::SetResourcePath(savedResources.c_str());
        // A test may have filled both singletons (root path, language, server address), which
        // would leak into the next one; the base fixture is torn down last, in reverse order of
        // SetUp.
        cSingleton<CLocalizeManager>::purgeSharedClass();
        cSingleton<cZoneManager>::purgeSharedClass();
        NetFixture::TearDown();
    }
    /// The global state with an account and a few values a reconnect rebuilds.
    static void signIn(cGlobal* g) {
        // The values up to the blocked flag are expected to survive a reconnect. The last two
        // differ from what the rebuild leaves (true and 0), so a rebuilt value can be told from
        // one left alone.
        g->setloginUUID("uuid-77");
        g->setAccessToken("token-77");
        g->setCountry("KR");
        g->setNickName("Mira");
        g->setFacebookID("fb-1");
        g->setPicture("https://127.0.0.1/p.png");
        g->setGetWorldParam("w=3");
        g->setMessageBlocked(1);
        g->setIsCreateCharacter(false);
        g->setRemainCount(9);
    }
    /// Drops the game connection and closes the disconnect box it brings.
    void dropAndCloseTheBox(loopback::Server& game) {
        game.closePeer();
        // The client notices the closed peer only while frames run, and the box comes later still.
        // A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_TRUE(framesUntil([&] { return disconnectBox() != nullptr; }));
        EXPECT_EQ(0, net->getLastDisconnectBox().type);
        auto* box = dynamic_cast<CCQ7ResizablePopupEx*>(disconnectBox());
        ASSERT_NE(nullptr, box);
        // The reconnect follows from closing the popup, but on a later frame, so callers must run
        // frames to see it.
        box->destroyUI();
    }
    bool indicatorShown() { return lobby()->getChildByTag(cSceneManager::kTagReconnectIndicator) != nullptr; }

    std::string savedResources;  ///< the resource folder before the test
};

TEST_F(cReConnectSceneTest, ADroppedConnectionReconnectsKeepingTheAccountAndRebuildingTheRest) {
    // Start-up's search paths: the contents folder of the localisation manager.
    testsupport::ScopedTempDir root("reconnect_root");
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    localize->SetWritableRootPath(root.path());
    cJSONObject languages;
    ASSERT_TRUE(languages.parse("{\"SupportLanguage\":[\"ko\"],\"DefaultLanguage\":\"ko\"}"));
    localize->setLanguage(languages);
    // The contents folder is asked for only after root path and language are set. The assertion
    // stops the test if it is still empty, since the file below would then land in the working
    // directory.
    ASSERT_FALSE(localize->GetContentsPackPath().empty());
    std::error_code error;
    std::filesystem::create_directories(localize->GetContentsPackPath(), error);
    ASSERT_TRUE(Q7SprWriter::writeText(localize->GetContentsPackPath() + "patched.txt", "new"));
    testsupport::ScopedTempDir other("reconnect_other");
    ASSERT_TRUE(Q7SprWriter::writeText(other.path() + "/stray.txt", "x"));
    // This path is not one of start-up's, so the reconnect has to drop it; the file in it is the
    // probe for that.
    Q7FileUtils::addSearchPath((other.path() + "/").c_str(), 2, 3);

    loopback::Server game;
    loopback::Server master;
    // The reconnect takes its target from the zone manager, so the loopback master's address goes
    // there; the game server listens on its own port, and the two connections can't be confused.
    cZoneManager::sharedClass()->setReviewServer("127.0.0.1", master.port());
    cGlobal* global = cGlobal::sharedClass();
    signIn(global);
    net->startPacketProcess();
    net->connectToGameServer("127.0.0.1", game.port());
    // Both ends are needed: the server has to accept the peer and the client has to see its socket
    // connected before a drop means anything.
    ASSERT_TRUE(framesUntil([&] { return game.acceptPeer() && net->checkServerScoket(); }));

    dropAndCloseTheBox(game);
    ASSERT_TRUE(framesUntil([&] { return master.acceptPeer() && net->checkMasterScoket(); }))
        << "connected to the master server of the server state";
    EXPECT_TRUE(indicatorShown()) << "the reconnect runs under the indicator";
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID()) << "the shown scene stays";
    EXPECT_EQ(SCENE_LOBBY, global->getRestoreSceneID()) << "the scene to return to survives the rebuild";

    EXPECT_EQ("uuid-77", global->getloginUUID());
    EXPECT_EQ("token-77", global->getAccessToken());
    EXPECT_EQ("KR", global->getCountry());
    EXPECT_EQ("Mira", global->getNickName());
    EXPECT_EQ("fb-1", global->getFacebookID());
    EXPECT_EQ("https://127.0.0.1/p.png", global->getPicture());
    EXPECT_EQ("w=3", global->getGetWorldParam());
    EXPECT_EQ(1, global->getMessageBlocked());
    EXPECT_TRUE(global->getIsCreateCharacter()) << "rebuilt";
    EXPECT_EQ(0, global->getRemainCount()) << "rebuilt";

    // A search that fails gives the bare name back, so a result other than the name means the file
    // was found; for the stray file the bare name is the wanted result.
    EXPECT_NE("patched.txt", Q7FileUtils::FindFileBySearchPath("patched.txt", false)) << "contents found again";
    EXPECT_EQ("stray.txt", Q7FileUtils::FindFileBySearchPath("stray.txt", false)) << "only start-up's paths";
}

TEST_F(cReConnectSceneTest, WithoutAServerStateTheBoxCarriesCode11) {
    cReConnectScene* scene = dynamic_cast<cReConnectScene*>(manager->GetSceneBase(SCENE_RECONNECT));
    ASSERT_NE(nullptr, scene);
    // No server address was given to the zone manager in this test, so the reconnect ends in the
    // disconnect box instead of a connection.
    scene->StartReConnect();
    settleBox();
    ASSERT_NE(nullptr, disconnectBox());
    EXPECT_EQ(0, net->getLastDisconnectBox().type);
    const std::string& tail = net->getLastDisconnectBox().tailText;
    // The expected ending is 8 characters long, a line break and seven visible ones, hence the
    // substring length.
    EXPECT_EQ("\n(EC.11)", tail.substr(tail.size() - 8));
}

TEST_F(cReConnectSceneTest, AReconnectEmptiesTheInventoryButTheCardsAndReloadsTheTables) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    ASSERT_NE(nullptr, inventory);
    stTARNEL_ITEM item;
    // The records are plain structs with fields the test does not set; clearing them first keeps
    // stray stack bytes out of the inventory.
    std::memset(&item, 0, sizeof(item));
    item.OwnedItemUID = 5;
    item.ItemInfoUID = 60001;
    ASSERT_NE(nullptr, inventory->AddItem(&item));
    _EVENT_INFO_CL event;
    std::memset(&event, 0, sizeof(event));
    const int64_t eventSeq = 3;
    event.EVENT_SEQ = eventSeq;
    inventory->AddEventInfo(&event);
    TERM_EVENT_INFO term;
    std::memset(&term, 0, sizeof(term));
    term.eventSeq = 4;
    term.eventKind = 115;
    inventory->AddTermEventInfo(&term);
    _EVENT_USER_INFO_CL progress;
    std::memset(&progress, 0, sizeof(progress));
    // The progress record carries the same sequence number as the event above, so both are looked
    // up under 3 below; the term event uses 4 to keep its lookup separate.
    progress.EVENT_SEQ = eventSeq;
    ASSERT_NE(nullptr, inventory->AddEventUserInfo(&progress));
    const OWNED_SKILL_INFO skill{21, 300, 2, 1};
    ASSERT_NE(nullptr, inventory->AddSkillItem(&skill));
    const CUBE_INFO cube{31, 0, 0, 900, 1, 0};
    ASSERT_NE(nullptr, inventory->AddCubeItem(&cube));
    stCARD_ITEM card{11, 20005, 1, 1};
    ASSERT_NE(nullptr, inventory->AddCardItem(&card));
    // These lookups must succeed before the reconnect, otherwise the null results after it would
    // prove nothing.
    ASSERT_NE(nullptr, inventory->GetEventInfo(3));
    ASSERT_NE(nullptr, inventory->GetTermEventInfo(4));

    cReConnectScene* scene = dynamic_cast<cReConnectScene*>(manager->GetSceneBase(SCENE_RECONNECT));
    ASSERT_NE(nullptr, scene);
    scene->StartReConnect();
    settleBox();

    EXPECT_EQ(0, inventory->GetItemCount());
    EXPECT_EQ(nullptr, inventory->GetEventInfo(3));
    EXPECT_EQ(nullptr, inventory->GetTermEventInfo(4));
    EXPECT_EQ(nullptr, inventory->GetEventUserInfo(3));
    EXPECT_EQ(nullptr, inventory->GetSkillItem(21));
    EXPECT_EQ(nullptr, inventory->GetCubeItem(31));
    EXPECT_EQ(1, inventory->GetCardItemCount()) << "owned cards stay";
    EXPECT_NE(nullptr, inventory->GetTarnelItemManager()) << "the tables were loaded again";
}

TEST_F(cReConnectSceneTest, StartingTheSceneShowsTheWaitingTextAndReconnectsAfterAMoment) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("spin", 500).cell(0, 0, 20, 20, -1, 0);
    auto& ui = w.multiScene("ReConnect", 1000);
    ui.bound(0, {0, 0}, {400, 200});
    ui.track("<text>Desc", 4).setScript("<text>", 10, 190, 390, 150);
    ui.track("<layer>Ani", 4).setScript("", 150, 120, 250, 20);
    w.multiScene("ReConnectAni", 1000).bound(0, {0, 0}, {40, 40});
    w.multiScene("LowNetwork_Ani", 1000).bound(0, {0, 0}, {200, 80});
    ASSERT_TRUE(w.write(spriteDir + "spr/ReConnect.q7spr"));
    cReConnectScene* scene = cReConnectScene::node();
    ASSERT_NE(nullptr, scene);
    lobby()->addChild(scene);  // running, so that its delayed start ticks
    scene->StartScene();
    ASSERT_NE(nullptr, scene->getUILayer());
    gfx::Node* slot = scene->getUILayer()->getControlAsCCNode("<layer>Ani");
    ASSERT_NE(nullptr, slot);
    EXPECT_NE(nullptr, slot->getChildByTag(cReConnectScene::kAniTag));
    // The count is taken after the start, so a box from the reconnect shows as exactly one more.
    const int boxes = net->getDisconnectBoxCount();
    // Ten frames of 0.02 s make 0.2 s, short of the delay; the next ten bring it to 0.4 s, past
    // it.
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(boxes, net->getDisconnectBoxCount()) << "not before 0.3 s";
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(boxes + 1, net->getDisconnectBoxCount()) << "reconnected: no server state, so the code-11 box";
    scene->EndScene();
    EXPECT_EQ(nullptr, scene->getUILayer());
    // EndScene drops the UI layer but the scene is still a child of the lobby, so the test takes
    // it out itself.
    scene->removeFromParentAndCleanup(true);
}

TEST_F(NetFixture, TheIndicatorsRestartCheckAsksForTheRestartBox) {
    manager->SetShowReconnectIndicator();
    auto* indicator = dynamic_cast<cReconnectIndicatorScene*>(lobby()->getChildByTag(35));
    ASSERT_NE(nullptr, indicator);
    indicator->CheckRestart();
    settleBox();
    EXPECT_EQ(1, net->getLastDisconnectBox().type);
    // Type 1 is the restart box: closing it must not start a reconnect, unlike types 0 and 2.
    EXPECT_FALSE(net->getLastDisconnectBox().reconnectOnClose);
}

}  // namespace
