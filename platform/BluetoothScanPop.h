// @file The nearby-player scan popup and its rows (so far the members the nearby controller calls).
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

#include <string>

class BluetoothItem;

/// The scan popup (tag 262 in the popup layer): the search for nearby players and their rows.
///
/// Points of attention:
/// - Main thread only.
class BluetoothScanPop : public CCQ7PopupEx {
public:
    enum { kBodySearching = 1, kBodySearchEnded = 2 };
    static constexpr int kEffectTag = 2;

    /// An empty popup (no scene), autoreleased; null on failure.
    static BluetoothScanPop* node();
    /// The popup of scene "bluetooth1_N" of "spr/invite.q7spr" (dim, open action 1) in its searching body;
    /// null without the scene.
    static BluetoothScanPop* simplePopup();
    /// Stops the nearby controller when it is scanning.
    static void stopScan();

    /// 1 searching, 2 search ended.
    void setupBodyUI(int state);
    int getBodyState() const { return m_bodyState; }
    /// "<text>time" shows "mgi1599" with the minutes and seconds.
    void updateBluetoothRemainSec(int seconds);
    /// Appends the row to "<scroll>list" (as a plain child without the list).
    void addItemBluetoothRoom(gfx::Node* row);
    /// An invited nearby user entered the room.
    void setInviteItem(long long uid);
    void OnCommand(gfx::Node* sender, void* command);

private:
    BluetoothScanPop() = default;
    void rebuildList();

    int m_bodyState = kBodySearching;
};

/// One nearby player's row in the scan popup: picture, name and an invite button that waits 10 s after
/// each invitation.
///
/// Points of attention:
/// - The wait countdown runs on the director's scheduler every frame while above 0.
/// - Main thread only.
class cBluetoothRoomListView : public CCQ7UILayerEx {
public:
    /// The row of an item from scene "bluetooth_list_N" of "spr/invite.q7spr"; null for no item or no scene.
    static cBluetoothRoomListView* create(BluetoothItem* item);

    void setInfo(BluetoothItem* item);
    void setProfile();
    void setBluetoothRoom(const std::string& name);
    void setLogin(bool login, bool off);
    void setWaitTime(long long seconds);
    void updateBluetoothRoom(float dt);
    void inviteBluetoothRoom();
    void sendInvite();
    void setControlVisible(const char* name, bool visible);
    /// In "<layer>refusal" the notice "mg2889" ("mg4432" for kind 6; kind 3 keeps the scene's text), tag 100,
    /// closed after 3 s by endBusy.
    void showBusy(int kind);
    void endBusy(float dt = 0.0f);
    void OnCommand(gfx::Node* sender, void* command);

    float getRemainWait() const { return m_remainWait; }
    long long getUserId() const { return m_userId; }

private:
    cBluetoothRoomListView() = default;
    void startCountdown();

    float m_remainWait = 0.0f;   ///< seconds until the next invitation
    float m_initialWait = 0.0f;  ///< the wait it started from
    long long m_userId = 0;
    std::string m_snsUid;
    int m_snsType = 0;
    std::string m_userName;
};
