// @file The pending link action.
#include "core/stRunActionLink.h"

stRunActionLink::~stRunActionLink() { Clear(); }

void stRunActionLink::Clear() {
    iAction = -1;
    strValue.clear();
    iOption = 0;
}
