// @file Refreshing the buttons of the open item popups.
#include "items/cItemPopupButtons.h"

#include <string>

#include "core/cCallTrace.h"

void cItemPopupButtons::refresh(gfx::Node* popup, int tag) {
    if (popup) cCallTrace::recordCall("cItemPopupButtons::refresh", std::to_string(tag));
}
