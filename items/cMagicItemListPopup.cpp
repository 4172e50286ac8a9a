// @file The accessory list popup and its entries.
#include "items/cMagicItemListPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "items/cChestMagicItemListItem.h"
#include "items/cLuckyItemInfoScene.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Fills the accessory list popup in two stages and handles its commands. During init,
// buildMagicItemListPopup collects the matching accessory rows into m_entries; setMagicItemList
// then turns them into sorted tiles and runs again after a sort choice without looking the rows up
// anew. The sort state lives in m_base and m_reverse, which setSort changes and
// GetMagicItemSortType combines, so setSort has to run before the list is rebuilt. Each tile is a
// layer of its own that handles its picture press and opens the accessory's detail.
constexpr int kCommandDelayTag = 10009;
constexpr int kPerRow = 5;

// Without a string table the key itself is returned, so a label shows its key instead of staying
// empty.
std::string Text(const std::string& key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key.c_str()).c_str()) : key;
}

// strnlen stops at the size of the array, so a name that fills its field with no terminating null
// is not read past the end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }
cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

void SetVisible(CCQ7UILayer* layer, const char* track, bool visible) {
    if (gfx::Node* node = layer->getControl(track)) node->setVisible(visible);
}

/// The shared command opening: the delay (when asked), the click sound and the tutorial manager.
bool TakeCommand(const std::string& name, bool delayed) {
    // A true result drops the command here, before the sound and the script report. List entries
    // pass false for delayed and skip this test.
    if (delayed && cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    return true;
}

}  // namespace

// --- list popup ---

bool cMagicItemListPopup::init(int id) {
    if (!initWithMultiSceneOfFile(kFile, "pop_card", true, 1)) return false;
    // Only one of the two ids is set and the other stays 0; the later methods test m_shopItemId >
    // 0 to tell which kind was opened.
    if (cGlobal::isSkillItem(id)) {
        m_storeId = id;
    } else {
        m_shopItemId = id;
    }
    m_base = 5;
    m_reverse = false;
    setCommandTarget(this, &cMagicItemListPopup::OnCommand);
    setTitle();
    buildMagicItemListPopup();
    setVisibleSortList(false);
    // m_base already holds 5, so this call takes the same-key path and flips m_reverse to true,
    // which makes the type 5 + 1 = 6. It has to come before setMagicItemList, which sorts by that
    // type.
    setSort(5);
    setMagicItemList();
    return true;
}

void cMagicItemListPopup::setTitle() {
    CCQ7Font* title = getControlAsCCQ7Font("<text>title");
    if (!title) return;
    cGlobal* global = Global();
    cDataFileManager* tables = Tables();
    // The name is looked for in this order: the shop item's name, the lucky item found by the
    // store's skill, the store's icon text. If a store has neither of the last two, the name stays
    // empty and the token is replaced with nothing.
    std::string name;
    const _ITEM_INFO* item = global && m_shopItemId > 0 ? global->getItemInfo(m_shopItemId) : nullptr;
    if (item) {
        name = Text(Field(item->nameKey, sizeof(item->nameKey)));
    } else {
        const SKILL_STORE_INFO* store = global ? global->getSkillStoreInfo(m_storeId) : nullptr;
        if (!store) return;
        stLUCKY_ITEM_CLIENT_INFO lucky{};
        const _IconInfo* icon = tables ? tables->GetIconInfo(1, store->probabilityIndex) : nullptr;
        if (tables && tables->GetLuckyItemClientInfo(store->skillUID, &lucky) && lucky.itemUID != 0) {
            name = Text(Field(lucky.name, sizeof(lucky.name)));
        } else if (icon) {
            name = Text(Field(icon->stringIndex, sizeof(icon->stringIndex)));
        }
    }
    std::string text = title->getText();
    // The token is replaced in the title's own text, so this works once per loaded layout: after
    // it, the text no longer holds the token.
    STRINGUTIL::replace(text, "##ITEM_NAME##", name);
    title->setText(text.c_str());
}

void cMagicItemListPopup::setVisibleSortList(bool visible) { SetVisible(this, "<scene>list_bg", visible); }

bool cMagicItemListPopup::getVisibleSortList() const {
    gfx::Node* list = getControl("<scene>list_bg");
    return list && list->isVisible();
}

bool cMagicItemListPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    setVisibleSortList(false);
    return CCQ7PopupEx::onTouchBegan(touch, event);
}

int cMagicItemListPopup::GetMagicItemSortType() const {
    // Key 3 reversed gives 3 + 1 = 4. An unlisted key such as 2 gives 0, because passing it
    // through would make it look like key 1 reversed.
    if (m_base != 1 && m_base != 3 && m_base != 5) return 0;
    return m_base + (m_reverse ? 1 : 0);
}

void cMagicItemListPopup::setSort(int base) {
    if (base == m_base) {
        m_reverse = !m_reverse;
    } else {
        m_base = base;
    }
    const int type = GetMagicItemSortType();
    const bool byGrade = type == 1 || type == 2;
    const bool byOrder = type == 5 || type == 6;
    if (CCQ7Font* sort = getControlAsCCQ7Font("<_text>sort")) sort->setText(Text(byGrade ? "mg2281" : byOrder ? "mg2280" : "mg4520").c_str());
    if (CCQ7Font* first = getControlAsCCQ7Font("<_text>list01")) first->setText(Text("mg2281").c_str());
    if (CCQ7Font* second = getControlAsCCQ7Font("<_text>list02")) second->setText(Text("mg2280").c_str());
    // All four marks are hidden first, so the mark of the former key does not stay next to the new
    // one.
    for (const char* track : {"<_scene>select01", "<_scene>select02", "<_scene>list01", "<_scene>list02"})
        SetVisible(this, track, false);
    const char* arrow = m_reverse ? "arrow_up" : "arrow_down";
    const char* select = byGrade ? "<_scene>select01" : byOrder ? "<_scene>select02" : nullptr;
    const char* list = byGrade ? "<_scene>list01" : byOrder ? "<_scene>list02" : nullptr;
    if (select) SetVisible(this, select, true);
    if (CCQ7Sprite* shown = list ? getControlAsCCQ7Sprite(list) : nullptr) {
        shown->setVisible(true);
        shown->setMultiSceneWithName(arrow);
    }
    if (CCQ7Sprite* sortArrow = getControlAsCCQ7Sprite("<_scene>Sortlist")) sortArrow->setMultiSceneWithName(arrow);
}

void cMagicItemListPopup::buildMagicItemListPopup() {
    m_entries.clear();
    cGlobal* global = Global();
    if (!global) return;
    int storeId = m_storeId;
    if (m_shopItemId > 0) {
        const _ITEM_INFO* item = global->getItemInfo(m_shopItemId);
        // A shop item leads to its store through skillStoreIndex. An unknown item gives 0, which
        // the next lookup rejects, and the list stays empty.
        storeId = item ? item->skillStoreIndex : 0;
    }
    const SKILL_STORE_INFO* store = storeId > 0 ? global->getSkillStoreInfo(storeId) : nullptr;
    cInventory* inventory = global->getInventory();
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!store || store->probabilityIndex < 0 || !skills) return;
    // The map is keyed first by the store's probabilityIndex and then by grade.
    const auto& table = skills->GetSkillCardSkinSelectMap();
    const auto group = table.find(store->probabilityIndex);
    if (group == table.end()) return;
    // Rows are gathered from grade 1 up to 4; a grade without rows is skipped, and so is a row
    // whose tokenListView is not 1.
    for (int grade = 1; grade <= 4; ++grade) {
        const auto rows = group->second.find(grade);
        if (rows == group->second.end()) continue;
        for (const SKILL_CARD_SKIN& row : rows->second)
            if (row.tokenListView == 1) m_entries.push_back(row);
    }
}

void cMagicItemListPopup::setMagicItemList() {
    std::vector<SKILL_CARD_SKIN> sorted;
    cUtil::sortShopMagicItemPackList(GetMagicItemSortType(), m_entries, sorted);
    // Cleared before the early return, so getListed() is empty when there is nothing to show.
    m_listed.clear();
    if (sorted.empty()) return;
    cDataFileManager* tables = Tables();
    const _stGachaItem* gacha = tables && m_shopItemId > 0 ? tables->getGachaItemsByItemUID(m_shopItemId) : nullptr;
    if (gacha)
        if (CCQ7Font* info = getControlAsCCQ7Font("<text>rewardinfo"))
            info->setText(Text(Field(gacha->popup_string, sizeof gacha->popup_string)).c_str());
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>scroll");
    if (!scroll) return;
    scroll->removeAllItems();
    CCQ7UILayerEx* row = nullptr;
    int built = 0;
    for (const SKILL_CARD_SKIN& entry : sorted) {
        // Counts 0 to 4 fill item1 to item5 of the first row; at 5 the remainder is 0 again and a
        // second row is opened.
        if (built % kPerRow == 0) {
            row = CCQ7UILayerEx::simpleUI(kFile, "pop_card_item");
            if (!row) return;
            scroll->addItem(row);
        }
        gfx::Node* slot = row->getControl(("<layer>item" + std::to_string(built % kPerRow + 1)).c_str());
        cMagicItemListItem* item =
            slot ? create_func<cMagicItemListItem>::create(entry.skillUID, entry.nNew != 0, entry.nHot != 0) : nullptr;
        // A failed entry is not counted, so the next accessory takes the same slot number and
        // m_listed holds only the accessories really shown.
        if (!item) continue;
        slot->addChild(item);
        m_listed.push_back(entry.skillUID);
        ++built;
    }
}

void cMagicItemListPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, true)) return;
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>sort") {
        setVisibleSortList(!getVisibleSortList());
    } else if (name == "<_btn>list01" || name == "<_btn>list02") {
        // The first entry is key 1 and the second key 5; picking the current key again flips its
        // direction. The list is rebuilt afterwards because setSort changes only the state and the
        // marks.
        setSort(name == "<_btn>list01" ? 1 : 5);
        setMagicItemList();
    }
}

// --- list entry ---

bool cMagicItemListItem::init(int skillUID, bool isNew, bool isUp) {
    if (!initWithMultiSceneOfFile(cMagicItemListPopup::kFile, "in_card")) return false;
    m_skillUID = skillUID;
    m_new = isNew;
    m_up = isUp;
    setCommandTarget(this, &cMagicItemListItem::OnCommand);
    buildMagicItemListItem();
    return true;
}

void cMagicItemListItem::buildMagicItemListItem() {
    gfx::Node* card = getControl("<layer>card");
    if (card) {
        // The child list is copied because removing a child changes the parent's own list during
        // the loop.
        const std::vector<gfx::Node*> children = card->getChildren();
        for (gfx::Node* child : children)
            if (dynamic_cast<cLuckyItemInfoScene*>(child)) child->removeFromParentAndCleanup(true);
    }
    cChestMagicItemListItem::addAccessoryButton(card, m_skillUID, this, GFX_MENU_SELECTOR(cMagicItemListItem::onPicturePressed));
    SetVisible(this, "<scene>lock1", false);
    SetVisible(this, "<scene>new", m_new);
    SetVisible(this, "<scene>up", m_up);
}

void cMagicItemListItem::onPicturePressed(gfx::Ref* sender) {
    // The picture button calls a selector and gives no command name, so the press is passed on as
    // "<btn>slot" to share the one handler. OnCommand only copies the text into a string, so the
    // const_cast leads to no write.
    OnCommand(dynamic_cast<gfx::Node*>(sender), const_cast<char*>("<btn>slot"));
}

void cMagicItemListItem::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, false)) return;
    if (name == "<btn>slot") cChestMagicItemListItem::showAccessoryDetail(m_skillUID);
}
