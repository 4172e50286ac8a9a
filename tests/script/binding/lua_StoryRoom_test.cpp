// @file Tests of the story room, turn engine and special-stage manager members and of the lobby's auto-play
// result through the real Lua interpreter, on a running story game and on a built lobby.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "lobby/cLobbyScene.h"
#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStorySpecialStageModeManager.h"
#include "support/Q7SprWriter.h"
#include "tests/lobby/AutoPlayPopupSprites.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "tests/story/LocalServerFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/FakeFontFolder.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cSimpleBalloon.h"
#include "ui/selfCloseNodes.h"

namespace {

using luatest::LuaState;

/// A story stage playing, its room as "room", its engine as "board", the special-stage manager as "sm".
class StoryRoomScriptTest : public storytest::LocalServerFixture {
protected:
    // Starts a stage and hands its objects to Lua. The option is set before startPlaying, and the
    // room and engine are fetched after it, so the globals point at the running game.
    void SetUp() override {
        LocalServerFixture::SetUp();
        ASSERT_EQ(1, lua.opened);
        useOptions();
        options.SetOptionData(0, 7, 3);  // the island turn limit of the stage's seed
        startPlaying();
        lua.global("room", room(), "STORYMODE::CRoomClient");
        lua.global("board", board(), "STORYMODE::CBoardProcessClient");
        lua.global("sm", cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass(),
                   "STORYMODE::CStorySpecialStageModeManager");
    }
    LuaState lua{tolua_Gfx2d_open};
};

}  // namespace

TEST_F(StoryRoomScriptTest, AutoPlayChangesAnswerWhetherTheyWereAccepted) {
    SCsAutoPlay request{};
    lua.global("req", &request, "SCsAutoPlay");
    ASSERT_EQ(lua.run("req.iUserNum = 31"), "");
    // The rows run on one game and build on each other; answers is a running total. Level 2 is
    // accepted twice and answered twice although the second changes nothing. Level 1, seat 4, a
    // nil request and room state 0 are refused without an answer. The last row returns a fixed
    // true, so the level 2 and the fourth answer are what prove that RecvAutoPlay was accepted.
    const struct {
        const char* call;
        const char* accepted;
        int level;   // seat 0's auto-play level after the call
        int answers; // 22024 answers sent so far
    } rows[] = {
        {"req.cAutoPlay = 2; return room:_RecvAutoPlay(req, 0)", "true", 2, 1},
        {"req.cAutoPlay = 2; return room:_RecvAutoPlay(req, 0)", "true", 2, 2},  // already marked: unchanged
        {"req.cAutoPlay = 1; return room:_RecvAutoPlay(req, 0)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(req, 4)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(nil, 0)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(req, 0)", "true", 0, 3},
        {"req.cAutoPlay = 2; room:SetStoryModeRoomState(0); return room:_RecvAutoPlay(req, 0)", "false", 0, 3},
        {"req.cAutoPlay = 2; room:SetStoryModeRoomState(1); room:RecvAutoPlay(req); return true", "true", 2, 4},
    };
    for (const auto& row : rows) {
        // eval takes an expression, so the row's statements are wrapped in a function that is
        // called on the spot.
        EXPECT_EQ(lua.eval(std::string("(function() ") + row.call + " end)()"), row.accepted) << row.call;
        EXPECT_EQ(row.level, +room()->GetPlayState(0)->cAutoPlay) << row.call;
        EXPECT_EQ(row.answers, count(SC_AUTOPLAY)) << row.call;
    }
    EXPECT_EQ(lua.eval("room:GetStoryModeRoomState()"), "1");
    EXPECT_EQ(lua.eval("room:GetMaxTopCount()"), std::to_string(room()->GetBossTopValue()));
}

TEST_F(StoryRoomScriptTest, AScriptRunsTheSkillSlotCheckOnAUserRecord) {
    // No skill tables: no slot opens and an item the player does not own leaves its slot.
    USERINFO user{};
    // Nonzero starting values, so the zeros checked below come from the call, which edits the
    // record in place.
    user.activeSlotNum = 3;
    user.skillSlotinfo[1] = {77, 700, 2, 1};
    lua.global("u", &user, "USERINFO");
    ASSERT_EQ(lua.run("room:SetUserSkillSlotInfo(u)"), "");
    EXPECT_EQ(0, +user.activeSlotNum);
    EXPECT_EQ(0, +user.skillSlotinfo[1].ownedSkillUID);
    EXPECT_EQ(0, +user.skillSlotinfo[1].SkillUID);
}

TEST_F(StoryRoomScriptTest, TheEngineKeepsTheBankruptcyAndCountsTheIslandTurnsLeft) {
    EXPECT_EQ(lua.eval("board:getBankruptcyTurnPNum()"), "-1");
    EXPECT_EQ(lua.eval("board:getBankruptcyGameOver()"), "false");
    ASSERT_EQ(lua.run("board:setBankruptcyTurnPNum(2)\nboard:setBankruptcyGameOver(true)"), "");
    EXPECT_EQ(lua.eval("board:getBankruptcyTurnPNum() .. ',' .. tostring(board:getBankruptcyGameOver())"), "2,true");

    // getTurnToEscape works on the seat whose turn it is, so the test writes that seat's island
    // count directly instead of playing turns.
    CGamePlayInfo* seat = board()->GetGamePlayInfo(board()->GetNowTurnPNum());
    ASSERT_NE(seat, nullptr);
    // The limit of 3 comes from SetUp: 0 turns spent leave 3, 1 leaves 2 and 3 leave 0. At 5 the
    // answer stays 0 and does not fall to -2.
    const struct {
        int islandTurns;
        const char* left;
    } rows[] = {{0, "3"}, {1, "2"}, {3, "0"}, {5, "0"}};
    for (const auto& row : rows) {
        seat->m_iIslandTurns = row.islandTurns;
        EXPECT_EQ(lua.eval("board:getTurnToEscape()"), row.left) << row.islandTurns;
    }
}

TEST_F(StoryRoomScriptTest, TheSpecialStageManagersSleighsBombsAndActivationAreReachable) {
    STORYMODE::CStorySpecialStageModeManager* manager = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    // The setters ignore a sleigh index outside 0 to 2 without a script error: after the calls
    // with index 3 and index -1, run still returns an empty text.
    ASSERT_EQ(lua.run("sm:SetSleighPos(1, 11)\nsm:SetSleighPos(3, 20)\nsm:SetSleighCreated(2, true)\n"
                      "sm:SetSleighCreated(-1, true)\n"
                      "sm.m_IsArrBomb[7] = true\nsm:UpdateBombInPlayer(3, true)\n"
                      "sm.m_nActiveTurn = 5\nsm.m_nPnum = 2"),
              "");
    // Methods and bound arrays must agree: a position set through SetSleighPos shows in
    // m_nArrSleighPos, and a bomb set in m_IsArrBomb shows through IsCreatedBomb. IsActiveTurn is
    // false for the stored turn 5 and true for 6.
    const struct {
        const char* expression;
        const char* expected;
    } rows[] = {
        {"sm:GetSleighPos(1) .. ',' .. sm.m_nArrSleighPos[1]", "11,11"},
        {"sm.m_nArrSleighPos[0] .. ',' .. sm.m_nArrSleighPos[2]", "0,0"},  // index 3 is no sleigh
        {"tostring(sm:GetSleighCreated(2)) .. ',' .. tostring(sm.m_bSleigh[2])", "true,true"},
        {"tostring(sm.m_bSleigh[0])", "false"},
        {"tostring(sm:IsCreatedBomb(7))", "true"},
        {"tostring(sm.m_HaveBomb[3]) .. ',' .. tostring(sm.m_HaveBomb[0])", "true,false"},
        {"tostring(sm:IsActiveTurn(5)) .. ',' .. tostring(sm:IsActiveTurn(6))", "false,true"},
        {"tolua.type(sm.m_mapStageSpecialModeInfo)", "std::map<int,stSTORY_STAGE_INFO_SPECIAL>"},
    };
    for (const auto& row : rows) EXPECT_EQ(lua.eval(row.expression), row.expected) << row.expression;
    EXPECT_EQ(manager->getLastActiveSeat(), 2);
    EXPECT_EQ(manager->getSleighCnt(), 0) << "a sleigh marked created is not one made";
    // Unlike the setters, element access through the arrays raises an error outside the range:
    // m_HaveBomb[3] was read above, m_HaveBomb[4] fails. The map can be read but not assigned.
    for (const char* outside : {"sm.m_IsArrBomb[40] = true", "return sm.m_HaveBomb[4]", "return sm.m_nArrSleighPos[-1]",
                                "sm.m_mapStageSpecialModeInfo = nil"})
        EXPECT_NE(lua.run(outside), "") << outside;
}

namespace {

/// The lobby with its frame's auto-play slot, the popup's sprites and texts, as "lobby".
class LobbyAutoPlayScriptTest : public lobbytest::LobbyMessageTest {
protected:
    // Writes a small sprite file and texts into a temporary folder, then lends the base fixture's
    // lobby to Lua. StartScene is not called here: a test that needs the built layer calls it.
    void SetUp() override {
        LobbyMessageTest::SetUp();
        ASSERT_EQ(1, lua.opened);
        ::mkdir(dir.file("spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);  // scene 0: the popup's rows and the balloon's frame
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        auto& balloon = w.multiScene("VIP_balloon", 1000);
        balloon.bound(0, {0, 0}, {120, 60});
        balloon.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
        msgbox_test::balloonFrameTracks(balloon);
        balloon.track("<text>body", 4).setScript("<text>", 10, 50, 110, 10);
        auto& frame = w.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        // popup() looks for this layer by name and takes the popup from under it; without the
        // track it would find none.
        frame.track("<layer>auto_play_result", 4).setScript("", 0, 100, 100, 0);
        lobbytest::addAutoPlayPopup(w);
        ASSERT_TRUE(w.write(dir.file("spr/lobby.q7spr")));
        std::vector<std::pair<const char*, const char*>> texts = lobbytest::autoPlayTexts();
        texts.push_back({"mg12019", "##TICKETDAY## days"});
        lobbytest::loadTexts(dir, texts);
        ASSERT_TRUE(fonts.make((dir.path() + "/font_XXXXXX").c_str()));
        // The default font name is static, so it is kept here for TearDown to put back.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        gStrTable = cSingleton<cStringTable>::sharedClass();
        lua.global("lobby", lobby, "cLobbyScene");
    }
    // Ends the scene before the shared objects go, and leaves the base teardown for last.
    void TearDown() override {
        if (lobby->getLobbyLayer()) lobby->EndScene();
        cSingleton<selfCloseNodes>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        // The table it pointed at was purged on the line before, so the global must not keep the
        // address.
        gStrTable = nullptr;
        CCQ7UILayer::s_defaultFontName = savedFont;
        Q7FileUtils::ClearSearchPath();
        LobbyMessageTest::TearDown();
    }
    // Gives null when the layer is not built, when it has no slot and when the slot has no popup,
    // so the tests can read null as nothing shown.
    CCQ7PopupEx* popup() {
        CCQ7UILayer* layer = lobby->getLobbyLayer();
        gfx::Node* slot = layer ? layer->getControl("<layer>auto_play_result") : nullptr;
        return slot ? dynamic_cast<CCQ7PopupEx*>(slot->getChildByTag(cLobbyScene::kTagAutoPlayPopup)) : nullptr;
    }
    static std::string text(CCQ7UILayer* layer, const char* name) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name);
        return font ? std::string(font->getOriginalText().c_str()) : "<none>";
    }

    // Members are destroyed in reverse order, so the interpreter goes first and the folder with
    // the files last.
    testsupport::ScopedTempDir dir{"lua_autoplay"};
    FakeFontFolder fonts;
    std::string savedFont;
    LuaState lua{tolua_Gfx2d_open};
};

}  // namespace

// The result shows only with the lobby layer built and the result not yet shown; a shown one is not shown again.
TEST_F(LobbyAutoPlayScriptTest, AScriptShowsAPendingResultOnceOnTheBuiltLobby) {
    // The script fills r, hands it to the lobby and then asks for the popup, in that order because
    // the popup shows the lobby's result. The numbers go in as victory, points, gold and display.
    const char* const kSetResult =
        "r.isVictory = %d; r.rankPoint = int64(%d); r.gold = int64(%d); r.isDisplay = %d\n"
        "lobby:setAutoPlayResult(r)\nlobby:showAutoPlayResult()";
    // A display of 0 means nothing is pending, so the first row shows no popup; the last row is
    // pending but has no built lobby. A loss of 12 points is written as RP lost 12.
    const struct {
        bool built;
        int victory, points, gold, display;
        const char* message;  // "" for no popup
        const char* pointsText;
    } rows[] = {
        {true, 1, 30, 500, 0, "", ""},
        {true, 1, 30, 500, 1, "Won", "RP 30"},
        {true, 0, 12, 0, 1, "Lost", "RP lost 12"},
        {false, 1, 30, 500, 1, "", ""},
    };
    USER_AUTOPLAY_HISTORY record{};
    lua.global("r", &record, "USER_AUTOPLAY_HISTORY");
    for (const auto& row : rows) {
        if (lobby->getLobbyLayer()) lobby->EndScene();
        // The previous row's result is cleared before the scene starts, so a popup found later
        // comes from this row's script.
        lobby->setAutoPlayResult(USER_AUTOPLAY_HISTORY{});
        if (row.built) lobby->StartScene();
        char chunk[512];
        std::snprintf(chunk, sizeof(chunk), kSetResult, row.victory, row.points, row.gold, row.display);
        ASSERT_EQ(lua.run(chunk), "") << row.message;
        CCQ7PopupEx* shown = popup();
        const bool expected = *row.message != '\0';
        ASSERT_EQ(shown != nullptr, expected) << row.built << row.display;
        // Showing the result sets isDisplay to 0. In the row without a lobby it stays 1, so the
        // result is still pending.
        EXPECT_EQ(lua.eval("lobby:getAutoPlayResult().isDisplay"), expected ? "0" : std::to_string(row.display));
        if (shown) {
            EXPECT_EQ(text(shown, "<text>message"), row.message);
            EXPECT_EQ(text(shown, row.victory ? "<_text>rankingpoint" : "<_text>rankingpoint1"), row.pointsText);
            EXPECT_EQ(shown->getControl("<scene>bg_gold")->isVisible(), row.victory != 0);
            // Shown once: a second call leaves the popup as it is.
            ASSERT_EQ(lua.run("lobby:showAutoPlayResult()"), "");
            EXPECT_EQ(popup(), shown);
        }
    }
}

// The VIP description balloon is shown on the current scene at the node a script names, from the file and scene it names.
TEST_F(LobbyAutoPlayScriptTest, AScriptShowsTheVipBalloonAtTheNodeItNames) {
    gfx::Node* anchor = gfx::Node::create();
    lobby->addChild(anchor);
    lua.global("anchor", anchor, "gfx::Node");
    // Each call lacks one of node, file and scene name and has the rest filled in, so the nil
    // alone is what keeps the balloon away; none may raise a script error.
    ASSERT_EQ(lua.run("cLobbyScene:setVIPDiscriptionBalloon(nil, 'spr/lobby.q7spr', 'VIP_balloon', 7)\n"
                      "cLobbyScene:setVIPDiscriptionBalloon(anchor, nil, 'VIP_balloon', 7)\n"
                      "cLobbyScene:setVIPDiscriptionBalloon(anchor, 'spr/lobby.q7spr', nil, 7)"),
              "");
    EXPECT_EQ(lobby->getChildByTag(607), nullptr);
    ASSERT_EQ(lua.run("cLobbyScene:setVIPDiscriptionBalloon(anchor, 'spr/lobby.q7spr', 'VIP_balloon', 7)"), "");
    // The balloon is found by tag 607 on the lobby itself, not under the anchor node.
    auto* balloon = dynamic_cast<cSimpleBalloon*>(lobby->getChildByTag(607));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getResizeDirection(), 7);
}

// The weekly reward is asked for only once every friend score is in and a reward is pending; the paging state
// a script writes is the lobby's own.
TEST_F(LobbyAutoPlayScriptTest, AScriptAsksForAPendingWeeklyRewardAndKeepsTheRankPagingState) {
    // Both flags are needed: with one missing nothing is sent, with both one request goes out.
    const struct {
        bool complete;
        bool pending;
        int asked;
    } rows[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
    for (const auto& row : rows) {
        global->setCompleteScoreRankInfo(row.complete);
        global->setCheckLastWeekRank(row.pending);
        // Forgets earlier messages, so asked counts this row alone and is not a running total.
        clearSent();
        ASSERT_EQ(lua.run("lobby:RefreshLastWeekRank()"), "");
        EXPECT_EQ(sentCount(15025), row.asked) << row.complete << row.pending;
    }
    global->setCompleteScoreRankInfo(false);
    global->setCheckLastWeekRank(false);

    // The numbers and the flag are checked natively afterwards; the three asserts check the bound
    // type of members that are not plain values.
    ASSERT_EQ(lua.run("lobby.m_nLastListNumber = 7\nlobby.m_bIsAskNextRank = true\nlobby.m_nAskRankStart = 50\n"
                      "lobby.m_fRankEffectTime = 0.5\nlobby.playerListTabInfo = 2\n"
                      "assert(tolua.type(lobby.buffInfoClippingSize) == 'gfx::Size')\n"
                      "assert(tolua.type(lobby.oriTxtPos) == 'gfx::Vec2')\n"
                      "assert(tolua.type(lobby.m_QueueSpPopup) == 'std::queue<QueSpPopupData>')"),
              "");
    EXPECT_EQ(lobby->m_nLastListNumber, 7);
    EXPECT_TRUE(lobby->m_bIsAskNextRank);
    EXPECT_EQ(lobby->m_nAskRankStart, 50);
    EXPECT_EQ(lobby->m_fRankEffectTime, 0.5f);
    EXPECT_EQ(lobby->playerListTabInfo, 2);
}

// The lobby's token cache starts with nothing drawn and is read-only to scripts; a cache record answers whether
// a token is the one it was last drawn with (the rank point does not count).
TEST_F(LobbyAutoPlayScriptTest, TheTokenCacheComparesCharacterSkinAndTierOnly) {
    EXPECT_EQ(lua.eval("lobby.m_displayTokenInfo._characterType"), "-1");
    EXPECT_EQ(lua.eval("lobby.m_displayTokenInfo._rank"), "-1");
    // Assigning the member to itself has the right type, so a type mismatch cannot be the reason
    // for the error.
    EXPECT_NE(lua.run("lobby.m_displayTokenInfo = lobby.m_displayTokenInfo"), "");
    standTokenInfo cache;
    lua.global("cache", &cache, "standTokenInfo");
    lua_register(lua.L, "int64", luatest::makeInt64);
    // A fresh cache does not match even 0, 0, 0. After set, each refused comparison differs from
    // 2001, 4, 3 in one value, so each of the three is shown to count.
    ASSERT_EQ(lua.run("assert(not cache:isSame(0, 0, 0))\ncache:set(2001, 4, 3, int64(9000000000))\n"
                      "assert(cache:isSame(2001, 4, 3))\n"
                      "assert(not cache:isSame(2001, 4, 2) and not cache:isSame(2001, 5, 3) and not cache:isSame(2002, 4, 3))\n"
                      "assert(cache._cardLevel == 4)"),
              "");
    EXPECT_EQ(cache._characterType, 2001);
    EXPECT_EQ(cache._rank, 3);
    EXPECT_EQ(cache._score, 9000000000LL);
    // The score drops from 9000000000 to 5 and isSame still answers true, as it is not among the
    // compared values.
    ASSERT_EQ(lua.run("cache._score = 5"), "");
    EXPECT_TRUE(cache.isSame(2001, 4, 3)) << "a new rank point alone keeps the drawn token";
}
