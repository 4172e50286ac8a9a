// @file The dice album: its tabs, the information page and the sortable dice list.
#include "items/cDiceAlbumPopup.h"

#include <new>
#include <string>

#include "core/cSingleton.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "items/cMyItemAccShared.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/create_func.h"

using accshared::Show;
using accshared::Text;

namespace {

constexpr int kTakeoverCriterion = 7;
constexpr int kTakeoverAbility = 6;

/// Text keys of the criteria 0 to 11.
const char* const kCriterionKeys[cDiceAlbumListLayer::kCriteria] = {
    "mg2711", "mg2712", "mg2713", "mg2714", "mg2715", "mg2716",
    "mg2717", "mg2718", "mg2719", "mg2720", "mg2721", "mg2725"};

int64_t AbilitySum(const DICE_TOTAL_INFO& entry) {
    int64_t sum = 0;
    for (int32_t value : entry.ability) sum += value;
    return sum;
}

bool ByAbility(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b, int index) {
    return a.ability[index] > b.ability[index];
}

using Comparator = bool (*)(const DICE_TOTAL_INFO&, const DICE_TOTAL_INFO&);

/// The comparator of criteria 0 to 11.
const Comparator kComparators[cDiceAlbumListLayer::kCriteria] = {
    it_SORT_DICE_ABILITY_ALL,         it_SORT_DICE_ABILITY_ISLAND,      it_SORT_DICE_ABILITY_MACAU,
    it_SORT_DICE_ABILITY_FUNC_DISCOUNT, it_SORT_DICE_ABILITY_CHANCE_CARD, it_SORT_DICE_ABILITY_BUILD_DISCOUNT,
    it_SORT_DICE_ABILITY_DICE_GAUGE,  it_SORT_DICE_ABILITY_TAKEOVER,    it_SORT_DICE_ABILITY_EXP_BOOSTER,
    it_SORT_DICE_ABILITY_GOLD_BOOSTER, it_SORT_DICE_ABILITY_RP_BOOSTER, it_SORT_DICE_ABILITY_DICE_ODD};

cTarnelItemManager* Items() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

/// A scroll control rebuilt with the items that `fill` adds, its updates held back meanwhile.
template <class Fill>
void Rebuild(CCQ7UILayer* layer, const char* track, Fill fill) {
    CCQ7ScrollLayer* list = layer->getControlAsCCQ7ScrollLayer(track);
    if (!list) return;
    list->lockUpdateItem();
    list->removeAllItems();
    fill(list);
    list->unlockUpdateItem();
}

}  // namespace

bool it_SORT_DICE_ABILITY_ALL(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return AbilitySum(a) > AbilitySum(b);
}
bool it_SORT_DICE_ABILITY_ISLAND(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return ByAbility(a, b, 0); }
bool it_SORT_DICE_ABILITY_MACAU(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return ByAbility(a, b, 1); }
bool it_SORT_DICE_ABILITY_FUNC_DISCOUNT(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 2);
}
bool it_SORT_DICE_ABILITY_CHANCE_CARD(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 3);
}
bool it_SORT_DICE_ABILITY_BUILD_DISCOUNT(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 4);
}
bool it_SORT_DICE_ABILITY_DICE_GAUGE(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 5);
}
bool it_SORT_DICE_ABILITY_TAKEOVER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, kTakeoverAbility);
}
bool it_SORT_DICE_ABILITY_EXP_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 7);
}
bool it_SORT_DICE_ABILITY_GOLD_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) {
    return ByAbility(a, b, 8);
}
bool it_SORT_DICE_ABILITY_RP_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return ByAbility(a, b, 9); }
bool it_SORT_DICE_ABILITY_DICE_ODD(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return ByAbility(a, b, 10); }
bool it_SORT_DICE_LATE_ASC(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return a.releaseOrder < b.releaseOrder; }
bool it_SORT_DICE_LATE_DSC(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b) { return a.releaseOrder > b.releaseOrder; }

// --- the popup ---

bool cDiceAlbumPopup::init(int startTab) {
    if (!initWithMultiSceneOfFile(kFile, "lobbyBg_Dice_i", true, 1)) return false;
    preventTouchOutside(true);  // modal
    setCommandTarget(this, &cDiceAlbumPopup::onAlbumCommand);
    SelectTab(static_cast<DICE_ALBUM_TAB_TYPE>(startTab));
    return true;
}

void cDiceAlbumPopup::UpdateTabButtons(DICE_ALBUM_TAB_TYPE tab) {
    for (int n = 1; n <= 2; ++n) {
        const std::string name = "<btn>0" + std::to_string(n);
        if (auto* button = getControlAsCCQ7MenuItemSprite(name.c_str())) button->setEnabled(n - 1 != tab);
    }
}

void cDiceAlbumPopup::SelectTab(DICE_ALBUM_TAB_TYPE tab) {
    setTabIdx(tab);
    UpdateTabButtons(tab);
    UpdateContent(tab);
}

void cDiceAlbumPopup::UpdateContent(DICE_ALBUM_TAB_TYPE tab) {
    gfx::Node* host = getControl("<layer>list");
    if (!host) return;
    host->removeAllChildren();
    gfx::Node* page = nullptr;
    if (tab == DICE_ALBUM_TAB_INFO) {
        cDiceAlbumInfoLayer* info = cDiceAlbumInfoLayer::node();
        if (info && info->InitDiceAlbumInfo()) page = info;
    } else if (tab == DICE_ALBUM_TAB_LIST) {
        cDiceAlbumListLayer* list = cDiceAlbumListLayer::node();
        if (list && list->InitDiceAlbumList()) page = list;
    }
    if (page) host->addChild(page, 0, 0);
}

void cDiceAlbumPopup::onAlbumCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>01") {
        SelectTab(DICE_ALBUM_TAB_INFO);
    } else if (name == "<btn>02") {
        SelectTab(DICE_ALBUM_TAB_LIST);
    }
}

// --- the information tab ---

cDiceAlbumInfoLayer* cDiceAlbumInfoLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) cDiceAlbumInfoLayer(),
                                 [](cDiceAlbumInfoLayer* layer) { return layer->init(); });
}

bool cDiceAlbumInfoLayer::InitDiceAlbumInfo() {
    if (!initWithMultiSceneOfFile(kFile, "Dice_i_book")) return false;
    UpdateLayer();
    return true;
}

void cDiceAlbumInfoLayer::UpdateLayer() {
    Rebuild(this, "<scroll>List", [](CCQ7ScrollLayer* list) {
        if (CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(kFile, "Dice_i_info")) list->addItem(page);
    });
}

// --- the list tab ---

cDiceAlbumListLayer* cDiceAlbumListLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) cDiceAlbumListLayer(),
                                 [](cDiceAlbumListLayer* layer) { return layer->init(); });
}

bool cDiceAlbumListLayer::init() {
    m_initialised = true;
    return CCQ7UILayerEx::init();
}

bool cDiceAlbumListLayer::InitDiceAlbumList() {
    if (!initWithMultiSceneOfFile(kFile, "Dice_i_book3")) return false;
    m_sortType = 0;
    setCommandTarget(this, &cDiceAlbumListLayer::OnCommand);
    if (CCQ7Sprite* menu = getControlAsCCQ7Sprite("<scene>tap_bg2")) {
        menu->setVisible(false);
        menu->stopAnimation();
    }
    InitSortUI();
    getDiceInfoMap();
    UpdateLayer();
    SortDiceInfo(0);
    return true;
}

void cDiceAlbumListLayer::InitSortUI() {
    m_hasTakeover = getControl("<_text>sp7") != nullptr;
    m_menu.clear();
    for (int criterion = 0; criterion < kCriteria; ++criterion) {
        if (criterion == kTakeoverCriterion && !m_hasTakeover) continue;
        m_menu.push_back(DICE_SORT_INFO{criterion, kCriterionKeys[criterion]});
    }
    for (const DICE_SORT_INFO& entry : m_menu)
        accshared::SetText(this, ("<_text>sp" + std::to_string(entry.criterion + 1)).c_str(), Text(entry.key));
    if (!m_menu.empty()) accshared::SetText(this, "<_text>Sp", Text(m_menu.front().key));
}

void cDiceAlbumListLayer::getDiceInfoMap() {
    m_entries.clear();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cTarnelItemManager* items = Items();
    if (!tables) return;
    for (const auto& row : tables->getDiceBook()) {
        if (row.second.visible == 0) continue;
        DICE_TOTAL_INFO entry;
        if (const _ITEM_INFO* item = items ? items->GetItemInfo(row.second.itemInfoId) : nullptr) entry.item = *item;
        entry.releaseOrder = row.second.sequence;
        if (items) items->GetDiceAbilityInfo(row.second.itemInfoId, 1, entry.ability);
        if (!m_hasTakeover) entry.ability[kTakeoverAbility] = 0;
        m_entries.push_back(entry);
    }
}

const DICE_SORT_INFO* cDiceAlbumListLayer::menuEntry(int criterion) const {
    for (const DICE_SORT_INFO& entry : m_menu)
        if (entry.criterion == criterion) return &entry;
    return nullptr;
}

void cDiceAlbumListLayer::SortDiceInfo(int criterion) {
    if (const DICE_SORT_INFO* entry = menuEntry(criterion)) {
        m_entries.sort(kComparators[entry->criterion]);  // std::list::sort is stable
        accshared::SetText(this, "<_text>Sp", Text(entry->key));
    } else if (criterion == kLatestAscending || criterion == kLatestDescending) {
        m_entries.sort(criterion == kLatestAscending ? it_SORT_DICE_LATE_ASC : it_SORT_DICE_LATE_DSC);
        accshared::SetText(this, "<_text>Latest", Text("mg2709"));
    }
    UpdateLayer();
}

void cDiceAlbumListLayer::setArrowSprite(CCQ7Sprite* arrow, CCQ7Sprite* effect, int upType, int downType,
                                         bool keepArrow) {
    const char* look = m_sortType == upType ? "arrowup" : m_sortType == downType ? "arrowdown" : nullptr;
    if (!arrow || !look) {
        if (effect) effect->setVisible(false);
        return;
    }
    if (!keepArrow) {
        arrow->setMultiSceneWithName(look);
        arrow->setVisible(true);
    }
    if (effect) {
        effect->setVisible(true);
        effect->aniSetPlayLoop(true);
        effect->stopAnimation();
        effect->playAnimation();
    }
}

void cDiceAlbumListLayer::UpdateLayer() {
    setArrowSprite(getControlAsCCQ7Sprite("<_scene>Latest_arrow"), getControlAsCCQ7Sprite("<_scene>select_ef1"),
                   kLatestAscending, kLatestDescending, false);
    Show(this, "<scene>tap_bg2", false);
    Rebuild(this, "<scroll>List", [this](CCQ7ScrollLayer* list) {
        for (const DICE_TOTAL_INFO& entry : m_entries) {
            cDiceAlbumSlot* slot = cDiceAlbumSlot::node();
            if (slot && slot->InitDiceAlbumListInfo(&entry)) list->addItem(slot);
        }
    });
}

void cDiceAlbumListLayer::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    if (name == "<btn>Latest") {
        m_sortType = m_sortType == kLatestDescending ? kLatestAscending : kLatestDescending;
        SortDiceInfo(m_sortType);
    } else if (name == "<btn>Sp") {
        if (CCQ7Sprite* menu = getControlAsCCQ7Sprite("<scene>tap_bg2")) {
            menu->setVisible(!menu->isVisible());
            if (menu->isVisible()) {
                menu->stopAnimation();
                menu->playAnimation();
            }
        }
    } else if (name.size() > 8 && name.size() <= 10 && name.compare(0, 8, "<_btn>sp") == 0) {
        int number = 0;
        for (size_t i = 8; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return;
            number = number * 10 + (name[i] - '0');
        }
        const int criterion = number - 1;
        if (criterion < 0 || criterion >= kCriteria || !menuEntry(criterion)) return;  // a criterion not offered
        if (criterion == m_sortType) {
            Show(this, "<scene>tap_bg2", false);
            return;
        }
        m_sortType = criterion;
        SortDiceInfo(criterion);
    }
}

// --- one entry ---

cDiceAlbumSlot* cDiceAlbumSlot::node() {
    return gfx::init_autorelease(new (std::nothrow) cDiceAlbumSlot(),
                                 [](cDiceAlbumSlot* slot) { return slot->init(); });
}

bool cDiceAlbumSlot::InitDiceAlbumListInfo(const DICE_TOTAL_INFO* entry) {
    if (!entry || !initWithMultiSceneOfFile(cDiceAlbumListLayer::kFile, "Dice_i_list")) return false;
    setContentSize(getUIRect().size);
    const _ITEM_INFO& row = entry->item;
    if (gfx::Node* icon = getControl("<layer>Dice"))
        cUtil::AddItemIcon(icon, ("spr/" + accshared::Field(row.imageFileName)).c_str(),
                           accshared::Field(row.imageSceneName).c_str(), false, 0);
    for (const auto& field : {std::make_pair("<text>Name", accshared::Field(row.nameKey)),
                              std::make_pair("<text>InfoText", accshared::Field(row.descKey))}) {
        accshared::SetText(this, field.first, Text(field.second));
        Show(this, field.first, true);
    }
    int32_t max[13] = {};
    if (cTarnelItemManager* items = Items()) items->GetDiceMaxAbilityInfo(row.itemInfoUID, max);
    cUtil::UpdateAbilityDiceGaugeForBook(this, entry->ability, max);
    return true;
}
