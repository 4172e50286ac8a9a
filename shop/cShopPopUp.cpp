// @file The purchase popup: the cash gate, the type remaps, the layouts and the shown popup's placement.
#include "shop/cShopPopUp.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "net/cNet.h"
#include "platform/cKZOSSocial.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "shop/cPurchaseGuideView.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Opens the purchase popup in a layout chosen by a type number. The static functions make a popup,
// hand it its item, currency or flags and then call show(type, tag), which applies the cash gate,
// remaps the type, builds the layout and puts the popup on the scene's layer in place of one with
// the same tag. Whatever the layout depends on must therefore be set before that call. Once open,
// the popup reacts to account linking, shop events and the end of its sell limit, and its purchase
// methods act on the item it holds.
constexpr const char* kCommonFile = "spr/pop_common.q7spr";
constexpr const char* kStoreFile = "spr/pop_store.q7spr";
constexpr const char* kRemainKey = "cShopPopUp::sellLimit";
// A marker for initPopupByType meaning "use the popup's m_openAction"; it is replaced before the
// layout is built.
constexpr int kOpenActionOwn = -1;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// A null row gives a default item rather than an error.
cItemInfo ItemOfRow(const _ITEM_INFO* row) {
    cItemInfo item;
    if (row) item.setItemInfo(row, 0, 0);
    return item;
}

/// Whether the item is sold for real money and no account is linked.
bool CashWithoutAccount(const cItemInfo& item) { return item.isCashItem() && !Global()->accountIsConnecting(); }

/// The settings' age flag (set by the terms step and the age confirmation).
bool AgeFlag() {
    cOption* option = Global()->getOption();
    return option && option->isChildChatLock();
}

bool OutGameScriptInControl() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->GetUseOutGameScript();
}

/// 1 + the event reward items of an item that can give them (and, with the tutorial test, no high script).
int RewardLayoutCount(const cItemInfo& item, bool tutorialTest) {
    // The result becomes the layout's number: an item with two event rewards gives 3, hence
    // "CommonPopup_Store1_3", and one without rewards gives 1.
    if (!item.canGiveRewardItem()) return 1;
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (tutorialTest && scripts && scripts->IsHighScriptRun()) return 1;
    return 1 + static_cast<int>(item.getEventRewardItemBundle().size());
}

}  // namespace

cShopPopUp* cShopPopUp::node() {
    return init_autorelease(new (std::nothrow) cShopPopUp(), [](cShopPopUp* popup) { return popup->init(); });
}

bool cShopPopUp::init() {
    // The file build calls init() again: that inner call is the layer's own.
    if (m_building) return cQ7ResizeblePopupLayer::init();
    if (!cQ7ResizeblePopupLayer::init()) return false;
    // These defaults belong to the first init() only. By the time the file build calls init()
    // again, the callers have set currency, scene or open action, and a second reset would wipe
    // them.
    m_buttonName = "<btn>buy";
    m_sellLimitTime = 0;
    m_currencyType = 5;
    m_moveSceneId = SCENE_LOBBY;
    m_openAction = 1;
    m_iconOption = 0;
    m_buyType = false;
    m_directReceive = false;
    return true;
}

// --- opening ---

bool cShopPopUp::cashGateRefuses() const {
    // One of three things lets the item through: it is not sold for real money, the account is
    // signed, or a Facebook id is present. Otherwise the message is shown here, so callers only
    // have to stop.
    if (!m_item.isCashItem() || cUtil::CheckAccountSigned() || !Global()->getFacebookID().empty()) return false;
    cMessageBox::ShowMessageBox(0, "mg4041", "mg3843");
    return true;
}

void cShopPopUp::show(int type, const cItemInfo& item, int tag, int openAction) {
    cCallTrace::recordCall("cShopPopUp::show", std::to_string(type) + "," + std::to_string(item.getItemInfoUid()) +
                                                   "," + std::to_string(item.getPackageIndex()) + "," +
                                                   std::to_string(item.getPackageVersion()) + "," +
                                                   std::to_string(tag) + "," + std::to_string(openAction));
    cShopPopUp* popup = node();
    if (!popup) return;
    // Must come before the gate, which judges the item the popup holds.
    popup->setShopItem(&item);
    if (popup->cashGateRefuses()) return;  // the item stays the selected one
    // Set after node(), whose init() puts it to 1, and before show(), where types 4 and 10 pass it
    // on to the layout build.
    popup->setOpenAction(openAction);
    popup->show(type, tag);
}

void cShopPopUp::show(int type, const _ITEM_INFO* row, int tag) { show(type, ItemOfRow(row), tag, 1); }

void cShopPopUp::showForCurrency(int currencyType, int type, int tag) {
    cCallTrace::recordCall("cShopPopUp::show",
                           std::to_string(currencyType) + "," + std::to_string(type) + "," + std::to_string(tag));
    if (cShopPopUp* popup = node()) {
        popup->setCurrencyType(currencyType);
        popup->show(type, tag);
    }
}

void cShopPopUp::showMaxCurrencyError(int currencyType, bool buyType, bool directReceive) {
    cCallTrace::recordCall("cShopPopUp::showMaxCurrencyError", std::to_string(currencyType) + "," +
                                                                   std::to_string(buyType ? 1 : 0) + "," +
                                                                   std::to_string(directReceive ? 1 : 0));
    if (cShopPopUp* popup = node()) {
        popup->setCurrencyType(currencyType);
        popup->setBuyType(buyType);
        popup->setDirectRecive(directReceive);
        popup->show(3, kTag);
    }
}

void cShopPopUp::showMaxInventoryError(int scene) {
    cCallTrace::recordCall("cShopPopUp::showMaxInventoryError", std::to_string(scene));
    // The inventory-full popup itself: the result code must not pass without a word.
    if (cShopPopUp* popup = node()) {
        popup->setMoveSceneId(scene);
        popup->show(2, kTag);
    }
}

int cShopPopUp::remapType(int type) const {
    switch (type) {
        // Types 4 and 10 turn into the account layouts 5 and 11 for a cash item without a linked
        // account. Type 9 with a direct price goes through this rule as well, so it can end as 9,
        // 4 or 5, whereas 7 and 12 become 4 and 10 without the account test.
        case 4: return CashWithoutAccount(m_item) ? 5 : 4;
        case 9: return m_item.shouldBuyDirectPrice() ? remapType(4) : 9;
        case 7: return 4;
        case 10: return CashWithoutAccount(m_item) ? 11 : 10;
        case 12: return 10;
        default: return type;
    }
}

void cShopPopUp::show(int type, int tag) {
    // Tested here too because the currency and error popups, and direct calls of this overload, do
    // not pass the gate in the static show().
    if (cashGateRefuses()) {
        closePopup(nullptr);
        return;
    }
    if (type == 0) return;
    type = remapType(type);
    // Keeps the remapped type, since onEnter and refreshForConnectAccount look for 5 and 11, which
    // exist only after the remap.
    m_type = type;
    if (!initPopup(type)) return;
    setTag(tag);
    // The purchase success popup waits in the popup manager's sequence instead of going to the
    // layer, so it replaces nothing that is open there.
    if (type == 14) {
        cPopUpManager::sharedClass()->insertPopup(this, kSequenceBuySuccess, -1, false, 0);
        return;
    }
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    cUiPopupLayer* layer = scenes->getCurScenePopupLayer();
    if (!layer) return;
    if (auto* shown = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tag))) {
        shown->closePopup(nullptr);
        // The closing popup may still be on the layer for a while; without its tag, a later lookup
        // finds the new popup and not this one.
        shown->setTag(-1);
    } else {
        layer->removeChildByTag(tag, true);
    }
    layer->addChild(this, 0);
}

// A null item leaves the held one in place, but the global selection is still set to the held
// item's id.
void cShopPopUp::setShopItem(const cItemInfo* item) {
    if (item) m_item.setItemInfo(item);
    Global()->setSelectItemInfoUID(m_item.getItemInfoUid());
}

// Unlike setShopItem, a null row here empties the held item.
void cShopPopUp::setItemInfo(const _ITEM_INFO* row) {
    m_item = ItemOfRow(row);
    Global()->setSelectItemInfoUID(m_item.getItemInfoUid());
}

std::string cShopPopUp::layoutSceneOf(int type) const {
    switch (type) {
        case 2: return "CommonPopup1_1";
        case 3: return "CommonPopup0";
        case 4:
        case 8: return "CommonPopup_Store1_" + std::to_string(RewardLayoutCount(m_item, true));
        case 5:
        case 11: return AgeFlag() ? "CurrencyAcountPopup_coppa" : "CurrencyAcountPopup";
        case 6: return "CommonPopup_Store1";
        case 9: return "CommonPopup_Store2_" + std::to_string(RewardLayoutCount(m_item, false));
        case 10: return "VIP_Ticket";
        case 13: return "CommonPopup5";
        case 14: return "CommonPopup_Store3";
        case 15: {
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            return scenes && scenes->getCurSceneID() == SCENE_GACHA ? "CommonPopup_Store4" : "CommonPopup_Store4_1";
        }
        case 17: return "Box_Add";
        // Types without a layout, such as 1 or 16, end here. Types 7 and 12 do not when they come
        // through show(), which has already remapped them.
        default: return "shopErorr";
    }
}

bool cShopPopUp::initPopupByType(int type) {
    const bool store = type == 4 || type == 6 || type == 8 || type == 9 || type == 10 || type == 14 || type == 15;
    // Only types 4 and 10 honour the open action their caller chose; the others use 3. This is
    // what gives the 0 passed by reopenAs its effect, as it reopens as one of these two.
    const int openAction = (type == 4 || type == 10) ? kOpenActionOwn : 3;
    const std::string scene = layoutSceneOf(type);
    m_building = true;
    const bool built = initWithMultiSceneOfFile(store ? kStoreFile : kCommonFile, scene.c_str(), true,
                                                openAction == kOpenActionOwn ? m_openAction : openAction);
    // Cleared whether or not the build succeeded, hence the result is kept in a variable first.
    m_building = false;
    return built;
}

bool cShopPopUp::initPopup(int type) {
    if (!initPopupByType(type)) return false;
    // Needs the built layout. refresh() calls it again on free gacha and shop events, so it has to
    // bear repeated calls on an open popup.
    setPopupByType();
    preventTouchOutside(true);
    return true;
}

void cShopPopUp::reopenAs(int type) {
    // Item and tag are copied up front because the tag is overwritten below and the new popup
    // needs both.
    const cItemInfo item = m_item;
    const int tag = getTag();
    closePopup(nullptr);
    // Keeps show() from finding this popup under the old tag and closing it a second time.
    setTag(-1);
    show(type, item, tag, 0);
}

// --- refresh, enter and the sell limit ---

void cShopPopUp::refresh(eVantorDataType kind, void*) {
    if (kind == VantorDataAccountConnected) {
        refreshForConnectAccount();
    } else if (kind == VantorDataEventFreeGacha || kind == VantorDataEventShop) {
        setPopupByType();
    }
}

void cShopPopUp::refreshForConnectAccount() {
    if (!Global()->accountIsConnecting()) return;
    // Undoes the remap of show(): 5 goes back to 4 and 11 to 10. The account is linked by now, so
    // remapType leaves 4 and 10 as they are and the popup does not return to the account layout.
    if (m_type == 5) reopenAs(4);
    else if (m_type == 11) reopenAs(10);
}

void cShopPopUp::onEnter() {
    cQ7ResizeblePopupLayer::onEnter();
    // The guide goes only on popups that sell for real money, not on the two account layouts,
    // where nothing is bought yet.
    if (!m_item.isCashItem() || m_type == 5 || m_type == 11) return;
    cOption* option = Global()->getOption();
    if (option && option->getIgnoreDrawWithdrawal()) return;
    // onEnter runs again whenever the popup re-enters a running scene; the tag check keeps it to
    // one guide.
    if (getChildByTag(kTagWithdrawalGuide)) return;
    if (cPurchaseGuideView* guide = cPurchaseGuideView::node()) {
        guide->setPositionY(0);
        addChild(guide, 0, kTagWithdrawalGuide);
    }
}

void cShopPopUp::closePopup(gfx::FiniteTimeAction* action) {
    // The end of the sell limit and reopenAs both close through this override, so the guide's
    // notice is unregistered in those cases too.
    cPurchaseGuideView::unregisterNoticeOf(this);
    cQ7ResizeblePopupLayer::closePopup(action);
}

void cShopPopUp::setSellLimitTime(int64_t time) {
    m_sellLimitTime = time;
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    // Dropping the old timer first lets a new time replace it; a time of 0 or less just stops the
    // check.
    scheduler->unschedule(kRemainKey, this);
    if (time > 0)
        scheduler->schedule([this](float dt) { onRemainTimeCheck(dt); }, static_cast<gfx::Ref*>(this), 1.0f,
                            gfx::REPEAT_FOREVER, 0.0f, false, kRemainKey);
}

void cShopPopUp::onRemainTimeCheck(float) {
    // Compared with the server's clock once a second: a limit of 1000 is still open at 999 and
    // closes on the first check at 1000 or later.
    if (m_sellLimitTime <= 0 || Global()->getServerTime() < m_sellLimitTime) return;
    m_sellLimitTime = 0;
    gfx::Director::getInstance()->getScheduler()->unschedule(kRemainKey, this);
    closePopup(nullptr);
}

// --- purchases ---

void cShopPopUp::buyShopItem() {
    if (OutGameScriptInControl()) return;
    m_item.buy(false);
}

void cShopPopUp::buyNormalItemUseGold() {
    // The flag here and the fifth argument of the request tell the gold purchase from the coin
    // one: false in both places for gold, true in both for coin. Change them together.
    if (!cUtil::checkCurrency(&m_item, false)) return;
    cPlayer* player = Global()->GetMyPlayerInfo();
    cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM(player ? player->UI.UNum : 0, m_item.getItemInfoUid(), 1,
                                                           false, false, false);
}

void cShopPopUp::buyNormalItemUseCoin() {
    if (!cUtil::checkCurrency(&m_item, true)) return;
    cPlayer* player = Global()->GetMyPlayerInfo();
    cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM(player ? player->UI.UNum : 0, m_item.getItemInfoUid(), 1,
                                                           false, true, false);
}

void cShopPopUp::sendGiftItem() {
    cGlobal* global = Global();
    cFriendInfo* receiver = global->GetFriendInfo(global->getSelectGiftFriendUID());
    // Without a selected friend nothing is sent and no global state changes.
    if (!receiver) return;
    const int itemId = m_item.getItemInfoUid();
    global->setIAPItemInfoUID(itemId);
    const char* productId = cUtil::GetProductID(itemId);
    // A null product id is turned into an empty string, so both cases end in the purchase error
    // below. The item id stored above stays set even then.
    const std::string product = productId ? productId : "";
    if (product.empty()) {
        cSingleton<cSceneManager>::sharedClass()->PurchasesError(-1, false);
        return;
    }
    // Product and receiver are put into the global state before the request goes out, so they are
    // in place when an answer arrives.
    global->setCurProductID(product);
    global->setPresentIAPUID(receiver->getUserUID());
    cSingleton<cNet>::sharedClass()->SendCS_IAP_START(product.c_str(), true, receiver->getUserUID(),
                                                     receiver->getDBConnectID(), 0, 0);
}

void cShopPopUp::connectAccount() {
    if (Global()->getGoogleplusID().empty()) cKZOSSocial::connect(0);
}

// --- helpers ---

int cShopPopUp::getShopStateByCurrencyType(int currency) {
    // Currencies 2 and 6 share a shop state, as do 5 and 8; a currency not listed gets 6.
    // getBuyCurrencyString repeats this pairing, so a new currency needs a look at both.
    switch (currency) {
        case 2:
        case 6: return 8;
        case 5:
        case 8: return 7;
        case 15: return 9;
        case 16: return 10;
        default: return 6;
    }
}

const char* cShopPopUp::getBuyCurrencyString(int currency) {
    // Currencies 4 and 9 have a text of their own here, although getShopStateByCurrencyType leaves
    // them to its default.
    switch (currency) {
        case 2:
        case 6: return "mg1429";
        case 4:
        case 9: return "mg1430";
        case 15: return "mg4562";
        case 16: return "mg4728";
        default: return "mg1431";  // 5, 8 and every other currency
    }
}

// A null row counts as not a coin item.
bool cShopPopUp::isCoinItem(const _ITEM_INFO* row) { return row && row->currencyType == CURRENCY_COIN; }
