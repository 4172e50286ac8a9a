// @file Tests of the collection book and zoom views: the swipe boundary and a double swipe, the news arrows in the
// paging order, the character tab's paging, and the zoom view's drag clamped to its host and its return.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Touch.h"
#include "ui/CCQ7Font.h"
#include "progress/cCollectionBoxItem.h"
#include "progress/cCollectionBuffListPopup.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"

namespace {

// Drives the book view through real touches and commands. Landmark tests use the achievements 5, 7
// and 9; character tests first call characterTables() for their groups.
class CollectionBookTest : public collectiontest::CollectionFixture {
protected:
    void TearDown() override {
        // The inventory holds a plain pointer to the manager that items owns. It is detached
        // first, so the base teardown cannot reach a deleted manager through the inventory.
        if (cInventory* inventory = global()->getInventory()) inventory->setTarnelItemManager(nullptr);
        CollectionFixture::TearDown();
        items.reset();
    }
    bool shown(gfx::Node* layer, const char* name) {
        // A null layer, a layer of another type and an unknown control name all give false. A
        // false result therefore does not prove that the control exists but is hidden.
        auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
        gfx::Node* control = ui ? ui->getControl(name) : nullptr;
        return control && control->isVisible();
    }
    /// A touch from (x, y) that moves by dx on the book view.
    bool swipe(float x, float dx) {
        gfx::Touch touch;
        touch.setTouchInfo(1, x, 300.0f);
        book()->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, x + dx, 300.0f);
        book()->onTouchMoved(&touch, nullptr);
        // A turn counts as started when the tagged action is on the book. The action may stem from
        // an earlier swipe, so the result says something about this swipe only if no turn was
        // pending before it. The touch is not ended here: the move alone triggers the turn.
        return book()->getActionByTag(cCollectionAchievementMain::kTagPageTurn) != nullptr;
    }
    /// Character groups 8 (order 10), 4 (order 20) and 6 (order 30) holding the cards 801, 401 and 601, in the
    /// case "case" of "spr/case.q7spr".
    void characterTables() {
        std::string bases, subs;
        // The display order 8, 4, 6 differs from the numeric order 4, 6, 8 on purpose, so code
        // that sorts or compares group numbers gives a visibly different page or arrow.
        for (const auto& row : {std::make_pair(8, 10), std::make_pair(4, 20), std::make_pair(6, 30)}) {
            _stCharacterCollectionBase base{};
            base.nGroupIndex = row.first;
            base.nOnOff = 1;
            base.nOutput = row.second;
            // The record is zeroed beforehand, so a name shorter than the field stays terminated.
            std::strncpy(base.FrameSprName, "spr/case.q7spr", sizeof(base.FrameSprName));
            std::strncpy(base.FrameMultiSceneName, "case", sizeof(base.FrameMultiSceneName));
            // The table file is the raw bytes of the structs, one after the other, so the layout
            // in memory is the file format.
            bases.append(reinterpret_cast<const char*>(&base), sizeof(base));
            _CHARACTER_COLLECTION_DATA sub{};
            sub.nId = row.first;
            sub.charStockId[0] = row.first * 100 + 1;
            subs.append(reinterpret_cast<const char*>(&sub), sizeof(sub));
        }
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // without complete tables.
        ASSERT_TRUE(writeFile("Data/CharacterCollectionBase.dat", bases));
        ASSERT_TRUE(writeFile("Data/CharacterCollectionSub.dat", subs));
        ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadCharaterCollection("Data/CharacterCollectionBase.dat"));
        items.reset(new cTarnelItemManager());
        ASSERT_TRUE(items->LoadCharacterCollectionSub("Data/CharacterCollectionSub.dat"));
        // An inventory that is already there is kept; a new one is made only when the global state
        // has none.
        if (!global()->getInventory()) global()->setInventory(new cInventory());
        global()->getInventory()->setTarnelItemManager(items.get());
    }
    std::unique_ptr<cTarnelItemManager> items;  ///< the item tables of the character tests
};

TEST_F(CollectionBookTest, ASwipeMustPassThirtyTwoPointsAndTwoQuickOnesTurnOnePage) {
    // Group 7 lies between 5 and 9 in the paging order, so both arrows have somewhere to lead. The
    // value must be set before start(), which chooses the opening page.
    cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 7;
    start(1);
    ASSERT_EQ(scene()->getCurrentGroup(), 7);
    EXPECT_TRUE(shown(book(), "<btn>arrow_left"));
    EXPECT_TRUE(shown(book(), "<btn>arrow_right"));
    EXPECT_FALSE(swipe(600.0f, 32.0f)) << "exactly 32 points turns nothing";
    EXPECT_FALSE(swipe(600.0f, -32.0f));
    EXPECT_TRUE(swipe(600.0f, 33.0f));
    // The group changes with the turn itself, while the arrows follow with the later rebuild. That
    // is why the group is checked after 0.1 s and the arrow after another 0.8 s.
    step(0.1f);
    EXPECT_EQ(scene()->getCurrentGroup(), 5) << "a right swipe turns to the previous page";
    step(0.8f);
    EXPECT_FALSE(shown(book(), "<btn>arrow_left")) << "first page, after the 0.5 s rebuild";
    EXPECT_FALSE(swipe(600.0f, 50.0f)) << "no previous page: no turn";

    // Two quick left swipes: the second finds the pending turn, then the 0.7 s delay.
    step(0.8f);
    EXPECT_TRUE(swipe(600.0f, -33.0f));
    // The result is ignored, since the action of the first swipe is still pending and would make
    // it true anyway.
    swipe(600.0f, -60.0f);
    step(0.1f);
    swipe(600.0f, -60.0f);
    step(0.8f);
    // From group 5 one turn leads to 7; if a second swipe had counted, the book would stand at 9.
    EXPECT_EQ(scene()->getCurrentGroup(), 7) << "one page, not two";
    ASSERT_NE(book()->getBoxItem(), nullptr);
    // The box and the title are checked as well as the scene's number, because a turn has to bring
    // all three to the same group.
    EXPECT_EQ(book()->getBoxItem()->getGroupIndex(), 7) << "the box shows the group of the title";
    EXPECT_EQ(std::string(book()->getControlAsCCQ7Font("<text>title")->getText().c_str()), "Hills 0/2");
}

// The current group's box is looked up among the boxes shown: none until its page is built.
TEST_F(CollectionBookTest, TheCurrentGroupsBoxIsTheShownBoxOfThatGroup) {
    cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 7;
    start(1);
    cCollectionBoxItem* shown = book()->getBoxItembyCurGroupIndex();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, book()->getBoxItem());
    EXPECT_EQ(shown->getGroupIndex(), 7);
    // Setting the group changes the scene's number but does not rebuild the box. Until
    // updateBoxItem() runs, the lookup finds no match and returns null, so a caller has to expect
    // null between the two steps.
    scene()->setCurrentGroup(5);
    EXPECT_EQ(book()->getBoxItembyCurGroupIndex(), nullptr) << "the box still shows group 7";
    book()->updateBoxItem();
    ASSERT_NE(book()->getBoxItembyCurGroupIndex(), nullptr);
    EXPECT_EQ(book()->getBoxItembyCurGroupIndex()->getGroupIndex(), 5);
}

TEST_F(CollectionBookTest, ARegistrationAnswerHoldsTheBooksCommandsForItsDelay) {
    // Landmark 11 is the one still at state 1; the answer below moves it to state 2 like the other
    // two.
    setRecords({Record(5, 11, 1), Record(5, 12, 2), Record(5, 13, 2)});
    start(1);
    ASSERT_EQ(scene()->getCollectionType(), 1);
    receive(25121, nettest::Fields().i32(5).i32(11).i32(2));
    step(1.0f);
    book()->sendCommand("<btn>tab_character");
    EXPECT_EQ(scene()->getCollectionType(), 1) << "within the answer's 2.1 s delay";
    // The steps add up to 2.2 s, just past the 2.1 s hold, so the same command is now accepted.
    step(1.2f);
    ASSERT_TRUE(book()->sendCommand("<btn>tab_character"));
    EXPECT_EQ(scene()->getCollectionType(), 0);
}

TEST_F(CollectionBookTest, NewsArrowsFollowThePagingOrderNotTheGroupNumbers) {
    characterTables();
    // Card 801 is the one characterTables() puts into group 8, so the news belongs to the first
    // page in display order.
    global()->getInventory()->AddCardItem(new cCardTarnelItem(1, 801, 1));  // news in group 8, the first page
    // Marking the first visit as done makes the scene open on the group last seen instead of
    // choosing one by its switched-on buffs.
    cCollectionAchievementScene::s_isEnter = true;
    cCollectionAchievementScene::s_LastSeenCharGroupIndex = 4;
    start(0);
    scene()->setCurrentGroup(4);
    book()->setArrowButton();
    // By number 8 comes after 4, so an arrow chosen by comparing group numbers would light on the
    // wrong side.
    EXPECT_TRUE(shown(book(), "<scene>newPrev")) << "group 8 comes before group 4 in the order";
    EXPECT_FALSE(shown(book(), "<scene>newNext"));
    EXPECT_TRUE(shown(book(), "<scene>character"));
    EXPECT_FALSE(shown(book(), "<scene>landmark"));

    // The character tab pages with its box, in display order.
    book()->updatePage(1, -1);
    EXPECT_EQ(scene()->getCurrentGroup(), 6);
    ASSERT_NE(book()->getBoxItem(), nullptr);
    EXPECT_EQ(book()->getBoxItem()->getGroupIndex(), 6);
    step(0.6f);
    // Group 6 ends the display order although group 8 has a larger number, so there is no right
    // arrow and the news of group 8 still lies to the left.
    EXPECT_FALSE(shown(book(), "<btn>arrow_right")) << "last page";
    EXPECT_FALSE(shown(book(), "<scene>newNext")) << "the news lies before";
    EXPECT_TRUE(shown(book(), "<scene>newPrev"));

    // The landmark tab chooses by rule the first time, then returns to the last one seen.
    setRecords({Record(9, 31, 1)});
    // The record for landmark 31 at state 1 is news, so achievement 9 is preferred to 5, the first
    // in the order.
    ASSERT_TRUE(book()->sendCommand("<btn>tab_landmark"));
    EXPECT_EQ(scene()->getCurrentGroup(), 9);
    EXPECT_TRUE(shown(book(), "<scene>landmark"));
}

TEST_F(CollectionBookTest, TheZoomedBoxStaysInsideItsHostAndComesBackOnRelease) {
    start(1);
    scene()->toggleCurrentView();
    cCollectionAchievementZoom* zoom = scene()->getZoom();
    ASSERT_NE(zoom->getBoxItem(), nullptr);
    cCollectionBoxItem* box = zoom->getBoxItem();
    const gfx::Rect rect = zoom->getCollectionRect();
    ASSERT_GT(rect.size.width, 0.0f);
    // The box's position is relative to its host, so the centre is half the host's size, without
    // the origin of the rect.
    const gfx::Vec2 centre(rect.size.width / 2.0f, rect.size.height / 2.0f);
    EXPECT_EQ(box->getPosition(), centre);

    gfx::Touch touch;
    // Touches come in world coordinates while the rect is in the zoom view's own, hence the
    // conversion.
    const gfx::Vec2 inside = zoom->convertToWorldSpace(rect.origin + gfx::Vec2(100.0f, 100.0f));
    touch.setTouchInfo(1, inside.x, inside.y);
    EXPECT_TRUE(zoom->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(zoom->isDragging());
    // The enlargement is animated, so the scale is read after the animation has had time to
    // finish.
    step(0.25f);
    EXPECT_FLOAT_EQ(box->getScale(), cCollectionAchievementZoom::kZoomScale);
    EXPECT_FALSE(shown(zoom, "<btn>btn_zoomout")) << "the controls hide while zoomed";

    const struct {
        float dx, dy;
        gfx::Vec2 expected;
    } moves[] = {{5000.0f, -5000.0f, {rect.size.width, 0.0f}},
                 {-5000.0f, 5000.0f, {0.0f, rect.size.height}},
                 {30.0f, 20.0f, centre + gfx::Vec2(30.0f, 20.0f)}};
    for (const auto& move : moves) {
        touch.setTouchInfo(1, inside.x + move.dx, inside.y + move.dy);
        zoom->onTouchMoved(&touch, nullptr);
        EXPECT_EQ(box->getPosition(), move.expected) << move.dx << "," << move.dy;
    }
    zoom->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(zoom->isDragging());
    // The way back is animated too, so position, scale and controls are checked after the same
    // 0.25 s.
    step(0.25f);
    EXPECT_EQ(box->getPosition(), centre);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    EXPECT_FALSE(zoom->isZoomed());
    EXPECT_TRUE(shown(zoom, "<btn>btn_zoomout"));

    gfx::Touch outside;
    // This point is 50 points left of and below the rect's origin, outside the host.
    const gfx::Vec2 far = zoom->convertToWorldSpace(rect.origin + gfx::Vec2(-50.0f, -50.0f));
    outside.setTouchInfo(2, far.x, far.y);
    zoom->onTouchBegan(&outside, nullptr);
    EXPECT_FALSE(zoom->isDragging()) << "a touch outside the box does not drag it";
}

}  // namespace

namespace {

TEST_F(CollectionBookTest, AnotherBuffMaySwitchOnWhileTheLevelAllowsMore) {
    EXPECT_FALSE(COLLECTIONSUBJECT::isCheckOnBuffOn()) << "no item tables";
    characterTables();
    std::string rows;
    // The rows pair a level with the number of buffs it allows: 2 from level 1 and 3 from level
    // 10. The player is at level 1, so the limit is 2.
    for (const auto& row : {std::make_pair(1, 2), std::make_pair(10, 3)}) {
        stCHARACTER_COLLECTION_EQUIP equip{};
        equip.nCollectCount = row.first;
        equip.nEquipCount = row.second;
        rows.append(reinterpret_cast<const char*>(&equip), sizeof(equip));
    }
    ASSERT_TRUE(writeFile("Data/CharacterCollectionEquip.dat", rows));
    ASSERT_TRUE(items->LoadCharcterCollectionEquip("Data/CharacterCollectionEquip.dat"));
    ASSERT_EQ(global()->GetMyLevel(), 1);
    cPlayer* me = global()->GetMyPlayerInfo();
    // Slot 2 is filled while slot 0 is still empty, so the count must look at all slots and not
    // stop at the first empty one. A collection id of 0 marks an empty slot.
    me->UI.stEquipcharacterCollection[2].nCollectionID = 8;
    EXPECT_TRUE(COLLECTIONSUBJECT::isCheckOnBuffOn()) << "one of the two buffs level 1 allows";
    me->UI.stEquipcharacterCollection[0].nCollectionID = 4;
    EXPECT_FALSE(COLLECTIONSUBJECT::isCheckOnBuffOn()) << "two of two";
}

}  // namespace

namespace {

TEST_F(CollectionBookTest, TheBuffListTurnsTheBookAndOutlivesItSafely) {
    characterTables();
    start(0);
    ASSERT_EQ(scene()->getCurrentGroup(), 8) << "the first in display order";
    ASSERT_TRUE(book()->sendCommand("<btn>btn_list"));
    cCollectionBuffListPopup* list = nullptr;
    for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
        if (auto* popup = dynamic_cast<cCollectionBuffListPopup*>(child)) list = popup;
    ASSERT_NE(list, nullptr);
    // The reference keeps the popup alive after EndScene(), so that its callback can still be
    // called once the book view is gone.
    gfx::RefPtr<cCollectionBuffListPopup> held(list);
    // Direction 0 with an explicit group jumps straight to that group, past group 4 in between.
    list->getFuncupdatePage()(0, 6);
    EXPECT_EQ(scene()->getCurrentGroup(), 6) << "the shortcut's group";
    scene()->EndScene();
    list->getFuncupdatePage()(1, -1);  // no book view any more: nothing happens
    EXPECT_EQ(scene()->getCurrentGroup(), 6);
}

}  // namespace

namespace {

// The reward panel's icons follow the reward item's kind; a received reward shows only the received amount.
TEST_F(CollectionBookTest, TheRewardPanelShowsTheIconsOfTheRewardKind) {
    // Called here for the inventory it makes sure exists; its item manager is replaced in the
    // loop.
    characterTables();
    const struct {
        int kind;
        int state;  ///< of all three landmarks of achievement 5
        bool coin, ruby, claim, amount;
    } rows[] = {
        {2, 2, true, true, true, true},
        {0, 2, false, true, true, true},
        {1, 2, true, false, true, true},
        {1, 3, false, false, false, false},
    };
    for (const auto& row : rows) {
        _ITEM_INFO item{};
        item.itemInfoUID = kRewardItem;
        item.category = row.kind;
        item.itemValue = 1500;
        items.reset(new cTarnelItemManager());
        ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&item), sizeof(item))));
        ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
        // The inventory keeps a plain pointer, so it must be given the new manager before start()
        // builds the panel from the item.
        global()->getInventory()->setTarnelItemManager(items.get());
        // Clearing first keeps landmark states of the previous row out of this one.
        global()->ClearUserCollectionAchievement();
        setRecords({Record(5, 11, row.state), Record(5, 12, row.state), Record(5, 13, row.state)});
        cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 5;
        start(1);
        ASSERT_EQ(scene()->getCurrentGroup(), 5);
        auto* panel = dynamic_cast<CCQ7UILayer*>(book()->getControl("<layer>reward")->getChildByTag(9999));
        ASSERT_NE(panel, nullptr);
        const std::string name = "kind " + std::to_string(row.kind) + " state " + std::to_string(row.state);
        EXPECT_EQ(shown(panel, "<_scene>icon_coin"), row.coin) << name;
        EXPECT_EQ(shown(panel, "<_scene>icon_ruby"), row.ruby) << name;
        EXPECT_EQ(shown(panel, "<btn>btn_reward"), row.claim) << name;
        // The two buttons exclude each other, as do the two amount labels below.
        EXPECT_EQ(shown(panel, "<scene>btn_reward_d"), !row.claim) << name;
        EXPECT_EQ(shown(panel, "<_text>ruby_num"), row.amount) << name;
        EXPECT_EQ(shown(panel, "<_text>ruby_num_d"), !row.amount) << name;
        if (row.amount) {
            // The panel groups thousands, so 1500 becomes "1,500", unlike the landmark notice,
            // which prints plain digits.
            EXPECT_EQ(std::string(panel->getControlAsCCQ7Font("<_text>ruby_num")->getText().c_str()), "1,500") << name;
        }
        // Ending the scene lets the next row build its panel anew from the replaced item and
        // records.
        scene()->EndScene();
    }
}

TEST_F(CollectionBookTest, TheArrowReplayHidesOnlyItsOwnButton) {
    cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 7;
    start(1);
    ASSERT_TRUE(shown(book(), "<btn>arrow_right"));
    book()->updateAniArrow("<btn>arrow_right", "<layer>arrow_right");
    // Null names must change nothing: the right button stays hidden from the call before, and the
    // left one stays visible.
    book()->updateAniArrow(nullptr, nullptr);
    EXPECT_FALSE(shown(book(), "<btn>arrow_right"));
    EXPECT_TRUE(shown(book(), "<btn>arrow_left"));
}

}  // namespace
