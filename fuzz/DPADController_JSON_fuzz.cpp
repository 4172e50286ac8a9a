// @file Fuzzes the D-pad configuration file: the bytes written as the file a scene loads, read by the loader
// (size limit, byte-order mark, unscrambling, JSON, groups), then the groups resolved and stepped.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tests/ui/DPADConfigWriter.h"
#include "ui/DPADController_JSON.h"

namespace {

std::string g_path;  // the configuration file of each input

/// A controller whose own buttons are never found (the groups keep no button).
class FuzzController : public DPADController_JSON {};

}  // namespace

ORVITH_FUZZ_INIT() {
    dpadconfig::useKey();
    g_path = fuzzsupport::TempDir() + "/dpad.json";
}

ORVITH_FUZZ_SEEDS(seeds) {
    dpadconfig::useKey();
    const std::string plain = dpadconfig::json(dpadconfig::sampleGroups());
    seeds.push_back(dpadconfig::scrambled(plain));
    seeds.push_back(dpadconfig::withBom(dpadconfig::scrambled(plain)));
    seeds.push_back(plain);
    dpadconfig::Group odd;
    odd.enable = "true";
    odd.items = {"1", dpadconfig::str("@BOTTOMGNB")};
    odd.prev = {"!L1", "?"};
    odd.hasNext = false;
    seeds.push_back(dpadconfig::scrambled(dpadconfig::json({odd})));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzsupport::WriteFile(g_path, data, size)) return 0;
    FuzzController controller;
    const bool loaded = controller.load_DPADConfig(g_path.c_str());
    if (size > DPADController_JSON::kMaxConfigBytes) fuzzsupport::Expect(!loaded, "a file over 8191 bytes is refused");
    if (size == 0) fuzzsupport::Expect(!loaded, "an empty file is refused");
    controller.updateDPADButtonList();
    for (DPADGroup* group : controller.getDPADGroups()) {
        fuzzsupport::Expect(!group->getControlNames().empty(), "every group names a button");
        for (const _DPADControlCommand& command : group->getCommands()) {
            fuzzsupport::Expect(command.keyCode >= 1004 && command.keyCode <= 1018, "commands carry controller keys");
            controller.OnDPADCommand(command.keyCode, 0.0f);
        }
    }
    controller.OnDPADCommand(1004, 0.0f);
    return 0;
}
