// @file The game-end banner: emblem and text by finish type, the rule layer shown at its track's start, and the
// close that ends the controller's wait (the pending game-over telegram now, or the story effect skip).
#include "ingame/scene/CGameEndPopup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "EndBannerFiles.h"
#include "data/GlobalDataManager.h"
#include "data/cInventory.h"
#include "host/engine/Scene.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "ui/cNavigationSystem.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/StoryPacketRecords.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"
#include "support/ScopeExit.h"

using namespace ingame_test;

namespace {

/// Counts the telegrams it receives.
class WaitReceiver : public CMessengerObject {
public:
    // Stores the ids in order of arrival, so a test can check the sequence as well as the number
    // of deliveries.
    int OnMessage(defaulTel*, int messageId, CMessengerObject*) override {
        received.push_back(messageId);
        return 1;
    }
    std::vector<int> received;
};

// Supplies what a banner reads when it is built: sprite files, a string table, option values and
// room data. The table and the option data are fixture members published through global pointers,
// so TearDown must put the old pointers back before the fixture is destroyed.
class GameEndPopupTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // Has to come before table.load below, which reads the ADD_ALL_EX file written here.
        writeFiles();
        fontName = CCQ7UILayer::s_defaultFontName;
        strings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        ASSERT_TRUE(table.load("ADD_ALL_EX"));
        gStrTable = &table;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        savedData = global->getInventory()->getGlobalDataManager();
        // The boss-kill test relies on id 201: (201 - 199) * 150 = 300, which the banner shows
        // divided by 100 as 3.
        for (int id = 200; id <= 203; ++id) data.SetOptionData(0, id, (id - 199) * 150);  // 150, 300, 450, 600
        global->getInventory()->setGlobalDataManager(&data);
        ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        room->RoomNum = 300;
        // Fixed room values keep the banner independent of what an earlier test left in the shared
        // room. The finish-type test changes mapKind for each case.
        room->nUniqueKey = 1;
        room->seedType = 0;
        room->mapKind = 0;
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
    }
    void TearDown() override {
        storytest::SetStoryMode(false);
        cSingleton<cGlobal>::sharedClass()->getInventory()->setGlobalDataManager(savedData);
        CCQ7UILayer::s_defaultFontName = fontName;
        gStrTable = strings;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }
    /// The banner files, the guidance file, the string table ("ad_s3042" counts a value) and the font file.
    void writeFiles() {
        ASSERT_TRUE(WriteEndBannerFiles(dir.path()));
        Q7SprWriter guidance;
        guidance.sheet(32, 16);
        // Both guidance banners get the same two tracks and no "<_layer>rule", which is how the
        // boss-kill test tells them from the ordinary banner.
        for (const char* name : {"Graduate_Win", "Graduate_Lose"}) {
            auto& m = guidance.multiScene(name, 2000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<layer>clipbox", 4).setScript("", 0, 100, 100, 0);
            m.track("<_text>txt", 4).setScript("k_info", 0, 200, 300, 150);
        }
        guidance.multiScene("Graduate_Win_ClipBox", 1000).bound(0, {0, 0}, {50, 50});
        ASSERT_TRUE(guidance.write(dir.path() + "/spr/SituationGuidance.q7spr"));
        fixture::FileEntry entry;
        // This is the table's only entry. The other texts the tests expect, such as "mg4792", are
        // bare keys, because a key without an entry is shown as itself.
        entry.key = "ad_s3042";
        entry.text = "kill ##VALUE##";
        const std::string bytes = fixture::CurrentFormat({{entry}});
        FILE* file = std::fopen((dir.path() + "/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // Comparing the written count makes a short write fail here instead of showing up later as
        // a table that won't load.
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }
    static std::string text(CGameEndPopup* popup, const char* control) { return EndBannerText(popup, control); }
    static std::string emblem(CGameEndPopup* popup) { return EndBannerEmblem(popup); }
    // Steps the engine by 0.01 seconds a frame, which drives actions and sprite tracks. The
    // telegram delays in these tests are passed with advance() instead.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) gfx::test::stepFrame(0.01f);
    }

    testsupport::ScopedTempDir dir;
    cStringTable table;
    std::string fontName;
    cStringTable* strings = nullptr;
    GlobalDataManager data;
    GlobalDataManager* savedData = nullptr;
};

}  // namespace

TEST_F(GameEndPopupTest, EmblemAndTextByFinishType) {
    struct Case {
        int type;
        bool win;
        int mapKind;
        const char* emblem;
        const char* text;
    };
    // Types 2 and 4 share the line emblem, and 3 and 5 the magic one. Types 6 and 7 use one text
    // for both win and loss. Map kind 8 changes only the text of type 0, not its emblem, and a
    // lost type 12 looks the same as a lost type 0.
    const Case cases[] = {
        {1, true, 0, "GameEffectEnd_Triple", "mg4792"},
        {1, false, 0, "GameEffectEnd_Triple", "mg4795"},
        {2, true, 0, "GameEffectEnd_Line", "mg4791"},
        {4, false, 0, "GameEffectEnd_Line", "mg4794"},
        {3, true, 0, "GameEffectEnd_Magic", "mg4793"},
        {5, false, 0, "GameEffectEnd_Magic", "mg4796"},
        {6, true, 0, "GameEffectEnd_time", "mg4799"},
        {6, false, 0, "GameEffectEnd_time", "mg4799"},
        {7, true, 0, "GameEffectEnd_turn", "mg4800"},
        {7, false, 0, "GameEffectEnd_turn", "mg4800"},
        {0, true, 0, "GameEffectEnd_WinByBankruptcy", "mg4797"},
        {0, false, 0, "GameEffectEnd_Bankruptcy", "mg4798"},
        {0, true, 8, "GameEffectEnd_WinByBankruptcy", "mg12061"},
        {0, false, 8, "GameEffectEnd_Bankruptcy", "mg4795"},
        {12, false, 0, "GameEffectEnd_Bankruptcy", "mg4798"},
    };
    for (const Case& c : cases) {
        // Set before the popup is requested, since the emblem and text are checked right after
        // creation with no frame in between.
        cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = c.mapKind;
        gfx::RefPtr<CGameEndPopup> popup(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(c.type), c.win));
        ASSERT_TRUE(popup) << c.type;
        EXPECT_EQ(CGameEndPopup::kWaitTelegramId, popup->getWaitTelegramId());
        EXPECT_EQ(c.emblem, emblem(popup.get())) << c.type << " win " << c.win;
        EXPECT_EQ(c.text, text(popup.get(), "<text>Tourism")) << c.type << " win " << c.win;
        gfx::Node* rule = popup->getControl("<_layer>rule");
        ASSERT_NE(nullptr, rule);
        // Fatal, because front() on an empty child list is undefined.
        ASSERT_EQ(1u, rule->getChildren().size());
        EXPECT_FLOAT_EQ(0.5f, rule->getChildren().front()->getScale()) << "fits the 100 x 100 layer";
    }
}

TEST_F(GameEndPopupTest, TheRuleAndTextAppearAtTheRuleTracksStart) {
    // The banner must be in the running scene here, as its tracks advance only with the frames
    // stepped below. The other checks of its content work on a banner that was never added.
    gfx::Director::getInstance()->getRunningScene()->addChild(
        CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(1), true), 0x200005, 0x200005);
    auto* popup = dynamic_cast<CGameEndPopup*>(gfx::Director::getInstance()->getRunningScene()->getChildByTag(0x200005));
    ASSERT_NE(nullptr, popup);
    gfx::Node* rule = popup->getControl("<_layer>rule");
    gfx::Node* line = popup->getControl("<text>Tourism");
    EXPECT_FALSE(rule->isVisible());
    EXPECT_FALSE(line->isVisible());
    // 55 frames come to about 0.55 seconds and the next 10 bring it to about 0.65, so the rule
    // track has to start between those two points.
    frames(55);
    EXPECT_FALSE(rule->isVisible());
    frames(10);
    EXPECT_TRUE(rule->isVisible());
    EXPECT_TRUE(line->isVisible());
}

TEST_F(GameEndPopupTest, BossKillsUseTheGuidanceBannerWithTheOptionValue) {
    gfx::RefPtr<CGameEndPopup> win(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(9), true));
    ASSERT_TRUE(win);
    // The value 300 of option 201 becomes 3 and replaces ##VALUE## in "kill ##VALUE##".
    EXPECT_EQ("kill 3", text(win.get(), "<_text>txt")) << "option 201 / 100";
    EXPECT_TRUE(win->getControl("<_text>txt")->isVisible()) << "shown at once";
    for (CGameEndPopup* banner : {win.get()}) {
        gfx::Node* clip = banner->getControl("<layer>clipbox");
        // Guards the back() call below, which needs at least one child.
        ASSERT_FALSE(clip->getChildren().empty());
        auto* effect = dynamic_cast<CCQ7SpriteACT*>(clip->getChildren().back());
        ASSERT_NE(nullptr, effect) << "the clip-box effect";
        EXPECT_TRUE(effect->aniIsPlaying());
    }
    EXPECT_EQ(nullptr, win->getControl("<_layer>rule"));
    // The losing banner's key has no table entry, so it comes out unchanged. Its clip-box effect
    // is not checked, as the fixture writes only Graduate_Win_ClipBox.
    gfx::RefPtr<CGameEndPopup> lose(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(11), false));
    ASSERT_TRUE(lose);
    EXPECT_EQ("mg13038", text(lose.get(), "<_text>txt"));
}

TEST_F(GameEndPopupTest, WithoutTheFileThereIsNoBanner) {
    // The files stay on disk, but without the search path they can't be found. The factory must
    // then return null rather than a banner without its graphics.
    Q7FileUtils::ClearSearchPath();
    EXPECT_EQ(nullptr, CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(1), true));
}

TEST_F(GameEndPopupTest, ClosingDeliversThePendingGameOverOnceAndASecondTouchDoesNothing) {
    WaitReceiver receiver;
    // Stands in for the controller's wait: telegram 309 is due after 4000, so any earlier arrival
    // must come from the banner being closed.
    queue->sendMessage1(new defaulTel(), 4000, nullptr, &receiver, 309);
    gfx::RefPtr<CGameEndPopup> popup(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(2), true));
    ASSERT_TRUE(popup);
    gfx::Director::getInstance()->getRunningScene()->addChild(popup.get(), 0x200005, 0x200005);
    popup->SetClosePopupProcess();
    popup->SetClosePopupProcess();  // while the close action runs: nothing more
    EXPECT_TRUE(receiver.received.empty());
    // SetClosePopupProcess only starts an action, so the telegram goes out once frames run. No
    // queue time has passed at this point.
    frames(2);
    EXPECT_EQ(std::vector<int>({309}), receiver.received);
    EXPECT_NE(nullptr, popup->getParent()) << "the game-over call takes the banner away";
    // Goes past the original due time of 4000. Had the close delivered a copy and left the queued
    // telegram in place, a second 309 would arrive here.
    advance(5000);
    EXPECT_EQ(std::vector<int>({309}), receiver.received) << "delivered once";

    // Nothing pending: the close takes the banner's UI away itself.
    EXPECT_TRUE(popup->onPadKeyState(1004, true, 0.0f));
    frames(2);
    EXPECT_EQ(nullptr, popup->getParent());
}

// A banner carrying the story result (314) delivers that one, and leaves a pending game-over call alone.
TEST_F(GameEndPopupTest, ClosingDeliversOnlyTheTelegramTheBannerCarries) {
    WaitReceiver receiver;
    queue->sendMessage1(new defaulTel(), 4000, nullptr, &receiver, 309);
    queue->sendMessage1(new defaulTel(), 4000, nullptr, &receiver, 314);
    gfx::RefPtr<CGameEndPopup> popup(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(1), true));
    ASSERT_TRUE(popup);
    // Replaces the default kWaitTelegramId, so the close looks for 314 instead of the game-over
    // telegram.
    popup->setWaitTelegramId(314);
    // CloseUI acts at once, so no frames are needed before the check, unlike with
    // SetClosePopupProcess.
    popup->CloseUI();
    EXPECT_EQ(std::vector<int>({314}), receiver.received);
    // Passes the 4000 delay of the 309 telegram, which must still arrive at its own time and
    // therefore second.
    advance(4100);
    EXPECT_EQ(std::vector<int>({314, 309}), receiver.received) << "the game-over call keeps its time";
}

TEST_F(GameEndPopupTest, InStoryModeTheCloseSendsTheEffectSkip) {
    // Story mode changes what closing does: instead of pulling the pending telegram forward, the
    // banner sends message 30023 and sets the forced turn state.
    storytest::SetStoryMode(true);
    WaitReceiver receiver;
    queue->sendMessage1(new defaulTel(), 4000, nullptr, &receiver, 309);
    gfx::RefPtr<CGameEndPopup> popup(CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(1), true));
    ASSERT_TRUE(popup);
    popup->CloseUI();
    EXPECT_TRUE(cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getForcedTurnState());
    ASSERT_EQ(std::vector<int>({30023}), sentIds());
    // Only the start of the body is compared: four bytes for the int and one for each of the two
    // flags make the 6 taken by substr.
    EXPECT_EQ(Fields().i32(0).u8(1).u8(1).str(), sentBody(0).substr(0, 6));
    EXPECT_TRUE(receiver.received.empty()) << "the story result ends the wait";
}

// Follows a story game from the server's packets to the closed banner, through
// CSceneGame::OnReceive rather than by building the banner directly. It therefore covers the
// packet's delay, the game-end flag and the skip message in one run.
TEST_F(GameEndPopupTest, AStoryGameRoutedThroughTheGameSceneEndsOnTheBannerAndItsCloseSkipsTheEffect) {
    storytest::SetStoryMode(true);
    seat(0, 2, 9001);
    seat(1, 0, 9002);
    installBoard(4, {0, 1, -1, -1});
    cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_INGAME);
    gfx::RefPtr<CSceneGame> scene(CSceneGame::node());
    // Runs on every exit, including a failed ASSERT that returns early. It is declared after scene
    // and so is destroyed first, while that reference is still valid. The scene leaves its parent
    // before the managers it may use are purged.
    const testsupport::ScopeExit cleanUp([&scene] {
        if (scene) scene->removeFromParentAndCleanup(true);
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cPreLoadManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
    });
    ASSERT_TRUE(scene);
    gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
    ASSERT_NE(nullptr, scene->createMapProcess(0));
    // Copies the record's raw bytes into a message and hands it to the scene as if it had been
    // received. OnReceive gets a pointer into the local string, which lives until the call
    // returns.
    auto deliver = [&scene](int id, const auto& record) {
        nettest::Bytes body(sizeof(record));
        std::memcpy(body.data(), &record, sizeof(record));
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    };
    // The story server's start effect, then the stage won by the turn limit one second later.
    deliver(30000, stSSC_STORYMODE_STARTEFFECT{0});
    // The braces zero every field, so whatever is not set below reaches the scene as 0.
    stSSC_STORYMODE_GAMEEND end{};
    // The same number as the turn-limit finish type in the table of emblems and texts above.
    end.iResult = 7;
    end.iDelaySec = 1;
    end.bWin = 1;
    deliver(30002, end);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x200005)) << "the banner waits for the packet's delay";
    // Covers the packet's delay of 1 second. The banner is looked for only after the further 1600,
    // when the end sequence has had time to bring it up.
    advance(1000);
    advance(1600);
    auto* banner = dynamic_cast<CGameEndPopup*>(scene->getChildByTag(0x200005));
    ASSERT_NE(nullptr, banner) << "the won stage ends on the banner";
    EXPECT_TRUE(board->getGameEnd());
    // Showing the banner must send nothing. The skip request belongs to the close, so it may
    // appear only after the key press and the frames below.
    EXPECT_TRUE(sentIds().empty());
    EXPECT_TRUE(banner->onPadKeyState(1004, true, 0.0f));
    frames(2);
    ASSERT_EQ(std::vector<int>({30023}), sentIds()) << "closing it asks the story server to skip the effect";
    EXPECT_TRUE(cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getForcedTurnState());
}
