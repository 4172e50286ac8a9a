// @file The custom-background interface of UI layers and popups: "<custom>" directives that fit a layer to the screen, and backgrounds drawn from renderer scenes into render textures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cLayout.h"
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

/// A control that moves on a tall screen ("scroll" directive): its name and option (0 "t", 1 the
/// default, 2 "b", 3 "bt", 11 "resize").
struct scrollExtInfo {
    std::string name;  ///< full control name
    int option = 1;    ///< how it follows the extra height
};

/// A horizontal anchor of a control on a wide screen ("layout" directive).
struct virtualLayout {
    std::string name;  ///< a control name, "ALL" (the whole layer) or a threshold x
    cLayout::eHorizontalAnchor anchor = cLayout::eHorizontalAnchor_None;  ///< how it follows
};

/// The mixin of `CCQ7UILayerEx`, `CCQ7PopupEx` and `CCQ7ResizablePopupEx` that fits an authored
/// multi-scene to the real screen and builds a layer's background from renderer scenes.
///
/// Fitting: "<custom>" directive tracks read while the layer is built (`I_customBackgroundParsing`)
/// fill four lists that the layer's `onEnter` applies once and empties: controls moved down on
/// screens taller than 720 (`I_RealignScrollExtInfo`), controls anchored horizontally on screens
/// wider than the design, a row of grouped buttons widened into stretched gaps, and controls given
/// the width of a reference control (`I_RealignVirtualPositionInfo`).
///
/// Background: each entry's pattern is scaled to the entry's rectangle, drawn through its mask into
/// a render texture, and the texture is added behind the content (z-order -1 of the layer's root).
/// The build happens once, at the first draw after entries were added.
///
/// Owns its entries; the built textures belong to the layer's root.
///
/// Directive grammar (track text, by the name after "<custom>"):
/// - "group": the row text of the grouped buttons (control names separated by "\n").
/// - "layout": lines "name = value" with the values of `cLayout::eHorizontalAnchor` ("l", "m",
///   "r", "-l", "-r", "<>", ">>", "<<", "l1/2", "r1/2", "v", "vr"), the pairs "-lr" and "-rl",
///   and "eq" (the name "reference|other|..." goes to the same-size list).
/// - "scroll": lines "name[|option]", option "t", "b", "bt", "resize" or anything else (1).
/// - "patterntype": "file|mask|pattern[|flags]".
///
/// Points of attention:
/// - The tag must be exactly "<custom>" (case counts) and the track must carry script text.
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
    /// Reads one "<custom>" directive track (`name` the type token, `key` the rest of the control
    /// name, `delay` the show delay of a pattern); true when the track was consumed. "group" and
    /// "patterntype" (at least three parts) are consumed; "layout" and "scroll" when their text is
    /// longer than 2 characters.
    bool I_customBackgroundParsing(CCQ7UILayer::ControlProperty* record, const char* name, const char* key,
                                   float delay);
    /// Records a control moved on tall screens.
    void I_scrollBarOption(const char* name, int option);
    /// Records a horizontal anchor (nothing for a null name or `eHorizontalAnchor_None`).
    void I_pushVirtualLayout(const char* name, cLayout::eHorizontalAnchor anchor);
    /// Moves (and for "resize" stretches) the recorded controls by the world height's excess over
    /// 720, then forgets them. Null ignored.
    void I_RealignScrollExtInfo(CCQ7UILayer* layer);
    /// Applies the horizontal anchors, widens the grouped buttons and equalises widths, then
    /// forgets them all.
    void I_RealignVirtualPositionInfo(CCQ7UILayer* layer);
    /// "reference|a|b...": every listed control takes the reference control's width.
    void II_makeSameSizeLayer(CCQ7UILayer* layer, const char* entry);
    /// The option of a "scroll" line's value ("t" 0, "b" 2, "bt" 3, "resize" 11, else 1).
    static int scrollOptionOf(const std::string& value);
    /// Adds an entry (owned from now on) and enables the interface.
    void I_addCustomBackground(customBackgroundObject* entry);

    bool isCustomBackgroundEnabled() const { return m_enabled; }
    bool isCustomBackgroundMade() const { return m_made; }
    void setCustomBackgroundShowDelay(float delay) { m_showDelay = delay; }
    void setCustomBackgroundPosition(const gfx::Vec2& position) { m_position = position; }
    const gfx::Vec2& getCustomBackgroundPosition() const { return m_position; }
    const std::vector<std::unique_ptr<customBackgroundObject>>& getCustomBackgrounds() const { return m_entries; }
    groupedButtonControl& getGroupedButtonControl() { return m_groupedButtons; }
    const std::vector<scrollExtInfo>& getScrollExtInfo() const { return m_scrollExt; }
    const std::vector<virtualLayout>& getVirtualLayouts() const { return m_virtualLayouts; }
    const std::vector<std::string>& getSameSizeList() const { return m_sameSize; }

protected:
    Interface_customBackground() = default;

    float m_showDelay = 0.0f;                                      ///< > 0: each texture shows that much later
    gfx::Vec2 m_position;                                          ///< (0, 0): each entry's centre
    bool m_enabled = false;                                        ///< entries were added
    bool m_made = false;                                           ///< the background was built
    std::vector<std::unique_ptr<customBackgroundObject>> m_entries;  ///< owned entries
    std::vector<scrollExtInfo> m_scrollExt;                        ///< tall-screen moves, applied once
    std::vector<virtualLayout> m_virtualLayouts;                   ///< wide-screen anchors, applied once
    std::vector<std::string> m_sameSize;                           ///< "reference|others" entries
    groupedButtonControl m_groupedButtons;                         ///< the row of grouped buttons
};
