// @file Small helpers shared by the card popups and card lists.
#include "items/CardPopupHelpers.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "items/cCardInfoScene.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

namespace cardpopup {

namespace {
// Collects the steps that card popups repeat: finding item rows and texts, setting controls,
// placing popups, fitting card views and filling gauges. Item rows are reached through
// `Inventory`, which goes through the global object, so `ItemRow` gives null and
// `FillCharacterLine` gives 0 when either is absent. The control setters accept a null layer or a
// track without a control and then do nothing, which lets one caller serve layouts with different
// tracks.
constexpr int kCommandDelayTag = 10009;
constexpr float kCommandDelay = 0.3f;
}  // namespace

std::string Text(const std::string& key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key.c_str()).c_str()) : key;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

const _ITEM_INFO* ItemRow(int itemId) {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetItemInfo(itemId) : nullptr;
}

void SetText(CCQ7UILayer* layer, const char* track, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr) font->setText(text.c_str());
}

void SetVisible(CCQ7UILayer* layer, const char* track, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(track) : nullptr) node->setVisible(visible);
}

bool IsVisible(const CCQ7UILayer* layer, const char* track) {
    gfx::Node* node = layer ? layer->getControl(track) : nullptr;
    return node && node->isVisible();
}

std::string Numbered(const char* format, ...) {
    // A formatted name longer than 63 characters is cut to fit the buffer, and a cut name would no
    // longer match its control.
    char name[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(name, sizeof(name), format, args);
    va_end(args);
    return name;
}

void ShowLooping(CCQ7UILayer* layer, const char* track, bool shown) {
    CCQ7Sprite* sprite = layer ? layer->getControlAsCCQ7Sprite(track) : nullptr;
    if (!sprite) return;
    sprite->setVisible(shown);
    // Hiding leaves the animation as it is; only showing sets the loop and calls for playback
    // again.
    if (shown) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
}

bool TakeCommand(const std::string& name, int sound) {
    // The delay is tested before anything else, so a press refused by it makes no sound and does
    // not reach the script manager. Callers should drop the command on false.
    if (cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return false;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(sound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    return true;
}

bool AddToPopupLayer(gfx::Node* popup, int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The popup is tested together with the layer, before the removal below, so a null popup
    // leaves the one already under the tag in place.
    cUiPopupLayer* layer = popup && scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return false;
    layer->removeChildByTag(tag, true);
    layer->addChild(popup, 0, tag);
    return true;
}

void RemoveFromPopupLayer(int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    if (layer) layer->removeChildByTag(tag, true);
}

cCardInfoScene* AddCardView(gfx::Node* host, const _ITEM_INFO* row, const stCARD_ITEM* owned, bool showLevel,
                            gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    if (!host || !row) return nullptr;
    cCardInfoScene* card = cCardInfoScene::node();
    if (!card || !card->InitCardInfo(row, owned, target, selector)) return nullptr;
    card->SetIsVisibleLevel(showLevel);
    card->UpdateSize(host->getContentSize(), true);
    // The host is not cleared first: a caller that fills the same host again has to remove the
    // earlier card itself.
    host->addChild(card);
    return card;
}

bool SendEquip(cCardTarnelItem* card) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cNet* net = cSingleton<cNet>::getInstance();
    // A null card gives a null row, so the single row test below also covers the missing card.
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!global || !net || !row) return false;
    return net->SendCS_EQUIP_TARNEL_ITEM(global->GetMyPlayerInfo()->UI.UNum, row->itemType,
                                         card->GetHaveItem()->OwnedItemUID);
}

bool IsLongTouch(gfx::Node* sender) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender);
    return button && button->getIsLongTouch();
}

void SetCardStackGauge(CCQ7UILayer* layer, const StackGaugeNames& names, cCardTarnelItem* card, int count) {
    if (!layer || !card) return;
    const bool atMax = card->isMaxLevelCard();
    const int needed = card->getNextLevelCount();
    // A count of 0 or more replaces the owned number, so a caller can draw a state other than the
    // card's current one; -1 reads it from the card.
    const int have = count >= 0 ? count : card->getHaveCount();
    std::string text = Text(atMax ? "mg4547" : names.textKey);
    STRINGUTIL::replace(text, "##CARDSTACKNUM##", have);
    STRINGUTIL::replace(text, "##UPGRADENUM##", needed);
    float ratio = atMax ? 1.0f : 0.0f;
    // The bar is capped at full and division by zero is avoided: 3 copies of 4 give 0.75, 6 of 4
    // give 1, and a need of 0 keeps the ratio at 0.
    if (!atMax && needed > 0) ratio = have >= needed ? 1.0f : static_cast<float>(have) / static_cast<float>(needed);
    gfx::Node* gauge = layer->getControl(names.layer);
    if (gauge)
        cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", names.scene, layer->getControlAsCCQ7Font(names.text), ratio,
                             ratio, text.c_str(), true, !atMax, 0.2f, false);
    else
        SetText(layer, names.text, text);
    // The arrows get the raw count, so -1 is passed on as it is, and the gauge may be null here
    // when the layout has no such layer.
    cUtil::setCharacterGaugeEft(layer->getControl(names.blueArrow), layer->getControlAsCCQ7Sprite(names.greenArrow),
                                card->getItemId(), gauge, names.effectScene, count);
}

const char* SortTypeName(int type) {
    static const char* const kNames[] = {"mg4747", "mg4522", "mg5188", "mg5189"};
    // The range test keeps a type outside 0 to 3 from reading past the array; its bound has to
    // grow with the list of names.
    return type >= 0 && type < 4 ? kNames[type] : "";
}

const char* SortArrow(bool descending) { return descending ? "list_arrow_up" : "list_arrow_down"; }

int FillCharacterLine(CCQ7UILayer* line, int characterType) {
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = inventory ? inventory->getItemInfoByCharacterType(characterType) : nullptr;
    if (!line || !row) return 0;
    // The line may lack its card layer: `AddCardView` refuses a null host, and the texts and the
    // button are still filled.
    AddCardView(line->getControl("<layer>card"), row, nullptr, false);
    SetText(line, "<text>lucky_num1", std::to_string(cUtil::getMaxLuckyPointForItemUID(row->itemInfoUID)));
    SetText(line, "<text>discount_num1", std::to_string(cUtil::getMaxDiscountPointForItemUID(row->itemInfoUID)));
    // The button carries the item id so that a handler can tell from the sender alone which
    // character was chosen.
    if (gfx::Node* blank = line->getControl("<btn>blank")) blank->setUserValue(row->itemInfoUID);
    return row->itemInfoUID;
}

}  // namespace cardpopup
