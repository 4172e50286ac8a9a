// @file Nearby invitations over Bluetooth LE (so far only the members the application object calls).
#pragma once

#include <cstdint>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// Controller of nearby invitations (cSingleton<BluetoothInterface>). Only the members the
/// application object calls exist yet.
///
/// Points of attention:
/// - Main thread only.
class BluetoothInterface : public gfx::Ref, public cSingleton<BluetoothInterface> {
public:
    BluetoothInterface();
    // Not wired yet: will stop scanning and advertising and free the item list.
    ~BluetoothInterface() override;

    // Not wired yet: will subtract the seconds spent in the background from the remaining
    // search time; keeps the last value for now.
    void applicationWillEnterForeground(int seconds);
    // Not wired yet: will lower the nearby-invitation cool-downs by dt seconds; adds dt to a total for now.
    void updateInvitingTime(float dt);
    /// The seconds handed to updateInvitingTime so far.
    float getInvitingTimeElapsed() const { return m_invitingTimeElapsed; }
    /// The seconds given to the last foreground notification (0 before any).
    int getLastForegroundSeconds() const { return m_lastForegroundSeconds; }
    // Not wired yet: will close the nearby-invitation popups; counts the calls for now.
    void closePopups() { ++m_closePopupsCount; }
    int getClosePopupsCount() const { return m_closePopupsCount; }
    // Not wired yet: will answer whether a nearby-device invitation from the uid is pending; answers whether a
    // test set one for now.
    bool getInvite(int64_t uid) const { return uid != 0 && uid == m_inviteUidForTest; }
    void setInviteForTest(int64_t uid) { m_inviteUidForTest = uid; }
    // Not wired yet: will stop scanning and advertising; counts the calls for now.
    void stop() { ++m_stopCount; }
    int getStopCount() const { return m_stopCount; }

private:
    float m_invitingTimeElapsed = 0.0f; ///< dt handed to updateInvitingTime
    int m_lastForegroundSeconds = 0;  ///< last value handed to applicationWillEnterForeground
    int m_closePopupsCount = 0;       ///< closePopups calls
    int m_stopCount = 0;              ///< stop calls
    int64_t m_inviteUidForTest = 0;   ///< the pending nearby invitation of the tests
};
