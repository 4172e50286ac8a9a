// @file Tests of the mailbox cache: mail pages, receipts, expiry, currency totals, heart pages and heart sending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cSocialPointInfo.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "social/cMailBox.h"
#include "support/SentRecord.h"

namespace {

// The wall time every test starts at. Limits are written relative to it, so kMailNow itself is
// already expired for a mail and kLater has a day left.
constexpr int64_t kMailNow = 1800000000;
constexpr int64_t kLater = kMailNow + 86400;
// Bytes cut from the front of each recorded message, so the offsets used in the tests count from
// the start of the body.
constexpr int kHeader = 16;

// Starts from an all-zero record, so fields a test does not name hold no stray bytes. The defaults
// give a mail without currency that is valid for a day.
_MailBoxInfo Mail(int64_t uid, int64_t limit = kLater, int currencyType = 0, int64_t value = 0) {
    _MailBoxInfo mail;
    std::memset(&mail, 0, sizeof mail);
    mail.mailUID = uid;
    mail.limitDatetime = limit;
    mail.currencyType = currencyType;
    mail.currencyValue = value;
    return mail;
}

_ReceiveSPointTable Heart(int64_t uid, int64_t sender, int64_t timeOut = kLater) {
    _ReceiveSPointTable heart;
    std::memset(&heart, 0, sizeof heart);
    heart.uid = uid;
    heart.sendUserUID = sender;
    heart.timeOutDatetime = timeOut;
    return heart;
}

// The fixture shows a recording lobby and logs in as user 500, with the server connected, since
// the list requests are dropped while logged out. Tests feed server answers straight into the box
// and then look at its maps, the messages it sent and the refreshes the lobby got.
class MailBoxTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        gfx::Clock::setWallSeconds(kMailNow);
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        global = cSingleton<cGlobal>::sharedClass();
        global->setIsLogin(true);
        global->GetMyPlayerInfo()->UI.userUID = 500;
        net->setServerConnected(true);
        // Without the recorded bytes sent could count messages but not read their bodies.
        net->setRecordSentBytes(true);
        box = cSingleton<cMailBox>::sharedClass();
        // The box is a singleton, so this clears what an earlier test left and makes the next page
        // count as a first page.
        box->initialize();
    }
    // The limits are globals that some tests overwrite. Their old values were taken by the member
    // initialisers, before SetUp ran.
    void TearDown() override {
        OPTION_CONSTANTS_LOADED = m_savedLoaded;
        MAX_GOLD = m_savedMaxGold;
        MAX_COIN = m_savedMaxCoin;
        gfx::Clock::clearOverride();
        SceneManagerFixture::TearDown();
    }

    // Builds the per-currency counts that come with a page. All are 0 except index 5, gold, so
    // leaving goldCount out also sets the gold count back to 0.
    void page(int32_t total, const std::vector<_MailBoxInfo>& records, int goldCount = 0) {
        int32_t counts[cMailBox::kCurrencyTypeCount] = {};
        counts[5] = goldCount;
        box->onReceiveMailboxLimitDateList(total, records, counts);
    }
    std::vector<int64_t> heldMails() {
        std::vector<int64_t> uids;
        for (const auto& entry : *box->getMailBoxList()) uids.push_back(entry.first);
        return uids;
    }
    std::vector<int64_t> heldHearts() {
        std::vector<int64_t> uids;
        for (const auto& entry : *box->getReceiveSPList()) uids.push_back(entry.first);
        return uids;
    }
    /// Bodies (without the header) of the messages with the id sent since the last `clearSent`.
    std::vector<std::string> sent(int id) {
        // Reads only the messages from m_sentBase on. The network keeps its whole list, and
        // clearSent just moves the base to its end.
        std::vector<std::string> bodies;
        const auto& all = net->getSentMessages();
        for (size_t i = m_sentBase; i < all.size(); ++i)
            if (all[i].id == id) bodies.push_back(all[i].bytes.substr(kHeader));
        return bodies;
    }
    void clearSent() { m_sentBase = net->getSentMessages().size(); }
    template <class T>
    static T at(const std::string& body, size_t offset) {
        // Copies the bytes out, because fields in a body need not be aligned. A read past the end
        // gives 0, which is why the tests check the number of messages or the body size too.
        T value{};
        if (offset + sizeof value <= body.size()) std::memcpy(&value, body.data() + offset, sizeof value);
        return value;
    }
    std::vector<int> lobbyRefreshes() { return recording(SCENE_LOBBY)->refreshed; }
    // Looks at all refreshes recorded so far; clearSent does not reset them.
    bool lobbyRefreshed(int kind) {
        const std::vector<int> kinds = lobbyRefreshes();
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }
    /// The amount of the held mail (copied out of the packed record).
    int64_t amountOf(int64_t uid) {
        // Gives -1 for a mail that is not held, to tell it apart from a held mail with amount 0.
        const cMailBoxInfo* mail = box->getMailBoxInfo(uid);
        return mail ? static_cast<int64_t>(mail->GetInfo()->currencyValue) : -1;
    }

    cFriendInfo* addSocialFriend(int64_t uid, const std::string& playerId) {
        // Social friends are keyed by their player id string, while bookmarks below are keyed by
        // user uid. The box has to find a receiver by uid in either map.
        auto* social = new cFriendInfo();
        social->setUserUID(uid);
        social->setDBConnectID(3);
        social->setSnsType(2);
        social->setPlayerID(playerId);
        (*global->getFriendData())[playerId] = social;
        return social;
    }
    // The tests use state 4 for a mutual bookmark and 3 for one that is not mutual yet.
    void addBookmark(int64_t uid, int state) {
        auto* bookmark = new cBookMarkFriendInfo();
        BookMarkFriendInfo* info = bookmark->getInfo();
        info->friendUserUID = uid;
        info->friendType = state;
        info->connectNO = 9;
        info->snsType = 4;
        std::strcpy(info->snsUID, "bm-id");
        (*global->getBookMarkFriend())[uid] = bookmark;
    }
    // The key names the record and the receiver is a field in it, so sending the same key again
    // replaces the limit.
    void sentHeart(int64_t key, int64_t receiver, int64_t limit) {
        _SendSPointTable record;
        std::memset(&record, 0, sizeof record);
        record.uid = key;
        record.recvUserUID = receiver;
        record.limitDatetime = limit;
        box->addSendSocialPointInfo(record);
    }

    cGlobal* global = nullptr;
    cMailBox* box = nullptr;
    size_t m_sentBase = 0;
    bool m_savedLoaded = OPTION_CONSTANTS_LOADED;
    int64_t m_savedMaxGold = MAX_GOLD;
    int64_t m_savedMaxCoin = MAX_COIN;
};

// --- mail pages ---

TEST_F(MailBoxTest, MailPagesFollowTheFirstPageRuleAndKeepTheSmallestUid) {
    EXPECT_TRUE(box->isFirstReceive());
    // Added before any page has come, to show that the first page throws away what was held before
    // it.
    box->AddMailboxInfo(Mail(5));
    page(9, {Mail(30), Mail(0), Mail(20)}, 2);
    EXPECT_EQ(heldMails(), (std::vector<int64_t>{20, 30})) << "the first page empties the map; uid 0 is skipped";
    // The smallest uid of the page, not its last or first record: 20 out of 30, 0 and 20. The 0
    // must not win, or the next request would start from a mail that does not exist.
    EXPECT_EQ(box->getLastLimitDateMailUid(), 20);
    EXPECT_EQ(box->getTotalMailBoxCount(), 9);
    EXPECT_EQ(box->getTotalCountItemCurrency(5), 2);
    EXPECT_TRUE(box->hasCurrencyItem());
    EXPECT_FALSE(box->isFirstReceive());
    EXPECT_TRUE(lobbyRefreshed(VantorDataMailBox));

    _MailBoxInfo replaced = Mail(20);
    replaced.currencyValue = 77;
    // On a later page mail 10 is added, mail 20 is replaced and mail 30 stays. The gold count goes
    // from 2 to 0 because each page's counts overwrite the old ones.
    page(9, {Mail(10), replaced});
    EXPECT_EQ(heldMails(), (std::vector<int64_t>{10, 20, 30})) << "a later page keeps the others";
    EXPECT_EQ(amountOf(20), 77);
    EXPECT_EQ(box->getLastLimitDateMailUid(), 10);
    EXPECT_EQ(box->getTotalCountItemCurrency(5), 0);

    clearSent();
    // Starts all lists over: the first-page state is back and the requests carry the key -1. The
    // held mails are only dropped when the new first page arrives.
    box->reconnect();
    EXPECT_TRUE(box->isFirstReceive());
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), cMailBox::kFirstPage);
    ASSERT_EQ(sent(15020).size(), 1u);
    EXPECT_EQ(at<int64_t>(sent(15020)[0], 0), -1);
    EXPECT_EQ(sent(12001).size(), 1u);
    ASSERT_EQ(sent(12002).size(), 1u);
    EXPECT_EQ(at<int64_t>(sent(12002)[0], 0), -1);
    page(1, {Mail(40)});
    EXPECT_EQ(heldMails(), (std::vector<int64_t>{40})) << "a reconnect's first page empties the map";
}

TEST_F(MailBoxTest, OneMailListRequestAtATimeAndNoneWhenLoggedOut) {
    clearSent();
    box->receiveMailboxLimitDateList();
    box->receiveMailboxLimitDateList();
    EXPECT_EQ(sent(15020).size(), 1u) << "dropped while one is in flight";
    EXPECT_TRUE(box->isUpdateMailbox());
    page(0, {});
    EXPECT_FALSE(box->isUpdateMailbox()) << "the answer clears the flag";
    box->receiveMailboxLimitDateList();
    EXPECT_EQ(sent(15020).size(), 2u);
    // The request just above has no answer yet, so a plain call would be dropped here. Clearing
    // the flag first keeps a lost answer from blocking the list for good.
    box->receiveMailboxLimitDateListInLobby();
    EXPECT_EQ(sent(15020).size(), 3u) << "entering the lobby clears the flag first";

    box->initialize();
    global->setIsLogin(false);
    clearSent();
    box->receiveMailboxLimitDateList();
    box->receiveSpointSendList();
    box->receiveSpointReceiveList();
    EXPECT_TRUE(net->getSentMessages().size() == m_sentBase) << "nothing is asked while logged out";
    // A request that was not sent must not raise the flag, or the first one after a login would be
    // dropped.
    EXPECT_FALSE(box->isUpdateMailbox());
}

TEST_F(MailBoxTest, ReceivingAMailHandsACopyOnAndLowersItsCounts) {
    // The server's total of 3 is above the two records given, so the checks below show that the
    // counts are lowered by one and not worked out again from the map.
    page(3, {Mail(7, kLater, 5, 300), Mail(8, kLater, 2, 10)}, 1);
    box->receiveMailbox(7);
    EXPECT_EQ(heldMails(), (std::vector<int64_t>{8}));
    EXPECT_EQ(box->getTotalMailBoxCount(), 2);
    EXPECT_EQ(box->getTotalCountItemCurrency(5), 0);
    // The receiver learns of the mail through this call, with its info, although the mail has left
    // the box by then.
    EXPECT_TRUE(cCallTrace::contains("cMailBoxReceiver::onReceive(info)"));
    EXPECT_TRUE(lobbyRefreshed(VantorDataMailBoxItem));

    // Unknown uids change no count.
    cCallTrace::clear();
    // Earlier steps already refreshed the lobby, so only an unchanged number shows that unknown
    // uids cause no refresh.
    const size_t refreshes = lobbyRefreshes().size();
    box->receiveMailbox(999);
    box->removeMailbox(999);
    EXPECT_EQ(box->getTotalMailBoxCount(), 2);
    EXPECT_FALSE(cCallTrace::contains("cMailBoxReceiver::onReceive(info)"));
    EXPECT_EQ(lobbyRefreshes().size(), refreshes);

    // A delivered mail replaces or adds, without counting; a local add counts once.
    _MailBoxInfo again = Mail(8);
    again.currencyValue = 55;
    box->AddMailboxInfo(again);
    box->AddMailboxInfo(Mail(0));
    EXPECT_EQ(heldMails(), (std::vector<int64_t>{8}));
    EXPECT_EQ(amountOf(8), 55);
    EXPECT_EQ(box->getTotalMailBoxCount(), 2);
    const _MailBoxInfo gold = Mail(9, kLater, 5, 20);
    cMailBoxInfo* local = cMailBoxInfo::create(&gold);
    box->addMailboxAndUpdate(local);
    // The second add finds uid 9 already held, so the total goes from 2 to 3 and the gold count
    // from 0 to 1 just once. The test still owns local and deletes it afterwards.
    box->addMailboxAndUpdate(local);
    delete local;
    EXPECT_EQ(box->getTotalMailBoxCount(), 3);
    EXPECT_EQ(box->getTotalCountItemCurrency(5), 1);
}

// --- expiry ---

TEST_F(MailBoxTest, SeveralExpiredMailsLeaveInOnePassAndAskForMoreBelowTwenty) {
    // More mails are asked for when a pass leaves fewer than 20 and the server's total is above
    // what is held. From 21, one expiry leaves 20 and asks nothing. From 20 it leaves 19: with 29
    // on the server one request goes out, with 19 none does. Three expiries from 22 also leave 19,
    // and ask once, not three times.
    struct Row {
        const char* name;
        int held;
        int expiring;
        int total;
        size_t asks;
    } rows[] = {
        {"21 held, one expires: 20 left, nothing asked", 21, 1, 30, 0},
        {"20 held, one expires, the server holds more", 20, 1, 30, 1},
        {"20 held, one expires, the server holds no more", 20, 1, 20, 0},
        {"22 held, three expire in one pass", 22, 3, 40, 1},
    };
    for (const Row& row : rows) {
        // Makes the page below a first page again; otherwise the mails of the previous row would
        // stay in the map.
        box->initialize();
        gfx::Clock::setWallSeconds(kMailNow);
        std::vector<_MailBoxInfo> records;
        for (int i = 0; i < row.held; ++i) records.push_back(Mail(100 + i, i < row.expiring ? kMailNow + 3 : kLater));
        page(row.total, records);
        box->startScheduleCleanMailboxList();
        clearSent();
        // 2.5 seconds of frames stay under the three seconds the expiring mails have left.
        gfx::test::stepFrames(25, 0.1f);
        EXPECT_EQ(box->getMailboxItemCount(), row.held) << row.name << ": nothing expired yet";
        // Moves the clock to the limit of all expiring mails at once. The 1.1 seconds of frames
        // after it give the schedule its next run, which has to take them all out.
        gfx::Clock::advanceSeconds(3);
        gfx::test::stepFrames(11, 0.1f);
        EXPECT_EQ(box->getMailboxItemCount(), row.held - row.expiring) << row.name;
        EXPECT_EQ(box->getTotalMailBoxCount(), row.total - row.expiring) << row.name;
        EXPECT_EQ(sent(15020).size(), row.asks) << row.name;
        box->stopScheduleCleanMailboxList();
        EXPECT_FALSE(box->isScheduleCleanMailboxList());
    }
    box->initialize();
    // A limit of 0 lies before any current time, so the mail counts as expired. No frames are
    // stepped before the check, so starting the schedule must itself do a first pass.
    page(1, {Mail(1, 0)});
    box->startScheduleCleanMailboxList();
    EXPECT_EQ(box->getMailboxItemCount(), 0) << "a mail without an expiry goes at the first run";
    box->stopScheduleCleanMailboxList();
}

// --- currency mails for receive-all ---

TEST_F(MailBoxTest, CurrencyMailsKeepARunningTotalPerCurrency) {
    OPTION_CONSTANTS_LOADED = true;
    MAX_GOLD = 1000;
    MAX_COIN = 1000;
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.Gold = 500;
    me->UI.Gold_P = 0;
    // The player has 500 of at most 1000 gold. Mail 1 brings 900, mail 2 would bring 1300 and is
    // passed over, mail 5 brings exactly 1000 and is taken, and mail 6 would bring 1001. A mail
    // that does not fit does not end the search. Mail 3 has its limit at the current second, which
    // is already expired, and mail 4 does not count towards gold.
    page(6, {Mail(1, kLater, 5, 400), Mail(2, kLater, 5, 400), Mail(3, kMailNow, 5, 10), Mail(4, kLater, 2, 7),
             Mail(5, kLater, 5, 100), Mail(6, kLater, 5, 1)});
    std::vector<cMailBoxInfo*> out;
    box->getMailboxesForCurrency(out);
    std::vector<int64_t> uids;
    for (const cMailBoxInfo* mail : out) uids.push_back(mail->getUid());
    EXPECT_EQ(uids, (std::vector<int64_t>{1, 4, 5}))
        << "the second gold mail would make 800; the expired one is skipped; the last would pass the maximum";

    std::vector<cMailBoxInfo*> unexpired;
    // This list looks at the expiry alone, so mails 2 and 6 are in it and only mail 3 is missing.
    box->getMailboxesByLimitDate(unexpired);
    EXPECT_EQ(unexpired.size(), 5u);
}

// --- hearts ---

TEST_F(MailBoxTest, HeartPagesDropExpiredRecordsAndStillMoveTheKey) {
    // The page says 5, and hearts 12 and 13 are expired, so the total becomes 3. The key must
    // still move to 13: staying at 11 would fetch the same expired records again.
    box->onReceiveSpointReceiveList(5, {Heart(11, 1), Heart(12, 2, kMailNow), Heart(13, 3, kMailNow - 5)});
    EXPECT_EQ(heldHearts(), (std::vector<int64_t>{11}));
    EXPECT_EQ(box->getTotalReceiveSPCount(), 3) << "two expired records counted out";
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), 13) << "the key moves to the expired last record";
    EXPECT_TRUE(lobbyRefreshed(VantorDataMailBox));

    gfx::Clock::advanceSeconds(86400);  // heart 11 expires too
    _ReceiveSPointTable renamed = Heart(14, 4, kLater + 100);
    // The old heart 11 is dropped before the page's total is taken over, so the total is 2 and not
    // 1. For a repeated uid the first record wins, unlike mails, where the later one replaces it.
    box->onReceiveSpointReceiveList(2, {renamed, Heart(14, 9, kLater + 100)});
    EXPECT_EQ(heldHearts(), (std::vector<int64_t>{14})) << "a later page first drops the expired entries";
    EXPECT_EQ(box->getReceiveSPInfo(14)->getOriginSenderUid(), 4) << "an uid held keeps its entry";
    EXPECT_EQ(box->getTotalReceiveSPCount(), 2);

    box->onReceiveSpointReceiveList(4, {});
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), 14) << "an empty page leaves the key";
}

TEST_F(MailBoxTest, CollectingOneAndAllHearts) {
    box->onReceiveSpointReceiveList(3, {Heart(21, 7), Heart(22, 8)});
    clearSent();
    box->receiveHeart(box->getReceiveSPInfo(21));
    box->receiveHeart(nullptr);
    box->receiveHeartAll();
    // Three calls give two messages, since a null heart sends nothing. A single request carries
    // the heart's uid at offset 0 and its sender at offset 8; for all hearts both are -1.
    const std::vector<std::string> asks = sent(10009);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(at<int64_t>(asks[0], 0), 21);
    EXPECT_EQ(at<int64_t>(asks[0], 8), 7);
    EXPECT_EQ(at<int64_t>(asks[1], 0), -1);
    EXPECT_EQ(at<int64_t>(asks[1], 8), -1);

    box->onReceiveHeart(21);
    EXPECT_EQ(heldHearts(), (std::vector<int64_t>{22}));
    EXPECT_EQ(box->getTotalReceiveSPCount(), 2);
    box->onReceiveHeart(999);
    EXPECT_EQ(box->getTotalReceiveSPCount(), 2) << "an unknown uid changes nothing";

    clearSent();
    // The answer -1 stands for all hearts. The total drops to 0 at once and the list is asked for
    // from the start, while the map waits for that page.
    box->onReceiveHeart(-1);
    EXPECT_EQ(box->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(heldHearts(), (std::vector<int64_t>{22})) << "the old entries stay until the first page";
    ASSERT_EQ(sent(12002).size(), 1u);
    EXPECT_EQ(at<int64_t>(sent(12002)[0], 0), -1);
    box->onReceiveSpointReceiveList(1, {Heart(23, 9)});
    EXPECT_EQ(heldHearts(), (std::vector<int64_t>{23})) << "the first page empties the map";
}

TEST_F(MailBoxTest, WhoMayGetAHeartAndTheRecordSent) {
    addSocialFriend(41, "social-41");
    addBookmark(42, 4);
    addBookmark(43, 3);
    EXPECT_TRUE(box->canSendHeart(41));
    EXPECT_TRUE(box->canSendHeart(43)) << "a bookmark in any state passes";
    EXPECT_FALSE(box->canSendHeart(44)) << "a stranger";
    // The same key is used three times, so each step replaces the limit and exactly one sent heart
    // is checked. At the limit second the heart still blocks, whereas a mail is already expired at
    // its own.
    sentHeart(1, 41, kMailNow + 1);
    EXPECT_FALSE(box->canSendHeart(41)) << "an unexpired sent heart";
    sentHeart(1, 41, kMailNow);
    EXPECT_FALSE(box->canSendHeart(41)) << "the limit second itself still blocks";
    sentHeart(1, 41, kMailNow - 1);
    EXPECT_TRUE(box->canSendHeart(41)) << "a passed limit";

    // The record is filled from the friend entry: connection number, user uid, sns type and the
    // player id as sns uid.
    const SEND_SPOINT_INFO social = box->getSendSpointInfo(41);
    EXPECT_EQ(social._recvDBConnectID, 3);
    EXPECT_EQ(static_cast<int64_t>(social._recvUserUID), 41);
    EXPECT_EQ(social._cloverType, 1);
    EXPECT_EQ(social._snsType, 2);
    EXPECT_STREQ(social._snsUID, "social-41");
    const SEND_SPOINT_INFO mutual = box->getSendSpointInfo(42);
    EXPECT_EQ(mutual._recvDBConnectID, 9);
    EXPECT_EQ(static_cast<int64_t>(mutual._recvUserUID), 42);
    EXPECT_EQ(mutual._snsType, 4);
    EXPECT_STREQ(mutual._snsUID, "bm-id");

    clearSent();
    // canSendHeart lets 43 through, but getSendSpointInfo fills the record only for a mutual
    // bookmark, so sendHeart has to refuse the empty one. The single message checked below is the
    // one for 42.
    EXPECT_FALSE(box->sendHeart(43)) << "the all-zero record of a bookmark not yet mutual";
    EXPECT_FALSE(box->sendHeart(44));
    EXPECT_TRUE(box->sendHeart(42));
    const std::vector<std::string> hearts = sent(10010);
    ASSERT_EQ(hearts.size(), 1u);
    // The body is a 16-bit count followed by the records byte for byte, so the layout of
    // SEND_SPOINT_INFO is what goes over the wire. Padding or a reordered field would change the
    // message.
    ASSERT_EQ(hearts[0].size(), 2u + sizeof(SEND_SPOINT_INFO));
    EXPECT_EQ(at<uint16_t>(hearts[0], 0), 1);
    EXPECT_EQ(hearts[0].substr(2), std::string(reinterpret_cast<const char*>(&mutual), sizeof mutual));

    clearSent();
    // An empty list sends no message at all, not one with a count of 0.
    box->sendHearts({});
    box->sendHearts({42, 41});
    ASSERT_EQ(sent(10010).size(), 1u);
    EXPECT_EQ(at<uint16_t>(sent(10010)[0], 0), 2);
    // The receiver uid sits 4 bytes into a record, behind the connection number. With 2 bytes of
    // count and 85 bytes a record, the first uid is at 6 and the second at 91.
    EXPECT_EQ(at<int64_t>(sent(10010)[0], 2 + 4), 42) << "in the order given";
    EXPECT_EQ(at<int64_t>(sent(10010)[0], 2 + 85 + 4), 41);
}

TEST_F(MailBoxTest, HeartsToAnswerArePerSenderInSenderOrder) {
    addSocialFriend(61, "s61");
    addBookmark(62, 4);
    addBookmark(63, 4);
    sentHeart(5, 63, kLater);
    // Sender 62 comes twice and counts with heart 1 only. The result follows the sender uid, not
    // the heart uid: 61 with heart 2 comes before 62 with heart 1.
    box->onReceiveSpointReceiveList(5, {Heart(1, 62), Heart(2, 61), Heart(3, 62), Heart(4, 63), Heart(6, 99),
                                        Heart(7, 500)});
    std::vector<int64_t> picked;
    for (const cReceiveSocialPointInfo* heart : box->getHeartsForSending()) picked.push_back(heart->getUid());
    EXPECT_EQ(picked, (std::vector<int64_t>{2, 1}))
        << "first heart per sender; 63 was just sent one, 99 is no friend, the own uid is the computer friend";

    // Answering takes all hearts out of the box, also those of 63, 99 and 500 that get none back,
    // and sets the key back to the first page.
    box->autoSendClover();
    EXPECT_TRUE(heldHearts().empty());
    EXPECT_EQ(box->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), cMailBox::kFirstPage);

    sentHeart(8, 70, kLater);
    // The lookup goes by the receiver, 70, while the removal goes by the record's key, 8.
    EXPECT_NE(box->GetSendSocialPointInfoByReceiveSNSUid(70), nullptr);
    box->RemoveSendSocialPointInfo(8);
    // Removing a key that is gone must do nothing.
    box->RemoveSendSocialPointInfo(8);
    EXPECT_EQ(box->GetSendSocialPointInfoByReceiveSNSUid(70), nullptr);
    // An empty list from the server is a valid answer and must still clear the map.
    box->onReceiveSpointSendList({});
    EXPECT_TRUE(box->getSendSPList()->empty()) << "the sent list replaces the map";
}

TEST_F(MailBoxTest, InitializeEmptiesEverything) {
    // Each piece of state is first given a value other than its start value, so that a field
    // initialize leaves out shows up below. The two pages also end the first-page state and move
    // the heart key to 1.
    page(4, {Mail(1)}, 3);
    box->onReceiveSpointReceiveList(2, {Heart(1, 1)});
    sentHeart(1, 1, kLater);
    box->setReceivedRankBox(true);
    box->setIsUpdateMailbox(true);
    box->initialize();
    EXPECT_TRUE(heldMails().empty());
    EXPECT_TRUE(heldHearts().empty());
    EXPECT_TRUE(box->getSendSPList()->empty());
    EXPECT_EQ(box->getTotalMailBoxCount(), 0);
    EXPECT_EQ(box->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(box->getTotalCountItemCurrency(5), 0);
    EXPECT_FALSE(box->getReceivedRankBox());
    EXPECT_FALSE(box->isUpdateMailbox());
    EXPECT_TRUE(box->isFirstReceive());
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), cMailBox::kFirstPage);
}

}  // namespace
