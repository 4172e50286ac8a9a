// @file The interface of balloons: the refresh interface, the node a balloon shows and where it is shown.
#pragma once

#include "ui/cUiInterface.h"

namespace gfx {
class Node;
}

/// Sides of a control (and of a balloon's tail).
enum eDirection4 { eDirection4_Left = 0, eDirection4_Right = 1, eDirection4_Up = 2, eDirection4_Down = 3 };

/// Directions a balloon grows in from its anchor: the column (value / 3) is left, middle or right,
/// the row (value % 3) top, middle or bottom.
enum eResizeDirection {
    DirectionLeftTop = 0,
    DirectionLeftMiddle = 1,
    DirectionLeftBottom = 2,
    DirectionMiddleTop = 3,
    DirectionCenter = 4,
    DirectionMiddleBottom = 5,
    DirectionRightTop = 6,
    DirectionRightMiddle = 7,
    DirectionRightBottom = 8,
};

/// `cUiInterface` with the node to show and the operations that place it inside a node or on the
/// current scene (a tag is used only when above 0: the holder's child of that tag is replaced).
///
/// Points of attention:
/// - Objects are never deleted through this interface.
/// - Main thread only.
class cBalloonInterface : public cUiInterface {
public:
    /// Z-order of a balloon inside a node, and on the scene.
    static constexpr int kZOrderInNode = 120;
    static constexpr int kZOrderOnScene = 0x10000000;

    /// The node to show.
    virtual gfx::Node* getNode() = 0;

    /// Adds the node to the parent at z-order 120 (with a tag: replacing the parent's child of that tag).
    void showToNode(gfx::Node* parent, int tag);
    /// Removes the parent's child of the tag.
    static void closeToNode(gfx::Node* parent, int tag);
    /// Adds the node to the current scene at the anchor's world origin (nothing unless it is a layer).
    void showToScene(gfx::Node* anchor, int tag);
    /// As above, the point taken from the anchor's rectangle and side; only a simple balloon's root
    /// moves to it.
    void showToScene(gfx::Node* anchor, int tag, int side);
    /// Removes the current scene's child of the tag.
    static void closeToScene(int tag);

protected:
    cBalloonInterface() = default;
    ~cBalloonInterface() = default;
};
