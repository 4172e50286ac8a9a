// @file The clan feature's message box: six layouts, tag 641 on the popup layer, a notice that closes by itself.
#pragma once

#include "ui/CCQ7ResizablePopupEx.h"

/// The clan screens' own message box, added to the current scene's popup layer at its default
/// z-order with the caller's tag (641 everywhere).
///
/// Types (`eType`, layouts of "spr/pop_common.q7spr", open action 3): 0 "CommonPopup0" (`showOk`),
/// 1 "CommonPopup1" (`showYesNo`), 2 "CommonPopup0" (`showError`), all three dimmed; 3
/// "Access_popup" (`showNotice`), 4 "club_accept" (`showAccept`), 5 "club_member_rating"
/// (`showMemberGrade`), not dimmed. The notice closes after 3 s or at the first touch inside or
/// outside it; the others swallow touches outside.
///
/// Made by `node()` (autoreleased, null when the init fails); owned by the popup layer.
///
/// Points of attention:
/// - The show operations answer null without a current popup layer or when the layout does not
///   load.
/// - The Back key follows the resizable popup's rules.
/// - Main thread only.
class cFamilyMessageBox : public CCQ7ResizablePopupEx {
public:
    enum eType {
        eType_Ok = 0,
        eType_YesNo = 1,
        eType_Error = 2,
        eType_Notice = 3,
        eType_Accept = 4,
        eType_MemberGrade = 5,
    };
    /// The tag every clan screen gives its boxes.
    static constexpr int kFamilyTag = 641;
    /// Seconds a notice stays.
    static constexpr float kNoticeSeconds = 3.0f;

    static cFamilyMessageBox* node();

    /// Loads the type's layout and sets up its touch rules; false above type 5 or on a failed load.
    bool initFamilyMessageBox(eType type);

    static cFamilyMessageBox* showOk(const char* textKey, const char* titleKey, int tag, void* target = nullptr,
                                     CommandFunc func = CommandFunc());
    static cFamilyMessageBox* showYesNo(const char* textKey, const char* titleKey, int tag, void* target = nullptr,
                                        CommandFunc func = CommandFunc());
    static cFamilyMessageBox* showAccept(const char* textKey, const char* titleKey, int tag, void* target = nullptr,
                                         CommandFunc func = CommandFunc());
    /// Body only.
    static cFamilyMessageBox* showMemberGrade(const char* textKey, int tag, void* target = nullptr,
                                              CommandFunc func = CommandFunc());
    /// The result-code text under title "s1829", tag 641.
    static cFamilyMessageBox* showError(int resultCode);
    /// Body only (an empty title), tag 641.
    static cFamilyMessageBox* showNotice(const char* textKey);
    /// Closes the clan box (tag 641) of the current popup layer.
    static void closeFamilMessageBox();

    /// Sound effect 7, then the box closes (the command target of every box).
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7ResizablePopupEx::onCommand;
    /// Closes the box (the notice's timer).
    void noticeEnd();

protected:
    cFamilyMessageBox() = default;

private:
    /// Builds, fills and adds a box; null without a popup layer or layout.
    static cFamilyMessageBox* show(eType type, const char* body, const char* title, int tag, void* target,
                                   CommandFunc func);
};
