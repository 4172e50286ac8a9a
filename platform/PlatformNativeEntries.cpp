// @file The native methods the Java side calls for the platform SDK's services.
#include "platform/PlatformNativeEntries.h"

#include <string>

#include "core/NativeEntries.h"
#include "platform/AchievementManager.h"
#include "platform/MatManager.h"
#include "platform/ShortRangeCommunications.h"
#include "platform/cKZOSSocial.h"
#include "platform/cKZResult.h"
#include "platform/replayKitWrapper.h"

extern "C" {

// --- MobileAppTrackerManager ---

JNIEXPORT jboolean JNICALL Java_kr_co_ravnio_utils_MobileAppTrackerManager_nativeCheckMatPreExistingUser(JNIEnv*,
                                                                                                         jclass) {
    // This call from Java may be the one that decides the answer for good, because
    // checkPreExistingUser stores its verdict the first time it finds none. The run count has to
    // be up to date by then.
    return MatManager::getInstance()->checkPreExistingUser() ? JNI_TRUE : JNI_FALSE;
}

// --- Y4ScreenRecorder ---

JNIEXPORT void JNICALL Java_gpgs_media_Y4ScreenRecorder_onScreenRecordStateChangedJNI(JNIEnv*, jclass, jint state) {
    cSingleton<replayKitWrapper>::sharedClass()->onReceiveRecordStatus(state);
}

// --- ShortRangeCommunicationsManager ---

JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeOnStart(JNIEnv*, jclass) {
    ShortRangeCommunications::getInstance()->onStart();
}

JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeOnStop(JNIEnv*, jclass,
                                                                                        jint reason) {
    // The reason code goes on unchanged; no value is filtered or translated here.
    ShortRangeCommunications::getInstance()->onStop(reason);
}

JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeBluetoothDenied(JNIEnv*, jclass) {
    ShortRangeCommunications::getInstance()->bluetoothDenied();
}

JNIEXPORT void JNICALL
Java_kr_co_ravnio_ShortRangeCommunications_ShortRangeCommunicationsManager_nativeScannedPayload(JNIEnv* env, jclass,
                                                                                               jstring payload) {
    std::string text;
    // A payload that cannot be read ends here, so the controller is not called with an empty text
    // in its place.
    if (!nativeentry::readText(env, payload, text)) return;
    // The pointer belongs to the local string and is valid only during this call; whatever is
    // needed later must be copied.
    ShortRangeCommunications::getInstance()->scannedPayload(text.c_str());
}

// --- AchievementManager ---

JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_OnResult(JNIEnv*, jclass, jint request,
                                                                                   jint result) {
    // Both values are plain ints, so swapping request and result would compile without a warning.
    cSingleton<AchievementManager>::sharedClass()->OnResultGooglePlus(request, result);
}

JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_Reconnect(JNIEnv*, jclass) {
    // Logout has to come before connect; the other way round the sequence would finish with a
    // logout.
    cKZOSSocial::logout();
    cKZOSSocial::connect();
}

JNIEXPORT void JNICALL Java_com_velmora_Y4_achievement_AchievementManager_Disconnect(JNIEnv*, jclass) {
    // Calls disconnect and not logout, which cKZOSSocial offers as a separate operation.
    cKZOSSocial::disconnect();
}

// --- KZResult ---

JNIEXPORT void JNICALL Java_com_velmora_Y4_VelmoraS_KZResult_NativeOnResult(JNIEnv* env, jclass, jint state,
                                                                            jint result, jstring domain,
                                                                            jstring message, jstring json) {
    // Null texts become empty: dropping an SDK answer would leave its request waiting forever.
    const std::string domainText = nativeentry::textOrEmpty(env, domain);
    // Each text is held in a named local, so the pointers given to onResult stay valid until it
    // returns. A handler that keeps a text for later needs its own copy.
    const std::string messageText = nativeentry::textOrEmpty(env, message);
    const std::string jsonText = nativeentry::textOrEmpty(env, json);
    // The state number ties the answer to its request. kzjava::reportMissing calls the same
    // function for an absent Java method, so handlers get real answers and that failure by one
    // route, the latter while the request call is still running.
    cKZResult::onResult(state, result, domainText.c_str(), messageText.c_str(), jsonText.c_str());
}

}  // extern "C"
