// @file Tests of the global state's map and channel rules: map gates and the enabled-map list, channel entry,
// single and team play gates, lock popups, phase content, map texts and entering a room with a friend.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/GlobalRulesFixture.h"
#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "host/engine/UserDefault.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cLobbyLeftMenu.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PopupX.h"
#include "support/ProbeRecorder.h"

namespace {

// Each test combines channel rows and levels from the rules fixture with regional functions
// switched through the localize manager. Several gates read both, so a map or channel may be
// refused by its function or by its row.
class GlobalMapsTest : public globalrules::GlobalRulesFixture {
protected:
    void SetUp() override {
        GlobalRulesFixture::SetUp();
        // The manager is purged before it is fetched, so the pointer kept here belongs to a fresh
        // instance without functions switched by an earlier test. The left menu's open flag is
        // static and has to be reset by hand.
        CLocalizeManager::purgeSharedClass();
        localize = CLocalizeManager::sharedClass();
        cLobbyLeftMenu::s_isOpen = false;
    }
    void TearDown() override {
        CLocalizeManager::purgeSharedClass();
        cLobbyLeftMenu::s_isOpen = false;
        GlobalRulesFixture::TearDown();
    }
    /// Switches a regional function: enable (0 off, 1 on) and its unlock level.
    void setFunc(int id, int enable, int limitLevel) {
        const std::string key = localize->getFuncData(id).jsonKey;
        // A failed ASSERT leaves this helper but not the test that called it, so later
        // expectations in that test may fail as a consequence.
        ASSERT_FALSE(key.empty()) << id;
        // Functions are addressed in the JSON by name and not by id. For a function whose key is
        // K, the arguments 1 and 10 give {"K":{"Enable":1,"limitlevel":10}}.
        const std::string text = "{\"" + key + "\":{\"Enable\":" + std::to_string(enable) +
                                 ",\"limitlevel\":" + std::to_string(limitLevel) + "}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(text.c_str()));
    }
    /// Seed 1 offers map kinds 0 (from level 5), 2, 4 (closed) and 1; levels 1..5 by 100 experience.
    void loadSeedOne() {
        // Row order matters, because GetEnableMapKind returns the first usable row. The level
        // thresholds are 0, 100, 200, 300 and 400, so 450 experience is level 5 and a player
        // without experience is level 1.
        loadRules({Level(0), Level(100), Level(200), Level(300), Level(400)}, {},
                  {Guide(1, 0, 5), Guide(1, 2, 0), Guide(1, 4, 0, 0), Guide(1, 1, 0), Guide(2, 0, 0), Guide(6, 0, 0)});
        cRoom::sharedClass()->setSelectSeedType(1);
    }
    /// The only child of the lobby's popup layer, or null.
    gfx::Node* onlyPopup() {
        // Null stands for no popup as well as for more than one, so a test that expects none
        // checks that the layer is empty instead.
        const auto& children = popups()->getChildren();
        return children.size() == 1 ? children.front() : nullptr;
    }
    // The placeholder text comes back when there is no single popup, when it has another type or
    // when it lacks a body. The comparison then fails with a readable message and no null pointer
    // is followed.
    std::string popupBody() {
        auto* popup = dynamic_cast<CCQ7PopupX*>(onlyPopup());
        CCQ7Font* body = popup ? popup->getControlAsCCQ7Font("<text>body") : nullptr;
        return body ? std::string(body->getText().c_str()) : std::string("<none>");
    }

    CLocalizeManager* localize = nullptr;
};

TEST_F(GlobalMapsTest, MapKindGatesCheckTheFunctionThenTheChannelRow) {
    loadSeedOne();
    setFunc(32, 1, 10);  // map kind 1: the space map opens at level 10
    struct Case {
        int mapKind, level;
        bool allowed;
        int unlockLevel;
    };
    // An unlock level of 0 does not by itself mean allowed: the closed kind 4 and the missing kind
    // 8 report 0 as well. A level above 0 is reported where reaching it would open the map, such
    // as 5 for kind 0 at level 3.
    const Case cases[] = {
        {0, 0, true, 0},    // level 0 ignores the row's level
        {0, 3, false, 5},   // below the row's level
        {0, 5, true, 0},    //
        {2, 1, true, 0},    //
        {4, 0, false, 0},   // closed row
        {8, 0, false, 0},   // no row
        {1, 3, false, 10},  // below the function's level
        {1, 0, true, 0},    // level 0 ignores the function's level
        {1, 12, true, 0},   //
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the call writes the unlock level even when the answer is 0.
        int unlock = -1;
        EXPECT_EQ(c.allowed, global->IsEnableMapKind(1, c.mapKind, c.level, &unlock)) << c.mapKind << "@" << c.level;
        EXPECT_EQ(c.unlockLevel, unlock) << c.mapKind << "@" << c.level;
    }
    // Level 0 skips the level limits, as the table shows, but it does not skip the switch itself.
    setFunc(32, 0, 0);
    EXPECT_FALSE(global->IsEnableMapKind(1, 1, 0)) << "a function that is off refuses at any level";

    // The rows are tried in their order. At level 3 kind 0 still needs level 5, so kind 2 is next;
    // at level 5 kind 0 is usable and comes first.
    EXPECT_EQ(2, global->GetEnableMapKind(1, 3));
    EXPECT_EQ(0, global->GetEnableMapKind(1, 5));
    EXPECT_EQ(-1, global->GetEnableMapKind(3, 5)) << "no rows for seed 3";
    int unlock = 0;
    // True means locked here, the opposite sense of IsEnableMapKind. The level needed, 5, is
    // passed out through the pointer.
    EXPECT_TRUE(global->CheckMapLock(0, &unlock, -1)) << "the player is level 1";
    EXPECT_EQ(5, unlock);
    global->GetMyPlayerInfo()->UI.exp = 450;
    EXPECT_FALSE(global->CheckMapLock(0, &unlock, -1));
}

TEST_F(GlobalMapsTest, EnabledMapListAddsTheRandomChoiceAfterTwoKinds) {
    loadSeedOne();
    setFunc(32, 1, 0);
    cGlobal::CEnableMapInfo& maps = global->m_EnableMapInfo;
    // A recommendation is set before the reload so that the -1 below shows the reload dropping it.
    maps.setRecommendMAP(2);
    maps.Reload();
    // The rows come in the order 0, 2, 4, 1, but the list is ascending and leaves out the closed
    // kind 4. Kind 0 is listed although the player is below its level, so the list does not filter
    // by level. The 3 at the end is the random choice.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), maps.m_vecMapKind);
    EXPECT_EQ(-1, maps.m_nRecommendMapKind);
    EXPECT_TRUE(maps.CanSelectMap());
    EXPECT_EQ(4, maps.GetMapCount());
    EXPECT_EQ(2, maps.GetMapByIndex(2));
    EXPECT_EQ(-1, maps.GetMapByIndex(4));
    EXPECT_EQ(3, maps.FindIdx(3));
    // The two lookups differ for a kind that is not listed: FindIdx gives -1, while GetMapIndex
    // gives 4, which is the list's length here and no valid index.
    EXPECT_EQ(-1, maps.FindIdx(8));
    EXPECT_EQ(4, maps.GetMapIndex(8));
    struct Step {
        int from, step, to;
    };
    // Steps wrap around in both directions over the four entries. From index 1, six steps reach 7,
    // which wraps to 3; from index 2, seven steps back reach -5, which also wraps to 3. The
    // unlisted kind 8 steps forward to the first entry.
    for (const Step& s : {Step{0, 1, 1}, Step{0, -1, 3}, Step{3, 1, 0}, Step{1, 6, 3}, Step{2, -7, 3}, Step{8, 1, 0}})
        EXPECT_EQ(s.to, maps.GetNextMapKind(s.from, s.step)) << s.from << " + " << s.step;

    setFunc(32, 0, 0);  // one map kind left besides the closed one
    loadRules({}, {}, {Guide(1, 0, 0), Guide(1, 4, 0, 0), Guide(1, 1, 0)});
    maps.Reload();
    // With function 32 off and kind 4 closed, kind 0 is alone. The random choice is not added to a
    // single kind, and there is nothing to select.
    EXPECT_EQ((std::vector<int32_t>{0}), maps.m_vecMapKind);
    EXPECT_FALSE(maps.CanSelectMap());
    // Adding the closed kind 4 leaves the list unchanged, while the random choice 3 is accepted
    // although it has no row.
    maps._add(4);
    maps._add(3);
    EXPECT_EQ((std::vector<int32_t>{0, 3}), maps.m_vecMapKind);
    maps._clear();
    EXPECT_EQ(0, maps.GetMapCount());
}

TEST_F(GlobalMapsTest, RecommendationIsDrawnFromThePlayableKinds) {
    loadSeedOne();
    cGlobal::CEnableMapInfo& maps = global->m_EnableMapInfo;
    // The list is written directly, without a reload, to hold combinations that a reload would not
    // build, such as one with the closed kind 4.
    maps.m_vecMapKind = {3, 4, 0};  // 4 is closed, 0 needs level 5
    // The 0 is a fallback and not a playable kind: kind 0 itself needs level 5 and the player is
    // level 1.
    EXPECT_EQ(0, maps.getRecommendMAP()) << "nothing playable";
    maps.m_vecMapKind = {0, 2, 3};
    // The random choice does not stand as a recommendation. It is replaced by a drawn kind, which
    // is then stored.
    maps.setRecommendMAP(3);
    EXPECT_EQ(2, maps.getRecommendMAP()) << "level 1 plays only kind 2";
    EXPECT_EQ(2, maps.m_nRecommendMapKind);
    global->GetMyPlayerInfo()->UI.exp = 450;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 200; ++i) {
        // A drawn kind is kept, so each round has to reset it to -1 to get a new draw. The 200
        // rounds make it practically certain that both kinds appear.
        maps.setRecommendMAP(-1);
        const int kind = maps.getRecommendMAP();
        // This has to stop the test before the next line, which uses the kind as an index into an
        // array of three.
        ASSERT_TRUE(kind == 0 || kind == 2) << kind;
        seen[kind] = true;
    }
    EXPECT_TRUE(seen[0] && seen[2]);
    // Kind 4 is closed and is still returned, so an earlier choice of a real map kind is not
    // checked again here.
    maps.setRecommendMAP(4);
    EXPECT_EQ(4, maps.getRecommendMAP()) << "a chosen kind stays";
}

TEST_F(GlobalMapsTest, ChannelsLockByTheirFunctionsAndEntryNeedsMapAndTickets) {
    loadSeedOne();
    setFunc(23, 1, 10);
    setFunc(52, 1, 0);
    // True means that the channel is locked. Function 23 sets the level for channel 2, and the
    // player is level 1.
    EXPECT_TRUE(global->IsEnableChannel(2, true)) << "professional channel below level 10";
    EXPECT_FALSE(global->IsEnableChannel(6, false));
    EXPECT_FALSE(global->IsEnableChannel(1, true));
    // The three refusals have different causes: the channel is locked, then it is open but a
    // ticket is missing, and finally seed 3 has no rows and so no map.
    EXPECT_FALSE(global->EnterChannelRoom(2, 7, true, 0.5f));
    setFunc(23, 1, 0);
    EXPECT_FALSE(global->IsEnableChannel(2, true));
    EXPECT_FALSE(global->EnterChannelRoom(2, 7, true, 0.5f)) << "no first-class ticket";
    EXPECT_FALSE(global->EnterChannelRoom(3, 7, true, 0.5f)) << "no playable map";

    global->GetMyPlayerInfo()->UI.FirstTicketCount = 1;
    // The icon marks are set up and mark 5 is switched on, so that the successful entry can be
    // seen to clear it.
    global->SetNewIconType();
    global->SetIsNewToType(5, true);
    // Success leaves its choices in shared state: seed 2, its one map kind 0, two users and room
    // type 7. The lobby is only reserved as the next scene.
    EXPECT_TRUE(global->EnterChannelRoom(2, 7, true, 0.5f));
    cRoom* room = cRoom::sharedClass();
    EXPECT_EQ(2, room->getSelectSeedType());
    EXPECT_EQ(0, room->getSelectMapKind());
    EXPECT_EQ(2, room->getSelectMaxUser());
    EXPECT_EQ(7u, global->m_eEnterRoomType);
    EXPECT_FALSE(global->getNewIconTypeMap()[5].isNew);
    EXPECT_EQ(SCENE_LOBBY, cSingleton<cSceneManager>::sharedClass()->getReserveChangeSceneID());
}

TEST_F(GlobalMapsTest, SingleGamesOpenAtTheLevelsOfSeedOnesFirstBoard) {
    EXPECT_FALSE(global->canSingle3pPlay()) << "no rules";
    stChannelGuideInfo row = Guide(1, 0, 0);
    // The player needs level 2 for three seats, reached with 100 experience. The 0 for four seats
    // means that the game does not open, unlike the 0 in a map row, which sets no level limit.
    row.iThreePlayerLevel = 2;
    row.iFourPlayerLevel = 0;
    loadRules({Level(0), Level(100), Level(200)}, {}, {row});
    EXPECT_FALSE(global->canSingle3pPlay());
    global->GetMyPlayerInfo()->UI.exp = 100;
    EXPECT_TRUE(global->canSingle3pPlay());
    EXPECT_FALSE(global->canSingle4pPlay()) << "level 0 never opens";
}

TEST_F(GlobalMapsTest, TeamMatchNeedsEvenTeams) {
    EXPECT_TRUE(global->canTeamMatch()) << "alone, outside a room";
    enterRoom(1);
    struct Case {
        std::vector<int> teams;  ///< team of seats 0.. (0: nobody)
        bool allowed;
    };
    // Four players need two on each side. Three players split two to one are refused, while one or
    // two players on the same team pass.
    const Case cases[] = {
        {{1, 1, 2, 2}, true}, {{1, 2, 2, 2}, false}, {{1, 1, 1, 1}, false}, {{2, 2, 2, 2}, false},
        {{1, 1, 2, 0}, false}, {{1, 1, 0, 0}, true},  {{2, 2, 0, 0}, true},   {{1, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // Seats with team 0 are skipped below, so without this clearing they would keep the player
        // of the previous case.
        cRoom::sharedClass()->ClearPlayerInfo(false);
        for (size_t seat = 0; seat < c.teams.size(); ++seat) {
            // The index is the seat, so a skipped entry leaves a gap and does not move later
            // players forward.
            if (c.teams[seat] == 0) continue;
            USERINFO user{};
            user.UNum = static_cast<int32_t>(seat) + 1;
            user.userUID = static_cast<int64_t>(seat) + 1;
            PLAYSTATE play{};
            play.Team = static_cast<uint8_t>(c.teams[seat]);
            cRoom::sharedClass()->SetPlayerInfo(static_cast<int>(seat), &user, &play, nullptr);
        }
        std::string name;
        for (int t : c.teams) name += std::to_string(t);
        EXPECT_EQ(c.allowed, global->canTeamMatch()) << name;
    }
}

TEST_F(GlobalMapsTest, RookieStartLooksAtTheEquippedAccessoryGrades) {
    enterRoom(1);
    // The option's value 3 acts as the highest grade allowed: the accessory of grade 3 passes, and
    // adding one of grade 4 changes the result to 2. With the argument 1 the same equipment gives
    // 0.
    options()->SetOptionData(1, 134, 3);
    SKILL_UID_INFO low{};
    low.skillUID = 40;
    low.itemGrade = 3;
    SKILL_UID_INFO high = low;
    high.skillUID = 41;
    high.itemGrade = 4;
    globalrules::SkillRows::skillsById(tables->getSkillItem())[40] = low;
    globalrules::SkillRows::skillsById(tables->getSkillItem())[41] = high;
    global->GetMyPlayerInfo()->UI.skillSlotinfo[2].SkillUID = 40;
    EXPECT_EQ(0, global->checkRookieStart(0));
    global->GetMyPlayerInfo()->UI.skillSlotinfo[3].SkillUID = 41;
    EXPECT_EQ(2, global->checkRookieStart(0));
    EXPECT_EQ(0, global->checkRookieStart(1));
}

TEST_F(GlobalMapsTest, LockPopupReplacesTheOneShownAndClosesAfterTwoSeconds) {
    loadTexts({{"mg3049", "Opens at level ##LEVEL##"}, {"mg5780", "Needs ##RPLimite## points"}});
    global->OnCommandLockButtonTargetLevel(12);
    gfx::Node* first = onlyPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(536, first->getTag());
    EXPECT_EQ("Opens at level 12", popupBody());
    step(1.0f);
    CCQ7MenuItemSpriteEx* item =
        CCQ7MenuItemSpriteEx::itemWithSheetOfFile("spr/pop_common.q7spr", 0, -1, -1, -1, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    // The button carries the level to show as its user value, which is where the 7 in the popup's
    // text comes from.
    item->setUserValue(7);
    global->OnCommandLockButtonTarget(item);
    ASSERT_NE(onlyPopup(), nullptr) << "pressed twice: one popup";
    EXPECT_NE(first, onlyPopup());
    EXPECT_EQ("Opens at level 7", popupBody());
    // The second popup has its own two seconds. It is still shown 1.9 seconds after the second
    // press, which is 2.9 after the first, and it is gone at 2.1.
    step(1.9f);
    EXPECT_NE(onlyPopup(), nullptr);
    step(0.2f);
    EXPECT_TRUE(popups()->getChildren().empty());

    // A plain node has no such value to read, so the call shows nothing. The rookie variant
    // accepts even null and fills its text with 0.
    global->OnCommandLockButtonTarget(gfx::Node::create());  // not an extended item
    EXPECT_TRUE(popups()->getChildren().empty());
    global->OnCommandRookieLockButtonTarget(nullptr);
    EXPECT_EQ("Needs 0 points", popupBody());
}

TEST_F(GlobalMapsTest, PhaseContentOpensWhatUnlocksAtTheLevel) {
    setFunc(25, 1, 3);
    setFunc(33, 1, 3);
    setFunc(26, 1, 4);
    global->SetNewIconType();
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    ASSERT_NE(store, nullptr);
    // These flags live in the user defaults, which can outlast a run, so they are set to false
    // before the call whose effect is checked.
    for (const char* key : {"PHASE_LUCKYITEM", "PHASE_RIMEVAMAP", "PHASE_LUCKYITEM_ENHANCE"})
        store->setBoolForKey(key, false);
    CScriptMgr tutorials;
    cCallTrace::setEnabled(true);

    // Functions 25 and 33 unlock at exactly this level, so their flags and the icon marks 0 and 13
    // are set. Function 26 waits for level 4, and its flag and mark 1 stay off.
    global->SetPhaseContent(3);
    EXPECT_TRUE(store->getBoolForKey("PHASE_LUCKYITEM"));
    EXPECT_TRUE(store->getBoolForKey("PHASE_RIMEVAMAP"));
    EXPECT_FALSE(store->getBoolForKey("PHASE_LUCKYITEM_ENHANCE"));
    cGlobal::NewIconMap icons = global->getNewIconTypeMap();
    EXPECT_TRUE(icons[0].isNew);
    EXPECT_TRUE(icons[13].isNew);
    EXPECT_FALSE(icons[1].isNew);
    EXPECT_TRUE(cCallTrace::contains("STORYMODE::checkNewIcon(3,0)"));
    EXPECT_EQ((std::vector<int>{3}), testprobe::tutorialCalls().resetLobbyButtonLevels);
    EXPECT_FALSE(cLobbyLeftMenu::s_isOpen);
    // The left menu stays closed after level 3 but opens for level 2, where none of the functions
    // set up above unlocks.
    global->SetPhaseContent(2);
    EXPECT_TRUE(cLobbyLeftMenu::s_isOpen);
    for (const char* key : {"PHASE_LUCKYITEM", "PHASE_RIMEVAMAP"}) store->setBoolForKey(key, false);
    store->flush();
}

TEST_F(GlobalMapsTest, MapTextsComeFromTheMapTableOrTheBuiltInNames) {
    loadTexts({{"s1891", "A chance card"}});
    // The map table has no row for kind 4 yet, so the names are built in. The card text is looked
    // up under the key s1891.
    EXPECT_EQ("Pippet&Friend", global->getMapName(4));
    EXPECT_EQ("Map_00_Pippet&Friends", global->getMapScrollIconSceneName(4));
    EXPECT_EQ("ChanceCard_1", global->getEscapeIslandCardScanaName(4));
    EXPECT_EQ("A chance card", global->getMapEscapeIslandCardString(4));
    _MAPINFO_DATA row{};
    row.iMapKind = 4;
    std::strncpy(row.strMapName, "Rimeva", sizeof(row.strMapName) - 1);
    std::strncpy(row.strScrollMapSceneName, "Map_04", sizeof(row.strScrollMapSceneName) - 1);
    std::strncpy(row.strEscapeIslandCard, "s_card4", sizeof(row.strEscapeIslandCard));  // fills all 16 bytes
    std::strncpy(row.strEscapeIslandCardScanaName, "ChanceCard_4", sizeof(row.strEscapeIslandCardScanaName) - 1);
    globalrules::TableRows::mapInfo(tables)[4] = row;
    // The same four calls now read the row. No text is loaded for the key "s_card4", so the key
    // itself is returned.
    EXPECT_EQ("Rimeva", global->getMapName(4));
    EXPECT_EQ("Map_04", global->getMapScrollIconSceneName(4));
    EXPECT_EQ("ChanceCard_4", global->getEscapeIslandCardScanaName(4));
    EXPECT_EQ("s_card4", global->getMapEscapeIslandCardString(4));
    ASSERT_EQ(2u, global->m_vecResultInvisbleSceneName.size());
    EXPECT_STREQ("<scene>Single_conquer", global->m_vecResultInvisbleSceneName[0].c_str());
    EXPECT_STREQ("<scene>Single_human", global->m_vecResultInvisbleSceneName[1].c_str());
}

TEST_F(GlobalMapsTest, RoomWithAFriendStartsFromThePlayBarOrTellsWhoMayInvite) {
    loadTexts({{"s6373", "Only the room owner can invite"}});
    cCallTrace::setEnabled(true);
    // The play bar is found through the lobby's children, so it has to be added under this tag
    // before the first call.
    lobby()->addChild(cGNB_BottomUI::create(), 100, cGNBManager::kBottomUITag);
    // Without a friend the call ends in the normal play command. With friend 55 all four arguments
    // are passed on to the play bar.
    EXPECT_TRUE(global->EnterRoomForSelectFriend(0, 0, 1, 4));
    EXPECT_TRUE(cCallTrace::contains("cGNB_BottomUI::OnCommandPlay"));
    EXPECT_TRUE(global->EnterRoomForSelectFriend(55, 3, 1, 4)) << "outside a room the player owns it";
    EXPECT_TRUE(cCallTrace::contains("cPlayBar::OnCommandWithFriend(55,3,1,4)"));
    enterRoom(1);
    // Giving the room to user 99 takes ownership away from the player. The call then returns false
    // and shows the notice, and the play bar is not asked.
    cRoom::sharedClass()->getRoomInfo()->userUID = 99;
    cCallTrace::clear();
    EXPECT_FALSE(global->EnterRoomForSelectFriend(55, 3, 0, 2));
    EXPECT_FALSE(cCallTrace::contains("cPlayBar::OnCommandWithFriend(55,3,0,2)"));
    auto* notice = dynamic_cast<CCQ7PopupEx*>(onlyPopup());
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ("Only the room owner can invite", notice->getControlAsCCQ7Font("<text>1")->getText().c_str());
}

}  // namespace
