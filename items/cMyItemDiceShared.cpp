// @file Helpers shared by the dice popups.
#include "items/cMyItemDiceShared.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "items/CardPopupHelpers.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace diceshared {

using cardpopup::Field;
using cardpopup::Numbered;
using cardpopup::SetText;
using cardpopup::SetVisible;
using cardpopup::Text;

// Looks up the owned dice and its catalogue row, and fills popup controls with icons, cells,
// effects and gauge texts for the dice popups. Nothing is kept between calls: what is drawn comes
// from the arguments and the current inventory. The usual path runs from an owned uid to its item,
// from there to a row or an ability summary, and then into a host node. The functions that fill a
// host empty it first, so they can be called again on an open popup.
cTarnelItem* Owned(int64_t ownedUid) {
    cInventory* inventory = cardpopup::Inventory();
    cTarnelItem* item = inventory ? inventory->GetItem(ownedUid) : nullptr;
    return item && !item->isEmpty() ? item : nullptr;
}

const _ITEM_INFO* Row(int64_t itemId) {
    // The lookup takes an int, so a wider id must be refused before the cast. Without this test
    // 4294967299 (2^32 + 3) would be cut down to 3 and find the row of another item.
    if (itemId < INT32_MIN || itemId > INT32_MAX) return nullptr;
    return cardpopup::ItemRow(static_cast<int>(itemId));
}

std::string Name(const _ITEM_INFO* row) { return row ? Text(Field(row->nameKey, sizeof(row->nameKey))) : ""; }

std::string Description(const _ITEM_INFO* row) {
    return row ? Text(Field(row->descKey, sizeof(row->descKey))) : "";
}

void PutIcon(gfx::Node* host, const _ITEM_INFO* row) {
    if (!host) return;
    // The host is emptied before the row is tested, so a null row leaves an empty host and not the
    // icon of the previous dice.
    host->removeAllChildren();
    if (!row) return;
    const std::string file = "spr/" + Field(row->imageFileName, sizeof(row->imageFileName));
    const std::string scene = Field(row->imageSceneName, sizeof(row->imageSceneName));
    cUtil::AddItemIcon(host, file.c_str(), scene.c_str(), false, 0);
}

void PutCell(gfx::Node* host, DICE_INVENTORY_TYPE kind, int64_t ownedUid) {
    if (!host) return;
    host->removeAllChildren();
    cMyItemDiceItem* cell = cMyItemDiceItem::node();
    // Only a cell that initialised is attached; when it fails the host stays empty, since its old
    // children are already gone.
    if (cell && cell->initItem(kind, ownedUid, nullptr)) host->addChild(cell);
}

CCQ7ClippingLayer* MakePreview(gfx::Node* host) {
    if (!host) return nullptr;
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    if (!clip) return nullptr;
    const gfx::Size size = host->getContentSize();
    // The rectangle is taken from the host's size at this moment, so the host needs its final size
    // before the call.
    clip->initClippingRect(gfx::Rect(0.0f, 0.0f, size.width, size.height));
    clip->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    host->addChild(clip);
    return clip;
}

void Restart(CCQ7UILayer* layer, const char* track, bool loop) {
    CCQ7Sprite* sprite = layer ? layer->getControlAsCCQ7Sprite(track) : nullptr;
    if (!sprite) return;
    sprite->stopAnimation();
    // The loop flag is set between stop and play, so the new run begins with the requested mode
    // and not the one left from an earlier call.
    sprite->aniSetPlayLoop(loop);
    sprite->setVisible(true);
    sprite->playAnimation();
}

std::unique_ptr<stDiceAbilityInfo> Summary(int64_t itemId, int level) {
    if (itemId < INT32_MIN || itemId > INT32_MAX) return nullptr;
    // The unique_ptr takes over the raw pointer and deletes it, so callers must not free the
    // summary themselves, and must expect null.
    return std::unique_ptr<stDiceAbilityInfo>(cUtil::GetDiceAbilityTotalValue(static_cast<int>(itemId), level));
}

void PutRatioEffect(gfx::Node* host, int value, int maxValue, const char* full, const char* half) {
    if (!host) return;
    host->removeAllChildren();
    // Without this test a value of 5 over a maximum of 0 would give infinity and select the full
    // scene.
    if (maxValue <= 0) return;
    // The cast comes before the division, because 3 / 4 in integers is 0 and would show no effect,
    // while 0.75 selects the half scene.
    const double ratio = static_cast<double>(value) / maxValue;
    const char* scene = ratio >= 1.0 ? full : ratio >= 0.5 ? half : nullptr;
    CCQ7Sprite* effect = scene ? CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene) : nullptr;
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    host->addChild(effect);
}

namespace {

// Works on a copy of the template, so the caller's text keeps its markers for the next fill.
std::string Gauge(const std::string& format, const char* valueKey, const char* maxKey, int value, int maxValue) {
    if (maxValue == 0) return Text("mg5687");
    std::string text = format;
    STRINGUTIL::replace(text, valueKey, value);
    STRINGUTIL::replace(text, maxKey, maxValue);
    return text;
}

}  // namespace

void FillAbilities(CCQ7UILayer* popup, const stDiceAbilityInfo* info, const std::string& discountTemplate,
                   const std::string& luckTemplate) {
    if (!popup || !info) return;
    // The unlock scenes are hidden first and shown again only for slots filled below, so a refill
    // with fewer abilities does not leave an old one visible.
    for (int n = 1; n <= 3; ++n) SetVisible(popup, Numbered("<scene>unlock_%d", n).c_str(), false);
    // The popup has three slots: with five special abilities the first three are shown and the
    // rest are ignored.
    for (size_t i = 0; i < info->vecSpecialType.size() && i < 3; ++i) {
        const int n = static_cast<int>(i) + 1;
        char track[32];
        std::snprintf(track, sizeof(track), "<layer>ability%02d", n);
        gfx::Node* host = popup->getControl(track);
        if (!host) continue;
        host->removeAllChildren();
        // A slot whose icon cannot be added gets neither text nor unlock animation, and the loop
        // goes on with the next slot.
        if (!cUtil::AddSpecialAbilityIcon(host, info->vecSpecialType[i])) continue;
        std::snprintf(track, sizeof(track), "<_text>ability%02d_1", n);
        // The texts are a separate list that may be shorter than the types, so the index is tested
        // before it is read.
        if (i < info->vecSpecialAbilityString.size()) SetText(popup, track, info->vecSpecialAbilityString[i]);
        Restart(popup, Numbered("<scene>unlock_%d", n).c_str(), false);
    }
    SetText(popup, "<_text>gauge_num1",
            Gauge(discountTemplate, "##CURRENDISCOUNT##", "##MAXDISCOUNT##", info->totalDiscountAbility,
                  info->totalMaxDiscountAbility));
    SetText(popup, "<_text>gauge_num2",
            Gauge(luckTemplate, "##CURRENTLUCK##", "##MAXLUCK##", info->totalLuckyAbility, info->totalMaxLuckyAbility));
    PutRatioEffect(popup->getControl("<layer>discount_eft"), info->totalDiscountAbility, info->totalMaxDiscountAbility,
                   "Stats_Discount_eft_2", "Stats_Discount_eft_1");
    PutRatioEffect(popup->getControl("<layer>luck_eft"), info->totalLuckyAbility, info->totalMaxLuckyAbility,
                   "Stats_Luck_eft_2", "Stats_Luck_eft_1");
    SetVisible(popup, "<scene>bg_none", info->vecSpecialType.empty());
}

}  // namespace diceshared
