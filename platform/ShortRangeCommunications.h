// @file The bridge to the Java side's Bluetooth and NFC manager: device support, modes, start and stop, events.
#pragma once

#include <map>
#include <string>
#include <vector>

/// Listener of the short-range events; operations in slot order.
class ShortRangeCommunicationsInterface {
public:
    virtual ~ShortRangeCommunicationsInterface() = default;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void scannedPayload(std::string payload) = 0;
    virtual void bluetoothDenied() = 0;
};

/// The short-range communication bridge to "kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager".
/// One process-wide instance, made on first use by getInstance().
///
/// Points of attention:
/// - Modes up to 99 advertise, modes above 99 scan.
/// - A missing Java method makes a call do nothing; support queries then answer false and
///   getNFCPayload "".
/// - Without a listener the events are dropped; the listener is not owned.
/// - Main thread only.
class ShortRangeCommunications {
public:
    enum _MODE : int {
        MODE_NONE = 0,
        MODE_NFC = 1,
        MODE_BLUETOOTH = 2,
        MODE_BLE_ADVERTISE = 3,
        MODE_BLUETOOTH_2 = 4,
        MODE_BLUETOOTH_SCAN = 101,
        MODE_BLE_SCAN = 102,
        MODE_BLUETOOTH_SCAN_2 = 204,
    };

    static ShortRangeCommunications* getInstance();

    /// Once: the preference list 2, 3, 1, 4, 101, 102, 204, the device flags from Java and the support map.
    void initialize();
    bool isInitialized() const { return m_initialized; }
    /// Tests: back to the state before initialize (the listener is kept).
    void resetForTest();
    /// False for an unlisted mode (and before initialize).
    bool isSupported(_MODE mode) const;
    /// Refuses an unsupported mode; else keeps it and passes it to Java.
    bool selectMode(_MODE mode);
    /// The first supported advertising (scanning) mode in preference order; false when none.
    bool selectDefaultAdvertiser();
    bool selectDefaultScanner();
    _MODE getSelectedMode() const { return m_selectedMode; }
    const std::vector<_MODE>& getPreferredModes() const { return m_preferred; }

    void setServiceName(std::string name);
    void setActionDuration(int duration);
    void stop();
    void startScan();
    void startAdvertising(std::string payload);
    void startAdvertisingAndScan(std::string payload);
    /// Reads the NFC payload from Java and, when there is one, tells Java to remove it.
    std::string getNFCPayload();

    bool getPlatformIsSupportedBluetooth();
    bool getPlatformIsSupportedBluetoothLowEnergy();
    bool getPlatformIsSupportedScanBluetoothLowEnergy();
    bool getPlatformIsSupportedAdvertiseBluetoothLowEnergy();
    bool getPlatformIsSupportedNFC();

    /// The listener of the events (null: none).
    void setShortRangeCommunicationsInterface(ShortRangeCommunicationsInterface* listener) { m_listener = listener; }
    ShortRangeCommunicationsInterface* getShortRangeCommunicationsInterface() const { return m_listener; }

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

    bool m_initialized = false;
    bool m_bluetooth = false;
    bool m_bluetoothLowEnergy = false;  ///< read, decides no mode
    bool m_scanLowEnergy = false;
    bool m_advertiseLowEnergy = false;
    bool m_nfc = false;
    std::vector<_MODE> m_preferred;      ///< modes in preference order
    std::map<_MODE, bool> m_supported;   ///< support per listed mode
    std::string m_nfcPayload;            ///< the NFC payload last read
    _MODE m_selectedMode = MODE_NONE;
    ShortRangeCommunicationsInterface* m_listener = nullptr;  ///< the one listener, not owned
};
