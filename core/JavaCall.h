// @file Scoped helpers for one call of a static Java method: the lookup, its texts and arrays.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "host/engine/JniHelper.h"

namespace javacall {

/// One looked-up static Java method. Deletes the class reference when it goes out of scope.
/// Every call clears a Java exception it raised and then answers the empty value.
///
/// Points of attention:
/// - Test the object (explicit bool) before calling: a failed lookup has no environment.
/// - Object answers are converted and their local references deleted here.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* method, const char* signature) {
        m_found = gfx::JniHelper::getStaticMethodInfo(m_info, className, method, signature);
    }
    ~StaticMethod() {
        if (m_found && m_info.classID) m_info.env->DeleteLocalRef(m_info.classID);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return m_found; }
    JNIEnv* env() const { return m_info.env; }

    template <typename... Args>
    void callVoid(Args... args) {
        m_info.env->CallStaticVoidMethod(m_info.classID, m_info.methodID, args...);
        gfx::JniHelper::clearException(m_info.env);
    }
    template <typename... Args>
    bool callBool(Args... args) {
        jboolean value = m_info.env->CallStaticBooleanMethod(m_info.classID, m_info.methodID, args...);
        if (gfx::JniHelper::clearException(m_info.env)) return false;
        return value == JNI_TRUE;
    }
    template <typename... Args>
    int callInt(Args... args) {
        jint value = m_info.env->CallStaticIntMethod(m_info.classID, m_info.methodID, args...);
        if (gfx::JniHelper::clearException(m_info.env)) return 0;
        return static_cast<int>(value);
    }
    template <typename... Args>
    long long callLong(Args... args) {
        jlong value = m_info.env->CallStaticLongMethod(m_info.classID, m_info.methodID, args...);
        if (gfx::JniHelper::clearException(m_info.env)) return 0;
        return static_cast<long long>(value);
    }
    /// A String answer as UTF-8; "" for null or on failure.
    template <typename... Args>
    std::string callString(Args... args) {
        jobject value = m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...);
        std::string text;
        if (!gfx::JniHelper::clearException(m_info.env) && value)
            text = gfx::JniHelper::jstring2string(m_info.env, static_cast<jstring>(value));
        if (value) m_info.env->DeleteLocalRef(value);
        return text;
    }
    /// A byte[] answer copied into `out`; false for null or on failure (`out` then empty).
    template <typename... Args>
    bool callBytes(std::vector<unsigned char>& out, Args... args) {
        out.clear();
        jobject value = m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...);
        bool ok = !gfx::JniHelper::clearException(m_info.env) && value;
        if (ok) {
            auto array = static_cast<jbyteArray>(value);
            jsize length = m_info.env->GetArrayLength(array);
            if (length > 0) {
                out.resize(static_cast<size_t>(length));
                m_info.env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(out.data()));
                if (gfx::JniHelper::clearException(m_info.env)) {
                    out.clear();
                    ok = false;
                }
            }
        }
        if (value) m_info.env->DeleteLocalRef(value);
        return ok;
    }
    /// Calls an object-answering method and deletes the answer unread.
    template <typename... Args>
    void callObjectAndDrop(Args... args) {
        jobject value = m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...);
        gfx::JniHelper::clearException(m_info.env);
        if (value) m_info.env->DeleteLocalRef(value);
    }

private:
    gfx::JniMethodInfo m_info;  ///< env, class reference and method id of the lookup
    bool m_found = false;       ///< the lookup succeeded
};

/// A Java string made from UTF-8 for one call; deleted when it goes out of scope. Null (false) for
/// a null text or when the string cannot be made.
class JavaText {
public:
    JavaText(JNIEnv* env, const char* utf8)
        : m_env(env), m_text(utf8 ? gfx::JniHelper::newStringUTF(env, utf8) : nullptr) {}
    ~JavaText() {
        if (m_text) m_env->DeleteLocalRef(m_text);
    }
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;

    explicit operator bool() const { return m_text != nullptr; }
    jstring get() const { return m_text; }

private:
    JNIEnv* m_env;   ///< environment the string belongs to
    jstring m_text;  ///< local reference, or null
};

/// A Java byte[] holding a copy of `length` bytes; deleted when it goes out of scope.
class JavaBytes {
public:
    JavaBytes(JNIEnv* env, const unsigned char* bytes, int length) : m_env(env) {
        if (length < 0) return;
        m_array = env->NewByteArray(static_cast<jsize>(length));
        if (gfx::JniHelper::clearException(env)) m_array = nullptr;
        if (m_array && length > 0) {
            env->SetByteArrayRegion(m_array, 0, static_cast<jsize>(length), reinterpret_cast<const jbyte*>(bytes));
            if (gfx::JniHelper::clearException(env)) {
                env->DeleteLocalRef(m_array);
                m_array = nullptr;
            }
        }
    }
    ~JavaBytes() {
        if (m_array) m_env->DeleteLocalRef(m_array);
    }
    JavaBytes(const JavaBytes&) = delete;
    JavaBytes& operator=(const JavaBytes&) = delete;

    explicit operator bool() const { return m_array != nullptr; }
    jbyteArray get() const { return m_array; }

private:
    JNIEnv* m_env;                ///< environment the array belongs to
    jbyteArray m_array = nullptr; ///< local reference, or null
};

}  // namespace javacall
