// @file The JNI exports of the engine's renderer class: start-up (and its settings), frames, touches, keys, pause,
// resume.
#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EngineLog.h"
#include "host/engine/JniHelper.h"

namespace {

// Slashes, as JNI writes class names. The exported function names below spell the same class, so a
// rename on the Java side has to change both.
constexpr const char* kRendererClass = "org/orvith/host/GfxRenderer";

/// Keeps the VM of the first native call when the library was not loaded through System.load
/// (natives registered by hand, e.g. in a test program).
void rememberVM(JNIEnv* env) {
    // A VM that is already known is kept: setJavaVM would drop the captured class loader and
    // search for it again.
    if (gfx::JniHelper::getJavaVM() != nullptr || env == nullptr) {
        return;
    }
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) {
        gfx::JniHelper::setJavaVM(vm);
    }
}

/// Tells the Java side the name of the scene that now runs.
void notifySceneChanged(const char* name) {
    gfx::JniMethodInfo info;
    // On success info.classID is a local reference that this function has to delete; on failure
    // there is nothing to release.
    if (!gfx::JniHelper::getStaticMethodInfo(info, kRendererClass, "onSceneChanged", "(Ljava/lang/String;)V")) {
        return;
    }
    // The helper converts through UTF-16, because JNI's own NewStringUTF expects modified UTF-8,
    // which differs for characters above U+FFFF. A null name becomes an empty string.
    jstring text = gfx::JniHelper::newStringUTF(info.env, name == nullptr ? "" : name);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, text);
    // An exception thrown by the Java handler ends here. Left pending, it would make most of the
    // engine's next JNI calls invalid.
    gfx::JniHelper::clearException(info.env);
    // Deleted by hand, since local references otherwise stay until control returns to Java, and
    // several scene changes may come before that.
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
}

/// The touches of one multi-touch event, cut to the shortest of the three arrays.
struct TouchBatch {
    std::vector<int> ids;   ///< pointer ids
    std::vector<float> xs;  ///< x in frame pixels
    std::vector<float> ys;  ///< y in frame pixels
};

/// Copies the arrays; false for a null array or no touch.
bool readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, TouchBatch& batch) {
    if (env == nullptr || ids == nullptr || xs == nullptr || ys == nullptr) {
        return false;
    }
    // With 3 ids, 2 xs and 3 ys the batch holds 2 touches, so no region copy below can run past
    // its array.
    jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    if (count <= 0) {
        return false;
    }
    batch.ids.resize(static_cast<size_t>(count));
    batch.xs.resize(static_cast<size_t>(count));
    batch.ys.resize(static_cast<size_t>(count));
    // The vector of int is handed to JNI as jint memory, which holds only while the sizes agree.
    static_assert(sizeof(jint) == sizeof(int) && sizeof(jfloat) == sizeof(float), "JNI scalar sizes");
    env->GetIntArrayRegion(ids, 0, count, reinterpret_cast<jint*>(batch.ids.data()));
    env->GetFloatArrayRegion(xs, 0, count, batch.xs.data());
    env->GetFloatArrayRegion(ys, 0, count, batch.ys.data());
    // If a copy raised an exception, the batch may be partly filled, so it is cleared and the
    // caller drops the whole event.
    return !gfx::JniHelper::clearException(env);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_orvith_host_GfxRenderer_nativeInit(JNIEnv* env, jclass, jint width,
                                                                       jint height) {
    // Comes before the listener is set, because notifySceneChanged can't reach Java without a VM.
    rememberVM(env);
    if (width <= 0 || height <= 0) {
        gfx::log("nativeInit: refusing a frame of %d x %d pixels", static_cast<int>(width), static_cast<int>(height));
        return JNI_FALSE;
    }
    // Set before init, so that a scene change reported during start-up already finds its listener.
    gfx::entry::setSceneChangeListener(&notifySceneChanged);
    return gfx::entry::init(width, height) ? JNI_TRUE : JNI_FALSE;
}

// Stores a setting as a process environment variable. Only names with the ORVITH_ prefix and at
// least one more character pass, so Java code can't change variables such as PATH through this
// call: "ORVITH_X" is accepted, "ORVITH_" and "ORVITH_A=B" are refused.
JNIEXPORT jboolean JNICALL Java_org_orvith_host_GfxRenderer_nativeSetSetting(JNIEnv* env, jclass, jstring name,
                                                                              jstring value) {
    if (name == nullptr || value == nullptr) return JNI_FALSE;
    const char* key = env->GetStringUTFChars(name, nullptr);
    const char* text = env->GetStringUTFChars(value, nullptr);
    // The order of the tests matters: key[7] may be read only once the first seven characters have
    // matched. The last argument of setenv lets a later call replace an earlier value.
    const bool set = key != nullptr && text != nullptr && std::strncmp(key, "ORVITH_", 7) == 0 && key[7] != '\0' &&
                     std::strchr(key, '=') == nullptr && ::setenv(key, text, 1) == 0;
    // setenv has copied both texts by now. Each one is released only if it was obtained, as either
    // call may have failed alone.
    if (text) env->ReleaseStringUTFChars(value, text);
    if (key) env->ReleaseStringUTFChars(name, key);
    return set ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeRender(JNIEnv*, jclass, jfloat dt) {
    gfx::entry::frame(dt);
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeSetSteppedClock(JNIEnv* env, jclass, jboolean on,
                                                                              jstring clockFile) {
    // A null clockFile is passed on as a null path, and then there is nothing to release.
    const char* file = clockFile ? env->GetStringUTFChars(clockFile, nullptr) : nullptr;
    gfx::entry::setSteppedClock(on == JNI_TRUE, file);
    if (file) env->ReleaseStringUTFChars(clockFile, file);
}

// A begin carries a single pointer, as does an end; moves and cancels arrive as arrays.
JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    gfx::entry::touchesBegin(id, x, y);
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                          jfloatArray xs, jfloatArray ys) {
    TouchBatch batch;
    // A null or empty array, or a failed copy, drops the event without a call into the engine.
    if (readTouches(env, ids, xs, ys, batch)) {
        gfx::entry::touchesMove(static_cast<int>(batch.ids.size()), batch.ids.data(), batch.xs.data(), batch.ys.data());
    }
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                         jfloat y) {
    gfx::entry::touchesEnd(id, x, y);
}

JNIEXPORT jstring JNICALL Java_org_orvith_host_GfxRenderer_nativeLastTouchTarget(JNIEnv* env, jclass) {
    const std::string& target = gfx::entry::lastTouchTarget();
    // Java gets null, not an empty string, when there is no target to name.
    return target.empty() ? nullptr : env->NewStringUTF(target.c_str());
}

JNIEXPORT jint JNICALL Java_org_orvith_host_GfxRenderer_nativeTouchProbe(JNIEnv*, jclass, jint id, jfloat x,
                                                                         jfloat y) {
    return gfx::entry::touchProbe(id, x, y);
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    TouchBatch batch;
    // The batch has to outlive this call, since the engine receives plain pointers into its
    // vectors.
    if (readTouches(env, ids, xs, ys, batch)) {
        gfx::entry::touchesCancel(static_cast<int>(batch.ids.size()), batch.ids.data(), batch.xs.data(),
                                  batch.ys.data());
    }
}

JNIEXPORT jboolean JNICALL Java_org_orvith_host_GfxRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    return gfx::entry::keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_orvith_host_GfxRenderer_nativeKeyUp(JNIEnv*, jclass, jint keyCode) {
    return gfx::entry::keyUp(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeOnPause(JNIEnv*, jclass) {
    gfx::entry::pause();
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeOnResume(JNIEnv*, jclass) {
    gfx::entry::resume();
}

// Asks the director directly, not through gfx::entry like its neighbours, and narrows the interval
// to a Java float.
JNIEXPORT jfloat JNICALL Java_org_orvith_host_GfxRenderer_nativeGetAnimationInterval(JNIEnv*, jclass) {
    return static_cast<jfloat>(gfx::Director::getInstance()->getAnimationInterval());
}

JNIEXPORT jdouble JNICALL Java_org_orvith_host_GfxRenderer_nativeNextDue(JNIEnv*, jclass) {
    return static_cast<jdouble>(gfx::entry::secondsToNextDue());
}

JNIEXPORT jboolean JNICALL Java_org_orvith_host_GfxRenderer_nativeFunctionsWaiting(JNIEnv*, jclass) {
    return gfx::entry::functionsWaiting() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_orvith_host_GfxRenderer_nativeShutdown(JNIEnv*, jclass) {
    gfx::entry::shutdown();
    // Removed only after shutdown, so a scene change reported while the engine stops still reaches
    // Java. nativeInit sets the listener again.
    gfx::entry::setSceneChangeListener(nullptr);
}

}  // extern "C"
