// @file The balloon of the collection screens: a resizable balloon built from a multi-scene and one text.
#pragma once

#include "host/engine/Types.h"
#include "ui/cResizableBalloon.h"

/// A `cResizableBalloon` that shows one text, may be capped in size and closes by itself after a time.
///
/// Made by `node()` (autoreleased, nothing loaded); `InitWithMessage` builds it. Owned by the parent that
/// `SetPositionByParentControl` adds it to.
///
/// Points of attention:
/// - A size cap given before the build is applied by the build.
/// - Main thread only.
class cCollectionBalloon : public cResizableBalloon {
public:
    static cCollectionBalloon* node();

    /// Caps the size the balloon may grow to.
    void setMaxSize(const gfx::Size& size);
    /// Builds the balloon from the multi-scene of the file, grows it to the text and points its tail in the
    /// direction; false when the file or multi-scene cannot be loaded.
    bool InitWithMessage(const char* file, const char* scene, const char* text, int direction);
    /// Removes the balloon from its parent after the seconds.
    void SetAutoCloseTime(float seconds) { timeToSayGoodbye(seconds); }

protected:
    cCollectionBalloon() = default;

private:
    gfx::Size m_cap;       ///< requested maximum size
    bool m_capped = false; ///< a maximum size was requested
    bool m_built = false;  ///< InitWithMessage succeeded
};
