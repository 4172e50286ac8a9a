// @file Tests of the string table: both file formats, damaged files, the language merge and font nodes.
#include "text/cStringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "StringTableFileWriter.h"
#include "StringTableTestFixture.h"
#include "text/StringTableFileRecords.h"
#include "text/StringTableStyleEx.h"
#include "text/cByteReader.h"
#include "text/cStringTableLoader.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7UILayer.h"

namespace {

using fixture::Bytes;
using fixture::FileEntry;
using fixture::FileStyle;
using gfx::Color4B;

const char kMainFile[] = "Data/ADD_ALL_EX";

// Nearly every field has a value of its own, so a loader or writer that swaps two fields is
// caught. The negative offset and angle also check that signs survive.
FileStyle FullStyle() {
    FileStyle s;
    s.outline = Color4B(1, 2, 3, 4);
    s.outlineWidth = 0.5f;
    s.shadow = Color4B(5, 6, 7, 8);
    s.shadowX = 1.0f;
    s.shadowY = -1.0f;
    s.fov = 2.0f;
    s.rotateX = 1;
    s.rotateY = -1;
    s.rotateZ = 2;
    return s;
}

// The colour continues the byte run 1 to 8 of FullStyle, which makes a field read from the wrong
// offset easy to spot in a hex dump. Tests copy this entry and change just what they are about.
FileEntry TinyEntry() {
    FileEntry e;
    e.key = "k";
    e.text = "Hi";
    e.font = "f";
    e.style = 0;
    e.color = Color4B(9, 10, 11, 12);
    e.size = 20;
    e.halign = 1;
    e.valign = 5;
    return e;
}

/// The golden current-format file of TinyEntry with FullStyle.
std::string GoldenCurrent() {
    // The literals are split after hex escapes because an escape takes every hex digit that
    // follows: "\x01f" would be one byte, not 01 and 'f'. The explicit length, 72 bytes in all, is
    // needed because the data holds NUL bytes.
    return std::string(
        "Y4S2\0\0"                                  // magic, reserved
        "\x01\x00" "\x01" "f"                       // one font
        "\x01\x00\x00\x00" "\x00\x00" "\x02" "Hi"   // one text, no long text
        "\x01\x00"                                  // one style
        "\x01\x02\x03\x04" "\x00\x00\x00\x3F"       // outline colour, width 0.5
        "\x05\x06\x07\x08" "\x00\x00\x80\x3F" "\x00\x00\x80\xBF"  // shadow colour, offsets 1, -1
        "\x00\x00\x00\x40" "\x01\x00" "\xFF\xFF" "\x02\x00"       // fov 2, angles 1, -1, 2
        "\x01\x00\x00\x00" "\x01" "k"               // one entry, key "k"
        "\x00\x00\x00\x00" "\x09\x0A\x0B\x0C" "\x00\x00" "\x14\x00" "\x00" "\x01" "\x05",
        6 + 4 + 9 + 2 + 30 + 6 + 15);
}

/// The golden older-format file of TinyEntry with FullStyle.
std::string GoldenOlder() {
    // Fonts and keys fill 16 bytes padded with NUL here, where the current format puts a length
    // byte in front of them.
    std::string font("f", 1);
    font.resize(16, '\0');
    std::string key("k", 1);
    key.resize(16, '\0');
    // The file starts with three section lengths: 6 for the text (a four-byte length plus "Hi"),
    // 16 for the font and 0x34, or 52, for the style. The 32-byte entries have no length of their
    // own and run to the end of the file. Alignments and text colour sit in the style record, not
    // in the entry as in the current format.
    return std::string("\x06\x00\x00\x00" "\x10\x00\x00\x00" "\x34\x00\x00\x00", 12) +
           std::string("\x02\x00\x00\x00" "Hi", 6) + font +
           std::string("\x01\x00\x00\x00" "\x05\x00\x00\x00" "\x01" "\x09\x0A\x0B\x0C"
                       "\x01" "\x01\x02\x03\x04" "\x00\x00" "\x00\x00\x00\x3F"
                       "\x01" "\x05\x06\x07\x08" "\x00\x00\x00" "\x00\x00\x80\x3F" "\x00\x00\x80\xBF"
                       "\x01" "\x00" "\x01\x00" "\xFF\xFF" "\x02\x00" "\x00\x00\x00\x40",
                       52) +
           key + std::string("\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x14\x00\x00\x00", 16);
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The loop variable must be unsigned: a byte such as 0xFF held in a signed char would be
    // negative and index before the digit table. 0x3F comes out as "3f ".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

/// The style of `entry` must carry exactly the fields of `written` (rotation fields included).
void ExpectStyle(const _stringTableData& entry, const FileStyle& written, const std::string& row) {
    // The cast also checks the type: an entry without a style, or with a plain StringTableStyle
    // that has no rotation fields, gives null. The ASSERT leaves just this helper, so the calling
    // test goes on.
    const auto* style = dynamic_cast<const StringTableStyleEx*>(entry.style);
    ASSERT_NE(style, nullptr) << row;
    EXPECT_EQ(style->outlineColor, written.outline) << row;
    EXPECT_EQ(style->outlineWidth, written.outlineWidth) << row;
    EXPECT_EQ(style->shadowColor, written.shadow) << row;
    EXPECT_EQ(style->shadowOffsetX, written.shadowX) << row;
    EXPECT_EQ(style->shadowOffsetY, written.shadowY) << row;
    EXPECT_EQ(style->fov, written.fov) << row;
    EXPECT_EQ(style->rotateX, written.rotateX) << row;
    EXPECT_EQ(style->rotateY, written.rotateY) << row;
    EXPECT_EQ(style->rotateZ, written.rotateZ) << row;
}

// The style is not compared here, so tests that care about it call ExpectStyle as well. The last
// check goes through getText, the other lookup path, which answers the key itself when the entry
// is missing.
void ExpectEntry(const cStringTable& table, const FileEntry& written, const std::string& row) {
    const _stringTableData* entry = table.getTableData(written.key.c_str());
    ASSERT_NE(entry, nullptr) << row << " key " << written.key;
    EXPECT_EQ(std::string(entry->text), written.text) << row;
    EXPECT_EQ(std::string(entry->font), written.font) << row;
    EXPECT_EQ(entry->color, written.color) << row;
    EXPECT_EQ(entry->size, written.size) << row;
    EXPECT_EQ(entry->halign, written.halign) << row;
    EXPECT_EQ(entry->valign, written.valign) << row;
    EXPECT_EQ(table.getText(written.key.c_str()), written.text) << row;
}

// A failed load must leave nothing behind: the lists are empty and getText gives the not-loaded
// answer instead of returning the key.
void ExpectEmptyAndUnloaded(const cStringTable& table, const std::string& row) {
    EXPECT_FALSE(table.isLoaded()) << row;
    EXPECT_EQ(table.getEntryCount(), 0u) << row;
    EXPECT_EQ(table.getFontCount(), 0u) << row;
    EXPECT_EQ(table.getTextCount(), 0u) << row;
    EXPECT_EQ(table.getStyleCount(), 0u) << row;
    EXPECT_EQ(table.getText("a"), "Not initialized!") << row;
}

std::string ReadBack(FILE* file) {
    std::string bytes;
    // The rewind does two jobs: it goes back to the start, and it is the repositioning C requires
    // between writing and reading the same stream.
    std::rewind(file);
    // The character is kept as an int so that the byte 0xFF stays distinct from EOF. The style
    // bytes do contain 0xFF.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
}

class StringTableTest : public StringTableFolderTest {};

}  // namespace

// Most loading tests get their input from the fixture's writer. Checking it against hand-laid
// bytes first keeps a mistake shared by writer and loader from passing unnoticed.
TEST_F(StringTableTest, WriterProducesTheGoldenBytesOfBothFormats) {
    EXPECT_EQ(Hex(fixture::CurrentFormat({{TinyEntry()}}, {FullStyle()})), Hex(GoldenCurrent()));
    EXPECT_EQ(Hex(fixture::OlderFormat({TinyEntry()}, {FullStyle()})), Hex(GoldenOlder()));
}

TEST_F(StringTableTest, RecordsWriteTheirOwnLayout) {
    const std::string golden = GoldenCurrent();
    // The style starts after 6 bytes of magic, 4 of fonts, 9 of texts and 2 of style count, which
    // makes 21. The last 17 bytes are the one-byte key length, the key "k" and the 15-byte record.
    const std::string styleBytes = golden.substr(21, 30);
    const std::string entryBytes = golden.substr(golden.size() - 17);

    cByteReader reader(reinterpret_cast<const unsigned char*>(styleBytes.data()), styleBytes.size());
    StringTableStyleEx style;
    // The loaders return the number of bytes they used, so 30 confirms that the whole record was
    // read.
    ASSERT_EQ(style.StringTableStyleExLoad(reader), 30);
    _stringTableData entry;
    entry.style = &style;

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(style.writeTo(file));
    EXPECT_EQ(Hex(ReadBack(file)), Hex(styleBytes));
    std::fclose(file);

    file = std::tmpfile();
    // The qualified name calls the base version directly, where a plain call would run the derived
    // one. The 20 bytes are the outline colour and width, the shadow colour and its two offsets;
    // field of view and angles are the other 10.
    EXPECT_TRUE(style.StringTableStyle::writeTo(file));
    EXPECT_EQ(Hex(ReadBack(file)), Hex(styleBytes.substr(0, 20))) << "the plain style writes 20 bytes";
    std::fclose(file);

    // The key length and the key are cut off because the record's load starts after them, whereas
    // writeTo takes the key and writes both in front of the record.
    const std::string recordBytes = entryBytes.substr(2);
    cByteReader entryReader(reinterpret_cast<const unsigned char*>(recordBytes.data()), recordBytes.size());
    _StringTableDataEX_FILEDATA record;
    ASSERT_EQ(record.load(entryReader), 15);
    file = std::tmpfile();
    EXPECT_TRUE(record.writeTo(file, "k"));
    // The refusal must happen before any byte goes out. The comparison below would otherwise find
    // extra bytes behind the good record.
    EXPECT_FALSE(record.writeTo(file, "")) << "keys are 1 to 255 bytes";
    EXPECT_EQ(Hex(ReadBack(file)), Hex(entryBytes));
    std::fclose(file);
    EXPECT_FALSE(style.writeTo(nullptr));
}

// One table goes through its states in order: never loaded, load failed, loaded, and cleared by
// Init. The wanted answer to an unknown key depends on that state, so the steps cannot be
// reordered.
TEST_F(StringTableTest, LooksUpBeforeAndAfterLoading) {
    cStringTable table;
    EXPECT_EQ(table.getText("s1770"), "Not initialized!");
    EXPECT_FALSE(table.load(kMainFile)) << "no file yet";
    EXPECT_EQ(table.getText("s1770"), "Not initialized!");

    FileEntry entry = TinyEntry();
    entry.key = "s1770";
    Write(kMainFile, fixture::CurrentFormat({{entry}}, {FullStyle()}));
    ASSERT_TRUE(table.load(kMainFile));
    EXPECT_EQ(table.getText("s1770"), "Hi");
    EXPECT_EQ(table.getText("s1771"), "s1771") << "a missing key answers itself";
    EXPECT_EQ(table.getText("S1770"), "S1770") << "keys compare bytewise";
    EXPECT_EQ(table.getText(nullptr), "");
    // getText hides a missing key behind the key itself; getTableData is the call that tells the
    // two cases apart.
    EXPECT_EQ(table.getTableData("s1771"), nullptr);

    table.Init();
    EXPECT_EQ(table.getText("s1770"), "Not initialized!");
}

TEST_F(StringTableTest, ReadsEveryFieldOfBothFormats) {
    FileStyle plain;  // outline and shadow without rotation
    plain.outline = Color4B(200, 0, 0, 255);
    plain.outlineWidth = 0.25f;
    plain.shadow = Color4B(0, 0, 0, 0);
    const std::vector<FileStyle> styles = {FullStyle(), plain};
    FileEntry full = TinyEntry();
    FileEntry second;
    second.key = "second";
    second.text = "\xEC\x95\x88\xEB\x85\x95";  // two Korean letters
    second.font = "font/b.ttf";
    second.style = 1;
    // A colour with alpha 0 counts as unused, which is what the STRING_STYLE_COLOR check on this
    // entry relies on.
    second.color = Color4B(0, 0, 0, 0);
    // 65535 is the largest value the two-byte size field of the current format can hold, and it
    // must not come back negative.
    second.size = 65535;
    second.halign = 2;
    second.valign = 6;
    FileEntry unstyled;
    unstyled.key = "unstyled";
    unstyled.text = "plain";

    struct Row {
        const char* name;
        std::string bytes;
        bool older;
    } rows[] = {
        {"current", fixture::CurrentFormat({{full, second, unstyled}}, styles), false},
        {"older", fixture::OlderFormat({full, second, unstyled}, styles), true},
    };
    // The same three entries go through both formats and must look alike afterwards. The one
    // difference is the entry without a style: null in the current format, a zeroed style in the
    // older one. Code that reads a style must therefore handle both.
    for (const Row& row : rows) {
        Write(kMainFile, row.bytes);
        cStringTable table;
        ASSERT_TRUE(table.load(kMainFile)) << row.name;
        EXPECT_TRUE(table.isLoaded()) << row.name;
        EXPECT_EQ(table.getEntryCount(), 3u) << row.name;
        for (const FileEntry& spec : {full, second, unstyled}) ExpectEntry(table, spec, row.name);
        ExpectStyle(*table.getTableData("k"), FullStyle(), row.name);
        ExpectStyle(*table.getTableData("second"), plain, row.name);
        const _stringTableData* none = table.getTableData("unstyled");
        if (row.older) {
            ExpectStyle(*none, FileStyle(), row.name);  // every older entry has a style; flags off = zero
        } else {
            EXPECT_EQ(none->style, nullptr) << row.name;
        }
        // This covers both cases of "no outline" at once: a null style from the current format and
        // a zeroed one from the older format.
        EXPECT_FALSE(none->isUsing(STRING_STYLE_OUTLINE)) << row.name;
        EXPECT_TRUE(table.getTableData("k")->isUsing(STRING_STYLE_ROTATION)) << row.name;
        EXPECT_FALSE(table.getTableData("second")->isUsing(STRING_STYLE_COLOR)) << row.name;
    }
}

// The older format has a flag in front of each style part. Values behind a cleared flag are
// ignored and read as zero, even though the record still has room for them.
TEST_F(StringTableTest, OlderFormatTakesOnlyTheFlaggedStyleParts) {
    FileStyle unflagged = FullStyle();
    unflagged.outlineFlag = false;
    unflagged.rotateFlag = false;
    FileEntry entry = TinyEntry();
    Write(kMainFile, fixture::OlderFormat({entry}, {unflagged}));
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    // Only the shadow is carried over. The field of view is expected to be zero too, since it
    // belongs to the rotation part and shares its flag.
    FileStyle expected;
    expected.shadow = unflagged.shadow;
    expected.shadowX = unflagged.shadowX;
    expected.shadowY = unflagged.shadowY;
    ExpectStyle(*table.getTableData("k"), expected, "unflagged");
    ExpectEntry(table, entry, "colour and alignments come from the style record");
}

// A short text has a one-byte length, so 255 is its limit. 256 is the first long text and 65535
// the longest that a two-byte length can describe. The three lengths sit on those borders.
TEST_F(StringTableTest, TextsOver255BytesAreLongTexts) {
    FileEntry a = TinyEntry(), b = TinyEntry(), c = TinyEntry();
    a.key = "a";
    a.text = std::string(255, 'x');
    b.key = "b";
    b.text = std::string(256, 'y');
    c.key = "c";
    c.text = std::string(65535, 'z');
    const std::string bytes = fixture::CurrentFormat({{a, b, c}}, {FullStyle()});
    // Text header after the font list: count 3, long count 2.
    EXPECT_EQ(Hex(bytes.substr(6 + 4, 6)), Hex(std::string("\x03\x00\x00\x00\x02\x00", 6)));
    Write(kMainFile, bytes);
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    for (const FileEntry& spec : {a, b, c}) ExpectEntry(table, spec, spec.key);
}

// Indexes count across blocks, not from the start of each one. "again" in the second block points
// at the font, text and style that came with the first, and "fresh" adds one new item to each
// list, giving two of each.
TEST_F(StringTableTest, LaterBlocksUseTheItemsOfEarlierOnes) {
    FileEntry first = TinyEntry();
    FileEntry again = TinyEntry();  // same font, text and style, second block
    again.key = "again";
    FileEntry fresh = TinyEntry();
    fresh.key = "fresh";
    fresh.text = "new";
    fresh.font = "font/new.ttf";
    fresh.style = 1;
    FileStyle other;
    other.outline = Color4B(9, 9, 9, 9);
    const std::string bytes = fixture::CurrentFormat({{first}, {again, fresh}}, {FullStyle(), other});
    Write(kMainFile, bytes);
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    EXPECT_EQ(table.getFontCount(), 2u);
    EXPECT_EQ(table.getTextCount(), 2u);
    EXPECT_EQ(table.getStyleCount(), 2u);
    for (const FileEntry& spec : {first, again, fresh}) ExpectEntry(table, spec, spec.key);
    const _stringTableData* a = table.getTableData("k");
    const _stringTableData* b = table.getTableData("again");
    // ExpectEntry would pass with equal copies as well. These checks are about both entries using
    // the same stored item.
    EXPECT_EQ(a->text, b->text) << "shared, not copied";
    EXPECT_EQ(a->font, b->font);
    EXPECT_EQ(a->style, b->style);
    ExpectStyle(*table.getTableData("fresh"), other, "fresh");
}

// When a file repeats a key the first entry stays, within a block, across blocks and in the older
// format. Merging a language file does the opposite and replaces it. The later entry differs in
// text and size, so a mix of the two would show.
TEST_F(StringTableTest, FirstEntryOfAKeyWins) {
    FileEntry first = TinyEntry();
    FileEntry later = TinyEntry();
    later.text = "later";
    later.size = 99;
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"current, one block", fixture::CurrentFormat({{first, later}}, {FullStyle()})},
        {"current, two blocks", fixture::CurrentFormat({{first}, {later}}, {FullStyle()})},
        {"older", fixture::OlderFormat({first, later}, {FullStyle()})},
    };
    for (const Row& row : rows) {
        Write(kMainFile, row.bytes);
        cStringTable table;
        ASSERT_TRUE(table.load(kMainFile)) << row.name;
        EXPECT_EQ(table.getEntryCount(), 1u) << row.name;
        ExpectEntry(table, first, row.name);
    }
}

TEST_F(StringTableTest, SmallFilesAndUnknownMagic) {
    // The tail is a complete valid file without its four magic bytes, so the magic is the sole
    // reason for the last two rows to fail.
    const std::string tail = fixture::CurrentFormat({{TinyEntry()}}, {FullStyle()}).substr(4);
    struct Row {
        const char* name;
        std::string bytes;
        bool ok;
    } rows[] = {
        {"empty file", "", true},
        {"magic only", "Y4S2", true},
        {"six bytes", std::string("Y4S2\0\0", 6), true},
        {"six bytes of anything", "abcdef", true},
        {"Y4S3", "Y4S3" + tail, false},
        {"Y4S followed by NUL", std::string("Y4S\0", 4) + tail, false},
    };
    for (const Row& row : rows) {
        Write(kMainFile, row.bytes);
        cStringTable table;
        EXPECT_EQ(table.load(kMainFile), row.ok) << row.name;
        // Files of up to six bytes load as an empty table whatever they hold, even "abcdef". The
        // table then counts as loaded, so a missing key answers itself.
        if (row.ok) {
            EXPECT_TRUE(table.isLoaded()) << row.name;
            EXPECT_EQ(table.getEntryCount(), 0u) << row.name;
            EXPECT_EQ(table.getText("k"), "k") << row.name;
        } else {
            ExpectEmptyAndUnloaded(table, row.name);
        }
    }
}

// Each row breaks one field of an otherwise valid file, so a failure can be traced to that field.
// When adding a row, keep the remaining arguments at their valid values.
TEST_F(StringTableTest, DamagedFilesLoadNothing) {
    // A current-format block with one font, one text, no style and the given entry fields.
    auto current = [](int32_t textIndex, uint8_t fontIndex, int32_t textCount = 1, uint16_t longCount = 0,
                      int32_t entryCount = 1) {
        Bytes b;
        // The header declares one font, one text and zero styles. The entry's style index 0 is
        // thus past the list, which is allowed and is not why these rows fail.
        b.raw("Y4S2").u16(0).u16(1).u8(1).raw("f").i32(textCount).u16(longCount).u8(2).raw("Hi").u16(0);
        b.i32(entryCount).u8(1).raw("k").i32(textIndex).u32(0xFFFFFFFF).u16(0).u16(20).u8(fontIndex).u8(0).u8(4);
        return b.str();
    };
    // An older-format file with one text, one font and one style, and the given entry fields.
    auto older = [](int32_t textLength, int32_t recordLength, int32_t styleIndex, const std::string& tail = "") {
        Bytes b;
        // The valid values are text length 6, record length 2 and style index 0, since the text
        // section is a four-byte length plus two bytes. The row with 0x7FFFFFF0 aims at overflow:
        // its text starts at offset 12 + 4 = 16, and 16 + 0x7FFFFFF0 no longer fits a signed
        // 32-bit integer.
        b.i32(textLength).i32(16).i32(52).i32(recordLength).raw("Hi").padded("f", 16).padded("", 52);
        b.padded("k", 16).i32(0).i32(styleIndex).i32(0).i32(20).raw(tail);
        return b.str();
    };
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"text index past the list", current(1, 0)},
        {"negative text index", current(-1, 0)},
        {"font index past the list", current(0, 1)},
        {"negative text count", current(0, 0, -1)},
        {"long count above text count", current(0, 0, 1, 2)},
        {"text count beyond the data", current(0, 0, 0x7FFFFFFF)},
        {"negative entry count", current(0, 0, 1, 0, -1)},
        {"entry count beyond the data", current(0, 0, 1, 0, 1000)},
        {"older: negative section length", older(-6, 2, 0)},
        {"older: negative text length", older(6, -1, 0)},
        {"older: text length beyond the file", older(6, 0x7FFFFFF0, 0)},
        {"older: style index past the list", older(6, 2, 1)},
        {"older: negative style index", older(6, 2, -1)},
        {"older: partial entry at the end", older(6, 2, 0, "k")},
    };
    for (const Row& row : rows) {
        // A good file is loaded first so that the table has contents to lose. On a fresh table the
        // checks below would pass even if a failed load left the old entries in place.
        Write(kMainFile, fixture::CurrentFormat({{TinyEntry()}}, {FullStyle()}));
        cStringTable table;
        ASSERT_TRUE(table.load(kMainFile)) << row.name;
        Write(kMainFile, row.bytes);
        EXPECT_FALSE(table.load(kMainFile)) << row.name;
        ExpectEmptyAndUnloaded(table, row.name);
    }
}

TEST_F(StringTableTest, StyleIndexBeyondTheListMeansNoStyle) {
    Bytes b;
    b.raw("Y4S2").u16(0).u16(1).u8(1).raw("f").i32(1).u16(0).u8(2).raw("Hi").u16(0);
    // The style index is 3 with no styles in the file. Unlike a bad text or font index, this does
    // not fail the load. The colour 0xFF000000 is stored as 00 00 00 FF, so alpha is 255 and the
    // colour counts as used.
    b.i32(1).u8(1).raw("k").i32(0).u32(0xFF000000).u16(3).u16(20).u8(0).u8(0).u8(4);
    Write(kMainFile, b.str());
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    ASSERT_NE(table.getTableData("k"), nullptr);
    EXPECT_EQ(table.getTableData("k")->style, nullptr);
    EXPECT_TRUE(table.getTableData("k")->isUsing(STRING_STYLE_COLOR));
}

TEST_F(StringTableTest, TruncationAtEveryOffsetLeavesAClearState) {
    FileEntry a = TinyEntry();
    FileEntry b = TinyEntry();
    b.key = "b";
    b.text = "second text";
    b.font = "font/b.ttf";
    b.style = 1;
    const std::vector<FileStyle> styles = {FullStyle(), FileStyle()};
    // A current-format file does not say how many blocks it has, so a cut exactly between two
    // blocks leaves a valid shorter file. The length of this one-block file gives that place.
    const std::string firstBlockOnly = fixture::CurrentFormat({{a}}, styles);
    struct Row {
        const char* name;
        std::string bytes;
        std::set<size_t> whole;  ///< lengths above 6 that are complete files
        std::vector<std::pair<size_t, std::vector<FileEntry>>> contents;  ///< length → entries held
    } rows[] = {
        {"current, two blocks", fixture::CurrentFormat({{a}, {b}}, styles), {}, {}},
        {"older", fixture::OlderFormat({a, b}, styles), {}, {}},
    };
    rows[0].whole = {firstBlockOnly.size(), rows[0].bytes.size()};
    rows[0].contents = {{firstBlockOnly.size(), {a}}, {rows[0].bytes.size(), {a, b}}};
    // Two older entries of 32 bytes make up the last 64. As entries run to the end of the file, a
    // cut before, between or after them also leaves a valid file, with zero, one or two entries.
    const size_t entriesStart = rows[1].bytes.size() - 64;
    rows[1].whole = {entriesStart, entriesStart + 32, rows[1].bytes.size()};
    rows[1].contents = {{entriesStart, {}}, {entriesStart + 32, {a}}, {rows[1].bytes.size(), {a, b}}};

    for (const Row& row : rows) {
        for (size_t length = 0; length <= row.bytes.size(); ++length) {
            const std::string name = std::string(row.name) + ", " + std::to_string(length) + " bytes";
            Write(kMainFile, row.bytes.substr(0, length));
            cStringTable table;
            const bool ok = table.load(kMainFile);
            // Lengths of 0 to 6 are accepted as empty files. Beyond that, a length not listed as
            // whole must fail and leave the table clear.
            const bool whole = length <= 6 || row.whole.count(length) > 0;
            ASSERT_EQ(ok, whole) << name;
            if (!ok) {
                ExpectEmptyAndUnloaded(table, name);
                continue;
            }
            // The list stays empty when no length matches, which is right for the cuts of up to 6
            // bytes and for the older file cut just before its entries.
            std::vector<FileEntry> expected;
            for (const auto& content : row.contents) {
                if (content.first == length) expected = content.second;
            }
            EXPECT_EQ(table.getEntryCount(), expected.size()) << name;
            for (const FileEntry& spec : expected) ExpectEntry(table, spec, name);
        }
    }
}

TEST_F(StringTableTest, LanguageFileOverwritesAddsAndSharesItems) {
    FileStyle plain;
    plain.outline = Color4B(10, 20, 30, 255);
    plain.outlineWidth = 0.1f;
    // `rotated` differs from `plain` in angle and field of view alone, and StringTableStyle's
    // compare ignores those on the style passed to it. A merge that looked for equal styles with
    // compare could give "turned" the flat style.
    FileStyle rotated = plain;  // same outline, but turned: must not collapse into `plain`
    rotated.rotateZ = 15;
    rotated.fov = 1.0f;
    FileStyle shadowed;
    shadowed.shadow = Color4B(0, 0, 0, 128);
    shadowed.shadowX = 0.03f;
    const std::vector<FileStyle> styles = {plain, rotated, shadowed};

    FileEntry title = TinyEntry();
    title.key = "title";
    title.text = "Title";
    title.style = 0;
    FileEntry body = TinyEntry();
    body.key = "body";
    body.text = "Body";
    body.font = "font/body.ttf";
    body.style = 0;
    // Both main entries use style 0, so `rotated` and `shadowed` first reach the table with the
    // language file. The style count of +2 below depends on that.
    Write(kMainFile, fixture::CurrentFormat({{title, body}}, styles));

    FileEntry newTitle = title;  // same key: every field replaced
    newTitle.text = "Titre";
    newTitle.font = "font/fr.ttf";
    newTitle.style = 2;
    newTitle.color = Color4B(7, 7, 7, 7);
    newTitle.size = 33;
    newTitle.halign = 2;
    newTitle.valign = 4;
    FileEntry added = body;  // new key, items all equal to the main file's
    added.key = "added";
    FileEntry turned = body;  // new key, rotated style
    turned.key = "turned";
    turned.style = 1;
    Write("Data/default/fr_EX.lang", fixture::CurrentFormat({{newTitle, added, turned}}, styles));

    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    // The counts are taken between load and merge, so the checks below measure just what the merge
    // added.
    const size_t fonts = table.getFontCount(), texts = table.getTextCount(), styleCount = table.getStyleCount();
    ASSERT_TRUE(table.IntegratedString("fr"));
    // "body" is not in the language file and must come through unchanged. "title" must be replaced
    // in every field, not in its text alone.
    for (const FileEntry& spec : {newTitle, body, added, turned}) ExpectEntry(table, spec, "merged " + spec.key);
    ExpectStyle(*table.getTableData("title"), shadowed, "title");
    ExpectStyle(*table.getTableData("turned"), rotated, "turned keeps its rotation");
    EXPECT_EQ(table.getTableData("added")->text, table.getTableData("body")->text) << "equal texts are shared";
    EXPECT_EQ(table.getTableData("added")->font, table.getTableData("body")->font);
    EXPECT_EQ(table.getTableData("added")->style, table.getTableData("body")->style);
    EXPECT_EQ(table.getFontCount(), fonts + 1) << "only font/fr.ttf is new";
    EXPECT_EQ(table.getTextCount(), texts + 1) << "only Titre is new";
    EXPECT_EQ(table.getStyleCount(), styleCount + 2) << "shadowed and rotated are new";

    // The second merge finds each of its items already in the table. If it added copies, switching
    // languages back and forth would make the lists grow each time.
    ASSERT_TRUE(table.IntegratedString("fr"));
    EXPECT_EQ(table.getFontCount(), fonts + 1) << "a repeated merge adds no copies";
    EXPECT_EQ(table.getTextCount(), texts + 1);
    EXPECT_EQ(table.getStyleCount(), styleCount + 2);
    EXPECT_EQ(table.getEntryCount(), 4u);

    ASSERT_TRUE(table.load(kMainFile));
    EXPECT_EQ(table.getEntryCount(), 2u) << "reloading drops what the merge brought";
    ExpectEntry(table, title, "reloaded");
}

TEST_F(StringTableTest, MissingOrDamagedLanguageFileMergesNothing) {
    Write(kMainFile, fixture::CurrentFormat({{TinyEntry()}}, {FullStyle()}));
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    EXPECT_FALSE(table.IntegratedString("xx")) << "no such file";
    EXPECT_FALSE(table.IntegratedString(""));
    EXPECT_FALSE(table.IntegratedString(nullptr));
    EXPECT_EQ(table.getEntryCount(), 1u);

    FileEntry other = TinyEntry();
    other.key = "other";
    const std::string good = fixture::CurrentFormat({{other}}, {FullStyle()});
    // Dropping the last byte leaves an incomplete entry. Nothing of the file may be merged, not
    // even the parts before the cut.
    Write("Data/default/zh-tw_EX.lang", good.substr(0, good.size() - 1));
    // The result says just that the language file was there, not that anything was merged. A
    // caller who needs to know must look at the entries.
    EXPECT_TRUE(table.IntegratedString("zh-tw")) << "the file exists";
    EXPECT_EQ(table.getEntryCount(), 1u);
    EXPECT_EQ(table.getFontCount(), 1u);
    ExpectEntry(table, TinyEntry(), "untouched");

    // Even a table that never loaded a main file counts as loaded after this. "other" therefore
    // answers itself instead of "Not initialized!", although the damaged file brought no entry.
    cStringTable unloaded;
    EXPECT_TRUE(unloaded.IntegratedString("zh-tw"));
    EXPECT_TRUE(unloaded.isLoaded()) << "an existing language file marks the table loaded";
    EXPECT_EQ(unloaded.getText("other"), "other");
}

TEST_F(StringTableTest, ColoursFontsAndStylesByKey) {
    FileEntry entry = TinyEntry();
    entry.color = Color4B(10, 20, 30, 0);
    entry.font = "font/a.ttf";
    Write(kMainFile, fixture::CurrentFormat({{entry}}, {FullStyle()}));
    cStringTable table;
    ASSERT_TRUE(table.load(kMainFile));
    EXPECT_EQ(table.getFontColor("k"), Color4B(10, 20, 30, 0)) << "as stored, alpha included";
    EXPECT_EQ(table.getFontColor("missing"), Color4B(255, 255, 255, 255));
    EXPECT_EQ(table.getFontColor3B("k"), gfx::Color3B(10, 20, 30));
    EXPECT_EQ(table.getFontColor3B("missing"), gfx::Color3B(255, 255, 255));
    EXPECT_TRUE(table.isUsingFont("font/a.ttf"));
    // The font name must match as a whole path: neither a shortened name nor the bare file name is
    // found.
    EXPECT_FALSE(table.isUsingFont("font/a.tt"));
    EXPECT_FALSE(table.isUsingFont("a.ttf"));
    EXPECT_FALSE(table.isUsingFont(nullptr));
    EXPECT_NE(table.getStyle(0), nullptr);
    // The file has one style, so index 1 is the first past the end and gives null.
    EXPECT_EQ(table.getStyle(1), nullptr);
}

// compare and compareEx are not interchangeable. compare is false as soon as the style it is
// called on has a rotation or field of view, even against itself, and it does not look at those
// fields in its argument, so swapping the two styles can change its answer. compareEx looks at
// them in both.
TEST_F(StringTableTest, StylesCompareAndReportWhatTheyUse) {
    StringTableStyleEx base;
    base.outlineColor = Color4B(1, 2, 3, 4);
    base.outlineWidth = 0.5f;
    base.shadowColor = Color4B(0, 0, 0, 0);
    StringTableStyleEx turned = base;
    turned.rotateY = 10;
    StringTableStyleEx fovOnly = base;
    fovOnly.fov = 1.0f;
    StringTableStyleEx wider = base;
    wider.outlineWidth = 0.6f;
    StringTableStyleEx otherAlpha = base;
    otherAlpha.outlineColor.a = 5;
    StringTableStyleEx negativeZero = base;
    // -0.0f and 0.0f have different bytes but equal values, so comparing the styles as raw memory
    // would wrongly tell them apart.
    negativeZero.shadowOffsetX = -0.0f;
    struct Row {
        const char* name;
        // The rows hold references to the styles above, so those must outlive the table. In
        // "rotated equal" both sides are the very same object.
        const StringTableStyleEx& a;
        const StringTableStyleEx& b;
        bool compare;
        bool compareEx;
    } rows[] = {
        {"equal", base, base, true, true},
        {"other rotated: not looked at by compare", base, turned, true, false},
        {"this rotated", turned, base, false, false},
        {"this has a field of view", fovOnly, base, false, false},
        {"rotated equal", turned, turned, false, true},
        {"outline width differs", base, wider, false, false},
        {"outline alpha differs", base, otherAlpha, false, false},
        {"-0 equals 0", base, negativeZero, true, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.a.compare(row.b), row.compare) << row.name;
        EXPECT_EQ(row.a.compareEx(row.b), row.compareEx) << row.name;
    }

    EXPECT_TRUE(base.isUsing(STRING_STYLE_OUTLINE));
    // A part counts as used when its colour has a non-zero alpha. The shadow colour has alpha 0
    // here, so the shadow is off.
    EXPECT_FALSE(base.isUsing(STRING_STYLE_SHADOW));
    EXPECT_FALSE(base.isUsing(STRING_STYLE_COLOR));
    EXPECT_FALSE(fovOnly.isUsing(STRING_STYLE_ROTATION)) << "the field of view alone is no rotation";
    EXPECT_TRUE(turned.isUsing(STRING_STYLE_ROTATION));
    // The qualified call runs the base version, which knows nothing of rotation. A virtual call on
    // the same object would reach the derived one.
    EXPECT_FALSE(static_cast<const StringTableStyle&>(base).StringTableStyle::isUsing(STRING_STYLE_ROTATION));

    _stringTableData entry;
    entry.color = Color4B(1, 1, 1, 1);
    EXPECT_TRUE(entry.isUsing(STRING_STYLE_COLOR));
    EXPECT_FALSE(entry.isUsing(STRING_STYLE_OUTLINE)) << "no style";
    entry.style = &turned;
    EXPECT_TRUE(entry.isUsing(STRING_STYLE_ROTATION));
    entry.clear();
    EXPECT_EQ(entry.style, nullptr);
    EXPECT_FALSE(entry.isUsing(STRING_STYLE_COLOR));
}

TEST_F(StringTableTest, AttributeParsers) {
    // The text has to be a writable array, because ParseTok cuts it in place and the pieces point
    // into it. They stay valid only as long as this array does.
    char text[] = "a,b,,c";
    char* pieces[cStringTableLoader::kMaxPieces];
    // sizeof counts the terminator, which fits ParseTok's rule of searching length-1 characters.
    // Two commas in a row give an empty piece, so positions are kept, and the slot after the last
    // piece is null.
    ASSERT_EQ(cStringTableLoader::ParseTok(pieces, text, sizeof(text)), 4);
    EXPECT_STREQ(pieces[0], "a");
    EXPECT_STREQ(pieces[2], "");
    EXPECT_STREQ(pieces[3], "c");
    EXPECT_EQ(pieces[4], nullptr);
    char many[] = "0,1,2,3,4,5,6,7,8,9,10,11";
    ASSERT_EQ(cStringTableLoader::ParseTok(pieces, many, sizeof(many)), 10);
    EXPECT_STREQ(pieces[9], "9,10,11") << "the tenth piece keeps the rest";
    char shortCut[] = "a,b,c";
    // A length of 3 searches "a," alone: the comma at index 1 is cut and the one at index 3 is
    // left in the second piece.
    EXPECT_EQ(cStringTableLoader::ParseTok(pieces, shortCut, 3), 2) << "only the first length-1 characters are cut";
    EXPECT_STREQ(pieces[1], "b,c");

    struct AlignRow {
        const char* text;
        int halign;
        int valign;
    } aligns[] = {{"Left", 0, 5}, {"r", 2, 5}, {"Top", 1, 4}, {"bottom", 1, 6}, {"C", 1, 5}, {"", 1, 5}, {nullptr, 1, 5}};
    // Each text goes through both parsers, so a word meant for one also shows what the other does
    // with a word it does not know: "Left" gives vertical 5 and "Top" gives horizontal 1. Those
    // are also the values for empty and null text.
    for (const AlignRow& row : aligns) {
        _stringTableData entry;
        cStringTableLoader::_parseAlign(row.text, entry);
        cStringTableLoader::_parseVAlign(row.text, entry);
        EXPECT_EQ(entry.halign, row.halign) << (row.text ? row.text : "null");
        EXPECT_EQ(entry.valign, row.valign) << (row.text ? row.text : "null");
    }

    struct ColorRow {
        const char* text;
        Color4B color;
    } colors[] = {
        {nullptr, Color4B(255, 255, 255, 0)},
        {"7", Color4B(255, 255, 255, 0)},
        {"10,20,30,40", Color4B(10, 20, 30, 40)},
        {"10,20", Color4B(10, 20, 255, 255)},
        {"300,-5,,1", Color4B(255, 0, 255, 1)},
    };
    // Null text or a single piece gives white with alpha 0, which counts as no colour. From two
    // pieces on, missing or empty parts become 255 and the others are held to 0 to 255, so
    // "300,-5,,1" gives 255, 0, 255, 1.
    for (const ColorRow& row : colors) {
        _stringTableData entry;
        cStringTableLoader::_parseColor(row.text, entry);
        EXPECT_EQ(entry.color, row.color) << (row.text ? row.text : "null");
    }

    StringTableStyleEx style;
    // The width starts at an odd value to show that four numbers without a width set it to 0.1 and
    // do not leave it alone. The calls that follow share this style, so each check depends on the
    // calls before it.
    style.outlineWidth = 9.0f;
    cStringTableLoader::_parseOutLine("1,2,3,4", style);
    EXPECT_EQ(style.outlineColor, Color4B(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(style.outlineWidth, 0.1f);
    cStringTableLoader::_parseOutLine("1,2,3,4,0.5", style);
    EXPECT_FLOAT_EQ(style.outlineWidth, 0.5f);
    cStringTableLoader::_parseOutLine("x", style);
    EXPECT_EQ(style.outlineColor, Color4B(255, 255, 255, 0));
    EXPECT_FLOAT_EQ(style.outlineWidth, 0.5f) << "a short text leaves the width";
    // Four numbers set the colour and bring default offsets of 0.03 and 0.05; six set the offsets
    // too. Null text resets the colour but leaves the offsets, so 1.5 is still there at the end.
    cStringTableLoader::_parseShadowColor("0,0,0,128", style);
    EXPECT_EQ(style.shadowColor, Color4B(0, 0, 0, 128));
    EXPECT_FLOAT_EQ(style.shadowOffsetX, 0.03f);
    EXPECT_FLOAT_EQ(style.shadowOffsetY, 0.05f);
    cStringTableLoader::_parseShadowColor("0,0,0,128,1.5,-2", style);
    EXPECT_FLOAT_EQ(style.shadowOffsetX, 1.5f);
    EXPECT_FLOAT_EQ(style.shadowOffsetY, -2.0f);
    cStringTableLoader::_parseShadowColor(nullptr, style);
    EXPECT_EQ(style.shadowColor, Color4B(255, 255, 255, 0));
    EXPECT_FLOAT_EQ(style.shadowOffsetX, 1.5f);
}

TEST_F(StringTableTest, DestroyingTheSharedTableClearsTheGlobalPointer) {
    // The global pointer is a second reference to the shared table. Purging must reset it, or code
    // going through gStrTable would use a destroyed object.
    gStrTable = cStringTable::sharedClass();
    EXPECT_EQ(gStrTable->getText("x"), "Not initialized!");
    cStringTable::purgeSharedClass();
    EXPECT_EQ(gStrTable, nullptr);
}

/// Font nodes made and restyled from entries.
class StringTableFontTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        // The default font name is a static shared by the whole program, so it is saved here and
        // put back in TearDown. Otherwise later tests would look for a font that exists in this
        // folder alone.
        m_savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = "font/default.ttf";
        Write("font/default.ttf", "font");
        Write("font/a.ttf", "font");

        FileEntry outlined = TinyEntry();  // colour, outline, rotation
        outlined.key = "outlined";
        outlined.font = "font/a.ttf";
        outlined.style = 0;
        outlined.halign = 2;
        outlined.valign = 6;
        FileEntry shadowed = outlined;  // shadow only; colour alpha 0 leaves the node's colour
        shadowed.key = "shadowed";
        shadowed.style = 1;
        // Alpha 0 with a visible red, green and blue shows that alpha alone decides whether the
        // colour is applied.
        shadowed.color = Color4B(50, 60, 70, 0);
        FileEntry lostFont = outlined;  // its font file does not exist
        lostFont.key = "lostFont";
        lostFont.font = "font/lost.ttf";
        // The two styles complement each other: the first has an outline but a shadow with alpha
        // 0, the second a shadow but a zeroed outline. Each entry can then show that the unused
        // part stays off.
        FileStyle outline = FullStyle();
        outline.shadow = Color4B(0, 0, 0, 0);
        FileStyle shadow;
        shadow.shadow = Color4B(1, 1, 1, 200);
        shadow.shadowX = 0.25f;
        shadow.shadowY = 0.5f;
        Write(kMainFile, fixture::CurrentFormat({{outlined, shadowed, lostFont}}, {outline, shadow}));
        ASSERT_TRUE(m_table.load(kMainFile));
    }

    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = m_savedFont;
        StringTableFolderTest::TearDown();
    }

    cStringTable m_table;
    std::string m_savedFont;  ///< the default font name before the test
};

TEST_F(StringTableFontTest, EntryFontCarriesTheEntryLook) {
    const gfx::Size box(200.0f, 40.0f);
    CCQ7FontEx* font = m_table.getFont("outlined", &box, 3);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFontPath(), "font/a.ttf");
    EXPECT_EQ(font->getFontSize(), 20.0f);
    EXPECT_EQ(font->getFontQuality(), 0);
    EXPECT_EQ(font->getText(), "Hi");
    EXPECT_EQ(font->getAutoSizeType(), 3);
    EXPECT_TRUE(font->isLayoutEnabled());
    EXPECT_EQ(font->getLayoutSize(), box);
    EXPECT_EQ(font->getLayoutAlignment(), 2);
    EXPECT_EQ(font->getVertAlignment(), 6);
    EXPECT_EQ(font->getLayoutLineSpacing(), 1.0f);
    // The axis is the middle of the 200 by 40 box, so the entry's rotation turns the text around
    // its centre.
    EXPECT_EQ(font->getAxis(), gfx::Vec2(100.0f, 20.0f));
    EXPECT_EQ(font->getTextColor(), Color4B(9, 10, 11, 12));
    EXPECT_TRUE(font->isOutlineEnabled());
    EXPECT_EQ(font->getOutlineColor(), Color4B(1, 2, 3, 4));
    EXPECT_EQ(font->getOutlineWidth(), 0.5f);
    EXPECT_EQ(font->getOutlineQuality(), 8);
    EXPECT_FALSE(font->isShadowEnabled());
    EXPECT_EQ(font->getRotateX(), 1);
    EXPECT_EQ(font->getRotateY(), -1);
    EXPECT_EQ(font->getRotateZ(), 2);
    EXPECT_EQ(font->getFovy(), 2.0f);

    // This call passes neither box nor auto size, so it also checks the defaults: no layout and
    // auto size type 0.
    CCQ7FontEx* shadowed = m_table.getFont("shadowed");
    ASSERT_NE(shadowed, nullptr);
    EXPECT_FALSE(shadowed->isLayoutEnabled()) << "no box, no layout";
    EXPECT_EQ(shadowed->getTextColor(), Color4B(255, 255, 255, 255)) << "alpha 0: colour not applied";
    EXPECT_FALSE(shadowed->isOutlineEnabled()) << "outline alpha 0: no outline";
    EXPECT_TRUE(shadowed->isShadowEnabled());
    EXPECT_EQ(shadowed->getShadowColor(), Color4B(1, 1, 1, 200));
    EXPECT_EQ(shadowed->getShadowOffset(), gfx::Vec2(0.25f, 0.5f));
    EXPECT_EQ(shadowed->getRotateZ(), 0);
    EXPECT_EQ(shadowed->getAutoSizeType(), 0);
}

TEST_F(StringTableFontTest, MissingKeyOrFontFallsBackToTheDefaultFont) {
    const gfx::Size box(80.0f, 30.0f);
    // The two keys fail differently: "nokey" has no entry, while "lostFont" has one whose font
    // file is missing. Both give the same plain node. The entry's text "Hi", its outline and its
    // alignment are dropped, the key is shown as text, and the requested auto size 2 becomes 0.
    for (const char* key : {"nokey", "lostFont"}) {
        CCQ7FontEx* font = m_table.getFont(key, &box, 2);
        ASSERT_NE(font, nullptr) << key;
        EXPECT_EQ(font->getFontPath(), "font/default.ttf") << key;
        EXPECT_EQ(font->getFontSize(), CCQ7UILayer::s_defaultFontSize) << key;
        EXPECT_EQ(font->getText(), key) << key;
        EXPECT_TRUE(font->isLayoutEnabled()) << key;
        EXPECT_EQ(font->getLayoutAlignment(), 0) << key;
        EXPECT_EQ(font->getVertAlignment(), 5) << key;
        EXPECT_EQ(font->getAutoSizeType(), 0) << key;
        EXPECT_FALSE(font->isOutlineEnabled()) << key;
    }
    CCQ7FontEx* unboxed = m_table.getFont("nokey");
    ASSERT_NE(unboxed, nullptr);
    EXPECT_FALSE(unboxed->isLayoutEnabled());

    // Without the default file there is nothing left to fall back to and the caller gets null, so
    // the result of getFont must be checked. "outlined" still works because its own font file
    // exists.
    Remove("font/default.ttf");
    EXPECT_EQ(m_table.getFont("nokey"), nullptr) << "no font can be opened";
    EXPECT_NE(m_table.getFont("outlined"), nullptr);
}

TEST_F(StringTableFontTest, CloneFontPropertyRestylesWithoutTouchingTextOrLayout) {
    // The fallback node starts out without any look from an entry, so whatever matches "outlined"
    // afterwards came from cloneFontProperty.
    CCQ7FontEx* font = m_table.getFont("nokey", gfx::Size(10.0f, 10.0f), 0);
    ASSERT_NE(font, nullptr);
    m_table.cloneFontProperty("outlined", font);
    EXPECT_EQ(font->getFontSize(), 20.0f);
    EXPECT_EQ(font->getTextColor(), Color4B(9, 10, 11, 12));
    EXPECT_TRUE(font->isOutlineEnabled());
    EXPECT_EQ(font->getOutlineQuality(), 8);
    EXPECT_EQ(font->getRotateZ(), 2);
    // Text, font file, alignment and axis stay as they were. A restyled node therefore keeps its
    // old font even if the entry names another, here font/a.ttf.
    EXPECT_EQ(font->getText(), "nokey");
    EXPECT_EQ(font->getFontPath(), "font/default.ttf");
    EXPECT_EQ(font->getLayoutAlignment(), 0);
    EXPECT_EQ(font->getAxis(), gfx::Vec2(0.0f, 0.0f));

    m_table.cloneFontProperty("missing", font);
    EXPECT_EQ(font->getFontSize(), 20.0f) << "a missing key changes nothing";
    // A null node has to be tolerated; there is no value to check, so returning normally is the
    // test.
    m_table.cloneFontProperty("outlined", nullptr);
}
