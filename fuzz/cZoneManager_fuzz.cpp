// @file Fuzzes the zone documents: the server-state document's server list and the game configuration's QA
// redirection, read by the zone manager from a parsed document (server addresses scrambled, a key set).
#include <string>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "fuzz/FuzzSupport.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

const unsigned char kKey[3] = {0x5A, 0x13, 0xC7};

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    cUtil::SetScrambleKey(kKey);
    const std::string ip = cUtil::encryptWithBase64("10.0.0.1");
    const std::string code = cUtil::encryptWithBase64("https://qa.example.test/##ZONE##/##VERSION##");
    seeds.push_back("{\"ServerList\":[{\"ServerCode\":\"ASIA\",\"MasterIP\":\"" + ip +
                    "\",\"MasterPort\":9000,\"ServerState\":\"On\"},{\"ServerCode\":\"Europe\",\"MasterIP\":"
                    "\"10.0.0.2\",\"ServerState\":\"OFF\"},{\"MasterIP\":\"10.9.9.9\"},7]}");
    seeds.push_back("{\"qa_environment\":{\"code\":\"" + code + "\",\"AOS\":[1,562],\"zone\":\"DEV\"}}");
    seeds.push_back("{\"qa_environment\":{\"code\":\"https://x.test\",\"AOS\":[561,563],\"zone\":\"VANTOR\"}}");
}

ORVITH_FUZZ_INIT() {
    cUtil::SetScrambleKey(kKey);
    cGlobal::sharedClass();  // the build version the redirection compares
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cJSONObject document;
    if (!document.parse(text.c_str())) return 0;
    cZoneManager* zones = cZoneManager::sharedClass();
    zones->setServerList(document);
    for (const auto& entry : zones->getServerList()) {
        zones->setServerCode(entry.first);
        if (const cServerState* state = zones->getServerState()) state->getIP();
        zones->getServerNum();
        zones->getServerConfigURL();
    }
    // The redirection from each zone, attached to QA or not, as the configuration can arrive in any of them.
    for (int zone = cZoneManager::ZONE_REAL; zone < cZoneManager::ZONE_MAX; ++zone) {
        for (bool attach : {false, true}) {
            zones->setZone(zone);
            zones->setAttachQAServer(attach);
            if (zones->checkReal2QAConfigTrans(document)) zones->getGameConfigURL();
        }
    }
    cZoneManager::purgeSharedClass();
    return 0;
}
