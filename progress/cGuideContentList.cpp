// @file One row of a guide list.
#include "progress/cGuideContentList.h"

#include <new>

cGuideContentList* cGuideContentList::node() {
    return gfx::init_autorelease(new (std::nothrow) cGuideContentList(),
                                 [&](cGuideContentList* row) { return row->init(); });
}
