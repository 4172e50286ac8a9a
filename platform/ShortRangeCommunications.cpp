// @file The bridge to the Java side's Bluetooth and NFC manager: device support, modes, start and stop, events.
#include "platform/ShortRangeCommunications.h"

#include "core/JavaCall.h"
#include "host/render/Q7Log.h"

namespace {
// Drives the Java Bluetooth and NFC manager through static JNI calls and relays its events to a
// single listener. The small helpers below each look up one Java method by name and signature and
// skip the call when the lookup fails. initialize must run before a mode is selected, since it
// fills the preference list and the support map that isSupported, selectMode and the two default
// selectors read. Events travel the other way, through onStart, onStop, scannedPayload and
// bluetoothDenied, and leave the selected mode unchanged.
const char kManagerClass[] = "kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager";

// The signature "()Z" must match the Java declaration exactly: no arguments, boolean result. A
// failed lookup and a Java false look the same to the caller.
bool callFlag(const char* method) {
    javacall::StaticMethod call(kManagerClass, method, "()Z");
    return call && call.callBool();
}

void callVoid(const char* method) {
    javacall::StaticMethod call(kManagerClass, method, "()V");
    if (call) call.callVoid();
}

void callInt(const char* method, int value) {
    javacall::StaticMethod call(kManagerClass, method, "(I)V");
    if (call) call.callVoid(static_cast<jint>(value));
}

void callText(const char* method, const std::string& text) {
    javacall::StaticMethod call(kManagerClass, method, "(Ljava/lang/String;)V");
    if (!call) return;
    // Built only after the lookup succeeded, since it needs the call's env. The named local keeps
    // the Java string alive until callVoid returns.
    javacall::JavaText value(call.env(), text.c_str());
    call.callVoid(value.get());
}
}  // namespace

ShortRangeCommunications* ShortRangeCommunications::getInstance() {
    // The instance is never deleted, so the returned pointer stays valid until the process ends.
    static ShortRangeCommunications* s_instance = new ShortRangeCommunications();
    return s_instance;
}

void ShortRangeCommunications::initialize() {
    if (m_initialized) return;
    m_initialized = true;
    // The order decides the defaults. A device with Bluetooth and low-energy advertising gets mode
    // 2 as default advertiser; without Bluetooth it gets mode 3, which stands ahead of NFC (1).
    m_preferred = {MODE_BLUETOOTH, MODE_BLE_ADVERTISE, MODE_NFC, MODE_BLUETOOTH_2,
                   MODE_BLUETOOTH_SCAN, MODE_BLE_SCAN, MODE_BLUETOOTH_SCAN_2};
    m_bluetooth = getPlatformIsSupportedBluetooth();
    m_bluetoothLowEnergy = getPlatformIsSupportedBluetoothLowEnergy();
    m_scanLowEnergy = getPlatformIsSupportedScanBluetoothLowEnergy();
    m_advertiseLowEnergy = getPlatformIsSupportedAdvertiseBluetoothLowEnergy();
    m_nfc = getPlatformIsSupportedNFC();
    m_supported.clear();
    // One Bluetooth flag answers for four modes, while the low-energy modes and NFC have their
    // own. With m_bluetooth false and m_scanLowEnergy true, 102 is the only supported scanning
    // mode, so selectDefaultScanner picks it. A mode newly added to the list stays unsupported
    // until it gets a case here.
    for (_MODE mode : m_preferred) {
        bool supported = false;
        switch (mode) {
            case MODE_NFC: supported = m_nfc; break;
            case MODE_BLE_ADVERTISE: supported = m_advertiseLowEnergy; break;
            case MODE_BLE_SCAN: supported = m_scanLowEnergy; break;
            case MODE_BLUETOOTH:
            case MODE_BLUETOOTH_2:
            case MODE_BLUETOOTH_SCAN:
            case MODE_BLUETOOTH_SCAN_2: supported = m_bluetooth; break;
            default: break;
        }
        m_supported[mode] = supported;
    }
}

void ShortRangeCommunications::resetForTest() {
    // Clearing m_initialized lets the next initialize query the device again. Java is not told, so
    // a mode passed to it earlier is not withdrawn by this.
    m_initialized = m_bluetooth = m_bluetoothLowEnergy = m_scanLowEnergy = m_advertiseLowEnergy = m_nfc = false;
    m_preferred.clear();
    m_supported.clear();
    m_nfcPayload.clear();
    m_selectedMode = MODE_NONE;
}

bool ShortRangeCommunications::isSupported(_MODE mode) const {
    // Uses find because operator[] would insert the missing mode, which a const method cannot do.
    auto it = m_supported.find(mode);
    return it != m_supported.end() && it->second;
}

bool ShortRangeCommunications::selectMode(_MODE mode) {
    if (!isSupported(mode)) return false;
    // The mode is kept before Java is told, and callInt reports nothing back. True therefore means
    // that the mode is supported here, not that Java has accepted it.
    m_selectedMode = mode;
    callInt("JniSelectMode", mode);
    return true;
}

bool ShortRangeCommunications::selectDefaultAdvertiser() {
    // Modes of both kinds share one list, so the range test separates them: 4 counts as an
    // advertiser, 101 and 204 as scanners. MODE_NONE would pass the test for advertisers but is
    // not in the list.
    for (_MODE mode : m_preferred)
        if (mode <= 99 && isSupported(mode)) return selectMode(mode);
    return false;
}

bool ShortRangeCommunications::selectDefaultScanner() {
    for (_MODE mode : m_preferred)
        if (mode > 99 && isSupported(mode)) return selectMode(mode);
    return false;
}

void ShortRangeCommunications::setServiceName(std::string name) { callText("JniSetServiceName", name); }
void ShortRangeCommunications::setActionDuration(int duration) { callInt("JniSetActionDuration", duration); }
void ShortRangeCommunications::stop() { callVoid("JniStop"); }
void ShortRangeCommunications::startScan() { callVoid("JniStartScan"); }
void ShortRangeCommunications::startAdvertising(std::string payload) { callText("JniStartAdvertising", payload); }
void ShortRangeCommunications::startAdvertisingAndScan(std::string payload) {
    callText("JniStartAdvertisingAndScan", payload);
}

std::string ShortRangeCommunications::getNFCPayload() {
    // Cleared first so that a failed lookup returns an empty text instead of the payload of an
    // earlier read.
    m_nfcPayload.clear();
    {
        // The inner block ends this call object's life before callVoid opens the next one for the
        // removal.
        javacall::StaticMethod call(kManagerClass, "JniGetNFCPayload", "()Ljava/lang/String;");
        if (call) m_nfcPayload = call.callString();
    }
    if (!m_nfcPayload.empty()) callVoid("JniRemoveNFCPayload");
    return m_nfcPayload;
}

bool ShortRangeCommunications::getPlatformIsSupportedBluetooth() { return callFlag("JniIsSupportedBluetooth"); }
bool ShortRangeCommunications::getPlatformIsSupportedBluetoothLowEnergy() {
    return callFlag("JniIsSupportedBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedScanBluetoothLowEnergy() {
    return callFlag("JniIsSupportedScanBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedAdvertiseBluetoothLowEnergy() {
    return callFlag("JniIsSupportedAdvertiseBluetoothLowEnergy");
}
bool ShortRangeCommunications::getPlatformIsSupportedNFC() { return callFlag("JniIsSupportedNFC"); }

void ShortRangeCommunications::onStart() {
    if (m_listener) m_listener->onStart();
}

void ShortRangeCommunications::onStop(int /*reason*/) {
    Q7Log("ShortRangeCommunications::onStop()");
    if (m_listener) m_listener->onStop();
}

void ShortRangeCommunications::scannedPayload(const char* payload) {
    // The null test also protects the conversion to std::string, which is undefined for a null
    // pointer.
    if (m_listener && payload) m_listener->scannedPayload(payload);
}

void ShortRangeCommunications::bluetoothDenied() {
    if (m_listener) m_listener->bluetoothDenied();
}
