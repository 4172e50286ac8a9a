// @file The betting view and the controller's betting handlers: the affordable stake, the states over stepped
// frames, the commands sent to the server, the one-button variant, and the handlers' opening, feeding and
// removal of the view in the game scene.
#include "ingame/controller/CBonusGame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "net/CCommMsg.h"
#include "data/cInventory.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/cBokbulbok.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/CRgnInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "story/STORYMODE.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;
using BONUSGAME::CBonusGame;

namespace {

/// The view with a settable turn timer.
class TimedBonusGame : public CBonusGame {
public:
    static TimedBonusGame* make() {
        auto* view = new TimedBonusGame();
        return gfx::init_autorelease(view, [](auto* made) { return made->init(); });
    }
    // Seconds left in the turn, returned by the override below in place of the HUD's value. It has
    // to be set before InitBonusGame, which works out the countdown from it.
    float left = 0.0f;

protected:
    float GetBetterTurnTimeLeft() const override { return left; }
};

// The stakes of the types 22, 23 and 24. Each is twice the one before, so amounts such as 150 and
// 300 fall between two levels.
constexpr int64_t kLow = 100;
constexpr int64_t kMid = 200;
constexpr int64_t kHigh = 400;

/// A game message as the server frames it: the header, then the record.
template <class T>
std::vector<char> message(int id, const T& record) {
    // The header has to be set before the data is pushed; && keeps that order and skips the push
    // when the header fails. The copy is made because msg ends with this function.
    CCommMsg msg;
    void* where = nullptr;
    const bool built = msg.SetHeader(id, sizeof(T)) && msg.PushData(&where, &record, sizeof(T));
    EXPECT_TRUE(built);
    return std::vector<char>(msg.GetData(), msg.GetData() + msg.GetTotalSize());
}

class BonusGameTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        // Stakes of the room's seed.
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        // The inventory's pointer is kept and put back in TearDown, because data is a member of
        // the fixture and would be gone while the inventory still pointed to it.
        savedData = global->getInventory()->getGlobalDataManager();
        data.SetOptionData(0, 22, kLow);
        data.SetOptionData(0, 23, kMid);
        data.SetOptionData(0, 24, kHigh);
        global->getInventory()->setGlobalDataManager(&data);
        ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        room->RoomNum = 300;
        room->nUniqueKey = 1;
        room->seedType = 0;
        room->mapKind = MapKind_World_8;
        // Client seat 0, the own player, is server seat 2, and client seat 1 is server seat 0.
        // Packets carry server seats, so a 2 in a record below means the own game and a 0 another
        // player's.
        seat(0, 2, 9001);
        seat(1, 0, 9002);
        cSingleton<cRoom>::sharedClass()->GetPlayerInfo(0)->UI.iUserNum = 77;
        cSingleton<cRoom>::sharedClass()->GetPlayerInfo(1)->UI.iUserNum = 78;
        // 10000 pays even the highest stake of 400, so a test gets the level it asks for unless it
        // lowers the money.
        setMoney(0, 10000);
        setMoney(1, 10000);
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        // The controller sits under the scene tag of the map. The roulette tests take it out and
        // put their own map under the same tag.
        scene->addChild(controller.get(), cMapBase::kSceneTag, cMapBase::kSceneTag);
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        installBoard(4, {0, 1, -1, -1});
    }
    void TearDown() override {
        // The shared objects let go of the scene and the data first, while both still exist; the
        // scene is released after that.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        cSingleton<cGlobal>::sharedClass()->getInventory()->setGlobalDataManager(savedData);
        Q7FileUtils::ClearSearchPath();
        scene.reset();
        ControllerFixture::TearDown();
    }
    /// The window "Gamebg" (stop button, bet-button, countdown and stake-menu layers), the stake menu (three
    /// coins and ok), the two bet buttons and the countdown sprite, each button 100 x 40.
    void writeFiles() {
        // Adds a button as a track that shows scene 0 of the same file at (x, y).
        auto button = [](q7spr::MultiScene& m, const std::string& name, float x, float y) {
            auto& t = m.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
            t.header.x = x;
            t.header.y = y;
        };
        // Must come first in each file: it adds okScene as scene 0, and the button tracks refer to
        // that index.
        auto sheet = [](Q7SprWriter& w) {
            w.sheet(32, 16);
            auto& ok = w.scene("okScene", 500);
            ok.cell(0, 0, 100, 40, -1, 0);
            ok.bound(0, {0, 0}, {100, 40});
        };
        Q7SprWriter base;
        sheet(base);
        auto& bg = base.multiScene("Gamebg", 1000);
        bg.bound(0, {0, 0}, {400, 300});
        button(bg, "<btn>BtnStop", 150, 20);
        bg.track("<layer>Select", 4).setScript("", 0, 200, 400, 100);
        bg.track("<layer>dTimer", 4).setScript("", 300, 300, 400, 200);
        bg.track("<layer>BettingMenu", 4).setScript("", 0, 100, 400, 0);
        bg.track("<layer>result", 4).setScript("", 0, 300, 400, 0);
        bg.track("<text>title", 4).setScript("t", 0, 300, 400, 260);
        bg.track("<text>bet", 4).setScript("b", 0, 320, 400, 300);
        bg.track("<layer>CenterTip", 4).setScript("", 0, 250, 400, 200);
        bg.track("<layer>BottomTip", 4).setScript("", 0, 40, 400, 0);
        bg.track("<scene>BG_UserName", 1).scene = 0;
        bg.track("<_text>UserName", 4).setScript("u", 0, 280, 200, 260);
        // The tip's length matters: the text test steps 0.6 s to get past it, and the bottom tip
        // appears only after it.
        auto& centre = base.multiScene("CenterTip", 500);
        centre.bound(0, {0, 0}, {400, 50});
        centre.track("<_text>text", 4).setScript("c", 0, 50, 400, 0);
        auto& bottom = base.multiScene("BottomTip", 1000);
        bottom.bound(0, {0, 0}, {400, 40});
        bottom.track("<_text>gametip", 4).setScript("b", 0, 40, 400, 0);
        auto& menu = base.multiScene("BettingMenu", 1000);
        menu.bound(0, {0, 0}, {400, 100});
        button(menu, "<btn>coin1", 0, 0);
        button(menu, "<btn>coin2", 100, 0);
        button(menu, "<btn>coin3", 200, 0);
        button(menu, "<btn>ok", 300, 0);
        // The one result scene that is written. The reveals and the other results have no scene in
        // these files, so the view has no animation to wait for and moves on within a few frames.
        auto& won = base.multiScene("Result_WinMini", 1);
        won.bound(0, {0, 0}, {100, 100});
        won.track("<layer>luckyitem", 4).setScript("", 0, 100, 100, 0);
        ASSERT_TRUE(base.write(dir.path() + "/spr/GameWinBonusgameBase.q7spr"));
        Q7SprWriter game;
        sheet(game);
        auto& select = game.multiScene("SelectButton", 1000);
        select.bound(0, {0, 0}, {400, 100});
        button(select, "<btn>BtnSel1", 0, 0);
        button(select, "<btn>BtnSel2", 200, 0);
        ASSERT_TRUE(game.write(dir.path() + "/spr/GameWinBonusgame.q7spr"));
        Q7SprWriter timer;
        sheet(timer);
        timer.multiScene("BgTimer", 9000).bound(0, {0, 0}, {100, 100});
        ASSERT_TRUE(timer.write(dir.path() + "/spr/Bg_Timer.q7spr"));
    }
    /// A control of the view's window, of its bet-button layer or of its stake menu.
    gfx::Node* windowControl(const char* name) const { return view()->getPopupLasvegas()->getControl(name); }
    // Gives null for a missing holder as well as for a holder without that layer, so a test can
    // check with it that a layer is gone.
    CCQ7UILayer* layerIn(const char* holder, int tag) const {
        gfx::Node* node = windowControl(holder);
        return node ? dynamic_cast<CCQ7UILayer*>(node->getChildByTag(tag)) : nullptr;
    }
    CCQ7MenuItemSprite* button(CCQ7UILayer* layer, const char* name) const {
        return layer ? dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl(name)) : nullptr;
    }
    // Takes the client seat, unlike the packet records, which carry the server seat.
    static void setMoney(int seat, int64_t money) { cSingleton<cRoom>::sharedClass()->GetPlayerInfo(seat)->Ps.tPlayMoney = money; }
    template <class T>
    void receive(int id, const T& record) {
        std::vector<char> bytes = message(id, record);
        controller->OnReceive(bytes.data(), id, static_cast<int>(bytes.size()));
    }
    // Asks the controller each time, so it turns null once the view is closed. Don't keep the
    // plain pointer across a packet or a step; hold a RefPtr for that.
    CBonusGame* view() const { return controller->getBonusGame(); }
    // spn is the server seat and count the number of the bet, 1 to 3 here. The default card 20 is
    // 13 + 7, so its rank is 7. A collected result has the stop flag set and, in these tests, won
    // = false.
    static SScBettingMacauResult result(int spn, bool won, int count, bool collected, int64_t amount, int card = 20) {
        SScBettingMacauResult r{};
        r.iSvrPNum = spn;
        r.bSucceedFlag = won ? 1 : 0;
        r.cBettingCount = static_cast<uint8_t>(count);
        r.bStopFlag = collected ? 1 : 0;
        r.tGainMoney = amount;
        r.iOpenedCardNum = card;
        r.iBettingMoneyType = 23;
        r.iBettingKind = 2;
        return r;
    }
    static void step(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so a float quotient just below
        // 50 still gives 50 frames for 0.5 s.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) gfx::test::stepFrame(0.01f);
    }

    testsupport::ScopedTempDir dir;
    GlobalDataManager data;
    GlobalDataManager* savedData = nullptr;
    gfx::RefPtr<CSceneGame> scene;
};

}  // namespace

TEST(BonusGameLevels, CoinButtonLevelsAndTheAffordableLevel) {
    EXPECT_EQ(22, BONUSGAME::GetBettingType(0));
    EXPECT_EQ(23, BONUSGAME::GetBettingType(1));
    EXPECT_EQ(24, BONUSGAME::GetBettingType(2));
    // An index outside the three coins gives the lowest type instead of reading past the table.
    EXPECT_EQ(22, BONUSGAME::GetBettingType(7));
    // No player at the seat: the asked level.
    EXPECT_EQ(24, CBonusGame::GetCheckBettingType(24, 3));
}

TEST_F(BonusGameTest, AffordableLevelByMoney) {
    struct Case {
        int64_t money;
        int asked;
        int level;
    };
    // The level steps down until the money covers it: 300 is below 400 but covers 200, so 24
    // becomes 23, and 150 drops 24 by two steps to 22. Money equal to the stake is enough (200 for
    // 23), and an unknown type such as 5 becomes 22.
    const Case cases[] = {{10000, 24, 24}, {300, 24, 23}, {150, 24, 22}, {150, 23, 22}, {200, 23, 23}, {10000, 22, 22},
                          {10000, 5, 22}};
    for (const Case& c : cases) {
        setMoney(0, c.money);
        EXPECT_EQ(c.level, CBonusGame::GetCheckBettingType(c.asked, 0)) << c.money << " " << c.asked;
    }
}

TEST_F(BonusGameTest, StakeChoiceOpensTheViewAndOkSendsTheAffordableLevel) {
    setMoney(0, 150);  // between the low and the middle stake
    // 25114 asks the player for a stake and opens the view in state 6, the stake choice. Server
    // seat 2 is turned into client seat 0 and user 77.
    receive(25114, SScBettingMacauSelect{2});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(6, view()->getGameState());
    EXPECT_EQ(0, view()->getPNum());
    EXPECT_EQ(77, view()->getUserNum());
    ASSERT_NE(nullptr, view()->getPopupLasvegas());
    // The window starts at scale 0 and has grown to full size after 0.4 s, so its size depends on
    // stepped frames.
    EXPECT_FLOAT_EQ(0.0f, view()->getPopupLasvegas()->getScale());
    step(0.4f);
    EXPECT_FLOAT_EQ(1.0f, view()->getPopupLasvegas()->getScale());
    // coin3 on this money gives the low level.
    view()->OnCommand(nullptr, const_cast<char*>("<btn>coin3"));
    // coin3 asks for type 24 at a stake of 400; 150 covers neither that nor 200, so 22 is kept and
    // sent. Sending happens on ok, not on the coin.
    EXPECT_EQ(22, view()->getBettingType());
    view()->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    ASSERT_EQ(std::vector<int>({15069}), sentIds());
    // The body is the better's server seat followed by the stake type.
    EXPECT_EQ(Fields().i32(2).i32(22).str(), sentBody(0));
}

TEST_F(BonusGameTest, BetButtonsAndStopSendTheBet) {
    receive(23012, SScBettingMacau{2, {1, 2, 3, 4, 5, 7}, 24});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(5, view()->getGameState());
    EXPECT_EQ(24, view()->getBettingType());
    // OnCommand is called directly, so the bet buttons being hidden after the first bet doesn't
    // hold back the next two commands.
    view()->OnCommand(nullptr, const_cast<char*>("<btn>BtnSel2"));
    view()->OnCommand(nullptr, const_cast<char*>("<btn>BtnSel1"));
    view()->OnCommand(nullptr, const_cast<char*>("<btn>BtnStop"));
    ASSERT_EQ(std::vector<int>({13015, 13015, 13015}), sentIds());
    // The body holds the user number, the choice (2 or 1 for the bet buttons, 0 for stop), the
    // stake type and a flag that is 1 for a bet and 0 for stop.
    EXPECT_EQ(Fields().i32(77).i32(2).i32(24).u8(1).str(), sentBody(0));
    EXPECT_EQ(Fields().i32(77).i32(1).i32(24).u8(1).str(), sentBody(1));
    EXPECT_EQ(Fields().i32(77).i32(0).i32(24).u8(0).str(), sentBody(2));
}

TEST_F(BonusGameTest, GameWithoutALevelWorksOutTheAffordableOne) {
    setMoney(1, 300);
    // A stake type of 0 means that none was chosen, so the view takes one from the better's money,
    // not the own player's: seat 1 has 300, which covers 200 and gives type 23.
    receive(23012, SScBettingMacau{0, {}, 0});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(1, view()->getPNum());
    EXPECT_EQ(23, view()->getBettingType());
    EXPECT_EQ(78, view()->getUserNum());
    // Another player's game: his token shows the alarm.
    bool alarmed = false;
    // The alarm is looked for in the recorded calls by two fragments, so the test doesn't depend
    // on the full text of the call.
    for (const std::string& call : calls())
        if (call.find("PLAYER_ALARM") != std::string::npos && call.find("7") != std::string::npos) alarmed = true;
    EXPECT_TRUE(alarmed);
}

TEST_F(BonusGameTest, WonFirstBetRevealsShowsTheResultAndReturnsToTheNextBet) {
    receive(23012, SScBettingMacau{2, {}, 23});
    // The result first starts the reveal, state 3. The result scene, state 2, follows within the
    // two frames stepped below.
    receive(23013, result(2, true, 1, false, 0));
    EXPECT_EQ(3, view()->getGameState());
    EXPECT_EQ("left_success", view()->GetGameViewMultiSceneName());
    step(0.02f);
    EXPECT_EQ(2, view()->getGameState());  // no animations here: each step follows at once
    EXPECT_EQ("Result_WinMini", view()->GetResultMultiSceneName());
}

TEST_F(BonusGameTest, ThirdWinCollectAndLossCloseTheView) {
    struct Case {
        SScBettingMacauResult record;
        std::string resultScene;
    };
    // The third win ends the game by itself with 8 x 200 = 1600. Stopping after two bets collects
    // 4 x 200 = 800 and shows Result_StopWin although the success flag is 0. The lost bet pays
    // nothing.
    const Case cases[] = {{result(2, true, 3, false, 8 * kMid), "Result_WinYou"},
                          {result(2, false, 2, true, 4 * kMid), "Result_StopWin"},
                          {result(2, false, 1, false, 0, 3), "Result_Lose"}};
    for (const Case& c : cases) {
        // Each case needs a new game packet, because the case before it ended with the view
        // closed.
        receive(23012, SScBettingMacau{2, {}, 23});
        ASSERT_NE(nullptr, view());
        receive(23013, c.record);
        // Collecting turns no card, so it skips the reveal and goes straight to state 4.
        EXPECT_EQ(c.record.bStopFlag ? 4 : 3, view()->getGameState());
        EXPECT_EQ(c.resultScene, view()->GetResultMultiSceneName());
        // The unary plus passes a value instead of a reference to the record's field; a reference
        // couldn't be bound if the record is packed.
        EXPECT_EQ(+(c.record.tGainMoney), view()->getGainMoney());
        step(0.5f);
        EXPECT_EQ(nullptr, view()) << c.resultScene;
    }
}

TEST_F(BonusGameTest, RevealSceneFollowsTheShownCard) {
    receive(23012, SScBettingMacau{2, {}, 23});
    receive(23013, result(2, false, 1, false, 0, 3));  // rank 3, lost
    EXPECT_EQ("left_fail", view()->GetGameViewMultiSceneName());
    // Keeps the first view alive whatever the next game packet does with it.
    gfx::RefPtr<CBonusGame> keep(view());
    receive(23012, SScBettingMacau{2, {}, 23});
    // The side follows from card and outcome together: the low rank 3 that lost gives a left
    // scene, while the low rank 2 that won gives a right one. The default rank 7 that won is on
    // the left again.
    receive(23013, result(2, true, 1, false, 0, 13 + 2));  // rank 2, won
    EXPECT_EQ("right_success", view()->GetGameViewMultiSceneName());
}

TEST_F(BonusGameTest, RuleChangeBoardRevealIsLeftSuccessOrRightFail) {
    // The map kind has to be set before the game packet, because the controller picks the class of
    // the view when it opens it.
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = MapKind_TempleMap;
    receive(23012, SScBettingMacau{2, {}, 23});
    ASSERT_NE(nullptr, dynamic_cast<BONUSGAME::CKitbrokoBonusGame*>(view()));
    receive(23013, result(2, true, 1, false, 0, 2));
    EXPECT_EQ("left_success", view()->GetGameViewMultiSceneName());
    // The record arrived with kind 2, as result() fills it; this view replaces it with 1. On this
    // board the outcome alone decides the scene: the same card 2 gives left when won and right
    // when lost.
    EXPECT_EQ(1, +(view()->getBettingResult().iBettingKind));
    gfx::RefPtr<CBonusGame> first(view());
    // Lets the first reveal end, so that the second result meets a view that is ready for the next
    // bet.
    step(0.02f);
    receive(23013, result(2, false, 2, false, 0, 2));
    EXPECT_EQ("right_fail", view()->GetGameViewMultiSceneName());
}

TEST_F(BonusGameTest, LuckyWinShowsTheLuckAbilityOnTheBettersHud) {
    for (bool lucky : {false, true}) {
        // The log is emptied in each pass, so a call left from an earlier one can't be taken for
        // this one's.
        calls().clear();
        receive(23012, SScBettingMacau{0, {}, 23});
        SScBettingMacauResult record = result(0, true, 1, false, 0);
        record.applyAbilityMacauWin = lucky ? 1 : 0;
        receive(23013, record);
        step(0.02f);
        bool shown = false;
        for (const std::string& call : calls())
            if (call == "BOARD_HUD_ABILITYEFFECT(0,1,1,-1,0)") shown = true;
        EXPECT_EQ(lucky, shown);
        // A won first bet leaves the view open for the next bet, so it is closed by hand before
        // the next pass.
        view()->CloseRemoveFromParent();
    }
}

TEST_F(BonusGameTest, ASkillFiredWithTheResultShowsItsLuckyItemEffectInTheResult) {
    _SKILLEFFECT_BUNDLE row;
    std::memset(&row, 0, sizeof(row));
    // The bundle is found by the skill type: the same 3 is put into the result's skill record
    // below.
    row.iSkillType = 3;
    row.stBundleData[0] = {4, 0, 0, 1};  // an event at the result moment
    _SKILLEFFECT_DATA effect;
    std::memset(&effect, 0, sizeof(effect));
    effect.iIndex = 1;
    cSingleton<cDataFileManager>::sharedClass()->setSkillEffectRows({effect});
    cSingleton<cDataFileManager>::sharedClass()->setSkillEffectBundleRows({row});
    receive(23012, SScBettingMacau{2, {}, 23});
    SScBettingMacauResult record = result(2, true, 1, false, 0);
    record.stSkill.iSkillUID = 5;
    record.stSkill.iSkillType = 3;
    // Emptied after the game packet, so that only calls caused by the result are searched.
    calls().clear();
    receive(23013, record);
    // The effect belongs to the result scene, which comes after the reveal, so frames have to be
    // stepped before it can be found.
    step(0.02f);
    bool shown = false;
    for (const std::string& call : calls())
        if (call == "hud0.setluckyitemEffect(3,0,LuckyItem_Bonusgame)") shown = true;
    EXPECT_TRUE(shown);
}

TEST_F(BonusGameTest, ResultWithoutAViewQueuesTheSkillOnly) {
    SScBettingMacauResult record = result(0, true, 1, false, 0);
    record.stSkill.iSkillUID = 5;
    record.stSkill.iSkillType = 3;
    // No game packet came before, so there is no view to feed, and the result doesn't open one.
    // The skill must still be shown, at client seat 1 for server seat 0.
    receive(23013, record);
    EXPECT_EQ(nullptr, view());
    bool banner = false;
    for (const std::string& call : calls())
        if (call.find("BOARD_HUD_LUCKY_EFFECT") != std::string::npos && call.find("seat=1") != std::string::npos)
            banner = true;
    EXPECT_TRUE(banner);
}

TEST_F(BonusGameTest, InvisibleProcessingRemovesTheViewOnTheNextBettingPacket) {
    receive(23012, SScBettingMacau{2, {}, 23});
    ASSERT_NE(nullptr, view());
    // Setting the flag closes nothing by itself. The next betting packet removes the open view and
    // opens no new one.
    scene->setInVisibleProcess(true);
    receive(23012, SScBettingMacau{2, {}, 23});
    EXPECT_EQ(nullptr, view());
}

TEST_F(BonusGameTest, ButtonsByStateForTheBetterAndForTheOthers) {
    receive(25114, SScBettingMacauSelect{2});
    // Points into the view and is valid only until the game packet below removes the stake menu;
    // after that the layer is looked up again.
    CCQ7UILayer* menu = layerIn("<layer>BettingMenu", CBonusGame::kBettingMenuTag);
    ASSERT_NE(nullptr, menu);
    // Entering the stake choice enables every coin of the own game; a chosen coin is then disabled.
    for (const char* coin : {"<btn>coin1", "<btn>coin2", "<btn>coin3"}) EXPECT_TRUE(button(menu, coin)->getIsEnabled());
    // With 10000 the asked level is affordable, so coin3 itself is the chosen one and gets
    // disabled. With less money a lower type would be kept.
    view()->OnCommand(nullptr, const_cast<char*>("<btn>coin3"));
    EXPECT_EQ(24, view()->getBettingType());
    EXPECT_TRUE(button(menu, "<btn>coin1")->getIsEnabled());
    EXPECT_TRUE(button(menu, "<btn>coin2")->getIsEnabled());
    EXPECT_FALSE(button(menu, "<btn>coin3")->getIsEnabled());
    // The layer of the bet buttons already exists during the stake choice; its buttons are just
    // hidden. The same layer is therefore still good after the game packet.
    CCQ7UILayer* select = layerIn("<layer>Select", CBonusGame::kSelectLayerTag);
    ASSERT_NE(nullptr, select);
    EXPECT_FALSE(button(select, "<btn>BtnSel1")->isVisible());
    // The game: bet buttons shown, stop disabled until a bet was won; the stake menu is gone.
    receive(23012, SScBettingMacau{2, {}, 23});
    EXPECT_EQ(nullptr, layerIn("<layer>BettingMenu", CBonusGame::kBettingMenuTag));
    EXPECT_TRUE(button(select, "<btn>BtnSel1")->isVisible());
    EXPECT_TRUE(button(select, "<btn>BtnSel2")->isVisible());
    auto* stop = dynamic_cast<CCQ7MenuItemSprite*>(windowControl("<btn>BtnStop"));
    ASSERT_NE(nullptr, stop);
    EXPECT_FALSE(stop->getIsEnabled());
    view()->OnCommand(nullptr, const_cast<char*>("<btn>BtnSel2"));
    EXPECT_FALSE(button(select, "<btn>BtnSel1")->isVisible());  // hidden once sent
    receive(23013, result(2, true, 1, false, 0));
    step(0.02f);
    ASSERT_EQ(2, view()->getGameState());
    // There is something to collect after a won bet, so stop becomes available and the bet buttons
    // return for the next bet.
    EXPECT_TRUE(stop->getIsEnabled());
    EXPECT_TRUE(button(select, "<btn>BtnSel2")->isVisible());

    // Another player's game: no button for this client.
    view()->CloseRemoveFromParent();
    receive(23012, SScBettingMacau{0, {}, 23});
    // Looked up again, because the earlier pointer belonged to the view that was just closed.
    select = layerIn("<layer>Select", CBonusGame::kSelectLayerTag);
    EXPECT_FALSE(button(select, "<btn>BtnSel1")->isVisible());
    receive(23013, result(0, true, 1, false, 0));
    step(0.02f);
    // Even after a win, the state in which the better himself may stop, this client can't stop
    // another player's game.
    EXPECT_FALSE(dynamic_cast<CCQ7MenuItemSprite*>(windowControl("<btn>BtnStop"))->getIsEnabled());
}

TEST_F(BonusGameTest, PadKeysWalkTheButtonsOfTheState) {
    receive(25114, SScBettingMacauSelect{2});
    EXPECT_FALSE(view()->onPadKeyState(1011, false, 0.0f));  // a release is not used
    EXPECT_FALSE(view()->onPadKeyState(1020, true, 0.0f));   // nor another key
    // The first press builds the list for the current state and puts the focus on entry 0; it
    // doesn't move on yet.
    EXPECT_TRUE(view()->onPadKeyState(1011, true, 0.0f));
    // Stake choice: the three coins, then ok.
    ASSERT_EQ(4u, view()->getPadList().size());
    EXPECT_EQ("<btn>coin1", std::string(view()->getPadList()[0].name.c_str()));
    EXPECT_EQ("<btn>ok", std::string(view()->getPadList()[3].name.c_str()));
    EXPECT_EQ(0, view()->getPadFocus());
    EXPECT_TRUE(view()->onPadKeyState(1011, true, 0.0f));
    // 1011 moves forward and 1010 back. From 1 the first 1010 below leads to 0, and the second
    // wraps round to 3.
    EXPECT_EQ(1, view()->getPadFocus());
    EXPECT_TRUE(view()->onPadKeyState(1010, true, 0.0f));
    EXPECT_TRUE(view()->onPadKeyState(1010, true, 0.0f));
    EXPECT_EQ(3, view()->getPadFocus());  // from the first to the last
    EXPECT_TRUE(view()->onPadKeyState(1010, true, 0.0f));
    EXPECT_EQ(0, view()->getPadFocus());  // a focus beyond the bet buttons' count starts again at the first
    // The game: the bet buttons from the last to the first, no stop button before a win.
    receive(23012, SScBettingMacau{2, {}, 23});
    // The state has changed, so this press builds a new list. Stop is left out while it is
    // disabled.
    EXPECT_TRUE(view()->onPadKeyState(1013, true, 0.0f));
    ASSERT_EQ(2u, view()->getPadList().size());
    EXPECT_EQ("<btn>BtnSel2", std::string(view()->getPadList()[0].name.c_str()));
    EXPECT_EQ("<btn>BtnSel1", std::string(view()->getPadList()[1].name.c_str()));
    EXPECT_TRUE(view()->onPadKeyState(1004, true, 0.0f));
}

TEST_F(BonusGameTest, CountdownStartsNineSecondsBeforeTheTurnTimerEnds) {
    struct Case {
        float left;
        float delay;
        float startsAfter;  // -1: never
    };
    // The delay is the time left minus 9: 12 gives 3 s, and 5 gives -4, which starts the countdown
    // at once. 0 means that no turn timer runs, so there is no countdown and the delay stays 0.
    for (const Case& c : {Case{12.0f, 3.0f, 3.0f}, Case{5.0f, -4.0f, 0.0f}, Case{0.0f, 0.0f, -1.0f}}) {
        gfx::RefPtr<TimedBonusGame> timed(TimedBonusGame::make());
        // Must come before InitBonusGame, which reads the time once to work out the delay.
        timed->left = c.left;
        scene->addChild(timed.get());
        const SScBettingMacau game{2, {}, 23};
        timed->InitBonusGame(&game);
        gfx::Node* holder = timed->getPopupLasvegas()->getControl("<layer>dTimer");
        ASSERT_NE(nullptr, holder);
        // The case that starts at once is left out here, since its countdown already exists when
        // InitBonusGame returns.
        if (c.startsAfter != 0.0f) {
            EXPECT_EQ(nullptr, holder->getChildByTag(CBonusGame::kTimerTag)) << c.left;
        }
        // Five frames beyond the delay, so that rounding in the summed frame times can't put the
        // start after the check.
        if (c.startsAfter > 0.0f) step(c.startsAfter + 0.05f);
        if (c.startsAfter >= 0.0f) {
            EXPECT_FLOAT_EQ(c.delay, timed->getTimerDelay()) << c.left;
            EXPECT_NE(nullptr, holder->getChildByTag(CBonusGame::kTimerTag)) << c.left;
        }
        timed->removeFromParent();
    }
}

TEST_F(BonusGameTest, CountdownReadsTheBettersHudAndIsOffForTheOwnStoryGame) {
    struct StoryOff {
        // Runs even when an ASSERT leaves the test early, so the story mode can't stay on for
        // later tests.
        ~StoryOff() { storytest::SetStoryMode(false); }
    } storyOff;
    // The view belongs to client seat 0, so it reads this HUD: 12 - 9 gives the delay of 3 s, and
    // 3.05 s of frames pass it. In story mode the time is ignored and the delay stays 0.
    huds[0]->setTurnTimeLeft(12.0f);
    for (bool story : {false, true}) {
        storytest::SetStoryMode(story);
        receive(23012, SScBettingMacau{2, {}, 23});
        ASSERT_NE(nullptr, view());
        gfx::Node* holder = windowControl("<layer>dTimer");
        ASSERT_NE(nullptr, holder);
        step(3.05f);
        EXPECT_EQ(!story, holder->getChildByTag(CBonusGame::kTimerTag) != nullptr) << story;
        EXPECT_FLOAT_EQ(story ? 0.0f : 3.0f, view()->getTimerDelay()) << story;
        view()->CloseRemoveFromParent();
    }
    // In story mode another seat's game keeps its countdown.
    storytest::SetStoryMode(true);
    // 5 - 9 = -4 starts the countdown at once, so no frame has to be stepped before the check.
    huds[1]->setTurnTimeLeft(5.0f);
    receive(23012, SScBettingMacau{0, {}, 23});
    ASSERT_NE(nullptr, view());
    EXPECT_FLOAT_EQ(-4.0f, view()->getTimerDelay());
    EXPECT_NE(nullptr, windowControl("<layer>dTimer")->getChildByTag(CBonusGame::kTimerTag));
}

TEST_F(BonusGameTest, ChannelWithTheBettingViewOffAnswersAtOnceForTheOwnBetter) {
    stChannelGuideInfo rows[2]{};
    // The row is chosen by the room's seed type and map kind. The seed type is 0 at first, so the
    // row with the switch off applies; it becomes 1 further down, which selects the other row.
    rows[0].iChannel = 0;
    rows[0].iMapKind = MapKind_World_8;
    rows[0].iBettingOnOff = 0;
    rows[1].iChannel = 1;
    rows[1].iMapKind = MapKind_World_8;
    rows[1].iBettingOnOff = 1;
    const std::string path = dir.path() + "/Guide.dat";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(2u, std::fwrite(rows, sizeof(stChannelGuideInfo), 2, file));
    std::fclose(file);
    auto* tables = new CRgnInfo();
    ASSERT_TRUE(tables->LoadChannelGuideInfo(path.c_str()));
    // The global state takes over the table, so the test must not delete it.
    cSingleton<cGlobal>::sharedClass()->setRgnInfo(tables);  // owned by the global state
    setMoney(0, 150);  // pays the low stake only

    // Off: no view; the own better answers with the level he can pay, another better gets no answer.
    receive(25114, SScBettingMacauSelect{0});
    // The packet names server seat 0, another player. Answering here would send a stake in his
    // place.
    EXPECT_EQ(nullptr, view());
    EXPECT_TRUE(sentIds().empty());
    receive(25114, SScBettingMacauSelect{2});
    EXPECT_EQ(nullptr, view());
    // Without a view there is no coin or ok to wait for, so the answer goes out at once, with the
    // type cut down to what 150 can pay.
    ASSERT_EQ(std::vector<int>({15069}), sentIds());
    EXPECT_EQ(Fields().i32(2).i32(22).str(), sentBody(0));

    // A channel whose switch is on shows the view and sends nothing yet.
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->seedType = 1;
    receive(25114, SScBettingMacauSelect{2});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(6, view()->getGameState());
    // Still the one command from the channel before: with the view open, the answer waits for ok.
    EXPECT_EQ(1u, sentIds().size());
}

// ---- the roulette board ----

TEST_F(BonusGameTest, RouletteBoardShowsTheCardAndAnswersAtTheEnd) {
    gfx::RefPtr<cPippetAndFriendsMap> roulette(cPippetAndFriendsMap::node());
    ASSERT_TRUE(roulette);
    // Frees the place under the scene tag, which the roulette map takes over.
    controller->removeFromParent();
    scene->addChild(roulette.get(), cMapBase::kSceneTag, cMapBase::kSceneTag);
    EXPECT_TRUE(roulette->IsExistPacketFunction(23019));
    EXPECT_TRUE(roulette->IsExistPacketFunction(23020));
    // The two packets are known to the roulette map alone, so the plain controller must not claim
    // them.
    EXPECT_FALSE(controller->IsExistPacketFunction(23019));
    SScBokbulbokCardOpen card{};
    card.iSvrPNum = 2;
    card.iBokbulbokCardNO = 8;
    card.iBokbulbokTargetNo = 1;
    std::vector<char> bytes = message(23019, card);
    // Sent to the roulette map directly, as receive() always goes to the plain controller.
    roulette->OnReceive(bytes.data(), 23019, static_cast<int>(bytes.size()));
    cBokbulbok* shown = roulette->getBokbulbok();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(0, shown->getPnum());
    EXPECT_EQ(8, +(shown->getBokbulbokData().iBokbulbokCardNO));
    SScBokbulbokTargetMakeStart start{2};
    bytes = message(23020, start);
    roulette->OnReceive(bytes.data(), 23020, static_cast<int>(bytes.size()));
    // The variant isn't fixed, so the test checks its range and not one value.
    EXPECT_GE(shown->getRouletteVariant(), 1);
    EXPECT_LE(shown->getRouletteVariant(), 3);
    // The roulette runs to its end in this time, removes itself and then sends 13018 with the own
    // user number. Nothing is sent at the start.
    step(0.5f);
    EXPECT_EQ(nullptr, roulette->getBokbulbok());
    ASSERT_EQ(std::vector<int>({13018}), sentIds());
    EXPECT_EQ(Fields().i32(77).str(), sentBody(0));
}

TEST_F(BonusGameTest, RouletteOfAnotherPlayerOrOnAutoPlaySendsNothing) {
    for (int spn : {0, 2}) {
        gfx::RefPtr<cPippetAndFriendsMap> roulette(cPippetAndFriendsMap::node());
        controller->removeFromParent();
        scene->removeChildByTag(cMapBase::kSceneTag);
        scene->addChild(roulette.get(), cMapBase::kSceneTag, cMapBase::kSceneTag);
        // Two different reasons for silence: in the pass with seat 0 the card belongs to another
        // player, and in the pass with seat 2 it is the own card, but auto play is on.
        cSingleton<cRoom>::sharedClass()->GetPlayerInfo(0)->Ps.cAutoPlay = spn == 2 ? 2 : 0;
        SScBokbulbokCardOpen card{};
        card.iSvrPNum = spn;
        card.iBokbulbokCardNO = 3;
        std::vector<char> bytes = message(23019, card);
        roulette->OnReceive(bytes.data(), 23019, static_cast<int>(bytes.size()));
        bytes = message(23020, SScBokbulbokTargetMakeStart{spn});
        roulette->OnReceive(bytes.data(), 23020, static_cast<int>(bytes.size()));
        // The same time after which the own player's roulette answers in the test above, so an
        // unwanted command would have been sent by now.
        step(0.5f);
        EXPECT_TRUE(sentIds().empty()) << spn;
        roulette->removeFromParent();
    }
}

TEST(Bokbulbok, CardTextKeysByKind) {
    // The kinds 7 to 9 share one key. Kind 0 has no text, and a kind past the table, such as 14,
    // gives an empty key too.
    const char* keys[14] = {"",      "s2625", "s2626", "s2624", "s2623", "s2622", "s2621",
                            "s2616", "s2616", "s2616", "s2620", "s2619", "s2618", "s2617"};
    for (int kind = 0; kind < 14; ++kind) EXPECT_EQ(keys[kind], cBokbulbok::getInfoTextKey(kind)) << kind;
    EXPECT_EQ("", cBokbulbok::getInfoTextKey(14));
}

namespace {

/// The betting view with a string table, a font and three map-change rows: kind 36 index 0 of another map kind,
/// kind 36 index 0 of the room's map kind (its four keys: centre tip, bottom tip, title, name caption) and kind
/// 36 index 1.
class BonusGameTextTest : public BonusGameTest {
protected:
    void SetUp() override {
        // The base must come first: it adds the search path through which the files written below
        // are found.
        BonusGameTest::SetUp();
        std::vector<fixture::FileEntry> entries;
        // The names between ## are filled in when the text is shown: ##USERNAME## with the
        // better's name and ##COST## with the stake.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"bg_centre", "Low or high?"}, {"bg_bottom", "Stop to collect"}, {"bg_title", "Macau"},
                 {"bg_name", "##USERNAME## bets"}, {"s1501", "Stake ##COST##"}}) {
            fixture::FileEntry entry;
            entry.key = key;
            entry.text = text;
            entries.push_back(entry);
        }
        writeFile("ADD_ALL_EX", fixture::CurrentFormat({entries}));
        writeFile("tovi.ttf", "font");
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        ASSERT_TRUE(table.load("ADD_ALL_EX"));
        gStrTable = &table;
        std::vector<_MAPCHANGE_DATA> rows(3);
        std::memset(rows.data(), 0, rows.size() * sizeof(_MAPCHANGE_DATA));
        // The first row differs from the wanted one in its map kind alone, so a lookup that
        // ignored the map kind would stop there. Its keys aren't in the string table.
        const char* keys[3][4] = {{"x_c", "x_b", "x_t", "x_n"},
                                  {"bg_centre", "bg_bottom", "bg_title", "bg_name"},
                                  {"y_c", "y_b", "y_t", "y_n"}};
        const int kinds[3][3] = {{36, 0, MapKind_Korea}, {36, 0, MapKind_World_8}, {36, 1, MapKind_World_8}};
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].iPopupKind = kinds[i][0], rows[i].iSubKind = kinds[i][1], rows[i].iMapKind = kinds[i][2];
            for (int k = 0; k < 4; ++k)
                std::snprintf(rows[i].texts[k].strTextStringKey, sizeof(rows[i].texts[k].strTextStringKey), "%s",
                              keys[i][k]);
        }
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        writeFile("Data/MapChange.dat",
                  std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_MAPCHANGE_DATA)));
        ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadMapChangeData("Data/MapChange.dat"));
    }
    void TearDown() override {
        // The font name and the string table are global; the pointer has to be put back before the
        // table member is destroyed.
        CCQ7UILayer::s_defaultFontName = savedFont;
        gStrTable = savedStrings;
        BonusGameTest::TearDown();
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        FILE* file = std::fopen((dir.path() + "/" + name).c_str(), "wb");
        // ASSERT leaves just this helper, not its caller: a failed write is reported, but the
        // set-up goes on.
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    static std::string textOf(gfx::Node* node) {
        auto* font = dynamic_cast<CCQ7Font*>(node);
        // "(none)" stands for a missing control or one that isn't a font, which keeps it apart
        // from a font with empty text.
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    /// A font of a tip layer inside its holder of the window.
    std::string tipText(const char* holder, int tag, const char* control) const {
        gfx::Node* node = windowControl(holder);
        auto* layer = node ? dynamic_cast<CCQ7UILayer*>(node->getChildByTag(tag)) : nullptr;
        return layer ? textOf(layer->getControl(control)) : std::string("(no layer)");
    }

    cStringTable table;
    // Taken when the fixture is constructed, so before SetUp changes the default font.
    std::string savedFont = CCQ7UILayer::s_defaultFontName;
    cStringTable* savedStrings = gStrTable;
};

}  // namespace

TEST_F(BonusGameTextTest, TitleAndTipsComeFromTheMapChangeRowOfTheRoomsMapKind) {
    receive(23012, SScBettingMacau{2, {1, 2, 3, 4, 5, 7}, 24});  // the own player's game
    ASSERT_NE(nullptr, view());
    EXPECT_EQ("Macau", textOf(windowControl("<text>title")));
    // Type 24 stands for 400, so ##COST## turns the text into "Stake 400".
    EXPECT_EQ("Stake " + std::to_string(kHigh), textOf(windowControl("<text>bet"))) << "the stake of type 24";
    EXPECT_EQ("Low or high?", tipText("<layer>CenterTip", CBonusGame::kCenterTipTag, "<_text>text"));
    step(0.6f);  // the centre tip has played: the bottom tip follows
    // The bottom tip has no layer of its own until the centre tip has ended, hence the step before
    // this check.
    EXPECT_EQ("Stop to collect", tipText("<layer>BottomTip", CBonusGame::kBottomTipTag, "<_text>gametip"));
    EXPECT_FALSE(windowControl("<scene>BG_UserName")->isVisible()) << "no caption in the own game";
}

TEST_F(BonusGameTextTest, AnotherPlayersGameCaptionsHisNameInHisSeatColour) {
    std::snprintf(cSingleton<cRoom>::sharedClass()->GetPlayerInfo(1)->UI.NickName,
                  sizeof(cSingleton<cRoom>::sharedClass()->GetPlayerInfo(1)->UI.NickName), "%s", "Rook");
    receive(23012, SScBettingMacau{0, {1, 2, 3, 4, 5, 7}, 24});  // server seat 0 is client seat 1, colour 0
    ASSERT_NE(nullptr, view());
    EXPECT_TRUE(windowControl("<scene>BG_UserName")->isVisible());
    auto* caption = dynamic_cast<CCQ7Font*>(windowControl("<_text>UserName"));
    ASSERT_NE(nullptr, caption);
    // The name fills the placeholder of the caption, whose key comes from the fourth text of the
    // map-change row.
    EXPECT_EQ("Rook bets", std::string(caption->getText().c_str()));
    const gfx::Color4B colour = caption->getTextColor();
    EXPECT_EQ((std::vector<int>{255, 145, 150, 255}), (std::vector<int>{colour.r, colour.g, colour.b, colour.a}));
    EXPECT_EQ("(no layer)", tipText("<layer>CenterTip", CBonusGame::kCenterTipTag, "<_text>text"))
        << "no tips for the others";
}

TEST_F(BonusGameTextTest, WithoutAMapChangeRowTheTextsAreEmpty) {
    // The rows loaded in SetUp are dropped, but the string table stays, so the empty texts come
    // from the missing row and not from missing strings.
    cSingleton<cDataFileManager>::sharedClass()->clearData();
    receive(23012, SScBettingMacau{0, {1, 2, 3, 4, 5, 7}, 24});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ("", textOf(windowControl("<text>title")));
    EXPECT_EQ("", textOf(windowControl("<_text>UserName")));
}
