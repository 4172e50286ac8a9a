// @file Tests of the lobby and in-game guides: sub tab numbering, their remembered tabs and the content shown.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/TutorialRewardInfo.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "items/cCardInfoScene.h"
#include "items/cLuckyItemInfoScene.h"
#include "progress/CCommunitySlot.h"
#include "progress/GuideContent.h"
#include "progress/cGuideEnhanceList.h"
#include "script/cStudyBtnSlot.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "platform/PTWebView.h"
#include "progress/cGuideContentList.h"
#include "progress/cGuidePopup.h"
#include "progress/cMapGuidePopupnew.h"
#include "data/cRoom.h"
#include "progress/cTotalGuidePopup.h"
#include "support/Q7SprWriter.h"
#include "tests/data/TutorialRows.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The bytes of a packed row as its data file holds them.
template <typename Row>
uint8_t* Bytes(Row& row) {
    // The helpers below write at byte offsets counted from here, so each offset must match the
    // packed layout of its row and stay inside it.
    return reinterpret_cast<uint8_t*>(&row);
}
// Writes the lowest byte first, whatever the host's byte order: 258 becomes 02 01 00 00. Going
// through uint32_t keeps the shift well defined for negatives, so -1 becomes four FF bytes.
void PutInt(uint8_t* bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}
// Copies the characters without a closing zero. The rows start zeroed, so the text ends correctly
// as long as it is shorter than its field.
template <typename Row>
void PutText(Row& row, size_t offset, const std::string& text) {
    std::memcpy(Bytes(row) + offset, text.data(), text.size());
}

// Type 0 is a tab with a layout page, named by file and scene. Type 1 is a web tab, whose address
// goes into the file field. That field runs from byte 24 to the scene at byte 152, so it holds 128
// bytes.
_TOTALGUIDEMAININFO MainTab(int group, int type, const std::string& file, const std::string& scene) {
    _TOTALGUIDEMAININFO row{};
    PutInt(Bytes(row), 0, group);
    PutInt(Bytes(row), 4, type);
    PutText(row, 24, file);
    PutText(row, 152, scene);
    return row;
}
// A group row names the popup layout of the in-game guide; the file "-1" stands for a group with
// no popup. The file field spans bytes 20 to 83, the scene starts at 84.
_GUIDEMAININFO Group(int group, const std::string& file, const std::string& scene) {
    _GUIDEMAININFO row{};
    PutInt(Bytes(row), 0, group);
    PutText(row, 20, file);
    PutText(row, 84, scene);
    return row;
}
/// A sub tab of the group showing a content page of "guide_content.q7spr" ("-1" scene: no page).
_GUIDESUBINFO SubTab(int group, int contentType, const std::string& scene) {
    _GUIDESUBINFO row{};
    PutInt(Bytes(row), 0, group);
    // The tests use content type 0 for a plain page, 1 for a page with question tooltips and 2 for
    // a list of content rows.
    PutInt(Bytes(row), 8, contentType);
    PutInt(Bytes(row), 12, 0);
    PutText(row, 16, "-1");
    PutText(row, 32, "guide_content.q7spr");
    PutText(row, 96, scene);
    return row;
}
// The list number is matched with the number of the open sub tab. Copying at most size - 1
// characters leaves the last byte zero, so the names stay terminated.
_GUIDECONTENTINFO ContentRow(int list) {
    _GUIDECONTENTINFO row{};
    row.groupId = list;
    std::string("guide_content.q7spr").copy(row.listFileName, sizeof row.listFileName - 1);
    std::string("row").copy(row.listMultiSceneName, sizeof row.listMultiSceneName - 1);
    return row;
}

// Reaches a member that is not public. Naming it through the derived class satisfies the access
// rule, while the resulting member pointer still belongs to cDataFileManager, so it can be applied
// to a plain table object without a cast.
struct GuideMapRows : cDataFileManager {
    static std::vector<_GuideMapInfo>& rows(cDataFileManager* tables) {
        return tables->*(&GuideMapRows::m_vecGuideMapInfo);
    }
};

const auto& Button = utiltest::ButtonTrack;
const auto& Layer = utiltest::LayerTrack;
/// The content area controls and "<btn>tab_1".."<btn>tab_8" with their captions.
void ContentArea(q7spr::MultiScene& m) {
    // One layout carries the controls of every kind of content, so the lobby pages and the in-game
    // guide can share it and each test uses the part it needs. It has eight tab buttons although
    // no group here has more than four sub tabs, which lets the tests check what happens to the
    // surplus.
    m.bound(0, {0, 0}, {800, 500});
    char name[32];
    for (int j = 1; j <= 8; ++j) {
        std::snprintf(name, sizeof name, "<btn>tab_%d", j);
        // Tab 3, for example, has its button at x 150 and its caption from 130 to 170.
        Button(m, name, 50.0f * j, 480);
        std::snprintf(name, sizeof name, "<_text>tab_%d", j);
        utiltest::TextTrack(m, name, 50 * j - 20, 490, 50 * j + 20, 470);
    }
    // The "content" scroll takes question pages, content rows and enhancement rows. The "scroll"
    // and "list" ones further down take the tutorials and the community links.
    m.track("<scroll>content", 4).setScript("<scroll>", 0, 400, 800, 0);
    m.track("<_scroll>content", 4).setScript("<scroll>", 0, 400, 800, 0);
    Layer(m, "<layer>content", 0, 400, 800, 0);
    Button(m, "<scene>content_bg2_1", 400, 200);
    Button(m, "<btn>close", 780, 480);
    Button(m, "<btn>mapinfo", 700, 480);
    m.track("<scroll>scroll", 4).setScript("<scroll>", 0, 400, 800, 0);
    m.track("<scroll>list", 4).setScript("<scroll>", 0, 400, 800, 0);
}

class GuidePopupTest : public utiltest::UtilTablesFixture {
protected:
    // Layouts come first, since a guide opened without them could show nothing, and ASSERT_TRUE
    // stops the setup there. The stored tabs are cleared so that a guide does not open on a
    // position left by another test.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeLayouts());
        clearKeys();
        // Four sub tabs of group 1 before the two of group 2.
        tables->setGuideSubInfo({SubTab(1, 0, "c1"), SubTab(1, 0, "c2"), SubTab(1, 0, "c3"), SubTab(1, 2, "-1"),
                                 SubTab(2, 0, "c5"), SubTab(2, 0, "c6")});
        // Tabs 1 and 2 share a layout file but use different scenes. Tab 3 is a web tab with an
        // ftp address, the one a test expects to be refused.
        tables->setTotalGuideMainInfo({MainTab(1, 0, "guide_page.q7spr", "page1"),
                                       MainTab(2, 0, "guide_page.q7spr", "page2"),
                                       MainTab(3, 1, "ftp://example.invalid/x", "-1")});
        // Groups 1 and 2 have a popup layout; group 3 exists but has none.
        tables->setGuideMainInfo({Group(1, "guide_ingame.q7spr", "guide"), Group(2, "guide_ingame.q7spr", "guide"),
                                  Group(3, "-1", "guide")});
    }
    void TearDown() override {
        clearKeys();
        UtilTablesFixture::TearDown();
    }
    // The two guides remember their tab under separate keys in the user defaults, which outlive a
    // fixture, so both are deleted before and after each test.
    static void clearKeys() {
        gfx::UserDefault::getInstance()->deleteValueForKey(cTotalGuidePopup::kTabKey);
        gfx::UserDefault::getInstance()->deleteValueForKey(cGuidePopup::kTabKey);
    }
    // Writes one layout file after another and stops with false at the first that fails. The names
    // used here must agree with those in the table rows set by SetUp and the tests.
    bool writeLayouts() {
        char name[32];
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        {
            auto& m = tabs.multiScene("lobby_guide", 1000);
            m.bound(0, {0, 0}, {800, 600});
            Layer(m, "<layer>content", 0, 500, 800, 0);
            Button(m, "<btn>close", 760, 560);
            // The three main tabs each have a button, two captions at the same place and a new
            // mark: for tab 2 the button is at 200, the captions run from 170 to 230 and the mark
            // is at 230.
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
        // There is no "c4" because the fourth sub tab has the scene "-1". "row" is the layout of
        // the content list rows.
        for (const char* scene : {"c1", "c2", "c3", "c5", "c6", "row"})
            content.multiScene(scene, 1000).bound(0, {0, 0}, {100, 100});
        {
            // A content page with two question anchors, an enhancement row with three slots, a tooltip.
            auto& questions = content.multiScene("questions", 1000);
            // Only anchors 1 and 2 exist, so a command for a third tooltip has no anchor of its
            // own.
            questions.bound(0, {0, 0}, {400, 300});
            Layer(questions, "<layer>tooltip1", 0, 300, 100, 200);
            Layer(questions, "<layer>tooltip2", 100, 300, 200, 200);
            auto& enhance = content.multiScene("enhance", 1000);
            enhance.bound(0, {0, 0}, {300, 100});
            for (int k = 0; k < 3; ++k) {
                // The slots are 90 wide at steps of 100: the second one covers 100 to 190.
                std::snprintf(name, sizeof name, "<layer>Item_%d", k + 1);
                Layer(enhance, name, 100 * k, 100, 100 * k + 90, 0);
            }
            utiltest::TextTrack(enhance, "<text>title", 0, 120, 300, 100);
            auto& tip = content.multiScene("tip", 1000);
            tip.bound(0, {0, 0}, {200, 80});
            utiltest::TextTrack(tip, "<bound>", 0, 80, 200, 0);
            utiltest::TextTrack(tip, "<text>body", 10, 70, 190, 10);
        }
        if (!writeSpr("spr/guide_content.q7spr", content)) return false;

        Q7SprWriter community;
        community.sheet(32, 16);
        community.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        community.scene("icon_a", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        community.multiScene("tutorial", 1000).bound(0, {0, 0}, {400, 60});
        auto& slot = community.multiScene("help_list", 1000);
        slot.bound(0, {0, 0}, {400, 60});
        Button(slot, "<scene>icon", 20, 30);
        Button(slot, "<btn>Go", 360, 30);
        utiltest::TextTrack(slot, "<text>text", 50, 50, 300, 10);
        utiltest::TextTrack(slot, "<_text>Go", 330, 40, 390, 20);
        return writeSpr(CCommunitySlot::kFile, community);
    }
    // A selected tab is recognised by its disabled button, so false is the answer for the open
    // tab. A control that is missing or is not a menu item also gives false.
    static bool enabled(CCQ7UILayer* ui, int tab) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>tab_%d", tab);
        auto* button = dynamic_cast<CCQ7MenuItemSprite*>(ui->getControl(name));
        return button && button->isEnabled();
    }
    // Counts the pages in the content layer, with 0 for a layout without that layer.
    static size_t contentPages(CCQ7UILayer* ui) {
        gfx::Node* layer = ui->getControl("<layer>content");
        return layer ? layer->getChildrenCount() : 0;
    }
    // Finds a guide by its tag among the popups; the result is null when none is open. A pointer
    // from an earlier call must be fetched again once a guide has been replaced.
    cTotalGuidePopup* lobbyGuide() { return dynamic_cast<cTotalGuidePopup*>(popups()->getChildByTag(cTotalGuidePopup::kTag)); }
    // Looks among the popups only. In the game scene the guide hangs on the scene itself under
    // another tag.
    cGuidePopup* ingameGuide() { return dynamic_cast<cGuidePopup*>(popups()->getChildByTag(cGuidePopup::kTag)); }
    // The lobby guide keeps its main tab pages side by side in one layer, each tagged with its
    // group number. Hidden pages are found too.
    static CCQ7UILayer* page(cTotalGuidePopup* guide, int group) {
        return dynamic_cast<CCQ7UILayer*>(guide->getControl("<layer>content")->getChildByTag(group));
    }
};

}  // namespace

TEST_F(GuidePopupTest, LobbyGuideNumbersSubTabsOverTheWholeTableAndOpensOnce) {
    // The lobby key counts rows over the whole sub tab table: rows 1 to 4 belong to group 1, rows
    // 5 and 6 to group 2. Row 5 is thus group 2's first sub tab.
    gfx::UserDefault::getInstance()->setIntegerForKey(cTotalGuidePopup::kTabKey, 5);
    cTotalGuidePopup::ShowGuidePopup(2);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    // The second call asks for another main tab, yet the open guide stays on tab 2, so the request
    // is dropped entirely.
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
    // Sub tab presses go through OnPageCommand and main tab presses through OnCommand. The same
    // name, such as "<btn>tab_1", means a different tab in each.
    guide->OnPageCommand(nullptr, const_cast<char*>("<btn>tab_6"));
    EXPECT_FALSE(enabled(second, 6));
    EXPECT_TRUE(enabled(second, 5));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 6);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 0)
        << "the in-game key is not touched";

    // Group 1 holds no row 6: no sub tab is selected and its content area stays empty.
    step(0.5f);
    // The stored number is 6 by now and carries over to the newly shown page. Group 1 ends at row
    // 4, so nothing matches and all four of its buttons stay enabled.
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
    // A number parser would read "tab_2x" as 2 and select it. "tab_7" does have a button in the
    // layout but no row in the table. "tab_3" comes last because it moves the selection, and it
    // shows that a proper command does work.
    for (const Case& c : cases) {
        step(0.5f);
        guide->OnPageCommand(nullptr, const_cast<char*>(c.command));
        // The entry 0 means that tab 1 must still be the selected one after the command.
        const int expected = c.selected ? c.selected : 1;
        EXPECT_FALSE(enabled(first, expected)) << c.command;
    }
}

TEST_F(GuidePopupTest, ARefusedAddressIsNotShownAndTheWebViewsClose) {
    cTotalGuidePopup::ShowGuidePopup(3);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    gfx::Node* content = guide->getControl("<layer>content");
    // A web tab's view lies in the same layer as the pages and is tagged with its group in the
    // same way.
    auto* view = dynamic_cast<PTWebView*>(content->getChildByTag(3));
    ASSERT_NE(view, nullptr) << "the web view tab's view";
    // The view is created even when the address is refused; it merely stays without one.
    EXPECT_EQ(view->getURL(), "") << "an ftp address is refused";
    EXPECT_FALSE(page(guide, 1)->isVisible());
    EXPECT_FALSE(page(guide, 2)->isVisible());

    tables->setTotalGuideMainInfo({MainTab(1, 0, "guide_page.q7spr", "page1"),
                                   MainTab(2, 0, "guide_page.q7spr", "page2"),
                                   MainTab(3, 1, "https://example.invalid/help", "-1")});
    // The main tab row is read again from the replaced table, and the existing view takes the new
    // address, so the pointer fetched above is still the right one.
    guide->reopenCurrentMainTab();
    EXPECT_EQ(guide->getiTotalGuideMainTabID(), 3);
    EXPECT_EQ(view->getURL(), "https://example.invalid/help");
}

TEST_F(GuidePopupTest, InGameGuideNumbersInsideItsGroupUnderItsOwnKey) {
    // Each guide gets its own stored number, so a mix-up of the keys would show in the checks
    // below.
    gfx::UserDefault::getInstance()->setIntegerForKey(cTotalGuidePopup::kTabKey, 5);
    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 2);
    cGuidePopup::ShowGuidePopup(2);  // any kind but 1 opens at position 1
    cGuidePopup* guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    // The in-game guide holds only the rows of its group and counts positions from 1 inside it.
    // Its position 1 in group 2 is row 5 in the lobby guide.
    EXPECT_EQ(guide->getGuideSubInfo().size(), 2u);
    EXPECT_FALSE(enabled(guide, 1)) << "kind 2 opens at position 1";
    // Group 2 has two sub tabs, so buttons 1 and 2 show and button 3 of the shared layout is
    // hidden.
    EXPECT_TRUE(guide->getControl("<btn>tab_2")->isVisible());
    EXPECT_FALSE(guide->getControl("<btn>tab_3")->isVisible()) << "only the group's tabs show";
    EXPECT_FALSE(guide->getControl("<btn>mapinfo")->isVisible()) << "outside the game scene";
    EXPECT_EQ(contentPages(guide), 1u);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 1) << "the opening is kept";

    // Changing the key while a guide is open does nothing to that guide; the next opening with
    // kind 1 reads it.
    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 3);
    cGuidePopup::ShowGuidePopup(1);
    // The earlier guide has been replaced, so its pointer must not be used any more.
    guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    int guides = 0;
    // Each comparison adds 1 or 0, which makes the sum the number of guides left among the popups.
    for (gfx::Node* child : popups()->getChildren()) guides += child->getTag() == cGuidePopup::kTag;
    EXPECT_EQ(guides, 1) << "the new guide replaces the old";
    EXPECT_FALSE(enabled(guide, 3)) << "kind 1 opens at its stored position, not the lobby's row 5";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 5);

    step(0.5f);
    // A press stores the new position under the in-game key at once, while the lobby's 5 stays as
    // it was.
    guide->OnCommand(nullptr, const_cast<char*>("<btn>tab_4"));
    EXPECT_FALSE(enabled(guide, 4));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cGuidePopup::kTabKey, 0), 4);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey(cTotalGuidePopup::kTabKey, 0), 5);
}

TEST_F(GuidePopupTest, InTheGameSceneTheGuideSitsOnTheSceneAndShowsTheRunningMapsGuide) {
    Q7SprWriter map;
    map.sheet(32, 16);
    map.multiScene("guide", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(writeSpr("spr/map_guide.q7spr", map));
    _GuideMapInfo slide{};
    slide.nMapKind = -1;
    // The same number is given to the room's map kind further down, which is how this guide row
    // comes to be the one shown.
    slide.nMainGroupIdx = 3;
    slide.nSubGroundIdx = 1;
    slide.iTutorialIndex = -1;
    std::string("map_guide.q7spr").copy(slide.PopupSpr, sizeof slide.PopupSpr - 1);
    std::string("guide").copy(slide.PopupMultiScene, sizeof slide.PopupMultiScene - 1);
    // Replaces the whole vector, so this is the only map guide there is.
    GuideMapRows::rows(tables) = {slide};

    // Outside the game scene the map information button opens nothing.
    cGuidePopup::ShowGuidePopup(1);
    ASSERT_NE(ingameGuide(), nullptr);
    // Called directly, because the button for it is hidden outside the game scene.
    ingameGuide()->ShowInGameInfoPopup();
    EXPECT_EQ(ingameGuide()->getChildByTag(cGuidePopup::kMapInfoTag), nullptr);
    // Clears the popup guide away so that it does not stand beside the one opened in the game
    // scene.
    ingameGuide()->removeFromParent();

    // A recording scene takes the place of the game scene and must be registered before it can be
    // shown; its node is then the parent to search.
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    gfx::Node* game = recording(SCENE_INGAME);
    cGuidePopup::ShowGuidePopup(1);
    cGuidePopup::ShowGuidePopup(1);
    int guides = 0;
    // In the game scene the guide is a direct child of the scene and carries kGameSceneTag instead
    // of kTag.
    for (gfx::Node* child : game->getChildren()) guides += child->getTag() == cGuidePopup::kGameSceneTag;
    EXPECT_EQ(guides, 1) << "the new guide replaces the old";
    auto* guide = dynamic_cast<cGuidePopup*>(game->getChildByTag(cGuidePopup::kGameSceneTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), cGuidePopup::kGameSceneTag);
    EXPECT_TRUE(guide->getControl("<btn>mapinfo")->isVisible());

    ROOMINFO* room = cSingleton<cRoom>::getInstance()->getRoomInfo();
    // The room record belongs to a singleton that other tests use as well, so its map kind is
    // saved and put back. Only an EXPECT stands in between, so a failure there still reaches the
    // restoring line.
    const int mapKind = room->mapKind;
    room->mapKind = 3;
    step(0.5f);
    guide->OnCommand(nullptr, const_cast<char*>("<btn>mapinfo"));
    EXPECT_NE(dynamic_cast<cMapGuidePopupnew*>(guide->getChildByTag(cGuidePopup::kMapInfoTag)), nullptr)
        << "the guide of the room's map kind";
    room->mapKind = mapKind;
    guide->removeFromParent();
}

TEST_F(GuidePopupTest, ContentListTakesTheRowsOfItsSubTab) {
    // Sub tab 4 of group 1 is the one with content type 2, and its position is the list number: of
    // the lists 4, 2, 4 the first and third rows are taken.
    tables->setGuideContentInfo({ContentRow(4), ContentRow(2), ContentRow(4)});
    gfx::UserDefault::getInstance()->setIntegerForKey(cGuidePopup::kTabKey, 4);
    cGuidePopup::ShowGuidePopup(1);
    cGuidePopup* guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(guide->getControl("<scroll>content"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getItemCount(), 2) << "the rows of list 4";
    // A list is shown in the scroll, and the layer for single pages is hidden in exchange.
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(guide->getControl("<layer>content")->isVisible());
}

TEST_F(GuidePopupTest, AGroupWithoutAPopupFileOpensNothing) {
    // Group 3 is in the table with the file "-1", group 9 is not in it; both end without a guide.
    for (int kind : {3, 9}) {
        cGuidePopup::ShowGuidePopup(kind);
        EXPECT_EQ(ingameGuide(), nullptr) << kind;
    }
    // With no main tab rows at all the lobby guide does not open either.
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
    // The two names with a path point at a layout that SetUp did write, so the refusal comes from
    // the form of the name. "missing.q7spr" has the right form but no file behind it.
    for (const Case& c : cases) {
        _GUIDECONTENTINFO row{};
        std::string(c.file).copy(row.listFileName, sizeof row.listFileName - 1);
        std::string("row").copy(row.listMultiSceneName, sizeof row.listMultiSceneName - 1);
        std::string("t1").copy(row.title, sizeof row.title - 1);
        // The row is never added to a parent, so the RefPtr is what keeps it alive until the end
        // of the round.
        gfx::RefPtr<cGuideContentList> item(cGuideContentList::node());
        ASSERT_NE(item.get(), nullptr);
        EXPECT_EQ(item->InitScene(row), c.loads) << c.file;
    }
}

namespace {

_GUIDEENHANCEINFO EnhanceRow(const std::array<int, 3>& ids, const std::array<int, 3>& levels) {
    _GUIDEENHANCEINFO row{};
    PutText(row, 0, "guide_content.q7spr");
    PutText(row, 64, "enhance");
    for (int k = 0; k < 3; ++k) {
        // The ids stand at 94, 98 and 102, the levels at 118, 122 and 126. The last level ends
        // just where the title key begins, at 130.
        PutInt(Bytes(row), 94 + 4 * k, ids[static_cast<size_t>(k)]);
        PutInt(Bytes(row), 118 + 4 * k, levels[static_cast<size_t>(k)]);
    }
    PutText(row, 130, "t1");
    return row;
}

// The key field spans bytes 12 to 27 and the tooltip's file bytes 28 to 91, so the key may have 15
// characters and a closing zero. The three numbers are the group, the sub tab in it and the
// question's number.
_GUIDEQUESTIONINFO Question(int group, int sub, int index, const std::string& key) {
    _GUIDEQUESTIONINFO row{};
    PutInt(Bytes(row), 0, group);
    PutInt(Bytes(row), 4, sub);
    PutInt(Bytes(row), 8, index);
    PutText(row, 12, key);
    PutText(row, 28, "guide_content.q7spr");
    PutText(row, 92, "tip");
    return row;
}

}  // namespace

TEST_F(GuidePopupTest, AnEnhancementRowShowsACardThenALuckyItemAndLeavesAnEmptySlot) {
    loadTexts({{"t1", "Stronger"}});
    _ITEM_INFO card = Item(30001, 2, 7);
    card.category = 3;
    loadItems({card});
    auto* skills = new utiltest::TestSkills();
    // The tables own the skill manager from here on; the inventory is given a plain pointer to it,
    // which the test clears again at its end.
    tables->m_pSkillMgr.reset(skills);
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    inventory->setSkillManager(skills);
    skills->add(41, SKILL_DETAIL_INFO{});

    gfx::RefPtr<cGuideEnhanceList> row(cGuideEnhanceList::node());
    // Id 30001 is the loaded item and is shown with level 3, id 41 is the skill added above and 0
    // leaves the third slot empty.
    ASSERT_TRUE(row->InitScene(EnhanceRow({30001, 41, 0}, {3, 1, 0})));
    // Returns the view in a slot only when it is the single one there. A missing slot, an empty
    // one and one with two views all give null, so a doubled view fails the test too.
    auto only = [&](int slot) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>Item_%d", slot);
        gfx::Node* layer = row->getControl(name);
        return layer && layer->getChildrenCount() == 1 ? layer->getChildren().front() : nullptr;
    };
    auto* shownCard = dynamic_cast<cCardInfoScene*>(only(1));
    ASSERT_NE(shownCard, nullptr) << "the character card of the first slot";
    EXPECT_EQ(shownCard->getCardLevel(), 3);
    EXPECT_NE(dynamic_cast<cLuckyItemInfoScene*>(only(2)), nullptr) << "the lucky item of the second slot";
    EXPECT_EQ(row->getControl("<layer>Item_3")->getChildrenCount(), 0u) << "no id, no view";
    EXPECT_EQ(std::string(row->getControlAsCCQ7Font("<text>title")->getText().c_str()), "Stronger");

    // The lobby guide's sub tab of type 3 lists every row with the lobby's row class.
    tables->setGuideEnhanceInfo({EnhanceRow({0, 0, 0}, {0, 0, 0}), EnhanceRow({41, 0, 0}, {1, 0, 0})});
    gfx::RefPtr<CCQ7UILayer> area(CCQ7UILayerEx::simpleUI("spr/guide_page.q7spr", "page1"));
    ASSERT_TRUE(area);
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(area->getControl("<scroll>content"));
    // The last argument selects the lobby's row class, which the cast below confirms.
    guidecontent::FillEnhanceList(area.get(), scroll, true);
    ASSERT_EQ(scroll->getItemCount(), 2);
    EXPECT_NE(dynamic_cast<cTotalGuideEnhanceList*>(scroll->getItemByIndex(0)), nullptr);

    // Without the item manager even a row with a known id is refused as a whole. The manager is
    // put back right after, as the inventory is shared.
    inventory->setTarnelItemManager(nullptr);
    gfx::RefPtr<cGuideEnhanceList> without(cGuideEnhanceList::node());
    EXPECT_FALSE(without->InitScene(EnhanceRow({41, 0, 0}, {1, 0, 0}))) << "no item tables";
    inventory->setTarnelItemManager(tables->getTarnelItem());
    inventory->setSkillManager(nullptr);
}

TEST_F(GuidePopupTest, AQuestionTooltipOpensOnItsAnchorOnlyForAKnownNumber) {
    loadTexts({{"q1", "Question one"}});
    // Replaces the sub tabs with a single one of type 1, so the guide opens directly on the page
    // with the question anchors.
    tables->setGuideSubInfo({SubTab(1, 1, "questions")});
    tables->setGuideQuestionInfo({Question(1, 1, 1, "q1"), Question(2, 1, 2, "q1")});
    cGuidePopup::ShowGuidePopup(1);
    cGuidePopup* guide = ingameGuide();
    ASSERT_NE(guide, nullptr);
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(guide->getControl("<scroll>content"));
    ASSERT_NE(scroll, nullptr);
    // For this content type the page sits in the scroll and not in the content layer, so the
    // anchors have to be looked up on it.
    auto* page = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0));
    ASSERT_NE(page, nullptr) << "the sub tab's page is the scroll's one item";
    const struct {
        const char* command;
        const char* anchor;
        bool shown;
    } cases[] = {{"<btn>tooltip2", "<layer>tooltip2", false},   // its row is of another group
                 {"<btn>tooltip3", "<layer>tooltip1", false},   // beyond the number of rows
                 {"<btn>tooltip1", "<layer>tooltip1", true}};
    // The two refused commands run first, while no tooltip is open. For number 3, which exceeds
    // the two rows, the first anchor is checked because the page has no third.
    for (const auto& c : cases) {
        step(0.5f);
        guide->OnPageCommand(nullptr, const_cast<char*>(c.command));
        auto* tip = dynamic_cast<CCQ7ResizablePopupEx*>(
            page->getControl(c.anchor)->getChildByTag(guidecontent::kQuestionToolTipTag));
        EXPECT_EQ(tip != nullptr, c.shown) << c.command;
        // The pointer is null in the refused cases, where there is no text to compare.
        if (tip) {
            EXPECT_EQ(tip->getBodyText(), "Question one");
        }
    }
}

TEST_F(GuidePopupTest, TheLobbyGuideListsTutorialsByDisplayOrderAndTheCommunityLinks) {
    loadTexts({{"m1", "Forum"}, {"b1", "Go"}});
    std::vector<TutorialRewardInfo> rows;
    // Each pair is a tutorial's id and its display order. The order 2, 2, 5 gives 1001, 1004,
    // 1003; 1002 has -1 and is left out. The ids are deliberately not in sorted order in the
    // table.
    for (const auto& t : std::vector<std::array<int, 2>>{{1003, 5}, {1001, 2}, {1002, -1}, {1004, 2}}) {
        TutorialRewardInfo info{};
        info.tutorialUID = t[0];
        info.tutorialType = 1;
        info.displayOrder = t[1];
        info.nMinLv = info.nMaxLv = -1;
        rows.push_back(info);
    }
    ASSERT_TRUE(tablerows::LoadTutorialRows(*tables, rows));
    CCommunityInfo forum;
    forum.cIconSceneName = "icon_a";
    forum.cMentString = "m1";
    forum.cBtnString = "b1";
    forum.cLinkUrl = "https://forum.example.invalid/";
    CCommunityInfo other = forum;
    // The second link differs from the first only in its open kind, so that alone explains a
    // different reaction to the button.
    other.iOpenKind = 1;
    tables->m_vecCommunityInfo = {forum, other};
    // Turns main tab 3 from a web tab into a layout page, since the community links need a page
    // with a "<scroll>list" to go into.
    tables->setTotalGuideMainInfo({MainTab(1, 0, "guide_page.q7spr", "page1"),
                                   MainTab(2, 0, "guide_page.q7spr", "page2"),
                                   MainTab(3, 0, "guide_page.q7spr", "page1")});
    cTotalGuidePopup::ShowGuidePopup(1);
    cTotalGuidePopup* guide = lobbyGuide();
    ASSERT_NE(guide, nullptr);
    auto* tutorials = dynamic_cast<CCQ7ScrollLayer*>(page(guide, 2)->getControl("<scroll>scroll"));
    ASSERT_NE(tutorials, nullptr);
    std::vector<int> order;
    // Items of another class are skipped, so a wrong row would show up as a missing id in the
    // comparison.
    for (int i = 0; i < tutorials->getItemCount(); ++i)
        if (auto* slot = dynamic_cast<cStudyBtnSlot*>(tutorials->getItemByIndex(i))) order.push_back(slot->getTutorialUID());
    EXPECT_EQ(order, (std::vector<int>{1001, 1004, 1003})) << "ascending order, ties in table order, none negative";

    auto* links = dynamic_cast<CCQ7ScrollLayer*>(page(guide, 3)->getControl("<scroll>list"));
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->getItemCount(), 2);
    auto* first = dynamic_cast<CCommunitySlot*>(links->getItemByIndex(0));
    auto* second = dynamic_cast<CCommunitySlot*>(links->getItemByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::string(first->getControlAsCCQ7Font("<text>text")->getText().c_str()), "Forum");
    EXPECT_EQ(std::string(first->getControlAsCCQ7Font("<_text>Go")->getText().c_str()), "Go");
    // The trace is shared by everything that ran before, so it is emptied to make the next check
    // count only this press. The link that must not open is pressed first; after it the trace
    // still holds no action link, and the later hit can only come from the first slot.
    cCallTrace::clear();
    second->OnCommand(nullptr, const_cast<char*>("<btn>Go"));
    EXPECT_FALSE(cCallTrace::contains("cUtil::runActionLink")) << "another open kind opens nothing";
    step(0.5f);
    first->OnCommand(nullptr, const_cast<char*>("<btn>Go"));
    EXPECT_TRUE(cCallTrace::contains("cUtil::runActionLink")) << "the browser link";
}
