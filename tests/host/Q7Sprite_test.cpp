// @file Tests of the renderer library's process-wide texture modes.
#include "host/render/Q7Sprite.h"

#include "host/render/Q7Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Q7Sprite, TextureModesKeepTheirValuesAndRefuseUnknownRetainModes)
{
    // The modes are process-wide, so they are put back to their defaults here and again at the
    // end.
    Q7Sprite::ResetTextureModesForTest();
    EXPECT_EQ(Q7Sprite::GetImageRetainMode(), 1);
    EXPECT_FALSE(Q7Sprite::GetLazyCreateTextureMode());
    EXPECT_FALSE(Q7Sprite::GetQuarterSizedTextureMode());

    // The loop ends on 1, so 1 is the mode that has to survive the two refused values below.
    for (int mode : {0, 2, 1}) {
        Q7Sprite::SetImageRetainMode(mode);
        EXPECT_EQ(Q7Sprite::GetImageRetainMode(), mode);
    }
    Q7LogCapture::Start();
    Q7Sprite::SetImageRetainMode(3);
    Q7Sprite::SetImageRetainMode(-1);
    // Each refused value, one above the range and one below it, logs one entry.
    EXPECT_EQ(Q7LogCapture::Stop().size(), 2u);
    EXPECT_EQ(Q7Sprite::GetImageRetainMode(), 1);

    Q7Sprite::SetLazyCreateTextureMode(true);
    Q7Sprite::SetQuarterSizedTextureMode(true);
    EXPECT_TRUE(Q7Sprite::GetLazyCreateTextureMode());
    EXPECT_TRUE(Q7Sprite::GetQuarterSizedTextureMode());
    Q7Sprite::ResetTextureModesForTest();
}

}  // namespace
