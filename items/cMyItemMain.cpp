// @file The My Items scene: lifecycle, the info panel, the inventory area and the tutorial queries.
#include "items/cMyItemMain.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "host/engine/Actions.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cMyItemMainLinks.h"
#include "items/cMyItemMainSupport.h"
#include "lobby/cGNB_TopUI.h"
#include "room/cPlayBar.h"
#include "text/AbilityValues.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "data/cCardTarnelItem.h"
#include "data/cEventInfo.h"
#include "data/cTarnelItem.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cNavigationSystem.h"

using namespace myitemrx;

namespace {

constexpr int kKeyBack = 6;
constexpr int kFuncInfoMode = 25;
constexpr int kFuncMileage = 54;
constexpr int kEventMileage = 11;
constexpr int kOptionMileageLevel = 50;
constexpr int kTagTopBar = 8;
// An ability of this kind or of the home kind takes one of the first panel slots. It has its own
// button background and stores its value on the button instead of its kind.
constexpr int kKindQuestSkill = 13;
constexpr int kKindHomeSkill = 14;
// StartScene schedules the repeating check under this key and EndScene unschedules by it, so both
// must use the same constant.
constexpr const char* kMileageCheckKey = "cMyItemMain::CheckMileageShopEvent";

/// The player's level (0 before the login).
int myLevel() { return me() ? global()->GetMyLevel() : 0; }

// CloseAllInventoryPopup uses this so that it removes a tagged child only if it really is a UI
// layer. Another kind of node under the same tag stays.
bool isUILayer(gfx::Node* node) { return dynamic_cast<CCQ7UILayer*>(node) != nullptr; }

}  // namespace

// --- lifecycle ---

bool cMyItemMain::init() {
    // The base must succeed before the members are reset. The UI itself is built later, in
    // StartScene, so until then both pointers are null and the drawing methods return early.
    if (!cSceneBase::init()) return false;
    m_mainUI = nullptr;
    m_infoUI = nullptr;
    m_infoMode = false;
    std::memset(&m_characterData, 0, sizeof(m_characterData));
    return true;
}

void cMyItemMain::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
}

void cMyItemMain::onKeyReleased(int keyCode, gfx::Event*) {
    // The key test comes first, so _keyBackClicked is asked only about the back key. When it
    // returns true, the press goes no further here.
    if (keyCode != kKeyBack || _keyBackClicked()) return;
    // An open play bar takes the press for itself: the first press hides the bar, and the next one
    // can leave the scene.
    if (cPlayBar::isShown()) {
        cPlayBar::hide();
        return;
    }
    global()->PrevScene(4, 0);
}

// Rebuilds the scene from nothing. The order matters: the main UI must exist before SetInfoUI
// looks for its holder, m_infoMode must be known before the panel layout is chosen, and
// m_characterData must be filled before name, token and abilities are drawn from it. The inventory
// opens after that, and the timer starts last.
void cMyItemMain::StartScene() {
    cSceneBase::StartScene();
    myitemlinks::ResetFirstInsertSkill();
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    // Drops a main UI left from an earlier start. The info panel and the open inventory live
    // inside it and go with it, which is why both pointers are cleared next.
    removeChildByTag(kTagMainUI, true);
    m_mainUI = nullptr;
    m_infoUI = nullptr;
    if (CCQ7UILayerEx* main = CCQ7UILayerEx::simpleUI(kFile, "new_main_select")) {
        main->setCommandTarget(this, &cMyItemMain::OnCommand);
        addChild(main, 1, kTagMainUI);
        m_mainUI = main;
    }
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    // The function must be enabled and the level reached; a level equal to the limit is enough.
    // Without a localize manager the mode is off. SetInfoUI picks the layout by this flag and then
    // keeps the panel, so a later change of the flag would not change the layout until the next
    // StartScene.
    m_infoMode = localize && localize->IsEnableFuncID(kFuncInfoMode) &&
                 myLevel() >= localize->getFuncData(kFuncInfoMode).limitLevel;
    // Zeroed first so that a missing user, item row or table leaves an empty record and not the
    // character of the last visit.
    std::memset(&m_characterData, 0, sizeof(m_characterData));
    if (USERINFO* user = me()) {
        const _ITEM_INFO* row = inventory()->GetItemInfo(user->stCharInfo.itemInfoUID);
        if (row && tables()) m_characterData = tables()->GetCharacterData(row->characterType);
    }
    SetInfoUI();
    // The scene's registered option picks the first inventory. "Dice" and "Acc" open theirs, and
    // any other text, an empty one included, opens the cards.
    const std::string option = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(SCENE_MYITEMMAIN);
    if (option == "Dice") {
        ShowMyItemDiceInventory();
    } else if (option == "Acc") {
        ShowMyItemAccInventory();
    } else {
        ShowCharacterInventory();
    }
    // The callback captures this scene, so EndScene has to unschedule it by the same key.
    schedule([this](float dt) { CheckMileageShopEvent(dt); }, kMileageCheckInterval, kMileageCheckKey);
}

void cMyItemMain::EndScene() {
    cSceneBase::EndScene();
    // The pointers are cleared before the layer is removed, so code that asks for the UI during or
    // after the removal finds null and returns, and does not reach a layer being destroyed.
    m_mainUI = nullptr;
    m_infoUI = nullptr;
    removeChildByTag(kTagMainUI, true);
    unschedule(kMileageCheckKey);
    myitemlinks::ResetFirstInsertSkill();
}

// Closes the popups first, then redraws from the inventory and user record as they are now.
// ChangeEquippedCard covers name, token, abilities and level, so only the dice and the accessory
// slots need their own calls.
void cMyItemMain::ReconnectAfterProcess() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeAllChildrenWithCleanup(true);
    // This also cancels an inventory opening that openLater has queued on this node, so it cannot
    // fire after the redraw.
    stopAllActions();
    RefreshCardPopup(0);
    UpdateMyItemAccInventory();
    ChangeEquippedCard(false);
    SetDice();
    SetMagicItem();
}

CCQ7UILayer* cMyItemMain::getUILayer() { return m_mainUI; }

// --- refresh entries ---

void cMyItemMain::refresh(eVantorDataType type, void* data) {
    (void)data;
    if (type == VantorDataInventoryDice) {
        RefreshDicePopup();
    } else if (type == VantorCheckUpdateItem) {
        cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
        // The card gift is tested first. If both kinds are reported, only the card views are
        // refreshed in this branch, and the accessory views rely on the call at the end of the
        // method.
        if (navigation->isRecivedGiftItem(4)) {
            RefreshCardPopup(0);
        } else if (navigation->isRecivedGiftItem(14)) {
            UpdateMyItemAccInventory();
        }
    }
    // Runs for every type, also after one of the branches above, so the accessory inventory can
    // react to types that are not handled here.
    myitemlinks::RefreshAccInventory(inventoryByTag(kTagAccInventory), type);
}

int cMyItemMain::onscriptCommandMessage(const char* name, int type, int extra) {
    (void)extra;
    gfx::Node* area = popupArea();
    if (!name || !area) return 0;
    const std::string query = name;
    if (query == "tab") {
        // Maps the script's tab number to an inventory tag: 1 is cards, 2 accessories, 3 dice. For
        // example, type 2 looks for child 584 and answers 1 if it is open. Another number gives
        // tag 0 and so the answer 0.
        const int tag = type == 1 ? kTagCardInventory : type == 2 ? kTagAccInventory : type == 3 ? kTagDiceInventory : 0;
        return tag != 0 && area->getChildByTag(tag) ? 1 : 0;
    }
    // Despite its wording, the query tells only that one of the three inventories is open, not
    // which one.
    if (query == "whattab") {
        for (int tag : {kTagCardInventory, kTagAccInventory, kTagDiceInventory})
            if (area->getChildByTag(tag)) return 1;
    }
    return 0;
}

void cMyItemMain::ChangeEquippedCard(bool playAnimation) {
    cCallTrace::recordCall("cMyItemMain::ChangeEquippedCard", playAnimation ? "1" : "0");
    if (USERINFO* user = me()) {
        const _ITEM_INFO* row = inventory()->GetItemInfo(user->stCharInfo.itemInfoUID);
        // Replaces the record only when the lookup succeeds. Unlike StartScene it does not clear
        // first, so a failed lookup keeps drawing the previous character. It has to come before
        // the Set calls, which read m_characterData.
        if (row && tables()) m_characterData = tables()->GetCharacterData(row->characterType);
    }
    SetCharacterName();
    SetCharacter(playAnimation);
    SetAbillity();
    SetSpecialAbility();
    SetLevel();
}

void cMyItemMain::RefreshCardPopup(int cardItemId) {
    cCallTrace::recordCall("cMyItemMain::RefreshCardPopup", std::to_string(cardItemId));
    if (auto* info = dynamic_cast<cCharacterInfoPopup*>(currentPopup(kTagCardInfo))) info->SetCharacterInfo();
    myitemlinks::SetCardList(inventoryByTag(kTagCardInventory), cardItemId);
}

void cMyItemMain::RefreshDicePopup() {
    cCallTrace::record("cMyItemMain::RefreshDicePopup");
    SetDice();
    myitemlinks::UpdateDiceDetail(currentPopup(kTagDiceDetail));
    myitemlinks::UpdateDiceCollectionDetail(currentPopup(kTagDiceCollectionDetail));
    myitemlinks::UpdateDiceInventory(inventoryByTag(kTagDiceInventory));
}

// Name, token and level do not depend on the dice, so they are left alone. RefreshDicePopup
// already redraws the panel's dice through SetDice.
void cMyItemMain::RefreshDiceAbilities() {
    SetAbillity();
    SetSpecialAbility();
    RefreshDicePopup();
}

void cMyItemMain::UpdateMyItemAccInventory() { myitemlinks::UpdateAccInventory(inventoryByTag(kTagAccInventory)); }

// --- the info panel ---

void cMyItemMain::SetInfoUI() {
    if (!m_mainUI) return;
    // The panel is built once per main UI. A later call skips this block and only redraws the
    // contents, so the command target is not set twice and no second panel is added.
    if (!m_infoUI) {
        gfx::Node* holder = m_mainUI->getControl("<layer>info");
        CCQ7UILayerEx* info = CCQ7UILayerEx::simpleUI(kFile, m_infoMode ? "Info2_live" : "Info1_live");
        // The "_live" layout is preferred; the plain one is the fallback when the first cannot be
        // made.
        if (!info) info = CCQ7UILayerEx::simpleUI(kFile, m_infoMode ? "Info2" : "Info1");
        if (info && holder) {
            info->setCommandTarget(this, &cMyItemMain::OnCommandMyInfo);
            holder->addChild(info);
            m_infoUI = info;
            for (const char* name : {"<btn>info01", "<btn>token", "<btn>itemSlot"})
                if (CCQ7MenuItemSpriteEx* button = info->getControlAsCCQ7MenuItemSpriteEx(name)) button->setTouchMode(2);
        }
    }
    SetCharacterName();
    SetCharacter(false);
    SetAbillity();
    SetSpecialAbility();
    SetLevel();
    SetDice();
    // The accessory slots are drawn only in info mode, the same flag that selected the "Info2"
    // layout above.
    if (m_infoMode) SetMagicItem();
    // The flag is a one-time signal. It is reset after use so that the next SetInfoUI does not
    // open the character popup again.
    if (global()->getIsPlayCharacterQuest()) {
        SetQuestClearAfter();
        global()->setIsPlayCharacterQuest(false);
    }
}

void cMyItemMain::SetQuestClearAfter() {
    ShowCharacterInventory();
    USERINFO* user = me();
    // Without an equipped card the inventory opened above stays open, but no popup is made.
    if (!user || user->stCharInfo.ownedItemUID <= 0) return;
    if (cCharacterInfoPopup* popup =
            cCharacterInfoPopup::create(user->stCharInfo.itemInfoUID, false, false, true, false))
        addCurrentPopup(popup, cCharacterInfoPopup::kTag);
}

void cMyItemMain::SetCharacterName() {
    if (!m_infoUI) return;
    // The row is found by character type, so m_characterData must be current. If there is no row,
    // the text is blanked and does not keep the old name.
    const _ITEM_INFO* row = inventory()->getItemInfoByCharacterType(m_characterData.characterType);
    setFont(m_infoUI, "<text>name_character", row ? text(row->nameKey) : std::string());
}

void cMyItemMain::SetCharacter(bool playAnimation) {
    gfx::Node* layer = m_infoUI ? m_infoUI->getControl("<layer>token") : nullptr;
    USERINFO* user = me();
    if (!layer || !user) return;
    // The old token is removed first; otherwise repeated calls would stack tokens in the layer.
    layer->removeAllChildrenWithCleanup(true);
    CCQ7CharacterToken* token =
        cUtil::getCharacterToken(m_characterData.characterType, user->stCharInfo.nUpgradeLevel,
                                 global()->getMyCurrentAllRank(), user->weekRankScore, 0, 0, "Idle", true);
    if (!token) return;
    const gfx::Size area = layer->getContentSize();
    if (CCQ7SpriteACT* sprite = token->getTokenSpr()) {
        const gfx::Size size = sprite->getContentSize();
        // Takes the smaller of the two ratios so the whole sprite fits and keeps its shape. An
        // area of 100 by 120 and a sprite of 200 by 160 give 0.5 and 0.75, so the scale is 0.5.
        // The size test prevents a division by zero.
        if (size.width > 0 && size.height > 0) sprite->setScale(std::min(area.width / size.width, area.height / size.height));
        sprite->setPosition(gfx::Vec2(area.width * 0.5f, area.height * 0.5f));
        if (playAnimation) sprite->playAnimation();
    }
    layer->addChild(token);
}

void cMyItemMain::SetAbillity() {
    USERINFO* user = me();
    if (!m_infoUI || !user) return;
    int32_t card[13] = {};
    cUtil::GetCardAbillityForOwnedUID(card, user->stCharInfo.ownedItemUID, false);
    const int luck = cUtil::GetCalcLuckyAbillity(card);
    const int discount = cUtil::GetCalcDiscountAbillity(card);
    int32_t bonus[2] = {};
    cUtil::getCollectionBuffStatus(user->stEquipcharacterCollection, bonus);
    int diceLuck = 0;
    int diceDiscount = 0;
    // The returned object is owned here and deleted when the method ends; null is a valid result.
    std::unique_ptr<stDiceAbilityInfo> dice(
        cUtil::GetDiceAbilityTotalValue(user->stCharInfo.EquipDiceItemInfoUID, user->stCharInfo.EquipDiceEnchantNum));
    // The collection bonus is added to the dice share, not to the card's own luck or discount. A
    // dice total of 12 with a bonus of 3 is shown as 15. Without dice information both dice
    // numbers stay 0, and the bonus is not shown.
    if (dice) {
        diceLuck = dice->totalLuckyAbility + bonus[0];
        diceDiscount = dice->totalDiscountAbility + bonus[1];
    }
    std::string fortune = text("mgi2160");
    STRINGUTIL::replace(fortune, "##CURRENTLUCK##", luck);
    STRINGUTIL::replace(fortune, "##DICELUCK##", diceLuck);
    setFont(m_infoUI, "<text>txt_fortune", fortune);
    std::string sale = text("mgi2162");
    STRINGUTIL::replace(sale, "##CURRENTDISCOUNT##", discount);
    STRINGUTIL::replace(sale, "##DICEDISCOUNT##", diceDiscount);
    setFont(m_infoUI, "<text>txt_Sale", sale);
}

// Values and kinds are swapped together, so each value stays with its kind. Kinds 8, 10, 9 with
// values 5, 9, 9 become 10, 9, 8 with 9, 9, 5 in the first pass: the 5 moves right twice, and the
// two equal nines keep their order.
void cMyItemMain::SortStatKinds(int kinds[3], int values[3]) {
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i + 1 < 3; ++i) {
            if (values[i] < values[i + 1]) {
                std::swap(values[i], values[i + 1]);
                std::swap(kinds[i], kinds[i + 1]);
            }
        }
    }
}

void cMyItemMain::SetSpecialAbility() {
    USERINFO* user = me();
    if (!m_infoUI || !user) return;
    // Empties all five icons up front, because the number of slots filled below depends on the
    // card's skills and an unused slot would otherwise keep its old picture.
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "<_layer>skill_icon" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        if (gfx::Node* icon = m_infoUI->getControl(name)) icon->removeAllChildrenWithCleanup(true);
    }
    // One running index for both groups: skills take the first slots and the three stats follow.
    // With two skills the stats land in slots 2 to 4. Should there be more, setAbilitySlot ignores
    // every index above 4.
    int slot = 0;
    if (cCardTarnelItem* card = inventory()->GetCardItem(user->stCharInfo.ownedItemUID)) {
        std::vector<_stCharSpecialAbility> list;
        cUtil::getCharacterSpecialAbilityList(card->getCardLevel(), card->getCardCharacterType(), list, -1, false);
        for (const _stCharSpecialAbility& ability : list) {
            if (ability.abilityType != kKindQuestSkill && ability.abilityType != kKindHomeSkill) continue;
            setAbilitySlot(slot++, ability.abilityType, ability.abilityValue, ability.isOpen);
        }
    }
    // These kinds are also indexes into typeAbility, so they must stay below its 13 entries.
    int kinds[3] = {8, 10, 9};
    int values[3] = {};
    int32_t typeAbility[13] = {};
    if (cTarnelItemManager* table = items())
        table->GetCharacterTypeAbilityInfo(m_characterData.characterType, user->stCharInfo.nUpgradeLevel, typeAbility, -1);
    std::unique_ptr<stDiceAbilityInfo> dice(
        cUtil::GetDiceAbilityTotalValue(user->stCharInfo.EquipDiceItemInfoUID, user->stCharInfo.EquipDiceEnchantNum));
    for (int k = 0; k < 3; ++k) {
        // Each stat adds up the character's own ability, the dice and the collections. The 64-bit
        // sum keeps the additions from overflowing before the result is clamped to the int range.
        int64_t sum = typeAbility[kinds[k]];
        if (dice) {
            // Types and values are parallel lists paired by index, so the loop stops at the end of
            // the shorter one.
            for (size_t i = 0; i < dice->vecSpecialType.size() && i < dice->vecSpecialValue.size(); ++i)
                if (dice->vecSpecialType[i] == kinds[k]) sum += dice->vecSpecialValue[i];
        }
        for (const stCOLLECTION_BUFF& entry : user->stEquipcharacterCollection) {
            // An id of zero or less marks an entry without a collection, which adds nothing.
            if (entry.nCollectionID <= 0) continue;
            std::vector<sIconBuffInfo> buffs;
            cUtil::getCollectionBuffInfo(entry.nCollectionID, entry.nCollectionLevel, buffs);
            for (const sIconBuffInfo& buff : buffs)
                if (buff.nStatus < 1 && buff.nKind == kinds[k]) sum += buff.nValue;
        }
        values[k] = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    SortStatKinds(kinds, values);
    // The sorted order decides the slot, so the largest stat stands first. A stat of zero or less
    // is still drawn, but without the effect.
    for (int k = 0; k < 3; ++k) setAbilitySlot(slot++, kinds[k], values[k], values[k] > 0);
}

void cMyItemMain::setAbilitySlot(int index, int kind, int value, bool effect) {
    // The limit also keeps the two-digit suffix within its buffer. Slot indexes count from 0 and
    // control names from 1, so index 0 draws "01" and index 4 draws "05".
    if (!m_infoUI || index < 0 || index > 4) return;
    char suffix[8];
    std::snprintf(suffix, sizeof(suffix), "%02d", index + 1);
    if (gfx::Node* icon = m_infoUI->getControl(std::string("<_layer>skill_icon") + suffix)) {
        cUtil::setSpecialAbilityIcon(icon, kind, value, effect);
        icon->setVisible(true);
    }
    const bool skill = kind == kKindQuestSkill || kind == kKindHomeSkill;
    if (CCQ7MenuItemSpriteEx* button = m_infoUI->getControlAsCCQ7MenuItemSpriteEx((std::string("<btn>skill_bg") + suffix).c_str())) {
        button->setVisible(true);
        const char* scene = kind == kKindHomeSkill ? "bg_homeskill" : kind == kKindQuestSkill ? "bg_questskill" : "bg";
        button->setSceneOfFile(kFile, scene, scene, scene);
        // What the button stores depends on the kind: for a quest or home skill it is the
        // ability's value, for a stat it is the kind. Code that reads the user value has to tell
        // the two cases apart.
        button->setUserValue(static_cast<int64_t>(skill ? value : kind));
    }
    if (gfx::Node* glow = m_infoUI->getControl(std::string("<_layer>eft_bg") + suffix)) {
        // Cleared even when no effect is wanted, so a slot that loses its effect stops glowing and
        // repeated calls do not stack loops.
        glow->removeAllChildrenWithCleanup(true);
        if (effect) {
            if (CCQ7Sprite* loop = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Info2_eft_bg"))
                cUtil::playSpriteAnimationToLoop(glow, loop);
        }
    }
}

void cMyItemMain::SetLevel() {
    USERINFO* user = me();
    // Folds three checks into one: no user, no panel or no equipped card all end as null and leave
    // the level display as it is.
    cCardTarnelItem* card = user && m_infoUI ? inventory()->GetCardItem(user->stCharInfo.ownedItemUID) : nullptr;
    if (!card) return;
    const int level = card->getCardLevel();
    std::string lv = text("mgi2161");
    STRINGUTIL::replace(lv, "##CARDLEVEL##", level);
    setFont(m_infoUI, "<text>txt_Lv", lv);
    _LEVELUP_COST_TABLE cost{};
    cTarnelItemManager* table = items();
    // The cost of the next step is in the row of the next level: a level 4 card reads row 5. A
    // missing row counts as 0.
    const int needed =
        table && table->Get_Card_Level_cost_Table(card->getCardCharacterType(), level + 1, cost) ? cost.nupgradeCount : 0;
    const int64_t stack = card->GetHaveItem()->nCount;
    const bool atMax = card->isMaxLevelCard();
    std::string gauge = text("mgi2159");
    STRINGUTIL::replace(gauge, "##CARDSTACKNUM##", static_cast<long long>(stack));
    // A card at the maximum level has no next cost, so a text takes the place of the number.
    if (atMax) {
        STRINGUTIL::replace(gauge, "##UPGRADENUM##", text("mg4547"));
    } else {
        STRINGUTIL::replace(gauge, "##UPGRADENUM##", needed);
    }
    // No cost row needs nothing: an empty gauge, never a division by zero.
    const float ratio = needed > 0 ? static_cast<float>(static_cast<double>(stack) / needed) : (atMax ? 1.0f : 0.0f);
    gfx::Node* layer = m_infoUI->getControl("<_layer>gauge");
    cUtil::SetTokenGuage(layer, "spr/gauge01.q7spr", "gauge_Puzzle", m_infoUI->getControlAsCCQ7Font("<_text>txt_guage"),
                         0.0f, ratio, gauge.c_str(), !atMax, false, 0.2f, false);
    CCQ7Sprite* blue = m_infoUI->getControlAsCCQ7Sprite("<_scene>arr_up_blue");
    CCQ7Sprite* green = m_infoUI->getControlAsCCQ7Sprite("<_scene>arr_up_green");
    if (layer) cUtil::setCharacterGaugeEft(blue, green, card->getItemId(), layer, "gauge_Puzzle_u_eft", -1);
}

void cMyItemMain::SetDice() {
    gfx::Node* layer = m_infoUI ? m_infoUI->getControl("<layer>Dice") : nullptr;
    USERINFO* user = me();
    if (!layer || !user) return;
    // Removes only the tagged icon, so the layer's other children survive a redraw.
    layer->removeChildByTag(kTagDiceIcon, true);
    const _ITEM_INFO* row = items() ? items()->GetItemInfo(user->stCharInfo.EquipDiceItemInfoUID) : nullptr;
    if (!row) return;
    const std::string file = std::string("spr/") + row->imageFileName;
    if (CCQ7Sprite* icon = cUtil::AddItemIcon(layer, file.c_str(), row->imageSceneName, false, -1)) icon->setTag(kTagDiceIcon);
    // The picture comes from the item info id, but the level belongs to the owned copy and is
    // looked up by its owned id. Without that copy the level is 0, and the label is hidden below.
    cTarnelItem* owned = inventory()->GetItem(user->stCharInfo.EquipDiceOwnedItemUID);
    const int level = owned ? owned->getDiceLevel() : 0;
    if (CCQ7FontEx* font = m_infoUI->getControlAsCCQ7FontEx("<_text>dice_lv")) {
        // Copies the font properties of the string entry onto the label before its text is set, so
        // the label follows the style of that entry.
        if (cStringTable* table = cSingleton<cStringTable>::getInstance()) table->cloneFontProperty("mgi2230", font);
        std::string lv = text("mgi2230");
        STRINGUTIL::replace(lv, "##DICELEVEL##", level);
        font->setText(lv.c_str());
        font->setVisible(level > 0);
    }
}

// --- the inventory area ---

gfx::Node* cMyItemMain::popupArea() const { return m_mainUI ? m_mainUI->getControl("<layer>popup") : nullptr; }

gfx::Node* cMyItemMain::iconArea() const { return m_mainUI ? m_mainUI->getControl("<layer>icon") : nullptr; }

gfx::Node* cMyItemMain::inventoryByTag(int tag) const {
    gfx::Node* area = popupArea();
    return area ? area->getChildByTag(tag) : nullptr;
}

// Hides and disables the three tab buttons; it does not open an inventory itself. The Show methods
// call it last, because CloseAllInventoryPopup has just turned the buttons on again.
void cMyItemMain::OpenInventoryPopup() {
    if (!m_mainUI) return;
    for (int n = 1; n <= 3; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "<btn>btn%02d", n);
        if (CCQ7MenuItemSprite* tab = m_mainUI->getControlAsCCQ7MenuItemSprite(name)) {
            tab->setVisible(false);
            tab->setEnabled(false);
        }
    }
}

void cMyItemMain::CloseAllInventoryPopup() {
    if (!m_mainUI) return;
    for (int n = 1; n <= 3; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "<btn>btn%02d", n);
        if (CCQ7MenuItemSprite* tab = m_mainUI->getControlAsCCQ7MenuItemSprite(name)) {
            tab->setVisible(true);
            tab->setEnabled(true);
        }
    }
    if (gfx::Node* area = popupArea()) {
        // The range 584 to 587 covers the three inventories and also the balloon tag 586 that lies
        // between them.
        for (int tag = kTagAccInventory; tag <= kTagDiceInventory; ++tag) {
            gfx::Node* child = area->getChildByTag(tag);
            if (child && isUILayer(child)) area->removeChild(child, true);
        }
    }
    // The card status popup opens in the main UI itself.
    m_mainUI->removeChildByTag(kTagStatusBalloon, true);
    if (gfx::Node* icons = iconArea()) {
        for (int tag : {kTagDiceMenuIcon, kTagMenuIcon}) {
            gfx::Node* child = icons->getChildByTag(tag);
            if (child && isUILayer(child)) icons->removeChild(child, true);
        }
    }
}

void cMyItemMain::ShowCharacterInventory() {
    gfx::Node* area = popupArea();
    // If the cards are already open, nothing is rebuilt, so the existing list keeps its state.
    if (!area || area->getChildByTag(kTagCardInventory)) return;
    CloseAllInventoryPopup();
    area->removeChildByTag(kTagCardInventory, true);
    if (CCQ7UILayerEx* cards = myitemlinks::CreateCardInventory()) area->addChild(cards, 0, kTagCardInventory);
    OpenInventoryPopup();
    // Applies the mileage state to the new inventory at once, without waiting up to a second for
    // the timer.
    CheckMileageShopEvent();
}

void cMyItemMain::ShowMyItemDiceInventory() {
    gfx::Node* area = popupArea();
    if (!area || area->getChildByTag(kTagDiceInventory)) return;
    CloseAllInventoryPopup();
    CCQ7UILayerEx* dice = myitemlinks::CreateDiceInventory(m_mainUI);
    // The factory receives the main UI and may return a view that already has a parent. Such a
    // view is left where it is, since a node can have only one parent. The accessory inventory
    // follows the same rule.
    if (dice && !dice->getParent()) area->addChild(dice, 0, kTagDiceInventory);
    OpenInventoryPopup();
}

void cMyItemMain::ShowMyItemAccInventory() {
    gfx::Node* area = popupArea();
    if (!area || area->getChildByTag(kTagAccInventory)) return;
    CloseAllInventoryPopup();
    CCQ7UILayerEx* accessories = myitemlinks::CreateAccInventory(m_mainUI);
    if (accessories && !accessories->getParent()) area->addChild(accessories, 0, kTagAccInventory);
    OpenInventoryPopup();
}

// The operation runs as an action of this scene, after the caller has returned. An inventory can
// therefore ask to be replaced from its own handler without being removed while that handler is
// still running.
void cMyItemMain::openLater(void (cMyItemMain::*show)()) {
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kOpenInventoryDelay),
                                    gfx::CallFunc::create([this, show]() { (this->*show)(); }), nullptr));
}

cMyItemMain* cMyItemMain::shown() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? dynamic_cast<cMyItemMain*>(scenes->getCurScene()) : nullptr;
}

// The scene is looked up at the time of the call. If another scene is current, the request is
// dropped and not kept for later.
void cMyItemMain::later(void (cMyItemMain::*operation)()) {
    if (cMyItemMain* scene = shown()) scene->openLater(operation);
}

void cMyItemMain::ToturialLockScroll(bool lock) {
    cCallTrace::recordCall("cMyItemMain::ToturialLockScroll", lock ? "1" : "0");
    for (int tag : {kTagCardInventory, kTagDiceInventory, kTagAccInventory}) {
        auto* layer = dynamic_cast<CCQ7UILayer*>(inventoryByTag(tag));
        CCQ7ScrollLayer* list = layer ? layer->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
        if (!list) continue;
        list->setTouchEnable(!lock);
        // The list goes back to its start on unlock as well as on lock, so the tutorial finds it
        // at a known position in both cases.
        list->scrollTo(0.0f, 0.0f);
    }
}

bool cMyItemMain::IsMileageShopAvailable() {
    cInventory* inv = inventory();
    const int64_t now = global()->getServerTime();
    bool running = false;
    if (inv) {
        for (const auto& entry : inv->getEventInfo()) {
            const cEventInfo* event = entry.second;
            // Both limits are exclusive. With a start of 100 and an end of 200 the event runs from
            // 101 to 199. One matching entry is enough.
            if (event && event->getKind() == kEventMileage && event->getRecordEndTime() > now &&
                event->getRecordStartTime() < now) {
                running = true;
                break;
            }
        }
    }
    // The table check must come before the level test, which reads the required level through
    // tables(). A level equal to the requirement passes.
    if (!running || !me() || !tables()) return false;
    if (myLevel() < tables()->getClientOption(kOptionMileageLevel)) return false;
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    return localize && localize->IsEnableFuncID(kFuncMileage);
}

void cMyItemMain::CheckMileageShopEvent(float) {
    if (!m_mainUI) return;
    const bool available = IsMileageShopAvailable();
    myitemlinks::SetMileageButtonVisible(inventoryByTag(kTagCardInventory), available);
    if (!available) {
        // The notice is tied to a popup that was really closed. The timer repeats this check every
        // second, so without the flag the notice would come back for as long as the shop is
        // closed.
        bool closed = false;
        if (cUiPopupLayer* layer = scenes()->getCurScenePopupLayer()) {
            for (int tag : {kTagMileageShop, kTagMileageBuy}) {
                if (!layer->getChildByTag(tag)) continue;
                layer->removeChildByTag(tag, true);
                closed = true;
            }
        }
        if (closed) cUtil::ShowNoticeMessage("mg4645");
    }
    // The top bar is searched by tag in the current scene, and the cast leaves it alone if that
    // child is missing or of another type.
    cSceneBase* current = scenes()->getCurScene();
    if (auto* top = dynamic_cast<cGNB_TopUI*>(current ? current->getChildByTag(kTagTopBar) : nullptr))
        top->setVisibleMileage(available);
}
