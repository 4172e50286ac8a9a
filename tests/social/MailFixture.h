// @file Shared set-up of the mailbox screen tests: the gift UI file, mail pages, currency maximums and reads of
// the messages sent.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "social/cMailBox.h"
#include "social/cMailBoxReceiver.h"
#include "social/InviteFixture.h"
#include "support/SentRecord.h"

namespace mailtest {

using invitetest::kNow;
// One day after kNow, counted in seconds, so a mail built with the default limit has not expired
// while the clock stands at or near kNow.
constexpr int64_t kLater = kNow + 86400;
// Bytes in front of the body in a recorded message. sent() cuts them off, so offsets in the
// returned bodies start at 0.
constexpr int kHeader = 16;

// Clears the whole record first, so a field that is not set here reads as zero. The memset needs
// _MailBoxInfo to stay a plain record without constructors or owning members.
inline _MailBoxInfo Mail(int64_t uid, int currencyType, int64_t value, int64_t limit = kLater) {
    _MailBoxInfo mail;
    std::memset(&mail, 0, sizeof mail);
    mail.mailUID = uid;
    mail.limitDatetime = limit;
    mail.currencyType = currencyType;
    mail.currencyValue = value;
    return mail;
}

// The base class sets up first because net comes from it. The option globals changed here outlive
// a test, so TearDown puts the saved values back.
class MailFixture : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // The mailbox is a shared object, not one made for this fixture, so it is initialized
        // again before each test.
        box = cSingleton<cMailBox>::sharedClass();
        box->initialize();
        OPTION_CONSTANTS_LOADED = true;
        MAX_GOLD = 1000000000000LL;
        MAX_COIN = 1000000000000LL;
        // A failed assertion leaves SetUp at once. GoogleTest then skips the test body but still
        // runs TearDown, which therefore may not rely on the lines below.
        ASSERT_TRUE(writeGiftFile());
        loadTexts({{"mg2996", "Receiving"}, {"mg4303", "Stopped"}, {"mg2997", "Finished"}, {"mg2998", "Please wait"},
                   {"mg2999", "Some left"}, {"mg3001", "##GOLD## gold mails"}, {"mg3000", "##DIAMOND## diamond mails"},
                   {"mg3284", "##HEART## mails"}});
    }
    void TearDown() override {
        OPTION_CONSTANTS_LOADED = m_savedLoaded;
        MAX_GOLD = m_savedMaxGold;
        MAX_COIN = m_savedMaxCoin;
        // The receiver goes before the base TearDown, while what the base fixture set up is still
        // there.
        cSingleton<cMailBoxReceiver>::purgeSharedClass();
        InviteFixture::TearDown();
    }

    /// One mail page with the per-currency counts of the records (held mails are counted by the caller).
    void page(int32_t total, const std::vector<_MailBoxInfo>& records, const std::vector<std::pair<int, int>>& counts) {
        // The first number of a pair is used as an index without a check, so it must lie from 0 to
        // kCurrencyTypeCount - 1. The pair {1, 3} gives perType[1] = 3, currencies not named stay
        // 0, and a repeated one keeps its last count.
        int32_t perType[cMailBox::kCurrencyTypeCount] = {};
        for (const auto& count : counts) perType[count.first] = count.second;
        box->onReceiveMailboxLimitDateList(total, records, perType);
    }
    /// The mail uids of the receive requests (10011) sent since the last `clearSent`.
    std::vector<int64_t> receiveRequests() {
        std::vector<int64_t> uids;
        for (const std::string& body : sent(10011)) {
            int64_t uid = 0;
            // The uid is the first eight bytes of the body. A shorter body is listed as 0, so the
            // number of entries still equals the number of requests.
            if (body.size() >= sizeof uid) std::memcpy(&uid, body.data(), sizeof uid);
            uids.push_back(uid);
        }
        return uids;
    }
    // Looks at messages from m_sentBase onwards. Each match must hold at least kHeader bytes,
    // since substr throws beyond the end; one of exactly 16 bytes gives an empty body.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        const auto& all = net->getSentMessages();
        for (size_t i = m_sentBase; i < all.size(); ++i)
            if (all[i].id == id) bodies.push_back(all[i].bytes.substr(kHeader));
        return bodies;
    }
    // Moves the starting index and leaves the record in net untouched.
    void clearSent() { m_sentBase = net->getSentMessages().size(); }

    cMailBox* box = nullptr;

private:
    bool writeGiftFile() {
        Q7SprWriter w = buttonAndPanelWriter();
        for (int n = 1; n <= 5; ++n) {
            auto& m = w.multiScene("mailbox_popup" + std::to_string(n), 1000);
            m.bound(0, {0, 0}, {600, 400});
            utiltest::TextTrack(m, "<text>text1", 10, 390, 590, 350);
            utiltest::TextTrack(m, "<text>text2", 10, 340, 590, 300);
            // Scene n has n image places, each 90 wide and 100 apart. For n = 3 they span 100-190,
            // 200-290 and 300-390; the fifth ends at 590, inside the 600 bound.
            for (int i = 1; i <= n; ++i) utiltest::LayerTrack(m, "<layer>image_" + std::to_string(i), 100 * i, 280, 100 * i + 90, 100);
            addSceneTrack(m, "<btn>Btn01", 0, 100, 20);
            addSceneTrack(m, "<btn>okBtn", 0, 250, 20);
            addSceneTrack(m, "<btn>close", 0, 480, 20);
        }
        for (const char* panel : {"mailbox_gold", "mailbox_dia", "mailbox_heart", "mailbox_cardPotion",
                                  "mailbox_magicItemPotion"}) {
            auto& m = w.multiScene(panel, 1000);
            m.bound(0, {0, 0}, {180, 360});
            utiltest::TextTrack(m, "<text>text1", 0, 360, 180, 300);
            utiltest::TextTrack(m, "<text>text2", 0, 290, 180, 230);
            utiltest::LayerTrack(m, "<layer>effect", 0, 180, 180, 0);
            w.multiScene(std::string(panel) + "_eft", 500).bound(0, {0, 0}, {10, 10});
        }
        w.multiScene("mailbox_recv_eft", 500).bound(0, {0, 0}, {10, 10});
        auto& ask = w.multiScene("GiftPopup2", 1000);
        ask.bound(0, {0, 0}, {400, 200});
        addSceneTrack(ask, "<btn>okBtn", 0, 50, 20);
        addSceneTrack(ask, "<btn>Btn01", 0, 200, 20);
        addSceneTrack(ask, "<btn>close", 0, 300, 150);
        // Runs before the file is written, so scenes added by a suite land in the same file. The
        // call comes from SetUp, not from a constructor, so the override is reached.
        extendGiftFile(w);
        return writeSpr("spr/gift.q7spr", w);
    }

protected:
    /// More scenes of "spr/gift.q7spr" for a test suite.
    virtual void extendGiftFile(Q7SprWriter&) {}

private:
    size_t m_sentBase = 0;
    // Taken when the fixture is constructed, which is before SetUp changes the globals.
    bool m_savedLoaded = OPTION_CONSTANTS_LOADED;
    int64_t m_savedMaxGold = MAX_GOLD;
    int64_t m_savedMaxCoin = MAX_COIN;
};

}  // namespace mailtest
