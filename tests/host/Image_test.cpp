// @file Tests of the engine image, texture and sprite stand-ins: sizes from PNG and JPEG headers, refusals, the quad.
#include <gtest/gtest.h>

#include <string>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Image.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "support/PictureBytes.h"

namespace {

using testsupport::JpegBytes;
using testsupport::PngBytes;

std::string png(unsigned width, unsigned height) { return PngBytes(width, height); }
std::string jpeg(unsigned width, unsigned height) { return JpegBytes(width, height); }

bool read(gfx::Image& image, const std::string& bytes) {
    return image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

TEST(ImageStandIn, SizesComeFromTheHeadersAndOtherBytesAreRefused) {
    struct Row {
        const char* name;
        std::string bytes;
        bool ok;
        int width;
        int height;
    };
    const Row rows[] = {
        {"png", png(200, 100), true, 200, 100},
        {"jpeg after an APP0 segment", jpeg(640, 480), true, 640, 480},
        {"png cut in its header", png(200, 100).substr(0, 20), false, 0, 0},
        {"png of zero width", png(0, 100), false, 0, 0},
        {"jpeg cut before its frame", jpeg(640, 480).substr(0, 24), false, 0, 0},
        {"jpeg with a zero-length segment", std::string("\xFF\xD8\xFF\xE0\x00\x00", 6), false, 0, 0},
        {"text", "hello world, not a picture", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const Row& row : rows) {
        gfx::Image image;
        EXPECT_EQ(read(image, row.bytes), row.ok) << row.name;
        EXPECT_EQ(image.getWidth(), row.width) << row.name;
        EXPECT_EQ(image.getHeight(), row.height) << row.name;
    }
    gfx::Image image;
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
}

TEST(ImageStandIn, ASpriteShowsTheTextureAsOneQuad) {
    gfx::test::resetEngine();
    gfx::Image image;
    ASSERT_TRUE(read(image, png(64, 32)));
    gfx::RefPtr<gfx::Texture2D> texture(new gfx::Texture2D());
    texture->release();
    EXPECT_FALSE(gfx::Texture2D().initWithImage(nullptr));
    ASSERT_TRUE(texture->initWithImage(&image));
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(gfx::Sprite::createWithTexture(nullptr), nullptr);
    gfx::Sprite* sprite = gfx::Sprite::createWithTexture(texture.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), gfx::Size(64, 32));
    EXPECT_EQ(sprite->getAnchorPoint(), gfx::Vec2(0.5f, 0.5f));
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    scene->addChild(sprite);
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(gfx::test::drawnVertices(), 4u);
    gfx::test::resetEngine();
}
