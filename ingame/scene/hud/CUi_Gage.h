// @file A gauge sprite that shows a value between 0 and 1 as the progress of its animation.
#pragma once

#include <functional>

#include "ui/CCQ7Sprite.h"

/// A gauge that moves toward a target at a set speed (change per 1/50 s), optionally passing 1.0 a number of times
/// (restarting at 0 each time) before it settles.
///
/// Made by `NewObj` (autoreleased, an empty sprite until it is given a scene); owned by its parent.
///
/// Points of attention:
/// - Steps run every 0.02 s only while on screen (scheduled in `onEnter`, removed in `onExit`); `updateGame` can be
///   called directly with any delta.
/// - Main thread only.
class CUi_Gage : public CCQ7Sprite {
public:
    using UpdateFunc = std::function<void(CUi_Gage*)>;

    static CUi_Gage* NewObj();

    /// Target and current = value; the progress shows the value's fraction when it is 1 or more.
    void CreateObj(float value);
    /// Moves to the target over the seconds (at once for seconds <= 0).
    void SetGageValue(float target, float seconds);
    /// Passes 1.0 `count` times before reaching the target over the seconds.
    void SetGageValueWithCount(float target, float seconds, int count);
    template <class T>
    void SetUpdateTarget(T* object, void (T::*member)(CUi_Gage*)) {
        m_update = object && member ? UpdateFunc([object, member](CUi_Gage* gage) { (object->*member)(gage); })
                                    : UpdateFunc();
    }
    void SetUpdateTarget(UpdateFunc func) { m_update = std::move(func); }

    void onEnter() override;
    void onExit() override;
    /// One step of dt seconds.
    void updateGame(float dt);

    float getCurrent() const { return m_fCurrent; }
    float getTarget() const { return m_fTarget; }
    float getSpeed() const { return m_fSpeed; }
    int getWrapCount() const { return m_nCount; }

protected:
    CUi_Gage() = default;

    /// Shows the value's fraction as the animation progress.
    void showProgress(float value);

    int m_nCount = 0;        ///< wraps left
    float m_fTarget = 0.0f;  ///< target value
    float m_fCurrent = 0.0f; ///< shown value
    float m_fSpeed = 0.0f;   ///< change per 1/50 s
    UpdateFunc m_update;     ///< called after every step
};
