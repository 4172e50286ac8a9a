// @file The interface of balloons: the refresh interface and the node a balloon shows.
#pragma once

#include "ui/cUiInterface.h"

namespace gfx {
class Node;
}

/// `cUiInterface` with the node to show: every balloon answers with itself.
///
/// Points of attention:
/// - Objects are never deleted through this interface.
class cBalloonInterface : public cUiInterface {
public:
    /// The node to show.
    virtual gfx::Node* getNode() = 0;

protected:
    cBalloonInterface() = default;
    ~cBalloonInterface() = default;
};
