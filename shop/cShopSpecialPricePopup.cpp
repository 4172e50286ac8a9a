// @file The special-price popups: a whole pack of copies of one card or one accessory bought with one press.
#include "shop/cShopSpecialPricePopup.h"

#include <algorithm>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "shop/ShopUi.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Sells a pack of copies of one card or accessory in a single purchase and then plays their
// delivery. show puts the popup under its tag, init loads the layout and the offer, and
// UpdateSpecialPricePopup resets the counters and draws strip, gauge and price. The buy button
// charges the pack and starts a wait that receiveBuy ends before it starts the delivery, during
// which UpdateForDirection redraws gauge and count. The accessory popup keeps this flow and
// overrides the steps that look up the item, its owner and its views. m_item has to be filled
// before the first draw, because name, price and pack size come from it.
constexpr int kActionSaleEnd = 5901;

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
cUiPopupLayer* PopupLayer() { return cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer(); }
std::string Num(long long value) { return cUtil::NumToString(value, 0, nullptr); }

// The old popup of the tag goes before the new one is made, so at most one per tag remains, and
// none when create fails.
template <class Popup>
void ShowTagged(int tag, int itemId, long long endTime) {
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return;
    layer->removeChildByTag(tag);
    if (auto* popup = create_func<Popup>::create(itemId, endTime)) layer->addChild(popup, 0, tag);
}

}  // namespace

// --- card popup ---

void cShopSpecialPricePopup::show(int itemId, long long endTime) {
    ShowTagged<cShopSpecialPricePopup>(kTagSpecialCard, itemId, endTime);
}

bool cShopSpecialPricePopup::init(int itemId, long long endTime) {
    if (!initPopup("popup_cardbanner_special", itemId, endTime)) return false;
    m_itemId = itemId;
    buildSpecialPricePopup();
    return true;
}

// Shared by both popups and draws nothing itself: each init first sets m_itemId and then calls
// buildSpecialPricePopup.
bool cShopSpecialPricePopup::initPopup(const char* layout, int itemId, long long endTime) {
    if (!CCQ7PopupEx::init() || !initWithMultiSceneOfFile("spr/Popup.q7spr", layout, false, 1)) return false;
    cInventory* inv = Inventory();
    // Without an inventory the item is set from a null row; packSize and makeStripView test for a
    // missing inventory or row themselves.
    m_item.setItemInfo(inv ? inv->GetItemInfo(itemId) : nullptr, 0, 0);
    m_endTime = endTime;
    setCommandTarget(this, &cShopSpecialPricePopup::OnCommand);
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, false);
    return true;
}

void cShopSpecialPricePopup::buildSpecialPricePopup() {
    m_remaining = 0;
    m_skip = false;
    m_closePending = false;
    m_cardsNeeded = 0;
    m_cardsOwned = -1;
    m_notMax = true;
    UpdateSpecialPricePopup(false);
}

void cShopSpecialPricePopup::onEnter() {
    cShopRotationPopup::onEnter();
    const int64_t left = SecondsUntil(m_endTime, cSingleton<cGlobal>::sharedClass()->getServerTime());
    // Only a sale ending within a day gets a timer: 3600 s left closes the popup in an hour, 90000
    // s sets none. The tag test stops a second timer when the popup enters again.
    if (left >= kDay || getActionByTag(kActionSaleEnd)) return;
    // An end that has already passed is clamped to a delay of 0, so the popup closes right away
    // instead of waiting a negative time.
    runAfter(static_cast<float>(std::max<int64_t>(0, left)), kActionSaleEnd, &cShopRotationPopup::closeForParent);
}

// The pack size of a card offer is the itemValue of its item row. A missing inventory or row gives
// 0, which the update treats as a pack with nothing left.
int cShopSpecialPricePopup::packSize() const {
    cInventory* inv = Inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(m_item.getItemInfoUid()) : nullptr;
    return row ? static_cast<int>(row->itemValue) : 0;
}

void cShopSpecialPricePopup::readOwner() {
    cInventory* inv = Inventory();
    readCardOwner(inv ? inv->GetItemInfo(m_item.getItemInfoUid()) : nullptr);
}

// Also serves as the redraw after a delivery. It first drops the busy and waiting state, and
// m_remaining has to be set before the strip, the texts and the button are refreshed.
void cShopSpecialPricePopup::UpdateSpecialPricePopup(bool delivered) {
    m_firstCard = m_lastCard = 1;
    m_animStep = 0;
    m_busy = m_maxLevel = false;
    stopWaiting();
    const int64_t price = m_item.getProducePrice_int64();
    const int currency = m_item.getSellPrice().type;
    m_remaining = delivered ? 0 : std::max(0, packSize());
    m_stepCount = m_remaining;
    readOwner();
    SetText(this, "<text>name", m_item.getItemName());
    if (gfx::Node* strip = getControl(stripLayer())) {
        strip->removeAllChildren();
        // The strip starts with ten copies at most: a pack of 30 draws numbers 1 to 10 and leaves
        // m_lastCard at 10, while m_remaining stays 30. Positions count from 0, numbers from 1.
        const int shownCount = std::min(m_remaining, 10);
        for (int number = m_firstCard; number < m_firstCard + shownCount; ++number) {
            addStripView(number - m_firstCard, number);
            m_lastCard = number;
        }
    }
    drawGauge(-1.0f, false);
    Show(this, "<text>nonecard", false);
    if (CCQ7Sprite* icon = getControlAsCCQ7Sprite("<_scene>rudy02")) cUtil::setCurrencyIcon(icon, currency, false);
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>money02"))
        cUtil::setCurrencyPriceStringWithInventory(font, currency, price, false, "mgi1992", "mgi1990", true, true);
    if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite("<btn>02"))
        cUtil::setAutoDiamonButtonStyle(button, currency);
    SetText(this, "<_text>text02", Replaced("mgi2268", "##BUYCOUNT##", Num(m_remaining)));
    SetText(this, "<text>num", Replaced("mgi2464", "##Count##", Num(m_remaining)));
    updateButton();
    // Reached after a delivery, and also for an offer whose pack size came out as 0, so a popup
    // with nothing to sell doesn't stay open.
    if (m_remaining <= 0) closeLater();
}

gfx::Node* cShopSpecialPricePopup::makeStripView(const gfx::Size& size) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(m_item.getItemInfoUid()) : nullptr;
    cCardInfoScene* card = row ? cCardInfoScene::node() : nullptr;
    // Null tells the caller that there is no view, either because the row is unknown or because
    // the card could not be set up.
    if (!card || !card->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    card->UpdateSize(size, true);
    return card;
}

void cShopSpecialPricePopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    // Comes before the sound and the tutorial call, so a press that is held back has no effect at
    // all.
    if (CommandDelayed()) return;
    Sound(name == "<btn>02" ? 52 : 7);
    ToTutorial(name);
    if (name == "<btn>close") {
        PopupClose();
    } else if (name == "<btn>02") {
        // m_busy blocks a second purchase while one is waiting or being delivered; the currency is
        // checked before anything is sent.
        if (m_busy || !cUtil::checkCurrency(&m_item, false)) return;
        CScriptMgr* scripts = CScriptMgr::getInstance();
        if (scripts && scripts->GetUseOutGameScript()) return;
        m_item.buy(true);
        m_buyAll = true;  // the delivery speeds up from its fourth copy
        startWaiting();
    } else {
        // All other names end up here; openInfo tests for its own button and ignores the rest.
        openInfo(name);
    }
}

void cShopSpecialPricePopup::openInfo(const std::string& name) {
    cUiPopupLayer* layer = PopupLayer();
    if (name != "<btn>card" || !layer || m_cardItemId == 0) return;
    if (auto* info = cCharacterInfoPopup::create(m_cardItemId, false, false, false, false))
        layer->addChild(info, 0, kTagCardInfo);
}

void cShopSpecialPricePopup::receiveBuy() {
    // The wait has to end first, as the answer has arrived and its timeout must not run into the
    // delivery.
    stopWaiting();
    m_target = 0;
    DirectionGetOneCardEffect();
}

void cShopSpecialPricePopup::UpdateForDirection() {
    gfx::Node* gauge = getControl("<_layer>gauge");
    float from = 0.0f;
    // The ratio is read before drawGauge redraws the bar, so the animation goes on from the fill
    // now on screen. Without a bar it starts at 0.
    if (auto* bar = gauge ? dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(kTagGaugeSprite)) : nullptr)
        from = bar->aniGetProgressRatio();
    drawGauge(from, true);
    SetText(this, "<text>num", Replaced("mgi2464", "##Count##", Num(m_remaining)));
    updateButton();
}

void cShopSpecialPricePopup::SetGageArrowEffect() {
    if (m_cardItemId != 0) setArrows(getControl("<_layer>gauge"));
}

// --- accessory popup ---

void cShopSpecialPriceItemPopup::show(int itemId, long long endTime) {
    ShowTagged<cShopSpecialPriceItemPopup>(kTagSpecialItem, itemId, endTime);
}

// Doesn't call the card version of init, which would load the card layout and store the offer's
// item id in m_itemId.
bool cShopSpecialPriceItemPopup::init(int itemId, long long endTime) {
    if (!initPopup("popup_cardbanner_special_item", itemId, endTime)) return false;
    cInventory* inv = Inventory();
    const SKILL_STORE_INFO* store = inv ? inv->getSkillStoreInfo(m_item.getSkillStoreIndex()) : nullptr;
    // Set before the build, since readOwner and makeStripView use this skill id during the first
    // draw. It is 0 without a store row, and openInfo then does nothing.
    m_itemId = store ? store->skillUID : 0;
    buildSpecialPricePopup();
    return true;
}

int cShopSpecialPriceItemPopup::packSize() const {
    cInventory* inv = Inventory();
    const SKILL_STORE_INFO* store = inv ? inv->getSkillStoreInfo(m_item.getSkillStoreIndex()) : nullptr;
    // Accessory packs take their size from the skill store row, not from itemValue as cards do.
    return store ? store->itemCount : 0;
}

void cShopSpecialPriceItemPopup::readOwner() { readAccessoryOwner(m_itemId); }

gfx::Node* cShopSpecialPriceItemPopup::makeStripView(const gfx::Size& size) {
    return makeAccessoryView(m_itemId, size);
}

cLuckyItemInfoScene* cShopSpecialPriceItemPopup::AddItem(int position, int number) {
    // The cast gives null when the strip made no view or one of another type.
    return dynamic_cast<cLuckyItemInfoScene*>(addStripView(position, number));
}

int cShopSpecialPriceItemPopup::GetNextItemPos(int shownCount, int position, cLuckyItemInfoScene* item) const {
    return stripPos(shownCount, position, item);
}

void cShopSpecialPriceItemPopup::SetGageArrowEffect() {
    if (m_ownedUid != 0) setArrows(getControl("<_layer>gauge"));
}

void cShopSpecialPriceItemPopup::openInfo(const std::string& name) {
    cUiPopupLayer* layer = PopupLayer();
    if (name != "<btn>item" || !layer || m_itemId == 0) return;
    // Removing the tagged detail first keeps repeated presses from stacking several of them.
    layer->removeChildByTag(kTagAccessoryDetail);
    if (auto* detail = create_func<cMyItemAccDetailPopup>::create(0LL, m_itemId, false, false))
        layer->addChild(detail, 0, kTagAccessoryDetail);
}
