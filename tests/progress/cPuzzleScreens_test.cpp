// @file Tests of the puzzle screens: categories, the list and album counts and orders, the intro's books, the
// puzzle guide's tabs and piece rows, the scene's frame and the piece flight.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/cPuzzleManager.h"
#include "host/engine/UserDefault.h"
#include "progress/PuzzleTable.h"
#include "progress/cGuideContentList.h"
#include "progress/cPuzzleBookPopup.h"
#include "progress/cPuzzleCollection.h"
#include "progress/cPuzzleGame.h"
#include "progress/cPuzzleGuide.h"
#include "progress/cPuzzleIntro.h"
#include "progress/cPuzzleList.h"
#include "progress/cPuzzleScene.h"
#include "progress/cPuzzleUseEffect.h"
#include "support/Q7SprWriter.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

// Drives the puzzle screens by command: layouts, tables and saved placements are prepared, a
// screen is created, tap() sends it commands and its controls and lists are read back. Screens
// find their controls by name, so a control a test relies on has to be declared in writeScreens.
// Placements reach the list and the album through the string stored under cPuzzleGame::StateKey,
// which the board writes itself. Effects and flights move on only as step() advances time, so the
// step sizes are tied to the lengths given in the layouts.
const auto& PuzzleButton = utiltest::ButtonTrack;
const auto& PuzzleLayer = utiltest::LayerTrack;
const auto& Text = utiltest::TextTrack;

// Builds a row that points at the "board" scene of the picture written by writeScreens. The
// category name is a text key: category 2 gives "cat2", which the loaded texts turn into "Hills".
PUZZLE_MAP_INFO ScreenPuzzle(int index, int category, int pcsCount, int rewardSort = 0) {
    PUZZLE_MAP_INFO row{};
    row.index = index;
    row.category = category;
    row.pcsCount = pcsCount;
    row.reward_sort = rewardSort;
    row.difficulty = 2;
    std::snprintf(row.categoryName, sizeof row.categoryName, "cat%d", category);
    std::strcpy(row.fileName, "pic.q7spr");
    std::strcpy(row.MultiSceneName, "board");
    return row;
}

/// The bytes of a packed row as its data file holds them.
template <typename Row>
uint8_t* Bytes(Row& row) {
    // Gives access by byte, so the guide rows below can be filled by offset instead of by member.
    return reinterpret_cast<uint8_t*>(&row);
}
// Writes the low byte first whatever the byte order of the host: 5 becomes 05 00 00 00. The
// unsigned cast makes the shift bring in zeros for negative values too.
void PutInt(uint8_t* bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}
// Copies no terminator. The rows are zeroed beforehand, so the text ends by itself as long as it
// is shorter than its field.
void PutText(uint8_t* bytes, size_t offset, const std::string& text) { std::memcpy(bytes + offset, text.data(), text.size()); }

// The caption begins at byte 16 and the file name at 32, so a caption may have at most 15
// characters before it runs on into the file name. In the guide test, tabs with "0" for file and
// scene list the content rows of their group, while a tab naming a real scene shows that scene.
_PUZZLEGUIDEMAININFO GuideTab(int group, const std::string& caption, const std::string& file, const std::string& scene) {
    _PUZZLEGUIDEMAININFO row{};
    PutInt(Bytes(row), 4, group);
    PutText(Bytes(row), 16, caption);
    PutText(Bytes(row), 32, file);
    PutText(Bytes(row), 96, scene);
    return row;
}
// The guide lists pieces whose shown value is 1 or 2 and leaves out those with 0. Position and
// mileage are text keys, so "pos" appears as "at 3".
_PUZZLEGUIDE_PIECEINFO Piece(int shown, const std::string& position, const std::string& mileage) {
    _PUZZLEGUIDE_PIECEINFO row{};
    PutInt(Bytes(row), 4, shown);
    PutText(Bytes(row), 136, "piece");
    PutText(Bytes(row), 200, position);
    PutText(Bytes(row), 216, mileage);
    return row;
}
// Names the "content_row" scene that writeScreens adds to the guide layout; groupId decides which
// tab lists the row.
_GUIDECONTENTINFO ContentRow(int group) {
    _GUIDECONTENTINFO row{};
    row.groupId = group;
    std::strcpy(row.listFileName, "guide_n.q7spr");
    std::strcpy(row.listMultiSceneName, "content_row");
    return row;
}

// Gives "<no font>" for a null layer or when no font is found, so that a comparison fails with a
// readable value instead of a null access.
std::string FontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string("<no font>");
}

class PuzzleScreensTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // The layouts have to be on disk before a test creates a screen from them.
        ASSERT_TRUE(writeScreens());
        clearKeys();
        cPuzzleManager::purgeSharedClass();
        // Rows and screens carry keys, while the tests compare the resolved text. "mg1891" is the
        // caption of the album's entry for all categories. A new caption that a test compares
        // needs its text here.
        loadTexts({{"cat1", "Sea"}, {"cat2", "Hills"}, {"cat3", "Town"}, {"mg1891", "All"}, {"pos", "at 3"},
                   {"mil", "miles"}, {"t1", "One"}, {"t2", "Two"}, {"t10", "Ten"}});
    }
    void TearDown() override {
        clearKeys();
        cPuzzleManager::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }
    // Returns void because ASSERT_TRUE requires it; a failed assertion leaves this function, not
    // the calling test.
    void loadPuzzles(const std::vector<PUZZLE_MAP_INFO>& maps, const std::vector<PUZZLE_PCS_INFO>& pieces) {
        ASSERT_TRUE(writeRecords("Data/PuzzleMapTest.dat", maps));
        ASSERT_TRUE(writeRecords("Data/PuzzlePcsTest.dat", pieces));
        ASSERT_TRUE(tables->LoadPuzzleMapData("Data/PuzzleMapTest.dat"));
        // An empty piece list is written but not loaded, which lets a test work with map rows
        // alone.
        if (!pieces.empty()) {
            ASSERT_TRUE(tables->LoadPuzzlePCSData("Data/PuzzlePcsTest.dat"));
        }
    }
    /// Puzzles 1..n of the category with `slots` pieces each at positions 1..slots.
    static std::vector<PUZZLE_PCS_INFO> Slots(const std::vector<PUZZLE_MAP_INFO>& maps) {
        std::vector<PUZZLE_PCS_INFO> pieces;
        int row = 0;
        // All slots are of grade 1, and the row number does not restart with the next puzzle:
        // puzzle 3 with one slot and puzzle 7 with five give rows 1 to 6.
        for (const PUZZLE_MAP_INFO& map : maps)
            for (int position = 1; position <= map.pcsCount; ++position)
                pieces.push_back({++row, map.index, position, 1, 0, 0, 0, 0});
        return pieces;
    }
    // Writes placements in the board's saved form, a comma-separated list such as "2,5", without
    // needing a board.
    static void store(int index, const char* value) {
        gfx::UserDefault::getInstance()->setStringForKey(cPuzzleGame::StateKey(index).c_str(), value);
    }
    static void clearKeys() {
        // Covers indexes 0 to 12, while the tests here use puzzles up to 9. A test with an index
        // above 12 needs a wider range, or its placements would stay behind for the next one.
        for (int index = 0; index <= 12; ++index)
            gfx::UserDefault::getInstance()->deleteValueForKey(cPuzzleGame::StateKey(index).c_str());
    }
    /// A command as a tap sends it, past the command delay of the one before.
    template <typename Screen>
    static void tap(Screen* screen, const char* command) {
        step(0.35f);
        // The step comes before the command, so the time since a command is made up of later steps
        // alone. The cast is for a char* parameter; the handler must not write through it, since
        // the commands are string literals.
        screen->OnCommand(nullptr, const_cast<char*>(command));
    }

    // Writes five layout files and gives up at the first that fails, which then fails SetUp. The
    // sizes and names here are what the tests expect to read back, so changing one means changing
    // the matching expectation.
    bool writeScreens() {
        Q7SprWriter screens;
        screens.sheet(32, 16);
        screens.scene("icon_C", 100).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        // Each scene reference is finished with before the next multiScene call. Keep that order,
        // because adding a scene may move the ones already stored.
        auto& board = screens.multiScene(cPuzzleGame::kMultiScene, 1000);
        board.bound(0, {0, 0}, {800, 600});
        PuzzleLayer(board, "<layer>Puzzle", 0, 500, 500, 0);
        PuzzleButton(board, "<btn>Puzzle_C", 600, 100);
        PuzzleButton(board, "<_scene>C", 600, 100);
        auto& row = screens.multiScene(cPuzzleListItem::kMultiScene, 1000);
        row.bound(0, {0, 0}, {400, 100});
        Text(row, "<_text>remain_num", 0, 100, 100, 0);
        PuzzleButton(row, "<btn>back", 200, 50);
        auto& list = screens.multiScene(cPuzzleList::kMultiScene, 1000);
        list.bound(0, {0, 0}, {800, 600});
        list.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 800, 0);
        // Two drop-down entries, enough for the two categories of the list test.
        for (int i = 1; i <= 2; ++i) {
            Text(list, "<_text>mapname" + std::to_string(i), 0, 600, 100, 500);
            PuzzleButton(list, "<_btn>map" + std::to_string(i), 50.0f * i, 550);
        }
        Text(list, "<_text>map1", 0, 600, 100, 500);
        PuzzleButton(list, "<btn>map", 700, 550);
        PuzzleButton(list, "<scene>tap_bg", 700, 450);
        auto& album = screens.multiScene(cPuzzleCollection::kMultiScene, 1000);
        album.bound(0, {0, 0}, {600, 600});
        album.track("<scroll>item", 4).setScript("<scroll>", 0, 500, 600, 0);
        Text(album, "<_text>Sp", 0, 600, 100, 500);
        // Four group buttons, though the album test fills three: two categories and the entry for
        // all. The spare one must stay out of getGroups().
        for (int i = 1; i <= 4; ++i) {
            Text(album, "<_text>sp" + std::to_string(i), 0, 600, 100, 500);
            PuzzleButton(album, "<_btn>sp" + std::to_string(i), 50.0f * i, 550);
        }
        auto& entry = screens.multiScene(cPuzzleCollectionItem::kMultiScene, 1000);
        entry.bound(0, {0, 0}, {150, 120});
        // The album test relies on this 150 by 120 size: the third entry of a row stands at 2 *
        // 150 = 300, and the row is 120 high.
        entry.track("<bound>", 4).setScript("<bound>", 0, 120, 150, 0);
        auto& intro = screens.multiScene(cPuzzleIntro::kMultiScene, 1000);
        intro.bound(0, {0, 0}, {800, 600});
        PuzzleLayer(intro, "<layer>frame", 0, 600, 800, 0);
        if (!writeSpr(cPuzzleGame::kFile, screens)) return false;

        Q7SprWriter effects;
        effects.sheet(32, 16);
        effects.scene("bg", 100).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        for (const char* name : {"ready", "start", "breath", "MapRoll_Left", "MapRoll_Right"}) {
            // The length of 500 has to end within the step(0.6f) that the tests take after the
            // start effect and after each roll; a longer effect needs longer steps there.
            auto& m = effects.multiScene(name, std::string(name) == "ready" ? 1000 : 500);
            m.bound(0, {0, 0}, {800, 600});
            // The slots exist with and without the underscore, so a lookup by either spelling
            // finds a layer.
            for (const char* slot : {"<layer>gone", "<layer>center", "<layer>target_under", "<_layer>gone",
                                     "<_layer>center", "<_layer>target_under"})
                PuzzleLayer(m, slot, 0, 200, 100, 0);
        }
        if (!writeSpr(cPuzzleIntro::kEffectFile, effects)) return false;

        Q7SprWriter picture;
        picture.sheet(32, 16);
        picture.scene("bg", 100).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        picture.multiScene("board", 1000).bound(0, {0, 0}, {200, 200});
        // Reaches the scene just added through back(), so this has to stay between "board" and
        // "book"; one line later the layer would land in "book".
        PuzzleLayer(picture.multiScenes.back(), "<layer>Grade01", 0, 50, 50, 0);
        picture.multiScene("book", 1000).bound(0, {0, 0}, {50, 100});
        if (!writeSpr("spr/pic.q7spr", picture)) return false;

        Q7SprWriter guide;
        guide.sheet(32, 16);
        guide.scene("bg", 100).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        auto& tabs = guide.multiScene(cPuzzleGuide::kMultiScene, 1000);
        tabs.bound(0, {0, 0}, {800, 600});
        tabs.track("<scroll>content", 4).setScript("<scroll>", 0, 500, 800, 0);
        // Starts at 2 on purpose: tab 1 has neither button nor text, which lets the guide test
        // check that such a tab is left out.
        for (int i = 2; i <= 10; ++i) {
            PuzzleButton(tabs, "<btn>tab_" + std::to_string(i), 40.0f * i, 550);
            Text(tabs, "<_text>tab_" + std::to_string(i), 40 * i - 20, 560, 40 * i + 20, 540);
        }
        auto& pieceRow = guide.multiScene(cPuzzleGuide::kRowMultiScene, 1000);
        pieceRow.bound(0, {0, 0}, {100, 40});
        pieceRow.track("<bound>", 4).setScript("<bound>", 0, 40, 100, 0);
        Text(pieceRow, "<text>text", 0, 40, 100, 0);
        auto& pieces = guide.multiScene("pieces", 1000);
        pieces.bound(0, {0, 0}, {400, 100});
        // The list is 400 wide and a piece row 100, which fixes the expected positions: a single
        // row is centred at (400 - 100) / 2 = 150, and three rows spread to 0, 150 and 300, the
        // last ending at the right edge.
        PuzzleLayer(pieces, "<layer>Puzzle_list", 0, 100, 400, 0);
        guide.multiScene("content_row", 1000).bound(0, {0, 0}, {400, 50});
        if (!writeSpr(cPuzzleGuide::kFile, guide)) return false;

        Q7SprWriter frame;
        frame.sheet(32, 16);
        frame.scene("bg", 100).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        auto& f = frame.multiScene(cPuzzleFrame::kMultiScene, 1000);
        f.bound(0, {0, 0}, {800, 600});
        PuzzleButton(f, "<btn>Puzzle", 100, 580);
        PuzzleButton(f, "<btn>Puzzle1", 200, 580);
        PuzzleLayer(f, "<layer>list", 0, 560, 800, 0);
        auto& book = frame.multiScene(cPuzzleBookPopup::kMultiScene, 1000);
        book.bound(0, {0, 0}, {800, 600});
        PuzzleLayer(book, "<layer>content", 0, 560, 800, 0);
        return writeSpr(cPuzzleFrame::kFile, frame);
    }
};

// Takes a reference so that a screen without a parent lives until the test releases it. Null
// passes through, for the ASSERT_NE that follows the call.
template <typename T>
T* Retained(T* made) {
    if (made) made->retain();
    return made;
}

}  // namespace

TEST_F(PuzzleScreensTest, CategoriesComeFromTheWholeTableAndEndAtTheFirstMissingNumber) {
    struct Case {
        const char* what;
        std::vector<PUZZLE_MAP_INFO> maps;
        std::vector<int> defining;  // index of each category's defining puzzle
    } const cases[] = {
        {"1, 2, 3", {ScreenPuzzle(5, 3, 1), ScreenPuzzle(2, 1, 1), ScreenPuzzle(4, 2, 1), ScreenPuzzle(1, 1, 1)}, {1, 4, 5}},
        {"category 2 below every category 1 index", {ScreenPuzzle(1, 2, 1), ScreenPuzzle(2, 2, 1), ScreenPuzzle(7, 1, 1)}, {7, 1}},
        {"no category 2: 3 is missing too", {ScreenPuzzle(1, 1, 1), ScreenPuzzle(2, 3, 1)}, {1}},
        {"no category 1", {ScreenPuzzle(1, 2, 1)}, {}},
    };
    for (const Case& c : cases) {
        // Empties the tables so that no case sees the rows of the one before.
        tables->clearData();
        loadPuzzles(c.maps, {});
        std::vector<int> defining;
        // A category is defined by its lowest puzzle index, whatever the table order: in the first
        // case category 1 has puzzles 2 and 1, and 1 is expected.
        for (const PUZZLE_MAP_INFO& row : puzzletable::Categories()) defining.push_back(row.index);
        EXPECT_EQ(defining, c.defining) << c.what;
    }
}

TEST_F(PuzzleScreensTest, ListAndAlbumCountARepeatedOrForeignPositionOnce) {
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(3, 1, 1), ScreenPuzzle(7, 1, 5)};
    loadPuzzles(maps, Slots(maps));
    store(3, "1");
    // The second 2 is a repeat and 99 lies outside slots 1 to 5, which leaves 2 and 5.
    store(7, "2,2,5,99");
    EXPECT_EQ(puzzletable::PlacedCount(7), 2) << "as the board loads it";

    cPuzzleListItem* row = Retained(cPuzzleListItem::create());
    ASSERT_NE(row, nullptr);
    row->setInfo(maps[1]);
    // The text is set before setDetail because setDetail replaces the ##ITEM_COUNT## mark in the
    // text it finds, here with "2 / 5".
    row->getControlAsCCQ7Font("<_text>remain_num")->setText("left ##ITEM_COUNT##");
    row->setDetail();
    EXPECT_EQ(FontText(row, "<_text>remain_num"), "left 2 / 5");
    row->release();

    // Five entries, four slots: still incomplete, so it comes after the complete puzzle 3.
    store(7, "1,2,3,4,4");
    cPuzzleCollection* album = Retained(cPuzzleCollection::create());
    ASSERT_NE(album, nullptr);
    album->setSortType(cPuzzleCollection::SORT_INDEX_DESC);
    EXPECT_EQ(album->listedIndexes(), (std::vector<int>{7, 3}));
    // Completeness outranks the index order: puzzle 3 is complete and moves ahead of 7, which has
    // four of its five slots.
    album->setSortCompleteType(cPuzzleCollection::COMPLETE_FIRST);
    EXPECT_EQ(album->listedIndexes(), (std::vector<int>{3, 7}));
    // Stored while the album already exists, so the next sort has to read the string again instead
    // of using an earlier count.
    store(7, "1,2,3,4,5");
    album->setSortCompleteType(cPuzzleCollection::COMPLETE_FIRST_2);
    EXPECT_EQ(album->listedIndexes(), (std::vector<int>{7, 3})) << "both complete: the sort alone";
    album->release();
}

TEST_F(PuzzleScreensTest, ListShowsOneCategoryAndItsDropDownLocksTheRows) {
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(9, 1, 1), ScreenPuzzle(2, 2, 1), ScreenPuzzle(4, 1, 1), ScreenPuzzle(6, 2, 1)};
    loadPuzzles(maps, Slots(maps));
    cPuzzleList* list = Retained(cPuzzleList::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getButtons(), (std::map<std::string, int>{{"<_btn>map1", 1}, {"<_btn>map2", 2}}));
    EXPECT_EQ(FontText(list, "<_text>mapname2"), "Hills");
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(list->getControl("<scroll>list"));
    ASSERT_NE(scroll, nullptr);
    // Reads the rows afresh at each call, so it serves both before and after a change of category.
    const auto listed = [scroll] {
        std::vector<int> indexes;
        for (int i = 0; i < scroll->getItemCount(); ++i)
            indexes.push_back(dynamic_cast<cPuzzleListItem*>(scroll->getItemByIndex(i))->getInfo().index);
        return indexes;
    };
    list->setCategory(7);
    EXPECT_EQ(list->getCategory(), 1) << "a category without puzzles becomes 1";
    EXPECT_EQ(listed(), (std::vector<int>{4, 9}));
    EXPECT_EQ(FontText(list, "<_text>map1"), "Sea");

    const auto backEnabled = [scroll](int i) {
        auto* row = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(i));
        return dynamic_cast<CCQ7MenuItemSprite*>(row->getControl("<btn>back"))->isEnabled();
    };
    tap(list, "<btn>map");
    EXPECT_TRUE(list->getControl("<scene>tap_bg")->isVisible());
    EXPECT_FALSE(backEnabled(0)) << "rows locked while the drop-down is open";
    // Picking a category closes the drop-down as well, and the list then holds the puzzles of
    // category 2 by index.
    tap(list, "<_btn>map2");
    EXPECT_FALSE(list->getControl("<scene>tap_bg")->isVisible());
    EXPECT_EQ(listed(), (std::vector<int>{2, 6}));
    // The first tap opens the drop-down and the second closes it without a choice, the other way
    // to unlock the rows.
    tap(list, "<btn>map");
    tap(list, "<btn>map");
    EXPECT_TRUE(backEnabled(1)) << "closing the drop-down frees the rows";
    list->release();
}

TEST_F(PuzzleScreensTest, AlbumSortsFiltersAndLaysOutRowsOfThree) {
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(1, 1, 1, 30), ScreenPuzzle(2, 2, 1, 10), ScreenPuzzle(3, 1, 1, 20),
                                               ScreenPuzzle(4, 2, 1, 40)};
    loadPuzzles(maps, Slots(maps));
    cPuzzleCollection* album = Retained(cPuzzleCollection::create());
    ASSERT_NE(album, nullptr);
    // The button after the last category gets -1, which selects all categories. With two
    // categories that is sp3, and sp4 has no group.
    EXPECT_EQ(album->getGroups(), (std::map<std::string, int>{{"<_btn>sp1", 1}, {"<_btn>sp2", 2}, {"<_btn>sp3", -1}}));
    EXPECT_EQ(FontText(album, "<_text>sp3"), "All");
    EXPECT_EQ(FontText(album, "<_text>Sp"), "All");

    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(album->getControl("<scroll>item"));
    ASSERT_NE(scroll, nullptr);
    // Four puzzles in rows of three make two rows, the second with a single entry.
    ASSERT_EQ(scroll->getItemCount(), 2);
    gfx::Node* second = scroll->getItemByIndex(1);
    EXPECT_EQ(second->getChildrenCount(), 1u);
    // Entries are tagged by their column from 0, so tag 2 is the third one.
    gfx::Node* third = scroll->getItemByIndex(0)->getChildByTag(2);
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->getPositionX(), 300) << "k times the entry width";
    EXPECT_FLOAT_EQ(scroll->getItemByIndex(0)->getContentSize().height, 120);

    // The steps build on each other, so their order counts. "<btn>Latest" sorts by index, first
    // descending, then ascending on the second tap. "<btn>class" sorts by reward_sort: the values
    // 10, 20, 30, 40 belong to puzzles 2, 3, 1, 4, and a second tap reverses them. Choosing a
    // group keeps the sort: sp2 leaves 4 and 2 of category 2, and sp3 brings back all four in the
    // same order.
    struct Step {
        const char* command;
        std::vector<int> listed;
    } const steps[] = {
        {"<btn>Latest", {4, 3, 2, 1}}, {"<btn>Latest", {1, 2, 3, 4}}, {"<btn>class", {2, 3, 1, 4}},
        {"<btn>class", {4, 1, 3, 2}},  {"<_btn>sp2", {4, 2}},         {"<_btn>sp3", {4, 1, 3, 2}},
    };
    for (const Step& s : steps) {
        tap(album, s.command);
        EXPECT_EQ(album->listedIndexes(), s.listed) << s.command;
    }
    tap(album, "<_btn>sp1");
    EXPECT_EQ(FontText(album, "<_text>Sp"), "Sea");
    album->release();
}

TEST_F(PuzzleScreensTest, IntroTurnsTheBooksBothWaysAndWraps) {
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(1, 1, 1), ScreenPuzzle(2, 2, 1), ScreenPuzzle(3, 3, 1)};
    loadPuzzles(maps, Slots(maps));
    cPuzzleIntro* intro = Retained(cPuzzleIntro::create());
    ASSERT_NE(intro, nullptr);
    popups()->addChild(intro);  // running, so its delays run
    EXPECT_EQ(intro->getCovers().size(), 3u);
    // The effects are told apart by tag: 0 ready, 1 start, 2 breath, 3 the roll of the left arrow
    // and 4 that of the right.
    ASSERT_NE(intro->getChildByTag(0), nullptr) << "ready";
    tap(intro, "<btn>center");
    EXPECT_EQ(intro->getState(), cPuzzleIntro::STATE_START);
    EXPECT_EQ(intro->getChildByTag(0), nullptr);
    // Outlasts the start effect, whose end removes it and brings on the breath state.
    step(0.6f);
    ASSERT_EQ(intro->getState(), cPuzzleIntro::STATE_BREATH);
    auto* breath = dynamic_cast<CCQ7UILayer*>(intro->getChildByTag(2));
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(intro->getChildByTag(1), nullptr);
    EXPECT_EQ(breath->getControl("<layer>center")->getChildrenCount(), 1u) << "the cover of category 1";

    // The right arrow goes to the previous category and the left one to the next, both wrapping:
    // from 1, right gives 3, then four times left gives 1, 2, 3 and 1 again.
    struct Turn {
        const char* arrow;
        int tag;
        int then;
    } const turns[] = {{"<btn>arrow_right", 4, 3}, {"<btn>arrow_left", 3, 1}, {"<btn>arrow_left", 3, 2},
                       {"<btn>arrow_left", 3, 3}, {"<btn>arrow_left", 3, 1}};
    for (const Turn& t : turns) {
        tap(intro, t.arrow);
        // The state is breath again and the category has changed as soon as the arrow is tapped.
        // What waits for the end of the roll is the centre cover, hidden so that it does not show
        // along with the roll.
        ASSERT_EQ(intro->getState(), cPuzzleIntro::STATE_BREATH);
        EXPECT_EQ(intro->getCurrentCategory(), t.then) << t.arrow;
        EXPECT_NE(intro->getChildByTag(t.tag), nullptr) << "the roll plays";
        EXPECT_FALSE(breath->getControl("<layer>center")->isVisible());
        step(0.6f);
        EXPECT_EQ(intro->getChildByTag(t.tag), nullptr) << "removed at the roll's end";
        EXPECT_TRUE(breath->getControl("<layer>center")->isVisible());
    }
    // The popup layer and the test each hold the intro, so it is taken off the layer before the
    // test's own reference is given back.
    intro->removeFromParentAndCleanup(true);
    intro->release();
}

TEST_F(PuzzleScreensTest, GuideTabsCompareAsTextAndPieceRowsSpreadOrCentre) {
    // Ten tabs; the layout lacks the controls of tab 1, so "<btn>tab_10" is the first command as text.
    std::vector<_PUZZLEGUIDEMAININFO> tabs;
    for (int i = 1; i <= 10; ++i) tabs.push_back(GuideTab(5, "t" + std::to_string(i), "0", "0"));
    // Replaces tab 2 with one of group 3 that names the "pieces" scene, so opening it shows a
    // picture with piece rows instead of content rows.
    tabs[1] = GuideTab(3, "t2", "guide_n.q7spr", "pieces");
    // The guide builds its tabs and opens the first one while it is created, so the tables have to
    // be filled before create().
    tables->setGuidePuzzleMainInfo(tabs);
    tables->setGuidePuzzleContentInfo({ContentRow(5), ContentRow(6), ContentRow(5)});
    tables->setGuidePuzzlePieceInfo({Piece(1, "pos", "mil")});
    cPuzzleGuide* guide = Retained(cPuzzleGuide::create());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getTabs().size(), 9u);
    EXPECT_EQ(guide->getTabs().count("<btn>tab_1"), 0u);
    // The names compare character by character: "<btn>tab_10" and "<btn>tab_2" first differ at "1"
    // against "2", which puts tab 10 ahead of tabs 2 to 9.
    EXPECT_EQ(guide->getShownTab(), "<btn>tab_10");
    EXPECT_EQ(FontText(guide, "<_text>tab_10"), "Ten");
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(guide->getControl("<scroll>content"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getItemCount(), 2) << "the two content rows of group 5";
    EXPECT_NE(dynamic_cast<cGuideContentList*>(scroll->getItemByIndex(0)), nullptr);

    // The second case has four pieces but three expected positions, since the one with shown value
    // 0 is skipped and takes up no place.
    struct Case {
        std::vector<_PUZZLEGUIDE_PIECEINFO> pieces;
        std::vector<float> x;
    } const cases[] = {
        {{Piece(1, "pos", "mil")}, {150}},
        {{Piece(1, "pos", "mil"), Piece(0, "pos", "mil"), Piece(1, "pos", "mil"), Piece(2, "pos", "mil")}, {0, 150, 300}},
    };
    for (const Case& c : cases) {
        tables->setGuidePuzzlePieceInfo(c.pieces);
        tap(guide, "<btn>tab_2");
        ASSERT_EQ(scroll->getItemCount(), 1);
        auto* picture = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0));
        ASSERT_NE(picture, nullptr);
        gfx::Node* list = picture->getControl("<layer>Puzzle_list");
        ASSERT_EQ(list->getChildrenCount(), c.x.size());
        for (size_t k = 0; k < c.x.size(); ++k) {
            auto* row = dynamic_cast<CCQ7UILayer*>(list->getChildren().at(k));
            EXPECT_FLOAT_EQ(row->getPositionX(), c.x[k]) << k;
            EXPECT_EQ(FontText(row, "<text>text"), "at 3") << "group 3 shows the position text";
        }
        // Moves away so that the tap on tab 2 in the next round is a change of tab and builds the
        // rows from the new pieces.
        tap(guide, "<btn>tab_10");
    }
    guide->release();
}

TEST_F(PuzzleScreensTest, SceneOpensTheListBoardAndBackAgain) {
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(3, 1, 1), ScreenPuzzle(7, 2, 1), ScreenPuzzle(8, 2, 1)};
    loadPuzzles(maps, Slots(maps));
    // Registers a new puzzle scene under the id in place of one already there, so the test starts
    // at the intro.
    manager->_RemoveScene(cPuzzleScene::kSceneID);
    manager->_InsertScene(cPuzzleScene::kSceneID, cPuzzleScene::scene());
    showScene(cPuzzleScene::kSceneID);
    auto* scene = dynamic_cast<cPuzzleScene*>(manager->GetSceneBase(cPuzzleScene::kSceneID));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(cPuzzleScene::current(), scene);
    scene->StartScene();
    ASSERT_NE(scene->getIntro(), nullptr);

    cPuzzleIntro* intro = scene->getIntro();
    // The intro opens on category 1, and one tap on the left arrow turns it to 2. The steps let
    // the start effect and the roll end before the next command.
    tap(intro, "<btn>center");
    step(0.6f);
    tap(intro, "<btn>arrow_left");
    step(0.6f);
    tap(intro, "<btn>select");
    EXPECT_EQ(scene->getIntro(), nullptr);
    EXPECT_EQ(scene->getCategory(), 2) << "the intro hands over its book";
    cPuzzleFrame* frame = scene->getFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = dynamic_cast<cPuzzleList*>(frame->getContent());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCategory(), 2);

    scene->EnterPuzzle(8);
    // The frame swaps its content object on each change of screen, so the pointer is fetched again
    // every time and the earlier list must not be used any more.
    auto* board = dynamic_cast<cPuzzleGame*>(frame->getContent());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getRecord()->index, 8);
    EXPECT_EQ(frame->getMode(), cPuzzleFrame::kModeBoard);
    scene->didClickBack();
    list = dynamic_cast<cPuzzleList*>(frame->getContent());
    ASSERT_NE(list, nullptr) << "Back from the board shows the list";
    EXPECT_EQ(list->getCategory(), 2) << "of the board's category";

    tap(frame, "<btn>Puzzle1");
    EXPECT_EQ(frame->getContent(), nullptr) << "the second tab shows nothing";
    EXPECT_EQ(frame->getTab(), 1);

    // The scene object stays registered between EndScene and the next StartScene and keeps its
    // category, so it returns to the list of category 2.
    scene->EndScene();
    scene->StartScene();
    EXPECT_EQ(scene->getIntro(), nullptr) << "started again in state 1";
    ASSERT_NE(scene->getFrame(), nullptr);
    list = dynamic_cast<cPuzzleList*>(scene->getFrame()->getContent());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCategory(), 2);
    scene->EndScene();
}

TEST_F(PuzzleScreensTest, BookPopupBuildsItsTabOnceAndSwitches) {
    loadPuzzles({ScreenPuzzle(1, 1, 1)}, Slots({ScreenPuzzle(1, 1, 1)}));
    // The layout has no controls for tab 1, so the guide comes up without tabs. That is enough
    // here, where only its type and identity are checked.
    tables->setGuidePuzzleMainInfo({GuideTab(5, "t1", "0", "0")});
    cPuzzleBookPopup* popup = cPuzzleBookPopup::show(cPuzzleBookPopup::kGuide);
    ASSERT_NE(popup, nullptr);
    gfx::Node* content = popup->getControl("<layer>content");
    gfx::Node* guide = content->getChildByTag(cPuzzleBookPopup::kContentTag);
    EXPECT_NE(dynamic_cast<cPuzzleGuide*>(guide), nullptr);
    tap(popup, "<btn>tab_1");
    EXPECT_EQ(content->getChildByTag(cPuzzleBookPopup::kContentTag), guide) << "the shown tab is not rebuilt";
    // The album takes the guide's place under the same content tag, so the guide pointer must not
    // be used after this.
    tap(popup, "<btn>tab_2");
    EXPECT_NE(dynamic_cast<cPuzzleCollection*>(content->getChildByTag(cPuzzleBookPopup::kContentTag)), nullptr);
}

TEST_F(PuzzleScreensTest, APlacementIsSavedBeforeItsFlightAndTheButtonsReturnWhenItLands) {
    // Two slots, so that the second placement below still finds a free one.
    const std::vector<PUZZLE_MAP_INFO> maps = {ScreenPuzzle(1, 1, 2)};
    loadPuzzles(maps, Slots(maps));
    cPuzzleGame* board = Retained(cPuzzleGame::create());
    ASSERT_NE(board, nullptr);
    popups()->addChild(board);
    board->setPuzzleIndex(1);
    auto* button = dynamic_cast<CCQ7MenuItemSprite*>(board->getControl("<btn>Puzzle_C"));
    ASSERT_NE(button, nullptr);

    board->usePuzzle(1);
    // Checked before any time passes, which shows that neither the placed set nor the saved string
    // waits for the flight to land.
    EXPECT_EQ(board->getPlaced().size(), 1u);
    EXPECT_NE(gfx::UserDefault::getInstance()->getStringForKey(cPuzzleGame::StateKey(1).c_str(), ""), "");
    EXPECT_TRUE(cPuzzleUseEffect::isShowed());
    EXPECT_FALSE(button->isEnabled()) << "locked during the flight";
    step(1.5f);
    EXPECT_FALSE(cPuzzleUseEffect::isShowed());
    EXPECT_TRUE(button->isEnabled()) << "unlocked when it lands";

    // The board leaves during the next flight: the flight keeps it until it lands.
    board->usePuzzle(1);
    EXPECT_EQ(board->getPlaced().size(), 2u);
    ASSERT_TRUE(cPuzzleUseEffect::isShowed());
    board->removeFromParentAndCleanup(true);
    // Gives up the test's own reference, so the board must not be touched from here on; the check
    // below asks the effect class instead.
    board->release();
    step(1.5f);
    EXPECT_FALSE(cPuzzleUseEffect::isShowed());
}

