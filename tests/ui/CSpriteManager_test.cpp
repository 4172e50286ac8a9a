// @file Tests of the sprite manager's call-back targets: each on its kind of node, the wrong kind and null.
#include "support/TempPath.h"
#include "ui/CSpriteManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/HostEngineFixture.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Node.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7Sprite_Data.h"

namespace {

using NodeSprite = CCQ7Sprite_Data<gfx::Node*>;

// Writes a small sprite file with one scene for each test and calls the manager's targets on plain
// nodes and on data sprites loaded from that file. The targets are called directly or through a
// running action sequence, and the outcome is read from the node: its visibility, playback, parent
// or running actions. The manager is a shared object, so it is purged after each test while the
// engine fixture is still up, and the file is deleted last.
class CSpriteManagerTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        file_ = testsupport::TempPath("CSpriteManager_test.q7spr");
        q7spr::Q7SprWriter w;
        w.sheet(32, 16);
        auto& idle = w.scene("idle", 1000);
        idle.cell(0, 0, 32, 16, -1, 0);
        idle.bound(0, {0, 0}, {32, 16});
        ASSERT_TRUE(w.write(file_));
    }
    void TearDown() override {
        CSpriteManager::purgeSharedClass();
        HostEngineFixture::TearDown();
        std::remove(file_.c_str());
    }
    CSpriteManager* manager() { return CSpriteManager::sharedClass(); }
    // An autoreleased data sprite showing the file's scene (not playing).
    NodeSprite* makeSprite() {
        // The caller gets a borrowed pointer: nothing here retains the sprite, so it must be
        // retained or given a parent to outlive the autorelease pool. A failed load is reported
        // without stopping, because a fatal assertion cannot be used in a function that returns a
        // value.
        NodeSprite* sprite = new NodeSprite();
        sprite->autorelease();
        EXPECT_TRUE(sprite->initSceneWithFile(file_.c_str(), 0));
        return sprite;
    }

    std::string file_;  ///< a file with one scene
};

TEST_F(CSpriteManagerTest, EveryTargetIgnoresNullAndTheWrongKindOfNode) {
    gfx::Node* plain = gfx::Node::create();
    // Hidden beforehand, so a target that wrongly acted on this node would turn it visible and be
    // noticed.
    plain->setVisible(false);
    for (auto method : {&CSpriteManager::DotoRemoveFromParent, &CSpriteManager::DotoSetVisibleTrue,
                        &CSpriteManager::DotoSetVisibleFalse, &CSpriteManager::DotoSetDataVisibleTrue,
                        &CSpriteManager::DotoPlayAnimation, &CSpriteManager::DotoStopAnimation}) {
        (manager()->*method)(nullptr);
    }
    manager()->DotoSetDataVisibleTrue(plain);  // not a data sprite
    manager()->DotoPlayAnimation(plain);       // not a sprite
    EXPECT_FALSE(plain->isVisible());
    manager()->DotoSetDataVisibleTrue(makeSprite());  // holds no node
}

TEST_F(CSpriteManagerTest, VisibilityAnimationAndDataTargetsChangeTheirNode) {
    gfx::Node* plain = gfx::Node::create();
    manager()->DotoSetVisibleFalse(plain);
    EXPECT_FALSE(plain->isVisible());
    manager()->DotoSetVisibleTrue(plain);
    EXPECT_TRUE(plain->isVisible());

    NodeSprite* sprite = makeSprite();
    gfx::Node* shown = gfx::Node::create();
    // Starts hidden so that only the call on the sprite can explain its being visible afterwards.
    shown->setVisible(false);
    sprite->setData(shown);
    manager()->DotoSetDataVisibleTrue(sprite);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(sprite->aniIsPlaying());
    manager()->DotoPlayAnimation(sprite);
    EXPECT_TRUE(sprite->aniIsPlaying());
    manager()->DotoStopAnimation(sprite);
    EXPECT_FALSE(sprite->aniIsPlaying());
}

TEST_F(CSpriteManagerTest, RemoveAsLastStepOfASequenceTakesTheNodeOutCleanly) {
    gfx::Scene* scene = runScene();
    gfx::Node* node = gfx::Node::create();
    scene->addChild(node);
    // Removal drops the scene's reference, so the test holds its own to inspect the node
    // afterwards; the release at the end balances it.
    node->retain();
    // Removal comes last because it takes the node out while its own sequence is still running.
    // The final nullptr ends the variable argument list.
    node->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(0.5f),
        gfx::CallFuncN::create(manager(), GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoSetVisibleFalse)),
        gfx::CallFuncN::create(manager(), GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoRemoveFromParent)), nullptr));
    // Three frames make 0.3 s, short of the 0.5 s delay, so the node is still in the scene. Four
    // more reach 0.7 s, by which time both instant calls have run.
    gfx::test::stepFrames(3, 0.1f);
    EXPECT_EQ(node->getParent(), scene);
    gfx::test::stepFrames(4, 0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

}  // namespace
