// @file Bridge test of the browser link against a Java VM running the stand-in classes.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "core/cUrlLink.h"
#include "host/engine/JniHelper.h"
#include "support/TestJvm.h"

TEST(cUrlLinkJvmTest, AddressReachesTheBrowserCallOnlyWithAVm) {
    using gfx::JniHelper;
    JavaVM* vm = testjvm::vm();
    ASSERT_NE(vm, nullptr);
    ASSERT_NE(testjvm::attach(), nullptr);
    testjvm::clearCallLog();

    cUrlLink::UrlLink("https://example.test/notice?id=7&lang=ko");
    EXPECT_EQ(testjvm::lastArgs("Web.UrlLink"), std::vector<std::string>{"https://example.test/notice?id=7&lang=ko"});

    JniHelper::setJavaVM(nullptr);
    cUrlLink::UrlLink("https://example.test/ignored");
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(testjvm::callCount("Web.UrlLink"), 1) << "without a VM nothing is called";
    testjvm::clearCallLog();
}
