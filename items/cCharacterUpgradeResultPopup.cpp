// @file The card upgrade result popup.
#include "items/cCharacterUpgradeResultPopup.h"

#include <new>
#include <vector>

#include "core/cSceneManager.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Actions.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "items/CardUpgradeRows.h"
#include "items/cCharacterUpgradeInfoPopup.h"
#include "items/cExchangeSystem.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

using namespace cardpopup;

// Plays the result of a card upgrade that has already been applied, so the level read from the
// inventory is the one reached and level - 1 is the old one. Init stores the uid and
// SetUpgradeResult builds the scene with the old token; SetStatusUI then fills the text layer and
// starts the number animation. Delayed steps run through after() swap the token, count the gauge
// and add the closing effects. Closing hands control back to the upgrade popup, using the flag
// computed at build time.
int cCharacterUpgradeResultPopup::s_iTutorialCount = 0;
bool cCharacterUpgradeResultPopup::level3Card = false;

namespace {

constexpr int kBackKey = 6;


// Writes the number even when it is hidden, so the track holds the current value; 0 and negative
// values are not shown.
void ShowPositive(CCQ7UILayer* layer, const char* track, int value) {
    SetText(layer, track, std::to_string(value));
    SetVisible(layer, track, value > 0);
}

// Reached from two places: the back key and the end of a quest skill's unlock animation.
void ShowExchangeReward() {
    if (cExchangeSystem* system = cSingleton<cExchangeSystem>::getInstance()) system->showNewRewardPopup();
}

}  // namespace

// Runs the plain init only: no card uid is stored and no result scene is built. Use create for a
// popup that shows a card.
cCharacterUpgradeResultPopup* cCharacterUpgradeResultPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterUpgradeResultPopup(),
                                 [](cCharacterUpgradeResultPopup* popup) { return popup->init(); });
}

cCharacterUpgradeResultPopup* cCharacterUpgradeResultPopup::create(long long ownedUid) {
    cCharacterUpgradeResultPopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterUpgradeResultPopup(),
        [ownedUid](cCharacterUpgradeResultPopup* made) { return made->InitCharacterUpgradeResult(ownedUid); });
    // The tag is set here and not in the init, so a popup made by node() does not carry it.
    if (popup) popup->setTag(kTag);
    return popup;
}

bool cCharacterUpgradeResultPopup::InitCharacterUpgradeResult(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Upgrade_Complete_effect", true, 1)) return false;
    // The uid must be stored before SetUpgradeResult, because card() looks the card up by it. A
    // card that is missing from the inventory does not fail the init; the popup then opens without
    // its result content and m_canUpgradeAgain stays false.
    m_ownedUid = ownedUid;
    m_canUpgradeAgain = false;
    setCommandTarget(this, &cCharacterUpgradeResultPopup::OnCommand);
    setOnClosePopupTarget(this, &cCharacterUpgradeResultPopup::OnCloseFunc);
    SetUpgradeResult();
    return true;
}

// The card is looked up again on each call and no pointer is kept between steps. Delayed steps may
// find that the card has gone, so the result can be null and needs a check before use.
cCardTarnelItem* cCharacterUpgradeResultPopup::card() const {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetCardItem(m_ownedUid) : nullptr;
}

// Finds the layer by the tag SetStatusUI gave it; null before that has run or when the host
// control is missing.
CCQ7UILayerEx* cCharacterUpgradeResultPopup::textLayer() const {
    gfx::Node* host = getControl("<_layer>eft_text");
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kTextTag)) : nullptr;
}

void cCharacterUpgradeResultPopup::after(float delay, void (cCharacterUpgradeResultPopup::*step)(gfx::Node*),
                                         gfx::Node* node) {
    // The callback holds counted references to the popup and the node, so both still exist when
    // the step runs, even if either has left the scene by then. The popup itself runs the action,
    // and the caller works out the delay.
    gfx::RefPtr<cCharacterUpgradeResultPopup> keep(this);
    gfx::RefPtr<gfx::Node> target(node);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                    gfx::CallFunc::create([keep, target, step] { ((*keep).*step)(target.get()); })));
}

void cCharacterUpgradeResultPopup::SetUpgradeResult() {
    cCardTarnelItem* owned = card();
    if (!owned || owned->isEmpty()) return;
    const int level = owned->getCardLevel();
    cUtil::addCharacterToken(getControl("<_layer>token"), owned->getItemId(), level - 1, 0, 0, true, 0, 0, "Idle");
    const bool atMax = owned->isMaxLevelCard();
    // Decided once, when the popup is built; OnCloseFunc reads it later. With 12 copies held and
    // 10 needed for the next level it is true, with 9 it is false, and at the maximum level it is
    // false whatever the count.
    m_canUpgradeAgain = !atMax && owned->getHaveCount() >= owned->getNextLevelCount();

    int gained = 0;
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    std::vector<_CARD_GROWTH_TYPE> rows;
    // Counts only the growth rows that open exactly at the level reached and name an ability; a
    // negative abilityIndex is skipped. The count matters only as zero or more when the scene is
    // chosen.
    if (items && items->GetCardGrowthType(owned->getCardCharacterType(), level, rows))
        for (const _CARD_GROWTH_TYPE& row : rows)
            if (row.openLevel == level && row.abilityIndex >= 0) ++gained;

    SetText(this, "<_imgNum>level1", std::to_string(level - 1));
    SetText(this, "<_imgNum>level2", std::to_string(level));
    ShowLooping(this, "<_scene>eft_B_loop", true);
    // The maximum level wins over a gained ability. A card reaching level 5 below its maximum with
    // one new ability gets step "2", so the scenes are Upgrade_Complete_eft_2_F and
    // Upgrade_Complete_eft_2_B; with no new ability they are the "1" pair.
    const char* step = atMax ? "3" : gained > 0 ? "2" : "1";
    m_frontScene = std::string("Upgrade_Complete_eft_") + step + "_F";
    CCQ7Sprite* back = getControlAsCCQ7Sprite("<_scene>eft_B");
    CCQ7Sprite* front = getControlAsCCQ7Sprite("<scene>eft_F");
    if (back) back->setMultiSceneWithName((std::string("Upgrade_Complete_eft_") + step + "_B").c_str(), true);
    float changeBoard = 0.0f;
    if (front) {
        front->setMultiSceneWithName(m_frontScene.c_str(), true);
        // The delay is read from the chosen front scene, so the token swap follows that scene's
        // timing. Without a front sprite it stays 0 and the swap comes without a wait.
        changeBoard = front->getScriptDelay(m_frontScene.c_str(), "changeBoard");
    }
    gfx::RefPtr<cCharacterUpgradeResultPopup> keep(this);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(changeBoard),
                                    gfx::CallFunc::create([keep] { keep->ChangeCharacterToken(); })));
    SetStatusUI();
}

void cCharacterUpgradeResultPopup::SetStatusUI() {
    cCardTarnelItem* owned = card();
    gfx::Node* host = getControl("<_layer>eft_text");
    if (!owned || !host) return;
    // Removes the text layer of an earlier call first; otherwise two layers would share kTextTag
    // and textLayer() could return the old one.
    host->removeChildByTag(kTextTag, true);
    CCQ7UILayerEx* text = CCQ7UILayerEx::simpleUI(kFile, "Upgrade_Complete_eft_text");
    if (!text) return;
    text->setCommandTarget(this, &cCharacterUpgradeResultPopup::OnCommand);
    host->addChild(text, 0, kTextTag);
    const int level = owned->getCardLevel();
    std::string title = Text("mgi2289");
    STRINGUTIL::replace(title, "##LEVELAFTER##", level);
    SetText(text, "<text>Level", title);

    // Both placeholders get the same number, so a count of 20 is written as 20 in each. PlayEffect
    // builds the same text again when the gauge is played.
    const int reached = owned->getCurrentLevelCount();
    std::string count = Text("mgi2191");
    STRINGUTIL::replace(count, "##CARDSTACKNUM##", reached);
    STRINGUTIL::replace(count, "##UPGRADENUM##", reached);
    if (gfx::Node* gauge = text->getControl("<_layer>gauge"))
        cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Card_gauge_1", text->getControlAsCCQ7Font("<_text>Level_number"),
                             0.0f, 1.0f, count.c_str(), true, false, 0.2f, false);
    SetVisible(text, "<_scene>arr_up_blue", true);
    ShowLooping(text, "<_scene>arr_up_green", false);

    // Each value is read for the new and the old level, and the arrow flag is true only for a gain
    // of at least 1: luck going from 5 to 7 sets it, 5 to 5 does not.
    const int luck = owned->getLuckyPointToLevel(level), luck0 = owned->getLuckyPointToLevel(level - 1);
    const int discount = owned->getDiscountPointToLevel(level), discount0 = owned->getDiscountPointToLevel(level - 1);
    ShowPositive(text, "<text>lucky_num2", luck);
    ShowPositive(text, "<text>discount_num2", discount);
    SetText(text, "<text>lucky_num1", std::to_string(luck0));
    SetText(text, "<text>discount_num1", std::to_string(discount0));
    ShowLooping(text, "<scene>arr01", luck - luck0 >= 1);
    ShowLooping(text, "<scene>arr02", discount - discount0 >= 1);
    // Must come before the number animation is scheduled below, since it sets m_newAbilityOpened,
    // which OnStatsEffectFinished reads at the end of that animation.
    VisibleGetAbility(text);
    SetCharacterSkill(text);

    CCQ7AnimationUILayerEx* numbers = CCQ7AnimationUILayerEx::simpleUI(kFile, "Upgrade_Complete_eft_num");
    // Without the number scene neither timed step is scheduled: the gauge is not replayed and the
    // new ability gets no effect.
    if (!numbers) return;
    host->addChild(numbers);
    numbers->playAnimation();
    after(numbers->aniGetLength(), &cCharacterUpgradeResultPopup::OnStatsEffectFinished, numbers);
    CCQ7Sprite* sprite = numbers->GetMainSpr();
    const float playNumbering = sprite ? sprite->getScriptDelay("Upgrade_Complete_eft_num", "playNumbering") : 0.0f;
    after(playNumbering, &cCharacterUpgradeResultPopup::PlayEffect, numbers);
}

void cCharacterUpgradeResultPopup::ChangeCharacterToken() {
    cCardTarnelItem* owned = card();
    gfx::Node* token = getControl("<_layer>token");
    if (!owned || !token) return;
    // Clears the old-level token put there by SetUpgradeResult; without this both tokens would
    // stand in the same control.
    token->removeAllChildren();
    cUtil::addCharacterToken(token, owned->getItemId(), owned->getCardLevel(), 0, 0, true, 0, 0, "Idle");
}

void cCharacterUpgradeResultPopup::PlayEffect(gfx::Node* /*node*/) {
    cCardTarnelItem* owned = card();
    CCQ7UILayerEx* text = textLayer();
    gfx::Node* host = getControl("<_layer>eft_text");
    if (!owned || !text || !host) return;
    const int reached = owned->getCurrentLevelCount();
    std::string count = Text("mgi2191");
    STRINGUTIL::replace(count, "##CARDSTACKNUM##", reached);
    STRINGUTIL::replace(count, "##UPGRADENUM##", reached);
    if (gfx::Node* gauge = text->getControl("<_layer>gauge"))
        cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Card_gauge_1", text->getControlAsCCQ7Font("<_text>Level_number"),
                             0.0f, 1.0f, count.c_str(), true, true, 0.2f, false);
    if (CCQ7AnimationUILayerEx* again = CCQ7AnimationUILayerEx::simpleUI(kFile, "Upgrade_Complete_eft_gauge")) {
        host->addChild(again);
        again->playAnimation();
    }
}

void cCharacterUpgradeResultPopup::OnStatsEffectFinished(gfx::Node* /*node*/) {
    // The looping effect is added only when VisibleGetAbility reported an ability for this level.
    if (!m_newAbilityOpened) return;
    CCQ7UILayerEx* text = textLayer();
    gfx::Node* layer = text ? text->getControl("<layer>newabillty") : nullptr;
    if (!layer) return;
    if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "bg_big_E")) {
        effect->aniSetPlayLoop(true);
        layer->addChild(effect);
        effect->playAnimation();
    }
}

void cCharacterUpgradeResultPopup::VisibleGetAbility(CCQ7UILayerEx* layer) {
    cCardTarnelItem* owned = card();
    if (!owned) return;
    const int level = owned->getCardLevel();
    m_newAbilityOpened =
        cardupgrade::ShowGainedAbilities(layer, owned, level - 1, level, {"bg_luck01", "bg_discount01", "bg_skill01"});
}

void cCharacterUpgradeResultPopup::SetCharacterSkill(CCQ7UILayerEx* layer) {
    cCardTarnelItem* owned = card();
    if (!owned || !layer) return;
    const int level = owned->getCardLevel();
    const cardupgrade::QuestSkill row = cardupgrade::ShowQuestSkill(layer, owned, level - 1, level, true);
    auto* unlock = dynamic_cast<CCQ7AnimationUILayerEx*>(row.unlock);
    // No unlock animation means no skill opens at this level, so neither the lock effect nor the
    // delayed quest button step is scheduled.
    if (!unlock) return;
    // The skill opens at this level: the lock plays once, then its effect and the quest button follow.
    unlock->aniSetPlayLoop(false);
    unlock->playAnimation();
    const float length = unlock->aniGetLength();
    after(length, &cCharacterUpgradeResultPopup::OnUnlockAnimationFinished, unlock);
    if (gfx::Node* go = layer->getControl("<btn>go")) after(length, &cCharacterUpgradeResultPopup::OnAnimationFinished, go);
}

void cCharacterUpgradeResultPopup::OnUnlockAnimationFinished(gfx::Node* node) {
    if (!node) return;
    if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Popup_Upgrade_skill_Lock4_E")) {
        effect->aniSetPlayLoop(true);
        node->addChild(effect);
        effect->playAnimation();
    }
}

void cCharacterUpgradeResultPopup::OnAnimationFinished(gfx::Node* node) {
    // The quest button is shown only now, after the lock has played, and the exchange reward
    // follows it.
    if (node) node->setVisible(true);
    ShowExchangeReward();
}

void cCharacterUpgradeResultPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>OK") {
        closePopup(nullptr);
    } else if (name == "<btn>skill_btn_01" || name == "<btn>skill_btn_02") {
        cardupgrade::ShowSkillBalloon(textLayer(), sender, card());
    } else if (name == "<btn>go") {
        if (cCardTarnelItem* owned = card())
            cardupgrade::OpenQuest(owned->getItemId(), owned->getCardCharacterType(), owned->getCardLevel(),
                                   sender ? static_cast<int>(sender->getUserValue()) : 0, false);
    }
}

void cCharacterUpgradeResultPopup::OnCloseFunc(gfx::Node* /*node*/) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    // The upgrade popup is found by its tag on the current layer and may already be gone. If it is
    // there, it is either refilled for the next upgrade or closed along with this one.
    auto* info = layer ? dynamic_cast<cCharacterUpgradeInfoPopup*>(layer->getChildByTag(cCharacterUpgradeInfoPopup::kTag))
                       : nullptr;
    if (!info) return;
    if (m_canUpgradeAgain)
        info->SetUpgradeInfo();
    else
        info->closePopup(nullptr);
}

void cCharacterUpgradeResultPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    level3Card = false;
    // The old value tells whether another result popup was open. The first one sees 0 and leaves
    // the count at 1; a second one opened over it sees 1, so level3Card stays false even for a
    // level 3 card.
    const int before = s_iTutorialCount++;
    cCardTarnelItem* owned = card();
    if (before == 0 && owned && owned->getCardLevel() == 3) {
        // Set before the script check starts, so that the check already finds the flag in place.
        level3Card = true;
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
    }
}

void cCharacterUpgradeResultPopup::onExit() {
    // Pairs with the increment in onEnter; an override that skips either one would shift the count
    // for later popups.
    --s_iTutorialCount;
    CCQ7PopupEx::onExit();
}

void cCharacterUpgradeResultPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    // Other keys stop here and do not reach the base class.
    if (keyCode != kBackKey) return;
    ShowExchangeReward();
    CCQ7PopupEx::onKeyReleased(keyCode, event);
}
