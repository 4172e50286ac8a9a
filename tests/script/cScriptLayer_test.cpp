// @file Tests of the tutorial overlay: the touch filter, the talk box's hint hold, the Back-key order and the exit
// box by reward.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "lobby/cOptionLanguageView.h"
#include "text/CLocalizeManager.h"
#include "ui/cJSONObject.h"
#include "host/engine/Event.h"
#include "host/engine/Touch.h"
#include "script/TutorialOverlayFixture.h"
#include "tests/data/TutorialRows.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

// Feeds touches, keys and popups straight to the overlay's handlers, without the engine's event
// dispatch, so a test decides exactly which handler runs and sees its return value.
class OverlayTest : public scripttest::TutorialOverlayFixture {
protected:
    // The fatal assertion in SetUp keeps the test body from running when no overlay came up, which
    // is why the tests use the pointer without checking it again.
    void SetUp() override {
        TutorialOverlayFixture::SetUp();
        overlay = showOverlay();
        ASSERT_NE(nullptr, overlay);
    }
    // True means that the overlay claims the touch, so nothing beneath it gets it; false lets the
    // touch through.
    bool swallows(float x, float y) {
        gfx::Touch touch;
        touch.setTouchInfo(1, x, y);
        return overlay->onTouchBegan(&touch, nullptr);
    }
    // Calls the end handler alone, with no touch begun before it. The position is the origin, so a
    // test that uses this relies on the release itself and not on where it happens.
    void release() {
        gfx::Touch touch;
        touch.setTouchInfo(1, 0, 0);
        overlay->onTouchEnded(&touch, nullptr);
    }
    void back() {
        gfx::EventKeyboard event(6, false);
        overlay->onKeyReleased(6, &event);
    }
    /// A popup of the overlay's own file at the tag.
    CCQ7PopupEx* popupAt(int tag) {
        // Returns null when the popup cannot be built, so callers assert the result. Popups made
        // here share z order 0 and differ in their tag and in the order they were added.
        CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup("spr/tutorial.q7spr", "talk", false, 0);
        if (popup) overlay->addChild(popup, 0, tag);
        return popup;
    }
    // Makes tutorial 61 the one being played, with a table row that either carries a reward (type
    // 2, value 30) or has both reward fields at 0. A failed assertion here leaves just this
    // helper, before the playing id is set; the calling test goes on.
    void playRecord(bool reward) {
        TutorialRewardInfo info{};
        info.tutorialUID = 61;
        info.tutorialType = 16;
        info.currencyType = reward ? 2 : 0;
        info.currencyValue = reward ? 30 : 0;
        info.nMinLv = info.nMaxLv = -1;
        ASSERT_TRUE(tablerows::ReloadTutorialRows(*tables, {info}));
        tutorials->setPlayingTutorialUID(61);
    }

    // Set by SetUp and not deleted here; it is null until showOverlay has returned.
    cScriptLayer* overlay = nullptr;
};

// Checks the touch filter in three stages: the window and box combinations of the table, the lock,
// and the separate layer that keeps a window open for a limited time.
TEST_F(OverlayTest, TouchesPassOnlyThroughTheWindowAndNeverPastABox) {
    struct Row {
        const char* name;
        bool window;
        bool box;
        float x, y;
        bool swallowed;
    } rows[] = {
        {"no window: everything passes", false, false, 500, 500, false},
        {"inside the window", true, false, 150, 150, false},
        {"outside the window", true, false, 500, 500, true},
        {"a box swallows also inside the window", true, true, 150, 150, true},
        {"a box swallows without a window", false, true, 500, 500, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Called for rows without a window too, so that a window from an earlier row is switched
        // off and the rows do not depend on their order.
        overlay->setTouchRect(row.window, gfx::Rect(100, 100, 100, 100), 4);
        if (row.box) runtime->showMessage(gfx::Vec2(300, 300), false, "k1", 4, "", "");
        else overlay->hideMessage();
        EXPECT_EQ(row.swallowed, swallows(row.x, row.y));
    }
    // The last row leaves its box open. Hiding it after the lock starts leaves the lock as the one
    // reason to swallow the touch at (0, 0); once endTouchRect lifts it, the same touch passes.
    runtime->startTouchLock();
    overlay->hideMessage();
    EXPECT_TRUE(swallows(0, 0)) << "the lock swallows every touch";
    runtime->endTouchRect();
    EXPECT_FALSE(swallows(0, 0));

    // This layer is added to the popup layer and not to the overlay, so it is looked up there by
    // its type. Its last argument is how long it lives, 2 seconds here.
    cScriptSystem::setRemainTouchRect(gfx::Rect(100, 100, 50, 50), 4, 2.0f);
    CScriptRemainTouchLayer* remain = nullptr;
    for (gfx::Node* child : popups()->getChildren())
        if (auto* layer = dynamic_cast<CScriptRemainTouchLayer*>(child)) remain = layer;
    ASSERT_NE(nullptr, remain);
    gfx::Touch touch;
    touch.setTouchInfo(1, 120, 120);
    // The layer answers like the overlay: false lets a touch inside the window through, true
    // swallows one outside it.
    EXPECT_FALSE(remain->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, 300, 120);
    EXPECT_TRUE(remain->onTouchBegan(&touch, nullptr));
    // 2.2 seconds exceed the lifetime of 2.0, so the layer must have removed itself by now.
    step(2.2f);
    for (gfx::Node* child : popups()->getChildren()) EXPECT_EQ(nullptr, dynamic_cast<CScriptRemainTouchLayer*>(child));
}

// Follows one talk box over time: a release before the hint leaves the step waiting, a release
// after it ends the wait and removes the box, and the character goes in a call of its own.
TEST_F(OverlayTest, ATalkBoxWaitsForItsHintBeforeATouchEndsIt) {
    // The bare yield parks the step until the runtime's wait ends; the global tells whether it was
    // resumed. Without a parked step the box would have nothing to hold up.
    writeStep("talk.lua", "after = 0 coroutine.yield(0) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("talk.lua"));
    // The last argument is the time until the hint appears. The steps below add up to 1.0 and then
    // 3.5 seconds, one before and one after the 3.0 given here.
    runtime->showCharMessage(1, "tutorial.q7spr", "face", true, "k1", false, 3.0f);
    EXPECT_EQ(1, overlay->getCharacterSide());
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagCharacterLayer));
    step(1.0f);
    release();
    // Consuming the confirm key does not mean that it ends the talk: like the release before it,
    // it comes too early, and the step is still parked after the tick.
    EXPECT_TRUE(overlay->onPadKeyState(cScriptLayer::kPadConfirm, true, 0)) << "consumed while a box shows";
    tick();
    EXPECT_EQ(0, global("after")) << "the hint is not shown yet";
    step(2.5f);
    release();
    // The touch just marks the wait as over. The step goes on in the tick, so the global may not
    // be checked before it.
    tick();
    EXPECT_EQ(1, global("after"));
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagBox));
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagCharacterLayer)) << "the character stays";
    overlay->hideCharTalk(0);
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagCharacterLayer));
    EXPECT_FALSE(overlay->onPadKeyState(cScriptLayer::kPadConfirm, true, 0)) << "no box: not consumed";
}

// Builds the sprite files the language popups load, then walks through two selections: the
// language in use, which closes without a question, and another one, which asks for confirmation.
TEST_F(OverlayTest, TheLanguageButtonShowsTheFlagAndItsSelectionIsConfirmedOverTheOverlay) {
    // Adds a named track showing scene 0, enough for the popup to find its control by name. The
    // writers below therefore add a plain scene before their multi-scenes.
    auto control = [](q7spr::MultiScene& m, const char* name) { m.track(name, 1).scene = 0; };
    Q7SprWriter own;
    own.sheet(32, 16);
    own.scene("dot", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
    auto& button = own.multiScene("btn_language", 1000);
    button.bound(0, {0, 0}, {80, 40});
    control(button, "<btn>language");
    // The flag is attached to this track at run time; the test later looks for children under the
    // control of the same name.
    button.track("<_layer>flag", 4).setScript("", 0, 40, 40, 0);
    Q7SprWriter language;
    language.sheet(32, 16);
    language.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
    auto& choice = language.multiScene("ChoiceLanguage", 1000);
    choice.bound(0, {0, 0}, {600, 400});
    for (const char* name : {"<btn>Btn", "<btn>close", "<radio>Select01", "<radio>Select02"}) control(choice, name);
    auto& entry = language.multiScene("Language_List", 1000);
    entry.bound(0, {0, 0}, {200, 60});
    for (const char* name : {"<btn>btn", "<scene>Box_Yellow", "<scene>Box_White"}) control(entry, name);
    auto& confirm = language.multiScene("ChoiceLanguage1", 1000);
    confirm.bound(0, {0, 0}, {400, 300});
    confirm.track("<layer>Language", 4).setScript("", 0, 200, 200, 100);
    for (const char* name : {"<btn>yesBtn", "<btn>noBtn", "<btn>close"}) control(confirm, name);
    Q7SprWriter flags;
    flags.sheet(32, 16);
    flags.scene("dot", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
    flags.multiScene("Global", 1000).bound(0, {0, 0}, {20, 20});
    // The files must be on disk before the overlay shows the button or opens a popup, because
    // those calls load them.
    ASSERT_TRUE(writeSpr("spr/tutorial.q7spr", own) && writeSpr("spr/Language.q7spr", language) &&
                writeSpr("spr/img_country.q7spr", flags));
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    cJSONObject document;
    ASSERT_TRUE(document.parse("{\"SupportLanguage\":[\"en\",\"ko\"],\"DefaultLanguage\":\"en\"}"));
    localize->setLanguage(document);
    // With en in use, the first selection below starts on the current language, and ko, second in
    // the supported list, is the one that differs.
    localize->setLanguage("en");
    _LanguageInfo en{};
    std::snprintf(en.code, sizeof en.code, "%s", "en");
    std::snprintf(en.nationCode, sizeof en.nationCode, "%s", "us");
    // Just en gets a row. The choice of ko further down therefore has to work without language
    // information for it.
    tables->m_mapLanguageInfo["en"] = en;

    overlay->showLanguageButton();
    auto* shown = dynamic_cast<CCQ7UILayer*>(overlay->getChildByTag(cScriptLayer::kTagLanguageButton));
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(shown->getControl("<_layer>flag")->getChildren().empty()) << "the flag of the language in use";

    // The handler takes a mutable char pointer, hence the cast on the literal. Calling it directly
    // stands for a press of the button.
    overlay->onCommandLanguage(shown, const_cast<char*>("<btn>language"));
    auto* selection = dynamic_cast<cLanguageSelectPopup*>(overlay->getChildByTag(cScriptLayer::kTagLanguageSelect));
    ASSERT_NE(nullptr, selection);
    // The confirm button with the language in use selected: nothing to confirm, the selection closes.
    EXPECT_TRUE(selection->sendCommand("<btn>Btn"));
    EXPECT_TRUE(selection->getIsClosingPopup());
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagLanguageConfirm));
    // A closing popup is still a child of the overlay. Without removing it, the next lookup by tag
    // could return this one instead of the newly opened selection.
    overlay->removeChildByTag(cScriptLayer::kTagLanguageSelect, true);

    overlay->onCommandLanguage(shown, const_cast<char*>("<btn>language"));
    selection = dynamic_cast<cLanguageSelectPopup*>(overlay->getChildByTag(cScriptLayer::kTagLanguageSelect));
    ASSERT_NE(nullptr, selection);
    EXPECT_TRUE(selection->sendCommand("<radio>Select02")) << "other commands reach the selection itself";
    // Select02 is the second radio button and ko the second entry of SupportLanguage, so the
    // choice follows the order of that list.
    EXPECT_EQ(selection->getSelectLanguage(), "ko");
    EXPECT_TRUE(selection->sendCommand("<btn>Btn"));
    auto* asked = dynamic_cast<cLanguageSelectConfirmPopup*>(overlay->getChildByTag(cScriptLayer::kTagLanguageConfirm));
    ASSERT_NE(nullptr, asked) << "the confirmation opens over the overlay";
    EXPECT_EQ(asked->getLanguage(), "ko");
    EXPECT_EQ(asked->getLocalZOrder(), 18);
    EXPECT_TRUE(selection->getIsClosingPopup());
    // Searches the scene's popup layer by type, because a confirmation placed there would have the
    // right class and language but the wrong parent.
    for (gfx::Node* child : popups()->getChildren())
        EXPECT_EQ(nullptr, dynamic_cast<cLanguageSelectConfirmPopup*>(child)) << "not on the scene's popup layer";
    EXPECT_TRUE(asked->sendCommand("<btn>noBtn"));
    overlay->removeChildByTag(cScriptLayer::kTagLanguageConfirm, true);
    overlay->removeChildByTag(cScriptLayer::kTagLanguageSelect, true);
    tables->m_mapLanguageInfo.clear();
}

// Goes down the order in which the Back key is offered: language confirmation, exit box, exit
// button, then the registered handler. The last part shows that an open message box comes before
// that handler as well.
TEST_F(OverlayTest, TheBackKeyClosesTheTopPopupFirstThenTheFeaturesHandler) {
    // The confirmation is added first and both have the same z order, so its closing first cannot
    // come from being the newest child; the order has to follow from the tags.
    CCQ7PopupEx* confirm = popupAt(cScriptLayer::kTagLanguageConfirm);
    CCQ7PopupEx* exitBox = popupAt(cScriptLayer::kTagExitBox);
    ASSERT_TRUE(confirm && exitBox);
    back();
    EXPECT_TRUE(confirm->getIsClosingPopup());
    EXPECT_FALSE(exitBox->getIsClosingPopup());
    // The first popup is merely closing and still attached, so it is removed by hand before the
    // next key press can be meant for the exit box.
    overlay->removeChildByTag(cScriptLayer::kTagLanguageConfirm, true);
    back();
    EXPECT_TRUE(exitBox->getIsClosingPopup());
    overlay->removeChildByTag(cScriptLayer::kTagExitBox, true);

    int handled = 0;
    // The handler stores the key it gets. Zero therefore means that it was not called, and 6 is
    // the key code sent by the back helper.
    tutorials->RegBackKeyCallBackFunc([&handled](int key) { handled = key; });
    overlay->showExitButton(1, "k1", 0);
    back();
    EXPECT_EQ(0, handled) << "the exit button takes the key";
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagExitBox)) << "its press opens the exit box";
    // Both the box opened by the key and the button itself must go, or one of them would take the
    // next key before the handler.
    overlay->closeExitPopup(false);
    overlay->hideExitButton();
    back();
    EXPECT_EQ(6, handled);

    writeStep("msg.lua", "after = 0 coroutine.yield(0) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("msg.lua"));
    runtime->showMessage(gfx::Vec2(300, 300), false, "k1", 4, "", "");
    // Cleared because the previous press left 6 in it, which would look like a call during the
    // message.
    handled = 0;
    back();
    tick();
    EXPECT_EQ(0, handled);
    EXPECT_EQ(1, global("after")) << "with a box the key ends its wait";
}

// First checks the kind of exit box for each reward state, then what its two buttons report, and
// last how the overlay treats its general commands.
TEST_F(OverlayTest, TheExitBoxNamesTheRewardOnlyWhenOneIsLeftToLose) {
    struct Row {
        const char* name;
        bool reward;
        bool played;
        int type;
    } rows[] = {{"reward", true, false, 5}, {"no reward", false, false, 6}, {"reward already taken", true, true, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        playRecord(row.reward);
        // The list is emptied for each row, since an entry for tutorial 61 would make a later row
        // count as already rewarded. The third row adds that entry on purpose and gets the same
        // box type as a tutorial without a reward.
        cSingleton<cGlobal>::sharedClass()->getPlayedTutorialList().clear();
        if (row.played) cSingleton<cGlobal>::sharedClass()->getPlayedTutorialList()[61] = static_cast<eTUTORIAL_FLAG>(1);
        overlay->showExitPopup();
        auto* box = dynamic_cast<cMessageBox*>(overlay->getChildByTag(cScriptLayer::kTagExitBox));
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(row.type, box->getType());
        overlay->closeExitPopup(false);
    }
    overlay->showExitPopup();
    // Answering no sends no result. The box is then closed explicitly, so that the yes below is
    // tested on a newly opened one.
    overlay->onCommandExitPopup(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_TRUE(testprobe::tutorialCalls().sendResults.empty());
    overlay->closeExitPopup(false);
    overlay->showExitPopup();
    overlay->onCommandExitPopup(nullptr, const_cast<char*>("<btn>yesBtn"));
    // Asserted before the first element is read, because indexing an empty list would be
    // undefined.
    ASSERT_EQ(1u, testprobe::tutorialCalls().sendResults.size());
    EXPECT_TRUE(testprobe::tutorialCalls().sendResults[0].first) << "reported as skipped";
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagExitBox));

    // The OK command becomes button value 100 in the runtime, even with its tag in capitals;
    // another name is passed on to the tutorial's commands unchanged.
    overlay->onCommand(nullptr, const_cast<char*>("<BTN>OK"));
    EXPECT_EQ(100, runtime->getButtonClick());
    overlay->onCommand(nullptr, const_cast<char*>("<btn>other"));
    EXPECT_EQ("<btn>other", testprobe::tutorialCalls().commands.back());
}

}  // namespace

namespace {

// Drives the overlay from scripts alone: one step shows things, a second hides them, and a third
// tries slot numbers at the top of the int range.
TEST_F(OverlayTest, TheModulePlacesUiSpritesTextsAndHintsByTheirTags) {
    // Set before the step runs, because the name is filled into the text when it is shown. Both
    // places in the text must receive it.
    cScriptSystem::setTutorialUserName("Ann");
    // The last argument of SHOW_UI is the slot, and the child's tag is the base plus that slot:
    // slot 2 becomes kTagUIBase + 2. Two calls cannot succeed, one with an unknown scene and one
    // with an empty file name, and the calls after the unknown scene must still run.
    writeStep("show.lua",
              "PT.SHOW_UI('tutorial.q7spr', 'btn_stop', 10, 10, 4, 0, 2)\n"
              "PT.SHOW_SPRITE('tutorial.q7spr', 'face', 1, 0, 0, 10, 10, 1, 4, 0, 0)\n"
              "PT.SHOW_SPRITE('tutorial.q7spr', 'missing', 1, 0, 0, 10, 10, 2, 4, 0, 0)\n"
              "PT.SHOW_TEXT('tutorial.q7spr', 'talk', '<text>body', 'k1', 0, 0, 4)\n"
              "PT.SHOW_TOUCH(1, 1, 7, 0, 4)\n"
              "PT.SHOW_UI('', 'btn_stop', 10, 10, 4, 0, 3)\n");
    ASSERT_TRUE(runtime->RegisterCore("show.lua"));
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagUIBase + 2));
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagUIBase + 3)) << "a file must be given";
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagSpriteBase + 1));
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagSpriteBase + 2)) << "no such scene";
    auto* text = dynamic_cast<CCQ7UILayer*>(overlay->getChildByTag(cScriptLayer::kTagText));
    ASSERT_NE(nullptr, text);
    ASSERT_NE(nullptr, text->getControlAsCCQ7Font("<text>body"));
    EXPECT_STREQ("Hello Ann, Ann!", text->getControlAsCCQ7Font("<text>body")->getText().c_str());
    gfx::Node* hint = overlay->getChildByTag(cScriptLayer::kTagTouchHint);
    ASSERT_NE(nullptr, hint);
    // The 7 is the third argument of SHOW_TOUCH, kept on the node as its user value.
    EXPECT_EQ(7, hint->getUserValue());
    writeStep("hide.lua", "PT.HIDE_UI(2) PT.HIDE_SPRITE(1, 0) PT.HIDE_TEXT() PT.HIDE_TOUCH()");
    ASSERT_TRUE(runtime->RegisterCore("hide.lua"));
    for (int tag : {cScriptLayer::kTagUIBase + 2, cScriptLayer::kTagSpriteBase + 1, cScriptLayer::kTagText,
                    cScriptLayer::kTagTouchHint})
        EXPECT_EQ(nullptr, overlay->getChildByTag(tag)) << tag;
    writeStep("far.lua", "PT.HIDE_UI(2147483647) PT.HIDE_SPRITE(2147483647, 0) PT.HIDE_SPRITE(2147483647, 1) done = 1");
    ASSERT_TRUE(runtime->RegisterCore("far.lua")) << "slots at the end of the range hide nothing, without overflow";
}

}  // namespace
