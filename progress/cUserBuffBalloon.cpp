// @file The balloon of a user's collection buffs.
#include "progress/cUserBuffBalloon.h"

#include <algorithm>

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "host/engine/Touch.h"
#include "progress/CollectionSupport.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"

using namespace collectionui;

// Fills a resizable balloon with a user's summed collection buffs and takes the scene's mask away
// when it goes. init runs the base init and then setInfo, which gets the merged values from
// mergeBuffs and inserts the title, the buff pages and the names in that order. The list of names
// doubles as the count of active buffs. A touch may close the balloon, and both closePopup and
// onExit remove the mask, as it hangs on the scene and not on the balloon.
bool cUserBuffBalloon::init(const _FRIEND_INFO* info, const char* file, const char* scene, int resizeDirection,
                            int tailSide, int side) {
    if (!info) return false;
    if (!CCQ7ResizableBalloonByItem::init(file, scene, resizeDirection, tailSide, side)) return false;
    // Kept before setInfo runs, which builds its items from this file; a null file becomes an
    // empty name.
    m_strFile = file ? file : "";
    setTag(kTag);
    setInfo(info);
    return true;
}

std::vector<sIconBuffInfo> cUserBuffBalloon::mergeBuffs(const _FRIEND_INFO* info, std::vector<std::string>* names) {
    std::vector<sIconBuffInfo> table(kSlots);
    if (!info) return table;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    for (const stCOLLECTION_BUFF& buff : info->stEquipcharacterCollection) {
        if (buff.nCollectionID <= 0) continue;
        const _stCharacterCollectionBase* row = tables ? tables->GetCharacterColloectionData(buff.nCollectionID) : nullptr;
        // A name is pushed even when the row is not found, because setInfo counts the buffs by the
        // number of names.
        if (names) names->push_back(row ? Text(Field(row->TitileString, sizeof(row->TitileString)).c_str()) : "");
        std::vector<sIconBuffInfo> entries;
        cUtil::getCollectionBuffTotalInfo(buff.nCollectionID, buff.nCollectionLevel, entries);
        for (const sIconBuffInfo& entry : entries) {
            // Statuses 13 and 14 have slots of their own, whatever the kind; other entries are
            // summed by kind. Two entries of kind 3 and status 0 with values 5 and 7 share slot 3
            // and give 12.
            const int slot = entry.nStatus == 13 || entry.nStatus == 14 ? entry.nStatus : entry.nKind;
            if (slot < 0 || slot >= kSlots) continue;
            table[slot].nKind = entry.nKind;
            table[slot].nStatus = entry.nStatus;
            table[slot].nValue += entry.nValue;
        }
    }
    // Sorting ends the link between index and kind, so readers must go by the nKind and nStatus of
    // each entry.
    std::stable_sort(table.begin(), table.end(), [](const sIconBuffInfo& a, const sIconBuffInfo& b) {
        return cUtil::getBuffModifier(a) < cUtil::getBuffModifier(b);
    });
    return table;
}

void cUserBuffBalloon::setInfo(const _FRIEND_INFO* info) {
    if (!info) return;
    const char* file = m_strFile.c_str();
    if (CCQ7UILayerEx* title = CCQ7UILayerEx::simpleUI(file, "balloon_title")) insertChild(title, nullptr);
    std::vector<std::string> names;
    const std::vector<sIconBuffInfo> table = mergeBuffs(info, &names);
    m_buffCount = static_cast<int>(names.size());
    if (m_buffCount == 0) {
        if (CCQ7UILayerEx* message = CCQ7UILayerEx::simpleUI(file, "balloon_message")) insertChild(message, nullptr);
        return;
    }
    CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(file, "balloon_buff_info");
    if (page) insertChild(page, nullptr);
    int position = 0;
    for (const sIconBuffInfo& entry : table) {
        // Ends at the first entry without a positive value, so this relies on the sort in
        // mergeBuffs putting filled slots ahead of empty ones.
        if (!page || entry.nValue <= 0) break;
        // With six filled entries, the fifth raises position to 5, past kPerPage, so a new page is
        // inserted and the entry takes place 1 there; the sixth takes place 2.
        if (++position > kPerPage) {
            page = CCQ7UILayerEx::simpleUI(file, "balloon_buff_info");
            if (!page) break;
            insertChild(page, nullptr);
            position = 1;
        }
        CCQ7UILayerEx* item = CCQ7UILayerEx::simpleUI(file, "buff_info");
        gfx::Node* place = page->getControl("<layer>buff" + std::to_string(position));
        if (!item || !place) continue;
        const char* text = entry.nStatus == 13 ? "<text>buff1" : (entry.nStatus == 14 ? "<text>buff2" : "<text>buff3");
        if (CCQ7Font* font = item->getControlAsCCQ7Font(text)) font->setText(std::to_string(entry.nValue).c_str());
        if (gfx::Node* icon = item->getControl("<layer>icon_buff"))
            cUtil::AddSpecialAbilityIcon(icon, std::max(entry.nKind, entry.nStatus));
        place->addChild(item);
        if (gfx::Node* placeholder = page->getControl("<scene>buff" + std::to_string(position) + "_d"))
            placeholder->setVisible(false);
    }
    for (const std::string& name : names) {
        CCQ7UILayerEx* item = CCQ7UILayerEx::simpleUI(file, "balloon_collection_name");
        if (!item) continue;
        if (CCQ7Font* font = item->getControlAsCCQ7Font("<text>title")) font->setText(name.c_str());
        insertChild(item, nullptr);
    }
}

bool cUserBuffBalloon::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (!touch || m_bClosingPopup || !m_uiNode || !isVisibleUpTheTree()) return false;
    const bool inside = isInsideUIRect(touch->getLocation());
    // An inside tap is claimed even when closing by it is prevented, so the base class does not
    // see it in either case.
    if (m_bCloseOnInsideTap && inside) {
        if (!isPreventTouchInside()) closePopup();
        return true;
    }
    if (m_bCloseOnOutsideTap && !inside) {
        if (!m_bPreventTouchOutside) closePopup();
        return true;
    }
    return CCQ7Popup::onTouchBegan(touch, event);
}

void cUserBuffBalloon::onTouchMoved(gfx::Touch* touch, gfx::Event* event) { CCQ7Popup::onTouchMoved(touch, event); }

void cUserBuffBalloon::onTouchEnded(gfx::Touch* touch, gfx::Event* event) { CCQ7Popup::onTouchEnded(touch, event); }

void cUserBuffBalloon::removeMask() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr) scene->removeChildByTag(kMaskTag);
}

void cUserBuffBalloon::closePopup(gfx::FiniteTimeAction* action) {
    removeMask();
    CCQ7ResizableBalloonByItem::closePopup(action);
}

void cUserBuffBalloon::onExit() {
    // Covers a balloon that leaves the scene without closePopup, which would otherwise leave the
    // mask behind.
    removeMask();
    CCQ7ResizableBalloonByItem::onExit();
}
