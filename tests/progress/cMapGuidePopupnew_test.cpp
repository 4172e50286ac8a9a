// @file Tests of the map guide: tabs, slides, dots and arrows, the swipe, and the slideshow over map kinds.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/TutorialRewardInfo.h"
#include "data/cRoom.h"
#include "progress/cMapGuidePopupnew.h"
#include "support/Q7SprWriter.h"
#include "tests/data/TutorialRows.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Deriving from the manager gives access to its row vector. The member pointer is named through
// this struct but belongs to the base class, so it can be applied to a plain manager without a
// cast.
struct GuideRows : cDataFileManager {
    // Returns the live vector and not a copy, so a test can assign, extend or clear the rows that
    // the popup reads.
    static std::vector<_GuideMapInfo>& rows(cDataFileManager* tables) {
        return tables->*(&GuideRows::m_vecGuideMapInfo);
    }
};

// Builds one guide row for a map kind, a main group and a tab. The row starts zeroed and each copy
// stops one byte short of the field, because string::copy writes no terminator and the last zero
// has to survive. The tutorial index of -1 means that the slide offers no tutorial.
_GuideMapInfo Slide(int mapKind, int group, int tab, const std::string& subTitle) {
    _GuideMapInfo row{};
    row.nMapKind = mapKind;
    row.nMainGroupIdx = group;
    row.nSubGroundIdx = tab;
    std::string("map_guide.q7spr").copy(row.PopupSpr, sizeof row.PopupSpr - 1);
    std::string("guide").copy(row.PopupMultiScene, sizeof row.PopupMultiScene - 1);
    subTitle.copy(row.subTitle, sizeof row.subTitle - 1);
    row.iTutorialIndex = -1;
    return row;
}

const auto& Button = utiltest::ButtonTrack;
const auto& Layer = utiltest::LayerTrack;

// Draws every control the popup looks up. The same layout serves two scene names, so it is written
// once as a function.
void GuideLayout(q7spr::MultiScene& m) {
    m.bound(0, {0, 0}, {800, 600});
    char name[32];
    // The four tab places are 80 by 40, the size of the tab button scene. The first spans 100 to
    // 180 and the fourth 400 to 480.
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "<layer>btn_%d", i);
        Layer(m, name, 100 * i, 580, 100 * i + 80, 540);
    }
    Layer(m, "<layer>img", 100, 500, 700, 200);
    Layer(m, "<layer>dot", 300, 190, 500, 170);
    // All buttons share one point, which is harmless because the tests press them by name and not
    // by position.
    for (const char* button : {"<btn>arrow_L", "<btn>arrow_R", "<btn>tutorial", "<btn>cancel", "<btn>Left",
                               "<btn>Right", "<btn>guide_back", "<btn>guide_next"})
        Button(m, button, 50, 50);
    utiltest::TextTrack(m, "<text>title", 0, 600, 800, 580);
    utiltest::TextTrack(m, "<text>text1", 0, 160, 800, 140);
    utiltest::TextTrack(m, "<text>Sub_Descript", 0, 140, 800, 100);
}

class MapGuideTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeLayouts());
        // Subtitles are looked up as text ids. Each id maps to itself, so the shown text names the
        // row it came from.
        loadTexts({{"a", "a"}, {"b", "b"}, {"c", "c"}, {"z", "z"}, {"m0", "m0"}, {"m1", "m1"}, {"m2", "m2"}});
    }
    void TearDown() override {
        // The rows are cleared while the tables are still there, so the next test starts with
        // none; one test appends to the vector without clearing it first.
        GuideRows::rows(tables).clear();
        UtilTablesFixture::TearDown();
    }
    // Writes two files: the guide with its tab button, and the dot. Returns false as soon as one
    // write fails, which stops the set-up at its assertion.
    bool writeLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        GuideLayout(w.multiScene("guide", 1000));
        GuideLayout(w.multiScene("cdn_guide", 1000));
        auto& tab = w.multiScene("Map_guide_btn", 1000);
        // A tab button holds both looks. The popup shows OFF on the current tab and ON on the
        // others, so ON is the one that can be pressed.
        tab.bound(0, {0, 0}, {80, 40});
        Button(tab, "<btn>ON", 40, 20);
        Button(tab, "<btn>OFF", 40, 20);
        if (!writeSpr("spr/map_guide.q7spr", w)) return false;
        Q7SprWriter dots;
        dots.sheet(32, 16);
        dots.scene("button", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        auto& dot = dots.multiScene("dot", 1000);
        dot.bound(0, {0, 0}, {10, 10});
        Button(dot, "<scene>bot", 5, 5);
        return writeSpr("spr/guide.q7spr", dots);
    }
    // Gives null when the layer has no child with the guide's tag, which is how the tests see that
    // nothing opened or that the guide was closed.
    cMapGuidePopupnew* guide() { return dynamic_cast<cMapGuidePopupnew*>(popups()->getChildByTag(cMapGuidePopupnew::kTag)); }
    static std::string subTitle(cMapGuidePopupnew* popup) {
        CCQ7Font* font = popup->getControlAsCCQ7Font("<text>text1");
        // A missing control gives a marker text, so the comparison fails with a readable message
        // instead of a null access.
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    // The dots sit in one container, the first child of the dot layer, so the container's children
    // are counted and not the layer's. No container means no dots.
    static size_t dotCount(cMapGuidePopupnew* popup) {
        gfx::Node* layer = popup->getControl("<layer>dot");
        if (!layer || layer->getChildrenCount() == 0) return 0;
        return layer->getChildren().at(0)->getChildrenCount();
    }
    // The slot must be 1 to 4, the places the layout draws. A place without a tab button gives
    // null.
    static gfx::Node* tabControl(cMapGuidePopupnew* popup, int slot, const char* name) {
        char layer[32];
        std::snprintf(layer, sizeof layer, "<layer>btn_%d", slot);
        auto* button = dynamic_cast<CCQ7UILayer*>(popup->getControl(layer)->getChildByTag(cMapGuidePopupnew::kTabButtonTag));
        return button ? button->getControl(name) : nullptr;
    }
    /// A point over the picture, in the popup's coordinates.
    static gfx::Vec2 overPicture(cMapGuidePopupnew* popup) {
        gfx::Node* content = popup->getUINode();
        // The content node is positioned by its centre, so half its size is taken off to reach the
        // lower left corner. For an 800 by 600 content centred at (640, 360) the corner is (240,
        // 60).
        const gfx::Vec2 corner(content->getPosition().x - content->getContentSize().width / 2,
                               content->getPosition().y - content->getContentSize().height / 2);
        gfx::Node* img = popup->getControl("<layer>img");
        // The picture's position is taken as its lower left corner, so half its size leads to its
        // middle, well away from the edges that a swipe test might cross.
        return gfx::Vec2(corner.x + img->getPosition().x + img->getContentSize().width / 2,
                         corner.y + img->getPosition().y + img->getContentSize().height / 2);
    }
};

}  // namespace

TEST_F(MapGuideTest, TabsSlidesDotsArrowsAndTheSwipe) {
    // The "z" row of tab 2 stands between the rows of tab 1, so slides have to be gathered by tab
    // and not by their neighbours in the table. The row of group 8 must stay out, which leaves
    // four.
    GuideRows::rows(tables) = {Slide(-1, 7, 1, "a"), Slide(-1, 7, 1, "b"), Slide(-1, 7, 2, "z"),
                               Slide(-1, 7, 1, "c"), Slide(-1, 8, 1, "other")};
    cMapGuidePopupnew::show(7, false);
    cMapGuidePopupnew* popup = guide();
    ASSERT_NE(popup, nullptr);
    cMapGuidePopupnew::show(8, false);
    EXPECT_EQ(guide(), popup) << "one guide at a time";
    EXPECT_EQ(popup->getRows().size(), 4u);
    EXPECT_FALSE(popup->isSlideshow());

    ASSERT_NE(tabControl(popup, 1, "<btn>OFF"), nullptr);
    EXPECT_TRUE(tabControl(popup, 1, "<btn>OFF")->isVisible()) << "the current tab";
    EXPECT_FALSE(tabControl(popup, 1, "<btn>ON")->isVisible());
    EXPECT_TRUE(tabControl(popup, 2, "<btn>ON")->isVisible());
    EXPECT_EQ(popup->getControl("<layer>btn_3")->getChildrenCount(), 0u);
    EXPECT_EQ(dotCount(popup), 3u);
    EXPECT_EQ(subTitle(popup), "a");
    EXPECT_FALSE(popup->getControl("<btn>arrow_L")->isVisible());
    EXPECT_TRUE(popup->getControl("<btn>arrow_R")->isVisible());
    EXPECT_FALSE(popup->getControl("<btn>Left")->isVisible());

    const gfx::Vec2 start = overPicture(popup);
    struct Case {
        // More than 32 is needed to turn a slide, and a move to the left goes forward. From "a",
        // 32 either way does nothing, -33 gives "b" and -40 gives "c". The next -40 stays on the
        // last slide, and 33 goes back to "b".
        float dx;
        const char* shown;
    } const swipes[] = {{-32, "a"}, {32, "a"}, {-33, "b"}, {-40, "c"}, {-40, "c"}, {33, "b"}};
    for (const Case& c : swipes) {
        popup->swipeBegan(start);
        popup->swipeEnded(gfx::Vec2(start.x + c.dx, start.y));
        EXPECT_EQ(subTitle(popup), c.shown) << c.dx;
    }
    // The move of 100 is long enough to turn a slide, so only the place of the touch can stop it.
    popup->swipeBegan(gfx::Vec2(-1000, -1000));
    popup->swipeEnded(gfx::Vec2(-1100, -1000));
    EXPECT_EQ(subTitle(popup), "b") << "a swipe beside the picture moves nothing";

    // The sender matters here: tab buttons all use the same control names, so the name alone would
    // not tell which tab was pressed.
    popup->OnCommand(tabControl(popup, 2, "<btn>ON"), const_cast<char*>("<btn>ON"));
    EXPECT_EQ(popup->getCurrentTab(), 2);
    EXPECT_EQ(subTitle(popup), "z");
    EXPECT_EQ(dotCount(popup), 0u) << "a single slide has no dots";
    EXPECT_FALSE(popup->getControl("<btn>arrow_L")->isVisible());
    EXPECT_FALSE(popup->getControl("<btn>arrow_R")->isVisible());

    // Without this wait the next press would be dropped by the delay, and the check would pass for
    // the wrong reason.
    step(0.35f);  // the command delay
    popup->OnCommand(nullptr, const_cast<char*>("<btn>guide_next"));
    EXPECT_EQ(subTitle(popup), "z") << "outside the slideshow there are no map kinds to move to";
}

TEST_F(MapGuideTest, SlideshowStepsOverTheMapKindsEveryFiveSeconds) {
    // Kind 2 has two slides. The slideshow moves by map kind, so "m2b" must not appear as a step
    // of its own.
    GuideRows::rows(tables) = {Slide(0, 0, 1, "m0"), Slide(1, 1, 1, "m1"), Slide(2, 2, 1, "m2"),
                               Slide(2, 2, 1, "m2b")};
    cMapGuidePopupnew::show(0, true);
    cMapGuidePopupnew* popup = guide();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isSlideshow());
    EXPECT_FALSE(popup->getControl("<btn>cancel")->isVisible());
    EXPECT_TRUE(popup->getControl("<btn>Left")->isVisible());
    EXPECT_EQ(subTitle(popup), "m0");

    step(5.1f);
    EXPECT_EQ(subTitle(popup), "m1");
    step(3.0f);
    // The layout has no control of this name, so only the fact of a press can affect the timer.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>other"));
    step(3.0f);
    // Six seconds have passed since "m1" appeared but only three since the press, so the slide
    // must stay. The 2.1 seconds that follow bring the wait to 5.1 and the slide changes.
    EXPECT_EQ(subTitle(popup), "m1") << "a press restarts the wait";
    step(2.1f);
    EXPECT_EQ(subTitle(popup), "m2");
    step(5.0f);
    EXPECT_EQ(subTitle(popup), "m0") << "back to the first map kind after three steps";

    popup->OnCommand(nullptr, const_cast<char*>("<btn>guide_back"));
    // Positions count from 0, so the last of three map kinds is 2.
    EXPECT_EQ(popup->getSlideshowPosition(), 2) << "back from the first goes to the last";
    EXPECT_EQ(subTitle(popup), "m2");

    cMapGuidePopupnew::hide();
    EXPECT_EQ(guide(), nullptr);
}

TEST_F(MapGuideTest, TheTutorialButtonNeedsTheLevelAndAPlaceOutsideTheRoom) {
    std::vector<TutorialRewardInfo> tutorialRows;
    // The pairs are a tutorial id and its lowest level: 501 opens at level 1 and 502 at level 2.
    for (const auto& t : std::vector<std::array<int, 2>>{{501, 1}, {502, 2}}) {
        TutorialRewardInfo info{};
        info.tutorialUID = t[0];
        info.tutorialType = 1;
        info.nMinLv = t[1];
        tutorialRows.push_back(info);
    }
    ASSERT_TRUE(tablerows::LoadTutorialRows(*tables, tutorialRows));
    struct Case {
        const char* subTitle;
        int tutorial;
        // 501 fits the player's level 1 and 502 needs level 2. 503 has no tutorial row at all, and
        // -1 names none. Only the first slide shows the button.
        bool shown;
    } const slides[] = {{"a", 501, true}, {"b", 502, false}, {"c", 503, false}, {"z", -1, false}};
    std::vector<_GuideMapInfo>& rows = GuideRows::rows(tables);
    for (const Case& c : slides) {
        rows.push_back(Slide(-1, 7, 1, c.subTitle));
        // Replaces the -1 that the slide helper stored.
        rows.back().iTutorialIndex = c.tutorial;
    }
    cMapGuidePopupnew::show(7, false);
    cMapGuidePopupnew* popup = guide();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : slides) {
        EXPECT_EQ(subTitle(popup), c.subTitle);
        EXPECT_EQ(popup->getControl("<btn>tutorial")->isVisible(), c.shown) << c.subTitle << ": level 1";
        // The first press moves on and the second falls within the delay. If both counted, "b"
        // would be skipped and the subtitle check of the next pass would fail. The wait that
        // follows lets that pass press again.
        popup->OnCommand(nullptr, const_cast<char*>("<btn>arrow_R"));
        popup->OnCommand(nullptr, const_cast<char*>("<btn>arrow_R"));  // within the command delay: ignored
        step(0.35f);
    }
    cMapGuidePopupnew::hide();

    // The slide shown first is "a", whose button was visible above, so hiding it now can only come
    // from the room data.
    ROOMINFO* room = cSingleton<cRoom>::getInstance()->getRoomInfo();
    room->RoomNum = 1;
    room->nUniqueKey = 1;
    cMapGuidePopupnew::show(7, false);
    ASSERT_NE(guide(), nullptr);
    EXPECT_FALSE(guide()->getControl("<btn>tutorial")->isVisible()) << "inside a room";
    cMapGuidePopupnew::hide();
    // The room data is a shared singleton. It is put back both for later tests and so that the
    // next part depends on the scene alone.
    room->RoomNum = 0;
    room->nUniqueKey = 0;

    registerRecording({SCENE_ROOM});
    showScene(SCENE_ROOM);
    cMapGuidePopupnew::show(7, false);
    // The popup opens on the layer of the scene now showing, so it is looked up there and not
    // through the helper.
    auto* inRoomScene =
        dynamic_cast<cMapGuidePopupnew*>(recording(SCENE_ROOM)->getPopupLayer()->getChildByTag(cMapGuidePopupnew::kTag));
    ASSERT_NE(inRoomScene, nullptr);
    EXPECT_FALSE(inRoomScene->getControl("<btn>tutorial")->isVisible()) << "in the room scene";
    cMapGuidePopupnew::hide();
}

TEST_F(MapGuideTest, AGroupWithoutRowsOpensNothing) {
    GuideRows::rows(tables) = {Slide(-1, 7, 1, "a")};
    cMapGuidePopupnew::show(9, false);
    EXPECT_EQ(guide(), nullptr);
}
