// @file The plain look of a string-table entry: outline and shadow, and the kinds of look an entry can use.
#pragma once

#include <cstdio>

#include "host/engine/Types.h"

/// The parts of an entry's look that `isUsing` is asked about.
enum StringTableColorStyle {
    STRING_STYLE_COLOR = 1,     ///< text colour
    STRING_STYLE_OUTLINE = 2,   ///< outline
    STRING_STYLE_SHADOW = 3,    ///< shadow
    STRING_STYLE_ROTATION = 4,  ///< 3D rotation (extended styles only)
};

/// Outline and shadow of a string-table entry. Owned by the string table's style list and shared by
/// every entry that points at it; `StringTableStyleEx` adds the 3D rotation.
///
/// Points of attention:
/// - The outline is used only when its colour's alpha is non-zero; the same for the shadow.
/// - `compare` compares floats as IEEE values (so 0.0 equals -0.0 and NaN equals nothing) and colours
///   by all four bytes.
/// - `writeTo` writes only the 20 plain bytes of the 30-byte file record.
class StringTableStyle {
public:
    StringTableStyle() = default;
    virtual ~StringTableStyle() = default;

    /// Outline widths, shadow offsets, outline colours and shadow colours all equal.
    virtual bool compare(const StringTableStyle& other) const;
    /// Outline (2): outline alpha non-zero; shadow (3): shadow alpha non-zero; anything else false.
    virtual bool isUsing(StringTableColorStyle kind) const;
    /// Writes the first 20 bytes of the style record; false on a null file or short write.
    virtual bool writeTo(FILE* file) const;

    gfx::Color4B outlineColor;  ///< outline colour; alpha 0 means no outline
    float outlineWidth = 0.0f;  ///< outline thickness
    gfx::Color4B shadowColor;   ///< shadow colour; alpha 0 means no shadow
    float shadowOffsetX = 0.0f; ///< shadow offset x
    float shadowOffsetY = 0.0f; ///< shadow offset y

protected:
    /// The four plain fields compared, whatever the dynamic types.
    bool comparePlain(const StringTableStyle& other) const;
};
