// @file Tests of the level-up ceremony: the steps of each reward kind over stepped time, the 3 s wait for the
// reward mail, finishing a step at once, the end buttons, a ceremony with nothing to show and the link split.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "room/cRoomScene.h"
#include "shop/ShopFixture.h"
#include "shop/ShopUi.h"
#include "shop/cLevelupContentsOpen.h"
#include "ui/CCQ7PopupX.h"

namespace {

using namespace shoptest;

// The using declarations make the two level tables reachable, so a test can fill in rows directly.
struct LevelTables : cDataFileManager {
    using cDataFileManager::m_mapPlayerLvReward;
    using cDataFileManager::m_multimapContentsOpen;
};

// Runs a ceremony for level 7 against tables and a layout file made for the test. The tests fill
// the tables with reward and contents, open the ceremony with show and move time on with step.
// They then read the number of steps left, the nodes on screen and how often the end callback ran.
class LevelupCeremonyTest : public ShopFixture {
protected:
    static constexpr int kLevel = 7;

    void SetUp() override {
        ShopFixture::SetUp();
        // The shared holder is replaced before a ceremony reads it. tables is a plain pointer to
        // the new holder, valid until TearDown purges it.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new LevelTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        Q7SprWriter w = LayoutWriter();
        Controls(w.multiScene("popGameReward_Max_N", 1000),
                 {"<btn>next", "<btn>next2", "<btn>after", "<btn>popClose", "<btn>popClose1", "<scene>bg",
                  "<_text>after", "<_text>next"});
        for (const char* step : {"popGameReward_Max_N_step_0", "popGameReward_Max_N_step_1_F", "popGameReward_Max_N_step_2"})
            Controls(w.multiScene(step, 1000), {"<_text>reward", "<_layer>RewardItem"});
        Controls(w.multiScene("popGameReward_Max_N_step_3_F", 1000), {"<layer>rolling", "<_text>open", "<_text>open2", "<_layer>img"});
        for (const char* roll : {"MapRoll_Main", "MapRoll_Right", "MapRoll_Left"})
            Controls(w.multiScene(roll, 1000), {"<_layer>left", "<_layer>center", "<_layer>right", "<btn>arrow_01", "<btn>arrow_02"});
        ASSERT_TRUE(writeSpr("spr/pop_result.q7spr", w));
        loadTexts({{"open1", "Arena"}, {"open2", "Shop"}, {"go", "Go now"}});
        host = gfx::Node::create();
        manager->getCurScene()->addChild(host);
    }
    void TearDown() override {
        // The host goes first, and any ceremony still under it with it, while the tables it reads
        // from still exist.
        host->removeFromParentAndCleanup(true);
        cSingleton<cDataFileManager>::purgeSharedClass();
        ShopFixture::TearDown();
    }
    // Assigns the one row of this level, so a second call replaces the first.
    void reward(int kind, int item = 0) { tables->m_mapPlayerLvReward[kLevel] = stLevelRewardTableInfo{0, kind, item}; }
    void contents(const char* name, int endKind, int linkKind = 0, const char* link = "") {
        _stContentsOpenData row{};
        row.level = kLevel;
        std::strcpy(row.nameKey, name);
        std::strcpy(row.buttonKey, "go");
        row.endButtonKind = endKind;
        row.linkKind = linkKind;
        std::strcpy(row.linkText, link);
        // Each call adds a row. A multimap keeps equal keys in the order they were inserted, so
        // the rows roll in the order of the calls.
        tables->m_multimapContentsOpen.emplace(kLevel, row);
    }
    cLevelupContentsOpen* show() {
        ceremony = cLevelupContentsOpen::show(kLevel, host, 0, 501);
        // Registered after show has returned, so the callback can be counted only if the ceremony
        // does not end inside show.
        if (ceremony) ceremony->RegScriptCallBackFunc([this] { ++ended; });
        return ceremony;
    }
    bool has(int tag) const { return ceremony->getContentNode()->getChildByTag(tag) != nullptr; }
    // Looks for tag 501 under the host and does not touch the ceremony pointer, so it can be used
    // after the ceremony has gone. has reads through that pointer and needs a living ceremony.
    bool alive() const { return host->getChildByTag(501) != nullptr; }

    LevelTables* tables = nullptr;
    gfx::Node* host = nullptr;
    cLevelupContentsOpen* ceremony = nullptr;
    int ended = 0;
};

TEST_F(LevelupCeremonyTest, LevelRewardStepsRunInOrderAndTheMailWaitLastsThreeSeconds) {
    reward(1);
    // End kind 2 brings up the next and popClose buttons at the end, and end kind 1 the after and
    // next2 buttons.
    contents("open1", 2);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(ceremony->getStepsLeft(), 6u) << "level, skip, reward, skip, receive, skip receive, end: one runs";
    EXPECT_TRUE(has(cLevelupContentsOpen::kLevelTag));
    EXPECT_EQ(shopui::TextOf(ceremony->getCeremonyPopup(), "<_text>next"), "Go now");
    // From 6 steps left to 2: skip, reward, skip and receive have been taken, receive is running,
    // and the skip after it and the end step remain.
    step(1.5f);  // level ends; the skip and the reward step (no item: at once) follow
    EXPECT_EQ(ceremony->getStepsLeft(), 2u) << "waiting for the mail";
    step(2.4f);
    EXPECT_EQ(ceremony->getStepsLeft(), 2u) << "still within 3 s";
    // 2.4 + 0.6 gives 3.0 s on top of the part of the wait that already ran inside the first 1.5
    // s, so the limit has been passed.
    step(0.6f);
    EXPECT_EQ(ceremony->getStepsLeft(), 0u);
    EXPECT_TRUE(has(cLevelupContentsOpen::kLevelTag)) << "kind 1 keeps the level on screen";
    // The steps are done, but the end buttons come up later; 2.1 s further on they are there.
    EXPECT_FALSE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>next"));
    step(2.1f);
    EXPECT_TRUE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>next"));
    EXPECT_TRUE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>popClose"));
    EXPECT_FALSE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>after"));
    step(0.4f);
    ASSERT_TRUE(ceremony->getCeremonyPopup()->sendCommand("<btn>next"));
    step(0.5f);
    EXPECT_FALSE(alive());
    EXPECT_EQ(ended, 1);
}

TEST_F(LevelupCeremonyTest, TheReceivedGoodsEndTheMailWaitAndTheirCloseGoesOn) {
    reward(1);
    contents("open1", 2);
    ASSERT_NE(show(), nullptr);
    step(1.5f);
    ASSERT_EQ(ceremony->getStepsLeft(), 2u);
    // Called while the receive step waits. The step now ends with the goods popup: at 1.0 s the
    // popup is still open, at 1.8 s it has closed itself, and 1.8 s is too short for the 3 s wait
    // to be the cause.
    ceremony->DirectGetEffectForGoodsLevelUp();
    step(1.0f);
    EXPECT_EQ(ceremony->getStepsLeft(), 2u) << "the goods popup holds the step";
    step(0.8f);  // the goods popup closes itself after 1.5 s, before the 3 s wait would have ended
    EXPECT_EQ(ceremony->getStepsLeft(), 0u);
}

TEST_F(LevelupCeremonyTest, ContentsStepsRollEveryRowAndTheCloseButtonFinishesAStepAtOnce) {
    // Kind 2 opens with the title in place of the level and rolls the contents rows, one after the
    // other.
    reward(2);
    contents("open1", 1, 3, "target$12");
    contents("open2", 1);
    ASSERT_NE(show(), nullptr);
    EXPECT_FALSE(has(cLevelupContentsOpen::kLevelTag));
    EXPECT_TRUE(has(cLevelupContentsOpen::kTitleTag));
    EXPECT_EQ(ceremony->getStepsLeft(), 4u);
    step(0.4f);
    ASSERT_TRUE(ceremony->getCeremonyPopup()->sendCommand("<btn>popClose1"));
    // One short step is enough for the title to go and the roll to start, so the button ended the
    // title step and not its time.
    step(0.1f);
    EXPECT_FALSE(has(cLevelupContentsOpen::kTitleTag)) << "finished at once";
    EXPECT_TRUE(has(cLevelupContentsOpen::kRollTag));
    EXPECT_EQ(std::string(ceremony->getCurrentContents().nameKey), "open1");
    // 0.1 + 1.1 = 1.2 s is past the first row's roll but not the second's. Another 1.1 s takes it
    // past both, and the last steps are used up.
    step(1.1f);
    EXPECT_EQ(std::string(ceremony->getCurrentContents().nameKey), "open2") << "one roll length per row";
    EXPECT_EQ(ceremony->getStepsLeft(), 2u) << "the roll lasts two lengths";
    step(1.1f);
    EXPECT_EQ(ceremony->getStepsLeft(), 0u);
    step(2.1f);
    EXPECT_TRUE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>after"));
    EXPECT_TRUE(shopui::Shown(ceremony->getCeremonyPopup(), "<btn>next2"));
}

TEST_F(LevelupCeremonyTest, ACeremonyWithNothingToShowEndsAFrameAfterItShows) {
    struct Case {
        const char* what;
        int kind;
        bool withReward, withContents;
    };
    // The first two cases each lack one of the two rows. The last two have both, but a reward
    // kind, 0 or 4, that brings no steps.
    const Case cases[] = {{"no reward row", 1, false, true}, {"no contents row", 1, true, false}, {"kind 0", 0, true, true},
                          {"kind 4", 4, true, true}};
    for (const Case& c : cases) {
        // contents adds to a multimap, so without clearing, the rows of one case would still be
        // there in the next.
        tables->m_mapPlayerLvReward.clear();
        tables->m_multimapContentsOpen.clear();
        if (c.withReward) reward(c.kind);
        if (c.withContents) contents("open1", 2);
        ended = 0;
        ASSERT_NE(show(), nullptr) << c.what;
        // The ceremony has to be alive right after show and gone one short step later, which
        // leaves the caller time to register its callback.
        EXPECT_TRUE(alive()) << c.what;
        step(0.1f);
        EXPECT_FALSE(alive()) << c.what;
        EXPECT_EQ(ended, 1) << c.what;
    }
}

TEST_F(LevelupCeremonyTest, BackWithNoStepLeftEndsTheCeremony) {
    reward(2);
    contents("open1", 0);
    ASSERT_NE(show(), nullptr);
    // The same key does two things: with a step running it finishes that step, and with none left
    // it ends the ceremony.
    ceremony->onKeyReleased(6, nullptr);
    step(0.1f);
    EXPECT_FALSE(has(cLevelupContentsOpen::kTitleTag)) << "Back finishes the running step";
    step(5.0f);
    ASSERT_EQ(ceremony->getStepsLeft(), 0u);
    // No time is stepped after this press, so the ceremony leaves the host and calls back within
    // the key handler.
    ceremony->onKeyReleased(6, nullptr);
    EXPECT_FALSE(alive());
    EXPECT_EQ(ended, 1);
}

TEST_F(LevelupCeremonyTest, GoNowInARoomLeavesTheRoomAfterTheResult) {
    reward(2);
    contents("open1", 1, 3, "target$12");
    ROOMINFO* info = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // The room info belongs to a shared object, so the copy is put back at the end for later
    // tests.
    const ROOMINFO saved = *info;
    for (bool inRoom : {false, true}) {
        SCOPED_TRACE(inRoom);
        cRoomScene::setResultReturn(false);
        info->RoomNum = inRoom ? 3 : 0;
        info->nUniqueKey = inRoom ? 77 : 0;
        ASSERT_NE(show(), nullptr);
        step(6.0f);
        // Clears the trace after the ceremony has run, so the link found below comes from this
        // button press.
        cCallTrace::clear();
        ASSERT_TRUE(ceremony->getCeremonyPopup()->sendCommand("<btn>after"));
        EXPECT_TRUE(cCallTrace::contains("cUtil::runActionLink"));
        // In a room the link only marks that the room is to be left after the result; outside a
        // room the mark stays off.
        EXPECT_EQ(cRoomScene::getResultReturn(), inRoom);
        // Empties the host so the second round does not find the first ceremony under tag 501.
        host->removeAllChildrenWithCleanup(true);
    }
    *info = saved;
    cRoomScene::setResultReturn(false);
}

TEST_F(LevelupCeremonyTest, GoNowLinksSplitAtTheDollarSign) {
    struct Case {
        const char* link;
        const char* target;
        int number;
    };
    // The part before the dollar sign is the target and the part after it the number. A missing
    // sign, an empty rest and a rest that is no number all give 0, and an empty target is kept as
    // it is.
    const Case cases[] = {{"shop$12", "shop", 12}, {"shop", "shop", 0}, {"$7", "", 7}, {"shop$", "shop", 0}, {"a$x", "a", 0}};
    for (const Case& c : cases) {
        const auto split = cLevelupContentsOpen::SplitLink(c.link);
        EXPECT_EQ(split.first, c.target) << c.link;
        EXPECT_EQ(split.second, c.number) << c.link;
    }
}

}  // namespace
