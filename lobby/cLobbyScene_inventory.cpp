// @file The lobby's inventory, item, tutorial reward and free-box messages.
#include <string>
#include <vector>

#include "clan/cClanHomeScene.h"
#include "core/cLockManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "platform/TovikLogAPI.h"
#include "rules/TarnelItemRecords.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cLayout.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"

using namespace lobbyrx;

namespace {

/// An item whose row has this kind is never added to the item inventory.
constexpr int kItemKindExcluded = 2;
// These two values are passed to the chest popup by revealTutorialCards: the first selects the
// kind of chest it is created for, the second the kind of each entry inserted into it.
constexpr int kChestTypeTutorial = 2;
constexpr int kRevealItemCard = 1;
constexpr int kTagLuckyBonusPopup = 120;

cInventory* inventory() { return global()->getInventory(); }

/// The item kind of an item id (its row's int32 at offset 24); -1 without a row.
int itemKind(int itemId) {
    const _ITEM_INFO* row = global()->GetItemInfo(itemId);
    return row ? row->itemType : -1;
}

// Returns null when another scene is shown or the current scene is of another class, so a handler
// can update the inventory first and then refresh the display only if there is one.
cMyItemMain* shownMyItems() {
    return shownScene() == SCENE_MYITEMMAIN ? dynamic_cast<cMyItemMain*>(scenes()->getCurScene()) : nullptr;
}

cClanHomeScene* shownClanHome() {
    return shownScene() == SCENE_CLANHOME ? dynamic_cast<cClanHomeScene*>(scenes()->getCurScene()) : nullptr;
}

/// Adds the item unless its row has the excluded kind; the added item, or null.
cTarnelItem* addItem(cInventory* inv, const stTARNEL_ITEM& record) {
    if (itemKind(record.ItemInfoUID) == kItemKindExcluded) return nullptr;
    cTarnelItem* item = inv->AddItem(&record);
    // Items added through this path do not keep the new mark, whether they come from a full list
    // or from a tutorial reward.
    if (item) item->setIsNew(false);
    return item;
}

// The record is taken by value, so AddCardItem gets the address of a local copy and the caller's
// const record cannot be altered through it. Unlike addItem, there is no check of the item kind
// here.
cCardTarnelItem* addCard(cInventory* inv, stCARD_ITEM record) {
    cCardTarnelItem* card = inv->AddCardItem(&record);
    if (card) card->setIsNew(false);
    return card;
}

/// The steps shared by the first item and card lists after a login.
void afterWholeList() {
    // The two checks are independent: a list that arrives on the reconnect scene during a new
    // login both changes the scene and hides the indicator.
    if (shownScene() == SCENE_RECONNECT) scenes()->ChangeScene(SCENE_LOBBY);
    if (global()->getIsNewLogin()) scenes()->SetHideReconnectIndicator(3.0f, true);
}

/// The lucky-bonus popup: popup-queue sequence 62, else popup-layer child 120.
cLuckyBonusGamePopup* luckyBonusPopup() {
    gfx::Node* node = gPopMgr ? gPopMgr->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup) : nullptr;
    // The popup layer is searched when the queue has no match and also when there is no popup
    // manager at all.
    if (!node) node = shownPopup(kTagLuckyBonusPopup);
    // Both lookups return a plain node, so the cast also turns a different popup found under the
    // same sequence or tag into null.
    return dynamic_cast<cLuckyBonusGamePopup*>(node);
}

}  // namespace

// Makes the file-local lookup reachable as a member; OnSC_RESULT_SEND_MAIL_INFO uses it to find
// the popup waiting for a mail.
cLuckyBonusGamePopup* cLobbyScene::findLuckyBonusPopup() { return luckyBonusPopup(); }

// --- item, card and skill lists ---

void cLobbyScene::OnSC_TARNEL_ITEM_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<stTARNEL_ITEM> records;
    // The list is read completely before the inventory is touched, so a message that fails to
    // parse leaves the items held so far in place.
    if (!in.TakeList<uint16_t>(&records)) return;
    cInventory* inv = inventory();
    if (!inv) return;
    // The message replaces the whole inventory. Without the clear, items that are no longer in the
    // list would stay.
    inv->ClearInven();
    for (const stTARNEL_ITEM& record : records) addItem(inv, record);
    cSingleton<cLockManager>::sharedClass()->loadLockCardList();
    afterWholeList();
    // The refresh comes last, so the dice popup is redrawn from the refilled inventory.
    if (cMyItemMain* items = shownMyItems()) items->RefreshDicePopup();
}

void cLobbyScene::OnSC_DELETE_TARNEL_ITEM(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t ownedUid = 0;
    if (!in.Take(&ownedUid)) return;
    if (cInventory* inv = inventory()) inv->DelItem(ownedUid);
}

// Shared by the card and dice messages, with the flag selecting the field, the text and the
// refresh. The size is a new total, not an increment: with 100 held, a message of 120 stores 120
// and shows 120 in the box.
void cLobbyScene::inventorySizeGrew(char* data, int length, bool dice) {
    cGamePacketReader in(data, length);
    int32_t size = 0;
    if (!in.Take(&size)) return;
    cPlayer* me = global()->GetMyPlayerInfo();
    if (!me) return;
    const int32_t held = dice ? me->UI.MaxDiceInventory : me->UI.MaxCardInventory;
    // An equal or smaller size ends here, so a repeated message shows no second box and the stored
    // limit cannot shrink.
    if (size <= held) return;
    if (dice) {
        me->UI.MaxDiceInventory = size;
    } else {
        me->UI.MaxCardInventory = size;
    }
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText(dice ? "mg3912" : "mg3911");
    text.Replace("##INVENTORYAFTER##", std::to_string(size).c_str());
    cMessageBox::ShowMessageBox(0, text.c_str(), "mg3835");
    if (dice) {
        if (cMyItemMain* items = shownMyItems()) items->RefreshDicePopup();
    }
}

void cLobbyScene::OnSC_TARNEL_ITEM_CARD_INVENTORY(char* data, int length) { inventorySizeGrew(data, length, false); }

void cLobbyScene::OnSC_TARNEL_ITEM_DICE_INVENTORY(char* data, int length) { inventorySizeGrew(data, length, true); }

void cLobbyScene::OnSC_OWNED_SKILL_LIST(char* data, int length) { skillList(data, length, true); }

void cLobbyScene::OnSC_OWNED_SKILL_UPDATE_LIST(char* data, int length) { skillList(data, length, false); }

// Serves both skill messages. A whole list clears the skills and refills them; an update adds its
// records to those already held and then reports their ids to the clan home.
void cLobbyScene::skillList(char* data, int length, bool whole) {
    cGamePacketReader in(data, length);
    std::vector<OWNED_SKILL_INFO> records;
    // Parsing comes before the clear below, so a broken message cannot empty the skill inventory.
    if (!in.TakeList<uint16_t>(&records)) return;
    cInventory* inv = inventory();
    if (!inv) return;
    if (whole) {
        cSingleton<cLockManager>::sharedClass()->LoadLockSkillItem();
        inv->ClearSkillItemInven();
    }
    for (const OWNED_SKILL_INFO& record : records) {
        if (cSkillItem* skill = inv->AddSkillItem(&record)) skill->setIsNew(false);
    }
    if (cMyItemMain* items = shownMyItems()) items->UpdateMyItemAccInventory();
    // The clan home is told about changes only, so a full list ends once the item scene has been
    // refreshed.
    if (whole) return;
    if (cClanHomeScene* home = shownClanHome()) {
        std::vector<int> ids;
        for (const OWNED_SKILL_INFO& record : records) ids.push_back(record.SkillUID);
        home->OnInventoryValueChanged(ids);
    }
}

void cLobbyScene::OnSC_CARD_ITEM_LIST(char* data, int length) { cardList(data, length, true); }

void cLobbyScene::OnSC_UPDATE_CARD_ITEM_LIST(char* data, int length) { cardList(data, length, false); }

// Serves both card messages. A whole list replaces the cards, restores the locally picked card and
// runs the login steps; an update merges its records and reports their ids to the clan home.
void cLobbyScene::cardList(char* data, int length, bool whole) {
    cGamePacketReader in(data, length);
    std::vector<stCARD_ITEM> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cInventory* inv = inventory();
    if (!inv) return;
    if (whole) inv->ClearCardInven();
    for (const stCARD_ITEM& record : records) addCard(inv, record);
    // This must follow the loop above: changeCard can end in equipPickedCard, which searches the
    // card inventory for the picked uid and would find nothing in the list just cleared.
    if (whole) changeCard();
    if (cMyItemMain* items = shownMyItems()) {
        items->ChangeEquippedCard(false);
        items->RefreshCardPopup(0);
    }
    cSingleton<cLockManager>::sharedClass()->loadLockCardList();
    if (whole) {
        afterWholeList();
        return;
    }
    if (cClanHomeScene* home = shownClanHome()) {
        std::vector<int> ids;
        // The ids passed on are card item ids, not owned uids, and one is added for each record,
        // so two records of the same card give the same id twice.
        for (const stCARD_ITEM& record : records) ids.push_back(record.nCard_ItemID);
        home->OnInventoryValueChanged(ids);
    }
}

// --- tutorial rewards ---

void cLobbyScene::OnSC_TUTORIAL_REWARD_ITEM_TO_INVEN(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t tutorialId = 0, rewardKind = 0, itemCount = 0, shownCount = 0, addedCount = 0;
    std::vector<stTARNEL_ITEM> items;
    std::vector<stCARD_ITEM> shownCards, addedCards;
    // The item count stands right before its list, but both card counts come before both card
    // lists. With counts 1, 3 and 2 the order is: 1, one item, 3, 2, three shown cards, two added
    // cards. Everything is read before any change, so a short message has no effect.
    if (!(in.Take(&tutorialId) && in.Take(&rewardKind) && in.Take(&itemCount) && takeCounted(in, itemCount, &items) &&
          in.Take(&shownCount) && in.Take(&addedCount) && takeCounted(in, shownCount, &shownCards) &&
          takeCounted(in, addedCount, &addedCards)))
        return;
    if (rewardKind == 0) return;
    cGlobal* g = global();
    cInventory* inv = g->getInventory();
    if (!inv) return;
    // Holds the owned uids in the order they were added, items before cards. It also serves as the
    // test for whether the reward put anything into the inventory.
    std::vector<int64_t> added;
    int firstItemId = 0;
    for (const stTARNEL_ITEM& record : items) {
        if (cTarnelItem* item = addItem(inv, record)) {
            // Set only while the list is empty, so firstItemId and added.front() describe the same
            // object. A first record skipped for its kind does not count; the next one that is
            // added takes its place.
            if (added.empty()) firstItemId = record.ItemInfoUID;
            added.push_back(record.OwnedItemUID);
            (void)item;
        }
    }
    // These cards go into the inventory. The shown cards are used below for the reveal and the
    // exchange update and are not added here.
    for (const stCARD_ITEM& record : addedCards) {
        if (addCard(inv, record)) {
            if (added.empty()) firstItemId = record.nCard_ItemID;
            added.push_back(record.OwnedItemUID);
        }
    }
    if (cMyItemMain* myItems = shownMyItems()) {
        myItems->ChangeEquippedCard(false);
        myItems->RefreshCardPopup(0);
    }
    if (!added.empty()) {
        // Reward kind 2 asks the server to equip the first object added. The request carries the
        // kind from that object's row, which is -1 if the row is missing.
        if (rewardKind == 2) {
            if (cPlayer* me = g->GetMyPlayerInfo())
                net()->SendCS_EQUIP_TARNEL_ITEM(me->UI.UNum, itemKind(firstItemId), added.front());
        } else if (rewardKind == 5) {
            // The reveal draws the shown cards, but it is reached only if at least one item or
            // card was really added.
            revealTutorialCards(tutorialId, shownCards);
        }
    }
    // Depends on the shown cards alone, so it runs for every nonzero reward kind, even if nothing
    // was added.
    if (!shownCards.empty()) cSingleton<cExchangeSystem>::sharedClass()->updateWithGroup(1, true);
}

// Must run after the reward cards are in the inventory, because the new mark is worked out from
// the counts held at that time.
void cLobbyScene::revealTutorialCards(int tutorialId, const std::vector<stCARD_ITEM>& cards) {
    const TutorialRewardInfo* tutorial = cSingleton<cDataFileManager>::sharedClass()->getTutorialInfo(tutorialId);
    if (!tutorial) return;
    // An open chest popup is reused and gets the cards as further entries; a new one is created
    // only if none is alive, which needs a popup layer to attach to.
    V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
    if (!reveal) {
        cUiPopupLayer* layer = shownPopupLayer();
        // The chest shown is the one of the tutorial's reward item.
        reveal = layer ? create_func<V49ChestOpenPopup>::create(kChestTypeTutorial, tutorial->rewardItem) : nullptr;
        if (!reveal) return;
        V49ChestOpenPopup::attachPopupLayer(reveal);
    }
    cInventory* inv = inventory();
    for (const stCARD_ITEM& card : cards) {
        if (TovikLogAPI::hasInstance()) TovikLogAPI::getInstance()->GotchaTutorial(card.nCard_ItemID);
        // A held count equal to the record's own count is taken to mean that none was held before.
        // For a gain of 2, holding 2 marks the card as new, while holding 5 does not.
        const bool isNew = inv && inv->GetCardItemCount(card.nCard_ItemID) == card.nCount;
        reveal->insertItem(kRevealItemCard, card.nCard_ItemID, card.nCount, isNew);
    }
    // Called once after the loop, when the entries are complete.
    reveal->doneInserItem();
}

void cLobbyScene::OnSC_TUTORIAL_REWARD_CUBE_TO_INVEN(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t unused = 0, result = 0;
    CUBE_INFO cube{};
    // The first number is read just to reach the fields behind it; the reads must follow the
    // message order.
    if (!(in.Take(&unused) && in.Take(&result) && in.Take(&cube))) return;
    if (result == 0) return;
    if (cInventory* inv = inventory()) inv->AddCubeItem(&cube);
}

void cLobbyScene::OnSC_TUTORIAL_REWARD_SKILL_TO_INVEN(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t unused = 0, result = 0, first = 0, second = 0;
    std::vector<OWNED_SKILL_INFO> firstList, secondList;
    // Both counts come before both lists. The message must parse to its end before the exchange
    // group is updated, and a zero result is dropped.
    if (!(in.Take(&unused) && in.Take(&result) && in.Take(&first) && in.Take(&second) &&
          takeCounted(in, first, &firstList) && takeCounted(in, second, &secondList)))
        return;
    if (result != 0) cSingleton<cExchangeSystem>::sharedClass()->updateWithGroup(2, true);
}

// The message names a currency but carries no amount, so the chosen slot is set to 1. Currency 1,
// for example, gives one gold to the effect; no balance is changed here.
void cLobbyScene::OnSC_TUTORIAL_REWARD_CURRENCY(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t unused = 0, currency = 0;
    if (!(in.Take(&unused) && in.Take(&currency))) return;
    cGNB_TopUI* top = cSingleton<cGNBManager>::sharedClass()->GetTopUI();
    if (!top) return;
    MailboxReceiveInfo info;
    switch (currency) {
    case 0: info.values[MailboxReceiveInfo::kDiamond] = 1; break;
    case 1: info.values[MailboxReceiveInfo::kGold] = 1; break;
    case 2: info.values[MailboxReceiveInfo::kHeart] = 1; break;
    case 8: info.values[MailboxReceiveInfo::kMenuItem] = 1; break;
    // An unlisted currency sets no slot, yet the top bar still gets the record.
    default: break;
    }
    info.setStartPoint(cLayout::getScreenCenter());
    // The record lives on this function's stack, so the pointer is valid only until the call
    // returns.
    top->didEndMailboxReceive(&info);
}

// --- free box and lucky bonus ---

void cLobbyScene::OnSC_REWARD_FREE_BOX_REFILL(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t lastOpen = 0, serverTime = 0;
    int32_t left = 0;
    if (!(in.Take(&lastOpen) && in.Take(&left) && in.Take(&serverTime))) return;
    cGlobal* g = global();
    // All three values are stored before the push call below. That call takes no arguments, so
    // anything it needs from this message must already be in the global state.
    g->setServerTime(serverTime);
    g->setRewardFreeBoxLeftCount(left);
    g->setRewardFreeBoxLastOpenTime(lastOpen);
    cUtil::SendRewardFreeCubePush();
}

void cLobbyScene::OnSC_ERROR_REWARD_FREE_CUBE(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t code = 0;
    if (!in.Take(&code)) return;
    static const char* const kTexts[] = {"s6396", "s1827", "s6397"};
    // The code is used directly as the index into the three texts, so this range has to follow the
    // table if an entry is added or removed.
    if (code < 0 || code > 2) return;
    cMessageBox::ShowMessageBoxError(kTexts[code], "mg3822");
}

void cLobbyScene::OnSC_USE_FREE_RANDOM_BOX(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t values[4];
    if (!in.Take(&values)) return;
    cLuckyBonusGamePopup* popup = luckyBonusPopup();
    if (!popup) return;
    // A third value of -1 makes the second value the result. The values 5, 7, -1, 1 lead to a call
    // with 7, 5, true, true; the values 5, 7, 9, 0 lead to 9, 5, false, false.
    const bool firstValue = values[2] == -1;
    popup->ShowGotchRandomItem(firstValue ? values[1] : values[2], values[0], firstValue, values[3] > 0);
}
