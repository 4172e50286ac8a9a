// @file The character information popup.
#include "items/cCharacterInfoPopup.h"

#include <new>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardUpgradeRows.h"
#include "items/cCharacterComparePopup.h"
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cCharacterUpgradeInfoPopup.h"
#include "script/CScriptMgr.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

cTarnelItemManager* Items() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

void SetFont(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

/// The icon scene of a ratio current / maximum: "<base>_2" from 1.0, "<base>_1" from 0.5, else none.
const char* RatioStep(int64_t current, int64_t maximum) {
    if (maximum <= 0) return nullptr;
    if (current >= maximum) return "_2";
    if (2 * current >= maximum) return "_1";
    return nullptr;
}

/// Replaces the popup of the same tag on the current scene's popup layer.
void AddToPopupLayer(gfx::Node* popup, int tag) {
    cUiPopupLayer* layer = popup ? cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    layer->removeChildByTag(tag, true);
    layer->addChild(popup, 0, tag);
}

}  // namespace

cCharacterInfoPopup* cCharacterInfoPopup::create(int itemInfoUID, bool showMax, bool catalogue, bool fromInventory,
                                                 bool quest) {
    return gfx::init_autorelease(new (std::nothrow) cCharacterInfoPopup(), [&](cCharacterInfoPopup* popup) {
        if (!popup->InitcCharacterInfo(itemInfoUID, showMax, catalogue, fromInventory, quest)) return false;
        popup->setTag(kTag);
        return true;
    });
}

bool cCharacterInfoPopup::InitcCharacterInfo(int itemInfoUID, bool showMax, bool catalogue, bool fromInventory,
                                             bool quest) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Popup_card_info_N", true, 1)) return false;
    m_itemInfoUID = itemInfoUID;
    m_showMax = showMax;
    m_catalogue = catalogue;
    m_quest = quest;
    m_upgradeAllowed = fromInventory;
    setCommandTarget(this, &cCharacterInfoPopup::OnCommand);
    SetCharacterInfo();
    return true;
}

void cCharacterInfoPopup::SetCharacterInfo() {
    cTarnelItemManager* items = Items();
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = items ? items->GetItemInfo(m_itemInfoUID) : nullptr;
    if (!row) return;
    m_characterType = row->characterType;
    const int maxLevel = items->Get_Card_Max_Upgrade_Level(m_characterType);
    cCardTarnelItem* owned = inventory ? inventory->GetCardItemForItemUID(m_itemInfoUID) : nullptr;
    int32_t values[13] = {};
    if (owned) {
        m_level = m_showMax ? maxLevel : owned->getCardLevel();
        m_copies = owned->GetHaveItem()->nCount;
        cUtil::GetCardAbillityForOwnedUID(values, owned->GetHaveItem()->OwnedItemUID, m_showMax);
    } else {
        m_level = m_showMax ? maxLevel : 1;
        m_copies = 0;
        cUtil::GetCardAbillityForOtherUser(values, m_itemInfoUID, m_level);
    }
    if (maxLevel > 0 && m_level > maxLevel) m_level = maxLevel;
    _LEVELUP_COST_TABLE cost{};
    m_needed = items->Get_Card_Level_cost_Table(m_characterType, m_level + 1, cost) ? cost.nupgradeCount : 0;

    const int luck = cUtil::GetCalcLuckyAbillity(values);
    const int discount = cUtil::GetCalcDiscountAbillity(values);
    const int maxLuck = cUtil::getMaxLuckyPointForItemUID(m_itemInfoUID);
    const int maxDiscount = cUtil::getMaxDiscountPointForItemUID(m_itemInfoUID);
    SetFont(this, "<text>title", Text(row->nameKey));
    std::string level = Text("mgi2171");
    STRINGUTIL::replace(level, "##CARDLEVEL##", m_level);
    SetFont(this, "<text>Level", level);
    std::string luckText = Text(maxLuck > 0 ? "mgi2165" : "mg5687");
    STRINGUTIL::replace(luckText, "##CURRENTLUCK##", luck);
    STRINGUTIL::replace(luckText, "##MAXLUCK##", maxLuck);
    SetFont(this, "<_text>gauge_num2", luckText);
    std::string discountText = Text(maxDiscount > 0 ? "mgi2166" : "mg5687");
    STRINGUTIL::replace(discountText, "##CURRENDISCOUNT##", discount);
    STRINGUTIL::replace(discountText, "##MAXDISCOUNT##", maxDiscount);
    SetFont(this, "<_text>gauge_num1", discountText);
    for (const auto& icon : {std::make_pair("<scene>luck", "icon_luck"), std::make_pair("<scene>discount", "icon_discount")}) {
        const bool isLuck = icon.second == std::string("icon_luck");
        const char* step = isLuck ? RatioStep(luck, maxLuck) : RatioStep(discount, maxDiscount);
        CCQ7Sprite* sprite = getControlAsCCQ7Sprite(icon.first);
        if (!sprite || !step) continue;
        sprite->setMultiSceneWithName((std::string(icon.second) + step).c_str());
        sprite->aniSetPlayLoop(true);
    }
    // The level gauge: copies owned against copies needed (none needed: an empty gauge).
    const bool atMax = owned && owned->isMaxLevelCard();
    std::string stack = Text(atMax ? "mg4547" : "mgi2159");
    STRINGUTIL::replace(stack, "##CARDSTACKNUM##", static_cast<long long>(m_copies));
    STRINGUTIL::replace(stack, "##UPGRADENUM##", m_needed);
    SetFont(this, "<_text>num", stack);
    if (gfx::Node* notFound = getControl("<text>Notfound")) notFound->setVisible(!owned && !m_catalogue);
    if (gfx::Node* gauge = getControl("<scene>gauge_Lv")) gauge->setVisible(owned && !m_catalogue);
    if (gfx::Node* more = getControl("<btn>more1")) more->setVisible(true);
    if (gfx::Node* equip = getControl("<btn>equip")) {
        // The first owned card of the item is the one to equip; the equipped card has no button.
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        equip->setUserValue(owned ? owned->GetHaveItem()->OwnedItemUID : 0);
        if (owned && global && global->GetMyEquipCard() == owned) equip->setVisible(false);
    }
    SetBtn();
}

void cCharacterInfoPopup::SetAbilityText(CCQ7Font* font, const char* text, bool visible) {
    if (!font) return;
    font->setText(text ? text : "");
    font->setVisible(visible);
}

void cCharacterInfoPopup::SetBtn() {
    gfx::Node* upgrade = getControl("<btn>upgrade");
    gfx::Node* disabled = getControl("<btn>upgrade_d");
    gfx::Node* maxText = getControl("<text>MaxLv");
    if (!upgrade || !disabled || !maxText) return;
    if (!m_upgradeAllowed) {
        upgrade->setVisible(false);
        disabled->setVisible(false);
        maxText->setVisible(false);
        return;
    }
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(m_itemInfoUID) : nullptr;
    if (!card) {
        upgrade->setVisible(false);
        disabled->setVisible(false);
        return;
    }
    upgrade->setUserValue(card->GetHaveItem()->OwnedItemUID);
    disabled->setUserValue(card->GetHaveItem()->OwnedItemUID);
    if (card->isMaxLevelCard()) {
        maxText->setVisible(true);
        upgrade->setVisible(false);
        disabled->setVisible(false);
        return;
    }
    maxText->setVisible(false);
    const bool possible = card->isPossibleEnchant();
    upgrade->setVisible(possible);
    disabled->setVisible(!possible);
    const int gold = card->getNeedUpgradeGold();
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold"), 5, gold, false, "mgi2522",
                                               "mgi2521", false, false);
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold_d"), 5, gold, false, "mgi2522",
                                               "mgi2523", false, false);
}

void cCharacterInfoPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    cInventory* inventory = Inventory();
    if (name == "<btn>Close") {
        closePopup(nullptr);
    } else if (name == "<btn>more") {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const long long mine = global ? global->GetMyPlayerInfo()->UI.userUID : 0;
        AddToPopupLayer(cCharacterDetailAbilityInfo::create(mine, m_itemInfoUID, false, m_level, m_showMax),
                        cCharacterDetailAbilityInfo::kTag);
    } else if (name == "<btn>upgrade_d") {
        cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(m_itemInfoUID) : nullptr;
        if (card && card->isMaxLevelCard()) {
            cUtil::ShowNoticeMessage("mg5778");
        } else {
            std::string text = Text("mg5776");
            STRINGUTIL::replace(text, "##UPGRADENUM##", m_needed);
            cUtil::ShowNoticeMessageText(text.c_str());
        }
    } else if (name == "<btn>upgrade") {
        const int64_t uid = sender ? sender->getUserValue() : 0;
        if (inventory && inventory->GetCardItem(uid)) cCharacterUpgradeInfoPopup::create(uid);
    } else if (name == "<btn>equip") {
        const int64_t uid = sender ? sender->getUserValue() : 0;
        if (uid > 0) AddToPopupLayer(cCharacterComparePopup::create(uid), cCharacterComparePopup::kTag);
    } else if (name == "<btn>more1" || name == "<btn>go_q") {
        const int quest = sender ? static_cast<int>(sender->getUserValue()) : 0;
        cardupgrade::OpenQuest(m_itemInfoUID, m_characterType, m_level, quest, m_quest);
    }
}
