// @file The shop scene's banner store, lucky item pack, growth reward and gift answers.
#include "shop/cGachaScene.h"

#include <string>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "lobby/cLobbyScene.h"
#include "net/ClanAnswerRecords.h"
#include "net/GlobalWireRecords.h"
#include "shop/cGachaSceneSupport.h"
#include "shop/cGachaView.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cShopLuckyGachaResetEffect.h"
#include "shop/cShopRotationPopup.h"
#include "shop/cShopPopUp.h"
#include "text/cUtil.h"
#include "ui/CCQ7Popup.h"
#include "ui/cUiPopupLayer.h"

using namespace gacharx;

namespace {

constexpr int kTagCardInfoPopup = 62;
constexpr int kTagItemInfoPopup = 63;
constexpr int kTagLuckyGachaOpenPopup = 64;
constexpr int kBannerSlots = 4;
constexpr int kLuckyPackResetDone = 31;
constexpr int kChestTypeDraw = 2;
constexpr int kRevealAccessory = 2;
constexpr int kNewIconAccessory = 0;
constexpr int kShopTag = 343;

// Closes the popup with this tag in the shown scene, or does nothing when there is none or it has
// another type. With forParent the node must be a cShopRotationPopup and goes through
// closeForParent; otherwise it must be a CCQ7Popup and closes through closePopup.
void ClosePopup(int tag, bool forParent) {
    gfx::Node* node = shownPopup(tag);
    if (!node) return;
    if (forParent) {
        if (auto* rotation = dynamic_cast<cShopRotationPopup*>(node)) rotation->closeForParent();
    } else if (auto* popup = dynamic_cast<CCQ7Popup*>(node)) {
        popup->closePopup(nullptr);
    }
}

}  // namespace

// --- banner store ---

void cGachaScene::OnReceiveBannerStoreList(cGamePacketReader& in) {
    int32_t changed = 0;
    std::vector<_USER_BANNER_INFO> records;
    // The changed mark comes first, then a list with a 16-bit count. A short body leaves here
    // before the wait flag falls, so the wait then ends by the timeout or a reconnect.
    if (!in.Take(&changed) || !in.TakeList<uint16_t>(&records)) return;
    // Cleared before the changed test, because an answer that reports no change still ends the
    // wait.
    s_bRotationCardSendPacketFlag = false;
    // Held records are replaced only by a changed list, or by a first non-empty one.
    const bool first = global()->getUserBannerInfoMap().empty() && !records.empty();
    // With changed 0 and no held records, a list of 3 is taken; with changed 0 and 2 held records,
    // the list is ignored.
    if (changed == 0 && !first) return;
    // The new list replaces the old one whole, so a changed answer with an empty list leaves no
    // banner records at all.
    global()->ClearBannerStoreInfo();
    for (const _USER_BANNER_INFO& record : records) global()->SetBannerStoreInfo(&record);
    // The records are stored in whatever scene is current; the view and popups below are touched
    // only while the shop is shown.
    if (shownScene() != SCENE_GACHA) return;
    if (cGachaView* view = getGachaView()) view->ReceiveRotationCard();
    // Both rotation popups and both info popups are closed, since the banner records have just
    // been replaced.
    ClosePopup(cShopRotationPopup::kTag, true);
    ClosePopup(cShopRotationPopup::kTagItem, true);
    ClosePopup(kTagCardInfoPopup, false);
    ClosePopup(kTagItemInfoPopup, false);
}

void cGachaScene::OnReceiveBuyBannerSlotUpdateCard(cGamePacketReader& in) { OnReceiveBuyBannerSlot(in, true); }

void cGachaScene::OnReceiveBuyBannerSlotUpdateSkill(cGamePacketReader& in) { OnReceiveBuyBannerSlot(in, false); }

// Shared body of both banner buys. It reads the complete answer, then fills the inventory, then
// updates the held step, and only then redraws, so the view and popup work on the new state. Only
// one of cardList and skillList is filled, as chosen by cards.
void cGachaScene::OnReceiveBuyBannerSlot(cGamePacketReader& in, bool cards) {
    int64_t lead = 0;
    int32_t bannerId = 0, unread1 = 0, slot = 0, step = 0, unread2 = 0, firstCount = 0, secondCount = 0;
    std::vector<stCARD_ITEM> firstList;  // 24-byte records, not read here
    std::vector<stCARD_ITEM> cardList;
    std::vector<OWNED_SKILL_INFO> skillList;
    // The chain reads the fields in wire order and stops at the first failure, so reordering it
    // would shift each later field. Nothing has been stored yet when it returns.
    if (!(in.Take(&lead) && in.Take(&bannerId) && in.Take(&unread1) && in.Take(&slot) && in.Take(&step) &&
          in.Take(&unread2) && in.Take(&firstCount) && in.Take(&secondCount) &&
          lobbyrx::takeCounted(in, firstCount, &firstList) &&
          (cards ? lobbyrx::takeCounted(in, secondCount, &cardList) : lobbyrx::takeCounted(in, secondCount, &skillList))))
        return;
    bool newAccessory = false;
    if (cInventory* inv = inventory()) {
        for (stCARD_ITEM& card : cardList) inv->AddCardItem(&card);
        for (const OWNED_SKILL_INFO& skill : skillList) {
            cSkillItem* added = inv->AddSkillItem(&skill);
            if (added && added->getIsNew()) newAccessory = true;
        }
    }
    // The inventory has to be filled before this, as the item scene redraws from it.
    if (dynamic_cast<cMyItemMain*>(scenes()->getCurScene())) refreshItemScenes();
    const auto& held = global()->getUserBannerInfoMap();
    const auto found = held.find(bannerId);
    // The slot comes from the message and indexes stepCount, so only 0 to 3 pass. An unknown
    // banner or a slot of 4 skips the step update, but the items stay added.
    if (found != held.end() && slot >= 0 && slot < kBannerSlots) {
        // The map is held by const reference, so the change is made on a copy and stored through
        // SetBannerStoreInfo. The step is set, not added: slot 1 with step 3 makes stepCount[1]
        // equal 3.
        _USER_BANNER_INFO record = found->second;
        record.stepCount[slot] = step;
        global()->SetBannerStoreInfo(&record);
    }
    if (shownScene() == SCENE_GACHA) {
        if (cGachaView* view = getGachaView()) view->refreshAll(VantorShopRotationCardCount, nullptr);
        const int tag = cards ? cShopRotationPopup::kTag : cShopRotationPopup::kTagItem;
        if (auto* popup = dynamic_cast<cShopRotationPopup*>(shownPopup(tag))) popup->receiveBuy();
    }
    if (cards) {
        if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
    } else if (secondCount > 0 && newAccessory) {
        // The mark is set only when at least one added accessory reports itself as new.
        cUtil::SetNewIconByType(kNewIconAccessory, true);
    }
}

// --- lucky item packs ---

void cGachaScene::OnReceiveLuckyItemPack(cGamePacketReader& in) {
    stSC_LUCKY_ITEM_PACK answer;
    if (!in.Take(&answer)) return;
    global()->setLuckyGachaPack(answer.INFO);
    // Set after the pack is stored, so code that sees this flag also finds the pack.
    global()->setIsReceivedLuckyGachaPackPacket(true);
}

void cGachaScene::OnReceiveLuckyItemPackReset(cGamePacketReader& in) {
    // Comes before the body is read, so a short answer can't leave the indicator on.
    scenes()->BuildIndicator(false);
    stSC_LUCKY_ITEM_PACK_RESET answer;
    if (!in.Take(&answer)) return;
    const int32_t result = answer.ResultCode;
    const stLUCKY_ITEM_PACK pack = answer.INFO;
    // Falls on refusal as well as on success; after a refusal it is s_bLuckyGachaResetRefused that
    // holds back the next automatic reset.
    global()->setIsSendedLuckyGachaResetPacket(false);
    // Only 31 is a success. Any other result keeps the held pack, and a message box appears only
    // for 1340 to 1350.
    if (result != kLuckyPackResetDone) {
        // A lasting refusal would be asked again every 0.2 s: no automatic reset until the shop starts again.
        s_bLuckyGachaResetRefused = true;
        ShowLuckyGachaErrorMessage(result);
        return;
    }
    // Copied before the new pack overwrites it, because the effect needs both the old and the new
    // pack.
    const stLUCKY_ITEM_PACK old = global()->getLuckyGachaPack();
    global()->setLuckyGachaPack(pack);
    if (shownScene() != SCENE_GACHA) return;
    cUiPopupLayer* layer = shownPopupLayer();
    // A pack with ResetTimes 0 plays no effect. An effect already on the layer is reused and given
    // the new pair, so two never lie over each other.
    if (pack.ResetTimes != 0 && layer) {
        auto* effect = dynamic_cast<cShopLuckyGachaResetEffect*>(layer->getChildByTag(cShopLuckyGachaResetEffect::kTag));
        if (!effect && (effect = cShopLuckyGachaResetEffect::create()))
            layer->addChild(effect, 1, cShopLuckyGachaResetEffect::kTag);
        if (effect) effect->setItemPack(old, pack);
    }
    removeShownPopup(kTagLuckyGachaOpenPopup);
    // This notice makes the card tab rebuild its list from the pack stored above.
    if (cGachaView* view = getGachaView()) view->refreshAll(VantorShopLuckyGacha, nullptr);
}

// Adds the won items to the inventory and then shows them in a chest popup. Two lists arrive:
// store is what the inventory receives, reveal is what the popup displays.
void cGachaScene::OnReceiveLuckyItemPackOpen(cGamePacketReader& in) {
    stSC_LUCKY_ITEM_PACK_OPEN head;
    int32_t revealCount = 0, storeCount = 0;
    std::vector<OWNED_SKILL_INFO> reveal, store;
    if (!(in.Take(&head) && in.Take(&revealCount) && in.Take(&storeCount) &&
          lobbyrx::takeCounted(in, revealCount, &reveal) && lobbyrx::takeCounted(in, storeCount, &store)))
        return;
    cInventory* inv = inventory();
    if (!inv) return;
    // Must run before the popup part: the items are kept even when no popup can be made, and the
    // reveal loop looks them up in the inventory.
    for (const OWNED_SKILL_INFO& skill : store) inv->AddSkillItem(&skill);
    // With a chest popup already open, the items are stored but no second popup is made.
    if (V49ChestOpenPopup::isAlive) return;
    cUiPopupLayer* layer = shownPopupLayer();
    V49ChestOpenPopup* popup = layer ? create_func<V49ChestOpenPopup>::create(kChestTypeDraw, head.INFO.ItemUID) : nullptr;
    if (!popup) return;
    V49ChestOpenPopup::attachPopupLayer(popup);
    const stLUCKY_ITEM_PACK pack = global()->getLuckyGachaPack();
    // Slots holding 0 or less are skipped; the positive ones are handed to the popup's filter.
    for (int32_t slot : pack.ItemSlots)
        if (slot > 0) popup->insertLuckyFilterItemInfoUID(slot);
    for (const OWNED_SKILL_INFO& skill : reveal) {
        cSkillItem* owned = inv->GetSkillItemForSkillUID(skill.SkillUID);
        // A revealed item that the inventory doesn't hold is left out, since its new mark is read
        // from the owned item.
        if (owned) popup->insertItem(kRevealAccessory, skill.SkillUID, skill.nCount, owned->getIsNewGachaItem());
    }
    // Called last, once the filter and all revealed items are in.
    popup->doneInserItem();
}

// --- growth packages ---

void cGachaScene::onReceiveGrowthItem(cGamePacketReader& in) {
    _stGROWTH_ITEM_INFO record;
    if (!in.Take(&record)) return;
    // Stored before the popup and the scene are told, so both can find the reward record.
    global()->InsertGrowPackageRewardInfo(record);
    if (auto* view = dynamic_cast<cGrowPackageItemView*>(shownPopup(cGrowPackageItemView::kTag)))
        view->onStepReceived(record.nGrowIndex);
    scenes()->updateCurrentScene(VantorDataAll, nullptr);
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes()->getCurScene())) lobby->rebuildLeftMenuList();
}

void cGachaScene::onReceiveGrowthItemList(cGamePacketReader& in) {
    std::vector<_stGROWTH_ITEM_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    for (const _stGROWTH_ITEM_INFO& record : records) global()->InsertGrowPackageRewardInfo(record);
    // One notice after the whole list rather than one for each record; an empty list sends it too.
    scenes()->updateCurrentScene(VantorDataGrowPackage, nullptr);
}

// --- gifts and the mailbox ---

void cGachaScene::OnReceiveSendMailbox(cGamePacketReader& in) {
    int32_t value = 0;
    if (!in.Take(&value)) return;
    // The item shown is the one currently selected in the global state, as the answer carries only
    // a value. Nonzero picks 16 and zero picks 1 for the popup.
    cShopPopUp::show(value != 0 ? 16 : 1, global()->GetItemInfoForSelectItemUID(), kShopTag);
}

// The body is not read; the arrival of the answer alone switches an existing tab view to the
// promotion tab.
void cGachaScene::OnReceiveMailboxList(cGamePacketReader&) {
    if (cGachaView* view = getGachaView()) view->setState(cGachaView::kTabPromotion, true);
}
