// @file Tests of the user-info popup: placement, views, requests with their bytes, records and the history.
#include "lobby/cUserInfoPopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ProfileFixture.h"
#include "clan/cClanManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cGameResultHistoryInfo.h"
#include "host/engine/Clock.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "support/SentRecord.h"
#include "ui/CCQ7PopupX.h"
#include "ingame/scene/cResult.h"
#include "lobby/cGameResultHistoryLayer.h"
#include "lobby/cPlayerStatInfoTab.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "progress/cUserBuffBalloon.h"
#include "story/CStoryModeEventManager.h"
#include "data/ClientGuideRecords.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using Body = nettest::Fields;

// Gives each test a lobby with a sprite file, texts, an open ranking menu, a pinned clock and a
// recording net, so that a press can be followed from onCommand to the bytes it sends. Tests that
// need a room, map or stage add it themselves and take it down again.
class cUserInfoPopupTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(writeInfoFile());
        // The texts are chosen to tell their keys apart: "luck" comes from "mgi2160" and "page
        // luck" from "mgi2358", so a test can see which key a view used. The ##...## parts are
        // filled in by the code under test.
        loadTexts({{"mg3262", "##RATE##%"}, {"mgi2335", "##WIN##W"}, {"mgi2336", "##LOSE##L"}, {"mg2554", "none"},
                   {"mg3263", "asking"}, {"mg2253", "empty"}, {"mg14143", "Lv ##LEVEL##"},
                   {"mg3441", "representative"}, {"mg3443", "not a representative"},
                   {"mgi1774", "from ##NATIONALNAME##"}, {"s2330", "too soon"}, {"mg3822", "notice"},
                   {"mgi2160", "luck ##CURRENTLUCK##+##DICELUCK##"},
                   {"mgi2358", "page luck ##CURRENTLUCK##+##DICELUCK##"},
                   {"mgi2359", "page sale ##CURRENTDISCOUNT##+##DICEDISCOUNT##"}, {"acc_desc", "gives ##VALUE##"},
                   {"mgi2162", "sale ##CURRENTDISCOUNT##+##DICEDISCOUNT##"}});
        openRanking(true);
        // With the clock pinned and a server difference of 0, server time moves just when a test
        // moves it, which the 299 s and 300 s history checks rely on.
        gfx::Clock::setWallSeconds(100000);
        global->setServerTimeDiff(0);
        global->setIsLogin(true);
        if (!global->getGameHistory()) global->setGameHistory(new cGlobal::GameHistoryMap());
        net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        // The map holds plain pointers made by addHistory, so the entries are deleted before the
        // map is cleared; the map itself stays for the next test.
        if (cGlobal::GameHistoryMap* history = global->getGameHistory()) {
            for (auto& entry : *history) delete entry.second;
            history->clear();
        }
        net->clearSentMessages();
        cSingleton<cClanManager>::purgeSharedClass();
        ProfileFixture::TearDown();
    }

    // Writes one sprite file for the popup, its pages, button rows, balloons and list rows. The
    // names are what matters, as the popup finds its controls by name.
    bool writeInfoFile() {
        Q7SprWriter w = buttonAndPanelWriter();
        // Builds a 400 x 300 scene from three name lists: buttons become scene tracks, texts get
        // text tracks, layers become 100 x 100 slots.
        auto scene = [&w](const char* name, std::vector<const char*> buttons, std::vector<const char*> texts,
                          std::vector<const char*> layers) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<bound>", 4).setScript("<bound>", 0, 300, 400, 0);
            for (const char* b : buttons) addSceneTrack(m, b, 0, 0, 0);
            for (const char* t : texts) utiltest::TextTrack(m, t, 0, 20, 100, 0);
            for (const char* l : layers) m.track(l, 4).setScript("", 0, 100, 100, 0);
        };
        // A tab has a button and two texts; the "_d" text is the one shown while the tab is
        // selected.
        scene("infopop1_N", {"<btn>user", "<btn>stat", "<btn>weekly", "<btn>total", "<btn>exit", "<btn>icon1", "<btn>flag"},
              {"<_text>user", "<_text>user_d", "<_text>stat", "<_text>stat_d", "<_text>weekly", "<_text>weekly_d",
               "<_text>total", "<_text>total_d", "<text>nickname"},
              {"<layer>info", "<layer>info_weekly", "<layer>btn", "<scroll>list"});
        scene("stage_Info_Pop", {},
              {"<text>txt_Lv", "<text>txt_fortune", "<text>title", "<text>popName", "<text>exp", "<text>mission_1",
               "<text>complete_mission_1", "<text>mission_2", "<text>complete_mission_2", "<_text>map_name"},
              {"<layer>acc01", "<_layer>map_icon"});
        // Both user-page layouts get the same controls, so the tests do not depend on which one
        // the lucky-item setting picks.
        for (const char* page : {"infoPop_user_N", "infoPop_user_N_2"})
            scene(page, {"<btn>buff_on", "<btn>buff_off", "<_btn>edit", "<btn>skill_bg01", "<btn>skill_bg02"},
                  {"<text>greeting", "<text>txt_Lv", "<text>txt_fortune", "<text>txt_Sale"},
                  {"<layer>clan", "<_layer>FB", "<layer>acc01", "<layer>acc02", "<layer>acc03", "<layer>acc04",
                   "<_layer>skill_icon01", "<_layer>eft_bg01"});
        scene("Clan_info", {"<btn>more", "<btn>info"}, {"<text>clan_name"}, {});
        scene("btn_layer4_N", {}, {}, {});
        // The "<btn>autoPlay" button exists in this scene alone, so finding it in the bottom layer
        // proves that the in-game button row was chosen.
        scene("btn_layer3_N", {"<btn>autoPlay"}, {}, {});
        scene("balloon", {}, {"<text>body"}, {});
        scene("hud_panel", {}, {}, {"<layer>info"});
        scene("buff_balloon2", {}, {}, {"<layer>00", "<layer>body"});
        scene("black_box2", {}, {}, {});
        scene("practice_info01_N", {}, {"<_text>txt_fortune", "<_text>txt_Sale"}, {});
        scene("btn_layer5_N", {"<btn>btn_add2", "<btn>invite_clan", "<btn>invite_clan_d"}, {"<_text>add_d"}, {});
        scene("infoPop_weekly_N", {}, {"<text>total_rate", "<text>single_rate", "<text>team_rate", "<text>score1"}, {});
        scene("infoPop_total_N", {}, {"<text>score1", "<text>total_rate"}, {});
        scene("infoPop_totallist1", {}, {"<_text>text"}, {});
        for (const char* row : {"infoPop_totallist_1_N", "infoPop_totallist_2_N"})
            scene(row, {"<btn>fplus1", "<btn>fplus2", "<btn>fplus3"}, {"<text>id_1", "<text>id_2", "<text>id_3"}, {});
        scene("stat_pop", {}, {"<text>stat_minigame_chr", "<text>stat_minigame_total", "<text>stat_minigame_lock"}, {});
        return writeSpr("spr/info_pop.q7spr", w);
    }

    /// The ranking menu (7) opens at level 1 (open) or at level 99 (locked).
    void openRanking(bool open) {
        DropDownMenu menu{};
        menu.id = 7;
        // A required level of 99 is out of the test player's reach; 0 locks nobody out.
        menu.openLevel = open ? 0 : 99;
        ASSERT_TRUE(writeRecords("Data/MenuList.dat", std::vector<DropDownMenu>{menu}));
        ASSERT_TRUE(tables->LoadMenuListData("Data/MenuList.dat"));
    }
    // Another player with 5 wins and 5 losses, which is a 50 % all-time rate, in clan 900 on
    // connection id 3. Passing profiletest::kOwnUid turns it into the own profile.
    static _USER_POP_INFO other(int64_t uid = 77) {
        _USER_POP_INFO info;
        info.stUserDetailInfo.userUID = uid;
        std::strcpy(info.stUserDetailInfo.NickName, "Other");
        info.stUserDetailInfo.snsType = 0;
        info.stUserDetailInfo.FamID = 900;
        info.stUserDetailInfo.totalWinNum = 5;
        info.stUserDetailInfo.totalLoseNum = 5;
        info.dbConnID = 3;
        return info;
    }
    static std::string text(gfx::Node* layer, const char* name) {
        auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
        CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(name) : nullptr;
        return font ? std::string(font->getOriginalText().c_str()) : std::string("<missing>");
    }
    // Picks the bodies of one message id out of the recorded traffic; comparing the whole vector
    // checks the count and the bytes together.
    std::vector<std::string> sentBodies(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
    // Caches one finished game. The uid says whose history it belongs to and is kept outside the
    // record, while the record's first seat gets uid 500 + key. The key must be new within a test:
    // the map owns the object, and an overwritten pointer would not be deleted in TearDown.
    void addHistory(int64_t key, int64_t uid, int64_t endDate, int64_t requestTime) {
        auto* info = new cGameResultHistoryInfo();
        GameResultsHistory record{};
        record.index = key;
        record.gameEndDate = endDate;
        record.userUID[0] = 500 + key;
        info->setInfo(record);
        info->setTargetUserUID(uid);
        info->setRequestTime(requestTime);
        (*global->getGameHistory())[key] = info;
    }

    cNet* net = nullptr;
};

TEST(cUserInfoPopupRecords, WinRateIsTruncatedNotRounded) {
    // 2 wins of 3 games are 66.67 % and give 66; no games give 0. With INT32_MAX wins and
    // -INT32_MAX + 1 losses the sum is 1 and the rate far above the int range, so it stops at
    // INT32_MAX. A negative win count with a sum of -1 gives 0. INT32_MAX twice needs a sum wider
    // than 32 bits to reach 50.
    const struct {
        int wins, losses, rate;
    } rows[] = {{7, 3, 70}, {2, 1, 66}, {0, 0, 0}, {1, 2, 33}, {5, 0, 100}, {0, 4, 0},
                // Counts as sent, whatever their sum: the rate stays an int.
                {INT32_MAX, -INT32_MAX + 1, INT32_MAX}, {INT32_MIN, INT32_MAX, 0}, {INT32_MAX, INT32_MAX, 50}};
    for (const auto& row : rows)
        EXPECT_EQ(cUserInfoPopup::winRate(row.wins, row.losses), row.rate) << row.wins << "/" << row.losses;
}

// Pins the record's byte layout, which is packed and little-endian: a reordered, widened or padded
// field moves the offsets below. Values whose bytes all differ show the byte order.
TEST(cUserInfoPopupRecords, HistoryRecordGoldenBytes) {
    GameResultsHistory record{};
    record.index = 0x0102030405060708LL;
    record.userUID[0] = 9;
    record.score[3] = 1234;
    std::strcpy(record.nickName[2], "Zed");
    record.bankrupt[3] = 1;
    record.win = 1;
    record.teamFlag = 2;
    record.gameEndDate = 0x1122334455667788LL;
    record.gradeShieldLeftCount = 0x0A0B0C0D;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ(bytes[8], 9);
    // 1234 is 0x04D2, so the low byte D2 comes first. Three 8-byte uids after the index end at 32,
    // and the fourth 8-byte score starts at 32 + 3 * 8 = 56.
    EXPECT_EQ(bytes[56], 0xD2);
    EXPECT_EQ(bytes[57], 0x04);
    // Nicknames take 65 bytes each from offset 64, so the third starts at 64 + 2 * 65 = 194.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 64 + 130), 3), "Zed");
    EXPECT_EQ(bytes[262], 1);
    EXPECT_EQ(bytes[263], 1);
    EXPECT_EQ(bytes[264], 2);
    EXPECT_EQ(bytes[265], 0x88);
    EXPECT_EQ(bytes[272], 0x11);
    EXPECT_EQ(bytes[341], 0x0D);
    EXPECT_EQ(bytes[344], 0x0A);
}

TEST(cUserInfoPopupRecords, HistoryRowReadsUnterminatedNicknamesSafely) {
    GameResultsHistory record;
    // Filling with 'x' leaves no zero byte in the nicknames, so reading one as a C string would
    // run past its field. The win byte becomes non-zero too, which is why won is expected.
    std::memset(&record, 'x', sizeof(record));
    record.score[0] = record.score[1] = record.score[2] = 0;
    record.bankrupt[3] = 1;
    const GameHistoryRowTexts texts = cGameResultHistoryLayer::describe(record);
    EXPECT_EQ(texts.nickName[0].size(), 65u) << "bounded by the field";
    EXPECT_TRUE(texts.bankruptShown);
    EXPECT_TRUE(texts.won);
}

TEST_F(cUserInfoPopupTest, PlacedWithTag53ReplacingTheOlderOne) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* first = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), popups());
    EXPECT_EQ(first->getTag(), 53);
    cUserInfoPopup* second = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    EXPECT_EQ(cUserInfoPopup::get(), second);
    int count = 0;
    // Counting by tag shows that the older popup is gone, not just covered by the newer one.
    for (gfx::Node* child : popups()->getChildren()) count += child->getTag() == 53;
    EXPECT_EQ(count, 1) << "the second replaces the first";
}

TEST_F(cUserInfoPopupTest, InTheResultSceneItHangsUnderTheResultView) {
    registerRecording({SCENE_GAMERESULT});
    showScene(SCENE_GAMERESULT);
    // The result view is hung under kResultViewTag first; the popup is then expected as its child
    // instead of in the popup layer.
    cResult* result = cResult::create();
    recording(SCENE_GAMERESULT)->addChild(result, 0, cUserInfoPopup::kResultViewTag);
    _USER_POP_INFO info = other();
    cUserInfoPopup* first = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), result);
    const int firstZ = first->getLocalZOrder();
    cUserInfoPopup* second = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    EXPECT_EQ(second->getParent(), result);
    EXPECT_EQ(second->getLocalZOrder(), firstZ + 1) << "the view's running counter";
    EXPECT_EQ(result->getChildrenCount(), 1u);
    EXPECT_EQ(cUserInfoPopup::get(), second);
    EXPECT_EQ(cUserInfoPopup::showWihtAiInfo(77) != nullptr, true) << "the computer-player variant shows here";
}

TEST(cUserInfoPopupStage, DescriptionKeepsParagraphsAndJoinsLines) {
    // A lone line break becomes one space, also at the end of the text and when it is a CR LF
    // pair; a run of two or more marks a paragraph and stays unchanged.
    const struct {
        const char* in;
        const char* out;
    } rows[] = {{"one\ntwo", "one two"},       {"one\n\ntwo", "one\n\ntwo"}, {"a\r\nb", "a b"},
                {"a\n\n\nb\nc", "a\n\n\nb c"}, {"", ""},                 {"end\n", "end "}};
    for (const auto& row : rows) EXPECT_EQ(cUserInfoPopup::joinLines(row.in), row.out) << row.in;
}

TEST_F(cUserInfoPopupTest, ComputerPlayerAndStageFillThePopupItself) {
    loadTexts({{"mgi2161", "Lv ##CARDLEVEL##"}, {"mg3582", "EP ##EPISODE##-##STAGENUM##"}, {"st_title", "The Bay"},
               {"st_desc", "Sail\nfar.\n\nWin."}, {"bonus_a", "Buy three"}, {"bonus_b", "Never go broke"},
               {"mgi2358", "luck ##CURRENTLUCK##+##DICELUCK##"}});
    _STORYMODE_SUBINFO sub{};
    sub.StoryModeIndex = 3004;
    std::strcpy(sub.StoryModeTitle, "st_title");
    std::strcpy(sub.StoryModeSubstance, "st_desc");
    std::strcpy(sub.SpecialBonus[0].text, "bonus_a");
    std::strcpy(sub.SpecialBonus[1].text, "bonus_b");
    ASSERT_TRUE(writeRecords("Data/StoryMode_SubInfo.dat", std::vector<_STORYMODE_SUBINFO>{sub}));
    ASSERT_TRUE(tables->LoadStoryModeSubInfo("Data/StoryMode_SubInfo.dat"));
    auto* events = cSingleton<STORYMODE::CStoryModeEventManager>::sharedClass();
    // The trigger reaches the required count of 1 and so completes bonus 1, counted from 0: the
    // second mission line must switch to its completed text while the first stays open.
    events->AddSpecialBonus(1, STORYMODE::eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1, 0);
    events->SendEventTrigger_SpecialBonus(STORYMODE::eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    // setInfoAI finds the computer player by uid among the seated users, so the seat has to be
    // filled first. Upgrade level 6 and skill 31 are the values looked for on the popup.
    USERINFO seated = user(88, "Bot");
    seated.stCharInfo.nUpgradeLevel = 6;
    seated.skillSlotinfo[0].SkillUID = 31;
    cRoom::sharedClass()->SetPlayerInfo(1, &seated, nullptr, nullptr);
    // The stage popup is built without a parent and lives through this reference.
    gfx::RefPtr<cUserInfoPopup> popup(cUserInfoPopup::node(true));
    ASSERT_NE(popup.get(), nullptr);
    popup->setInfoAI(88);
    EXPECT_EQ(popup->getType(), eInfoPopupType_Stage);
    EXPECT_EQ(text(popup.get(), "<text>txt_Lv"), "Lv 6");
    EXPECT_EQ(text(popup.get(), "<text>txt_fortune").rfind("luck ", 0), 0u) << "the page steps run on the popup";
    auto* accessory = dynamic_cast<cLuckyItemInfoScene*>(popup->getControl("<layer>acc01")->getChildByTag(1000));
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->getSkillId(), 31);
    popup->setStageInfo(3004);
    EXPECT_EQ(text(popup.get(), "<text>title"), "The Bay");
    // 3004 is split into 3 and 4: the thousands give the episode, the rest the stage.
    EXPECT_EQ(text(popup.get(), "<text>popName"), "EP 3-4");
    EXPECT_EQ(text(popup.get(), "<text>exp"), "Sail far.\n\nWin.");
    EXPECT_EQ(text(popup.get(), "<text>mission_1"), "Buy three");
    EXPECT_TRUE(popup->getControl("<text>mission_1")->isVisible());
    EXPECT_FALSE(popup->getControl("<text>complete_mission_1")->isVisible());
    EXPECT_EQ(text(popup.get(), "<text>complete_mission_2"), "Never go broke");
    EXPECT_FALSE(popup->getControl("<text>mission_2")->isVisible()) << "bonus 1 is achieved";
    EXPECT_TRUE(popup->getControl("<text>complete_mission_2")->isVisible());
    // No episode table is loaded yet, so title and description come from the story row, and map
    // name and icon stay empty.
    EXPECT_EQ(text(popup.get(), "<_text>map_name"), "") << "no episode row";
    EXPECT_TRUE(popup->getControl("<_layer>map_icon")->getChildren().empty());

    loadTexts({{"ep_title", "Episode Bay"}, {"ep_map", "Harbour"}});
    Q7SprWriter images;
    images.sheet(32, 16);
    images.scene("map_bay", 500).cell(0, 0, 200, 50, -1, 0).bound(0, {0, 0}, {200, 50});
    ASSERT_TRUE(writeSpr("spr/image.q7spr", images));
    _stCharacterEpisodeInfo episode{};
    episode.nIndex = 3004;
    std::strcpy(episode.episodeTitle, "ep_title");
    std::strcpy(episode.mapName, "ep_map");
    std::strcpy(episode.mapIcon, "map_bay");
    ASSERT_TRUE(writeRecords("Data/Episode_info.dat", std::vector<_stCharacterEpisodeInfo>{episode}));
    ASSERT_TRUE(tables->LoadCharacterEpisodeInfo("Data/Episode_info.dat"));
    // Two calls in a row show that the icon slot is emptied before it is filled again.
    popup->setStageInfo(3004);
    popup->setStageInfo(3004);
    EXPECT_EQ(text(popup.get(), "<text>title"), "Episode Bay") << "the episode row's title first";
    EXPECT_EQ(text(popup.get(), "<_text>map_name"), "Harbour");
    const auto& icons = popup->getControl("<_layer>map_icon")->getChildren();
    ASSERT_EQ(icons.size(), 1u) << "the icon is replaced, not stacked";
    // The smaller ratio counts: 100 / 200 = 0.5 for the width, 100 / 50 = 2 for the height.
    EXPECT_FLOAT_EQ(icons.front()->getScale(), 0.5f) << "200 x 50 fitted into 100 x 100";
    // The achieved bonus and the seated user live in singletons and would carry over into later
    // tests.
    cSingleton<STORYMODE::CStoryModeEventManager>::purgeSharedClass();
    cRoom::sharedClass()->ClearPlayerInfo(true);
}

TEST_F(cUserInfoPopupTest, ComputerPlayerVariantShowsNothingInTheLobby) {
    EXPECT_EQ(cUserInfoPopup::showWihtAiInfo(77), nullptr);
    EXPECT_EQ(cUserInfoPopup::get(), nullptr);
}

TEST_F(cUserInfoPopupTest, OneShotViewRequestIsUsedOnce) {
    _USER_POP_INFO own = other(profiletest::kOwnUid);
    // View type 2 asks for the weekly page. It is set back to 0 once used, so the second call
    // opens the user page again. The own uid is what makes the type eInfoPopupType_My.
    global->setInfoPopupViewType(2);
    cUserInfoPopup::showWihtUserInfo(own);
    ASSERT_NE(cUserInfoPopup::get(), nullptr);
    EXPECT_EQ(cUserInfoPopup::get()->getView(), eInfoViewType_Weekly);
    EXPECT_EQ(cUserInfoPopup::get()->getType(), eInfoPopupType_My);
    EXPECT_EQ(global->getInfoPopupViewType(), 0);
    cUserInfoPopup::showWihtUserInfo(own);
    EXPECT_EQ(cUserInfoPopup::get()->getView(), eInfoViewType_User);
}

TEST_F(cUserInfoPopupTest, TabsShowTheSelectedTextAndPage) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getControl("<_text>user_d")->isVisible());
    EXPECT_FALSE(popup->getControl("<_text>user")->isVisible());
    EXPECT_TRUE(popup->getControl("<layer>info")->isVisible());
    EXPECT_NE(popup->getItemInfoLayer(), nullptr);
    EXPECT_TRUE(popup->sendCommand("<btn>stat"));
    EXPECT_EQ(popup->getView(), eInfoViewType_Stat);
    EXPECT_TRUE(popup->getControl("<_text>stat_d")->isVisible());
    EXPECT_FALSE(popup->getControl("<layer>info")->isVisible());
    // The statistics tab uses the info_weekly slot, so the user page's slot has to be hidden with
    // the switch.
    EXPECT_TRUE(popup->getControl("<layer>info_weekly")->isVisible());
    EXPECT_NE(dynamic_cast<cPlayerStatInfoTab*>(popup->getControl("<layer>info_weekly")->getChildByTag(1000)), nullptr);
}

TEST_F(cUserInfoPopupTest, WeeklyPageShowsTruncatedRates) {
    _USER_POP_INFO info = other();
    // Single games are what remains after the team games: 7 - 2 = 5 wins and 3 - 1 = 2 losses, and
    // 5 of 7 is cut to 71 %. Team is 2 of 3, cut to 66 %.
    info.currentWinNum = 7;
    info.currentLoseNum = 3;
    info.currentTeamWinNum = 2;
    info.currentTeamLoseNum = 1;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_Weekly);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* page = popup->getRecordLayer();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "<text>total_rate"), "70%");
    EXPECT_EQ(text(page, "<text>team_rate"), "66%");
    EXPECT_EQ(text(page, "<text>single_rate"), "71%") << "5 of 7 single games";
    ASSERT_TRUE(popup->sendCommand("<btn>user"));
    EXPECT_NE(popup->getBottomLayer(), nullptr) << "the user page brings its buttons";
}

TEST_F(cUserInfoPopupTest, WeeklyCountsAtTheLimitsGiveRatesWithoutWrapping) {
    _USER_POP_INFO info = other();
    // Total minus team leaves the 32-bit range here: INT32_MAX - INT32_MIN for wins and INT32_MAX
    // + 1 for losses. Both are held at INT32_MAX, so the single rate is 50 % and not the result of
    // a wrapped difference.
    info.currentWinNum = INT32_MAX;
    info.currentLoseNum = INT32_MAX;
    info.currentTeamWinNum = INT32_MIN;
    info.currentTeamLoseNum = -1;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_Weekly);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* page = popup->getRecordLayer();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "<text>total_rate"), "50%");
    EXPECT_EQ(text(page, "<text>single_rate"), "50%") << "single wins and losses both stop at the largest count";
}

TEST_F(cUserInfoPopupTest, AllTimeBestIsRaisedToThisWeeksScore) {
    _USER_POP_INFO info = other();
    info.stUserDetailInfo.MaxScore = 100;
    // This week's 2500 is above the stored best of 100, so the popup lifts the best in the record
    // that getInfo() returns and shows 2,500.
    info.stUserDetailInfo.currentWeekScore = 2500;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_Total);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(+popup->getInfo().stUserDetailInfo.MaxScore, 2500);
    gfx::Node* page = popup->getListHost()->getChildByTag(1000);
    EXPECT_EQ(text(page, "<text>score1"), "2,500");
    EXPECT_EQ(text(page, "<text>total_rate"), "50%");
}

TEST_F(cUserInfoPopupTest, HistoryIsAskedOnlyWhenOldOrMissing) {
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>total"));
    // The request carries the connection id 3 and the uid 77 of the shown user.
    EXPECT_EQ(sentBodies(15047), (std::vector<std::string>{Body().i32(3).i64(77).str()})) << "nothing cached: asked";
    EXPECT_EQ(popup->getHistoryMessage(), "mg3263");

    const int64_t now = global->getServerTime();
    // Puts in what an answer would leave in the cache; updateHistoryInfo() is then called by hand
    // to refresh the open popup.
    addHistory(1, 77, 10, now);
    cUserInfoPopup::updateHistoryInfo();
    EXPECT_EQ(popup->getHistoryMessage(), "") << "the answer's games are listed";
    ASSERT_TRUE(popup->sendCommand("<btn>user"));
    ASSERT_TRUE(popup->sendCommand("<btn>total"));
    EXPECT_EQ(sentBodies(15047).size(), 1u) << "fresh cache: not asked again";
    EXPECT_NE(popup->getListHost()->getChildByTag(1001), nullptr);

    // Age is counted from the request time. 299 s is still fresh, 300 s is the first age at which
    // the history is asked again, and pressing the tab already shown is enough to trigger the
    // check.
    gfx::Clock::setWallSeconds(100000 + 299);
    ASSERT_TRUE(popup->sendCommand("<btn>total"));
    EXPECT_EQ(sentBodies(15047).size(), 1u) << "299 s old";
    gfx::Clock::setWallSeconds(100000 + 300);
    ASSERT_TRUE(popup->sendCommand("<btn>total"));
    EXPECT_EQ(sentBodies(15047).size(), 2u) << "300 s old: asked again";
}

TEST_F(cUserInfoPopupTest, LockedRankingKeepsTheView) {
    openRanking(false);
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    // The press is handled, yet the view stays on the user page and no history request leaves.
    ASSERT_TRUE(popup->sendCommand("<btn>weekly"));
    EXPECT_EQ(popup->getView(), eInfoViewType_User);
    ASSERT_TRUE(popup->sendCommand("<btn>total"));
    EXPECT_EQ(popup->getView(), eInfoViewType_User);
    EXPECT_TRUE(sentBodies(15047).empty());
}

TEST_F(cUserInfoPopupTest, HistoryListsTheNewestSeven) {
    const int64_t now = global->getServerTime();
    // End dates run from 1001 to 1009, so rows 0 to 6 must show 1009 down to 1003 and the two
    // oldest games drop out. The game of user 88 has the latest date of all and must not appear.
    for (int i = 1; i <= 9; ++i) addHistory(i, 77, 1000 + i, now);
    addHistory(20, 88, 5000, now);
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_Total);
    ASSERT_NE(popup, nullptr);
    gfx::Node* list = popup->getListHost();
    for (int row = 0; row < 7; ++row) {
        auto* layer = dynamic_cast<cGameResultHistoryLayer*>(list->getChildByTag(1001 + row));
        ASSERT_NE(layer, nullptr) << row;
        // The unary plus makes a plain value: EXPECT_EQ takes its arguments by reference, which
        // cannot bind to a field of the packed record.
        EXPECT_EQ(+layer->getRecord().gameEndDate, 1009 - row) << "newest first";
    }
    EXPECT_EQ(list->getChildByTag(1008), nullptr);

    _USER_POP_INFO fresh = other(99);
    // Without wins or losses there is nothing to fetch, so the message is the "none" text and not
    // the "asking" one.
    fresh.stUserDetailInfo.totalWinNum = 0;
    fresh.stUserDetailInfo.totalLoseNum = 0;
    cUserInfoPopup* none = cUserInfoPopup::show(&fresh, eInfoPopupType_Other, eInfoViewType_Total);
    EXPECT_EQ(none->getHistoryMessage(), "mg2554") << "no game at all";
}

TEST_F(cUserInfoPopupTest, BookmarkClanInfoAndInviteSendTheirBytes) {
    registerRecording({SCENE_INGAME});
    _USER_POP_INFO info = other();
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    // Commands take a char*, hence the cast of the literal; the sender may be null here because
    // the command is recognised by its name.
    popup->onCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sentBodies(13023), (std::vector<std::string>{Body().i64(77).i32(0).str()}))
        << "the bookmark request: " << net->getLastRefusal();

    popup->onCommand(nullptr, const_cast<char*>("<btn>more"));
    popup->onCommand(nullptr, const_cast<char*>("<btn>more"));
    EXPECT_EQ(sentBodies(15092), (std::vector<std::string>{Body().i32(1).i64(900).str()})) << "twice within 2 s: one request";

    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    popup->onCommandInviteClub();
    EXPECT_EQ(sentBodies(15121), (std::vector<std::string>{Body().i64(profiletest::kOwnUid).i32(3).i64(77).str()}));
    // The mark is set as soon as the request goes out, without waiting for an answer.
    EXPECT_TRUE(popup->getInfo().stUserDetailInfo.bAlreadyFamilyInvited);
}

TEST_F(cUserInfoPopupTest, InTheGameSceneItHangsInTheGameLayerAndSwitchesAutoPlay) {
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    gfx::RefPtr<CSceneGame> game = CSceneGame::node();
    recording(SCENE_INGAME)->addChild(game.get());
    // The popup is expected under the game layer that CInGameData holds, so the layer is
    // registered there first; the map is created on the same layer.
    cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
    ASSERT_NE(cMapBase::createMapProcess(game.get()), nullptr);
    global->GetMyPlayerInfo()->UI.iUserNum = 7;
    // Auto play switches between 0 and 2, and the request sends the state wanted: 0 sends 2, and 2
    // sends 0. The 7 in front is the own user number.
    global->GetMyPlayerInfo()->Ps.cAutoPlay = 0;

    _USER_POP_INFO own = other(profiletest::kOwnUid);
    cUserInfoPopup* popup = cUserInfoPopup::show(&own, eInfoPopupType_My, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), game.get());
    EXPECT_EQ(popup->getTag(), cUserInfoPopup::kInGameGroup | cUserInfoPopup::kInGameIndex);
    EXPECT_EQ(cUserInfoPopup::get(), popup);
    ASSERT_NE(popup->getBottomLayer(), nullptr);
    EXPECT_NE(popup->getBottomLayer()->getControl("<btn>autoPlay"), nullptr) << "the in-game buttons";
    popup->onCommand(nullptr, const_cast<char*>("<btn>autoPlay"));
    EXPECT_EQ(sentBodies(13011), (std::vector<std::string>{Body().i32(7).u8(2).str()})) << "switched on";

    global->GetMyPlayerInfo()->Ps.cAutoPlay = 2;
    cUserInfoPopup* again = cUserInfoPopup::show(&own, eInfoPopupType_My, eInfoViewType_User);
    int count = 0;
    for (gfx::Node* child : game->getChildren()) count += dynamic_cast<cUserInfoPopup*>(child) != nullptr;
    EXPECT_EQ(count, 1) << "the second replaces the first";
    again->onCommand(nullptr, const_cast<char*>("<btn>autoPlay"));
    ASSERT_EQ(sentBodies(13011).size(), 2u);
    EXPECT_EQ(sentBodies(13011)[1], Body().i32(7).u8(0).str()) << "switched off";
    // The layer is released at the end of the test, so CInGameData must let go of it before.
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
}

TEST_F(cUserInfoPopupTest, NationBalloonsTellTheRepresentativeAndRegion) {
    _USER_POP_INFO info = other();
    info.stUserDetailInfo.bNationPlayer = 1;
    std::strcpy(info.stUserDetailInfo.nation, "kr");
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    popup->onCommand(nullptr, const_cast<char*>("<btn>icon1"));
    EXPECT_EQ(popup->getLastBalloonText(), "representative");
    popup->onCommand(nullptr, const_cast<char*>("<btn>flag"));
    EXPECT_EQ(popup->getLastBalloonText(), "from kr") << "no region row: the code";
}

TEST_F(cUserInfoPopupTest, GreetingEditWaitsTenSeconds) {
    _USER_POP_INFO own = other(profiletest::kOwnUid);
    cUserInfoPopup* popup = cUserInfoPopup::show(&own, eInfoPopupType_My, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getItemInfoLayer(), nullptr);
    EXPECT_TRUE(popup->getItemInfoLayer()->getControl("<_btn>edit")->isVisible()) << "own profile in the lobby";
    // A change exactly 10 s ago still counts as too recent, so the limit itself belongs to the
    // wait.
    global->setLastChangeGreetingTime(global->getServerTime() - 10);
    const size_t before = popups()->getChildrenCount() + lobby()->getChildrenCount();
    popup->onCommand(nullptr, const_cast<char*>("<_btn>edit"));
    EXPECT_GT(popups()->getChildrenCount() + lobby()->getChildrenCount(), before) << "the \"s2330\" box";

    _USER_POP_INFO info = other();
    cUserInfoPopup* others = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    EXPECT_FALSE(others->getItemInfoLayer()->getControl("<_btn>edit")->isVisible());
}

TEST_F(cUserInfoPopupTest, GreetingEditAndHistoryRefreshOfTimesAtTheEndsOfTheRange) {
    _USER_POP_INFO own = other(profiletest::kOwnUid);
    cUserInfoPopup* popup = cUserInfoPopup::show(&own, eInfoPopupType_My, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    // A plain subtraction would wrap: INT64_MIN - INT64_MAX comes out as 1 and INT64_MAX -
    // INT64_MIN as -1. The comparison has to hold without it, here and in historyNeedsRefresh
    // below.
    global->setServerTime(INT64_MIN);
    global->setLastChangeGreetingTime(INT64_MAX);
    const size_t before = popups()->getChildrenCount() + lobby()->getChildrenCount();
    popup->onCommand(nullptr, const_cast<char*>("<_btn>edit"));
    EXPECT_GT(popups()->getChildrenCount() + lobby()->getChildrenCount(), before) << "a change at the top is no older";

    // Histories asked at one end of the range under a clock at the other.
    addHistory(1, 42, 0, INT64_MAX);
    // Asked in the far future, seen from now, so not old. The next pair is the opposite, asked as
    // long ago as possible.
    EXPECT_FALSE(cUserInfoPopup::historyNeedsRefresh(42, INT64_MIN));
    addHistory(2, 43, 0, INT64_MIN);
    EXPECT_TRUE(cUserInfoPopup::historyNeedsRefresh(43, INT64_MAX));
}

TEST_F(cUserInfoPopupTest, SeatTooltipShowsLuckAndClosesAfterTenSeconds) {
    // The tooltip looks the uid up among the seated players; with nobody under that uid create()
    // returns null, as the last check shows.
    USERINFO seated = user(77, "Seat");
    cRoom::sharedClass()->SetPlayerInfo(2, &seated, nullptr, nullptr);
    cUserInfoToolTip* tip = create_func<cUserInfoToolTip>::create(int64_t{77}, 1);
    ASSERT_NE(tip, nullptr);
    // Keeps the tooltip readable after it has taken itself out of the layer.
    gfx::RefPtr<cUserInfoToolTip> keep(tip);
    popups()->addChild(tip);
    EXPECT_EQ(text(tip, "<_text>txt_fortune").rfind("luck ", 0), 0u);
    EXPECT_EQ(text(tip, "<_text>txt_fortune").find("##"), std::string::npos);
    step(9.9f);
    EXPECT_EQ(tip->getParent(), popups());
    step(0.2f);
    EXPECT_EQ(tip->getParent(), nullptr) << "gone after 10 s";
    EXPECT_EQ(create_func<cUserInfoToolTip>::create(int64_t{12345}, 1), nullptr) << "not seated";
    cRoom::sharedClass()->ClearPlayerInfo(true);
}

TEST_F(cUserInfoPopupTest, UserPageAddsDiceLuckAndShowsTheFourAccessorySlots) {
    constexpr int kDice = 6001;
    loadItems({Item(profiletest::kCardItem, 2, profiletest::kCharacterType), Item(kDice, 3)});
    addCharacter(profiletest::kCharacterType, 10, {{0, 0}, {10, 100}, {5, 50}});
    // The dice gives the same three numbers whatever it is asked for: 4 turns up as luck and 3 as
    // discount, each written after the plus sign.
    addDice(kDice, [](int) { return std::vector<int>{0, 4, 3}; });
    setModifiers({-1, 0, 1});
    stLUCKY_ITEM_CLIENT_INFO client{};
    client.itemUID = 42;
    std::strcpy(client.descKey, "acc_desc");
    tables->m_mapLuckyItemClientInfo[42] = client;
    _USER_POP_INFO info = other();
    info.stUserDetailInfo.charInfo.itemInfoUID = profiletest::kCardItem;
    info.stUserDetailInfo.charInfo.nUpgradeLevel = 3;
    info.stUserDetailInfo.charInfo.EquipDiceItemInfoUID = kDice;
    // Index 1 is the second slot, so the widget is looked for at "<layer>acc02" and described by
    // accessoryDescription(1).
    info.stUserDetailInfo.skillSlotinfo[1].SkillUID = 42;
    info.stUserDetailInfo.skillSlotinfo[1].enchantNum = 2;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* page = popup->getItemInfoLayer();
    ASSERT_NE(page, nullptr);
    int32_t card[13] = {};
    // The card must resolve before its values are compared. Its luck and discount are taken from
    // luckAndDiscount() rather than written down, so the test checks how the page joins them with
    // the dice values.
    ASSERT_TRUE(cUtil::GetCardAbillityForOtherUser(card, profiletest::kCardItem, 3));
    const cUserInfoPopup::LuckDiscount parts =
        cUserInfoPopup::luckAndDiscount(info.stUserDetailInfo.charInfo, info.stUserDetailInfo.stEquipcharacterCollection);
    EXPECT_EQ(parts.diceLuck, 4);
    EXPECT_EQ(parts.diceDiscount, 3);
    EXPECT_EQ(text(page, "<text>txt_fortune"), "page luck " + std::to_string(parts.cardLuck) + "+4");
    EXPECT_EQ(text(page, "<text>txt_Sale"), "page sale " + std::to_string(parts.cardDiscount) + "+3");
    for (int slot = 1; slot <= 4; ++slot) {
        char name[16];
        std::snprintf(name, sizeof(name), "<layer>acc%02d", slot);
        auto* widget = dynamic_cast<cLuckyItemInfoScene*>(page->getControl(name)->getChildByTag(1000));
        ASSERT_NE(widget, nullptr) << slot;
        EXPECT_EQ(widget->getSkillId(), slot == 2 ? 42 : 0);
        EXPECT_EQ(widget->getIsButton(), slot == 2) << "only a filled slot opens its tooltip";
        EXPECT_TRUE(widget->getIsDimmed()) << "no slot opens without the slot table";
    }
    // The slot's text is "acc_desc" with ##VALUE## replaced; an empty slot or an index beyond the
    // four slots gives an empty text.
    EXPECT_EQ(popup->accessoryDescription(1), "gives 0");
    EXPECT_EQ(popup->accessoryDescription(0), "") << "empty slot";
    EXPECT_EQ(popup->accessoryDescription(7), "") << "outside the four slots";
    // Ability slots: none unlocked here, so every slot button stays hidden and its command shows nothing.
    EXPECT_FALSE(page->getControl("<btn>skill_bg01")->isVisible());
    popup->onCommand(page->getControl("<btn>skill_bg01"), const_cast<char*>("<btn>skill_bg01"));
    EXPECT_EQ(popup->getAbilitySlot(1).kind, -1);
}

TEST_F(cUserInfoPopupTest, TokenDiceAndBuffButtonsOpenTheirDetailViews) {
    for (const auto& [file, name] : {std::pair<const char*, const char*>{"spr/My_Item_card.q7spr", "Stats_Pop"},
                                     {"spr/My_Item_dice.q7spr", "Dice_Info_Collection"}}) {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {200, 200});
        ASSERT_TRUE(writeSpr(file, w));
    }
    _USER_POP_INFO info = other();
    info.stUserDetailInfo.charInfo.itemInfoUID = profiletest::kCardItem;
    info.stUserDetailInfo.charInfo.nUpgradeLevel = 4;
    // Owned uid 8800 and item id 6001 differ, so a mix-up of the two shows in the dice view.
    info.stUserDetailInfo.charInfo.EquipDiceOwnedItemUID = 8800;
    info.stUserDetailInfo.charInfo.EquipDiceItemInfoUID = 6001;
    info.stUserDetailInfo.charInfo.EquipDiceEnchantNum = 5;
    info.stUserDetailInfo.stEquipcharacterCollection[0].nCollectionID = 3;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    popup->onCommand(nullptr, const_cast<char*>("<btn>token"));
    auto* token = dynamic_cast<cCharacterDetailAbilityInfo*>(popups()->getChildByTag(602));
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->getUserUID(), 77);
    EXPECT_EQ(token->getItemId(), profiletest::kCardItem);
    EXPECT_EQ(token->getLevel(), 4);
    EXPECT_TRUE(token->getIsOtherUser());
    popup->onCommand(nullptr, const_cast<char*>("<btn>token"));
    int tokens = 0;
    for (gfx::Node* child : popups()->getChildren()) tokens += child->getTag() == 602;
    EXPECT_EQ(tokens, 1) << "a second press replaces the view";
    popup->onCommand(nullptr, const_cast<char*>("<btn>dice"));
    auto* dice = dynamic_cast<cMyItemDiceCollectionDetailPopup*>(popups()->getChildByTag(670));
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->getItemId(), 6001) << "the dice item, not the owned uid";
    EXPECT_EQ(dice->getLevel(), 5);
    // The buff balloon lays its mask over the scene and takes it away when it closes.
    popup->onCommand(nullptr, const_cast<char*>("<btn>buff_on"));
    gfx::Node* scene = lobby();
    // The mask lies in the scene under tag 707 and must go together with the balloon, or it would
    // stay over the lobby.
    ASSERT_NE(scene->getChildByTag(707), nullptr);
    cUserBuffBalloon* balloon = nullptr;
    for (gfx::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<cUserBuffBalloon*>(child)) balloon = found;
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getTag(), 606);
    EXPECT_EQ(balloon->getBuffCount(), 1);
    balloon->closePopup();
    EXPECT_EQ(scene->getChildByTag(707), nullptr);
    EXPECT_EQ(create_func<cUserBuffBalloon>::create(static_cast<const _FRIEND_INFO*>(nullptr), "spr/info_pop.q7spr",
                                                    "buff_balloon2", 5, 1, 1),
              nullptr)
        << "no balloon without a record";
}

TEST_F(cUserInfoPopupTest, AbilitySlotsListTheCardsOpenSkillsAndAbilities) {
    // One growth row: the level it opens at, an ability with its value at opening and at the top,
    // or a skill id with the ability left 0.
    auto growth = [](int open, int ability, int base, int max, int skill) {
        _CARD_GROWTH_TYPE row{};
        row.openLevel = open;
        row.abilityIndex = ability;
        row.valueOpen = base;
        row.valueMax = max;
        row.skillUID = skill;
        return row;
    };
    addCharacter(profiletest::kCharacterType, 10, {},
                 {growth(3, 0, 0, 0, 701), growth(1, 8, 2, 20, 0), growth(9, 9, 1, 5, 0)});
    _USER_POP_INFO info = other();
    info.stUserDetailInfo.charInfo.itemInfoUID = profiletest::kCardItem;
    info.stUserDetailInfo.charInfo.nUpgradeLevel = 3;
    // At level 3 the skill (from 3) and ability 8 (from 1) are open and ability 9 (from 9) is not,
    // so two slots remain, in the table's order.
    const std::vector<cUserInfoPopup::AbilitySlot> slots =
        cUserInfoPopup::abilitySlots(info.stUserDetailInfo.charInfo, info.stUserDetailInfo.stEquipcharacterCollection, 3);
    ASSERT_EQ(slots.size(), 2u) << "ability 9 opens only at level 9";
    // Kind 14 marks a skill slot, whose value is the skill id 701; an ability slot has the ability
    // index as its kind.
    EXPECT_EQ(slots[0].kind, 14);
    EXPECT_EQ(slots[0].value, 701);
    EXPECT_TRUE(slots[0].highlight);
    EXPECT_EQ(slots[1].kind, 8);
    EXPECT_FALSE(slots[1].highlight);
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* page = popup->getItemInfoLayer();
    ASSERT_NE(page, nullptr);
    gfx::Node* first = page->getControl("<btn>skill_bg01");
    gfx::Node* second = page->getControl("<btn>skill_bg02");
    EXPECT_TRUE(first->isVisible());
    // The button's user data holds a number, not an address: it is cast back to an integer and
    // must not be followed as a pointer.
    EXPECT_EQ(reinterpret_cast<intptr_t>(first->getUserData()), 701) << "a skill slot carries its skill id";
    EXPECT_EQ(reinterpret_cast<intptr_t>(second->getUserData()), 8) << "an ability slot carries its kind";
    EXPECT_EQ(page->getControl("<_layer>eft_bg01")->getChildrenCount(), 0u) << "no glow scene in the test file";
    // Button names and getAbilitySlot() count from 1, the slots vector from 0: skill_bg02 is
    // slots[1].
    popup->onCommand(second, const_cast<char*>("<btn>skill_bg02"));
    EXPECT_EQ(popup->getAbilitySlot(2).kind, 8);
}

/// A seat HUD whose panel is a scene of the test's info file with an "<layer>info".
class TipHud : public CUIHud {
public:
    static TipHud* make() {
        auto* hud = new TipHud();
        hud->init();
        hud->autorelease();
        return hud;
    }
    // Replaces the seat panel, whatever the argument, so that the HUD has an "<layer>info" to hang
    // the tooltip in.
    CCQ7PopupX* createHudPopup(int) override { return CCQ7PopupX::simplePopup("spr/info_pop.q7spr", "hud_panel", false, 1); }
};

TEST_F(cUserInfoPopupTest, SeatTooltipHangsInTheSeatsHudAndNeedsAPanel) {
    USERINFO seated = user(77, "Seat");
    cRoom* room = cRoom::sharedClass();
    room->SetPlayerInfo(2, &seated, nullptr, nullptr);
    gfx::RefPtr<CObjectBoard> board(CObjectBoard::create());
    // The tooltip reaches the seat's HUD through this global, so it is set by hand and cleared
    // before the board is released.
    g_pObjBoard = board.get();
    EXPECT_EQ(cUserInfoToolTip::DotoShowcUserInfoToolTip(77), nullptr) << "no HUD at the seat";
    gfx::RefPtr<TipHud> hud(TipHud::make());
    hud->doHud(nullptr, room->GetServPNum_ByPN(2), 0, false);
    board->setHud(2, hud.get());
    popups()->addChild(hud.get());
    ASSERT_NE(hud->getUILayer(), nullptr);
    cUserInfoToolTip* tip = cUserInfoToolTip::DotoShowcUserInfoToolTip(77);
    ASSERT_NE(tip, nullptr);
    gfx::RefPtr<cUserInfoToolTip> keep(tip);
    EXPECT_EQ(tip->getParent(), hud->getUILayer()->getControl("<layer>info"));
    EXPECT_EQ(text(tip, "<_text>txt_fortune").rfind("luck ", 0), 0u) << "the slot-0 HUD takes practice_info01_N";
    EXPECT_EQ(cUserInfoToolTip::DotoShowcUserInfoToolTip(12345), nullptr) << "not seated";
    step(10.1f);
    EXPECT_EQ(tip->getParent(), nullptr);
    // Taken apart step by step: HUD off its parent, seat emptied, global cleared, room emptied.
    // The board and the HUD are released by their references afterwards.
    hud->removeFromParent();
    board->setHud(2, nullptr);
    g_pObjBoard = nullptr;
    room->ClearPlayerInfo(true);
}

// A uid that the popup and the history row treat as a computer player: the tests expect neither a
// clan invitation nor a bookmark request for it.
constexpr int64_t kComputerUid = 9223372036854759999LL;

TEST_F(cUserInfoPopupTest, InvitingAComputerPlayerOnlyMarksItInvited) {
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    // The own user is entered as a clan member with status 6 and the other player has no clan, so
    // that the invite button is shown.
    stFAMILY_MEMBER_INFO master;
    std::memset(&master, 0, sizeof master);
    master.userUID = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID;
    master.MemberStatus = 6;
    cSingleton<cClanManager>::sharedClass()->addMember(master);
    _USER_POP_INFO info = other(kComputerUid);
    info.stUserDetailInfo.FamID = 0;
    cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayerEx* buttons = popup->getBottomLayer();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->getControl("<btn>invite_clan")->isVisible());
    EXPECT_STREQ(popup->inviteBalloonKey(), "mg11194");
    // The popup changes as it does for a real player, but without the request: invited is set and
    // the open button gives way to its "_d" form.
    popup->onCommandInviteClub();
    EXPECT_TRUE(sentBodies(15121).empty()) << "no message for a computer player";
    EXPECT_TRUE(popup->getInfo().stUserDetailInfo.bAlreadyFamilyInvited);
    buttons = popup->getBottomLayer();
    EXPECT_FALSE(buttons->getControl("<btn>invite_clan")->isVisible());
    EXPECT_TRUE(buttons->getControl("<btn>invite_clan_d")->isVisible());
    EXPECT_STREQ(popup->inviteBalloonKey(), "mg11235") << "invited";
    popup->onCommand(nullptr, const_cast<char*>("<btn>btn_add2"));
    EXPECT_TRUE(sentBodies(13023).empty()) << "a computer player gets the notice, not a bookmark";
}

TEST_F(cUserInfoPopupTest, HistoryRowHidesEmptySeatsAndBookmarksOnlyRealPlayers) {
    // The third seat keeps uid 0, which makes it empty: its name and its plus button have to be
    // hidden.
    GameResultsHistory record{};
    record.userUID[0] = 501;
    record.userUID[1] = kComputerUid;
    std::strcpy(record.nickName[0], "Ann");
    record.score[0] = 120;
    record.snsType[0] = 0;
    cGameResultHistoryLayer* row = cGameResultHistoryLayer::node();
    ASSERT_NE(row, nullptr);
    gfx::RefPtr<cGameResultHistoryLayer> keep(row);
    ASSERT_TRUE(row->Init(record, true));
    EXPECT_TRUE(row->getControl("<text>id_1")->isVisible());
    EXPECT_EQ(text(row, "<text>id_1"), "Ann");
    EXPECT_FALSE(row->getControl("<text>id_3")->isVisible()) << "the empty seat";
    EXPECT_FALSE(row->getControl("<btn>fplus3")->isVisible());

    // The pressed plus button stores its seat, counted from 1, for the message box; answering the
    // box uses the seat and sets it back to 0. The answer for seat 2 ends in the notice, the one
    // for seat 1 in a request with uid 501.
    row->OnCommand(nullptr, const_cast<char*>("<btn>fplus2"));
    EXPECT_EQ(row->getSelected(), 2);
    row->bookMarkMsgBox(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(sentBodies(13023).empty()) << "the computer player gets the notice";
    EXPECT_EQ(row->getSelected(), 0);
    row->OnCommand(nullptr, const_cast<char*>("<btn>fplus1"));
    row->bookMarkMsgBox(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(sentBodies(13023), (std::vector<std::string>{Body().i64(501).i32(0).str()}));
}

}  // namespace

TEST_F(cUserInfoPopupTest, RankButtonOpensTheItemSceneUnlessTheRoomOrSceneForbids) {
    // The item scene opens from the ranking and from a room where the player is not ready. Being
    // ready, in a game or already in the item scene blocks it.
    registerRecording({SCENE_RANKBASE, SCENE_MYITEMMAIN, SCENE_ROOM, SCENE_INGAME});
    const struct {
        SCENE from;
        bool ready;
        bool opens;
    } rows[] = {{SCENE_RANKBASE, false, true}, {SCENE_ROOM, false, true}, {SCENE_ROOM, true, false},
                {SCENE_INGAME, false, false}, {SCENE_MYITEMMAIN, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "from scene " << row.from << (row.ready ? " (ready)" : ""));
        showScene(row.from);
        // Earlier rows can leave entries in the list of previous scenes, so it is emptied before
        // this row's entries are counted.
        global->DeleteAllPrevScene();
        global->GetMyPlayerInfo()->Ps.cReadyState = row.ready ? READY_STATE_READY : READY_STATE_NONE;
        _USER_POP_INFO info = other();
        cUserInfoPopup* popup = cUserInfoPopup::show(&info, eInfoPopupType_Other, eInfoViewType_User);
        ASSERT_NE(popup, nullptr);
        // Clears the trace left by opening the popup, so that a runActionLink entry can come from
        // this press alone.
        cCallTrace::clear();
        popup->onCommand(nullptr, const_cast<char*>("<btn>gorank"));
        EXPECT_EQ(cCallTrace::contains("cUtil::runActionLink"), row.opens);
        // The scene change is not taken as finished when onCommand() returns; settle() comes
        // before the current scene is read.
        settle();
        EXPECT_EQ(manager->getCurSceneID(), row.opens ? SCENE_MYITEMMAIN : row.from);
        const auto pushed = global->getPrevSceneList();
        // The room is never pushed: leaving it goes back by the room's own way.
        EXPECT_EQ(pushed.size(), row.opens && row.from == SCENE_RANKBASE ? 1u : 0u);
        if (!pushed.empty()) {
            EXPECT_EQ(pushed.back()->getPrevScene(), SCENE_RANKBASE);
        }
    }
    // The ready state belongs to the shared player record and is put back for later tests.
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_NONE;
}
