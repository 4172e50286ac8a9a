// @file Fuzzes the nearby payload reader: any text gives no item or an item whose texts pass the checks and whose
// JSON form reads back to the same item.
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/BluetoothInterface.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("{\"group\":\"1\",\"channel\":\"2\",\"roomcode\":\"\",\"unique\":\"\",\"username\":\"Near\","
                    "\"picture\":\"https://pic.test/a.png\",\"useruid\":\"1001\",\"snsuid\":\"s1\",\"snstype\":\"3\"}");
    seeds.push_back("{\"useruid\":\"7\"}");
    seeds.push_back("{\"useruid\":5,\"picture\":\"file:///x\"}");
    seeds.push_back("[1,2");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<BluetoothItem> item(BluetoothItem::info(text));
    if (!item) return 0;
    fuzzsupport::Expect(std::strtoll(item->userUid.c_str(), nullptr, 10) > 0, "a listed item has a positive user uid");
    fuzzsupport::Expect(item->userName.size() <= 64 && item->picture.size() <= 512, "texts are bounded");
    std::unique_ptr<BluetoothItem> again(BluetoothItem::info(item->toJson()));
    fuzzsupport::Expect(again && again->userUid == item->userUid && again->userName == item->userName &&
                            again->picture == item->picture && again->snsUid == item->snsUid,
                        "the JSON form reads back");
    return 0;
}
