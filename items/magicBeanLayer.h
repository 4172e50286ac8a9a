// @file The magic-bean display layer.
#pragma once

#include <functional>

#include "ui/CCQ7Layer.h"

/// The layer that shows the magic beans. Only the members the scene manager calls exist yet.
///
/// Points of attention:
/// - `displayLayer` points at the shown layer, null when none is shown.
/// - Main thread only.
class magicBeanLayer : public CCQ7Layer {
public:
    /// The layer while one is shown, else null.
    static magicBeanLayer* displayLayer;

    // Not wired yet: will build the cube queue from the multi-scene of the file (slots, timers, open
    // buttons); an empty layer for now.
    static magicBeanLayer* create(const char* file, const char* scene);
    /// A guard the layer asks before running any of its commands (they are dropped when it answers false).
    void setCommandGuard(std::function<bool()> guard) { m_commandGuard = std::move(guard); }
    bool commandAllowed() const { return !m_commandGuard || m_commandGuard(); }

    // Not wired yet: will redraw the beans (-1: all); counts for now.
    void refresh(int index);
    int getRefreshCountForTest() const { return m_refreshCount; }

protected:
    magicBeanLayer() = default;

private:
    int m_refreshCount = 0;  ///< refresh calls
    std::function<bool()> m_commandGuard;  ///< asked before each command
};
