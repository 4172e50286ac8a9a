// @file The received-goods fly-in and arrival burst: batch timing, sounds, what arrives, and the wait behind a reveal.
#include "social/cMailboxReceiveEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "items/V49ChestOpenPopup.h"
#include "social/MailFixture.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cQ7UiLayer.h"

namespace {

// Flights run on simulated frames and their sounds are read back from the audio engine's call log,
// so a test can check both by time and by order.
class ReceiveEffectTest : public mailtest::MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable effects;
        for (int id : {12, 13, 14, 15}) effects[id] = "se" + std::to_string(id) + ".ogg";
        sound->setSETable(effects);
        sound->SetSEOn(true);
        // Cleared last, so whatever the set-up itself logged does not count as a test's sound.
        gfx::AudioEngine::clearCallLog();
    }
    void TearDown() override {
        // Reset before anything else is torn down, so no later code follows a pointer to a reveal
        // that lived on a test's stack.
        V49ChestOpenPopup::isAlive = nullptr;
        cSingleton<cSoundManager>::purgeSharedClass();
        MailFixture::TearDown();
    }
    void extendGiftFile(Q7SprWriter& w) override {
        std::vector<std::string> scenes = {"eft_fly", "eft_coin", "eft_dia", "eft_arrive", "eft_key", "eft_mail",
                                           "eft_cardMileage"};
        for (int i = 1; i <= 6; ++i) scenes.push_back("eft_move_" + std::to_string(i));
        for (const std::string& name : scenes) w.multiScene(name, 300).bound(0, {0, 0}, {20, 20});
    }
    /// The sound files played since SetUp, in order.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& call : gfx::AudioEngine::getCallLog())
            if (call.op == "playEffect") out.push_back(call.path);
        return out;
    }
    std::vector<cMailboxReceiveEffect*> flights() {
        std::vector<cMailboxReceiveEffect*> out;
        // The popup layer can hold other nodes too, so the cast keeps just the fly-ins, in child
        // order.
        for (gfx::Node* child : popups()->getChildren())
            if (auto* effect = dynamic_cast<cMailboxReceiveEffect*>(child)) out.push_back(effect);
        return out;
    }
    static void frames(float seconds) {
        // The 1 ms margin keeps accumulated rounding from adding a frame: for 0.1 s the loop runs
        // at 0, 0.02, 0.04, 0.06 and 0.08, which is five frames, and stops near 0.1 whichever side
        // of it the sum falls.
        for (float t = 0; t < seconds - 0.001f; t += 0.02f) gfx::test::stepFrame(0.02f);
    }

    cSoundManager* sound = nullptr;
};

TEST_F(ReceiveEffectTest, ABatchStartsTwoTenthsApartAndEndsWithItsSounds) {
    // The index sets the delay: starts fall at 0, 0.2, 0.4 and 0.6 s. A flight takes 1 s, so the
    // landings are at 1.0, 1.2, 1.4 and 1.6 s.
    for (int index = 0; index < 4; ++index)
        cMailboxReceiveEffect::show(index, MailboxEffectReceiveHeart, gfx::Vec2(100, 100), gfx::Vec2(900, 600),
                                    nullptr, 1);
    std::vector<cMailboxReceiveEffect*> batch = flights();
    ASSERT_EQ(4u, batch.size());
    EXPECT_TRUE(cMailboxReceiveEffect::isShowed());
    auto shown = [&]() {
        int n = 0;
        for (cMailboxReceiveEffect* effect : batch) n += effect->isVisible();
        return n;
    };
    EXPECT_EQ(0, shown()) << "invisible until its start";
    frames(0.1f);
    EXPECT_EQ(1, shown());
    frames(0.2f);  // 0.3 s
    EXPECT_EQ(2, shown());
    frames(0.4f);  // 0.7 s
    EXPECT_EQ(4, shown());
    EXPECT_EQ(std::vector<std::string>(4, "se12.ogg"), sounds()) << "each start plays the move sound";
    frames(1.0f);  // 1.7 s: the last lands at 1.6 s
    // The last start comes before the first landing at 1.0 s, so the four move sounds precede the
    // landing sounds. The first three landings play ids 13, 14 and 15 in turn.
    EXPECT_EQ((std::vector<std::string>{"se12.ogg", "se12.ogg", "se12.ogg", "se12.ogg", "se13.ogg", "se14.ogg",
                                        "se15.ogg"}),
              sounds())
        << "the fourth lands silently";
    for (cMailboxReceiveEffect* effect : batch) {
        EXPECT_FALSE(effect->isFlying());
        EXPECT_FALSE(effect->getFlySprite()->isVisible());
        EXPECT_FLOAT_EQ(900.0f, effect->getFlySprite()->getPosition().x);
        EXPECT_FLOAT_EQ(600.0f, effect->getFlySprite()->getPosition().y);
    }
    EXPECT_TRUE(flights().size() == 4u) << "each lingers 2 s";
    // The last landing at 1.6 s plus 2 s gives 3.6 s, so at 3.7 s the whole batch has removed
    // itself. The pointers in batch are not used after this.
    frames(2.0f);  // 3.7 s
    EXPECT_TRUE(flights().empty());
    EXPECT_FALSE(cMailboxReceiveEffect::isShowed());
}

TEST_F(ReceiveEffectTest, WhatArrivesByType) {
    struct Case {
        eMailboxEffectType type;
        bool burst;
        // The kind the lobby's layers are refreshed with on landing, or -1 when no refresh is
        // expected.
        int sceneRefresh;
    };
    struct Probe : cQ7UiLayer {
        void refresh(eVantorDataType kind, void*) override { kinds.push_back(kind); }
        std::vector<int> kinds;
    };
    const std::vector<Case> cases = {
        {MailboxEffectReceiveGold, false, VantorDataCurrencyEffect_Gold},
        {MailboxEffectReceiveDia, false, VantorDataCurrencyEffect_Diamond},
        {MailboxEffectReceiveCardMileage, false, VantorDataCurrencyEffect_CardMileage},
        {MailboxEffectReceiveMenuItem, true, -1},
        {MailboxEffectReceiveExchange, true, -1},
        {MailboxEffectReceiveHeart, false, -1},
        {MailboxEffectReceiveCube, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* probe = new Probe();
        probe->init();
        lobby()->addChild(probe);
        // The lobby holds the probe from here on, so the creator's reference is given up; the
        // pointer stays good until the probe is removed at the end of the loop.
        probe->release();
        cMailboxReceiveEffect::show(0, c.type, gfx::Vec2(0, 0), gfx::Vec2(50, 50), nullptr, 1234);
        // Just past the landing at 1.0 s, when a burst has begun and has not yet ended.
        frames(1.1f);
        int bursts = 0;
        for (gfx::Node* child : popups()->getChildren()) bursts += dynamic_cast<cMailboxReceiveEndEffect*>(child) != nullptr;
        EXPECT_EQ(c.burst ? 1 : 0, bursts);
        std::vector<int> expected;
        if (c.sceneRefresh >= 0) expected.push_back(c.sceneRefresh);
        EXPECT_EQ(expected, probe->kinds);
        // 3.6 s in total, past the fly-in's end at 3.0 s. The layer must be empty again or the
        // next case would count this one's nodes.
        frames(2.5f);
        EXPECT_TRUE(popups()->getChildren().empty()) << "fly-in and burst are gone";
        probe->removeFromParentAndCleanup(true);
    }
    EXPECT_STREQ("eft_key", cMailboxReceiveEndEffect::sceneOf(MailboxEffectReceiveCube));
    EXPECT_STREQ("eft_arrive", cMailboxReceiveEndEffect::sceneOf(7));
}

TEST_F(ReceiveEffectTest, AnOpenRevealKeepsUnforcedFlyInsForLater) {
    struct Chest : V49ChestOpenPopup {} chest;
    V49ChestOpenPopup::isAlive = &chest;
    cMailboxReceiveEffect::show(0, MailboxEffectReceiveGold, gfx::Vec2(0, 0), gfx::Vec2(10, 10), nullptr, 5);
    EXPECT_TRUE(flights().empty()) << "handed to the reveal";
    EXPECT_EQ(1u, chest.getCurrencyEffects().size());
    _st_MailBoxReceviEffectInfo replay;
    replay.m_type = MailboxEffectReceiveGold;
    // isAlive still points to the chest here, so the second argument alone decides that this one
    // flies.
    cMailboxReceiveEffect::show(&replay, true);
    EXPECT_EQ(1u, flights().size()) << "the reveal's own replay is forced";
    // Must happen inside the test: the chest is destroyed on return, before TearDown runs.
    V49ChestOpenPopup::isAlive = nullptr;
}

}  // namespace
