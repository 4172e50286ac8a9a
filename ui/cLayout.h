// @file Layout anchoring of the UI framework (so far the design size and the safe and screen areas).
#pragma once

#include <string>

#include "host/engine/Types.h"

class CCQ7Sprite;

namespace gfx {
class Node;
}

/// Static class that places UI relative to the device's logical window. Only the design size,
/// the logical margins and the safe and screen areas exist yet.
///
/// Points of attention:
/// - Every area is all zeros unless the engine has a screen margin set.
/// - `virtualSize` and `virtualScreenSize` are zero from static initialisation until start-up
///   stores the safe and screen areas in them.
/// - Main thread only.
class cLayout {
public:
    cLayout() = delete;

    /// Two horizontal offsets and a rectangle in world points.
    struct stLayoutArea {
        float leftOffset = 0.0f;   ///< first value (left inset)
        float rightOffset = 0.0f;  ///< second value (right side, negative for an inset)
        gfx::Rect rect;            ///< the area
    };

    /// The five screen-margin values in world points.
    struct stLogicalMargin {
        float left = 0.0f;    ///< left margin / horizontal scale
        float top = 0.0f;     ///< top margin / vertical scale
        float right = 0.0f;   ///< right margin / horizontal scale
        float bottom = 0.0f;  ///< bottom margin / vertical scale
        float extra = 0.0f;   ///< fifth value as given
    };

    /// One member of a row of grouped buttons (a button or a stretched empty space).
    // Not wired yet: the horizontal anchoring will fill these records and widen the buttons of a row.
    struct _groupedBttonEmptySpace {
        float leftShare = 0.0f;                     ///< extra width given to the member before it
        float rightShare = 0.0f;                    ///< extra width given to the member after it
        bool isButton = false;                      ///< a button (true) or a stretched space
        _groupedBttonEmptySpace* prev = nullptr;    ///< previous member of the row (not owned)
        _groupedBttonEmptySpace* next = nullptr;    ///< next member of the row (not owned)
        std::string name;                           ///< full control name in the layer
    };

    static stLayoutArea virtualSize;        ///< safe area stored at start-up
    static stLayoutArea virtualScreenSize;  ///< screen area stored at start-up

    static void setDesignSize(float width, float height) { s_designSize = gfx::Size(width, height); }
    static gfx::Size getDesignSize() { return s_designSize; }

    /// The engine's screen margins divided by the GL view's scale (1 without a view).
    static stLogicalMargin GetLogicalMargin();
    /// With a screen margin: (sx, sw - vw + sx, (sx, sy, sw, sh - sy)) from the safe-area
    /// rectangle and the logical viewport width vw; all zeros otherwise.
    static stLayoutArea GetSafeArea();
    /// With a screen margin: ((vw - fw) / 2, (fw - vw) / 2, (0, -mb, fw, mb + vh)) from the logical
    /// viewport, the logical frame width and the bottom logical margin; all zeros otherwise.
    static stLayoutArea GetScreenArea();

    /// Places the node at ((W - width) / 2, (H - height) / 2): W the logical window width but at
    /// most 1280, H the logical window height. Null ignored.
    static void setPositionToCenterBySize(gfx::Node* node, gfx::Size size);
    // Not wired yet: will centre by the size of the script rectangle of the named track in the
    // sprite's current multi-scene; until sprites read their files it centres by a zero size.
    static void setPositionToCenterByScriptSize(CCQ7Sprite* sprite, const char* track);

    /// Vertical anchors of a layer to the device screen.
    enum eVerticalAnchor {
        eVerticalAnchor_Top = 0,
        eVerticalAnchor_Center = 1,
        eVerticalAnchor_Bottom = 2,
        eVerticalAnchor_CenterBoth = 3,
        eVerticalAnchor_None = 4,
    };
    // Not wired yet: will move the node vertically so that its anchor edge follows the device screen;
    // for now leaves the node where it is.
    static void setPositionByAnchor(gfx::Node* node, int verticalAnchor) { (void)node; (void)verticalAnchor; }

private:
    static gfx::Size s_designSize;  ///< 1280 x 720 after start-up, zero before
};
