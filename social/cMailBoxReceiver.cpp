// @file The receiver of mailbox receipts (recording placeholder).
#include "social/cMailBoxReceiver.h"

#include "core/cCallTrace.h"

void cMailBoxReceiver::onReceive(const cMailBoxInfo* info) {
    cCallTrace::recordCall("cMailBoxReceiver::onReceive", info ? "info" : "null");
}

void cMailBoxReceiver::didUpdateMailbox() { cCallTrace::record("cMailBoxReceiver::didUpdateMailbox"); }
