// @file The match-mode scene.
#include "room/cMatchModeScene.h"

#include <algorithm>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "host/engine/UserDefault.h"
#include "net/CCommMsg.h"
#include "net/MsgClasses_List.h"
#include "progress/ScrollEventBanner.h"
#include "progress/cTotalGuidePopup.h"
#include "room/cChannelSelectLayer.h"
#include "room/cMatchChannelGuidePopUp.h"
#include "room/cSeedUILayer.h"
#include "rules/CRgnInfo.h"
#include "script/CScriptMgr.h"
#include "shop/smartPurchasingGuidance.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cUiPopupLayer.h"

// Runs the channel choice screen: a fixed single-player card beside a roll that shows one
// multiplayer channel with its neighbours. StartScene reads the enabled seeds first, then builds
// the main layer, and then the cards and the two animated roll layers inside it. Arrow commands
// and move handlers end in the same two move methods, which refill one roll layer, play it and
// lock the arrows until endRoll unlocks them and saves the seed. Layers are looked up again by tag
// or control name on use, so most methods simply do nothing while the interface is absent.
// EndScene keeps the scroll position and drops the tagged children.
int cMatchModeScene::s_iReserveDotoInGameTutorial = -1;

namespace {

constexpr int kBackKey = 6;
// Inclusive bound: enabledMultiSeeds looks at map kinds 0 to 8, so its loop must use <=.
constexpr int kLastMapKind = 8;
// Shared by the single card and the roll cards; each sits in its own parent layer, and cardInSlot
// and setScrollTicketCount find roll cards by it.
constexpr int kSeedTag = 1;
// Compared after the failure count is raised: failures 1 to 4 send the list again, the fifth only
// saves it.
constexpr int kMaxTutorialRetries = 4;
constexpr const char* kRollBackground = "Roll_BG";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
CScriptMgr* tutorials() { return CScriptMgr::getInstance(); }

// Controls are looked up by name and may be absent from a layout, so null is accepted here instead
// of at each call.
void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

/// A roll layer's control, null without the layer.
gfx::Node* rollControl(CCQ7AnimationUILayerEx* roll, const char* name) { return roll ? roll->getControl(name) : nullptr; }

}  // namespace

// Out-of-class definition of the static array. The range loop in enabledMultiSeeds binds a
// reference to it, which needs this storage before C++17; from C++17 on the line is redundant but
// allowed.
constexpr int cMatchModeScene::MultiSeedType[4];

bool cMatchModeScene::isCurrent() { return scenes() && scenes()->getCurSceneID() == SCENE_MATCHMODE; }

// --- the seed list ---

std::vector<int> cMatchModeScene::enabledMultiSeeds() {
    // A seed enters the list when at least one of its map kinds is switched on. The order comes
    // from MultiSeedType, not from the tables: if only seeds 2 and 0 have an enabled row, the
    // result is {0, 2}. Without rules for the current mode the list is empty.
    std::vector<int> seeds;
    const CRgnInfo* rules = global()->getRgnInfoWithMode();
    if (!rules) return seeds;
    for (int seed : MultiSeedType) {
        for (int kind = 0; kind <= kLastMapKind; ++kind) {
            const stChannelGuideInfo* row = rules->GetChannelGuideInfo(seed, kind);
            if (row && row->iMatchModeOnOff > 0) {
                seeds.push_back(seed);
                // One enabled kind is enough; without the break a seed with several enabled kinds
                // would get several cards.
                break;
            }
        }
    }
    return seeds;
}

// --- life cycle ---

void cMatchModeScene::StartScene() {
    cSceneBase::StartScene();
    // Both pointers are unowned and belong to the previous visit's nodes, so they are cleared
    // before anything is rebuilt.
    m_singleSeed = nullptr;
    m_centerNode = nullptr;
    // Must precede buildSeedLayer, which turns the stored seed type into an index of this list.
    m_seedList = enabledMultiSeeds();
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    buildMainUi();
    buildSeedLayer();
    // Has an effect on screen only after buildMainUi, because the scroll layer lives inside the
    // main layer.
    setScrollPos(m_savedScrollPos);
    if (cOption* option = global()->getOption()) option->AddAppSeedOpencount();
    global()->setReusedRoom(0);
    if (s_iReserveDotoInGameTutorial >= 0) {
        const int tutorial = s_iReserveDotoInGameTutorial;
        // The reservation is cleared before the jump, so it is used once and the next start of
        // this scene does not repeat the tutorial.
        s_iReserveDotoInGameTutorial = -1;
        if (scenes()) scenes()->GotoIngameTutorial(tutorial);
    }
}

void cMatchModeScene::EndScene() {
    cSceneBase::EndScene();
    // Read before the children go: once the scroll layer is removed, getScrollPos can only return
    // the old saved value.
    m_savedScrollPos = getScrollPos();
    // Relies on the tags from tagMatchMode to tagMatchMode_SelectModePopup being consecutive; a
    // child meant to be removed here needs a tag inside that range.
    for (int tag = tagMatchMode; tag <= tagMatchMode_SelectModePopup; ++tag) removeChildByTag(tag, true);
    m_singleSeed = nullptr;
    m_centerNode = nullptr;
}

void cMatchModeScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) {
        cSceneBase::onKeyReleased(keyCode, event);
        return;
    }
    // A true result means the back key has already been used up, so the scene stays; otherwise the
    // player goes back to the lobby.
    if (_keyBackClicked()) return;
    global()->PrevScene(SCENE_LOBBY, 0);
}

void cMatchModeScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    showBannerGuideIfNeed();
}

void cMatchModeScene::buildMainUi() {
    cChannelSelectLayer* layer = cChannelSelectLayer::create();
    if (!layer) return;
    layer->setCommandTarget(this, &cMatchModeScene::OnCommand);
    // Moves that arrive here skip the m_arrowsEnabled test of OnCommand, so both move methods
    // check for themselves whether a roll is playing.
    layer->setMoveHandlers([this] { ExcuteMultiSeedLeftMove(); }, [this] { ExcuteMultiSeedRightMove(); });
    addChild(layer, 1, tagMatchMode_MainUi);
    // The marker may carry either of two control names; the second is tried only if the first is
    // not found.
    gfx::Node* mark = layer->getControl("<_scene>new");
    if (!mark) mark = layer->getControl("<scene>new");
    const bool retry = tutorials() && tutorials()->getEnableRetryTutorial();
    show(mark, retry);
    // Exactly one of the two Bluetooth buttons is shown, depending on term event 142. OnCommand
    // treats both names alike, so the swap changes only the look.
    const bool event = global()->IsAbleTermEvent(142);
    show(layer->getControl("<btn>Bluetooth01"), !event);
    show(layer->getControl("<btn>Bluetooth01_event"), event);
}

cChannelSelectLayer* cMatchModeScene::getMainUi() {
    return dynamic_cast<cChannelSelectLayer*>(getChildByTag(tagMatchMode_MainUi));
}

CCQ7ScrollLayer* cMatchModeScene::getScrollLayer() {
    cChannelSelectLayer* ui = getMainUi();
    return ui ? ui->getControlAsCCQ7ScrollLayer("<scroll>scroll") : nullptr;
}

void cMatchModeScene::setScrollPos(float position) {
    // The position is remembered even when there is no scroll layer yet, and getScrollPos then
    // returns this value.
    m_savedScrollPos = position;
    if (CCQ7ScrollLayer* scroll = getScrollLayer()) scroll->scrollTo(position, 0);
}

float cMatchModeScene::getScrollPos() {
    CCQ7ScrollLayer* scroll = getScrollLayer();
    return scroll ? scroll->getScrollPos() : m_savedScrollPos;
}

void cMatchModeScene::setSeedListScrollLock(bool lock) {
    CCQ7ScrollLayer* scroll = getScrollLayer();
    if (!scroll) return;
    scroll->setTouchEnabled(!lock);
    // Locking also jumps to the start and overwrites the remembered position with 0; unlocking
    // only restores touch and does not scroll back.
    if (lock) setScrollPos(0);
}

void cMatchModeScene::buildSeedLayer() {
    cChannelSelectLayer* ui = getMainUi();
    if (gfx::Node* single = ui ? ui->getControl("<layer>single") : nullptr) {
        // Emptying the holder first keeps a repeated build from stacking a second card on the
        // first.
        single->removeAllChildren();
        if (cSeedUILayer* card = cSeedUILayer::create(kSingleSeed, 0)) {
            // This card takes taps at once, unlike the centre card of the roll, which AddSeedUI
            // enables after half a second.
            card->setTouchEnable(true);
            single->addChild(card, 0, kSeedTag);
            m_singleSeed = card;
        }
    }
    if (gfx::Node* rolling = ui ? ui->getControl("<layer>rolling") : nullptr) {
        // Old roll layers go first, because rollLayer finds them by tag and two children with the
        // same tag would make the lookup ambiguous.
        rolling->removeChildByTag(tagMatchMode_SeedRollLeft, true);
        rolling->removeChildByTag(tagMatchMode_SeedRollRight, true);
        if (CCQ7AnimationUILayerEx* left = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Left")) {
            left->playEndTarget([this](gfx::Node* node) { endRoll(node); });
            left->setVisible(true);
            left->playAnimation();
            // Starts the left roll a millisecond before its end, so the cards appear in their
            // resting place instead of rolling in. For a length of 1.0 the time is 0.999; max
            // keeps a shorter animation from getting a negative time.
            left->aniSetCurrentTime(std::max(0.0f, left->aniGetLength() - 0.001f));
            rolling->addChild(left, 0, tagMatchMode_SeedRollLeft);
        }
        if (CCQ7AnimationUILayerEx* right = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Right")) {
            right->playEndTarget([this](gfx::Node* node) { endRoll(node); });
            right->stopAnimation();
            right->setVisible(false);
            rolling->addChild(right, 0, tagMatchMode_SeedRollRight);
        }
    }
    // The stored value is a seed type; one the list does not hold opens the roll on its first card.
    const int stored = GetSeedNum();
    // Example: with the list {0, 1, 2} a stored 1 gives index 1, while a stored 6 is not found and
    // gives index 0.
    const auto found = std::find(m_seedList.begin(), m_seedList.end(), stored);
    const int index = found == m_seedList.end() ? 0 : static_cast<int>(found - m_seedList.begin());
    // Direction 2 picks the left roll layer, the one prepared above as visible and almost
    // finished.
    SetMultiSeedUI(index, 2);
    SetVisibleArrBtn();
}

// --- the roll ---

CCQ7AnimationUILayerEx* cMatchModeScene::rollLayer(int tag) {
    // The layer is searched anew on each call and not cached, so no pointer outlives the main
    // layer that EndScene removes.
    cChannelSelectLayer* ui = getMainUi();
    gfx::Node* rolling = ui ? ui->getControl("<layer>rolling") : nullptr;
    return rolling ? dynamic_cast<CCQ7AnimationUILayerEx*>(rolling->getChildByTag(tag)) : nullptr;
}

CCQ7AnimationUILayerEx* cMatchModeScene::GetMultiSeedRollLeft() { return rollLayer(tagMatchMode_SeedRollLeft); }
CCQ7AnimationUILayerEx* cMatchModeScene::GetMultiSeedRollRight() { return rollLayer(tagMatchMode_SeedRollRight); }

bool cMatchModeScene::IsValidMultiSeedIndex(int index) const {
    return index >= 0 && index < static_cast<int>(m_seedList.size());
}

cSeedUILayer* cMatchModeScene::AddSeedUI(gfx::Node* layer, int index, bool effects) {
    const int count = static_cast<int>(m_seedList.size());
    if (!layer || count == 0) return nullptr;
    if (index < 0 || index >= count) {
        // Neighbours wrap only with three or more seeds; with two, both side slots would show the
        // same card. For the list {0, 6, 1, 2}, index -1 becomes 3 (seed 2) and index 4 becomes 0
        // (seed 0).
        if (count < 3) return nullptr;
        index = index < 0 ? count - 1 : 0;
    }
    cSeedUILayer* card = cSeedUILayer::create(m_seedList[index], 0);
    if (!card) return nullptr;
    layer->addChild(card, 0, kSeedTag);
    if (effects) {
        // Taps on the centre card are enabled only after 0.5 s, while the roll may still be
        // moving. The action runs on the card itself, so the captured pointer is used only while
        // the card is there to run it.
        card->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f),
                                              gfx::CallFunc::create([card] { card->setTouchEnable(true); })));
        card->setRewardAreaEffect();
        card->setBackgroundEffect();
    }
    return card;
}

void cMatchModeScene::fillSlot(CCQ7AnimationUILayerEx* roll, const char* slot, const char* background, int index,
                               bool centre) {
    gfx::Node* layer = rollControl(roll, slot);
    if (!layer) return;
    layer->removeAllChildren();
    cSeedUILayer* card = AddSeedUI(layer, index, centre);
    // Recorded even when no card was made, so m_centerNode becomes null rather than keeping a card
    // that was just removed.
    if (centre) m_centerNode = card;
    if (!card) return;
    if (gfx::Node* bg = rollControl(roll, background)) {
        bg->removeAllChildren();
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, kRollBackground)) {
            effect->aniSetPlayLoop(true);
            bg->addChild(effect);
        }
    }
}

void cMatchModeScene::SetMultiSeedUI(int index, int direction) {
    if (!IsValidMultiSeedIndex(index)) return;
    // The new centre is stored before the animation starts; endRoll later reads it to save the
    // seed and to set the arrows.
    m_centerIndex = index;
    // Direction 1 fills the right roll layer, any other value the left one; the layer not used is
    // hidden. A left move therefore passes 1 and a right move passes 2.
    CCQ7AnimationUILayerEx* used = direction == 1 ? GetMultiSeedRollRight() : GetMultiSeedRollLeft();
    CCQ7AnimationUILayerEx* other = direction == 1 ? GetMultiSeedRollLeft() : GetMultiSeedRollRight();
    show(other, false);
    show(used, true);
    m_centerNode = nullptr;
    fillSlot(used, "<_layer>left", "<_layer>left_bg", index - 1, false);
    fillSlot(used, "<_layer>center", "<_layer>center_bg", index, true);
    fillSlot(used, "<_layer>right", "<_layer>right_bg", index + 1, false);
}

void cMatchModeScene::ExcuteMultiSeedLeftMove() {
    if (!IsMultiSeedSelectEnable()) return;
    // The centre does not wrap, although the side cards do. At index 0 of a four-seed list the
    // left slot shows the last seed, but a left move bounces the centre instead of going there.
    if (!IsValidMultiSeedIndex(m_centerIndex - 1)) {
        BounceMultiSeedLayer(true);
        return;
    }
    SetMultiSeedUI(m_centerIndex - 1, 1);
    if (CCQ7AnimationUILayerEx* left = GetMultiSeedRollLeft()) {
        left->setVisible(false);
        left->stopAnimation();
    }
    // The roll layer was filled by SetMultiSeedUI just above; setting the time to 0 after the
    // start makes the roll play from its first frame.
    if (CCQ7AnimationUILayerEx* right = GetMultiSeedRollRight()) {
        right->setVisible(true);
        right->playAnimation();
        right->aniSetCurrentTime(0);
    }
    // Locked until the roll layer reports its end to endRoll, which unlocks the arrows again.
    SetEnableArrBtn(false);
}

// Mirror of the left move: the next index is shown on the left roll layer with direction 2, and
// past the last index the centre bounces.
void cMatchModeScene::ExcuteMultiSeedRightMove() {
    if (!IsMultiSeedSelectEnable()) return;
    if (!IsValidMultiSeedIndex(m_centerIndex + 1)) {
        BounceMultiSeedLayer(false);
        return;
    }
    SetMultiSeedUI(m_centerIndex + 1, 2);
    if (CCQ7AnimationUILayerEx* left = GetMultiSeedRollLeft()) {
        left->setVisible(true);
        left->playAnimation();
        left->aniSetCurrentTime(0);
    }
    if (CCQ7AnimationUILayerEx* right = GetMultiSeedRollRight()) right->setVisible(false);
    SetEnableArrBtn(false);
}

void cMatchModeScene::BounceMultiSeedLayer(bool left) {
    // The centre layer of the shown roll layer bounces (a left move names the right one first).
    CCQ7AnimationUILayerEx* first = left ? GetMultiSeedRollRight() : GetMultiSeedRollLeft();
    CCQ7AnimationUILayerEx* second = left ? GetMultiSeedRollLeft() : GetMultiSeedRollRight();
    // Prefers the first layer if it is visible, then takes the centre of the second, and falls
    // back to the first even when hidden, so a bounce is dropped only if neither has a centre
    // slot.
    gfx::Node* centre = first && first->isVisible() ? rollControl(first, "<_layer>center") : nullptr;
    if (!centre) centre = rollControl(second, "<_layer>center");
    if (!centre) centre = rollControl(first, "<_layer>center");
    if (!centre) return;
    m_centerNode = centre;
    if (centre->getActionByTag(kBounceTag)) return;
    // The jump has no displacement, so the layer ends where it began; the tag lets the test above
    // recognise a bounce still running.
    gfx::Action* jump = gfx::JumpBy::create(0.55f, gfx::Vec2(0, 0), 21.0f, 2);
    if (!jump) return;
    jump->setTag(kBounceTag);
    centre->runAction(jump);
}

bool cMatchModeScene::IsMultiSeedSelectEnable() {
    // Only a visible layer counts, so an animation left running on the hidden one does not block
    // moves.
    for (CCQ7AnimationUILayerEx* roll : {GetMultiSeedRollLeft(), GetMultiSeedRollRight()})
        if (roll && roll->isVisible() && roll->isPlaying()) return false;
    return true;
}

void cMatchModeScene::SetEnableArrBtn(bool enable) {
    // Set before the interface check, so OnCommand obeys the lock even if the buttons could not be
    // reached.
    m_arrowsEnabled = enable;
    cChannelSelectLayer* ui = getMainUi();
    if (!ui) return;
    for (const char* name : {"<btn>arrow_left", "<btn>arrow_right"})
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(ui->getControl(name))) button->setEnabled(enable);
}

void cMatchModeScene::SetVisibleArrBtn() {
    cChannelSelectLayer* ui = getMainUi();
    if (!ui) return;
    const int last = static_cast<int>(m_seedList.size()) - 1;
    // Shows where the roll ends: with four seeds the left arrow is hidden at index 0 and the right
    // one at index 3.
    show(ui->getControl("<btn>arrow_left"), m_centerIndex != 0);
    show(ui->getControl("<btn>arrow_right"), m_centerIndex != last);
}

void cMatchModeScene::endRoll(gfx::Node*) {
    SetEnableArrBtn(true);
    SetVisibleArrBtn();
    // The seed type is saved, not the index, because the list may differ on the next visit and the
    // same index could then mean another channel.
    if (IsValidMultiSeedIndex(m_centerIndex)) SaveSeedNum(m_seedList[m_centerIndex]);
}

cSeedUILayer* cMatchModeScene::cardInSlot(const char* slot) {
    for (CCQ7AnimationUILayerEx* roll : {GetMultiSeedRollLeft(), GetMultiSeedRollRight()}) {
        // The first visible layer decides the result: if its slot is empty, null is returned
        // without looking at the other layer.
        if (!roll || !roll->isVisible()) continue;
        gfx::Node* layer = rollControl(roll, slot);
        return layer ? dynamic_cast<cSeedUILayer*>(layer->getChildByTag(kSeedTag)) : nullptr;
    }
    return nullptr;
}

void cMatchModeScene::setScrollTicketCount() {
    // Goes through both roll layers, hidden or not, so the counts stay right whichever is shown;
    // slots without a card are skipped.
    for (CCQ7AnimationUILayerEx* roll : {GetMultiSeedRollLeft(), GetMultiSeedRollRight()})
        for (const char* slot : {"<_layer>left", "<_layer>center", "<_layer>right"})
            if (gfx::Node* layer = rollControl(roll, slot))
                if (auto* card = dynamic_cast<cSeedUILayer*>(layer->getChildByTag(kSeedTag))) card->setTicketCount();
}

void cMatchModeScene::SaveSeedNum(int seedType) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store) return;
    store->setIntegerForKey(kSaveSeedKey, seedType);
    store->flush();
}

int cMatchModeScene::GetSeedNum() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    return store ? store->getIntegerForKey(kSaveSeedKey, 0) : 0;
}

void cMatchModeScene::refresh(eVantorDataType kind, void* data) {
    cSceneBase::refresh(kind, data);
    if (static_cast<int>(kind) == kTicketsRefresh) setScrollTicketCount();
}

// --- commands ---

void cMatchModeScene::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    // A command within 0.3 s of the last accepted one under this key is dropped, before any sound
    // or script call.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    // The script manager hears each command that passes the delay, including names this method
    // does not handle itself.
    if (tutorials()) tutorials()->onCommand(name.c_str());
    if (name == "<btn>tutorial") {
        cUiPopupLayer* layer = getPopupLayer();
        if (!layer) return;
        // The old popup is removed first, so repeated presses leave a single guide popup.
        layer->removeChildByTag(cTotalGuidePopup::kTag, true);
        if (cTotalGuidePopup* popup = cTotalGuidePopup::create()) {
            popup->InitGuideInfo(2, 1);
            layer->addChild(popup, 0, cTotalGuidePopup::kTag);
        }
    } else if (name == "<btn>Bluetooth01" || name == "<btn>Bluetooth01_event") {
        global()->EnterRoomForSelectFriend(0, 2, 1, 4);
    } else if (name == "<btn>arrow_left") {
        if (m_arrowsEnabled) ExcuteMultiSeedLeftMove();
    } else if (name == "<btn>arrow_right") {
        if (m_arrowsEnabled) ExcuteMultiSeedRightMove();
    }
}

int cMatchModeScene::onscriptCommandMessage(const char* command, int value, int) {
    if (!command) return 0;
    const std::string name = command;
    cChannelSelectLayer* ui = getMainUi();
    if (name == "ShowMatchGuidePopup") {
        // A value of 0 stands for the default channel 103; other values are passed on unchanged.
        cMatchChannelGuidePopUp* popup = cMatchChannelGuidePopUp::show(value == 0 ? 103 : value);
        gfx::Node* parent = popup ? popup->getParent() : nullptr;
        if (!parent) return 0;
        const gfx::Vec2 at = popup->getPosition();
        const struct {
            const char* scene;
            // Offset from the popup's own z order: with the popup at 10, one effect lies behind it
            // at 9 and the other in front at 11.
            int z;
        } effects[] = {{"LevelOpen_Eft_Popup_B", -1}, {"LevelOpen_Eft_Popup_T", 1}};
        for (const auto& e : effects) {
            CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI("spr/waitingroom.q7spr", e.scene);
            if (!effect) continue;
            effect->setPosition(at);
            parent->addChild(effect, popup->getLocalZOrder() + e.z);
        }
    } else if (name == "ShowHideChannelRoll") {
        if (!ui) return 0;
        for (const char* control : {"<layer>rolling", "<_scene>arrow_right", "<layer>balloon_hot_time"})
            show(ui->getControl(control), value == 1);
    } else if (name == "SetMultiSeedUI") {
        if (value < 0 || value > 6) return 0;
        SetMultiSeedUI(value, 2);
        if (CCQ7AnimationUILayerEx* left = GetMultiSeedRollLeft()) {
            left->setVisible(true);
            // Jumps to the end of the animation, so the script gets the cards at rest without a
            // visible roll.
            left->aniSetCurrentTime(left->aniGetLength());
        }
        show(GetMultiSeedRollRight(), false);
        SetVisibleArrBtn();
    } else if (name == "ShowHideHotTime") {
        if (ui) show(ui->getControl("<layer>hot_time"), value == 1);
    }
    return 0;
}

void cMatchModeScene::showBannerGuideIfNeed() {
    // A tutorial script that starts here takes precedence: neither the banner nor the purchase
    // guidance is shown over it.
    if (tutorials() && tutorials()->checkStartOutGameScript()) return;
    cChannelSelectLayer* ui = getMainUi();
    gfx::Node* host = ui ? ui->getControl("<layer>banner") : nullptr;
    if (host && !global()->m_ScrollEventInfos.empty()) {
        if (ScrollEventBanner* banner = ScrollEventBanner::node()) {
            const gfx::Size size = host->getContentSize();
            banner->Init(gfx::Vec2(size.width / 2, size.height / 2), size);
            host->addChild(banner);
            banner->AutoScroll();
        }
    }
    smartPurchasingGuidance* guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
    const int package = guidance->getSuccessPackage(20);
    // A positive package number gets its own guidance; otherwise the general purchase check runs.
    // The two are never both started in one call.
    if (package > 0) {
        guidance->showPurchasingGuidance(package, 6);
    } else {
        guidance->checkShowPurchasePopup(-1, 1);
    }
}

// --- messages ---

void cMatchModeScene::handleTutorialList(char* message, int length, bool success) {
    // Both answers carry the same list; a body that does not parse changes nothing.
    CSC_SUCCESS_PLAY_TUTORIAL list;
    if (!list.Get(message, length)) return;
    CScriptMgr* manager = tutorials();
    for (int i = 0; i < list.GetCount(); ++i) {
        const _USER_TUTORIAL_INFO* entry = list.GetElement(i);
        if (!entry) return;
        global()->setPlayedTutorialFlag(entry->tutorialId, entry->state);
        // Only a successful answer takes the tutorial off the list of pending sends; after a
        // failure it stays there for the next attempt. The played flag and the script index are
        // updated in both cases.
        if (manager && success) manager->onRemoveRegSendTutorial(entry->tutorialId);
        if (manager) manager->onClearScriptIndex(entry->tutorialId);
    }
    if (!manager) return;
    if (success) {
        // Success clears the failure count, stores the shortened list and then sends what is left.
        manager->setRegSendFailCount(0);
        manager->saveRegSendTutorialList();
        manager->sendRegTutorialList();
        return;
    }
    // The count is raised before the test, so with a limit of 4 the fifth failure in a row stops
    // the sending and the list is saved instead.
    manager->setRegSendFailCount(manager->getRegSendFailCount() + 1);
    if (manager->getRegSendFailCount() > kMaxTutorialRetries) {
        manager->saveRegSendTutorialList();
    } else {
        manager->sendRegTutorialList();
    }
}

void cMatchModeScene::OnReceive(char* message, int id, int length) {
    switch (id) {
        case 19014: {
            CCommMsg msg;
            int64_t day = 0;
            // The value is taken only from a message with a valid header and enough data;
            // otherwise the player's stored day stays as it was.
            if (!msg.GetHeader(message, length) || !msg.TakeData(&day, sizeof(day))) return;
            if (cPlayer* me = global()->GetMyPlayerInfo()) me->UI.FreeChargedDay = day;
            break;
        }
        case 18006: handleTutorialList(message, length, true); break;
        case 25085: handleTutorialList(message, length, false); break;
        default: break;
    }
}
