// @file The puzzle guide tab of the book popup: its sub tabs and their content list or picture.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7ScrollLayer;

/// Fields of the puzzle guide's tab and piece rows.
namespace puzzleguiderows {
int32_t subGroupID(const _PUZZLEGUIDEMAININFO& row);
std::string subTabName(const _PUZZLEGUIDEMAININFO& row);
std::string contentFileName(const _PUZZLEGUIDEMAININFO& row);
std::string contentMultyScene(const _PUZZLEGUIDEMAININFO& row);
int32_t showState(const _PUZZLEGUIDE_PIECEINFO& row);
std::string pieceMultiSceneName(const _PUZZLEGUIDE_PIECEINFO& row);
std::string strPosition(const _PUZZLEGUIDE_PIECEINFO& row);
std::string strMileage(const _PUZZLEGUIDE_PIECEINFO& row);
}  // namespace puzzleguiderows

/// The puzzle guide ("spr/guide_n.q7spr", "Puzzle_guide"): tab i ("<btn>tab_%d") is the i-th row of the
/// puzzle guide tab table; a tab shows the puzzle content rows of its group as `cGuideContentList` rows, or
/// its picture (with the shown piece rows spread over "<layer>Puzzle_list") as the one item of
/// "<scroll>content".
///
/// Made by `create()` (autoreleased, null when it does not load); owned by the book popup.
class cPuzzleGuide : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/guide_n.q7spr";
    static constexpr const char* kMultiScene = "Puzzle_guide";
    static constexpr const char* kRowMultiScene = "list_Puzzle1_1";

    static cPuzzleGuide* create();
    void setSubTab();
    void selectContent(const _PUZZLEGUIDEMAININFO& record);
    void setSprContent(CCQ7ScrollLayer* scroll, const _PUZZLEGUIDEMAININFO& record);
    void OnCommand(gfx::Node* node, void* command);

    const std::map<std::string, _PUZZLEGUIDEMAININFO>& getTabs() const { return m_tabs; }
    /// The command of the shown tab ("" before one is shown).
    const std::string& getShownTab() const { return m_shown; }

protected:
    cPuzzleGuide() = default;

private:
    std::map<std::string, _PUZZLEGUIDEMAININFO> m_tabs;  ///< tab command to its row; text order
    std::string m_shown;
};
