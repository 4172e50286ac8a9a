// @file The map guide popup: picture slides of one guide group in up to four tabs, and the patch scene's slideshow.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7PopupEx.h"

/// The guide of one group of "Data/GuideMapInfo.dat" (a map kind, a channel or a feature): tabs by the rows'
/// sub group, slides the rows of the current tab, dots, arrows, a horizontal swipe over the picture, and the
/// slide's tutorial button. In the patch scene (or asked for) it is a slideshow that moves to the next map
/// kind's group every 5 s. Tag 52 on the popup layer.
///
/// Made by `create()` (autoreleased); owned by its parent.
///
/// Points of attention:
/// - The rows point into the table holder's rows: a reload of the guide table must not happen while it is open.
/// - Main thread only.
class cMapGuidePopupnew : public CCQ7PopupEx {
public:
    static constexpr int kTag = 52;
    static constexpr int kTabButtonTag = 99;
    static constexpr int kMaxTabs = 4;
    static constexpr float kSlideSeconds = 5.0f;
    static constexpr float kSwipeDistance = 32.0f;

    static cMapGuidePopupnew* create();
    /// Opens the guide of the group on the current scene's popup layer unless one is open there.
    static void show(int group, bool slideshow);
    /// Closes the guide of the popup layer.
    static void hide();

    using CCQ7PopupEx::init;
    /// Takes the group's rows and loads the popup; false without rows or when it does not load.
    bool init(int group, bool slideshow);
    void InitGuide();
    void updateItem();
    void updateSubItem();
    void updateBtn();
    void updateSlide();
    /// The slideshow's group of the map kind `step` places further (wrapping); nothing without map kinds.
    void updateNext(int step);
    void goLeft();
    void goRight();

    /// A swipe in the popup's coordinates: began arms it over the picture; ended moves by one slide beyond
    /// 32 points.
    void swipeBegan(const gfx::Vec2& point);
    void swipeEnded(const gfx::Vec2& point);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    void OnCommand(gfx::Node* node, void* command);

    int getCurrentTab() const { return m_tab; }
    bool isSlideshow() const { return m_slideshow; }
    int getSlideshowPosition() const { return m_mapKindPosition; }
    const std::list<_GuideMapInfo*>& getRows() const { return m_rows; }

protected:
    cMapGuidePopupnew() = default;

private:
    void takeRows(int group);
    std::vector<const _GuideMapInfo*> slides() const;

    std::list<_GuideMapInfo*> m_rows;                ///< the shown group's rows, table order
    std::map<int, const _GuideMapInfo*> m_tabs;      ///< sub group -> its first row
    int m_tab = 1;
    int m_slide = 0;
    int m_tutorial = -1;
    bool m_slideshow = false;
    std::vector<int> m_mapKinds;                     ///< the slideshow's map kinds
    int m_mapKindPosition = 0;
    gfx::Vec2 m_touchStart;
    bool m_swipeArmed = false;
    gfx::Rect m_pictureRect;                         ///< "<layer>img" in the content node's coordinates
};
