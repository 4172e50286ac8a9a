// @file The special-price block and its offer tiles.
#include "shop/cShopSpecialPriceLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/cGlobal.h"
#include "data/ModelWireRecords.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "rules/SkillRecords.h"
#include "shop/ShopUi.h"
#include "shop/cShopOfferTileParts.h"
#include "shop/cShopSpecialPricePopup.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"

using namespace shopui;

namespace {

// Draws a block of special-price offers with one shared countdown, and the tile of each offer. The
// block turns the offer map into tiles in numbered host layers and checks once a second whether
// the sale of the first placed offer has ended. A tile keeps its offer row and a shop item made
// from it, draws picture, gauge and button from them, and redraws only the parts tied to a given
// data event. A press checks again that the item can be bought and paid for, then opens the card
// or accessory popup with the sale's end time.
constexpr const char* kFile = "spr/store.q7spr";
constexpr const char* kCountdownKey = "specialPriceCountdown";
constexpr const char* kSaleEndKey = "specialPriceSaleEnd";

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

// Accepts a null row, which setGage relies on: it passes on the result of GetItemInfo unchecked.
const SKILL_STORE_INFO* StoreRowOf(const _ITEM_INFO* row) {
    cInventory* inv = Inventory();
    return row && inv ? inv->getSkillStoreInfo(row->skillStoreIndex) : nullptr;
}

}  // namespace

// --- block ---

bool cShopSpecialPriceLayer::init(const std::multimap<int, _stGachaItem>& offers) {
    if (!initWithMultiSceneOfFile(kFile, "Event_list_10")) return false;
    m_offers = offers;
    setCommandTarget(this, &cShopSpecialPriceLayer::OnCommand);
    buildShopSpecialPriceLayer();
    return true;
}

// Fills the places without gaps, in the key order of the map. Control names hold the number of
// offers and the place: with three offers of which the second cannot be bought, the first goes to
// 3_1 and the third to 3_2, since n is taken before that filter.
void cShopSpecialPriceLayer::buildShopSpecialPriceLayer() {
    const int n = std::min(static_cast<int>(m_offers.size()), kMaxOffers);
    int k = 0;
    for (const auto& entry : m_offers) {
        const _stGachaItem& row = entry.second;
        if (!cUtil::IsBuyPossibleEventItem(row.btn1_item, false)) continue;
        // Written before the tile exists. If no tile comes of it, k stays and the next offer that
        // can be bought writes the same text again.
        SetItemCount(STRINGUTIL::printed("<text>txt%d_%d", n, k + 1), row);
        gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%d_%d", n, k + 1));
        cShopSpecialPriceItem* tile = host ? cShopSpecialPriceItem::create(row) : nullptr;
        if (!tile) continue;
        host->addChild(tile);
        if (k == 0) m_countdownItem = row.btn1_item;
        ++k;
    }
    // Shows the time at once, as the scheduled updates start only with onEnter.
    updateRemainTime(0.0f);
}

// A card pack has its count in the item row, an accessory pack in the skill-store row. A missing
// row or another type leaves 0, which clears the text and with it whatever an earlier offer wrote
// there.
void cShopSpecialPriceLayer::SetItemCount(const std::string& control, const _stGachaItem& row) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(row.btn1_item) : nullptr;
    int64_t count = 0;
    if (item && row.gachaType == cShopSpecialPriceItem::kCardPack) {
        count = item->itemValue;
    } else if (item && row.gachaType == cShopSpecialPriceItem::kAccessoryPack) {
        const SKILL_STORE_INFO* store = StoreRowOf(item);
        count = store ? store->itemCount : 0;
    }
    SetText(this, control.c_str(), count == 0 ? std::string() : Replaced("mgi2464", "##Count##", std::to_string(count)));
}

void cShopSpecialPriceLayer::onEnter() {
    cQ7UiLayer::onEnter();
    schedule([this](float dt) { updateRemainTime(dt); }, 1.0f, kCountdownKey);
}

void cShopSpecialPriceLayer::onExit() {
    unschedule(kCountdownKey);
    cQ7UiLayer::onExit();
}

// Without a sale entry the countdown ends and the text stays as it is. An expired sale ends it
// too, but still writes a time of 0, as a negative remainder is raised to 0 first.
void cShopSpecialPriceLayer::updateRemainTime(float) {
    if (!getControl("<_text>time")) return;
    cInventory* inv = Inventory();
    cEventStoreInfo* sale = inv ? inv->GetEventStoreInfo(m_countdownItem) : nullptr;
    if (!sale) {
        SetTimeOver();
        unschedule(kCountdownKey);
        return;
    }
    int64_t seconds = sale->getRemaintime();
    if (seconds <= 0) {
        SetTimeOver();
        unschedule(kCountdownKey);
        seconds = 0;
    }
    Q7String text = Text("mg5659");
    cUtil::GetTimeStr_DISPLAYTIME_LEFT(seconds, &text);
    SetText(this, "<_text>time", text.c_str());
}

void cShopSpecialPriceLayer::SetTimeOver() {
    gfx::Node* host = getControl("<layer>Event_list_10_fx");
    CCQ7AnimationUILayer* effect = host ? CCQ7AnimationUILayer::simpleUI(kFile, "Event_list_10_fx", true) : nullptr;
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    // The effect halts on its last frame and is not removed, so the end picture stays on the
    // block.
    effect->aniSetPauseOnEnd(true);
    host->addChild(effect);
}

void cShopSpecialPriceLayer::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(7);
    ToTutorial(name);
}

// --- tile ---

bool cShopSpecialPriceItem::init(const _stGachaItem& row) {
    // A refused row gives no tile, and the block then moves on without using up a place.
    if (row.gachaType != kCardPack && row.gachaType != kAccessoryPack) return false;
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(row.btn1_item) : nullptr;
    if (!item || !initWithMultiSceneOfFile(kFile, row.gachaType == kCardPack ? "card" : "item")) return false;
    m_row = row;
    m_item.setItemInfo(item, 0, 0);
    setCommandTarget(this, &cShopSpecialPriceItem::OnCommand);
    buildShopSpecialPriceItem();
    return true;
}

// Settles the fixed parts, then lets refresh draw the rest. The lock has to be known before that,
// because setButton and setImage read m_locked. A locked accessory hides its buy button and shows
// the price on a separate control instead.
void cShopSpecialPriceItem::buildShopSpecialPriceItem() {
    Show(this, "<btn>001", false);
    if (m_row.gachaType == kCardPack) {
        Show(this, "<scene>001_d", false);
    } else {
        m_lockLevel = AccessoryLockLevel();
        m_locked = m_lockLevel > 0;
        Show(this, "<scene>001_d", m_locked);
        Show(this, "<btn>blank01", !m_locked);
        Show(this, "<btn>item1", !m_locked);
        if (m_locked) {
            const int currency = m_item.getSellPrice().type;
            cUtil::setCurrencyIcon(getControl("<_layer>money01_d"), nullptr, currency, m_item.getProductId().c_str());
            if (CCQ7Font* font = getControlAsCCQ7Font("<_text>money01_d"))
                cUtil::setCurrencyPriceStringWithInventory(font, currency, m_item.getProducePrice_int64(), true, "mgi1992",
                                                           "mgi1990", true, true);
        }
    }
    refresh(VantorDataAll, nullptr);
}

// The picture, with its lock sign, is drawn only by a full refresh; the other kinds renew just the
// gauge, the button or the event timer. Kinds not listed change nothing.
void cShopSpecialPriceItem::refresh(eVantorDataType kind, void*) {
    switch (kind) {
        case VantorDataAll:
            setEventUiAndSchedule();
            setImage();
            setGage();
            break;
        case VantorDataPlayerEventStoreBuyCountUpdate:
        case VantorShopItemGageCount:
            setGage();
            break;
        case VantorDataEventFreeGacha:
            setButton();
            setGage();
            break;
        case VantorDataEventShop:
            setEventUiAndSchedule();
            setGage();
            break;
        default:
            break;
    }
}

void cShopSpecialPriceItem::setImage() {
    if (m_row.gachaType == kCardPack) {
        AddOfferCardToken(this, m_row.btn1_item);
        return;
    }
    gfx::Node* icon = getControl("<layer>item01");
    if (!icon) return;
    // Without this a second full refresh would put another icon on top of the first.
    icon->removeAllChildrenWithCleanup(true);
    cUtil::AddSkillIcon(icon, m_item.getSkillStoreIndex(), -1, false, false, false);
    if (m_locked) AddSlotLock(icon, m_lockLevel);
}

void cShopSpecialPriceItem::setButton() {
    cUtil::setButtonPrice(this, &m_item, "1", "<btn>item1");
    cUtil::setButtonFreeBuy(this, &m_item, "1");
    // Kept for OnCommand, where the blank area opens the popup only while the button itself is
    // enabled.
    m_buttonEnabled = cUtil::IsBuyPossibleEventItem(m_row.btn1_item, true) && !m_locked;
    EnableButton(this, "<btn>item1", m_buttonEnabled);
}

// The event data is renewed first, as the remaining time is read from it. One timer then redraws
// the button when the event ends: 90 seconds left give one call after 90 s, 0 gives none. Removing
// the old timer keeps an outdated end time from firing.
void cShopSpecialPriceItem::setEventUiAndSchedule() {
    m_item.updateShopEvent();
    setButton();
    unschedule(kSaleEndKey);
    const int64_t left = m_item.getEventRemainTime();
    if (left > 0) scheduleOnce([this](float dt) { setEventItem1(dt); }, static_cast<float>(left), kSaleEndKey);
}

void cShopSpecialPriceItem::setEventItem1(float) {
    setButton();
    unschedule(kSaleEndKey);
}

void cShopSpecialPriceItem::onExit() {
    // The timer's callback uses this tile, so it is taken off when the tile leaves.
    unschedule(kSaleEndKey);
    cQ7UiLayer::onExit();
}

void cShopSpecialPriceItem::setGage() {
    if (!getControl("<scene>gauge_bg01")) return;
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(m_row.btn1_item) : nullptr;
    const bool card = m_row.gachaType == kCardPack;
    DrawOfferGauge(this, card ? CardOfferGauge(item, 0) : AccessoryOfferGauge(StoreRowOf(item), 0), card);
}

void cShopSpecialPriceItem::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    // Asked again at the press, since the answer may have changed after the button was last drawn.
    if (!cUtil::IsBuyPossibleEventItem(m_row.btn1_item, true)) return;
    Sound(7);
    ToTutorial(name);
    if (name == "<btn>item1" || (name == "<btn>blank01" && m_buttonEnabled)) openPopup();
}

void cShopSpecialPriceItem::openPopup() {
    if (!cUtil::checkCurrency(&m_item, false)) return;
    cInventory* inv = Inventory();
    cEventStoreInfo* sale = inv ? inv->GetEventStoreInfo(m_row.btn1_item) : nullptr;
    // Without a sale entry the popup is given 0 as its end time.
    const long long end = sale ? sale->GetStoreInfo()->end_DateTime : 0;
    if (m_row.gachaType == kCardPack) cShopSpecialPricePopup::show(m_row.btn1_item, end);
    else cShopSpecialPriceItemPopup::show(m_row.btn1_item, end);
}
