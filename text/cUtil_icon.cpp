// @file cUtil: item pictures and icon texts: the item id rule, item, scene, dialogue and special-ability icons,
// the free reward-list helpers, card grades and the random card image.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/IUtilIconServices.h"
#include "data/cDataFileManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Node.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

using namespace utiltables;

// Turns item ids, store ids and currency kinds into looping sprites on a layer, and into the
// matching name, count and type texts. The picture and text functions share one pattern: Lookup
// fetches an item row and a store row, the item row is tried first, then the store row, then the
// currency kind. Sprites are created, started and sized to the layer before they are added to it
// as children. Tables come from singletons, and a missing table is treated like a missing row. The
// reward-list functions at the end reuse these paths with their own order of currency, exp and
// item.
const int kItemIconTag = 103;
const int kSceneIconTag = 588;
const char* const kGoodsFile = "spr/Store_Goods.q7spr";
const char* const kDiceFile = "spr/Store_Dice.q7spr";

Q7String Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()); }

/// The bounding rectangle of the sprite's current selection (zero when it has none).
gfx::Size BoundsOf(CCQ7Sprite* sprite) {
    gfx::Rect rect;
    if (!sprite->aniGetBoundingRect(rect, true)) return gfx::Size();
    return rect.size;
}

/// Loops the sprite from its start.
void LoopFromStart(CCQ7Sprite* sprite) {
    sprite->stopAnimation();
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
}

/// The three rows an icon may come from.
struct IconRows {
    const _ITEM_INFO* item = nullptr;
    const SKILL_STORE_INFO* store = nullptr;
};

// The two lookups are independent and either pointer may stay null. When both rows exist the
// callers use the item row, because they test it first.
IconRows Lookup(int id, int storeId) {
    IconRows rows;
    cTarnelItemManager* items = Items();
    cSkillManager* skills = Skills();
    rows.item = items ? items->GetItemInfo(id) : nullptr;
    rows.store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    return rows;
}

/// The accessory's client row; false when it has none.
bool ClientRow(int accessoryId, stLUCKY_ITEM_CLIENT_INFO& out) {
    cDataFileManager* tables = Tables();
    // The row is cleared before the lookup because setSpecialAbilityIcon reads it without checking
    // the result. A row that is found but has itemUID 0 counts as missing.
    std::memset(&out, 0, sizeof(out));
    return tables && tables->GetLuckyItemClientInfo(accessoryId, &out) && out.itemUID != 0;
}

const _IconInfo* Icon(int kind, int index) {
    cDataFileManager* tables = Tables();
    return tables ? tables->GetIconInfo(kind, index) : nullptr;
}

void SetFont(CCQ7Font* font, const std::string& text) {
    if (font) font->setText(text.c_str());
}

std::string Grouped(int64_t value) { return cUtil::NumToMoney(value, 0, nullptr); }

}  // namespace

// Callers may pass a store id in the item slot. It is moved over, replacing whatever storeId held,
// and id becomes -1 so that the store row is the one meant.
void cUtil::applyItemIdRule(int& id, int& storeId) {
    if (isItemStoreId(id)) {
        storeId = id;
        id = -1;
    }
}

void cUtil::fitIntoTarget(gfx::Node* node, gfx::Node* target, const gfx::Size& rect) {
    if (!node || !target) return;
    const gfx::Size& size = target->getContentSize();
    node->setPosition(size.width / 2.0f, size.height / 2.0f);
    // An empty rectangle leaves the node centred at its present scale, which also avoids dividing
    // by zero.
    if (rect.width == 0.0f || rect.height == 0.0f) return;
    // The smaller ratio keeps the proportions and makes the whole picture fit: a 50 by 200
    // rectangle in a 100 by 100 target gives min(2, 0.5), so it is drawn 25 by 100.
    node->setScale(std::min(size.width / rect.width, size.height / rect.height));
}

// --- item pictures ---

gfx::Node* cUtil::AddIconImage(gfx::Node* layer, int boxType, int id, int storeId, int currencyKind, int64_t amount,
                               bool gift) {
    // The source is chosen in a fixed order: box type, item row, store row, currency kind. The
    // first match sets the scene name, and only an item row also changes the file here.
    if (!layer) return nullptr;
    applyItemIdRule(id, storeId);
    cTarnelItemManager* items = Items();
    const _BOX_TYPE_INFO* box = items ? items->GetBoxTypeInfo(boxType) : nullptr;
    const IconRows rows = Lookup(id, storeId);
    std::string file = kGoodsFile;
    std::string scene;
    if (box) {
        scene = Field(box->iconName);
    } else if (rows.item) {
        const std::string sprite = Field(rows.item->imageFileName);
        // An image file name of "-1" marks an item that has no picture.
        if (sprite == "-1") return nullptr;
        file = "spr/" + sprite;
        scene = Field(rows.item->imageSceneName);
    } else if (rows.store) {
        // Store rows with a buff time show the skill's own scene and return at once, so the gift
        // suffix and the file replacement below do not apply to them.
        if (rows.store->buffTime > 0) {
            cSkillManager* skills = Skills();
            const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(rows.store->skillUID) : nullptr;
            if (!skill) return nullptr;
            CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile("spr/LuckyItem.q7spr", Field(skill->itemSceneName).c_str());
            if (!sprite) return nullptr;
            LoopFromStart(sprite);
            fitIntoTarget(sprite, layer, BoundsOf(sprite));
            layer->addChild(sprite, -1, kItemIconTag);
            return sprite;
        }
        const _IconInfo* icon = Icon(1, rows.store->probabilityIndex);
        // With no icon row for the probability index, the store row is shown as an accessory info
        // node made to the layer's size.
        if (!icon) {
            gfx::Node* info = UtilIconServices().newAccessoryInfo(rows.store->skillUID, layer->getContentSize());
            if (!info) return nullptr;
            layer->addChild(info, -1, kItemIconTag);
            return info;
        }
        scene = Field(icon->multiSceneName);
    } else if (currencyKind > 0) {
        scene = GetIconImageNameWithCurrency(currencyKind, amount);
    }
    // The suffix has to be added before the file lookup, since GetFileNameChangeData picks the
    // file by the full scene name.
    if (gift) scene += "_gift";
    if (cDataFileManager* tables = Tables()) file = tables->GetFileNameChangeData(file, scene);
    file = DataFileName(file);  // the tables name it
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!sprite) {
        // The same scene is tried once more in a fixed file: the dice file for items of category
        // 4, the goods file for everything else.
        const bool dice = rows.item && rows.item->category == 4;
        sprite = CCQ7Sprite::spriteMultiSceneWithFile(dice ? kDiceFile : kGoodsFile, scene.c_str());
    }
    if (!sprite) return nullptr;
    LoopFromStart(sprite);
    // Gift scenes are measured by the "<bound>" rectangle of the current drawing, other scenes by
    // the bounds of the sprite's selection.
    const gfx::Size rect = gift ? sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>").size : BoundsOf(sprite);
    fitIntoTarget(sprite, layer, rect);
    // An earlier icon is not removed here, unlike in AddItemIcon, so a caller that refreshes a
    // layer has to clear it first.
    layer->addChild(sprite, -1, kItemIconTag);
    return sprite;
}

CCQ7Sprite* cUtil::AddItemIcon(gfx::Node* layer, const char* file, const char* scene, bool gift, int z) {
    if (!layer || !file || !scene) return nullptr;
    const std::string name = gift ? std::string(scene) + "_gift" : std::string(scene);
    std::string path = file;
    if (cDataFileManager* tables = Tables()) path = tables->GetFileNameChangeData(path, name);
    path = DataFileName(path);  // callers pass the names of item rows
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(path.c_str(), name.c_str());
    if (!sprite) sprite = CCQ7Sprite::spriteMultiSceneWithFile(kDiceFile, name.c_str());
    if (!sprite) return nullptr;
    // A gift picture is only centred and keeps its own scale; other pictures are fitted to the
    // layer.
    if (gift) {
        const gfx::Size& size = layer->getContentSize();
        sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    } else {
        fitIntoTarget(sprite, layer, getBoundRectWithSprite(sprite).size);
    }
    LoopFromStart(sprite);
    // The old icon is removed only once the new sprite exists, so a failed load leaves the
    // previous picture in place.
    layer->removeChildByTag(kItemIconTag, true);
    layer->addChild(sprite, z, kItemIconTag);
    return sprite;
}

void cUtil::AddSprSceneIcon(gfx::Node* layer, const char* file, const char* scene) {
    if (!layer || !file || !scene) return;
    // The old icon goes before the new one is loaded, so a failed load leaves the layer without a
    // scene icon.
    layer->removeChildByTag(kSceneIconTag, true);
    CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile(file, scene);
    if (!sprite) return;
    LoopFromStart(sprite);
    const gfx::Rect bound = sprite->aniGetLayerBound(0, 0, true);
    const gfx::Size& size = layer->getContentSize();
    // Width and height are scaled separately, so the picture fills the layer and may be stretched:
    // a 50 by 50 bound in a 100 by 50 layer gives scales 2 and 1. The test keeps a zero bound out
    // of the division.
    if (bound.size.width != 0.0f && bound.size.height != 0.0f)
        sprite->setScale(size.width / bound.size.width, size.height / bound.size.height);
    layer->addChild(sprite, 0, kSceneIconTag);
}

CCQ7Sprite* cUtil::AddDialogueIcon(gfx::Node* layer, int id) {
    cDataFileManager* tables = Tables();
    const DIALOGUE_ICON* row = tables && layer ? tables->GetGetDialogueIcon(id) : nullptr;
    if (!row) return nullptr;
    const std::string file = DataFileName("spr/" + Field(row->spriteName));
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), Field(row->multiSceneName).c_str());
    if (!sprite) return nullptr;
    gfx::Size rect = sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>").size;
    // Drawings without a "<bound>" rectangle are measured by their selection instead.
    if (rect.width == 0.0f && rect.height == 0.0f) rect = BoundsOf(sprite);
    fitIntoTarget(sprite, layer, rect);
    LoopFromStart(sprite);
    // No tag is set, so a caller that wants to remove the icon later needs the returned pointer.
    layer->addChild(sprite, -1);
    return sprite;
}

// --- special-ability icons ---

namespace {
const char* SpecialSceneOfImage(int type) {
    switch (type) {
    case 7: return "icon_exp";
    case 8: return "icon_gold";
    case 9: return "icon_rp";
    case 10: return "icon_o/e";
    default: return "";
    }
}

void AddFittedScene(gfx::Node* layer, const char* file, const std::string& scene) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, scene.c_str());
    if (!sprite) return;
    cUtil::fitIntoTarget(sprite, layer, BoundsOf(sprite));
    LoopFromStart(sprite);
    layer->addChild(sprite);
}
}  // namespace

// The result is true on every path, also for a null layer or a sprite that fails to load, so it
// does not tell whether an icon was added.
bool cUtil::AddSpecialAbilityIcon(gfx::Node* layer, int type) {
    if (!layer) return true;
    if (type >= 7 && type <= 10) {
        AddFittedScene(layer, "spr/image.q7spr", SpecialSceneOfImage(type));
        return true;
    }
    // The ability's category decides first. Types 13 and 14 are checked by number only when the
    // category is neither 0 nor 1.
    const int modifier = getAbilityToCategory(type);
    const char* scene = "";
    if (modifier == 0) scene = "icon_Luck";
    else if (modifier == 1) scene = "icon_Discount";
    else if (type == 13) scene = "icon_Luck";
    else if (type == 14) scene = "icon_Discount";
    AddFittedScene(layer, "spr/image_currency.q7spr", scene);
    return true;
}

void cUtil::setSpecialAbilityIcon(gfx::Node* layer, int kind, int id, bool lit) {
    if (!layer) return;
    // All children of the layer are dropped, not just an older icon, and this happens even when no
    // new icon follows.
    layer->removeAllChildren();
    if (kind == 13 || kind == 14) {
        stLUCKY_ITEM_CLIENT_INFO row;
        ClientRow(id, row);
        std::string scene = Field(row.cIconSceneName);
        // The unlit picture is a scene of its own with the suffix "_d": "icon_exp" becomes
        // "icon_exp_d".
        if (!lit) scene += "_d";
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/My_Item_acc_SkillIcon.q7spr", scene.c_str());
        if (!sprite) return;
        const gfx::Size rect = BoundsOf(sprite);
        if (rect.width != 0.0f && rect.height != 0.0f) {
            const gfx::Size& size = layer->getContentSize();
            // This scales like fitIntoTarget but does not move the sprite to the centre of the
            // layer.
            sprite->setScale(std::min(size.width / rect.width, size.height / rect.height));
        }
        LoopFromStart(sprite);
        layer->addChild(sprite);
        return;
    }
    if (kind < 1) return;
    std::string scene = SpecialSceneOfImage(kind);
    if (!lit) scene += "_d";
    AddFittedScene(layer, "spr/image.q7spr", scene);
}

// --- icon texts ---

std::string cUtil::SetIconName(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount) {
    // The rule changes the local copies of the ids, so the caller's values stay as they were.
    applyItemIdRule(id, storeId);
    const IconRows rows = Lookup(id, storeId);
    std::string text;
    if (rows.item) {
        text = Text(Field(rows.item->nameKey)).c_str();
    } else if (rows.store) {
        stLUCKY_ITEM_CLIENT_INFO client;
        // The accessory's own name is preferred; the general icon text serves store rows whose
        // skill has no client row.
        if (ClientRow(rows.store->skillUID, client)) text = Text(Field(client.name)).c_str();
        else if (const _IconInfo* icon = Icon(1, rows.store->probabilityIndex)) text = Text(Field(icon->stringIndex)).c_str();
    } else if (currencyKind > 0) {
        if (const _IconInfo* icon = Icon(2, currencyKind)) {
            text = Text(Field(icon->formatIndex)).c_str();
            // The text may use either placeholder: the first takes the plain number, the second
            // the form NumToMoney makes.
            STRINGUTIL::replace(text, "##AMOUNT##", static_cast<long long>(amount));
            STRINGUTIL::replace(text, "##COMMA_AMOUNT##", Grouped(amount));
        }
    }
    SetFont(font, text);
    return text;
}

std::string cUtil::SetIconDuration(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount) {
    applyItemIdRule(id, storeId);
    const IconRows rows = Lookup(id, storeId);
    std::string text;
    // Items of type 46 show a count of "1" whatever their itemValue is.
    if (rows.item) text = rows.item->itemType == 46 ? "1" : Grouped(rows.item->itemValue);
    else if (rows.store) text = Grouped(rows.store->itemCount);
    else if (currencyKind > 0) text = Grouped(amount);
    SetFont(font, text);
    return text;
}

std::string cUtil::SetIconType(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t amount) {
    (void)amount;
    // The ids are looked up as passed, without applyItemIdRule, so a store id has to arrive in
    // storeId.
    const IconRows rows = Lookup(id, storeId);
    std::string text;
    if (rows.item) {
        if (const _IconInfo* icon = Icon(0, rows.item->itemType)) text = Text(Field(icon->stringIndex)).c_str();
    } else if (rows.store) {
        stLUCKY_ITEM_CLIENT_INFO client;
        if (ClientRow(rows.store->skillUID, client)) text = Text(Field(client.name)).c_str();
        else if (rows.store->probabilityIndex >= 0) text = Text("s3836").c_str();
    } else if (currencyKind > 0) {
        if (const _IconInfo* icon = Icon(2, currencyKind)) text = Text(Field(icon->stringIndex)).c_str();
    }
    SetFont(font, text);
    return text;
}

std::string cUtil::SetVauleNum(CCQ7Font* font, int id, int storeId, int currencyKind, int64_t count, int64_t amount) {
    const IconRows rows = Lookup(id, storeId);
    int64_t unit = 0;
    if (rows.item) unit = rows.item->itemValue;
    else if (rows.store) unit = rows.store->itemCount;
    else if (currencyKind > 0) unit = count;
    std::string text = Text("mgi1827").c_str();
    // The shown number is the row's unit times the amount: an itemValue of 10 with amount 3 fills
    // ##NUM## from 30. For a currency the count argument is the unit.
    STRINGUTIL::replace(text, "##NUM##", Grouped(SaturatingMul(unit, amount)));
    SetFont(font, text);
    return text;
}

// --- card grades ---

std::string cUtil::GetCardGradeString(int grade) {
    static const char* const kKeys[6] = {"mg2268", "mg2269", "mg2270", "mg2271", "mg2272", "mg2273"};
    // Grades 0 to 5 index the six keys; anything else gives an empty text instead of reading past
    // the array.
    if (grade < 0 || grade > 5) return std::string();
    return Text(kKeys[grade]).c_str();
}

void cUtil::UpdateCardGradeNameWithStyle(CCQ7Font* font, int grade) {
    // Only grades 1 to 4 are styled; for others the font keeps its text, colour and size.
    if (!font || grade < 1 || grade > 4) return;
    // The grade is appended as a digit, not added: grade 3 reads "mg13013".
    const std::string key = "mg1301" + std::to_string(grade);
    cStringTable* strings = cSingleton<cStringTable>::sharedClass();
    font->setText(strings->getText(key.c_str()).c_str());
    font->setTextColor(strings->getFontColor(key.c_str()));
    // The size is optional in the table: a missing entry or a size of 0 keeps the font's current
    // size.
    if (const _stringTableData* entry = strings->getTableData(key.c_str()))
        if (entry->size > 0) font->setFontSize(entry->size);
}

bool cUtil::addRandomCardImage(gfx::Node* layer, int grade, int number, bool withClass, int tag) {
    static const char* const kScenes[6] = {"compose_cardC", "compose_cardB", "compose_cardA",
                                           "compose_cardA+", "compose_cardS", "compose_cardS+"};
    if (!layer || grade < 0 || grade > 5) return false;
    // The old card is removed before the new one is built, so a failure below leaves the slot
    // empty. A tag of 0 or less removes nothing, and cards then pile up.
    if (tag > 0) layer->removeChildByTag(tag, true);
    CCQ7AnimationUILayerEx* ui = CCQ7AnimationUILayerEx::simpleUI("spr/largeCardBg.q7spr", kScenes[grade]);
    if (!ui) return false;
    char scene[32];
    if (withClass) {
        if (CCQ7Sprite* cls = ui->getControlAsCCQ7Sprite("<scene>class")) {
            // Grades count from 0 but the class scenes count from 1: grade 0 selects
            // "class_1_eft".
            std::snprintf(scene, sizeof scene, "class_%d_eft", grade + 1);
            cls->setMultiSceneWithName(scene);
            cls->aniSetPlayLoop(true);
        }
    }
    ui->aniSetPlayLoop(true);
    ui->playAnimation();
    if (gfx::Node* root = ui->getUINode()) {
        const gfx::Rect box = root->getBoundingBox();
        const gfx::Size& size = layer->getContentSize();
        // Each axis gets its own scale, so the card fills the layer exactly; an empty box skips
        // this and avoids dividing by zero.
        if (box.size.width != 0.0f && box.size.height != 0.0f) {
            ui->setScale(size.width / box.size.width, size.height / box.size.height);
            ui->setPosition(0.0f, 0.0f);
        }
    }
    // A number of 0 or less leaves the number control as the UI file defines it.
    if (number > 0) {
        if (CCQ7Sprite* num = ui->getControlAsCCQ7Sprite("<scene>num")) {
            std::snprintf(scene, sizeof scene, "num_%d", number);
            num->setMultiSceneWithName(scene);
        }
    }
    layer->addChild(ui, 0, tag);
    return true;
}

// --- the reward-list helpers ---

gfx::Node* createItemIconImage(int currencyKind, int64_t amount, int64_t exp, int itemId, gfx::Node* layer) {
    if (!layer) return nullptr;
    // Negative arguments mean "not given", and 0 is a valid currency kind. The order is currency,
    // then exp, then item, so an entry that sets several shows only the first.
    if (currencyKind >= 0) return cUtil::addCurrencyIcon(layer, currencyKind, CURRENCY_ICON_NORMAL, false);
    if (exp >= 0) {
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/image.q7spr", "EX");
        if (!sprite) return nullptr;
        LoopFromStart(sprite);
        cUtil::fitIntoTarget(sprite, layer, BoundsOf(sprite));
        layer->addChild(sprite, -1);
        return sprite;
    }
    (void)amount;
    // The item goes through AddIconImage as a gift picture, with -1 for the box, store and
    // currency it does not have.
    if (itemId >= 0) return cUtil::AddIconImage(layer, -1, itemId, -1, -1, -1, true);
    return nullptr;
}

std::string createItemCount(int currencyKind, int64_t amount, int64_t exp, int itemId, CCQ7Font* font) {
    std::string text;
    // This follows the order of createItemIconImage, so the count belongs to the picture shown
    // beside it. An item counts as "1".
    if (currencyKind >= 0) text = Grouped(amount);
    else if (exp >= 0) text = Grouped(exp);
    else if (itemId >= 0) text = "1";
    SetFont(font, text);
    return text;
}

std::string createItemName(int currencyKind, int64_t amount, int64_t exp, int itemId, CCQ7Font* font) {
    // Here the item comes first, even when a currency is given, and only from id 1 up. Everything
    // else is named by its count.
    if (itemId >= 1) return cUtil::SetIconName(font, itemId, -1, -1, -1);
    return createItemCount(currencyKind, amount, exp, itemId, font);
}
