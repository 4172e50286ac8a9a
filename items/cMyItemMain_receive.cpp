// @file The My Items scene's item results, received in every scene: card and dice upgrades, card resale, accessory
// purchase, equip and enhance, the mileage shop and the card level reset.
#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/IShopServices.h"
#include "core/cCallTrace.h"
#include "data/ModelWireRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemMain.h"
#include "items/cMyItemMainLinks.h"
#include "items/cMyItemMainSupport.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "net/GlobalWireRecords.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionCharLvPopup.h"
#include "progress/cCollectionCharacterBoxItem.h"
#include "progress/cNoticeBox.h"
#include "rules/SkillRecords.h"
#include "text/SaturatingMath.h"
#include "ui/cUiPopupLayer.h"

using namespace myitemrx;
using lobbyrx::takeCounted;

namespace {

// Applies item results from the server to the inventory and the user record, then refreshes the
// views that show them. OnReceive picks a handler by message id. Each handler reads its whole
// message first and returns with nothing changed when a read fails. It then stores the records,
// and only afterwards redraws views and opens result popups, which are given ids and look up the
// stored data. The user record holds its own copies of equipped items, so handlers that change an
// equipped item update those copies too.
constexpr int kSlots = 4;
// Used twice: to create the reveal popup and, later, to check that the open popup is of this kind
// before finishing it.
constexpr int kChestTypeAccessoryBox = 3;
constexpr int kRevealAccessory = 2;
constexpr int kDirectContextLuckyBonus = 58;
constexpr int kNewIconAccessory = 0;
// One day in seconds, 24 * 60 * 60, taken off the next reset time to find where the current period
// began.
constexpr int64_t kMileageDay = 86400;
// The two currency types the dice upgrade charges. Any other type leaves both counters as they
// were.
constexpr int kCurrencyDiamond = 2;
constexpr int kCurrencyGold = 5;

// Handlers run in other scenes too, so redraws of this scene's own slots are put behind this test.
bool isShown() { return scenes()->getCurSceneID() == SCENE_MYITEMMAIN; }

// Erases the cached profile under the player's own uid, so that a copy made before an equipment
// change is not shown afterwards. Does nothing before the login.
void dropOwnProfile() {
    if (USERINFO* user = me()) cUtil::eraseUserInfoCacheData(user->userUID);
}

cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::sharedClass(); }

/// Subtracts the cost from the first counter, saturating.
void pay(int64_t& counter, int64_t cost) {
    // The bound is built from the cost, so the test itself cannot overflow. With a counter of
    // INT64_MIN + 5 and a cost of 10 the bound is INT64_MIN + 10, and the counter is clamped. Zero
    // is no limit: 20 minus 50 gives -30.
    if (cost > 0 && counter < INT64_MIN + cost) {
        counter = INT64_MIN;
    } else if (cost < 0 && counter > INT64_MAX + cost) {
        // A negative cost adds to the counter, so this side is clamped at the top: 100 with a cost
        // of -30 becomes 130.
        counter = INT64_MAX;
    } else {
        counter -= cost;
    }
}

/// The main and second skill types of an owned accessory (0 when unknown).
void skillTypes(cSkillItem* item, int32_t* main, int32_t* second) {
    *main = *second = 0;
    // Both outputs are already 0 here, so a null item or a missing row leaves them at 0, which the
    // duplicate check skips.
    const SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
    if (!row) return;
    *main = row->skillDetail[0].skillType;
    *second = row->skillDetail[1].skillType;
}

}  // namespace

// --- dispatch ---

void cMyItemMain::OnReceive(char* message, int id, int length) {
    cGamePacketReader in(message, length);
    switch (id) {
        case 17009: OnSC_ENCHANT_CARD(in); break;
        case 17010: OnSC_TARNEL_ITEM_DICE_ENCHANT(in); break;
        case 18023: OnReceiveBuyMagicItem(in); break;
        case 18024: OnSC_EQUIP_SKILL_SLOT(in); break;
        case 18025: OnSC_SKILL_ITEM_ENHANCE(in); break;
        case 24009: OnSC_RESELLING(in); break;
        // The one message handed on as a raw buffer, because the dice inventory parses it itself.
        // The other cases share the reader made above.
        case 25021: myitemlinks::SellDice(inventoryByTag(kTagDiceInventory), message, length); break;
        case 25117: OnSC_USER_MILEAGE_SHOP_INFO(in); break;
        case 25118: OnSC_RESULT_MILEAGE_SHOP(in); break;
        case 25123: OnSC_EQUIP_SKILL_ALL_SLOT(in); break;
        case 25188: OnSC_CARD_LEVEL_RESET(in); break;
        default: break;
    }
}

// --- cards ---

void cMyItemMain::OnSC_ENCHANT_CARD(cGamePacketReader& in) {
    stCARD_ITEM record{};
    if (!in.Take(&record)) return;
    inventory()->AddCardItem(&record);
    USERINFO* user = me();
    // Matching owned ids mean the upgraded card is the equipped one, so the scene's equipped card
    // must be refreshed as well.
    if (user && user->stCharInfo.ownedItemUID == record.OwnedItemUID) ChangeEquippedCard(false);
    RefreshCardPopup(0);
    myitemlinks::ShowCardUpgradeResult(record.OwnedItemUID);
    if (scenes()->getCurSceneID() == SCENE_COLLECTION_ACHIEVEMENT) {
        // The collections scene levels its character box again when the card's information popup closes.
        cUiPopupLayer* layer = scenes()->getCurScenePopupLayer();
        // The popup is found by tag and then cast, so another node under that tag gives null and
        // is left alone.
        auto* info = layer ? dynamic_cast<cCharacterInfoPopup*>(layer->getChildByTag(cCharacterInfoPopup::kTag)) : nullptr;
        if (info && cCollectionCharacterBoxItem::current()) {
            COLLECTIONSUBJECT::setArrData(0, record.nCard_ItemID);
            // The box is looked up when the popup closes: a page turn may have replaced it meanwhile.
            info->setOnClosePopupTarget(info, [](gfx::Node* node) {
                if (cCollectionCharacterBoxItem* box = cCollectionCharacterBoxItem::current()) box->updateLvUp(node);
            });
        }
        // Stands outside the test above, so the level popup closes even when no information popup
        // or character box is open.
        if (layer) layer->removeChildByTag(cCollectionCharLvPopup::kTag, true);
    }
    // Cards use exchange group 1, while the accessory handlers use group 2. It runs after the card
    // is stored, so the exchange works on the new inventory.
    exchange()->updateWithGroup(1, true);
    exchange()->showNewRewardPopup();
}

void cMyItemMain::OnSC_RESELLING(cGamePacketReader& in) {
    stCARD_ITEM record{};
    if (!in.Take(&record)) return;
    cCardTarnelItem* card = inventory()->AddCardItem(&record);
    USERINFO* user = me();
    if (user && user->stCharInfo.ownedItemUID == record.OwnedItemUID) ChangeEquippedCard(false);
    // The mark is cleared before the refresh below, which gets this card's item id, not the 0 used
    // after an upgrade.
    if (card) card->setIsNew(false);
    RefreshCardPopup(record.nCard_ItemID);
}

void cMyItemMain::OnSC_CARD_LEVEL_RESET(cGamePacketReader& in) {
    stCARD_ITEM record{};
    if (!in.Take(&record)) return;
    if (cCardTarnelItem* card = inventory()->AddCardItem(&record)) card->setIsNew(false);
    // Runs last, once the reset record is in the inventory.
    global()->calculateBuffLv(false);
}

// --- dice ---

void cMyItemMain::OnSC_TARNEL_ITEM_DICE_ENCHANT(cGamePacketReader& in) {
    SScTarnelItemDiceEnchant answer{};
    if (!in.Take(&answer)) return;
    cInventory* inv = inventory();
    cTarnelItem* before = inv->GetItem(answer.enchantOwnedItemInfo.OwnedItemUID);
    // The old level is copied out before AddItem stores the new record, because the result popup
    // needs both. A dice going from 4 to 5 passes 4; a dice not in the inventory counts as 0.
    const int levelBefore = before ? before->GetHaveItem()->EnchantNum : 0;
    if (cTarnelItem* item = inv->AddItem(&answer.enchantOwnedItemInfo)) item->setIsNew(false);
    if (USERINFO* user = me()) {
        if (answer.currencyType == kCurrencyDiamond) pay(user->Coin, answer.decCurrencyValue);
        if (answer.currencyType == kCurrencyGold) pay(user->Gold, answer.decCurrencyValue);
        // The user record keeps its own enchant number for the equipped dice, so it must follow
        // when that dice is the upgraded one.
        if (user->stCharInfo.EquipDiceOwnedItemUID == answer.enchantOwnedItemInfo.OwnedItemUID)
            user->stCharInfo.EquipDiceEnchantNum = answer.enchantOwnedItemInfo.EnchantNum;
    }
    // No scene check is needed for the inventory or the detail popup: a lookup that finds nothing
    // gives null, which these calls accept.
    myitemlinks::UpdateDiceInventoryAfterEnchant(inventoryByTag(kTagDiceInventory));
    myitemlinks::UpdateDiceDetail(currentPopup(kTagDiceDetail));
    myitemlinks::ShowDiceUpgradeResult(answer.enchantOwnedItemInfo.OwnedItemUID, levelBefore);
    SetDice();
    ChangeEquippedCard(false);
    dropOwnProfile();
}

// --- accessories ---

void cMyItemMain::afterSlotsChanged() {
    // Expects the slot records to be written already, since SetMagicItem builds its views from
    // them.
    SetMagicItem();
    dropOwnProfile();
    UpdateMyItemAccInventory();
}

void cMyItemMain::OnSC_EQUIP_SKILL_SLOT(cGamePacketReader& in) {
    int32_t slot = 0;
    int64_t owned = 0;
    if (!in.Take(&slot) || !in.Take(&owned)) return;
    USERINFO* user = me();
    bool duplicate = false;
    // The slot number comes from the message and indexes a fixed array, so it is checked first.
    // Out of range, the record stays as it was and the refresh below still runs.
    if (user && slot >= 0 && slot < kSlots) {
        cInventory* inv = inventory();
        // An id of -1 means the slot is to be emptied, so no lookup is made. A null item, for
        // whatever reason, leads to the clearing branch.
        cSkillItem* item = owned != -1 ? inv->GetSkillItem(owned) : nullptr;
        if (item) {
            int32_t a = 0, b = 0;
            skillTypes(item, &a, &b);
            // Compares both skill types of the new accessory with those in the other three slots.
            // If the new one has types 12 and 0 and another slot has 5 and 12, the shared 12 sets
            // duplicate. Type 0 means none and is not compared. A duplicate does not stop the
            // equip; it only brings up a notice.
            for (int other = 0; other < kSlots; ++other) {
                if (other == slot) continue;
                int32_t main = 0, second = 0;
                skillTypes(inv->GetSkillItem(user->skillSlotinfo[other].ownedSkillUID), &main, &second);
                for (int32_t type : {main, second})
                    if (type > 0 && (type == a || type == b)) duplicate = true;
            }
            // The slot holds a copy, not a link to the inventory item, so later changes to the
            // item must be copied here again, as the enhance handler does.
            user->skillSlotinfo[slot] = *item->GetSkillItem();
        } else {
            // Zeroing sets ownedSkillUID to 0, which SetMagicItem reads as an empty slot.
            std::memset(&user->skillSlotinfo[slot], 0, sizeof(user->skillSlotinfo[slot]));
        }
    }
    dropOwnProfile();
    if (isShown()) {
        SetMagicItem();
        UpdateMyItemAccInventory();
    }
    if (duplicate) cNoticeBox::ShowNoticeBox(text("mg17036").c_str(), kDuplicateNoticeSeconds);
}

void cMyItemMain::OnSC_SKILL_ITEM_ENHANCE(cGamePacketReader& in) {
    OWNED_SKILL_INFO record{};
    if (!in.Take(&record)) return;
    // Stored first, because SetMagicItem and the result popup below look the accessory up by its
    // id.
    inventory()->AddSkillItem(&record);
    // An equipped copy of the accessory keeps the slot's record current.
    if (USERINFO* user = me()) {
        // The test for a positive id keeps emptied slots, whose id is 0, from matching.
        for (OWNED_SKILL_INFO& slot : user->skillSlotinfo)
            if (slot.ownedSkillUID > 0 && slot.ownedSkillUID == record.ownedSkillUID) slot = record;
    }
    // Sent to whichever scene is current, so another scene showing accessories can react. The slot
    // redraw below is for this scene alone.
    scenes()->updateCurrentScene(VantorMagicItemUpdateDoneEnchant, nullptr);
    if (isShown()) {
        SetMagicItem();
        UpdateMyItemAccInventory();
    }
    myitemlinks::ShowAccEnchantResult(record.ownedSkillUID);
    exchange()->updateWithGroup(2, true);
    dropOwnProfile();
}

void cMyItemMain::OnSC_EQUIP_SKILL_ALL_SLOT(cGamePacketReader& in) {
    std::vector<int64_t> owned;
    if (!in.TakeList<uint16_t>(&owned)) return;
    USERINFO* user = me();
    if (!user) return;
    cInventory* inv = inventory();
    // Stops at the shorter of the list and the four slots. A list of 81 and 0 puts accessory 81 in
    // the first slot, clears the second and leaves the other two alone.
    for (size_t i = 0; i < owned.size() && i < static_cast<size_t>(kSlots); ++i) {
        if (owned[i] > 0) {
            // An id the inventory does not hold leaves the slot as it was, where the single-slot
            // handler clears it.
            if (cSkillItem* item = inv->GetSkillItem(owned[i])) user->skillSlotinfo[i] = *item->GetSkillItem();
        } else {
            std::memset(&user->skillSlotinfo[i], 0, sizeof(user->skillSlotinfo[i]));
        }
    }
    afterSlotsChanged();
    cUtil::ShowNoticeMessage("mg5488");
}

void cMyItemMain::OnReceiveBuyMagicItem(cGamePacketReader& in) {
    int32_t unused = 0, revealKind = 0, drawnCount = 0, ownedCount = 0;
    uint8_t specialPrice = 0;
    std::vector<OWNED_SKILL_INFO> drawn, owned;
    // The reads must keep this order, as both counts come before the lists they size. The drawn
    // list feeds the reveal, and the owned list goes into the inventory.
    if (!(in.Take(&unused) && in.Take(&revealKind) && in.Take(&specialPrice) && in.Take(&drawnCount) &&
          in.Take(&ownedCount) && takeCounted(in, drawnCount, &drawn) && takeCounted(in, ownedCount, &owned)))
        return;
    cInventory* inv = inventory();
    if (!inv) return;
    cGlobal* g = global();
    // Kept in a local because the flag is cleared just below, while the end of the handler still
    // needs to know.
    const bool skipByMail = g->getSkipEffectbyMail();
    const SCENE current = scenes()->getCurSceneID();
    // One way of showing the result is chosen, in order: none for mail, the gacha scene's own for
    // a special price, the lucky-bonus popup, then the chest reveal. If the lucky-bonus popup
    // declines, the chest reveal is used.
    if (skipByMail) {
        g->setSkipEffectbyMail(false);
    } else if (specialPrice != 0) {
        if (current == SCENE_GACHA) ShopServices().gachaReceiveSpecialPriceBuy();
    } else if (g->getDirectRewardType() == kDirectContextLuckyBonus && ShopServices().showLuckyBonusResult()) {
        // The lobby's lucky-bonus popup shows what was drawn.
    } else {
        // A reveal that is already open is reused, and the new items are added to it.
        V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
        if (!reveal) {
            reveal = create_func<V49ChestOpenPopup>::create(kChestTypeAccessoryBox, revealKind);
            if (reveal) V49ChestOpenPopup::attachPopupLayer(reveal);
        }
        if (reveal) {
            // Whether an item is new is judged here, before the owned records are added below;
            // afterwards every one of them would look held.
            for (const OWNED_SKILL_INFO& record : drawn)
                reveal->insertItem(kRevealAccessory, record.SkillUID, record.nCount,
                                   inv->GetSkillItemForSkillUID(record.SkillUID) == nullptr);
        }
    }
    // New: no accessory of the skill was owned before this message.
    std::set<int32_t> heldBefore;
    // A separate pass before any adding, because a lookup made after AddSkillItem would find the
    // record just added.
    for (const OWNED_SKILL_INFO& record : owned)
        if (inv->GetSkillItemForSkillUID(record.SkillUID)) heldBefore.insert(record.SkillUID);
    bool anyNew = false;
    // AddSkillItem must stay on the left of the &&: it has to run for each record, and the other
    // order would skip accessories already held.
    for (const OWNED_SKILL_INFO& record : owned)
        if (inv->AddSkillItem(&record) && heldBefore.count(record.SkillUID) == 0) anyNew = true;
    if (anyNew) cUtil::SetNewIconByType(kNewIconAccessory, true);
    if (skipByMail) {
        g->CallbackDirectGet(nullptr);
    } else if (specialPrice == 0 && V49ChestOpenPopup::isAlive) {
        g->CallbackDirectGet(nullptr);
        // The popup may have been open before this message with another chest type, so its type is
        // checked before it is told that the items are complete.
        if (V49ChestOpenPopup::isAlive->getChestType() == kChestTypeAccessoryBox)
            V49ChestOpenPopup::isAlive->doneInserItem();
    }
    if (current == SCENE_GACHA) {
        if (cSceneBase* shop = scenes()->getCurScene()) shop->refreshAll(VantorShopItemGageCount, nullptr);
    }
    exchange()->updateWithGroup(2, true);
    UpdateMyItemAccInventory();
}

// --- mileage shop ---

void cMyItemMain::OnSC_USER_MILEAGE_SHOP_INFO(cGamePacketReader& in) {
    int64_t nextReset = 0;
    std::vector<_USER_MILEAGE_SHOP_INFO> records;
    if (!in.Take(&nextReset) || !in.TakeList<uint16_t>(&records)) return;
    cGlobal* g = global();
    g->setCardMileageShopNextResetTime(nextReset);
    // The period began one day before the next reset: 1000000 gives 913600. The comparison keeps a
    // very small reset time from underflowing.
    const int64_t periodStart = nextReset > INT64_MIN + kMileageDay ? nextReset - kMileageDay : INT64_MIN;
    std::map<int32_t, _USER_MILEAGE_SHOP_INFO> held;
    for (_USER_MILEAGE_SHOP_INFO record : records) {
        // A purchase from an earlier period no longer counts. With a start of 913600, a record at
        // 900000 drops to a count of 0 and moves to 913600, while one at exactly 913600 keeps its
        // count.
        if (record.periodTime < periodStart) {
            record.buyCount = 0;
            record.periodTime = periodStart;
        }
        held.emplace(record.itemId, record);  // the first record of an id stays
    }
    g->SetMileageShopInfo(held);
}

void cMyItemMain::OnSC_RESULT_MILEAGE_SHOP(cGamePacketReader& in) {
    _USER_MILEAGE_SHOP_INFO purchase{};
    int32_t skipped = 0, cardCount = 0;
    std::vector<OWNED_SKILL_INFO> unread;
    std::vector<stCARD_ITEM> cards;
    // The first list is not used, but it must be read to bring the reader to the cards behind it.
    if (!(in.Take(&purchase) && in.Take(&skipped) && in.Take(&cardCount) && takeCounted(in, skipped, &unread) &&
          takeCounted(in, cardCount, &cards)))
        return;
    global()->UpdateUserMileageShopInfo(purchase);
    cInventory* inv = inventory();
    int gained = 0;
    for (stCARD_ITEM record : cards) {
        const cCardTarnelItem* before = inv->GetCardItem(record.OwnedItemUID);
        // The count is taken before AddCardItem stores the new total. With 3 held and 5 in the
        // record, gained becomes 2, saturated and clamped to fit an int.
        const int64_t had = before ? before->getHaveCount() : 0;
        const bool owned = before != nullptr;
        if (cCardTarnelItem* card = inv->AddCardItem(&record)) card->setIsNew(false);
        if (owned) gained = ClampToInt32(SaturatingSub(record.nCount, had));
    }
    myitemlinks::UpdateMileageItem(currentPopup(kTagMileageBuy), gained);
    dropOwnProfile();
}
