// @file The dice tab of the My Items scene: the panel and the dice-menu icon.
#include "items/cMyItemDiceInventory.h"

#include <new>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemAccShared.h"
#include "items/cMyItemDiceInventoryLinks.h"
#include "items/cMyItemMain.h"
#include "items/cMyItemMainLinks.h"
#include "items/cMyItemMainSupport.h"
#include "lobby/cGNBManager.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

using accshared::Show;
using accshared::Text;
using cardpopup::Numbered;

namespace {

constexpr int kNewIconDice = 9;
constexpr int kNewIconAccessory = 0;
constexpr int kLockBalloonTag = 11;
/// The sort type each sort button carries.
constexpr int kButtonSortTypes[3] = {INVENTORY_SORT_DICE_LATEST, INVENTORY_SORT_DICE_CP, INVENTORY_SORT_DICE_LEVEL};

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

const char* SortTextKey(int sortType) {
    switch (sortType) {
        case INVENTORY_SORT_DICE_LATEST: return "mg5223";
        case INVENTORY_SORT_DICE_CP: return "mg5186";
        case INVENTORY_SORT_DICE_LEVEL: return "mg5187";
        default: return "mg4744";
    }
}

// Without a localize manager the limit is 0, which init treats as reached by a player of level 0
// or above.
int FuncLimitLevel(int id) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize ? localize->getFuncData(id).limitLevel : 0;
}

/// The sort type a button carries as its user value (its table value when the button is missing).
int ButtonSortType(const CCQ7UILayer* layer, int button) {
    // The user values are written by SetSortTypeInit, which must therefore run before this is
    // used. Buttons count from 1 and the table from 0, so a missing button 2 falls back to entry
    // 1.
    gfx::Node* node = layer->getControl(Numbered("<_btn>list%02d", button).c_str());
    return node ? static_cast<int>(node->getUserValue()) : kButtonSortTypes[button - 1];
}

}  // namespace

// --- finding and making ---

cMyItemDiceInventory* cMyItemDiceInventory::node() {
    // The qualified call runs the base layer's init only, so the layout, tag and command target of
    // init(mainUI) are not set up here.
    return gfx::init_autorelease(new (std::nothrow) cMyItemDiceInventory(),
                                 [](cMyItemDiceInventory* panel) { return panel->cQ7UiLayer::init(); });
}

cMyItemDiceInventory::~cMyItemDiceInventory() { ClearScene(); }

bool cMyItemDiceInventory::init(CCQ7UILayerEx* /*mainUI*/) {
    if (!initWithMultiSceneOfFile(kFile, "popup_bg_dice")) return false;
    setIsTouchEnabled(true);
    setCommandTarget(this, &cMyItemDiceInventory::OnCommand);
    setTag(kTag);
    // The order from here matters. ClearScene resets the sort state, SetSortTypeInit writes that
    // state and the sort types to the buttons, SetDiceSortUI reads them back to derive m_sortType,
    // and SetInventory then fills the list.
    ClearScene();
    SetSortTypeInit();
    Show(this, "<scene>list_bg", false);
    SetDiceSortUI();
    SetInventory();
    SetDiceCount();
    SetNew();
    cGlobal* global = Global();
    // The accessory tab opens only if the function is enabled and the player's level reaches its
    // limit. With a limit of 10, level 9 hides the tab's caption and shows the lock button, while
    // level 10 does the opposite.
    const bool accessories = LocalizeUtils::IsEnableFuncID(kFuncLuckyItem) && global &&
                             global->GetMyLevel() >= FuncLimitLevel(kFuncLuckyItem);
    if (!accessories) Show(this, "<_text>item", false);
    Show(this, "<btn>lockBg", !accessories);
    // Written again so that their font style applies.
    for (const char* caption : {"<_text>token", "<_text>dice", "<_text>item", "<_text>btn_sell"})
        if (CCQ7Font* font = getControlAsCCQ7Font(caption)) font->setText(std::string(font->getText().c_str()).c_str());
    return true;
}

cMyItemDiceInventory* cMyItemDiceInventory::GetMyItemDiceInventory(CCQ7UILayerEx* mainUI) {
    gfx::Node* host = mainUI ? mainUI->getControl("<layer>popup") : nullptr;
    // A null main UI, a missing popup layer and a child of another type under the tag all give
    // null, so callers need only one check.
    return host ? dynamic_cast<cMyItemDiceInventory*>(host->getChildByTag(kTag)) : nullptr;
}

bool cMyItemDiceInventory::IsMyItemDiceInventory(CCQ7UILayerEx* mainUI) { return GetMyItemDiceInventory(mainUI); }

cMyItemDiceInventory* cMyItemDiceInventory::CreateMyItemDiceInventory(CCQ7UILayerEx* mainUI) {
    gfx::Node* host = mainUI ? mainUI->getControl("<layer>popup") : nullptr;
    // Checked before creating, so no panel is made that has nowhere to go.
    if (!host) return nullptr;
    cMyItemDiceInventory* panel = create_func<cMyItemDiceInventory>::create(mainUI);
    if (!panel) return nullptr;
    host->addChild(panel, 0, kTag);
    if (gfx::Node* icons = mainUI->getControl("<layer>icon")) {
        // The old icon goes first, so there is one icon however often the panel is made. The icon
        // is optional: the panel is returned even when its layer or the icon itself is missing.
        icons->removeChildByTag(cMyItemDiceBtnIcon::kTag, true);
        if (cMyItemDiceBtnIcon* icon = create_func<cMyItemDiceBtnIcon>::create(mainUI))
            icons->addChild(icon, 0, cMyItemDiceBtnIcon::kTag);
    }
    return panel;
}

void cMyItemDiceInventory::UpdateMyItemDiceInventory(CCQ7UILayerEx* mainUI, bool keepPosition) {
    cMyItemDiceInventory* panel = GetMyItemDiceInventory(mainUI);
    if (!panel) return;
    // Keeping the position refreshes the count and the frame's content; the other path hands the
    // current sort to the frame again and leaves the count alone.
    if (keepPosition) {
        panel->updateInventory();
    } else {
        panel->SetInventory();
    }
}

// --- sort state ---

void cMyItemDiceInventory::SetSortTypeInit() {
    for (int n = 1; n <= 3; ++n) {
        if (gfx::Node* button = getControl(Numbered("<_btn>list%02d", n).c_str()))
            button->setUserValue(kButtonSortTypes[n - 1]);
        Show(this, Numbered("<_scene>select%02d", n).c_str(), m_marks[n - 1] != 0);
    }
}

void cMyItemDiceInventory::ClearUpSortInfo() {
    // The arrays are indexed from 0 and m_selected from 1, so the reset state is marks {1, 0, 0},
    // no reversed direction and button 1 selected.
    for (int n = 0; n < 3; ++n) {
        m_reverse[n] = 0;
        m_marks[n] = n == 0 ? 1 : 0;
    }
    m_current = 0;
    m_selected = 1;
    m_sortType = INVENTORY_SORT_DICE_LATEST;
}

void cMyItemDiceInventory::ClearScene() {
    m_current = 0;
    m_selected = 1;
    ClearUpSortInfo();
    for (int tag = kTagFirstChild; tag <= kTagLastChild; ++tag)
        while (getChildByTag(tag)) removeChildByTag(tag, true);
}

void cMyItemDiceInventory::SetDiceSortUI() {
    // The direction belongs to the selected button alone; the same arrow is used on its mark and
    // on the sort button.
    const char* arrow = m_reverse[m_selected - 1] ? "arrow_down" : "arrow_up";
    std::string sortKey = SortTextKey(0);
    for (int n = 1; n <= 3; ++n) {
        const int type = ButtonSortType(this, n);
        CCQ7Sprite* mark = getControlAsCCQ7Sprite(Numbered("<_scene>list%02d", n).c_str());
        if (n != m_selected) {
            if (mark) mark->setVisible(false);
            continue;
        }
        // The active sort type is derived here from the selected button, so this method has to run
        // before SetInventory passes m_sortType to the frame.
        m_sortType = type;
        sortKey = SortTextKey(type);
        if (mark) {
            mark->setVisible(true);
            mark->setMultiSceneWithName(arrow);
        }
    }
    accshared::SetText(this, "<_text>sort", Text(sortKey));
    if (CCQ7Sprite* sortArrow = getControlAsCCQ7Sprite("<_scene>Sortlist")) sortArrow->setMultiSceneWithName(arrow);
}

void cMyItemDiceInventory::SetSortType(int button) {
    if (button < 1 || button > 3) return;
    // Pressing the selected button again flips its direction; pressing another keeps each button's
    // own. From the reset state, pressing 1 reverses it, pressing 2 sorts unreversed, and pressing
    // 1 again returns to reversed.
    if (button == m_selected) {
        m_reverse[button - 1] = m_reverse[button - 1] ? 0 : 1;
        m_current = m_reverse[button - 1];
    } else {
        if (getControl(Numbered("<_scene>select%02d", button).c_str())) {
            Show(this, Numbered("<_scene>select%02d", button).c_str(), true);
            m_marks[button - 1] = m_marks[button - 1] ? 0 : 1;
            // Uses the old selection, so it must come before m_selected changes. The flips move
            // the mark because only the selected button's is set: {1, 0, 0} becomes {0, 1, 0} for
            // button 2.
            m_marks[m_selected - 1] = m_marks[m_selected - 1] ? 0 : 1;
            Show(this, Numbered("<_scene>select%02d", m_selected).c_str(), false);
        }
        // The chosen button brings its own direction, with or without its mark.
        m_current = m_reverse[button - 1];
    }
    // The selection is changed first, then SetDiceSortUI turns it into a sort type, and
    // SetInventory applies that type with the direction in m_current.
    m_selected = button;
    SetDiceSortUI();
    SetInventory();
}

// --- content ---

cMyItemDiceInventoryFrame* cMyItemDiceInventory::getFrame() const {
    return dynamic_cast<cMyItemDiceInventoryFrame*>(getChildByTag(kTagFrame));
}

void cMyItemDiceInventory::SetInventory() {
    // Once the frame exists it is only sorted again; the part below runs until a frame has been
    // made.
    if (cMyItemDiceInventoryFrame* frame = getFrame()) {
        frame->SetSortType(m_sortType, m_current != 0);
        return;
    }
    auto* scroll = dynamic_cast<CCQ7ScrollLayerEx*>(getControlAsCCQ7ScrollLayer("<scroll>list"));
    if (!scroll) return;
    if (auto* frame = create_func<cMyItemDiceInventoryFrame>::create(DICE_INVENTORY_TYPE_LIST, scroll))
        addChild(frame, 0, kTagFrame);
}

void cMyItemDiceInventory::updateInventory() {
    SetDiceCount();
    // Without a frame only the count is refreshed; this method never makes one.
    if (cMyItemDiceInventoryFrame* frame = getFrame()) frame->UpdateContent(true);
}

void cMyItemDiceInventory::SetDiceCount() {
    cInventory* inventory = accshared::Inventory();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    int owned = 0;
    if (inventory) {
        std::vector<cTarnelItem*> dice;
        inventory->getItemsByItemType(dice, kItemTypeDice);
        owned = static_cast<int>(dice.size());
    }
    int book = 0;
    if (tables)
        for (const auto& entry : tables->getDiceBook())
            if (entry.second.visible == SHOWDICE_TYPE_SHOW) ++book;
    std::string count = Text("mgi2233");
    STRINGUTIL::replace(count, "##DICEOWNED##", owned);
    STRINGUTIL::replace(count, "##MAXDICEOWNED##", book);
    accshared::SetText(this, "<text>num_collection", count);
}

void cMyItemDiceInventory::SetNew() {
    cGlobal* global = Global();
    cInventory* inventory = accshared::Inventory();
    if (!global) return;
    bool newCard = false;
    // Without an equipped card the cards are not looked at, and the marker is hidden even if some
    // of them are new.
    if (inventory && global->GetMyEquipCard()) {
        std::vector<cCardTarnelItem*> cards;
        inventory->GetCardItemList(&cards);
        for (const cCardTarnelItem* card : cards) newCard = newCard || card->getIsNew();
    }
    Show(this, "<_scene>new1", newCard);
    Show(this, "<_scene>new3", global->GetNewIconType(kNewIconAccessory).isNew);
    // The dice flag is cleared before updateNew, so that the refresh works with the cleared state.
    cUtil::SetNewIconByType(kNewIconDice, false);
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

// --- messages ---

void cMyItemDiceInventory::OnReceiveSellDice(const char* message, int length) {
    if (!message || length <= 0) return;
    // The reader gets a writable pointer into this copy, which leaves the message untouched. The
    // copy must live as long as the reader.
    std::string copy(message, static_cast<size_t>(length));
    cGamePacketReader in(&copy[0], length);
    std::vector<int64_t> sold;
    // The whole list is read before anything is deleted, so a message that cannot be read leaves
    // the inventory as it was.
    if (!in.TakeList<uint16_t>(&sold)) return;
    if (cInventory* inventory = accshared::Inventory())
        for (int64_t uid : sold) inventory->DelItem(uid);
    if (cUiPopupLayer* layer = accshared::PopupLayer()) layer->removeChildByTag(kTagResellPopup, true);
    SetDiceCount();
    updateInventory();
}

void cMyItemDiceInventory::OnReceiveEnchantDice(const char* message, int length) {
    if (!message || length <= 0) return;
    std::string copy(message, static_cast<size_t>(length));
    cGamePacketReader in(&copy[0], length);
    myitemrx::SScTarnelItemDiceEnchant answer{};
    cInventory* inventory = accshared::Inventory();
    if (!in.Take(&answer) || !inventory) return;
    cTarnelItem* before = inventory->GetItem(answer.enchantOwnedItemInfo.OwnedItemUID);
    // The old level is read before AddItem stores the answer for the same uid. An upgrade from 3
    // to 4 thus passes 3 to the result popup; a dice not held before counts as level 0.
    const int levelBefore = before ? before->GetHaveItem()->EnchantNum : 0;
    // The item is one the player already had, so it must not be marked as new after the upgrade.
    if (cTarnelItem* item = inventory->AddItem(&answer.enchantOwnedItemInfo)) item->setIsNew(false);
    // The cost was taken by the My Items scene's own handler of the same answer.
    updateInventory();
    cUiPopupLayer* layer = accshared::PopupLayer();
    // Receives null when there is no popup layer or no detail popup is open. The detail is
    // refreshed before the result is shown.
    myitemlinks::UpdateDiceDetail(layer ? layer->getChildByTag(kTagDetailPopup) : nullptr);
    myitemlinks::ShowDiceUpgradeResult(answer.enchantOwnedItemInfo.OwnedItemUID, levelBefore);
}

void cMyItemDiceInventory::DotoCloseMyItemDiceInventory() {
    // The flag is set once and not cleared in this code, so the close is requested a single time
    // and OnCommand ignores every press after it.
    if (m_closing) return;
    m_closing = true;
    cCallTrace::record("cMyItemMain::CloseAllInventoryPopup");
    cMyItemMain::later(&cMyItemMain::CloseAllInventoryPopup);
}

// --- overrides ---

bool cMyItemDiceInventory::onTouchBegan(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {
    // A touch that reaches the panel folds the sort list away; returning false leaves the touch
    // unclaimed.
    Show(this, "<scene>list_bg", false);
    return false;
}

void cMyItemDiceInventory::refresh(eVantorDataType /*kind*/, void* /*data*/) {}

CCQ7UILayerEx* cMyItemDiceInventory::GetQ7UILayerExToScrollLayer(long long /*ownedUid*/) { return nullptr; }

// --- commands ---

void cMyItemDiceInventory::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (m_closing) return;
    const bool tab = name == "<btn>item" || name == "<btn>token";
    if (!accshared::TakeCommand(name, tab ? 0 : 7)) return;
    if (name == "<btn>close") {
        Show(this, "<scene>list_bg", false);
        DotoCloseMyItemDiceInventory();
    } else if (name == "<btn>sort") {
        if (gfx::Node* list = getControl("<scene>list_bg")) {
            list->setVisible(!list->isVisible());
            // The marks and captions are refreshed only when the list has just been opened, not
            // when it is folded away.
            if (list->isVisible()) SetDiceSortUI();
        }
    } else if (name == "<_btn>list01" || name == "<_btn>list02" || name == "<_btn>list03") {
        // The last character is the button number: "<_btn>list02" gives '2' - '0' = 2. The
        // condition above limits it to 1 to 3.
        SetSortType(name.back() - '0');
    } else if (name == "<btn>btn_sell") {
        diceinventorylinks::ShowDiceResell();
    } else if (name == "<btn>item") {
        cCallTrace::record("cMyItemMain::ShowMyItemAccInventory");
        cMyItemMain::later(&cMyItemMain::ShowMyItemAccInventory);
    } else if (name == "<btn>token") {
        cCallTrace::record("cMyItemMain::ShowCharacterInventory");
        cMyItemMain::later(&cMyItemMain::ShowCharacterInventory);
    } else if (name == "<btn>lockBg") {
        std::string text = Text("mg5343");
        // Takes the level from the same function that init tests against, so the balloon names the
        // limit that keeps the tab locked.
        STRINGUTIL::replace(text, "##GNBLEVEL##", FuncLimitLevel(kFuncLuckyItem));
        cSimpleBalloon::showWithNodeCustom(getControl("<layer>lockballoon"), text.c_str(), kLockBalloonTag,
                                           "spr/gnb.q7spr", "lock01_balloon", 7, 3, nullptr);
    }
}

// --- the dice-menu icon ---

bool cMyItemDiceBtnIcon::init(CCQ7UILayerEx* mainUI) {
    // The main UI is only tested for null, before the layout is loaded; nothing of it is kept.
    if (!mainUI || !initWithMultiSceneOfFile(cMyItemDiceInventory::kFile, "menu_dice")) return false;
    setTag(kTag);
    setIsTouchEnabled(true);
    setCommandTarget(this, &cMyItemDiceBtnIcon::OnCommand);
    if (auto* button = getControlAsCCQ7MenuItemSprite("<btn>mileage_shop")) button->setEnabled(true);
    accshared::Loop(this, "<_scene>icon");
    return true;
}

void cMyItemDiceBtnIcon::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // TakeCommand runs for every command, and only then is the name compared.
    if (!accshared::TakeCommand(name, 7) || name != "<btn>mileage_shop") return;
    cGlobal* global = Global();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cNavigationSystem* navigation = cSingleton<cNavigationSystem>::getInstance())
        navigation->setSceneOptionData(SCENE_MYITEMMAIN, "Dice");
    if (!global || !scenes) return;
    // The previous scene and the goto state are set before ChangeScene, so that they are in place
    // when the change is requested.
    global->AddPrevScene();
    global->setGotoState(2);
    scenes->ChangeScene(SCENE_GACHA, false);
}
