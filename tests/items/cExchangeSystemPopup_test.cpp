// @file Tests of the collection exchange popup, its entry rows, material cells and claims.
#include "items/cExchangeSystemPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "ExchangeFixture.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cExchangeInfo.h"
#include "items/cCardExchangeItemView.h"
#include "items/cCardExchangeMaterialView.h"
#include "items/cCardExchangeMovePopup.h"
#include "progress/cRollNoticeBox.h"
#include "support/ScopeExit.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "tests/data/TutorialRows.h"
#include "text/cUtil.h"
#include "ui/cPopUpManager.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/UILayerFixture.h"

using itemstest::ExchangeFixture;

namespace {

// Writes the layouts of the popup, its rows and its cells, and records the messages sent, so a
// test can follow an entry from its table row and collected count through the view to the bytes of
// its claim.
class ExchangeViewsTest : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        ASSERT_TRUE(writeFiles());
        // The texts are short so that the expected strings show which key was used and what was
        // filled in. They can nest: with 0 of 2 held, mgi1870 gives "none(0)", which then replaces
        // ##CURRENT## in mg4175 and gives "none(0)/2".
        loadTexts({{"mg4185", "##CURRENT## of ##EXCHANGESUBTYPE##"},
                   {"mg4805", "done ##CURRENT##"},
                   {"mg4171", "left ##TIME##"},
                   {"mg4175", "##CURRENT##/##NEED##"},
                   {"mgi1870", "none(##CURRENT##)"},
                   {"mgi1869", "some(##CURRENT##)"},
                   {"mg4246", "no ##TabName##"},
                   {"mg5757", "cards"},
                   {"mg5759", "items"}});
        net->setServerConnected(true);
        // Recording has to be on before a claim is sent, because sent() compares the bytes of the
        // messages. Clearing afterwards lets a test count from an empty list.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        // Recording is switched off before the base fixture is torn down, since net comes from
        // there.
        net->setRecordSentBytes(false);
        ExchangeFixture::TearDown();
    }

    // Adds a layout of 400 by 100 in which each track gets its kind from its name. The scene is
    // returned by reference so that a caller can add further tracks, as the roll notice test does
    // with its body text.
    static q7spr::MultiScene& layout(Q7SprWriter& w, const std::string& name, const std::vector<std::string>& tracks) {
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {400, 100});
        m.track("<bound>", 4).setScript("<bound>", 0, 100, 400, 0);
        for (const std::string& track : tracks) {
            // The search leaves out the opening bracket so that names with an underscore match
            // too: "<_layer>item" is found by "layer>" just like "<layer>item". Names that fit
            // none of the three kinds, such as buttons and scenes, become scene tracks.
            if (track.find("layer>") != std::string::npos)
                m.track(track, 4).setScript("", 0, 100, 400, 0);
            else if (track.find("scroll>") != std::string::npos)
                m.track(track, 4).setScript("<scroll>", 0, 500, 400, 0);
            else if (track.find("text>") != std::string::npos)
                utiltest::TextTrack(m, track, 0, 40, 200, 0);
            else
                addSceneTrack(m, track, 0, 0, 0);
        }
        return m;
    }
    // Reports failure through its result, so that SetUp can assert on it and stop the test. The
    // popup has a file of its own; rows, cells and effects share the second one.
    bool writeFiles() {
        Q7SprWriter popup = buttonAndPanelWriter();
        layout(popup, "lobbyBg_Exchange",
               {"<btn>off0", "<btn>off1", "<btn>lock_Item", "<btn>close", "<_scene>new1", "<_scene>new2",
                "<layer>exchange", "<scroll>exchange", "<_text>exchangeCard", "<_text>exchangeItem"});
        Q7SprWriter rows = buttonAndPanelWriter();
        // One track list serves both row layouts, and the cell list below serves both cell
        // layouts, so a check by track name works for cards and items alike.
        const std::vector<std::string> row = {
            "<scene>bg", "<scene>bg2", "<scene>new", "<text>reward", "<scene>arrow", "<scene>completed_bg",
            "<text>rewarded", "<scene>complete", "<text>touch", "<scene>arrow2", "<btn>exchange_on",
            "<scene>rewardbg2", "<text>Title", "<text>name2", "<text>Time", "<layer>card_list", "<layer>item_list",
            "<layer>eft_complete_B", "<layer>eft_complete_F", "<layer>item", "<scene>item_bg", "<text>limit"};
        layout(rows, "AlbumList", row);
        layout(rows, "AlbumList_Item", row);
        layout(rows, "Album", {"<_text>empty"});
        for (const char* effect : {"AlbumList_eft_complete_B", "AlbumList_eft_complete_F"}) layout(rows, effect, {});
        const std::vector<std::string> cell = {"<layer>card", "<layer>item", "<text>number", "<text>lv", "<scene>off",
                                               "<scene>off_item", "<scene>notice", "<layer>help_balloon"};
        layout(rows, "AlbumList_back", cell);
        layout(rows, "AlbumList_back_Item", cell);
        return writeSpr(cExchangeSystemPopup::kFile, popup) && writeSpr(cCardExchangeItemView::kFile, rows);
    }
    // Opens the popup through its public entry point and then looks it up by tag. The result is
    // null if nothing was opened or the tag belongs to another type, so callers assert on it
    // first.
    cExchangeSystemPopup* open(int tab, int id) {
        cExchangeSystemPopup::showExchangePopup(tab, id);
        return dynamic_cast<cExchangeSystemPopup*>(popups()->getChildByTag(cExchangeSystemPopup::kTag));
    }
    static std::vector<int> ids(const std::vector<cExchangeInfo*>& entries) {
        std::vector<int> out;
        for (const cExchangeInfo* entry : entries) out.push_back(entry->getUID());
        return out;
    }
    // A track that is missing counts as hidden, so a misspelled name also satisfies an
    // EXPECT_FALSE; keep the names in step with the layouts.
    static bool shown(CCQ7UILayer* layer, const char* track) {
        gfx::Node* node = layer->getControl(track);
        return node && node->isVisible();
    }
    static std::string text(CCQ7UILayer* layer, const char* track) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(track);
        return font ? font->getText() : "<none>";
    }
    /// The bodies of the sent messages of the id.
    std::vector<std::string> sent(int id) const {
        std::vector<std::string> bodies;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    /// Cards: 1 ready (sort 5), 2 and 3 in progress with one sort number, 4 rewarded; items: 5 ready.
    void addEntries() {
        // The first two values are the entry's id and sort number; entry 5 adds group 2, which
        // puts it on the item tab. A count of 2 completes an entry here, so entry 2 with 1 and
        // entry 3 with none are still in progress.
        addRow({1, 5});
        addRow({2, 2});
        addRow({3, 2});
        addRow({4, 1});
        addRow({5, 1, 2});
        setCollected(1, 2);
        setCollected(2, 1);
        setCollected(4, 2);
        setCollected(5, 2);
        exchange()->init();
        // Entry 4 has its full count as well, but the completion reported for it makes it rewarded
        // instead of ready.
        stNewCollection done;
        done.collectUID = 4;
        done.complete = 1;
        exchange()->setServerInfo(done);
    }
};

TEST_F(ExchangeViewsTest, TheTabListsEveryEntryOfItsGroupByClassAndSortNumber) {
    addEntries();
    cExchangeSystemPopup* popup = open(0, 3);
    ASSERT_NE(popup, nullptr);
    std::vector<cExchangeInfo*> list;
    popup->GetCollectionList(list);
    // The state outranks the sort number: entry 1 comes first although its number is 5, and entry
    // 4 comes last although its number is 1. Entries 2 and 3 share number 2, which must not make
    // one replace the other.
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3, 4})) << "ready, in progress (a shared sort number keeps both), rewarded";
    EXPECT_TRUE(shown(popup, "<_scene>new1"));
    // The numbering differs by place: the card tab is index 0, group 1 and new1, the item tab is
    // index 1, group 2 and new2. Entry 5 is the ready one behind new2.
    EXPECT_TRUE(shown(popup, "<_scene>new2")) << "a ready item exchange lights its tab from the card tab";
    EXPECT_EQ(popup->getTargetUID(), -1) << "the target is used once";
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>exchange");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(shown(popup, "<layer>exchange"));
    auto* cards = popup->getControlAsCCQ7MenuItemSprite("<btn>off0");
    ASSERT_NE(cards, nullptr);
    EXPECT_FALSE(cards->isEnabled()) << "the current tab's button is shown selected";

    // The same vector is passed again without being cleared. The expected single id 5 therefore
    // also shows that GetCollectionList replaces the old content instead of adding to it.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>off1"));
    popup->GetCollectionList(list);
    EXPECT_EQ(ids(list), std::vector<int>{5});
    EXPECT_TRUE(cards->isEnabled());

    // Changing the switch does not redraw the open popup in this test; SetExchangeUI is called to
    // apply it. The scroll list and the layer for the empty tab then trade places.
    setExchangeSwitch(false);
    popup->SetExchangeUI();
    EXPECT_FALSE(scroll->isVisible()) << "switch 47 off: an empty tab";
    EXPECT_TRUE(shown(popup, "<layer>exchange"));
}

TEST_F(ExchangeViewsTest, AnEntryRowShowsItsStateTitleAndTime) {
    addEntries();
    const struct {
        int id;
        // Whether the entry can be claimed. The button, the touch text and the completion effect
        // follow it, and the reward text is its opposite.
        bool claim;
        bool rewarded;
        const char* title;
    } rows[] = {{1, true, false, "0 of 1"}, {2, false, false, "0 of 1"}, {4, false, true, "done 1"}};
    for (const auto& row : rows) {
        cCardExchangeItemView* view = cCardExchangeItemView::node(row.id);
        ASSERT_NE(view, nullptr) << row.id;
        // The row is filled here, so the checks on its tracks have to come after this call.
        view->setViewUi();
        EXPECT_EQ(shown(view, "<btn>exchange_on"), row.claim) << row.id;
        EXPECT_EQ(shown(view, "<text>touch"), row.claim) << row.id;
        EXPECT_EQ(shown(view, "<scene>complete"), row.rewarded) << row.id;
        EXPECT_EQ(shown(view, "<text>reward"), !row.claim) << row.id;
        EXPECT_EQ(text(view, "<text>name2"), row.title) << row.id;
        // Searching backwards from position 0 can match at the very start alone, so this tests the
        // prefix; the time that follows is left unchecked.
        EXPECT_EQ(text(view, "<text>Time").rfind("left ", 0), 0u) << row.id;
        EXPECT_EQ(view->getControl("<layer>eft_complete_B")->getChildrenCount(), row.claim ? 1 : 0) << row.id;
    }
    // An id without an entry gives no view at all, so callers of node() have to check for null.
    EXPECT_EQ(cCardExchangeItemView::node(99), nullptr);
}

TEST_F(ExchangeViewsTest, AClaimSendsTheEntryOrTheEventOfIt) {
    addEntries();
    // Entry 7 differs from entry 1 by the last value, which makes it an event entry. init() has to
    // run again because addEntries() already called it before this row existed.
    addRow({7, 1, 1, 2, 3, 1});
    exchange()->init();
    _EVENT_INFO_CL event{};
    // Eight different bytes, so a swapped or shortened number would show up in the message body.
    const int64_t seq = 0x0102030405060708LL;
    const int32_t id = 7;
    std::memcpy(&event, &seq, 8);
    // The entry id is written at byte 591 of the record. That offset is no multiple of 4, so
    // memcpy is used instead of a store through an int pointer.
    std::memcpy(reinterpret_cast<uint8_t*>(&event) + 591, &id, 4);
    global()->getInventory()->AddEventInfo(&event);
    // Ties the event's sequence number to entry 7; the claim below sends this number in place of
    // the entry id.
    exchange()->insertEventSeq(&event);

    cCardExchangeItemView* table = cCardExchangeItemView::node(1);
    cCardExchangeItemView* events = cCardExchangeItemView::node(7);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(events, nullptr);
    table->onItemCommand(nullptr, const_cast<char*>("<btn>exchange_on"));
    events->onItemCommand(nullptr, const_cast<char*>("<btn>exchange_on"));
    // The length is given because the body contains zero bytes, and a string built from the
    // literal alone would end after the first byte. The id 1 takes four bytes, lowest first, and
    // the empty list adds a count of two bytes.
    const std::string tableBody("\x01\x00\x00\x00\x00\x00", 6);  // entry 1, an empty list of owned ids
    EXPECT_EQ(sent(10049), std::vector<std::string>{tableBody});
    // Comparing whole vectors also checks that exactly one message of each id was sent, so neither
    // claim used both ways.
    EXPECT_EQ(sent(15051), std::vector<std::string>{std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)});
    EXPECT_EQ(global()->getLastCompleteMissionSeq(), seq);
    global()->getInventory()->ClearEventInfo();
}

TEST_F(ExchangeViewsTest, TheRewardDisplayGoesByTheRewardIdRange) {
    loadTexts({{"heroName", "Hero"}});
    _ITEM_INFO card = Item(30001, 2, 7);
    card.category = 3;
    // snprintf limits the copy to the field and ends it with a zero, so a longer key would be cut,
    // not written past the field.
    std::snprintf(card.nameKey, sizeof(card.nameKey), "%s", "heroName");
    loadItems({card});
    // The last two values are the reward's item id and its currency type. Row 1 leaves the id at 0
    // and pays by type; rows 2 and 3 give an id, and its range decides how the reward is shown.
    addRow({1, 1, 1, 2, 3, 0, 0, 5});   // currency type 5
    addRow({2, 1, 1, 2, 3, 0, 30001});  // a card item
    addRow({3, 1, 1, 2, 3, 0, 41});     // an accessory store id
    exchange()->init();
    const struct {
        int id;
        bool background;
        const char* limit;
    } rows[] = {{1, true, ""}, {2, false, "Hero"}, {3, true, ""}};
    for (const auto& row : rows) {
        gfx::RefPtr<cCardExchangeItemView> view(cCardExchangeItemView::node(row.id));
        ASSERT_TRUE(view) << row.id;
        cCardExchangeItemView::setRewardUi(view.get(), row.id, false, view.get());
        EXPECT_EQ(shown(view.get(), "<scene>item_bg"), row.background) << row.id;
        // The card's name is found through its nameKey, "heroName", and appears as "Hero"; the
        // other two rewards leave the text empty.
        EXPECT_EQ(text(view.get(), "<text>limit"), row.limit) << row.id;
    }
}

TEST_F(ExchangeViewsTest, TheCompletionNoticeIsQueuedUnlessAnOutOfGameTutorialStarts) {
    Q7SprWriter notice = buttonAndPanelWriter();
    layout(notice, "Album_achieve", {"<btn>yesBtn", "<btn>noBtn", "<_layer>Item", "<_scene>item_bg", "<text>limit"});
    ASSERT_TRUE(writeSpr(cCardExchangeMovePopup::kFile, notice));
    addEntries();
    cPopUpManager* queue = new cPopUpManager();
    cSingleton<cPopUpManager>::setInstance(queue);
    CScriptMgr* scripts = nullptr;
    // Declared before the script manager exists and holding the pointer by reference, so it sees
    // the value assigned later. It also runs when an ASSERT leaves the test early, and it releases
    // the scripts before the popup queue is purged.
    const testsupport::ScopeExit cleanUp([&scripts] {
        if (scripts != nullptr) scripts->release();
        cSingleton<cPopUpManager>::purgeSharedClass();
    });
    // An out-of-game tutorial that has not been played yet, with a script that keeps running.
    const std::string script = "exchange_notice_tutorial.lua";  // in the package's resource folder
    ASSERT_TRUE(writeFile(script, "function Update() return 0 end\n"));
    TutorialRewardInfo tutorial{};
    tutorial.tutorialUID = 1000;
    tutorial.tutorialType = 16;
    tutorial.nMinLv = -1;
    tutorial.nMaxLv = -1;
    // The script name goes to byte 104 of the row, cut to 63 characters. The row was zeroed when
    // it was created, so the 28 characters copied here are followed by a zero.
    std::memcpy(reinterpret_cast<char*>(&tutorial) + 104, script.data(), std::min<size_t>(script.size(), 63));
    ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {tutorial}));
    scripts = new CScriptMgr();
    cCardExchangeMovePopup::show(1);
    EXPECT_EQ(queue->getChildBySequence(popup_sequence_exchange_new_reward), nullptr) << "the tutorial starts instead";
    // The script's Update returns 0, so it is still running at this point. The second call depends
    // on that: with a tutorial active, the same entry now gets its notice queued.
    ASSERT_TRUE(scripts->GetUseOutGameScript());
    cCardExchangeMovePopup::show(1);  // a running tutorial starts no other
    auto* shownNotice = dynamic_cast<cCardExchangeMovePopup*>(queue->getChildBySequence(popup_sequence_exchange_new_reward));
    ASSERT_NE(shownNotice, nullptr);
    EXPECT_EQ(shownNotice->getUID(), 1);
}

TEST_F(ExchangeViewsTest, TheRollNoticeOfAnEntryShowsItsRewardAndOkOpensTheExchangeOnIt) {
    loadTexts({{"s6131", "Ready!"}});
    Q7SprWriter common = buttonAndPanelWriter();
    // Both scenes get the same tracks, so the checks below hold for either of them.
    for (const char* scene : {"server_roll_collection", "server_roll_collection2"}) {
        auto& roll = layout(common, scene, {"<_layer>layer", "<_layer>item", "<btn>ok"});
        utiltest::TextTrack(roll, "<text>body", 110, 45, 390, 15);
    }
    // The goods file needs a scene with exactly the name that currency type 5 maps to. Asking
    // cUtil for it keeps the test in step with that mapping.
    const std::string icon = cUtil::GetIconImageNameWithCurrency(5, 0);
    Q7SprWriter goods = buttonAndPanelWriter();
    layout(goods, icon, {});
    ASSERT_TRUE(writeSpr("spr/pop_common.q7spr", common) && writeSpr("spr/Store_Goods.q7spr", goods));
    addRow({1, 1, 1, 2, 3, 0, 0, 5});  // pays currency type 5
    exchange()->init();
    setCollected(1, 2);
    // The count was set after init(), so this entry is updated by itself before the notice is
    // asked for.
    exchange()->updateWithUID(1, true);
    exchange()->showNewRewardPopup();
    auto* box = dynamic_cast<cRollNoticeBox*>(popups()->getChildByTag(cRollNoticeBox::kTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 4);
    gfx::Node* item = box->getControl("<_layer>item");
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->getChildByTag(103), nullptr) << "the reward's currency picture";

    box->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    // OK does two things: it marks the box as closing and opens the exchange popup, which is found
    // under its own tag.
    EXPECT_TRUE(box->getIsClosingPopup());
    auto* popup = dynamic_cast<cExchangeSystemPopup*>(popups()->getChildByTag(cExchangeSystemPopup::kTag));
    EXPECT_NE(popup, nullptr) << "the exchange opens on the announced entry";
}

TEST_F(ExchangeViewsTest, AMaterialCellCountsWhatIsHeldAgainstTheNeed) {
    const struct {
        // The held amount against the need picks one of three looks: 0 of 2 shows the notice and
        // the off scene, 1 of 2 the off scene alone, and 2 of 2 neither, with the plain number in
        // place of a nested text.
        int current;
        int need;
        int level;
        const char* number;
        bool notice;
        bool off;
    } rows[] = {{0, 2, 0, "none(0)/2", true, true}, {1, 2, 3, "some(1)/2", false, true}, {2, 2, 0, "2/2", false, false}};
    for (const auto& row : rows) {
        cCardExchangeMaterialView::stInfo info{};
        // A skill item is dimmed through "<scene>off_item", which is why that track is checked and
        // not "<scene>off".
        info.bIsSkillItem = true;
        info.itemInfoUID = 77;
        info.currentCount = row.current;
        info.needCount = row.need;
        info.needLevel = row.level;
        cCardExchangeMaterialView* cell = cCardExchangeMaterialView::node(info);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell, "<text>number"), row.number);
        EXPECT_EQ(shown(cell, "<scene>notice"), row.notice) << row.number;
        EXPECT_EQ(shown(cell, "<scene>off_item"), row.off) << row.number;
        // The level text depends on the needed level alone: the middle row asks for level 3 and
        // shows it, the rows with 0 hide it.
        EXPECT_EQ(shown(cell, "<text>lv"), row.level > 0) << row.number;
    }
}

}  // namespace
