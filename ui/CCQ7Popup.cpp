// @file The modal popup of the UI framework (so far only its class-wide defaults).
#include "ui/CCQ7Popup.h"

int CCQ7Popup::s_defaultPopupOpenActionType = 2;
int CCQ7Popup::s_defaultPopupCloseActionType = 2;
bool CCQ7Popup::s_bKeypad_allPopupEnabled = false;
int CCQ7Popup::s_eKeypadProcessType = 0;
int CCQ7Popup::s_GlobalPopupUIState = 0;

void CCQ7Popup::setIsKeypad_allPopupEnabled(bool enabled, int processType) {
    s_bKeypad_allPopupEnabled = enabled;
    s_eKeypadProcessType = processType;
}
