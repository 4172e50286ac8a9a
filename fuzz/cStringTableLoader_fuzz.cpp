// @file Fuzzes the string-table files in both formats: the input is "Data/ADD_ALL_EX" (then a valid language file
// merges over it) or the language file "Data/default/<code>_EX.lang" merged over a valid table, as at start-up.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

const char kMainFile[] = "Data/ADD_ALL_EX";
const char kLanguage[] = "ko";
const char kLanguageFile[] = "Data/default/ko_EX.lang";

/// Keys of the fixture files, looked up after every load.
const char* const kKeys[] = {"TITLE", "OK", "LONG", "PLAIN", "EXTRA", ""};

std::vector<fixture::FileStyle> Styles() {
    fixture::FileStyle outlined;
    outlined.outline = gfx::Color4B(10, 20, 30, 255);
    outlined.outlineWidth = 1.5f;
    fixture::FileStyle rotated;
    rotated.rotateZ = 15;
    rotated.shadow = gfx::Color4B(0, 0, 0, 128);
    rotated.shadowX = 2.0f;
    rotated.shadowY = -2.0f;
    return {outlined, rotated};
}

std::vector<fixture::FileEntry> Entries() {
    fixture::FileEntry title{"TITLE", "Dice Board", "font/title.ttf", 0};
    fixture::FileEntry ok{"OK", "OK"};
    fixture::FileEntry longText{"LONG", std::string(300, 'L'), "font/b.ttf", 1};
    fixture::FileEntry plain{"PLAIN", "plain text"};
    return {title, ok, longText, plain};
}

/// The main table in the current format, two blocks (the second refers back to the first's lists).
std::string MainCurrent() {
    std::vector<fixture::FileEntry> entries = Entries();
    std::vector<fixture::FileEntry> second = {entries[2], entries[3]};
    entries.resize(2);
    return fixture::CurrentFormat({entries, second}, Styles());
}

/// A language file: new texts for some keys, one key of its own.
std::string LanguageFile() {
    std::vector<fixture::FileEntry> entries = Entries();
    entries[0].text = "주사위";
    entries[1].style = 1;
    fixture::FileEntry extra{"EXTRA", "extra", "font/title.ttf", 0};
    return fixture::CurrentFormat({{entries[0], entries[1], extra}}, Styles());
}

/// The main table and the language file, in the order the first byte of an input picks them.
FuzzDataFolder& Folder() {
    static FuzzDataFolder folder({{kMainFile, MainCurrent()}, {kLanguageFile, LanguageFile()}});
    return folder;
}

/// What a screen asks of the table.
void ReadTable(const cStringTable& table) {
    for (const char* key : kKeys) {
        table.getText(key);
        if (const _stringTableData* entry = table.getTableData(key)) {
            const std::string text = entry->text ? entry->text : "";
            const std::string font = entry->font ? entry->font : "";
            for (StringTableColorStyle kind : {STRING_STYLE_COLOR, STRING_STYLE_OUTLINE, STRING_STYLE_SHADOW,
                                               STRING_STYLE_ROTATION})
                entry->isUsing(kind);
        }
        table.getFontColor(key);
    }
    for (size_t i = 0; i < table.getStyleCount(); ++i) table.getStyle(i);
    table.isUsingFont("font/title.ttf");
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(std::string(1, '\0') + MainCurrent());
    seeds.push_back(std::string(1, '\0') + fixture::OlderFormat(Entries(), Styles()));
    seeds.push_back(std::string(1, '\1') + LanguageFile());
    seeds.push_back(std::string(1, '\1') + fixture::OlderFormat({Entries()[1]}, Styles()));
}

ORVITH_FUZZ_INIT() { Folder(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder().WithInput(data, size, [] {
        cStringTable table;
        const bool loaded = table.load(kMainFile);
        fuzzsupport::Expect(loaded == table.isLoaded() &&
                                (loaded || table.getEntryCount() + table.getTextCount() + table.getFontCount() +
                                                   table.getStyleCount() ==
                                               0),
                            "a failed load leaves the table empty and not loaded");
        // Whether the language file reads on its own decides whether the merge may change the table.
        cStringTable alone;
        const bool languageReads = alone.load(kLanguageFile);
        const size_t before[] = {table.getEntryCount(), table.getTextCount(), table.getFontCount(),
                                 table.getStyleCount()};
        table.IntegratedString(kLanguage);
        const size_t after[] = {table.getEntryCount(), table.getTextCount(), table.getFontCount(),
                                table.getStyleCount()};
        if (!languageReads) {
            fuzzsupport::Expect(std::equal(before, before + 4, after),
                                "a language file that fails to read merges nothing");
        } else {
            fuzzsupport::Expect(after[0] >= before[0] && after[0] <= before[0] + alone.getEntryCount(),
                                "a merge adds at most the file's entries");
        }
        ReadTable(table);
    });
    return 0;
}
