// @file The notice that counts left-over purchases granted at login.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/PopupSequenceTypes.h"

/// The left-over purchase notice ("spr/pop_common.q7spr", "CommonPopup2"): "mg3436" with the number of left-over
/// purchases the server granted. It waits in the popup queue under sequence 19
/// (`popup_sequence_lobby_remainpurchase_popup`) until "<btn>okBtn" closes it; while it is queued, further grants
/// raise its counter instead of adding boxes.
///
/// Made by `node` (autoreleased, null when the layout cannot be loaded), owned by the popup queue.
///
/// Points of attention:
/// - Main thread only.
class cRemainNoticeBox : public CCQ7PopupEx {
public:
    static cRemainNoticeBox* node();
    /// Loads the layout, counter 0, command target `OnCommand`, then `AddChangeRemainCount`.
    bool init() override;
    /// Counter + 1; "<text>body" = "mg3436" with "##Count##" the counter.
    void AddChangeRemainCount();
    /// Click sound for every command; "<btn>okBtn" closes the box.
    void OnCommand(gfx::Node* sender, void* command);
    int getCount() const { return m_count; }

    /// Queue sequence of the box.
    static constexpr ePopupSequence kSequence = popup_sequence_lobby_remainpurchase_popup;

protected:
    cRemainNoticeBox() = default;

private:
    int m_count = 0;          ///< left-over purchases granted
    bool m_building = false;  ///< inside the file build of init
};
