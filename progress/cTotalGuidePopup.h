// @file The lobby guide popup: main tabs of authored pages or web views, sub tabs numbered over the whole table.
#pragma once

#include "ui/CCQ7PopupEx.h"

class CCQ7UILayer;
class CCQ7UILayerEx;

/// The lobby guide ("spr/lobby_tabbg.q7spr", "lobby_guide"; tag 97 on the popup layer). Each
/// "Data/TotalGuideMainInfo.dat" row is a main tab: an authored page or a web view under "<layer>content",
/// tagged with the row's group. A page's sub tab j is the row's 1-based position in the whole
/// "Data/GuideSubInfo.dat" table; the last chosen one is kept under "GuideTabIndex".
///
/// Made by `create()` (autoreleased); owned by the popup layer.
///
/// Points of attention:
/// - Main thread only.
class cTotalGuidePopup : public CCQ7PopupEx {
public:
    /// Tag of the guide popup on the lobby's popup layer.
    static constexpr int kTag = 97;
    static constexpr const char* kFile = "spr/lobby_tabbg.q7spr";
    static constexpr const char* kMultiScene = "lobby_guide";
    static constexpr const char* kTabKey = "GuideTabIndex";

    static cTotalGuidePopup* create();
    /// Opens the guide on the main tab at the stored sub tab; nothing when one is open or it does not build.
    static void ShowGuidePopup(int main);

    virtual int getiTotalGuideMainTabID() const { return m_mainTab; }
    virtual void setiTotalGuideMainTabID(int main) { m_mainTab = main; }
    virtual int getiContentSubTabID() const { return m_subTab; }
    virtual void setiContentSubTabID(int sub) { m_subTab = sub; }

    /// Builds the popup on the main tab and sub tab; false when the table is empty or the file does not load.
    bool InitGuideInfo(int main, int sub);
    void setTotalTabInfo(int main);
    void UpdateMainTab(int main);
    void UpdateSubTab(int main, int sub);
    /// The in-game tutorials the level allows, of non-negative display order and a switched-on board, by
    /// ascending display order (ties in table order), as study slots in the page's "<scroll>scroll".
    void setTotalGuideTutorial(CCQ7UILayer* page);
    /// One community slot per community row into the page's "<scroll>list", keeping the scroll position.
    void setTotalGuideCommunity(CCQ7UILayer* page);
    /// The question tooltip `n` of the main tab and sub tab over the content's first item.
    void ShowQuestionToolTip(gfx::Node* node, int main, int sub, int n);
    void InitWebView(const char* address, gfx::Node* layer, int tag);
    /// Closes every web view under the popup.
    void RemoveAllWebView();
    /// After a reconnect: the web views closed and the current main tab shown anew.
    void reopenCurrentMainTab();
    static bool isGuideSubTabInfo(int main, int sub);
    static void SaveTabInfo(int sub);
    static int GetTabInfo();

    void OnCommand(gfx::Node* node, void* command);
    void OnPageCommand(gfx::Node* node, void* command);

protected:
    cTotalGuidePopup() = default;
    bool init() override;

private:
    int m_mainTab = 0;  ///< current main tab (group)
    int m_subTab = 0;   ///< current sub tab (row number in the whole sub-tab table)
};
