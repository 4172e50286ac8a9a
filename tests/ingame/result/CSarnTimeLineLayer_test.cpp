// @file Tests of the timeline event layer: the event check, its join count and the popup's bonus controls.
#include "ingame/scene/hud/CSarnTimeLineLayer.h"

#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "host/engine/Ref.h"
#include "net/GlobalWireRecords.h"
#include "ui/CCQ7PopupX.h"

using namespace ingame_test;

namespace {

// Checks how the timeline layer looks up an event by kind, uses up one of its daily joins and
// switches the popup's bonus controls. The events live in a global list, so SetUp and TearDown
// both empty it to keep tests apart. CheckEvent changes the stored join count, which means that
// repeated calls in one test build on each other.
class TimeLineTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
        global->ClearTimeLineEventList();
        auto* made = new CSarnTimeLineLayer();
        made->init();
        made->autorelease();
        // The RefPtr takes its own reference here, before the autorelease pool gives up the one
        // from new.
        layer = made;
        popup = CCQ7PopupX::simplePopup("spr/pop_result.q7spr", "TimeLine", false, 0);
        ASSERT_NE(nullptr, popup);
        layer->addChild(popup);
        // The check finds its controls through setPopup; being a child of the layer is a separate
        // matter.
        layer->setPopup(popup);
    }
    void TearDown() override {
        global->ClearTimeLineEventList();
        layer.reset();
        ResultFixture::TearDown();
    }
    // The sequence number is derived from the kind, so kind 3 gives 4403 and a test can tell which
    // event was found.
    void addEvent(int kind, int limit, int joined) {
        OWNED_TIMELINE_EVENT event{};
        event.eventSeq = 4400 + kind;
        event.timelineKind = kind;
        event.rewardItemUID = 31;
        event.showEventDialog = 1;
        event.rewardPaid = 1;
        event.rewardLimitPerDay = limit;
        event.joinCount = joined;
        global->AddTimeLineEvent(event);
    }
    // Gives false for a hidden control and also for one that the popup doesn't have.
    bool visible(const char* name) const { return popup->getControl(name) && popup->getControl(name)->isVisible(); }

    cGlobal* global = nullptr;
    gfx::RefPtr<CSarnTimeLineLayer> layer;
    CCQ7PopupX* popup = nullptr;
};

}  // namespace

TEST_F(TimeLineTest, EachCheckUsesOneJoinUntilTheDailyLimit) {
    addEvent(3, 2, 0);
    EXPECT_TRUE(layer->CheckEvent(3));
    EXPECT_EQ(4403, layer->getEventSeq());
    EXPECT_EQ(31, layer->getRewardType());
    EXPECT_TRUE(visible("<btn>timelineBonusOn"));
    EXPECT_FALSE(visible("<btn>timelineBonusOff"));
    EXPECT_TRUE(layer->CheckEvent(3));
    EXPECT_EQ(2, static_cast<int>(global->GetTimeLineEvent(3)->joinCount));

    EXPECT_FALSE(layer->CheckEvent(3)) << "at the daily limit";
    EXPECT_EQ(2, static_cast<int>(global->GetTimeLineEvent(3)->joinCount)) << "the count does not change at the limit";
    EXPECT_EQ(0, layer->getRewardType());
    EXPECT_FALSE(visible("<btn>timelineBonusOn"));
    EXPECT_TRUE(visible("<btn>timelineBonusOff"));
    EXPECT_FALSE(visible("<_layer>item"));
}

TEST_F(TimeLineTest, KindZeroOrNegativeIsNeverActiveAndKindSixUsesTheMessengerButtons) {
    addEvent(6, 5, 0);
    // Event 6 is in the list, so -6 also shows that the sign is not dropped in the lookup. The
    // asked kind is stored even when the check fails.
    for (int kind : {0, -6}) {
        EXPECT_FALSE(layer->CheckEvent(kind)) << kind;
        EXPECT_EQ(kind, layer->getEventType());
    }
    EXPECT_TRUE(layer->CheckEvent(6));
    EXPECT_TRUE(visible("<btn>sarnmsgBonusOn"));
    EXPECT_FALSE(visible("<btn>sarnmsgBonusOff"));
    EXPECT_FALSE(visible("<btn>timelineBonusOn")) << "the other pair keeps what the earlier checks set";
}

TEST_F(TimeLineTest, WithoutAPopupTheCheckStillAnswers) {
    addEvent(2, 1, 0);
    layer->setPopup(nullptr);
    EXPECT_TRUE(layer->CheckEvent(2));
    // The limit is 1, so this refusal proves that the first check counted its join without a
    // popup.
    EXPECT_FALSE(layer->CheckEvent(2));
}
