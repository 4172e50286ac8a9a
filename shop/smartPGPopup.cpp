// @file The purchase guidance's own offer popup.
#include "shop/smartPGPopup.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Touch.h"
#include "net/cNet.h"
#include "platform/cIAPManager.h"
#include "shop/ShopUi.h"
#include "shop/cPackageCloseNotice.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopPopUp.h"
#include "shop/smartPurchasingGuidance.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cPopUpManager.h"

using namespace shopui;

namespace {

// Shows the offer of one guided package with its store price and rewards, and leads to its
// purchase. InitPop has to follow node, as it copies the package and builds the layout. The buy
// button hands the item to the shop popup, while Purchase goes straight to the store request.
// Closing by button or key first asks through cPackageCloseNotice, and a finished purchase reaches
// the offer through didEndBuySuccess, which looks it up in the popup queue.
constexpr const char* kFile = "spr/pop_recommend.q7spr";
constexpr const char* kFallbackScene = "recommend_pop1";

}  // namespace

smartPGPopup* smartPGPopup::node() {
    // InitPop builds the layer (initWithMultiSceneOfFile runs its init).
    return gfx::init_autorelease(new (std::nothrow) smartPGPopup(), [](smartPGPopup*) { return true; });
}

bool smartPGPopup::InitPop(const smartPurchasingGuidanceObject& package) {
    // The values are copied, not referenced, because showPurchasingGuidance can erase the package
    // from its list right after queuing this popup.
    m_packageId = package.id;
    m_itemInfoUID = package.itemInfoUID;
    m_stamp = package.stamp;
    m_rewards = package.rewards;
    // The scene named after the package is tried first; the fallback is loaded only when that one
    // fails.
    if (!initWithMultiSceneOfFile(kFile, package.name.c_str(), true, 1) &&
        !initWithMultiSceneOfFile(kFile, kFallbackScene, true, 1)) {
        init();  // an empty popup
        return false;
    }
    const char* product = cUtil::GetProductID(m_itemInfoUID);
    // A missing product id becomes an empty string, so the price lookups below never get a null
    // pointer.
    const std::string productId = product ? product : "";
    SetText(this, "<_text>coast", cIAPManager::GetPriceToProductID(productId.c_str()));
    SetText(this, "<_text>Krw", cIAPManager::GetCurrencyCodeToProductID(productId.c_str()));
    if (gfx::Node* host = getControl("<layer>list")) {
        // The layout is picked by the number of rewards: three rewards load "list3". When there is
        // no such layout m_rewardList stays null, and onTouchBegan then shows no tooltips.
        m_rewardList = CCQ7UILayer::simpleUI(kFile, STRINGUTIL::printed("list%d", static_cast<int>(m_rewards.size())).c_str());
        if (m_rewardList) {
            host->addChild(m_rewardList, kListZ);
            // Controls count from 1 and the vector from 0, so m_rewards[0] fills "<_layer>item1".
            // onTouchBegan relies on the same mapping.
            for (size_t i = 0; i < m_rewards.size(); ++i) insertItem(m_rewardList, static_cast<int>(i) + 1, m_rewards[i]);
        }
    }
    buildPurchaseGuideView();
    // The base class must not close the popup on the key itself, since onKeyReleased asks the
    // player first.
    setIsKeypad_closePopupEnabled(false);
    return true;
}

// Icon and amount are looked up separately, so a layout that has only one of them still shows that
// one.
void smartPGPopup::insertItem(CCQ7UILayer* list, int index, int item) {
    if (!list) return;
    if (gfx::Node* icon = list->getControl(STRINGUTIL::printed("<_layer>item%d", index)))
        cUtil::AddIconImage(icon, 0, item, -1, -1, -1, index != 1);
    if (CCQ7Font* amount = list->getControlAsCCQ7Font(STRINGUTIL::printed("<_text>item%d", index).c_str()))
        cUtil::SetVauleNum(amount, item, -1, -1, -1, -1);
}

void smartPGPopup::buildPurchaseGuideView() { AddPurchaseGuideView(this); }

void smartPGPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Bound on entering and not in InitPop, so the handler is also set when InitPop returned early
    // with an empty popup.
    setCommandTarget(this, &smartPGPopup::OnCommand);
}

void smartPGPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>close") {
        showCloseConfirmPopup();
    } else if (name == "<btn>buy") {
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        cItemInfo item;
        // Package id and stamp travel with the item, the same pair that Purchase sends to the
        // server.
        item.setItemInfo(global->GetItemInfo(m_itemInfoUID), m_packageId, m_stamp);
        cShopPopUp::show(4, item, cShopPopUp::kTag, 1);
    }
}

void smartPGPopup::showCloseConfirmPopup() { cPackageCloseNotice::show(kCloseTag, this); }

void smartPGPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    if (keyCode == 6) showCloseConfirmPopup();
}

bool smartPGPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    CCQ7PopupEx::onTouchBegan(touch, event);
    // Every path returns true, so the popup claims each touch and nothing below it reacts, even
    // when no reward was hit.
    if (!touch || !m_rewardList) return true;
    for (size_t i = 0; i < m_rewards.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        gfx::Node* item = m_rewardList->getControl(STRINGUTIL::printed("<_layer>item%d", index));
        if (!item) continue;
        // The touch is converted into the slot's own space, where the slot spans from 0 to its
        // width and height, edges included.
        const gfx::Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const gfx::Size& size = item->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        // The first reward hangs its tooltip on the list's background scene, the others on the
        // parent of their slot.
        gfx::Node* anchor = index == 1 ? m_rewardList->getControl("<scene>bg") : item->getParent();
        // Half the slot's width, less 18 for the first reward: a slot 100 wide gives 32 there and
        // 50 for the others.
        const float offset = size.width / 2 - (index == 1 ? 18.0f : 0.0f);
        showRewardTip(anchor, m_rewards[i], touch->getLocation().x, offset);
        break;
    }
    return true;
}

CCQ7UILayerEx* smartPGPopup::showRewardTip(gfx::Node* sprite, int item, float x, float offset) {
    // The tip becomes a sibling of the anchor, because its position is worked out from the
    // anchor's own and only holds in that parent's space.
    gfx::Node* parent = sprite ? sprite->getParent() : nullptr;
    if (!parent) return nullptr;
    CCQ7UILayerEx* tip = CCQ7UILayerEx::simpleUI("spr/pop_daily_bonus.q7spr", "tooltip1");
    if (!tip) return nullptr;
    const bool right = x < kTipSideX;
    const float side = right ? 1.0f : -1.0f;
    gfx::Node* box = tip->getControl("<layer>size");
    const gfx::Size size = box ? box->getContentSize() : tip->getContentSize();
    gfx::Vec2 at = sprite->getPosition();
    // With offset 50 and a box 200 wide, a touch at x 300 moves the tip 150 to the right of the
    // anchor, and one at x 900 moves it 150 to the left.
    at.x += side * (offset + size.width / 2);
    at.y += size.height / 3;
    tip->setPosition(at);
    // One arrow of the four stays visible: number 2 when the tip is on the right, number 4 when it
    // is on the left.
    for (int n = 1; n <= 4; ++n)
        if (gfx::Node* arrow = tip->getControl(STRINGUTIL::printed("<scene>arrow%d", n))) arrow->setVisible(n == (right ? 2 : 4));
    if (gfx::Node* icon = tip->getControl("<layer>item1")) cUtil::AddIconImage(icon, 0, item, -1, -1, -1, false);
    cUtil::SetIconName(tip->getControlAsCCQ7Font("<text>item1"), item, -1, -1, -1);
    parent->addChild(tip, kTipZ);
    // No member keeps the tip; it removes itself when the delay is over.
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(kTipSeconds), gfx::RemoveSelf::create()));
    return tip;
}

void smartPGPopup::closeByItemInfoID(int itemId) {
    if (itemId == m_itemInfoUID) closePopup(nullptr);
}

void smartPGPopup::didEndBuySuccess(int itemId) {
    cCallTrace::recordCall("smartPGPopup::didEndBuySuccess", std::to_string(itemId));
    cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance();
    gfx::Node* shown = queue ? queue->getShowPopupBySequence(popup_sequence_PurchasingGuidance_popup) : nullptr;
    // The cast is needed because JSON popups are queued under the same sequence. Those are left
    // alone, and so is an offer for another item.
    if (auto* offer = dynamic_cast<smartPGPopup*>(shown)) offer->closeByItemInfoID(itemId);
}

void smartPGPopup::Purchase() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Stored before the checks, so the item id is already set when PurchasesError is called.
    global->setIAPItemInfoUID(m_itemInfoUID);
    const char* product = cUtil::GetProductID(m_itemInfoUID);
    cPlayer* player = global->GetMyPlayerInfo();
    // Without a product id or a player nothing is sent, and the current product id keeps its
    // former value.
    if (!product || !*product || !player) {
        cSingleton<cSceneManager>::sharedClass()->PurchasesError(-1, false);
        return;
    }
    global->setCurProductID(product);
    cSingleton<cNet>::sharedClass()->SendCS_IAP_START(product, false, player->UI.userUID, player->UI.DBConnectID,
                                                     m_packageId, m_stamp);
}

void smartPGPopup::closePopup(gfx::FiniteTimeAction* action) {
    // Comes before the base close, while this popup surely still exists.
    cPurchaseGuideView::unregisterNoticeOf(this);
    CCQ7PopupEx::closePopup(action);
}
