// @file The native methods the Java side calls (exported Java_... functions) and their shared helpers.
#pragma once

#include <jni.h>

#include <string>

/// The exported entries themselves are declared here so tests and the desktop host can reach them
/// by name; each is "Java_" + the class path with "_" for "/" + "_" + the method.
///
/// Points of attention:
/// - A null Java text makes every entry return at once without effect (string answers are then
///   null, boolean and int answers the empty value).
/// - Gateway.nativeKeyboardHide, Device.onClickKeyboardSend and the store answers
///   (VelmoraIap.NativePurchases, NativeRemainTransactions, NativePurchasesError) post their work
///   to the engine's main thread and return; it runs at the start of the next frame. Every other
///   entry works at once on the calling (GL) thread.
/// - The engine counters answer 0 while no application instance exists.
namespace nativeentry {

/// A Java text as UTF-8; false for a null text (the entry then does nothing).
bool readText(JNIEnv* env, jstring text, std::string& out);
/// A Java text as UTF-8, "" for null.
std::string textOrEmpty(JNIEnv* env, jstring text);
/// The file usedMemoryMB reads: "/proc/meminfo" unless a test named another.
const char* memInfoPath();
/// Test hook: reads `path` instead of "/proc/meminfo"; null restores it.
void setMemInfoPathForTest(const char* path);
/// Used memory in MB from a meminfo-style file: (MemTotal − (MemFree + Cached)) / 1024, values in kB,
/// the walk ending after three such entries or at the end of the file; -1 when it cannot be opened.
int usedMemoryMB(const char* path);
/// The bytes the network client's sockets have to read (a hang-up or the end of a connect attempt counts 1; a
/// socket holding messages back until its receiver takes them counts none). Asks the sockets without waiting;
/// no client, 0.
int bytesToReceive();

}  // namespace nativeentry

extern "C" {

// --- the engine's renderer class (org/orvith/host/GfxRenderer) ---
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_usedMemoryMB(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxSceneNodeCount(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxDrawCalls(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_gfxDrawVerts(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawCallsVertsClear(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawCalls(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_q7DrawVerts(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawCallsVertsClear(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawCalls(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_ftglDrawVerts(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_transfersRunning(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_bytesToReceive(JNIEnv* env, jclass cls);
JNIEXPORT jlong JNICALL Java_org_orvith_host_GfxRenderer_messagesSent(JNIEnv* env, jclass cls);

// --- kr/co/ravnio/utils/Gateway ---
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeKeyboardHide(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_NativeSetText(JNIEnv* env, jclass cls, jstring text);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeControllerDown(JNIEnv* env, jclass cls, jint key);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeControllerUp(JNIEnv* env, jclass cls, jint key);
JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_Gateway_nativecheckexpansion(JNIEnv* env, jclass cls);
JNIEXPORT jstring JNICALL Java_kr_co_ravnio_utils_Gateway_NativeDecript(JNIEnv* env, jclass cls, jstring text);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeSetMoveFileTotalCount(JNIEnv* env, jclass cls,
                                                                                   jint count);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeSetMoveFileCurrentCount(JNIEnv* env, jclass cls,
                                                                                     jint count);
JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_Gateway_NativeCheckReal(JNIEnv* env, jclass cls);
JNIEXPORT jstring JNICALL Java_kr_co_ravnio_utils_Gateway_nativeGetZoneString(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Gateway_nativeRunParam(JNIEnv* env, jclass cls, jstring text);

// --- kr/co/ravnio/utils/Device ---
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_onClickKeyboardSend(JNIEnv* env, jclass cls, jint value);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_NativeKeyboardHight(JNIEnv* env, jclass cls, jfloat height);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_Device_setAttachQAServer(JNIEnv* env, jclass cls, jboolean attach);

// --- com/velmora/Y4/VelmoraS/KZFacebook ---
JNIEXPORT void JNICALL Java_com_velmora_Y4_VelmoraS_KZFacebook_nativeFacebookPostImage(JNIEnv* env, jclass cls,
                                                                                       jint code, jstring text,
                                                                                       jint length);

// --- kr/co/ravnio/utils/VelmoraIap ---
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativeSetCurrencyCode(JNIEnv* env, jclass cls,
                                                                                jstring code);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativePurchases(JNIEnv* env, jclass cls, jstring json);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativeRemainTransactions(JNIEnv* env, jclass cls,
                                                                                   jstring json);
JNIEXPORT void JNICALL Java_kr_co_ravnio_utils_VelmoraIap_NativePurchasesError(JNIEnv* env, jclass cls);

}  // extern "C"
