// @file The extended resizable popup: a popup from one multi-scene, sized to its body and title texts.
#pragma once

#include <string>

#include "ui/CCQ7Layer.h"

namespace gfx {
class FiniteTimeAction;
}

/// A popup built from one multi-scene of a ".q7spr" file whose frame grows with its texts.
/// Made by `simplePopup` (autoreleased), owned by the node it is added to.
///
/// Only the members the scene manager's notices use exist yet.
///
/// Points of attention:
/// - A second `closePopup` while closing is ignored.
/// - Main thread only.
class CCQ7ResizablePopupEx : public CCQ7Layer {
public:
    // Not wired yet: will build the popup from the multi-scene of the file (null when it cannot be
    // loaded); for now an empty popup that remembers the names.
    static CCQ7ResizablePopupEx* simplePopup(const char* file, const char* scene, bool dim, int openActionType);
    // Not wired yet: will size the frame to the body and title texts; for now stores the texts.
    void resizeWithText(const char* body, const char* title);
    // Not wired yet: will place the UI root by its rectangle (centred when asked); for now records it.
    void adjustUINodeToPivot(bool centre);
    // Not wired yet: will fire the action, switch UI and touch off and play the close action before
    // destroyUI; for now the popup is removed at once and the action is not run.
    void closePopup(gfx::FiniteTimeAction* action);
    /// Removes the popup from its parent with clean-up.
    void destroyUI();

    const std::string& getSprFileName() const { return m_sprFileName; }
    const std::string& getMultiSceneName() const { return m_multiSceneName; }
    int getOpenActionType() const { return m_openActionType; }
    const std::string& getBodyText() const { return m_bodyText; }
    bool getIsClosingPopup() const { return m_closing; }
    bool isPivotPlacement() const { return m_pivotPlacement; }

protected:
    CCQ7ResizablePopupEx() = default;

private:
    std::string m_sprFileName;     ///< the ".q7spr" file it was built from
    std::string m_multiSceneName;  ///< the multi-scene it was built from
    int m_openActionType = 0;      ///< open action type asked for
    bool m_dim = false;            ///< dim background asked for
    std::string m_bodyText;        ///< body text of the last resize
    std::string m_titleText;       ///< title text of the last resize
    bool m_pivotPlacement = false; ///< adjustUINodeToPivot ran
    bool m_closing = false;        ///< closePopup started
};
