// @file Tests of the reusable transfer handle.
#include "net/CURLContextPtr.h"

#include <gtest/gtest.h>

#include "net/HttpTransfer.h"
#include "support/ProbeRecorder.h"

namespace {

// Takes one lazily created transfer handle through its life: the constructor settings are readable
// before a handle exists, asking with true creates it, and asking with false only reports it.
TEST(CURLContextPtrTest, MadeOnDemandKeptAndReleased) {
    CURLContextPtr context(30, 1, 30);
    EXPECT_EQ(context.getLowSpeedTime(), 30);
    EXPECT_EQ(context.getLowSpeedLimit(), 1);
    EXPECT_EQ(context.getConnectTimeout(), 30);
    EXPECT_EQ(context.getCtx(false), nullptr) << "no handle until one is asked for";
    CURL* handle = context.getCtx(true);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(context.getCtx(true), handle) << "one handle for every use";
    EXPECT_EQ(context.getCtx(false), handle);
    context.releaseCtx();
    EXPECT_EQ(context.getCtx(false), nullptr);
    // A second release, with no handle held, has to be tolerated.
    context.releaseCtx();

    // With creation forced to fail, asking with true yields null.
    testprobe::setHttpHandleCreationFails(true);
    EXPECT_EQ(context.getCtx(true), nullptr) << "creation failure";
    testprobe::setHttpHandleCreationFails(false);
}

}  // namespace
