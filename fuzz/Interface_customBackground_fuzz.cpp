// @file Fuzzes the "<custom>" directives of authored UI files: the directive text parsed the way an extended layer
// reads it, then applied as the layer enters on a tall and wide screen.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Director.h"
#include "host/engine/Ref.h"
#include "host/render/Q7XSprAni.h"
#include "tests/ui/UILayerFixture.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cLayout.h"

namespace {

const char* const kKeys[] = {"group", "layout", "scroll", "patterntype"};
std::string g_file;  // the popup file written at set-up

}  // namespace

ORVITH_FUZZ_INIT() {
    Q7SprWriter w = buttonAndPanelWriter();
    auto& m = buttonRowScene(w, "fit");
    m.track("<custom>directive", 4).setScript("x", 0, 40, 100, 0);
    g_file = fuzzsupport::TempDir() + "/custom.q7spr";
    w.write(g_file);
    // 80 points taller and wider than the design on both sides.
    gfx::Director::getInstance()->setLogicalWorldSize(gfx::Size(1280, 800));
    cLayout::virtualSize.leftOffset = 40.0f;
    cLayout::virtualSize.rightOffset = 168.0f;
}

ORVITH_FUZZ_SEEDS(seeds) {
    // The first byte chooses the keyword (its value modulo 4); the rest is the track's text.
    seeds.push_back(std::string("\x00", 1) + "<btn>a\n<btn>b\n<btn>c");
    seeds.push_back("\x01<btn>a = vr\n<btn>b=v\n<btn>c=VR\n300=>>\n100=<<\nALL=m\n<scene>panel|<scene>bar=eq\n"
                    "<scene>bar=-lr\n<scene>panel=<>");
    seeds.push_back("\x02<btn>a\n<btn>b|b\n<btn>c|bt\n<scene>bar|resize\n<scene>panel|t");
    seeds.push_back("\x03spr/none.q7spr|mask|pattern|wh");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* key = kKeys[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(g_file.c_str(), "fit", false, 0));
        if (!popup) return 0;
        CCQ7UILayer::ControlProperty* record = popup->getControlProperty("<custom>directive");
        const XTrackData* track = record ? record->getTrackPtr() : nullptr;
        if (!track) return 0;
        // The text as the file would carry it (the renderer keeps it up to its first NUL).
        XTrackData& authored = const_cast<XTrackData&>(*track);
        authored.script.text = text.c_str();
        authored.script.length = static_cast<int>(authored.script.text.size());
        popup->I_customBackgroundParsing(record, "<custom>", key, 0.0f);
        popup->I_RealignScrollExtInfo(popup.get());
        popup->I_RealignVirtualPositionInfo(popup.get());
        fuzzsupport::Expect(popup->getScrollExtInfo().empty() && popup->getVirtualLayouts().empty() &&
                                popup->getSameSizeList().empty() &&
                                popup->getGroupedButtonControl().getRecords().empty(),
                            "the directives apply once");
    }
    gfx::AutoreleasePool::getInstance()->clear();
    return 0;
}
