// @file One material cell of a collection exchange entry.
#include "items/cCardExchangeMaterialView.h"

#include <cstring>
#include <new>
#include <sstream>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/RowFields.h"
#include "data/cInventory.h"
#include "items/cCardExchangeItemView.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Fills one material cell of an exchange entry and answers taps on it. The cell keeps its own copy
// of the caller's stInfo, and setViewUi draws from that copy once: a card or accessory picture,
// then either the counts or a state without them. A tap on the picture reaches onPicturePressed,
// which turns it into a named command for onMaterialCommand. That method tries to open a detail
// popup, and falls back to the balloon built from m_info.description when none can be shown.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

}  // namespace

cCardExchangeMaterialView* cCardExchangeMaterialView::node(const stInfo& info) {
    return gfx::init_autorelease(new (std::nothrow) cCardExchangeMaterialView(),
                                 [&info](cCardExchangeMaterialView* view) { return view->init(info); });
}

bool cCardExchangeMaterialView::init(const stInfo& info) {
    if (!initWithMultiSceneOfFile(kFile, info.bIsSkillItem ? "AlbumList_back_Item" : "AlbumList_back")) return false;
    setCommandTarget(this, &cCardExchangeMaterialView::onMaterialCommand);
    m_info = info;
    // The description is a fixed 65-byte array copied as it is. Forcing its last byte to NUL lets
    // showDropPlaceBalloon read it as a C string even when the caller filled all 65 bytes.
    m_info.description[sizeof(m_info.description) - 1] = '\0';
    setViewUi();
    return true;
}

void cCardExchangeMaterialView::controlVisible(const char* track, bool visible) {
    // A track that the loaded layout lacks is skipped, so the same calls can serve both layouts.
    if (gfx::Node* node = getControl(track)) node->setVisible(visible);
}

void cCardExchangeMaterialView::onPicturePressed(gfx::Ref* sender) {
    // The cast only fits the void* parameter: onMaterialCommand reads the name and never writes to
    // it. A sender that is no node arrives there as null.
    onMaterialCommand(dynamic_cast<gfx::Node*>(sender), const_cast<char*>(m_info.bIsSkillItem ? "<btn>slot" : "<btn>bg"));
}

void cCardExchangeMaterialView::setViewUi() {
    // A second run would add another picture to the same host.
    if (m_laidOut) return;
    m_laidOut = true;
    cInventory* inventory = Inventory();
    if (!m_info.bIsSkillItem) {
        gfx::Node* host = getControl("<layer>card");
        const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(m_info.itemInfoUID) : nullptr;
        cCardInfoScene* card = host && row ? cCardInfoScene::node() : nullptr;
        if (card && card->InitCardInfo(row, nullptr, this, GFX_MENU_SELECTOR(cCardExchangeMaterialView::onPicturePressed))) {
            // onMaterialCommand later reads the character type back from the pressed button. This
            // must follow InitCardInfo, which stores the row's item id in the same user value.
            if (CCQ7MenuItemSpriteEx* button = card->getButton()) button->setUserValue(row->characterType);
            card->UpdateSize(host->getContentSize(), true);
            host->addChild(card);
        }
    } else if (gfx::Node* host = getControl("<layer>item")) {
        cLuckyItemInfoScene* item = cLuckyItemInfoScene::node();
        if (item && item->InitLuckyItemInfo(m_info.itemInfoUID, this,
                                            GFX_MENU_SELECTOR(cCardExchangeMaterialView::onPicturePressed), -1, false)) {
            item->UpdateSize(host->getContentSize(), true);
            host->addChild(item);
        }
    }
    // Any one nonzero value is enough to show counts. With 0 held, 0 needed and a moveType of 2,
    // the cell prints its counts and the need is met, since 0 >= 0.
    const bool counted = m_info.currentCount != 0 || m_info.needCount != 0 || m_info.moveType != 0;
    if (counted) {
        const bool met = m_info.currentCount >= m_info.needCount;
        std::string text = Text("mg4175");
        STRINGUTIL::replace(text, "##NEED##", m_info.needCount);
        if (met) {
            STRINGUTIL::replace(text, "##CURRENT##", m_info.currentCount);
        } else {
            // A shortfall is built in two steps. With 2 held of 5 needed, mgi1869 takes the 2 and
            // the finished piece then replaces ##CURRENT## in mg4175. With 0 held, mgi1870 is the
            // inner string instead.
            std::string current = Text(m_info.currentCount == 0 ? "mgi1870" : "mgi1869");
            STRINGUTIL::replace(current, "##CURRENT##", m_info.currentCount);
            STRINGUTIL::replace(text, "##CURRENT##", current);
        }
        if (CCQ7Font* number = getControlAsCCQ7Font("<text>number")) number->setText(text.c_str());
        if (CCQ7Font* level = getControlAsCCQ7Font("<text>lv")) {
            level->setVisible(m_info.needLevel > 0);
            if (m_info.needLevel > 0) level->setText(("Lv." + std::to_string(m_info.needLevel)).c_str());
        }
        controlVisible(m_info.bIsSkillItem ? "<scene>off_item" : "<scene>off", !met);
        // This depends on the held count alone and not on the need: 2 of 5 shows the off mark
        // without the notice, while 0 of 5 shows both.
        controlVisible("<scene>notice", m_info.currentCount == 0);
    } else {
        if (m_info.bIsSkillItem)
            controlVisible("<_scene>off_item", m_info.moveType != 0);
        else
            controlVisible("<_scene>off", false);
        for (const char* name : {"<scene>notice", "<text>number", "<text>lv"}) controlVisible(name, false);
    }
}

void cCardExchangeMaterialView::showDropPlaceBalloon() {
    const std::string keys = m_info.description;
    if (keys.empty()) return;
    std::string text;
    std::stringstream split(keys);
    // Each key becomes one line of the balloon, so "a,b" gives the text of a, a line break and the
    // text of b.
    for (std::string key; std::getline(split, key, ',');) text = text.empty() ? Text(key.c_str()) : text + "\n" + Text(key.c_str());
    gfx::Node* host = getControl("<layer>help_balloon");
    if (!host) return;
    // Removing the earlier balloon first keeps repeated taps from stacking several on the host.
    host->removeChildByTag(kBalloonTag, true);
    // The balloon is then raised by half its height: one 40 units high moves up by 20.
    if (cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(host, text.c_str(), kBalloonTag, kFile, "help_balloon", 3, 3, nullptr))
        balloon->setPositionY(balloon->getPositionY() + balloon->getContentSize().height / 2.0f);
}

void cCardExchangeMaterialView::onMaterialCommand(gfx::Node* sender, void* command) {
    // A null command becomes an empty name. It still plays the sound and reaches the script
    // manager, but matches no branch below.
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>bg") {
        const _ITEM_INFO* base = cCardExchangeItemView::baseCardRow(sender ? static_cast<int>(sender->getUserValue()) : 0);
        // The tests run left to right, so base is checked before its fields are read. If any test
        // fails, or the popup cannot be shown, the balloon appears instead.
        const bool shown = base && rowfields::Text<252, 64>(*base) != "-1" && base->partFlag == 0 &&
                           cCardExchangeItemView::showCardInfoPopup(base->itemInfoUID);
        if (!shown) showDropPlaceBalloon();
    } else if (name == "<btn>slot") {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const SKILL_STORE_INFO* store = global ? global->getSkillStoreInfo(m_info.itemInfoUID) : nullptr;
        // A store row with isPart above 0 goes straight to the balloon, before any detail popup is
        // created.
        if (store && store->isPart > 0) {
            showDropPlaceBalloon();
            return;
        }
        cMyItemAccDetailPopup* popup =
            create_func<cMyItemAccDetailPopup>::create(0LL, m_info.itemInfoUID, false, false);
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // Without a current scene no popup layer is asked for; layer stays null and the balloon is
        // the answer.
        cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
        if (popup && layer)
            layer->addChild(popup);
        else
            showDropPlaceBalloon();
    }
}
