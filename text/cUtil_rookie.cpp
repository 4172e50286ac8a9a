// @file The rookie check before a game starts.
#include "text/RookieCheck.h"

#include <utility>

#include "core/cGlobal.h"

// Lets a game start only when the rookie check gives a result below 1; otherwise it answers false,
// and results 1 to 3 also open a message box. One function runs the check for a mode, and the
// other turns the result into a text and the single callback that belongs to it.
bool checkRookieStartAndPopup(int mode, void* target, cMessageBox::CommandFunc callback1,
                              cMessageBox::CommandFunc callback2, cMessageBox::CommandFunc callback3) {
    const int result = cSingleton<cGlobal>::sharedClass()->checkRookieStart(mode);
    return showRookieStartPopup(result, target, std::move(callback1), std::move(callback2), std::move(callback3));
}

bool showRookieStartPopup(int result, void* target, cMessageBox::CommandFunc callback1,
                          cMessageBox::CommandFunc callback2, cMessageBox::CommandFunc callback3) {
    if (result < 1) return true;
    const char* text = nullptr;
    cMessageBox::CommandFunc callback;
    switch (result) {
        case 1:
            text = "mg2236";
            callback = std::move(callback1);
            break;
        case 2:
            text = "mg2237";
            callback = std::move(callback2);
            break;
        case 3:
            text = "mg2235";
            callback = std::move(callback3);
            break;
        // A result above 3 blocks the start without a box, and none of the callbacks is passed on.
        default:
            return false;
    }
    if (cMessageBox* box = cMessageBox::ShowMessageBox(1, text, "mg2234", target, std::move(callback)))
        box->SetBtnText("mg2238", "mg2239");
    return false;
}
