// @file Tests of the character collections: token places and glass variants by card count, the glass pairs of a
// completed collection and of a level rise, card slot states with a timed-out, reconnected and refused set
// request, and the level popup's pass-through rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterCollectionFixture.h"
#include "host/engine/Touch.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cMyItemMain.h"
#include "support/SentRecord.h"
#include "text/StringTableFileWriter.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "progress/cCharacterCollectionObject.h"
#include "progress/cCollectionCharLvPopup.h"
#include "progress/cCollectionCharacterBoxItem.h"
#include "progress/cCollectionCharacterSlot.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

using collectiontest::CharacterCollectionFixture;

/// Hears every collection event.
struct Probe : cObserverInterface {
    // The node is ignored and the event numbers are kept in order of arrival. A probe lives on the
    // test's stack, so it has to be taken off the scene again before the test returns.
    void onNotify(int event, gfx::Node*) override { events.push_back(event); }
    int count(int event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
    std::vector<int> events;
};

// Shows one group on the character tab and follows its three parts together: the card slots in the
// book, the tokens in the box and the glass in front of and behind them. They are joined by scene
// events and by the value array of the subject, in which a card is set before the event that
// refers to it. The helpers search afresh on each call and answer null or an empty list when a
// part is not there, since redraws and closing popups can replace or remove nodes.
class CharacterCollectionTest : public CharacterCollectionFixture {
protected:
    /// Starts the scene on the character tab showing the group.
    void show(int group) {
        start(0);
        // The group has to be chosen before updateUIMain, which builds the slots and the box for
        // the group that is current at that moment.
        scene()->setCurrentGroup(group);
        book()->updateUIMain();
    }
    cCollectionCharacterBoxItem* box() { return dynamic_cast<cCollectionCharacterBoxItem*>(book()->getBoxItem()); }
    // Positions count from 1 and must be a single digit, as the name has a fixed zero in front:
    // position 1 gives "<layer>character01".
    cCollectionCharacterSlot* card(int position) {
        const std::string name = "<layer>character0" + std::to_string(position);
        gfx::Node* host = book()->getControl(name);
        return host ? dynamic_cast<cCollectionCharacterSlot*>(host->getChildByTag(cCollectionAchievementMain::kTagCardSlot))
                    : nullptr;
    }
    // Takes a place in the box, not a card position. With five cards the third one stands in place
    // 8, so token(3) would be null there.
    cCharacterCollectionObject* token(int place) {
        gfx::Node* host = box() ? box()->getControl("<layer>token" + std::to_string(place)) : nullptr;
        return host ? dynamic_cast<cCharacterCollectionObject*>(host->getChildByTag(cCharacterCollectionObject::kTag))
                    : nullptr;
    }
    /// The multi-scenes playing in a glass layer of the box.
    std::vector<std::string> glass(const char* layer) {
        // Lists what is playing in one layer, in child order. A single name after an effect has
        // started therefore shows that the effect replaced the idle scene and did not join it.
        std::vector<std::string> names;
        gfx::Node* node = box() ? box()->getControl(layer) : nullptr;
        if (!node) return names;
        for (gfx::Node* child : node->getChildren())
            if (auto* sprite = dynamic_cast<CCQ7Sprite*>(child)) names.push_back(sprite->getMultiSceneName());
        return names;
    }
    cCollectionCharLvPopup* levelPopup() {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<cCollectionCharLvPopup*>(layer->getChildByTag(cCollectionCharLvPopup::kTag)) : nullptr;
    }
};

TEST_F(CharacterCollectionTest, TokensStandInThePlacesOfTheCardCountBehindTheGlassOfItsVariant) {
    const struct {
        int count;
        std::vector<int> places;
        const char* idle;
    } cases[] = {
        {1, {2}, "glass1_front_idle"},
        {2, {4, 5}, "glass1_front_idle"},
        {3, {1, 2, 3}, "glass1_front_idle"},
        {4, {1, 2, 3, 4}, "glass2_front_idle"},
        {5, {1, 2, 8, 9, 10}, "glass2_front_idle"},
        {6, {5, 6, 7, 8, 9, 10}, "glass2_front_idle"},
    };
    for (const auto& c : cases) {
        // Positions start at 1 and the table at index 0. For five cards, position 3 reads index 2
        // and expects place 8.
        for (int position = 1; position <= c.count; ++position)
            EXPECT_EQ(cCollectionCharacterBoxItem::getLayerNum(c.count, position), c.places[position - 1]) << c.count;
        complete(c.count, 1);
        show(c.count);
        ASSERT_NE(box(), nullptr) << c.count;
        std::vector<int> placed;
        // All ten places are looked at, so a token standing where the count allows none fails the
        // test too. The comparison works because each list of places is in rising order.
        for (int place = 1; place <= 10; ++place)
            if (token(place)) placed.push_back(place);
        EXPECT_EQ(placed, c.places) << c.count;
        // One to three cards use the glass1 scenes and four to six the glass2 scenes. Both layers
        // hold one scene each while the case is complete.
        EXPECT_EQ(glass("<layer>eft_glass_f"), std::vector<std::string>{c.idle}) << c.count;
        EXPECT_EQ(glass("<layer>eft_glass_b").size(), 1u) << c.count;
        // The scene is ended inside the loop because show() starts it anew for the next count.
        scene()->EndScene();
    }
    // Any other count takes the position itself.
    EXPECT_EQ(cCollectionCharacterBoxItem::getLayerNum(7, 7), 7);
    EXPECT_EQ(cCollectionCharacterBoxItem::getLayerNum(0, 3), 3);
}

TEST_F(CharacterCollectionTest, AnIncompleteCaseHasNoGlassAndSetCardsOnlyGetTokens) {
    own(Card(5, 0), 1);
    own(Card(5, 1), 1);
    // The zero keeps slot 2 empty so that the third card stays in the third slot. Slot 1 is owned
    // and set, slot 2 owned but not set, slot 3 set but not owned.
    store(5, {Card(5, 0), 0, Card(5, 2)});
    show(5);
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(token(1), nullptr);
    EXPECT_EQ(token(2), nullptr) << "owned but not set";
    // Position 3 of five cards maps to place 8. The place object is there because the slot is set,
    // but it holds no figure since the card is not owned.
    EXPECT_NE(token(8), nullptr) << "set, not owned: a place without a token";
    EXPECT_EQ(token(8)->getToken(), nullptr);
    EXPECT_TRUE(glass("<layer>eft_glass_f").empty());
}

TEST_F(CharacterCollectionTest, CompletionPlaysTheStartPairAndALevelRiseTheLevelUpPair) {
    complete(4, 1);
    show(4);
    ASSERT_NE(box(), nullptr);
    // Completed: the start pair after 1 s, once, then idle again.
    scene()->notify(COLLECTION_EVENT_COMPLETE, nullptr);
    // The steps enclose the delay: at 0.9 s the glass is still idle and at 1.1 s the start pair
    // plays. By 2.2 s it has run through and idle is back.
    step(0.9f);
    EXPECT_EQ(glass("<layer>eft_glass_f"), std::vector<std::string>{"glass2_front_idle"});
    step(0.2f);
    EXPECT_EQ(glass("<layer>eft_glass_f"), std::vector<std::string>{"glass2_front_start"});
    EXPECT_EQ(glass("<layer>eft_glass_b"), std::vector<std::string>{"glass2_back_start"});
    step(1.1f);
    EXPECT_EQ(glass("<layer>eft_glass_f"), std::vector<std::string>{"glass2_front_idle"});

    // A card upgrade that leaves the collection's level: no glass, no level event.
    Probe probe;
    scene()->addObserver(&probe);
    // Only one card rises, giving levels 3, 1, 1 and 1, and the collection stays at level 1.
    global()->getInventory()->GetCardItemForItemUID(Card(4, 0))->GetHaveItem()->nUpgradeLevel = 3;
    // updateLvUp is called with a null node, so the upgraded card has to be in value 0 beforehand.
    COLLECTIONSUBJECT::setArrData(0, Card(4, 0));
    box()->updateLvUp(nullptr);
    EXPECT_EQ(probe.count(COLLECTION_EVENT_CARD_LEVELUP), 1);
    // This goes past the 1 s after which a level-up glass would start, so an idle glass here means
    // that none was waiting.
    step(1.1f);
    EXPECT_EQ(glass("<layer>eft_glass_f"), std::vector<std::string>{"glass2_front_idle"});
    EXPECT_EQ(probe.count(COLLECTION_EVENT_BUFF_LEVELUP), 0);
    EXPECT_EQ(global()->getBuffLv(4), 1);

    // Every card upgraded: the level rises, the level-up pair plays after 1 s and event 1 goes out.
    for (int slot = 0; slot < 4; ++slot)
        global()->getInventory()->GetCardItemForItemUID(Card(4, slot))->GetHaveItem()->nUpgradeLevel = 2;
    box()->updateLvUp(nullptr);
    EXPECT_EQ(global()->getBuffLv(4), 2);
    // The event is sent at once, within the call, while the glass follows a second later.
    // Observers can therefore not rely on the glass already playing.
    EXPECT_EQ(probe.count(COLLECTION_EVENT_BUFF_LEVELUP), 1);
    step(1.1f);
    const std::vector<std::string> front = glass("<layer>eft_glass_f");
    ASSERT_EQ(front.size(), 1u);
    // Which of the two scenes plays depends on whether level 2 is the highest in the table, so
    // both are accepted here and the next check ties the name to that condition.
    EXPECT_TRUE(front[0] == "glass2_front_lv_up" || front[0] == "glass2_front_max_up") << front[0];
    EXPECT_EQ(front[0] == "glass2_front_max_up", global()->isCollectionBuffMaxLv(4));
    EXPECT_FALSE(global()->isPlayBuffLvUp(4)) << "the mark was taken";
    scene()->removeObserver(&probe);
}

TEST_F(CharacterCollectionTest, AFocusFadesTheCoverAndItsClearBringsItBack) {
    complete(3, 1);
    show(3);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getCoverAlpha(), 255);
    // The focused card goes into value 0 before the event. It is not reset before the clear event,
    // so the cover must come back because of the event and not because of the value.
    COLLECTIONSUBJECT::setArrData(0, Card(3, 1));
    scene()->notify(COLLECTION_EVENT_FOCUS, nullptr);
    step(0.3f);
    EXPECT_EQ(box()->getCoverAlpha(), 0);
    scene()->notify(COLLECTION_EVENT_FOCUS_CLEAR, nullptr);
    step(0.3f);
    EXPECT_EQ(box()->getCoverAlpha(), 255) << "whatever value 0 still holds";
}

TEST_F(CharacterCollectionTest, ASlotWaitingForItsSetReturnsOnARefusalATimeOutAndAReconnect) {
    own(Card(3, 0), 1);
    own(Card(3, 2), 1);
    // Slots 1 and 2 are empty and slot 3 is set. Card 1 is owned and card 2 is not, which gives
    // one slot in each of the three resting states.
    store(3, {0, 0, Card(3, 2)});
    show(3);
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStateOwned);
    EXPECT_EQ(card(2)->getSlotState(), cCollectionCharacterSlot::kStateNotOwned);
    EXPECT_EQ(card(3)->getSlotState(), cCollectionCharacterSlot::kStateSet);

    // Sent: taps wait, 20 s without an answer give up.
    net->clearSentMessages();
    ASSERT_TRUE(card(1)->sendCommand("<btn>card"));
    EXPECT_EQ(sentIds(), std::vector<int>{10052});
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStatePending);
    // Half a second is longer than the command delay, so the next tap is turned away by the
    // pending state and not merely for coming too soon.
    step(0.5f);
    card(1)->sendCommand("<btn>card");
    EXPECT_EQ(sentIds().size(), 1u) << "a tap while waiting does nothing";
    step(19.0f);
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStatePending);
    // 0.5 + 19.0 s leaves the request waiting; another 0.6 s makes 20.1 s and passes the limit of
    // 20 s. The slot then goes back to owned and can be tapped again.
    step(0.6f);
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStateOwned);

    // A reconnect gives up too, and so does a refusal: an answer that does not hold the card.
    card(1)->sendCommand("<btn>card");
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStatePending);
    scene()->ReconnectAfterProcess();
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStateOwned);
    step(0.5f);
    stCharacterCollection record;
    record.groupIndex = 3;
    // The answer lists the card in slot 3 only. The first slot waits for its own card, does not
    // find it in the record and takes that as a refusal.
    record.charStockId[2] = Card(3, 2);
    card(1)->sendCommand("<btn>card");
    receive(18067, nettest::Fields().rec(record));
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStateOwned);
    EXPECT_EQ(token(1), nullptr);

    // The answer that sets the card: the slot is set and its token appears.
    step(0.5f);
    card(1)->sendCommand("<btn>card");
    record.charStockId[0] = Card(3, 0);
    // The same record, now with the first card in it, counts as success. The answer is judged by
    // what it contains, since the message id is the same in both cases.
    receive(18067, nettest::Fields().rec(record));
    EXPECT_EQ(card(1)->getSlotState(), cCollectionCharacterSlot::kStateSet);
    ASSERT_NE(token(1), nullptr);
    EXPECT_EQ(token(1)->getState(), eCollectionObjectState_Appear);

    // A card not owned shows its name.
    step(0.35f);
    card(2)->sendCommand("<btn>card");
    EXPECT_NE(manager->getCurScene()->getChildByTag(695), nullptr);
}

TEST_F(CharacterCollectionTest, TheLevelPopupsSetInfoCentresItOnTheNodeAndLeavesAPlacedCopyWhereItIs) {
    complete(3, 1);
    show(3);
    ASSERT_NE(card(1), nullptr);
    ASSERT_NE(card(2), nullptr);
    card(1)->setLvUI();
    cCollectionCharLvPopup* popup = levelPopup();
    ASSERT_NE(popup, nullptr);
    gfx::Node* holder = popup->getControl("<layer>card");
    ASSERT_NE(holder, nullptr);
    // The number of children is noted first, so the check after setInfo shows whether the popup
    // took anything into its holder.
    const size_t held = holder->getChildrenCount();
    gfx::Node* slotHost = card(2)->getParent();
    // A node can have one parent, so a slot that already stands in the book must not be added to
    // the popup; moving it would leave a gap on the page.
    popup->setInfo(nullptr, card(2));
    EXPECT_EQ(holder->getChildrenCount(), held);
    EXPECT_EQ(card(2)->getParent(), slotHost) << "a slot in the book stays in the book";

    gfx::Node* anchor = gfx::Node::create();
    anchor->setContentSize(gfx::Size(40, 20));
    anchor->setPosition(gfx::Vec2(100, 50));
    scene()->addChild(anchor);
    popup->setInfo(anchor, nullptr);
    // The node is 40 by 20, so its middle is (20, 10) in its own space. It is converted to world
    // space, as the popup does not sit under the same parent.
    const gfx::Vec2 centre = anchor->convertToWorldSpace(gfx::Vec2(20, 10));
    EXPECT_FLOAT_EQ(popup->getPositionX(), centre.x);
    EXPECT_FLOAT_EQ(popup->getPositionY(), centre.y);
    anchor->removeFromParent();
}

TEST_F(CharacterCollectionTest, TheLevelPopupLetsSlotAndTokenTouchesThroughWithoutItsCloseEvent) {
    complete(3, 1);
    show(3);
    ASSERT_NE(card(1), nullptr);
    card(1)->setLvUI();
    cCollectionCharLvPopup* popup = levelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCardItemID(), Card(3, 0));
    EXPECT_EQ(popup->getPreventRects().size(), 6u) << "three set slots and three tokens";
    Probe probe;
    scene()->addObserver(&probe);

    // A touch on another slot closes the popup without event 5.
    const gfx::Rect slot2 = popup->getPreventRects()[2];
    gfx::Touch touch;
    // Aims at the middle of one of the rectangles the popup lets through, well away from its
    // edges.
    touch.setTouchInfo(1, slot2.origin.x + slot2.size.width / 2.0f, slot2.origin.y + slot2.size.height / 2.0f);
    // False leaves the touch unclaimed so that what lies below can react to it, yet the popup
    // closes all the same.
    EXPECT_FALSE(popup->onTouchBegan(&touch, nullptr)) << "it goes on to the slot";
    step(0.5f);
    EXPECT_EQ(levelPopup(), nullptr);
    EXPECT_EQ(probe.count(COLLECTION_EVENT_POPUP_CLOSE), 0);

    // A touch elsewhere outside closes it with event 5.
    card(1)->setLvUI();
    ASSERT_NE(levelPopup(), nullptr);
    touch.setTouchInfo(1, 5.0f, 5.0f);
    levelPopup()->onTouchBegan(&touch, nullptr);
    step(0.5f);
    EXPECT_EQ(levelPopup(), nullptr);
    // The count is still 0 from the first closing, so the single event belongs to this touch
    // outside the rectangles. Observers can thus tell a plain closing from a change to another
    // card.
    EXPECT_EQ(probe.count(COLLECTION_EVENT_POPUP_CLOSE), 1);
    scene()->removeObserver(&probe);
}

TEST_F(CharacterCollectionTest, ACardUpgradeHereLevelsTheBoxWhenTheCardInformationCloses) {
    complete(4, 1);
    show(4);
    manager->_RemoveScene(SCENE_MYITEMMAIN);
    // The registered scene is replaced by a real one, because the upgrade answer is delivered
    // through that scene's OnReceive.
    manager->_InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
    cSceneBase* myItems = manager->GetSceneBase(SCENE_MYITEMMAIN);
    ASSERT_NE(myItems, nullptr);
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("pic", 500).cell(-10, -10, 10, 10, -1, 0).bound(0, {-10, -10}, {10, 10});
    w.multiScene("Popup_card_info_N", 1000).bound(0, {0, 0}, {400, 300});
    // The popup loads its layout from this file, so the file has to be written before create is
    // called.
    ASSERT_TRUE(writeSpr(cCharacterInfoPopup::kFile, w));
    card(1)->setLvUI();
    ASSERT_NE(levelPopup(), nullptr);
    cCharacterInfoPopup* info = cCharacterInfoPopup::create(Card(4, 0), false, false, true, false);
    ASSERT_NE(info, nullptr);
    manager->getCurScenePopupLayer()->addChild(info, 0, cCharacterInfoPopup::kTag);
    // Starts at 1: slots 2 to 4 are raised directly, and the first card is left for the message,
    // which completes the level.
    for (int slot = 1; slot < 4; ++slot)
        global()->getInventory()->GetCardItemForItemUID(Card(4, slot))->GetHaveItem()->nUpgradeLevel = 2;

    const stCARD_ITEM upgraded{Card(4, 0) * 10, Card(4, 0), 2, 1};
    std::string message = nettest::Plain(17009, nettest::Fields().rec(upgraded).bytes());
    // OnReceive wants a writable buffer and its length, so a std::string is passed by the address
    // of its first character and must stay alive during the call.
    myItems->OnReceive(&message[0], 17009, static_cast<int>(message.size()));
    EXPECT_EQ(levelPopup(), nullptr) << "the level popup goes";
    EXPECT_EQ(global()->getBuffLv(4), 1) << "levelled only when the information closes";
    info->closePopup();
    // Closing the information levels the collection at once, without a step. Until then the level
    // stayed at 1 although the upgrade had arrived.
    EXPECT_EQ(global()->getBuffLv(4), 2);
    step(1.1f);
    const std::vector<std::string> front = glass("<layer>eft_glass_f");
    ASSERT_EQ(front.size(), 1u);
    EXPECT_NE(front[0], "glass2_front_idle") << "the level rose: the glass plays it";
    manager->_RemoveScene(SCENE_MYITEMMAIN);
}

TEST_F(CharacterCollectionTest, ATappedTokenTakesTheFocusAndDimsTheOthersAndTheSlots) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("stand", 500).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
    auto& prop = w.multiScene("Prop", 1000);
    prop.bound(0, {0, 0}, {40, 40});
    Layer(prop, "<layer>token", 0, 40, 40, 0);
    // The sprite file must be there before show(), as the tokens get their figures when the box is
    // drawn.
    ASSERT_TRUE(writeSpr("charspr/Base_lobby.q7spr", w));
    complete(3, 1);
    show(3);
    ASSERT_NE(token(1), nullptr);
    ASSERT_NE(token(1)->getToken(), nullptr) << "an owned card stands as a token";
    ASSERT_NE(token(2), nullptr);
    EXPECT_EQ(token(1)->getCardUID(), Card(3, 0)) << "each token answers its own card";
    EXPECT_EQ(token(2)->getCardUID(), Card(3, 1));
    ASSERT_TRUE(token(1)->sendCommand("<btn>token"));
    EXPECT_EQ(token(1)->getState(), eCollectionObjectState_Focus);
    // One tap changes the whole group: the tapped token takes the focus, the others dim, a light
    // is added in its place and its slot is marked. The states switch at once, while opacity and
    // cover fade over the following step.
    EXPECT_EQ(token(2)->getState(), eCollectionObjectState_Dim);
    EXPECT_NE(box()->getControl("<layer>token1")->getChildByTag(cCharacterCollectionObject::kTagHeadLight), nullptr);
    EXPECT_EQ(card(1)->getFocusState(), cCollectionCharacterSlot::kFocused) << "its slot shows the choice";
    EXPECT_EQ(card(2)->getFocusState(), cCollectionCharacterSlot::kFocusNone);
    // The command reports true even when it is dropped, so the unchanged focus is what shows that
    // the tap had no effect. Had it counted, the focus would have been released.
    ASSERT_TRUE(token(1)->sendCommand("<btn>token"));
    EXPECT_EQ(token(1)->getState(), eCollectionObjectState_Focus) << "a second tap within the command delay is dropped";
    // Serves two ends: the fades finish before they are measured, and the command delay passes so
    // that the next tap is accepted.
    step(0.35f);
    EXPECT_EQ(token(2)->getToken()->getOpacity(), cCharacterCollectionObject::kDimOpacity);
    EXPECT_EQ(box()->getCoverAlpha(), 0);

    // The same token again lets go of the focus.
    ASSERT_TRUE(token(1)->sendCommand("<btn>token"));
    step(0.3f);
    EXPECT_EQ(token(1)->getState(), eCollectionObjectState_Normal);
    EXPECT_EQ(token(2)->getState(), eCollectionObjectState_Normal);
    EXPECT_EQ(token(2)->getToken()->getOpacity(), 255);
    EXPECT_EQ(box()->getControl("<layer>token1")->getChildByTag(cCharacterCollectionObject::kTagHeadLight), nullptr);
    EXPECT_EQ(box()->getCoverAlpha(), 255);
}

TEST_F(CharacterCollectionTest, ACardAboveTheCollectionsLevelShowsItsLevelInTheRaisedColour) {
    fixture::FileEntry normal, raised;
    normal.key = "mgi2229";
    normal.text = "Lv.##CARDLEVEL##";
    // The two entries have different colours so that the label's colour tells which one was used.
    // The raised entry gives its colour only; its text "up" must not appear.
    normal.color = gfx::Color4B(10, 20, 30, 255);
    raised.key = "mgi14033";
    raised.text = "up";
    raised.color = gfx::Color4B(200, 100, 50, 255);
    ASSERT_TRUE(writeFile("Data/ADD_ALL_EX", fixture::CurrentFormat({{normal, raised}})));
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    // Card levels 3, 1 and 1 leave the collection at level 1. The first card lies above that and
    // takes the raised colour, the second equals it and keeps the normal one.
    own(Card(3, 0), 3);
    own(Card(3, 1), 1);
    own(Card(3, 2), 1);
    store(3, {Card(3, 0), Card(3, 1), Card(3, 2)});
    ASSERT_EQ(global()->getBuffLv(3), 1);
    show(3);
    const struct {
        int position;
        const char* text;
        gfx::Color4B colour;
    } rows[] = {{1, "Lv.3", raised.color}, {2, "Lv.1", normal.color}};
    for (const auto& row : rows) {
        CCQ7Font* level = card(row.position)->getControlAsCCQ7Font("<text>lv");
        ASSERT_NE(level, nullptr);
        // The text is built from the normal entry in both rows, with the card's own level in the
        // placeholder: "Lv.3" and "Lv.1".
        EXPECT_EQ(std::string(level->getText().c_str()), row.text);
        EXPECT_EQ(level->getTextColor().r, row.colour.r) << row.position;
        EXPECT_EQ(level->getTextColor().g, row.colour.g) << row.position;
    }
}

}  // namespace
