// @file Nearby invitations: the players found nearby, the invitations made to them, their countdowns.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"
#include "platform/ShortRangeCommunications.h"

/// One nearby player's payload. Built by info() from a JSON text; the texts are validated there.
class BluetoothItem {
public:
    /// The item of a payload, or null for an empty, non-JSON or unsafe one (caller owns the item).
    /// Accepted: string members only; "useruid" a positive decimal integer; "group", "channel",
    /// "snstype" empty or decimal integers; "picture" empty or an http(s) address of at most 512
    /// bytes; every other text at most 64 bytes; no control characters.
    static BluetoothItem* info(std::string payload);
    /// An item of the given texts; the countdown from the global re-invite times of the user.
    BluetoothItem(std::string group, std::string channel, std::string roomCode, std::string unique,
                  std::string userName, std::string picture, std::string userUid, std::string snsUid,
                  std::string snsType);

    /// The compact JSON form, members in the payload order.
    std::string toJson() const;

    float invitingTime = -1.0f;  ///< seconds until a re-invite; -1 none
    std::string group;
    std::string channel;
    std::string roomCode;
    std::string unique;
    std::string userName;
    std::string picture;
    std::string userUid;
    std::string snsUid;
    std::string snsType;
};

/// One invitation made to a nearby player.
struct BluetoothInviteInfo {
    char name[65];
    char picture[513];
    int32_t value1;
    int32_t value2;
};

/// Controller of nearby invitations (cSingleton<BluetoothInterface>): the list of nearby players
/// found, the invitations made from it, the countdowns and the scan popup (tag 262).
///
/// Points of attention:
/// - Nothing attaches this controller to the bridge: startAdvertisingAndScan starts nothing.
/// - Items are owned by the list; removeItem and clearItemList free them.
/// - Main thread only.
class BluetoothInterface : public gfx::Ref,
                           public cSingleton<BluetoothInterface>,
                           public ShortRangeCommunicationsInterface {
public:
    static constexpr int kScanPopupTag = 262;

    BluetoothInterface();
    ~BluetoothInterface() override;

    void onStart() override {}
    void onStop() override {}
    /// When initialised and not empty: updateItemList with the payload.
    void scannedPayload(std::string payload) override;
    /// Closes the scan popup like closePopups.
    void bluetoothDenied() override;

    void initBluetooth() { m_initialized = true; }
    bool getIsInitBluetooth() const { return m_initialized; }
    bool isSupportAdvertising() const { return m_initialized && m_advertisingSupported; }
    /// Starts nothing: false.
    bool startAdvertisingAndScan() { return false; }
    /// No invitation is ever answered (null for every user).
    const BluetoothInviteInfo* getInvite(long long uid) const;
    /// The listed item of the uid, or null.
    BluetoothItem* GetItem(long long uid);
    std::list<BluetoothItem*>& getItemList() { return m_items; }
    std::map<long long, BluetoothInviteInfo>& getInviteList() { return m_invites; }

    void clearItemList();
    void removeItem(std::string uid);
    void setInvite(long long uid, std::string name, std::string picture);
    /// Lists the payload's item unless it is invalid, listed already or its user is in the room.
    void updateItemList(const std::string& payload);
    bool checkDuplicateItem(std::string uid);

    void stop();
    bool startScan();
    /// Builds the local player's payload; answers the advertising-supported flag.
    bool startAdvertising();
    /// The local player's payload text of the last startAdvertising.
    const std::string& getOwnPayload() const { return m_ownPayload; }
    /// The friend timer's elapsed time: lowers the items' countdowns.
    void updateInvitingTime(float dt);
    /// One remaining-time tick: the search time loses one second.
    void updateRemain(float dt);
    int getRemain() const { return static_cast<int>(m_remain); }
    void setRemain(float seconds) { m_remain = seconds; }
    void applicationWillEnterForeground(int seconds);
    /// The seconds given to the last foreground notification (0 before any).
    int getLastForegroundSeconds() const { return m_lastForegroundSeconds; }
    void closePopups();

    bool isScanning() const { return m_scanning; }
    void setAdvertisingSupported(bool supported) { m_advertisingSupported = supported; }
    void setBusy(bool busy) { m_busy = busy; }

private:
    bool m_advertisingSupported = true;
    float m_remain = -1.0f;                       ///< remaining search seconds; -1 none
    std::list<BluetoothItem*> m_items;            ///< owned, in order of arrival
    std::map<long long, BluetoothInviteInfo> m_invites;
    bool m_busy = false;                          ///< the item list is changing
    float m_accumulated = 0.0f;                   ///< countdown time not applied yet
    bool m_initialized = false;
    bool m_scanning = false;
    std::string m_ownPayload;
    int m_lastForegroundSeconds = 0;
};
