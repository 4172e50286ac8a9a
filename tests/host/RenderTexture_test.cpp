// @file Tests of the off-screen render texture: sizes, where commands are counted and the JPEG file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Renderer.h"
#include "tests/host/HostEngineFixture.h"

namespace {

class RenderTextureTest : public HostEngineFixture {};

// Reads two bytes with the high one first, so FF D8 gives 0xFFD8. The casts stop a byte above 0x7F
// from becoming negative where char is signed. The caller must make sure that at + 1 is within the
// string.
unsigned readWord(const std::string& bytes, std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

/// Walks the marker segments up to the scan; gives the frame's size or (0, 0) when malformed.
void frameSize(const std::string& bytes, unsigned* width, unsigned* height) {
    *width = 0;
    *height = 0;
    if (bytes.size() < 4 || readWord(bytes, 0) != 0xFFD8) return;
    std::size_t at = 2;
    // Four bytes are needed for a marker and its length, so both reads below stay inside the
    // string.
    while (at + 4 <= bytes.size()) {
        const unsigned marker = readWord(bytes, at);
        const unsigned length = readWord(bytes, at + 2);
        // The length counts its own two bytes but not the marker, so a value below 2 is malformed,
        // and the next marker lies 2 + length further on.
        if ((marker & 0xFF00) != 0xFF00 || length < 2 || at + 2 + length > bytes.size()) return;
        // In a baseline frame header, one precision byte follows the length, then come height at
        // offset 5 and width at 7. A length of at least 8 keeps both reads inside the segment.
        if (marker == 0xFFC0 && length >= 8) {
            *height = readWord(bytes, at + 5);
            *width = readWord(bytes, at + 7);
        }
        // Compressed picture data follows the scan header, and it can't be walked as marker
        // segments.
        if (marker == 0xFFDA) return;
        at += 2 + length;
    }
}

}  // namespace

TEST_F(RenderTextureTest, CreateRefusesEmptySidesAndShowsItselfThroughItsSprite) {
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, 10}, {10, -5}};
    for (const auto& size : sizes) {
        EXPECT_EQ(nullptr, gfx::RenderTexture::create(size[0], size[1])) << size[0] << " x " << size[1];
    }
    gfx::RenderTexture* texture = gfx::RenderTexture::create(64, 32);
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(64, texture->getPixelsWide());
    EXPECT_EQ(32, texture->getPixelsHigh());
    ASSERT_NE(nullptr, texture->getSprite());
    EXPECT_EQ(texture, texture->getSprite()->getParent());
    EXPECT_EQ(gfx::BlendFunc::ALPHA_PREMULTIPLIED, texture->getSprite()->getBlendFunc());
    texture->getSprite()->setBlendFunc(gfx::BlendFunc::ADDITIVE);
    EXPECT_EQ(gfx::BlendFunc::ADDITIVE, texture->getSprite()->getBlendFunc());
    // Opacity set on the texture has to arrive at the sprite, since the sprite is what appears on
    // screen.
    texture->setOpacity(70);
    EXPECT_EQ(70, texture->getSprite()->getOpacity());

    gfx::Scene* scene = runScene();
    scene->addChild(texture);
    gfx::test::stepFrame(0.016f);
    bool spriteDrawn = false;
    for (const auto& command : gfx::test::executedCommands()) spriteDrawn |= command.node == texture->getSprite();
    EXPECT_TRUE(spriteDrawn) << "visiting the texture draws its sprite on screen";
}

TEST_F(RenderTextureTest, NodesDrawnBetweenBeginAndEndCountAgainstTheTexture) {
    gfx::Scene* scene = runScene();
    gfx::test::stepFrame(0.016f);
    gfx::Renderer* screen = gfx::Director::getInstance()->getRenderer();
    // This texture is not added to the scene, so the RefPtr is the reference that keeps it through
    // the frame stepped at the end.
    gfx::RefPtr<gfx::RenderTexture> texture = gfx::RenderTexture::create(32, 32);
    ASSERT_NE(nullptr, texture.get());
    gfx::LayerColor* layer = gfx::LayerColor::create(gfx::Color4B(255, 0, 0, 255), 32.0f, 32.0f);
    ASSERT_NE(nullptr, layer);

    EXPECT_FALSE(texture->visitNode(layer)) << "not begun";
    EXPECT_EQ(nullptr, texture->getRenderer());
    ASSERT_TRUE(texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(texture->begin()) << "begins do not nest";
    // The screen queue is compared with its own count from before the visit, so whatever it
    // already holds does not matter.
    const std::size_t screenQueued = screen->getQueuedCount();
    EXPECT_TRUE(texture->visitNode(layer));
    EXPECT_EQ(screenQueued, screen->getQueuedCount()) << "nothing reaches the screen queue";
    texture->end();
    EXPECT_FALSE(texture->isBegun());
    EXPECT_EQ(1u, texture->getDrawnCommands());
    EXPECT_EQ(1u, texture->getDrawnBatches());
    EXPECT_GT(texture->getDrawnVertices(), 0u);

    texture->end();  // a second end does nothing
    // The second end must leave the finished count as it is, neither resetting it nor adding to
    // it.
    EXPECT_EQ(1u, texture->getDrawnCommands());
    // The same layer is now drawn by the screen, so a count that was still tied to the texture
    // would grow here.
    scene->addChild(layer);
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(1u, texture->getDrawnCommands()) << "screen frames are not counted against the texture";
}

TEST_F(RenderTextureTest, SavedJpegHasValidMarkersAndTheTextureSize) {
    std::string folderText = ::testing::TempDir() + "orvith_rendertexture_XXXXXX";
    // mkdtemp fills in the X characters inside folderText itself, so that string must stay
    // unchanged for as long as the folder pointer is used.
    char* folder = &folderText[0];
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/capture.jpg";
    // JPEG codes pictures in blocks of at least 8 x 8, so 1 x 1 and 13 x 7 check that the header
    // gives the real size and not one rounded up to whole blocks.
    const int sizes[][2] = {{1, 1}, {13, 7}, {640, 360}};
    for (const auto& size : sizes) {
        gfx::RenderTexture* texture = gfx::RenderTexture::create(size[0], size[1]);
        ASSERT_NE(nullptr, texture);
        ASSERT_TRUE(texture->saveToFile(path)) << size[0] << " x " << size[1];
        std::string bytes;
        FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(nullptr, file);
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
        std::fclose(file);
        // Encoding the same size again must give the same bytes, so the encoder's output can't
        // contain anything that varies, such as a time.
        EXPECT_EQ(gfx::RenderTexture::encodeJpeg(size[0], size[1]), bytes);
        unsigned width = 0;
        unsigned height = 0;
        frameSize(bytes, &width, &height);
        EXPECT_EQ(static_cast<unsigned>(size[0]), width) << size[0] << " x " << size[1];
        EXPECT_EQ(static_cast<unsigned>(size[1]), height) << size[0] << " x " << size[1];
        // Guards the next read, whose offset of size - 2 would wrap around to a huge number for an
        // empty file.
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(0xFFD9u, readWord(bytes, bytes.size() - 2)) << "ends with the end-of-image marker";
        // Each size starts without a file from the previous one, and rmdir at the end succeeds
        // only on an empty folder.
        std::remove(path.c_str());
    }
    gfx::RenderTexture* texture = gfx::RenderTexture::create(8, 8);
    ASSERT_NE(nullptr, texture);
    // Saving does not create a missing folder; it answers false, as it does for an empty path.
    EXPECT_FALSE(texture->saveToFile(std::string(folder) + "/missing/capture.jpg"));
    EXPECT_FALSE(texture->saveToFile(""));
    rmdir(folder);
}
