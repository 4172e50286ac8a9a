// @file Tests of the picture layers with the picture store of the Java side and the local HTTPS server.
#include <gtest/gtest.h>

#include <string>

#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "net/CCustomUrlImageLayer.h"
#include "net/CUrlImageLayer.h"
#include "net/PictureTestFixture.h"
#include "support/PictureBytes.h"
#include "support/TestJvm.h"
#include "text/cUtil.h"

namespace {

// Runs the picture layers with a store of earlier downloads behind the cache. A test writes a row
// with a chosen time, gives a layer the address and steps frames until the picture shows. Stored
// and served pictures differ in size, so the size on screen tells where a picture came from. The
// wall clock is pinned, which makes a row's age exact to the second.
class UrlImageStoreJvmTest : public net_test::PictureFixture {
protected:
    static constexpr long long kNow = 1700000000;

    void SetUp() override {
        PictureFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        gfx::Clock::setWallSeconds(kNow);
    }
    void TearDown() override {
        gfx::Clock::clearOverride();
        testjvm::resetJavaSide();
        PictureFixture::TearDown();
    }
    // Writes a row directly, bypassing the cache, so a test can choose its age. The time is
    // narrowed to int, which the pinned 1700000000 still fits.
    static void store(const std::string& url, const std::string& bytes, int type, long long time) {
        cUtil::myDb_UpdateDb_Excute(url.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size()), type, static_cast<int>(time));
    }
    // The layer is added to the current scene so that stepping frames drives its polling.
    template <class Layer>
    Layer* add() {
        Layer* made = Layer::create();
        recording(SCENE_LOBBY)->addChild(made);
        return made;
    }
};

TEST_F(UrlImageStoreJvmTest, StoredPicturesAreUsedForThreeDays) {
    const std::string fresh = server().url("/files/fresh.png");
    const std::string old = server().url("/files/a.png");
    // Three days are 3 * 86400 = 259200 seconds. A row of exactly that age still counts; at 259201
    // it is too old.
    store(fresh, testsupport::PngBytes(7, 7), 2, kNow - 259200);
    store(old, testsupport::PngBytes(7, 7), 2, kNow - 259201);
    const int before = server().requestCount("/files/a.png");

    CUrlImageLayer* kept = add<CUrlImageLayer>();
    ASSERT_TRUE(kept->setImageUrl("me", fresh));
    URL_IMAGE_INFO* entry = cache()->findUrlImageInfo(fresh);
    ASSERT_NE(entry, nullptr);
    // State 3 marks an entry filled from the store, where a download ends in state 2.
    EXPECT_EQ(entry->state.load(), 3) << "read from the store";
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(shown(kept), gfx::Size(7, 7));
    EXPECT_EQ(server().requestCount("/files/fresh.png"), 0);

    CUrlImageLayer* fetched = add<CUrlImageLayer>();
    ASSERT_TRUE(fetched->setImageUrl("me", old));
    settle(0.1f);
    settle(0.1f);
    EXPECT_EQ(shown(fetched), gfx::Size(40, 20)) << "a second too old: fetched again";
    EXPECT_EQ(server().requestCount("/files/a.png"), before + 1);

    // The download was stored with the time, its length and format.
    int size = 0;
    int type = 0;
    unsigned char* bytes = nullptr;
    ASSERT_TRUE(cUtil::myDb_SelectDb_Excute(old.c_str(), size, bytes, type));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), testsupport::PngBytes(40, 20));
    EXPECT_EQ(type, 2);
    // The select hands over an array that the caller must free with `delete[]`.
    delete[] bytes;

    // Deleting the cache entry removes the stored row as well.
    cache()->DeleteCache(old);
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute(old.c_str(), size, bytes, type));
}

TEST_F(UrlImageStoreJvmTest, TheBannerShowsAStoredPictureOnlyAfterTheWaitLimit) {
    const std::string url = server().url("/files/banner.png");
    store(url, testsupport::PngBytes(9, 9), 2, kNow - 10);
    CCustomUrlImageLayer* banner = add<CCustomUrlImageLayer>();
    banner->setImageUrl(url, "wait.png");
    EXPECT_EQ(shown(banner), gfx::Size()) << "available at once: no placeholder";
    // 200 frames of 0.02 s are 4 s, and the stored picture is still held back; it shows within the
    // next two frames.
    gfx::test::stepFrames(200, 0.02f);
    EXPECT_EQ(shown(banner), gfx::Size()) << "a stored picture waits for the limit";
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(shown(banner), gfx::Size(9, 9));
    EXPECT_EQ(server().requestCount("/files/banner.png"), 0);
}

}  // namespace
