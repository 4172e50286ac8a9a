// @file Fuzzes the receive path of one message: open in place (unscramble, inflate), then bounded takes.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "net/CCommMsg.h"
#include "net/WireBytes.h"

namespace {

// The bytes a peer sends: the message built with the pushes, then compressed and scrambled as on send.
std::string Sent(int id, const std::string& body) {
    CCommMsg msg;
    msg.SetHeader(id);
    msg.PushSTDData(body);
    CCommMsg::VSTRING v;
    msg.PushVSTR(v, "fuzz seed text");
    msg.PushValue<int32_t>(77);
    const int length = msg.GetTotalSize();
    std::vector<char> out(static_cast<size_t>(length) * 2 + 64);
    const int sent = CCommMsg::PrepareSendCopy(msg.GetData(), length, out.data(), static_cast<int>(out.size()));
    if (sent <= 0) return std::string(msg.GetData(), static_cast<size_t>(length));
    CCommMsg::StampAndEncode(out.data(), sent, 7);
    return std::string(out.data(), static_cast<size_t>(sent));
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(nettest::Plain(18016, {1, 0, 0, 0, 2, 0, 0, 0}));
    seeds.push_back(Sent(10017, "short body"));
    seeds.push_back(Sent(18030, std::string(3000, 'x')));  // over the limit: compressed
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The ring hands out a copy with spare room, as the receive pump does.
    std::vector<char> buffer(size + 4096);
    if (size) std::memcpy(buffer.data(), data, size);
    CCommMsg msg;
    if (msg.GetHeader(buffer.data(), static_cast<int>(buffer.size())) == 0) return 0;
    std::string bytes;
    msg.TakeSTDData(bytes);
    CCommMsg::VSTRING v;
    msg.TakeVSTR(v);
    int32_t value = 0;
    msg.TakeData(&value, sizeof(value));
    std::vector<int32_t> list;
    msg.TakeSTDData(list);
    return 0;
}
