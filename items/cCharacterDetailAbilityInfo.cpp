// @file The detailed ability popup of a card.
#include "items/cCharacterDetailAbilityInfo.h"

#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Menu.h"
#include "items/CardPopupHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/AbilityValues.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// Fills the popup that sets a card's luck and discount at one level against the values at its top
// upgrade level, and lists its special abilities. The create function stores its arguments through
// InitcCharacterDetailAbilityInfo, which calls SetCharacterAbilityInfo. That method settles
// m_level, sorts the growth rows into the luck and discount maps and computes m_maxValues before
// it runs the three setters, which read this state and so depend on that order. Both panels go
// through fillPanel, steered by a Panel record of control names and text keys. Presses come back
// through OnCommand, which closes the popup or opens a description balloon.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

// A null layer or a name the layout lacks is skipped, so callers can run through numbered names
// without checking them first.
void Show(CCQ7UILayer* layer, const std::string& name, bool on) {
    if (gfx::Node* node = layer ? layer->getControl(name.c_str()) : nullptr) node->setVisible(on);
}

// Text and visibility change together; a control that is missing or is not a font is skipped.
void SetText(CCQ7UILayer* layer, const std::string& name, const std::string& text, bool visible) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name.c_str()) : nullptr) {
        font->setText(text.c_str());
        font->setVisible(visible);
    }
}

const gfx::Color4B kLockedGrey(100, 110, 140, 255);

}  // namespace

/// The names of one panel (luck or discount).
struct cCharacterDetailAbilityInfo::Panel {
    const char* scene;        ///< the panel's multi-scene and holder layer
    int tag;
    const char* icon;         ///< the icon sprite and the scenes "<icon>_1", "<icon>_2"
    const char* iconScene;
    const char* numText;
    // Key of the total's text, in which currentMark and maxMark are replaced by the numbers.
    const char* numKey;
    const char* currentMark;
    const char* maxMark;
    // Key of the text that gives one row's current and maximum value.
    const char* rowKey;
    // Control of the popup itself, not of the panel's layer; hidden once the panel lists a row.
    const char* dark;
    // Chooses both the calculation and the row map: luck when true, discount when false.
    bool luck;
};

cCharacterDetailAbilityInfo* cCharacterDetailAbilityInfo::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterDetailAbilityInfo(),
                                 [](cCharacterDetailAbilityInfo* popup) { return popup->init(); });
}

cCharacterDetailAbilityInfo* cCharacterDetailAbilityInfo::create(long long uid, int itemId, bool otherUser, int level,
                                                                 bool showMax) {
    return gfx::init_autorelease(new (std::nothrow) cCharacterDetailAbilityInfo(),
                                 [&](cCharacterDetailAbilityInfo* made) {
                                     return made->InitcCharacterDetailAbilityInfo(uid, itemId, otherUser, level, showMax);
                                 });
}

bool cCharacterDetailAbilityInfo::InitcCharacterDetailAbilityInfo(long long uid, int itemId, bool otherUser,
                                                                  int level, bool showMax) {
    // A failed load returns before a field is stored, so the popup keeps its defaults.
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Stats_Pop", true, 1)) return false;
    m_uid = uid;
    m_itemId = itemId;
    m_otherUser = otherUser;
    m_level = level;
    m_showMax = showMax;
    setTag(kTag);
    setCommandTarget(this, &cCharacterDetailAbilityInfo::OnCommand);
    // Reads the item, level and maximum flag, so it has to follow the assignments above.
    SetCharacterAbilityInfo();
    return true;
}

void cCharacterDetailAbilityInfo::SetCharacterAbilityInfo() {
    cDataFileManager* tables = Tables();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const _ITEM_INFO* row = items ? items->GetItemInfo(m_itemId) : nullptr;
    // Without an item row nothing below runs, and a level of -1 stays -1.
    if (!row || !items) return;
    const int type = row->characterType;
    const int maxLevel = items->Get_Card_Max_Upgrade_Level(type);
    // A level of -1 is replaced by the owned card's level, and m_showMax counts only when no card
    // is owned. With a maximum of 10, an owned card at level 4 gives 4 even if m_showMax is set;
    // without a card the result is 10 or 1. The number is stored, so a later call keeps it.
    if (m_level == -1) {
        cCardTarnelItem* owned = inventory ? inventory->GetCardItemForItemUID(m_itemId) : nullptr;
        m_level = owned ? owned->getCardLevel() : (m_showMax ? maxLevel : 1);
    }
    // The maps are multimaps and would take every row a second time if this ran again without
    // clearing.
    m_luckRows.clear();
    m_discountRows.clear();
    for (int level = 1; level <= maxLevel; ++level) {
        std::vector<_CARD_GROWTH_TYPE> rows;
        if (!items->GetCardGrowthType(type, level, rows)) continue;
        for (const _CARD_GROWTH_TYPE& growth : rows) {
            // A row is filed only at the level that opens it. If a row with openLevel 5 is also
            // returned for level 6, it is dropped there and so is not listed twice.
            if (growth.openLevel != level || growth.valueOpen <= 0) continue;
            // Modifier 0 files the row under luck and 1 under discount; rows with other modifiers
            // are left out. The stored ability index later serves as an index into the 13 values.
            const int modifier = tables->getCostumePointModifier(growth.abilityIndex);
            if (modifier == 0) m_luckRows.emplace(level, growth.abilityIndex);
            else if (modifier == 1) m_discountRows.emplace(level, growth.abilityIndex);
        }
    }
    // Has to come before the panels: with m_maxValues still zero, fillPanel would skip every row
    // and choose no icon step.
    cUtil::GetCardAbillityForOtherUser(m_maxValues, m_itemId, maxLevel);
    SetLuckyAbility();
    SetDiscountAbility();
    SetSpecialAbility();
}

void cCharacterDetailAbilityInfo::SetSpecialAbility() {
    cDataFileManager* tables = Tables();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    const _ITEM_INFO* row = items ? items->GetItemInfo(m_itemId) : nullptr;
    if (!row) return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    // The uid decides which list is built; m_otherUser matters only when the uids differ, where it
    // picks 3 or 2. For the player's own uid the last argument is true when the inventory has no
    // card of this item.
    const bool mine = global && m_uid == global->GetMyPlayerInfo()->UI.userUID;
    std::vector<_stCharSpecialAbility> list;
    if (mine)
        cUtil::getCharacterSpecialAbilityList(m_level, row->characterType, list, -1,
                                              !(inventory && inventory->GetCardItemForItemUID(m_itemId)));
    else
        cUtil::getCharacterSpecialAbilityList(m_level, row->characterType, list, m_otherUser ? 3 : 2, false);
    // All buttons are switched off first and the loop below switches on those with an entry. With
    // two entries, buttons 1 and 2 work and 3 to 5 stay off.
    for (int g = 1; g <= kSpecialSlots; ++g)
        if (auto* button = dynamic_cast<gfx::MenuItem*>(getControl(STRINGUTIL::printed("<btn>bg%02d", g).c_str())))
            button->setEnabled(false);
    for (int g = 1; g <= kSpecialSlots && g <= static_cast<int>(list.size()); ++g) {
        const _stCharSpecialAbility& entry = list[static_cast<size_t>(g - 1)];
        if (gfx::Node* icon = getControl(STRINGUTIL::printed("<_layer>skill%02d", g).c_str())) {
            cUtil::setSpecialAbilityIcon(icon, entry);
            icon->setVisible(true);
        }
        if (gfx::Node* effect = getControl(STRINGUTIL::printed("<_layer>eft_bg%02d", g).c_str())) {
            // Removes the effect of an earlier call, so a repeated call does not stack sprites and
            // a closed entry ends up with none.
            effect->removeAllChildrenWithCleanup(true);
            if (entry.isOpen)
                if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Stats_Pop_eft_bg")) {
                    sprite->aniSetPlayLoop(true);
                    effect->addChild(sprite);
                }
        }
        // The cast asks for a MenuItemSprite because getNormalImage is needed below; another kind
        // of button stays disabled.
        auto* button = dynamic_cast<gfx::MenuItemSprite*>(getControl(STRINGUTIL::printed("<btn>bg%02d", g).c_str()));
        if (!button) continue;
        button->setEnabled(true);
        // The description balloon reads the entry's place in the list from the button's tag.
        button->setTag(g - 1);
        const int kind = entry.abilityType;
        // An entry without a positive type keeps its enabled button and tag but gets no user
        // value, background or lock.
        if (kind <= 0) continue;
        // Kinds 13 and 14 hand on their ability value, the others the kind itself: kind 8 stores
        // 8, while kind 13 with value 205 stores 205.
        button->setUserValue(kind == 13 || kind == 14 ? entry.abilityValue : kind);
        if (entry.isOpen && (kind == 13 || kind == 14)) {
            if (auto* image = dynamic_cast<CCQ7Sprite*>(button->getNormalImage()))
                image->setMultiSceneWithName(kind == 14 ? "homeskill_bg1" : "homeskill_bg2");
        } else if (!entry.isOpen) {
            gfx::Node* lock = getControl(STRINGUTIL::printed("<_layer>ability_lv%d", g).c_str());
            if (!lock) continue;
            lock->removeAllChildrenWithCleanup(true);
            // An entry can be closed although its level is reached. At level 4 an entry opening at
            // 6 gets "skill_lock2" with the number 6; at level 6 or above a closed one gets
            // "skill_lock1" without text.
            const bool below = m_level < entry.nOpenLevel;
            CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, below ? "skill_lock2" : "skill_lock1");
            if (!mark) continue;
            if (below) {
                std::string text = Text("mg1977");
                STRINGUTIL::replace(text, "##Level##", entry.nOpenLevel);
                SetText(mark, "<_text>ability_lv", text, true);
            }
            lock->addChild(mark);
        }
    }
}

void cCharacterDetailAbilityInfo::SetLuckyAbility() {
    // The values are matched to Panel's fields by position, and most are plain strings, so a
    // swapped pair would still compile.
    fillPanel(Panel{"Stats_Luck", kTagLuckPanel, "<scene>icon_luck", "icon_luck", "<text>luck_num", "mgi2400",
                    "##CURRENTLUCK##", "##MAXLUCK##", "mgi2401", "<scene>bg_dark_1", true});
}

void cCharacterDetailAbilityInfo::SetDiscountAbility() {
    fillPanel(Panel{"Stats_Discount", kTagDiscountPanel, "<scene>icon_discount", "icon_discount",
                    "<text>discount_num", "mgi2402", "##CURRENTDISCOUNT##", "##MAXDISCOUNT##", "mgi2403",
                    "<scene>bg_dark_2", false});
}

// Builds a fresh layer for one panel, works out the values at m_level and compares them with
// m_maxValues.
void cCharacterDetailAbilityInfo::fillPanel(const Panel& panel) {
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kFile, panel.scene);
    if (!layer) return;
    const std::string holderName = std::string("<layer>") + panel.scene;
    if (gfx::Node* holder = getControl(holderName.c_str())) {
        // The old panel goes before the new one is added under the same tag, so calling a setter
        // again replaces its panel.
        holder->removeChildByTag(panel.tag, true);
        holder->addChild(layer, 0, panel.tag);
    }
    // Zeroed, so a kind that is not filled in reads as 0; the size matches the bound on kind
    // below.
    int32_t values[13] = {};
    cUtil::GetCardAbillityForOtherUser(values, m_itemId, m_level);
    const int current = panel.luck ? cUtil::GetCalcLuckyAbillity(values) : cUtil::GetCalcDiscountAbillity(values);
    const int maximum =
        panel.luck ? cUtil::GetCalcLuckyAbillity(m_maxValues) : cUtil::GetCalcDiscountAbillity(m_maxValues);
    // r >= 0.5 and r >= 1.0 compared without dividing, so exactly half and exactly full are met.
    if (CCQ7Sprite* icon = layer->getControlAsCCQ7Sprite(panel.icon)) {
        const char* step = nullptr;
        // With a maximum of 7, a current value of 4 gives 8 >= 7 and "_1", 3 gives 6 and no step,
        // and 7 gives "_2". Full is tested first because it also passes the half test. The 2LL
        // doubles in 64 bits, so large values do not overflow. Without a step the icon keeps the
        // scene it was loaded with.
        if (maximum > 0 && current >= maximum) step = "_2";
        else if (maximum > 0 && 2LL * current >= maximum) step = "_1";
        if (step) {
            icon->setMultiSceneWithName((std::string(panel.iconScene) + step).c_str());
            icon->aniSetPlayLoop(true);
        }
    }
    std::string total = Text(panel.numKey);
    STRINGUTIL::replace(total, panel.currentMark, current);
    STRINGUTIL::replace(total, panel.maxMark, maximum);
    SetText(layer, panel.numText, total, true);
    // Hides the open and the locked controls of all four rows, so rows that get no ability stay
    // blank.
    for (int j = 1; j <= 4; ++j)
        for (const std::string& name :
             {STRINGUTIL::printed("<text>status_%d", j), STRINGUTIL::printed("<_text>CP_%d", j),
              STRINGUTIL::printed("<scene>status_dot_%d", j), STRINGUTIL::printed("<layer>Lock%d", j),
              STRINGUTIL::printed("<_text>status_%d_lock", j), STRINGUTIL::printed("<_text>CP_%d_lock", j)})
            Show(layer, name, false);
    int j = 0;
    // The multimap runs in ascending key order, so abilities that open at lower levels take the
    // upper row numbers.
    for (const auto& entry : panel.luck ? m_luckRows : m_discountRows) {
        const int kind = entry.second;
        // The range test has to stand before the array reads. A skipped entry does not advance j,
        // so the shown rows have no gaps: if the second of three entries is skipped, the third
        // takes row 2.
        if (kind < 0 || kind >= 13 || values[kind] < 0 || m_maxValues[kind] < 1) continue;
        ++j;
        const bool open = m_level >= entry.first;
        std::string param = Text(panel.rowKey);
        STRINGUTIL::replace(param, "##CURRENTPARAM##", values[kind]);
        STRINGUTIL::replace(param, "##MAXPARAM##", m_maxValues[kind]);
        // A row has an open and a "_lock" font with the same text, and exactly one of the two is
        // made visible.
        SetText(layer, STRINGUTIL::printed("<_text>CP_%d", j), param, open);
        SetText(layer, STRINGUTIL::printed("<_text>CP_%d_lock", j), param, !open);
        if (CCQ7Font* grey = layer->getControlAsCCQ7Font(STRINGUTIL::printed("<_text>CP_%d_lock", j).c_str()))
            grey->setTextColor(kLockedGrey);
        const std::string name = Text(cUtil::GetAbilityString(kind));
        SetText(layer, STRINGUTIL::printed("<text>status_%d", j), name, open);
        SetText(layer, STRINGUTIL::printed("<_text>status_%d_lock", j), name, !open);
        if (CCQ7Font* grey = layer->getControlAsCCQ7Font(STRINGUTIL::printed("<_text>status_%d_lock", j).c_str()))
            grey->setTextColor(kLockedGrey);
        Show(layer, STRINGUTIL::printed("<scene>status_dot_%d", j), open);
        // At level 3 an ability opening at 5 gets a lock mark with the number 5; at level 5 it
        // already counts as open.
        if (!open) {
            gfx::Node* lock = layer->getControl(STRINGUTIL::printed("<layer>Lock%d", j).c_str());
            if (lock) {
                lock->setVisible(true);
                lock->removeAllChildrenWithCleanup(true);
                if (CCQ7UILayerEx* mark = CCQ7UILayerEx::simpleUI(kFile, "Stats_lock")) {
                    std::string text = Text("mgi2408");
                    STRINGUTIL::replace(text, "##STATOPENLV##", entry.first);
                    SetText(mark, "<text>Lv", text, true);
                    lock->addChild(mark);
                }
            }
        }
    }
    if (j > 0) Show(this, panel.dark, false);
}

void cCharacterDetailAbilityInfo::OnCommand(gfx::Node* sender, void* command) {
    // A null command becomes an empty name, which matches no button below.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!cardpopup::TakeCommand(name, 7)) return;
    if (name == "<btn>x") {
        closePopup(nullptr);
        return;
    }
    for (int n = 1; n <= 5; ++n) {
        if (name != STRINGUTIL::printed("<btn>bg%02d", n)) continue;
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const long long mine = global ? global->GetMyPlayerInfo()->UI.userUID : 0;
        const int questState = m_uid == mine ? -1 : 3;
        // Buttons 1 to 3 pass direction 7 to the balloon, buttons 4 and 5 pass 1.
        const int direction = n <= 3 ? 7 : 1;
        cUtil::addBalloonSpecialDescription(sender, questState, m_itemId, m_level, this, direction, 500.0f);
        return;
    }
}
