// @file The cube queue and its slot views.
#include "items/magicBeanLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "items/MAGICBEAN_FUNCTIONS.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCubeMessage.h"
#include "items/magicBeanGrowthReqPopup.h"
#include "items/newMagicBeanEffectLayer.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_events.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

// Shows the cubes held in four queue slots and turns taps on them into growth, open or hint
// actions. The queue layer finds the held cubes in the inventory and keeps one slot view for each;
// a view stores only the cube's uid and derives its state from the inventory whenever
// `updateState` runs. A growing view ticks once a second until its time is up, then has the queue
// refresh the others, because bit 0 of the inventory's bean state decides whether waiting cubes
// show a lock or a hint. The growth popup reaches the queue through `displayLayer`.
magicBeanLayer* magicBeanLayer::displayLayer = nullptr;
// Item id of the chest just won, or 0 when the scene options carry none. `evaluate` compares new
// cubes with it to choose the one that flies in.
int magicBeanLayer::gameResultRewardChestIndex = 0;

namespace {

constexpr const char* kFile = "spr/Inventory_Cube.q7spr";
// The initial values of `used` and `kDirection` are written out for four slots, and the screen
// needs one "<_layer>queue" control per slot; change them together.
constexpr int kSlots = 4;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cInventory* Inventory() { return Global()->getInventory(); }

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

void Show(CCQ7UILayer* layer, const char* control, bool shown) {
    if (gfx::Node* node = layer->getControl(control)) node->setVisible(shown);
}

/// Full duration of the cube's time record (0 without a row or a record).
long long Duration(const cCubeItem* cube) {
    const _CUBE_DATA_INFO* row = cube->getCubeInfo();
    cInventory* inventory = Inventory();
    cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
    const _CUBE_TIME_INFO* time = row && items ? items->GetCubeTimeInfoByCubeID(row->nKey) : nullptr;
    if (!time) return 0;
    return time->openTime;
}

long long Remaining(const cCubeItem* cube) { return static_cast<long long>(MAGICBEAN_FUNCTIONS::getRemainTime(cube)); }

const char* IconScene(int state) {
    switch (state) {
        case 1: return "fly";
        case 3:
        case 4: return "idle";
        case 5:
        case 6:
        case 7: return "touch";
        default: return "seed";
    }
}

// Hidden as a group on each change of state, before the new state shows its own. A control shown
// by a state but missing here would stay visible in the next one.
const char* const kStateControls[] = {"<_text>time1", "<_text>time2", "<_text>diamond", "<_text>open_txt",
                                      "<_text>lock",  "<_text>Lv",    "<_scene>diamond", "<_scene>bg",
                                      "<_scene>new1", "<_scene>time", "<_scene>ing",     "<_scene>complete",
                                      "<scene>Tab",   "<_layer>time_ani"};

}  // namespace

// --- slot view ---

bool magicBeanSlotLayer::init(const char* file, const char* scene, int64_t cubeUid) {
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    m_cubeUid = cubeUid;
    // Both home positions are taken before the first `updateState`, which may already lift the
    // cube layer.
    if (gfx::Node* cube = getControl("<_layer>cube")) m_cubeBase = cube->getPosition();
    if (gfx::Node* hint = getControl("<scene>Tab")) m_hintHome = hint->getPosition();
    updateState();
    return true;
}

void magicBeanSlotLayer::jumpAnimationStart(float delay, const gfx::Vec2& offset) {
    gfx::Node* cube = getControl("<_layer>cube");
    if (!cube) return;
    const gfx::Vec2 home = cube->getPosition();
    cube->setPosition(home + offset);
    cube->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(delay), gfx::Show::create(),
        gfx::EaseExponentialOut::create(gfx::JumpTo::create(0.5f, home, offset.y * 0.5f, 1)),
        gfx::CallFunc::create([this] { updateState(); })));
}

// Looks the cube up by uid on each call, so a cube that left the inventory gives null here and no
// stale pointer. A uid of -1 marks a view already taken out by `removeSelf`.
cCubeItem* magicBeanSlotLayer::getBeanItem() const {
    cInventory* inventory = Inventory();
    return inventory && m_cubeUid != -1 ? inventory->GetCubeItem(m_cubeUid) : nullptr;
}

gfx::Size magicBeanSlotLayer::getBeanLayerSize() const {
    gfx::Node* cube = getControl("<_layer>cube");
    return cube ? cube->getContentSize() : gfx::Size(1, 1);
}

gfx::Vec2 magicBeanSlotLayer::getBeanLayerPosition() const {
    gfx::Node* cube = getControl("<_layer>cube");
    return cube ? cube->getPosition() : gfx::Vec2(0, 0);
}

// Answers -1 without the cube control, 0 without a cube or slot, 1 for a chest just won, 2 for a
// waiting cube, 4 while it grows and 6 when it is ready. It is no pure query: it also stores the
// slot index and duration and clears the cube's new mark.
int magicBeanSlotLayer::evaluate() {
    m_slotIndex = -1;
    cCubeItem* cube = getBeanItem();
    if (!getControl("<_layer>cube")) return -1;
    if (!cube) return 0;
    m_slotIndex = cube->getSlotNum();
    if (m_slotIndex < 0) return 0;
    if (cube->getOpenEndTime() != 0) return Remaining(cube) > 0 ? 4 : 6;
    // State 1 is seen once per cube, because the next line clears the mark. Any further
    // `updateState` before the flight gives 2 and shows the cube early.
    const int state = cube->getIsNew() && cube->getItemId() == magicBeanLayer::gameResultRewardChestIndex ? 1 : 2;
    cube->setIsNew(false);
    m_duration = Duration(cube);
    return state;
}

void magicBeanSlotLayer::updateState() {
    const int state = evaluate();
    // With the state unchanged nothing is rebuilt, so running animations and the timer go on
    // undisturbed.
    if (state == m_state) return;
    const int previous = m_state;
    gfx::Node* cubeLayer = getControl("<_layer>cube");
    if (cubeLayer) {
        cubeLayer->removeAllChildrenWithCleanup(true);
        // Counted from the stored base, not from the current position, so repeated changes do not
        // add up: a base of 30 gives 46 in state 4 and 30 again in state 2.
        cubeLayer->setPositionY(m_cubeBase.y + (state >= 3 ? 16.0f : 0.0f));
    }
    cCubeItem* cube = getBeanItem();
    // Returns before `m_state` is stored, so a view whose cube is gone keeps its former state.
    // Callers must test `getBeanItem` as well, as the growth popup does.
    if (!cube) return;
    m_state = state;
    // A pending hint sequence contains a delayed Show, which would bring the hint back after the
    // loop below has hidden it.
    if (gfx::Node* hint = getControl("<scene>Tab")) hint->stopAllActions();
    for (const char* control : kStateControls) Show(this, control, false);
    switch (state) {
        case 2: {
            if (CCQ7Font* time = getControlAsCCQ7Font("<_text>time1")) {
                Q7String text = Text("mg2040");
                cUtil::GetTimeStr_DISPLAYTIME_LEFT(m_duration, &text);
                time->setText(text.c_str());
                time->setVisible(true);
            }
            Show(this, "<_text>Lv", true);
            Show(this, "<_text>lock", true);
            // Bit 0 clear means no cube is growing, so this one may start: the hint replaces the
            // lock, animated only right after the chest's arrival.
            if ((Inventory()->checkMagicBeanState() & 1) == 0) {
                Show(this, "<_text>lock", false);
                showHint(previous == 1);
            }
            break;
        }
        case 3:
        case 4:
            for (const char* control : {"<_scene>bg", "<_scene>time", "<_text>diamond", "<_scene>diamond",
                                        "<_text>time2", "<_scene>ing", "<_text>open_txt", "<_layer>time_ani"})
                Show(this, control, true);
            // During `init` the view is not running yet, so no timer starts here; `onEnter` makes
            // up for it. `m_scheduled` keeps the two from starting it twice.
            if (!m_scheduled && isRunning()) {
                m_scheduled = true;
                schedule([this](float dt) { update(dt); }, 1.0f, "opentime");
            }
            break;
        case 6:
        case 7:
            if (gfx::Node* ani = getControl("<_layer>time_ani")) ani->removeAllChildrenWithCleanup(true);
            Show(this, "<_scene>complete", true);
            break;
        default:
            break;
    }
    const std::string iconFile = MAGICBEAN_FUNCTIONS::iconFileOf(cube->getCubeInfo());
    if (CCQ7Sprite* icon = MAGICBEAN_FUNCTIONS::scalingCubeIcon(cubeLayer, iconFile.c_str(), IconScene(state),
                                                                state != 5, false)) {
        // In state 1 the icon is built but hidden; the change to the next state builds a visible
        // one.
        icon->setVisible(state != 1);
    }
    if (state == 4) {
        // Time left is capped at the full duration: 3605 seconds left of 3600 shows as 3600. A
        // duration of 0 means no time record, and then the cap is dropped. Filling the texts here
        // avoids an empty first second before the timer ticks.
        const long long remaining = std::min(Remaining(cube), Duration(cube) > 0 ? Duration(cube) : Remaining(cube));
        if (remaining > 0) {
            updateNeedDiamon(remaining);
            updateOpenTime(remaining);
        }
    }
    if (state == 5 || state == 6) {
        // The tag keeps the looping effect single if the view comes to a ready state again.
        if (!getChildByTag(kTagReadyEffect)) {
            if (CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(kFile, "new_cube_eft", true)) {
                effect->aniSetPlayLoop(true);
                addChild(effect, 100, kTagReadyEffect);
            }
        }
        // True only when growth ended on a view already showing it. The other slots still show
        // locks then, and the refresh after 1.2 seconds turns them into hints. The action runs on
        // the queue and captures the slot number, so it does not depend on this view surviving.
        if (previous == 4 && magicBeanLayer::displayLayer) {
            magicBeanLayer* queue = magicBeanLayer::displayLayer;
            const int slot = m_slotIndex;
            queue->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.2f),
                                                   gfx::CallFunc::create([queue, slot] { queue->refresh(slot); })));
        }
    }
}

void magicBeanSlotLayer::showHint(bool animated) {
    gfx::Node* hint = getControl("<scene>Tab");
    if (!hint) return;
    if (!animated) {
        hint->setVisible(true);
        return;
    }
    // A sequence already under way is left alone; starting again would read its shrunken scale as
    // the final one.
    if (hint->getActionByTag(kActionHint)) return;
    const float scale = hint->getScale();
    hint->setScale(0.01f);
    hint->setPosition(m_hintHome);
    // After the delay the hint grows to its former scale within 0.3 seconds, then hops three
    // times, 16 high, and ends where it began.
    gfx::Action* action = gfx::Sequence::create(
        gfx::DelayTime::create(1.2f), gfx::Show::create(),
        gfx::Spawn::create(gfx::FadeIn::create(0.2f), gfx::ScaleTo::create(0.3f, scale)),
        gfx::JumpBy::create(0.8f, gfx::Vec2(0, 0), 16.0f, 3));
    action->setTag(kActionHint);
    hint->runAction(action);
}

void magicBeanSlotLayer::onEnter() {
    CCQ7UILayerEx::onEnter();
    // Covers a view that was already growing when built, before it entered the scene.
    if (m_state == 4 && !m_scheduled) {
        m_scheduled = true;
        schedule([this](float dt) { update(dt); }, 1.0f, "opentime");
    }
}

// True while the countdown goes on; false tells `update` to end the timer.
bool magicBeanSlotLayer::checkOpenTime() {
    if (m_state != 3 && m_state != 4) return false;
    cCubeItem* cube = getBeanItem();
    if (!cube) return false;
    const long long remaining = Remaining(cube);
    if (remaining <= 0) {
        CScriptMgr* script = CScriptMgr::getInstance();
        if (script && script->isTutorialRunning()) script->onCommand("<cmd>chestopened");
        // With no time left `evaluate` answers 6, so this call switches the view to its ready
        // look.
        updateState();
        return false;
    }
    const long long duration = Duration(cube);
    const long long shown = duration > 0 ? std::min(remaining, duration) : remaining;
    updateNeedDiamon(shown);
    updateOpenTime(shown);
    return true;
}

void magicBeanSlotLayer::update(float) {
    if (!checkOpenTime()) {
        // Reset together with the timer, or a later growth state could not schedule it again.
        m_scheduled = false;
        unschedule("opentime");
    }
}

// Switches waiting views between lock and hint by bit 0 of the flags, without evaluating the
// state, so it cannot use up a cube's new mark.
void magicBeanSlotLayer::updateAllSlotState(int flags) {
    if (m_state != 2) return;
    gfx::Node* hint = getControl("<scene>Tab");
    if (!hint) return;
    gfx::Node* lock = getControl("<_text>lock");
    if (flags & 1) {
        // Stopped before hiding, since the delayed Show of a running hint would undo the line
        // below.
        hint->stopAllActions();
        hint->setVisible(false);
        if (lock) {
            lock->stopAllActions();
            lock->setVisible(true);
        }
        return;
    }
    if (lock) {
        lock->stopAllActions();
        lock->setVisible(false);
    }
    // A hint that is visible or still waiting for its Show is not started anew, so repeated
    // refreshes do not make it flicker.
    if (!hint->isVisible() && !hint->getActionByTag(kActionHint)) showHint(true);
}

void magicBeanSlotLayer::updateNeedDiamon(long long remaining) {
    CCQ7Font* font = getControlAsCCQ7Font("<_text>diamond");
    if (!font) return;
    const int64_t price = cUtil::getMagicBeanOpenDiamondSize(remaining, m_cubeUid);
    cUtil::setCurrencyPriceStringWithInventory(font, 2, price, false, "mgi2362", "mgi2361", true, true);
}

void magicBeanSlotLayer::updateOpenTime(long long remaining) {
    CCQ7Font* font = getControlAsCCQ7Font("<_text>time2");
    if (!font) return;
    Q7String text = Text("mg2040");
    cUtil::GetTimeStr_DISPLAYTIME2(remaining, &text);
    // Called each second, so the font is touched only when the string differs.
    if (std::strcmp(font->getText().c_str(), text.c_str()) != 0) font->setText(text.c_str());
}

void magicBeanSlotLayer::onTouchStartAnimation() {
    if (m_state != 2) return;
    gfx::Node* hint = getControl("<scene>Tab");
    // Only a hint at rest hops; one still in its entry sequence would have two actions moving it.
    if (!hint || !hint->isVisible() || hint->getActionByTag(kActionHint)) return;
    hint->setPosition(m_hintHome);
    // The negative height makes it dip by 4 and return. At 0.8 seconds it is over before the
    // queue's next call, 2.8 seconds after the last.
    gfx::Action* hop = gfx::JumpBy::create(0.8f, gfx::Vec2(0, 0), -4.0f, 1);
    hop->setTag(kActionHop);
    hint->runAction(hop);
}

void magicBeanSlotLayer::removeSelf() {
    // Cleared before removal, so a holder that keeps the view alive, such as the growth popup,
    // gets a null cube from it and can tell it is gone.
    m_cubeUid = -1;
    removeFromParentAndCleanup(true);
}

// --- queue ---

bool magicBeanLayer::init(const char* file, const char* scene) {
    // Read before any slot view exists, as views compare their cube with it while they are being
    // built in `onEnter`.
    gameResultRewardChestIndex =
        cUtil::GetCheckedInt(cNavigationSystem::sharedClass()->peekSceneOptionData(kOptionWonChest), 0);
    m_commandGuard = nullptr;
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    setCommandTarget(this, &magicBeanLayer::OnCommand);
    return true;
}

void magicBeanLayer::onEnter() {
    CCQ7UILayerEx::onEnter();
    displayLayer = this;
    _updateSlot(false);
    cSceneManager::sharedClass()->insertChangeMyInfoCallback(this, [this]() { onChangePlayerInfo(); });
    schedule([this](float dt) { updateStartTouchAnimation(dt); }, 2.8f, "hint");
}

void magicBeanLayer::onExit() {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->removeChangeMyInfoCallback(this);
    // Empties the list only; the views stay under their queue controls, and `insert` finds them
    // there by tag when the layer enters again.
    m_slots.clear();
    unschedule("hint");
    // Cleared only if it still names this layer, so a queue that entered before this one left
    // keeps its place.
    if (displayLayer == this) displayLayer = nullptr;
    CCQ7UILayerEx::onExit();
}

void magicBeanLayer::_updateSlot(bool) {
    // The list is rebuilt from the inventory: `insert` reuses a view that already shows the same
    // cube, and the loop at the end clears slots no cube claims. As the list was emptied first,
    // removing those views by tag leaves no stale entry.
    m_slots.clear();
    std::vector<cCubeItem*> held;
    cInventory* inventory = Inventory();
    if (!inventory) return;
    inventory->GetHasMagicBean(&held);
    const int flags = inventory->checkMagicBeanState();
    bool used[kSlots] = {false, false, false, false};
    for (cCubeItem* cube : held) {
        const int slot = cube->getSlotNum();
        if (slot >= 0 && slot < kSlots) used[slot] = true;
        if (magicBeanSlotLayer* view = insert(cube)) view->updateAllSlotState(flags);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (used[slot]) continue;
        char name[32];
        std::snprintf(name, sizeof(name), "<_layer>queue%d", slot + 1);
        if (gfx::Node* queue = getControl(name)) queue->removeChildByTag(magicBeanSlotLayer::kTag, true);
    }
}

// Only -1 rebuilds the queue. Any other value, whichever slot it names, updates lock and hint on
// all listed views.
void magicBeanLayer::refresh(int slot) {
    if (slot == -1) {
        _updateSlot(false);
        return;
    }
    const int flags = Inventory() ? Inventory()->checkMagicBeanState() : 0;
    for (magicBeanSlotLayer* view : m_slots) view->updateAllSlotState(flags);
}

magicBeanSlotLayer* magicBeanLayer::insert(cCubeItem* cube) {
    if (!cube) return nullptr;
    const int slot = cube->getSlotNum();
    char name[32];
    std::snprintf(name, sizeof(name), "<_layer>queue%d", slot + 1);
    gfx::Node* queue = getControl(name);
    if (!queue) return nullptr;
    if (auto* old = dynamic_cast<magicBeanSlotLayer*>(queue->getChildByTag(magicBeanSlotLayer::kTag))) {
        // The same cube keeps its view and thus its animations; it is listed again because
        // `_updateSlot` has just emptied the list.
        if (old->getCubeUid() == cube->getCubeUid()) {
            old->updateState();
            if (std::find(m_slots.begin(), m_slots.end(), old) == m_slots.end()) m_slots.push_back(old);
            return old;
        }
        onRemoveBean(old->getCubeUid());
        if (old->getParent()) old->removeSelf();
    }
    magicBeanSlotLayer* view = create_func<magicBeanSlotLayer>::create(kFile, "queue_list", cube->getCubeUid());
    if (!view) return nullptr;
    queue->addChild(view, 0, magicBeanSlotLayer::kTag);
    m_slots.push_back(view);
    // The delayed step captures the slot number and looks the view up again, so a view removed
    // within the delay is simply not found.
    if (view->getState() == 1) {
        // The chest just won flies in a second later.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(kArrivalDelay),
                                        gfx::CallFunc::create([this, slot]() { showNewBeanAnimation(slot); })));
    }
    std::snprintf(name, sizeof(name), "<btn>queue%d", slot + 1);
    if (gfx::Node* button = getControl(name)) button->setVisible(true);
    return view;
}

void magicBeanLayer::onInsertNewBean(int64_t cubeUid) {
    if (magicBeanSlotLayer* view = getItembyIndex(cubeUid)) {
        view->updateState();
        return;
    }
    // A uid the inventory does not know gives a null cube, which `insert` ignores.
    if (cInventory* inventory = Inventory()) insert(inventory->GetCubeItem(cubeUid));
}

void magicBeanLayer::onRemoveBean(int64_t cubeUid) {
    auto it = std::find_if(m_slots.begin(), m_slots.end(),
                           [cubeUid](magicBeanSlotLayer* view) { return view->getCubeUid() == cubeUid; });
    if (it == m_slots.end()) return;
    magicBeanSlotLayer* view = *it;
    // Taken off the list before `removeSelf`, which may destroy the view.
    m_slots.erase(it);
    view->removeSelf();
}

void magicBeanLayer::updateMagicbeanState(int64_t cubeUid) {
    if (magicBeanSlotLayer* view = getItembyIndex(cubeUid)) view->updateState();
}

void magicBeanLayer::updateSlot(int slot) {
    if (magicBeanSlotLayer* view = getItembySlot(slot)) view->updateState();
}

void magicBeanLayer::showNewBeanAnimation(int slot) {
    magicBeanSlotLayer* view = getItembySlot(slot);
    if (!view) return;
    gfx::Node* chest = getControl("<layer>cube");
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (!chest || !chest->getParent()) {
        // Without a chest to start from the flight is skipped. The new mark is already used up, so
        // this update gives state 2 and the cube appears at once; the fallback without an effect
        // works the same way.
        view->updateState();
        return;
    }
    if (scenes->getCurSceneID() == SCENE_LOBBY) {
        const float worldY = chest->getParent()->convertToWorldSpace(chest->getPosition()).y;
        // Shifts the chest by the gap between its world height and the arrival height: at 500 with
        // a target of 620 it moves up 120. A second call finds no gap and moves nothing.
        chest->setPositionY(chest->getPositionY() + (kLobbyArrivalHeight - worldY));
    }
    cCubeItem* cube = view->getBeanItem();
    const _CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr;
    cUiPopupLayer* popups = scenes->getCurScenePopupLayer();
    newMagicBeanEffectLayer* effect =
        row && popups ? newMagicBeanEffectLayer::create(slot, row, chest->getParent()->convertToWorldSpace(chest->getPosition()),
                                                        view->convertToWorldSpace(view->getBeanLayerPosition()),
                                                        view->getBeanLayerSize())
                      : nullptr;
    if (!effect) {
        view->updateState();
        return;
    }
    // At most one flight stays on the popup layer; a former one is dropped for the new.
    popups->removeChildByTag(newMagicBeanEffectLayer::kTag, true);
    popups->addChild(effect, -1, newMagicBeanEffectLayer::kTag);
}

void magicBeanLayer::onChangePlayerInfo() {
    // Iterates over a copy, because `checkOpenTime` can run scripts and state changes, and a
    // change to `m_slots` would break a loop over the list itself.
    for (magicBeanSlotLayer* view : std::vector<magicBeanSlotLayer*>(m_slots)) {
        if (view->getState() == 3 || view->getState() == 4) view->checkOpenTime();
    }
}

void magicBeanLayer::updateStartTouchAnimation(float) {
    for (magicBeanSlotLayer* view : m_slots) {
        if (view->getState() == 2) view->onTouchStartAnimation();
    }
}

magicBeanSlotLayer* magicBeanLayer::getItembyIndex(long long cubeUid) const {
    for (magicBeanSlotLayer* view : m_slots) {
        if (view->getCubeUid() == cubeUid) return view;
    }
    return nullptr;
}

// Matches the slot index from the view's last `evaluate`, so a cube moved to another slot is found
// there only after its view was updated.
magicBeanSlotLayer* magicBeanLayer::getItembySlot(int slot) const {
    for (magicBeanSlotLayer* view : m_slots) {
        if (view->getSlotIndex() == slot) return view;
    }
    return nullptr;
}

void magicBeanLayer::OnCommand(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(name);
    int slot = 0;
    char tail = 0;
    // The extra %c catches trailing text: "<btn>queue2" yields one value and passes,
    // "<btn>queue2x" yields two and is refused. Names count from 1, the slots behind them from 0.
    if (std::sscanf(name, "<btn>queue%d%c", &slot, &tail) != 1 || slot < 1 || slot > kSlots) return;
    onSlotCommand(slot - 1);
}

void magicBeanLayer::onSlotCommand(int slot) {
    cInventory* inventory = Inventory();
    cCubeItem* cube = inventory ? inventory->GetCubeItemInSlot(slot) : nullptr;
    if (cube) {
        magicBeanSlotLayer* view = getItembyIndex(cube->getCubeUid());
        if (!view) return;
        const int state = view->getState();
        const bool growing = (inventory->checkMagicBeanState() & 1) != 0;
        // A waiting cube is offered for growth only while no other grows; otherwise, or once it
        // has started itself, the popup offers to open it for diamonds.
        const bool openNow = state > 2 || growing;
        if (openNow) {
            if (!isChestOpenContinue()) return;
            // A ready cube needs no popup: its open request goes out directly, with false for no
            // early opening.
            if (state > 4) {
                Global()->setSkipEffectbyMail(false);
                cSingleton<cNet>::sharedClass()->SendCS_ASK_CUBE_ASSEMBLY_END(cube->getCubeUid(), false);
                return;
            }
        }
        gfx::Node* popups = cSceneManager::sharedClass()->getCurScenePopupLayer();
        if (!popups) return;
        // A null popup means its `init` refused, for instance because one is already open; the tap
        // then has no effect.
        if (magicBeanGrowthReqPopup* popup = create_func<magicBeanGrowthReqPopup>::create(view, openNow, popups))
            popups->addChild(popup, 0, magicBeanGrowthReqPopup::kTag);
        return;
    }
    if (!V49ChestOpenPopup::isEnableOpenRequest()) return;
    char name[32];
    std::snprintf(name, sizeof(name), "<_layer>queue%d", slot + 1);
    gfx::Node* queue = getControl(name);
    if (!queue) return;
    static const int kDirection[kSlots] = {6, 3, 3, 0};
    const Q7String text = Text("mg5442");
    // Removed first, so repeated taps on an empty slot leave a single balloon.
    queue->removeChildByTag(kTagBalloon, true);
    cSimpleBalloon::showWithNodeCustom(queue, text.c_str(), kTagBalloon, kFile, "item_balloon", kDirection[slot], 2,
                                       nullptr);
}
