// @file The boss-raid board's HUD: the second panel with the adventure level and the counting attack value,
// point gains, the boss damage effect, the alert banner and the attack help popup.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cImgNumber.h"

namespace {

const char* const kAdditionalFile = "spr/Additional_hud.q7spr";
const char* const kAdventureHudFile = "spr/AdventureHud.q7spr";

enum : int {
    kSupportingTag = 100,
    kSecondPanelZ = 2,
    kDamageEffectTag = 4,
    kAlertZ = 4,
    // The same tag as the base HUD's shown effect, which lets the banner and an effect take each
    // other's place.
    kAlertTag = 950,
    kHelpPopupKind = 0x2000000,
    kHelpPopupNumber = 45,
    kSoundClick = 7,
};

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

ROOMINFO* roomInfo() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->getRoomInfo() : nullptr;
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

bool teamRoom() {
    const ROOMINFO* room = roomInfo();
    return room && room->cTeamFlag == 1;
}

// Without a string table the key itself becomes the text, so a label still shows something.
std::string textOf(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

std::string withValue(const char* key, const char* marker, long long value) {
    std::string text = textOf(key);
    STRINGUTIL::replace(text, marker, value);
    return text;
}

/// Hides and disables a button of a panel.
void switchOff(CCQ7UILayer* panel, const char* name) {
    // A missing control is skipped, and a control that is no menu item is only hidden.
    gfx::Node* node = panel->getControl(name);
    if (!node) return;
    node->setVisible(false);
    if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(node)) button->setIsEnabled(false);
}

}  // namespace

bool CUIHUdTervania::init() { return CUIHud::init(); }

gfx::Node* CUIHUdTervania::panelControl(const char* name) const {
    if (m_pSupportingPanel)
        if (gfx::Node* node = m_pSupportingPanel->getControl(name)) return node;
    // The cast of a null pointer gives null, so before the second panel exists callers simply get
    // no control.
    auto* second = dynamic_cast<CCQ7UILayer*>(m_pAdditionalUILayer);
    return second ? second->getControl(name) : nullptr;
}

// --- the second panel ---

void CUIHUdTervania::doHud(const void* itemInfo, int serverSeat, int slot, bool noPanel) {
    // Cleared before anything can return early: a null here is what tells setAttackValue that
    // there is no panel to count on.
    m_pSupportingPanel = nullptr;
    CUIHud::doHud(itemInfo, serverSeat, slot, noPanel);
    if (!m_pUILayer) return;
    const Q7String file = CCQ7SpriteACT::GetFileNameByMap(kAdditionalFile);
    CCQ7UILayerEx* second = CCQ7UILayerEx::simpleUI(file.c_str(), STRINGUTIL::printed("hud_%d", slot + 1).c_str());
    if (!second) return;
    const bool team = teamRoom();
    // The panel file carries one attack button for each room type. A team room keeps
    // "<btn>attack1" and any other room keeps "<btn>attack2".
    switchOff(second, team ? "<btn>attack2" : "<btn>attack1");
    gfx::Node* support = second->getControl(team ? "<layer>supporting_team" : "<layer>supporting_personal");
    if (support) {
        if (CCQ7UILayerEx* right = CCQ7UILayerEx::simpleUI(file.c_str(), "supporting_right")) {
            support->addChild(right, 0, kSupportingTag);
            m_pSupportingPanel = right;
        }
    }
    const gfx::Node* personal = second->getControl("<layer>supporting_personal");
    const float height = personal ? personal->getContentSize().height : 0.0f;
    // The lucky-item slots make room for the second panel, upward or downward depending on the
    // corner. With a height of 60, slots 0 and 1 move by +50 and slots 2 and 3 by -50. The height
    // is that of the personal layer, in a team room as well.
    const float shift = slot == 0 || slot == 1 ? height - 10.0f : 10.0f - height;
    for (int index = 1; index <= 5; ++index) {
        const std::string name = index <= 4 ? STRINGUTIL::printed("<layer>itemlucky%02d", index) : "<layer>luckyitem_Y4";
        // The shift is added to the current position, so it must run once per freshly built panel;
        // a second pass over the same controls would move them twice.
        if (gfx::Node* layer = control(name.c_str())) layer->setPositionY(layer->getPositionY() + shift);
    }
    addChild(second, kSecondPanelZ);
    // Clicks on the second panel's buttons reach this class's onCommand, which opens the help
    // popup.
    second->setCommandTarget(this, &CUIHUdTervania::onCommand);
    m_pAdditionalUILayer = second;
}

void CUIHUdTervania::setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt) {
    CUIHud::setHud(player, totalAsset, rank, bankrupt);
    int level = 0;
    int attack = 0;
    // A bankrupt seat skips the lookup and keeps both values at 0, so its attack value counts down
    // to 0.
    if (!bankrupt) {
        const CObjectPlayer* token = m_nSeat >= 0 && m_nSeat < 4 ? g_pObjPlayer[m_nSeat] : nullptr;
        level = token ? token->getAdventureLevel() : 0;
        const ROOMINFO* room = roomInfo();
        // While the turns left still equal the maximum, the attack is the sum of value kinds 1 to
        // 4 for the seat; once they differ, the board token's own attack value is used.
        if (room && room->shLeftGameTurnCount == room->shMAXGameTurnCount) {
            for (int kind = 1; kind <= 4; ++kind) attack += global()->GetDemageValue(kind, m_nSeat);
        } else {
            attack = token ? token->getAttackValue() : 0;
        }
    }
    setAdventureLevel(level);
    setAttackValue(attack);
}

// --- attack counter and level ---

void CUIHUdTervania::setAttackValue(int value) {
    // The comparison is with the target, not with the number on screen, so repeating a target
    // during the count leaves the step alone.
    if (!m_pSupportingPanel || value == m_nAttackTarget) return;
    long long target = m_nAttackTarget;
    long long step = 0;
    // The step comes from the number on screen at this moment. From 0 to 800 it is 800 / 16 = 50,
    // which lands after 16 updates; a gap below 16 gives a step of 1.
    setCountTarget(value, target, m_nAttackDisplayed, step);
    m_nAttackTarget = static_cast<int>(target);
    m_nAttackStep = static_cast<int>(step);
}

void CUIHUdTervania::update(float dt) {
    CUIHud::update(dt);
    // The popup is refreshed on each frame in which the counter rests, so an open popup follows
    // its values but waits while the attack is counting.
    if (m_nAttackDisplayed == m_nAttackTarget) {
        updateGuidePointPopup();
        return;
    }
    long long target = m_nAttackTarget;
    long long shown = m_nAttackDisplayed;
    // The helper works on local long long copies, so the member changes only through the returned
    // value. The clamp makes it land exactly on the target, which the equality test above relies
    // on.
    m_nAttackDisplayed = static_cast<int>(calAniMoney(&target, &shown, m_nAttackStep));
    std::string text = textOf("ad_s3027");
    STRINGUTIL::replace(text, "##VALUE##", cUtil::NumToMoney(m_nAttackDisplayed, -1, "_"));
    CCActionNumbering::showText(panelControl("<_text>attack"), text);
}

void CUIHUdTervania::setAdventureLevel(int level) {
    m_nAdventureLevel = level;
    CCActionNumbering::showText(panelControl("<_text>mohum"),
                                withValue(isMine() ? "s4260" : "ad_s3028", "##VALUE##", level));
}

// --- point gains, damage and alert ---

void CUIHUdTervania::updatePoint(float delaySeconds, int points, int attack) {
    // If the place or the layer is missing, the length stays 0 and the sequence still runs, so the
    // attack value is updated even when no gain can be shown.
    gfx::Node* place = panelControl(teamRoom() ? "<layer>effect_point_team" : "<layer>effect_point_personal");
    CCQ7AnimationUILayerEx* point = place ? CCQ7AnimationUILayerEx::simpleUI(kAdditionalFile, "point") : nullptr;
    float length = 0.0f;
    if (point) {
        // Held still until the delayed call below starts it.
        point->stopAnimation();
        point->setVolatilize(true);
        char text[24];
        // A negative number brings its own sign; zero and above get a plus, so 30 reads "+30" and
        // 0 reads "+0".
        std::snprintf(text, sizeof(text), points < 0 ? "%d" : "+%d", points);
        CCActionNumbering::showText(point->getControl("<_text>point"), text);
        place->addChild(point);
        length = point->aniGetLength();
    }
    // The callback fires later, when the layer may already have left its parent; this reference
    // keeps it alive until then.
    gfx::RefPtr<CCQ7AnimationUILayerEx> held(point);
    // With a delay of 0.5 the gain starts playing at 2.0 seconds, and the attack target changes
    // once its length has passed as well. The sequence runs on the HUD and not on the layer, so
    // the new attack value arrives even if the layer is gone. Overlapping calls each run their own
    // sequence, and the last to finish sets the target.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(delaySeconds + 1.5f), gfx::CallFunc::create([held]() {
                                        if (held) held->playAnimation();
                                    }),
                                    gfx::DelayTime::create(length),
                                    gfx::CallFunc::create([this, attack]() { setAttackValue(attack); }), nullptr));
}

void CUIHUdTervania::viewDamageEffect(bool doubled, int dice) {
    const CRgnInfo* rules = global()->getRgnInfoWithMode();
    if (!rules) return;
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kAdventureHudFile, "attack_demage_05");
    if (!effect) return;
    effect->adjustUINodeToPivot(true);
    int percent = rules->GetBossDiceAddDamagePer(dice);
    // The doubled case replaces the dice percentage instead of adding to it: a skill value of 15
    // shows 215 whatever the dice gave. Without a room the skill is read for seat 0.
    if (doubled) {
        cRoom* room = cSingleton<cRoom>::getInstance();
        percent = global()->GetApplySkill(43, room ? room->GetMyPlayerClinetPNum() : 0) + 200;
    }
    CCActionNumbering::showText(effect->getControl("<_text>rate"), withValue("ad_s3034", "##VALUE##", percent));
    CCActionNumbering::showText(effect->getControl("<_text>shadow"), withValue("ad_s3035", "##VALUE##", percent));
    effect->SetSectionLoop(true, 2.2f, 2.4f);
    // The four numbered lucky-item slots are hidden when the effect appears, and this method does
    // not show them again.
    for (int index = 1; index <= 4; ++index)
        if (gfx::Node* layer = control(STRINGUTIL::printed("<layer>itemlucky%02d", index).c_str())) layer->setVisible(false);
    // The earlier effect goes first, so only one child carries this tag.
    removeChildByTag(kDamageEffectTag, true);
    addChild(effect, 0, kDamageEffectTag);
}

void CUIHUdTervania::aniDamage2XEffect(gfx::Node* node) {
    auto* number = dynamic_cast<cImgNumber*>(node);
    if (!number) return;
    // The caller must have stored the start value in the node's tag. A tag of 250 counts from 250
    // to 500 with 9 as the step argument, while a tag of 8 counts from 8 to 16 with 1.
    const long long value = number->getTag();
    const int steps = value > -11 && value < 11 ? 1 : 9;
    number->SetAnimateNumber(value, value * 2, 0.005f, steps, false);
}

CCQ7AnimationUILayerEx* CUIHUdTervania::setAlertMessage(int slot, const Q7String& text) {
    const Q7String file = CCQ7SpriteACT::GetFileNameByMap(kAdditionalFile);
    CCQ7AnimationUILayerEx* alert =
        CCQ7AnimationUILayerEx::simpleUI(file.c_str(), STRINGUTIL::printed("alert_message_%02d", slot + 1).c_str());
    if (!alert) return nullptr;
    CCActionNumbering::showText(alert->getControl("<_text>message"), text.c_str());
    alert->playAnimation();
    alert->setVolatilize(true);
    return alert;
}

void CUIHUdTervania::viewAlertMessage(const Q7String& text) {
    if (!m_pUILayer) return;
    CCQ7AnimationUILayerEx* alert = setAlertMessage(m_nSlot, text);
    if (!alert) return;
    // It takes the shown effect's place; the next queued effect replaces it.
    removeChildByTag(kAlertTag, true);
    addChild(alert, kAlertZ, kAlertTag);
}

// --- help popup ---

void CUIHUdTervania::showGuidePointPopup() {
    CSceneGame* scene = gameScene();
    if (!isMine() || !scene) return;
    // An open popup is removed first, so a second click rebuilds it and the lookup by kind and
    // number finds just one.
    scene->removeChildWithZorderTag(kHelpPopupKind, kHelpPopupNumber);
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kAdditionalFile, "pop_help", false, 1);
    if (!popup) return;
    // The placeholder's position is relative to its parent while the popup hangs on the scene,
    // hence the conversion to world space.
    if (gfx::Node* place = panelControl("<layer>pophelp"))
        popup->setPosition(place->getParent() ? place->getParent()->convertToWorldSpace(place->getPosition())
                                              : place->getPosition());
    scene->addChildWithZorderTag(popup, kHelpPopupKind, kHelpPopupNumber);
    popup->setCommandTarget(this, &CUIHUdTervania::onCommand);
    // The refresh finds the popup through the scene, so it has to come after the popup is attached
    // there.
    updateGuidePointPopup();
}

void CUIHUdTervania::updateGuidePointPopup() {
    CSceneGame* scene = gameScene();
    if (!isMine() || !scene) return;
    auto* popup = dynamic_cast<CCQ7UILayer*>(scene->getChildWithZorderTag(kHelpPopupKind, kHelpPopupNumber));
    // The usual way out, since update calls this on frames where no popup is open.
    if (!popup) return;
    const CObjectPlayer* token = m_nSeat >= 0 && m_nSeat < 4 ? g_pObjPlayer[m_nSeat] : nullptr;
    cGlobal* state = global();
    // The breakdown has two lines: kinds 3 and 4 plus the carrot value here, kinds 5, 2 and 1 in
    // the next sum. The title is read from the token and not added up from these two.
    const long long stay =
        state->GetDemageValue(3, m_nSeat) + state->GetDemageValue(4, m_nSeat) + state->GetDamageValuebyCarrot(m_nSeat);
    const long long own =
        state->GetDemageValue(5, m_nSeat) + state->GetDemageValue(2, m_nSeat) + state->GetDemageValue(1, m_nSeat);
    CCActionNumbering::showText(popup->getControl("<text>title"),
                                withValue("mg13027", "##VALUE##", token ? token->getAttackValue() : 0));
    CCActionNumbering::showText(popup->getControl("<text>score01"), withValue("mg13028", "##VALUE1##", stay));
    CCActionNumbering::showText(popup->getControl("<text>score02"), withValue("mg13030", "##VALUE2##", own));
}

void CUIHUdTervania::onCommand(gfx::Node* sender, void* command) {
    (void)sender;
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // A substring match, so both "<btn>attack1" and "<btn>attack2" open the popup.
    if (std::strstr(name, "<btn>attack")) {
        cSingleton<cSoundManager>::sharedClass()->PlaySE(kSoundClick, false);
        showGuidePointPopup();
    } else if (std::strcmp(name, "<btn>close") == 0) {
        cSingleton<cSoundManager>::sharedClass()->PlaySE(kSoundClick, false);
        // Removed after the command returns: the popup is the one handling it.
        CSceneGame* scene = gameScene();
        // The popup is looked up afresh, so a close that arrives after it has gone does nothing.
        if (gfx::Node* popup = scene ? scene->getChildWithZorderTag(kHelpPopupKind, kHelpPopupNumber) : nullptr)
            popup->runAction(gfx::RemoveSelf::create());
    }
}
