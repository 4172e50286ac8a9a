// @file What the scene base asks of the lobby: the navigation bars of a scene.
#pragma once

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class cLeftBackUiDelegate;
class cSceneBase;
class CCQ7MenuItemSprite;

class NeutralSceneBaseServices;

/// The navigation bars (`cGNBManager`, `cGNB_TopUI`) as the scene base (`cSceneBase`) puts them on its scene and
/// reaches their controls (lobby/ links the implementation; `SceneBaseServices()`).
///
/// Points of attention:
/// - Of these operations only `initNavigationBars` makes the navigation bars when missing.
/// - Main thread only.
class ISceneBaseServices {
public:
    using Neutral = NeutralSceneBaseServices;  ///< the link's default

    virtual ~ISceneBaseServices() = default;

    /// The bars of the scene (the top one with its back button when asked).
    virtual void initNavigationBars(cSceneBase* scene, bool top, bool bottom, bool back,
                                    cLeftBackUiDelegate* delegate) = 0;
    virtual void clearNavigationBars(gfx::Node* scene) = 0;
    virtual void SetVisibleGNB(bool visible) = 0;
    /// A named control of the top bar.
    virtual gfx::Node* topBarControl(const char* name) = 0;
    /// The button of the name on the top bar node (`cGNB_TopUI::getControlAsCCQ7MenuItemSprite`); null when the node
    /// is no top bar or has no such button.
    virtual CCQ7MenuItemSprite* topBarButton(gfx::Node* topBar, const char* name) = 0;
    /// The top bar node enables or disables its buttons (and shows its new currency or hides its sale effect).
    virtual void setTopBarEnabled(gfx::Node* topBar, bool on) = 0;
};

/// The answers without lobby/ (the link's default): no bars, no control, nothing shown.
class NeutralSceneBaseServices : public ISceneBaseServices {
public:
    void initNavigationBars(cSceneBase* /*scene*/, bool /*top*/, bool /*bottom*/, bool /*back*/,
                            cLeftBackUiDelegate* /*delegate*/) override {}
    void clearNavigationBars(gfx::Node* /*scene*/) override {}
    void SetVisibleGNB(bool /*visible*/) override {}
    gfx::Node* topBarControl(const char* /*name*/) override { return nullptr; }
    CCQ7MenuItemSprite* topBarButton(gfx::Node* /*topBar*/, const char* /*name*/) override { return nullptr; }
    void setTopBarEnabled(gfx::Node* /*topBar*/, bool /*on*/) override {}
};

/// The scene base's services linked by lobby/ (the neutral ones without it).
inline ISceneBaseServices& SceneBaseServices() { return cServiceLink<ISceneBaseServices>::get(); }
