// @file The native methods the Java side calls for the platform SDK's services (exported Java_... functions).
#pragma once

#include <jni.h>

/// The exported entries of the platform classes, declared so tests and the desktop host can reach them by name
/// (the naming of core/NativeEntries.h). Every entry works at once on the calling (GL) thread; a null Java text
/// makes it return without effect, except `KZResult.NativeOnResult`, which takes null texts as empty ones.
extern "C" {

// --- kr/co/ravnio/utils/MobileAppTrackerManager ---
JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_MobileAppTrackerManager_nativeCheckMatPreExistingUser(JNIEnv* env,
                                                                                                         jclass cls);

// --- gpgs/media/Y4ScreenRecorder ---
JNIEXPORT void JNICALL Java_gpgs_media_Y4ScreenRecorder_onScreenRecordStateChangedJNI(JNIEnv* env, jclass cls,
                                                                                      jint state);

// --- kr/co/ravnio/ShortRangeCommunications/ShortRangeCommunicationsManager ---
JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeOnStart(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeOnStop(JNIEnv* env, jclass cls,
                                                                                        jint reason);
JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeBluetoothDenied(JNIEnv* env,
                                                                                                jclass cls);
JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeScannedPayload(JNIEnv* env,
                                                                                               jclass cls,
                                                                                               jstring payload);

// --- com/velmora/Y4/achievement/AchievementManager ---
JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_OnResult(JNIEnv* env, jclass cls,
                                                                                   jint request, jint result);
JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_Reconnect(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_Disconnect(JNIEnv* env, jclass cls);

// --- com/velmora/Y4/VelmoraS/KZResult ---
JNIEXPORT void JNICALL Java_com_velmora_Y4_VelmoraS_KZResult_NativeOnResult(JNIEnv* env, jclass cls, jint state,
                                                                            jint result, jstring domain,
                                                                            jstring message, jstring json);

}  // extern "C"
