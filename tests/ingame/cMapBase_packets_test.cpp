// @file Tests of the controller's packet handlers: bodies read whole into their entries, short bodies and bad list
// counts ignored, and every packet of seeded games on the rules engine read.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "PacketRecorder.h"
#include "host/render/Q7Log.h"
#include "support/ScopedTempDir.h"
#include "tests/rules/ComputerGame.h"

namespace {

using ingame_test::CataloguePacket;
using ingame_test::PacketRecorder;
using nettest::Bytes;
using nettest::Fields;
using rulestest::ComputerGameHost;

/// The room's own packets, read by the room scene and not by the controller.
const std::set<int> kRoomPackets = {18020, 19000, 19001, 19006};

class cMapBasePacketsTest : public ingame_test::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        recorder = PacketRecorder::make();
        ASSERT_TRUE(recorder);
        recorder->registerThemePackets();
    }
    void TearDown() override {
        recorder.reset();
        ControllerFixture::TearDown();
    }

    /// Delivers the body and answers the log lines written meanwhile.
    std::vector<std::string> deliver(int id, const Bytes& body) {
        Q7LogCapture::Start();
        recorder->deliver(id, body);
        return Q7LogCapture::Stop();
    }

    /// Plays one game of four computer players on `host` and feeds every packet it sent to the controller:
    /// each packet of the controller's ids must reach its entry, and nothing may be logged. A player entering
    /// the running game after `enterFrame` frames gets the game snapshot (19008).
    void PlayAndRead(ComputerGameHost& host, int turns, int enterFrame, int mapKind = MapKind_World_8) {
        host.room.keepPackets = true;
        host.NewGame(4, turns, 3600, false);
        host.room.GetRoomInfo()->mapKind = static_cast<int32_t>(mapKind);
        host.room.RealStartGame();
        for (int frame = 0; host.room.GetRoomInfo()->State == 1 && frame < 200000; ++frame) {
            host.tick.Advance(33);
            host.ProcessBoardProcess();
            if (frame == enterFrame) host.room.SendEnterRoomGameInfo(1);
        }
        ASSERT_EQ(1u, host.room.gameOvers.size()) << "the game ended";

        Q7LogCapture::Start();
        for (const std::vector<uint8_t>& packet : host.room.packets) {
            ASSERT_GE(packet.size(), static_cast<size_t>(CCommMsg::kHeaderSize));
            uint16_t id = 0;
            std::memcpy(&id, packet.data() + 2, sizeof(id));
            if (!recorder->IsExistPacketFunction(id)) {
                EXPECT_TRUE(kRoomPackets.count(id)) << "the engine sent " << id << ", which no reader takes";
                continue;
            }
            std::vector<char> message(packet.begin(), packet.end());
            const size_t before = recorder->reads.size();
            recorder->OnReceive(message.data(), id, static_cast<int>(message.size()));
            if (recorder->reads.size() != before + 1) {
                ADD_FAILURE() << "packet " << id << " of " << packet.size() - CCommMsg::kHeaderSize
                              << " body bytes was not read";
                continue;
            }
            EXPECT_EQ(id, recorder->reads.back().id);
            ++read[id];
        }
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        EXPECT_TRUE(lines.empty()) << lines.front();
    }

    gfx::RefPtr<PacketRecorder> recorder;
    std::map<int, int> read; ///< packets read by the round trips, by id
};

/// `size` bytes counting up from `seed`.
Bytes Counting(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

Bytes Join(const Bytes& a, const Bytes& b) {
    Bytes joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(cMapBasePacketsTest, EveryRecordBodyReachesItsEntryWholeAndAShortOneIsIgnoredAndLogged) {
    std::vector<CataloguePacket> packets = ingame_test::BaseRecordPackets();
    for (const CataloguePacket& p : ingame_test::ThemeRecordPackets()) packets.push_back(p);
    for (const CataloguePacket& p : ingame_test::StoryRecordPackets()) packets.push_back(p);
    for (const CataloguePacket& p : packets) {
        SCOPED_TRACE(p.name);
        recorder->reads.clear();
        const Bytes body = Counting(p.size, static_cast<uint8_t>(p.id));
        EXPECT_TRUE(deliver(p.id, body).empty());
        ASSERT_EQ(1u, recorder->reads.size());
        EXPECT_EQ(p.id, recorder->reads[0].id);
        EXPECT_EQ(Text(body), recorder->reads[0].bytes) << "the record is the body, byte for byte";

        recorder->reads.clear();
        deliver(p.id, Join(body, Fields().i32(-1).bytes()));
        ASSERT_EQ(1u, recorder->reads.size()) << "bytes after the record are allowed";
        EXPECT_EQ(Text(body), recorder->reads[0].bytes);

        recorder->reads.clear();
        const std::vector<std::string> lines = deliver(p.id, Bytes(body.begin(), body.end() - 1));
        EXPECT_TRUE(recorder->reads.empty()) << "one byte short: ignored";
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(0u, lines[0].find("game packet " + std::to_string(p.id) + " ignored: a record of " +
                                    std::to_string(p.size) + " bytes"))
            << lines[0];
    }
    // The base table's 81 game ids: these records, the four lists, 22001 (ignored) and 23024 (no body).
    EXPECT_EQ(75u, ingame_test::BaseRecordPackets().size());
    for (const CataloguePacket& p : ingame_test::BaseRecordPackets()) EXPECT_TRUE(controller->IsExistPacketFunction(p.id));
    // The 23 story ids: these records and the four lists.
    EXPECT_EQ(19u, ingame_test::StoryRecordPackets().size());
    for (const CataloguePacket& p : ingame_test::StoryRecordPackets()) EXPECT_TRUE(controller->IsExistPacketFunction(p.id));
}

/// One list message: the head (may be empty), the count width, an element, and the entry's id.
struct ListMessage {
    int id;
    Bytes head;
    bool sixteen;
    Bytes element;
};

std::vector<ListMessage> ListMessages() {
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    skill.iSkillUID = 12;
    skill.iSkillType = 40;
    return {
        {22008, Fields().i32(2).rec(skill).bytes(), true, Fields().i32(5).bytes()},
        {22018, {}, true, Fields().i32(3).u8(1).i32(2).bytes()},
        {23009, {}, false, Counting(85, 9)},
        {25198, Fields().i32(1).rec(skill).bytes(), false, Fields().i32(14).i32(1).i32(1).u8(1).u8(0).u8(1).u8(0).u8(0).bytes()},
        {30006, {}, false, Counting(85, 30)},
        {30016, {}, false, Fields().i32(17).bytes()},
        {30017, {}, false, Fields().i32(21).bytes()},
        {30020, {}, false, Counting(85, 50)},
    };
}

Bytes ListBody(const ListMessage& m, int64_t count, int elements) {
    Bytes body = m.head;
    body = Join(body, m.sixteen ? Fields().u16(static_cast<uint16_t>(count)).bytes()
                                : Fields().i32(static_cast<int32_t>(count)).bytes());
    for (int i = 0; i < elements; ++i) body = Join(body, m.element);
    return body;
}

TEST_F(cMapBasePacketsTest, EveryListCountMustBeNonNegativeAndFitTheBody) {
    for (const ListMessage& m : ListMessages()) {
        SCOPED_TRACE(m.id);
        // Exact: head + 3 x element fills the body.
        recorder->reads.clear();
        EXPECT_TRUE(deliver(m.id, ListBody(m, 3, 3)).empty());
        ASSERT_EQ(1u, recorder->reads.size());
        EXPECT_EQ(m.id, recorder->reads[0].id);
        EXPECT_EQ(3u, recorder->reads[0].count);
        const bool bomb = m.id == 30016 || m.id == 30017;
        const Bytes value = bomb ? Fields().i32(-1).bytes() : m.head;
        EXPECT_EQ(Text(Join(value, Join(m.element, Join(m.element, m.element)))), recorder->reads[0].bytes);

        // Zero: an empty list still reaches the entry.
        recorder->reads.clear();
        deliver(m.id, ListBody(m, 0, 0));
        ASSERT_EQ(1u, recorder->reads.size());
        EXPECT_EQ(0u, recorder->reads[0].count);

        // Too long by one element, and a count that would be negative: ignored and logged.
        for (int64_t count : {int64_t(4), m.sixteen ? int64_t(0xFFFF) : int64_t(-1), m.sixteen ? int64_t(0x8000) : int64_t(INT32_MIN)}) {
            recorder->reads.clear();
            const std::vector<std::string> lines = deliver(m.id, ListBody(m, count, 3));
            EXPECT_TRUE(recorder->reads.empty()) << count;
            ASSERT_EQ(1u, lines.size()) << count;
            EXPECT_EQ(0u, lines[0].find("game packet " + std::to_string(m.id) + " ignored: list count")) << lines[0];
        }
        // A head cut short: ignored.
        if (!m.head.empty()) {
            recorder->reads.clear();
            deliver(m.id, Bytes(m.head.begin(), m.head.end() - 1));
            EXPECT_TRUE(recorder->reads.empty());
        }
    }
}

TEST_F(cMapBasePacketsTest, TheBombListsPassTheValueAfterTheBlocksWhenTheBodyHasIt) {
    deliver(30016, Fields().i32(2).i32(5).i32(9).i32(3).bytes());
    ASSERT_EQ(1u, recorder->reads.size());
    EXPECT_EQ(Text(Fields().i32(3).i32(5).i32(9).bytes()), recorder->reads[0].bytes) << "value 3, blocks 5 and 9";
}

TEST_F(cMapBasePacketsTest, TheRefreshNeedsNoBodyAndPassMoneyIsIgnored) {
    EXPECT_TRUE(deliver(23024, {}).empty());
    deliver(22001, Counting(40, 1));
    ASSERT_EQ(1u, recorder->reads.size());
    EXPECT_EQ(23024, recorder->reads[0].id);
}

TEST_F(cMapBasePacketsTest, EveryPacketOfSeededGamesIsReadWithoutOneRejectedBody) {
    testsupport::ScopedTempDir dir("roundtrip");
    {
        ComputerGameHost plain(dir.path());
        ASSERT_TRUE(plain.rowsLoaded);
        for (long seed : {3L, 17L}) {
            ComputerGameHost::SeedEverything(seed);
            PlayAndRead(plain, 12, 500);
        }
    }
    {
        testsupport::ScopedTempDir economyDir("roundtrip_economy");
        ComputerGameHost economy(economyDir.path(), true);
        ASSERT_TRUE(economy.rowsLoaded);
        for (long seed = 1; seed <= 6; ++seed) {
            ComputerGameHost::SeedEverything(seed);
            PlayAndRead(economy, 20, 300);
        }
        // The theme park's and the space board's own rules on the same board.
        for (int kind : {MapKind_ThemePark, MapKind_Space, MapKind_TempleMap}) {
            ComputerGameHost::SeedEverything(40 + kind);
            PlayAndRead(economy, 20, 300, kind);
        }
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);

    // The game state, turn, dice, move, travel, building, money, monopoly, festival, bankruptcy, notice and
    // parade-car packets were among them, the three list messages of the engine included.
    for (int id : {19008, 21008, 21009, 21010, 21011, 21012, 21013, 21014, 22003, 22004, 22008, 22009, 22011, 22017,
                   22018, 22020, 22022, 22023, 22024, 23009, 23010, 24005})
        EXPECT_GT(read[id], 0) << id;
}

}  // namespace
