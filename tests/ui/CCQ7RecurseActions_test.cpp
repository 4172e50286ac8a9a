// @file Tests of the subtree fades and tints: stepped values, relative mode, copies and reverses.
#include "ui/CCQ7RecurseActions.h"

#include <functional>
#include <string>

#include "host/engine/Menu.h"
#include "tests/ui/CustomActionFixture.h"

namespace {

using gfx::Color3B;

// Runs each action on the top node of a three-level tree and reads all levels, since the point of
// these actions is that one target changes its whole subtree.
class CCQ7RecurseActionsTest : public CustomActionFixture {
protected:
    /// parent 255 -> child 128 -> grandchild 64 (opacities); colours white, (10, 20, 30), (10, 20, 30).
    void buildTree() {
        // Makes a new tree on every call and overwrites the three pointers. Tests that loop remove
        // the old parent first, as it would otherwise stay in the scene.
        parent = addNode();
        child = addNode(parent);
        grandchild = addNode(child);
        child->setOpacity(128);
        grandchild->setOpacity(64);
        child->setColor(Color3B(10, 20, 30));
        grandchild->setColor(Color3B(10, 20, 30));
    }

    gfx::Node* parent = nullptr;
    gfx::Node* child = nullptr;
    gfx::Node* grandchild = nullptr;
};

struct OpacityRow {
    const char* name;
    // A function rather than a ready action, so that the action is made only when its row runs it
    // on a new tree.
    std::function<gfx::FiniteTimeAction*()> make;  ///< a 1 s action
    int mid[3];  ///< parent, child, grandchild after 0.5 s
    int end[3];  ///< after 1 s
};

TEST_F(CCQ7RecurseActionsTest, FadesSetTheWholeSubtreeAtEachStep) {
    // Relative trace at 0.5 s: o is 127, so the child gets 128 x 127 / 255 = 63 and the grandchild
    // 64 x 127 / 255 = 31, both cut down. The factors multiply up from step to step, so the result
    // depends on the number of updates and a changed step size needs new numbers.
    const OpacityRow rows[] = {
        {"fade-to absolute", [] { return CCQ7RecurseFadeTo::create(1.0f, 0, false); }, {127, 127, 127}, {0, 0, 0}},
        // Relative: every node is multiplied by o / 255 at every step.
        {"fade-to relative", [] { return CCQ7RecurseFadeTo::create(1.0f, 0, true); }, {127, 63, 31}, {0, 0, 0}},
        {"fade-to-ex absolute", [] { return CCQ7RecurseFadeToEX::create(1.0f, 200, 100, false); },
         {150, 150, 150}, {100, 100, 100}},
        {"fade-out absolute", [] { return CCQ7FadeOutEx::create(1.0f, false); }, {127, 127, 127}, {0, 0, 0}},
        {"fade-out relative", [] { return CCQ7FadeOutEx::create(1.0f, true); }, {127, 63, 31}, {0, 0, 0}},
        {"fade-in absolute", [] { return CCQ7FadeInEx::create(1.0f, false); }, {127, 127, 127}, {255, 255, 255}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        buildTree();
        parent->runAction(row.make());
        step(0.5f);
        EXPECT_EQ(parent->getOpacity(), row.mid[0]);
        EXPECT_EQ(child->getOpacity(), row.mid[1]);
        EXPECT_EQ(grandchild->getOpacity(), row.mid[2]);
        step(0.5f);
        EXPECT_EQ(parent->getOpacity(), row.end[0]);
        EXPECT_EQ(child->getOpacity(), row.end[1]);
        EXPECT_EQ(grandchild->getOpacity(), row.end[2]);
        // The action must also end by itself after its second, not just reach the last value.
        EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
        parent->removeFromParent();
    }
}

TEST_F(CCQ7RecurseActionsTest, FadeToStartsFromTheTargetsOpacityAndFadeToExFromItsOwn) {
    buildTree();
    parent->setOpacity(100);
    parent->runAction(CCQ7RecurseFadeTo::create(1.0f, 200, false));
    // A quarter of the way from 100 to 200 is 125. The grandchild gets the same value although it
    // started at 64, because only the target's opacity is taken as the start.
    step(0.25f);
    EXPECT_EQ(parent->getOpacity(), 125);
    EXPECT_EQ(grandchild->getOpacity(), 125);

    // Without the stop, the first fade would keep writing its own values to the same nodes.
    parent->stopAllActions();
    parent->runAction(CCQ7RecurseFadeToEX::create(1.0f, 0, 200, false));
    step(0.25f);
    // A quarter of the way from 0 to 200 is 50. Had it started from the 125 now on the target, it
    // would be at 143.
    EXPECT_EQ(parent->getOpacity(), 50);
    EXPECT_EQ(child->getOpacity(), 50);
}

TEST_F(CCQ7RecurseActionsTest, FadeInAppliesEachOpacityValueOnce) {
    buildTree();
    parent->runAction(CCQ7FadeInEx::create(1.0f, false));
    step(0.5f);
    ASSERT_EQ(child->getOpacity(), 127);
    // Changes the child behind the action's back: 5 stays as long as the action writes nothing.
    child->setOpacity(5);
    step(0.001f);  // t = 0.501 still gives 127: nothing is written
    EXPECT_EQ(child->getOpacity(), 5);
    step(0.01f);   // 0.511 gives 130
    EXPECT_EQ(child->getOpacity(), 130);
}

TEST_F(CCQ7RecurseActionsTest, FadeInKeepsItsLastOpacityAcrossRestarts) {
    buildTree();
    CCQ7FadeInEx* fade = CCQ7FadeInEx::create(1.0f, false);
    // The handle keeps the action alive after it finishes and the node lets go of it, so that it
    // can be read and run a second time.
    gfx::RefPtr<CCQ7FadeInEx> keep(fade);
    parent->runAction(fade);
    step(1.0f);
    EXPECT_EQ(fade->getLastOpacity(), 255);
    parent->setOpacity(40);
    // A maintainer who reuses a fade-in has to know this: the last opacity is not cleared on
    // restart, so the target stays at 40 instead of being shown again.
    parent->runAction(fade);   // restarted: t = 1 again gives 255, already applied
    step(1.0f);
    EXPECT_EQ(parent->getOpacity(), 40);
}

// There is no column for the grandchild, because `buildTree` gives it the child's colour and both
// must come out the same.
struct TintRow {
    const char* name;
    bool relative;
    Color3B parentMid, childMid, parentEnd, childEnd;
};

TEST_F(CCQ7RecurseActionsTest, TintSetsTheWholeSubtree) {
    // From white, half-way to (0, 100, 200) is (127, 177, 227) after cutting. In relative mode the
    // parent is multiplied by its own current colour too: 177 x 100 / 255 = 69 and 227 x 200 / 255
    // = 178, so it does not end at the requested colour.
    const TintRow rows[] = {
        {"absolute", false, {127, 177, 227}, {127, 177, 227}, {0, 100, 200}, {0, 100, 200}},
        // child (10, 20, 30) x (127, 177, 227) / 255, then x (0, 100, 200) / 255
        {"relative", true, {127, 177, 227}, {4, 13, 26}, {0, 69, 178}, {0, 5, 20}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        buildTree();
        parent->runAction(CCQ7RecurseTintTo::create(1.0f, 0, 100, 200, row.relative));
        step(0.5f);
        EXPECT_EQ(parent->getColor(), row.parentMid);
        EXPECT_EQ(child->getColor(), row.childMid);
        EXPECT_EQ(grandchild->getColor(), row.childMid);
        step(0.5f);
        EXPECT_EQ(parent->getColor(), row.parentEnd);
        EXPECT_EQ(grandchild->getColor(), row.childEnd);
        parent->removeFromParent();
    }
}

TEST_F(CCQ7RecurseActionsTest, TintStartsFromTheTargetColourNotTheStoredOne) {
    buildTree();
    parent->setColor(Color3B(100, 100, 100));
    CCQ7RecurseTintTo* tint = CCQ7RecurseTintTo::create(1.0f, 200, 200, 200, false);
    tint->setFromColor(0, 0, 0);
    parent->runAction(tint);
    step(0.5f);
    // Half-way from 100 to 200 is 150. The stored black would have given 100, so `setFromColor`
    // has no effect once the action starts on a target.
    EXPECT_EQ(child->getColor(), Color3B(150, 150, 150));
}

TEST_F(CCQ7RecurseActionsTest, ATintOfAMenuItemStartsFromTheColourItsChildrenShow) {
    gfx::Menu* menu = addNode<gfx::Menu>();
    gfx::MenuItem* item = addNode<gfx::MenuItem>(menu);
    gfx::Node* label = addNode(item);
    gfx::Node* under = addNode(label);
    EXPECT_EQ(CCQ7RecurseTintTo::getTintColorFromAllNode(item), Color3B::WHITE) << "nothing coloured yet";
    label->setColor(Color3B(50, 50, 50));
    under->setColor(Color3B(90, 90, 90));
    // The search goes from the node down and stops at the first colour that is not white. The
    // label is met before the node under it, so 50 wins over 90; null and an all-white tree both
    // give white.
    EXPECT_EQ(CCQ7RecurseTintTo::getTintColorFromAllNode(item), Color3B(50, 50, 50)) << "the first child tinted";
    EXPECT_EQ(CCQ7RecurseTintTo::getTintColorFromAllNode(under), Color3B(90, 90, 90)) << "the node itself first";
    EXPECT_EQ(CCQ7RecurseTintTo::getTintColorFromAllNode(nullptr), Color3B::WHITE);
    item->runAction(CCQ7RecurseTintTo::create(1.0f, 250, 250, 250, false));
    step(0.5f);
    EXPECT_EQ(item->getColor(), Color3B::WHITE) << "a menu item keeps its own colour";
    // Half-way from 50 to 250 is 150. Starting from the item's own white would give 252, a visible
    // jump to bright at the start.
    EXPECT_EQ(under->getColor(), Color3B(150, 150, 150)) << "from 50, not from the item's white";
}

TEST_F(CCQ7RecurseActionsTest, EasedOvershootStaysInByteRange) {
    buildTree();
    // Back-in dips below 0 early on: the opacity must not wrap around.
    parent->setOpacity(0);
    parent->runAction(gfx::EaseBackIn::create(CCQ7RecurseFadeTo::create(1.0f, 255, false)));
    // With the usual back-in curve, t = 0.2 gives about -0.046, so the opacity comes to about -12.
    // Stored in a byte without a limit it would wrap to around 244 and flash nearly opaque.
    step(0.2f);
    EXPECT_EQ(parent->getOpacity(), 0);
    // The parent was at 0 already, so only the grandchild, which began at 64, proves that the step
    // wrote a value.
    EXPECT_EQ(grandchild->getOpacity(), 0);
}

// A clone made by a plain fade or tint base class would change only the target and not its
// subtree. The cast in each row catches that, and the other checks make sure that mode, end value,
// duration and tag are carried over.
TEST_F(CCQ7RecurseActionsTest, ClonesKeepTheRecursiveClassAndValues) {
    struct Row {
        const char* name;
        gfx::FiniteTimeAction* action;
        std::function<bool(gfx::Action*)> sameClass;
    };
    const Row rows[] = {
        {"fade-to", CCQ7RecurseFadeTo::create(2.0f, 30, true),
         [](gfx::Action* a) { auto* c = dynamic_cast<CCQ7RecurseFadeTo*>(a);
                              return c && c->isRelative() && c->getToOpacity() == 30; }},
        {"fade-to-ex", CCQ7RecurseFadeToEX::create(2.0f, 10, 30, true),
         [](gfx::Action* a) { auto* c = dynamic_cast<CCQ7RecurseFadeToEX*>(a);
                              return c && c->isRelative() && c->getToOpacity() == 30; }},
        {"fade-in", CCQ7FadeInEx::create(2.0f, true),
         [](gfx::Action* a) { auto* c = dynamic_cast<CCQ7FadeInEx*>(a); return c && c->isRelative(); }},
        {"fade-out", CCQ7FadeOutEx::create(2.0f, true),
         [](gfx::Action* a) { auto* c = dynamic_cast<CCQ7FadeOutEx*>(a); return c && c->isRelative(); }},
        {"tint", CCQ7RecurseTintTo::create(2.0f, 1, 2, 3, true),
         [](gfx::Action* a) { auto* c = dynamic_cast<CCQ7RecurseTintTo*>(a);
                              return c && c->isRelative() && c->getToColor() == Color3B(1, 2, 3); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.action->setTag(7);
        gfx::FiniteTimeAction* copy = row.action->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(row.sameClass(copy));
        EXPECT_EQ(copy->getDuration(), 2.0f);
        EXPECT_EQ(copy->getTag(), 7);
    }
}

TEST_F(CCQ7RecurseActionsTest, ReversesAsTabled) {
    // Fade-to and tint-to have no reverse and answer null, so a caller must check before putting
    // the result into a sequence.
    EXPECT_EQ(CCQ7RecurseFadeTo::create(1.0f, 0, false)->reverse(), nullptr);
    EXPECT_EQ(CCQ7RecurseTintTo::create(1.0f, 0, 0, 0, false)->reverse(), nullptr);

    // Fade-out and fade-in turn into each other and keep duration and mode. Each result also holds
    // an action of the opposite class as its own reverse.
    auto* in = dynamic_cast<CCQ7FadeInEx*>(CCQ7FadeOutEx::create(1.5f, true)->reverse());
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->isRelative());
    EXPECT_EQ(in->getDuration(), 1.5f);
    EXPECT_NE(dynamic_cast<CCQ7FadeOutEx*>(in->getReverseAction()), nullptr);

    auto* out = dynamic_cast<CCQ7FadeOutEx*>(CCQ7FadeInEx::create(1.5f, false)->reverse());
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(out->isRelative());
    EXPECT_NE(dynamic_cast<CCQ7FadeInEx*>(out->getReverseAction()), nullptr);

    // The reversed fade-to-ex runs from 30 to 10.
    buildTree();
    parent->runAction(CCQ7RecurseFadeToEX::create(1.0f, 10, 30, false)->reverse());
    // Half-way from 30 to 10 is 20, which the forward run would show as well; the 10 at the end is
    // what proves the direction.
    step(0.5f);
    EXPECT_EQ(child->getOpacity(), 20);
    step(0.5f);
    EXPECT_EQ(child->getOpacity(), 10);
}

}  // namespace
