// @file The in-game popup factory: the attach table by popup type, notices by their row's placement, the approach
// countdown, the creation order and the notice's board background.
#include "ingame/scene/CUIPopUp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "data/ClientGuideRecords.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cPlayer.h"
#include "data/cDataFileManager.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/CSceneGame.h"
#include "story/STORYMODE.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;

namespace {

/// Log of the steps the factory ran, in order.
std::vector<std::string>& steps() {
    // The function-local static gives the probe classes and the tests one shared log. SetUp and
    // TearDown both clear it, so a test starts with an empty list and can compare the whole
    // sequence.
    static std::vector<std::string> log;
    return log;
}

/// A popup of any type; its init step can fail.
class ProbePopup : public CUIPopUp {
public:
    // Both getters return what initPopup stored. Until that step runs they give the defaults, type
    // 0 and a timer in use.
    int GetType() const override { return m_type; }
    bool IsUseApprochTimer() const override { return m_timer; }
    bool PreInit(int seat) override {
        steps().push_back("PreInit");
        return CUIPopUp::PreInit(seat);
    }
    // Virtual so that TextPopup and CityPopup further down can open other files. The factory hands
    // over its arguments after the seat unchanged. With ok false the && stops before CreatePopup,
    // so the step fails without building any popup content.
    virtual bool initPopup(int type, bool timer, bool ok) {
        steps().push_back("initPopup");
        m_type = type;
        m_timer = timer;
        return ok && CreatePopup("spr/probe.q7spr", "probe", false);
    }
    bool PostInit() override {
        steps().push_back("PostInit");
        return CUIPopUp::PostInit();
    }
    // Logging the destruction lets a test see that a popup whose step failed was destroyed and not
    // just left out of the scene.
    ~ProbePopup() override { steps().push_back("deleted"); }

protected:
    // The constructor is protected and the factory template is a friend, so a probe is built
    // through nodeFromUIPopup and goes through its steps. The local classes derived from it get an
    // implicit public constructor and need no friend line of their own.
    ProbePopup() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    int m_type = 0;
    bool m_timer = true;
};

/// The board that also records the background it is asked to make.
class BackgroundBoard : public RecordingBoard {
public:
    // Returned autoreleased, so the caller has to hold a reference or add the board to a parent
    // before the pool is drained.
    static BackgroundBoard* make() {
        auto* board = new BackgroundBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // The messenger argument is left out of the record, as a pointer has no stable text to
    // compare. The other three give a line such as "BOARD_BACKGROUND_CREATE(0,bg_board,0)".
    void BOARD_BACKGROUND_CREATE(int a0, CMessengerObject*, const char* name, int a3) override {
        rec("BOARD_BACKGROUND_CREATE", a0, std::string(name), a3);
    }
};

// Gives each test a running scene with the game scene and a recording board inside it, plus sprite
// and data files in a temporary directory. The tests move time by stepping frames by hand, so a
// delay is checked by counting frames of 0.01 s.
class PopupFactoryTest : public IngameFixture {
protected:
    // The order matters: the directories and the search path come before the files are used, and
    // the notice table is loaded after writeFiles has written it. The game scene is registered
    // with CInGameData before any popup is made, because without it the factory attaches nothing.
    void SetUp() override {
        IngameFixture::SetUp();
        steps().clear();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        // With the temporary directory as a search root, relative names such as "spr/probe.q7spr"
        // and "Data/IngameNotice.dat" lead to the files written here.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        ASSERT_TRUE(gDataFileMan->LoadInGameNoticeData("Data/IngameNotice.dat"));
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        installBoard(4, {0, 1, -1, -1});
        // Comes after installBoard so that the fixture's board and the global pointer both end on
        // the board that records backgrounds. It is added to the scene because popups of the board
        // group are attached below it.
        board = BackgroundBoard::make();
        g_pObjBoard = board.get();
        scene->addChild(board.get());
    }
    // Story mode is switched off here because some tests leave it on. The singleton's scene
    // pointer is cleared before the scene reference is dropped, so it does not keep pointing at a
    // scene that may be gone.
    void TearDown() override {
        storytest::SetStoryMode(false);
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        Q7FileUtils::ClearSearchPath();
        scene.reset();
        IngameFixture::TearDown();
        steps().clear();
    }
    /// "probe" with a countdown holder; notices 1 (plain), 2 (timed, 3 s), 3 (pivot with 5 s, board background).
    void writeFiles() {
        Q7SprWriter probe;
        probe.sheet(32, 16);
        auto& m = probe.multiScene("probe", 1000);
        m.bound(0, {0, 0}, {400, 300});
        // The track name becomes the control name: timerHolder finds this layer through
        // getControl, and the countdown animation is added below it as a child.
        m.track("<layer>dTimer", 4).setScript("", 300, 300, 400, 200);
        ASSERT_TRUE(probe.write(dir.path() + "/spr/probe.q7spr"));
        Q7SprWriter timer;
        timer.sheet(32, 16);
        // The 9000 ms length fixes the numbers of the countdown test: with 5 s left the animation
        // starts at 9 - 5 = 4 s, with 3 s left at 9 - 3 = 6 s.
        timer.multiScene("BgTimer", 9000).bound(0, {0, 0}, {50, 50});
        ASSERT_TRUE(timer.write(dir.path() + "/spr/Bg_Timer.q7spr"));
        Q7SprWriter notices;
        notices.sheet(32, 16);
        std::vector<_INGAME_NOTICE> rows;
        struct Row {
            int id, autoClose, pivot, touch;
            const char* background;
        };
        // Must stay the first scene added to this file, since the touch track below refers to it
        // by index 0.
        notices.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        // This variant of notice 4 has a "<scene>touch" control and the plain "notice_4" has none,
        // so asking for that control tells which of the two scenes a popup opened.
        auto& touchScene = notices.multiScene("notice_4_Touch", 1000);
        touchScene.bound(0, {0, 0}, {400, 100});
        touchScene.track("<scene>touch", 1).scene = 0;
        // The columns are id, closing time in seconds, board placement, touch flag and background,
        // where "-1" stands for no background. Row 4 serves the story touch test and row 15 the
        // boss notice test.
        for (const Row& r : {Row{1, 0, 0, 0, "-1"}, Row{2, 3, 0, 0, "-1"}, Row{3, 5, 1, 0, "bg_board"},
                             Row{4, 2, 0, 1, "-1"}, Row{15, 0, 0, 0, "-1"}}) {
            const std::string name = "notice_" + std::to_string(r.id);
            notices.multiScene(name, 1000).bound(0, {0, 0}, {400, 100});
            // Value initialisation zeroes the fields not set below, so the bytes written to the
            // file are defined for the whole record.
            _INGAME_NOTICE row{};
            row.iNoticeIndex = r.id;
            row.iAutoCloseTime = r.autoClose;
            row.iInBoardPopup = r.pivot;
            row.iStoryModeStop = r.touch;
            std::snprintf(row.strMultiSceneName, sizeof(row.strMultiSceneName), "%s", name.c_str());
            std::snprintf(row.strBgMultiSceneName, sizeof(row.strBgMultiSceneName), "%s", r.background);
            rows.push_back(row);
        }
        ASSERT_TRUE(notices.write(dir.path() + "/spr/pop_notice_base.q7spr"));
        FILE* file = std::fopen((dir.path() + "/Data/IngameNotice.dat").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // The table is the plain array of records with no header, so the file follows the memory
        // layout of _INGAME_NOTICE. A change of that struct changes the file along with it.
        ASSERT_EQ(rows.size(), std::fwrite(rows.data(), sizeof(_INGAME_NOTICE), rows.size(), file));
        std::fclose(file);
    }
    // Makes a probe for seat 0 whose init step succeeds. The result is a bare pointer, which
    // callers put in a RefPtr so that it can still be read after PopupClose.
    static ProbePopup* probe(int type, bool timer = true) {
        return INGAME::POPUP::nodeFromUIPopup<ProbePopup>(0, type, timer, true);
    }
    static gfx::Node* timerHolder(CUIPopUp* popup) { return popup->getPopupUI()->getControl("<layer>dTimer"); }

    testsupport::ScopedTempDir dir;
    gfx::RefPtr<CSceneGame> scene;
};

}  // namespace

TEST_F(PopupFactoryTest, EachTypeGoesToTheParentAndTagOfTheAttachTable) {
    struct Case {
        int type;
        bool onBoard;
        int tag;  // z-order and tag; 0: not attached
    };
    std::vector<Case> cases;
    // These types share one group bit with the type number added below it: type 12 gets 0x8000 |
    // 12 = 0x800C. The next list uses the same formula and differs just in the parent.
    for (int type : {0, 1, 2, 3, 4, 10, 12, 18, 19, 21, 22, 46}) cases.push_back({type, false, 0x8000 | type});
    for (int type : {13, 14, 17}) cases.push_back({type, true, 0x8000 | type});
    for (int type : {26, 27}) cases.push_back({type, false, 0x2000000 | type});
    // Here the tag is a fixed value that does not contain the type number. Types 30 and 45 are
    // still created, but the factory gives them no parent.
    cases.insert(cases.end(), {{20, false, 0x20000},
                               {23, false, 0x80000},
                               {28, false, 0x800000},
                               {29, false, 0x800001},
                               {43, false, 0x1001},
                               {44, false, 0x800002},
                               {30, false, 0},
                               {45, false, 0}});
    for (const Case& c : cases) {
        // The reference keeps the popup alive after PopupClose has taken it out of its parent,
        // which the checks at the end of the loop rely on.
        gfx::RefPtr<ProbePopup> popup(probe(c.type));
        ASSERT_TRUE(popup) << c.type;
        if (!c.tag) {
            EXPECT_EQ(nullptr, popup->getParent()) << c.type;
            continue;
        }
        // The cast gives both branches of the conditional a common type; a board pointer and a
        // scene pointer would not convert to each other.
        EXPECT_EQ(c.onBoard ? static_cast<gfx::Node*>(board.get()) : scene.get(), popup->getParent()) << c.type;
        EXPECT_EQ(c.tag, popup->getTag()) << c.type;
        EXPECT_EQ(c.tag, popup->getLocalZOrder()) << c.type;
        popup->PopupClose();
        EXPECT_EQ(nullptr, popup->getParent()) << c.type;
        EXPECT_EQ(nullptr, popup->getPopupUI()) << c.type;
    }
}

TEST_F(PopupFactoryTest, StepsRunInOrderAndAFailedStepDestroysThePopup) {
    gfx::RefPtr<ProbePopup> popup(probe(0));
    ASSERT_TRUE(popup);
    EXPECT_EQ(std::vector<std::string>({"PreInit", "initPopup", "PostInit"}), steps());
    EXPECT_EQ(0, popup->getSeat());
    EXPECT_EQ(CMessenger::currentTime(), popup->getCreationTime());
    // Closing and releasing come before the log is cleared, so that what the first popup logs on
    // its way out does not mix with the failing run below.
    popup->PopupClose();
    popup.reset();

    steps().clear();
    // The last argument makes initPopup return false. PostInit is then missing from the log, the
    // object is deleted and the caller gets null.
    EXPECT_EQ(nullptr, (INGAME::POPUP::nodeFromUIPopup<ProbePopup>(0, 0, true, false)));
    EXPECT_EQ(std::vector<std::string>({"PreInit", "initPopup", "deleted"}), steps());
    // The lookup takes the group and the type separately. Nothing may be left under 0x8000 for
    // type 0 after the failed run.
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x8000, 0));

    // Without the game scene the popup is made but not attached.
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
    gfx::RefPtr<ProbePopup> loose(probe(0));
    ASSERT_TRUE(loose);
    EXPECT_EQ(nullptr, loose->getParent());
}

TEST_F(PopupFactoryTest, NoticesGoByTheirRowsPlacement) {
    struct Case {
        int id;
        int placement;
        bool onBoard;
        int group;
    };
    // The placement follows from the row: notice 1 has neither time nor pivot and gets 1, notice 2
    // has a closing time and gets 3. Notice 3 has both a time of 5 s and the pivot flag and gets
    // 2, so the pivot decides before the time does.
    for (const Case& c : {Case{1, 1, false, 0x8000}, Case{2, 3, false, 0x10000}, Case{3, 2, true, 0x8000}}) {
        gfx::RefPtr<CUINoticeCenterPopup> notice(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, c.id));
        ASSERT_TRUE(notice) << c.id;
        EXPECT_EQ(16, notice->GetType());
        // Notices share type 16 and are told apart by the subtype, which is the row's id.
        EXPECT_EQ(c.id, notice->GetSubType());
        EXPECT_EQ(c.placement, notice->getPlacementKind()) << c.id;
        EXPECT_EQ(c.onBoard ? static_cast<gfx::Node*>(board.get()) : scene.get(), notice->getParent()) << c.id;
        // The type is added to the group as for other popups: timed notice 2 gets 0x10000 | 16 =
        // 0x10010.
        EXPECT_EQ(c.group | 16, notice->getTag()) << c.id;
        notice->PopupClose();
    }
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 99)) << "no row, no popup";
}

// Timed notices share one group and type, so a new one takes the place of the one still showing,
// even when both come from the same row.
TEST_F(PopupFactoryTest, ASecondTimedNoticeRemovesTheFirst) {
    gfx::RefPtr<CUINoticeCenterPopup> first(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 2));
    ASSERT_TRUE(first);
    gfx::RefPtr<CUINoticeCenterPopup> second(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 2));
    ASSERT_TRUE(second);
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(second.get(), scene->getChildWithZorderTag(0x10000, 16));
    // 290 frames of 0.01 s make 2.9 s, just short of the row's 3 s; the 20 frames after the check
    // bring it to 3.1 s. The margin on both sides keeps rounding of the summed steps from deciding
    // the result.
    for (int i = 0; i < 290; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(scene.get(), second->getParent());
    for (int i = 0; i < 20; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(nullptr, second->getParent()) << "closes itself after 3 s";
}

TEST_F(PopupFactoryTest, ANoticeWithABoardBackgroundMakesItAndRemovesItOnClosing) {
    gfx::RefPtr<CUINoticeCenterPopup> plain(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 1));
    ASSERT_TRUE(plain);
    // Closed before the log is read, so the one check covers both creation and removal.
    plain->PopupClose();
    EXPECT_TRUE(calls().empty()) << "a \"-1\" background is neither made nor removed";

    gfx::RefPtr<CUINoticeCenterPopup> notice(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 3));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->hasBoardBackground());
    EXPECT_EQ(std::vector<std::string>({"BOARD_BACKGROUND_CREATE(0,bg_board,0)"}), calls());
    // Drops the creation entry, so the comparison after closing sees the removal alone.
    calls().clear();
    notice->PopupClose();
    EXPECT_EQ(std::vector<std::string>({"BOARD_BACKGROUND_DELETE(0,16,false)"}), calls());
}

TEST_F(PopupFactoryTest, AStoryTouchNoticeOfTheLocalPlayerHoldsTheGameUntilTouched) {
    // Outside story mode: the plain scene, closing by its time, no touch claimed.
    gfx::RefPtr<CUINoticeCenterPopup> plain(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 4));
    ASSERT_TRUE(plain);
    EXPECT_EQ(nullptr, plain->getPopupUI()->getControl("<scene>touch"));
    // The touch and the event are null, so the answer has to come from the notice's own state.
    EXPECT_FALSE(plain->onTouchBegan(nullptr, nullptr));
    plain->PopupClose();

    storytest::SetStoryMode(true);
    // Seat 1 is not the local player here. Story mode alone is therefore not enough: the notice
    // must also belong to the local seat to get the touch scene.
    gfx::RefPtr<CUINoticeCenterPopup> other(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(1, 4));
    ASSERT_TRUE(other);
    EXPECT_EQ(nullptr, other->getPopupUI()->getControl("<scene>touch")) << "another seat's notice";
    other->PopupClose();

    gfx::RefPtr<CUINoticeCenterPopup> notice(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 4));
    ASSERT_TRUE(notice);
    auto* touch = dynamic_cast<CCQ7Sprite*>(notice->getPopupUI()->getControl("<scene>touch"));
    ASSERT_NE(nullptr, touch) << "the touch scene";
    EXPECT_TRUE(touch->aniIsPlaying());
    EXPECT_EQ(256, cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getGameStopFlag());
    // 300 frames make 3 s, past the 2 s in row 4, so a closing timer that was still running would
    // have removed the notice by now.
    for (int i = 0; i < 300; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(scene.get(), notice->getParent()) << "no time limit while it holds the game";
    cNet* net = cSingleton<cNet>::sharedClass();
    net->setServerConnected(true);
    // Recording is switched on after the wait, so the single message counted below comes from the
    // touch and the one frame after it.
    net->setRecordSentBytes(true);
    ASSERT_NE(nullptr, scene->createMapProcess(0));
    EXPECT_TRUE(notice->onTouchBegan(nullptr, nullptr));
    notice->onTouchEnded(nullptr, nullptr);
    gfx::test::stepFrame(0.01f);
    EXPECT_EQ(nullptr, notice->getParent());
    ASSERT_EQ(1u, net->getSentMessages().size()) << "the touch effect is done";
    EXPECT_EQ(30023, net->getSentMessages()[0].id);

    // Under automatic play it closes after its time and holds nothing.
    storytest::SetStoryMode(true);
    // Set before the notice is made, because the stop flag is checked right after creation and
    // must not have been raised.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 2;
    gfx::RefPtr<CUINoticeCenterPopup> automatic(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 4));
    ASSERT_TRUE(automatic);
    EXPECT_EQ(0, cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getGameStopFlag());
    // 2.05 s, just over the 2 s of row 4: here the row's time counts again although story mode is
    // on.
    for (int i = 0; i < 205; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(nullptr, automatic->getParent());
}

// The button goes off when two conditions meet: notice 15 and map kind 5. Each of the first two
// steps breaks one of them. The case that turns the button off comes last, as nothing in between
// would turn it on again.
TEST_F(PopupFactoryTest, BossNoticesTurnTheGaugeButtonOffOnTheBossBoard) {
    installBoss();
    cSingleton<cGlobal>::sharedClass();  // made first: making it later resets the room record
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = 3;
    gfx::RefPtr<CUINoticeCenterPopup> elsewhere(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 15));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(boss->isGaugeBtnEnabled());
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = 5;
    gfx::RefPtr<CUINoticeCenterPopup> plain(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 1));
    EXPECT_TRUE(boss->isGaugeBtnEnabled()) << "notice 1 is not a boss notice";
    gfx::RefPtr<CUINoticeCenterPopup> notice(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, 15));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(boss->isGaugeBtnEnabled());
}

TEST_F(PopupFactoryTest, TheCountdownStartsTheApproachTimeBeforeTheTurnEnds) {
    struct Case {
        int turnTime;
        bool story;
        bool useTimer;
        float startsAfter;  // -1: never
        float from;         // the timer animation's time when it starts
    };
    // The countdown covers the last 5 s of the turn. A turn of 20 s starts it after 20 - 5 = 15 s;
    // a turn of 3 s is already inside that span, so it starts at once and skips the part of the
    // animation that no longer fits.
    const Case cases[] = {
        {20, false, true, 15.0f, 4.0f},  // 5 s before the end
        {3, false, true, 0.0f, 6.0f},    // at once, leaving 3 s
        {0, false, true, -1.0f, 0.0f},   // no turn time, no countdown
        {20, true, true, -1.0f, 0.0f},   // never in story mode
        {20, false, false, -1.0f, 0.0f}, // never for a popup without one
    };
    for (const Case& c : cases) {
        storytest::SetStoryMode(c.story);
        // Turn time and story mode are in place before the popup is made, since the wait is
        // counted from its creation.
        scene->setTurnTime(c.turnTime);
        gfx::RefPtr<ProbePopup> popup(probe(0, c.useTimer));
        ASSERT_TRUE(popup);
        gfx::Node* holder = timerHolder(popup.get());
        ASSERT_NE(nullptr, holder);
        const float wait = c.startsAfter > 0.0f ? c.startsAfter : 0.0f;
        // For a start after 15 s this runs 1500 - 5 = 1495 frames, 0.05 s short of the start, and
        // the 10 frames below go 0.05 s past it. For the other cases the bound is -5 and the loop
        // does not run at all.
        for (int i = 0; i < static_cast<int>(wait * 100) - 5; ++i) gfx::test::stepFrame(0.01f);
        if (c.startsAfter > 0.0f) {
            EXPECT_TRUE(holder->getChildren().empty()) << c.turnTime;
        }
        for (int i = 0; i < 10; ++i) gfx::test::stepFrame(0.01f);
        const bool shown = c.startsAfter >= 0.0f;
        // In the cases without a countdown the holder must still be empty after the 10 frames;
        // otherwise it has exactly one child, the timer animation.
        ASSERT_EQ(shown ? 1u : 0u, holder->getChildren().size()) << c.turnTime << " story " << c.story;
        if (shown) {
            auto* timer = dynamic_cast<CCQ7SpriteACT*>(holder->getChildren().front());
            ASSERT_NE(nullptr, timer);
            // The tolerance covers the time the animation has already played: about 0.05 s in the
            // 20 s case and up to 0.1 s in the case that starts at once.
            EXPECT_NEAR(c.from, timer->aniGetCurrentTime(), 0.15f) << c.turnTime;
        }
        popup->PopupClose();
    }
}

TEST_F(PopupFactoryTest, AutoCloseAtOnceAndALaterCallReplacesTheTimer) {
    gfx::RefPtr<ProbePopup> now(probe(0));
    // A time of 0 closes within the call itself, with no frame stepped in between.
    now->SetAutoClose(0.0f);
    EXPECT_EQ(nullptr, now->getParent());
    gfx::RefPtr<ProbePopup> later(probe(1));
    later->SetAutoClose(4.0f);
    // The second call must replace the first timer. After 1.95 s the popup is still there and
    // after 2.05 s it is gone, while a remaining 4 s timer would have kept it open.
    later->SetAutoClose(2.0f);
    for (int i = 0; i < 195; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_NE(nullptr, later->getParent());
    for (int i = 0; i < 10; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(nullptr, later->getParent());
}

TEST_F(PopupFactoryTest, MapTextsAndTheRecommendationHintComeFromTheirRows) {
    // A font file for the text controls; without a string table a key stands for its text.
    FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("font", file);
    std::fclose(file);
    // Saves both globals when it is built, so it has to stand before the assignments below. Its
    // destructor also runs when an assertion leaves the test early, so later tests get the old
    // font and string table back.
    struct Restore {
        std::string font = CCQ7UILayer::s_defaultFontName;
        cStringTable* strings = gStrTable;
        ~Restore() {
            CCQ7UILayer::s_defaultFontName = font;
            gStrTable = strings;
        }
    } restore;
    CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
    gStrTable = nullptr;
    Q7SprWriter texts;
    texts.sheet(32, 16);
    auto& m = texts.multiScene("texts", 1000);
    m.bound(0, {0, 0}, {400, 300});
    for (const char* name : {"<text>a", "<text>b", "<text>c"}) m.track(name, 4).setScript("k_info", 0, 100, 200, 60);
    m.track("<layer>anchor", 4).setScript("", 100, 200, 140, 180);
    texts.multiScene("hint", 1000).bound(0, {0, 0}, {20, 20});
    ASSERT_TRUE(texts.write(dir.path() + "/spr/texts.q7spr"));

    // Map kind 3, type 12: "<text>a" and "<text>b" rewritten, then an invalid key ends the list.
    _MAPCHANGE_DATA change{};
    change.iPopupKind = 12;
    change.iMapKind = 3;
    const char* entries[][2] = {{"<text>a", "k_map_a"}, {"<text>b", "k_map_b"}, {"<text>c", "0"}};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(change.texts[i].strTextControl, sizeof(change.texts[i].strTextControl), "%s", entries[i][0]);
        std::snprintf(change.texts[i].strTextStringKey, sizeof(change.texts[i].strTextStringKey), "%s", entries[i][1]);
    }
    // A valid entry behind the invalid one, aimed at the same control. If the reader skipped the
    // bad key instead of stopping there, "<text>c" would show "k_late".
    std::snprintf(change.texts[3].strTextControl, sizeof(change.texts[3].strTextControl), "<text>c");
    std::snprintf(change.texts[3].strTextStringKey, sizeof(change.texts[3].strTextStringKey), "k_late");
    // The hint of type 12 under "<layer>anchor": 2 s late on seed 1, never on seed 2.
    _RECOMMEND_UI_INFO hint{};
    hint.iMainType = 12;
    std::snprintf(hint.strControlName, sizeof(hint.strControlName), "<layer>anchor");
    std::snprintf(hint.text44, sizeof(hint.text44), "spr/texts.q7spr");
    std::snprintf(hint.text108, sizeof(hint.text108), "hint");
    // The seed type picks the entry: seed 1 reads 2, seed 2 reads -1. Entry 0 is not used by this
    // test.
    const int32_t delays[3] = {0, 2, -1};
    std::memcpy(hint.reserved142, delays, sizeof(delays));
    // Returns nothing because the fatal gtest assertions need a void function. A failure in here
    // leaves the lambda and not the test, and the load checks below then catch the absent data.
    auto write = [this](const char* name, const void* row, size_t size) {
        FILE* out = std::fopen((dir.path() + "/Data/" + name).c_str(), "wb");
        ASSERT_NE(nullptr, out);
        ASSERT_EQ(1u, std::fwrite(row, size, 1, out));
        std::fclose(out);
    };
    write("MapChange.dat", &change, sizeof(change));
    write("RecommendUI.dat", &hint, sizeof(hint));
    ASSERT_TRUE(gDataFileMan->LoadMapChangeData("Data/MapChange.dat"));
    ASSERT_TRUE(gDataFileMan->LoadRecommendUIInfoData("Data/RecommendUI.dat"));

    // Takes the type from the factory call and ignores the other two arguments. The type has to be
    // stored, as the map texts and the hint are chosen by popup type 12.
    class TextPopup : public ProbePopup {
    public:
        bool initPopup(int type, bool, bool) override {
            m_type = type;
            return CreatePopup("spr/texts.q7spr", "texts", false);
        }
    };
    // "(none)" keeps a missing control, or one that is not a font, apart from a font with empty
    // text.
    auto text = [](CUIPopUp* popup, const char* name) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getPopupUI()->getControl(name));
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    };
    cSingleton<cGlobal>::sharedClass();  // made first: making it later resets the room record
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // Map kind and seed are set before the popup is made, because the rewritten texts and the
    // hidden hint are checked straight after the factory returns.
    room->mapKind = 3;
    room->seedType = 1;
    gfx::RefPtr<CUIPopUp> popup(INGAME::POPUP::nodeFromUIPopup<TextPopup>(0, 12, false, true));
    ASSERT_TRUE(popup);
    EXPECT_EQ("k_map_a", text(popup.get(), "<text>a"));
    EXPECT_EQ("k_map_b", text(popup.get(), "<text>b"));
    EXPECT_EQ("", text(popup.get(), "<text>c")) << "entries after an invalid one are not read";
    // The hint is found by its tag 201. It exists from the start but stays invisible until the
    // delay is over, so existence and visibility are checked separately.
    gfx::Node* shown = popup->getPopupUI()->getChildByTag(201);
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(shown->isVisible());
    // 2.05 s, just past the 2 s delay for seed 1.
    for (int i = 0; i < 205; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_TRUE(shown->isVisible()) << "after the seed's delay";
    popup->PopupClose();

    // Changes both inputs at once: map kind 5 matches no row, so the texts stay empty, and seed 2
    // gives the negative delay, so no hint node is made at all.
    room->mapKind = 5;
    room->seedType = 2;
    gfx::RefPtr<CUIPopUp> other(INGAME::POPUP::nodeFromUIPopup<TextPopup>(0, 12, false, true));
    ASSERT_TRUE(other);
    EXPECT_EQ("", text(other.get(), "<text>a")) << "no row for that map kind";
    EXPECT_EQ(nullptr, other->getPopupUI()->getChildByTag(201)) << "a negative delay shows no hint";
}

TEST_F(PopupFactoryTest, CityInformationFillsTheNamedControlsOfThePopup) {
    FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("font", file);
    std::fclose(file);
    // The default font is put back even when an assertion ends the test early.
    struct RestoreFont {
        std::string font = CCQ7UILayer::s_defaultFontName;
        ~RestoreFont() { CCQ7UILayer::s_defaultFontName = font; }
    } restoreFont;
    CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
    Q7SprWriter city;
    city.sheet(32, 16);
    // The first scene of the file and so index 0, which the titlebar track below names as its
    // authored content.
    city.scene("dot", 500).cell(0, 0, 8, 8, -1, 0).bound(0, {0, 0}, {8, 8});
    auto& m = city.multiScene("city", 1000);
    m.bound(0, {0, 0}, {400, 300});
    m.track("<text>blockName", 4).setScript("k_info", 0, 100, 200, 60);
    m.track("<scene>titlebar", 1).scene = 0;
    m.track("<layer>clip", 4).setScript("", 100, 200, 140, 180);
    // The title bar scene lies in the popup's own file, whereas the clip comes from the separate
    // base file written next. The two names in the row are therefore looked up in different
    // places.
    city.multiScene("bar_red", 1000).bound(0, {0, 0}, {300, 20});
    ASSERT_TRUE(city.write(dir.path() + "/spr/city.q7spr"));
    Q7SprWriter base;
    base.sheet(32, 16);
    base.scene("clip_seoul", 500).cell(0, 0, 40, 40, -1, 0).bound(0, {0, 0}, {40, 40});
    ASSERT_TRUE(base.write(dir.path() + "/spr/pop_buy_infor_base.q7spr"));
    _RGNINFO_CLIENT row{};
    row.iRgnNo = 2;
    std::snprintf(row.strTitleBarColor, sizeof(row.strTitleBarColor), "bar_red");
    std::snprintf(row.strTitleClipName, sizeof(row.strTitleClipName), "clip_seoul");
    // The number in the file name is the argument given to LoadRgnInfoClient below.
    file = std::fopen((dir.path() + "/Data/RgnInfoCL7.dat").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(1u, std::fwrite(&row, sizeof(row), 1, file));
    std::fclose(file);
    ASSERT_TRUE(gDataFileMan->LoadRgnInfoClient(7));

    class CityPopup : public ProbePopup {
    public:
        bool initPopup(int type, bool, bool) override {
            m_type = type;
            return CreatePopup("spr/city.q7spr", "city", false);
        }
    };
    gfx::RefPtr<CUIPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CityPopup>(0, 12, false, true));
    ASSERT_TRUE(popup);
    CCQ7PopupX* ui = popup->getPopupUI();
    popup->SetCityInfo(2);
    gfx::Node* bar = ui->getControl("<scene>titlebar");
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(1u, bar->getChildren().size()) << "the title bar's multi-scene replaces the control's content";
    const CCQ7UILayer::ControlProperty* record = ui->getControlProperty("<scene>titlebar");
    ASSERT_NE(nullptr, record);
    EXPECT_TRUE(ui->GetMainSpr()->aniGetOverrideTrackInfo(record->trackNo)->flags & XOVERRIDE_HIDE)
        << "the authored track is not drawn any more";
    EXPECT_EQ(1u, ui->getControl("<layer>clip")->getChildren().size()) << "from the base file";
    popup->SetCityInfo(3);  // no row: nothing more
    // Still one child: an unknown region neither adds a second clip nor takes away the one set for
    // region 2.
    EXPECT_EQ(1u, ui->getControl("<layer>clip")->getChildren().size());

    auto* name = dynamic_cast<CCQ7Font*>(ui->getControl("<text>blockName"));
    ASSERT_NE(nullptr, name);
    char seoul[] = "Seoul";
    // The second argument says how the third is to be read: characters for "<text>", a node for
    // "<scene>". The named control must be of the same kind, and a mismatch leaves it as it was.
    popup->changCtrlMultiScene("<text>blockName", "<text>", seoul);
    EXPECT_EQ("Seoul", std::string(name->getText().c_str()));
    popup->changCtrlMultiScene("<text>blockName", "<scene>", gfx::Node::create());
    EXPECT_EQ("Seoul", std::string(name->getText().c_str())) << "a scene is not put on a text control";
    EXPECT_TRUE(name->getChildren().empty());
    char text[] = "x";
    popup->changCtrlMultiScene("<scene>titlebar", "<text>", text);
    EXPECT_EQ(1u, bar->getChildren().size()) << "a text is not put on a scene control";
    // No expectation follows: for a control that does not exist the call just has to return.
    popup->changCtrlMultiScene("<text>missing", "<text>", text);
}

TEST_F(PopupFactoryTest, ThePopupFliesOutOfTheBlockToTheWindowCentre) {
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    // The block's position is relative to the board, so the flight starts at (100 + 10, 50 + 20) =
    // (110, 70) in world space.
    blockObjects[1]->setPosition(gfx::Vec2(100.0f, 50.0f));
    board->setPosition(gfx::Vec2(10.0f, 20.0f));
    gfx::RefPtr<ProbePopup> popup(probe(12, false));
    ASSERT_TRUE(popup);
    gfx::Node* content = popup->getPopupUI()->getUINode();
    ASSERT_NE(nullptr, content);
    popup->SetBlockToViewAction(1);
    // Compared in world space, because the content's own position is relative to its parent. No
    // frame has been stepped yet, so the starting position, scale and opacity have to be set by
    // the call itself.
    const gfx::Vec2 start = content->getParent()->convertToWorldSpace(content->getPosition());
    EXPECT_NEAR(110.0f, start.x, 0.5f);
    EXPECT_NEAR(70.0f, start.y, 0.5f);
    EXPECT_FLOAT_EQ(0.15f, content->getScale());
    EXPECT_EQ(0, content->getOpacity());
    // A frame of zero length lets the actions begin before time is counted; the 20 frames after it
    // then bring them 0.2 s in, half of the fade.
    gfx::test::stepFrames(1, 0.0f);
    gfx::test::stepFrames(20, 0.01f);
    EXPECT_GT(content->getOpacity(), 60);
    EXPECT_LT(content->getOpacity(), 200) << "the fade takes 0.4 s";
    // Brings the total to 0.5 s, past the end of the 0.4 s fade. By then the content is at the
    // centre of the 1280 x 720 window, (640, 360), in full size and turned once around.
    gfx::test::stepFrames(30, 0.01f);
    const gfx::Vec2 end = content->getParent()->convertToWorldSpace(content->getPosition());
    EXPECT_NEAR(640.0f, end.x, 0.5f);
    EXPECT_NEAR(360.0f, end.y, 0.5f);
    EXPECT_FLOAT_EQ(1.0f, content->getScale());
    EXPECT_EQ(255, content->getOpacity());
    EXPECT_NEAR(360.0f, content->getRotation(), 0.5f);
}

namespace {

/// A layer under the popups that claims every touch it gets and counts them.
class TouchCounter : public gfx::Layer {
public:
    GFX_CREATE_FUNC(TouchCounter)
    bool onTouchBegan(gfx::Touch*, gfx::Event*) override {
        // Counted before the touch is claimed, so the number grows once for each touch that got
        // past the layers above.
        ++began;
        return true;
    }
    int began = 0;
};

// Gives the centre in world coordinates, the space the simulated touches are placed in. The size
// is local, so the conversion also takes in the node's scale and position.
gfx::Vec2 middleOf(gfx::Node* node) {
    const gfx::Size& s = node->getContentSize();
    return node->convertToWorldSpace(gfx::Vec2(s.width / 2, s.height / 2));
}

}  // namespace

TEST_F(PopupFactoryTest, ATouchOnANoticeReachesTheBoardWhileOtherPopupsClaimIt) {
    TouchCounter* below = TouchCounter::create();
    below->setIsTouchEnabled(true);
    // Order -1 puts the counter below the game scene, so a touch gets here when nothing in the
    // scene above has claimed it.
    gfx::Director::getInstance()->getRunningScene()->addChild(below, -1);
    // Raised before each touch, so each gets an id of its own, from 41 on, and its begin and end
    // carry the same one.
    int id = 40;
    // One notice of each placement, so the touch passes through whether the notice hangs on the
    // scene, in the timed group or on the board.
    for (int notice : {1, 2, 3}) {
        gfx::RefPtr<CUINoticeCenterPopup> popup(INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(0, notice));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->getPopupUI());
        EXPECT_FALSE(popup->getPopupUI()->isPreventTouchInside()) << notice;
        const int before = below->began;
        const gfx::Vec2 at = middleOf(popup->getPopupUI());
        gfx::test::touchBeginAt(++id, at);
        gfx::test::touchEndAt(id, at);
        EXPECT_EQ(before + 1, below->began) << "notice " << notice;
        popup->PopupClose();
    }
    // A popup that is no notice keeps its area to itself.
    gfx::RefPtr<ProbePopup> other(probe(3, false));
    ASSERT_TRUE(other);
    // Read again here, because the count has grown with the notices above; an unchanged value
    // shows that the popup kept the touch.
    const int before = below->began;
    const gfx::Vec2 at = middleOf(other->getPopupUI());
    gfx::test::touchBeginAt(++id, at);
    gfx::test::touchEndAt(id, at);
    EXPECT_EQ(before, below->began);
    other->PopupClose();
}
