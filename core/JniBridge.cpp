// @file Calls from the library into static methods of the Java side.
#include "core/JniBridge.h"

#include "host/engine/JniHelper.h"

void JUrlLink(const char* url) {
    if (!url) return;
    gfx::JniMethodInfo info;
    if (!gfx::JniHelper::getStaticMethodInfo(info, "kr/co/ravnio/utils/Web", "UrlLink", "(Ljava/lang/String;)V"))
        return;
    jstring address = gfx::JniHelper::newStringUTF(info.env, url);
    if (address) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, address);
        gfx::JniHelper::clearException(info.env);
        info.env->DeleteLocalRef(address);
    }
    info.env->DeleteLocalRef(info.classID);
}
