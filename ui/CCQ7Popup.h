// @file The modal popup of the UI framework (so far only its class-wide defaults).
#pragma once

/// Modal popup built from a multi-scene. Only the class-wide defaults exist yet: the default open
/// and close action types and the Back-key switch shared by every popup.
///
/// Points of attention:
/// - The defaults hold from static initialisation: open 2, close 2, Back-key closing off with
///   process type 0. Start-up sets the close type to 3 and switches Back-key closing on with type 2.
/// - Main thread only.
class CCQ7Popup {
public:
    static int s_defaultPopupOpenActionType;   ///< open action of popups asking for the default (2)
    static int s_defaultPopupCloseActionType;  ///< close action of popups asking for the default (2)
    static bool s_bKeypad_allPopupEnabled;     ///< every popup closes on the Back key
    static int s_eKeypadProcessType;           ///< how a Back key closes popups (0 until start-up)
    static int s_GlobalPopupUIState;           ///< state shared by all popups (0 at load)

    static void setDefaultPopupOpenActionType(int type) { s_defaultPopupOpenActionType = type; }
    static void setDefaultPopupCloseActionType(int type) { s_defaultPopupCloseActionType = type; }
    /// Switches Back-key closing of all popups and sets the process type.
    static void setIsKeypad_allPopupEnabled(bool enabled, int processType);
};
