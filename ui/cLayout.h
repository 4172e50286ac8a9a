// @file Layout anchoring of the UI framework: the design size, centring, vertical anchors, the layout track and the safe and screen areas.
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/Q7String.h"

class CCQ7Sprite;
class CCQ7UILayer;
class Interface_customBackground;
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

    /// One member of a row of grouped buttons: a button, or a stretched empty space whose extra
    /// width its neighbours take.
    struct _groupedBttonEmptySpace {
        float leftShare = 0.0f;                      ///< extra width given to the member before it
        float rightShare = 0.0f;                     ///< extra width given to the member after it
        bool isButton = false;                       ///< a button (true) or a stretched space
        _groupedBttonEmptySpace* previous = nullptr;  ///< member before it in the row (not owned)
        _groupedBttonEmptySpace* next = nullptr;      ///< member after it in the row (not owned)
        std::string name;                            ///< full control name in the layer
    };

    /// Horizontal anchors of the "layout" directives of custom backgrounds (L and R are the two
    /// offsets of `virtualSize`).
    enum eHorizontalAnchor {
        eHorizontalAnchor_Left = 0,              ///< "l": x + L
        eHorizontalAnchor_Middle = 1,            ///< "m": x + the centring offset of the window
        eHorizontalAnchor_Right = 2,             ///< "r": x + R
        eHorizontalAnchor_MinusLeft = 3,         ///< "-l": x - L
        eHorizontalAnchor_MinusRight = 4,        ///< "-r": x - R
        eHorizontalAnchor_Stretch = 5,           ///< "<>": stretched over both margins
        eHorizontalAnchor_RightOfThreshold = 6,  ///< ">>": every control right of an x moves by R
        eHorizontalAnchor_LeftOfThreshold = 7,   ///< "<<": every control left of an x moves by L
        eHorizontalAnchor_HalfLeft = 8,          ///< "l1/2": x + L / 2
        eHorizontalAnchor_HalfRight = 9,         ///< "r1/2": x + R / 2
        eHorizontalAnchor_Proportional = 10,     ///< "v": x scaled to the widened design width
        eHorizontalAnchor_ProportionalResize = 11,  ///< "vr": as "v", and the node widens too
        eHorizontalAnchor_None = 13,             ///< no anchor (never recorded)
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
    /// The anchor of a number from data or a script: 0 to 4 as they stand, anything else none (4).
    static eVerticalAnchor verticalAnchorOf(int value);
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

    /// The x of `node` under a horizontal anchor on a screen wider than the design (see the
    /// enum); anchors 6, 7 and 12 or above give 0. Stretching widens the node (a scroll layer gets
    /// the scroll area (L, 0, width + R, height) and the answer 0); "vr" widens it by the
    /// proportional factor; with `apply` the node's x becomes the answer. A button anchored "v" or
    /// "vr" joins the grouped-button row of `layer` when that is a UI layer (may be null).
    static float getDesginedHorizontalPosition(eHorizontalAnchor anchor, gfx::Node* node, bool apply,
                                               Interface_customBackground* layer);
    /// Every child of the node moves right by dw / 2, except the three state images of an
    /// extended button (null ignored).
    static void moveChildPositionByResize(gfx::Node* node, float dw);

    /// (0, 1), (0, 0.5), (0, 0), (0.5, 0.5): top, centre, bottom, both axes.
    static gfx::Vec2 s_anchorPoints[4];

private:
    static gfx::Size s_designSize;  ///< 1280 x 720 after start-up, zero before
};
