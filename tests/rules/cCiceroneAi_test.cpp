// @file Tests of the play advisor: the monopoly check, candidate scoring with its flag sets, the orderings, the
// block recommendation, the guide limits and the turn-state tips, on a stand-in board reader.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/GlobalDataManager.h"
#include "data/RoomSeats.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "rules/CRgnInfo.h"
#include "rules/IBoardReader.h"
#include "rules/cCiceroneAi.h"
#include "rules/stSTRUCT_INFO.h"
#include "story/STORYMODE.h"
#include "support/ScopedTempDir.h"
#include "tests/rules/RulesDataFiles.h"
#include "support/StoryModeState.h"

namespace {

using Strings = std::vector<std::string>;

// The singletons are looked up on each call because purge() drops them in SetUp and TearDown; a
// pointer kept from an earlier test would refer to a dropped instance.
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

/// The board as the advisor reads it: block records, token blocks and laps, the board's turn state; what the
/// advisor shows is recorded. Ownership follows the room's seats and teams.
class StandInBoard : public IBoardReader {
public:
    // Four lines of eight blocks. This is both the size of the record array and the upper bound in
    // GetStructInfo, so the two must change together.
    static constexpr int kBlocks = 32;

    // The block table is chosen from the room's current seed type and map kind, so changing either
    // in a test changes the board seen here. Null means that there is no room info or no table
    // set, and GetDefaultStructPrice then answers 0.
    const stMapRgnInfo* GetMapRgnInfo() const override {
        const ROOMINFO* info = global()->getRoomInfo();
        CRgnInfo* tables = global()->getRgnInfoWithMode();
        return info && tables ? tables->GetMapRgnInfo(info->seedType, info->mapKind) : nullptr;
    }
    int GetBlockViewCount() const override { return kBlocks; }
    // A block number outside 0..31 gives null instead of a read past the array. The ownership
    // queries below rely on it: a block without a record belongs to nobody.
    const stSTRUCT_INFO* GetStructInfo(int block) const override {
        return block >= 0 && block < kBlocks ? &records[block] : nullptr;
    }
    // The owner flag is tested before the seat number because server seat 0 is a real player here
    // (client seat 1), so the number alone could not tell an unowned block from one of that
    // player's.
    bool IsOwnedBy(int block, int serverSeat) const override {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        return record && record->bOwnerFlag && record->OwnerServPNum == serverSeat;
    }
    // The player's own block counts in every mode; a partner's block counts only while the room's
    // team flag is 1. Records hold server seats while the room finds players by client seat, so
    // both numbers are converted before the teams are compared. A seat that resolves to no player
    // gives false.
    bool IsOwnedByTeam(int block, int serverSeat) const override {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record || !record->bOwnerFlag || serverSeat < 0 || serverSeat > 3) return false;
        if (record->OwnerServPNum == serverSeat) return true;
        if (room()->getRoomInfo()->cTeamFlag != 1) return false;
        const cPlayer* mine = room()->GetPlayerInfo(room()->GetPNum_ByServPN(serverSeat));
        const cPlayer* theirs = room()->GetPlayerInfo(room()->GetPNum_ByServPN(record->OwnerServPNum));
        return mine && theirs && mine->Ps.Team == theirs->Ps.Team;
    }
    // Whether two seats are opponents is left to the room, so team rules apply here too. It
    // expects client seats, hence the two conversions; an unowned block is nobody's enemy block.
    bool IsOwnedByEnemy(int block, int serverSeat) const override {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        return record && record->bOwnerFlag &&
               room()->checkEnemyByPnum(room()->GetPNum_ByServPN(serverSeat),
                                        room()->GetPNum_ByServPN(record->OwnerServPNum));
    }
    int64_t GetDefaultStructPrice(int block, int kind) const override {
        const stMapRgnInfo* board = GetMapRgnInfo();
        const stRgnBlockInfo* info = board ? board->GetBlock(block) : nullptr;
        return info ? info->GetPrice(kind, 0) : 0;
    }
    // The first missing structure from villa to hotel decides, and it counts as buildable once the
    // seat's laps reach the limit for that kind. With land and villa standing and a limit of 2
    // laps for the next kind, a seat on lap 1 gets false and a seat on lap 4 gets true. When
    // nothing in that range is missing, the answer is whether the landmark is still absent, with
    // no lap check.
    bool IsAdditionalConstruction(const stSTRUCT_INFO& record, int seat) const override {
        if (!record.bOwnerFlag) return false;
        for (int kind = PROPERTY_KIND_VILLA; kind <= PROPERTY_KIND_HOTEL; ++kind) {
            if (record.stStruct.cCell[kind]) continue;
            CRgnInfo* tables = global()->getRgnInfoWithMode();
            return tables && GetTokenLapCount(seat) >= tables->GetLimitBuild(global()->getRoomInfo()->mapKind, kind);
        }
        return record.stStruct.cCell[PROPERTY_KIND_LANDMARK] == 0;
    }
    // The three finish kinds apply on every block, so a monopoly result in these tests depends on
    // ownership alone.
    bool IsApplyMonopoly(int, EFinishType type) const override {
        return type == FinishType_3Monopoly || type == FinishType_LineMonopoly || type == FinishType_AllTour;
    }
    // Token blocks and laps are indexed by client seat, unlike the block owners, which are server
    // seats. The local player is therefore index 0 here and owner 2 in the records.
    int GetTokenBlock(int seat) const override { return seat >= 0 && seat < 4 ? tokenBlock[seat] : 0; }
    int GetTokenLapCount(int seat) const override { return seat >= 0 && seat < 4 ? tokenLaps[seat] : 0; }
    bool HasBoard() const override { return true; }
    int GetApplyAbility(int, int) const override { return 0; }
    int GetTurnState() const override { return turnState; }
    bool GetTipShown() const override { return tipShown; }
    int GetNowTurnPNum() const override { return nowTurn; }
    int GetPendingRuleChoice() const override { return 0; }

    // Each display call is appended as text in the order it arrives, so a test can compare a whole
    // sequence at once or pick out one kind with callsOf().
    void RemoveEasyRecom() override { calls.push_back("removeEasyRecom()"); }
    void MarkEasyRecom(int block) override { calls.push_back("block" + std::to_string(block) + ".BLOCK_EASY_RECOM"); }
    void ClearTurnStateTipData() override { calls.push_back("ClearTurnStateTipData()"); }
    void ShowTipThinkBox(int delayMs, int seat, int state, int value) override {
        calls.push_back("BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(" + args({delayMs, seat, state, value}) + ")");
    }
    void ShowTipAdvice(int delayMs, int seat, int state, int value) override {
        calls.push_back("BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(" + args({delayMs, seat, state, value}) + ")");
    }
    void ShowTipCenterBox(int delayMs, int seat, int state, int value, bool flag) override {
        calls.push_back("BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(" + args({delayMs, seat, state, value}) +
                        (flag ? ",true)" : ",false)"));
    }
    // Only the latest guide's details are kept, and they stay after later calls that show nothing.
    // A test that expects no new guide must therefore compare the count, not the type.
    void ShowGuidePopup(int type, bool first, float value, const std::string& text) override {
        shown.type = type;
        shown.first = first;
        shown.value = value;
        shown.text = text;
        ++shown.count;
    }

    /// The calls that start with the prefix.
    Strings callsOf(const std::string& prefix) const {
        Strings out;
        for (const std::string& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
        return out;
    }

    struct Shown {
        int type = -1;
        bool first = false;
        float value = 0.0f;
        std::string text;
        int count = 0;
    };
    stSTRUCT_INFO records[kBlocks] = {};
    int tokenBlock[4] = {0, 0, 0, 0};
    int tokenLaps[4] = {0, 0, 0, 0};
    int turnState = -1;
    bool tipShown = false;
    int nowTurn = -1;
    Strings calls;
    Shown shown;

private:
    // Joins the values with commas and no spaces, so {2000, 0, 13, 1} becomes "2000,0,13,1". The
    // expected strings in the tests depend on this exact form.
    static std::string args(std::initializer_list<int> values) {
        std::string out;
        for (int value : values) out += (out.empty() ? "" : ",") + std::to_string(value);
        return out;
    }
};

/// Client tables with guide rows (types 3 and 5 limited to 2 shows, 4, 7 and 13 unlimited) for map kind 0 and a
/// turn-state tip of seed 1, state 13.
class AdvisorTables : public cDataFileManager {
public:
    AdvisorTables() {
        for (int type : {3, 4, 5, 7, 13}) {
            RECOMMEND_GUIDE_INFO row;
            row.id = type;
            row.iTouchHide = type == 3 ? 1 : 0;
            row.iPlayCount = type == 3 || type == 5 ? 2 : -1;
            // Index 1 is the seed type that SetUp gives the room. Adding the type makes each row's
            // value distinct: type 3 gets 43, which shows that the right row and the right seed
            // entry were read.
            row.iAutoCloseTime[1] = 40 + type;
            std::strcpy(row.strContent, "GUIDE_TEXT");
            row.enableMapBitFlag = 1;  // map kind 0
            m_mapRecommendGuideInfo[type] = row;
        }
        // The tip is stored under seed 1, then state 13. Its times are in seconds while the board
        // receives milliseconds: output time 2 arrives as 2000 and centre time 5 as 5000.
        _TURNSTATE_TIPDATA tip{};
        tip.iTurnState = 13;
        tip.iOutputTime = 2;
        tip.iIsOutputThinkBox = 1;
        tip.iAdviceOfRevoz = 3;
        tip.iCenterTipTime = 5;
        m_mapTurnStateTip[1][13] = tip;
    }
};

/// The board of the rules test set (32 blocks, 8 per line, groups of four blocks, start 0, island 8, tours 4
/// and 18, beaches 10 and 26) with the local player at client seat 0 (server seat 2) and others at client
/// seats 1..3 (server seats 0, 1, 3).
class cCiceroneAiTest : public ::testing::Test {
protected:
    // The own server seat differs from the own client seat (0) on purpose of the checks: code that
    // mixes up the two numberings looks at another player's blocks and fails.
    static constexpr int kMe = 2;  ///< the own server seat

    // Singletons are dropped first so that nothing carries over from an earlier test. The table
    // files must be written before they are loaded, and the tables get their balance data before
    // Load runs.
    void SetUp() override {
        purge();
        dir.reset(new testsupport::ScopedTempDir("advisor"));
        files.reset(new RulesDataFiles(dir->path()));
        files->Write();
        files->LoadSeedConfig(balance);
        auto* tables = new CRgnInfo();
        tables->SetGlobalDataManager(&balance);
        // An empty result from Load means that no problem was reported. The outcome is stored here
        // and asserted by the first test.
        tablesLoaded = tables->Load(files->OnlineFiles()).empty();
        global()->setRgnInfo(tables);
        ROOMINFO* info = global()->getRoomInfo();
        info->mapKind = MapKind_World_8;
        info->seedType = 1;
        cPlayer* me = global()->GetMyPlayerInfo();
        me->UI.userUID = 9001;
        me->m_iSvrPNum = kMe;
        room()->setMyPosPNum(kMe);
        room()->setNo1PosPNum(room()->GetPNum_ByServPN(0));
        const USERINFO user = me->UI;
        const PLAYSTATE state = me->Ps;
        room()->SetPlayerInfo(0, &user, &state, nullptr);
        // The server seat is a member of the player itself, not of the user or state data handed
        // over above, so it has to be set separately.
        room()->GetPlayerInfo(0)->m_iSvrPNum = kMe;
        // Pairs of client seat and server seat. Client seat 1 is server seat 0, client seat 2 is
        // server seat 1, and client seat 3 has the same number in both.
        const int others[][2] = {{1, 0}, {2, 1}, {3, 3}};
        for (const auto& other : others) {
            roomtest::seatPlayer(*room(), other[0], 9001 + other[0], 0);
            room()->GetPlayerInfo(other[0])->m_iSvrPNum = other[1];
        }
        storytest::SetStoryMode(false);
        // The global data manager is pointed at a fixture member that dies with the test, so the
        // previous pointer is kept for TearDown to put back.
        saved = gDataFileMan;
        gDataFileMan = &advisorTables;
        cCiceroneAi::SetBoardReader(&standIn);
        advisor = cSingleton<cCiceroneAi>::sharedClass();
    }
    // The board reader and the data manager are detached while the fixture members behind them
    // still exist. The table files go before the directory that holds them, the reverse of the
    // order in SetUp.
    void TearDown() override {
        cCiceroneAi::SetBoardReader(nullptr);
        gDataFileMan = saved;
        purge();
        files.reset();
        dir.reset();
    }
    static void purge() {
        cSingleton<cCiceroneAi>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
    }

    /// Gives the blocks to a server seat with the structures (1 land .. 5 landmark).
    void give(std::initializer_list<int> blocks, int serverSeat, int structures = 1) {
        // Each block's record is replaced as a whole, so giving a block again discards its earlier
        // owner and structures. Structures fill up from the bottom: 2 sets cells 0 and 1 (land and
        // villa), and 5 sets all cells up to the landmark.
        for (int block : blocks) {
            stSTRUCT_INFO record{};
            record.bOwnerFlag = 1;
            record.OwnerServPNum = serverSeat;
            for (int kind = 0; kind < structures; ++kind) record.stStruct.cCell[kind] = 1;
            standIn.records[block] = record;
        }
    }
    void clearBoard() {
        // Only ownership and structures are reset; token positions, laps, money and recorded calls
        // keep their values within a test.
        for (stSTRUCT_INFO& record : standIn.records) record = stSTRUCT_INFO{};
    }
    // Returns just the block numbers, in the order in which the advisor ranks the candidates for
    // client seat 0.
    std::vector<int> order(int flags) {
        std::vector<stBlockCompare> list;
        advisor->GetRecommendBlock(flags, 0, &list);
        std::vector<int> blocks;
        for (const stBlockCompare& candidate : list) blocks.push_back(candidate.iBlock);
        return blocks;
    }
    void setMoney(int64_t money) { room()->GetPlayerInfo(0)->Ps.tPlayMoney = money; }

    std::unique_ptr<testsupport::ScopedTempDir> dir;
    std::unique_ptr<RulesDataFiles> files;
    GlobalDataManager balance;
    bool tablesLoaded = false;
    StandInBoard standIn;
    AdvisorTables advisorTables;
    cDataFileManager* saved = nullptr;
    cCiceroneAi* advisor = nullptr;
};

// The board: 32 blocks, 8 per side; cities grouped by block / 4; tours 4 and 18, beaches 10 and 26.
TEST_F(cCiceroneAiTest, TheMonopolyCheckFindsTheKindAndTheNearWins) {
    ASSERT_TRUE(tablesLoaded);
    struct Row {
        const char* name;
        std::vector<int> held;
        int block;
        int kind;
        bool groupWhole;
        int nearFlags;
    };
    // The held blocks leave out the block asked about, because the check answers as if the player
    // gained it. Kinds are 0 none, 1 three colour groups, 2 a line, 3 all tours and beaches; near
    // flags are 1 for the tour set, 2 for a line and 4 for colour groups. A completed set still
    // carries its near flag: holding 4, 18 and 10, block 26 gives kind 3 and flag 1.
    const Row rows[] = {
        {"a whole line", {1, 3, 4, 5, 6}, 7, 2, true, 2 | 4},  // two whole groups, group 6 lacks one
        {"every tour and beach", {4, 18, 10}, 26, 3, false, 1},
        {"three colour groups", {1, 3, 5, 6, 9, 11}, 7, 1, true, 2 | 4},
        {"a group alone", {5, 6}, 7, 0, true, 0},
        {"a line lacking one", {1, 3, 4, 5}, 6, 0, false, 2},
        {"nothing held", {}, 13, 0, false, 0},
    };
    for (const Row& row : rows) {
        clearBoard();
        give({}, kMe);
        for (int block : row.held) give({block}, kMe);
        bool groupWhole = false;
        // Starts at a value no row expects, since the answer is 2 for a whole group and 0
        // otherwise; an output left unwritten therefore fails the comparison.
        int multiple = -1;
        int nearFlags = 0;
        EXPECT_EQ(row.kind, advisor->CheckMonopoly(0, row.block, groupWhole, multiple, nearFlags, -1)) << row.name;
        EXPECT_EQ(row.groupWhole, groupWhole) << row.name;
        EXPECT_EQ(row.groupWhole ? 2 : 0, multiple) << row.name;
        EXPECT_EQ(row.nearFlags, nearFlags) << row.name;
    }
    // The opponents' check takes the first seated opponent that would complete something.
    clearBoard();
    // Server seat 3 is also client seat 3. Seen from seat 0, that opponent would complete the tour
    // set on block 26, hence kind 3; seen from seat 3, the remaining players hold nothing.
    give({4, 18, 10}, 3);
    EXPECT_EQ(3, advisor->CheckMonopolyEnemy(0, 26));
    EXPECT_EQ(0, advisor->CheckMonopolyEnemy(3, 26)) << "the holder itself is nobody's opponent here";
}

TEST_F(cCiceroneAiTest, NeededBlocksAndNearWinSets) {
    give({1, 3}, kMe);
    EXPECT_TRUE(advisor->CheckExceptedMonopoly(0, 5, 1, FinishType_3Monopoly)) << "a group with two held cities";
    EXPECT_TRUE(advisor->CheckExceptedMonopoly(0, 5, 6, FinishType_3Monopoly)) << "on the completing block's line";
    EXPECT_TRUE(advisor->CheckExceptedMonopoly(0, 5, 26, FinishType_3Monopoly)) << "a tour block";
    EXPECT_FALSE(advisor->CheckExceptedMonopoly(0, 5, 13, FinishType_3Monopoly));
    EXPECT_FALSE(advisor->CheckExceptedMonopoly(0, 13, 21, FinishType_3Monopoly));

    // After a scoring pass the marks tell which near-win sets a block belongs to.
    clearBoard();
    give({4, 18, 10, 1, 3, 5, 6}, kMe);
    setMoney(1000000);
    std::vector<stBlockCompare> list;
    advisor->GetRecommendBlock(0x1 | 0x10 | 0x20 | 0x1000 | 0x2000, 0, &list);
    // This points into the list, so the list must not be refilled or resized before the last check
    // that uses it.
    const stBlockCompare* five = nullptr;
    for (const stBlockCompare& candidate : list)
        if (candidate.iBlock == 5) five = &candidate;
    ASSERT_NE(nullptr, five);
    EXPECT_EQ(1 | 2, five->iNearWin);
    // The result combines two parts: 3 for membership in the near tour set and 0x200 for the near
    // line. Block 4 is in both, city 3 is on the line only, and block 13 is in neither.
    EXPECT_EQ(3 | 0x200, advisor->isIncludeMonopoly(4, five)) << "a held tour of a near set on a near line";
    EXPECT_EQ(0x200, advisor->isIncludeMonopoly(3, five));
    EXPECT_EQ(0, advisor->isIncludeMonopoly(13, five));
}

TEST_F(cCiceroneAiTest, TheOrderingsAndTheirTies) {
    auto candidate = [](int block, int monopoly, int nearWin, int enemy, int64_t net, int64_t spent, int64_t toll) {
        stBlockCompare c;
        c.iBlock = block;
        c.iMonopoly = monopoly;
        c.iNearWin = nearWin;
        c.iEnemyMonopoly = enemy;
        c.tNetMoney = net;
        c.tSpendMoney = spent;
        c.tCurToll = toll;
        return c;
    };
    struct Row {
        const char* name;
        stBlockCompare first;
        stBlockCompare second;
    };
    // In each row the named field favours the first candidate, the fields before it are equal, and
    // the fields compared later favour the second where they differ. A comparison made in the
    // wrong order therefore flips the result. The last tie goes to the higher block number, so 9
    // comes before 2.
    const Row rows[] = {
        {"monopoly kind", candidate(1, 2, 0, 0, 0, 0, 0), candidate(2, 1, 7, 3, 900, 900, 900)},
        {"near-win flags", candidate(1, 0, 4, 0, 0, 0, 0), candidate(2, 0, 2, 3, 900, 900, 900)},
        {"opponents' kind", candidate(1, 0, 0, 3, 0, 0, 0), candidate(2, 0, 0, 1, 900, 900, 900)},
        {"net value", candidate(1, 0, 0, 0, 500, 0, 0), candidate(2, 0, 0, 0, 400, 900, 900)},
        {"money spent", candidate(1, 0, 0, 0, 500, 300, 0), candidate(2, 0, 0, 0, 500, 200, 900)},
        {"current toll", candidate(1, 0, 0, 0, 500, 300, 80), candidate(2, 0, 0, 0, 500, 300, 70)},
        {"block number", candidate(9, 0, 0, 0, 500, 300, 80), candidate(2, 0, 0, 0, 500, 300, 80)},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(compareBlock(row.first, row.second)) << row.name;
        EXPECT_FALSE(compareBlock(row.second, row.first)) << row.name;
    }
    const stBlockCompare same = candidate(4, 1, 1, 1, 1, 1, 1);
    EXPECT_FALSE(compareBlock(same, same)) << "equal candidates are not before each other (a strict order)";
    // The reverse order prefers the smaller value at every step: first the opponents' kind (0
    // before 2, despite a toll of 900 against 10), then the toll (10 before 20, despite block 9
    // against 1), then the lower block number.
    EXPECT_TRUE(compareBlockReverse(candidate(9, 0, 0, 0, 0, 0, 900), candidate(1, 0, 0, 2, 0, 0, 10)));
    EXPECT_TRUE(compareBlockReverse(candidate(9, 0, 0, 1, 0, 0, 10), candidate(1, 0, 0, 1, 0, 0, 20)));
    EXPECT_TRUE(compareBlockReverse(candidate(1, 0, 0, 1, 0, 0, 10), candidate(9, 0, 0, 1, 0, 0, 10)));
}

TEST_F(cCiceroneAiTest, CandidatesFollowTheSelectionFlags) {
    give({5}, kMe, 2);        // own villa city
    give({6}, kMe, 1);        // own land only
    give({7}, kMe, 5);        // own landmark
    give({4}, kMe, 1);        // own tour
    give({9}, 0, 2);          // an opponent's city
    give({11}, 1, 5);         // an opponent's landmark
    std::vector<int> list;
    // 0x1 alone takes own cities with something built on them, so land-only block 6, landmark
    // block 7 and tour block 4 stay out until the further flags admit them.
    advisor->GetBlockList(0x1, 0, &list);
    EXPECT_EQ((std::vector<int>{5}), list);
    advisor->GetBlockList(0x1 | 0x10 | 0x20 | 0x40, 0, &list);
    EXPECT_EQ((std::vector<int>{4, 5, 6, 7}), list);
    // 0x40 admits landmarks for opponents' blocks as well as for own ones, which is why block 11
    // joins block 9.
    advisor->GetBlockList(0x4 | 0x40, 0, &list);
    EXPECT_EQ((std::vector<int>{9, 11}), list);
    advisor->GetBlockList(0x8, 0, &list);
    EXPECT_EQ(12u, list.size()) << "the unowned cities";
    // 0x80 leaves out own cities that cannot grow now; 0x100 keeps one behind the player that can next lap.
    standIn.tokenBlock[0] = 20;
    standIn.tokenLaps[0] = 1;  // villas allowed, buildings (2 laps) not yet
    advisor->GetBlockList(0x1 | 0x80, 0, &list);
    EXPECT_TRUE(list.empty());
    // Block 5 lies behind the token on block 20, so the player reaches it again on lap 2, which
    // meets the 2 laps its next structure needs. On the current lap 1 it cannot grow, and 0x80
    // alone drops it.
    advisor->GetBlockList(0x1 | 0x80 | 0x100, 0, &list);
    EXPECT_EQ((std::vector<int>{5}), list);
    // The own and the own-or-team flags add a block once.
    standIn.tokenLaps[0] = 4;
    advisor->GetBlockList(0x1 | 0x2, 0, &list);
    EXPECT_EQ((std::vector<int>{5}), list);
}

TEST_F(cCiceroneAiTest, MoneyTollsAndTheIgnoreMoneyFlag) {
    give({9}, 0, 2);  // an opponent's city with a toll
    // The expected prices come from the loaded tables rather than from fixed numbers, so the test
    // follows a change in the table data.
    CRgnInfo* rules = cSingleton<cGlobal>::sharedClass()->getRgnInfo();
    const stSTRUCT_INFO record = standIn.records[9];
    const int64_t toll = rules->GetRealTollPrice(MapKind_World_8, 1, 9, &record);
    const int64_t take = rules->GetRealTakePrice(MapKind_World_8, 1, 9, &record);
    ASSERT_GT(toll, 0);
    // The cases below need this relation. With money equal to the takeover price, the takeover is
    // just affordable; once the toll is paid first, take - toll is left, which is less than the
    // price.
    ASSERT_GT(take, toll);
    setMoney(take);
    EXPECT_EQ((std::vector<int>{9}), order(0x4)) << "without 0x800 the toll counts as 0";
    EXPECT_TRUE(order(0x4 | 0x800).empty()) << "the toll leaves too little for the takeover";
    setMoney(toll);
    EXPECT_TRUE(order(0x4 | 0x800).empty()) << "a toll equal to the money drops the candidate";
    EXPECT_EQ((std::vector<int>{9}), order(0x4 | 0x800 | 0x4000));
    // With the money ignored, a takeover is scored as bought and built up.
    std::vector<stBlockCompare> list;
    setMoney(0);
    advisor->GetRecommendBlock(0x4 | 0x4000, 0, &list);
    ASSERT_EQ(1u, list.size());
    EXPECT_GT(list[0].tSpendMoney, 0) << "the takeover price";
    EXPECT_GT(list[0].tTollMoney, toll) << "the simulated structures raise the toll";
    // An unowned city bought and built with enough money beats the same city without money.
    advisor->GetRecommendBlock(0x8 | 0x400, 0, &list);
    // The list is reused without clearing. Its earlier entry had a positive amount spent, so this
    // holds only because the advisor replaces the contents on each call.
    for (const stBlockCompare& candidate : list) EXPECT_EQ(0, candidate.tSpendMoney);
    setMoney(100000000);
    advisor->GetRecommendBlock(0x8 | 0x400, 0, &list);
    // Stops the test here when there are no candidates, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(list.empty());
    EXPECT_GT(list.front().tSpendMoney, 0);
}

TEST_F(cCiceroneAiTest, TheRecommendationMarksTheBestBlockWithinItsKinds) {
    give({1, 3, 4, 5, 6}, kMe, 1);
    // Four laps put the held cities past the lap limit for their next structure; without that they
    // could not grow and there would be nothing to mark.
    standIn.tokenLaps[0] = 4;
    setMoney(100000000);
    advisor->computingSelecting(4, 0);  // free build: own cities that can grow
    EXPECT_EQ((Strings{"removeEasyRecom()"}), standIn.callsOf("remove"));
    const Strings marks = standIn.callsOf("block");
    ASSERT_EQ(1u, marks.size());
    EXPECT_NE(std::string::npos, marks[0].find("BLOCK_EASY_RECOM")) << marks[0];
    // These selection kinds give no recommendation, even though the same blocks and money produced
    // a mark for kind 4. The calls are cleared first so that the earlier mark is not counted.
    for (int kind : {1, 9, 25}) {
        standIn.calls.clear();
        advisor->computingSelecting(kind, 0);
        EXPECT_TRUE(standIn.callsOf("block").empty()) << kind;
    }
    // Switched off, nothing is marked.
    standIn.calls.clear();
    cSingleton<cGlobal>::sharedClass()->getOption()->setIsGamePlayGuide(false);
    advisor->computingSelecting(4, 0);
    EXPECT_TRUE(standIn.callsOf("block").empty());
    EXPECT_FALSE(advisor->IsCicerone(0));
}

TEST_F(cCiceroneAiTest, GuidesAreShownWithinTheirLimits) {
    // Four requests meet a limit of 2, so the last two are neither shown nor counted.
    for (int i = 0; i < 4; ++i) advisor->computingPlayingTipsWithType(0, 3);
    EXPECT_EQ(2, advisor->getGuideCount(3));
    EXPECT_EQ(2, standIn.shown.count);
    EXPECT_EQ(3, standIn.shown.type);
    EXPECT_TRUE(standIn.shown.first);
    EXPECT_FLOAT_EQ(43.0f, standIn.shown.value) << "the value of the room's seed";
    EXPECT_EQ("GUIDE_TEXT", standIn.shown.text);
    for (int i = 0; i < 5; ++i) advisor->computingPlayingTipsWithType(0, 7);
    EXPECT_EQ(5, advisor->getGuideCount(7)) << "a negative limit never stops a guide";
    // Another seat, an unknown type or another map kind shows nothing.
    advisor->computingPlayingTipsWithType(1, 5);
    advisor->showRecommendGuideInfo(11);
    // The rows are enabled for map kind 0 only. Type 5 has a row and unused shows left, so its
    // count of 0 comes from the seat check above and from this map kind.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_ThemePark;
    advisor->showRecommendGuideInfo(5);
    EXPECT_EQ(0, advisor->getGuideCount(5));
    advisor->initialize();
    EXPECT_EQ(0, advisor->getGuideCount(3)) << "the end of the game scene starts the counts again";
}

TEST_F(cCiceroneAiTest, TheGuideAfterArrivingFollowsTheBlockAndTheMonopolyCheck) {
    advisor->computingPlayingTips(0, 18);
    EXPECT_EQ(4, standIn.shown.type) << "an unowned tour block";
    give({1, 3, 4, 5, 6}, kMe);
    advisor->computingPlayingTips(0, 7);
    EXPECT_EQ(13, standIn.shown.type) << "the line monopoly guide comes first";
    const int shown = standIn.shown.count;
    // Seat 1 is not the local player, so its arrival must leave the count unchanged even on the
    // block that has just triggered a guide.
    advisor->computingPlayingTips(1, 7);
    advisor->computingPlayingTips(0, 0);  // the start block's guide has no row here
    EXPECT_EQ(shown, standIn.shown.count);
}

TEST_F(cCiceroneAiTest, TurnStateTipsAndTheAdvisedStates) {
    advisor->computingPlaying(0, 13);
    // The whole sequence is compared because order matters: the old mark and tip data are cleared
    // before new output, otherwise the clearing would wipe the fresh tip. The last number in each
    // output is the tip's own value, 1, 3 and 5.
    EXPECT_EQ((Strings{"removeEasyRecom()", "ClearTurnStateTipData()", "BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(2000,0,13,1)",
                       "BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(2000,0,13,3)",
                       "BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(5000,0,13,5,true)"}),
              standIn.calls);
    standIn.calls.clear();
    storytest::SetStoryMode(true);
    advisor->computingPlaying(0, 13);
    // Story mode is switched back before the check, so the rest of the test runs in a normal game
    // whatever the comparison gives.
    storytest::SetStoryMode(false);
    EXPECT_EQ((Strings{"removeEasyRecom()", "ClearTurnStateTipData()"}), standIn.calls) << "no tips in a story game";
    standIn.turnState = 13;
    standIn.nowTurn = 0;
    // A tip is due when the state matches the board's, the seat has the turn and no tip has been
    // shown yet. Each of the following checks breaks one of these conditions.
    EXPECT_TRUE(advisor->IsTurnStateTipDataOutput(0, 13));
    EXPECT_FALSE(advisor->IsTurnStateTipDataOutput(1, 13));
    EXPECT_FALSE(advisor->IsTurnStateTipDataOutput(0, 12));
    standIn.tipShown = true;
    EXPECT_FALSE(advisor->IsTurnStateTipDataOutput(0, 13));
    // The advised states are tested at both ends of their range: 12 and 15 are inside, 11 and 16
    // just outside.
    for (int state : {12, 13, 14, 15}) EXPECT_FALSE(cCiceroneAi::isExcludeTurnState(state)) << state;
    for (int state : {0, 11, 16, 56}) EXPECT_TRUE(cCiceroneAi::isExcludeTurnState(state)) << state;
}

TEST_F(cCiceroneAiTest, WithoutABoardReaderTheAdvisorSeesNoBoard) {
    give({1, 3, 4, 5, 6}, kMe);
    cCiceroneAi::SetBoardReader(nullptr);
    setMoney(100000000);
    // -1 stands for no recommended block; 0 could not serve, as it is a valid block number.
    EXPECT_EQ(-1, advisor->GetRecommendBlock(0x1 | 0x10 | 0x20, 0));
    EXPECT_EQ(0, advisor->CheckMonopoly(0, 7));
    EXPECT_FALSE(advisor->IsTurnStateTipDataOutput(0, -1));
    advisor->computingSelecting(4, 0);
    advisor->computingPlaying(0, 13);
    advisor->computingPlayingTipsWithType(0, 3);
    EXPECT_EQ(0, advisor->getGuideCount(3)) << "nowhere to show it, not counted";
    EXPECT_TRUE(standIn.calls.empty());
    EXPECT_EQ(0, standIn.shown.count);
}

}  // namespace
