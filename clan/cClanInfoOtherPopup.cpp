// @file The information popup of another clan.
#include "clan/cClanInfoOtherPopup.h"

#include <string>

#include "core/cCallTrace.h"

void cClanInfoOtherPopup::show(const stFAMILY_INFO& clan, int mode) {
    cCallTrace::recordCall("cClanInfoOtherPopup::show", std::to_string(int64_t{clan.FamID}) + "," + std::to_string(mode));
}

void cClanInfoOtherPopup::SetMemberList() {
    cCallTrace::recordCall("cClanInfoOtherPopup::SetMemberList", std::to_string(m_famID));
}
