// @file The layer base of every scene: the framework layer with the refresh interface.
#pragma once

#include "ui/CCQ7Layer.h"
#include "ui/cUiInterface.h"

/// `CCQ7Layer` followed by `cUiInterface`; constructed only as the base of `cSceneBase`.
///
/// It adds no state. Points of attention:
/// - Not made on its own: there is no factory; the scene classes' `node()` builds the whole layer.
class cUiLayer : public CCQ7Layer, public cUiInterface {
protected:
    cUiLayer() = default;
};
