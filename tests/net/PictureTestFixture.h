// @file Fixture of the picture tests: the HTTPS server serving pictures, default pictures in the resource folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "host/render/Q7FileUtils.h"
#include "net/CUrlImageCache.h"
#include "net/HttpTestFixture.h"
#include "support/GifWriter.h"
#include "support/PictureBytes.h"
#include "support/ScopedTempDir.h"

namespace net_test {

/// HttpFixture plus a resource folder with "DefaultPicture.png" (100 x 100), "DefaultPictureBlue.png"
/// (50 x 50) and "wait.png" (30 x 30), and served pictures "a.png" (40 x 20), "b.jpg" (64 x 48) and
/// "c.gif" (3 x 2). The picture cache is emptied around every case.
class PictureFixture : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((resources.path() + "/").c_str());
        writeResource("DefaultPicture.png", testsupport::PngBytes(100, 100));
        writeResource("DefaultPictureBlue.png", testsupport::PngBytes(50, 50));
        writeResource("wait.png", testsupport::PngBytes(30, 30));
        put("a.png", testsupport::PngBytes(40, 20));
        put("b.jpg", testsupport::JpegBytes(64, 48));
        put("c.gif", gif());
        put("c2.gif", gif());
        cache()->clear();
    }
    void TearDown() override {
        cache()->waitForWorkerForTest();
        cache()->clear();
        Q7FileUtils::ResetForTest();
        HttpFixture::TearDown();
    }

    static CUrlImageCache* cache() { return CUrlImageCache::sharedManager(); }
    static std::string gif() {
        gifwriter::Frame frame;
        frame.w = 3;
        frame.h = 2;
        frame.indices = {1, 2, 3, 1, 2, 3};
        return gifwriter::gif(3, 2, {frame});
    }
    void writeResource(const std::string& name, const std::string& bytes) {
        FILE* out = fopen(resources.file(name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), out);
        fclose(out);
    }
    /// Lets the worker end, then runs one frame of `dt` seconds.
    static void settle(float dt) {
        cache()->waitForWorkerForTest();
        gfx::test::stepFrame(dt);
    }
    /// The size of the picture shown as child tag 1 of the node (0 x 0 when none).
    static gfx::Size shown(gfx::Node* layer) {
        auto* sprite = dynamic_cast<gfx::Sprite*>(layer->getChildByTag(1));
        return sprite && sprite->getTexture() ? sprite->getTexture()->getContentSize() : gfx::Size();
    }

    testsupport::ScopedTempDir resources{"pictures"};  ///< the renderer's resource folder
};

}  // namespace net_test
