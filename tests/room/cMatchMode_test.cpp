// @file The match-mode scene and its seed roll, the seed cards and the ticket popup, the tutorial-list answers,
// the channel guide and reward chests, the arena carousel and its rewards, and the best-player rows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/GlobalRulesFixture.h"
#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cEventInfo.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "host/engine/UserDefault.h"
#include "net/RequestRecords.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "room/cArenaRewardInfoPopup.h"
#include "room/cChannelRewardChestDetailPopup.h"
#include "room/cChannelRewardInfoPopup.h"
#include "room/cChannelSelectLayer.h"
#include "room/cMatchChannelGuidePopUp.h"
#include "room/cMatchModeScene.h"
#include "room/cSeedTicketPopup.h"
#include "room/cSeedUILayer.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeManager.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

namespace {

// Deriving from the manager makes its protected tables nameable. The member pointers have the base
// class's type, so they work on a plain manager, and no object is ever converted to ItemRows. The
// returned references change the live tables.
struct ItemRows : cTarnelItemManager {
    static std::map<int, _ITEM_INFO>& info(cTarnelItemManager* items) { return items->*(&ItemRows::m_mapItemInfo); }
    static std::vector<_ALLRANK_REWARD_INFO>& grades(cTarnelItemManager* items) {
        return items->*(&ItemRows::m_vecAllRankRewardPro);
    }
    static std::vector<_ALLRANK_REWARD_INFO>& positions(cTarnelItemManager* items) {
        return items->*(&ItemRows::m_vecAllRankReward);
    }
};
// The same access route for the file tables: chest rows and emblem effects can be replaced
// directly instead of being loaded from data files.
struct TableRows : cDataFileManager {
    static std::vector<_GuideChestInfo>& chests(cDataFileManager* tables) {
        return tables->*(&TableRows::m_vecGuideChestInfo);
    }
    static std::vector<_stEmblemEffectResource>& effects(cDataFileManager* tables) {
        return tables->*(&TableRows::m_vecEmblemEffect);
    }
};

// Places scene 0 of the sheet at the given point. The sheets that use this helper register
// "button" as their first scene, so another scene put in front of it would silently become the
// picture of these buttons.
void buttonTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}
// The rectangle is given as left, top, right, bottom with y growing upwards, so top is the larger
// number.
void layerTrack(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("", l, t, r, b);
}
// The string's copy writes no terminator, so the target must be zeroed beforehand; at most size -
// 1 characters are copied to keep the last byte free. Callers pass freshly value-initialised
// records.
void copyText(char* out, size_t size, const std::string& text) { text.copy(out, size - 1); }

// Builds a client around the scene under test: generated sprite files, a player, a connected net
// that records what is sent, and editable rule tables. Tests usually set rules and the saved seed
// first, then show the scene, because it reads both when it starts.
class MatchModeTest : public globalrules::GlobalRulesFixture {
protected:
    // The base set-up comes first because the net, global data and tables used here belong to it.
    // The files must exist before a scene is built. If writing them fails, gtest skips the test
    // body but still runs TearDown, where deleting the null tutorials pointer is harmless.
    void SetUp() override {
        GlobalRulesFixture::SetUp();
        CLocalizeManager::purgeSharedClass();
        localize = CLocalizeManager::sharedClass();
        ASSERT_TRUE(writeFiles());
        tutorials = new CScriptMgr();
        net->setServerConnected(true);
        // sent() reads the recorded bytes, so recording has to be on before a test triggers a
        // message. Clearing afterwards makes the counts in the tests start from zero.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        cPlayer* me = global->GetMyPlayerInfo();
        // This number comes back as the first four bytes of the purchase message checked below.
        me->UI.UNum = 11;
        me->UI.Gold = 1000;
        options();
        items = tables->getTarnelItem();
        // The saved seed lives in the user defaults, outside the fixture, so it is removed before
        // and after each test. Otherwise the roll would open on the card an earlier test left
        // behind.
        gfx::UserDefault::getInstance()->deleteValueForKey(cMatchModeScene::kSaveSeedKey);
        // A static member survives from test to test; -1 means that no tutorial is reserved.
        cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
    }
    // Undoes the set-up in reverse: what this class added goes first, while the base fixture's
    // objects still exist, and the base tear-down comes last.
    void TearDown() override {
        gfx::UserDefault::getInstance()->deleteValueForKey(cMatchModeScene::kSaveSeedKey);
        gfx::UserDefault::getInstance()->flush();
        delete tutorials;
        CLocalizeManager::purgeSharedClass();
        GlobalRulesFixture::TearDown();
    }
    /// The rules: seeds 0, 1, 2 open (seed 6 as asked) on map kind 0, seed 3 for story; five levels.
    void loadSeeds(bool withSix) {
        // Seed 6 has a row in both cases; only its last argument opens or closes it. It also
        // stands last here, although the roll puts it second, which shows that row order does not
        // decide card order.
        std::vector<stChannelGuideInfo> rows = {Guide(0, 0, 0), Guide(1, 1, 0), Guide(2, 0, 0), Guide(3, 0, 0),
                                                Guide(6, 2, 0, withSix ? 1 : 0)};
        // The levels begin at 0, 100, 200, 300 and 400 experience, so a player with 300 is at
        // level 4.
        loadRules({Level(0), Level(100), Level(200), Level(300), Level(400)}, {}, rows);
    }
    // Sends the function's switch and level limit through the real JSON reader, under the key the
    // localizer itself gives for the id. The fatal checks leave only this helper; the calling test
    // would run on.
    void setFunc(int id, int enable, int limitLevel) {
        const std::string key = localize->getFuncData(id).jsonKey;
        ASSERT_FALSE(key.empty()) << id;
        const std::string text = "{\"" + key + "\":{\"Enable\":" + std::to_string(enable) +
                                 ",\"limitlevel\":" + std::to_string(limitLevel) + "}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(text.c_str()));
    }
    /// The match-mode scene registered and shown (started).
    cMatchModeScene* showMatchMode() {
        // Dropping a registered scene first gives each call a fresh instance. The saved seed and
        // the rules must be set before this point, since showing the scene starts it.
        manager->_RemoveScene(SCENE_MATCHMODE);
        manager->_InsertScene(SCENE_MATCHMODE, cMatchModeScene::scene());
        showScene(SCENE_MATCHMODE);
        auto* scene = dynamic_cast<cMatchModeScene*>(manager->GetSceneBase(SCENE_MATCHMODE));
        gfx::test::stepFrames(2, 0.02f);  // the opening roll position ends at once
        return scene;
    }
    // Returns the bodies of the sent messages with this id, oldest first, with the header cut off.
    // The record keeps growing during a test, so a count that stays the same means nothing new was
    // sent.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    // Puts a zeroed row with just these values under the id, replacing an existing one. Callers
    // add further fields, such as the seed type, afterwards.
    void addItem(int id, int currency, double price) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.currencyType = currency;
        row.sellPrice = price;
        ItemRows::info(items)[id] = row;
    }
    /// Six tiers, grade 1 (minimum score 600) to grade 6 (100).
    void setTiers() {
        // Assigning six zeroed rows replaces whatever the table held and gives copyText its
        // terminators. Scores fall as grades rise: i = 2 gives grade 3 with 600 - 200 = 400
        // points.
        std::vector<_ALLRANK_REWARD_INFO>& rows = ItemRows::grades(items);
        rows.assign(6, _ALLRANK_REWARD_INFO{});
        for (int i = 0; i < 6; ++i) {
            rows[i].nIndex = i + 1;
            rows[i].nMinScore = 600 - i * 100;
            copyText(rows[i].szEmblem, sizeof(rows[i].szEmblem), "tier" + std::to_string(i + 1));
            copyText(rows[i].szGradeName, sizeof(rows[i].szGradeName), "grade" + std::to_string(i + 1));
        }
    }
    // Builds a tutorial answer: a 16-bit count of pairs, then index and flag as 32-bit numbers.
    // {3, 1} gives a count of 1 followed by 3 and 1. The arguments must come in twos, because an
    // odd one would be written but not counted.
    static std::string body(std::initializer_list<int32_t> tutorialPairs) {
        nettest::Fields fields;
        fields.i16(static_cast<int16_t>(tutorialPairs.size() / 2));
        for (int32_t v : tutorialPairs) fields.i32(v);
        return fields.str();
    }
    // Hands the scene a complete message, header included, without a connection, so the scene need
    // not be on screen. The size passed is that of the whole message, not of the payload.
    void receive(cMatchModeScene* scene, int id, const std::string& payload) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(payload.begin(), payload.end()));
        scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }

    /// A running event of the kind with its first CONDITION_OPTION value.
    void addEvent(int64_t seq, int kind, int64_t start, int64_t end, int32_t bonus) {
        // The event is handed to the inventory and is not deleted here. STATE 1 and a time span
        // around the server time make it count as running; the bonus goes into the first condition
        // option, which the balloon text reads.
        cEventInfo* e = new cEventInfo();
        e->GetEventInfo().EVENT_SEQ = seq;
        e->GetEventInfo().KIND = static_cast<int32_t>(kind);
        e->GetEventInfo().STATE = static_cast<int32_t>(1);
        e->GetEventInfo().START_DATETIME = start;
        e->GetEventInfo().END_DATETIME = end;
        e->GetEventInfo().CONDITION_OPTION[0] = bonus;
        global->getInventory()->AddEventInfo(e);
    }

    // The localizer is a singleton, released through its purge call rather than by this pointer.
    CLocalizeManager* localize = nullptr;
    // Owned by the fixture: created in SetUp once the files are written and deleted in TearDown.
    CScriptMgr* tutorials = nullptr;
    // Borrowed from the tables, so the fixture never deletes it.
    cTarnelItemManager* items = nullptr;

private:
    // Writes one small sprite sheet per file the tested classes load and stops at the first that
    // fails. Scene and track names are looked up by text, so renaming one here makes the matching
    // control disappear from the tests.
    bool writeFiles() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // The main screen sets the areas the touch tests depend on: the rolling layer spans x 300
        // to 1200 and y 100 to 600, so a touch at x 100 falls outside it.
        auto& main = w.multiScene("ChannalSelect", 1000);
        main.bound(0, {0, 0}, {1280, 720});
        layerTrack(main, "<layer>single", 20, 600, 220, 100);
        layerTrack(main, "<layer>rolling", 300, 600, 1200, 100);
        layerTrack(main, "<layer>hot_time", 20, 700, 220, 640);
        layerTrack(main, "<layer>balloon_hot_time", 20, 640, 60, 620);
        layerTrack(main, "<layer>banner", 300, 700, 900, 640);
        buttonTrack(main, "<btn>arrow_left", 260, 300);
        buttonTrack(main, "<btn>arrow_right", 1240, 300);
        // Both roll animations last 400 milliseconds, which is why the tests step 25 frames of
        // 0.02 s, half a second, to see a roll finished. Each slot has a separate background layer
        // beside its card layer.
        for (const char* roll : {"MapRoll_Left", "MapRoll_Right"}) {
            auto& m = w.multiScene(roll, 400);
            m.bound(0, {0, 0}, {900, 500});
            layerTrack(m, "<_layer>left", 0, 400, 250, 0);
            layerTrack(m, "<_layer>left_bg", 0, 400, 250, 0);
            layerTrack(m, "<_layer>center", 300, 400, 600, 0);
            layerTrack(m, "<_layer>center_bg", 300, 400, 600, 0);
            layerTrack(m, "<_layer>right", 650, 400, 900, 0);
            layerTrack(m, "<_layer>right_bg", 650, 400, 900, 0);
        }
        // The card scenes all get the same full set of tracks, so a test that finds a text hidden
        // sees a decision of the card and not a missing track.
        for (const char* card : {"Channal_0_1", "Channal_1_1", "Channal_2_1", "Channal_3_1", "Channal_4_1",
                                 "Channal_end"}) {
            auto& m = w.multiScene(card, 1000);
            m.bound(0, {0, 0}, {250, 400});
            buttonTrack(m, "<btn>bg", 125, 200);
            buttonTrack(m, "<scene>lock_bg", 125, 200);
            utiltest::TextTrack(m, "<_text>Use", 10, 60, 240, 40);
            utiltest::TextTrack(m, "<_text>text", 10, 90, 240, 70);
            utiltest::TextTrack(m, "<_text>coin1", 10, 120, 240, 100);
            utiltest::TextTrack(m, "<_text>Under", 10, 150, 240, 130);
            utiltest::TextTrack(m, "<_text>RP", 10, 180, 240, 160);
            utiltest::TextTrack(m, "<_text>lock", 10, 210, 240, 190);
            utiltest::TextTrack(m, "<text>text_cube", 10, 240, 240, 220);
            layerTrack(m, "<_layer>effect", 0, 400, 250, 0);
            buttonTrack(m, "<_scene>new", 220, 380);
            layerTrack(m, "<_btn>info", 200, 30, 240, 0);
        }
        // These effects need only exist with a size; the tests look at none of their contents.
        for (const char* effect : {"Roll_BG", "Channal_1_eft", "Channal_2_eft", "Channal_3_eft", "Channal_4_eft",
                                   "Reward_hot_time_eft_idle"})
            w.multiScene(effect, 1000).bound(0, {0, 0}, {10, 10});
        auto& banner = w.multiScene("Reward_hot_time", 1000);
        banner.bound(0, {0, 0}, {200, 60});
        utiltest::TextTrack(banner, "<text>time", 0, 60, 200, 0);
        if (!writeSpr(cMatchModeScene::kFile, w)) return false;

        Q7SprWriter store;
        store.sheet(32, 16);
        store.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& tickets = store.multiScene("BuyTickets", 1000);
        tickets.bound(0, {0, 0}, {600, 400});
        buttonTrack(tickets, "<btn>okBtn", 400, 50);
        buttonTrack(tickets, "<btn>laterBtn", 200, 50);
        utiltest::TextTrack(tickets, "<text>title", 10, 390, 590, 360);
        utiltest::TextTrack(tickets, "<_text>popBtnText", 350, 70, 450, 30);
        if (!writeSpr(cSeedTicketPopup::kFile, store)) return false;

        Q7SprWriter guide;
        guide.sheet(32, 16);
        guide.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& chest = guide.multiScene("Chest_guide", 1000);
        chest.bound(0, {0, 0}, {1000, 600});
        utiltest::TextTrack(chest, "<text>title", 10, 590, 600, 560);
        layerTrack(chest, "<layer>dot", 300, 40, 700, 10);
        // The list area is a script track like the layers, but it carries the scroll tag as its
        // script text as well as in its name.
        chest.track("<scroll>list", 4).setScript("<scroll>", 10, 550, 990, 60);
        auto& row = guide.multiScene("Chest_List", 1000);
        row.bound(0, {0, 0}, {900, 100});
        // The three item columns start at x 200, 400 and 600, each with its title above its
        // number. The tests read the numbers to see which columns were filled.
        for (int n = 1; n <= 3; ++n) {
            utiltest::TextTrack(row, "<text>title" + std::to_string(n), n * 200, 90, n * 200 + 150, 60);
            utiltest::TextTrack(row, "<text>num" + std::to_string(n), n * 200, 50, n * 200 + 150, 20);
        }
        utiltest::TextTrack(row, "<text>time", 10, 30, 190, 5);
        guide.multiScene("dot", 1000).bound(0, {0, 0}, {20, 20});
        if (!writeSpr(cChannelRewardInfoPopup::kFile, guide)) return false;

        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& detail = tabs.multiScene("lobbyBg_tap3", 1000);
        detail.bound(0, {0, 0}, {1000, 600});
        buttonTrack(detail, "<btn>tab01", 100, 550);
        buttonTrack(detail, "<btn>tab02", 250, 550);
        utiltest::TextTrack(detail, "<text>title", 400, 590, 900, 560);
        if (!writeSpr("spr/lobby_tabbg.q7spr", tabs)) return false;

        Q7SprWriter guides;
        guides.sheet(32, 16);
        guides.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // All three guide scenes have the same tracks, so a guide can show its title, info text
        // and list whichever of them its kind selects.
        for (const char* scene : {"Channal_guide1", "Channal_guide2", "Channal_guide3"}) {
            auto& m = guides.multiScene(scene, 1000);
            m.bound(0, {0, 0}, {800, 500});
            utiltest::TextTrack(m, "<text>title", 10, 490, 700, 460);
            utiltest::TextTrack(m, "<_text>info", 10, 450, 700, 420);
            buttonTrack(m, "<btn>channel", 600, 40);
            m.track("<scroll>List", 4).setScript("<scroll>", 10, 400, 790, 60);
        }
        // The guide records made in the guide test name this scene as their list row, so both
        // names must stay the same.
        guides.multiScene("row", 1000).bound(0, {0, 0}, {700, 80});
        if (!writeSpr(cMatchChannelGuidePopUp::kFile, guides)) return false;

        Q7SprWriter arena;
        arena.sheet(32, 16);
        arena.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // The scroll layer is 1000 units wide, which the carousel tests depend on: they expect a
        // spacing of 200 and touch the view at its middle, x 500.
        auto& mainPopup = arena.multiScene("reward_main", 1000);
        mainPopup.bound(0, {0, 0}, {1000, 600});
        layerTrack(mainPopup, "<layer>scroll", 0, 600, 1000, 350);
        layerTrack(mainPopup, "<layer>card", 0, 300, 1000, 0);
        utiltest::TextTrack(mainPopup, "<text>list_title", 10, 340, 400, 310);
        utiltest::TextTrack(mainPopup, "<_text>tier", 500, 340, 900, 310);
        utiltest::TextTrack(mainPopup, "<text>score", 500, 300, 900, 280);
        auto& emblem = arena.multiScene("emblem_layer", 1000);
        emblem.bound(0, {0, 0}, {100, 100});
        buttonTrack(emblem, "<btn>emblem", 50, 50);
        layerTrack(emblem, "<layer>emblem", 0, 100, 100, 0);
        layerTrack(emblem, "<layer>front", 0, 100, 100, 0);
        layerTrack(emblem, "<layer>back", 0, 100, 100, 0);
        // The slot loop starts at 1, so card_0 has no slot at all and stands for a tier without
        // rewards. In card_4 the last slot covers x 600 to 700, still inside the 800-unit scene.
        for (int d : {0, 1, 2, 4}) {
            auto& cards = arena.multiScene("card_" + std::to_string(d), 1000);
            cards.bound(0, {0, 0}, {800, 200});
            for (int slot = 1; slot <= d; ++slot) layerTrack(cards, "<layer>" + std::to_string(slot), slot * 150, 200, slot * 150 + 100, 0);
        }
        arena.multiScene("card_item_Small", 1000).bound(0, {0, 0}, {100, 150});
        arena.multiScene("item_item_Small", 1000).bound(0, {0, 0}, {100, 150});
        if (!writeSpr(cArenaRewardInfoPopup::kFile, arena)) return false;

        // The best-player scene has no tracks, as its test reads the row labels from the popup
        // object instead of from text controls.
        Q7SprWriter ranking;
        ranking.sheet(32, 16);
        auto& best = ranking.multiScene("BestPlayer", 1000);
        best.bound(0, {0, 0}, {600, 400});
        return writeSpr("spr/ranking.q7spr", ranking);
    }
};

// ---- the roll ----

TEST_F(MatchModeTest, TheRollHoldsTheSeedsTheRulesOpenInCandidateOrder) {
    // With seed 6 closed the list closes up to 0, 1, 2; opening it inserts 6 directly after 0 and
    // moves seeds 1 and 2 one index on. An index is therefore no stable name for a seed.
    loadSeeds(false);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), cMatchModeScene::enabledMultiSeeds());
    loadSeeds(true);
    EXPECT_EQ((std::vector<int>{0, 6, 1, 2}), cMatchModeScene::enabledMultiSeeds());
    // Without rules no seed can be open, and the list must come back empty instead of reading
    // through the null pointer.
    global->setRgnInfo(nullptr);
    EXPECT_TRUE(cMatchModeScene::enabledMultiSeeds().empty());
}

// Saved value and centre index are different numbers. With the roll {0, 6, 1, 2} the saved type 1
// opens index 2; one step right leads to index 3, which is stored as type 2.
TEST_F(MatchModeTest, TheRollOpensOnTheSavedSeedTypeAndSavesTheNewCentreAfterARoll) {
    loadSeeds(true);
    cMatchModeScene::SaveSeedNum(1);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(2, scene->getCenterIndex()) << "seed type 1 is the third card";
    ASSERT_NE(scene->getSingleSeed(), nullptr);
    // The story seed has its own card and never takes a place in the roll, which is why index 3
    // can belong to seed 2.
    EXPECT_EQ(3, scene->getSingleSeed()->getSeedType());
    ASSERT_NE(scene->cardInSlot("<_layer>center"), nullptr);
    EXPECT_EQ(1, scene->cardInSlot("<_layer>center")->getSeedType());
    EXPECT_EQ(6, scene->cardInSlot("<_layer>left")->getSeedType());
    EXPECT_EQ(2, scene->cardInSlot("<_layer>right")->getSeedType());

    scene->OnCommand(nullptr, const_cast<char*>("<btn>arrow_right"));
    // The index changes at once, while selection and arrows stay locked until the animation ends,
    // so a second press cannot start another roll halfway through.
    EXPECT_EQ(3, scene->getCenterIndex());
    EXPECT_FALSE(scene->IsMultiSeedSelectEnable()) << "the roll plays";
    EXPECT_FALSE(scene->areArrowsEnabled());
    EXPECT_EQ(1, cMatchModeScene::GetSeedNum()) << "saved at the roll's end only";
    // Half a second of frames outlasts the roll, so its end handler has saved the seed and
    // unlocked the input by the time of the next checks.
    gfx::test::stepFrames(25, 0.02f);  // 0.4 s roll
    EXPECT_TRUE(scene->IsMultiSeedSelectEnable());
    EXPECT_TRUE(scene->areArrowsEnabled());
    EXPECT_EQ(2, cMatchModeScene::GetSeedNum()) << "the seed type, not the index";
    ASSERT_NE(scene->cardInSlot("<_layer>right"), nullptr);
    EXPECT_EQ(0, scene->cardInSlot("<_layer>right")->getSeedType()) << "four seeds wrap to the first";
}

TEST_F(MatchModeTest, AStoredSeedTheListDoesNotHoldOpensTheFirstCard) {
    loadSeeds(false);
    // The roll is {0, 1, 2}, so 6 is not found and index 0 is the fallback; the stored number must
    // not be used as an index, which would lie past the end.
    cMatchModeScene::SaveSeedNum(6);  // closed by the rules
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(0, scene->getCenterIndex());
    ASSERT_NE(scene->cardInSlot("<_layer>center"), nullptr);
    EXPECT_EQ(0, scene->cardInSlot("<_layer>center")->getSeedType());
    // The left arrow is hidden on the first card even though three seeds do show a wrapped
    // neighbour there. Wrapping is for display only; moving stops at both ends.
    EXPECT_FALSE(scene->getMainUi()->getControl("<btn>arrow_left")->isVisible());
    EXPECT_TRUE(scene->getMainUi()->getControl("<btn>arrow_right")->isVisible());
}

TEST_F(MatchModeTest, CardsWrapOnlyWithThreeSeedsOrMore) {
    // Two seeds: no neighbours past the ends.
    loadRules({Level(0)}, {}, {Guide(0, 0, 0), Guide(1, 1, 0)});
    // No seed is saved, so the roll opens on its first card. With two seeds a wrapped left
    // neighbour would be the same card as the right one, so that slot stays empty.
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(nullptr, scene->cardInSlot("<_layer>left"));
    ASSERT_NE(scene->cardInSlot("<_layer>right"), nullptr);
    // Three seeds: the first card's left neighbour is the last one.
    loadSeeds(false);
    // The roll is built when the scene starts, so the scene has to be ended and started again
    // before it follows the changed rules.
    scene->EndScene();
    scene->StartScene();
    ASSERT_NE(scene->cardInSlot("<_layer>left"), nullptr);
    EXPECT_EQ(2, scene->cardInSlot("<_layer>left")->getSeedType());
}

TEST_F(MatchModeTest, TheLastChannelBouncesOnceAndDoesNotMove) {
    loadSeeds(false);
    cMatchModeScene::SaveSeedNum(2);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(2, scene->getCenterIndex());
    EXPECT_FALSE(scene->getMainUi()->getControl("<btn>arrow_right")->isVisible());
    // The move is called directly, because the right arrow is hidden on the last card and could
    // not be pressed.
    scene->ExcuteMultiSeedRightMove();
    EXPECT_EQ(2, scene->getCenterIndex());
    gfx::Node* centre = scene->getCenterNode();
    ASSERT_NE(centre, nullptr);
    gfx::Action* jump = centre->getActionByTag(cMatchModeScene::kBounceTag);
    ASSERT_NE(jump, nullptr);
    auto* timed = dynamic_cast<gfx::FiniteTimeAction*>(jump);
    ASSERT_NE(timed, nullptr);
    EXPECT_FLOAT_EQ(0.55f, timed->getDuration());
    // The resting height is read before frames are stepped, so the later comparisons measure the
    // jump itself and the exact return to the start.
    const float y = centre->getPositionY();
    // Seven frames are 0.14 s into the 0.55 s jump, early enough for the action to be still
    // running when the second move comes.
    gfx::test::stepFrames(7, 0.02f);
    EXPECT_GT(centre->getPositionY(), y) << "it jumps";
    scene->ExcuteMultiSeedRightMove();
    // Comparing the action's address shows more than finding the tag would: a restarted jump would
    // carry the same tag but be a new object.
    EXPECT_EQ(jump, centre->getActionByTag(cMatchModeScene::kBounceTag)) << "not restarted";
    // Together with the first seven frames this makes 0.74 s, past the end of the jump, so the
    // finished action is gone and the height is restored.
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(nullptr, centre->getActionByTag(cMatchModeScene::kBounceTag));
    EXPECT_FLOAT_EQ(y, centre->getPositionY());
}

TEST_F(MatchModeTest, ASwipeOfMoreThan32UnitsMovesTheRoll) {
    loadSeeds(false);
    cMatchModeScene::SaveSeedNum(1);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    cChannelSelectLayer* ui = scene->getMainUi();
    ASSERT_NE(ui, nullptr);
    // Plays one horizontal drag through the layer's own touch handlers and then steps 0.08 s. That
    // is less than a roll, so a caller wanting another swipe to count has to wait for the roll's
    // end.
    auto swipe = [ui](float dx) {
        gfx::Touch touch;
        touch.setTouchInfo(1, 600, 400);
        ui->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, 600 + dx, 400);
        ui->onTouchMoved(&touch, nullptr);
        ui->onTouchEnded(&touch, nullptr);
        gfx::test::stepFrames(4, 0.02f);
    };
    // The limit is strict: a drag of exactly 32 units leaves the roll where it is, and 33 moves
    // it.
    swipe(32);
    EXPECT_EQ(1, scene->getCenterIndex());
    swipe(33);
    EXPECT_EQ(0, scene->getCenterIndex()) << "to the right moves the roll left";
    // The roll just started has to finish first, since input is locked while it plays.
    gfx::test::stepFrames(25, 0.02f);
    swipe(-40);
    EXPECT_EQ(1, scene->getCenterIndex());
    // Outside "<layer>rolling" nothing is armed.
    gfx::test::stepFrames(25, 0.02f);
    gfx::Touch touch;
    // x 100 lies left of the rolling layer, which begins at 300, so the touch must not arm a
    // swipe.
    touch.setTouchInfo(1, 100, 650);
    ui->onTouchBegan(&touch, nullptr);
    EXPECT_FALSE(ui->isArmed());
}

TEST_F(MatchModeTest, TheHotTimeBannerCountsDownToTheEarliestEndAndItsBalloonNamesTheBonus) {
    loadSeeds(false);
    loadTexts({{"mg5659", "Left "}, {"mg14041", "Both +##BONUS##"}, {"mg14044", "Gold +##BONUS##"}});
    // Event times are set relative to the server clock, because that is the clock the banner
    // compares them with. The local clock plays no part in the test.
    const int64_t now = global->getServerTime();
    addEvent(1, 21, now - 10, now + 5, 50);
    addEvent(2, 3, now - 10, now + 3, 30);
    addEvent(3, 22, now + 10, now + 50, 70);  // not started
    // The two running events each add a bit, giving 1 + 2 = 3. The third starts ten seconds later
    // and must add neither a bit nor its bonus of 70.
    EXPECT_EQ(3, cChannelSelectLayer::hotTimeBits(nullptr));
    // Bits 3 choose the text for both kinds of bonus. The number in it is the 30 of the second
    // event, not the sum of 80 and not the larger 50.
    EXPECT_EQ("Both +30", cChannelSelectLayer::hotTimeBalloonText(3)) << "the last counting event's bonus";
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    cChannelSelectLayer* ui = scene->getMainUi();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isHotTimeRunning());
    gfx::Node* host = ui->getControl("<layer>hot_time");
    ASSERT_NE(host, nullptr);
    auto* banner = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cChannelSelectLayer::kHotTimeTag));
    ASSERT_NE(banner, nullptr);
    // The banner keeps its end time as its user value. Of the ends now + 5 and now + 3 the nearer
    // one counts.
    EXPECT_EQ(now + 3, banner->getUserValue()) << "the earliest end";
    // Finding the prefix at position 0 checks the start of the text only, leaving the remaining
    // time that follows it open.
    EXPECT_EQ(0u, std::string(banner->getControlAsCCQ7Font("<text>time")->getText().c_str()).find("Left "));
    // The clock is moved past the banner's end, now + 3. The 55 frames make 1.1 s, more than a
    // full second, after which the layer must have no children left.
    global->setServerTime(now + 4);
    gfx::test::stepFrames(55, 0.02f);
    EXPECT_FALSE(ui->isHotTimeRunning());
    EXPECT_TRUE(host->getChildren().empty());
}

// ---- the cards ----

TEST_F(MatchModeTest, CardsShowTheirTicketsAndSeedTwoAsksForTheTicketUntilOneIsHeld) {
    loadSeeds(false);
    loadTexts({{"mg2233", "Tickets ##ChannelTicket##"}, {"mg2277", "Uses ##ChannelUseNum2##"}});
    // Seed 2 is centred because it is the last of three cards, which puts seed 1 into the left
    // slot, and both kinds of card can be checked in one scene.
    cMatchModeScene::SaveSeedNum(2);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    cSeedUILayer* second = scene->cardInSlot("<_layer>center");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(2, second->getSeedType());
    // The placeholder is filled with the player's ticket count, here none. The second text states
    // what one play costs, one ticket, and does not depend on how many are held.
    EXPECT_EQ("Tickets 0", std::string(second->getControlAsCCQ7Font("<_text>Use")->getText().c_str()));
    EXPECT_EQ("Uses 1", std::string(second->getControlAsCCQ7Font("<_text>text")->getText().c_str()));
    cSeedUILayer* first = scene->cardInSlot("<_layer>left");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(1, first->getSeedType());
    EXPECT_FALSE(first->getControl("<_text>Use")->isVisible()) << "seed 1 uses no ticket";

    EXPECT_FALSE(second->getTouchEnable()) << "the centre card takes taps after 0.5 s";
    // A press before the half second has passed must be dropped entirely, so not even the ticket
    // popup may open.
    second->onCommand(nullptr, const_cast<char*>("<btn>bg"));
    EXPECT_EQ(nullptr, scene->getPopupLayer()->getChildByTag(cSeedTicketPopup::kTag));
    // 0.6 s of frames carries the card past its waiting time.
    gfx::test::stepFrames(30, 0.02f);
    ASSERT_TRUE(second->getTouchEnable());
    second->onCommand(nullptr, const_cast<char*>("<btn>bg"));
    auto* popup = dynamic_cast<cSeedTicketPopup*>(scene->getPopupLayer()->getChildByTag(cSeedTicketPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(2, popup->getType());
    EXPECT_FALSE(popup->getIsRoom());

    global->GetMyPlayerInfo()->UI.FirstTicketCount = 1;
    // The card already on screen has to pick up the new count; this refresh changes its text
    // without rebuilding the roll, and the same card pointer stays valid.
    scene->refresh(static_cast<eVantorDataType>(cMatchModeScene::kTicketsRefresh), nullptr);
    EXPECT_EQ("Tickets 1", std::string(second->getControlAsCCQ7Font("<_text>Use")->getText().c_str()));
    // The lobby needs a registered scene before the press, or the change of scene would have no
    // target.
    registerRecording({SCENE_LOBBY});
    second->onCommand(nullptr, const_cast<char*>("<btn>bg"));
    // The chosen seed is set before the scene change is carried out by settle(), so the lobby
    // finds it already in place when it starts.
    EXPECT_EQ(2, cRoom::sharedClass()->getSelectSeedType());
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID()) << "the channel is entered from the lobby";
}

TEST_F(MatchModeTest, CardButtonsOpenTheRewardPagesTheMapGuideAndTheFriendPlay) {
    loadSeeds(false);
    cMatchModeScene::SaveSeedNum(1);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    cSeedUILayer* card = scene->cardInSlot("<_layer>center");
    ASSERT_NE(card, nullptr);
    gfx::test::stepFrames(30, 0.02f);
    card->onCommand(nullptr, const_cast<char*>("<btn>img_cube"));
    cChannelRewardInfoPopup* pages = nullptr;
    // The popup is searched by type among the layer's children. If several match, the last one in
    // the list is taken.
    for (gfx::Node* child : scene->getPopupLayer()->getChildren())
        if (auto* found = dynamic_cast<cChannelRewardInfoPopup*>(child)) pages = found;
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(1, pages->getPage()) << "the seed type is the page";
    // The trace is emptied so that an earlier call cannot satisfy the check on the guide opened by
    // the info button.
    cCallTrace::clear();
    card->onCommand(nullptr, const_cast<char*>("<_btn>info"));
    EXPECT_TRUE(cCallTrace::contains("cMapGuidePopupnew::show(107,0)"));
    // The roll's own commands: the friend play presses the bottom bar's play button.
    scene->OnCommand(nullptr, const_cast<char*>("<btn>Bluetooth01"));
    EXPECT_EQ("<btn>Bluetooth01", testprobe::tutorialCalls().commands.back());
}

TEST_F(MatchModeTest, ALockedSeedSixCardHidesItsDetailsBelowTheFunctionLevel) {
    loadSeeds(true);
    // The function is switched on but asks for level 3. The player starts without experience at
    // level 1, so the card is locked by level and not by the switch.
    setFunc(52, 1, 3);
    cSeedUILayer* card = cSeedUILayer::create(6, 0);
    ASSERT_NE(card, nullptr);
    // The card hangs in no scene, so this reference is what keeps it alive for the checks below.
    gfx::RefPtr<cSeedUILayer> keep(card);
    EXPECT_FALSE(card->getControl("<_text>coin1")->isVisible());
    EXPECT_TRUE(card->getControl("<scene>lock_bg")->isVisible());
    // Level 4 is past the limit of 3. The lock is tested on a newly created card, because nothing
    // here shows an existing card reacting to a change of experience.
    global->GetMyPlayerInfo()->UI.exp = 300;  // level 4
    cSeedUILayer* open = cSeedUILayer::create(6, 0);
    ASSERT_NE(open, nullptr);
    gfx::RefPtr<cSeedUILayer> keepOpen(open);
    EXPECT_TRUE(open->getControl("<_text>coin1")->isVisible());
}

TEST_F(MatchModeTest, TheStoryCardWaitsForTheStageList) {
    loadSeeds(false);
    registerRecording({SCENE_STORYMODE});
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    cSeedUILayer* single = scene->getSingleSeed();
    ASSERT_NE(single, nullptr);
    // The first press comes before the stage list has arrived, and the scene must stay where it is
    // even after pending changes have been settled.
    single->onCommand(nullptr, const_cast<char*>("<btn>bg"));
    settle();
    EXPECT_EQ(SCENE_MATCHMODE, manager->getCurSceneID());
    cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setRecvStageList(true);
    single->onCommand(nullptr, const_cast<char*>("<btn>bg"));
    settle();
    EXPECT_EQ(SCENE_STORYMODE, manager->getCurSceneID());
    // The story manager is a singleton and outlives this test, so the flag is put back for the
    // tests that follow.
    cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setRecvStageList(false);
}

TEST_F(MatchModeTest, TheTicketPopupBuysOneTicketWhenItCanBePaid) {
    // The ticket costs 300 and the booster 100 in the same currency. The booster counts only
    // because it is marked below and its seed type equals the selected seed, 1; the total of 400
    // is within the 1000 gold.
    addItem(cSeedTicketPopup::kTicketItem, 5, 300);
    addItem(501, 5, 100);  // a marked booster of seed 1
    ItemRows::info(items)[501].seedType = 1;
    cRoom::sharedClass()->setSelectSeedType(1);
    global->setUseODDItem(501);
    cSeedTicketPopup* popup = cSeedTicketPopup::show(2, false);
    ASSERT_NE(popup, nullptr);
    // Opening the popup already stores the ticket as the selected item, which is the item the OK
    // button then buys.
    EXPECT_EQ(cSeedTicketPopup::kTicketItem, global->getSelectItemInfoUID());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    ASSERT_EQ(1u, sent(9011).size());
    // SCsBuyTarnelItem: user number 11, item 70006, one, three zero flags.
    const std::string golden("\x0b\x00\x00\x00\x76\x11\x01\x00\x01\x00\x00\x00\x00\x00\x00", 15);
    // The bytes 76 11 01 00 are 0x11176, or 70006, lowest byte first. The literal needs its
    // explicit length of 15, since a plain C string would end at the first zero byte.
    EXPECT_EQ(golden, sent(9011)[0]);
    // The record must have no padding: three 32-bit numbers and three single bytes make 15, where
    // natural alignment would round up to 16.
    EXPECT_EQ(sizeof(SCsBuyTarnelItem), golden.size());

    // 300 + 100 marked > 350 gold: nothing is sent.
    global->GetMyPlayerInfo()->UI.Gold = 350;
    gfx::test::stepFrames(20, 0.02f);
    cSeedTicketPopup* again = cSeedTicketPopup::show(2, false);
    ASSERT_NE(again, nullptr);
    again->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    // The count is still the one purchase from before, since the record of sent messages is not
    // cleared in between.
    EXPECT_EQ(1u, sent(9011).size());
    // Without the shop item the popup stays empty and buys nothing.
    ItemRows::info(items).erase(cSeedTicketPopup::kTicketItem);
    gfx::test::stepFrames(20, 0.02f);
    cSeedTicketPopup* empty = cSeedTicketPopup::show(1, true);
    // The popup object is created even without its shop row, so callers have to ask hasItem
    // instead of testing for null.
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->hasItem());
    empty->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    EXPECT_EQ(1u, sent(9011).size());
}

// ---- messages ----

TEST_F(MatchModeTest, TutorialAnswersClearTheirScriptsAndTheFifthFailureSavesInsteadOfResending) {
    // The scene is neither registered nor shown; messages are handed to it directly, and the
    // reference below keeps it alive.
    cMatchModeScene* scene = cMatchModeScene::node();
    ASSERT_NE(scene, nullptr);
    gfx::RefPtr<cMatchModeScene> keep(scene);
    // Two reports are waiting. Only number 3 is answered first, so number 7 shows that a success
    // removes the reports it names and no others.
    tutorials->RegSendTotorial(3, false);
    tutorials->RegSendTotorial(7, false);
    receive(scene, 18006, body({3, 1}));
    EXPECT_EQ(1, global->getPlayedTutorialFlag(3));
    EXPECT_FALSE(tutorials->isPlayedTutorialInRegList(3));
    EXPECT_TRUE(tutorials->isPlayedTutorialInRegList(7));
    EXPECT_EQ(std::vector<int>{3}, testprobe::tutorialCalls().clearedScriptIndexes);
    // One success writes the shortened list once and sends what is left once. These counts are the
    // base for the failure checks that follow.
    EXPECT_EQ(1, testprobe::tutorialCalls().saveRegSendCount);
    EXPECT_EQ(1, testprobe::tutorialCalls().sendRegListCount);

    // Each of the first four failures sends the list again, taking the count from 1 to 5, and
    // saves nothing. The counter lives in the script manager, not in the message.
    for (int i = 0; i < 4; ++i) receive(scene, 25085, body({7, 1}));
    EXPECT_EQ(4, tutorials->getRegSendFailCount());
    EXPECT_EQ(5, testprobe::tutorialCalls().sendRegListCount) << "four failures send again";
    EXPECT_EQ(1, testprobe::tutorialCalls().saveRegSendCount);
    EXPECT_TRUE(tutorials->isPlayedTutorialInRegList(7)) << "a failure keeps the report";
    // The fifth failure ends the retries: the send count stays at 5 and the list is stored
    // instead, so report 7 is not lost.
    receive(scene, 25085, body({7, 1}));
    EXPECT_EQ(5, testprobe::tutorialCalls().sendRegListCount);
    EXPECT_EQ(2, testprobe::tutorialCalls().saveRegSendCount) << "the fifth saves";
    // An answer with no pairs still counts as a success and is enough to set the failure counter
    // back to zero.
    receive(scene, 18006, body({}));
    EXPECT_EQ(0, tutorials->getRegSendFailCount()) << "a success resets the counter";

    // A truncated list changes nothing; 19014 stores the free-charge day.
    const int saves = testprobe::tutorialCalls().saveRegSendCount;
    // The count promises three pairs, but only one number follows. The message must be refused
    // before anything is applied, so neither the save count nor the flag of tutorial 9 may change.
    receive(scene, 25085, nettest::Fields().i16(3).i32(9).str());
    EXPECT_EQ(saves, testprobe::tutorialCalls().saveRegSendCount);
    EXPECT_EQ(0, global->getPlayedTutorialFlag(9));
    // The day arrives as a 64-bit number and goes into the player record unchanged.
    receive(scene, 19014, nettest::Fields().i64(1700000123).str());
    EXPECT_EQ(1700000123, global->GetMyPlayerInfo()->UI.FreeChargedDay);
}

TEST_F(MatchModeTest, AReservedTutorialStartsWithTheSceneAndTheCommandsReachTheirTargets) {
    loadSeeds(false);
    // The reservation has to be made before the scene is shown, as starting the scene uses it up.
    // Setting it back to -1 keeps the tutorial from starting again next time.
    cMatchModeScene::s_iReserveDotoInGameTutorial = 5;
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(-1, cMatchModeScene::s_iReserveDotoInGameTutorial);
    scene->OnCommand(nullptr, const_cast<char*>("<btn>tutorial"));
    // The press does two things: it opens a popup, found by its tag 97, and it is reported to the
    // tutorial, which may be waiting for this button.
    EXPECT_NE(nullptr, scene->getPopupLayer()->getChildByTag(97));
    EXPECT_EQ("<btn>tutorial", testprobe::tutorialCalls().commands.back());
}

TEST_F(MatchModeTest, ScriptCommandsOpenTheGuideHideTheRollAndFillIt) {
    loadSeeds(true);
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    // Script commands arrive as a name with two numbers; this one needs neither, and the guide it
    // opens is of kind 103.
    scene->onscriptCommandMessage("ShowMatchGuidePopup", 0, 0);
    auto* guide = dynamic_cast<cMatchChannelGuidePopUp*>(scene->getPopupLayer()->getChildByTag(cMatchChannelGuidePopUp::kTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(103, guide->getKind());
    // The first number is the visibility: 0 hides the rolling layer and 1 shows it again. The
    // layer itself stays in place.
    scene->onscriptCommandMessage("ShowHideChannelRoll", 0, 0);
    EXPECT_FALSE(scene->getMainUi()->getControl("<layer>rolling")->isVisible());
    scene->onscriptCommandMessage("ShowHideChannelRoll", 1, 0);
    EXPECT_TRUE(scene->getMainUi()->getControl("<layer>rolling")->isVisible());
    // The number is a position in the roll {0, 6, 1, 2}, not a seed type, as seed 3 is not in it.
    // The roll jumps there without an animation, so selection is free at once.
    scene->onscriptCommandMessage("SetMultiSeedUI", 3, 0);
    EXPECT_EQ(3, scene->getCenterIndex());
    EXPECT_TRUE(scene->IsMultiSeedSelectEnable());
    scene->onscriptCommandMessage("SetMultiSeedUI", 7, 0);
    EXPECT_EQ(3, scene->getCenterIndex()) << "values above 6 are ignored";
}

TEST_F(MatchModeTest, BackGoesToThePreviousSceneOrTheLobbyAndEndingRemovesTheUi) {
    loadSeeds(false);
    registerRecording({SCENE_LOBBY, SCENE_RANKBASE});
    cMatchModeScene* scene = showMatchMode();
    ASSERT_NE(scene, nullptr);
    // The remembered scene is used up by the first back key. That is why the second one further
    // down, with nothing left to return to, ends in the lobby.
    global->AddPrevScene(SCENE_RANKBASE, 0);
    // Key code 6 is the one the scene treats as back.
    scene->onKeyReleased(6, nullptr);
    settle();
    EXPECT_EQ(SCENE_RANKBASE, manager->getCurSceneID());
    // Leaving the scene removes its main UI but not the scene object, so the pointer may still be
    // used here and the UI is built again on the next start.
    EXPECT_EQ(nullptr, scene->getChildByTag(tagMatchMode_MainUi));
    showScene(SCENE_MATCHMODE);
    settle();
    ASSERT_NE(nullptr, scene->getChildByTag(tagMatchMode_MainUi));
    scene->onKeyReleased(6, nullptr);
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

// ---- channel guide and reward chests ----

TEST_F(MatchModeTest, RewardPagesWrapAndListTheChestsEventFirst) {
    // The ranking is the page a chest belongs to, and the event flag decides its place there. All
    // items get the picture name "0", which marks an empty slot.
    auto chest = [](int ranking, int event, const char* title) {
        _GuideChestInfo row{};
        row.ranking = ranking;
        row.event = event;
        copyText(row.chestTitle, sizeof(row.chestTitle), title);
        for (GuideChestSub& item : row.items) copyText(item.itemSpr, sizeof(item.itemSpr), "0");
        return row;
    };
    // On page 1 the plain chest is stored before the event chest, so the order checked below can
    // only come from sorting.
    TableRows::chests(tables) = {chest(1, 0, "plain"), chest(1, 1, "event"), chest(6, 0, "six")};
    // Pages run from 1 to 6, so a request for 9 is pulled down to 6 instead of showing an empty
    // page.
    cChannelRewardInfoPopup* popup = cChannelRewardInfoPopup::show(9);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(6, popup->getPage()) << "clamped";
    ASSERT_EQ(1u, popup->getShownChests().size());
    // From page 6 the first arrow goes on to page 1, not to 7; the second arrow goes the opposite
    // way, from 1 back to 6.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>arrow1"));
    EXPECT_EQ(1, popup->getPage());
    ASSERT_EQ(2u, popup->getShownChests().size());
    EXPECT_STREQ("event", popup->getShownChests()[0].chestTitle);
    // 0.4 s of frames separates the two arrow presses, so that the second is not taken for a
    // repeated one.
    gfx::test::stepFrames(20, 0.02f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>arrow2"));
    EXPECT_EQ(6, popup->getPage());
    // A chest whose three items are "0" shows no item rows.
    cChannelRewardItem* row = cChannelRewardItem::create(chest(1, 0, "plain"));
    // The row is made from a single record, outside a popup, so only its own handling of empty
    // items is tested.
    ASSERT_NE(row, nullptr);
    gfx::RefPtr<cChannelRewardItem> keep(row);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ("", std::string(row->getControlAsCCQ7Font(("<text>num" + std::to_string(n)).c_str())->getText().c_str()));
    EXPECT_EQ(0, row->GetItemCount(2)) << "no cube timing record";
}

TEST_F(MatchModeTest, AChestDetailWithOnlyACardListHidesBothTabs) {
    loadTexts({{"mg14014", "Cards"}, {"mg14016", "Items"}});
    // The first number after the chest is the item list and the second the card list. With 0 for
    // the items there is nothing to switch between, so the title takes the place of the tabs.
    cChannelRewardChestDetailPopup* only = cChannelRewardChestDetailPopup::show(70100, 0, 1);
    ASSERT_NE(only, nullptr);
    EXPECT_FALSE(only->getControl("<btn>tab01")->isVisible());
    EXPECT_FALSE(only->getControl("<btn>tab02")->isVisible());
    EXPECT_EQ("Cards", std::string(only->getControlAsCCQ7Font("<text>title")->getText().c_str()));
    // With both lists present the tabs replace the title, and pressing the second tab must select
    // page 2.
    cChannelRewardChestDetailPopup* both = cChannelRewardChestDetailPopup::show(70100, 12, 1);
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->getControl("<btn>tab01")->isVisible());
    EXPECT_FALSE(both->getControl("<text>title")->isVisible());
    both->OnCommand(nullptr, const_cast<char*>("<btn>tab02"));
    EXPECT_EQ(2, both->getTab());
}

TEST_F(MatchModeTest, GuideKind200ShowsItsTextsOverTheRowsOf105AndItsInfoOnlyCloses) {
    loadTexts({{"mg4435", "Two hundred"}, {"mg4436", "info"}});
    // Builds one list row for a guide group. The record is zeroed first, since copying the two
    // names adds no terminator.
    auto content = [](int group) {
        _GUIDECONTENTINFO row{};
        row.groupId = group;
        std::string("guide_n.q7spr").copy(row.listFileName, sizeof row.listFileName - 1);
        std::string("row").copy(row.listMultiSceneName, sizeof row.listMultiSceneName - 1);
        return row;
    };
    // The groups hold different numbers of rows, two for 105 and one each for 200 and 106, so the
    // row count tells which group a guide has read.
    tables->setGuideContentInfo({content(105), content(200), content(105), content(106)});
    cMatchChannelGuidePopUp* popup = cMatchChannelGuidePopUp::show(200);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ("Two hundred", std::string(popup->getControlAsCCQ7Font("<text>title")->getText().c_str()));
    // Kind 200 borrows the list of group 105: two rows, not the single row stored under its own
    // number.
    EXPECT_EQ(2, popup->getRowCount());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>info"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    // Another kind's info button leaves its guide open; a new guide replaces the old one.
    cMatchChannelGuidePopUp* other = cMatchChannelGuidePopUp::show(106);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(1, other->getRowCount());
    other->OnCommand(nullptr, const_cast<char*>("<btn>info"));
    // The same button behaves differently by kind: it closes guide 200, while guide 106 stays
    // open.
    EXPECT_FALSE(other->getIsClosingPopup());
}

// ---- arena ----

TEST_F(MatchModeTest, ThePopupCentresTheGivenGrade) {
    setTiers();
    // Grades 1 and 6 are the ends of the list and 3 lies inside, so centring is checked both with
    // and without neighbours beyond the ends.
    for (int grade : {1, 3, 6}) {
        cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::create(grade);
        ASSERT_NE(popup, nullptr);
        gfx::RefPtr<cArenaRewardInfoPopup> keep(popup);
        cArenaScrollView* view = popup->getScrollView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->centreItem(), nullptr);
        ASSERT_NE(view->centreItem()->getRecord(), nullptr);
        EXPECT_EQ(grade, view->centreItem()->getRecord()->nIndex) << grade;
        EXPECT_EQ(grade, popup->getShownGrade());
        // Items fade with their distance from the centre, so an alpha close to 255 confirms that
        // the item really stands in the middle and is not only recorded as centred.
        EXPECT_TRUE(view->centreItem()->getAlpha() > 239);
    }
}

TEST_F(MatchModeTest, TheCarouselEasesBackOutOntoTheNextItemOverSteppedTime) {
    setTiers();
    cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::show(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(nullptr, cArenaRewardInfoPopup::show(1)) << "one at a time";
    cArenaScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    const int spacing = view->getSpacing();
    // The snap cases further down are worked out for this width, so a different spacing has to
    // stop the test here.
    ASSERT_EQ(200, spacing);
    const int start = view->getOffset();
    popup->nextArenaInfo();
    popup->nextArenaInfo();  // exclusive: ignored while the first runs
    // An easing that overshoots passes its target before settling, and the final offset alone
    // would not reveal that. The largest offset seen on the way is therefore kept.
    int highest = start;
    for (int i = 0; i < 10; ++i) {
        gfx::test::stepFrame(0.02f);
        highest = std::max(highest, view->getOffset());
    }
    gfx::test::stepFrame(0.02f);
    // Eleven frames, 0.22 s, cover the whole scroll. The distance is exactly one spacing, which
    // also proves that the second call was dropped and not queued.
    EXPECT_EQ(start + spacing, view->getOffset());
    EXPECT_GT(highest, start + spacing) << "ease-back-out overshoots before it settles";
    // The next item is the better tier, so moving on from grade 3 shows grade 2.
    EXPECT_EQ(2, popup->getShownGrade());
    // The snap onto the grid: forward keeps up to three quarters, backward a quarter.
    struct Case {
        bool backward;
        int target;
        int correction;
    };
    // The function returns the distance to the chosen grid line. Forward, 150 falls back to 0 but
    // 151 goes on to 200, a correction of 49; backward, the change lies between 49 and 50. A
    // target of -50 is 150 above the line at -200 and follows the same rule.
    for (const Case& c : {Case{false, 150, -150}, Case{false, 151, 49}, Case{true, 49, -49}, Case{true, 50, 150},
                          Case{false, -50, -150}, Case{false, 1200, 0}})
        EXPECT_EQ(c.correction, view->correctPosition(c.backward, c.target)) << c.backward << " " << c.target;
}

TEST_F(MatchModeTest, AnEmblemTapScrollsItToTheCentreAndTheCentreOneOnlyRefreshes) {
    setTiers();
    cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::show(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(nullptr, cArenaRewardInfoPopup::show(1)) << "one at a time";
    cArenaScrollView* view = popup->getScrollView();
    cRotationEmblemItem* centre = view->centreItem();
    ASSERT_NE(centre, nullptr);
    gfx::Node* button = centre->getControl("<btn>emblem");
    ASSERT_NE(button, nullptr);
    const int offset = view->getOffset();
    // A tap on the item already in the middle must not start a scroll, so neither the offset nor
    // the action may change.
    view->OnCommandEmblem(button, const_cast<char*>("<btn>emblem"));
    EXPECT_EQ(offset, view->getOffset());
    EXPECT_EQ(nullptr, view->getActionByTag(cArenaScrollView::kScrollActionTag));
    gfx::test::stepFrames(16, 0.02f);  // past the command delay
    // Position 3 is the item directly right of the centre. The pointer is kept to check that the
    // same object, not merely the same grade, reaches the middle.
    cRotationEmblemItem* right = view->getVisibleItems()[3];
    view->OnCommandEmblem(right->getControl("<btn>emblem"), const_cast<char*>("<btn>emblem"));
    EXPECT_NE(nullptr, view->getActionByTag(cArenaScrollView::kScrollActionTag));
    gfx::test::stepFrames(11, 0.02f);
    // The scroll is over after 0.22 s. The shown grade is compared with the record of the tapped
    // item, so the reward area must have followed the carousel.
    EXPECT_EQ(right, view->centreItem());
    EXPECT_EQ(right->getRecord()->nIndex, popup->getShownGrade());
}

TEST_F(MatchModeTest, ArenaCommandsWithinTheCommandDelayAreIgnoredAndTheTutorialHearsThePressesTaken) {
    setTiers();
    cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::show(3);
    ASSERT_NE(popup, nullptr);
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    ASSERT_NE(layer, nullptr);
    // Counts the reward pages by type, since the arena popup itself sits in the same layer.
    const auto rewardPages = [layer] {
        int n = 0;
        for (gfx::Node* child : layer->getChildren()) n += dynamic_cast<cChannelRewardInfoPopup*>(child) != nullptr;
        return n;
    };
    // The probe's list already holds entries from earlier, so its length is noted and only what
    // comes after it is compared.
    const size_t heard = testprobe::tutorialCalls().commands.size();
    // Both presses come without a frame in between. The first starts the command delay, and the
    // second falls into it.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>arrow_r"));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>info"));
    EXPECT_EQ(0, rewardPages()) << "the press right after the arrow does nothing";
    // 16 frames are 0.32 s, enough for the delay to run out, so the same button works when it is
    // pressed again.
    gfx::test::stepFrames(16, 0.02f);
    EXPECT_EQ(2, popup->getShownGrade());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>info"));
    EXPECT_EQ(1, rewardPages());
    const std::vector<std::string>& commands = testprobe::tutorialCalls().commands;
    // The list holds info once although it was pressed twice: a press dropped by the delay is not
    // reported to the tutorial, which would otherwise advance without anything having opened.
    EXPECT_EQ((std::vector<std::string>{"<btn>arrow_r", "<btn>info"}),
              std::vector<std::string>(commands.begin() + static_cast<std::ptrdiff_t>(heard), commands.end()));
}

TEST_F(MatchModeTest, ATouchEndsOnTheNextItemInTheDirectionOfItsLastMove) {
    setTiers();
    cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::show(4);
    ASSERT_NE(popup, nullptr);
    cArenaScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    const int start = view->getOffset();
    // Touches are given in world coordinates, so a point chosen inside the view has to be
    // converted first.
    const gfx::Vec2 inside = view->convertToWorldSpace(gfx::Vec2(500, 100));
    gfx::Touch touch;
    touch.setTouchInfo(1, inside.x, inside.y);
    ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
    // The drag is only 20 units, a tenth of the spacing. The direction of the last move decides,
    // so the carousel still travels one whole item.
    touch.setTouchInfo(1, inside.x - 20, inside.y);
    view->onTouchMoved(&touch, nullptr);
    view->onTouchEnded(&touch, nullptr);
    gfx::test::stepFrames(12, 0.02f);
    EXPECT_EQ(start + view->getSpacing(), view->getOffset()) << "a move to the left goes to the next item";
    EXPECT_EQ(3, popup->getShownGrade());
    // Outside the view a touch is not taken.
    gfx::Touch outside;
    // Negative coordinates in the view's own system lie outside it. Refusing the touch leaves it
    // for whatever is underneath.
    const gfx::Vec2 far = view->convertToWorldSpace(gfx::Vec2(-50, -400));
    outside.setTouchInfo(2, far.x, far.y);
    EXPECT_FALSE(view->onTouchBegan(&outside, nullptr));
}

TEST_F(MatchModeTest, TheCentredEmblemShowsItsEffectsUnlessItsRecordNamesNoFile) {
    setTiers();
    _stEmblemEffectResource shown{};
    // An effect record is matched to a tier by its id, so this one belongs to grade 2 and the
    // empty one below to grade 3.
    shown.id = 2;
    copyText(shown.sprName, sizeof(shown.sprName), "spr/pop_arena_reward.q7spr");
    copyText(shown.frameEffect, sizeof(shown.frameEffect), "card_0");
    _stEmblemEffectResource empty{};
    empty.id = 3;
    // The file name "-1" means that there is no effect file. The record exists and names a scene,
    // so finding the record alone must not be enough to show an effect.
    copyText(empty.sprName, sizeof(empty.sprName), "-1");
    copyText(empty.frameEffect, sizeof(empty.frameEffect), "card_0");
    TableRows::effects(tables) = {shown, empty};
    cArenaRewardInfoPopup* two = cArenaRewardInfoPopup::create(2);
    ASSERT_NE(two, nullptr);
    gfx::RefPtr<cArenaRewardInfoPopup> keepTwo(two);
    cRotationEmblemItem* centre = two->getScrollView()->centreItem();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->isEffectVisible());
    // The effect is attached to the emblem layer under tag 704; the flag and the child are checked
    // separately.
    EXPECT_NE(nullptr, centre->getControl("<layer>emblem")->getChildByTag(704));
    for (cRotationEmblemItem* other : two->getScrollView()->getVisibleItems()) {
        // Only the centred item may show effects, so the other visible items are checked for the
        // opposite.
        if (other == centre) continue;
        EXPECT_FALSE(other->isEffectVisible());
    }
    cArenaRewardInfoPopup* three = cArenaRewardInfoPopup::create(3);
    ASSERT_NE(three, nullptr);
    gfx::RefPtr<cArenaRewardInfoPopup> keepThree(three);
    EXPECT_FALSE(three->getScrollView()->centreItem()->isEffectVisible());
    EXPECT_EQ(nullptr, three->getScrollView()->centreItem()->getControl("<layer>emblem")->getChildByTag(704));
}

TEST_F(MatchModeTest, TierRewardsAreSortedAndLaidOutInTheLargestFittingScene) {
    setTiers();
    utiltest::TestTables* rows = tables;
    // value92 is the display order and the last argument the tier from which the character can be
    // obtained.
    auto character = [](int type, int grade, int order, int arena) {
        _CharacterData row{};
        row.index = type;
        row.characterType = type;
        row.grade = grade;
        row.value92 = order;
        row.availableObtainedArenaLv = arena;
        return row;
    };
    // Three characters belong to tier 2 and one to tier 5. Characters 1 and 3 share grade 2 and
    // differ only in display order, which makes the second sort key visible.
    rows->m_mapCharacterData = {{1, character(1, 2, 5, 2)}, {2, character(2, 3, 1, 2)}, {3, character(3, 2, 9, 2)},
                                {4, character(4, 4, 1, 5)}};
    stLUCKY_ITEM_CLIENT_INFO magic{};
    magic.itemUID = 900;
    // For a lucky item the tier is held in value278, so this one joins the rewards of tier 2.
    magic.value278 = 2;
    rows->m_mapLuckyItemClientInfo = {{900, magic}};
    const std::vector<_CharacterData> list = cArenaRewardInfoPopup::tierCharacters(2);
    ASSERT_EQ(3u, list.size());
    // Sorting runs downwards by grade and then by display order, so 9 comes before 5 and the
    // sequence is 2, 3, 1 instead of the map's 1, 2, 3.
    EXPECT_EQ(2, list[0].characterType) << "grade 3 first";
    EXPECT_EQ(3, list[1].characterType) << "then display order 9";
    EXPECT_EQ(1, list[2].characterType);
    ASSERT_EQ(1u, cArenaRewardInfoPopup::tierItems(2).size());

    cArenaRewardInfoPopup* popup = cArenaRewardInfoPopup::create(2);
    ASSERT_NE(popup, nullptr);
    gfx::RefPtr<cArenaRewardInfoPopup> keep(popup);
    // Characters and items are counted together: three and one give four and select the scene with
    // four slots.
    EXPECT_EQ("card_4", popup->getCardScene()) << "four rewards";
    EXPECT_TRUE(popup->getControl("<text>list_title")->isVisible());
    // Nothing belongs to tier 3, so the empty scene is used and the list title, which would head
    // an empty list, is hidden.
    popup->updateReward(3);
    EXPECT_EQ("card_0", popup->getCardScene());
    EXPECT_FALSE(popup->getControl("<text>list_title")->isVisible());
    popup->updateReward(5);
    // Character 4 is the only reward of tier 5, so one slot is enough.
    EXPECT_EQ("card_1", popup->getCardScene());
}

TEST_F(MatchModeTest, TheBestPlayerRowsShowTheFirstThreePositions) {
    std::vector<_ALLRANK_REWARD_INFO>& rows = ItemRows::positions(items);
    rows.assign(3, _ALLRANK_REWARD_INFO{});
    // A row stores only the last position it covers; where it begins follows from the row before
    // it.
    const int last[3] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        rows[i].nMaxRank = last[i];
        rows[i].nReward[0] = i == 0 ? 2 : 5;
        rows[i].nReward[1] = 1000 * (3 - i);
    }
    cBestRewardPopup* popup = cBestRewardPopup::node();
    ASSERT_NE(popup, nullptr);
    gfx::RefPtr<cBestRewardPopup> keep(popup);
    popup->SetBestReward();
    // A row covering one position shows a single number. The third begins at 2 + 1 = 3 and runs to
    // 10, so its label shows a range.
    EXPECT_EQ("1", popup->getLabel(0));
    EXPECT_EQ("2", popup->getLabel(1));
    EXPECT_EQ("3 ~ 10", popup->getLabel(2)) << "the third row starts after the second";
}

}  // namespace
