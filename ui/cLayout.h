// @file Layout anchoring of the UI framework: the design size, centring, vertical anchors, the layout track and the safe and screen areas.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/Q7String.h"

class CCQ7Sprite;
class CCQ7UILayer;
struct XTrackData;

namespace gfx {
class Node;
}

/// Static class that places UI authored at the 1280 x 720 design size relative to the device's
/// logical window: centring, offsets by a vertical anchor (top, centre, bottom, both axes), the
/// "<layout>" track that chooses the anchor of a UI layer, and the safe and screen areas when the
/// engine has screen margins.
///
/// Points of attention:
/// - Every area is all zeros unless the engine has a screen margin set.
/// - `virtualSize` and `virtualScreenSize` are zero from static initialisation until start-up
///   stores the safe and screen areas in them.
/// - Offsets use the design size set at start-up (zero before it).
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

    /// One member of a row of grouped buttons, kept by name.
    struct _groupedBttonEmptySpace {
        int values[5] = {0, 0, 0, 0, 0};  ///< the five spacing values of the member (0 when made)
        std::string name;                 ///< full control name in the layer
    };

    static stLayoutArea virtualSize;        ///< safe area stored at start-up
    static stLayoutArea virtualScreenSize;  ///< screen area stored at start-up

    static void setDesignSize(float width, float height) { s_designSize = gfx::Size(width, height); }
    static gfx::Size getDesignSize() { return s_designSize; }
    /// The director's logical window size, and half of it.
    static gfx::Size getScreenSize();
    static gfx::Vec2 getScreenCenter();
    /// Places the node at the screen centre (null ignored).
    static void setPositionToCenter(gfx::Node* node);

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
    /// `setPositionToCenterBySize` with the size of the sprite's current bounding rectangle.
    static void setPositionToCenterByBoundingSize(CCQ7Sprite* sprite);
    /// `setPositionToCenterBySize` with the size of the script rectangle of the named track in the
    /// sprite's current multi-scene (a zero size when there is none).
    static void setPositionToCenterByScriptSize(CCQ7Sprite* sprite, const char* track);
    /// GetSafeArea's rectangle width / design width; 1 without a GL view, in display mode 4 or
    /// without a screen margin.
    static float GetSafeAreaScaleX();
    /// GetScreenArea's rectangle width / design width; 1 in the same cases.
    static float GetScreenAreaScaleX();

    /// Vertical anchors of a layer to the device screen.
    enum eVerticalAnchor {
        eVerticalAnchor_Top = 0,
        eVerticalAnchor_Center = 1,
        eVerticalAnchor_Bottom = 2,
        eVerticalAnchor_CenterBoth = 3,
        eVerticalAnchor_None = 4,
    };
    /// The "<layout>" track (name compared without case): its script text's first letter chooses
    /// the anchor ("t" top, "c" or "m" centre, "b" bottom, else unchanged) and its script rectangle
    /// becomes `rect`. False for another name or no track; true without script data (nothing set).
    static bool parserLayout(const Q7String& name, const XTrackData* track, eVerticalAnchor& anchor, gfx::Rect& rect);
    /// (0, 0) for 4 (none), else the anchor's entry of `s_anchorPoints`.
    static gfx::Vec2 getAnchorPointByAnchor(eVerticalAnchor anchor);
    /// (logical window size - design size) x the anchor point.
    static gfx::Vec2 calOffsetForDesignToDevice(eVerticalAnchor anchor);
    /// Adds that offset to the node's position (null ignored).
    static void addPositionByAnchor(gfx::Node* node, eVerticalAnchor anchor);
    /// The layer's root goes to its pivot, then moves by the anchor's offset (null ignored).
    static void setPositionByAnchor(CCQ7UILayer* layer, eVerticalAnchor anchor);

    /// (0, 1), (0, 0.5), (0, 0), (0.5, 0.5): top, centre, bottom, both axes.
    static gfx::Vec2 s_anchorPoints[4];

private:
    static gfx::Size s_designSize;  ///< 1280 x 720 after start-up, zero before
};
