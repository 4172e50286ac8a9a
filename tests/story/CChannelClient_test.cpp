// @file Tests of the local story channel: each request against its record size and its gate.
#include "story/CChannelClient.h"

#include <gtest/gtest.h>

#include <string>

#include "net/GameRequestRecords.h"
#include "rules/GamePacketRecords.h"
#include "tests/story/LocalServerFixture.h"

using namespace STORYMODE;

namespace {

// Gives the tests the one value that most of the request records below begin with: the user
// number. The tests put the board into a turn state by hand, pass a request in, and then read the
// messages sent, the board and the play state of seat 0.
class StoryChannelTest : public storytest::LocalServerFixture {
protected:
    // Reads seat 0 of the running room with no null check, so a room with a user in it must exist
    // first; callers run startPlaying() before it.
    static int userNumber() { return room()->GetUserInfo(0)->iUserNum; }
};

}  // namespace

// Each row pairs a request with a turn state that accepts it. The whole request at the end of a
// row is the control: it shows that the shortened ones were dropped for their length and not for
// the state.
TEST_F(StoryChannelTest, ARequestShorterThanItsRecordChangesNothing) {
    startPlaying();
    board()->SetNowTurnPNum(0);
    const int unum = userNumber();
    const SCsDoneThrowDice dice{unum, 0.5f, 0};
    const SCsAutoPlay autoPlay{unum, 2};
    const SCsTakeOver take{unum, 3, 1};
    const SCsDecidedPlayTurn order{unum, 1};
    const _stSTORY_EFFECT_SKIP skip{eSTORYMODE_GAMESTOPFLAG_START, 1, 0};
    // The chat row is built field by field: 4 + 8 + 1 + 2 bytes and 3 of text make 18. The
    // explicit count 3 keeps the zero after "hi", which a plain string literal would lose.
    const struct {
        int id;
        int state;
        std::string body;
    } rows[] = {
        {12009, TURN_STATE_THROW_DICE, std::string(reinterpret_cast<const char*>(&dice), sizeof(dice))},
        {13011, TURN_STATE_THROW_DICE, std::string(reinterpret_cast<const char*>(&autoPlay), sizeof(autoPlay))},
        {13005, TURN_STATE_TAKE_OVER_DECIDE, std::string(reinterpret_cast<const char*>(&take), sizeof(take))},
        {12008, TURN_STATE_DECISION_PLAY_TURN, std::string(reinterpret_cast<const char*>(&order), sizeof(order))},
        {30023, STORYMODE_TURN_STATE_START_STAGE_EFFECT, std::string(reinterpret_cast<const char*>(&skip), sizeof(skip))},
        {12007, TURN_STATE_THROW_DICE, str(nettest::Fields().i32(1).i64(2).u8(0).u16(3).bytes()) + std::string("hi\0", 3)},
    };
    for (const auto& row : rows) {
        AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
        // Tries every shorter length down to an empty body: the 18-byte chat body is sent with 17,
        // 16, ... 0 bytes.
        for (size_t cut = 1; cut <= row.body.size(); ++cut) {
            // State, auto-play level and sent messages are reset on each pass, so a cut that is
            // wrongly accepted can't disturb the checks of the next one.
            board()->SetTurnState(row.state, 0, true, true, 0);
            room()->GetPlayState(0)->cAutoPlay = 0;
            relay()->Clear();
            request(row.id, row.body.substr(0, row.body.size() - cut));
            EXPECT_TRUE(sent().empty()) << row.id << " cut " << cut;
            EXPECT_EQ(row.state, board()->GetTurnState()) << row.id << " cut " << cut;
            EXPECT_EQ(0, +room()->GetPlayState(0)->cAutoPlay) << row.id;
            EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START)) << row.id;
        }
        relay()->Clear();
        request(row.id, row.body);
        // The requests show their effect in different ways, so any one will do: a message sent, a
        // changed turn state, or the stop flag gone.
        EXPECT_TRUE(!sent().empty() || board()->GetTurnState() != row.state || !IsGameStopFlag())
            << row.id << ": the whole request is taken";
        DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    }
}

TEST_F(StoryChannelTest, AThrowArrivingDuringTheBossAttackIsDropped) {
    startPlaying();
    board()->SetNowTurnPNum(0);
    const SCsDoneThrowDice dice{userNumber(), 0.5f, 0};
    board()->SetTurnState(TURN_STATE_BOSS_ATTACK, 0, true, true, 0);
    request(12009, dice);
    EXPECT_EQ(TURN_STATE_BOSS_ATTACK, board()->GetTurnState());
    EXPECT_TRUE(sent().empty());
    board()->SetTurnState(TURN_STATE_THROW_DICE, 0, true, true, 0);
    // The same record as before, so the turn state is the sole difference between the dropped
    // throw and the accepted one.
    request(12009, dice);
    EXPECT_EQ(1, count(SC_DONE_THROW_DICE)) << "taken in the throw state";
}

TEST_F(StoryChannelTest, AChatMessageComesBackAtOnceWithTwoZerosAtItsEnd) {
    prepare();
    // The 18-byte request comes back as 31 bytes: the u8 and the u16 each widen to an i32, and two
    // i32 zeros follow the text.
    request(12007, str(nettest::Fields().i32(77).i64(123456789).u8(3).u16(3).bytes()) + std::string("hi\0", 3));
    ASSERT_EQ(1, count(21006));
    EXPECT_EQ(str(nettest::Fields().i32(77).i64(123456789).i32(3).i32(3).bytes()) + std::string("hi\0", 3) +
                  str(nettest::Fields().i32(0).i32(0).bytes()),
              last(21006).body);
    relay()->Clear();
    // Announces 200 bytes of text but carries 3. Trusting the length would mean reading 197 bytes
    // past the body.
    request(12007, str(nettest::Fields().i32(77).i64(1).u8(3).u16(200).bytes()) + std::string("hi\0", 3));
    EXPECT_EQ(0, count(21006)) << "a text length beyond the body";
}

TEST_F(StoryChannelTest, TheEndOnlySkipWaitsForTheEndStatesWithoutATalkBox) {
    startPlaying();
    const _stSTORY_EFFECT_SKIP skip{eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS, 0, 1};
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS);
    request(30023, skip);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS)) << "still playing";
    room()->EndGame();
    // Raised again so that the next checks don't depend on what EndGame() does to the flags.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS);
    board()->SetTurnState(STORYMODE_TURN_STATE_END_DIALOGBOX, 0, true, true, 0);
    // With the game ended and an end state set, this flag is the one thing still holding the skip
    // back; once it is removed, the same request passes.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    request(30023, skip);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS)) << "a talk box is open";
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    request(30023, skip);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS));
}

TEST_F(StoryChannelTest, AutoPlayLevelsAndTheStatesThatIgnoreThem) {
    startPlaying();
    // The rows build on each other and must keep their order: the refused level 1 expects a stored
    // 2 because the rows before it left 2 there.
    const struct {
        const char* name;
        int state;
        int level;
        int answered;  // the level answered with 22024, -1 none
        int stored;
    } rows[] = {
        {"full auto", TURN_STATE_THROW_DICE, 2, 2, 2},
        {"full auto again", TURN_STATE_THROW_DICE, 2, 2, 2},
        {"level 1 is refused", TURN_STATE_THROW_DICE, 1, -1, 2},
        {"off", TURN_STATE_THROW_DICE, 0, 0, 0},
        {"off when off", TURN_STATE_THROW_DICE, 0, 0, 0},
        {"the turn order ignores it", TURN_STATE_DECISION_PLAY_TURN, 2, -1, 0},
        {"the character select ignores it", TURN_STATE_CHARACTER_SELECT, 2, -1, 0},
    };
    for (const auto& row : rows) {
        board()->SetTurnState(row.state, 0, true, true, 0);
        relay()->Clear();
        request(13011, SCsAutoPlay{userNumber(), static_cast<uint8_t>(row.level)});
        if (row.answered < 0) {
            EXPECT_EQ(0, count(SC_AUTOPLAY)) << row.name;
        } else {
            const SScAutoPlay answer = last(SC_AUTOPLAY).as<SScAutoPlay>();
            EXPECT_EQ(0, +answer.iSvrPNum) << row.name;
            EXPECT_EQ(row.answered, +answer.cAutoPlay) << row.name;
        }
        EXPECT_EQ(row.stored, +room()->GetPlayState(0)->cAutoPlay) << row.name;
    }
}

TEST_F(StoryChannelTest, IdsWithoutHandlerAreConsumed) {
    startPlaying();
    // A return of 1 means consumed. The size 28 is written out by hand, so it has to change along
    // with the 12-byte body.
    for (int id : {10005, 10006, 10023, 10033, 10034, 13000, 13020, 15021, 30024, 30028, 30030})
        EXPECT_EQ(1, channel()->ProcessPacket(nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(12, 0)).data(), 28, id))
            << id;
    EXPECT_TRUE(sent().empty());
    // The null check has to come before the handler is chosen or the record read: 12009 does have
    // a handler.
    EXPECT_EQ(1, channel()->ProcessPacket(nullptr, 0, 12009)) << "no message at all";
}
