// @file The collection zoom view: the box alone, enlarged under the finger while it is dragged inside its host.
#pragma once

#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cCollectionAchievementScene;
class cCollectionBoxItem;

/// The zoom view of the collections scene ("spr/achievements.q7spr" "achievements_zoomin"): the box of the shown
/// group with its title and arrows. A touch on the box enlarges it (1.8 in 0.2 s) and drags it, clamped to the box
/// host; the release brings it back to the host's centre at scale 1.0.
///
/// Made by `create_func<cCollectionAchievementZoom>::create(scene)` in the scene's `StartScene` (hidden); owned by
/// the scene. While it is shown only its box and the box's objects are registered observers.
class cCollectionAchievementZoom : public cQ7UiLayer, public create_func<cCollectionAchievementZoom> {
public:
    static constexpr float kZoomScale = 1.8f;
    static constexpr float kZoomSeconds = 0.2f;
    static constexpr int kArrowTag = 708;

    bool init(cCollectionAchievementScene* scene);
    using cQ7UiLayer::init;

    void buildCollectionAchievementZoom();
    void updateBoxItem(bool create);
    void updatePage(int direction);
    void updateTitle();
    void setArrowButton();
    void setZoomUIHide(bool show);
    void setZoomIn();
    void setZoomOut();
    void updateAniArrow(const char* button, const char* layer);

    void OnCommand(gfx::Node* node, void* command);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;

    cCollectionBoxItem* getBoxItem() const { return m_pBoxItem; }
    bool isZoomed() const { return m_bZoomed; }
    bool isDragging() const { return m_bDragging; }
    const gfx::Rect& getCollectionRect() const { return m_rcCollection; }

protected:
    template <class T>
    friend struct create_func;
    cCollectionAchievementZoom() = default;

private:
    cCollectionAchievementScene* m_pScene = nullptr;  ///< the owning scene
    bool m_bZoomed = false;                           ///< the box is enlarged
    bool m_bDragging = false;                         ///< a touch that began on the box goes on
    gfx::Rect m_rcCollection;                         ///< "<layer>collection": position and size, this layer's space
    gfx::Vec2 m_ptTouchStart;                         ///< the touch start point
    gfx::Vec2 m_ptBoxStart;                           ///< the box position when the drag began
    cCollectionBoxItem* m_pBoxItem = nullptr;         ///< the box shown (a child of "<layer>collection")
};
