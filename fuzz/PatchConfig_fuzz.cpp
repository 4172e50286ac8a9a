// @file Fuzzes the start-up's configuration readers: the input is a configuration or server-state document
// (or a world answer) as the web server sends it.
#include <string>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "fuzz/FuzzSupport.h"
#include "lobby/PatchConfig.h"
#include "lobby/cPatchScene.h"
#include "platform/cVelmoraS.h"
#include "text/CLocalizeManager.h"
#include "ui/cJSONObject.h"

// Feeds one input to the world lookup as raw text and, if it parses as JSON, passes the same
// document through the server state, SDK, configuration, patch address and server list readers in
// turn. The readers leave their results in static and singleton state, which the checks inspect
// and the last steps partly drop.
ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("{\"AllServerState\":\"AUTO\",\"MaintainanceEndTime\":1800000000,\"MaintainanceStartTime\":0,"
                    "\"MaintainanceRewardItemID1\":5,\"ServerList\":[{\"ServerCode\":\"W01\",\"MasterIP\":\"127.0.0.1\","
                    "\"MasterPort\":9000,\"ServerState\":\"on\"}]}");
    seeds.push_back("{\"ReviewVersion_AOS\":[562],\"ReviewMasterIP\":\"127.0.0.1\",\"ReviewMasterPort\":1,"
                    "\"GetWorld\":{\"URL\":\"https://w/\",\"Param\":{\"a\":\"##TIME##\"}},\"MoneyPartition\":{\"en\":2},"
                    "\"option\":{\"withdrawal\":[\"en\",3],\"oneworld\":\"FALSE\"},\"Content\":{\"info\":\"##CURPATH##\","
                    "\"list\":[{\"name\":\"P\",\"force\":1},{\"name\":2}]},\"ReqSize\":-4}");
    // The end time is the largest signed 64-bit value, so adding anything to it would overflow.
    seeds.push_back("{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":9223372036854775807}");
    seeds.push_back("{\"errorCode\":0,\"resultData\":[{\"worldId\":\"w01\"}]}");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string world = cVelmoraS::getWorld(text);
    cJSONObject document;
    if (!document.parse(text.c_str())) {
        fuzzsupport::Expect(world.empty(), "an answer that does not parse names no world");
        return 0;
    }
    // The fixed number equals the first seed's MaintainanceEndTime, which puts that seed exactly
    // on the boundary, and it keeps a run repeatable whatever the clock says.
    const bool maintenance = PatchConfig::readServerState(document, 1800000000);
    (void)maintenance;
    for (int item : cPatchScene::s_vecMaintainanceRewardItem) fuzzsupport::Expect(item > 0, "reward items are positive");
    // The vector is static and is not emptied here between inputs. A reader that only appended
    // would hold four items after four runs of the first seed, and fail.
    fuzzsupport::Expect(cPatchScene::s_vecMaintainanceRewardItem.size() <= 3, "at most three reward items");
    PatchConfig::applySdkConfig(document);
    PatchConfig::applyConfigurationStep(document);
    const PatchConfig::PatchAddresses addresses = PatchConfig::readPatchAddresses(document, "https://h/p", "en");
    fuzzsupport::Expect(addresses.shared.find("##CURPATH##") == std::string::npos, "the current path is filled in");
    cSingleton<cZoneManager>::sharedClass()->setServerList(document);
    // Dropping the singletons keeps the server list set from this input from reaching the next
    // one.
    cSingleton<cGlobal>::purgeSharedClass();
    cSingleton<cZoneManager>::purgeSharedClass();
    return 0;
}
