// @file Fuzzes the local story channel's request decoding (`STORYMODE::CChannelClient::ProcessPacket`) as the
// story relay hands it the client's requests: a playing local room on a board of cities takes one request.
//
// Input: byte 0 chooses the request id from the channel's table, byte 1 the turn state, the rest is the body
// after the 16-byte header.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/StoryRequests.h"
#include "net/GameRequestRecords.h"
#include "rules/TurnState.h"
#include "story/CChannelClient.h"
#include "story/CNetworkManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/CStoryModeManager.h"
#include "tests/net/WireBytes.h"

namespace {

const auto& kIds = storyfuzz::kRequestIds;

// Looks the channel up in the shared story manager on each call; it relies on the init block
// having set one.
STORYMODE::CChannelClient* Channel() {
    return cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getChannel();
}

}  // namespace

// Builds the room once for the whole process. Requests work on this same room, so whatever they
// change carries over to later inputs, except for the fields that the entry point sets again.
ORVITH_FUZZ_INIT() {
    auto* stories = cSingleton<STORYMODE::CStoryModeManager>::sharedClass();
    stories->setIsStoryMode(true);
    stories->setChannel(new STORYMODE::CChannelClient());  // released by the manager's end of the process
    STORYMODE::CRoomClient* room = stories->getChannel()->GetRoomClient();
    stMapRgnInfo cities;
    // 40 blocks at 10 a side make the four sides of the board, with block indices 0 to 39.
    cities.iBlockNum = 40;
    cities.iSideBlockNum = 10;
    room->GetBoardProcessClient()->SetMapRgnInfo(&cities);
    room->GetUserInfo(0)->userUID = 4242;
    // The seeds carry this 31 as their first field where a request names the playing user.
    room->GetUserInfo(0)->iUserNum = 31;
    room->GetPlayState(0)->JoinState = 1;
    // A bomb stage, so the special-stage answers reach its process.
    static _STORYMODE_MODEINFO bombs{};
    bombs.Group = STORYMODE::STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB;
    bombs.nLoseMoney = 100;
    bombs.nMultiple = 2;
    auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    specials->setModeInfo(&bombs);
    specials->setSpecialStageModeType(bombs.Group);
    specials->setSpecialMode(true);
    room->GetBoardProcessClient()->CreateSpecialStageProcess();
}

ORVITH_FUZZ_SEEDS(seeds) {
    // IdSeed is given an empty body so that the turn state can go in as byte 1, directly behind
    // the id's byte and ahead of the real body.
    const auto withState = [](int id, int state, const std::string& body) {
        std::string seed = fuzzsupport::IdSeed(kIds, id, std::string());
        return seed + static_cast<char>(state) + body;
    };
    seeds.push_back(withState(12009, TURN_STATE_THROW_DICE, nettest::Fields().i32(31).i32(0).i32(2).str()));
    seeds.push_back(withState(13011, TURN_STATE_THROW_DICE, nettest::Fields().i32(31).u8(2).str()));
    // The 16-bit 3 matches the three bytes behind it ("hi" and its zero). The next seed puts 65535
    // there with nothing following.
    seeds.push_back(withState(12007, 5, nettest::Fields().i32(1).i64(2).u8(0).u16(3).str() + std::string("hi\0", 3)));
    seeds.push_back(withState(12007, 5, nettest::Fields().i32(1).i64(2).u8(0).u16(65535).str()));
    seeds.push_back(withState(12008, TURN_STATE_DECISION_PLAY_TURN, nettest::Fields().i32(31).i32(9).str()));
    seeds.push_back(withState(30023, 99, nettest::Fields().i32(-1).u8(1).u8(1).str()));
    seeds.push_back(withState(10022, 0, nettest::Fields().i32(0).i32(0).i64(0).i32(-7).str()));
    // The second field is 40 here, one past the last block index, and 5 in the next seed, which
    // lies on the board.
    seeds.push_back(withState(30030, STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, nettest::Fields().i32(0).i32(40).str()));
    seeds.push_back(withState(30030, STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, nettest::Fields().i32(0).i32(5).str()));
    seeds.push_back(withState(30025, STORYMODE_TURN_STATE_FORCETAKEOVER, nettest::Fields().i32(31).i32(99).str()));
    seeds.push_back(withState(30024, STORYMODE_TURN_STATE_MAGICSTRUCT,
                              nettest::Fields().i32(31).i32(-3).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).str()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both choosing bytes must be there; with exactly two bytes the request has an empty body.
    if (size < 2) return 0;
    STORYMODE::CChannelClient* channel = Channel();
    STORYMODE::CRoomClient* room = channel->GetRoomClient();
    // Room state, play state, turn owner and turn state are set before each request, since an
    // earlier one may have moved them on.
    room->GetRoomInfo()->State = ROOMSTATE_PLAY;
    room->GetPlayState(0)->PlayState = 1;
    room->GetBoardProcessClient()->SetNowTurnPNum(0);
    // The remainder keeps the state within 0 to 100: the seed's 99 stays 99, while a byte of 255
    // becomes 53.
    room->GetBoardProcessClient()->SetTurnState(data[1] % 101, 0, true, true, -1);
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->setIsSpecialStageModeActive(true);
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 2, data + size));
    channel->ProcessPacket(message.data(), static_cast<int>(message.size()), id);
    // Clears the shared network manager after the request, so that what it holds doesn't reach the
    // next input.
    cSingleton<STORYMODE::CNetworkManager>::sharedClass()->Clear();
    return 0;
}
