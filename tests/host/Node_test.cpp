// @file Tests of the scene-graph node: ownership, child order, transforms, life cycle, clean-up, appearance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/Node.h"
#include "host/engine/Scheduler.h"

using namespace gfx;

namespace {

/// Records its life-cycle calls and its destruction.
class Probe : public Node {
public:
    // The new probe starts with one reference, and autorelease() leaves that one to the pool. It
    // lasts until the next drain unless a parent or a retain() holds it too. The journal has to
    // outlive the probe, because the destructor still writes to it.
    static Probe* make(std::vector<std::string>* journal, const std::string& name) {
        auto* p = new Probe(journal, name);
        p->autorelease();
        return p;
    }
    // The entry is written before the base call, so a parent's line comes ahead of those of the
    // children that enter through it.
    void onEnter() override {
        journal_->push_back(name_ + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back(name_ + ":entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        // Written before the base call for the same reason: the parent's exit is recorded ahead of
        // its children's.
        journal_->push_back(name_ + ":exit");
        Node::onExit();
    }
    // This body runs before ~Node(), so the inherited name_ is still valid here.
    ~Probe() override { journal_->push_back(name_ + ":destroyed"); }

    /// Removes itself with clean-up on its first tick, then touches its own fields.
    void tickAndLeave(float) {
        ++ticks;
        // This gives up the parent's reference. During the callback the count goes from 2 (scene
        // and scheduler) to 1, and the scheduler's reference alone keeps the next line's use of
        // name_ valid.
        removeFromParentAndCleanup(true);
        journal_->push_back(name_ + ":after-remove " + std::to_string(getReferenceCount()));
    }
    void tick(float) { ++ticks; }

    int ticks = 0;

private:
    // name_ belongs to the base class, so it is assigned in the body; an initialiser list can only
    // name Probe's own members.
    Probe(std::vector<std::string>* journal, const std::string& name) : journal_(journal) { name_ = name; }
    std::vector<std::string>* journal_;
};

// Looks for an exact match at any position, for checks where the order of the entries does not
// matter.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& e : v) {
        if (e == s) return true;
    }
    return false;
}

}  // namespace

class NodeTest : public HostEngineFixture {
protected:
    // As a member of the derived fixture it is destroyed after TearDown() but before the base
    // fixture's destructor, so every probe has to be gone by the end of TearDown().
    std::vector<std::string> journal;  ///< outlives the scene, which writes to it at tear-down
};

TEST_F(NodeTest, ChildrenAreRetainedAndTheSubtreeGoesWithTheParent) {
    Probe* parent = Probe::make(&journal, "parent");
    Probe* child = Probe::make(&journal, "child");
    Probe* grandchild = Probe::make(&journal, "grandchild");
    // No tree holds the parent, so without this reference the drain in stepFrame() would destroy
    // it and everything below it.
    parent->retain();
    parent->addChild(child);
    child->addChild(grandchild);
    // One reference is the pool's from creation, the other is the parent's.
    EXPECT_EQ(2u, child->getReferenceCount()) << "adding retains";

    Probe* removed = Probe::make(&journal, "removed");
    parent->addChild(removed);
    parent->removeChild(removed, true);
    // Back from 2 to 1. The pool's reference is what still allows reading the removed node until
    // the next drain.
    EXPECT_EQ(1u, removed->getReferenceCount()) << "removing releases";
    EXPECT_EQ(nullptr, removed->getParent());

    test::stepFrame(0.0f);  // the pool drains: only the tree's references remain
    EXPECT_TRUE(contains(journal, "removed:destroyed"));
    EXPECT_EQ(1u, child->getReferenceCount());

    // This is the last reference, so the parent is destroyed at once; it releases the child, whose
    // count falls from 1 to 0, and the child does the same to the grandchild.
    parent->release();
    EXPECT_TRUE(contains(journal, "parent:destroyed"));
    EXPECT_TRUE(contains(journal, "child:destroyed"));
    EXPECT_TRUE(contains(journal, "grandchild:destroyed"));
}

namespace {
// An init() that answers false sends the generated create() down its failure path.
class RefusingNode : public Node {
public:
    GFX_CREATE_FUNC(RefusingNode)
    bool init() override { return false; }
};
}  // namespace

TEST_F(NodeTest, FactoryAnswersNullWhenInitFails) {
    EXPECT_EQ(nullptr, RefusingNode::create());  // and deletes the object (leak check)
    Node* ok = Node::create();
    ASSERT_NE(nullptr, ok);
    // A node from create() belongs to the pool, so a caller who wants to keep it past the next
    // drain must retain it or add it to a parent.
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(ok));
}

// Builds the chain a, b, c and then makes three calls that must be refused, each leaving the tree
// as it was.
TEST_F(NodeTest, AddChildRefusesSecondParentSelfAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    // a has no parent yet, so the check for a second parent cannot catch this; the refusal has to
    // come from finding a among the ancestors of c.
    c->addChild(a);  // cycle
    a->addChild(a);  // self
    Node* other = Node::create();
    other->addChild(c);  // already has a parent
    EXPECT_EQ(0u, c->getChildrenCount());
    EXPECT_EQ(1u, a->getChildrenCount());
    EXPECT_EQ(0u, other->getChildrenCount());
    EXPECT_EQ(b, c->getParent());
    // One line for each refusal and none for the two accepted calls, so any further log line from
    // addChild() changes this count.
    EXPECT_EQ(3u, logLines.size());
}

TEST_F(NodeTest, ChildOrderIsZThenArrivalAndTagLookupTakesTheFirst) {
    Node* parent = Node::create();
    struct Row {
        int z;
        int tag;
    } rows[] = {{0, 1}, {-1, 2}, {0, 3}, {2, 0x40000000}, {-1, static_cast<int>(0xFADEFADEu)}, {0, 3}};
    // Keeps the nodes in order of arrival, so nodes[i] belongs to rows[i] wherever the parent
    // sorts it.
    std::vector<Node*> nodes;
    for (const auto& row : rows) {
        Node* n = Node::create();
        parent->addChild(n, row.z, row.tag);
        nodes.push_back(n);
    }
    // Ascending z, and arrival order within one z: rows 1 and 4 have z -1, rows 0, 2 and 5 have z
    // 0, and row 3 has z 2.
    std::vector<Node*> expected = {nodes[1], nodes[4], nodes[0], nodes[2], nodes[5], nodes[3]};
    EXPECT_EQ(expected, parent->getChildren());
    EXPECT_EQ(nodes[2], parent->getChildByTag(3)) << "first in draw order";
    // The tag is negative as an int, so lookup must not treat negative values as absent.
    EXPECT_EQ(nodes[4], parent->getChildByTag(static_cast<int>(0xFADEFADEu)));
    EXPECT_EQ(0x40000000, nodes[3]->getTag());
    EXPECT_EQ(nullptr, parent->getChildByTag(99));
    EXPECT_EQ(-1, Node::create()->getTag()) << "default tag";

    parent->reorderChild(nodes[0], 0);  // same z, new arrival: last of z 0
    expected = {nodes[1], nodes[4], nodes[2], nodes[5], nodes[0], nodes[3]};
    EXPECT_EQ(expected, parent->getChildren());
    // -5 is below the lowest z present, -1, so the node moves from the last place to the first.
    nodes[3]->setLocalZOrder(-5);
    EXPECT_EQ(nodes[3], parent->getChildren().front());

    parent->removeChildByTag(99);  // absent: nothing
    parent->removeChildByTag(3);   // first match only
    // Nodes 2 and 5 shared tag 3. The first of them is gone, so the lookup now reaches the second,
    // and five of the six children are left.
    EXPECT_EQ(nodes[5], parent->getChildByTag(3));
    EXPECT_EQ(5u, parent->getChildrenCount());
    parent->removeAllChildren();
    EXPECT_EQ(0u, parent->getChildrenCount());
}

TEST_F(NodeTest, TransformsAndConversionsAreInverse) {
    struct Row {
        const char* name;
        Vec2 position;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation, skewX;
    } rows[] = {
        {"plain", {10, 20}, {0, 0}, false, 1, 1, 0, 0},
        {"anchored scaled", {100, 50}, {0.5f, 0.5f}, false, 2, 3, 0, 0},
        {"rotated", {-40, 7}, {0.5f, 0}, false, 1, 1, 33, 0},
        {"ignore anchor skewed", {5, 5}, {1, 1}, true, 0.5f, 1.5f, -80, 20},
    };
    // The root has its own position, rotation and scale, so the conversions below must go through
    // a parent's transform as well as the node's own.
    Node* root = Node::create();
    root->setPosition(300, 200);
    root->setRotation(15);
    root->setScale(1.25f);
    for (const auto& row : rows) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 30));
        n->setPosition(row.position);
        n->setAnchorPoint(row.anchor);
        n->ignoreAnchorPointForPosition(row.ignoreAnchor);
        n->setScaleX(row.scaleX);
        n->setScaleY(row.scaleY);
        n->setRotation(row.rotation);
        n->setSkewX(row.skewX);
        root->addChild(n);
        // The points are the origin, one outside the content and the corner opposite the origin.
        for (Vec2 p : {Vec2(0, 0), Vec2(13, -4), Vec2(40, 30)}) {
            Vec2 back = n->convertToNodeSpace(n->convertToWorldSpace(p));
            // The tolerance covers float rounding: the world coordinates run to hundreds, and the
            // way back goes through an inverted matrix.
            EXPECT_NEAR(p.x, back.x, 1e-3f) << row.name;
            EXPECT_NEAR(p.y, back.y, 1e-3f) << row.name;
        }
    }

    // Known values: anchor in the middle places the content around the position.
    Node* n = Node::create();
    n->setContentSize(Size(40, 30));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    // The left edge is 100 - 0.5 * 40 = 80 and the bottom edge is 100 - 0.5 * 30 = 85.
    EXPECT_EQ(Rect(80, 85, 40, 30), n->getBoundingBox());
    n->setScale(2);
    // Scaling works around the anchor: 100 - 2 * 20 = 60 and 100 - 2 * 15 = 70, with the size
    // doubled to 80 by 60.
    EXPECT_EQ(Rect(60, 70, 80, 60), n->getBoundingBox());
    // Rotation is clockwise: the point right of the anchor goes below it.
    Node* r = Node::create();
    r->setRotation(90);
    Vec2 p = r->convertToWorldSpace(Vec2(10, 0));
    // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly zero
    // in floating point.
    EXPECT_NEAR(0.0f, p.x, 1e-4f);
    EXPECT_NEAR(-10.0f, p.y, 1e-4f);
    // Ignoring the anchor: the position names the bottom-left corner.
    Node* ig = Node::create();
    ig->setContentSize(Size(40, 30));
    ig->setAnchorPoint(Vec2(0.5f, 0.5f));
    ig->ignoreAnchorPointForPosition(true);
    ig->setPosition(100, 100);
    EXPECT_EQ(Rect(100, 100, 40, 30), ig->getBoundingBox());
}

TEST_F(NodeTest, ParentsEnterBeforeChildrenAndLateChildrenEnterAtOnce) {
    Probe* parent = Probe::make(&journal, "p");
    parent->addChild(Probe::make(&journal, "c"));
    Scene* scene = Scene::create();
    scene->addChild(parent);
    // The scene is not running yet, so adding to it sends no life-cycle call.
    EXPECT_FALSE(parent->isRunning());
    Director::getInstance()->runWithScene(scene);
    // Entering takes two passes: the whole subtree gets onEnter() before any node gets
    // onEnterTransitionDidFinish().
    EXPECT_EQ((std::vector<std::string>{"p:enter", "c:enter", "p:entered", "c:entered"}), journal);
    EXPECT_TRUE(parent->isRunning());

    journal.clear();
    // The parent is already running, so both calls arrive inside addChild(), without a frame being
    // stepped.
    parent->addChild(Probe::make(&journal, "late"));
    EXPECT_EQ((std::vector<std::string>{"late:enter", "late:entered"}), journal);

    journal.clear();
    parent->removeFromParentAndCleanup(true);
    // The parent leaves first, then its children in child order. There is no "destroyed" entry
    // because the pool still holds the probes, which also keeps the next read of parent valid.
    EXPECT_EQ((std::vector<std::string>{"p:exit", "c:exit", "late:exit"}), journal);
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, NodeRemovingItselfInItsCallbackLivesUntilTheStepReturns) {
    Scene* scene = runScene();
    Probe* p = Probe::make(&journal, "self");
    scene->addChild(p);
    test::stepFrame(0.0f);  // drains the pool: the scene holds the only reference
    ASSERT_EQ(1u, p->getReferenceCount());
    // An interval of 0 means a call on every frame.
    p->schedule(GFX_SCHEDULE_SELECTOR(Probe::tickAndLeave), 0.0f);
    // From here on p points to a destroyed object, so the checks below use only the journal, the
    // scene and the scheduler.
    test::stepFrame(0.1f);
    // Alive inside the callback (the scheduler holds it), gone right after.
    EXPECT_TRUE(contains(journal, "self:after-remove 1"));
    EXPECT_TRUE(contains(journal, "self:destroyed"));
    EXPECT_EQ(0u, scene->getChildrenCount());
    test::stepFrame(0.1f);  // nothing left scheduled for it
    EXPECT_EQ(0u, Director::getInstance()->getScheduler()->getEntryCount());
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReAddingResumes) {
    Scene* scene = runScene();
    Probe* p = Probe::make(&journal, "mover");
    // The test steps frames while p is outside the tree, so it needs a reference of its own to
    // keep p alive.
    p->retain();
    scene->addChild(p);
    p->schedule(GFX_SCHEDULE_SELECTOR(Probe::tick), 0.0f);
    test::stepFrame(0.1f);
    EXPECT_EQ(1, p->ticks);

    p->removeFromParentAndCleanup(false);
    test::stepFrames(3, 0.1f);
    EXPECT_EQ(1, p->ticks) << "a removed node's callbacks are paused";
    scene->addChild(p);
    test::stepFrame(0.1f);
    // One more tick for one more frame: the three frames spent outside the tree are not made up
    // for.
    EXPECT_EQ(2, p->ticks) << "and resume in a running tree";

    p->removeFromParentAndCleanup(true);
    // Adding it again resumes only what is still scheduled, and clean-up has left nothing, so the
    // count stays at 2.
    scene->addChild(p);
    test::stepFrames(2, 0.1f);
    EXPECT_EQ(2, p->ticks) << "clean-up unscheduled it for good";
    p->release();
}

TEST_F(NodeTest, CascadeControlsDisplayedOpacityAndColour) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(128, child->getDisplayedOpacity()) << "cascade is off by default";
    parent->setCascadeOpacityEnabled(true);
    // 16384 / 255 is 64.25. Switching the cascade on updates the child at once, with no further
    // set call.
    EXPECT_EQ(64, child->getDisplayedOpacity()) << "128 * 128 / 255 truncated";
    // The child's own opacity is kept apart from the displayed one, which is why a later change of
    // the parent can be worked out afresh.
    EXPECT_EQ(128, child->getOpacity());
    parent->setOpacity(255);
    EXPECT_EQ(128, child->getDisplayedOpacity());

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(100, 255, 200));
    // Each channel is parent * child / 255: 255 * 100 / 255 = 100, 128 * 255 / 255 = 128 and 0 *
    // 200 / 255 = 0.
    EXPECT_EQ(Color3B(100, 128, 0), child->getDisplayedColor());
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(Color3B(100, 255, 200), child->getDisplayedColor());
}

TEST_F(NodeTest, UserDataAndUserObject) {
    Node* n = Node::create();
    // The value needs all 64 bits, so storage of 32 bits anywhere on the way would show.
    n->setUserValue(INT64_C(0x123456789ABCDEF0));
    EXPECT_EQ(INT64_C(0x123456789ABCDEF0), n->getUserValue());
    int marker = 0;
    n->setUserData(&marker);
    EXPECT_EQ(&marker, n->getUserData());
    Node* object = Node::create();
    n->setUserObject(object);
    // The user object is retained, unlike the plain pointer above, and setting null gives that
    // reference back.
    EXPECT_EQ(2u, object->getReferenceCount());
    n->setUserObject(nullptr);
    EXPECT_EQ(1u, object->getReferenceCount());
    n->setIsVisible(false);
    EXPECT_FALSE(n->isVisible());
    EXPECT_FALSE(n->getIsVisible());
}
