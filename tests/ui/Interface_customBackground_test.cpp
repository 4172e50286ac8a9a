// @file Tests of custom backgrounds: masked patterns flattened behind a layer, resizing, deferral and anchoring.
#include <gtest/gtest.h>

#include "UILayerFixture.h"
#include "host/engine/RenderTexture.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/Interface_customBackground.h"
#include "ui/cLayout.h"

namespace {

/// "mask" (100 x 50 from its origin) and "pattern" (100 x 50 around its centre) scenes, and a
/// multi-scene "main" whose panel track is a 400 x 300 scene at (200, 150).
class CustomBackgroundTest : public UILayerFixture {
protected:
    // The sprite file has to be on disk before simpleUI can load "main" from it, so the layer is
    // made last. The mask and the pattern aren't part of "main"; the entries name them, and they
    // are looked up when the texture is built.
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        auto& mask = w.scene("mask", 100);
        mask.cell(0, 0, 100, 50, -1, 0);
        mask.bound(0, {0, 0}, {100, 50});
        auto& pattern = w.scene("pattern", 100);
        pattern.cell(-50, -25, 100, 50, -1, 0);
        pattern.bound(0, {-50, -25}, {50, 25});
        auto& main = w.multiScene("main", 1000);
        addSceneTrack(main, "<scene>panel", 1, 200, 150);
        ASSERT_TRUE(writeSpr("CustomBackground.q7spr", w));
        layer = CCQ7UILayerEx::simpleUI(file.c_str(), "main");
        ASSERT_NE(layer, nullptr);
    }
    // Makes an entry with a rectangle of 200 x 100 at (100, 100), whose centre is (200, 150). The
    // tests hand it to the layer with I_addCustomBackground and don't delete it themselves.
    customBackgroundObject* entry(const char* mask, bool scaleWidth = true) {
        auto* e = new customBackgroundObject();
        e->fileName = file;
        e->maskSceneName = mask;
        e->patternSceneName = "pattern";
        e->rect = gfx::Rect(100, 100, 200, 100);
        e->scaleWidth = scaleWidth;
        return e;
    }
    // Null while nothing has been built, and also if the node isn't a render texture.
    static gfx::RenderTexture* built(const customBackgroundObject& e) {
        return dynamic_cast<gfx::RenderTexture*>(e.builtNode);
    }

    // The layer under test; some tests add it to the scene, others call its methods directly.
    CCQ7UILayerEx* layer = nullptr;
};

}  // namespace

TEST_F(CustomBackgroundTest, TheFirstDrawFlattensTheMaskedPatternBehindTheContent) {
    customBackgroundObject* e = entry("mask");
    layer->I_addCustomBackground(e);
    EXPECT_TRUE(layer->isCustomBackgroundEnabled());
    scene->addChild(layer);
    // Adding the layer doesn't build the texture yet; the first drawn frame does.
    gfx::test::stepFrame(0.016f);
    ASSERT_TRUE(layer->isCustomBackgroundMade());
    // Holds the texture beyond the reset below, so that its parent can still be read after the
    // layer has let it go.
    gfx::RefPtr<gfx::RenderTexture> texture(built(*e));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getParent(), layer->getUINode());
    // A negative order puts the texture behind the children of the UI node that use order 0 or
    // higher.
    EXPECT_EQ(texture->getLocalZOrder(), -1);
    // The size comes from the entry's rectangle, not from the scenes, which are 100 x 50.
    EXPECT_EQ(texture->getPixelsWide(), 200);
    EXPECT_EQ(texture->getPixelsHigh(), 100);
    EXPECT_EQ(texture->getPosition(), gfx::Vec2(200, 150));  // the rectangle's centre
    EXPECT_GE(texture->getDrawnCommands(), 2u);  // mask, then pattern
    EXPECT_EQ(texture->getClearColor(), gfx::Color4F(0, 0, 0, 0));
    EXPECT_FALSE(layer->I_makeCustomBackground(layer));  // made once

    // The reset detaches the texture, switches the feature off and empties the list. From here on
    // the test reads the texture and the layer, no longer the entry.
    layer->I_resetCustomBackground();
    EXPECT_EQ(texture->getParent(), nullptr);
    EXPECT_FALSE(layer->isCustomBackgroundEnabled());
    EXPECT_TRUE(layer->getCustomBackgrounds().empty());
}

TEST_F(CustomBackgroundTest, AnEntryWithoutItsPatternBuildsNothingAndAMissingMaskIsSkipped) {
    customBackgroundObject* noPattern = entry("mask");
    noPattern->patternSceneName = "nothing";
    customBackgroundObject* noMask = entry("nothing");
    layer->I_addCustomBackground(noPattern);
    layer->I_addCustomBackground(noMask);
    // Builds the textures straight away, with no frame drawn and the layer outside the scene.
    layer->II_makeRenderTextureTo(layer, 1, 1);
    EXPECT_EQ(noPattern->builtNode, nullptr);
    ASSERT_NE(built(*noMask), nullptr);
    // The pattern alone is drawn, so one command is enough here, where the masked case needs two.
    EXPECT_GE(built(*noMask)->getDrawnCommands(), 1u);
}

TEST_F(CustomBackgroundTest, ResizingKeepsTheAuthoredSideOfAnEntryWithoutItsFlag) {
    customBackgroundObject* fixedWidth = entry("mask", false);
    customBackgroundObject* both = entry("mask");
    layer->I_addCustomBackground(fixedWidth);
    layer->I_addCustomBackground(both);
    // The factors are 2 and 3. The first entry keeps its width of 200 and grows from 100 to 300 in
    // height; the second becomes 400 x 300.
    layer->I_resizePopup(gfx::Vec2(2, 3));
    EXPECT_EQ(fixedWidth->rect.size, gfx::Size(200, 300));
    EXPECT_EQ(both->rect.size, gfx::Size(400, 300));
    gfx::Vec2 out;
    // The flags choose per axis: x is off and stays 5, y is on and becomes 7 x 3 = 21.
    Interface_customBackground::_convertScale(out, false, true, gfx::Vec2(5, 7), gfx::Vec2(2, 3));
    EXPECT_EQ(out, gfx::Vec2(5, 21));
    layer->II_makeRenderTextureTo(layer, 0.5f, 1.0f);
    // Both textures end up 200 wide by different routes: this one ignores the factor of 0.5, the
    // other takes half of its 400.
    EXPECT_EQ(built(*fixedWidth)->getPixelsWide(), 200);  // no width factor
    EXPECT_EQ(built(*both)->getPixelsWide(), 200);        // 400 x 0.5
}

TEST_F(CustomBackgroundTest, WhileTheDirectorIsPausedTheBuildWaitsAndTheDelayShowsItLater) {
    customBackgroundObject* e = entry("mask");
    layer->I_addCustomBackground(e);
    layer->setCustomBackgroundShowDelay(0.5f);
    scene->addChild(layer);
    gfx::Director::getInstance()->pause();
    gfx::test::stepFrames(3, 0.016f);
    // During the pause the layer already counts as made while the entry has no node; the texture
    // follows with the first frame after resume().
    EXPECT_TRUE(layer->isCustomBackgroundMade());
    EXPECT_EQ(e->builtNode, nullptr);
    gfx::Director::getInstance()->resume();
    gfx::test::stepFrame(0.016f);
    ASSERT_NE(e->builtNode, nullptr);
    gfx::test::stepFrame(0.016f);
    // The delay starts to matter once the node exists: it is built but hidden until 0.5 s have
    // passed.
    EXPECT_FALSE(e->builtNode->isVisible());
    // Forty frames of 0.016 s make 0.64 s, more than the delay of 0.5 s.
    gfx::test::stepFrames(40, 0.016f);
    EXPECT_TRUE(e->builtNode->isVisible());
}

TEST_F(CustomBackgroundTest, CustomTracksAddEntriesFromTheirScriptText) {
    CCQ7UILayer::ControlProperty record;
    // The record is put together by hand to point at track 0 of the layer's sprite, so the parser
    // reads real track data.
    record.sprite = layer->GetMainSpr();
    record.trackNo = 0;
    const XTrackData* track = record.getTrackPtr();
    ASSERT_NE(track, nullptr);
    // The record gives out its track as const. The test changes the loaded data in place, which
    // saves writing a new sprite file for one script text.
    XTrackData& editable = const_cast<XTrackData&>(*track);
    editable.hasScript = true;
    editable.script.text = "a.q7spr|m|p|w";
    // The length is stored next to the text and has to match it after the edit.
    editable.script.length = static_cast<int>(editable.script.text.size());
    editable.script.left = 0;
    editable.script.top = 80;
    editable.script.right = 100;
    editable.script.bottom = 0;
    // The wrong tag is refused and leaves no entry behind, as the count of 1 after the second call
    // shows.
    EXPECT_FALSE(layer->I_customBackgroundParsing(&record, "<scene>x", "patterntype", 0.0f));
    EXPECT_TRUE(layer->I_customBackgroundParsing(&record, "<custom>", "patterntype", 0.25f));
    ASSERT_EQ(layer->getCustomBackgrounds().size(), 1u);
    const customBackgroundObject& e = *layer->getCustomBackgrounds()[0];
    EXPECT_EQ(e.fileName, "a.q7spr");
    EXPECT_EQ(e.maskSceneName, "m");
    EXPECT_EQ(e.patternSceneName, "p");
    // Top is larger than bottom because y points up: the rectangle starts at (0, 0) and is 100 - 0
    // wide and 80 - 0 high.
    EXPECT_EQ(e.rect, gfx::Rect(0, 0, 100, 80));
    // The letter "w" switches off scaling of the width; the height keeps its scaling.
    EXPECT_FALSE(e.scaleWidth);
    EXPECT_TRUE(e.scaleHeight);
}

TEST_F(CustomBackgroundTest, AnchoringMovesTheRootByTheWindowsExtraHeight) {
    cLayout::setDesignSize(1280, 720);
    // The window is 800 high and the design 720, so there are 80 points to hand out: the top
    // anchor moves the root by 80 and the centre anchor by 40.
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 800));
    const gfx::Vec2 pivot = layer->getUINode()->getPosition();
    cLayout::setPositionByAnchor(layer, cLayout::eVerticalAnchor_Top);
    EXPECT_EQ(layer->getUINode()->getPosition(), pivot + gfx::Vec2(0, 80));
    cLayout::setPositionByAnchor(layer, cLayout::eVerticalAnchor_Center);
    // Measured from the place the root had before the first call. Adding to the earlier move would
    // give 80 + 40 = 120.
    EXPECT_EQ(layer->getUINode()->getPosition(), pivot + gfx::Vec2(0, 40));  // from the pivot again
    // Puts the shared design size back for the tests that follow.
    cLayout::setDesignSize(0, 0);
}
