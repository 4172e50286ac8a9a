// @file The renderer library's holder of the Java VM handle.
#include "host/render/Q7JniHelper.h"

#include <atomic>

namespace {
std::atomic<JavaVM*> g_javaVM{nullptr};
}

void Q7JniHelper::setJavaVM(JavaVM* vm)
{
    g_javaVM.store(vm);
}

JavaVM* Q7JniHelper::getJavaVM()
{
    return g_javaVM.load();
}
