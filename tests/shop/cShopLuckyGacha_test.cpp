// The lucky item pack: the widget's reset state across the safe time, the open and reset confirmations, the
// reset effect with again and skip, and the guide's tabs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/GlobalDataManager.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "shop/StoreFixture.h"
#include "shop/cShopLuckyGacha.h"
#include "shop/cShopLuckyGachaResetEffect.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// SetUp gives kPack grade 2 and kNextPack grade 3, so a request built from the wrong row shows in
// its item number as well as in its grade.
constexpr int kPack = 30;
constexpr int kNextPack = 31;

/// The skill tables with the pack reset rows.
struct LuckySkills : utiltest::TestSkills {
    using SkillManager::m_mapLuckyItemReset;
};
/// The item tables' rank tiers.
struct RankRows : cTarnelItemManager {
    // Naming the member through the derived struct grants access to it, while the pointer keeps
    // the type of the class that declares it, so it applies to a plain cTarnelItemManager without
    // a cast. The result refers to the live vector, and a push_back changes the table itself.
    static std::vector<_RANK_TIER_INFO>& of(cTarnelItemManager* items) { return items->*(&RankRows::m_vecRankTier); }
};

// A fixture that writes small screen layouts, fills the item, gacha, reset and rank tables, and
// holds a lucky pack in the global data. A test changes that pack through pack(), builds the
// screen with widget() and drives it with press(); it then reads control visibility, the popups
// shown and the messages recorded as sent. Tables and pack have to be set before the screen is
// created, because creation reads them.
class ShopLuckyGachaTest : public shoptest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Q7SprWriter store = shoptest::LayoutWriter();
        shoptest::Controls(store.multiScene("popup_buy_luckyitem", 1000),
                           {"<layer>queue", "<text>boxname", "<text>lucky_grade1", "<text>lucky_grade2",
                            "<text>item_count", "<btn>item1", "<btn>close", "<_layer>balloon"});
        shoptest::Controls(store.multiScene("popup_reset_01", 1000),
                           {"<_scene>ruby", "<_text>purchasevalue", "<btn>purchase", "<btn>close"});
        shoptest::Controls(store.multiScene("balloon01", 1000), {"<text>text"});
        // A failed ASSERT leaves SetUp at this point. gtest then skips the test body but still
        // runs TearDown, which therefore must work with skills still empty.
        ASSERT_TRUE(writeSpr("spr/pop_store.q7spr", store));
        Q7SprWriter effect = shoptest::LayoutWriter();
        shoptest::Controls(effect.multiScene("main3", 1000),
                           {"<layer>layer", "<text>title", "<btn>close", "<btn>OK1", "<btn>again", "<btn>Skip",
                            "<_scene>dia", "<_text>num"});
        // Both card layouts get the same three places, so a test tells them apart by the scene
        // name and by which places are filled.
        for (const char* cards : {"card_2", "card_3"})
            shoptest::Controls(effect.multiScene(cards, 1000), {"<layer>1", "<layer>2", "<layer>3"});
        shoptest::Controls(effect.multiScene("item_item_Small", 1000), {"<_layer>Item", "<btn>blank"});
        for (const char* fx : {"card4_eft", "Common_eft", "Rare_eft"}) shoptest::Controls(effect.multiScene(fx, 1000), {});
        ASSERT_TRUE(writeSpr("spr/buy_character_card.q7spr", effect));
        Q7SprWriter guide = shoptest::LayoutWriter();
        shoptest::Controls(guide.multiScene("lobbyBg_tap3", 1000),
                           {"<layer>content", "<btn>tab01", "<btn>tab02", "<text>title", "<btn>close"});
        shoptest::Controls(guide.multiScene("pop_reward2", 1000), {"<text>sub", "<scroll>list"});
        shoptest::Controls(guide.multiScene("pop_luckpack1", 1000), {"<scroll>list"});
        shoptest::Controls(guide.multiScene("pop_luckpack1_txt", 1000), {"<text>guide"});
        // One writer is saved under two names, so both files contain all four scenes and a scene
        // is found whichever of the two is opened.
        ASSERT_TRUE(writeSpr("spr/lobby_tabbg.q7spr", guide) && writeSpr("spr/guide.q7spr", guide));

        addItem(kPack, 40, CURRENCY_COIN, 500);
        addItem(kNextPack, 40, CURRENCY_COIN, 500);
        gachaRows({{kPack, 2}, {kNextPack, 3}});
        skills = std::make_unique<LuckySkills>();
        // Two rows cap the resets at two, and row n costs 100 n: the first reset costs 100 coins
        // and the second 200.
        for (int n = 1; n <= 2; ++n) skills->m_mapLuckyItemReset[n] = LUCKY_ITEM_PACK_RESET{n, CURRENCY_COIN, 100 * n, 1};
        // The inventory gets plain pointers to skills and options; the fixture stays the owner,
        // and TearDown has to take them back.
        global->getInventory()->setSkillManager(skills.get());
        options.SetOptionData(0, 212, 5);
        global->getInventory()->setGlobalDataManager(&options);
        tables->setClientOption(10, 84);  // no reset in the last ten minutes
        // The 3 in this tier is the grade of kNextPack's gacha row. That is why the reset popup
        // asks for kNextPack at grade 3 although the player holds kPack.
        RankRows::of(&items).push_back(_RANK_TIER_INFO{3, 1, 0});
        global->GetMyPlayerInfo()->UI.Coin = 1000;
        // A zero is an empty slot, so the pack starts with two items and gaps between them.
        pack(kPack, 0, {701, 0, 703, 0});
        showScene(SCENE_GACHA);
    }
    // Skills and options are members of this class and die with the fixture object right after
    // TearDown, so the inventory must let go of them first. The blank pack keeps one test's pack
    // from reaching the next.
    void TearDown() override {
        global->getInventory()->setSkillManager(nullptr);
        global->getInventory()->setGlobalDataManager(nullptr);
        global->setLuckyGachaPack(stLUCKY_ITEM_PACK());
        StoreFixture::TearDown();
    }
    /// Lucky-pack gacha rows (kind 9) selling the items at the grades.
    void gachaRows(std::vector<std::pair<int, int>> rows) {
        std::vector<_stGachaItem> records;
        for (const auto& [item, grade] : rows) {
            _stGachaItem r{};
            r.id = item;
            r.gachaType = GACHA_TYPE_LUCKY;
            r.grade = grade;
            r.btn1_item = item;
            r.enabled = 1;
            records.push_back(r);
        }
        // The struct's own memory is the file format here, so the rows follow any change to
        // _stGachaItem. A failed ASSERT in this helper returns to SetUp, which runs on, but the
        // recorded fatal failure still keeps the test body from running.
        ASSERT_TRUE(writeFile("Data/GachaItem.dat", std::string(reinterpret_cast<const char*>(records.data()),
                                                                 records.size() * sizeof(_stGachaItem))));
        stFileInfo file;
        file.fileName = file.loadFileName = "Data/GachaItem.dat";
        ASSERT_TRUE(tables->m_gachaItem->loadData(file, false));
    }
    // Builds a pack, makes it the held one and returns it for later comparison. The end time
    // counts from kNow, and the default hour lies well outside the ten-minute safe time. Values
    // past the fourth slot are ignored, and slots left out keep what the constructor gave them.
    stLUCKY_ITEM_PACK pack(int item, int resets, std::vector<int> slots, int64_t endsIn = 3600) {
        stLUCKY_ITEM_PACK p;
        p.ItemUID = item;
        p.ResetTimes = resets;
        p.EndDT = kNow + endsIn;
        for (size_t i = 0; i < slots.size() && i < 4; ++i) p.ItemSlots[i] = slots[i];
        global->setLuckyGachaPack(p);
        return p;
    }
    // Creates the widget from the held pack, so pack() has to come first. The result is null when
    // creation fails; otherwise held keeps the widget usable after it leaves its parent. visible()
    // reads through held and needs a successful call before it.
    cShopLuckyGachaWidget* widget() {
        held = cShopLuckyGachaWidget::create();
        if (held) shop->addChild(held.get());
        return held.get();
    }
    template <class T>
    void press(T* target, const char* control) {
        // The command goes straight to the handler, so a hidden button can be pressed too and the
        // handler's own checks are tested. The 0.35 s afterwards outlast the 0.3 s command delay,
        // which would otherwise swallow the next press.
        target->OnCommand(nullptr, const_cast<char*>(control));
        step(0.35f);
    }
    bool visible(const char* control) const { return held->getControl(control)->isVisible(); }
    /// The 15135 requests sent: item, grade and reset number of each.
    std::vector<std::vector<int32_t>> resets() const {
        std::vector<std::vector<int32_t>> out;
        for (const std::string& body : sentBodies(15135)) {
            // The fields start at zero, so a body shorter than 12 bytes gives {0, 0, 0} and fails
            // the comparison instead of being read past its end.
            std::vector<int32_t> fields(3);
            if (body.size() >= 12) std::memcpy(fields.data(), body.data(), 12);
            out.push_back(fields);
        }
        return out;
    }

    std::unique_ptr<LuckySkills> skills;
    GlobalDataManager options;
    // Being declared last, it is released before skills and options are destroyed.
    gfx::RefPtr<cShopLuckyGachaWidget> held;
};

// The cases sit on both sides of each limit. With a ten-minute safe time, 601 s left still allow a
// reset and 600 s do not; with two reset rows, one reset done leaves another and two done leave
// none.
TEST_F(ShopLuckyGachaTest, TheResetButtonIsRefusedFromTheSafeTimeAndWhenTheResetsAreUsedUp) {
    loadTexts({{"mg14185", "used up"}, {"mg14225", "too late"}});
    struct Case {
        int resets;
        int64_t endsIn;
        bool resettable;
        const char* balloon;  ///< the disabled button's explanation
    } cases[] = {
        {0, 3600, true, nullptr},
        {1, 601, true, nullptr},
        {1, 600, false, "too late"},  // ten minutes before the end: the safe time began
        {2, 3600, false, "used up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resets) + " " + std::to_string(c.endsIn));
        pack(kPack, c.resets, {701, 0, 703, 0}, c.endsIn);
        ASSERT_NE(widget(), nullptr);
        EXPECT_EQ(visible("<btn>reset"), c.resettable);
        EXPECT_EQ(visible("<btn>reset_d"), !c.resettable);
        if (c.balloon) {
            press(held.get(), "<btn>reset_d");
            // The dynamic_cast passes a null child through, so a balloon that did not appear is
            // caught by the ASSERT below.
            auto* balloon = dynamic_cast<cSimpleBalloon*>(
                held->getControl("<_layer>balloon")->getChildByTag(tagBase_LuckyResetBalloon));
            ASSERT_NE(balloon, nullptr);
            EXPECT_EQ(balloon->getBodyText(), c.balloon);
        }
        // Without this the next case would add its widget beside the old one.
        held->removeFromParent();
    }

    // The widget follows the clock: past the safe time the enabled button gives way.
    pack(kPack, 0, {701}, 605);
    ASSERT_NE(widget(), nullptr);
    EXPECT_TRUE(visible("<btn>reset"));
    // The clock supplies the time left and the frames drive the widget's check, so both move in
    // each round. From 605 s, five rounds reach the 600 s limit and the sixth goes past it to 599
    // s.
    for (int i = 0; i < 6; ++i) {
        gfx::Clock::advanceSeconds(1);
        step(1.0f);
    }
    EXPECT_FALSE(visible("<btn>reset"));
    EXPECT_TRUE(visible("<btn>reset_d"));
}

// Plain 64-bit arithmetic would overflow in each row: INT64_MAX minutes turned into seconds, the
// present subtracted from INT64_MIN, and INT64_MIN subtracted from INT64_MAX. The expected results
// are those of unbounded numbers, where the first two packs are inside or past the safe time and
// the last has a huge span left.
TEST_F(ShopLuckyGachaTest, TheSafeTimeOfEndTimesClocksAndOptionsAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t safeMinutes, clock, end;
        bool resettable;
    } cases[] = {
        {"a safe time past the range", INT64_MAX, kNow, kNow + 3600, false},
        {"an end at the bottom", 10, kNow, INT64_MIN, false},
        {"an end at the top, a clock at the bottom", 10, INT64_MIN, INT64_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tables->setClientOption(c.safeMinutes, 84);
        global->setServerTime(c.clock);
        stLUCKY_ITEM_PACK p = pack(kPack, 0, {701, 0, 703, 0});
        // pack() can express an end only relative to kNow, so the extreme value is written over it
        // and the pack is set a second time.
        p.EndDT = c.end;
        global->setLuckyGachaPack(p);
        ASSERT_NE(widget(), nullptr);
        EXPECT_EQ(visible("<btn>reset"), c.resettable);
        step(1.0f);  // the widget's second
        // The check is repeated because the state is worked out at creation and again by the
        // running timer, and both have to agree.
        EXPECT_EQ(visible("<btn>reset"), c.resettable);
        held->removeFromParent();
    }
}

TEST_F(ShopLuckyGachaTest, WithoutAResetRowTheDisabledButtonShows) {
    skills->m_mapLuckyItemReset.clear();
    ASSERT_EQ(skills->GetMaxLuckyItemResetTimes(), -1);
    ASSERT_NE(widget(), nullptr);
    EXPECT_FALSE(visible("<btn>reset"));
    EXPECT_TRUE(visible("<btn>reset_d"));
    // The enabled button is hidden, yet the command still reaches the handler, which must refuse
    // by itself when no row gives a cost.
    press(held.get(), "<btn>reset");
    EXPECT_EQ(popupAt<cShopLuckyGachaResetPopup>(cShopLuckyGachaResetPopup::kTag), nullptr) << "no reset row";
}

// The price is 500 coins, so 499 and 500 are the two sides of the limit. The purchase is decided
// when the popup's button is pressed, and the popup closes whether or not the request went out.
TEST_F(ShopLuckyGachaTest, TheOpenPopupBuysThePackWhenThePlayerCanPay) {
    ASSERT_NE(widget(), nullptr);
    struct Case {
        int64_t coins;
        int sent;
    } cases[] = {{499, 0}, {500, 1}};
    for (const Case& c : cases) {
        global->GetMyPlayerInfo()->UI.Coin = c.coins;
        press(held.get(), "<btn>item1");
        // The reference keeps the popup readable after the press that closes it.
        gfx::RefPtr<cShopLuckyGachaOpenPopup> open(popupAt<cShopLuckyGachaOpenPopup>(cShopLuckyGachaOpenPopup::kTag));
        ASSERT_NE(open.get(), nullptr) << c.coins;
        press(open.get(), "<btn>queue");
        EXPECT_EQ(sent(15136), 0) << "the box does nothing";
        press(open.get(), "<btn>item1");
        EXPECT_EQ(sent(15136), c.sent) << c.coins;
        EXPECT_TRUE(open->getIsClosingPopup()) << "closes either way";
        // Clearing here makes the count in the next case start from zero.
        net->clearSentMessages();
    }
    // The lambda runs at once and buys once more with ample coins, this time to read the body
    // instead of counting messages.
    const std::vector<std::string> bodies = [&] {
        global->GetMyPlayerInfo()->UI.Coin = 1000;
        press(held.get(), "<btn>item1");
        press(popupAt<cShopLuckyGachaOpenPopup>(cShopLuckyGachaOpenPopup::kTag), "<btn>item1");
        return sentBodies(15136);
    }();
    ASSERT_EQ(bodies.size(), 1u);
    int32_t item = 0;
    // The item number is the first four bytes of the request.
    std::memcpy(&item, bodies[0].data(), 4);
    EXPECT_EQ(item, kPack);
}

TEST_F(ShopLuckyGachaTest, TheResetPopupAsksForThePackOfThePlayersTier) {
    loadTexts({{"mg2868", "free"}});
    ASSERT_NE(widget(), nullptr);
    press(held.get(), "<btn>reset");
    gfx::RefPtr<cShopLuckyGachaResetPopup> popup(popupAt<cShopLuckyGachaResetPopup>(cShopLuckyGachaResetPopup::kTag));
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(textOf(popup.get(), "<_text>purchasevalue"), "100") << "the first reset's cost";
    press(popup.get(), "<btn>purchase");
    EXPECT_EQ(resets(), (std::vector<std::vector<int32_t>>{{kNextPack, 3, 1}})) << "the tier's row, the next reset";
    EXPECT_TRUE(popup->getIsClosingPopup());

    // The row is changed after the first popup was used, so the second popup shows that the cost
    // is read anew on opening and that zero is shown as a text instead of a number.
    skills->m_mapLuckyItemReset[1].ResetCost = 0;
    press(held.get(), "<btn>reset");
    popup = popupAt<cShopLuckyGachaResetPopup>(cShopLuckyGachaResetPopup::kTag);
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(textOf(popup.get(), "<_text>purchasevalue"), "free");
}

// Follows one effect through three answers: a change that plays out, one that is skipped, and one
// whose next reset cannot be paid. The same object is reused by calling setItemPack again, so
// state left over from an earlier answer would show here.
TEST_F(ShopLuckyGachaTest, TheResetEffectShowsTheOldSlotsThenTheNewOnesAndAsksAgain) {
    gfx::RefPtr<cShopLuckyGachaResetEffect> effect(cShopLuckyGachaResetEffect::create());
    ASSERT_NE(effect.get(), nullptr);
    manager->getCurScenePopupLayer()->addChild(effect.get(), 1, cShopLuckyGachaResetEffect::kTag);
    const stLUCKY_ITEM_PACK before = pack(kPack, 0, {0, 701, 0, 703});
    // The order of the two calls matters: the second leaves the new pack as the held one, as after
    // a real answer.
    const stLUCKY_ITEM_PACK after = pack(kPack, 1, {801, 802, 803, 0});
    effect->setItemPack(before, after);
    gfx::Node* host = effect->getControl("<layer>layer");
    auto* cards = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cShopLuckyGachaResetEffect::kTagLayout));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->getMultiSceneName(), "card_2") << "two filled slots, numbered 1 and 2";
    // The layout is looked up on each call because the change replaces it: two filled slots use
    // card_2, three use card_3. The cards pointer taken above is therefore not used after the
    // change. A missing layout, place or child gives null.
    auto cell = [&](int number) -> gfx::Node* {
        auto* layout = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cShopLuckyGachaResetEffect::kTagLayout));
        gfx::Node* place = layout ? layout->getControl(("<layer>" + std::to_string(number)).c_str()) : nullptr;
        return place && place->getChildrenCount() > 0 ? place->getChildren().at(0) : nullptr;
    };
    // The item number is stored as the user value of the slot's button; -1 stands for an empty
    // place, distinct from any item used here.
    auto slotOf = [&](int number) {
        auto* layer = dynamic_cast<CCQ7UILayer*>(cell(number));
        return layer ? layer->getControl("<btn>blank")->getUserValue() : -1;
    };
    // The filled slots are packed together: {0, 701, 0, 703} shows 701 in place 1 and 703 in place
    // 2.
    EXPECT_EQ(slotOf(1), 701);
    EXPECT_EQ(slotOf(2), 703);
    EXPECT_EQ(cell(3), nullptr);
    EXPECT_TRUE(effect->getControl("<btn>Skip")->isVisible());
    EXPECT_FALSE(effect->getControl("<btn>again")->isVisible());
    step(1.2f);
    EXPECT_EQ(slotOf(1), 701) << "the old slots until 1.25 s";
    // The two steps add up to 1.3 s, just past the change at 1.25 s.
    step(0.1f);
    EXPECT_EQ(slotOf(1), 801);
    EXPECT_EQ(slotOf(3), 803);
    EXPECT_NE(host->getChildByTag(cShopLuckyGachaResetEffect::kTagAnimation), nullptr) << "the change plays";
    EXPECT_TRUE(effect->getControl("<btn>again")->isVisible()) << "one reset of two done";
    EXPECT_FALSE(effect->getControl("<btn>Skip")->isVisible());
    EXPECT_EQ(textOf(effect.get(), "<_text>num"), "200") << "the second reset's cost";

    press(effect.get(), "<btn>again");
    EXPECT_EQ(resets(), (std::vector<std::vector<int32_t>>{{kPack, 3, 2}})) << "the current pack, the next reset";
    EXPECT_FALSE(effect->getIsClosingPopup()) << "the answer comes to the same effect";

    // The second answer, skipped at once: the last reset leaves only close.
    const stLUCKY_ITEM_PACK last = pack(kPack, 2, {901, 0, 0, 902});
    effect->setItemPack(after, last);
    press(effect.get(), "<btn>Skip");
    EXPECT_EQ(host->getChildByTag(cShopLuckyGachaResetEffect::kTagAnimation), nullptr) << "skip removes the change";
    EXPECT_EQ(slotOf(1), 901);
    EXPECT_EQ(slotOf(2), 902);
    EXPECT_FALSE(effect->getControl("<btn>again")->isVisible());
    EXPECT_TRUE(effect->getControl("<btn>close")->isVisible());
    // These 1.5 s are longer than the 1.25 s delay, so a change still waiting after the skip would
    // have run by now.
    step(1.5f);
    EXPECT_EQ(slotOf(1), 901) << "the skipped change does not run again";

    // Again without the money for the next reset closes the effect.
    pack(kPack, 1, {901});
    effect->setItemPack(last, global->getLuckyGachaPack());
    global->GetMyPlayerInfo()->UI.Coin = 10;
    press(effect.get(), "<btn>again");
    // The list has not been cleared since the first press of again, so a size of one means that
    // nothing was added.
    EXPECT_EQ(resets().size(), 1u);
    EXPECT_TRUE(effect->getIsClosingPopup());
}

TEST_F(ShopLuckyGachaTest, TheGuideOpensOnTheTabItIsAskedFor) {
    ASSERT_NE(widget(), nullptr);
    press(held.get(), "<btn>more");
    auto* guide = popupAt<cShopLuckyGachaGuidePopup>(cShopLuckyGachaGuidePopup::kTag);
    ASSERT_NE(guide, nullptr);
    gfx::Node* content = guide->getControl("<layer>content");
    EXPECT_NE(content->getChildByTag(cShopLuckyGachaGuidePopup::LuckyGachaDescription), nullptr) << "the description";
    EXPECT_EQ(content->getChildByTag(cShopLuckyGachaGuidePopup::LuckyGachaItem), nullptr);
    // The group equals the grade given to kPack's gacha row in SetUp.
    EXPECT_EQ(guide->getGachaGroup(), 2);

    // This popup is created directly and not put on a layer; its content is already there when
    // create returns.
    guide = cShopLuckyGachaGuidePopup::create(cShopLuckyGachaGuidePopup::LuckyGachaItem);
    ASSERT_NE(guide, nullptr);
    content = guide->getControl("<layer>content");
    EXPECT_NE(content->getChildByTag(cShopLuckyGachaGuidePopup::LuckyGachaItem), nullptr) << "the item list";
    EXPECT_EQ(content->getChildByTag(cShopLuckyGachaGuidePopup::LuckyGachaDescription), nullptr);

    // Item 999 has neither a gacha row nor an item row, and both create calls answer null instead
    // of a half-filled screen.
    pack(999, 0, {701});
    EXPECT_EQ(cShopLuckyGachaGuidePopup::create(cShopLuckyGachaGuidePopup::LuckyGachaItem), nullptr) << "no gacha row";
    EXPECT_EQ(cShopLuckyGachaWidget::create(), nullptr) << "no item row";
}

}  // namespace
