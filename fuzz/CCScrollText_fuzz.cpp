// @file Fuzzes the scrolling-text parameters of authored "<text>" tracks: parsed, set up and scrolled the way a
// layer's text control is.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCScrollText.h"

// The file written here holds the four letters "font" and no glyph data. Its path stays in the
// static default font name for every input that follows.
ORVITH_FUZZ_INIT() {
    const std::string font = fuzzsupport::TempDir() + "/tovi.ttf";
    fuzzsupport::WriteFile(font, "font");
    CCQ7UILayer::s_defaultFontName = font;
}

// The third seed's speed, -1e39, lies beyond the range of a float (about 3.4e38).
ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("scrolltype:auto,dir:u,speed:30,offset:0.25,delay:0.5,bar:1");
    seeds.push_back("font:ticker, scrolltype: AUTO_user ,dir:r,AutoScrollLoop:false,noscrollalign:l,a:b:c");
    seeds.push_back("scrolltype:user,dir:d,ScrollOffsetWeight:2,relativeScale:true\n,speed:-1e39");
    seeds.push_back("plain;vtop;alink;hcenter");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    CCScrollText::Option option;
    const bool scrolls = CCScrollText::ParseParam(script.c_str(), option);
    gfx::Rect box(0, 0, 100, 40);
    gfx::Vec2 centre(50, 20);
    {
        gfx::RefPtr<CCQ7FontEx> made(CCScrollText::CreateWithScript(script.c_str(), box, centre));
        // The cast gives null both when nothing was made and when the result is another kind of
        // text, so either case skips the scrolling part.
        if (auto* text = dynamic_cast<CCScrollText*>(made.get())) {
            fuzzsupport::Expect(scrolls, "only a scroll type makes a scrolling text");
            text->setText("abcdefghij klmnopqrst uvwxyz abcdefghij klmnopqrst");
            // Four steps of 0.5 s run 2 s in total, well past the first seed's delay of 0.5.
            for (int i = 0; i < 4; ++i) text->updateAutoScroll(0.5f);
            gfx::Vec2 from, to;
            text->getScrollBarLine(from, to);
        }
    }
    // Runs after the inner block has dropped its reference, so objects autoreleased for one input
    // don't pile up over the next ones.
    gfx::AutoreleasePool::getInstance()->clear();
    return 0;
}
