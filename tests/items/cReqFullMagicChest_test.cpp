// @file Tests of the start-hurdle warning popup: texts by type, the continuation on yes only, Back.
#include "items/cReqFullMagicChest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cSceneManager.h"
#include "host/engine/EngineTestHooks.h"
#include "script/CScriptMgr.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

namespace {

// Each test opens the popup on the current scene's popup layer, so the layer must exist before
// show() is called; the base SetUp therefore runs first.
class ReqFullMagicChestTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // Type 1 takes its body from mg5817 and type 2 from mg17007, while mg5818 and mg5819 label
        // the yes and no buttons.
        loadTexts({{"mg5816", "Full"}, {"mg5817", "The cube slots are full"}, {"mg17006", "Games"},
                   {"mg17007", "No more games today"}, {"mg5818", "Go"}, {"mg5819", "Stop"}});
    }
    static gfx::Node* layer() { return cSceneManager::sharedClass()->getCurScenePopupLayer(); }
    // A missing control yields an empty string, so a failed lookup shows up as a text mismatch
    // instead of a null dereference.
    static std::string text(cReqFullMagicChest* popup, const char* control) {
        CCQ7Font* font = popup->getControlAsCCQ7Font(control);
        return font ? std::string(font->getText().c_str()) : std::string();
    }
};

TEST_F(ReqFullMagicChestTest, EachTypeShowsItsTextsAndBothButtons) {
    const struct {
        int type;
        // Type 9 has no text of its own: the popup must still open with both buttons, but with an
        // empty body.
        const char* body;
    } rows[] = {{1, "The cube slots are full"}, {2, "No more games today"}, {9, ""}};
    for (const auto& row : rows) {
        cReqFullMagicChest* popup = cReqFullMagicChest::show(layer(), row.type, nullptr);
        ASSERT_NE(popup, nullptr) << row.type;
        EXPECT_EQ(popup->getBodyText(), row.body) << row.type;
        EXPECT_EQ(text(popup, "<_text>yesBtnText"), "Go");
        EXPECT_EQ(text(popup, "<_text>noBtnText"), "Stop");
        // Nothing closes the popup between rows, so from the second row on show() meets an earlier
        // warning under the same tag.
        EXPECT_EQ(layer()->getChildByTag(cReqFullMagicChest::kTag), popup) << "a former warning is replaced";
    }
}

TEST_F(ReqFullMagicChestTest, OnlyTheYesButtonRunsTheContinuationAndOnlyOnce) {
    const struct {
        const char* command;
        // The upper-case row pins down that command matching ignores case.
        int runs;
    } rows[] = {{"<btn>yesBtn", 1}, {"<BTN>YESBTN", 1}, {"<btn>noBtn", 0}, {"<btn>close", 0}};
    for (const auto& row : rows) {
        CScriptMgr tutorial;
        int runs = 0;
        cReqFullMagicChest* popup = cReqFullMagicChest::show(layer(), 1, [&runs] { ++runs; });
        ASSERT_NE(popup, nullptr);
        // Holds a reference so the popup can still be queried after it leaves its parent.
        gfx::RefPtr<cReqFullMagicChest> keep(popup);
        popup->onPopupCommand(nullptr, const_cast<char*>(row.command));
        // Repeated with no frame stepped in between, so the press must be dropped before it is
        // recorded or counted.
        popup->onPopupCommand(nullptr, const_cast<char*>(row.command));
        EXPECT_EQ(runs, row.runs) << row.command;
        EXPECT_EQ(testprobe::tutorialCalls().commands, std::vector<std::string>{row.command}) << "the second press came within 0.3 s";
        // 20 steps of 0.05 s make 1 s, by which time the popup must be detached.
        gfx::test::stepFrames(20, 0.05f);
        EXPECT_EQ(popup->getParent(), nullptr) << row.command << " closes the warning";
    }
}

TEST_F(ReqFullMagicChestTest, TheBackKeyNeverRunsTheContinuation) {
    int runs = 0;
    cReqFullMagicChest* popup = cReqFullMagicChest::show(layer(), 2, [&runs] { ++runs; });
    ASSERT_NE(popup, nullptr);
    gfx::RefPtr<cReqFullMagicChest> keep(popup);
    popup->onKeyReleased(6, nullptr);
    // Called directly after the key, this shows that Back leaves no continuation that a later
    // request could still run.
    cReqFullMagicChest::continueRequest(popup);
    EXPECT_EQ(runs, 0);
}

}  // namespace
