// @file The puzzle guide.
#include "progress/cPuzzleGuide.h"
#include "ui/create_func.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "data/cDataFileManager.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cGuideContentList.h"
#include "ui/CCQ7ScrollLayer.h"

namespace puzzleguiderows {

// Fills the guide screen with one tab per row of the main table and shows the content of the
// chosen tab. setSubTab pairs tab buttons with their rows in m_tabs and opens the first; later
// taps come through OnCommand, which finds the row by button name and calls selectContent again.
// That method empties the scroll list and fills it either with guide rows or with one picture, to
// which setSprContent may add a line of pieces. The small functions at the top read single fields
// of the table rows, text through puzzletable::Field.
int32_t subGroupID(const _PUZZLEGUIDEMAININFO& row) { return row.subGroupID; }
std::string subTabName(const _PUZZLEGUIDEMAININFO& row) { return puzzletable::Field(row.subTabName, sizeof(row.subTabName)); }
std::string contentFileName(const _PUZZLEGUIDEMAININFO& row) {
    return puzzletable::Field(row.contentFileName, sizeof(row.contentFileName));
}
std::string contentMultyScene(const _PUZZLEGUIDEMAININFO& row) {
    return puzzletable::Field(row.contentMultyScene, sizeof(row.contentMultyScene));
}
int32_t showState(const _PUZZLEGUIDE_PIECEINFO& row) { return row.showState; }
std::string pieceMultiSceneName(const _PUZZLEGUIDE_PIECEINFO& row) {
    return puzzletable::Field(row.pieceMultiSceneName, sizeof(row.pieceMultiSceneName));
}
std::string strPosition(const _PUZZLEGUIDE_PIECEINFO& row) { return puzzletable::Field(row.strPosition, sizeof(row.strPosition)); }
std::string strMileage(const _PUZZLEGUIDE_PIECEINFO& row) { return puzzletable::Field(row.strMileage, sizeof(row.strMileage)); }

}  // namespace puzzleguiderows

namespace rows = puzzleguiderows;

cPuzzleGuide* cPuzzleGuide::create() {
    return init_autorelease(new (std::nothrow) cPuzzleGuide(), [](cPuzzleGuide* guide) {
        if (!guide->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        guide->setCommandTarget(guide, &cPuzzleGuide::OnCommand);
        guide->setSubTab();
        return true;
    });
}

void cPuzzleGuide::setSubTab() {
    m_tabs.clear();
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const std::vector<_PUZZLEGUIDEMAININFO> records =
        tables ? tables->getGuidePuzzleMainInfo() : std::vector<_PUZZLEGUIDEMAININFO>();
    char button[32];
    char font[32];
    for (size_t i = 0; i < records.size(); ++i) {
        // Tabs count from 1, so record 0 belongs to tab_1. A record whose button or label is
        // missing is skipped, and the later ones keep their own numbers.
        std::snprintf(button, sizeof button, "<btn>tab_%zu", i + 1);
        std::snprintf(font, sizeof font, "<_text>tab_%zu", i + 1);
        gfx::Node* tab = getControl(button);
        if (!tab || !getControl(font)) continue;
        tab->setVisible(true);
        puzzletable::SetText(this, font, rows::subTabName(records[i]));
        m_tabs.emplace(button, records[i]);
    }
    // Tab commands compare as text: "<btn>tab_10" comes before "<btn>tab_2".
    if (!m_tabs.empty()) {
        m_shown = m_tabs.begin()->first;
        selectContent(m_tabs.begin()->second);
    }
}

void cPuzzleGuide::selectContent(const _PUZZLEGUIDEMAININFO& record) {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>content"));
    if (!scroll) return;
    // setSprContent may return early, but the unlock is in this method, so the list is unlocked on
    // either path.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    // Only when both names are the text 0 do the rows come from the content table, chosen by
    // subGroupID; a single 0 still leads to the picture path.
    if (rows::contentFileName(record) == "0" && rows::contentMultyScene(record) == "0") {
        std::vector<_GUIDECONTENTINFO> content;
        if (const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance())
            tables->GetGuidePuzzleContentInfo(rows::subGroupID(record), content);
        for (const _GUIDECONTENTINFO& row : content) {
            cGuideContentList* item = cGuideContentList::node();
            if (item && item->InitScene(row)) scroll->addItem(item);
        }
    } else {
        setSprContent(scroll, record);
    }
    scroll->unlockUpdateItem();
    scroll->scrollTo(0, 0);
}

void cPuzzleGuide::setSprContent(CCQ7ScrollLayer* scroll, const _PUZZLEGUIDEMAININFO& record) {
    const std::string file = guidecontent::SprFile(rows::contentFileName(record));
    const std::string scene = rows::contentMultyScene(record);
    CCQ7UILayerEx* picture = file.empty() || scene.empty() ? nullptr : CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
    // Nothing is added when a name is empty or the picture does not load; the list, already
    // emptied by selectContent, stays empty.
    if (!scroll || !picture) return;
    if (gfx::Node* list = picture->getControl("<layer>Puzzle_list")) {
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // Rows are gathered first and placed afterwards, because the spacing needs their final
        // number; hidden ones and those that do not load must not count.
        std::vector<CCQ7UILayerEx*> made;
        if (tables) {
            for (const _PUZZLEGUIDE_PIECEINFO& piece : tables->getGuidePuzzlePieceInfo()) {
                if (rows::showState(piece) == 0) continue;
                CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFile, kRowMultiScene);
                if (!row) continue;
                const std::string icon = rows::pieceMultiSceneName(piece);
                if (gfx::Node* holder = row->getControl("<layer>icon")) {
                    const std::string goods = tables->GetFileNameChangeData("spr/Store_Goods.q7spr", icon);
                    if (CCQ7UILayerEx* image = icon.empty() ? nullptr : CCQ7UILayerEx::simpleUI(goods.c_str(), icon.c_str()))
                        holder->addChild(image);
                }
                const int group = rows::subGroupID(record);
                // Group 3 shows strPosition and group 4 strMileage; another group gets an empty
                // label.
                puzzletable::SetText(row, "<text>text",
                                     group == 3 ? rows::strPosition(piece) : group == 4 ? rows::strMileage(piece) : "");
                made.push_back(row);
            }
        }
        const int n = static_cast<int>(made.size());
        const float listWidth = list->getContentSize().width;
        for (int k = 0; k < n; ++k) {
            // With a list 500 wide and 3 rows of 100, the gap is (500 - 300) / 2 = 100 and the
            // rows stand at 0, 200 and 400, the last ending at the list's edge. In a list 250 wide
            // the gap is -25, so the rows overlap at 0, 75 and 150 and still end at the edge.
            const float rowWidth = puzzletable::SizeOf(made[k]).width;
            // One row is centred (the even spread divides by n - 1).
            const float x = n == 1 ? (listWidth - rowWidth) / 2
                                   : k * (rowWidth + (listWidth - n * rowWidth) / (n - 1));
            made[k]->setPosition(gfx::Vec2(x, 0));
            list->addChild(made[k]);
        }
    }
    scroll->addItem(picture);
}

void cPuzzleGuide::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    auto found = m_tabs.find(name);
    // A control that is not a tab changes nothing. Tapping the tab already shown builds its
    // content anew.
    if (found == m_tabs.end()) return;
    m_shown = found->first;
    selectContent(found->second);
}
