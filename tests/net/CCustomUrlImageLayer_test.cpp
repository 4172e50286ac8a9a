// @file Tests of the banner picture layer against the local HTTPS server.
#include "net/CCustomUrlImageLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "host/engine/EngineTestHooks.h"
#include "net/PictureTestFixture.h"

namespace {

// Checks which picture a CCustomUrlImageLayer shows while its address is being fetched and
// afterwards. Each layer is added to the lobby scene and given a target size and an address on the
// local server; the tests then step time and compare the size of what is shown. Rows are told
// apart by picture size, the placeholder being 30 by 30.
class CCustomUrlImageLayerTest : public net_test::PictureFixture {
protected:
    CCustomUrlImageLayer* layer() {
        CCustomUrlImageLayer* made = CCustomUrlImageLayer::create();
        recording(SCENE_LOBBY)->addChild(made);
        return made;
    }
};

TEST_F(CCustomUrlImageLayerTest, PlaceholderUntilThePictureIsReady) {
    const struct {
        const char* name;
        std::string url;
        gfx::Size size;
    } rows[] = {
        {"PNG", server().url("/files/a.png"), gfx::Size(40, 20)},
        {"JPEG", server().url("/files/b.jpg"), gfx::Size(64, 48)},
        {"a GIF shows its first frame", server().url("/files/c.gif"), gfx::Size(3, 2)},
        {"404 keeps the placeholder", server().url("/files/missing.png"), gfx::Size(30, 30)},
        {"the served type wins over the address", server().url("/files/c2.gif?x=png"), gfx::Size(3, 2)},
    };
    std::vector<CCustomUrlImageLayer*> layers;
    for (const auto& row : rows) {
        layers.push_back(layer());
        layers.back()->setTargetSize(0, 0);
        layers.back()->setImageUrl(row.url, "wait.png");
        EXPECT_EQ(shown(layers.back()), gfx::Size(30, 30)) << row.name << ": the placeholder while queued";
    }
    settle(0.1f);
    settle(0.1f);
    // The 404 row still expects 30 by 30, so a failed fetch leaves the placeholder in place. The
    // last row expects the GIF's 3 by 2 although its address ends in png.
    for (size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(shown(layers[i]), rows[i].size) << rows[i].name;

    // Ready at once: no placeholder, shown on the next 0.02 s poll, scaled to the target.
    CCustomUrlImageLayer* ready = layer();
    // This part depends on the first: a.png was already fetched there, so it is ready when asked
    // for again. With a new address the placeholder would come up first.
    ready->setTargetSize(20, 40);
    ready->setImageUrl(server().url("/files/a.png"), "wait.png");
    EXPECT_EQ(shown(ready), gfx::Size());
    gfx::test::stepFrame(0.02f);
    ASSERT_EQ(shown(ready), gfx::Size(40, 20));
    // The shown size stays that of the picture, and the target is reached by scaling each axis on
    // its own: 20 / 40 = 0.5 across and 40 / 20 = 2 down, without keeping the proportions.
    EXPECT_FLOAT_EQ(ready->getChildByTag(1)->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(ready->getChildByTag(1)->getScaleY(), 2.0f);
}

}  // namespace
