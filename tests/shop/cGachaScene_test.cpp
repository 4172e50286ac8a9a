// @file Tests of the shop scene's answers: the game-currency purchase result, the banner store, the lucky packs,
// the 0.2 s checks and the script queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "data/cCardTarnelItem.h"
#include "items/V49ChestOpenPopup.h"
#include "net/GlobalWireRecords.h"
#include "shop/ShopFixture.h"
#include "shop/cGachaView.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cShopLuckyGachaResetEffect.h"
#include "shop/cShopSpecialPricePopup.h"
#include "support/ProbeRecorder.h"
#include "tests/items/RevealFiles.h"

using nettest::Fields;

namespace {

// The request for a fresh banner list; the tests count how often it was sent.
constexpr int kBannerRefresh = 15067;

// Feeds the shop scene with hand-built message bodies through `receive` and then looks at the
// inventory, the global data and the popup layers. Since the bodies are built field by field, a
// test can also cut one short or give it a count that does not match its records.
class GachaSceneTest : public shoptest::ShopFixture {
protected:
    static stTARNEL_ITEM item(int64_t owned, int id) {
        stTARNEL_ITEM record{};
        record.OwnedItemUID = owned;
        record.ItemInfoUID = id;
        return record;
    }
    static stCARD_ITEM card(int64_t owned, int id, int64_t count) {
        stCARD_ITEM record{};
        record.OwnedItemUID = owned;
        record.nCard_ItemID = id;
        record.nCount = count;
        return record;
    }
    /// A 17002 body: one stored item of item 9, one card to reveal and one to store.
    static Fields buyResult(int itemId, int noNotice, uint8_t special, int64_t owned = 0) {
        // The order is the quiet flag, the bought item, the item count and its records, the
        // special-price byte, the two card counts, then the cards to reveal and the cards to
        // store. `owned` shifts the three owned ids together: with 10 they are 511, 611 and 612.
        return Fields().i32(noNotice).i32(itemId).i32(1).rec(item(501 + owned, 9)).u8(special).i32(1).i32(1)
            .rec(card(601 + owned, 3, 2)).rec(card(602 + owned, 4, 1));
    }
    static _USER_BANNER_INFO banner(int id, int64_t end) {
        _USER_BANNER_INFO record;
        record.bannerId = id;
        record.endTime = end;
        return record;
    }
    cInventory* inventory() { return global->getInventory(); }
    /// The reveal popup's layouts and card pack, so that reveals can be made.
    void installReveal() {
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
        ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
        ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadCardPackSprData("Data/CardPackSpr.dat"));
    }
    /// "kind,id,count,new" of every reward of the alive reveal, shown first.
    static std::vector<std::string> revealed() {
        std::vector<std::string> out;
        // Without an alive reveal the list is empty, so a comparison with expected rewards fails
        // cleanly instead of reading through a null pointer.
        V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
        if (!reveal) return out;
        auto add = [&out](const V49ChestOpenPopup::stChestObject& r) {
            out.push_back(std::to_string(r.kind) + "," + std::to_string(r.itemId) + "," + std::to_string(r.count) + "," +
                          (r.isNew ? "1" : "0"));
        };
        // Shown and pending rewards are joined, so the result does not depend on how far the
        // reveal has played.
        for (const auto& r : reveal->getShownRewards()) add(r);
        for (const auto& r : reveal->getPendingRewards()) add(r);
        return out;
    }
    /// Popups on the current popup layer.
    size_t popupCount() { return manager->getCurScenePopupLayer()->getChildrenCount(); }
};

}  // namespace

// --- 17002 ---

TEST_F(GachaSceneTest, PurchaseResultBranchesByItemType) {
    struct Row {
        const char* name;
        int itemType;
        int currency;
        int noNotice;
        bool reveals;           // a reveal popup is made
        int shopPopupType;      // the purchase popup shown, 0 none
        int noticeType;         // the notice box shown, 0 none
    };
    const Row rows[] = {
        {"cash row: inventory only", 5, CURRENCY_CASH, 0, false, 0, 0},
        {"card pack reveals", 1, CURRENCY_COIN, 0, true, 0, 0},
        {"dice bought", 3, CURRENCY_GOLD, 0, false, 15, 0},
        {"dice bought quietly", 3, CURRENCY_GOLD, 1, false, 0, 0},
        {"other item: bought notice", 5, CURRENCY_GOLD, 0, false, 0, 2},
        {"other item quietly", 5, CURRENCY_GOLD, 1, false, 0, 0},
    };
    // The card pack row needs these layouts to make its reveal popup, so they are installed before
    // the first message.
    installReveal();
    addItem(9, 7, CURRENCY_GOLD);
    int64_t owned = 0;
    for (const Row& row : rows) {
        // New owned ids for each row. With the same ids the inventory checks below would already
        // be satisfied by what an earlier row stored.
        owned += 10;
        // Popups and notices of the row before would otherwise be found again and counted for this
        // one; the pointer to the alive reveal is cleared for the same reason.
        manager->getCurScenePopupLayer()->removeAllChildren();
        manager->getCurSceneSystemPopupLayer()->removeAllChildren();
        V49ChestOpenPopup::isAlive = nullptr;
        // Registers item 700 again with this row's type and currency, so the message stays the
        // same and the item data alone selects the branch.
        addItem(700, row.itemType, row.currency);
        cCallTrace::clear();
        receive(17002, buyResult(700, row.noNotice, 0, owned));
        EXPECT_NE(inventory()->GetItem(501 + owned), nullptr) << row.name;
        EXPECT_NE(inventory()->GetCardItem(602 + owned), nullptr) << row.name << ": the card to store";
        EXPECT_EQ(V49ChestOpenPopup::isAlive != nullptr, row.reveals) << row.name;
        cShopPopUp* popup = shopPopup();
        EXPECT_EQ(popup ? popup->getPopupType() : 0, row.shopPopupType) << row.name;
        cIAPNoticeBox* box = noticeBox();
        EXPECT_EQ(box ? box->getKind() : 0, row.noticeType) << row.name;
        if (row.noticeType == 2) {
            EXPECT_EQ(global->getCurVerifyKey(), 0) << row.name;
        }
    }
}

TEST_F(GachaSceneTest, ACardPackRevealsItsCardsAndItems) {
    installReveal();
    addItem(700, 1, CURRENCY_COIN);
    // The card is already held with owned id 601, the same id that the message reveals. The record
    // is static because the lambda returns its address, which must stay valid after the lambda
    // ends.
    inventory()->AddCardItem([] {
        static stCARD_ITEM owned{};
        owned.OwnedItemUID = 601;
        owned.nCard_ItemID = 3;
        owned.nCount = 1;
        return &owned;
    }());
    inventory()->GetCardItem(601)->setIsNew(true);
    cCallTrace::clear();
    receive(17002, buyResult(700, 0, 0));
    ASSERT_NE(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(V49ChestOpenPopup::isAlive->getChestType(), 2);
    EXPECT_EQ(V49ChestOpenPopup::isAlive->getChestItemId(), 700);
    // Reads as kind 1, card 3, count 2, new, followed by kind 3, item 9, count 0, not new. The
    // count of 2 is the one in the message; the held card was added with 1.
    EXPECT_EQ(revealed(), (std::vector<std::string>{"1,3,2,1", "3,9,0,0"})) << "held, not checked, new";
    EXPECT_GE(V49ChestOpenPopup::isAlive->getStep(), 3) << "the insert phase ended";
    // The check is kept by card id, here 3, and not by the owned id 601. That is why the second
    // message below shows the same card as no longer new.
    EXPECT_TRUE(global->isCheckingUID(3));

    // Takes the first reveal away so that the next message makes its own and `revealed()` does not
    // read the old rewards.
    V49ChestOpenPopup::isAlive->removeFromParentAndCleanup(true);
    receive(17002, buyResult(700, 0, 0));
    EXPECT_EQ(revealed(), (std::vector<std::string>{"1,3,2,0", "3,9,0,0"})) << "already being checked";
}

TEST_F(GachaSceneTest, ASpecialPricePackOutsideTheShopOnlyStores) {
    addItem(700, 1, CURRENCY_COIN);
    // The view is built while the shop is not the current scene, so the special-price answer
    // arrives outside the shop although a view exists.
    shop->buildGachaView();
    const size_t before = popupCount();
    cCallTrace::clear();
    receive(17002, buyResult(700, 0, 1));
    EXPECT_NE(inventory()->GetCardItem(602), nullptr);
    EXPECT_EQ(popupCount(), before) << "no popup at all";
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    setFunctions({{39, true}});  // an unseen diamond ticket offer makes the promotion tab new
    showScene(SCENE_GACHA);
    gfx::Node* promotionMark = shop->getGachaView()->getControl("<_scene>new4");
    ASSERT_NE(promotionMark, nullptr);
    // Hidden by hand so that the later check can pass only if the delayed update shows it again.
    // The 1.1 s of frames give that update time to run.
    promotionMark->setVisible(false);
    step(1.1f);
    EXPECT_TRUE(promotionMark->isVisible()) << "the delayed new-mark update";
}

TEST_F(GachaSceneTest, PurchaseResultSpecialRows) {
    addItem(722, 22, CURRENCY_GOLD);
    // The probe's count keeps running, so the test compares with the value from before the
    // message.
    const int boxes = testprobe::messageBoxCount();
    // Both card counts and the item count are 0, so the reaction comes from the type of the bought
    // item and not from any contents.
    receive(17002, Fields().i32(0).i32(722).i32(0).u8(0).i32(0).i32(0));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "item type 22: the message box";

    addItem(726, 26, CURRENCY_GOLD);
    receive(17002, Fields().i32(0).i32(726).i32(0).u8(0).i32(0).i32(0));
    EXPECT_NE(manager->getCurScene()->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr) << "cube: indicator";

    addItem(705, 5, CURRENCY_GOLD);
    // The flag holds for one answer: handling the message clears it, and the bought notice stays
    // away.
    global->setSkipEffectbyMail(true);
    receive(17002, Fields().i32(0).i32(705).i32(0).u8(0).i32(0).i32(0));
    EXPECT_FALSE(global->getSkipEffectbyMail());
    EXPECT_EQ(noticeBox(), nullptr) << "a direct mail receive goes on instead";

    addItem(702, 2, CURRENCY_GOLD);
    // The bought item 705 is an ordinary one; it is the delivered item 702 that has type 2 and has
    // to be left out of the inventory.
    receive(17002, Fields().i32(1).i32(705).i32(1).rec(item(801, 702)).u8(0).i32(0).i32(0));
    EXPECT_EQ(inventory()->GetItem(801), nullptr) << "item type 2 is not stored";
}

TEST_F(GachaSceneTest, AShortOrOverCountedPurchaseResultChangesNothing) {
    addItem(705, 5, CURRENCY_GOLD);
    const Fields whole = buyResult(705, 0, 0);
    const nettest::Bytes& bytes = whole.bytes();
    // Cuts the body at every seventh byte, starting from an empty one, and never reaches the full
    // length. Neither the item nor the notice may appear, so a body that breaks off after the item
    // record must not store that item.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        receive(17002, Fields().bytes(bytes.data(), n));
        EXPECT_EQ(inventory()->GetItem(501), nullptr) << n;
        EXPECT_EQ(noticeBox(), nullptr) << n;
    }
    // One valid record follows a count of 0x7fffffff. Even that first record must not be stored,
    // so the count has to be held against the body's length before anything is taken.
    receive(17002, Fields().i32(0).i32(705).i32(0x7fffffff).rec(item(501, 9)));
    EXPECT_EQ(inventory()->GetItem(501), nullptr) << "a count beyond the body";
}

// --- banner store ---

TEST_F(GachaSceneTest, BannerListReplacesHeldRecordsOnlyWhenChangedOrFirst) {
    // The first field says whether the list has changed. It is 0 here and the list is still taken,
    // because no records are held yet; the same flag with banner 5 is then ignored.
    receive(25109, Fields().i32(0).u16(1).rec(banner(4, kNow + 100)));
    EXPECT_EQ(global->getUserBannerInfoMap().count(4), 1u) << "the first non-empty list is taken";
    receive(25109, Fields().i32(0).u16(1).rec(banner(5, kNow + 100)));
    EXPECT_EQ(global->getUserBannerInfoMap().count(5), 0u) << "unchanged: the held records stay";
    EXPECT_EQ(global->getUserBannerInfoMap().count(4), 1u);
    receive(25109, Fields().i32(1).u16(2).rec(banner(5, kNow + 100)).rec(banner(6, kNow + 100)));
    EXPECT_EQ(global->getUserBannerInfoMap().size(), 2u);
    EXPECT_EQ(global->getUserBannerInfoMap().count(4), 0u) << "changed: replaced";
    // The body announces three records and carries one. The changed flag is set, so without the
    // length check banner 7 would be taken.
    receive(25109, Fields().i32(1).u16(3).rec(banner(7, kNow)));
    EXPECT_EQ(global->getUserBannerInfoMap().count(7), 0u) << "a count beyond the body drops the message";
}

TEST_F(GachaSceneTest, BannerBuyStoresAndMovesTheStepOfAValidSlotOnly) {
    receive(25109, Fields().i32(1).u16(1).rec(banner(4, kNow + 100)));
    auto buy = [&](int slot, int64_t owned) {
        // The fields that matter here are banner 4, the slot and the new step 9. Of the two cards,
        // the second carries the `owned` id that the test looks for in the inventory.
        receive(25110, Fields().i64(0).i32(4).i32(0).i32(slot).i32(9).i32(0).i32(1).i32(1).rec(card(1, 1, 1))
                           .rec(card(owned, 3, 1)));
    };
    buy(1, 901);
    EXPECT_NE(global->getInventory()->GetCardItem(901), nullptr);
    EXPECT_EQ(global->getUserBannerInfoMap().at(4).stepCount[1], 9);
    // The counters checked are 0 to 3, so slot 4 is the first one past them. The cards must be
    // stored all the same.
    buy(4, 902);
    EXPECT_NE(global->getInventory()->GetCardItem(902), nullptr) << "slot 4: the cards are stored";
    const _USER_BANNER_INFO& held = global->getUserBannerInfoMap().at(4);
    // Index 1 is left out of the sum because it still holds the 9 from the first purchase.
    EXPECT_EQ(held.stepCount[0] + held.stepCount[2] + held.stepCount[3], 0) << "and no step changes";
    EXPECT_EQ(held.discountSlot, 0) << "nothing written past the step counters";
}

TEST_F(GachaSceneTest, OneBannerRefreshIsOutstandingUntilAnsweredReconnectedOrTimedOut) {
    receive(25109, Fields().i32(1).u16(2).rec(banner(4, kNow - 5)).rec(banner(5, kNow - 1)));
    shop->CheckAndSendRotationCard();
    shop->CheckAndSendRotationCard();
    EXPECT_EQ(sent(kBannerRefresh), 1) << "two expired records: one request";
    // The clock moves before each check, so the last of the 99 runs at 19.8 s. One more step
    // reaches 20.0 s, where the request is sent again.
    for (int i = 0; i < 99; ++i) {  // 19.8 s of 0.2 s checks
        gfx::Clock::advanceMilliseconds(200);
        shop->CheckAndSendRotationCard();
    }
    EXPECT_EQ(sent(kBannerRefresh), 1) << "no second request while waiting";
    gfx::Clock::advanceMilliseconds(200);
    shop->CheckAndSendRotationCard();
    EXPECT_EQ(sent(kBannerRefresh), 2) << "a lost answer stops waiting after 20 s";

    // The clock has not moved since the second request, so the third one can come only from the
    // reconnect ending the wait.
    manager->SetHideReconnectIndicator(0.0f, true);
    shop->CheckAndSendRotationCard();
    EXPECT_EQ(sent(kBannerRefresh), 3) << "a reconnect ends the wait";

    // The clock is about 20 s past the start and this banner ends at 60 s, so the answer leaves
    // nothing expired.
    receive(25109, Fields().i32(1).u16(1).rec(banner(4, kNow + 60)));
    shop->CheckAndSendRotationCard();
    EXPECT_EQ(sent(kBannerRefresh), 3) << "answered, nothing expired";

    manager->setCurSceneID(SCENE_LOGIN);
    // At about 140 s the banner that ends at 60 s has expired, so the login scene alone holds the
    // request back.
    gfx::Clock::advanceSeconds(120);
    shop->CheckAndSendRotationCard();
    EXPECT_EQ(sent(kBannerRefresh), 3) << "nothing before the lobby";
}

// --- lucky item packs ---

TEST_F(GachaSceneTest, LuckyPackResetResults) {
    stLUCKY_ITEM_PACK pack;
    pack.ItemUID = 30;
    receive(25211, Fields().rec(pack));
    EXPECT_TRUE(global->getIsReceivedLuckyGachaPackPacket());

    global->setIsSendedLuckyGachaResetPacket(true);
    const int boxes = testprobe::messageBoxCount();
    stLUCKY_ITEM_PACK next;
    next.ItemUID = 31;
    // The first field is the result and the pack follows it. A result of 1345 ends the wait for
    // the answer but leaves pack 30 held, although the message carries pack 31.
    receive(25212, Fields().i32(1345).rec(next));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "1345 is shown";
    EXPECT_FALSE(global->getIsSendedLuckyGachaResetPacket());
    EXPECT_EQ(global->getLuckyGachaPack().ItemUID, 30) << "a refusal keeps the pack";
    EXPECT_TRUE(cGachaScene::getLuckyGachaResetRefused()) << "no automatic reset is asked again";
    receive(25212, Fields().i32(7).rec(next));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "7 is not shown";

    showScene(SCENE_GACHA);
    // The refusal is remembered until the shop starts again, so it has to be cleared here and not
    // by the next message.
    shop->StartScene();
    EXPECT_FALSE(cGachaScene::getLuckyGachaResetRefused()) << "the shop started again";

    // The reset effect loads its controls from this file, so it is written before an answer that
    // can make the effect.
    Q7SprWriter effectLayout = shoptest::LayoutWriter();
    shoptest::Controls(effectLayout.multiScene("main3", 1000), {"<layer>layer", "<btn>Skip"});
    ASSERT_TRUE(writeSpr("spr/buy_character_card.q7spr", effectLayout));
    gfx::Node* open = gfx::Node::create();
    manager->getCurScenePopupLayer()->addChild(open, 0, 64);
    receive(25212, Fields().i32(31).rec(next));
    EXPECT_EQ(global->getLuckyGachaPack().ItemUID, 31);
    EXPECT_EQ(manager->getCurScenePopupLayer()->getChildByTag(64), nullptr) << "the open popup goes";
    // Looks the effect up on each call, since it appears only after the second accepted answer.
    auto effect = [this]() {
        return dynamic_cast<cShopLuckyGachaResetEffect*>(
            manager->getCurScenePopupLayer()->getChildByTag(cShopLuckyGachaResetEffect::kTag));
    };
    EXPECT_EQ(effect(), nullptr) << "reset count 0";
    // The first accepted answer had a reset count of 0 and made no effect. With 2 the effect is
    // made from the held pack 31 as the state before and the new pack as the state after.
    next.ResetTimes = 2;
    receive(25212, Fields().i32(31).rec(next));
    ASSERT_NE(effect(), nullptr);
    const int before = effect()->getBefore().ItemUID, after = effect()->getAfter().ResetTimes;
    EXPECT_EQ(before, 31);
    EXPECT_EQ(after, 2);
    // Five bytes are too few for a pack. The result is an accepted one, so the held count of 2
    // would be overwritten if the length were not checked first.
    receive(25212, Fields().i32(31).zeros(5));
    EXPECT_EQ(global->getLuckyGachaPack().ResetTimes, 2) << "a short body changes nothing";
}

// --- lifecycle and scripts ---

TEST_F(GachaSceneTest, StartOpensTheGotoTabAndScriptsAskTheView) {
    EXPECT_EQ(shop->onscriptCommandMessage("indexOfView", 0, 0), 0) << "before the shop was started";
    showScene(SCENE_GACHA);
    global->setGotoState(2);
    // Goto state 2 is the promotion tab, which exists here only because of this offer; without it
    // the request falls back to tab 0, as the end of the test shows.
    setFunctions({{39, true}});  // the promotion tab shows the diamond ticket offer
    shop->StartScene();
    EXPECT_EQ(shop->getGachaView()->getState(), 2);
    // The goto request is used up by the start, so a later start does not jump to the same tab
    // again.
    EXPECT_EQ(global->getGotoState(), 0);
    // The script gets the state plus one: state 2 is answered with 3. That leaves 0 for the time
    // before the shop is started, as checked above.
    EXPECT_EQ(shop->onscriptCommandMessage("indexOfView", 0, 0), 3);
    EXPECT_EQ(shop->onscriptCommandMessage("SetGachaBtnFree", 0, 0), 0);
    EXPECT_TRUE(cGachaScene::getTutorialSetFreeBtnFlag());
    shop->onscriptCommandMessage("SetGachaBtnNormal", 0, 0);
    EXPECT_FALSE(cGachaScene::getTutorialSetFreeBtnFlag());

    setFunctions({{39, false}});  // no offer and no shop event: no promotion tab
    // Moves to tab 1 first, so that ending on tab 0 shows a real change and not a tab that was
    // simply left alone.
    shop->getGachaView()->setState(1, false);
    global->setGotoState(2);
    shop->setGachaViewState();
    EXPECT_EQ(shop->getGachaView()->getState(), 0) << "the hidden promotion tab";
    shop->EndScene();
    EXPECT_EQ(shop->getGachaView(), nullptr);
}

// --- gifts, growth rewards and lucky pack openings ---

TEST_F(GachaSceneTest, GiftGrowthAndLuckyPackAnswers) {
    addItem(501, 5, CURRENCY_GOLD);
    // The gift answer carries a result and no item id, so the item has to be selected beforehand.
    global->setSelectItemInfoUID(501);
    receive(20012, Fields().i32(1));
    ASSERT_NE(shopPopup(), nullptr);
    EXPECT_EQ(shopPopup()->getPopupType(), 16) << "gift sent";
    receive(20012, Fields().i32(0));
    EXPECT_EQ(shopPopup()->getPopupType(), 1);

    cGrowPackageItemView* growth = cGrowPackageItemView::create(900);
    ASSERT_NE(growth, nullptr);
    manager->getCurScenePopupLayer()->addChild(growth, 0, 246);
    // Clears the recorded calls so that the one looked for below must come from this message.
    cCallTrace::clear();
    receive(18062, Fields().i32(900).i32(2).i32(0).i32(0));
    EXPECT_TRUE(global->IsReceivedGrowPackageReward(900, 2));
    EXPECT_TRUE(cCallTrace::contains("cGrowPackageItemView::ReceiveRewardPosion(2)"));
    // A growth record has four fields and this body stops after two. The reward must not be
    // entered from the part that did arrive.
    receive(18062, Fields().i32(901).i32(1));
    EXPECT_FALSE(global->IsReceivedGrowPackageReward(901, 1)) << "a short record inserts nothing";
    // A count of two and two whole records of package 902. Checking reward 2 shows that the reader
    // goes on to the second record.
    receive(25092, Fields().u16(2).i32(902).i32(1).i32(0).i32(0).i32(902).i32(2).i32(0).i32(0));
    EXPECT_TRUE(global->IsReceivedGrowPackageReward(902, 2));

    installReveal();
    addItem(800, 1, CURRENCY_COIN);
    stLUCKY_ITEM_PACK pack;
    // The slots 0 and 2 are filled with 41 and 43. The reveal must treat both as lucky items,
    // while 42, which is in no slot, stays out.
    pack.ItemSlots[0] = 41;
    pack.ItemSlots[2] = 43;
    global->setLuckyGachaPack(pack);
    OWNED_SKILL_INFO skill{};
    skill.ownedSkillUID = 71;
    skill.SkillUID = 41;
    skill.nCount = 1;
    nettest::Fields head;
    // The part before the counts is 20 bytes, the item id and 28 more, 52 in all. The id 800 is
    // the field that the reveal reports as its chest.
    head.zeros(20).i32(800).zeros(28);
    cCallTrace::clear();
    // Both lists have one entry and carry the same accessory, yet it must show up once in the
    // reveal.
    receive(25213, Fields().bytes(head.bytes().data(), head.bytes().size()).i32(1).i32(1).rec(skill).rec(skill));
    EXPECT_NE(global->getInventory()->GetSkillItem(71), nullptr);
    V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->getChestItemId(), 800);
    EXPECT_TRUE(reveal->isLuckyFilterItem(41));
    EXPECT_TRUE(reveal->isLuckyFilterItem(43));
    EXPECT_FALSE(reveal->isLuckyFilterItem(42));
    EXPECT_EQ(revealed(), std::vector<std::string>{"2,41,1,1"}) << "the held accessory, once, new from the draw";
    EXPECT_GE(reveal->getStep(), 3) << "the insert phase ended";
}

TEST_F(GachaSceneTest, CardPacksInTheShopAndInTheLuckyBonusGame) {
    installReveal();
    // The item value 3 becomes the number of purchases left in the special-price popup, which the
    // answer then lowers to 2.
    addItem(700, 46, CURRENCY_COIN).itemValue = 3;
    Q7SprWriter layout = shoptest::LayoutWriter();
    shoptest::Controls(layout.multiScene("popup_cardbanner_special", 1000), {"<layer>card", "<btn>02"});
    ASSERT_TRUE(writeSpr("spr/Popup.q7spr", layout));
    showScene(SCENE_GACHA);
    shop->buildGachaView();
    cShopSpecialPricePopup::show(700, kNow + 3600);
    // Keeps a reference, so the remaining count can still be read even if the popup leaves the
    // layer while the message is handled.
    gfx::RefPtr<cShopRotationPopup> special = cShopRotationPopup::shown(cShopRotationPopup::kTagSpecialCard);
    ASSERT_NE(special.get(), nullptr);
    ASSERT_EQ(special->getRemaining(), 3);
    cCallTrace::clear();
    // The special-price byte is 1 here, so the open popup takes the cards and no reveal is made.
    // The later answer has 0 and goes to a reveal.
    receive(17002, buyResult(700, 0, 1));
    EXPECT_EQ(special->getRemaining(), 2) << "the special-price popup takes it";
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);

    cLuckyBonusGamePopup* bonus = cLuckyBonusGamePopup::create();
    manager->getCurScenePopupLayer()->addChild(bonus, 0, 120);
    cCallTrace::clear();
    // The offset 10 gives the second purchase its own owned ids, so it does not run into what the
    // first one stored.
    receive(17002, buyResult(700, 0, 0, 10));
    V49ChestOpenPopup* reveal = nullptr;
    // Searches the layer's own children, so the reveal must have been added to the popup layer
    // itself, beside the bonus game and not inside it.
    for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
        if (auto* chest = dynamic_cast<V49ChestOpenPopup*>(child)) reveal = chest;
    ASSERT_NE(reveal, nullptr) << "not a direct-get of the bonus game";
    EXPECT_EQ(reveal->getChestItemId(), 700);
}
