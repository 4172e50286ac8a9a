// @file The collection exchange popup.
#include "items/cExchangeSystemPopup.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cExchangeInfo.h"
#include "items/cCardExchangeItemView.h"
#include "items/cExchangeSystem.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Lists the exchange entries of one of two tabs as scrollable item views. showExchangePopup
// replaces an open popup and has InitExchangeSystemPopup load the layout and choose the tab. Both
// that setup and a tab button end in SetTabState, which calls SetExchangeUI to rebuild the list
// from the shared cExchangeSystem. GetCollectionList filters and orders the entries and sets the
// tab marks on the way. The views get their contents later, when the scroll layer reports them
// visible.
constexpr int kFuncLuckyItem = 25;
constexpr int kStateDone = 1;
constexpr int kStateComplete = 4;

// Without a string table the key itself is shown, so a label is not left blank.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

int LuckyItemLimitLevel() {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize ? localize->getFuncData(kFuncLuckyItem).limitLevel : 0;
}

void SetVisible(CCQ7UILayer* layer, const char* name, bool visible) {
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(visible);
}

}  // namespace

// Runs only the basic init. The layout comes from InitExchangeSystemPopup, which must succeed
// before the popup is added to a layer.
cExchangeSystemPopup* cExchangeSystemPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cExchangeSystemPopup(),
                                 [](cExchangeSystemPopup* popup) { return popup->init(); });
}

void cExchangeSystemPopup::showExchangePopup(int tab, int id) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    // The old popup goes first, so two with this tag never stand side by side. If the new one then
    // fails to load, none is left open.
    layer->removeChildByTag(kTag, true);
    cExchangeSystemPopup* popup = node();
    if (!popup || !popup->InitExchangeSystemPopup(tab, id)) return;
    popup->setTag(kTag);
    layer->addChild(popup, 0, kTag);
}

bool cExchangeSystemPopup::InitExchangeSystemPopup(int tab, int id) {
    if (!initWithMultiSceneOfFile(kFile, "lobbyBg_Exchange", true, 1)) return false;
    // Any value other than eTabStateItem falls back to the character tab, so m_tab holds one of
    // these two.
    m_tab = tab == eTabStateItem ? eTabStateItem : eTabStateCharacter;
    m_targetId = id;
    m_tabs[0] = getControlAsCCQ7MenuItemSprite("<btn>off0");
    m_tabs[1] = getControlAsCCQ7MenuItemSprite("<btn>off1");
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    // The item tab opens only when the function is switched on and the level is reached: with a
    // limit of 10, level 9 sees the lock and level 10 the tab.
    const bool luckyItems = localize && localize->IsEnableFuncID(kFuncLuckyItem) && global &&
                            global->GetMyLevel() >= LuckyItemLimitLevel();
    if (luckyItems) {
        SetVisible(this, "<btn>lock_Item", false);
    } else {
        SetVisible(this, "<btn>off1", false);
        if (CCQ7MenuItemSprite* lock = getControlAsCCQ7MenuItemSprite("<btn>lock_Item")) {
            // If the sprite cannot be made, the lock button keeps the selected image from its
            // layout.
            if (CCQ7Sprite* selected = CCQ7Sprite::spriteSceneWithFile(kFile, "btn_tab3_r")) lock->setSelectedSprite(selected);
            lock->setVisible(true);
        }
        if (CCQ7Font* text = getControlAsCCQ7Font("<_text>lockItem")) text->setText(Text("mg5759").c_str());
        if (CCQ7Font* text = getControlAsCCQ7Font("<_text>lockItem_s")) text->setText(Text("mg5759").c_str());
    }
    SetVisible(this, "<_scene>new1", false);
    SetVisible(this, "<_scene>new2", false);
    const char* texts[eMaxTabCount][2] = {{"<_text>exchangeCard", "<_text>exchangeCard_s"},
                                          {"<_text>exchangeItem", "<_text>exchangeItem_s"}};
    const char* keys[eMaxTabCount] = {"mg5757", "mg5759"};
    for (int i = 0; i < eMaxTabCount; ++i)
        for (const char* name : texts[i])
            if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(Text(keys[i]).c_str());
    // This already builds the list, so the tab, the target id and the two tab buttons must be set
    // before it.
    SetTabState();
    preventTouchOutside(true);
    setCommandTarget(this, &cExchangeSystemPopup::OnCommand);
    return true;
}

void cExchangeSystemPopup::SetTabState() {
    for (int i = 0; i < eMaxTabCount; ++i)
        if (m_tabs[i]) m_tabs[i]->setEnabled(i != m_tab);
    SetExchangeUI();
}

void cExchangeSystemPopup::GetCollectionList(std::vector<cExchangeInfo*>& out) {
    out.clear();
    cExchangeSystem* system = cSingleton<cExchangeSystem>::sharedClass();
    std::vector<int> ids;
    system->getOnUIDList(ids);
    // Indexed by group number, 1 or 2. The marks are set before the entries are filtered by tab,
    // so a complete entry on the hidden tab shows its mark too.
    bool badges[3] = {};
    std::vector<cExchangeInfo*> ready, running, done;
    const int group = m_tab == eTabStateItem ? 2 : 1;
    for (int id : ids) {
        cExchangeInfo* entry = system->getExchangeInfo(id);
        if (!entry) continue;
        if (entry->getExchangeState() == kStateComplete) badges[entry->getExchangeGroup() == 2 ? 2 : 1] = true;
        if (entry->getExchangeGroup() != group) continue;
        // Complete entries come first and state 1 last; every other state counts as running.
        const int state = entry->getExchangeState();
        (state == kStateComplete ? ready : state == kStateDone ? done : running).push_back(entry);
    }
    SetVisible(this, "<_scene>new1", badges[1]);
    SetVisible(this, "<_scene>new2", badges[2]);
    for (std::vector<cExchangeInfo*>* part : {&ready, &running, &done}) {
        // Each part is sorted by ascending sort number, the reverse of getOnUIDList, and ties keep
        // that list's order. Ready entries numbered 30 and 10 with a running one numbered 5 come
        // out as 10, 30, 5.
        std::stable_sort(part->begin(), part->end(), [](const cExchangeInfo* a, const cExchangeInfo* b) {
            return a->getSortNumber() < b->getSortNumber();
        });
        out.insert(out.end(), part->begin(), part->end());
    }
}

void cExchangeSystemPopup::SetExchangeUI() {
    gfx::Node* empty = getControl("<layer>exchange");
    if (empty) {
        // The text for an empty list is built on each refresh, because it names the current tab.
        // The last line of the method hides it when there are entries.
        empty->removeAllChildren();
        if (CCQ7UILayerEx* album = CCQ7UILayerEx::simpleUI(cCardExchangeItemView::kFile, "Album")) {
            std::string text = Text("mg4246");
            STRINGUTIL::replace(text, "##TabName##", Text(m_tab == eTabStateItem ? "mg5759" : "mg5757"));
            if (CCQ7Font* font = album->getControlAsCCQ7Font("<_text>empty")) font->setText(text.c_str());
            empty->addChild(album);
        }
    }
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>exchange");
    std::vector<cExchangeInfo*> list;
    GetCollectionList(list);
    if (scroll) {
        scroll->removeAllItems();
        scroll->setDelegate(this);
        gfx::Node* target = nullptr;
        // Two passes put event entries on top without disturbing the order inside each kind: A, B,
        // C with only B an event becomes B, A, C.
        for (bool events : {true, false}) {
            for (cExchangeInfo* entry : list) {
                if (entry->isEventExchange() != events) continue;
                cCardExchangeItemView* view = cCardExchangeItemView::node(entry->getUID());
                if (!view) continue;
                scroll->addItem(view);
                if (entry->getUID() == m_targetId) target = view;
            }
        }
        if (target) {
            // The target is forgotten once found, so later refreshes leave the scroll position
            // alone. If it is not on this tab, the id is kept until a tab that has it is shown.
            m_targetId = -1;
            // An item at the origin is left where it is, without a scroll.
            if (target->getPosition().x != 0.0f || target->getPosition().y != 0.0f) scroll->scrollToItem(target, 0.0f, 0.0f);
        }
        scroll->setVisible(!list.empty());
    }
    if (empty) empty->setVisible(list.empty());
}

void cExchangeSystemPopup::scrollOnChangeVisible(gfx::Node* item, bool visible) {
    auto* view = dynamic_cast<cCardExchangeItemView*>(item);
    if (!view || !visible) return;
    // Filling a view only when it comes into sight spares the work for rows the player never
    // scrolls to.
    view->setViewUi();
    view->setRecursiveTouchEnabled(true);
}

void cExchangeSystemPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    const bool tab = name == "<btn>off0" || name == "<btn>off1";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(tab ? 10 : 7, false);
    // Scripts hear of the command before the popup acts on it, so they still get the close button
    // while the popup is open.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (tab) {
        m_tab = name == "<btn>off1" ? eTabStateItem : eTabStateCharacter;
        SetTabState();
    } else if (name == "<btn>lock_Item") {
        std::string text = Text("mg5343");
        STRINGUTIL::replace(text, "##GNBLEVEL##", LuckyItemLimitLevel());
        // The balloon is attached to its own layout node and tells the required level; without
        // that node nothing is shown.
        if (gfx::Node* host = getControl("<_layer>balloon_item"))
            cSimpleBalloon::showInNodeCustom(host, text.c_str(), 11, "spr/gnb.q7spr", "lock01_balloon", 4, 3, nullptr);
    }
}
