// @file The dice upgrade popup and the upgrade result.
#include "items/cMyItemDiceUpgradePopup.h"

#include <memory>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "host/engine/Actions.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceShared.h"
#include "net/cNet.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"

using cardpopup::SetText;
using cardpopup::SetVisible;
using cardpopup::Text;

namespace {

// Drives the two popups around raising a dice by one level: the first shows price and gains and
// sends the request, the second plays the result. Both keep the owned uid and look the dice up
// again in their steps, because the item may change or leave the inventory while they are open.
// The result popup reads the new level from the inventory, so the inventory must already be
// updated when it opens; only the earlier enchant level is passed in. While opening, it also
// refreshes or closes the upgrade popup beneath it.
cPlayer* Me() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetMyPlayerInfo() : nullptr;
}

// Without a player the gold counts as 0, so a dice with a positive cost is treated as not
// affordable.
int64_t PlayerGold() {
    cPlayer* me = Me();
    return me ? me->GetHaveGold() : 0;
}

// Returns a copy of the text, so it can serve as a template after the control has been
// overwritten. A missing layer or control gives an empty string.
std::string FontText(CCQ7UILayer* layer, const char* track) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr;
    return font ? std::string(font->getText().c_str()) : "";
}

void SetNumber(CCQ7PopupEx* popup, const char* track, const std::string& text) {
    if (cImgNumber* number = popup->getControlAsImgNumber(track)) number->SetText(text.c_str(), false);
}

// A missing summary counts as 0. If the next level has none and the present total is 12, the
// change is -12 and the caller hides the gain.
int Luck(const stDiceAbilityInfo* info) { return info ? info->totalLuckyAbility : 0; }
int Discount(const stDiceAbilityInfo* info) { return info ? info->totalDiscountAbility : 0; }

// Types 0, 1, 3 and 5 count as luck; any other value is treated as a discount, so a new luck type
// has to be added here.
bool IsLuck(int type) { return type == 0 || type == 1 || type == 3 || type == 5; }

std::string Replaced(const char* key, const char* marker, int value) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, marker, value);
    return text;
}

}  // namespace

// --- upgrade popup ---

cMyItemDiceUpgradePopup* cMyItemDiceUpgradePopup::show(long long ownedUid) {
    cMyItemDiceUpgradePopup* popup = create_func<cMyItemDiceUpgradePopup>::create(ownedUid);
    return popup && cardpopup::AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

bool cMyItemDiceUpgradePopup::init(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "New_Enhancement_pop", true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceUpgradePopup::OnCommand);
    m_ownedUid = ownedUid;
    m_levels = 1;
    // Both templates must be read before the first update, because SetName and SetUpdateBtn write
    // the filled text into the same controls. Read later, they would no longer contain the markers
    // to replace.
    m_title = FontText(this, "<text>title");
    m_goldTemplate = FontText(this, "<_text>YouHave_txt_num");
    UpdateMyItemDiceUpgradePopup();
    return true;
}

// Runs at opening and again when the upgrade result refreshes this popup, so the steps it calls
// must stand being repeated on controls already filled.
void cMyItemDiceUpgradePopup::UpdateMyItemDiceUpgradePopup() {
    SetDice();
    SetLevel();
    SetAbility();
    SetUpdateBtn();
    SetName();
}

void cMyItemDiceUpgradePopup::SetDice() {
    // The test keeps the present cell when the dice is gone, since PutCell empties the host before
    // it tries to build a new one.
    if (diceshared::Owned(m_ownedUid)) diceshared::PutCell(getControl("<layer>dice"), DICE_INVENTORY_TYPE_UPGRADE, m_ownedUid);
}

void cMyItemDiceUpgradePopup::SetLevel() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    SetNumber(this, "<imgNum>level1", std::to_string(dice->getDiceLevel()));
    SetNumber(this, "<imgNum>level2", std::to_string(dice->getDiceLevel() + 1));
    diceshared::Restart(this, "<scene>arr01", true);
    diceshared::Restart(this, "<scene>arr02", true);
}

void cMyItemDiceUpgradePopup::SetName() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // Starts from the stored template and not from the control, which after the first call holds a
    // finished name without a marker.
    std::string title = m_title;
    STRINGUTIL::replace(title, "##DICENAME##", diceshared::Name(dice->getItemInfo()));
    SetText(this, "<text>title", title);
}

void cMyItemDiceUpgradePopup::SetUpdateBtn() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice || !Me()) return;
    const int64_t cost = dice->getDiceEnchantCost();
    const int64_t gold = PlayerGold();
    // Both price labels get the same cost and differ only in the last text key; the "_d" one is
    // named like the button shown when gold is short.
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>upgrade_txt2"), diceshared::kGold, cost,
                                               true, "mgi2522", "mgi2521", false, false);
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>upgrade_txt2_d"), diceshared::kGold, cost,
                                               true, "mgi2522", "mgi2523", false, false);
    std::string have = m_goldTemplate;
    STRINGUTIL::replace(have, "##CURRENTGOLD##", cUtil::NumToMoney(gold, -1, "_"));
    SetText(this, "<_text>YouHave_txt_num", have);
    // Gold equal to the cost is enough: 500 gold pays for a cost of 500.
    const bool affordable = gold >= cost;
    if (affordable) {
        diceshared::Restart(this, "<scene>btn_upgrade_eft", true);
    } else {
        SetVisible(this, "<scene>btn_upgrade_eft", false);
    }
    // Exactly one of the two buttons is visible, so both calls must depend on the same flag.
    SetVisible(this, "<btn>Upgrade", affordable);
    SetVisible(this, "<btn>Upgrade_d", !affordable);
}

void cMyItemDiceUpgradePopup::SetAbility() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // The summaries are asked for by EnchantNum, while the level labels use getDiceLevel. Keep the
    // two apart when changing either.
    const int level = dice->GetHaveItem()->EnchantNum;
    std::unique_ptr<stDiceAbilityInfo> now = diceshared::Summary(dice->getItemInfoUid(), level);
    std::unique_ptr<stDiceAbilityInfo> next = diceshared::Summary(dice->getItemInfoUid(), level + 1);
    // One line of the table below: the present and next totals of a stat with the controls and
    // text that show them, so discount and luck share one loop.
    struct Gain {
        int now;
        int next;
        const char* value;
        const char* gain;
        const char* key;
        const char* marker;
        const char* effect;
        const char* arrow;
    };
    // The track names are not symmetrical: discount uses "discount_num3" and "arr2", luck uses
    // "luck_num2" and "arr1".
    const Gain gains[] = {{Discount(now.get()), Discount(next.get()), "<_text>discount_num", "<_text>discount_num3",
                           "mgi2183", "##DISCOUNTINCREASE##", "<scene>discount_num_eft", "<scene>arr2"},
                          {Luck(now.get()), Luck(next.get()), "<_text>luck_num", "<_text>luck_num2", "mgi2182",
                           "##LUCKINCREASE##", "<scene>lucky_num_eft", "<scene>arr1"}};
    for (const Gain& g : gains) {
        SetText(this, g.value, std::to_string(g.now));
        // The subtraction is done in 64 bits so that extreme totals cannot overflow an int. With
        // 10 now and 12 next the difference is 2 and the gain is shown; the text then receives the
        // next total, 12, and not the 2.
        const bool grows = static_cast<int64_t>(g.next) - g.now >= 1;
        SetVisible(this, g.gain, grows);
        if (grows) {
            SetText(this, g.gain, Replaced(g.key, g.marker, g.next));
            diceshared::Restart(this, g.effect, true);
            diceshared::Restart(this, g.arrow, true);
        } else {
            // Hiding is needed as well as showing, because a refresh may follow a level whose gain
            // had its effect and arrow running.
            SetVisible(this, g.effect, false);
            SetVisible(this, g.arrow, false);
        }
    }
}

void cMyItemDiceUpgradePopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    // A null command becomes an empty name, which matches none of the buttons below.
    const std::string name = command ? static_cast<const char*>(command) : "";
    // The "_d" button takes the same path as the normal one, so pressing it with too little gold
    // still reaches the currency check.
    const bool upgrade = name == "<btn>Upgrade" || name == "<btn>Upgrade_d";
    if (!cardpopup::TakeCommand(name, upgrade ? 52 : 7)) return;
    if (name == "<btn>x") {
        closePopup();
        return;
    }
    if (!upgrade) return;
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    // A dice at its maximum level has no next level to ask for.
    if (!dice || dice->isMaxLevelDice()) {
        closePopup();
        return;
    }
    // Affordability is checked again at the press, since the gold may have changed after the
    // buttons were drawn.
    if (!cUtil::checkCurrency(diceshared::kGold, dice->getDiceEnchantCost())) return;
    cPlayer* me = Me();
    cNet* net = cSingleton<cNet>::getInstance();
    // The last argument is the level to reach, not the number of levels to add: a dice at enchant
    // level 3 sends 3 + 1 = 4.
    if (me && net) net->SendCS_TARNEL_ITEM_DICE_ENCHANT(me->UI.UNum, m_ownedUid, dice->GetHaveItem()->EnchantNum + m_levels);
}

// --- upgrade result ---

cMyItemDiceUpgradeResult* cMyItemDiceUpgradeResult::show(long long ownedUid, int levelBefore) {
    cMyItemDiceUpgradeResult* popup = create_func<cMyItemDiceUpgradeResult>::create(ownedUid, levelBefore);
    return popup && cardpopup::AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

// The contents are filled first, then the parts that appear later are hidden, and last the reveal
// steps are scheduled. The scene must load before the rest, because the steps look up its
// controls.
bool cMyItemDiceUpgradeResult::init(long long ownedUid, int levelBefore) {
    if (!initWithMultiSceneOfFile(kFile, kScene, true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceUpgradeResult::OnCommand);
    m_ownedUid = ownedUid;
    m_levelBefore = levelBefore;
    SetDice();
    SetLevel();
    SetAbility();
    setBtn();
    // These parts are already filled where the dice was found, so most reveal steps only have to
    // switch visibility.
    for (const char* track : {"<_layer>stat_increase_Luck", "<_layer>stat_increase_Discount", "<_text>info",
                              "<_text>complete_info", "<layer>btn"})
        SetVisible(this, track, false);
    schedule();
    if (CCQ7UILayerEx* number = CCQ7UILayerEx::simpleUI(kFile, "Upgrade_Complete_eft_num")) {
        cLayout::addPositionByAnchor(number, cLayout::eVerticalAnchor_Center);
        addChild(number, 1, kNumberTag);
    }
    followUpgradePopup();
    return true;
}

void cMyItemDiceUpgradeResult::schedule() {
    // This sprite is never added to the popup; it serves only to read the length and script event
    // times of the scene. If it cannot be made, no step is scheduled and the parts hidden in init
    // stay hidden.
    CCQ7Sprite* timing = CCQ7Sprite::spriteMultiSceneWithFile(kFile, kScene);
    if (!timing) return;
    using Step = void (cMyItemDiceUpgradeResult::*)();
    struct At {
        float delay;
        Step step;
    };
    // The dice effect waits for the whole scene, the others for their script event. The order of
    // the table does not matter, because the steps run as separate actions: one with a delay of
    // 0.8 runs before one with 1.2, wherever it stands.
    const At steps[] = {{timing->getMultiSceneLength(kScene), &cMyItemDiceUpgradeResult::SetDiceEffect},
                        {timing->getScriptDelay(kScene, "change_luck"), &cMyItemDiceUpgradeResult::showLuckAbility},
                        {timing->getScriptDelay(kScene, "change_discount"),
                         &cMyItemDiceUpgradeResult::showDiscountAbility},
                        {timing->getScriptDelay(kScene, "change_Lv"), &cMyItemDiceUpgradeResult::setChangeDiceEnhance},
                        {timing->getScriptDelay(kScene, "text_show"), &cMyItemDiceUpgradeResult::showEtcText},
                        {timing->getScriptDelay(kScene, "<layer>btn"), &cMyItemDiceUpgradeResult::showBtn}};
    for (const At& at : steps) {
        // The step is copied because the callback runs after this function has returned, when the
        // table no longer exists. It also holds a plain pointer to the popup, so the action has to
        // run on the popup itself.
        const Step step = at.step;
        runAction(gfx::Sequence::create(gfx::DelayTime::create(at.delay),
                                        gfx::CallFunc::create([this, step]() { (this->*step)(); })));
    }
}

void cMyItemDiceUpgradeResult::followUpgradePopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    // The cast gives null when the node under that tag is of another class, and then nothing is
    // refreshed or closed.
    auto* upgrade =
        layer ? dynamic_cast<cMyItemDiceUpgradePopup*>(layer->getChildByTag(cMyItemDiceUpgradePopup::kTag)) : nullptr;
    if (!upgrade) return;
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    // The offer stays open only if another upgrade can follow at once. At enchant level 8, below
    // the maximum and with gold equal to the cost, it is refreshed; at level 9 it closes whatever
    // the gold.
    if (dice && dice->GetHaveItem()->EnchantNum <= 8 && !dice->isMaxLevelDice() &&
        PlayerGold() >= dice->getDiceEnchantCost()) {
        upgrade->UpdateMyItemDiceUpgradePopup();
    } else {
        upgrade->closePopup();
    }
}

void cMyItemDiceUpgradeResult::SetDice() {
    if (cTarnelItem* dice = diceshared::Owned(m_ownedUid))
        diceshared::PutIcon(getControl("<_layer>dice"), dice->getItemInfo());
}

void cMyItemDiceUpgradeResult::SetDiceEffect() {
    if (diceshared::Owned(m_ownedUid)) diceshared::Restart(this, "<_scene>eft_item_loop_B", true);
}

namespace {

// The texts before and after the level change share one label. The font properties of the key are
// therefore applied on each call, ahead of the text, so the second text does not keep the look of
// the first.
void StyledText(CCQ7PopupEx* popup, const char* key, const char* marker, int value) {
    CCQ7FontEx* font = popup->getControlAsCCQ7FontEx("<_text>dice_Lv");
    if (!font) return;
    if (cStringTable* table = cSingleton<cStringTable>::getInstance()) table->cloneFontProperty(key, font);
    font->setText(Replaced(key, marker, value).c_str());
    font->setVisible(true);
}

}  // namespace

// The dice already has its new level here, so the earlier one is found by subtracting 1: level 5
// shows 4 and 5. This relies on an upgrade adding one level. The member m_levelBefore is an
// enchant level and is used for the summaries instead.
void cMyItemDiceUpgradeResult::SetLevel() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    const int level = dice->getDiceLevel();
    SetNumber(this, "<_imgNum>level1", cUtil::NumToMoney(level - 1, -1, "_"));
    SetNumber(this, "<_imgNum>level2", cUtil::NumToMoney(level, -1, "_"));
    StyledText(this, "mgi2290", "##LEVELBEFORE##", level - 1);
}

// Runs at the "change_Lv" event and replaces the text that SetLevel put in the label with the one
// for the new level.
void cMyItemDiceUpgradeResult::setChangeDiceEnhance() {
    if (cTarnelItem* dice = diceshared::Owned(m_ownedUid))
        StyledText(this, "mgi2291", "##LEVELAFTER##", dice->getDiceLevel());
}

// Called once, from init. It attaches new layers without emptying their hosts, so a second call
// would stack them on the first.
void cMyItemDiceUpgradeResult::SetAbility() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    std::unique_ptr<stDiceAbilityInfo> now = diceshared::Summary(dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum);
    std::unique_ptr<stDiceAbilityInfo> before = diceshared::Summary(dice->getItemInfoUid(), m_levelBefore);
    struct Total {
        const char* host;
        const char* scene;
        const char* value;
        const char* gain;
        const char* key;
        const char* marker;
        int before;
        int now;
    };
    const Total totals[] = {{"<_layer>stat_increase_Luck", "Stat_increase_Luck", "<_text>luck_num", "<_text>luck_num3",
                             "mgi2182", "##LUCKINCREASE##", Luck(before.get()), Luck(now.get())},
                            {"<_layer>stat_increase_Discount", "Stat_increase_Discount", "<_text>discount_num",
                             "<_text>discount_num3", "mgi2183", "##DISCOUNTINCREASE##", Discount(before.get()),
                             Discount(now.get())}};
    for (const Total& t : totals) {
        gfx::Node* host = getControl(t.host);
        CCQ7UILayerEx* layer = host ? CCQ7UILayerEx::simpleUI(kFile, t.scene) : nullptr;
        if (!layer) continue;
        host->addChild(layer);
        SetText(layer, t.value, std::to_string(t.before));
        SetText(layer, t.gain, Replaced(t.key, t.marker, t.now));
        // The gain and arrow appear on any difference, a decrease included, whereas the upgrade
        // popup asks for a rise of at least 1.
        SetVisible(layer, t.gain, t.now != t.before);
        if (t.now != t.before) {
            diceshared::Restart(layer, "<scene>arrow", true);
        } else {
            SetVisible(layer, "<scene>arrow", false);
        }
    }
    // The totals above can be shown without a summary, counting it as 0, but the rows below are
    // built from its list.
    if (!now) return;
    // One row per ability of the new level: every luck row first, then the discount rows.
    std::vector<const stDiceAbilityDetail*> rows;
    // Two passes group the rows and keep the list's order inside a group: types 2, 0, 4, 1 become
    // 0, 1, 2, 4. The rows are pointers into the list, so the summary must stay alive and
    // unchanged until the loop below ends.
    for (bool luck : {true, false})
        for (const stDiceAbilityDetail& detail : now->vecAbility)
            if (IsLuck(detail.abilityType) == luck) rows.push_back(&detail);
    int n = 0;
    for (const stDiceAbilityDetail* detail : rows) {
        // The number advances even when a host is missing, so a skipped row does not move the
        // following ones to other hosts.
        gfx::Node* host = getControl(cardpopup::Numbered("<layer>New_Ability%d", ++n).c_str());
        const bool luck = IsLuck(detail->abilityType);
        CCQ7UILayerEx* row =
            host ? CCQ7UILayerEx::simpleUI(kFile, luck ? "New_Ability_Stats_Luck" : "New_Ability_Stats_Discount") : nullptr;
        if (!row) continue;
        host->addChild(row);
        // Stays 0 for an ability the earlier level did not have, so a new one of value 4 is shown
        // as going from 0 to 4. If a type occurs twice in the earlier list, the last value counts.
        int previous = 0;
        if (before)
            for (const stDiceAbilityDetail& old : before->vecAbility)
                if (old.abilityType == detail->abilityType) previous = old.ablityValue;
        SetText(row, "<text>stat", Text(detail->ablityName));
        // Discount rows use the "luck_num" tracks too; only the scene and the marker differ
        // between the two kinds.
        SetText(row, "<_text>luck_num", std::to_string(previous));
        // The row has just been created, so its control still holds the authored text with the
        // marker.
        std::string gain = FontText(row, "<_text>luck_num2");
        STRINGUTIL::replace(gain, luck ? "##LUCKINCREASE##" : "##DISCOUNTINCREASE##",
                            static_cast<int>(detail->ablityValue));
        SetText(row, "<_text>luck_num2", gain);
        SetVisible(row, "<_text>luck_num2", detail->ablityValue != previous);
    }
}

void cMyItemDiceUpgradeResult::setBtn() {
    gfx::Node* host = getControl("<layer>btn");
    if (!host) return;
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    // A dice no longer held counts as level 0 and gets "Btn_03". For a held one, level 4 gives
    // "Btn_04", level 5 "Btn_03" and level 9 "Btn_04" again.
    const int level = dice ? dice->GetHaveItem()->EnchantNum : 0;
    m_buttonScene = level > 8 || level == 4 ? "Btn_04" : "Btn_03";
    if (CCQ7UILayerEx* buttons = CCQ7UILayerEx::simpleUI(kFile, m_buttonScene.c_str())) {
        // The buttons belong to a nested layer, so their commands are directed to this popup's own
        // handler.
        buttons->setCommandTarget(this, &cMyItemDiceUpgradeResult::OnCommand);
        host->addChild(buttons);
    }
    host->setVisible(false);
}

void cMyItemDiceUpgradeResult::showBtn() { SetVisible(this, "<layer>btn", true); }

void cMyItemDiceUpgradeResult::showLuckAbility() { SetVisible(this, "<_layer>stat_increase_Luck", true); }

void cMyItemDiceUpgradeResult::showDiscountAbility() { SetVisible(this, "<_layer>stat_increase_Discount", true); }

void cMyItemDiceUpgradeResult::showEtcText() {
    SetVisible(this, "<_text>info", true);
    SetVisible(this, "<_text>complete_info", true);
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // The title and description are written only now, at the "text_show" event, so until then the
    // title keeps what the scene gave it.
    SetText(this, "<text>title", diceshared::Name(dice->getItemInfo()));
    SetText(this, "<_text>info", diceshared::Description(dice->getItemInfo()));
}

void cMyItemDiceUpgradeResult::runThrowDice() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice || !m_preview) return;
    cUtil::RunThrowDice(m_preview, dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum, [this]() { runThrowDice(); });
}

// Handles the commands of the popup and of the button layer made in setBtn. "<btn>rolling" opens
// the effect popup without closing this one, and names not listed here do nothing.
void cMyItemDiceUpgradeResult::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!cardpopup::TakeCommand(name, 7)) return;
    if (name == "<btn>OK") {
        closePopup();
    } else if (name == "<btn>rolling") {
        cMyItemDiceEffectPopup::show(m_ownedUid);
    }
}
