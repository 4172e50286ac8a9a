// @file The choice list of a choice-card gift, its entries and its confirmation.
#include "items/cChoiceCardListPopup.h"

#include <algorithm>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cMyItemAccDetailPopup.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"

using namespace cardpopup;

namespace {

// Lets the player pick a fixed number of cards or accessories from a mailed gift and confirm the
// choice. The list popup reads the pack's select count and builds one entry for each offered id
// that has data. A tap on an entry toggles it and reports to the list, which keeps the chosen ids
// and refreshes the title, the OK button and the dimming. OK opens the confirmation with the ids
// and the mail, and its own OK sends the request. Both popups keep their own copy of the mail.
constexpr int kAccessoryCategory = 14;
constexpr int kAccessoryDetailTag = 591;

cTarnelItemManager* Items() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

/// An id that can be shown: an accessory with its store row, or a card with its item row.
bool HasRow(int id) {
    // Accessories and cards live in different tables, so the id's kind decides which one is asked.
    if (cGlobal::isSkillItem(id)) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        return global && global->getSkillStoreInfo(id);
    }
    return ItemRow(id) != nullptr;
}

/// The accessory icon or the card view of an id in the host.
void AddPicture(gfx::Node* host, int id) {
    if (!host) return;
    if (cGlobal::isSkillItem(id))
        cUtil::AddSkillIcon(host, id, -1, false, true, false);
    else
        AddCardView(host, ItemRow(id), nullptr, false);
}

/// Centres the items of a horizontal list narrower than its visible area and scrolls to the start.
void CentreItems(CCQ7ScrollLayer* list) {
    float total = 0;
    for (int i = 0; i < list->getItemCount(); ++i) total += cUtil::itemContentSize(list->getItemByIndex(i)).width;
    const float visible = list->getContentSize().width;
    // Half of the free width goes before the first item: items 300 wide in a 500 wide list start
    // at 100. A list that fills or exceeds its width is left as it is.
    if (total < visible) {
        list->setGapOffSet(static_cast<int>((visible - total) / 2));
        list->scrollTo(0, 0);
    }
}

}  // namespace

// --- entry ---

bool cChoiceCardListItem::init(int id, cChoiceCardListPopup* list) {
    // Checked before the layout is loaded. An id without data fails the init, and the list leaves
    // that entry out.
    if (!HasRow(id)) return false;
    m_isMagicItem = cGlobal::isSkillItem(id);
    if (!initWithMultiSceneOfFile(kFile, m_isMagicItem ? "item_item" : "card_item")) return false;
    // The id must be set before the build step, which draws the picture from it.
    m_id = id;
    m_list = list;
    setCommandTarget(this, &cChoiceCardListItem::onPopupCommand);
    buildChoiceCardListItem();
    return true;
}

void cChoiceCardListItem::buildChoiceCardListItem() {
    AddPicture(getControl("<_layer>item"), m_id);
    SetText(this, "<_text>number", "");
    SetVisible(this, "<_scene>stroke", false);
    SetVisible(this, "<scene>select", false);
    setDark(false);
    if (CCQ7MenuItemSpriteEx* blank = getControlAsCCQ7MenuItemSpriteEx("<btn>blank")) blank->setTouchMode(2);
}

void cChoiceCardListItem::setSelect(bool selected) {
    m_selected = selected;
    SetVisible(this, "<_scene>stroke", selected);
    SetVisible(this, "<scene>select", selected);
    // The entry's own marks change first, then the list is told; its refresh sets the dimming of
    // all entries. Without a list only the marks change.
    if (!m_list) return;
    if (selected)
        m_list->addChoiceID(m_id);
    else
        m_list->removeChoiceID(m_id);
}

void cChoiceCardListItem::setDark(bool on) { SetVisible(this, "<scene>dark", on); }

// Static, because the confirmation popup opens details through it as well, with only an id at
// hand.
void cChoiceCardListItem::showDetail(int id) {
    if (cGlobal::isSkillItem(id)) {
        AddToPopupLayer(create_func<cMyItemAccDetailPopup>::create(0LL, id, false, false), kAccessoryDetailTag);
        return;
    }
    cInventory* inventory = Inventory();
    // Ownership is looked up at the moment of the tap and passed on inverted, so an owned card
    // gives false as the second argument.
    const bool owned = inventory && inventory->GetCardItemForItemUID(id);
    AddToPopupLayer(cCharacterInfoPopup::create(id, !owned, false, false, false), cCharacterInfoPopup::kTag);
}

void cChoiceCardListItem::onPopupCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7) || name != "<btn>blank") return;
    // A long touch only shows the detail and returns before the toggle, so the selection does not
    // change.
    if (IsLongTouch(sender)) {
        showDetail(m_id);
        return;
    }
    // A full list takes no new choice.
    if (!m_selected && m_list && m_list->getCurChoiceNum() >= m_list->getMaxChoiceNum()) return;
    // Deselecting is still possible when the list is full. With 2 of 2 chosen, a tap on a third
    // entry does nothing, while a tap on a chosen one frees its place.
    setSelect(!m_selected);
}

// --- list ---

bool cChoiceCardListPopup::init(int itemId, cMailBoxInfo* mail) {
    if (!mail || !initWithMultiSceneOfFile(kFile, "selectcard_list", true, 1)) return false;
    m_itemId = itemId;
    // The mail is copied, so the caller's object need not outlive this init.
    m_mail = *mail;
    m_selectCount = 0;
    m_chosen.clear();
    const _ITEM_INFO* row = ItemRow(itemId);
    // Without an item row the category is 3, which differs from kAccessoryCategory and so selects
    // the card wording.
    m_category = row ? row->category : 3;
    setCommandTarget(this, &cChoiceCardListPopup::onPopupCommand);
    setOnClosePopupTarget(this, &cChoiceCardListPopup::onCloseAction);
    preventTouchOutside(true);
    buildChoiceCardListPopup();
    return true;
}

void cChoiceCardListPopup::buildChoiceCardListPopup() {
    m_selectCount = 0;
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>reward");
    cTarnelItemManager* items = Items();
    const CARDPACK_FIX_INFO* pack = items ? items->GetCardpackFixInfo(m_itemId) : nullptr;
    // A negative count in the table becomes 0. A missing pack leaves 0 too, and then no entries
    // are offered.
    if (pack) m_selectCount = std::max(0, pack->SelectCount);
    if (list) {
        list->lockUpdateItem();
        list->removeAllItems();
        const std::vector<CHARACTERCARD_FIX_LIST>* offered =
            pack ? items->GetCharacterCardFixListVector(pack->FixCharacterGroup) : nullptr;
        if (offered)
            for (const CHARACTERCARD_FIX_LIST& entry : *offered)
                if (cChoiceCardListItem* item = create_func<cChoiceCardListItem>::create(entry.FixCharacter, this))
                    list->addItem(item);
        // Runs after the last item is added, because the offset depends on the total width.
        CentreItems(list);
        list->unlockUpdateItem();
    }
    std::string text = Text(m_category == kAccessoryCategory ? "mg5653" : "mg5654");
    STRINGUTIL::replace(text, "##SelectCardMaxCount##", cUtil::NumToString(m_selectCount, 0, nullptr));
    SetText(this, "<text>selectcard", text);
    // Comes last, because it needs both the select count and the finished entries to set the
    // title, the OK button and the dimming.
    updateChoiceCardNum();
}

std::vector<cChoiceCardListItem*> cChoiceCardListPopup::getEntries() const {
    std::vector<cChoiceCardListItem*> out;
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>reward");
    // A missing scroll control gives an empty result, and items of another type are skipped.
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (auto* item = dynamic_cast<cChoiceCardListItem*>(list->getItemByIndex(i))) out.push_back(item);
    return out;
}

void cChoiceCardListPopup::updateChoiceCardNum() {
    std::string title = Text("mg5652");
    STRINGUTIL::replace(title, "##SelectCardCount##", getCurChoiceNum());
    SetText(this, "<text>title", title);
    // OK needs the exact number. With 2 to choose, one choice leaves OK disabled and all entries
    // bright; the second enables OK and darkens the unchosen entries; removing one reverses both.
    // With 0 to choose, the empty choice already counts as full.
    const bool full = getCurChoiceNum() == m_selectCount;
    if (auto* ok = dynamic_cast<gfx::MenuItem*>(getControl("<btn>OK"))) ok->setEnabled(full);
    // A pack with nothing to choose dims no card.
    for (cChoiceCardListItem* item : getEntries())
        item->setDark(full && m_selectCount > 0 && !isChoiceList(item->getItemUID()));
}

bool cChoiceCardListPopup::isChoiceList(int id) const {
    return std::find(m_chosen.begin(), m_chosen.end(), id) != m_chosen.end();
}

void cChoiceCardListPopup::addChoiceID(int id) {
    // An id is kept only once. New ones go to the end, so the confirmation shows them in the order
    // they were chosen.
    if (!isChoiceList(id)) m_chosen.push_back(id);
    updateChoiceCardNum();
}

void cChoiceCardListPopup::removeChoiceID(int id) {
    const auto found = std::find(m_chosen.begin(), m_chosen.end(), id);
    // An id that was not chosen changes nothing, though the display is still refreshed.
    if (found != m_chosen.end()) m_chosen.erase(found);
    updateChoiceCardNum();
}

void cChoiceCardListPopup::onPopupCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>OK") {
        // Repeats the condition behind the button's enabled state, so the confirmation does not
        // open with an incomplete choice even if the command arrives another way.
        if (getCurChoiceNum() != m_selectCount) return;
        cMailBoxInfo* mail = &m_mail;
        int category = m_category;
        AddToPopupLayer(create_func<cChoiceCardConfirmPopup>::create(m_chosen, mail, category),
                        cChoiceCardConfirmPopup::kTag);
    } else if (name == "<btn>close") {
        closePopup(nullptr);
    }
}

// The confirmation belongs to this list and is taken down when the list closes.
void cChoiceCardListPopup::onCloseAction(gfx::Node* /*node*/) { RemoveFromPopupLayer(cChoiceCardConfirmPopup::kTag); }

// --- confirmation ---

bool cChoiceCardConfirmPopup::init(std::vector<int> ids, cMailBoxInfo* mail, int category) {
    if (!mail || !initWithMultiSceneOfFile(kFile, "Popup_Upgrade", true, 1)) return false;
    m_ids = std::move(ids);
    // An own copy is needed because the OK step removes the list popup, which holds the mail this
    // was made from.
    m_mail = *mail;
    m_category = category;
    setCommandTarget(this, &cChoiceCardConfirmPopup::onPopupCommand);
    buildCardConfirmPopup();
    return true;
}

void cChoiceCardConfirmPopup::buildCardConfirmPopup() {
    if (CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>scroll")) {
        list->lockUpdateItem();
        list->removeAllItems();
        for (int id : m_ids) {
            CCQ7UILayerEx* entry = CCQ7UILayerEx::simpleUI(
                kFile, cGlobal::isSkillItem(id) ? "Popup_Upgrade_magicitem" : "Popup_Upgrade_item");
            if (!entry) continue;
            // Commands of the entries go to the popup's own handler, so it serves the popup's
            // buttons and each entry's blank button.
            entry->setCommandTarget(this, &cChoiceCardConfirmPopup::onPopupCommand);
            // The id travels in the button's user value; the handler reads it back from the sender
            // to open the right detail.
            if (gfx::Node* blank = entry->getControl("<btn>blank")) blank->setUserValue(id);
            AddPicture(entry->getControl("<layer>card"), id);
            list->addItem(entry);
        }
        CentreItems(list);
        list->unlockUpdateItem();
    }
    SetText(this, "<text>text", Text(m_category == kAccessoryCategory ? "mg5658" : "mg5657"));
}

void cChoiceCardConfirmPopup::onPopupCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>OK") {
        cNet* net = cSingleton<cNet>::getInstance();
        // The request gets a pointer to a copy, so m_ids stays unchanged for another press of OK
        // after a refusal.
        std::vector<int> ids = m_ids;
        // A refused request (the ticket cap) keeps the choice open.
        if (!net || !net->SendCS_RECEIVED_MAILBOX(&m_mail, false, &ids)) return;
        // Reached only after the request was accepted: the list goes first, then this popup
        // closes. The close button leaves the list open, so the choice can still be changed.
        RemoveFromPopupLayer(cChoiceCardListPopup::kTag);
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>blank" && sender) {
        cChoiceCardListItem::showDetail(static_cast<int>(sender->getUserValue()));
    }
}
