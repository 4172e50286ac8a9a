// @file cUtil: currency icons, price texts coloured by the balance, the pay and cap checks, deal ratios, the
// purchase popups' day and chance rules and the shop's pack sort keys.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/ILobbyServices.h"
#include "core/IShopServices.h"
#include "core/IUtilCurrencyServices.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "host/engine/Clock.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

using namespace utiltables;

// Turns currency types and amounts into icons, price texts and colours, and decides whether the
// player can pay or may receive more. Names come from the icon table and are then drawn from one
// sprite file; balances come from the player in cGlobal. The checks are not plain queries, since a
// failed one also opens a purchase offer or an error. The last methods fold several values into a
// single integer so that a list can be sorted by one number.
const char* const kCurrencyIconFile = "spr/image_currency.q7spr";
const int kIconTag = 103;
const int kCurrencyIconKind = 5;  ///< icon table kind of the currency icons
const int kItemIconKind = 2;      ///< icon table kind of the item icons (by currency kind)

cPlayer* MyPlayer() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetMyPlayerInfo() : nullptr;
}

/// The size step 1..6 of an amount against five ascending limits (above limit[i] gives step i + 2).
int SizeStep(int64_t amount, const int64_t (&limits)[5]) {
    // Later limits overwrite earlier ones, so the limits must ascend. With the ruby limits 49, 99,
    // 299, 499 and 999, an amount of 99 gives step 2, 100 gives step 3, and anything above 999
    // gives step 6.
    int step = 1;
    for (int i = 0; i < 5; ++i)
        if (amount > limits[i]) step = i + 2;
    return step;
}

/// The card sort key over its four terms (display order, level, luck, discount), negated for descending order.
int64_t CardSortKey(int sortType, int order, int64_t display, int64_t level, int64_t luck, int64_t discount) {
    // The chosen term gets the largest weight and the others mainly break ties. Sorted by level, a
    // card with level 5, luck 30, discount 20 and display 3 gets 5000000 + 30000 + 2000 + 30 =
    // 5032030.
    int64_t key;
    switch (sortType) {
    case INVENTORY_SORT_CARD_LEVEL:
        key = level * 1000000 + luck * 1000 + discount * 100 + display * 10;
        break;
    case INVENTORY_SORT_CARD_LUCKY:
        key = luck * 1000000 + level * 1000 + discount * 100 + display * 10;
        break;
    case INVENTORY_SORT_CARD_DISCOUNT:
        key = discount * 1000000 + level * 1000 + luck * 100 + display * 10;
        break;
    default:
        key = display * 1000000 + level * 1000 + luck * 100 + discount * 10;
        break;
    }
    // Negating the whole key turns the tie-breakers round as well, so callers can sort ascending
    // in both cases.
    return order == INVENTORY_ORDER_DESC ? -key : key;
}

}  // namespace

// --- icons ---

std::string cUtil::getCurrencyIconSceneName(int type, int size, bool off) {
    cDataFileManager* tables = Tables();
    const _IconInfo* row = tables ? tables->GetIconInfo(kCurrencyIconKind, type) : nullptr;
    if (!row) return std::string();
    std::string name = Field(row->multiSceneName);
    // The size suffix comes before "_off", as in "X_small_off". setCurrencyIcon searches for these
    // same suffixes, so both have to change together.
    if (size == CURRENCY_ICON_SMALL) name += "_small";
    else if (size == CURRENCY_ICON_BIG) name += "_big";
    if (off) name += "_off";
    return name;
}

CCQ7Sprite* cUtil::addCurrencyIcon(gfx::Node* layer, const char* sceneName) {
    if (!layer || !sceneName) return nullptr;
    // The tag makes sure that a layer holds one icon at a time. The old icon is removed first, so
    // if the new one cannot be made the layer stays empty.
    layer->removeChildByTag(kIconTag, true);
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kCurrencyIconFile, sceneName);
    if (!sprite) return nullptr;
    gfx::Rect bounds;
    // If the bounds cannot be read, an empty size is passed on instead of a half-filled one.
    if (!sprite->aniGetBoundingRect(bounds, true)) bounds = gfx::Rect();
    fitIntoTarget(sprite, layer, bounds.size);
    sprite->setTag(kIconTag);
    layer->addChild(sprite);
    return sprite;
}

CCQ7Sprite* cUtil::addCurrencyIcon(gfx::Node* layer, int type, int size, bool off) {
    return addCurrencyIcon(layer, getCurrencyIconSceneName(type, size, off).c_str());
}

void cUtil::setCurrencyIconImage(gfx::Node* layer, int type) {
    if (!layer) return;
    // Cash prices carry no icon, so the layer is hidden and an earlier icon merely stays in it.
    if (type == CURRENCY_CASH) {
        layer->setVisible(false);
        return;
    }
    // Needed because the layer may still be hidden from an earlier cash price.
    layer->setVisible(true);
    addCurrencyIcon(layer, type, CURRENCY_ICON_NORMAL, false);
}

void cUtil::setCurrencyIconImage(CCQ7Sprite* sprite, int type) {
    if (!sprite) return;
    if (type == CURRENCY_CASH) {
        sprite->setVisible(false);
        return;
    }
    sprite->setVisible(true);
    setCurrencyIcon(sprite, type, false);
}

void cUtil::setCurrencyIcon(CCQ7Sprite* sprite, int type, bool off) {
    if (!sprite) return;
    // The size is not passed in but read back from the scene now shown, so changing the currency
    // or the off state keeps the size.
    const std::string current = sprite->getMultiSceneName();
    int size = CURRENCY_ICON_NORMAL;
    if (current.find("_small") != std::string::npos) size = CURRENCY_ICON_SMALL;
    else if (current.find("_big") != std::string::npos) size = CURRENCY_ICON_BIG;
    const std::string scene = getCurrencyIconSceneName(type, size, off);
    // A type without an icon row leaves the present picture in place.
    if (!scene.empty()) sprite->setMultiSceneWithName(scene.c_str());
}

std::string cUtil::GetIconImageNameWithCurrency(int iconId, int64_t amount) {
    cDataFileManager* tables = Tables();
    const _IconInfo* row = tables ? tables->GetIconInfo(kItemIconKind, iconId) : nullptr;
    if (!row) return std::string();
    const std::string name = Field(row->multiSceneName);
    // A name of "-1" in the table marks a row without an image.
    if (name == "-1") return std::string();
    static const int64_t kRuby[5] = {49, 99, 299, 499, 999};
    static const int64_t kCoin[5] = {29999, 69999, 199999, 499999, 999999};
    static const int64_t kClover[5] = {5, 9, 19, 39, 74};
    const int64_t(*limits)[5] = nullptr;
    if (name.compare(0, 5, "Ruby_") == 0) limits = &kRuby;
    else if (name.compare(0, 5, "Coin_") == 0) limits = &kCoin;
    else if (name.compare(0, 5, "Clove") == 0) limits = &kClover;
    // Names outside the three families are returned as they are, whatever the amount.
    if (!limits) return name;
    // The row's name is a template with one integer conversion; only "%d" is filled, anything else is kept.
    const size_t mark = name.find("%d");
    if (mark == std::string::npos) return name;
    // "Ruby_%d" with an amount of 100 becomes "Ruby_3"; the 2 skips the two characters of the
    // mark.
    return name.substr(0, mark) + std::to_string(SizeStep(amount, *limits)) + name.substr(mark + 2);
}

// --- price texts ---

std::string cUtil::GetItemPriceToString(const Currency& price, bool grouped) {
    // For cash the amount is the id of a price tier, not a sum. It is looked up only if it fits
    // into an int, because the cast could otherwise hit a different tier; without a tier the
    // number itself is shown.
    if (price.type == CURRENCY_CASH) {
        cDataFileManager* tables = Tables();
        cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
        const _PRICE_TIER_INFO* tier =
            items && price.amount >= INT32_MIN && price.amount <= INT32_MAX
                ? items->GetPriceTierInfo(static_cast<int>(price.amount))
                : nullptr;
        if (tier) return Field(tier->priceText);
        return std::to_string(price.amount);
    }
    return grouped ? NumToMoney(price.amount, 0, nullptr) : std::to_string(price.amount);
}

void cUtil::setCurrencyPriceStringWithInventory(CCQ7Font* font, int type, int64_t price, bool keepUpdated,
                                                const char* lackKey, const char* enoughKey, bool freeWhenZero,
                                                bool alignTop) {
    if (!font) return;
    cStringTable* strings = cSingleton<cStringTable>::sharedClass();
    if (price == 0 && freeWhenZero) font->setText(strings->getText("mg5591").c_str());
    else font->setText(NumToMoney(price, 0, nullptr).c_str());
    if (alignTop) font->setVerticalAlignment(4);
    cPlayer* player = MyPlayer();
    // Without a player the balance counts as 0, so any positive price is coloured as lacking.
    int64_t owned = player ? player->getOwnCurrency(type) : 0;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // While the lobby shows coins together with instant items, their cost counts as already spent:
    // 1000 owned with a cost of 300 compares as 700.
    if (LobbyServices().coinDisplayWithInstanceItem() && global)
        owned -= global->getUseInstantItemCost(cRoom::sharedClass()->getSelectSeedType());
    // Owning exactly the price is enough. A null key for the case that applies leaves the colour
    // unchanged.
    const char* key = owned < price ? lackKey : enoughKey;
    if (key) {
        const gfx::Color4B colour = strings->getFontColor(key);
        if (!(colour == font->getTextColor())) font->setTextColor(colour);
    }
    if (!keepUpdated) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes) return;
    // The callback outlives this call and the caller's character pointers may not, so the keys are
    // copied. A string cannot tell null from empty, which is why the two flags are kept beside
    // them.
    const std::string lack = lackKey ? lackKey : "";
    const std::string enough = enoughKey ? enoughKey : "";
    const bool lackGiven = lackKey != nullptr;
    const bool enoughGiven = enoughKey != nullptr;
    scenes->insertChangeMyInfoCallback(font, [font, type, price, lack, enough, lackGiven, enoughGiven, freeWhenZero,
                                              alignTop]() {
        // Passing false for keepUpdated stops the refresh from registering another callback each
        // time it runs. The price is the one captured above; only the balance is read anew.
        setCurrencyPriceStringWithInventory(font, type, price, false, lackGiven ? lack.c_str() : nullptr,
                                            enoughGiven ? enough.c_str() : nullptr, freeWhenZero, alignTop);
    });
}

// --- pay and cap checks ---

bool cUtil::checkCurrency(int type, int64_t amount) {
    // Without a player the answer is false and no popup is opened.
    cPlayer* player = MyPlayer();
    if (!player) return false;
    if (player->hasCurrency(type, amount)) return true;
    // Only a lack of gold is reported as a player action, with the balance at that moment.
    if (type == CURRENCY_GOLD) ShopServices().updatePlayerAction(16, player->getOwnCurrency(CURRENCY_GOLD));
    IUtilCurrencyServices& shop = UtilCurrencyServices();
    // A package id other than 0 takes precedence over the general purchase popup. Either way the
    // result stays false, so the caller must not go on with the payment.
    const int offer = shop.getSuccessPackage(50);
    if (offer) {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        shop.showPurchasingGuidance(offer, scenes ? static_cast<int>(scenes->getCurSceneID()) : 0);
    } else {
        shop.showForCurrency(type, 13, 343);
    }
    return false;
}

bool cUtil::checkCurrency(const Currency& price) { return checkCurrency(price.type, price.amount); }

bool cUtil::checkMaxCurrency(int type, int64_t amount, bool a, bool b) {
    cPlayer* player = MyPlayer();
    // True means that there is room. A missing player also gives true, the opposite of
    // checkCurrency, so this must not be used as a test for a player.
    if (player && player->overMaxCurrency(type, amount)) {
        UtilCurrencyServices().showMaxCurrencyError(type, a, b);
        return false;
    }
    return true;
}

bool cUtil::checkMaxCurrency(const Currency& price, bool flag) { return checkMaxCurrency(price.type, price.amount, flag, false); }

// --- deal ratios and the purchase popups ---

namespace {
float SeedDealRatio(int seed) {
    cDataFileManager* tables = Tables();
    GlobalDataManager* options = tables ? tables->getGlobalData() : nullptr;
    if (!options) return 0.0f;
    // The table holds percent: 250 becomes 2.5. Without the table the ratio is 0.
    return static_cast<float>(options->GetSeedCfg(seed).iGameDealRatio) / 100.0f;
}

int TodayOfYear() {
    std::tm local{};
    // The day counts from 0, so -1 cannot be mistaken for a real day.
    if (!gfx::Clock::localTime(gfx::Clock::wallSeconds(), &local)) return -1;
    return local.tm_yday;
}
}  // namespace

float cUtil::getDealRatioVIP() { return SeedDealRatio(4); }
float cUtil::getDealRatioVVIP() { return SeedDealRatio(5); }

bool cUtil::CheckDiaPopupDate() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cOption* option = global ? global->getOption() : nullptr;
    const int stored = option ? option->getShowDiaPopupDate() : -1;
    // Without options the stored day is -1, which differs from every real day and lets the popup
    // show. If the clock fails too, both are -1 and it does not.
    return TodayOfYear() != stored;
}

void cUtil::writeDiscountDiamondPopupShowDate() {
    const int day = TodayOfYear();
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // The day is kept twice: in the store for later runs, and in the options, where
    // CheckDiaPopupDate reads it during this run.
    store->setIntegerForKey("saw_discount_diamond", day);
    store->flush();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (cOption* option = global ? global->getOption() : nullptr) option->setShowDiaPopupDate(day);
    UtilCurrencyServices().updatePurchaseObjectTime(1, day);
}

bool cUtil::CheckFirstBuyPopup(bool again) {
    cDataFileManager* tables = Tables();
    if (!tables) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cOption* option = global ? global->getOption() : nullptr;
    const int shown = option ? option->getShowFirstBuyPopupCount() : 0;
    // Option 19 is the number of showings up to which the first pair of chances (20, or 22 when
    // asked again) applies; from then on it is 21 or 23.
    const int id = shown < tables->getClientOption(19) ? (again ? 22 : 20) : (again ? 23 : 21);
    // The option is a percentage: 30 lets the rolls 0 to 29 pass, 0 lets none pass and 100 lets
    // all pass.
    return RANDOM_VALUE::generate(0, 99) < tables->getClientOption(id);
}

// --- names and sort keys ---

std::string cUtil::getCurrencyNameString(int type) {
    cDataFileManager* tables = Tables();
    const _IconInfo* row = tables ? tables->GetIconInfo(kCurrencyIconKind, type) : nullptr;
    if (!row) return std::string();
    // The icon row carries the text key too, so a currency without a row has neither a name nor an
    // icon.
    const std::string key = Field(row->stringIndex);
    return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str();
}

int64_t cUtil::getCardSortKey(int sortType, int order, int64_t displayOrder, int64_t level, int64_t luck,
                              int64_t discount) {
    return CardSortKey(sortType, order, displayOrder, level, luck, discount);
}

int64_t cUtil::getShopCharacterPackSortValue(int characterType, int sortType, int order) {
    cDataFileManager* tables = Tables();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    if (!items) return 0;
    // `tables` needs no check of its own, because `items` is only set when it exists.
    const int64_t display = tables->GetCharacterData(characterType).value92;
    // Packs are compared by what the character reaches at its highest level, not by a card the
    // player owns.
    const int level = items->Get_Card_Max_Upgrade_Level(characterType);
    int32_t abilities[13] = {};
    // An unknown level or missing abilities give key 0, the same as having no item table.
    if (level < 0 || !items->GetCharacterTypeAbilityInfo(characterType, level, abilities, -1)) return 0;
    return CardSortKey(sortType, order, display, level, GetCalcLuckyAbillity(abilities),
                       GetCalcDiscountAbillity(abilities));
}

int64_t cUtil::getShopMagicItemPackSortValue(int itemId, int sortType) {
    cDataFileManager* tables = Tables();
    cSkillManager* skills = tables ? tables->getSkillItem() : nullptr;
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(itemId) : nullptr;
    // A missing skill or client row counts as 0 and does not stop the sort; an item without both
    // gets key 0.
    const int64_t grade = skill ? skill->itemGrade : 0;
    stLUCKY_ITEM_CLIENT_INFO client{};
    const int64_t order = tables && tables->GetLuckyItemClientInfo(itemId, &client) ? client.displayIndex : 0;
    switch (sortType) {
    // Grade 3 with display index 12 gives 3000012, and -3000012 for descending order. The two
    // latest sorts swap the roles, so the display index leads and the grade breaks ties.
    case LUCKYITEM_SORT_GRADE_ASCENDING: return grade * 1000000 + order;
    case LUCKYITEM_SORT_GRADE_DESENDING: return -(grade * 1000000 + order);
    case LUCKYITEM_SORT_LATEST_ASCENDING: return order * 1000000 + grade;
    case LUCKYITEM_SORT_LATEST_DESENDING: return -(order * 1000000 + grade);
    default: return 0;
    }
}
