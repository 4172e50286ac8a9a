// @file The engine's JNI helper: the Java VM, per-thread environments, static method lookup and texts.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace gfx {

/// The result of a static method lookup.
struct JniMethodInfo {
    JNIEnv* env = nullptr;         ///< environment of the calling thread
    jclass classID = nullptr;      ///< local class reference; the caller deletes it (DeleteLocalRef)
    jmethodID methodID = nullptr;  ///< the static method
};

/// Static access to the Java side. Holds the process-wide Java VM and a global reference to the
/// application's class loader, both set by setJavaVM (JNI_OnLoad calls it when Java loads the library).
/// Without a VM every lookup fails and every conversion answers the empty value.
///
/// Points of attention:
/// - Class names use slashes ("kr/co/ravnio/utils/Gateway"). They are looked up through the class
///   loader captured by setJavaVM, so lookups work from native threads too (which otherwise only
///   see the system class loader).
/// - getEnv() attaches a native thread on first use and detaches it when the thread ends.
/// - The caller deletes info.classID and every jstring / jobjectArray it made (DeleteLocalRef);
///   native threads have no Java frame that would free local references for them.
/// - Texts are standard UTF-8 on the native side (not Java's modified UTF-8): supplementary
///   characters and NUL pass both ways; malformed UTF-8 becomes U+FFFD per bad sequence.
/// - A failed lookup leaves no Java exception pending.
class JniHelper {
public:
    /// Stores the VM (null forgets it) and captures the application class loader.
    static void setJavaVM(JavaVM* vm);
    /// The stored VM, or null.
    static JavaVM* getJavaVM();
    /// The environment of the calling thread, attaching it when needed; null without a VM.
    static JNIEnv* getEnv();

    /// A local reference to a class, or null (no exception left pending). The caller deletes it.
    static jclass findClass(const char* className);
    /// Finds a static method; false without a VM or when the class or the method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    /// A Java string as UTF-8; "" for null or without a VM.
    static std::string jstring2string(jstring text);
    static std::string jstring2string(JNIEnv* env, jstring text);
    /// A new Java string from UTF-8; null for a null text or without a VM. The caller deletes it.
    static jstring newStringUTF(const char* utf8);
    static jstring newStringUTF(JNIEnv* env, const char* utf8);
    static jstring newStringUTF(JNIEnv* env, const std::string& utf8);
    /// A new String[] of the texts; null without a VM. The caller deletes it.
    static jobjectArray newStringArray(JNIEnv* env, const std::vector<std::string>& texts);

    /// Clears a pending Java exception; true when one was pending.
    static bool clearException(JNIEnv* env);

    /// UTF-8 to UTF-16 (bad sequences become U+FFFD).
    static std::u16string utf8ToUtf16(const char* utf8, size_t length);
    /// UTF-16 to UTF-8 (lone surrogates become U+FFFD).
    static std::string utf16ToUtf8(const char16_t* utf16, size_t length);
};

}  // namespace gfx
