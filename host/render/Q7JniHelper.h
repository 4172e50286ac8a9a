// @file The renderer library's holder of the Java VM handle.
#pragma once

#include <jni.h>

/// Keeps the Java VM handle the host hands over at start (static operations only).
///
/// Points of attention: the handle is only stored; null until set. Safe from any thread.
class Q7JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
};
