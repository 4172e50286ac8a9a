// @file The mailbox cache (so far only its singleton).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "data/cSocialPointInfo.h"

class cMailBoxInfo;
struct _MailBoxInfo;

/// The mailbox cache (cSingleton<cMailBox>): the player's mails as the server lists them.
///
/// Points of attention:
/// - Main thread only.
class cMailBox : public cSingleton<cMailBox> {
public:
    cMailBox();
    /// Frees the mails held.
    ~cMailBox() override;
    cMailBox(const cMailBox&) = delete;
    cMailBox& operator=(const cMailBox&) = delete;

    /// Keeps a copy of a delivered mail under its uid (replacing one of the same uid); an empty mail is ignored.
    void AddMailboxInfo(const _MailBoxInfo* record);
    /// The mails held.
    int getHeldMailCount() const { return static_cast<int>(m_mails.size()); }
    // Not wired yet: will apply a receipt (goods, effects, lists) and then drop the mail; drops the mail held
    // under the uid and records the call ("cMailBox::receiveMailbox(uid)") for now.
    void receiveMailbox(int64_t mailUid);
    // Not wired yet: will ask the server for the expiring-mail list; counts for now.
    void receiveMailboxLimitDateList() { ++m_limitDateAskCount; }
    int getLimitDateAskCount() const { return m_limitDateAskCount; }
    // Not wired yet: will take the expiring-mail list (the bytes after its length, then the trailing block);
    // keeps the bytes for now.
    void onReceiveMailboxLimitDateList(const std::string& listBytes) { m_lastLimitDateList = listBytes; }
    const std::string& getLastLimitDateListForTest() const { return m_lastLimitDateList; }
    // Not wired yet: will drop the accepted heart of the friend and refresh the heart list; records the call
    // ("cMailBox::onReceiveHeart(uid)") for now.
    void onReceiveHeart(int64_t friendUid);
    // Not wired yet: will take the list of hearts the player may send (count records of 28 bytes); records the
    // call ("cMailBox::onReceiveSpointSendList(count)") for now.
    void onReceiveSpointSendList(const std::string& records, int count);
    // Not wired yet: will take the list of received hearts (the bytes of the message); records the call
    // ("cMailBox::onReceiveSpointReceiveList(bytes)") for now.
    void onReceiveSpointReceiveList(const std::string& listBytes);
    // Not wired yet: will ask the server for the received-heart list again; counts for now.
    void receiveSpointReceiveList() { ++m_heartListAskCount; }
    int getHeartListAskCount() const { return m_heartListAskCount; }

    // Not wired yet: will empty the mails and the receive state for a new login; counts the calls.
    void initialize() { ++m_initializeCount; }
    int getInitializeCount() const { return m_initializeCount; }
    // Not wired yet: will ask for the time-limited mail list shown in the lobby; counts for now.
    void receiveMailboxLimitDateListInLobby() { ++m_limitDateListCount; }
    int getLimitDateListCount() const { return m_limitDateListCount; }
    // Not wired yet: will start the periodic clean-up of expired mails; counts for now.
    void startScheduleCleanMailboxList() { ++m_scheduleCleanCount; }
    int getScheduleCleanCount() const { return m_scheduleCleanCount; }
    // Not wired yet: will stop the periodic clean-up of expired mails; counts for now.
    void stopScheduleCleanMailboxList() { ++m_stopScheduleCleanCount; }
    int getStopScheduleCleanCount() const { return m_stopScheduleCleanCount; }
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
    /// The mail of the uid: the tutorial's demonstration mail first, then the mails held; null when none.
    cMailBoxInfo* getMailBoxInfo(int64_t mailUid) const;
    // Not wired yet: will answer the record of the heart last sent to the receiver from the sent-heart list;
    // answers the records given by setSendSocialPointInfoForTest for now (null when none).
    const cSendSocialPointInfo* GetSendSocialPointInfoByReceiveSNSUid(int64_t receiverUid) const {
        auto it = m_sentHearts.find(receiverUid);
        return it == m_sentHearts.end() ? nullptr : &it->second;
    }
    void setSendSocialPointInfoForTest(const _SendSPointTable& record) {
        const int64_t receiver = record.recvUserUID;
        m_sentHearts[receiver].SetInfo(&record);
    }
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
    int m_stopScheduleCleanCount = 0;  ///< stopScheduleCleanMailboxList calls
    int m_scheduleCleanCount = 0;  ///< startScheduleCleanMailboxList calls
    int m_reconnectCount = 0;      ///< reconnect calls
    std::vector<cMailBoxInfo*> m_limitDateMails;  ///< the list getMailboxesByLimitDate answers, not owned
    std::map<int64_t, cMailBoxInfo*> m_mails;     ///< the mails held by uid, owned
    int m_limitDateAskCount = 0;                  ///< receiveMailboxLimitDateList calls
    int m_heartListAskCount = 0;                  ///< receiveSpointReceiveList calls
    std::string m_lastLimitDateList;              ///< the last expiring-mail list bytes
    std::map<int64_t, cSendSocialPointInfo> m_sentHearts;  ///< sent hearts by receiver
};
