// @file The shop scene: lifecycle, tab view, 0.2 s checks, script queries and the game-currency purchase result.
#include "shop/cGachaScene.h"

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "host/engine/Clock.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCubeMessage.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLobbyScene_support.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/TarnelItemRecords.h"
#include "data/ModelWireRecords.h"
#include "net/cNet.h"
#include "shop/cGachaSceneSupport.h"
#include "shop/cGachaView.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cShopLuckyGachaResetEffect.h"
#include "shop/cShopSpecialPricePopup.h"
#include "shop/cShopPopUp.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

using namespace gacharx;

// True while a banner list request waits for its answer; it holds back further requests until an
// answer, a reconnect or the timeout clears it.
bool cGachaScene::s_bRotationCardSendPacketFlag = false;
// Time of the last banner list request in nanoseconds, meaningful only while the flag above is
// set.
uint64_t cGachaScene::s_rotationCardSentTick = 0;
// Set and cleared by the script commands SetGachaBtnFree and SetGachaBtnNormal, and cleared
// whenever the scene starts.
bool cGachaScene::s_bTutorialSetFreeBtnFlag = false;
// While true, no lucky draw reset is requested; starting the scene clears it.
bool cGachaScene::s_bLuckyGachaResetRefused = false;

namespace {

constexpr int kKeyBack = 6;
constexpr int kZOrderGachaView = 1;
constexpr float kNewMarkDelay = 1.0f;
constexpr int kItemTypeNotStored = 2;
constexpr int kChestTypeDraw = 2;
constexpr int kChestTypeCube = 4;
constexpr int kRevealCard = 1;
constexpr int kRevealItem = 3;
constexpr int kDirectContextLuckyBonus = 58;
constexpr int kTagLuckyBonusPopup = 120;
constexpr int kTagDiceCollectionDetail = 670;
constexpr int kNewIconDice = 9;
constexpr int kShopPopupDiceBought = 15;
constexpr int kShopTag = 343;

/// The lucky-bonus popup: the shown one of its queue sequence, else the one on the popup layer.
cLuckyBonusGamePopup* LuckyBonusPopup() {
    if (cPopUpManager* queue = cPopUpManager::sharedClass()) {
        if (auto* popup = dynamic_cast<cLuckyBonusGamePopup*>(queue->getShowPopupBySequence(popup_sequence_lobby_lucky_bonus_popup)))
            return popup;
    }
    return dynamic_cast<cLuckyBonusGamePopup*>(shownPopup(kTagLuckyBonusPopup));
}

/// The 17002 body after its three leading fields.
struct BuyResult {
    int32_t noNotice = 0;
    int32_t itemId = 0;
    std::vector<stTARNEL_ITEM> items;
    uint8_t specialPrice = 0;
    std::vector<stCARD_ITEM> reveal;
    std::vector<stCARD_ITEM> store;
};

// Fields are read in wire order: both card counts come before either card list. The chain stops at
// the first failed read and may leave the result half filled, so the caller must drop it on false.
bool ReadBuyResult(cGamePacketReader& in, BuyResult* out) {
    int32_t itemCount = 0, revealCount = 0, storeCount = 0;
    return in.Take(&out->noNotice) && in.Take(&out->itemId) && in.Take(&itemCount) &&
           lobbyrx::takeCounted(in, itemCount, &out->items) && in.Take(&out->specialPrice) && in.Take(&revealCount) &&
           in.Take(&storeCount) && lobbyrx::takeCounted(in, revealCount, &out->reveal) &&
           lobbyrx::takeCounted(in, storeCount, &out->store);
}

/// Shows the reveal of a card pack: the alive reveal popup, or a new one attached to the current popup layer;
/// false when none could be made.
bool RevealCardPack(const BuyResult& result) {
    // A reveal already on screen is reused and the new cards are added to it; only a new one needs
    // the popup layer and attaching.
    V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive;
    if (!reveal) {
        cUiPopupLayer* layer = shownPopupLayer();
        reveal = layer ? create_func<V49ChestOpenPopup>::create(kChestTypeDraw, result.itemId) : nullptr;
        if (!reveal) return false;
        V49ChestOpenPopup::attachPopupLayer(reveal);
    }
    cInventory* inv = inventory();
    for (const stCARD_ITEM& card : result.reveal) {
        const int id = card.nCard_ItemID;
        // This lookup relies on the bought cards having been stored in the inventory before the
        // reveal starts; a card that is not found is shown without the new mark.
        cCardTarnelItem* owned = inv ? inv->GetCardItemForItemUID(id) : nullptr;
        const bool isNew = owned && !global()->isCheckingUID(id) && owned->getIsNew();
        reveal->insertItem(kRevealCard, id, card.nCount, isNew);
        // The id is pushed after isCheckingUID was asked, so this entry cannot influence its own
        // new mark.
        global()->push_ItemUIDforBuying(id);
    }
    for (const stTARNEL_ITEM& item : result.items) reveal->insertItem(kRevealItem, item.ItemInfoUID, 0, false);
    // A new reveal has the draw type, so only a reused one can be a cube chest. That one is not
    // finished here; the purchase handler passes it to the cube message at its end.
    if (reveal->getChestType() != kChestTypeCube) reveal->doneInserItem();
    return true;
}

}  // namespace

// Null when the shop scene does not exist or is of another class, so callers test it.
cGachaScene* gacharx::shopScene() { return dynamic_cast<cGachaScene*>(scenes()->GetSceneBase(SCENE_GACHA)); }

// Only the scene on screen is updated, and only if it is one of these two; other scenes are left
// alone.
void gacharx::refreshItemScenes() {
    cSceneBase* scene = scenes()->getCurScene();
    if (auto* myItems = dynamic_cast<cMyItemMain*>(scene)) {
        myItems->ChangeEquippedCard(false);
        myItems->RefreshCardPopup(0);
    } else if (auto* collections = dynamic_cast<cCollectionAchievementScene*>(scene)) {
        collections->notify(9, nullptr);
    }
}

// --- lifecycle ---

void cGachaScene::StartScene() {
    cSceneBase::StartScene();
    // Both flags are static and outlive a visit to the shop, so they are reset before the view is
    // built.
    s_bTutorialSetFreeBtnFlag = false;
    s_bLuckyGachaResetRefused = false;
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    // The view must exist before the tab is chosen: setGachaViewState returns early without one
    // and leaves the requested tab pending.
    buildGachaView();
    setGachaViewState();
}

void cGachaScene::EndScene() {
    cSceneBase::EndScene();
    // Removing the view here makes the next StartScene build a fresh one, as buildGachaView does
    // nothing while a view is present.
    clearGachaView();
}

void cGachaScene::onKeyReleased(int keyCode, gfx::Event*) {
    // For the Back key, _keyBackClicked gets the first chance to use the press; only if it
    // declines does the top bar act on it.
    if (keyCode != kKeyBack || _keyBackClicked()) return;
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (cGNB_TopUI* top = bars ? bars->GetTopUI() : nullptr) top->OnCommandBack();
}

// Answers 3 to "indexOfView" while the tab view exists and 0 in every other case, including a null
// command. The two button commands store the flag first and then refresh, so the redraw can read
// the new state.
int cGachaScene::onscriptCommandMessage(const char* command, int, int) {
    const std::string name = command ? command : "";
    if (name == "indexOfView" && getGachaView()) return 3;
    if (name == "SetGachaBtnFree" || name == "SetGachaBtnNormal") {
        s_bTutorialSetFreeBtnFlag = name == "SetGachaBtnFree";
        refreshAll(VantorDataEventFreeGacha, nullptr);
    }
    return 0;
}

// --- tab view ---

cGachaView* cGachaScene::getGachaView() { return dynamic_cast<cGachaView*>(getChildByTag(kTagGachaView)); }

void cGachaScene::buildGachaView() {
    // The child tag is the only record of the view, so this test keeps a second one from being
    // added.
    if (getGachaView()) return;
    if (cGachaView* view = cGachaView::node()) addChild(view, kZOrderGachaView, kTagGachaView);
}

void cGachaScene::clearGachaView() { removeChildByTag(kTagGachaView, true); }

void cGachaScene::setGachaView(cGachaView* view) {
    // Passing the current view must stop here, since the next step would remove it. Passing null
    // just clears the view.
    if (view == getGachaView()) return;
    clearGachaView();
    if (!view) return;
    // Leaving the old parent may drop the last reference, so the view is held until addChild has
    // taken it. Removal without cleanup keeps its running actions and timers.
    view->retain();
    view->removeFromParentAndCleanup(false);
    addChild(view, kZOrderGachaView, kTagGachaView);
    view->release();
}

void cGachaScene::setGachaViewState() {
    cGachaView* view = getGachaView();
    if (!view) return;
    // The requested tab is used once: it is reset to 0 below, so a later start without a new
    // request opens tab 0. A request for the promotion tab also falls back to 0 while that tab is
    // hidden.
    int tab = global()->getGotoState();
    if (tab == cGachaView::kTabPromotion && !view->IsEventTabVisible()) tab = 0;
    view->setState(tab, false);
    global()->setGotoState(0);
}

void cGachaScene::RefreshGachaViewDataAll(gfx::Node*) {
    // The shop is looked up through the scene manager, so the call does nothing when the scene or
    // its view is missing.
    if (cGachaScene* shop = shopScene()) {
        if (cGachaView* view = shop->getGachaView()) view->refreshAll(VantorDataAll, nullptr);
    }
}

// --- 0.2 s checks ---

void cGachaScene::CheckAndSendRotationCard() {
    // Nothing is requested up to and including the login scene.
    if (shownScene() <= SCENE_LOGIN) return;
    if (s_bRotationCardSendPacketFlag) {
        // Ticks are nanoseconds, so the timeout in seconds is multiplied by 1,000,000,000 before
        // the comparison.
        const uint64_t waited = gfx::Clock::tickNanoseconds() - s_rotationCardSentTick;
        // A lost answer must not stop every later refresh.
        if (waited < static_cast<uint64_t>(kBannerRefreshTimeoutSeconds) * 1000000000ull) return;
        s_bRotationCardSendPacketFlag = false;
    }
    const int64_t now = global()->getServerTime();
    for (const auto& entry : global()->getUserBannerInfoMap()) {
        // A banner is over only when its end time lies before the server time: with endTime 100 it
        // still counts at 100 and triggers a request at 101. One request is enough for the whole
        // list, so the loop ends at the first expired entry.
        if (entry.second.endTime >= now) continue;
        // Flag and time are set before sending, so the next check already finds the request
        // pending.
        s_bRotationCardSendPacketFlag = true;
        s_rotationCardSentTick = gfx::Clock::tickNanoseconds();
        net()->SendCS_BANNER_STORE_LIST_REFRESH();
        return;
    }
}

void cGachaScene::CheckAndSendLuckyGachaReset() {
    // Requests are made only while the shop is on screen, and a refusal silences them until the
    // scene starts again.
    if (shownScene() != SCENE_GACHA || s_bLuckyGachaResetRefused) return;
    global()->initLuckyGacha();
}

void cGachaScene::SetRotationCardSendPacketFlagFalse() { s_bRotationCardSendPacketFlag = false; }

// An answer still due on the old connection is no longer waited for, so the next check may ask
// again at once.
void cGachaScene::OnReconnected() { s_bRotationCardSendPacketFlag = false; }

void cGachaScene::ShowLuckyGachaErrorMessage(int result) {
    // Only results 1340 to 1350, both included, have a message here; 1345 shows the text "rc1345".
    // Other results are ignored.
    if (result < 1340 || result > 1350) return;
    const std::string key = "rc" + std::to_string(result);
    cMessageBox::ShowMessageBox(0, key.c_str(), "s1829");
}

// --- dispatch ---

const std::vector<cGachaScene::ReceiveRow>& cGachaScene::receiveTable() {
    // Built once, on the first call, and shared by all instances. Each row pairs a message id with
    // the member function that reads its body; the search takes the first match, so an id should
    // appear once.
    static const std::vector<ReceiveRow> table = {
        {17002, "OnReceiveBuyTarnelItem", &cGachaScene::OnReceiveBuyTarnelItem},
        {18010, "OnReceiveIapStart", &cGachaScene::OnReceiveIapStart},
        {18011, "OnReceiveIapVerify", &cGachaScene::OnReceiveIapVerify},
        {18012, "OnReceiveIapVerifyRemain", &cGachaScene::OnReceiveIapVerifyRemain},
        {18062, "onReceiveGrowthItem", &cGachaScene::onReceiveGrowthItem},
        {20012, "OnReceiveSendMailbox", &cGachaScene::OnReceiveSendMailbox},
        {25019, "OnReceiveMailboxList", &cGachaScene::OnReceiveMailboxList},
        {25092, "onReceiveGrowthItemList", &cGachaScene::onReceiveGrowthItemList},
        {25109, "OnReceiveBannerStoreList", &cGachaScene::OnReceiveBannerStoreList},
        {25110, "OnReceiveBuyBannerSlotUpdateCard", &cGachaScene::OnReceiveBuyBannerSlotUpdateCard},
        {25111, "OnReceiveBuyBannerSlotUpdateSkill", &cGachaScene::OnReceiveBuyBannerSlotUpdateSkill},
        {25211, "OnReceiveLuckyItemPack", &cGachaScene::OnReceiveLuckyItemPack},
        {25212, "OnReceiveLuckyItemPackReset", &cGachaScene::OnReceiveLuckyItemPackReset},
        {25213, "OnReceiveLuckyItemPackOpen", &cGachaScene::OnReceiveLuckyItemPackOpen},
    };
    return table;
}

void cGachaScene::OnReceive(char* message, int id, int length) {
    // Messages without a row are ignored. The reader is local to this call, so handlers must copy
    // whatever they want to keep.
    for (const ReceiveRow& row : receiveTable()) {
        if (row.id != id) continue;
        cGamePacketReader in(message, length);
        (this->*row.handler)(in);
        return;
    }
}

// --- 17002: a purchase with game currency ---

void cGachaScene::OnReceiveBuyTarnelItem(cGamePacketReader& in) {
    // The whole body is decoded before anything is stored, so a truncated message changes nothing.
    // After that the inventory is filled first, because the scene refresh and the reveal read from
    // it.
    BuyResult result;
    if (!ReadBuyResult(in, &result)) return;
    if (cInventory* inv = inventory()) {
        for (const stTARNEL_ITEM& item : result.items) {
            const _ITEM_INFO* row = global()->GetItemInfo(item.ItemInfoUID);
            // Items of this type are kept out of the inventory but stay in the result, so a reveal
            // still lists them. An item without an info row is stored.
            if (row && row->itemType == kItemTypeNotStored) continue;
            inv->AddItem(&item);
        }
        // Each card is copied because AddCardItem takes a non-const pointer while the result is
        // kept for the reveal.
        for (stCARD_ITEM card : result.store) inv->AddCardItem(&card);
    }
    refreshItemScenes();
    const _ITEM_INFO* row = global()->GetItemInfo(result.itemId);
    // For a cash item, or one without an info row, the work ends once the inventory and the item
    // scenes are updated; no popup follows from here.
    if (!row || row->currencyType == CURRENCY_CASH) return;
    if (shownScene() == SCENE_GACHA) refreshShown(VantorShopItemGageCount);
    if (global()->getSkipEffectbyMail()) {
        // The skip flag serves one purchase, so it is cleared before the callback runs. The
        // callback takes the place of all the popups and mark updates below.
        global()->setSkipEffectbyMail(false);
        global()->CallbackDirectGet(nullptr);
        return;
    }
    // Only the dice and the default branch look at this; card packs are shown regardless.
    const bool quiet = result.noNotice != 0;
    switch (row->itemType) {
        case 1:
        case 46:
        case 47:
            // The three outcomes exclude each other in this order: a special-price purchase, then
            // one made from the lucky bonus popup, then the ordinary card reveal. A special-price
            // purchase shows no reveal even when the shop is not on screen.
            if (result.specialPrice != 0) {
                if (shownScene() == SCENE_GACHA) {
                    if (auto* popup = dynamic_cast<cShopSpecialPricePopup*>(shownPopup(cShopRotationPopup::kTagSpecialCard)))
                        popup->receiveBuy();
                    RefreshGachaViewDataAll(nullptr);
                }
            } else if (cLuckyBonusGamePopup* bonus =
                           global()->getDirectRewardType() == kDirectContextLuckyBonus ? LuckyBonusPopup() : nullptr) {
                bonus->ShowResultPopup();
            } else if (!RevealCardPack(result)) {
                // Leaving the method here also skips the cube check and the bar update after the
                // switch.
                return;  // no reveal could be made: nothing further
            }
            if (getGachaView()) {
                // The marks follow one second later. The view is looked up again at that moment
                // because it may have been removed or replaced meanwhile.
                runAction(gfx::Sequence::create(gfx::DelayTime::create(kNewMarkDelay), gfx::CallFunc::create([this]() {
                                                    if (cGachaView* view = getGachaView()) view->setNewMark();
                                                }),
                                                nullptr));
            }
            break;
        case 3:
            OnReceiveDice(row, quiet);
            break;
        case 22:
            cMessageBox::ShowMessageBox(0, "s3432", "mg3846");
            break;
        case 26:
            removeShownPopup(kTagBuyCubePopup);
            scenes()->BuildIndicator(true);
            break;
        default:
            OnReceiveOther(row, quiet);
            break;
    }
    // This runs after every branch that reaches the end of the switch, since a cube reveal may be
    // open whatever kind of item was bought.
    if (V49ChestOpenPopup::isAlive && V49ChestOpenPopup::isAlive->getChestType() == kChestTypeCube) {
        if (cCubeMessage* cubes = scenes()->getCubueMessageClass()) cubes->DirectGetProcCubeRewardPopup(nullptr);
    }
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

void cGachaScene::OnReceiveDice(const _ITEM_INFO* row, bool quiet) {
    // The open detail popup is closed before the dice data is refreshed. The new icon is set even
    // for a quiet purchase; only the bought popup is left out.
    removeShownPopup(kTagDiceCollectionDetail);
    refreshShown(VantorDataInventoryDice);
    cUtil::SetNewIconByType(kNewIconDice, true);
    if (!quiet && row) cShopPopUp::show(kShopPopupDiceBought, row, kShopTag);
}

void cGachaScene::OnReceiveOther(const _ITEM_INFO* row, bool quiet) {
    // A quiet purchase ends here, so neither the verify key nor the scene is touched.
    if (quiet || !row) return;
    global()->setCurVerifyKey(0);
    if (cSceneBase* scene = scenes()->getCurScene()) scene->refresh(VantorCheckUpdateItem, nullptr);
    if (shownScene() == SCENE_ROOM) {
        cSceneBase* room = scenes()->getCurScene();
        // In the room scene the script is told the item id first; an answer of 123 means no
        // purchase popup is shown, any other answer falls through to it.
        if (room && room->onscriptCommandMessage("BUYTICKET", row->itemInfoUID, 0) == 123) return;
    }
    net()->ShowIAPPopup(2, row, -1);
}
