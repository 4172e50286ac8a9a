// @file The message box of connection events (so far only the error-disconnect entry of the master request).
#pragma once

#include <string>

#include "ui/cMessageBox.h"

/// The message box of connection events: login elsewhere, withdrawal, server errors, forced disconnects.
///
/// Points of attention:
/// - Main thread only.
class cConnectionMessageBox : public cMessageBox {
public:
    // Not wired yet: will show the type-0 box of the two string-table keys on the current scene, whose
    // buttons return to the intro scene; counts the calls and keeps the last keys for now.
    static void ShowMessageBoxErrorDisconnect(const char* textKey, const char* titleKey);
    static int getErrorDisconnectCount();
    static const std::string& getLastErrorDisconnectText();
    static const std::string& getLastErrorDisconnectTitle();

protected:
    cConnectionMessageBox() = default;
};
