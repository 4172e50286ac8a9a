// @file Fuzzes the reader of JSON popup description files: the input is the file's bytes, built the way the
// action links build a popup (plain, scrambled, with or without a byte-order mark).
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7UILayer.h"
#include "ui/JSONCREATOR.h"
#include "ui/JsonPopupWriter.h"

namespace {

/// The UI file the descriptions name: "panel" with texts, buttons and a slot; "part" with a text.
bool writeUiFile(const std::string& root) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
    auto& panel = w.multiScene("panel", 1000);
    panel.bound(0, {0, 0}, {400, 300});
    panel.track("<text>title", 4).setScript("<text>", 20, 290, 380, 250);
    panel.track("<text>body", 4).setScript("<text>", 20, 240, 380, 120);
    panel.track("<layer>slot", 4).setScript("", 20, 100, 200, 20);
    for (const char* name : {"<btn>buy", "<btn>close"}) {
        auto& t = panel.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    auto& part = w.multiScene("part", 1000);
    part.bound(0, {0, 0}, {50, 50});
    return fuzzsupport::WriteFile(root + "/spr/json_ui.q7spr", std::string()) && w.write(root + "/spr/json_ui.q7spr");
}

}  // namespace

ORVITH_FUZZ_INIT() {
    const std::string& root = fuzzsupport::TempDir();
    const std::string font = root + "/tovi.ttf";
    fuzzsupport::WriteFile(font, "font");
    CCQ7UILayer::s_defaultFontName = font;
    writeUiFile(root);
    Q7FileUtils::SetResourcePath((root + "/").c_str());
}

ORVITH_FUZZ_SEEDS(seeds) {
    using namespace jsonpopup_test;
    seeds.push_back(SampleDescription());
    seeds.push_back(Scrambled(SampleDescription()));
    seeds.push_back(WithBom(Description("resize", ",\"name\":\"r\"", "", "",
                                        R"([{"target":"r|<text>body","msg":"k","type":"magicbean|inventory","name":"?body","inventory":"7|2"}])",
                                        R"([{"check":"magicbean","normal":{"hide":"r|<btn>buy"}},{"check":"level","value":"1|3"}])")));
    seeds.push_back(Description("uilayer", ",\"parent\":\"<layer>slot\",\"enable\":[{\"check\":\"level\",\"compare\":\"< 5\"}]"));
    // A number past the 64-bit range where a text is read (once a double-to-integer overflow).
    seeds.push_back(R"({"init":{"file":1e19}})");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::TempDir() + "/fuzz.json";
    if (!fuzzsupport::WriteFile(path, data, size)) return 0;
    {
        // The caller's layer of "uilayer" panels.
        gfx::RefPtr<CCQ7UILayer> caller(CCQ7UILayer::simpleUI(jsonpopup_test::kUiFile, jsonpopup_test::kUiScene));
        gfx::RefPtr<gfx::Node> popup(JSONCREATOR::createJsonPopup("fuzz.json", caller.get(), 1000));
        if (popup) {
            auto* ui = dynamic_cast<JSONCREATOR::jsonpopupInterface*>(popup.get());
            fuzzsupport::Expect(ui != nullptr, "a popup is a JSON UI");
            fuzzsupport::Expect(ui->getFilename() == "fuzz.json", "the popup knows its file");
            ui->updateUIFromJSON();
            popup->cleanup();  // never entered: its actions still hold their nodes
        }
        if (caller) caller->cleanup();
    }
    gfx::AutoreleasePool::getInstance()->clear();
    return 0;
}
