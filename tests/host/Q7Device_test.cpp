// @file Tests of the renderer library's device services: the network status switch and the recorded message box.
#include "host/render/Q7Device.h"

#include <gtest/gtest.h>

namespace {

TEST(Q7Device, NetworkStatusAnswersOneUntilATestSetsAnotherValue) {
    EXPECT_EQ(1, q7CheckNetworkStatus());
    for (int status : {0, 2, 5, 1}) {
        q7SetNetworkStatusForTest(status);
        EXPECT_EQ(status, q7CheckNetworkStatus());
    }
}

TEST(Q7Device, MessageBoxesAreRecordedInOrderWithNullAsEmpty) {
    Q7MessageBoxRecord::clear();
    Q7MessageBox("patch failed", "Notice");
    Q7MessageBox(nullptr, nullptr);
    const auto shown = Q7MessageBoxRecord::shown();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("patch failed", shown[0].text);
    EXPECT_EQ("Notice", shown[0].title);
    EXPECT_EQ("", shown[1].text);
    EXPECT_EQ("", shown[1].title);
    Q7MessageBoxRecord::clear();
    EXPECT_TRUE(Q7MessageBoxRecord::shown().empty());
}

}  // namespace
