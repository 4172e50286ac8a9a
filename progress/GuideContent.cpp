// @file The content area shared by the guides.
#include "progress/GuideContent.h"

#include <cstdio>

#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "progress/GuideRows.h"
#include "progress/cGuideContentList.h"
#include "text/cStringTable.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/JSONCREATOR.h"

namespace guidecontent {

std::string SprFile(const std::string& name) {
    if (name.empty() || name == "-1" || !JSONCREATOR::isBareFileName(name)) return std::string();
    return "spr/" + name;
}

void SaveTab(const char* key, int sub) {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    settings->setIntegerForKey(key, sub);
    settings->flush();
}

int LoadTab(const char* key) { return gfx::UserDefault::getInstance()->getIntegerForKey(key, 1); }

namespace {

CCQ7UILayerEx* LoadPage(const std::string& file, const std::string& multiScene) {
    const std::string path = SprFile(file);
    if (path.empty() || multiScene.empty() || multiScene == "-1") return nullptr;
    return CCQ7UILayerEx::simpleUI(path.c_str(), multiScene.c_str());
}

}  // namespace

void ShowSubTab(CCQ7UILayer* controls, const std::vector<Tab>& tabs, int sub,
                const std::function<void(CCQ7UILayerEx*)>& bind) {
    if (!controls) return;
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
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(controls->getControl(name))) button->setEnabled(!chosen);
        std::snprintf(name, sizeof name, "<_text>tab_%d", tab.number);
        if (auto* caption = dynamic_cast<CCQ7FontEx*>(controls->getControl(name)))
            if (strings) strings->cloneFontProperty(chosen ? "mgi1610" : "mgi1609", caption);
    }

    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(controls->getControl("<scroll>content"));
    gfx::Node* layer = controls->getControl("<layer>content");
    gfx::Node* background = controls->getControl("<scene>content_bg2_1");
    auto* second = dynamic_cast<CCQ7ScrollLayer*>(controls->getControl("<_scroll>content"));
    if (!scroll || !layer || !background || !second) return;
    scroll->removeAllItems();
    second->removeAllItems();
    layer->removeAllChildren();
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

    if (contentType == 2) {
        FillContentList(controls, target, sub);
        return;
    }
    if (contentType == 3) {
        // The enhancement list has no row class yet: the scroll stays empty.
        return;
    }
    CCQ7UILayerEx* page = LoadPage(file, multiScene);
    if (!page) return;
    if (bind) bind(page);
    if (contentType == 0) {
        layer->addChild(page);
        return;
    }
    target->lockUpdateItem();
    target->addItem(page);
    target->unlockUpdateItem();
}

void FillContentList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, int sub) {
    if (!scroll) return;
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    if (gfx::Node* layer = controls ? controls->getControl("<layer>content") : nullptr) {
        layer->removeAllChildren();
        layer->setVisible(false);
    }
    scroll->setVisible(true);
    if (const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) {
        for (const _GUIDECONTENTINFO& row : tables->getGuideContentInfo()) {
            if (row.groupId != sub) continue;
            cGuideContentList* item = cGuideContentList::node();
            if (item && item->InitScene(row)) scroll->addItem(item);
        }
    }
    scroll->unlockUpdateItem();
    scroll->scrollToItemByIndex(0, 0, 0.075f);
}

}  // namespace guidecontent
