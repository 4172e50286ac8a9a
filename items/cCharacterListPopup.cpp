// @file The card list popup of a chest or draw item and its lines.
#include "items/cCharacterListPopup.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/RowFields.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterInfoPopup.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"

using namespace cardpopup;

namespace {

// Also the number of slots looked up in a line, "<layer>card1" to "<layer>card4", so a new value
// needs a line layout with matching slots.
constexpr int kPerRow = 4;
constexpr int kSortTypes = 4;

// The fields of a card-skin row the list reads.
int32_t SkinCharacterType(const _CHARACTER_CARD_SKIN& row) { return rowfields::Value<8, int32_t>(row); }
// Rows with a weight of zero or less never enter the popup's pool.
int32_t SkinDrawWeight(const _CHARACTER_CARD_SKIN& row) { return rowfields::Value<16, int32_t>(row); }
int32_t SkinNewFlag(const _CHARACTER_CARD_SKIN& row) { return rowfields::Value<20, int32_t>(row); }

/// A rate-up mark: either 16-bit value at bytes 24 and 26.
bool SkinRateUp(const _CHARACTER_CARD_SKIN& row) {
    return rowfields::Value<24, int16_t>(row) != 0 || rowfields::Value<26, int16_t>(row) != 0;
}

}  // namespace

// --- line ---

bool cCharacterListItem::init(int characterType, bool isNew, bool isUp, cCharacterListPopup* list) {
    // When the layout does not load, init stops here and the members keep their defaults.
    if (!initWithMultiSceneOfFile(kFile, "in_card")) return false;
    m_iCharacterType = characterType;
    m_bNew = isNew;
    m_bUp = isUp;
    m_pCharacterListPopup = list;
    setCommandTarget(this, &cCharacterListItem::OnCommand);
    buildCharacterListItem();
    return true;
}

void cCharacterListItem::buildCharacterListItem() {
    // The id that comes back is kept for the tap: OnCommand ignores the line while it is zero or
    // negative.
    m_itemId = FillCharacterLine(this, m_iCharacterType);
    SetVisible(this, "<scene>lock1", false);
    SetVisible(this, "<scene>new", m_bNew);
    SetVisible(this, "<scene>up", m_bUp);
}

void cCharacterListItem::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // A null command has become an empty name by now, so it fails the comparison and nothing
    // opens.
    if (!TakeCommand(name, 7) || name != "<btn>blank" || m_itemId <= 0) return;
    AddToPopupLayer(cCharacterInfoPopup::create(m_itemId, true, true, false, false), cCharacterInfoPopup::kTag);
    if (m_pCharacterListPopup) m_pCharacterListPopup->setVisibleSortList(false);
}

// --- popup ---

bool cCharacterListPopup::init(int itemId) {
    if (!initWithMultiSceneOfFile(kFile, "pop_card", true, 1)) return false;
    m_itemId = itemId;
    m_entries.clear();
    // Type and order must be reset before the build: its setSort(0) counts as a repeat of type 0
    // and turns false into true, which gives the descending start.
    m_sortType = 0;
    m_descending = false;
    preventTouchOutside(true);
    setCommandTarget(this, &cCharacterListPopup::OnCommand);
    buildItemListPopup();
    return true;
}

void cCharacterListPopup::buildItemListPopup() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The gacha row supplies only the reward text. The pool below comes from the item row, so
    // either can be absent without affecting the other.
    const _stGachaItem* gacha = tables && m_itemId > 0 ? tables->getGachaItemsByItemUID(m_itemId) : nullptr;
    if (gacha) SetText(this, "<text>rewardinfo", Text(Field(gacha->popup_string, sizeof gacha->popup_string)));

    m_entries.clear();
    const _ITEM_INFO* row = ItemRow(m_itemId);
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    if (row && items && row->probabilityCountId > 0) {
        const auto& table = items->GetCharacterCardSkinMap();
        const auto group = table.find(row->probabilityCountId);
        // Grades are read from 1 to 4, and a grade without rows is skipped. An unknown group ends
        // the loop before its iterator is used, leaving the pool empty.
        for (int grade = 1; group != table.end() && grade <= 4; ++grade) {
            const auto rows = group->second.find(grade);
            if (rows == group->second.end()) continue;
            for (const _CHARACTER_CARD_SKIN& entry : rows->second)
                if (SkinDrawWeight(entry) > 0) m_entries.push_back(entry);
        }
    }
    setVisibleSortList(false);
    // Has to run before setItemList, which sorts by the type and order set here.
    setSort(0);
    setTitle();
    setItemList();
}

void cCharacterListPopup::setItemList() {
    std::vector<_CHARACTER_CARD_SKIN> sorted;
    // Sorting fills a separate vector, so m_entries keeps its grade order and each rebuild starts
    // from the same pool.
    cUtil::sortShopCharacterPackList(m_sortType, m_descending ? 1 : 0, m_entries, sorted);
    m_listed.clear();
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>scroll");
    if (!scroll) return;
    // Every path past this point must reach the unlock at the end; a line that fails to load
    // therefore breaks out of the loop instead of returning.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    CCQ7UILayerEx* line = nullptr;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // A new line starts at entries 0, 4, 8 and so on; nine entries make three lines, the last
        // holding one card.
        if (i % kPerRow == 0) {
            line = CCQ7UILayerEx::simpleUI(kFile, "pop_card_item");
            if (!line) break;
            scroll->addItem(line);
        }
        const _CHARACTER_CARD_SKIN& entry = sorted[i];
        // Slot names count from 1: entry 5 gives 5 % 4 + 1 = 2, the second card of the second
        // line.
        gfx::Node* slot = line->getControl(Numbered("<layer>card%d", static_cast<int>(i % kPerRow) + 1).c_str());
        cCharacterListItem* item = slot ? create_func<cCharacterListItem>::create(SkinCharacterType(entry), SkinNewFlag(entry) != 0,
                                                                                  SkinRateUp(entry), this)
                                        : nullptr;
        // A failed card leaves its slot empty, since later entries keep their own index, and it is
        // not recorded in m_listed.
        if (!item) continue;
        slot->addChild(item);
        m_listed.push_back(SkinCharacterType(entry));
    }
    scroll->unlockUpdateItem();
}

void cCharacterListPopup::setTitle() {
    CCQ7Font* title = getControlAsCCQ7Font("<text>title");
    if (!title) return;
    // The label's own text serves as the template, so the placeholder is there only until the
    // first successful replacement.
    std::string text = title->getText().c_str();
    if (const _ITEM_INFO* row = ItemRow(m_itemId))
        STRINGUTIL::replace(text, "##ITEM_NAME##", Text(Field(row->nameKey, sizeof(row->nameKey))));
    title->setText(text.c_str());
}

void cCharacterListPopup::setSort(int type) {
    // From the opening state (type 0, descending), choosing 2 gives type 2 still descending, and
    // choosing 2 again makes it ascending. Only the state and labels change here; the cards stay
    // as they are until setItemList runs.
    if (type == m_sortType)
        m_descending = !m_descending;
    else
        m_sortType = type;
    const char* arrow = SortArrow(m_descending);
    SetText(this, "<_text>sort", Text(SortTypeName(m_sortType)));
    for (int i = 0; i < kSortTypes; ++i) {
        SetText(this, Numbered("<_text>list%d", i).c_str(), Text(SortTypeName(i)));
        SetVisible(this, Numbered("<_scene>select%d", i).c_str(), i == m_sortType);
        if (CCQ7Sprite* list = getControlAsCCQ7Sprite(Numbered("<_scene>list%d", i).c_str())) {
            list->setVisible(i == m_sortType);
            if (i == m_sortType) list->setMultiSceneWithName(arrow);
        }
    }
    // This arrow sits outside the numbered entries and follows the order whichever type is
    // current.
    if (CCQ7Sprite* list = getControlAsCCQ7Sprite("<_scene>list")) list->setMultiSceneWithName(arrow);
}

void cCharacterListPopup::setVisibleSortList(bool visible) { SetVisible(this, "<scene>list_bg", visible); }

bool cCharacterListPopup::getVisibleSortList() const { return IsVisible(this, "<scene>list_bg"); }

bool cCharacterListPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // Any touch that reaches the popup folds the sort menu before the base class handles it.
    setVisibleSortList(false);
    return CCQ7PopupEx::onTouchBegan(touch, event);
}

void cCharacterListPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>sort") {
        setVisibleSortList(!getVisibleSortList());
    } else if (name == "<_btn>list0" || name == "<_btn>list2" || name == "<_btn>list3") {
        // The last character is the type, so "<_btn>list2" gives '2' - '0' = 2; this works for
        // single digits only.
        setSort(name.back() - '0');
        setItemList();
    }
}
