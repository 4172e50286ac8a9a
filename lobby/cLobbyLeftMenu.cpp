// @file The lobby's left menu: slots, entry order, new marks and the lucky-bonus target.
#include "lobby/cLobbyLeftMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "items/cExchangeSystem.h"
#include "lobby/cLobbyScene.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "progress/cEventFloatingButton.h"
#include "script/CScriptMgr.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "text/CLocalizeManager.h"
#include "text/SortOrders.h"
#include "text/cUtil.h"
#include "host/engine/Menu.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr const char* kFile = "spr/lobby.q7spr";
constexpr int kEventTypeMenu = 1;
constexpr int kLinkLuckyBonus = 7;
constexpr int kLinkPinned = 4;
constexpr int kLinkTermAttendance = 17;
constexpr int kLinkGrowPackage = 10;
constexpr int kLinkExchange = 5;
constexpr int kTermAttendanceKind = 115;
constexpr int kFuncCumulativeLoginTime = 61;
// Tag on the scene's popup layer by which OnCommandCumulativeLoginTime finds a popup that is
// already open.
constexpr int kTagCumulativePopup = 44;
constexpr const char* kNewMark = "<_scene>new";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// The global pointer comes first and the singleton is the fallback; the result can still be null,
// so callers test it.
cDataFileManager* tables() { return gDataFileMan ? gDataFileMan : cSingleton<cDataFileManager>::getInstance(); }

/// The row's link value as a number (0 when it is not one); the field need not end in a NUL.
int linkValue(const sFloatBanner* row) {
    if (!row) return 0;
    return cUtil::GetCheckedInt(std::string(row->linkValue, strnlen(row->linkValue, sizeof(row->linkValue))), 0);
}

/// The banner row of event type 1 and the link type when it is active: its entry appended.
void appendActive(int linkType, std::vector<stFloatingData>& list) {
    cDataFileManager* data = tables();
    const sFloatBanner* row = data ? data->getFloatingBannerDataByType(kEventTypeMenu, linkType) : nullptr;
    if (!row) return;
    stFloatingData entry;
    // A row in the table is not enough: the entry is added only when the event number is also
    // found among the active banners.
    if (global()->getFloatingBannerInArray(row->eventNumber, &entry)) list.push_back(entry);
}

bool cumulativeEnabled() {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize && localize->IsEnableFuncID(kFuncCumulativeLoginTime, global()->GetMyLevel());
}

void scaleIntoSlot(gfx::Node* node, gfx::Node* slot) {
    const gfx::Size own = node->getContentSize();
    const gfx::Size room = slot->getContentSize();
    // The smaller ratio keeps the proportions and fits the whole node: 200x100 in a 100x100 slot
    // gives min(0.5, 1.0) = 0.5. A node with no width or height keeps its scale, which avoids a
    // division by zero.
    if (own.width > 0 && own.height > 0) node->setScale(std::min(room.width / own.width, room.height / own.height));
    node->setPosition(gfx::Vec2(room.width * 0.5f, room.height * 0.5f));
}

}  // namespace

// Static, so the state outlives a menu object, and init() opens or closes the next menu as the
// last one was left.
bool cLobbyLeftMenu::s_isOpen = false;

cLobbyLeftMenu::~cLobbyLeftMenu() = default;

cLobbyLeftMenu* cLobbyLeftMenu::create() {
    return gfx::init_autorelease(new (std::nothrow) cLobbyLeftMenu(),
                                 [&](cLobbyLeftMenu* made) { return made->init(); });
}

// Searches from the current scene on each call, so the result is null outside the lobby and no
// pointer to an old menu is kept.
cLobbyLeftMenu* cLobbyLeftMenu::get() {
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    auto* lobby = manager ? dynamic_cast<cLobbyScene*>(manager->getCurScene()) : nullptr;
    CCQ7UILayer* layer = lobby ? lobby->getLobbyLayer() : nullptr;
    return layer ? dynamic_cast<cLobbyLeftMenu*>(layer->getChildByTag(kTag)) : nullptr;
}

// Without a menu in the current scene the answer is false, even if s_isOpen is still set from an
// earlier lobby.
bool cLobbyLeftMenu::getIsOpen() { return get() ? s_isOpen : false; }

// Both views are built hidden first; update() then shows the one that matches the remembered
// state.
bool cLobbyLeftMenu::init() {
    m_luckyPosition = gfx::Vec2();
    if (!cUiLayer::init()) return false;
    makeOpen();
    makeClose();
    update(s_isOpen);
    return true;
}

// The panel and the tab are looked up by tag each time and not stored, so both lookups give null
// before the view is built or when its layout did not load.
CCQ7UILayer* cLobbyLeftMenu::panel() const { return dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagPanel)); }
CCQ7UILayer* cLobbyLeftMenu::tab() const { return dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagTab)); }

// Slots are numbered from 1. A null layer gives null, so callers can pass panel() unchecked.
gfx::Node* cLobbyLeftMenu::slot(CCQ7UILayer* in, int number) const {
    if (!in) return nullptr;
    char name[32];
    std::snprintf(name, sizeof(name), "<layer>icon%d", number);
    return in->getControl(name);
}

void cLobbyLeftMenu::makeOpen() {
    removeChildByTag(kTagPanel, true);
    CCQ7UILayer* open = CCQ7UILayer::simpleUI(kFile, "Left_01");
    if (!open) return;
    open->setCommandTarget(this, &cLobbyLeftMenu::OnCommand);
    open->setTag(kTagPanel);
    gfx::Node* root = open->getUINode();
    // Must be read before updateList moves the root. Every later shift starts from this value, so
    // repeated updates do not add up.
    m_baseX = root ? static_cast<int>(root->getPositionX()) : 0;
    // The panel is handed over because panel() cannot find it until addChild below. For the same
    // reason the lucky-bonus position stays unset in this pass.
    updateList(open);
    addChild(open, 1);
    open->setVisible(false);
    // updateNew() drives only the mark of the closed tab, so the panel's own mark is switched off
    // here once.
    if (gfx::Node* mark = open->getControl(kNewMark)) mark->setVisible(false);
}

void cLobbyLeftMenu::makeClose() {
    removeChildByTag(kTagTab, true);
    CCQ7UILayer* closed = CCQ7UILayer::simpleUI(kFile, "btn_Left");
    if (!closed) return;
    closed->setCommandTarget(this, &cLobbyLeftMenu::OnCommand);
    closed->setTag(kTagTab);
    addChild(closed, 1);
    closed->setVisible(false);
}

void cLobbyLeftMenu::update(bool open) {
    // Comes first because updateList and updateNewMark-style readers such as getLuckBonusPosition
    // go by the stored state, not by this argument.
    setIsOpen(open);
    if (open && !panel()) makeOpen();
    if (!open && !tab()) makeClose();
    // Needed even right after makeOpen: only with the panel attached can the lucky-bonus position
    // be worked out.
    updateList(nullptr);
    if (CCQ7UILayer* p = panel()) p->setVisible(open);
    if (CCQ7UILayer* t = tab()) t->setVisible(!open);
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    auto* lobby = manager ? dynamic_cast<cLobbyScene*>(manager->getCurScene()) : nullptr;
    if (CCQ7UILayer* layer = lobby ? lobby->getUILayer() : nullptr) {
        for (const char* name : {"<btn>apple", "<btn>google"}) {
            auto* button = dynamic_cast<gfx::MenuItem*>(layer->getControl(name));
            // The two lobby buttons are blocked while the menu is open and released when it
            // closes; a hidden button is left as it is.
            if (button && button->isVisible()) button->setEnabled(!open);
        }
    }
    updateNew();
}

// Serves both the panel and the tab. The sound plays even for a null command, and the script
// manager gets the name before the menu acts on it.
void cLobbyLeftMenu::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = manager ? manager->getCurScene() : nullptr;
    // The "leftmenu" pad group is switched together with the panel, so pad input reaches the
    // entries only after the menu was opened by its button.
    DPADGroup* pad = scene ? scene->getDPADInterfaceByName("leftmenu") : nullptr;
    if (std::strcmp(name, "<btn>close") == 0) {
        update(false);
        if (pad) pad->setEnabled(false);
    } else if (std::strcmp(name, "<btn>menu") == 0) {
        update(true);
        if (pad) pad->setEnabled(true);
    }
}

void cLobbyLeftMenu::updateList(CCQ7UILayer* given) {
    CCQ7UILayer* p = panel();
    // The argument counts only while no panel is attached; otherwise the attached one is updated.
    if (!p) p = given;
    if (!p) return;
    const int n = setMenuBtn(p);
    gfx::Node* root = p->getUINode();
    gfx::Node* size5 = p->getControl("<layer>size5");
    gfx::Node* size10 = p->getControl("<layer>size10");
    float x = static_cast<float>(m_baseX);
    int shown = 3;
    // The width follows the number of buttons placed. With 4 the root moves left of its base by
    // the width of size5 and bg1 shows; with 7 it moves by size10 and bg2 shows; from 11 on it
    // stays at the base with bg3.
    if (n <= 5) {
        x -= size5 ? size5->getContentSize().width : 0.0f;
        shown = 1;
    } else if (n <= 10) {
        x -= size10 ? size10->getContentSize().width : 0.0f;
        shown = 2;
    }
    if (root) root->setPositionX(x);
    for (int bg = 1; bg <= 3; ++bg) {
        char name[32];
        std::snprintf(name, sizeof(name), "<scene>bg%d", bg);
        if (gfx::Node* node = p->getControl(name)) node->setVisible(bg == shown);
    }
    // With no button placed the stored state becomes closed, which also makes getLuckBonusPosition
    // prefer the fade-out layer.
    if (s_isOpen && n == 0) s_isOpen = false;
    // Has to follow the shift of the root, since the world position of the slot depends on it.
    setLcukBonusIconPosition();
}

int cLobbyLeftMenu::firstSlot(int entries, bool cumulative) {
    // The cumulative button takes a slot of its own only while one is left for it.
    int count = std::max(entries, 0) + (cumulative && entries < kSlotCount ? 1 : 0);
    // The formula holds for three columns of five; a count of 16 would give 5 * (3 - 4) + 1 = -4,
    // which is no slot.
    count = std::min(count, kSlotCount);
    // Picks the start of the column from which the rest of the slots hold all buttons. A count of
    // 4 uses one column and starts at 5 * (3 - 1) + 1 = 11; a count of 7 uses two and starts at 6;
    // 11 or more start at 1.
    return 5 * (3 - (count + 4) / 5) + 1;
}

// Rebuilds all slots from the current banners and returns how many buttons were really placed,
// from which updateList derives the width and background.
int cLobbyLeftMenu::setMenuBtn(CCQ7UILayer* p) {
    // The recorded nodes belong to buttons that the loop below removes, so they must not stay
    // reachable through GetControlNodeByDPADJSON.
    m_buttonNodes.clear();
    m_luckySlot = -1;
    m_luckyPosition = gfx::Vec2();
    for (int i = 1; i <= kSlotCount; ++i) {
        if (gfx::Node* s = slot(p, i)) {
            s->removeAllChildrenWithCleanup(true);
            s->setVisible(false);
        }
    }
    std::vector<stFloatingData> list;
    getMenuList(list);
    // A stable sort, so entries that SortEventBtn treats as equal keep the order in which
    // getMenuList collected them.
    std::stable_sort(list.begin(), list.end(), SortEventBtn<stFloatingData>);
    const int entries = static_cast<int>(list.size());
    // Has to agree with the slot count used in firstSlot: when the entries alone fill all slots,
    // the cumulative button is left out.
    const bool cumulative = cumulativeEnabled() && entries < kSlotCount;
    const int first = firstSlot(entries, cumulative);
    int placed = 0;
    if (cumulative) {
        // The cumulative button takes the first slot and is not added to m_buttonNodes, so "menu1"
        // on the pad means the first banner entry, not this button.
        if (gfx::Node* s = slot(p, first)) {
            s->removeAllChildrenWithCleanup(true);
            if (CCQ7AnimationUILayer* button = CCQ7AnimationUILayer::simpleUI(kFile, "rewardtime", true)) {
                scaleIntoSlot(button, s);
                button->setCommandTarget(this, &cLobbyLeftMenu::OnCommandCumulativeLoginTime);
                s->setVisible(true);
                s->addChild(button, 0, kTagCumulativeButton);
                if (gfx::Node* mark = button->getControl(kNewMark))
                    mark->setVisible(global()->hasCumulativeTimeEventRewards());
                // Counted only once it is in its slot; if its layout does not load, the first
                // banner entry moves up into the place.
                ++placed;
            }
        }
    }
    for (stFloatingData& entry : list) {
        if (first + placed > kSlotCount) break;  // more entries than slots
        cEventFloatingButton* button = cEventFloatingButton::create();
        // A button that cannot be built is skipped without raising the count, so the next entry
        // takes its slot and no gap appears.
        if (!button || !button->init(&entry)) continue;
        const int at = first + placed;
        if (!addButton(p, button, at)) continue;
        // Remembers the slot and not a position, because the panel may still be moved after this.
        if (entry.BannerInfo && entry.BannerInfo->linkType == kLinkLuckyBonus) m_luckySlot = at;
        ++placed;
    }
    return placed;
}

bool cLobbyLeftMenu::addButton(CCQ7UILayer* p, gfx::Node* button, int number) {
    gfx::Node* s = slot(p, number);
    if (!s) return false;
    s->removeAllChildrenWithCleanup(true);
    if (!button) return false;
    scaleIntoSlot(button, s);
    s->setVisible(true);
    s->addChild(button, 0, kTagEntryButton);
    auto* entry = dynamic_cast<cEventFloatingButton*>(button);
    // Nodes are recorded in the order they are placed, and pad names count along this order. For a
    // banner entry it is the inner event button that is recorded, not the wrapper around it.
    m_buttonNodes.push_back(entry ? entry->getEventButton() : button);
    return true;
}

// Collects in stages: banners looked up by link type, the general banner list, removal of
// neighbouring duplicates, corrections for grow packages, and last the filter for ranking
// packages. Sorting is left to setMenuBtn.
void cLobbyLeftMenu::getMenuList(std::vector<stFloatingData>& out) {
    out.clear();
    cGlobal* g = global();
    std::vector<stFloatingData> list;
    appendActive(kLinkLuckyBonus, list);
    appendActive(kLinkPinned, list);
    if (cInventory* inventory = g->getInventory()) {
        for (cTermEventInfo* term : inventory->GetTermEventInfoListByKind(kTermAttendanceKind)) {
            // One attendance event whose event info is present is enough; the break keeps the same
            // banner from being appended for each further event.
            if (term && inventory->GetEventInfo(term->GetTermEventInfo()->eventSeq)) {
                appendActive(kLinkTermAttendance, list);
                break;
            }
        }
    }
    g->getFloatingBannerList(kEventTypeMenu, list, false);
    // A banner collected twice in a row is kept once.
    list.erase(std::unique(list.begin(), list.end(),
                           [](const stFloatingData& a, const stFloatingData& b) {
                               // An entry without a banner row never counts as equal to its
                               // neighbour, so it is kept.
                               return a.BannerInfo && b.BannerInfo &&
                                      a.BannerInfo->eventNumber == b.BannerInfo->eventNumber;
                           }),
               list.end());
    // Collected apart from the list, so the searches in the loop run only over banners gathered
    // before it.
    std::vector<stFloatingData> added;
    std::vector<sFloatBanner*> packages;
    if (cDataFileManager* data = tables()) data->getFloatingBannerDataByType(kEventTypeMenu, kLinkGrowPackage, packages);
    for (const sFloatBanner* row : packages) {
        const int id = linkValue(row);
        const bool have = g->IsHaveGrowPackage(id);
        const bool received = g->IsReceivedGrowPackageReward(id);
        const bool buyable = g->IsCanBuyPackage(id, true);
        // Three cases: a package owned, not received and not buyable loses its banner; any other
        // owned package keeps its banner or gets one; a package not owned leaves the list as it
        // was collected.
        if (have && !received && !buyable) {
            auto found = std::find_if(list.begin(), list.end(), [&](const stFloatingData& e) {
                return e.BannerInfo && linkValue(e.BannerInfo) == id;
            });
            if (found != list.end()) list.erase(found);
        } else if (have) {
            auto found = std::find_if(list.begin(), list.end(), [&](const stFloatingData& e) {
                return e.BannerInfo && e.BannerInfo->linkType == kLinkGrowPackage && linkValue(e.BannerInfo) == id &&
                       e.BannerInfo->eventType == kEventTypeMenu;
            });
            if (found != list.end()) {
                // The end time is cleared and buying is switched off in this list's entry only;
                // the table row it points to is not changed.
                found->isAlways = true;
                found->noticeInfo.END_DATETIME = 0;
                found->isEnableBuy = false;
            } else {
                // An owned package without a collected banner gets an entry made directly from its
                // table row.
                stFloatingData entry;
                entry.BannerInfo = row;
                entry.isAlways = true;
                added.push_back(entry);
            }
        }
    }
    list.insert(list.end(), added.begin(), added.end());
    const int ranking = g->canBuyRankingPackageItem(false);
    // Entries that are no ranking package always pass. If canBuyRankingPackageItem answers 12,
    // then of ranking packages 11, 12 and 13 only 12 stays.
    for (const stFloatingData& entry : list) {
        const int value = linkValue(entry.BannerInfo);
        if (!g->IsRankingPackageItem(value) || value == ranking) out.push_back(entry);
    }
}

// Stores the slot's centre in world coordinates. The rectangle carries only the slot's size, with
// its origin at 0, 0; a position of 0, 0 means that there is no target.
void cLobbyLeftMenu::setLcukBonusIconPosition() {
    m_luckyPosition = gfx::Vec2();
    m_luckyRect = gfx::Rect();
    if (m_luckySlot < 0) return;
    gfx::Node* s = slot(panel(), m_luckySlot);
    if (!s) return;
    const gfx::Size size = s->getContentSize();
    m_luckyPosition = s->convertToWorldSpace(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
    m_luckyRect = gfx::Rect(0, 0, size.width, size.height);
}

// The scale is an output that stays untouched when the width or height is not positive, or when
// the lobby or its layer is not found, so callers should set it beforehand.
gfx::Vec2 cLobbyLeftMenu::getLuckBonusPosition(float& scale, float width, float height) {
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    if (!manager || manager->getCurSceneID() != SCENE_LOBBY) return gfx::Vec2();
    auto* lobby = dynamic_cast<cLobbyScene*>(manager->getCurScene());
    CCQ7UILayer* layer = lobby ? lobby->getUILayer() : nullptr;
    if (!layer) return gfx::Vec2();
    gfx::Node* fade = layer->getControl("<layer>luckfadeout");
    const bool atSlot = s_isOpen && !(m_luckyPosition.x == 0 && m_luckyPosition.y == 0);
    // The slot is the target while the menu is open and its position is known; otherwise it is the
    // fade-out layer. Without that layer the slot position is returned even if it is unset.
    if (atSlot || !fade) {
        // The larger ratio is taken, so the scaled item covers the slot in both directions:
        // 200x100 for a 100x100 slot gives max(0.5, 1.0) = 1.0.
        if (width > 0 && height > 0) scale = std::max(m_luckyRect.size.width / width, m_luckyRect.size.height / height);
        return m_luckyPosition;
    }
    const gfx::Rect box = fade->getBoundingBox();
    if (width > 0 && height > 0) scale = std::max(box.size.width / width, box.size.height / height);
    const gfx::Size size = fade->getContentSize();
    return fade->convertToWorldSpace(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
}

// Resolves pad names with a number from 1: "@LEFTMENU|menu2" gives m_buttonNodes[1]. Other
// prefixes, and numbers beyond the recorded buttons, give null.
gfx::Node* cLobbyLeftMenu::GetControlNodeByDPADJSON(const char* name) {
    static const char kPrefix[] = "@LEFTMENU|menu";
    if (!name || std::strncmp(name, kPrefix, sizeof(kPrefix) - 1) != 0) return nullptr;
    const char* digits = name + sizeof(kPrefix) - 1;
    // The first character after the prefix must be a digit, which turns away an empty number, a
    // sign or a blank before the conversion.
    if (*digits < '0' || *digits > '9') return nullptr;
    const int k = cUtil::GetCheckedInt(digits, 0);
    if (k < 1 || static_cast<size_t>(k) > m_buttonNodes.size()) return nullptr;
    return m_buttonNodes[static_cast<size_t>(k - 1)];
}

// --- new marks ---

bool cLobbyLeftMenu::hasEventbyType(int linkType) {
    cDataFileManager* data = tables();
    const sFloatBanner* row = data ? data->getFloatingBannerDataByType(kEventTypeMenu, linkType) : nullptr;
    stFloatingData scratch;
    // True only if the row exists and its event is active; the entry filled in by the lookup is
    // thrown away.
    return row && global()->getFloatingBannerInArray(row->eventNumber, &scratch);
}

void cLobbyLeftMenu::updateNew() {
    CCQ7UILayer* t = tab();
    gfx::Node* mark = t ? t->getControl(kNewMark) : nullptr;
    if (!mark) return;
    cGlobal* g = global();
    // Sums up for the closed tab what waits inside the menu. The lucky bonus and the exchange
    // count only while their banner is active, so the mark does not announce an entry the menu
    // would not list.
    const bool show =
        g->hasCumulativeTimeEventRewards() ||
        (cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus() && hasEventbyType(kLinkLuckyBonus)) ||
        (cSingleton<cExchangeSystem>::sharedClass()->isHasNewItem() && hasEventbyType(kLinkExchange)) ||
        (g->IsHaveGrowPackage() && cUtil::isExistGrowthPackageReward());
    mark->setVisible(show);
}

// For callers that hold no menu; outside the lobby it does nothing.
void cLobbyLeftMenu::updateNewMarkButton() {
    if (cLobbyLeftMenu* menu = get()) menu->updateNew();
}

// Refreshes the marks on the existing buttons without rebuilding the list. The child's tag tells a
// banner entry from the cumulative button, and the closed tab's mark follows at the end.
void cLobbyLeftMenu::checkCommandNew() {
    CCQ7UILayer* p = panel();
    for (int i = 1; p && i <= kSlotCount; ++i) {
        gfx::Node* s = slot(p, i);
        if (!s) continue;
        if (auto* button = dynamic_cast<cEventFloatingButton*>(s->getChildByTag(kTagEntryButton))) {
            button->updateCommandNewMark();
        } else if (auto* cumulative = dynamic_cast<CCQ7UILayer*>(s->getChildByTag(kTagCumulativeButton))) {
            if (gfx::Node* mark = cumulative->getControl(kNewMark))
                mark->setVisible(global()->hasCumulativeTimeEventRewards());
        }
    }
    updateNew();
}

void cLobbyLeftMenu::checkCommandNewLoginTime(bool show) {
    m_newLoginTimeMark = show;
    ++m_newLoginTimeCalls;
    // While open, the given value goes straight to the cumulative button's mark. While closed,
    // updateNew() works out the tab's mark from the reward state itself and does not use the
    // value.
    if (s_isOpen) {
        auto* cumulative = dynamic_cast<CCQ7UILayer*>(getCumulativeTimeEventButton());
        if (gfx::Node* mark = cumulative ? cumulative->getControl(kNewMark) : nullptr) mark->setVisible(show);
    } else {
        updateNew();
    }
}

gfx::Node* cLobbyLeftMenu::getCumulativeTimeEventButton() {
    CCQ7UILayer* p = panel();
    for (int i = 1; p && i <= kSlotCount; ++i)
        if (gfx::Node* s = slot(p, i))
            if (gfx::Node* button = s->getChildByTag(kTagCumulativeButton)) return button;
    return nullptr;
}

gfx::Node* cLobbyLeftMenu::getCloseOpenButtonNode(bool open) {
    CCQ7UILayer* layer = open ? panel() : tab();
    return layer ? layer->getControl(open ? "<btn>close" : "<btn>menu") : nullptr;
}

void cLobbyLeftMenu::checkEmptyList(int64_t seq, bool flag) {
    CCQ7UILayer* p = panel();
    for (int i = 1; p && i <= kSlotCount; ++i) {
        gfx::Node* s = slot(p, i);
        auto* button = s ? dynamic_cast<cEventFloatingButton*>(s->getChildByTag(kTagEntryButton)) : nullptr;
        if (!button) continue;
        // With the flag set, the button's store number must equal seq; without it, the button
        // itself checks its buy count for seq.
        if (flag ? button->getStoreSeq() == seq : button->checkEmptyBuyCountToShopSeq(seq)) {
            updateList(nullptr);
            // Leaving at once is required: updateList has emptied the slots and removed the
            // buttons this loop was walking over.
            return;
        }
    }
}

void cLobbyLeftMenu::OnCommandCumulativeLoginTime(gfx::Node*, void* command) {
    if (const char* name = static_cast<const char*>(command))
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = manager ? manager->getCurScene() : nullptr;
    cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr;
    if (!layer) return;
    // A press while the popup is open refreshes that popup, so no second one is stacked on top of
    // it.
    if (auto* popup = dynamic_cast<cCumulativeLoginTimePopup*>(layer->getChildByTag(kTagCumulativePopup))) {
        popup->updateRewards(true);
        popup->updateStatus();
        return;
    }
    if (cCumulativeLoginTimePopup* popup = cCumulativeLoginTimePopup::node())
        layer->addChild(popup, 0, kTagCumulativePopup);
}
