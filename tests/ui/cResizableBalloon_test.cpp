// @file Tests of the balloons and message boxes: factories, accessors and placing a resizable balloon over a control.
#include <gtest/gtest.h>

#include <string>

#include "UILayerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cBalloon.h"
#include "ui/cInputErrorPopup.h"
#include "ui/cMessageBox.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7ResizeblePopupLayer.h"
#include "ui/cQ7UiLayer.h"
#include "ui/cResizableBalloon.h"

namespace {

// Places a resizable balloon over controls in different parts of the window and checks where the
// balloon and its tail end up. SetUp writes a small sprite file, makeBalloon loads a fresh balloon
// from it, and control adds a 20 by 30 node for it to point at. The table test then compares the
// position of the balloon's UI node and the shift of its tail with worked values.
class cResizableBalloonTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("balloon"));
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("bg", 500).cell(-50, -30, 50, 30, -1, 0).bound(0, {-50, -30}, {50, 30});
        w.scene("tip", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        // The frame's header puts its centre at (50, 30), so its cell of 100 by 60 covers the
        // bound exactly. The tail sits at the middle of the lower edge.
        auto& m = w.multiScene("balloon", 1000);
        m.bound(0, {0, 0}, {100, 60});
        m.track("<bound>", 4).setScript("<bound>", 0, 60, 100, 0);
        auto& bg = m.track("<scene>resize", 1);
        bg.scene = 0;
        bg.hasHeader = true;
        bg.header.x = 50;
        bg.header.y = 30;
        auto& tail = m.track("<_scene>tail", 1);
        tail.scene = 1;
        tail.hasHeader = true;
        tail.header.x = 50;
        tail.header.y = 0;
        m.track("<text>body", 4).setScript("<text>", 10, 50, 90, 10);
        ASSERT_TRUE(writeSpr("cResizableBalloon_test.q7spr", w));
    }

    // Gives null both when creation fails and when the layout can't be loaded, so callers need a
    // single check.
    cResizableBalloon* makeBalloon() {
        cResizableBalloon* balloon = cResizableBalloon::create();
        if (!balloon || !balloon->initWithMultiSceneOfFile(file.c_str(), "balloon", false, 0)) return nullptr;
        return balloon;
    }
    gfx::Node* control(float x, float y) {
        gfx::Node* node = gfx::Node::create();
        node->setContentSize(gfx::Size(20, 30));
        node->setPosition(x, y);
        scene->addChild(node);
        return node;
    }

};

TEST_F(cResizableBalloonTest, ABalloonStaysInsideTheWindowAndItsTailKeepsPointingAtTheControl) {
    // The untouched place is the control's middle plus the gap: 600 + 20 / 2 = 610 and 100 + 30 +
    // 5 = 135. At the left edge the middle is 10, the balloon moves right by its whole reach of 50
    // to 60, and the tail goes back by 50. At the top, 735 becomes 690, as 690 + 30 = 720.
    const struct {
        const char* name;
        float controlX;
        float controlY;
        float x;
        float y;
        float tailShift;
    } rows[] = {
        {"middle", 600, 100, 610, 135, 0},
        {"near the left edge: right by the left reach", 0, 100, 60, 135, -50},
        {"near the right edge: left by the right reach", 1260, 100, 1220, 135, 50},
        {"near the top: lowered to fit", 600, 700, 610, 690, 0},
    };
    for (const auto& row : rows) {
        cResizableBalloon* balloon = makeBalloon();
        ASSERT_NE(balloon, nullptr) << row.name;
        EXPECT_EQ(balloon->getResizeDirection(), 3);
        EXPECT_EQ(balloon->getNode(), balloon);
        CCQ7Sprite* tail = balloon->getControlAsCCQ7Sprite(cResizableBalloon::kTailName);
        ASSERT_NE(tail, nullptr) << row.name;
        // Read before the placement, which moves the tail; only the difference is compared.
        const float tailX = tail->getPositionX();
        gfx::Node* parent = gfx::Node::create();
        scene->addChild(parent);
        balloon->SetPositionByParentControl(parent, control(row.controlX, row.controlY), 5.0f, 0);
        EXPECT_EQ(balloon->getParent(), parent) << row.name;
        EXPECT_NEAR(balloon->getUINode()->getPositionX(), row.x, 0.01f) << row.name;
        EXPECT_NEAR(balloon->getUINode()->getPositionY(), row.y, 0.01f) << row.name;
        EXPECT_NEAR(tail->getPositionX() - tailX, row.tailShift, 0.01f) << row.name;
    }
    cResizableBalloon* balloon = makeBalloon();
    ASSERT_NE(balloon, nullptr);
    // With no parent to hold the balloon, this reference keeps it alive for the last check.
    gfx::RefPtr<cResizableBalloon> keep(balloon);
    balloon->SetPositionByParentControl(nullptr, control(0, 0), 5.0f, 0);
    EXPECT_EQ(balloon->getParent(), nullptr) << "no parent: nothing happens";
}

}  // namespace
