// @file Tests of the result scene's received-goods flight to the top bar's gift button.
#include "ingame/scene/cGameResultScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultFixture.h"
#include "core/cCallTrace.h"
#include "support/ProbeRecorder.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "social/cMailboxReceiveEffect.h"
#include "text/cUtil.h"
#include "ui/cLayout.h"

using namespace ingame_test;

namespace {

class ResultMailboxTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        scene = cGameResultScene::node();
        running->addChild(scene);
        // Tracing starts once the scene is built and attached, and the list is emptied, so the
        // tests see only the calls they cause themselves.
        cCallTrace::setEnabled(true);
        cCallTrace::clear();
    }
    void TearDown() override {
        cCallTrace::clear();
        ResultFixture::TearDown();
    }

    cGameResultScene* scene = nullptr;
};

}  // namespace

TEST_F(ResultMailboxTest, TheGoodsFlyFromTheScreenCentreToTheGiftButton) {
    cGNB_TopUI* top = addTopBar(scene, SCENE_GAMERESULT);
    ASSERT_NE(nullptr, top);
    gfx::Node* gift = top->getControl("<btn>gift");
    ASSERT_NE(nullptr, gift);
    scene->SetMailboxEffect();
    // Comparing the whole list instead of searching it also fails on a second flight or on any
    // other traced call.
    EXPECT_EQ(std::vector<std::string>{"cMailboxReceiveEffect::show(0,5,1)"}, cCallTrace::calls()) << "one flight";
    const _st_MailBoxReceviEffectInfo& flight = testprobe::lastMailboxEffect();
    EXPECT_EQ(0, flight.m_index);
    EXPECT_EQ(MailboxEffectReceiveExchange, flight.m_type);
    EXPECT_EQ(1, flight.m_nCount);
    EXPECT_EQ(nullptr, flight.m_pDelegate);
    const gfx::Vec2 centre = cLayout::getScreenCenter();
    EXPECT_FLOAT_EQ(centre.x, flight.m_start.x);
    EXPECT_FLOAT_EQ(centre.y, flight.m_start.y);
    const gfx::Vec2 target = cUtil::getNodeCenterWorldPosition(gift);
    EXPECT_FLOAT_EQ(target.x, flight.m_end.x);
    EXPECT_FLOAT_EQ(target.y, flight.m_end.y);
    // If both points had the same x, a flight with its ends swapped, or one that stays at the
    // centre, could pass the x checks above.
    EXPECT_NE(centre.x, target.x) << "the gift button is away from the centre";
}

TEST_F(ResultMailboxTest, NoTopBarOrNoGiftButtonMeansNoFlight) {
    scene->SetMailboxEffect();
    EXPECT_TRUE(cCallTrace::calls().empty()) << "no top bar on the shown scene";

    cGNB_TopUI* top = addTopBar(scene, SCENE_GAMERESULT);
    ASSERT_NE(nullptr, top);
    // addTopBar is needed for the scene registration. Its bar is then swapped for an empty one
    // under the same tag, so a bar is present on the shown scene and the missing gift button is
    // the only reason left for no flight.
    top->removeFromParent();
    scene->addChild(cGNB_TopUI::create(), cGNBManager::kBarZOrder, cGNBManager::kTopUITag);  // no controls
    scene->SetMailboxEffect();
    EXPECT_TRUE(cCallTrace::calls().empty()) << "a bar without the gift button";
}
