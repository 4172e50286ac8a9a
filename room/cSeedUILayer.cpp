// @file The seed card.
#include "room/cSeedUILayer.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalDataManager.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "progress/cMapGuidePopupnew.h"
#include "room/cChannelRewardInfoPopup.h"
#include "room/cMatchModeScene.h"
#include "room/cSeedTicketPopup.h"
#include "rules/CRgnInfo.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Turns a seed type into a finished channel card and handles the taps on it. Static lookups pick
// the authored scene, effect, balloon text and lock function, and init fills the card from the
// string table, the seed's settings and the player's state. Commands are ignored until
// setTouchEnable(true) is called. A tap on the card's body then leads to story mode for the single
// card, and otherwise to a room or, without a ticket, to the ticket popup.
cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
// A missing string table yields the key itself, so the replacements made by callers find no
// placeholder and change nothing.
Q7String tableText(const char* key) { return gStrTable ? gStrTable->getText(key) : Q7String(key); }

/// A looping animation layer of the card file, centred in the host (its children replaced first).
void replaceWithLoop(gfx::Node* host, const char* scene, float delay) {
    if (!host) return;
    // Clearing comes before loading, so a scene that fails to load leaves the host empty. It also
    // keeps repeated calls from stacking effects.
    host->removeAllChildren();
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(cSeedUILayer::kFile, scene);
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->setPosition(gfx::Vec2(host->getContentSize().width / 2, host->getContentSize().height / 2));
    host->addChild(effect);
    // Stopping first holds the loop still until the delay has passed. With a delay of 0 or less
    // the effect stays as it was loaded.
    if (delay > 0) {
        effect->stopAnimation();
        effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create([effect] {
                                                    effect->playAnimation();
                                                })));
    }
}

}  // namespace

cSeedUILayer* cSeedUILayer::create(int seedType, float startDelay) {
    return gfx::init_autorelease(new (std::nothrow) cSeedUILayer(),
                                 [&](cSeedUILayer* layer) { return layer->init(seedType, startDelay); });
}

const char* cSeedUILayer::cardScene(int seedType) {
    // The number in a scene name is not the seed type: type 0 uses Channal_1_1 and type 6 uses
    // Channal_4_1. A type without a case gets the end card.
    switch (seedType) {
        case 0: return "Channal_1_1";
        case 1: return "Channal_2_1";
        case 2: return "Channal_3_1";
        case 3: return "Channal_0_1";
        case 6: return "Channal_4_1";
        default: return "Channal_end";
    }
}

const char* cSeedUILayer::backgroundEffect(int seedType) {
    // Null means no effect for this type, and setBackgroundEffect then leaves the card alone.
    switch (seedType) {
        case 0: return "Channal_1_eft";
        case 1: return "Channal_2_eft";
        case 2: return "Channal_3_eft";
        case 6: return "Channal_4_eft";
        default: return nullptr;
    }
}

const char* cSeedUILayer::mapBalloonKey(int seedType) {
    // Types 1, 2 and 6 share one text. For a null key ShowMapIconBalloon shows nothing.
    switch (seedType) {
        case 0: return "mg4774";
        case 1:
        case 2:
        case 6: return "mg4777";
        default: return nullptr;
    }
}

int cSeedUILayer::lockFunction(int seedType) {
    // 0 means that no function locks this type. init relies on that value to skip both its lock
    // button and its level check.
    if (seedType == 2) return kFuncSeed2;
    if (seedType == 6) return kFuncSeed6;
    return 0;
}

void cSeedUILayer::setText(const char* control, const std::string& text) {
    if (CCQ7Font* font = getControlAsCCQ7Font(control)) font->setText(text.c_str());
}

bool cSeedUILayer::init(int seedType, float startDelay) {
    // Must come first, because setTicketCount and SetNewIcon read the member and not the
    // parameter.
    m_seedType = seedType;
    // onCommand tests this flag, so a card does not react until its owner enables it.
    m_touchEnabled = false;
    if (!initWithMultiSceneOfFile(kFile, cardScene(seedType))) return false;

    const int func = lockFunction(seedType);
    auto* bg = getControlAsCCQ7MenuItemSpriteEx("<btn>bg");
    // Three cases: types with a lock function get the lock button set up, type 0 hides the lock
    // and shows its RP limit, and the rest keep the lock part as authored.
    if (func != 0) {
        cUtil::setLockButton(bg, getControl("<scene>lock_bg"), getControlAsCCQ7Font("<_text>lock"), func, false);
    } else if (seedType == 0) {
        if (gfx::Node* lock = getControl("<scene>lock_bg")) lock->setVisible(false);
        Q7String line = tableText("mg5769");
        line.Replace("##RPLimite##", cUtil::NumToMoney(global()->GetRPEnterLimitValue(seedType), 0, ",").c_str());
        setText("<_text>RP", line.c_str());
    }
    if (seedType == cMatchModeScene::kSingleSeed) {
        replaceWithLoop(getControl("<_layer>effect_b"), "Channal_0_eft_b", 0);
        // Only the front loop waits for startDelay, which lets the owner stagger it; the back loop
        // gets no delay.
        replaceWithLoop(getControl("<_layer>effect_f"), "Channal_0_eft_f", startDelay);
    }
    setTicketCount();

    // Stays 0 without the global data, and the text below then shows 0.
    int tokenLevel = 0;
    if (GlobalDataManager* options = global()->getInventory()->getGlobalDataManager())
        tokenLevel = options->GetSeedCfg(seedType).ReviseTokenLevel;
    Q7String under = tableText("mg2267");
    under.Replace("##CLGrade##", std::to_string(tokenLevel).c_str());
    setText("<_text>Under", under.c_str());

    const int used = cGlobal::GetUseTicketCount(seedType);
    // A channel that takes no tickets has a wording of its own. Both replacements run on either
    // text, and one whose placeholder is absent changes nothing.
    Q7String use = tableText(used == 0 ? "mg2274" : "mg2277");
    // The closing ## keeps the two placeholders apart, so neither replacement can hit the other's
    // mark. For a channel that takes 2 tickets they become 2 and 1.
    use.Replace("##ChannelUseNum2##", std::to_string(used).c_str());
    use.Replace("##ChannelUseNum##", "1");
    setText("<_text>text", use.c_str());

    const CRgnInfo* rules = global()->getRgnInfo();
    Q7String coin = tableText("mg2275");
    // Without the rule data the start money is shown as 0.
    coin.Replace("##ChannelStartCoin##", cUtil::NumToMoney(rules ? rules->GetWithdrawInitMoney(seedType) : 0, 0, ",").c_str());
    setText("<_text>coin1", coin.c_str());

    SetNewIcon();
    setCommandTarget(this, &cSeedUILayer::onCommand);
    if (bg) bg->setSelectScale(1.0f);
    if (func != 0) {
        int level = 0;
        // Called for the required level; its return value is not used. If the level is 10, a
        // player at level 9 loses the card's details and one at level 10 keeps them.
        cUtil::isLockWithFuncID(func, nullptr, &level);
        if (global()->GetMyLevel() < level) SetLockSeedUI(false);
    }
    return true;
}

void cSeedUILayer::setTouchEnable(bool enable) {
    // The flag blocks the commands of all the card's buttons, while the call below switches only
    // the background button, so both are needed.
    m_touchEnabled = enable;
    if (auto* bg = getControlAsCCQ7MenuItemSpriteEx("<btn>bg")) bg->setEnabled(enable);
}

void cSeedUILayer::SetLockSeedUI(bool visible) {
    // The card scenes do not all have the same controls, so names that are not found are skipped.
    // Passing true would also show the ticket line, so setTicketCount has to follow on a card that
    // takes no tickets.
    for (const char* name : {"<_scene>img_Minor txt", "<scene>img_time", "<scene>img_cube", "<_scene>img1",
                             "<scene>enter", "<btn>img_time", "<btn>img_cube", "<_btn>info", "<_text>coin1",
                             "<text>text_time", "<text>text_cube", "<_text>Use"})
        if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

void cSeedUILayer::setTicketCount() {
    CCQ7Font* font = getControlAsCCQ7Font("<_text>Use");
    if (!font) return;
    // A channel without a ticket cost hides the line. Nothing in this method shows it again, so a
    // visible line depends on the state it had before.
    if (cGlobal::GetUseTicketCount(m_seedType) == 0) {
        font->setVisible(false);
        return;
    }
    Q7String line = tableText("mg2233");
    line.Replace("##ChannelTicket##", std::to_string(global()->GetHaveTicketCount(m_seedType)).c_str());
    font->setText(line.c_str());
}

void cSeedUILayer::SetNewIcon() {
    gfx::Node* mark = getControl("<_scene>new");
    // The mark goes by either of two names, depending on the card scene.
    if (!mark) mark = getControl("<scene>new");
    if (!mark) return;
    // Stays false for types other than 1 and 2, so their mark is hidden. Type 1 asks for icon type
    // 4 and type 2 for icon type 5.
    bool shown = false;
    if (m_seedType == 1) shown = global()->GetNewIconType(4).isNew;
    if (m_seedType == 2) shown = global()->GetNewIconType(5).isNew;
    mark->setVisible(shown);
}

void cSeedUILayer::ShowMapIconBalloon() {
    const char* key = mapBalloonKey(m_seedType);
    gfx::Node* anchor = getControl("<layer>help_balloon");
    if (key && anchor) cUtil::ShowSimpleBallon(anchor, kFile, "help_balloon", key);
}

void cSeedUILayer::showTimeBalloon() {
    if (gfx::Node* anchor = getControl("<layer>time_balloon")) cUtil::ShowSimpleBallon(anchor, kFile, "playtime_balloon", "mg5411");
}

void cSeedUILayer::setRewardAreaEffect() {
    // Restyles the reward text from a string table entry without changing its words. The single
    // card is left out.
    if (m_seedType == cMatchModeScene::kSingleSeed || !gStrTable) return;
    CCQ7Font* font = getControlAsCCQ7Font("<text>text_cube");
    const _stringTableData* entry = gStrTable->getTableData("mgi14016");
    if (!font || !entry) return;
    // An entry with a null or empty font, or with size 0, keeps the authored value. The alignment
    // is applied in any case.
    if (entry->font && *entry->font) font->setFontFile(entry->font);
    if (entry->size > 0) font->setFontSize(entry->size);
    font->setTextAlignment(entry->halign);
}

void cSeedUILayer::setBackgroundEffect() {
    // The single card already has its two loops from init.
    if (m_seedType == cMatchModeScene::kSingleSeed) return;
    gfx::Node* host = getControl("<_layer>effect");
    const char* effect = backgroundEffect(m_seedType);
    // Tested before replaceWithLoop because that call empties the host first; a type without an
    // effect keeps what is there.
    if (!host || !effect) return;
    replaceWithLoop(host, effect, 0);
}

void cSeedUILayer::onCommand(gfx::Node*, void* command) {
    // Cards work only in the match mode scene, so a tap that arrives after a scene change is
    // dropped without a sound.
    if (!command || !m_touchEnabled || !scenes() || scenes()->getCurSceneID() != SCENE_MATCHMODE) return;
    auto* scene = dynamic_cast<cMatchModeScene*>(scenes()->getCurScene());
    // The scene can block the multiplayer cards for a time; the single card is exempt from this.
    if (m_seedType != cMatchModeScene::kSingleSeed && scene && !scene->IsMultiSeedSelectEnable()) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>bg") {
        if (m_seedType == cMatchModeScene::kSingleSeed) {
            // Story mode cannot open before its stage list has arrived. Until then a tap plays the
            // sound and does nothing more.
            if (!cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getRecvStageList()) return;
            global()->AddPrevScene();
            // Set ahead of ChangeScene so that the value is in place when the world map starts.
            CStoryModeWorldMap::s_iMapOpenEffectKind = 1;
            scenes()->ChangeScene(SCENE_STORYMODE, false);
            return;
        }
        if (global()->CheckTicket(m_seedType)) {
            global()->EnterChannelRoom(m_seedType, 0, false, 0);
        } else {
            // Passes false because no room has been entered yet, so closing the popup leaves the
            // player in this scene.
            cSeedTicketPopup::show(m_seedType, false);
        }
    } else if (name == "<btn>Mapicon") {
        ShowMapIconBalloon();
    } else if (name == "<btn>img_time") {
        showTimeBalloon();
    } else if (name == "<btn>img_cube") {
        if (m_seedType != cMatchModeScene::kSingleSeed) cChannelRewardInfoPopup::show(m_seedType);
    } else if (name == "<_btn>info" || name == "<_btn>info_lock") {
        // The guide's number follows the seed type: type 2 gives 108. The locked and the open card
        // have separate buttons that lead to the same guide.
        cMapGuidePopupnew::show(106 + m_seedType, false);
    }
}
