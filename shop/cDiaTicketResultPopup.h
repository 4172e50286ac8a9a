// @file The dia-ticket result popup (so far only its show operation).
#pragma once

#include <string>

#include "core/cCallTrace.h"

/// The popup that shows what a dia ticket gave. Only the show operation the lobby calls exists yet.
///
/// Points of attention:
/// - Main thread only.
class cDiaTicketResultPopup {
public:
    cDiaTicketResultPopup() = delete;

    // Not wired yet: will show the ticket result of the message (three int32 values after the header); records
    // the call ("cDiaTicketResultPopup::show(a,b,c)") with the values for now.
    static void show(int first, int second, int third) {
        cCallTrace::recordCall("cDiaTicketResultPopup::show",
                               std::to_string(first) + "," + std::to_string(second) + "," + std::to_string(third));
    }
};
