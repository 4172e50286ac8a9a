// @file The in-game guide popup: one guide group with its sub tabs numbered inside the group.
#pragma once

#include <vector>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7PopupEx.h"

/// The in-game guide: the popup file of the group's "Data/GuideMainInfo.dat" row, its sub tabs the group's
/// "Data/GuideSubInfo.dat" rows in table order, numbered 1.. inside the group. Tag 29 on the popup layer, or
/// z-order and tag 0x4000000 + 24 on the game scene. The last chosen position is kept under
/// "GuideTabIndexInGame" (the lobby guide's "GuideTabIndex" holds a whole-table row number).
///
/// Made by `create()` (autoreleased); owned by its parent.
///
/// Points of attention:
/// - Main thread only.
class cGuidePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 29;
    static constexpr int kGameSceneBits = 0x4000000;
    static constexpr int kGameSceneTag = kGameSceneBits + 24;
    static constexpr int kZOrder = 6;
    static constexpr int kMapInfoTag = 10;
    static constexpr int kMaxTabs = 30;
    static constexpr const char* kTabKey = "GuideTabIndexInGame";

    static cGuidePopup* create();
    /// Opens the guide of the group in place of an open one: kind 1 at the stored position, others at 1.
    static void ShowGuidePopup(int kind);

    virtual const std::vector<_GUIDESUBINFO>& getGuideSubInfo() const { return m_subTabs; }
    virtual void setGuideSubInfo(const std::vector<_GUIDESUBINFO>& rows) { m_subTabs = rows; }
    virtual int getiMainGroupID() const { return m_group; }
    virtual void setiMainGroupID(int group) { m_group = group; }
    virtual int getiSubGroupID() const { return m_subTab; }
    virtual void setiSubGroupID(int sub) { m_subTab = sub; }

    /// Builds the guide of the group at position sub; false without its row, with a "-1" file or when it
    /// does not load.
    bool InitGuideInfo(int kind, int sub);
    void createSubTab();
    void UpdateSubTab(int sub);
    /// In the game scene only: the map guide of the running game's map.
    void ShowInGameInfoPopup();
    static void SaveTabInfo(int sub);
    static int GetTabInfo();

    void OnCommand(gfx::Node* node, void* command);
    void OnPageCommand(gfx::Node* node, void* command);
    /// The question tooltip `n` of the group and position over the content's first item.
    void ShowQuestionToolTip(gfx::Node* node, int main, int sub, int n);

protected:
    cGuidePopup() = default;

private:
    int m_group = 0;
    int m_subTab = 0;
    std::vector<_GUIDESUBINFO> m_subTabs;
};
