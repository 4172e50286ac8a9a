// @file The lucky-bonus roulette and its result popup.
#include "shop/cLuckyBonusGamePopup.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "data/cTermEventInfo.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cExchangeSystem.h"
#include "lobby/cLobbyLeftMenu.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "shop/ShopUi.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cShopPopUp.h"
#include "social/cMailBox.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/JSONCREATOR.h"
#include "host/engine/Director.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Runs the lucky-bonus wheel from the button press to the result popup. A press sends the spin
// request and locks the buttons; ShowGotchRandomItem then stores the prize and plays the wheel,
// with a lucky-chance scene before it when one was won. Near the end of the animation
// DirectResultGetting looks for the prize mail and either receives it or waits, and
// ShowResultPopup opens the second popup, whose buttons clear the wheel or spin again. m_kind, the
// two pressed flags and m_buttonState tie these steps together, while tagged children of the
// content node tell which stage is on screen.
constexpr const char* kFile = "spr/LuckyBonus.q7spr";
constexpr const char* kTimeKey = "luckyBonusTime";
constexpr int kSceneLobby = 4;
constexpr int kWaitingTag = 30;  // the waiting indicator on the popup

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

/// A once-playing animation layer of the roulette file, or null.
CCQ7AnimationUILayer* Animation(const char* scene, bool loop) {
    CCQ7AnimationUILayer* layer = CCQ7AnimationUILayer::simpleUI(kFile, scene, true);
    if (layer) layer->aniSetPlayLoop(loop);
    return layer;
}

// Unlike Animation, this starts playback itself, so callers only have to attach the sprite. A
// scene that can't be loaded gives null, which Replace accepts.
CCQ7Sprite* Sprite(const char* scene, bool loop) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene);
    if (sprite) {
        sprite->aniSetPlayLoop(loop);
        sprite->playAnimation();
    }
    return sprite;
}

// The old child goes even when the new one is null, so a failed load leaves the tag empty rather
// than showing a stale picture. Code that tests a tag to learn the current stage depends on this.
void Replace(gfx::Node* host, gfx::Node* child, int tag, int z) {
    if (!host) return;
    host->removeChildByTag(tag, true);
    if (child) host->addChild(child, z, tag);
}

// Id 0, which ItemOf gives for an unknown kind, ends here as null without a table lookup.
const _ITEM_INFO* ItemRow(int itemId) { return itemId > 0 ? Global()->GetItemInfo(itemId) : nullptr; }

/// Currency of a prize mail's category: 0 diamonds, 1 gold.
int MailCurrency(int category) { return category == 1 ? CURRENCY_GOLD : CURRENCY_COIN; }

}  // namespace

// --- the free spin's event ---

cTermEventInfo* cLuckyBonusGamePopup::freeEvent() {
    // Null when the global object, the inventory or the event itself isn't there; callers test the
    // result before reading the event's dates and counts.
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetTermEventInfoByKind(kFreeEventKind) : nullptr;
}

int64_t cLuckyBonusGamePopup::getNextFreeTime() {
    cTermEventInfo* event = freeEvent();
    // -1 stands for no event, so a caller must not treat the result as a date without checking.
    return event ? event->GetTermEventInfo()->nextJoinDate : -1;
}

bool cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus() {
    cTermEventInfo* event = freeEvent();
    if (!event) return false;
    const TERM_EVENT_INFO* info = event->GetTermEventInfo();
    // A free spin is open once the reset date has passed or while none has been used. With
    // resetDate 1000 and server time 900, joinCount 0 gives true and joinCount 1 gives false; at
    // server time 1001 the count no longer matters. The comparison is strict, so at exactly 1000
    // the count still decides.
    return info->resetDate < Global()->getServerTime() || info->joinCount < 1;
}

// price is written only when a sale exists for the item. On false it keeps what the caller put
// there, so it needs a starting value.
bool cLuckyBonusGamePopup::checkLuckyBonusEventPrice(int itemId, int& price) {
    cEventStoreInfo* sale = Global()->getInventory()->GetEventStoreInfo(itemId);
    if (!sale) return false;
    price = sale->getStoreInfo().sellPriceValue;
    return true;
}

// The range check keeps the table index within 0 to 2; a kind such as -1, before a wheel type is
// chosen, gives 0 instead.
int cLuckyBonusGamePopup::ItemOf(int kind) { return kind >= 0 && kind <= 2 ? FREE_LUCKYBONUS_ITEMINFO_UID[kind] : 0; }

// Looks in the popup queue first and in the current scene's popup layer second, as the roulette
// may hang in either. The result is null when neither holds it or the node found is of another
// type, so callers must test it.
cLuckyBonusGamePopup* cLuckyBonusGamePopup::find() {
    cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance();
    gfx::Node* node = queue ? queue->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup) : nullptr;
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!node && layer) node = layer->getChildByTag(kTag);
    return dynamic_cast<cLuckyBonusGamePopup*>(node);
}

// --- making ---

cLuckyBonusGamePopup* cLuckyBonusGamePopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cLuckyBonusGamePopup(), [](cLuckyBonusGamePopup* made) { return made->init(); });
}

// init is reached twice: from create, and again from inside build through the scene load. m_init
// is therefore given both routes, the full build and the plain base init.
bool cLuckyBonusGamePopup::init() {
    return m_init.run([this] { return build(); }, [this] { return CCQ7PopupEx::init(); });
}

bool cLuckyBonusGamePopup::build() {
    // initWithMultiSceneOfFile runs the layer's init itself.
    m_built = initWithMultiSceneOfFile(kFile, "wheel_lucky", true, 1);
    // A failed scene load still tries init, so build gives up only when both fail. m_built keeps
    // whether the scene itself was loaded.
    if (!m_built && !init()) return false;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // Type 0 selects the flight towards the lobby menu in createPopupCloseAction; outside the
    // lobby there is no such target, and type 5 leaves the closing to the base class.
    setPopupCloseActionType(scenes && static_cast<int>(scenes->getCurSceneID()) == kSceneLobby ? 0 : 5);
    setCommandTarget(this, &cLuckyBonusGamePopup::OnCommand);
    Global()->setSkipEffectbyMail(false);
    return true;
}

void cLuckyBonusGamePopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // The wheel type comes first because updateGotchaItems picks the prize box by m_kind. On the
    // first entry, with m_kind at -1, this call just stores the kind and the wheel is drawn by the
    // next line.
    updateRouletteType(checkFreeLuckyBonus() ? kFree : kDia);
    createDefaultRoulette();
    createEffect();
    updateBtn();
    updateArrow();
    updateShowEventUI();
    updateTimeUI();
    setReadyEffectVisible(true);
    // The check stops a second timer under the same key if the popup enters again. UpdateTime then
    // runs once a second until onExit removes it.
    if (!isScheduled(kTimeKey)) schedule([this](float dt) { UpdateTime(dt); }, 1.0f, kTimeKey);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
}

void cLuckyBonusGamePopup::onExit() {
    unschedule(kTimeKey);
    CCQ7PopupEx::onExit();
}

CCQ7UILayer* cLuckyBonusGamePopup::contentLayer(int tag) { return dynamic_cast<CCQ7UILayer*>(content()->getChildByTag(tag)); }

// --- spinning ---

void cLuckyBonusGamePopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    // A command that comes too soon after another is dropped here, before the tutorial, the sound
    // or a spin can react to it.
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>close") {
        // Closing works only in the idle button state, so a spin under way can't lose its popup
        // through this button.
        if (m_buttonState == LUCKY_BONUS_BUTTON_AUTO) closePopup(nullptr);
    } else if (name == "<btn>Free") {
        m_freePressed = true, m_eventPressed = false;
        spin(kFree);
    } else if (name == "<btn>event") {
        // The event and the ordinary button both spin as kDia; the two flags alone keep them
        // apart, and updateBtnPrice and playRoulette read them to choose the look.
        m_freePressed = false, m_eventPressed = true;
        spin(kDia);
    } else if (name == "<btn>lucky") {
        m_freePressed = false, m_eventPressed = false;
        spin(kDia);
    }
}

void cLuckyBonusGamePopup::spin(int kind) {
    m_kind = kind;
    m_waitingForMail = false;
    // Buttons are locked before anything is sent, so one press can't become two requests. Each
    // path that sends nothing has to unlock them again; after a request they stay locked until
    // removeAnimationRoulette restores them.
    updateButtonState(LUCKY_BONUS_BUTTON_DISABLE);
    cNet* net = cSingleton<cNet>::sharedClass();
    CScriptMgr* scripts = CScriptMgr::getInstance();
    const bool tutorial = scripts && scripts->isTutorialRunning();
    if (kind == kFree) {
        net->SendCS_USE_FREERANDOMBOX(ItemOf(kFree), tutorial);
        // The use is counted locally at once, without waiting for an answer. A joinCount of 0
        // becomes 1, and checkTermEventFreeLuckyBonus stops reporting a free spin unless the reset
        // date has passed.
        if (cTermEventInfo* event = freeEvent()) event->GetTermEventInfo()->joinCount += 1;
        cUtil::SetNewIconByType(11, false);
        return;
    }
    if (kind == kDia || kind == kDiaAgain) {
        const _ITEM_INFO* row = ItemRow(ItemOf(kind));
        cPlayer* player = Global()->GetMyPlayerInfo();
        // Too few diamonds: with a sell price of 50 and 49 held, no request goes out, the shop may
        // open and the buttons are released. Exactly 50 is enough. Without an item row or player
        // data this check is passed over and the request is sent.
        if (row && player && player->GetHaveDiamond() < static_cast<int64_t>(row->sellPrice)) {
            if (cUtil::checkCurrency(row, false)) cShopPopUp::show(4, row, cShopPopUp::kTag);
            updateButtonState(LUCKY_BONUS_BUTTON_AUTO);
            return;
        }
        net->SendCS_USE_FREERANDOMBOX(ItemOf(kind), tutorial);
        return;
    }
    // A kind outside 0..2 sends nothing; the buttons must not stay locked.
    updateButtonState(LUCKY_BONUS_BUTTON_AUTO);
}

void cLuckyBonusGamePopup::ShowGotchRandomItem(int prize, int slot, bool prizeIsItem, bool luckyChance) {
    cCallTrace::recordCall("cLuckyBonusGamePopup::ShowGotchRandomItem", std::to_string(prize) + "," + std::to_string(slot) +
                                                                          "," + (prizeIsItem ? "1" : "0") + "," +
                                                                          (luckyChance ? "1" : "0"));
    // The outcome is stored before any scene is built: onLuckyChanceEffectCallBack reads m_slot
    // later, updateGotchaItems needs m_luckyChance for the picture names, and ShowResultPopup uses
    // m_prize and m_prizeIsItem at the end.
    m_prize = prize;
    m_slot = slot;
    m_prizeIsItem = prizeIsItem;
    m_luckyChance = luckyChance;
    m_skipped = false;
    if (luckyChance) ActiveRunningLuckyChance();
    else playRoulette(slot);
    setReadyEffectVisible(false);
    setArrowVisible(false);
}

// Plays the lucky-chance scene together with a wheel that changes over, then goes on to the real
// spin through onLuckyChanceEffectCallBack. The wait is the length of the scene, or 0 when it
// can't be loaded, so the spin still follows.
void cLuckyBonusGamePopup::ActiveRunningLuckyChance() {
    CCQ7AnimationUILayer* chance = Animation("luckychance", false);
    Replace(content(), chance, LUCKY_BONUS_ANIMATION_LUCKYCHANCE, LUCKY_BONUS_ANIMATION_LUCKYCHANCE);
    gfx::Action* after = gfx::Sequence::create(gfx::DelayTime::create(chance ? chance->aniGetLength() : 0.0f),
                                               gfx::CallFunc::create([this] { onLuckyChanceEffectCallBack(); }));
    if (after) {
        after->setTag(LUCKY_BONUS_ROULETTE_CHANGE);
        runAction(after);
    }
    CCQ7UILayer* pan = Animation(m_kind != kFree ? "luckychance_pan" : "luckychance_pan_blue", false);
    if (pan) {
        // 99 is no animation variant here: updateGotchaItems only tells -1 from other values, and
        // this one selects the "<_layer>" slot names.
        updateGotchaItems(pan, 99);
        updateBtnPrice(pan);
        updateSpinButton(pan, false);
    }
    Replace(content(), pan, LUCKY_BONUS_ROULETTE_CHANGE, LUCKY_BONUS_ROULETTE_CHANGE);
}

void cLuckyBonusGamePopup::onLuckyChanceEffectCallBack() {
    // The resting wheel is rebuilt while the lucky-chance layers are still there, and
    // m_luckyChance is already set, so it carries the lucky pictures when they are taken away.
    // Only then does the spin to the stored slot begin.
    createDefaultRoulette();
    content()->removeChildByTag(LUCKY_BONUS_ANIMATION_LUCKYCHANCE, true);
    content()->removeChildByTag(LUCKY_BONUS_ROULETTE_CHANGE, true);
    playRoulette(m_slot);
}

// Builds the spin out of ready-made animations, one for each pair of slot and variant, so the
// stopping place is fixed by the scene name and not computed. The wheel, arrow and effects are put
// into the hosts of one result layer, and the wheel's length sets when the prize is handled.
void cLuckyBonusGamePopup::playRoulette(int slot) {
    m_animationLength = 0;
    CCQ7UILayer* result = CCQ7UILayer::simpleUI(kFile, "Result_Usertype");
    // One variant serves both wheel and arrow so that their movements match. Slot 3 with variant 2
    // plays "Result_Usertype3_2" and "Result_Usertype_Arrow_2".
    const int variant = static_cast<int>(RANDOM_VALUE::generate(1, 3));
    if (result) {
        if (gfx::Node* host = result->getControl("<layer>eft_roulette")) {
            if (CCQ7AnimationUILayer* wheel = Animation(STRINGUTIL::printed("Result_Usertype%d_%d", slot, variant).c_str(), false)) {
                // The scene comes with the free look for the wheel, which is changed for paid
                // spins; for the arrow below it is the other way round, and the free spin is the
                // one that changes it.
                if (!m_freePressed)
                    if (auto* look = dynamic_cast<CCQ7Sprite*>(wheel->getControl("<scene>Anitype_Roulette")))
                        look->setMultiSceneWithName("wheel");
                updateGotchaItems(wheel, variant);
                m_animationLength = wheel->aniGetLength();
                Replace(host, wheel, enLuckyBonusTag_Roulette, 0);
            }
        }
        if (gfx::Node* host = result->getControl("<layer>eft_arrow")) {
            if (CCQ7AnimationUILayer* arrow = Animation(STRINGUTIL::printed("Result_Usertype_Arrow_%d", variant).c_str(), false)) {
                if (m_freePressed)
                    if (auto* look = dynamic_cast<CCQ7Sprite*>(arrow->getControl("<scene>Anitype_Point")))
                        look->setMultiSceneWithName("arrow_n");
                Replace(host, arrow, enLuckyBonusTag_Arrow, 0);
            }
        }
        if (m_luckyChance)
            Replace(result->getControl("<layer>eft_luckychance"), Sprite("Result_Usertype_Luckychance", false),
                    LUCKY_BONUS_ANIMATION_LUCKYROULETTE, LUCKY_BONUS_ANIMATION_LUCKYROULETTE);
        Replace(result->getControl("<layer>eft_back"), Sprite("Result_Usertype_BackEffect", false), enLuckyBonusTag_BackEffect, 0);
        Replace(result->getControl("<layer>eft_front"), Sprite("Result_Usertype_Effect", false), enLuckyBonusTag_FrontEffect, 0);
        updateBtnPrice(result);
    }
    Replace(content(), result, LUCKY_BONUS_ANIMATION_ROULETTE, LUCKY_BONUS_ANIMATION_ROULETTE);
    // The prize is handled 0.2 seconds before the wheel ends: a length of 5.0 gives a delay of
    // 4.8. A length of 0.2 or less, or 0 when the wheel couldn't be loaded, goes on at once, so
    // the spin can't hang without a result.
    if (m_animationLength > 0.2f)
        runAction(gfx::Sequence::create(gfx::DelayTime::create(m_animationLength - 0.2f),
                                        gfx::CallFunc::create([this] { DirectResultGetting(); })));
    else
        DirectResultGetting();
}

// --- the prize ---

bool cLuckyBonusGamePopup::CheckWaitSendMail(int64_t) const { return m_waitingForMail; }

// Handles the prize once the wheel is done or skipped. If the mail isn't there yet, it shows the
// loading sprite and returns, and has to be called again when the mail has come; the waiting mark
// is cleared first, so repeated calls don't stack sprites.
void cLuckyBonusGamePopup::DirectResultGetting() {
    cCallTrace::record("cLuckyBonusGamePopup::DirectResultGetting");
    if (m_waitingForMail) {
        removeChildByTag(kWaitingTag, true);
        m_waitingForMail = false;
    }
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    const int64_t mailUid = navigation->GetDirectRewardVectorForMailUID(0, kMailKind);
    cMailBoxInfo* mail = mailUid == -1 ? nullptr : cMailBox::sharedClass()->getMailBoxInfo(mailUid);
    if (!mail) {
        m_waitingForMail = true;
        if (CCQ7Sprite* waiting = CCQ7Sprite::spriteMultiSceneWithFile("spr/pop_common.q7spr", "loading")) addChild(waiting, 100, kWaitingTag);
        return;
    }
    cGlobal* global = Global();
    const MailBoxInfo* record = mail->GetInfo();
    const int currency = MailCurrency(record->currencyType);
    cPlayer* player = global->GetMyPlayerInfo();
    // Without player data the mail counts as receivable; only a known player whose currency would
    // pass the maximum is held back.
    const bool receivable = !(player && player->overMaxCurrency(currency, record->currencyValue));
    // The record is copied before the mail is received, and logkind is changed on the copy, so the
    // mailbox entry keeps its own value.
    global->m_stDirectGetMailBoxInfo = *record;
    global->m_stDirectGetMailBoxInfo.logkind = kMailKind;
    if (receivable) {
        navigation->RecieveDirectRewardVector(mailUid);
        // Nothing is shown on this path; the result popup comes later, through
        // DirectGetEffectForGoodsLuckyBonusRewardPopup.
        return;
    }
    // The mail is left unreceived when the maximum would be passed. The result still has to
    // appear, because ShowResultPopup also clears the wheel and the pending rewards, and the error
    // is then shown after it.
    ShowResultPopup();
    cShopPopUp::showMaxCurrencyError(currency, false, true);
}

// Puts the goods popup before the result and lets its closing lead on to ShowResultPopup. If a
// chest reveal is on screen the result waits for that instead, and if no goods popup can be made
// it is shown directly.
void cLuckyBonusGamePopup::DirectGetEffectForGoodsLuckyBonusRewardPopup() {
    cCallTrace::record("cLuckyBonusGamePopup::DirectGetEffectForGoodsLuckyBonusRewardPopup");
    if (V49ChestOpenPopup::isAlive) {
        waitForRevealThenShowResult();
        return;
    }
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    cDirectGetGoodsPopup* goods = layer ? cDirectGetGoodsPopup::create() : nullptr;
    if (!goods) {
        ShowResultPopup();
        return;
    }
    goods->setCloseCallback([](gfx::Node*) {
        // The roulette is looked up again when the goods popup closes rather than captured, since
        // it may have gone by then; in that case nothing follows.
        if (cLuckyBonusGamePopup* roulette = find()) roulette->ShowResultPopup();
    });
    layer->addChild(goods);
}

void cLuckyBonusGamePopup::waitForRevealThenShowResult() {
    // The reveal popup keeps its own close function: the result follows once it has left the screen.
    schedule(
        [this](float) {
            // The check is repeated every 0.1 seconds, and the timer is removed before the result
            // is shown so that the result appears once.
            if (V49ChestOpenPopup::isAlive) return;
            unschedule("luckyBonusRevealWait");
            ShowResultPopup();
        },
        0.1f, "luckyBonusRevealWait");
}

// Ends a spin: it replaces any earlier result popup, fills the new one before attaching it, and
// then clears the state of the spin. The clearing below runs even when there is no popup layer, so
// the wheel and the pending rewards don't carry over into the next spin.
void cLuckyBonusGamePopup::ShowResultPopup() {
    cCallTrace::record("cLuckyBonusGamePopup::ShowResultPopup");
    if (cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer()) {
        layer->removeChildByTag(kResultTag, true);
        if (cLuckyBonusRewardPopup* result = cLuckyBonusRewardPopup::node()) {
            result->InitLuckyBonusRewardPopup(m_prize, m_prizeIsItem, m_kind);
            layer->addChild(result, 0, kResultTag);
            ShowResultPopupEffect(result);
        }
    }
    // Reset only after ShowResultPopupEffect has read it, as a skipped spin gets no festival
    // effect.
    m_skipped = false;
    cNavigationSystem::sharedClass()->ClearDirectRewardVector(0);
    ClearRoulette();
    cLobbyLeftMenu::updateNewMarkButton();
    checkExchangeShowReward();
    Global()->push_ItemUIDforBuying(m_prize);
}

void cLuckyBonusGamePopup::ShowResultPopupEffect(gfx::Node* popup) {
    if (m_skipped || !popup) return;
    if (CCQ7Sprite* festival = CCQ7Sprite::spriteMultiSceneWithFile("spr/Inventory_Cube.q7spr", "festival")) {
        festival->aniSetPlayLoop(false);
        const gfx::Size size = popup->getContentSize();
        // Centred on the popup: a size of 600 by 400 puts the effect at 300, 200.
        festival->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
        popup->addChild(festival, LUCKY_BONUS_ANIMATION_RESULT, LUCKY_BONUS_ANIMATION_RESULT);
        festival->playAnimation();
    }
}

void cLuckyBonusGamePopup::checkExchangeShowReward() {
    cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance();
    // -1 means no reward is waiting from the exchange. The value is set back to -1 after showing,
    // so the same reward isn't shown again on the next spin.
    if (!exchange || exchange->GetChestOpenAfterShowReward() == -1) return;
    exchange->OnShowNewRewardPopup(this);
    exchange->SetChestOpenAfterShowReward(-1);
}

// --- skipping and clearing ---

void cLuckyBonusGamePopup::SkipAnimationRoulette() {
    gfx::Node* result = content()->getChildByTag(LUCKY_BONUS_ANIMATION_ROULETTE);
    auto* layer = dynamic_cast<CCQ7UILayer*>(result);
    for (const char* hostName : {"<layer>eft_roulette", "<layer>eft_arrow"}) {
        gfx::Node* host = layer ? layer->getControl(hostName) : nullptr;
        for (int tag : {enLuckyBonusTag_Roulette, enLuckyBonusTag_Arrow})
            if (auto* animation = dynamic_cast<CCQ7AnimationUILayer*>(host ? host->getChildByTag(tag) : nullptr))
                animation->aniSetCurrentTime(animation->aniGetLength());
    }
}

// Returns the popup to its resting look after a result. With refresh the buttons are drawn again
// and unlocked; without it they keep their state. A popup already closing is left alone, since its
// parts are on their way out.
void cLuckyBonusGamePopup::removeAnimationRoulette(bool refresh) {
    cCallTrace::record("cLuckyBonusGamePopup::ClearRoulette");
    if (getIsClosingPopup()) return;
    content()->removeChildByTag(LUCKY_BONUS_ANIMATION_ROULETTE, true);
    setReadyEffectVisible(true);
    setArrowVisible(true);
    // The flags are cleared before updateBtn, because updateBtnPrice shows the scene of the button
    // last pressed according to them.
    m_freePressed = m_eventPressed = false;
    if (refresh) {
        updateBtn();
        updateArrow();
        updateButtonState(LUCKY_BONUS_BUTTON_AUTO);
    }
    resetDefaultRoulette();
}

bool cLuckyBonusGamePopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    // While the result popup is open, touches are swallowed here and the wheel beneath it doesn't
    // react.
    if (layer && layer->getChildByTag(kResultTag)) return true;
    const bool animating = content()->getChildByTag(LUCKY_BONUS_ANIMATION_ROULETTE) ||
                           content()->getChildByTag(LUCKY_BONUS_ANIMATION_LUCKYCHANCE);
    const int64_t mailUid = cNavigationSystem::sharedClass()->GetDirectRewardVectorForMailUID(0, kMailKind);
    const bool mailThere = mailUid != -1 && cMailBox::sharedClass()->getMailBoxInfo(mailUid);
    // A spin can be skipped only once its prize mail has arrived; before that a touch during the
    // animation is taken and does nothing.
    if (animating && mailThere) {
        content()->removeChildByTag(LUCKY_BONUS_ANIMATION_LUCKYCHANCE, true);
        content()->removeChildByTag(LUCKY_BONUS_ROULETTE_CHANGE, true);
        // Set before DirectResultGetting, which can lead straight to ShowResultPopup, where the
        // flag suppresses the festival effect.
        m_skipped = true;
        SkipAnimationRoulette();
        // Drops the pending delayed steps, both the lucky-chance callback and the timed call to
        // DirectResultGetting. Left running, they would start the wheel or handle the prize a
        // second time after the skip.
        stopAllActions();
        cSingleton<cSoundManager>::sharedClass()->StopSE();
        DirectResultGetting();
        return true;
    }
    if (!animating) CCQ7PopupEx::onTouchBegan(touch, event);
    return true;
}

void cLuckyBonusGamePopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != 6) return;
    const bool animating = content()->getChildByTag(LUCKY_BONUS_ANIMATION_ROULETTE) ||
                           content()->getChildByTag(LUCKY_BONUS_ANIMATION_LUCKYCHANCE);
    if (animating) {
        // Uses the touch path to skip the spin. The null touch isn't passed on to the base class,
        // as that call is made only when nothing is animating.
        onTouchBegan(nullptr, event);
        return;
    }
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (layer && layer->getChildByTag(kResultTag)) return;
    if (m_buttonState != LUCKY_BONUS_BUTTON_DISABLE) closePopup(nullptr);
}

// --- the wheel ---

void cLuckyBonusGamePopup::updateGotchaItems(CCQ7UILayer* layer, int variant) {
    if (!layer) return;
    cTarnelItemManager* items = Global()->getInventory()->getTarnelItemManager();
    // Before a wheel type is chosen m_kind is negative, and the paid box is used.
    const _ITEM_INFO* row = ItemRow(ItemOf(m_kind < 0 ? kDia : m_kind));
    if (!items || !row) return;
    const auto& boxes = items->GetRandomBoxProbabilityInfoMap();
    auto box = boxes.find(row->randomBoxIndex);
    if (box == boxes.end() || !box->second) return;
    std::map<int, _RANDOM_BOX_INFO> bySlot;
    // The map puts the slots in ascending order, and emplace keeps the first entry when two share
    // a slot.
    for (const _RANDOM_BOX_INFO& entry : box->second->getData()) bySlot.emplace(entry.itemInfoUID, entry);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    int k = 1;
    for (const auto& [slot, entry] : bySlot) {
        const std::string slotName = STRINGUTIL::printed(variant == -1 ? "<layer>slot%02d" : "<_layer>slot%02d", slot);
        // The picture number advances even for a slot that is skipped below, so the later slots
        // keep their own pictures. If the second of three entries has no valid prize, the third
        // still uses "pd3", or "pd3_L" in a lucky chance.
        const std::string scene = STRINGUTIL::printed(m_luckyChance ? "pd%d_L" : "pd%d", k++);
        gfx::Node* slotLayer = layer->getControl(slotName);
        // value12 names an item and is used unless it is -1; otherwise value8 names a skill, which
        // counts as existing when it has a name.
        const bool exists = entry.value12 != -1 ? ItemRow(entry.value12) != nullptr
                                                 : entry.value8 != -1 && !Global()->GetSkillNameFromSkillStoreList(entry.value8).empty();
        if (!slotLayer || !exists) continue;
        const std::string file = tables ? tables->GetFileNameChangeData("spr/Store_Goods.q7spr", scene) : "spr/Store_Goods.q7spr";
        // Slots sit 45 degrees apart starting from slot 1: slot 1 turns by 0, slot 3 by 90 and
        // slot 8 by 315.
        slotLayer->setRotation(static_cast<float>(slot * 45 - 45));
        if (CCQ7Sprite* picture = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str())) {
            const gfx::Size size = slotLayer->getContentSize();
            picture->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
            slotLayer->addChild(picture);
        }
    }
}

// Rebuilds the resting wheel from nothing, so it can be called whenever the kind, the prices or
// the free spin change. The glow behind the wheel is added only when no free spin is open.
void cLuckyBonusGamePopup::createDefaultRoulette() {
    content()->removeChildByTag(LUCKY_BONUS_DEFAULT_ROULETTE, true);
    CCQ7UILayer* wheel = CCQ7UILayer::simpleUI(kFile, "wheel_free");
    if (!wheel) return;
    const bool free = checkFreeLuckyBonus();
    if (!free)
        if (auto* look = dynamic_cast<CCQ7Sprite*>(wheel->getControl("<scene>bg_free"))) look->setMultiSceneWithName("wheel");
    updateGotchaItems(wheel, -1);
    updateBtnPrice(wheel);
    content()->addChild(wheel, LUCKY_BONUS_DEFAULT_ROULETTE, LUCKY_BONUS_DEFAULT_ROULETTE);
    if (gfx::Node* pan = wheel->getControl("<layer>eft_bg_lucky_pan")) {
        pan->removeAllChildrenWithCleanup(true);
        if (!free)
            if (CCQ7AnimationUILayer* glow = Animation("eft_bg_lucky_pan", true)) pan->addChild(glow);
    }
}

// Changes the wheel between free and paid. The first choice, or the same kind again, is stored
// without any animation; a real change plays a turning pan over the wheel and swaps the wheel
// behind it.
void cLuckyBonusGamePopup::updateRouletteType(int kind) {
    if (m_kind == -1 || m_kind == kind) {
        m_kind = kind;
        return;
    }
    CCQ7AnimationUILayer* pan = Animation(kind != kFree ? "luckychance_pan" : "luckychance_pan_blue", false);
    // Stored before the pan is filled, because updateGotchaItems reads m_kind to pick the prizes
    // of the new kind.
    m_kind = kind;
    if (pan) {
        updateGotchaItems(pan, 99);
        updateBtnPrice(pan);
    }
    Replace(content(), pan, LUCKY_BONUS_ROULETTE_CHANGE, LUCKY_BONUS_ROULETTE_CHANGE);
    updateBtn();
    // The new wheel is in place before the pan is removed, so the popup is at no time without a
    // wheel. A pan that couldn't be loaded gives a wait of 0 and the swap still takes place.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(pan ? pan->aniGetLength() : 0.0f),
                                    gfx::CallFunc::create([this] { createDefaultRoulette(); }), gfx::DelayTime::create(0.0f),
                                    gfx::CallFunc::create([this] { OnResetRouletteEffect(); })));
}

void cLuckyBonusGamePopup::OnResetRouletteEffect() { content()->removeChildByTag(LUCKY_BONUS_ROULETTE_CHANGE, true); }

void cLuckyBonusGamePopup::resetDefaultRoulette() {
    content()->removeChildByTag(LUCKY_BONUS_ROULETTE_CHANGE, true);
    // Worked out before resetRouletteType runs, from the kind the last spin left behind. Only with
    // no free spin and m_kind at kDia is the wheel rebuilt here.
    const bool changes = checkFreeLuckyBonus() || m_kind != kDia;
    resetRouletteType();
    if (!changes) createDefaultRoulette();
}

// --- buttons, prices and decoration ---

void cLuckyBonusGamePopup::updateBtn() {
    if (CCQ7UILayer* buttons = contentLayer(LUCKY_BONUS_SPIN_BUTTON)) {
        updateBtnPrice(buttons);
        return;
    }
    CCQ7UILayer* buttons = CCQ7UILayer::simpleUI(kFile, "btn");
    if (!buttons) return;
    buttons->setCommandTarget(this, &cLuckyBonusGamePopup::OnCommand);
    content()->addChild(buttons, LUCKY_BONUS_SPIN_BUTTON, LUCKY_BONUS_SPIN_BUTTON);
    if (gfx::Node* effect = buttons->getControl("<_layer>eft_button")) {
        effect->removeAllChildrenWithCleanup(true);
        if (checkFreeLuckyBonus())
            if (CCQ7Sprite* sprite = Sprite("button", true))
                effect->addChild(sprite, LUCKY_BONUS_SPIN_BUTTON_EFFECT, LUCKY_BONUS_SPIN_BUTTON_EFFECT);
    }
    updateBtnPrice(buttons);
}

// Shows one of the three spin buttons: free goes before event, and event before the ordinary one.
// With no free spin and a sale running, for example, only the event button appears. It works on
// the button layer as well as on wheels and pans, where controls that a scene lacks make no
// difference to the choice.
void cLuckyBonusGamePopup::updateBtnPrice(CCQ7UILayer* layer) {
    if (!layer) return;
    const bool free = checkFreeLuckyBonus();
    int eventPrice = 0;
    const bool hasEvent = checkLuckyBonusEventPrice(ItemOf(kDia), eventPrice);
    Show(layer, "<btn>Free", free);
    Show(layer, layer->getControl("<_scene>new") ? "<_scene>new" : "<scene>new", free);
    Show(layer, "<btn>lucky", !free && !hasEvent);
    Show(layer, "<btn>event", !free && hasEvent);
    // These three follow the button that was pressed, not the one on offer, so a free spin keeps
    // its free look after the free use has been counted.
    Show(layer, "<scene>Free", m_freePressed);
    Show(layer, "<scene>lucky", !m_freePressed && !m_eventPressed);
    Show(layer, "<scene>event", m_eventPressed && !m_freePressed);
    if (CCQ7Font* price = layer->getControlAsCCQ7Font("<_text>lucky"))
        cUtil::setCurrencyPriceStringWithInventory(price, CURRENCY_COIN, FREE_LUCKYBONUS_ITEMINFO_PRICE[kDia], false, "mgi1992", "s3230", false, false);
    if (CCQ7Font* price = layer->getControlAsCCQ7Font("<_text>event"))
        cUtil::setCurrencyPriceStringWithInventory(price, CURRENCY_COIN, eventPrice, false, "mgi1992", "s3230", false, false);
}

void cLuckyBonusGamePopup::updateSpinButton(CCQ7UILayer* layer, bool enabled) {
    if (!layer) return;
    // Stops at the first button shown, as updateBtnPrice leaves one of them visible. unselected
    // drops the pressed look, which would otherwise stay on a button disabled while held down.
    for (const char* name : {"<btn>Free", "<btn>lucky", "<btn>event"}) {
        if (!Shown(layer, name)) continue;
        if (auto* button = layer->getControlAsCCQ7MenuItemSprite(name)) button->unselected();
        EnableButton(layer, name, enabled);
        break;
    }
    const bool free = checkFreeLuckyBonus();
    if (gfx::Node* effect = layer->getControl("<_layer>eft_button"))
        if (gfx::Node* sprite = effect->getChildByTag(LUCKY_BONUS_SPIN_BUTTON_EFFECT)) sprite->setVisible(free && enabled);
    Show(layer, layer->getControl("<_scene>new") ? "<_scene>new" : "<scene>new", free);
}

void cLuckyBonusGamePopup::updateButtonState(int state) {
    // Any state other than LUCKY_BONUS_BUTTON_AUTO locks both the spin and the close button.
    // OnCommand and onKeyReleased read m_buttonState, so the state should be changed here and not
    // by enabling the buttons directly.
    const bool usable = state == LUCKY_BONUS_BUTTON_AUTO;
    updateSpinButton(contentLayer(LUCKY_BONUS_SPIN_BUTTON), usable);
    EnableButton(this, "<btn>close", usable);
    m_buttonState = state;
}

void cLuckyBonusGamePopup::updateArrow() {
    Replace(content(), Sprite(checkFreeLuckyBonus() ? "wheel2_free" : "wheel2_lucky", true), LUCKY_BONUS_ROULETTE_ARROW,
            LUCKY_BONUS_ROULETTE_ARROW);
}

void cLuckyBonusGamePopup::setArrowVisible(bool visible) {
    if (gfx::Node* arrow = content()->getChildByTag(LUCKY_BONUS_ROULETTE_ARROW)) arrow->setVisible(visible);
}

// Hiding removes the effect and showing makes it anew, so the sprite always suits the free or paid
// state at that moment.
void cLuckyBonusGamePopup::setReadyEffectVisible(bool visible) {
    if (!visible) {
        content()->removeChildByTag(LUCKY_BONUS_READY_EFFECT, true);
        return;
    }
    Replace(content(), Sprite(checkFreeLuckyBonus() ? "Ready_Eft" : "Ready_Eft_lucky", true), LUCKY_BONUS_READY_EFFECT,
            LUCKY_BONUS_READY_EFFECT);
}

void cLuckyBonusGamePopup::createEffect() {
    // Half the height the window has beyond the popup: with 1280 and 960 the glow moves up by 160.
    const float raise = (gfx::Director::getInstance()->getWinSize().height - getContentSize().height) / 2;
    for (const char* name : {"eft_bg_free", "eft_bg_lucky"}) {
        gfx::Node* host = getControl(std::string("<layer>") + name);
        if (!host) continue;
        host->removeAllChildrenWithCleanup(true);
        if (CCQ7AnimationUILayer* glow = Animation(name, true)) {
            glow->setPositionY(glow->getPositionY() + raise);
            host->addChild(glow);
        }
    }
}

// Shows the event messages of the paid box. The number of usable keys picks both host and scene,
// so two keys need "<layer>event2" and "event_box2"; a count without a host shows nothing. An
// existing box is kept, so calling again adds no second one.
void cLuckyBonusGamePopup::updateShowEventUI() {
    const _ITEM_INFO* row = ItemRow(ItemOf(kDia));
    TarnelItemManager* items = Global()->GetTarnelItemManager();
    if (!row || !items) return;
    const auto& rows = items->GetLuckyBonusSelectInfoMap();
    const auto found = rows.find(row->randomBoxIndex);
    if (found == rows.end()) return;
    std::vector<std::string> keys;
    for (const auto& field : found->second.cEventViewMessage) {
        // The length is bounded by the field's size, since a key that fills the whole field may
        // have no terminator.
        const std::string key(field, strnlen(field, sizeof(field)));
        // An empty field names no text, as "-1" does.
        if (!key.empty() && key != "-1") keys.push_back(key);
    }
    if (keys.empty()) return;
    const int n = static_cast<int>(keys.size());
    gfx::Node* host = getControl(STRINGUTIL::printed("<layer>event%d", n));
    if (!host || host->getChildByTag(LUCKY_BONUS_EVENT_LIST)) return;
    CCQ7UILayer* box = CCQ7UILayer::simpleUI(kFile, STRINGUTIL::printed("event_box%d", n).c_str());
    if (!box) return;
    for (int i = 1; i <= n; ++i) SetText(box, STRINGUTIL::printed("<_text>event%d", i).c_str(), Text(keys[i - 1].c_str()).c_str());
    host->addChild(box, 0, LUCKY_BONUS_EVENT_LIST);
}

// Shows the time left until the reset on a paid wheel, and a fixed text on the free wheel or when
// there is no event. The balloon is made on the first call and reused by the timer's later ones.
void cLuckyBonusGamePopup::updateTimeUI() {
    gfx::Node* host = getControl("<layer>remaintimetext");
    if (!host) return;
    std::string text;
    cTermEventInfo* event = freeEvent();
    if ((m_kind == kDia || m_kind == kDiaAgain) && event) {
        // Held at 0, so a reset date already past doesn't give a negative time before the wheel
        // changes.
        const int64_t left = std::max<int64_t>(0, SecondsUntil(event->GetTermEventInfo()->resetDate, Global()->getServerTime()));
        text = TimeText("mg3744", left);
    } else {
        text = Text("mg5792").c_str();
    }
    auto* balloon = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(LUCKY_BONUS_EVENT_TIME));
    if (!balloon) {
        balloon = CCQ7UILayer::simpleUI(kFile, "resize_event");
        if (!balloon) return;
        host->addChild(balloon, 0, LUCKY_BONUS_EVENT_TIME);
        Show(balloon, "<scene>event", event && event->GetTermEventInfo()->eventMessageView == 1);
    }
    SetText(balloon, "<text>text", text);
    // Placed after the text is set, because the balloon's width may follow its text. A host 400
    // wide and a balloon 300 wide give x = 50.
    balloon->setPositionX((host->getContentSize().width - balloon->getContentSize().width) / 2);
}

void cLuckyBonusGamePopup::UpdateTime(float) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    // The wheel may change type only when no spin, lucky chance or result is on screen, or it
    // would be replaced in the middle of a spin. After the change m_kind is kFree, so the next
    // tick doesn't start it again.
    const bool idle = !content()->getChildByTag(LUCKY_BONUS_ANIMATION_ROULETTE) &&
                      !content()->getChildByTag(LUCKY_BONUS_ANIMATION_LUCKYCHANCE) &&
                      !(layer && layer->getChildByTag(kResultTag));
    if (idle && m_kind == kDia && checkFreeLuckyBonus()) updateRouletteType(kFree);
    updateTimeUI();
}

// --- closing ---

gfx::FiniteTimeAction* cLuckyBonusGamePopup::createPopupCloseAction() {
    if (getPopupCloseActionType() != 0) return CCQ7PopupEx::createPopupCloseAction();
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    cLobbyLeftMenu* menu = static_cast<int>(scenes->getCurSceneID()) == kSceneLobby ? cLobbyLeftMenu::get() : nullptr;
    float scale = 1.0f;
    const gfx::Size size = getContentSize();
    const gfx::Vec2 target = menu ? menu->getLuckBonusPosition(scale, size.width, size.height) : gfx::Vec2();
    if (!menu || (target.x == 0 && target.y == 0)) return nullptr;
    // These parts are hidden first so that only the wheel itself is seen flying.
    for (const char* hidden : {"<btn>close", "<layer>remaintimetext", "<layer>event3", "<layer>event2", "<layer>event1",
                               "<layer>eft_bg_free", "<layer>eft_bg_lucky", "<layer>eft_bg_lucky_pan"})
        Show(this, hidden, false);
    const gfx::Vec2 from = getPosition();
    gfx::ccBezierConfig path;
    path.controlPoint_1 = from + gfx::Vec2(-200, 200);
    path.controlPoint_2 = target + gfx::Vec2(300, 150);
    path.endPosition = target;
    // The three parts run side by side. The movement takes 0.1 + 0.5 + 0.1 = 0.7 seconds, while
    // the shrinking and the fade (0.45 + 0.15) both end at 0.6, so the popup is already invisible
    // when the whole action finishes.
    gfx::FiniteTimeAction* flight = gfx::Spawn::create(
        gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::EaseIn::create(gfx::BezierTo::create(0.5f, path), 1.2f),
                              gfx::DelayTime::create(0.1f)),
        gfx::EaseBackIn::create(gfx::ScaleTo::create(0.6f, scale)), gfx::Sequence::create(gfx::DelayTime::create(0.45f), gfx::FadeOut::create(0.15f)));
    return flight;
}

// Every close made through this method also sends the "magicbean" message, so the buttons and keys
// should close through it and not through the base class.
void cLuckyBonusGamePopup::closePopup(gfx::FiniteTimeAction* action) {
    CCQ7PopupEx::closePopup(action);
    OnCallFuncClose(this);
}

void cLuckyBonusGamePopup::OnCallFuncClose(gfx::Node*) { JSONCREATOR::jsonpopupInterface::sendMessage("magicbean"); }

// --- the result popup ---

cLuckyBonusRewardPopup* cLuckyBonusRewardPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cLuckyBonusRewardPopup(), [](cLuckyBonusRewardPopup* made) { return made->init(); });
}

// Works as in the roulette popup: build's scene load comes back into init, and m_init is given the
// base init for that call.
bool cLuckyBonusRewardPopup::init() {
    return m_init.run([this] { return build(); }, [this] { return CCQ7PopupEx::init(); });
}

bool cLuckyBonusRewardPopup::build() {
    if (!initWithMultiSceneOfFile("spr/Popup.q7spr", "LuckyBonus_N", true, 1) && !init()) return false;
    setCommandTarget(this, &cLuckyBonusRewardPopup::OnCommand);
    return true;
}

void cLuckyBonusRewardPopup::InitLuckyBonusRewardPopup(int prize, bool prizeIsItem, int kind) {
    for (const char* hidden : {"<btn>Btn01", "<btn>Btn02", "<btn>okBtn1", "<scene>Btn03"}) Show(this, hidden, false);
    Show(this, "<btn>okBtn", true);
    // A free spin's result offers a paid spin next, so its kind becomes kDiaAgain. The price below
    // is then filled in, and SetButtonAfterDirectGet takes the branch with Btn01 and Btn02.
    m_kind = kind == cLuckyBonusGamePopup::kFree ? cLuckyBonusGamePopup::kDiaAgain : kind;
    m_prizeIsItem = prizeIsItem;
    updateItemUIDtoDisplay(prize, prizeIsItem);
    if (m_kind == cLuckyBonusGamePopup::kDia || m_kind == cLuckyBonusGamePopup::kDiaAgain) {
        for (const char* host : {"<_layer>okBtn", "<_layer>okey"})
            if (gfx::Node* layer = getControl(host)) cUtil::AddIconImage(layer, 0, 0, -1, CURRENCY_COIN, 0, false);
        if (CCQ7Font* price = getControlAsCCQ7Font("<_text>Btn02_Number"))
            cUtil::setCurrencyPriceStringWithInventory(price, CURRENCY_COIN,
                                                       FREE_LUCKYBONUS_ITEMINFO_PRICE[cLuckyBonusGamePopup::kDiaAgain],
                                                       false, "mgi1992", "mgi1990", false, false);
    }
    SetButtonAfterDirectGet();
}

// The prize number is an item id or a skill id depending on prizeIsItem, and goes into a different
// icon argument for each. An item without a table row still shows the sentence, with an empty
// name.
void cLuckyBonusRewardPopup::updateItemUIDtoDisplay(int prize, bool prizeIsItem) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    if (prizeIsItem) {
        const _ITEM_INFO* row = global->GetItemInfo(prize);
        if (gfx::Node* icon = getControl("<layer>Reward_icon")) cUtil::AddIconImage(icon, 0, prize, -1, -1, -1, false);
        SetText(this, "<text>popInfor_1", Replaced("s3221", "##ITEM_NAME##", row ? Text(row->nameKey).c_str() : ""));
        return;
    }
    if (gfx::Node* icon = getControl("<layer>Reward_icon")) cUtil::AddIconImage(icon, 0, 0, prize, -1, -1, false);
    SetText(this, "<text>popInfor_1", Replaced("s3221", "##ITEM_NAME##", global->GetSkillNameFromSkillStoreList(prize)));
}

void cLuckyBonusRewardPopup::SetButtonAfterDirectGet() {
    Show(this, "<btn>okBtn", false);
    const bool again = m_kind != cLuckyBonusGamePopup::kFree;
    Show(this, "<btn>Btn01", again);
    Show(this, "<btn>Btn02", again);
    Show(this, "<btn>okBtn1", !again);
}

void cLuckyBonusRewardPopup::UpdateLuckyBonusPopup() {
    // The wheel is reset once per result popup, however many buttons are pressed while it closes.
    // A second reset could unlock the buttons of a spin that has just begun.
    if (m_bFirstButtonTouch) return;
    m_bFirstButtonTouch = true;
    if (cLuckyBonusGamePopup* roulette = cLuckyBonusGamePopup::find()) roulette->removeAnimationRoulette(true);
}

void cLuckyBonusRewardPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>Btn01") {
        UpdateLuckyBonusPopup();
        closePopup(nullptr);
    } else if (name == "<btn>Btn02") {
        // The reset has to come before the spin: removeAnimationRoulette unlocks the buttons and
        // clears the wheel, and spin then locks them again. The other way round, the buttons would
        // be open during the new spin.
        UpdateLuckyBonusPopup();
        cLuckyBonusGamePopup* roulette = cLuckyBonusGamePopup::find();
        if (roulette && (m_kind == cLuckyBonusGamePopup::kDia || m_kind == cLuckyBonusGamePopup::kDiaAgain))
            roulette->spin(cLuckyBonusGamePopup::kDiaAgain);
        closePopup(nullptr);
    } else if (name == "<btn>okBtn1") {
        closePopup(nullptr);
    } else if (name == "<btn>closeBtn") {
        UpdateLuckyBonusPopup();
        cSingleton<cGlobal>::sharedClass()->setIsDirectRecieve(false);
        closePopup(nullptr);
    }
}

void cLuckyBonusRewardPopup::onKeyReleased(int keyCode, gfx::Event*) {
    // Goes through OnCommand under the close button's name, so the key is subject to the same
    // delay check and leaves the same state behind as a press.
    if (keyCode == 6) OnCommand(nullptr, const_cast<char*>("<btn>closeBtn"));
}
