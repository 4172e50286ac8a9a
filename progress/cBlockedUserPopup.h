// @file The popup that tells a blocked player why and until when (so far only its show operation).
#pragma once

#include <cstdint>
#include <string>

#include "core/cCallTrace.h"

/// The blocked-user popup. Only the show operation the lobby calls exists yet.
///
/// Points of attention:
/// - Main thread only.
class cBlockedUserPopup {
public:
    cBlockedUserPopup() = delete;

    // Not wired yet: will show the blocked-user popup with the block's end time and result code; records the
    // call ("cBlockedUserPopup::ShowBlockedUserPopup(endTime,code)") for now.
    static void ShowBlockedUserPopup(int64_t endTime, int code) {
        cCallTrace::recordCall("cBlockedUserPopup::ShowBlockedUserPopup",
                               std::to_string(endTime) + "," + std::to_string(code));
    }
};
