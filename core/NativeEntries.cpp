// @file The native methods the Java side calls (exported Java_... functions) and their shared helpers.
#include "core/NativeEntries.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "host/engine/Application.h"
#include "host/engine/Director.h"
#include "host/engine/FileGate.h"
#include "host/engine/IMEDispatcher.h"
#include "host/engine/JniHelper.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Log.h"
#include "net/HttpTransfer.h"
#include "text/cUtil.h"

namespace {

// Answers Java's native calls by handing each one to the engine, the singletons or the network and
// text helpers. Values go out as clamped ints, and Java texts come in through one shared null
// check before anything acts on them. Work that must run on the main thread is queued with its own
// copies of the data, because the Java references end with the call. The remaining entries do
// their work before they return. The memory reading takes its file path from a replaceable string
// kept here.
constexpr const char* kDefaultMemInfoPath = "/proc/meminfo";
/// Values beyond this many kB (an exabyte) are taken as this, so the sums cannot overflow.
constexpr long long kMaxMemInfoValue = 1LL << 50;

// The string is made on first use and returned by reference, so the setter and the reader share
// one object. No lock guards it.
std::string& memInfoPathOverride() {
    static std::string s_path;
    return s_path;
}

// Clamps before the cast, since a count above INT_MAX would turn negative in Java: 3000000000
// becomes 2147483647.
jint toJint(unsigned int value) { return static_cast<jint>(std::min<unsigned int>(value, INT_MAX)); }

// The counter entries ask this first, so they answer 0 without touching the Director or the draw
// statistics.
bool applicationExists() { return gfx::Application::getInstance() != nullptr; }

/// Queues work for the start of the next frame on the main thread (any thread may call).
void postToMainThread(std::function<void()> work) {
    // The work outlives the entry that queued it, so lambdas passed here must capture by value.
    gfx::Director::getInstance()->getScheduler()->performOnMainThread(std::move(work));
}

}  // namespace

namespace nativeentry {

// On false `out` keeps its old content; an empty Java text is not null and still gives true.
bool readText(JNIEnv* env, jstring text, std::string& out) {
    if (!env || !text) return false;
    out = gfx::JniHelper::jstring2string(env, text);
    return true;
}

// The result of readText can be ignored because `out` starts empty and stays so for a null text.
std::string textOrEmpty(JNIEnv* env, jstring text) {
    std::string out;
    readText(env, text, out);
    return out;
}

// The pointer may point into the override string, so it holds only until the next
// setMemInfoPathForTest.
const char* memInfoPath() {
    const std::string& path = memInfoPathOverride();
    return path.empty() ? kDefaultMemInfoPath : path.c_str();
}

// Null is stored as an empty string, which memInfoPath takes as "no override"; an empty path
// therefore restores the default too.
void setMemInfoPathForTest(const char* path) { memInfoPathOverride() = path ? path : ""; }

// With MemTotal 4000000, MemFree 500000 and Cached 1500000 the result is 2000000 / 1024 = 1953.
int usedMemoryMB(const char* path) {
    if (!path) return -1;
    FILE* file = gfx::FileGate::FopenAbsolute(path, "r");
    if (!file) return -1;
    char line[512];
    long long total = 0;
    long long freeSum = 0;
    int found = 0;
    // Stopping at the third match spares reading the rest of the file. The count is of matching
    // lines, not of distinct labels.
    while (found < 3 && std::fgets(line, sizeof line, file)) {
        const bool isTotal = strncasecmp(line, "MemTotal", 8) == 0;
        // The labels are compared from the start of the line, ignoring case, so "SwapCached" does
        // not count as "Cached".
        const bool isFree = strncasecmp(line, "MemFree", 7) == 0 || strncasecmp(line, "Cached", 6) == 0;
        if (!isTotal && !isFree) continue;
        long long value = 0;
        // `%*s` skips the label. A line without a readable number counts as 0 but still uses up
        // one of the three matches.
        if (std::sscanf(line, "%*s %lld", &value) != 1) value = 0;
        value = std::max(-kMaxMemInfoValue, std::min(value, kMaxMemInfoValue));
        if (isTotal) {
            // A repeated total replaces the earlier one, while free values add up.
            total = value;
        } else {
            freeSum += value;
        }
        ++found;
    }
    std::fclose(file);
    // The subtraction is done in kB and only the result is divided, so the rounding happens once,
    // toward zero.
    const long long usedMB = (total - freeSum) / 1024;
    // The largest accepted total, 2^50 kB, is 2^40 MB and would not fit an int, hence the second
    // clamp.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(usedMB, INT_MAX)));
}

}  // namespace nativeentry

using nativeentry::readText;

extern "C" {

// --- the engine's renderer class ---

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_usedMemoryMB(JNIEnv*, jclass) {
    // The path is looked up on each call, so a test's override takes effect at the next reading.
    return nativeentry::usedMemoryMB(nativeentry::memInfoPath());
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxSceneNodeCount(JNIEnv*, jclass) {
    return applicationExists() ? toJint(gfx::Director::getInstance()->getSceneNodeCount()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxDrawCalls(JNIEnv*, jclass) {
    return applicationExists() ? toJint(gfx::Director::getInstance()->getDrawCalls()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxDrawVerts(JNIEnv*, jclass) {
    return applicationExists() ? toJint(gfx::Director::getInstance()->getDrawnVertices()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawCallsVertsClear(JNIEnv*, jclass) {
    // The reset is skipped without an application; the returned 0 is the same either way and tells
    // nothing about it.
    if (applicationExists()) q7drawCallsVertsClear();
    return 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawCalls(JNIEnv*, jclass) {
    return applicationExists() ? toJint(q7drawCalls()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawVerts(JNIEnv*, jclass) {
    return applicationExists() ? toJint(q7drawVerts()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawCallsVertsClear(JNIEnv*, jclass) {
    if (applicationExists()) ftglDrawCallsVertsClear();
    return 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawCalls(JNIEnv*, jclass) {
    return applicationExists() ? toJint(ftglDrawCalls()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawVerts(JNIEnv*, jclass) {
    return applicationExists() ? toJint(ftglDrawVerts()) : 0;
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_transfersRunning(JNIEnv*, jclass) {
    // Asks the transfer module directly, with no application check.
    return httptransfer::running();
}

// --- Gateway ---

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeKeyboardHide(JNIEnv*, jclass) {
    postToMainThread([] { ProcHideKeyboard(); });
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_NativeSetText(JNIEnv* env, jclass, jstring text) {
    std::string utf8;
    if (!readText(env, text, utf8)) return;
    // The length is in UTF-8 bytes, not characters: one Hangul syllable counts 3. An empty text is
    // still dispatched, with length 0.
    gfx::IMEDispatcher::getInstance()->dispatchSetText(utf8.c_str(), static_cast<int>(utf8.size()));
}

// The key is ignored; the empty body still gives Java's native method a symbol to bind to.
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeControllerDown(JNIEnv*, jclass, jint) {}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeControllerUp(JNIEnv*, jclass, jint) {}

JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_Gateway_nativecheckexpansion(JNIEnv*, jclass) { return JNI_FALSE; }

JNIEXPORT jstring JNICALL Java_kr_co_ravnio_utils_Gateway_NativeDecript(JNIEnv* env, jclass, jstring text) {
    std::string scrambled;
    if (!readText(env, text, scrambled)) return nullptr;
    return gfx::JniHelper::newStringUTF(env, cUtil::decryptWithBase64(scrambled));
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeSetMoveFileTotalCount(JNIEnv*, jclass, jint count) {
    cSingleton<cGlobal>::sharedClass()->setAOSMoveFileTotalCount(count);
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeSetMoveFileCurrentCount(JNIEnv*, jclass, jint count) {
    cSingleton<cGlobal>::sharedClass()->setAOSMoveFileCurrenctCount(count);
}

JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_Gateway_NativeCheckReal(JNIEnv*, jclass) {
    return cSingleton<cZoneManager>::sharedClass()->checkZone(cZoneManager::ZONE_REAL) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_kr_co_ravnio_utils_Gateway_nativeGetZoneString(JNIEnv* env, jclass) {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // ZONE_REAL is reported as an empty text, so Java sees a zone name only for the other zones.
    const std::string name = zones->checkZone(cZoneManager::ZONE_REAL) ? std::string() : zones->getZoneString();
    return gfx::JniHelper::newStringUTF(env, name);
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeRunParam(JNIEnv* env, jclass, jstring text) {
    std::string params;
    if (!readText(env, text, params)) return;
    // The pointer belongs to the local string and ends with this call.
    cUtil::ReceiveRunParamInfo(params.c_str());
}

// --- Device ---

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_onClickKeyboardSend(JNIEnv*, jclass, jint value) {
    const int sent = value;
    postToMainThread([sent] { cDevice::hideKeyboard(sent); });
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_NativeKeyboardHight(JNIEnv*, jclass, jfloat height) {
    cDevice::applyKeyboardHeight(height);
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_setAttachQAServer(JNIEnv*, jclass, jboolean attach) {
    // Only the exact value JNI_TRUE switches it on; any other non-zero byte counts as off.
    const bool on = attach == JNI_TRUE;
    cSingleton<cZoneManager>::sharedClass()->setAttachQAServer(on);
    Q7Log("setAttachQAServer : %d", on ? 1 : 0);
}

// --- KZFacebook ---

JNIEXPORT void JNICALL Java_com_velmora_Y4_VelmoraS_KZFacebook_nativeFacebookPostImage(JNIEnv* env, jclass, jint code,
                                                                                       jstring text, jint length) {
    // The text is only tested for null, never read; the logged length is the number Java passed,
    // not one measured here.
    if (!env || !text) return;
    // The player's text stays out of the log: only that a result came, with its code and length.
    Q7Log("nativeFacebookPostImage : result %d, length %d", static_cast<int>(code), static_cast<int>(length));
}

// --- VelmoraIap ---

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativeSetCurrencyCode(JNIEnv* env, jclass, jstring code) {
    std::string currency;
    if (!readText(env, code, currency)) return;
    cSingleton<cGlobal>::sharedClass()->setCurrencyCode(Q7String(currency));
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativePurchases(JNIEnv* env, jclass, jstring json) {
    std::string document;
    if (!readText(env, json, document)) return;
    // The text is converted before posting because `env` and the Java reference are valid only
    // during this call; the lambda owns its copy.
    postToMainThread([document] { cSingleton<cSceneManager>::sharedClass()->ParsePurchases(document); });
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativeRemainTransactions(JNIEnv* env, jclass,
                                                                                   jstring json) {
    std::string document;
    if (!readText(env, json, document)) return;
    // Queued like the purchases, with the parsing left to the scene manager on the main thread.
    postToMainThread([document] { cSingleton<cSceneManager>::sharedClass()->ParseRemainTransactions(document); });
}

JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativePurchasesError(JNIEnv*, jclass) {
    // Java passes no details, so the scene manager gets the fixed arguments -1 and true.
    postToMainThread([] { cSingleton<cSceneManager>::sharedClass()->PurchasesError(-1, true); });
}

}  // extern "C"
