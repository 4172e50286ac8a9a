// @file Fuzzes the platform SDK's answers as the native facades read them: the first byte picks the operation,
// the second the result code, the rest is the JSON text (also read as a get-world answer and redacted for the log).
#include <string>

#include "core/cGlobal.h"
#include "fuzz/FuzzSupport.h"
#include "platform/cKZPush.h"
#include "platform/cKZResult.h"
#include "platform/cVelmoraS.h"

namespace {

const int kStates[] = {0x1001, 0x1002, 0x1004, 0x1005, 0x1006, 0x100B, 0x2002, 0x4005,
                       0x8002, 0x8003, 0x10001, 0x10005, 0x10006, 0x10007, 0};
const int kResults[] = {0, 0x10001, 0x10004, 0x50001, 0x90001};

std::string input(unsigned char state, unsigned char result, const char* json) {
    return std::string(1, static_cast<char>(state)) + static_cast<char>(result) + json;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(input(3, 0, R"({"playerID":"P1","token":"t","joinedCountry":"KR","country":"KR","region":"ASIA",)"
                                R"("world":"w1","loginOSSocial":"TRUE","loginFacebook":"false"})"));
    seeds.push_back(input(4, 0, R"({"channel":5})"));
    seeds.push_back(input(8, 0, R"({"notice":1,"game":2,"nightNotice":1})"));
    seeds.push_back(input(12, 0, R"({"state":1,"coppa":2})"));
    seeds.push_back(input(5, 1, R"({"errorCode":0,"resultData":[{"worldId":"asia"}],"world":"ASIA"})"));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int state = kStates[data[0] % (sizeof kStates / sizeof kStates[0])];
    const int result = kResults[data[1] % (sizeof kResults / sizeof kResults[0])];
    const std::string json(reinterpret_cast<const char*>(data) + 2, size - 2);
    cKZResult::onResult(state, result, "", "", json.c_str());
    cVelmoraS::getWorld(json);
    cKZResult::redactJSON(json);
    cKZPush::init();
    cSingleton<cGlobal>::sharedClass()->setloginUUID("");
    return 0;
}
