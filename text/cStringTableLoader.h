// @file Reader of the two string-table file formats, the language-file merge and the attribute parsers.
#pragma once

#include <cstddef>

#include "text/cStringTable.h"

struct _stringTableData;
class StringTableStyle;

/// Reads one string-table file into a table. The file is parsed whole into a staging copy first and
/// joins the table only when every byte of it was read and every index checked, so a truncated or
/// damaged file adds nothing.
///
/// File formats (all numbers little-endian; no padding; strings without terminator):
/// - current: "Y4S2", 2 reserved bytes, then blocks back to back to the end of the file; a block is
///   fonts (u16 count, each u8 length + bytes), texts (i32 count, u16 long count, then the short
///   texts with u8 lengths and the long ones with u16 lengths), styles (u16 count, 30-byte
///   records) and entries (i32 count, each u8 key length + key + 15-byte record). Lists accumulate
///   over the blocks of a file and entries index them.
/// - older (no magic): i32 text, font and style section lengths; the text section (i32 length +
///   bytes), the font section (16-byte NUL-padded paths), the style section (52-byte records) and
///   32-byte entries to the end of the file.
///
/// Points of attention:
/// - Indexes count from 0 within the file being read, whatever the table held before.
/// - Within one file the first entry of a key wins.
/// - A text or font index outside the lists read so far, a negative count or length, a count or
///   length running past the end, or a trailing partial record fails the whole read.
/// - A current-format style index outside the style list gives the entry no style (0xFFFF is the
///   usual "none"); an older-format style index must be inside the list (colour and alignments
///   come from it).
/// - A file of 6 bytes or less reads as an empty success; "Y4S" followed by anything but "2" fails.
/// - Main thread only.
class cStringTableLoader {
public:
    /// Reads `fileName` into `table` (a null table reads nothing and fails); see isFailed().
    cStringTableLoader(cStringTable* table, const char* fileName);

    bool isFailed() const { return m_failed; }
    /// 1 when the last read failed, else 0.
    int getErrorCode() const { return m_failed ? 1 : 0; }

    /// Reads the file through Q7FileUtils::GetFileData; on success adds it to the table and sets the
    /// table loaded. An empty name or a missing file fails.
    bool load(const char* fileName);
    /// Parses the blocks of a current-format file (the data after its 6-byte header).
    bool _loadFromADDALLEX(const unsigned char* data, size_t size);
    /// Parses a whole older-format file.
    bool _loadFromADDALL(const unsigned char* data, size_t size);

    /// Merges `fileName` over `table`: fonts and texts equal to ones of the table, and styles equal
    /// to one of the table's (outline, shadow and rotation all equal), are dropped and their entries
    /// use the table's; an entry of an existing key overwrites that entry's fields, a new key is
    /// added. Answers whether the file exists; a file that fails to read merges nothing.
    static bool merge(const char* fileName, cStringTable* table);

    // --- the written form of an entry's look (for tools; the readers do not use it) ---

    static const int kMaxPieces = 10;  ///< places of a piece list

    /// Cuts `text` in place at the commas among its first `length` − 1 characters and fills `pieces`
    /// (kMaxPieces places, set null first) with the start of each piece, the text's start first;
    /// after the tenth piece nothing more is cut (the tenth keeps the rest). Answers the piece count.
    static int ParseTok(char* pieces[kMaxPieces], char* text, int length);
    /// First letter, any case: "L" 0, "R" 2, anything else (and no text) 1.
    static void _parseAlign(const char* text, _stringTableData& entry);
    /// First letter, any case: "T" 4, "B" 6, anything else (and no text) 5.
    static void _parseVAlign(const char* text, _stringTableData& entry);
    /// "r,g,b,a" in decimal (a missing or empty piece is 255, values clamped to 0..255); no text or
    /// one of at most one character gives (255, 255, 255, 0).
    static void _parseColor(const char* text, _stringTableData& entry);
    /// Outline colour as _parseColor, the fifth piece the width (0.1 when missing); no text or one
    /// of at most one character sets the colour (255, 255, 255, 0) and keeps the width.
    static void _parseOutLine(const char* text, StringTableStyle& style);
    /// Shadow colour as _parseColor, the fifth and sixth pieces the offsets x and y (0.03 and 0.05
    /// when missing); no text or a short one sets the colour (255, 255, 255, 0) and keeps the offsets.
    static void _parseShadowColor(const char* text, StringTableStyle& style);

private:
    /// Reads a whole file into `out` (which must be empty); false on any failure, `out` then empty.
    static bool readFile(const char* fileName, cStringTable::Contents& out);
    /// Parse into an empty `out`; false (and `out` emptied) on damage.
    static bool parseCurrent(const unsigned char* data, size_t size, cStringTable::Contents& out);
    static bool parseOlder(const unsigned char* data, size_t size, cStringTable::Contents& out);
    /// Adds a staged file to the table: lists appended, entries of new keys added.
    void adopt(cStringTable::Contents& staged);

    cStringTable* m_table;  ///< the table read into (not owned)
    bool m_failed = false;  ///< the last read failed
};
