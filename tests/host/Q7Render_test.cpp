// @file Tests of the renderer library's start, stop and package path.
#include "host/render/Q7Render.h"

#include "host/render/Q7Log.h"

#include <gtest/gtest.h>

namespace {

// The renderer is one object for the whole process, so it is reset on both sides of a test to keep
// its start count and state from leaking.
class Q7RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Q7Render::Singleton()->ResetForTest(); }
    void TearDown() override { Q7Render::Singleton()->ResetForTest(); }
};

TEST_F(Q7RenderTest, InitializeStartsOnceAndCanBeMadeToFail)
{
    Q7Render* render = Q7Render::Singleton();
    // Nonzero means success. The second call succeeds as well but starts nothing, so the count
    // stays at 1.
    EXPECT_NE(render->Initialize(), 0);
    EXPECT_NE(render->Initialize(), 0);
    EXPECT_EQ(render->GetStartCountForTest(), 1);
    render->Cleanup();
    EXPECT_FALSE(render->IsInitialized());

    Q7Render::SetInitializeFailsForTest(true);
    Q7LogCapture::Start();
    EXPECT_EQ(render->Initialize(), 0);
    EXPECT_EQ(Q7LogCapture::Stop().size(), 1u);
    EXPECT_FALSE(render->IsInitialized());
    Q7Render::SetInitializeFailsForTest(false);
    EXPECT_NE(render->Initialize(), 0);
    // One start before the cleanup and one now make 2; the failed attempt in between is not
    // counted.
    EXPECT_EQ(render->GetStartCountForTest(), 2);
}

TEST_F(Q7RenderTest, PackagePathCanBeNamedOrEmptied)
{
    const std::string start = q7GetApkFilePath();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.back(), '/');
    q7SetApkFilePath("/pkg/root");
    EXPECT_EQ(q7GetApkFilePath(), "/pkg/root/");
    q7SetApkFilePath("");
    // An empty path stays empty and does not become "/", unlike other paths, which get a closing
    // slash.
    EXPECT_EQ(q7GetApkFilePath(), "");
    q7SetApkFilePath(start.c_str());
}

TEST(Q7JniHelper, KeepsTheHandle)
{
    JavaVM* const previous = Q7JniHelper::getJavaVM();
    // The made-up handle is only stored and compared, never used as a pointer. The earlier one is
    // put back so that no later caller receives it.
    JavaVM* fake = reinterpret_cast<JavaVM*>(0x1234);
    Q7JniHelper::setJavaVM(fake);
    EXPECT_EQ(Q7JniHelper::getJavaVM(), fake);
    Q7JniHelper::setJavaVM(previous);
}

}  // namespace
