// @file Tests of the renderer library's resource manager record.
#include "host/render/Q7ResManager.h"

#include <gtest/gtest.h>

namespace {

TEST(Q7ResManager, RecordsOperationsInOrderAndTracksDeviceLoss)
{
    Q7ResManager* manager = Q7ResManager::Singleton();
    // The manager is shared by the whole process, so operations recorded before this test have to
    // be cleared for the exact comparison of the log to hold.
    manager->ResetForTest();
    manager->ProcessDeviceLost();
    EXPECT_TRUE(manager->IsDeviceLost());
    manager->ProcessDeviceRestore();
    EXPECT_FALSE(manager->IsDeviceLost());
    manager->RestoreResource();
    manager->ReleaseSpriteTextureInImageRetainMode();
    // The repeated call shows that equal operations are kept as separate entries, which gives the
    // count of 2 below.
    manager->ReleaseSpriteTextureInImageRetainMode();

    const std::vector<std::string> expected = {"ProcessDeviceLost", "ProcessDeviceRestore", "RestoreResource",
                                               "ReleaseSpriteTextureInImageRetainMode",
                                               "ReleaseSpriteTextureInImageRetainMode"};
    EXPECT_EQ(manager->GetCallLog(), expected);
    EXPECT_EQ(manager->GetCallCount("ReleaseSpriteTextureInImageRetainMode"), 2);
    EXPECT_EQ(manager->GetCallCount("RestoreResource"), 1);
    // A null name matches nothing and counts as 0.
    EXPECT_EQ(manager->GetCallCount(nullptr), 0);
    manager->ResetForTest();
    EXPECT_TRUE(manager->GetCallLog().empty());
}

}  // namespace
