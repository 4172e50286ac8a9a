// @file Nearby invitations over Bluetooth LE (so far only the members the application object calls).
#include "platform/BluetoothInterface.h"

#include "core/cCallTrace.h"

BluetoothInterface::BluetoothInterface() = default;

BluetoothInterface::~BluetoothInterface() { cCallTrace::record("~BluetoothInterface"); }

void BluetoothInterface::applicationWillEnterForeground(int seconds) {
    cCallTrace::record("BluetoothInterface::applicationWillEnterForeground");
    m_lastForegroundSeconds = seconds;
}

void BluetoothInterface::updateInvitingTime(float dt) { m_invitingTimeElapsed += dt; }
