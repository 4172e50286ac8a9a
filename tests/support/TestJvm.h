// @file The Java VM of a bridge test program: the one VM, native registration and the stand-ins' logs.
#pragma once

#include <dlfcn.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "host/engine/JniHelper.h"

/// Everything a *_jvm_test.cpp needs to run the library against the Java stand-ins.
///
/// - One VM per process (a VM cannot be created twice in one process): made on the first vm() call
///   with -Djava.class.path=testsupport::jarPath(), -Dorvith.writablePath=writablePath() and -Xcheck:jni, never
///   destroyed. attach() also hands it to gfx::JniHelper.
/// - Natives: the VM looks natives up only in libraries loaded through System.load / loadLibrary,
///   and loading liborvith.so that way would open it a second time beside the copy this program is
///   linked with. So registerNatives() binds the exports of the linked library (found with dlsym by
///   their JNI names, which checks the export too) with RegisterNatives.
/// - Readers of the stand-ins' call log and answer queue, and StandInConfig setters.
///
/// Points of attention:
/// - Header only, inline functions: files under tests/support/ that end in .cpp would be linked into
///   every test program.
/// - Failed Java calls are reported as test failures (EXPECT), never thrown.
namespace testjvm {

/// The writable folder the stand-ins report ("/" appended by the Java side): a folder of this run inside the test
/// program's own temporary folder (under TMPDIR, removed with it at exit), made on the first call.
inline const std::string& writablePath() {
    static const std::string path = [] {
        const std::string folder = ::testing::TempDir() + "orvith-jvm";
        ::mkdir(folder.c_str(), 0700);
        return folder;
    }();
    return path;
}

/// The one VM of this process, or null when it cannot be created.
inline JavaVM* vm() {
    static JavaVM* s_vm = []() -> JavaVM* {
        std::string classPath = std::string("-Djava.class.path=") + testsupport::jarPath();
        std::string writable = std::string("-Dorvith.writablePath=") + writablePath();
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[3] = {};
        options[0].optionString = &classPath[0];
        options[1].optionString = &writable[0];
        options[2].optionString = &checks[0];
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
        return created;
    }();
    return s_vm;
}

/// The VM handed to gfx::JniHelper and the calling thread's environment; null without a VM.
inline JNIEnv* attach() {
    JavaVM* javaVM = vm();
    if (!javaVM) return nullptr;
    if (gfx::JniHelper::getJavaVM() != javaVM) gfx::JniHelper::setJavaVM(javaVM);
    return gfx::JniHelper::getEnv();
}

/// The exported name of a native: "Java_" + the class path and the method, escaped as JNI does
/// ("/" → "_", "_" → "_1", ";" → "_2", "[" → "_3", other non-alphanumerics → "_0xxxx").
inline std::string nativeSymbol(const char* className, const char* method) {
    auto escape = [](const char* text, std::string& out) {
        for (const char* c = text; *c; ++c) {
            const unsigned char u = static_cast<unsigned char>(*c);
            if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) {
                out += *c;
            } else if (u == '/') {
                out += '_';
            } else if (u == '_') {
                out += "_1";
            } else if (u == ';') {
                out += "_2";
            } else if (u == '[') {
                out += "_3";
            } else {
                char code[8];
                std::snprintf(code, sizeof code, "_0%04x", u);
                out += code;
            }
        }
    };
    std::string symbol = "Java_";
    escape(className, symbol);
    symbol += '_';
    escape(method, symbol);
    return symbol;
}

/// One native method a Java class declares.
struct Native {
    const char* className;  ///< class path with slashes
    const char* method;     ///< Java name
    const char* signature;  ///< JNI signature
};

/// Binds each native to the linked library's export of its JNI name. Adds a test failure (and skips the
/// row) for a missing export or class; false when anything failed.
inline bool registerNatives(const std::vector<Native>& natives) {
    JNIEnv* env = attach();
    if (!env) {
        ADD_FAILURE() << "no Java VM for " << testsupport::jarPath();
        return false;
    }
    bool ok = true;
    for (const Native& row : natives) {
        const std::string symbol = nativeSymbol(row.className, row.method);
        void* address = dlsym(RTLD_DEFAULT, symbol.c_str());
        if (!address) {
            ADD_FAILURE() << "not exported: " << symbol;
            ok = false;
            continue;
        }
        jclass cls = gfx::JniHelper::findClass(row.className);
        if (!cls) {
            ADD_FAILURE() << "no class " << row.className;
            ok = false;
            continue;
        }
        JNINativeMethod method{const_cast<char*>(row.method), const_cast<char*>(row.signature), address};
        if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            ADD_FAILURE() << "RegisterNatives failed for " << row.className << "." << row.method << row.signature;
            ok = false;
        }
        env->DeleteLocalRef(cls);
    }
    return ok;
}

/// A Java string made by the test, deleted at scope end.
class LocalString {
public:
    LocalString(JNIEnv* env, const std::string& text) : m_env(env), m_text(gfx::JniHelper::newStringUTF(env, text)) {}
    ~LocalString() {
        if (m_text) m_env->DeleteLocalRef(m_text);
    }
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;
    jstring get() const { return m_text; }

private:
    JNIEnv* m_env;    ///< environment of the string
    jstring m_text;   ///< local reference
};

/// Looks a static method up through the helper and calls it; a failed lookup or a Java exception
/// is a test failure, and the call then answers the empty value.
class StaticCall {
public:
    StaticCall(const char* className, const char* method, const char* signature) {
        m_found = gfx::JniHelper::getStaticMethodInfo(m_info, className, method, signature);
        EXPECT_TRUE(m_found) << className << "." << method << signature;
    }
    ~StaticCall() {
        if (m_found) m_info.env->DeleteLocalRef(m_info.classID);
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    template <typename... Args>
    void callVoid(Args... args) {
        if (m_found) {
            m_info.env->CallStaticVoidMethod(m_info.classID, m_info.methodID, args...);
            checkNoException();
        }
    }
    template <typename... Args>
    jint callInt(Args... args) {
        jint value = m_found ? m_info.env->CallStaticIntMethod(m_info.classID, m_info.methodID, args...) : 0;
        checkNoException();
        return value;
    }
    template <typename... Args>
    bool callBool(Args... args) {
        jboolean value = m_found ? m_info.env->CallStaticBooleanMethod(m_info.classID, m_info.methodID, args...) : 0;
        checkNoException();
        return value == JNI_TRUE;
    }
    template <typename... Args>
    jfloat callFloat(Args... args) {
        jfloat value = m_found ? m_info.env->CallStaticFloatMethod(m_info.classID, m_info.methodID, args...) : 0.0f;
        checkNoException();
        return value;
    }
    /// A String result as UTF-8; `isNull` tells a null result apart from "".
    template <typename... Args>
    std::string callString(bool* isNull, Args... args) {
        jobject value = m_found ? m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...) : nullptr;
        checkNoException();
        if (isNull) *isNull = value == nullptr;
        std::string text = gfx::JniHelper::jstring2string(m_info.env, static_cast<jstring>(value));
        if (value) m_info.env->DeleteLocalRef(value);
        return text;
    }
    /// A String[] result; `isNull` tells a null result apart from an empty one.
    template <typename... Args>
    std::vector<std::string> callStrings(bool* isNull, Args... args) {
        auto value = static_cast<jobjectArray>(
            m_found ? m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...) : nullptr);
        checkNoException();
        std::vector<std::string> out;
        if (isNull) *isNull = value == nullptr;
        if (!value) return out;
        for (jsize i = 0; i < m_info.env->GetArrayLength(value); ++i) {
            auto item = static_cast<jstring>(m_info.env->GetObjectArrayElement(value, i));
            out.push_back(gfx::JniHelper::jstring2string(m_info.env, item));
            m_info.env->DeleteLocalRef(item);
        }
        m_info.env->DeleteLocalRef(value);
        return out;
    }
    /// A byte[] result; `isNull` tells a null result apart from an empty one.
    template <typename... Args>
    std::vector<signed char> callBytes(bool* isNull, Args... args) {
        auto value = static_cast<jbyteArray>(
            m_found ? m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...) : nullptr);
        checkNoException();
        if (isNull) *isNull = value == nullptr;
        std::vector<signed char> out;
        if (value) {
            out.resize(static_cast<size_t>(m_info.env->GetArrayLength(value)));
            m_info.env->GetByteArrayRegion(value, 0, static_cast<jsize>(out.size()), out.data());
            m_info.env->DeleteLocalRef(value);
        }
        return out;
    }

private:
    void checkNoException() {
        if (m_found && gfx::JniHelper::clearException(m_info.env)) ADD_FAILURE() << "Java exception";
    }

    gfx::JniMethodInfo m_info;  ///< the lookup
    bool m_found = false;       ///< the lookup succeeded
};

// --- the stand-ins' call log (org/orvith/host/CallLog): keys are "Class.method" ---

/// How many calls with the key were recorded.
inline int callCount(const char* key) {
    JNIEnv* env = attach();
    LocalString text(env, key);
    return StaticCall("org/orvith/host/CallLog", "count", "(Ljava/lang/String;)I").callInt(text.get());
}

/// The arguments of the last call with the key, as texts; empty (and *isNull true) when there was none.
inline std::vector<std::string> lastArgs(const char* key, bool* isNull = nullptr) {
    JNIEnv* env = attach();
    LocalString text(env, key);
    return StaticCall("org/orvith/host/CallLog", "lastArgs", "(Ljava/lang/String;)[Ljava/lang/String;")
        .callStrings(isNull, text.get());
}

/// Every recorded call as "Class.method(a, b)", in call order.
inline std::vector<std::string> logLines() {
    return StaticCall("org/orvith/host/CallLog", "lines", "()[Ljava/lang/String;").callStrings(nullptr);
}

inline void clearCallLog() { StaticCall("org/orvith/host/CallLog", "clear", "()V").callVoid(); }

// --- the answer queue (org/orvith/host/AnswerQueue) ---

/// The names of the queued answers, oldest first.
inline std::vector<std::string> pendingAnswers() {
    return StaticCall("org/orvith/host/AnswerQueue", "pendingNames", "()[Ljava/lang/String;").callStrings(nullptr);
}

/// Runs the oldest queued answer on this thread; false when none was queued.
inline bool deliverNextAnswer() { return StaticCall("org/orvith/host/AnswerQueue", "deliverNext", "()Z").callBool(); }
/// Runs the answers queued before the call (the frame loop's delivery); answers how many ran.
inline int deliverPendingAnswers() { return StaticCall("org/orvith/host/AnswerQueue", "deliverPending", "()I").callInt(); }

/// Answers that failed when delivered (e.g. a native that is not bound).
inline int answerFailures() { return StaticCall("org/orvith/host/AnswerQueue", "failures", "()I").callInt(); }

// --- the canned answers (org/orvith/host/StandInConfig) ---

/// Merges a properties document ("Key=value" lines); a parse failure is a test failure.
inline void loadConfig(const std::string& document) {
    JNIEnv* env = attach();
    LocalString text(env, document);
    EXPECT_TRUE(StaticCall("org/orvith/host/StandInConfig", "loadString", "(Ljava/lang/String;)Z").callBool(text.get()))
        << document;
}

/// Sets one key; null removes it.
inline void setConfig(const char* key, const char* value) {
    JNIEnv* env = attach();
    LocalString jKey(env, key);
    jstring jValue = value ? gfx::JniHelper::newStringUTF(env, value) : nullptr;
    StaticCall("org/orvith/host/StandInConfig", "set", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(jKey.get(), jValue);
    if (jValue) env->DeleteLocalRef(jValue);
}

/// The Java side back at its defaults: empty call log, no queued answers, built-in configuration,
/// no stop request.
inline void resetJavaSide() {
    clearCallLog();
    StaticCall("org/orvith/host/AnswerQueue", "clear", "()V").callVoid();
    StaticCall("org/orvith/host/StandInConfig", "reset", "()V").callVoid();
    StaticCall("org/orvith/host/HostLoop", "reset", "()V").callVoid();
}

}  // namespace testjvm
