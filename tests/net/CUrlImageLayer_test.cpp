// @file Tests of the profile picture layer against the local HTTPS server.
#include "net/CUrlImageLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "host/engine/EngineTestHooks.h"
#include "net/PictureTestFixture.h"
#include "support/PictureBytes.h"

namespace {

// Follows a picture layer from being given an address to showing a sprite. The layer polls the
// cache once it has an address, then shows either the downloaded picture or a default one when
// there is no usable address, no data or an unsupported format. Frames are stepped by hand, so
// polls and fades happen at known times, while the download itself runs in the worker. The sprite
// carries tag 1, and the size checked is the picture's own, before scaling.
class CUrlImageLayerTest : public net_test::PictureFixture {
protected:
    // A target of 0 by 0, the default, is used where the test does not care about scaling.
    CUrlImageLayer* layer(float width = 0, float height = 0) {
        CUrlImageLayer* made = CUrlImageLayer::create();
        made->setTargetSize(width, height);
        recording(SCENE_LOBBY)->addChild(made);
        return made;
    }
};

TEST_F(CUrlImageLayerTest, NoUrlShowsTheDefaultPictureAtOnce) {
    CUrlImageLayer* white = layer();
    // Addresses as short as "x" and "ab" count as no address: the call returns false and the
    // default picture is there without a frame being stepped. The two defaults differ in size, 100
    // for white and 50 for blue, so the size identifies them.
    EXPECT_FALSE(white->setImageUrl("ab", "x"));
    EXPECT_EQ(shown(white), gfx::Size(100, 100));
    CUrlImageLayer* blue = layer();
    blue->setDefaultPictureColor(1);
    EXPECT_FALSE(blue->setImageUrl("owner", "ab"));
    EXPECT_EQ(shown(blue), gfx::Size(50, 50));
    EXPECT_EQ(cache()->getEntryCount(), 0u) << "nothing was asked for";
}

TEST_F(CUrlImageLayerTest, ADownloadedPictureFadesInAtTheTargetSize) {
    CUrlImageLayer* picture = layer(80, 80);
    EXPECT_EQ(picture->getContentSize(), gfx::Size(80, 80));
    const std::string url = server().url("/files/a.png");
    ASSERT_TRUE(picture->setImageUrl("me", url));
    // No bytes have arrived yet, so the format can only come from the file extension.
    EXPECT_EQ(picture->getFormat(), 2) << "guessed from the address";
    CUrlImageLayer* twin = layer();
    ASSERT_TRUE(twin->setImageUrl("friend", url));
    settle(0.1f);
    settle(0.1f);
    auto* sprite = dynamic_cast<gfx::Sprite*>(picture->getChildByTag(1));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(shown(picture), gfx::Size(40, 20));
    // Each axis is scaled by itself to fill the target: 80 / 40 = 2 across and 80 / 20 = 4 up, so
    // the proportions are not kept.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 4.0f);
    EXPECT_EQ(sprite->getAnchorPoint(), gfx::Vec2(0, 0));
    EXPECT_LT(sprite->getOpacity(), 255);
    // 12 frames of 0.02 s make 0.24 s, just past the 0.2 s fade.
    gfx::test::stepFrames(12, 0.02f);
    EXPECT_EQ(sprite->getOpacity(), 255) << "faded in over 0.2 s";
    EXPECT_EQ(shown(twin), gfx::Size(40, 20)) << "both layers show the one download";
    EXPECT_EQ(server().requestCount("/files/a.png"), 1);

    // A picture already in the cache polls every 0.02 s and shows at once.
    CUrlImageLayer* later = layer();
    ASSERT_TRUE(later->setImageUrl("me", url));
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(shown(later), gfx::Size(40, 20));

    // Hidden and shown again: rebuilt from the cache.
    later->removeChildByTag(1);
    // No frame is stepped before the check, so the sprite is rebuilt inside `setVisible` itself.
    later->setVisible(true);
    EXPECT_EQ(shown(later), gfx::Size(40, 20));
}

TEST_F(CUrlImageLayerTest, FormatsAndFailures) {
    const struct {
        const char* name;
        std::string url;
        gfx::Size size;
        int format;
    } rows[] = {
        {"JPEG", server().url("/files/b.jpg"), gfx::Size(64, 48), 1},
        {"a GIF ends in the default picture", server().url("/files/c.gif"), gfx::Size(100, 100), 0},
        {"404", server().url("/files/missing.png"), gfx::Size(100, 100), 2},
        {"no Content-Length", server().url("/nolength/a.png"), gfx::Size(100, 100), 2},
    };
    std::vector<CUrlImageLayer*> layers;
    // The format is first guessed from the address and replaced once bytes are examined. The GIF,
    // guessed as 3, therefore ends at 0, while the two failed downloads brought no bytes and keep
    // the 2 guessed from ".png".
    for (const auto& row : rows) {
        layers.push_back(layer());
        ASSERT_TRUE(layers.back()->setImageUrl("me", row.url)) << row.name;
    }
    settle(0.1f);
    settle(0.1f);
    for (size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(shown(layers[i]), rows[i].size) << rows[i].name;
        EXPECT_EQ(layers[i]->getFormat(), rows[i].format) << rows[i].name;
    }
    EXPECT_EQ(CUrlImageLayer::detectFormat(nullptr, 0), 0);
    const std::string png = testsupport::PngBytes(1, 1);
    EXPECT_EQ(CUrlImageLayer::detectFormat(reinterpret_cast<const unsigned char*>(png.data()), 8), 0)
        << "a PNG needs 9 bytes";
    // Two leading bytes are enough to recognise a JPEG, but only in data of at least 5 bytes.
    const unsigned char jpeg[5] = {0xFF, 0xD8, 0, 0, 0};
    EXPECT_EQ(CUrlImageLayer::detectFormat(jpeg, 5), 1);
    EXPECT_EQ(CUrlImageLayer::detectFormat(jpeg, 4), 0);
    // The extension is compared without regard to case, and an address without a known one is
    // taken for a JPEG.
    EXPECT_EQ(CUrlImageLayer::guessFormat("https://x/a.PNG"), 2);
    EXPECT_EQ(CUrlImageLayer::guessFormat("https://x/a.gif"), 3);
    EXPECT_EQ(CUrlImageLayer::guessFormat("https://x/a.jpg"), 1);
    EXPECT_EQ(CUrlImageLayer::guessFormat("https://x/pic"), 1);
}

TEST_F(CUrlImageLayerTest, WaitingEndsAfter201PollsAndLeavesTheDownloadToTheWorker) {
    CUrlImageLayer* picture = layer();
    const std::string url = server().url("/stall");
    ASSERT_TRUE(picture->setImageUrl("me", url));
    // Each 0.1 s frame makes one poll, so 200 frames reach the last poll that still waits.
    gfx::test::stepFrames(200, 0.1f);
    EXPECT_EQ(shown(picture), gfx::Size()) << "still waiting after 200 polls";
    gfx::test::stepFrame(0.1f);
    EXPECT_EQ(shown(picture), gfx::Size(100, 100)) << "the 201st poll gives up";
    EXPECT_EQ(picture->getPollCount(), 201);
    URL_IMAGE_INFO* entry = cache()->findUrlImageInfo(url);
    ASSERT_NE(entry, nullptr);
    // Giving up is the layer's own decision. The entry belongs to the worker, which may still be
    // writing it, so its state must stay unfinished here.
    EXPECT_NE(entry->state.load(), 2) << "the layer does not finish the worker's entry";
    gfx::test::stepFrames(5, 0.1f);
    EXPECT_EQ(picture->getPollCount(), 201) << "polling stopped";
    cache()->waitForWorkerForTest();
    EXPECT_EQ(entry->state.load(), 2) << "the worker finished it (the stall timed out)";
}

}  // namespace
