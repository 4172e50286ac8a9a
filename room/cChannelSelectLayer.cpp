// @file The main UI of the match-mode scene.
#include "room/cChannelSelectLayer.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "story/StoryPopupSupport.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"

namespace {

// The position in this array is the bit number used in hotTimeBits and hotTimeBalloonText: kind 21
// is bit value 1, kind 3 is 2 and kind 22 is 4. Reordering it would pair events with the wrong
// balloon texts.
constexpr int kHotTimeKinds[3] = {21, 3, 22};
constexpr const char* kHotTimeKey = "cChannelSelectLayer::hotTime";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

/// The event of the kind when it has started, has not ended and its state is positive.
const cEventInfo* runningEvent(int kind) {
    cInventory* inventory = global()->getInventory();
    const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
    const int64_t now = global()->getServerTime();
    // Both time limits are exclusive: an event does not count in the very second it starts, nor in
    // the second it ends.
    if (!event || event->getStartTime() >= now || event->getEndTime() <= now || event->getState() <= 0) return nullptr;
    return event;
}

}  // namespace

cChannelSelectLayer* cChannelSelectLayer::create() {
    return gfx::init_autorelease(new (std::nothrow) cChannelSelectLayer(),
                                 [&](cChannelSelectLayer* layer) { return layer->build(); });
}

bool cChannelSelectLayer::build() {
    if (!initWithMultiSceneOfFile(cMatchModeScene::kFile, "ChannalSelect")) return false;
    setCommandTarget(this, &cChannelSelectLayer::OnCommand);
    setTouchEnabled(true);
    // The scene has to be loaded by now, because hotTimeLayer looks up its host control in it.
    hotTimeLayer();
    return true;
}

// Either handler may be empty. goLeft and goRight test it before the call, so a swipe then simply
// has no effect.
void cChannelSelectLayer::setMoveHandlers(std::function<void()> left, std::function<void()> right) {
    m_left = std::move(left);
    m_right = std::move(right);
}

void cChannelSelectLayer::goLeft() {
    if (m_left) m_left();
}

void cChannelSelectLayer::goRight() {
    if (m_right) m_right();
}

// --- hot time ---

int cChannelSelectLayer::hotTimeBits(int64_t* earliestEnd) {
    int bits = 0;
    int64_t end = 0;
    for (int i = 0; i < 3; ++i) {
        const cEventInfo* event = runningEvent(kHotTimeKinds[i]);
        if (!event) continue;
        bits |= 1 << i;
        if (end == 0 || event->getEndTime() < end) end = event->getEndTime();
    }
    if (earliestEnd) *earliestEnd = end;
    return bits;
}

void cChannelSelectLayer::hotTimeLayer() {
    int64_t end = 0;
    if (hotTimeBits(&end) == 0) return;
    m_hotTimeEnd = end;
    // Set before the direct processHotTime call below, which clears it again if the time is
    // already up. The timer is then not started.
    m_hotTimeRunning = true;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        if (CCQ7UILayerEx* banner = CCQ7UILayerEx::simpleUI(cMatchModeScene::kFile, "Reward_hot_time")) {
            banner->setCommandTarget(this, &cChannelSelectLayer::OnCommand);
            banner->setUserValue(end);
            host->addChild(banner, 0, kHotTimeTag);
            m_banner = banner;
        }
        if (CCQ7AnimationUILayerEx* idle =
                CCQ7AnimationUILayerEx::simpleUI(cMatchModeScene::kFile, "Reward_hot_time_eft_idle")) {
            idle->aniSetPlayLoop(true);
            host->addChild(idle);
        }
    }
    // Called once by hand so that the remaining time is shown at once instead of after the timer's
    // first second.
    processHotTime(0);
    if (m_hotTimeRunning) schedule([this](float dt) { processHotTime(dt); }, 1.0f, kHotTimeKey);
}

// While time is left this only refreshes the countdown. At zero it stops the timer, hides the
// banner and clears the host, so it ends the hot time as well as displaying it.
void cChannelSelectLayer::processHotTime(float) {
    const int64_t left = SecondsUntil(m_hotTimeEnd, global()->getServerTime());
    if (left > 0) {
        CCQ7Font* font = m_banner ? m_banner->getControlAsCCQ7Font("<text>time") : nullptr;
        if (font) {
            Q7String time;
            cUtil::GetTimeStr_DISPLAYTIME(left, &time);
            font->setText((text("mg5659") + time.c_str()).c_str());
        }
        return;
    }
    unschedule(kHotTimeKey);
    m_hotTimeRunning = false;
    if (m_banner) m_banner->setVisible(false);
    // The pointer is dropped before the host's children are removed, so later code cannot reach
    // the banner through it.
    m_banner = nullptr;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        // The children are removed by a short action on the host instead of directly within this
        // call. The banner is already hidden by then, and the idle animation goes with the
        // removal.
        host->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.01f),
                                              gfx::CallFunc::create([host] { host->removeAllChildren(); })));
    }
}

std::string cChannelSelectLayer::hotTimeBalloonText(int bits) {
    // Indexed by the bit mask of the events with a positive bonus, so each combination has its own
    // text: mask 5, the first and third event, gives "mg14042". Slot 0 is never read, as the range
    // check below returns first.
    static const char* const kKeys[8] = {nullptr, "mg14044", "mg14045", "mg14041", "mg14046", "mg14042", "mg14043",
                                         "mg14040"};
    int bonus = 0;
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        if (!(bits & (1 << i))) continue;
        // The event is looked up again rather than trusting the bits, since it may have ended
        // after they were computed. Such an event is skipped.
        const cEventInfo* event = runningEvent(kHotTimeKinds[i]);
        if (!event) continue;
        const int32_t value = event->getEventInfo().CONDITION_OPTION[0];
        bonus = value;
        if (value > 0) shown |= 1 << i;
    }
    if (shown <= 0 || shown > 7) return std::string();
    Q7String line(text(kKeys[shown]).c_str());
    line.Replace("##BONUS##", std::to_string(bonus).c_str());
    return line.c_str();
}

void cChannelSelectLayer::viewHotTimeBalloon() {
    // The bits are computed anew on each tap, so the balloon follows the events running now and
    // not those found when the layer was built. An empty text means no balloon.
    const std::string line = hotTimeBalloonText(hotTimeBits(nullptr));
    gfx::Node* anchor = getControl("<layer>balloon_hot_time");
    if (line.empty() || !anchor) return;
    cSimpleBalloon::showInNodeCustom(anchor, line.c_str(), kBalloonTag, cMatchModeScene::kFile, "Hot_time_balloon", 1,
                                     2, nullptr);
}

void cChannelSelectLayer::OnCommand(gfx::Node* node, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    // This is the one command handled here, and the banner sends its commands to this method too.
    // Everything else goes on to the parent scene without passing takeCommand here.
    if (name == "<btn>hot_time") {
        if (STORYMODE::popups::takeCommand(name.c_str(), 7)) viewHotTimeBalloon();
        return;
    }
    // The scene's commands.
    if (auto* scene = dynamic_cast<cMatchModeScene*>(getParent())) scene->OnCommand(node, command);
}

void cChannelSelectLayer::onExit() {
    // The timer's callback captures this layer, so it is stopped by its key when the layer leaves
    // the stage.
    unschedule(kHotTimeKey);
    m_hotTimeRunning = false;
    CCQ7UILayerEx::onExit();
}

// --- swipe ---

bool cChannelSelectLayer::insideRolling(gfx::Touch* touch) {
    gfx::Node* rolling = getControl("<layer>rolling");
    if (!touch || !rolling || !rolling->getParent()) return false;
    // getBoundingBox is expressed in the parent's coordinates, so the touch point is converted
    // into the parent's space and not into that of the rolling layer itself.
    const gfx::Vec2 at = rolling->getParent()->convertToNodeSpace(touch->getLocation());
    return rolling->getBoundingBox().containsPoint(at);
}

bool cChannelSelectLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A swipe counts only if the touch starts inside the rolling area. Where the finger moves
    // afterwards does not matter.
    m_armed = insideRolling(touch);
    if (touch) {
        m_touchX = touch->getLocation().x;
        m_touchY = touch->getLocation().y;
    }
    CCQ7UILayerEx::onTouchBegan(touch, event);
    // Returns true whatever the base class answers, so that this layer goes on receiving the moves
    // and the end of the touch, which the swipe needs.
    return true;
}

void cChannelSelectLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchMoved(touch, event);
    if (!m_armed || !touch) return;
    const float dx = touch->getLocation().x - m_touchX;
    // The distance has to exceed kSwipe in either direction. A move of exactly kSwipe does nothing
    // yet and leaves the swipe armed.
    if (dx <= kSwipe && dx >= -kSwipe) return;
    // Disarming here limits a touch to one swipe, however far the finger travels on.
    m_armed = false;
    setTouchCancelled(touch, event);
    // Dragging to the right gives a positive dx and calls goLeft, and dragging to the left calls
    // goRight, as if the content were pulled along with the finger.
    const bool left = dx > kSwipe;
    // The handler runs 0.05 s later as an action of this layer, outside the touch callback. left
    // is captured by value because the local variable is gone by then.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.05f), gfx::CallFunc::create([this, left] {
                                        if (left) {
                                            goLeft();
                                        } else {
                                            goRight();
                                        }
                                    })));
}

void cChannelSelectLayer::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchEnded(touch, event);
    m_armed = false;
}
