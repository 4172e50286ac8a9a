// @file The mailbox popup: the hearts and mail tabs, their lists, receive buttons and paging.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SceneFactory.h"
#include "social/cMailboxReceiveResultPopup.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cQ7PopupLayer.h"

class cMailBoxInfo;
class cReceiveSocialPointInfo;
class cGiftInfoScene;

/// The tabs of the mailbox popup.
enum eGiftState { GiftStateNone = -1, GiftStateHeart = 0, GiftStateMail = 1 };

/// The mailbox popup ("spr/lobby_tabbg.q7spr", "lobbyBg_mail", with the list view "ticket" of "spr/gift.q7spr"
/// in its "<layer>dice"), the child of tag 124 of the current popup layer. It follows the mailbox through the
/// refresh notices and pages further entries when the list is scrolled to its end.
///
/// Points of attention:
/// - The mail tab's receive button starts receive-all; the hearts tab's collects every heart and offers to
///   send hearts back to their senders.
/// - While receive-all works the receive button keeps its state.
/// - Main thread only.
class cGiftScene : public cQ7PopupLayer, public CCQ7ScrollLayerDelegate, public cMailboxReceiveAllPopupDelegate {
public:
    static constexpr int kTag = 124;
    static constexpr int kMessageBoxTag = 499;

    /// Whether the node is the mailbox popup.
    static bool isGiftScene(const gfx::Node* node) { return dynamic_cast<const cGiftScene*>(node) != nullptr; }
    /// Replaces a child of tag 124 of the current popup layer with a new mailbox popup; nothing without a layer.
    static void show();
    /// The mailbox popup on the current popup layer, or null.
    static cGiftScene* getShowPopup();
    /// Closes the shown mailbox popup; nothing when none is shown.
    static void closeShowPopup();
    template <class U>
    friend U* ::createSceneLayer();

    /// Loads the popup and its list view and chooses the first tab; false without the popup's scene.
    bool initGift();
    void onEnter() override;
    void onExit() override;
    void setGiftState(eGiftState state);
    eGiftState getGiftState() const { return m_state; }
    void refresh(eVantorDataType type, void* data) override;
    int onscriptCommandMessage(const char* command, int a, int b) override;
    void scrollLayerScrolling(bool top, bool bottom) override;
    void didClickReceiveAll() override;
    void autoScrollTouchDisable(float seconds);
    bool getScrollTouchEnable() const;
    void setGiftViewScrollbarLock(bool locked);
    bool checkIsSameMailBox(const cMailBoxInfo* mail) const;
    bool checkIsSameSPoint(const cReceiveSocialPointInfo* heart) const;
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandAskSendHeartAll(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    CCQ7UILayerEx* getListView() const { return m_view; }
    CCQ7ScrollLayer* getList() const;
    const std::vector<int64_t>& getSendBackUids() const { return m_sendBack; }

protected:
    cGiftScene() = default;

private:
    void initStateDefault();
    void commonUpdate();
    void setGiftTab();
    void setGiftViewNoticeBar();
    void setGiftViewItems();
    void setGiftViewItemsAndRestoreScrollPosition();
    void setGiftViewItem(const cMailBoxInfo* mail);
    void setGiftViewItemsBlankBg();
    void showAskSendHeartAllPopup();
    void confirmGift();
    void closeGift();
    static bool listed(const cMailBoxInfo* mail);

    eGiftState m_state = GiftStateNone;
    CCQ7UILayerEx* m_view = nullptr;  ///< the list view (a child), or null
    std::vector<int64_t> m_sendBack;  ///< the senders of the last send-back offer
    bool m_closing = false;
};
