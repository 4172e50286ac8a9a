// @file Tests of the accessory popups: detail, slot choice, comparison, level-up and level-up result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessoryFixture.h"
#include "core/cCallTrace.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemAccEnchantPopups.h"
#include "items/cMyItemAccEquipPopups.h"
#include "support/SentRecord.h"

namespace {

using itemstest::AccessoryFixture;

// Fixture for the popups that open on top of the inventory. The popups are created directly,
// without an inventory panel, from owned uids and skill ids. SetUp() adds the skills 101 (grade 2,
// group 1) and 102 (grade 1, group 2), which the tests own and equip as they need.
class AccPopupsTest : public AccessoryFixture {
protected:
    void SetUp() override {
        AccessoryFixture::SetUp();
        loadTexts({{"ben101", "+##VALUE##"},
                   {"mgi2444", "##ITEMSTACKNUM##/##UPGRADENUM##"},
                   {"mgi2445", "max ##ITEMSTACKNUM##"},
                   {"mgi2290", "was ##LEVELBEFORE##"},
                   {"mgi2291", "now ##LEVELAFTER##"}});
        addSkill(101, 2, 1);
        addSkill(102, 1, 2);
    }
    // Gives the popup opened last, if it has the type asked for. Null means that popups() is empty
    // or that something else is on top.
    template <class T>
    T* top() const {
        // popups() is not a const method while top() is, hence the const_cast; the list is just
        // read.
        const auto& children = const_cast<AccPopupsTest*>(this)->popups()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<T*>(children.back());
    }
    // Creates a popup and hangs it under popups(). The argument types are deduced from the call,
    // which is why callers write int64_t{1} for an owned uid. A refused popup comes back as null
    // and is not added, so a test can assert on the result.
    template <class T, class... Args>
    T* show(Args... args) {
        T* popup = create_func<T>::create(args...);
        if (popup) popups()->addChild(popup);
        return popup;
    }
};

// Uid 0 stands for an accessory that is not owned, and the second argument then names the skill.
// Without an owned item there are no copies to count, so the gauge and the upgrade entries stay
// hidden.
TEST_F(AccPopupsTest, TheDetailOfAnUnownedAccessoryShowsBaseValuesAndNoGaugeOrUpgrade) {
    auto* detail = show<cMyItemAccDetailPopup>(0, 101, false, true);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTag(), cMyItemAccDetailPopup::kTag);
    EXPECT_EQ(text(detail, "<text>title"), "name101");
    EXPECT_EQ(text(detail, "<text>keyBenefit_info"), "+10") << "the base value";
    EXPECT_TRUE(shown(detail, "<text>not_fount"));
    EXPECT_FALSE(shown(detail, "<scene>gauge_bg"));
    EXPECT_TRUE(shown(detail, "<text>rare")) << "grade 2";
    EXPECT_FALSE(shown(detail, "<text>common"));
    for (const char* track : {"<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv"}) EXPECT_FALSE(shown(detail, track));

    addSkill(103, 5, 3);
    auto* legend = show<cMyItemAccDetailPopup>(0LL, 103, false, false);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->getParent(), popups());
    EXPECT_EQ(detail->getParent(), nullptr) << "a new detail popup replaces the open one";
    // The five labels cover the grades below 5, so a grade 5 popup must hide them all and not fall
    // back to one of them.
    for (const char* track : {"<text>common", "<text>uncommon", "<text>rare", "<text>epic", "<text>legend"})
        EXPECT_FALSE(shown(legend, track)) << "grade 5 shows no label";

    addSkill(104, 1, 4, 0);  // main type 0
    // Creation is refused when the main type is 0, and in the next check when the skill id has no
    // row at all.
    EXPECT_EQ((create_func<cMyItemAccDetailPopup>::create(0, 104, false, false)), nullptr);
    EXPECT_EQ((create_func<cMyItemAccDetailPopup>::create(0, 999, false, false)), nullptr) << "no rows";
}

// One of three entries is shown, chosen by the level and the copies. Level 1 needs 2 copies: 2
// give the active button, 1 gives the disabled one, and level 5 shows the maximum label whatever
// the copies.
TEST_F(AccPopupsTest, TheDetailOfAnOwnedAccessoryShowsItsGaugeAndTheUpgradeEntryByItsCopies) {
    const struct {
        int level;
        int64_t copies;
        bool notFoundView;
        const char* shownEntry;
        // Null where the gauge is hidden, in which case its text is not checked.
        const char* gauge;
    } cases[] = {{1, 2, false, "<btn>upgrade", "2/2"},
                 {1, 1, false, "<btn>upgrade_d", "1/2"},
                 {5, 3, false, "<text>MaxLv", "max 3"},
                 {1, 2, true, "<btn>upgrade", nullptr}};
    for (const auto& c : cases) {
        inventory()->ClearSkillItemInven();
        own(7, 101, c.level, c.copies);
        equip(3, 7);
        auto* detail = show<cMyItemAccDetailPopup>(int64_t{7}, 0, c.notFoundView, true);
        ASSERT_NE(detail, nullptr);
        // The skill argument is 0 in this call, so 101 must have come from the owned item.
        EXPECT_EQ(detail->getSkillUID(), 101) << "the owned item's skill";
        EXPECT_FALSE(shown(detail, "<text>not_fount"));
        // The comparison goes through std::string so that it compares the characters and not the
        // addresses of the literals.
        for (const char* entry : {"<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv"})
            EXPECT_EQ(shown(detail, entry), std::string(entry) == c.shownEntry) << entry << " at " << c.copies;
        // The not-found view hides the equipped label and the gauge even though uid 7 is owned and
        // in slot 3. The upgrade entry is still shown.
        EXPECT_EQ(shown(detail, "<text>Equipped"), !c.notFoundView);
        EXPECT_EQ(shown(detail, "<scene>gauge_bg"), !c.notFoundView);
        if (c.gauge) {
            EXPECT_EQ(text(detail, "<_text>gauge_txt"), c.gauge);
        }
        detail->removeFromParent();
    }
}

// Button names count from 1 and slots from 0: "<btn>01" stands for slot 0, which holds uid 2, and
// "<btn>02" for the empty slot 1. The command for slot 1 is sent although its button is hidden,
// because the handler has to check the slot by itself.
TEST_F(AccPopupsTest, TheSlotChoiceOpensTheComparisonOnlyForAFilledSlot) {
    own(1, 101);
    own(2, 102);
    equip(0, 2);
    auto* choice = show<cMyItemAccEquipSelectPopup>(int64_t{1});
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(shown(choice, "<btn>01"));
    EXPECT_FALSE(shown(choice, "<btn>02"));
    choice->OnCommand(nullptr, const_cast<char*>("<btn>02"));
    EXPECT_EQ(top<cMyItemAccEquipPopup>(), nullptr) << "an empty slot's uid is 0";
    pastDelay();
    choice->OnCommand(nullptr, const_cast<char*>("<btn>01"));
    auto* compare = top<cMyItemAccEquipPopup>();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->getNewUID(), 1);
    EXPECT_EQ(compare->getReplacedUID(), 2);
    EXPECT_TRUE(choice->getIsClosingPopup());
    // The comparison needs both accessories. Uid 9 is not owned, so there is nothing to compare
    // with and creation fails.
    EXPECT_EQ((create_func<cMyItemAccEquipPopup>::create(int64_t{1}, int64_t{9})), nullptr) << "no replaced item";
}

// The slots are searched when the player confirms. Each slot holding the old uid is emptied with
// -1 and then filled, so two slots give four requests in slot order.
TEST_F(AccPopupsTest, ConfirmingTheComparisonReplacesTheAccessoryInEverySlotThatHoldsIt) {
    own(1, 101);
    own(5, 102);
    equip(0, 5);
    equip(2, 5);
    auto* compare = show<cMyItemAccEquipPopup>(int64_t{1}, int64_t{5});
    ASSERT_NE(compare, nullptr);
    compare->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_EQ(sent(9018), (std::vector<std::string>{slotBody(0, -1), slotBody(0, 1), slotBody(2, -1), slotBody(2, 1)}));
    EXPECT_TRUE(compare->getIsClosingPopup());

    net->clearSentMessages();
    equip(0, 0);
    equip(2, 0);
    // Uid 5 is still owned, so the comparison opens; the confirmation then finds no slot to
    // change.
    auto* idle = show<cMyItemAccEquipPopup>(int64_t{1}, int64_t{5});
    pastDelay();
    idle->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_TRUE(sent(9018).empty()) << "the replaced accessory is in no slot";
}

// The two shortages are reported at different moments. Missing gold already swaps the button for
// "<btn>Upgrade_D", while missing copies leave the normal button and give a notice when it is
// pressed. The limits are met exactly in the first case: 2 copies and 200 gold are enough, 199 are
// not.
TEST_F(AccPopupsTest, EnchantingNeedsTheCopiesAndTheGold) {
    // Level 1 -> 2 needs 2 copies and 200 gold.
    const struct {
        int64_t copies;
        int64_t gold;
        bool request;
        bool copiesNotice;
        bool upgradeShown;
    } cases[] = {{2, 200, true, false, true}, {1, 200, false, true, true}, {2, 199, false, false, false}};
    for (const auto& c : cases) {
        inventory()->ClearSkillItemInven();
        // This uid does not fit into 32 bits, so a request that cut it short would fail the
        // comparison below.
        own(123456789012LL, 101, 1, c.copies);
        user().Gold = c.gold;
        int64_t uid = 123456789012LL;
        auto* popup = show<cMyItemAccEnchantExePopup>(uid);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCost(), 200);
        EXPECT_EQ(shown(popup, "<btn>Upgrade"), c.upgradeShown);
        EXPECT_EQ(shown(popup, "<btn>Upgrade_D"), !c.upgradeShown);
        net->clearSentMessages();
        cCallTrace::clear();
        pastDelay();
        // Presses whichever of the two buttons the popup shows, so the disabled one is tested as
        // well.
        popup->OnCommand(nullptr, const_cast<char*>(c.upgradeShown ? "<btn>Upgrade" : "<btn>Upgrade_D"));
        // Eight bytes of uid, low byte first, then four bytes holding 2. The length is given
        // because the body contains zero bytes.
        std::string body("\x14\x1a\x99\xbe\x1c\x00\x00\x00\x02\x00\x00\x00", 12);
        EXPECT_EQ(sent(9019), c.request ? std::vector<std::string>{body} : std::vector<std::string>{})
            << c.copies << " copies, " << c.gold << " gold";
        EXPECT_EQ(cCallTrace::contains("cNotice::showNoticeToSceneCenter(mg4135, 4.5)"), c.copiesNotice);
        EXPECT_FALSE(popup->getIsClosingPopup()) << "the popup stays open";
        popup->removeFromParent();
    }
}

// Creating the result popup also updates the other open popups, so the detail and level-up popups
// are opened first. The result starts with the old level and switches to the new one after a
// delay.
TEST_F(AccPopupsTest, TheResultShowsTheLevelsAndItsLastStepAndFollowsTheOpenPopups) {
    own(1, 101, 5, 9);  // now at the maximum
    auto* detail = show<cMyItemAccDetailPopup>(int64_t{1}, 0, false, true);
    int64_t uid = 1;
    auto* enchant = show<cMyItemAccEnchantExePopup>(uid);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(enchant, nullptr);
    // The detail popup is filled once at level 4 so that its maximum label is hidden. The level
    // then goes back to 5 without a refill, so the label can come back only through the result
    // popup.
    inventory()->GetSkillItem(1)->GetSkillItem()->enchantNum = 4;
    detail->SetMyItemAccDetailPopup();
    EXPECT_FALSE(shown(detail, "<text>MaxLv"));
    inventory()->GetSkillItem(1)->GetSkillItem()->enchantNum = 5;

    auto* result = show<cMyItemAccEnchantResultPopup>(int64_t{1});
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getIsMax());
    // The level before is taken as the stored level minus one, 5 - 1 = 4.
    EXPECT_EQ(text(result, "<_text>num_level"), "was 4");
    EXPECT_FALSE(shown(result, "<text>complete"));
    EXPECT_TRUE(enchant->getIsClosingPopup()) << "the level-up popup closes at the maximum";
    EXPECT_TRUE(shown(detail, "<text>MaxLv")) << "the detail popup is filled again";
    // Steps just past the popup's own delay, so the test still holds if that time is changed.
    step(result->getLevelChangeDelay() + 0.1f);
    EXPECT_EQ(text(result, "<_text>num_level"), "now 5");
    EXPECT_TRUE(shown(result, "<text>complete"));
    EXPECT_TRUE(shown(result, "<_layer>gauge"));

    // The lower boundary: level 1 still has a level before it, 0, while level 0 has none and shows
    // a blank.
    const struct {
        int level;
        const char* text;
    } levels[] = {{1, "was 0"}, {0, " "}};
    for (const auto& l : levels) {
        inventory()->GetSkillItem(1)->GetSkillItem()->enchantNum = l.level;
        auto* next = show<cMyItemAccEnchantResultPopup>(int64_t{1});
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(text(next, "<_text>num_level"), l.text) << l.level;
        EXPECT_EQ(next->getNewLevel(), l.level);
    }
    EXPECT_EQ((create_func<cMyItemAccEnchantResultPopup>::create(int64_t{77})), nullptr) << "no such accessory";
}

}  // namespace
