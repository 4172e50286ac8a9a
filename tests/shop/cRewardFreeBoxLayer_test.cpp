// @file Tests of the lobby's free box button: pictures by boxes left, the count-down and the button.
#include "shop/cRewardFreeBoxLayer.h"

#include <gtest/gtest.h>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "items/RevealFiles.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Drives the free box layer with a pinned clock and with the left count and last open time kept in
// the shared global state. The fixture writes a small sprite file, so a test can read back which
// box picture was drawn, and it records outgoing messages so they can be counted. A test sets the
// global state and then creates the layer, or calls its update or command method to make it look
// again. The cool-down, the left count and the open time are reset in TearDown.
constexpr int64_t kNow = 1800000000;

class RewardFreeBoxTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // With the wall clock fixed and no server offset, server time is exactly kNow, so
        // cool-downs can be compared to the second.
        gfx::Clock::setWallSeconds(kNow);
        global()->setServerTimeDiff(0);
        Q7SprWriter w = buttonAndPanelWriter();
        w.scene("freebox_0", 900).cell(0, 0, 40, 40, -1, 0);
        w.scene("freebox_1", 900).cell(0, 0, 40, 40, -1, 0);
        itemstest::RevealLayout(w, "freeBoxBtn", {"<_scene>bg_off", "<_scene>bg_on", "<_text>next", "<_text>cooltime",
                                                  "<_text>open", "<_layer>box1", "<_layer>box2", "<layer>balloon"});
        itemstest::RevealLayout(w, "freeBoxBtn_ef", {});
        itemstest::RevealLayout(w, "PlayBouns_balloon", {"<text>1"});
        ASSERT_TRUE(writeSpr(cRewardFreeBoxLayer::kFile, w));
        loadTexts({{"mg11029", "Next in ##DISPLAYTIME2##"}, {"s6394", "Every ##REOPENCOOLTIME## h"}});
        // The cool-down is a program-wide variable, so its old value is kept for TearDown to
        // restore.
        m_savedCool = REWARD_FREE_BOX_COOLTIME;
        REWARD_FREE_BOX_COOLTIME = 7200;
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        REWARD_FREE_BOX_COOLTIME = m_savedCool;
        global()->setRewardFreeBoxLeftCount(0);
        global()->setRewardFreeBoxLastOpenTime(0);
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    cRewardFreeBoxLayer* shown() {
        cRewardFreeBoxLayer* box = cRewardFreeBoxLayer::create();
        if (box) cSceneManager::sharedClass()->getCurScene()->addChild(box);
        return box;
    }
    /// The scene name of the box picture in the control, "" when none.
    static std::string boxOf(cRewardFreeBoxLayer* box, const char* control) {
        gfx::Node* holder = box->getControl(control);
        if (!holder || holder->getChildren().empty()) return std::string();
        // Looks at the front child alone, so the picture has to be the first child of its holder
        // to be found.
        auto* sprite = dynamic_cast<CCQ7Sprite*>(holder->getChildren().front());
        return sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : std::string();
    }
    static bool visible(cRewardFreeBoxLayer* box, const char* control) {
        gfx::Node* node = box->getControl(control);
        // A missing control counts as hidden, just like one that is switched off.
        return node && node->isVisible();
    }
    int m_savedCool = 0;
};

TEST_F(RewardFreeBoxTest, TheBoxPicturesFollowTheBoxesLeft) {
    // Boxes are used up from the first slot: with 1 left, box1 shows freebox_0 while box2 still
    // shows freebox_1. The glow goes only at 0.
    const struct {
        int left;
        const char* box1;
        const char* box2;
        bool glow;
    } rows[] = {{2, "freebox_1", "freebox_1", true}, {1, "freebox_0", "freebox_1", true}, {0, "freebox_0", "freebox_0", false}};
    for (const auto& row : rows) {
        global()->setRewardFreeBoxLeftCount(row.left);
        cRewardFreeBoxLayer* box = shown();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxOf(box, "<_layer>box1"), row.box1) << row.left;
        EXPECT_EQ(boxOf(box, "<_layer>box2"), row.box2) << row.left;
        EXPECT_EQ(box->getChildByTag(cRewardFreeBoxLayer::kTagGlow) != nullptr, row.glow) << row.left;
        EXPECT_EQ(visible(box, "<_scene>bg_off"), row.left == 0);
        EXPECT_EQ(visible(box, "<_text>open"), row.left != 0);
        box->removeFromParent();
    }
}

TEST_F(RewardFreeBoxTest, TheCountDownStopsAtZeroAndRedrawsWhenABoxArrives) {
    // Opened 7000 s ago with a cool-down of 7200 s leaves 200 s.
    global()->setRewardFreeBoxLastOpenTime(kNow - 7000);
    cRewardFreeBoxLayer* box = shown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(cRewardFreeBoxLayer::remainingCoolTime(), 200);
    // Now 9000 s ago, 1800 s past the cool-down, so a plain subtraction would give -1800.
    global()->setRewardFreeBoxLastOpenTime(kNow - 9000);
    box->updateRewardFreeBoxLayer(1.0f);
    EXPECT_EQ(cRewardFreeBoxLayer::remainingCoolTime(), 0) << "never below zero past the cool-down";
    // The count changes without any call to the layer; the next update has to notice it and
    // redraw.
    global()->setRewardFreeBoxLeftCount(1);
    box->updateRewardFreeBoxLayer(1.0f);
    EXPECT_EQ(box->getBoxesLeft(), 1);
    EXPECT_EQ(boxOf(box, "<_layer>box2"), "freebox_1");
}

TEST_F(RewardFreeBoxTest, TheCoolDownOfOpenTimesAtTheEndsOfTheRange) {
    // Open time plus cool-down stops at INT64_MAX instead of wrapping, which leaves INT64_MAX -
    // kNow in the first row. In the second the difference is too large as well and stops at
    // INT64_MAX.
    const struct {
        const char* name;
        int64_t clock, opened, left;
    } rows[] = {
        {"an open time at the top", kNow, INT64_MAX, INT64_MAX - kNow},
        {"an open time at the top, a clock at the bottom", INT64_MIN, INT64_MAX, INT64_MAX},
        {"an open time at the bottom, a clock at the top", INT64_MAX, INT64_MIN, 0},
    };
    for (const auto& row : rows) {
        global()->setServerTime(row.clock);
        global()->setRewardFreeBoxLastOpenTime(row.opened);
        EXPECT_EQ(row.left, cRewardFreeBoxLayer::remainingCoolTime()) << row.name;
    }
}

TEST_F(RewardFreeBoxTest, TheButtonOpensABoxOnlyWhileOneIsLeft) {
    cRewardFreeBoxLayer* box = shown();
    ASSERT_NE(box, nullptr);
    box->onPopupCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_TRUE(nettest::BodiesOf(net->getSentMessages(), 15081).empty()) << "no box left: the balloon instead";
    // Ten frames of 0.05 s let 0.5 s pass, so the command delay of the first press cannot swallow
    // the next one.
    gfx::test::stepFrames(10, 0.05f);
    global()->setRewardFreeBoxLeftCount(1);
    box->onPopupCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 15081).size(), 1u) << "the first tap opens";
    // No frame runs between the two presses, so the count of sent messages must stay at 1.
    box->onPopupCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 15081).size(), 1u) << "the second within the command delay";
}

}  // namespace
