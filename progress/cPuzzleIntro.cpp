// @file The puzzle scene's intro.
#include "progress/cPuzzleIntro.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>
#include <string>

#include "host/engine/Actions.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cPuzzleScene.h"
#include "ui/CCQ7AnimationUILayerEx.h"

namespace {

// Runs a three-step sequence: a looping ready layer, a start animation played once, then a resting
// layer on which the category books are turned. Commands and a timer both end in callbackEndFunc,
// which moves the state forward and lets updateState swap the layers. Once the state is
// STATE_BREATH, the same function instead cleans up after a roll. All layers take their covers
// from m_covers around the 1-based m_current, so the categories must be loaded before a layer with
// books is built.
enum Tag { TAG_READY = 0, TAG_START = 1, TAG_BREATH = 2, TAG_ROLL_LEFT = 3, TAG_ROLL_RIGHT = 4 };

// These names must match the KIND_BREATH row of kSlots in setBookLayer, or a roll would hide slots
// other than the ones that are filled.
const char* const kBreathSlots[] = {"<layer>gone", "<layer>center", "<layer>target_under"};

}  // namespace

cPuzzleIntro* cPuzzleIntro::create() {
    return init_autorelease(new (std::nothrow) cPuzzleIntro(), [](cPuzzleIntro* intro) {
        if (!intro->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        intro->setCommandTarget(intro, &cPuzzleIntro::OnCommand);
        intro->m_state = STATE_READY;
        intro->m_current = 1;
        intro->initCategory();
        intro->updateState();
        return true;
    });
}

void cPuzzleIntro::initCategory() { m_covers = puzzletable::Categories(); }

void cPuzzleIntro::updateState() {
    if (!getControl("<layer>frame")) return;
    if (m_state == STATE_READY) {
        CCQ7AnimationUILayerEx* ready = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "ready");
        if (!ready) return;
        ready->aniSetPlayLoop(true);
        ready->setCommandTarget(this, &cPuzzleIntro::OnCommand);
        addChild(ready, 0, TAG_READY);
    } else if (m_state == STATE_START) {
        removeChildByTag(TAG_READY, true);
        CCQ7AnimationUILayerEx* start = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "start");
        float length = 0;
        if (start) {
            addChild(start, 1, TAG_START);
            setBookLayer(start, KIND_START, 1);
            length = start->aniGetLength();
        }
        // Scheduled even with length 0, when the start layer did not load, so the intro still
        // moves on to STATE_BREATH.
        callbackAfter(length);
    } else {
        if (CCQ7AnimationUILayerEx* breath = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "breath")) {
            setBookLayer(breath, KIND_BREATH, 1);
            breath->setCommandTarget(this, &cPuzzleIntro::OnCommand);
            addChild(breath, 2, TAG_BREATH);
        }
        removeChildByTag(TAG_START, true);
    }
}

// Fills the three slots with the category before, the category itself and the one after, wrapping
// at both ends. With 5 categories, category 1 gives 5, 1, 2 and category 5 gives 4, 5, 1; a single
// category fills all three slots.
void cPuzzleIntro::setBookLayer(CCQ7UILayer* layer, int kind, int category) {
    const int count = static_cast<int>(m_covers.size());
    if (!layer || count == 0 || category < 1 || category > count) return;
    // The row is kind - 1 and the columns are previous, centre, next. The right roll has its outer
    // names swapped because its books move the other way.
    static const char* const kSlots[4][3] = {
        {"<_layer>gone_result", "<_layer>center_result", "<_layer>target_under_result"},
        {"<layer>gone", "<layer>center", "<layer>target_under"},
        {"<_layer>gone", "<_layer>center", "<_layer>target_under"},
        {"<_layer>target_under", "<_layer>center", "<_layer>gone"},
    };
    if (kind < KIND_START || kind > KIND_ROLL_RIGHT) return;
    const int shown[3] = {category == 1 ? count : category - 1, category, category == count ? 1 : category + 1};
    for (int s = 0; s < 3; ++s) {
        gfx::Node* slot = layer->getControl(kSlots[kind - 1][s]);
        if (!slot) continue;
        // Cleared before the new cover loads, so a cover that fails leaves an empty slot and not
        // the previous book.
        slot->removeAllChildrenWithCleanup(true);
        const PUZZLE_MAP_INFO& defining = m_covers[shown[s] - 1];
        const std::string file = guidecontent::SprFile(puzzletable::Field(defining.fileName, sizeof defining.fileName));
        CCQ7UILayerEx* cover = file.empty() ? nullptr : CCQ7UILayerEx::simpleUI(file.c_str(), "book");
        if (!cover) continue;
        puzzletable::FitInto(slot, cover);
        const gfx::Size size = slot->getContentSize();
        cover->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
        slot->addChild(cover);
    }
}

void cPuzzleIntro::callbackEndFunc() {
    if (m_state == STATE_READY || m_state == STATE_START) {
        ++m_state;
        updateState();
        return;
    }
    // The resting layer is refilled for the new category and shown before the roll layers go, so
    // the books are in place when the roll disappears.
    if (auto* breath = dynamic_cast<CCQ7UILayer*>(getChildByTag(TAG_BREATH))) setBookLayer(breath, KIND_BREATH, m_current);
    showBreathSlots(true);
    removeChildByTag(TAG_ROLL_LEFT, true);
    removeChildByTag(TAG_ROLL_RIGHT, true);
}

void cPuzzleIntro::showBreathSlots(bool visible) {
    auto* breath = dynamic_cast<CCQ7UILayer*>(getChildByTag(TAG_BREATH));
    if (!breath) return;
    for (const char* name : kBreathSlots)
        if (gfx::Node* slot = breath->getControl(name)) slot->setVisible(visible);
}

// The action runs on the intro itself because the callback captures its pointer; a node that
// outlives the intro must not run it.
void cPuzzleIntro::callbackAfter(float seconds) {
    runAction(gfx::Sequence::create(gfx::DelayTime::create(std::max(0.0f, seconds)),
                                    gfx::CallFunc::create([this] { callbackEndFunc(); })));
}

void cPuzzleIntro::roll(const char* multiScene, int tag, int kind, int step) {
    float length = 0;
    if (CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, multiScene)) {
        // The tag doubles as the z order: 3 or 4 puts the roll above the resting layer at 2.
        addChild(layer, tag, tag);
        if (gfx::Node* background = layer->getControl("<scene>bg")) background->setVisible(false);
        // Filled before m_current changes, because the roll starts from the arrangement now on
        // screen.
        setBookLayer(layer, kind, m_current);
        length = layer->aniGetLength();
    }
    callbackAfter(length);
    showBreathSlots(false);
    const int count = static_cast<int>(m_covers.size());
    // Without this return, a right roll with no categories would take m_current from 1 to 0 and
    // leave it there.
    if (count == 0) return;
    m_current += step;
    if (m_current > count) m_current = 1;
    if (m_current < 1) m_current = count;
}

void cPuzzleIntro::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name == "<btn>center") {
        callbackEndFunc();
    } else if (name == "<btn>select") {
        // The scene removes the intro during this call, so no member may be used after it.
        if (cPuzzleScene* scene = cPuzzleScene::current()) scene->EnterFrameByIndex(m_current);
    } else if (name == "<btn>arrow_left") {
        roll("MapRoll_Left", TAG_ROLL_LEFT, KIND_ROLL_LEFT, 1);
    } else if (name == "<btn>arrow_right") {
        roll("MapRoll_Right", TAG_ROLL_RIGHT, KIND_ROLL_RIGHT, -1);
    }
}
