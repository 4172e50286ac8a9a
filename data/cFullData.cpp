// @file File-backed tables whose content is the newest whole file loaded for them.
#include "data/cFullData.h"

bool cFullData::load(stFileInfo& descriptor) {
    (void)descriptor;
    stFileInfo current = getCurrentFileInfo();
    return updateData(current);
}

bool cFullData::clear(stFileInfo& descriptor) {
    (void)descriptor;
    stFileInfo current = getCurrentFileInfo();
    return updateData(current);
}

stFileInfo cFullData::getCurrentFileInfo() const {
    const stFileInfo* best = nullptr;
    // Files are visited in load-file order, so ">=" lets the one sorting last win a tie.
    for (const auto& entry : m_loadedFiles) {
        const stFileInfo& info = entry.second;
        if (info.startTime < 0) continue;
        if (!best || info.startTime >= best->startTime) best = &info;
    }
    return best ? *best : stFileInfo();
}
