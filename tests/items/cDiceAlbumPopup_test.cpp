// @file Tests of the dice album (tabs, criteria, release order, stable sorts, the layout without the takeover
// criterion) and of the dice information popup.
#include "items/cDiceAlbumPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiceFixture.h"
#include "data/GlobalClientRecords.h"
#include "items/cDiceInfoPopup.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"

namespace itemstest {
namespace {

constexpr int kA = 7001;  ///< power 10, released third
constexpr int kB = 7002;  ///< power 30, released first
constexpr int kC = 7003;  ///< power 10 (as A), released second
constexpr int kD = 7004;  ///< power 20, takeover 1, released fourth
constexpr int kF = 7006;  ///< power 0, an event row, released fifth
constexpr int kFlat = 7008;  ///< every ability 0

// Sets up the dice and book rows shared by the album tests and the information popup's tests.
// kFlat has no book row and the row of 7005 carries flag 0, so five dice are listed: A, B, C, D
// and F. A and C have equal power but different release numbers, which makes them the pair that
// shows whether a sort is stable.
class DiceAlbumTest : public DiceFixture {
protected:
    void SetUp() override {
        DiceFixture::SetUp();
        setDice({{kA, 10}, {kB, 30}, {kC, 10}, {kD, 20, true, 6}, {7005, 40}, {kF, 0}, {kFlat, 0, true, 0, 0}});
        setBook({{kA, 3, 1}, {kB, 1, 1}, {kC, 2, 1}, {kD, 4, 1}, {7005, 9, 0}, {kF, 5, 2}});
        std::vector<std::pair<std::string, std::string>> texts = {
            {"mg2709", "newest"}, {"dice7004", "Seven"}, {"mg2328", "luck"}, {"mg2329", "macau"}};
        // Criterion n gets the text "c" plus n, so an expected label names its criterion directly.
        // Numbers 0 to 10 use the keys mg2711 to mg2721; number 11 breaks the run and uses mg2725.
        for (int n = 0; n < 12; ++n)
            texts.push_back({n < 11 ? "mg27" + std::to_string(11 + n) : "mg2725", "c" + std::to_string(n)});
        loadTexts(texts);
    }
    /// The album files; the list layout has "<_text>sp7" when `takeover`.
    void writeAlbumFiles(bool takeover) {
        Q7SprWriter tabs = buttonAndPanelWriter();
        diceLayout(tabs, "lobbyBg_Dice_i", {"<btn>01", "<btn>02", "<layer>list", "<btn>close"});
        ASSERT_TRUE(writeSpr(cDiceAlbumPopup::kFile, tabs));
        Q7SprWriter w = buttonAndPanelWriter();
        diceLayout(w, "Dice_i_book", {"<scroll>List"});
        diceLayout(w, "Dice_i_info", {}, 300, 400);
        std::vector<std::string> list = {"<scroll>List", "<scene>tap_bg2", "<_text>Sp", "<_text>Latest",
                                         "<_scene>Latest_arrow", "<_scene>select_ef1", "<btn>Latest", "<btn>Sp"};
        for (int n = 1; n <= 12; ++n) {
            // Leaving out this one text makes the layout without takeover. The numbers are one
            // apart: the text left out is sp7, while the criterion it switches off is 7, whose
            // button is sp8. The twelve buttons are written in both layouts, so a test can still
            // press the one that is not offered.
            if (n != 7 || takeover) list.push_back("<_text>sp" + std::to_string(n));
            list.push_back("<_btn>sp" + std::to_string(n));
        }
        diceLayout(w, "Dice_i_book3", list);
        diceLayout(w, "Dice_i_list", {"<layer>Dice", "<text>Name", "<text>InfoText"}, 300, 60);
        for (const char* look : {"arrowup", "arrowdown"}) diceLayout(w, look, {}, 20, 20);
        ASSERT_TRUE(writeSpr(cDiceAlbumListLayer::kFile, w));
    }
    // Reads the order from the list's entries, not from the scrolled rows; the tests check the
    // number of rows separately.
    static std::vector<int> order(const cDiceAlbumListLayer* list) {
        std::vector<int> ids;
        for (const DICE_TOTAL_INFO& entry : list->getEntries()) ids.push_back(entry.item.itemInfoUID);
        return ids;
    }
    // Calls the handler directly with the track name as its data. The cast is needed because
    // OnCommand takes a non-const pointer; the string lives until the call returns.
    static void command(cDiceAlbumListLayer* list, const std::string& name) {
        pastDelay();
        list->OnCommand(nullptr, const_cast<char*>(name.c_str()));
    }
};

TEST_F(DiceAlbumTest, TheTabsBuildTheirPageAndDisableTheirOwnButton) {
    writeAlbumFiles(true);
    cDiceAlbumPopup* album = create_func<cDiceAlbumPopup>::create(1);
    ASSERT_NE(album, nullptr);
    popups()->addChild(album);
    // The host layer stays while its pages are exchanged, so this pointer serves both tabs. The
    // current page sits under tag 0, and its type tells which tab built it.
    gfx::Node* host = album->getControl("<layer>list");
    auto enabled = [&](const char* name) { return album->getControlAsCCQ7MenuItemSprite(name)->isEnabled(); };
    EXPECT_EQ(album->getTabIdx(), DICE_ALBUM_TAB_LIST);
    EXPECT_FALSE(enabled("<btn>02"));
    EXPECT_TRUE(enabled("<btn>01"));
    ASSERT_NE(dynamic_cast<cDiceAlbumListLayer*>(host->getChildByTag(0)), nullptr);
    auto* page = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(0));
    // Five of the six book rows: 7005 with flag 0 is left out, while F with flag 2 counts as an
    // event row.
    EXPECT_EQ(page->getControlAsCCQ7ScrollLayer("<scroll>List")->getItemCount(), 5) << "every shown or event book row";
    pastDelay();
    album->onAlbumCommand(nullptr, const_cast<char*>("<btn>01"));
    EXPECT_EQ(album->getTabIdx(), DICE_ALBUM_TAB_INFO);
    EXPECT_FALSE(enabled("<btn>01"));
    EXPECT_TRUE(enabled("<btn>02"));
    ASSERT_EQ(host->getChildrenCount(), 1u) << "the old page is gone";
    auto* info = dynamic_cast<cDiceAlbumInfoLayer*>(host->getChildByTag(0));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getControlAsCCQ7ScrollLayer("<scroll>List")->getItemCount(), 1);
    album->removeFromParent();
}

TEST_F(DiceAlbumTest, CriteriaAndReleaseOrderSortStablyAndTheArrowFollowsTheReleaseSort) {
    writeAlbumFiles(true);
    // The list layer is used here without the album popup around it; it has to be initialised
    // before its menu and entries can be read.
    cDiceAlbumListLayer* list = cDiceAlbumListLayer::node();
    ASSERT_TRUE(list->InitDiceAlbumList());
    popups()->addChild(list);
    EXPECT_EQ(list->getMenu().size(), 12u);
    EXPECT_EQ(text(list, "<_text>sp8"), "c7");
    // Level-1 sums: A 16, B 36, C 16, D 27, F 6; equal values keep the order they had.
    const struct {
        // The button to press, or null for the state right after InitDiceAlbumList. Each step
        // sorts the order left by the step before it, so moving or removing one changes the orders
        // expected later.
        const char* press;
        // Example: the second press of Latest puts C (released second) ahead of A (third). The
        // sort by power that follows finds 10 for both and so keeps C first, although the start
        // order had A first.
        std::vector<int> order;
        const char* label;
        const char* arrow;  ///< null: the effect hidden and the arrow left as it was
    } steps[] = {
        {nullptr, {kB, kD, kA, kC, kF}, "c0", nullptr},
        {"<_btn>sp3", {kB, kD, kA, kC, kF}, "c2", nullptr},  // ability 1: all equal
        {"<btn>Latest", {kF, kD, kA, kC, kB}, "c2", "arrowdown"},
        {"<btn>Latest", {kB, kC, kA, kD, kF}, "c2", "arrowup"},
        {"<_btn>sp2", {kB, kD, kC, kA, kF}, "c1", nullptr},  // ability 0: C and A stay in their order
        {"<_btn>sp8", {kD, kB, kC, kA, kF}, "c7", nullptr},  // takeover
    };
    for (const auto& step : steps) {
        const std::string name = step.press ? step.press : "start";
        if (step.press) command(list, step.press);
        EXPECT_EQ(order(list), step.order) << name;
        EXPECT_EQ(text(list, "<_text>Sp"), step.label) << name;
        // The effect marks the release sort: it shows after a press of Latest and is hidden again
        // once a criterion is chosen.
        EXPECT_EQ(shown(list, "<_scene>select_ef1"), step.arrow != nullptr) << name;
        if (step.arrow) {
            EXPECT_EQ(scene(list, "<_scene>Latest_arrow"), step.arrow) << name;
            EXPECT_EQ(text(list, "<_text>Latest"), "newest");
        }
        EXPECT_EQ(list->getControlAsCCQ7ScrollLayer("<scroll>List")->getItemCount(), 5) << name;
    }
    EXPECT_EQ(scene(list, "<_scene>Latest_arrow"), "arrowup") << "left as it was";
    // The current criterion again only closes the menu.
    command(list, "<btn>Sp");
    // The open menu is recognised by its tap_bg2 scene. As the sorts are stable, the order
    // expected below holds whether or not the list is sorted once more.
    EXPECT_TRUE(shown(list, "<scene>tap_bg2"));
    command(list, "<_btn>sp8");
    EXPECT_FALSE(shown(list, "<scene>tap_bg2"));
    EXPECT_EQ(order(list), (std::vector<int>{kD, kB, kC, kA, kF}));
    list->removeFromParent();
}

TEST_F(DiceAlbumTest, WithoutTheTakeoverTextItsCriterionIsNotOfferedAndItsAbilityDoesNotCount) {
    writeAlbumFiles(false);
    cDiceAlbumListLayer* list = cDiceAlbumListLayer::node();
    ASSERT_TRUE(list->InitDiceAlbumList());
    popups()->addChild(list);
    EXPECT_FALSE(list->hasTakeover());
    // Eleven criteria remain and keep their numbers instead of closing the gap, so sp9 still
    // stands for criterion 8 with the text c8.
    ASSERT_EQ(list->getMenu().size(), 11u);
    for (const DICE_SORT_INFO& entry : list->getMenu()) EXPECT_NE(entry.criterion, 7);
    EXPECT_EQ(text(list, "<_text>sp9"), "c8") << "texts by criterion number";
    // The takeover ability is number 6, one below its criterion, because criterion 0 is the sum.
    // It is 0 in the entries themselves, so it cannot add to a sum either: D counts 26 here
    // instead of 27.
    for (const DICE_TOTAL_INFO& entry : list->getEntries()) EXPECT_EQ(entry.ability[6], 0);
    // A stays ahead of C, unlike in the test above, because no release sort has swapped them
    // before this one.
    command(list, "<_btn>sp2");
    const std::vector<int> byLuck = {kB, kD, kA, kC, kF};
    EXPECT_EQ(order(list), byLuck);
    command(list, "<_btn>sp8");
    EXPECT_EQ(order(list), byLuck) << "the button of a criterion not offered does nothing";
    EXPECT_EQ(list->getSortType(), 1);
    command(list, "<_btn>sp9");
    EXPECT_EQ(list->getSortType(), 8);
    EXPECT_EQ(text(list, "<_text>Sp"), "c8");
    // A button's number is one above its criterion, so 13 and 0 fall just outside the range 0 to
    // 11, and "spx" holds no number. Each must leave the sort type at 8.
    for (const char* bad : {"<_btn>sp13", "<_btn>sp0", "<_btn>spx"}) {
        command(list, bad);
        EXPECT_EQ(list->getSortType(), 8) << bad;
    }
    list->removeFromParent();
}

// --- the dice information popup ---

class DiceInfoPopupTest : public DiceAlbumTest {
protected:
    void SetUp() override {
        DiceAlbumTest::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        // The part after "=" is the track's starting text. A name that was not filled in can
        // therefore be recognised by its raw placeholder.
        diceLayout(w, "dice_info",
                   {"<text>name=name: ##DICENAME##", "<text>CP_0", "<text>CP", "<scroll>List", "<btn>close"});
        diceLayout(w, "Dice_info_List", {"<text>DiceStatus_1", "<text>DiceGageNum_1"}, 300, 40);
        ASSERT_TRUE(writeSpr(cDiceInfoPopup::kFile, w));
    }
    // Fills the two fields these tests vary, the equipped dice and its enchantment; the rest of
    // the record stays as constructed.
    static _USER_POP_INFO record(int item, int enchant) {
        _USER_POP_INFO info;
        info.stUserDetailInfo.charInfo.EquipDiceItemInfoUID = item;
        info.stUserDetailInfo.charInfo.EquipDiceEnchantNum = enchant;
        return info;
    }
    static int rows(cDiceInfoPopup* popup) { return popup->getControlAsCCQ7ScrollLayer("<scroll>List")->getItemCount(); }
};

TEST_F(DiceInfoPopupTest, OneRowPerAbilityAboveZeroWithTheNameAndPower) {
    const struct {
        int item;
        int enchant;
        int rows;
        const char* name;
        // D has power 20 and reads 22 at enchantment 2. No text is loaded for dice7008, so the key
        // itself appears as the name. For 9999 both texts keep what the layout gave them, which
        // shows that they were not written.
        const char* power;
    } cases[] = {{kD, 2, 3, "name: Seven", "22"},             // abilities 0, 1 and 6
                 {kFlat, 0, 0, "name: dice7008", "0"},          // nothing above 0: no rows, name and power kept
                 {9999, 0, 0, "name: ##DICENAME##", "<text>"}}; // no shop row: only the (missing) rows
    // Each case gets a new popup, so no row or text of the case before can be mistaken for a
    // result.
    for (const auto& c : cases) {
        cDiceInfoPopup* popup = cDiceInfoPopup::node();
        ASSERT_NE(popup, nullptr);
        const _USER_POP_INFO info = record(c.item, c.enchant);
        popup->SetDiceAbility(&info);
        EXPECT_EQ(rows(popup), c.rows) << c.item;
        EXPECT_EQ(text(popup, "<text>name"), c.name) << c.item;
        EXPECT_EQ(text(popup, "<text>CP_0"), c.power) << c.item;
    }
    // A null record is accepted and leaves the list without rows.
    cDiceInfoPopup* popup = cDiceInfoPopup::node();
    popup->SetDiceAbility(nullptr);
    EXPECT_EQ(rows(popup), 0);
}

}  // namespace
}  // namespace itemstest
