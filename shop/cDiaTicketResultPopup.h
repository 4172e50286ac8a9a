// @file The popups of a diamond ticket's life shown from the lobby: the expiry notice, the daily-reward message
// (message 18026) and the reward effect.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CCQ7PopupEx.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/create_func.h"
#include "ui/cQ7PopupLayer.h"

#pragma pack(push, 1)
/// Message 18026: kind 2 or 3 a ticket expired (first value the ticket's item id), kind 4 a daily reward (the two
/// numbers of its text).
struct CSC_PRESENTATION {
    int32_t kind = 0;         ///< +0
    int32_t firstValue = 0;   ///< +4
    int32_t secondValue = 0;  ///< +8
};
#pragma pack(pop)
static_assert(sizeof(CSC_PRESENTATION) == 12, "CSC_PRESENTATION is 12 bytes");

/// The expiry notice, multi-scene "diaTicket_expire" of "spr/pop_store.q7spr", queued for the lobby (sequence
/// 58); its "<btn>ok" opens the currency shop's diamond tab. Made by `showExpirePopup`.
///
/// Points of attention:
/// - The daily-reward message is a message box shown at once when its second value is below 2, else queued.
/// - Main thread only.
class cDiaTicketResultPopup : public cQ7PopupLayer {
public:
    static constexpr ePopupSequence kSequence = popup_sequence_lobby_diaticket_popup;

    /// Kinds 2 and 3: the expiry notice; 4: the daily-reward message; any other kind nothing.
    static void show(const CSC_PRESENTATION& message);
    static void showExpirePopup(int itemId);
    static void showRewardPopup(int first, int second);
    bool initExpirePopup(int itemId);
    void OnCommand(gfx::Node* sender, void* command);

    template <class U>
    friend struct create_func;

protected:
    cDiaTicketResultPopup() = default;
};

/// The reward effect, multi-scene "vip_reward_ef" of "spr/lobby.q7spr": the owned ticket's daily diamonds and the
/// two values in its guide text. Made by `create_func<cDiaTicketRewardPopup>::create` (first, second); null unless
/// the player holds ticket 100003 or 100004 with its ticket row.
class cDiaTicketRewardPopup : public CCQ7PopupEx {
public:
    bool init(int first, int second);
    using CCQ7PopupEx::init;
    bool SetContent();
    void SetEffect() {}
    void DirectGetPopupClose() { closePopup(nullptr); }
    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }
    void onExit() override;

    template <class U>
    friend struct create_func;

protected:
    cDiaTicketRewardPopup() = default;

private:
    int m_first = 0;                       ///< first value of the guide text
    int m_second = 0;                      ///< second value of the guide text
    std::function<void()> m_closeCallback;  ///< run when the popup leaves the scene
};
