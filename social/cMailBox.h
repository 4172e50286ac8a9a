// @file The mailbox cache: the mails and hearts the server lists, its totals, per-currency counts and paging keys.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/cSingleton.h"
#include "data/ModelWireRecords.h"
#include "host/engine/Ref.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"

class cMailBoxInfo;
class cReceiveSocialPointInfo;
class cSendSocialPointInfo;

/// The client's cache of what waits in the mailbox (cSingleton<cMailBox>, alive until the process ends).
///
/// The server owns the state; this object keeps the pages it sent (mails and received hearts), the sent-heart
/// list, the server's totals, the mail counts per currency type and the two paging keys, and it builds the heart
/// records that are sent. The three maps own their entries.
///
/// --- Points of attention ---
/// - Paging keys: -1 means "the next page is the first one" (after `initialize` and `reconnect`); a mail page
///   that arrives then empties the mail map first, a heart page the received map.
/// - One mail-list request at a time: a request while one is in flight is dropped; the flag clears with the
///   answer, on entering the lobby, on `reconnect` and on `initialize`.
/// - None of the three list requests is sent while the player is not logged in.
/// - Times are server seconds (`cGlobal::getServerTime`). Main thread only.
class cMailBox : public gfx::Ref, public cSingleton<cMailBox> {
public:
    typedef std::map<int64_t, std::unique_ptr<cSendSocialPointInfo>> SendSPMap;
    typedef std::map<int64_t, std::unique_ptr<cReceiveSocialPointInfo>> ReceiveSPMap;
    typedef std::map<int64_t, std::unique_ptr<cMailBoxInfo>> MailMap;

    /// Mail counts are indexed by currency type 0..17 (the server fills 1..17).
    static constexpr int kCurrencyTypeCount = 18;
    /// The paging key that asks for the first page.
    static constexpr int64_t kFirstPage = -1;
    /// Below this many mails held the list is asked for again when the server holds more.
    static constexpr int kRefillMailCount = 20;
    /// Seconds between two expiry clean-ups.
    static constexpr float kCleanInterval = 1.0f;

    cMailBox();
    /// Frees the entries of the three maps and stops the clean-up.
    ~cMailBox() override;
    cMailBox(const cMailBox&) = delete;
    cMailBox& operator=(const cMailBox&) = delete;

    // --- plain accessors, in slot order ---
    virtual SendSPMap* getSendSPList() { return &m_sendSPList; }
    /// The list setters hold copies of the given entries (the old ones are freed); the list held is kept.
    virtual void setSendSPList(const SendSPMap& list);
    virtual ReceiveSPMap* getReceiveSPList() { return &m_receiveSPList; }
    virtual void setReceiveSPList(const ReceiveSPMap& list);
    virtual int64_t getLastOwnedReceiveSPUid() const { return m_lastOwnedReceiveSPUid; }
    virtual void setLastOwnedReceiveSPUid(int64_t uid) { m_lastOwnedReceiveSPUid = uid; }
    virtual int32_t getTotalReceiveSPCount() const { return m_totalReceiveSPCount; }
    virtual void setTotalReceiveSPCount(int32_t count) { m_totalReceiveSPCount = count; }
    virtual int32_t getTotalMailBoxCount() const { return m_totalMailBoxCount; }
    virtual void setTotalMailBoxCount(int32_t count) { m_totalMailBoxCount = count; }
    virtual int64_t getLastLimitDateMailUid() const { return m_lastLimitDateMailUid; }
    virtual void setLastLimitDateMailUid(int64_t uid) { m_lastLimitDateMailUid = uid; }
    virtual MailMap* getMailBoxList() { return &m_mails; }
    virtual void setMailBoxList(const MailMap& list);
    virtual bool getReceivedRankBox() const { return m_receivedRankBox; }
    virtual void setReceivedRankBox(bool received) { m_receivedRankBox = received; }

    /// A mail-list request is in flight.
    bool isUpdateMailbox() const { return m_isUpdateMailbox; }
    void setIsUpdateMailbox(bool inFlight) { m_isUpdateMailbox = inFlight; }

    // --- mail list ---
    /// Asks for the newest mail page (15020 with -1); dropped while one is in flight or when not logged in.
    void receiveMailboxLimitDateList();
    /// The same after clearing the in-flight flag (entering the lobby).
    void receiveMailboxLimitDateListInLobby();
    /// One mail page (25019): clears the in-flight flag, takes the page and tells the screens.
    /// `currencyCounts` holds the message's 18 counts (index 0 is not read).
    void onReceiveMailboxLimitDateList(int32_t total, const std::vector<_MailBoxInfo>& records,
                                       const int32_t (&currencyCounts)[kCurrencyTypeCount]);
    /// The page itself: the first page empties the map; records of uid 0 are skipped.
    void parseMailboxLimitDateList(int32_t total, const std::vector<_MailBoxInfo>& records,
                                   const int32_t (&currencyCounts)[kCurrencyTypeCount]);
    /// A delivered mail (20006): replaces the entry of its uid or adds one; uid 0 is ignored; no count changes.
    void AddMailboxInfo(const _MailBoxInfo& record);
    /// Adds a copy of the mail (an uid already held keeps its entry), counts it and tells the screens.
    void addMailboxAndUpdate(const cMailBoxInfo* mail);
    /// Drops the mail of the uid and lowers its counts; nothing for an uid not held.
    void removeMailbox(int64_t mailUid);
    /// A mail was received (18007): drops it and hands a copy to receive-all and the screens.
    void receiveMailbox(int64_t mailUid);
    /// The tutorial's demonstration mail of the uid first, then the mail held; null when none.
    cMailBoxInfo* getMailBoxInfo(int64_t mailUid) const;
    /// The demonstration mails while a tutorial shows them, else the mails held.
    MailMap* GetMailBoxList();
    /// Mails held.
    int getMailboxItemCount() const { return static_cast<int>(m_mails.size()); }
    /// The demonstration mail count while a tutorial shows them, else the server's total.
    int32_t GetTotalMailBoxCount() const;
    bool isFirstReceive() const { return m_lastLimitDateMailUid == kFirstPage; }

    // --- queries of the mailbox screens ---
    /// Fewer mails are held than the server holds.
    bool canReceiveMailboxFromServer() const { return getMailboxItemCount() < m_totalMailBoxCount; }
    /// At most 19 mails held and the server holds more.
    bool shouldReceiveMailboxFromServer() const {
        return getMailboxItemCount() < kRefillMailCount && canReceiveMailboxFromServer();
    }
    bool hasItem() const { return m_totalMailBoxCount > 0; }
    /// A mail count of diamonds, gold, hearts, card or magic item potions is above 0.
    bool hasCurrencyItem() const;
    /// The mail count of the currency type; 0 outside 0..17.
    int32_t getTotalCountItemCurrency(int currencyType) const;
    /// Receiving the mail keeps every currency within its maximum; false for null.
    bool playerCanReceiveMailboxItem(const cMailBoxInfo* mail) const;
    /// Appends every unexpired mail of the list in ascending uid order (the caller does not own them).
    void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& out);
    /// Appends the unexpired currency mails, in ascending uid order, that fit the player's maximums when
    /// received one after another (a running total per currency type); empty without a local player.
    void getMailboxesForCurrency(std::vector<cMailBoxInfo*>& out);
    /// The currency type a mail category counts under (0 diamonds -> 2, 1 gold -> 5, 2 hearts -> 4, 22 -> 15,
    /// 23 -> 16); 0 for a category that is no currency mail.
    static int currencyTypeOfCategory(int category);

    // --- expiry ---
    /// Cleans once now, then every second on the engine scheduler (not paused).
    void startScheduleCleanMailboxList();
    void stopScheduleCleanMailboxList();
    bool isScheduleCleanMailboxList() const;
    /// Drops every expired mail; asks for the list again when few remain, else tells the screens.
    void cleanMailboxList(float dt);

    // --- hearts ---
    /// Asks for the sent-heart list (12001); not when logged out.
    void receiveSpointSendList();
    /// Asks for the received-heart page after `getLastOwnedReceiveSPUid` (12002); not when logged out.
    void receiveSpointReceiveList();
    /// The sent-heart list (20001): replaces the sent map.
    void onReceiveSpointSendList(const std::vector<_SendSPointTable>& records);
    /// One received-heart page (20002) with the server's total; expired records are dropped and counted out.
    void onReceiveSpointReceiveList(int32_t total, const std::vector<_ReceiveSPointTable>& records);
    /// Deletes the expired received hearts and lowers the total by their number (not below 0).
    void updateSpointReceiveList();
    /// Collects one heart (10009); null sends nothing.
    void receiveHeart(const cReceiveSocialPointInfo* heart);
    /// Collects every heart (10009 with -1, -1).
    void receiveHeartAll();
    /// A heart was collected (18003): -1 for all of them.
    void onReceiveHeart(int64_t heartUid);
    /// No unexpired sent-heart entry for the user, and the user is a social or a bookmarked friend.
    bool canSendHeart(int64_t userUID);
    /// Sends one heart when `canSendHeart` allows it and the friend gives a heart record; answers whether it
    /// went out.
    bool sendHeart(int64_t userUID);
    /// The same to the heart's sender; null sends nothing.
    bool sendHeart(const cReceiveSocialPointInfo* heart);
    /// One 10010 with a record per uid, in order, unchecked; an empty list sends nothing.
    void sendHearts(const std::vector<int64_t>& userUIDs);
    /// The heart record of a social friend or of a mutual bookmarked friend; all zero otherwise.
    SEND_SPOINT_INFO getSendSpointInfo(int64_t userUID);
    /// The first received heart of each sender (in heart uid order) whose sender may get a heart back, in
    /// ascending sender uid order.
    std::vector<cReceiveSocialPointInfo*> getHeartsForSending();
    /// Forgets the received hearts and asks for their first page again (the server answered them all).
    void autoSendClover();
    /// The first sent-heart entry in key order whose receiver is the uid; the search stops at an empty slot.
    cSendSocialPointInfo* GetSendSocialPointInfoByReceiveSNSUid(int64_t userUID) const;
    /// Deletes the sent-heart entry of the key, if any.
    void RemoveSendSocialPointInfo(int64_t uid);
    /// Stores a new sent-heart entry under its key (replacing one of the same key).
    void addSendSocialPointInfo(const _SendSPointTable& record);
    /// The demonstration hearts while a tutorial shows them, else the received hearts held.
    ReceiveSPMap* GetReceiveSPList();
    /// The tutorial's heart of the uid first, then the heart held; null when none.
    cReceiveSocialPointInfo* getReceiveSPInfo(int64_t heartUid) const;
    int getMailboxHeartCount() const { return static_cast<int>(m_receiveSPList.size()); }
    /// The demonstration heart count while a tutorial shows them, else the server's total.
    int32_t GetTotalReceiveSPCount() const;
    bool hasHeart() const { return !m_receiveSPList.empty(); }

    // --- life ---
    /// Empties the maps; paging keys -1; totals, counts and flags 0.
    void initialize();
    /// After a reconnect: paging keys -1, flag cleared, the three lists asked again, the mailbox popup closed.
    void reconnect();

private:
    void clearMails();
    void clearReceivedHearts();
    void clearSentHearts();
    /// The unexpired mails of the list in ascending uid order.
    std::vector<cMailBoxInfo*> unexpiredMails();

    SendSPMap m_sendSPList;                    ///< sent hearts by entry uid
    ReceiveSPMap m_receiveSPList;              ///< received hearts by heart uid
    int64_t m_lastOwnedReceiveSPUid = 0;       ///< heart paging key; -1 = first page
    int32_t m_totalReceiveSPCount = 0;         ///< the server's count of received hearts
    int32_t m_totalMailBoxCount = 0;           ///< the server's count of mails
    int64_t m_lastLimitDateMailUid = 0;        ///< mail paging key; -1 = first page, else the smallest uid seen
    MailMap m_mails;                           ///< mails by uid
    bool m_receivedRankBox = false;            ///< a rank reward box mail is being received
    int32_t m_currencyCounts[kCurrencyTypeCount] = {};  ///< mail counts per currency type
    bool m_isUpdateMailbox = false;            ///< a mail-list request is in flight
};
