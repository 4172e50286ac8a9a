// @file Tests of the slide transition: movement by type, the fading cover and creation failures.
#include <gtest/gtest.h>

#include <string>

#include "core/cVantorSlideTransition.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Image.h"
#include "host/engine/Sprite.h"
#include "host/engine/Scene.h"

namespace {

/// A slide transition of a chosen type (the factory forces type 0 without an image).
class TypedSlide : public cVantorSlideTransition {
public:
    // Runs the two creation steps by hand: init first, then the type is set again, so the wanted
    // type holds even though no image was given. A slide whose init failed is deleted directly, as
    // it has not reached the autorelease pool yet. The returned slide belongs to that pool, so the
    // caller must hand it to the director or retain it before the pool is drained.
    static TypedSlide* make(float duration, gfx::Scene* scene, int type) {
        auto* slide = new TypedSlide();
        if (!slide->init(duration, scene, type, nullptr)) {
            delete slide;
            return nullptr;
        }
        slide->setTransitionType(type);
        slide->autorelease();
        return slide;
    }
};

class cVantorSlideTransitionTest : public HostEngineFixture {
protected:
    // The base fixture comes first, since the lines after it use the engine. The expected
    // positions in the tests are computed from the 1280 by 720 window, and a running scene is
    // needed so that a transition has something to leave.
    void SetUp() override {
        HostEngineFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        in = gfx::Scene::create();
    }
    // The scene to bring in, fresh for each test. It is a bare pointer: the fixture takes no
    // reference of its own.
    gfx::Scene* in = nullptr;
};

// Asks for SLIDE_LEFT but passes no image, so the transition has to fall back to the fade. The run
// then follows the veil from opacity 96 to the hand-over to the new scene.
TEST_F(cVantorSlideTransitionTest, WithoutAnImageTheVeilFadesOverAStillInSceneForTheDuration) {
    gfx::Director* director = gfx::Director::getInstance();
    gfx::Scene* out = director->getRunningScene();
    gfx::RefPtr<gfx::Scene> keepOut(out);  // read after the director let go of it
    cVantorSlideTransition* slide = cVantorSlideTransition::create(0.05f, in, cVantorSlideTransition::SLIDE_LEFT, nullptr);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getTransitionType(), cVantorSlideTransition::FADEIN) << "no image: type 0";
    EXPECT_EQ(slide->getRegChangeScene(), static_cast<SCENE>(-1));
    EXPECT_FALSE(slide->sceneOrder());
    in->setName("SCENE_PATCH");
    // A second transition is needed because the scene had no name yet when the first was created.
    // It is never run, so the RefPtr holds it for the length of the test.
    gfx::RefPtr<cVantorSlideTransition> named(cVantorSlideTransition::create(0.05f, in, 0, nullptr));
    EXPECT_EQ(named->getName(), "TRANSITION to SCENE_PATCH") << "named after the scene it brings in";
    gfx::Node* cover = slide->getChildByTag(cVantorSlideTransition::kCoverTag);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), 1);
    EXPECT_EQ(cover->getOpacity(), 96);

    director->replaceScene(slide);
    // A frame of zero length lets the director take up the queued transition without using any of
    // its duration, so the next steps count from time zero.
    gfx::test::stepFrame(0.0f);
    EXPECT_FALSE(out->isVisible()) << "the out-scene is hidden while the veil fades";
    gfx::test::stepFrame(0.025f);
    // Half of the 0.05 s has passed, so 96 has fallen to 48; the tolerance of 2 absorbs rounding
    // to whole opacity steps.
    EXPECT_NEAR(cover->getOpacity(), 48, 2);
    EXPECT_FLOAT_EQ(in->getPositionX(), 0.0f);
    // The first of these frames completes the 0.05 s, and the second leaves the director a frame
    // to make the new scene the running one.
    gfx::test::stepFrames(2, 0.025f);
    EXPECT_EQ(director->getRunningScene(), in);
    EXPECT_TRUE(out->isVisible()) << "back at its resting state for a later change";
}

TEST_F(cVantorSlideTransitionTest, EachTypePlacesAndMovesTheInSceneByItsTable) {
    const struct {
        const char* name;
        int type;
        gfx::Vec2 start;
        gfx::Vec2 half;
        bool onTop;
    } rows[] = {
        {"fade in", cVantorSlideTransition::FADEIN, {0, 0}, {0, 0}, false},
        {"slide left", cVantorSlideTransition::SLIDE_LEFT, {-1279.5f, 0}, {-639.75f, 0}, true},
        {"slide right", cVantorSlideTransition::SLIDE_RIGHT, {1279.5f, 0}, {639.75f, 0}, true},
        {"slide down", cVantorSlideTransition::SLIDE_DOWN, {0, 719.5f}, {0, 359.75f}, true},
    };
    for (const auto& row : rows) {
        // The previous row left a running scene behind, so the engine starts over. The window size
        // is set again after the reset, before any scene is made from it.
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        gfx::Director* director = gfx::Director::getInstance();
        director->runWithScene(gfx::Scene::create());
        gfx::Scene* target = gfx::Scene::create();
        TypedSlide* slide = TypedSlide::make(1.0f, target, row.type);
        ASSERT_NE(slide, nullptr) << row.name;
        director->replaceScene(slide);
        gfx::test::stepFrame(0.0f);
        EXPECT_EQ(slide->sceneOrder(), row.onTop) << row.name;
        EXPECT_NEAR(target->getPositionX(), row.start.x, 0.01f) << row.name;
        EXPECT_NEAR(target->getPositionY(), row.start.y, 0.01f) << row.name;
        // Half of the one-second duration, when the offset must have halved.
        gfx::test::stepFrame(0.5f);
        EXPECT_NEAR(target->getPositionX(), row.half.x, 0.5f) << row.name;
        EXPECT_NEAR(target->getPositionY(), row.half.y, 0.5f) << row.name;
        // One frame ends the movement and one more covers the hand-over. The scene must then rest
        // exactly at the origin, without a leftover of the half point.
        gfx::test::stepFrames(2, 0.5f);
        EXPECT_EQ(director->getRunningScene(), target) << row.name;
        EXPECT_FLOAT_EQ(target->getPositionX(), 0.0f) << row.name;
        EXPECT_FLOAT_EQ(target->getPositionY(), 0.0f) << row.name;
    }
}

// Two separate reasons for a null result: no scene to bring in, and a negative duration with a
// valid scene.
TEST_F(cVantorSlideTransitionTest, CreationFailsWithoutAScene) {
    EXPECT_EQ(cVantorSlideTransition::create(0.05f, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(cVantorSlideTransition::create(-1.0f, in, 0, nullptr), nullptr);
}

}  // namespace

namespace {

/// The first 24 bytes of a PNG file of the size: signature and the IHDR chunk's start.
std::string pngHeader(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The explicit length keeps the three zero bytes, which would otherwise end the string at
    // once. In the PNG format this is the big-endian length of the IHDR data, 13.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned value : {width, height}) {
        // Highest byte first, as PNG stores numbers: 200 becomes 00 00 00 C8. Two values of four
        // bytes bring the 16 bytes so far to 24.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

}  // namespace

TEST_F(cVantorSlideTransitionTest, AnImageCoverIsASpriteCentredInTheSizeAndKeepsTheType) {
    gfx::Director::getInstance()->setUseAdjustedLogicalViewport(true);
    auto* image = new gfx::Image();
    const std::string png = pngHeader(200, 100);
    // The header carries no pixel data; the test needs the image just for its size.
    ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    image->retain();  // the test's own reference; the transition takes the first one
    cVantorSlideTransition* slide = cVantorSlideTransition::create(0.5f, in, cVantorSlideTransition::SLIDE_LEFT, image);
    ASSERT_NE(slide, nullptr);
    // The count was 2 before create and is 1 after it, so create used up one reference and the
    // cover holds none on the image.
    EXPECT_EQ(image->getReferenceCount(), 1u);
    EXPECT_EQ(slide->getTransitionType(), cVantorSlideTransition::SLIDE_LEFT);
    EXPECT_TRUE(slide->sceneOrder());
    auto* cover = dynamic_cast<gfx::Sprite*>(slide->getChildByTag(cVantorSlideTransition::kCoverTag));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getContentSize(), gfx::Size(200, 100));
    EXPECT_EQ(cover->getPosition(), gfx::Vec2(640, 360));
    EXPECT_EQ(cover->getLocalZOrder(), 1);

    gfx::Director::getInstance()->replaceScene(slide);
    gfx::test::stepFrame(0.0f);
    gfx::test::stepFrame(0.25f);
    // The slide covers 1280 - 0.5 = 1279.5 points in all, so at half time the cover stands 639.75
    // to the right of its centre at 640. The opacity has gone from 255 to about 128.
    EXPECT_NEAR(cover->getPositionX(), 640 + (1280 - 0.5f) / 2, 0.5);  // moves with the in-scene
    EXPECT_NEAR(cover->getOpacity(), 128, 2);                          // and fades out
    image->release();
}

// The reference passed to create is given up even when it returns null, so a caller must not
// release it again. The extra retain keeps the image alive for the count to be read.
TEST_F(cVantorSlideTransitionTest, AFailedCreationStillReleasesTheImage) {
    auto* image = new gfx::Image();
    image->retain();
    EXPECT_EQ(cVantorSlideTransition::create(0.5f, nullptr, 1, image), nullptr);
    EXPECT_EQ(image->getReferenceCount(), 1u);
    image->release();
}
