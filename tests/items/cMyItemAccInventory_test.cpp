// @file Tests of the accessory inventory: sort state, list sections, count text, gauges, the equip walk and
// automatic equipping with their requests.
#include "items/cMyItemAccInventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessoryFixture.h"
#include "core/cCallTrace.h"
#include "host/engine/Clock.h"
#include "host/engine/Touch.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemAccEnchantPopups.h"
#include "items/cMyItemAccEquipPopups.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using itemstest::AccessoryFixture;

// Fixture for the inventory tests. SetUp() loads the texts and hangs the main layout under
// popups(); a test then fills the owned accessories and the slots, calls open() and drives the
// panel through its command handlers. Results are read back from the controls, getRows(), the
// recorded messages and the call trace. The data has to be in place before open(), because the
// tests read rows and texts right after it without a refresh.
class AccInventoryTest : public AccessoryFixture {
protected:
    void SetUp() override {
        AccessoryFixture::SetUp();
        // The ## marks give way to numbers when a text is shown: mgi2206 reads "3/8" in the
        // section test, and mgi2444 reads "1/2" for a card with 1 copy of the 2 it needs.
        loadTexts({{"mg2280", "by uid"},
                   {"mg2281", "by grade"},
                   {"mg4522", "by level"},
                   {"mgi2206", "##ITEMOWNED##/##MAXITEMOWNED##"},
                   {"mgi2444", "##ITEMSTACKNUM##/##UPGRADENUM##"},
                   {"mgi2445", "max ##ITEMSTACKNUM##"}});
        mainUI = CCQ7UILayerEx::simpleUI(cMyItemAccInventory::kFile, "main");
        // A failed ASSERT leaves SetUp() at once and gtest still calls TearDown(), which is why
        // mainUI is tested for null there.
        ASSERT_NE(mainUI, nullptr);
        popups()->addChild(mainUI);
    }
    void TearDown() override {
        // The static outlives the fixture object. Left at 101 by the tutorial test, it could still
        // influence the order in a later test.
        cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 0;
        if (mainUI) mainUI->removeFromParent();
        AccessoryFixture::TearDown();
    }
    cMyItemAccInventory* open() { return cMyItemAccInventory::CreateMyItemAccInventory(mainUI); }
    /// The ids of the rows, separators as {-1}.
    static std::vector<std::vector<int64_t>> rows(const cMyItemAccInventory* inventory) {
        std::vector<std::vector<int64_t>> out;
        // Separators become {-1}, a value that no uid or skill id in these tests has, so a single
        // comparison checks the contents, the order and the places of the separators.
        for (const auto& row : inventory->getRows()) out.push_back(row.separator ? std::vector<int64_t>{-1} : row.ids);
        return out;
    }
    /// Selects the owned accessory and presses "Equip" on the select popup.
    void pressEquip(cMyItemAccInventory* inventory, int64_t uid) {
        // The uid is set directly, so the select popup does not have to be open for its command
        // handler to act on this accessory.
        inventory->setSelectedUID(uid);
        pastDelay();
        // The handlers take char*, hence the const_cast on a literal. They may read the name but
        // must not write to it, since changing a string literal is undefined behaviour.
        inventory->OnCommandSelectPop(nullptr, const_cast<char*>("<btn>Equip"));
    }

    // Held by popups() once SetUp() has added it; this plain pointer serves for access and for the
    // removal in TearDown().
    CCQ7UILayerEx* mainUI = nullptr;
};

// The sort type holds both the button and the direction: list01 gives 2 or 1, list02 gives 4,
// list03 gives 6 or 5. The even type shows the arrow up, the odd one the arrow down. Pressing the
// selected button flips its direction, while pressing another one starts at that button's even
// type.
TEST_F(AccInventoryTest, SortStartsAtSixAndTheButtonsFlipOrSwitchWithTheFlagSet) {
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(cMyItemAccInventory::IsMyItemAccInventory(mainUI));
    EXPECT_EQ(inventory->GetMagicItemSortType(), 6);
    EXPECT_EQ(text(inventory, "<_text>sort"), "by uid");
    EXPECT_TRUE(shown(inventory, "<_scene>select03"));
    EXPECT_FALSE(shown(inventory, "<_scene>select01"));
    EXPECT_EQ(inventory->getControlAsCCQ7Sprite("<_scene>list03")->getMultiSceneName(), "arrow_up");

    // The steps build on each other, so their order matters: 6 -> 5 -> 2 -> 1 -> 4 -> 6. The last
    // step shows that a direction is not remembered: list03 was left at 5 and comes back as 6.
    const struct {
        const char* command;
        int type;
        const char* sortText;
        const char* shownTrack;
        const char* arrow;
    } steps[] = {{"<_btn>list03", 5, "by uid", "<_scene>list03", "arrow_down"},
                 {"<_btn>list01", 2, "by grade", "<_scene>list01", "arrow_up"},
                 {"<_btn>list01", 1, "by grade", "<_scene>list01", "arrow_down"},
                 {"<_btn>list02", 4, "by level", "<_scene>list02", "arrow_up"},
                 {"<_btn>list03", 6, "by uid", "<_scene>list03", "arrow_up"}};
    for (const auto& step : steps) {
        pastDelay();
        inventory->OnCommand(nullptr, const_cast<char*>(step.command));
        EXPECT_EQ(inventory->GetMagicItemSortType(), step.type) << step.command;
        EXPECT_EQ(text(inventory, "<_text>sort"), step.sortText) << step.command;
        EXPECT_TRUE(shown(inventory, step.shownTrack)) << step.command;
        EXPECT_EQ(inventory->getControlAsCCQ7Sprite(step.shownTrack)->getMultiSceneName(), step.arrow) << step.command;
    }
}

// The arguments of addSkill() used here are the skill id, grade, group, main type, second type,
// maximum level and list flag. The skills are set up so that each section has members and one
// owned accessory, uid 4, falls out of the list.
TEST_F(AccInventoryTest, TheListHasEquippedThenUnequippedThenUnownedSectionsWithTheirSeparators) {
    addSkill(101, 1, 1, 1, 0, 5, 0);  // list flag 0: shown only while equipped
    addSkill(102, 2, 2);
    addSkill(103, 3, 3);
    addSkill(104, 1, 4, 1, 0, 5, 0);  // list flag 0, not equipped: not listed
    // The grade is id % 3, so 110 and 113 get grade 2, 112 and 115 grade 1, 111 and 114 grade 0.
    // With four cells to a row this gives {110, 113, 112, 115} and then {111, 114}.
    for (int id = 110; id <= 115; ++id) addSkill(id, id % 3, id);  // not owned
    own(1, 101);
    own(2, 102);
    own(3, 103);
    own(4, 104);
    own(5, 102);
    // equip() takes the slot first and the owned uid second. Uid 1 sits in slot 0 and uid 3 in
    // slot 1, yet the expected row is {3, 1}: the equipped section follows the sort too, not the
    // slot order.
    equip(0, 1);
    equip(1, 3);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    // Sort 6: newest owned uid first; unowned: higher grade first, then the collection order.
    const std::vector<std::vector<int64_t>> expected = {
        {3, 1}, {-1}, {5, 2}, {-1}, {110, 113, 112, 115}, {111, 114}};
    EXPECT_EQ(rows(inventory), expected);
    // The total of 8 matches the skills added without a list flag of 0: 102, 103 and 110 to 115.
    EXPECT_EQ(text(inventory, "<text>num_collection"), "3/8") << "owned listed / listed rows";
    EXPECT_TRUE(inventory->getAutoEquipAllowed());
    EXPECT_TRUE(shown(inventory, "<btn>sort"));
    int column = -1;
    // The lookup returns the cell and writes its place in the row to column. Uid 2 is the second
    // entry of {5, 2}, hence column 1.
    CCQ7UILayerEx* cell = inventory->GetQ7UILayerExToScrollLayer(2, &column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(column, 1);
    EXPECT_FALSE(shown(cell, "<scene>equip"));
    CCQ7UILayerEx* equipped = inventory->GetQ7UILayerExToScrollLayer(3, &column);
    EXPECT_TRUE(shown(equipped, "<scene>equip"));
    EXPECT_EQ(column, 0);
    // An unowned accessory has no owned uid, so its cell is looked up by the skill id. 115 is the
    // fourth entry of its row, hence column 3.
    ASSERT_NE(inventory->GetQ7UILayerExToScrollLayerBySkillUID(115, &column), nullptr);
    EXPECT_EQ(column, 3);
    // An unknown uid gives null, and the column pointer may be null when the caller does not need
    // it.
    EXPECT_EQ(inventory->GetQ7UILayerExToScrollLayer(99, nullptr), nullptr);
}

// With the one owned accessory already in a slot there is nothing left to equip automatically. The
// button then answers with a notice, where the panel would otherwise ask for confirmation.
TEST_F(AccInventoryTest, OnlyEquippedAccessoriesGiveNoSecondSeparatorAndNoAutoEquip) {
    addSkill(101, 1, 1);
    own(1, 101);
    equip(2, 1);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    const std::vector<std::vector<int64_t>> expected = {{1}, {-1}};
    EXPECT_EQ(rows(inventory), expected) << "no unequipped: only the closing separator";
    EXPECT_FALSE(inventory->getAutoEquipAllowed());
    pastDelay();
    inventory->OnCommand(nullptr, const_cast<char*>("<btn>btn_auto"));
    EXPECT_TRUE(cCallTrace::contains("cNotice::showNoticeToSceneCenter(s6347, 4.5)"));
}

// The static names a skill id, not an owned uid. Skill 101 belongs to uid 1, which the plain sort
// by newest uid would put behind uid 2.
TEST_F(AccInventoryTest, ATutorialsAccessoryComesFirstAmongTheUnequipped) {
    addSkill(101, 1, 1);
    addSkill(102, 1, 2);
    own(1, 101);
    own(2, 102);
    cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 101;
    auto* tutorial = new CScriptMgr();
    // The script object is not handed to the inventory, but its flag decides whether the static
    // counts. It has to be on before open(), which sorts the list for the first time.
    tutorial->SetUseOutGameScript(true);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->getRows().front().ids, (std::vector<int64_t>{1, 2}));
    tutorial->SetUseOutGameScript(false);
    // UpdateContent() sorts again in the same inventory. The static still holds 101 here, so the
    // changed order comes from the script flag alone.
    inventory->UpdateContent();
    EXPECT_EQ(inventory->getRows().front().ids, (std::vector<int64_t>{2, 1})) << "no tutorial: the sort order";
    delete tutorial;
}

// The gauge ratio is copies divided by copies needed, with two cases where no division applies. At
// the maximum level the text shows just the copies and the bar is full; with a need of 0 the bar
// is full as well, so "3/0" gives 1.0 and not a division by zero.
TEST_F(AccInventoryTest, CardGaugesShowTheCopiesNeededOrOnlyTheCopiesAtTheMaximum) {
    addSkill(101, 1, 1, 1, 0, 5);
    addSkill(102, 1, 2, 1, 0, 2);
    // addSkill() returns the row it added, so fields without an argument of their own can be set
    // on it before the inventory is opened.
    addSkill(103, 1, 3).nUpgradeTableIdx = 77;  // no cost rows: nothing is needed
    // The arguments of own() are the uid, the skill id, the level and the copies. One copy of two
    // gives the ratio 0.5.
    own(1, 101, 1, 1);  // level 2 needs 2 copies
    own(2, 102, 2, 7);  // at its maximum
    own(3, 103, 0, 3);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    const struct {
        int64_t uid;
        const char* text;
        const char* scene;
        float ratio;
    } cases[] = {{1, "1/2", "Item_gauge1_s", 0.5f}, {2, "max 7", "Item_gauge1_s", 1.0f},
                 {3, "3/0", "Item_gauge1_s_u", 1.0f}};
    for (const auto& c : cases) {
        CCQ7UILayerEx* cell = inventory->GetQ7UILayerExToScrollLayer(c.uid, nullptr);
        ASSERT_NE(cell, nullptr) << c.uid;
        EXPECT_EQ(text(cell, "<_text>gauge_txt"), c.text) << c.uid;
        CCQ7Sprite* bar = gaugeBar(cell);
        ASSERT_NE(bar, nullptr) << c.uid;
        EXPECT_EQ(bar->getMultiSceneName(), c.scene) << c.uid << ": the full bar only while below the maximum";
        EXPECT_FLOAT_EQ(bar->aniGetProgressRatio(), c.ratio) << c.uid;
    }
}

// Candidates are ordered by grade, then by rating, then by the larger uid, and taken from the top
// until the open slots are full. The rating is the sum over both skill types, here 500 for type 1
// and 300 for type 2. A candidate is passed over when its weight is 0 or its group is already
// chosen.
TEST_F(AccInventoryTest, AutomaticEquippingRatesSkipsGroupsAndClosedSlotsAndSendsTheUidsInSlotOrder) {
    // Ratings by skill type; type 7 has no row.
    const struct {
        const char* name;
        // The level each slot needs, slots 0 to 3. In this fixture a requirement of 1 counts as
        // open, while 5 already counts as closed.
        std::vector<int> slotLevels;
        std::vector<std::vector<int>> items;  // uid, skill grade, group, main type, second type, weight
        // The uids in slot order. In the first case uid 2 leads with grade 2, then come uids 1 and
        // 3 of grade 1 with 500 and 300, then uid 5 of grade 0 with 500. Uid 4 with 300 finds no
        // slot left.
        std::vector<long long> expected;
    } cases[] = {
        {"grade first, then the rating", {1, 1, 1, 1},
         {{1, 1, 1, 1, 0, 1}, {2, 2, 2, 1, 0, 1}, {3, 1, 3, 2, 0, 1}, {4, 0, 4, 2, 0, 1}, {5, 0, 5, 1, 0, 1}},
         {2, 1, 3, 5}},
        {"a group taken once, the skipped one uses no slot", {1, 1, 1, 1},
         {{1, 2, 9, 1, 0, 1}, {2, 2, 9, 2, 0, 1}, {3, 1, 3, 1, 0, 1}},
         {1, 3}},
        {"equal ratings: the larger owned uid first", {1, 1, 1, 1},
         {{7, 1, 1, 1, 0, 1}, {9, 1, 2, 1, 0, 1}, {8, 1, 3, 1, 0, 1}},
         {9, 8, 7}},
        {"closed slots drop their candidates", {1, 1, 10, 20},
         {{1, 3, 1, 1, 0, 1}, {2, 2, 2, 1, 0, 1}, {3, 1, 3, 1, 0, 1}, {4, 0, 4, 1, 0, 1}},
         {1, 2}},
        {"a second type adds its rating, one without a row adds 0", {1, 1, 1, 1},
         {{1, 1, 1, 1, 2, 1}, {2, 1, 2, 1, 0, 1}, {3, 1, 3, 2, 7, 1}},
         {1, 2, 3}},
        {"a weight of 0 is never chosen", {1, 1, 1, 1}, {{1, 3, 1, 1, 0, 0}, {2, 1, 2, 1, 0, 1}}, {2}},
        {"slot 0 closed: nothing", {5, 1, 1, 1}, {{1, 1, 1, 1, 0, 1}}, {}},
    };
    // In the case with second types, uid 1 rates 500 + 300 = 800, uid 2 rates 500 and uid 3 rates
    // 300 + 0 = 300. In the group case, uid 1 beats uid 2 by 500 to 300 within group 9, and uid 3
    // moves up into the second slot.
    for (const auto& c : cases) {
        setRatings({{1, 500}, {2, 300}});
        setSlotLevels(c.slotLevels);
        inventory()->ClearSkillItemInven();
        for (const auto& item : c.items) {
            // The skill id is 100 + uid, so uid 7 uses skill 107 and each accessory has a skill
            // row with a group of its own.
            addSkill(100 + item[0], item[1], item[2], item[3], item[4]).possibleEquip = item[5];
            own(item[0], 100 + item[0]);
        }
        // Cleared after the accessories are set up, so that just the traffic and the notices of
        // the call below are compared.
        net->clearSentMessages();
        cCallTrace::clear();
        cMyItemAccInventory::DotoAutoEquipMagicItem();
        std::string body;
        // The expected body is a 2-byte count followed by 8 bytes per uid, so four uids make 2 +
        // 32 = 34 bytes. With nothing to equip no message is expected at all, not one with a count
        // of 0.
        if (!c.expected.empty()) {
            // The fixed-width type makes sure that exactly two bytes are copied into the body.
            const uint16_t count = static_cast<uint16_t>(c.expected.size());
            body.append(reinterpret_cast<const char*>(&count), 2);
            for (long long uid : c.expected) body.append(reinterpret_cast<const char*>(&uid), 8);
        }
        EXPECT_EQ(sent(15078), c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{body})
            << c.name;
        // Slot 0 acts as the gate: when it is closed a notice appears and nothing is sent,
        // although slots 1 to 3 are open in that case.
        EXPECT_EQ(cCallTrace::contains("cNotice::showNoticeToSceneCenter(s6354, 4.5)"), c.slotLevels[0] > 1) << c.name;
    }
}

// The walk looks for the accessory itself first, then for one of its group, then for an empty open
// slot, and asks the player when none of these fits. In the second case uid 1 goes into slot 0 in
// place of uid 3, which shares its group. The slot is emptied with -1 before it is filled.
TEST_F(AccInventoryTest, TheEquipWalkSendsItsSlotRequestsInOrder) {
    addSkill(101, 1, 1);
    addSkill(102, 1, 2);
    addSkill(103, 1, 1);  // the group of 101
    addSkill(104, 1, 4);
    const struct {
        const char* name;
        // The owned uid in each slot, 0 for an empty one. The last case counts as full with {2, 4,
        // 0, 0}, so slots 2 and 3 are closed at the fixture's starting slot levels.
        std::vector<int64_t> slots;  // slots 0 to 3
        int64_t selected;
        std::vector<std::string> requests;
        bool choice;  // the slot choice opens
    } cases[] = {
        {"into the first empty open slot", {2, 0, 0, 0}, 1, {slotBody(1, 1)}, false},
        {"replacing a same-group accessory in its slot", {3, 2, 0, 0}, 1, {slotBody(0, -1), slotBody(0, 1)}, false},
        {"an equipped one is unequipped, nothing else", {3, 1, 0, 0}, 1, {slotBody(1, -1)}, false},
        {"open slots full, no group: the slot choice", {2, 4, 0, 0}, 1, {}, true},
    };
    for (const auto& c : cases) {
        inventory()->ClearSkillItemInven();
        for (int64_t uid = 1; uid <= 4; ++uid) own(uid, static_cast<int>(100 + uid));
        // All four slots are written, zeros included, so that nothing equipped by an earlier case
        // stays behind.
        for (int slot = 0; slot < 4; ++slot) equip(slot, c.slots[slot]);
        cMyItemAccInventory* inventory = open();
        ASSERT_NE(inventory, nullptr);
        net->clearSentMessages();
        pressEquip(inventory, c.selected);
        EXPECT_EQ(sent(9018), c.requests) << c.name;
        // A new popup is the last child of popups(). If no choice opened, the last child is of
        // another type and the dynamic_cast gives null.
        auto* choice = popups()->getChildren().empty()
                           ? nullptr
                           : dynamic_cast<cMyItemAccEquipSelectPopup*>(popups()->getChildren().back());
        EXPECT_EQ(choice != nullptr, c.choice) << c.name;
        if (choice) {
            EXPECT_EQ(choice->getOwnedUID(), c.selected);
            choice->removeFromParent();
        }
        inventory->removeFromParent();
    }
    // Slots 1 to 3 need level 1 and would be open, but the closed slot 0 already stops the walk
    // before a request is sent.
    setSlotLevels({5, 1, 1, 1});
    cMyItemAccInventory* inventory = open();
    net->clearSentMessages();
    pressEquip(inventory, 1);
    EXPECT_TRUE(sent(9018).empty()) << "slot 0 closed";
    EXPECT_TRUE(cCallTrace::contains("cNotice::showNoticeToSceneCenter(s6354, 4.5)"));
}

// Opening the select popup also selects the accessory, clears its new mark and picks the button
// texts. The second half closes the panel and sends it one more command.
TEST_F(AccInventoryTest, TheSelectPopupFollowsTheAccessoryAndClosingIgnoresLaterCommands) {
    addSkill(101, 1, 1);
    cSkillItem* item = own(1, 101, 0, 2);
    item->setIsNew(true);
    loadTexts({{"mg4664", "unequip"}, {"mgi2006", "equip"}, {"mgi2007", "max"}, {"mg4668", "level up"}});
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    // Closing may take the inventory out of its parent and drop the last reference. This one keeps
    // the object alive for the checks at the end.
    gfx::RefPtr<cMyItemAccInventory> keep(inventory);
    inventory->PopSelectUI(1);
    auto* popup = dynamic_cast<CCQ7UILayerEx*>(mainUI->getChildByTag(cMyItemAccInventory::kTagSelectPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(inventory->getSelectedUID(), 1);
    EXPECT_FALSE(item->getIsNew()) << "selecting clears the new mark";
    EXPECT_EQ(text(popup, "<_text>Equip"), "equip");
    EXPECT_EQ(text(popup, "<_text>Do"), "level up");
    EXPECT_TRUE(shown(popup, "<btn>levelup")) << "2 copies reach level 1's need of 1";
    EXPECT_FALSE(shown(popup, "<btn>Info"));
    pastDelay();
    inventory->OnCommandSelectPop(nullptr, const_cast<char*>("<btn>slot"));
    EXPECT_EQ(mainUI->getChildByTag(cMyItemAccInventory::kTagSelectPopup), nullptr);

    // The earlier popup is gone at this point, so null shows that uid 99 opened none.
    inventory->PopSelectUI(99);
    EXPECT_EQ(mainUI->getChildByTag(cMyItemAccInventory::kTagSelectPopup), nullptr) << "not in the list";
    pastDelay();
    inventory->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(inventory->getIsClosing());
    pastDelay();
    inventory->OnCommand(nullptr, const_cast<char*>("<_btn>list01"));
    // Had the command been obeyed, list01 would have changed the sort type from 6 to 2.
    EXPECT_EQ(inventory->GetMagicItemSortType(), 6) << "a closing inventory ignores commands";
}

TEST_F(AccInventoryTest, DraggingTheListRemovesTheSkillBalloon) {
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    CCQ7ScrollLayer* list = inventory->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    gfx::test::stepFrames(2, 0.02f);
    // A plain node under the balloon's tag is enough, because the list finds the balloon by its
    // tag.
    popups()->addChild(gfx::Node::create(), 0, cMyItemAccInventory::kTagBalloon);
    const gfx::Size size = list->getContentSize();
    const gfx::Vec2 at = list->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
    gfx::RefPtr<gfx::Touch> touch(new gfx::Touch());
    // The new Touch starts with a reference of its own and RefPtr adds another. Dropping the first
    // leaves RefPtr as the sole owner.
    touch->release();
    // The offset counts from the starting point, not from the last position, and the same Touch
    // object with id 1 is used throughout.
    auto touchAt = [&touch, at](float dy) {
        touch->setTouchInfo(1, at.x, at.y + dy);
        return touch.get();
    };
    ASSERT_TRUE(list->onTouchBegan(touchAt(0), nullptr));
    gfx::Clock::advanceMilliseconds(30);
    list->onTouchMoved(touchAt(5), nullptr);
    EXPECT_NE(popups()->getChildByTag(cMyItemAccInventory::kTagBalloon), nullptr) << "not a drag yet";
    // A move of 5 leaves the balloon open and a move of 30 removes it, so the drag threshold lies
    // between the two.
    list->onTouchMoved(touchAt(30), nullptr);
    EXPECT_EQ(popups()->getChildByTag(cMyItemAccInventory::kTagBalloon), nullptr);
    list->onTouchEnded(touchAt(30), nullptr);
}

// What "Do" leads to depends on the level, the slot and the grade. Below the maximum it opens the
// level-up popup. At the maximum an equipped accessory gives a notice, a free one just closes the
// select popup, and one at the grade limit leaves it open without a notice.
TEST_F(AccInventoryTest, TheSelectPopupsLevelUpAndInfoEntriesOpenTheirPopupsOrExplain) {
    addSkill(101, 1, 1);
    addSkill(102, 5, 2);  // at or above the grade limit
    const struct {
        const char* name;
        int skill;
        int level;
        bool equipped;
        const char* command;
        bool enchantOpens;
        bool detailOpens;
        const char* notice;
        bool popupStays;
    } cases[] = {
        {"below the maximum", 101, 1, false, "<btn>Do", true, false, nullptr, false},
        {"at the maximum, equipped", 101, 5, true, "<btn>Do", false, false, "mg4350", true},
        {"at the maximum, free", 101, 5, false, "<btn>Do", false, false, nullptr, false},
        {"at the maximum, grade limit", 102, 5, false, "<btn>Do", false, false, nullptr, true},
        {"details", 101, 1, false, "<btn>Info", false, true, nullptr, false},
    };
    for (const auto& c : cases) {
        inventory()->ClearSkillItemInven();
        own(1, c.skill, c.level, 1);
        // Uid 0 empties the slot, which undoes the equipping done by the case before.
        equip(0, c.equipped ? 1 : 0);
        cMyItemAccInventory* inventory = open();
        ASSERT_NE(inventory, nullptr);
        // Skill 102 has grade 5, exactly the limit, so it covers the boundary where the grade
        // equals the limit.
        EXPECT_EQ(cMyItemAccInventory::s_iCheckLimitGrade, 5);
        inventory->PopSelectUI(1);
        ASSERT_NE(mainUI->getChildByTag(cMyItemAccInventory::kTagSelectPopup), nullptr) << c.name;
        // Cleared after the popup is open, so that a notice found below was caused by the command.
        cCallTrace::clear();
        pastDelay();
        inventory->OnCommandSelectPop(nullptr, const_cast<char*>(c.command));
        auto* enchant =
            dynamic_cast<cMyItemAccEnchantExePopup*>(popups()->getChildByTag(cMyItemAccEnchantExePopup::kTag));
        auto* detail = dynamic_cast<cMyItemAccDetailPopup*>(popups()->getChildByTag(cMyItemAccDetailPopup::kTag));
        EXPECT_EQ(enchant != nullptr, c.enchantOpens) << c.name;
        EXPECT_EQ(detail != nullptr, c.detailOpens) << c.name;
        if (detail) {
            EXPECT_EQ(detail->getOwnedUID(), 1);
            EXPECT_TRUE(detail->getShowUpgrade());
        }
        EXPECT_EQ(cCallTrace::contains("cNotice::showNoticeToSceneCenter(mg4350, 4.5)"), c.notice != nullptr) << c.name;
        EXPECT_EQ(mainUI->getChildByTag(cMyItemAccInventory::kTagSelectPopup) != nullptr, c.popupStays) << c.name;
        // Both pointers are cast to Node* because a braced list needs one common type. A null
        // pointer stays null in the cast.
        for (gfx::Node* popup : {static_cast<gfx::Node*>(enchant), static_cast<gfx::Node*>(detail)})
            if (popup) popup->removeFromParent();
        // The select popup hangs under mainUI, which lives through all the cases. One left open
        // would be found by its tag in the next case.
        mainUI->removeChildByTag(cMyItemAccInventory::kTagSelectPopup, true);
        inventory->removeFromParent();
    }
}

// The button just asks. The request goes out when the answer reaches OnCommandAutoEquip().
TEST_F(AccInventoryTest, TheAutoEquipButtonAsksFirstAndYesSendsTheChoice) {
    addSkill(101, 1, 1);
    own(4, 101);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->getAutoEquipAllowed());
    pastDelay();
    inventory->OnCommand(nullptr, const_cast<char*>("<btn>btn_auto"));
    auto* box = dynamic_cast<CCQ7Popup*>(popups()->getChildByTag(cMyItemAccInventory::kTagMessageBox));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(sent(15078).empty()) << "nothing before the answer";
    pastDelay();
    inventory->OnCommandAutoEquip(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    // The count 1 in two bytes, then uid 4 in eight, low byte first. The length 10 must be given:
    // without it the string would end at the first zero byte, after one character.
    std::string body("\x01\x00\x04\x00\x00\x00\x00\x00\x00\x00", 10);
    EXPECT_EQ(sent(15078), std::vector<std::string>{body});
}

// Under the newest-first sort uid 2 takes column 0 and uid 1 column 1. The column passed in picks
// which tail is shown, "<scene>02" for column 1.
TEST_F(AccInventoryTest, TheSkillBalloonPointsAtItsColumnAndClosesAfterTwelveSeconds) {
    addSkill(101, 1, 1);
    addSkill(102, 1, 2);
    own(1, 101);
    own(2, 102);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    int column = -1;
    CCQ7UILayerEx* cell = inventory->GetQ7UILayerExToScrollLayer(1, &column);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(column, 1);
    inventory->DotoShowSkillIconBalloon(101, cell, inventory->getControlAsCCQ7ScrollLayer("<scroll>list"), column);
    auto* balloon = dynamic_cast<CCQ7UILayer*>(popups()->getChildByTag(cMyItemAccInventory::kTagBalloon));
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(shown(balloon, "<scene>01"));
    EXPECT_TRUE(shown(balloon, "<scene>02")) << "the tail of column 1";
    // Holds the balloon beyond its removal, so that its parent can still be read after the time is
    // up.
    gfx::RefPtr<CCQ7UILayer> held(balloon);
    step(11.0f);
    EXPECT_EQ(balloon->getParent(), popups()) << "still open before 12 s";
    // 11 + 2 = 13 seconds in total, just past the limit.
    step(2.0f);
    EXPECT_NE(balloon->getParent(), popups());
}

// The accessory is not selected here, so the mark is cleared by taking the panel out of its parent
// and not by a selection.
TEST_F(AccInventoryTest, LeavingClearsEveryNewMark) {
    addSkill(101, 1, 1);
    cSkillItem* item = own(1, 101);
    item->setIsNew(true);
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    inventory->removeFromParent();
    EXPECT_FALSE(item->getIsNew());
}

}  // namespace
