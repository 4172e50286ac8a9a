// @file Tests of the lobby and in-game guides: sub tab numbering, their remembered tabs and the content shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/engine/UserDefault.h"
#include "platform/PTWebView.h"
#include "progress/cGuideContentList.h"
#include "progress/cGuidePopup.h"
#include "progress/cTotalGuidePopup.h"
#include "support/Q7SprWriter.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

void PutInt(uint8_t* bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}
template <typename Row>
void PutText(Row& row, size_t offset, const std::string& text) {
    std::memcpy(row.bytes + offset, text.data(), text.size());
}

_TOTALGUIDEMAININFO MainTab(int group, int type, const std::string& file, const std::string& scene) {
    _TOTALGUIDEMAININFO row{};
    PutInt(row.bytes, 0, group);
    PutInt(row.bytes, 4, type);
    PutText(row, 24, file);
    PutText(row, 152, scene);
    return row;
}
_GUIDEMAININFO Group(int group, const std::string& file, const std::string& scene) {
    _GUIDEMAININFO row{};
    PutInt(row.bytes, 0, group);
    PutText(row, 20, file);
    PutText(row, 84, scene);
    return row;
}
/// A sub tab of the group showing a content page of "guide_content.q7spr" ("-1" scene: no page).
_GUIDESUBINFO SubTab(int group, int contentType, const std::string& scene) {
    _GUIDESUBINFO row{};
    PutInt(row.bytes, 0, group);
    PutInt(row.bytes, 8, contentType);
    PutInt(row.bytes, 12, 0);
    PutText(row, 16, "-1");
    PutText(row, 32, "guide_content.q7spr");
    PutText(row, 96, scene);
    return row;
}
_GUIDECONTENTINFO ContentRow(int list) {
    _GUIDECONTENTINFO row{};
    row.groupId = list;
    std::string("guide_content.q7spr").copy(row.listFileName, sizeof row.listFileName - 1);
    std::string("row").copy(row.listMultiSceneName, sizeof row.listMultiSceneName - 1);
    return row;
}

const auto& Button = utiltest::ButtonTrack;
const auto& Layer = utiltest::LayerTrack;
/// The content area controls and "<btn>tab_1".."<btn>tab_8" with their captions.
void ContentArea(q7spr::MultiScene& m) {
    m.bound(0, {0, 0}, {800, 500});
    char name[32];
    for (int j = 1; j <= 8; ++j) {
        std::snprintf(name, sizeof name, "<btn>tab_%d", j);
        Button(m, name, 50.0f * j, 480);
        std::snprintf(name, sizeof name, "<_text>tab_%d", j);
        utiltest::TextTrack(m, name, 50 * j - 20, 490, 50 * j + 20, 470);
    }
    m.track("<scroll>content", 4).setScript("<scroll>", 0, 400, 800, 0);
    m.track("<_scroll>content", 4).setScript("<scroll>", 0, 400, 800, 0);
    Layer(m, "<layer>content", 0, 400, 800, 0);
    Button(m, "<scene>content_bg2_1", 400, 200);
    Button(m, "<btn>close", 780, 480);
    Button(m, "<btn>mapinfo", 700, 480);
}

class GuidePopupTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeLayouts());
        clearKeys();
        // Four sub tabs of group 1 before the two of group 2.
        tables->setGuideSubInfo({SubTab(1, 0, "c1"), SubTab(1, 0, "c2"), SubTab(1, 0, "c3"), SubTab(1, 2, "-1"),
                                 SubTab(2, 0, "c5"), SubTab(2, 0, "c6")});
        tables->setTotalGuideMainInfo({MainTab(1, 0, "guide_page.q7spr", "page1"),
                                       MainTab(2, 0, "guide_page.q7spr", "page2"),
                                       MainTab(3, 1, "ftp://example.invalid/x", "-1")});
        tables->setGuideMainInfo({Group(1, "guide_ingame.q7spr", "guide"), Group(2, "guide_ingame.q7spr", "guide"),
                                  Group(3, "-1", "guide")});
    }
    void TearDown() override {
        clearKeys();
        UtilTablesFixture::TearDown();
    }
    static void clearKeys() {
        gfx::UserDefault::getInstance()->deleteValueForKey(cTotalGuidePopup::kTabKey);
        gfx::UserDefault::getInstance()->deleteValueForKey(cGuidePopup::kTabKey);
    }
    bool writeLayouts() {
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        {
            auto& m = tabs.multiScene("lobby_guide", 1000);
            m.bound(0, {0, 0}, {800, 600});
            Layer(m, "<layer>content", 0, 500, 800, 0);
            Button(m, "<btn>close", 760, 560);
            char name[32];
            for (int i = 1; i <= 3; ++i) {
                std::snprintf(name, sizeof name, "<btn>tab_%d", i);
                Button(m, name, 100.0f * i, 560);
                std::snprintf(name, sizeof name, "<_text>tabtext_%d", i);
                utiltest::TextTrack(m, name, 100 * i - 30, 570, 100 * i + 30, 550);
                std::snprintf(name, sizeof name, "<_text>tabtext_%d_s", i);
                utiltest::TextTrack(m, name, 100 * i - 30, 570, 100 * i + 30, 550);
                std::snprintf(name, sizeof name, "<_scene>new%d", i);
                Button(m, name, 100.0f * i + 30, 580);
            }
        }
        if (!writeSpr("spr/lobby_tabbg.q7spr", tabs)) return false;

        Q7SprWriter pages;
        pages.sheet(32, 16);
        pages.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        ContentArea(pages.multiScene("page1", 1000));
        ContentArea(pages.multiScene("page2", 1000));
        if (!writeSpr("spr/guide_page.q7spr", pages)) return false;

        Q7SprWriter ingame;
        ingame.sheet(32, 16);
        ingame.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        ContentArea(ingame.multiScene("guide", 1000));
        if (!writeSpr("spr/guide_ingame.q7spr", ingame)) return false;

        Q7SprWriter content;
        content.sheet(32, 16);
        for (const char* scene : {"c1", "c2", "c3", "c5", "c6", "row"})
            content.multiScene(scene, 1000).bound(0, {0, 0}, {100, 100});
        return writeSpr("spr/guide_content.q7spr", content);
    }
    static bool enabled(CCQ7UILayer* ui, int tab) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>tab_%d", tab);
        auto* button = dynamic_cast<CCQ7MenuItemSprite*>(ui->getControl(name));
        return button && button->isEnabled();
    }
    static size_t contentPages(CCQ7UILayer* ui) {
        gfx::Node* layer = ui->getControl("<layer>content");
        return layer ? layer->getChildrenCount() : 0;
    }
    cTotalGuidePopup* lobbyGuide() { return dynamic_cast<cTotalGuidePopup*>(popups()->getChildByTag(cTotalGuidePopup::kTag)); }
    cGuidePopup* ingameGuide() { return dynamic_cast<cGuidePopup*>(popups()->getChildByTag(cGuidePopup::kTag)); }
    static CCQ7UILayer* page(cTotalGuidePopup* guide, int group) {
        return dynamic_cast<CCQ7UILayer*>(guide->getControl("<layer>content")->getChildByTag(group));
    }
};

}  // namespace

TEST_F(GuidePopupTest, LobbyGuideNumbersSubTabsOverTheWholeTableAndOpensOnce) {
    gfx::UserDefault::getInstance()->setIntegerForKey(cTotalGuidePopup::kTabKey, 5);
    cTotalGuidePopup::ShowGuidePopup(2);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    cTotalGuidePopup::ShowGuidePopup(1);
    EXPECT_EQ(lobbyGuide(), guide) << "a second call opens nothing";
    EXPECT_EQ(guide->getiTotalGuideMainTabID(), 2);

    CCQ7UILayer* second = page(guide, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(page(guide, 1)->isVisible());
    EXPECT_FALSE(enabled(second, 5)) << "group 2's first sub tab is row 5 of the table";
    EXPECT_TRUE(enabled(second, 6));
    EXPECT_EQ(contentPages(second), 1u) << "row 5's page";

    step(0.5f);
    guide->OnPageCommand(nullptr, const_cast<char*>("<btn>tab_6"));
    EXPECT_FALSE(enabled(second, 6));
    EXPECT_TRUE(enabled(second, 5));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 6);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 0)
        << "the in-game key is not touched";

    // Group 1 holds no row 6: no sub tab is selected and its content area stays empty.
    step(0.5f);
    guide->OnCommand(nullptr, const_cast<char*>("<btn>tab_1"));
    EXPECT_EQ(guide->getiTotalGuideMainTabID(), 1);
    CCQ7UILayer* first = page(guide, 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(enabled(first, j)) << j;
    EXPECT_EQ(contentPages(first), 0u);
}

TEST_F(GuidePopupTest, TabCommandsAreComparedAsText) {
    cTotalGuidePopup::ShowGuidePopup(1);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    CCQ7UILayer* first = page(guide, 1);
    ASSERT_NE(first, nullptr);
    struct Case {
        const char* command;
        int selected;  // 0: the selection stays on tab 1
    } const cases[] = {{"<btn>tab_01", 0}, {"<btn>tab_2x", 0}, {"<btn>tab_7", 0}, {"<btn>tab_3", 3}};
    for (const Case& c : cases) {
        step(0.5f);
        guide->OnPageCommand(nullptr, const_cast<char*>(c.command));
        const int expected = c.selected ? c.selected : 1;
        EXPECT_FALSE(enabled(first, expected)) << c.command;
    }
}

TEST_F(GuidePopupTest, ARefusedAddressIsNotShownAndTheWebViewsClose) {
    cTotalGuidePopup::ShowGuidePopup(3);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    gfx::Node* content = guide->getControl("<layer>content");
    auto* view = dynamic_cast<PTWebView*>(content->getChildByTag(3));
    ASSERT_NE(view, nullptr) << "the web view tab's view";
    EXPECT_EQ(view->getURL(), "") << "an ftp address is refused";
    EXPECT_FALSE(page(guide, 1)->isVisible());
    EXPECT_FALSE(page(guide, 2)->isVisible());

    tables->setTotalGuideMainInfo({MainTab(1, 0, "guide_page.q7spr", "page1"),
                                   MainTab(2, 0, "guide_page.q7spr", "page2"),
                                   MainTab(3, 1, "https://example.invalid/help", "-1")});
    guide->reopenCurrentMainTab();
    EXPECT_EQ(guide->getiTotalGuideMainTabID(), 3);
    EXPECT_EQ(view->getURL(), "https://example.invalid/help");
}

TEST_F(GuidePopupTest, InGameGuideNumbersInsideItsGroupUnderItsOwnKey) {
    gfx::UserDefault::getInstance()->setIntegerForKey(cTotalGuidePopup::kTabKey, 5);
    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 2);
    cGuidePopup::ShowGuidePopup(2);  // any kind but 1 opens at position 1
    cGuidePopup* guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideSubInfo().size(), 2u);
    EXPECT_FALSE(enabled(guide, 1)) << "kind 2 opens at position 1";
    EXPECT_TRUE(guide->getControl("<btn>tab_2")->isVisible());
    EXPECT_FALSE(guide->getControl("<btn>tab_3")->isVisible()) << "only the group's tabs show";
    EXPECT_FALSE(guide->getControl("<btn>mapinfo")->isVisible()) << "outside the game scene";
    EXPECT_EQ(contentPages(guide), 1u);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 1) << "the opening is kept";

    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 3);
    cGuidePopup::ShowGuidePopup(1);
    guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    int guides = 0;
    for (gfx::Node* child : popups()->getChildren()) guides += child->getTag() == cGuidePopup::kTag;
    EXPECT_EQ(guides, 1) << "the new guide replaces the old";
    EXPECT_FALSE(enabled(guide, 3)) << "kind 1 opens at its stored position, not the lobby's row 5";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 5);

    step(0.5f);
    guide->OnCommand(nullptr, const_cast<char*>("<btn>tab_4"));
    EXPECT_FALSE(enabled(guide, 4));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 4);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 5);
}

TEST_F(GuidePopupTest, ContentListTakesTheRowsOfItsSubTab) {
    tables->setGuideContentInfo({ContentRow(4), ContentRow(2), ContentRow(4)});
    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 4);
    cGuidePopup::ShowGuidePopup(1);
    cGuidePopup* guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(guide->getControl("<scroll>content"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getItemCount(), 2) << "the rows of list 4";
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(guide->getControl("<layer>content")->isVisible());
}

TEST_F(GuidePopupTest, AGroupWithoutAPopupFileOpensNothing) {
    for (int kind : {3, 9}) {
        cGuidePopup::ShowGuidePopup(kind);
        EXPECT_EQ(ingameGuide(), nullptr) << kind;
    }
    tables->setTotalGuideMainInfo({});
    cTotalGuidePopup::ShowGuidePopup(1);
    EXPECT_EQ(lobbyGuide(), nullptr);
}

TEST_F(GuidePopupTest, AContentRowLoadsOnlyABareFileName) {
    loadTexts({{"t1", "Title"}});
    struct Case {
        const char* file;
        bool loads;
    } const cases[] = {{"guide_content.q7spr", true}, {"../spr/guide_content.q7spr", false},
                       {"/guide_content.q7spr", false}, {"missing.q7spr", false}, {"-1", false}};
    for (const Case& c : cases) {
        _GUIDECONTENTINFO row{};
        std::string(c.file).copy(row.listFileName, sizeof row.listFileName - 1);
        std::string("row").copy(row.listMultiSceneName, sizeof row.listMultiSceneName - 1);
        std::string("t1").copy(row.title, sizeof row.title - 1);
        gfx::RefPtr<cGuideContentList> item(cGuideContentList::node());
        ASSERT_NE(item.get(), nullptr);
        EXPECT_EQ(item->InitScene(row), c.loads) << c.file;
    }
}
