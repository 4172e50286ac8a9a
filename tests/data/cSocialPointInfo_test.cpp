// @file Tests of the hearts sent and received: their records byte for byte, expiry at the boundary and the
// system sender.
#include "data/cSocialPointInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/data/ModelFixture.h"
#include "tests/text/StringTableFileWriter.h"
#include "tests/text/StringTableTestFixture.h"
#include "text/cStringTable.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

TEST(cSocialPointRecords, GoldenBytesOfSentAndReceivedHearts) {
    // The fields get different values of two different bytes, so a swapped field or byte order
    // changes a comparison below.
    _SendSPointTable sent = Zeroed<_SendSPointTable>();
    sent.uid = 1;
    sent.recvDBConnectID = 0x0203;
    sent.recvUserUID = 0x0405;
    sent.limitDatetime = 0x0607;
    const std::vector<uint8_t> sentBytes = BytesOf(sent);
    // The size is 8 + 4 + 8 + 8 with no padding: the 8-byte receiver id starts at offset 12, which
    // natural alignment would move to 16. Any padding would shift the fields behind it.
    ASSERT_EQ(28u, sentBytes.size());
    EXPECT_EQ(0x0203u, ReadLE(sentBytes, 8, 4));
    EXPECT_EQ(0x0405u, ReadLE(sentBytes, 12, 8));
    EXPECT_EQ(0x0607u, ReadLE(sentBytes, 20, 8));

    _ReceiveSPointTable got = Zeroed<_ReceiveSPointTable>();
    got.sendUserUID = 0x0A0B;
    std::snprintf(got.sendNickName, sizeof(got.sendNickName), "Zed");
    got.receiveDatetime = 0x0C0D;
    got.timeOutDatetime = 0x0E0F;
    got.isThanks = 1;
    got.isQuiescence = 2;
    const std::vector<uint8_t> gotBytes = BytesOf(got);
    // The name fills offsets 20 to 84, 65 bytes, so the two times start at the odd offsets 85 and
    // 93. The two flags close the record at 101 and 102.
    ASSERT_EQ(103u, gotBytes.size());
    EXPECT_EQ(0x0A0Bu, ReadLE(gotBytes, 12, 8));
    EXPECT_EQ('Z', gotBytes[20]);
    EXPECT_EQ(0x0C0Du, ReadLE(gotBytes, 85, 8));
    EXPECT_EQ(0x0E0Fu, ReadLE(gotBytes, 93, 8));
    EXPECT_EQ(1, gotBytes[101]);
    EXPECT_EQ(2, gotBytes[102]);
}

using SocialPointTest = modeltest::ModelTest;

TEST_F(SocialPointTest, SentExpiresAfterItsEndReceivedFromItsExpiryOn) {
    cSendSocialPointInfo sent;
    _SendSPointTable record = Zeroed<_SendSPointTable>();
    record.limitDatetime = kNow;
    sent.SetInfo(&record);
    // A null record keeps the one set before; the expiry checks below still depend on its end
    // time.
    sent.SetInfo(nullptr);
    EXPECT_FALSE(sent.isExpired()) << "the end second itself is not expired";
    // The two kinds differ by one second: a sent heart expires when the clock is past its end, a
    // received heart already when the clock equals its expiry.
    setNow(kNow + 1);
    EXPECT_TRUE(sent.isExpired());

    cReceiveSocialPointInfo got;
    _ReceiveSPointTable heart = Zeroed<_ReceiveSPointTable>();
    heart.uid = 44;
    // The clock was moved to kNow + 1 above, so this heart is tested exactly at its expiry second.
    heart.timeOutDatetime = kNow + 1;
    got.SetInfo(&heart);
    EXPECT_TRUE(got.isExpired()) << "expired at its expiry second";
    setNow(kNow);
    EXPECT_FALSE(got.isExpired());
    // The caller owns what create returns, hence the unique_ptr. Given a source it copies the
    // record, here uid 44; without one the uid is 0.
    std::unique_ptr<cReceiveSocialPointInfo> copy(cReceiveSocialPointInfo::create(&got));
    EXPECT_EQ(44, copy->getUid());
    std::unique_ptr<cReceiveSocialPointInfo> empty(cReceiveSocialPointInfo::create());
    EXPECT_EQ(0, empty->getUid());
}

class SocialPointNameTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        // User 100 is the sender of the first heart below, which is what makes it count as sent by
        // the system.
        cGlobal::sharedClass()->GetMyPlayerInfo()->UI.userUID = 100;
    }
    // The shared user and the loaded texts would otherwise reach later tests. Both are dropped
    // before the base class clears up its own part.
    void TearDown() override {
        cGlobal::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }
};

TEST_F(SocialPointNameTest, HeartsFromTheUserShowTheSystemSender) {
    Write("Data/ADD_ALL_EX", fixture::TextsFile({{"sys_heart", "Orvith"}}));
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    _ReceiveSPointTable heart = Zeroed<_ReceiveSPointTable>();
    heart.sendUserUID = 100;
    // For a system heart the nickname is a text key: it is looked up in the string table and shown
    // as the text loaded above. The stored sender id stays readable through getOriginSenderUid.
    std::snprintf(heart.sendNickName, sizeof(heart.sendNickName), "sys_heart");
    cReceiveSocialPointInfo got;
    got.SetInfo(&heart);
    EXPECT_EQ(100, got.getOriginSenderUid());
    EXPECT_EQ(SYSTEM_SENDER_USER_UID, got.getSenderUid());
    EXPECT_EQ("Orvith", got.getSenderName());

    // The nickname is left as it was and still matches a text key, so the changed sender id alone
    // decides that no lookup takes place.
    heart.sendUserUID = 200;
    got.SetInfo(&heart);
    EXPECT_EQ(200, got.getSenderUid());
    EXPECT_EQ("sys_heart", got.getSenderName()) << "another user's name is shown as it is";
}

}  // namespace
