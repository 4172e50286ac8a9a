// @file The room's invitation list: clan members, social friends and game friends to invite into the room.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "room/RoomCodes.h"
#include "social/cRoomFriendListView.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"

/// The kinds of the list; the short-range search works only while the kind is not 1.
enum cRoomFriendListPopupKind { kRoomFriendListKind_List = 0, kRoomFriendListKind_Bluetooth = 1 };

/// The room's invitation list ("spr/invite.q7spr", multi-scene "invite_N"), on the current popup layer under
/// tag 313: one row per candidate, online first and freshest login first, without the players seated in the room;
/// the friend status is asked for again at most every 60 s while the list has rows; outside invitations through
/// a messenger link, the social network's game-request dialog and the short-range search.
///
/// Always holds: a uid is listed at most once, in the lowest-numbered group that holds it (1 online clan
/// members, 2 online social friends, 3 online game friends, 4 to 6 the others); in a group the largest key
/// comes first and, among equal keys, the one inserted later.
///
/// Points of attention:
/// - The two refresh times belong to the room scene and survive the popup; without the room scene the refresh
///   does nothing.
/// - Only one messenger-link request runs at a time (the HTTP requester is shared).
/// - Main thread only.
class cRoomFriendListPopup : public CCQ7PopupEx {
public:
    using stInfo = cRoomFriendListView::stInfo;
    using Group = std::multimap<int64_t, stInfo>;

    static constexpr int kTag = tagRoom_FriendListPopup;
    static constexpr int kConfirmBoxTag = 605;
    static constexpr int kScanPopupTag = 262;
    static constexpr float kRefreshInterval = 0.1f;

    static cRoomFriendListPopup* node();
    /// Opens the list on the current popup layer (replacing one there); null without a layer or the scene file.
    static cRoomFriendListPopup* show();
    /// Starts the short-range search (the scan popup under tag 262), or tells the device cannot advertise.
    static void startNearbySearch();

    // --- virtual operations added, in slot order ---
    virtual int getCurrentKind() const { return m_currentKind; }
    virtual void setCurrentKind(int kind) { m_currentKind = kind; }
    virtual const std::string& getInviteParam() const { return m_inviteParam; }
    virtual void setInviteParam(const std::string& param) { m_inviteParam = param; }
    virtual int getMessengerType() const { return m_messengerType; }
    virtual void setMessengerType(int type) { m_messengerType = type; }
    virtual const Q7String& getMessengerName() const { return m_messengerName; }
    virtual void setMessengerName(const Q7String& name) { m_messengerName = name; }

    /// Loads the scene and builds the list (the base's `init` runs inside the load, so this has a name of its own).
    bool initList();
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onClosePopup() override;

    /// Rebuilds the rows from the held friend records.
    void updateFriendList();
    /// The candidates in list order; empty unless both friend maps exist.
    static void sortFriendList(std::vector<stInfo>& out);
    /// Emits the groups in order, skipping a uid already emitted.
    static void setSortList(std::vector<Group>& groups, std::vector<stInfo>& out);
    void updateEmpty();
    void setBgTextVisible(bool empty);
    void lockListBtn(bool enabled);
    void updateRefreshSchedule(float dt);
    /// The list's commands (named apart from the layer's virtual onCommand, which it would hide).
    void onListCommand(gfx::Node* sender, void* command);
    int onInviteFriend(int type);
    void _inviteconfirm(int type);
    void setInvitePARAM(const std::string& channelCode);
    void OnCommandSNS(gfx::Node* sender, void* command);
    void inviteRequestSchedule(float dt);
    /// The refusal mark on the row of the uid (and on the nearby row of the uid).
    void showInviteBusy(int64_t uid, int reason);
    void showInviteBusyBluetooth(int64_t uid, int reason);
    /// The row of the uid in the list, or null.
    cRoomFriendListView* findRow(int64_t uid) const;
    int getRowCount() const;

protected:
    cRoomFriendListPopup() = default;

private:
    void setListBgVisible(bool visible);
    bool listBgVisible() const;

    int m_currentKind = kRoomFriendListKind_List;  ///< cRoomFriendListPopupKind
    int m_messengerType = -1;                      ///< the chosen messenger (_postMessageType)
    std::string m_inviteParam;                     ///< the query of the messenger-link request
    Q7String m_messengerName;                      ///< the chosen messenger's display name
    size_t m_sortedCount = 0;                      ///< candidates of the last rebuild, seated ones included
};
