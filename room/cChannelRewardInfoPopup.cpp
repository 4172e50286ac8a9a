// @file The channel reward information popup and its chest rows.
#include "room/cChannelRewardInfoPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "room/cChannelRewardChestDetailPopup.h"
#include "rules/TarnelItemRecords_events.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "story/StoryPopupSupport.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kPages = 6;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cTarnelItemManager* items() {
    // The item manager hangs off the inventory, so it is null as long as there is no inventory.
    // cubeTime and updateChannelRewardInfo both check for that.
    cInventory* inventory = global()->getInventory();
    return inventory ? inventory->GetTarnelItemManager() : nullptr;
}
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }
// Record texts are fixed-size char arrays, and strnlen stops at the array's end if no terminator
// is found. A full 8-byte array gives 8 characters without reading a ninth.
std::string field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }
const _CUBE_TIME_INFO* cubeTime(int cubeId) {
    cTarnelItemManager* manager = items();
    return manager ? manager->GetCubeTimeInfoByCubeID(cubeId) : nullptr;
}
void setFontText(CCQ7UILayer* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(control)) font->setText(value.c_str());
}

}  // namespace

// --- chest row ---

cChannelRewardItem* cChannelRewardItem::create(const _GuideChestInfo& chest) {
    return gfx::init_autorelease(new (std::nothrow) cChannelRewardItem(),
                                 [&](cChannelRewardItem* row) { return row->init(chest); });
}

bool cChannelRewardItem::init(const _GuideChestInfo& chest) {
    // The record is copied before the scene is built because buildChannelRewardItem reads m_chest.
    // The copy also lets the row outlive the local vector that updateChannelRewardInfo iterates
    // over.
    m_chest = chest;
    if (!initWithMultiSceneOfFile(cChannelRewardInfoPopup::kFile, "Chest_List")) return false;
    setCommandTarget(this, &cChannelRewardItem::OnCommand);
    buildChannelRewardItem();
    return true;
}

// The entry number is the index into m_chest.items, not the number of the row on screen. Each
// entry takes its amount from a different id of the record: getCardList, getItemList or cubeID.
int cChannelRewardItem::GetItemCount(int entry) const {
    switch (entry) {
        case 0: return cUtil::GetCubeItemCount({m_chest.getCardList});
        case 1: return cUtil::GetCubeSkillCount({m_chest.getItemList});
        case 2: {
            const _CUBE_TIME_INFO* time = cubeTime(m_chest.cubeID);
            return time ? time->nCurrencyValueMAX : 0;
        }
        default: return 0;
    }
}

void cChannelRewardItem::buildChannelRewardItem() {
    if (auto* mark = getControlAsCCQ7Sprite("<scene>mark_event")) {
        if (m_chest.event != 0) {
            mark->setVisible(true);
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
        } else {
            mark->stopAnimation();
            mark->setVisible(false);
        }
    }
    // chestTitle holds a string table key, not the finished text, so it is cut out of its array
    // first and then looked up.
    setFontText(this, "<text>name", text(field(m_chest.chestTitle, sizeof(m_chest.chestTitle)).c_str()));
    if (gfx::Node* box = getControl("<layer>box")) {
        const std::string file = DataFileName(m_chest.chestSpr);
        const std::string scene = field(m_chest.chestMultiScene, sizeof(m_chest.chestMultiScene));
        if (CCQ7AnimationUILayerEx* chest = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str())) {
            chest->adjustUINodeToPivot(true);
            chest->aniSetPlayLoop(true);
            const gfx::Size size = box->getContentSize();
            const gfx::Rect own = chest->getUIRect();
            // Width and height are scaled separately, so the chest fills the box even if that
            // stretches it: a 100x100 chest in a 200x100 box gets 2 and 1. The check avoids
            // dividing by an empty size.
            if (own.size.width > 0 && own.size.height > 0)
                chest->setScale(size.width / own.size.width, size.height / own.size.height);
            chest->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
            box->addChild(chest);
        }
    }
    if (const _CUBE_TIME_INFO* time = cubeTime(m_chest.cubeID)) {
        Q7String left;
        cUtil::GetTimeStr_DISPLAYTIME_LEFT2(time->openTime, &left);
        setFontText(this, "<text>time", text("mg2040") + left.c_str());
    }
    char name[32];
    // All three title and number pairs are blanked first. The loop below fills just the entries in
    // use, and the remaining rows would otherwise keep the text authored in the scene.
    for (int n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof(name), "<text>title%d", n);
        setFontText(this, name, "");
        std::snprintf(name, sizeof(name), "<text>num%d", n);
        setFontText(this, name, "");
    }
    // n counts the rows filled on screen while i walks the record's entries, so skipped entries
    // leave no gap. If entry 1 is unused, entries 0 and 2 land in rows 1 and 2.
    int n = 0;
    for (int i = 0; i < GuideChestItem_Max; ++i) {
        const GuideChestSub& item = m_chest.items[i];
        const std::string spr = field(item.itemSpr, sizeof(item.itemSpr));
        // A sprite name of "0" marks an entry the chest does not have. The skip comes before n is
        // raised, so the next entry takes the free row.
        if (spr == "0") continue;
        ++n;
        std::snprintf(name, sizeof(name), "<text>title%d", n);
        setFontText(this, name, text(field(item.itemTitle, sizeof(item.itemTitle)).c_str()));
        std::snprintf(name, sizeof(name), "<layer>image%d", n);
        if (gfx::Node* image = getControl(name)) {
            const std::string scene = field(item.itemMultiScene, sizeof(item.itemMultiScene));
            if (CCQ7AnimationUILayerEx* picture = CCQ7AnimationUILayerEx::simpleUI(DataFileName(spr).c_str(), scene.c_str())) {
                const gfx::Size size = image->getContentSize();
                const gfx::Rect own = picture->getUIRect();
                // The smaller ratio is used for both axes, so the picture keeps its proportions
                // and fits inside. A 200x200 picture in a 100x60 area has ratios 0.5 and 0.3, and
                // at 0.3 it becomes 60x60.
                if (own.size.width > 0 && own.size.height > 0)
                    picture->setScale(std::min(size.width / own.size.width, size.height / own.size.height));
                picture->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
                picture->aniSetPlayLoop(true);
                image->addChild(picture);
            }
        }
        // The template and the number format both depend on i, not n, so gold keeps its money
        // format in whichever row it lands. The amount then replaces the ##REWARD## placeholder.
        Q7String count(text(i == GuideChestItem_Gold ? "mg14002" : "mg14001").c_str());
        const int value = GetItemCount(i);
        count.Replace("##REWARD##",
                      (i == GuideChestItem_Gold ? cUtil::NumToMoney(value, 0, ",") : std::to_string(value)).c_str());
        std::snprintf(name, sizeof(name), "<text>num%d", n);
        setFontText(this, name, count.c_str());
    }
}

void cChannelRewardItem::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    // The detail popup is opened on the character tab and gets both list ids, from which it
    // decides whether tabs are shown.
    if (name == "<btn>rewardInfo")
        cChannelRewardChestDetailPopup::show(m_chest.getCardList, m_chest.getItemList,
                                             cChannelRewardChestDetailPopup::Tab_Character);
}

// --- popup ---

cChannelRewardInfoPopup* cChannelRewardInfoPopup::create(int page) {
    return gfx::init_autorelease(new (std::nothrow) cChannelRewardInfoPopup(),
                                 [&](cChannelRewardInfoPopup* popup) { return popup->init(page); });
}

cChannelRewardInfoPopup* cChannelRewardInfoPopup::show(int page) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The popup layer is looked up first, so nothing is built when there is nowhere to show it.
    // The popup is added without a tag, and popups already in the layer are left alone.
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cChannelRewardInfoPopup* popup = create(page);
    if (popup) layer->addChild(popup);
    return popup;
}

bool cChannelRewardInfoPopup::init(int page) {
    if (!initWithMultiSceneOfFile(kFile, "Chest_guide", true, 1)) return false;
    // The page limits have to be set before the build calls below: the dot row is built up to
    // m_lastPage, and the update uses it to choose the lit dot.
    m_firstPage = 1;
    m_lastPage = kPages;
    // Out-of-range pages go to the nearest end: -3 becomes 1, 5 stays 5, and 6 or 9 becomes 6.
    m_page = page < 1 ? 1 : (page > 5 ? kPages : page);
    setCommandTarget(this, &cChannelRewardInfoPopup::OnCommand);
    buildChannelRewardInfo();
    updateChannelRewardInfo(m_page);
    return true;
}

void cChannelRewardInfoPopup::buildChannelRewardInfo() {
    gfx::Node* host = getControl("<layer>dot");
    if (!host) return;
    // Clearing the host lets this method run again without stacking a second row of dots. The row
    // is added under tag 1 and each dot under its index, and updateChannelRewardInfo finds them by
    // these tags.
    host->removeAllChildren();
    gfx::Node* row = gfx::Node::create();
    if (!row) return;
    float width = 0;
    for (int i = 0; i < m_lastPage; ++i) {
        CCQ7UILayerEx* dot = CCQ7UILayerEx::simpleUI(kFile, "dot");
        if (!dot) continue;
        if (width == 0) width = dot->getUIRect().size.width;
        // Dots are spaced 1.5 widths apart, starting half a width in. With a width of 20 the
        // centres are at 10, 40, 70 and so on up to 160.
        dot->setPosition(gfx::Vec2(width / 2 + i * 1.5f * width, 0));
        row->addChild(dot, 0, i);
    }
    // The 5 is the number of gaps between six dots, so it has to change together with kPages. For
    // a width of 20 the row is 20 + 150 = 170 wide, and a 300 wide host places it at x 65.
    row->setContentSize(gfx::Size(width + 5 * 1.5f * width, 0));
    row->setPosition(gfx::Vec2((host->getContentSize().width - row->getContentSize().width) / 2, 0));
    host->addChild(row, 0, 1);
}

// Rebuilds everything that depends on the page. The page is not clamped here: init and OnCommand
// pass values within 1 to 6, and any other caller has to do the same.
void cChannelRewardInfoPopup::updateChannelRewardInfo(int page) {
    m_page = page;
    std::vector<_GuideChestInfo> chests;
    if (const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) tables->getGuideChestInfo(page, chests);
    // The old emblem, rows and m_shown are cleared before the check for an empty result, so a page
    // without chests does not keep showing the previous page's list.
    if (gfx::Node* rank = getControl("<layer>rankicon")) rank->removeAllChildren();
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (list) list->removeAllItems();
    m_shown.clear();
    if (chests.empty()) return;
    // Chests with a higher event value come first, and the stable sort keeps table order among
    // equals. Event values 0, 1, 0 give the second chest, then the first, then the third.
    std::stable_sort(chests.begin(), chests.end(),
                     [](const _GuideChestInfo& a, const _GuideChestInfo& b) { return a.event > b.event; });
    m_shown = chests;
    CCQ7Font* title = getControlAsCCQ7Font("<text>title");
    // The page title is read from the first chest after sorting, which exists because an empty
    // list has already returned. It is set before the widths are measured below, since the layout
    // depends on the title's size.
    if (title) title->setText(text(field(chests[0].mainTitleString, sizeof(chests[0].mainTitleString)).c_str()).c_str());
    gfx::Node* rank = getControl("<layer>rankicon");
    cTarnelItemManager* manager = items();
    // Pages count from 1 and the grade passed here from 0, so page 1 asks for grade 0 and page 6
    // for grade 5.
    const _ALLRANK_REWARD_INFO* tier = manager ? manager->GetAllRankRewardInfoProToGrade(page - 1) : nullptr;
    if (rank && tier) {
        const std::string emblem = field(tier->szEmblem, sizeof(tier->szEmblem));
        if (CCQ7Sprite* icon = cUtil::addEmblem(rank, emblem.c_str(), false, true)) {
            // Emblem and title side by side, centred on half the screen width.
            const float iconWidth = icon->getBoundingBox().size.width;
            const float titleWidth = title ? title->getBoundingBox().size.width : 0;
            const float centre = 1280.0f / 2;
            // start is the left edge of emblem and title taken together. With an emblem of 80 and
            // a title of 200 it is 640 - 140 = 500, so the emblem is centred at 540, the title at
            // 680, and the pair spans 500 to 780.
            const float start = centre - (iconWidth + titleWidth) / 2;
            if (rank->getParent()) {
                // The target x is in screen space while setPositionX works in the parent's space,
                // hence the conversion. Only x is used from the result, so the y of 0 does not
                // matter.
                const gfx::Vec2 at = rank->getParent()->convertToNodeSpace(gfx::Vec2(start + iconWidth / 2, 0));
                rank->setPositionX(at.x);
            }
            if (title && title->getParent()) {
                const gfx::Vec2 at =
                    title->getParent()->convertToNodeSpace(gfx::Vec2(start + iconWidth + titleWidth / 2, 0));
                title->setPositionX(at.x);
            }
        }
    }
    // Rows are added in sorted order. A row that cannot be created is left out of the scroll list,
    // though its chest is still in m_shown.
    if (list)
        for (const _GuideChestInfo& chest : chests)
            if (cChannelRewardItem* row = cChannelRewardItem::create(chest)) list->addItem(row);
    if (gfx::Node* host = getControl("<layer>dot")) {
        if (gfx::Node* row = host->getChildByTag(1)) {
            for (int i = 0; i < m_lastPage; ++i) {
                auto* dot = dynamic_cast<CCQ7UILayer*>(row->getChildByTag(i));
                // The dots run opposite to the pages: page 1 lights dot 5 on the far right and
                // page 6 lights dot 0 on the far left. Every dot is set on each update, which also
                // turns off the previous one.
                if (gfx::Node* bot = dot ? dot->getControl("<scene>bot") : nullptr) bot->setVisible(i == m_lastPage - page);
            }
        }
    }
}

void cChannelRewardInfoPopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>arrow1") {
        // arrow1 goes one page up and wraps from 6 to 1, while arrow2 below goes down and wraps
        // from 1 to 6. Because the dots are reversed, a step up moves the lit dot to the left.
        updateChannelRewardInfo(m_page >= m_lastPage ? m_firstPage : m_page + 1);
    } else if (name == "<btn>arrow2") {
        updateChannelRewardInfo(m_page <= m_firstPage ? m_lastPage : m_page - 1);
    }
}
