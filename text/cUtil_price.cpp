// @file cUtil: buy buttons (currency icon, price form, button style, free draw), the item forms of the pay check,
// the balance and sale checks, the growth-package reward marks and the shop's new mark, the diamond-ticket discount, the purchase-date
// rules and the cube open price.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/IPlatformServices.h"
#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalDataManager.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/UserDefault.h"
#include "text/LocalizeUtils.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using namespace utiltables;

// Fills the shop's buy buttons and answers the questions behind them: can the player pay, is a
// reward waiting, has enough time passed since a purchase. setButtonPrice is the main path: it
// takes the item's sell price type and sets the currency icon, the price fonts, the button sprite
// and the owned mark, finding controls by fixed names plus the caller's suffix. The checks fetch
// player, inventory and tables anew on each call and keep nothing between calls. When one of those
// objects is missing, the usual answer is neutral: false, 0, null or the price unchanged.
const char* const kLackKey = "mgi1992";
const char* const kEnoughKey = "mgi1990";
/// The balance option of the days between purchases.
const int kRebuyDaysOption = 64;
const int64_t kSecondsPerDay = 86400;
/// The floating-banner position of the shop's events, their link types and the regional functions they need.
const int kStoreBannerPosition = 3;
const int kFirstBuyLink = 18;
const int kGrowPackageLink = 10;
// isNewShopEvent pairs these with the link types above: link 18 needs function 37 and link 10
// needs function 38, while 39 stands alone for the diamond ticket.
const int kFirstBuyFunction = 37;
const int kGrowPackageFunction = 38;
const int kDiaTicketFunction = 39;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Player and inventory are both reached through cGlobal, so a null result here covers a missing
// cGlobal as well as a missing player.
cPlayer* MyPlayer() {
    cGlobal* global = Global();
    return global ? global->GetMyPlayerInfo() : nullptr;
}

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

// Ignoring null lets one routine serve layouts that leave out some of the named controls.
void SetVisible(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

/// The amount a price text stands for (its leading digits, separators skipped).
int64_t AmountOfText(const std::string& text) {
    // Commas, dots and blanks are dropped and the first other character ends the number: "12,500
    // P" gives 12500. A dot counts as grouping, so the text must hold a whole amount. A minus
    // counts only in front of the digits, and a text without digits gives 0.
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
        else if (c == '-' && digits.empty()) digits += c;
        else if (c != ',' && c != '.' && c != ' ') break;
    }
    return std::strtoll(digits.c_str(), nullptr, 10);
}

/// One price font: the store text for real money, else the amount coloured by the balance and kept updated.
void FillPrice(CCQ7Font* font, int sellType, const std::string& priceText) {
    if (!font) return;
    // Cash prices are shown exactly as the store text has them; parsing them into an amount would
    // lose the currency sign and the decimals.
    if (sellType == CURRENCY_CASH) {
        font->setText(priceText.c_str());
        return;
    }
    cUtil::setCurrencyPriceStringWithInventory(font, sellType, AmountOfText(priceText), true, kLackKey, kEnoughKey,
                                               true, true);
}

/// Shows and fills "<_text>money", "<_text>money_t" and "<_text>money_b" + s by the item's sale state.
void FillPriceFonts(CCQ7UILayer* layer, const cItemInfo* item, const std::string& s) {
    // An item shows either the single price or the before-and-after pair, never both. Visibility
    // is set on all three fonts each time, so a control reused for another item does not keep the
    // previous state, but text is written only to the fonts that are shown.
    const bool sale = item->isSale();
    const int sellType = item->getSellPrice().type;
    CCQ7Font* money = layer->getControlAsCCQ7Font(("<_text>money" + s).c_str());
    SetVisible(money, !sale);
    if (!sale) FillPrice(money, sellType, item->getProductPrice(false));
    CCQ7Font* before = layer->getControlAsCCQ7Font(("<_text>money_t" + s).c_str());
    CCQ7Font* after = layer->getControlAsCCQ7Font(("<_text>money_b" + s).c_str());
    SetVisible(before, sale);
    SetVisible(after, sale);
    if (!sale) return;
    FillPrice(before, sellType, item->getProductPriceNoSale(false));
    FillPrice(after, sellType, item->getProductPriceSale(false));
}

// An id of one or two characters, such as "0", counts as no store product; at least three are
// needed.
bool HasStoreProduct(const cItemInfo* item) { return item->getProductId().size() > 2; }

// The shared body of both popup overloads. Unlike the plain layer form it uses the suffix as
// given, with no "_iap" names, and hides no other set of controls first.
void PopupPriceString(CCQ7UILayer* popup, const cItemInfo* item, const char* suffix) {
    if (!popup || !item) return;
    const std::string s = suffix ? suffix : "";
    FillPriceFonts(popup, item, s);
    SetVisible(popup->getControl(("<_scene>sale" + s).c_str()), item->isSale());
}

/// The named button of an extended layer or popup; null for other layers.
CCQ7MenuItemSprite* ExtendedButton(CCQ7UILayer* layer, const char* name) {
    if (!layer || !name) return nullptr;
    // The lookup by name belongs to each concrete class, not to the base layer, so the real type
    // has to be found first.
    if (auto* ex = dynamic_cast<CCQ7UILayerEx*>(layer)) return ex->getControlAsCCQ7MenuItemSpriteEx(name);
    if (auto* popup = dynamic_cast<CCQ7PopupEx*>(layer)) return popup->getControlAsCCQ7MenuItemSpriteEx(name);
    if (auto* resizable = dynamic_cast<CCQ7ResizablePopupEx*>(layer))
        return resizable->getControlAsCCQ7MenuItemSpriteEx(name);
    return nullptr;
}

// The draw is free only if the shop allows a free buy at the moment and this very item is a free
// one. The free button and the pay check both ask here, so they cannot disagree.
bool FreeNow(const cItemInfo* item) {
    if (!item) return false;
    IShopServices& shop = ShopServices();
    return shop.canFreeBuy() && shop.isFreeGachaItem(item->getItemInfoUid());
}

// True only when strictly more than the given days have gone by: for 7 days the limit is 604800
// seconds, so 604800 is still false and 604801 is true. With `narrow` the gap keeps only its low
// 32 bits, so a gap of 2200000000 seconds becomes -2094967296 and answers false.
bool RebuyTimePassed(int64_t days, bool narrow) {
    cPlayer* player = MyPlayer();
    cGlobal* global = Global();
    if (!player || !global) return false;
    const int64_t gap = SecondsSince(player->UI.IAPRecordLastDate, global->getServerTime());
    // The script form compares the 32-bit difference of the two times.
    const int64_t difference = narrow ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint64_t>(gap))) : gap;
    // The comparison by division comes first because days * 86400 could overflow; too large a
    // count is held at the highest 64-bit value, which no gap exceeds.
    const int64_t limit = days > INT64_MAX / kSecondsPerDay ? INT64_MAX : days * kSecondsPerDay;
    return difference > limit;
}

}  // namespace

// --- currency icon and text ---

void cUtil::setCurrencyIconText(CCQ7Font* font, int type, const char* productId) {
    if (!font) return;
    const bool cash = type == CURRENCY_CASH;
    // Visibility is set for every type, so a font that showed a currency code is hidden again when
    // its button changes to a price in game currency.
    font->setVisible(cash);
    if (cash) font->setText(PlatformServices().GetCurrencyCodeToProductID(productId ? productId : "").c_str());
}

void cUtil::setCurrencyIcon(gfx::Node* layer, CCQ7Font* font, int type, const char* productId) {
    setCurrencyIconImage(layer, type);
    setCurrencyIconText(font, type, productId);
}

void cUtil::setCurrencyIcon(CCQ7Sprite* sprite, CCQ7Font* font, int type, const char* productId) {
    setCurrencyIconImage(sprite, type);
    setCurrencyIconText(font, type, productId);
}

// --- buy buttons ---

void cUtil::setButtonPriceIcon(CCQ7UILayer* layer, int type, const char* suffix, const char* productId) {
    if (!layer) return;
    // The suffix picks one of several buttons on a layer: "_2" leads to "<_scene>money_2" and
    // "<_text>KRW_2".
    const std::string s = suffix ? suffix : "";
    setCurrencyIcon(layer->getControlAsCCQ7Sprite(("<_scene>money" + s).c_str()),
                    layer->getControlAsCCQ7Font(("<_text>KRW" + s).c_str()), type, productId);
}

void cUtil::setAutoDiamonButtonStyle(CCQ7MenuItemSprite* button, int type) {
    // Only cash and coin prices change the sprite; for other types the button stays as the layout
    // made it.
    if (!button || (type != CURRENCY_CASH && type != CURRENCY_COIN)) return;
    // The old sprite must be read before setNormalSprite below, since after that the button no
    // longer hands it out.
    CCQ7Sprite* old = button->getNormalSprite();
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/btn_01.q7spr", "M_P_noline");
    if (!sprite) return;
    if (old) {
        const gfx::Rect box = old->getBoundingBox();
        sprite->setPosition(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f);
        // The new sprite is stretched to the old one's size: 200 wide over 100 wide gives a scale
        // of 2. If either size cannot be read, or the new one is zero, the scale is left alone,
        // which also avoids a division by zero.
        gfx::Rect from;
        gfx::Rect to;
        if (old->aniGetBoundingRect(from, true) && sprite->aniGetBoundingRect(to, true) && to.size.width != 0.0f &&
            to.size.height != 0.0f)
            sprite->setScale(from.size.width / to.size.width, from.size.height / to.size.height);
        sprite->setAnchorPoint(old->getAnchorPoint());
    }
    button->setNormalSprite(sprite);
}

void cUtil::setButtonPriceString(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix) {
    if (!layer || !item) return;
    static const char* const kHidden[] = {"<_text>money",     "<_text>money_t",     "<_text>money_b",
                                          "<_scene>sale",     "<_text>money_iap",   "<_text>money_t_iap",
                                          "<_text>money_b_iap", "<_scene>sale_iap"};
    // Everything is hidden first because an item uses either the plain names or the "_iap" names;
    // without this the set of the previously shown item would stay visible beside the new one.
    for (const char* name : kHidden) SetVisible(layer->getControl(name), false);
    const bool product = HasStoreProduct(item);
    // For a store product "_iap" goes after the caller's suffix, so "_2" leads to
    // "<_text>money_2_iap".
    const std::string s = std::string(suffix ? suffix : "") + (product ? "_iap" : "");
    FillPriceFonts(layer, item, s);
    const bool sale = item->isSale();
    SetVisible(layer->getControl(("<_scene>sale" + s).c_str()), sale && !product);
    if (product) SetVisible(layer->getControl(("<_scene>sale_iap" + s).c_str()), sale);
}

void cUtil::setButtonPriceString(CCQ7PopupEx* popup, const cItemInfo* item, const char* suffix) {
    PopupPriceString(popup, item, suffix);
}

void cUtil::setButtonPriceString(CCQ7ResizablePopupEx* popup, const cItemInfo* item, const char* suffix) {
    PopupPriceString(popup, item, suffix);
}

void cUtil::setButtonPrice(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix, const char* buttonName) {
    if (!layer || !item) return;
    const int type = item->getSellPrice().type;
    setButtonPriceIcon(layer, type, suffix, item->getProductId().c_str());
    // Overloads are chosen by the pointer's declared type, so a popup passed as a plain layer
    // would get the layer form with its "_iap" names; the casts send it to its own form.
    if (auto* popup = dynamic_cast<CCQ7PopupEx*>(layer)) setButtonPriceString(popup, item, suffix);
    else if (auto* resizable = dynamic_cast<CCQ7ResizablePopupEx*>(layer)) setButtonPriceString(resizable, item, suffix);
    else setButtonPriceString(layer, item, suffix);
    // Without a button name, or on a layer of another class, ExtendedButton gives null and the
    // style step does nothing.
    setAutoDiamonButtonStyle(ExtendedButton(layer, buttonName), type);
    cGlobal* global = Global();
    // The owned mark can appear only for growth packages. Its control names carry no suffix, so a
    // layer has one mark whatever the number of its buttons.
    const bool owned = item->isGrowPackag() && global && global->IsHaveGrowPackage(item->getItemInfoUid());
    SetVisible(layer->getControl("<_scene>buydone"), owned);
    SetVisible(layer->getControl("<_text>buydone"), owned);
}

void cUtil::setButtonFreeBuy(CCQ7UILayer* layer, const cItemInfo* item, const char* suffix) {
    if (!layer) return;
    const std::string s = suffix ? suffix : "";
    // The button may exist under either of two names; the "<_btn>" form is tried only when the
    // "<btn>" form is absent.
    gfx::Node* button = layer->getControl(("<btn>free" + s).c_str());
    if (!button) button = layer->getControl(("<_btn>free" + s).c_str());
    const bool free = FreeNow(item);
    SetVisible(button, free);
    SetVisible(layer->getControl(("<_text>price" + s).c_str()), free);
}

// --- pay checks of an item ---

bool cUtil::checkCurrency(const cItemInfo* item, bool direct) {
    if (!item) return false;
    // A free draw passes before any price is looked at, so it succeeds even with an empty balance.
    if (FreeNow(item)) return true;
    return checkCurrency(direct ? item->getSellPriceDirect() : item->getSellPrice());
}

bool cUtil::checkCurrency(const _ITEM_INFO* row, bool direct) {
    if (!row) return false;
    // A temporary item is built from the row so that rows and items go through the same free-draw
    // and price path.
    cItemInfo item;
    cItemInfo::createWidthLocalValue(item, row, 0, 0);
    return checkCurrency(&item, direct);
}

bool cUtil::checkCurrency(int itemId) {
    cInventory* inventory = Inventory();
    return checkCurrency(inventory ? inventory->GetItemInfo(itemId) : nullptr, false);
}

// The sense is reversed: true means the player has too little. False also comes back for a missing
// row or player, so false alone does not prove that the player can pay.
bool cUtil::checkMoney(const _ITEM_INFO* row, bool inDiamonds) {
    cPlayer* player = MyPlayer();
    if (!row || !player) return false;
    if (!inDiamonds) return player->GetHaveGold() < TruncateToInt64(row->sellPrice);
    int64_t price = row->directPrice;
    cInventory* inventory = Inventory();
    // A running store event replaces the row's diamond price. With 300 diamonds, a price of 500
    // and an event price of 250, the answer is false: there is enough.
    if (cEventStoreInfo* event = inventory ? inventory->GetEventStoreInfo(row->itemInfoUID) : nullptr)
        if (event->isAlive()) price = event->GetStoreInfo()->sellPriceValue;
    return player->GetHaveDiamond() < price;
}

// Row and player are tested before checkMoney is negated, because its false for a missing one
// would otherwise turn into a yes.
bool cUtil::checkDiaBalaceForBuyItem(const _ITEM_INFO* row) { return row && MyPlayer() && !checkMoney(row, true); }

bool cUtil::IsBuyPossibleEventItem(int itemId, bool checkCount) {
    cInventory* inventory = Inventory();
    cEventStoreInfo* event = inventory ? inventory->GetEventStoreInfo(itemId) : nullptr;
    if (!event || !event->isAlive()) return false;
    if (!checkCount) return true;
    cPlayer* player = MyPlayer();
    // The limit counts finished purchases: with a limit of 3, two purchases still allow another
    // and three do not. Without checkCount neither the limit nor the player matters.
    return player && player->getEventStoreBuyCount(event->getSeq()) < event->GetStoreInfo()->buyLimit;
}

// --- growth packages ---

bool cUtil::isExistGrowthPackageReward(int packageId) {
    cGlobal* global = Global();
    cDataFileManager* tables = Tables();
    if (!global || !tables || !global->IsHaveGrowPackage(packageId)) return false;
    std::map<int, _stPackageItemReward> rewards;
    tables->getPackageItemRewards(packageId, rewards);
    // At level 12, with steps needing 10 and 15, only the first can count, and only until its
    // reward has been received.
    const int level = global->GetMyLevel();
    // Keyed by the reward step; the row's third field is the level the step needs.
    for (const auto& reward : rewards)
        if (reward.second.level <= level && !global->IsReceivedGrowPackageReward(packageId, reward.first)) return true;
    return false;
}

bool cUtil::isExistGrowthPackageReward() {
    cDataFileManager* tables = Tables();
    if (!tables) return false;
    for (const auto& package : tables->GetPackageItemMap())
        if (isExistGrowthPackageReward(package.first)) return true;
    return false;
}

bool cUtil::isNewShopEvent() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    std::vector<stFloatingData> banners;
    if (cGlobal* global = Global()) global->getFloatingBannerList(kStoreBannerPosition, banners, true);
    for (const stFloatingData& banner : banners) {
        const sFloatBanner* row = banner.BannerInfo;
        if (!row) continue;
        // The longest key is 11 letters plus an 11-character int and the ending zero, 23 bytes in
        // all.
        char key[32];
        std::snprintf(key, sizeof key, "StoreEvent_%d", row->eventNumber);
        // A set flag means this event no longer counts as new. Without a store no flag can be
        // read, so the banner counts as new.
        if (store && store->getBoolForKey(key, false)) continue;
        // Only these two link types depend on a regional function; banners with any other link
        // pass straight to the true below.
        if (row->linkType == kFirstBuyLink && !LocalizeUtils::IsEnableFuncID(kFirstBuyFunction)) continue;
        if (row->linkType == kGrowPackageLink && !LocalizeUtils::IsEnableFuncID(kGrowPackageFunction)) continue;
        return true;
    }
    if (LocalizeUtils::IsEnableFuncID(kDiaTicketFunction) &&
        !(store && store->getBoolForKey("EnableDiaTicketEvent", false)))
        return true;
    return LocalizeUtils::IsEnableFuncID(kGrowPackageFunction) && isExistGrowthPackageReward();
}

// --- discounts and dates ---

int cUtil::convertVIPDisCount(int price) {
    cPlayer* player = MyPlayer();
    cTarnelItemManager* items = Items();
    if (!player || !items || !player->hasDiaTicket()) return price;
    const _TICKET_GROW_DATA* grow = items->get_ticket_grow(player->getDiaTicketItemUid(), 0);
    // No growth row, or a discount of zero or less, leaves the price as it was.
    const int32_t discount = grow ? grow->nBannerStoreDiscount : 0;
    if (discount <= 0) return price;
    // The product is taken in 64 bits, as a large int price times up to 100 would not fit 32. The
    // division drops the fraction: 999 at 10 percent is 89910 / 100, which gives 899.
    return static_cast<int>(static_cast<int64_t>(price) * (100 - static_cast<int64_t>(discount)) / 100);
}

bool cUtil::CheckDiaLastDate() {
    cGlobal* global = Global();
    return global && RebuyTimePassed(global->GetOptionData(kRebuyDaysOption), false);
}

bool cUtil::checkRebuyDate() {
    cInventory* inventory = Inventory();
    GlobalDataManager* options = inventory ? inventory->getGlobalDataManager() : nullptr;
    if (!options) return false;
    // The days come from the options of the selected seed type, and the 32-bit comparison is used;
    // CheckDiaLastDate reads the global options and compares in full.
    const int64_t days = options->GetOptionData(cRoom::sharedClass()->getSelectSeedType(), kRebuyDaysOption);
    return RebuyTimePassed(days, true);
}

const _ITEM_INFO* cUtil::GetChangeNationItemStock() {
    cGlobal* global = Global();
    cPlayer* player = MyPlayer();
    cInventory* inventory = Inventory();
    if (!global || !player || !inventory) return nullptr;
    // Option 151 is the number of changes that use the first item: at 1, a player with no change
    // gets the item of option 149 and from then on that of option 150.
    const bool first = player->UI.nNationChangeCount < global->GetOptionData(0, 151);
    const int64_t id = global->GetOptionData(first ? 149 : 150);
    // The range is tested before the cast, which would otherwise turn an id such as 4294967297
    // into item 1.
    if (id < INT32_MIN || id > INT32_MAX) return nullptr;
    return inventory->GetItemInfo(static_cast<int>(id));
}

// --- cubes ---

int cUtil::GetCubeCurrencyValueMax(int cubeItemId) {
    cTarnelItemManager* items = Items();
    const stCubeData* cube = items ? items->GetCubeDataInfo(cubeItemId) : nullptr;
    // An unknown cube answers an all-zero row.
    if (!cube || (cube->data.nKey == 0 && cube->data.nCubeId == 0)) return 0;
    // The time row is found by the key in the cube's own row, not by the item id passed in.
    const _CUBE_TIME_INFO* time = items->GetCubeTimeInfoByCubeID(cube->data.nKey);
    return time ? time->nCurrencyValueMAX : 0;
}

int64_t cUtil::getMagicBeanOpenDiamondSize(int64_t remainingSeconds, int64_t cubeUid) {
    cInventory* inventory = Inventory();
    cCubeItem* cube = inventory ? inventory->GetCubeItem(cubeUid) : nullptr;
    const _CUBE_DATA_INFO* info = cube ? cube->getCubeInfo() : nullptr;
    if (!info) return 0;
    const int64_t unit = info->directOpenTime;   // seconds per open-at-once unit
    const int64_t perUnit = info->directOpenDia;  // diamonds per unit
    // A row without a time unit cannot be priced (and must not divide by zero).
    if (unit <= 0) return 0;
    const int64_t remaining = remainingSeconds < 0 ? 0 : remainingSeconds;
    // Rounds up to whole units, so 3700 seconds at 600 per unit are 7. Quotient plus remainder is
    // used because adding unit - 1 first could overflow.
    const int64_t units = remaining / unit + (remaining % unit != 0 ? 1 : 0);
    const int64_t price = SaturatingMul(units, perUnit);
    // DirectCostValue acts as a percentage: 7 units at 2 diamonds are 14, and a value of 50 would
    // make that 7. Multiplying before dividing keeps the precision.
    const int64_t result = SaturatingMul(price, cCubeItem::DirectCostValue) / 100;
    // Opening at once costs at least one diamond, even when no time is left or the percentage
    // rounds the price down to 0.
    return result < 1 ? 1 : result;
}

// --- currency names ---

std::string cUtil::getCurrencyNameString(const _ITEM_INFO* row) {
    if (!row) return std::string();
    switch (row->itemType) {
    case 6: return getCurrencyNameString(CURRENCY_SOCIAL);
    case 7: return getCurrencyNameString(CURRENCY_GOLD);
    case 0: return getCurrencyNameString(CURRENCY_COIN);
    // Other item types have no fixed currency here; the name is the text SetIconType returns,
    // called with no node to draw on.
    default: return SetIconType(nullptr, row->itemInfoUID, -1, -1, -1);
    }
}

// Accepts more types than the switch above names: 27, 44 and 45 are currencies too, but get their
// name through its default case.
bool cUtil::CheckItemTypeToCurrency(int itemType) {
    switch (itemType) {
    case 0:
    case 6:
    case 7:
    case 27:
    case 44:
    case 45: return true;
    default: return false;
    }
}
