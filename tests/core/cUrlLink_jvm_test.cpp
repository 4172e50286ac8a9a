// @file Bridge test of the browser link against a Java VM running the stand-in classes.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "core/cUrlLink.h"
#include "host/engine/JniHelper.h"

namespace {

using gfx::JniHelper;

// The one VM of this process (a VM cannot be created twice in one process).
JavaVM* TestVM() {
    static JavaVM* vm = []() -> JavaVM* {
        std::string classPath = std::string("-Djava.class.path=") + ORVITH_JAR;
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[2] = {};
        options[0].optionString = &classPath[0];
        options[1].optionString = &checks[0];
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
        return created;
    }();
    return vm;
}

// Static call log of the stand-ins: "Class.method" of the calls made, with their arguments.
class CallLog {
public:
    explicit CallLog(JNIEnv* env) : m_env(env) {}

    void Clear() { CallStatic("clear", "()V", nullptr); }

    int Count(const char* key) {
        jstring text = JniHelper::newStringUTF(m_env, key);
        const int count = CallStatic("count", "(Ljava/lang/String;)I", text).i;
        m_env->DeleteLocalRef(text);
        return count;
    }

    std::vector<std::string> LastArgs(const char* key) {
        jstring text = JniHelper::newStringUTF(m_env, key);
        jobjectArray array = static_cast<jobjectArray>(
            CallStatic("lastArgs", "(Ljava/lang/String;)[Ljava/lang/String;", text).l);
        m_env->DeleteLocalRef(text);
        std::vector<std::string> out;
        if (!array) return out;
        for (jsize i = 0; i < m_env->GetArrayLength(array); ++i) {
            jstring item = static_cast<jstring>(m_env->GetObjectArrayElement(array, i));
            out.push_back(JniHelper::jstring2string(m_env, item));
            m_env->DeleteLocalRef(item);
        }
        m_env->DeleteLocalRef(array);
        return out;
    }

private:
    jvalue CallStatic(const char* method, const char* signature, jstring argument) {
        jvalue result{};
        gfx::JniMethodInfo info;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "org/orvith/host/CallLog", method, signature)) << method;
        if (!info.env) return result;
        const std::string sig(signature);
        if (sig == "()V")
            info.env->CallStaticVoidMethod(info.classID, info.methodID);
        else if (sig.back() == 'I')
            result.i = info.env->CallStaticIntMethod(info.classID, info.methodID, argument);
        else
            result.l = info.env->CallStaticObjectMethod(info.classID, info.methodID, argument);
        EXPECT_FALSE(JniHelper::clearException(info.env)) << method;
        info.env->DeleteLocalRef(info.classID);
        return result;
    }

    JNIEnv* m_env;
};

}  // namespace

TEST(cUrlLinkJvmTest, AddressReachesTheBrowserCallOnlyWithAVm) {
    JavaVM* vm = TestVM();
    ASSERT_NE(vm, nullptr);
    JniHelper::setJavaVM(vm);
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    CallLog log(env);
    log.Clear();

    cUrlLink::UrlLink("https://example.test/notice?id=7&lang=ko");
    EXPECT_EQ(log.LastArgs("Web.UrlLink"), std::vector<std::string>{"https://example.test/notice?id=7&lang=ko"});

    JniHelper::setJavaVM(nullptr);
    cUrlLink::UrlLink("https://example.test/ignored");
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(log.Count("Web.UrlLink"), 1) << "without a VM nothing is called";
    log.Clear();
}
