// @file Tests of the user-info popup's page details: the user page's layout by the lucky-item function, the
// score trophy, the clan box, the clan button lock, the item-view accessors and the all-time tier.
#include "lobby/cUserInfoPopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "clan/cClanManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// RankBox places the trophy here and expectTrophyBesideScore measures from it, so the authored and
// the expected place change together.
constexpr float kTrophyX = 300.0f;
constexpr float kTrophyCentre = kTrophyX + 50.0f;  ///< the 100-wide button scene's centre

class cUserInfoPopupPagesTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(writeFiles());
        loadTexts({{"mg3203", "unranked"}, {"mg1252", "no games"}, {"tier5", "Tier five"}, {"mg2253", "empty"},
                   {"mg2554", "none"}});
        // A zero openLevel leaves menu 7, the ranking, open, so the weekly and all-time pages are
        // not locked.
        DropDownMenu menu{};
        menu.id = 7;
        ASSERT_TRUE(writeRecords("Data/MenuList.dat", std::vector<DropDownMenu>{menu}));
        ASSERT_TRUE(tables->LoadMenuListData("Data/MenuList.dat"));
        // The map may remain from an earlier test, so it is created just when missing.
        if (!global->getGameHistory()) global->setGameHistory(new cGlobal::GameHistoryMap());
        global->setIsLogin(true);
        // The wall clock is pinned so that time guards read a known time; the more-button test
        // moves it to 100005 by hand.
        gfx::Clock::setWallSeconds(100000);
        net = cSingleton<cNet>::sharedClass();
        // The net must count as connected and keep its bytes, since the tests count requests in
        // the sent messages.
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        net->clearSentMessages();
        // Both singletons outlive a test: clan state, texts and the lucky-item setting would
        // otherwise reach the next one.
        cSingleton<cClanManager>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        ProfileFixture::TearDown();
    }

    /// A text control of the given alignment ('C' centred).
    static void Text(q7spr::MultiScene& m, const std::string& name, char align = 'L', const std::string& text = "") {
        auto& t = m.track(name, 4);
        t.hasText = true;
        t.text.size = 20;
        t.text.hAlign = align;
        t.text2 = text;
    }
    /// A rank box: centred score with the trophy at x 300, grade, lock texts.
    static void RankBox(q7spr::MultiScene& m) {
        // A centred text spreads by half its width to each side, so a trophy beside it has to move
        // with the score's length.
        Text(m, "<_text>score_number", 'C');
        Text(m, "<_text>grade");
        Text(m, "<_text>lock");
        addSceneTrack(m, "<_scene>trophy", 0, kTrophyX, 10);
        addSceneTrack(m, "<scene>lockbg", 1, 0, 0);
        addSceneTrack(m, "<scene>bg", 1, 0, 0);
    }
    // Writes the info-popup sprite file and a separate one for clan emblems. Scene 0 of the shared
    // writer is the 100-wide button, used for the buttons, the trophy and the flower; scene 1 is
    // used for backgrounds and marks.
    bool writeFiles() {
        Q7SprWriter w = buttonAndPanelWriter();
        // Each scene is 400 x 300 and carries a "<bound>" track of the same size.
        auto scene = [&w](const char* name) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<bound>", 4).setScript("<bound>", 0, 300, 400, 0);
            return m;
        };
        // Gives an empty 100 x 100 slot into which the popup can hang a page or widget.
        auto layer = [](q7spr::MultiScene& m, const char* name) { m.track(name, 4).setScript("", 0, 100, 100, 0); };
        auto& popup = scene("infopop1_N");
        for (const char* b : {"<btn>icon1", "<btn>icon2", "<btn>user", "<btn>total"}) addSceneTrack(popup, b, 0, 0, 0);
        for (const char* l : {"<layer>info", "<layer>info_weekly", "<layer>btn", "<scroll>list"}) layer(popup, l);
        // The lucky-item layout only in its plain form, the other only in its live form: both fallbacks show.
        for (const char* page : {"infoPop_user_N", "infoPop_user_N_2_live"}) {
            auto& m = scene(page);
            // The mark's name contains the page's name, so finding it proves which of the two
            // layouts was loaded.
            addSceneTrack(m, std::string("<scene>mark_") + page, 1, 0, 0);
            RankBox(m);
            layer(m, "<layer>clan");
            layer(m, "<layer>tooltip");
            Text(m, "<text>txt_fortune");
        }
        // The stage scene carries the tooltip slot and the luck text itself, where the ordinary
        // popup has them in its user page.
        auto& stage = scene("stage_Info_Pop");
        layer(stage, "<layer>tooltip");
        Text(stage, "<text>txt_fortune");
        auto& clan = scene("Clan_info");
        addSceneTrack(clan, "<btn>more", 0, 0, 0);
        addSceneTrack(clan, "<btn>info", 0, 0, 0);
        addSceneTrack(clan, "<scene>bg_clan_info_me", 1, 0, 0);
        Text(clan, "<text>clan_name");
        layer(clan, "<layer>clan_emblem");
        RankBox(scene("infoPop_weekly_N"));
        auto& total = scene("infoPop_total_N");
        RankBox(total);
        addSceneTrack(total, "<scene>paperFlower", 0, 0, 0);
        Text(scene("infoPop_totallist1"), "<_text>text");
        if (!writeSpr("spr/info_pop.q7spr", w)) return false;
        Q7SprWriter emblem = buttonAndPanelWriter();
        emblem.multiScene("emblem", 1000).bound(0, {0, 0}, {40, 40});
        return writeSpr("spr/clan_emblem.q7spr", emblem);
    }
    // Sets the function switch through the JSON receiver, e.g. {"key":{"Enable":1,"limitlevel":0}}
    // for setLuckyItem(true, 0). The key is taken from the function table, so it matches the
    // function that the popup asks about.
    void setLuckyItem(bool on, int limitLevel) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string key = localize->getFuncData(cUserInfoPopup::kLiveLayoutFunc).jsonKey;
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") +
                                 ",\"limitlevel\":" + std::to_string(limitLevel) + "}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
    }
    // Another player's record: uid 77, score 1234567 and clan 900 unless a test passes another
    // clan. Clan 0 stands for no clan.
    static _USER_POP_INFO other(int64_t clan = 900) {
        _USER_POP_INFO info;
        info.stUserDetailInfo.userUID = 77;
        std::strcpy(info.stUserDetailInfo.NickName, "Other");
        info.stUserDetailInfo.FamID = clan;
        std::strcpy(info.stUserDetailInfo.FamName, "Crew");
        info.currentScore = 1234567;
        info.dbConnID = 3;
        return info;
    }
    // A null layer, a layer of another type or a missing control yields "<missing>", so the test
    // fails with a readable value instead of a crash.
    static std::string text(gfx::Node* layer, const char* name) {
        auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
        CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(name) : nullptr;
        return font ? std::string(font->getOriginalText().c_str()) : std::string("<missing>");
    }
    // Walks from the user page to its clan slot and then to the box hung there under kPageTag; a
    // gap on the way gives null.
    static CCQ7UILayer* clanBox(cUserInfoPopup* popup) {
        CCQ7UILayerEx* page = popup->getItemInfoLayer();
        gfx::Node* host = page ? page->getControl("<layer>clan") : nullptr;
        return host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cUserInfoPopup::kPageTag)) : nullptr;
    }
    /// The trophy moved right of its authored place by half the score's width.
    static void expectTrophyBesideScore(CCQ7UILayer* page) {
        ASSERT_NE(page, nullptr);
        CCQ7Font* score = page->getControlAsCCQ7Font("<_text>score_number");
        ASSERT_NE(score, nullptr);
        // The half width is cut to whole points before it is added: a score 75 wide moves the
        // trophy by 37, from 350 to 387.
        const float half = static_cast<float>(static_cast<int>(score->getTextBounding().size.width / 2.0f));
        // With a width of zero the check below would pass for a trophy that was not moved.
        ASSERT_GT(half, 0.0f);
        EXPECT_FLOAT_EQ(page->getControl("<_scene>trophy")->getPositionX(), kTrophyCentre + half);
    }

    cNet* net = nullptr;
};

TEST_F(cUserInfoPopupPagesTest, UserPageLayoutFollowsTheLuckyItemFunctionAndLevel) {
    // The switch has to be on and the level limit 0 for the lucky-item layout; a limit of 50 gives
    // the other layout, as if the function were off.
    const struct {
        bool on;
        int limitLevel;
        const char* mark;
    } cases[] = {{true, 0, "<scene>mark_infoPop_user_N"},
                 {true, 50, "<scene>mark_infoPop_user_N_2_live"},
                 {false, 0, "<scene>mark_infoPop_user_N_2_live"}};
    for (const auto& c : cases) {
        setLuckyItem(c.on, c.limitLevel);
        EXPECT_EQ(cUserInfoPopup::useLiveLayout(), c.on && c.limitLevel == 0) << c.on << " " << c.limitLevel;
        _USER_POP_INFO info = other();
        // The setting comes first because the page is chosen while the popup is being filled.
        cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getItemInfoLayer(), nullptr) << c.mark;
        EXPECT_NE(popup->getItemInfoLayer()->getControl(c.mark), nullptr) << c.mark;
    }
}

TEST_F(cUserInfoPopupPagesTest, RankBoxesPlaceTheTrophyBesideTheScore) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->getItemInfoLayer(), "<_text>score_number"), "1,234,567");
    expectTrophyBesideScore(popup->getItemInfoLayer());

    // The same popup is refilled, so this covers a change of view as well as a first display.
    popup->setInfo(&info, eInfoPopupType_Other, eInfoViewType_Weekly);
    CCQ7UILayerEx* weekly = popup->getRecordLayer();
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(text(weekly, "<_text>grade"), "unranked") << "the weekly page fills its rank box too";
    EXPECT_EQ(text(weekly, "<_text>score_number"), "1,234,567");
    expectTrophyBesideScore(weekly);
    EXPECT_TRUE(weekly->getControl("<scene>bg")->isVisible());
    EXPECT_FALSE(weekly->getControl("<scene>lockbg")->isVisible());
}

TEST_F(cUserInfoPopupPagesTest, ClanBoxShowsTheEmblemAndMarksTheOwnClan) {
    // Two players without a clan share the id 0, which must not count as the same clan: {0, 0}
    // expects neither emblem nor mark.
    const struct {
        int64_t userClan, myClan;
        bool emblem, mine;
    } cases[] = {{900, 900, true, true}, {900, 901, true, false}, {0, 0, false, false}};
    for (const auto& c : cases) {
        // The own clan must be in place before show(), which compares it with the user's.
        global->GetMyPlayerInfo()->UI.FamID = c.myClan;
        _USER_POP_INFO info = other(c.userClan);
        cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
        ASSERT_NE(popup, nullptr);
        CCQ7UILayer* box = clanBox(popup);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getControl("<layer>clan_emblem")->getChildrenCount() > 0, c.emblem) << c.userClan;
        EXPECT_EQ(box->getControl("<scene>bg_clan_info_me")->isVisible(), c.mine) << c.userClan << "/" << c.myClan;
    }
}

TEST_F(cUserInfoPopupPagesTest, MoreButtonIsDisabledForTwoSecondsAndSendsOnce) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    CCQ7MenuItemSprite* more = popup->getMoreButton();
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isEnabled());
    popup->onCommand(more, const_cast<char*>("<btn>more"));
    EXPECT_FALSE(more->isEnabled()) << "locked at once";
    // 1.9 s is inside the lock. The next press goes straight to the handler, past the disabled
    // button, so the handler itself must refuse it too.
    step(1.9f);
    popup->onCommand(more, const_cast<char*>("<btn>more"));
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 15092).size(), 1u) << "one request within 2 s";
    EXPECT_FALSE(more->isEnabled());
    step(0.2f);
    EXPECT_TRUE(more->isEnabled()) << "open again after 2 s";
    gfx::Clock::setWallSeconds(100005);  // past the sender's own one-second guard
    popup->onCommand(more, const_cast<char*>("<btn>more"));
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 15092).size(), 2u);

    // The unlock callback sets the button directly and must accept a null button.
    popup->onEnableMoreBTN(more, false);
    EXPECT_FALSE(more->isEnabled());
    popup->onEnableMoreBTN(nullptr, true);  // no button: nothing
}

TEST_F(cUserInfoPopupPagesTest, ItemViewAccessorsPointAtTheUserPageOrThePopup) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* page = popup->getItemInfoLayer();
    ASSERT_NE(page, nullptr);
    // The accessors hide which layer owns the item views, so setAbillityInfo works on a page and
    // on a stage popup alike.
    EXPECT_EQ(popup->getInfoLayerWithItemInfo(), page);
    EXPECT_EQ(popup->getToolTipLayerWithItemInfo(), page->getControl("<layer>tooltip"));
    popup->setAbillityInfo();
    EXPECT_NE(text(page, "<text>txt_fortune"), "") << "the luck text is filled";


    // This popup gets no parent, so the reference is what keeps it alive.
    gfx::RefPtr<cUserInfoPopup> stage(cUserInfoPopup::node(true));
    ASSERT_NE(stage.get(), nullptr);
    EXPECT_EQ(stage->getInfoLayerWithItemInfo(), stage.get()) << "the stage variant holds the item views itself";
    ASSERT_NE(stage->getControl("<layer>tooltip"), nullptr);
    EXPECT_EQ(stage->getToolTipLayerWithItemInfo(), stage->getControl("<layer>tooltip"));
    stage->setAbillityInfo();
    EXPECT_NE(text(stage.get(), "<text>txt_fortune"), "");
}

TEST_F(cUserInfoPopupPagesTest, IconButtonsPressAtTheirOwnSize) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"<btn>icon1", "<btn>icon2"}) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(popup->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        // A select scale of 1 keeps the icons from growing while pressed.
        EXPECT_FLOAT_EQ(button->getSelectScaleX(), 1.0f) << name;
        EXPECT_FLOAT_EQ(button->getSelectScaleY(), 1.0f) << name;
    }
}

TEST_F(cUserInfoPopupPagesTest, AllTimePageLoopsTheFlowerAndFallsBackToTheGradeFiveTier) {
    std::vector<_ALLRANK_REWARD_INFO> graded(6);
    for (size_t i = 0; i < graded.size(); ++i) {
        // The thresholds run from 10,000,000 at index 0 down to 5,000,000 at index 5, far above
        // the best score of 4321, so no tier is earned and index 5 must supply the grade.
        graded[i].nMinScore = 1000000 * static_cast<int64_t>(10 - i);  // every tier above the user's best
        // The name doubles as a text key: "tier5" is loaded as "Tier five".
        const std::string name = "tier" + std::to_string(i);
        // string::copy writes no terminator; the limit leaves the last byte of the field alone.
        name.copy(graded[i].szGradeName, sizeof(graded[i].szGradeName) - 1);
    }
    ASSERT_TRUE(writeRecords("Data/AllRankRewardInfoPro.dat", graded));
    ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));

    _USER_POP_INFO info = other();
    // Two wins make this a player with games; without them the page says "no games".
    info.stUserDetailInfo.totalWinNum = 2;
    info.stUserDetailInfo.MaxScore = 4321;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_Total);
    ASSERT_NE(popup, nullptr);
    // The all-time page hangs in the list host, not in the item-info layer.
    auto* page = dynamic_cast<CCQ7UILayer*>(popup->getListHost()->getChildByTag(cUserInfoPopup::kPageTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "<_text>grade"), "Tier five") << "no tier of its own, but games";
    EXPECT_EQ(text(page, "<_text>score_number"), "4,321");
    expectTrophyBesideScore(page);
    CCQ7Sprite* flower = page->getControlAsCCQ7Sprite("<scene>paperFlower");
    ASSERT_NE(flower, nullptr);
    EXPECT_TRUE(flower->aniGetPlayLoop());
    EXPECT_TRUE(flower->aniIsPlaying());

    info.stUserDetailInfo.totalWinNum = 0;
    popup->setInfo(&info, eInfoPopupType_Other, eInfoViewType_Total);
    // The page is looked up again because setInfo may have replaced it.
    page = dynamic_cast<CCQ7UILayer*>(popup->getListHost()->getChildByTag(cUserInfoPopup::kPageTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "<_text>grade"), "no games");
}

}  // namespace
