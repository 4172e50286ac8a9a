// @file Tests of the board themes: the controller of each map kind, the ids each theme registers (and the ones it
// ignores), its music and voices, its telegrams and answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "GameFlowFixture.h"
#include "core/cSoundManager.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/controller/cSpaceMap.h"
#include "ingame/controller/cTervaniaMap.h"
#include "support/SentRecord.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Checks what each board theme adds to the common controller: its packet ids, sounds, telegrams
// and the requests it sends. The id lists here serve as the expected table of each theme and, for
// the other themes, as ids that must be absent. Most tests build a theme through its node method,
// which registers packets and installs sounds, and then compare the tables or the recorded calls.
// Packets go through send to the controller held in map, so a test has to put its theme there
// first. The sound tables are shared by all themes and are therefore seeded again before each one.
const std::vector<int> kRoulettePackets = {23019, 23020};
const std::vector<int> kThemeParkPackets = {24002, 24003, 24004, 24005, 24006, 24007, 24008};
// The gaps are part of the expectation. Id 25052, for instance, is missing because the base table
// already binds it, and counting it here would make the expected total too high.
const std::vector<int> kBossPackets = {25034, 25035, 25036, 25037, 25038, 25039, 25040, 25041,
                                       25042, 25043, 25044, 25045, 25046, 25049, 25051, 25053};
const std::vector<int> kRuleChangePackets = {25192, 25193, 25194, 25195, 25196};

class cMapThemesTest : public GameFlowFixture {
protected:
    /// The sound tables with a row for every id a theme replaces.
    static void seedSoundTables() {
        cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable music = {{3, "-"}, {4, "-"}};
        cSoundManager::SoundTable effects;
        for (int id : {21, 25, 34, 35, 36, 38, 39}) effects[id] = "-";
        sound->setBGMTable(music);
        sound->setSETable(effects);
    }
    // Looks up with at, which throws for an id without a row and, unlike the index operator, never
    // adds an empty one.
    static std::string bgm(int id) { return cSingleton<cSoundManager>::sharedClass()->getBGMTable().at(id); }
    static std::string se(int id) { return cSingleton<cSoundManager>::sharedClass()->getSETable().at(id); }
};

TEST_F(cMapThemesTest, EveryMapKindGetsItsControllerUnderTheGameScene) {
    struct Row {
        int mapKind;
        // Held by reference because type_info cannot be copied. The referenced objects last for
        // the whole program.
        const std::type_info& type;
    };
    // Kinds without a theme of their own, including the unknown 42, fall back to the plain board,
    // so the scene gets a controller for each of these values.
    const Row rows[] = {{0, typeid(cFantasyLandMap)}, {1, typeid(cSpaceMap)},   {2, typeid(cPippetAndFriendsMap)},
                        {3, typeid(cFantasyLandMap)}, {4, typeid(cRimevaMap)},  {5, typeid(cTervaniaMap)},
                        {6, typeid(cFantasyLandMap)}, {7, typeid(cFantasyLandMap)}, {8, typeid(cKitbrookMap)},
                        {9, typeid(cFantasyLandMap)}, {42, typeid(cFantasyLandMap)}};
    for (const Row& row : rows) {
        cMapBase* made = scene->createMapProcess(row.mapKind);
        ASSERT_NE(nullptr, made) << row.mapKind;
        EXPECT_EQ(made, scene->getMapProcess()) << "tag 2049";
        EXPECT_EQ(2049, made->getLocalZOrder());
        // Dereferencing a pointer to a polymorphic class gives the type of the actual object, so
        // this sees the theme and not cMapBase.
        EXPECT_EQ(std::string(row.type.name()), typeid(*made).name()) << row.mapKind;
        // Takes the controller out before the next round, since getMapProcess looks for one child
        // and must not find the previous theme.
        scene->removeChild(made, true);
    }
}

TEST_F(cMapThemesTest, EachThemeRegistersItsOwnIdsOnlyAfterTheWholeBaseAndStoryTables) {
    struct Row {
        const char* name;
        std::function<cMapBase*()> make;
        std::vector<int> own;
    };
    const Row rows[] = {
        {"plain", [] { return cFantasyLandMap::node(); }, {}},
        {"space", [] { return cSpaceMap::node(); }, {}},
        {"roulette", [] { return cPippetAndFriendsMap::node(); }, kRoulettePackets},
        {"theme park", [] { return cRimevaMap::node(); }, kThemeParkPackets},
        {"boss", [] { return cTervaniaMap::node(); }, kBossPackets},
        {"rule change", [] { return cKitbrookMap::node(); }, kRuleChangePackets},
    };
    const size_t baseCount = cMapBase::node()->getPacketFunctionCount();
    EXPECT_EQ(81u + 23u, baseCount);
    for (const Row& row : rows) {
        gfx::RefPtr<cMapBase> theme = row.make();
        ASSERT_TRUE(theme) << row.name;
        // Checks that the theme's ids come on top of the base table: 104 + 2 for the roulette, 104
        // + 7 for the theme park, 104 + 16 for the boss and 104 + 5 for the rule change. An id the
        // base already holds would not raise the count.
        EXPECT_EQ(baseCount + row.own.size(), theme->getPacketFunctionCount()) << row.name;
        for (int id : {19008, 21008, 25197, 30000, 30022}) EXPECT_TRUE(theme->IsExistPacketFunction(id)) << row.name;
        // Compares the lists by content. The plain and space boards have an empty list, which
        // equals none of the four, so all theme ids must be absent there.
        for (const std::vector<int>* ids : {&kRoulettePackets, &kThemeParkPackets, &kBossPackets, &kRuleChangePackets})
            for (int id : *ids) EXPECT_EQ(*ids == row.own, theme->IsExistPacketFunction(id)) << row.name << " " << id;
    }
}

TEST_F(cMapThemesTest, ARuleChangeOnAnotherBoardIsIgnored) {
    SScChangeRule rule{0, 1};
    map = cFantasyLandMap::node();
    send(25193, rule);
    map = cRimevaMap::node();
    send(25193, rule);
    EXPECT_TRUE(callsOf({"BOARD_KITBROOK"}).empty());
    // Keeps the derived pointer as well, because map is used through the base type and the two
    // rule getters belong to this theme. The packet {0, 1} leaves the first rule closed and opens
    // the second.
    cKitbrookMap* kitbrook = cKitbrookMap::node();
    map = kitbrook;
    send(25193, rule);
    EXPECT_EQ((Strings{"BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0,1)"}), callsOf({"BOARD_KITBROOK"}));
    EXPECT_FALSE(kitbrook->isFirstRuleOpen());
    EXPECT_TRUE(kitbrook->isSecondRuleOpen());
}

TEST_F(cMapThemesTest, TheThemesTurnStateHandlerIsReachedThroughTheBaseTable) {
    SScTurnState state{};
    state.iSvrPNum = kMe;
    state.iTurnState = 1;
    // The vector's element type is spelled out because the four node methods return different
    // pointer types, from which a bare list could not deduce one.
    for (cMapBase* theme : std::vector<cMapBase*>{cPippetAndFriendsMap::node(), cRimevaMap::node(),
                                                  cTervaniaMap::node(), cKitbrookMap::node()}) {
        map = theme;
        // The board is shared by all rounds, so its count keeps growing and is compared with the
        // value just before the packet. A rise of exactly one also shows that the base work is not
        // done twice.
        const int before = board->getTurnStateSequence();
        send(21008, state);
        EXPECT_EQ(before + 1, board->getTurnStateSequence()) << typeid(*theme).name();
    }
}

TEST_F(cMapThemesTest, EachThemeInstallsItsMusicAndVoices) {
    struct Row {
        std::function<cMapBase*()> make;
        const char* start;
        const char* end;
        const char* attack;
        const char* takeOver3;
    };
    // Music and voices vary separately. The space and roulette boards share their music, but only
    // the space board of these two has its own voices, and sound 36 there is a different take-over
    // line, not just a prefixed file name.
    const Row rows[] = {
        {[] { return cFantasyLandMap::node(); }, "Music/FantasyStart.mp3", "Music/FantasyEnd.mp3",
         "Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/TakeOver2_A01.mp3"},
        {[] { return cSpaceMap::node(); }, "Music/PippetStart.mp3", "Music/PippetEnd.mp3",
         "Sound/voice/space_ChanceCardAtt_A01.mp3", "Sound/voice/space_TakeOver1_A03.mp3"},
        {[] { return cPippetAndFriendsMap::node(); }, "Music/PippetStart.mp3", "Music/PippetEnd.mp3",
         "Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/TakeOver2_A01.mp3"},
        {[] { return cRimevaMap::node(); }, "Music/RimevaStart.mp3", "Music/RimevaEnd.mp3",
         "Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/TakeOver2_A01.mp3"},
        {[] { return cTervaniaMap::node(); }, "Music/TevraStart.mp3", "Music/TevraEnd.mp3",
         "Sound/voice/ad_ChanceCardAtt_A01.mp3", "Sound/voice/ad_TakeOver2_A01.mp3"},
        {[] { return cKitbrookMap::node(); }, "Music/KibroStart.mp3", "Music/KibroEnd.mp3",
         "Sound/voice/ChanceCardAtt_A01.mp3", "Sound/voice/TakeOver2_A01.mp3"},
    };
    for (const Row& row : rows) {
        // Without fresh tables an entry left by the previous theme could satisfy the checks for
        // this one.
        seedSoundTables();
        gfx::RefPtr<cMapBase> theme = row.make();
        EXPECT_EQ(row.start, bgm(3));
        EXPECT_EQ(row.end, bgm(4));
        EXPECT_EQ(row.attack, se(21));
        EXPECT_EQ(row.takeOver3, se(36));
        EXPECT_EQ("Sound/voice/ChanceCardSelectCity_A01.mp3", se(38));
        EXPECT_EQ("Sound/voice/ChanceCardSelectCity_A01.mp3", se(39));
    }
    seedSoundTables();
    gfx::RefPtr<cMapBase> space = cSpaceMap::node();
    EXPECT_EQ((Strings{"Sound/voice/space_ChanceCardWantCity_A01.mp3", "Sound/voice/space_TakeOver1_A01.mp3",
                       "Sound/voice/space_TakeOver1_A02.mp3"}),
              (Strings{se(25), se(34), se(35)}));
}

TEST_F(cMapThemesTest, ATelegramOfAnotherThemeIsNotHandled) {
    gfx::RefPtr<cMapBase> plain = cFantasyLandMap::node();
    gfx::RefPtr<cMapBase> boss = cTervaniaMap::node();
    for (int id : {TELEGRAM::NET_THEMEPARK_GATE_SELECT, TELEGRAM::NET_ATTACK_BOSS_EFFECT,
                   TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT})
        EXPECT_EQ(0, plain->OnMessage(nullptr, id, nullptr)) << id;
    EXPECT_TRUE(net->getSentMessages().empty());
    // The boss theme handles its effect telegram even with a null pack, since the request carries
    // nothing but the own server number. A telegram of the rule-change theme still gets 0 from it.
    EXPECT_EQ(1, boss->OnMessage(nullptr, TELEGRAM::NET_ATTACK_BOSS_EFFECT, nullptr));
    EXPECT_EQ(0, boss->OnMessage(nullptr, TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT, nullptr));
    EXPECT_EQ((std::vector<int>{15030}), sentIds());
    EXPECT_EQ(Fields().i32(kMe).str(), sentBody(0));
}

TEST_F(cMapThemesTest, TheThemeAnswersSendTheirRequestsAtOnceOrWhenTheirTelegramIsDue) {
    cRimevaMap* park = cRimevaMap::node();
    cTervaniaMap* raid = cTervaniaMap::node();
    cKitbrookMap* temple = cKitbrookMap::node();
    // The rows below capture raw pointers, so these references keep the three controllers alive
    // until the delayed requests have gone out.
    gfx::RefPtr<cMapBase> hold[] = {park, raid, temple};
    struct Row {
        const char* name;
        std::function<void(int)> answer;
        int id;
        Fields body;
    };
    // Each body lists the fields in the order sent. The gate request puts the value 77 before the
    // chosen block, which the call does not pass, and the attack turns 50 into the fraction 0.5.
    const std::vector<Row> rows = {
        {"gate", [&](int d) { park->NET_THEMEPARK_GATE_SELECT(d, nullptr, 13); }, 14000, Fields().i32(77).i32(13)},
        {"attack", [&](int d) { raid->NET_ATTACK_BOSS(d, nullptr, 50, 3); }, 15029,
         Fields().i32(kMe).f32(0.5f).i32(3)},
        {"attack effect", [&](int d) { raid->NET_ATTACK_BOSS_EFFECT(d, nullptr); }, 15030, Fields().i32(kMe)},
        {"regen effect", [&](int d) { raid->NET_BOSS_REGEN_EFFECT(d, nullptr); }, 15033, Fields().i32(kMe)},
        {"choice", [&](int d) { temple->NET_KITBROOK_CHOICE_SPECIAL_TYPE(d, nullptr, kMe, 2); }, 15124,
         Fields().i32(kMe).i32(2)},
        {"block", [&](int d) { temple->NET_KITBROOK_SELECT_BLOCK(d, nullptr, kMe, 17, 1); }, 15125,
         Fields().i32(kMe).i32(17).i32(1)},
        {"land effect", [&](int d) { temple->NET_KITBROOK_LAND_UP_DOWN_EFFECT(d, nullptr); }, 15126,
         Fields().i32(kMe)},
    };
    for (const Row& row : rows) {
        // Runs each answer twice, once sent directly and once through the queue, and expects the
        // same id and body both times. For the delayed one nothing may go out before the 300 ms
        // have passed.
        for (int delay : {0, 300}) {
            net->clearSentMessages();
            row.answer(delay);
            if (delay > 0) {
                EXPECT_TRUE(net->getSentMessages().empty()) << row.name;
                advance(delay + 20);
            }
            ASSERT_EQ((std::vector<int>{row.id}), sentIds()) << row.name << " " << delay;
            EXPECT_EQ(row.body.str(), sentBody(0)) << row.name;
        }
    }
    // The value comes from the "choice" row. The block and land-effect answers sent after it must
    // not clear it.
    EXPECT_EQ(2, temple->getPendingChoice()) << "the choice sent is remembered";
}

TEST_F(cMapThemesTest, TheRuleChangeTurnResetClearsTheChoiceButKeepsTheRules) {
    cKitbrookMap* temple = cKitbrookMap::node();
    map = temple;
    send(25195, SScSendGameInfoTempleMap{1, 1});
    send(25192, SScLandUpOrBuildUpChoice{0, 2, 3, 1, 1, 0});
    temple->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, kMe, 1);
    temple->setSpecialBuildBlock(7);
    // Makes sure the packet really set a value, since a range that was 0 all along would let the
    // reset check pass without proving anything.
    ASSERT_EQ(2, temple->getLandUpRange());
    temple->ResetTurnProcess();
    // The four choice values go back to 0, but the special build block goes to -1, because 0 is
    // itself a block on the board. The two rules were opened by the game information and hold
    // beyond the turn.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, -1}),
              (std::vector<int>{temple->getLandUpRange(), temple->getBuildUpRange(), temple->getRemoteBuildWay(),
                                temple->getPendingChoice(), temple->getSpecialBuildBlock()}));
    EXPECT_TRUE(temple->isFirstRuleOpen());
    EXPECT_TRUE(temple->isSecondRuleOpen());
}

}  // namespace
}  // namespace ingame_test
