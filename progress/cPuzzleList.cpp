// @file The puzzle list and its rows.
#include "progress/cPuzzleList.h"
#include "ui/create_func.h"

#include <cstdio>
#include <new>
#include <string>

#include "data/cPuzzleManager.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cPuzzleScene.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"

// Shows the puzzles of one category as rows and lets a drop-down switch the category. InitTab maps
// the drop-down's button names to 1-based category numbers, OnCommand looks the pressed name up
// there, and setCategory rebuilds the rows. A row keeps its own copy of the puzzle record, which
// setInfo must store before the detail, the new mark or the open command can use it. Opening a
// puzzle goes from the row to the current puzzle scene, which replaces the list with a board.
cPuzzleListItem* cPuzzleListItem::create() {
    return init_autorelease(new (std::nothrow) cPuzzleListItem(), [](cPuzzleListItem* item) {
        if (!item->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        item->setCommandTarget(item, &cPuzzleListItem::OnCommand);
        return true;
    });
}

// Runs on a freshly made row. The record is copied first because setDetail and setNew read m_info
// and not the parameter.
void cPuzzleListItem::setInfo(const PUZZLE_MAP_INFO& record) {
    m_info = record;
    puzzletable::SetText(this, "<text>name", puzzletable::Field(m_info.name, sizeof m_info.name));
    puzzletable::ShowStars(this, m_info.difficulty);
    if (gfx::Node* layer = getControl("<layer>puzzleimage")) {
        if (CCQ7UILayerEx* picture = puzzletable::WholePicture(m_info)) {
            puzzletable::FitInto(layer, picture);
            const gfx::Size size = layer->getContentSize();
            picture->setPosition(gfx::Vec2(-size.width / 2, -size.height / 2));
            layer->addChild(picture);
        }
    }
    setDetail();
    setNew();
}

// Writes the progress as placed and total pieces, for example "3 / 12", then the reward's icon,
// name and amount, all taken from rewardUID_01.
void cPuzzleListItem::setDetail() {
    char count[32];
    std::snprintf(count, sizeof count, "%d / %d", puzzletable::PlacedCount(m_info.index), m_info.pcsCount);
    puzzletable::ReplaceInText(this, "<_text>remain_num", "##ITEM_COUNT##", count);
    const int reward = m_info.rewardUID_01;
    if (gfx::Node* icon = getControl("<layer>reward_img")) {
        // Old icons are removed first so that a repeated call does not stack them.
        icon->removeAllChildrenWithCleanup(true);
        cUtil::AddIconImage(icon, 0, reward, 0, -1, 0, false);
    }
    puzzletable::ReplaceInText(this, "<text>reward", "##ITEM_NAME##", cUtil::SetIconName(nullptr, reward, 0, -1, 0));
    puzzletable::ReplaceInText(this, "<_text>num", "##ITEM_COUNT##", cUtil::SetVauleNum(nullptr, reward, 0, -1, 1, 0));
}

void cPuzzleListItem::setNew() {
    const cPuzzleManager* pieces = cSingleton<cPuzzleManager>::sharedClass();
    // The mark is hidden when the piece manager does not exist, as well as when the puzzle is not
    // new.
    if (gfx::Node* mark = getControl("<scene>new")) mark->setVisible(pieces && pieces->getNew(m_info.index));
}

void cPuzzleListItem::OnCommand(gfx::Node*, void* command) {
    if (guidecontent::TakeCommand(command) != "<btn>back") return;
    // Opening the board removes the list and this row with it, so nothing of the row may be
    // touched after the call. The index is passed by value and stays valid.
    if (cPuzzleScene* scene = cPuzzleScene::current()) scene->EnterPuzzle(m_info.index);
}

cPuzzleList* cPuzzleList::create() {
    return init_autorelease(new (std::nothrow) cPuzzleList(), [](cPuzzleList* list) {
        if (!list->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        list->setCommandTarget(list, &cPuzzleList::OnCommand);
        // Zero matches no real category, so the first setCategory call is not skipped as already
        // shown.
        list->m_category = 0;
        list->InitTab();
        return true;
    });
}

// A category is listed when both its label and its button exist. Skipped ones do not shift the
// numbers: if the third has no button, the fourth is still category 4.
void cPuzzleList::InitTab() {
    m_buttons.clear();
    const std::vector<PUZZLE_MAP_INFO> categories = puzzletable::Categories();
    char font[32];
    char button[32];
    for (size_t i = 0; i < categories.size(); ++i) {
        const int category = static_cast<int>(i + 1);
        std::snprintf(font, sizeof font, "<_text>mapname%d", category);
        std::snprintf(button, sizeof button, "<_btn>map%d", category);
        if (!getControl(font) || !getControl(button)) continue;
        puzzletable::SetText(this, font,
                             puzzletable::Field(categories[i].categoryName, sizeof categories[i].categoryName));
        m_buttons[button] = category;
    }
    puzzletable::CloseDropDown(getControl("<scene>tap_bg"));
}

void cPuzzleList::setCategory(int category) {
    if (category == m_category) return;
    std::vector<PUZZLE_MAP_INFO> puzzles = puzzletable::Puzzles(category);
    // A category without puzzles falls back to 1, and m_category then holds 1, not the requested
    // number. Asking for an empty category while 1 is shown therefore rebuilds the list of 1.
    if (puzzles.empty()) {
        category = 1;
        puzzles = puzzletable::Puzzles(category);
    }
    m_category = category;
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>list"));
    if (!scroll) return;
    // The lock must be paired with the unlock below; the loop skips a row that fails to load with
    // continue, so the unlock is still reached.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    for (const PUZZLE_MAP_INFO& puzzle : puzzles) {
        cPuzzleListItem* item = cPuzzleListItem::create();
        if (!item) continue;
        item->setInfo(puzzle);
        scroll->addItem(item);
    }
    scroll->unlockUpdateItem();
    // Category 1 can be empty too, and front() on an empty vector is undefined; the old label then
    // stays.
    if (!puzzles.empty())
        puzzletable::SetText(this, "<_text>map1",
                             puzzletable::Field(puzzles.front().categoryName, sizeof puzzles.front().categoryName));
}

void cPuzzleList::SetScrollItemEnable(bool enabled) {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>list"));
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i)
        if (auto* row = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(i)))
            puzzletable::EnableButton(row->getControl("<btn>back"), enabled);
}

void cPuzzleList::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    gfx::Node* dropDown = getControl("<scene>tap_bg");
    if (name == "<btn>map") {
        if (!dropDown) return;
        // The new state is the opposite of the current one. Opening the drop-down turns the row
        // buttons off, so a press on it cannot open a puzzle in the list.
        const bool open = !dropDown->isVisible();
        dropDown->setVisible(open);
        SetScrollItemEnable(!open);
        return;
    }
    auto found = m_buttons.find(name);
    // Names that InitTab did not register are ignored here.
    if (found == m_buttons.end()) return;
    puzzletable::CloseDropDown(dropDown);
    setCategory(found->second);
}
