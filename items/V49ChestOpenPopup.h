// @file The chest-opening popup.
#pragma once

#include "ui/CCQ7Layer.h"

/// The popup that shows what a chest gave. Only the members the scene manager calls exist yet.
///
/// Points of attention:
/// - `isAlive` points at the shown popup, null when none is shown.
/// - Main thread only.
class V49ChestOpenPopup : public CCQ7Layer {
public:
    /// The popup while one is shown, else null.
    static V49ChestOpenPopup* isAlive;

    // Not wired yet: will ask the server again for the chest result after a reconnect; counts for now.
    void onReconnect(bool reconnected);
    int getReconnectCountForTest() const { return m_reconnectCount; }
    // Not wired yet: will stop waiting for the chest result when the connection is lost; counts for now.
    void onDisconnect() { ++m_disconnectCount; }
    int getDisconnectCountForTest() const { return m_disconnectCount; }

protected:
    V49ChestOpenPopup() = default;

private:
    int m_reconnectCount = 0;  ///< onReconnect calls
    int m_disconnectCount = 0; ///< onDisconnect calls
};
