// @file The emblem picker: the grid of the emblem table and the pick handed to the opener.
#include "clan/cClanSelectEmblemPopup.h"

#include <cmath>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanCreatePopup.h"
#include "clan/cClanSettingPopup.h"
#include "data/cDataFileManager.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

using namespace clanui;

// The emblem table becomes a grid of cells, and a pressed cell hands its emblem to whichever popup
// opened the picker. Each table row is first narrowed to the 16-bit fields of an emblem record,
// which the cell keeps. On a press the cell calls the picker's pick, which passes the record on to
// the opener and closes. Cells and picker hold plain pointers to each other and to the opener, so
// the opener has to stay alive as long as the picker is open.
stEMBLEM_INFO EmblemOf(const stFAMILY_EMBLEM_LIST_DATA& row) {
    return stEMBLEM_INFO{static_cast<int16_t>(row.icon), static_cast<int16_t>(row.BG), static_cast<int16_t>(row.frame),
                         static_cast<int16_t>(row.color)};
}

}  // namespace

bool cClanSelectEmblemItem::init(const stEMBLEM_INFO& emblem, gfx::Node* opener, cClanSelectEmblemPopup* emblemPopup) {
    if (!initWithMultiSceneOfFile(kFile, "emblem_item")) return false;
    m_emblem = emblem;
    m_opener = opener;
    m_emblemPopup = emblemPopup;
    setCommandTarget(this, &cClanSelectEmblemItem::onEmblemItemCommand);
    AddEmblem(this, "<layer>item", 1, emblem);
    return true;
}

void cClanSelectEmblemItem::onEmblemItemCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    // pick closes the popup that holds this cell, so it should remain the last step here.
    if (std::string(text) == "<btn>blank" && m_emblemPopup) m_emblemPopup->pick(m_emblem);
}

void cClanSelectEmblemPopup::show(gfx::Node* opener, int startType) {
    // The layer is tested first, so no picker is built when there is nowhere to put it.
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanSelectEmblemPopup>::create(opener, startType), kTag);
}

bool cClanSelectEmblemPopup::init(gfx::Node* opener, int startType) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Select_badge", true, 1)) return false;
    // Has to be set before buildCells, which passes the opener on to the cells.
    m_opener = opener;
    m_startType = startType;
    setCommandTarget(this, &cClanSelectEmblemPopup::onEmblemCommand);
    if (startType == kStartFromSetting) SetText(this, "<text>description", Text("mg11276"));
    buildCells();
    return true;
}

void cClanSelectEmblemPopup::buildCells() {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>badge_list");
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!list || !tables) return;
    const auto& rows = tables->GetFamilyEmblemListData();
    if (rows.empty()) return;
    // One cell measured: as many columns as the list's width holds, the spare width shared out as gaps.
    cClanSelectEmblemItem* probe = create_func<cClanSelectEmblemItem>::create(EmblemOf(rows.front()), m_opener, this);
    if (!probe) return;
    const gfx::Size cellSize = cUtil::itemContentSize(probe);
    const float w = cellSize.width, h = cellSize.height;
    const float width = list->getContentSize().width;
    // A zero width would break the division below. A list narrower than one cell gives 0 columns
    // and leaves the grid empty.
    if (w <= 0) return;
    const int columns = static_cast<int>(std::floor(width / w));
    if (columns <= 0) return;
    // For a list 500 wide and cells of 120, there are 4 columns with 20 to spare, so the gap is 5
    // and cells start at 0, 125, 250 and 375.
    const float gap = std::floor((width - static_cast<float>(columns) * w) / static_cast<float>(columns));
    gfx::Node* line = nullptr;
    for (size_t index = 0; index < rows.size(); ++index) {
        // The measured cell is reused as the first one rather than thrown away.
        cClanSelectEmblemItem* cell =
            index == 0 ? probe : create_func<cClanSelectEmblemItem>::create(EmblemOf(rows[index]), m_opener, this);
        if (!cell) continue;
        // With 4 columns, index 4 gives column 0 and opens the second line; index 5 gives column 1
        // in that same line.
        const int column = static_cast<int>(index % static_cast<size_t>(columns));
        if (column == 0) {
            line = gfx::Node::create();
            // The gap is added to the height as well, which spaces the lines as far apart as the
            // columns.
            line->setContentSize(gfx::Size(static_cast<float>(columns) * (gap + w), h + gap));
            list->addItem(line);
        }
        cell->setPosition(gfx::Vec2(static_cast<float>(column) * (gap + w), 0));
        line->addChild(cell);
    }
}

void cClanSelectEmblemPopup::pick(const stEMBLEM_INFO& emblem) {
    // The opener's actual type decides who receives the emblem, not m_startType, which only
    // affects the description text. An opener of neither type receives nothing, and the picker
    // still closes.
    if (auto* create = dynamic_cast<cClanCreatePopup*>(m_opener))
        create->SetEmblemInfo(emblem);
    else if (auto* setting = dynamic_cast<cClanSettingPopup*>(m_opener))
        setting->SetEmblemInfo(emblem);
    closePopup();
}

void cClanSelectEmblemPopup::onEmblemCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    // Only closing is handled here; picks arrive through the cells' own handler.
    if (std::string(text) == "<btn>close") closePopup();
}
