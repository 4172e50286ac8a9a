// @file The lobby guide popup.
#include "progress/cTotalGuidePopup.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cUrlLink.h"
#include "data/cDataFileManager.h"
#include "platform/PTWebView.h"
#include "data/TutorialRewardInfo.h"
#include "progress/CCommunitySlot.h"
#include "progress/GuideContent.h"
#include "progress/GuideRows.h"
#include "script/CScriptMgr.h"
#include "script/cStudyBtnSlot.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds the lobby guide and switches between its tabs, reading the guide tables anew through
// MainRows and SubRows on each use. ShowGuidePopup makes the popup; InitGuideInfo loads the UI
// file, creates the pages and web views under the content layer and then selects the tabs. A row's
// group is the tag that ties a tab to its page, so pages must exist before UpdateMainTab and
// UpdateSubTab run. Taps arrive in OnCommand for the frame and in OnPageCommand for the pages, and
// both work on m_mainTab and m_subTab.
constexpr float kCommandDelay = 0.3f;
constexpr int kCommandDelayTag = 10009;
constexpr int kButtonSound = 7;
constexpr int kTabSound = 10;
constexpr int kTutorialGroup = 2;
constexpr int kCommunityGroup = 3;
constexpr int kInGameTutorialType = 1;
constexpr int kWebViewZOrder = 100;

std::vector<_TOTALGUIDEMAININFO> MainRows() {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTotalGuideMainInfo() : std::vector<_TOTALGUIDEMAININFO>();
}

std::vector<_GUIDESUBINFO> SubRows() {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getGuideSubInfo() : std::vector<_GUIDESUBINFO>();
}

void PlaySound(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}

/// The command name once the delay allows it, handed to the tutorial hook; "" when refused.
std::string TakeCommand(void* command) {
    // A true result of the delay check means the tap is refused. Both command handlers come
    // through here with the same tag, and they take the empty string as the sign to stop before
    // any sound or tab change.
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return std::string();
    std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    return name;
}

/// Every web view layer under the node, depth first.
void collectWebViews(gfx::Node* node, std::vector<gfx::RefPtr<CCQ7WebViewLayer>>& found) {
    for (gfx::Node* child : node->getChildren()) {
        // The RefPtr keeps a found view alive after it leaves its parent, which RemoveAllWebView
        // needs as it goes on using the list while it detaches views. A view is itself searched
        // for further views below it.
        if (auto* view = dynamic_cast<CCQ7WebViewLayer*>(child)) found.emplace_back(view);
        collectWebViews(child, found);
    }
}

}  // namespace

cTotalGuidePopup* cTotalGuidePopup::create() {
    return init_autorelease(new (std::nothrow) cTotalGuidePopup(), [](cTotalGuidePopup* popup) {
        return popup->init();
    });
}

bool cTotalGuidePopup::init() {
    if (!CCQ7Layer::init()) return false;
    m_mainTab = 0;
    m_subTab = 0;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkEnableRetryTutorialList();
    return true;
}

void cTotalGuidePopup::ShowGuidePopup(int main) {
    cCallTrace::recordCall("cTotalGuidePopup::ShowGuidePopup", std::to_string(main));
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    if (dynamic_cast<cTotalGuidePopup*>(layer->getChildByTag(kTag))) return;
    cTotalGuidePopup* popup = create();
    // The popup joins the layer only after a full build, so a failed one is never shown and is
    // left to the autorelease pool.
    if (!popup || !popup->InitGuideInfo(main, GetTabInfo())) return;
    layer->addChild(popup, 0, kTag);
}

bool cTotalGuidePopup::InitGuideInfo(int main, int sub) {
    if (MainRows().empty()) return false;
    // The steps below look up controls of this file, so it is loaded first. setTotalTabInfo then
    // creates the pages that UpdateMainTab and UpdateSubTab find by tag.
    if (!initWithMultiSceneOfFile(kFile, kMultiScene, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cTotalGuidePopup::OnCommand);
    preventTouchOutside(true);
    setTotalTabInfo(main);
    UpdateMainTab(main);
    UpdateSubTab(main, sub);
    SaveTabInfo(sub);
    return true;
}

void cTotalGuidePopup::setTotalTabInfo(int main) {
    gfx::Node* content = getControl("<layer>content");
    if (!content) return;
    m_mainTab = main;
    for (const _TOTALGUIDEMAININFO& row : MainRows()) {
        const int group = guiderows::mainGroupID(row);
        // Any non-zero content type gets a web view, zero an authored page. The address is not
        // loaded here; UpdateMainTab does that for the chosen tab.
        if (guiderows::contentType(row) != 0) {
            InitWebView(guiderows::pageFileOrAddress(row).c_str(), content, group);
            continue;
        }
        const std::string file = guidecontent::SprFile(guiderows::pageFileOrAddress(row));
        const std::string multiScene = guiderows::pageMultiScene(row);
        // A row without a usable file or scene name gets no page, and UpdateMainTab then leaves
        // its tab button as it is.
        if (file.empty() || multiScene.empty() || multiScene == "-1") continue;
        CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(file.c_str(), multiScene.c_str());
        if (!page) continue;
        page->setVisible(group == main);
        page->setCommandTarget(this, &cTotalGuidePopup::OnPageCommand);
        page->setTag(group);
        content->addChild(page);
        if (group == kTutorialGroup) setTotalGuideTutorial(page);
        if (group == kCommunityGroup) setTotalGuideCommunity(page);
    }
}

void cTotalGuidePopup::setTotalGuideTutorial(CCQ7UILayer* page) {
    auto* scroll = page ? dynamic_cast<CCQ7ScrollLayer*>(page->getControl("<scroll>scroll")) : nullptr;
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!scroll || !tables) return;
    std::vector<const TutorialRewardInfo*> tutorials;
    tables->getTutorialListWithTypeAll(kInGameTutorialType, tutorials);
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    std::vector<const TutorialRewardInfo*> shown;
    for (const TutorialRewardInfo* row : tutorials)
        if (row && row->displayOrder >= 0 && localize->getFuncStateMapKind(row->mapIndex) != 0) shown.push_back(row);
    // With boards that are on, display orders 3, -1, 0, 3 end as 0, 3, 3: the negative one was
    // dropped above, and the stable sort keeps the two 3s in table order.
    std::stable_sort(shown.begin(), shown.end(), [](const TutorialRewardInfo* a, const TutorialRewardInfo* b) {
        return a->displayOrder < b->displayOrder;
    });
    scroll->lockUpdateItem();
    for (const TutorialRewardInfo* row : shown)
        if (cStudyBtnSlot* slot = create_func<cStudyBtnSlot>::create(static_cast<int>(row->tutorialUID)))
            scroll->addItem(slot);
    scroll->unlockUpdateItem();
}

void cTotalGuidePopup::setTotalGuideCommunity(CCQ7UILayer* page) {
    auto* scroll = page ? dynamic_cast<CCQ7ScrollLayer*>(page->getControl("<scroll>list")) : nullptr;
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!scroll || !tables) return;
    // Read before the list is emptied and put back after the unlock, when the new slots are in
    // place, so a refill does not move the list under the user.
    const float position = scroll->getScrollPos();
    scroll->removeAllItems();
    scroll->lockUpdateItem();
    for (const CCommunityInfo& row : tables->getCommunityInfoList()) {
        CCommunitySlot* slot = CCommunitySlot::node();
        if (!slot) continue;
        slot->SetCommunityInfo(row);
        scroll->addItem(slot);
    }
    scroll->unlockUpdateItem();
    scroll->setScrollPos(position);
}

void cTotalGuidePopup::ShowQuestionToolTip(gfx::Node*, int main, int sub, int n) {
    // The sub tab's content lives in the main tab's page unless the popup holds a content scroll itself.
    CCQ7UILayer* controls = this;
    if (!getControl("<scroll>content")) {
        gfx::Node* content = getControl("<layer>content");
        controls = content ? dynamic_cast<CCQ7UILayer*>(content->getChildByTag(main)) : nullptr;
    }
    guidecontent::ShowQuestionToolTip(controls, main, sub, n);
}

void cTotalGuidePopup::UpdateMainTab(int main) {
    gfx::Node* content = getControl("<layer>content");
    const std::vector<_TOTALGUIDEMAININFO> rows = MainRows();
    if (!content || rows.empty()) return;
    m_mainTab = main;
    const CScriptMgr* scripts = CScriptMgr::getInstance();
    const bool retryMark = scripts && scripts->getEnableRetryTutorial();
    char button[32], normal[32], selected[32], mark[32];
    for (size_t i = 0; i < rows.size(); ++i) {
        // Controls are numbered by row position from 1, while pages are found by group. The first
        // row thus drives tab_1, tabtext_1, tabtext_1_s and new1, whatever its group is.
        const int n = static_cast<int>(i + 1);
        std::snprintf(button, sizeof button, "<btn>tab_%d", n);
        std::snprintf(selected, sizeof selected, "<_text>tabtext_%d_s", n);
        std::snprintf(normal, sizeof normal, "<_text>tabtext_%d", n);
        std::snprintf(mark, sizeof mark, "<_scene>new%d", n);
        auto* tab = dynamic_cast<CCQ7MenuItemSprite*>(getControl(button));
        gfx::Node* selectedText = getControl(selected);
        gfx::Node* normalText = getControl(normal);
        gfx::Node* newMark = getControl(mark);
        const int group = guiderows::mainGroupID(rows[i]);
        gfx::Node* page = content->getChildByTag(group);
        if (!tab || !selectedText || !normalText || !newMark || !page) continue;
        const bool chosen = group == main;
        tab->setEnabled(!chosen);
        normalText->setVisible(!chosen);
        selectedText->setVisible(chosen);
        // Web views are not switched by visibility: they are closed after this loop and the chosen
        // one is opened again.
        if (guiderows::contentType(rows[i]) == 0) page->setVisible(chosen);
        if (group == kTutorialGroup) {
            if (auto* sprite = dynamic_cast<CCQ7Sprite*>(newMark)) {
                cUtil::insertNewIconAction(sprite, retryMark);
            } else {
                newMark->setVisible(retryMark);
            }
        } else {
            newMark->setVisible(false);
        }
    }
    // Must come before the loop below, which opens the chosen view; in the other order the new
    // view would be closed at once.
    RemoveAllWebView();
    for (const _TOTALGUIDEMAININFO& row : rows) {
        if (guiderows::mainGroupID(row) != main) continue;
        auto* view = dynamic_cast<PTWebView*>(content->getChildByTag(main));
        const std::string address = guiderows::pageFileOrAddress(row);
        // The address is opened only when it passes the check for the Web scheme.
        if (view && cUrlLink::CheckAddress(address, cUrlLink::eSchemes::Web, "cTotalGuidePopup"))
            view->ShowWebView(address.c_str());
    }
}

void cTotalGuidePopup::UpdateSubTab(int main, int sub) {
    // Stored even when the main tab has no sub tabs, so the number survives a visit to such a tab
    // and OnCommand can pass it on to the next one.
    m_subTab = sub;
    if (!isGuideSubTabInfo(main, sub)) return;
    gfx::Node* content = getControl("<layer>content");
    auto* page = content ? dynamic_cast<CCQ7UILayer*>(content->getChildByTag(main)) : nullptr;
    if (!page) return;
    std::vector<guidecontent::Tab> tabs;
    const std::vector<_GUIDESUBINFO> rows = SubRows();
    // Tab numbers count all rows, not just those of the group: with groups 1, 1, 2, 2 in the
    // table, main tab 2 gets tabs 3 and 4. OnPageCommand reads the button numbers in the same way.
    for (size_t i = 0; i < rows.size(); ++i)
        if (guiderows::mainGroupID(rows[i]) == main) tabs.push_back({static_cast<int>(i + 1), rows[i]});
    guidecontent::ShowSubTab(
        page, tabs, sub, [this](CCQ7UILayerEx* made) { made->setCommandTarget(this, &cTotalGuidePopup::OnPageCommand); },
        true);
}

// The address is ignored; this only places the view over the layer. Its tag is the row's group, by
// which UpdateMainTab and RemoveAllWebView find it again.
void cTotalGuidePopup::InitWebView(const char*, gfx::Node* layer, int tag) {
    if (!layer) return;
    PTWebView* view = PTWebView::node();
    if (!view) return;
    view->setBoundRect(layer, layer->getBoundingBox(), tag);
    view->setTag(tag);
    layer->addChild(view, kWebViewZOrder);
}

void cTotalGuidePopup::RemoveAllWebView() {
    if (gfx::Node* content = getControl("<layer>content")) {
        for (const _TOTALGUIDEMAININFO& row : MainRows()) {
            if (guiderows::contentType(row) != 1) continue;
            // The PTWebView node has to stay on the content layer, because UpdateMainTab looks it
            // up by tag right after this call to open the next address.
            if (auto* view = dynamic_cast<PTWebView*>(content->getChildByTag(guiderows::mainGroupID(row))))
                view->removeWebView();
        }
    }
    // Web view layers a page may hold; collected first as removing changes the child lists being walked.
    std::vector<gfx::RefPtr<CCQ7WebViewLayer>> views;
    collectWebViews(this, views);
    for (auto& view : views) {
        view->destroyWebView();
        view->removeFromParentAndCleanup(true);
    }
}

void cTotalGuidePopup::reopenCurrentMainTab() {
    RemoveAllWebView();
    // Selecting the tab that is already current still loads its address again, as UpdateMainTab
    // does not compare with the old tab.
    UpdateMainTab(getiTotalGuideMainTabID());
}

// The sub tab number is ignored: the answer is whether the group has any row at all.
bool cTotalGuidePopup::isGuideSubTabInfo(int main, int) {
    for (const _GUIDESUBINFO& row : SubRows())
        if (guiderows::mainGroupID(row) == main) return true;
    return false;
}

void cTotalGuidePopup::SaveTabInfo(int sub) { guidecontent::SaveTab(kTabKey, sub); }

int cTotalGuidePopup::GetTabInfo() { return guidecontent::LoadTab(kTabKey); }

void cTotalGuidePopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = TakeCommand(command);
    if (name.empty()) return;
    if (name == "<btn>close") {
        PlaySound(kButtonSound);
        closePopup();
        return;
    }
    const int count = static_cast<int>(MainRows().size());
    char tab[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(tab, sizeof tab, "<btn>tab_%d", i);
        if (name != tab) continue;
        PlaySound(kTabSound);
        // The button number is passed on as the group, so group ids have to match the 1-based row
        // positions: tab_2 shows the page tagged 2. The new main tab is not saved; only the sub
        // tab number is.
        UpdateMainTab(i);
        UpdateSubTab(i, m_subTab);
        return;
    }
    PlaySound(kButtonSound);
}

void cTotalGuidePopup::OnPageCommand(gfx::Node* node, void* command) {
    const std::string name = TakeCommand(command);
    if (name.empty()) return;
    PlaySound(kButtonSound);
    // "<btn>community1" to "<btn>community3" do nothing more.
    if (const int n = guidecontent::ToolTipNumber(name)) {
        ShowQuestionToolTip(node, m_mainTab, m_subTab, n);
        return;
    }
    // The limit is the size of the whole table, not the group's share, since sub tab numbers run
    // across all groups. With four rows, tab_4 becomes UpdateSubTab(m_mainTab, 4), and 4 is stored
    // for the next opening.
    const int count = static_cast<int>(SubRows().size());
    char tab[32];
    for (int j = 1; j <= count; ++j) {
        std::snprintf(tab, sizeof tab, "<btn>tab_%d", j);
        if (name != tab) continue;
        UpdateSubTab(m_mainTab, j);
        SaveTabInfo(j);
        return;
    }
}
