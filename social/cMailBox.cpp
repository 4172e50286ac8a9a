// @file The mailbox cache: mail pages, receipts, expiry, heart pages and heart sending.
#include "social/cMailBox.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>
#include <utility>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDummyData.h"
#include "data/cFriendInfo.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cSocialPointInfo.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "net/cNet.h"
#include "social/cGiftScene.h"
#include "social/cMailBoxReceiver.h"
#include "ui/cNavigationSystem.h"

namespace {

// Caches the player's mails, received hearts and sent hearts in maps keyed by uid, beside the
// totals the server reports. Requests leave through `cNet`; the answers come back to the
// `onReceive...` handlers, which merge the records, move the page cursors and then tell the scene,
// the badges and the top bar. A timer drops expired mails and may ask the server for a refill.
// Several getters return the lists of `cDummyData` instead whenever it supplies them, while
// adding, removing and expiry work on the real maps.
const char kCleanKey[] = "cMailBox::cleanMailboxList";
constexpr int kBookmarkEachRegistered = 4;
constexpr int kNormalClover = 1;
/// The currency types whose mails receive-all collects, in the order their counts are checked.
constexpr int kCurrencyMailTypes[] = {2, 5, 4, 15, 16};

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }
bool LoggedIn() {
    cGlobal* global = Global();
    return global && global->getIsLogin();
}
cNet* Net() { return cSingleton<cNet>::sharedClass(); }

/// refreshAll on the current scene.
void NotifyScene(eVantorDataType kind, void* data) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->refreshAll(kind, data);
}

/// The navigation badge of mails (1) or hearts (0).
void UpdateBadge(int mailType, int giftKind) {
    cSingleton<cNavigationSystem>::sharedClass()->updateNewMail(mailType, giftKind);
}

cGNB_TopUI* TopBar() {
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    return bars ? bars->GetTopUI() : nullptr;
}

gfx::Scheduler* EngineScheduler() { return gfx::Director::getInstance()->getScheduler(); }

/// Replaces the entries held by copies of the list's (null entries stay null); the same map changes nothing.
template <class Map>
void HoldCopies(Map& held, const Map& list) {
    if (&held == &list) return;
    using Entry = typename Map::mapped_type::element_type;
    // The copies are complete before the swap. The old entries die with this local map, so
    // pointers handed out from them earlier are no longer valid afterwards.
    Map copies;
    for (const auto& entry : list) copies[entry.first] = entry.second ? std::make_unique<Entry>(*entry.second) : nullptr;
    held.swap(copies);
}

}  // namespace

cMailBox::cMailBox() = default;

cMailBox::~cMailBox() {
    // The timer goes first, because its callback captures this object.
    stopScheduleCleanMailboxList();
    clearMails();
    clearReceivedHearts();
    clearSentHearts();
    cCallTrace::record("~cMailBox");
}

void cMailBox::clearMails() { m_mails.clear(); }
void cMailBox::clearReceivedHearts() { m_receiveSPList.clear(); }
void cMailBox::clearSentHearts() { m_sendSPList.clear(); }

// These three setters replace entries only; totals, currency counts and page cursors keep their
// values.
void cMailBox::setSendSPList(const SendSPMap& list) { HoldCopies(m_sendSPList, list); }
void cMailBox::setReceiveSPList(const ReceiveSPMap& list) { HoldCopies(m_receiveSPList, list); }
void cMailBox::setMailBoxList(const MailMap& list) { HoldCopies(m_mails, list); }

// --- mail list ---

void cMailBox::receiveMailboxLimitDateList() {
    if (!LoggedIn() || m_isUpdateMailbox) return;
    // The flag lets one request run at a time. It is set only when the send succeeds, so a failed
    // send can be tried again at once.
    if (Net()->SendCS_MAIL_BOX_LIMIT_DATE_LIST(kFirstPage)) m_isUpdateMailbox = true;
}

void cMailBox::receiveMailboxLimitDateListInLobby() {
    // Clears the flag first, so a request that was never answered cannot block the one made here.
    m_isUpdateMailbox = false;
    receiveMailboxLimitDateList();
}

void cMailBox::onReceiveMailboxLimitDateList(int32_t total, const std::vector<_MailBoxInfo>& records,
                                             const int32_t (&currencyCounts)[kCurrencyTypeCount]) {
    // The flag is released and the list merged before anyone is notified, so listeners read the
    // new state and may request again.
    m_isUpdateMailbox = false;
    parseMailboxLimitDateList(total, records, currencyCounts);
    cSingleton<cMailBoxReceiver>::sharedClass()->didUpdateMailbox();
    NotifyScene(VantorDataMailBox, nullptr);
    UpdateBadge(NavigationMailGift, -1);
    if (cGNB_TopUI* top = TopBar()) top->setMailUpdate();
}

void cMailBox::parseMailboxLimitDateList(int32_t total, const std::vector<_MailBoxInfo>& records,
                                         const int32_t (&currencyCounts)[kCurrencyTypeCount]) {
    // Only an answer that arrives with the cursor at `kFirstPage` starts a fresh list; later ones
    // are merged into the mails held. `initialize` and `reconnect` put the cursor back there.
    if (m_lastLimitDateMailUid == kFirstPage) clearMails();
    m_totalMailBoxCount = total;
    // Starts at 1 because index 0 is what `currencyTypeOfCategory` returns for mails that carry no
    // currency.
    for (int type = 1; type < kCurrencyTypeCount; ++type) m_currencyCounts[type] = currencyCounts[type];
    for (const _MailBoxInfo& record : records) {
        const int64_t uid = record.mailUID;
        if (uid == 0) continue;
        m_mails[uid].reset(cMailBoxInfo::create(&record));
        // The cursor ends at the lowest uid seen: for 90, 75, 82 it goes 90, 75, 75. The
        // `kFirstPage` test lets the first uid in whatever its size.
        if (m_lastLimitDateMailUid == kFirstPage || uid < m_lastLimitDateMailUid) m_lastLimitDateMailUid = uid;
    }
}

void cMailBox::AddMailboxInfo(const _MailBoxInfo& record) {
    const int64_t uid = record.mailUID;  // copied: the packed field is not aligned for a reference
    if (uid == 0) return;
    // A held mail is refreshed in place, so pointers to it stay valid. The total and the currency
    // counts are not touched here.
    std::unique_ptr<cMailBoxInfo>& held = m_mails[uid];
    if (!held) held = std::make_unique<cMailBoxInfo>();
    held->SetInfo(&record);
}

void cMailBox::addMailboxAndUpdate(const cMailBoxInfo* mail) {
    if (!mail || mail->isEmpty()) return;
    // An uid already held keeps its entry and is not counted twice.
    if (m_mails.emplace(mail->getUid(), nullptr).second) {
        // Fills the empty entry that the `emplace` above reserved. The counts grow only on this
        // path, matching what `removeMailbox` takes off later.
        m_mails[mail->getUid()].reset(cMailBoxInfo::create(mail));
        const int type = currencyTypeOfCategory(mail->getCategory());
        if (type != 0) ++m_currencyCounts[type];
        ++m_totalMailBoxCount;
    }
    NotifyScene(VantorDataMailBox, nullptr);
    UpdateBadge(NavigationMailGift, -1);
}

// Undoes the counting of `addMailboxAndUpdate`: a mail of category 22 lowers the count of type 15
// and the total by one each. An unknown uid changes nothing, and no listener is told; that is left
// to the callers.
void cMailBox::removeMailbox(int64_t mailUid) {
    auto held = m_mails.find(mailUid);
    if (held == m_mails.end()) return;
    if (held->second) {
        const int type = currencyTypeOfCategory(held->second->getCategory());
        if (type != 0) --m_currencyCounts[type];
    }
    --m_totalMailBoxCount;
    m_mails.erase(held);
}

void cMailBox::receiveMailbox(int64_t mailUid) {
    auto held = m_mails.find(mailUid);
    if (held == m_mails.end() || !held->second) return;
    // `removeMailbox` destroys the held entry, so the receiver, the scene and the badge work on
    // this copy. It is freed on return; listeners must not keep the pointer.
    const std::unique_ptr<cMailBoxInfo> copy(cMailBoxInfo::create(held->second.get()));
    removeMailbox(mailUid);
    cSingleton<cMailBoxReceiver>::sharedClass()->onReceive(copy.get());
    NotifyScene(VantorDataMailBoxItem, copy.get());
    UpdateBadge(NavigationMailGift, copy->getCategory());
}

cMailBoxInfo* cMailBox::getMailBoxInfo(int64_t mailUid) const {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    // A demo mail wins over a real one with the same uid.
    if (cMailBoxInfo* demo = dummy ? dummy->getMail(mailUid) : nullptr) return demo;
    auto found = m_mails.find(mailUid);
    return found == m_mails.end() ? nullptr : found->second.get();
}

cMailBox::MailMap* cMailBox::GetMailBoxList() {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (MailMap* demo = dummy ? dummy->getMailList() : nullptr) return demo;
    return &m_mails;
}

int32_t cMailBox::GetTotalMailBoxCount() const {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (MailMap* demo = dummy ? dummy->getMailList() : nullptr) return static_cast<int32_t>(demo->size());
    // The server's total, adjusted by local adds and removals; it can be larger than the number of
    // mails loaded.
    return m_totalMailBoxCount;
}

// --- queries ---

int cMailBox::currencyTypeOfCategory(int category) {
    // 0 means no currency. Callers test for it before they touch a count.
    switch (category) {
    case 0: return 2;
    case 1: return 5;
    case 2: return 4;
    case 22: return 15;
    case 23: return 16;
    default: return 0;
    }
}

bool cMailBox::hasCurrencyItem() const {
    for (int type : kCurrencyMailTypes)
        if (m_currencyCounts[type] > 0) return true;
    return false;
}

int32_t cMailBox::getTotalCountItemCurrency(int currencyType) const {
    if (currencyType < 0 || currencyType >= kCurrencyTypeCount) return 0;
    return m_currencyCounts[currencyType];
}

bool cMailBox::playerCanReceiveMailboxItem(const cMailBoxInfo* mail) const { return mail && mail->canReceive(); }

// The pointers still belong to the list they come from, so they hold only until that mail is
// removed or replaced.
std::vector<cMailBoxInfo*> cMailBox::unexpiredMails() {
    std::vector<cMailBoxInfo*> mails;
    for (const auto& entry : *GetMailBoxList())
        if (entry.second && !entry.second->isExpired()) mails.push_back(entry.second.get());
    return mails;
}

void cMailBox::getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& out) {
    const std::vector<cMailBoxInfo*> mails = unexpiredMails();
    // Appends to what the caller already has, in the order of the list; nothing is sorted by date
    // here.
    out.insert(out.end(), mails.begin(), mails.end());
}

void cMailBox::getMailboxesForCurrency(std::vector<cMailBoxInfo*>& out) {
    cGlobal* global = Global();
    const cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    if (!me) return;
    // Sums per currency what the mails picked so far would add, so the selection as a whole is
    // checked against the player's limit and not each mail alone.
    int64_t running[kCurrencyTypeCount] = {};
    for (cMailBoxInfo* mail : unexpiredMails()) {
        const int type = currencyTypeOfCategory(mail->getCategory());
        if (type == 0) continue;
        const int64_t next = running[type] + mail->getQuantity();
        // A mail that does not fit is skipped without ending the search. If 100 more were allowed,
        // quantities 60, 50 and 20 would give 60 (taken), 110 (skipped) and 80 (taken).
        if (me->overMaxCurrency(type, next)) continue;
        out.push_back(mail);
        running[type] = next;
    }
}

// --- expiry ---

void cMailBox::startScheduleCleanMailboxList() {
    // One pass runs at once, so mails already expired do not wait for the first interval.
    cleanMailboxList(0.0f);
    EngineScheduler()->schedule([this](float dt) { cleanMailboxList(dt); }, this, kCleanInterval, false, kCleanKey);
}

void cMailBox::stopScheduleCleanMailboxList() {
    // Also called from the destructor, so a missing director or scheduler is tolerated.
    if (gfx::Director* director = gfx::Director::getInstance()) {
        if (gfx::Scheduler* scheduler = director->getScheduler()) scheduler->unschedule(kCleanKey, this);
    }
}

bool cMailBox::isScheduleCleanMailboxList() const {
    return EngineScheduler()->isScheduled(kCleanKey, static_cast<const void*>(this));
}

void cMailBox::cleanMailboxList(float) {
    // The expired entries are collected first: removing them changes the map.
    std::vector<std::unique_ptr<cMailBoxInfo>> expired;
    for (const auto& entry : m_mails)
        if (entry.second && entry.second->isExpired()) expired.emplace_back(cMailBoxInfo::create(entry.second.get()));
    // The copies outlive the removal, so the scene can still read the mail that went. When a
    // refill is asked for, its answer does the notifying instead; with several expired mails
    // `m_isUpdateMailbox` keeps further requests back once one is under way.
    for (const std::unique_ptr<cMailBoxInfo>& copy : expired) {
        removeMailbox(copy->getUid());
        if (shouldReceiveMailboxFromServer()) {
            receiveMailboxLimitDateList();
        } else {
            NotifyScene(VantorDataMailBoxItem, copy.get());
            UpdateBadge(NavigationMailGift, -1);
        }
    }
}

// --- hearts ---

void cMailBox::receiveSpointSendList() {
    if (LoggedIn()) Net()->SendCS_SPOINT_SEND_LIST();
}

void cMailBox::receiveSpointReceiveList() {
    if (LoggedIn()) Net()->SendCS_SPOINT_RECEIVE_LIST();
}

void cMailBox::onReceiveSpointSendList(const std::vector<_SendSPointTable>& records) {
    cGlobal* global = Global();
    if (global && !global->getIsRecvSPSendList()) global->setIsRecvSPSendList(true);
    // The answer replaces the whole list of sent hearts; it is not merged page by page.
    clearSentHearts();
    for (const _SendSPointTable& record : records) addSendSocialPointInfo(record);
}

void cMailBox::addSendSocialPointInfo(const _SendSPointTable& record) {
    const int64_t uid = record.uid;  // copied: the packed field is not aligned for a reference
    // Keyed by the heart's own uid, not by the receiver, which is why looking up a receiver has to
    // walk the map.
    std::unique_ptr<cSendSocialPointInfo>& held = m_sendSPList[uid];
    if (!held) held = std::make_unique<cSendSocialPointInfo>();
    held->SetInfo(&record);
}

void cMailBox::onReceiveSpointReceiveList(int32_t total, const std::vector<_ReceiveSPointTable>& records) {
    // At the first page the old list goes entirely; on later pages only the expired hearts do, and
    // the new records join the rest.
    if (m_lastOwnedReceiveSPUid == kFirstPage) {
        clearReceivedHearts();
    } else {
        updateSpointReceiveList();
    }
    // The server's total still includes hearts that have expired by now, so each expired record
    // below takes one off: 12 reported with 2 expired leaves 10.
    m_totalReceiveSPCount = total;
    for (const _ReceiveSPointTable& record : records) {
        auto heart = std::make_unique<cReceiveSocialPointInfo>();
        heart->SetInfo(&record);
        if (heart->isExpired()) {
            m_totalReceiveSPCount = std::max(0, m_totalReceiveSPCount - 1);
        } else {
            m_receiveSPList.emplace(static_cast<int64_t>(record.uid), std::move(heart));  // an uid held keeps its entry
        }
    }
    // The cursor follows the last record even if it was expired and not stored. An empty page
    // leaves it where it was.
    if (!records.empty()) m_lastOwnedReceiveSPUid = records.back().uid;
    NotifyScene(VantorDataMailBox, nullptr);
    UpdateBadge(NavigationMailHeart, -1);
}

// Drops expired and null entries and lowers the total by as many, not below 0. `erase` returns the
// next entry, so the loop steps forward itself only when it keeps one.
void cMailBox::updateSpointReceiveList() {
    int removed = 0;
    for (auto it = m_receiveSPList.begin(); it != m_receiveSPList.end();) {
        if (!it->second || it->second->isExpired()) {
            it = m_receiveSPList.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    m_totalReceiveSPCount = std::max(0, m_totalReceiveSPCount - removed);
}

void cMailBox::receiveHeart(const cReceiveSocialPointInfo* heart) {
    if (!heart) return;
    Net()->SendCS_ASK_RECEIVED_SPOINT(heart->getUid(), heart->getOriginSenderUid());
}

// -1 for both uids asks for all hearts; `onReceiveHeart` knows the answer by the same -1.
void cMailBox::receiveHeartAll() { Net()->SendCS_ASK_RECEIVED_SPOINT(-1, -1); }

void cMailBox::onReceiveHeart(int64_t heartUid) {
    bool changed = false;
    // Everything was collected: the cursor goes back to the first page and the list is requested
    // again. The hearts held stay until that answer clears them.
    if (heartUid == -1) {
        m_totalReceiveSPCount = 0;
        m_lastOwnedReceiveSPUid = kFirstPage;
        receiveSpointReceiveList();
        changed = true;
    } else if (auto held = m_receiveSPList.find(heartUid); held != m_receiveSPList.end()) {
        m_receiveSPList.erase(held);
        --m_totalReceiveSPCount;
        changed = true;
    }
    // The top bar is refreshed only after a real change, while an open gift popup and the badge
    // are refreshed even for an unknown uid.
    if (changed) {
        if (cGNB_TopUI* top = TopBar()) top->refreshAll(VantorDataMailBoxHeart, nullptr);
    }
    if (cGiftScene* shown = cGiftScene::getShowPopup()) shown->refresh(VantorDataMailBox, nullptr);
    UpdateBadge(NavigationMailHeart, -1);
}

cSendSocialPointInfo* cMailBox::GetSendSocialPointInfoByReceiveSNSUid(int64_t userUID) const {
    for (const auto& entry : m_sendSPList) {
        if (!entry.second) return nullptr;
        if (entry.second->getinfo().recvUserUID == userUID) return entry.second.get();
    }
    return nullptr;
}

void cMailBox::RemoveSendSocialPointInfo(int64_t uid) {
    auto held = m_sendSPList.find(uid);
    if (held == m_sendSPList.end()) return;
    m_sendSPList.erase(held);
}

bool cMailBox::canSendHeart(int64_t userUID) {
    const cSendSocialPointInfo* sent = GetSendSocialPointInfoByReceiveSNSUid(userUID);
    // A heart already sent blocks another to the same user until its record expires.
    if (sent && !sent->isExpired()) return false;
    cGlobal* global = Global();
    if (!global) return false;
    return global->GetFriendInfo(userUID) != nullptr || global->getBookMarkFriendInfo(userUID) != nullptr;
}

SEND_SPOINT_INFO cMailBox::getSendSpointInfo(int64_t userUID) {
    SEND_SPOINT_INFO record;
    // An all-zero record is the result for a user who cannot be resolved. `sendHeart` compares the
    // bytes with zero, so every field has to start cleared.
    std::memset(&record, 0, sizeof record);
    cGlobal* global = Global();
    if (!global) return record;
    // A social friend is preferred; the bookmark is looked at only when there is none.
    if (cFriendInfo* social = global->GetFriendInfo(userUID)) {
        record._recvDBConnectID = social->getDBConnectID();
        record._recvUserUID = social->getUserUID();
        record._snsType = social->getSnsType();
        record._cloverType = kNormalClover;
        const std::string id = social->getPlayerID();
        // `copy` writes no terminator. Leaving out the last byte, which the `memset` cleared, ends
        // the text: a 32-byte field would keep 31 characters of a longer id.
        id.copy(record._snsUID, std::min(id.size(), sizeof record._snsUID - 1));
        return record;
    }
    cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(userUID);
    // Only a bookmark registered on both sides gets a filled record; any other returns the zeroed
    // one.
    if (!bookmark || bookmark->getInfo()->friendType != kBookmarkEachRegistered) return record;
    const BookMarkFriendInfo* info = bookmark->getInfo();
    record._recvDBConnectID = info->connectNO;
    record._recvUserUID = info->friendUserUID;
    record._snsType = info->snsType;
    record._cloverType = kNormalClover;
    // Copies a fixed length, so the source field must be at least that long. The last byte stays
    // zero here too.
    std::memcpy(record._snsUID, info->snsUID, sizeof record._snsUID - 1);
    return record;
}

bool cMailBox::sendHeart(int64_t userUID) {
    if (!canSendHeart(userUID)) return false;
    const SEND_SPOINT_INFO record = getSendSpointInfo(userUID);
    SEND_SPOINT_INFO zero;
    std::memset(&zero, 0, sizeof zero);
    // A friend who passes the check without a heart record (a bookmark not yet mutual) gets nothing.
    if (std::memcmp(&record, &zero, sizeof record) == 0) return false;
    return Net()->SendCS_ASK_SEND_SPOINT(&record, 1);
}

bool cMailBox::sendHeart(const cReceiveSocialPointInfo* heart) { return heart && sendHeart(heart->getSenderUid()); }

void cMailBox::sendHearts(const std::vector<int64_t>& userUIDs) {
    if (userUIDs.empty()) return;
    std::vector<SEND_SPOINT_INFO> records;
    records.reserve(userUIDs.size());
    // One request carries a record for each uid, in the order given.
    for (int64_t uid : userUIDs) records.push_back(getSendSpointInfo(uid));
    Net()->SendCS_ASK_SEND_SPOINT(records.data(), static_cast<int>(records.size()));
}

std::vector<cReceiveSocialPointInfo*> cMailBox::getHeartsForSending() {
    // Keeps one heart per sender: `emplace` ignores later ones, so a sender with three hearts is
    // listed once. The result comes out ordered by sender uid, and its pointers belong to
    // `m_receiveSPList`.
    std::map<int64_t, cReceiveSocialPointInfo*> firstBySender;
    for (const auto& entry : m_receiveSPList)
        if (entry.second) firstBySender.emplace(entry.second->getSenderUid(), entry.second.get());
    std::vector<cReceiveSocialPointInfo*> hearts;
    for (const auto& entry : firstBySender)
        if (canSendHeart(entry.first)) hearts.push_back(entry.second);
    return hearts;
}

// Sends no heart itself: it empties the received list and asks for it again from the first page.
void cMailBox::autoSendClover() {
    clearReceivedHearts();
    m_totalReceiveSPCount = 0;
    m_lastOwnedReceiveSPUid = kFirstPage;
    receiveSpointReceiveList();
}

cMailBox::ReceiveSPMap* cMailBox::GetReceiveSPList() {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (ReceiveSPMap* demo = dummy ? dummy->getSocialList() : nullptr) return demo;
    return &m_receiveSPList;
}

cReceiveSocialPointInfo* cMailBox::getReceiveSPInfo(int64_t heartUid) const {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (cReceiveSocialPointInfo* demo = dummy ? dummy->getSocial(heartUid) : nullptr) return demo;
    auto found = m_receiveSPList.find(heartUid);
    return found == m_receiveSPList.end() ? nullptr : found->second.get();
}

int32_t cMailBox::GetTotalReceiveSPCount() const {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (ReceiveSPMap* demo = dummy ? dummy->getSocialList() : nullptr) return static_cast<int32_t>(demo->size());
    return m_totalReceiveSPCount;
}

// --- life ---

void cMailBox::initialize() {
    // Back to the state of an empty mailbox, with no request made. The expiry timer is left as it
    // is.
    clearMails();
    clearReceivedHearts();
    clearSentHearts();
    m_lastOwnedReceiveSPUid = kFirstPage;
    m_lastLimitDateMailUid = kFirstPage;
    m_totalReceiveSPCount = 0;
    m_totalMailBoxCount = 0;
    std::fill(std::begin(m_currencyCounts), std::end(m_currencyCounts), 0);
    m_receivedRankBox = false;
    m_isUpdateMailbox = false;
}

void cMailBox::reconnect() {
    m_lastOwnedReceiveSPUid = kFirstPage;
    m_lastLimitDateMailUid = kFirstPage;
    // An answer due on the old connection may never arrive; with the flag still set, the mail
    // request below would return without sending.
    m_isUpdateMailbox = false;
    // The cursors were reset above, so the next mail and received-heart answers rebuild their
    // lists from the start. Until then the old entries remain readable.
    receiveMailboxLimitDateList();
    receiveSpointSendList();
    receiveSpointReceiveList();
    cGiftScene::closeShowPopup();
}
