// @file Bridge tests of the JNI helper and the engine's JNI entry against a Java VM running the stand-ins.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Application.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/Scene.h"
#include "host/engine/JniHelper.h"
#include "support/TestJvm.h"

namespace {

using gfx::JniHelper;
using gfx::JniMethodInfo;

using testjvm::LocalString;
using testjvm::StaticCall;
using testjvm::deliverNextAnswer;
using testjvm::logLines;
using testjvm::pendingAnswers;
using testjvm::resetJavaSide;

/// One native the Java side declares, and whether the library exports it already.
struct NativeRow {
    const char* className;  ///< class path with slashes
    const char* method;     ///< Java name
    const char* signature;  ///< JNI signature
    bool exportedNow;       ///< the library has Java_<class>_<method> today
};

const NativeRow kNatives[] = {
    {"org/orvith/host/GfxRenderer", "nativeInit", "(II)Z", true},
    {"org/orvith/host/GfxRenderer", "nativeRender", "(F)V", true},
    {"org/orvith/host/GfxRenderer", "nativeTouchesBegin", "(IFF)V", true},
    {"org/orvith/host/GfxRenderer", "nativeTouchesMove", "([I[F[F)V", true},
    {"org/orvith/host/GfxRenderer", "nativeTouchesEnd", "(IFF)V", true},
    {"org/orvith/host/GfxRenderer", "nativeTouchesCancel", "([I[F[F)V", true},
    {"org/orvith/host/GfxRenderer", "nativeLastTouchTarget", "()Ljava/lang/String;", true},
    {"org/orvith/host/GfxRenderer", "nativeTouchProbe", "(IFF)I", true},
    {"org/orvith/host/GfxRenderer", "nativeKeyDown", "(I)Z", true},
    {"org/orvith/host/GfxRenderer", "nativeKeyUp", "(I)Z", true},
    {"org/orvith/host/GfxRenderer", "nativeOnPause", "()V", true},
    {"org/orvith/host/GfxRenderer", "nativeOnResume", "()V", true},
    {"org/orvith/host/GfxRenderer", "nativeGetAnimationInterval", "()F", true},
    {"org/orvith/host/GfxRenderer", "nativeShutdown", "()V", true},
    {"org/orvith/host/GfxRenderer", "usedMemoryMB", "()I", true},
    {"org/orvith/host/GfxRenderer", "gfxSceneNodeCount", "()I", true},
    {"org/orvith/host/GfxRenderer", "gfxDrawCalls", "()I", true},
    {"org/orvith/host/GfxRenderer", "gfxDrawVerts", "()I", true},
    {"org/orvith/host/GfxRenderer", "q7DrawCallsVertsClear", "()I", true},
    {"org/orvith/host/GfxRenderer", "q7DrawCalls", "()I", true},
    {"org/orvith/host/GfxRenderer", "q7DrawVerts", "()I", true},
    {"org/orvith/host/GfxRenderer", "ftglDrawCallsVertsClear", "()I", true},
    {"org/orvith/host/GfxRenderer", "ftglDrawCalls", "()I", true},
    {"org/orvith/host/GfxRenderer", "ftglDrawVerts", "()I", true},
    {"kr/co/ravnio/utils/MobileAppTrackerManager", "nativeCheckMatPreExistingUser", "()Z", true},
    {"kr/co/ravnio/utils/Gateway", "nativeKeyboardHide", "()V", true},
    {"kr/co/ravnio/utils/Gateway", "NativeSetText", "(Ljava/lang/String;)V", true},
    {"kr/co/ravnio/utils/Gateway", "nativeControllerDown", "(I)V", true},
    {"kr/co/ravnio/utils/Gateway", "nativeControllerUp", "(I)V", true},
    {"kr/co/ravnio/utils/Gateway", "nativecheckexpansion", "()Z", true},
    {"kr/co/ravnio/utils/Gateway", "NativeDecript", "(Ljava/lang/String;)Ljava/lang/String;", true},
    {"kr/co/ravnio/utils/Gateway", "nativeSetMoveFileTotalCount", "(I)V", true},
    {"kr/co/ravnio/utils/Gateway", "nativeSetMoveFileCurrentCount", "(I)V", true},
    {"kr/co/ravnio/utils/Gateway", "NativeCheckReal", "()Z", true},
    {"kr/co/ravnio/utils/Gateway", "nativeGetZoneString", "()Ljava/lang/String;", true},
    {"kr/co/ravnio/utils/Gateway", "nativeRunParam", "(Ljava/lang/String;)V", true},
    {"kr/co/ravnio/utils/Device", "onClickKeyboardSend", "(I)V", true},
    {"kr/co/ravnio/utils/Device", "NativeKeyboardHight", "(F)V", true},
    {"kr/co/ravnio/utils/Device", "setAttachQAServer", "(Z)V", true},
    {"gpgs/media/Y4ScreenRecorder", "onScreenRecordStateChangedJNI", "(I)V", true},
    {"com/velmora/Y4/VelmoraS/KZFacebook", "nativeFacebookPostImage", "(ILjava/lang/String;I)V", true},
    {"kr/co/ravnio/utils/VelmoraIap", "NativeSetCurrencyCode", "(Ljava/lang/String;)V", true},
    {"kr/co/ravnio/utils/VelmoraIap", "NativePurchases", "(Ljava/lang/String;)V", true},
    {"kr/co/ravnio/utils/VelmoraIap", "NativeRemainTransactions", "(Ljava/lang/String;)V", true},
    {"kr/co/ravnio/utils/VelmoraIap", "NativePurchasesError", "()V", true},
    {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "nativeOnStart", "()V", true},
    {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "nativeOnStop", "(I)V", true},
    {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "nativeBluetoothDenied", "()V", true},
    {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "nativeScannedPayload",
     "(Ljava/lang/String;)V", true},
    {"com/velmora/Y4/achievement/AchievementManager", "OnResult", "(II)V", true},
    {"com/velmora/Y4/achievement/AchievementManager", "Reconnect", "()V", true},
    {"com/velmora/Y4/achievement/AchievementManager", "Disconnect", "()V", true},
    {"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult",
     "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", true},
};

std::string nativeSymbol(const NativeRow& row) { return testjvm::nativeSymbol(row.className, row.method); }

/// Fixture: the VM is attached, the helper knows it, and the Java side starts each test from
/// its defaults (empty call log, no queued answers, built-in configuration).
///
/// The natives of GfxRenderer are bound by hand to the program's own exports
/// (testjvm::registerNatives says why); the desktop run checks the shared object.
class JniBridge : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr) << "JNI_CreateJavaVM failed for " << testsupport::jarPath();
        std::vector<testjvm::Native> natives;
        for (const NativeRow& row : kNatives) {
            if (row.exportedNow && std::string(row.className) == "org/orvith/host/GfxRenderer") {
                natives.push_back({row.className, row.method, row.signature});
            }
        }
        ASSERT_TRUE(testjvm::registerNatives(natives));
    }

    void SetUp() override {
        env_ = JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        resetJavaSide();
    }

    void TearDown() override {
        EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception was left pending";
        env_->ExceptionClear();
    }

    JNIEnv* env_ = nullptr;
};

TEST_F(JniBridge, FailedLookupsAnswerFalseAndLeaveNoException) {
    struct Case {
        const char* name;
        const char* className;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"missing class", "org/orvith/host/NoSuchClass", "run", "()V"},
        {"missing method", "kr/co/ravnio/utils/Device", "NoSuchMethod", "()V"},
        {"wrong return type", "kr/co/ravnio/utils/Device", "GetMemory", "()J"},
        {"wrong parameters", "kr/co/ravnio/utils/Gateway", "GetIsInstalledSocial", "(J)Z"},
        {"malformed signature", "kr/co/ravnio/utils/Device", "GetMemory", "(I"},
        {"instance method of a class", "java/lang/Object", "hashCode", "()I"},
        {"empty class name", "", "GetMemory", "()I"},
        {"null class name", nullptr, "GetMemory", "()I"},
    };
    std::vector<std::string> logged;
    gfx::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    for (const Case& row : cases) {
        JniMethodInfo info;
        logged.clear();
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, row.className, row.method, row.signature)) << row.name;
        EXPECT_EQ(logged.size(), 1u) << row.name << ": the failed lookup is logged once";
        EXPECT_EQ(info.classID, nullptr) << row.name;
        EXPECT_EQ(info.methodID, nullptr) << row.name;
        EXPECT_FALSE(env_->ExceptionCheck()) << row.name;
    }
    gfx::setLogSink(nullptr);
}

TEST_F(JniBridge, CallsReachTheStandInAndLandInTheCallLog) {
    {
        LocalString text(env_, "caf\xC3\xA9 \xF0\x9F\x98\x80");
        StaticCall("kr/co/ravnio/utils/Device", "RefreshImeFocus", "(Ljava/lang/String;)V").callVoid(text.get());
    }
    StaticCall("kr/co/ravnio/utils/LocalNotification", "SendNotification", "(IJLjava/lang/String;Ljava/lang/String;I)V")
        .callVoid(1101, static_cast<jlong>(1) << 40, LocalString(env_, "T").get(), LocalString(env_, "B").get(), 3);

    EXPECT_EQ(testjvm::lastArgs("Device.RefreshImeFocus"), std::vector<std::string>{"caf\xC3\xA9 \xF0\x9F\x98\x80"});
    EXPECT_EQ(testjvm::lastArgs("LocalNotification.SendNotification"),
              (std::vector<std::string>{"1101", "1099511627776", "T", "B", "3"}));
    EXPECT_EQ(logLines().size(), 2u);

    // Defaults, then a loaded document overriding one key.
    EXPECT_EQ(StaticCall("kr/co/ravnio/utils/Device", "GetMemory", "()I").callInt(), 2048);
    EXPECT_EQ(StaticCall("kr/co/ravnio/utils/Device", "GetLanguage", "()Ljava/lang/String;").callString(nullptr), "en");
    const std::string writable =
        StaticCall("kr/co/ravnio/utils/Gateway", "GetWritablePath", "()Ljava/lang/String;").callString(nullptr);
    EXPECT_EQ(writable, testjvm::writablePath() + "/");
    // A folder of this run inside the program's temporary folder (under TMPDIR), not one that runs share.
    EXPECT_EQ(writable.rfind(::testing::TempDir(), 0), 0u) << writable;
    testjvm::loadConfig("Device.GetMemory=512\nGateway.GetIsInstalledSocial.3=true\n");
    EXPECT_EQ(StaticCall("kr/co/ravnio/utils/Device", "GetMemory", "()I").callInt(), 512);
    StaticCall social("kr/co/ravnio/utils/Gateway", "GetIsInstalledSocial", "(I)Z");
    EXPECT_TRUE(social.callBool(3));
    EXPECT_FALSE(social.callBool(4));
}

TEST_F(JniBridge, TextsCrossBothWaysAsUtf8) {
    // Native texts into Java strings and back.
    const std::string texts[] = {"", "plain", std::string("nul\0inside", 10), "\xED\x95\x9C\xEA\xB8\x80",
                                 "\xF0\x9F\x98\x80 emoji"};
    for (const std::string& text : texts) {
        jstring made = JniHelper::newStringUTF(env_, text);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(JniHelper::jstring2string(env_, made), text) << text;
        env_->DeleteLocalRef(made);
    }
    jstring emoji = JniHelper::newStringUTF("\xF0\x9F\x98\x80");
    EXPECT_EQ(env_->GetStringLength(emoji), 2) << "one supplementary character is two UTF-16 units";
    env_->DeleteLocalRef(emoji);

    // Strings made by Java (properties escapes), including a lone surrogate.
    testjvm::loadConfig("Device.GetLanguage=\\uD55C\\uD83D\\uDE00\nDevice.GetCountry=\\uD800x\n");
    EXPECT_EQ(StaticCall("kr/co/ravnio/utils/Device", "GetLanguage", "()Ljava/lang/String;").callString(nullptr),
              "\xED\x95\x9C\xF0\x9F\x98\x80");
    EXPECT_EQ(StaticCall("kr/co/ravnio/utils/Device", "GetCountry", "()Ljava/lang/String;").callString(nullptr),
              "\xEF\xBF\xBDx");

    EXPECT_EQ(JniHelper::jstring2string(env_, nullptr), "");
    EXPECT_EQ(JniHelper::newStringUTF(env_, static_cast<const char*>(nullptr)), nullptr);

    jobjectArray receivers = JniHelper::newStringArray(env_, {"p1", "\xED\x95\x9C"});
    ASSERT_NE(receivers, nullptr);
    StaticCall("com/velmora/Y4/VelmoraS/KZPush", "sendPushNotification", "(I[Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(0x8001, receivers, LocalString(env_, "hi").get());
    env_->DeleteLocalRef(receivers);
    EXPECT_EQ(testjvm::lastArgs("KZPush.sendPushNotification"),
              (std::vector<std::string>{"0x8001", "[p1, \xED\x95\x9C]", "hi"}));
}

TEST_F(JniBridge, LookupWorksFromANativeThread) {
    JNIEnv* mainEnv = env_;
    bool found = false;
    bool otherEnv = false;
    std::string version;
    jobject workerThread = nullptr;
    std::thread worker([&] {
        JNIEnv* env = JniHelper::getEnv();
        otherEnv = env != nullptr && env != mainEnv;
        JniMethodInfo info;
        found = JniHelper::getStaticMethodInfo(info, "kr/co/ravnio/utils/Gateway", "GetVersionName",
                                               "()Ljava/lang/String;");
        if (found) {
            auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
            JniHelper::clearException(info.env);
            version = JniHelper::jstring2string(info.env, text);
            info.env->DeleteLocalRef(text);
            info.env->DeleteLocalRef(info.classID);
        }
        JniMethodInfo current;
        if (JniHelper::getStaticMethodInfo(current, "java/lang/Thread", "currentThread", "()Ljava/lang/Thread;")) {
            jobject thread = current.env->CallStaticObjectMethod(current.classID, current.methodID);
            JniHelper::clearException(current.env);
            workerThread = current.env->NewGlobalRef(thread);
            current.env->DeleteLocalRef(thread);
            current.env->DeleteLocalRef(current.classID);
        }
    });
    worker.join();
    EXPECT_TRUE(otherEnv);
    EXPECT_TRUE(found);
    EXPECT_EQ(version, "1.0.0");

    // The helper attached the worker and detached it when the thread ended.
    ASSERT_NE(workerThread, nullptr);
    jclass threadClass = env_->FindClass("java/lang/Thread");
    jboolean alive = env_->CallBooleanMethod(workerThread, env_->GetMethodID(threadClass, "isAlive", "()Z"));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(alive, JNI_FALSE);
    env_->DeleteGlobalRef(workerThread);
    env_->DeleteLocalRef(threadClass);
    LocalString key(env_, "Gateway.GetVersionName");
    bool isNull = true;
    StaticCall("org/orvith/host/CallLog", "lastArgs", "(Ljava/lang/String;)[Ljava/lang/String;")
        .callStrings(&isNull, key.get());
    EXPECT_FALSE(isNull) << "the worker's call is in the shared log";
}

TEST_F(JniBridge, EveryStaticMethodTheLibraryCallsIsFound) {
    struct Row {
        const char* className;
        const char* method;
        const char* signature;
    };
    const Row rows[] = {
        {"kr/co/ravnio/utils/Gateway", "JVelmora_Marshmallow_Toast", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Gateway", "GetVersionName", "()Ljava/lang/String;"},
        {"kr/co/ravnio/utils/Gateway", "getJavaActivity", "()Ljava/lang/Object;"},
        {"kr/co/ravnio/utils/Gateway", "PlayVibrate", "()V"},
        {"kr/co/ravnio/utils/Gateway", "SendPostMessageToSocial", "(ILjava/lang/String;)V"},
        {"kr/co/ravnio/utils/Gateway", "CheckAccountSigned", "()Z"},
        {"kr/co/ravnio/utils/Gateway", "GetIsInstalledSocial", "(I)Z"},
        {"kr/co/ravnio/utils/Gateway", "SetFilePath", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Gateway", "getIsExistMoveFile", "()I"},
        {"kr/co/ravnio/utils/Gateway", "GetWritablePath", "()Ljava/lang/String;"},
        {"kr/co/ravnio/utils/Gateway", "GetAvailableExternalSize", "()J"},
        {"kr/co/ravnio/utils/Gateway", "GetAvailableInternalSize", "()J"},
        {"kr/co/ravnio/utils/Gateway", "GetCopyFileSize", "(I)J"},
        {"kr/co/ravnio/utils/Gateway", "GetRunParam", "()Z"},
        {"kr/co/ravnio/utils/Gateway", "MoveFile", "(I)V"},
        {"kr/co/ravnio/utils/Gateway", "MakeFakeTouchMessage", "(FFI)V"},
        {"kr/co/ravnio/utils/Gateway", "SetClipboardData", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Gateway", "SaveLanguageInfoInstallPath", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Gateway", "toggleFullscreen", "(Z)V"},
        {"kr/co/ravnio/utils/Gateway", "JVelmoraSendLog",
         "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Device", "GetLocale", "()Ljava/lang/String;"},
        {"kr/co/ravnio/utils/Device", "GetLanguage", "()Ljava/lang/String;"},
        {"kr/co/ravnio/utils/Device", "GetCountry", "()Ljava/lang/String;"},
        {"kr/co/ravnio/utils/Device", "GetMemory", "()I"},
        {"kr/co/ravnio/utils/Device", "RefreshImeFocus", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Device", "CalcKeyboardHight", "()V"},
        {"kr/co/ravnio/utils/Device", "Terminate", "()V"},
        {"kr/co/ravnio/utils/LocalNotification", "SendNotification", "(IJLjava/lang/String;Ljava/lang/String;I)V"},
        {"kr/co/ravnio/utils/LocalNotification", "CancelNotification", "(I)V"},
        {"kr/co/ravnio/utils/LocalNotification", "CancelNotifications", "()V"},
        {"kr/co/ravnio/utils/UrlImageHelper", "getTimetoDB", "(Ljava/lang/String;)I"},
        {"kr/co/ravnio/utils/UrlImageHelper", "getImgtypetoDB", "(Ljava/lang/String;)I"},
        {"kr/co/ravnio/utils/UrlImageHelper", "getImagetoDB", "(Ljava/lang/String;)[B"},
        {"kr/co/ravnio/utils/UrlImageHelper", "myDb_UpdateDb_Excute", "(Ljava/lang/String;[BIII)V"},
        {"kr/co/ravnio/utils/UrlImageHelper", "myDb_DeleteDb_Excute", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Web", "UrlLink", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/Web", "ShowWebView", "(IIIII)V"},
        {"kr/co/ravnio/utils/Web", "UpdateWebView", "(ILjava/lang/String;)V"},
        {"kr/co/ravnio/utils/Web", "CloseWebView", "(I)V"},
        {"kr/co/ravnio/utils/KochavaManager", "setEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/MobileAppTrackerManager", "onGeneralEvent", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/MobileAppTrackerManager", "onPurchase",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/MobileAppTrackerManager", "onTutorialComplete",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/VelmoraIap", "GetPriceToProductID", "(Ljava/lang/String;)Ljava/lang/String;"},
        {"kr/co/ravnio/utils/VelmoraIap", "GetPriceWithCurrencyCodeToProductID", "(Ljava/lang/String;)Ljava/lang/String;"},
        {"kr/co/ravnio/utils/VelmoraIap", "SetZone", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/VelmoraIap", "OnPurchaseListener", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"kr/co/ravnio/utils/VelmoraIap", "ConsumeItems", "(ILjava/lang/String;)V"},
        {"kr/co/ravnio/utils/VelmoraIap", "GetRemainTransactions", "()V"},
        {"kr/co/ravnio/utils/VelmoraIap", "GetSkuList", "()V"},
        {"gpgs/media/Y4ScreenRecorder", "IsSupportRecordFunction", "()Z"},
        {"gpgs/media/Y4ScreenRecorder", "StartRecord", "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniIsSupportedBluetooth", "()Z"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniIsSupportedBluetoothLowEnergy",
         "()Z"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager",
         "JniIsSupportedScanBluetoothLowEnergy", "()Z"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager",
         "JniIsSupportedAdvertiseBluetoothLowEnergy", "()Z"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniIsSupportedNFC", "()Z"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniSelectMode", "(I)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniSetActionDuration", "(I)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniSetServiceName",
         "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniStartAdvertising",
         "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniStartAdvertisingAndScan",
         "(Ljava/lang/String;)V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniStop", "()V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniStartScan", "()V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniRemoveNFCPayload", "()V"},
        {"kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager", "JniGetNFCPayload",
         "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "createSession", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "signIn", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "resetSession", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "requestMyProfile", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "setChannelSignIn", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "issueOTP", "(I)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "requestOTPInfo", "(ILjava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "copyPlayerIDWithOTP", "(ILjava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "connectToChannel", "(II)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "disconnectFromChannel", "(II)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "selectChannelConnectOption", "(II)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "setWorld", "(ILjava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/VelmoraS", "GetDeviceKey", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getSDKVersion", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getKZDeviceKey", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getGameCode", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getZone", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getPlatformADID", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getIPAddress", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "getTimeZone", "()Ljava/lang/String;"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "setGameCode", "(Ljava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "setZone", "(Ljava/lang/String;Z)V"},
        {"com/velmora/Y4/VelmoraS/KZConfig", "setLanguage", "(Ljava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/KZPush", "getAllowPushNotification", "(I)V"},
        {"com/velmora/Y4/VelmoraS/KZPush", "setAllowPushNotification", "(IIII)V"},
        {"com/velmora/Y4/VelmoraS/KZPush", "sendPushNotification", "(I[Ljava/lang/String;Ljava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/KZUIView", "showVelmoraUIView", "(II)V"},
        {"com/velmora/Y4/VelmoraS/KZFacebook", "requestMyProfile", "(I)V"},
        {"com/velmora/Y4/VelmoraS/KZFacebook", "requestFriends", "(I)V"},
        {"com/velmora/Y4/VelmoraS/KZFacebook", "inviteFriends", "(I)V"},
        {"com/velmora/Y4/VelmoraS/KZFacebook", "RequestGame", "(ILjava/lang/String;Ljava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/KZFacebook", "sharetoFacebook", "(ILjava/lang/String;Ljava/lang/String;)V"},
        {"com/velmora/Y4/VelmoraS/KZGooglePlus", "requestMyProfile", "(I)V"},
        {"com/velmora/Y4/achievement/AchievementManager", "UpdateAchievement", "(Ljava/lang/String;II)V"},
        {"com/velmora/Y4/achievement/AchievementManager", "OpenAchievement", "()V"},
        {"com/velmora/Y4/achievement/AchievementManager", "OpenLeaderBoard", "(Ljava/lang/String;)V"},
        {"com/velmora/Y4/achievement/AchievementManager", "SubmitLeaderBoardScore", "(Ljava/lang/String;I)V"},
        {"com/velmora/Y4/Twitter/TwitterManager", "init", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"com/velmora/Y4/Twitter/TwitterManager", "tweets", "(Ljava/lang/String;)V"},
        {"org/orvith/host/GfxRenderer", "onSceneChanged", "(Ljava/lang/String;)V"},
    };
    for (const Row& row : rows) {
        JniMethodInfo info;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, row.className, row.method, row.signature))
            << row.className << "." << row.method << row.signature;
        if (info.classID != nullptr) {
            env_->DeleteLocalRef(info.classID);
        }
    }
}

TEST_F(JniBridge, EveryNativeIsDeclaredStaticAndTheEngineOnesAreExported) {
    jclass methodClass = env_->FindClass("java/lang/reflect/Method");
    ASSERT_NE(methodClass, nullptr);
    jmethodID getModifiers = env_->GetMethodID(methodClass, "getModifiers", "()I");
    ASSERT_NE(getModifiers, nullptr);
    constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC
    constexpr jint kNative = 0x0100;  // java.lang.reflect.Modifier.NATIVE
    for (const NativeRow& row : kNatives) {
        std::string name = std::string(row.className) + "." + row.method + row.signature;
        ASSERT_EQ(std::string(row.method).find('_'), std::string::npos) << name << " needs JNI name escaping";
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, row.className, row.method, row.signature)) << name;
        jobject reflected = env_->ToReflectedMethod(info.classID, info.methodID, JNI_TRUE);
        ASSERT_NE(reflected, nullptr) << name;
        jint modifiers = env_->CallIntMethod(reflected, getModifiers);
        EXPECT_EQ(modifiers & (kStatic | kNative), kStatic | kNative) << name;
        env_->DeleteLocalRef(reflected);
        env_->DeleteLocalRef(info.classID);
        if (row.exportedNow) {
            EXPECT_NE(dlsym(RTLD_DEFAULT, nativeSymbol(row).c_str()), nullptr) << nativeSymbol(row);
        }
    }
    env_->DeleteLocalRef(methodClass);
}

TEST_F(JniBridge, RendererNativesReachTheEngine) {
    gfx::test::resetEngine();
    gfx::entry::setApplicationFactory(nullptr);
    gfx::Director::getInstance()->setAnimationInterval(1.0 / 30.0);
    EXPECT_FLOAT_EQ(StaticCall("org/orvith/host/GfxRenderer", "nativeGetAnimationInterval", "()F").callFloat(),
                    1.0f / 30.0f);

    StaticCall init("org/orvith/host/GfxRenderer", "nativeInit", "(II)Z");
    EXPECT_FALSE(init.callBool(0, 720)) << "an empty frame is refused";
    EXPECT_FALSE(init.callBool(1280, 720)) << "no application factory";

    EXPECT_FALSE(StaticCall("org/orvith/host/GfxRenderer", "nativeKeyDown", "(I)Z").callBool(6));
    // Null and uneven arrays are cut or dropped, never read past their end.
    jintArray ids = env_->NewIntArray(2);
    jfloatArray xs = env_->NewFloatArray(1);
    StaticCall move("org/orvith/host/GfxRenderer", "nativeTouchesMove", "([I[F[F)V");
    move.callVoid(ids, xs, xs);
    move.callVoid(nullptr, xs, xs);
    env_->DeleteLocalRef(ids);
    env_->DeleteLocalRef(xs);
    StaticCall("org/orvith/host/GfxRenderer", "nativeShutdown", "()V").callVoid();
    gfx::test::resetEngine();
}

/// Starts with one scene named "BridgeScene".
class BridgeApp : public gfx::Application {
public:
    bool applicationDidFinishLaunching() override {
        gfx::Scene* scene = gfx::Scene::create();
        scene->setName("BridgeScene");
        gfx::Director::getInstance()->runWithScene(scene);
        return true;
    }
};

TEST_F(JniBridge, EngineRunsBehindTheRendererNatives) {
    gfx::test::resetEngine();
    gfx::entry::setApplicationFactory([]() -> gfx::Application* { return new BridgeApp; });
    ASSERT_TRUE(StaticCall("org/orvith/host/GfxRenderer", "nativeInit", "(II)Z").callBool(1280, 720));
    gfx::test::setFrameSize(1280.0f, 720.0f);
    StaticCall render("org/orvith/host/GfxRenderer", "nativeRender", "(F)V");
    render.callVoid(1.0f / 60.0f);
    EXPECT_EQ(testjvm::lastArgs("GfxRenderer.onSceneChanged"), std::vector<std::string>{"BridgeScene"});

    // A fake touch goes through the answer queue into the touch entry; keys reach the listeners.
    std::vector<std::string> seen;
    gfx::EventListenerTouchOneByOne* touches = gfx::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&seen](gfx::Touch*, gfx::Event*) {
        seen.push_back("began");
        return true;
    };
    touches->onTouchEnded = [&seen](gfx::Touch*, gfx::Event*) { seen.push_back("ended"); };
    gfx::EventListenerKeyboard* keys = gfx::EventListenerKeyboard::create();
    keys->onKeyPressed = [&seen](int code, gfx::Event*) { seen.push_back("key " + std::to_string(code)); };
    gfx::EventDispatcher* dispatcher = gfx::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(touches, 1);
    dispatcher->addEventListenerWithFixedPriority(keys, 1);

    StaticCall fake("kr/co/ravnio/utils/Gateway", "MakeFakeTouchMessage", "(FFI)V");
    fake.callVoid(100.0f, 200.0f, 0);
    fake.callVoid(100.0f, 200.0f, 1);
    EXPECT_TRUE(seen.empty()) << "fake touches wait for a frame";
    EXPECT_TRUE(deliverNextAnswer());
    EXPECT_EQ(seen, std::vector<std::string>{"began"});
    EXPECT_TRUE(deliverNextAnswer());
    EXPECT_TRUE(StaticCall("org/orvith/host/GfxRenderer", "nativeKeyDown", "(I)Z").callBool(6));
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "key 6"}));

    dispatcher->removeEventListener(touches);
    dispatcher->removeEventListener(keys);
    StaticCall("org/orvith/host/GfxRenderer", "nativeShutdown", "()V").callVoid();
    gfx::entry::setApplicationFactory(nullptr);
    gfx::test::resetEngine();
}

TEST_F(JniBridge, StandInAnswersAreQueuedForALaterFrame) {
    struct Case {
        const char* name;
        std::function<void(JNIEnv*)> call;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {"keyboard height",
         [](JNIEnv*) { StaticCall("kr/co/ravnio/utils/Device", "CalcKeyboardHight", "()V").callVoid(); },
         {"Device.NativeKeyboardHight"}},
        {"fake touch down, up, move, unknown action",
         [](JNIEnv*) {
             StaticCall touch("kr/co/ravnio/utils/Gateway", "MakeFakeTouchMessage", "(FFI)V");
             touch.callVoid(10.0f, 20.0f, 0);
             touch.callVoid(10.0f, 20.0f, 1);
             touch.callVoid(10.0f, 20.0f, 2);
             touch.callVoid(10.0f, 20.0f, 9);
         },
         {"GfxRenderer.nativeTouchesBegin", "GfxRenderer.nativeTouchesEnd", "GfxRenderer.nativeTouchesMove"}},
        {"launch parameters off by default",
         [](JNIEnv*) { EXPECT_FALSE(StaticCall("kr/co/ravnio/utils/Gateway", "GetRunParam", "()Z").callBool()); },
         {}},
        {"launch parameters on",
         [](JNIEnv*) {
             testjvm::loadConfig("Gateway.GetRunParam=true\nGateway.GetRunParam.text=room=7\n");
             EXPECT_TRUE(StaticCall("kr/co/ravnio/utils/Gateway", "GetRunParam", "()Z").callBool());
         },
         {"Gateway.nativeRunParam"}},
        {"store list, left-overs, failed purchase",
         [](JNIEnv* env) {
             StaticCall("kr/co/ravnio/utils/VelmoraIap", "GetSkuList", "()V").callVoid();
             StaticCall("kr/co/ravnio/utils/VelmoraIap", "GetRemainTransactions", "()V").callVoid();
             testjvm::loadConfig("VelmoraIap.OnPurchaseListener=error\n");
             StaticCall("kr/co/ravnio/utils/VelmoraIap", "OnPurchaseListener",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
                 .callVoid(LocalString(env, "P").get(), LocalString(env, "velmora").get(),
                           LocalString(env, "gem.100").get());
         },
         {"VelmoraIap.NativeSetCurrencyCode", "VelmoraIap.NativeRemainTransactions",
          "VelmoraIap.NativePurchasesError"}},
        {"silenced SDK method",
         [](JNIEnv*) {
             testjvm::loadConfig("VelmoraS.createSession.answer=false\n");
             StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "createSession", "(I)V").callVoid(0x1001);
         },
         {}},
    };
    for (const Case& row : cases) {
        resetJavaSide();
        row.call(env_);
        EXPECT_EQ(pendingAnswers(), row.queued) << row.name;
    }
}

struct SdkAnswer {
    jint state;         ///< operation code
    jint result;        ///< result code
    std::string json;   ///< payload
    std::string message;///< SDK message
};

std::vector<SdkAnswer> g_sdkAnswers;

void JNICALL captureSdkAnswer(JNIEnv* env, jclass, jint state, jint result, jstring, jstring message, jstring json) {
    g_sdkAnswers.push_back({state, result, JniHelper::jstring2string(env, json), JniHelper::jstring2string(env, message)});
}

TEST_F(JniBridge, SdkAnswersArriveOneAtATimeInOrderWithTheirState) {
    jclass resultClass = JniHelper::findClass("com/velmora/Y4/VelmoraS/KZResult");
    ASSERT_NE(resultClass, nullptr);
    JNINativeMethod capture{const_cast<char*>("NativeOnResult"),
                            const_cast<char*>("(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                            reinterpret_cast<void*>(&captureSdkAnswer)};
    ASSERT_EQ(env_->RegisterNatives(resultClass, &capture, 1), JNI_OK);
    g_sdkAnswers.clear();

    testjvm::loadConfig("state.0x1002.result=0x50001\nstate.0x1002.message=needs option\n");
    StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "signIn", "(I)V").callVoid(0x1002);
    StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "requestMyProfile", "(I)V").callVoid(0x1005);
    StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "setWorld", "(ILjava/lang/String;)V")
        .callVoid(0x100B, LocalString(env_, "w\"2").get());
    EXPECT_TRUE(g_sdkAnswers.empty()) << "answers wait for a frame";

    ASSERT_TRUE(deliverNextAnswer());
    ASSERT_EQ(g_sdkAnswers.size(), 1u) << "one answer per delivery";
    EXPECT_EQ(g_sdkAnswers[0].state, 0x1002);
    EXPECT_EQ(g_sdkAnswers[0].result, 0x50001);
    EXPECT_EQ(g_sdkAnswers[0].message, "needs option");
    ASSERT_TRUE(deliverNextAnswer());
    ASSERT_TRUE(deliverNextAnswer());
    EXPECT_FALSE(deliverNextAnswer());
    ASSERT_EQ(g_sdkAnswers.size(), 3u);
    EXPECT_EQ(g_sdkAnswers[1].state, 0x1005);
    EXPECT_EQ(g_sdkAnswers[1].result, 0);
    EXPECT_NE(g_sdkAnswers[1].json.find("\"playerID\":\"TESTPLAYER0001\""), std::string::npos);
    EXPECT_EQ(g_sdkAnswers[2].state, 0x100B);
    EXPECT_EQ(g_sdkAnswers[2].json, "{\"world\":\"w\\\"2\"}");
    EXPECT_EQ(testjvm::lastArgs("VelmoraS.signIn"), std::vector<std::string>{"0x1002"});

    env_->UnregisterNatives(resultClass);
    env_->DeleteLocalRef(resultClass);
}

// An answer that asks again, as a scene's next step does: the sign-in's answer requests the profile.
void JNICALL captureAndAskAgain(JNIEnv* env, jclass self, jint state, jint result, jstring code, jstring message,
                                jstring json) {
    captureSdkAnswer(env, self, state, result, code, message, json);
    if (state == 0x1002) StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "requestMyProfile", "(I)V").callVoid(0x1005);
}

TEST_F(JniBridge, AFramesDeliveryRunsTheAnswersPendingBeforeItAndLeavesThoseTheyPost) {
    jclass resultClass = JniHelper::findClass("com/velmora/Y4/VelmoraS/KZResult");
    ASSERT_NE(resultClass, nullptr);
    JNINativeMethod capture{const_cast<char*>("NativeOnResult"),
                            const_cast<char*>("(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                            reinterpret_cast<void*>(&captureAndAskAgain)};
    ASSERT_EQ(env_->RegisterNatives(resultClass, &capture, 1), JNI_OK);
    g_sdkAnswers.clear();

    StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "signIn", "(I)V").callVoid(0x1002);
    StaticCall("com/velmora/Y4/VelmoraS/VelmoraS", "setWorld", "(ILjava/lang/String;)V")
        .callVoid(0x100B, LocalString(env_, "w01").get());
    EXPECT_EQ(testjvm::deliverPendingAnswers(), 2);
    ASSERT_EQ(g_sdkAnswers.size(), 2u);
    EXPECT_EQ(g_sdkAnswers[0].state, 0x1002);
    EXPECT_EQ(g_sdkAnswers[1].state, 0x100B);
    EXPECT_EQ(testjvm::pendingAnswers().size(), 1u) << "the profile asked for by an answer waits a frame";
    EXPECT_EQ(testjvm::deliverPendingAnswers(), 1);
    ASSERT_EQ(g_sdkAnswers.size(), 3u);
    EXPECT_EQ(g_sdkAnswers[2].state, 0x1005);
    EXPECT_EQ(testjvm::deliverPendingAnswers(), 0);

    env_->UnregisterNatives(resultClass);
    env_->DeleteLocalRef(resultClass);
}

TEST_F(JniBridge, PictureTableKeepsClampedCopies) {
    const char* cls = "kr/co/ravnio/utils/UrlImageHelper";
    LocalString key(env_, "pic:1");
    jbyteArray bytes = env_->NewByteArray(5);
    const jbyte data[5] = {1, 2, 3, 4, 5};
    env_->SetByteArrayRegion(bytes, 0, 5, data);
    StaticCall update(cls, "myDb_UpdateDb_Excute", "(Ljava/lang/String;[BIII)V");
    update.callVoid(key.get(), bytes, 3, 2, 1700000000);
    StaticCall getBytes(cls, "getImagetoDB", "(Ljava/lang/String;)[B");
    bool isNull = true;
    EXPECT_EQ(getBytes.callBytes(&isNull, key.get()), (std::vector<signed char>{1, 2, 3}));
    EXPECT_FALSE(isNull);
    EXPECT_EQ(StaticCall(cls, "getImgtypetoDB", "(Ljava/lang/String;)I").callInt(key.get()), 2);
    EXPECT_EQ(StaticCall(cls, "getTimetoDB", "(Ljava/lang/String;)I").callInt(key.get()), 1700000000);

    update.callVoid(key.get(), bytes, 99, 1, 5);  // longer than the array: all five bytes
    EXPECT_EQ(getBytes.callBytes(&isNull, key.get()).size(), 5u);
    update.callVoid(key.get(), bytes, -1, 1, 5);  // negative: an empty picture, not an error
    EXPECT_TRUE(getBytes.callBytes(&isNull, key.get()).empty());
    EXPECT_FALSE(isNull);
    env_->DeleteLocalRef(bytes);

    StaticCall(cls, "myDb_DeleteDb_Excute", "(Ljava/lang/String;)V").callVoid(key.get());
    getBytes.callBytes(&isNull, key.get());
    EXPECT_TRUE(isNull);
    EXPECT_EQ(StaticCall(cls, "getTimetoDB", "(Ljava/lang/String;)I").callInt(key.get()), 0);
}

TEST_F(JniBridge, TwitterKeysNeverReachTheLogAndTerminateStopsTheLoop) {
    StaticCall("com/velmora/Y4/Twitter/TwitterManager", "init", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(LocalString(env_, "KEY-4711").get(), LocalString(env_, "SECRET-0815").get());
    std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines, std::vector<std::string>{"TwitterManager.init()"});

    EXPECT_FALSE(StaticCall("org/orvith/host/HostLoop", "isStopRequested", "()Z").callBool());
    StaticCall("kr/co/ravnio/utils/Device", "Terminate", "()V").callVoid();
    EXPECT_TRUE(StaticCall("org/orvith/host/HostLoop", "isStopRequested", "()Z").callBool());
}

}  // namespace
