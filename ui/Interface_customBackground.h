// @file The custom-background interface of UI layers and popups: backgrounds drawn from renderer scenes into render textures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7UILayer.h"
#include "ui/groupedButtonControl.h"

namespace gfx {
class Node;
}

/// One custom background: a pattern scene (masked by a mask scene when there is one) stretched to
/// a rectangle of the popup and flattened into a render texture behind the popup's content.
struct customBackgroundObject {
    std::string fileName;          ///< the ".q7spr" file
    std::string maskSceneName;     ///< scene whose opaque part shows the pattern (may be missing)
    std::string patternSceneName;  ///< scene drawn
    gfx::Node* builtNode = nullptr;  ///< the texture made (a child of the layer's root), or null
    gfx::Rect rect;                ///< x, y, width, height in the popup's space
    bool scaleWidth = true;        ///< the width follows a resize of the popup
    bool scaleHeight = true;       ///< the height follows a resize of the popup
};

/// The mixin of `CCQ7UILayerEx`, `CCQ7PopupEx` and `CCQ7ResizablePopupEx` that builds a layer's
/// background from renderer scenes: each entry's pattern is scaled to the entry's rectangle, drawn
/// through its mask into a render texture, and the texture is added behind the content (z-order
/// -1 of the layer's root). The build happens once, at the first draw after entries were added.
///
/// Owns its entries; the built textures belong to the layer's root.
///
/// Points of attention:
/// - While the director is paused the build is deferred to a 0.001 s action of the layer, so it
///   happens once the director runs again.
/// - A resizable popup's resized frame scales the entries first (only along the axes whose scale
///   flags are set) and gives the background its position.
/// - Main thread only.
class Interface_customBackground {
public:
    virtual ~Interface_customBackground();

    /// Builds a pending background: false unless enabled and not yet made.
    virtual bool I_makeCustomBackground(CCQ7UILayer* layer);
    /// Position (0, 0), not enabled, not made; every built node removed and every entry deleted.
    void I_resetCustomBackground();
    /// out = value, x times factor.x when `scaleWidth`, y times factor.y when `scaleHeight`.
    static void _convertScale(gfx::Vec2& out, bool scaleWidth, bool scaleHeight, const gfx::Vec2& value,
                              const gfx::Vec2& factor);
    /// Every entry's width times factor.x (scale-width entries) and height times factor.y.
    void I_resizePopup(const gfx::Vec2& factor);
    /// Builds every entry for the layer, deferred while the director is paused.
    void I_makeRenderTextureTo(CCQ7UILayer* layer, const gfx::Vec2& factor);
    void II_makeRenderTextureTo(CCQ7UILayer* layer, float fx, float fy);
    /// A "<custom>" control whose track has script data, with key "patterntype" and a script text of
    /// at least three parts "file|mask|pattern[|flags]": enables the interface, sets the show delay and
    /// adds an entry (a fourth part with "w" keeps the authored width, with "h" the height).
    // Not wired yet: the keys "group", "layout" and "scroll" will feed the grouped-button name, the
    // virtual layouts and the scroll-bar options; they answer false for now.
    bool I_customBackgroundParsing(CCQ7UILayer::ControlProperty* record, const char* name, const char* key,
                                   float delay);
    /// Adds an entry (owned from now on) and enables the interface.
    void I_addCustomBackground(customBackgroundObject* entry);

    bool isCustomBackgroundEnabled() const { return m_enabled; }
    bool isCustomBackgroundMade() const { return m_made; }
    void setCustomBackgroundShowDelay(float delay) { m_showDelay = delay; }
    void setCustomBackgroundPosition(const gfx::Vec2& position) { m_position = position; }
    const gfx::Vec2& getCustomBackgroundPosition() const { return m_position; }
    const std::vector<std::unique_ptr<customBackgroundObject>>& getCustomBackgrounds() const { return m_entries; }
    groupedButtonControl& getGroupedButtonControl() { return m_groupedButtons; }

protected:
    Interface_customBackground() = default;

    float m_showDelay = 0.0f;                                      ///< > 0: each texture shows that much later
    gfx::Vec2 m_position;                                          ///< (0, 0): each entry's centre
    bool m_enabled = false;                                        ///< entries were added
    bool m_made = false;                                           ///< the background was built
    std::vector<std::unique_ptr<customBackgroundObject>> m_entries;  ///< owned entries
    groupedButtonControl m_groupedButtons;                         ///< rows of grouped buttons
};
