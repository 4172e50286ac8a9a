// @file The answers of items and characters to the code below the feature folders, linked while the program
// loads: the utilities' item pictures, cubes, the chest reveal and the collection exchange.
#include "core/IItemServices.h"

#include <vector>

#include "core/IRollNoticeBoxServices.h"
#include "core/IUtilIconServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "host/engine/Actions.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCardInfoItem.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCharacterUpgradeResultPopup.h"
#include "items/cChoiceCardListPopup.h"
#include "items/cCubeMessage.h"
#include "items/cExchangeSystem.h"
#include "items/cExchangeSystemPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMileageShopPopup.h"
#include "items/magicBeanLayer.h"
#include "text/UtilTableAccess.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

/// The gap between two cards of a strip, before scaling.
const float kCardStripGap = 10.0f;
/// Seconds after which a strip takes touches again.
const float kCardStripTouchDelay = 0.2f;
/// The cube queue layer's reveal action.
const int kMagicBeanRevealAction = 71;

// Null until the cGlobal singleton exists or while it holds no inventory; the callers below test
// it before looking up an item.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// The result can be null, so the methods that go through here test it and answer null, false or
// nothing at all.
cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::getInstance(); }

/// The accessory id of a store entry; 0 without one.
int AccessoryOfStore(int storeId) {
    // A missing skill table and an unknown store id both end as 0, which SkillNode and
    // AddBigSkillIcon take as nothing to show.
    cSkillManager* skills = utiltables::Skills();
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    return store ? store->skillUID : 0;
}

/// A new info node of the store entry's accessory sized to the layer; null without a layer or store row.
cLuckyItemInfoScene* SkillNode(gfx::Node* layer, int storeId, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                               bool fit) {
    // The checks run before a node is created, and a failed init returns null with the layer
    // untouched.
    if (!layer) return nullptr;
    const int accessory = AccessoryOfStore(storeId);
    if (accessory == 0) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitLuckyItemInfo(accessory, target, selector, -1, 0)) return nullptr;
    // The layer's content size decides how large the icon gets. The node is not added here: the
    // caller sets its tag and flags first and then adds it.
    node->UpdateSize(layer->getContentSize(), fit);
    return node;
}

/// The strip's step of a card node.
float StepOf(cCardInfoScene* card, float scale) { return (card->getCardRect().size.width + kCardStripGap) * scale; }

/// The card nodes of a strip's container, in child order.
std::vector<cCardInfoScene*> StripCards(gfx::Node* container) {
    std::vector<cCardInfoScene*> cards;
    // Children of other types are passed over, so they neither count as cards nor shift the
    // positions worked out from this list.
    for (gfx::Node* child : container->getChildren())
        if (auto* card = dynamic_cast<cCardInfoScene*>(child)) cards.push_back(card);
    return cards;
}

// Forwards the calls to the card, cube, chest and exchange classes and keeps no state of its own.
// The answers come from singletons and static pointers, such as the displayed cube layer and the
// live chest popup, so they can change between two calls.
class cItemServices final : public IItemServices {
public:
    gfx::Node* newCardPicture(const _ITEM_INFO* row, int level, bool enchantMax, const gfx::Size& size) override {
        cCardInfoScene* card = cCardInfoScene::node();
        if (!card) return nullptr;
        // The two settings exclude each other: with enchantMax the given level is not passed on to
        // the card.
        if (enchantMax) {
            card->setIsEnchantMax(true);
        } else {
            card->setCardLevel(level);
        }
        card->InitCardInfo(row, nullptr, nullptr, nullptr);
        card->UpdateSize(size, true);
        return card;
    }
    gfx::Node* newCardView(const _ITEM_INFO* row, int level, const gfx::Size& size) override {
        cCardInfoScene* card = cCardInfoScene::node();
        if (!card) return nullptr;
        card->setCardLevel(level);
        // A row that cannot be shown gives null here, while newCardPicture returns its node
        // whatever InitCardInfo answers.
        if (!card->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
        card->UpdateSize(size, true);
        return card;
    }
    gfx::Node* newLuckyItemView(const SKILL_UID_INFO* row, int level, const gfx::Size& size) override {
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        if (!view || !view->InitLuckyItemInfo(row, nullptr, nullptr, level, false)) return nullptr;
        view->UpdateSize(size, true);
        return view;
    }
    gfx::Node* newCharacterInfoPopup(int itemId, bool showMax) override {
        return cCharacterInfoPopup::create(itemId, showMax, false, true, false);
    }
    CCQ7UILayer* newAbilityListRow() override { return cCardInfoItem::node(); }

    void DirectGetEffectForGoodsCubeRewardPopup() override {
        cSceneManager::sharedClass()->getCubueMessageClass()->DirectGetEffectForGoodsCubeRewardPopup();
    }
    void DirectGetProcCubeRewardPopup() override {
        // V49ChestOpenPopup calls the same method with itself as the argument; from here no popup
        // is passed.
        cSceneManager::sharedClass()->getCubueMessageClass()->DirectGetProcCubeRewardPopup(nullptr);
    }
    bool isMagicBeanRevealing() override {
        // The reveal counts as running while the displayed layer holds an action with the reveal
        // tag; without a displayed layer the answer is false.
        return magicBeanLayer::displayLayer && magicBeanLayer::displayLayer->getActionByTag(kMagicBeanRevealAction);
    }
    void refreshMagicBeanLayer() override {
        if (magicBeanLayer::displayLayer) magicBeanLayer::displayLayer->refresh(-1);
    }

    // isAlive is set in the popup's onEnter and cleared in its onExit, so a popup that was created
    // but not yet added does not count as shown.
    bool isChestRevealShown() override { return V49ChestOpenPopup::isAlive != nullptr; }
    void chestRevealOnReconnect(bool reconnected) override {
        if (V49ChestOpenPopup::isAlive) V49ChestOpenPopup::isAlive->onReconnect(reconnected);
    }
    void chestRevealOnDisconnect() override {
        // The popup stops its time-out while the connection is down; chestRevealOnReconnect starts
        // it again if the reveal has not begun yet.
        if (V49ChestOpenPopup::isAlive) V49ChestOpenPopup::isAlive->onDisconnect();
    }

    const _EVENT_INFO_CL* getExchangeEvent(int64_t id) override {
        cExchangeSystem* system = exchange();
        return system ? system->getEvent(id) : nullptr;
    }
    void checkNewUID() override {
        if (cExchangeSystem* system = exchange()) system->checkNewUID();
    }
    bool checkExchangeMaterial(int kind, int value) override {
        cExchangeSystem* system = exchange();
        // Without an exchange system the material check fails.
        return system && system->checkExchangeMaterial(kind, value);
    }
    int getStateRewardCountWithGroup(int group) override {
        return cSingleton<cExchangeSystem>::sharedClass()->getStateRewardCountWithGroup(group);
    }
    void SetChestOpenAfterShowReward(int id) override {
        if (cExchangeSystem* system = exchange()) system->SetChestOpenAfterShowReward(id);
    }
    void AutoCompleteEventShowPopup() override {
        cSingleton<cExchangeSystem>::sharedClass()->AutoCompleteEventShowPopup();
    }
    void showExchangePopup(int tab, int id) override { cExchangeSystemPopup::showExchangePopup(tab, id); }
    bool exchangeHasNewItem() override {
        cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance();
        return exchange && exchange->isHasNewItem();
    }

    gfx::Node* createChoiceCardListPopup(int itemId, cMailBoxInfo* mail) override {
        return create_func<cChoiceCardListPopup>::create(itemId, mail);
    }
    int getMileageSortType() override { return cMileageShopPopup::m_sortType; }
    int getMileageSortOrder() override { return cMileageShopPopup::m_sortOrder; }
    void releaseMileageItemBuyPopupAfterReconnect() override { cMileageItemBuyPopup::releaseAfterReconnect(); }

    // Gives up the exchange system singleton alone; the chest popup, the cube layer and the
    // mileage popup are left as they are.
    void Release() override { cExchangeSystem::purgeSharedClass(); }
};

// Lets the notice box reach the last exchange reward. The first two methods go by LastRewardUID,
// the third by the live chest popup; each answers null or does nothing when the object it needs is
// absent.
class cRollNoticeBoxServices final : public IRollNoticeBoxServices {
public:
    const NEW_COLLECTION_INFO* exchangeLastRewardRow() override {
        cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance();
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // Both singletons are needed: the exchange system knows the uid, the data tables hold the
        // row for it.
        return exchange && tables ? tables->getNewCollectionInfo(exchange->LastRewardUID()) : nullptr;
    }
    void exchangeGotoLastReward() override {
        if (cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance())
            exchange->GotoCollectionItemToUID(exchange->LastRewardUID());
    }
    void closeChestRevealWithExchangeReward() override {
        // The local pointer is kept because removing the popup runs its onExit, which sets isAlive
        // back to null.
        if (V49ChestOpenPopup* chest = V49ChestOpenPopup::isAlive) {
            // The popup is removed directly instead of through closePopup, so the reward check
            // that CloseFunc makes on closing is made here by hand. It comes before the removal
            // because it is given the popup as its node.
            V49ChestOpenPopup::checkExchangeShowReward(chest);
            chest->removeFromParentAndCleanup(true);
        }
    }
};

// Builds accessory and card pictures for layout layers and card strips. The Add methods share one
// order: look the item up, create the node, initialise it, size it, and only then add it, so a
// failure returns null with nothing added. newAccessoryInfo leaves the adding to its caller.
class cUtilIconServices final : public IUtilIconServices {
public:
    cLuckyItemInfoScene* AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit,
                                      bool grow) override;
    cLuckyItemInfoScene* AddBigSkillIcon(gfx::Node* layer, int storeId) override;
    cLuckyItemInfoScene* AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                            gfx::SEL_MenuHandler selector, bool grow) override;
    cLuckyItemInfoScene* AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag) override;
    cLuckyItemInfoScene* AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                          gfx::SEL_MenuHandler selector) override;
    cCardInfoScene* AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale, gfx::Ref* target,
                                gfx::SEL_MenuHandler selector) override;
    void RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid) override;
    cCardInfoScene* renderCardWithLayerScale(gfx::Node* layer, int itemId) override;
    cCardInfoScene* createItemCardImage(int itemId, int level, gfx::Node* layer) override;
    gfx::Node* newAccessoryInfo(int accessory, const gfx::Size& size) override {
        cLuckyItemInfoScene* info = cLuckyItemInfoScene::node();
        // Takes the accessory id itself, without the store lookup that the methods with a storeId
        // go through.
        if (!info || !info->InitLuckyItemInfo(accessory, nullptr, nullptr, -1, 0)) return nullptr;
        info->UpdateSize(size, true);
        return info;
    }
};

// --- accessory info nodes ---

cLuckyItemInfoScene* cUtilIconServices::AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit,
                                                     bool grow) {
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, nullptr, nullptr, fit);
    if (!node) return nullptr;
    // An earlier icon with the same tag stays in the layer, so a caller that redraws has to remove
    // it before calling again.
    node->setTag(tag);
    node->SetDimmed(dimmed);
    node->SetGrowUI(grow);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtilIconServices::AddBigSkillIcon(gfx::Node* layer, int storeId) {
    if (!layer) return nullptr;
    // The big picture has its own init call, so SkillNode cannot serve here; the checks and their
    // order are the same as there.
    const int accessory = AccessoryOfStore(storeId);
    if (accessory == 0) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitBigLuckyItemInfo(accessory)) return nullptr;
    node->UpdateSize(layer->getContentSize(), false);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtilIconServices::AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                                           gfx::SEL_MenuHandler selector, bool grow) {
    // Differs from AddSkillIcon in passing a target and selector on to the node, in a fixed fit of
    // false and in leaving the dimming alone.
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, target, selector, false);
    if (!node) return nullptr;
    node->setTag(tag);
    node->SetGrowUI(grow);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtilIconServices::AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag) {
    // Fit is fixed to true here; dimming and growing stay as the node has them by default.
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, nullptr, nullptr, true);
    if (!node) return nullptr;
    node->setTag(tag);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtilIconServices::AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                                         gfx::SEL_MenuHandler selector) {
    cInventory* inventory = Inventory();
    // ownedUid names an item the player owns, not a store entry, so the lookup goes to the
    // inventory and the node is built from that item with its own enchant count.
    cSkillItem* item = layer && inventory ? inventory->GetSkillItem(ownedUid) : nullptr;
    if (!item) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitLuckyItemInfo(item, target, selector, -1, 0)) return nullptr;
    node->SetEnhanceMode(true, item->getEnchantCount(), target, selector);
    node->UpdateSize(layer->getContentSize(), false);
    node->SetCollection();
    layer->addChild(node);
    return node;
}

// --- card info nodes ---

cCardInfoScene* cUtilIconServices::AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale,
                                               gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    // A missing scroll layer, container, card or card row ends in null before the strip is
    // changed.
    gfx::Node* container = scroll ? scroll->getContainer() : nullptr;
    const _ITEM_INFO* row = card && container ? card->getItemInfo() : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node || !node->InitCardInfo(row, card->GetHaveItem(), target, selector)) return nullptr;
    // The step is taken before UpdateScale and multiplies the scale in itself: a card 100 wide at
    // scale 0.5 takes (100 + 10) * 0.5 = 55.
    const float step = StepOf(node, scale);
    // Counted before the new node is added, so the count is the new card's index: with two cards
    // of step 55 present, the third lands at x 110.
    const size_t count = StripCards(container).size();
    node->UpdateScale(scale);
    node->setPosition(static_cast<float>(count) * step, 0.0f);
    container->addChild(node);
    const gfx::Size size = container->getContentSize();
    // The width grows by the same step. RemoveCardInfo divides the width by the number of cards to
    // get the step back, so this relies on a container that starts at width 0 and on cards of one
    // size and scale.
    container->setContentSize(gfx::Size(size.width + step, size.height));
    scroll->updateItemVisible();
    // The delayed call runs on the scroll layer itself, the same node whose touch it turns on.
    // Adding several cards in a row starts one such delay per card.
    scroll->runAction(gfx::Sequence::create(gfx::DelayTime::create(kCardStripTouchDelay),
                                            gfx::CallFunc::create([scroll]() { scroll->setTouchEnable(true); }),
                                            nullptr));
    return node;
}

void cUtilIconServices::RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid) {
    gfx::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (!container) return;
    // The list is taken before anything is removed, so its indexes still name the cards behind the
    // gap in the loop further down.
    std::vector<cCardInfoScene*> cards = StripCards(container);
    // The list size stands for "not found". An empty strip leaves by the same test, so the
    // division below has at least one card to divide by.
    size_t found = cards.size();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->getHaveItem().OwnedItemUID == ownedUid) {
            found = i;
            break;
        }
    if (found == cards.size()) return;
    // Every card of the strip took one step of its width.
    const float step = container->getContentSize().width / static_cast<float>(cards.size());
    container->removeChild(cards[found], true);
    // The cards after the removed one move left by one step. With a step of 55 and the middle one
    // of three cards gone, the last goes from x 110 to 55.
    for (size_t i = found + 1; i < cards.size(); ++i) {
        const gfx::Vec2& at = cards[i]->getPosition();
        cards[i]->setPosition(at.x - step, at.y);
    }
    const gfx::Size size = container->getContentSize();
    // The list still holds the removed card, hence the minus 1: three cards of 55 leave a width of
    // 110, and removing the last card leaves 0.
    container->setContentSize(gfx::Size(static_cast<float>(cards.size() - 1) * step, size.height));
}

cCardInfoScene* cUtilIconServices::renderCardWithLayerScale(gfx::Node* layer, int itemId) {
    if (!layer) return nullptr;
    // The layer is emptied before the lookup, so an unknown item leaves it blank instead of
    // showing the previous card.
    layer->removeAllChildren();
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node || !node->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    node->UpdateSize(layer->getContentSize(), false);
    // The card gets z 0 and tag 1, by which it can be found in the layer again.
    layer->addChild(node, 0, 1);
    return node;
}

cCardInfoScene* cUtilIconServices::createItemCardImage(int itemId, int level, gfx::Node* layer) {
    cInventory* inventory = Inventory();
    // Unlike renderCardWithLayerScale, this leaves the layer's other children in place; a caller
    // that wants a single card clears the layer first.
    const _ITEM_INFO* row = layer && inventory ? inventory->GetItemInfo(itemId) : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node) return nullptr;
    node->setCardLevel(level);
    if (!node->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    node->SetIsVisibleLevel(true);
    node->UpdateSize(layer->getContentSize(), true);
    layer->addChild(node);
    return node;
}

// Constructing these three globals is what makes the classes above reachable through their
// interfaces. Nothing refers to them by name, so they have to stay although they look unused.
cServiceLink<IItemServices>::Registration<cItemServices> g_link;
cServiceLink<IRollNoticeBoxServices>::Registration<cRollNoticeBoxServices> g_rollNoticeBoxLink;
cServiceLink<IUtilIconServices>::Registration<cUtilIconServices> g_utilIconLink;

}  // namespace
