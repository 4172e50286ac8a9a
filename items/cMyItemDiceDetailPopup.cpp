// @file The dice detail, effect and status popups.
#include "items/cMyItemDiceDetailPopup.h"

#include <memory>
#include <string>

#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemDiceShared.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "items/cMyItemMain.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

using cardpopup::Numbered;
using cardpopup::SetText;
using cardpopup::SetVisible;
using cardpopup::TakeCommand;
using cardpopup::Text;

namespace {

// Runs three dice popups: the detail of an owned dice, a preview of its effect, and a table of its
// abilities. The first two keep only the owned uid and look the dice up again when they need it,
// so a dice that is gone skips the step instead of leaving an old pointer. The status popup works
// from item id and level, and so does not depend on ownership. Throw previews repeat through
// runThrowDice(), and the effect popup pauses the detail popup's preview while it is on screen.
// Button commands go through TakeCommand() before any branch is chosen.
int64_t PlayerGold() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    return me ? me->GetHaveGold() : 0;
}

// Creates the popup first and attaches it second. A failure in either step returns null, so
// callers never get a popup that is not on a layer.
template <class T, class... Args>
T* ShowByTag(int tag, Args... args) {
    T* popup = create_func<T>::create(args...);
    return popup && cardpopup::AddToPopupLayer(popup, tag) ? popup : nullptr;
}

cMyItemDiceDetailPopup* OpenDetail() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    // The cast gives null when no child has the tag or when the child is of another class, so
    // callers need just one check.
    return layer ? dynamic_cast<cMyItemDiceDetailPopup*>(layer->getChildByTag(cMyItemDiceDetailPopup::kTag)) : nullptr;
}

// A null command becomes an empty name, which matches none of the button branches.
std::string CommandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

}  // namespace

// --- detail popup ---

cMyItemDiceDetailPopup* cMyItemDiceDetailPopup::show(long long ownedUid) {
    return ShowByTag<cMyItemDiceDetailPopup>(kTag, ownedUid);
}

bool cMyItemDiceDetailPopup::init(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Popup_dice_info", true, 1)) return false;
    setTag(kTag);
    // The uid must be stored before update(), as the update steps find the dice through it.
    m_ownedUid = ownedUid;
    setCommandTarget(this, &cMyItemDiceDetailPopup::OnCommand);
    update();
    // Called from init() and not from update(), so refreshing the popup does not replay the line
    // effects.
    updateEffect();
    return true;
}

void cMyItemDiceDetailPopup::update() {
    // A refresh during playback keeps the preview on screen and the still icon hidden.
    // updateDice() below still renews the icon, so it is current when stop() shows it again.
    if (m_playing) {
        if (!m_preview) m_preview = diceshared::MakePreview(getControl("<layer>screenShot"));
        runThrowDice();
        SetVisible(this, "<layer>dice", false);
    }
    updateName();
    updateDice();
    updateButton();
    updateAbility();
    updateLock();
}

void cMyItemDiceDetailPopup::updateName() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    SetText(this, "<text>title", diceshared::Name(dice->getItemInfo()));
    SetText(this, "<text>description_character", diceshared::Description(dice->getItemInfo()));
}

void cMyItemDiceDetailPopup::updateDice() {
    if (cTarnelItem* dice = diceshared::Owned(m_ownedUid))
        diceshared::PutIcon(getControl("<layer>dice"), dice->getItemInfo());
}

void cMyItemDiceDetailPopup::updateLock() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // The two buttons are opposites of one flag, so one of them is offered at a time and names the
    // change a tap will make.
    SetVisible(this, "<btn>lock", !dice->getIsLock());
    SetVisible(this, "<btn>unlock", dice->getIsLock());
}

void cMyItemDiceDetailPopup::updateEffect() {
    if (!diceshared::Owned(m_ownedUid)) return;
    diceshared::Restart(this, "<scene>line_eft", false);
    diceshared::Restart(this, "<scene>line_eft2", false);
}

void cMyItemDiceDetailPopup::updateButton() {
    // The play and pause buttons are set before the dice lookup, so they follow m_playing even
    // when the dice is gone.
    SetVisible(this, "<btn>play", !m_playing);
    SetVisible(this, "<btn>pause", m_playing);
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    // All three controls are required before any price or upgrade state is written, so a layout
    // lacking one leaves the upgrade area as it was.
    if (!dice || !getControl("<btn>upgrade") || !getControl("<btn>upgrade_d") || !getControl("<text>MaxLv")) return;
    const int64_t cost = dice->getDiceEnchantCost();
    // Having exactly the cost is enough: 500 gold affords a cost of 500, 499 does not.
    const bool affordable = PlayerGold() >= cost;
    const bool max = dice->isMaxLevelDice();
    // Both price labels are filled on each refresh, whichever button ends up visible. They differ
    // in the last text key, "mgi2521" for the normal button and "mgi2523" for the other.
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold"), diceshared::kGold, cost, true,
                                               "mgi2522", "mgi2521", false, false);
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold_d"), diceshared::kGold, cost, true,
                                               "mgi2522", "mgi2523", false, false);
    // The three conditions exclude each other, so one of upgrade, upgrade_d and MaxLv shows. At
    // the maximum level gold no longer matters, and the guide text goes too.
    SetVisible(this, "<btn>upgrade", !max && affordable);
    SetVisible(this, "<btn>upgrade_d", !max && !affordable);
    SetVisible(this, "<text>MaxLv", max);
    SetVisible(this, "<text>guide_txt", !max);
}

void cMyItemDiceDetailPopup::updateAbility() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    std::unique_ptr<stDiceAbilityInfo> info =
        diceshared::Summary(dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum);
    // Here the gauge templates come from the string table. The summary is only lent to the call,
    // and the unique_ptr frees it on return.
    diceshared::FillAbilities(this, info.get(), Text("mgi2166"), Text("mgi2165"));
}

void cMyItemDiceDetailPopup::setLock(bool locked) {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // The new flag is set before saving and refreshing, so the saved list, the item screen and
    // this popup's buttons all work from the changed state.
    dice->setIsLock(locked);
    cSingleton<cLockManager>::sharedClass()->saveLockCardList();
    if (cMyItemMain* scene = cMyItemMain::shown()) scene->RefreshDicePopup();
    updateLock();
}

void cMyItemDiceDetailPopup::pauseDiceEffect(bool paused) {
    // Pausing matters only during playback. Repeating the current state is ignored, so a second
    // resume does not start an extra chain of rolls.
    if (!m_playing || m_paused == paused) return;
    if (m_preview) m_preview->setVisible(!paused);
    // The flag must change before runThrowDice(), which returns at once while m_paused is set.
    m_paused = paused;
    if (!paused) runThrowDice();
}

void cMyItemDiceDetailPopup::runThrowDice() {
    // This is where a chain of rolls ends: a roll that finishes while paused, or after stop()
    // cleared the preview, calls back here and starts nothing.
    if (m_paused || !m_preview) return;
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    // Level is read again for each roll, so after an upgrade the next roll uses the new level
    // without reopening the popup.
    cUtil::RunThrowDice(m_preview, dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum, [this]() { runThrowDice(); });
}

void cMyItemDiceDetailPopup::play() {
    // Set first, because updateButton() at the end picks play or pause from it.
    m_playing = true;
    if (!m_preview) m_preview = diceshared::MakePreview(getControl("<layer>screenShot"));
    runThrowDice();
    SetVisible(this, "<layer>dice", false);
    updateButton();
}

void cMyItemDiceDetailPopup::stop() {
    m_playing = false;
    if (gfx::Node* host = getControl("<layer>screenShot")) host->removeAllChildren();
    // Removing the host's children took the preview away, so the pointer must be cleared too. The
    // null also makes runThrowDice() stop and lets the next play() build a new preview.
    m_preview = nullptr;
    SetVisible(this, "<layer>dice", true);
    updateButton();
}

void cMyItemDiceDetailPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = CommandName(command);
    if (!TakeCommand(name, 7)) return;
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (name == "<btn>Close") {
        closePopup();
    } else if (name == "<btn>lock" || name == "<btn>unlock") {
        // One branch serves both buttons, and the name alone decides: "<btn>lock" passes true,
        // "<btn>unlock" passes false.
        setLock(name == "<btn>lock");
    } else if (name == "<btn>upgrade" || name == "<btn>upgrade_d") {
        // Both upgrade buttons lead here. The level and the cost are checked again at the tap,
        // because the buttons show the state of the last refresh.
        if (dice && !dice->isMaxLevelDice() && cUtil::checkCurrency(diceshared::kGold, dice->getDiceEnchantCost()))
            cMyItemDiceUpgradePopup::show(m_ownedUid);
    } else if (name == "<btn>play") {
        play();
    } else if (name == "<btn>pause") {
        stop();
    } else if (name == "<btn>more") {
        // The status popup receives the catalogue id and the level at this moment, not the owned
        // uid, so later upgrades do not change what it shows.
        if (dice) cMyItemDiceStatusPopup::show(dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum);
    }
}

// --- effect popup ---

cMyItemDiceEffectPopup* cMyItemDiceEffectPopup::show(long long ownedUid) {
    return ShowByTag<cMyItemDiceEffectPopup>(kTag, ownedUid);
}

bool cMyItemDiceEffectPopup::init(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Dice_Upgrade", true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceEffectPopup::OnCommand);
    m_ownedUid = ownedUid;
    updateText();
    updateDice();
    return true;
}

void cMyItemDiceEffectPopup::updateText() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice) return;
    SetText(this, "<text>title", diceshared::Name(dice->getItemInfo()));
    SetText(this, "<text>Explanation", diceshared::Description(dice->getItemInfo()));
    // The heading depends on exactly level 9: a dice at 8 gets "mg5277", at 9 it gets "mg5294".
    SetText(this, "<text>title1", Text(dice->GetHaveItem()->EnchantNum == 9 ? "mg5294" : "mg5277"));
}

void cMyItemDiceEffectPopup::updateDice() {
    // The preview is built on the first call and reused after that, so a repeated call adds no
    // second layer.
    if (!m_preview) m_preview = diceshared::MakePreview(getControl("<layer>screenShot"));
    runThrowDice();
}

void cMyItemDiceEffectPopup::runThrowDice() {
    cTarnelItem* dice = diceshared::Owned(m_ownedUid);
    if (!dice || !m_preview) return;
    cUtil::RunThrowDice(m_preview, dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum, [this]() { runThrowDice(); });
}

void cMyItemDiceEffectPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Pausing hides the detail popup's preview and lets its chain of rolls run out. Without an
    // open detail popup, nothing happens.
    if (cMyItemDiceDetailPopup* detail = OpenDetail()) detail->pauseDiceEffect(true);
}

void cMyItemDiceEffectPopup::onExit() {
    // The detail popup is looked up again instead of being remembered from onEnter(), since it may
    // have been closed in the meantime.
    if (cMyItemDiceDetailPopup* detail = OpenDetail()) detail->pauseDiceEffect(false);
    CCQ7PopupEx::onExit();
}

void cMyItemDiceEffectPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = CommandName(command);
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>x") closePopup();
}

// --- status popup ---

cMyItemDiceStatusPopup* cMyItemDiceStatusPopup::show(long long itemId, int level) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // During a game the popup is attached to the game scene itself instead of the popup layer. If
    // the game scene is missing, the result is null and the popup layer is not tried.
    if (scenes && scenes->getCurSceneID() == SCENE_INGAME) {
        CInGameData* data = cSingleton<CInGameData>::getInstance();
        CSceneGame* game = data ? data->getGameScene() : nullptr;
        cMyItemDiceStatusPopup* popup = game ? create_func<cMyItemDiceStatusPopup>::create(itemId, level) : nullptr;
        if (!popup) return nullptr;
        // An earlier status popup at this place is removed only after the new one was created, so
        // a failed creation leaves the old one on screen.
        game->removeChildWithZorderTag(kInGameZOrder, kInGameTag);
        game->addChildWithZorderTag(popup, kInGameZOrder, kInGameTag);
        return popup;
    }
    return ShowByTag<cMyItemDiceStatusPopup>(kTag, itemId, level);
}

bool cMyItemDiceStatusPopup::init(long long itemId, int level) {
    if (!initWithMultiSceneOfFile(kFile, "Stats_Pop", true, 1)) return false;
    setCommandTarget(this, &cMyItemDiceStatusPopup::OnCommand);
    m_itemId = itemId;
    m_level = level;
    // The panels must exist before updateStatus() runs, because it writes the ability rows into
    // them.
    createLayer();
    updateStatus();
    return true;
}

void cMyItemDiceStatusPopup::createLayer() {
    struct Panel {
        const char* host;
        const char* scene;
        CCQ7UILayerEx** field;
    };
    // Each entry ties a host control and a scene name to the member that receives the panel, so
    // both panels share one loop.
    for (const Panel& panel : {Panel{"<layer>Stats_Luck", "Stats_Luck", &m_luck},
                               Panel{"<layer>Stats_Discount", "Stats_Discount", &m_discount}}) {
        gfx::Node* host = getControl(panel.host);
        CCQ7UILayerEx* layer = host ? CCQ7UILayerEx::simpleUI(kFile, panel.scene) : nullptr;
        // A missing host or scene leaves the member as it was, and updateStatus() tests it before
        // use.
        if (!layer) continue;
        host->addChild(layer);
        *panel.field = layer;
        // Every row starts hidden, and updateStatus() shows just the rows it fills. A dice with
        // two luck abilities thus leaves the remaining luck rows without dots and numbers.
        for (int n = 1; n <= kRows; ++n) {
            SetVisible(layer, Numbered("<scene>status_dot_%d", n).c_str(), false);
            SetVisible(layer, Numbered("<_text>CP_%d", n).c_str(), false);
        }
    }
}

namespace {

/// The panel's control, else the popup's.
gfx::Node* Control(CCQ7UILayer* panel, CCQ7UILayer* popup, const char* track) {
    // The panel is tried first, then the popup, so a label is found in either layout. The popup
    // pointer is used unchecked and must not be null.
    gfx::Node* node = panel ? panel->getControl(track) : nullptr;
    return node ? node : popup->getControl(track);
}

std::string OwnText(gfx::Node* node) {
    // A null node and a node that is not a font both give an empty string, so callers can pass on
    // a failed lookup directly.
    auto* font = dynamic_cast<CCQ7Font*>(node);
    return font ? std::string(font->getText().c_str()) : "";
}

void SetOwnText(gfx::Node* node, const std::string& text) {
    if (auto* font = dynamic_cast<CCQ7Font*>(node)) font->setText(text.c_str());
}

// The two type sets do not overlap, so an ability lands in one panel at most. Types in neither
// set, such as 7, get no row.
bool IsLuck(int type) { return type == 0 || type == 1 || type == 3 || type == 5; }
bool IsDiscount(int type) { return type == 2 || type == 4 || type == 6 || type == 11; }

}  // namespace

void cMyItemDiceStatusPopup::updateStatus() {
    // Placeholders are replaced inside the labels' own text and are gone afterwards. A second run
    // on the same controls would find nothing to replace, so this belongs to a freshly built
    // popup.
    if (!diceshared::Row(m_itemId)) return;
    std::unique_ptr<stDiceAbilityInfo> info = diceshared::Summary(m_itemId, m_level);
    if (!info) return;
    int luckRows = 0;
    int discountRows = 0;
    for (const stDiceAbilityDetail& detail : info->vecAbility) {
        CCQ7UILayerEx* panel = nullptr;
        int* rows = nullptr;
        if (IsLuck(detail.abilityType)) {
            panel = m_luck;
            rows = &luckRows;
        } else if (IsDiscount(detail.abilityType)) {
            panel = m_discount;
            rows = &discountRows;
        }
        // The panel test must come first: rows is null whenever no type matched. Abilities beyond
        // kRows are left out of the table, while the totals below come from the summary and not
        // from the rows.
        if (!panel || *rows >= kRows) continue;
        // Each panel counts its own rows from 1, matching the control names. Types 0, 2, 1 in that
        // order fill luck row 1, discount row 1 and luck row 2.
        const int n = ++*rows;
        const std::string status = Numbered("<text>status_%d", n);
        SetText(panel, status.c_str(), Text(detail.ablityName));
        // The balloon is attached to the same control as the ability name, with a text index
        // chosen by the ability type.
        cUtil::setButtonSimpleTextBalloon(panel, status.c_str(), cUtil::getStrIndexbyType(detail.abilityType));
        const std::string cp = Numbered("<_text>CP_%d", n);
        gfx::Node* font = panel->getControl(cp.c_str());
        std::string text = OwnText(font);
        // The label itself holds the template, and both numbers are converted to whole ones before
        // they go in.
        STRINGUTIL::replace(text, "##CURRENTPARAM##", static_cast<int>(detail.ablityValue));
        STRINGUTIL::replace(text, "##MAXPARAM##", static_cast<int>(detail.ablityMaxValue));
        SetOwnText(font, text);
        if (font) font->setVisible(true);
        SetVisible(panel, Numbered("<scene>status_dot_%d", n).c_str(), true);
    }
    // Both totals must be above zero. A dice with 0 of 30 shows the dark background instead of the
    // panel, and the ratio effect below is not given a zero maximum.
    const bool discount = info->totalDiscountAbility > 0 && info->totalMaxDiscountAbility > 0;
    if (m_discount) m_discount->setVisible(discount);
    SetVisible(this, "<scene>bg_dark_2", !discount);
    if (discount) {
        gfx::Node* font = Control(m_discount, this, "<_text>discount_num");
        std::string text = OwnText(font);
        STRINGUTIL::replace(text, "##CURRENTDISCOUNT##", static_cast<int>(info->totalDiscountAbility));
        STRINGUTIL::replace(text, "##MAXDISCOUNT##", static_cast<int>(info->totalMaxDiscountAbility));
        SetOwnText(font, text);
        diceshared::PutRatioEffect(Control(m_discount, this, "<layer>discount_eft"), info->totalDiscountAbility,
                                   info->totalMaxDiscountAbility, "Stats_Discount_eft_2", "Stats_Discount_eft_1");
    }
    const bool luck = info->totalLuckyAbility > 0 && info->totalMaxLuckyAbility > 0;
    if (m_luck) m_luck->setVisible(luck);
    // Luck follows the same rule on its own, so a dice may show one panel beside the other's dark
    // background, both panels, or neither.
    SetVisible(this, "<scene>bg_dark_1", !luck);
    if (luck) {
        gfx::Node* font = Control(m_luck, this, "<_text>luck_num");
        std::string text = OwnText(font);
        STRINGUTIL::replace(text, "##CURRENTLUCK##", static_cast<int>(info->totalLuckyAbility));
        STRINGUTIL::replace(text, "##MAXLUCK##", static_cast<int>(info->totalMaxLuckyAbility));
        SetOwnText(font, text);
        // The maximum luck appears a second time in its own label, which has its own placeholder,
        // so text is reloaded from that control before the replacement.
        gfx::Node* maxFont = Control(m_luck, this, "<_text>luck_num2");
        text = OwnText(maxFont);
        STRINGUTIL::replace(text, "##MAXSTAT##", static_cast<int>(info->totalMaxLuckyAbility));
        SetOwnText(maxFont, text);
        diceshared::PutRatioEffect(Control(m_luck, this, "<layer>lucky_eft"), info->totalLuckyAbility,
                                   info->totalMaxLuckyAbility, "Stats_Luck_eft_2", "Stats_Luck_eft_1");
    }
}

void cMyItemDiceStatusPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = CommandName(command);
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>x") closePopup();
}
