// @file The episode map of the story world map.
#include "story/CWorldMapEpisodeItem.h"

#include <cstdio>
#include <new>

#include "core/IScriptServices.h"
#include "host/engine/Touch.h"
#include "story/CStoryModeWorldMap.h"
#include "ui/CCQ7Sprite.h"

// The instance from here has only run the base layer's init: it shows no episode and has no owner
// until InitListItem and then SetContent are called.
CWorldMapEpisodeItem* CWorldMapEpisodeItem::node() {
    return gfx::init_autorelease(new (std::nothrow) CWorldMapEpisodeItem(),
                                 [&](CWorldMapEpisodeItem* item) { return item->init(); });
}

bool CWorldMapEpisodeItem::init() { return CCQ7UILayerEx::init(); }

void CWorldMapEpisodeItem::onEnter() { CCQ7UILayerEx::onEnter(); }

void CWorldMapEpisodeItem::onExit() { CCQ7UILayerEx::onExit(); }

// The number is padded to four digits, so 12 gives "spr/StoryModeStage0012.q7spr". A longer number
// is not cut, and the buffer holds any int.
std::string CWorldMapEpisodeItem::fileOf(int episode) {
    char name[64];
    std::snprintf(name, sizeof name, "spr/StoryModeStage%04d.q7spr", episode);
    return name;
}

bool CWorldMapEpisodeItem::InitListItem(int, int episode, const std::string& file) {
    // Stored before the build, so getEpisode answers the requested episode even when the build
    // fails.
    m_episode = episode;
    return initWithMultiSceneOfFile(file.c_str(), "bg");
}

void CWorldMapEpisodeItem::SetContent(CStoryModeWorldMap* map) {
    // Needs InitListItem first. Without a root node the owner stays null, and onTouchBegan then
    // refuses every touch.
    if (getUINode()) m_owner = map;
}

void CWorldMapEpisodeItem::DotoPlayAnimation() {
    for (CCQ7Sprite* sprite : getEffectSprites()) {
        if (!sprite) continue;
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
}

void CWorldMapEpisodeItem::onCommand(gfx::Node*, const char*) {}

bool CWorldMapEpisodeItem::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!touch || !m_owner) return false;
    m_touchStart = touch->getLocation();
    m_lastTouch = m_touchStart;
    return true;
}

void CWorldMapEpisodeItem::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return;
    m_lastTouch = touch->getLocation();
    // Measured from where the touch began, not from the last move, so a slow drag adds up. From x
    // 300 to 370 gives 70, beyond 64: the previous episode. Exactly 64 does nothing.
    const float dx = m_lastTouch.x - m_touchStart.x;
    int direction = 0;
    if (dx > CStoryModeWorldMap::kSwipeDistance) direction = CStoryModeWorldMap::prev_episode;
    if (dx < -CStoryModeWorldMap::kSwipeDistance) direction = CStoryModeWorldMap::next_episode;
    if (direction == 0) return;
    if (m_owner && !ScriptServices().isTutorialRunning()) m_owner->DoMOVEEDISODE(direction);
    // Reached also when a tutorial held the move back. The start point is not reset, so later
    // moves of this touch would still count as a swipe.
    setTouchCancelled(touch, event);
}

void CWorldMapEpisodeItem::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    if (touch) m_touchEnd = touch->getLocation();
}
