// @file Receive-all: collects the currency mails of the mailbox one receive request at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "core/cSingleton.h"

class cMailBoxInfo;

/// The receive-all controller (cSingleton<cMailBoxReceiver>, alive until the process ends).
///
/// It keeps its own copies of the currency mails still to send, sends one receive request (10011), waits for
/// the mailbox to hand the received mail back (`onReceive`), counts it and sends the next; when its list runs
/// out while the server still reports currency mails it asks for the mail list (state 3) and goes on with the
/// new page. Mails that would push a currency over the player's maximum are skipped.
///
/// Points of attention:
/// - One receive request is outstanding at a time; an answer that arrives after a stop is still counted.
/// - Amounts and counts start again at every `startReceive`; a mail received singly is counted too.
/// - The result popup (tag 93) follows every state change.
/// - Main thread only.
class cMailBoxReceiver : public cSingleton<cMailBoxReceiver> {
public:
    enum State {
        kIdle = 0,
        kReceiving = 1,
        kStopped = 2,
        kAskingMore = 3,
        kDone = 4,
        kDoneWithMailsLeft = 5,
    };
    static constexpr int kCurrencyTypeCount = 18;

    cMailBoxReceiver();
    ~cMailBoxReceiver() override;
    cMailBoxReceiver(const cMailBoxReceiver&) = delete;
    cMailBoxReceiver& operator=(const cMailBoxReceiver&) = delete;

    /// Empties the work list and every count, clears the skipped flag; state 0.
    void initialize();
    /// `initialize`, the will-receive counts, the result popup, then `continueReceive`.
    void startReceive();
    /// Appends the mailbox's currency mails that fit the maximums, copies the will-receive counts, state 1.
    void continueReceive();
    void stopReceive() { setState(kStopped); }
    /// Stores the state; 1 sends the next mail, 3 asks for the mail list (5 when it cannot be asked); then the
    /// result popup is refreshed.
    void setState(int state);
    int getState() const { return m_state; }
    bool isWorking() const { return m_state == kReceiving || m_state == kAskingMore; }

    /// In state 1: sends the first mail of the list that may be received (the others are skipped); with the list
    /// empty, state 3 while the server reports currency mails, else 5 (something skipped) or 4.
    void sendReceiveMailboxToServer();
    /// A mail came back from the server (null: the receipt was refused, state 2).
    void onReceive(const cMailBoxInfo* mail);
    /// A mail page arrived: in state 3, 5 when the number of mails held did not change, else `continueReceive`.
    void didUpdateMailbox();

    /// The will-receive count of the currency type (0 outside 0..17).
    int32_t getWillReceiveCurrencyCount(int type) const;
    /// The amount received of the currency type, summed in 64 bits.
    int64_t getReceiveCurrency(int type) const;
    /// The number of mails received of the currency type.
    int32_t getReceiveCurrencyCount(int type) const;
    /// Zeroes the amounts, counts and the mail snapshot.
    void initCurrency();
    /// The mailbox still reports a currency mail.
    bool shouldReceiveMailboxFromServer() const;

private:
    void copyWillReceiveCounts();

    std::deque<std::unique_ptr<cMailBoxInfo>> m_work;   ///< own copies of the mails still to send
    int32_t m_willReceive[kCurrencyTypeCount] = {};     ///< the mailbox's mail counts per currency type
    int64_t m_received[kCurrencyTypeCount] = {};        ///< amounts received per currency type
    int32_t m_receivedCount[kCurrencyTypeCount] = {};   ///< mails received per currency type
    int m_snapshot = 0;                                 ///< mails held when more were asked for
    bool m_skipped = false;                             ///< a mail was left at a currency maximum
    int m_state = kIdle;
};
