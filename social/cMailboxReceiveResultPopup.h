// @file The progress and result popup of receive-all, its currency panels, and the receive-all confirmation.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "data/cMailBoxInfo.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cQ7PopupLayer.h"

class CCQ7Sprite;
class cMailBoxReceiver;

/// One currency panel of the result popup: the running amount and count of one currency type, with a looping
/// receive effect while receive-all works and a finish effect once it ended.
class cMailboxCurrencyView : public CCQ7UILayerEx {
public:
    /// The panel of the currency type (2 diamonds, 5 gold, 4 hearts, 15 card potion, 16 magic item potion);
    /// null for another type or when its scene does not load. Autoreleased.
    static cMailboxCurrencyView* create(int currencyType, cMailBoxReceiver* receiver);
    /// The amount ("<text>text1", grouped) and the count text ("<text>text2").
    virtual void setCurrency();
    /// `setCurrency`, then the effects of the controller's state.
    void refreshPanel();
    int getCurrencyType() const { return m_currencyType; }
    CCQ7Sprite* getReceiveEffect() const { return m_receiveEffect; }
    CCQ7Sprite* getFinishEffect() const { return m_finishEffect; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMailboxCurrencyView() = default;

private:
    struct Row;
    bool initWithRow(const Row& row, cMailBoxReceiver* receiver);
    void buildEffect(const char* receiveScene);

    const Row* m_row = nullptr;
    int m_currencyType = 0;
    cMailBoxReceiver* m_receiver = nullptr;  ///< the controller (a process singleton)
    CCQ7Sprite* m_receiveEffect = nullptr;   ///< child of "<layer>effect", or null
    CCQ7Sprite* m_finishEffect = nullptr;    ///< child of "<layer>effect", or null
};

/// The progress and result popup of receive-all ("spr/gift.q7spr", "mailbox_popup%d" by the number of
/// currencies to receive), on the current popup layer under tag 93.
///
/// Always holds: closing it (close button, Back key) stops receive-all and tells the current scene what was
/// received (`VantorDataMailboxDidEndReceive` with a `MailboxReceiveInfo`); "<btn>okBtn" tells and closes.
///
/// Points of attention:
/// - Not made when no currency has a mail to receive.
/// - Main thread only.
class cMailboxReceiveResultPopup : public cQ7PopupLayer {
public:
    static constexpr int kTag = 93;
    static constexpr int kPanelTag = 100;
    enum eState { kInProgress = 0, kFinished = 1, kFinishedWithMailsLeft = 2 };

    /// Replaces a popup of tag 93 on the current popup layer with a new one for the controller.
    static void show(cMailBoxReceiver* receiver);
    /// Refreshes the shown popup from its controller.
    static void refreshShown();
    /// A visible popup of tag 93 is on the current popup layer.
    static bool isShowed();
    /// The popup of tag 93 on the current popup layer, or null.
    static cMailboxReceiveResultPopup* getShown();

    /// Loads the scene for the controller's will-receive counts and builds the panels; false when none.
    bool initWithReceiver(cMailBoxReceiver* receiver);
    void setMailBoxReceiver(cMailBoxReceiver* receiver);
    /// Maps the controller's state (1, 2 -> 0; 4 -> 1; 5 -> 2; 0, 3 keep) and shows it; not while closing.
    void setUpdateData();
    void setState(eState state);
    eState getState() const { return m_state; }
    void setTitleAndBottomText();
    void setButton();
    void setCurrency();
    void buildCurrencyView();
    cMailboxCurrencyView* createMailboxCurrencyView();
    /// Tells the current scene the received counts and the fly-in start ("<btn>okBtn" centre).
    void notify();
    void ok();
    void cencel();
    void close();
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMailboxReceiveResultPopup() = default;

private:
    bool hasPanel(int currencyType) const;
    MailboxReceiveInfo receiveInfo();
    static void tellScene(MailboxReceiveInfo info);

    cMailBoxReceiver* m_receiver = nullptr;  ///< the controller (a process singleton)
    eState m_state = kFinished;
    bool m_closing = false;
};

/// Told when the player confirms receive-all.
class cMailboxReceiveAllPopupDelegate {
public:
    virtual ~cMailboxReceiveAllPopupDelegate() = default;
    virtual void didClickReceiveAll() = 0;
};

/// The receive-all confirmation ("spr/gift.q7spr", "GiftPopup2"), modal, tag 92 on the current popup layer.
class cMailboxReceiveAllPopup : public cQ7PopupLayer {
public:
    static constexpr int kTag = 92;

    /// Replaces a popup of tag 92 with a new one telling the delegate (not owned; it must outlive the popup).
    static cMailboxReceiveAllPopup* show(cMailboxReceiveAllPopupDelegate* delegate);
    void OnCommand(gfx::Node* sender, void* command);
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMailboxReceiveAllPopup() = default;

private:
    cMailboxReceiveAllPopupDelegate* m_delegate = nullptr;
};
