// @file Tests of the engine's packets built in place in the message: every byte written, from any unit.
#include "rules/EngineSend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "net/CMsgBuffer.h"
#include "rules/GamePacketRecords.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

// Every unit of the building pool is left holding `byte` over its first 400 bytes.
void LeaveEveryUnit(uint8_t byte) {
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        CCommMsg msg;
        char* body = msg.SetMessageBody(9, 384);
        ASSERT_NE(nullptr, body);
        std::memset(body, byte, 384);
    }
}

ACTIVE_SKILL_INFO Skill() {
    ACTIVE_SKILL_INFO skill;
    skill.Clear();
    skill.iSkillUID = 77;
    skill.iSkillType = 5;
    skill.iLandMarkIndex = 3;
    return skill;
}

struct Sender {
    const char* name;
    int id;
    size_t size;
    int32_t first;  ///< the record's first field: its player
    std::function<void(RecordingHost&)> send;
};

TEST(EngineSend, RecordsBuiltInPlaceWriteEveryByteFromAnyUnit) {
    // The same packet sent from units that held 0x00 or 0xFF bytes, and through the search when the next
    // unit is in use, has the same bytes: a byte the sender did not write would show the unit's old one.
    const Sender senders[] = {
        {"turn state", SC_TURN_STATE, sizeof(SScTurnState), 1,
         [](RecordingHost& h) { h.SendTurnStatePacket(1, TURN_STATE_TAX, 5, 7, true); }},
        {"game notice", SC_GAME_NOTIFY, sizeof(SScGameNotify), 1, [](RecordingHost& h) { h.SendGameNotify(1, 3, 9); }},
        {"turn change", SC_TURN_CHANGED, sizeof(SScTurnChanged), 0, [](RecordingHost& h) { h.SendTurnChanged(true); }},
        {"throw call", SC_DO_TO_THROW_DICE, sizeof(stScDotoThrowDice), 0,
         [](RecordingHost& h) {
             ACTIVE_SKILL_INFO skill = Skill();
             h.SendDotoThrowDice(2, true, false, skill);
         }},
        {"play money", SC_PLAY_MONEY_STATE, sizeof(SScPlayMoneyState), 0,
         [](RecordingHost& h) {
             ACTIVE_SKILL_INFO skill = Skill();
             h.SendPlayMoneyState(0, -1, 500, 2, 0.5f, skill, 1);
         }},
        {"user money", SC_USER_MONEY_STATE, sizeof(SScUserMoneyState), 1,
         [](RecordingHost& h) {
             ACTIVE_SKILL_INFO skill = Skill();
             h.SendUserMoneyState(1, 10, 20, 0, true, 0.25f, false, skill);
         }},
    };
    enum Unit { kZeros, kOnes, kNextInUse };
    for (const Sender& sender : senders) {
        std::vector<RecordedPacket> sent;
        for (Unit unit : {kZeros, kOnes, kNextInUse}) {
            LeaveEveryUnit(unit == kZeros ? 0x00 : 0xFF);
            RecordingHost host("inplace");
            host.StartPlaying({false, true});
            CCommMsg held;  // then once round the rest of the pool: the rotation's next unit is the held one
            if (unit == kNextInUse) {
                ASSERT_NE(nullptr, held.SetMessageBody(1, 0));
                for (int i = 0; i < CMsgBuffer::kUnitCount - 1; ++i) {
                    CCommMsg other;
                    ASSERT_NE(nullptr, other.SetMessageBody(1, 0));
                }
            }
            sender.send(host);
            const std::vector<RecordedPacket> packets = host.Of(sender.id);
            ASSERT_EQ(1u, packets.size()) << sender.name;
            EXPECT_EQ(sender.size, packets[0].body.size()) << sender.name;
            sent.push_back(packets[0]);
        }
        EXPECT_EQ(sent[0].body, sent[1].body) << sender.name << ": a byte left as the unit held it";
        EXPECT_EQ(sent[0].body, sent[2].body) << sender.name << ": the searched unit";
        int32_t first = 0;
        std::memcpy(&first, sent[0].body.data(), sizeof(first));
        EXPECT_EQ(sender.first, first) << sender.name;
    }
}

TEST(EngineSend, NoFreeUnitSendsNothing) {
    RecordingHost host("nounit");
    host.StartPlaying({false, true});
    CMsgBuffer& pool = GetMsgBuildPool();
    std::vector<CCommMsg> held(static_cast<size_t>(CMsgBuffer::kUnitCount - pool.GetUsedCount()));
    for (CCommMsg& msg : held) ASSERT_NE(nullptr, msg.SetMessageBody(1, 0));
    host.SendGameNotify(1, 3, 9);
    const int32_t value = 4;
    EXPECT_FALSE(host.SendPacketToAll(SC_CHANGE_STRUCT_FREE, &value, sizeof(value)));
    EXPECT_TRUE(host.room.packets.empty());
    held.back().Destroy();
    host.SendGameNotify(1, 3, 9);
    EXPECT_TRUE(host.SendPacketToAll(SC_CHANGE_STRUCT_FREE, &value, sizeof(value)));
    EXPECT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(1u, host.Of(SC_CHANGE_STRUCT_FREE).size());
}

}  // namespace
