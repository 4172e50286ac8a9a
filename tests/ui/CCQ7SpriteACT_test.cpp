// @file Tests of the effect sprite: creation, player-colour tracks, chaining and self-removal over stepped frames.
#include "ui/CCQ7SpriteACT.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "UILayerFixture.h"
#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/engine/ActionIntervals.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "host/render/Q7XSprAni.h"
#include "support/ScopedTempDir.h"

namespace {

// Drives effect sprites over one small sprite file that is rewritten for each test. The scenes
// last 0.1 s to 3 s, so a few stepped frames are enough to cross an end, and the frame counts in
// the tests are derived from these lengths.
class CCQ7SpriteACTTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs against a file that
        // was not written.
        ASSERT_TRUE(writeSpr("sprite_act.q7spr", writer()));
    }
    /// Sheet 8 x 8, scene "still", multi-scenes "fx" (0.1 s, track "tcv"), "long" (1 s), "three"
    /// (3 s) and "marked" (0.5 s, "FRONT_EFFECT" and "BLOCK_EFFECT" script tracks and the script
    /// rectangle (10, 50)-(40, 20) of track 3 "<hit>").
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("still", 200).cell(0, 0, 8, 8, -1, 0);
        auto& fx = w.multiScene("fx", 100);
        // The track refers to its scene by index, and "still" is the only scene, so 0 is valid and
        // any other index draws nothing.
        fx.track("tcv", 1).scene = 0;
        w.multiScene("long", 1000).track("body", 1).scene = 0;
        w.multiScene("three", 3000).track("body", 1).scene = 0;
        auto& marked = w.multiScene("marked", 500);
        // The order of the tracks matters: "body" is 0, "FRONT_EFFECT" 1, "BLOCK_EFFECT" 2 and
        // "<hit>" 3. The rectangle test asks for number 3, so a track inserted before "<hit>"
        // would break it.
        marked.track("body", 1).scene = 0;
        marked.track("FRONT_EFFECT", 4).setScript("x", 0, 0, 0, 0);
        marked.track("BLOCK_EFFECT", 4).setScript("x", 0, 0, 0, 0);
        // The corners are given with the larger y first, so a reader has to order them. The delay
        // of 1250 ms is longer than the 500 ms of the multi-scene, which shows that it is read
        // from the script and not limited by the length.
        marked.track("<hit>", 4).setScript("hit", 10, 50, 40, 20, 1250);
        return w;
    }
    // Undoes state that outlives a test object: the room kind held by the shared cGlobal and the
    // search path added by the board theme test. Left in place, they would change which file a
    // later test loads.
    void TearDown() override {
        cSingleton<cGlobal>::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        UILayerFixture::TearDown();
    }
    // Gives null for an unknown multi-scene. The caller gets no reference of its own, so a test
    // adds the sprite to a parent or holds it in a RefPtr before it steps frames.
    CCQ7SpriteACT* make(const char* multiScene) { return CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), multiScene); }
};

TEST_F(CCQ7SpriteACTTest, FactoriesSelectWithoutPlayingAndFailOnAMissingScene) {
    CCQ7SpriteACT* sprite = make("fx");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ("fx", sprite->getMultiSceneName());
    EXPECT_FALSE(sprite->aniIsPlaying());
    EXPECT_FALSE(sprite->getVolatilize());
    EXPECT_NE(nullptr, CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "still"));
    EXPECT_EQ(nullptr, CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "none"));
    EXPECT_EQ(nullptr, make("none"));
}

TEST_F(CCQ7SpriteACTTest, TrackColoursComeFromThePlayerColourTable) {
    CCQ7SpriteACT* sprite = make("fx");
    // The index in this array is the colour number. Six entries make 0 to 5 valid, which is why 6
    // and -1, the nearest values outside, are refused below.
    const Q7ColorB expected[] = {{230, 66, 49, 255},  {60, 180, 255, 255}, {255, 215, 0, 255},
                                 {118, 219, 49, 255}, {245, 95, 210, 255}, {70, 255, 255, 255}};
    for (int colour = 0; colour < 6; ++colour) {
        ASSERT_TRUE(sprite->setTrackColor("tcv", colour));
        const XOverrideInfo* info = sprite->aniGetOverrideTrackInfo(sprite->aniGetTrackNo("tcv"));
        // The colour is stored as an override of the track, and the flag has to be set along with
        // the value to mark that override as present.
        EXPECT_TRUE(info->flags & XOVERRIDE_COLOR);
        EXPECT_EQ(expected[colour], info->color) << "colour " << colour;
    }
    EXPECT_FALSE(sprite->setTrackColor("missing", 0));
    EXPECT_FALSE(sprite->setTrackColor("tcv", 6));
    EXPECT_FALSE(sprite->setTrackColor("tcv", -1));
}

// "fx" ends after 0.1 s and the eight frames cover 0.16 s, so the hand-over has happened by the
// time the checks run.
TEST_F(CCQ7SpriteACTTest, AVolatileSpriteHandsOverToItsNextSpriteAndRemovesItself) {
    gfx::RefPtr<gfx::Node> parent = gfx::Node::create();
    scene->addChild(parent.get());
    CCQ7SpriteACT* first = make("fx");
    CCQ7SpriteACT* next = make("long");
    CCQ7SpriteACT* slot = nullptr;
    first->setPosition(gfx::Vec2(30, 40));
    // Until the hand-over the next sprite is a hidden child of the first one, so it lives and
    // moves with it.
    first->addNextSpr(next, &slot);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(first, next->getParent());
    first->setVolatilize(true);
    // Order 3 and tag 9 differ from the defaults, so finding them on the next sprite shows that
    // they were taken over from the first.
    parent->addChild(first, 3, 9);
    first->playAnimation();
    gfx::test::stepFrames(8, 0.02f);
    EXPECT_EQ(next, slot);
    // One child is left because the next sprite moved up into the parent as the first one left it.
    // The first sprite may be destroyed by now, so it is not used after the frames.
    ASSERT_EQ(1u, parent->getChildrenCount());
    EXPECT_EQ(next, parent->getChildren()[0]);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->aniIsPlaying());
    EXPECT_EQ(30.0f, next->getPosition().x);
    EXPECT_EQ(3, next->getLocalZOrder());
    EXPECT_EQ(9, next->getTag());
}

TEST_F(CCQ7SpriteACTTest, ASpriteThatIsNotVolatileStaysAtItsEnd) {
    gfx::RefPtr<gfx::Node> parent = gfx::Node::create();
    scene->addChild(parent.get());
    CCQ7SpriteACT* sprite = make("fx");
    parent->addChild(sprite);
    sprite->playAnimation();
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(1u, parent->getChildrenCount());
    // The flag is set after the first run has ended, so the animation is played again to reach
    // another end, and only that end removes the sprite.
    sprite->setVolatilize(true);
    sprite->playAnimation();
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(0u, parent->getChildrenCount());
}

TEST_F(CCQ7SpriteACTTest, TheBoardThemeVariantComesFromItsMapFolder) {
    testsupport::ScopedTempDir dir("sprite_act_map");
    const std::string spr = dir.file("spr");
    // mkdir makes one level at a time, so the empty entry, which creates "spr" itself, has to come
    // before the two map folders.
    for (const char* folder : {"", "/m0", "/m2"}) mkdir((spr + folder).c_str(), 0700);
    // Only "a" gets variants. "b" exists in the plain folder alone and covers the fallback to the
    // name that was passed in.
    for (const char* name : {"spr/a.q7spr", "spr/m0/a.q7spr", "spr/m2/a.q7spr", "spr/b.q7spr"}) {
        ASSERT_TRUE(writer().write(dir.file(name)));
    }
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    const std::string absolute = dir.file("spr/a.q7spr");
    // The kind goes into mapKind and selects a folder put before the file name: kind 2 turns
    // "spr/a.q7spr" into "spr/m2/a.q7spr". Where no variant applies, the expected name is the
    // input itself.
    struct Row {
        int kind;
        std::string file;
        std::string expected;
    };
    const Row rows[] = {
        {0, "spr/a.q7spr", "spr/m0/a.q7spr"},      // found through the search path
        {3, "spr/a.q7spr", "spr/m0/a.q7spr"},      // kind 3 uses the variants of 0
        {2, "spr/a.q7spr", "spr/m2/a.q7spr"},
        {2, "spr/b.q7spr", "spr/b.q7spr"},         // no variant
        {101, "spr/a.q7spr", "spr/a.q7spr"},       // no variants at all
        {7, "a.q7spr", "a.q7spr"},
        {2, absolute, dir.file("spr/m2/a.q7spr")},  // an absolute variant that exists
        {0, absolute, absolute},                    // ... is taken only for another kind than 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + row.file);
        room->mapKind = row.kind;
        EXPECT_EQ(std::string(CCQ7SpriteACT::GetFileNameByMap(row.file.c_str())), row.expected);
        EXPECT_EQ(std::string(CCQ7SpriteACT::GetFileNameByPreLoad(row.file.c_str())), row.expected);
    }
    // The factory resolves the variant by itself: the plain name is passed, and the sprite reports
    // the file from the folder of kind 2 as loaded.
    room->mapKind = 2;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/a.q7spr", "fx");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLoadedFileName(), "spr/m2/a.q7spr");
    // Null gives an empty string and not a null pointer, which std::string could not be built
    // from.
    EXPECT_EQ(std::string(CCQ7SpriteACT::GetFileNameByMap(nullptr)), "");

    // Data is found by absolute path as well as through the search path, while a missing file and
    // a null name both report false.
    EXPECT_TRUE(CCQ7SpriteACT::GetFileData(absolute.c_str()));
    EXPECT_TRUE(CCQ7SpriteACT::GetFileData("spr/b.q7spr"));
    EXPECT_FALSE(CCQ7SpriteACT::GetFileData(dir.file("spr/none.q7spr").c_str()));
    EXPECT_FALSE(CCQ7SpriteACT::GetFileData(nullptr));
}

TEST_F(CCQ7SpriteACTTest, ACutTimeStopsTheEffectThereAndCallsTheEndTargetFromTheUpdate) {
    gfx::RefPtr<EndProbe> probe(new EndProbe());
    // The new object starts with one reference and the RefPtr adds a second. Dropping the first
    // leaves the RefPtr as sole owner.
    probe->release();
    CCQ7SpriteACT* sprite = make("three");
    scene->addChild(sprite);
    sprite->playEndTargetACT(probe.get(), GFX_CALLFUNCN_SELECTOR(EndProbe::onEnd));
    sprite->setCutTime(1.5f);
    sprite->playAnimation();
    // Fourteen frames reach 1.4 s, just short of the cut at 1.5 s. The single frame after them
    // reaches it, so the call can be pinned to that update.
    gfx::test::stepFrames(14, 0.1f);
    EXPECT_EQ(probe->ends, 0);
    EXPECT_TRUE(sprite->aniIsPlaying());
    gfx::test::stepFrame(0.1f);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(probe->last, sprite);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 1.5f);
    EXPECT_FALSE(sprite->aniIsPlaying());
    // Two more seconds would carry the effect past its full 3 s, so a second call at the natural
    // end would show here.
    gfx::test::stepFrames(20, 0.1f);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(sprite->getParent(), scene);  // not volatile: it stays
}

TEST_F(CCQ7SpriteACTTest, AVolatileEffectCallsItsEndTargetOnceAndLeavesInTheUpdateItEnds) {
    gfx::RefPtr<EndProbe> probe(new EndProbe());
    probe->release();
    // The RefPtr keeps the sprite alive after it has left the scene, so that its parent can still
    // be asked for at the end.
    gfx::RefPtr<CCQ7SpriteACT> sprite(make("fx"));  // 0.1 s
    scene->addChild(sprite.get());
    sprite->setVolatilize(true);
    sprite->playEndTargetACT(probe.get(), GFX_CALLFUNCN_SELECTOR(EndProbe::onEnd));
    sprite->playAnimation();
    // Two frames give 0.08 s of the 0.1 s. The third gives 0.12 s, and both the end call and the
    // removal fall within that one update.
    gfx::test::stepFrames(2, 0.04f);
    EXPECT_EQ(sprite->getParent(), scene);
    gfx::test::stepFrame(0.04f);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

TEST_F(CCQ7SpriteACTTest, ARunningCheckedActionKeepsTheNextSpriteWhereItStands) {
    CCQ7SpriteACT* first = make("fx");
    CCQ7SpriteACT* next = make("long");
    scene->addChild(first);
    first->addNextSpr(next, nullptr);
    next->setPosition(5, 5);  // as the caller may have moved it
    first->setPosition(100, 0);
    first->setVolatilize(true);
    // The tag has to match the one set on the move below. That action lasts 1 s and is still
    // running when "fx" ends at 0.1 s, so the next sprite keeps (5, 5) and does not take the
    // position of the first.
    first->setCheckActionTag(77);
    gfx::Action* move = gfx::MoveBy::create(1.0f, gfx::Vec2(10, 0));
    move->setTag(77);
    first->runAction(move);
    first->playAnimation();
    gfx::test::stepFrames(6, 0.02f);
    ASSERT_EQ(next->getParent(), scene);
    EXPECT_EQ(next->getPosition(), gfx::Vec2(5, 5));
}

TEST_F(CCQ7SpriteACTTest, NextSpritesTakenElsewhereKeepTheVolatileSpriteAlive) {
    gfx::RefPtr<gfx::Node> other(gfx::Node::create());
    CCQ7SpriteACT* first = make("fx");
    CCQ7SpriteACT* next = make("long");
    scene->addChild(first);
    first->addNextSpr(next, nullptr);
    // Leaving the parent could drop the last reference, so one is held until the other node has
    // taken the sprite.
    next->retain();
    next->removeFromParent();
    other->addChild(next);
    next->release();
    first->setVolatilize(true);
    first->playAnimation();
    gfx::test::stepFrames(10, 0.02f);
    // The frames cover twice the length of "fx". With its next sprite under another parent, the
    // first one finds nothing to hand over to and stays, and the next sprite stays hidden.
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(next->getParent(), other.get());
    EXPECT_FALSE(next->isVisible());
}

TEST_F(CCQ7SpriteACTTest, MultiSceneMarksTriggerRectanglesAndLengths) {
    CCQ7SpriteACT* marked = make("marked");
    EXPECT_TRUE(marked->isFrontEffect());
    EXPECT_FALSE(marked->isBackEffect());
    EXPECT_TRUE(marked->isBlockEffect());
    EXPECT_FALSE(make("fx")->isFrontEffect());
    EXPECT_FALSE(CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "still")->isFrontEffect());

    // The corners (10, 50) and (40, 20) become x 10, y 20 (the smaller y), width 40 - 10 = 30 and
    // height 50 - 20 = 30. The name and the number 3 lead to the same track.
    EXPECT_EQ(CCQ7SpriteACT::getTrigerRectFromScriptTrack(file.c_str(), "marked", "<hit>"), gfx::Rect(10, 20, 30, 30));
    EXPECT_EQ(CCQ7SpriteACT::getTrigerRectFromScriptTrack(file.c_str(), "marked", 3), gfx::Rect(10, 20, 30, 30));
    // A track without a script, an unknown multi-scene and a missing file all give the empty
    // rectangle, so a caller cannot tell these cases apart by the result.
    EXPECT_EQ(CCQ7SpriteACT::getTrigerRectFromScriptTrack(file.c_str(), "marked", "body"), gfx::Rect());
    EXPECT_EQ(CCQ7SpriteACT::getTrigerRectFromScriptTrack(file.c_str(), "nothing", "<hit>"), gfx::Rect());
    EXPECT_EQ(CCQ7SpriteACT::getTrigerRectFromScriptTrack("missing.q7spr", "marked", 3), gfx::Rect());
    EXPECT_FLOAT_EQ(CCQ7SpriteACT::getScriptDelayFromTrack(file.c_str(), "marked", "<hit>"), 1.25f);
    EXPECT_FLOAT_EQ(CCQ7SpriteACT::getScriptDelayFromTrack(file.c_str(), "marked", "body"), 0.0f);
    EXPECT_FLOAT_EQ(CCQ7SpriteACT::getScriptDelayFromTrack("missing.q7spr", "marked", "<hit>"), 0.0f);
    EXPECT_FLOAT_EQ(CCQ7SpriteACT::getAniLengthQ7UILayer(file.c_str(), "three"), 3.0f);
    EXPECT_FLOAT_EQ(CCQ7SpriteACT::getAniLengthQ7UILayer(file.c_str(), "nothing"), 0.0f);
}

TEST_F(CCQ7SpriteACTTest, SceneSubstitutionsAnswerTheDrawingHookAndChildrenFollowColourAndOpacity) {
    gfx::RefPtr<CCQ7SpriteACT> keep(make("fx"));  // outlives the frames stepped below
    CCQ7SpriteACT* sprite = keep.get();
    sprite->SetTrackSceneChangeScene(0, 4);
    sprite->SetTrackSceneChangeScene(2, 5);
    sprite->SetTrackSceneChangeScene(0, 6);  // updates the pair of scene 0
    // Three calls leave two pairs, since a scene that already has a substitute gets its pair
    // overwritten and not a second one.
    ASSERT_EQ(sprite->getTrackSceneChanges().size(), 2u);
    XDRAWINGSCENEDESC desc;
    desc.scene = 0;
    // The hook changes the scene number in the descriptor in place. Scene 0 becomes 6, while scene
    // 1 has no pair and passes through unchanged.
    sprite->drawingSceneTrackCallback(sprite, &desc);
    EXPECT_EQ(desc.scene, 6);
    desc.scene = 1;
    sprite->drawingSceneTrackCallback(sprite, &desc);
    EXPECT_EQ(desc.scene, 1);
    sprite->deleteTrackChangeScene(0);
    desc.scene = 0;
    sprite->drawingSceneTrackCallback(sprite, &desc);
    EXPECT_EQ(desc.scene, 0);
    sprite->drawingSceneTrackCallback(sprite, nullptr);

    // Drawn: scene 0 of "marked" replaced by a scene the file lacks draws nothing; without the
    // pair it is drawn again.
    CCQ7SpriteACT* drawn = make("marked");
    scene->addChild(drawn);
    drawn->SetTrackSceneChangeScene(0, 9);
    // The log is cleared so that it holds this frame alone. The sprite held above is not in the
    // scene and adds no records to it.
    Q7Sprite::ClearDrawLogForTest();
    gfx::test::stepFrame(0.016f);
    EXPECT_TRUE(Q7Sprite::GetDrawLogForTest().empty());
    drawn->deleteTrackChangeScene(0);
    gfx::test::stepFrame(0.016f);
    EXPECT_FALSE(Q7Sprite::GetDrawLogForTest().empty());

    CCQ7SpriteACT* next = make("long");
    sprite->addNextSpr(next, nullptr);
    sprite->setColor(gfx::Color3B(10, 20, 30));
    sprite->setOpacity(90);
    EXPECT_EQ(next->getColor(), gfx::Color3B(10, 20, 30));
    EXPECT_EQ(next->getOpacity(), 90);
    sprite->addPositionX(3.0f);
    sprite->addPositionY(4.0f);
    // Despite its name, this overload adds both coordinates: (3, 4) plus (1, 1) gives (4, 5).
    sprite->addPositionX(gfx::Vec2(1, 1));
    EXPECT_EQ(sprite->getPosition(), gfx::Vec2(4, 5));
}

TEST_F(CCQ7SpriteACTTest, ActionsEndWithTheirFlagAndGoodbyesRemoveLater) {
    CCQ7SpriteACT* sprite = make("long");
    scene->addChild(sprite);
    EXPECT_FALSE(sprite->getActionEnd());
    sprite->setAction(gfx::DelayTime::create(0.1f));
    // Four frames make 0.08 s of the 0.1 s delay and two more make 0.12 s, so the flag changes
    // between the two checks. initAct then clears it for another action.
    gfx::test::stepFrames(4, 0.02f);
    EXPECT_FALSE(sprite->getActionEnd());
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_TRUE(sprite->getActionEnd());
    sprite->initAct();
    EXPECT_FALSE(sprite->getActionEnd());

    sprite->setVisible(false);
    sprite->playAnimationVisible();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(sprite->aniIsPlaying());
    // The removal follows its own timer: 0.18 s is too early and 0.22 s is past it. The 1 s
    // animation is still running then, so its end cannot be the cause.
    sprite->timeToSayGoodbye(0.2f);
    gfx::test::stepFrames(9, 0.02f);
    EXPECT_EQ(sprite->getParent(), scene);
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
