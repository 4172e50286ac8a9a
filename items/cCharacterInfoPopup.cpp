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
#include "items/CardPopupHelpers.h"
#include "items/CardUpgradeRows.h"
#include "items/cCharacterComparePopup.h"
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cCharacterUpgradeInfoPopup.h"
#include "progress/cCollectionBalloon.h"
#include "progress/cMapGuidePopupnew.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds the information popup of one card, owned or not, and answers its buttons.
// InitcCharacterInfo stores the flags and calls SetCharacterInfo, which works out the character
// type, level, copies and ownership and fills the texts and gauges. It ends with SetAbilitybyLevel
// and SetBtn, which read those members and so must come last. While filling, the code leaves card
// uids, quest numbers and list places on the buttons as user values and tags; OnCommand and
// onAbilityBalloon read them back when a button is pressed.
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

// The layer must not be null here; a missing font is skipped.
void SetFont(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

/// The icon scene of a ratio current / maximum: "<base>_2" from 1.0, "<base>_1" from 0.5, else none.
const char* RatioStep(int64_t current, int64_t maximum) {
    // A maximum of 0 or less has no step. With a maximum of 100, 49 gives none, 50 gives "_1" and
    // 100 gives "_2"; full is tested first because it also passes the half test.
    if (maximum <= 0) return nullptr;
    if (current >= maximum) return "_2";
    if (2 * current >= maximum) return "_1";
    return nullptr;
}

constexpr const char* kGaugeFile = "spr/gauge01.q7spr";

/// current / maximum, 0 when the maximum is 0 or less (no next level, no maximum).
float Ratio(int64_t current, int64_t maximum) {
    // There is no upper limit: 3 of 10 gives 0.3, but 15 of 10 gives 1.5.
    if (maximum <= 0 || current <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum));
}

/// Empties the layer and adds a looping sprite of the popup file's multi-scene.
void LoopInto(gfx::Node* layer, const char* scene) {
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(cCharacterInfoPopup::kFile, scene)) {
        sprite->aniSetPlayLoop(true);
        layer->addChild(sprite);
    }
}

/// A bar of "spr/gauge01.q7spr" moved to the ratio in 0.2 s.
void FillGauge(gfx::Node* layer, const char* scene, float ratio) {
    if (!layer) return;
    cUtil::UpdateGauge(layer, CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, scene), ratio, nullptr, nullptr, true,
                       0.2f, nullptr, 0.0f);
}

/// The text cut with "..." to the font's width.
void SetCut(CCQ7Font* font, const std::string& text) {
    if (font) font->setTextCanonical(text.c_str(), font->getContentSize().width, "...");
}

/// The text keys of the abilities 7 to 10 (experience, gold, ranking points, the other one); null for others.
const char* AbilityTextKey(int kind) {
    switch (kind) {
        case 7: return "s4225";
        case 8: return "s4223";
        case 9: return "s4226";
        case 10: return "s4224";
        default: return nullptr;
    }
}

/// Replaces the popup of the same tag on the current scene's popup layer.
void AddToPopupLayer(gfx::Node* popup, int tag) {
    // A null popup ends here without touching the layer, so callers can pass the result of a
    // create call unchecked and a failed one leaves the open popup in place.
    cUiPopupLayer* layer = popup ? cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    layer->removeChildByTag(tag, true);
    layer->addChild(popup, 0, tag);
}

}  // namespace

cCharacterInfoPopup* cCharacterInfoPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterInfoPopup(),
                                 [](cCharacterInfoPopup* popup) { return popup->init(); });
}

cCharacterInfoPopup* cCharacterInfoPopup::create(int itemInfoUID, bool showMax, bool catalogue, bool fromInventory,
                                                 bool quest) {
    return gfx::init_autorelease(new (std::nothrow) cCharacterInfoPopup(), [&](cCharacterInfoPopup* popup) {
        // The tag is set only after a successful load. The popup is not added to a layer here;
        // that is left to the caller.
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
    // Decides in SetBtn whether the upgrade controls can appear at all.
    m_upgradeAllowed = fromInventory;
    setCommandTarget(this, &cCharacterInfoPopup::OnCommand);
    SetCharacterInfo();
    moveInfoButtons();
    return true;
}

// Shifts the two info buttons right by the width of their labels. The shift is added to the
// present position, so a second call would move them again: x 40 with a label 60 wide becomes 100,
// then 160. It is therefore called from InitcCharacterInfo and not from SetCharacterInfo.
void cCharacterInfoPopup::moveInfoButtons() {
    for (const auto& pair : {std::make_pair("<_btn>info1", "<_text>lucky"), std::make_pair("<_btn>info2", "<_text>discount")}) {
        gfx::Node* button = getControl(pair.first);
        CCQ7Font* font = getControlAsCCQ7Font(pair.second);
        if (!button || !font) continue;
        button->setPositionX(button->getPositionX() + font->getTextBounding().size.width);
    }
}

void cCharacterInfoPopup::ViewOpenQuestBalloon(gfx::Node* control) { showBalloon(control, Text("mg5357"), 18.0f, 3, 0.0f); }

void cCharacterInfoPopup::showBalloon(gfx::Node* anchor, const std::string& text, float gap, int direction,
                                      float maxWidth) {
    if (!anchor) return;
    cCollectionBalloon* balloon = cCollectionBalloon::node();
    if (!balloon) return;
    // A width of 0 sets no size limit; otherwise the text gets that width and up to 500 in height.
    if (maxWidth > 0.0f) balloon->setMaxSize(gfx::Size(maxWidth, 500.0f));
    if (!balloon->InitWithText(kFile, "help_balloon", text.c_str(), direction))
        return;
    balloon->enableAutoCloseByTouch(true, true);
    balloon->SetAutoCloseTime(2.0f);
    balloon->SetPositionByParentControl(this, anchor, gap, direction);
}

void cCharacterInfoPopup::SetCharacterInfo() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cTarnelItemManager* items = Items();
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = items ? items->GetItemInfo(m_itemInfoUID) : nullptr;
    // Without an item row the members and controls stay as they were.
    if (!row) return;
    m_characterType = row->characterType;
    const int maxLevel = items->Get_Card_Max_Upgrade_Level(m_characterType);
    cCardTarnelItem* owned = inventory ? inventory->GetCardItemForItemUID(m_itemInfoUID) : nullptr;
    int32_t values[13] = {};
    if (owned) {
        // Here m_showMax overrides even the level of an owned card, and the values below are
        // fetched to match.
        m_level = m_showMax ? maxLevel : owned->getCardLevel();
        m_copies = owned->GetHaveItem()->nCount;
        cUtil::GetCardAbillityForOwnedUID(values, owned->GetHaveItem()->OwnedItemUID, m_showMax);
    } else {
        m_level = m_showMax ? maxLevel : 1;
        m_copies = 0;
        // Without an owned card there is no uid to ask by, so the values come from the item id and
        // the level just chosen.
        cUtil::GetCardAbillityForOtherUser(values, m_itemInfoUID, m_level);
    }
    // A level above the table's maximum is shown as the maximum; a maximum of 0 or less sets no
    // bound.
    if (maxLevel > 0 && m_level > maxLevel) m_level = maxLevel;
    _LEVELUP_COST_TABLE cost{};
    // The cost row is that of the next level: a card at level 5 reads the row for 6. When there is
    // none, m_needed is 0 and the level gauge stays empty.
    m_needed = items->Get_Card_Level_cost_Table(m_characterType, m_level + 1, cost) ? cost.nupgradeCount : 0;

    // Read by SetAbilitybyLevel, fillAbilitySlot and onAbilityBalloon, so it is set before the
    // slots are filled.
    m_owned = owned != nullptr;
    const _CharacterData character = tables ? tables->GetCharacterData(m_characterType) : _CharacterData{};

    const int luck = cUtil::GetCalcLuckyAbillity(values);
    const int discount = cUtil::GetCalcDiscountAbillity(values);
    const int maxLuck = cUtil::getMaxLuckyPointForItemUID(m_itemInfoUID);
    const int maxDiscount = cUtil::getMaxDiscountPointForItemUID(m_itemInfoUID);
    SetFont(this, "<text>title", Text(row->nameKey));
    cUtil::UpdateCardGradeNameWithStyle(getControlAsCCQ7Font("<text>grade"), character.grade);
    if (gfx::Node* token = getControl("<layer>token")) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const int rank = global ? global->getMyCurrentAllRank() : 0;
        const int64_t score = global ? static_cast<int32_t>(global->GetMyPlayerInfo()->UI.weekRankScore) : 0;
        cUtil::addCharacterToken(token, m_itemInfoUID, m_level, rank, score, true, 0, 0, "Idle");
    }
    LoopInto(getControl("<layer>token_eft"), "Popup_card_info_eft_token");
    LoopInto(getControl("<layer>token_eft_b"), "Popup_card_info_eft_token_b");
    std::string level = Text("mgi2171");
    STRINGUTIL::replace(level, "##CARDLEVEL##", m_level);
    SetFont(this, "<text>Level", level);
    SetFont(this, "<text>description_character",
            Text(cardpopup::Field(character.characterDesc, sizeof(character.characterDesc)).c_str()));
    // A maximum of 0 selects "mg5687" in place of the current and maximum text; the discount below
    // follows the same rule.
    std::string luckText = Text(maxLuck > 0 ? "mgi2165" : "mg5687");
    STRINGUTIL::replace(luckText, "##CURRENTLUCK##", luck);
    STRINGUTIL::replace(luckText, "##MAXLUCK##", maxLuck);
    SetFont(this, "<_text>gauge_num2", luckText);
    std::string discountText = Text(maxDiscount > 0 ? "mgi2166" : "mg5687");
    STRINGUTIL::replace(discountText, "##CURRENDISCOUNT##", discount);
    STRINGUTIL::replace(discountText, "##MAXDISCOUNT##", maxDiscount);
    SetFont(this, "<_text>gauge_num1", discountText);
    for (const auto& icon : {std::make_pair("<scene>luck", "icon_luck"), std::make_pair("<scene>discount", "icon_discount")}) {
        // One side is a std::string, so the characters are compared and not the addresses of two
        // literals.
        const bool isLuck = icon.second == std::string("icon_luck");
        const char* step = isLuck ? RatioStep(luck, maxLuck) : RatioStep(discount, maxDiscount);
        CCQ7Sprite* sprite = getControlAsCCQ7Sprite(icon.first);
        // Below half there is no step and the icon keeps the scene from the layout.
        if (!sprite || !step) continue;
        sprite->setMultiSceneWithName((std::string(icon.second) + step).c_str());
        sprite->aniSetPlayLoop(true);
    }
    FillGauge(getControl("<_layer>gauge"), "gauge_mint", Ratio(luck, maxLuck));
    FillGauge(getControl("<_layer>gauge02"), "gauge_purple", Ratio(discount, maxDiscount));

    // The level gauge: copies owned against copies needed (none needed: an empty gauge).
    const bool atMax = owned && owned->isMaxLevelCard();
    std::string stack = Text(atMax ? "mg4547" : "mgi2159");
    STRINGUTIL::replace(stack, "##CARDSTACKNUM##", static_cast<long long>(m_copies));
    STRINGUTIL::replace(stack, "##UPGRADENUM##", m_needed);
    // The text stands also when the bar's file does not open.
    SetFont(this, "<_text>num", stack);
    gfx::Node* levelGauge = getControl("<_layer>gauge_Lv");
    if (levelGauge) {
        levelGauge->removeAllChildrenWithCleanup(true);
        // With 3 copies of 10 needed the ratio is 0.3; spare copies push it above 1, as 15 of 10
        // gives 1.5.
        const float ratio = Ratio(m_copies, m_needed);
        cUtil::SetTokenGuage(levelGauge, kGaugeFile, "Card_gauge_1", getControlAsCCQ7Font("<_text>num"), ratio, ratio,
                             stack.c_str(), true, !atMax, 0.2f, false);
    }
    cUtil::setCharacterGaugeEft(getControl("<_scene>arr_up_blue"), getControlAsCCQ7Sprite("<_scene>arr_up_green"),
                                m_itemInfoUID, levelGauge, "Card_gauge_1_u_eft", -1);
    // The notice is for a card that is not owned, the gauge for one that is; in the catalogue both
    // are hidden.
    if (gfx::Node* notFound = getControl("<text>Notfound")) notFound->setVisible(!owned && !m_catalogue);
    if (gfx::Node* gauge = getControl("<scene>gauge_Lv")) gauge->setVisible(owned && !m_catalogue);
    if (gfx::Node* more = getControl("<btn>more1")) more->setVisible(true);
    if (gfx::Node* howToGet = getControl("<scene>howtoget")) {
        if (owned && !m_catalogue) {
            howToGet->setVisible(false);
        } else {
            CCQ7Font* gain = getControlAsCCQ7Font("<_text>howtoget02");
            // Shown only if the gain text could be set, so the heading does not stand without its
            // text.
            howToGet->setVisible(gain && cUtil::setCardGainInformationInCube(gain, m_characterType));
        }
    }
    if (gfx::Node* equip = getControl("<btn>equip")) {
        // The first owned card of the item is the one to equip; the equipped card has no button.
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // OnCommand reads this uid when the button is pressed; 0 stands for no owned card and
        // opens nothing there.
        equip->setUserValue(owned ? owned->GetHaveItem()->OwnedItemUID : 0);
        // Compares pointers, so the button disappears when this very card object is the equipped
        // one.
        if (owned && global && global->GetMyEquipCard() == owned) equip->setVisible(false);
    }
    SetAbilitybyLevel();
    SetBtn();
}

void cCharacterInfoPopup::SetAbilitybyLevel() {
    // All slots are emptied first, so a shorter list on a later call leaves no old lines behind.
    for (int n = 1; n <= MaxBonusAbilityCount; ++n)
        if (gfx::Node* slot = getControl(cardpopup::Numbered("<layer>skill_%d", n).c_str()))
            slot->removeAllChildrenWithCleanup(true);
    // In the catalogue the card counts as not owned, even if the player has it.
    const bool notOwned = m_catalogue || !m_owned;
    std::vector<_stCharSpecialAbility> list;
    cUtil::getCharacterSpecialAbilityList(m_level, m_characterType, list, -1, notOwned);
    int n = 0;
    // Two counters run here: index is the place in the list, n the slot on screen. Entries with an
    // open level of 0 or less use no slot, so open levels 0, 3 and 5 put list places 1 and 2 into
    // slots 1 and 2.
    for (size_t index = 0; index < list.size() && n < MaxBonusAbilityCount; ++index) {
        const _stCharSpecialAbility& entry = list[index];
        if (entry.nOpenLevel <= 0) continue;
        // The slot number advances even if the slot or its layout is missing, so later entries
        // keep their slots.
        gfx::Node* slot = getControl(cardpopup::Numbered("<layer>skill_%d", ++n).c_str());
        CCQ7UILayerEx* line = slot ? CCQ7UILayerEx::simpleUI(kFile, "ability_layer") : nullptr;
        if (!line) continue;
        slot->addChild(line);
        // The line is a layer of its own with its own buttons, so their commands have to be
        // directed to this popup.
        line->setCommandTarget(this, &cCharacterInfoPopup::OnCommand);
        fillAbilitySlot(line, entry, static_cast<int>(index));
    }
}

void cCharacterInfoPopup::fillAbilitySlot(CCQ7UILayerEx* line, const _stCharSpecialAbility& entry, int index) {
    const int kind = entry.abilityType;
    // Reaching the level and being open are separate: a kind 13 ability can be reached and still
    // wait for its quest.
    const bool reached = m_level >= entry.nOpenLevel;
    gfx::Node* balloon = line->getControl("<btn>ability_showBalloon");
    gfx::Node* more = line->getControl("<btn>more1");
    gfx::Node* quest = line->getControl("<btn>go_q");
    gfx::Node* icon = line->getControl("<layer>skill");
    // The balloon reads the entry's place in the list from the button's tag.
    if (balloon) balloon->setTag(index);
    std::string text;
    int64_t balloonValue = kind;
    // For kind 13 the text and balloon value depend on the state. An owned card at level 4 with an
    // ability opening at 6 shows "mgi2261" with the number 6 and stores kBalloonBelowLevel. At
    // level 6 and still closed it shows "mg5496" and stores kBalloonQuestOpen. Otherwise the
    // skill's own text and ability value stay.
    if (kind == 13) {
        balloonValue = entry.abilityValue;
        cUtil::getCharacterSkillValue(m_characterType, entry.nOpenLevel, m_level, entry.abilityValue, text, false);
        if (!reached && m_owned) {
            text = Text("mgi2261");
            STRINGUTIL::replace(text, "##MAXLEVEL##", entry.nOpenLevel);
            balloonValue = kBalloonBelowLevel;
        } else if (reached && !entry.isOpen) {
            text = Text("mg5496");
            balloonValue = kBalloonQuestOpen;
        }
        // The icon appears as soon as the level is reached, and entry.isOpen tells the helper
        // whether the ability is open.
        if (reached || entry.isOpen) cUtil::setSpecialAbilityIcon(icon, 13, entry.abilityValue, entry.isOpen);
        // The quest button needs an owned card outside the catalogue and quest views, with the
        // level reached and the ability still closed.
        const bool takeQuest = m_owned && !m_catalogue && !m_quest && reached && !entry.isOpen;
        if (quest) {
            quest->setUserValue(entry.abilityValue);
            quest->setVisible(takeQuest);
            // The callback runs after the delay and then uses both the popup and the button, so
            // both must still exist at that moment.
            if (takeQuest)
                quest->runAction(gfx::Sequence::create(gfx::DelayTime::create(kQuestBalloonDelay),
                                                       gfx::CallFunc::create([this, quest] { ViewOpenQuestBalloon(quest); })));
        }
        if (more) {
            more->setUserValue(entry.abilityValue);
            // For an owned card outside the catalogue and quest views this is the exact opposite
            // of takeQuest, so one of the two buttons shows. In the quest view this one shows in
            // every state. Both carry the same number for OnCommand.
            more->setVisible(m_quest || (m_owned && !m_catalogue && (!reached || entry.isOpen)));
        }
    } else {
        if (more) more->setVisible(false);
        if (quest) quest->setVisible(false);
        if (kind == 14) {
            balloonValue = entry.abilityValue;
            // Passes the open level in both level places, so this text does not change with the
            // card's level; kind 13 above passes m_level.
            cUtil::getCharacterSkillValue(m_characterType, entry.nOpenLevel, entry.nOpenLevel, entry.abilityValue,
                                          text, false);
            if (entry.isOpen) cUtil::setSpecialAbilityIcon(icon, 14, entry.abilityValue, true);
        } else if (const char* key = AbilityTextKey(kind)) {
            text = Text(key);
            // An open ability shows its present value and a closed one its maximum: with value 3
            // and maximum 10, that is 3 or 10.
            STRINGUTIL::replace(text, "##VALUE##", entry.isOpen ? entry.abilityValue : entry.abilityMAX);
            if (entry.isOpen && icon) {
                icon->removeAllChildrenWithCleanup(true);
                cUtil::AddSpecialAbilityIcon(icon, kind);
            }
        }
    }
    // Set after the branches, since kinds 13 and 14 may have replaced the starting value.
    if (balloon) balloon->setUserValue(balloonValue);
    // Below the level the text goes to the lock's font and the method returns, so the lock stays
    // visible. From the level on the lock is hidden and the text goes to the normal font, with the
    // looping effect only if the ability is open.
    if (!reached) {
        std::string open = Text("mgi2408");
        STRINGUTIL::replace(open, "##STATOPENLV##", entry.nOpenLevel);
        SetFont(line, "<_text>ability_lv", open);
        SetCut(line->getControlAsCCQ7Font("<text>ability_lock"), text);
        return;
    }
    if (gfx::Node* lock = line->getControl("<layer>lockparent")) lock->setVisible(false);
    SetCut(line->getControlAsCCQ7Font("<text>ability"), text);
    if (entry.isOpen) LoopInto(line->getControl("<layer>eft_bg"), "ability_layer_eft_bg");
}

void cCharacterInfoPopup::SetAbilityText(CCQ7Font* font, const char* text, bool visible) {
    if (!font) return;
    // A null text is shown as an empty one.
    font->setText(text ? text : "");
    font->setVisible(visible);
}

void cCharacterInfoPopup::SetBtn() {
    gfx::Node* upgrade = getControl("<btn>upgrade");
    gfx::Node* disabled = getControl("<btn>upgrade_d");
    gfx::Node* maxText = getControl("<text>MaxLv");
    // The three controls are handled together; if one is missing, none is changed.
    if (!upgrade || !disabled || !maxText) return;
    if (!m_upgradeAllowed) {
        upgrade->setVisible(false);
        disabled->setVisible(false);
        maxText->setVisible(false);
        return;
    }
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(m_itemInfoUID) : nullptr;
    // Without a card there is nothing to upgrade and no uid to store, so both buttons are hidden.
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
    // Exactly one of the two buttons is visible. The "_d" button is still a command of its own:
    // pressing it shows a notice with the reason.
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
    if (!cardpopup::TakeCommand(name, 7)) return;
    cInventory* inventory = Inventory();
    if (name == "<btn>Close") {
        closePopup(nullptr);
    } else if (name == "<btn>more") {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const long long mine = global ? global->GetMyPlayerInfo()->UI.userUID : 0;
        // Hands over the level shown here, so the detail popup does not work out one of its own. A
        // popup already open under that tag is replaced.
        AddToPopupLayer(cCharacterDetailAbilityInfo::create(mine, m_itemInfoUID, false, m_level, m_showMax),
                        cCharacterDetailAbilityInfo::kTag);
    } else if (name == "<btn>upgrade_d") {
        // The card is looked up afresh, because its level may have changed since the buttons were
        // filled.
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
        // The uid stored by SetBtn is checked against the inventory again, so a card that has
        // since gone opens nothing.
        if (inventory && inventory->GetCardItem(uid)) cCharacterUpgradeInfoPopup::create(uid);
    } else if (name == "<btn>equip") {
        const int64_t uid = sender ? sender->getUserValue() : 0;
        if (uid > 0) AddToPopupLayer(cCharacterComparePopup::create(uid), cCharacterComparePopup::kTag);
    } else if (name == "<btn>lucky_desc" || name == "<btn>discount_desc") {
        const bool luck = name == "<btn>lucky_desc";
        showBalloon(getControl(luck ? "<scene>luck" : "<scene>discount"), Text(luck ? "mg5355" : "mg5356"), 8.0f, 4, 0.0f);
    } else if (name == "<btn>ability_showBalloon") {
        onAbilityBalloon(sender);
    } else if (name == "<_btn>info1" || name == "<_btn>info2") {
        cMapGuidePopupnew::show(name == "<_btn>info1" ? 200 : 201, false);
    } else if (name == "<btn>more1" || name == "<btn>go_q") {
        // The number comes from the user value fillAbilitySlot stored on the pressed button;
        // without a sender it is 0.
        const int quest = sender ? static_cast<int>(sender->getUserValue()) : 0;
        cardupgrade::OpenQuest(m_itemInfoUID, m_characterType, m_level, quest, m_quest);
    }
}

void cCharacterInfoPopup::onAbilityBalloon(gfx::Node* button) {
    if (!button) return;
    const float width = button->getContentSize().width;
    // Holds either one of the two kBalloon marks or an ability kind or value, so the marks must
    // differ from every real kind and value.
    const int64_t value = button->getUserValue();
    if (value == kBalloonQuestOpen) {
        showBalloon(button, Text("mg5496"), 8.0f, 4, width);
    } else if (value == kBalloonBelowLevel) {
        // The slot's own text: the level at which the ability opens.
        std::vector<_stCharSpecialAbility> list;
        // Uses the same arguments as SetAbilitybyLevel, because the button's tag is a place in
        // that list. With other arguments the tag could point to a different ability and show the
        // wrong level.
        cUtil::getCharacterSpecialAbilityList(m_level, m_characterType, list, -1, m_catalogue || !m_owned);
        const int index = button->getTag();
        std::string text = Text("mgi2261");
        if (index >= 0 && index < static_cast<int>(list.size()))
            STRINGUTIL::replace(text, "##MAXLEVEL##", list[static_cast<size_t>(index)].nOpenLevel);
        showBalloon(button, text, 8.0f, 4, width);
    } else {
        cUtil::addBalloonSpecialDescription(button, -1, m_itemInfoUID, m_level, this, 4, width);
    }
}
