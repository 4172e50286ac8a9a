// @file The currency shop popup and its tab view.
#include "shop/cCurrencyShopPopup.h"

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "shop/ShopUi.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopItem.h"
#include "text/STRINGUTIL.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

namespace {

// Builds the currency shop as two layers: a popup placed on the current scene's popup layer, and a
// hosted tab view with a title and item tiles. Opening runs from the static entry through
// `setState`, which loads the layout and builds the view and the notice, to `show`, which adds the
// finished popup. Data notices come in through the popup's `refresh`, which passes them to the
// view; the view then either rebuilds its tiles or forwards the notice to the tiles it already
// holds. The popup's state decides both the tab and whether the purchase notice may be seen, so it
// has to be set before either is built.
constexpr const char* kFile = "spr/store.q7spr";

// Without an option object the answer is false, so the notice is still built.
bool IgnoreNotice() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIgnoreDrawWithdrawal();
}

cUiPopupLayer* PopupLayer() { return cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer(); }

}  // namespace

// --- the tab view ---

cCurrencyShop* cCurrencyShop::node() {
    // Runs the plain layer init only. No layout is loaded until `initWithState`, so controls
    // cannot be looked up before that call.
    return init_autorelease(new (std::nothrow) cCurrencyShop(), [](cCurrencyShop* view) { return view->cQ7UiLayer::init(); });
}

// The layout has to load first, because `setState` leads to a refresh that looks up the title and
// slot controls.
bool cCurrencyShop::initWithState(int state) {
    if (!initWithMultiSceneOfFile(kFile, "shop_bg")) return false;
    setState(state);
    return true;
}

void cCurrencyShop::setState(int state) {
    // A repeated state costs no rebuild. A new view holds -1, so its first real state, such as 8,
    // passes this test and fills the view.
    if (state == m_state) return;
    m_state = state;
    refreshAll(VantorDataAll, nullptr);
}

int cCurrencyShop::getItemCategory(int state) {
    switch (state) {
        case 7: return 1;
        case 8: return 0;
        default: return 2;
    }
}

const char* cCurrencyShop::getShopTitle(int state) {
    switch (state) {
        case 7: return "mg2095";
        case 8: return "mg2096";
        default: return "mg2094";
    }
}

void cCurrencyShop::setTitle(int state) {
    // The title control may carry either of two names; the underscore form is used when the plain
    // one is absent.
    const char* control = getControl("<text>title") ? "<text>title" : "<_text>title";
    SetText(this, control, Text(getShopTitle(state)).c_str());
}

std::vector<cShopItem*> cCurrencyShop::getShopItems(int category) {
    std::vector<cShopItem*> tiles;
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    // Without an inventory the list is empty, and `setItems` then leaves the slots as they are.
    if (!inventory) return tiles;
    cInventory::ItemRows rows;
    inventory->getShopListByCategory(category, rows, true);
    for (const _ITEM_INFO* row : rows) {
        cShopItem* tile = cShopItem::createCurrencyShopItem(category);
        if (!tile) continue;
        tile->setItemInfo(row);
        tiles.push_back(tile);
    }
    return tiles;
}

void cCurrencyShop::setItems(int state) {
    auto fill = [this](const char* prefix, int slots, const std::vector<cShopItem*>& tiles) {
        for (int k = 1; k <= slots; ++k) {
            gfx::Node* slot = getControl(STRINGUTIL::printed("%s%d", prefix, k));
            // Tiles are bound to slot numbers. If slot 2 is absent, the second tile is skipped and
            // the third still goes into slot 3.
            if (!slot) continue;
            if (k > static_cast<int>(tiles.size())) break;
            // The old tile goes before the new one arrives, so the tag finds a single tile per
            // slot when `setItemsEvent` looks it up.
            slot->removeChildByTag(kTagTile, true);
            slot->addChild(tiles[k - 1], 0, kTagTile);
        }
    };
    fill("<layer>item", 6, getShopItems(getItemCategory(state)));
    if (m_ticketSlots) fill("<layer>Dia", 2, getShopItems(10));
    cSingleton<cSceneManager>::sharedClass()->refreshCurSceneTouchDispatcher();
}

// Updates the tiles in place instead of making new ones. The cast gives null for an empty slot or
// a child of another type, and such slots are passed over.
void cCurrencyShop::setItemsEvent(eVantorDataType kind) {
    auto pass = [this, kind](const char* prefix, int slots) {
        for (int k = 1; k <= slots; ++k) {
            gfx::Node* slot = getControl(STRINGUTIL::printed("%s%d", prefix, k));
            if (auto* tile = slot ? dynamic_cast<cShopItem*>(slot->getChildByTag(kTagTile)) : nullptr)
                tile->refreshAll(kind, nullptr);
        }
    };
    pass("<layer>item", 6);
    if (m_ticketSlots) pass("<layer>Dia", 2);
}

void cCurrencyShop::setPositionWithLayer(gfx::Node* host) {
    if (!host) return;
    const gfx::Size box = host->getContentSize();
    const gfx::Size bound = getUIRect().size;
    // Half of the spare room goes on each side: a host 1000 wide and a view 800 wide give x = 100.
    // A view larger than its host gets a negative offset and overhangs evenly.
    setPosition(gfx::Vec2((box.width - bound.width) * 0.5f, (box.height - bound.height) * 0.5f));
}

void cCurrencyShop::refresh(eVantorDataType kind, void*) {
    // The first two kinds replace title and tiles, the next three only notify the existing tiles,
    // and other kinds are ignored here.
    switch (kind) {
        case VantorDataAll:
        case VantorDataState:
            setTitle(m_state);
            setItems(m_state);
            break;
        case VantorDataPlayerSubscription:
        case VantorDataPlayerEventStoreBuyCountUpdate:
        case VantorDataEventShop:
            setItemsEvent(kind);
            break;
        default:
            break;
    }
}

// --- the popup ---

void cCurrencyShopPopup::showWithState(int state) {
    cCallTrace::recordCall("cCurrencyShopPopup::showWithState", std::to_string(state));
    if (state == 9) {
        if (cUiPopupLayer* layer = PopupLayer()) {
            layer->removeChildByTag(596, true);
            layer->removeChildByTag(595, true);
        }
        return;
    }
    if (state == 10) return;
    auto* popup = create_func<cCurrencyShopPopup>::create();
    if (!popup) return;
    // Building comes before showing, because `show` turns away a popup that has no UI node.
    popup->setState(state);
    popup->show();
}

void cCurrencyShopPopup::show() {
    cUiPopupLayer* layer = PopupLayer();
    if (!layer || !getUINode()) return;
    // Drops an open currency shop first, so that two never share the tag.
    layer->removeChildByTag(kTag, true);
    setTag(kTag);
    layer->addChild(this, 0, kTag);
}

void cCurrencyShopPopup::setState(int state) {
    // Stored before the build, since `setPurchaseGuideView` reads it while `initSpr` is running.
    m_state = state;
    initSpr(state);
}

// The layout comes first because the host control is looked up in it. The notice must be added
// before `setPurchaseGuideView`, which finds it by its tag.
bool cCurrencyShopPopup::initSpr(int state) {
    if (!initWithMultiSceneOfFile(kFile, "shop_bg_other", true, 1)) return false;
    buildCurrencyShopView(state);
    buildPurchaseGuideView();
    setPurchaseGuideView();
    adjustUINodeToCenter();
    preventTouchOutside(true);
    setCommandTarget(this, &cCurrencyShopPopup::OnCommand);
    return true;
}

void cCurrencyShopPopup::buildCurrencyShopView(int state) {
    gfx::Node* host = getControl("<layer>shop");
    if (!host) return;
    cCurrencyShop* view = cCurrencyShop::node();
    // On failure the member stays null, and the popup goes on without a view; `refresh` tests for
    // that.
    if (!view || !view->initWithState(state)) return;
    view->setPositionWithLayer(host);
    view->setCommandTarget(this, &cCurrencyShopPopup::OnCommand);
    host->addChild(view);
    m_shopView = view;
}

void cCurrencyShopPopup::buildPurchaseGuideView() {
    // The tag test keeps a second call from adding another notice.
    if (IgnoreNotice() || getChildByTag(cPurchaseGuideView::kTag)) return;
    if (cPurchaseGuideView* notice = cPurchaseGuideView::node()) {
        notice->setPositionY(0);
        addChild(notice, 0, cPurchaseGuideView::kTag);
    }
}

void cCurrencyShopPopup::setPurchaseGuideView() {
    // Three conditions must hold together: the option allows it, the tab is 8, and this notice is
    // the active one. On tab 7 the notice exists but stays hidden.
    if (auto* notice = dynamic_cast<cPurchaseGuideView*>(getChildByTag(cPurchaseGuideView::kTag)))
        notice->setVisible(!IgnoreNotice() && m_state == 8 && cPurchaseGuideView::isActiveObject(notice));
}

// Receives commands from both the popup's own layout and the hosted view. Names other than the
// close button get only the tutorial call and the click sound.
void cCurrencyShopPopup::OnCommand(gfx::Node*, void* command) {
    if (CommandDelayed()) return;
    ToTutorial(Name(command));
    Sound(SE_BTNCLICK);
    if (Name(command) == "<btn>close") closePopup(nullptr);
}

void cCurrencyShopPopup::closePopup(gfx::FiniteTimeAction* action) {
    // The notice is unregistered before the base class starts closing the popup that owns it.
    cPurchaseGuideView::unregisterNoticeOf(this);
    cQ7PopupLayer::closePopup(action);
}

void cCurrencyShopPopup::refresh(eVantorDataType kind, void*) {
    if (kind == VantorDataFunctionOnOff && m_shopView) {
        m_shopView->removeFromParentAndCleanup(true);
        // Cleared before the rebuild, because `buildCurrencyShopView` can return early and would
        // otherwise leave a pointer to the removed view.
        m_shopView = nullptr;
        buildCurrencyShopView(m_state);
    }
    if (m_shopView) m_shopView->refreshAll(kind, nullptr);
}

void cCurrencyShopPopup::refreshAll(eVantorDataType kind, void* data) {
    cQ7PopupLayer::refreshAll(kind, data);
    if (kind == VantorDataViewActive) setPurchaseGuideView();
}
