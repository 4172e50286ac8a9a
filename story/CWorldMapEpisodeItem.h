// @file The episode map of the story world map: the painted map of one episode and its swipe.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7UILayerEx.h"

class CStoryModeWorldMap;

/// The map of one episode: multi-scene "bg" of "spr/StoryModeStage%04d.q7spr", child tag 435 of the world map.
/// A horizontal swipe beyond 64 points asks the owning world map for the previous (to the right) or the next
/// (to the left) episode, unless a tutorial runs.
///
/// Points of attention:
/// - The owner is kept only when the layer was built (`SetContent`); it is not retained.
/// - `onCommand` does nothing: the stage buttons send their commands to the world map.
/// - Main thread only.
class CWorldMapEpisodeItem : public CCQ7UILayerEx {
public:
    static CWorldMapEpisodeItem* node();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onCommand(gfx::Node* sender, const char* command) override;

    /// Stores the episode and builds the layer from multi-scene "bg" of the file (kind is not used).
    bool InitListItem(int kind, int episode, const std::string& file);
    /// Remembers the owning world map, only when the layer has a root node.
    void SetContent(CStoryModeWorldMap* map);
    /// Every effect sprite of the layer loops and plays.
    void DotoPlayAnimation();

    /// The episode file name of an episode ("spr/StoryModeStage0001.q7spr" for 1).
    static std::string fileOf(int episode);

    int getEpisode() const { return m_episode; }
    float getBaseScale() const { return m_baseScale; }

protected:
    CWorldMapEpisodeItem() = default;

private:
    gfx::Vec2 m_touchStart;               ///< where the touch began
    gfx::Vec2 m_touchEnd;                 ///< where it ended
    gfx::Vec2 m_lastTouch;                ///< the last point seen
    CStoryModeWorldMap* m_owner = nullptr;  ///< the world map (not owned)
    float m_baseScale = 1.0f;             ///< scale of the map at rest
    int m_episode = 0;                    ///< the episode shown
};
