// @file Pictures of a frame: colours, outlines, z-order, opacity, clipping and text at known points.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeFontFolder.h"
#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Picture.h"
#include "host/engine/PictureList.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/ScenePicture.h"
#include "support/ScopedTempDir.h"
#include "support/TestPaths.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Node.h"
#include "ui/CCQ7Sprite.h"

namespace {

// The frame and the display inputs both use this size, so one point is one pixel and the 320 x 180
// pictures can be probed with scene coordinates.
constexpr float kWidth = 320.0f;
constexpr float kHeight = 180.0f;

/// An engine sprite showing a texture of one colour, `side` pixels square.
gfx::Sprite* flatSprite(const gfx::Color4B& color, int side) {
    std::string pixels;
    // Four bytes per pixel in RGBA order, with the rows packed without padding.
    for (int i = 0; i < side * side; ++i) pixels += {char(color.r), char(color.g), char(color.b), char(color.a)};
    auto* texture = new gfx::Texture2D();
    const bool made = texture->initWithData(pixels.data(), pixels.size(), side, side,
                                            gfx::Size(static_cast<float>(side), static_cast<float>(side)));
    gfx::Sprite* sprite = made ? gfx::Sprite::createWithTexture(texture) : nullptr;
    // Drops the reference that new gave, after the sprite has been made with the texture, so the
    // sprite's hold is what keeps it alive. It runs on a failed init too, where the function then
    // returns null.
    texture->release();
    return sprite;
}

::testing::AssertionResult samePixel(const gfx::Color4B& expected, const gfx::Color4B& actual) {
    // Allows one step per channel for rounding in blending. The parameters are int, so the
    // difference of two byte channels can go below zero without wrapping.
    const auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    if (near(expected.r, actual.r) && near(expected.g, actual.g) && near(expected.b, actual.b) &&
        near(expected.a, actual.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ", " << int(expected.a) << ") got (" << int(actual.r)
                                         << ", " << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
                                         << ")";
}

/// Reads a PNG back with libpng as RGBA.
bool readPng(const std::string& path, gfx::Picture* out) {
    png_image image;
    // libpng's simplified reader needs a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // The format has to be chosen between the two read calls: it sets the bytes per pixel that
    // PNG_IMAGE_SIZE counts, 320 x 180 x 4 = 230400 for a full frame.
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    // Null means no background to blend onto, and a stride of 0 means rows packed top to bottom.
    // If this fails, the output already has its size but no valid pixels, so callers must check
    // the result.
    const bool read = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

// Runs each test on a reset engine with an empty running scene and picture recording on. Tests add
// nodes to that scene, draw it to a picture in memory and probe single pixels. atPoint takes scene
// points with y going up, while at(x, y) takes pixel rows counted from the top, so loops over at()
// turn y round.
class ScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(kWidth, kHeight);
        gfx::test::setDisplayInputs(gfx::Size(kWidth, kHeight), 4, 2.0f);
        // The switch is static and outlives the test, so its value is kept for TearDown. It goes
        // on before any texture is made, because a texture made while it is off has no picture
        // pixels.
        wasEnabled = gfx::PictureList::isEnabled();
        gfx::PictureList::setEnabled(true);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        ASSERT_TRUE(fonts.make((::testing::TempDir() + "orvith_picfont_XXXXXX").c_str()));
        // Found through a search path by its own name: its flat colour (made from the name) is the same in every
        // run, so the helper's picture of the scene is too.
        Q7SprWriter w;
        // One 30 x 30 sheet, index 0, which is where the ":0" in the name of its colour comes
        // from.
        w.sheet(30, 30);
        ASSERT_TRUE(w.write(dir.file(spriteFile)));
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    }
    // Runs even when an ASSERT in SetUp fails, so the search path, engine and recording switch
    // don't leak into the next test.
    void TearDown() override {
        Q7FileUtils::ClearSearchPath();
        gfx::test::resetEngine();
        gfx::PictureList::setEnabled(wasEnabled);
    }

    /// A blue half-covering colour layer, a renderer sheet under an opaque red sprite, a green
    /// sprite at half opacity, a yellow label and a white layer clipped to a strip.
    void buildScene() {
        scene->addChild(gfx::LayerColor::create(gfx::Color4B(0, 0, 255, 128)), 0);

        // The sheet's position is its lower left corner, so it covers 60 to 90 on both axes. The
        // engine sprites below are placed by their centre: the red one at (65, 65) covers 60 to
        // 70, the sheet's corner.
        sheet = CCQ7Sprite::spriteSheetWithFile(spriteFile.c_str(), 0);
        ASSERT_NE(nullptr, sheet);
        sheet->setPosition(60, 60);
        scene->addChild(sheet, 1);

        gfx::Sprite* red = flatSprite(gfx::Color4B(255, 0, 0, 255), 10);
        ASSERT_NE(nullptr, red);
        red->setPosition(65, 65);
        scene->addChild(red, 2);

        gfx::Sprite* green = flatSprite(gfx::Color4B(0, 255, 0, 255), 10);
        ASSERT_NE(nullptr, green);
        green->setPosition(150, 40);
        // At 128 of 255 the green adds 128 and leaves about half of the blue below: 128 x 127 /
        // 255 is 63.75, hence the (0, 128, 64) expected where it lies over the layer.
        green->setOpacity(128);
        scene->addChild(green, 1);

        label = CCQ7Font::fontWithFile(fonts.fontPath.c_str(), 24, 0);
        ASSERT_NE(nullptr, label);
        label->setText("Hi");
        label->setTextColor(gfx::Color4B(255, 255, 0, 255));
        label->setPosition(200, 120);
        scene->addChild(label, 3);

        gfx::LayerColor* white = gfx::LayerColor::create(gfx::Color4B(255, 255, 255, 255), 100, 100);
        white->setPosition(230, 20);
        // The child moves with the clipping layer's centred anchor, by half of 20 x 180, so the
        // white layer goes from (230, 20) to (220, -70). The strip itself shows at x 250 to 270 in
        // the picture, and the layer's top edge at y 30 ends the white area.
        scene->addChild(CCQ7ClippingLayer::createClippingLayer(gfx::Rect(250, 0, 20, kHeight), white), 4);
    }

    bool wasEnabled = false;
    gfx::Scene* scene = nullptr;
    CCQ7Sprite* sheet = nullptr;
    CCQ7Font* label = nullptr;
    FakeFontFolder fonts;
    testsupport::ScopedTempDir dir{"picture"};
    // A bare name without a folder. The sheet's colour comes from this text, so changing it
    // changes the colour and makes the README's picture stale.
    std::string spriteFile = "board.q7spr";
};

}  // namespace

TEST_F(ScenePictureTest, ColoursOutlinesOrderOpacityClippingAndTextLandAtTheirPoints) {
    buildScene();
    const gfx::Picture picture = gfx::picture::drawNode(scene);
    ASSERT_EQ(320, picture.width);
    ASSERT_EQ(180, picture.height);

    const gfx::Color4B blue(0, 0, 128, 255);  // blue at alpha 128 over black
    EXPECT_TRUE(samePixel(blue, picture.atPoint(5, 5)));
    EXPECT_TRUE(samePixel(blue, picture.atPoint(315, 175)));

    // The sheet (30 x 30 from the node's origin): its file's flat colour inside, a darker outline on
    // its edge, the red sprite (60..70) on top of its corner.
    const gfx::Color4B named = gfx::PictureList::colorForName(spriteFile + ":0");
    // The outline is the fill with each channel halved, one pixel wide on the inside of the quad.
    const gfx::Color4B outline(named.r / 2, named.g / 2, named.b / 2, 255);
    EXPECT_TRUE(samePixel(named, picture.atPoint(80, 80)));
    // Half points hit pixel centres: 60.5 is the sheet's first column and 89.5 its last, while
    // 90.5 is already the blue layer.
    EXPECT_TRUE(samePixel(outline, picture.atPoint(60.5f, 80)));
    EXPECT_TRUE(samePixel(outline, picture.atPoint(89.5f, 80)));
    EXPECT_TRUE(samePixel(outline, picture.atPoint(80, 89.5f)));
    EXPECT_TRUE(samePixel(blue, picture.atPoint(90.5f, 80)));
    EXPECT_TRUE(samePixel(gfx::Color4B(255, 0, 0, 255), picture.atPoint(65.5f, 65.5f)));
    // This pixel lies on the sheet's left outline and in the red sprite's corner. Red here shows
    // both that the higher z-order wins and that a sprite with real texture pixels gets no outline
    // of its own.
    EXPECT_TRUE(samePixel(gfx::Color4B(255, 0, 0, 255), picture.atPoint(60.5f, 69.5f)));
    EXPECT_TRUE(samePixel(named, picture.atPoint(72, 72)));

    // Half-opaque green over the blue layer.
    EXPECT_TRUE(samePixel(gfx::Color4B(0, 128, 64, 255), picture.atPoint(150.5f, 40.5f)));

    // The clipped white layer shows only in its strip.
    // (The clipping layer's anchor is its centre: the white layer lies at (220, -70)..(320, 30).)
    EXPECT_TRUE(samePixel(gfx::Color4B(255, 255, 255, 255), picture.atPoint(260, 10)));
    // The corner pixel of what is left visible: first column of the strip, top row of the white
    // layer. The three probes after it step just outside the left, right and top edges.
    EXPECT_TRUE(samePixel(gfx::Color4B(255, 255, 255, 255), picture.atPoint(250.5f, 29.5f)));
    EXPECT_TRUE(samePixel(blue, picture.atPoint(249.5f, 10)));
    EXPECT_TRUE(samePixel(blue, picture.atPoint(270.5f, 10)));
    EXPECT_TRUE(samePixel(blue, picture.atPoint(260, 30.5f)));

    // The label's text: yellow glyph pixels, all near the label, in two glyphs side by side.
    int yellow = 0;
    // Starts inverted, so that the first yellow pixel sets both ends. With none found, right -
    // left is negative and the width check fails as well.
    int left = picture.width, right = -1;
    bool outside = false;
    const gfx::Vec2 origin = label->convertToWorldSpace(gfx::Vec2(0, 0));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const gfx::Color4B c = picture.at(x, y);
            // Takes nearly pure yellow only. The softened edges of the glyphs mix with the blue
            // behind them and are left out of the count and the extent.
            if (c.r < 254 || c.g < 254 || c.b > 1) continue;
            ++yellow;
            left = std::min(left, x);
            right = std::max(right, x);
            // Row 0 is the top of the picture while scene y goes up, so the row is turned round
            // before it is compared with the label's origin.
            const float wy = static_cast<float>(picture.height - y);
            if (x < origin.x - 40 || x > origin.x + 60 || wy < origin.y - 40 || wy > origin.y + 40) outside = true;
        }
    }
    EXPECT_GT(yellow, 20);
    EXPECT_FALSE(outside);
    EXPECT_GE(right - left, 14);  // "H" and "i" side by side, about 12 points apart
}

// The 20-pixel square turned by 45 degrees covers the points whose x and y distances from the
// centre add up to at most 14.1. (112.5, 100) is inside at 12.5, (115.5, 100) outside at 15.5, and
// (109, 109) outside at 18 although the unturned square would cover it.
TEST_F(ScenePictureTest, RotatedAndScaledQuadsCoverTheirTransformedCorners) {
    gfx::Sprite* diamond = flatSprite(gfx::Color4B(255, 0, 0, 255), 20);
    ASSERT_NE(nullptr, diamond);
    diamond->setPosition(100, 100);
    diamond->setRotation(45);  // corners at 14.1 from the centre along the axes
    scene->addChild(diamond);
    gfx::Sprite* wide = flatSprite(gfx::Color4B(0, 255, 0, 255), 10);
    ASSERT_NE(nullptr, wide);
    wide->setPosition(200, 100);
    wide->setScale(3.0f, 1.0f);  // 30 x 10
    scene->addChild(wide);

    const gfx::Picture picture = gfx::picture::drawNode(scene);
    const gfx::Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), black(0, 0, 0, 255);
    EXPECT_TRUE(samePixel(red, picture.atPoint(100, 100)));
    EXPECT_TRUE(samePixel(red, picture.atPoint(112.5f, 100)));
    EXPECT_TRUE(samePixel(red, picture.atPoint(100, 87.5f)));
    EXPECT_TRUE(samePixel(black, picture.atPoint(109, 109)));  // inside the box, outside the diamond
    EXPECT_TRUE(samePixel(black, picture.atPoint(115.5f, 100)));
    // Scaling works from the centre and on x alone: the wide sprite covers 185 to 215 by 95 to
    // 105. The probes take pixels just inside and just outside those edges.
    EXPECT_TRUE(samePixel(green, picture.atPoint(185.5f, 100)));
    EXPECT_TRUE(samePixel(green, picture.atPoint(214.5f, 104.5f)));
    EXPECT_TRUE(samePixel(black, picture.atPoint(215.5f, 100)));
    EXPECT_TRUE(samePixel(black, picture.atPoint(200, 105.5f)));
}

TEST_F(ScenePictureTest, ASheetsLabelIsDrawnCentredInItsQuadAsLargeAsFits) {
    // Digit sheets of an image number: each shows its label over its flat colour, at any scale.
    const std::string file = dir.file("digits.q7spr");
    Q7SprWriter w;
    // Sheets 0 and 2 have the same size and differ in the label, so the last row shows that ink
    // comes from the label and not from the quad.
    w.sheet(24, 40, 0, 0, "7").sheet(60, 20, 0, 0, "1,0").sheet(24, 40);
    ASSERT_TRUE(w.write(file));
    const struct {
        const char* name;
        int sheet;
        float x, y, scale;
        float width, height;  ///< of the drawn quad
        bool ink;
    } rows[] = {
        {"one digit", 0, 20, 20, 1.0f, 24, 40, true},
        {"one digit scaled up", 0, 60, 20, 2.0f, 48, 80, true},
        {"three characters in a wide quad", 1, 130, 20, 1.0f, 60, 20, true},
        {"no label", 2, 220, 20, 1.0f, 24, 40, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row is drawn alone, so that pixels of an earlier sheet are not counted as ink.
        scene->removeAllChildren();
        CCQ7Sprite* sprite = CCQ7Sprite::spriteSheetWithFile(file.c_str(), row.sheet);
        ASSERT_NE(nullptr, sprite);
        sprite->setPosition(row.x, row.y);
        sprite->setScale(row.scale);
        scene->addChild(sprite);
        const gfx::Picture picture = gfx::picture::drawNode(scene);
        // The colour is keyed by the path as passed to the sprite plus the sheet's index. This
        // path is in a temporary folder, so the colour has to be worked out here and cannot be a
        // constant.
        const gfx::Color4B fill = gfx::PictureList::colorForName(file + ":" + std::to_string(row.sheet));
        const gfx::Color4B edge(fill.r / 2, fill.g / 2, fill.b / 2, 255);
        // The ink: pixels neither the quad's colour, its outline nor the black around it.
        int left = picture.width, right = -1, top = picture.height, bottom = -1, ink = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const gfx::Color4B c = picture.at(x, y);
                // Softened pixels at the glyph edges match none of the three colours and count as
                // ink, so the extent below is that of the whole label.
                if (samePixel(fill, c) || samePixel(edge, c) || samePixel(gfx::Color4B(0, 0, 0, 255), c)) continue;
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (!row.ink) {
            EXPECT_EQ(0, ink);
            continue;
        }
        // Stops here when too little was drawn, since the extents would still hold their starting
        // values and the checks below would mean nothing.
        ASSERT_GT(ink, 10);
        // Inside the quad, centred in it, and filling much of its height or width.
        const float qx0 = row.x, qx1 = row.x + row.width;
        // The quad's top edge as a picture row. For the first row of the table, 180 - 20 - 40 =
        // 120, and its lower edge is at row 160.
        const float qy0 = static_cast<float>(picture.height) - row.y - row.height;  // rows from the top
        const float qy1 = static_cast<float>(picture.height) - row.y;
        EXPECT_GT(left, qx0);
        EXPECT_LT(right, qx1);
        EXPECT_GT(top, qy0);
        EXPECT_LT(bottom, qy1);
        // right and bottom are the last inked pixels, so their far edges are one further on;
        // without the + 1 the centre would be half a pixel off. The tolerance grows with the quad:
        // 0.08 x 24 allows about 1.9 pixels, as the ink of a digit need not be centred in its own
        // cell.
        EXPECT_NEAR((left + right + 1) / 2.0f, (qx0 + qx1) / 2.0f, 0.08f * row.width);
        EXPECT_NEAR((top + bottom + 1) / 2.0f, (qy0 + qy1) / 2.0f, 0.1f * row.height);
        // The label keeps its proportions, so one side limits its size and the other may stay
        // mostly empty. The larger of the two shares is what has to pass one half.
        EXPECT_GT(std::max((right - left + 1) / row.width, (bottom - top + 1) / row.height), 0.5f);
    }
}

// The box covers (100, 50) to (140, 90) and its red child (70, 20) to (170, 120), so the child
// sticks out on every side. The strip cuts everything at x 130, which leaves 30 x 40 points of the
// box visible.
TEST_F(ScenePictureTest, ANodeClippedToItsBoundDrawsNothingOutsideIt) {
    // A strip clips the node's parent: the two clips meet.
    CCQ7Node* box = CCQ7Node::node();
    box->setContentSize(gfx::Size(40, 40));
    box->setPosition(100, 50);
    gfx::LayerColor* red = gfx::LayerColor::create(gfx::Color4B(255, 0, 0, 255), 100, 100);
    red->setPosition(-30, -30);
    box->addChild(red);
    gfx::Node* holder = gfx::Node::create();
    holder->addChild(box);
    CCQ7ClippingLayer* strip = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, 130, kHeight), holder);
    strip->setPosition(65, kHeight / 2);  // centred anchor: its own space is the world's
    scene->addChild(strip);
    const gfx::Vec2 low = box->convertToWorldSpace(gfx::Vec2(0, 0));
    // The pixel ranges in the loop are written for this origin, so it is checked first.
    ASSERT_EQ(low, gfx::Vec2(100, 50));
    const gfx::Color4B shown(255, 0, 0, 255);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Off comes first as the control: red must then show outside the box, which proves that
        // the child really reaches there. On must remove exactly that part and keep the same 1200
        // pixels inside.
        box->enableScissorTestWithBound(on);
        const gfx::Picture picture = gfx::picture::drawNode(scene);
        int inside = 0;
        bool outside = false;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (!samePixel(shown, picture.at(x, y))) continue;
                // Uses pixel centres, half a point in from the pixel's edge, so no pixel falls
                // right on a border of the ranges below.
                const float wy = static_cast<float>(picture.height - y) - 0.5f;
                const float wx = static_cast<float>(x) + 0.5f;
                if (wx > 100 && wx < 130 && wy > 50 && wy < 90) {
                    ++inside;
                } else {
                    outside = true;
                }
            }
        }
        EXPECT_EQ(inside, 30 * 40) << "the bound within the strip is filled";
        EXPECT_EQ(outside, !on);
    }
    // The scissor is global GL state. Left on, it would clip whatever is drawn after this node.
    EXPECT_FALSE(gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST)) << "the scissor is put back";
}

TEST_F(ScenePictureTest, ARenderTextureShowsWhatWasDrawnIntoIt) {
    gfx::RenderTexture* texture = gfx::RenderTexture::create(20, 10);
    ASSERT_NE(nullptr, texture);
    // Clears to opaque green, so an area of the texture that nothing covers can be told from the
    // black around it.
    ASSERT_TRUE(texture->beginWithClear(0, 1, 0, 1));
    gfx::LayerColor* inner = gfx::LayerColor::create(gfx::Color4B(255, 0, 0, 255), 10, 10);
    // The layer is drawn straight into the texture and never joins the scene. It covers the left
    // 10 of the 20 columns; drawing has to come between beginWithClear and end.
    texture->visitNode(inner);
    texture->end();
    // Centred at (100, 100), the 20 x 10 texture covers 90 to 110 by 95 to 105, so the probe at y
    // 107.5 is above it.
    texture->setPosition(100, 100);  // the sprite is centred on the texture's position
    scene->addChild(texture);

    const gfx::Picture picture = gfx::picture::drawNode(scene);
    EXPECT_TRUE(samePixel(gfx::Color4B(255, 0, 0, 255), picture.atPoint(92.5f, 100.5f)));  // left half: red
    EXPECT_TRUE(samePixel(gfx::Color4B(0, 255, 0, 255), picture.atPoint(107.5f, 100.5f)));  // right half: clear
    EXPECT_TRUE(samePixel(gfx::Color4B(0, 0, 0, 255), picture.atPoint(100.5f, 107.5f)));  // above: nothing
}

TEST_F(ScenePictureTest, WithPicturesOffNothingIsRecorded) {
    // SetUp turned recording on, so it goes off again before the textures are made. The checks
    // then cover each place that could hold picture data: a texture's pixels, a render texture's
    // content, the renderer's list and the current target.
    gfx::PictureList::setEnabled(false);
    gfx::Sprite* red = flatSprite(gfx::Color4B(255, 0, 0, 255), 4);
    ASSERT_NE(nullptr, red);
    EXPECT_EQ(nullptr, red->getTexture()->getPicturePixels());
    gfx::RenderTexture* texture = gfx::RenderTexture::create(8, 8);
    ASSERT_TRUE(texture->begin());
    texture->end();
    EXPECT_EQ(nullptr, texture->getPictureContent());
    EXPECT_EQ(nullptr, gfx::Director::getInstance()->getRenderer()->getPictureList());
    // Draws a real frame without moving time on, to show that drawing does not set up a target
    // either.
    gfx::test::stepFrame(0.0f);
    EXPECT_EQ(nullptr, gfx::PictureList::target());
}

TEST_F(ScenePictureTest, ScreenshotsOfARunAreNumberedPngsOfEveryNthOrTheLastFrame) {
    // An interval of 0 asks for the last frame alone, here number 3 of 3. An interval of 2 over
    // five frames gives 2 and 4; the fifth is not added for being last.
    struct Row {
        int every;
        int frames;
        std::vector<std::string> files;
    };
    const Row rows[] = {
        {0, 3, {"frame-000003.png"}},
        {2, 5, {"frame-000002.png", "frame-000004.png"}},
    };
    const auto readIndex = [](const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    for (const Row& row : rows) {
        // Starts again for each row, so that frame numbers begin at 1 and nothing of the row
        // before is drawn.
        gfx::test::resetEngine();
        gfx::test::setFrameSize(kWidth, kHeight);
        gfx::test::setDisplayInputs(gfx::Size(kWidth, kHeight), 4, 2.0f);
        gfx::Scene* run = gfx::Scene::create();
        run->setName("SCENE_SHOT");
        run->addChild(gfx::LayerColor::create(gfx::Color4B(10, 200, 30, 255)));
        // A renderer sheet in a corner: the drawing's index names its file.
        CCQ7Sprite* corner = CCQ7Sprite::spriteSheetWithFile(spriteFile.c_str(), 0);
        ASSERT_NE(nullptr, corner);
        // The sheet reaches to (330, 200), past the picture's edge, but part of it shows, so it
        // still belongs in the drawn index. It also stays clear of the point (100, 100) that is
        // probed for the background.
        corner->setPosition(300, 170);
        run->addChild(corner, 1);
        gfx::Director::getInstance()->runWithScene(run);
        testsupport::ScopedTempDir shots("shots");
        const std::string folder = shots.file("out");
        ASSERT_TRUE(gfx::picture::startScreenshots(folder, row.every));
        for (int i = 0; i < row.frames; ++i) gfx::entry::frame(1.0f / 30.0f);
        // Closes the run before its files are read. It also switches recording off, although SetUp
        // had it on, so the second row begins with it off and relies on startScreenshots to turn
        // it on.
        gfx::picture::finishScreenshots();
        EXPECT_FALSE(gfx::PictureList::isEnabled());
        EXPECT_EQ(nullptr, gfx::Director::getInstance()->getRenderer()->getPictureList());

        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Keeps the two text indexes out of the list, which is compared with the picture names
            // alone.
            if (entry.path().filename() != "frames.txt" && entry.path().filename() != "drawn.txt")
                written.push_back(entry.path().filename());
        }
        // A directory iterator gives no fixed order. The zero-padded numbers make sorting by name
        // the same as sorting by frame.
        std::sort(written.begin(), written.end());
        EXPECT_EQ(row.files, written) << "every " << row.every;
        std::vector<std::string> index;
        for (const std::string& file : row.files) index.push_back(file + " SCENE_SHOT");
        EXPECT_EQ(index, readIndex(folder + "/frames.txt")) << "every " << row.every << ": the index names each picture's scene";
        std::vector<std::string> drawn;
        // Each line is the picture's name and the file drawn in it; the plain colour layer has no
        // file and adds nothing.
        for (const std::string& file : row.files) drawn.push_back(file + " " + spriteFile);
        EXPECT_EQ(drawn, readIndex(folder + "/drawn.txt")) << "every " << row.every << ": what each picture drew";
        gfx::Picture back;
        ASSERT_TRUE(readPng(folder + "/" + row.files.back(), &back));
        EXPECT_EQ(320, back.width);
        EXPECT_EQ(180, back.height);
        EXPECT_TRUE(samePixel(gfx::Color4B(10, 200, 30, 255), back.atPoint(100, 100)));
        // A second run into the same folder without a single frame: the lines of the first run
        // must be gone from both indexes.
        ASSERT_TRUE(gfx::picture::startScreenshots(folder, row.every));
        gfx::picture::finishScreenshots();
        EXPECT_TRUE(readIndex(folder + "/frames.txt").empty()) << "a new run starts a new index";
        EXPECT_TRUE(readIndex(folder + "/drawn.txt").empty()) << "a new run starts a new index";
    }
    // An empty folder name and a negative interval are refused; 0 is valid, as the first row
    // shows.
    EXPECT_FALSE(gfx::picture::startScreenshots("", 0));
    EXPECT_FALSE(gfx::picture::startScreenshots(dir.file("x"), -1));
}

// The README's picture of this scene (docs/scene-picture-test.png, which scripts/pictures writes with the helper)
// is what the test draws now: a change of the drawing that leaves it stale fails here.
TEST_F(ScenePictureTest, TheReadmesPictureOfTheSceneIsWhatItDrawsNow) {
    buildScene();
    // A null node stands for the running scene, which is the one SetUp started and buildScene
    // filled.
    const gfx::Picture drawn = gfx::picture::drawNode(nullptr);
    gfx::Picture committed;
    const std::string path = std::string(testsupport::sourceDir()) + "/docs/scene-picture-test.png";
    ASSERT_TRUE(readPng(path, &committed)) << path;
    // Both sizes are asserted before the loop, which indexes the two pixel buffers with the same
    // offset.
    ASSERT_EQ(drawn.width, committed.width);
    ASSERT_EQ(drawn.height, committed.height);
    size_t differ = 0;
    // Compares pixels byte by byte with no tolerance, unlike samePixel, so a change of one step in
    // one channel counts.
    for (size_t at = 0; at + 4 <= drawn.rgba.size(); at += 4)
        if (std::memcmp(&drawn.rgba[at], &committed.rgba[at], 4) != 0) ++differ;
    EXPECT_EQ(0u, differ) << path << " is stale: scripts/pictures writes it again";
}

// Every N-th frame is counted from each scene's first frame: a scene's pictures show the same moments of it
// whatever the scenes before it took (a network answer one frame later moved every later picture).
TEST_F(ScenePictureTest, EveryNthFrameIsCountedFromTheScenesStart) {
    gfx::test::resetEngine();
    gfx::test::setFrameSize(kWidth, kHeight);
    gfx::test::setDisplayInputs(gfx::Size(kWidth, kHeight), 4, 2.0f);
    gfx::Scene* first = gfx::Scene::create();
    first->setName("SCENE_A");
    gfx::Director::getInstance()->runWithScene(first);
    testsupport::ScopedTempDir shots("shots");
    const std::string folder = shots.file("out");
    ASSERT_TRUE(gfx::picture::startScreenshots(folder, 2));
    // The first scene takes an odd number of frames on purpose: with an even number, counting from
    // the run or from the scene would pick the same frames.
    for (int i = 0; i < 3; ++i) gfx::entry::frame(1.0f / 30.0f);
    gfx::Scene* second = gfx::Scene::create();
    second->setName("SCENE_B");
    gfx::Director::getInstance()->replaceScene(second);
    // These are frames 4 to 6 of the run and 1 to 3 of the second scene. Its second frame is
    // number 5, so the name carries the run's number while the choice follows the scene's.
    // Counting over the whole run would have picked 4 and 6.
    for (int i = 0; i < 3; ++i) gfx::entry::frame(1.0f / 30.0f);
    gfx::picture::finishScreenshots();
    std::ifstream in(folder + "/frames.txt");
    std::vector<std::string> index;
    for (std::string line; std::getline(in, line);) index.push_back(line);
    EXPECT_EQ((std::vector<std::string>{"frame-000002.png SCENE_A", "frame-000005.png SCENE_B"}), index);
}

TEST_F(ScenePictureTest, TheTestHelperWritesOnlyWhenAskedTo) {
    // Off unless ORVITH_TEST_PICTURES names a folder; then it writes "<name>.png" there.
    buildScene();
    const std::string path = testsupport::writeScenePicture("scene_picture_test");
    // The environment decides which branch runs, so the test passes in both setups: without a
    // folder the helper must return an empty path, with one the path of a readable picture.
    if (testsupport::scenePictureFolder().empty()) {
        EXPECT_EQ("", path);
    } else {
        gfx::Picture back;
        ASSERT_TRUE(readPng(path, &back)) << path;
        EXPECT_EQ(320, back.width);
    }
}
