// @file Tests of the social account codes, the feed document, social posting and the attribution purchase logs.
#include <gtest/gtest.h>

#include <string>

#include "StringTableTestFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "host/render/Q7Json.h"
#include "platform/TovikLogAPI.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

class SocialTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        cCallTrace::setEnabled(true);
        cCallTrace::clear();
        global = cSingleton<cGlobal>::sharedClass();
    }
    void TearDown() override {
        cCallTrace::reset();
        TovikLogAPI::Release();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }
    cGlobal* global = nullptr;
};

TEST_F(SocialTest, ConnectedAccountCodes) {
    EXPECT_EQ(cUtil::GetConnectedSocial(), "0");
    global->setGamecenterID("gc");
    global->setGoogleplusID("gp");
    EXPECT_EQ(cUtil::GetConnectedSocial(), "64,32") << "the second and third accounts, 64 first";
    global->setFacebookID("fb");
    EXPECT_EQ(cUtil::GetConnectedSocial(), "2,64,32");
    global->setGamecenterID("");
    EXPECT_EQ(cUtil::GetConnectedSocial(), "2,32");

    bool facebook = false, os = true, center = false;
    cUtil::getChannelLoginCheck(0x02 | 0x40, facebook, os, center);
    EXPECT_TRUE(facebook);
    EXPECT_TRUE(os) << "a clear flag leaves its output as it was";
    EXPECT_TRUE(center);
    os = false;
    cUtil::getChannelLoginCheck(0x20, facebook, os, center);
    EXPECT_TRUE(os);
}

TEST_F(SocialTest, FeedDocumentAndPosting) {
    Write("Data/ADD_ALL_EX", fixture::TextsFile({{"mg2448", "Orvith"}, {"mg2449", "Play with me"}, {"mg2451", "pic.png"}}));
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    global->setInviteURL("https://invite.example/join");
    EXPECT_EQ(cUtil::MakeFacebookFeedInfoJson("n", "d \"q\"", "c", "https://ignored.example", "p"),
              R"({"name":"n","description":"d \"q\"","caption":"c","link":"https://invite.example/join","picture":"p"})");
    EXPECT_EQ(cUtil::MakeFacebookFeedInfoJson("won"),
              R"({"name":"Orvith","description":"won","caption":"Play with me","link":"https://invite.example/join",)"
              R"("picture":"pic.png"})");
    EXPECT_EQ(cUtil::MakeFacebookFeedInfoJson("Me", "won"),
              R"({"name":"Me","description":"won","caption":"Play with me","link":"https://invite.example/join",)"
              R"("picture":"pic.png"})");

    cUtil::postMessageToSocial(3, "hello", true);
    cUtil::postMessageToSocial(4, "hello", false);
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InvitePlayGame(3)"));
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InviteFriend(4)"));
}

TEST_F(SocialTest, AttributionPurchaseLogs) {
    cUtil::SendMATPurchasingLog(R"({"productID":"gem_10","transactionID":9007199254740993,"amount":"4.99",)"
                                R"("currencyCode":"EUR"})");
    EXPECT_TRUE(cCallTrace::contains("MatManager::onPurchase(4.99, EUR, 9007199254740993, gem_10)"));
    cUtil::SendMATPurchasingAndroidLog(R"({"amount":1.5,"currencyCode":"USD",)"
                                       R"("purchaseData":"{\"productID\":\"gem_1\",\"transactionID\":\"GPA.1\"}"})");
    EXPECT_TRUE(cCallTrace::contains("MatManager::onPurchase(1.5, USD, GPA.1, gem_1)"));
    cUtil::SendMATPurchasingLog(R"({"productID":"gem_2","transactionID":5,"amount":"$0.99","currencyCode":"USD"})");
    EXPECT_TRUE(cCallTrace::contains("MatManager::onPurchase(0.99, USD, 5, gem_2)")) << "after the currency sign";
    cCallTrace::clear();
    cUtil::SendMATPurchasingLog("{broken");
    cUtil::SendMATPurchasingAndroidLog(R"({"amount":1,"purchaseData":"not json"})");
    cUtil::SendMATPurchasingLog(nullptr);
    EXPECT_TRUE(cCallTrace::calls().empty()) << "a text that does not parse reports nothing";

    for (const char* purchase : {R"({"productID":"a","transactionID":11,"amount":"1","currencyCode":"KRW"})",
                                 R"({"productID":"b","transactionID":12,"amount":"2","currencyCode":"KRW"})",
                                 R"({"productID":"c","transactionID":11,"amount":"\u20a91,300","currencyCode":"KRW"})",
                                 R"({"productID":"d"})"}) {
        cJSON* json = Q7JSON_Parse(purchase);
        global->SetRemaintransactionMatJosn(json);
        Q7JSON_Delete(json);
    }
    global->SetRemaintransactionMatJosn(nullptr);
    ASSERT_EQ(global->GetRemaintransactionMatJson().size(), 4u);
    EXPECT_EQ(global->GetRemaintransactionMatJson()[3].transactionID, "") << "a missing member is empty";
    cUtil::SendMATPurchasingAndroidRemainLog(11);
    EXPECT_EQ(cCallTrace::calls(), (std::vector<std::string>{"MatManager::onPurchase(1, KRW, 11, a)",
                                                             "MatManager::onPurchase(1300, KRW, 11, c)"}));
    ASSERT_EQ(global->GetRemaintransactionMatJson().size(), 2u);
    EXPECT_EQ(global->GetRemaintransactionMatJson()[0].productID, "b");
    EXPECT_EQ(cUtil::GetIAPType(), 0);
}

}  // namespace
