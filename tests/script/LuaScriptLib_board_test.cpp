// @file Tests of the tutorial module's board and themed-board functions called from step scripts through the real Lua
// state: what each one makes the board, its tokens and HUDs do, and the records as they reach the game scene.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/cDiceMenu.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/controller/CMessenger.h"
#include "script/ScriptedBoardFixture.h"
#include "script/cLuaManager.h"
#include "support/Q7SprWriter.h"
#include "text/StringTableFileWriter.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "text/cStringTable.h"

namespace {

using scripttest::at;

/// Bytes from hex text ("0a ff ..."; spaces ignored).
std::string bytes(const std::string& hex) {
    std::string out;
    std::string digits;
    // Spaces go first, then the digits are taken in pairs: "ffffffff ffffffff" gives 8 bytes. A
    // single digit left at the end is dropped, so write each byte with two digits.
    for (char c : hex)
        if (c != ' ') digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}
// Copies the bytes as the host holds them, low byte first on a little-endian machine: le32(31) is
// 1f 00 00 00 and le32(-1) is four ff bytes. Expected bodies are built from these pieces, so the
// width chosen here is part of what a test checks.
std::string le32(int32_t v) {
    std::string out(4, '\0');
    std::memcpy(&out[0], &v, 4);
    return out;
}
// Eight bytes even for a small value: le64(150) is 96 followed by seven zero bytes. Using le32 in
// its place would shift every later field of an expected body by four.
std::string le64(int64_t v) {
    std::string out(8, '\0');
    std::memcpy(&out[0], &v, 8);
    return out;
}
std::string zeros(size_t n) { return std::string(n, '\0'); }
/// An active-skill record as its Clear() leaves it.
std::string clearedSkill() { return zeros(16) + bytes("ffffffff ffffffff") + zeros(4); }

class ModuleBoardTest : public scripttest::ScriptedBoardTest {
protected:
    void SetUp() override {
        ScriptedBoardTest::SetUp();
        // Drops whatever the base set-up recorded, so that a test can compare the complete list
        // with what its own steps caused.
        ingame_test::calls().clear();
    }
    /// Runs the chunk as a step script (the yielding functions suspend it there).
    void step(const std::string& chunk) {
        // Each step reuses the name s.lua. A failed ASSERT inside this helper ends the helper
        // only; the calling test goes on, which is why the chunk is printed with the failure.
        writeStep("s.lua", chunk);
        ASSERT_TRUE(runtime->RegisterCore("s.lua")) << chunk;
    }
    void TearDown() override {
        // The global table is put back before `texts` is freed, so gStrTable does not point at a
        // destroyed table while the base class tears down. Tests that never allocated `texts`
        // leave the global alone.
        if (texts) gStrTable = savedTexts;
        texts.reset();
        ScriptedBoardTest::TearDown();
    }
    /// The error text of the chunk run in the tutorial state ("" when it ran).
    static std::string error(const char* chunk) {
        // Runs the chunk directly instead of through RegisterCore, so that a raised error comes
        // back as text the test can search. The text is copied before the pop gives the string
        // back to Lua.
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        if (luaL_dostring(L, chunk) == 0) return "";
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }
    /// Loads the texts into `texts` and makes it the string table.
    bool writeTexts(const std::vector<std::pair<std::string, std::string>>& entries) {
        // `texts` must be allocated before the call, since its pointer becomes the global table
        // and the file is loaded into it. Call this once per test: a second call would save the
        // test's own table as the one to restore.
        const std::string path = dir->path() + "/ADD_ALL_EX";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        const std::string content = fixture::TextsFile(entries);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        savedTexts = gStrTable;
        gStrTable = texts.get();
        return texts->load(path.c_str());
    }
    /// The messages the game scene received since the last call, emptied.
    std::vector<std::pair<int, std::string>> takeReceived() {
        // The swap hands over the messages and leaves the scene's list empty in one go. Tests that
        // index game->received from 0 afterwards depend on that.
        std::vector<std::pair<int, std::string>> out;
        out.swap(game->received);
        return out;
    }

    std::unique_ptr<cStringTable> texts;
    // Borrowed, not owned: the table that was global before writeTexts() replaced it.
    cStringTable* savedTexts = nullptr;
};

TEST_F(ModuleBoardTest, BoardFunctionsDriveTheBoardTokensAndHuds) {
    // An empty list is an expectation too: the row's arguments name a block, token or player that
    // does not exist, and nothing may be recorded. With blocks 0 to 31, SHOW_RECOM(40, 0, 0) still
    // removes the old marks but adds none, while BLOCK_FOCUS on 32 does nothing at all.
    struct Row {
        const char* chunk;
        std::vector<std::string> calls;  ///< what the stand-ins record, in order
    } rows[] = {
        {"PT.BLOCK_FOCUS(100, 5, 300, 1.5)", {"BOARD_BLOCK_FOCUS(100,5,300,1.50)"}},
        {"PT.BLOCK_FOCUS(0, 32, 300, 1)", {}},
        {"PT.DEFAULT_FOCUS(200)", {"BOARD_DEFAULT_FOCUS(200)"}},
        {"PT.STOP_TIMER()", {"BOARD_STOP_TIMER(0)"}},
        {"PT.SET_CCARD(250, 7, 1)", {"BOARD_POP_CHANCECARD_OPEN(250,7,1,false)"}},
        {"PT.SET_CCARD(0, 7, 4)", {}},
        {"PT.ENABLE_DICE(1, 1)", {"BOARD_VISIBLE_DICE_BTN(0)"}},
        {"PT.ENABLE_DICE(0, 2)", {"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)"}},
        {"PT.END_DICE()", {"BOARD_ARRIVAL_MARK(0,0,false,0)"}},
        {"PT.SHOW_RECOM(5, 0, 0)", {"removeEasyRecom()", "block5.BLOCK_EASY_RECOM(0)"}},
        {"PT.SHOW_RECOM(40, 0, 0)", {"removeEasyRecom()"}},
        {"PT.HIDE_RECOM()", {"removeEasyRecom()"}},
        {"PT.FORCE_MOVE(1, 9, 2)", {"token1.PLAYER_FORCEMOVE(1,9,2)"}},
        {"PT.FORCE_MOVE(4, 9, 2) PT.FORCE_MOVE(1, -1)", {}},
        {"PT.HIDE_UIPOPUP()", {"BOARD_BACKGROUND_DELETE(0,-1,true)"}},
        {"PT.WCLOSE()", {"BOARD_BACKGROUND_DELETE(0,6,true)"}},
    };
    for (const Row& row : rows) {
        ingame_test::calls().clear();
        step(row.chunk);
        EXPECT_EQ(row.calls, ingame_test::calls()) << row.chunk;
    }
    // This and the next checks read what the whole table left behind, so the order of the rows
    // matters. The target stays 9, for example, because the later FORCE_MOVE(1, -1) must not
    // change it.
    EXPECT_FALSE(runtime->getEnableDice()) << "only a gate value of 1 gates the button";
    EXPECT_TRUE(board->getGameStart()) << "shown dice start the game";
    EXPECT_EQ(9, tokens[1]->getTargetBlock());
    // The record still names player 1: SET_CCARD(0, 7, 4) ran after SET_CCARD(250, 7, 1), but
    // player 4 is past the last one, so it may not overwrite the card.
    const stChanceCard& card = runtime->GetChanceCardInfo();
    EXPECT_EQ(1, card.player);
    EXPECT_EQ(7, card.kind);
    EXPECT_EQ(5, card.step);

    // State the stand-ins do not record.
    board->addChild(gfx::Node::create(), 0, 5043);
    game->addChild(gfx::Node::create(), 0, 0x8000 | 4);
    game->addChild(gfx::Node::create(), 0, 0x8000 | 7);
    // Block 3 is put into another state beforehand, so that reading 1 at the end shows a real
    // reset and not a value that was there from the start.
    blockObjects[3]->changeState(4);
    step("PT.SHOW_RECOM(6, 1, 2) PT.HUD_VISIBLE(2, 0) PT.SET_ROUND_COUNT(3, 4) PT.SET_ROUND_COUNT(5, 4)"
         " PT.HIDE_CCARD()");
    EXPECT_EQ(nullptr, board->getChildByTag(5043)) << "the plain mark goes too";
    EXPECT_FALSE(huds[2]->isVisible());
    EXPECT_TRUE(huds[1]->isVisible());
    EXPECT_EQ(4, tokens[3]->getLapCount());
    EXPECT_EQ(nullptr, game->getChildByTag(0x8000 | 4)) << "the chance card popup";
    step("PT.HIDE_UIPOPUP()");
    EXPECT_EQ(nullptr, game->getChildByTag(0x8000 | 7)) << "the in-game popup group";
    EXPECT_EQ(1, blockObjects[3]->getState());

    // A delayed block effect and a token's fade go through the telegram queue or the token itself.
    CMessenger* messenger = cSingleton<CMessenger>::sharedClass();
    // The messenger is shared and may already hold telegrams, so the test compares with the count
    // before the step. Of the five calls only the effect on block 3 adds one; block 32 does not
    // exist.
    const int pending = messenger->getPendingCount();
    step("PT.BLOCK_EFFECT_ODD(3, 1) PT.BLOCK_EFFECT_ODD(32, 1) PT.FORCE_DELETE(2) PT.SET_PANEL(1) PT.SET_PANEL(0)");
    EXPECT_EQ(pending + 1, messenger->getPendingCount()) << "posted with 1 ms";

    // The gauge without a dice button: only the old gauge goes.
    board->addChild(gfx::Node::create(), 0, 5258);
    step("PT.GAUGEBAR_EASYMODE_CHANGE(1, 2)");
    EXPECT_EQ(nullptr, board->getChildByTag(5258));
}

TEST_F(ModuleBoardTest, ExceptNumberThrowNeverShowsTheExcludedSum) {
    // The throw is random, so one round proves little. Two fair dice add up to 7 in 6 of 36 cases;
    // without the exclusion, 60 rounds would all miss it with a chance of (5/6)^60, about 2 in
    // 100,000.
    for (int i = 0; i < 60; ++i) {
        ingame_test::calls().clear();
        step("PT.EXCEPT_NUMBER_DICE_THROW(7)");
        ASSERT_EQ(1u, ingame_test::calls().size());
        int first = 0;
        int second = 0;
        // The two dice are read back from the recorded text. The part in front of them must match
        // literally, so a different call leaves the count below 2 and stops the test before the
        // numbers are used.
        ASSERT_EQ(2, std::sscanf(ingame_test::calls()[0].c_str(), "BOARD_DICE_THROW(0,%d,%d,0,false,false)", &first, &second));
        EXPECT_NE(7, first + second);
        EXPECT_GE(first, 1);
        EXPECT_LE(second, 6);
    }
}

TEST_F(ModuleBoardTest, EnabledDiceWaitForBothControlValuesAndAThrowClosesTheGate) {
    step("PT.ENABLE_DICE(1, 1)");
    EXPECT_TRUE(runtime->getEnableDice());
    EXPECT_TRUE(runtime->getControlMode()) << "the board's gate reads the same flag";
    // Control value 300 is raised by hand, so that the 0 read after SET_DICE shows the throw reset
    // it.
    runtime->SetCtrl(300, 1);
    step("PT.SET_DICE(0, 2, 3, 1)");
    EXPECT_FALSE(runtime->getEnableDice());
    EXPECT_EQ(0, runtime->GetCtrl(300));
}

TEST_F(ModuleBoardTest, MoneyAndNicknameReachThePlayerAndItsHud) {
    const int64_t estate = board->GetTotEstate(0);
    cPlayer* me = room()->GetPlayerInfo(0);
    const int64_t cashShown = huds[0]->getAssetTarget();
    // The third argument 1 keeps the cash shown on the HUD as it was, while the player's money and
    // the total (5000 plus the estate) change. The call for player 1 below leaves the argument
    // out, and there the shown cash follows to 7000.
    step("PT.SET_USER_MONEY(0, 5000, 1)");
    EXPECT_EQ(5000, int64_t{me->Ps.tPlayMoney});
    EXPECT_EQ(5000 + estate, huds[0]->getTotalTarget());
    EXPECT_EQ(cashShown, huds[0]->getAssetTarget()) << "only the total asset changes on the HUD";
    step("PT.SET_USER_MONEY(1, 7000)");
    EXPECT_EQ(7000, int64_t{room()->GetPlayerInfo(1)->Ps.tPlayMoney});
    EXPECT_EQ(7000, huds[1]->getAssetTarget());
    EXPECT_NE(std::string::npos, error("PT.SET_USER_MONEY(0)").find("bad argument #2")) << "the money is required";
    EXPECT_EQ(7000, int64_t{room()->GetPlayerInfo(1)->Ps.tPlayMoney});

    const std::string longName(70, 'n');
    texts.reset(new cStringTable);
    ASSERT_TRUE(writeTexts({{"nick", "Tutor"}, {"long", longName}}));
    // The second argument is a key into the string table, not the name itself: 'nick' gives
    // "Tutor". The 70-byte text is cut to 64, and comparing it with the field as a C string also
    // requires a terminator right after those bytes.
    step("PT.SET_USER_NICKNAME(1, 'nick') PT.SET_USER_NICKNAME(2, 'long') PT.SET_USER_NICKNAME(3, '')");
    EXPECT_STREQ("Tutor", room()->GetPlayerInfo(1)->UI.NickName);
    EXPECT_EQ(longName.substr(0, 64), room()->GetPlayerInfo(2)->UI.NickName) << "cut to 64 bytes";
    EXPECT_EQ(7000 + board->GetTotEstate(1), huds[1]->getTotalTarget()) << "the HUD is refreshed";
}

TEST_F(ModuleBoardTest, RecordsReachTheGameSceneAsGoldenBytes) {
    own(31, 1);
    blockObjects[9]->setStructInfo([] {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = 3;
        record.cOlympicCnt = 2;
        record.cBlackHole = 1;
        return record;
    }());
    room()->GetPlayerInfo(2)->Ps.tPlayMoney = 4321;
    // The expected bytes are read back from the block instead of being written by hand, so the
    // BLOCKUP and BLOCKDOWN rows check that the message carries exactly the record the block
    // holds.
    const std::string block9 = [this] {
        const stSTRUCT_INFO record = blockObjects[9]->getStructInfo();
        return std::string(reinterpret_cast<const char*>(&record), sizeof(record));
    }();
    // The bodies below count on this size. SELECT_BUILD_CLEAR, for example, is 4 + 4 + 81 + 28 =
    // 117 bytes, the last part being a cleared skill. Padding or a new field in the record would
    // move everything behind it, and this check names the cause first.
    ASSERT_EQ(81u, block9.size());
    struct Row {
        const char* chunk;
        int id;
        std::string body;
    } rows[] = {
        {"PT.SELECT_BUILD_CLEAR(31)", 22004, le32(1) + le32(31) + zeros(81) + clearedSkill()},
        {"PT.BLOCK_MONOPOLY(3, 5)", 22018, bytes("0100") + le32(3) + bytes("01") + le32(2)},
        {"PT.BLOCK_MONOPOLY(4, 0)", 22018, bytes("0100") + le32(4) + bytes("00") + le32(2)},
        {"PT.BLOCK_BLACKHOLE_SETTING(6)", 23022, zeros(12) + clearedSkill()},
        {"PT.THEMEPARK_PARADE_CARD_COMEOUT(12)", 24004, le32(12)},
        {"PT.THEMEPARK_PARADE_CARD_MOVE(13)", 24005, le32(13)},
        {"PT.THEMEPARK_PARADE_CARD_ARRIVAL(2)", 24006, zeros(9) + bytes("01") + zeros(7)},
        {"PT.THEMEPARK_GATE_SELECT(8)", 24007, le32(0)},
        {"PT.THEMEPARK_FORCE_GATE_SET(8, 24)", 24008, le32(8) + le32(24)},
        {"PT.TRAVEL_SETTING(20, 0)", 22008, le32(0) + clearedSkill() + bytes("0000")},
        {"PT.OLYMPIC_SETTING(9, 0)", 22019, le32(0) + le32(2) + clearedSkill()},
        {"PT.TERVANIA_STAMP_SET(11, 3)", 25035, le32(11) + le32(3)},
        {"PT.TERVANIA_LIRRA_REGEN(12, 900, 2, 150)", 25034,
         le32(2) + le32(12) + le32(900) + le32(900) + le32(-1) + le64(0) + le32(2) + le64(4321) + le64(150) + le32(1) +
             zeros(4) + clearedSkill() + le32(0)},
        {"PT.TERVANIA_BOSS_HP(350)", 25049, le32(0) + le32(350) + bytes("00")},
        {"PT.TERVANIA_ENABLE_ATTACK_DICE(1, 2, 14, 0, 99)", 25036, le32(1) + le32(2) + le32(14)},
        {"PT.TERVANIA_SET_ATTACK_DICE(3, 4, 5, 1, 600, 15)", 25037,
         le32(3) + le32(4) + le32(5) + le32(0) + le32(1) + le32(0) + le32(600) + le32(0) + le32(0) + le32(15) +
             clearedSkill() + zeros(40) + clearedSkill() + le32(0) + bytes("01") + clearedSkill() + le32(0) + bytes("00")},
        {"PT.TERVANIA_SET_ATTACK_DICE(3, 4, 5, 0, 600, 15)", 25037,
         le32(3) + le32(4) + le32(5) + le32(0) + le32(0) + le32(0) + le32(600) + le32(0) + le32(0) + le32(15) +
             clearedSkill() + zeros(40) + clearedSkill() + le32(0) + bytes("00") + clearedSkill() + le32(0) + bytes("00")},
        {"PT.KITBROOK_SHOW_GAMEMACHINE_BUILD(1, 2, 3, 4, 1, 6)", 25192,
         le32(1) + le32(2) + le32(3) + le32(4) + le32(1) + le32(6)},
        {"PT.KITBROOK_CHANGE_RULE(2, 1)", 25193, le32(2) + le32(1)},
        {"PT.KITBROOK_SHOW_GAMEMACHINE_POPUP(3, 17)", 25196, le32(3)},
        {"PT.KITBROOK_BLOCKUP(1, 9)", 22005, le32(1) + le32(9) + block9 + le32(1)},
        {"PT.KITBROOK_BLOCKDOWN(2, 9)", 22005, le32(2) + le32(9) + block9 + le32(0)},
        {"PT.ISLAND_OPEN(0, 1, 0)", 22006, le32(0) + le32(2)},
        {"PT.ISLAND_OPEN(0, -2147483648, 0)", 22006, le32(0) + le32(INT32_MAX)},  // 3 - kind, clamped
    };
    for (const Row& row : rows) {
        step(row.chunk);
        const auto received = takeReceived();
        // Exactly one message per row, which is why TRAVEL_SETTING and OLYMPIC_SETTING are called
        // for player 0 here: for another player a second message, the token's move, follows, as
        // the next test shows.
        ASSERT_EQ(1u, received.size()) << row.chunk;
        EXPECT_EQ(row.id, received[0].first) << row.chunk;
        // The length is compared on its own first, because a missing or extra field is easier to
        // recognise from two sizes than from two binary texts.
        EXPECT_EQ(row.body.size(), received[0].second.size()) << row.chunk;
        EXPECT_EQ(row.body, received[0].second) << row.chunk;
    }
    EXPECT_EQ(1, int32_t{blockObjects[31]->getStructInfo().OwnerServPNum}) << "the block changes only as the scene applies 22004";

    // Out of range or without a board: nothing reaches the scene.
    step("PT.SELECT_BUILD_CLEAR(32) PT.SELECT_BUILD_CLEAR(-1) PT.KITBROOK_BLOCKUP(1, 32) PT.KITBROOK_BLOCKDOWN(4, 3)"
         " PT.THEMEPARK_PARADE_CARD_ARRIVAL(4) PT.TRAVEL_SETTING(32, 0) PT.TERVANIA_STAMP_SET(-1, 1)");
    // Each call in the chunk names either a block outside 0 to 31 or player 4, one past the last.
    // The values 32 and -1 sit directly beside the valid range, so a bound that is off by one
    // would show up here as a message.
    EXPECT_TRUE(takeReceived().empty());
    step("PT.ALL_BUILD_CLEAR()");
    const auto cleared = takeReceived();
    ASSERT_EQ(32u, cleared.size());
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(22004, cleared[static_cast<size_t>(i)].first);
        // Offset 4 is the second number of the 22004 body, the block index, as in the
        // SELECT_BUILD_CLEAR(31) row above.
        EXPECT_EQ(i, at<int32_t>(cleared[static_cast<size_t>(i)].second, 4)) << "ascending";
    }
}

TEST_F(ModuleBoardTest, ThemedFunctionsSetTheExpectedBlocksAndTheirControllersSteps) {
    step("PT.TRAVEL_SETTING(20, 0)");
    EXPECT_EQ(0, runtime->getUserNum());
    EXPECT_EQ(20, runtime->getArriveRgn());
    EXPECT_TRUE(ingame_test::calls().empty()) << "the user's own travel only feeds the choice";
    takeReceived();

    step("PT.TRAVEL_SETTING(21, 1)");
    EXPECT_EQ(1, runtime->getUserNum());
    EXPECT_EQ(21, runtime->getArriveRgn());
    EXPECT_EQ((std::vector<int>{22008, 21014}), ids()) << "the opponent's token moves";
    EXPECT_EQ(cScriptSystem::kStateProcess, runtime->getState()) << "the runtime waits for the board's move";
    EXPECT_EQ((std::vector<std::string>{"token1.PLAYER_DELETE_ALARM(1000)"}), ingame_test::calls());
    takeReceived();
    ingame_test::calls().clear();

    // The calls run from left to right and the last write stays: OLYMPIC_SETTING sets player 2,
    // and SET_ARRIVE_RGN then sets the blocks to 5 and 6. Reading 5 and 6 also shows that the
    // chunk ran to its end without being suspended on the way.
    step("PT.OLYMPIC_SETTING(9, 2) PT.BLOCK_BLACKHOLE_SETTING(4) PT.SET_ARRIVE_RGN(5, 6)");
    EXPECT_EQ(2, runtime->getUserNum());
    EXPECT_EQ(5, runtime->getArriveRgn());
    EXPECT_EQ(6, runtime->getTargetRgn());
    EXPECT_EQ((std::vector<std::string>{"token2.PLAYER_DELETE_ALARM(1000)"}), ingame_test::calls());
    step("PT.THEMEPARK_GATE_SELECT(8)");
    EXPECT_EQ(8, runtime->getArriveRgn());
    step("PT.THEMEPARK_PARADE_CARD_ARRIVAL(3)");
    EXPECT_EQ(3, board->getNowTurnPNum());

    step("PT.FORCE_BLOCK_BLACKHOLE_SETTING(7, 258)");
    // 258 is 0x102, so the one-byte field keeps its low byte, 2.
    EXPECT_EQ(2, blockObjects[7]->getStructInfo().cBlackHole) << "kept as one byte";
    own(7, 3);
    blockObjects[7]->setStructInfo([this] {
        stSTRUCT_INFO record = blockObjects[7]->getStructInfo();
        record.cBlackHole = 5;
        return record;
    }());
    ingame_test::calls().clear();
    step("PT.FORCE_SELL(7) PT.FORCE_SELL(32)");
    // One call for two sales: block 32 does not exist. The find() below must return 0, which means
    // the recorded text begins with the change of block 7.
    ASSERT_EQ(1u, ingame_test::calls().size());
    EXPECT_EQ(0u, ingame_test::calls()[0].find("ChangeStruct(spn=1,block=7")) << ingame_test::calls()[0];

    ingame_test::calls().clear();
    step("PT.SET_START_POS(1, 12) PT.SET_START_POS(1, 40)");
    // Both positions stay at 12 and the token is refreshed once, because START_POS on block 40 is
    // ignored as a whole.
    EXPECT_EQ(12, tokens[1]->getCurrentBlock());
    EXPECT_EQ(12, tokens[1]->getTargetBlock());
    EXPECT_EQ((std::vector<std::string>{"token1.RefreshPlayer()"}), ingame_test::calls());

    // Empties the messages of the earlier steps, since the ids checked next must be those of a
    // single step.
    takeReceived();
    installBoss();
    ingame_test::calls().clear();
    step("PT.TERVANIA_ENABLE_ATTACK_DICE(0, 1, 3, 2, 0) PT.TERVANIA_BOSS_HP(0)");
    EXPECT_EQ((std::vector<std::string>{"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)"}),
              ingame_test::calls());
    EXPECT_EQ((std::vector<int>{25036, 25049}), ids());
    takeReceived();

    step("PT.KITBROOK_MOVE_CRASH(1, 10, true, 4, 3, 14)");
    EXPECT_EQ((std::vector<int>{25194, 21014}), ids());
    EXPECT_EQ(le32(1) + le32(14), game->received[0].second);
    // A reference into the scene's list, valid until that list is emptied or grows. The crash
    // message comes first and the token's move second, with the player at offset 0 and the block
    // at offset 4.
    const std::string& move = game->received[1].second;
    EXPECT_EQ(1, at<int32_t>(move, 0));
    EXPECT_EQ(10, at<int32_t>(move, 4));
    EXPECT_EQ(cScriptSystem::kStateProcess, runtime->getState()) << "the runtime waits for the board's move";
}

TEST_F(ModuleBoardTest, TheTutorialGaugeIsRebuiltForTheCurrentDiceButton) {
    // Writes a small sprite file holding just the scenes this test needs: the button, the gauge
    // variants and an effect scene with the tracks ef1 to ef3, which are looked up by name further
    // down.
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("dot", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
    for (const char* name : {"Gage", "Gage_tuto", "Gage_Back", "Roll"}) w.multiScene(name, 1000).bound(0, {0, 0}, {20, 20});
    auto& effect = w.multiScene("Gage_tuto_ef", 1000);
    effect.bound(0, {0, 0}, {20, 20});
    for (int k = 1; k <= 3; ++k) effect.track("<scene>ef" + std::to_string(k), 1).scene = 0;
    mkdir((dir->path() + "/spr").c_str(), 0700);
    ASSERT_TRUE(w.write(dir->path() + "/spr/GameDiceGage.q7spr"));
    // The function under test works on the current dice type, so the type needs its button info, a
    // button on the board and setCurDiceType() before the step. The button's position matters as
    // well: the new gauge must take over its x of 70.
    ASSERT_TRUE(board->createBtnInfo(DICE_TYPE_NORMAL));
    stDiceBtnInfo* info = board->getDiceBtnInfo(DICE_TYPE_NORMAL);
    info->diceBtn = cDiceItem::create("spr/GameDiceGage.q7spr", "Roll", "Roll", "Roll", nullptr);
    ASSERT_NE(nullptr, info->diceBtn);
    info->diceBtn->setPosition(gfx::Vec2(70, 80));
    board->addChild(info->diceBtn);
    board->setCurDiceType(DICE_TYPE_NORMAL);

    // The first argument picks the mark and the second is the duration in seconds. The gauge scene
    // lasts one second, so 0.5 gives speed 1 / 0.5 = 2, and the later call with 2 gives 0.5.
    step("PT.GAUGEBAR_EASYMODE_CHANGE(2, 0.5)");
    auto* gauge = dynamic_cast<CCQ7Sprite*>(board->getChildByTag(5258));
    ASSERT_NE(nullptr, gauge);
    // The button info must follow the rebuild; otherwise it would go on pointing at the gauge that
    // was taken off the board.
    EXPECT_EQ(gauge, info->gauge);
    EXPECT_EQ(2010, gauge->getLocalZOrder());
    EXPECT_FALSE(gauge->isVisible()) << "the board shows it";
    EXPECT_FLOAT_EQ(2.0f, gauge->aniGetSpeed()) << "one second of gauge in half a second";
    EXPECT_FLOAT_EQ(70.0f, gauge->getPosition().x);
    ASSERT_NE(nullptr, gauge->getChildByTag(101));
    EXPECT_EQ(-10, gauge->getChildByTag(101)->getLocalZOrder());
    auto* marks = dynamic_cast<CCQ7UILayerEx*>(gauge->getChildByTag(1));
    ASSERT_NE(nullptr, marks);
    for (int k = 1; k <= 3; ++k) {
        gfx::Node* track = marks->getControl(("<scene>ef" + std::to_string(k)).c_str());
        ASSERT_NE(nullptr, track) << k;
        // Choice 2 shows ef2 alone; the other two tracks exist but stay hidden.
        EXPECT_EQ(k == 2, track->isVisible()) << k;
    }

    step("PT.GAUGEBAR_EASYMODE_CHANGE(0, 2)");
    auto* plain = dynamic_cast<CCQ7Sprite*>(board->getChildByTag(5258));
    ASSERT_NE(nullptr, plain);
    // The old pointer is only compared, never followed, because its node has left the board by
    // now. Choice 0 gives the plain gauge: visible at once and without the marks layer under tag
    // 1.
    EXPECT_NE(gauge, plain) << "the old gauge went";
    EXPECT_EQ(plain, info->gauge);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FLOAT_EQ(0.5f, plain->aniGetSpeed());
    EXPECT_NE(nullptr, plain->getChildByTag(101));
    EXPECT_EQ(nullptr, plain->getChildByTag(1));
}

}  // namespace
