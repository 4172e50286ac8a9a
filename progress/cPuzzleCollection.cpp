// @file The puzzle album and its entries.
#include "progress/cPuzzleCollection.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

// Builds the album as rows of three entries and makes the whole list anew whenever the sort, the
// completion order or the group changes. Taps reach the album's OnCommand by control name; it
// changes one of these three choices through a setter, and the setter calls updateList, which
// reads all three. InitTab fills the map from group button to group number that OnCommand
// searches. The tags 0, 1 and 2 given to the entries of a row let the two methods that walk the
// list later find them again.
constexpr int kItemsPerRow = 3;

/// Toggles a drop-down; answers whether it is open now (false without it).
bool ToggleDropDown(gfx::Node* dropDown) {
    if (!dropDown) return false;
    dropDown->setVisible(!dropDown->isVisible());
    return dropDown->isVisible();
}

// Each comparison is strict, so neither of two equal records comes before the other, as std::sort
// demands; with >= or <= its behaviour would be undefined. Records with the same reward_sort come
// out in no fixed order, and an unknown sort type means ascending index.
bool Before(int sortType, const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) {
    switch (sortType) {
    case cPuzzleCollection::SORT_INDEX_DESC: return a.index > b.index;
    case cPuzzleCollection::SORT_REWARD_ASC: return a.reward_sort < b.reward_sort;
    case cPuzzleCollection::SORT_REWARD_DESC: return a.reward_sort > b.reward_sort;
    default: return a.index < b.index;
    }
}

}  // namespace

cPuzzleCollectionItem* cPuzzleCollectionItem::create() {
    return init_autorelease(new (std::nothrow) cPuzzleCollectionItem(), [](cPuzzleCollectionItem* item) {
        if (!item->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        item->setCommandTarget(item, &cPuzzleCollectionItem::OnCommand);
        return true;
    });
}

void cPuzzleCollectionItem::setInfo(const PUZZLE_MAP_INFO& record) {
    // Copied first, because setGrade and setImage work from m_info and not from the argument.
    m_info = record;
    puzzletable::ReplaceInText(this, "<text>01", "##ALBUM_PUZZLE_NUMBER##", std::to_string(m_info.index));
    const int reward = m_info.rewardUID_01;
    if (gfx::Node* icon = getControl("<layer>reward")) {
        icon->removeAllChildrenWithCleanup(true);
        cUtil::AddIconImage(icon, 0, reward, 0, -1, 0, false);
    }
    puzzletable::ReplaceInText(this, "<text>02", "##ITEM_NAME##", cUtil::SetIconName(nullptr, reward, 0, -1, 0));
    setGrade();
    setImage();
}

void cPuzzleCollectionItem::setGrade() { puzzletable::ShowStars(this, m_info.difficulty); }

void cPuzzleCollectionItem::setImage() {
    gfx::Node* layer = getControl("<layer>puzzle");
    CCQ7UILayerEx* picture = layer ? puzzletable::WholePicture(m_info) : nullptr;
    if (!picture) return;
    puzzletable::FitInto(layer, picture);
    const gfx::Size size = layer->getContentSize();
    // Set after FitInto, so this position is the one that stands. The negative divisors place the
    // picture at negative coordinates: a layer 250 wide and 230 high gives about (-200, -200).
    picture->setPosition(gfx::Vec2(size.width / -1.25f, size.height / -1.15f));
    layer->addChild(picture);
}

void cPuzzleCollectionItem::OnCommand(gfx::Node*, void* command) { guidecontent::TakeCommand(command); }

cPuzzleCollection* cPuzzleCollection::create() {
    return init_autorelease(new (std::nothrow) cPuzzleCollection(), [](cPuzzleCollection* album) {
        if (!album->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        album->setCommandTarget(album, &cPuzzleCollection::OnCommand);
        album->m_sortType = SORT_INDEX_ASC;
        album->m_completeType = COMPLETE_NONE;
        album->m_group = kAllGroups;
        album->updateList();
        album->InitTab();
        return true;
    });
}

void cPuzzleCollection::InitTab() {
    m_groups.clear();
    const std::vector<PUZZLE_MAP_INFO> categories = puzzletable::Categories();
    char font[32];
    char button[32];
    const int count = static_cast<int>(categories.size());
    // Runs one turn more than there are categories: with 4 categories, sp1 to sp4 name them and
    // sp5 stands for all groups. A number whose label or button is absent from the screen is
    // skipped without shifting the others.
    for (int n = 1; n <= count + 1; ++n) {
        std::snprintf(font, sizeof font, "<_text>sp%d", n);
        std::snprintf(button, sizeof button, "<_btn>sp%d", n);
        if (!getControl(font) || !getControl(button)) continue;
        if (n > count) {
            puzzletable::SetText(this, font, "mg1891");
            m_groups[button] = kAllGroups;
        } else {
            const PUZZLE_MAP_INFO& defining = categories[n - 1];
            puzzletable::SetText(this, font, puzzletable::Field(defining.categoryName, sizeof defining.categoryName));
            // Stored as the 1-based place in Categories(), which updateList turns back into a
            // vector index with m_group - 1.
            m_groups[button] = n;
        }
    }
    puzzletable::CloseDropDown(getControl("<scene>tap_bg1"));
    puzzletable::CloseDropDown(getControl("<scene>tap_bg2"));
}

void cPuzzleCollection::setSortType(int type) {
    m_sortType = type;
    updateList();
}

void cPuzzleCollection::setSortCompleteType(int type) {
    m_completeType = type;
    if (gfx::Node* dropDown = getControl("<scene>tap_bg1")) dropDown->setVisible(false);
    // The rebuild makes new entries, so buttons that OnCommand switched off while the drop-down
    // was open do not carry over.
    updateList();
}

void cPuzzleCollection::setShowGroupID(int group) {
    m_group = group;
    updateList();
}

void cPuzzleCollection::updateList() {
    std::vector<PUZZLE_MAP_INFO> first;
    std::vector<PUZZLE_MAP_INFO> second;
    for (const PUZZLE_MAP_INFO& puzzle : puzzletable::Puzzles(m_group)) {
        // Without a completion order everything goes into the first part, which gives one sorted
        // list. Otherwise a 20-piece puzzle with 20 placed goes into the first part and one with
        // 19 into the second.
        if (m_completeType == COMPLETE_NONE || puzzletable::PlacedCount(puzzle.index) >= puzzle.pcsCount)
            first.push_back(puzzle);
        else
            second.push_back(puzzle);
    }
    std::string caption = "mg1891";
    if (m_group != kAllGroups) {
        const std::vector<PUZZLE_MAP_INFO> categories = puzzletable::Categories();
        // A group outside the category table keeps the caption of the all-groups view instead of
        // reading past the vector.
        if (m_group >= 1 && m_group <= static_cast<int>(categories.size()))
            caption = puzzletable::Field(categories[m_group - 1].categoryName, sizeof categories[m_group - 1].categoryName);
    }
    puzzletable::SetText(this, "<_text>Sp", caption);
    const auto order = [this](const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) { return Before(m_sortType, a, b); };
    std::sort(first.begin(), first.end(), order);
    std::sort(second.begin(), second.end(), order);

    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>item"));
    if (!scroll) return;
    // Locked only after the null check, so that each lock is matched by the unlock at the end.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    gfx::Node* row = nullptr;
    int inRow = 0;
    for (const std::vector<PUZZLE_MAP_INFO>* part : {&first, &second}) {
        for (const PUZZLE_MAP_INFO& puzzle : *part) {
            cPuzzleCollectionItem* item = cPuzzleCollectionItem::create();
            // A failed entry leaves no gap, because inRow grows only after an entry has joined the
            // row.
            if (!item) continue;
            item->setInfo(puzzle);
            const gfx::Size size = puzzletable::SizeOf(item);
            // The row is made when its first entry is ready, so no empty row is added, and it
            // takes its height from that entry. A row runs on across the two parts: 4 complete and
            // 3 incomplete puzzles give rows of 3, 3 and 1.
            if (!row) {
                row = gfx::Node::create();
                row->setContentSize(gfx::Size(scroll->getContentSize().width, size.height));
            }
            item->setPosition(gfx::Vec2(inRow * size.width, 0));
            row->addChild(item, 0, inRow);
            if (++inRow == kItemsPerRow) {
                scroll->addItem(row);
                row = nullptr;
                inRow = 0;
            }
        }
    }
    if (row) scroll->addItem(row);
    scroll->unlockUpdateItem();
}

void cPuzzleCollection::SetScrollItemEnable(bool enabled) {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>item"));
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        gfx::Node* row = scroll->getItemByIndex(i);
        for (int k = 0; row && k < kItemsPerRow; ++k)
            if (auto* item = dynamic_cast<CCQ7UILayer*>(row->getChildByTag(k)))
                puzzletable::EnableButton(item->getControl("<btn>bg"), enabled);
    }
}

std::vector<int> cPuzzleCollection::listedIndexes() const {
    std::vector<int> indexes;
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(getControl("<scroll>item"));
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        gfx::Node* row = scroll->getItemByIndex(i);
        for (int k = 0; row && k < kItemsPerRow; ++k)
            if (auto* item = dynamic_cast<cPuzzleCollectionItem*>(row->getChildByTag(k)))
                indexes.push_back(item->getInfo().index);
    }
    return indexes;
}

void cPuzzleCollection::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name.empty()) return;
    gfx::Node* order = getControl("<scene>tap_bg1");
    gfx::Node* groups = getControl("<scene>tap_bg2");
    if (name == "<btn>Latest") {
        setSortType(m_sortType == SORT_INDEX_ASC ? SORT_INDEX_DESC : SORT_INDEX_ASC);
    } else if (name == "<btn>class") {
        setSortType(m_sortType == SORT_REWARD_ASC ? SORT_REWARD_DESC : SORT_REWARD_ASC);
    } else if (name == "<btn>class1") {
        // The toggle answers true when the drop-down has just opened, so the entries are switched
        // off under an open drop-down and on again when it closes. The group drop-down is then
        // hidden, so that the two are not open together.
        SetScrollItemEnable(!ToggleDropDown(order));
        if (groups) groups->setVisible(false);
    } else if (name == "<btn>Sp") {
        if (order) order->setVisible(false);
        SetScrollItemEnable(!ToggleDropDown(groups));
    } else if (name == "<_btn>class4") {
        setSortCompleteType(COMPLETE_NONE);
    } else if (name == "<_btn>class3") {
        setSortCompleteType(COMPLETE_FIRST);
    } else if (name == "<_btn>class2") {
        setSortCompleteType(COMPLETE_FIRST_2);
    } else {
        auto found = m_groups.find(name);
        if (found == m_groups.end()) return;
        if (groups) groups->setVisible(false);
        setShowGroupID(found->second);
    }
}
