// @file The receiver of mailbox receipts (so far the member the result codes call).
#pragma once

/// Takes the answer of a mail receipt and runs its reward effect. Only the member the lobby's result codes call
/// exists yet.
///
/// Points of attention:
/// - Main thread only.
class cMailBoxReceiver {
public:
    cMailBoxReceiver() = delete;
    // Not wired yet: will end the running receipt with what was received (null: nothing); records the call
    // ("cMailBoxReceiver::onReceive(null)" or "(info)") for now.
    static void onReceive(const void* info);
};
