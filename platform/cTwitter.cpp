// @file The social-network poster on the Java side (its start with the application credentials and the posts).
#include "platform/cTwitter.h"

#include "core/JavaCall.h"
#include "core/cCallTrace.h"
#include "host/engine/JniHelper.h"

namespace {
// Both methods call static Java methods of this class: `init` handles its JNI references by hand,
// `tweets` leaves that to the javacall wrappers.
const char kTwitterClass[] = "com/velmora/Y4/Twitter/TwitterManager";
}  // namespace

void cTwitter::init(const char* consumerKey, const char* consumerSecret) {
    cCallTrace::record("cTwitter::init");
    gfx::JniMethodInfo info;
    if (!gfx::JniHelper::getStaticMethodInfo(info, kTwitterClass, "init", "(Ljava/lang/String;Ljava/lang/String;)V")) {
        return;
    }
    jstring key = gfx::JniHelper::newStringUTF(info.env, consumerKey ? consumerKey : "");
    jstring secret = gfx::JniHelper::newStringUTF(info.env, consumerSecret ? consumerSecret : "");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, key, secret);
    // A Java exception left pending would break the next JNI call on this thread.
    gfx::JniHelper::clearException(info.env);
    // Local references are released by hand, since a native thread that doesn't return to Java
    // would pile them up. Either string may be null if its creation failed.
    if (key) info.env->DeleteLocalRef(key);
    if (secret) info.env->DeleteLocalRef(secret);
    info.env->DeleteLocalRef(info.classID);
}

void cTwitter::tweets(const char* text) {
    javacall::StaticMethod call(kTwitterClass, "tweets", "(Ljava/lang/String;)V");
    if (!call) return;
    javacall::JavaText value(call.env(), text ? text : "");
    call.callVoid(value.get());
}
