// @file The Java-call convention of the SDK facades: look up, call with the state first, report a missing method.
#pragma once

#include <jni.h>

#include <string>

#include "core/JavaCall.h"
#include "platform/cKZResult.h"

/// Calls of the static SDK methods on the Java side.
///
/// Points of attention:
/// - A missing method answers `cKZResult::onResult(state, 0x90001, "", "name" + "signature", "")` at
///   once, inside the call; the caller's handler runs before the call returns.
/// - Texts are made per call and deleted after it; the class reference is deleted at scope end.
namespace kzjava {

/// Delivers the missing-method failure of a state.
inline void reportMissing(int state, const char* method, const char* signature) {
    const std::string text = std::string(method) + signature;
    cKZResult::onResult(state, cVelmoraEnum::RESULT_JAVA_METHOD_MISSING, "", text.c_str(), "");
}

/// A void method taking the state and then `args` (jint values); false when it is missing.
template <typename... Args>
bool callState(const char* className, const char* method, const char* signature, int state, Args... args) {
    javacall::StaticMethod call(className, method, signature);
    if (!call) {
        reportMissing(state, method, signature);
        return false;
    }
    call.callVoid(static_cast<jint>(state), static_cast<jint>(args)...);
    return true;
}

/// A void method taking the state and one text (null passes a null string); false when it is missing.
/// With `reportWhenMissing` false a missing method does nothing.
inline bool callStateText(const char* className, const char* method, const char* signature, int state,
                          const char* text, bool reportWhenMissing = true) {
    javacall::StaticMethod call(className, method, signature);
    if (!call) {
        if (reportWhenMissing) reportMissing(state, method, signature);
        return false;
    }
    javacall::JavaText value(call.env(), text);
    call.callVoid(static_cast<jint>(state), value.get());
    return true;
}

/// A void method taking the state and two texts; false (after reporting) when it is missing.
inline bool callStateTexts(const char* className, const char* method, const char* signature, int state,
                           const char* first, const char* second) {
    javacall::StaticMethod call(className, method, signature);
    if (!call) {
        reportMissing(state, method, signature);
        return false;
    }
    javacall::JavaText one(call.env(), first);
    javacall::JavaText two(call.env(), second);
    call.callVoid(static_cast<jint>(state), one.get(), two.get());
    return true;
}

/// A method without arguments answering a String; "" when it is missing.
inline std::string callText(const char* className, const char* method) {
    javacall::StaticMethod call(className, method, "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

}  // namespace kzjava
