// @file Tests of the clan item request popups: the listed items, their rows and closed cells, the requested count
// and the request, the copies gauge, and closing when the event ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanItemViews.h"
#include "clan/ClanItemFixture.h"
#include "clan/cClanRequestItemListPopup.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "net/WireBytes.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanitemtest;

/// The scene names of the list's items.
std::vector<std::string> Sections(cClanRequestItemListPopup* popup) {
    // Names come in scroll order, so a test can compare the whole arrangement at once. A missing
    // scroll gives an empty list, and an item that is not a layout layer shows up as "?" instead
    // of shifting the names after it.
    std::vector<std::string> names;
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        auto* item = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(i));
        names.push_back(item ? item->getMultiSceneName() : "?");
    }
    return names;
}

// `item` counts scroll items from 0, while `cell` counts from 1 as in the names card_1 to card_6.
// Null means that the line has no such cell or that the cell is empty, which lets callers loop
// over all six places of a part-filled row.
CCQ7UILayer* Cell(cClanRequestItemListPopup* popup, int item, int cell) {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    auto* line = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(item));
    gfx::Node* host = line ? line->getControl(("<layer>card_" + std::to_string(cell)).c_str()) : nullptr;
    if (!host || host->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<CCQ7UILayer*>(host->getChildren().front());
}

}  // namespace

// The row fields are type, ranking grade, tier, item, days and the flag that lists an item on its
// closed days. Lower grades and tiers are better, and the player here stands at grade 3, tier 2:
// rows for 3/2, 3/3 and 4 are allowed, rows for 3/1 and 2 are not. Days are 1 for weekdays, 2 for
// weekends and 3 for both.
TEST_F(ClanRequestTest, TheListKeepsTheAllowedOwnedItemsByGradeSixToARowAndClosesCellsOfOtherDays) {
    // Seven owned cards of grades 1..4, one only shown on weekends, one never on a weekday.
    ownCards({1, 3, 2, 4, 1, 2, 3, 2});
    loadRequests({
        {kCard, 3, 2, 1001, 3, 0},   // grade 1
        {kCard, 3, 2, 1002, 3, 0},   // grade 3
        {kCard, 3, 1, 1003, 3, 0},   // the player's grade, a better tier: left out
        {kCard, 4, -1, 1003, 1, 0},  // grade 2, weekdays
        {kCard, 4, 3, 1004, 3, 0},   // grade 4
        {kCard, 2, -1, 1005, 3, 0},  // a better ranking grade: left out
        {kCard, 3, 3, 1005, 3, 0},   // grade 1
        {kCard, 5, 1, 1006, 2, 1},   // grade 2, weekends, also listed (closed) on weekdays
        {kCard, 5, 1, 1007, 2, 0},   // weekends only: left out on a weekday
        {kCard, 3, 2, 1008, 3, 0},   // grade 2
        {kCard, 3, 2, 1999, 3, 0},   // not owned
        {kAccessory, 3, 2, 501, 3, 0},  // not owned
    });
    gfx::RefPtr<cClanRequestItemListPopup> popup(cClanRequestItemListPopup::node());
    ASSERT_NE(nullptr, popup.get());
    std::vector<int> grades;
    // nSecondKey of a row is the item index, from which the card grade is worked out. The seven
    // rows left are 1001 to 1006 and 1008, with grades 4, 3, 2, 2, 2, 1, 1 in the expected order.
    for (const auto* row : popup->getList(kCard)) grades.push_back(cUtil::GetCardGradeBy(row->nSecondKey));
    EXPECT_EQ(7u, grades.size());
    // Reading the list backwards and asking for ascending order is the same as asking for
    // descending order from the front, with equal grades allowed.
    EXPECT_TRUE(std::is_sorted(grades.rbegin(), grades.rend())) << "highest grade first";
    EXPECT_TRUE(popup->getList(kAccessory).empty());
    // Seven cards at six to a row make two Line_card items. The accessory part has nothing to
    // list, so its header is followed by Line_no_card instead of rows.
    EXPECT_EQ((std::vector<std::string>{"Line_arena", "Line_card", "Line_card", "Line", "Line_arena", "Line_no_card",
                                        "Line"}),
              Sections(popup.get()));
    // The second row holds one card; a grade-4 card chooses the four-grade counts.
    EXPECT_NE(nullptr, Cell(popup.get(), 2, 1));
    EXPECT_EQ(nullptr, Cell(popup.get(), 2, 2));
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    auto* arena = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0));
    gfx::Node* content = arena->getControl("<layer>content");
    ASSERT_EQ(1u, content->getChildrenCount());
    auto* counts = dynamic_cast<CCQ7UILayer*>(content->getChildren().front());
    // Grade 2 is counted three times, for 1003, 1006 and 1008, and grade 4 once, for 1004. Card
    // 1003 appears in two rows of the table but counts once, because its other row is left out.
    EXPECT_EQ("num4_card 3", FontText(counts, "<text>card2"));
    EXPECT_EQ("num4_card 1", FontText(counts, "<text>card4"));
    // Only the weekend card's cell is closed on a weekday; each cell's button carries its item.
    int closed = 0;
    // Items 1 and 2 are the two card rows; item 0 is the header. Empty places return null from
    // Cell() and are skipped.
    for (int item : {1, 2})
        for (int c = 1; c <= 6; ++c)
            if (CCQ7UILayer* cell = Cell(popup.get(), item, c)) {
                const bool shut = cell->getControl("<scene>card_d")->isVisible();
                closed += shut;
                EXPECT_EQ(shut, cell->getControl("<scene>tag")->isVisible());
                const int64_t id = cell->getControl("<btn>select_card")->getUserValue();
                // The button's user value is the item index, so this ties the closed state to card
                // 1006 in both directions: it must be shut, and no other cell may be.
                EXPECT_EQ(shut, id == 1006) << id;
                EXPECT_NE(nullptr, cell->getControl("<layer>card")->getChildByTag(clanitem::kTagCardView));
            }
    EXPECT_EQ(1, closed);

    // On a weekend the weekend-only card joins and nothing is closed but the weekday card.
    now = DayOf(true);
    addEvent(now - 100, now + 10);
    gfx::RefPtr<cClanRequestItemListPopup> weekend(cClanRequestItemListPopup::node());
    ASSERT_NE(nullptr, weekend.get());
    // Eight is the weekday's seven plus card 1007. Card 1003, marked for weekdays, is still among
    // them although its last field is 0.
    EXPECT_EQ(8u, weekend->getList(kCard).size());
}

TEST_F(ClanRequestTest, TheListNeedsARunningEventAndARankingTierAndClosesWhenTheEventEnds) {
    ownCards({1});
    loadRequests({{kCard, 3, 2, 1001, 3, 0}});
    addEvent(now + 5, now + 10);
    EXPECT_EQ(nullptr, cClanRequestItemListPopup::node()) << "not started yet";
    // Clears the event that starts in five seconds, so the next refusal comes from having no event
    // at all.
    global->getInventory()->setEventInfo({});
    EXPECT_EQ(nullptr, cClanRequestItemListPopup::node()) << "no event";
    addEvent(now - 100, now + 3);
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    ASSERT_NE(nullptr, popups);
    cClanRequestItemListPopup* popup = cClanRequestItemListPopup::node();
    ASSERT_NE(nullptr, popup);
    // The popup is added under its tag and looked up by that tag later, because the raw pointer
    // must not be used once the popup has closed itself.
    popups->addChild(popup, 0, cClanRequestItemListPopup::kTag);
    EXPECT_EQ("left", FontText(popup, "<_text>left_time").substr(0, 4));
    gfx::Clock::setWallSeconds(now + 2);
    step(1.1f);
    EXPECT_NE(nullptr, popups->getChildByTag(cClanRequestItemListPopup::kTag)) << "still running";
    // The clock is set to exactly the end time, so the end itself already counts as over; one
    // second earlier the popup had to stay open.
    gfx::Clock::setWallSeconds(now + 3);
    step(2.0f);
    EXPECT_EQ(nullptr, popups->getChildByTag(cClanRequestItemListPopup::kTag)) << "closed at the end";
}

TEST_F(ClanRequestTest, TheListCountsDownToAnEndAtTheTopUnderAClockAtTheBottom) {
    ownCards({1});
    loadRequests({{kCard, 3, 2, 1001, 3, 0}});
    addEvent(INT64_MIN, INT64_MAX);
    // One second after the start, so the event is running. The time left is then almost the whole
    // 64-bit range, more than a signed 64-bit difference can hold, and the popup must still show
    // its countdown text.
    global->setServerTime(INT64_MIN + 1);
    gfx::RefPtr<cClanRequestItemListPopup> popup(cClanRequestItemListPopup::node());
    ASSERT_NE(nullptr, popup.get());
    EXPECT_EQ("left", FontText(popup.get(), "<_text>left_time").substr(0, 4));
}

TEST_F(ClanRequestTest, TheRequestAsksForTheCountOfTypeGradeAndItemGradeAndSendsIt) {
    ownCards({2, 3}, 2);
    // Fields are type, ranking grade, item grade and count. Card 1001 has grade 2 and takes 7,
    // card 1002 has grade 3 and takes 9. The rows with 50 and 70 match 1001 except for the ranking
    // grade or the type, so a lookup that ignores one of these may pick the wrong count.
    const std::vector<stFAMILY_REQUEST_ITEM_COUNT> counts = {
        {kCard, 3, 2, 7}, {kCard, 3, 3, 9}, {kCard, 2, 2, 50}, {kAccessory, 3, 2, 70}};
    ASSERT_TRUE(writeRecords("Data/FamilyRequestCount.dat", counts));
    ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyRequestItemCount("Data/FamilyRequestCount.dat"));
    struct Case {
        int item, count;
    } cases[] = {{1001, 7}, {1002, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The popup is not added to any layer here, so this reference is what holds it during the
        // checks.
        gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(c.item));
        ASSERT_NE(nullptr, popup.get());
        EXPECT_EQ(c.count, popup->getRequestCount());
        EXPECT_EQ(std::to_string(c.count), FontText(popup.get(), "<text>number"));
        EXPECT_EQ("2/2", FontText(popup.get(), "<_text>txt_guage")) << "two copies, level 2 needs two";
    }
    EXPECT_EQ(nullptr, cClanRequestItemPopup::createWithCard(1999)) << "not owned";
    EXPECT_EQ(nullptr, cClanRequestItemPopup::createWithItem(501)) << "no accessory owned";

    gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(1002));
    ASSERT_NE(nullptr, popup.get());
    // Drops messages sent earlier, so that the count of exactly one below belongs to this button
    // press.
    net->clearSentMessages();
    popup->onCardCommand(nullptr, const_cast<char*>("<btn>request"));
    // The body is 8 + 4 + 4 + 4 = 20 bytes in little-endian order, ending with the type and the
    // item. The requested count shown in the popup is not part of it.
    const std::string expected = LE(int64_t{77}, 8) + LE(int32_t{kGroup}, 4) + LE(int32_t{kCard}, 4) + LE(int32_t{1002}, 4);
    ASSERT_EQ(1u, net->getSentMessages().size());
    EXPECT_EQ(15131, net->getSentMessages().back().id);
    // The first 16 bytes of the message are left out of the comparison; everything after them must
    // match, so extra trailing bytes would fail too.
    EXPECT_EQ(expected, net->getSentMessages().back().bytes.substr(16));
}

// The fill is owned / needed, held at 1: 3 of 6 gives 0.5, and 9 of 6 would be 1.5 but gives 1. A
// need of 0 counts as full even with no copies, which also avoids dividing by zero.
TEST_F(ClanRequestTest, TheCopiesGaugeIsFullWhenNothingIsNeededAndShowsTheMaximumText) {
    struct Fill {
        int owned, needed;
        float fill;
    } fills[] = {{0, 0, 1.0f}, {3, 0, 1.0f}, {3, 6, 0.5f}, {9, 6, 1.0f}, {0, 4, 0.0f}};
    for (const Fill& f : fills) {
        SCOPED_TRACE(std::to_string(f.owned) + "/" + std::to_string(f.needed));
        EXPECT_FLOAT_EQ(f.fill, clanitem::CopiesFill(f.owned, f.needed));
    }
    ownCards({2}, 4, 1);  // a one-level character: the card is at its maximum
    gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(1001));
    ASSERT_NE(nullptr, popup.get());
    EXPECT_EQ("4/MAX", FontText(popup.get(), "<_text>txt_guage"));
}
