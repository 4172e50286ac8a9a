// @file The mailbox cache (so far only its singleton).
#pragma once

#include <cstdint>
#include <vector>

#include "core/cSingleton.h"

class cMailBoxInfo;

/// The mailbox cache (cSingleton<cMailBox>): the player's mails as the server lists them.
///
/// Points of attention:
/// - Main thread only.
class cMailBox : public cSingleton<cMailBox> {
public:
    cMailBox();
    // Not wired yet: will free the cached mails.
    ~cMailBox() override;

    // Not wired yet: will empty the mails and the receive state for a new login; counts the calls.
    void initialize() { ++m_initializeCount; }
    int getInitializeCount() const { return m_initializeCount; }
    // Not wired yet: will ask for the time-limited mail list shown in the lobby; counts for now.
    void receiveMailboxLimitDateListInLobby() { ++m_limitDateListCount; }
    int getLimitDateListCount() const { return m_limitDateListCount; }
    // Not wired yet: will start the periodic clean-up of expired mails; counts for now.
    void startScheduleCleanMailboxList() { ++m_scheduleCleanCount; }
    int getScheduleCleanCount() const { return m_scheduleCleanCount; }
    // Not wired yet: will ask for the mail lists again after a reconnect; counts for now.
    void reconnect() { ++m_reconnectCount; }
    int getReconnectCount() const { return m_reconnectCount; }

    // Not wired yet: will answer the uid of the last received heart the mailbox holds; the value given for now.
    int64_t getLastOwnedReceiveSPUid() const { return m_lastOwnedReceiveSPUid; }
    void setLastOwnedReceiveSPUid(int64_t uid) { m_lastOwnedReceiveSPUid = uid; }

    // Not wired yet: will send a heart to every friend that may get one now; counts for now.
    void autoSendClover() { ++m_autoSendCloverCount; }
    int getAutoSendCloverCount() const { return m_autoSendCloverCount; }

    // Not wired yet: will answer the number of mails and of received hearts the mailbox holds; the values
    // given for now.
    int getMailboxItemCount() const { return m_mailCount; }
    int getTotalReceiveSPCount() const { return m_receivedHeartCount; }
    void setCountsForTest(int mails, int hearts) {
        m_mailCount = mails;
        m_receivedHeartCount = hearts;
    }
    // Not wired yet: will append every mail of the mailbox that has not expired, highest key first; appends the
    // list given by setLimitDateMailsForTest for now (the caller does not own the mails).
    void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>* out) const {
        if (out) out->insert(out->end(), m_limitDateMails.begin(), m_limitDateMails.end());
    }
    void setLimitDateMailsForTest(const std::vector<cMailBoxInfo*>& mails) { m_limitDateMails = mails; }
    /// The mail of the uid: the tutorial's demonstration mail first.
    // Not wired yet: will then look among the mails the mailbox holds.
    cMailBoxInfo* getMailBoxInfo(int64_t mailUid) const;
    void setReceivedRankBox(bool received) { m_receivedRankBox = received; }
    bool getReceivedRankBox() const { return m_receivedRankBox; }

private:
    int m_mailCount = 0;              ///< mails held
    int m_receivedHeartCount = 0;     ///< received hearts held
    bool m_receivedRankBox = false;   ///< a rank box was received
    int64_t m_lastOwnedReceiveSPUid = 0; ///< uid of the last received heart held
    int m_autoSendCloverCount = 0;  ///< autoSendClover calls
    int m_initializeCount = 0; ///< initialize calls
    int m_limitDateListCount = 0;  ///< receiveMailboxLimitDateListInLobby calls
    int m_scheduleCleanCount = 0;  ///< startScheduleCleanMailboxList calls
    int m_reconnectCount = 0;      ///< reconnect calls
    std::vector<cMailBoxInfo*> m_limitDateMails;  ///< the list getMailboxesByLimitDate answers, not owned
};
