// @file Tests of black and white holes, special-region choices, the sand hell and the two move notices.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

/// A host whose boss-board tops are given by the test and whose error log is kept.
class BossBoardHost : public RecordingHost {
public:
    explicit BossBoardHost(const std::string& name) : RecordingHost(name) {}
    // Gives the same top for every block asked about, so a test chooses the destination itself;
    // the sand hell test uses 0 for a side without a top.
    int GetRgnNumNearTop(int) override { return top; }
    void SendBossCounterSandHellClear(int value) override { sandHellClears.push_back(value); }
    // Keeps the format string unexpanded, so a trace still reads "%d" where the error log below
    // holds the number.
    void Trace(const char* format, ...) override { traces.push_back(Format(format)); }
    // The attribute counts the hidden object argument as 1, hence format is argument 2 and the
    // values start at 3.
    __attribute__((format(printf, 2, 3))) void globallog_error(const char* format, ...) override {
        va_list args;
        va_start(args, format);
        char text[256];
        // Text longer than 255 characters is cut to fit the buffer, terminator included.
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        errors.push_back(text);
    }
    int top = 0;
    std::vector<int> sandHellClears;
    std::vector<std::string> traces;
    std::vector<std::string> errors;

private:
    static std::string Format(const char* format) { return format; }
};

/// Human 0 and computer 1 seated, player 0's turn on the given board.
void Playing(RecordingHost& host, int mapKind) {
    // Set before the game starts, so the whole start already runs on the wanted kind of board.
    host.room.GetRoomInfo()->mapKind = mapKind;
    host.StartPlaying({false, true});
}

/// Player 0, standing on `at`, answers the black-hole choice with `block`.
void ChooseBlackHole(RecordingHost& host, int at, int block, bool select = true) {
    // A choice hands the turn to player 1, so the turn is put back first; this lets one host go
    // through several choices.
    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(0)->m_iPos = at;
    // The offer must come before the answer and the selection flag, because sending it clears the
    // selection; a flag set earlier would be lost and the choice would count as declined.
    host.SendBlackHoleChoice(0, ACTIVE_SKILL_INFO::Empty(), at, 0);
    host.GetGamePlayInfo(0)->m_stBlackHoleChoose = SCsBlackHoleChoose{500, block, 1};
    host.SetBlackHoleSelect(select);
    // Drops the packets of the offer, so that the checks see only what the choice itself sends.
    host.Clear();
    host.ProcessBlackHoleChoose();
}

// Returns one mark per block in board order: 1 is the black hole that pulls a player in, 2 the
// white hole where he comes out, 0 neither. Comparing the whole list also catches a stray mark on
// a block no one thought of.
std::vector<int> Marks(RecordingHost& host) {
    std::vector<int> marks;
    for (int b = 0; b < RecordingHost::kBlocks; ++b) marks.push_back(+(host.GetStructInfo(b)->cBlackHole));
    return marks;
}

}  // namespace

TEST(BlackHole, ChoiceMakesTheBlackAndTheWhiteHole) {
    RecordingHost host("choose");
    Playing(host, MapKind_Space);
    ChooseBlackHole(host, 12, 20);
    // The player's own block 12 becomes the exit and the chosen block 20 the entrance. The unary
    // plus makes a plain value of the field, so that no reference to it is taken and a char-sized
    // one prints as a number.
    EXPECT_EQ(2, +(host.GetStructInfo(12)->cBlackHole));
    EXPECT_EQ(1, +(host.GetStructInfo(20)->cBlackHole));
    ASSERT_EQ(1u, host.Of(SC_BLACKHOLE_CREATE).size());
    // Two 32-bit numbers, low byte first: the white hole's block 12, then the black hole's block
    // 20.
    EXPECT_EQ(std::vector<uint8_t>({12, 0, 0, 0, 20, 0, 0, 0}), host.Of(SC_BLACKHOLE_CREATE)[0].body);
    EXPECT_EQ(std::vector<std::string>({"CreateBlackHole(0,12)"}), host.skills.Of("CreateBlackHole"));
    // Making the pair also ends the turn, which passes from player 0 to player 1.
    EXPECT_EQ(1, host.GetNowTurnPNum());

    // A second choice replaces the pair wherever it lay.
    ChooseBlackHole(host, 3, 25);
    // Starts from an unmarked board, so the comparison also proves that the first pair on 12 and
    // 20 is gone.
    std::vector<int> expected(RecordingHost::kBlocks, 0);
    expected[3] = 2;
    expected[25] = 1;
    EXPECT_EQ(expected, Marks(host));

    // A skill's white hole takes the place of the player's block.
    host.SetSkillWhiteHole(7);
    ChooseBlackHole(host, 3, 25);
    EXPECT_EQ(2, +(host.GetStructInfo(7)->cBlackHole));
    // Block 3 held the white hole of the previous choice and is also where the player stands; it
    // must lose its mark, since block 7 takes the white hole now.
    EXPECT_EQ(0, +(host.GetStructInfo(3)->cBlackHole));
}

TEST(BlackHole, InvalidChoicesChangeNothing) {
    struct Row {
        const char* name;
        int block;
        bool select;
    } rows[] = {{"the block the player stands on", 12, true},
                {"declined", 20, false},
                {"off the board", 32, true},
                {"negative", -1, true}};
    // Each row gets a fresh host, so a mark or turn left by one case cannot hide a failure in the
    // next.
    for (const Row& row : rows) {
        RecordingHost host("invalid");
        Playing(host, MapKind_Space);
        // An older pair lies on the board beforehand: a refused choice must leave it alone, not
        // merely avoid making a new one.
        host.GetStructInfo(5)->cBlackHole = 1;
        host.GetStructInfo(6)->cBlackHole = 2;
        ChooseBlackHole(host, 12, row.block, row.select);
        EXPECT_TRUE(host.Of(SC_BLACKHOLE_CREATE).empty()) << row.name;
        EXPECT_EQ(1, +(host.GetStructInfo(5)->cBlackHole)) << row.name;
        EXPECT_EQ(2, +(host.GetStructInfo(6)->cBlackHole)) << row.name;
        // A refused choice still uses up the turn; the game does not wait for a better answer.
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
    }
}

TEST(BlackHole, OfferAndItsDeadline) {
    RecordingHost host("offer");
    Playing(host, MapKind_Space);
    // Set on purpose before the offer, to show that the offer resets it; otherwise the deadline
    // further down could act on a stale selection.
    host.SetBlackHoleSelect(true);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    skill.iSkillUID = 8;
    host.Clear();
    host.SendBlackHoleChoice(0, skill, 12, 3);
    EXPECT_EQ(TURN_STATE_BLACKHOLE_CHOOSE, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_BLACKHOLE_CHOOSE).size());
    const SScBlackHoleChoose offer = host.Of(SC_BLACKHOLE_CHOOSE)[0].As<SScBlackHoleChoose>();
    // The last argument of the call comes back as the crate type, the block as the white hole's
    // place, and the skill travels along with its UID 8.
    EXPECT_EQ(3, +(offer.iCrateType));
    EXPECT_EQ(12, +(offer.iWhiteHollPos));
    EXPECT_EQ(8, +(offer.stSkill.iSkillUID));
    // Nobody answered: the selection was cleared by the offer, so the deadline ends the turn with notice 10.
    host.Clear();
    // One long frame is enough to run past the deadline without any answer.
    host.Frame(10000);
    EXPECT_TRUE(host.Of(SC_BLACKHOLE_CREATE).empty());
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_TIME_OVER, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(BlackHole, LandingOnTheBlackHoleWarpsOnce) {
    RecordingHost host("warp");
    Playing(host, MapKind_Space);
    // Entrance on 20, exit on 3, with the player standing on the entrance as if he had just
    // arrived.
    host.GetStructInfo(20)->cBlackHole = 1;
    host.GetStructInfo(3)->cBlackHole = 2;
    host.GetGamePlayInfo(0)->m_iPos = 20;
    host.Clear();
    host.ProcessBoardBlock(true);
    EXPECT_EQ(3, +(host.GetGamePlayInfo(0)->m_iPos));
    // The warp uses up the pair: both marks go, so the holes cannot pull the next player.
    EXPECT_EQ(std::vector<int>(RecordingHost::kBlocks, 0), Marks(host));
    ASSERT_EQ(1u, host.Of(SC_BLACKHOLE_CREATE).size());
    // The creation packet also announces the removal, with both block numbers sent as 0.
    EXPECT_EQ(std::vector<uint8_t>(8, 0), host.Of(SC_BLACKHOLE_CREATE)[0].body);
    ASSERT_EQ(1u, host.Of(SC_FORCE_MOVE_PLAYER).size());
    EXPECT_EQ(1, +(host.Of(SC_FORCE_MOVE_PLAYER)[0].As<SScForceMovePlayer>().iType));
    // The white hole's own arrival follows: a free city asks to build.
    host.ProcessTurnState(false);
    EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState());

    // A black hole without a white hole just ends the turn.
    host.SetNowTurnPNum(0);
    // The warp above cleared the white hole, so this black hole has no exit. The result 1 says
    // that the hole dealt with the arrival, here by ending the turn; the unmarked block 10 and
    // block 40, off the board, give 0.
    host.GetStructInfo(9)->cBlackHole = 1;
    EXPECT_EQ(1, host.CheckBlackHole(9));
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(0, host.CheckBlackHole(10));
    EXPECT_EQ(0, host.CheckBlackHole(40));
}

TEST(BlackHole, RegionChoiceOfferAndAnswer) {
    struct Row {
        const char* name;
        int mapKind;
        int kind;       // kind of the chosen block 14
        int answered;
        // Whether the answer leads to a walk to block 14; otherwise the turn ends where the player
        // stands.
        bool walks;
    } rows[] = {
        {"a top on the boss board", MapKind_Adventure, PosType_Top, 1, true},
        {"a temple on the rule-change board", MapKind_TempleMap, PosType_Temple, 1, true},
        {"a temple on the boss board", MapKind_Adventure, PosType_Temple, 1, false},
        {"not answered", MapKind_Adventure, PosType_Top, 0, false},
        {"the space board has no region choice", MapKind_Space, PosType_Top, 1, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("region");
        Playing(host, row.mapKind);
        // Only block 14 takes the row's kind, because the answer below names that block and
        // acceptance depends on its kind together with the map.
        host.board.stRgn[14].ePosType = row.kind;
        host.GetGamePlayInfo(0)->m_iPos = 10;
        host.Clear();
        // With the last argument false nothing is sent and the result is false; with true the
        // offer goes out and the turn state changes, even on the space board. The map and the
        // block's kind matter only once the answer is processed.
        EXPECT_FALSE(host.DotoMoveSpecialRgnChoice(0, 33, false)) << row.name;
        EXPECT_TRUE(host.room.packets.empty()) << row.name;
        EXPECT_TRUE(host.DotoMoveSpecialRgnChoice(0, 33, true)) << row.name;
        EXPECT_EQ(TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE, host.GetTurnState()) << row.name;
        ASSERT_EQ(1u, host.Of(SC_MOVE_SPECIAL_RGN_CHOICE).size()) << row.name;
        EXPECT_EQ(std::vector<uint8_t>({33, 0, 0, 0, 0, 0, 0, 0}), host.Of(SC_MOVE_SPECIAL_RGN_CHOICE)[0].body);

        // The answer is put straight into the player's record, in place of a client's packet, and
        // the next turn state step reads it.
        host.GetGamePlayInfo(0)->m_stMoveSpecialRgnChoiseDone = SCsMoveSpecialRgnChoiseDone{0, 14, row.answered};
        host.Clear();
        host.ProcessTurnState(false);
        if (row.walks) {
            ASSERT_EQ(1u, host.Of(SC_ARROW_ONOFF).size()) << row.name;
            EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0, 14, 0, 0, 0}), host.Of(SC_ARROW_ONOFF)[0].body);
            // The walk runs from block 10 to 14 and is sent as an ordinary player move of kind 1,
            // after the arrow packet that names the target.
            EXPECT_EQ(14, +(host.GetGamePlayInfo(0)->m_iPos)) << row.name;
            EXPECT_EQ(1, +(host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>().iMoveKind)) << row.name;
        } else {
            EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty()) << row.name;
            EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        }
    }
}

TEST(BlackHole, AutomaticRegionChoice) {
    RecordingHost host("autoregion");
    Playing(host, MapKind_Adventure);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    host.SetAutoSpecialRgnChoice();  // no special block on the board
    // Without a candidate the block is -1 and the flag 0, which the later step treats as not
    // answered.
    EXPECT_EQ(-1, +(info->m_stMoveSpecialRgnChoiseDone.iRgnNum));
    EXPECT_EQ(0, +(info->m_stMoveSpecialRgnChoiseDone.bCancel));

    // Candidates are the tops, the cannon centers and the player's own base camps, which leaves
    // blocks 4, 13 and 17.
    host.board.stRgn[4].ePosType = PosType_Top;
    host.board.stRgn[9].ePosType = PosType_BaseCamp;   // another's: not a candidate
    host.board.stRgn[13].ePosType = PosType_BaseCamp;  // the player's own
    host.board.stRgn[17].ePosType = PosType_CannonCenter;
    host.board.stRgn[21].ePosType = PosType_FlyingCenter;  // beyond the candidates' kinds
    host.GetStructInfo(9)->bOwnerFlag = 1;
    host.GetStructInfo(9)->OwnerServPNum = 1;
    host.GetStructInfo(13)->bOwnerFlag = 1;
    host.GetStructInfo(13)->OwnerServPNum = 0;
    int picked[32] = {};
    // The fixed seed makes draws from the drand48 family repeat, so the counts do not vary from
    // run to run.
    srand48(5);
    for (int i = 0; i < 900; ++i) {
        host.SetAutoSpecialRgnChoice();
        // Despite its name, bCancel is 1 when a block was picked and 0 when there was none.
        EXPECT_EQ(1, +(info->m_stMoveSpecialRgnChoiseDone.bCancel));
        EXPECT_EQ(0, +(info->m_stMoveSpecialRgnChoiseDone.iSvrPNum));
        ++picked[info->m_stMoveSpecialRgnChoiseDone.iRgnNum];
    }
    EXPECT_EQ(0, picked[9]);
    EXPECT_EQ(0, picked[21]);
    // 900 draws over three candidates give about 300 each; the limit of 250 leaves room for chance
    // but fails if one candidate, such as the last, is drawn clearly less often.
    for (int block : {4, 13, 17}) EXPECT_GT(picked[block], 250) << block;  // the last one as often as the others
}

TEST(BlackHole, SandHellPullsToTheTopOfItsSide) {
    BossBoardHost host("sandhell");
    Playing(host, MapKind_Adventure);
    host.board.stRgn[8].ePosType = PosType_Top;
    // Mark 1 is on the block that pulls and mark 2 on the top that receives; both lie on the side
    // from 8 to 15.
    host.GetStructInfo(12)->cSandHell = 1;
    host.GetStructInfo(8)->cSandHell = 2;
    host.GetGamePlayInfo(0)->m_iPos = 12;
    // Without a top: logged, and the arrival goes on.
    host.top = 0;
    host.Clear();
    EXPECT_EQ(0, host.ProcessSandHell(0, 12));
    EXPECT_EQ(std::vector<std::string>({"No Top : Pos iRgnNum 12\n"}), host.errors);
    ASSERT_FALSE(host.traces.empty());
    EXPECT_EQ("No Top : Pos iRgnNum %d\n", host.traces.back());
    // The failed pull keeps its mark, which is what lets the next call succeed on the same block.
    EXPECT_EQ(1, +(host.GetStructInfo(12)->cSandHell));
    // With one: both marks cleared, the counter cleared, a jump of kind 1.
    host.top = 8;
    EXPECT_EQ(1, host.ProcessSandHell(0, 12));
    EXPECT_EQ(0, +(host.GetStructInfo(12)->cSandHell));
    EXPECT_EQ(0, +(host.GetStructInfo(8)->cSandHell));
    // The counter is cleared once in all: the attempt without a top did not touch it.
    EXPECT_EQ(std::vector<int>({0}), host.sandHellClears);
    EXPECT_EQ(8, +(host.GetGamePlayInfo(0)->m_iPos));
    EXPECT_EQ(1, +(host.Of(SC_FORCE_MOVE_PLAYER)[0].As<SScForceMovePlayer>().iType));

    // Not a city, not marked, or a bad block: nothing.
    host.board.stRgn[20].ePosType = PosType_Tax;
    // The mark alone is not enough; the block must be a city as well, and this one is a tax block.
    host.GetStructInfo(20)->cSandHell = 1;
    EXPECT_EQ(0, host.ProcessSandHell(0, 20));
    EXPECT_EQ(0, host.ProcessSandHell(0, 13));
    EXPECT_EQ(0, host.ProcessSandHell(0, 40));
    EXPECT_EQ(0, host.ProcessSandHell(5, 12));

    // It is tried on arrival on the boss board.
    host.GetStructInfo(12)->cSandHell = 1;
    host.GetGamePlayInfo(0)->m_iPos = 12;
    host.SetNowTurnPNum(0);
    host.ProcessBoardBlock(true);
    EXPECT_EQ(8, +(host.GetGamePlayInfo(0)->m_iPos));
}

TEST(BlackHole, MoveNotices) {
    RecordingHost host("notices");
    Playing(host, MapKind_TempleMap);
    host.GetGamePlayInfo(0)->m_iPos = 30;
    struct Row {
        int distance;
        bool backwards;
        int expect;
    } rows[] = {{5, false, 3}, {5, true, 25}, {40, false, 6}, {32, true, 30}, {31, true, 31}};
    for (const Row& row : rows) {
        host.Clear();
        host.SendOriginalMovePos(3, row.distance, row.backwards);  // the player argument is not read
        ASSERT_EQ(1u, host.Of(SC_ORIGINAL_MOVE_POS).size());
        const SScOriginalMovePos notice = host.Of(SC_ORIGINAL_MOVE_POS)[0].As<SScOriginalMovePos>();
        // The notice names the player whose turn it is, 0, not the 3 passed in.
        EXPECT_EQ(0, +(notice.iSvrPNum));
        EXPECT_EQ(row.expect, +(notice.iMovePos)) << row.distance << " " << row.backwards;
    }
    host.Clear();
    host.Send_SC_TRAVEL_MYLAND_MOVE_CHOICE(1);
    // There is no seat 4, so this call sends nothing and the single packet below comes from player
    // 1.
    host.Send_SC_TRAVEL_MYLAND_MOVE_CHOICE(4);
    ASSERT_EQ(1u, host.Of(SC_TRAVEL_MYLAND_MOVE_CHOICE).size());
    EXPECT_EQ(std::vector<uint8_t>({1, 0, 0, 0}), host.Of(SC_TRAVEL_MYLAND_MOVE_CHOICE)[0].body);
}
