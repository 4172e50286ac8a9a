// @file The packed records of the two string-table file formats, with their readers and writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "host/engine/Types.h"

class cByteReader;

#pragma pack(push, 1)

/// Start of a current-format file, 6 bytes:
///
/// | offset | size | field |
/// |---|---|---|
/// | 0 | 4 | magic "Y4S2" |
/// | 4 | 2 | reserved (written 0, skipped when read) |
struct StringTableFileHeader {
    char magic[4];      ///< "Y4S2", no terminator
    uint16_t reserved;  ///< not looked at
};
static_assert(sizeof(StringTableFileHeader) == 6, "current-format header is 6 bytes");

/// One style of the current format, 30 bytes, little-endian:
///
/// | offset | size | field |
/// |---|---|---|
/// | 0 | 4 | outline colour R, G, B, A |
/// | 4 | 4 | outline width, float |
/// | 8 | 4 | shadow colour R, G, B, A |
/// | 12 | 4 | shadow offset x, float |
/// | 16 | 4 | shadow offset y, float |
/// | 20 | 4 | field of view, float |
/// | 24 | 2 | rotation about x, int16 degrees |
/// | 26 | 2 | rotation about y, int16 degrees |
/// | 28 | 2 | rotation about z, int16 degrees |
///
/// The first 20 bytes are the plain style (no rotation).
struct StringTableStyleExRecord {
    uint8_t outlineColor[4];  ///< R, G, B, A; the outline is used when A is non-zero
    float outlineWidth;       ///< outline thickness
    uint8_t shadowColor[4];   ///< R, G, B, A; the shadow is used when A is non-zero
    float shadowOffsetX;      ///< shadow offset x
    float shadowOffsetY;      ///< shadow offset y
    float fov;                ///< field of view of the 3D rotation
    int16_t rotateX;          ///< rotation about x, whole degrees
    int16_t rotateY;          ///< rotation about y, whole degrees
    int16_t rotateZ;          ///< rotation about z, whole degrees

    static const size_t kPlainSize = 20;  ///< bytes of the plain style part

    /// Reads the 30 bytes; answers 30, or 0 when they do not remain (the reader is then failed).
    int load(cByteReader& reader);
    /// Writes the first `count` bytes (20 or 30) of the layout; false on a null file or short write.
    bool writeTo(FILE* file, size_t count) const;
};
static_assert(sizeof(StringTableStyleExRecord) == 30, "style record is 30 bytes");

/// One entry of the current format after its key, 15 bytes, little-endian:
///
/// | offset | size | field |
/// |---|---|---|
/// | 0 | 4 | text index, int32 |
/// | 4 | 4 | text colour R, G, B, A |
/// | 8 | 2 | style index, uint16 |
/// | 10 | 2 | font size, uint16 |
/// | 12 | 1 | font index |
/// | 13 | 1 | horizontal alignment (0 left, 1 centre, 2 right) |
/// | 14 | 1 | vertical alignment (4 top, 5 middle, 6 bottom) |
///
/// In the file the record follows a key length byte and the key bytes.
struct _StringTableDataEX_FILEDATA {
    int32_t textIndex;   ///< position in the text list
    uint8_t color[4];    ///< R, G, B, A; applied when A is non-zero
    uint16_t styleIndex; ///< position in the style list; beyond the list = no style
    uint16_t fontSize;   ///< font size
    uint8_t fontIndex;   ///< position in the font list
    uint8_t halign;      ///< 0 left, 1 centre, 2 right
    uint8_t valign;      ///< 4 top, 5 middle, 6 bottom

    static const size_t kSize = 15;  ///< bytes of the record

    /// Reads the 15 bytes; answers 15, or 0 when they do not remain (the reader is then failed).
    int load(cByteReader& reader);
    /// Writes the key length byte, the key (1 to 255 bytes) and the 15 bytes; false on a null file,
    /// a null key, a key of 0 or more than 255 bytes, or a short write.
    bool writeTo(FILE* file, const char* key) const;
};
static_assert(sizeof(_StringTableDataEX_FILEDATA) == 15, "entry record is 15 bytes");

/// One style of the older format, 52 bytes, little-endian:
///
/// | offset | size | field |
/// |---|---|---|
/// | 0 | 4 | horizontal alignment, int32 (low byte used) |
/// | 4 | 4 | vertical alignment, int32 (low byte used) |
/// | 8 | 1 | text colour flag (not looked at) |
/// | 9 | 4 | text colour R, G, B, A |
/// | 13 | 1 | outline flag |
/// | 14 | 4 | outline colour R, G, B, A |
/// | 18 | 2 | padding |
/// | 20 | 4 | outline width, float |
/// | 24 | 1 | shadow flag |
/// | 25 | 4 | shadow colour R, G, B, A |
/// | 29 | 3 | padding |
/// | 32 | 4 | shadow offset x, float |
/// | 36 | 4 | shadow offset y, float |
/// | 40 | 1 | rotation flag |
/// | 41 | 1 | padding |
/// | 42 | 2 | rotation about x, int16 |
/// | 44 | 2 | rotation about y, int16 |
/// | 46 | 2 | rotation about z, int16 |
/// | 48 | 4 | field of view, float |
struct _convertStringStyle {
    int32_t halign;           ///< horizontal alignment; low byte used
    int32_t valign;           ///< vertical alignment; low byte used
    uint8_t colorFlag;          ///< not looked at
    gfx::Color4B color;         ///< text colour
    uint8_t outlineFlag;        ///< non-zero: outline colour and width apply
    gfx::Color4B outlineColor;  ///< outline colour
    uint8_t pad1[2];            ///< padding
    float outlineWidth;         ///< outline width
    uint8_t shadowFlag;         ///< non-zero: shadow colour and offsets apply
    gfx::Color4B shadowColor;   ///< shadow colour
    uint8_t pad2[3];            ///< padding
    float shadowOffset[2];      ///< shadow offset x, y
    uint8_t rotateFlag;       ///< non-zero: angles and field of view apply
    uint8_t pad3;             ///< padding
    int16_t rotateX;          ///< rotation about x, degrees
    int16_t rotateY;          ///< rotation about y, degrees
    int16_t rotateZ;          ///< rotation about z, degrees
    float fov;                ///< field of view

    static const size_t kSize = 52;  ///< bytes of the record

    /// Reads the 52 bytes; answers 52, or 0 when they do not remain (the reader is then failed).
    int load(cByteReader& reader);
};
static_assert(sizeof(_convertStringStyle) == 52, "older-format style is 52 bytes");

/// The part of an older-format style that its entries take (kept beside the style while a file
/// is read), 6 bytes.
struct _stringTableDataBackup {
    gfx::Color4B color;  ///< text colour (style bytes 9 to 12)
    uint8_t halign;    ///< low byte of the style's horizontal alignment
    uint8_t valign;    ///< low byte of the style's vertical alignment
};
static_assert(sizeof(_stringTableDataBackup) == 6, "style backup is 6 bytes");

/// One entry of the older format, 32 bytes, little-endian:
///
/// | offset | size | field |
/// |---|---|---|
/// | 0 | 16 | key, NUL-padded (at most 16 characters, then no terminator) |
/// | 16 | 4 | text index, int32 |
/// | 20 | 4 | style index, int32 |
/// | 24 | 4 | font index, int32 |
/// | 28 | 4 | font size, int32 |
struct _convertStringData {
    char key[16];        ///< NUL-padded key
    int32_t textIndex;   ///< position in the text list
    int32_t styleIndex;  ///< position in the style list (colour and alignments come with it)
    int32_t fontIndex;   ///< position in the font list
    int32_t fontSize;    ///< font size

    static const size_t kSize = 32;  ///< bytes of the record

    /// Reads the 32 bytes; answers 32, or 0 when they do not remain (the reader is then failed).
    int load(cByteReader& reader);
};
static_assert(sizeof(_convertStringData) == 32, "older-format entry is 32 bytes");

#pragma pack(pop)
