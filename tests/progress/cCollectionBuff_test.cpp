// @file Tests of the collection buffs: the panel's entry order and four-entry cap, switching on and off at the
// limit with the list fallback, the answer for this and another group, the list's sort, card buttons, shortcut
// and observer, and the user buff balloon's merge, pages, names and its closing touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterCollectionFixture.h"
#include "data/cPlayer.h"
#include "host/engine/Touch.h"
#include "progress/cCharacterBuffBalloon.h"
#include "progress/cCollectionBuffListPopup.h"
#include "progress/cCollectionCharacterBuffinterface.h"
#include "progress/cUserBuffBalloon.h"
#include "rules/TarnelItemRecords_clan.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

using collectiontest::CharacterCollectionFixture;

// Drives the collection scene without a server and reads the result back from the controls. A test
// prepares owned cards and stored collections, opens a group with show(), taps through sendCommand
// or OnCommand, and plays the server's part with receive(). The helpers look controls up by name
// or tag on each call, so a test sees the panel or list that stands there now, or null once it is
// gone. Time passes through step(), which the tests use for delays, effects and closing.
class CollectionBuffTest : public CharacterCollectionFixture {
protected:
    // The group is set before updateUIMain, because that redraw is what brings the chosen group's
    // page and buff panel onto the screen for the checks that follow.
    void show(int group) {
        start(0);
        scene()->setCurrentGroup(group);
        book()->updateUIMain();
    }
    // Null both when the book has no buff layer and when that layer holds no panel under the tag,
    // so tests that go on to use the panel assert on it first.
    cCollectionCharacterBuffinterface* panel() {
        gfx::Node* host = book()->getControl("<layer>buff");
        return host ? dynamic_cast<cCollectionCharacterBuffinterface*>(host->getChildByTag(cCollectionAchievementMain::kTagBuffPanel))
                    : nullptr;
    }
    // Finds the list by its tag in the popup layer of the current scene. Null is a normal answer:
    // it is how a test sees that the list has closed.
    cCollectionBuffListPopup* list() {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<cCollectionBuffListPopup*>(layer->getChildByTag(cCollectionBuffListPopup::kTag)) : nullptr;
    }
    // False covers a null layer, an absent control and a hidden one alike. Only a true answer
    // proves that the control exists, so a mistyped name passes unnoticed in an EXPECT_FALSE.
    static bool Shown(CCQ7UILayer* layer, const std::string& name) {
        gfx::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    /// The level allows `allowed` buffs on.
    void allowBuffs(int allowed) {
        // The file is the raw bytes of one record, so the struct is zeroed first to leave no field
        // undefined. A failing ASSERT here returns from this helper only; the calling test runs
        // on.
        stCHARACTER_COLLECTION_EQUIP equip{};
        equip.nCollectCount = 1;
        equip.nEquipCount = allowed;
        ASSERT_TRUE(writeFile("Data/CharacterCollectionEquip.dat",
                              std::string(reinterpret_cast<const char*>(&equip), sizeof(equip))));
        ASSERT_TRUE(items->LoadCharcterCollectionEquip("Data/CharacterCollectionEquip.dat"));
    }
    std::vector<std::pair<int, int>> sentSwitches() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& sent : net->getSentMessages())
            if (sent.id == 10053) out.emplace_back(sent.id, 0);
        return out;
    }
};

// Follows one buff through its whole switch: entries computed from the table, places drawn, a tap
// at the limit, a tap with a place free, then the server's answers for a foreign group and for the
// group shown.
TEST_F(CollectionBuffTest, ThePanelShowsFourOfFiveEntriesInOrderAndSwitchesThroughTheServer) {
    std::vector<std::pair<int, int>> entries;
    complete(5, 1);
    ASSERT_TRUE(cCollectionCharacterBuffinterface::getBuffEntries(5, &entries, nullptr));
    // Luck total, discount total, then the other effects by kind.
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    // The same vector is handed in again, so a size of 4 holds only if the call drops the seven
    // pairs left from group 5.
    complete(2, 1);
    ASSERT_TRUE(cCollectionCharacterBuffinterface::getBuffEntries(2, &entries, nullptr));
    ASSERT_EQ(entries.size(), 4u);

    show(5);
    ASSERT_NE(panel(), nullptr);
    // Group 5 yields seven entries but the panel has places buff_1 to buff_4, so the first four
    // pairs are drawn, one child in each place, and none is dimmed because the collection is
    // complete.
    for (int n = 1; n <= 4; ++n) {
        gfx::Node* place = panel()->getControl("<layer>buff_" + std::to_string(n));
        ASSERT_EQ(place->getChildrenCount(), 1u) << n;
        EXPECT_FALSE(Shown(panel(), "<scene>buff" + std::to_string(n) + "_d")) << n;
    }
    auto* first = dynamic_cast<CCQ7UILayer*>(panel()->getControl("<layer>buff_1")->getChildren().front());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first, "<text>buff1")) << "the luck total in the luck style, complete";
    EXPECT_FALSE(Shown(first, "<text>buff1_d"));
    EXPECT_FALSE(Shown(first, "<text>buff2"));
    // The number comes from the first pair, {1, 2}: its second member, 2, is the luck total that
    // the label prints.
    EXPECT_EQ(std::string(first->getControlAsCCQ7Font("<text>buff1")->getText().c_str()), "2");
    // The button's name tells the present state, not the action: "off" is visible while the buff
    // is off, and tapping it asks for switching on. One of off, on and lock is visible here.
    EXPECT_TRUE(Shown(panel(), "<btn>off"));
    EXPECT_FALSE(Shown(panel(), "<btn>on"));
    EXPECT_FALSE(Shown(panel(), "<btn>lock"));

    // No place free: the list opens and nothing is sent.
    net->clearSentMessages();
    ASSERT_TRUE(panel()->sendCommand("<btn>off"));
    // The sent messages were cleared just before the tap, so an empty list speaks for this tap
    // alone and not for the traffic of opening the scene.
    EXPECT_TRUE(sentIds().empty());
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(static_cast<bool>(list()->getFuncupdatePage())) << "the book view's page turn";
    manager->getCurScenePopupLayer()->removeAllChildrenWithCleanup(true);

    // A place free: switching on is asked for; the panel waits for the answer.
    allowBuffs(1);
    // Time has to pass between two taps, as a command that follows too soon on the last one can be
    // dropped. The new limit was loaded while the panel stood, without a redraw, so it must be
    // looked up at the tap.
    step(0.5f);
    ASSERT_TRUE(panel()->sendCommand("<btn>off"));
    EXPECT_EQ(sentIds(), std::vector<int>{10053});
    // Sending alone changes nothing on the panel. Its state follows the answer, so a lost or
    // refused request cannot leave it showing a buff that is not on.
    EXPECT_TRUE(Shown(panel(), "<btn>off"));

    // The answer for another group leaves the panel; the one for this group switches it.
    stCharacterCollection record;
    record.groupIndex = 2;
    record.charStockId[0] = Card(2, 0);
    record.charStockId[1] = Card(2, 1);
    record.buffOnOff = 1;
    receive(18068, nettest::Fields().rec(record));
    EXPECT_TRUE(Shown(panel(), "<btn>off"));
    record.groupIndex = 5;
    // Group 5 has five slots, so the loop also overwrites the two cards of group 2 still in the
    // reused record. buffOnOff stays 1 from before.
    for (int slot = 0; slot < 5; ++slot) record.charStockId[slot] = Card(5, slot);
    receive(18068, nettest::Fields().rec(record));
    EXPECT_TRUE(Shown(panel(), "<btn>on"));
    EXPECT_FALSE(Shown(panel(), "<btn>off"));
    EXPECT_EQ(panel()->getControl("<layer>eff")->getChildrenCount(), 1u) << "the glow of a buff on";
    step(0.5f);
    net->clearSentMessages();
    ASSERT_TRUE(panel()->sendCommand("<btn>on"));
    // Switching off uses the same message id as switching on, so this check proves that a request
    // went out but not its direction.
    EXPECT_EQ(sentIds(), std::vector<int>{10053});
}

TEST_F(CollectionBuffTest, TheBuffBalloonPutsOneHeaderOverEachClassLuckAndDiscountFirst) {
    // The two texts must be loaded before the balloon is built, because their placeholders are
    // filled in then. For the luck header a current value of 2 and a maximum of 10 give "2/10".
    loadTexts({{"mgi14039", "##CURRENTVALUE##/##MAXVALUE##"}, {"mgi14041", "##CURRENTVALUE##/##MAXVALUE##"}});
    complete(3, 1);
    show(3);
    ASSERT_TRUE(panel()->sendCommand("<btn>buffInfo"));
    cCharacterBuffBalloon* balloon = nullptr;
    // The balloon hangs on the scene itself and not in the popup layer, so it is searched for by
    // type among the scene's children.
    for (gfx::Node* child : manager->getCurScene()->getChildren())
        if (auto* found = dynamic_cast<cCharacterBuffBalloon*>(child)) balloon = found;
    ASSERT_NE(balloon, nullptr) << "placed on the scene";
    EXPECT_EQ(balloon->getGroupIndex(), 3);
    std::vector<std::string> items;
    for (gfx::Node* child : balloon->getItemLayer()->getChildren())
        if (auto* item = dynamic_cast<CCQ7UILayer*>(child)) items.push_back(item->GetMainSpr()->getMultiSceneName());
    // Luck ability 0, discount ability 2, other effects 4 to 6, each class under one header.
    EXPECT_EQ(items, (std::vector<std::string>{"title_luck", "text_luck", "title_discount", "text_discount",
                                               "title_buff_info", "contents_buff_info", "contents_buff_info",
                                               "contents_buff_info"}));
    // The first child is the luck header, as the order just checked shows; its count label is
    // where the filled text appears.
    auto* header = dynamic_cast<CCQ7UILayer*>(balloon->getItemLayer()->getChildren().front());
    EXPECT_EQ(std::string(header->getControlAsCCQ7Font("<text>count")->getText().c_str()), "2/10");

    // The tip: its two items.
    step(0.35f);
    ASSERT_TRUE(panel()->sendCommand("<btn>info"));
    cCharacterBuffTipBalloon* tip = nullptr;
    for (gfx::Node* child : manager->getCurScene()->getChildren())
        if (auto* found = dynamic_cast<cCharacterBuffTipBalloon*>(child)) tip = found;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemLayer()->getChildrenCount(), 2u);
}

TEST_F(CollectionBuffTest, ALockedCollectionShowsDimmedLevelOneValuesAndTheLockBalloon) {
    // One of the group's three cards is owned and set, which leaves the collection incomplete and
    // the panel locked.
    own(Card(3, 0), 1);
    store(3, {Card(3, 0)});
    show(3);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(Shown(panel(), "<btn>lock"));
    EXPECT_FALSE(Shown(panel(), "<btn>off"));
    auto* first = dynamic_cast<CCQ7UILayer*>(panel()->getControl("<layer>buff_1")->getChildren().front());
    ASSERT_NE(first, nullptr);
    // A locked collection still shows its first value, but through the "_d" label; the plain label
    // of the same entry must be hidden, or the two would overlap.
    EXPECT_TRUE(Shown(first, "<text>buff1_d"));
    EXPECT_FALSE(Shown(first, "<text>buff1"));
    ASSERT_TRUE(panel()->sendCommand("<btn>lock"));
    EXPECT_NE(manager->getCurScene()->getChildByTag(cCollectionCharacterBuffinterface::kTagLockBalloon), nullptr);
}

// The four groups prepared here differ in state: 2 is complete and on, 4 complete and off, 6 has
// one card set, and 5 is the page shown with nothing set. Each sorting and drawing rule of the
// list has a row to show it.
TEST_F(CollectionBuffTest, TheListSortsItsRowsCarriesCardSlotsAndTurnsTheBookByItsShortcut) {
    complete(2, 1);
    store(2, {Card(2, 0), Card(2, 1)}, 1);  // on
    complete(4, 1);                          // complete, off
    own(Card(6, 0), 1);
    store(6, {Card(6, 0)});
    show(5);
    auto* popup = create_func<cCollectionBuffListPopup>::create(5);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<int, int>> turns;
    // The callback writes into a local vector by reference, so the vector must live as long as the
    // popup may call it.
    popup->setFuncupdatePage([&turns](int direction, int group) { turns.emplace_back(direction, group); });
    manager->getCurScenePopupLayer()->addChild(popup);
    CCQ7ScrollLayer* rows = popup->getControlAsCCQ7ScrollLayer("<scroll>List");
    ASSERT_NE(rows, nullptr);
    std::vector<int> order;
    // A row's tag is its group number. Group 6, though partly filled, gains no place by it and
    // stays between 5 and 7.
    for (int i = 0; i < rows->getItemCount(); ++i) order.push_back(rows->getItemByIndex(i)->getTag());
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3, 5, 6, 7})) << "on, complete, then table order";

    auto* row = dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(5));
    ASSERT_NE(row, nullptr);
    // The button packs two numbers: the group in the low 16 bits and the card number, counted from
    // 1, above them. Group 5, card 4 gives 5 + 262144 = 262149.
    EXPECT_EQ(row->getControl("<btn>card4")->getUserValue(), 5 + 4 * 65536);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Shown(row, "<_scene>buff" + std::to_string(n) + "_d"), n > 7) << "every entry of the row: " << n;
    auto* shortcut = dynamic_cast<CCQ7MenuItemSprite*>(row->getControl("<btn>shortcut"));
    EXPECT_FALSE(shortcut->getIsEnabled()) << "the page shown";
    EXPECT_TRUE(Shown(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(2)), "<btn>on"));
    EXPECT_FALSE(Shown(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(2)), "<scene>bg_d"));
    EXPECT_TRUE(Shown(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(6)), "<btn>lock"));
    EXPECT_TRUE(Shown(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(6)), "<scene>card2_d")) << "not set";
    EXPECT_FALSE(Shown(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(6)), "<scene>card1_d"));

    // A card button names its row and slot.
    auto* card4 = row->getControl("<btn>card4");
    // OnCommand takes a non-const char pointer, hence the cast. A string literal must not be
    // written to, so the handler may only read the name.
    popup->OnCommand(card4, const_cast<char*>("<btn>card4"));
    EXPECT_NE(manager->getCurScene()->getChildByTag(cCollectionBuffListPopup::kTagCardBalloon), nullptr);

    // The shortcut to the page shown does nothing; another turns the book and closes the list.
    popup->OnCommandShortcut(shortcut);
    EXPECT_TRUE(turns.empty());
    popup->OnCommandShortcut(dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(2))->getControl("<btn>shortcut"));
    // Going from group 5 to the lower group 2 gives direction -1, reported once. The popup then
    // holds group 2 itself, and the button of row 5 becomes usable again since 5 is no longer the
    // page shown.
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{-1, 2}}));
    EXPECT_EQ(popup->getGroupIndex(), 2);
    EXPECT_TRUE(shortcut->getIsEnabled());
    // Closing takes time, so the list's absence and the released observer can be checked only
    // after this step.
    step(0.5f);
    EXPECT_EQ(list(), nullptr);
    EXPECT_FALSE(scene()->hasObserver(popup)) << "no observer left after it closed";
}

TEST_F(CollectionBuffTest, TheListRefreshesOnlyTheSwitchedRowAndShowsTheLimitBalloon) {
    complete(2, 1);
    complete(4, 1);
    show(4);
    auto* popup = create_func<cCollectionBuffListPopup>::create(4);
    ASSERT_NE(popup, nullptr);
    manager->getCurScenePopupLayer()->addChild(popup);
    EXPECT_TRUE(scene()->hasObserver(popup));
    CCQ7ScrollLayer* rows = popup->getControlAsCCQ7ScrollLayer("<scroll>List");
    // The row pointers are taken before the answer and read after it, so a refresh must redraw a
    // row in place; replacing the row would leave them dangling.
    auto* row2 = dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(2));
    auto* row4 = dynamic_cast<CCQ7UILayer*>(rows->getItemByTag(4));
    // At the limit: the row shows the balloon, nothing is sent.
    net->clearSentMessages();
    popup->OnCommand(row2->getControl("<btn>off"), const_cast<char*>("<btn>off"));
    EXPECT_TRUE(sentIds().empty());
    EXPECT_NE(manager->getCurScene()->getChildByTag(cCollectionBuffListPopup::kTagBalloon), nullptr);
    // The answer switching group 2 on refreshes row 2 only.
    stCharacterCollection record;
    record.groupIndex = 2;
    record.charStockId[0] = Card(2, 0);
    record.charStockId[1] = Card(2, 1);
    record.buffOnOff = 1;
    global()->insertCharacterCollectionInfo(record);
    record.buffOnOff = 0;
    // The last insert decides, so group 2 is stored as off when the answer arrives. That makes the
    // received record a real change from off to on, which the row has to follow.
    global()->insertCharacterCollectionInfo(stCharacterCollection{record});
    record.buffOnOff = 1;
    receive(18068, nettest::Fields().rec(record));
    EXPECT_TRUE(Shown(row2, "<btn>on"));
    EXPECT_TRUE(Shown(row4, "<btn>off"));
}

TEST_F(CollectionBuffTest, TheUserBalloonMergesTheBuffsInPagesOfFourWithTheCollectionNames) {
    // The names are found under "ctl" plus the collection's number, so collection 3 reads "Three"
    // and collection 2 reads "Two".
    loadTexts({{"ctl3", "Three"}, {"ctl2", "Two"}});
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("pic", 500).cell(-10, -10, 10, 10, -1, 0).bound(0, {-10, -10}, {10, 10});
    auto& frame = w.multiScene("buff_balloon2", 1000);
    frame.bound(0, {0, 0}, {200, 100});
    frame.track("<bound>", 4).setScript("<bound>", 0, 100, 200, 0);
    Layer(frame, "<layer>00", 0, 100, 200, 0);
    Layer(frame, "<layer>body", 0, 100, 200, 0);
    for (const char* name : {"balloon_title", "balloon_message", "balloon_collection_name"}) {
        auto& item = w.multiScene(name, 1000);
        item.bound(0, {0, 0}, {200, 20});
        utiltest::TextTrack(item, "<text>title", 0, 20, 200, 0);
    }
    auto& page = w.multiScene("balloon_buff_info", 1000);
    page.bound(0, {0, 0}, {200, 40});
    for (int p = 1; p <= 4; ++p) {
        // Four layers of width 50 fill the page's 200: the first spans 0 to 50 and the fourth 150
        // to 200.
        Layer(page, "<layer>buff" + std::to_string(p), 50 * p - 50, 40, 50 * p, 0);
        SceneTrack(page, "<scene>buff" + std::to_string(p) + "_d");
    }
    auto& entry = w.multiScene("buff_info", 1000);
    entry.bound(0, {0, 0}, {50, 40});
    Layer(entry, "<layer>icon_buff", 0, 40, 20, 20);
    for (const char* name : {"<text>buff1", "<text>buff2", "<text>buff3"}) utiltest::TextTrack(entry, name, 0, 20, 50, 0);
    ASSERT_TRUE(writeSpr("spr/info_pop.q7spr", w));

    _FRIEND_INFO info{};
    // Entries 2 and 3 only: collection 3 at level 1 and collection 2 at level 1.
    info.stEquipcharacterCollection[1].nCollectionID = 3;
    info.stEquipcharacterCollection[1].nCollectionLevel = 1;
    info.stEquipcharacterCollection[2].nCollectionID = 2;
    info.stEquipcharacterCollection[2].nCollectionLevel = 1;
    std::vector<std::string> names;
    const std::vector<sIconBuffInfo> merged = cUserBuffBalloon::mergeBuffs(&info, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Three", "Two"}));
    std::vector<std::vector<int>> summed;
    for (const sIconBuffInfo& slot : merged)
        if (slot.nValue > 0) summed.push_back({slot.nStatus, slot.nKind, slot.nValue});
    // Luck 2 + 2 and discount 3 + 3 summed; abilities 4 and 5 from both, 6 from collection 3 alone.
    ASSERT_GE(summed.size(), 5u);
    // Status 13 marks the luck sum and 14 the discount sum, while the other effects have status 0
    // and are told apart by kind. The size was asserted first so that these indices are in range.
    EXPECT_EQ(summed[0][0], 13);
    EXPECT_EQ(summed[0][2], 4);
    EXPECT_EQ(summed[1][0], 14);
    EXPECT_EQ(summed[1][2], 6);
    EXPECT_EQ(summed.size(), 5u);
    EXPECT_EQ(summed[2], (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(summed[4], (std::vector<int>{0, 6, 1}));

    auto* balloon = create_func<cUserBuffBalloon>::create(&info, "spr/info_pop.q7spr", "buff_balloon2", 5, 1, 1);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getTag(), 606);
    // This is the number of collections, 2, and not the 5 merged effects. Those decide the pages:
    // at four to a page, 5 effects need two.
    EXPECT_EQ(balloon->getBuffCount(), 2);
    // Title, two pages (four entries and one), two names.
    EXPECT_EQ(balloon->getRowCount(), 5u);

    _FRIEND_INFO none{};
    auto* empty = create_func<cUserBuffBalloon>::create(&none, "spr/info_pop.q7spr", "buff_balloon2", 5, 1, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getRowCount(), 2u) << "the title and the message";

    // The closing touch is claimed and the mask goes.
    gfx::Node* current = manager->getCurScene();
    gfx::Node* mask = gfx::Node::create();
    // The mask is a sibling of the balloon, not its child, so it would outlive the balloon unless
    // the closing touch removes it by its tag on the current scene.
    current->addChild(mask, 0, cUserBuffBalloon::kMaskTag);
    current->addChild(balloon);
    gfx::Touch touch;
    touch.setTouchInfo(1, 1270.0f, 710.0f);
    EXPECT_TRUE(balloon->onTouchBegan(&touch, nullptr)) << "it reaches nothing below";
    EXPECT_EQ(current->getChildByTag(cUserBuffBalloon::kMaskTag), nullptr);
}

TEST_F(CollectionBuffTest, ACompletedCollectionRedrawsThePanelWithItsStartEffectAfterTwoAndAHalfSeconds) {
    own(Card(2, 0), 1);
    own(Card(2, 1), 1);
    store(2, {Card(2, 0)});
    show(2);
    ASSERT_TRUE(Shown(panel(), "<btn>lock"));
    // The full record must be stored before the event goes out, because the event carries no data
    // and the panel has to read the collection anew when it redraws.
    store(2, {Card(2, 0), Card(2, 1)});
    scene()->notify(COLLECTION_EVENT_COMPLETE, nullptr);
    step(2.4f);
    // The two steps enclose the delay of 2.5 s: at 2.4 s the old lock still stands, at 2.6 s the
    // panel has been redrawn. The buff starts switched off even though the collection is now
    // complete.
    EXPECT_TRUE(Shown(panel(), "<btn>lock"));
    step(0.2f);
    EXPECT_TRUE(Shown(panel(), "<btn>off"));
    gfx::Node* effect = panel()->getControl("<layer>eff");
    ASSERT_EQ(effect->getChildrenCount(), 1u);
    auto* start = dynamic_cast<CCQ7UILayer*>(effect->getChildren().front());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetMainSpr()->getMultiSceneName(), "buff_eft");
}

}  // namespace
