// @file The chance card, defence, block choice, auto-play, turn-order, island escape and black-hole popups with the
// board's openers: forms by data, the answers to the controller or the server, the tutorial rules, the badge's
// throttle over stepped time and the escape rows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalDataTypes.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/CKitbrookPopups.h"
#include "ingame/scene/popups/CAutoPlayPopUps.h"
#include "ingame/scene/popups/CBlockChoiceNotices.h"
#include "ingame/scene/popups/CChanceCardPopUps.h"
#include "ingame/scene/popups/CDecisionTurnPopUp.h"
#include "ingame/scene/popups/CDefencePopUps.h"
#include "ingame/scene/popups/CEscapeIslandPopUp.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/CRgnInfo.h"
#include "script/cScriptSystem.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;

namespace {

/// The controller of the scene: records the popups' answers.
class AnswerController : public cMapBase {
public:
    // The result is autoreleased, so the caller has to take its own reference, as SetUp does with
    // the answers member.
    static AnswerController* make() {
        auto* map = new AnswerController();
        return gfx::init_autorelease(map, [](auto* made) { return made->init(); });
    }
    template <class... A>
    void rec(const char* name, A... args) {
        // The "map." prefix separates these records from the board's, which go into the same
        // calls() list. A check with seat 0 and both flags set reads
        // "map.NET_CHANCE_CARD_CHECK(0,true,true)".
        calls().push_back(callText("map.", name, args...));
    }
    // The sender argument is left out of the record because its pointer value differs between
    // runs. Like the other overrides here except NET_AUTOPLAY, this one does not call the base
    // class, so the answer ends in the list.
    void NET_CHANCE_CARD_CHECK(int d, CMessengerObject*, bool a, bool b) override { rec("NET_CHANCE_CARD_CHECK", d, a, b); }
    void NET_STORY_EFFECT_SKIP(int d, CMessengerObject*, int v, bool a, bool b) override {
        rec("NET_STORY_EFFECT_SKIP", d, v, a, b);
    }
    void NET_KEEP_CHANCE_CARD_USE(int d, CMessengerObject*, int v, bool a) override { rec("NET_KEEP_CHANCE_CARD_USE", d, v, a); }
    void NET_CHANGE_STRUCT_SHOW(int d, CMessengerObject*, int v, bool a) override { rec("NET_CHANGE_STRUCT_SHOW", d, v, a); }
    void NET_SPACE_TRAVEL(int d, CMessengerObject*, int v, bool a) override { rec("NET_SPACE_TRAVEL", d, v, a); }
    void NET_BLACKHOLE(int d, CMessengerObject*, int v, bool a) override { rec("NET_BLACKHOLE", d, v, a); }
    void NET_MOVE_SPECIAL_RGN_CHOICE_DONE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_MOVE_SPECIAL_RGN_CHOICE_DONE", d, a, b);
    }
    void NET_SHADOW_WANT_MOVE(int d, CMessengerObject*, int a, int b) override { rec("NET_SHADOW_WANT_MOVE", d, a, b); }
    void NET_REMOTE_TAKE_OVER(int d, CMessengerObject*, int a, int b) override { rec("NET_REMOTE_TAKE_OVER", d, a, b); }
    void NET_TRAVEL_MYLAND_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_MYLAND_MOVE_CHOICE", d, a, b);
    }
    void NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE", d, a, b);
    }
    void NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int d, CMessengerObject*, int a, int b) override {
        rec("NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE", d, a, b);
    }
    void NET_AUTOPLAY(int d, CMessengerObject* s, char level) override {
        // The cast records the level as a number, so the tests can compare with
        // "map.NET_AUTOPLAY(0,0)" and not with a raw character.
        rec("NET_AUTOPLAY", d, static_cast<int>(level));
        cMapBase::NET_AUTOPLAY(d, s, level);  // the controller decides whether it is sent
    }
    void NET_DECIDED_PLAY_TURN(int d, CMessengerObject*, int card) override { rec("NET_DECIDED_PLAY_TURN", d, card); }
    void NET_ISLAND_CHARGE_PAY(int d, CMessengerObject*, int choice) override { rec("NET_ISLAND_CHARGE_PAY", d, choice); }
};

/// The notice rows the choice popups use; notice kind n shows scene "notice_n".
const std::vector<int> kNoticeKinds = {0, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 43, 44, 45, 46, 47,
                                       50, 52, 53, 54, 56, 57, 58, 59, 60, 61};

// Runs the real popups and the real board openers against generated sprites, texts and data rows.
// A test opens a popup, feeds it a command or steps time, then reads calls() for controller and
// board records and the net object for messages sent directly.
class ChoicePopupsTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        answers = AnswerController::make();
        // The recording controller is attached under the game's controller tag, which puts it in
        // the controller's place in the scene before a popup is opened.
        scene->addChild(answers.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        ::mkdir((dir->path() + "/Data").c_str(), 0755);
        // The search path has to be registered before writeData, because the loaders there are
        // given relative names such as "Data/IngameNotice.dat".
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        writeSprites();
        writeStrings();
        writeData();
        // Frames advance the nodes under the running scene, so the game scene is hung below it;
        // without this the slides, fades and auto-close delays would not progress under step().
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        // Cleared last, so that nothing recorded or sent while setting up is counted by a test.
        calls().clear();
        net->clearSentMessages();
    }
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = savedFont;
        // gStrTable points at the strings member, which dies with the fixture, so the old pointer
        // has to be back before that.
        gStrTable = savedStrings;
        hideTutorialOverlay();
        // Story mode and the tutorial overlay are switched on by single tests; both are reset here
        // so that an early ASSERT return cannot carry them into the next test.
        storytest::SetStoryMode(false);
        // The scene leaves the director's running scene and the controller leaves the game scene
        // before the base fixture takes its own objects down.
        scene->removeFromParent();
        answers->removeFromParent();
        answers.reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    // Adds a track that shows another scene of the same file. The scene argument is an index in
    // the order the scenes were added: 0 is "cell" in these files, and 1 is "timer" in the
    // turn-order file.
    static void button(q7spr::MultiScene& m, const std::string& name, int scene = 0) {
        auto& t = m.track(name, 1);
        t.scene = scene;
        t.hasHeader = true;
    }
    // The key can be a template itself, such as "fee ##SERVICEFEE##". Tests read it back with the
    // placeholder filled in, or unchanged when the popup supplies no value.
    static void textCtrl(q7spr::MultiScene& m, const std::string& name, const char* key = "k_none") {
        m.track(name, 4).setScript(key, 0, 0, 200, 20);
    }
    static q7spr::MultiScene& multi(Q7SprWriter& w, const std::string& name) {
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {400, 300});
        return m;
    }
    static void cellScene(Q7SprWriter& w, const std::string& name, unsigned ms) {
        auto& s = w.scene(name, ms);
        s.cell(0, 0, 100, 40, -1, 0);
        s.bound(0, {0, 0}, {100, 40});
    }
    void writeSprites() {
        Q7SprWriter card;
        card.sheet(32, 16);
        // Has to be the first scene of its file, because button() refers to index 0 unless told
        // otherwise.
        cellScene(card, "cell", 500);
        cellScene(card, "BackGround_3", 500);
        // The name matches text4 of the fortune card row in writeData, which is how card 2 gets
        // its one picture node.
        cellScene(card, "pic_2", 500);
        textCtrl(multi(card, "Name"), "<text>Name", "##USERNAME##");
        // Each form gets the same full set of controls, so the card test tells them apart by the
        // scene name the popup chose and not by which controls exist.
        for (const char* name : {"UseCard", "GetCard", "OkCard", "CloseCard", "Chance"}) {
            auto& m = multi(card, name);
            for (const char* b : {"<btn>use", "<btn>get", "<btn>pass", "<btn>ok", "<btn>close", "<scene>back",
                                  "<scene>front"})
                button(m, b);
            for (const char* l : {"<layer>card", "<layer>Name"}) m.track(l, 4).setScript("", 0, 0, 100, 100);
            textCtrl(m, "<text>Subject");
            textCtrl(m, "<text>Contents");
        }
        ASSERT_TRUE(card.write(dir->path() + "/spr/GameChanceCardBase.q7spr"));

        Q7SprWriter notice;
        notice.sheet(32, 16);
        cellScene(notice, "cell", 500);
        // These scenes share one superset of controls. A control that a popup does not offer
        // therefore exists and has to be hidden by the popup, which gives the visibility checks a
        // meaning.
        for (const char* name : {"Change", "Defence_1", "Defence_2", "EscapeIsland", "Pop_BlackHole", "BackRhombus1",
                                 "popRpDefence3_N"}) {
            auto& m = multi(notice, name);
            for (const char* b : {"<btn>ok", "<btn>cancel", "<btn>close", "<btn>closeBtn", "<scene>step1",
                                  "<scene>step1_d", "<scene>step2", "<scene>step2_d"})
                button(m, b);
            // Makes three versions of each escape row: rows 1 and 2 as "<btn>btn_1_0" to
            // "<btn>btn_2_2", row 3 as "<scene>btn_3_0" to "<scene>btn_3_2". The popup shows one
            // version per row.
            for (int r = 1; r <= 3; ++r)
                for (int j = 0; j < 3; ++j)
                    button(m, (r == 3 ? "<scene>btn_" : "<btn>btn_") + std::to_string(r) + "_" + std::to_string(j));
            for (const char* t : {"<text>3", "<text>4", "<_text>itemValue_2_0", "<_text>itemValue_2_1",
                                  "<_text>itemValue_1_0"})
                textCtrl(m, t);
            // Defence_2 takes the block and effect template for the attack defence; the other
            // scenes take the fee template that the toll defence fills.
            textCtrl(m, "<text>1", std::string(name) == "Defence_2" ? "##BLOCK##:##EFFECT##" : "fee ##SERVICEFEE##");
            textCtrl(m, "<text>2", "fee ##SERVICEFEE##");
            textCtrl(m, "<text>titlename", "k_title");
        }
        for (int kind : kNoticeKinds) {
            // The name has to agree with strMultiSceneName in writeData; a kind missing from
            // kNoticeKinds would have neither a scene nor a row.
            auto& m = multi(notice, "notice_" + std::to_string(kind));
            for (const char* b : {"<btn>cancel", "<btn>taxOk", "<scene>check1", "<scene>check2", "<scene>step2",
                                  "<scene>step2_d"})
                button(m, b);
            textCtrl(m, "<text>2", "v=##VALUE##");
            textCtrl(m, "<text>4");
        }
        ASSERT_TRUE(notice.write(dir->path() + "/spr/pop_notice_base.q7spr"));

        Q7SprWriter autoPlay;
        autoPlay.sheet(32, 16);
        cellScene(autoPlay, "cell", 500);
        for (const char* name : {"Auto_me", "Auto"}) button(multi(autoPlay, name), "<btn>autoPlay");
        ASSERT_TRUE(autoPlay.write(dir->path() + "/spr/GameBtnAuto.q7spr"));

        Q7SprWriter turn;
        turn.sheet(32, 16);
        cellScene(turn, "cell", 500);
        // Added second, so its index is 1, the value passed for "<scene>timer" below. The timer
        // tests calculate with its length of 2000 ms.
        cellScene(turn, "timer", 2000);  // the timer's animation: 2 s
        for (const char* s : {"card_back_d1", "card_first", "card_first_other"}) cellScene(turn, s, 500);
        // The number in the scene name is the number of cards: "chooseCard3" holds card0, card1
        // and card2, so getCard(3) finds nothing there.
        for (int count = 1; count <= 4; ++count) {
            auto& m = multi(turn, "chooseCard" + std::to_string(count));
            for (int c = 0; c < count; ++c) button(m, "<btn>card" + std::to_string(c));
            button(m, "<scene>timer", 1);
            m.track("<layer>title", 4).setScript("", 0, 0, 100, 100);
        }
        multi(turn, "selectStart_eft");
        ASSERT_TRUE(turn.write(dir->path() + "/spr/GameWinDecisionPlayTurn.q7spr"));
    }
    void writeStrings() {
        const std::string bytes = fixture::TextsFile({{"k_fee", "fee ##SERVICEFEE##"},
                                                      {"k_attack", "##BLOCK##:##EFFECT##"},
                                                      {"k_value", "v=##VALUE##"},
                                                      {"k_title", "off ##BLOCKNAME##"},
                                                      {"s1194", "halve"},
                                                      {"sp_s1194", "space halve"},
                                                      {"s6327", "dice"},
                                                      {"k_esc0", "escape ##BLOCKNAME##"},
                                                      {"k_esc1", "roll"},
                                                      {"k_pic_title", "Lucky"},
                                                      {"k_pic_text", "A card"}});
        writeTextsAndFont(bytes);
        // The font name and the table pointer are saved before they are replaced; saving after the
        // assignments would make TearDown restore the test's own values.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        ASSERT_TRUE(strings.load((dir->path() + "/ADD_ALL_EX").c_str()));
        // Set after the load has succeeded, so the popups read a filled table. The pointer stays
        // valid while the fixture lives, since it refers to a member.
        gStrTable = &strings;
    }
    template <class T>
    void writeRecords(const std::string& name, const std::vector<T>& rows) {
        FILE* file = std::fopen((dir->path() + "/" + name).c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // The function has to return void for these ASSERTs, and a failed one leaves this function
        // only, not the caller.
        ASSERT_EQ(rows.size(), std::fwrite(rows.data(), sizeof(T), rows.size(), file));
        std::fclose(file);
    }
    void writeData() {
        std::vector<_INGAME_NOTICE> notices;
        for (int kind : kNoticeKinds) {
            // Value initialisation zeroes the fields not set below, so the bytes written to the
            // file are the same on each run.
            _INGAME_NOTICE row{};
            row.iNoticeIndex = kind;
            row.iCancelType = 1;
            std::snprintf(row.strMultiSceneName, sizeof(row.strMultiSceneName), "notice_%d", kind);
            std::snprintf(row.strBgMultiSceneName, sizeof(row.strBgMultiSceneName), "-1");
            notices.push_back(row);
        }
        writeRecords("Data/IngameNotice.dat", notices);
        _stFortuneCardData card{};
        // This is the only fortune card row, so the card form test looks at subject, contents and
        // picture for card 2 alone.
        card.iFortuneCardNum = 2;
        std::snprintf(card.text4, sizeof(card.text4), "pic_2");
        std::snprintf(card.strSubjectKey, sizeof(card.strSubjectKey), "k_pic_title");
        std::snprintf(card.strContentsKey, sizeof(card.strContentsKey), "k_pic_text");
        // The file name carries "_m0" and the extension, while LoadFortuneCardData is given just
        // "Data/FortuneCard" and completes the name itself.
        writeRecords("Data/FortuneCard_m0.dat", std::vector<_stFortuneCardData>{card});
        _ESCAPEISLANDPOPUP_INFO escape{};
        escape.iMapKind = 0;
        // The limit of 16 includes the terminating zero, so a key can have at most 15 characters
        // before snprintf cuts it.
        std::snprintf(escape.stringKey[0], 16, "k_esc0");
        std::snprintf(escape.stringKey[1], 16, "k_esc1");
        writeRecords("Data/EscapeIslandPopup.dat", std::vector<_ESCAPEISLANDPOPUP_INFO>{escape});
        // The global pointer is set to the singleton first, since the three loads below go through
        // it.
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        ASSERT_TRUE(gDataFileMan->LoadInGameNoticeData("Data/IngameNotice.dat"));
        ASSERT_TRUE(gDataFileMan->LoadFortuneCardData("Data/FortuneCard"));
        ASSERT_TRUE(gDataFileMan->LoadEscapeIslandPopupData("Data/EscapeIslandPopup.dat"));
    }

    // Hands the name straight to the popup, with no touch and no check that the button is visible
    // or enabled. The const_cast only satisfies the parameter type; string literals must not be
    // written to.
    static void command(CUIPopUp* popup, const char* name) { popup->OnPreCommand(nullptr, const_cast<char*>(name)); }
    static std::string textOf(CUIPopUp* popup, const char* control) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getPopupUI()->getControl(control));
        // "(none)" keeps an absent or non-text control apart from a text control that is empty.
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    static bool shown(CUIPopUp* popup, const char* control) {
        gfx::Node* node = popup->getPopupUI() ? popup->getPopupUI()->getControl(control) : nullptr;
        // Returns false for a popup without UI, for an unknown control and for a hidden one alike,
        // so a mistyped name would also satisfy EXPECT_FALSE.
        return node && node->isVisible();
    }
    // Keeps the controller's records and drops the board's BOARD_ records from the shared list.
    static std::vector<std::string> answersGiven() { return callsOf({"map."}); }
    // Expected amounts go through the game's own formatter, so the tests check the value and do
    // not fix the separators.
    static std::string money(long long v) { return cUtil::NumToMoney(v, -1, "_"); }
    static void step(float seconds) {
        // Runs frames of 10 ms. Adding 0.5 rounds to the nearest frame, so a product that lands
        // just under a whole number, such as 14.9999 for 0.15 s, still gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) gfx::test::stepFrame(0.01f);
    }
    cPlayer* me() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
    // Answers can land in either place, the call list or the sent messages, so both are emptied
    // before a new case.
    void clearRecords() {
        calls().clear();
        net->clearSentMessages();
    }

    gfx::RefPtr<AnswerController> answers;
    // gStrTable points here during a test, so this member must not be destroyed or replaced while
    // popups are open.
    cStringTable strings;
    std::string savedFont;
    cStringTable* savedStrings = nullptr;
};

}  // namespace

// ---- chance cards ----

TEST_F(ChoicePopupsTest, TheCardFormFollowsTheDrawerUseKindAndKeepFlag) {
    // The rules tables of the fixture: card i keeps when i % 3 == 0, uses at once when i is even.
    struct Case {
        int seat;
        int card;
        const char* scene;
    };
    // Card 2 is even and not a multiple of 3, so it gets the use form; 3 is a multiple of 3 and
    // gets the keep form; 1 is neither and gets the plain OK form. Seat 1 watches, so it gets the
    // close form although its card is also 2.
    for (const Case& c : {Case{0, 2, "UseCard"}, Case{0, 3, "GetCard"}, Case{0, 1, "OkCard"}, Case{1, 2, "CloseCard"}}) {
        // The factory also attaches the popup to the scene. The reference held here keeps the
        // object alive after it closes, so that getParent() can still be read.
        gfx::RefPtr<CChanceCardPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(c.seat, c.card, false));
        ASSERT_TRUE(popup) << c.scene;
        EXPECT_STREQ(c.scene, popup->getSceneName());
        EXPECT_EQ(c.scene, popup->getPopupUI()->getMultiSceneName());
        EXPECT_EQ(popup.get(), scene->getChildWithZorderTag(0x8000, 4));
        EXPECT_EQ(c.seat != 0, !popup->getPopupUI()->getControl("<layer>Name")->getChildren().empty())
            << "only a watcher sees the drawer's name tag";
        if (c.card == 2) {
            EXPECT_EQ("Lucky", textOf(popup.get(), "<text>Subject"));
            EXPECT_EQ("A card", textOf(popup.get(), "<text>Contents"));
            EXPECT_EQ(1u, popup->getPopupUI()->getControl("<layer>card")->getChildren().size());
        }
        if (c.seat == 0) {
            // 3.2 s lies past the 3 s after which a watcher's card closes, so a card still open
            // here has no such timer.
            step(3.2f);
            EXPECT_EQ(scene.get(), popup->getParent()) << "the drawer's card waits for the answer";
            popup->PopupClose();
        } else {
            // The two steps bracket the limit: still open at 2.9 s, gone at 3.1 s.
            step(2.9f);
            EXPECT_EQ(scene.get(), popup->getParent());
            step(0.2f);
            EXPECT_EQ(nullptr, popup->getParent()) << "a watcher's card closes after 3 s";
        }
    }
    // Neither PopupClose nor the watcher's timed close counts as an answer; that takes a button.
    EXPECT_TRUE(answersGiven().empty());
}

// Each button is tried on a fresh popup for the drawer's seat. Get and use both answer
// (true,true), close and pass both answer (false,false), and the answer also closes the card.
TEST_F(ChoicePopupsTest, CardButtonsAnswerUseOrNotAndTellTheTutorial) {
    struct Case {
        const char* button;
        const char* answer;
    };
    for (const Case& c : {Case{"<btn>get", "map.NET_CHANCE_CARD_CHECK(0,true,true)"},
                          Case{"<btn>use", "map.NET_CHANCE_CARD_CHECK(0,true,true)"},
                          Case{"<btn>close", "map.NET_CHANCE_CARD_CHECK(0,false,false)"},
                          Case{"<btn>pass", "map.NET_CHANCE_CARD_CHECK(0,false,false)"}}) {
        clearRecords();
        gfx::RefPtr<CChanceCardPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(0, 3, false));
        ASSERT_TRUE(popup);
        // An unknown command has to leave the card open, otherwise the check after the real button
        // would prove nothing.
        command(popup.get(), "<btn>other");
        EXPECT_EQ(scene.get(), popup->getParent());
        command(popup.get(), c.button);
        EXPECT_EQ(std::vector<std::string>{c.answer}, answersGiven()) << c.button;
        EXPECT_EQ(nullptr, popup->getParent());
    }
    showTutorialOverlay(true);
    // Set to 0 first, so that the 100 read at the end must come from the close command.
    runtime->setButtonClick(0);
    gfx::RefPtr<CChanceCardPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(1, 3, false));
    ASSERT_TRUE(popup);
    // The popup belongs to seat 1, which outside the tutorial would have closed after 3 s.
    step(3.5f);
    EXPECT_EQ(scene.get(), popup->getParent()) << "no watcher auto-close during the tutorial";
    command(popup.get(), "<btn>close");
    EXPECT_EQ(100, runtime->getButtonClick());
}

// Seat 2 watches. With the close button disabled and no timed close, a touch is what ends the
// card, and it also asks the controller to skip the effect.
TEST_F(ChoicePopupsTest, InStoryModeAWatchersTapClosesTheCardAndSkipsItsEffect) {
    storytest::SetStoryMode(true);
    gfx::RefPtr<CChanceCardPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(2, 2, false));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(dynamic_cast<CCQ7MenuItemSprite*>(popup->getPopupUI()->getControl("<btn>close"))->getIsEnabled());
    step(3.5f);
    EXPECT_EQ(scene.get(), popup->getParent()) << "story mode keeps the watcher's card";
    EXPECT_TRUE(popup->onTouchBegan(nullptr, nullptr));
    popup->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(std::vector<std::string>{"map.NET_STORY_EFFECT_SKIP(0,0,true,false)"}, answersGiven());
    // The answer is recorded at once, but the removal is checked a few frames later, so the test
    // does not demand that the card leaves inside the touch handler.
    step(0.05f);
    EXPECT_EQ(nullptr, popup->getParent());
    gfx::RefPtr<CChanceCardPopUp> own(INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(0, 2, false));
    ASSERT_TRUE(own);
    // Returning false lets the touch go on to the buttons below, which the drawer needs.
    EXPECT_FALSE(own->onTouchBegan(nullptr, nullptr)) << "the drawer answers with the buttons";
}

TEST_F(ChoicePopupsTest, TheOpenerShowsTheCardAfterTheDrawAnimation) {
    // The qualified name bypasses virtual dispatch and runs the real opener; calls the opener
    // itself makes through virtual methods, such as BOARD_HUD_ABILITYEFFECT, still land in the
    // record. The other opener tests rely on the same split.
    board->CObjectBoard::BOARD_POP_CHANCECARD_OPEN(0, nullptr, 2, 0, true);
    auto* popup = dynamic_cast<CChanceCardPopUp*>(scene->getChildWithZorderTag(0x8000, 4));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(std::vector<std::string>{"BOARD_HUD_ABILITYEFFECT(0,0,3,-1,0)"}, callsOf({"BOARD_HUD_ABILITYEFFECT"}));
    // The popup exists at once and just its UI is hidden, so code looking it up by tag during the
    // animation already finds it.
    EXPECT_FALSE(popup->getPopupUI()->isVisible());
    int draws = 0;
    for (gfx::Node* child : scene->getChildren())
        draws += child->getLocalZOrder() == 0x8000 && dynamic_cast<CCQ7AnimationUILayerEx*>(child) != nullptr;
    EXPECT_EQ(1, draws) << "the draw animation on the scene";
    // Hidden at 1.1 s and visible at 1.2 s, so the delay of the UI lies between those two.
    step(1.1f);
    EXPECT_FALSE(popup->getPopupUI()->isVisible());
    step(0.1f);
    EXPECT_TRUE(popup->getPopupUI()->isVisible());
    popup->PopupClose();
    // Without the show flag nothing waits.
    board->CObjectBoard::BOARD_POP_CHANCECARD_OPEN(0, nullptr, 2, 1, false);
    popup = dynamic_cast<CChanceCardPopUp*>(scene->getChildWithZorderTag(0x8000, 4));
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->getPopupUI()->isVisible());
}

TEST_F(ChoicePopupsTest, TheBlockSelectNoticeTakesItsKindFromTheSubType) {
    // Pairs of sub type and notice kind. Sub types 12, 16 and 17 share kind 0 with 3, which lies
    // outside the run 11 to 19 and stands for values without a kind of their own.
    const std::vector<std::pair<int, int>> table = {{11, 17}, {12, 0}, {13, 18}, {14, 19}, {15, 20}, {16, 0},
                                                    {17, 0},  {18, 21}, {19, 22}, {3, 0}};
    for (const auto& [sub, kind] : table) {
        // The static mapping is checked alone and then through the scene the popup loaded, so a
        // popup that ignored its own mapping would fail the second check.
        EXPECT_EQ(kind, CChanceSelectNoticePopUp::noticeKindOf(sub)) << sub;
        gfx::RefPtr<CChanceSelectNoticePopUp> popup(INGAME::POPUP::nodeFromUIPopup<CChanceSelectNoticePopUp>(0, sub));
        ASSERT_TRUE(popup) << sub;
        EXPECT_EQ(sub, popup->GetSubType());
        EXPECT_EQ("notice_" + std::to_string(kind), popup->getPopupUI()->getMultiSceneName());
        EXPECT_TRUE(popup->GetStopKeypadFlag());
        popup->PopupClose();
    }
    board->CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, nullptr, 0, 13);
    // The notice sits in the scene under its popup type, 15, and not under the sub type 13 passed
    // to the opener.
    EXPECT_NE(nullptr, scene->getChildWithZorderTag(0x8000, 15));
    EXPECT_EQ(std::vector<std::string>{"BOARD_DEFAULT_FOCUS(0)"}, callsOf({"BOARD_DEFAULT_FOCUS"}));
}

TEST_F(ChoicePopupsTest, TwoTransferCallsKeepOneGuideAndOnlyAdvanceItsStep) {
    board->CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, nullptr, 0, 1);
    // This guide is a child of the board, not of the scene, and its tag joins the base 0x8000 with
    // type 13, giving 0x800d.
    auto* transfer = dynamic_cast<CTransferPopUp*>(board->getChildByTag(0x8000 | 13));
    ASSERT_NE(nullptr, transfer);
    // The generated scene does contain "<btn>cancel", so this checks that the popup hides it.
    EXPECT_FALSE(shown(transfer, "<btn>cancel")) << "the transfer has no cancel";
    // Step 1 shows text 3 with step1_d and step2; step 2 swaps to text 1 with step1 and step2_d.
    // Both sides of each pair are tested, because showing the new controls without hiding the old
    // ones would overlap them.
    EXPECT_TRUE(shown(transfer, "<text>3") && shown(transfer, "<scene>step1_d") && shown(transfer, "<scene>step2"));
    EXPECT_FALSE(shown(transfer, "<text>1") || shown(transfer, "<scene>step1") || shown(transfer, "<scene>step2_d"));
    EXPECT_EQ(std::vector<std::string>{"BOARD_BACKGROUND_DELETE(0,13,true)"}, callsOf({"BOARD_BACKGROUND_DELETE"}));
    calls().clear();
    board->CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, nullptr, 0, 2);
    // The same pointer under the same tag means the second call reused the guide; the count that
    // follows also rules out a second one attached under another tag.
    EXPECT_EQ(transfer, board->getChildByTag(0x8000 | 13));
    int guides = 0;
    for (gfx::Node* child : board->getChildren()) guides += dynamic_cast<CTransferPopUp*>(child) != nullptr;
    EXPECT_EQ(1, guides);
    EXPECT_TRUE(callsOf({"BOARD_BACKGROUND_DELETE", "BOARD_DEFAULT_FOCUS"}).empty()) << "only the step changes";
    EXPECT_TRUE(shown(transfer, "<text>1") && shown(transfer, "<scene>step1") && shown(transfer, "<scene>step2_d"));
    EXPECT_FALSE(shown(transfer, "<text>3") || shown(transfer, "<scene>step2"));
    command(transfer, "<btn>cancel");
    EXPECT_EQ(board.get(), transfer->getParent()) << "the transfer answers nothing of its own";
    EXPECT_TRUE(sentIds().empty());
    // The delete closes the exchange first, then the transfer.
    board->CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(0, nullptr);
    // The order in the list matters: type 14, the exchange, comes before type 13, the transfer.
    EXPECT_EQ((std::vector<std::string>{"BOARD_BACKGROUND_DELETE(0,14,true)", "BOARD_BACKGROUND_DELETE(0,13,true)"}),
              callsOf({"BOARD_BACKGROUND_DELETE"}));
}

// Cancelling sends message 13013, puts the blocks back to state 1 and closes the guide. While the
// tutorial overlay is up, the same command changes nothing.
TEST_F(ChoicePopupsTest, ExchangeCancelRefusesTheAttackExceptDuringTheTutorial) {
    board->CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, nullptr, 0, 1);
    auto* exchange = dynamic_cast<CExchangePopUp*>(board->getChildByTag(0x8000 | 14));
    ASSERT_NE(nullptr, exchange);
    EXPECT_TRUE(shown(exchange, "<btn>cancel"));
    EXPECT_NE(nullptr, board->getChildByTag(5211)) << "the dimmed background BackRhombus1";
    // State 3 differs from the normal state 1, so the reset done by the cancel can be seen
    // afterwards.
    for (CObjectBlock* block : g_pObjBlock) block->changeState(3);
    showTutorialOverlay(true);
    command(exchange, "<btn>cancel");
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(board.get(), exchange->getParent());
    hideTutorialOverlay();
    calls().clear();
    // The cancel takes the popup off the board, which may drop the last other reference; this one
    // keeps the later getParent() call valid.
    gfx::RefPtr<CExchangePopUp> keep(exchange);
    command(exchange, "<btn>cancel");
    ASSERT_EQ(std::vector<int>{13013}, sentIds());
    // The body starts with the server seat, then a zero byte, then 12 and three zeros as 32-bit
    // values.
    EXPECT_EQ(Fields().i32(kMe).u8(0).i32(12).i32(0).i32(0).i32(0).str(), sentBody(0));
    for (CObjectBlock* block : g_pObjBlock) EXPECT_EQ(1, block->getState());
    EXPECT_EQ(nullptr, exchange->getParent());
    // The cancel passes false as the last argument, where the openers and the delete call pass
    // true.
    EXPECT_EQ(std::vector<std::string>{"BOARD_BACKGROUND_DELETE(0,14,false)"}, callsOf({"BOARD_BACKGROUND_DELETE"}));
}

// ---- defence ----

TEST_F(ChoicePopupsTest, TollDefenceShowsTheTollAndHalfForCardTwenty) {
    struct Case {
        int card;
        std::string first;
        std::string second;
    };
    // Only card 20 fills the second line, with half the toll in whole numbers: 1001 / 2 gives 500.
    // Cards 26 and 17 fill the first line only, and card 5 fills neither, so both placeholders
    // stay as written.
    for (const Case& c : {Case{20, "fee " + money(1001), "fee " + money(500)}, Case{26, "fee " + money(1001), "fee ##SERVICEFEE##"},
                          Case{17, "fee " + money(1001), "fee ##SERVICEFEE##"}, Case{5, "fee ##SERVICEFEE##", "fee ##SERVICEFEE##"}}) {
        gfx::RefPtr<CDepenceTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDepenceTollPopUp>(0, c.card, 4, 1001LL));
        ASSERT_TRUE(popup);
        EXPECT_EQ(c.card, popup->GetSubType());
        EXPECT_EQ(c.first, textOf(popup.get(), "<text>1")) << c.card;
        EXPECT_EQ(c.second, textOf(popup.get(), "<text>2")) << c.card;
        popup->PopupClose();
    }
}

TEST_F(ChoicePopupsTest, AttackDefenceNamesTheBlockAndEffectByMapAndAnswers) {
    // The second argument chooses the "sp_" variant of a key. Kinds 16, 17 and 20 have no effect
    // text and give an empty key whichever variant is asked for here.
    EXPECT_STREQ("", CDepenceAttackPopUp::effectKey(16, false));
    EXPECT_STREQ("", CDepenceAttackPopUp::effectKey(17, true));
    EXPECT_STREQ("s1208", CDepenceAttackPopUp::effectKey(18, false));
    EXPECT_STREQ("sp_s1210", CDepenceAttackPopUp::effectKey(19, true));
    EXPECT_STREQ("", CDepenceAttackPopUp::effectKey(20, false));
    struct Case {
        int mapKind;
        int kind;
        const char* effect;
    };
    const std::string block = "(block)";
    // Kind 11 leads to "s1194", which the table gives as "halve"; with map kind 1 the key becomes
    // "sp_s1194" and the text "space halve". Kind 16 has no key, so nothing follows the colon.
    for (const Case& c : {Case{0, 11, "halve"}, Case{1, 11, "space halve"}, Case{0, 16, ""}}) {
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = c.mapKind;
        gfx::RefPtr<CDepenceAttackPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDepenceAttackPopUp>(0, 16, 1, c.kind));
        ASSERT_TRUE(popup);
        const std::string text = textOf(popup.get(), "<text>1");
        // The comparison starts at the colon, because the block name in front comes from the rules
        // tables; the next check just makes sure its placeholder was replaced.
        EXPECT_EQ(std::string(":") + c.effect, text.substr(text.find(':'))) << c.kind;
        EXPECT_EQ(std::string::npos, text.find("##BLOCK##"));
        popup->PopupClose();
    }
    // The room info belongs to a singleton, so the map kind is put back before the answer cases
    // and later tests use it.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = 0;
    for (const char* b : {"<btn>ok", "<btn>cancel"}) {
        clearRecords();
        gfx::RefPtr<CDepenceAttackPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDepenceAttackPopUp>(0, 16, 1, 11));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup.get(), scene->getChildWithZorderTag(0x8000, 22));
        command(popup.get(), b);
        // "<btn>" takes five characters, so b[5] is the first letter of the button's name: 'o' for
        // ok expects true, 'c' for cancel expects false.
        EXPECT_EQ(std::vector<std::string>{std::string("map.NET_KEEP_CHANCE_CARD_USE(0,16,") +
                                           (b[5] == 'o' ? "true)" : "false)")},
                  answersGiven());
        EXPECT_EQ(nullptr, popup->getParent());
    }
    // The opener turns the server seat into the client seat; the toll opener clears the overlays first.
    board->CObjectBoard::BOARD_POP_TOLL_DEFENCE(0, nullptr, kMe, 20, 3, 800);
    auto* toll = dynamic_cast<CDepenceTollPopUp*>(scene->getChildWithZorderTag(0x8000, 21));
    ASSERT_NE(nullptr, toll);
    // Server seat kMe becomes client seat 0, the local player. The attack opener below is given
    // server seat 0 and ends at client seat 1.
    EXPECT_EQ(0, toll->getSeat());
    board->CObjectBoard::BOARD_POP_ATTACK_DEFENCE(0, nullptr, 0, 16, 3, 12);
    auto* attack = dynamic_cast<CDepenceAttackPopUp*>(scene->getChildWithZorderTag(0x8000, 22));
    ASSERT_NE(nullptr, attack);
    EXPECT_EQ(1, attack->getSeat());
}

// The notice is not created through the popup factory, so the test gives it a parent and puts that
// into the running scene, where its closing animation can run.
TEST_F(ChoicePopupsTest, TheRankPointNoticeShrinksAwayAfterOk) {
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    cDefenceRPConfirm* confirm = cDefenceRPConfirm::node();
    ASSERT_NE(nullptr, confirm);
    parent->addChild(confirm);
    gfx::Director::getInstance()->getRunningScene()->addChild(parent.get());
    ASSERT_NE(nullptr, confirm->getPopup());
    // The notice removes itself when the animation ends, and this reference lets the test look at
    // it afterwards.
    gfx::RefPtr<cDefenceRPConfirm> keep(confirm);
    confirm->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_EQ(parent.get(), confirm->getParent()) << "the name is compared with case";
    confirm->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    step(0.2f);
    // After 0.2 s the notice is enlarged to about 1.2 and still attached; by 0.35 s it has left
    // its parent and released its inner popup.
    EXPECT_NEAR(1.2f, confirm->getScale(), 0.05f);
    EXPECT_EQ(parent.get(), confirm->getParent());
    step(0.15f);
    EXPECT_EQ(nullptr, confirm->getParent());
    EXPECT_EQ(nullptr, confirm->getPopup());
    parent->removeFromParent();
}

// ---- block choice notices ----

TEST_F(ChoicePopupsTest, EachNoticeHasItsKindAndItsOwnCancelAnswer) {
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // carry their arguments themselves.
        CUIPopUp* (*make)();
        int type;
        int kind;
        const char* cancel;
        std::vector<std::string> answers;  // controller answers
        std::vector<int> sent;             // or messages sent directly
        std::string body;
        // True for the arrival gate alone: its cancel closes the popup and resets the blocks even
        // while the tutorial overlay is up.
        bool answersDuringScript;
    };
    const std::string seatOnly = Fields().i32(kMe).str();
    const std::vector<Case> cases = {
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CCOlympicPopUp>(0, 0); }, 5, 14, "<btn>cancel", {},
         {13009}, Fields().i32(kMe).i32(0).str(), false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CFreeBuildPopUp>(0); }, 6, 16, "<btn>cancel",
         {"map.NET_CHANGE_STRUCT_SHOW(0,0,false)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CSpaceTravePopUp>(0, 3); }, 7, 15, "<btn>cancel",
         {"map.NET_SPACE_TRAVEL(0,0,false)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CBlackHolePopUp>(0); }, 8, 52, "<btn>cancel",
         {"map.NET_BLACKHOLE(0,0,false)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CCArrivalGatePopup>(0); }, 9, 23, "<btn>cancel", {},
         {}, "", true},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CAdventureTowerPopUp>(0); }, 11, 43, "<btn>taxOk",
         {"map.NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0,0,0)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CMagicConstructPopUp>(0); }, 35, 45, "<btn>cancel",
         {}, {30024}, Fields().i32(kMe).i32(-1).str(), false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CThrowFestivalPopUp>(0, 7); }, 37, 44,
         "<btn>cancel", {}, {30027}, Fields().i32(kMe).i32(-1).str(), false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CExchangeBlockPopUp>(0, 1); }, 39, 47,
         "<btn>cancel", {}, {30026}, Fields().i32(kMe).u8(0).i32(0).i32(-1).i32(-1).i32(-1).str(), false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CPopupSelectPlayer>(0); }, 50, 53, "<btn>cancel",
         {"map.NET_SHADOW_WANT_MOVE(0,0,1)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CPopupRemoteTakeOver>(0); }, 51, 54, "<btn>cancel",
         {"map.NET_REMOTE_TAKE_OVER(0,0,1)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CPopupTravelMyLandChoice>(0); }, 52, 57,
         "<btn>cancel", {"map.NET_TRAVEL_MYLAND_MOVE_CHOICE(0,0,1)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CPopupTravelMyLandLineChoice>(0, true); }, 53, 59,
         "<btn>cancel", {"map.NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(0,0,1)"}, {}, "", false},
        {[]() -> CUIPopUp* { return INGAME::POPUP::nodeFromUIPopup<CPopupTravelSpecialRgnMoveChoice>(0, false); }, 54,
         60, "<btn>cancel", {"map.NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(0,0,1)"}, {}, "", false},
    };
    for (const Case& c : cases) {
        clearRecords();
        // Each popup is created after the records are cleared, so the checks cover this case
        // alone.
        gfx::RefPtr<CUIPopUp> popup(c.make());
        ASSERT_TRUE(popup) << c.type;
        EXPECT_EQ(c.type, popup->GetType());
        EXPECT_TRUE(popup->IsNoticePopup());
        EXPECT_EQ("notice_" + std::to_string(c.kind), popup->getPopupUI()->getMultiSceneName()) << c.type;
        // The low byte of the tag is the popup type, whether or not a placement adds the base
        // 0x8000 above it.
        EXPECT_EQ(c.type, popup->getTag() & 0xff) << "attached by placement";
        // Any state other than 1 would do; 25 makes it visible whether the cancel has reset the
        // blocks or left them alone.
        for (CObjectBlock* block : g_pObjBlock) block->changeState(25);
        // During the tutorial the cancel does nothing (the arrival gate still resets the blocks).
        showTutorialOverlay(true);
        command(popup.get(), c.cancel);
        hideTutorialOverlay();
        // The popup has gone at this point exactly for the cases that answer during the script, so
        // both directions are tested in one line.
        EXPECT_EQ(c.answersDuringScript, popup->getParent() == nullptr) << c.type;
        if (!c.answersDuringScript) {
            EXPECT_TRUE(answersGiven().empty() && sentIds().empty()) << c.type;
            EXPECT_EQ(25, g_pObjBlock[0]->getState()) << c.type;
            // Other buttons do nothing; the own cancel answers.
            command(popup.get(), std::string(c.cancel) == "<btn>cancel" ? "<btn>taxOk" : "<btn>cancel");
            // The tower notice cancels with "<btn>taxOk" while the others use "<btn>cancel", so
            // each popup has just been sent the name that belongs to the other kind.
            EXPECT_EQ(scene.get(), popup->getParent()) << c.type;
            command(popup.get(), c.cancel);
        }
        EXPECT_EQ(nullptr, popup->getParent()) << c.type;
        for (CObjectBlock* block : g_pObjBlock) EXPECT_EQ(1, block->getState()) << c.type;
        EXPECT_EQ(c.answers, answersGiven()) << c.type;
        EXPECT_EQ(c.sent, sentIds()) << c.type;
        if (!c.body.empty()) {
            // Compares as many characters as the expected text has, so fields that follow in the
            // real message are not checked here.
            EXPECT_EQ(c.body, sentBody(0).substr(0, c.body.size())) << c.type;
        }
    }
}

TEST_F(ChoicePopupsTest, NoticeValuesAndKindsByArgument) {
    gfx::RefPtr<CUIPopUp> festival(INGAME::POPUP::nodeFromUIPopup<CCOlympicPopUp>(0, 0));
    ASSERT_TRUE(festival);
    // The host's festival turns level 0 into 2 for display, while the thrown festival below shows
    // its argument of 0 unchanged.
    EXPECT_EQ("v=2", textOf(festival.get(), "<text>2")) << "level 0 shows 2";
    gfx::RefPtr<CUIPopUp> thrown(INGAME::POPUP::nodeFromUIPopup<CThrowFestivalPopUp>(0, 0));
    ASSERT_TRUE(thrown);
    EXPECT_EQ("v=0", textOf(thrown.get(), "<text>2")) << "the thrown festival's value stays";
    // Runs through all combinations of three flag bits. Only the bit worth 4 changes the notice: 3
    // still gives notice_15, while 4 to 7 give notice_56.
    for (int flags = 0; flags < 8; ++flags) {
        gfx::RefPtr<CUIPopUp> travel(INGAME::POPUP::nodeFromUIPopup<CSpaceTravePopUp>(0, flags));
        ASSERT_TRUE(travel);
        EXPECT_EQ(flags >= 4 ? "notice_56" : "notice_15", travel->getPopupUI()->getMultiSceneName()) << flags;
        travel->PopupClose();
    }
    gfx::RefPtr<CUIPopUp> line(INGAME::POPUP::nodeFromUIPopup<CPopupTravelMyLandLineChoice>(0, false));
    gfx::RefPtr<CUIPopUp> special(INGAME::POPUP::nodeFromUIPopup<CPopupTravelSpecialRgnMoveChoice>(0, true));
    ASSERT_TRUE(line && special);
    // The flag picks between two notices for each choice: false gives 58 for the line travel where
    // true gave 59 in the table above, and true gives 61 for the special region where false gave
    // 60.
    EXPECT_EQ("notice_58", line->getPopupUI()->getMultiSceneName());
    EXPECT_EQ("notice_61", special->getPopupUI()->getMultiSceneName());
    for (int stepNo : {0, 1}) {
        gfx::RefPtr<CUIPopUp> exchange(INGAME::POPUP::nodeFromUIPopup<CExchangeBlockPopUp>(0, stepNo));
        ASSERT_TRUE(exchange);
        // Step 1 shows check2 and step2, step 0 shows check1 and step2_d. For the opposite step
        // the joined condition is already false when one of the two is hidden.
        EXPECT_EQ(stepNo != 0, shown(exchange.get(), "<scene>check2") && shown(exchange.get(), "<scene>step2"));
        EXPECT_EQ(stepNo == 0, shown(exchange.get(), "<scene>check1") && shown(exchange.get(), "<scene>step2_d"));
        exchange->PopupClose();
    }
}

// Each opener must clear the overlays and attach its popup under its type. Types 6 and 37 do not
// close an older notice first, and type 9 does not move the focus.
TEST_F(ChoicePopupsTest, OpenersCloseTheOldNoticeAndFocusWhereTheyShould) {
    struct Case {
        void (*open)(CObjectBoard*);
        int type;
        bool closesOld;
        bool focus;
    };
    const std::vector<Case> cases = {
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(0, nullptr, 0, 1); }, 5, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(0, nullptr, 0); }, 6, false, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_SELECT_TOUR_NOTICE(0, nullptr, 0, 4); }, 7, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(0, nullptr, 0); }, 8, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(0, nullptr, 0); }, 9, true, false},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(0, nullptr, 0); }, 11, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_MAGICSTRUCT_SELECT(0, nullptr, 0); }, 35, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_THROW_FESTIVAL_SELECT(0, nullptr, 0, 3); }, 37, false, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_FORCEDTAKEOVER_SELECT(0, nullptr, 0); }, 38, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_EXCHANGE_CITY_SELECT(0, nullptr, 0, 1); }, 39, true, true},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, nullptr, 0); }, 49,
         true, true},
    };
    for (const Case& c : cases) {
        calls().clear();
        gfx::RefPtr<gfx::Node> emoticon(gfx::Node::create());
        // This plain node, at the overlay's order and tag 0x80000, shows whether the opener clears
        // what lies there; it has to be added anew for each case because the opener removes it.
        scene->addChild(emoticon.get(), 0x80000, 0x80000);
        c.open(board.get());
        EXPECT_EQ(nullptr, emoticon->getParent()) << c.type << ": overlays cleared";
        EXPECT_NE(nullptr, scene->getChildWithZorderTag(0x8000, c.type)) << c.type;
        const std::string closing = "BOARD_BACKGROUND_DELETE(0," + std::to_string(c.type) + ",true)";
        // Counting the exact record, with the case's own type in it, keeps a delete for some other
        // popup from passing.
        EXPECT_EQ(c.closesOld ? 1u : 0u, callsOf({closing.c_str()}).size())
            << c.type;
        EXPECT_EQ(c.focus ? 1u : 0u, callsOf({"BOARD_DEFAULT_FOCUS"}).size()) << c.type;
    }
    // The delete openers close their board popup.
    calls().clear();
    board->CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(0, nullptr);
    board->CObjectBoard::BOARD_DELETE_TOUR_NOTICE(0, nullptr);
    board->CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(0, nullptr);
    board->CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(0, nullptr);
    board->CObjectBoard::BOARD_POP_DELETE_TOWER_NOTICE(0, nullptr);
    board->CObjectBoard::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, nullptr);
    // These calls have no popup to find by themselves in this check; what counts is the type each
    // one forwards and the order of the six records.
    EXPECT_EQ((std::vector<std::string>{"BOARD_BACKGROUND_DELETE(0,5,true)", "BOARD_BACKGROUND_DELETE(0,7,true)",
                                        "BOARD_BACKGROUND_DELETE(0,8,true)", "BOARD_BACKGROUND_DELETE(0,9,true)",
                                        "BOARD_BACKGROUND_DELETE(0,11,true)", "BOARD_BACKGROUND_DELETE(0,49,true)"}),
              callsOf({"BOARD_BACKGROUND_DELETE"}));
    // A delayed opener posts its telegram and opens when it is due.
    for (gfx::Node* child : std::vector<gfx::Node*>(scene->getChildren()))
        if (dynamic_cast<CUIPopUp*>(child)) child->removeFromParent();
    calls().clear();
    // With a delay of 300 ms the real opener does not open anything yet and records nothing. After
    // 320 ms the telegram is due and arrives as a virtual call with delay 0, so it shows up in the
    // record with seat 2.
    board->CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(300, nullptr, 2);
    EXPECT_TRUE(calls().empty());
    advance(320);
    EXPECT_EQ(std::vector<std::string>{"BOARD_SELECT_BLACKHOLE_NOTICE(0,2)"}, callsOf({"BOARD_SELECT_BLACKHOLE_NOTICE"}));
}

// Checks just the link from opener to popup type. How these notices answer is covered by the
// cancel table.
TEST_F(ChoicePopupsTest, TheControllersMoveChoicesOpenTheirNotices) {
    const std::vector<std::pair<void (*)(CObjectBoard*), int>> cases = {
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_SHADOW_WANT_MOVE(0, nullptr, 0); }, 50},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_REMOTE_TAKE_OVER(0, nullptr, 0); }, 51},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, 0); }, 52},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_LINE_WANT_MOVE(0, nullptr, 0, true); }, 53},
        {[](CObjectBoard* b) { b->CObjectBoard::BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(0, nullptr, 0, false); }, 54},
    };
    for (const auto& c : cases) {
        c.first(board.get());
        auto* popup = dynamic_cast<CUIPopUp*>(scene->getChildWithZorderTag(0x8000, c.second));
        ASSERT_NE(nullptr, popup) << c.second;
        // Closed before the next opener runs, so that each lookup faces a scene without earlier
        // notices.
        popup->PopupClose();
    }
}

// ---- auto-play ----

TEST_F(ChoicePopupsTest, TheBadgeSendsAtMostOneStopPerTwoSecondsOfServerTime) {
    // The level has to be above 0, because for a level that is already 0 the controller sends
    // nothing, as the end of this test shows.
    me()->Ps.cAutoPlay = 2;
    gfx::RefPtr<CAutoPlayPopUp> badge(INGAME::POPUP::nodeFromUIPopup<CAutoPlayPopUp>(-1));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge.get(), scene->getChildByTag(0x800000));
    EXPECT_FALSE(badge->IsUseApprochTimer());
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    // The badge is placed at the right edge of the window, at height 0.
    EXPECT_EQ(gfx::Vec2(window.width, 0.0f), badge->getPopupUI()->getPosition());
    command(badge.get(), "<btn>autoPlay");
    EXPECT_EQ(1u, sentIds().size());
    const int64_t first = badge->getLastPressTime();
    advance(1000);
    command(badge.get(), "<btn>autoPlay");
    advance(1000);
    command(badge.get(), "<btn>autoPlay");  // 2 s later: not more than 2
    EXPECT_EQ(1u, sentIds().size());
    // A refused press must not move the stored time. If it did, the press at 3 s would be just 1 s
    // after the previous one and would be refused too.
    EXPECT_EQ(first, badge->getLastPressTime());
    advance(1000);
    command(badge.get(), "<btn>autoPlay");  // 3 s later
    EXPECT_EQ(2u, sentIds().size());
    // The time is kept in whole seconds, so advancing by 3000 ms adds 3.
    EXPECT_EQ(first + 3, badge->getLastPressTime());
    EXPECT_EQ(scene.get(), badge->getParent()) << "the badge stays";
    // The throttle sits in the badge: four presses gave two calls to the controller, so the
    // refused ones did not get that far.
    EXPECT_EQ(2u, callsOf({"map.NET_AUTOPLAY(0,0)"}).size());
    // Level 0 already: the controller sends nothing.
    net->clearSentMessages();
    me()->Ps.cAutoPlay = 0;
    // Waiting 3 s rules the throttle out, so the silence that follows comes from the controller's
    // look at the level.
    advance(3000);
    command(badge.get(), "<btn>autoPlay");
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(ChoicePopupsTest, TheWarningSlidesInFromBelowAndTheOpenerChoosesByLevel) {
    // Level 1 gives the warning under tag 0x800001; level 2, further down, gives the badge under
    // 0x800000.
    me()->Ps.cAutoPlay = 1;
    board->CObjectBoard::BOARD_POP_AUTOPLAY(0, nullptr);
    auto* warning = dynamic_cast<CPreliminaryAutoPlayPopUp*>(scene->getChildByTag(0x800001));
    ASSERT_NE(nullptr, warning);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x800000));
    const float width = gfx::Director::getInstance()->getLogicalWindowSize().width;
    EXPECT_EQ(gfx::Vec2(width, -150.0f), warning->getPopupUI()->getPosition());
    step(0.15f);
    // Halfway between -150 and 0 after 0.15 s, which fits an even slide of 0.3 s; the next step,
    // to 0.35 s in total, lets it finish.
    EXPECT_NEAR(-75.0f, warning->getPopupUI()->getPosition().y, 2.0f);
    step(0.2f);
    EXPECT_EQ(gfx::Vec2(width, 0.0f), warning->getPopupUI()->getPosition());
    EXPECT_TRUE(huds[0]->getRankingEnabled());
    // The next call replaces the warning by the badge.
    me()->Ps.cAutoPlay = 2;
    board->CObjectBoard::BOARD_POP_AUTOPLAY(0, nullptr);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x800001));
    auto* badge = dynamic_cast<CAutoPlayPopUp*>(scene->getChildByTag(0x800000));
    ASSERT_NE(nullptr, badge);
    // Taken before the delete opener removes the badge from the scene, so the pointer is still
    // valid when its parent is read.
    gfx::RefPtr<CAutoPlayPopUp> keep(badge);
    board->CObjectBoard::BOARD_POP_DEL_AUTOPLAY(0, nullptr);
    EXPECT_EQ(nullptr, badge->getParent());
    // The warning's button closes it and sends nothing.
    gfx::RefPtr<CPreliminaryAutoPlayPopUp> alone(INGAME::POPUP::nodeFromUIPopup<CPreliminaryAutoPlayPopUp>(-1));
    ASSERT_TRUE(alone);
    command(alone.get(), "<btn>autoPlay");
    EXPECT_EQ(nullptr, alone->getParent());
    EXPECT_TRUE(sentIds().empty());
    // Nothing during the tutorial's script layer or after the game-over result.
    showTutorialOverlay(true);
    board->CObjectBoard::BOARD_POP_AUTOPLAY(0, nullptr);
    hideTutorialOverlay();
    // The flag lives in the process-wide cGlobal and is reset right after the call, otherwise
    // later tests would start with an ended game.
    cSingleton<cGlobal>::sharedClass()->m_bGameEnded = true;
    board->CObjectBoard::BOARD_POP_AUTOPLAY(0, nullptr);
    cSingleton<cGlobal>::sharedClass()->m_bGameEnded = false;
    // Both tags are looked up, since either popup would mean that one of the two blocked calls had
    // opened something.
    EXPECT_EQ(nullptr, scene->getChildByTag(0x800000));
    EXPECT_EQ(nullptr, scene->getChildByTag(0x800001));
}

// ---- turn order ----

TEST_F(ChoicePopupsTest, TheLastCardIsPickedForTheLocalPlayer) {
    // The user count of the room is set to the same 3 as the number of cards passed to the opener.
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->NowUserNum = 3;
    board->CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(0, nullptr, 3, 1);
    auto* popup = dynamic_cast<CDecisionTurnPopUp*>(scene->getChildByTag(0x20000));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("chooseCard3", popup->getPopupUI()->getMultiSceneName());
    // Indexes just outside 0 to 2 give null and do not reach into the card list.
    EXPECT_EQ(nullptr, popup->getCard(3));
    EXPECT_EQ(nullptr, popup->getCard(-1));
    board->CObjectBoard::BOARD_DECIDED_PLAY_TURN(0, nullptr, 1, 0);
    // Seat 1 has taken card 0. Two cards remain, so the local player still has a choice and
    // nothing is answered for them.
    EXPECT_TRUE(answersGiven().empty());
    EXPECT_FALSE(popup->getCard(0)->getIsEnabled());
    EXPECT_TRUE(popup->getNoCardOfMine());
    // Seat 2 takes card 2. Card 1 is the last one left and the local player has none, so the popup
    // answers with card 1 without a tap.
    board->CObjectBoard::BOARD_DECIDED_PLAY_TURN(0, nullptr, 2, 2);
    EXPECT_EQ(std::vector<std::string>{"map.NET_DECIDED_PLAY_TURN(0,1)"}, answersGiven());
    EXPECT_EQ(1, board->getTurnCardOwner(0));
    EXPECT_EQ(2, board->getTurnCardOwner(2));
    // Answering does not enter an owner. Card 1 stays at -1 until the decision comes back through
    // BOARD_DECIDED_PLAY_TURN.
    EXPECT_EQ(-1, board->getTurnCardOwner(1));
    // My own pick shows the back and stops the timer.
    board->CObjectBoard::BOARD_DECIDED_PLAY_TURN(0, nullptr, 0, 1);
    EXPECT_FALSE(popup->getNoCardOfMine());
    EXPECT_NE(nullptr, popup->getCard(1)->getDisabledSprite());
    auto* timer = dynamic_cast<CCQ7Sprite*>(popup->getPopupUI()->getControl("<scene>timer"));
    ASSERT_NE(nullptr, timer);
    EXPECT_FALSE(timer->aniIsPlaying());
    // The returning decision does not cause another answer; the one from the automatic pick is
    // still the only one.
    EXPECT_EQ(1u, answersGiven().size());
    // The starting card (seat 1's) flies to its HUD.
    board->CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(0, nullptr);
    step(1.3f);
    // Until 1.3 s the starting card keeps its full size. By 2.0 s it has shrunk to 0.2, and card
    // 2, which is not the starting card, has faded out.
    EXPECT_FLOAT_EQ(1.0f, popup->getCard(0)->getScale());
    step(0.7f);
    EXPECT_NEAR(0.2f, popup->getCard(0)->getScale(), 0.01f);
    EXPECT_EQ(0, popup->getCard(2)->getOpacity());
    gfx::RefPtr<CDecisionTurnPopUp> keep(popup);
    board->CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(0, nullptr);
    EXPECT_EQ(nullptr, popup->getParent());
}

TEST_F(ChoicePopupsTest, TurnCardsReplayTakenPicksAndIgnoreWatchers) {
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->NowUserNum = 3;
    // The owners are on the board before the popup exists, as when the popup opens after picks
    // were already made. The popup has to replay them while it is being created.
    board->setTurnCardOwner(0, 1);
    board->setTurnCardOwner(1, 2);
    gfx::RefPtr<CDecisionTurnPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, 3, 1));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->getCard(0)->getIsEnabled());
    EXPECT_FALSE(popup->getCard(1)->getIsEnabled());
    // Cards 0 and 1 are taken, so creating the popup is enough to answer with card 2. Replaying
    // two picks must still give one answer.
    EXPECT_EQ(std::vector<std::string>{"map.NET_DECIDED_PLAY_TURN(0,2)"}, answersGiven()) << "sent once";
    clearRecords();
    // Card names are compared without regard to case, so "CARD2" counts as card 2.
    command(popup.get(), "<btn>CARD2");
    EXPECT_EQ(std::vector<std::string>{"map.NET_DECIDED_PLAY_TURN(0,2)"}, answersGiven());
    // Watching: taps and pad keys do nothing.
    clearRecords();
    // With an id other than the own user's 9001, the local client counts as a watcher. The id is
    // put back at the end because the player record is shared.
    me()->UI.userUID = 5555;
    command(popup.get(), "<btn>card2");
    EXPECT_FALSE(popup->onPadKeyState(1, true, 0.0f));
    EXPECT_TRUE(answersGiven().empty());
    me()->UI.userUID = 9001;
}

// The timer appears when the time left equals two lengths of its animation. For a decision of 10 s
// and a length of 2 s that is after 10 - 2 * 2 = 6 s; for 3 s the result is -1, so it appears at
// once.
TEST_F(ChoicePopupsTest, TheTimerShowsTwoAnimationLengthsBeforeTheDecisionEnds) {
    struct Case {
        int decision;
        float hiddenFor;
    };
    for (const Case& c : {Case{10, 6.0f}, Case{3, 0.0f}}) {
        scene->setTurnTime(c.decision);
        gfx::RefPtr<CDecisionTurnPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, 2, 0));
        ASSERT_TRUE(popup);
        auto* timer = dynamic_cast<CCQ7Sprite*>(popup->getPopupUI()->getControl("<scene>timer"));
        ASSERT_NE(nullptr, timer);
        ASSERT_NEAR(2.0f, timer->aniGetLength(), 0.01f);
        // Also holds for the short decision: the timer starts hidden and appears during the frames
        // that follow.
        EXPECT_FALSE(timer->isVisible());
        if (c.hiddenFor > 0.0f) {
            // Together with the 0.2 s step below, this checks hidden at 5.9 s and visible at 6.1
            // s.
            step(c.hiddenFor - 0.1f);
            EXPECT_FALSE(timer->isVisible()) << c.decision;
        }
        step(0.2f);
        EXPECT_TRUE(timer->isVisible()) << c.decision;
        EXPECT_TRUE(timer->aniIsPlaying());
        popup->PopupClose();
    }
    storytest::SetStoryMode(true);
    gfx::RefPtr<CDecisionTurnPopUp> story(INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, 2, 0));
    ASSERT_TRUE(story);
    // The turn time is still 3 from the last case, so outside story mode the timer would have
    // appeared in the first frames.
    step(12.0f);
    EXPECT_FALSE(story->getPopupUI()->getControl("<scene>timer")->isVisible()) << "no timer in story mode";
    // A count that has no form makes creation fail with null, so callers have to be ready for
    // that.
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, 5, 0)) << "counts 1 to 4 only";
}

// ---- island escape and black hole ----

TEST_F(ChoicePopupsTest, EscapeRowsFollowCardMoneyAndDiceBonus) {
    // Raises the configured charge before it is read back, so the amount used below is large
    // enough for "one below" and a half-price discount to be clearly different values.
    balance.SetOptionData(popupcommon::seed(), Type_IslandCharge, 20000);
    const int64_t charge = popupcommon::rules()->GetEscapeCharge(popupcommon::seed());
    ASSERT_GT(charge, 1000);
    struct Case {
        const char* name;
        int card;
        int64_t money;
        int diceBonus;
        int discount;
        int rows[3];
    };
    const std::vector<Case> cases = {
        {"card held, no money", 7, 0, 0, 0, {0, 2, 1}},
        {"card held, money", 7, charge, 900, 0, {0, 0, 1}},
        {"money exactly", 0, charge, 0, 0, {0, 1, 2}},
        // The discounted cost would be affordable; the undiscounted charge decides.
        {"one below the charge", 0, charge - 1, 0, 500, {0, 2, 2}},
        {"dice bonus 800", 0, charge, 800, 0, {0, 0, 2}},
        {"dice bonus 799", 0, charge, 799, 0, {0, 1, 2}},
    };
    // Row 2 follows the money and the dice bonus: version 2 when the charge is not covered,
    // version 0 from a bonus of 800 and version 1 up to 799. Row 3 follows the card: version 1
    // with one, version 2 without. Row 1 stays at version 0 in these cases.
    for (const Case& c : cases) {
        me()->Ps.cChanceCardNo = static_cast<uint8_t>(c.card);
        me()->Ps.tPlayMoney = c.money;
        // Index 0 carries the dice bonus and index 2 the discount. Both are written for each case,
        // including zeros, so that values from the previous case do not remain.
        board->setApplyAbility(0, 0, c.diceBonus);
        board->setApplyAbility(2, 0, c.discount);
        gfx::RefPtr<CEscapeIslandPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CEscapeIslandPopUp>(0));
        ASSERT_TRUE(popup) << c.name;
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(c.rows[row - 1], popup->getRowState(row)) << c.name << " row " << row;
            for (int j = 0; j < 3; ++j) {
                const std::string name =
                    (row == 3 ? "<scene>btn_" : "<btn>btn_") + std::to_string(row) + "_" + std::to_string(j);
                // Exactly one of the three versions in each row may be visible, so the two others
                // are checked for being hidden as well.
                EXPECT_EQ(j == c.rows[row - 1], shown(popup.get(), name.c_str())) << c.name << " " << name;
            }
        }
        // The discount counts in thousandths: 500 takes half off, in whole-number division. It
        // lowers the displayed cost, while row 2 is decided by the full charge.
        EXPECT_EQ(charge - charge * c.discount / 1000, popup->getCost());
        EXPECT_EQ(money(popup->getCost()), textOf(popup.get(), "<_text>itemValue_2_1"));
        // The bonus is shown in percent with the last digit cut: 800 gives "dice(+80%)" and 799
        // gives "dice(+79%)". A bonus of 0 leaves the plain word.
        EXPECT_EQ(c.diceBonus > 0 ? "dice(+" + std::to_string(c.diceBonus / 10) + "%)" : std::string("dice"),
                  textOf(popup.get(), "<_text>itemValue_1_0"))
            << c.name;
        popup->PopupClose();
    }
}

TEST_F(ChoicePopupsTest, EscapeAnswersByRowAndTheDisabledVersionsSendNothing) {
    gfx::RefPtr<CEscapeIslandPopUp> titled(INGAME::POPUP::nodeFromUIPopup<CEscapeIslandPopUp>(0));
    ASSERT_TRUE(titled);
    EXPECT_EQ(std::string::npos, textOf(titled.get(), "<text>titlename").find("##")) << "titled from the escape row";
    // A find result of 0 means the title begins with "escape ", the start of k_esc0 from the
    // escape row, and not with the scene's own k_title text.
    EXPECT_EQ(0u, textOf(titled.get(), "<text>titlename").find("escape "));
    EXPECT_EQ(titled.get(), scene->getChildWithZorderTag(0x8000, 10));
    titled->PopupClose();
    struct Case {
        const char* button;
        int choice;  // -1: nothing
    };
    // The row digit gives the choice, row 1 to 0, row 2 to 1 and row 3 to 2, and the last digit
    // tells whether it may answer. Versions 2_2, 3_2 and 1_1 are the disabled ones. "BTN_2_1"
    // shows that case is ignored.
    for (const Case& c : {Case{"<btn>btn_1_0", 0}, Case{"<btn>btn_2_0", 1}, Case{"<btn>BTN_2_1", 1},
                          Case{"<btn>btn_3_0", 2}, Case{"<btn>btn_3_1", 2}, Case{"<btn>btn_2_2", -1},
                          Case{"<btn>btn_3_2", -1}, Case{"<btn>btn_1_1", -1}}) {
        clearRecords();
        gfx::RefPtr<CEscapeIslandPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CEscapeIslandPopUp>(0));
        ASSERT_TRUE(popup);
        // The command goes in directly, whichever version is visible. That is why 2_0 and 2_1 can
        // both be tried on popups built from the same state.
        command(popup.get(), c.button);
        if (c.choice < 0) {
            EXPECT_TRUE(answersGiven().empty()) << c.button;
            EXPECT_EQ(scene.get(), popup->getParent());
            popup->PopupClose();
        } else {
            EXPECT_EQ(std::vector<std::string>{"map.NET_ISLAND_CHARGE_PAY(0," + std::to_string(c.choice) + ")"},
                      answersGiven());
            EXPECT_EQ(nullptr, popup->getParent());
        }
    }
    clearRecords();
    board->CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(0, nullptr, 0);
    EXPECT_NE(nullptr, scene->getChildWithZorderTag(0x8000, 10));
    EXPECT_EQ(1u, callsOf({"BOARD_DEFAULT_FOCUS"}).size());
}

TEST_F(ChoicePopupsTest, BlackHoleInformationNeverCoversADecision) {
    board->CObjectBoard::BOARD_POP_BLACKHOLE_INFO(0, nullptr);
    // The information uses a draw order of its own, 0x2000000, far above the 0x8000 of the
    // decision popups, so it would lie on top of them if it were opened.
    auto* info = dynamic_cast<CBlackHoleInfoPopUp*>(scene->getChildWithZorderTag(0x2000000, 27));
    ASSERT_NE(nullptr, info);
    EXPECT_FALSE(info->IsUseApprochTimer());
    gfx::RefPtr<CBlackHoleInfoPopUp> keep(info);
    command(info, "<btn>ok");
    // "<btn>ok" exists in the generated scene but does not close the information; "<btn>close"
    // does.
    EXPECT_EQ(scene.get(), info->getParent());
    command(info, "<btn>close");
    EXPECT_EQ(nullptr, info->getParent());
    // An open free-build notice is a pending decision. With it in the scene the opener has to do
    // nothing, and since the first information popup is already closed, finding none proves that.
    gfx::RefPtr<CUIPopUp> decision(INGAME::POPUP::nodeFromUIPopup<CFreeBuildPopUp>(0));
    ASSERT_TRUE(decision);
    board->CObjectBoard::BOARD_POP_BLACKHOLE_INFO(0, nullptr);
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x2000000, 27));
}

TEST_F(ChoicePopupsTest, DuringTheTutorialTheTimersEndPicksTheFirstCard) {
    showTutorialOverlay(true);
    scene->setTurnTime(4);  // the 2 s timer starts at once
    gfx::RefPtr<CDecisionTurnPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, 2, 0));
    ASSERT_TRUE(popup);
    // Checked at 1.5 s and again at 2.2 s, on either side of the end of the 2 s animation.
    step(1.5f);
    EXPECT_TRUE(answersGiven().empty());
    step(0.7f);
    // Nobody has taken a card yet, so the pick at the end of the timer is the first one, index 0.
    EXPECT_EQ(std::vector<std::string>{"map.NET_DECIDED_PLAY_TURN(0,0)"}, answersGiven());
}
