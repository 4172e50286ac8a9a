// @file The collection buff list popup.
#include "progress/cCollectionBuffListPopup.h"

#include <algorithm>
#include <vector>

#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "net/cNet.h"
#include "progress/CollectionSupport.h"
#include "progress/cCharacterBuffBalloon.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionCharacterBuffinterface.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cProfileScene.h"
#include "ui/cSimpleBalloon.h"

using namespace collectionui;

namespace {

// Builds one row for each enabled collection that has a definition and keeps the rows current
// while the popup is open. setInfo tags a row with its group and stores the group in the row's
// buttons as user data, which is how OnCommand gets back to the group and its row. The on and off
// buttons send a request to the server and leave the row alone; onNotify refreshes it through
// updateItem when a buff change is announced. A shortcut turns the book through the stored
// callback and then closes the popup.
constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kCards = 6;

void Show(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

// The cast gives null for a missing control as well as for one of another type, so callers pass
// the result of getControl unchecked.
void Enable(gfx::Node* node, bool enable) {
    if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(node)) button->setEnabled(enable);
}

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

// setInfo and updateItem use the inventory and its item manager without further checks once this
// has returned true, so it has to run before them.
bool HaveManagers() {
    cInventory* inventory = Inventory();
    return inventory && inventory->GetTarnelItemManager() && inventory->getSkillManager();
}

int BuffState(int group) {
    cGlobal* global = Global();
    return global ? global->getStateCharacterBuffInfo(group) : 3;
}

}  // namespace

// The callback captures nothing and looks the scene up at each call, so it can be stored freely;
// without a scene or its main view the call does nothing.
cCollectionBuffListPopup::UpdatePage cCollectionBuffListPopup::bookPageTurn() {
    return [](int direction, int group) {
        cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
        if (cCollectionAchievementMain* main = scene ? scene->getMain() : nullptr) main->updatePage(direction, group);
    };
}

bool cCollectionBuffListPopup::init(int group) {
    if (!initWithMultiSceneOfFile(kFile, "pop_collection_list", true, 1)) return false;
    // Must be set before setInfo, which compares every row with it to disable the shortcut of the
    // group already shown.
    m_iGroupIndex = group;
    setInfo();
    setCommandTarget(this, &cCollectionBuffListPopup::OnCommand);
    preventTouchOutside(true);
    setTag(kTag);
    // Registered last, so a popup whose scene fails to load never enters the observer list and no
    // event arrives before the rows exist.
    COLLECTIONSUBJECT::addObserverInterface(this, kObserverID);
    return true;
}

void cCollectionBuffListPopup::onExit() {
    COLLECTIONSUBJECT::removebserverInterface(kObserverID);
    removeFromSubject();
    CCQ7PopupEx::onExit();
}

// Null when the list is missing or the group got no row, for example because the collection is
// switched off; callers have to check.
CCQ7UILayerEx* cCollectionBuffListPopup::row(int group) const {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    return list ? dynamic_cast<CCQ7UILayerEx*>(list->getItemByTag(group)) : nullptr;
}

void cCollectionBuffListPopup::setInfo() {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    cGlobal* global = Global();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Leaves before the old items are removed, so missing data keeps the list as it was.
    if (!list || !global || !tables || !HaveManagers()) return;
    const cTarnelItemManager* items = Inventory()->GetTarnelItemManager();
    list->removeAllItems();
    // Pairs with unlockUpdateItem at the end. The code between uses continue and has no return; an
    // early return there would leave the list locked.
    list->lockUpdateItem();
    std::vector<int> news;
    global->getNewCharacterCollectionList(news);
    std::vector<sCollectionBuffInfo> rows;
    // Walks the table from its first group to the following one until an index of 0 or less ends
    // it. The continue below still runs this step, so a skipped group does not stop the walk.
    for (int group = tables->GetCharacterColloectionFirstIndex(); group > 0;
         group = tables->GetCharacterColloectionIndex(1, group)) {
        const _stCharacterCollectionBase* base = tables->GetCharacterColloectionData(group);
        if (!base || base->nOnOff <= 0) continue;
        sCollectionBuffInfo info;
        info.nGroupIndex = group;
        // Buff on is tested first, so a collection that is both complete and switched on gets 2,
        // not 1.
        info.nSortKey = global->isCollectionBuffOn(group) ? 2 : (global->isAllCollectCharacterCard(group) ? 1 : 0);
        info.strTitle = Field(base->TitileString, sizeof(base->TitileString));
        rows.push_back(info);
    }
    // The stable sort keeps table order among equal keys: groups 5, 6, 7, 8 with keys 0, 2, 1, 2
    // come out as 6, 8, 7, 5.
    std::stable_sort(rows.begin(), rows.end(), [](const sCollectionBuffInfo& a, const sCollectionBuffInfo& b) {
        return a.nSortKey > b.nSortKey;
    });
    for (const sCollectionBuffInfo& info : rows) {
        const int group = info.nGroupIndex;
        const _CHARACTER_COLLECTION_DATA* definition = items->GetCharacterCollectionSub(group);
        // Without a definition no row scene is loaded, and the group is left out of the list.
        CCQ7UILayerEx* item = definition ? CCQ7UILayerEx::simpleUI(kFile, "collection_list") : nullptr;
        if (!item) continue;
        item->setCommandTarget(this, &cCollectionBuffListPopup::OnCommand);
        const int state = BuffState(group);
        cCollectionCharacterBuffinterface::updateBtn(state, item->getControl("<btn>on"), item->getControl("<btn>off"),
                                                     item->getControl("<btn>lock"), item->getControl("<_text>off"));
        for (const char* name : {"<btn>on", "<btn>off", "<btn>lock", "<btn>buffInfo"})
            if (gfx::Node* button = item->getControl(name)) button->setUserValue(group);
        const bool complete = global->isAllCollectCharacterCard(group);
        const std::string title = Text(info.strTitle.c_str());
        // Both title texts are filled, but only one is visible: this one for a complete
        // collection, "<text>title_d" for an incomplete one.
        if (CCQ7Font* font = item->getControlAsCCQ7Font("<text>title")) {
            font->setText(title.c_str());
            font->setVisible(complete);
        }
        if (CCQ7Font* font = item->getControlAsCCQ7Font("<text>title_d")) {
            font->setText(title.c_str());
            font->setVisible(!complete);
        }
        Show(item->getControl("<scene>new"), std::find(news.begin(), news.end(), group) != news.end());
        Show(item->getControl("<scene>bg_d"), state != 1);
        if (gfx::Node* shortcut = item->getControl("<btn>shortcut")) {
            shortcut->setUserValue(group);
            Enable(shortcut, group != m_iGroupIndex);
        }
        // Starts at zero so that a slot the call does not fill counts as not registered in the
        // comparison below.
        int stored[kCards] = {0, 0, 0, 0, 0, 0};
        global->getCharacterCollectionList(group, stored);
        for (int i = 1; i <= kCards; ++i) {
            const int card = definition->charStockId[i - 1];
            const std::string number = std::to_string(i);
            // Packs group and slot into one number: group 12, slot 3 gives 12 + 3 x 65536 =
            // 196620. OnCommand takes 196620 % 65536 = 12 and 196620 / 65536 = 3. This holds only
            // while groups stay below 65536.
            if (gfx::Node* button = item->getControl("<btn>card" + number)) button->setUserValue(group + i * kSlotStep);
            // The balloon layer carries the card itself, which OnCommand reads to find the item
            // name.
            if (gfx::Node* balloon = item->getControl("<layer>balloon" + number)) balloon->setUserValue(card);
            if (card <= 0) continue;
            // The dimmed cover goes away only when the slot holds exactly the card the definition
            // asks for.
            Show(item->getControl("<scene>card" + number + "_d"), stored[i - 1] != card);
            gfx::Node* layer = item->getControl("<layer>card" + number);
            cProfileScene* picture = layer ? cProfileScene::node() : nullptr;
            if (!picture) continue;
            // A card the player does not own is drawn with level 0.
            cCardTarnelItem* owned = Inventory()->GetCardItemForItemUID(card);
            picture->initWithItemInfo(card, owned ? owned->getCardLevel() : 0, nullptr, nullptr);
            picture->updateSize(layer->getContentSize(), true);
            layer->addChild(picture);
        }
        std::vector<std::pair<int, int>> entries;
        cCollectionCharacterBuffinterface::getBuffEntries(group, &entries, nullptr);
        // Control names count from 1 and the vector from 0, hence entries[n - 1].
        for (size_t n = 1; n <= entries.size(); ++n) {
            const std::string number = std::to_string(n);
            if (gfx::Node* icon = item->getControl("<_layer>buff_" + number)) cUtil::AddSpecialAbilityIcon(icon, entries[n - 1].first);
            Show(item->getControl("<_scene>buff" + number + "_d"), false);
        }
        // The tag is what row() searches by; without it no later update or balloon would find the
        // row.
        list->addItemWithTag(item, group);
    }
    list->unlockUpdateItem();
}

// Refreshes only the buttons, the background and the shortcut. Titles, cards and icons stay as
// setInfo made them, and the rows are not sorted again, so a collection just switched on keeps its
// place until the list is rebuilt.
void cCollectionBuffListPopup::updateItem(int group) {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (!list || !HaveManagers()) return;
    list->lockUpdateItem();
    CCQ7UILayerEx* item = row(group);
    // A missing row skips the block instead of returning, so the unlock below is still reached.
    if (item && Inventory()->GetTarnelItemManager()->GetCharacterCollectionSub(group)) {
        item->setCommandTarget(this, &cCollectionBuffListPopup::OnCommand);
        const int state = BuffState(group);
        cCollectionCharacterBuffinterface::updateBtn(state, item->getControl("<btn>on"), item->getControl("<btn>off"),
                                                     item->getControl("<btn>lock"), item->getControl("<_text>off"));
        Show(item->getControl("<scene>bg_d"), state != 1);
        if (gfx::Node* shortcut = item->getControl("<btn>shortcut")) {
            shortcut->setUserValue(group);
            Enable(shortcut, group != m_iGroupIndex);
        }
    }
    list->unlockUpdateItem();
}

void cCollectionBuffListPopup::updateShortcutBtn(int group) {
    // Uses the old index, so it has to come before the assignment below. When both groups are the
    // same, the second call wins and the shortcut stays disabled.
    if (CCQ7UILayerEx* shown = row(m_iGroupIndex)) Enable(shown->getControl("<btn>shortcut"), true);
    if (CCQ7UILayerEx* next = row(group)) Enable(next->getControl("<btn>shortcut"), false);
    m_iGroupIndex = group;
}

void cCollectionBuffListPopup::showRowBalloon(int group, const char* key, bool arrange) {
    CCQ7UILayerEx* item = row(group);
    gfx::Node* layer = item ? item->getControl("<layer>info") : nullptr;
    if (!layer) return;
    cSimpleBalloon* balloon =
        cSimpleBalloon::showWithNodeCustom(layer, Text(key).c_str(), kTagBalloon, kFile, "balloon", 0, 2, nullptr);
    if (!balloon) return;
    if (arrange) balloon->arrangeBalloon();
    balloon->enableAutoCloseByTouch(true, true);
    balloon->SetAutoCloseTime(kBalloonSeconds);
}

void cCollectionBuffListPopup::OnCommand(gfx::Node* node, void* command) {
    // Has to come before the string is built, since constructing a std::string from a null pointer
    // is undefined.
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (!Prologue(this, false, name)) return;
    // Without a node the value is 0, which the on and off branches refuse to send.
    const int value = node ? static_cast<int>(node->getUserValue()) : 0;
    cNet* net = cSingleton<cNet>::getInstance();
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>shortcut") {
        OnCommandShortcut(node);
    } else if (name == "<btn>on") {
        if (value > 0 && net) net->SendCS_CHARACTER_COLLECTION_USE_BUFF(value, 0);
    } else if (name == "<btn>off") {
        // The check comes before the request: when it fails, the player gets a balloon in the row
        // and nothing is sent.
        if (!COLLECTIONSUBJECT::isCheckOnBuffOn()) showRowBalloon(value, "mg14104", true);
        else if (value > 0 && net) net->SendCS_CHARACTER_COLLECTION_USE_BUFF(value, 1);
    } else if (name == "<btn>lock") {
        showRowBalloon(value, "mg14100", false);
    } else if (name == "<btn>buffInfo") {
        OnCommandBuffInfoBalloon(node);
    } else if (name.find("<btn>card") != std::string::npos) {
        // Undoes the packing of setInfo: the remainder is the group and the quotient the slot
        // number from 1.
        CCQ7UILayerEx* item = row(value % kSlotStep);
        gfx::Node* layer = item ? item->getControl("<layer>balloon" + std::to_string(value / kSlotStep)) : nullptr;
        const cTarnelItemManager* items = Inventory() ? Inventory()->GetTarnelItemManager() : nullptr;
        const _ITEM_INFO* info = layer && items ? items->GetItemInfo(static_cast<int>(layer->getUserValue())) : nullptr;
        // Covers a missing row, layer, item manager and item in one test, because each of them
        // leaves info null.
        if (!info) return;
        // Clears the balloon of an earlier tap, so repeated taps on a card do not stack balloons.
        layer->removeAllChildrenWithCleanup(true);
        const std::string text = Text(Field(info->nameKey, sizeof(info->nameKey)).c_str());
        cSimpleBalloon::showWithNodeCustom(layer, text.c_str(), kTagCardBalloon, kFile, "balloon3", 7, 3, nullptr);
    }
}

void cCollectionBuffListPopup::OnCommandBuffInfoBalloon(gfx::Node* button) {
    const int group = button ? static_cast<int>(button->getUserValue()) : 0;
    if (!HaveManagers()) return;
    auto* balloon = create_func<cCharacterBuffBalloon>::create(group, kFile, "buff_info_balloon2", 5, 1, 0);
    CCQ7UILayerEx* item = row(group);
    gfx::Node* layer = item ? item->getControl("<layer>buffInfo") : nullptr;
    if (!balloon || !layer) return;
    balloon->resizeByLayer(0.0f, 0.0f);
    balloon->setPositionByControl(layer, gfx::Vec2(0.0f, 0.0f), nullptr, true);
}

void cCollectionBuffListPopup::OnCommandShortcut(gfx::Node* button) {
    const int group = button ? static_cast<int>(button->getUserValue()) : 0;
    if (group == m_iGroupIndex || !m_fnUpdatePage) return;
    // The direction comes from comparing group numbers, not list positions: with group 7 shown, a
    // shortcut to 3 passes -1 and one to 9 passes 1. It must be worked out before
    // updateShortcutBtn overwrites the old index.
    m_fnUpdatePage(group < m_iGroupIndex ? -1 : 1, group);
    updateShortcutBtn(group);
    closePopup();
}

void cCollectionBuffListPopup::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    // Value 1 of the shared event data is taken as the group whose row changes.
    if (event == COLLECTION_EVENT_BUFF_CHANGE) updateItem(COLLECTIONSUBJECT::getArrData(1));
}
