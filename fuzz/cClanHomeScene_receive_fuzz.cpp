// @file Fuzzes the clan home's answers with the home as the current scene: the first input byte chooses a handled
// id, the rest is the body.
#include <cstring>
#include <string>

#include "clan/ClanTypes.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "net/MsgWireRecords.h"
#include "tests/net/WireBytes.h"

namespace {

// Feeds made-up server answers to the clan home's OnReceive. Set-up registers the scene under
// SCENE_CLANHOME, makes it current and puts the local player in clan 77; each input then looks the
// scene up again, builds one plain message and delivers it. The scene and the shared managers
// outlive a single input, so a message meets whatever the earlier ones left behind. Seeds and
// entry point share this id table, so the byte written for a seed leads back to its id.
const int kIds[] = {25136, 25146, 25147, 25148, 25149, 25150, 25204, 25205, 25206, 25207, 25208};

constexpr int64_t kMe = 5005;

// The dynamic_cast turns a missing entry, or a scene of another class, into null, which is why
// both callers test the result.
cClanHomeScene* Scene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    return dynamic_cast<cClanHomeScene*>(scenes->GetSceneBase(SCENE_CLANHOME));
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

FAMILY_ITEM_SUPPORT_INFO Support(int64_t id, int hold) {
    FAMILY_ITEM_SUPPORT_INFO info;
    // Clears the whole record first, so fields not set below enter the seed as zero instead of
    // leftover stack bytes.
    std::memset(&info, 0, sizeof info);
    info.SupportID = id;
    info.UserUID = kMe;
    info.ItemType = 2;
    info.RequestCount = 3;
    info.HoldCount = hold;
    return info;
}

stFAM_HOME_PLAYER_INFO Player(int64_t uid) {
    stFAM_HOME_PLAYER_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    rec.userUID = uid;
    rec.pos_X = 300;
    rec.pos_Y = 100;
    rec.ColorIndex = 3;
    return rec;
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID = kMe;
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    scenes->_InsertScene(SCENE_CLANHOME, cClanHomeScene::scene());
    scenes->setCurSceneID(SCENE_CLANHOME);
    cClanManager* clans = cSingleton<cClanManager>::sharedClass();
    USER_FAMILY_INFO me{};
    me.FamID = 77;
    me.FamStatus = FM_STATUS_MEMBER;
    clans->setUserInfo(me);
    // Clan 77 is also the FamID given to the manager above, so the home belongs to the player's
    // own clan.
    if (cClanHomeScene* home = Scene()) home->setHomeFamID(77);
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    stSC_FAM_CHAT_LIST line;
    std::memset(&line, 0, sizeof line);
    line.chatDT = 1;
    line.userUID = 9;
    std::strcpy(line.ChatData, "emoji://3");
    FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE dashboard;
    std::memset(&dashboard, 0, sizeof dashboard);
    dashboard.PushType = 2;
    dashboard.INFO = Support(5, 1);
    seeds.push_back(Seed(25136, Fields().i32(31).i32(0).zeros(sizeof(stFAMILY_INFO))));
    seeds.push_back(Seed(25147, Fields().u8(1).u16(2).rec(Player(kMe)).rec(Player(9))));
    // The count claims 65535 player records while none follow, unlike the seed above, whose count
    // of 2 matches its two records.
    seeds.push_back(Seed(25147, Fields().u8(0).u16(0xffff)));
    seeds.push_back(Seed(25146, Fields().i32(31).i64(9).i32(-7)));
    // The two 16-bit values sit at the ends of their range, -32768 and 32767.
    seeds.push_back(Seed(25148, Fields().i32(31).i64(kMe).i16(-32768).i16(32767)));
    seeds.push_back(Seed(25148, Fields().i32(1200).i64(kMe).i16(0).i16(0)));
    seeds.push_back(Seed(25149, Fields().u16(2).i64(9).i64(kMe)));
    seeds.push_back(Seed(25150, Fields().u16(1).rec(line)));
    seeds.push_back(Seed(25204, Fields().i32(0).i64(INT64_MAX).i64(INT64_MIN).rec(Support(5, 2))));
    seeds.push_back(Seed(25205, Fields().i32(1311).rec(Support(6, 0))));
    seeds.push_back(Seed(25206, Fields().i32(31).i32(1).i64(3).i64(INT64_MAX).rec(Support(5, 0))));
    seeds.push_back(Seed(25207, Fields().i32(31).i32(2).rec(Support(5, 0))));
    seeds.push_back(Seed(25208, Fields().u16(1).rec(dashboard)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to choose an id with; a single byte is enough and gives an empty
    // body.
    if (size < 1) return 0;
    cClanHomeScene* home = Scene();
    if (!home) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    home->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
