// @file The short-range bridge against the Java stand-in: device flags, mode choice, calls and the NFC payload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ShortRangeCommunications.h"
#include "support/TestJvm.h"

namespace {

constexpr const char* kManager = "kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager";
using Mode = ShortRangeCommunications::_MODE;
using Strings = std::vector<std::string>;

// The bridge is one shared instance and the Java side keeps settings, a call log and a payload of
// its own. Both are reset before and after each test, since a leftover on either side would change
// the next test's counts.
class ShortRangeJvm : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(testjvm::attach(), nullptr); }
    void SetUp() override {
        testjvm::resetJavaSide();
        bridge = ShortRangeCommunications::getInstance();
        bridge->resetForTest();
    }
    void TearDown() override {
        bridge->resetForTest();
        testjvm::resetJavaSide();
    }
    /// The device flags: Bluetooth, LE, LE scanning, LE advertising, NFC.
    static void setFlags(bool bt, bool le, bool leScan, bool leAdvertise, bool nfc) {
        const char* names[] = {"JniIsSupportedBluetooth", "JniIsSupportedBluetoothLowEnergy",
                               "JniIsSupportedScanBluetoothLowEnergy", "JniIsSupportedAdvertiseBluetoothLowEnergy",
                               "JniIsSupportedNFC"};
        const bool values[] = {bt, le, leScan, leAdvertise, nfc};
        for (int i = 0; i < 5; ++i) {
            const std::string key = std::string("ShortRangeCommunicationsManager.") + names[i];
            testjvm::setConfig(key.c_str(), values[i] ? "true" : "false");
        }
    }
    ShortRangeCommunications* bridge = nullptr;
};

// The rows show the order of choice. An advertiser is mode 2 with Bluetooth, else 3 with LE
// advertising, else 1 with NFC; a scanner is 101 with Bluetooth, else 102 with LE scanning. With
// "NFC only", 2 and 3 are passed over, 1 is taken, and no scanner is found.
TEST_F(ShortRangeJvm, DefaultModesFollowTheDeviceFlags) {
    struct Row {
        const char* name;
        bool bt, le, leScan, leAdvertise, nfc;
        int advertiser;  // 0: none
        int scanner;     // 0: none
    };
    const Row rows[] = {
        {"everything", true, true, true, true, true, 2, 101},
        {"bluetooth only", true, false, false, false, false, 2, 101},
        {"LE advertising and scanning", false, true, true, true, false, 3, 102},
        {"NFC only", false, false, false, false, true, 1, 0},
        {"LE scanning only", false, true, true, false, false, 0, 102},
        {"plain LE decides nothing", false, true, false, false, false, 0, 0},
        {"no radio", false, false, false, false, false, 0, 0},
    };
    for (const Row& row : rows) {
        // initialize() reads the flags once, so without this reset each later row would be tested
        // with the first row's flags. The log is cleared as well, because the count at the end of
        // the loop is per row.
        bridge->resetForTest();
        testjvm::clearCallLog();
        setFlags(row.bt, row.le, row.leScan, row.leAdvertise, row.nfc);
        bridge->initialize();
        EXPECT_EQ(bridge->getPreferredModes(), (std::vector<Mode>{Mode(2), Mode(3), Mode(1), Mode(4), Mode(101),
                                                                  Mode(102), Mode(204)}));
        EXPECT_EQ(bridge->selectDefaultAdvertiser(), row.advertiser != 0) << row.name;
        if (row.advertiser) {
            EXPECT_EQ(bridge->getSelectedMode(), row.advertiser) << row.name;
            EXPECT_EQ(testjvm::lastArgs("ShortRangeCommunicationsManager.JniSelectMode"),
                      Strings{std::to_string(row.advertiser)})
                << row.name;
        }
        EXPECT_EQ(bridge->selectDefaultScanner(), row.scanner != 0) << row.name;
        if (row.scanner) {
            // The scanner's choice replaces the advertiser's, as the bridge holds a single
            // selected mode.
            EXPECT_EQ(bridge->getSelectedMode(), row.scanner) << row.name;
        }
        // Modes 4 and 204 depend on the Bluetooth flag alone, though neither is picked as a
        // default in these rows.
        EXPECT_EQ(bridge->isSupported(Mode(4)), row.bt) << row.name;
        EXPECT_EQ(bridge->isSupported(Mode(204)), row.bt) << row.name;
        // A choice that finds nothing makes no Java call: "everything" counts 2, "LE scanning
        // only" 1 and "no radio" 0.
        EXPECT_EQ(testjvm::callCount("ShortRangeCommunicationsManager.JniSelectMode"),
                  (row.advertiser ? 1 : 0) + (row.scanner ? 1 : 0))
            << row.name;
    }
}

// With NFC as the only flag, mode 2 is known but unsupported and 55 is not listed at all. Both are
// refused before the Java side is called, and the selected mode stays at none until mode 1
// succeeds.
TEST_F(ShortRangeJvm, InitialiseReadsTheFlagsOnceAndRefusesUnsupportedModes) {
    setFlags(false, false, false, false, true);
    bridge->initialize();
    bridge->initialize();
    EXPECT_EQ(testjvm::callCount("ShortRangeCommunicationsManager.JniIsSupportedNFC"), 1);
    EXPECT_FALSE(bridge->selectMode(Mode(2)));
    EXPECT_FALSE(bridge->selectMode(Mode(55))) << "an unlisted mode";
    EXPECT_EQ(testjvm::callCount("ShortRangeCommunicationsManager.JniSelectMode"), 0);
    EXPECT_EQ(bridge->getSelectedMode(), ShortRangeCommunications::MODE_NONE);
    EXPECT_TRUE(bridge->selectMode(Mode(1)));
    EXPECT_EQ(bridge->getSelectedMode(), 1);
}

// Works without initialize(), so these calls don't depend on the flags. The whole log is compared,
// which means that an extra call or a changed order fails too.
TEST_F(ShortRangeJvm, CallsReachTheJavaSideWithTheirArguments) {
    bridge->setServiceName("orvith");
    bridge->setActionDuration(30);
    bridge->startAdvertising("{\"a\":\"1\"}");
    bridge->startAdvertisingAndScan("{\"b\":\"2\"}");
    bridge->startScan();
    bridge->stop();
    EXPECT_EQ(testjvm::logLines(),
              (Strings{"ShortRangeCommunicationsManager.JniSetServiceName(orvith)",
                       "ShortRangeCommunicationsManager.JniSetActionDuration(30)",
                       "ShortRangeCommunicationsManager.JniStartAdvertising({\"a\":\"1\"})",
                       "ShortRangeCommunicationsManager.JniStartAdvertisingAndScan({\"b\":\"2\"})",
                       "ShortRangeCommunicationsManager.JniStartScan()", "ShortRangeCommunicationsManager.JniStop()"}));
}

TEST_F(ShortRangeJvm, TheNfcPayloadIsReadOnceAndRemoved) {
    EXPECT_EQ(bridge->getNFCPayload(), "");
    EXPECT_EQ(testjvm::callCount("ShortRangeCommunicationsManager.JniRemoveNFCPayload"), 0) << "nothing to remove";
    JNIEnv* env = testjvm::attach();
    // The payload is set straight on the Java class, as the bridge only reads it. The temporary
    // string lives until the end of the statement, and so outlasts the call.
    testjvm::StaticCall(kManager, "setNfcPayload", "(Ljava/lang/String;)V")
        .callVoid(testjvm::LocalString(env, "{\"useruid\":\"5\"}").get());
    // One read does two things: it fetches the text and, as it is not empty, has the Java side
    // remove it. That is why the next read is empty.
    EXPECT_EQ(bridge->getNFCPayload(), "{\"useruid\":\"5\"}");
    EXPECT_EQ(testjvm::callCount("ShortRangeCommunicationsManager.JniRemoveNFCPayload"), 1);
    EXPECT_EQ(bridge->getNFCPayload(), "") << "removed on the Java side";
}

}  // namespace
