// @file Tests of the punched-hole zoom: scaled rectangles per step, wrong targets, copies and reverses.
#include "ui/ccChangeRect.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/render/Q7FileUtils.h"
#include "tests/support/Q7SprWriter.h"
#include "tests/ui/CustomActionFixture.h"
#include "ui/CCQ7PunchedNode.h"

namespace {

using gfx::Rect;

// Runs the zoom action on a punched node and compares the hole with rectangles worked out by hand.
// The hole is scaled about its own centre, from the start scale to the end scale over the action's
// duration. SetUp writes the mask sprite to a temporary directory on the search path, and TearDown
// removes both again.
class ccChangeRectTest : public CustomActionFixture {
protected:
    void SetUp() override {
        CustomActionFixture::SetUp();
        std::string patternText = ::testing::TempDir() + "orvith_chrect_XXXXXX";
        // mkdtemp writes the final name into the buffer it is given, so it needs a writable string
        // and not a literal.
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("mask", 1000).cell(0, 0, 8, 8, -1, 0);
        w.write(dir_ + "/mask.q7spr");
        Q7FileUtils::addSearchPath((dir_ + "/").c_str(), 0, 0);
    }
    void TearDown() override {
        Q7FileUtils::ResetForTest();
        // The file has to go first, since rmdir removes only an empty directory.
        std::remove((dir_ + "/mask.q7spr").c_str());
        rmdir(dir_.c_str());
        CustomActionFixture::TearDown();
    }

    // Compares field by field with a float tolerance, as the scaled values need not be exact.
    static void expectRect(const Rect& actual, const Rect& expected) {
        EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
        EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
        EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
        EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
    }

    std::string dir_;
};

TEST_F(ccChangeRectTest, ZoomsTheHoleAboutItsCentre) {
    CCQ7PunchedNode* punched = CCQ7PunchedNode::nodeWithScene("mask.q7spr", 0);
    ASSERT_NE(punched, nullptr);
    scene->addChild(punched);
    const Rect hole(100, 100, 50, 50);
    ccChangeRect* zoom = ccChangeRect::create(1.0f, 2.1f, 1.0f, hole);
    // The centre is (125, 125) and the side 50 * 2.1 = 105, so the origin is 125 - 52.5 = 72.5.
    expectRect(zoom->calqRect(2.1f), Rect(72.5f, 72.5f, 105, 105));
    punched->runAction(zoom);
    // A step of no time applies the start scale, so the hole is already enlarged in the first
    // frame.
    step(0.0f);
    expectRect(punched->getPunchedRect(), Rect(72.5f, 72.5f, 105, 105));
    // Halfway, the scale is (2.1 + 1.0) / 2 = 1.55. The side is 77.5 and the origin 125 - 38.75 =
    // 86.25.
    step(0.5f);
    expectRect(punched->getPunchedRect(), Rect(86.25f, 86.25f, 77.5f, 77.5f));  // scale 1.55
    step(0.5f);
    expectRect(punched->getPunchedRect(), hole);
}

TEST_F(ccChangeRectTest, AnotherTargetMakesItAPlainDelay) {
    gfx::Node* node = addNode();
    bool done = false;
    // A plain node has no hole to change, yet the action must still last its full second before
    // the next one in the sequence runs.
    runThenFlag(node, ccChangeRect::create(1.0f, 2.0f, 1.0f, Rect(0, 0, 10, 10)), &done);
    step(0.5f);
    EXPECT_FALSE(done);
    step(0.5f);
    EXPECT_TRUE(done);
}

TEST_F(ccChangeRectTest, CopyKeepsAndReverseSwapsTheScales) {
    const Rect hole(0, 0, 10, 20);
    ccChangeRect* zoom = ccChangeRect::create(1.0f, 3.0f, 1.0f, hole);
    ccChangeRect* copy = zoom->clone();
    ASSERT_NE(copy, nullptr);
    // The scale is passed in, so equal results show that the copy has the same base rectangle.
    expectRect(copy->calqRect(3.0f), zoom->calqRect(3.0f));
    ccChangeRect* back = zoom->reverse();
    ASSERT_NE(back, nullptr);
    CCQ7PunchedNode* punched = CCQ7PunchedNode::nodeWithScene("mask.q7spr", 0);
    ASSERT_NE(punched, nullptr);
    scene->addChild(punched);
    punched->runAction(back);
    step(0.0f);
    expectRect(punched->getPunchedRect(), hole);
    step(1.0f);
    // Reversed, the zoom ends at scale 3 about the centre (5, 10): the size is 30 by 60 and the
    // origin (5 - 15, 10 - 30).
    expectRect(punched->getPunchedRect(), Rect(-10, -20, 30, 60));
}

}  // namespace
