// @file The gauge sprite.
#include "ingame/scene/hud/CUi_Gage.h"

#include <cmath>
#include <new>

// Animates a gauge value toward a target and shows it as the sprite's animation progress. The
// setters only store target, speed and pass count; movement happens in updateGame, which is
// scheduled from onEnter to onExit, redraws after each step and then calls the update callback.
CUi_Gage* CUi_Gage::NewObj() {
    return gfx::init_autorelease(new (std::nothrow) CUi_Gage(), [&](CUi_Gage* made) { return made->init(); });
}

void CUi_Gage::showProgress(float value) {
    // A value of 1 or more keeps just its fraction: 1.25 shows 0.25, and exactly 1.0 shows 0.
    const float shown = value >= 1.0f ? value - std::floor(value) : value;
    aniSetProgressRatio(shown);
}

void CUi_Gage::CreateObj(float value) {
    m_fTarget = m_fCurrent = value;
    m_fSpeed = 0.0f;
    m_nCount = 0;
    showProgress(value);
    stopAnimation();
}

void CUi_Gage::SetGageValue(float target, float seconds) {
    m_fTarget = target;
    if (seconds <= 0.0f) {
        m_fCurrent = target;
        m_fSpeed = 0.0f;
        return;
    }
    // Going from 0 to 0.5 in 2 s gives 0.5 / 50 / 2 = 0.005 per 1/50 s.
    m_fSpeed = (target - m_fCurrent) / 50.0f / seconds;
}

void CUi_Gage::SetGageValueWithCount(float target, float seconds, int count) {
    m_nCount = count;
    m_fTarget = target;
    if (count == 0 && seconds <= 0.0f) {
        m_fCurrent = target;
        m_fSpeed = 0.0f;
        return;
    }
    m_fSpeed = seconds > 0.0f ? (target + static_cast<float>(count) - m_fCurrent) / 50.0f / seconds : 0.0f;
}

void CUi_Gage::onEnter() {
    CCQ7Sprite::onEnter();
    schedule([this](float dt) { updateGame(dt); }, 0.02f, "CUi_Gage::updateGame");
}

void CUi_Gage::onExit() {
    unschedule("CUi_Gage::updateGame");
    CCQ7Sprite::onExit();
}

void CUi_Gage::updateGame(float dt) {
    const float move = dt * 50.0f * m_fSpeed;
    if (m_nCount < 1) {
        if (m_fCurrent != m_fTarget) {
            const float next = m_fCurrent + move;
            // Reaching or crossing the target from either side snaps to it, so the gauge cannot
            // swing around it.
            const bool passed = (m_fCurrent < m_fTarget && next >= m_fTarget) || (m_fCurrent > m_fTarget && next <= m_fTarget);
            m_fCurrent = passed ? m_fTarget : next;
        }
    } else {
        m_fCurrent += move;
        if (m_fCurrent >= 1.0f) {
            --m_nCount;
            m_fCurrent = 1.0f - 1.0f;
        }
    }
    showProgress(m_fCurrent);
    if (m_update) m_update(this);
}
