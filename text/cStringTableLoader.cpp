// @file Reader of the two string-table file formats, the language-file merge and the attribute parsers.
#include "text/cStringTableLoader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "text/StringTableData.h"
#include "text/StringTableFileRecords.h"
#include "text/StringTableStyleEx.h"
#include "text/cByteReader.h"
#include "text/cUtil.h"

namespace {

const size_t kHeaderSize = sizeof(StringTableFileHeader);

gfx::Color4B ColorOf(const uint8_t bytes[4]) { return gfx::Color4B(bytes[0], bytes[1], bytes[2], bytes[3]); }

/// Adds `entry` under `key` unless the key already has one (the first entry of a key wins).
void AddFirst(cStringTable::Contents& out, std::string key, std::unique_ptr<_stringTableData> entry) {
    // emplace() leaves an existing key as it is, so a later duplicate's entry is destroyed here
    // while its text, font and style stay in the lists.
    out.entries.emplace(std::move(key), std::move(entry));
}

/// One block of the current format; false on any damage (the reader may then be failed or not).
bool ReadBlock(cByteReader& reader, cStringTable::Contents& out) {
    const uint16_t fontCount = reader.readU16();
    for (uint32_t i = 0; i < fontCount && !reader.failed(); ++i) {
        const uint8_t length = reader.readU8();
        std::string font = reader.readString(length);
        if (reader.failed()) return false;
        // Strings sit behind unique_ptr so that growing the list, or moving its items to another
        // list, does not move the string object; entries keep raw c_str() pointers into it.
        out.fonts.push_back(std::make_unique<std::string>(std::move(font)));
    }

    const int32_t textCount = reader.readI32();
    const uint16_t longCount = reader.readU16();
    // Rejecting a long count above the total keeps the subtraction below from wrapping. With 5
    // texts of which 2 are long, 3 are short.
    if (reader.failed() || textCount < 0 || longCount > textCount) return false;
    const uint32_t shortCount = static_cast<uint32_t>(textCount) - longCount;
    // Every text takes at least its length field: refuse counts the data cannot hold.
    if (shortCount > reader.remaining() || longCount * 2u > reader.remaining()) return false;
    for (uint32_t i = 0; i < shortCount + longCount; ++i) {
        // The short texts come first, so with 3 short and 2 long ones, passes 0 to 2 read one
        // length byte and passes 3 and 4 read two. A text's place in the list is the index the
        // entries use, counted over earlier blocks too.
        const size_t length = i < shortCount ? reader.readU8() : reader.readU16();
        std::string text = reader.readString(length);
        if (reader.failed()) return false;
        out.texts.push_back(std::make_unique<std::string>(std::move(text)));
    }

    const uint16_t styleCount = reader.readU16();
    if (reader.failed() || styleCount * sizeof(StringTableStyleExRecord) > reader.remaining()) return false;
    for (uint32_t i = 0; i < styleCount; ++i) {
        auto style = std::make_unique<StringTableStyleEx>();
        if (style->StringTableStyleExLoad(reader) == 0) return false;
        out.styles.push_back(std::move(style));
    }

    // The product below is taken in 64 bits, because a count near 2^31 times 16 bytes would not
    // fit in 32. For example, 100 entries need at least 1600 bytes left.
    const int32_t entryCount = reader.readI32();
    // An entry takes at least a key length byte and its record.
    if (reader.failed() || entryCount < 0 ||
        static_cast<uint64_t>(entryCount) * (1 + _StringTableDataEX_FILEDATA::kSize) > reader.remaining()) {
        return false;
    }
    for (int32_t i = 0; i < entryCount; ++i) {
        const uint8_t keyLength = reader.readU8();
        std::string key = reader.readString(keyLength);
        _StringTableDataEX_FILEDATA record;
        if (record.load(reader) == 0 || reader.failed()) return false;
        // The lists hold what has been read so far, including earlier blocks of the file. With 4
        // texts in the first block and 3 in the second, entries of the first may use indexes 0 to
        // 3 and entries of the second 0 to 6.
        if (record.textIndex < 0 || static_cast<size_t>(record.textIndex) >= out.texts.size() ||
            record.fontIndex >= out.fonts.size()) {
            return false;
        }
        auto entry = std::make_unique<_stringTableData>();
        // The entry borrows its text, font and style; the lists own them. An entry must therefore
        // stay with the contents that hold its lists, or be remapped as merge() does.
        entry->text = out.texts[record.textIndex]->c_str();
        entry->font = out.fonts[record.fontIndex]->c_str();
        entry->style = record.styleIndex < out.styles.size() ? out.styles[record.styleIndex].get() : nullptr;
        entry->color = ColorOf(record.color);
        entry->size = record.fontSize;
        entry->halign = record.halign;
        entry->valign = record.valign;
        AddFirst(out, std::move(key), std::move(entry));
    }
    return !reader.failed();
}

/// Bytes up to the first NUL of a fixed NUL-padded field.
std::string PaddedText(const char* field, size_t size) {
    const void* nul = std::memchr(field, '\0', size);
    return std::string(field, nul != nullptr ? static_cast<const char*>(nul) - field : size);
}

/// The end of a section that starts at `start`; false for a negative length.
bool SectionEnd(size_t start, int32_t length, size_t& end) {
    if (length < 0) return false;
    // `end` may lie beyond the data. The section loop then keeps reading until the reader fails,
    // which fails the file.
    end = start + static_cast<size_t>(length);
    return true;
}

/// Same look of two styles: plain parts equal and the rotation (zero for a plain style) equal.
bool SameStyle(const StringTableStyle& a, const StringTableStyle& b) {
    const auto* exA = dynamic_cast<const StringTableStyleEx*>(&a);
    const auto* exB = dynamic_cast<const StringTableStyleEx*>(&b);
    if (exA != nullptr && exB != nullptr) return exA->compareEx(*exB);
    // A default-built style supplies the rotation of the plain one, so a plain and an extended
    // style can be equal when the extended one's rotation and fov have the default values.
    const StringTableStyleEx none;
    const StringTableStyleEx& rotA = exA != nullptr ? *exA : none;
    const StringTableStyleEx& rotB = exB != nullptr ? *exB : none;
    return a.StringTableStyle::compare(b) && rotA.rotateX == rotB.rotateX && rotA.rotateY == rotB.rotateY &&
           rotA.rotateZ == rotB.rotateZ && rotA.fov == rotB.fov;
}

using StringList = std::vector<std::unique_ptr<std::string>>;

/// Moves the strings of `from` into `to` unless `to` holds an equal one; the others go to `dropped`
/// and `remap` maps each of them to the pointer of the kept one.
void MergeStrings(StringList& to, StringList& from, StringList& dropped,
                  std::unordered_map<const char*, const char*>& remap) {
    std::unordered_map<std::string, const char*> known;
    known.reserve(to.size() + from.size());
    for (const auto& item : to) known.emplace(*item, item->c_str());
    for (auto& item : from) {
        // Strings taken over from `from` join `known` as well, so duplicates inside the file
        // collapse too. With "a" in `to` and "b", "a", "b" in `from`, the first "b" is moved, and
        // "a" and the second "b" are dropped and remapped.
        auto found = known.find(*item);
        if (found != known.end()) {
            remap[item->c_str()] = found->second;
            dropped.push_back(std::move(item));
            continue;
        }
        known.emplace(*item, item->c_str());
        to.push_back(std::move(item));
    }
    from.clear();
}

/// Clamped decimal byte of a piece; 255 when the piece is missing or empty, 0 when it is no number.
uint8_t ColorPiece(const char* piece) {
    if (piece == nullptr || piece[0] == '\0') return 255;
    const int64_t value = cUtil::GetCheckedInt64(piece, 0);
    // Clamping happens in 64 bits before the narrowing cast: "300" gives 255, where a bare cast
    // would give 44, and "-5" gives 0.
    return static_cast<uint8_t>(std::min<int64_t>(255, std::max<int64_t>(0, value)));
}

/// Float of a piece, or `fallback` when the piece is missing or empty.
float FloatPiece(const char* piece, float fallback) {
    if (piece == nullptr || piece[0] == '\0') return fallback;
    // strtof() reads the leading number and ignores the rest, so "0.2x" gives 0.2; a piece that
    // starts with no number gives 0, not `fallback`.
    return std::strtof(piece, nullptr);
}

/// True when `text` has more than one character; then `pieces` hold its comma-separated pieces
/// (cut in the copy `buffer`).
bool SplitAttributes(const char* text, std::string& buffer, char* pieces[cStringTableLoader::kMaxPieces]) {
    for (int i = 0; i < cStringTableLoader::kMaxPieces; ++i) pieces[i] = nullptr;
    if (text == nullptr || std::strlen(text) <= 1) return false;
    // ParseTok() writes NULs into its text, so it works on a copy. The pieces point into `buffer`,
    // which must outlive them and stay unchanged.
    buffer.assign(text);
    // ParseTok() looks at length − 1 characters, hence the + 1: "1,2,3,4" has 7 characters and
    // passes 8.
    cStringTableLoader::ParseTok(pieces, &buffer[0], static_cast<int>(buffer.size()) + 1);
    return true;
}

gfx::Color4B ColorFromPieces(char* pieces[cStringTableLoader::kMaxPieces]) {
    return gfx::Color4B(ColorPiece(pieces[0]), ColorPiece(pieces[1]), ColorPiece(pieces[2]), ColorPiece(pieces[3]));
}

const gfx::Color4B kNoColor(255, 255, 255, 0);

}  // namespace

cStringTableLoader::cStringTableLoader(cStringTable* table, const char* fileName) : m_table(table) {
    load(fileName);
}

bool cStringTableLoader::load(const char* fileName) {
    // Failure is assumed first, so each early return reports it. A failed read leaves the table's
    // contents and its loaded flag as they were.
    m_failed = true;
    if (m_table == nullptr) return false;
    cStringTable::Contents staged;
    if (!readFile(fileName, staged)) return false;
    adopt(staged);
    m_table->m_loaded = true;
    m_failed = false;
    return true;
}

// Unlike load(), this does not set the table's m_loaded on success.
bool cStringTableLoader::_loadFromADDALLEX(const unsigned char* data, size_t size) {
    m_failed = true;
    if (m_table == nullptr) return false;
    cStringTable::Contents staged;
    if (!parseCurrent(data, size, staged)) return false;
    adopt(staged);
    m_failed = false;
    return true;
}

bool cStringTableLoader::_loadFromADDALL(const unsigned char* data, size_t size) {
    m_failed = true;
    if (m_table == nullptr) return false;
    cStringTable::Contents staged;
    if (!parseOlder(data, size, staged)) return false;
    adopt(staged);
    m_failed = false;
    return true;
}

bool cStringTableLoader::readFile(const char* fileName, cStringTable::Contents& out) {
    if (fileName == nullptr || fileName[0] == '\0') return false;
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(Q7FileUtils::GetFileData(fileName, "rb", &size));
    if (!data) return false;
    // Past this test the data is longer than the header, so the magic and its version character
    // can be read without another size check.
    if (size <= kHeaderSize) return true;
    bool ok;
    if (std::memcmp(data.get(), "Y4S", 3) == 0) {
        ok = data[3] == '2' && parseCurrent(data.get() + kHeaderSize, size - kHeaderSize, out);
    } else {
        ok = parseOlder(data.get(), size, out);
    }
    if (!ok) Q7Log("string table %s is damaged; nothing read", fileName);
    return ok;
}

bool cStringTableLoader::parseCurrent(const unsigned char* data, size_t size, cStringTable::Contents& out) {
    cByteReader reader(data, size);
    // A block takes at least 14 bytes, its five counts, so a pass either advances or fails and the
    // loop ends. An empty block of 14 zero bytes is accepted.
    while (!reader.atEnd()) {
        if (!ReadBlock(reader, out)) {
            out.clear();
            return false;
        }
    }
    return true;
}

bool cStringTableLoader::parseOlder(const unsigned char* data, size_t size, cStringTable::Contents& out) {
    cByteReader reader(data, size);
    const int32_t textLength = reader.readI32();
    const int32_t fontLength = reader.readI32();
    const int32_t styleLength = reader.readI32();
    // Colour and alignments belong to the style records in this format. They are kept here, in
    // step with out.styles, so one index serves both lists.
    std::vector<_stringTableDataBackup> backups;
    auto fail = [&out]() {
        out.clear();
        return false;
    };
    size_t end = 0;
    // Ends are counted from the reader's position: a text length of 100 after the 12 length bytes
    // gives an end of 112. An item that starts before the end is read whole, and the next section
    // starts where reading stopped.
    if (reader.failed() || !SectionEnd(reader.position(), textLength, end)) return fail();
    while (reader.position() < end) {
        const int32_t length = reader.readI32();
        if (reader.failed() || length < 0) return fail();
        std::string text = reader.readString(static_cast<size_t>(length));
        if (reader.failed()) return fail();
        out.texts.push_back(std::make_unique<std::string>(std::move(text)));
    }
    if (!SectionEnd(reader.position(), fontLength, end)) return fail();
    while (reader.position() < end) {
        char field[16];
        if (!reader.readBytes(field, sizeof(field))) return fail();
        out.fonts.push_back(std::make_unique<std::string>(PaddedText(field, sizeof(field))));
    }
    if (!SectionEnd(reader.position(), styleLength, end)) return fail();
    while (reader.position() < end) {
        _convertStringStyle record;
        if (record.load(reader) == 0) return fail();
        auto style = std::make_unique<StringTableStyleEx>();
        style->copyFromConvertStyle(record);
        out.styles.push_back(std::move(style));
        _stringTableDataBackup backup;
        backup.color = record.color;
        backup.halign = static_cast<uint8_t>(record.halign & 0xFF);
        backup.valign = static_cast<uint8_t>(record.valign & 0xFF);
        backups.push_back(backup);
    }
    while (!reader.atEnd()) {
        _convertStringData record;
        if (record.load(reader) == 0) return fail();
        if (record.textIndex < 0 || static_cast<size_t>(record.textIndex) >= out.texts.size() ||
            record.styleIndex < 0 || static_cast<size_t>(record.styleIndex) >= out.styles.size() ||
            record.fontIndex < 0 || static_cast<size_t>(record.fontIndex) >= out.fonts.size()) {
            return fail();
        }
        const _stringTableDataBackup& backup = backups[record.styleIndex];
        auto entry = std::make_unique<_stringTableData>();
        entry->text = out.texts[record.textIndex]->c_str();
        entry->font = out.fonts[record.fontIndex]->c_str();
        entry->style = out.styles[record.styleIndex].get();
        entry->color = backup.color;
        entry->size = static_cast<uint16_t>(record.fontSize);
        entry->halign = backup.halign;
        entry->valign = backup.valign;
        AddFirst(out, PaddedText(record.key, sizeof(record.key)), std::move(entry));
    }
    return true;
}

void cStringTableLoader::adopt(cStringTable::Contents& staged) {
    cStringTable::Contents& to = m_table->m_contents;
    // An empty table takes the staged containers whole. Otherwise the items are moved one by one;
    // entries stay valid, since moving a unique_ptr leaves the string or style in place.
    if (to.empty()) {
        std::swap(to, staged);
        return;
    }
    for (auto& item : staged.fonts) to.fonts.push_back(std::move(item));
    for (auto& item : staged.texts) to.texts.push_back(std::move(item));
    for (auto& item : staged.styles) to.styles.push_back(std::move(item));
    // The table's entry of a known key wins here, the reverse of merge(), where the file's entry
    // wins. The refused entry dies with `staged`, while its text and font remain in the table's
    // lists.
    for (auto& item : staged.entries) to.entries.emplace(item.first, std::move(item.second));
    staged.clear();
}

bool cStringTableLoader::merge(const char* fileName, cStringTable* table) {
    if (table == nullptr || fileName == nullptr || !Q7FileUtils::IsFileExist(fileName)) return false;
    cStringTable::Contents temp;
    if (!readFile(fileName, temp)) return true;
    cStringTable::Contents& main = table->m_contents;

    std::unordered_map<const char*, const char*> fontRemap;
    std::unordered_map<const char*, const char*> textRemap;
    std::unordered_map<const StringTableStyle*, StringTableStyle*> styleRemap;
    // Dropped items stay alive until every entry is remapped.
    StringList droppedFonts;
    StringList droppedTexts;
    std::vector<std::unique_ptr<StringTableStyle>> droppedStyles;
    MergeStrings(main.fonts, temp.fonts, droppedFonts, fontRemap);
    MergeStrings(main.texts, temp.texts, droppedTexts, textRemap);
    for (auto& style : temp.styles) {
        // The search covers styles added in earlier passes too, so equal styles within the file
        // also share one.
        auto same = std::find_if(main.styles.begin(), main.styles.end(),
                                 [&style](const std::unique_ptr<StringTableStyle>& kept) { return SameStyle(*kept, *style); });
        if (same != main.styles.end()) {
            styleRemap[style.get()] = same->get();
            droppedStyles.push_back(std::move(style));
        } else {
            main.styles.push_back(std::move(style));
        }
    }
    temp.styles.clear();

    for (auto& item : temp.entries) {
        _stringTableData& entry = *item.second;
        auto font = fontRemap.find(entry.font);
        if (font != fontRemap.end()) entry.font = font->second;
        auto text = textRemap.find(entry.text);
        if (text != textRemap.end()) entry.text = text->second;
        // A null style is not in the map, so an entry without a style stays without one.
        auto style = styleRemap.find(entry.style);
        if (style != styleRemap.end()) entry.style = style->second;
        auto existing = main.entries.find(item.first);
        // An existing entry is overwritten in place rather than replaced, so a pointer to it
        // obtained before the merge stays valid and shows the new fields.
        if (existing != main.entries.end()) {
            *existing->second = entry;
        } else {
            main.entries.emplace(item.first, std::move(item.second));
        }
    }
    temp.clear();
    return true;
}

int cStringTableLoader::ParseTok(char* pieces[kMaxPieces], char* text, int length) {
    for (int i = 0; i < kMaxPieces; ++i) pieces[i] = nullptr;
    if (text == nullptr) return 0;
    int count = 0;
    pieces[count++] = text;
    // An empty text gives one empty piece. "a,b,c" with length 6 checks indexes 0 to 4 and gives 3
    // pieces; of "a" to "k" the tenth piece reads "j,k".
    for (int i = 0; i < length - 1 && text[i] != '\0' && count < kMaxPieces; ++i) {
        if (text[i] == ',') {
            text[i] = '\0';
            pieces[count++] = text + i + 1;
        }
    }
    return count;
}

void cStringTableLoader::_parseAlign(const char* text, _stringTableData& entry) {
    const char first = text != nullptr ? text[0] : '\0';
    // The numbers match cStyleFont::updateLetterInfo(), where 1 centres a line, 2 sets it right
    // and others start at 0.
    entry.halign = (first == 'L' || first == 'l') ? 0 : (first == 'R' || first == 'r') ? 2 : 1;
}

void cStringTableLoader::_parseVAlign(const char* text, _stringTableData& entry) {
    const char first = text != nullptr ? text[0] : '\0';
    // These match the cases of cStyleFont::adjustBounding(): 4 puts the text at the top, 5 in the
    // middle, 6 at the bottom.
    entry.valign = (first == 'T' || first == 't') ? 4 : (first == 'B' || first == 'b') ? 6 : 5;
}

void cStringTableLoader::_parseColor(const char* text, _stringTableData& entry) {
    std::string buffer;
    char* pieces[kMaxPieces];
    entry.color = SplitAttributes(text, buffer, pieces) ? ColorFromPieces(pieces) : kNoColor;
}

void cStringTableLoader::_parseOutLine(const char* text, StringTableStyle& style) {
    std::string buffer;
    char* pieces[kMaxPieces];
    if (!SplitAttributes(text, buffer, pieces)) {
        style.outlineColor = kNoColor;
        return;
    }
    style.outlineColor = ColorFromPieces(pieces);
    // "0,0,0,255,0.2" sets opaque black and a width of 0.2; "0,0,0" falls back to alpha 255 and
    // width 0.1.
    style.outlineWidth = FloatPiece(pieces[4], 0.1f);
}

void cStringTableLoader::_parseShadowColor(const char* text, StringTableStyle& style) {
    std::string buffer;
    char* pieces[kMaxPieces];
    if (!SplitAttributes(text, buffer, pieces)) {
        style.shadowColor = kNoColor;
        return;
    }
    style.shadowColor = ColorFromPieces(pieces);
    style.shadowOffsetX = FloatPiece(pieces[4], 0.03f);
    style.shadowOffsetY = FloatPiece(pieces[5], 0.05f);
}
