// @file Fuzzes the styled-text parser: tags, layout, abbreviation, Arabic shaping and reordering, then the draw passes.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cStyleFont.h"
#include "ui/CCQ7FontEx.h"

namespace {

std::string g_folder;         // the data folder made at set-up, removed at exit
CCQ7FontEx* g_font = nullptr;  // one node reused for every input (one reference)

void writeFile(const std::string& relative, const std::string& bytes) {
    const std::string path = g_folder + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void removeFolder() {
    if (g_font) g_font->release();
    g_font = nullptr;
    cStringTable::purgeSharedClass();
    std::error_code error;
    if (!g_folder.empty()) std::filesystem::remove_all(g_folder, error);
}

}  // namespace

ORVITH_FUZZ_INIT() {
    std::string pattern = "/tmp/orvith_stylefont_fuzz_XXXXXX";
    if (!mkdtemp(&pattern[0])) return;
    g_folder = pattern;
    // A base font without the letters above ASCII, so that the sub-font takes part too.
    writeFile("font/tovi.ttf", "{\"ranges\": [[0, 127]]}");
    writeFile("font/tovi_zh-cn.ttf", "font");
    fixture::FileEntry styled;
    styled.key = "s1770";
    styled.text = "x";
    styled.size = 40;
    styled.style = 0;
    fixture::FileEntry plain;
    plain.key = "s2";
    plain.size = 0;
    fixture::FileStyle look;
    look.outline = gfx::Color4B(0, 0, 255, 255);
    look.shadow = gfx::Color4B(0, 0, 0, 128);
    writeFile("Data/ADD_ALL_EX", fixture::CurrentFormat({{styled, plain}}, {look}));
    Q7FileUtils::SetResourcePath((g_folder + "/").c_str());
    gStrTable = cStringTable::sharedClass();
    gStrTable->load("Data/ADD_ALL_EX");
    g_font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
    if (g_font) g_font->retain();
    gfx::AutoreleasePool::getInstance()->clear();
    // Registered last: it runs before the statics made above (the font cache) are destroyed.
    std::atexit(removeFolder);
}

ORVITH_FUZZ_SEEDS(seeds) {
    // The first byte chooses the node's settings; the rest is the text.
    seeds.push_back(std::string("\x01") + "a<style=s1770>b<style=s2>c</style>d</style>e and a long line to wrap");
    seeds.push_back(std::string("\x03") + "abcdefghijklmnop\nqr </style> <style=nokey>x");
    seeds.push_back(std::string("\x41") + "\xD8\xA8\xD9\x84\xD8\xA7 (12.5) abc \xD8\xAA");  // Arabic, digits, Latin
    seeds.push_back(std::string("\x20") + "\xB0\xA1\xB0\xA2");  // a legacy code page text
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_font || size == 0) return 0;
    const uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    g_font->setTextEncoding((options & 0x20) == 0);
    if (options & 0x01) {
        g_font->setLayoutContent(gfx::Size(120, 80), (options >> 2) & 0x03, (options & 0x80) ? 4 : 5, 1.0f);
    } else {
        g_font->enableLayout(false);
    }
    g_font->setAbbreviation((options & 0x02) != 0, 90.0f);
    g_font->setAutoSizeType((options & 0x10) ? 1 : 0);
    if (options & 0x40) {
        g_font->setOutline(gfx::Color4B(1, 2, 3, 255), 0.05f, 4);
    } else {
        g_font->enableOutline(false);
    }
    g_font->setText(text.c_str());  // the node keeps the text up to its first NUL, as the program does
    g_font->getStyleFont().parse();
    g_font->getStyleFont().onDraw(gfx::Mat4(), 0);
    (void)g_font->getStyleFont().getBounding();
    return 0;
}
