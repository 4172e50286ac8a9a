// @file Tests of a mail: its record byte for byte, category and quantity, expiry at the boundary and the
// receive checks against the currency caps.
#include "data/cMailBoxInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/cCallTrace.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

TEST(cMailBoxRecord, GoldenBytesOfTheMail) {
    _MailBoxInfo mail = Zeroed<_MailBoxInfo>();
    mail.mailUID = 0x0102030405060708LL;
    mail.title[0] = 'T';
    mail.message[0] = 'M';
    mail.sendDate = 0x11;
    mail.limitDatetime = 0x22;
    mail.itemInfoUID = 0x33;
    mail.currencyType = 0x44;
    mail.currencyValue = 0x55;
    mail.boxType = 0x66;
    mail.skillStoreIndex = 0x77;
    mail.eventSeq = 0x88;
    const std::vector<uint8_t> bytes = BytesOf(mail);
    ASSERT_EQ(463u, bytes.size());
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(bytes, 4, 8));
    EXPECT_EQ('T', bytes[85]);
    EXPECT_EQ('M', bytes[150]);
    const size_t offsets[] = {407, 415, 423, 427, 431, 443, 447, 455};
    const size_t widths[] = {8, 8, 4, 4, 8, 4, 4, 8};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(0x11u * (i + 1), ReadLE(bytes, offsets[i], widths[i])) << offsets[i];
}

class MailTest : public modeltest::ItemTablesTest {
protected:
    void SetUp() override {
        ItemTablesTest::SetUp();
        cCallTrace::reset();
        cCallTrace::setEnabled(true);
        _ITEM_INFO diamonds = ContentDataSet::Item(9001, 1);
        diamonds.category = 0;
        diamonds.itemValue = 500;
        _ITEM_INFO card = ContentDataSet::Item(9002, 2);
        card.category = 8;
        card.itemValue = 1;
        serveItems({diamonds, card});
        _BOX_TYPE_INFO box{};
        box.boxKind = 3;
        std::snprintf(box.openEffect, sizeof(box.openEffect), "fx_gift");
        ASSERT_TRUE(items.LoadBoxTypeInfo(serve("BoxTypeInfo.dat", std::vector<_BOX_TYPE_INFO>{box}).c_str()));
    }
    void TearDown() override {
        cCallTrace::reset();
        ItemTablesTest::TearDown();
    }
    static size_t capErrors() {
        size_t n = 0;
        for (const std::string& call : cCallTrace::calls())
            if (call.rfind("cShopPopUp::showMaxCurrencyError(", 0) == 0) ++n;
        return n;
    }
    static _MailBoxInfo Mail(int64_t uid, int itemId, int currency, int64_t amount, int skillStore = 0) {
        _MailBoxInfo mail = Zeroed<_MailBoxInfo>();
        mail.mailUID = uid;
        mail.itemInfoUID = itemId;
        mail.currencyType = currency;
        mail.currencyValue = amount;
        mail.skillStoreIndex = skillStore;
        mail.limitDatetime = kNow + 100;
        return mail;
    }
};

TEST_F(MailTest, CategoryAndQuantityFromItemSkillStoreOrCurrency) {
    struct Case {
        const char* name;
        _MailBoxInfo mail;
        int category;
        int64_t quantity;
    };
    const Case cases[] = {
        {"second diamond pool", Mail(1, 0, 6, 70), 0, 70},
        {"gold", Mail(2, 0, 8, 5), 1, 5},
        {"hearts", Mail(3, 0, 4, 2), 2, 2},
        {"powder", Mail(4, 0, 10, 9), 9, 9},
        {"card potion", Mail(5, 0, 15, 3), 22, 3},
        {"magic item potion", Mail(6, 0, 16, 3), 23, 3},
        {"money is no category", Mail(7, 0, 3, 1), -1, 1},
        {"an item row's category and amount", Mail(8, 9001, 3, 1), 0, 500},
        {"an item without a row", Mail(9, 4242, 2, 11), -1, 11},
        {"a skill-store item", Mail(10, 0, 2, 1, 6), 14, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<cMailBoxInfo> mail(cMailBoxInfo::create(&c.mail));
        EXPECT_EQ(c.category, mail->getCategory()) << c.name;
        EXPECT_EQ(c.quantity, mail->getQuantity()) << c.name;
    }
    std::unique_ptr<cMailBoxInfo> skill(cMailBoxInfo::create(&cases[9].mail));
    EXPECT_TRUE(skill->isSkillStoreItem());
    EXPECT_FALSE(skill->isCurrency());
    EXPECT_EQ(0, skill->getSkillStoreItemBuffTime()) << "no skill-store table row";
    std::unique_ptr<cMailBoxInfo> copy(cMailBoxInfo::create(skill.get()));
    EXPECT_EQ(10, copy->getUid());
    EXPECT_EQ(14, copy->getCategory());
    EXPECT_TRUE(copy->isSameItem(skill.get()));
    EXPECT_FALSE(copy->isSameItem(static_cast<const cMailBoxInfo*>(nullptr)));
}

TEST_F(MailTest, EmptyMailsAndExpiryAtTheLimitSecond) {
    cMailBoxInfo empty;
    EXPECT_EQ(-1, empty.getCategory());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.isExpired());
    EXPECT_FALSE(empty.isCurrency());
    EXPECT_EQ("", empty.getBoxEffectName());
    empty.SetInfo(nullptr);
    EXPECT_EQ(-1, empty.getCategory());

    _MailBoxInfo record = Mail(1, 9001, 0, 0);
    record.boxType = 3;
    cMailBoxInfo mail;
    mail.SetInfo(&record);
    EXPECT_EQ(9001, mail.getItemInfoId());
    EXPECT_TRUE(mail.isDia());
    EXPECT_TRUE(mail.isCurrency());
    EXPECT_EQ("fx_gift", mail.getBoxEffectName());
    EXPECT_TRUE(mail.hasEffect());
    EXPECT_FALSE(mail.isExpired());
    setNow(kNow + 99);
    EXPECT_FALSE(mail.isExpired());
    setNow(kNow + 100);
    EXPECT_TRUE(mail.isExpired()) << "expired at the limit second";
}

TEST_F(MailTest, ReceiveChecksAgainstTheCurrencyCaps) {
    OPTION_CONSTANTS_LOADED = true;
    MAX_COIN = 1000;
    global->GetMyPlayerInfo()->UI.Coin = 900;
    _MailBoxInfo record = Mail(1, 9001, 0, 0);
    std::unique_ptr<cMailBoxInfo> mail(cMailBoxInfo::create(&record));
    ASSERT_EQ(500, mail->getQuantity());
    EXPECT_FALSE(mail->canReceive());
    EXPECT_EQ(0u, capErrors()) << "canReceive shows nothing";
    EXPECT_FALSE(mail->checkReceive(true));
    EXPECT_EQ(cCallTrace::calls(), std::vector<std::string>{"cShopPopUp::showMaxCurrencyError(2,0,1)"})
        << "the over-cap message of the diamonds, directly received";
    global->GetMyPlayerInfo()->UI.Coin = 500;
    EXPECT_TRUE(mail->canReceive()) << "exactly at the cap";
    EXPECT_TRUE(mail->checkReceive(false));

    _MailBoxInfo money = Mail(2, 0, 3, 1000000);
    std::unique_ptr<cMailBoxInfo> uncapped(cMailBoxInfo::create(&money));
    EXPECT_TRUE(uncapped->checkReceive(false)) << "no cap for category -1";
    EXPECT_EQ(0, uncapped->getReceiveLevel());
    EXPECT_EQ(1u, capErrors());
}

}  // namespace
