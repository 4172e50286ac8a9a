// @file The content area shared by the guides.
#include "progress/GuideContent.h"

#include <cstdio>

#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "progress/GuideRows.h"
#include "progress/cGuideContentList.h"
#include "progress/cGuideEnhanceList.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/JSONCREATOR.h"

namespace guidecontent {

// Fills the content area of a guide for the chosen sub tab and handles its tooltips and commands.
// `ShowSubTab` reads the tab's row, restyles the tab buttons, empties the old content and then
// shows a single page, a content list or an enhance list. Both lists go through `FillList`, which
// sets visibility and scroll position itself. File names from the tables pass through this
// function, where an empty name, "-1" or anything but a bare file name gives an empty path, which
// callers take as nothing to show.
std::string SprFile(const std::string& name) {
    if (name.empty() || name == "-1" || !JSONCREATOR::isBareFileName(name)) return std::string();
    return "spr/" + name;
}

// Flushed at once, so the choice does not wait for a later save.
void SaveTab(const char* key, int sub) {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    settings->setIntegerForKey(key, sub);
    settings->flush();
}

// Answers 1, the first tab, when nothing is stored under the key.
int LoadTab(const char* key) { return gfx::UserDefault::getInstance()->getIntegerForKey(key, 1); }

namespace {

// "-1" in either column means no page, just as an empty text does; the answer is then null.
CCQ7UILayerEx* LoadPage(const std::string& file, const std::string& multiScene) {
    const std::string path = SprFile(file);
    if (path.empty() || multiScene.empty() || multiScene == "-1") return nullptr;
    return CCQ7UILayerEx::simpleUI(path.c_str(), multiScene.c_str());
}

}  // namespace

void ShowSubTab(CCQ7UILayer* controls, const std::vector<Tab>& tabs, int sub,
                const std::function<void(CCQ7UILayerEx*)>& bind, bool lobby) {
    if (!controls) return;
    // These defaults stay when no tab has the number `sub`: the old content is then cleared, and
    // the file "-1" yields no page.
    int contentType = 1;
    int scrollType = 0;
    std::string file = "-1";
    std::string multiScene = "-1";
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    char name[32];
    for (const Tab& tab : tabs) {
        const bool chosen = tab.number == sub;
        if (chosen) {
            contentType = guiderows::contentType(tab.row);
            scrollType = guiderows::scrollType(tab.row);
            file = guiderows::contentFile(tab.row);
            multiScene = guiderows::contentMultiScene(tab.row);
        }
        std::snprintf(name, sizeof name, "<btn>tab_%d", tab.number);
        // The chosen tab's button is disabled and the others enabled, so the open tab cannot be
        // pressed again.
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(controls->getControl(name))) button->setEnabled(!chosen);
        std::snprintf(name, sizeof name, "<_text>tab_%d", tab.number);
        if (auto* caption = dynamic_cast<CCQ7FontEx*>(controls->getControl(name)))
            if (strings) strings->cloneFontProperty(chosen ? "mgi1610" : "mgi1609", caption);
    }

    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(controls->getControl("<scroll>content"));
    gfx::Node* layer = controls->getControl("<layer>content");
    gfx::Node* background = controls->getControl("<scene>content_bg2_1");
    auto* second = dynamic_cast<CCQ7ScrollLayer*>(controls->getControl("<_scroll>content"));
    // All four controls are needed from here on; if one is missing, the tab buttons are already
    // updated but the content stays as it was.
    if (!scroll || !layer || !background || !second) return;
    // All three holders are emptied, because the previous tab may have used a different one from
    // the new tab.
    scroll->removeAllItems();
    second->removeAllItems();
    layer->removeAllChildren();
    // Scroll type 0 shows the plain layer, 1 shows the background and fills the second scroll, and
    // any other value uses the main scroll.
    CCQ7ScrollLayer* target = scroll;
    if (scrollType == 0) {
        background->setVisible(false);
        layer->setVisible(true);
        scroll->setVisible(false);
    } else if (scrollType == 1) {
        background->setVisible(true);
        layer->setVisible(false);
        scroll->setVisible(false);
        target = second;
    } else {
        background->setVisible(false);
        layer->setVisible(false);
        scroll->setVisible(true);
    }

    // The list fillers adjust visibility once more: with scroll type 0 the layer was just shown,
    // and `FillList` hides it and shows the target scroll instead.
    if (contentType == 2) {
        FillContentList(controls, target, sub, lobby);
        return;
    }
    if (contentType == 3) {
        FillEnhanceList(controls, target, lobby);
        return;
    }
    CCQ7UILayerEx* page = LoadPage(file, multiScene);
    if (!page) return;
    // Runs before the page is attached, so its content is already set when the layer or scroll
    // takes it in.
    if (bind) bind(page);
    if (contentType == 0) {
        layer->addChild(page);
        return;
    }
    target->lockUpdateItem();
    target->addItem(page);
    target->unlockUpdateItem();
}

namespace {

/// Empties the scroll and the content layer, runs `fill` with item updates locked, then shows the first item.
void FillList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, const std::function<void()>& fill) {
    // The lock spans emptying and filling, so the items are updated together at the unlock;
    // scrolling to the first item has to come after that.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    if (gfx::Node* layer = controls ? controls->getControl("<layer>content") : nullptr) {
        layer->removeAllChildren();
        layer->setVisible(false);
    }
    scroll->setVisible(true);
    fill();
    scroll->unlockUpdateItem();
    scroll->scrollToItemByIndex(0, 0, 0.075f);
}

}  // namespace

void FillContentList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, int sub, bool lobby) {
    if (!scroll) return;
    FillList(controls, scroll, [&] {
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // Leaves only the lambda, so `FillList` still unlocks the scroll and the list is simply
        // empty.
        if (!tables) return;
        for (const _GUIDECONTENTINFO& row : tables->getGuideContentInfo()) {
            // Keeps the rows of this sub tab: with `sub` 2, only rows whose group id is 2 become
            // items.
            if (row.groupId != sub) continue;
            cGuideContentList* item = lobby ? cTotalGuideContentList::node() : cGuideContentList::node();
            // A row that cannot be built is left out and the loop goes on with the next one.
            if (item && item->InitScene(row)) scroll->addItem(item);
        }
    });
}

void FillEnhanceList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, bool lobby) {
    if (!scroll) return;
    FillList(controls, scroll, [&] {
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        if (!tables) return;
        // Unlike the content list there is no group filter; each row of the table is tried.
        for (const _GUIDEENHANCEINFO& row : tables->getGuideEnhanceInfo()) {
            cGuideEnhanceList* item = lobby ? cTotalGuideEnhanceList::node() : cGuideEnhanceList::node();
            if (item && item->InitScene(row)) scroll->addItem(item);
        }
    });
}

// The whole command is compared with each built name, so "<btn>tooltip12" gives 12 and not 1.
// "<btn>tooltip31", "<btn>tooltip07" and a bare "<btn>tooltip" all give 0.
int ToolTipNumber(const std::string& command) {
    static const std::string prefix = "<btn>tooltip";
    if (command.compare(0, prefix.size(), prefix) != 0) return 0;
    char name[32];
    for (int n = 1; n <= 30; ++n) {
        std::snprintf(name, sizeof name, "<btn>tooltip%d", n);
        if (command == name) return n;
    }
    return 0;
}

// The anchor "<layer>tooltipN" is looked up in the first item of "<scroll>content", so a tooltip
// appears only when the page sits in that scroll. A missing scroll, item, anchor or table ends the
// call quietly.
void ShowQuestionToolTip(CCQ7UILayer* controls, int main, int sub, int n) {
    auto* scroll = controls ? dynamic_cast<CCQ7ScrollLayer*>(controls->getControl("<scroll>content")) : nullptr;
    auto* item = scroll && scroll->getItemCount() > 0 ? dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0)) : nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "<layer>tooltip%d", n);
    gfx::Node* anchor = item ? item->getControl(name) : nullptr;
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!anchor || !tables) return;
    const std::vector<_GUIDEQUESTIONINFO> rows = tables->getGuideQuestionInfo();
    if (n > static_cast<int>(rows.size())) return;
    std::string key, file, multiScene;
    // The loop does not stop at a match, so of several rows with the same question, main and sub
    // numbers the last one counts.
    for (const _GUIDEQUESTIONINFO& row : rows) {
        if (guiderows::questionIndex(row) != n || guiderows::mainGroupID(row) != main ||
            guiderows::subGroupID(row) != sub)
            continue;
        key = guiderows::toolTipString(row);
        file = SprFile(guiderows::toolTipFile(row));
        multiScene = guiderows::toolTipMultiScene(row);
    }
    if (key.empty() || file.empty() || multiScene.empty()) return;
    CCQ7ResizablePopupEx* tip = CCQ7ResizablePopupEx::simplePopup(file.c_str(), multiScene.c_str(), false, 3);
    if (!tip) return;
    tip->setTag(kQuestionToolTipTag);
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    // The text returned by the table lives until the end of this full expression, so its pointer
    // stays valid during the call; without a table the key is shown.
    tip->resizeWithText(strings ? strings->getText(key.c_str()).c_str() : key.c_str(), nullptr);
    tip->enableAutoCloseByTouch(true, true);
    tip->adjustUINodeToPivot(true);
    // As a child of the anchor the tooltip moves with the scrolled page and is removed along with
    // it.
    anchor->addChild(tip, 1000);
}

// An empty answer means the command was dropped and the caller should do nothing. The delay is
// checked first, so a press within 0.3 seconds of the last accepted one neither plays the sound
// nor reaches the script manager.
std::string TakeCommand(void* command) {
    constexpr float kCommandDelay = 0.3f;
    constexpr int kCommandDelayTag = 10009;
    constexpr int kButtonSound = 7;
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return std::string();
    const std::string name = static_cast<const char*>(command);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    return name;
}

}  // namespace guidecontent
