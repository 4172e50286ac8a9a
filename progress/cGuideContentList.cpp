// @file One row of a guide list.
#include "progress/cGuideContentList.h"

#include <new>

cGuideContentList* cGuideContentList::node() {
    cGuideContentList* row = new (std::nothrow) cGuideContentList();
    if (row && row->init()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}
