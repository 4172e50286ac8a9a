// @file The receiver of mailbox receipts (so far the members the lobby and the mailbox call).
#pragma once

class cMailBoxInfo;

/// Takes the answer of a mail receipt and runs its reward effect. Only the members the lobby's result codes and
/// the mailbox call exist yet.
///
/// Points of attention:
/// - Main thread only.
class cMailBoxReceiver {
public:
    cMailBoxReceiver() = delete;
    // Not wired yet: will end the running receipt with what was received (null: nothing); records the call
    // ("cMailBoxReceiver::onReceive(null)" or "(info)") for now.
    static void onReceive(const cMailBoxInfo* info);
    // Not wired yet: will let a running receive-all go on with the new mail page; records the call
    // ("cMailBoxReceiver::didUpdateMailbox") for now.
    static void didUpdateMailbox();
};
