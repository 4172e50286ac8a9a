// @file Fuzzes the story events' packet hook (`CStoryModeEventManager::CheckServerPacket_EventTrigger`) as the story
// relay hands it every message of the local server: a running story game with a bonus on every condition the
// hook feeds takes one message.
//
// Input: byte 0 chooses the message id from the hook's table, the rest is the body after the 16-byte header.
#include <limits>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "rules/GamePacketBodies.h"
#include "story/CChannelClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "tests/net/WireBytes.h"

namespace {

const int kIds[] = {21011, 21013, 21014, 25104, 22004, 22005, 22009, 22013, 22014, 22018,
                    22020, 22022, 22026, 23003, 23004, 23013, 24006, 25034, 10001};

STORYMODE::CStoryModeEventManager* Events() { return cSingleton<STORYMODE::CStoryModeEventManager>::sharedClass(); }

}  // namespace

ORVITH_FUZZ_INIT() {
    auto* stories = cSingleton<STORYMODE::CStoryModeManager>::sharedClass();
    stories->setIsStoryMode(true);
    stories->setStoryModeGameStep(STORYMODE::eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN);
    stories->setChannel(new STORYMODE::CChannelClient());  // released by the manager's end of the process
    stories->getChannel()->GetRoomClient()->GetRoomInfo()->shMAXGameTurnCount = 30;
}

ORVITH_FUZZ_SEEDS(seeds) {
    SScDoneThrowDice dice{};
    dice.iDiceCount = 2;
    dice.iDice[0] = 6;
    dice.iDice[1] = 6;
    dice.bDoubleFlag = 1;
    seeds.push_back(fuzzsupport::IdSeed(kIds, 21013, nettest::Fields().rec(dice).str()));
    SScTakeOver take{0, 2, 9, 100};
    seeds.push_back(fuzzsupport::IdSeed(kIds, 22013, nettest::Fields().rec(take).str()));
    SScMonopoly group{3, 1, 2};
    seeds.push_back(fuzzsupport::IdSeed(kIds, 22018, nettest::Fields().u16(1).rec(group).str()));
    SScChangeStruct build{};
    build.iRgnNum = 5;
    build.stStructInfo.bOwnerFlag = 1;
    build.stStructInfo.stStruct.cCell[1] = 1;
    seeds.push_back(fuzzsupport::IdSeed(kIds, 22004, nettest::Fields().rec(build).str()));
    SScTurnChanged turn{0, 12, 0, 1};
    seeds.push_back(fuzzsupport::IdSeed(kIds, 21011, nettest::Fields().rec(turn).str()));
    SScTurnChanged farBelow{0, std::numeric_limits<int32_t>::min(), 0, 0};  // turns played past the int range
    seeds.push_back(fuzzsupport::IdSeed(kIds, 21011, nettest::Fields().rec(farBelow).str()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    STORYMODE::CStoryModeEventManager* events = Events();
    events->Clear();
    for (int type : {6, 11, 13, 30, 31, 32, 33, 34, 38, 41, 44, 47, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 112, 120,
                     150, 161, 163, 190, 191, 192, 212, 306})
        events->AddSpecialBonus(type % 3, type, 1, 0);
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const std::string message =
        nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    events->CheckServerPacket_EventTrigger(message.data(), static_cast<int>(message.size()), id);
    return 0;
}
