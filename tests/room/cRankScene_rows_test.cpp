// @file Tests of the ranking lists' rows over layouts: what a built row shows and what a tap on its buttons does.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/SceneManagerTestSupport.h"
#include "host/engine/UserDefault.h"
#include "support/SentRecord.h"
#include "ui/cUiPopupLayer.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "room/cPlayBar.h"
#include "support/ShownPlayBar.h"
#include "ui/CCQ7AudioHelper.h"
#include "data/cDataFileManager.h"
#include "data/cNationRankCache.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "data/cFriendInfo.h"
#include "ui/cProfileScene.h"
#include "ui/CCQ7Sprite.h"
#include "net/WireBytes.h"
#include "room/cRankScene.h"
#include "RankSceneFixture.h"
#include "room/ranking/RankListDisplayObject.h"
#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/FakeFontFolder.h"

using nettest::Fields;
using ranktest::FontText;
using ranktest::RankButton;
using ranktest::TextTrack;

namespace {

// Builds small sprite layouts in a temporary folder, opens the ranking scene over them, and checks
// the rows' contents and the messages and sounds their buttons cause. The fixture freezes the
// clock, replaces the scene with one created over these layouts and records what is sent. The
// tests then fill lists through simulated server replies or shared caches, and drive the scene by
// command strings or by touches. Shared singletons, static settings and logs carry state between
// steps, so set-up and tear-down reset them, and tests clear the sent messages right before the
// action they count.
constexpr int64_t kRowsNow = 1800000000;
// The player's own uid, given to the shared player record in SetUp; tests use it to recognise the
// player's row and as the sender in the like message.
constexpr int64_t kMyUid = 4242;
/// A uid beyond 32 bits (its low half is 1).
constexpr int64_t kWideUid = 0x100000001LL;

/// The ranking scene shown on the all-users tab over small layouts: the tab layer, the all-users, nation and
/// friend views, and their rows.
class RankRowsTest : public ranktest::RankSceneFixture {
protected:
    // The order matters: the layouts and the resource path come first, then the clock and the
    // shared data, and only then is the scene created and shown. A scene created earlier would not
    // find these layouts.
    void SetUp() override {
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
        ASSERT_TRUE(writeLayouts());
        RankSceneFixture::SetUp();
        ASSERT_TRUE(fonts.make((root.path() + "/font_XXXXXX").c_str()));
        // The default font name is static and outlives the fixture, so the old value is kept for
        // TearDown to put back.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        gfx::Clock::setWallSeconds(kRowsNow);
        // The cache is a process-wide singleton; purging it drops any nation list left by an
        // earlier test.
        cSingleton<cNationRankCache>::purgeSharedClass();
        installRegions();
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kRowsNow);
        // The two times lie one day before and six days after the frozen clock, a span of seven
        // days with the present inside it.
        global->setWeekData(_WEEK_DATA{1, kRowsNow - 86400, kRowsNow + 6 * 86400});
        global->setMyWeekwinNum(1);
        global->setIsCalcNationData(false);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = kMyUid;
        // Four bytes are copied so that the terminating zero goes along with the three letters.
        std::memcpy(me->UI.szNation, "KOR", 4);
        // The scene already registered under this id is removed, so that the one shown is created
        // now, with the layouts, fonts and server time of this test in place.
        manager->_RemoveScene(SCENE_RANKBASE);
        manager->_InsertScene(SCENE_RANKBASE, cRankScene::scene());
        rank = dynamic_cast<cRankScene*>(manager->GetSceneBase(SCENE_RANKBASE));
        ASSERT_NE(rank, nullptr);
        setFunction(2, true);
        // Set before the scene is shown, because it chooses the tab that the scene opens on.
        global->setGotoState(cRankScene::TAB_ALL);
        showScene(SCENE_RANKBASE);
        // Recording starts after the scene has opened, and the messages sent while opening are
        // dropped, so a test does not count them as its own.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        // These singletons hold data filled during a test, such as the nation list and the sound
        // table; purging them makes the next test start from fresh instances.
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        cSingleton<cSoundManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        // User defaults are stored outside the scene and the singletons, so this key is deleted by
        // name or its value would reach the next test.
        gfx::UserDefault::getInstance()->deleteValueForKey("NationPlayerCycle");
        gfx::AudioEngine::clearCallLog();
        CLocalizeManager::purgeSharedClass();
        gfx::Clock::clearOverride();
        RankSceneFixture::TearDown();
        Q7FileUtils::ResetForTest();
        CCQ7UILayer::s_defaultFontName = savedFont;
    }

    // Writes four sprite files below the "spr" folder of the directory and returns false at the
    // first one that cannot be written. Creating the folder does no harm when it already exists.
    // Control names in these layouts are the contract with the scene and the tests, which look
    // controls up by exactly these strings.
    static bool writeLayouts(const std::string& dir) {
        std::filesystem::create_directories(dir + "/spr");
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        // The cell and the bound cover the same 40 by 20 rectangle centred on the origin, so the
        // middle of a button's area is the point where it is placed.
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& scene = tabs.multiScene("lobbyBg_ranking_2", 1000);
        scene.bound(0, {0, 0}, {1280, 720});
        scene.track("<layer>myranking", 4).setScript("", 0, 720, 1280, 0);
        float x = 100;
        // The tabs stand at x = 100, 200, 300 and 400. Each gets a button and two hidden captions,
        // the one ending in "_s" for the selected state, and the caption test relies on this
        // naming.
        for (const char* tab : {"clan", "myranking", "total", "friend"}) {
            RankButton(scene, std::string("<btn>") + tab, x, 700);
            TextTrack(scene, std::string("<_text>") + tab, tab);
            TextTrack(scene, std::string("<_text>") + tab + "_s", tab);
            x += 100;
        }
        if (!tabs.write(dir + "/spr/lobby_tabbg.q7spr")) return false;

        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        w.multiScene("nationalPerks", 1000).bound(0, {0, 0}, {600, 400});
        w.multiScene("clan_list_N", 1000).bound(0, {0, 0}, {1000, 100});
        // One shape serves all four list views. The list and the "NotMyRank" layer fill the same
        // 1000 by 500 area, so a view is expected to show one or the other, which the best-button
        // test checks by visibility.
        for (const char* name : {"total_ranking_N", "nationrank_N", "friend_ranking_N", "Clan_ranking_N"}) {
            auto& view = w.multiScene(name, 1000);
            view.bound(0, {0, 0}, {1000, 600});
            view.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 1000, 0);
            view.track("<layer>NotMyRank", 4).setScript("", 0, 500, 1000, 0);
            // At y = 560 the button lies above the list, whose top edge is at 500, so the two do
            // not overlap.
            RankButton(view, "<btn>best", 620, 560);
        }
        // A user row (all users and friends) and a nation row, 100 points high.
        for (const char* name : {"list_N", "list_0_N"}) {
            // Both kinds of row share these controls; only the nation row "list_0_N" gets the
            // additional info button below.
            auto& row = w.multiScene(name, 1000);
            row.bound(0, {0, 0}, {1000, 100});
            // Placed at the centre of the 1000 by 100 row; the info button sits 400 points to its
            // right, so a tap on one cannot land on the other.
            RankButton(row, "<btn>list", 500, 50);
            // This layer spans 0 to 50 across and 25 to 75 upwards, hence 50 by 50 with its centre
            // at (25, 25), the position ShownBy expects of a medal.
            row.track("<_layer>ranking", 4).setScript("", 0, 75, 50, 25);
            row.track("<_layer>card", 4).setScript("", 60, 90, 140, 10);
            row.track("<_layer>clan_emblem", 4).setScript("", 150, 70, 190, 30);
            // The marked name is a placeholder that the row replaces with its count: a row with 7
            // wins shows "W 7".
            TextTrack(row, "<_text>win", "W ##WinCount##");
            TextTrack(row, "<_text>lose", "L ##LoseCount##");
            if (std::string(name) == "list_0_N") RankButton(row, "<_btn>info", 900, 50);
        }
        if (!w.write(dir + "/spr/ranking.q7spr")) return false;

        Q7SprWriter medals;
        medals.sheet(32, 16);
        // The medals are deliberately not square: fitting 200 by 100 into the 50 by 50 layer is
        // limited by the width, 50 / 200 = 0.25, while the height alone would allow 0.5.
        for (const char* name : {"rank_01", "rank_02", "rank_03"}) medals.multiScene(name, 1000).bound(0, {0, 0}, {200, 100});
        if (!medals.write(dir + "/spr/emblem.q7spr")) return false;
        Q7SprWriter clans;
        clans.sheet(32, 16);
        for (const char* name : {"emblem", "no_club"}) clans.multiScene(name, 1000).bound(0, {0, 0}, {80, 80});
        return clans.write(dir + "/spr/clan_emblem.q7spr");
    }
    bool writeLayouts() { return writeLayouts(root.path()); }

    // Builds one ranking record as the server sends it, zeroed first so that unset fields have
    // fixed contents. Score and card item follow from the rank: rank 2 gives score 998 and item
    // 102, which lets a test tell whose data a row shows. The win and loss counts are the same in
    // every record.
    static _FRIEND_RANK Row(int64_t uid, int rankValue) {
        _FRIEND_RANK row{};
        row.userUID = uid;
        row.DBConnectID = 3;
        std::snprintf(row.nickName, sizeof row.nickName, "user%d", rankValue);
        row.rank = rankValue;
        row.score = 1000 - rankValue;
        row.itemInfoUID = 100 + rankValue;
        row.weekTotalWinNum = 7;
        row.weekTotalLoseNum = 2;
        // Another id that needs more than 32 bits; its low half alone would be 7.
        row.FamID = 0x500000007LL;
        std::memcpy(row.nation, "JPN", 4);
        return row;
    }
    /// The list of the shown tab view (tag 560).
    CCQ7ScrollLayer* list() {
        // Looked up anew at each call, since a tab command can change the view. Without a view the
        // result is null, so callers check it.
        CCQ7UILayer* view = tabView();
        return view ? view->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
    }
    /// A control of the list row with the tag.
    gfx::Node* rowControl(int tag, const char* name) {
        // The tag is the rank in the all-users list but the zero-based key in the nation list. A
        // missing list, row or control gives null instead of a crash, and the callers assert on
        // that.
        CCQ7ScrollLayer* scroll = list();
        auto* row = scroll ? dynamic_cast<CCQ7UILayer*>(scroll->getItemByTag(tag)) : nullptr;
        return row ? row->getControl(name) : nullptr;
    }
    /// Effects 7 and 10 with files of their own, effects on; the call log emptied.
    static void soundOn() {
        // Effects must be on in both the option and the audio helper. The log is emptied last, so
        // nothing played during the set-up is counted.
        cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable effects = {{7, "se7.ogg"}, {10, "se10.ogg"}};
        sound->setSETable(effects);
        cSingleton<cGlobal>::sharedClass()->getOption()->setSEOn(true);
        CCQ7AudioHelper::sharedHelper()->setSEOn(true);
        gfx::AudioEngine::clearCallLog();
    }
    /// The effects played since the log was emptied, by file.
    static std::vector<std::string> effectsPlayed() {
        // Reading also empties the log, so two calls in a row report separate stretches of time,
        // and a second call with nothing played between them returns an empty list.
        std::vector<std::string> files;
        for (const auto& call : gfx::AudioEngine::getCallLog())
            if (call.op == "playEffect") files.push_back(call.path);
        gfx::AudioEngine::clearCallLog();
        return files;
    }
    /// A finger down and up on the middle of the node, as the player taps it.
    static void tap(gfx::Node* node) {
        // The middle is computed in the node's own coordinates and converted to world space, so
        // the tap follows the node's place in a scrolled list. It goes through the real touch
        // handling, not straight to the command.
        const gfx::Size& size = node->getContentSize();
        const gfx::Vec2 world = node->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
        gfx::test::touchBeginAt(1, world);
        gfx::test::touchEndAt(1, world);
    }

    // Declared before the fonts, whose folder is made inside this one: members are destroyed in
    // reverse order, so the font folder goes first.
    testsupport::ScopedTempDir root{"rankrows"};
    FakeFontFolder fonts;
    std::string savedFont;
};

/// What a built row shows in its medal, card and clan emblem layers and its counts.
struct Shown {
    std::string medal;  ///< the medal's scene, "" without
    float medalScale = 0;
    int cards = 0;
    int clanEmblems = 0;
    std::string win, lose;
};

// Reads the row through its named layers. The medal is the child with tag 1 of the ranking layer;
// if the layer or that child is missing, the name stays empty and the scale 0, which is how tests
// recognise a row without a medal. The position is checked here, so each caller with a medal gets
// that check too.
Shown ShownBy(CCQ7UILayer* row) {
    Shown shown;
    gfx::Node* layer = row->getControl("<_layer>ranking");
    if (auto* medal = layer ? dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(1)) : nullptr) {
        shown.medal = medal->getMultiSceneName();
        shown.medalScale = medal->getScale();
        EXPECT_FLOAT_EQ(medal->getPositionX(), 25.0f) << "centred";
        EXPECT_FLOAT_EQ(medal->getPositionY(), 25.0f);
    }
    // Only profile widgets count as cards, while for the clan layer below every child counts.
    if (gfx::Node* card = row->getControl("<_layer>card"))
        for (gfx::Node* child : card->getChildren()) shown.cards += dynamic_cast<cProfileScene*>(child) != nullptr;
    if (gfx::Node* clan = row->getControl("<_layer>clan_emblem")) shown.clanEmblems = static_cast<int>(clan->getChildrenCount());
    shown.win = FontText(row, "<_text>win");
    shown.lose = FontText(row, "<_text>lose");
    return shown;
}

}  // namespace

// A tap on an all-users row asks the information of the row's own user, whose uid needs all 64 bits.
TEST_F(RankRowsTest, TappingAnAllUsersRowAsksItsWholeUid) {
    rank->runCommand("<btn>myranking");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::AllRank);
    Fields body;
    // The reply is the group kind, a 16-bit row count and then the records; the count must equal
    // the number of records appended.
    body.i32(eRANKING_GROUP_KIND_TIER).u16(3);
    body.rec(Row(1, 1)).rec(Row(kWideUid, 2)).rec(Row(77, 3));
    receive(18016, body);
    ASSERT_EQ(rank->getAllRankRows(), (std::vector<int>{1, 2, 3}));

    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(rowControl(2, "<btn>list"));
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getSelectScaleX(), 1.01f);
    // The button carries the uid as a 64-bit node value, apart from the integer tag by which the
    // row was found.
    EXPECT_EQ(ranking::NodeValue(button), kWideUid);
    net->clearSentMessages();
    tap(button);
    ASSERT_EQ(sent(10008).size(), 1u) << "the tap reaches the row's command";
    // The first row belongs to uid 1 on purpose. Cut to 32 bits, 0x100000001 becomes 1, so a
    // truncated uid would name another user who really is in the list, and this comparison would
    // fail.
    EXPECT_EQ(sent(10008)[0], Fields().i32(3).i64(kWideUid).str()) << "not the user of the low 32 bits";
}

// A tap on either button of a nation row selects that row's nation, whatever the button's own tag.
TEST_F(RankRowsTest, TappingANationRowSelectsItsNation) {
    setFunction(14, true);
    auto* nations = new cNationRankCache::NationListMap();
    const char* codes[3] = {"JPN", "KOR", "BRA"};
    // Key and rank differ by one: key 0 is rank 1 and key 2 is rank 3. A lookup that mixed them up
    // would pick a different nation.
    for (int key = 0; key < 3; ++key) {
        _stNationalRankList row;
        row.key = key;
        row.rank = key + 1;
        std::memcpy(row.nationCode, codes[key], 4);
        (*nations)[key] = row;
    }
    cNationRankCache* cache = cSingleton<cNationRankCache>::sharedClass();
    cache->setmapNationList(nations);
    // Stamped with the same second as the frozen clock, so the cached list has an age of zero and
    // the view fills from it without a server reply.
    cache->setNationRankCacheTime(kRowsNow);
    rank->runCommand("<btn>total");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::NationNormal);

    struct Case {
        int key;
        const char* button;
    };
    // Key 1 is tapped through both of its buttons, with another nation selected in between, so a
    // selection that merely stayed unchanged would not pass.
    for (const Case& c : {Case{0, "<btn>list"}, Case{1, "<btn>list"}, Case{2, "<_btn>info"}, Case{1, "<_btn>info"}}) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(rowControl(c.key, c.button));
        ASSERT_NE(button, nullptr) << c.key << c.button;
        EXPECT_FLOAT_EQ(button->getSelectScaleX(), 1.01f);
        net->clearSentMessages();
        tap(button);
        EXPECT_STREQ(rank->getSelectedNation(), codes[c.key]) << c.key << c.button;
        EXPECT_EQ(rank->getPrevRankTarget(), 1);
        ASSERT_EQ(sent(10042).size(), 1u) << c.key << c.button;
        EXPECT_EQ(sent(10042)[0], Fields().text(codes[c.key], 5).str());
    }
}

// The like button of the nation information popup carries its player's uid as user data, all 64 bits.
TEST_F(RankRowsTest, LikeButtonSendsTheWholeUidOfItsUserData) {
    _NATION_WEEK_DATA cycle{};
    cycle.m_currentHourCycle = 5;
    global->setNationWeekData(cycle);
    cNationInfoPopup* popup = cNationInfoPopup::node();
    ASSERT_NE(popup, nullptr);
    // Popup and button belong to no parent here, so the test holds its own reference to each and
    // releases it at the end.
    popup->retain();
    gfx::Node* button = gfx::Node::create();
    button->retain();
    button->setTag(7);  // an authored tag says nothing about the player
    ranking::SetNodeValue(button, kWideUid);
    // The handler is called directly with the button as sender; the cast is needed because it
    // takes a non-const string.
    popup->OnCommand(button, const_cast<char*>("<btn>recommend"));
    ASSERT_EQ(sent(10041).size(), 1u);
    // The sender's uid comes first and the liked player's second; neither the tag 7 nor the low
    // half 1 may appear as the target.
    EXPECT_EQ(sent(10041)[0], Fields().i64(kMyUid).i64(kWideUid).str());
    button->release();
    popup->release();
}

// The tab buttons take their captions once; each tab plays the tab sound, the own-info button and the nation
// view's commands the button sound.
TEST_F(RankRowsTest, TabsTakeTheirCaptionsAndPlayTheirSounds) {
    for (const char* tab : {"clan", "myranking", "total", "friend"}) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(rank->getUILayer()->getControl((std::string("<btn>") + tab).c_str()));
        ASSERT_NE(button, nullptr) << tab;
        // This compares node pointers, not strings: the button must use the very caption node of
        // the layout, and a copy with equal text would fail.
        EXPECT_EQ(button->getNormalText(), rank->getUILayer()->getControl((std::string("<_text>") + tab).c_str())) << tab;
        EXPECT_EQ(button->getSelectText(), rank->getUILayer()->getControl((std::string("<_text>") + tab + "_s").c_str())) << tab;
    }
    setFunction(14, true);
    soundOn();
    struct Case {
        const char* command;
        const char* sound;
    };
    // The whole list of played files is compared, so a second sound or none fails as well. Each
    // check empties the log for the next case.
    for (const Case& c : {Case{"<btn>myranking", "se10.ogg"}, Case{"<btn>total", "se10.ogg"}, Case{"<btn>friend", "se10.ogg"},
                          Case{"<btn>clan", "se10.ogg"}, Case{"<btn>mylist", "se7.ogg"}}) {
        rank->runCommand(c.command);
        EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{c.sound})) << c.command;
    }
    rank->OnCommandNationRankList("<btn>info_02");
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"se7.ogg"})) << "the nation view's commands";
}

// Back hides a shown play bar first; only without one does the scene go back (to the lobby by default).
TEST_F(RankRowsTest, BackHidesThePlayBarBeforeLeaving) {
    // The one entry in this list is the evidence: it stays while the bar absorbs the key and is
    // gone once the scene has gone back.
    global->AddPrevScene();  // where Back returns to
    ASSERT_EQ(global->getPrevSceneList().size(), 1u);
    {
        // The inner block limits the bar's life, so the same key meets a shown bar the first time
        // and none the second time.
        testsupport::ShownPlayBar bar;  // gone once it slid away
        rank->onKeyReleased(6, nullptr);
        EXPECT_TRUE(cCallTrace::contains("cPlayBar::hide"));
        EXPECT_EQ(global->getPrevSceneList().size(), 1u) << "the scene stays";
    }
    rank->onKeyReleased(6, nullptr);
    EXPECT_TRUE(global->getPrevSceneList().empty()) << "back to the previous scene";
}

// "<btn>best" around the player switches towards the top and shows the list instead of the grade table.
TEST_F(RankRowsTest, BestButtonTowardsTheTopShowsTheList) {
    // Rank and score are set before the tab opens, so that the view starts around the player; the
    // check of the flag being 1 confirms this starting point.
    global->setMyCurrentAllRank(20);
    global->GetMyPlayerInfo()->UI.weekRankScore = 400;
    rank->runCommand("<btn>myranking");
    ASSERT_EQ(rank->getHasMyAllRank(), 1);
    // This brings up the grade table and hides the list. The assertion after it makes sure that
    // the visible list at the end is the work of the best button.
    rank->SetAllRankMyInfo(false);
    ASSERT_FALSE(tabView()->getControl("<scroll>list")->isVisible());
    net->clearSentMessages();
    rank->OnCommandAllRankList("<btn>best");
    EXPECT_EQ(rank->getHasMyAllRank(), 0);
    EXPECT_EQ(sent(10017).size(), 1u) << "the top is asked";
    EXPECT_TRUE(tabView()->getControl("<scroll>list")->isVisible());
    EXPECT_FALSE(tabView()->getControl("<layer>NotMyRank")->isVisible());
    global->GetMyPlayerInfo()->UI.weekRankScore = 0;
}

// The clan list has more rows below after a full page, except that a page above leaves the flag as it was.
TEST_F(RankRowsTest, ClanListHasMoreAfterAFullPageButNotByAPageAbove) {
    rank->runCommand("<btn>clan");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::Clan);
    // Sends a page with the ranks first to last, both included, so 51 to 80 makes 30 rows. The
    // clan id is derived from the rank, which keeps it distinct within and across pages.
    auto clans = [&](int first, int last) {
        Fields body;
        body.u16(static_cast<uint16_t>(last - first + 1));
        for (int r = first; r <= last; ++r) {
            stSC_FAMILY_RANK_INFO row{};
            row.info.FamID = 3000 + r;
            row.info.FamilyRank = r;
            body.rec(row);
        }
        receive(25156, body);
    };
    struct Step {
        const char* what;
        int page;  ///< 0 a fresh list, 1 the page below, -1 the page above
        int first, last;
        bool hasMore;
    };
    // A full page is 50 rows. The steps depend on each other, as each starts with the flag left by
    // the one before. The second is the telling one: 50 rows arrive from above while the flag is
    // false, and it must stay false although the same 50 rows as a fresh list set it to true. The
    // last step checks the opposite case, a true flag that is kept.
    const Step steps[] = {
        {"a fresh list of 30", 0, 51, 80, false},
        {"a full page above", -1, 1, 50, false},
        {"a fresh full list", 0, 1, 50, true},
        {"a short page below", 1, 51, 70, false},
        {"a fresh full list again", 0, 51, 100, true},
        {"a full page above keeps it", -1, 1, 50, true},
    };
    for (const Step& step : steps) {
        // Further pages must be asked for first, so that the reply is taken as the page below or
        // above; a fresh list arrives without this request.
        if (step.page != 0) {
            net->clearSentMessages();
            rank->AddClanRankList(step.page > 0);
            ASSERT_EQ(sent(15115).size(), 1u) << step.what;
        }
        clans(step.first, step.last);
        EXPECT_EQ(rank->getClanListHasMore(), step.hasMore) << step.what;
    }
}

// The nation-player popup closes itself once its whole animation has played.
TEST_F(RankRowsTest, NationPlayerPopupClosesAfterItsAnimation) {
    _NATION_WEEK_DATA cycle{};
    cycle.m_currentHourCycle = 12;
    global->setNationWeekData(cycle);
    receive(18056, Fields().i32(1).i32(1));
    // Searches the popup layer at every call instead of keeping a pointer, which would dangle once
    // the popup has closed itself. Null means that no such popup is shown.
    auto shown = [&]() -> gfx::Node* {
        for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
            if (dynamic_cast<cNationPlayerGainPopup*>(child)) return child;
        return nullptr;
    };
    // At 0.02 seconds a frame the checks fall at 0.04, 0.84 and 1.14 seconds in total, so the last
    // two lie on either side of the one-second animation.
    gfx::test::stepFrames(2, 0.02f);
    ASSERT_NE(shown(), nullptr) << "the queue shows it";
    gfx::test::stepFrames(40, 0.02f);
    EXPECT_NE(shown(), nullptr) << "still playing";
    gfx::test::stepFrames(15, 0.02f);
    EXPECT_EQ(shown(), nullptr) << "gone after the animation's second";
}

// Medals for the first three (the 200x100 medal fitted into the 50x50 layer), the card widget, the clan emblem and
// the win and loss counts in their own texts.
TEST_F(RankRowsTest, RowsShowMedalCardClanEmblemAndCounts) {
    Fields body;
    body.i32(eRANKING_GROUP_KIND_TIER).u16(4);
    for (int r = 1; r <= 4; ++r) body.rec(Row(500 + r, r));
    // The user rows below are created from a uid alone, so the records for 501 to 504 must have
    // arrived before.
    receive(18016, body);
    struct Case {
        int rank;
        const char* medal;
    };
    for (const Case& c : {Case{1, "rank_01"}, Case{2, "rank_02"}, Case{3, "rank_03"}, Case{4, ""}}) {
        AllRankInfoDisplayLayer* user = AllRankInfoDisplayLayer::create(500 + c.rank, "list_N", nullptr, nullptr);
        ASSERT_NE(user, nullptr);
        // The row has no parent to keep it alive, so it is retained while it is inspected and
        // released afterwards; the other rows in this test are handled the same way.
        user->retain();
        user->setVisible(true);
        const Shown shown = ShownBy(user);
        EXPECT_EQ(shown.medal, c.medal) << c.rank;
        if (!shown.medal.empty()) {
            // The smaller of 50 / 200 and 50 / 100, so the whole medal fits without distortion.
            EXPECT_FLOAT_EQ(shown.medalScale, 0.25f);
        }
        EXPECT_EQ(shown.cards, 1);
        auto* card = dynamic_cast<cProfileScene*>(user->getControl("<_layer>card")->getChildren().at(0));
        EXPECT_EQ(card->getCardItemId(), 100 + c.rank) << "the shown card";
        EXPECT_EQ(shown.clanEmblems, 1);
        EXPECT_EQ(shown.win, "W 7");
        EXPECT_EQ(shown.lose, "L 2");
        user->release();

        _stNationalRankList nation;
        // The key runs one behind the rank, so the expected medal shows that the rank decides:
        // rank 1 with key 0 still gets the first medal.
        nation.key = c.rank - 1;
        nation.rank = c.rank;
        std::memcpy(nation.nationCode, "JPN", 4);
        auto* row = InternationalRankInfoDisplayLayer::create(nation, "list_0_N", nullptr, nullptr);
        ASSERT_NE(row, nullptr);
        row->retain();
        row->setVisible(true);
        EXPECT_EQ(ShownBy(row).medal, c.medal) << "nation " << c.rank;
        row->release();

        _FriendRankDisplayInfo mate;
        // Position and rank are set apart: the rank is 40 in every case, so medals for positions 1
        // to 3 can only come from the position in the friend list.
        mate.position = c.rank;
        mate.rank = 40;
        mate.userUID = kMyUid;
        mate.singleWin = 9;
        mate.singleLose = 4;
        mate.famID = 33;
        auto* friendRow = FriendRankInfoDisplayLayer::create(mate, "list_N", nullptr, nullptr);
        ASSERT_NE(friendRow, nullptr);
        friendRow->retain();
        friendRow->setVisible(true);
        const Shown byFriend = ShownBy(friendRow);
        EXPECT_EQ(byFriend.medal, c.medal) << "friend " << c.rank;
        EXPECT_EQ(byFriend.cards, 1);
        EXPECT_EQ(dynamic_cast<cProfileScene*>(friendRow->getControl("<_layer>card")->getChildren().at(0))->getUserUid(), kMyUid);
        EXPECT_EQ(byFriend.clanEmblems, 1);
        EXPECT_EQ(byFriend.win, "W 9");
        EXPECT_EQ(byFriend.lose, "L 4");
        // The button must carry the uid as its value, as that is what a tap on the row works with.
        EXPECT_EQ(ranking::NodeValue(friendRow->getControl("<btn>list")), kMyUid);
        friendRow->release();
    }
    // Only the position is set and the rank keeps its default. Position 1 would otherwise earn the
    // first medal, so this shows that a friend also needs a rank.
    _FriendRankDisplayInfo unranked;
    unranked.position = 1;
    auto* row = FriendRankInfoDisplayLayer::create(unranked, "list_N", nullptr, nullptr);
    ASSERT_NE(row, nullptr);
    row->retain();
    row->setVisible(true);
    EXPECT_EQ(ShownBy(row).medal, "") << "an unranked friend gets no medal";
    row->release();
}

// The player's own friend row carries the player's small picture and the single-game wins and losses.
TEST_F(RankRowsTest, OwnFriendRowCarriesThePictureAndSingleCounts) {
    // The friend data holds a plain pointer to this object, so the test releases it at the end.
    auto* mate = new cFriendInfo();
    mate->setUserUID(701);
    mate->setIsFriend(true);
    mate->setNickName("Ann");
    mate->setScore(500);
    mate->setUpdateDateTime(1);
    (*global->getFriendData())["a"] = mate;
    // Picture, counts and score are set before the friend tab is opened, because its rows take a
    // copy of the player's data when they are built.
    global->setPicture("https://pictures.test/me.png");
    global->setMySingleWinNum(6);
    global->setMySingleLoseNum(5);
    global->GetMyPlayerInfo()->UI.weekRankScore = 400;
    rank->runCommand("<btn>friend");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::Friend);
    const FriendRankInfoDisplayLayer* mine = nullptr;
    CCQ7ScrollLayer* scroll = list();
    ASSERT_NE(scroll, nullptr);
    // The player's row is found by uid, not by index, so the test does not depend on how the list
    // is sorted.
    for (int i = 0; i < scroll->getItemCount(); ++i)
        if (auto* row = dynamic_cast<FriendRankInfoDisplayLayer*>(scroll->getItemByIndex(i)); row && row->getData().userUID == kMyUid)
            mine = row;
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getData().pictureURL, "https://pictures.test/me.png");
    EXPECT_EQ(mine->getData().singleWin, 6);
    EXPECT_EQ(mine->getData().singleLose, 5);
    global->GetMyPlayerInfo()->UI.weekRankScore = 0;
    // Each friend is released before the map is cleared; clearing first would lose the only
    // pointers to them.
    for (auto& entry : *global->getFriendData()) entry.second->release();
    global->getFriendData()->clear();
}
