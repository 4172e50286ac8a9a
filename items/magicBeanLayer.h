// @file The magic-bean display layer.
#pragma once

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

    // Not wired yet: will redraw the beans (-1: all); counts for now.
    void refresh(int index);
    int getRefreshCountForTest() const { return m_refreshCount; }

protected:
    magicBeanLayer() = default;

private:
    int m_refreshCount = 0;  ///< refresh calls
};
