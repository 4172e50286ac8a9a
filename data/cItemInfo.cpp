// @file The shop's view of one item for sale.
#include "data/cItemInfo.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "core/IPlatformServices.h"
#include "core/IShopServices.h"
#include "core/JniBridge.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

// Callers test the result for null before using it, so a missing global leads to an empty or false
// answer.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

/// A fixed text field of a row as a string (it may fill its field without a terminator).
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    // strnlen stops at N, so a field filled to its last byte yields exactly N characters instead
    // of reading on into the next field.
    return std::string(field, strnlen(field, N));
}

// A missing table or an empty key gives an empty string, without asking the table.
std::string TableText(const std::string& key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    if (!table || key.empty()) return std::string();
    return table->getText(key.c_str());
}

// Looks the row up again by item id instead of reading a held copy, so it works for ids that no
// view holds. Empty when there is no global or no such row.
std::string ProductIdOf(int itemId) {
    cGlobal* global = Global();
    const _ITEM_INFO* row = global ? global->GetItemInfo(itemId) : nullptr;
    return row ? FieldText(row->productId) : std::string();
}

/// Item types of the inventory expansions.
constexpr int kItemTypeSkillInventory = 18;
constexpr int kItemTypeCardInventory = 29;
constexpr int kItemTypeDiceInventory = 38;

}  // namespace

// --- creation ---

cItemInfo* cItemInfo::create(const _ITEM_INFO* row, int packageIndex, int packageVersion) {
    // The caller owns the object and has to delete it.
    auto* info = new cItemInfo();
    info->setItemInfo(row, packageIndex, packageVersion);
    return info;
}

void cItemInfo::createWidthLocalValue(cItemInfo& out, const _ITEM_INFO* row, int packageIndex, int packageVersion) {
    out.setItemInfo(row, packageIndex, packageVersion);
}

// Clearing comes first, so a null row leaves a zeroed object rather than the previous item. Both
// rows are copied, so the pointer need not outlive the call. The event lookup comes last because
// it reads m_original.
void cItemInfo::setItemInfo(const _ITEM_INFO* row, int packageIndex, int packageVersion) {
    clear();
    if (!row) return;
    m_original = *row;
    m_current = *row;
    m_packageIndex = packageIndex;
    m_packageVersion = packageVersion;
    updateShopEvent();
}

void cItemInfo::setItemInfo(const cItemInfo* other) {
    if (!other) return;
    // The local copy matters when other is this object: the called overload clears m_original
    // before reading its row, and a pointer straight into it would then yield zeros. The event is
    // looked up afresh, not copied.
    const _ITEM_INFO row = other->m_original;
    setItemInfo(&row, other->m_packageIndex, other->m_packageVersion);
}

void cItemInfo::clear() {
    std::memset(&m_original, 0, sizeof(m_original));
    std::memset(&m_current, 0, sizeof(m_current));
    m_packageIndex = 0;
    m_packageVersion = 0;
    // The pointer is only dropped, never deleted, because the inventory owns the event.
    m_event = nullptr;
}

void cItemInfo::updateShopEvent() {
    cInventory* inventory = Inventory();
    // The sale of the base row: the copy a sale leaves under its replacement names no replacement, so asking
    // with the shown row would show the base row again while the sale still runs.
    m_event = inventory ? inventory->GetEventStoreInfoEx(&m_original) : nullptr;
    // The base row stands unless the event is alive and names a replacement. m_event stays set
    // even if it is not alive, so code that needs a running sale must ask isEventAlive.
    const _ITEM_INFO* shown = &m_original;
    if (m_event && m_event->isAlive())
        if (const _ITEM_INFO* replacement = m_event->getChangeItemInfo()) shown = replacement;
    // This is a snapshot: when the sale ends later, the shown row stays as it is until this method
    // runs again.
    m_current = *shown;
}

// --- the shown row ---

std::string cItemInfo::getImageFileName() const { return FieldText(m_current.imageFileName); }
std::string cItemInfo::getImageMultisceneName() const { return FieldText(m_current.imageSceneName); }
std::string cItemInfo::getItemName() const { return TableText(FieldText(m_current.nameKey)); }
std::string cItemInfo::getItemDescription() const { return TableText(FieldText(m_current.descKey)); }
std::string cItemInfo::getItemIconName() const { return cUtil::getCurrencyNameString(m_current.currencyType); }
std::string cItemInfo::getProductId() const { return ProductIdOf(m_current.itemInfoUID); }
std::string cItemInfo::getOriginalProductId() const { return ProductIdOf(m_original.itemInfoUID); }

int cItemInfo::getCurrencyTypeByCategory(int category) {
    switch (category) {
    case 0: return CURRENCY_COIN;
    case 1: return CURRENCY_GOLD;
    case 2: return CURRENCY_SOCIAL;
    case 9: return CURRENCY_MYSTICPOWDER;
    case 12: return CURRENCY_LUCKYMILEAGE;
    default: return -1;
    }
}

// --- prices ---

Currency cItemInfo::getSellPriceOriginal() const {
    return Currency(static_cast<CURRENCY_TYPE>(m_original.currencyType), static_cast<int64_t>(m_original.sellPrice));
}

Currency cItemInfo::getSellPriceBasic() const {
    return Currency(static_cast<CURRENCY_TYPE>(m_current.currencyType), static_cast<int64_t>(m_current.sellPrice));
}

// The direct price is in coins, whatever currency the row itself names.
Currency cItemInfo::getSellPriceDirect() const { return Currency(CURRENCY_COIN, m_current.directPrice); }

// A level limit below 1 switches the direct price off. With directPrice 50 and limitLevel 10, a
// level 9 user pays 50 coins, while a level 10 user pays the row's normal price.
bool cItemInfo::shouldBuyDirectPrice() const {
    if (!hasDirectPrice() || m_current.limitLevel < 1) return false;
    cGlobal* global = Global();
    return global && global->GetMyLevel() < m_current.limitLevel;
}

// Does not test whether the event is alive; getSellPrice makes that test before it takes the event
// path.
Currency cItemInfo::getEventPrice(const Currency& price) const { return m_event ? m_event->getEventPrice(price) : price; }

// On an item with a direct price the event changes only that direct price. A user who has reached
// the level limit pays the plain basic price even during a sale.
Currency cItemInfo::getSellPriceBasicEvent() const {
    return hasDirectPrice() ? getSellPriceBasic() : getEventPrice(getSellPriceBasic());
}

Currency cItemInfo::getSellPriceDirectEvent() const { return getEventPrice(getSellPriceDirect()); }

// Makes the same direct or basic choice as getSellPriceNoEvent, so hasEventPrice compares two
// prices of the same kind.
Currency cItemInfo::getSellPriceEvent() const {
    return shouldBuyDirectPrice() ? getSellPriceDirectEvent() : getSellPriceBasicEvent();
}

Currency cItemInfo::getSellPriceNoEvent() const {
    return shouldBuyDirectPrice() ? getSellPriceDirect() : getSellPriceBasic();
}

Currency cItemInfo::getSellPrice() const { return isEventAlive() ? getSellPriceEvent() : getSellPriceNoEvent(); }

bool cItemInfo::hasEventPrice() const {
    if (!m_event) return false;
    const Currency normal = getSellPriceNoEvent();
    const Currency event = getSellPriceEvent();
    return normal.type != event.type || normal.amount != event.amount;
}

bool cItemInfo::isSale() const {
    // A replaced cash item has two item ids, each with its own store product, so the sale shows as
    // a difference between their price texts. Event arithmetic on the shown row alone would miss
    // it.
    if (isCashItem() && isChangedItem()) return getProductPriceNoSale_double() != getProductPriceSale_double();
    return isEventAlive() && hasEventPrice();
}

Currency cItemInfo::getGiveCurrency() const {
    const int64_t amount = m_event ? m_event->getDuration() : m_current.itemValue;
    const int type = getCurrencyTypeByCategory(m_current.category);
    // A category that grants no currency gives -1, which becomes type 0 here; buy reads type 0 as
    // nothing to check against the cap.
    return Currency(static_cast<CURRENCY_TYPE>(type < 0 ? 0 : type), amount);
}

// --- price texts ---

std::string cItemInfo::getProductPrice(const std::string& productId, const Currency& price, bool grouped) {
    // For real money the store's own text wins. The table price is formatted only when the store
    // returns an empty text.
    if (price.type == CURRENCY_CASH) {
        const std::string store = JGetPriceToProductID(productId.c_str());
        if (!store.empty()) return store;
    }
    return cUtil::GetItemPriceToString(price, grouped);
}

std::string cItemInfo::getProductPriceOrigin(bool grouped) const {
    return getProductPrice(getOriginalProductId(), getSellPriceOriginal(), grouped);
}

std::string cItemInfo::getProductPriceNoSale(bool grouped) const {
    // A cash item's price without sale is that of the base row, so a replacement can be compared
    // with what it replaces.
    if (isCashItem()) return getProductPriceOrigin(true);
    return getProductPrice(getProductId(), getSellPriceNoEvent(), grouped);
}

std::string cItemInfo::getProductPriceSale(bool grouped) const {
    // A replacement row already carries the sale price, so the event is not applied again: a base
    // of 1000 replaced by a row of 700 shows 700.
    return getProductPrice(getProductId(), isChangedItem() ? getSellPriceNoEvent() : getSellPriceEvent(), grouped);
}

std::string cItemInfo::getProductPrice(bool grouped) const {
    // isSale reaches the NoSale and Sale texts and the static overload, but never this method;
    // calling it from there would recurse without end.
    return isSale() ? getProductPriceSale(grouped) : getProductPriceNoSale(grouped);
}

double cItemInfo::getProductPriceNoSale_double() const {
    return PlatformServices().PriceTextToFloat(getProductPriceNoSale(true));
}
double cItemInfo::getProductPriceSale_double() const {
    return PlatformServices().PriceTextToFloat(getProductPriceSale(true));
}

int64_t cItemInfo::getProducePrice_int64() const { return cUtil::GetCheckedInt64(getProductPrice(false), 0); }

// --- sale event ---

std::vector<RewardItem> cItemInfo::getEventRewardItems() const {
    return m_event ? m_event->getRewardItems() : std::vector<RewardItem>();
}

std::vector<RewardItem> cItemInfo::getEventRewardItemBundle() const {
    // The map sums repeated ids and sorts them: rewards (7, 2), (3, 1), (7, 5) become (3, 1), (7,
    // 7).
    std::map<int, int> counts;
    for (const RewardItem& reward : getEventRewardItems()) counts[reward.itemInfoUID] += reward.count;
    std::vector<RewardItem> bundle;
    for (const auto& entry : counts) bundle.push_back({entry.first, entry.second});
    return bundle;
}

bool cItemInfo::canGiveRewardItem() const {
    if (!isEventAlive()) return false;
    // isEventAlive has already proved m_event non-null. A repeatable event always gives its
    // reward; a one-time event gives it only while the player's count for its seq is 0, and not at
    // all without a player.
    if (!m_event->isOnetime()) return true;
    cGlobal* global = Global();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player && player->getEventStoreRewardCount(m_event->getSeq()) < 1;
}

// --- purchase ---

bool cItemInfo::buy(bool bargainPrice) {
    const Currency give = getGiveCurrency();
    // The cap is checked before the routes split, so it covers cash and normal items alike.
    if (give.type != 0 && !cUtil::checkMaxCurrency(give, true)) return false;
    if (isCashItem()) return buyCashItem(m_current.itemInfoUID, m_packageIndex, m_packageVersion);
    return buyNormalItem(bargainPrice);
}

bool cItemInfo::buyNormalItem(bool bargainPrice) {
    const bool direct = shouldBuyDirectPrice();
    IShopServices& shop = ShopServices();
    // A free item skips only the balance check below; its request is still sent through the same
    // switch.
    const bool free = shop.canFreeBuy() && shop.isFreeGachaItem(m_current.itemInfoUID);
    if (!free && !cUtil::checkCurrency(direct ? getSellPriceDirect() : getSellPrice())) return false;
    cNet* net = cSingleton<cNet>::sharedClass();
    const int itemId = m_current.itemInfoUID;
    switch (m_current.itemType) {
    case kItemTypeSkillInventory:
        return net->refuseRequest(__func__, "skill inventory expansion " + std::to_string(itemId) +
                                                " has no purchase request: nothing is sent");
    case kItemTypeCardInventory: return net->SendCS_TARNEL_ITEM_CARD_INVENTORY(itemId);
    case kItemTypeDiceInventory: return net->SendCS_TARNEL_ITEM_DICE_INVENTORY(itemId);
    default: {
        cGlobal* global = Global();
        cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
        // direct is the value the balance check used, so the check and the request agree on the
        // kind of price.
        return net->SendCS_BUY_TARNEL_ITEM(player ? player->UI.UNum : 0, itemId, 1, false, direct, bargainPrice);
    }
    }
}

// Works from its arguments, not from the view's rows. The item id is stored in the global before
// the product lookup, and the product id before the start request is sent.
bool cItemInfo::buyCashItem(int itemId, int packageIndex, int packageVersion) {
    cGlobal* global = Global();
    if (!global) return false;
    global->setIAPItemInfoUID(itemId);
    const std::string productId = ProductIdOf(itemId);
    // Without a product id the current scene, if there is one, is told of the error and no request
    // goes out.
    if (productId.empty()) {
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->PurchasesError(-1, false);
        return false;
    }
    global->setCurProductID(productId);
    const USERINFO& me = global->GetMyPlayerInfo()->UI;
    return cSingleton<cNet>::sharedClass()->SendCS_IAP_START(productId.c_str(), false, me.userUID, me.DBConnectID,
                                                            packageIndex, packageVersion);
}
