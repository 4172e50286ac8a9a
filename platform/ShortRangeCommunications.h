// @file The bridge to the Java side's Bluetooth LE and NFC manager (so far only its events).
#pragma once

#include <string>

/// Listener of the short-range events; operations in slot order.
class ShortRangeCommunicationsInterface {
public:
    virtual ~ShortRangeCommunicationsInterface() = default;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void scannedPayload(std::string payload) = 0;
    virtual void bluetoothDenied() = 0;
};

/// The short-range communication bridge: forwards the Java side's events to one listener. One
/// process-wide instance, made on first use by getInstance().
///
/// Points of attention:
/// - Without a listener the events are dropped; the listener is not owned.
/// - Main thread only.
class ShortRangeCommunications {
public:
    static ShortRangeCommunications* getInstance();

    /// The listener of the events (null: none).
    void setListener(ShortRangeCommunicationsInterface* listener) { m_listener = listener; }
    ShortRangeCommunicationsInterface* getListener() const { return m_listener; }

    /// Advertising or scanning started.
    void onStart();
    /// Advertising or scanning stopped (the reason is not passed on).
    void onStop(int reason);
    /// A payload was scanned; null is dropped.
    void scannedPayload(const char* payload);
    /// The player refused Bluetooth.
    void bluetoothDenied();

private:
    ShortRangeCommunications() = default;

    ShortRangeCommunicationsInterface* m_listener = nullptr;  ///< the one listener, not owned
};
