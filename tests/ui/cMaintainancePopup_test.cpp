// @file Tests of the maintenance notice: texts by kind and time, the countdown, rewards, buttons and Back.
#include "ui/cMaintainancePopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SystemPopupFixture.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "progress/cNoticeBox.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Layer.h"
#include "ui/cMaintainanceRewardItem.h"
#include "support/ProbeRecorder.h"

namespace {

using syspopup_test::SystemPopupFixture;

class cMaintainancePopupTest : public SystemPopupFixture {
protected:
    // Takes the seconds left and turns them into the absolute end time that show() expects,
    // counted from the fixture's fixed kNow.
    cMaintainancePopup* open(const char* kind, int64_t secondsLeft, std::vector<int> rewards = {}) {
        return cMaintainancePopup::show(kind, kNow + secondsLeft, rewards);
    }
    // The placeholder turns a missing control into a readable text mismatch instead of a null
    // access.
    static std::string shownText(cMaintainancePopup* popup) {
        CCQ7FontEx* font = popup->getControlAsCCQ7FontEx("<text>text0");
        return font ? font->getText().c_str() : "(no font)";
    }
    // Answers -1 when the layout has no such layer, so an expected 0 also proves that the layer
    // exists. Children of other types are not counted.
    static int itemsIn(cMaintainancePopup* popup, const std::string& name) {
        CCQ7Layer* layer = popup->getControlAsCCQ7Layer(name.c_str());
        if (!layer) return -1;
        int items = 0;
        for (gfx::Node* child : layer->getChildren()) items += dynamic_cast<cMaintainanceRewardItem*>(child) ? 1 : 0;
        return items;
    }
};

TEST_F(cMaintainancePopupTest, TheTextFollowsTheKindAndTheTimeLeft) {
    struct Row {
        const char* kind;
        int64_t left;
        const char* key;
    };
    // The rows lie on both sides of the limit: 5 s left still takes the short-notice text, while 6
    // s takes the one with a countdown. A kind that is neither update nor emergency has its own
    // pair of texts.
    const Row rows[] = {{"update", 60, "mg1461"},   {"update", 5, "mg1458"},  {"emergency", 6, "mg1463"},
                        {"emergency", 3, "mg1460"}, {"server", 100, "mg1462"}, {"", 0, "mg1459"}};
    for (const Row& row : rows) {
        EXPECT_STREQ(row.key, cMaintainancePopup::messageKey(row.kind, row.left)) << row.kind << " " << row.left;
    }
    cMaintainancePopup* popup = open("update", 75);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popups(), popup->getParent());
    EXPECT_EQ("checkout_noreward", popup->getMultiSceneName()) << "no rewards";
    EXPECT_EQ("update ends in 1m 15s", shownText(popup));
    // The general closing by Back is switched off because this popup answers the key itself, by
    // restarting.
    EXPECT_FALSE(popup->getIsKeypad_closePopupEnabled());
}

TEST_F(cMaintainancePopupTest, TheCountdownRunsOnTheServerClockAndRestartsAtTheEnd) {
    // The device clock is far from the server's: only the server's counts.
    gfx::Clock::setWallSeconds(kNow - 3600);
    // The device clock is an hour behind, so a countdown that used it would start from 3660 s
    // instead of 60.
    cGlobal::sharedClass()->setServerTime(kNow);
    cMaintainancePopup* popup = open("update", 60);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("update ends in 1m 0s", shownText(popup));
    // 60 - 30 leaves 30 s, and the minutes part disappears from the text.
    advance(30);
    EXPECT_EQ("update ends in 30s", shownText(popup)) << "updated every second";
    // Halfway through the countdown the lobby must still be running.
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
    advance(30);
    // The restart is a scene change, which has to finish before the scene id is read.
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID()) << "restarted when 1 s or less remained";
}

TEST_F(cMaintainancePopupTest, AShortEmergencyDoesNotCountDownAndWaitsForAButton) {
    cMaintainancePopup* popup = open("emergency", 3);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("emergency soon", shownText(popup));
    // Runs well past the 3 s that were left, so a running countdown would have restarted by now.
    advance(10);
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID()) << "no countdown below 5 s";
    // With no timer, the button is what leads to the restart.
    ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
}

TEST_F(cMaintainancePopupTest, AnEndTimeAtTheLimitsOfTheClockCountsAsPastOrFarAhead) {
    cGlobal::sharedClass()->setServerTime(kNow);
    std::vector<int> none;
    // The end time minus the current time would overflow here. The difference is held at the
    // smallest value instead, so it counts as past; a wrapped result would be a huge positive time
    // and pick the long text.
    cMaintainancePopup* past = cMaintainancePopup::show("emergency", INT64_MIN, none);
    ASSERT_NE(nullptr, past);
    EXPECT_EQ("emergency soon", shownText(past)) << "the time left stops at the smallest value";
    past->removeFromParent();
    cMaintainancePopup* ahead = cMaintainancePopup::show("emergency", INT64_MAX, none);
    ASSERT_NE(nullptr, ahead);
    // Far more than 5 s remain, so the long-notice text applies.
    EXPECT_STREQ("mg1463", cMaintainancePopup::messageKey("emergency", INT64_MAX - kNow));
}

TEST_F(cMaintainancePopupTest, RewardsGoIntoTheOddOrEvenLayers) {
    cMaintainancePopup* three = open("update", 60, {101, 102, 103});
    ASSERT_NE(nullptr, three);
    EXPECT_EQ("checkout", three->getMultiSceneName());
    // An odd count uses the layers without an underscore, one reward in each.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(1, itemsIn(three, "<layer>item" + std::to_string(i))) << i;
    // The even set exists in the same layout and must stay empty, or both rows would show at once.
    EXPECT_EQ(0, itemsIn(three, "<layer>item_1"));
    three->removeFromParentAndCleanup(true);

    cMaintainancePopup* four = open("update", 60, {101, 102, 103, 104});
    ASSERT_NE(nullptr, four);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(1, itemsIn(four, "<layer>item_" + std::to_string(i))) << i;
    EXPECT_EQ(0, itemsIn(four, "<layer>item1"));
    // The second layer holds the second reward, so the order of the list is kept.
    auto* item = dynamic_cast<cMaintainanceRewardItem*>(four->getControlAsCCQ7Layer("<layer>item_2")->getChildren()[0]);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(102, item->getItemId());

    // The item's tip: the fourth arrow only, on the item's root, gone after 5 s.
    CCQ7PopupEx* tip = item->showRewardTip(item->getControlAsCCQ7Layer("<layer>item"), 102);
    ASSERT_NE(nullptr, tip);
    // The tip hangs on the item and not on the popup layer, so it goes away with the item.
    EXPECT_EQ(item->getUINode(), tip->getParent());
    EXPECT_EQ(cMaintainanceRewardItem::kTipZOrder, tip->getLocalZOrder());
    for (int i = 1; i <= 4; ++i) {
        gfx::Node* arrow = tip->getControlAsCCNode(("<scene>arrow" + std::to_string(i)).c_str());
        ASSERT_NE(nullptr, arrow);
        EXPECT_EQ(i == 4, arrow->isVisible()) << i;
    }
    // Keeps the tip alive after it leaves its parent, so that getParent() can still be asked.
    gfx::RefPtr<CCQ7PopupEx> keep(tip);
    // The steps stop at 4.8 s and 5.2 s, on either side of the 5 s limit.
    step(4.8f);
    EXPECT_NE(nullptr, tip->getParent());
    step(0.4f);
    EXPECT_EQ(nullptr, tip->getParent());
}

TEST_F(cMaintainancePopupTest, ThePlayerIdIsCopiedOnceAndTheCommunityLinkIsTheFirstOfPriorityOne) {
    cGlobal::sharedClass()->setloginUUID("PID-4711");
    cMaintainancePopup* popup = open("update", 60, {101});
    ASSERT_NE(nullptr, popup);
    // The probe counts keep running, so the test compares with the count before the press and not
    // with a fixed number.
    const int notices = testprobe::noticeBoxCount();
    ASSERT_TRUE(popup->sendCommand("<btn>showPID"));
    // The flag set by the first press is what makes the second one do nothing.
    EXPECT_TRUE(popup->getShowPID());
    EXPECT_EQ(notices + 1, testprobe::noticeBoxCount());
    EXPECT_EQ("PID-4711", testprobe::lastNoticeBoxText());
    EXPECT_FLOAT_EQ(1.0f, testprobe::lastNoticeBoxSeconds());
    ASSERT_TRUE(popup->sendCommand("<btn>showPID"));
    EXPECT_EQ(notices + 1, testprobe::noticeBoxCount()) << "later presses do nothing";

    // Community rows: priority 2, then two of priority 1; the first of those is run as link 12.
    std::vector<_stCommunityInfo> rows(3);
    // The file is a plain memory image of the records, so the bytes that are not filled in must be
    // zero and not leftovers.
    std::memset(rows.data(), 0, rows.size() * sizeof(rows[0]));
    const int priorities[] = {2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        std::strcpy(rows[i].cLanguageType, "common");
        rows[i].iMtLinkPriority = priorities[i];
        std::snprintf(rows[i].cLinkUrl, sizeof(rows[i].cLinkUrl), "https://127.0.0.1/c%d", i);
    }
    ASSERT_TRUE(writeFile("Data/Community.dat",
                          std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(rows[0]))));
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(tables->LoadCommunityUrlData("Data/Community.dat"));
    const int links = testprobe::actionLinkCount();
    ASSERT_TRUE(popup->sendCommand("<btn>community"));
    EXPECT_EQ(links + 1, testprobe::actionLinkCount());
    EXPECT_EQ(12, testprobe::lastActionLink());

    // Loading this table replaces the earlier rows. If they stayed, the first row of priority 1
    // would still be found and the link run again.
    std::vector<_stCommunityInfo> none(1);
    std::memset(none.data(), 0, sizeof(none[0]));
    std::strcpy(none[0].cLanguageType, "common");
    none[0].iMtLinkPriority = 2;
    ASSERT_TRUE(writeFile("Data/Community.dat", std::string(reinterpret_cast<const char*>(none.data()), sizeof(none[0]))));
    ASSERT_TRUE(tables->LoadCommunityUrlData("Data/Community.dat"));
    ASSERT_TRUE(popup->sendCommand("<btn>community"));
    EXPECT_EQ(links + 1, testprobe::actionLinkCount()) << "no row of priority 1: nothing";
    // Drops the loaded tables, so that these rows do not reach later tests.
    cSingleton<cDataFileManager>::purgeSharedClass();
}

TEST_F(cMaintainancePopupTest, BackRestartsLikeTheCloseButton) {
    cMaintainancePopup* popup = open("update", 60);
    ASSERT_NE(nullptr, popup);
    // Half a second uses up little of the 60, so the restart below comes from the key and not from
    // the countdown.
    step(0.5f);
    gfx::test::pressKey(6);
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
}

TEST_F(cMaintainancePopupTest, AMissingLayoutShowsNothing) {
    // The file exists but cannot be read as a layout, so show() must give up without leaving a
    // half-built popup on the layer.
    ASSERT_TRUE(writeFile("spr/pop_store.q7spr", "not a sprite file"));
    std::vector<int> rewards;
    EXPECT_EQ(nullptr, cMaintainancePopup::show("update", kNow + 60, rewards));
    EXPECT_TRUE(shown<cMaintainancePopup>().empty());
}

}  // namespace
