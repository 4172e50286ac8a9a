// @file The roll of the contents a level opens.
#include "shop/cContentsOpenLayer.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "shop/ShopUi.h"
#include "shop/cLevelupContentsOpen.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Taken from the owner's class because the glow is a child of the owner's content node, not of
// this layer.
constexpr int kSelectTag = cLevelupContentsOpen::kSelectTag;

// Copies a fixed-size record field that may lack a closing zero byte; without the cap the read
// would run on into the next field.
std::string Bare(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

cContentsOpenLayer* cContentsOpenLayer::create(cLevelupContentsOpen* owner, CCQ7AnimationUILayer* roll, const char* file,
                                               const char* mainScene, const char* rightScene, const char* leftScene,
                                               int level) {
    return gfx::init_autorelease(new (std::nothrow) cContentsOpenLayer(), [&](cContentsOpenLayer* made) {
        return made->init(owner, roll, file, mainScene, rightScene, leftScene, level);
    });
}

// The order matters. Owner and roll are stored first because updateRoll uses both unchecked, the
// rows are read before the first update shows one, and the side rolls are set before
// setVisibleSideLayer asks for the left one. The last call starts the automatic roll.
bool cContentsOpenLayer::init(cLevelupContentsOpen* owner, CCQ7AnimationUILayer* roll, const char* file,
                              const char* mainScene, const char* rightScene, const char* leftScene, int level) {
    if (!owner || !roll || !initWithMultiSceneOfFile(file, mainScene)) return false;
    m_owner = owner;
    m_roll = roll;
    setCommandTarget(this, &cContentsOpenLayer::OnCommand);
    setInfo(level);
    setRollLayer(file, rightScene, leftScene);
    setVisibleSideLayer();
    updateContentsOpen();
    return true;
}

// Clearing first means that without a data manager the list is empty rather than left over from
// another level.
void cContentsOpenLayer::setInfo(int level) {
    m_level = level;
    m_rows.clear();
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) tables->GetContentsOpenEqualRange(level, m_rows);
}

// One step of the automatic roll. The end of the animation calls playEndFunction, which advances
// the index and comes back here until the last row is reached. The direction is 0 because the
// index has already been moved.
void cContentsOpenLayer::updateContentsOpen() {
    m_roll->aniSetCurrentTime(0.0f);
    m_roll->playEndTarget([this](gfx::Node*) { playEndFunction(); });
    m_roll->playAnimation();
    updateRoll(kLeftRoll, 0, true);
}

// With three rows, the calls at index 0 and 1 move on and the call at index 2 ends the roll. With
// no rows, 0 >= -1 ends it at once. A call after the end returns at the first line.
void cContentsOpenLayer::playEndFunction() {
    if (!m_autoRoll) return;
    if (m_index >= getCount() - 1) {
        // Cleared before the calls below, because setVisibleSideLayer and setVisibleBtn read this
        // flag to decide what to show.
        m_autoRoll = false;
        m_roll->playEndTarget(CCQ7AnimationUILayer::PlayEndFunc());
        setVisibleSideLayer();
        setVisibleBtn();
        setSelectEff();
        return;
    }
    ++m_index;
    updateContentsOpen();
}

// Moves the index with wrap-around and fills the chosen roll with the previous, centre and next
// row. With five rows, index 0 and direction -1 give centre 4, previous (4 + 4) % 5 = 3 and next 5
// % 5 = 0.
void cContentsOpenLayer::updateRoll(int tag, int direction, bool animate) {
    // Comes before the return for an empty list, so the arrows are hidden in that case too.
    setVisibleBtn();
    const int count = getCount();
    if (count == 0) return;
    m_index += direction;
    if (m_index < 0) m_index = count - 1;
    if (m_index >= count) m_index = 0;
    for (int other : {kLeftRoll, kRightRoll})
        if (other != tag)
            if (CCQ7AnimationUILayer* layer = getRollLayer(other)) layer->setVisible(false);
    CCQ7AnimationUILayer* shown = getRollLayer(tag);
    const _stContentsOpenData& centre = m_rows[static_cast<size_t>(m_index)];
    SetText(m_roll, "<_text>open", Text(Bare(centre.nameKey, sizeof(centre.nameKey)).c_str()).c_str());
    SetText(m_roll, "<_text>open2", Text(Bare(centre.descKey, sizeof(centre.descKey)).c_str()).c_str());
    m_owner->setCurrentContents(centre);
    // -1 marks a missing neighbour: with a single row the modulo would put that same row on both
    // sides. With two rows both sides show the other one.
    const int previous = count > 1 ? (m_index + count - 1) % count : -1;
    const int next = count > 1 ? (m_index + 1) % count : -1;
    const int slots[] = {previous, m_index, next};
    const char* names[] = {"<_layer>left", "<_layer>center", "<_layer>right"};
    for (int i = 0; i < 3; ++i) {
        gfx::Node* slot = shown ? shown->getControl(names[i]) : nullptr;
        const bool centreDuringRoll = i == 1 && m_autoRoll;
        // While the roll runs by itself, the centre picture sits in the rolling layer's own image
        // holder, and the centre slot stays empty.
        gfx::Node* host = centreDuringRoll ? m_roll->getControl("<_layer>img") : slot;
        if (slot) slot->removeAllChildrenWithCleanup(true);
        // After the automatic roll the centre slot carries the picture, so the copy in the image
        // holder must go or it would remain beside it.
        if (i == 1 && !m_autoRoll)
            if (gfx::Node* img = m_roll->getControl("<_layer>img")) img->removeAllChildrenWithCleanup(true);
        if (slots[i] < 0) {
            if (slot && !m_autoRoll) slot->setVisible(false);
            continue;
        }
        const _stContentsOpenData& row = m_rows[static_cast<size_t>(slots[i])];
        if (host) AddFittedAnimation(host, Bare(row.imageFile, sizeof(row.imageFile)), Bare(row.imageScene, sizeof(row.imageScene)));
    }
    // The glow marks a settled picture, so each update takes it away; setSelectEff puts it back.
    if (gfx::Node* content = m_owner->getContentNode()) content->removeChildByTag(kSelectTag, true);
    if (animate && shown) {
        shown->setVisible(true);
        shown->aniSetCurrentTime(0.01f);
        shown->playAnimation();
    }
}

// Removing the old glow first keeps a repeated call from stacking a second one under the same tag.
void cContentsOpenLayer::setSelectEff() {
    gfx::Node* content = m_owner->getContentNode();
    if (!content) return;
    content->removeChildByTag(kSelectTag, true);
    if (CCQ7AnimationUILayer* glow = CCQ7AnimationUILayer::simpleUI("spr/pop_result.q7spr", "popGameReward_Max_N_step_3_F_2", true)) {
        glow->aniSetPlayLoop(true);
        content->addChild(glow, 0, kSelectTag);
    }
}

// Follows the automatic-roll flag, so it has to be called again after the flag changes. It touches
// the left roll alone.
void cContentsOpenLayer::setVisibleSideLayer() {
    CCQ7AnimationUILayer* layer = getRollLayer(kLeftRoll);
    for (const char* side : {"<_layer>left", "<_layer>right", "<_scene>dimmed_0", "<_scene>dimmed_2"})
        Show(layer, side, !m_autoRoll);
}

void cContentsOpenLayer::setVisibleBtn() {
    const bool arrows = !m_autoRoll && getCount() > 1;
    Show(this, "<btn>arrow_01", arrows);
    Show(this, "<btn>arrow_02", arrows);
}

// The delay is tested first, so a press dropped by it is neither reported to the tutorial nor
// heard.
void cContentsOpenLayer::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>arrow_01") goRight();
    else if (name == "<btn>arrow_02") goLeft();
}

// A touch during the automatic roll acts like the end of the animation: it jumps to the next row,
// or ends the roll on the last. Returning false leaves the touch unclaimed, so it cannot also
// start a swipe; swiping by the base class begins with later touches, once the roll has ended.
bool cContentsOpenLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (m_autoRoll) {
        playEndFunction();
        return false;
    }
    return cRollSelectLayer::onTouchBegan(touch, event);
}
