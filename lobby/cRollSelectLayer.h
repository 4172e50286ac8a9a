// @file The base of the two-page "roll" selectors swiped left and right.
#pragma once

#include "ui/CCQ7UILayerEx.h"

class CCQ7AnimationUILayer;

/// Two pages in "<layer>rolling" (tags 99 and 100) that a horizontal swipe of more than 32 points or the
/// arrow commands roll; what a roll does is the derived selector's `updateRoll`.
///
/// Points of attention:
/// - A swipe rolls once, 0.1 s after the move that crossed the threshold; the touch is then cancelled for the
///   layer's buttons.
/// - With the roll disabled every touch is refused and nothing moves.
class cRollSelectLayer : public CCQ7UILayerEx {
public:
    /// Page tags, counts and roll directions.
    enum eRollSelectLayer {
        eRollSelectLayer_RightRoll = 99,
        eRollSelectLayer_LeftRoll = 100,
        eRollSelectLayer_RollCnt = 2,
        eRollSelectLayer_VisibleCnt = 3,
        eRollSelectLayer_LeftBtn = -1,
        eRollSelectLayer_NoneMove = 0,
        eRollSelectLayer_RightBtn = 1,
    };

    /// Moves the page of the tag in the direction (`eRollSelectLayer_LeftBtn` / `RightBtn`); nothing here.
    virtual void updateRoll(int tag, int direction, bool flag);

    /// Adds the shown multi-scene (tag 100, visible, at its end) and the hidden one (tag 99) of the file to
    /// "<layer>rolling"; false when the slot or a scene is missing.
    bool setRollLayer(const char* file, const char* hiddenScene, const char* shownScene);
    /// The page of the tag in "<layer>rolling", or null.
    CCQ7AnimationUILayer* getRollLayer(int tag) const;
    void goLeft();
    void goRight();
    /// Shows the node (the end target of a page's roll).
    void playEndTargetFunction(gfx::Node* node);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    void setRollEnabled(bool enabled) { m_rollEnabled = enabled; }
    bool isRollEnabled() const { return m_rollEnabled; }
    bool isDragging() const { return m_dragging; }

    static constexpr float kSwipeDistance = 32.0f;
    static constexpr float kRollDelay = 0.1f;

protected:
    cRollSelectLayer() = default;

private:
    float m_touchStartX = 0.0f;
    float m_touchStartY = 0.0f;
    bool m_dragging = false;
    bool m_rollEnabled = true;
};
