// @file The board download and content install prompts: texts, tags, answers and the Back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/cContentsInstallPopup.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"

namespace {

// Opens the two download prompts on a shown scene and checks their texts, their tags and the
// answers they give back. The board prompt reports through a callback that appends to a list, so
// the list's length shows how often it answered and its content shows what. Texts are loaded
// before a prompt is created, because the expected strings come from these entries with the size
// placeholder replaced. The install prompt has no callback here; its tag, its content name and the
// refusal of a second one are checked.
class DownloadPopupsTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        loadTexts({{"s6349", "Download ##DATASIZE##?"}, {"s6353", "Kind three: ##DATASIZE##"}, {"s6348", "Board"},
                   {"mg1131", "No"}, {"mg3591", "Yes"}, {"mg3586", "Install ##volume##?"}, {"mg2065", "Content"}});
    }
    static std::string textOf(CCQ7UILayer* layer, const char* control) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
        return font ? std::string(font->getText()) : std::string("(none)");
    }
    cReqDownloadMAP_Popup* ask(int mapKind) {
        // The size is 15 x 1024 x 1024 bytes, which the body shows as "15 MB".
        return cReqDownloadMAP_Popup::create(15728640, mapKind, [this](bool yes) { answers.push_back(yes); });
    }
    /// A command as the layer's command target gets it.
    static void* command(const char* name) { return const_cast<char*>(name); }
    std::vector<bool> answers;
};

TEST_F(DownloadPopupsTest, TheBoardPromptShowsTheSizeWithTheTextOfItsKind) {
    cReqDownloadMAP_Popup* popup = ask(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, popups()->getChildByTag(698));
    EXPECT_EQ("Download 15 MB?", textOf(popup, "<text>body"));
    EXPECT_EQ("Board", textOf(popup, "<text>title"));
    EXPECT_EQ("Yes", textOf(popup, "<_text>yesBtnText"));
    EXPECT_EQ("No", textOf(popup, "<_text>noBtnText"));
    EXPECT_EQ("Kind three: 15 MB", textOf(ask(3), "<text>body"));
    EXPECT_TRUE(answers.empty());
}

TEST_F(DownloadPopupsTest, TheBoardPromptTellsItsAnswerOnceWhenItCloses) {
    struct Row {
        const char* command;  ///< null: the Back key
        bool yes;
    };
    // The second row spells the command in capitals and must still mean yes, so command names are
    // matched without regard to case.
    for (const Row& row : {Row{"<btn>yesBtn", true}, Row{"<BTN>YESBTN", true}, Row{"<btn>noBtn", false},
                           Row{"<btn>closeBtn", false}, Row{nullptr, false}}) {
        SCOPED_TRACE(row.command ? row.command : "Back");
        answers.clear();
        cReqDownloadMAP_Popup* popup = ask(5);
        ASSERT_NE(popup, nullptr);
        // The extra reference keeps the object alive after the first command has closed it,
        // because the second command below is sent to the same popup.
        gfx::RefPtr<cReqDownloadMAP_Popup> keep(popup);
        if (row.command) {
            popup->onCommand(nullptr, command(row.command));
        } else {
            popup->onKeyReleased(6, nullptr);
        }
        popup->onCommand(nullptr, command("<btn>yesBtn"));  // after closing: no second answer
        EXPECT_EQ(std::vector<bool>{row.yes}, answers);
        step(1.0f);
        EXPECT_EQ(nullptr, popups()->getChildByTag(698)) << "closed";
    }
}

TEST_F(DownloadPopupsTest, TheInstallPromptShowsTheSizeAndOnlyOneIsShown) {
    cContentsInstallPopup* popup = cContentsInstallPopup::create("map_7", 2048);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, popups()->getChildByTag(77));
    EXPECT_EQ("map_7", popup->getContentsName());
    EXPECT_EQ("Install 2 KB?", textOf(popup, "<text>body"));
    EXPECT_EQ("Content", textOf(popup, "<text>title"));
    EXPECT_EQ("Yes", textOf(popup, "<_text>yesBtnText"));
    // The refusal comes while "map_7" is still open, and a different content name does not get
    // round it.
    EXPECT_EQ(nullptr, cContentsInstallPopup::create("map_8", 4096)) << "one is shown already";
}

TEST_F(DownloadPopupsTest, WithoutTheirLayoutNeitherPromptIsShown) {
    // Overwriting the layout file with text that holds no layout makes both create calls return
    // null, and the callback must not run either.
    ASSERT_TRUE(writeFile("spr/pop_common.q7spr", "{}"));
    EXPECT_EQ(nullptr, ask(5));
    EXPECT_EQ(nullptr, cContentsInstallPopup::create("map_7", 2048));
    EXPECT_TRUE(answers.empty());
}

}  // namespace
