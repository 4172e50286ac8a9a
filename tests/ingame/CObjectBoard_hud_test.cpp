// Tests of the board's start info, turn timer and info panel, its money presentation and player queries, its HUD
// and turn effects and its turn-state tips, on the loaded rules tables with four seated players.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "data/ClientLobbyRecords.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CUIPopUp.h"
#include "net/GlobalWireRecords.h"
#include "support/Q7SprWriter.h"
#include "ui/FakeFontFolder.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cImgNumber.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7AudioHelper.h"
#include "data/ClientItemRecords.h"

namespace {

using namespace ingame_test;

/// A HUD that records what the board sets on it ("hudN.NAME(args)").
class BoardHud : public CUIHud {
public:
    // The seat is stored before init() runs, so a recorded call made during init() would already
    // carry the right "hudN." prefix. After autorelease() the caller must take its own reference;
    // the fixture does so in myHuds.
    static BoardHud* make(int seat) {
        auto* hud = new BoardHud();
        hud->m_seat = seat;
        hud->init();
        hud->autorelease();
        return hud;
    }
    // Turns the call into text and appends it to calls(), the one log that the tokens, the blocks
    // and the board also write to. The "hudN." prefix is what lets only("hud") pick the HUD lines
    // out again, while their order in the log stays the order of the calls.
    template <class... A>
    void rec(const char* name, A... args) {
        calls().push_back(callText("hud" + std::to_string(m_seat) + ".", name, args...));
    }
    // Records and then runs the real setTurn(). The effect overrides below record without calling
    // the base class, so they need no sprite files and change no HUD state.
    void setTurn(int value) override {
        rec("setTurn", value);
        CUIHud::setTurn(value);
    }
    void Set1stRecaptureEffect() override { rec("Set1stRecaptureEffect"); }
    void SetLuckyItemEffectPreview() override { rec("SetLuckyItemEffectPreview"); }
    // Of the whole effect just the skill UID goes into the log, so expectations read like
    // "hud1.SetLuckyItemEffect(321)" and do not depend on the other fields.
    void SetLuckyItemEffect(const CActiveSkillEffect& effect) override { rec("SetLuckyItemEffect", effect.GetSkillUID()); }
    void SetLuckyItemEffectEnd(const CActiveSkillEffect& effect) override {
        rec("SetLuckyItemEffectEnd", effect.GetSkillUID());
    }
    void viewCardSkillEffect(const CActiveSkillEffect& effect) override { rec("viewCardSkillEffect", effect.GetSkillUID()); }
    void viewAbilityEffect(int kind, int percent, long long gold) override {
        rec("viewAbilityEffect", kind, percent, gold);
    }

    /// Gives the HUD a panel (its UI layer).
    void usePanel(CCQ7PopupX* panel) {
        // addChild() keeps the panel alive through the node tree. m_pUILayer is set as well
        // because the card-use check looks for its control through getUILayer().
        addChild(panel);
        m_pUILayer = panel;
    }

private:
    int m_seat = -1;
};

/// The real board, recording when its delayed money and tip operations run (then running them).
class HudBoard : public CObjectBoard {
public:
    static HudBoard* make() {
        auto* board = new HudBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // An operation with a delay is first called with that delay and called again when it falls
    // due. Logging just the calls with a delay below 1 gives one entry per payment side, at the
    // moment it really runs, so the tests can bracket the time with advance().
    void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat,
                                       long long amount) override {
        if (delayMs < 1) calls().push_back(callText("", "BOARD_CHANGE_MONEY_HUD_EFFECT", receive, seat, amount));
        CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(delayMs, sender, receive, seat, amount);
    }
    void BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount) override {
        if (delayMs < 1) calls().push_back(callText("", "BOARD_FLYMONEY_AMOUNT", amount));
        CObjectBoard::BOARD_FLYMONEY_AMOUNT(delayMs, sender, amount);
    }
    // The entry is written before the base class decides whether the tip may be shown. A logged
    // THINKBOX therefore means that the operation was delivered, not that a balloon appeared; the
    // sequence and gate tests count on that.
    void BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int state,
                                                 int sequence) override {
        if (delayMs < 1) calls().push_back(callText("", "THINKBOX", seat, state, sequence));
        CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(delayMs, sender, seat, state, sequence);
    }
    // Replaces the real operation and logs at once, with the delay as part of the text, as in
    // "NOTICE_TRANSFER(0,1,2)" for delay 0, seat 1 and step 2. Nothing is posted, so no later
    // delivery adds a second entry.
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject*, int seat,
                                                            int step) override {
        calls().push_back(callText("", "NOTICE_TRANSFER", delayMs, seat, step));
    }
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject*) override {
        calls().push_back(callText("", "DEL_NOTICE", delayMs));
    }
};

// Seats come in two numberings here. With the server's numbers 2, 0, 1, 3 standing for client
// seats 0, 1, 2, 3, a call that takes a server seat 0 ends up at hud1 and token1. HUDs, tokens and
// GetPlayerInfo() use client seats; the turn list and block owners use server seats.
class BoardHudTest : public GameFlowFixture {
protected:
    // The base fixture goes first, since the room, the tokens and the rules tables used below come
    // from it. The log is cleared as the very last step, so a test sees just the calls it causes
    // itself.
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        cSingleton<cStringTable>::purgeSharedClass();  // no string table: a text is its key
        hudBoard = HudBoard::make();
        // g_pObjBoard is a plain pointer to the board that hudBoard owns. TearDown() has to clear
        // it before the reference is dropped.
        g_pObjBoard = hudBoard.get();
        // A running scene, so that scheduled callbacks and timed removals run.
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        // The fixture's own scene hangs below the running scene, as does the board, so both are
        // reached by the director's updates when a test advances the time.
        running->addChild(scene.get());
        running->addChild(hudBoard.get());
        for (int seat = 0; seat < 4; ++seat) {
            myHuds[seat] = BoardHud::make(seat);
            // The board gets the recording HUDs in place of real ones, and myHuds keeps a
            // reference of its own to each, so a test can still inspect them if the board lets go
            // of them.
            hudBoard->setHud(seat, myHuds[seat].get());
        }
        // Turn order: server seats 2 (me), 0, 1, 3.
        stETC_ROOM_INFO* etc = global()->getEtcRoomInfo();
        // The index is the place in the turn order and the value is the server seat that moves
        // there. Server seat 2 comes first, so the own player starts at index 0.
        const int32_t order[4] = {2, 0, 1, 3};
        for (int i = 0; i < 4; ++i) etc->iTurnListServerPnum[i] = order[i];
        global()->getRoomInfo()->startUserNum = 4;
        balance.SetOptionData(1, Type_WithdrawInit, 1000000);
        // Read back through the region info instead of being written as 1000000 again, so the
        // money classes are measured against the value that the tables really deliver.
        start = global()->getRgnInfoWithMode()->GetWithdrawInitMoney(1);
        // Gives the four seats distinct user numbers that are not 0, 100 to 103.
        for (int seat = 0; seat < 4; ++seat) room()->GetPlayerInfo(seat)->UI.UNum = 100 + seat;
        calls().clear();
    }
    // Undoes SetUp() from the outside in: the global pointer goes first, then both nodes are
    // detached from the running scene, then the references are dropped. The base TearDown() comes
    // last because the scene detached here belongs to the base fixture.
    void TearDown() override {
        g_pObjBoard = nullptr;
        hudBoard->removeFromParent();
        scene->removeFromParent();
        hudBoard.reset();
        running.reset();
        cSingleton<cStringTable>::purgeSharedClass();
        for (auto& hud : myHuds) hud.reset();
        GameFlowFixture::TearDown();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    /// Only the calls that start with the prefix.
    static std::vector<std::string> only(const char* prefix) { return callsOf({prefix}); }

    gfx::RefPtr<HudBoard> hudBoard;
    gfx::RefPtr<gfx::Scene> running;
    gfx::RefPtr<BoardHud> myHuds[4];
    // Starting money that the fly-money classes are shares of; 0 until SetUp() has read the
    // tables.
    long long start = 0;
};

// --- money classes and payments ---

TEST_F(BoardHudTest, AmountClassesFollowTheFloatThresholdsOfTheStartingMoney) {
    // Guards the table below: with a tiny starting money, truncation to whole amounts could make
    // neighbouring shares equal, and an offset of -1 would no longer mean "just below the
    // threshold".
    ASSERT_GT(start, 1000);
    struct Case {
        double share;
        int offset;
        int class5;
        int class7;
    };
    // The rows with offset -1 show that 0.3 and 0.05 are inclusive lower bounds. The five-class
    // scale stops at 0.3, while the seven-class scale adds steps at 0.4 and 0.5. With a start of
    // 1000000, 300000 is class 5 on both scales and 299999 is class 4 on both.
    const Case cases[] = {
        {0.5, 0, 5, 7},  {0.4, 0, 5, 6},  {0.3, 0, 5, 5},  {0.3, -1, 4, 4}, {0.2, 0, 4, 4},
        {0.1, 0, 3, 3},  {0.05, 0, 2, 2}, {0.05, -1, 1, 1}, {0.0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // The product is formed in float on purpose, since the thresholds are float values too. A
        // double product could truncate to a neighbouring whole amount and land on the other side
        // of a threshold.
        const long long amount = static_cast<long long>(static_cast<float>(start) * static_cast<float>(c.share)) + c.offset;
        SCOPED_TRACE(amount);
        EXPECT_EQ(c.class5, hudBoard->GetEffectFlyMoneySprClass5(amount, false));
        // The true flag mirrors the scale: 6 - class turns 5 into 1 and 1 into 5, and 8 - class
        // does the same for the seven-class scale.
        EXPECT_EQ(6 - c.class5, hudBoard->GetEffectFlyMoneySprClass5(amount, true));
        EXPECT_EQ(c.class7, hudBoard->GetEffectFlyMoneySprClass7(amount, false));
        EXPECT_EQ(8 - c.class7, hudBoard->GetEffectFlyMoneySprClass7(amount, true));
    }
    // The name is built from the letter of the seat's game position, the five-step class and the
    // direction. The full starting money gives 5 even with the flag true, so here the flag picks
    // the suffix and does not mirror the class. Seat 7 does not exist and falls back to the letter
    // "e".
    EXPECT_EQ("a_5_out", hudBoard->GetFlyMoneySprName(0, start, true));
    EXPECT_EQ("e_1_in", hudBoard->GetFlyMoneySprName(7, 0, false));
}

TEST_F(BoardHudTest, APaymentFliesOutAtOnceInAfterTwoSecondsAndShowsTheAmountAfterHalfASecond) {
    // Server seat 0 (client seat 1) pays server seat 2 (me, client seat 0).
    hudBoard->BOARD_PLAY_MONEY(0, map.get(), 0, 2, 1234);
    // The paying side runs inside the call itself, before any time has passed. Its entry has
    // receive = false and client seat 1, the translation of server seat 0.
    EXPECT_EQ(std::vector<std::string>{"BOARD_CHANGE_MONEY_HUD_EFFECT(false,1,1234)"},
              callsOf({"BOARD_CHANGE_MONEY_HUD_EFFECT", "BOARD_FLYMONEY_AMOUNT"}));
    // 480 ms and then 520 ms bracket the half second, so the test fails if the amount comes too
    // early as well as if it comes too late.
    advance(480);
    EXPECT_EQ(1u, callsOf({"BOARD_CHANGE_MONEY_HUD_EFFECT", "BOARD_FLYMONEY_AMOUNT"}).size());
    advance(40);
    EXPECT_EQ((std::vector<std::string>{"BOARD_CHANGE_MONEY_HUD_EFFECT(false,1,1234)", "BOARD_FLYMONEY_AMOUNT(1234)"}),
              callsOf({"BOARD_CHANGE_MONEY_HUD_EFFECT", "BOARD_FLYMONEY_AMOUNT"}));
    advance(1460);  // 1980 ms
    EXPECT_EQ(2u, callsOf({"BOARD_CHANGE_MONEY_HUD_EFFECT", "BOARD_FLYMONEY_AMOUNT"}).size());
    // Now at 2020 ms, just past the two seconds. The own player receives, so the entry names
    // client seat 0.
    advance(40);
    EXPECT_EQ("BOARD_CHANGE_MONEY_HUD_EFFECT(true,0,1234)",
              callsOf({"BOARD_CHANGE_MONEY_HUD_EFFECT", "BOARD_FLYMONEY_AMOUNT"}).back())
        << "the receiving HUD counts when the money has landed";

    calls().clear();
    // 2600 ms is longer than the delay of 40 ms plus the two seconds of a normal payment, so any
    // step that was posted after all would have shown up in the log.
    hudBoard->BOARD_PLAY_MONEY(40, map.get(), 0, 2, 0);
    advance(2600);
    EXPECT_TRUE(calls().empty()) << "a payment of 0 shows nothing";
}

TEST_F(BoardHudTest, TheAmountCountsUpInItsClassStepsAndTheHudTakesTheMoneyAnimation) {
    testsupport::ScopedTempDir files("flymoney");
    Q7SprWriter number;
    number.sheet(8, 8);
    // One scene per digit and one for the comma, the glyphs an amount with thousands separators
    // can need.
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","})
        number.scene(digit, 100).cell(0, 0, 8, 8, -1, 0);
    number.multiScene("num", 100).track("<layer>x", 1).scene = 0;
    Q7SprWriter ui;
    ui.sheet(8, 8);
    ui.scene("cell", 100).cell(0, 0, 8, 8, -1, 0);
    // The scene names carry direction and place: "Out1" is what the HUD of seat 1 plays when it
    // pays.
    for (const char* scene : {"MoneyUI_In0", "MoneyUI_Out1"}) ui.multiScene(scene, 1000).track("<layer>x", 1).scene = 0;
    ::mkdir((files.path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(number.write(files.path() + "/spr/GameWinBonusgameNum.q7spr"));
    ASSERT_TRUE(ui.write(files.path() + "/spr/GameEffectFlyMoneyUI.q7spr"));
    // The sprites are asked for by relative names such as "spr/...", so the temporary folder has
    // to be on the search path before the first operation loads one.
    Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 0, 0);

    struct Case {
        long long amount;
        int steps;
    };
    // The number of steps is the mirrored five-step class, 6 - class. With a start of 1000000,
    // 300000 is class 5 and needs 1 step; 49999 is class 1 and needs 5 steps of 49999 / 5 = 9999,
    // cut to a whole number.
    for (const Case& c : {Case{300000, 1}, Case{49999, 5}}) {
        hudBoard->BOARD_FLYMONEY_AMOUNT(0, map.get(), c.amount);
        // Both amounts are looked up under the same tag without time passing in between, so the
        // second pass also shows that a new amount takes the place of the one before it.
        auto* shown = dynamic_cast<cImgNumber*>(hudBoard->getChildByTag(5266));
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.amount, shown->getTargetNumber());
        EXPECT_EQ(c.amount / c.steps, shown->getNumberStep()) << c.amount;
    }
    advance(1600);
    EXPECT_EQ(nullptr, hudBoard->getChildByTag(5266)) << "closed after 1.5 s";

    // The display money starts 700 short, as for a payment that is already booked but not yet
    // animated. The outgoing effect of 700 brings it back: -700 + 700 = 0.
    myHuds[1]->AddDisplayMoney(-700);
    hudBoard->BOARD_CHANGE_MONEY_HUD_EFFECT(0, map.get(), false, 1, 700);
    EXPECT_NE(nullptr, myHuds[1]->getChildByTag(950)) << "the paying HUD shows its money animation";
    EXPECT_EQ(0, myHuds[1]->getDisplayMoney());
    hudBoard->BOARD_CHANGE_MONEY_HUD_EFFECT(0, map.get(), true, 2, 0);
    EXPECT_EQ(nullptr, myHuds[2]->getChildByTag(950)) << "an amount of 0 animates nothing";
    Q7FileUtils::ClearSearchPath();
}

TEST_F(BoardHudTest, AHeldChanceCardStandsAtItsTokenAndItsUseShowsInTheSeatsHud) {
    testsupport::ScopedTempDir files("chancecards");
    Q7SprWriter cards;
    cards.sheet(8, 8);
    // The names follow from the owner's place and the card: the own card is letter plus card name,
    // another player's is letter plus "Card", and a use is "Use_" plus the card name, with
    // "_Lucky" added when the token carries the mark.
    for (const char* scene : {"a_Discount", "a_Shield", "b_Card", "c_Card", "Use_Shield", "Use_Shield_Lucky"})
        cards.scene(scene, 500).cell(0, 0, 8, 8, -1, 0);
    Q7SprWriter panels;
    panels.sheet(8, 8);
    panels.scene("cell", 100).cell(0, 0, 8, 8, -1, 0);
    panels.multiScene("panel", 1000).track("<layer>chancecard", 4).setScript("", 0, 20, 40, 0);
    ::mkdir((files.path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(cards.write(files.path() + "/spr/GameChanceCardMe.q7spr"));
    ASSERT_TRUE(panels.write(files.path() + "/spr/HudPanel.q7spr"));
    Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 0, 0);
    struct SearchPaths {
        ~SearchPaths() { Q7FileUtils::ClearSearchPath(); }
    } restore;
    // Seats 0 and 1 are the two that spend a card later on. Their HUDs need a panel with the
    // "<layer>chancecard" control, since the use is played inside it.
    for (int seat : {0, 1}) {
        CCQ7PopupX* panel = CCQ7PopupX::simplePopup("spr/HudPanel.q7spr", "panel", false, 1);
        ASSERT_NE(nullptr, panel);
        myHuds[seat]->usePanel(panel);
    }
    auto sceneOf = [](gfx::Node* node) {
        auto* sprite = dynamic_cast<CCQ7SpriteACT*>(node);
        return sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : std::string("<none>");
    };
    auto usedIn = [&](int seat) {
        std::vector<std::string> scenes;
        gfx::Node* layer = myHuds[seat]->getUILayer()->getControl("<layer>chancecard");
        for (gfx::Node* child : layer->getChildren()) scenes.push_back(sceneOf(child));
        return scenes;
    };
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // Puts the effect table and both effect switches back as they were.
    struct SoundRestore {
        // The current values are read while this object is initialised, which has to happen before
        // the table is replaced below. Restoring in the destructor also covers an ASSERT that
        // leaves the test early.
        cSoundManager* sound;
        cSoundManager::SoundTable effects;
        bool optionOn;
        bool helperOn;
        ~SoundRestore() {
            sound->setSETable(effects);
            global()->getOption()->setSEOn(optionOn);
            CCQ7AudioHelper::sharedHelper()->setSEOn(helperOn);
        }
    } soundRestore{sound, sound->getSETable(), global()->getOption()->getSEOn(),
                   CCQ7AudioHelper::sharedHelper()->getSEOn()};
    // A table with the single sound 23 makes each logged playback of se23.ogg attributable to a
    // card. The option and the audio helper each have their own switch, and both are turned on so
    // that neither silences the effect.
    sound->setSETable({{23, "se23.ogg"}});
    global()->getOption()->setSEOn(true);
    CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    auto cardSounds = [] {
        int count = 0;
        for (const auto& call : gfx::AudioEngine::getCallLog())
            count += call.op == "playEffect" && call.path.find("se23.ogg") != std::string::npos;
        return count;
    };
    // Changes just the player record in the room. The board has to notice by itself, in Execute(),
    // that the record and the shown card differ.
    auto held = [&](int seat, int card) { room()->GetPlayerInfo(seat)->Ps.cChanceCardNo = static_cast<uint8_t>(card); };
    CObjectPlayer* mine = g_pObjPlayer[0];
    CObjectPlayer* second = g_pObjPlayer[1];
    CObjectPlayer* third = g_pObjPlayer[2];
    // A position that is not the origin, so the checks below can tell the token's place plus 10 in
    // y from an unset position.
    mine->setPosition(gfx::Vec2(100.0f, 200.0f));
    held(0, 20);
    held(1, 16);
    held(2, 16);
    gfx::AudioEngine::clearCallLog();
    hudBoard->Execute();  // the first frame starts the board
    hudBoard->Execute();
    ASSERT_NE(nullptr, mine->getCardSprite());
    EXPECT_EQ("a_Discount", sceneOf(mine->getCardSprite())) << "my own card by its name";
    EXPECT_EQ(hudBoard.get(), mine->getCardSprite()->getParent());
    EXPECT_EQ(2000, mine->getCardSprite()->getLocalZOrder());
    EXPECT_FLOAT_EQ(100.0f, mine->getCardSprite()->getPosition().x);
    EXPECT_FLOAT_EQ(210.0f, mine->getCardSprite()->getPosition().y) << "raised by 10 over the token";
    ASSERT_NE(nullptr, second->getCardSprite());
    EXPECT_EQ("b_Card", sceneOf(second->getCardSprite())) << "another's card face down, by its game position";
    EXPECT_EQ(2000, second->getCardSprite()->getLocalZOrder());
    ASSERT_NE(nullptr, third->getCardSprite());
    EXPECT_EQ("c_Card", sceneOf(third->getCardSprite()));
    EXPECT_EQ(1, third->getCardSprite()->getLocalZOrder()) << "game positions above 1 stand behind";
    EXPECT_EQ(20, mine->getShownChanceCard());
    EXPECT_EQ(0, cardSounds()) << "the first cards of the game are silent";

    // A new card in a later turn replaces the shown one and sounds once.
    global()->getRoomInfo()->shLeftGameTurnCount = 29;
    // Remembered so that the check below can tell a new sprite from the old one with a changed
    // scene.
    gfx::Node* before = mine->getCardSprite();
    held(0, 16);
    hudBoard->Execute();
    // The second frame finds the record and the shown card equal again. It must neither build
    // another sprite nor add to the sound count, which is expected to be 1.
    hudBoard->Execute();
    EXPECT_EQ("a_Shield", sceneOf(mine->getCardSprite()));
    EXPECT_NE(before, mine->getCardSprite());
    int shownCards = 0;
    for (gfx::Node* child : hudBoard->getChildren()) shownCards += sceneOf(child).find("_") == 1;
    EXPECT_EQ(3, shownCards) << "the replaced card left the board";
    EXPECT_EQ(1, cardSounds());

    // Spent cards leave the board and their use plays in the seat's HUD, the lucky form when marked.
    mine->setCardUsed(true);
    // Card number 0 means that the seat holds nothing. The change from 16 to 0 is what the board
    // takes as a use, and since both seats held the same card, the mark on seat 0 is the sole
    // reason for their different scenes.
    held(0, 0);
    held(1, 0);
    hudBoard->Execute();
    EXPECT_EQ(nullptr, mine->getCardSprite());
    EXPECT_EQ(nullptr, second->getCardSprite());
    EXPECT_EQ((std::vector<std::string>{"Use_Shield_Lucky"}), usedIn(0));
    EXPECT_EQ((std::vector<std::string>{"Use_Shield"}), usedIn(1));
    EXPECT_FALSE(mine->getCardUsed()) << "the mark is taken";
    hudBoard->Execute();
    EXPECT_EQ(1u, usedIn(1).size()) << "once";

    // A bankrupt token's card is hidden.
    third->CObjectPlayer::PLAYER_BANKRUPT(0, nullptr);
    // The qualified call above bypasses virtual dispatch, so the real bankruptcy code of
    // CObjectPlayer runs. Seat 2 still has card 16 in its record, hence the sprite must stay and
    // just become invisible.
    hudBoard->Execute();
    ASSERT_NE(nullptr, third->getCardSprite());
    EXPECT_FALSE(third->getCardSprite()->isVisible());
}

TEST_F(BoardHudTest, TheHudMoneyIsCashEstateAndBankAndZeroWhenBankrupt) {
    cPlayer* player = room()->GetPlayerInfo(1);
    player->Ps.tPlayMoney = 5000;
    player->UI.tUserMoney = 777;
    own(5, 0);  // server seat 0 is client seat 1
    // The record is copied, changed and put back, since the block must own land before its seat
    // has any estate to count.
    stSTRUCT_INFO record = blockObjects[5]->getStructInfo();
    SetStructBuild(&record, PROPERTY_KIND_LAND);
    blockObjects[5]->setStructInfo(record);
    // Taken from the board and not written as a number, so the totals below hold for whatever the
    // loaded tables charge for block 5. Seat 2 owns nothing and seat 4 does not exist; both give
    // 0.
    const long long estate = hudBoard->GetTotEstate(1);
    EXPECT_GT(estate, 0);
    EXPECT_EQ(0, hudBoard->GetTotEstate(2));
    EXPECT_EQ(0, hudBoard->GetTotEstate(4));

    // Three figures come from different sources: the asset is the cash of 5000, the total is cash
    // plus estate, and the bank is the user's own money of 777.
    hudBoard->BOARD_CHANGE_HUD_MONEY(0, map.get(), 1);
    EXPECT_EQ(5000, myHuds[1]->getAssetTarget());
    EXPECT_EQ(5000 + estate, myHuds[1]->getTotalTarget());
    EXPECT_EQ(777, myHuds[1]->getBankTarget());

    // The record still holds 5000 and 777. The flag alone forces the three targets to 0.
    player->Ps.bBankruptFlag = 1;
    hudBoard->BOARD_CHANGE_HUD_MONEY(0, map.get(), 1);
    EXPECT_EQ(0, myHuds[1]->getAssetTarget());
    EXPECT_EQ(0, myHuds[1]->getTotalTarget());
    EXPECT_EQ(0, myHuds[1]->getBankTarget());

    player->Ps.bBankruptFlag = 0;
    // The player is solvent again, so a refresh would bring back 5000. The asset staying at 0
    // proves that the operation does nothing after the end of the game.
    hudBoard->setGameEnd(true);
    hudBoard->BOARD_CHANGE_HUD_MONEY(0, map.get(), 1);
    EXPECT_EQ(0, myHuds[1]->getAssetTarget()) << "nothing changes once the game has ended";
}

TEST_F(BoardHudTest, ScreenPositionsGoRoundTheTurnListFromTheOwnPlayer) {
    // Turn list 2, 0, 1, 3 (server seats); client seats 0..3 are server seats 2, 0, 1, 3.
    EXPECT_EQ(0, hudBoard->GetGamePositionByPNum(0));
    // The position is the seat's index in the turn list minus the own player's index. The own
    // index is 0 here, so client seat 3, server seat 3, gives 3 - 0 = 3.
    EXPECT_EQ(1, hudBoard->GetGamePositionByPNum(1));
    EXPECT_EQ(2, hudBoard->GetGamePositionByPNum(2));
    EXPECT_EQ(3, hudBoard->GetGamePositionByPNum(3));
    // Seat 4 does not exist and gives -1. The letter lookup accepts an invalid seat too and
    // answers "e", one past the four real positions "a" to "d".
    EXPECT_EQ(-1, hudBoard->GetGamePositionByPNum(4));
    EXPECT_STREQ("e", hudBoard->GetGamePositionAlphabetByPNum(-1));
    // I move third: the others wrap round.
    const int32_t order[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) global()->getEtcRoomInfo()->iTurnListServerPnum[i] = order[i];
    EXPECT_EQ(2, hudBoard->GetGamePositionByPNum(1));  // server seat 0: index 0, mine 2 -> 0 - 2 + 4
    // The own index is now 2. Client seat 2 is server seat 1 and wraps round, 1 - 2 + 4 = 3, which
    // is the letter "d"; client seat 3 is server seat 3 and needs no wrap, 3 - 2 = 1.
    EXPECT_EQ(3, hudBoard->GetGamePositionByPNum(2));
    EXPECT_EQ(1, hudBoard->GetGamePositionByPNum(3));
    EXPECT_STREQ("d", hudBoard->GetGamePositionAlphabetByPNum(2));
    // Two players: the opponent sits opposite whatever the list says.
    global()->getRoomInfo()->startUserNum = 2;
    // The turn list would still give 1 for this seat. With two players the list is ignored for the
    // opponent, who gets 2, and the own player stays at 0.
    EXPECT_EQ(2, hudBoard->GetGamePositionByPNum(3));
    EXPECT_EQ(0, hudBoard->GetGamePositionByPNum(0));
}

TEST_F(BoardHudTest, TeamOwnershipAndTheSuccessGesture) {
    // Zeroed apart from the owner, because a block counts as owned just through bOwnerFlag
    // together with the server seat, which here translates to client seat 1.
    stSTRUCT_INFO record{};
    record.bOwnerFlag = 1;
    record.OwnerServPNum = 0;  // client seat 1
    EXPECT_TRUE(hudBoard->IsMyAndTeamStruct(&record, 1));
    EXPECT_FALSE(hudBoard->IsMyAndTeamStruct(&record, 2));
    global()->getRoomInfo()->cTeamFlag = 1;
    // Seats 1 and 2 share team 1, so the block of seat 1 now counts for seat 2 as well. Seat 3 is
    // not put on that team, and the seat number 4 is refused as invalid.
    room()->GetPlayerInfo(1)->Ps.Team = 1;
    room()->GetPlayerInfo(2)->Ps.Team = 1;
    EXPECT_TRUE(hudBoard->IsMyAndTeamStruct(&record, 2));
    EXPECT_FALSE(hudBoard->IsMyAndTeamStruct(&record, 3));
    EXPECT_FALSE(hudBoard->IsMyAndTeamStruct(&record, 4));

    struct Case {
        int kind;
        bool flag;
        const char* gesture;
    };
    // The gesture depends on kind and flag together: kind 2 succeeds with true and fails with
    // false, while kind 3 succeeds with false and does nothing with true. A null gesture means
    // that the token must not be called at all.
    const Case cases[] = {{2, true, "token1.PLAYER_ACTIVITY_SUCCESS(0)"}, {5, true, "token1.PLAYER_ACTIVITY_SUCCESS(0)"},
                          {6, true, "token1.PLAYER_ACTIVITY_FAIL(0)"},    {2, false, "token1.PLAYER_ACTIVITY_FAIL(0)"},
                          {3, false, "token1.PLAYER_ACTIVITY_SUCCESS(0)"}, {3, true, nullptr},
                          {4, false, nullptr}};
    for (const Case& c : cases) {
        calls().clear();
        hudBoard->BOARD_PLAY_USER_MONEY_STATE(0, map.get(), 1, c.kind, c.flag);
        SCOPED_TRACE(c.kind);
        if (c.gesture)
            EXPECT_EQ(std::vector<std::string>{c.gesture}, calls());
        else
            EXPECT_TRUE(calls().empty());
    }

    // While the tutorial's layer is shown the gesture waits and is tried again at each delivery.
    calls().clear();
    showTutorialOverlay(true);
    // The operation keeps itself pending while the layer is up. Once it is hidden, one more
    // delivery within 40 ms has to produce exactly one gesture, not one for each earlier attempt.
    hudBoard->BOARD_PLAY_USER_MONEY_STATE(0, map.get(), 1, 2, true);
    advance(100);
    EXPECT_TRUE(calls().empty());
    hideTutorialOverlay();
    advance(40);
    EXPECT_EQ(std::vector<std::string>{"token1.PLAYER_ACTIVITY_SUCCESS(0)"}, calls());
}

TEST_F(BoardHudTest, AbilitiesSumTheCardTablesCorrectedAndStayZeroOutsideTheRanges) {
    cPlayer* player = room()->GetPlayerInfo(2);
    // The base value and the enchanted value are added: 30 + 12 = 42.
    player->UI.stCharInfo.Ability[4] = 30;
    player->UI.stCharInfo.EnchantAbility[4] = 12;
    EXPECT_EQ(42, hudBoard->GetApplyAbility(4, 2)) << "without the item tables the sum stands";
    // The three zeros have different causes: 13 is no valid ability, 4 is no valid seat, and
    // ability 3 is valid but has no value set for this player.
    EXPECT_EQ(0, hudBoard->GetApplyAbility(13, 2));
    EXPECT_EQ(0, hudBoard->GetApplyAbility(4, 4));
    EXPECT_EQ(0, hudBoard->GetApplyAbility(3, 2));
}

// --- start info and the turn timer ---

TEST_F(BoardHudTest, TheChannelGuideSetsTheRulesAndAMissingEntryFails) {
    EXPECT_FALSE(hudBoard->initChannelGuideInfo()) << "no client block table can be loaded without the data tables";
    testsupport::ScopedTempDir data("channel");
    ::mkdir((data.path() + "/Data").c_str(), 0755);
    // One zeroed record is enough for the client block table to load. The rules that the test
    // checks come from the guide entry further down, not from this row.
    _RGNINFO_CLIENT row{};
    FILE* file = std::fopen((data.path() + "/Data/RgnInfoCL0.dat").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fwrite(&row, sizeof(row), 1, file);
    std::fclose(file);
    Q7FileUtils::addSearchPath((data.path() + "/").c_str(), 0, 0);
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    // The guide entry belongs to the loaded tables and is handed out as const. The cast lets the
    // test edit it in place, and each later initChannelGuideInfo() reads the edited values.
    auto* guide = const_cast<stChannelGuideInfo*>(global()->getRgnInfoWithMode()->GetChannelGuideInfo(1, MapKind_World_8));
    ASSERT_NE(nullptr, guide);
    guide->iTimeLimit = 125;
    guide->iTurnLimit = 20;
    guide->iFirstLapIsland = 1;
    guide->iOddEvenLevel = 0;
    EXPECT_TRUE(hudBoard->initChannelGuideInfo());
    EXPECT_EQ(125, hudBoard->getGameLimitTime());
    EXPECT_EQ(20, hudBoard->getGameLimitTurn());
    EXPECT_TRUE(hudBoard->getFirstEscapeIsland());
    EXPECT_FALSE(hudBoard->getOddEvenVisible()) << "a minimum level of 0 offers the odd/even dice to nobody";
    guide->iOddEvenLevel = 1;
    EXPECT_TRUE(hudBoard->initChannelGuideInfo());
    // The expectation is computed from the own level, so the check follows whatever level the
    // fixture gives the player.
    EXPECT_EQ(global()->GetMyLevel() >= 1, hudBoard->getOddEvenVisible());
    // No guide entry exists for map kind 42, so the lookup fails and the call has to report false.
    global()->getRoomInfo()->mapKind = 42;
    EXPECT_FALSE(hudBoard->initChannelGuideInfo());
    Q7FileUtils::ClearSearchPath();
}

TEST_F(BoardHudTest, TheGameClockCountsDownToZeroAndStops) {
    hudBoard->setGameLimitTime(125);
    // The limit is in seconds and is split into minutes and seconds: 125 / 60 = 2 and 125 % 60 =
    // 5.
    hudBoard->setLeftTime(hudBoard->getGameLimitTime() / 60, hudBoard->getGameLimitTime() % 60);
    EXPECT_EQ(2, hudBoard->getLeftMinutes());
    EXPECT_EQ(5, hudBoard->getLeftSeconds());
    // Five ticks go from 2:05 to 2:00, and the sixth has to borrow a minute, which gives 1:59.
    for (int i = 0; i < 6; ++i) hudBoard->limitTimeCallbak(1.0f);
    EXPECT_EQ(1, hudBoard->getLeftMinutes());
    EXPECT_EQ(59, hudBoard->getLeftSeconds());
    hudBoard->setLeftTime(0, 1);
    // The first tick reaches 0:00. The second must leave it there and not borrow from a minute
    // that is not available.
    hudBoard->limitTimeCallbak(1.0f);
    hudBoard->limitTimeCallbak(1.0f);
    EXPECT_EQ(0, hudBoard->getLeftMinutes());
    EXPECT_EQ(0, hudBoard->getLeftSeconds());
}

TEST_F(BoardHudTest, TheStartInfoMakesTheHudsFromTheOwnPlayerAndStartsTheClock) {
    hudBoard->setLeftTime(1, 0);
    // The HUDs are made anew, so they are read through getHud() from here on and not through
    // myHuds.
    hudBoard->BOARD_SET_STARTINFO(0, map.get());
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_NE(nullptr, hudBoard->getHud(seat));
        EXPECT_EQ(scene.get(), hudBoard->getHud(seat)->getParent());
        EXPECT_EQ(4096, hudBoard->getHud(seat)->getTag());
    }
    hudBoard->getHud(1)->setTotalAsset(1);
    // Set to 1:00 before the start info; three ticks in 3000 ms leave 0:57.
    advance(3000);
    EXPECT_EQ(0, hudBoard->getLeftMinutes());
    EXPECT_EQ(57, hudBoard->getLeftSeconds()) << "the clock ticks once a second";
}

TEST_F(BoardHudTest, TurnValuesReachTheHuds) {
    // The seat whose turn it is gets the value itself, and the other seats get -1, which clears
    // whatever they showed before.
    hudBoard->BOARD_CHANGE_TURN(0, map.get(), 2, 25);
    EXPECT_EQ((std::vector<std::string>{"hud0.setTurn(-1)", "hud1.setTurn(-1)", "hud2.setTurn(25)", "hud3.setTurn(-1)"}),
              only("hud"));
    calls().clear();
    // Resuming is sent as the special value -3 to the one seat, again with -1 for the others.
    // Stopping, below, sends -2 to all four seats, since it names no seat.
    hudBoard->BOARD_RESUME_TIMER(0, map.get(), 3);
    EXPECT_EQ((std::vector<std::string>{"hud0.setTurn(-1)", "hud1.setTurn(-1)", "hud2.setTurn(-1)", "hud3.setTurn(-3)"}),
              only("hud"));
    calls().clear();
    hudBoard->BOARD_STOP_TIMER(10, map.get());
    advance(20);
    EXPECT_EQ((std::vector<std::string>{"hud0.setTurn(-2)", "hud1.setTurn(-2)", "hud2.setTurn(-2)", "hud3.setTurn(-2)"}),
              only("hud"));
    calls().clear();
    // Seat -1 matches no HUD, so the value 5 reaches nobody and all four are just cleared.
    hudBoard->BOARD_CHANGE_TURN(0, map.get(), -1, 5);
    EXPECT_EQ(4u, only("hud").size());
    for (const std::string& call : only("hud")) EXPECT_NE(std::string::npos, call.find("setTurn(-1)"));
}

TEST_F(BoardHudTest, TheInfoPanelShowsATenthOfTheTotalAndTheTimeLeftAndPlaysTheMoneyEffectOnChangesOnly) {
    testsupport::ScopedTempDir files("panel");
    // The panel has text controls that need a font to be created. The default font name is a
    // static shared by the whole process, so it is saved here and put back at the end.
    FakeFontFolder fonts;
    ASSERT_TRUE(fonts.make((files.path() + "/font_XXXXXX").c_str()));
    const std::string savedFont = CCQ7UILayer::s_defaultFontName;
    CCQ7UILayer::s_defaultFontName = fonts.fontPath;
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("cell", 500).cell(0, 0, 32, 16, -1, 0);
    // The panel finds its parts by these control names: the two money texts, the time and turn
    // text, and the layer that receives the money effect.
    auto& panel = w.multiScene("boardbase", 1000);
    panel.bound(0, {0, 0}, {260, 300});
    panel.track("<_text>money_text", 4).setScript("<text>", 0, 300, 200, 260);
    panel.track("<_text>money_text2", 4).setScript("<text>", 0, 250, 200, 210);
    panel.track("<_text>timeturn", 4).setScript("<text>", 0, 200, 200, 160);
    panel.track("<_layer>money_EFT", 4).setScript("", 0, 150, 100, 100);
    w.multiScene("Money_EFT", 500).track("<layer>x", 1).scene = 0;
    ::mkdir((files.path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(w.write(files.path() + "/spr/alarm.q7spr"));
    Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 0, 0);

    // The panel shows a tenth of the stored total: 123450 / 10 = 12345.
    global()->getEtcRoomInfo()->tWinTotGainMoney = 123450;
    hudBoard->setGameLimitTime(125);
    hudBoard->setGameLimitTurn(30);
    hudBoard->createGameInfoPanel();
    CCQ7PopupX* info = hudBoard->getGameInfoPanel();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(hudBoard.get(), info->getParent());
    EXPECT_EQ(103, info->getLocalZOrder());
    EXPECT_EQ(cUtil::NumToMoney(12345, -1, "_"), info->getControlAsCCQ7Font("<_text>money_text2")->getText());
    EXPECT_FALSE(info->getControl("<_text>money_text")->isVisible());
    EXPECT_EQ(12345, hudBoard->getTotalAssetMoney());
    gfx::Node* effects = info->getControl("<_layer>money_EFT");
    ASSERT_NE(nullptr, effects);
    // Creating the panel already counts as a change of the value, so one effect is there from the
    // start. The later counts build on this 1.
    EXPECT_EQ(1u, effects->getChildrenCount());
    EXPECT_EQ(2, hudBoard->getLeftMinutes());
    EXPECT_EQ(5, hudBoard->getLeftSeconds());

    // 123459 / 10 is cut to 12345, the value already shown. The comparison is made on the shown
    // tenth and not on the raw total.
    hudBoard->refreshTotalGameMoney(123459);  // the same tenth
    EXPECT_EQ(1u, effects->getChildrenCount()) << "an unchanged value plays no money effect";
    hudBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, map.get());
    EXPECT_EQ(1u, effects->getChildrenCount());
    global()->getEtcRoomInfo()->tWinTotGainMoney = 500000;
    // 500000 / 10 = 50000 differs from 12345, so a second effect joins the first. No time is
    // advanced in between, hence both are still children of the layer.
    hudBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, map.get());
    EXPECT_EQ(50000, hudBoard->getTotalAssetMoney());
    EXPECT_EQ(2u, effects->getChildrenCount());

    hudBoard->setGameInfoPanelVisible(0);
    EXPECT_FALSE(info->isVisible());
    hudBoard->BOARD_GAMEINFO_PANEL(0, map.get());
    EXPECT_TRUE(info->isVisible());
    // A bare node with the right tag is enough, since the panel looks for the boards by tag and
    // not by type.
    hudBoard->addChild(gfx::Node::create(), 0, 5212);
    hudBoard->BOARD_GAMEINFO_PANEL(0, map.get());
    EXPECT_FALSE(info->isVisible()) << "hidden while one of the boards 5211..5213 is up";
    CCQ7UILayer::s_defaultFontName = savedFont;
    Q7FileUtils::ClearSearchPath();
}

// --- the leader ---

TEST_F(BoardHudTest, TheLeaderIsTheGreatestTotalAndTiesGoToTheGreaterTurnOrder) {
    ROOMINFO* info = global()->getRoomInfo();
    for (int seat = 0; seat < 4; ++seat) room()->GetPlayerInfo(seat)->Ps.tPlayMoney = 1000;
    room()->GetPlayerInfo(2)->Ps.tPlayMoney = 3000;
    room()->GetPlayerInfo(3)->Ps.tPlayMoney = 3000;
    // The tie at 3000 is between seats 2 and 3. Seat 2 gets turn order 3 and seat 3 gets 1, so
    // seat 2 must win although it has the lower seat number.
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setTurnOrder(seat == 2 ? 3 : (seat == 3 ? 1 : seat));
    hudBoard->setGameStart(true);

    // Before the first turn has passed the leader is stored without an effect.
    info->shLeftGameTurnCount = info->shMAXGameTurnCount;
    // The turns left equal the maximum, so no turn has passed yet. The leader is stored all the
    // same, as the next call needs it to recognise a change.
    hudBoard->BOARD_HUD_1ST_RECAPTURE(0, map.get());
    EXPECT_EQ(2, hudBoard->getLast1stPlayer());
    EXPECT_TRUE(only("hud").empty());

    info->shLeftGameTurnCount = static_cast<int16_t>(info->shMAXGameTurnCount - 1);
    hudBoard->BOARD_HUD_1ST_RECAPTURE(0, map.get());
    EXPECT_TRUE(only("hud").empty()) << "a leader that leads again plays nothing";

    // Money stays equal and just the turn orders are swapped round, 3 against 2. The tie now goes
    // to seat 3, and a changed leader plays the effect once on the new leader's HUD.
    tokens[3]->setTurnOrder(3);
    tokens[2]->setTurnOrder(2);
    hudBoard->BOARD_HUD_1ST_RECAPTURE(0, map.get());
    EXPECT_EQ(3, hudBoard->getLast1stPlayer());
    EXPECT_EQ(std::vector<std::string>{"hud3.Set1stRecaptureEffect()"}, only("hud"));

    calls().clear();
    room()->GetPlayerInfo(3)->Ps.bBankruptFlag = 1;
    hudBoard->BOARD_HUD_1ST_RECAPTURE(0, map.get());
    EXPECT_EQ(2, hudBoard->getLast1stPlayer()) << "a bankrupt seat never leads";
    EXPECT_EQ(std::vector<std::string>{"hud2.Set1stRecaptureEffect()"}, only("hud"));

    calls().clear();
    hudBoard->setGameEnd(true);
    // Seat 3 is solvent again and would win the tie as before. The leader staying at 2 shows that
    // nothing is ranked once the game has ended.
    room()->GetPlayerInfo(3)->Ps.bBankruptFlag = 0;
    hudBoard->BOARD_HUD_1ST_RECAPTURE(0, map.get());
    EXPECT_EQ(2, hudBoard->getLast1stPlayer()) << "nothing after the end";
}

// --- lucky items, effects and the HUD click ---

TEST_F(BoardHudTest, ALuckyItemShowsItsSlotAfterHalfASecondAndEndsFifteenSecondsLater) {
    ACTIVE_SKILL_INFO skill{};
    skill.iSkillUID = 321;  // no client row: no sound of its own
    // The preview is immediate, the effect follows at 500 ms and its end at 500 + 15000 = 15500
    // ms. The advances below stop on both sides of each of these moments.
    hudBoard->BOARD_HUD_LUCKY_EFFECT(0, map.get(), 1, skill, 0);
    EXPECT_EQ(std::vector<std::string>{"hud1.SetLuckyItemEffectPreview()"}, only("hud"));
    advance(480);
    EXPECT_EQ(1u, only("hud").size());
    advance(40);
    EXPECT_EQ((std::vector<std::string>{"hud1.SetLuckyItemEffectPreview()", "hud1.SetLuckyItemEffect(321)"}),
              only("hud"));
    advance(14940);  // 15440 ms
    EXPECT_EQ(2u, only("hud").size());
    advance(100);
    EXPECT_EQ("hud1.SetLuckyItemEffectEnd(321)", only("hud").back()) << "the effect still ends after 15 s";

    calls().clear();
    // With type 1 the item takes another route: the HUD gets viewCardSkillEffect() and neither a
    // preview nor a slot. The grown item with UID 555 on seat 2 takes the same route.
    skill.nType = 1;  // a card skill
    hudBoard->BOARD_HUD_LUCKY_EFFECT(0, map.get(), 1, skill, 0);
    hudBoard->BOARD_HUD_GROW_LUCKY_EFFECT(0, map.get(), 2, 555, 2, 1, 1, 0);
    advance(600);
    EXPECT_EQ((std::vector<std::string>{"hud1.viewCardSkillEffect(321)", "hud2.viewCardSkillEffect(555)"}),
              only("hud"));
}

TEST_F(BoardHudTest, AnAbilityEffectNeedsTheAbility) {
    // Only ability 6 of seat 1 has a value. Ability 7 is 0 and seat 5 does not exist, so one of
    // the three calls gets through, with the percent and gold of the call and not the ability's 5.
    room()->GetPlayerInfo(1)->UI.stCharInfo.Ability[6] = 5;
    hudBoard->BOARD_HUD_ABILITYEFFECT(0, map.get(), 1, 6, 20, 900);
    hudBoard->BOARD_HUD_ABILITYEFFECT(0, map.get(), 1, 7, 20, 900);
    hudBoard->BOARD_HUD_ABILITYEFFECT(0, map.get(), 5, 6, 20, 900);
    EXPECT_EQ(std::vector<std::string>{"hud1.viewAbilityEffect(6,20,900)"}, only("hud"));
}

TEST_F(BoardHudTest, AHudClickChoosesTheTransferTargetButNotTheAttackersOwnSeat) {
    // The attacker is server seat 2, the own player, which is the seat that the first click below
    // tries to choose.
    CObjectBlock::m_AttackerSvrPNum = 2;
    CObjectBlock::m_AttackUserNum = 7;
    hudBoard->BOARD_READY_TRANSFERCITY(0, map.get());
    ASSERT_TRUE(hudBoard->getTransferCityFlag());
    hudBoard->BOARD_HUD_CLICK(0, map.get(), 2, 0);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_TRUE(hudBoard->getTransferCityFlag()) << "the choice stays open";

    // Both HUD states are set to the opposite of what the choice must leave behind, so the two
    // checks at the end cannot pass by default.
    myHuds[1]->setSelectArrowVisible(true);
    myHuds[1]->setHudTouchEnabled(false);
    // Server seat 0 is client seat 1. A valid choice sends telegram 13013, stores the server seat
    // as target and closes the choice.
    hudBoard->BOARD_HUD_CLICK(0, map.get(), 0, 1);
    EXPECT_EQ(std::vector<int>{13013}, sentIds());
    EXPECT_FALSE(hudBoard->getTransferCityFlag());
    EXPECT_EQ(0, CObjectBlock::m_targetServerPNum);
    // The old notice is to be removed after 800 ms, while the next one, step 2 for seat 1, is
    // requested without delay. The log keeps the order in which the board asked for them.
    EXPECT_EQ((std::vector<std::string>{"DEL_NOTICE(800)", "NOTICE_TRANSFER(0,1,2)"}),
              callsOf({"DEL_NOTICE", "NOTICE_TRANSFER"}));
    EXPECT_FALSE(myHuds[1]->getSelectArrowVisible());
    EXPECT_TRUE(myHuds[1]->getHudTouchEnabled());
}

TEST_F(BoardHudTest, EffectClearLightsTheTurnSeatAndTheHomeSkillReachesTheThrowsBlocks) {
    hudBoard->setNowTurnPNum(1);
    // The blocks stay silent for the effect clear, where the HUD colours and the tokens are
    // checked, and speak again below, where their calls are counted.
    for (auto& view : blockObjects) view->quiet = true;
    // The seat whose turn it is becomes fully opaque at 255, and the other three are dimmed to
    // 128.
    hudBoard->BOARD_EFFECT_CLEAR(0, map.get());
    EXPECT_TRUE(myHuds[1]->getTurnColor());
    EXPECT_FALSE(myHuds[0]->getTurnColor());
    EXPECT_EQ((std::vector<std::string>{"token0.PLAYER_DEACTIVE(0,128)", "token1.PLAYER_ACTIVE(0,255)",
                                        "token2.PLAYER_DEACTIVE(0,128)", "token3.PLAYER_DEACTIVE(0,128)"}),
              only("token"));

    for (auto& view : blockObjects) view->quiet = false;
    calls().clear();
    // Mode 0 marks the blocks that one throw of two dice can reach, the distances 2 to 12, which
    // makes 12 - 2 + 1 = 11.
    hudBoard->BOARD_HOMESKILL_EFECT(0, map.get(), 1, 30, 0);
    const std::vector<std::string> effects = callsOf({"block"});
    ASSERT_EQ(11u, effects.size()) << "distances 2 to 12";
    calls().clear();
    // Doubling the walk raises the greatest distance to 24, so 24 - 2 + 1 = 23 blocks are marked.
    room()->GetPlayerInfo(1)->Ps.stGKState.cMoveX2 = 1;
    hudBoard->BOARD_HOMESKILL_EFECT(0, map.get(), 1, 30, 0);
    EXPECT_EQ(23u, callsOf({"block"}).size()) << "distances 2 to 24 when the walk is doubled";
    calls().clear();
    hudBoard->BOARD_HOMESKILL_EFECT(0, map.get(), 1, 30, 1);
    EXPECT_EQ(31u, callsOf({"block"}).size()) << "every block but the travel block";
    calls().clear();
    // Mode 2 marks nothing, although the walk of this seat is still doubled.
    hudBoard->BOARD_HOMESKILL_EFECT(0, map.get(), 1, 30, 2);
    EXPECT_TRUE(callsOf({"block"}).empty());
}

TEST_F(BoardHudTest, HidingTheArrivalMarkHidesTheLuckyItemFlagToo) {
    testsupport::ScopedTempDir files("arrival");
    Q7SprWriter mark;
    mark.sheet(8, 8);
    mark.scene("cell", 100).cell(0, 0, 8, 8, -1, 0);
    mark.multiScene("arrival mark", 500).track("<layer>x", 1).scene = 0;
    mark.multiScene("flag", 500).track("<layer>x", 1).scene = 0;
    ::mkdir((files.path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(mark.write(files.path() + "/spr/GameEffectArrivalMark.q7spr"));
    ASSERT_TRUE(mark.write(files.path() + "/spr/GameEffectBoardLuckyitem.q7spr"));
    Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 0, 0);
    // The flag takes its z-order from its block, so the blocks have to be children of the board
    // with a z-order of their own before the mark is set.
    for (auto& view : blockObjects) hudBoard->addChild(view.get(), 2 * 3);

    hudBoard->BOARD_MAGICITEM_ARRIVAL_MARK(0, map.get(), 7, true, 0);
    gfx::Node* flag = hudBoard->getChildByTag(5556);
    ASSERT_NE(nullptr, flag);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(blockObjects[7]->getLocalZOrder() + 6, flag->getLocalZOrder());
    // The ordinary arrival mark is shown and then hidden on the same block. Hiding it must take
    // the lucky item's flag along, although that was set by a different operation.
    hudBoard->BOARD_ARRIVAL_MARK(0, map.get(), 7, true, 0);
    hudBoard->BOARD_ARRIVAL_MARK(0, map.get(), 7, false, 0);
    EXPECT_FALSE(flag->isVisible());
    hudBoard->BOARD_MAGICITEM_ARRIVAL_MARK(0, map.get(), 99, true, 0);  // an invalid block changes nothing
    EXPECT_FALSE(flag->isVisible());
    // The blocks belong to the base fixture, so they are taken off the board again before the
    // board goes away.
    for (auto& view : blockObjects) view->removeFromParent();
    Q7FileUtils::ClearSearchPath();
}

TEST_F(BoardHudTest, TheLuckyItemInfoPanelTakesTheKeysOfItsMode) {
    testsupport::ScopedTempDir files("luckyinfo");
    FakeFontFolder fonts;
    ASSERT_TRUE(fonts.make((files.path() + "/font_XXXXXX").c_str()));
    const std::string savedFont = CCQ7UILayer::s_defaultFontName;
    CCQ7UILayer::s_defaultFontName = fonts.fontPath;
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("cell", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("LuckItem_info", 500);
    m.bound(0, {0, 0}, {400, 200});
    m.track("<_text>itemname", 4).setScript("<text>", 0, 200, 400, 160);
    m.track("<_text>iteminfo", 4).setScript("<text>", 0, 150, 400, 100);
    m.track("<_text>subject", 4).setScript("<text>", 0, 90, 400, 50);
    ::mkdir((files.path() + "/spr").c_str(), 0755);
    ::mkdir((files.path() + "/Data").c_str(), 0755);
    ASSERT_TRUE(w.write(files.path() + "/spr/lucky.q7spr"));
    // Each text field gets a different key. With no string table loaded a text is its key, so a
    // label tells directly which field it was filled from.
    stLUCKY_ITEM_CLIENT_INFO row{};
    row.itemUID = 321;
    std::snprintf(row.name, sizeof(row.name), "k_name");
    std::snprintf(row.inGameEffectKey, sizeof(row.inGameEffectKey), "k_plain");
    std::snprintf(row.inGameEffectKey2, sizeof(row.inGameEffectKey2), "k_card");
    std::snprintf(row.inGameEffectStringKey, sizeof(row.inGameEffectStringKey), "k_subject");
    std::snprintf(row.inGameGrowEffectTitleKey, sizeof(row.inGameGrowEffectTitleKey), "k_grown");
    std::snprintf(row.inGameGrowEffectContentKey, sizeof(row.inGameGrowEffectContentKey), "k_growninfo");
    std::snprintf(row.inGameEffectSound, sizeof(row.inGameEffectSound), "-1");
    FILE* file = std::fopen((files.path() + "/Data/LuckyItemClientInfo.dat").c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fwrite(&row, sizeof(row), 1, file);
    std::fclose(file);
    Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 0, 0);
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemClientInfo("Data/LuckyItemClientInfo.dat"));

    struct Case {
        int growUid, growKind, growLevel, cardType;
        const char *name, *info, *subject;
    };
    // The growing skill's UID and level decide before the card type does. Without a UID, type 0
    // takes the plain text and type 1 the card text. With a UID, level 0 takes the card text
    // although the type is 0, and level 2 takes the grown title for both name and subject.
    const Case cases[] = {
        {0, 0, 0, 0, "k_name", "k_plain", "k_subject"},
        {0, 0, 0, 1, "k_name", "k_card", "k_subject"},
        {321, 0, 0, 0, "k_name", "k_card", "k_subject"},          // growing
        {321, 0, 2, 0, "k_grown", "k_growninfo", "k_grown"},      // grown
    };
    for (const Case& c : cases) {
        CCQ7PopupX* layer = CCQ7PopupX::simplePopup("spr/lucky.q7spr", "LuckItem_info", false, 0);
        ASSERT_NE(nullptr, layer);
        // The popup has no parent here, so the reference keeps it alive until the end of the pass.
        gfx::RefPtr<CCQ7PopupX> keep(layer);
        CActiveSkillEffect effect;
        effect.m_stSkill.iSkillUID = 321;
        effect.m_stSkill.nType = c.cardType;
        effect.m_nGrowSkillUID = c.growUid;
        effect.m_nGrowSkillActiveType = c.growKind;
        effect.m_nValue1 = c.growLevel;
        SetLuckyItemInfo(layer, 5, effect);
        SCOPED_TRACE(c.info);
        EXPECT_EQ(c.name, std::string(layer->getControlAsCCQ7Font("<_text>itemname")->getText()));
        EXPECT_EQ(c.info, std::string(layer->getControlAsCCQ7Font("<_text>iteminfo")->getText()));
        EXPECT_EQ(c.subject, std::string(layer->getControlAsCCQ7Font("<_text>subject")->getText()));
    }
    CCQ7PopupX* unknown = CCQ7PopupX::simplePopup("spr/lucky.q7spr", "LuckItem_info", false, 0);
    ASSERT_NE(nullptr, unknown);
    CActiveSkillEffect none;
    // No row has UID 999, so the labels must stay as the popup created them. A null layer, tried
    // afterwards, must be tolerated as well.
    none.m_stSkill.iSkillUID = 999;
    SetLuckyItemInfo(unknown, 5, none);
    EXPECT_EQ("", std::string(unknown->getControlAsCCQ7Font("<_text>itemname")->getText())) << "no row: untouched";
    SetLuckyItemInfo(nullptr, 5, none);
    CCQ7UILayer::s_defaultFontName = savedFont;
    Q7FileUtils::ClearSearchPath();
}

// --- turn-state tips ---

class BoardTipTest : public BoardHudTest {
protected:
    // Builds on the base set-up and adds a tip table with a single row, for turn state 13. The
    // other turn states have no row in it.
    void SetUp() override {
        BoardHudTest::SetUp();
        ::mkdir((data.path() + "/Data").c_str(), 0755);
        _TURNSTATE_TIPDATA row{};
        row.iTurnState = 13;
        // Output time in seconds. The balloon comes back after this time plus 4, so every 7 s as
        // long as it stays valid.
        row.iOutputTime = 3;
        row.iIsOutputThinkBox = 1;
        for (auto& key : row.strThinkBoxString) std::snprintf(key, sizeof(key), "-1");
        row.iCenterTipTime = 0;
        FILE* file = std::fopen((data.path() + "/Data/TurnStateTip1.dat").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(&row, sizeof(row), 1, file);
        std::fclose(file);
        Q7FileUtils::addSearchPath((data.path() + "/").c_str(), 0, 0);
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        // The loader gets the stem of the name and completes it itself; the row written to
        // TurnStateTip1.dat is then found under table 1 and state 13.
        ASSERT_TRUE(gDataFileMan->LoadTurnStateTipData("Data/TurnStateTip"));
        ASSERT_NE(nullptr, gDataFileMan->GetTurnStateTipDate(1, 13));
    }
    void TearDown() override {
        // The search path points into the temporary folder and is cleared before the rest is taken
        // down. The folder itself is a member and outlives TearDown().
        Q7FileUtils::ClearSearchPath();
        BoardHudTest::TearDown();
    }
    testsupport::ScopedTempDir data{"tips"};
};

TEST_F(BoardTipTest, TheThinkingBalloonRepeatsWhileItsSequenceIsCurrent) {
    hudBoard->setNowTurnPNum(2);
    hudBoard->setTurnStateSequence(7);
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, map.get(), 2, 13, 7);
    // 6980 ms and 7020 ms bracket the 7 s until the repetition.
    advance(6980);
    EXPECT_EQ(1u, only("THINKBOX").size());
    advance(40);
    EXPECT_EQ(2u, only("THINKBOX").size()) << "repeated after (3 + 4) s";
    // The sequence moves on to 8 while the next repetition is already posted with 7. It is still
    // delivered at about 14 s and logged, but must not post another; the clock runs to 21120 ms,
    // so a fourth one, due at about 21 s, would be counted.
    hudBoard->addTurnStateSequence();
    advance(14100);
    EXPECT_EQ(3u, only("THINKBOX").size()) << "the late repetition runs once, shows nothing and ends";
}

TEST_F(BoardTipTest, TheGateKeepsTipsForOtherSeatsOldSequencesAndTheOwnTurn) {
    hudBoard->setNowTurnPNum(2);
    hudBoard->setTurnStateSequence(8);
    // Each of the four calls fails for one reason of its own: an old sequence, a seat that is not
    // on turn, the own turn, and the end of the game. All four are logged, since the log entry
    // comes before the gate, and a passed gate would add repetitions within the 30 s.
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, map.get(), 2, 13, 7);
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, map.get(), 1, 13, 8);
    hudBoard->setNowTurnPNum(0);
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, map.get(), 0, 13, 8);
    hudBoard->setNowTurnPNum(2);
    hudBoard->setGameEnd(true);
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, map.get(), 2, 13, 8);
    advance(30000);
    EXPECT_EQ(4u, only("THINKBOX").size()) << "no repetition was posted";
}

TEST_F(BoardTipTest, TheCentreBoxIsNeverShownForTheOwnTurnAndASecondReplacesTheFirst) {
    Q7SprWriter notice;
    notice.sheet(8, 8);
    notice.scene("cell", 100).cell(0, 0, 8, 8, -1, 0);
    notice.multiScene("CenterTip", 500).bound(0, {0, 0}, {200, 100});
    ::mkdir((data.path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(notice.write(data.path() + "/spr/pop_notice_base.q7spr"));
    hudBoard->setNowTurnPNum(0);
    // The sequence argument 0 matches the board's untouched counter, so the own turn is the one
    // thing that holds the box back here.
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, map.get(), 0, 13, 0, false);
    EXPECT_EQ(nullptr, hudBoard->getChildByTag(0x8000 | 32)) << "never for my own turn";
    hudBoard->setNowTurnPNum(3);
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, map.get(), 3, 13, 0, false);
    gfx::Node* first = hudBoard->getChildByTag(0x8000 | 32);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(nullptr, dynamic_cast<CUINoticeCenterPopup*>(first));
    // The same call again: the box found under the tag is replaced, so the count below must be 1
    // and not 2.
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, map.get(), 3, 13, 0, false);
    int boxes = 0;
    for (gfx::Node* child : hudBoard->getChildren()) boxes += child->getTag() == (0x8000 | 32) ? 1 : 0;
    EXPECT_EQ(1, boxes);
    // The current sequence is still 0, so 5 does not match. The old box is removed before the
    // sequence is checked, which is why none remains.
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, map.get(), 3, 13, 5, false);
    EXPECT_EQ(nullptr, hudBoard->getChildByTag(0x8000 | 32)) << "an old sequence removes the box and shows none";
    // Puts a box up once more, so that ClearTurnStateTipData() has something to remove.
    hudBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, map.get(), 3, 13, 0, false);
    hudBoard->ClearTurnStateTipData();
    EXPECT_EQ(nullptr, hudBoard->getChildByTag(0x8000 | 32));
}

}  // namespace
