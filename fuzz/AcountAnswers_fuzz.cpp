// @file Fuzzes the account checks' answers as they arrive on the check's own master connection and from the game
// server: the first byte picks the message (16001, 16002, 16003, 18065, 18066, 4000), the rest is its body; the
// message is framed and scrambled as a server sends it and handed to the checks' socket entry and handlers.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/server/cLoginStandIn.h"
#include "net/CCommMsg.h"
#include "platform/cKZAcount.h"
#include "platform/cKZJPAcount.h"

namespace {

const int kIds[] = {16001, 16002, 16003, 18065, 18066, 4000};

/// Checks made directly, without a running machine (no world request, no socket).
class FuzzAcount : public cKZAcount {
public:
    FuzzAcount() = default;
};
class FuzzJPAcount : public cKZJPAcount {
public:
    FuzzJPAcount() = default;
};

std::string input(unsigned char pick, const std::string& body) { return std::string(1, static_cast<char>(pick)) + body; }

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(input(0, std::string(8 + 2587, '\0')));
    seeds.push_back(input(1, std::string("\x01\0\0\0\0\0\0\0", 8) + std::string(2587, 'a')));
    seeds.push_back(input(2, std::string("\x01\0\0\0", 4)));
    seeds.push_back(input(3, std::string("\x01\0\0\0", 4)));
    seeds.push_back(input(4, std::string("\0\0", 2)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string wire = standin::wireMessage(id, body, 1);
    if (wire.empty()) return 0;
    // As the socket hands it over (scrambled, possibly compressed).
    FuzzAcount* sns = new FuzzAcount();
    sns->OnCompletePacket(nullptr, &wire[0], static_cast<int>(wire.size()));
    sns->release();
    FuzzJPAcount* jp = new FuzzJPAcount();
    jp->OnCompletePacket(nullptr, &wire[0], static_cast<int>(wire.size()));
    // As the lobby forwards it (opened).
    std::vector<char> plain(wire.begin(), wire.end());
    plain.resize(plain.size() + 65536);
    const int length = CCommMsg::OpenInPlace(plain.data(), static_cast<int>(plain.size()));
    if (length >= CCommMsg::kHeaderSize) {
        if (id == 18065) jp->onSC_CheckJPUID(plain.data(), length);
        if (id == 18066) jp->onSC_CheckJPUSING(plain.data(), length);
    }
    jp->release();
    return 0;
}
