// @file Behaviour of the client table records: the recommendation row's conversion and the emblem-list order.
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/ClientGuideRecords.h"
#include "data/ClientLobbyRecords.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"

RECOMMEND_GUIDE_INFO::RECOMMEND_GUIDE_INFO() { std::memset(this, 0, sizeof(*this)); }

void RECOMMEND_GUIDE_INFO::copyFrom(const RECOMMEND_GUIDE_INFO_file& file) {
    id = file.id;
    iTouchHide = file.iTouchHide;
    iStoryModeAutoCloseTime = file.iStoryModeAutoCloseTime;
    std::memcpy(iAutoCloseTime, file.iAutoCloseTime, sizeof(iAutoCloseTime));
    std::memset(strContent, 0, sizeof(strContent));
    std::memcpy(strContent, file.strContent, strnlen(file.strContent, sizeof(file.strContent)));
    iPlayCount = file.iPlayCount;
    uint64_t mask = 0;
    const std::string list(file.strMapIndex, strnlen(file.strMapIndex, sizeof(file.strMapIndex)));
    for (std::string piece : STRINGUTIL::Split(list, ',')) {
        // An empty piece names no map kind (atoi would read it as kind 0).
        if (STRINGUTIL::trim(piece).empty()) continue;
        const int mapKind = cUtil::GetCheckedInt(piece, -1);  // a piece that is no number names none
        if (mapKind >= 0 && mapKind <= 63) mask |= uint64_t(1) << mapKind;
    }
    enableMapBitFlag = static_cast<int64_t>(mask);
}

bool CompareFAMILY_EMBLEM_LIST_DATA(const stFAMILY_EMBLEM_LIST_DATA& a, const stFAMILY_EMBLEM_LIST_DATA& b) {
    return a.order < b.order;
}
