// @file cUtil: the other forms of the ability rows (starting card, character record, shop item, owned dice), their
// labels, the card-power list, the dice slots of the book and the shop, and the upgrade arrows.
#include <algorithm>
#include <string>

#include "core/IItemServices.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "data/cTarnelItemManager.h"
#include "text/GaugeText.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace {

using namespace utiltables;
using namespace gaugetext;

const int kAbilities = 13;
// Marks the upgrade effect among the layer's children so that ShowUpgradeState can find and
// replace it; other children of that layer must not use this tag.
const int kUpgradeEffectTag = 613;

cStringTable* Strings() { return cSingleton<cStringTable>::sharedClass(); }

std::string Text(const char* key) { return Strings()->getText(key).c_str(); }

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Callers have to handle null, which is returned when the global object does not exist.
    return global ? global->getInventory() : nullptr;
}

/// The 13 abilities of the item's character type at the level; false when the item or its abilities are unknown.
bool ItemAbilities(int itemId, int level, int32_t out[13]) {
    cTarnelItemManager* items = Items();
    // A true result also proves that the item manager exists, and callers below rely on this when
    // they use it again without a null check.
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    return row && items->GetCharacterTypeAbilityInfo(row->characterType, level, out, -1);
}

/// The rows 1..13 of the vectors in the given style.
void AllRows(CCQ7UILayer* layer, const int32_t values[13], const int32_t* dice, int kind,
             const cUtil::AbilityRowStyle& style) {
    // Rows without a control return false from UpdateAbilityRow, and this is ignored, so a layout
    // may show only some of the 13 abilities.
    for (int i = 1; i <= kAbilities; ++i) cUtil::UpdateAbilityRow(layer, i, values[i - 1], dice, kind, style);
}

}  // namespace

// --- the labels ---

void cUtil::UpdateAbilityLabels(CCQ7UILayer* layer) {
    if (!layer) return;
    // Each label needs a font and a button from the same naming scheme. The "status" names are
    // tried only when the "gageInfoText" font is absent, and a label lacking either half is
    // skipped.
    for (int j = 1; j <= 7; ++j) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>gageInfoText_%d", j).c_str());
        CCQ7MenuItemSprite* button = nullptr;
        if (font) {
            button = layer->getControlAsCCQ7MenuItemSprite(STRINGUTIL::printed("<_btn>gageInfoText_%d", j).c_str());
        } else {
            font = layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>status_%d", j).c_str());
            if (font) button = layer->getControlAsCCQ7MenuItemSprite(STRINGUTIL::printed("<_btn>status_%d", j).c_str());
        }
        if (!font || !button) continue;
        // Shortening starts from the original text instead of the text now displayed, so repeated
        // calls do not cut an already shortened label further.
        const std::string whole = font->getOriginalText().c_str();
        font->setTextCanonical(whole.c_str(), font->getContentSize().width, "...");
        // The button carries its layer as a plain pointer, and the callback captures nothing: it
        // passes the button as sender and looks up the global object at the time of the tap.
        button->setUserData(layer);
        button->setCallback([](gfx::Ref* sender) {
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->OnCommandSimpleTextBalloon(sender);
        });
    }
}

// --- the other ability row forms ---

bool cUtil::UpdateAbilityGauge(CCQ7UILayer* layer, const _FIRST_CREATE_CARD_INFO* firstCard) {
    int32_t values[kAbilities] = {};
    // The starting card is always shown at level 1, without dice. Nothing in the layer is changed
    // when the item is unknown.
    if (!layer || !firstCard || !ItemAbilities(firstCard->itemInfoUID, 1, values)) return false;
    AbilityRowStyle style;
    style.label = 0;
    AllRows(layer, values, nullptr, 0, style);
    return true;
}

// Draws a character record at its own upgrade level. This form turns on altNames, so layouts using
// the "gauge" and "gaugenum" control names work as well, and a diceId of -1 means no dice.
bool cUtil::UpdateAbilityGauge(CCQ7UILayer* layer, const stCHARINFO* charInfo, int diceId, int diceLevel) {
    int32_t values[kAbilities] = {};
    int32_t dice[kAbilities] = {};
    cTarnelItemManager* items = Items();
    if (!layer || !charInfo || !ItemAbilities(charInfo->itemInfoUID, charInfo->nUpgradeLevel, values)) return false;
    // ItemAbilities succeeded just above, so items is not null here. Returning at this point still
    // leaves every row untouched.
    if (diceId != -1 && !items->GetDiceAbilityInfo(diceId, diceLevel, dice)) return false;
    AbilityRowStyle style;
    style.altNames = true;
    style.label = 0;
    // With no dice a null pointer is passed and not the zeroed array, so the dice numbers are left
    // alone.
    AllRows(layer, values, diceId != -1 ? dice : nullptr, 0, style);
    UpdateAbilityLabels(layer);
    return true;
}

// Shows a shop item either at level 1 or, with atMax, at the highest level of its character type,
// so the same layout can present both ends of its growth.
bool cUtil::UpdateAbilityGauge(CCQ7UILayer* layer, const cItemInfo* item, bool atMax) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items && item ? items->GetItemInfo(item->getItemInfoUid()) : nullptr;
    if (!layer || !row) return false;
    const int level = atMax ? items->GetCharacterTypeMaxLevel(row->characterType) : 1;
    int32_t values[kAbilities] = {};
    if (!items->GetCharacterTypeAbilityInfo(row->characterType, level, values, -1)) return false;
    AbilityRowStyle style;
    // Style 2 sets the first label even when the abilities are 0; the call to UpdateAbilityLabels
    // must follow the rows so that it shortens this text.
    style.label = 2;
    AllRows(layer, values, nullptr, 0, style);
    UpdateAbilityLabels(layer);
    return true;
}

// Unpacks an owned dice into item id and enchant number, the latter serving as the dice level.
// Without a dice the id -1 is passed, which the other overload takes as none.
bool cUtil::UpdateAbilityGauge(CCQ7UILayer* layer, cCardTarnelItem* card, cTarnelItem* dice, int kind) {
    if (!dice) return UpdateAbilityGauge(layer, card, -1, 0, kind);
    const stTARNEL_ITEM* record = dice->GetHaveItem();
    return UpdateAbilityGauge(layer, card, record->ItemInfoUID, record->EnchantNum, kind);
}

// The same unpacking for a single ability; this path records the row for the gauge effect, since
// the called overload draws with recording on.
bool cUtil::UpdateAbilityGaugeByIndex(CCQ7UILayer* layer, cCardTarnelItem* card, int index, cTarnelItem* dice,
                                      int kind) {
    if (!dice) return UpdateAbilityGaugeByIndex(layer, card, index, -1, 0, kind);
    const stTARNEL_ITEM* record = dice->GetHaveItem();
    return UpdateAbilityGaugeByIndex(layer, card, index, record->ItemInfoUID, record->EnchantNum, kind);
}

// Looks up both cards at their current levels and the dice at its enchant number, then sets the
// arrows. If any lookup fails, the arrows stay as they were; with no dice the bonus array remains
// zero.
void cUtil::UpdateCompareAbility(CCQ7UILayer* layer, cCardTarnelItem* cardA, cCardTarnelItem* cardB,
                                 cTarnelItem* dice) {
    int32_t a[kAbilities] = {};
    int32_t b[kAbilities] = {};
    int32_t bonus[kAbilities] = {};
    if (!cardA || !cardB || !ItemAbilities(cardA->getItemId(), cardA->getCardLevel(), a) ||
        !ItemAbilities(cardB->getItemId(), cardB->getCardLevel(), b))
        return;
    cTarnelItemManager* items = Items();
    if (dice && !items->GetDiceAbilityInfo(dice->GetHaveItem()->ItemInfoUID, dice->GetHaveItem()->EnchantNum, bonus))
        return;
    UpdateCompareAbility(layer, a, b, bonus);
}

// --- the card-power list ---

void cUtil::UpdateAbilityItem(CCQ7UILayer* layer, const stCHARINFO* charInfo) {
    CCQ7ScrollLayer* list = layer ? layer->getControlAsCCQ7ScrollLayer("<scroll>CPlist") : nullptr;
    if (!list || !charInfo) return;
    list->removeAllItems();
    list->scrollTo(0.0f, 0.0f);
    int32_t card[kAbilities] = {};
    int32_t dice[kAbilities] = {};
    // The result is not checked: for an unknown item the zeroed array stands, its abilities count
    // as absent, and the list is still filled with blank rows.
    ItemAbilities(charInfo->itemInfoUID, charInfo->nUpgradeLevel, card);
    cTarnelItemManager* items = Items();
    if (items && charInfo->EquipDiceItemInfoUID != -1)
        items->GetDiceAbilityInfo(charInfo->EquipDiceItemInfoUID, charInfo->EquipDiceEnchantNum, dice);

    CCQ7UILayer* header = CCQ7UILayer::simpleUI("spr/info_pop.q7spr", "title_list");
    if (header) {
        list->addItem(header);
        for (const auto& text : {std::make_pair("<text>CP", "mg4731"),
                                                               std::make_pair("<text>CP_point", "mg4732")}) {
            CCQ7Font* font = header->getControlAsCCQ7Font(text.first);
            const std::string shown = Text(text.second);
            // An empty text leaves the title's font as the layout defines it and attaches no
            // balloon.
            if (!font || shown.empty()) continue;
            font->setText(shown.c_str());
            setButtonSimpleTextBalloon(header, text.first, getStrIndexbyType(100));
        }
    }
    // The abilities 7 to 10 and 12 are left out of this list, so their dice bonus is also missing
    // from the total in the title.
    static const int kListed[] = {0, 1, 2, 3, 4, 5, 6, 11};
    int rows = 0;
    int diceSum = 0;
    for (int index : kListed) {
        // One source is enough for a row: a card value of 0 with a dice bonus of 4 gives an empty
        // card number and "+4".
        if (card[index] < 1 && dice[index] < 1) continue;
        CCQ7UILayer* row = ItemServices().newAbilityListRow();
        // A row that cannot be made is skipped before the sum, so its bonus is not counted either.
        if (!row) continue;
        if (CCQ7Font* name = row->getControlAsCCQ7Font("<text>gageInfoText")) {
            name->setText(Text(GetAbilityString(index)).c_str());
            setButtonSimpleTextBalloon(row, "<text>gageInfoText", getStrIndexbyType(index));
        }
        SetFontText(row->getControlAsCCQ7Font("<text>gaugenum1"), card[index] >= 1 ? STRINGUTIL::printed("%d", card[index]) : "");
        // Zero is included here and shows "+0", unlike the ability rows, which show nothing for
        // it. A negative bonus is neither written nor added to the sum.
        if (dice[index] >= 0) {
            SetFontText(row->getControlAsCCQ7Font("<text>gaugenum2"), STRINGUTIL::printed("+%d", dice[index]));
            diceSum += dice[index];
        }
        list->addItem(row);
        ++rows;
    }
    // Five abilities get two blank rows after them, and seven or more get none. The title is not
    // counted in rows.
    for (; rows < 7; ++rows) {
        CCQ7UILayer* row = ItemServices().newAbilityListRow();
        // Stops instead of retrying, because rows would not grow and the loop could not end
        // otherwise if it kept asking.
        if (!row) break;
        for (const char* name : {"<text>gageInfoText", "<text>gaugenum1", "<text>gaugenum2"})
            if (CCQ7Font* font = row->getControlAsCCQ7Font(name)) font->setVisible(false);
        list->addItem(row);
    }
    // Only now is the sum complete: bonuses of 3, 0 and 5 put 8 in place of the token.
    if (header) {
        std::string total = Text("mg4742");
        CCQ7Font* font = header->getControlAsCCQ7Font("<text>DP_point");
        if (font && !total.empty()) {
            STRINGUTIL::replace(total, "##CPDICE##", diceSum);
            font->setText(total.c_str());
        }
    }
    // The list is brought back to its first entry after all rows are in, that is to the title when
    // it could be loaded.
    if (gfx::Node* first = list->getItemByIndex(0)) list->scrollToItem(first, 0.0f, 0.0f);
}

// --- dice slots ---

namespace {

/// The 13 current values at the level and the maximum values of a dice; false when unknown.
bool DiceVectors(int itemId, int level, int32_t cur[13], int32_t max[13]) {
    return cUtil::getDiceAbilityTable(itemId, level, cur, max);
}

/// The slots placed directly in the layer (the book's and the shop's screens).
void FlatSlots(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13], const char* colourKey, bool hideEmpty) {
    // Differs from the nested form in UpdateAbilityDiceGauge: names, numbers and gauges sit in one
    // layer and carry the slot number themselves, and the bar inside each gauge has the slot as
    // its tag.
    if (!layer || !cur || !max) return;
    const gfx::Color4B colour = Strings()->getFontColor(colourKey);
    for (int slot = 1; slot <= 10; ++slot) {
        int index = -1, value = 0, maxValue = 0;
        const bool found = cUtil::getAbilityDiceGaugeAbilityByIndex(slot - 1, cur, max, index, value, maxValue);
        // The name font always stays visible, so an empty slot shows the text of "s1731" next to
        // an empty number.
        cUtil::UpdateAbilityDiceGaugeAbilityName(layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>DiceStatus_%d", slot).c_str()),
                                                 index, found, colour, true);
        cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(
            layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>DiceGageNum_%d", slot).c_str()), index, value, maxValue, found);
        gfx::Node* gauge = layer->getControl(STRINGUTIL::printed("<layer>DiceGauge_%d", slot));
        // Name and number are already updated at this point, so a slot without a gauge control
        // still shows its texts.
        if (!gauge) continue;
        // Hides the entire gauge layer of an empty slot, its background included. Without
        // hideEmpty the layer stays and just the bar in it is hidden.
        if (hideEmpty) gauge->setVisible(found);
        cUtil::UpdateAbilityDiceGaugeAbilityGaugeFront(gauge, slot, value, found, false);
        cUtil::UpdateAbilityDiceGaugeAbilityGaugeBack(gauge, slot, maxValue, found);
    }
}

/// The shop item's dice vectors at level 0.
bool ItemDice(const cItemInfo* item, int32_t cur[13], int32_t max[13]) {
    // A null item gives false, and the callers then leave the layer as it is.
    return item && DiceVectors(item->getItemInfoUid(), 0, cur, max);
}

}  // namespace

// Shows an owned dice with its enchant number as the level. A null or unknown dice leaves the
// previous slots on screen instead of clearing them.
void cUtil::UpdateAbilityDiceGauge(CCQ7UILayer* layer, cTarnelItem* dice, bool keep) {
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    if (!dice || !DiceVectors(dice->GetHaveItem()->ItemInfoUID, dice->GetHaveItem()->EnchantNum, cur, max)) return;
    UpdateAbilityDiceGauge(layer, cur, max, keep);
}

// Shows a shop item's dice in the nested layout, at level 0 because such an item has no enchant
// number of its own here.
void cUtil::UpdateAbilityDiceGauge(CCQ7UILayer* layer, const cItemInfo* item, bool keep) {
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    if (ItemDice(item, cur, max)) UpdateAbilityDiceGauge(layer, cur, max, keep);
}

// The book hides the gauges of empty slots and uses its own colour key for the names.
void cUtil::UpdateAbilityDiceGaugeForBook(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13]) {
    FlatSlots(layer, cur, max, "mgi1604", true);
}

void cUtil::UpdateAbilityDiceGaugeForBook(CCQ7UILayer* layer, const cItemInfo* item) {
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    if (ItemDice(item, cur, max)) FlatSlots(layer, cur, max, "mgi1604", true);
}

// The shop keeps the gauges of empty slots in view and takes the same colour key as the nested
// slots.
void cUtil::UpdateAbilityDiceGaugeForShop(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13]) {
    FlatSlots(layer, cur, max, "in1281", false);
}

void cUtil::UpdateAbilityDiceGaugeForShop(CCQ7UILayer* layer, const cItemInfo* item) {
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    if (ItemDice(item, cur, max)) FlatSlots(layer, cur, max, "in1281", false);
}

// --- upgrade arrows ---

namespace {

void SetVisible(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

int64_t PlayerGold() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Without a global object the gold counts as 0, so only an upgrade that costs nothing would
    // pass the callers' comparison.
    return global ? global->GetMyPlayerInfo()->GetHaveGold() : 0;
}

/// Shows the bar while not ready and the arrow when ready; ready and affordable: the arrow's looped animation and
/// the layer's looped effect (tag 613) of the scene, and true.
bool ShowUpgradeState(gfx::Node* bar, CCQ7Sprite* arrow, gfx::Node* layer, const char* scene, bool ready,
                      bool affordable) {
    // Resets the arrow to its still scene first, so an arrow left animating by an earlier call
    // does not stay so when the upgrade is no longer affordable.
    if (arrow) arrow->setMultiSceneWithName("arr_up_green");
    SetVisible(bar, !ready);
    SetVisible(arrow, ready);
    // Ready but not affordable ends here: the still arrow is shown, no effect is added, and the
    // result is false.
    if (!ready || !affordable) return false;
    if (arrow) {
        arrow->setMultiSceneWithName("arr_up_green_ani");
        cUtil::playSpriteAnimationToLoop(nullptr, arrow);
    }
    if (layer && scene) {
        // The former effect is removed before a new one is added, so repeated calls do not pile up
        // looping sprites under the same tag.
        if (gfx::Node* old = layer->getChildByTag(kUpgradeEffectTag)) old->removeFromParent();
        if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", scene)) {
            cUtil::playSpriteAnimationToLoop(nullptr, effect);
            layer->addChild(effect, 0, kUpgradeEffectTag);
        }
    }
    return true;
}

}  // namespace

// Chooses between progress bar and upgrade arrow for an owned card. True means that both the count
// and the gold are sufficient. An itemId of 0 or below returns before bar and arrow are touched,
// whereas a card that is not owned or is at its maximum level hides both.
bool cUtil::setCharacterGaugeEft(gfx::Node* bar, CCQ7Sprite* arrow, int itemId, gfx::Node* layer, const char* scene,
                                 int exp) {
    if (itemId <= 0) return false;
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(itemId) : nullptr;
    if (!card || card->isMaxLevelCard()) {
        SetVisible(bar, false);
        SetVisible(arrow, false);
        return false;
    }
    // A negative exp asks for the count the card really has; 0 and above is used as given, which
    // lets a caller show a different count.
    if (exp < 0) exp = card->getHaveCount();
    cTarnelItemManager* items = Items();
    _LEVELUP_COST_TABLE next{};
    // The requirement is taken from the row of the next level: a card at level 4 reads row 5. If
    // that row asks for 20, a count of 19 still shows the bar and 20 the arrow.
    const bool known = items && items->Get_Card_Level_cost_Table(card->getCardCharacterType(), card->getCardLevel() + 1, next);
    // Testing known first keeps the zeroed cost row from passing for a requirement of 0 when the
    // lookup fails.
    const bool ready = known && exp >= next.nupgradeCount;
    return ShowUpgradeState(bar, arrow, layer, scene, ready, PlayerGold() >= card->getNeedUpgradeGold());
}

// The same choice for an owned skill item, found by its own uid instead of the item id. Both nodes
// are hidden at the start, so an invalid uid and an item at its maximum enchant leave them hidden.
bool cUtil::setMyItemAccGaugeEft(gfx::Node* bar, CCQ7Sprite* arrow, int64_t ownedUid, gfx::Node* layer,
                                 const char* scene, int count) {
    SetVisible(bar, false);
    SetVisible(arrow, false);
    if (ownedUid <= 0) return false;
    cInventory* inventory = Inventory();
    cSkillItem* item = inventory ? inventory->GetSkillItem(ownedUid) : nullptr;
    if (!item) {
        // A valid uid that is not in the inventory shows the bar alone, unlike the card version,
        // which hides both.
        SetVisible(bar, true);
        return false;
    }
    if (item->isMaxEnchant()) return false;
    if (count < 0) count = item->getHaveCount();
    // The item itself supplies the count for its next level, and reaching it exactly is enough.
    const bool ready = count >= item->getNextLevelCount();
    return ShowUpgradeState(bar, arrow, layer, scene, ready, PlayerGold() >= item->getNeedUpgradeGold());
}
