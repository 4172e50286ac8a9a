// @file Tests of the bottom bar's balloons over the client tables: the rotation shop and the special-time board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"
#include "ui/selfCloseNodes.h"

namespace {

// Checks which balloons the bottom bar opens when it is built, and with what text. Each case fills
// the tables, banners or events first, then calls build, steps past the first second and reads the
// balloon bodies by group: 11 for the rotation shop, 14 for the special time. The server clock is
// held at 1,000,000, and the event windows and notice times are chosen around it. Banners, notice
// times and events live in shared objects that outlast a case, so TearDown empties them before the
// base fixture goes.
class GNBBalloonTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& bottom = w.multiScene("Lobby_bottom", 1000);
        bottom.bound(0, {0, 0}, {1280, 80});
        for (const char* name : {"<_layer>balloon01", "<_layer>balloon03", "<_layer>balloon05"})
            bottom.track(name, 4).setScript("", 100, 30, 140, 10);
        for (const char* name : {"lock01_balloon", "NotifySpecialTime_balloon"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {120, 60});
            m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
            utiltest::TextTrack(m, "<text>body", 10, 50, 110, 10);
        }
        ASSERT_TRUE(writeSpr("spr/gnb.q7spr", w));
        loadTexts({{"mg12039", "Card grade ##GRADE##"}, {"mg12040", "Accessory grade ##GRADE##"},
                   {"mg17031", "Special time on ##SPECIALMAP##"}, {"ms1089", "several boards"}});
        skills = new utiltest::TestSkills();
        // The table's smart pointer takes ownership of the skills object; the raw pointer is kept
        // only so that the cases can add rows, and it must not be deleted here.
        tables->m_pSkillMgr.reset(skills);
        global->setServerTime(1'000'000);
    }
    void TearDown() override {
        global->ClearBannerStoreInfo();
        gfx::UserDefault::getInstance()->setDoubleForKey("rotation_card_shop_notice_time", 0.0);
        gfx::UserDefault::getInstance()->setDoubleForKey("rotation_item_shop_notice_time", 0.0);
        global->getInventory()->setEventInfo({});
        cSingleton<selfCloseNodes>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }

    cGNB_BottomUI* build() {
        // Only the bottom bar is requested: the third argument stands for the top bar and the
        // fourth for the bottom one.
        lobby()->buildBaseUI(nullptr, nullptr, false, true, false, nullptr);
        return cSingleton<cGNBManager>::sharedClass()->GetBottomUI();
    }
    /// The bodies of the shown balloons of a group.
    std::vector<std::string> balloons(int group, bool visibleOnly = false) {
        std::vector<std::string> bodies;
        // The list grows while it is walked, so balloons at any depth are found. The loop uses an
        // index because a push may move the storage and would invalidate an iterator.
        std::vector<gfx::Node*> open(lobby()->getChildren().begin(), lobby()->getChildren().end());
        for (size_t i = 0; i < open.size(); ++i) {
            for (gfx::Node* child : open[i]->getChildren()) open.push_back(child);
            auto* balloon = dynamic_cast<cSimpleBalloon*>(open[i]);
            // A balloon that is closing is still in the tree for a while; leaving it out keeps a
            // replaced balloon from being counted beside its successor.
            if (!balloon || balloon->getTag() != group || balloon->getIsClosingPopup()) continue;
            if (visibleOnly && !balloon->isVisible()) continue;
            auto* body = dynamic_cast<CCQ7Font*>(balloon->getControl("<text>body"));
            bodies.push_back(body ? body->getText().c_str() : "");
        }
        return bodies;
    }
    void addBanner(int id, int kind, std::vector<int> items) {
        _USER_BANNER_INFO banner{};
        banner.bannerId = id;
        banner.bannerKind = kind;
        // The banner has four item slots, so further items are dropped, and unused slots stay 0
        // from the initialisation.
        for (size_t i = 0; i < items.size() && i < 4; ++i) banner.itemId[i] = items[i];
        global->SetBannerStoreInfo(&banner);
    }

    cGlobal* global = nullptr;
    utiltest::TestSkills* skills = nullptr;
};

TEST_F(GNBBalloonTest, TheRotationShopBalloonNamesTheBestGradeAndTheAccessoryShopWins) {
    // Cards 501 (grade 4), 502 (grade 2) and 503 (grade 3; in the fourth slot, never read).
    loadItems({Item(501, 2, 7), Item(502, 2, 8), Item(503, 2, 9)});
    tables->setCharacterDataForTest(7, 0, 4);
    tables->setCharacterDataForTest(8, 0, 2);
    // This is the highest grade of the three, so reading the fourth slot would make the balloon
    // say 5 instead of 4.
    tables->setCharacterDataForTest(9, 0, 5);
    // Slot one gives grade 2, slot two grade 4, and the 0 in slot three is an empty slot, so the
    // best grade is 4.
    addBanner(1, 1, {502, 501, 0, 503});
    tables->setClientOption(1, 70);
    tables->setClientOption(1, 71);
    cGNB_BottomUI* bar = build();
    ASSERT_NE(nullptr, bar);
    step(1.1f);
    EXPECT_EQ(std::vector<std::string>{"Card grade 4"}, balloons(11));

    // An accessory of grade 3 in the first two slots wins over the cards; one of grade 6 in the third is not read.
    skills->add(801, {}).itemGrade = 3;
    skills->add(802, {}).itemGrade = 6;
    // The first slot is empty and 801 fills the second, so grade 3 is found, while 802 sits just
    // beyond the two slots that count. The card banner added before is still there, which makes
    // this a test of precedence.
    addBanner(2, 2, {0, 801, 802});
    build();
    step(1.1f);
    EXPECT_EQ(std::vector<std::string>{"Accessory grade 3"}, balloons(11));

    // Not yet the shops' level, or a notice time not yet passed: no balloon.
    tables->setClientOption(global->GetMyLevel() + 1, 71);
    gfx::UserDefault::getInstance()->setDoubleForKey("rotation_card_shop_notice_time", 2'000'000.0);
    bar = build();
    step(1.1f);
    EXPECT_TRUE(balloons(11).empty());
    EXPECT_FALSE(bar->SetRotationShopBalloon());
}

TEST_F(GNBBalloonTest, TheSpecialTimeBalloonNamesOneBoardOrSaysSeveral) {
    const auto addEvent = [&](int mapValue, int64_t start, int64_t end) {
        auto* event = new cEventInfo(1, "special", start, end);
        const int32_t kind = cGNB_BottomUI::kSpecialTimeEventKind;
        const int32_t state = 1;
        event->GetEventInfo().KIND = kind;
        event->GetEventInfo().STATE = state;
        event->GetEventInfo().CONDITION[0] = mapValue;
        // Setting the map replaces the former event, so a case holds one event at a time and the
        // next build sees only that one.
        global->getInventory()->setEventInfo({{1, event}});
    };
    // Map value 5 has boards 2 and 4, map value 6 board 3 only.
    std::vector<MAP_EVENT_INFO> rows(3);
    // The rows are written to the file as raw records, so clearing them first gives the unset
    // fields and any padding a known value.
    for (auto& row : rows) std::memset(&row, 0, sizeof row);
    rows[0].nMapKind = 5, rows[0].nSlot = 2, rows[0].nWeight = 1;
    rows[1].nMapKind = 5, rows[1].nSlot = 4, rows[1].nWeight = 1;
    rows[2].nMapKind = 6, rows[2].nSlot = 3, rows[2].nWeight = 1;
    ASSERT_TRUE(writeRecords("Data/MapEventInfo.dat", rows));
    ASSERT_TRUE(tables->getTarnelItem()->LoadMapEventInfo("Data/MapEventInfo.dat"));

    addEvent(5, 999'000, 1'001'000);
    build();
    EXPECT_TRUE(balloons(14, true).empty()) << "hidden for the first second";
    step(1.1f);
    EXPECT_EQ(std::vector<std::string>{"Special time on several boards"}, balloons(14, true));

    addEvent(6, 999'000, 1'001'000);
    build();
    step(1.1f);
    // The expected name goes through the same lookup as the balloon, map 3 to its text key and the
    // key to its text, so the case does not depend on the wording.
    const std::string board = cSingleton<cStringTable>::sharedClass()->getText(global->getMapName(3).c_str()).c_str();
    EXPECT_EQ(std::vector<std::string>{"Special time on " + board}, balloons(14, true)) << "a new one closes the old";

    // The start lies 500 after the server time, while the end is unchanged, so only the start
    // check can keep the balloon away.
    addEvent(6, 1'000'500, 1'001'000);
    build();
    step(1.1f);
    EXPECT_TRUE(balloons(14).empty()) << "not started yet";
    addEvent(0, 999'000, 1'001'000);
    build();
    step(1.1f);
    EXPECT_TRUE(balloons(14).empty()) << "no map value";
}

}  // namespace
