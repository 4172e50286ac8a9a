// @file The first-buy packages: tile, three-pack view and popup.
#include "shop/cFirstBuyPackPopup.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillManager.h"
#include "shop/ShopUi.h"
#include "shop/cPackageCloseNotice.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopPopUp.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Offers the first-buy packages through a shop tile, a view of the packs and a popup hosting that
// view. Tapping the tile opens the popup, which creates the view and registers itself as the
// view's delegate. The view reads the pack row of the current month event, keeps one item record
// per pack, and uses those records again when a buy or reward button is pressed. Close presses
// travel back to the popup, which decides between closing at once and asking first.
constexpr const char* kEventFile = "spr/event_popup.q7spr";
// The function id that must stay enabled for the popup to remain open; `refresh` checks it.
constexpr int kFuncFirstBuyView = 37;
// In the scene with this id, the view's close button skips the closing notice.
constexpr int kShopScene = 23;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

/// A row shows as a bonus item only when its byte-108 field is zero or negative.
const _ITEM_INFO* BonusRow(int itemId) {
    // Ids of 0 or less give null without a lookup. Callers read null as "not an ordinary item" and
    // try the skill store instead.
    const _ITEM_INFO* row = itemId > 0 ? Global()->GetItemInfo(itemId) : nullptr;
    return row && row->characterType <= 0 ? row : nullptr;
}

bool IsSkillStoreEntry(int itemId) {
    cSkillManager* skills = Global()->getInventory()->getSkillManager();
    return itemId > 0 && skills && skills->GetSkillStoreInfo(itemId);
}

}  // namespace

// --- the tile ---

SHOP_TILE_NODE(cShopFirstBuy)

bool cShopFirstBuy::init() {
    // While the scene is being built, a nested `init` does only the base part, so the build is not
    // started again.
    if (m_building) return cShopItem::init();
    if (!buildScene("firstbuy_big")) return false;
    setCommandTarget(this, &cShopFirstBuy::OnCommand);
    // The cast gives null for a missing control or one that is not a sprite, and the tile then
    // works without the looping animation.
    if (auto* loop = dynamic_cast<CCQ7Sprite*>(getControl("<_scene>00"))) loop->aniSetPlayLoop(true);
    return true;
}

void cShopFirstBuy::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>item" || name == "<_btn>item_") cFirstBuyPackPopup::show(false);
}

// --- the view ---

cFirstBuyPackView* cFirstBuyPackView::node() {
    return gfx::init_autorelease(new (std::nothrow) cFirstBuyPackView(), [](cFirstBuyPackView* made) { return made->init(); });
}

bool cFirstBuyPackView::init() {
    // Loading the layout re-enters `init`; the flag lets the nested call do the base work only.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kEventFile, "firstbuy_pop");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cFirstBuyPackView::OnCommand);
    // Reset here, so the popup has to pass its own choice after the view is built.
    m_goToStore = false;
    refreshAll(VantorDataAll, nullptr);
    return true;
}

void cFirstBuyPackView::refresh(eVantorDataType type, void*) {
    // A changed buy count redraws the packs too, because it decides which purchased covers are
    // shown.
    if (type == VantorDataAll || type == VantorDataPlayerItemBuyCount) setPackageInfo();
}

void cFirstBuyPackView::goToShopPopup() {
    if (m_goToStore) cSingleton<cSceneManager>::sharedClass()->BuildGotoShop(2, true);
}

void cFirstBuyPackView::setPackageInfo() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    _stFirstBuy row{};
    // Without a table row for the event kind nothing is touched, so the packs drawn earlier
    // remain.
    if (!tables || !tables->getFirstBuyByType(Global()->getMonthAttendEvent().kind, &row)) return;
    clearPurchasedCover();
    m_packIds.clear();
    for (int i = 0; i < kPacks; ++i) {
        const int itemId = row.items[i].itemID;
        m_packIds.push_back(itemId);
        // Kept in the member because the buy and reward buttons later read the pack from here.
        m_item[i].setItemInfo(Global()->GetItemInfo(itemId), 0, 0);
        showPackInfo(i + 1, itemId, itemId);
        const std::vector<RewardItem> rewards = m_item[i].getEventRewardItems();
        for (int j = 0; j < 3; ++j)
            showBonusItem(3 * i + j + 1, j < static_cast<int>(rewards.size()) ? rewards[static_cast<size_t>(j)].itemInfoUID : -1);
    }
}

void cFirstBuyPackView::clearPurchasedCover() {
    // Hides the covers first; `showPackInfo` then brings back those of packs already bought. A
    // pack whose item row is missing therefore stays uncovered.
    for (int n = 1; n <= kPacks; ++n) Show(this, STRINGUTIL::printed("<btn>purchased%d", n).c_str(), false);
}

void cFirstBuyPackView::showPackInfo(int pack, int itemId, int priceItemId) {
    const _ITEM_INFO* row = Global()->GetItemInfo(itemId);
    if (!row) return;
    const std::string cover = STRINGUTIL::printed("<btn>purchased%d", pack);
    if (gfx::Node* button = getControl(cover)) button->setScale(1.0f);
    cPlayer* player = Global()->GetMyPlayerInfo();
    // Without player data the pack counts as not bought.
    Show(this, cover.c_str(), player && player->hasLimitItemBuyCount(itemId));
    cItemInfo item;
    item.setItemInfo(row, 0, 0);
    if (CCQ7Font* name = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>dia%d", pack).c_str())) {
        Q7String text = name->getText();
        // The name is written over the authored mark, so a later redraw finds no mark and keeps
        // the first name.
        text.Replace("##storeitemname##", item.getItemName().c_str());
        name->setText(text.c_str());
    }
    cUtil::setCurrencyIconText(getControlAsCCQ7Font(STRINGUTIL::printed("<_text>kwr%d", pack).c_str()), row->currencyType, row->productId);
    cItemInfo origin;
    origin.setItemInfo(Global()->GetItemInfo(priceItemId), 0, 0);
    SetText(this, STRINGUTIL::printed("<_text>origin_price%d", pack).c_str(), origin.getProductPrice(true));
    SetText(this, STRINGUTIL::printed("<_text>buy%d", pack).c_str(), item.getProductPrice(true));
    const std::string tag = STRINGUTIL::printed("<text>tag%d", pack);
    if (CCQ7Font* rate = getControlAsCCQ7Font(tag.c_str())) {
        Q7String text = rate->getText();
        text.Replace("##salerate##", std::to_string(item.getSalePercent()).c_str());
        rate->setText(text.c_str());
        rate->setVisible(false);
    }
    Show(this, STRINGUTIL::printed("<scene>tag%d", pack).c_str(), false);
}

void cFirstBuyPackView::showBonusItem(int slot, int itemId) {
    const std::string name = STRINGUTIL::printed("<_text>itemname%d", slot);
    gfx::Node* icon = getControl(STRINGUTIL::printed("<_layer>item%d", slot));
    // An empty slot loses its name only; the icon control is left alone.
    if (itemId <= 0) {
        Show(this, name.c_str(), false);
        return;
    }
    // The ordinary item table is asked first and the skill store second. An id known to neither
    // leaves the slot unchanged.
    if (const _ITEM_INFO* row = BonusRow(itemId)) {
        Show(this, name.c_str(), true);
        SetText(this, name.c_str(), Text(row->nameKey).c_str());
        if (icon) cUtil::AddIconImage(icon, 0, itemId, -1, -1, -1, false);
    } else if (IsSkillStoreEntry(itemId)) {
        // The id moves one argument along compared with the item case: third for an item, fourth
        // for a skill store entry.
        if (icon) cUtil::AddIconImage(icon, 0, 0, itemId, -1, -1, false);
        Show(this, name.c_str(), true);
        SetText(this, name.c_str(), Global()->GetSkillNameFromSkillStoreList(itemId));
    }
}

bool cFirstBuyPackView::RewardButton(const std::string& name, int& packIndex, int& rewardIndex) {
    // Accepts exactly "<btn>" plus one digit from 1 to 9. "<btn>buy1" is too long and is refused,
    // and on refusal the two outputs are left untouched.
    if (name.size() != 6 || name.compare(0, 5, "<btn>") != 0 || name[5] < '1' || name[5] > '9') return false;
    const int k = name[5] - '0';
    // Undoes the slot numbering of `setPackageInfo`: "<btn>5" gives pack 1 and reward 1, both
    // counted from 0.
    packIndex = (k - 1) / 3;
    rewardIndex = (k - 1) % 3;
    return true;
}

void cFirstBuyPackView::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    int packIndex = 0, rewardIndex = 0;
    if (name == "<btn>close") {
        // The date is written on the press itself, even if the player then stays in the popup.
        cUtil::writeDiscountDiamondPopupShowDate();
        if (m_pDelegate) m_pDelegate->didClickClose();
    } else if (name == "<btn>buy1" || name == "<btn>buy2" || name == "<btn>buy3") {
        // Turns the last character into an index from 0, so "<btn>buy2" reads the second stored
        // pack.
        const int pack = name.back() - '1';
        cItemInfo item;
        item.setItemInfo(&m_item[pack]);
        cShopPopUp::show(4, item, cShopPopUp::kTag, 1);
    } else if (RewardButton(name, packIndex, rewardIndex)) {
        OnCommandReward(packIndex, rewardIndex);
    }
}

void cFirstBuyPackView::OnCommandReward(int packIndex, int rewardIndex) {
    if (packIndex < 0 || packIndex >= kPacks || rewardIndex < 0 || rewardIndex >= 3) return;
    const std::vector<RewardItem> rewards = m_item[packIndex].getEventRewardItems();
    // A pack may have fewer than three rewards. With two of them, a press on the third place does
    // nothing.
    if (rewardIndex >= static_cast<int>(rewards.size())) return;
    // The pack picks the scene and the reward picks the arrow: pack 1 with reward 1 opens
    // "firstbuy_pop2" and shows "<scene>arrow2".
    showInfoPopup(STRINGUTIL::printed("firstbuy_pop%d", packIndex + 1).c_str(), STRINGUTIL::printed("<scene>arrow%d", rewardIndex + 1).c_str(),
                  rewards[static_cast<size_t>(rewardIndex)].itemInfoUID);
}

void cFirstBuyPackView::showInfoPopup(const char* scene, const char* arrow, int itemId) {
    CCQ7PopupEx* info = CCQ7PopupEx::simplePopup(kEventFile, scene, false, 0);
    if (!info) return;
    info->enableAutoCloseByTouch(false, true);
    // The info popup gets its own handler, so its close button removes the info popup and not the
    // whole package popup.
    info->setCommandTarget(this, &cFirstBuyPackView::OnCommandInfo);
    // Replaces an open info popup, which keeps one under the tag for `OnCommandInfo` to remove.
    removeChildByTag(kInfoTag, true);
    addChild(info, 0, kInfoTag);
    // All three arrows are hidden before the wanted one is shown, whatever the layout shows by
    // default.
    for (int n = 1; n <= 3; ++n) Show(info, STRINGUTIL::printed("<scene>arrow%d", n).c_str(), false);
    Show(info, arrow, true);
    const _ITEM_INFO* row = BonusRow(itemId);
    if (gfx::Node* icon = info->getControl("<layer>item1"))
        cUtil::AddIconImage(icon, 0, row ? itemId : 0, row ? -1 : itemId, -1, -1, false);
    SetText(info, "<text>1", row ? std::string(Text(row->nameKey).c_str()) : Global()->GetSkillNameFromSkillStoreList(itemId));
    // Skill store entries have no row to take a description from, so the second text keeps its
    // authored content.
    if (row) SetText(info, "<text>2", Text(row->descKey).c_str());
}

void cFirstBuyPackView::OnCommandInfo(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>close") removeChildByTag(kInfoTag, true);
}

// --- the popup ---

void cFirstBuyPackPopup::show(bool goToStore) {
    cCallTrace::recordCall("cFirstBuyPackPopup::show", goToStore ? "true" : "false");
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return;
    // The old popup goes before the new one is made; if creation then fails, none is left open.
    layer->removeChildByTag(kTag, true);
    if (cFirstBuyPackPopup* popup = create(goToStore)) layer->addChild(popup, 0, kTag);
}

cFirstBuyPackPopup* cFirstBuyPackPopup::create(bool goToStore) {
    return gfx::init_autorelease(new (std::nothrow) cFirstBuyPackPopup(), [goToStore](cFirstBuyPackPopup* made) {
        if (!made->init()) return false;
        // Must follow `init`, because the flag is passed to the view, which exists only once the
        // layout is built.
        made->setGoToStore(goToStore);
        return true;
    });
}

cFirstBuyPackPopup* cFirstBuyPackPopup::node() { return create(false); }

bool cFirstBuyPackPopup::init() {
    return m_init.run([this] { return build(); }, [this] { return cQ7PopupLayer::init(); });
}

bool cFirstBuyPackPopup::build() {
    // initWithMultiSceneOfFile runs the layer's init itself.
    if (!initWithMultiSceneOfFile(kEventFile, "firstbuy_pop_other", true, 1)) return false;
    buildFirstBuyPackView();
    preventTouchOutside(true);
    buildPurchaseGuideView();
    // The default closing by key is switched off because `onKeyReleased` answers the key with the
    // closing notice.
    setIsKeypad_closePopupEnabled(false);
    return true;
}

void cFirstBuyPackPopup::buildFirstBuyPackView() {
    gfx::Node* host = getControl("<layer>firstbuy");
    if (!host) return;
    // May stay null when the view cannot be built; the other methods test for that before using
    // it.
    m_view = cFirstBuyPackView::node();
    if (!m_view) return;
    // Without the delegate the view's close button would do no more than write the date.
    m_view->setDelegate(this);
    host->addChild(m_view);
}

void cFirstBuyPackPopup::buildPurchaseGuideView() { AddPurchaseGuideView(this); }

void cFirstBuyPackPopup::setGoToStore(bool goToStore) {
    if (m_view) m_view->setGoToStoreState(goToStore);
}

void cFirstBuyPackPopup::refresh(eVantorDataType type, void* data) {
    if (type == VantorDataFunctionOnOff) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        // A missing localizer counts as disabled. The popup then closes and returns without
        // refreshing the view.
        if (!(localize && localize->IsEnableFuncID(kFuncFirstBuyView))) {
            closePopup(nullptr);
            return;
        }
    }
    if (m_view) m_view->refreshAll(type, data);
}

void cFirstBuyPackPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    cQ7PopupLayer::onKeyReleased(keyCode, event);
    // Unlike the close button, the key asks for the closing notice even when all packs are bought.
    if (keyCode == 6) showClosePopup();
}

void cFirstBuyPackPopup::didClickClose() {
    cInventory* inventory = Global()->getInventory();
    const bool allBought = inventory && inventory->hasAllFirstbuyPackage();
    // There is no question to ask when every pack is bought or the player is already in the shop
    // scene. A missing inventory counts as not all bought.
    if (allBought || static_cast<int>(cSingleton<cSceneManager>::sharedClass()->getCurSceneID()) == kShopScene) {
        closePopup(nullptr);
        return;
    }
    showClosePopup();
}

void cFirstBuyPackPopup::showClosePopup() { cPackageCloseNotice::show(kCloseTag, this); }

void cFirstBuyPackPopup::closePopup(gfx::FiniteTimeAction* action) {
    // The purchase notice is unregistered while the popup is still whole, before the base class
    // closes it.
    cPurchaseGuideView::unregisterNoticeOf(this);
    cQ7PopupLayer::closePopup(action);
    // Sent after the base close, so the scene below updates its event shop data for closes from
    // any of the paths above.
    cSingleton<cSceneManager>::sharedClass()->updateCurrentScene(VantorDataEventShop, nullptr);
}
