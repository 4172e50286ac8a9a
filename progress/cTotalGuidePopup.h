// @file The guide popup (so far its opening and the removal of its web views).
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The help and map guide popup: an extended popup (tag 97 on the lobby's popup layer) whose pages
/// may show web views.
///
/// Made by `create()` (autoreleased; no file is loaded yet); owned by its parent.
///
/// Points of attention:
/// - Main thread only.
class cTotalGuidePopup : public CCQ7PopupEx {
public:
    /// Tag of the guide popup on the lobby's popup layer.
    static constexpr int kTag = 97;

    static cTotalGuidePopup* create();
    // Not wired yet: will open the guide popup on the page; records the call for now.
    static void ShowGuidePopup(int page);

    // Not wired yet: will build the guide popup of the guide on the page; stores both for now.
    void InitGuideInfo(int guide, int page) {
        m_guide = guide;
        m_page = page;
    }
    int getGuide() const { return m_guide; }
    int getPage() const { return m_page; }
    /// Closes the native view of every web view layer under the popup and removes the layers.
    void RemoveAllWebView();
    // Not wired yet: will rebuild the current main tab (its web views anew); counts for now.
    void reopenCurrentMainTab() { ++m_reopenCount; }
    int getReopenCountForTest() const { return m_reopenCount; }

protected:
    cTotalGuidePopup() = default;

private:
    int m_guide = 0;  ///< guide given to InitGuideInfo
    int m_page = 0;   ///< page given to InitGuideInfo
    int m_reopenCount = 0;  ///< reopenCurrentMainTab calls
};
