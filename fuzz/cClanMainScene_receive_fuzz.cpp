// @file Fuzzes the clan main scene's answers: the first input byte chooses a handled id, the rest is the body.
#include <cstring>
#include <string>

#include "clan/ClanTypes.h"
#include "clan/cClanMainScene.h"
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "net/MsgWireRecords.h"
#include "tests/net/WireBytes.h"

namespace {

// Keeps one clan main scene for the whole run and delivers one message to it per input. Set-up
// prepares the engine, the content path and the local player before the scene is built, and the
// scene is reached through its own static reference, not through the scene manager. Its state
// carries over from input to input, so a member list from one message can still be there when a
// later one changes a member. Every id in this table has at least one seed.
const int kIds[] = {25134, 25136, 25137, 25138, 25139, 25140, 25141, 25142, 25143, 25144,
                    25145, 25152, 25153, 25169, 25170, 25171, 25172, 25173, 25190};

constexpr int64_t kMe = 5005;

// The scene is made on the first call, which set-up makes, and the static reference keeps it alive
// from then on, so callers use the result without a null test.
cClanMainScene* Scene() {
    static gfx::RefPtr<cClanMainScene> scene;
    if (!scene) scene = cClanMainScene::node();
    return scene.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

stFAMILY_INFO Clan(int64_t id) {
    stFAMILY_INFO clan;
    std::memset(&clan, 0, sizeof clan);
    clan.FamID = id;
    clan.MaxMemberCount = 30;
    return clan;
}

stFAMILY_MEMBER_INFO Member(int64_t uid, int status) {
    stFAMILY_MEMBER_INFO member;
    std::memset(&member, 0, sizeof member);
    member.FamID = 77;
    member.userUID = uid;
    // The status is stored in one byte, so an argument above 255 would wrap; the seeds pass 6 and
    // 1.
    member.MemberStatus = static_cast<uint8_t>(status);
    return member;
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    // The membership notice writes its status file in the content path.
    Q7FileUtils::SetCDNDataPath((fuzzsupport::TempDir() + "/").c_str());
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID = kMe;
    Scene();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    USER_FAMILY_INFO member{};
    member.FamID = 77;
    member.FamStatus = FM_STATUS_MEMBER;
    member.eKind = USER_FAMILY_KIND_LOGIN;
    stFamInviteInfo invite;
    std::memset(&invite, 0, sizeof invite);
    invite.FamID = 40;
    // The largest 64-bit value as the end time means no clock value can lie after it.
    invite.EndDateTime = INT64_MAX;
    seeds.push_back(Seed(25153, Fields().rec(member)));
    seeds.push_back(Seed(25136, Fields().i32(31).i32(0).rec(Clan(77))));
    // The count of 2 matches the records: the local player with status 6 and member 8 with status
    // 1.
    seeds.push_back(Seed(25137, Fields().i64(77).u16(2).rec(Member(kMe, 6)).rec(Member(8, 1))));
    seeds.push_back(Seed(25134, Fields().u8(0).i32(0).u16(1).rec(Clan(3))));
    // Same header as the seed above, but it announces 65535 clans and carries none.
    seeds.push_back(Seed(25134, Fields().u8(0).i32(0).u16(0xffff)));
    seeds.push_back(Seed(25138, Fields().i32(31).rec(Clan(90))));
    seeds.push_back(Seed(25139, Fields().i32(31).rec(member)));
    seeds.push_back(Seed(25142, Fields().i64(77).u16(1).i64(8).i32(6)));
    seeds.push_back(Seed(25143, Fields().i32(31).i64(8)));
    seeds.push_back(Seed(25144, Fields().u16(1).rec(Member(9, 6))));
    // The list names another player and the local one, so both cases are reached by one message.
    seeds.push_back(Seed(25145, Fields().u16(2).i64(9).i64(kMe)));
    seeds.push_back(Seed(25152, Fields().i32(6)));
    seeds.push_back(Seed(25169, Fields().u16(1).i64(kMe).i32(200)));
    seeds.push_back(Seed(25170, Fields().zeros(24)));
    seeds.push_back(Seed(25171, Fields().rec(invite)));
    seeds.push_back(Seed(25172, Fields().u16(1).rec(invite)));
    seeds.push_back(Seed(25173, Fields().i64(40)));
    seeds.push_back(Seed(25190, Fields().i64(77).i64(1).i64(5).i64(0)));
    seeds.push_back(Seed(25140, Fields().i32(31)));
    seeds.push_back(Seed(25141, Fields().i32(1212)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    // The body is whatever follows the id byte and may be empty, so the handler also meets
    // messages with no content.
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
