// @file Tests of the lobby's login-time, attendance, buff, play-bonus and auto-play messages and of the play bonus
// panel.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "AutoPlayPopupSprites.h"
#include "LobbyMessageFixture.h"
#include "data/cEventInfo.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/cPlayBonusInfo.h"
#include "progress/AttendanceLayouts.h"
#include "progress/LoginTimeLayouts.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"
#include "ui/FakeFontFolder.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// Feeds reward-related server messages to the lobby and checks the stored values, the popups and
// the play bonus panel that result. The fixture writes its own sprites, texts and font into a
// temporary directory and points the inventory at an item table the tests can edit. Most play
// bonus tests set the counters with bonusState and then call StartScene, which builds the panel
// from them; the other tests send a message and look at shared state, the call trace or the count
// of sent packets. Global pointers, the default font name and the bonus counters outlive a test,
// so TearDown puts them back.
constexpr const char* kTextScript = "<text>";

/// Item tables whose three-games rows and games needed are set directly.
class BonusItems : public lobbytest::TestItems {
public:
    using TarnelItemManager::m_nRewardThreeTimeGameValue;
    using TarnelItemManager::m_vecRewardThreeTimeGame;
};

// Supplies the lobby with everything the reward code reads: item rows, texts, sprites, a font and
// a popup manager. Tests that need the panel or a slot of the lobby layer must call StartScene
// themselves.
class LobbyRewardTest : public LobbyMessageTest {
protected:
    void SetUp() override {
        LobbyMessageTest::SetUp();
        gPopMgr = cSingleton<cPopUpManager>::sharedClass();
        // The inventory now works on this fixture's own table, so rows written later by bonusState
        // are the ones the panel reads.
        global->getInventory()->setTarnelItemManager(&bonusItems);
        writeSprites();
        std::vector<std::pair<const char*, const char*>> texts = lobbytest::autoPlayTexts();
        texts.insert(texts.end(), {{"mg14050", "##CURRENT##/##TOTAL##"}, {"mg13032", "##REMAIN## left"},
                                   {"mg14065", "wait ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m"},
                                   {"mg14056", "play more"}, {"mg14057", "cooling"}});
        lobbytest::loadTexts(dir, texts);
        // One test moves the server clock forward, so each test starts again from a difference of
        // zero.
        global->setServerTimeDiff(0);
        ASSERT_TRUE(fonts.make((dir.path() + "/font_XXXXXX").c_str()));
        // The default font name is a static of the layer class. It is saved here and restored in
        // TearDown, because the replacement path lies in a directory that goes away with the
        // fixture.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        gStrTable = cSingleton<cStringTable>::sharedClass();
    }
    void TearDown() override {
        // The scene ends while the popup manager and the string table still exist; both are purged
        // just below. Tests that never started the scene have no layer and skip this.
        if (lobby->getLobbyLayer()) lobby->EndScene();
        cPopUpManager::purgeSharedClass();
        gPopMgr = nullptr;
        global->m_PlayBonusRewardInfo = stThreeTimePlayRewardCount();
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        CCQ7UILayer::s_defaultFontName = savedFont;
        Q7FileUtils::ClearSearchPath();
        // Scene option 1007 makes the panel play an effect at the next start, so one left over
        // would change a later test.
        cSingleton<cNavigationSystem>::sharedClass()->removeSceneOptionData(1007);
        LobbyMessageTest::TearDown();
    }

    // Writes three files: the lobby sprites with the panel and its effects, the gauge bar, and the
    // background information. Inside a file, a track with scene 0 refers to the first scene added
    // to that writer, which is the face in the lobby file and the bar in the gauge file, so those
    // must stay first.
    void writeSprites() {
        ::mkdir(dir.file("spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        for (const char* line : {"line_gauge0", "line_gauge1"}) {
            auto& scene = w.scene(line, 500);
            scene.cell(0, 0, 2, 10, -1, 0);
            scene.bound(0, {0, 0}, {2, 10});
        }
        auto& frame = w.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        int x = 0;
        for (const char* name : {"<layer>auto_play_result", "<layer>play_bonus", "<layer>effect", "<layer>levelup"}) {
            // Four slots, each 100 wide with a gap of 10: 0 to 100, 110 to 210, 220 to 320 and 330
            // to 430.
            frame.track(name, 4).setScript("", x, 100, x + 100, 0);
            x += 110;
        }
        lobbytest::addAutoPlayPopup(w);
        auto& bonus = w.multiScene("play_bonus", 1000);
        bonus.bound(0, {0, 0}, {300, 100});
        bonus.track("<btn>blank", 1).scene = 0;
        bonus.track("<scene>frame", 1).scene = 0;
        for (const char* name : {"<_scene>bg_on", "<_scene>gauge_bg", "<_scene>time_bg"}) bonus.track(name, 1).scene = 0;
        for (const char* name : {"<_text>receive", "<_text>txt_guage", "<_text>playbonus", "<_text>cooltime_text",
                                 "<_text>cooltime_title", "<_text>item"})
            bonus.track(name, 4).setScript(kTextScript, 0, 30, 300, 0);
        // The layer is 200 wide and the bar written below is 100 wide, which gives the horizontal
        // scale of 2 that the gauge test expects.
        bonus.track("<_layer>gauge", 4).setScript("", 0, 20, 200, 0);
        bonus.track("<_layer>item", 4).setScript("", 210, 40, 250, 0);
        bonus.track("<layer>balloon", 4).setScript("", 250, 40, 290, 0);
        for (const char* name : {"play_bonus_eft1", "play_bonus_eft2"}) {
            auto& effect = w.multiScene(name, 500);
            effect.bound(0, {0, 0}, {40, 40});
            effect.track("<scene>glow", 1).scene = 0;
            // Both effects carry this text control; the second one is expected to fill it with the
            // number of games left.
            effect.track("<_text>levelup", 4).setScript(kTextScript, 0, 30, 40, 0);
        }
        ASSERT_TRUE(w.write(dir.file("spr/lobby.q7spr")));
        Q7SprWriter g;
        g.sheet(32, 16);
        auto& bar = g.scene("bar", 1000);
        bar.cell(0, 0, 100, 10, -1, 0);
        bar.bound(0, {0, 0}, {100, 10});
        auto& gauge = g.multiScene("Item_gauge_playbonus", 1000);
        gauge.bound(0, {0, 0}, {100, 10});
        gauge.track("<scene>bar", 1).scene = 0;
        gauge.track("<bound>", 4).setScript("", 0, 10, 100, 0);
        ASSERT_TRUE(g.write(dir.file("spr/gauge01.q7spr")));
        ASSERT_TRUE(logintimetest::LobbyInfo().write(dir.file("spr/lobby_bg_infor.q7spr")));
    }

    // The popup goes into the popup layer under its own tag, as the message handlers are expected
    // to find it there and update it.
    cCumulativeLoginTimePopup* openLoginTimePopup() {
        cCumulativeLoginTimePopup* popup = cCumulativeLoginTimePopup::node();
        lobby->getPopupLayer()->addChild(popup, 0, cCumulativeLoginTimePopup::kTag);
        return popup;
    }
    static stCUMLATIVE_LOGINTIME_REWARD Reward(int index) { return stCUMLATIVE_LOGINTIME_REWARD{index, 10, kFarFuture}; }
    // Larger than INT32_MAX (2147483647), so it needs 64 bits. Read as Unix seconds it lies in
    // 2096, which keeps rewards that use it from running out during a test.
    static constexpr int64_t kFarFuture = 4000000000LL;
    // Attendance messages carry only a sequence number. The event added here is what ties that
    // number to a kind, so it has to exist before the message arrives.
    void addEvent(int64_t seq, int32_t kind) {
        cEventInfo* event = new cEventInfo(seq, "attend", 0, 0);
        event->GetEventInfo().KIND = kind;
        global->getInventory()->AddEventInfo(event);
    }
    /// Sets the play-bonus state: games played of needed, the reward row's cool-down hours, the last bonus time.
    void bonusState(int played, int needed, int coolHours, int64_t lastTime) {
        // The row starts zeroed and assign replaces the whole list, so a second call in one test
        // leaves just one row. The cool-down ends at lastTime plus coolHours hours; with zero
        // hours and a zero time there is none.
        _REWARD_THREE_TIME_GAME row{};
        row.nActive = 1;
        row.nHours = coolHours;
        bonusItems.m_vecRewardThreeTimeGame.assign(1, row);
        bonusItems.m_nRewardThreeTimeGameValue = needed;
        global->m_PlayBonusRewardInfo.nThreeTimePlayCount = played;
        global->m_PlayBonusRewardInfo.nThreeTimePlayRewardTime = lastTime;
    }
    // Needs a started lobby, since the layer and the slot are used without a check. The result is
    // null when the slot holds no panel.
    cPlayBonusInfo* panel() {
        gfx::Node* slot = lobby->getLobbyLayer()->getControl("<layer>play_bonus");
        return dynamic_cast<cPlayBonusInfo*>(slot->getChildByTag(cLobbyScene::kTagPlayBonus));
    }
    static std::string text(CCQ7UILayer* layer, const char* name) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name);
        return font ? std::string(font->getOriginalText().c_str()) : "<none>";
    }
    // False means hidden or absent alike, so a check for false does not prove that the control
    // exists.
    static bool shown(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    CCQ7PopupEx* autoPlayPopup() {
        gfx::Node* slot = lobby->getLobbyLayer()->getControl("<layer>auto_play_result");
        return dynamic_cast<CCQ7PopupEx*>(slot->getChildByTag(cLobbyScene::kTagAutoPlayPopup));
    }

    // Declared before the font folder, which is created inside it. Members are destroyed in
    // reverse order, so the directory goes after the font.
    testsupport::ScopedTempDir dir{"lobby_reward"};
    FakeFontFolder fonts;
    std::string savedFont;
    BonusItems bonusItems;
};

}  // namespace

// --- cumulative login time ---

TEST_F(LobbyRewardTest, LoginTimeResetsTheRewardsAndRewardListsAppend) {
    // Raised first so that the message can be seen to lower it.
    global->setIsCumulativeTimeRefresh(true);
    cCumulativeLoginTimePopup* popup = openLoginTimePopup();
    stCUMLATIVE_LOGINTIME time{3600, 100, 200};
    cCallTrace::clear();
    receive(25214, Fields().rec(time));
    // The unary plus turns the field into a plain value. The check macros take their arguments by
    // reference, which a field of a packed record may not allow.
    EXPECT_EQ(+me->UI.stCumlative_loginTime.nCumlative_LoginTime, 3600);
    EXPECT_TRUE(global->getCumulativeTimeEventRewards().empty());
    EXPECT_FALSE(global->getIsCumulativeTimeRefresh());
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateCumulativeTime"));
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateRewards(1)"));
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateStatus"));

    const Fields three = Fields().u16(3).rec(Reward(1)).rec(Reward(2)).rec(Reward(3));
    // Runs before the complete message: the list must still be empty after each shortened body,
    // and one full message would fill it for good.
    receiveTruncated(25215, three, [&](size_t n) { EXPECT_TRUE(global->getCumulativeTimeEventRewards().empty()) << n; });
    receive(25215, three);
    ASSERT_EQ(global->getCumulativeTimeEventRewards().size(), 3u);
    receive(25215, three);
    EXPECT_EQ(global->getCumulativeTimeEventRewards().size(), 6u) << "a second list appends";
    // Entries 0 to 2 came from the first list, so entry 3 is the first reward of the second list
    // and has index 1 again.
    EXPECT_EQ(+global->getCumulativeTimeEventRewards()[3].nRewardIndex, 1);
    (void)popup;
}

TEST_F(LobbyRewardTest, ClaimedLoginTimeRewardsReachThePopupOnlyInTheLobby) {
    openLoginTimePopup();
    // The first count is the number of rewards and the second the number of 64-bit values after
    // them: 2 and 1 here, so two rewards and one value follow. The shorter message further down
    // has 1 and 0, so a single reward ends it.
    const Fields body = Fields().zeros(20).i32(2).i32(1).rec(Reward(4)).rec(Reward(5)).i64(0);
    receiveTruncated(25216, body, [&](size_t n) { EXPECT_TRUE(global->getCumulativeTimeEventRewards().empty()) << n; });
    cCallTrace::clear();
    receive(25216, body);
    EXPECT_EQ(global->getCumulativeTimeEventRewards().size(), 2u);
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateRewardBy(4)"));
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateRewardBy(5)"));
    EXPECT_TRUE(cCallTrace::contains("cCumulativeLoginTimePopup::updateStatus"));
    EXPECT_TRUE(cCallTrace::contains("cLobbyLeftMenu::checkCommandNew"));

    // The popup stays open while another scene is current. The reward must still be stored and the
    // left menu checked, but the popup must not be updated.
    show(SCENE_ROOM);
    cCallTrace::clear();
    receive(25216, Fields().zeros(20).i32(1).i32(0).rec(Reward(6)));
    EXPECT_EQ(global->getCumulativeTimeEventRewards().size(), 3u);
    EXPECT_FALSE(cCallTrace::contains("cCumulativeLoginTimePopup::updateRewardBy(6)"));
    EXPECT_TRUE(cCallTrace::contains("cLobbyLeftMenu::checkCommandNew"));
    receive(25216, Fields().zeros(20).i32(-1).i32(0));
    EXPECT_EQ(global->getCumulativeTimeEventRewards().size(), 3u) << "a negative count is dropped";
}

// --- attendance ---

TEST_F(LobbyRewardTest, AttendanceIsStoredAndItsPopupQueuedByKind) {
    ASSERT_TRUE(attendancetest::DailyBonus().write(dir.file("spr/pop_daily_bonus.q7spr")));
    // Sequence 501 stands for kind 67 and 502 for kind 12; the cases below expect them at popup
    // priorities 25 and 26.
    addEvent(501, 67);
    addEvent(502, 12);
    struct Case {
        int64_t seq;
        int second, third;
        bool tutorial;
        int queuedAt;  // -1: not queued
    };
    CScriptMgr* scripts = new CScriptMgr();
    // The first two cases queue a popup. Each of the other three changes one condition that must
    // prevent it: a second value of 0, a third value of 0, or a running tutorial script.
    for (const Case& c : {Case{501, 2, 1, false, 25}, Case{502, 2, 1, false, 26}, Case{502, 0, 1, false, -1},
                          Case{502, 2, 0, false, -1}, Case{501, 2, 1, true, -1}}) {
        SCOPED_TRACE(c.seq * 100 + c.second * 10 + c.third);
        // Without this the popup from an earlier case would still be queued and the cases that
        // expect none would fail.
        gPopMgr->removeAllPopup();
        scripts->SetUseOutGameScript(c.tutorial);
        // Back to the default record, so that the values checked below can only come from this
        // case's message.
        global->setMonthAttendEvent(_stAttendanceEvent());
        receive(25033, Fields().i32(7).i32(c.second).i32(c.third).i64(c.seq).i64(99));
        const _stAttendanceEvent stored = global->getMonthAttendEvent();
        // The kind is not part of the message; it is looked up from the event with this sequence
        // number. The values are stored in all five cases, including those that queue no popup.
        EXPECT_EQ(+stored.kind, c.seq == 501 ? 67 : 12);
        EXPECT_EQ(+stored.firstValue, 7);
        EXPECT_EQ(+stored.secondValue, c.second);
        // The third value of the message is not kept: this field is 0 even when 1 was sent.
        EXPECT_EQ(+stored.reserved, 0);
        EXPECT_EQ(+stored.finalValue, 99);
        for (ePopupSequence priority : {popup_sequence_lobby_attendance_event, popup_sequence_lobby_attendance_event_multi_week}) {
            auto* popup = dynamic_cast<cAttendanceEvent*>(gPopMgr->getChildBySequence(priority));
            // Looks at both priorities, so a popup in the wrong place fails as well as a missing
            // one. With queuedAt at -1 neither may hold a popup.
            EXPECT_EQ(popup != nullptr, priority == c.queuedAt) << priority;
            if (popup) {
                EXPECT_EQ(+popup->getRecord().finalValue, 99);
            }
        }
    }
    delete scripts;
    global->setMonthAttendEvent(_stAttendanceEvent());
    // No event 777 was added, so the lookup finds nothing and the kind keeps the -1 of the default
    // record set just before.
    receive(25033, Fields().i32(7).i32(2).i32(1).i64(777).i64(99));
    EXPECT_EQ(+global->getMonthAttendEvent().kind, -1) << "an unknown event changes nothing";
}

// --- buffs ---

TEST_F(LobbyRewardTest, OnlyABuffWithAnOwnedUidIsAdded) {
    const int64_t later = global->getServerTime() + 3600;
    // The first field is the uid. With 0 the buff is refused although its end time is an hour
    // ahead.
    receive(25032, Fields().rec(OWNED_SKILL_BUFF_INFO{0, 5, later}));
    EXPECT_FALSE(global->HasMaximumBuff());
    // The shortened bodies come before the full one, because once the buff is added the check
    // stays true and could no longer show a wrong acceptance.
    receiveTruncated(25032, Fields().rec(OWNED_SKILL_BUFF_INFO{9, 5, later}),
                     [&](size_t n) { EXPECT_FALSE(global->HasMaximumBuff()) << n; });
    receive(25032, Fields().rec(OWNED_SKILL_BUFF_INFO{9, 5, later}));
    EXPECT_TRUE(global->HasMaximumBuff());
}

// --- play bonus ---

TEST_F(LobbyRewardTest, ClaimAnswerIsAlwaysStoredAndRedrawsTheShownPanel) {
    stRewardThreeTimeGame record{};
    record.nrewardItem = 1234;
    record.rewardInfo.nThreeTimePlayCount = 2;
    record.rewardInfo.nThreeTimePlayRewardTime = 0;
    // The first answer arrives in another scene with no panel built, which shows that storing does
    // not depend on the lobby being shown.
    show(SCENE_ROOM);
    receive(25133, Fields().rec(record));
    EXPECT_EQ(+me->m_stRewardThreeTimeGame.nrewardItem, 1234);
    EXPECT_EQ(+global->m_PlayBonusRewardInfo.nThreeTimePlayCount, 2);
    EXPECT_TRUE(global->getHasDirectPlayBonus());

    show(SCENE_LOBBY);
    // Called after the first answer to set the needed games to 5. The next answer changes only the
    // played count, so the text goes from 2/5 to 3/5.
    bonusState(2, 5, 0, 0);
    lobby->StartScene();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(text(panel(), "<_text>txt_guage"), "2/5");
    record.rewardInfo.nThreeTimePlayCount = 3;
    receive(25133, Fields().rec(record));
    EXPECT_EQ(text(panel(), "<_text>txt_guage"), "3/5");
}

TEST_F(LobbyRewardTest, PanelShowsTheGaugeWithStepTicksBeforeTheBonus) {
    bonusState(3, 5, 0, 0);
    lobby->StartScene();
    cPlayBonusInfo* info = panel();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isComplete());
    EXPECT_FALSE(info->isCoolingDown());
    EXPECT_TRUE(shown(info, "<_layer>gauge"));
    EXPECT_TRUE(shown(info, "<_text>txt_guage"));
    EXPECT_FALSE(shown(info, "<_scene>bg_on"));
    EXPECT_FALSE(shown(info, "<_text>cooltime_text"));
    gfx::Node* gauge = info->getControl("<_layer>gauge");
    auto* bar = dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(1));
    ASSERT_NE(bar, nullptr);
    // Three of five games give 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(bar->aniGetProgressRatio(), 0.6f);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 2.0f) << "the 100-wide bar stretched over the 200-wide layer";
    // Five steps have 5 - 1 = 4 borders between them, hence four ticks beside the one bar.
    EXPECT_EQ(gauge->getChildrenCount(), 1u + 4u) << "the bar and a tick between each of the five steps";
}

TEST_F(LobbyRewardTest, OneGameLeftPlaysBothEffectsAndTheBlankTapSkipsTheSecond) {
    // One game is left, 5 - 4 = 1, which is the case that plays both effects. The text "##REMAIN##
    // left" therefore becomes "1 left".
    bonusState(4, 5, 0, 0);
    lobby->StartScene();
    gfx::test::stepFrames(2, 0.01f);
    CCQ7UILayer* ui = lobby->getLobbyLayer();
    EXPECT_EQ(ui->getControl("<layer>effect")->getChildrenCount(), 1u);
    auto* second = dynamic_cast<CCQ7AnimationUILayer*>(ui->getControl("<layer>levelup")->getChildByTag(252));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(second, "<_text>levelup"), "1 left");
    // The command takes the control name as a plain void pointer, so the const of the literal is
    // cast away and the name may only be read.
    panel()->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>blank")));
    EXPECT_EQ(ui->getControl("<layer>levelup")->getChildByTag(252), nullptr);
    // The tap only ended the effect. With 4 of 5 games played no claim may be sent.
    EXPECT_EQ(sentCount(15082), 0);
}

TEST_F(LobbyRewardTest, AfterAGameOnlyTheFirstEffectPlaysAndTheOptionIsUsedUp) {
    bonusState(2, 5, 0, 0);
    // Three games are still left, so the effect comes from this option and not from the count.
    // Being used up means that a second start would not play it again.
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(1007, 1);
    lobby->StartScene();
    gfx::test::stepFrames(2, 0.01f);
    CCQ7UILayer* ui = lobby->getLobbyLayer();
    EXPECT_EQ(ui->getControl("<layer>effect")->getChildrenCount(), 1u);
    EXPECT_EQ(ui->getControl("<layer>levelup")->getChildByTag(252), nullptr);
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(1007), "");
}

TEST_F(LobbyRewardTest, CoolDownCountsDownEverySecondThenShowsTheGauge) {
    const int64_t now = global->getServerTime();
    bonusState(0, 5, 1, now - 3600 + 90);  // 90 s of the one-hour cool-down left
    lobby->StartScene();
    cPlayBonusInfo* info = panel();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isCoolingDown());
    EXPECT_TRUE(shown(info, "<_text>cooltime_text"));
    EXPECT_FALSE(shown(info, "<_layer>gauge"));
    // Searching backwards from position 0 tests only the start of the text. The time after it is
    // left open, as its format is not what this test is about.
    EXPECT_EQ(text(info, "<_text>cooltime_text").rfind("wait ", 0), 0u);
    // The label carries the end time as its user data: the last bonus at now - 3510 plus 3600
    // seconds gives now + 90.
    EXPECT_EQ(*static_cast<int64_t*>(info->getControl("<_text>cooltime_text")->getUserData()), now + 90);
    // Moves the server clock 100 seconds, past the 90 that were left. The panel notices only when
    // its timer runs, so a frame of one second follows.
    global->setServerTimeDiff(global->getServerTimeDiff() + 100);
    gfx::test::stepFrames(1, 1.0f);
    EXPECT_FALSE(info->isCoolingDown()) << "the timer redrew the panel at the end of the cool-down";
    EXPECT_TRUE(shown(info, "<_layer>gauge"));
}

TEST_F(LobbyRewardTest, ACompleteBonusIsClaimedByTheBlankTap) {
    bonusState(5, 5, 0, 0);
    lobby->StartScene();
    cPlayBonusInfo* info = panel();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isComplete());
    EXPECT_TRUE(shown(info, "<_scene>bg_on"));
    EXPECT_TRUE(shown(info, "<_text>receive"));
    EXPECT_FALSE(shown(info, "<_layer>gauge"));
    // Drops whatever starting the scene sent, so the count below belongs to the tap.
    clearSent();
    info->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>blank")));
    EXPECT_EQ(sentCount(15082), 1);
}

// --- auto-play result ---

TEST_F(LobbyRewardTest, AutoPlayResultShowsOnceWithItsTexts) {
    // As the expected texts show, the fields are won or lost, ranking points, gold and whether to
    // display the result.
    USER_AUTOPLAY_HISTORY hidden{1, 30, 500, 0};
    lobby->StartScene();
    receive(25022, Fields().rec(hidden));
    EXPECT_EQ(autoPlayPopup(), nullptr) << "isDisplay 0 shows nothing";

    USER_AUTOPLAY_HISTORY win{1, 30, 500, 1};
    receive(25022, Fields().rec(win));
    CCQ7PopupEx* popup = autoPlayPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "<text>message"), "Won");
    EXPECT_EQ(text(popup, "<_text>rankingpoint"), "RP 30");
    EXPECT_EQ(text(popup, "<_text>gold"), "Gold 500");
    EXPECT_TRUE(shown(popup, "<scene>bg_gold"));
    EXPECT_FALSE(shown(popup, "<scene>bg_ranking1"));
    // Showing the popup clears the pending mark. That is why the rebuilt lobby further down shows
    // nothing, although the record is still there.
    EXPECT_EQ(+lobby->getAutoPlayResult().isDisplay, 0);
    clearSent();
    lobby->OnAutoPlayPopupCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(sentCount(15024), 1) << "closing tells the server it was shown";
    // Thirty frames of 0.05 seconds give the popup 1.5 seconds to close before the scene ends.
    gfx::test::stepFrames(30, 0.05f);

    lobby->EndScene();
    lobby->StartScene();
    EXPECT_EQ(autoPlayPopup(), nullptr) << "a shown result is not shown again";

    USER_AUTOPLAY_HISTORY loss{0, 12, 0, 1};
    // Ended first, so the message finds no lobby layer. The result then has to wait, with its mark
    // still set, until StartScene builds the layer.
    lobby->EndScene();
    receive(25022, Fields().rec(loss));
    EXPECT_EQ(+lobby->getAutoPlayResult().isDisplay, 1) << "pending until the lobby is built";
    lobby->StartScene();
    popup = autoPlayPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "<text>message"), "Lost");
    // A loss uses its own text control and background, the ones ending in 1, and no gold
    // background, while a win uses the plain ones.
    EXPECT_EQ(text(popup, "<_text>rankingpoint1"), "RP lost 12");
    EXPECT_FALSE(shown(popup, "<scene>bg_gold"));
    EXPECT_FALSE(shown(popup, "<scene>bg_ranking"));
    EXPECT_TRUE(shown(popup, "<scene>bg_ranking1"));
}
