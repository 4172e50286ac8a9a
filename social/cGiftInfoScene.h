// @file One row of the mailbox popup: a mail or a received heart, its texts, time and tap.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7UILayerEx.h"

class cMailBoxInfo;
class cReceiveSocialPointInfo;
class cQ7PopupLayer;

/// One row of the mailbox popup's list ("spr/gift.q7spr": "list" for a heart, "list1" for a mail). It keeps only
/// the uid and looks the mail or heart up in the mailbox each time; tapping it collects the heart or receives the
/// mail through its checks and the reward popup.
///
/// Points of attention:
/// - The time left is recomputed every second from the limit date and the server time.
/// - Main thread only.
class cGiftInfoScene : public CCQ7UILayerEx {
public:
    static cGiftInfoScene* node();
    void InitGiftInfo(cMailBoxInfo* mail, cQ7PopupLayer* popup);
    void InitGiftInfo(cReceiveSocialPointInfo* heart);
    /// The message text of a mail's "message" field (a key, or a key and ";" numbers).
    static std::string messageText(const std::string& message);
    /// The age text key of a mail without expiry sent `age` seconds ago, with its day count.
    static std::string ageText(int64_t age);

    cMailBoxInfo* getMailBoxInfo() const;
    cReceiveSocialPointInfo* getReceiveSocialPointInfo() const;
    bool isSameItem(const cMailBoxInfo* mail) const;
    bool isSameItem(const cReceiveSocialPointInfo* heart) const;
    int64_t getLeftTime() const { return m_leftTime; }
    void setLeftTime(int64_t seconds) { m_leftTime = seconds; }
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandItem();
    void OnCommandTicket();
    void RefreshExpirationDate(float dt);

private:
    void showShopPopup();
    void startCountDown();

    int64_t m_heartUid = -1;
    int64_t m_mailUid = -1;
    int64_t m_limit = 0;       ///< the limit date counted down to
    int64_t m_leftTime = 0;
    cQ7PopupLayer* m_popup = nullptr;  ///< the mailbox popup (an ancestor), not retained
};
