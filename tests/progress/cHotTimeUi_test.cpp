// @file Tests of the hot-time panel: the special reward of the game-over record, the bonus balloon's order and
// the idle view that follows the show animation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/GAMEOVERUSERINFO.h"
#include "progress/cHotTimeUi.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"

namespace {

// Starts from a record of zero bytes, so a reward that the caller passes as 0 reads as absent. The
// values are copied with memcpy because the offsets are not multiples of four (746 = 4 * 186 + 2),
// and writing through an int pointer there would be misaligned.
GAMEOVERUSERINFO special(int kind1, int amount1, int kind2, int amount2, int potion, int box) {
    GAMEOVERUSERINFO r;
    std::memset(static_cast<void*>(&r), 0, sizeof(r));
    char* raw = reinterpret_cast<char*>(&r);
    // Each pair is a byte offset and its value. The two rewards lie as kind and amount at 746/750
    // and 754/758. The bytes at 762 and 770 are not written and stay 0.
    for (const auto& field : {std::make_pair(746, kind1), std::make_pair(750, amount1), std::make_pair(754, kind2),
                              std::make_pair(758, amount2), std::make_pair(766, potion), std::make_pair(774, box)})
        std::memcpy(raw + field.first, &field.second, sizeof(int32_t));
    return r;
}

class HotTimeUiTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // Each text is distinct, so an expected string shows which ids were used. The bracket text
        // wraps one name through ##HOTTIME## and the percent text is appended once through
        // ##NUM##.
        loadTexts({{"mg17033", "several"}, {"mg14032", "[##HOTTIME##]"}, {"mg14034", "clan"}, {"mg14035", "hot"},
                   {"mg14036", "vip"}, {"mg14031", " +##NUM##%"}});
    }
};

TEST_F(HotTimeUiTest, SpecialRewardOfTheRecord) {
    struct Row {
        const char* name;
        GAMEOVERUSERINFO record;
        const char* icon;
        const char* text;
    };
    // A kind with amount 0 is no reward, as the first row shows with kinds 2 and 5. Two rewards of
    // one kind are not added up: 10 and 20 give "20", not "30". Differing rewards give the
    // "several" text and an empty icon name.
    const Row rows[] = {
        {"nothing", special(2, 0, 5, 0, 0, 0), "", ""},
        {"one card potion", special(0, 0, 0, 0, 3, 0), "CardPotion_small", "3"},
        {"first reward in rubies", special(2, 1500, 0, 0, 0, 0), "Ruby", "1,500"},
        {"second reward alone", special(9, 0, 15, 2, 0, 0), "i_cardpack_G", "2"},
        {"unknown kind", special(44, 7, 0, 0, 0, 0), "i_logo", "7"},
        {"two of different kinds", special(2, 10, 5, 20, 0, 0), "", "several"},
        {"two of the same kind show the last", special(5, 10, 5, 20, 0, 0), "Coin", "20"},
        {"an item box and a potion", special(0, 0, 0, 0, 1, 4), "", "several"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const cHotTimeUi::SpecialReward reward = cHotTimeUi::specialRewardOf(row.record);
        EXPECT_EQ(reward.icon, row.icon);
        EXPECT_EQ(reward.text, row.text);
    }
}

TEST_F(HotTimeUiTest, TheBalloonListsClanThenHotThenVipWhateverTheOrder) {
    // The pairs are a kind and a percentage. Kind 7 has the largest number, 99, yet adds neither a
    // name nor a percentage, and kind 3 comes twice but is named once.
    const std::vector<cHotTimeUi::Bonus> entries = {{22, 30}, {3, 10}, {7, 99}, {21, 20}, {3, 0}};
    EXPECT_EQ(cHotTimeUi::balloonText(entries, [](int) { return true; }), "[clan],[hot],[vip] +30%");
    // The percentage belongs to the first listed entry that counts, not to the largest. With kind
    // 22 refused, the next entry is kind 3 with 10, although kind 21 has 20.
    EXPECT_EQ(cHotTimeUi::balloonText(entries, [](int kind) { return kind != 22; }), "[clan],[hot] +10%")
        << "an event the player does not have is left out";
    // With no known kind left the text is empty, without a lone " +5%".
    EXPECT_EQ(cHotTimeUi::balloonText({{7, 5}}, [](int) { return true; }), "");
}

TEST_F(HotTimeUiTest, SetInfoFollowsTheShowWithTheIdleViewAndItsSpecialReward) {
    Q7SprWriter w;
    w.sheet(32, 16);
    // This is the first scene written, so it has index 0, which the icon tracks below refer to.
    w.scene("icon", 500).cell(-10, -10, 10, 10, -1, 0).bound(0, {-10, -10}, {10, 10});
    // The show, standing and idle scenes get the same controls, so a text can be read by the same
    // name in whichever view is current.
    for (const char* scene : {"Reward_Special_time_eft_show", "Reward_Special_time", "Reward_Special_time_eft_idle"}) {
        auto& m = w.multiScene(scene, 1000);
        m.bound(0, {0, 0}, {200, 80});
        utiltest::TextTrack(m, "<_text>time", 10, 70, 190, 50);
        utiltest::TextTrack(m, "<text>time", 10, 70, 190, 50);
        utiltest::TextTrack(m, "<text>value", 10, 40, 190, 20);
        m.track("<scene>icon", 1).scene = 0;
        m.track("<layer>icon", 4).setScript("", 0, 20, 20, 0);
    }
    // The layout has to be on disk before the view is created.
    ASSERT_TRUE(writeSpr("spr/pop_result.q7spr", w));
    gfx::Node* slot = gfx::Node::create();
    popups()->addChild(slot);
    cHotTimeUi* view = create_func<cHotTimeUi>::create(false, true);
    ASSERT_NE(view, nullptr);
    slot->addChild(view, 0, 102);
    // Kind 5 with 250 fills only the first reward, so the value text must read "250" rather than
    // the "several" text.
    const GAMEOVERUSERINFO record = special(5, 250, 0, 0, 0, 0);
    view->setInfo("00:10:00", slot, &record);
    ASSERT_NE(view->getIdle(), nullptr);
    // The chain ends at the idle view, so nothing replaces it once the show has played.
    EXPECT_EQ(view->getIdle()->getNextSpr(), nullptr);
    EXPECT_EQ(view->getNextSpr(), view->getIdle()) << "the idle view follows the show animation";
    EXPECT_EQ(std::string(view->getIdle()->getControlAsCCQ7Font("<text>time")->getText().c_str()), "00:10:00");
    EXPECT_EQ(std::string(view->getIdle()->getControlAsCCQ7Font("<text>value")->getText().c_str()), "250");
    EXPECT_FALSE(view->getIdle()->getControl("<scene>icon")->isVisible());
    EXPECT_EQ(slot->getChildrenCount(), 2u) << "the idle effect joins the slot";
    // The slot holds exactly two children, as checked above, so the one that is not the view must
    // be the effect.
    gfx::Node* effect = nullptr;
    for (gfx::Node* child : slot->getChildren())
        if (child != view) effect = child;
    ASSERT_NE(effect, nullptr);
    // The view was added at order 0, so this order draws the effect above it.
    EXPECT_EQ(effect->getLocalZOrder(), 999999);
    EXPECT_FALSE(effect->isVisible());
    // The show scene was written with a length of 1000, and 1.1 seconds goes just past its end. A
    // shorter step would leave the effect hidden.
    step(1.1f);
    EXPECT_TRUE(effect->isVisible()) << "shown once the show animation has played";
}

}  // namespace
