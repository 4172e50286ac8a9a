// @file Golden bytes of the item, card, dice, skill, cube, shop and store purchase builders; their refusals, side
// effects and the purchase notice box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "shop/cIAPNoticeBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

using buildertest::Bodies;
using buildertest::Body;
using buildertest::BuilderRow;

class ItemBuildersTest : public buildertest::BuilderFixture {
protected:
    void TearDown() override {
        cSingleton<cGNBManager>::purgeSharedClass();
        BuilderFixture::TearDown();
    }
    bool indicatorShown() { return lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator) != nullptr; }
    cIAPNoticeBox* noticeBox() {
        return dynamic_cast<cIAPNoticeBox*>(lobby()->getSystemPopupLayer()->getChildByTag(cNet::kTagIAPNotice));
    }
    /// The body of 10013 / 10014.
    static Body verifyBody(const std::string& order, const std::string& product, const std::string& data,
                           const std::string& signature, int64_t transaction) {
        return Body().text(order, 65).text(product, 65).text(data, 8193).text(signature, 1025).i64(transaction);
    }
};

TEST_F(ItemBuildersTest, EveryBuilderWritesItsBodyExactly) {
    std::vector<long long> skills{11, -1};
    std::vector<long long> dice{0x0102030405060708LL};
    std::vector<long long> none;
    const std::vector<BuilderRow> rows = {
        // buying with game currencies
        {"BUY_TARNEL_ITEM", 9011, [](cNet* n) { return n->SendCS_BUY_TARNEL_ITEM(7, 10203, 1, false, true, true); },
         Body().i32(7).i32(10203).i32(1).u8(0).u8(1).u8(1)},
        {"BUY_TARNEL_ITEM sale only", 9011,
         [](cNet* n) { return n->SendCS_BUY_TARNEL_ITEM(7, 5, 3, true, false, false); },
         Body().i32(7).i32(5).i32(3).u8(1).u8(0).u8(0)},
        {"BUY_TARNEL_ITEM_GOLD_CARD", 9012, [](cNet* n) { return n->SendCS_BUY_TARNEL_ITEM_GOLD_CARD(7, 70019, 1); },
         Body().i32(7).i32(70019).i32(1).u8(0).u8(0).u8(0)},
        {"BUY_TARNEL_ITEM_FRIEND_TICKET", 9013,
         [](cNet* n) { return n->SendCS_BUY_TARNEL_ITEM_FRIEND_TICKET(7, 80001, 2); },
         Body().i32(7).i32(80001).i32(2).u8(0).u8(0).u8(0)},
        {"TARNEL_ITEM_DICE_INVENTORY", 10039, [](cNet* n) { return n->SendCS_TARNEL_ITEM_DICE_INVENTORY(38001); },
         Body().i32(38001)},
        {"TARNEL_ITEM_CARD_INVENTORY", 10040, [](cNet* n) { return n->SendCS_TARNEL_ITEM_CARD_INVENTORY(29001); },
         Body().i32(29001)},
        {"BUY_MILEAGE_CHARACTER", 15071, [](cNet* n) { return n->SendCS_BUY_MILEAGE_CHARACTER(3, -4); },
         Body().i32(3).i32(-4)},
        {"FREE_CHARGE_MONEY", 11007, [](cNet* n) { return n->SendCS_FREE_CHARGE_MONEY(true); }, Body().u8(1)},
        {"BUY_RANK_SCORE_SHIELD 64 characters", 11001,
         [](cNet* n) { return n->SendCS_BUY_RANK_SCORE_SHIELD(std::string(64, 's').c_str()); },
         Body().text(std::string(64, 's'), 65)},
        {"BUY_RANK_SCORE_SHIELD absent", 11001, [](cNet* n) { return n->SendCS_BUY_RANK_SCORE_SHIELD(nullptr); },
         Body().zeros(65)},
        // equipping, upgrading and reselling
        {"EQUIP_TARNEL_ITEM", 9015, [](cNet* n) { return n->SendCS_EQUIP_TARNEL_ITEM(7, 3, 1LL << 40); },
         Body().i32(7).i32(3).i64(1LL << 40)},
        {"EQUIP_SKILL_SLOT unequip", 9018, [](cNet* n) { return n->SendCS_EQUIP_SKILL_SLOT(2, -1); },
         Body().i32(2).i64(-1)},
        {"EQUIP_SKILL_ALL_SLOT", 15078, [&](cNet* n) { return n->SendCS_EQUIP_SKILL_ALL_SLOT(&skills); },
         Body().u16(2).i64(11).i64(-1)},
        {"TARNEL_ITEM_CARD_ENCHANT", 10001, [](cNet* n) { return n->SendCS_TARNEL_ITEM_CARD_ENCHANT(20001, 4); },
         Body().i32(20001).i32(4)},
        {"TARNEL_ITEM_DICE_ENCHANT", 10002, [](cNet* n) { return n->SendCS_TARNEL_ITEM_DICE_ENCHANT(7, 99, 5); },
         Body().i32(7).i64(99).i32(5)},
        {"SKILL_ITEM_ENHANCE", 9019, [](cNet* n) { return n->SendCS_SKILL_ITEM_ENHANCE(123456789012LL, 6); },
         Body().i64(123456789012LL).i32(6)},
        {"RESET_LV", 15089, [](cNet* n) { return n->SendCS_RESET_LV(20002); }, Body().i32(20002)},
        {"RESELLING sign extension", 14001, [](cNet* n) { return n->SendCS_RESELLING(55, 2, -1); },
         Body().i64(55).i32(2).i64(-1)},
        {"ASK_RESELL_DICE", 15023, [&](cNet* n) { return n->SendCS_ASK_RESELL_DICE(dice); },
         Body().u16(1).i64(0x0102030405060708LL)},
        {"ASK_NEW_COLLECTION", 10049, [&](cNet* n) { return n->SendCS_ASK_NEW_COLLECTION(31, dice); },
         Body().i32(31).u16(1).i64(0x0102030405060708LL)},
        {"ASK_NEW_COLLECTION empty list", 10049, [&](cNet* n) { return n->SendCS_ASK_NEW_COLLECTION(32, none); },
         Body().i32(32).u16(0)},
        {"CHAGE_ITEMMODIFYINFO", 13027, [](cNet* n) { return n->SendCS_CHAGE_ITEMMODIFYINFO(); }, Body()},
        // cubes, boxes, packs and the rotation shop
        {"ASK_CUBE_ASSEMBLY_BEGIN", 10028, [](cNet* n) { return n->SendCS_ASK_CUBE_ASSEMBLY_BEGIN(77, 2, true); },
         Body().i64(77).i32(2).u8(1)},
        {"ASK_CUBE_ASSEMBLY_END", 10029, [](cNet* n) { return n->SendCS_ASK_CUBE_ASSEMBLY_END(77, false); },
         Body().i64(77).u8(0)},
        {"REWARD_FREE_CUBE_REFILL", 15080, [](cNet* n) { return n->SendCS_REWARD_FREE_CUBE_REFILL(); }, Body()},
        {"REWARD_FREE_CUBE_OPEN", 15081, [](cNet* n) { return n->SendCS_REWARD_FREE_CUBE_OPEN(); }, Body()},
        {"USE_FREERANDOMBOX", 10021, [](cNet* n) { return n->SendCS_USE_FREERANDOMBOX(3, true); },
         Body().i32(3).u8(1)},
        {"LUCKY_ITEM_PACK", 15134, [](cNet* n) { return n->SendCS_LUCKY_ITEM_PACK(); }, Body()},
        {"LUCKY_ITEM_PACK_RESET", 15135, [](cNet* n) { return n->SendCS_LUCKY_ITEM_PACK_RESET(1, 2, 3); },
         Body().i32(1).i32(2).i32(3)},
        {"LUCKY_ITEM_PACK_OPEN", 15136, [](cNet* n) { return n->SendCS_LUCKY_ITEM_PACK_OPEN(4); }, Body().i32(4)},
        {"BANNER_STORE_LIST_REFRESH", 15067, [](cNet* n) { return n->SendCS_BANNER_STORE_LIST_REFRESH(); }, Body()},
        {"BANNER_STORE_BUY_ITEM", 15068,
         [](cNet* n) { return n->SendCS_BANNER_STORE_BUY_ITEM(1LL << 33, 2, 3, 4, -5); },
         Body().i64(1LL << 33).i32(2).i32(3).i32(4).i64(-5)},
        {"GROWTH_ITEM_REWARD", 15054, [](cNet* n) { return n->SendCS_GROWTH_ITEM_REWARD(1, 2, 3, 4); },
         Body().i32(1).i32(2).i32(3).i32(4)},
        // store purchases
        {"IAP_START for oneself", 10012, [](cNet* n) { return n->SendCS_IAP_START("gem_10", false, 42, 3, 5, 6); },
         Body().u16(0).text("gem_10", 65).u8(0).i64(42).i32(3).i32(5).i32(6)},
        {"IAP_START a gift", 10012, [](cNet* n) { return n->SendCS_IAP_START("gem_1", true, 900, 8, 0, 0); },
         Body().u16(0).text("gem_1", 65).u8(1).i64(900).i32(8).i32(0).i32(0)},
        {"IAP_VERIFY full-length texts", 10013,
         [](cNet* n) {
             return n->SendCS_IAP_VERIFY("GPA.1", "gem_10", -2, std::string(8192, 'd').c_str(),
                                         std::string(1024, 's').c_str());
         },
         verifyBody("GPA.1", "gem_10", std::string(8192, 'd'), std::string(1024, 's'), -2)},
        {"IAP_VERIFY_REMAIN absent texts", 10014,
         [](cNet* n) { return n->SendCS_IAP_VERIFY_REMAIN("o1", "p1", 11, nullptr, nullptr); },
         verifyBody("o1", "p1", "", "", 11)},
        {"IAP_SUCCESS", 11010, [](cNet* n) { return n->SendCS_IAP_SUCCESS(5566); }, Body().i64(5566)},
        {"IAP_FAIL", 11000, [](cNet* n) { return n->SendCS_IAP_FAIL(-1); }, Body().i64(-1)},
        {"ASK_LAST_FAILED_IAP_ORDERID", 15027,
         [](cNet* n) { return n->SendCS_ASK_LAST_FAILED_IAP_ORDERID(65535, "GPA.9"); },
         Body().u16(65535).text("GPA.9", 65)},
        {"REFRESH_BILLING_REWARD", 15037, [](cNet* n) { return n->SendCS_REFRESH_BILLING_REWARD(); }, Body()},
        {"SarnCoinBalance", 15002, [](cNet* n) { return n->SendCS_SarnCoinBalance(); }, Body()},
        {"SarnIAPSuccess", 15018, [](cNet* n) { return n->SendCS_SarnIAPSuccess("ok"); }, Body().text("ok", 65)},
    };
    expectRows(rows);
}

TEST_F(ItemBuildersTest, EmptyInputsAndOverLongTextsAreRefusedAndReported) {
    std::vector<long long> none;
    const std::string longId(65, 'x');
    const std::string longData(8193, 'd');
    const std::string longSignature(1025, 's');
    expectRefused([&](cNet* n) { return n->SendCS_EQUIP_SKILL_ALL_SLOT(&none); }, "equip all, empty list");
    expectRefused([](cNet* n) { return n->SendCS_EQUIP_SKILL_ALL_SLOT(nullptr); }, "equip all, no list");
    expectRefused([&](cNet* n) { return n->SendCS_ASK_RESELL_DICE(none); }, "resell, empty list");
    expectRefused([&](cNet* n) { return n->SendCS_BUY_RANK_SCORE_SHIELD(longId.c_str()); }, "shield text");
    expectRefused([&](cNet* n) { return n->SendCS_ASK_LAST_FAILED_IAP_ORDERID(1, longId.c_str()); }, "order id");
    expectRefused([&](cNet* n) { return n->SendCS_SarnIAPSuccess(longId.c_str()); }, "sarn text");
    const std::string reason = expectRefused(
        [&](cNet* n) { return n->SendCS_IAP_VERIFY("o", "p", 1, longData.c_str(), "s"); }, "purchase data");
    EXPECT_NE(reason.find("purchase data"), std::string::npos) << reason;
    expectRefused([&](cNet* n) { return n->SendCS_IAP_VERIFY_REMAIN("o", "p", 1, "d", longSignature.c_str()); },
                  "signature");
    expectRefused([&](cNet* n) { return n->SendCS_IAP_VERIFY(longId.c_str(), "p", 1, "d", "s"); }, "order id");
    expectRefused([&](cNet* n) { return n->SendCS_IAP_START(longId.c_str(), false, 42, 3, 0, 0); }, "product id");
    EXPECT_EQ(noticeBox(), nullptr) << "a refused purchase start opens no notice box";
}

TEST_F(ItemBuildersTest, SideEffectsOfTheBuilders) {
    global->setSkipEffectbyMail(true);
    global->setCurVerifyKey(987654321012LL);  // the order id of an earlier store purchase
    EXPECT_TRUE(net->SendCS_BUY_TARNEL_ITEM(7, 1, 1, false, false, false));
    EXPECT_FALSE(global->getSkipEffectbyMail()) << "a purchase clears the skip-effect-by-mail flag";
    EXPECT_EQ(global->getCurVerifyKey(), 0) << "a buy with game currency has no store order";

    std::vector<long long> none;
    const std::vector<std::pair<const char*, std::function<bool(cNet*)>>> busy = {
        {"BUY_RANK_SCORE_SHIELD", [](cNet* n) { return n->SendCS_BUY_RANK_SCORE_SHIELD("x"); }},
        {"ASK_NEW_COLLECTION", [&](cNet* n) { return n->SendCS_ASK_NEW_COLLECTION(1, none); }},
        {"CHAGE_ITEMMODIFYINFO", [](cNet* n) { return n->SendCS_CHAGE_ITEMMODIFYINFO(); }},
    };
    for (const auto& row : busy) {
        manager->BuildIndicator(false);
        EXPECT_TRUE(row.second(net)) << row.first;
        EXPECT_TRUE(indicatorShown()) << row.first;
    }
    manager->BuildIndicator(false);
    EXPECT_TRUE(net->SendCS_LUCKY_ITEM_PACK_OPEN(1));
    EXPECT_FALSE(indicatorShown()) << "the other requests of this family do not";

    EXPECT_FALSE(cSingleton<cGNBManager>::sharedClass()->getMailUpdate());
    EXPECT_TRUE(net->SendCS_ASK_CUBE_ASSEMBLY_END(1, true));
    EXPECT_TRUE(cSingleton<cGNBManager>::sharedClass()->getMailUpdate()) << "finishing a cube updates the mail mark";
}

TEST_F(ItemBuildersTest, PurchaseNoticeBoxIsOpenedOnceAndUpdated) {
    EXPECT_FALSE(net->IsIAPPopup());
    EXPECT_TRUE(net->SendCS_IAP_START("gem_10", false, 42, 3, 0, 0));
    cIAPNoticeBox* box = noticeBox();
    ASSERT_NE(box, nullptr) << "the purchase start opens the notice box";
    EXPECT_TRUE(net->IsIAPPopup());
    EXPECT_EQ(box->getKind(), 1);
    EXPECT_EQ(box->getCode(), -1);
    EXPECT_EQ(box->getLocalZOrder(), cNet::kZOrderIAPNotice);

    _ITEM_INFO item{};
    item.itemInfoUID = 10077;
    net->ShowIAPPopup(2, &item, -1);
    EXPECT_EQ(noticeBox(), box) << "the box shown takes the new values";
    EXPECT_EQ(box->getKind(), 2);
    EXPECT_EQ(box->getItemId(), 10077);
    net->ShowIAPPopup(3, nullptr, 17);
    EXPECT_EQ(box->getKind(), 3);
    EXPECT_EQ(box->getItemId(), 0);
    EXPECT_EQ(box->getCode(), 17);
    int boxes = 0;
    for (gfx::Node* child : lobby()->getSystemPopupLayer()->getChildren())
        boxes += child->getTag() == cNet::kTagIAPNotice ? 1 : 0;
    EXPECT_EQ(boxes, 1);
}

}  // namespace
