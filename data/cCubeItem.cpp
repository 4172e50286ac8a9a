// @file One owned cube.
#include "data/cCubeItem.h"

#include "core/cGlobal.h"
#include "rules/TarnelItemRecords_events.h"

const _CUBE_DATA_INFO* cCubeItem::getCubeInfo() const {
    cGlobal* global = cSingleton<cGlobal>::m_pInstance;
    return global ? global->getCubeInfo(m_info.cubeStockID) : nullptr;
}

bool cCubeItem::isEmpty() const {
    const _CUBE_DATA_INFO* row = getCubeInfo();
    return !row || row->nCubeId == 0;
}
