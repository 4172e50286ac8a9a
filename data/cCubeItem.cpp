// @file One owned cube.
#include "data/cCubeItem.h"

#include <cstring>

#include "core/cGlobal.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_events.h"

const _CUBE_DATA_INFO* cCubeItem::getCubeInfo() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getCubeInfo(m_info.cubeStockID) : nullptr;
}

bool cCubeItem::isEmpty() const {
    const _CUBE_DATA_INFO* row = getCubeInfo();
    // A row whose own id is 0 counts as no cube, so a non-null getCubeInfo does not prove the cube
    // usable.
    return !row || row->nCubeId == 0;
}

std::string cCubeItem::getItemNameKey() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const _ITEM_INFO* row = global ? global->GetItemInfo(m_info.cubeStockID) : nullptr;
    // The length is bounded by the field, so a key that fills it without a terminator is not read
    // past its end.
    return row ? std::string(row->nameKey, strnlen(row->nameKey, sizeof(row->nameKey))) : std::string();
}
