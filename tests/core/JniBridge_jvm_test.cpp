// @file Bridge tests of the Java wrappers and the native entries against a Java VM running the stand-ins.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/JniBridge.h"
#include "core/KeyboardSceneDoubles.h"
#include "core/NativeEntries.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Application.h"
#include "host/engine/IMEDispatcher.h"
#include "host/engine/JniHelper.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Log.h"
#include "platform/AchievementManager.h"
#include "platform/ShortRangeCommunications.h"
#include "platform/cKZResult.h"
#include "platform/replayKitWrapper.h"
#include "support/ProbeRecorder.h"
#include "support/TestJvm.h"
#include "text/cUtil.h"

namespace {

using gfx::JniHelper;
using testjvm::LocalString;
using testjvm::StaticCall;

// JNI spells class names with slashes instead of dots. The registration table and the StaticCall
// lookups share these constants, so a Java class that moves is changed in one place for both.
constexpr const char* kRenderer = "org/orvith/host/GfxRenderer";
constexpr const char* kGateway = "kr/co/ravnio/utils/Gateway";
constexpr const char* kDevice = "kr/co/ravnio/utils/Device";
constexpr const char* kIap = "kr/co/ravnio/utils/VelmoraIap";
constexpr const char* kShortRange = "kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager";
constexpr const char* kAchievement = "com/velmora/Y4/achievement/AchievementManager";

/// Every native entry the library exports, with its Java declaration.
const std::vector<testjvm::Native> kNatives = {
    {kRenderer, "usedMemoryMB", "()I"},
    {kRenderer, "gfxSceneNodeCount", "()I"},
    {kRenderer, "gfxDrawCalls", "()I"},
    {kRenderer, "gfxDrawVerts", "()I"},
    {kRenderer, "q7DrawCallsVertsClear", "()I"},
    {kRenderer, "q7DrawCalls", "()I"},
    {kRenderer, "q7DrawVerts", "()I"},
    {kRenderer, "ftglDrawCallsVertsClear", "()I"},
    {kRenderer, "ftglDrawCalls", "()I"},
    {kRenderer, "ftglDrawVerts", "()I"},
    {"kr/co/ravnio/utils/MobileAppTrackerManager", "nativeCheckMatPreExistingUser", "()Z"},
    {kGateway, "nativeKeyboardHide", "()V"},
    {kGateway, "NativeSetText", "(Ljava/lang/String;)V"},
    {kGateway, "nativeControllerDown", "(I)V"},
    {kGateway, "nativeControllerUp", "(I)V"},
    {kGateway, "nativecheckexpansion", "()Z"},
    {kGateway, "NativeDecript", "(Ljava/lang/String;)Ljava/lang/String;"},
    {kGateway, "nativeSetMoveFileTotalCount", "(I)V"},
    {kGateway, "nativeSetMoveFileCurrentCount", "(I)V"},
    {kGateway, "NativeCheckReal", "()Z"},
    {kGateway, "nativeGetZoneString", "()Ljava/lang/String;"},
    {kGateway, "nativeRunParam", "(Ljava/lang/String;)V"},
    {kDevice, "onClickKeyboardSend", "(I)V"},
    {kDevice, "NativeKeyboardHight", "(F)V"},
    {kDevice, "setAttachQAServer", "(Z)V"},
    {"gpgs/media/Y4ScreenRecorder", "onScreenRecordStateChangedJNI", "(I)V"},
    {"com/velmora/Y4/VelmoraS/KZFacebook", "nativeFacebookPostImage", "(ILjava/lang/String;I)V"},
    {kIap, "NativeSetCurrencyCode", "(Ljava/lang/String;)V"},
    {kIap, "NativePurchases", "(Ljava/lang/String;)V"},
    {kIap, "NativeRemainTransactions", "(Ljava/lang/String;)V"},
    {kIap, "NativePurchasesError", "()V"},
    {kShortRange, "nativeOnStart", "()V"},
    {kShortRange, "nativeOnStop", "(I)V"},
    {kShortRange, "nativeBluetoothDenied", "()V"},
    {kShortRange, "nativeScannedPayload", "(Ljava/lang/String;)V"},
    {kAchievement, "OnResult", "(II)V"},
    {kAchievement, "Reconnect", "()V"},
    {kAchievement, "Disconnect", "()V"},
    {"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult",
     "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
};

// Spells a bool as the configuration and the expected answers do, so that every kind of wrapper
// answer can be compared as one string type.
std::string text(bool value) { return value ? "true" : "false"; }

/// One wrapper: the configuration it is called under, its answer as text (void wrappers ""), the
/// answer without a VM, and the call log it leaves.
struct WrapperRow {
    // Printed with a failed expectation to tell which row broke, since all the rows run inside a
    // few loops.
    const char* name;
    const char* config;
    // Runs once with the VM, once without it and 40 times in a row on another thread, so it must
    // give a valid call every time and may not rely on being the first one or on the main thread.
    std::function<std::string()> call;
    std::string answer;
    // What the caller gets when no VM is set: "" for texts, "0" for numbers, "false" for flags. It
    // is compared without loading the row's configuration.
    std::string empty;
    // Compared whole and in order, so an extra, missing or swapped Java call fails the row. The
    // vibrate row, for example, needs getJavaActivity before PlayVibrate.
    std::vector<std::string> lines;
};

// The table is built on first use and handed out by reference, so the answer, no-VM and leak loops
// all run over the same rows. A wrapper added here is covered by all three at once.
const std::vector<WrapperRow>& wrapperRows() {
    // Several values are picked to expose a lossy conversion. 8589934593 is 2^33 + 1 and
    // 4294967297 is 2^32 + 1, so either one cut to 32 bits would come back as 1. The price literal
    // is split before "1,200" because a hex escape takes in every hex digit that follows it, and
    // the 1 would become part of the last byte.
    static const std::vector<WrapperRow> rows = {
        {"toast", "", [] { JcheckSelfPermission_READ_CONTACT("caf\xC3\xA9"); return std::string(); }, "", "",
         {"Gateway.JVelmora_Marshmallow_Toast(caf\xC3\xA9)"}},
        {"version name", "Gateway.GetVersionName=7.1-\\uD55C", [] { return std::string(JGetVersionName()); },
         "7.1-\xED\x95\x9C", "", {"Gateway.GetVersionName()"}},
        {"vibrate", "", [] { JPlayVibrate(); return std::string(); }, "", "",
         {"Gateway.getJavaActivity()", "Gateway.PlayVibrate()"}},
        {"social post", "", [] { JSendPostMessageToSocial(3, "hi \xF0\x9F\x98\x80"); return std::string(); }, "", "",
         {"Gateway.SendPostMessageToSocial(3, hi \xF0\x9F\x98\x80)"}},
        {"account signed", "Gateway.CheckAccountSigned=false", [] { return text(JCheckAccountSigned()); }, "false",
         "false", {"Gateway.CheckAccountSigned()"}},
        {"social installed", "Gateway.GetIsInstalledSocial.3=true", [] { return text(JGetIsInstalledSocial(3)); },
         "true", "false", {"Gateway.GetIsInstalledSocial(3)"}},
        {"file path", "", [] { JSetFilePath("/sdcard/x"); return std::string(); }, "", "",
         {"Gateway.SetFilePath(/sdcard/x)"}},
        {"move type", "Gateway.getIsExistMoveFile=2", [] { return std::to_string(JGetFileMoveType()); }, "2", "0",
         {"Gateway.getIsExistMoveFile()"}},
        {"writable path", "Gateway.GetWritablePath=/w/", [] { return std::string(JGetWritablePath()); }, "/w/", "",
         {"Gateway.GetWritablePath()"}},
        {"external size", "Gateway.GetAvailableExternalSize=8589934593",
         [] { return std::to_string(JGetAvailableExternalSize()); }, "8589934593", "0",
         {"Gateway.GetAvailableExternalSize()"}},
        {"internal size", "Gateway.GetAvailableInternalSize=4294967297",
         [] { return std::to_string(JGetAvailableInternalSize()); }, "4294967297", "0",
         {"Gateway.GetAvailableInternalSize()"}},
        {"copy size", "Gateway.GetCopyFileSize.1=5000000000", [] { return std::to_string(JGetCopyFileSize(1)); },
         "5000000000", "0", {"Gateway.GetCopyFileSize(1)"}},
        {"run parameters", "Gateway.GetRunParam=true", [] { return text(JGetRunParam()); }, "true", "false",
         {"Gateway.GetRunParam()"}},
        {"move file", "", [] { JMoveFile(2); return std::string(); }, "", "", {"Gateway.MoveFile(2)"}},
        {"fake touch", "", [] { JMakeFakeTouchMessage(10.5f, 20.25f, 1); return std::string(); }, "", "",
         {"Gateway.MakeFakeTouchMessage(10.5, 20.25, 1)"}},
        {"clipboard", "", [] { JSetClipboardData_AOS("code 123"); return std::string(); }, "", "",
         {"Gateway.SetClipboardData(code 123)"}},
        {"language install path", "", [] { JSaveLanguageInfoInstallPath("/lang/"); return std::string(); }, "", "",
         {"Gateway.SaveLanguageInfoInstallPath(/lang/)"}},
        {"full screen on", "", [] { JSetFullScreen(true); return std::string(); }, "", "",
         {"Gateway.toggleFullscreen(true)"}},
        {"full screen off", "", [] { JSetFullScreen(false); return std::string(); }, "", "",
         {"Gateway.toggleFullscreen(false)"}},
        {"notification", "",
         [] { JSendNotification(1101, 1LL << 40, "T\xC3\xAF", "B", 3); return std::string(); }, "", "",
         {"LocalNotification.SendNotification(1101, 1099511627776, T\xC3\xAF, B, 3)"}},
        {"cancel notification", "", [] { JCancelNotification(1113); return std::string(); }, "", "",
         {"LocalNotification.CancelNotification(1113)"}},
        {"cancel notifications", "", [] { JCancelNotifications(); return std::string(); }, "", "",
         {"LocalNotification.CancelNotifications()"}},
        {"picture time", "", [] { return std::to_string(JgetTimetoDB("no-pic")); }, "0", "0",
         {"UrlImageHelper.getTimetoDB(no-pic)"}},
        {"picture type", "", [] { return std::to_string(JgetImgtypetoDB("no-pic")); }, "0", "0",
         {"UrlImageHelper.getImgtypetoDB(no-pic)"}},
        {"picture bytes", "",
         [] {
             // Starts at -1 so that the expected "null 0" shows the wrapper itself writing the
             // length, even when there is no picture or no VM.
             int length = -1;
             unsigned char* bytes = JgetImagetoDB("no-pic", length);
             std::string answer = (bytes ? "bytes" : "null") + std::string(" ") + std::to_string(length);
             // The array belongs to the caller and is released with delete[], which accepts the
             // null answer of this row too.
             delete[] bytes;
             return answer;
         },
         "null 0", "null 0", {"UrlImageHelper.getImagetoDB(no-pic)"}},
        {"picture store", "",
         [] {
             // The log shows a Java array by its length, so byte[3] in the expected line checks
             // the size of the array that was built, apart from the separate length argument 3.
             const unsigned char bytes[3] = {1, 2, 3};
             JmyDb_UpdateDb_Excute("p", bytes, 3, 2, 1700000000);
             return std::string();
         },
         "", "", {"UrlImageHelper.myDb_UpdateDb_Excute(p, byte[3], 3, 2, 1700000000)"}},
        {"picture delete", "", [] { JmyDb_DeleteDb_Excute("p"); return std::string(); }, "", "",
         {"UrlImageHelper.myDb_DeleteDb_Excute(p)"}},
        {"attribution event", "", [] { JSetKochvaEvent("login", "uid", "42"); return std::string(); }, "", "",
         {"KochavaManager.setEvent(login, uid, 42)"}},
        {"record supported", "Y4ScreenRecorder.IsSupportRecordFunction=true",
         [] { return text(JNI_isSupportRecordFunction()); }, "true", "false",
         {"Y4ScreenRecorder.IsSupportRecordFunction()"}},
        {"start record", "", [] { JNI_startRecord("rec"); return std::string(); }, "", "",
         {"Y4ScreenRecorder.StartRecord(rec)"}},
        {"browser", "", [] { JUrlLink("https://example.test/?a=1&b=2"); return std::string(); }, "", "",
         {"Web.UrlLink(https://example.test/?a=1&b=2)"}},
        {"show web view", "", [] { JShowWebView(7, 1, 2, 300, 400, "https://a.test/"); return std::string(); }, "", "",
         {"Web.ShowWebView(7, 1, 2, 300, 400)", "Web.UpdateWebView(7, https://a.test/)"}},
        {"update web view", "", [] { JUpdateWebView(7, "https://b.test/"); return std::string(); }, "", "",
         {"Web.UpdateWebView(7, https://b.test/)"}},
        {"close web view", "", [] { JCloseWebView(7); return std::string(); }, "", "", {"Web.CloseWebView(7)"}},
        {"price", "VelmoraIap.GetPriceToProductID.gem.100=\\u20A91,200",
         [] { return JGetPriceToProductID("gem.100"); }, "\xE2\x82\xA9" "1,200", "",
         {"VelmoraIap.GetPriceToProductID(gem.100)"}},
        {"price with currency", "", [] { return JGetPriceWithCurrencyCodeToProductID("gem.100"); }, "USD 0.99", "",
         {"VelmoraIap.GetPriceWithCurrencyCodeToProductID(gem.100)"}},
        {"store zone", "", [] { JSetZone("Real"); return std::string(); }, "", "", {"VelmoraIap.SetZone(Real)"}},
        {"purchase", "VelmoraIap.OnPurchaseListener=none",
         [] { JPurchase("P1", "velmora", "gem.100"); return std::string(); }, "", "",
         {"VelmoraIap.OnPurchaseListener(P1, velmora, gem.100)"}},
        {"consume", "", [] { JConsumeItems(1, "token-9"); return std::string(); }, "", "",
         {"VelmoraIap.ConsumeItems(1, token-9)"}},
        {"left-over purchases", "", [] { JGetRemainTransactions(); return std::string(); }, "", "",
         {"VelmoraIap.GetRemainTransactions()"}},
        {"product list", "", [] { JGetSkuList(); return std::string(); }, "", "", {"VelmoraIap.GetSkuList()"}},
        {"locale", "Device.GetLocale=ko_KR", [] { return cDevice::GetLocale(); }, "ko_KR", "", {"Device.GetLocale()"}},
        {"language", "Device.GetLanguage=zh", [] { return cDevice::GetLanguage(); }, "zh", "",
         {"Device.GetLanguage()"}},
        {"country", "Device.GetCountry=TW", [] { return cDevice::GetCountry(); }, "TW", "", {"Device.GetCountry()"}},
        {"memory", "Device.GetMemory=1000", [] { return std::to_string(cDevice::GetMemory()); }, "1000", "0",
         {"Device.GetMemory()"}},
        {"ime focus", "", [] { cDevice::RefreshImeFocus("typed"); return std::string(); }, "", "",
         {"Device.RefreshImeFocus(typed)"}},
        {"keyboard height request", "", [] { cDevice::CalcKeyboardHight(); return std::string(); }, "", "",
         {"Device.CalcKeyboardHight()"}},
        {"terminate", "", [] { cDevice::Terminate(); return std::string(); }, "", "", {"Device.Terminate()"}},
    };
    return rows;
}

/// Everything the JVM writes to standard output (its JNI check warnings) while `work` runs.
std::string captureStdout(const std::function<void()>& work) {
    // Text already waiting in the stdio buffer has to leave before the switch, or it would end up
    // in the captured file.
    std::fflush(stdout);
    // mkstemp overwrites the six X characters in place, so the name needs a writable buffer of its
    // own and not a string literal.
    std::string nameText = ::testing::TempDir() + "orvith-stdout-XXXXXX";
    char* name = &nameText[0];
    int fd = mkstemp(name);
    // The switch is made on descriptor 1 itself, which also catches output that does not pass
    // through this program's stdio buffer. The duplicate keeps the real standard output reachable
    // until it is put back.
    int saved = dup(1);
    dup2(fd, 1);
    work();
    // Flushed while descriptor 1 still points at the file; later, the text printed by the work
    // would go to the real output and be missing from the answer.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::string out;
    char buffer[4096];
    // Descriptor 1 was a duplicate of fd and shared its file offset, which now stands behind the
    // last byte written. Without the rewind the first read would find the end of the file and the
    // answer would be empty.
    lseek(fd, 0, SEEK_SET);
    // read gives 0 at the end of the file and a negative value on an error; both end the loop
    // below.
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fd);
    std::remove(name);
    return out;
}

/// Fixture: a fresh engine, the VM attached with the library's natives bound, and the Java side at
/// its defaults.
class JniBridgeJvm : public HostEngineFixture {
protected:
    // Runs once, before the first test of the suite, because a process can hold only one Java VM.
    // The entries are bound here too, so each test can call them from the Java side straight away.
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr) << "JNI_CreateJavaVM failed for " << testsupport::jarPath();
        ASSERT_TRUE(testjvm::registerNatives(kNatives));
    }

    // The engine is reset first, then the Java side, so that no configuration or call log from an
    // earlier test reaches this one. env_ is fetched again for each test.
    void SetUp() override {
        HostEngineFixture::SetUp();
        env_ = testjvm::attach();
        ASSERT_NE(env_, nullptr);
        testjvm::resetJavaSide();
    }

    void TearDown() override {
        EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception was left pending";
        // Cleared before the Java side is reset, since JNI forbids most calls while an exception
        // is pending. The failure has been recorded by then, and the next test starts without it.
        env_->ExceptionClear();
        testjvm::resetJavaSide();
        HostEngineFixture::TearDown();
    }

    // A JNIEnv is valid only on the thread it was obtained on, so this one serves the test's main
    // thread. Code on other threads has to get its own.
    JNIEnv* env_ = nullptr;
};

// Each row is run against a freshly reset Java side, and both the converted answer and the call
// log are checked. The show web view row, for instance, must leave two lines, ShowWebView and then
// UpdateWebView with the address.
TEST_F(JniBridgeJvm, EveryWrapperCallsItsJavaMethodAndConvertsTheAnswer) {
    for (const WrapperRow& row : wrapperRows()) {
        // Without the reset, the log would still hold the lines of the rows before, and their
        // settings could change this row's answer.
        testjvm::resetJavaSide();
        if (row.config[0] != '\0') testjvm::loadConfig(row.config);
        EXPECT_EQ(row.call(), row.answer) << row.name;
        EXPECT_EQ(testjvm::logLines(), row.lines) << row.name;
    }
}

// Only the helper's pointer to the VM is taken away; the VM itself keeps running. The wrappers
// must notice the missing pointer and answer their empty value instead of using it.
TEST_F(JniBridgeJvm, WithoutAVmEveryWrapperAnswersTheEmptyValueAndCallsNothing) {
    JavaVM* vm = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    // EXPECT and not ASSERT, so that a failing row does not leave the test before the pointer is
    // put back.
    for (const WrapperRow& row : wrapperRows()) EXPECT_EQ(row.call(), row.empty) << row.name;
    // Put back for the later tests, which reach the same VM through this helper.
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(testjvm::logLines(), std::vector<std::string>{});
}

// One missing text is enough to stop a call, even when the other arguments are valid, as in the
// two notifications that lack only the title or only the body. The single log check at the end
// covers all the calls above it.
TEST_F(JniBridgeJvm, NullTextsCallNothing) {
    // A value other than 0, so that the check below proves the wrapper sets the length on its
    // early way out.
    int length = 5;
    const unsigned char bytes[1] = {9};
    JcheckSelfPermission_READ_CONTACT(nullptr);
    JSendPostMessageToSocial(1, nullptr);
    JSetFilePath(nullptr);
    JSetClipboardData_AOS(nullptr);
    JSendNotification(1101, 10, nullptr, "text", 0);
    JSendNotification(1101, 10, "title", nullptr, 0);
    EXPECT_EQ(JgetTimetoDB(nullptr), 0);
    EXPECT_EQ(JgetImagetoDB(nullptr, length), nullptr);
    EXPECT_EQ(length, 0);
    // Three refusals by the store wrapper: no key, no bytes although the length says 1, and a
    // negative length. No bytes with length 0 is a different case and is accepted, as the picture
    // round trip shows.
    JmyDb_UpdateDb_Excute(nullptr, bytes, 1, 1, 1);
    JmyDb_UpdateDb_Excute("k", nullptr, 1, 1, 1);
    JmyDb_UpdateDb_Excute("k", bytes, -1, 1, 1);
    JSetKochvaEvent("a", nullptr, "c");
    JUrlLink(nullptr);
    // A null address stops the whole wrapper: neither ShowWebView nor the UpdateWebView that
    // normally follows it is called.
    JShowWebView(1, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(JGetPriceToProductID(nullptr), "");
    JPurchase("p", "velmora", nullptr);
    JConsumeItems(0, nullptr);
    cDevice::RefreshImeFocus(nullptr);
    EXPECT_EQ(testjvm::logLines(), std::vector<std::string>{});
}

// These wrappers answer a pointer to text they keep themselves, so the caller must not free it and
// has to copy a text that should outlive the next call of the same wrapper. The rows of the table
// do so by building a std::string.
TEST_F(JniBridgeJvm, SharedTextsStayApartAndTheNextCallOverwritesThem) {
    testjvm::loadConfig("Gateway.GetVersionName=1.2.3\nGateway.GetWritablePath=/data/w/\n");
    const char* version = JGetVersionName();
    const char* path = JGetWritablePath();
    EXPECT_STREQ(version, "1.2.3");
    EXPECT_STREQ(path, "/data/w/");
    // Only the version changes and only its wrapper is called again, so the older path pointer
    // must still read /data/w/.
    testjvm::loadConfig("Gateway.GetVersionName=2\n");
    EXPECT_STREQ(JGetVersionName(), "2");
    EXPECT_STREQ(path, "/data/w/") << "the other wrapper's text is untouched";
    JavaVM* vm = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    EXPECT_STREQ(JGetVersionName(), "") << "a failed call empties the text";
    JniHelper::setJavaVM(vm);
}

// Stores, reads back, empties and deletes one entry, so the byte array is converted in both
// directions.
TEST_F(JniBridgeJvm, PicturesRoundTripThroughTheCacheWrappers) {
    // The bytes are chosen for the conversion: 0x00 would end a copy that treats the picture as
    // text, and 0x80 and 0xFF are negative as Java bytes.
    const unsigned char picture[5] = {0x00, 0xFF, 0x80, 0x7F, 0x0A};
    JmyDb_UpdateDb_Excute("pic:1", picture, 5, 2, 1700000000);
    EXPECT_EQ(JgetTimetoDB("pic:1"), 1700000000);
    EXPECT_EQ(JgetImgtypetoDB("pic:1"), 2);
    int length = 0;
    unsigned char* copy = JgetImagetoDB("pic:1", length);
    // Fatal, because the comparison below reads through the pointer.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(copy, copy + length), std::vector<unsigned char>(picture, picture + 5));
    delete[] copy;

    JmyDb_UpdateDb_Excute("pic:1", nullptr, 0, 1, 5);  // an empty picture is no picture
    EXPECT_EQ(JgetImagetoDB("pic:1", length), nullptr);
    EXPECT_EQ(length, 0);
    // The entry itself survives with its new type, 1 in place of 2; only its picture is gone.
    EXPECT_EQ(JgetImgtypetoDB("pic:1"), 1);
    JmyDb_DeleteDb_Excute("pic:1");
    // 0 is also what a key that was never stored answers, as the picture time row expects, so the
    // deleted entry looks like one that never was.
    EXPECT_EQ(JgetTimetoDB("pic:1"), 0);
}

/// Runs `work` `calls` times on a new native thread (attached by the JNI helper, detached at its end)
/// and answers what the checked JNI printed meanwhile. Local references that a call leaks stay
/// alive in the thread's one frame, and the check warns once more than 32 are alive.
std::string runOnFreshThread(const std::function<void()>& work, int calls) {
    // The lambdas can capture by reference because the thread is joined before this function
    // returns.
    return captureStdout([&] {
        std::thread thread([&] {
            // A fatal failure in here leaves only the thread's lambda; the join and the return of
            // the captured text still take place.
            ASSERT_NE(JniHelper::getEnv(), nullptr);
            for (int i = 0; i < calls; ++i) work();
        });
        // Joined inside the capture, so that everything the thread prints, up to its end, is
        // written before standard output is switched back.
        thread.join();
    });
}

// A wrapper that leaks one reference per call would hold 40 at the end, past the 32 at which the
// check warns. Every row therefore has to run without that warning.
TEST_F(JniBridgeJvm, WrappersDeleteEveryLocalReferenceTheyMake) {
    // Has to stay above 32; with fewer calls, a leak of one reference per call would go unnoticed.
    constexpr int kCalls = 40;
    const char* kWarning = "exceeds capacity";
    // The control run: it leaks one string per call on purpose. If the VM ran without its JNI
    // checks, or worded the warning differently, this would fail and the loop below could not pass
    // for the wrong reason.
    std::string leak = runOnFreshThread([] { JniHelper::newStringUTF("leaked"); }, kCalls);
    ASSERT_NE(leak.find(kWarning), std::string::npos) << "the check must see a deliberate leak";

    for (const WrapperRow& row : wrapperRows()) {
        testjvm::resetJavaSide();
        if (row.config[0] != '\0') testjvm::loadConfig(row.config);
        // The text that row.call answers is dropped here; only what the VM prints matters.
        std::string out = runOnFreshThread(row.call, kCalls);
        EXPECT_EQ(out.find(kWarning), std::string::npos) << row.name << ":\n" << out;
    }
}

// --- native entries ---

TEST_F(JniBridgeJvm, UsedMemoryAndCountersAnswerThroughTheRendererClass) {
    std::string nameText = ::testing::TempDir() + "orvith-meminfo-XXXXXX";
    char* name = &nameText[0];
    int fd = mkstemp(name);
    const std::string content = "MemTotal: 4096 kB\nMemFree: 1024 kB\nBuffers: 7 kB\n";  // no Cached entry
    ASSERT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    nativeentry::setMemInfoPathForTest(name);
    // 4096 kB in total less 1024 kB free is 3072 kB, which is 3 MB.
    EXPECT_EQ(StaticCall(kRenderer, "usedMemoryMB", "()I").callInt(), 3);
    std::remove(name);
    // The file was deleted just above, so the path is still set but cannot be opened. The answer
    // is -1, which no real amount of memory can be mistaken for.
    EXPECT_EQ(StaticCall(kRenderer, "usedMemoryMB", "()I").callInt(), -1) << "unreadable";
    nativeentry::setMemInfoPathForTest(nullptr);

    const char* counters[] = {"gfxSceneNodeCount", "gfxDrawCalls", "gfxDrawVerts", "q7DrawCallsVertsClear",
                              "q7DrawCalls", "q7DrawVerts", "ftglDrawCallsVertsClear", "ftglDrawCalls",
                              "ftglDrawVerts"};
    runScene();
    gfx::test::stepFrame(1.0f / 60.0f);
    // Cleared first, so that the 4 calls and 16 vertices added next are the whole count, whatever
    // the frame just drawn has left.
    q7drawCallsVertsClear();
    q7drawStatsAdd(4, 16);
    // The loop below tests the state without an application, so that state is a precondition and
    // not a result.
    ASSERT_EQ(gfx::Application::getInstance(), nullptr);
    // Every counter answers 0 here although the statistics hold 4 and 16. The loop also calls
    // q7DrawCallsVertsClear, and as both numbers are still there afterwards, that entry clears
    // nothing while no application exists.
    for (const char* counter : counters) EXPECT_EQ(StaticCall(kRenderer, counter, "()I").callInt(), 0) << counter;
    // From here on the same entries give real numbers. The object lives on the stack, so it is
    // gone again when the test ends.
    gfx::Application app;
    EXPECT_EQ(StaticCall(kRenderer, "gfxSceneNodeCount", "()I").callInt(), 1);
    EXPECT_EQ(StaticCall(kRenderer, "q7DrawCalls", "()I").callInt(), 4);
    EXPECT_EQ(StaticCall(kRenderer, "q7DrawVerts", "()I").callInt(), 16);
    // The clearing entry answers 0 itself; its effect shows in the vertex count read next, which
    // has dropped from 16.
    EXPECT_EQ(StaticCall(kRenderer, "q7DrawCallsVertsClear", "()I").callInt(), 0);
    EXPECT_EQ(StaticCall(kRenderer, "q7DrawVerts", "()I").callInt(), 0);
}

/// Takes whatever the IME dispatcher hands the attached delegate.
class RecordingIme : public gfx::IMEDelegate {
public:
    // Builds the string from the given length and not from a terminator, and keeps a copy, so the
    // text can still be compared after the dispatcher's buffer is gone.
    void setText(const char* text, int byteLength) override { texts.emplace_back(text, byteLength); }
    std::vector<std::string> texts;  ///< texts received
};

// Goes through the gateway's entries in turn and puts back the shared state it changes on the way:
// the attached delegate, the scramble key and the zone.
TEST_F(JniBridgeJvm, GatewayEntriesReachTheEngineTheScramblerAndTheZone) {
    RecordingIme ime;
    ASSERT_TRUE(ime.attachWithIME());
    StaticCall setText(kGateway, "NativeSetText", "(Ljava/lang/String;)V");
    // The emoji is the hard part: Java holds it as two surrogates, which JNI's modified UTF-8
    // would turn into six bytes, while the engine has to receive the standard four.
    setText.callVoid(LocalString(env_, "h\xC3\xA9llo \xF0\x9F\x98\x80").get());
    setText.callVoid(static_cast<jstring>(nullptr));
    // One text for two calls: the null text never reached the delegate.
    EXPECT_EQ(ime.texts, std::vector<std::string>{"h\xC3\xA9llo \xF0\x9F\x98\x80"});
    ime.detachWithIME();

    // No result is compared for the two controller calls; they have to return without leaving a
    // Java exception, which TearDown checks.
    StaticCall("kr/co/ravnio/utils/Gateway", "nativeControllerDown", "(I)V").callVoid(1004);
    StaticCall("kr/co/ravnio/utils/Gateway", "nativeControllerUp", "(I)V").callVoid(1004);
    EXPECT_FALSE(StaticCall(kGateway, "nativecheckexpansion", "()Z").callBool());

    const unsigned char key[3] = {0x11, 0x5A, 0xC3};
    // The key is kept by cUtil and not by the test, so it stays in force for the entry called from
    // Java until it is cleared below.
    cUtil::SetScrambleKey(key);
    const std::string plain = "room=7&name=\xED\x95\x9C";
    StaticCall decrypt(kGateway, "NativeDecript", "(Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_EQ(decrypt.callString(nullptr, LocalString(env_, cUtil::encryptWithBase64(plain)).get()), plain);
    // A text that was never scrambled comes back unchanged instead of empty.
    EXPECT_EQ(decrypt.callString(nullptr, LocalString(env_, "not scrambled").get()), "not scrambled");
    bool isNull = false;
    // callString answers a std::string, in which a null and an empty Java string look the same, so
    // the flag is needed to tell them apart.
    decrypt.callString(&isNull, static_cast<jstring>(nullptr));
    EXPECT_TRUE(isNull) << "a null text answers null";
    cUtil::ClearScrambleKey();

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    StaticCall(kGateway, "nativeSetMoveFileTotalCount", "(I)V").callVoid(120);
    StaticCall(kGateway, "nativeSetMoveFileCurrentCount", "(I)V").callVoid(37);
    EXPECT_EQ(global->getAOSMoveFileTotalCount(), 120);
    EXPECT_EQ(global->getAOSMoveFileCurrenctCount(), 37);

    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // The zone belongs to a singleton, so the value found here is set again at the end of the zone
    // checks.
    const int zoneBefore = zones->getZone();
    StaticCall checkReal(kGateway, "NativeCheckReal", "()Z");
    StaticCall zoneString(kGateway, "nativeGetZoneString", "()Ljava/lang/String;");
    zones->setZone(cZoneManager::ZONE_REAL);
    EXPECT_TRUE(checkReal.callBool());
    EXPECT_EQ(zoneString.callString(&isNull), "") << "the live zone has a name but answers \"\"";
    EXPECT_FALSE(isNull);
    EXPECT_FALSE(zones->getZoneString().empty());
    zones->setZone(cZoneManager::ZONE_QA);
    EXPECT_FALSE(checkReal.callBool());
    // Outside the live zone the name passes through unchanged.
    EXPECT_EQ(zoneString.callString(nullptr), zones->getZoneString());
    zones->setZone(zoneBefore);

    StaticCall runParam(kGateway, "nativeRunParam", "(Ljava/lang/String;)V");
    runParam.callVoid(LocalString(env_, "room=7").get());
    runParam.callVoid(static_cast<jstring>(nullptr));
}

// The Java side calls these entries on a thread of its own, while the scene may only be touched on
// the main one. The entries therefore post their work to the scheduler, and the next frame runs
// it.
TEST_F(JniBridgeJvm, KeyboardEntriesFromAnotherThreadRunAtTheNextFrame) {
    keyboardtest::Events events;
    keyboardtest::KeyboardScene scene(keyboardtest::kChat, &events);
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    std::thread javaThread([] {
        StaticCall(kGateway, "nativeKeyboardHide", "()V").callVoid();
        StaticCall(kDevice, "onClickKeyboardSend", "(I)V").callVoid(1);
    });
    // Joined before the checks, so the list of events is not read while the other thread could
    // still be adding to it.
    javaThread.join();
    EXPECT_TRUE(events.empty()) << "nothing runs on the calling thread";
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 2u);
    gfx::test::stepFrame(1.0f / 60.0f);
    // The posted functions run in the order of the calls: the hide comes from nativeKeyboardHide,
    // the command from onClickKeyboardSend with 1.
    EXPECT_EQ(events, (keyboardtest::Events{"chat hide", "chat command <btn>send"}));

    events.clear();
    StaticCall(kDevice, "onClickKeyboardSend", "(I)V").callVoid(0);
    gfx::test::stepFrame(1.0f / 60.0f);
    EXPECT_EQ(events, keyboardtest::Events{"chat hide"}) << "0 only hides the keyboard";
}

// Unlike the hide and send entries, the height is handled within the call itself, so no frame is
// stepped between the calls and the checks.
TEST_F(JniBridgeJvm, KeyboardHeightArrivesAtOnceAndThroughTheStandInsAnswer) {
    keyboardtest::Events events;
    keyboardtest::KeyboardScene scene(keyboardtest::kChat, &events);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Passed as a double, the type C promotes a float to in a variable argument list. 412.5 is
    // exact in both types; the global state keeps the half, while the scene is given 412.
    StaticCall(kDevice, "NativeKeyboardHight", "(F)V").callVoid(static_cast<jdouble>(412.5f));
    EXPECT_FLOAT_EQ(global->getKeyboardHeight(), 412.5f);
    EXPECT_EQ(events, keyboardtest::Events{"chat show 412 measuring=1"});

    events.clear();
    testjvm::loadConfig("Device.CalcKeyboardHight=300\n");
    cDevice::CalcKeyboardHight();
    EXPECT_TRUE(events.empty()) << "the answer waits for a frame";
    ASSERT_TRUE(testjvm::deliverNextAnswer());
    EXPECT_FLOAT_EQ(global->getKeyboardHeight(), 300.0f);
    EXPECT_EQ(events, keyboardtest::Events{"chat show 300 measuring=1"});
    // The height is kept by a singleton, so it is set back to 0 and not left behind by this test.
    global->setKeyboardHeight(0.0f);
}

// Each entry is followed to the object that receives it: the zone manager, the recorder, the
// achievement manager and the handler of platform answers.
TEST_F(JniBridgeJvm, DeviceAndPlatformEntriesReachTheirReceivers) {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    Q7LogCapture::Start();
    StaticCall attach(kDevice, "setAttachQAServer", "(Z)V");
    attach.callVoid(static_cast<jint>(JNI_TRUE));
    EXPECT_TRUE(zones->isAttachQAServer());
    attach.callVoid(static_cast<jint>(JNI_FALSE));
    EXPECT_FALSE(zones->isAttachQAServer());
    EXPECT_EQ(Q7LogCapture::Stop().size(), 2u) << "one debug line per switch";

    // Removed first, so that finding an instance after the call proves the entry created it;
    // getInstance is used for the check because sharedClass would create one itself.
    replayKitWrapper::purgeSharedClass();
    StaticCall("gpgs/media/Y4ScreenRecorder", "onScreenRecordStateChangedJNI", "(I)V").callVoid(3);
    ASSERT_NE(replayKitWrapper::getInstance(), nullptr) << "made when needed";
    EXPECT_EQ(replayKitWrapper::getInstance()->getRecordStatus(), 3);

    AchievementManager::purgeSharedClass();
    StaticCall(kAchievement, "OnResult", "(II)V").callVoid(1, 2);
    EXPECT_NE(AchievementManager::getInstance(), nullptr) << "made when needed";
    // Nothing is compared for these two; they have to come back without a pending Java exception.
    StaticCall(kAchievement, "Reconnect", "()V").callVoid();
    StaticCall(kAchievement, "Disconnect", "()V").callVoid();

    EXPECT_FALSE(StaticCall("kr/co/ravnio/utils/MobileAppTrackerManager", "nativeCheckMatPreExistingUser", "()Z")
                     .callBool());

    // States without a handler (0x200B, 0x200C): the answer arrives and is dropped after routing.
    std::vector<cKZResult> seen;
    // The callback writes into the local vector by reference, so it must be taken off again before
    // the test ends, which the call with nullptr does.
    testprobe::onPlatformAnswer([&seen](const cKZResult& answer) { seen.push_back(answer); });
    StaticCall onResult("com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult",
                        "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // 0x50001 needs more than 16 bits, so a result cut to a short would arrive as 1. The accent in
    // the message checks the text conversion as well.
    onResult.callVoid(0x200B, 0x50001, LocalString(env_, "dom").get(), LocalString(env_, "m\xC3\xA9g").get(),
                      LocalString(env_, "{\"playerID\":\"P\"}").get());
    onResult.callVoid(0x200C, 0, static_cast<jstring>(nullptr), static_cast<jstring>(nullptr),
                      static_cast<jstring>(nullptr));
    testprobe::onPlatformAnswer(nullptr);
    ASSERT_EQ(seen.size(), 2u) << "an answer with null texts still arrives";
    EXPECT_EQ(seen[0].state, 0x200B);
    EXPECT_EQ(seen[0].result, 0x50001);
    EXPECT_EQ(seen[0].domain, "dom");
    EXPECT_EQ(seen[0].message, "m\xC3\xA9g");
    EXPECT_EQ(seen[0].json, "{\"playerID\":\"P\"}");
    EXPECT_EQ(seen[1].state, 0x200C);
    // A null Java text arrives as an empty string, so a receiver needs no null check.
    EXPECT_EQ(seen[1].json, "");
}

// The log may name the two numbers of the result but not what the player wrote. 15 is the length
// of the text passed in, and a search for one word of that text has to fail.
TEST_F(JniBridgeJvm, FacebookPostResultIsLoggedWithoutThePlayersText) {
    StaticCall post("com/velmora/Y4/VelmoraS/KZFacebook", "nativeFacebookPostImage", "(ILjava/lang/String;I)V");
    Q7LogCapture::Start();
    post.callVoid(5, LocalString(env_, "my secret words").get(), 15);
    post.callVoid(5, static_cast<jstring>(nullptr), 0);
    std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(lines.size(), 1u) << "a null text logs nothing";
    EXPECT_EQ(lines[0].find("secret"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("5"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("15"), std::string::npos) << lines[0];
}

/// Records the short-range events.
class RecordingShortRange : public ShortRangeCommunicationsInterface {
public:
    void onStart() override { events.push_back("start"); }
    // Takes no argument, so the 4 passed to nativeOnStop does not show up in the recorded event.
    void onStop() override { events.push_back("stop"); }
    void scannedPayload(std::string payload) override { events.push_back("payload " + payload); }
    void bluetoothDenied() override { events.push_back("denied"); }
    std::vector<std::string> events;  ///< in arrival order
};

// The events arrive during the call itself: no frame is stepped, and the list already holds them
// in the order of the calls.
TEST_F(JniBridgeJvm, ShortRangeEventsReachTheListener) {
    RecordingShortRange listener;
    ShortRangeCommunications::getInstance()->setShortRangeCommunicationsInterface(&listener);
    StaticCall(kShortRange, "nativeOnStart", "()V").callVoid();
    StaticCall(kShortRange, "nativeOnStop", "(I)V").callVoid(4);
    StaticCall(kShortRange, "nativeBluetoothDenied", "()V").callVoid();
    StaticCall scanned(kShortRange, "nativeScannedPayload", "(Ljava/lang/String;)V");
    scanned.callVoid(LocalString(env_, "{\"group\":\"1\"}").get());
    // Dropped before it reaches the listener, so the list ends with a single payload.
    scanned.callVoid(static_cast<jstring>(nullptr));
    // The listener lives on this test's stack, so it is taken off before it goes out of scope.
    ShortRangeCommunications::getInstance()->setShortRangeCommunicationsInterface(nullptr);
    StaticCall(kShortRange, "nativeOnStart", "()V").callVoid();  // no listener: dropped
    EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "stop", "denied", "payload {\"group\":\"1\"}"}));
}

// The currency code is stored within the call, while purchases, left-over transactions and errors
// are posted to the scheduler, so that their handling runs on the main thread.
TEST_F(JniBridgeJvm, StoreAnswersArriveOnTheMainThreadAtTheNextFrame) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();

    StaticCall currency(kIap, "NativeSetCurrencyCode", "(Ljava/lang/String;)V");
    currency.callVoid(LocalString(env_, "KRW").get());
    EXPECT_EQ(std::string(global->getCurrencyCode()), "KRW") << "stored at once";
    currency.callVoid(static_cast<jstring>(nullptr));
    EXPECT_EQ(std::string(global->getCurrencyCode()), "KRW") << "a null text changes nothing";

    JGetSkuList();  // the stand-in answers with its currency code
    ASSERT_TRUE(testjvm::deliverNextAnswer());
    EXPECT_EQ(std::string(global->getCurrencyCode()), "USD");

    StaticCall purchases(kIap, "NativePurchases", "(Ljava/lang/String;)V");
    StaticCall remain(kIap, "NativeRemainTransactions", "(Ljava/lang/String;)V");
    purchases.callVoid(static_cast<jstring>(nullptr));
    remain.callVoid(static_cast<jstring>(nullptr));
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 0u) << "null texts post nothing";
    JPurchase("P1", "velmora", "gem.100");
    JGetRemainTransactions();
    // Loaded only after the first purchase and the left-over request, so just the second purchase
    // is answered with an error.
    testjvm::loadConfig("VelmoraIap.OnPurchaseListener=error\n");
    JPurchase("P1", "velmora", "gem.100");
    EXPECT_EQ(testjvm::pendingAnswers(),
              (std::vector<std::string>{"VelmoraIap.NativePurchases", "VelmoraIap.NativeRemainTransactions",
                                        "VelmoraIap.NativePurchasesError"}));
    // Hands over answers until none is left. The body stays empty because the call in the
    // condition does the work.
    while (testjvm::deliverNextAnswer()) {
    }
    EXPECT_EQ(testjvm::answerFailures(), 0);
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 3u) << "each store answer is posted";
    gfx::test::stepFrame(1.0f / 60.0f);
    // One frame takes all three posted functions off the queue.
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 0u);
    // Empties the currency code kept by the singleton, so that USD does not carry over into
    // another test.
    global->setCurrencyCode(Q7String());
}

}  // namespace
