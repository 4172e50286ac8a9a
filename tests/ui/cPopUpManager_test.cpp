// @file Tests of the popup queue's base parts: releasing dropped popup nodes and the liveness test.
#include <gtest/gtest.h>

#include "core/SceneManagerTestSupport.h"
#include "host/engine/Node.h"
#include "ui/cPopUpManager.h"

namespace {

using scenemgr_test::SceneManagerFixture;

/// A node that reports its destruction and its clean-up.
class WatchedNode : public gfx::Node {
public:
    static WatchedNode* make(bool* destroyed) {
        auto* node = new WatchedNode();
        node->init();
        node->destroyed_ = destroyed;
        return node;  // one reference, held by the caller (as the queue holds its popups)
    }
    ~WatchedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

TEST(cPopUpManagerTest, NodeReleaseDropsAShownOrNeverShownPopup) {
    gfx::test::resetEngine();
    EXPECT_FALSE(cPopUpManager::isSNSGuest());
    cPopUpManager::nodeRelease(nullptr);

    // Shown: taken off its parent, then the queue's reference goes.
    bool shownGone = false;
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    WatchedNode* shown = WatchedNode::make(&shownGone);
    parent->addChild(shown);
    cPopUpManager::nodeRelease(shown);
    EXPECT_TRUE(shownGone);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // Never shown: its children are removed, then it is released.
    bool queuedGone = false;
    bool childGone = false;
    WatchedNode* queued = WatchedNode::make(&queuedGone);
    WatchedNode* child = WatchedNode::make(&childGone);
    queued->addChild(child);
    child->release();  // the parent holds it now
    cPopUpManager::nodeRelease(queued);
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(queuedGone);
}

TEST_F(SceneManagerFixture, TheManagedPopupIsAliveOnlyWithoutATag89ChildOnThePopupLayer) {
    cSingleton<cSceneManager>::sharedClass()->setCurScene(nullptr);
    EXPECT_FALSE(cPopUpManager::managedPopupStillAlive()) << "no current scene";
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    cUiPopupLayer* popups = manager->getCurScene()->getPopupLayer();
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive());
    popups->addChild(gfx::Node::create(), 0, 124);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive()) << "other popups do not count";
    popups->addChild(gfx::Node::create(), 0, cPopUpManager::kManagedPopupTag);
    EXPECT_FALSE(cPopUpManager::managedPopupStillAlive());
    popups->removeChildByTag(cPopUpManager::kManagedPopupTag);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive());
}

}  // namespace
