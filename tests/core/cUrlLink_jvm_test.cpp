// @file Bridge test of the browser link against a Java VM running the stand-in classes.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "core/cUrlLink.h"
#include "host/engine/EngineLog.h"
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

    // Just the helper loses its pointer; the VM itself keeps running. The saved pointer goes back
    // at once, because later tests share it. The expected count is 1, not 0, since the log still
    // holds the first call.
    JniHelper::setJavaVM(nullptr);
    cUrlLink::UrlLink("https://example.test/ignored");
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(testjvm::callCount("Web.UrlLink"), 1) << "without a VM nothing is called";
    testjvm::clearCallLog();
}

TEST(cUrlLinkJvmTest, OnlyWebAddressesReachTheBrowserAndTheStoreSchemeOnlyForTheStorePage) {
    using Schemes = cUrlLink::eSchemes;
    ASSERT_NE(testjvm::attach(), nullptr);
    struct Row {
        const char* address;
        Schemes schemes;
        bool opens;
    };
    const Row rows[] = {
        {"https://example.test/a", Schemes::Web, true},
        {"HTTP://example.test/b", Schemes::Web, true},
        {"market://details?id=app", Schemes::WebOrStore, true},
        {"https://example.test/store", Schemes::WebOrStore, true},
        {"market://details?id=app", Schemes::Web, false},
        {"http://example.test/c", Schemes::HttpsOnly, false},
        {"javascript:alert(1)", Schemes::Web, false},
        {"file:///data/data/app/secrets", Schemes::WebOrStore, false},
        {"intent://scan/#Intent;scheme=zxing;end", Schemes::Web, false},
        {"https://", Schemes::Web, false},
        {"https://example.test/a b", Schemes::Web, false},
        {"https://example.test/\nforged log line", Schemes::Web, false},
        {"", Schemes::Web, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(cUrlLink::IsAllowedAddress(row.address, row.schemes), row.opens);
        // Cleared per row, so that the count of 0 or 1 belongs to this address alone.
        testjvm::clearCallLog();
        gfx::startLogCapture();
        cUrlLink::UrlLink(row.address, row.schemes);
        const std::vector<std::string> lines = gfx::stopLogCapture();
        EXPECT_EQ(testjvm::callCount("Web.UrlLink"), row.opens ? 1 : 0);
        if (!row.opens) {
            // A fatal check, because the next lines read lines[0], which does not exist in an
            // empty capture.
            ASSERT_EQ(lines.size(), 1u) << "a refused address is logged";
            EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "control characters do not reach the log";
        }
    }
    testjvm::clearCallLog();
}
