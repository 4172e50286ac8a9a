// @file The store purchases and the launch parameters end to end: the Java stand-ins answer through the
// library's natives, and the scene manager and the utilities act on the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/JniBridge.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/engine/EngineTestHooks.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "support/TestJvm.h"
#include "text/UtilSceneFixture.h"
#include "text/cUtil.h"

namespace {

using Args = std::vector<std::string>;

// Every test starts with a connected game socket, byte recording switched on and an empty list of
// sent messages, so the two helpers below decode what that test itself caused.
class ServicesJvmTest : public utiltest::UtilSceneFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr);
        // The natives are bound once for the whole suite: three carry the store's results and one
        // carries the launch parameters. Without them the Java side would have no way to hand its
        // answers back.
        ASSERT_TRUE(testjvm::registerNatives({
            {"kr/co/ravnio/utils/VelmoraIap", "NativePurchases", "(Ljava/lang/String;)V"},
            {"kr/co/ravnio/utils/VelmoraIap", "NativeRemainTransactions", "(Ljava/lang/String;)V"},
            {"kr/co/ravnio/utils/VelmoraIap", "NativePurchasesError", "()V"},
            {"kr/co/ravnio/utils/Gateway", "nativeRunParam", "(Ljava/lang/String;)V"},
        }));
    }
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        // The Java side is reset before and after each test, because a configured answer such as
        // the store's "error" would otherwise still apply to the next purchase.
        testjvm::resetJavaSide();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        testjvm::resetJavaSide();
        UtilSceneFixture::TearDown();
    }
    /// Delivers every queued Java answer, then runs a frame (the store answers are posted to it).
    static void deliver() {
        while (testjvm::deliverNextAnswer()) {
        }
        gfx::test::stepFrame(0.02f);
    }
    std::vector<Args> verifications(int id) const { return nettest::PurchaseVerifications(net->getSentMessages(), id); }
    std::vector<Args> failures() const { return nettest::Int64Bodies(net->getSentMessages(), 11000); }
};

TEST_F(ServicesJvmTest, AStorePurchaseIsSentForVerification) {
    JPurchase("42", "google", "gem_10");
    deliver();
    EXPECT_EQ(verifications(10013),
              (std::vector<Args>{{"GPA.TEST-0001", "gem_10", "1000000000001", "gem_10", "test-signature"}}));
    EXPECT_EQ(testjvm::answerFailures(), 0);

    // The same purchase call now ends in the store's error callback. The failure message carries
    // the verify key 77, which is then set back to -1.
    testjvm::setConfig("VelmoraIap.OnPurchaseListener", "error");
    cSingleton<cGlobal>::sharedClass()->setCurVerifyKey(77);
    JPurchase("42", "google", "gem_10");
    deliver();
    EXPECT_EQ(failures(), (std::vector<Args>{{"77"}})) << "the store's failure";
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getCurVerifyKey(), -1);

    testjvm::setConfig("VelmoraIap.GetRemainTransactions",
                       R"({"purchase":[{"orderID":"o1","productID":"p1","transactionID":5,"purchaseData":"d",)"
                       R"("signature":"s"}]})");
    // Purchases left over from earlier go out as message 10014, not as the 10013 of a new
    // purchase.
    JGetRemainTransactions();
    deliver();
    EXPECT_EQ(verifications(10014), (std::vector<Args>{{"o1", "p1", "5", "d", "s"}}));
}

TEST_F(ServicesJvmTest, LaunchParametersArriveThroughTheGateway) {
    testjvm::loadConfig("Gateway.GetRunParam=true\n"
                        "Gateway.GetRunParam.text={\"ACTION\":\"12\",\"VALUE\":\"https://event.example/x\"}\n");
    EXPECT_TRUE(cUtil::GetRunParam());
    deliver();
    const stRunActionLink link = cSingleton<cGlobal>::sharedClass()->getRunActionLink();
    EXPECT_EQ(link.iAction, 12);
    EXPECT_EQ(link.strValue, "https://event.example/x");

    // The link is put back to -1 first; otherwise the 12 from the first half would still be there
    // and hide whether the second answer was taken.
    cSingleton<cGlobal>::sharedClass()->setRunActionLink(-1, "", 0);
    testjvm::setConfig("Gateway.GetRunParam.text", "{\"ACTION\":12,\"VALUE\":\"intent://evil\"}");
    // The request itself still succeeds. The address is judged when the answer is delivered, so
    // the refusal shows in the unchanged link and not in this return value.
    EXPECT_TRUE(cUtil::GetRunParam());
    deliver();
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getRunActionLink().iAction, -1) << "not an https address";
}

}  // namespace
