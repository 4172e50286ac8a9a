// @file The reward reveal popup.
#include "items/V49ChestOpenPopup.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>
#include <new>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/RowFields.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Event.h"
#include "host/engine/UserDefault.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCubeMessage.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemAccDetailPopup.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "progress/cNoticeBox.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "story/StoryResultPopups.h"
#include "script/cScriptLayer.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiInterface.h"
#include "ui/cUiPopupLayer.h"
#include "ui/selfCloseNodes.h"

// Reveals the rewards of an opened chest one at a time and then shows them together. insertItem
// queues rewards in m_pending while m_step moves from the opening animation (2) over waiting for
// the second of two signals (3) and the start (4) to the single reveals (5) and the overview (6,
// 7). A reveal moves one reward to m_shown, flies its card in and, where the item has one, fills
// its copy gauge. Timers and tagged actions drive this, so stopReveal clears them before the next
// reveal. onEnter publishes the popup in isAlive and onExit withdraws it.
V49ChestOpenPopup* V49ChestOpenPopup::isAlive = nullptr;
// isEnableOpenRequest compares this with the server time. onExit puts it back to 0, so a popup
// that has just closed does not hold up the next request.
int64_t V49ChestOpenPopup::openRequestTime = 0;

namespace {

/// The gauge's animated copy count as a whole count, at most INT_MAX (a count from the server may be far larger).
int WholeCopies(float value) { return TruncateToInt32(value); }

constexpr int kSceneGame = 10;
constexpr int kSceneShop = 23;
constexpr int kSceneResult = 25;
constexpr int kSceneMyItems = 26;
// With this direct reward type attachPopupLayer looks for the script layer before it falls back to
// the popup layer.
constexpr int kDirectTutorialReward = 18;
constexpr int kGiftSceneTag = 124;
constexpr int kStoryResultPopupTag = 2097159;
// The one key code onKeyReleased acts on.
constexpr int kBackKey = 6;
constexpr int kClientOptionGaugeSteps = 55;
constexpr size_t kItemPackId = 248;  // _ITEM_INFO: the card pack of a chest item
// The three schedule keys of this popup. Scheduling and unscheduling must use the same key, or an
// old timer keeps running beside the new one.
constexpr const char* kTimeOutKey = "chestInsertTimeOut";
constexpr const char* kCubeNextKey = "chestCubeNext";
constexpr const char* kGaugeKey = "chestGauge";

// These getters can give null, so their results are tested before use throughout the popup.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }
cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

// Without a string table the key itself is shown, so the result is still usable as text.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// The table's fixed-size character fields may be filled to the last byte without a terminator, so
// the length is capped by the field size.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// -1 stands for no current scene and matches none of the scene constants above.
int CurrentSceneId() {
    cSceneManager* scenes = Scenes();
    return scenes && scenes->getCurScene() ? static_cast<int>(scenes->getCurSceneID()) : -1;
}

bool TutorialRunning() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->isTutorialRunning();
}

void HandToTutorial(const std::string& command) {
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(command.c_str());
}

// A missing layer or control is passed over without a word, which is why callers hand in looked-up
// nodes unchecked.
void SetVisible(CCQ7UILayer* layer, const char* track, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(track) : nullptr) node->setVisible(visible);
}

void SetText(CCQ7UILayer* layer, const char* track, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr) font->setText(text.c_str());
}

/// The no-detail value of a revealed item: above 0 means no gauge and no detail.
int NoDetailValue(int kind, int itemId) {
    cInventory* inventory = Inventory();
    if (!inventory) return 1;
    if (kind == V49ChestOpenPopup::CHEST_ITEM_CARD) {
        const _ITEM_INFO* row = inventory->GetItemInfo(itemId);
        return row ? row->partFlag : 1;
    }
    cGlobal* global = Global();
    const SKILL_STORE_INFO* store = global ? global->getSkillStoreInfo(itemId) : nullptr;
    // The defaults differ: an unknown card row gives 1 and so no detail, while an unknown store
    // row gives 0 and still counts as having one.
    return store ? store->isPart : 0;
}

gfx::FiniteTimeAction* After(float delay, const std::function<void()>& then) {
    return gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(then));
}

}  // namespace

// --- class-wide ---

bool V49ChestOpenPopup::isEnableOpenRequest() {
    if (isAlive) return false;
    const int64_t now = ServerTimeNow();
    // More than 3 seconds must have passed: after a request at second 100, second 103 is still
    // refused and 104 is accepted.
    return SecondsSince(openRequestTime, now) > 3;
}

// Chooses the popup's parent: the script layer for the tutorial's direct reward, else the scene's
// popup layer. Without a scene or popup layer the popup stays unattached, so its onEnter does not
// run and isAlive stays unset.
void V49ChestOpenPopup::attachPopupLayer(V49ChestOpenPopup* popup) {
    cSceneManager* scenes = Scenes();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!popup || !scene) return;
    cGlobal* global = Global();
    const bool direct = global && global->getIsDirectRecieve();
    if (direct && global->getDirectRewardType() == kDirectTutorialReward) {
        // The script layer has child tag 0 in the game scene and tag 4 in the others. If it is not
        // there, the popup goes to the normal popup layer below.
        auto* script = dynamic_cast<cScriptLayer*>(scene->getChildByTag(CurrentSceneId() == kSceneGame ? 0 : 4));
        if (script) {
            script->addChild(popup, 10);
            return;
        }
    }
    cUiPopupLayer* layer = scene->getPopupLayer();
    if (!layer) return;
    // Directly received rewards lie above other popups at z 10, except in the result scene, where
    // z 0 is used.
    layer->addChild(popup, direct && CurrentSceneId() != kSceneResult ? 10 : 0);
}

void V49ChestOpenPopup::checkSullage() {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    if (!settings || !settings->getBoolForKey("chestopen", false)) return;
    // The stored flag is cleared before the notice appears, so one set flag leads to one notice.
    saveLocalDisk_WarringInfo(false);
    cNoticeBox::ShowNoticeBox(Text("s6344").c_str(), 10.0f);
}

void V49ChestOpenPopup::saveLocalDisk_WarringInfo(bool value) {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    if (!settings) return;
    settings->setBoolForKey("chestopen", value);
    // Flushing writes the flag out at once, so it is still there if the program ends before the
    // chest is done.
    settings->flush();
}

// Static, so that the code that removes the popup without closePopup can make the same check as
// CloseFunc.
void V49ChestOpenPopup::checkExchangeShowReward(gfx::Node* node) {
    cSingleton<cExchangeSystem>::sharedClass()->OnShowNewRewardPopup(node);
}

// --- construction ---

V49ChestOpenPopup::~V49ChestOpenPopup() { forgetBackKey(); }

// Runs from both onExit and the destructor; the flag makes the second call do nothing and keeps a
// handler this popup did not register from being cleared.
void V49ChestOpenPopup::forgetBackKey() {
    // The tutorial manager's Back-key handler points at this popup: never left behind it.
    if (m_backKeyRegistered)
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->RegBackKeyCallBackFunc(nullptr);
    m_backKeyRegistered = false;
}

// Returns false, leaving the popup unusable, when the item is neither an item row nor a store
// entry, when its card pack is unknown, or when the layout lacks the main layer. The step starts
// at 2, which step1_start_touchChest requires.
bool V49ChestOpenPopup::init(int chestType, int itemId) {
    m_chestType = chestType;
    m_itemId = itemId;
    m_step = 2;
    InitPlayEffectValue();
    cDataFileManager* tables = Tables();
    int repurchase = -1;
    // An item without a repurchase entry is replaced by its original item, which then also decides
    // the pack artwork. If that one has no entry either, the id stays -1 and "<btn>again" just
    // closes the popup.
    if (tables && !tables->getRepurchaseItemInfo(itemId, repurchase)) {
        int original = 0;
        repurchase = -1;
        if (tables->getOriginalItemInfo(itemId, original)) {
            m_itemId = original;
            if (!tables->getRepurchaseItemInfo(original, repurchase)) repurchase = -1;
        }
    }
    m_repurchaseId = repurchase;
    cInventory* inventory = Inventory();
    cGlobal* global = Global();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(m_itemId) : nullptr;
    if (!row && !(global && global->getSkillStoreInfo(m_itemId))) return false;
    // A store entry has no item row and therefore uses card pack 0.
    const int32_t packId = row ? rowfields::Value<kItemPackId, int32_t>(*row) : 0;
    const _CardPackSpr* pack = tables ? tables->GetCardPackSpr(packId) : nullptr;
    if (!pack) return false;
    m_packFile = DataFileName(pack->cardPackOpen);
    // A bare file name gets the sprite folder in front, so "a.q7spr" becomes "spr/a.q7spr", while
    // a name with a slash is kept. An empty name stays empty, and packScene then uses the common
    // scenes.
    if (!m_packFile.empty() && m_packFile.find('/') == std::string::npos) m_packFile = "spr/" + m_packFile;
    m_packPart = Field(pack->cardPackOpenEffect, sizeof(pack->cardPackOpenEffect));
    m_packTitle = Field(pack->Title, sizeof(pack->Title));
    if (!initWithMultiSceneOfFile(kFile, "main", true, 0) || !getControl("<layer>layer")) return false;
    SetVisible(this, "<btn>OK", false);
    SetVisible(this, "<btn>Skip", false);
    // Back must not close the popup by itself; onKeyReleased decides by step what the key does.
    setIsKeypad_closePopupEnabled(false);
    setCloseFunc();
    setCommandTarget(this, &V49ChestOpenPopup::onPopupCommand);
    cSingleton<cGNBManager>::sharedClass()->setMailUpdate(false);
    // During a tutorial the script manager delivers the Back key, without an event. The handler
    // captures this popup, so forgetBackKey has to run before the popup is gone.
    if (TutorialRunning())
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) {
            scripts->RegBackKeyCallBackFunc([this](int key) { onKeyReleased(key, nullptr); });
            m_backKeyRegistered = true;
        }
    return true;
}

gfx::Node* V49ChestOpenPopup::layerControl() const { return getControl("<layer>layer"); }

// --- feeding ---

void V49ChestOpenPopup::insertItem(int kind, int itemId, int64_t count, bool isNew) {
    stChestObject reward;
    reward.isNew = isNew;
    reward.itemId = itemId;
    reward.count = count;
    reward.kind = kind;
    // m_merged holds the copies per item that are still to be shown, while the rewards stay
    // separate in the queue. Item 7 inserted with 3 and then 2 copies has a total of 5, and its
    // second reward is no longer new.
    if (kind == CHEST_ITEM_CARD || kind == CHEST_ITEM_ACCESSORY) {
        auto found = m_merged.find(itemId);
        if (found == m_merged.end()) {
            m_merged[itemId] = count;
        } else {
            found->second = SaturatingAdd(found->second, count);
            reward.isNew = false;
        }
    } else if (kind == CHEST_ITEM_OTHER && count > 0 && !m_currencyEffects.empty()) {
        // Links the reward to the effect added last, so insertCurrencyEffect has to be called
        // before the matching insertItem.
        reward.effectIndex = static_cast<int>(m_currencyEffects.size()) - 1;
    }
    // Counts insertions and does not fall as rewards are shown. A value of 1 marks the single
    // reward, which gets the OK button and has no overview.
    ++m_insertCount;
    m_pending.push_back(reward);
    // An arriving reward restarts the wait, so the time-out measures the gap since the last one.
    resetTimeOut();
}

// Items in this set get the lucky variant of the opening effect and the lucky sprite in the small
// cards, so they must be entered before their reveal.
void V49ChestOpenPopup::insertLuckyFilterItemInfoUID(int itemId) { m_luckyFilter.insert(itemId); }

void V49ChestOpenPopup::insertCurrencyEffect(const _st_MailBoxReceviEffectInfo* effect) {
    if (!effect) return;
    _st_MailBoxReceviEffectInfo copy = *effect;
    // The index is the place in the list; playCurrencyEffects passes over entries with a negative
    // one.
    copy.m_index = static_cast<int>(m_currencyEffects.size());
    m_currencyEffects.push_back(copy);
    resetTimeOut();
}

// Signals that the sender has finished inserting. True means the popup moves on or gives up, false
// that it still waits for rewards. With rewards queued this is one of the two signals
// onCheckItemReceiveDone counts.
bool V49ChestOpenPopup::doneInserItem() {
    if (!m_pending.empty()) {
        onCheckItemReceiveDone();
        return true;
    }
    // Three empty calls are tolerated and the fourth gives up. The 20 seconds passed on are no
    // measured time; they just have to be above the 10 that onTimeOutClose asks for.
    if (++m_emptyDoneCount >= 4) {
        onTimeOutClose(20.0f);
        return true;
    }
    // A cube asks for its rewards again after 4 seconds.
    if (m_chestType == CHEST_TYPE_CUBE)
        scheduleOnce(
            [this](float) {
                if (cSceneManager* scenes = Scenes()) scenes->getCubueMessageClass()->DirectGetProcCubeRewardPopup(this);
            },
            4.0f, kCubeNextKey);
    return false;
}

void V49ChestOpenPopup::scheduleTimeOut(float seconds) {
    // The old timer is dropped first, so the wait starts over from zero.
    unschedule(kTimeOutKey);
    m_timeOutSeconds = seconds;
    // The full waiting time is handed over as the elapsed time, so a wait of 10 seconds or less
    // would end without closing anything.
    scheduleOnce([this, seconds](float) { onTimeOutClose(seconds); }, seconds, kTimeOutKey);
}

void V49ChestOpenPopup::resetTimeOut() { scheduleTimeOut(kInsertTimeOut); }

bool V49ChestOpenPopup::isTimeOutRunning() const { return isScheduled(kTimeOutKey); }

// Stops the time-out while nothing can arrive. onCheckItemReceiveDone and onTimeOutClose use it
// too, simply to end the wait.
void V49ChestOpenPopup::onDisconnect() {
    unschedule(kTimeOutKey);
    m_timeOutSeconds = 0.0f;
}

void V49ChestOpenPopup::onReconnect(bool /*reconnected*/) {
    // From step 4 on the rewards are here and the reveal runs by itself, so there is nothing to
    // wait for or ask for again.
    if (m_step > 3) return;
    resetTimeOut();
    // Uses the same key as the repeat in doneInserItem, so both requests share one timer slot.
    if (m_chestType == CHEST_TYPE_CUBE)
        scheduleOnce(
            [this](float) {
                if (cSceneManager* scenes = Scenes()) scenes->getCubueMessageClass()->DirectGetProcCubeRewardPopup(this);
            },
            1.2f, kCubeNextKey);
}

// Gives up on a chest whose rewards did not come: shows a notice, ends the direct receive state
// and closes. A popup that is already closing is left alone.
void V49ChestOpenPopup::onTimeOutClose(float elapsed) {
    if (elapsed <= 10.0f || m_closing) return;
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    navigation->ClearDirectRewardVector(95);
    navigation->ClearDirectRewardVector(143);
    cNoticeBox::ShowNoticeBox(Text("s6343").c_str(), 10.0f);
    onDisconnect();
    if (cGlobal* global = Global()) global->setIsDirectRecieve(false);
    closeReveal();
    cSceneManager* scenes = Scenes();
    // closeReveal comes first; after it a gift screen open in the popup layer is refreshed with
    // all its data.
    cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    if (auto* gift = layer ? dynamic_cast<cUiInterface*>(layer->getChildByTag(kGiftSceneTag)) : nullptr)
        gift->refresh(VantorDataAll, nullptr);
}

// --- steps ---

void V49ChestOpenPopup::onCheckItemReceiveDone() {
    // Two signals have to arrive, the end of the "Show_" animation and the finished insertion, in
    // whichever order. The first moves to step 3 and starts a new time-out, the second goes on to
    // step 4.
    if (m_step != 3) {
        m_step = 3;
        scheduleTimeOut(kSecondEventTimeOut);
        return;
    }
    m_step = 4;
    cSingleton<cNavigationSystem>::sharedClass()->ClearDirectRewardVector(70);
    // Both signals are in, so the time-out must stop here or it would close the popup in the
    // middle of the reveal.
    onDisconnect();
    SetVisible(this, "<btn>Skip", true);
    cSingleton<selfCloseNodes>::sharedClass()->clearAll(true);
    onNext(false, false);
}

// Tries the pack's own scene first and then the common one: prefix "Show_" with part "Gold" looks
// for "Show_Gold" and falls back to "Show_Common". The result is null if neither can be loaded.
CCQ7AnimationUILayerEx* V49ChestOpenPopup::packScene(const char* prefix) const {
    CCQ7AnimationUILayerEx* scene = nullptr;
    if (!m_packFile.empty()) {
        scene = CCQ7AnimationUILayerEx::simpleUI(m_packFile.c_str(), (std::string(prefix) + m_packPart).c_str());
    }
    if (!scene) scene = CCQ7AnimationUILayerEx::simpleUI(kCommonFile, (std::string(prefix) + "Common").c_str());
    return scene;
}

void V49ChestOpenPopup::step1_start_touchChest() {
    // The opening animation belongs to step 2; in a later step it would send its end signal a
    // second time.
    if (m_step != 2) return;
    gfx::Node* layer = layerControl();
    if (!layer) return;
    layer->removeChildByTag(kTagShow, true);
    auto* show = (packScene("Show_"));
    // Without an animation its end signal is given at once, so the count of two signals still
    // works out.
    if (!show) {
        onCheckItemReceiveDone();
        return;
    }
    show->aniSetPlayLoop(false);
    show->playEndTarget([this](gfx::Node*) { onCheckItemReceiveDone(); });
    layer->addChild(show, 3, kTagShow);
    show->playAnimation();
}

void V49ChestOpenPopup::onOpenEffectEnd(gfx::Node* node) {
    if (gfx::Node* layer = layerControl()) layer->removeChildByTag(kTagShow, true);
    // The node serves as a flag: onNext passes the popup itself to go on to the first reward,
    // while null would just clear the animation.
    if (node) onNext(false, false);
}

// Advances the popup according to m_step. `skip` finishes a card flight that is under way instead
// of starting the next reward, and `fast` lets the next reward appear without a flight.
void V49ChestOpenPopup::onNext(bool skip, bool fast) {
    switch (m_step) {
    case 1:
        if (!skip) {
            m_step = 2;
            step1_start_touchChest();
        }
        break;
    case 4:
        // The step is set first, because onOpenEffectEnd calls onNext again and that call has to
        // land in case 5.
        m_step = 5;
        onOpenEffectEnd(this);
        break;
    case 5: {
        // Held across the step: its end call may go on to stop it (the next reward), dropping the
        // action manager's reference while the step still runs.
        const gfx::RefPtr<gfx::Action> fly(skip ? getActionByTag(kActionCardFly) : nullptr);
        if (fly && !fly->isDone()) {
            // 100 seconds is far more than the flight's delay, so this one step runs it to its end
            // and onEndCardFlyAnimation is called now.
            fly->step(100.0f);
        } else {
            step3_continue_getRewardAnimation(fast);
        }
        break;
    }
    case 6:
        // Rewards that were skipped move over in their order, so the overview shows them too.
        while (!m_pending.empty()) {
            m_shown.push_back(m_pending.front());
            m_pending.pop_front();
        }
        m_step = 7;
        // A single reward has been seen already, so step4_show_all_rewards closes the popup
        // instead of listing it.
        if (m_shown.size() <= 1) m_showOverview = false;
        SetVisible(this, "<btn>Skip", false);
        step4_show_all_rewards();
        break;
    default:
        break;
    }
}

// Clears what the previous reveal may have left running. A remaining kActionNext would advance the
// popup once too often, and a remaining gauge timer would work on the next item's gauge.
void V49ChestOpenPopup::stopReveal() {
    unschedule(kGaugeKey);
    stopActionByTag(kActionGaugeStart);
    stopActionByTag(kActionNext);
    stopActionByTag(kActionCardFly);
    InitPlayEffectValue();
    if (gfx::Node* info = getControl("<layer>iteminfo")) info->removeAllChildren();
}

void V49ChestOpenPopup::step3_continue_getRewardAnimation(bool fast) {
    stopReveal();
    gfx::Node* layer = layerControl();
    // With the queue empty the reveals are over: the layer is cleared and step 6 leads straight to
    // the overview.
    if (m_pending.empty()) {
        if (layer) layer->removeAllChildren();
        m_step = 6;
        onNext(true, false);
        return;
    }
    // A copy, because the entry is taken off the queue before the reward is used for the last
    // time.
    const stChestObject reward = m_pending.front();
    m_shown.push_back(reward);
    auto* open = layer ? dynamic_cast<CCQ7AnimationUILayerEx*>(layer->getChildByTag(kTagOpen)) : nullptr;
    // The "Open_" scene is built for the first reward and reused for the later ones, which just
    // replay it.
    if (!open && layer) {
        open = (packScene("Open_"));
        if (open) {
            open->aniSetPlayLoop(false);
            layer->addChild(open, 1, kTagOpen);
        }
    }
    if (open) {
        CCQ7Font* title = open->getControlAsCCQ7Font("<text>title");
        if (title) {
            // The title stays hidden for the first 0.6 seconds, so the name does not show before
            // the opening has played.
            title->setVisible(false);
            int storeId = 0;
            if (reward.kind == CHEST_ITEM_ACCESSORY) storeId = reward.itemId;
            cUtil::SetIconName(title, reward.kind == CHEST_ITEM_ACCESSORY ? 0 : reward.itemId, storeId, 0, reward.count);
            title->runAction(After(0.6f, [title] { title->setVisible(true); }));
        }
    }
    gfx::Node* counter = layer ? layer->getChildByTag(kTagCounter) : nullptr;
    // The current reward is still in the queue here, so the counter shows the size minus 1: with
    // three queued it says 2. For the last reward it is hidden.
    if (m_pending.size() > 1) {
        if (!counter && layer) {
            counter = CCQ7AnimationUILayerEx::simpleUI(kCommonFile, "Box_Open_Num");
            if (counter) layer->addChild(counter, 2, kTagCounter);
        }
        if (auto* numbers = dynamic_cast<CCQ7UILayer*>(counter)) {
            SetText(numbers, "<_text>number", std::to_string(m_pending.size() - 1));
            numbers->setVisible(true);
            if (auto* animated = dynamic_cast<CCQ7AnimationUILayerEx*>(numbers)) animated->playAnimation();
        }
    } else if (counter) {
        counter->setVisible(false);
    }
    if (open) {
        // Stopping before playing makes a reused scene start again from the beginning.
        open->stopAnimation();
        open->playAnimation();
    }
    // Taken off after the counter has used the queue size and before the card effect, so
    // onEndCardFlyAnimation sees an empty queue at the last reward.
    m_pending.pop_front();
    makeCardEffect(reward, fast);
}

// Plays the item's opening effect inside the chest scene and times the moment the result card
// takes over. If the chest scene or the effect is missing, the result still comes after the basic
// delay.
void V49ChestOpenPopup::makeCardEffect(const stChestObject& reward, bool fast) {
    gfx::Node* layer = layerControl();
    auto* open = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(kTagOpen)) : nullptr;
    gfx::Node* host = open ? open->getControl("<layer>open_eft") : nullptr;
    // The basic wait before the result appears. A grade effect starts after it and adds its own
    // length: with an effect of 1.5 seconds the result comes after 2.1.
    float delay = 0.6f;
    gfx::Vec2 target;
    if (host) {
        host->removeAllChildren();
        target = host->convertToWorldSpace(gfx::Vec2(host->getContentSize().width / 2, host->getContentSize().height / 2));
        cDataFileManager* tables = Tables();
        // The lucky filter decides which variant of the effect is looked up for the item.
        const _stGetCardEffectData* effect =
            tables ? tables->GetCardOpenEffectDataByItemID(reward.itemId, m_luckyFilter.count(reward.itemId) > 0) : nullptr;
        CCQ7AnimationUILayerEx* grade =
            effect ? CCQ7AnimationUILayerEx::simpleUI(DataFileName(effect->spriteFileName).c_str(),
                                                      Field(effect->openCardEffect, sizeof(effect->openCardEffect)).c_str())
                   : nullptr;
        if (grade) {
            grade->setVisible(false);
            host->addChild(grade, 1, kTagGrade);
            grade->runAction(After(delay, [this] { showCardGradeEffect(); }));
            // Raised after the effect's start has been scheduled, so the effect keeps the basic
            // delay while the steps below wait for its end.
            delay += grade->aniGetLength();
            if (gfx::Node* gold = grade->getControl("<_layer>gold"))
                if (CCQ7UILayerEx* card = makeCard(reward.isNew, reward.itemId, reward.count, reward.kind, false)) {
                    gold->addChild(card);
                    // The card inside the effect goes away after the same delay at which
                    // onEndCardFlyAnimation puts the result card in its place.
                    card->runAction(After(delay, [card] { card->removeFromParentAndCleanup(true); }));
                }
        }
    }
    const gfx::Vec2 point = getParent() ? convertToNodeSpace(target) : target;
    // The end call runs later, when the referenced reward may be gone, so the lambda gets its own
    // copy.
    const stChestObject copy = reward;
    if (fast) {
        // No flight is started, and the true for `skip` makes the gauge start at its final count.
        onEndCardFlyAnimation(true, copy.isNew, copy.itemId, copy.count, copy.kind, copy.effectIndex, point.x, point.y);
        return;
    }
    gfx::Action* fly = After(delay, [this, copy, point] {
        onEndCardFlyAnimation(false, copy.isNew, copy.itemId, copy.count, copy.kind, copy.effectIndex, point.x, point.y);
    });
    // The tag lets onNext and the Skip command find the flight and finish it early.
    fly->setTag(kActionCardFly);
    runAction(fly);
}

// Builds the picture card of a reward, large for the single reveal or small for the overview. Null
// for an unknown kind or a layout that cannot be loaded; a missing picture leaves the card with
// its count alone.
CCQ7UILayerEx* V49ChestOpenPopup::makeCard(bool /*isNew*/, int itemId, int64_t count, int kind, bool small) const {
    const char* scenes[3][2] = {{"card", "card_item_Small"}, {"item", "item_item_Small"}, {"gold", "gold_item_Small"}};
    const char* layers[3][2] = {{"<layer>token", "<_layer>token"}, {"<layer>Item", "<_layer>Item"},
                                {"<layer>gold", "<_layer>gold"}};
    // Kinds start at 1 and index the two tables as kind - 1, so a value outside the range has to
    // stop here.
    if (kind < CHEST_ITEM_CARD || kind > CHEST_ITEM_OTHER) return nullptr;
    CCQ7UILayerEx* card = CCQ7UILayerEx::simpleUI(kFile, scenes[kind - 1][small ? 1 : 0]);
    if (!card) return nullptr;
    gfx::Node* picture = card->getControl(layers[kind - 1][small ? 1 : 0]);
    if (picture) {
        if (kind == CHEST_ITEM_CARD && itemId > 0) {
            cInventory* inventory = Inventory();
            const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(itemId) : nullptr;
            cCardInfoScene* view = row ? cCardInfoScene::node() : nullptr;
            if (view && view->InitCardInfo(row, nullptr, nullptr, nullptr)) {
                view->UpdateSize(picture->getContentSize(), true);
                picture->addChild(view);
            }
        } else if (kind == CHEST_ITEM_ACCESSORY) {
            // For an accessory the item id is a store id, which is what the icon helper looks up.
            cUtil::AddBigSkillIcon(picture, itemId);
            if (small && m_luckyFilter.count(itemId))
                if (CCQ7Sprite* lucky = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Lucky_eft")) {
                    lucky->aniSetPlayLoop(true);
                    picture->addChild(lucky);
                }
        } else if (kind == CHEST_ITEM_OTHER) {
            cUtil::AddIconImage(picture, -1, itemId, 0, 0, count, false);
        }
    }
    std::string number = Text("mgi2328");
    // The text has a placeholder for the count, which is filled with the number in money format.
    STRINGUTIL::replace(number, "##GETCOUNT##", cUtil::NumToMoney(count, -1, "_"));
    SetText(card, small ? "<_imgNum>number" : "<imgNum>number", number);
    if (small)
        if (gfx::Node* blank = card->getControl("<btn>blank")) {
            blank->setColor(gfx::Color3B(255, 255, 255));
            if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(blank)) button->setEnabled(false);
        }
    return card;
}

// Ends the flight of a card: shows the result with its name and picture, freezes the chest scene,
// and then starts the gauge or schedules the next reward.
void V49ChestOpenPopup::onEndCardFlyAnimation(bool skip, bool isNew, int itemId, int64_t count, int kind,
                                              int /*effectIndex*/, float x, float y) {
    // A late call, after the player has gone on to the overview, must not draw over it.
    if (m_step != 5) return;
    gfx::Node* info = getControl("<layer>iteminfo");
    gfx::Node* layer = layerControl();
    CCQ7AnimationUILayerEx* result = CCQ7AnimationUILayerEx::simpleUI(kFile, "singleResult");
    if (info && result) {
        info->removeChildByTag(kTagResult, true);
        info->addChild(result, 0, kTagResult);
        SetVisible(result, "<btn>blank", m_insertCount != 1);
        result->setPosition(gfx::Vec2(x, y));
        cUtil::SetIconName(result->getControlAsCCQ7Font("<text>title"), kind == CHEST_ITEM_ACCESSORY ? 0 : itemId,
                           kind == CHEST_ITEM_ACCESSORY ? itemId : 0, 0, count);
        if (gfx::Node* attach = result->getControl("<layer>attach"))
            if (CCQ7UILayerEx* card = makeCard(isNew, itemId, count, kind, false)) {
                attach->addChild(card);
                if (CCQ7Sprite* glow = CCQ7Sprite::spriteMultiSceneWithFile(kCommonFile, "Box_Open_eft")) {
                    glow->aniSetPlayLoop(true);
                    attach->addChild(glow, -1);
                }
            }
    }
    if (auto* open = layer ? dynamic_cast<CCQ7AnimationUILayerEx*>(layer->getChildByTag(kTagOpen)) : nullptr) {
        // When the flight was cut short the opening is still playing, so it is set to its last
        // frame.
        open->aniSetCurrentTime(open->aniGetLength());
        open->stopAnimation();
        // The result card has its own title, so the one in the chest scene is hidden.
        SetVisible(open, "<text>title", false);
    }
    // After the last reward the counter goes and the closing animation takes the chest scene's
    // place under the same tag.
    if (m_pending.empty() && layer) {
        layer->removeChildByTag(kTagCounter, true);
        layer->removeChildByTag(kTagOpen, true);
        auto* hide = (packScene("Hide_"));
        if (hide) {
            hide->aniSetPlayLoop(false);
            layer->addChild(hide, 1, kTagOpen);
            hide->playAnimation();
        }
        // A single reward gets the OK button at once. It fades in over half of the closing
        // animation, or immediately if there is none.
        if (m_insertCount == 1) {
            SetVisible(this, "<btn>Skip", false);
            if (gfx::Node* ok = getControl("<btn>OK")) {
                ok->setVisible(true);
                ok->setOpacity(0);
                ok->runAction(gfx::FadeIn::create(hide ? hide->aniGetLength() / 2.0f : 0.0f));
            }
        }
    }
    // Currency has no gauge, so the next reward follows after 2 seconds, without a flight. The tag
    // lets stopReveal cancel this when the player is quicker.
    if (kind == CHEST_ITEM_OTHER) {
        gfx::Action* next = After(2.0f, [this] { onNext(false, true); });
        next->setTag(kActionNext);
        runAction(next);
        return;
    }
    if (kind != CHEST_ITEM_CARD && kind != CHEST_ITEM_ACCESSORY) {
        onNext(false, false);
        return;
    }
    cInventory* inventory = Inventory();
    const bool hasGauge = result && result->getControl("<layer>gauge") && NoDetailValue(kind, itemId) <= 0;
    // Nothing is scheduled for an item without a gauge; the reveal then waits for the player's
    // input.
    if (!inventory || !hasGauge) return;
    if (kind == CHEST_ITEM_CARD) {
        // The inventory's counts already include the new copies, so PlayGetItem works back to
        // where the gauge has to start.
        cCardTarnelItem* card = inventory->GetCardItemForItemUID(itemId);
        if (card)
            PlayGetItem(skip, isNew, itemId, count, kind, card->getCardLevel(), card->getNextLevelCount(),
                        card->getHaveCount(), card->isMaxLevelCard());
    } else if (cSkillItem* skill = inventory->GetSkillItemForSkillUID(itemId)) {
        PlayGetItem(skip, isNew, itemId, count, kind, skill->getEnchantCount(), skill->getNextLevelCount(),
                    skill->getHaveCount(), skill->isMaxEnchant());
    }
}

// --- gauge ---

void V49ChestOpenPopup::InitPlayEffectValue() {
    // Puts the gauge back to its idle state: at init, before a new reveal and when a fill has
    // finished. The current count of -1 means not started, and RunGaugeFunc and UpdateGauge turn
    // it into 0.
    m_increments.clear();
    m_tickIndex = 0;
    m_current = -1.0f;
    m_target = 0;
    m_needed = 0;
    m_ratio = 0.0f;
    m_atMax = false;
    m_showUpgradeText = false;
    m_timeScale = 0.0f;
    m_roundingMode = 0;
    m_spare = -1;
}

// Walks from the result card through the gauge box to the bar and gives null as soon as one link
// is missing. It is looked up anew at each use because stopReveal removes these nodes between
// rewards.
CCQ7AnimationUILayerEx* V49ChestOpenPopup::gauge() const {
    gfx::Node* info = getControl("<layer>iteminfo");
    auto* result = info ? dynamic_cast<CCQ7UILayer*>(info->getChildByTag(kTagResult)) : nullptr;
    gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
    auto* box = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kTagGaugeBox)) : nullptr;
    gfx::Node* inner = box ? box->getControl("<_layer>gauge") : nullptr;
    return inner ? dynamic_cast<CCQ7AnimationUILayerEx*>(inner->getChildByTag(kTagGauge)) : nullptr;
}

// The texts hang on the result's gauge layer beside the box, not inside it, so replaying the box
// animation leaves them alone.
CCQ7UILayerEx* V49ChestOpenPopup::gaugeTexts() const {
    gfx::Node* info = getControl("<layer>iteminfo");
    auto* result = info ? dynamic_cast<CCQ7UILayer*>(info->getChildByTag(kTagResult)) : nullptr;
    gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kTagGaugeText)) : nullptr;
}

// Builds the gauge of a revealed item and works out its start. A new item first plays its
// unlocking, the others fill at once; with `skip` the gauge stands at its final count from the
// beginning.
void V49ChestOpenPopup::PlayGetItem(bool skip, bool isNew, int itemId, int64_t count, int kind, int level, int needed,
                                    int64_t owned, bool atMax) {
    gfx::Node* info = getControl("<layer>iteminfo");
    auto* result = info ? dynamic_cast<CCQ7UILayer*>(info->getChildByTag(kTagResult)) : nullptr;
    gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
    CCQ7AnimationUILayerEx* box = host ? CCQ7AnimationUILayerEx::simpleUI(kFile, "gauge_update_eft_gauge") : nullptr;
    if (!box) return;
    host->addChild(box, 0, kTagGaugeBox);
    CCQ7AnimationUILayerEx* bar = CCQ7AnimationUILayerEx::simpleUI(kFile, "gauge_update");
    if (gfx::Node* inner = box->getControl("<_layer>gauge"); inner && bar) {
        inner->addChild(bar, 0, kTagGauge);
        if (gfx::Node* boomHost = bar->getControl("<layer>gauge_boom"))
            if (CCQ7AnimationUILayerEx* boom = CCQ7AnimationUILayerEx::simpleUI(kFile, "gauge_update_eft_boom")) {
                boom->setVisible(false);
                boomHost->addChild(boom, 0, kTagGaugeBoom);
            }
        // The arrows' user values store the item id and the kind; UpdateGauge reads them back when
        // it sets up the upgrade effect.
        if (CCQ7Sprite* blue = bar->getControlAsCCQ7Sprite("<scene>blue_arr")) blue->setUserValue(itemId);
        if (CCQ7Sprite* green = bar->getControlAsCCQ7Sprite("<scene>green_arr")) green->setUserValue(kind);
    }
    if (CCQ7UILayerEx* texts = CCQ7UILayerEx::simpleUI(kFile, "gauge_update_text")) {
        host->addChild(texts, 1, kTagGaugeText);
        if (kind == CHEST_ITEM_ACCESSORY) SetText(texts, "<text>upgrade", Text("mg11031"));
    }
    // The gauge starts below the owned count by what is still to show of the item; a new item spends its first
    // copy on unlocking it.
    const int64_t start = SaturatingAdd(SaturatingSub(owned, getMergedTotal(itemId)), isNew ? 1 : 0);
    // With 12 owned, 5 still to show and a reward of 3, the gauge runs from 7 to 10; the item's
    // other reward of 2 then runs from 10 to 12. A new item with 5 copies starts at 1 and adds 4.
    const int64_t added = std::max<int64_t>(0, SaturatingSub(count, isNew ? 1 : 0));
    // After a skip there is nothing left to add, and the next line puts the start at the final
    // count, so the first tick of the gauge finishes it.
    const int64_t fill = skip ? 0 : added;
    m_current = static_cast<float>(skip ? SaturatingAdd(start, added) : start);
    m_needed = needed;
    m_atMax = atMax;
    // A new item that is not skipped needs its unlocking first; in the other cases the gauge
    // starts right here.
    if (!isNew || skip) {
        RunGaugeFunc(itemId, count, fill, level, needed, atMax);
        return;
    }
    // While the lock is still on, the bar is drawn empty with 0 of the needed copies and without
    // arrows or number.
    if (bar) {
        SetVisible(bar, "<scene>blue_arr", false);
        SetVisible(bar, "<scene>green_arr", false);
        SetVisible(bar, "<text>Level_number", false);
        std::string text = Text("mgi2164");
        STRINGUTIL::replace(text, "##CARDSTACKNUM##", 0);
        STRINGUTIL::replace(text, "##UPGRADENUM##", needed);
        cUtil::SetTokenGuage(bar->getControl("<layer>gauge"), "spr/gauge01.q7spr", "gauge_Puzzle",
                             bar->getControlAsCCQ7Font("<text>Level_number"), 0.0f, 0.0f, text.c_str(), !atMax, false, 0.0f,
                             false);
    }
    // Half a second of rest, the unlocking, 2 seconds for it to play, and then the gauge.
    gfx::Action* start2 = gfx::Sequence::create(gfx::DelayTime::create(0.5f),
                                                gfx::CallFunc::create([this] { PlaylockAnimation(); }),
                                                gfx::DelayTime::create(2.0f), gfx::CallFunc::create([=] {
                                                    RunGaugeFunc(itemId, count, fill, level, needed, atMax);
                                                }));
    // Tagged so that stopReveal can cancel the wait; otherwise the gauge would start under the
    // next reward.
    start2->setTag(kActionGaugeStart);
    runAction(start2);
}

void V49ChestOpenPopup::RunGaugeFunc(int itemId, int64_t count, int64_t fill, int level, int needed, bool atMax) {
    auto merged = m_merged.find(itemId);
    // Taken off here, after PlayGetItem has used the total, so another reward of the same item
    // starts where this one ends.
    if (merged != m_merged.end()) merged->second = SaturatingSub(merged->second, count);
    if (CCQ7UILayerEx* texts = gaugeTexts()) {
        std::string text = Text("mgi2171");
        STRINGUTIL::replace(text, "##CARDLEVEL##", level);
        SetText(texts, "<text>Lv", text);
    }
    if (CCQ7AnimationUILayerEx* bar = gauge()) SetVisible(bar, "<scene>lock", false);
    // The fill: client option 55 ticks (at least 1) share the copies to add; below one copy a tick, the shown
    // count is rounded to whole copies.
    cDataFileManager* tables = Tables();
    // At least 1, so the division below has no zero and the list of increments is not empty.
    const int64_t steps = std::max<int64_t>(1, tables ? tables->getClientOption(kClientOptionGaugeSteps) : 1);
    const float start = m_current < 0.0f ? 0.0f : m_current;
    // The share of one tick: 20 copies over 10 ticks give 2 each.
    const float each = static_cast<float>(fill) / static_cast<float>(steps);
    // Added up in 64 bits and limited to the int range, so a very large reward cannot overflow the
    // target.
    const int64_t target = int64_t{WholeCopies(start)} + std::clamp<int64_t>(fill, INT_MIN, INT_MAX);
    setGaugeFill(std::vector<float>(static_cast<size_t>(steps), each), start,
                 static_cast<int>(std::clamp<int64_t>(target, INT_MIN, INT_MAX)), needed, each < 1.0f ? 1 : 0, atMax);
    // The gauge moves ten times a second until UpdateGauge reaches the target or stopReveal ends
    // the timer.
    schedule([this](float dt) { UpdateGauge(dt); }, 0.1f, kGaugeKey);
}

// Sets the whole state of a fill in one place, so nothing of an earlier gauge remains in use. The
// time scale of 1 plays the gauge's effects at normal speed.
void V49ChestOpenPopup::setGaugeFill(const std::vector<float>& increments, float current, int target, int needed,
                                     int roundingMode, bool atMax) {
    m_increments = increments;
    m_tickIndex = 0;
    m_current = current;
    m_target = target;
    m_needed = needed;
    m_roundingMode = roundingMode;
    m_atMax = atMax;
    m_timeScale = 1.0f;
}

// One tick of the gauge: draws the current count, finishes when the target is reached, and
// otherwise adds the tick's share for the next drawing.
void V49ChestOpenPopup::UpdateGauge(float dt) {
    CCQ7AnimationUILayerEx* bar = gauge();
    CCQ7UILayerEx* texts = gaugeTexts();
    if (!bar || !texts) return;
    float d = 1.0f;
    if (!m_increments.empty()) {
        // Once the list is used up, the last increment is repeated, or the first if the last is
        // practically zero.
        if (m_tickIndex >= 0 && static_cast<size_t>(m_tickIndex) < m_increments.size()) {
            d = m_increments[static_cast<size_t>(m_tickIndex)];
        } else {
            d = m_increments.back() <= 0.000001f ? m_increments.front() : m_increments.back();
        }
    }
    if (m_current < 0.0f) m_current = 0.0f;
    int c = WholeCopies(m_current);
    // With 7 of 10 needed copies the bar is at 0.7. A need below 1 gives 0 instead of a division
    // by zero.
    m_ratio = m_needed < 1 ? 0.0f : static_cast<float>(c) / static_cast<float>(m_needed);
    CCQ7Font* upgrade = texts->getControlAsCCQ7Font("<text>upgrade");
    bool upgradeShown = false;
    if (upgrade) {
        upgrade->setVisible(false);
        // The upgrade text appears once the copies reach the need, unless the item is at its
        // highest level.
        if (c >= m_needed && !m_atMax) {
            upgrade->setText(Text("mg5436").c_str());
            upgrade->setVisible(true);
            upgradeShown = true;
        } else if (m_showUpgradeText) {
            upgrade->setVisible(true);
        }
    }
    bool finished = false;
    // At or past the target the timer stops, and the count is set to the target so that an
    // overshoot is not shown.
    if (c >= m_target) {
        unschedule(kGaugeKey);
        c = m_target;
        finished = true;
    }
    std::string text = Text("mgi2164");
    STRINGUTIL::replace(text, "##CARDSTACKNUM##", c);
    STRINGUTIL::replace(text, "##UPGRADENUM##", m_needed);
    // At the highest level a fixed text takes the place of the count.
    if (m_atMax) text = Text("mg4547");
    cUtil::SetTokenGuage(bar->getControl("<layer>gauge"), "spr/gauge01.q7spr", "gauge_Puzzle",
                         bar->getControlAsCCQ7Font("<text>Level_number"), m_ratio, m_ratio, text.c_str(), !m_atMax, true,
                         0.1f, upgradeShown);
    CCQ7Sprite* blue = bar->getControlAsCCQ7Sprite("<scene>blue_arr");
    CCQ7Sprite* green = bar->getControlAsCCQ7Sprite("<scene>green_arr");
    gfx::Node* upgradeLayer = bar->getControl("<layer>gauge_upgrade");
    // The layer's user value of 0 means the effect is not set up yet; once that has worked it
    // turns 1 and later ticks pass by.
    if (blue && green && upgradeLayer && upgradeLayer->getUserValue() == 0) {
        bool set = false;
        if (green->getUserValue() == CHEST_ITEM_CARD)
            set = cUtil::setCharacterGaugeEft(blue, green, static_cast<int>(blue->getUserValue()), upgradeLayer,
                                              "gauge_Puzzle_u_eft", c);
        else if (green->getUserValue() == CHEST_ITEM_ACCESSORY)
            set = cUtil::setMyItemAccGaugeEft(blue, green, blue->getUserValue(), upgradeLayer, "gauge_Puzzle_u_eft", c);
        upgradeLayer->setUserValue(set ? 1 : 0);
    }
    // The count grows after the drawing, so the first tick shows the starting value.
    if (dt > 0.0f && !finished) {
        m_current += d;
        ++m_tickIndex;
        if (WholeCopies(m_current) == c && m_roundingMode == 1 && m_tickIndex > 1)
            m_current = std::trunc(m_current + 0.51f);
    }
    if (finished) {
        // The values are cleared as soon as the fill is done; the next reward comes 2 seconds
        // later under a tag that stopReveal can cancel.
        InitPlayEffectValue();
        gfx::Action* next = After(2.0f, [this] { onNext(false, true); });
        next->setTag(kActionNext);
        runAction(next);
        return;
    }
    // When the tick has added at least one whole copy to the count just drawn, the box and the
    // burst effect are played again from the start.
    if (m_current - static_cast<float>(c) >= 1.0f) {
        gfx::Node* info = getControl("<layer>iteminfo");
        auto* result = info ? dynamic_cast<CCQ7UILayer*>(info->getChildByTag(kTagResult)) : nullptr;
        gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
        if (auto* box = host ? dynamic_cast<CCQ7AnimationUILayerEx*>(host->getChildByTag(kTagGaugeBox)) : nullptr) {
            box->aniSetSpeed(m_timeScale);
            box->stopAnimation();
            box->playAnimation();
        }
        gfx::Node* boomHost = bar->getControl("<layer>gauge_boom");
        if (auto* boom = boomHost ? dynamic_cast<CCQ7AnimationUILayerEx*>(boomHost->getChildByTag(kTagGaugeBoom)) : nullptr) {
            boom->setVisible(true);
            boom->aniSetPlayLoop(false);
            boom->aniSetSpeed(m_timeScale);
            boom->stopAnimation();
            boom->playAnimation();
        }
    }
}

// Plays the unlocking of a new item over the empty gauge. The lock picture is hidden right away,
// even if the effect cannot be loaded.
void V49ChestOpenPopup::PlaylockAnimation() {
    CCQ7AnimationUILayerEx* bar = gauge();
    CCQ7UILayerEx* texts = gaugeTexts();
    if (!bar) return;
    gfx::Node* lock = bar->getControl("<layer>lock");
    if (lock && texts)
        if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "gauge_update_eft_lock")) {
            effect->aniSetPlayLoop(false);
            // The effect plays once and then removes itself from the bar.
            effect->setPlayEndCallback([](CCQ7Sprite* sprite) { sprite->removeFromParentAndCleanup(true); });
            lock->addChild(effect);
            effect->playAnimation();
            if (gfx::Node* fill = bar->getControl("<layer>gauge"))
                fill->runAction(After(effect->aniGetLength(), [this, bar, texts] { AfterFirstGetEffect(bar, texts); }));
        }
    SetVisible(bar, "<scene>lock", false);
}

void V49ChestOpenPopup::AfterFirstGetEffect(CCQ7AnimationUILayerEx* bar, CCQ7UILayerEx* texts) {
    if (!bar) return;
    // Takes away the empty gauge that PlayGetItem drew, to make room for the one that gets filled.
    if (gfx::Node* fill = bar->getControl("<layer>gauge")) fill->removeAllChildren();
    SetVisible(bar, "<scene>blue_arr", true);
    if (!texts) return;
    std::string text = Text("mgi2171");
    // A newly unlocked item shows level 1 until RunGaugeFunc writes its actual level.
    STRINGUTIL::replace(text, "##CARDLEVEL##", 1);
    SetText(texts, "<text>Lv", text);
    SetVisible(texts, "<text>Lv", true);
}

// Looks the effect up by its tags when the delay is over instead of keeping a pointer, so it does
// nothing if the scene has been removed meanwhile.
void V49ChestOpenPopup::showCardGradeEffect() {
    gfx::Node* layer = layerControl();
    auto* open = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(kTagOpen)) : nullptr;
    gfx::Node* host = open ? open->getControl("<layer>open_eft") : nullptr;
    auto* grade = host ? dynamic_cast<CCQ7AnimationUILayerEx*>(host->getChildByTag(kTagGrade)) : nullptr;
    if (!grade) return;
    grade->setVisible(true);
    grade->aniSetPlayLoop(false);
    grade->stopAnimation();
    grade->playAnimation();
}

int64_t V49ChestOpenPopup::getMergedTotal(int itemId) const {
    const auto found = m_merged.find(itemId);
    // An item that was not merged counts 0, so the gauge then starts at the owned count.
    return found == m_merged.end() ? 0 : found->second;
}

// --- overview ---

void V49ChestOpenPopup::step4_show_all_rewards() {
    stopReveal();
    if (gfx::Node* layer = layerControl()) layer->removeAllChildren();
    // With the overview the popup waits for OK or a tap; a single reward goes straight to the
    // currency effects and closes.
    if (m_showOverview) {
        cGlobal* global = Global();
        // The list needs a player level above 0; below that the OK button appears alone.
        if (global && global->GetMyLevel() > 0) step4_makeScrollView();
        SetVisible(this, "<btn>OK", true);
        return;
    }
    playCurrencyEffects();
    closeReveal();
}

void V49ChestOpenPopup::step4_makeScrollView() {
    if (gfx::Node* host = getControl("<layer>animation")) {
        host->removeAllChildren();
        if (auto* open = (packScene("Open_"))) {
            // Set to its last frame and stopped, the opening scene serves as a still picture of
            // the open chest.
            open->aniSetCurrentTime(open->aniGetLength());
            open->stopAnimation();
            const gfx::Node* reposition = open->getControl("<layer>reposition");
            // The scene can name its place in the overview through its own control; without it x
            // 120 is used.
            open->setPosition(reposition ? reposition->getPosition() : gfx::Vec2(120, 0));
            host->addChild(open);
        }
    }
    gfx::Node* info = getControl("<layer>iteminfo");
    CCQ7UILayerEx* all = info ? CCQ7UILayerEx::simpleUI(kFile, "Box_Get_All") : nullptr;
    if (!all) return;
    info->addChild(all);
    // The pack's title is a key of the string table, not the text itself.
    SetText(all, "<text>title", Text(m_packTitle.c_str()));
    gfx::Node* rewardHost = all->getControl("<layer>reward");
    // The grid layouts are named by their number of cards: 7 rewards load "card_7" with the slots
    // "<layer>1" to "<layer>7". Rewards beyond the maximum are left out.
    const int n = static_cast<int>(std::min<size_t>(m_shown.size(), kOverviewMax));
    CCQ7UILayerEx* grid = rewardHost && n > 0 ? CCQ7UILayerEx::simpleUI(kFile, ("card_" + std::to_string(n)).c_str()) : nullptr;
    if (!grid) return;
    rewardHost->addChild(grid);
    grid->setCommandTarget(this, &V49ChestOpenPopup::onPopupCommand);
    for (int i = 0; i < n; ++i) {
        const stChestObject& reward = m_shown[static_cast<size_t>(i)];
        gfx::Node* slot = grid->getControl(("<layer>" + std::to_string(i + 1)).c_str());
        CCQ7UILayerEx* card = slot ? makeCard(reward.isNew, reward.itemId, reward.count, reward.kind, true) : nullptr;
        if (!card) continue;
        SetVisible(card, "<_scene>stroke", false);
        // The value is the place in m_shown, which onPopupCommand reads back for a "<btn>blank"
        // command.
        if (gfx::Node* blank = card->getControl("<btn>blank")) blank->setUserValue(i);
        card->setCommandTarget(this, &V49ChestOpenPopup::onPopupCommand);
        slot->addChild(card);
    }
}

void V49ChestOpenPopup::showRewardItemInfo(int kind, int itemId) {
    if (NoDetailValue(kind, itemId) > 0) return;
    gfx::Node* detail = nullptr;
    if (kind == CHEST_ITEM_CARD) {
        cInventory* inventory = Inventory();
        // The second argument is true when the player does not own the card.
        detail = cCharacterInfoPopup::create(itemId, !(inventory && inventory->GetCardItemForItemUID(itemId)), false,
                                             false, false);
    } else if (kind == CHEST_ITEM_ACCESSORY) {
        detail = create_func<cMyItemAccDetailPopup>::create(0LL, itemId, false, false);
    }
    if (!detail) return;
    // A detail popup that is still open is replaced, so there is one at a time.
    removeChildByTag(kTagDetail, true);
    addChild(detail, 100, kTagDetail);
}

// --- closing ---

void V49ChestOpenPopup::playCurrencyEffects() {
    std::vector<_st_MailBoxReceviEffectInfo> effects;
    // The list is emptied before the effects are shown, so a second call from another way of
    // closing plays nothing twice.
    effects.swap(m_currencyEffects);
    for (const _st_MailBoxReceviEffectInfo& effect : effects)
        if (effect.m_index >= 0) cMailboxReceiveEffect::show(&effect, true);
}

void V49ChestOpenPopup::closeReveal() {
    // OK, a tap, Back and the time-out can all ask for closing; the flag lets the first one
    // through and ignores the rest.
    if (m_closing) return;
    m_closing = true;
    closePopup(nullptr);
}

// Registers CloseFunc to be run when the popup closes, so the reward check and the story result
// follow from there.
void V49ChestOpenPopup::setCloseFunc() { setOnClosePopupTarget(this, &V49ChestOpenPopup::CloseFunc); }

void V49ChestOpenPopup::CloseFunc(gfx::Node* node) {
    checkExchangeShowReward(node);
    cSceneManager* scenes = Scenes();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    // In the story mode's result scene the popup lies over a story result, which gets its own
    // close call as well. Its type is found by trying the three classes in turn.
    if (scene && CurrentSceneId() == kSceneResult && STORYMODE::IsStoryMode()) {
        gfx::Node* story = scene->getChildByTag(kStoryResultPopupTag);
        if (auto* quest = dynamic_cast<CEpisodeQuestResult*>(story)) {
            quest->CloseFunc(node);
        } else if (auto* special = dynamic_cast<CGameSpecialModeRewardPopup*>(story)) {
            special->CloseFunc(node);
        } else if (auto* result = dynamic_cast<CGameResultPopup*>(story)) {
            result->CloseFunc(node);
        }
    }
    if (m_closeTarget) {
        if (auto* popup = dynamic_cast<CCQ7Popup*>(m_closeTarget)) popup->closePopup(nullptr);
        // Cleared after use, so a second close does not reach a popup that may be gone.
        m_closeTarget = nullptr;
    }
}

void V49ChestOpenPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Set before the opening animation starts, because without one the first signal is given
    // straight away.
    isAlive = this;
    step1_start_touchChest();
}

void V49ChestOpenPopup::onExit() {
    // Only the popup that is still registered clears the pointer; one entered since then keeps its
    // place.
    if (isAlive == this) {
        openRequestTime = 0;
        isAlive = nullptr;
    }
    unschedule(kGaugeKey);
    // Effects that were not played by now are dropped with the popup.
    m_currencyEffects.clear();
    forgetBackKey();
    cSceneManager* scenes = Scenes();
    // The tutorial is told through a timer on the scene, as this popup is leaving and its own
    // timers go with it. The callback captures nothing of the popup for the same reason.
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr)
        scene->scheduleOnce([](float) { HandToTutorial("<btn>_closeChestOpenPopup_"); }, 0.01f, "closeChestOpenPopup");
    CCQ7PopupEx::onExit();
}

// --- input ---

bool V49ChestOpenPopup::onTouchBegan(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {
    if (m_step == 5) {
        // A first tap ends the card's flight and a tap after that brings the next reward without
        // one. With a single reward taps do nothing here; it waits for the OK button.
        if (!m_pending.empty() || m_insertCount > 1) onNext(true, true);
        return true;
    }
    // In the overview a tap anywhere the popup receives it closes, just like OK.
    if (m_step == 7) {
        if (gfx::Node* ok = getControl("<btn>OK")) ok->setOpacity(255);
        playCurrencyEffects();
        closeReveal();
        return true;
    }
    // The touch is claimed in every step, so it does not reach what lies beneath.
    return true;
}

void V49ChestOpenPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) return;
    // The tutorial manager's handler calls this without an event, hence the test.
    if (event) event->stopPropagation();
    // Until the reveal has started Back is swallowed, so the player cannot leave while rewards are
    // still arriving.
    if (m_step <= 3) return;
    cSingleton<cSoundManager>::sharedClass()->StopSE();
    if (m_step == 4 || m_step == 5) {
        // Back works like a tap here, but also for a single reward.
        onNext(true, true);
    } else if (m_step == 7) {
        playCurrencyEffects();
        setIsKeypad_closePopupEnabled(true);
        closeReveal();
    } else {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
    }
}

void V49ChestOpenPopup::onPopupCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    // Every command is also passed to the tutorial, before the popup acts on it and possibly
    // closes.
    HandToTutorial(name);
    cSceneManager* scenes = Scenes();
    if (name == "<btn>Skip") {
        if (m_step > 5) return;
        const gfx::RefPtr<gfx::Action> fly(getActionByTag(kActionCardFly));  // held across the step, as in onNext
        // For a single reward Skip just finishes the flight, so its result is still seen. With
        // more rewards, or once the flight is over, it goes to the end.
        if (m_step == 5 && m_insertCount == 1 && fly && !fly->isDone()) {
            fly->step(100.0f);
        } else {
            // Set by hand so that onNext takes case 6 directly and moves the remaining rewards to
            // the overview.
            m_step = 6;
            onNext(true, false);
        }
    } else if (name == "<btn>OK") {
        if (gfx::Node* ok = getControl("<btn>OK")) ok->setOpacity(255);
        if (m_step == 6 || m_step == 7) {
            playCurrencyEffects();
            closeReveal();
        } else if (m_step == 5) {
            // OK in step 5 belongs to the single reward; case 6 then turns the overview off and
            // closes the popup.
            m_step = 6;
            onNext(true, false);
        }
    } else if (name == "<btn>again") {
        cGlobal* global = Global();
        cInventory* inventory = Inventory();
        const _ITEM_INFO* row = inventory && m_repurchaseId > 0 ? inventory->GetItemInfo(m_repurchaseId) : nullptr;
        cNet* net = cSingleton<cNet>::getInstance();
        // Buying again needs a repurchase item with a row and enough of its currency; otherwise
        // the button closes the popup.
        if (row && global && net && cUtil::checkCurrency(row->currencyType, static_cast<int64_t>(row->sellPrice))) {
            global->setSelectItemInfoUID(m_repurchaseId);
            net->SendCS_BUY_TARNEL_ITEM(global->GetMyPlayerInfo()->UI.UNum, m_repurchaseId, 1, false, false, false);
        } else {
            closeReveal();
        }
    } else if (name == "<btn>Cardinven") {
        // Already in the item scene, closing the popup is enough; from elsewhere the current scene
        // is noted as the previous one before changing.
        if (CurrentSceneId() == kSceneMyItems) {
            closeReveal();
        } else if (scenes) {
            scenes->setPrevSceneID(scenes->getCurSceneID());
            scenes->ChangeScene(static_cast<SCENE>(kSceneMyItems));
        }
    } else if (name == "<btn>move_to_shop") {
        if (!scenes) return;
        scenes->setPrevSceneID(scenes->getCurSceneID());
        if (cGlobal* global = Global()) global->setGotoState(0);
        scenes->ChangeScene(static_cast<SCENE>(kSceneShop));
    } else if (name == "<btn>blank" && sender) {
        const int64_t index = sender->getUserValue();
        // The value comes from the button, so it is checked against the list before it is used as
        // an index.
        if (index < 0 || static_cast<size_t>(index) >= m_shown.size()) return;
        const stChestObject& reward = m_shown[static_cast<size_t>(index)];
        showRewardItemInfo(reward.kind, reward.itemId);
    }
}
