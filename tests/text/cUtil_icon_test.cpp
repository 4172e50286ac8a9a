// @file Tests of the item id rule, the item icon with its fallback files, the icon texts and the card grades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "data/cSkillManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Checks how cUtil turns an id, a store entry or a currency into a name, a count, a type text or a
// picture. Named(), loadStore() and addAccessoryName() fill the item, store and accessory tables,
// and addIcon() and loadTexts() add icon rows and texts. Most calls pass -1 for the sources they
// do not use. The text functions get a null font, so only the returned string is checked.
class IconTest : public utiltest::UtilTablesFixture {
protected:
    /// An item row with a name key and a picture.
    static _ITEM_INFO Named(int id, int type, const std::string& key, const std::string& file = "",
                            const std::string& scene = "", int category = 0, int64_t value = 0) {
        _ITEM_INFO row = Item(id, type, 0, value);
        // Each string is cut to leave the last byte of its field untouched, since copy() itself
        // writes no terminator.
        key.copy(row.nameKey, sizeof(row.nameKey) - 1);
        file.copy(row.imageFileName, sizeof(row.imageFileName) - 1);
        scene.copy(row.imageSceneName, sizeof(row.imageSceneName) - 1);
        row.category = category;
        return row;
    }
    /// Store entries (index, probability index, accessory, buff time, count).
    void loadStore(const std::vector<SKILL_STORE_INFO>& rows) {
        ASSERT_TRUE(writeRecords("Data/SkillStore.dat", rows));
        ASSERT_GT(tables->getSkillItem()->LoadSkillStoreList("Data/SkillStore.dat"), 0);
    }
    void addAccessoryName(int accessoryId, const std::string& key) {
        stLUCKY_ITEM_CLIENT_INFO row{};
        row.itemUID = accessoryId;
        key.copy(row.name, sizeof(row.name) - 1);
        // The map key has to be the accessory id held by the store entry, as that is how a name is
        // found: entry, accessory, client row, text.
        tables->m_mapLuckyItemClientInfo[accessoryId] = row;
    }
};

TEST_F(IconTest, TheIdRuleSplitsAtTenThousand) {
    loadTexts({{"it9999", "item 9999"}, {"it10000", "item 10000"}, {"acc501", "accessory 501"},
               {"acc502", "accessory 502"}, {"box3", "box three"}});
    addIcon(1, 3, "box", "box3");
    // Item 9999 exists on purpose. If the limit were off by one, the name would be "item 9999"
    // instead of the accessory's.
    loadItems({Named(9999, 1, "it9999"), Named(10000, 1, "it10000")});
    loadStore({{9999, 3, 501, 0, 0, 7, 0}, {1, 3, 502, 0, 0, 1, 0}});
    addAccessoryName(501, "acc501");
    const struct {
        int id;
        const char* name;
    } rows[] = {{9999, "accessory 501"}, {10000, "item 10000"}, {1, "box three"}, {0, ""}, {-5, ""}};
    for (const auto& row : rows) EXPECT_EQ(cUtil::SetIconName(nullptr, row.id, -1, -1, -1), row.name) << row.id;
    EXPECT_EQ(cUtil::SetIconName(nullptr, 10000, 9999, -1, -1), "item 10000") << "an item id keeps its second argument";
    int id = 9999, store = 44;
    // Both arguments are changed in place: the id moves to the store argument, replacing the 44,
    // and becomes -1 so that it is not also read as an item.
    cUtil::applyItemIdRule(id, store);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(store, 9999);
    id = 10000;
    cUtil::applyItemIdRule(id, store);
    EXPECT_EQ(id, 10000);
}

TEST_F(IconTest, CountsAndNamesOfItemsAccessoriesAndCurrencies) {
    loadTexts({{"amount", "##AMOUNT## coins (##COMMA_AMOUNT##)"}, {"coinName", "Coins"}, {"typeKey", "Dice"},
               {"mgi1827", "x##NUM##"}});
    loadItems({Named(10001, 46, "", "", "", 0, 5000), Named(10002, 7, "", "", "", 0, 2500)});
    loadStore({{20, -1, 601, 0, 0, 1500, 0}});
    // As used here, the first argument picks the kind of icon row: 2 is keyed by currency, 0 by
    // item type and 1 by the probability index of a store entry.
    addIcon(2, CURRENCY_COIN, "Coin_%d", "coinName", "amount");
    addIcon(0, 7, "", "typeKey");
    const struct {
        int id;
        int currency;
        int64_t amount;
        const char* duration;
    } rows[] = {{10001, -1, -1, "1"}, {10002, -1, -1, "2,500"}, {20, -1, -1, "1,500"}, {0, CURRENCY_COIN, 12345, "12,345"},
                {0, -1, 12345, ""}};
    for (const auto& row : rows)
        EXPECT_EQ(cUtil::SetIconDuration(nullptr, row.id, -1, row.currency, row.amount), row.duration) << row.id;
    EXPECT_EQ(cUtil::SetIconName(nullptr, 0, -1, CURRENCY_COIN, 12345), "12345 coins (12,345)");
    EXPECT_EQ(cUtil::SetIconType(nullptr, 0, -1, CURRENCY_COIN, 1), "Coins");
    EXPECT_EQ(cUtil::SetIconType(nullptr, 10002, -1, -1, -1), "Dice");
    EXPECT_EQ(cUtil::SetIconType(nullptr, -1, 20, -1, -1), "") << "a negative probability index has no type text";
    // The multiplier is applied before the separators are set: 2500 x 3 = 7500 is shown as
    // "7,500".
    EXPECT_EQ(cUtil::SetVauleNum(nullptr, 10002, -1, -1, 0, 3), "x7,500");
    EXPECT_EQ(cUtil::SetVauleNum(nullptr, -1, -1, CURRENCY_COIN, 40, 3), "x120");

    EXPECT_EQ(createItemCount(CURRENCY_GOLD, 12000, -1, -1, nullptr), "12,000");
    EXPECT_EQ(createItemCount(-1, 0, 3400, -1, nullptr), "3,400");
    // An item counts as one piece here, although SetIconDuration shows 2,500 for the same item.
    EXPECT_EQ(createItemCount(-1, -1, -1, 10002, nullptr), "1");
    EXPECT_EQ(createItemName(-1, -1, 900, 0, nullptr), "900") << "item id 0 is not named";
}

TEST_F(IconTest, ItemIconsFallBackToTheStoreFiles) {
    ASSERT_TRUE(writeScenes("spr/Store_Goods.q7spr", {{"goods", {50, 25}}, {"gem_gift", {200, 200}}}, true));
    ASSERT_TRUE(writeScenes("spr/Store_Dice.q7spr", {{"dice", {20, 20}}}));
    ASSERT_TRUE(writeScenes("spr/Own.q7spr", {{"own", {10, 10}}}));
    ASSERT_TRUE(writeScenes("spr/Remap.q7spr", {{"gem", {10, 40}}}));
    loadItems({Named(10001, 1, "", "Own.q7spr", "own"), Named(10002, 1, "", "Missing.q7spr", "goods"),
               Named(10003, 3, "", "Missing.q7spr", "dice", 4), Named(10004, 1, "", "-1", "goods"),
               Named(10005, 1, "", "Missing.q7spr", "none"), Named(10006, 1, "", "Store_Goods.q7spr", "gem")});
    _stFILECHANGE remap{};
    std::string("spr/Remap.q7spr").copy(remap.cImageSpriteFileName, 63);
    std::string("gem").copy(remap.cImageSpriteMutilSceneName, 29);
    // The entry matches on the scene name: item 10006 names Store_Goods.q7spr, but its scene "gem"
    // is then taken from Remap.q7spr.
    tables->m_listFileChange.push_back(remap);

    const struct {
        int id;
        const char* file;
        const char* scene;
        float scale;
    } rows[] = {
        {10001, "spr/Own.q7spr", "own", 10.0f},
        {10002, "spr/Store_Goods.q7spr", "goods", 2.0f},
        {10003, "spr/Store_Dice.q7spr", "dice", 5.0f},
        {10006, "spr/Remap.q7spr", "gem", 2.5f},
    };
    for (const auto& row : rows) {
        gfx::Node* layer = target();
        auto* icon = dynamic_cast<CCQ7Sprite*>(cUtil::AddIconImage(layer, -1, row.id, -1, -1, -1, false));
        ASSERT_NE(icon, nullptr) << row.id;
        EXPECT_EQ(icon->getFileName(), row.file) << row.id;
        EXPECT_EQ(icon->getMultiSceneName(), row.scene);
        EXPECT_EQ(layer->getChildByTag(103), icon);
        EXPECT_EQ(icon->getLocalZOrder(), -1);
        EXPECT_EQ(icon->getPosition(), gfx::Vec2(50, 50));
        // The scale is the smaller ratio to the 100 x 100 layer: "gem" is 10 x 40, so min(10, 2.5)
        // = 2.5. For "goods" the full 50 x 25 counts, giving 2.
        EXPECT_FLOAT_EQ(icon->getScaleX(), row.scale) << row.id;
        EXPECT_TRUE(icon->aniGetPlayLoop());
    }
    for (int id : {10004, 10005}) {
        gfx::Node* layer = target();
        EXPECT_EQ(cUtil::AddIconImage(layer, -1, id, -1, -1, -1, false), nullptr) << id;
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }

    // A gift fits its "_gift" scene over the "<bound>" rectangle (half its bounds: 100 x 100).
    addIcon(2, 9, "gem");
    gfx::Node* layer = target();
    // Item id 0 leaves currency 9 to choose the picture, and the last argument asks for the gift
    // form. Half of 200 x 200 fits the layer exactly, hence scale 1.
    auto* gift = dynamic_cast<CCQ7Sprite*>(cUtil::AddIconImage(layer, -1, 0, -1, 9, 1, true));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getMultiSceneName(), "gem_gift");
    EXPECT_FLOAT_EQ(gift->getScaleX(), 1.0f);
    EXPECT_EQ(gift->getPosition(), gfx::Vec2(50, 50));
}

TEST_F(IconTest, CardGradesAboveFiveHaveNoTextNorImage) {
    loadTexts({{"mg2268", "C"}, {"mg2273", "S+"}});
    // Grades 0 to 5 map to the keys mg2268 to mg2273 in order, so the two loaded texts cover both
    // ends of the range.
    EXPECT_EQ(cUtil::GetCardGradeString(0), "C");
    EXPECT_EQ(cUtil::GetCardGradeString(5), "S+");
    EXPECT_EQ(cUtil::GetCardGradeString(6), "");
    EXPECT_EQ(cUtil::GetCardGradeString(-1), "");
    gfx::Node* layer = target();
    // The result is false and nothing is added, so a caller can tell that the layer is still
    // empty.
    EXPECT_FALSE(cUtil::addRandomCardImage(layer, 6, 1, true, 5));
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
