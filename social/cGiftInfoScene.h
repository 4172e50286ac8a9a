// @file One row of the mailbox popup: a mail or a received heart, its texts, time and tap.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7UILayerEx.h"

#include "ui/CCQ7PopupEx.h"

class CCQ7Sprite;
class cMailBoxInfo;
class cReceiveSocialPointInfo;
class cQ7PopupLayer;

/// Told when a box-opening effect ends.
class cGiftBoxOpenEffectDelegate {
public:
    virtual ~cGiftBoxOpenEffectDelegate() = default;
    virtual void didEndEffect() = 0;
};

/// The box-opening effect of a mail box ("ItemOpen_Bound" of the remapped "spr/Store_Goods.q7spr"), a modal
/// popup on the current popup layer (z 10, tag 118) that plays the box's open scene once, tells its delegate and
/// removes itself.
class cGiftBoxOpenEffect : public CCQ7PopupEx {
public:
    static constexpr int kTag = 118;
    /// The effect on the current popup layer, or null (no layer, no scene); the delegate is not retained.
    static cGiftBoxOpenEffect* show(const std::string& effectScene, cGiftBoxOpenEffectDelegate* delegate);
    /// Drops the delegate (its row is going away).
    void forgetDelegate() { m_delegate = nullptr; }

protected:
    cGiftBoxOpenEffect() = default;

private:
    void ended();

    cGiftBoxOpenEffectDelegate* m_delegate = nullptr;
    CCQ7Sprite* m_effect = nullptr;
};

/// One row of the mailbox popup's list ("spr/gift.q7spr": "list" for a heart, "list1" for a mail). It keeps only
/// the uid and looks the mail or heart up in the mailbox each time; tapping it collects the heart or receives the
/// mail through its checks and the reward popup.
///
/// Points of attention:
/// - The time left is recomputed every second from the limit date and the server time.
/// - Main thread only.
class cGiftInfoScene : public CCQ7UILayerEx, public cGiftBoxOpenEffectDelegate {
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
    /// The box-opening effect ended: the reward popup.
    void didEndEffect() override { showShopPopup(); }
    ~cGiftInfoScene() override;

private:
    void showShopPopup();
    void startCountDown();
    void showGiftBoxOpenEffect();

    int64_t m_heartUid = -1;
    int64_t m_mailUid = -1;
    int64_t m_limit = 0;       ///< the limit date counted down to
    int64_t m_leftTime = 0;
    cQ7PopupLayer* m_popup = nullptr;  ///< the mailbox popup (an ancestor), not retained
    gfx::RefPtr<cGiftBoxOpenEffect> m_opening;  ///< the box-opening effect playing for this row, or null
};
