// @file The bridge to the Java side's Bluetooth LE and NFC manager (so far only its events).
#include "platform/ShortRangeCommunications.h"

ShortRangeCommunications* ShortRangeCommunications::getInstance() {
    static ShortRangeCommunications* s_instance = new ShortRangeCommunications();
    return s_instance;
}

void ShortRangeCommunications::onStart() {
    if (m_listener) m_listener->onStart();
}

void ShortRangeCommunications::onStop(int /*reason*/) {
    if (m_listener) m_listener->onStop();
}

void ShortRangeCommunications::scannedPayload(const char* payload) {
    if (m_listener && payload) m_listener->scannedPayload(payload);
}

void ShortRangeCommunications::bluetoothDenied() {
    if (m_listener) m_listener->bluetoothDenied();
}
