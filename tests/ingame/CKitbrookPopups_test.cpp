// @file The rule-change board's decision popups and the forced-takeover picker: made by the in-game popup factory,
// attached by kind, their buttons' answers to the server, the tutorial rules and the notice rows behind them.
#include "ingame/controller/CKitbrookPopups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/scene/CSceneGame.h"
#include "script/cScriptSystem.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "support/ProbeRecorder.h"

using namespace ingame_test;

namespace {

/// The rule-change board with its popup openers in reach of the test.
class OpeningKitbrook : public cKitbrookMap {
public:
    // The object goes through init_autorelease, so a test that wants to keep it takes it into a
    // RefPtr at once.
    static OpeningKitbrook* make() {
        auto* controller = new OpeningKitbrook();
        return gfx::init_autorelease(controller, [](auto* made) { return made->init(); });
    }
    using cKitbrookMap::openChoiceSpecialType;
    using cKitbrookMap::openSelectBlockUp;
    using cKitbrookMap::openSelectBuildUp;
};

// Builds what a popup needs before it can open: layouts and notice rows on disk, a loaded notice
// table, two seated players, a game scene in the running scene and the rule-change board under it.
// Popups attach to that scene, so the tests look for them among its children.
class KitbrookPopupsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // Comes before the notice table is loaded, since it writes the very file that is read.
        writeFiles();
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        ASSERT_TRUE(gDataFileMan->LoadInGameNoticeData("Data/IngameNotice.dat"));
        cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = 8;
        // The 2 given here for player 0 is the first number in the answers to the server that the
        // tests expect.
        seat(0, 2, 9001);
        seat(1, 0, 9002);
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        board = cKitbrookMap::node();
        // The same constant serves as z order and as tag, so the board can be found under the
        // scene by it.
        scene->addChild(board.get(), cMapBase::kSceneTag, cMapBase::kSceneTag);
        // A board of eight blocks. The tests rely on that number twice: a cancelled picker idles 8
        // blocks, and a kept value of 4 counts as half.
        installBoard(8, {0, 1, -1, -1});
    }
    void TearDown() override {
        // The shared game data must let go of the scene before the references below release it.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        Q7FileUtils::ClearSearchPath();
        board.reset();
        scene.reset();
        ControllerFixture::TearDown();
    }
    // A button is a track of type 1 on scene 0 with a header that places it. The callers put
    // buttons 100 apart, which is the width of the cell, so they stand side by side.
    static void button(q7spr::MultiScene& m, const std::string& name, float x) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = x;
    }
    /// The two choice layouts and the notice scenes, each with a cancel button; notice 49 closes itself after 2 s.
    void writeFiles() {
        Q7SprWriter choice;
        choice.sheet(32, 16);
        auto& cell = choice.scene("cell", 500);
        cell.cell(0, 0, 100, 40, -1, 0);
        cell.bound(0, {0, 0}, {100, 40});
        // Both layouts carry the same controls, so the tests do not depend on which of them a
        // popup takes.
        for (const char* name : {"choice_popup_1", "choice_popup_2"}) {
            auto& m = choice.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            button(m, "<btn>blockup", 0);
            button(m, "<btn>buildup", 100);
            button(m, "<btn>cancel", 200);
            auto& twice = m.track("<scene>double", 1);
            twice.scene = 0;
            // Empty at first. The countdown animation is added to this layer as a child, and the
            // countdown test watches for that.
            m.track("<layer>dTimer", 4).setScript("", 300, 300, 400, 200);
            m.track("<_text>info1", 4).setScript("k_info", 0, 100, 200, 60);
            m.track("<_text>info2", 4).setScript("k_info", 0, 60, 200, 20);
        }
        ASSERT_TRUE(choice.write(dir.path() + "/spr/pop_notice.q7spr"));
        Q7SprWriter timer;
        timer.sheet(32, 16);
        // The animation lasts 9000 ms; the start times in the countdown test are worked out from
        // these nine seconds.
        timer.multiScene("BgTimer", 9000).bound(0, {0, 0}, {50, 50});
        ASSERT_TRUE(timer.write(dir.path() + "/spr/Bg_Timer.q7spr"));
        Q7SprWriter notices;
        notices.sheet(32, 16);
        auto& cell2 = notices.scene("cell", 500);
        cell2.cell(0, 0, 100, 40, -1, 0);
        cell2.bound(0, {0, 0}, {100, 40});
        std::vector<_INGAME_NOTICE> rows;
        // Notice numbers are not popup types: notice 49 belongs to the popup of type 48 and notice
        // 50 to the one of type 49.
        for (int id : {46, 48, 49, 50}) {
            const std::string scene = "notice_" + std::to_string(id);
            auto& m = notices.multiScene(scene, 1000);
            m.bound(0, {0, 0}, {400, 100});
            button(m, "<btn>cancel", 0);
            m.track("<text>2", 4).setScript("k_info", 0, 100, 200, 60);
            _INGAME_NOTICE row{};
            row.iNoticeIndex = id;
            // The pickers test expects the cancel button to be visible with this setting.
            row.iCancelType = 1;
            // Zero means that the notice stays until it is closed; only 49 gets a time.
            row.iAutoCloseTime = id == 49 ? 2 : 0;
            std::snprintf(row.strMultiSceneName, sizeof(row.strMultiSceneName), "%s", scene.c_str());
            std::snprintf(row.strBgMultiSceneName, sizeof(row.strBgMultiSceneName), "-1");
            rows.push_back(row);
        }
        ASSERT_TRUE(notices.write(dir.path() + "/spr/pop_notice_base.q7spr"));
        FILE* file = std::fopen((dir.path() + "/Data/IngameNotice.dat").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // The rows are written as they lie in memory, one after the other and without a header, so
        // the file fits only a reader built with the same _INGAME_NOTICE.
        ASSERT_EQ(rows.size(), std::fwrite(rows.data(), sizeof(_INGAME_NOTICE), rows.size(), file));
        std::fclose(file);
    }
    // Hands the command straight to the popup's handler, with no touch or key event. The
    // const_cast is there because the handler takes a plain char pointer.
    static void command(CUIPopUp* popup, const char* name) { popup->OnPreCommand(nullptr, const_cast<char*>(name)); }
    CCQ7MenuItemSprite* buttonOf(CUIPopUp* popup, const char* name) const {
        return dynamic_cast<CCQ7MenuItemSprite*>(popup->getPopupUI()->getControl(name));
    }
    // Counts since the last calls().clear(), so a test that loops over popups has to clear the
    // list before each one.
    int idleBlocks() const {
        int count = 0;
        for (const std::string& call : calls())
            if (call.find("BLOCK_IDLE") != std::string::npos) ++count;
        return count;
    }

    // Declared before the scene and the board and therefore destroyed after them.
    testsupport::ScopedTempDir dir;
    gfx::RefPtr<CSceneGame> scene;
    gfx::RefPtr<cKitbrookMap> board;
};

}  // namespace

TEST_F(KitbrookPopupsTest, ChoiceOpensOnTheSceneWithItsLayoutAndSwitches) {
    auto* popup = INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, true, false, false);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popup, scene->getChildWithZorderTag(0x8000, 46));
    // The z order joins the group bit and the popup type: 0x8000 | 46 is 32814. The tag lookup
    // above uses the same two parts.
    EXPECT_EQ(0x8000 | 46, popup->getLocalZOrder());
    EXPECT_FALSE(buttonOf(popup, "<btn>buildup")->getIsEnabled());
    EXPECT_TRUE(buttonOf(popup, "<btn>blockup")->getIsEnabled());
    EXPECT_FALSE(popup->getPopupUI()->getControl("<scene>double")->isVisible());
    // The first popup must go before the second opens, because both would sit under the same group
    // and type.
    popup->PopupClose();
    popup = INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, false, true, true);
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(buttonOf(popup, "<btn>buildup")->getIsEnabled());
    EXPECT_TRUE(popup->getPopupUI()->getControl("<scene>double")->isVisible());
}

// Each button sends message 15124 with its own number, 1 for block-up, 2 for build-up and 0 for
// cancel, notes that number on the board and closes the popup.
TEST_F(KitbrookPopupsTest, ChoiceButtonsAnswerThroughTheRuleChangeBoardAndClose) {
    struct Case {
        const char* button;
        int choice;
    };
    for (const Case& c : {Case{"<btn>blockup", 1}, Case{"<btn>buildup", 2}, Case{"<btn>cancel", 0}}) {
        net->clearSentMessages();
        // Cancel answers 0, so the start value has to be something else, or an unchanged field
        // would pass for an answer.
        board->setPendingChoice(-1);
        // The reference keeps the popup alive after it has closed, so that its parent and its UI
        // can still be checked.
        gfx::RefPtr<CKitbrookChoiceSpecialType> popup(
            INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, false, true, true));
        ASSERT_TRUE(popup);
        command(popup.get(), c.button);
        ASSERT_EQ(std::vector<int>({15124}), sentIds()) << c.button;
        EXPECT_EQ(Fields().i32(2).i32(c.choice).str(), sentBody(0)) << c.button;
        EXPECT_EQ(c.choice, board->getPendingChoice()) << c.button;
        EXPECT_EQ(nullptr, popup->getParent()) << c.button;
        EXPECT_EQ(nullptr, popup->getPopupUI());
    }
    // The recorder is not cleared between the cases, so it holds all three presses in order. The
    // popup reports a press to the tutorial even when no script is in use.
    EXPECT_EQ((std::vector<std::string>{"<btn>blockup", "<btn>buildup", "<btn>cancel"}), testprobe::tutorialCalls().commands);
}

// A tutorial must not be left by cancel: nothing is sent and the popup stays on the scene. The
// other buttons still answer the server.
TEST_F(KitbrookPopupsTest, DuringTheTutorialCancelKeepsTheChoiceOpenAndButtonsTellTheRuntime) {
    tutorial->SetUseOutGameScript(true);
    auto* popup = INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, false, true, true);
    ASSERT_NE(nullptr, popup);
    command(popup, "<btn>cancel");
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(scene.get(), popup->getParent());
    // Set to 0 first, so that the 100 read afterwards comes from this press.
    runtime->setButtonClick(0);
    command(popup, "<btn>buildup");
    EXPECT_EQ(100, runtime->getButtonClick());
    EXPECT_EQ(std::vector<int>({15124}), sentIds());
}

TEST_F(KitbrookPopupsTest, TheBoardOpensTheChoiceAndThePickersOnTheScene) {
    gfx::RefPtr<OpeningKitbrook> opener(OpeningKitbrook::make());
    ASSERT_TRUE(opener);
    // The openers give no popup back, so it is looked up by type among the scene's children. The
    // cast passes over the board, which is a child as well.
    auto popupOfType = [this](int type) -> CUIPopUp* {
        for (gfx::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<CUIPopUp*>(child))
                if (popup->GetType() == type) return popup;
        return nullptr;
    };
    opener->openChoiceSpecialType(0, false, true, true);
    CUIPopUp* choice = popupOfType(46);
    ASSERT_NE(nullptr, choice);
    EXPECT_TRUE(buttonOf(choice, "<btn>buildup")->getIsEnabled());
    choice->PopupClose();
    opener->openSelectBlockUp(0);
    ASSERT_NE(nullptr, popupOfType(47));
    EXPECT_TRUE(popupOfType(47)->IsNoticePopup());
    popupOfType(47)->PopupClose();
    opener->openSelectBuildUp(0);
    ASSERT_NE(nullptr, popupOfType(48));
}

// Runs the same cancel on the four notice popups. They differ in type, in message number and in
// the body they send.
TEST_F(KitbrookPopupsTest, PickersAreNoticesWhoseCancelIdlesTheBlocksAndAnswers) {
    struct Case {
        CUIPopUp* (*make)();
        int type;
        int id;
        std::string body;
    };
    // A cancelled picker sends the player's number 2 followed by two zeros. The forced takeover
    // has a body of its own that ends in -1.
    const std::string pick = Fields().i32(2).i32(0).i32(0).str();
    // The lambdas capture nothing, so they turn into plain function pointers, and their return
    // type brings four popup classes to one base pointer.
    const std::vector<Case> cases = {
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBlockUp>(0); }, 47, 15125, pick},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBuildUp>(0); }, 48, 15125, pick},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectSpecialBlock>(0); }, 49, 15127, pick},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CForcedTakeOver>(0); }, 38, 30025,
         Fields().i32(77).i32(-1).str()},
    };
    for (const Case& c : cases) {
        net->clearSentMessages();
        calls().clear();
        gfx::RefPtr<CUIPopUp> popup(c.make());
        ASSERT_TRUE(popup) << c.type;
        EXPECT_EQ(c.type, popup->GetType());
        EXPECT_TRUE(popup->IsNoticePopup());
        // The group bits lie above the low byte, so the mask leaves the type: 0x10000 | 48 gives
        // 48, and 0x8000 | 49 gives 49.
        EXPECT_EQ(c.type, popup->getTag() & 0xff) << "tag: group bit | type";
        EXPECT_TRUE(buttonOf(popup.get(), "<btn>cancel")->isVisible());
        // Other commands and the cancel during the tutorial do nothing.
        command(popup.get(), "<btn>close");
        tutorial->SetUseOutGameScript(true);
        command(popup.get(), "<btn>cancel");
        // Switched off again on the same popup, so the cancel that follows differs from the
        // ignored one only in this flag.
        tutorial->SetUseOutGameScript(false);
        EXPECT_TRUE(sentIds().empty()) << c.type;
        ASSERT_NE(nullptr, popup->getParent());
        command(popup.get(), "<btn>cancel");
        // One idle call for each of the board's eight blocks.
        EXPECT_EQ(8, idleBlocks()) << c.type;
        ASSERT_EQ(std::vector<int>({c.id}), sentIds()) << c.type;
        EXPECT_EQ(c.body, sentBody(0)) << c.type;
        EXPECT_EQ(nullptr, popup->getParent()) << c.type;
    }
}

// Opens a notice without a time next to one of two seconds. The timed one goes to group 0x10000
// and the other to 0x8000, so each is found by its own group and type.
TEST_F(KitbrookPopupsTest, TimedNoticeGoesToItsGroupAndClosesByItselfAndAMissingRowMakesNoPopup) {
    gfx::RefPtr<CUIPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectSpecialBlock>(0));  // notice 50
    ASSERT_TRUE(popup);
    gfx::RefPtr<CKitbrookSelectBuildUp> timed(INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBuildUp>(0));  // 49: 2 s
    ASSERT_TRUE(timed);
    EXPECT_EQ(3, timed->getPlacementKind());
    EXPECT_EQ(timed.get(), scene->getChildWithZorderTag(0x10000, 48));
    EXPECT_EQ(popup.get(), scene->getChildWithZorderTag(0x8000, 49));
    // 210 steps of 0.01 s are 2.1 s, just past the two seconds of notice 49.
    for (int i = 0; i < 210; ++i) gfx::test::stepFrame(0.01f);
    EXPECT_EQ(nullptr, timed->getParent());
    EXPECT_EQ(scene.get(), popup->getParent());
    EXPECT_TRUE(sentIds().empty()) << "a notice closing by itself answers nothing";

    cSingleton<cDataFileManager>::purgeSharedClass();
    // The purge ends the old manager, so the global pointer has to be taken again before the
    // factory uses it. The new manager has no notice rows, and the factory then returns null.
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();  // no rows
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBlockUp>(0));
}

// The warning starts where its nine seconds match the time left. A turn of 12 s starts it after 12
// - 5 = 7 s at 9 - 5 = 4 s. A turn of 3 s is already inside the last five, so it starts at once at
// 9 - 3 = 6 s. A turn time of 0 never starts it.
TEST_F(KitbrookPopupsTest, TheCountdownWarningStartsFiveSecondsBeforeTheTurnEnds) {
    struct Case {
        int turnTime;
        float startsAfter;  // -1: never
        float from;         // its animation's time when it starts
    };
    for (const Case& c : {Case{12, 7.0f, 4.0f}, Case{3, 0.0f, 6.0f}, Case{0, -1.0f, 0.0f}}) {
        scene->setTurnTime(c.turnTime);
        gfx::RefPtr<CUIPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, false, true, true));
        ASSERT_TRUE(popup);
        gfx::Node* holder = popup->getPopupUI()->getControl("<layer>dTimer");
        ASSERT_NE(nullptr, holder);
        if (c.startsAfter > 0.0f) {
            // For a turn of 12 s this makes 695 steps, or 6.95 s, and the layer must still be
            // empty. The ten steps after it reach 7.05 s, past the start.
            for (int i = 0; i < static_cast<int>(c.startsAfter * 100) - 5; ++i) gfx::test::stepFrame(0.01f);
            EXPECT_TRUE(holder->getChildren().empty()) << c.turnTime;
        }
        for (int i = 0; i < 10; ++i) gfx::test::stepFrame(0.01f);
        ASSERT_EQ(c.startsAfter >= 0.0f ? 1u : 0u, holder->getChildren().size()) << c.turnTime;
        // The check for an empty layer comes first, because front() on an empty list is undefined.
        // With a turn time of 0 the pointer is null and the time check is skipped.
        if (auto* timer = dynamic_cast<CCQ7SpriteACT*>(holder->getChildren().empty() ? nullptr : holder->getChildren().front())) {
            // The animation may have run for up to the 0.1 s of the ten steps by now, and the
            // tolerance leaves room for that.
            EXPECT_NEAR(c.from, timer->aniGetCurrentTime(), 0.15f) << c.turnTime;
        }
        popup->PopupClose();
    }
}

TEST_F(KitbrookPopupsTest, TextsForANoBuildUpChoiceAndForAKeptValueOfHalfTheBoard) {
    // A loaded table answers a missing key with the key; the controls' font is a plain file of the folder.
    fixture::FileEntry entry;
    // The table holds one key that no popup asks for, so each text shows the key that was looked
    // up, and the checks can name it.
    entry.key = "k_other";
    entry.text = "x";
    const std::string bytes = fixture::CurrentFormat({{entry}});
    FILE* file = std::fopen((dir.path() + "/ADD_ALL_EX").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("font", file);
    std::fclose(file);
    cStringTable table;
    // Declared after the table and so destroyed before it: the global pointer is put back while
    // the table still exists. It also runs when an ASSERT leaves the test early. The initializers
    // take the old values at the moment restore is made.
    struct Restore {
        std::string font = CCQ7UILayer::s_defaultFontName;
        cStringTable* strings = gStrTable;
        ~Restore() {
            CCQ7UILayer::s_defaultFontName = font;
            gStrTable = strings;
        }
    } restore;
    CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
    ASSERT_TRUE(table.load("ADD_ALL_EX"));
    gStrTable = &table;
    // A missing control, or one that is no font, gives "(none)", so the comparison fails with a
    // readable text instead of using a null pointer.
    auto text = [](CUIPopUp* popup, const char* control) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getPopupUI()->getControl(control));
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    };

    board->setKeepValues(4, 0, 0);  // half of the 8 blocks
    gfx::RefPtr<CUIPopUp> choice(INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, true, false, true));
    ASSERT_TRUE(choice);
    EXPECT_EQ("mg12053", text(choice.get(), "<_text>info1"));
    EXPECT_EQ("mg12060", text(choice.get(), "<_text>info2"));
    gfx::RefPtr<CUIPopUp> picker(INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBlockUp>(0));
    ASSERT_TRUE(picker);
    EXPECT_EQ("mg12054", text(picker.get(), "<text>2"));

    // 3 is not half of 8. Neither the choices nor the picker below replaces its text now, so each
    // shows k_info, the key written into the layouts.
    board->setKeepValues(3, 0, 0);
    gfx::RefPtr<CUIPopUp> first(INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, false, true, true));
    gfx::RefPtr<CUIPopUp> second(INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(0, true, true, true));
    gfx::RefPtr<CUIPopUp> other(INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBlockUp>(0));
    for (CUIPopUp* popup : {first.get(), second.get()}) {
        EXPECT_EQ("k_info", text(popup, "<_text>info1"));
        EXPECT_EQ("k_info", text(popup, "<_text>info2"));
    }
    EXPECT_EQ("k_info", text(other.get(), "<text>2"));
}
