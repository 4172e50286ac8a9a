// @file Tests of the accessory and card info nodes of item pictures (skill icons, the card strip, card images) and
// of the gain texts of cube contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "items/cCardInfoScene.h"
#include "items/cLuckyItemInfoScene.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Checks the nodes that cUtil builds for accessories and cards, and the gain texts and ability
// icons that depend on table rows. A test first fills the tables or the inventory, then calls one
// cUtil function on a layer and inspects the returned node and the layer's children. Counting the
// children shows whether a failed call left anything behind. The inventory belongs to the shared
// cGlobal object and outlives a test, so TearDown empties it.
class InfoNodeTest : public utiltest::UtilTablesFixture {
protected:
    void TearDown() override {
        // Owned cards and accessories would otherwise still be there for the next test, which may
        // use the same uids. They are cleared before the base fixture takes down its own state.
        inventory()->ClearCardInven();
        inventory()->ClearSkillItemInven();
        utiltest::UtilTablesFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    /// Store entries (index, probability index, accessory, on sale, buff time, count, part).
    void loadStore(const std::vector<SKILL_STORE_INFO>& rows) {
        // ASSERT in a void helper leaves only the helper, so a test carries on after a failure
        // here and then fails on its own checks.
        ASSERT_TRUE(writeRecords("Data/SkillStore.dat", rows));
        ASSERT_GT(tables->getSkillItem()->LoadSkillStoreList("Data/SkillStore.dat"), 0);
    }
    /// An owned card of the item.
    static cCardTarnelItem* ownCard(int64_t uid, int itemId, int level) {
        stCARD_ITEM record{uid, itemId, level, 1};
        return inventory()->AddCardItem(&record);
    }
};

/// A tap target.
class Target : public gfx::Ref {
public:
    // Does nothing, because the tests check that a target and selector are accepted and stored,
    // not that a tap arrives.
    void tap(gfx::Ref*) {}
};

TEST_F(InfoNodeTest, SkillIconsShowTheStoreEntrysAccessory) {
    // Store entry 20 sells accessory 601. The calls below pass the entry index 20, while the node
    // reports the accessory id.
    loadStore({{20, 3, 601, 0, 0, 1, 0}});
    gfx::Node* layer = target();
    cLuckyItemInfoScene* icon = cUtil::AddSkillIcon(layer, 20, 7, true, true, false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSkillId(), 601);
    EXPECT_EQ(icon->getParent(), layer);
    EXPECT_EQ(icon->getTag(), 7);
    EXPECT_EQ(icon->getContentSize(), gfx::Size(100, 100));
    EXPECT_TRUE(icon->getIsFitted());
    EXPECT_TRUE(icon->getIsDimmed());
    EXPECT_FALSE(icon->getIsGrowUI());
    EXPECT_FALSE(icon->getIsButton());

    // The big form needs the accessory's skill row and its multi-scene: neither exists here.
    EXPECT_EQ(cUtil::AddBigSkillIcon(layer, 20), nullptr);

    Target tap;
    cLuckyItemInfoScene* button =
        cUtil::AddSkillIconButton(layer, 20, 8, &tap, GFX_MENU_SELECTOR(Target::tap), true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getIsButton());
    EXPECT_TRUE(button->getIsGrowUI());
    EXPECT_EQ(button->getTag(), 8);

    // This variant takes no flags, yet the node it returns is fitted as well.
    cLuckyItemInfoScene* scaled = cUtil::AddSkillIconScaleH(layer, 20, 9);
    ASSERT_NE(scaled, nullptr);
    EXPECT_TRUE(scaled->getIsFitted());

    EXPECT_EQ(cUtil::AddSkillIcon(layer, 21, 7, false, true, false), nullptr) << "no store entry";
    EXPECT_EQ(cUtil::AddSkillIcon(nullptr, 20, 7, false, true, false), nullptr);
    // The three children are the plain icon, the button and the scaled icon. The big form and the
    // two failed calls added none.
    EXPECT_EQ(layer->getChildrenCount(), 3u);
}

TEST_F(InfoNodeTest, OwnedAccessoriesShowInEnhanceModeAsCollectionEntries) {
    // The uid 5001 names the owned copy and 601 the accessory it is a copy of; 4 is its enhance
    // level. The lookup below goes by uid, so the node can report all three.
    OWNED_SKILL_INFO owned{5001, 601, 4, 2};
    inventory()->AddSkillItem(&owned);
    gfx::Node* layer = target();
    Target tap;
    cLuckyItemInfoScene* info = cUtil::AddSkillItemInfo(layer, 5001, &tap, GFX_MENU_SELECTOR(Target::tap));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getOwnedUid(), 5001);
    EXPECT_EQ(info->getSkillId(), 601);
    EXPECT_TRUE(info->getIsEnhanceMode());
    EXPECT_EQ(info->getEnhanceLevel(), 4);
    EXPECT_TRUE(info->getIsCollection());
    // Unlike the icons made from store entries, this node is not fitted to the layer.
    EXPECT_FALSE(info->getIsFitted());
    EXPECT_EQ(info->getTarget(), &tap);
    EXPECT_EQ(cUtil::AddSkillItemInfo(layer, 5002, nullptr, nullptr), nullptr) << "not owned";
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(InfoNodeTest, AccessoryWithoutIconRowShowsItsInfoNode) {
    loadStore({{30, 8, 701, 0, 0, 1, 0}});
    gfx::Node* layer = target();
    // 30 is below 10000, so it is taken as a store entry and not as an item, and that entry leads
    // to accessory 701.
    gfx::Node* icon = cUtil::AddIconImage(layer, -1, 30, -1, -1, -1, false);
    auto* info = dynamic_cast<cLuckyItemInfoScene*>(icon);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSkillId(), 701);
    // Tag 103 and z order -1 are the same as for the sprite icons of AddIconImage, so a caller can
    // find or replace the picture without knowing which class it got.
    EXPECT_EQ(layer->getChildByTag(103), info);
    EXPECT_EQ(info->getLocalZOrder(), -1);
    EXPECT_TRUE(info->getIsFitted());
}

TEST_F(InfoNodeTest, CardStripStepsByCardWidthPlusGap) {
    loadItems({Item(10101, 2, 1), Item(10102, 2, 2), Item(10103, 2, 3)});
    CCQ7ScrollLayer* scroll = CCQ7ScrollLayer::createScrollLayer(CCQ7ScrollLayer::kScrollHorizontal,
                                                                 gfx::Rect(0, 0, 300, 100), nullptr, 0);
    ASSERT_NE(scroll, nullptr);
    lobby()->addChild(scroll);
    cUtil::RemoveCardInfo(scroll, 1);  // an empty strip: nothing happens
    // Touches are turned off first, so that the check after step() can show that adding cards
    // turns them on again, and only after the delay.
    scroll->setTouchEnable(false);
    const std::vector<int64_t> uids = {1, 2, 3};
    std::vector<cCardInfoScene*> nodes;
    for (size_t i = 0; i < uids.size(); ++i) {
        cCardTarnelItem* card = ownCard(uids[i], 10101 + static_cast<int>(i), 3);
        // Scale 2 applies to the gap as well as to the card, which is why the step is 20 and not
        // 10.
        cCardInfoScene* node = cUtil::AddCardInfo(scroll, card, 2.0f, nullptr, nullptr);
        ASSERT_NE(node, nullptr);
        nodes.push_back(node);
    }
    // The placeholder card rect is empty: each step is (0 + 10) x 2.
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), 20.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(nodes[i]->getScaleX(), 2.0f);
        const int64_t uid = nodes[i]->getHaveItem().OwnedItemUID;  // packed: compared by value
        EXPECT_EQ(uid, uids[i]);
        EXPECT_EQ(nodes[i]->getCardLevel(), 3);
    }
    // Three cards of 20 each. The gap after the last card is part of the width.
    EXPECT_FLOAT_EQ(scroll->getContainer()->getContentSize().width, 60.0f);
    EXPECT_FALSE(scroll->getTouchEnable());
    step(0.25f);
    EXPECT_TRUE(scroll->getTouchEnable()) << "touches again after 0.2 s";

    cUtil::RemoveCardInfo(scroll, 99);
    EXPECT_EQ(scroll->getContainer()->getChildrenCount(), 3u) << "no match: unchanged";
    EXPECT_FLOAT_EQ(scroll->getContainer()->getContentSize().width, 60.0f);
    // Removal drops the strip's reference to the node. The extra one keeps it alive so that its
    // parent can be read, and is given back right after.
    nodes[0]->retain();
    cUtil::RemoveCardInfo(scroll, 1);
    EXPECT_EQ(nodes[0]->getParent(), nullptr);
    nodes[0]->release();
    // The cards behind the removed one move up by one step: 20 becomes 0 and 40 becomes 20. The
    // container shrinks by the same 20, from 60 to 40.
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), 20.0f);
    EXPECT_FLOAT_EQ(scroll->getContainer()->getContentSize().width, 40.0f);
    EXPECT_EQ(cUtil::AddCardInfo(scroll, nullptr, 1.0f, nullptr, nullptr), nullptr);
}

TEST_F(InfoNodeTest, CardImagesOfAnItem) {
    loadItems({Item(10101, 2, 1)});
    gfx::Node* layer = target();
    // A child that is already there, to show that rendering replaces the content of the layer and
    // does not add to it.
    layer->addChild(gfx::Node::create());
    cCardInfoScene* card = cUtil::renderCardWithLayerScale(layer, 0, 10101);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "the old children are removed";
    EXPECT_EQ(layer->getChildByTag(1), card);
    EXPECT_FALSE(card->getIsFitted());
    EXPECT_EQ(card->getItemInfoUid(), 10101);
    // The layer is emptied even when the item is unknown, so a failed call also loses the card
    // that was shown before.
    EXPECT_EQ(cUtil::renderCardWithLayerScale(layer, 0, 10199), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    cCardInfoScene* image = createItemCardImage(10101, 0, 7, layer);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getCardLevel(), 7);
    EXPECT_TRUE(image->getIsVisibleLevel());
    EXPECT_TRUE(image->getIsFitted());
    EXPECT_EQ(image->getContentSize(), gfx::Size(100, 100));
    // In contrast to renderCardWithLayerScale, a failure here leaves the layer as it was: the
    // image made above is still its one child.
    EXPECT_EQ(createItemCardImage(10199, 0, 7, layer), nullptr) << "not in the item table";
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(InfoNodeTest, GainTextsByTheGainKind) {
    loadTexts({{"mg11060", "Arena ##GRADENAME##"}, {"grade_gold", "Gold"}, {"gain_shop", "From the shop"},
               {"gain_acc", "From chests"}});
    // The rows are zeroed because std::string::copy writes no terminator. Copying at most size - 1
    // characters keeps the last zero in place.
    _ALLRANK_REWARD_INFO grades[3] = {};
    const char* names[3] = {"grade_bronze", "grade_silver", "grade_gold"};
    for (int i = 0; i < 3; ++i) {
        grades[i].nIndex = i;
        std::string(names[i]).copy(grades[i].szGradeName, sizeof(grades[i].szGradeName) - 1);
    }
    ASSERT_TRUE(writeRecords("Data/AllRankRewardPro.dat", std::vector<_ALLRANK_REWARD_INFO>(grades, grades + 3)));
    ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardPro.dat", true));
    struct Case {
        int kind;
        const char* key;
        int rankedGrade;
        bool result;
        const char* text;
        bool visible;
    } cases[] = {
        {1, "", 3, true, "Arena Gold", true},
        {1, "", 9, true, "old", true},  // no such grade row: unchanged
        {2, "gain_shop", 0, true, "From the shop", true},
        {0, "gain_shop", 0, false, "old", false},
        {3, "gain_shop", 0, false, "old", false},
    };
    CCQ7Font* font = CCQ7Font::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), 20, 0);
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        _CharacterData row{};
        row.characterType = 4;
        row.HowToGetType = c.kind;
        std::string(c.key).copy(row.GainInformation, sizeof(row.GainInformation) - 1);
        row.availableObtainedArenaLv = c.rankedGrade;
        tables->m_mapCharacterData[4] = row;
        // Text and visibility are reset for each case. "old" reveals a call that left the text
        // alone, and a font hidden by one case does not affect the next.
        font->setText("old");
        font->setVisible(true);
        EXPECT_EQ(cUtil::setCardGainInformationInCube(font, 4), c.result) << c.kind;
        EXPECT_EQ(std::string(font->getText().c_str()), c.text) << c.kind << " " << c.rankedGrade;
        EXPECT_EQ(font->isVisible(), c.visible) << c.kind;
    }

    // Accessories take their gain text from the client row, found by accessory id. Kind 2 again
    // means that the row's own key is looked up.
    stLUCKY_ITEM_CLIENT_INFO acc{};
    acc.itemUID = 601;
    acc.HowtoGetType = 2;
    std::string("gain_acc").copy(acc.text262, sizeof(acc.text262) - 1);
    tables->m_mapLuckyItemClientInfo[601] = acc;
    EXPECT_TRUE(cUtil::setAccGainInformationInCube(font, 601));
    EXPECT_EQ(std::string(font->getText().c_str()), "From chests");
    // The result depends on the row and not on the font, so a caller can pass null just to ask
    // whether there is a gain text.
    EXPECT_TRUE(cUtil::setAccGainInformationInCube(nullptr, 601));
    EXPECT_FALSE(cUtil::setAccGainInformationInCube(font, 602)) << "no client row";
    EXPECT_FALSE(font->isVisible());
}

TEST_F(InfoNodeTest, SpecialAbilityIconsOfACardsAbilityRecord) {
    // The "_d" scene of the accessory has another size than the open one, so the scale also shows
    // which of the two was fitted.
    ASSERT_TRUE(writeScenes("spr/My_Item_acc_SkillIcon.q7spr", {{"acc_icon", {20, 20}}, {"acc_icon_d", {50, 25}}}));
    ASSERT_TRUE(writeScenes("spr/image.q7spr", {{"icon_gold", {10, 10}}, {"icon_gold_d", {10, 10}}}));
    stLUCKY_ITEM_CLIENT_INFO acc{};
    acc.itemUID = 601;
    std::string("acc_icon").copy(acc.cIconSceneName, sizeof(acc.cIconSceneName) - 1);
    tables->m_mapLuckyItemClientInfo[601] = acc;
    struct Case {
        int type;
        int value;
        bool open;
        const char* scene;  // "" for none
        float scale;
    } cases[] = {{14, 601, false, "acc_icon_d", 2.0f}, {13, 601, true, "acc_icon", 5.0f},
                 {8, 0, true, "icon_gold", 10.0f},     {8, 0, false, "icon_gold_d", 10.0f},
                 {0, 0, true, "", 0.0f}};
    for (const Case& c : cases) {
        gfx::Node* layer = target();
        layer->addChild(gfx::Node::create());
        _stCharSpecialAbility ability;
        ability.abilityType = c.type;
        ability.abilityValue = c.value;
        ability.isOpen = c.open;
        cUtil::setSpecialAbilityIcon(layer, ability);
        // An empty scene name marks the case that expects no icon, so the checks on the sprite are
        // skipped.
        if (!*c.scene) {
            EXPECT_EQ(layer->getChildrenCount(), 0u) << "the old children go; kinds below 1 add nothing";
            continue;
        }
        ASSERT_EQ(layer->getChildrenCount(), 1u) << c.type;
        auto* icon = dynamic_cast<CCQ7Sprite*>(layer->getChildren().front());
        ASSERT_NE(icon, nullptr) << c.type;
        EXPECT_EQ(icon->getMultiSceneName(), c.scene);
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scale) << c.type;
    }
}

}  // namespace
